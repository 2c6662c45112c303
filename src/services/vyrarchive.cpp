#include "vyrarchive.h"

#include "fileutils.h"
#include "vaultlayout.h"
#include "vyrexception.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QWaitCondition>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr int kPhysicalLength = 32;
constexpr int kVersionLength = kPhysicalLength + 1 + 16;
// A revision one past the newest must still be a revision: the highest
// number is never taken for a version.
constexpr qint64 kNoRevision = std::numeric_limits<qint64>::max();

// What is at a path, links not followed; error is why it is Unknown.
enum class Entry { Absent, Folder, File, Link, Other, Unknown };

Entry entryAt(const QString &path, int *error = nullptr)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        const int code = errno;
        if (error)
            *error = code;
        return code == ENOENT ? Entry::Absent : Entry::Unknown;
    }
    if (S_ISLNK(st.st_mode))
        return Entry::Link;
    if (S_ISDIR(st.st_mode))
        return Entry::Folder;
    return S_ISREG(st.st_mode) ? Entry::File : Entry::Other;
}

QString whyNot(const QString &path, Entry entry, int error)
{
    switch (entry) {
    case Entry::Absent:
        return QStringLiteral("%1: does not exist").arg(path);
    case Entry::Link:
        return QStringLiteral("%1: a symbolic link, not followed").arg(path);
    case Entry::Folder:
        return QStringLiteral("%1: a folder").arg(path);
    case Entry::Unknown:
        return QStringLiteral("%1: cannot be examined (%2)")
            .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    default:
        return QStringLiteral("%1: not a folder").arg(path);
    }
}

// The archive of an older vault is written through plain paths: each folder
// on the way must be a folder itself, never a link that would take the
// copies somewhere else.
bool isRealFolder(const QString &path, QString *why)
{
    int error = 0;
    const Entry entry = entryAt(path, &error);
    if (entry == Entry::Folder)
        return true;
    *why = whyNot(path, entry == Entry::File ? Entry::Other : entry, error);
    return false;
}

// Makes the folder below a folder already checked, unless it is there.
bool makeRealFolder(const QString &path, QString *why)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && errno != EEXIST) {
        *why = QStringLiteral("%1: cannot be created (%2)")
                   .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return isRealFolder(path, why);
}

// A name a copy is written to or renamed from holds nothing or a file.
bool mayHoldCopy(const QString &path, QString *why)
{
    int error = 0;
    const Entry entry = entryAt(path, &error);
    if (entry == Entry::Absent || entry == Entry::File)
        return true;
    *why = whyNot(path, entry, error);
    return false;
}

bool isHex(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return !text.isEmpty();
}

bool isContentFolderName(const QString &name)
{
    return name.size() == 2 && isHex(name);
}

int numberOfVersions(const QString &vaultName)
{
    return VYRSettings::globalValue(QStringLiteral("Settings/%1/NumberOfVersions").arg(vaultName),
                                    0)
        .toInt();
}

QString secondsText(const QDateTime &t)
{
    return QString::number(t.toSecsSinceEpoch());
}

// One pass per vault folder at a time: two passes over one vault would
// rotate the same files under each other.
class PassGuard
{
public:
    explicit PassGuard(const QString &folder) : m_folder(folder)
    {
        QMutexLocker locker(&mutex());
        while (busy().contains(m_folder))
            released().wait(&mutex());
        busy().insert(m_folder);
    }
    ~PassGuard()
    {
        QMutexLocker locker(&mutex());
        busy().remove(m_folder);
        released().wakeAll();
    }
    Q_DISABLE_COPY(PassGuard)

private:
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QSet<QString> &busy()
    {
        static QSet<QString> s;
        return s;
    }
    static QWaitCondition &released()
    {
        static QWaitCondition c;
        return c;
    }
    QString m_folder;
};

// Where the loaded file items of a vault are, by physical name, as the
// chain of names from the vault. Only pointers found under locks are used,
// so nothing is kept that the tree could delete meanwhile.
struct LoadedFiles
{
    QHash<QString, QStringList> paths;
    bool complete = true;
};

void collectLoadedFiles(VYRItemContainer *container, QStringList &trail, LoadedFiles &files,
                        int timeoutMs)
{
    std::unique_ptr<VYRItemTryLocker> lock;
    try {
        lock.reset(new VYRItemTryLocker(container, false, timeoutMs));
    } catch (const VYRException &e) {
        LOG_D << "archive: container busy, its files wait for the next pass" << e.code();
        files.complete = false;
        return;
    }
    if (!container->isLoaded())
        return;
    const QList<VYRItem *> children = container->children();
    for (VYRItem *child : children) {
        const int kind = child->className();
        if (kind == VYRFileClass) {
            files.paths.insert(child->physicalName(), trail + QStringList(child->getName()));
        } else if (kind == VYRFolderClass) {
            trail << child->getName();
            collectLoadedFiles(static_cast<VYRItemContainer *>(child), trail, files, timeoutMs);
            trail.removeLast();
        }
    }
}

// Holds the file item for reading, so that no writer changes its physical
// file during the copy. Null when the item is no longer where it was.
std::unique_ptr<VYRItemTryLocker> holdFile(VYRVault *vault, const QStringList &names,
                                           const QString &physicalName, int timeoutMs)
{
    std::vector<std::unique_ptr<VYRItemTryLocker>> ancestors;
    VYRItemContainer *current = vault;
    for (int i = 0; i < names.size(); ++i) {
        ancestors.emplace_back(new VYRItemTryLocker(current, false, timeoutMs));
        if (!current->isLoaded())
            return nullptr;
        VYRItem *child = current->findChildExact(names.at(i));
        if (!child)
            return nullptr;
        if (i + 1 < names.size()) {
            if (child->className() != VYRFolderClass)
                return nullptr;
            current = static_cast<VYRItemContainer *>(child);
        } else {
            if (child->className() != VYRFileClass || child->physicalName() != physicalName)
                return nullptr;
            return std::unique_ptr<VYRItemTryLocker>(
                new VYRItemTryLocker(child, false, timeoutMs));
        }
    }
    return nullptr;
}

struct SourceState
{
    qint64 size = -1;
    qint64 mtimeMs = 0;
    bool operator==(const SourceState &o) const { return size == o.size && mtimeMs == o.mtimeMs; }
};

SourceState stateOf(const QString &path)
{
    const QFileInfo info(path);
    SourceState s;
    if (info.isFile()) {
        s.size = info.size();
        s.mtimeMs = info.lastModified().toMSecsSinceEpoch();
    }
    return s;
}

// The entry of a name without revision time (the live file or the plain
// archive copy), if any.
const ArchiveFileInfo *liveEntry(const QList<const ArchiveFileInfo *> &entries)
{
    for (const ArchiveFileInfo *e : entries) {
        if (!e->hasRevision())
            return e;
    }
    return nullptr;
}

bool differs(const ArchiveFileInfo &copy, const ArchiveFileInfo &live)
{
    return copy.modified.toSecsSinceEpoch() < live.modified.toSecsSinceEpoch()
           || copy.size != live.size;
}

} // namespace

QString VYRArchive::archiveFolder(const QString &backupPath, const QUuid &vaultId)
{
    return backupPath + QLatin1Char('/') + vaultId.toString() + QStringLiteral("/archive");
}

QString VYRArchive::versionName(const QString &physicalName, qint64 msecs)
{
    return physicalName + QLatin1Char('n') + QString("%1").arg(msecs, 16, 16, QLatin1Char('0'));
}

bool VYRArchive::isPhysicalName(const QString &name)
{
    return name.size() == kPhysicalLength && isHex(name);
}

bool VYRArchive::isVersionName(const QString &name)
{
    return revisionOf(name) > 0;
}

qint64 VYRArchive::revisionOf(const QString &name)
{
    if (name.size() != kVersionLength || !isHex(name.left(kPhysicalLength))
        || name.at(kPhysicalLength) != QLatin1Char('n'))
        return -1;
    const QString digits = name.mid(kPhysicalLength + 1);
    if (!isHex(digits))
        return -1;
    // 0 would read as "no revision" (a live file), a number past the signed
    // range as a negative one, and the highest one leaves no next version:
    // such a name is not one of ours.
    bool ok = false;
    const qint64 ms = digits.toLongLong(&ok, 16);
    return ok && ms > 0 && ms < kNoRevision ? ms : -1;
}

namespace {

// The listing of listFiles. With why (the archive of an older vault, which
// the pass writes into) the root and every folder a copy could go into must
// be a real folder: a link there fails the listing with its reason.
int listTree(const QString &root, ArchiveListing &listing, QString *why)
{
    const QFileInfo rootInfo(root);
    if (why ? !isRealFolder(QDir::cleanPath(root), why) : !rootInfo.isDir())
        return 1;
    QString prefix = rootInfo.absoluteFilePath();
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');

    QQueue<QString> folders;
    folders.enqueue(prefix);
    while (!folders.isEmpty()) {
        const QDir dir(folders.dequeue());
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo &entry : entries) {
            const QString relative = entry.absoluteFilePath().mid(prefix.size());
            const QString name = relative.left(kPhysicalLength + 3);
            // The folder indexes of newer vaults are never archived.
            if (name.contains(QLatin1String("idx")))
                continue;
            // Only names this system makes are listed: nothing else in the
            // folder is ever copied, renamed or deleted.
            const int slash = relative.indexOf(QLatin1Char('/'));
            if (why && slash < 0 && isContentFolderName(relative)
                && !isRealFolder(entry.absoluteFilePath(), why))
                return 1;
            if (Brendle::FileUtils::isRealDir(entry)) {
                if (slash >= 0 || !isContentFolderName(relative))
                    continue;
                if (!listing.contains(name)) {
                    ArchiveFileInfo info;
                    info.relativeName = name;
                    info.modified = entry.lastModified();
                    info.isFolder = true;
                    listing.insert(name, info);
                }
                folders.enqueue(entry.absoluteFilePath());
                continue;
            }
            if (!entry.isFile() || entry.isSymLink())
                continue;
            const QString fileName = entry.fileName();
            if (fileName.contains(QLatin1Char('.')))
                continue;
            if (slash != 2 || !isContentFolderName(relative.left(2)))
                continue;
            ArchiveFileInfo info;
            info.relativeName = name;
            info.modified = entry.lastModified();
            info.size = entry.size();
            if (VYRArchive::isVersionName(fileName))
                info.revisionTime = QDateTime::fromMSecsSinceEpoch(VYRArchive::revisionOf(fileName),
                                                                   Qt::UTC);
            else if (!VYRArchive::isPhysicalName(fileName))
                continue;
            listing.insert(name, info);
        }
    }
    return 0;
}

} // namespace

int VYRArchive::listFiles(const QString &root, ArchiveListing &listing)
{
    return listTree(root, listing, nullptr);
}

int VYRArchive::rotate(const QString &path, const QString &vaultName, bool newStyle,
                       QString *reason)
{
    const int n = numberOfVersions(vaultName);
    const QFileInfo target(path);
    const QString fileName = target.fileName();
    const QString folder = target.absolutePath();

    if (newStyle) {
        if (!isPhysicalName(fileName) && !isVersionName(fileName)) {
            LOG_E << "archive: not a version name, nothing rotated" << path;
            return 0;
        }
        const QString base = fileName.left(kPhysicalLength);
        QStringList names;
        const QFileInfoList all = QDir(folder).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo &info : all) {
            // Only files count; a folder of that name is not one of ours.
            if (!Brendle::FileUtils::isFileOrLink(info))
                continue;
            const QString entry = info.fileName();
            // A version already placed at path counts as the one written next.
            if (entry == fileName && isVersionName(fileName))
                continue;
            if (!entry.startsWith(base, Qt::CaseInsensitive))
                continue;
            if (isPhysicalName(entry) || isVersionName(entry))
                names << entry;
        }
        if (n >= names.size())
            return 0;
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) > 0;
        });
        int count = 1;
        for (const QString &entry : qAsConst(names)) {
            // The live file is never a candidate.
            if (!isVersionName(entry))
                continue;
            if (++count <= n)
                continue;
            const QString victim = folder + QLatin1Char('/') + entry;
            LOG_D << "archive: removing old version" << victim;
            if (!Brendle::FileUtils::removeFileBelow(Brendle::VaultLayout::folderOf(victim), victim, false)) {
                LOG_E << "archive: cannot remove old version" << victim;
            }
        }
        return 0;
    }

    // Old style: the copies live in "<archive>/xx/<32 hex digits>[.k]"; refuse
    // any other path, so nothing outside an archive folder is touched.
    const QDir parent(folder);
    QDir grandParent(folder);
    if (!isPhysicalName(fileName) || !isContentFolderName(parent.dirName()) || !grandParent.cdUp()
        || grandParent.dirName() != QLatin1String("archive")) {
        LOG_E << "archive: not an archive copy, nothing rotated" << path;
        return 0;
    }
    // The copies are renamed through plain paths: the folders on the way
    // must be real ones, and each name the rotation renames or removes must
    // hold a file (or nothing), never a link or a folder of someone else.
    QString why;
    bool safe = isRealFolder(QFileInfo(folder).absolutePath(), &why) && isRealFolder(folder, &why);
    if (safe) {
        const QString dotted = fileName + QLatin1Char('.');
        const QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QString &entry : entries) {
            if (entry != fileName) {
                if (!entry.startsWith(dotted))
                    continue;
                const QString number = entry.mid(dotted.size());
                bool ok = false;
                const int k = number.toInt(&ok);
                if (!ok || k < 1 || k > n || number != QString::number(k))
                    continue;
            }
            if (!mayHoldCopy(folder + QLatin1Char('/') + entry, &why)) {
                safe = false;
                break;
            }
        }
    }
    if (!safe) {
        LOG_E << "archive: nothing rotated," << why;
        if (reason)
            *reason = why;
        return 1;
    }
    auto copy = [&path](int k) { return path + QLatin1Char('.') + QString::number(k); };
    const QString oldest = copy(n);
    if (Brendle::FileUtils::isFileOrLink(QFileInfo(oldest))
        && !Brendle::FileUtils::removeFile(oldest, false)) {
        LOG_E << "archive: cannot remove old copy" << oldest;
    }
    for (int k = n - 1; k >= 1; --k) {
        const QString from = copy(k);
        if (!QFileInfo::exists(from) && !QFileInfo(from).isSymLink())
            continue;
        if (!QFile::rename(from, copy(k + 1))) {
            LOG_E << "error during rename of " << from;
        }
    }
    if (QFileInfo::exists(path) && !QFile::rename(path, copy(1))) {
        LOG_E << "error during rename of " << path;
    }
    return 0;
}

int VYRArchive::archiveVault(VYRVault *vault, const QString &backupPath, bool scanOnly,
                              QString *reason)
{
    LOG_D << "Starting Archive on path" << backupPath;
    if (!vault)
        return NoBackupFolder;

    QString vaultPath = vault->getPhysicalPath_imp();
    if (vaultPath.isEmpty() || !QDir::isAbsolutePath(vaultPath)) {
        LOG_E << "Failed to get vault list" << vaultPath;
        return VaultListFailed;
    }
    if (!vaultPath.endsWith(QLatin1Char('/')))
        vaultPath += QLatin1Char('/');
    const bool newStyle = vault->getVersion() >= 3;
    const QString vaultName = vault->getName();

    PassGuard guard(QDir::cleanPath(vaultPath));

    // An archive that cannot be written safely ends the pass, with the
    // reason; what was written before stays, and the next pass goes on.
    auto failArchive = [reason](const QString &why) {
        LOG_E << "Failed to get backup list:" << why;
        if (reason)
            *reason = why;
        return int(BackupListFailed);
    };
    auto failWriting = [reason](const QString &why) {
        LOG_E << "archive: pass ended, the archive cannot be written:" << why;
        if (reason)
            *reason = why;
        return int(BackupListFailed);
    };
    QString why;

    QString archiveRoot;
    ArchiveListing archived;
    if (newStyle) {
        archiveRoot = vaultPath;
    } else {
        const QString backupFolder = backupPath + QLatin1Char('/') + vault->getId().toString();
        if (backupPath.isEmpty() || !QFileInfo(backupFolder).isDir())
            return NoBackupFolder;
        if (!vault->isLoaded())
            return NotLoaded;
        // The copies go below the backup folder, never through a link
        // in its place or in the place of the archive folder in it.
        if (!isRealFolder(backupFolder, &why))
            return failArchive(why);
        const QString archivePath = archiveFolder(backupPath, vault->getId());
        archiveRoot = archivePath + QLatin1Char('/');
        // A scan leaves the disk as it is: a missing archive lists as empty.
        const bool missing = entryAt(archivePath) == Entry::Absent;
        if (!(scanOnly && missing)) {
            if (!scanOnly && missing && !makeRealFolder(archivePath, &why))
                return failArchive(why);
            if (listTree(archiveRoot, archived, &why) != 0)
                return failArchive(why);
        }
    }

    ArchiveListing live;
    if (listFiles(vaultPath, live) != 0) {
        LOG_E << "Failed to get vault list";
        return VaultListFailed;
    }

    QHash<QString, ArchiveFileInfo> toCopy, toRetire;
    // Newest version per name, so a new version always sorts after it.
    QHash<QString, qint64> newestRevision;
    const QList<QString> names = live.uniqueKeys();
    for (const QString &name : names) {
        QList<const ArchiveFileInfo *> entries;
        for (auto it = live.constFind(name); it != live.constEnd() && it.key() == name; ++it)
            entries << &it.value();
        if (!newStyle) {
            const ArchiveFileInfo *entry = entries.first()->isFolder ? entries.first()
                                                                     : liveEntry(entries);
            if (!entry)
                continue;
            QList<const ArchiveFileInfo *> copies;
            for (auto it = archived.constFind(name); it != archived.constEnd() && it.key() == name;
                 ++it)
                copies << &it.value();
            const ArchiveFileInfo *copy = nullptr;
            if (!copies.isEmpty())
                copy = copies.first()->isFolder ? copies.first() : liveEntry(copies);
            if (!copy) {
                toCopy.insert(name, *entry);
            } else if (!copy->isFolder && !entry->isFolder && differs(*copy, *entry)) {
                LOG_D << name << "changed in vault"
                      << "v=" << secondsText(entry->modified) << "d="
                      << secondsText(copy->modified);
                toCopy.insert(name, *entry);
            }
            archived.remove(name);
            continue;
        }

        if (entries.size() == 1) {
            const ArchiveFileInfo *e = entries.first();
            if (!e->isFolder && !e->hasRevision())
                toCopy.insert(name, *e);
            continue;
        }
        const ArchiveFileInfo *liveFile = liveEntry(entries);
        const ArchiveFileInfo *newest = nullptr;
        for (const ArchiveFileInfo *e : qAsConst(entries)) {
            if (e->hasRevision() && (!newest || e->revisionTime > newest->revisionTime))
                newest = e;
        }
        if (newest)
            newestRevision.insert(name, newest->revisionTime.toMSecsSinceEpoch());
        if (liveFile && newest && !liveFile->isFolder && !newest->isFolder) {
            if (differs(*newest, *liveFile)) {
                LOG_D << name << "changed in vault"
                      << "v=" << secondsText(liveFile->modified) << "d="
                      << secondsText(newest->modified);
                toCopy.insert(name, *liveFile);
            }
        } else if (!liveFile && newest && !newest->isFolder) {
            toRetire.insert(name, *newest);
        }
    }
    if (!newStyle) {
        for (auto it = archived.constBegin(); it != archived.constEnd(); ++it) {
            if (!it.value().isFolder && !it.value().hasRevision() && !live.contains(it.key()))
                toRetire.insert(it.key(), it.value());
        }
    }

    vault->notifyArchiveScan(toCopy.size() + toRetire.size());
    if (scanOnly)
        return Done;

    if (!newStyle) {
        for (auto it = toCopy.constBegin(); it != toCopy.constEnd(); ++it) {
            if (!it.value().isFolder)
                continue;
            LOG_D << "need to make path on disk" << it.key();
            if (!makeRealFolder(archiveRoot + it.key(), &why))
                return failWriting(why);
            vault->notifyArchiveScan(-1);
        }
    }

    // Items of the loaded tree are held for reading while their file is
    // copied, so no version is taken while the file is being written.
    const int lockTimeout = VYRLockTimeouts::drive();
    LoadedFiles loaded;
    bool haveFiles = false;
    for (const ArchiveFileInfo &info : qAsConst(toCopy))
        haveFiles = haveFiles || !info.isFolder;
    if (haveFiles && vault->isLoaded()) {
        QStringList trail;
        collectLoadedFiles(vault, trail, loaded, lockTimeout);
    }

    for (auto it = toCopy.constBegin(); it != toCopy.constEnd(); ++it) {
        if (it.value().isFolder)
            continue;
        const QString name = it.key();
        const QString physicalName = name.mid(3);
        const QString source = vaultPath + name;
        QString target = archiveRoot + name;
        if (newStyle) {
            // The newest revision is below the highest number, so one more
            // is still a number; a free name is searched up to that bound.
            qint64 ms = qMax(QDateTime::currentMSecsSinceEpoch(),
                             newestRevision.value(name, 0) + 1);
            while (ms < kNoRevision && entryAt(versionName(target, ms)) != Entry::Absent)
                ++ms;
            if (ms >= kNoRevision) {
                LOG_E << "archive: no revision number left for a new version" << source;
                vault->notifyArchiveScan(-1);
                continue;
            }
            target = versionName(target, ms);
        } else {
            const QString folder = archiveRoot + name.left(2);
            if (!isRealFolder(QDir::cleanPath(archiveRoot), &why) || !isRealFolder(folder, &why)
                || !mayHoldCopy(target, &why) || !mayHoldCopy(target + QStringLiteral(".new"), &why))
                return failWriting(why);
        }
        LOG_D << "need to copy" << source << "to disk" << target;

        std::unique_ptr<VYRItemTryLocker> hold;
        try {
            const auto found = loaded.paths.constFind(physicalName);
            if (found != loaded.paths.constEnd()) {
                hold = holdFile(vault, found.value(), physicalName, lockTimeout);
                if (!hold) {
                    LOG_D << "archive: item moved meanwhile, next pass" << source;
                    vault->notifyArchiveScan(-1);
                    continue;
                }
            } else if (!loaded.complete) {
                LOG_D << "archive: item not reachable now, next pass" << source;
                vault->notifyArchiveScan(-1);
                continue;
            }
        } catch (const VYRException &e) {
            LOG_D << "archive: file in use, next pass" << source << e.code();
            vault->notifyArchiveScan(-1);
            continue;
        }

        // Copy first: the existing versions are rotated only once the new
        // one is complete, so a failed copy loses none of them.
        const SourceState before = stateOf(source);
        const QString written = newStyle ? target : target + QStringLiteral(".new");
        if (!newStyle && QFileInfo(written).isFile())
            Brendle::FileUtils::removeFile(written, false);
        if (!Brendle::FileUtils::copyFile(source, written)) {
            LOG_E << "archive: copy failed" << source << "to" << written;
            vault->notifyArchiveScan(-1);
            continue;
        }
        if (!(stateOf(source) == before)) {
            LOG_D << "archive: file changed while copied, next pass" << source;
            Brendle::FileUtils::removeFile(written, false);
            vault->notifyArchiveScan(-1);
            continue;
        }
        if (Brendle::FileUtils::setFileTime(written,
                                            QDateTime::fromMSecsSinceEpoch(before.mtimeMs))
            != 0) {
            LOG_W << "archive: cannot keep the modification time of" << written;
        }
        hold.reset();

        if (newStyle) {
            rotate(target, vaultName, true);
        } else {
            if (rotate(target, vaultName, false, &why) != 0) {
                Brendle::FileUtils::removeFile(written, false);
                return failWriting(why);
            }
            // The plain name must be free now; the previous copy is never
            // replaced by the new one.
            if (!QFile::rename(written, target)) {
                LOG_E << "archive: cannot put the new copy in place" << target;
                Brendle::FileUtils::removeFile(written, false);
            }
        }
        vault->notifyArchiveScan(-1);
    }

    for (auto it = toRetire.constBegin(); it != toRetire.constEnd(); ++it) {
        const QString target = archiveRoot + it.key();
        LOG_D << "delete from disk" << target;
        if (rotate(target, vaultName, newStyle, &why) != 0)
            return failWriting(why);
        vault->notifyArchiveScan(-1);
    }

    LOG_D << "Archive done";
    return Done;
}
