#include "vyrdokan.h"

#include "drivecontent.h"
#include "drivehandle.h"
#include "driveitems.h"
#include "drivelocks.h"
#include "driveopenitems.h"
#include "drivesession.h"
#include "drivepaths.h"
#include "fileutils.h"
#include "storeddata.h"
#include "vyrfile.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QDebug>

#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include <errno.h>
#include <unistd.h>

using namespace Drive;

int MirrorCreateFile(const QString &fileName, quint32 accessMode, quint32 shareMode, quint32 creationDisposition,
                     quint32 flagsAndAttributes, DokanFileInfo *info)
{
    const Request r(info, fileName);
    if (!r.vault)
        return DokanStatus::GeneralFailure;
    Session *session = r.session;
    VYRVault *vault = r.vault;
    const QString &path = r.path;
    const bool write = !(shareMode & DokanShare::Read) || (accessMode & DokanAccess::GenericWrite);
    LOG_D << "Create File" << path << " AccessMode=" << QString::number(accessMode, 16)
          << " ShareMode=" << QString::number(shareMode, 16)
          << " FlagsAndAttributes=" << QString::number(flagsAndAttributes, 16);
    info->context = 0;
    if (!fitsLimits(path)) {
        LOG_E << "maximum filename size reached";
        return DokanStatus::FilenameTooLong;
    }
    if (r.isRoot()) {
        info->isDirectory = true;
        return DokanStatus::Success;
    }
    // Renames and deletions open with delete access alone: granted at once,
    // without a look-up or a lock.
    if ((accessMode & 0xC0070000u) == DokanAccess::Delete && !(flagsAndAttributes & DokanAttribute::FlagDeleteOnClose))
        return DokanStatus::Success;

    QString folderPath, name;
    splitPath(path, &folderPath, &name);
    const quint32 d = creationDisposition;
    const bool mayCreate =
        d == DokanDisposition::CreateNew || d == DokanDisposition::OpenAlways || d == DokanDisposition::CreateAlways;
    if ((write || mayCreate) && !r.mayChange())
        return DokanStatus::GeneralFailure;
    const ItemLockOwner owner = ItemLockOwner::makeToken();

    std::unique_ptr<State> state(new State(vault->getKey()));
    state->session = session;
    state->vault = vault;
    state->path = path;
    state->write = write || mayCreate;
    state->cipherId = vault->getCipherId();
    bool created = false;
    char newNonce[8] = {};
    QIODevice::OpenMode mode = QIODevice::NotOpen;

    int result = DokanStatus::Success;
    // The folder is only write-locked when the file is to be made in it:
    // at once for a create (the kernel asks for one only after a look-up
    // found no such name), else only once the name turns out missing.
    bool creating = mayCreate;
    try {
        // Programs do not retry an open or a create: it waits for its locks
        // as a local file system would, bounded as the program's own locked
        // work is (a hold that never ends must not hang it), or until the
        // mount closes.
        result = retryLocked(VYRLockTimeouts::standard(), [&]() -> int {
            LockChain held;
            VYRItemContainer *folder = lockFolder(vault, folderPath, creating, creating ? owner : ItemLockOwner::currentThread(), held);
            if (!folder) {
                if (!mayCreate)
                    return DokanStatus::FileNotFound;
                LOG_E << "folder not found";
                return DokanStatus::PathNotFound;
            }
            VYRItem *item = folder->findChild(name);
            if (item && creating) {
                creating = false;
                return kRunAgain; // made meanwhile: opened under the folder's read lock
            }
            if (item) {
                if (item->className() != VYRFileClass) {
                    if (d == DokanDisposition::OpenExisting || d == DokanDisposition::OpenAlways) {
                        info->isDirectory = true;
                        return DokanStatus::Success;
                    }
                    return d == DokanDisposition::CreateNew ? DokanStatus::FileExists : DokanStatus::IsADirectory;
                }
                if (d == DokanDisposition::CreateNew)
                    return DokanStatus::FileExists;
                switch (d) {
                case DokanDisposition::OpenExisting:
                    mode = write ? QIODevice::ReadWrite : QIODevice::ReadOnly;
                    break;
                case DokanDisposition::OpenAlways:
                    mode = QIODevice::ReadWrite;
                    break;
                case DokanDisposition::TruncateExisting:
                case DokanDisposition::CreateAlways:
                    mode = QIODevice::ReadWrite | QIODevice::Truncate;
                    break;
                default:
                    return DokanStatus::InvalidParameter;
                }
                state->shared = session->openItems().registerOpen(item, state->write, owner);
                state->item = static_cast<VYRFile *>(item);
            } else {
                if (d == DokanDisposition::OpenExisting || d == DokanDisposition::TruncateExisting)
                    return DokanStatus::FileNotFound;
                if (!creating) {
                    creating = true;
                    return kRunAgain; // with the folder held for writing
                }
                if (!folder->canAddFiles())
                    return DokanStatus::AccessDenied;
                // A bare name: its file-name part is the name itself.
                if (name.contains(QLatin1Char('\\')))
                    return DokanStatus::InvalidName;
                // The look-up above has loaded the folder, or failed to.
                if (vault->awaitsRepair(folder))
                    return refuseAwaitingRepair(vault, folder);
                if (!folder->isLoaded()) {
                    LOG_E << "addfile failed";
                    return DokanStatus::FileInvalid;
                }
                auto *file = new VYRFile(folder, name, VYRFile::NamedNew{});
                // The physical file and its header exist before the item
                // joins its folder: a save running meanwhile never names a
                // file that is missing or has no header.
                const QString physical = file->getFullPhysicalFileName_imp();
                errno = 0;
                int made = DokanStatus::Success;
                if (!openNewPhysical(state.get(), physical)) {
                    made = openErrorResult(errno);
                } else if ((made = writeHeaderWithNonce(state.get(), newNonce))
                           != DokanStatus::Success) {
                    closePhysical(state.get());
                    Brendle::FileUtils::removeFileBelow(vault->getPhysicalPath_imp(), physical, false);
                }
                if (made != DokanStatus::Success) {
                    delete file;
                    return made;
                }
                {
                    VYRVault::JournaledChange change(vault);
                    folder->attachItem(file);
                    change.upsert(file);
                    change.commit();
                }
                // The folder is held by the same owner, so this cannot wait.
                state->shared = session->openItems().registerOpen(file, true, owner);
                state->item = file;
                created = true;
                mode = QIODevice::ReadWrite | QIODevice::Truncate;
                LOG_D << "Created File " + path + " and locked it for writing";
            }
            state->registered = true;
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        if (e.code() == ErrorCode::ItemLocked)
            LOG_D << "Failed to open File " + path + " because it is already opened by another thread or process";
        result = lockedResult(e, DokanStatus::FileInvalid);
    }
    if (result != DokanStatus::Success || info->isDirectory || !state->item) {
        LOG_D << "CreateFile returned" << QString::number(result, 16);
        return result;
    }

    VYRFile *item = state->item;
    state->name = item->getName();
    if (created) {
        refreshParent(vault, item);
        vault->saveSoon_imp();
    }
    const QString physical = item->getFullPhysicalFileName_imp();
    // Only a file written anew from its start may get its content file
    // made here; any other open of a missing one meets damage.
    const bool rewrite = mode & QIODevice::Truncate;
    if (!physical.isEmpty() && rewrite && !created)
        makeContentFolder(vault->getPhysicalPath_imp(), physical);
    // A backup still copying the vault's files gets this one first.
    if (!created && !physical.isEmpty() && (rewrite || state->write))
        vault->beforeContentChange(physical);
    errno = 0;
    // A new item's file was made with it, before it joined its folder.
    if (!created
        && !openPhysical(state.get(), physical,
                         mode | QIODevice::Unbuffered | (rewrite ? QIODevice::NotOpen : QIODevice::ExistingOnly))) {
        const int err = errno;
        qDebug() << "open failed with error" << (state->file ? state->file->errorString() : QString());
        return existingOpenErrorResult(err);
    }
    SharedFile *shared = state->shared.get();
    std::unique_lock<std::shared_mutex> exclusive(shared->mutex);
    if (!created && !rewrite) {
        const qint64 recorded = shared->initialized ? shared->size.load() : item->storedSize();
        // Shorter than its record: readers may read up to the damage (and
        // get EIO past it); a write would fill the gap with what was never
        // written.
        if (state->write && recorded > 0 && state->file->size() < kHeader + recorded) {
            LOG_E << "the content file is shorter than its record" << VYRLogger::item(path);
            return DokanStatus::FileInvalid;
        }
    }
    // A content file without its header and a record of nothing: nothing
    // to lose, it gets its header.
    const bool truncate = rewrite || (state->write && state->file->size() < kHeader);
    if (truncate) {
        errno = 0;
        int r = DokanStatus::Success;
        if (created) {
            std::memset(shared->nonce, 0, sizeof shared->nonce);
            std::memcpy(shared->nonce, newNonce, sizeof newNonce);
        } else {
            r = (mode & QIODevice::Truncate) || ::ftruncate(fd(state.get()), 0) == 0
                    ? writeNewHeader(state.get())
                    : ioErrorResult(errno);
        }
        if (r != DokanStatus::Success)
            return r;
        shared->size = 0;
        shared->initialized = true;
        item->setSize(0);
        item->setDiskSize(kHeader);
        const StoredDateTime now = StoredDateTime::currentLocal();
        item->setCreated(now);
        // A new item's time (from a moment ago) only moves forward; an
        // existing one may have had a later time set.
        if (created)
            item->setModified(now);
        else
            assignModified(item, now.toDateTime());
        state->modified = true;
        state->synced = false;
        exclusive.unlock();
        noteChange(state.get(), false);
    } else if (!shared->initialized) {
        VYRCrypto::readFileIV(state->file.get(), shared->nonce);
        shared->size = item->storedSize();
        shared->initialized = true;
    }
    if (exclusive.owns_lock())
        exclusive.unlock();
    LOG_D << "Opened File " + path + " and locked it for " + (state->write ? "writing" : "reading");
    info->context = reinterpret_cast<quint64>(state.release());
    LOG_D << "CreateFile returned" << QString::number(DokanStatus::Success, 16);
    return DokanStatus::Success;
}

int MirrorCleanup(const QString &fileName, DokanFileInfo *info)
{
    const QString path = dokanPathToQString(fileName);
    LOG_D << "Cleanup" << path;
    if (State *s = stateOf(info)) {
        // A written file takes the time of its last handle's end here, so
        // the time the layer reads after the cleanup is the one it keeps.
        if (s->modified && !s->timeSet) {
            s->item->setModified(StoredDateTime::currentLocal());
            s->timeSet = true;
        }
    }
    if (!info->deleteOnClose)
        return DokanStatus::Success;
    LOG_D << "delete on close request";
    if (State *s = stateOf(info)) {
        // Deleted once this handle lets go of it.
        s->deleteOnClose = true;
        return DokanStatus::Success;
    }
    return info->isDirectory ? MyDeleteDirectory(path, info) : MyDeleteFile(path, info);
}

int MirrorCloseFile(const QString &fileName, DokanFileInfo *info)
{
    const QString path = dokanPathToQString(fileName);
    State *s = stateOf(info);
    LOG_D << "CloseFile" << path;
    if (!s)
        return DokanStatus::Success;
    info->context = 0;
    std::unique_ptr<State> state(s);
    Session *session = state->session;
    VYRVault *vault = state->vault;
    VYRFile *item = state->item;
    closePhysical(state.get());
    if (state->modified) {
        if (!state->timeSet)
            item->setModified(StoredDateTime::currentLocal());
        noteChange(state.get(), true);
    }
    if (state->deleteOnClose) {
        LOG_D << " CloseFile isMarkedForDeletion";
        // By the object, not by the path: the file may have been renamed.
        try {
            retryLocked(VYRLockTimeouts::standard(), [&]() -> int {
                VYRItemContainer *folder = nullptr;
                Locker folderLock;
                {
                    // The folder stays the item's while the mutex is held,
                    // and a folder that holds an item is not deleted.
                    std::lock_guard<std::mutex> tree(session->openItems().treeMutex());
                    folder = item->parentContainer();
                    folderLock = tryLock(folder, true);
                }
                if (folder->children().contains(item)) {
                    VYRVault::JournaledChange change(vault);
                    const QUuid id = item->getId();
                    session->openItems().detachIfOpen(folder, item, vault);
                    change.removed(folder, id);
                    change.commit();
                    vault->saveSoon_imp();
                }
                return 0;
            });
        } catch (const VYRException &) {
            LOG_E << "could not delete" << VYRLogger::item(path);
        }
    }
    state.reset();
    LOG_D << "Closed File " + path + " and unlocked it";
    return DokanStatus::Success;
}
