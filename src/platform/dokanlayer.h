#ifndef DOKANLAYER_H
#define DOKANLAYER_H

// A small user-mode file-system layer in the shape of a Dokan-style callback
// library, served by libfuse3. The services code fills a table of callbacks
// that work on Windows-style requests (paths with '/', creation dispositions,
// access masks, per-handle context, Windows error results); this layer turns
// every FUSE request into calls of that table and the results into errno.
//
// Rules for callbacks:
// - They run on the layer's request threads, several at once; requests on
//   one handle are serialised by the layer (no two callbacks run at the same
//   time with the same DokanFileInfo of an open handle).
// - They must never touch the mount itself (stat, open, list below the mount
//   point): the kernel may hold locks that only this very request releases.
// - They return 0 (or a positive value) for success or a DokanStatus code.
// - Exceptions are caught by the layer (the request then fails with EIO),
//   but the callbacks should not rely on it.
// - Every context a create callback stores in DokanFileInfo::context reaches
//   cleanup and closeFile exactly once, also when the mount is torn down
//   while programs still hold files open.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Results: negated Windows error codes, as the callbacks return them.
namespace DokanStatus {
enum Code : int {
    Success = 0,
    GeneralFailure = -1,       // ERROR_INVALID_FUNCTION -> EIO
    FileNotFound = -2,         // -> ENOENT
    PathNotFound = -3,         // -> ENOENT
    AccessDenied = -5,         // -> EACCES
    InvalidHandle = -6,        // -> EBADF
    NotEnoughMemory = -8,      // -> ENOMEM
    MoveIntoItself = -16,      // ERROR_CURRENT_DIRECTORY -> EINVAL
    NotSameDevice = -17,       // -> EXDEV
    WriteProtect = -19,        // -> EROFS
    SharingViolation = -32,    // item locked by another thread -> EBUSY
    LockViolation = -33,       // -> EAGAIN
    HandleDiskFull = -39,      // -> ENOSPC
    NotSupported = -50,        // -> EOPNOTSUPP
    FileExists = -80,          // -> EEXIST
    InvalidParameter = -87,    // -> EINVAL
    DiskFull = -112,           // -> ENOSPC
    InsufficientBuffer = -122, // -> ERANGE
    InvalidName = -123,        // -> EINVAL
    DirNotEmpty = -145,        // -> ENOTEMPTY
    AlreadyExists = -183,      // move target exists, no replace -> EEXIST
    FilenameTooLong = -206,    // -> ENAMETOOLONG
    NotADirectory = -267,      // ERROR_DIRECTORY -> ENOTDIR
    IsADirectory = -336,       // ERROR_DIRECTORY_NOT_SUPPORTED -> EISDIR
    FileInvalid = -1006        // file unusable -> EIO
};
}

// The errno (positive, 0 for success) a callback result stands for; unknown
// negative values become EIO.
int dokanStatusToErrno(int status);

// Results of dokanMain / dokanMount.
namespace DokanMainResult {
enum Code : int {
    Success = 0,
    Error = -1,              // bad arguments, library failure
    DriveLetterError = -2,   // mount point empty, relative or a drive letter
    DriverInstallError = -3, // /dev/fuse cannot be used (dokanAvailable false)
    StartError = -4,         // the request loop failed
    MountError = -5,         // the kernel refused the mount
    MountPointError = -6     // not an existing empty folder, or already a mount point
};
}

namespace DokanDisposition {
enum : quint32 { CreateNew = 1, CreateAlways = 2, OpenExisting = 3, OpenAlways = 4, TruncateExisting = 5 };
}

namespace DokanAccess {
enum : quint32 {
    FileReadData = 0x0001,
    FileWriteData = 0x0002,
    FileAppendData = 0x0004,
    FileReadAttributes = 0x0080,
    FileWriteAttributes = 0x0100,
    Delete = 0x00010000,
    ReadControl = 0x00020000,
    WriteDac = 0x00040000,
    Synchronize = 0x00100000,
    GenericWrite = 0x40000000,
    GenericRead = 0x80000000
};
}

namespace DokanShare {
enum : quint32 { Read = 0x1, Write = 0x2, Delete = 0x4, All = 0x7 };
}

namespace DokanAttribute {
enum : quint32 {
    ReadOnly = 0x1,
    Directory = 0x10,
    Archive = 0x20,
    Normal = 0x80,
    FlagDeleteOnClose = 0x04000000
};
}

namespace DokanVolumeFlag {
enum : quint32 { CaseSensitiveSearch = 0x1, CasePreservedNames = 0x2, UnicodeOnDisk = 0x4 };
}

// Options bits.
namespace DokanOption {
enum : quint32 {
    Debug = 0x1,     // the FUSE library's request trace (every path) to the log sink
    Stderr = 0x2,    // accepted; the trace always goes to the log sink
    KeepAlive = 0x8  // accepted and not needed
};
}

// Times are FILETIME values: 100-ns intervals since 1601-01-01 UTC.
quint64 dokanFileTimeFromDateTime(const QDateTime &time);
QDateTime dokanFileTimeToDateTime(quint64 fileTime);
quint64 dokanFileTimeFromUnix(qint64 seconds, qint64 nanoseconds);

struct DokanOptions
{
    quint16 version = 600;    // kept for the callers; not checked
    quint16 threadCount = 0;  // idle request threads; 0 gives 10, at most 64 (more start while all are busy)
    quint32 options = 0;      // DokanOption bits
    quint64 globalContext = 0; // the callers' global object (the vault)
    QString mountPoint;       // an existing, empty folder (absolute path)
    // Called once, on the thread of dokanMain, after the mount exists and
    // before requests are served. It must not touch the mount (requests
    // wait for the loop that starts after it returns); signal another thread.
    std::function<void()> mounted;
};

// Per request record, one per open handle (kept between the calls of that
// handle) or one per call for requests without a handle.
struct DokanFileInfo
{
    quint64 context = 0;            // the callbacks' per-handle slot
    const DokanOptions *dokanOptions = nullptr; // globalContext lives here
    quint32 processId = 0;          // the requesting process
    bool isDirectory = false;       // set by the layer for folders; create may set it
    bool deleteOnClose = false;     // set before cleanup when the item is to go
};

// BY_HANDLE_FILE_INFORMATION in our own form.
struct DokanFileInformation
{
    quint32 fileAttributes = 0;  // DokanAttribute bits; Directory marks a folder
    quint64 creationTime = 0;
    quint64 lastAccessTime = 0;
    quint64 lastWriteTime = 0;
    quint32 volumeSerialNumber = 0;
    quint64 fileSize = 0;        // plain size
    quint32 numberOfLinks = 0;   // 0: the layer picks 1 (file) or 2 (folder)
    quint64 fileIndex = 0;
};

// WIN32_FIND_DATAW in our own form; the name is one component.
struct DokanFindData
{
    quint32 fileAttributes = 0;
    quint64 creationTime = 0;
    quint64 lastAccessTime = 0;
    quint64 lastWriteTime = 0;
    quint64 fileSize = 0;
    QString fileName;
};

// Hands one listing entry to the layer; returns 0 (1 would mean "buffer
// full", which the layer never reports).
using DokanFillFindData = std::function<int(const DokanFindData &entry)>;

// The table. Paths are vault paths: '/' separators, "/" is the root, never
// ending in '/', valid UTF-8 (other names are refused with EINVAL). A null
// slot: cleanup, closeFile, flushFileBuffers, setFileAttributes, setFileTime
// and unmount succeed without a call; any other null slot makes its
// requests fail with ENOSYS.
//
// What reaches the callbacks (the full FUSE mapping is in dokanlayer_ops.cpp):
// - createFile: open/create of a file. shareMode is always DokanShare::All,
//   flagsAndAttributes DokanAttribute::Normal; access GenericRead and/or
//   GenericWrite; dispositions from O_CREAT/O_EXCL/O_TRUNC. Setting
//   isDirectory on success makes the open fail with EISDIR (after cleanup
//   and closeFile). unlink and rename first open the item with access
//   Delete (rename: Delete | Synchronize) and flags 0: grant those without
//   a lookup or lock, as a delete-only open.
// - getFileInformation: runs for every lookup and stat, mostly without a
//   handle (context 0): it should not wait for the item's own lock. While a
//   handle with a context is open on the same path, the layer passes that
//   handle's record instead (also for setFileTime and a path-only truncate,
//   which needs a handle opened for writing, else the layer opens one
//   with createFile(GenericWrite, OpenExisting) for the call).
// - unlink: createFile(Delete) + deleteFile + cleanup with deleteOnClose +
//   closeFile; rmdir: openDirectory + deleteDirectory + cleanup with
//   deleteOnClose + closeFile; mkdir: createDirectory + cleanup + closeFile.
//   Cleanup with deleteOnClose and no context removes the item and returns
//   its result (DirNotEmpty for a folder with children). A file unlinked or
//   replaced while open is removed the same way; its open handles go on
//   (getFileInformation with their context answers its stat) until closed.
// - moveFile: replaceIfExisting is false for RENAME_NOREPLACE. The layer has
//   already refused a file over a folder, a folder over a file and a folder
//   over a non-empty folder; the kernel refuses a folder into itself.
// - flushFileBuffers: on fsync only (close(2) does not sync, as on a local
//   file system), of a file or of a folder (its record has isDirectory set
//   and no context).
// - Page cache: an open keeps the kernel's cached pages of a file when its
//   size and time are what they were when the file was last opened or
//   closed (as getFileInformation gives them after cleanup: a time set at
//   the end of a handle is set in cleanup); a program that changes files of
//   a mounted vault itself calls dokanNotifyChanged.
// - lockFile, unlockFile and setAllocationSize are never called through FUSE
//   (the kernel keeps byte-range locks itself; fallocate is refused).
struct DokanOperations
{
    int (*createFile)(const QString &fileName, quint32 desiredAccess, quint32 shareMode,
                      quint32 creationDisposition, quint32 flagsAndAttributes, DokanFileInfo *info) = nullptr;
    int (*openDirectory)(const QString &fileName, DokanFileInfo *info) = nullptr;
    int (*createDirectory)(const QString &fileName, DokanFileInfo *info) = nullptr;
    int (*cleanup)(const QString &fileName, DokanFileInfo *info) = nullptr;
    int (*closeFile)(const QString &fileName, DokanFileInfo *info) = nullptr;
    // The buffer belongs to the call: decrypt in place.
    int (*readFile)(const QString &fileName, void *buffer, quint32 bufferLength, quint32 *readLength,
                    qint64 offset, DokanFileInfo *info) = nullptr;
    // The buffer is the request's own and read-only: encrypt into a buffer
    // of the callback's (one pass, no copy first).
    int (*writeFile)(const QString &fileName, const void *buffer, quint32 numberOfBytesToWrite,
                     quint32 *numberOfBytesWritten, qint64 offset, DokanFileInfo *info) = nullptr;
    int (*flushFileBuffers)(const QString &fileName, DokanFileInfo *info) = nullptr;
    int (*getFileInformation)(const QString &fileName, DokanFileInformation *buffer, DokanFileInfo *info) = nullptr;
    int (*findFiles)(const QString &pathName, const DokanFillFindData &fill, DokanFileInfo *info) = nullptr;
    int (*setFileAttributes)(const QString &fileName, quint32 fileAttributes, DokanFileInfo *info) = nullptr;
    // Any time may be null (not to be changed).
    int (*setFileTime)(const QString &fileName, const quint64 *creationTime, const quint64 *lastAccessTime,
                       const quint64 *lastWriteTime, DokanFileInfo *info) = nullptr;
    // deleteFile and deleteDirectory only decide whether the item may go
    // (deleteDirectory: DirNotEmpty for a folder with children); the removal
    // is done by cleanup, called with deleteOnClose set.
    int (*deleteFile)(const QString &fileName, DokanFileInfo *info) = nullptr;
    int (*deleteDirectory)(const QString &fileName, DokanFileInfo *info) = nullptr;
    int (*moveFile)(const QString &existingFileName, const QString &newFileName, bool replaceIfExisting,
                    DokanFileInfo *info) = nullptr;
    int (*setEndOfFile)(const QString &fileName, qint64 byteOffset, DokanFileInfo *info) = nullptr;
    int (*setAllocationSize)(const QString &fileName, qint64 allocSize, DokanFileInfo *info) = nullptr;
    int (*lockFile)(const QString &fileName, qint64 byteOffset, qint64 length, DokanFileInfo *info) = nullptr;
    int (*unlockFile)(const QString &fileName, qint64 byteOffset, qint64 length, DokanFileInfo *info) = nullptr;
    int (*getDiskFreeSpace)(quint64 *freeBytesAvailable, quint64 *totalNumberOfBytes,
                            quint64 *totalNumberOfFreeBytes, DokanFileInfo *info) = nullptr;
    int (*getVolumeInformation)(QString *volumeName, quint32 *volumeSerialNumber,
                                quint32 *maximumComponentLength, quint32 *fileSystemFlags,
                                QString *fileSystemName, DokanFileInfo *info) = nullptr;
    int (*unmount)(DokanFileInfo *info) = nullptr;
};

// Availability in place of the driver version: /dev/fuse (or the path set
// below) opens for reading and writing, and we are root or fusermount3 is
// on the PATH.
bool dokanAvailable();
void dokanSetDevicePath(const QString &devicePath); // empty restores /dev/fuse
QString dokanDevicePath();

// Library start-up and release. dokanShutdown removes every mount of this
// process (lazily where busy; no callback runs for those mounts after it
// returns) and waits up to waitMs for their request loops to end. True when
// none of our mounts is left in the mount table.
void dokanInit();
bool dokanIsInitialized();
bool dokanShutdown(int waitMs = 5000);
// The last resort of a process that has to end now: asks the kernel alone
// to detach every mount of this process lazily, so none is left dead. Safe
// from any thread whatever the others are doing; no callback runs.
void dokanDetachAll();

// Mounts and serves until the mount point is removed. Returns a
// DokanMainResult; failures return before options->mounted is called.
int dokanMain(const DokanOptions *options, const DokanOperations *operations);

// The same in two steps: dokanMount mounts synchronously (the mount exists
// when it returns Success), dokanRunSession serves it until it is removed
// and frees the session; it returns Success or StartError.
class DokanSession;
int dokanMount(const DokanOptions &options, const DokanOperations &operations, DokanSession **session);
int dokanRunSession(DokanSession *session);

// Removes a FUSE mount point: true when it was unmounted. A busy mount (a
// process with files open or its working folder in it) is left mounted and
// gives false. Nothing is ever deleted, the folder stays. For our own mounts
// it waits (bounded) until the request loop has ended. Not from a callback.
bool dokanRemoveMountPoint(const QString &mountPoint);
// Like dokanRemoveMountPoint, but a busy mount of ours is detached lazily:
// its open handles get cleanup and closeFile at once and no callback runs
// for that mount after this returns; the programs holding files get errors.
bool dokanForceRemoveMountPoint(const QString &mountPoint);

// True when the path is currently a mount point (from /proc/self/mountinfo,
// without touching the mount itself, so stale mounts count too).
bool dokanIsMountPoint(const QString &path);
// True when the path is a dead FUSE mount of this user that no process
// serves (its owner was killed): dokanMount replaces such a mount.
bool dokanIsDeadMount(const QString &path);
// Mount points of this process that are currently served.
QStringList dokanActiveMountPoints();

// Tells the kernel that a path of a mount changed behind its back (an item
// replaced, renamed or deleted in the program's own window), so its cached
// attributes and pages are dropped. Does nothing on a request thread of the
// layer: a change a request makes is known to the kernel already.
void dokanNotifyChanged(const QString &mountPoint, const QString &path);
// True on a request thread while it serves a request.
bool dokanInCallback();
// True on a request thread whose mount is being removed: whatever the
// request waits for, it should give up and return, since the request loop
// ends only when every running request has returned.
bool dokanRequestAbandoned();

// Where the layer's own messages go (mount failures, skipped names, the
// FUSE library's output). level: 0 debug, 1 info, 2 error. Default: qDebug
// and qWarning.
using DokanLogSink = std::function<void(int level, const QString &message)>;
void dokanSetLogSink(const DokanLogSink &sink);

#endif // DOKANLAYER_H
