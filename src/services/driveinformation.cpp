/*
 * Answers questions about the drive's items and volume, and sets the times of an item. A request
 * whose handle has a state works on the item that handle holds open; otherwise the path is looked
 * up in the vault, and the locks gathered on the way stay in a LockChain until the work on the
 * item is done. Listings go by path alone, and the space figures come from the disk below the
 * vault's folder.
 */
#include "vyrdokan.h"

#include "drivehandle.h"
#include "driveitems.h"
#include "drivelocks.h"
#include "drivesession.h"
#include "drivepaths.h"
#include "namelimit.h"
#include "vyrfile.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QFile>

#include <errno.h>
#include <string.h>
#include <sys/statvfs.h>

using namespace Drive;

int MirrorGetFileInformation(const QString &fileName, DokanFileInformation *buffer, DokanFileInfo *info)
{
    const Request r(info, fileName);
    LOG_T << "GetFileInformation on" << r.path;
    if (State *s = stateOf(info)) {
        // The shared size moves with each growing write through any handle of the file, so an open
        // file shows its current end.
        fillInformation(s->item, s->shared->size, buffer);
        return DokanStatus::Success;
    }
    if (!r.vault)
        return DokanStatus::GeneralFailure;
    // Nothing the drive makes lies beyond them; a look-up past them answers
    // as this system's own file systems do.
    if (!fitsLimits(r.path))
        return DokanStatus::FilenameTooLong;
    // The folder's read lock only: the item may be held open for writing,
    // and its fields can be read all the same.
    return runLocked(VYRLockTimeouts::drive(), DokanStatus::FileNotFound, [&]() -> int {
        // Declared before the item is looked up and kept to the end of the lambda: the item
        // pointer is to be used only while these locks are held.
        LockChain held;
        VYRItem *item = findLocked(r.vault, r.path, held);
        if (!item)
            return DokanStatus::FileNotFound;
        fillInformation(item, item->storedSize(), buffer);
        return DokanStatus::Success;
    });
}

int MirrorFindFiles(const QString &pathName, const DokanFillFindData &fill, DokanFileInfo *info)
{
    const Request r(info, pathName);
    LOG_D << "FindFiles" << r.path;
    if (!r.vault)
        return DokanStatus::GeneralFailure;
    return runLocked(VYRLockTimeouts::drive(), DokanStatus::FileNotFound, [&]() -> int {
        LockChain held;
        VYRItemContainer *folder = lockFolder(r.vault, r.path, false, ItemLockOwner::currentThread(), held);
        if (!folder) {
            LOG_E << "error, folder not found during find files";
            return DokanStatus::FileNotFound;
        }
        folder->getCount_imp();
        const QList<VYRItem *> children = folder->children();
        for (VYRItem *child : children) {
            DokanFindData entry;
            // Whatever is not a file is listed as a directory of size 0.
            const bool file = child->className() == VYRFileClass;
            entry.fileName = child->getName();
            entry.creationTime = fileTime(child, true);
            // No access time is kept apart; the modification time stands in for it.
            entry.lastAccessTime = entry.lastWriteTime = fileTime(child, false);
            // Clamped before the cast: a stored size of -1 would otherwise show as
            // 18446744073709551615 bytes.
            entry.fileSize = file ? quint64(qMax<qint64>(0, child->storedSize())) : 0;
            entry.fileAttributes = file ? DokanAttribute::Normal : DokanAttribute::Directory;
            fill(entry);
        }
        return DokanStatus::Success;
    });
}

// Reports success but stores nothing; the listing derives its attributes from the kind of item.
int MirrorSetFileAttributes(const QString &, quint32, DokanFileInfo *)
{
    LOG_D << "setfileattributes";
    return DokanStatus::Success;
}

// Sets the creation and modification times; the access time passed between them is ignored. A time
// that validFileTime() turns down leaves the item's own value as it is.
int MirrorSetFileTime(const QString &fileName, const quint64 *creationTime, const quint64 *,
                      const quint64 *lastWriteTime, DokanFileInfo *info)
{
    const Request r(info, fileName);
    LOG_D << "SetFileTime";
    auto apply = [&](VYRItem *item) {
        if (validFileTime(lastWriteTime))
            assignModified(item, dokanFileTimeToDateTime(*lastWriteTime).toLocalTime());
        if (validFileTime(creationTime))
            item->setCreated(dokanFileTimeToDateTime(*creationTime).toLocalTime());
    };
    if (State *s = stateOf(info)) {
        apply(s->item);
        // Marks the times as set after the last change; the next write clears the mark again in
        // touch().
        s->timeSet = true;
        noteChange(s, false);
        // noteChange() asks for a save only along with a refresh, which is not requested above, so
        // the save is asked for here.
        s->vault->saveSoon_imp();
        return DokanStatus::Success;
    }
    if (!r.vault)
        return DokanStatus::GeneralFailure;
    return runLocked(VYRLockTimeouts::drive(), DokanStatus::GeneralFailure, [&]() -> int {
        LockChain held;
        VYRItem *item = findLocked(r.vault, r.path, held);
        if (!item) {
            LOG_E << "error, no context during set file time";
            return DokanStatus::FileNotFound;
        }
        // The vault's own root accepts the call but keeps its times.
        if (item == r.vault)
            return DokanStatus::Success;
        Locker itemLock = tryLock(item, true);
        // Begun before the item changes; the upsert has to follow apply() so that the entry
        // carries the new times, and the commit comes last.
        VYRVault::JournaledChange change(r.vault);
        apply(item);
        if (VYRItemContainer *folder = item->parentContainer())
            folder->markChildModified(item);
        change.upsert(item);
        change.commit();
        refreshParent(r.vault, item);
        r.vault->saveSoon_imp();
        return DokanStatus::Success;
    });
}

int GetDiskFreeSpaceW(quint64 *freeBytesAvailable, quint64 *totalNumberOfBytes, quint64 *totalNumberOfFreeBytes,
                      DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    if (!vault)
        return DokanStatus::Success;
    struct statvfs st;
    const QByteArray folder = QFile::encodeName(vault->getPhysicalPath_imp());
    if (::statvfs(folder.constData(), &st) != 0) {
        LOG_E << "getDiskFreeSpace failed with error" << strerror(errno);
        return DokanStatus::GeneralFailure;
    }
    // Blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096 bytes are 4096000.
    // The total reported below is not the disk's size but the vault's stored size plus this
    // figure, so 3 GB stored with 5 GB available shows a drive of 8 GB.
    const quint64 available = quint64(st.f_bavail) * st.f_frsize;
    *freeBytesAvailable = available;
    *totalNumberOfBytes = quint64(qMax<qint64>(0, vault->storedDiskSize())) + available;
    *totalNumberOfFreeBytes = quint64(st.f_bfree) * st.f_frsize;
    return DokanStatus::Success;
}

// Answers even without a vault, then with an empty volume name. The serial number is the same for
// each mount, and the name limit counts bytes, so names with multi-byte characters reach it with
// fewer characters.
int MirrorGetVolumeInformation(QString *volumeName, quint32 *volumeSerialNumber, quint32 *maximumComponentLength,
                               quint32 *fileSystemFlags, QString *fileSystemName, DokanFileInfo *info)
{
    LOG_D << "getvolumeinformation";
    VYRVault *vault = vaultOf(info);
    *volumeName = vault ? vault->getName() : QString();
    *volumeSerialNumber = 0x15126801;
    *maximumComponentLength = Brendle::MaxNameBytes;
    *fileSystemFlags = DokanVolumeFlag::CasePreservedNames | DokanVolumeFlag::UnicodeOnDisk;
    *fileSystemName = QStringLiteral("VYRFS");
    return DokanStatus::Success;
}

int MirrorUnmount(DokanFileInfo *)
{
    LOG_D << "unmount";
    return DokanStatus::Success;
}

