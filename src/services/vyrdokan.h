#pragma once

// The file-system operations of the virtual drive: every request a program
// makes on a mounted vault becomes work on the vault's item tree and on the
// items' encrypted files. File contents are decrypted on every read and
// encrypted on every write at the requested position plus the 512-byte
// header; no plain copy is ever written to disk.
//
// The vault comes from the global context of the options, the state of an
// open file from the handle's context that MirrorCreateFile sets. Results are
// DokanStatus codes (negated Windows errors).

#include "dokanlayer.h"

#include <QString>

class VYRVault;

// The operations table handed to the drive library.
DokanOperations vyrDokanOperations();

// The library's path as a vault path ("/" separators, "/" is the vault).
QString dokanPathToQString(const QString &path);

// Open handles that hold a context, over all mounted vaults.
int vyrDokanOpenHandleCount();

// The vault's folder as it is when the drive mounts: once it is renamed or
// removed, every operation that would change the vault answers EIO. Called
// by the drive worker around its mount.
void vyrDokanWatchVaultFolder(VYRVault *vault);
void vyrDokanForgetVaultFolder(VYRVault *vault);
// True when the vault's folder is no longer the one the drive mounted.
bool vyrDokanVaultFolderGone(VYRVault *vault);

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
