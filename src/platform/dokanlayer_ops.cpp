#include "dokanlayer_ops.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>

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
//   fsync          flushFileBuffers; fsyncdir the same, on the folder's handle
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

namespace DokanLayer {

namespace {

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

} // namespace

DokanSession *currentSession()
{
    return static_cast<DokanSession *>(fuse_get_context()->private_data);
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

QString handlePath(DokanSession *s, Handle *h, const char *path)
{
    QString p;
    const bool given = path && toVaultPath(path, &p);
    return s->handles.path(h, given ? &p : nullptr);
}

void registerHandle(DokanSession *s, const std::shared_ptr<Handle> &h, struct fuse_file_info *fi)
{
    s->handles.add(h);
    fi->fh = reinterpret_cast<uint64_t>(h.get());
}

void closeHandle(DokanSession *s, Handle *h, const std::function<void()> &afterCleanup)
{
    if (h->closed)
        return;
    h->closed = true;
    const QString path = s->handles.path(h);
    if (s->ops.cleanup)
        guarded([&] { return s->ops.cleanup(path, &h->info); });
    if (afterCleanup)
        afterCleanup();
    if (s->ops.closeFile)
        guarded([&] { return s->ops.closeFile(path, &h->info); });
}

void closeTransient(DokanSession *s, const QString &path, DokanFileInfo *info)
{
    if (s->ops.cleanup)
        guarded([&] { return s->ops.cleanup(path, info); });
    if (s->ops.closeFile)
        guarded([&] { return s->ops.closeFile(path, info); });
}

Target::Target(DokanSession *s, const char *path, struct fuse_file_info *fi) : m_handle(handleOf(fi))
{
    if (m_handle) {
        m_lock = std::unique_lock<std::mutex>(m_handle->mutex);
        m_path = handlePath(s, m_handle, path);
    } else {
        m_valid = toVaultPath(path, &m_path);
    }
}

PathRecord::PathRecord(DokanSession *s, const QString &path, bool writable)
{
    if (std::shared_ptr<Handle> h = s->handles.borrow(path, writable)) {
        std::unique_lock<std::mutex> lock(h->mutex);
        if (!h->closed) {
            m_handle = std::move(h);
            m_lock = std::move(lock);
            return;
        }
    }
    m_own = newInfo(s);
}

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
    PathRecord record(s, path, false);
    const int status = guarded([&] { return s->ops.getFileInformation(path, inf, record.info()); });
    // A hidden name that no handle serves is free (libfuse looks for one
    // that is), also where the vault could not name it.
    if (!record.borrowed() && status == DokanStatus::FilenameTooLong && isHiddenName(path))
        return DokanStatus::FileNotFound;
    return status;
}

bool samePath(const DokanSession *s, const QString &a, const QString &b)
{
    return a.compare(b, s->caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

struct fuse_operations makeFuseOperations()
{
    struct fuse_operations o;
    memset(&o, 0, sizeof o);
    o.init = opInit;
    o.getattr = opGetattr;
    o.opendir = opOpendir;
    o.readdir = opReaddir;
    o.releasedir = opRelease;
    o.fsyncdir = opFsync;
    o.open = opOpen;
    o.create = opCreate;
    o.read = opRead;
    o.write = opWrite;
    // No flush: the first close answers ENOSYS and the kernel sends no
    // further flush requests, a round trip saved at every close.
    o.fsync = opFsync;
    o.release = opRelease;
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

} // namespace DokanLayer
