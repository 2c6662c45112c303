/*
 * Opens, creates and releases the handles of files and folders. Opening and creating a file differ
 * only in the disposition they pass to openHandle, which runs createFile and registers the handle;
 * a folder takes its own path through openDirectory. The handle stays in the session's table until
 * opRelease takes it out and closes it. A release leaves a stamp of size and write time, which the
 * next open uses to decide whether the kernel may keep its cached pages.
 */
#include "dokanlayer_ops.h"

#include <fcntl.h>

namespace DokanLayer {

namespace {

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
    // Truncating changes the file, so O_RDONLY with O_TRUNC asks for read and write access and the
    // handle counts as writable.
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
    // The open has succeeded but the handle is not registered, so no release will follow: it has
    // to be closed here.
    if (h->info.isDirectory) {
        closeHandle(s, h.get());
        return -EISDIR;
    }
    fi->direct_io = 0;
    fi->keep_cache = 0;
    DokanFileInformation inf;
    // Cached pages may stay only for a plain open whose attributes can be read. After a
    // truncation, a creation or a failed query the old stamp goes.
    if (disposition == DokanDisposition::OpenExisting && fileInformation(s, h->path, h.get(), &inf) >= 0) {
        if (s->handles.restamp(h->path, {inf.fileSize, inf.lastWriteTime}))
            fi->keep_cache = 1;
    } else {
        s->handles.dropStamp(h->path);
    }
    registerHandle(s, h, fi);
    // The other dispositions may have made the name. OpenAlways may also have found an existing
    // file, and the name is announced all the same.
    if (disposition != DokanDisposition::OpenExisting && disposition != DokanDisposition::TruncateExisting)
        s->nameMade(h->path, true);
    return 0;
}

} // namespace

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

int opRelease(const char *path, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return 0; // revoking closed (or closes) it
    // Unlinks and renames change the handles they find registered: once
    // the handle is out, nothing changes it.
    bool unlinked = false;
    const std::shared_ptr<Handle> h = s->handles.take(handleOf(fi), &unlinked);
    if (!h)
        return 0;
    std::lock_guard<std::mutex> lock(h->mutex);
    const QString p = handlePath(s, h.get(), path);
    // A folder has no file pages to keep, and an unlinked file has no name under which a later
    // open could use the stamp.
    const bool stamp = !h->info.isDirectory && !unlinked && h->info.context != 0;
    ChangeNote note(s, h->writable); // the cleanup may set the file's time
    closeHandle(s, h.get(), [&] {
        if (!stamp)
            return;
        // What this handle wrote is in the page cache: a later open of the
        // unchanged file keeps it. Taken after the cleanup, which may set
        // the file's time.
        DokanFileInformation inf;
        if (fileInformation(s, p, h.get(), &inf) >= 0)
            s->handles.setStamp(p, {inf.fileSize, inf.lastWriteTime});
    });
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
    // Tested before O_TRUNC: with both flags the result is CreateNew, which refuses an existing
    // file instead of emptying it.
    if (fi->flags & O_EXCL)
        disposition = DokanDisposition::CreateNew;
    else if (fi->flags & O_TRUNC)
        disposition = DokanDisposition::CreateAlways;
    return openHandle(path, fi, disposition);
}

} // namespace DokanLayer
