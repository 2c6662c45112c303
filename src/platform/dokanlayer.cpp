#include "dokanlayer.h"

#define FUSE_USE_VERSION 312
#include <fuse.h>
#include <fuse_lowlevel.h>

#include "fuserequest.h"
#include "namelimit.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// How the FUSE requests reach the table (high-level libfuse API, paths):
//
//   getattr        getFileInformation (the handle's context with a handle; a
//                  path-only stat borrows the context of a handle open on that
//                  path, else runs without context: no open, no lock taken here)
//   readdir        findFiles on the handle of opendir; "." and ".." added here;
//                  with attributes (readdirplus) when the kernel asks for them
//   opendir        openDirectory (isDirectory set); releasedir: cleanup + closeFile
//   open           createFile: O_RDONLY/O_WRONLY/O_RDWR -> GenericRead/GenericWrite,
//                  share All, O_TRUNC -> TruncateExisting else OpenExisting
//   create         createFile: O_EXCL -> CreateNew, O_TRUNC -> CreateAlways,
//                  else OpenAlways
//   read / write   readFile / writeFile at the offset (write gets libfuse's read-only buffer)
//   flush          not offered: close(2) does not sync, as on a local file system
//   fsync          flushFileBuffers
//   release        cleanup + closeFile, then the handle is gone
//   truncate       setEndOfFile (path-only: a writable handle open on the path, else
//                  createFile(GenericWrite, OpenExisting) + setEndOfFile + cleanup + close)
//   utimens        setFileTime (atime, mtime; UTIME_OMIT -> null, UTIME_NOW -> now)
//   chmod          setFileAttributes (ReadOnly when the owner write bit is off)
//   chown          success, nothing called
//   unlink         createFile(Delete, OpenExisting) + deleteFile (check) +
//                  cleanup(deleteOnClose) + closeFile. A file open at the time
//                  is first renamed by libfuse to a hidden name of its own
//                  (".fuse_hidden" and 16 hex digits): that rename (told from a
//                  program's by the request libfuse serves) is the unlink
//                  here, and the name stays the layer's, served by the open
//                  handles (a stat with no handle, as fstat sends, needs a path)
//                  until libfuse unlinks it after the last close
//   rmdir          openDirectory + deleteDirectory (check) + cleanup(deleteOnClose) + closeFile
//   mkdir          createDirectory + cleanup + closeFile
//   rename         POSIX type checks here, then createFile(Delete, OpenExisting) +
//                  moveFile(replace unless RENAME_NOREPLACE) + cleanup + closeFile;
//                  RENAME_EXCHANGE -> EINVAL
//   statfs         getDiskFreeSpace; name length from getVolumeInformation at mount
//   destroy        unmount, once, after every handle was closed
//   link, symlink, mknod: EPERM. lock/flock/fallocate/xattr: not offered (the kernel
//   then keeps locks locally and reports EOPNOTSUPP); lockFile, unlockFile and
//   setAllocationSize are therefore never called through FUSE.

namespace {

// ---------------------------------------------------------------- logging

std::mutex &logMutex()
{
    static std::mutex *m = new std::mutex;
    return *m;
}

DokanLogSink &logSinkSlot()
{
    static DokanLogSink *sink = new DokanLogSink;
    return *sink;
}

void layerLog(int level, const QString &message)
{
    DokanLogSink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        sink = logSinkSlot();
    }
    if (sink)
        sink(level, message);
    else if (level >= 2)
        qWarning().noquote() << message;
    else
        qDebug().noquote() << message;
}

void fuseLogFunction(enum fuse_log_level level, const char *format, va_list ap)
{
    char buffer[1024];
    vsnprintf(buffer, sizeof buffer, format, ap);
    QString text = QString::fromLocal8Bit(buffer).trimmed();
    const int ourLevel = level <= FUSE_LOG_ERR ? 2 : (level <= FUSE_LOG_INFO ? 1 : 0);
    layerLog(ourLevel, QStringLiteral("fuse: ") + text);
}

// ---------------------------------------------------------------- times

constexpr qint64 kFileTimeEpochOffset = 11644473600LL; // seconds from 1601 to 1970
constexpr qint64 kTicksPerSecond = 10000000LL;

struct timespec fileTimeToTimespec(quint64 fileTime)
{
    struct timespec ts{};
    if (fileTime == 0)
        return ts;
    ts.tv_sec = static_cast<time_t>(qint64(fileTime / kTicksPerSecond) - kFileTimeEpochOffset);
    ts.tv_nsec = static_cast<long>((fileTime % kTicksPerSecond) * 100);
    return ts;
}

// ---------------------------------------------------------------- mount table

struct MountEntry
{
    QString mountPoint;
    QString fsType;
    QByteArray superOptions;
};

QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

QList<MountEntry> readMountTable()
{
    QList<MountEntry> entries;
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        const int dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 5 || dash + 1 >= fields.size())
            continue;
        entries.append({unescapeMountField(fields.at(4)), QString::fromLatin1(fields.at(dash + 1)),
                        fields.value(dash + 3)});
    }
    return entries;
}

// The absolute, cleaned path with its parent resolved; the last component
// is not resolved, so neither a live nor a stale mount is touched.
QString resolvedPath(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (absolute == QLatin1String("/"))
        return absolute;
    const QFileInfo info(absolute);
    QString parent = QFileInfo(info.path()).canonicalFilePath();
    if (parent.isEmpty())
        parent = info.path();
    return parent == QLatin1String("/") ? parent + info.fileName() : parent + QLatin1Char('/') + info.fileName();
}

bool findMount(const QString &resolved, MountEntry *entry)
{
    bool found = false;
    for (const MountEntry &e : readMountTable()) {
        if (e.mountPoint == resolved) {
            *entry = e; // the last one is the one on top
            found = true;
        }
    }
    return found;
}

// ---------------------------------------------------------------- unmounting

bool haveFusermount()
{
    return !QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty();
}

// 0 on success, else an errno-like value. No Qt here: also used at exit.
int kernelUnmount(const QByteArray &path, bool lazy)
{
    if (geteuid() == 0) {
        if (umount2(path.constData(), UMOUNT_NOFOLLOW | (lazy ? MNT_DETACH : 0)) == 0)
            return 0;
        return errno;
    }
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>("fusermount3"));
    argv.push_back(const_cast<char *>("-u"));
    argv.push_back(const_cast<char *>("-q"));
    if (lazy)
        argv.push_back(const_cast<char *>("-z"));
    argv.push_back(const_cast<char *>("--"));
    argv.push_back(const_cast<char *>(path.constData()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "fusermount3", nullptr, nullptr, argv.data(), environ) != 0)
        return ENOENT;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return ECHILD;
    }
    return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? 0 : EBUSY;
}

// ---------------------------------------------------------------- handles

// One name of a folder listing with the attributes it had when listed.
struct ListedEntry
{
    QByteArray name;
    struct stat st;
    bool current = true; // false: gone, or its attributes are not known now
};

struct Handle
{
    std::mutex mutex;      // one request at a time per handle
    DokanFileInfo info;
    QString path;          // last known path; kept when the file is unlinked
    bool writable = false;
    bool closed = false;
    bool unlinked = false;
    // A folder's listing, taken when it is read from the start and served
    // in pieces from there; listedAt is the change count it reflects.
    std::vector<ListedEntry> listing;
    bool listed = false;
    quint64 listedAt = 0;
};

// Size and time of a file as the kernel's page cache last saw it.
struct CacheStamp
{
    quint64 size = 0;
    quint64 lastWriteTime = 0;
    bool operator==(const CacheStamp &o) const { return size == o.size && lastWriteTime == o.lastWriteTime; }
};

} // namespace

class DokanSession
{
public:
    DokanOptions options;
    DokanOperations ops;
    QString mountPoint;        // resolved
    QByteArray nativeMountPoint;
    quint32 nameMax = Brendle::MaxNameBytes;
    bool caseInsensitive = false;

    std::mutex fuseMutex;      // guards fuse and detached
    struct fuse *fuse = nullptr;
    bool detached = false;     // lazily unmounted by us

    // Gate: every request passes it; once revoked no callback runs again.
    std::mutex gateMutex;
    std::condition_variable gateCv;
    int inFlight = 0;
    bool revoked = false;
    // Set once the mount is being removed: a request that waits (for an item
    // lock, for a save) gives up rather than hold up the end of the loop.
    std::atomic<bool> closing{false};

    // Counts changes of names and attributes (requests that write, create,
    // remove, rename or set times; changes the program announces): a
    // listing served with attributes brings them up to date when it moved.
    std::atomic<quint64> changes{0};

    std::mutex handlesMutex;
    std::unordered_map<Handle *, std::shared_ptr<Handle>> handles;
    // Per path, under handlesMutex: what the cached pages of that file show.
    // An open whose file still looks like this keeps the pages.
    QHash<QString, CacheStamp> cacheStamps;

    // Guarded by the registry mutex.
    bool loopStarted = false;
    bool loopEnded = false;
    pthread_t loopThread{};
};

namespace {

// ---------------------------------------------------------------- registry

struct Registry
{
    std::mutex mutex;
    std::condition_variable cv;
    std::map<QString, std::shared_ptr<DokanSession>> sessions;
    bool initialized = false;
    bool exitHookInstalled = false;
    QString devicePath;
};

Registry &registry()
{
    // Never destroyed: request threads and the exit hook may outlive statics.
    static Registry *r = new Registry;
    return *r;
}

std::shared_ptr<DokanSession> findSession(const QString &resolved)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.sessions.find(resolved);
    return it == r.sessions.end() ? nullptr : it->second;
}

// A FUSE mount that no process serves any more (its requests fail with
// ENOTCONN), mounted by this user and not by this process: what a run that
// was killed while mounted leaves behind. Only such a mount is ever removed
// without being asked for by its own session.
bool isDeadMount(const QString &resolved)
{
    MountEntry entry;
    if (!findMount(resolved, &entry) || !entry.fsType.startsWith(QLatin1String("fuse")) || findSession(resolved))
        return false;
    bool mine = false;
    for (const QByteArray &option : entry.superOptions.split(',')) {
        if (option.startsWith("user_id="))
            mine = option.mid(8).toLongLong() == qint64(getuid());
    }
    struct stat st;
    return mine && stat(QFile::encodeName(resolved).constData(), &st) != 0 && errno == ENOTCONN;
}

void detachAllAtExit()
{
    // Only the kernel is asked here: callbacks may no longer be safe to run.
    Registry &r = registry();
    std::vector<QByteArray> paths;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (const auto &entry : r.sessions)
            paths.push_back(entry.second->nativeMountPoint);
    }
    for (const QByteArray &path : paths)
        kernelUnmount(path, true);
}

// ---------------------------------------------------------------- helpers

DokanSession *currentSession()
{
    return static_cast<DokanSession *>(fuse_get_context()->private_data);
}

thread_local int t_callDepth = 0;
thread_local DokanSession *t_callSession = nullptr;

class Call
{
public:
    explicit Call(DokanSession *session) : m_session(session), m_outer(t_callSession)
    {
        ++t_callDepth;
        t_callSession = session;
        std::lock_guard<std::mutex> lock(m_session->gateMutex);
        m_ok = !m_session->revoked;
        if (m_ok)
            ++m_session->inFlight;
    }
    ~Call()
    {
        --t_callDepth;
        t_callSession = m_outer;
        if (!m_ok)
            return;
        std::lock_guard<std::mutex> lock(m_session->gateMutex);
        if (--m_session->inFlight == 0)
            m_session->gateCv.notify_all();
    }
    bool ok() const { return m_ok; }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

private:
    DokanSession *m_session;
    DokanSession *m_outer;
    bool m_ok = false;
};

// Counts a change of names or attributes when the request ends, after the
// change is made and before the kernel hears of it.
class ChangeNote
{
public:
    explicit ChangeNote(DokanSession *session, bool counts = true) : m_session(counts ? session : nullptr) {}
    ~ChangeNote()
    {
        if (m_session)
            m_session->changes.fetch_add(1);
    }
    ChangeNote(const ChangeNote &) = delete;
    ChangeNote &operator=(const ChangeNote &) = delete;

private:
    DokanSession *m_session;
};

template <typename F>
int guarded(F &&f)
{
    try {
        return f();
    } catch (...) {
        layerLog(2, QStringLiteral("exception left a file-system callback"));
        return DokanStatus::GeneralFailure;
    }
}

int toFuse(int status)
{
    return -dokanStatusToErrno(status);
}

bool toVaultPath(const char *path, QString *out)
{
    if (!path)
        return false;
    static QTextCodec *codec = QTextCodec::codecForMib(106); // UTF-8
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    *out = codec->toUnicode(path, int(strlen(path)), &state);
    return state.invalidChars == 0;
}

DokanFileInfo newInfo(DokanSession *s)
{
    DokanFileInfo info;
    info.dokanOptions = &s->options;
    info.processId = quint32(fuse_get_context()->pid);
    return info;
}

Handle *handleOf(struct fuse_file_info *fi)
{
    return fi ? reinterpret_cast<Handle *>(fi->fh) : nullptr;
}

// The path for a request on a handle: the one FUSE gives, else the last known.
// Paths of handles change under handlesMutex (renames follow them).
QString handlePath(DokanSession *s, Handle *h, const char *path)
{
    QString p;
    const bool given = path && toVaultPath(path, &p);
    std::lock_guard<std::mutex> lock(s->handlesMutex);
    if (given)
        h->path = p;
    return h->path;
}

void registerHandle(DokanSession *s, const std::shared_ptr<Handle> &h, struct fuse_file_info *fi)
{
    std::lock_guard<std::mutex> lock(s->handlesMutex);
    s->handles.emplace(h.get(), h);
    fi->fh = reinterpret_cast<uint64_t>(h.get());
}

// Whether the path's last name is one that libfuse gives a file unlinked
// while open: ".fuse_hidden" and 16 hex digits.
bool isHiddenName(const QString &path)
{
    static const QLatin1String prefix(".fuse_hidden");
    const QStringRef name = path.midRef(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.size() != prefix.size() + 16 || !name.startsWith(prefix))
        return false;
    for (const QChar c : name.mid(prefix.size())) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return false;
    }
    return true;
}

// A handle open on the path with a context, for requests that come without
// a handle; writable asks for a handle opened for writing. The handles of an
// unlinked file serve its hidden name only.
std::shared_ptr<Handle> borrowHandle(DokanSession *s, const QString &path, bool writable)
{
    // A file of the vault may carry such a name too; an unlinked one is
    // preferred under it.
    const bool hidden = isHiddenName(path);
    std::shared_ptr<Handle> live;
    std::lock_guard<std::mutex> lock(s->handlesMutex);
    for (const auto &entry : s->handles) {
        Handle *h = entry.first;
        if (h->path != path || h->info.context == 0 || h->info.isDirectory || (writable && !h->writable))
            continue;
        if (h->unlinked == hidden)
            return entry.second;
        if (!h->unlinked && !live)
            live = entry.second;
    }
    return live;
}

// The file handles open on the path now (not those of a file unlinked before).
std::vector<std::shared_ptr<Handle>> handlesOn(DokanSession *s, const QString &path)
{
    std::vector<std::shared_ptr<Handle>> found;
    std::lock_guard<std::mutex> lock(s->handlesMutex);
    for (const auto &entry : s->handles) {
        Handle *h = entry.first;
        if (h->path == path && !h->unlinked && !h->info.isDirectory)
            found.push_back(entry.second);
    }
    return found;
}

// afterCleanup runs between cleanup and closeFile, while the context is
// still there.
void closeHandle(DokanSession *s, Handle *h, const std::function<void()> &afterCleanup = nullptr)
{
    if (h->closed)
        return;
    h->closed = true;
    const QString path = handlePath(s, h, nullptr);
    if (s->ops.cleanup)
        guarded([&] { return s->ops.cleanup(path, &h->info); });
    if (afterCleanup)
        afterCleanup();
    if (s->ops.closeFile)
        guarded([&] { return s->ops.closeFile(path, &h->info); });
}

// Cleanup and close of a short-lived open made by the layer itself.
void closeTransient(DokanSession *s, const QString &path, DokanFileInfo *info)
{
    if (s->ops.cleanup)
        guarded([&] { return s->ops.cleanup(path, info); });
    if (s->ops.closeFile)
        guarded([&] { return s->ops.closeFile(path, info); });
}

void fillStat(const DokanFileInformation &inf, struct stat *st)
{
    memset(st, 0, sizeof *st);
    const bool dir = inf.fileAttributes & DokanAttribute::Directory;
    mode_t mode = dir ? (S_IFDIR | 0700) : (S_IFREG | 0600);
    if (inf.fileAttributes & DokanAttribute::ReadOnly)
        mode &= ~mode_t(0222);
    st->st_mode = mode;
    st->st_nlink = inf.numberOfLinks ? inf.numberOfLinks : (dir ? 2 : 1);
    // Asked once: two system calls for every entry of a listing cost more
    // than the rest of the entry.
    static const uid_t uid = getuid();
    static const gid_t gid = getgid();
    st->st_uid = uid;
    st->st_gid = gid;
    st->st_size = off_t(inf.fileSize);
    st->st_blksize = 4096;
    st->st_blocks = blkcnt_t((inf.fileSize + 511) / 512);
    st->st_atim = fileTimeToTimespec(inf.lastAccessTime);
    st->st_mtim = fileTimeToTimespec(inf.lastWriteTime);
    st->st_ctim = st->st_mtim;
}

// File information for a path, through the handle when there is one.
int fileInformation(DokanSession *s, const QString &path, Handle *h, DokanFileInformation *inf)
{
    if (!s->ops.getFileInformation) {
        if (path != QLatin1String("/"))
            return DokanStatus::NotSupported;
        inf->fileAttributes = DokanAttribute::Directory;
        return DokanStatus::Success;
    }
    if (h)
        return guarded([&] { return s->ops.getFileInformation(path, inf, &h->info); });
    if (std::shared_ptr<Handle> borrowed = borrowHandle(s, path, false)) {
        std::lock_guard<std::mutex> lock(borrowed->mutex);
        if (!borrowed->closed)
            return guarded([&] { return s->ops.getFileInformation(path, inf, &borrowed->info); });
    }
    DokanFileInfo info = newInfo(s);
    const int status = guarded([&] { return s->ops.getFileInformation(path, inf, &info); });
    // A hidden name that no handle serves is free (libfuse looks for one
    // that is), also where the vault could not name it.
    if (status == DokanStatus::FilenameTooLong && isHiddenName(path))
        return DokanStatus::FileNotFound;
    return status;
}

bool samePath(const DokanSession *s, const QString &a, const QString &b)
{
    return a.compare(b, s->caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// After a rename, handles follow their file; a replaced target is gone.
void renameHandles(DokanSession *s, const QString &from, const QString &to)
{
    std::lock_guard<std::mutex> lock(s->handlesMutex);
    const QString fromPrefix = from + QLatin1Char('/');
    for (const auto &entry : s->handles) {
        Handle *h = entry.first;
        if (h->path == to)
            h->unlinked = true;
    }
    for (const auto &entry : s->handles) {
        Handle *h = entry.first;
        if (h->path == from) {
            h->path = to;
            h->unlinked = false;
        } else if (h->path.startsWith(fromPrefix)) {
            h->path = to + h->path.mid(from.size());
        }
    }
}

void markUnlinked(DokanSession *s, const QString &path)
{
    std::lock_guard<std::mutex> lock(s->handlesMutex);
    for (const auto &entry : s->handles) {
        if (entry.first->path == path)
            entry.first->unlinked = true;
    }
}

// Stops every callback of the session: waits for those running, then closes
// the handles still open. Returns after the unmount callback ran (once).
void revokeSession(DokanSession *s)
{
    {
        std::unique_lock<std::mutex> lock(s->gateMutex);
        if (s->revoked)
            return;
        s->revoked = true;
        s->gateCv.wait(lock, [s] { return s->inFlight == 0; });
    }
    std::unordered_map<Handle *, std::shared_ptr<Handle>> left;
    {
        std::lock_guard<std::mutex> lock(s->handlesMutex);
        left.swap(s->handles);
    }
    for (auto &entry : left) {
        std::lock_guard<std::mutex> lock(entry.second->mutex);
        closeHandle(s, entry.first);
    }
    if (s->ops.unmount) {
        DokanFileInfo info;
        info.dokanOptions = &s->options;
        guarded([&] { return s->ops.unmount(&info); });
    }
}

// ---------------------------------------------------------------- FUSE operations

void *opInit(struct fuse_conn_info *conn, struct fuse_config *cfg)
{
    // An open file that is unlinked gets a hidden name (see opRename) that
    // keeps a path for the stat of its handles, which fstat sends without one.
    cfg->hard_remove = 0;
    cfg->nullpath_ok = 1;  // requests on unlinked open files still arrive
    cfg->use_ino = 0;
    cfg->entry_timeout = 1.0;
    cfg->attr_timeout = 1.0;
    cfg->negative_timeout = 0.0;
    // The page cache is kept per open (see openHandle); changes that do not
    // come through the mount are announced with dokanNotifyChanged.
    cfg->kernel_cache = 0;
    cfg->auto_cache = 0;
    cfg->direct_io = 0;
    if (conn->capable & FUSE_CAP_ATOMIC_O_TRUNC)
        conn->want |= FUSE_CAP_ATOMIC_O_TRUNC; // O_TRUNC reaches createFile
    // Pages are dropped when an open finds the file changed (openHandle)
    // and when the program announces a change; a new modification time
    // seen in a later stat says nothing more (writes through the mount go
    // through the page cache), so it must not throw the cached pages away.
    conn->want &= ~FUSE_CAP_AUTO_INVAL_DATA;
    // Listings carry every entry's attributes, in every piece of a listing
    // (not only the first): "ls -l" and file managers then stat the names
    // without a look-up each.
    if (conn->capable & FUSE_CAP_READDIRPLUS)
        conn->want |= FUSE_CAP_READDIRPLUS;
    conn->want &= ~FUSE_CAP_READDIRPLUS_AUTO;
    // Writes stay with the callbacks as they happen: sizes, times and the
    // folder's record follow every write, and errors such as a full disk
    // reach the program that wrote.
    conn->want &= ~FUSE_CAP_WRITEBACK_CACHE;
    // Requests are read, not spliced: each is noted as it is read.
    conn->want &= ~FUSE_CAP_SPLICE_READ;
    // Fewer, larger requests: each one costs a round trip through the kernel.
    conn->max_write = std::min<unsigned>(conn->max_write ? std::max(conn->max_write, 1u << 20) : (1u << 20), 1u << 20);
    conn->max_readahead = std::max<unsigned>(conn->max_readahead, 1u << 20);
    return fuse_get_context()->private_data;
}

int opGetattr(const char *path, struct stat *st, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    DokanFileInformation inf;
    int status;
    if (Handle *h = handleOf(fi)) {
        std::lock_guard<std::mutex> lock(h->mutex);
        const QString p = handlePath(s, h, path);
        status = fileInformation(s, p, h, &inf);
    } else {
        QString p;
        if (!toVaultPath(path, &p))
            return -EINVAL;
        status = fileInformation(s, p, nullptr, &inf);
    }
    if (status < 0)
        return toFuse(status);
    fillStat(inf, st);
    return 0;
}

// The attributes of an unlinked file from its open handle, for a stat that
// libfuse cannot serve once the file's folder went too.
bool unlinkedHandleStat(DokanSession *s, uint64_t fh, struct stat *st)
{
    Call call(s);
    if (!call.ok())
        return false;
    std::shared_ptr<Handle> h;
    {
        std::lock_guard<std::mutex> lock(s->handlesMutex);
        auto it = s->handles.find(reinterpret_cast<Handle *>(fh));
        if (it == s->handles.end() || !it->first->unlinked || it->first->info.isDirectory)
            return false;
        h = it->second;
    }
    std::lock_guard<std::mutex> lock(h->mutex);
    if (h->closed)
        return false;
    DokanFileInformation inf;
    if (fileInformation(s, handlePath(s, h.get(), nullptr), h.get(), &inf) < 0)
        return false;
    fillStat(inf, st);
    st->st_nlink = 0;
    return true;
}

int opOpendir(const char *path, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    auto h = std::make_shared<Handle>();
    if (!toVaultPath(path, &h->path))
        return -EINVAL;
    h->info = newInfo(s);
    h->info.isDirectory = true;
    if (s->ops.openDirectory) {
        const int status = guarded([&] { return s->ops.openDirectory(h->path, &h->info); });
        if (status < 0)
            return toFuse(status);
    }
    registerHandle(s, h, fi);
    return 0;
}

// The listing of a folder through findFiles, names this system cannot
// show left out.
int listFolder(DokanSession *s, const QString &path, DokanFileInfo *info, std::vector<ListedEntry> *out)
{
    const DokanFillFindData fill = [&](const DokanFindData &entry) {
        ListedEntry listed;
        listed.name = entry.fileName.toUtf8();
        // At most the volume's own limit, when it names a smaller one.
        if (!Brendle::isValidName(entry.fileName, Brendle::NameRules::Limit, int(s->nameMax))) {
            layerLog(1, QStringLiteral("a name that this system cannot show was left out of a listing"));
            return 0;
        }
        DokanFileInformation inf;
        inf.fileAttributes = entry.fileAttributes;
        inf.creationTime = entry.creationTime;
        inf.lastAccessTime = entry.lastAccessTime;
        inf.lastWriteTime = entry.lastWriteTime;
        inf.fileSize = entry.fileSize;
        fillStat(inf, &listed.st);
        out->push_back(std::move(listed));
        return 0;
    };
    return guarded([&] { return s->ops.findFiles(path, fill, info); });
}

// Served with offsets: each request continues at the entry after the last
// one the kernel took. With attributes (readdirplus) the library enters
// each name in its table from the data given here and the kernel caches
// entry and attributes as a look-up would, so "ls -l" and file managers
// stat a large folder without a round trip per name. Attributes handed to
// the kernel must not be older than the changes it already knows of (a
// stale size would cut its cached pages): when anything changed since the
// listing was taken, the attributes are listed again before more are given.
int opReaddir(const char *path, void *buf, fuse_fill_dir_t filler, off_t offset, struct fuse_file_info *fi,
              enum fuse_readdir_flags flags)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    Handle *h = handleOf(fi);
    if (!h)
        return -EBADF;
    if (!s->ops.findFiles)
        return -ENOSYS;
    const bool plus = flags & FUSE_READDIR_PLUS;
    std::lock_guard<std::mutex> lock(h->mutex);
    const QString p = handlePath(s, h, path);
    const quint64 changes = s->changes.load();
    if (offset <= 0 || !h->listed) {
        std::vector<ListedEntry> fresh;
        const int status = listFolder(s, p, &h->info, &fresh);
        if (status < 0)
            return toFuse(status);
        h->listing = std::move(fresh);
        h->listed = true;
        h->listedAt = changes;
    } else if (plus && h->listedAt != changes) {
        // The names stay those of the first piece (no entry twice or left
        // out as the folder changes); their attributes are brought up to date.
        std::vector<ListedEntry> fresh;
        const int status = listFolder(s, p, &h->info, &fresh);
        if (status < 0)
            return toFuse(status);
        QHash<QByteArray, const ListedEntry *> byName;
        for (const ListedEntry &entry : fresh)
            byName.insert(entry.name, &entry);
        for (ListedEntry &entry : h->listing) {
            const ListedEntry *now = byName.value(entry.name);
            entry.current = now != nullptr;
            if (now)
                entry.st = now->st;
        }
        h->listedAt = changes;
    }
    struct stat folder;
    memset(&folder, 0, sizeof folder);
    folder.st_mode = S_IFDIR;
    const off_t total = off_t(h->listing.size()) + 2;
    for (off_t i = std::max<off_t>(offset, 0); i < total; ++i) {
        int full;
        if (i < 2) {
            full = filler(buf, i == 0 ? "." : "..", &folder, i + 1, fuse_fill_dir_flags(0));
        } else {
            const ListedEntry &entry = h->listing[size_t(i - 2)];
            const bool withAttributes = plus && entry.current;
            full = filler(buf, entry.name.constData(), &entry.st, i + 1,
                          withAttributes ? FUSE_FILL_DIR_PLUS : fuse_fill_dir_flags(0));
        }
        if (full)
            break;
    }
    return 0;
}

int releaseHandle(const char *path, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return 0; // revoking closed (or closes) it
    Handle *raw = handleOf(fi);
    std::shared_ptr<Handle> h;
    bool unlinked = false;
    {
        // Unlinks and renames change the handles they find registered,
        // under this mutex: once the handle is out, nothing changes it.
        std::lock_guard<std::mutex> lock(s->handlesMutex);
        auto it = s->handles.find(raw);
        if (it == s->handles.end())
            return 0;
        h = it->second;
        unlinked = h->unlinked;
        s->handles.erase(it);
    }
    std::lock_guard<std::mutex> lock(h->mutex);
    const QString p = handlePath(s, h.get(), path);
    const bool stamp = !h->info.isDirectory && !unlinked && h->info.context != 0;
    ChangeNote note(s, h->writable); // the cleanup may set the file's time
    closeHandle(s, h.get(), [&] {
        if (!stamp)
            return;
        // What this handle wrote is in the page cache: a later open of the
        // unchanged file keeps it. Taken after the cleanup, which may set
        // the file's time.
        DokanFileInformation inf;
        if (fileInformation(s, p, h.get(), &inf) >= 0) {
            std::lock_guard<std::mutex> guard(s->handlesMutex);
            s->cacheStamps.insert(p, {inf.fileSize, inf.lastWriteTime});
        }
    });
    return 0;
}

int openHandle(const char *path, struct fuse_file_info *fi, quint32 disposition)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    if (!s->ops.createFile)
        return -ENOSYS;
    auto h = std::make_shared<Handle>();
    if (!toVaultPath(path, &h->path))
        return -EINVAL;
    h->info = newInfo(s);
    const int mode = fi->flags & O_ACCMODE;
    quint32 access = 0;
    if (mode == O_RDONLY || mode == O_RDWR)
        access |= DokanAccess::GenericRead;
    if (mode == O_WRONLY || mode == O_RDWR || (fi->flags & O_TRUNC))
        access |= DokanAccess::GenericWrite;
    h->writable = access & DokanAccess::GenericWrite;
    ChangeNote note(s, h->writable);
    const int status = guarded([&] {
        return s->ops.createFile(h->path, access, DokanShare::All, disposition, DokanAttribute::Normal,
                                 &h->info);
    });
    if (status < 0)
        return toFuse(status);
    if (h->info.isDirectory) {
        closeHandle(s, h.get());
        return -EISDIR;
    }
    fi->direct_io = 0;
    fi->keep_cache = 0;
    DokanFileInformation inf;
    if (disposition == DokanDisposition::OpenExisting && fileInformation(s, h->path, h.get(), &inf) >= 0) {
        const CacheStamp now{inf.fileSize, inf.lastWriteTime};
        std::lock_guard<std::mutex> guard(s->handlesMutex);
        auto it = s->cacheStamps.find(h->path);
        if (it != s->cacheStamps.end() && *it == now)
            fi->keep_cache = 1;
        s->cacheStamps.insert(h->path, now);
    } else {
        std::lock_guard<std::mutex> guard(s->handlesMutex);
        s->cacheStamps.remove(h->path);
    }
    registerHandle(s, h, fi);
    return 0;
}

int opOpen(const char *path, struct fuse_file_info *fi)
{
    return openHandle(path, fi, (fi->flags & O_TRUNC) ? DokanDisposition::TruncateExisting
                                                      : DokanDisposition::OpenExisting);
}

int opCreate(const char *path, mode_t, struct fuse_file_info *fi)
{
    quint32 disposition = DokanDisposition::OpenAlways;
    if (fi->flags & O_EXCL)
        disposition = DokanDisposition::CreateNew;
    else if (fi->flags & O_TRUNC)
        disposition = DokanDisposition::CreateAlways;
    return openHandle(path, fi, disposition);
}

int opRead(const char *path, char *buf, size_t size, off_t offset, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    Handle *h = handleOf(fi);
    if (!h)
        return -EBADF;
    if (!s->ops.readFile)
        return -ENOSYS;
    std::lock_guard<std::mutex> lock(h->mutex);
    const QString p = handlePath(s, h, path);
    const quint32 length = quint32(std::min<size_t>(size, 0x7fffffff));
    quint32 done = 0;
    const int status = guarded([&] { return s->ops.readFile(p, buf, length, &done, qint64(offset), &h->info); });
    if (status < 0)
        return toFuse(status);
    return int(std::min(done, length));
}

int opWrite(const char *path, const char *buf, size_t size, off_t offset, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    Handle *h = handleOf(fi);
    if (!h)
        return -EBADF;
    if (!s->ops.writeFile)
        return -ENOSYS;
    std::lock_guard<std::mutex> lock(h->mutex);
    const QString p = handlePath(s, h, path);
    const quint32 length = quint32(std::min<size_t>(size, 0x7fffffff));
    quint32 done = 0;
    const int status = guarded([&] { return s->ops.writeFile(p, buf, length, &done, qint64(offset), &h->info); });
    if (status < 0)
        return toFuse(status);
    return int(std::min(done, length));
}

int opFsync(const char *path, int, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    Handle *h = handleOf(fi);
    if (!h || !s->ops.flushFileBuffers)
        return 0;
    std::lock_guard<std::mutex> lock(h->mutex);
    const QString p = handlePath(s, h, path);
    return toFuse(guarded([&] { return s->ops.flushFileBuffers(p, &h->info); }));
}

int opTruncate(const char *path, off_t size, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (!s->ops.setEndOfFile)
        return -ENOSYS;
    if (Handle *h = handleOf(fi)) {
        std::lock_guard<std::mutex> lock(h->mutex);
        const QString p = handlePath(s, h, path);
        return toFuse(guarded([&] { return s->ops.setEndOfFile(p, qint64(size), &h->info); }));
    }
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    if (std::shared_ptr<Handle> borrowed = borrowHandle(s, p, true)) {
        std::lock_guard<std::mutex> lock(borrowed->mutex);
        if (!borrowed->closed) {
            return toFuse(guarded([&] { return s->ops.setEndOfFile(p, qint64(size), &borrowed->info); }));
        }
    }
    if (!s->ops.createFile)
        return -ENOSYS;
    DokanFileInfo info = newInfo(s);
    int status = guarded([&] {
        return s->ops.createFile(p, DokanAccess::GenericWrite, DokanShare::All, DokanDisposition::OpenExisting,
                                 DokanAttribute::Normal, &info);
    });
    if (status < 0)
        return toFuse(status);
    if (info.isDirectory)
        status = DokanStatus::IsADirectory;
    else
        status = guarded([&] { return s->ops.setEndOfFile(p, qint64(size), &info); });
    closeTransient(s, p, &info);
    return toFuse(status);
}

int opUtimens(const char *path, const struct timespec tv[2], struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (!s->ops.setFileTime)
        return 0;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    quint64 times[2] = {0, 0};
    const quint64 *given[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        if (tv && tv[i].tv_nsec == UTIME_OMIT)
            continue;
        const struct timespec &t = (!tv || tv[i].tv_nsec == UTIME_NOW) ? now : tv[i];
        times[i] = dokanFileTimeFromUnix(t.tv_sec, t.tv_nsec);
        given[i] = &times[i];
    }
    auto apply = [&](const QString &p, DokanFileInfo *info) {
        return toFuse(guarded([&] { return s->ops.setFileTime(p, nullptr, given[0], given[1], info); }));
    };
    if (Handle *h = handleOf(fi)) {
        std::lock_guard<std::mutex> lock(h->mutex);
        return apply(handlePath(s, h, path), &h->info);
    }
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    if (std::shared_ptr<Handle> borrowed = borrowHandle(s, p, false)) {
        std::lock_guard<std::mutex> lock(borrowed->mutex);
        if (!borrowed->closed)
            return apply(p, &borrowed->info);
    }
    DokanFileInfo info = newInfo(s);
    return apply(p, &info);
}

int opChmod(const char *path, mode_t mode, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (!s->ops.setFileAttributes)
        return 0;
    quint32 attributes = (mode & S_IWUSR) ? quint32(DokanAttribute::Normal) : quint32(DokanAttribute::ReadOnly);
    if (Handle *h = handleOf(fi)) {
        std::lock_guard<std::mutex> lock(h->mutex);
        const QString p = handlePath(s, h, path);
        return toFuse(guarded([&] { return s->ops.setFileAttributes(p, attributes, &h->info); }));
    }
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    DokanFileInfo info = newInfo(s);
    return toFuse(guarded([&] { return s->ops.setFileAttributes(p, attributes, &info); }));
}

int opChown(const char *, uid_t, gid_t, struct fuse_file_info *)
{
    return 0;
}

// The table's removal of a file: a fuse result.
int unlinkFile(DokanSession *s, const QString &p)
{
    if (!s->ops.createFile || !s->ops.deleteFile || !s->ops.cleanup)
        return -ENOSYS;
    DokanFileInfo info = newInfo(s);
    int status = guarded([&] {
        return s->ops.createFile(p, DokanAccess::Delete, DokanShare::All, DokanDisposition::OpenExisting, 0, &info);
    });
    if (status < 0)
        return toFuse(status);
    if (info.isDirectory) {
        closeTransient(s, p, &info);
        return -EISDIR;
    }
    status = guarded([&] { return s->ops.deleteFile(p, &info); });
    if (status >= 0) {
        info.deleteOnClose = true;
        status = guarded([&] { return s->ops.cleanup(p, &info); });
    } else {
        guarded([&] { return s->ops.cleanup(p, &info); });
    }
    if (s->ops.closeFile)
        guarded([&] { return s->ops.closeFile(p, &info); });
    return toFuse(status);
}

int opUnlink(const char *path)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    const int result = unlinkFile(s, p);
    // libfuse lets go of a hidden name after the last close of its file,
    // which left the vault when it was unlinked; a program's own unlink of
    // such a name is an ordinary one.
    if ((result == -ENOENT || result == -ENAMETOOLONG) && isHiddenName(p) && !FuseRequest::servingUnlink())
        return 0;
    if (result == 0)
        markUnlinked(s, p);
    return result;
}

int opRmdir(const char *path)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (!s->ops.deleteDirectory || !s->ops.cleanup)
        return -ENOSYS;
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    int status = DokanStatus::Success;
    if (s->ops.openDirectory)
        status = guarded([&] { return s->ops.openDirectory(p, &info); });
    if (status < 0)
        return toFuse(status);
    status = guarded([&] { return s->ops.deleteDirectory(p, &info); });
    if (status >= 0) {
        info.deleteOnClose = true;
        status = guarded([&] { return s->ops.cleanup(p, &info); });
    } else {
        guarded([&] { return s->ops.cleanup(p, &info); });
    }
    if (s->ops.closeFile)
        guarded([&] { return s->ops.closeFile(p, &info); });
    return toFuse(status);
}

int opMkdir(const char *path, mode_t)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (!s->ops.createDirectory)
        return -ENOSYS;
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    const int status = guarded([&] { return s->ops.createDirectory(p, &info); });
    if (status < 0)
        return toFuse(status);
    closeTransient(s, p, &info);
    return 0;
}

int countChildren(DokanSession *s, const QString &path)
{
    if (!s->ops.findFiles)
        return 0;
    int count = 0;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    const DokanFillFindData fill = [&](const DokanFindData &) {
        ++count;
        return 0;
    };
    const int status = guarded([&] { return s->ops.findFiles(path, fill, &info); });
    return status < 0 ? -1 : count;
}

// Whether the folder lists the path's name in another case only.
bool listedInOtherCase(DokanSession *s, const QString &path)
{
    if (!s->ops.findFiles)
        return false;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    const QString name = path.mid(slash + 1);
    bool exact = false;
    bool other = false;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    const DokanFillFindData fill = [&](const DokanFindData &entry) {
        exact = exact || entry.fileName == name;
        other = other || entry.fileName.compare(name, Qt::CaseInsensitive) == 0;
        return 0;
    };
    const int status = guarded([&] { return s->ops.findFiles(folder, fill, &info); });
    return status >= 0 && other && !exact;
}

// Whether a rename onto this path is libfuse hiding an open file: the rename
// made while it serves an unlink, or, while it serves a rename, the one that
// moves the open target away (onto another name than the one asked for).
bool libfuseHides(const char *to)
{
    const char *slash = std::strrchr(to, '/');
    const char *name = slash ? slash + 1 : to;
    if (!isHiddenName(QFile::decodeName(name)))
        return false;
    if (FuseRequest::servingUnlink())
        return true;
    return FuseRequest::servingRename() && FuseRequest::renameTargetName() != name;
}

int opRename(const char *from, const char *to, unsigned int flags)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (flags & RENAME_EXCHANGE)
        return -EINVAL;
    if (!s->ops.moveFile)
        return -ENOSYS;
    QString oldPath;
    QString newPath;
    if (!toVaultPath(from, &oldPath) || !toVaultPath(to, &newPath))
        return -EINVAL;
    const bool replace = !(flags & RENAME_NOREPLACE);

    // libfuse hides a file that is unlinked (or replaced) while open: the
    // file leaves the vault now, and its handles serve the hidden name. Its
    // last handle may have closed just before (libfuse then never unlinks
    // the hidden name), and the file must not stay in the vault under it.
    // A program's rename onto a name of that shape is an ordinary rename.
    if (libfuseHides(to)) {
        // libfuse knows a file by each spelling it was opened with; one that
        // differs from the file's own name in case alone may be the target of
        // a rename of the file to that spelling, which hides it first: the
        // file must not go then. Refused, as unlinking an open file by such a
        // spelling is.
        if (s->caseInsensitive && listedInOtherCase(s, oldPath)) {
            layerLog(1, QStringLiteral("an open file is not removed by a name that differs from its own in case"));
            return -EBUSY;
        }
        // Taken before the unlink: a file made under the freed name is not the one.
        const std::vector<std::shared_ptr<Handle>> open = handlesOn(s, oldPath);
        const int result = unlinkFile(s, oldPath);
        if (result == 0) {
            std::lock_guard<std::mutex> lock(s->handlesMutex);
            for (const std::shared_ptr<Handle> &h : open) {
                if (s->handles.count(h.get()) && h->path == oldPath) {
                    h->path = newPath;
                    h->unlinked = true;
                }
            }
        }
        return result;
    }

    // The POSIX rules for an existing target, which the table does not know.
    DokanFileInformation source;
    int status = fileInformation(s, oldPath, nullptr, &source);
    if (status < 0)
        return toFuse(status);
    const bool sourceIsDir = source.fileAttributes & DokanAttribute::Directory;
    if (!samePath(s, oldPath, newPath)) {
        DokanFileInformation target;
        if (fileInformation(s, newPath, nullptr, &target) >= 0) {
            if (!replace)
                return -EEXIST;
            const bool targetIsDir = target.fileAttributes & DokanAttribute::Directory;
            if (sourceIsDir && !targetIsDir)
                return -ENOTDIR;
            if (!sourceIsDir && targetIsDir)
                return -EISDIR;
            if (targetIsDir && countChildren(s, newPath) != 0)
                return -ENOTEMPTY;
        }
    }

    DokanFileInfo info = newInfo(s);
    info.isDirectory = sourceIsDir;
    if (s->ops.createFile) {
        status = guarded([&] {
            return s->ops.createFile(oldPath, DokanAccess::Delete | DokanAccess::Synchronize, DokanShare::All,
                                     DokanDisposition::OpenExisting, 0, &info);
        });
        if (status < 0)
            return toFuse(status);
    }
    status = guarded([&] { return s->ops.moveFile(oldPath, newPath, replace, &info); });
    closeTransient(s, status >= 0 ? newPath : oldPath, &info);
    if (status >= 0)
        renameHandles(s, oldPath, newPath);
    return toFuse(status);
}

int opStatfs(const char *, struct statvfs *st)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    quint64 available = 0;
    quint64 total = 0;
    quint64 totalFree = 0;
    if (s->ops.getDiskFreeSpace) {
        DokanFileInfo info = newInfo(s);
        const int status = guarded([&] { return s->ops.getDiskFreeSpace(&available, &total, &totalFree, &info); });
        if (status < 0)
            return toFuse(status);
    }
    const quint64 block = 4096;
    memset(st, 0, sizeof *st);
    st->f_bsize = block;
    st->f_frsize = block;
    st->f_blocks = fsblkcnt_t(total / block);
    st->f_bfree = fsblkcnt_t(std::min(totalFree, total) / block);
    st->f_bavail = fsblkcnt_t(std::min(available, total) / block);
    st->f_namemax = s->nameMax;
    return 0;
}

int opNotPermitted2(const char *, const char *)
{
    return -EPERM;
}

int opMknod(const char *, mode_t, dev_t)
{
    return -EPERM;
}

int opFsyncdir(const char *path, int, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    Handle *h = handleOf(fi);
    if (!h || !s->ops.flushFileBuffers)
        return 0;
    std::lock_guard<std::mutex> lock(h->mutex);
    const QString p = handlePath(s, h, path);
    return toFuse(guarded([&] { return s->ops.flushFileBuffers(p, &h->info); }));
}

struct fuse_operations makeFuseOperations()
{
    struct fuse_operations o;
    memset(&o, 0, sizeof o);
    o.init = opInit;
    o.getattr = opGetattr;
    o.opendir = opOpendir;
    o.readdir = opReaddir;
    o.releasedir = releaseHandle;
    o.fsyncdir = opFsyncdir;
    o.open = opOpen;
    o.create = opCreate;
    o.read = opRead;
    o.write = opWrite;
    // No flush: the first close answers ENOSYS and the kernel sends no
    // further flush requests, a round trip saved at every close.
    o.fsync = opFsync;
    o.release = releaseHandle;
    o.truncate = opTruncate;
    o.utimens = opUtimens;
    o.chmod = opChmod;
    o.chown = opChown;
    o.unlink = opUnlink;
    o.rmdir = opRmdir;
    o.mkdir = opMkdir;
    o.rename = opRename;
    o.statfs = opStatfs;
    o.link = opNotPermitted2;
    o.symlink = opNotPermitted2;
    o.mknod = opMknod;
    return o;
}

QByteArray escapeOption(const QString &value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (c == ',' || c == '\\')
            out.append('\\');
        if (uchar(c) >= 0x20)
            out.append(c);
    }
    return out;
}

// After an unmount that the kernel did: true once the loop has ended. Its
// threads see the end at once, unless the file system lives on elsewhere (a
// copy of the mount in another mount namespace) and they wait in the device
// for requests that never come here. False as soon as no request has been
// running for idleMs.
bool waitForLoopEndOrIdle(const std::shared_ptr<DokanSession> &s, int waitMs, int idleMs)
{
    Registry &r = registry();
    const auto step = std::chrono::milliseconds(50);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    auto busySince = std::chrono::steady_clock::now();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(r.mutex);
            if (r.cv.wait_for(lock, step, [&] { return s->loopEnded || !s->loopStarted; }))
                return s->loopEnded;
        }
        const auto now = std::chrono::steady_clock::now();
        {
            std::lock_guard<std::mutex> lock(s->gateMutex);
            if (s->inFlight > 0)
                busySince = now;
        }
        if (now >= end || now - busySince >= std::chrono::milliseconds(idleMs))
            return false;
    }
}

void ignoreWakeSignal(int)
{
}

// The loop's own thread waits (interruptibly) for its request threads to
// report an end; told to exit while every request thread waits in the
// device for a request that never comes (the mount lives on in another
// mount namespace), it would wait for ever. A signal to that thread alone
// makes it look again, and it then cancels the waiting ones.
void installWakeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current;
        if (sigaction(SIGURG, nullptr, &current) != 0)
            return;
        // A handler of someone else's interrupts the wait as well.
        if (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN)
            return;
        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_handler = ignoreWakeSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGURG, &action, nullptr);
    });
}

// After fuse_exit: wakes the loop until it has ended, at most waitMs.
bool wakeLoopUntilEnded(const std::shared_ptr<DokanSession> &s, int waitMs)
{
    installWakeSignal();
    Registry &r = registry();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    std::unique_lock<std::mutex> lock(r.mutex);
    for (;;) {
        if (s->loopEnded || !s->loopStarted)
            return s->loopEnded;
        // The signal may come just before the thread waits: again and again.
        pthread_kill(s->loopThread, SIGURG);
        if (std::chrono::steady_clock::now() >= end)
            return false;
        r.cv.wait_for(lock, std::chrono::milliseconds(20));
    }
}

bool loopRunning(const std::shared_ptr<DokanSession> &s)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return s->loopStarted && !s->loopEnded;
}

bool removeMount(const QString &mountPoint, bool force, int waitMs)
{
    const QString resolved = resolvedPath(mountPoint);
    MountEntry entry;
    if (!findMount(resolved, &entry)) {
        layerLog(1, QStringLiteral("not a mount point: ") + resolved);
        return false;
    }
    if (!entry.fsType.startsWith(QLatin1String("fuse"))) {
        layerLog(2, QStringLiteral("refusing to unmount a file system that is not ours: ") + resolved);
        return false;
    }
    const QByteArray native = QFile::encodeName(resolved);
    const std::shared_ptr<DokanSession> session = findSession(resolved);
    // Requests still running (a program that ended while its request was
    // served, a release after the last close) stop waiting from here on:
    // the loop can only end once they have returned.
    if (session)
        session->closing.store(true);
    const int err = kernelUnmount(native, false);
    if (err != 0) {
        if (!force || !session) {
            if (session)
                session->closing.store(false);
            layerLog(2, QStringLiteral("cannot unmount %1: %2").arg(resolved, QString::fromLocal8Bit(strerror(err))));
            return false;
        }
        // Busy: stop the callbacks, then end the loop, which detaches the
        // mount lazily as it finishes. One request wakes a loop thread so it
        // sees the exit; the way in is opened before the callbacks stop.
        const bool running = loopRunning(session);
        const int wake = running ? open(native.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
        revokeSession(session.get());
        {
            std::lock_guard<std::mutex> lock(session->fuseMutex);
            if (session->fuse)
                fuse_exit(session->fuse);
        }
        if (wake >= 0) {
            struct statfs ignored;
            fstatfs(wake, &ignored);
            close(wake);
        }
        if (running && wakeLoopUntilEnded(session, waitMs))
            return !dokanIsMountPoint(resolved);
        // The loop does not end (not started, or stuck): detach it here.
        {
            std::lock_guard<std::mutex> lock(session->fuseMutex);
            session->detached = true;
        }
        const int lazyErr = kernelUnmount(native, true);
        if (lazyErr != 0) {
            layerLog(2, QStringLiteral("cannot detach %1: %2").arg(resolved, QString::fromLocal8Bit(strerror(lazyErr))));
            return false;
        }
        return true;
    }
    // Without a copy of the mount elsewhere the kernel ends the loop's
    // reads at once; requests still running finish first.
    if (session && loopRunning(session) && !waitForLoopEndOrIdle(session, waitMs, 200)) {
        layerLog(1, QStringLiteral("the file system of %1 lives on elsewhere: its request loop is ended").arg(resolved));
        // Its threads still wait in the device (the file system lives on in
        // another mount namespace, say). Nothing may reach the callbacks
        // any more; the path is no longer ours to unmount later.
        revokeSession(session.get());
        {
            std::lock_guard<std::mutex> lock(session->fuseMutex);
            session->detached = true;
            if (session->fuse)
                fuse_exit(session->fuse);
        }
        if (!wakeLoopUntilEnded(session, waitMs))
            layerLog(2, QStringLiteral("the request loop of %1 has not ended yet").arg(resolved));
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- public

int dokanStatusToErrno(int status)
{
    if (status >= 0)
        return 0;
    switch (status) {
    case DokanStatus::FileNotFound:
    case DokanStatus::PathNotFound:
        return ENOENT;
    case DokanStatus::AccessDenied:
        return EACCES;
    case DokanStatus::InvalidHandle:
        return EBADF;
    case DokanStatus::NotEnoughMemory:
        return ENOMEM;
    case DokanStatus::MoveIntoItself:
    case DokanStatus::InvalidParameter:
    case DokanStatus::InvalidName:
        return EINVAL;
    case DokanStatus::NotSameDevice:
        return EXDEV;
    case DokanStatus::WriteProtect:
        return EROFS;
    case DokanStatus::SharingViolation:
        return EBUSY;
    case DokanStatus::LockViolation:
        return EAGAIN;
    case DokanStatus::HandleDiskFull:
    case DokanStatus::DiskFull:
        return ENOSPC;
    case DokanStatus::NotSupported:
        return EOPNOTSUPP;
    case DokanStatus::FileExists:
    case DokanStatus::AlreadyExists:
        return EEXIST;
    case DokanStatus::InsufficientBuffer:
        return ERANGE;
    case DokanStatus::DirNotEmpty:
        return ENOTEMPTY;
    case DokanStatus::FilenameTooLong:
        return ENAMETOOLONG;
    case DokanStatus::NotADirectory:
        return ENOTDIR;
    case DokanStatus::IsADirectory:
        return EISDIR;
    default:
        return EIO;
    }
}

quint64 dokanFileTimeFromUnix(qint64 seconds, qint64 nanoseconds)
{
    const qint64 s = seconds + kFileTimeEpochOffset;
    if (s < 0)
        return 0;
    return quint64(s) * quint64(kTicksPerSecond) + quint64(std::max<qint64>(0, nanoseconds) / 100);
}

namespace {

// Milliseconds since the epoch of a local time. Qt converts each local time
// through mktime, which re-reads the time-zone file's status every call:
// for a stat or a listing of many files that is most of the work. The
// offset is the same for every time of one local minute (zone changes fall
// on whole minutes), so it is asked once per minute seen.
qint64 localMSecsSinceEpoch(const QDateTime &time)
{
    constexpr qint64 kJulianDayOfEpoch = 2440588;
    constexpr qint64 kMsPerDay = 86400000;
    constexpr qint64 kMsPerMinute = 60000;
    const qint64 wall = (time.date().toJulianDay() - kJulianDayOfEpoch) * kMsPerDay + time.time().msecsSinceStartOfDay();
    const qint64 minute = wall >= 0 ? wall / kMsPerMinute : -((-wall + kMsPerMinute - 1) / kMsPerMinute);
    struct Slot
    {
        qint64 minute = 0;
        qint64 offset = 0;
        bool used = false;
    };
    thread_local Slot cache[64];
    Slot &slot = cache[quint64(minute) % 64];
    if (!slot.used || slot.minute != minute) {
        const qint64 exact = time.toMSecsSinceEpoch();
        slot = {minute, wall - exact, true};
        return exact;
    }
    return wall - slot.offset;
}

} // namespace

quint64 dokanFileTimeFromDateTime(const QDateTime &time)
{
    if (!time.isValid())
        return 0;
    const qint64 ms = time.timeSpec() == Qt::LocalTime ? localMSecsSinceEpoch(time) : time.toMSecsSinceEpoch();
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return dokanFileTimeFromUnix(seconds, (ms - seconds * 1000) * 1000000);
}

QDateTime dokanFileTimeToDateTime(quint64 fileTime)
{
    const qint64 ms = qint64(fileTime / 10000) - kFileTimeEpochOffset * 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

void dokanSetDevicePath(const QString &devicePath)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.devicePath = devicePath;
}

QString dokanDevicePath()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.devicePath.isEmpty() ? QStringLiteral("/dev/fuse") : r.devicePath;
}

bool dokanAvailable()
{
    const int fd = open(QFile::encodeName(dokanDevicePath()).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return geteuid() == 0 || haveFusermount();
}

void dokanSetLogSink(const DokanLogSink &sink)
{
    std::lock_guard<std::mutex> lock(logMutex());
    logSinkSlot() = sink;
}

void dokanInit()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.initialized)
        return;
    r.initialized = true;
    fuse_set_log_func(fuseLogFunction);
    if (!r.exitHookInstalled) {
        r.exitHookInstalled = true;
        std::atexit(detachAllAtExit);
    }
}

void dokanDetachAll()
{
    detachAllAtExit();
}

bool dokanIsInitialized()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.initialized;
}

bool dokanShutdown(int waitMs)
{
    bool allGone = true;
    for (const QString &mountPoint : dokanActiveMountPoints()) {
        removeMount(mountPoint, true, waitMs);
        if (dokanIsMountPoint(mountPoint))
            allGone = false;
    }
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.initialized = false;
    return allGone;
}

int dokanMount(const DokanOptions &options, const DokanOperations &operations, DokanSession **session)
{
    if (!session)
        return DokanMainResult::Error;
    *session = nullptr;
    if (!dokanIsInitialized())
        dokanInit();
    if (!dokanAvailable()) {
        layerLog(2, QStringLiteral("FUSE is not available (%1)").arg(dokanDevicePath()));
        return DokanMainResult::DriverInstallError;
    }
    const QString given = options.mountPoint;
    if (given.isEmpty() || QDir::isRelativePath(given) || (given.size() <= 3 && given.contains(QLatin1Char(':')))) {
        layerLog(2, QStringLiteral("bad mount point: ") + given);
        return DokanMainResult::DriveLetterError;
    }
    const QString resolved = resolvedPath(given);
    const QByteArray native = QFile::encodeName(resolved);
    MountEntry entry;
    struct stat st;
    if (isDeadMount(resolved)) {
        // Left behind by a process that ended without unmounting.
        layerLog(1, QStringLiteral("removing a stale mount on ") + resolved);
        kernelUnmount(native, true);
    }
    if (stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        layerLog(2, QStringLiteral("mount point is not a folder: ") + resolved);
        return DokanMainResult::MountPointError;
    }
    if (findMount(resolved, &entry) || findSession(resolved)) {
        layerLog(2, QStringLiteral("already a mount point: ") + resolved);
        return DokanMainResult::MountPointError;
    }
    if (!QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty()) {
        layerLog(2, QStringLiteral("mount point is not empty: ") + resolved);
        return DokanMainResult::MountPointError;
    }

    auto s = std::make_shared<DokanSession>();
    s->options = options;
    s->options.mounted = nullptr;
    s->ops = operations;
    s->mountPoint = resolved;
    s->nativeMountPoint = native;

    QString fsName = QStringLiteral("VYRFS");
    if (operations.getVolumeInformation) {
        QString volumeName;
        QString reportedName;
        quint32 serial = 0;
        quint32 maxLength = 0;
        quint32 flags = 0;
        DokanFileInfo info;
        info.dokanOptions = &s->options;
        if (guarded([&] {
                return operations.getVolumeInformation(&volumeName, &serial, &maxLength, &flags, &reportedName, &info);
            }) >= 0) {
            if (!reportedName.isEmpty())
                fsName = reportedName;
            if (maxLength > 0)
                s->nameMax = std::min<quint32>(maxLength, Brendle::MaxNameBytes);
            s->caseInsensitive = !(flags & DokanVolumeFlag::CaseSensitiveSearch);
        }
    }

    // The vault's name stays out of the mount table: it is private data.
    // No default_permissions: only the user who mounted reaches the mount
    // (no allow_other) and every item has the owner's full rights, so the
    // kernel's mode checks add nothing, while each of them would first fetch
    // the folder's attributes again after every change in it (a round trip
    // more for each file created).
    QByteArray mountOptions = "fsname=" + escapeOption(fsName) + ",subtype=" + escapeOption(fsName.toLower());
    std::vector<QByteArray> argStore = {"vyrfs", "-o", mountOptions};
    if (options.options & DokanOption::Debug)
        argStore.push_back("-d");
    std::vector<char *> argv;
    for (QByteArray &a : argStore)
        argv.push_back(a.data());
    struct fuse_args args = FUSE_ARGS_INIT(int(argv.size()), argv.data());
    const struct fuse_operations fuseOps = makeFuseOperations();
    struct fuse *f = fuse_new(&args, &fuseOps, sizeof fuseOps, s.get());
    fuse_opt_free_args(&args);
    if (!f) {
        layerLog(2, QStringLiteral("the FUSE session could not be created"));
        return DokanMainResult::Error;
    }
    if (fuse_mount(f, native.constData()) != 0) {
        fuse_destroy(f);
        layerLog(2, QStringLiteral("the kernel refused the mount on ") + resolved);
        return DokanMainResult::MountError;
    }
    // Each request is noted as it is read, so that the callbacks know which
    // request libfuse serves (see libfuseHides).
    // The replies learn which handles are open on which node (see
    // unlinkedHandleStat); userdata is the session's struct fuse.
    static const struct fuse_custom_io io = {
        [](int fd, struct iovec *iov, int count, void *userdata) {
            return FuseRequest::reply(fd, iov, count, userdata);
        },
        [](int fd, void *buf, size_t length, void *userdata) {
            const ssize_t n = ::read(fd, buf, length);
            if (n > 0)
                FuseRequest::note(buf, size_t(n), userdata);
            else
                FuseRequest::clear();
            return n;
        },
        nullptr,
        nullptr,
    };
    struct fuse_session *se = fuse_get_session(f);
    if (fuse_session_custom_io(se, &io, fuse_session_fd(se)) != 0) {
        fuse_unmount(f);
        fuse_destroy(f);
        layerLog(2, QStringLiteral("the FUSE requests cannot be read on ") + resolved);
        return DokanMainResult::Error;
    }
    FuseRequest::addSession(f, [weak = std::weak_ptr<DokanSession>(s)](uint64_t fh, struct stat *st) {
        const std::shared_ptr<DokanSession> live = weak.lock();
        return live && unlinkedHandleStat(live.get(), fh, st);
    });
    s->fuse = f;
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.sessions[resolved] = s;
    }
    *session = s.get();
    return DokanMainResult::Success;
}

int dokanRunSession(DokanSession *session)
{
    if (!session)
        return DokanMainResult::Error;
    Registry &r = registry();
    std::shared_ptr<DokanSession> s;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.sessions.find(session->mountPoint);
        if (it == r.sessions.end() || it->second.get() != session || session->loopStarted)
            return DokanMainResult::Error;
        s = it->second;
        s->loopStarted = true;
        s->loopThread = pthread_self();
    }
    struct fuse_loop_config *config = fuse_loop_cfg_create();
    const unsigned threads = s->options.threadCount == 0 ? 10u : std::min<unsigned>(s->options.threadCount, 64u);
    fuse_loop_cfg_set_max_threads(config, threads);
    fuse_loop_cfg_set_idle_threads(config, threads);
    const int loopResult = fuse_loop_mt(s->fuse, config);
    fuse_loop_cfg_destroy(config);

    // Every request thread has been joined: no callback is running.
    revokeSession(s.get());
    {
        std::lock_guard<std::mutex> lock(s->fuseMutex);
        // Before its memory can carry a new session's struct fuse.
        FuseRequest::removeSession(s->fuse);
        // Finds the connection gone after an unmount, or detaches a busy
        // mount lazily. Once we detached it ourselves the path may carry
        // another mount, so not by path then (libfuse keeps a few bytes);
        // closing the device in fuse_destroy ends the detached one.
        if (!s->detached)
            fuse_unmount(s->fuse);
        fuse_destroy(s->fuse);
        s->fuse = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.sessions.erase(s->mountPoint);
        s->loopEnded = true;
    }
    r.cv.notify_all();
    if (loopResult != 0) {
        layerLog(2, QStringLiteral("the request loop of %1 failed: %2").arg(s->mountPoint).arg(loopResult));
        return DokanMainResult::StartError;
    }
    return DokanMainResult::Success;
}

int dokanMain(const DokanOptions *options, const DokanOperations *operations)
{
    if (!options || !operations)
        return DokanMainResult::Error;
    DokanSession *session = nullptr;
    const int result = dokanMount(*options, *operations, &session);
    if (result != DokanMainResult::Success)
        return result;
    if (options->mounted)
        options->mounted();
    return dokanRunSession(session);
}

bool dokanRemoveMountPoint(const QString &mountPoint)
{
    return removeMount(mountPoint, false, 5000);
}

bool dokanForceRemoveMountPoint(const QString &mountPoint)
{
    return removeMount(mountPoint, true, 5000);
}

bool dokanIsDeadMount(const QString &path)
{
    return isDeadMount(resolvedPath(path));
}

bool dokanIsMountPoint(const QString &path)
{
    MountEntry entry;
    return findMount(resolvedPath(path), &entry);
}

QStringList dokanActiveMountPoints()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    QStringList list;
    for (const auto &entry : r.sessions) {
        if (!entry.second->loopEnded)
            list.append(entry.first);
    }
    return list;
}

bool dokanInCallback()
{
    return t_callDepth > 0;
}

bool dokanRequestAbandoned()
{
    const DokanSession *s = t_callSession;
    return s && s->closing.load();
}

void dokanNotifyChanged(const QString &mountPoint, const QString &path)
{
    if (dokanInCallback())
        return; // the request itself tells the kernel what it changed
    const std::shared_ptr<DokanSession> s = findSession(resolvedPath(mountPoint));
    if (!s)
        return;
    s->changes.fetch_add(1);
    std::lock_guard<std::mutex> lock(s->fuseMutex);
    if (s->fuse)
        fuse_invalidate_path(s->fuse, path.toUtf8().constData());
}
