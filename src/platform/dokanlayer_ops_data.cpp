/*
 * Serves reads, writes, syncs and truncation by passing each request to the matching callback and
 * turning its status into a fuse result. Each operation first takes a Call on the session and
 * gives -EIO if that is refused, then builds a Target, which holds the handle's mutex until the
 * operation returns. Requests on one handle therefore run one after another. Callbacks run inside
 * guarded, so an exception becomes an error status rather than passing into libfuse.
 */
#include "dokanlayer_ops.h"

#include <algorithm>

namespace DokanLayer {

namespace {

// A read or a write on an open handle, of at most 2 GiB - 1 bytes; the
// count done, or a fuse error.
template <typename Op, typename Buffer>
int transfer(Op DokanOperations::*op, bool changes, const char *path, Buffer *buf, size_t size, off_t offset,
             struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s, changes);
    Target t(s, path, fi);
    if (!t.handle())
        return -EBADF;
    if (!(s->ops.*op))
        return -ENOSYS;
    // The result is an int, so a request of 3 GiB is cut to 2147483647 bytes and the caller sees a
    // short count.
    const quint32 length = quint32(std::min<size_t>(size, 0x7fffffff));
    quint32 done = 0;
    const int status = guarded(
        [&] { return (s->ops.*op)(t.path(), buf, length, &done, qint64(offset), &t.handle()->info); });
    if (status < 0)
        return toFuse(status);
    // A callback that reports more than it was asked for is held to length, which also keeps the
    // count from turning negative as an int.
    return int(std::min(done, length));
}

} // namespace

int opRead(const char *path, char *buf, size_t size, off_t offset, struct fuse_file_info *fi)
{
    return transfer(&DokanOperations::readFile, false, path, buf, size, offset, fi);
}

int opWrite(const char *path, const char *buf, size_t size, off_t offset, struct fuse_file_info *fi)
{
    return transfer(&DokanOperations::writeFile, true, path, buf, size, offset, fi);
}

// Also serves fsyncdir: a folder's handle has isDirectory set and no context.
int opFsync(const char *path, int, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    Target t(s, path, fi);
    // Without a handle or a flush callback the answer is success, not ENOSYS.
    if (!t.handle() || !s->ops.flushFileBuffers)
        return 0;
    return toFuse(guarded([&] { return s->ops.flushFileBuffers(t.path(), &t.handle()->info); }));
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
    Target t(s, path, fi);
    if (!t.valid())
        return -EINVAL;
    const QString &p = t.path();
    if (Handle *h = t.handle())
        return toFuse(guarded([&] { return s->ops.setEndOfFile(p, qint64(size), &h->info); }));
    // Reached only when no handle came with the request: t would already hold that handle's mutex,
    // and borrowing the same handle would lock it twice. A borrowed record keeps its handle locked
    // until the return.
    PathRecord record(s, p, true);
    DokanFileInfo *info = record.info();
    if (record.borrowed())
        return toFuse(guarded([&] { return s->ops.setEndOfFile(p, qint64(size), info); }));
    // No handle open for writing: one of the layer's own for the call.
    if (!s->ops.createFile)
        return -ENOSYS;
    int status = guarded([&] {
        return s->ops.createFile(p, DokanAccess::GenericWrite, DokanShare::All, DokanDisposition::OpenExisting,
                                 DokanAttribute::Normal, info);
    });
    // A failed open is not followed by cleanup or closeFile; those belong to a successful one.
    if (status < 0)
        return toFuse(status);
    // The open can succeed on a folder, which the callback reports through isDirectory. This sets
    // a status instead of returning, so that the close below still runs.
    if (info->isDirectory)
        status = DokanStatus::IsADirectory;
    else
        status = guarded([&] { return s->ops.setEndOfFile(p, qint64(size), info); });
    // Runs whether or not setEndOfFile succeeded, so the layer's own open is not left behind; the
    // answer remains the status from before the close.
    closeTransient(s, p, info);
    return toFuse(status);
}

} // namespace DokanLayer
