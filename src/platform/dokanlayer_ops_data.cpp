#include "dokanlayer_ops.h"

#include <algorithm>

namespace DokanLayer {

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

// Also serves fsyncdir: a folder's handle has isDirectory set and no context.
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
    if (status < 0)
        return toFuse(status);
    if (info->isDirectory)
        status = DokanStatus::IsADirectory;
    else
        status = guarded([&] { return s->ops.setEndOfFile(p, qint64(size), info); });
    closeTransient(s, p, info);
    return toFuse(status);
}

} // namespace DokanLayer
