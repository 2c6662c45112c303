#pragma once

// The file-system operations of the virtual drive: every request a program
// makes on a mounted vault becomes work on the vault's item tree and on the
// items' encrypted files. File contents are decrypted on every read and
// encrypted on every write at the requested position plus the 512-byte
// header; no plain copy is ever written to disk.
//
// The mount's session (its vault among it) comes from the global context of
// the options, the state of an open file from the handle's context that
// MirrorCreateFile sets. Results are DokanStatus codes (negated Windows
// errors).

#include "dokanlayer.h"

#include <QString>

#include <memory>

class VYRVault;

namespace Drive {
class Session;
}

// One mount of a vault as its operations see it: the items its handles
// hold open, the vault's folder as it was at the mount and the group its
// fsyncs share. Made for each mount just before it (a new mount starts with
// none of an earlier one's state); the options' global context of the mount
// is globalContext(). It must outlive the mount's request loop and with it
// every handle of the mount.
class VYRDriveSession
{
public:
    // Notes the vault's folder as it is now.
    explicit VYRDriveSession(VYRVault *vault);
    ~VYRDriveSession();
    VYRDriveSession(const VYRDriveSession &) = delete;
    VYRDriveSession &operator=(const VYRDriveSession &) = delete;

    VYRVault *vault() const;
    quint64 globalContext() const;
    // True when the vault's folder is no longer the one the drive mounted:
    // every operation that would change the vault then answers EIO.
    bool vaultFolderGone() const;
    // Lets go of the folder once the mount has ended; vaultFolderGone()
    // then tells whether a folder is at the vault's path.
    void forgetVaultFolder();

private:
    std::unique_ptr<Drive::Session> d;
};

// The operations table handed to the drive library.
DokanOperations vyrDokanOperations();

// The library's path as a vault path ("/" separators, "/" is the vault).
QString dokanPathToQString(const QString &path);

// Open handles that hold a context, over all mounted vaults.
int vyrDokanOpenHandleCount();

int MirrorCreateFile(const QString &fileName, quint32 accessMode, quint32 shareMode,
                     quint32 creationDisposition, quint32 flagsAndAttributes, DokanFileInfo *info);
int MirrorOpenDirectory(const QString &fileName, DokanFileInfo *info);
int MirrorCreateDirectory(const QString &fileName, DokanFileInfo *info);
int MirrorCleanup(const QString &fileName, DokanFileInfo *info);
int MirrorCloseFile(const QString &fileName, DokanFileInfo *info);
int MirrorReadFile(const QString &fileName, void *buffer, quint32 bufferLength, quint32 *readLength,
                   qint64 offset, DokanFileInfo *info);
int MirrorWriteFile(const QString &fileName, const void *buffer, quint32 numberOfBytesToWrite,
                    quint32 *numberOfBytesWritten, qint64 offset, DokanFileInfo *info);
int MirrorFlushFileBuffers(const QString &fileName, DokanFileInfo *info);
int MirrorGetFileInformation(const QString &fileName, DokanFileInformation *buffer, DokanFileInfo *info);
int MirrorFindFiles(const QString &pathName, const DokanFillFindData &fill, DokanFileInfo *info);
int MirrorSetFileAttributes(const QString &fileName, quint32 fileAttributes, DokanFileInfo *info);
int MirrorSetFileTime(const QString &fileName, const quint64 *creationTime, const quint64 *lastAccessTime,
                      const quint64 *lastWriteTime, DokanFileInfo *info);
int MirrorDeleteFile(const QString &fileName, DokanFileInfo *info);
int MirrorDeleteDirectory(const QString &fileName, DokanFileInfo *info);
int MirrorMoveFile(const QString &existingFileName, const QString &newFileName, bool replaceIfExisting,
                   DokanFileInfo *info);
int MirrorSetEndOfFile(const QString &fileName, qint64 byteOffset, DokanFileInfo *info);
int MirrorSetAllocationSize(const QString &fileName, qint64 allocSize, DokanFileInfo *info);
int MirrorLockFile(const QString &fileName, qint64 byteOffset, qint64 length, DokanFileInfo *info);
int MirrorUnlockFile(const QString &fileName, qint64 byteOffset, qint64 length, DokanFileInfo *info);
int GetDiskFreeSpaceW(quint64 *freeBytesAvailable, quint64 *totalNumberOfBytes, quint64 *totalNumberOfFreeBytes,
                      DokanFileInfo *info);
int MirrorGetVolumeInformation(QString *volumeName, quint32 *volumeSerialNumber, quint32 *maximumComponentLength,
                               quint32 *fileSystemFlags, QString *fileSystemName, DokanFileInfo *info);
int MirrorUnmount(DokanFileInfo *info);

// Deletion by path, as the clean-up of a delete request carries it out.
int MyDeleteFile(const QString &fileName, DokanFileInfo *info);
int MyDeleteDirectory(const QString &fileName, DokanFileInfo *info);
