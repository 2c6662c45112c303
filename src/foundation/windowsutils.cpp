/*
 * Provides desktop helpers behind Windows-style names and types on a Unix system: file times,
 * folder icon files, application shortcuts, signature checks, opening a file and reading the
 * machine id. The functions share no state, so they can be called in any order. System-dependent
 * work goes largely to Platform and the signature check to SignatureCheck; failures show in return
 * values or in the log.
 */
#include "windowsutils.h"

#include "signaturecheck.h"
#include "vyrlogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The files copied out of the resources are read-only; the vault folder must
// stay removable and the copies replaceable.
void copyResourceIfMissing(const QString &resource, const QString &target)
{
    // An existing file is left as it is, even one with other content, so repeated calls do not
    // undo a user's change.
    if (QFileInfo::exists(target))
        return;
    if (!QFile::copy(resource, target)) {
        LOG_E << "cannot copy" << resource << "to" << target;
        return;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

bool WindowsUtils::is64BitWindows()
{
    return QSysInfo::currentCpuArchitecture() != QLatin1String("i386");
}

FILETIME WindowsUtils::qDateTimeToFileTime(const QDateTime &t)
{
    // Takes the date and clock reading as local time whatever the value's own zone: 12:00 UTC
    // becomes 12:00 local, not the same moment.
    const QDateTime local(t.date(), t.time(), Qt::LocalTime);
    if (!local.isValid())
        return FILETIME();
    return Platform::fileTimeFromMSecsSinceEpoch(local.toMSecsSinceEpoch());
}

QDateTime WindowsUtils::fileTimeToQDateTime(const FILETIME *ft)
{
    qint64 milliseconds = 0;
    // The null test comes first because the conversion dereferences the pointer.
    if (!ft || !Platform::fileTimeToMSecsSinceEpoch(*ft, &milliseconds)) {
        LOG_E << "FileTime to SystemTime failed with" << EINVAL;
        return QDateTime();
    }
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime);
    if (!local.isValid()) {
        LOG_E << "SystemTime to LocalTime failed with" << EOVERFLOW;
        return QDateTime();
    }
    return local;
}

bool WindowsUtils::setFileTimes(const QString &path, const QDateTime &created, const QDateTime &modified)
{
    Q_UNUSED(created)
    if (!modified.isValid())
        return false;
    QFileInfo info(path);
    // QFileInfo follows links, so a link to a folder and a link to nothing are both refused.
    if (!info.exists() || info.isDir())
        return false;
    const qint64 milliseconds = QDateTime(modified.date(), modified.time(), Qt::LocalTime).toMSecsSinceEpoch();
    int error = 0;
    if (!Platform::setFileTimes(path, milliseconds, milliseconds, &error)) {
        LOG_E << "cannot set the file times of" << path << errorText(error);
        return false;
    }
    return true;
}

void setFileAttribute_worker(const QString &path, int attributes)
{
    Q_UNUSED(attributes)
    struct stat buffer;
    // Only looks whether the path can be examined and changes nothing; lstat does not follow a
    // link, so a dangling one passes.
    if (::lstat(QFile::encodeName(path).constData(), &buffer) != 0)
        LOG_D << "invalid attributes for file" << path;
}

void WindowsUtils::setFolderIcon(const QString &folder)
{
    const QString ico = folder + QStringLiteral("/vault.ico");
    const QString ini = folder + QStringLiteral("/desktop.ini");
    // The copies come first because the checks below expect both files. A failed copy is logged
    // and does not stop the rest.
    copyResourceIfMissing(QStringLiteral(":/res/vault.ico"), ico);
    copyResourceIfMissing(QStringLiteral(":/res/desktop.ini"), ini);
    // The attribute steps cost one stat each here, so they need no pool task.
    setFileAttribute_worker(ico, FileAttributeHidden);
    setFileAttribute_worker(ini, FileAttributeHidden);
    setFileAttribute_worker(folder, FileAttributeSystem);
}

QString WindowsUtils::shortcutFileName(const QString &linkPath)
{
    QString file = QDir::cleanPath(linkPath);
    // The ending .lnk is cut in upper or lower case, and .desktop is added only where it is
    // absent: Vault.LNK becomes Vault.desktop, and so does Vault.desktop.lnk.
    if (file.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive))
        file.chop(4);
    if (!file.endsWith(QLatin1String(".desktop")))
        file += QStringLiteral(".desktop");
    return file;
}

int WindowsUtils::CreateShortcut(const QString &target, const QString &arguments, const QString &linkPath,
                                 const QString &description, int showCommand, const QString &workingFolder,
                                 const QString &iconPath, int iconIndex)
{
    Q_UNUSED(showCommand)
    LOG_I << "staring create shortcut";
    const QString link = shortcutFileName(linkPath);
    LOG_D << "target" << QDir::toNativeSeparators(target);
    LOG_D << "link" << QDir::toNativeSeparators(link);
    LOG_D << "dir" << QDir::toNativeSeparators(workingFolder);
    LOG_D << "icon" << QDir::toNativeSeparators(iconPath);
    LOG_D << "ceating";

    Platform::DesktopShortcut shortcut;
    shortcut.target = target;
    // The single string is split by quoting rules: --open "My Vault" gives the two arguments
    // --open and My Vault.
    shortcut.arguments = QProcess::splitCommand(arguments);
    // completeBaseName cuts only the last ending, so My.Vault.desktop gives the name My.Vault.
    shortcut.name = QFileInfo(link).completeBaseName();
    shortcut.comment = description;
    shortcut.workingFolder = workingFolder;
    // A negative index leaves the shortcut without an icon; otherwise the index has no effect.
    if (!iconPath.isEmpty() && iconIndex >= 0)
        shortcut.icon = iconPath;
    LOG_D << "setup create shortcut";
    LOG_D << "execute setup";
    QString error;
    if (!Platform::writeDesktopShortcut(link, shortcut, &error)) {
        LOG_E << "cannot write shortcut" << link << error;
        return 1;
    }
    return 0;
}

int WindowsUtils::VerifyEmbeddedSignature(const QString &path, const QString &kind, const QString &version)
{
    return VerifyEmbeddedSignature(path, kind, version, SignatureCheck::trustedKeys());
}

// Returns 0 only for a verified signature, 1 for a missing signature or a check that could not be
// completed, 3 for a signature that is not trusted and 4 for a missing file. The log tells the two
// cases of 1 apart.
int WindowsUtils::VerifyEmbeddedSignature(const QString &path, const QString &kind, const QString &version,
                                          const QList<QByteArray> &trustedPublicKeysPem)
{
    if (!QFileInfo::exists(path)) {
        LOG_E << "file" << path << "does not exist";
        return 4;
    }
    QString detail;
    switch (SignatureCheck::verifyDetached(path, kind, version, trustedPublicKeysPem, &detail)) {
    case SignatureCheck::Result::Verified:
        LOG_I << QStringLiteral("The file %1 is signed and the signature was verified.").arg(path) << kind << version;
        return 0;
    case SignatureCheck::Result::NotSigned:
        LOG_E << QStringLiteral("The file %1 is not signed.").arg(path);
        return 1;
    case SignatureCheck::Result::Unreadable:
        LOG_E << QStringLiteral("An unknown error occurred trying to verify the signature of the %1 file.").arg(path)
              << detail;
        return 1;
    // Leaves the switch for the refusal below it, so a result that matches no case also ends as 3
    // and not as success.
    case SignatureCheck::Result::NotTrusted:
        break;
    }
    LOG_E << QStringLiteral("The signature is present, but not trusted. %1 file.").arg(path) << detail;
    return 3;
}

bool WindowsUtils::openFileInEditor(const QString &path)
{
    // Made absolute against this process's current folder, so the path does not depend on the
    // folder the opening program runs in.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    LOG_D << "opening filename" << absolute;
    return Platform::openWithAssociatedProgram(absolute);
}

QString WindowsUtils::getMachineGuid()
{
    return getMachineGuid({QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")});
}

QString WindowsUtils::getMachineGuid(const QStringList &candidateFiles)
{
    // The first file with a well-formed id wins; one that cannot be opened or holds something else
    // is passed over.
    for (const QString &candidate : candidateFiles) {
        QFile file(candidate);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString id = QString::fromLatin1(file.read(128)).trimmed();
        // The id is 32 hexadecimal digits; anything else is not a usable id.
        static const QRegularExpression form(QStringLiteral("^[0-9a-fA-F]{32}$"));
        // Lower case makes ids that differ only in letter case equal; an id written with dashes is
        // refused.
        if (form.match(id).hasMatch())
            return id.toLower();
    }
    return QString();
}
