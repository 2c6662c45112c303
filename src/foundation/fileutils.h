#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace Brendle {

// A file device for the stored files of the system (container and user
// files, settings, key chain, version and index files, sync lists, packages).
// open() refuses at once anything that is not a regular file: the path is
// opened non-blocking, so a FIFO or a device in its place cannot make the
// open wait, and the type is checked on the open descriptor, so a name
// swapped after a check cannot slip through. The modes are QFile's.
class RegularFile : public QFile
{
    Q_OBJECT
public:
    RegularFile() = default;
    explicit RegularFile(const QString &name, QObject *parent = nullptr) : QFile(name, parent) {}

    // The file lies below the vault folder root: open() reaches it by
    // FileUtils::openFolderBelow and refuses a link as the file itself, so
    // nothing planted below root leads outside it (an empty root: by path).
    void keepBelow(const QString &root) { m_root = root; }
    // Outside a root: a link as the file itself is refused, not followed.
    void refuseLink() { m_refuseLink = true; }

    bool open(OpenMode mode) override;
    void close() override;
    QString fileName() const override;

private:
    QString m_openedName; // the device opened from a descriptor has no name of its own
    QString m_root;
    bool m_refuseLink = false;
};

// A file written beside its target under a temporary name and put in place
// by commit(), as QSaveFile does; without commit() the temporary goes. A
// new target is written unnamed in its folder where the file system can
// (O_TMPFILE) and linked under its name by commit(): one name operation
// instead of two, and nothing left behind by a kill. A target that exists
// is replaced only by data already on the disk (it is synced before the
// rename). A new target's data is synced later, together
// with every other new file, by FileUtils::syncPending(): whoever names the
// file in an index calls it first. Syncing each small file on its own made
// adding many files many times slower than copying them.
class SaveFile : public QFile
{
    Q_OBJECT
public:
    explicit SaveFile(const QString &target, QObject *parent = nullptr);
    ~SaveFile() override;

    // The target lies below the vault folder root: its folder is reached by
    // FileUtils::openFolderBelow at open() and every later step works in
    // that folder, so nothing planted below root leads outside it (an empty
    // root: by path).
    void keepBelow(const QString &root) { m_root = root; }
    // Only WriteOnly (with or without Truncate) is supported.
    bool open(OpenMode mode) override;
    QString fileName() const override { return m_target; }
    // Flushes, syncs or queues the sync, and renames over the target. False
    // (and the temporary removed) on any failure.
    bool commit();
    void cancelWriting();

private:
    void discard();
    // oldMode: the permissions of the target it replaces, -1 for a new one.
    bool openNamed(OpenMode mode, int oldMode);
    // Names the unnamed file: linked under the target, or, when a file took
    // the target's name meanwhile, linked beside it to be renamed over it.
    bool linkUnnamed(bool *replacing);
    // The folder the names are taken in (AT_FDCWD without a root) and a
    // name for path there (its own name, or the whole path).
    int folder() const;
    QByteArray nameOf(const QString &path) const;
    void releaseFolder();
    QString m_target;
    QString m_temp;
    QString m_root;
    int m_folderFd = -1;
    bool m_unnamed = false;
};

// File and folder helpers used all over the system. Paths may use either
// separator.
class FileUtils
{
public:
    FileUtils() = delete;

    static QString fileName(const QString &path);
    // Everything after the first dot of the file name.
    static QString completeSuffix(const QString &path);
    // The absolute path of the containing folder.
    static QString absolutePath(const QString &path);
    // The birth time where the file system keeps one, else the modification time.
    static QDateTime created(const QString &path);
    // The times created and lastModified give, in milliseconds since 1970
    // UTC, without a conversion to local time; false when the file cannot be
    // examined.
    static bool timesSinceEpoch(const QString &path, qint64 *createdMsecs, qint64 *modifiedMsecs);
    // The same for an open file.
    static bool timesSinceEpoch(int fd, qint64 *createdMsecs, qint64 *modifiedMsecs);
    static QDateTime lastModified(const QString &path);
    static qint64 fileSize(const QString &path);
    // Creates the folder with all missing parents. A folder made inside a
    // folder closed to other users is closed as well (0700): a vault
    // folder's subfolders stay the user's alone.
    static bool makePath(const QString &path);
    // A folder (not a link) that grants nothing to group or others.
    static bool isPrivateFolder(const QString &path);
    // The mode for a new file in that folder: 0600 in a private folder,
    // else 0666 (then the umask applies).
    static unsigned creationModeIn(const QString &folder);
    // For writers that create through Qt (QSaveFile) in a vault folder: the
    // file is made 0600 (in place, before anything is written to it),
    // whatever the folder's mode and the umask.
    static void keepToOwner(QFileDevice &file);
    // The mode the user's umask gives a new file (0666 without its bits),
    // read from /proc/self/status without changing the process's umask
    // (which other threads use); 0600 where it cannot be read.
    static unsigned userFileMode();
    static bool isRealDir(const QFileInfo &info);
    static bool isFileOrLink(const QFileInfo &info);

    // Copies into a temporary file beside the destination and renames it over
    // the destination only after a complete, flushed copy; the old destination
    // survives every failure. A source and destination that are one file, or
    // a destination that is a folder, are refused.
    static bool copyFile(const QString &source, const QString &destination);
    // Renames the source over the destination in one step; across file
    // systems it copies (as copyFile) and then removes the source.
    static bool moveFile(const QString &source, const QString &destination);
    // moveFile for a file that replaces one of the program's own (an index):
    // the replaced file's blocks are given back to the disk by a helper
    // thread after the rename, not inside it. On some disks every freed
    // block waits for a discard, and a rename frees them while it holds the
    // folder, so renames into one folder would wait for each other's.
    static bool replaceFile(const QString &source, const QString &destination);
    // The same for a source and a destination in one folder below the vault
    // folder root (a folder index and its temporary), reached by
    // openFolderBelow; no copy across file systems.
    static bool replaceFileBelow(const QString &root, const QString &source, const QString &destination);

    // Files whose data is not synced yet (SaveFile's targets, content files
    // written through the drive): each file, and the folder that names it,
    // is remembered until the next sync has synced it; the generation it
    // was noted in is returned. Folders whose entries changed (a file put in
    // place or removed) are remembered the same way.
    static quint64 addPendingSync(const QString &path);
    static void addPendingFolder(const QString &folder);
    // Whether what was noted in generation is still waiting for a sync
    // (else a sync has taken it, and it must be noted again).
    static bool isPendingIn(quint64 generation);
    // A sync of every pending file and folder. False when a sync failed;
    // those stay remembered.
    static bool syncPending();
    // The same for the pending files and folders in folder or below it
    // (a vault's, as its drive stops); the others stay pending.
    static bool syncPendingBelow(const QString &folder);
    static bool hasPendingSync();
    // Whole transfers at an offset, retried on EINTR: false when not all of
    // it was written; the bytes read (fewer at the end of the file).
    static bool writeAllAt(int fd, const char *data, qint64 length, qint64 offset);
    static qint64 readAllAt(int fd, char *data, qint64 length, qint64 offset);
    // Names a file opened with O_TMPFILE: by its descriptor where the
    // kernel lets the opener do so (from 6.10), else through its entry in
    // /proc; 0, or -1 with errno.
    static int linkUnnamed(int fd, const char *target);
    // The same with target taken in the open folder folderFd.
    static int linkUnnamed(int fd, int folderFd, const char *target);
    // Whether linkUnnamed() can name one (/proc is there).
    static bool canLinkUnnamed();
    // The data of each of the files (fdatasync) and the entries of each of
    // the folders (fsync of the folder) on the disk, with every pending one
    // when withPending is set; nothing else of the disk is waited for.
    static bool syncFiles(const QStringList &files, const QStringList &folders, bool withPending = true);
    // Held around a small sync that a program waits for (an fsync's entry
    // in a vault's journal): while such syncs come, a long sync of many
    // files, a save's, goes in waves and gives them the disk between its
    // waves instead of queueing them behind thousands of other files (each
    // wave waits a bounded time only).
    class AwaitedSync
    {
    public:
        AwaitedSync();
        ~AwaitedSync();
        Q_DISABLE_COPY(AwaitedSync)
    };

    // Creates the application's private temporary folder (mode 0700, owned
    // by this user, not a link) and remembers it.
    static bool setTempPath(const QString &path);
    // The same checks for any folder that must be this user's alone (mode
    // 0700, owned by this user, not a link); parents are created as needed.
    static bool makePrivateFolder(const QString &path);
    // Creates the folder with all missing parents, each folder it creates
    // with mode 0700 (closed to other users); folders that exist keep their
    // mode.
    static bool makePrivatePath(const QString &path);
    // An existing folder that is empty and this user's own (not a link) is
    // closed to other users (0700); true when the folder is closed so now
    // or was already, false (its mode left as it is) otherwise.
    static bool closeEmptyFolder(const QString &path);
    static QString tempPath();
    // A folder name below the system temporary folder that belongs to this
    // user alone: the system temporary folder, "/", name, "-" and the user id.
    static QString userTempPath(const QString &name);

    // Below a vault folder nothing is followed: other accounts may write
    // there (a shared or network folder) and plant a link to a folder
    // outside. The vault folder itself is the user's choice and may be
    // reached through links. Opens folder (root or a folder below it) by a
    // walk from root's own descriptor, one component at a time with
    // O_NOFOLLOW | O_DIRECTORY: a link or a non-folder on the way fails
    // (ELOOP, ENOTDIR), a folder that is not below root with EXDEV. A
    // descriptor to close, or -1 with errno.
    static int openFolderBelow(const QString &root, const QString &folder);
    // The folder that holds path, a file below root, opened the same way;
    // name receives the file's own name in it.
    static int openParentBelow(const QString &root, const QString &path, QByteArray *name);
    // Opens path, a file below root, in its folder opened the same way, with
    // O_NOFOLLOW added to flags (a link in the file's place fails as well).
    static int openBelow(const QString &root, const QString &path, int flags, unsigned mode = 0);

    // Removal never follows a symbolic link and never enters another mounted
    // file system: a link is removed as a link, a mount point only by rmdir.
    static bool removeFile(const QString &path, bool wipe);
    static bool removeDir(const QString &path, bool wipe);
    static void removeList(const QStringList &paths, bool wipe);
    static bool removePath(const QString &path, bool wipe);
    // Start the removal on the global thread pool and return at once.
    static void removeDelayed(const QString &path, bool wipe);
    static void removeListDelayed(const QStringList &paths, bool wipe);

    // The same for files below a vault folder root: each file's folder is
    // reached by openFolderBelow, so a link planted on the way is never
    // followed (that file is not removed).
    static bool removeFileBelow(const QString &root, const QString &path, bool wipe);
    static void removeListBelow(const QString &root, const QStringList &paths, bool wipe);
    static void removeListDelayedBelow(const QString &root, const QStringList &paths, bool wipe);

    // Overwrites a regular file's bytes in place with a block drawn from the
    // system's random source (values 0 to 254); the caller removes it. False
    // when the file could not be opened or overwritten; a link is never
    // written through. The removals above that wipe take the name away
    // before the bytes are overwritten.
    static bool wipe(const QString &path);

    static qint64 dirSize(const QString &folder);
    static qint64 totalSize(const QStringList &paths);
    static QString sizeToString(qint64 bytes);
    // A number in the digits and decimal sign of the interface language,
    // without group separators, as sizes and figures have always been shown.
    static QString numberText(double value, int decimals);
    // "<n> KB" for a whole number of KiB, as the item lists show sizes; the
    // unit and digits as the interface language writes them.
    static QString kibText(qint64 kib);

    // A name a file or folder of a vault may be given: at most
    // Brendle::MaxNameBytes bytes of UTF-8, none of / \ : * ? " < > | and
    // NUL, not dots alone (Brendle::NameRules::Portable).
    static bool isValidFileName(const QString &name);
    static bool isWritableDir(const QString &folder);

    // 32 lower-case hexadecimal digits, the physical name of item files.
    static QString uuidToFileName(const QUuid &id);
    // The reverse; a malformed name gives the null uuid.
    static QUuid formatGuid(const QString &name);

    // Sets access and modification time (seconds); 0 success, -1 failure.
    static int setFileTime(const QString &path, const QDateTime &time);
    // 0 success (*notFat32 set: 0 on a FAT volume, else 1); 2 the volume
    // cannot be queried; 3 no volume found for the path.
    static int getFileSystemType(const QString &path, int *notFat32);
};

} // namespace Brendle
