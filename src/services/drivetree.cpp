#include "vyrdokan.h"

#include "drivehandle.h"
#include "driveitems.h"
#include "drivelocks.h"
#include "driveopenitems.h"
#include "drivesession.h"
#include "drivepaths.h"
#include "namelimit.h"
#include "treelimits.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <mutex>
#include <vector>

using namespace Drive;

int MirrorOpenDirectory(const QString &fileName, DokanFileInfo *info)
{
    const Request r(info, fileName);
    LOG_D << "OpenDirectory" << r.path;
    if (!r.vault)
        return DokanStatus::GeneralFailure;
    if (r.isRoot())
        return DokanStatus::Success;
    return runLocked(VYRLockTimeouts::drive(), DokanStatus::FileNotFound, [&]() -> int {
        LockChain held;
        VYRItem *item = findLocked(r.vault, r.path, held);
        if (!item)
            return DokanStatus::FileNotFound;
        return item->className() == VYRFolderClass ? DokanStatus::Success : DokanStatus::NotADirectory;
    });
}

int MirrorCreateDirectory(const QString &fileName, DokanFileInfo *info)
{
    const Request r(info, fileName);
    LOG_D << "Create Directory" << r.path;
    if (!r.vault)
        return DokanStatus::GeneralFailure;
    if (!fitsLimits(r.path)) {
        LOG_E << "maximum dir size reached";
        return DokanStatus::FilenameTooLong;
    }
    if (r.isRoot())
        return DokanStatus::FileExists;
    if (pathParts(r.path).size() > Brendle::MaxFolderDepth) {
        LOG_E << "folder nesting too deep" << VYRLogger::item(r.path);
        return DokanStatus::FilenameTooLong;
    }
    if (!r.mayChange())
        return DokanStatus::GeneralFailure;
    const SplitPath at(r.path);
    // Waits as a create of a file does.
    return runLocked(VYRLockTimeouts::standard(), DokanStatus::GeneralFailure, [&]() -> int {
        LockChain held;
        VYRItemContainer *folder = lockFolder(r.vault, at.folderPath, true, ItemLockOwner::currentThread(), held);
        if (!folder)
            return DokanStatus::PathNotFound;
        if (r.vault->awaitsRepair(folder))
            return refuseAwaitingRepair(r.vault, folder);
        // Any child of that name, not only a folder: the model would
        // otherwise pick another name and report success.
        if (folder->findChild(at.name)) {
            LOG_D << "Directory already exists";
            return DokanStatus::FileExists;
        }
        if (!folder->canAddFolder())
            return DokanStatus::AccessDenied;
        VYRVault::JournaledChange change(r.vault);
        VYRFolder *made = folder->addFolder_imp(at.name);
        // A new folder is a change below its parent: the times move on up
        // as they do for a new file.
        const StoredDateTime now = StoredDateTime::currentLocal();
        made->setCreated(now);
        made->setModified(now);
        folder->setModified(now);
        change.upsert(made);
        change.commit();
        return childrenChanged(r.vault, at.folderPath);
    });
}

namespace {
// The removal of the path's item, of the kind asked for, once the request
// may change the drive: its folder write-held, the item found there by its
// name and handed to remove, whose success ends as every change of a
// folder's children does.
template <typename F>
int removeNamed(const Request &r, int kind, const char *notFound, F &&remove)
{
    const SplitPath at(r.path);
    return runLocked(VYRLockTimeouts::standard(), DokanStatus::FileNotFound, [&]() -> int {
        LockChain held;
        VYRItemContainer *folder = lockFolder(r.vault, at.folderPath, true, ItemLockOwner::currentThread(), held);
        VYRItem *item = folder ? folder->findChild(at.name) : nullptr;
        if (!item) {
            LOG_E << notFound;
            return DokanStatus::FileNotFound;
        }
        if (item->className() != kind)
            return kind == VYRFileClass ? DokanStatus::IsADirectory : DokanStatus::NotADirectory;
        VYRVault::JournaledChange change(r.vault);
        const QUuid id = item->getId();
        const int removed = remove(folder, item);
        if (removed != DokanStatus::Success)
            return removed;
        change.removed(folder, id);
        change.commit();
        return childrenChanged(r.vault, at.folderPath);
    });
}
} // namespace

int MyDeleteFile(const QString &fileName, DokanFileInfo *info)
{
    const Request r(info, fileName);
    LOG_D << "Delete file: " << r.path;
    if (!r.mayChange())
        return DokanStatus::GeneralFailure;
    const auto remove = [&](VYRItemContainer *folder, VYRItem *item) -> int {
        if (!r.session->openItems().detachIfOpen(folder, item, r.vault)) {
            // Anyone else who holds the file (an extraction, say) keeps it.
            tryLock(item, true);
            folder->deleteItem_imp(item->getName());
        }
        return DokanStatus::Success;
    };
    return removeNamed(r, VYRFileClass, "error, file not found during delete file", remove);
}

int MyDeleteDirectory(const QString &fileName, DokanFileInfo *info)
{
    const Request r(info, fileName);
    LOG_D << "MyDeleteDirectory" << r.path;
    if (!r.mayChange())
        return DokanStatus::GeneralFailure;
    if (r.isRoot())
        return DokanStatus::AccessDenied;
    const auto remove = [&](VYRItemContainer *folder, VYRItem *item) -> int {
        auto *sub = static_cast<VYRItemContainer *>(item);
        // Removing a folder never takes its content with it.
        if (sub->getCount_imp() != 0)
            return DokanStatus::DirNotEmpty;
        tryLock(sub, true);
        folder->deleteItem_imp(item->getName());
        return DokanStatus::Success;
    };
    return removeNamed(r, VYRFolderClass, "error, folder not found during delete mydirectory", remove);
}

int MirrorDeleteFile(const QString &, DokanFileInfo *)
{
    return DokanStatus::Success;
}

int MirrorDeleteDirectory(const QString &fileName, DokanFileInfo *info)
{
    const Request r(info, fileName);
    LOG_D << "DeleteDirectory" << r.path;
    if (!r.vault)
        return DokanStatus::GeneralFailure;
    if (r.isRoot())
        return DokanStatus::AccessDenied;
    // Only the check: the folder goes at clean-up.
    return runLocked(VYRLockTimeouts::drive(), DokanStatus::GeneralFailure, [&]() -> int {
        LockChain held;
        VYRItem *item = findLocked(r.vault, r.path, held);
        if (!item) {
            LOG_E << "error, folder not found during delete directory";
            return DokanStatus::FileNotFound;
        }
        if (item->className() != VYRFolderClass)
            return DokanStatus::NotADirectory;
        Locker folderLock = tryLock(item, false);
        return static_cast<VYRItemContainer *>(item)->getCount_imp() == 0 ? DokanStatus::Success
                                                                            : DokanStatus::DirNotEmpty;
    });
}

namespace {
// True when no folder lies more than levels below the folder. Walked level
// by level, never deeper than asked. The caller write-holds the folder that
// holds it, so no one else can change a folder below it once this thread
// has looked at it: each folder is read-held only while its children are
// read (Busy when someone held it before).
bool fitsBelow(VYRItemContainer *folder, int levels)
{
    if (levels < 0)
        return false;
    std::vector<VYRItemContainer *> level{folder};
    for (int depth = 0; !level.empty(); ++depth) {
        std::vector<VYRItemContainer *> next;
        for (VYRItemContainer *f : level) {
            Locker hold = tryLock(f, false);
            f->getCount_imp();
            for (VYRItem *child : f->children()) {
                if (child->className() == VYRFolderClass)
                    next.push_back(static_cast<VYRItemContainer *>(child));
            }
        }
        if (!next.empty() && depth + 1 > levels)
            return false;
        level.swap(next);
    }
    return true;
}
} // namespace

int MirrorMoveFile(const QString &existingFileName, const QString &newFileName, bool replaceIfExisting,
                   DokanFileInfo *info)
{
    const Request r(info, existingFileName);
    Session *session = r.session;
    VYRVault *vault = r.vault;
    const QString &oldPath = r.path;
    const QString newPath = dokanPathToQString(newFileName);
    LOG_D << "MoveFile" << "from" << oldPath << "to" << newPath;
    if (!vault)
        return DokanStatus::GeneralFailure;
    if (r.isRoot() || newPath == QLatin1String("/"))
        return DokanStatus::AccessDenied;
    if (!fitsLimits(newPath)) {
        LOG_E << "maximum filename size reached" << VYRLogger::item(newPath);
        return DokanStatus::FilenameTooLong;
    }
    if (!r.mayChange())
        return DokanStatus::GeneralFailure;
    QString oldFolderPath, oldName, newFolderPath, newName;
    splitPath(oldPath, &oldFolderPath, &oldName);
    splitPath(newPath, &newFolderPath, &newName);

    // A move between two folders is not cut in half by a save's snapshot
    // of the tree (names that differ only in case may name one folder: a
    // needless wait at most).
    const VYRVault::MoveHold hold(oldFolderPath != newFolderPath ? vault : nullptr);
    return runLocked(VYRLockTimeouts::drive(), DokanStatus::FileInvalid, [&]() -> int {
        // Both folders are write-held by this thread for the change,
        // every other folder on their paths (the vault too) read-held,
        // so that no path to them changes meanwhile; a folder on both
        // paths is held the same way each time, and holds of one owner
        // nest. Which folders those are is found first under read holds
        // alone: write-holding the whole paths would stop every other
        // request in the vault, and the saves, for each rename.
        VYRItemContainer *oldTarget = nullptr;
        VYRItemContainer *newTarget = nullptr;
        {
            LockChain probe;
            oldTarget = lockFolder(vault, oldFolderPath, false, ItemLockOwner::currentThread(), probe);
            newTarget = lockFolder(vault, newFolderPath, false, ItemLockOwner::currentThread(), probe);
        }
        const auto isTarget = [&](VYRItemContainer *c) { return c == oldTarget || c == newTarget; };
        std::vector<Locker> held;
        held.push_back(tryLock(vault, isTarget(vault)));
        auto resolve = [&](const QString &folderPath) -> VYRItemContainer * {
            VYRItemContainer *current = vault;
            for (const QString &part : pathParts(folderPath)) {
                VYRItem *child = current->findChild(part);
                if (!child || child->className() != VYRFolderClass)
                    return nullptr;
                current = static_cast<VYRItemContainer *>(child);
                held.push_back(tryLock(current, isTarget(current)));
            }
            return current;
        };
        VYRItemContainer *oldFolder = resolve(oldFolderPath);
        VYRItemContainer *newFolder = resolve(newFolderPath);
        // A folder moved or made on the way since: found again.
        if ((oldFolder && oldFolder != oldTarget) || (newFolder && newFolder != newTarget))
            return kRunAgain;
        VYRItem *item = oldFolder ? oldFolder->findChild(oldName) : nullptr;
        if (!item)
            return DokanStatus::FileNotFound;
        if (!newFolder) {
            LOG_E << "dest folder not found";
            return DokanStatus::PathNotFound;
        }
        if (vault->awaitsRepair(newFolder))
            return refuseAwaitingRepair(vault, newFolder);
        const bool isFile = item->className() == VYRFileClass;
        // A file's new name keeps to the portable rules every new file
        // keeps (VYRFile asks them too); a folder's, as for one made
        // here, to shape and size alone.
        const bool validName = Brendle::isValidName(
            newName, isFile ? Brendle::NameRules::Portable : Brendle::NameRules::Limit);
        if (!validName)
            return DokanStatus::InvalidName;
        VYRItem *target = newFolder->findChild(newName);
        // Written into the journal while both folders are held.
        VYRVault::JournaledChange change(vault);

        if (target == item) {
            // The same item under another spelling: a change of case only.
            LOG_D << "rename in same dir" << "oldname" << oldName << "newname" << newName;
            if (item->getName() != newName) {
                item->setName_imp(newName);
                oldFolder->markChildModified(item);
                change.upsert(item);
                change.commit();
            }
            return childrenChanged(vault, oldFolderPath);
        }
        if (!isFile) {
            for (VYRItemContainer *c = newFolder; c; c = c->parentContainer()) {
                if (c == item) {
                    LOG_D << "denying recursive folder move. ";
                    return DokanStatus::MoveIntoItself;
                }
            }
            // Everything below the folder moves with it: nothing may end
            // up deeper than the folder depth bound. Only a move that
            // takes it deeper needs the look.
            const int oldDepth = int(pathParts(oldFolderPath).size()) + 1;
            const int newDepth = int(pathParts(newFolderPath).size()) + 1;
            if (newDepth > oldDepth
                && !fitsBelow(static_cast<VYRItemContainer *>(item), Brendle::MaxFolderDepth - newDepth)) {
                LOG_E << "folder nesting too deep below" << VYRLogger::item(newPath);
                return DokanStatus::FilenameTooLong;
            }
        }
        if (target) {
            if (!replaceIfExisting)
                return DokanStatus::AlreadyExists;
            const bool targetIsFile = target->className() == VYRFileClass;
            if (isFile && !targetIsFile)
                return DokanStatus::IsADirectory;
            if (!isFile && targetIsFile)
                return DokanStatus::NotADirectory;
            if (!targetIsFile) {
                auto *sub = static_cast<VYRItemContainer *>(target);
                if (!sub->descendantsFree(true, kTryMs, ItemLockOwner::currentThread()))
                    throw Busy{};
                if (sub->getCount_imp() != 0)
                    return DokanStatus::DirNotEmpty;
                const QUuid id = target->getId();
                newFolder->deleteItem_imp(target->getName());
                change.removed(newFolder, id);
            } else {
                const QUuid id = target->getId();
                if (!session->openItems().detachIfOpen(newFolder, target, vault)) {
                    // The replaced file goes with its physical file.
                    tryLock(target, true);
                    newFolder->deleteItem_imp(target->getName());
                }
                change.removed(newFolder, id);
            }
            vault->requestRefresh_imp(newFolderPath, false);
        }
        if (oldFolder == newFolder) {
            LOG_D << "rename in same dir" << "oldname" << oldName << "newname" << newName;
            item->setName_imp(newName);
            oldFolder->markChildModified(item);
            change.upsert(item);
            vault->requestRefresh_imp(oldFolderPath, false);
        } else {
            LOG_D << "move over folders" << "from" + oldFolderPath + "file" + oldName
                  << "to" + newFolderPath + "file" + newName;
            {
                // Handles read their folder under this mutex.
                std::lock_guard<std::mutex> tree(session->openItems().treeMutex());
                oldFolder->removeChild_imp(item);
                // The moved object itself gets the new name, not whichever
                // child of the target folder has the old one.
                item->setName_imp(newName);
                newFolder->attachItem(item);
            }
            change.moved(item, oldFolder);
            vault->requestRefresh_imp(oldFolderPath, false);
            vault->requestRefresh_imp(newFolderPath, false);
        }
        change.commit();
        vault->saveSoon_imp();
        return DokanStatus::Success;
    });
}
