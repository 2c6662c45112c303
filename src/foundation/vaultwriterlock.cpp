#include "vaultwriterlock.h"

#include "fileutils.h"
#include "vyrlogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSysInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace Brendle {

const QLatin1String VaultWriterLock::FileName("writer.lock");

namespace {

// A lock file is a few short lines; anything longer is not one.
constexpr qint64 kMaxLockFileSize = 4096;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file at the path is the one open on fd (never follows a link).
bool pathIsFile(const QString &path, int fd)
{
    struct stat atPath, opened;
    return ::lstat(encoded(path).constData(), &atPath) == 0 && ::fstat(fd, &opened) == 0
           && S_ISREG(atPath.st_mode) && sameFile(atPath, opened);
}

QByteArray readFd(int fd)
{
    QByteArray bytes(int(kMaxLockFileSize) + 1, '\0');
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + total, size_t(bytes.size() - total), off_t(total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    bytes.truncate(int(total));
    return bytes;
}

bool writeFd(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

bool noRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// The name of a process's program, as /proc shows it ("" when unknown).
QByteArray programOf(qint64 pid)
{
    char target[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return QByteArray();
    QByteArray path(target, int(n));
    // A program replaced on the disk while it runs.
    if (path.endsWith(" (deleted)"))
        path.chop(10);
    return path.mid(path.lastIndexOf('/') + 1);
}

// The lines of a lock file: process id, program, host name, machine id and
// boot id (the lines older builds write too).
struct Content
{
    qint64 pid = 0;
    QByteArray program;
    QString host;
    QByteArray machine;
    QByteArray boot;
};

bool parse(const QByteArray &bytes, Content *content)
{
    if (bytes.size() > kMaxLockFileSize)
        return false;
    const QList<QByteArray> lines = bytes.split('\n');
    bool pidOk = false;
    content->pid = lines.value(0).trimmed().toLongLong(&pidOk);
    if (!pidOk || content->pid <= 0)
        return false;
    content->program = lines.value(1).trimmed();
    content->host = QString::fromUtf8(lines.value(2).trimmed());
    content->machine = lines.value(3).trimmed();
    content->boot = lines.value(4).trimmed();
    return true;
}

// Where a lock file was written, as far as this computer can tell.
struct Origin
{
    // By this computer in the run it is in now: its processes are the ones
    // seen here.
    bool thisRun = false;
    // With this machine id, by a run before this one: this computer before
    // it restarted, or a copy of its system image (a cloned computer that
    // kept the name, or got another) running elsewhere.
    bool earlierRun = false;
    bool thisMachine = false;
    bool thisHost = false;
};

// Two clones of one system image share the machine id, and two computers
// may share a host name, but a boot id is new at every start: the machine id
// with the boot id make this computer, whatever its host name is now. Locks
// without them (older builds, systems without the ids) go by the host name.
Origin originOf(const Content &content)
{
    Origin origin;
    origin.thisHost = content.host == QSysInfo::machineHostName();
    const QByteArray ownMachine = QSysInfo::machineUniqueId();
    origin.thisMachine = content.machine.isEmpty() || ownMachine.isEmpty()
                             ? origin.thisHost
                             : content.machine == ownMachine;
    if (!origin.thisMachine)
        return origin;
    const QByteArray ownBoot = QSysInfo::bootUniqueId();
    if (content.boot.isEmpty() || ownBoot.isEmpty())
        origin.thisRun = origin.thisHost;
    else if (content.boot == ownBoot)
        origin.thisRun = true;
    else
        origin.earlierRun = true;
    return origin;
}

// For a lock of this computer's run: its process still runs.
bool holderRuns(const Content &content)
{
    if (::kill(pid_t(content.pid), 0) != 0 && errno == ESRCH)
        return false;
    const QByteArray program = programOf(content.pid);
    // A process id that another program has by now.
    return content.program.isEmpty() || program.isEmpty() || program == content.program;
}

QByteArray ownContent()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + '\n' + programOf(pid) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
           + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

std::atomic<VaultWriterLock::FlockFunction> g_flock{nullptr};
std::atomic<VaultWriterLock::ReachCheck> g_reach{nullptr};

enum class Flock {
    Locked,      // this descriptor holds it now
    Busy,        // another one holds it
    Unsupported, // the file system takes no locks (a share without a lock manager)
};

Flock lockFile(int fd)
{
    const VaultWriterLock::FlockFunction function = g_flock.load();
    int result;
    do
        result = function ? function(fd, LOCK_EX | LOCK_NB) : ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return Flock::Locked;
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOTSUP ? Flock::Unsupported : Flock::Busy;
}

// Whether flock on the file is seen by every process that could hold it: on
// a local file system, yes. A network share may pass locks to the server,
// or keep them on each client; a FUSE file system may be either.
bool reachesEveryHolder(int fd)
{
    if (const VaultWriterLock::ReachCheck check = g_reach.load())
        return check(fd);
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (quint32(fs.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0xF2F52010: // f2fs
    case 0x2FC12FC1: // zfs
    case 0xCA451A4E: // bcachefs
    case 0x3153464A: // jfs
    case 0x52654973: // reiserfs
    case 0x3434:     // nilfs
    case 0x01021994: // tmpfs
    case 0x858458F6: // ramfs
    case 0x794C7630: // overlayfs
    case 0x4D44:     // vfat
    case 0x2011BAB0: // exfat
    case 0x7366746E: // ntfs3
    case 0x482B:     // hfsplus
        return true;
    default:
        return false;
    }
}

// A lock left behind that may be taken over without asking: one of this
// computer's run whose process is gone, or one of an earlier run where
// flock showed that no process holds it.
bool mayTakeOver(const Content &left, Flock flocked, int fd)
{
    const Origin origin = originOf(left);
    if (origin.thisRun)
        return left.pid == QCoreApplication::applicationPid() || !holderRuns(left);
    return origin.earlierRun && flocked == Flock::Locked && reachesEveryHolder(fd);
}

} // namespace

void VaultWriterLock::setFlockFunction(FlockFunction function)
{
    g_flock.store(function);
}

void VaultWriterLock::setReachCheck(ReachCheck check)
{
    g_reach.store(check);
}

struct VaultWriterLock::Shared
{
    QString key;
    QString path;
    int fd = -1;
    QByteArray content;
    // The file itself, which a folder that moved takes along.
    dev_t device = 0;
    ino_t inode = 0;

    bool own() const
    {
        struct stat atPath;
        return ::lstat(encoded(path).constData(), &atPath) == 0 && S_ISREG(atPath.st_mode)
               && atPath.st_dev == device && atPath.st_ino == inode && readFd(fd) == content;
    }
    // Only the file this holder wrote goes; one that replaced it stays.
    ~Shared()
    {
        if (own())
            ::unlink(encoded(path).constData());
        ::close(fd);
    }
};

namespace {

// The locks this process holds, by folder. Never destroyed: vaults that
// live until the static objects go let go of their locks then.
QMutex &registryMutex()
{
    static auto *mutex = new QMutex;
    return *mutex;
}

QHash<QString, std::weak_ptr<VaultWriterLock::Shared>> &registry()
{
    static auto *locks = new QHash<QString, std::weak_ptr<VaultWriterLock::Shared>>;
    return *locks;
}

QString keyFor(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// 1: a regular file, 0: nothing there, -1: something else (a link, a FIFO):
// never opened, as reading a FIFO would wait for ever.
int kindOf(const QString &path)
{
    struct stat st;
    if (::lstat(encoded(path).constData(), &st) != 0)
        return 0;
    return S_ISREG(st.st_mode) ? 1 : -1;
}

// Opens the file at the path when it is a regular file (never waits on a
// FIFO, never follows a link); -1 otherwise.
int openRegular(const QString &path, int flags)
{
    const int fd = ::open(encoded(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

VaultWriterLock::VaultWriterLock() = default;

VaultWriterLock::~VaultWriterLock()
{
    release();
}

QString VaultWriterLock::lockPath(const QString &folder)
{
    return folder + QLatin1Char('/') + FileName;
}

namespace {

VaultWriterLock::Result heldBy(const QString &folder)
{
    const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(folder);
    LOG_I << "the vault is open elsewhere" << folder << "computer" << holder.computer << "process" << holder.pid;
    return holder.known && holder.thisComputer ? VaultWriterLock::HeldHere : VaultWriterLock::HeldElsewhere;
}

// A new lock file with this process's content, or -1 (errno says why: EEXIST
// when one is there). One whose content does not reach the disk is no lock
// and goes again.
int createLockFile(const QString &path, const QByteArray &content)
{
    const int fd = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      mode_t(FileUtils::creationModeIn(QFileInfo(path).absolutePath()) & 0644));
    if (fd < 0)
        return -1;
    // Another process may look at it for a moment (and find it empty).
    for (int tries = 0; lockFile(fd) == Flock::Busy; ++tries) {
        if (tries == 50) {
            if (pathIsFile(path, fd))
                ::unlink(encoded(path).constData());
            ::close(fd);
            errno = EEXIST;
            return -1;
        }
        ::usleep(2000);
    }
    if (!writeFd(fd, content) || !pathIsFile(path, fd)) {
        const int error = errno;
        if (pathIsFile(path, fd))
            ::unlink(encoded(path).constData());
        ::close(fd);
        errno = error ? error : EIO;
        return -1;
    }
    return fd;
}

VaultWriterLock::Result failedFor(const QString &folder, int error)
{
    LOG_W << "the vault folder takes no lock file" << folder << ::strerror(error);
    return noRoom(error) ? VaultWriterLock::NoRoom : VaultWriterLock::NotPossible;
}

// A lock file that is free to take but cannot be written. In a folder that
// takes writes the vault's own files still could be: that is no folder
// without locks but one whose lock nobody can hold.
VaultWriterLock::Result unwritable(const QString &folder, int error)
{
    if (error == EROFS || ::access(encoded(folder).constData(), W_OK) != 0)
        return failedFor(folder, error);
    LOG_W << "the lock file of the vault cannot be written" << VaultWriterLock::lockPath(folder) << ::strerror(error);
    return VaultWriterLock::Unwritable;
}

} // namespace

VaultWriterLock::Result VaultWriterLock::acquire(const QString &folder)
{
    if (m_shared && m_folder == folder)
        return Taken;
    release();
    // Kept also when not taken: renew() tries again.
    m_folder = folder;
    QMutexLocker locker(&registryMutex());
    const QString key = keyFor(folder);
    if (std::shared_ptr<Shared> held = registry().value(key).lock()) {
        m_shared = held;
        m_folder = folder;
        return Taken;
    }
    const QString path = lockPath(folder);
    const QByteArray content = ownContent();
    // A file that goes between two steps is looked at again.
    for (int round = 0; round < 3; ++round) {
        if (kindOf(path) < 0) {
            LOG_W << "the lock of the vault is no file" << path;
            return HeldElsewhere;
        }
        int fd = createLockFile(path, content);
        if (fd < 0 && errno != EEXIST)
            return failedFor(folder, errno);
        if (fd < 0) {
            fd = openRegular(path, O_RDWR);
            if (fd < 0 && errno == ENOENT)
                continue;
            // One that cannot be written is judged as any other (read, and
            // locked, through a read-only descriptor); it is only never
            // taken.
            const int writeError = fd < 0 ? errno : 0;
            if (fd < 0)
                fd = openRegular(path, O_RDONLY);
            if (fd < 0 && errno == ENOENT)
                continue;
            if (fd < 0)
                return heldBy(folder);
            struct stat st;
            if (::fstat(fd, &st) == 0) {
                // This process's own: held for the folder under the name it
                // had before it moved.
                for (const std::weak_ptr<Shared> &entry : qAsConst(registry())) {
                    std::shared_ptr<Shared> held = entry.lock();
                    if (held && held->device == st.st_dev && held->inode == st.st_ino) {
                        ::close(fd);
                        m_shared = held;
                        m_folder = folder;
                        return Taken;
                    }
                }
            }
            // A running holder keeps its file locked; so does one that is
            // taking it over right now. Where the file system takes no locks
            // what the file names decides.
            const Flock flocked = lockFile(fd);
            if (flocked == Flock::Busy) {
                ::close(fd);
                return heldBy(folder);
            }
            if (!pathIsFile(path, fd)) {
                ::close(fd);
                continue;
            }
            Content left;
            if (!parse(readFd(fd), &left) || !mayTakeOver(left, flocked, fd)) {
                ::close(fd);
                return heldBy(folder);
            }
            if (writeError != 0) {
                ::close(fd);
                return unwritable(folder, writeError);
            }
            // Taken over in place, under the file's lock: no second file,
            // which a full disk would not take, and no moment without a lock.
            LOG_I << "taking over the lock that process" << left.pid << "left in" << folder;
            if (!writeFd(fd, content)) {
                const int error = errno;
                ::close(fd);
                return failedFor(folder, error);
            }
            // Without flock two may take it over at once: the content that
            // stays is the holder's.
            if (flocked == Flock::Unsupported && readFd(fd) != content) {
                ::close(fd);
                return heldBy(folder);
            }
        }
        auto shared = std::make_shared<Shared>();
        shared->key = key;
        shared->path = path;
        shared->fd = fd;
        shared->content = content;
        struct stat st;
        ::fstat(fd, &st);
        shared->device = st.st_dev;
        shared->inode = st.st_ino;
        registry().insert(key, shared);
        m_shared = std::move(shared);
        m_folder = folder;
        return Taken;
    }
    return heldBy(folder);
}

VaultWriterLock::Result VaultWriterLock::renew()
{
    if (!m_shared)
        return m_folder.isEmpty() ? NotPossible : acquire(m_folder);
    QMutexLocker locker(&registryMutex());
    if (m_shared->own())
        return Taken;
    const QString folder = QFileInfo(m_shared->path).path();
    const int kind = kindOf(m_shared->path);
    if (kind < 0)
        return heldBy(folder);
    int fd = -1;
    if (kind > 0) {
        // Put back from outside with this process's own content (a sync
        // client that deleted and restored it): nobody else's, so kept.
        fd = openRegular(m_shared->path, O_RDWR);
        if (fd < 0 && errno != ENOENT) {
            const int error = errno;
            const Holder there = holderOf(folder);
            if (there.known && there.thisComputer && there.pid == QCoreApplication::applicationPid())
                return unwritable(folder, error);
        }
        Content there;
        if (fd < 0 || lockFile(fd) == Flock::Busy || !pathIsFile(m_shared->path, fd)
            || !parse(readFd(fd), &there) || !originOf(there).thisRun
            || there.pid != QCoreApplication::applicationPid() || !writeFd(fd, m_shared->content)) {
            if (fd >= 0)
                ::close(fd);
            return heldBy(folder);
        }
        LOG_I << "the lock file of the vault was replaced by one of this process; kept" << m_shared->path;
    } else {
        // Deleted from outside: written again, into the same shared hold.
        fd = createLockFile(m_shared->path, m_shared->content);
        if (fd < 0)
            return errno == EEXIST ? heldBy(folder) : failedFor(folder, errno);
        LOG_I << "the lock file of the vault was deleted; written again" << m_shared->path;
    }
    struct stat st;
    ::fstat(fd, &st);
    ::close(m_shared->fd);
    m_shared->fd = fd;
    m_shared->device = st.st_dev;
    m_shared->inode = st.st_ino;
    return Taken;
}

bool VaultWriterLock::isHeld() const
{
    return m_shared != nullptr;
}

bool VaultWriterLock::isOwn() const
{
    if (!m_shared)
        return false;
    QMutexLocker locker(&registryMutex());
    return m_shared->own();
}

bool VaultWriterLock::isLinked() const
{
    if (!m_shared)
        return false;
    QMutexLocker locker(&registryMutex());
    struct stat st;
    return ::fstat(m_shared->fd, &st) == 0 && st.st_nlink > 0;
}

void VaultWriterLock::release()
{
    if (!m_shared)
        return;
    // Under the mutex: the last one out removes the file before anyone of
    // this process can take the folder again.
    QMutexLocker locker(&registryMutex());
    const QString key = m_shared->key;
    m_shared.reset();
    auto it = registry().find(key);
    if (it != registry().end() && it->expired())
        registry().erase(it);
    m_folder.clear();
}

VaultWriterLock::Holder VaultWriterLock::holderOf(const QString &folder)
{
    Holder holder;
    RegularFile file(lockPath(folder));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLockFileSize)
        return holder;
    Content content;
    if (!parse(file.read(kMaxLockFileSize + 1), &content))
        return holder;
    holder.known = true;
    holder.pid = content.pid;
    holder.computer = content.host;
    const Origin origin = originOf(content);
    holder.thisComputer = origin.thisRun;
    holder.thisMachineId = !origin.thisRun && !content.machine.isEmpty()
                           && content.machine == QSysInfo::machineUniqueId();
    holder.thisHostName = origin.thisHost;
    return holder;
}

bool VaultWriterLock::takeOver(const QString &folder, const Holder &shown)
{
    const Holder now = holderOf(folder);
    if (now.known != shown.known || now.pid != shown.pid || now.computer != shown.computer
        || now.thisComputer != shown.thisComputer || now.thisMachineId != shown.thisMachineId) {
        LOG_I << "the lock of the vault changed hands meanwhile" << folder;
        return false;
    }
    // A process of this computer is seen by its lock: it runs.
    if (now.known && now.thisComputer)
        return false;
    LOG_I << "taking over the lock of the vault from" << now.computer << now.pid << folder;
    const QString path = lockPath(folder);
    if (kindOf(path) < 0)
        return ::unlink(encoded(path).constData()) == 0;
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0)
        return kindOf(path) == 0;
    // Fails while the holder keeps the file locked, as a live process on a
    // file system that passes locks on does; what it names is read again
    // under that lock (or without, where the file system takes none).
    bool same = lockFile(fd) != Flock::Busy && pathIsFile(path, fd);
    Content content;
    const bool known = same && parse(readFd(fd), &content);
    same = same && known == shown.known && (!known || (content.pid == shown.pid && content.host == shown.computer));
    const bool removed = same && ::unlink(encoded(path).constData()) == 0;
    ::close(fd);
    return removed || kindOf(path) == 0;
}

} // namespace Brendle
