/*
 * Copies the unpacked application package onto a drive, taking only files whose SHA-256 digest is
 * known. It works in two passes: the first gathers sources, targets and digests into three
 * parallel lists, makes the folders and clears old files away, the second copies file by file and
 * compares what was read with the digest. One failed file does not stop the rest; the first error
 * text is kept for the user and the result turns false. Events are processed throughout, so the
 * calling window stays responsive during the blocking copy.
 */
#include "packageappcopier.h"

#include "fileutils.h"
#include "vyrlogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCryptographicHash>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Also the step at which progress is reported and events are processed during a copy.
constexpr qint64 kBlockSize = 65536;

// lstat: a link is never taken for what it points to.
bool isRealFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isRealFolder(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True for a dangling link as well, which QFileInfo::exists would report as missing because it
// follows links.
bool existsAtAll(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

PackageAppCopier::PackageAppCopier(const QString &server, const QString &version)
    : m_server(server), m_version(version)
{
}

QUrl PackageAppCopier::packageUrl() const
{
    // A build without an update server has no package to fetch.
    if (m_server.isEmpty())
        return QUrl();
    // The version goes in twice: 1.2 gives "/brendle/1.2/vyrbrendle_1.2.bin" after the server.
    // Passing both values in one arg call keeps a percent sign in the first from being taken for a
    // placeholder.
    return QUrl(m_server + QStringLiteral("/brendle/%1/vyrbrendle_%2.bin").arg(m_version, m_version),
                QUrl::TolerantMode);
}

// Finds the application through the script's own folder, so it works wherever the drive is
// mounted. The quotes keep paths and arguments with spaces whole, and exec replaces the shell
// instead of leaving it waiting.
QByteArray PackageAppCopier::launcherScript()
{
    return QByteArrayLiteral("#!/bin/sh\n"
                             "# Starts the application that lies beside this script.\n"
                             "here=$(dirname \"$0\")\n"
                             "exec \"$here/VYRBrendle.exe\" \"$@\"\n");
}

void PackageAppCopier::setFailure(const QString &text)
{
    // The first failure is the one the user sees; the rest are logged.
    if (m_error.isEmpty())
        m_error = text;
}

// Yields the key used in m_digests: with the folder "/tmp/pkg", "/tmp/pkg/app/a.so" gives
// "app/a.so". The added slash keeps "/tmp/pkg2/a.so" from matching; a path outside the folder
// gives an empty string.
QString PackageAppCopier::packagePathOf(const QString &source) const
{
    QString folder = m_packageFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return source.startsWith(folder) ? source.mid(folder.size()) : QString();
}

// Queues a file and clears its place on the drive; the bytes follow later in copyFile. A file
// without a digest is left out with a warning and does not count as a failure.
bool PackageAppCopier::addFile(const QString &source, const QString &target)
{
    const QByteArray sha256 = m_digests.value(packagePathOf(source));
    if (sha256.isEmpty()) {
        LOG_W << "not copied, it is no file of the checked package:" << source;
        return true;
    }
    // The three lists must grow together, since copyApplication reads them by the same index.
    copySources << source;
    copyTargets << target;
    copyDigests << sha256;
    QCoreApplication::processEvents();
    // Removing a link removes the link itself, not what it points to. A real folder in the way
    // stays, and copyFile then fails to open it for writing. If removal fails the file stays
    // queued, but the result is already false.
    if (existsAtAll(target) && !isRealFolder(target) && !QFile::remove(target)) {
        LOG_E << "error removing" << target;
        setFailure(tr("The file %1 on the drive cannot be replaced.").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    return true;
}

// Recreates source under targetFolder and descends into it: "/pkg/app" into "/usb/" makes
// "/usb/app", then each entry goes into that folder. Folders are made at once, files are only
// queued.
bool PackageAppCopier::collect(const QString &source, const QString &targetFolder)
{
    const QString name = QFileInfo(source).fileName();
    QString target = targetFolder;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    target += name;
    if (isRealFile(source))
        return addFile(source, target);
    if (!isRealFolder(source))
        return true; // a link, device or vanished entry: not part of the copy

    // A file or link with the folder's name is replaced by a real folder, so nothing is written
    // through a link to a place outside the drive.
    if (!isRealFolder(target)) {
        if (existsAtAll(target))
            QFile::remove(target);
        if (!QDir().mkdir(target)) {
            LOG_E << "error creating folder" << target;
            setFailure(tr("The folder %1 cannot be created on the drive.").arg(QDir::toNativeSeparators(target)));
            return false;
        }
    }
    QCoreApplication::processEvents();
    bool ok = true;
    const QStringList entries = QDir(source).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                       | QDir::NoSymLinks);
    for (const QString &entry : entries) {
        if (entry.startsWith(QLatin1Char('.')))
            continue;
        // The call stands before "&& ok" so that it still runs after an earlier failure; the other
        // way round, the remaining entries would be skipped.
        ok = collect(source + QLatin1Char('/') + entry, target) && ok;
    }
    return ok;
}

// Starts from a clean state, so it can be called again after a failure; files from the earlier
// attempt are replaced.
bool PackageAppCopier::copyApplication(const QString &driveRoot, const Progress &progress)
{
    m_error.clear();
    copySources.clear();
    copyTargets.clear();
    copyDigests.clear();
    // Asked for anew on every run. Without a source the set is empty and the check below refuses
    // the package.
    m_digests = m_digestSource ? m_digestSource() : Digests();
    copiedBytes = 0;
    totalBytes = 0;
    m_progress = progress;

    QString root = driveRoot;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString unpacked = m_packageFolder;
    const QString executable = unpacked + QLatin1Char('/') + packageExecutableName();
    // Refused before the drive is touched: the main executable must be a real file and have a
    // digest.
    if (unpacked.isEmpty() || !isRealFile(executable) || !m_digests.contains(packageExecutableName())) {
        LOG_E << "error opening" << executable << "the unpacked package holds no application";
        m_error = tr("The downloaded package holds no application.");
        return false;
    }

    bool ok = addFile(executable, root + executableName());
    const QString bundle = unpacked + QLatin1Char('/') + bundleName();
    if (isRealFolder(bundle))
        ok = collect(bundle, root) && ok;
    const QString launcher = unpacked + QLatin1Char('/') + launcherName();
    // A launcher without a digest counts as absent, and the built-in script is written in its
    // place further down.
    const bool packageHasLauncher = isRealFile(launcher) && m_digests.contains(launcherName());
    if (packageHasLauncher)
        ok = addFile(launcher, root + launcherName()) && ok;

    // Summed once the queue is complete, so the very first report already carries the final total.
    for (const QString &source : qAsConst(copySources))
        totalBytes += QFileInfo(source).size();
    if (m_progress)
        m_progress(0, totalBytes);

    for (int i = 0; i < copySources.size(); ++i) {
        if (copyFile(copySources.at(i), copyTargets.at(i), copyDigests.at(i)) != 0)
            ok = false;
        QCoreApplication::processEvents();
    }

    // A failed chmod is only logged, since file systems such as FAT keep no such bits and the copy
    // is still usable.
    const QString target = root + executableName();
    if (QFileInfo::exists(target) && ::chmod(QFile::encodeName(target).constData(), 0755) != 0)
        LOG_D << "the drive keeps no executable bit for" << target;
    if (!packageHasLauncher && !writeLauncher(root + launcherName()))
        ok = false;
    if (m_progress)
        m_progress(totalBytes, totalBytes);
    return ok;
}

// Writes the built-in script when the package brings no launcher. An old file or link goes first,
// so the script is never written through a link.
bool PackageAppCopier::writeLauncher(const QString &target)
{
    if (existsAtAll(target) && !isRealFolder(target))
        QFile::remove(target);
    QFile file(target);
    const QByteArray script = launcherScript();
    // The order matters: flush hands QFile's buffer to the system, and fsync can push only what
    // the system already has to the drive.
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size() || !file.flush()
        || ::fsync(file.handle()) != 0) {
        LOG_E << "error writing" << target << file.errorString();
        setFailure(tr("Error writing %1: %2").arg(QDir::toNativeSeparators(target), file.errorString()));
        file.close();
        QFile::remove(target);
        return false;
    }
    file.close();
    ::chmod(QFile::encodeName(target).constData(), 0755);
    return true;
}

// Returns 0 on success, 1 when the source does not open, 2 when the target does not, 3 on a read
// error, 4 on a write or sync error and 5 on a wrong digest.
int PackageAppCopier::copyFile(const QString &source, const QString &target, const QByteArray &sha256)
{
    if (existsAtAll(target) && !isRealFolder(target))
        QFile::remove(target);
    // Opened once, never through a link; what is hashed is what is written.
    QFile in;
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps a named pipe from hanging it.
    // The fstat then tests the opened file itself, which a later change of the path cannot swap.
    const int sourceFd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    QString why;
    struct stat st;
    if (sourceFd < 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    else if (::fstat(sourceFd, &st) != 0 || !S_ISREG(st.st_mode))
        why = tr("not a regular file");
    // Once open succeeds, QFile owns the descriptor and closes it; until then it has to be closed
    // here.
    if (!why.isEmpty() || !in.open(sourceFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (sourceFd >= 0 && !in.isOpen())
            ::close(sourceFd);
        if (why.isEmpty())
            why = in.errorString();
        LOG_E << "error opening" << source << why;
        setFailure(tr("Error opening %1: %2").arg(QDir::toNativeSeparators(source), why));
        return 1;
    }
    QFile out(target);
    // Unbuffered, so a full drive shows up at the write that hits it and the fsync below needs no
    // flush first.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        LOG_E << "error opening" << target << out.errorString();
        setFailure(tr("Error opening %1: %2").arg(QDir::toNativeSeparators(target), out.errorString()));
        return 2;
    }
    int result = 0;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    char buffer[kBlockSize];
    while (!in.atEnd()) {
        const qint64 count = in.read(buffer, kBlockSize);
        if (count < 0) {
            LOG_E << "error reading" << source << in.errorString();
            setFailure(tr("Error reading %1: %2").arg(QDir::toNativeSeparators(source), in.errorString()));
            result = 3;
            break;
        }
        // A short write is followed by one more, which then tells why.
        qint64 written = 0;
        while (written < count) {
            const qint64 n = out.write(buffer + written, count - written);
            if (n <= 0)
                break;
            written += n;
        }
        if (written != count) {
            LOG_E << "error writing" << target << out.errorString();
            setFailure(tr("Error writing %1: %2").arg(QDir::toNativeSeparators(target), out.errorString()));
            result = 4;
            break;
        }
        digest.addData(buffer, int(count));
        // Counts across all files, not per file, to match totalBytes.
        copiedBytes += count;
        if (m_progress)
            m_progress(copiedBytes, totalBytes);
        QCoreApplication::processEvents();
    }
    // The digest is known only after the last block, so the file is already on the drive by then;
    // result 5 has it removed below.
    if (result == 0 && !sha256.isEmpty() && digest.result() != sha256) {
        LOG_E << "not copied, it changed after the package was checked:" << source;
        setFailure(tr("Error reading %1: %2")
                       .arg(QDir::toNativeSeparators(source), tr("it is not the file of the checked package")));
        result = 5;
    }
    // The user pulls the drive once told it is ready: the bytes must be on it.
    if (result == 0 && ::fsync(out.handle()) != 0) {
        LOG_E << "error writing" << target << "sync failed";
        setFailure(tr("Error writing %1: %2").arg(QDir::toNativeSeparators(target), tr("the data did not reach the drive")));
        result = 4;
    }
    in.close();
    out.close();
    // A partial or wrong file must not stay behind looking like a good copy.
    if (result != 0)
        QFile::remove(target);
    return result;
}

// With no folder set nothing is done, so an empty path never reaches removePath.
void PackageAppCopier::removePackage()
{
    if (!m_packageFolder.isEmpty())
        Brendle::FileUtils::removePath(m_packageFolder, false);
}
