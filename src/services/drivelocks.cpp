/*
 * Walks a path down from the vault and puts each folder's lock into the caller's chain, so the
 * folders passed stay locked while the result is used. A busy lock ends the attempt with Busy,
 * which retryLocked catches to run it again.
 */
#include "drivelocks.h"

#include "drivepaths.h"
#include "vyrfolder.h"
#include "vyrvault.h"

namespace Drive {

int lockedResult(const VYRException &e, int otherwise)
{
    if (e.code() == ErrorCode::ItemLocked)
        return DokanStatus::SharingViolation;
    if (e.code() == ErrorCode::InvalidFileName)
        return DokanStatus::InvalidName;
    return otherwise;
}

Locker tryLock(VYRItem *item, bool write, ItemLockOwner owner)
{
    Locker l(new VYRItemTryLocker(item, write, owner, VYRItemTryLocker::TryOnce{}));
    // The throw unwinds the attempt, and its chain releases the locks taken before.
    if (!l->ok())
        throw Busy{};
    return l;
}

VYRItemContainer *lockFolder(VYRVault *vault, const QString &folderPath, bool write, ItemLockOwner owner,
                             LockChain &held)
{
    const QStringList parts = pathParts(folderPath);
    VYRItemContainer *current = vault;
    // One round more than there are parts: for a and b, the vault and a get read locks, and b, at
    // i = 2, the lock asked for.
    for (int i = 0; i <= parts.size(); ++i) {
        const bool last = i == parts.size();
        held.push_back(last ? tryLock(current, write, owner) : tryLock(current, false));
        if (last)
            return current;
        VYRItem *child = current->findChild(parts.at(i));
        if (!child || child->className() != VYRFolderClass)
            return nullptr;
        current = static_cast<VYRItemContainer *>(child);
    }
    return nullptr;
}

VYRItem *findLocked(VYRVault *vault, const QString &path, LockChain &held, bool *folderMissing)
{
    if (folderMissing)
        *folderMissing = false;
    // The vault has no folder above it to lock, so held stays as it was.
    if (pathParts(path).isEmpty())
        return vault;
    QString folder, name;
    splitPath(path, &folder, &name);
    VYRItemContainer *container = lockFolder(vault, folder, false, ItemLockOwner::currentThread(), held);
    if (!container) {
        if (folderMissing)
            *folderMissing = true;
        return nullptr;
    }
    return container->findChild(name);
}

} // namespace Drive
