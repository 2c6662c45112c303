#include "vyrdokan.h"

#include "drivefolderidentity.h"
#include "drivehandle.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

// The vault folder of every mounted vault, as it was at its mount.
std::mutex &foldersMutex()
{
    static std::mutex m;
    return m;
}

std::unordered_map<const VYRVault *, std::unique_ptr<Drive::FolderIdentity>> &folders()
{
    static std::unordered_map<const VYRVault *, std::unique_ptr<Drive::FolderIdentity>> map;
    return map;
}

bool vaultFolderGone(VYRVault *vault)
{
    std::lock_guard<std::mutex> lock(foldersMutex());
    auto it = folders().find(vault);
    if (it == folders().end())
        return Drive::FolderIdentity().gone(vault->getPhysicalPath_imp());
    return it->second->gone(vault->getPhysicalPath_imp());
}

} // namespace

bool Drive::refuseWhenFolderGone(VYRVault *vault)
{
    if (!vaultFolderGone(vault))
        return false;
    LOG_E << "the vault folder is gone; the drive's change is refused";
    return true;
}

void vyrDokanWatchVaultFolder(VYRVault *vault)
{
    std::lock_guard<std::mutex> lock(foldersMutex());
    std::unique_ptr<Drive::FolderIdentity> &folder = folders()[vault];
    if (!folder)
        folder.reset(new Drive::FolderIdentity);
    folder->watch(vault->getPhysicalPath_imp());
}

void vyrDokanForgetVaultFolder(VYRVault *vault)
{
    std::lock_guard<std::mutex> lock(foldersMutex());
    folders().erase(vault);
}

bool vyrDokanVaultFolderGone(VYRVault *vault)
{
    return vault && vaultFolderGone(vault);
}

QString dokanPathToQString(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return QStringLiteral("/");
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

int vyrDokanOpenHandleCount()
{
    return Drive::openHandleCount();
}

using namespace Drive;

namespace {
DokanFileInfo *lastInfo(DokanFileInfo *info)
{
    return info;
}

template <typename T, typename... Rest>
DokanFileInfo *lastInfo(T &&, Rest &&...rest)
{
    return lastInfo(std::forward<Rest>(rest)...);
}

// A request that changes the vault (its content files, its tree or its
// indexes) holds it for changing from its start, before any item lock: a
// backup copying the vault folder keeps such requests waiting until its
// copy is done, so the copy sees one state of the vault.
template <typename F, F f>
struct Changing;

template <typename... Args, int (*f)(Args...)>
struct Changing<int (*)(Args...), f>
{
    static int call(Args... args)
    {
        const VYRVault::ChangeHold hold(vaultOf(lastInfo(args...)));
        return f(args...);
    }
};

// A request that changes the bytes of an open file: a backup still copying
// the vault's files gets that file first.
template <typename F, F f>
struct ChangingContent;

template <typename... Args, int (*f)(Args...)>
struct ChangingContent<int (*)(Args...), f>
{
    static int call(Args... args)
    {
        DokanFileInfo *info = lastInfo(args...);
        VYRVault *vault = vaultOf(info);
        const VYRVault::ChangeHold hold(vault);
        const State *s = stateOf(info);
        if (vault && s && !s->physical.isEmpty())
            vault->beforeContentChange(s->physical);
        return f(args...);
    }
};

// An open of an existing file for reading changes nothing: it is served
// while a backup copies the vault.
int changingCreateFile(const QString &fileName, quint32 accessMode, quint32 shareMode, quint32 creationDisposition,
                       quint32 flagsAndAttributes, DokanFileInfo *info)
{
    const bool reading = creationDisposition == DokanDisposition::OpenExisting && (shareMode & DokanShare::Read)
                         && !(accessMode & (DokanAccess::GenericWrite | DokanAccess::FileWriteData
                                            | DokanAccess::FileAppendData | DokanAccess::Delete))
                         && !(flagsAndAttributes & DokanAttribute::FlagDeleteOnClose);
    const VYRVault::ChangeHold hold(reading ? nullptr : vaultOf(info));
    return MirrorCreateFile(fileName, accessMode, shareMode, creationDisposition, flagsAndAttributes, info);
}

// The end of a handle changes the vault when it wrote or deletes.
bool endChanges(const DokanFileInfo *info)
{
    const State *s = stateOf(info);
    return info && (info->deleteOnClose || (s && (s->write || s->deleteOnClose)));
}

int changingCleanup(const QString &fileName, DokanFileInfo *info)
{
    const VYRVault::ChangeHold hold(endChanges(info) ? vaultOf(info) : nullptr);
    return MirrorCleanup(fileName, info);
}

int changingCloseFile(const QString &fileName, DokanFileInfo *info)
{
    const VYRVault::ChangeHold hold(endChanges(info) ? vaultOf(info) : nullptr);
    return MirrorCloseFile(fileName, info);
}
} // namespace

#define VYR_CHANGING(op) (&Changing<decltype(&op), &op>::call)
#define VYR_CHANGING_CONTENT(op) (&ChangingContent<decltype(&op), &op>::call)

DokanOperations vyrDokanOperations()
{
    DokanOperations ops;
    ops.createFile = changingCreateFile;
    ops.openDirectory = MirrorOpenDirectory;
    ops.createDirectory = VYR_CHANGING(MirrorCreateDirectory);
    ops.cleanup = changingCleanup;
    ops.closeFile = changingCloseFile;
    ops.readFile = MirrorReadFile;
    ops.writeFile = VYR_CHANGING_CONTENT(MirrorWriteFile);
    ops.flushFileBuffers = VYR_CHANGING(MirrorFlushFileBuffers);
    ops.getFileInformation = MirrorGetFileInformation;
    ops.findFiles = MirrorFindFiles;
    ops.setFileAttributes = VYR_CHANGING(MirrorSetFileAttributes);
    ops.setFileTime = VYR_CHANGING(MirrorSetFileTime);
    ops.deleteFile = VYR_CHANGING(MirrorDeleteFile);
    ops.deleteDirectory = VYR_CHANGING(MirrorDeleteDirectory);
    ops.moveFile = VYR_CHANGING(MirrorMoveFile);
    ops.setEndOfFile = VYR_CHANGING_CONTENT(MirrorSetEndOfFile);
    ops.setAllocationSize = VYR_CHANGING_CONTENT(MirrorSetAllocationSize);
    ops.lockFile = MirrorLockFile;
    ops.unlockFile = MirrorUnlockFile;
    ops.getDiskFreeSpace = GetDiskFreeSpaceW;
    ops.getVolumeInformation = MirrorGetVolumeInformation;
    ops.unmount = MirrorUnmount;
    return ops;
}
