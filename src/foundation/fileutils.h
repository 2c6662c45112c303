#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace Brendle {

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
    static QDateTime lastModified(const QString &path);
    static qint64 fileSize(const QString &path);
    static bool makePath(const QString &path);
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

    // Creates the application's private temporary folder (mode 0700, owned
    // by this user, not a link) and remembers it.
    static bool setTempPath(const QString &path);
    // The same checks for any folder that must be this user's alone (mode
    // 0700, owned by this user, not a link); parents are created as needed.
    static bool makePrivateFolder(const QString &path);
    static QString tempPath();
    // A folder name below the system temporary folder that belongs to this
    // user alone: the system temporary folder, "/", name, "-" and the user id.
    static QString userTempPath(const QString &name);

    // Removal never follows a symbolic link and never enters another mounted
    // file system: a link is removed as a link, a mount point only by rmdir.
    static bool removeFile(const QString &path, bool wipe);
    static bool removeDir(const QString &path, bool wipe);
    static void removeList(const QStringList &paths, bool wipe);
    static bool removePath(const QString &path, bool wipe);
    // Start the removal on the global thread pool and return at once.
    static void removeDelayed(const QString &path, bool wipe);
    static void removeListDelayed(const QStringList &paths, bool wipe);

    // Overwrites a regular file's bytes in place with a pseudo-random block
    // (values 0 to 254); the caller removes it. False when the file could not
    // be opened or overwritten; a link is never written through.
    static bool wipe(const QString &path);

    static qint64 dirSize(const QString &folder);
    static qint64 totalSize(const QStringList &paths);
    static QString sizeToString(qint64 bytes);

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
