#include "vyrsync.h"

#include "fileutils.h"
#include "namelimit.h"
#include "utils.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <algorithm>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QMutex syncMutex;

namespace {

constexpr int kRunScanTimeoutMs = 20000;

// A name both sides can hold: a valid vault item name that the disk scan
// would list too. Dot-names are hidden on disk, so a vault item with one
// would look deleted on disk after every copy.
bool isSyncableName(const QString &name)
{
    return Brendle::FileUtils::isValidFileName(name) && !name.startsWith(QLatin1Char('.'));
}

// Walks one folder of the disk scan; level is the folder level of the
// entries found here (1 directly in the synchronised folder). Folders below
// maxLevel are not entered, so the recursion ends well before the stack does.
quint32 scanDiskFolder(const QString &folder, int rootLen, int level, int maxLevel, SyncTable &d,
                       VYRSync::DiskFindings &found)
{
    quint32 result = 0;
    // System entries are listed only to see links whose target is gone and
    // special files.
    const QFileInfoList list = QDir(folder).entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &info : list) {
        const QString key = info.absoluteFilePath().mid(rootLen);
        const QString name = info.fileName();
        const bool hidden = name.startsWith(QLatin1Char('.'));
        if (info.isSymLink()) {
            // Copies through a link would read or write outside the peer's
            // folder; the path and all below it are left alone.
            if (!hidden)
                found.links.append(key);
            continue;
        }
        if (!info.isFile() && !info.isDir()) {
            // FIFOs, sockets and devices are no files to copy; a vault file
            // copied out over one would replace it.
            if (!hidden)
                found.special.append(key);
            continue;
        }
        if (!isSyncableName(name)) {
            // Hidden entries are never listed; the rest cannot become items.
            found.rejected.append(key);
            continue;
        }
        const bool isFolder = Brendle::FileUtils::isRealDir(info);
        if (isFolder && level > maxLevel) {
            found.tooDeep.append(key);
            continue;
        }
        SyncFileInfo rec;
        rec.name = key;
        rec.modified = info.lastModified();
        rec.size = info.size();
        quint32 h;
        if (isFolder) {
            rec.isFolder = true;
            h = scanDiskFolder(info.absoluteFilePath(), rootLen, level + 1, maxLevel, d, found);
        } else {
            h = qHash(rec.modified, qHash(rec.size, 0));
        }
        // The same signature the vault items keep, so unchanged folders match.
        h = qHash(name.toLower(), h);
        rec.hash = qint32(h);
        d.insert(key, rec);
        result ^= h;
    }
    return result;
}

// Reads a folder's index unless it is in memory already; a load another
// thread has begun is waited for. False when the index cannot be read.
bool loadFolder(VYRItemContainer *folder)
{
    if (folder->isLoaded())
        return true;
    folder->getCount_imp(); // loads once, under the folder's own load mutex
    return folder->isLoaded();
}

int keyLevel(const QString &key)
{
    return key.count(QLatin1Char('/')) + 1;
}

// The key or one of its folders is among the lower-case keys of c.
bool inCollision(const QString &key, const QSet<QString> &c)
{
    if (c.isEmpty())
        return false;
    const QString lower = key.toLower();
    for (int i = lower.indexOf(QLatin1Char('/')); i >= 0; i = lower.indexOf(QLatin1Char('/'), i + 1))
        if (c.contains(lower.left(i)))
            return true;
    return c.contains(lower);
}

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Shorter paths first (parents before children); ties in key order so the
// order does not depend on hashing.
void sortShorterFirst(QStringList &paths)
{
    std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
}

void sortLongerFirst(QStringList &paths)
{
    std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
}

QString timeText(const QDateTime &t)
{
    return t.toString(Qt::ISODate);
}

// Walks path below the vault; every component but the last must be a
// folder. Null for a malformed path or a missing component, and for a
// folder on the way whose index cannot be read (unreadable then set).
VYRItem *walk(VYRVault *vault, const QString &path, bool lastMustBeFolder, bool *unreadable = nullptr)
{
    if (!vault)
        return nullptr;
    if (path.size() == 1)
        return path == QLatin1String("/") ? vault : nullptr;
    QString p = path;
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const QStringList parts = p.split(QLatin1Char('/'));
    if (parts.isEmpty() || !parts.first().isEmpty())
        return nullptr;
    VYRItem *current = vault;
    for (int i = 1; i < parts.size(); ++i) {
        if (!VYRItem::isValidName(parts.at(i)))
            return nullptr;
        auto *container = qobject_cast<VYRItemContainer *>(current);
        if (!container || (current != vault && current->className() != VYRFolderClass))
            return nullptr;
        if (!loadFolder(container)) {
            if (unreadable)
                *unreadable = true;
            return nullptr;
        }
        current = container->findChild(parts.at(i));
        if (!current)
            return nullptr;
    }
    if (lastMustBeFolder && current != vault && current->className() != VYRFolderClass)
        return nullptr;
    return current;
}

} // namespace

VYRSync::VYRSync()
    : QObject(nullptr)
{
}

void VYRSync::Cancel()
{
    cancel.store(true);
}

int VYRSync::folderLevelLimit(const QString &vaultFolder)
{
    const int depth = vaultFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    return qMax(0, Brendle::MaxFolderDepth - depth);
}

int VYRSync::getDiskFolderInfo(const QString &folder, SyncTable &d, DiskFindings *findings,
                               int maxLevel)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists() || !info.isDir())
        return 1;
    const QString root = QDir(folder).absolutePath();
    const int rootLen = root.size() + (root.endsWith(QLatin1Char('/')) ? 0 : 1);
    DiskFindings found;
    scanDiskFolder(root, rootLen, 1, maxLevel, d, found);

    // Two disk names that fold to one vault name would be copied into the
    // same item, each overwriting the other.
    QSet<QString> folded, clash;
    for (auto it = d.cbegin(); it != d.cend(); ++it) {
        const QString lower = it.key().toLower();
        if (folded.contains(lower))
            clash.insert(lower);
        else
            folded.insert(lower);
    }
    if (!clash.isEmpty()) {
        for (auto it = d.begin(); it != d.end();) {
            if (inCollision(it.key(), clash)) {
                found.rejected.append(it.key());
                it = d.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Links, special files and folders below the bound are left alone on
    // both sides, as a clash is.
    for (const QStringList *list : {&found.links, &found.special, &found.tooDeep})
        for (const QString &key : *list)
            clash.insert(key.toLower());
    found.collisions = clash;
    if (findings)
        *findings = found;
    return 0;
}

bool VYRSync::scanVaultFolder(const QString &prefix, SyncTable &v, SyncTable &d,
                              VYRItemContainer *folder, QSet<QString> &skipped,
                              QStringList *rejected, const QSet<QString> &collisions,
                              int maxLevel, QStringList *tooDeep)
{
    if (!folder)
        return false;
    // Children not read yet would look deleted from the vault.
    if (!loadFolder(folder)) {
        LOG_E << "could not read the folder index of" << VYRLogger::item(folder->getVaultPath_imp());
        return false;
    }
    const QList<VYRItem *> kids = folder->children();
    for (VYRItem *child : kids) {
        const QString name = child->getName();
        const QString key = prefix + name;
        if (!isSyncableName(name)) {
            // Never joined to a disk path.
            if (rejected && !name.startsWith(QLatin1Char('.')))
                rejected->append(key);
            continue;
        }
        const int kind = child->className();
        if ((kind != VYRFolderClass && kind != VYRFileClass) || inCollision(key, collisions))
            continue;
        if (kind == VYRFolderClass) {
            if (keyLevel(key) > maxLevel) {
                if (tooDeep)
                    tooDeep->append(key);
                continue;
            }
            auto *sub = static_cast<VYRItemContainer *>(child);
            if (!sub->isLoaded()) {
                const auto it = d.constFind(key);
                if (it != d.constEnd() && it->hash != 0 && quint32(it->hash) == child->getHash()) {
                    // Unchanged on both sides: the subtree is left unloaded,
                    // and is known to exist on both sides.
                    const QString below = key + QLatin1Char('/');
                    skipped.insert(key);
                    d.remove(key);
                    for (auto di = d.begin(); di != d.end();) {
                        if (di.key().startsWith(below, Qt::CaseInsensitive)) {
                            skipped.insert(di.key());
                            di = d.erase(di);
                        } else {
                            ++di;
                        }
                    }
                    continue;
                }
                // Its record is taken after its index is read.
                if (!loadFolder(sub)) {
                    LOG_E << "could not read the folder index of" << VYRLogger::item(sub->getVaultPath_imp());
                    return false;
                }
            }
        }
        SyncFileInfo rec;
        rec.name = key;
        rec.modified = child->getModified();
        rec.size = child->storedSize();
        rec.hash = qint32(child->getHash());
        rec.isFolder = kind == VYRFolderClass;
        v.insert(key, rec);
        if (rec.isFolder
            && !scanVaultFolder(key + QLatin1Char('/'), v, d, static_cast<VYRItemContainer *>(child),
                                skipped, rejected, collisions, maxLevel, tooDeep))
            return false;
    }
    return true;
}

qint32 VYRSync::pairStamp(const SyncFileInfo &vaultSide, const SyncFileInfo &diskSide)
{
    // A mix in which equal fields on the two sides do not cancel out (the
    // toolkit's integer hashes combine by xor).
    quint64 h = 0x9e3779b97f4a7c15ull;
    for (const qint64 field : {vaultSide.modified.toMSecsSinceEpoch(), vaultSide.size,
                               diskSide.modified.toMSecsSinceEpoch(), diskSide.size}) {
        h ^= quint64(field);
        h *= 0xbf58476d1ce4e5b9ull;
        h ^= h >> 31;
        h *= 0x94d049bb133111ebull;
        h ^= h >> 29;
    }
    const qint32 stamp = qint32(quint32(h ^ (h >> 32)));
    return stamp == NoStamp || stamp == NotInSync ? 2 : stamp;
}

qint32 VYRSync::nextStamp(const QString &key, const SyncFileInfo &record, const Changes &c)
{
    if (record.isFolder)
        return NoStamp;
    const auto known = c.stamps.constFind(key);
    if (known != c.stamps.cend())
        return *known;
    // A copy leaves the other side with the copied side's time and size.
    if (c.toDisk.contains(key) || c.toVault.contains(key))
        return pairStamp(record, record);
    return c.differing.contains(key) ? NotInSync : NoStamp;
}

bool VYRSync::sameContent(VYRVault *vault, const QString &vaultPath, const QString &diskPath)
{
    auto vaultLock = std::make_unique<VYRItemTryLocker>(vault, false, VYRLockTimeouts::standard());
    VYRItem *item = findVaultItem(vault, vaultPath);
    if (!item || item->className() != VYRFileClass)
        return false;
    VYRItemTryLocker fileLock(item, false, VYRLockTimeouts::standard());
    vaultLock.reset();
    if (!fileLock.ok())
        return false;
    auto *file = static_cast<VYRFile *>(item);
    // Only a regular file is read: a link is not followed, a FIFO put in
    // its place is not waited on.
    const int fd = ::open(QFile::encodeName(diskPath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0)
        return false;
    QFile disk;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !disk.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    try {
        if (!file->open(QIODevice::ReadOnly))
            return false;
    } catch (const VYRException &) {
        return false;
    }
    constexpr int kPiece = 256 * 1024;
    QByteArray ours(kPiece, Qt::Uninitialized);
    bool same = true;
    for (;;) {
        const qint64 n = file->read(ours.data(), kPiece);
        if (n < 0) {
            same = false;
            break;
        }
        const QByteArray theirs = disk.read(kPiece);
        if (theirs.size() != n || std::memcmp(theirs.constData(), ours.constData(), size_t(n)) != 0) {
            same = false;
            break;
        }
        if (n == 0)
            break;
    }
    file->close();
    return same;
}

bool VYRSync::compareContents(VYRVault *vault, const QString &vaultBase, const QString &diskBase,
                              const SyncTable &v, Changes &c, const std::atomic<bool> *cancelFlag)
{
    for (auto it = c.toCompare.cbegin(); it != c.toCompare.cend(); ++it) {
        if (cancelFlag && cancelFlag->load())
            return false;
        const auto vr = v.constFind(it.key());
        if (vr != v.cend() && sameContent(vault, vaultBase + it.key(), diskBase + it.key()))
            c.stamps.insert(it.key(), pairStamp(*vr, *it));
        else
            c.differing.insert(it.key(), *it);
    }
    c.toCompare.clear();
    return true;
}

bool VYRSync::compare(const SyncTable &v, SyncTable d, const SyncState &s, Changes &out,
                      const std::atomic<bool> *cancelFlag)
{
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        if (cancelFlag && cancelFlag->load())
            return false;
        const QString &key = it.key();
        const SyncFileInfo &vr = it.value();
        const auto di = d.find(key);
        if (di != d.end()) {
            if (!vr.isFolder && !di->isFolder) {
                const qint64 ds = di->modified.toSecsSinceEpoch();
                const qint64 vs = vr.modified.toSecsSinceEpoch();
                if (ds > vs) {
                    out.toVault.insert(key, *di);
                    LOG_I << VYRLogger::item(key) << "newer on disk"
                          << "v=" << timeText(vr.modified) << "d=" << timeText(di->modified);
                } else if (vs > ds) {
                    out.toDisk.insert(key, *di);
                    LOG_I << VYRLogger::item(key) << "newer in vault"
                          << "v=" << timeText(vr.modified) << "d=" << timeText(di->modified);
                } else if (vr.size != di->size) {
                    out.differing.insert(key, *di);
                } else {
                    // Both changed in one second to the same length looks
                    // like no change: a pair the last run left with equal
                    // times and no stamp, or with this stamp, is in sync;
                    // any other is read.
                    const qint32 stamp = pairStamp(vr, *di);
                    const qint32 known = s.value(key, NoStamp);
                    if (known == stamp
                        || (known == NoStamp && vr.modified.toMSecsSinceEpoch() == di->modified.toMSecsSinceEpoch()))
                        out.stamps.insert(key, stamp);
                    else
                        out.toCompare.insert(key, *di);
                }
            }
            d.erase(di);
        } else if (s.contains(key)) {
            out.delFromVault.insert(key, vr);
        } else {
            out.toDisk.insert(key, vr);
        }
    }
    for (auto it = d.cbegin(); it != d.cend(); ++it) {
        if (cancelFlag && cancelFlag->load())
            return false;
        if (s.contains(it.key()))
            out.delFromDisk.insert(it.key(), it.value());
        else
            out.toVault.insert(it.key(), it.value());
    }
    return true;
}

VYRItemContainer *VYRSync::findVaultFolder(VYRVault *vault, const QString &path, bool *unreadable)
{
    if (unreadable)
        *unreadable = false;
    return qobject_cast<VYRItemContainer *>(walk(vault, path, true, unreadable));
}

VYRItem *VYRSync::findVaultItem(VYRVault *vault, const QString &path)
{
    return walk(vault, path, false);
}

bool VYRSync::createVaultFolder(VYRVault *vault, const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (!vault || slash < 0) {
        LOG_E << "Can't create a directory inside the Vault" << VYRLogger::item(path);
        return true;
    }
    const QString parentPath = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const VYRVault::ChangeHold change(vault);
    VYRItemTryLocker locker(vault, true, -1);
    VYRItemContainer *parent = findVaultFolder(vault, parentPath);
    if (!parent) {
        LOG_E << "Can't create a directory inside the Vault" << VYRLogger::item(path);
        return true;
    }
    if (findVaultItem(vault, path)) {
        LOG_E << "Directory already exists" << VYRLogger::item(path);
        return true;
    }
    if (!Brendle::isValidName(name, Brendle::NameRules::Limit) || !parent->canAddFolder()) {
        LOG_E << "Can't create a directory inside the Vault" << VYRLogger::item(path);
        return true;
    }
    VYRFolder *folder = parent->addFolder_imp(name);
    if (!folder) {
        LOG_E << "Can't create a directory inside the Vault" << VYRLogger::item(path);
        return true;
    }
    folder->setLoaded(true);
    vault->setSaveNeeded_imp();
    vault->notifySyncProgress(name);
    return false;
}

bool VYRSync::decryptVaultItem(VYRVault *vault, const QString &vaultPath, const QString &diskPath)
{
    // The vault is held only while the item is found; the file's own read
    // lock keeps it from being changed or deleted while it is copied out.
    auto vaultLock = std::make_unique<VYRItemTryLocker>(vault, false, VYRLockTimeouts::standard());
    VYRItem *item = findVaultItem(vault, vaultPath);
    if (!item || item->className() != VYRFileClass)
        return true;
    VYRItemTryLocker fileLock(item, false, VYRLockTimeouts::standard());
    vaultLock.reset();
    LOG_D << "decrypt" << vaultPath << "to" << diskPath;
    vault->notifySyncProgress(vaultPath);
    static_cast<VYRFile *>(item)->decrypt(diskPath);
    return false;
}

bool VYRSync::encryptVaultItem(VYRVault *vault, const QString &vaultPath, const QString &diskPath)
{
    VYRItem *item = findVaultItem(vault, vaultPath);
    if (item) {
        if (item->className() != VYRFileClass)
            return true;
        LOG_D << "encrypt (existing)" << vaultPath << "from" << diskPath;
        // A handle of the virtual drive holds the file's lock: wait for it
        // rather than re-key the file under an open handle.
        VYRItemTryLocker fileLock(item, true, VYRLockTimeouts::standard());
        static_cast<VYRFile *>(item)->encrypt(diskPath);
    } else {
        const int slash = vaultPath.lastIndexOf(QLatin1Char('/'));
        VYRItemContainer *parent =
            slash < 0 ? nullptr : findVaultFolder(vault, vaultPath.left(slash + 1));
        if (!parent || !parent->canAddFiles())
            return true;
        LOG_D << "encrypt (new)" << vaultPath << "from" << diskPath << "folder name is"
              << parent->getName();
        VYRFile *file = parent->addFile_imp(diskPath);
        try {
            VYRItemTryLocker fileLock(file, true, VYRLockTimeouts::standard());
            file->encrypt(diskPath);
        } catch (...) {
            // An item without content would later be copied out over the
            // disk file or offered for deletion.
            parent->removeItemObject(file);
            throw;
        }
    }
    vault->notifySyncProgress(diskPath);
    vault->setSaveNeeded_imp();
    return false;
}

void VYRSync::readState(VYRVault *vault, const QString &statePath, SyncState &s)
{
    const int r = readSyncDBList(statePath, vault, s);
    if (r == 0)
        return;
    // A damaged state cannot tell a deletion from a new file. Read as empty,
    // nothing is offered for deletion and files are only copied; the run
    // then writes a good state in its place.
    s.clear();
    LOG_E << "sync state file damaged, read as empty" << statePath << "error" << r;
    vault->notifySyncProgress(
        tr("The sync state file was damaged: files are only copied this time, nothing is deleted"));
}

namespace {
QMutex damagedListsMutex;
QSet<QString> reportedDamagedLists; // path and file state of each damaged list reported
}

void VYRSync::reportDamagedSyncList(VYRVault *vault)
{
    const QString path = vault->getSyncListFileName();
    const QFileInfo info(path);
    if (!info.exists())
        return; // no vault folder: nothing is damaged
    const QString key = path + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
                        + QString::number(info.lastModified().toMSecsSinceEpoch());
    {
        QMutexLocker locker(&damagedListsMutex);
        if (reportedDamagedLists.contains(key))
            return;
        reportedDamagedLists.insert(key);
    }
    LOG_E << "sync list damaged" << VYRLogger::item(path);
    vault->notifySyncProgress(tr("The list of synchronization peers of this vault is damaged. "
                                 "Recreate it to synchronize again, then add the peers anew."));
    emit syncListDamaged(vault, path);
}

int VYRSync::recreateSyncList(VYRVault *vault)
{
    if (!vault)
        return 1;
    const QString path = vault->getSyncListFileName();
    // The damaged file is kept beside, in case it can still be read one day.
    if (QFileInfo::exists(path)
        && !Brendle::FileUtils::moveFile(path, path + QStringLiteral(".damaged"))) {
        LOG_E << "could not move the damaged sync list aside" << VYRLogger::item(path);
        return 1;
    }
    return writeSyncList(SyncPeerList(), vault) ? 1 : 0;
}

void VYRSync::reportLeftAlone(VYRVault *vault, const DiskFindings &findings,
                              const QString &vaultBase)
{
    struct Kind
    {
        const QStringList &keys;
        QString diskText;  // %1 the relative path, %2 the level limit
        QString vaultText; // %1 the vault path of an item left alone with it
    };
    const Kind kinds[] = {
        {findings.links, tr("Skipped %1: symbolic links are not synchronized"),
         tr("Skipped %1 in the vault: the disk holds a symbolic link in its place")},
        {findings.special, tr("Skipped %1: only regular files and folders are synchronized"),
         tr("Skipped %1 in the vault: the disk holds no regular file or folder in its place")},
        {findings.tooDeep, tr("Skipped %1: folders nested more than %2 levels deep are not synchronized"),
         QString()},
    };
    const QString limit = QString::number(folderLevelLimit(vaultBase));
    for (const Kind &kind : kinds) {
        for (const QString &key : kind.keys) {
            const QString text = kind.diskText.contains(QLatin1String("%2"))
                                     ? kind.diskText.arg(key, limit)
                                     : kind.diskText.arg(key);
            LOG_W << "not synchronised:" << VYRLogger::item(text);
            vault->notifySyncProgress(text);
            if (kind.vaultText.isEmpty())
                continue;
            bool inVault = false;
            {
                VYRItemTryLocker locker(vault, false, -1);
                inVault = findVaultItem(vault, vaultBase + key) != nullptr;
            }
            if (inVault) {
                LOG_W << "not synchronised:" << VYRLogger::item(kind.vaultText.arg(vaultBase + key));
                vault->notifySyncProgress(kind.vaultText.arg(vaultBase + key));
            }
        }
    }
}

VYRSync::PeerOutcome VYRSync::syncPeer(VYRVault *vault, const SyncPeer &peer, const QString &host,
                                       int &result, bool &incomplete)
{
    bool unreadable = false;
    {
        VYRItemTryLocker locker(vault, true, -1);
        if (!findVaultFolder(vault, peer.vaultFolder, &unreadable) && !unreadable) {
            LOG_E << "vault folder" << VYRLogger::item(peer.vaultFolder) << "not found, erasing from syncfile";
            delSyncPeer(vault, peer.hostName, peer.diskFolder, peer.vaultFolder);
            return PeerNext;
        }
    }
    if (peer.hostName != host)
        return PeerNext;
    if (unreadable) {
        // Not known to be gone: the peer stays, and nothing is compared.
        LOG_E << "vault folder" << VYRLogger::item(peer.vaultFolder) << "could not be read";
        vault->notifySyncProgress(
            tr("Sync failed: the vault folder %1 could not be read").arg(peer.vaultFolder));
        result = 1;
        return PeerNext;
    }
    const QString start = tr("Starting synchronization on %1 %2 to %3")
                              .arg(host, peer.diskFolder, peer.vaultFolder);
    vault->notifySyncProgress(start);
    LOG_I << VYRLogger::item(start);
    // The disk folder is joined to names below: it must be a plain local one.
    if (!isValidLocalDiskFolder(peer.diskFolder)) {
        LOG_E << "invalid disk folder" << VYRLogger::item(peer.diskFolder);
        vault->notifySyncProgress(tr("Sync failed: the peer does not exist"));
        vault->notifySyncProgress(QStringLiteral("Done"));
        result = 1;
        return PeerStop;
    }
    const QString statePath = syncStateFilePath(vault, peer.id);
    SyncState s;
    if (statePath.isEmpty()) {
        vault->notifySyncProgress(tr("Failed to read sync state file"));
        LOG_E << "Failed to read sync state file" << statePath;
        incomplete = true;
        return PeerNext;
    }
    readState(vault, statePath, s);

    const int maxLevel = folderLevelLimit(peer.vaultFolder);
    SyncTable d;
    DiskFindings found;
    if (getDiskFolderInfo(peer.diskFolder, d, &found, maxLevel) != 0) {
        LOG_E << "getFolderInfo failed" << VYRLogger::item(peer.diskFolder);
        vault->notifySyncProgress(tr("Sync failed: the peer does not exist"));
        vault->notifySyncProgress(QStringLiteral("Done"));
        result = 1;
        return PeerStop;
    }
    LOG_I << "disk contains" << d.size() << "files";

    SyncTable v;
    QSet<QString> skipped;
    QStringList deepInVault;
    bool scanned = false;
    {
        VYRItemTryLocker locker(vault, true, kRunScanTimeoutMs);
        scanned = scanVaultFolder(QString(), v, d, findVaultFolder(vault, peer.vaultFolder),
                                  skipped, &found.rejected, found.collisions, maxLevel,
                                  &deepInVault);
    }
    if (!scanned) {
        // An unread folder would make everything in it look deleted from
        // the vault: nothing is compared, proposed or recorded.
        LOG_E << "vault folder" << VYRLogger::item(peer.vaultFolder) << "could not be read";
        vault->notifySyncProgress(
            tr("Sync failed: the vault folder %1 could not be read").arg(peer.vaultFolder));
        result = 1;
        return PeerNext;
    }
    LOG_I << "vault contains" << v.size() << "files";
    for (const QString &key : qAsConst(found.rejected)) {
        LOG_W << "not synchronised, the name cannot be stored on both sides:" << VYRLogger::item(key);
        vault->notifySyncProgress(tr("Skipped %1: the name cannot be used on both sides").arg(key));
    }
    found.tooDeep << deepInVault;
    found.tooDeep.removeDuplicates();
    reportLeftAlone(vault, found, withSlash(peer.vaultFolder));

    const QString diskBase = withSlash(peer.diskFolder);
    const QString vaultBase = withSlash(peer.vaultFolder);

    Changes c;
    if (!compare(v, d, s, c, &cancel) || !compareContents(vault, vaultBase, diskBase, v, c, &cancel)) {
        result = 1;
        return PeerStop;
    }
    for (auto it = c.differing.cbegin(); it != c.differing.cend(); ++it) {
        // Not in sync, though the run copies nothing: the run says so.
        incomplete = true;
        vault->notifySyncProgress(tr("Not copied: %1 differs between the vault and the disk, but both sides "
                                     "have the same modification time")
                                      .arg(it.key()));
    }
    qint64 total = 0;
    for (const SyncTable *t : {&c.toDisk, &c.toVault, &c.delFromDisk, &c.delFromVault})
        for (const SyncFileInfo &rec : *t)
            total += rec.size;
    qint64 done = 0;
    // Keys whose copy failed: they are not in sync, so they stay out of the
    // new state (else the next run would offer them for deletion).
    QSet<QString> failed;
    auto reportFailure = [&](const QString &key, const QString &what) {
        failed.insert(key);
        incomplete = true;
        LOG_E << "copy failed" << VYRLogger::item(key) << what;
        vault->notifySyncProgress(tr("Copy of %1 failed: %2").arg(key, what));
    };

    // Folders on disk.
    {
        QStringList keys;
        for (auto it = c.toDisk.cbegin(); it != c.toDisk.cend(); ++it)
            if (it->isFolder)
                keys << it.key();
        sortShorterFirst(keys);
        for (const QString &key : qAsConst(keys)) {
            const QString path = diskBase + key;
            LOG_I << "need to make path on disk" << VYRLogger::item(path);
            if (!Brendle::FileUtils::makePath(path))
                reportFailure(key, tr("cannot create the folder"));
        }
    }

    // Folders in the vault.
    {
        QStringList keys;
        for (auto it = c.toVault.cbegin(); it != c.toVault.cend(); ++it) {
            if (cancel.load()) {
                result = 1;
                return PeerStop;
            }
            if (it->isFolder) {
                v.insert(it.key(), it.value());
                keys << it.key();
            }
        }
        sortShorterFirst(keys);
        for (const QString &key : qAsConst(keys)) {
            const QString path = vaultBase + key;
            LOG_I << "need to make path in vault" << VYRLogger::item(path);
            bool bad = true;
            try {
                bad = createVaultFolder(vault, path);
            } catch (const VYRException &e) {
                LOG_E << "createVaultFolder" << VYRLogger::item(path) << e.message();
            }
            if (bad)
                reportFailure(key, tr("cannot create the folder"));
        }
    }

    // Files to disk.
    for (auto it = c.toDisk.cbegin(); it != c.toDisk.cend(); ++it) {
        if (cancel.load()) {
            result = 1;
            return PeerStop;
        }
        if (it->isFolder)
            continue;
        const QString vaultPath = vaultBase + it.key();
        const QString diskPath = diskBase + it.key();
        LOG_I << "need to copy" << VYRLogger::item(vaultPath) << "to disk" << VYRLogger::item(diskPath);
        vault->notifySyncProgress(tr("Copy %1 from vault to disk %2").arg(vaultPath, diskPath));
        try {
            if (decryptVaultItem(vault, vaultPath, diskPath))
                reportFailure(it.key(), tr("not found in the vault"));
        } catch (const VYRException &e) {
            reportFailure(it.key(), e.message());
        }
        done += it->size;
        if (total > 0)
            emit syncProgress(int(done * 100 / total));
    }

    // Files to the vault, in key order.
    {
        QStringList keys = c.toVault.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString &key : qAsConst(keys)) {
            if (cancel.load()) {
                result = 1;
                return PeerStop;
            }
            const SyncFileInfo &rec = c.toVault[key];
            if (rec.isFolder)
                continue;
            // Before the lock: a backup taking the vault's state holds it.
            const VYRVault::ChangeHold change(vault);
            VYRItemTryLocker locker(vault, true, -1);
            const QString diskPath = diskBase + key;
            const QString vaultPath = vaultBase + key;
            LOG_I << "need to copy" << VYRLogger::item(diskPath) << "to vault" << VYRLogger::item(vaultPath);
            done += rec.size;
            if (total > 0)
                emit syncProgress(int(done * 100 / total));
            vault->notifySyncProgress(tr("Copy %1 from disk to vault %2").arg(diskPath, vaultPath));
            try {
                if (encryptVaultItem(vault, vaultPath, diskPath))
                    reportFailure(key, tr("no folder for it in the vault"));
                else
                    v.insert(key, rec);
            } catch (const VYRException &e) {
                reportFailure(key, e.message());
            }
        }
    }

    // Deletion candidates: only reported, deepest first.
    QStringList fromVault;
    {
        QStringList keys;
        for (auto it = c.delFromVault.cbegin(); it != c.delFromVault.cend(); ++it) {
            if (cancel.load()) {
                result = 1;
                return PeerStop;
            }
            v.remove(it.key());
            keys << it.key();
        }
        sortLongerFirst(keys);
        for (const QString &key : qAsConst(keys)) {
            fromVault << vaultBase + key;
            LOG_I << "delete from vault" << VYRLogger::item(fromVault.last());
        }
    }
    QStringList fromDisk;
    {
        QStringList keys;
        for (auto it = c.delFromDisk.cbegin(); it != c.delFromDisk.cend(); ++it) {
            if (cancel.load()) {
                result = 1;
                return PeerStop;
            }
            keys << it.key();
        }
        sortLongerFirst(keys);
        for (const QString &key : qAsConst(keys)) {
            fromDisk << diskBase + key;
            LOG_I << "delete from disk" << VYRLogger::item(fromDisk.last());
        }
    }
    emit syncItemRemove(vault, total, fromVault, fromDisk);

    // What is now on both sides: the vault scan after the copies, and the
    // unchanged subtrees the scan did not enter.
    SyncState next;
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        if (!failed.contains(it.key()))
            next.insert(it.key(), nextStamp(it.key(), *it, c));
    for (const QString &key : qAsConst(skipped))
        next.insert(key, s.value(key, NoStamp));
    // The state says what is on both sides: the vault's records of it (the
    // copies made into it, and changes not saved yet) reach the disk first.
    // Written the other way round, a kill in between would leave a state
    // naming items the reloaded vault lacks, and the next run would offer
    // their disk copies for deletion.
    if (vault->isModified_imp()) {
        int saved = 1;
        try {
            saved = vault->save();
        } catch (const VYRException &e) {
            LOG_E << "saving the vault before the sync state" << e.message();
        }
        if (saved != 0) {
            vault->notifySyncProgress(tr("Failed to write sync state file"));
            LOG_E << "Failed to write sync state file: the vault could not be saved first" << statePath;
            incomplete = true;
            return PeerNext;
        }
    }
    if (writeSyncDBList(statePath, vault, next) != 0) {
        vault->notifySyncProgress(tr("Failed to write sync state file"));
        LOG_E << "Failed to write sync state file" << statePath;
        incomplete = true;
    }
    return PeerNext;
}

int VYRSync::syncFolders(VYRVault *vault)
{
    int result = 1;
    bool incomplete = false;
    try {
        result = runFolders(vault, incomplete);
    } catch (...) {
        emit syncFinished(vault, 1);
        throw;
    }
    emit syncFinished(vault, result == 0 && incomplete ? RunIncomplete : result);
    return result;
}

int VYRSync::runFolders(VYRVault *vault, bool &incomplete)
{
    QMutexLocker guard(&syncMutex);
    if (!vault)
        return 1;
    vault->notifySyncProgress(tr("Starting..."));
    SyncPeerList peers;
    if (readSyncList(peers, vault) != 0) {
        LOG_E << "readSyncList failed";
        reportDamagedSyncList(vault);
        return 1;
    }
    if (peers.isEmpty()) {
        vault->notifySyncProgress(tr("No synchronization peers defined."));
        vault->notifySyncProgress(QStringLiteral("Done"));
        return 0;
    }
    const QString host = Utils::getHostName();
    int failed = 0;
    for (const SyncPeer &peer : qAsConst(peers)) {
        int result = 0;
        if (syncPeer(vault, peer, host, result, incomplete) == PeerStop)
            return result;
        // A peer that failed on its own lets the others run; the run as a
        // whole has failed.
        failed |= result;
    }
    return failed ? 1 : 0;
}

int VYRSync::scanVault(VYRVault *vault)
{
    QMutexLocker guard(&syncMutex);
    if (cancel.load() || !vault)
        return 1;
    SyncPeerList peers;
    if (readSyncList(peers, vault) != 0) {
        LOG_E << "readSyncList failed";
        reportDamagedSyncList(vault);
        return 1;
    }
    if (peers.isEmpty()) {
        emit vault->itemSyncScan(0);
        return 0;
    }
    const QString host = Utils::getHostName();
    bool failed = false;
    for (const SyncPeer &peer : qAsConst(peers)) {
        if (cancel.load())
            return 1;
        {
            VYRItemTryLocker locker(vault, true, -1);
            bool unreadable = false;
            if (!findVaultFolder(vault, peer.vaultFolder, &unreadable)) {
                LOG_E << "vault folder" << VYRLogger::item(peer.vaultFolder) << "not found, skipping";
                failed = failed || (unreadable && peer.hostName == host);
                continue;
            }
        }
        if (peer.hostName != host)
            continue;
        const QString start =
            tr("Starting scan on %1 %2 to %3").arg(host, peer.diskFolder, peer.vaultFolder);
        vault->notifySyncProgress(start);
        LOG_I << VYRLogger::item(start);
        const QString statePath = syncStateFilePath(vault, peer.id);
        SyncState s;
        if (statePath.isEmpty()) {
            vault->notifySyncProgress(tr("Failed to read sync state file"));
            LOG_E << "Failed to read sync state file" << statePath;
            continue;
        }
        readState(vault, statePath, s);
        const int maxLevel = folderLevelLimit(peer.vaultFolder);
        SyncTable d;
        DiskFindings found;
        if (!isValidLocalDiskFolder(peer.diskFolder)
            || getDiskFolderInfo(peer.diskFolder, d, &found, maxLevel) != 0) {
            LOG_E << "getFolderInfo failed" << VYRLogger::item(peer.diskFolder);
            vault->notifySyncProgress(tr("Sync failed: the peer does not exist"));
            return 1;
        }
        SyncTable v;
        QSet<QString> skipped;
        bool scanned = false;
        {
            VYRItemTryLocker locker(vault, true, -1);
            scanned = scanVaultFolder(QString(), v, d, findVaultFolder(vault, peer.vaultFolder),
                                      skipped, nullptr, found.collisions, maxLevel);
        }
        if (!scanned) {
            // Pending lists from an unread folder would count all of it as
            // deleted from the vault; the lists stay as they were.
            LOG_E << "vault folder" << VYRLogger::item(peer.vaultFolder) << "could not be read";
            vault->notifySyncProgress(
                tr("Sync failed: the vault folder %1 could not be read").arg(peer.vaultFolder));
            failed = true;
            continue;
        }
        Changes c;
        if (!compare(v, d, s, c, &cancel)
            || !compareContents(vault, withSlash(peer.vaultFolder), withSlash(peer.diskFolder), v, c, &cancel))
            return 1;
        const int sum = c.count();
        LOG_D << "toDisk" << c.toDisk.size() << "toVault" << c.toVault.size() << "delFromVault"
              << c.delFromVault.size() << "delFromDisk" << c.delFromDisk.size() << "total changes"
              << sum;
        vault->setSyncLists(sum + c.differing.size(), c.toDisk, c.toVault, c.delFromDisk, c.delFromVault,
                            c.differing);
    }
    return failed ? 1 : 0;
}
