#include "fileutils.h"

#include "namelimit.h"
#include "storeddata.h"
#include "vyrlogger.h"

#include <QCoreApplication>
#include <QLocale>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryFile>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace Brendle {

namespace {

const int wipeBlockSize = 4096;
const int copyChunkSize = 1024 * 1024;

QMutex &tempPathMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &rememberedTempPath()
{
    static QString path;
    return path;
}

class FdCloser
{
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    void release() { m_fd = -1; }

private:
    Q_DISABLE_COPY(FdCloser)
    int m_fd;
};

// The absolute path without "." and ".." parts, split into its folder and its
// last component. False for the root, which has no last component.
bool splitPath(const QString &path, QByteArray *folder, QByteArray *name)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == absolute.size() - 1)
        return false;
    *folder = QFile::encodeName(slash == 0 ? QStringLiteral("/") : absolute.left(slash));
    *name = QFile::encodeName(absolute.mid(slash + 1));
    return true;
}

// Overwrites the open regular file fd in place with a block of random bytes
// (values 0 to 254) repeated, and waits until the bytes are on the disk.
bool overwrite(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // A real random source: every wipe writes bytes of its own.
    QByteArray block(wipeBlockSize, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(block.data()),
                                          wipeBlockSize / int(sizeof(quint32)));
    for (int i = 0; i < wipeBlockSize; ++i)
        block[i] = char(uchar(block.at(i)) % 255);

    // A large buffer of whole blocks writes the same bytes as block-sized
    // chunks, in fewer calls.
    const QByteArray chunk = block.repeated(copyChunkSize / wipeBlockSize);
    const qint64 size = st.st_size;
    qint64 done = 0;
    while (done < size) {
        const qint64 n = qMin<qint64>(size - done, chunk.size());
        if (!FileUtils::writeAllAt(fd, chunk.constData(), n, done))
            return false;
        done += n;
    }
    // The overwrite must reach the disk before the file goes.
    return ::fdatasync(fd) == 0;
}

// Opens `name` below dirFd for writing without following a link and without
// blocking on a FIFO; -1 unless it is a regular file.
int openRegularForWipe(int dirFd, const char *name)
{
    const int fd = ::openat(dirFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Overwrites the regular file `name` below dirFd in place.
bool wipeAt(int dirFd, const char *name, const QString &displayPath)
{
    LOG_D << "FileUtils::wipeFile " << displayPath;
    const int fd = openRegularForWipe(dirFd, name);
    if (fd < 0)
        return false;
    FdCloser closer(fd);
    return overwrite(fd);
}

// Removes the regular file `name` below dirFd and overwrites its content.
// The name goes first, so that no one who watches or opens the file by its
// name ever sees the overwritten bytes as its content (a watcher of edited
// copies would store them in the vault); the bytes are overwritten through
// the descriptor still open. True when the name was removed.
bool wipeAndUnlinkAt(int dirFd, const char *name, const QString &displayPath)
{
    LOG_D << "FileUtils::wipeFile " << displayPath;
    const int fd = openRegularForWipe(dirFd, name);
    const bool removed = ::unlinkat(dirFd, name, 0) == 0;
    if (fd < 0)
        return removed;
    FdCloser closer(fd);
    if (removed)
        overwrite(fd);
    return removed;
}

bool removeTreeAt(int parentFd, const QByteArray &name, const QString &path, bool wipe,
                  dev_t parentDevice);

// Removes everything in the open folder dirFd; sub-folders first, then the
// other entries. Links are unlinked, never followed.
void removeContents(int dirFd, const QString &path, bool wipe, dev_t device)
{
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    QList<QByteArray> names;
    while (struct dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);

    QList<QByteArray> others;
    for (const QByteArray &entryName : qAsConst(names)) {
        struct stat st;
        if (::fstatat(dirFd, entryName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // already gone
        const QString entryPath = path + QLatin1Char('/') + QFile::decodeName(entryName);
        if (S_ISDIR(st.st_mode))
            removeTreeAt(dirFd, entryName, entryPath, wipe, device);
        else
            others.append(entryName);
    }
    for (const QByteArray &entryName : qAsConst(others)) {
        if (wipe) {
            struct stat st;
            if (::fstatat(dirFd, entryName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(st.st_mode)) {
                wipeAndUnlinkAt(dirFd, entryName.constData(),
                                path + QLatin1Char('/') + QFile::decodeName(entryName));
                continue;
            }
        }
        ::unlinkat(dirFd, entryName.constData(), 0);
    }
}

// Removes the folder `name` below parentFd with everything in it. A folder on
// another device than its parent is a mount point: it is not entered, only
// rmdir is tried (which fails while something is mounted there).
bool removeTreeAt(int parentFd, const QByteArray &name, const QString &path, bool wipe,
                  dev_t parentDevice)
{
    LOG_D << "FileUtils::removeDir" << path;
    const int fd = ::openat(parentFd, name.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    {
        FdCloser closer(fd);
        struct stat st;
        if (::fstat(fd, &st) != 0)
            return false;
        if (st.st_dev == parentDevice)
            removeContents(fd, path, wipe, st.st_dev);
        else
            LOG_W << "FileUtils::removeDir: not entering the mounted file system at" << path;
    }
    return ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0;
}

} // namespace

// The components of path below root, root and path both made absolute and
// clean; false (EXDEV) for a path that is not below root.
static bool componentsBelow(const QString &root, const QString &path, QByteArray *rootName,
                            QList<QByteArray> *components)
{
    const QString cleanRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString prefix = cleanRoot.endsWith(QLatin1Char('/')) ? cleanRoot : cleanRoot + QLatin1Char('/');
    if (root.isEmpty() || (cleanPath != cleanRoot && !cleanPath.startsWith(prefix))) {
        errno = EXDEV;
        return false;
    }
    *rootName = QFile::encodeName(cleanRoot);
    components->clear();
    if (cleanPath != cleanRoot) {
        for (const QString &part : cleanPath.mid(prefix.size()).split(QLatin1Char('/')))
            components->append(QFile::encodeName(part));
    }
    return true;
}

// Opens root, then the first count of components one at a time below it,
// never following a link.
static int walkBelow(const QByteArray &rootName, const QList<QByteArray> &components, int count)
{
    int fd;
    do {
        fd = ::open(rootName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    for (int i = 0; i < count && fd >= 0; ++i) {
        int next;
        do {
            next = ::openat(fd, components.at(i).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        } while (next < 0 && errno == EINTR);
        const int error = errno;
        ::close(fd);
        errno = error;
        fd = next;
    }
    return fd;
}

int FileUtils::openFolderBelow(const QString &root, const QString &folder)
{
    QByteArray rootName;
    QList<QByteArray> components;
    if (!componentsBelow(root, folder, &rootName, &components))
        return -1;
    return walkBelow(rootName, components, components.size());
}

int FileUtils::openParentBelow(const QString &root, const QString &path, QByteArray *name)
{
    QByteArray rootName;
    QList<QByteArray> components;
    if (!componentsBelow(root, path, &rootName, &components))
        return -1;
    // The file itself must lie below root, not be root.
    if (components.isEmpty()) {
        errno = EXDEV;
        return -1;
    }
    *name = components.last();
    return walkBelow(rootName, components, components.size() - 1);
}

int FileUtils::openBelow(const QString &root, const QString &path, int flags, unsigned mode)
{
    QByteArray name;
    const int folderFd = openParentBelow(root, path, &name);
    if (folderFd < 0)
        return -1;
    int fd;
    do {
        fd = ::openat(folderFd, name.constData(), flags | O_NOFOLLOW, mode_t(mode));
    } while (fd < 0 && errno == EINTR);
    const int error = errno;
    ::close(folderFd);
    errno = error;
    return fd;
}

QString FileUtils::fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString FileUtils::completeSuffix(const QString &path)
{
    return QFileInfo(path).completeSuffix();
}

QString FileUtils::absolutePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

namespace {
// A file time as QFileInfo gives it (links followed, milliseconds), made
// local through the zone cache's memo: a file's times are asked for several
// times in a row, and each local conversion of Qt's reads the zone again.
QDateTime fileTime(const QString &path, bool birth)
{
    qint64 created = 0, modified = 0;
    if (!FileUtils::timesSinceEpoch(path, &created, &modified))
        return QDateTime();
    return LocalZone::localFromEpoch(birth ? created : modified);
}
}

namespace {
void takeTimes(const struct statx &st, qint64 *createdMsecs, qint64 *modifiedMsecs)
{
    const statx_timestamp &b = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_mtime;
    *createdMsecs = qint64(b.tv_sec) * 1000 + b.tv_nsec / 1000000;
    *modifiedMsecs = qint64(st.stx_mtime.tv_sec) * 1000 + st.stx_mtime.tv_nsec / 1000000;
}
}

bool FileUtils::timesSinceEpoch(const QString &path, qint64 *createdMsecs, qint64 *modifiedMsecs)
{
    struct statx st;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || ::statx(AT_FDCWD, name.constData(), 0, STATX_MTIME | STATX_BTIME, &st) != 0)
        return false;
    takeTimes(st, createdMsecs, modifiedMsecs);
    return true;
}

bool FileUtils::timesSinceEpoch(int fd, qint64 *createdMsecs, qint64 *modifiedMsecs)
{
    struct statx st;
    if (fd < 0 || ::statx(fd, "", AT_EMPTY_PATH, STATX_MTIME | STATX_BTIME, &st) != 0)
        return false;
    takeTimes(st, createdMsecs, modifiedMsecs);
    return true;
}

QDateTime FileUtils::created(const QString &path)
{
    return fileTime(path, true);
}

QDateTime FileUtils::lastModified(const QString &path)
{
    return fileTime(path, false);
}

qint64 FileUtils::fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

// The outermost missing folder first: each made with the mode chosen from
// its parent, which exists by then.
static bool makeMissingFolders(const QString &path, bool allPrivate)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    QString p = absolute;
    while (!QFileInfo::exists(p) && !QFileInfo(p).isSymLink()) {
        missing.prepend(p);
        const QString parent = QFileInfo(p).absolutePath();
        if (parent == p)
            break;
        p = parent;
    }
    for (const QString &folder : qAsConst(missing)) {
        const bool closed = allPrivate || FileUtils::isPrivateFolder(QFileInfo(folder).absolutePath());
        if (::mkdir(QFile::encodeName(folder).constData(), closed ? 0700 : 0777) != 0 && errno != EEXIST) {
            if (allPrivate)
                LOG_E << "cannot create the folder" << folder << std::strerror(errno);
            return false;
        }
    }
    return QFileInfo(absolute).isDir();
}

bool FileUtils::makePath(const QString &path)
{
    return makeMissingFolders(path, false);
}

bool FileUtils::isPrivateFolder(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && (st.st_mode & 077) == 0;
}

unsigned FileUtils::creationModeIn(const QString &folder)
{
    return isPrivateFolder(folder) ? 0600 : 0666;
}

unsigned FileUtils::userFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return 0666 & ~mask;
        }
    }
    return 0600;
}

void FileUtils::keepToOwner(QFileDevice &file)
{
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool RegularFile::open(OpenMode mode)
{
    if (isOpen()) {
        setErrorString(QStringLiteral("the file is already open"));
        return false;
    }
    const QString name = QFile::fileName();
    if (name.isEmpty()) {
        setErrorString(QStringLiteral("no file name"));
        return false;
    }
    if (mode & (Append | NewOnly))
        mode |= WriteOnly;
    const bool read = mode & ReadOnly;
    const bool write = mode & WriteOnly;
    if (!read && !write) {
        setErrorString(QStringLiteral("neither read nor write access"));
        return false;
    }

    // O_NONBLOCK keeps the open of a FIFO or a device from waiting for the
    // other end; it means nothing for a regular file and is cleared below.
    int flags = O_CLOEXEC | O_NONBLOCK;
    flags |= read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    if (write) {
        if (mode & NewOnly)
            flags |= O_CREAT | O_EXCL;
        else if (!(mode & ExistingOnly))
            flags |= O_CREAT;
        // As QFile: write-only truncates unless reading, appending or new.
        if ((mode & Truncate) || !(mode & (ReadOnly | Append | NewOnly)))
            flags |= O_TRUNC;
        if (mode & Append)
            flags |= O_APPEND;
    }
    const mode_t creationMode =
        (flags & O_CREAT) ? mode_t(FileUtils::creationModeIn(QFileInfo(name).absolutePath())) : 0;
    int fd = -1;
    if (m_root.isEmpty()) {
        const QByteArray encoded = QFile::encodeName(name);
        do {
            fd = ::open(encoded.constData(), flags | (m_refuseLink ? O_NOFOLLOW : 0), creationMode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == ELOOP && m_refuseLink)
            errno = ENXIO; // a link in the file's place: not a regular file
    } else {
        fd = FileUtils::openBelow(m_root, name, flags, creationMode);
        if (fd < 0 && (errno == ELOOP || errno == ENOTDIR))
            LOG_E << "a link on the way, refused" << name;
    }
    if (fd < 0) {
        // ENXIO: a FIFO opened for writing with nobody reading it.
        setErrorString(errno == ENXIO ? QStringLiteral("not a regular file")
                                      : QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    FdCloser closer(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        LOG_E << "not a regular file, refused" << name;
        setErrorString(QStringLiteral("not a regular file"));
        return false;
    }
    const int fileFlags = ::fcntl(fd, F_GETFL);
    if (fileFlags < 0 || ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK) != 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The descriptor already did the creating and truncating.
    if (!QFile::open(fd, mode & ~(Truncate | NewOnly | ExistingOnly), AutoCloseHandle))
        return false;
    closer.release();
    m_openedName = name;
    return true;
}

void RegularFile::close()
{
    QFile::close();
    // Give the closed device its name back, so it can be removed or opened again.
    if (!m_openedName.isEmpty() && QFile::fileName().isEmpty())
        QFile::setFileName(m_openedName);
    m_openedName.clear();
}

QString RegularFile::fileName() const
{
    const QString name = QFile::fileName();
    return name.isEmpty() ? m_openedName : name;
}

bool FileUtils::isRealDir(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

bool FileUtils::isFileOrLink(const QFileInfo &info)
{
    return info.isFile() || info.isSymLink();
}

bool FileUtils::copyFile(const QString &source, const QString &destination)
{
    RegularFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    struct stat sourceStat;
    if (::fstat(in.handle(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode))
        return false;

    const QByteArray destinationName = QFile::encodeName(destination);
    struct stat destinationStat;
    if (::stat(destinationName.constData(), &destinationStat) == 0) {
        if (destinationStat.st_dev == sourceStat.st_dev
            && destinationStat.st_ino == sourceStat.st_ino) {
            // Copying a file onto itself would let a following "remove the
            // source" of a move destroy the only copy.
            LOG_W << "FileUtils::copyFile: source and destination are the same file" << source;
            return false;
        }
    }
    struct stat destinationLink;
    if (::lstat(destinationName.constData(), &destinationLink) == 0
        && S_ISDIR(destinationLink.st_mode))
        return false;

    const QFileInfo destinationInfo(destination);
    // Hidden and short enough for any destination name.
    QTemporaryFile temp(destinationInfo.absolutePath() + QLatin1String("/.")
                        + destinationInfo.fileName().left(32) + QLatin1String(".XXXXXX"));
    if (!temp.open())
        return false;

    QByteArray buffer(copyChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (temp.write(buffer.constData(), n) != n)
            return false;
    }
    if (!temp.flush() || ::fsync(temp.handle()) != 0)
        return false;
    temp.setPermissions(in.permissions());
    const QByteArray tempName = QFile::encodeName(temp.fileName());
    temp.close();
    if (temp.error() != QFileDevice::NoError)
        return false;
    if (::rename(tempName.constData(), destinationName.constData()) != 0)
        return false; // the temporary file removes itself
    temp.setAutoRemove(false);
    return true;
}

namespace {
// Closes descriptors of replaced files on a thread of its own: the last
// close of a file no folder names any more frees its blocks.
class ReplacedFileCloser
{
public:
    void close(int fd)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A disk that falls far behind holds no more than a few hundred
        // files' space: beyond that the caller waits for its own.
        if (m_pending.size() >= 256) {
            lock.unlock();
            ::close(fd);
            return;
        }
        m_pending.push_back(fd);
        if (!m_started) {
            m_started = true;
            std::thread([this] { run(); }).detach();
        }
        lock.unlock();
        m_ready.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::vector<int> due;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_ready.wait(lock, [this] { return !m_pending.empty(); });
                due.swap(m_pending);
            }
            for (int fd : due)
                ::close(fd);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<int> m_pending;
    bool m_started = false;
};

ReplacedFileCloser &replacedFileCloser()
{
    // Never destroyed: its thread runs until the process ends.
    static auto *closer = new ReplacedFileCloser;
    return *closer;
}
}

bool FileUtils::replaceFile(const QString &source, const QString &destination)
{
    // Held open across the rename, the replaced file is only unnamed by it.
    const int held = ::open(QFile::encodeName(destination).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool moved = moveFile(source, destination);
    const int error = errno; // the caller reports why the rename failed
    if (held >= 0)
        replacedFileCloser().close(held);
    errno = error;
    return moved;
}

bool FileUtils::replaceFileBelow(const QString &root, const QString &source, const QString &destination)
{
    QByteArray to;
    const int folderFd = openParentBelow(root, destination, &to);
    if (folderFd < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            LOG_E << "a link on the way, not replaced" << destination;
        return false;
    }
    FdCloser closer(folderFd);
    if (absolutePath(source) != absolutePath(destination)) {
        errno = EXDEV;
        return false;
    }
    const QByteArray from = QFile::encodeName(fileName(source));
    const int held = ::openat(folderFd, to.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool moved = ::renameat(folderFd, from.constData(), folderFd, to.constData()) == 0;
    const int error = errno;
    if (held >= 0)
        replacedFileCloser().close(held);
    errno = error;
    return moved;
}

bool FileUtils::moveFile(const QString &source, const QString &destination)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    struct stat st;
    if (::lstat(from.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return copyFile(source, destination) && QFile::remove(source);
}

bool FileUtils::writeAllAt(int fd, const char *data, qint64 length, qint64 offset)
{
    while (length > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(length), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= n;
        offset += n;
    }
    return true;
}

qint64 FileUtils::readAllAt(int fd, char *data, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, data + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

SaveFile::SaveFile(const QString &target, QObject *parent) : QFile(parent), m_target(target) {}

SaveFile::~SaveFile()
{
    discard();
}

int SaveFile::folder() const
{
    return m_folderFd >= 0 ? m_folderFd : AT_FDCWD;
}

QByteArray SaveFile::nameOf(const QString &path) const
{
    return QFile::encodeName(m_folderFd >= 0 ? FileUtils::fileName(path) : path);
}

void SaveFile::releaseFolder()
{
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = -1;
}

namespace {
// The target's name with six random letters and digits appended.
QString tempNameBeside(const QString &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    quint32 r = QRandomGenerator::global()->generate();
    for (int i = 0; i < 6; ++i, r /= 62)
        suffix += QLatin1Char(letters[r % 62]);
    return target + QLatin1Char('.') + suffix;
}
} // namespace

bool SaveFile::open(OpenMode mode)
{
    if (isOpen() || !m_temp.isEmpty() || m_unnamed) {
        setErrorString(QStringLiteral("the file is already open"));
        return false;
    }
    if ((mode & ~(WriteOnly | Truncate | Unbuffered)) || !(mode & WriteOnly)) {
        setErrorString(QStringLiteral("only writing is supported"));
        return false;
    }
    const QString folder = FileUtils::absolutePath(m_target);
    if (!m_root.isEmpty()) {
        QByteArray name;
        m_folderFd = FileUtils::openParentBelow(m_root, m_target, &name);
        if (m_folderFd < 0) {
            if (errno == ELOOP || errno == ENOTDIR)
                LOG_E << "a link on the way, refused" << m_target;
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    struct stat old;
    // Below a root a link in the target's place is replaced, not followed.
    if (::fstatat(this->folder(), nameOf(m_target).constData(), &old, m_folderFd >= 0 ? AT_SYMLINK_NOFOLLOW : 0)
        == 0)
        return openNamed(mode, S_ISLNK(old.st_mode) ? -1 : int(old.st_mode & 07777));
    if (errno == ENOENT && FileUtils::canLinkUnnamed()) {
        int fd;
        do {
            fd = ::openat(this->folder(), m_folderFd >= 0 ? "." : QFile::encodeName(folder).constData(),
                          O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_t(FileUtils::creationModeIn(folder)));
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            if (QFile::open(fd, mode, QFileDevice::AutoCloseHandle)) {
                m_unnamed = true;
                return true;
            }
            ::close(fd);
            releaseFolder();
            return false;
        }
        // A file system without unnamed files takes a named temporary.
    }
    return openNamed(mode, -1);
}

bool SaveFile::openNamed(OpenMode mode, int oldMode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = tempNameBeside(m_target);
        const QByteArray name = nameOf(temp);
        const int fd = ::openat(folder(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                mode_t(FileUtils::creationModeIn(FileUtils::absolutePath(m_target))));
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            releaseFolder();
            return false;
        }
        // A replaced file keeps its permissions.
        if (oldMode >= 0)
            ::fchmod(fd, mode_t(oldMode));
        setFileName(temp);
        if (!QFile::open(fd, mode, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            ::unlinkat(folder(), name.constData(), 0);
            releaseFolder();
            return false;
        }
        m_temp = temp;
        return true;
    }
    setErrorString(QStringLiteral("no free temporary name"));
    releaseFolder();
    return false;
}

namespace {
std::atomic<bool> g_linkByDescriptorRefused{false};
}

bool FileUtils::canLinkUnnamed()
{
    // A link by descriptor alone needs a privilege before 6.10: /proc then.
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

int FileUtils::linkUnnamed(int fd, const char *target)
{
    return linkUnnamed(fd, AT_FDCWD, target);
}

int FileUtils::linkUnnamed(int fd, int folderFd, const char *target)
{
    // Once refused, /proc is asked at once for every later file.
    if (!g_linkByDescriptorRefused.load(std::memory_order_relaxed)) {
        if (::linkat(fd, "", folderFd, target, AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT && errno != EPERM && errno != EINVAL)
            return -1;
        g_linkByDescriptorRefused.store(true, std::memory_order_relaxed);
    }
    char proc[48];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, proc, folderFd, target, AT_SYMLINK_FOLLOW);
}

bool SaveFile::linkUnnamed(bool *replacing)
{
    *replacing = false;
    if (FileUtils::linkUnnamed(handle(), folder(), nameOf(m_target).constData()) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    // Another writer made the target meanwhile: it is replaced, as a named
    // temporary would have replaced it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = tempNameBeside(m_target);
        if (FileUtils::linkUnnamed(handle(), folder(), nameOf(temp).constData()) == 0) {
            m_temp = temp;
            *replacing = true;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

bool SaveFile::commit()
{
    if (!isOpen() || (m_temp.isEmpty() && !m_unnamed))
        return false;
    const QByteArray target = nameOf(m_target);
    bool ok = flush() && error() == NoError;
    if (m_unnamed) {
        if (!ok) {
            discard();
            return false;
        }
        // Noted before it has a name, as a rename below notes it first: a
        // sync that takes the list after the name is there syncs it.
        FileUtils::addPendingSync(m_target);
        bool replacing = false;
        if (!linkUnnamed(&replacing)) {
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            discard();
            return false;
        }
        m_unnamed = false;
        if (!replacing) {
            QFile::close();
            if (error() != NoError) {
                // The bytes may not all have reached the file: it is not kept.
                ::unlinkat(folder(), target.constData(), 0);
                releaseFolder();
                return false;
            }
            releaseFolder();
            return true;
        }
        // Linked beside the target: on to the rename over it.
    }
    struct stat st;
    const bool replacing = ::fstatat(folder(), target.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    // The old content goes only for data already on the disk.
    if (ok && replacing)
        ok = ::fsync(handle()) == 0;
    QFile::close();
    ok = ok && error() == NoError;
    if (!ok) {
        discard();
        return false;
    }
    // The new file's data and its name reach the disk with the index that
    // names it (a replaced file's data already did).
    if (replacing)
        FileUtils::addPendingFolder(FileUtils::absolutePath(m_target));
    else
        FileUtils::addPendingSync(m_target);
    if (::renameat(folder(), nameOf(m_temp).constData(), folder(), target.constData()) != 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        discard();
        return false;
    }
    m_temp.clear();
    releaseFolder();
    return true;
}

void SaveFile::cancelWriting()
{
    discard();
}

void SaveFile::discard()
{
    // An unnamed file goes with its descriptor.
    m_unnamed = false;
    if (isOpen())
        QFile::close();
    if (!m_temp.isEmpty()) {
        ::unlinkat(folder(), nameOf(m_temp).constData(), 0);
        m_temp.clear();
    }
    releaseFolder();
}

bool FileUtils::makePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString parent = QFileInfo(absolute).absolutePath();
    if (!QDir().mkpath(parent)) {
        LOG_E << "cannot create the private folder" << absolute;
        return false;
    }
    const QByteArray name = QFile::encodeName(absolute);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        LOG_E << "cannot create the private folder" << absolute << std::strerror(errno);
        return false;
    }
    // Decrypted copies and downloaded programs go into such folders: they
    // must be ours alone, not a link to somewhere else and not readable by
    // others.
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        LOG_E << "the folder is not a private folder of this user" << absolute;
        return false;
    }
    if ((st.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0) {
        LOG_E << "cannot make the folder private" << absolute << std::strerror(errno);
        return false;
    }
    return true;
}

bool FileUtils::makePrivatePath(const QString &path)
{
    return makeMissingFolders(path, true);
}

bool FileUtils::closeEmptyFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    FdCloser closer(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) == 0)
        return true;
    // Other entries are the user's own business: who may list them stays
    // the user's choice.
    if (!QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return false;
    // A file system without modes of its own (FAT) may take the change
    // and keep its mount's modes.
    return ::fchmod(fd, 0700) == 0 && ::fstat(fd, &st) == 0 && (st.st_mode & 077) == 0;
}

bool FileUtils::setTempPath(const QString &path)
{
    if (!makePrivateFolder(path))
        return false;
    QMutexLocker locker(&tempPathMutex());
    rememberedTempPath() = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return true;
}

QString FileUtils::tempPath()
{
    QMutexLocker locker(&tempPathMutex());
    return rememberedTempPath();
}

QString FileUtils::userTempPath(const QString &name)
{
    return QDir::tempPath() + QLatin1Char('/') + name + QLatin1Char('-')
           + QString::number(::geteuid());
}

// Removes name from the open folder folderFd: a folder with everything in
// it, anything else as itself (a link as a link; only a regular file is
// wiped).
static bool removeEntryAt(int folderFd, const QByteArray &name, const QString &path, bool wipe)
{
    struct stat st;
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISDIR(st.st_mode)) {
        struct stat folderStat;
        return ::fstat(folderFd, &folderStat) == 0 && removeTreeAt(folderFd, name, path, wipe, folderStat.st_dev);
    }
    if (wipe && S_ISREG(st.st_mode))
        return wipeAndUnlinkAt(folderFd, name.constData(), path);
    return ::unlinkat(folderFd, name.constData(), 0) == 0;
}

bool FileUtils::removeFile(const QString &path, bool wipe)
{
    LOG_D << "FileUtils::removeFile " << path;
    QByteArray folder, name;
    if (!splitPath(path, &folder, &name))
        return removeDir(path, false);
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return removeDir(path, false);
    FdCloser closer(folderFd);

    struct stat st;
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return removeDir(path, false);
    if (S_ISDIR(st.st_mode))
        return removeDir(path, wipe);
    return removeEntryAt(folderFd, name, path, wipe);
}

bool FileUtils::removeFileBelow(const QString &root, const QString &path, bool wipe)
{
    QByteArray name;
    const int folderFd = openParentBelow(root, path, &name);
    if (folderFd < 0) {
        if (errno != ENOENT)
            LOG_E << "not removed, its folder is not a folder of" << root << ":" << path << std::strerror(errno);
        return false;
    }
    FdCloser closer(folderFd);
    return removeEntryAt(folderFd, name, path, wipe);
}

void FileUtils::removeListBelow(const QString &root, const QStringList &paths, bool wipe)
{
    for (const QString &path : paths)
        removeFileBelow(root, path, wipe);
}

void FileUtils::removeListDelayedBelow(const QString &root, const QStringList &paths, bool wipe)
{
    QThreadPool::globalInstance()->start([root, paths, wipe] { removeListBelow(root, paths, wipe); });
}

bool FileUtils::removeDir(const QString &path, bool wipe)
{
    QByteArray folder, name;
    if (!splitPath(path, &folder, &name)) {
        LOG_D << "FileUtils::removeDir" << path;
        return false;
    }
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        LOG_D << "FileUtils::removeDir" << path;
        return false;
    }
    FdCloser closer(folderFd);

    struct stat st;
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        LOG_D << "FileUtils::removeDir" << path;
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        LOG_D << "FileUtils::removeDir" << path;
        // A link to a folder goes as a link, its target stays.
        if (S_ISLNK(st.st_mode))
            return ::unlinkat(folderFd, name.constData(), 0) == 0;
        return false;
    }
    struct stat folderStat;
    if (::fstat(folderFd, &folderStat) != 0)
        return false;
    return removeTreeAt(folderFd, name, path, wipe, folderStat.st_dev);
}

void FileUtils::removeList(const QStringList &paths, bool wipe)
{
    LOG_D << "FileUtils::removeList " << paths;
    for (const QString &path : paths)
        removeFile(path, wipe);
}

bool FileUtils::removePath(const QString &path, bool wipe)
{
    return removeFile(path, wipe);
}

void FileUtils::removeDelayed(const QString &path, bool wipe)
{
    LOG_D << "FileUtils::removeDelayed" << path;
    QThreadPool::globalInstance()->start([path, wipe] { removeFile(path, wipe); });
}

void FileUtils::removeListDelayed(const QStringList &paths, bool wipe)
{
    QThreadPool::globalInstance()->start([paths, wipe] { removeList(paths, wipe); });
}

bool FileUtils::wipe(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return wipeAt(AT_FDCWD, name.constData(), path);
}

qint64 FileUtils::dirSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile())
            total += info.size();
    }
    return total;
}

qint64 FileUtils::totalSize(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        const QString name = info.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (!isRealDir(info)) {
            if (info.exists() && info.isFile())
                total += info.size();
        } else {
            total += dirSize(path);
        }
    }
    return total;
}

QString FileUtils::numberText(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString FileUtils::kibText(qint64 kib)
{
    return QCoreApplication::translate("FileUtils", "%1 KB").arg(numberText(double(kib), 0));
}

QString FileUtils::sizeToString(qint64 bytes)
{
    const qint64 kib = 1024;
    const qint64 mib = kib * 1024;
    const qint64 gib = mib * 1024;
    if (bytes <= 0)
        return QCoreApplication::translate("FileUtils", "0 KB");
    if (bytes <= kib)
        return QCoreApplication::translate("FileUtils", "1 KB");
    // Single precision, as the sizes have always been shown.
    const float value = float(bytes);
    if (bytes <= mib)
        return QCoreApplication::translate("FileUtils", "%1 KB")
            .arg(numberText(value / float(kib), 2));
    if (bytes <= gib)
        return QCoreApplication::translate("FileUtils", "%1 MB")
            .arg(numberText(value / float(mib), 2));
    return QCoreApplication::translate("FileUtils", "%1 GB")
        .arg(numberText(value / float(gib), 2));
}

bool FileUtils::isValidFileName(const QString &name)
{
    return Brendle::isValidName(name, Brendle::NameRules::Portable);
}

bool FileUtils::isWritableDir(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QFile probe(folder + QLatin1Char('/') + QUuid::createUuid().toString());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

QString FileUtils::uuidToFileName(const QUuid &id)
{
    return id.toString(QUuid::Id128);
}

QUuid FileUtils::formatGuid(const QString &name)
{
    if (name.size() != 32)
        return QUuid();
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return QUuid();
    }
    const QString text = QLatin1Char('{') + name.mid(0, 8) + QLatin1Char('-') + name.mid(8, 4)
                         + QLatin1Char('-') + name.mid(12, 4) + QLatin1Char('-')
                         + name.mid(16, 4) + QLatin1Char('-') + name.mid(20, 12)
                         + QLatin1Char('}');
    return QUuid(text);
}

int FileUtils::setFileTime(const QString &path, const QDateTime &time)
{
    if (!time.isValid())
        return -1;
    const QByteArray name = QFile::encodeName(path);
    const qint64 seconds = time.toSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    int result = ::utimensat(AT_FDCWD, name.constData(), times, 0);
    if (result == 0) {
        // Some file systems shift what they store (FAT by the daylight-saving
        // offset); aim off by the shift so the stored time comes out right.
        struct stat st;
        if (::stat(name.constData(), &st) == 0 && qint64(st.st_mtim.tv_sec) != seconds) {
            const qint64 corrected = seconds + (seconds - qint64(st.st_mtim.tv_sec));
            times[0].tv_sec = time_t(corrected);
            times[1] = times[0];
            result = ::utimensat(AT_FDCWD, name.constData(), times, 0);
        }
    }
    return result == 0 ? 0 : -1;
}

int FileUtils::getFileSystemType(const QString &path, int *notFat32)
{
    // The volume of a path that does not exist yet is the one of its nearest
    // existing folder.
    QString probe = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!probe.isEmpty() && !QFileInfo::exists(probe)) {
        const QString parent = QFileInfo(probe).absolutePath();
        probe = parent == probe ? QString() : parent;
    }
    if (probe.isEmpty()) {
        LOG_E << "Brendle::FileUtils::getFileSystemType"
              << "GetVolumePathName failed with error" << ENOENT;
        return 3;
    }
    struct statfs info;
    const QByteArray name = QFile::encodeName(probe);
    if (::statfs(name.constData(), &info) != 0) {
        LOG_D << "Brendle::FileUtils::getFileSystemType" << "GetVolumeInformation error" << errno;
        return 2;
    }
    // Every FAT variant has the 4 GiB file limit that callers test for.
    if (notFat32)
        *notFat32 = info.f_type == MSDOS_SUPER_MAGIC ? 0 : 1;
    return 0;
}

} // namespace Brendle
