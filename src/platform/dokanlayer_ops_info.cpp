/*
 * Answers requests about attributes, times and volume size by turning POSIX structures into the
 * session's callbacks and their statuses back into fuse results. A handler that needs the session
 * first holds a Call, which makes a revoke wait for it, and gives -EIO once the gate is revoked.
 * Those that change times or attributes also hold a ChangeNote, so that a folder listing continued
 * later brings its attributes up to date. Without a callback for such a change they report
 * success.
 */
#include "dokanlayer_ops.h"
#include "fuserequest.h"

#include <algorithm>
#include <cstring>

#include <sys/statvfs.h>
#include <time.h>

namespace DokanLayer {

int opGetattr(const char *path, struct stat *st, struct fuse_file_info *fi)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    Target t(s, path, fi);
    if (!t.valid())
        return -EINVAL;
    // A look-up of a name that is missing may be answered with an entry the
    // kernel keeps: noted first, so that a name made meanwhile drops it.
    const bool lookup = !t.handle() && FuseRequest::servingLookup() && !isHiddenName(t.path());
    // The first mayKeepMissing of a session asks the kernel and returns false, so the name looked
    // up then is neither noted nor kept.
    const bool noted = lookup && s->mayKeepMissing() && s->negatives.note(t.path());
    DokanFileInformation inf;
    const int status = fileInformation(s, t.path(), t.handle(), &inf);
    if (status == DokanStatus::FileNotFound || status == DokanStatus::PathNotFound) {
        if (noted)
            FuseRequest::keepMissing(int(NegativeEntries::lifetime().count()));
    } else if (noted) {
        s->negatives.found(t.path());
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
    const std::shared_ptr<Handle> h = s->handles.findUnlinkedFile(reinterpret_cast<Handle *>(fh));
    if (!h)
        return false;
    std::lock_guard<std::mutex> lock(h->mutex);
    // A release may close the handle between the look-up in the table and the lock, so this is
    // read under the lock.
    if (h->closed)
        return false;
    DokanFileInformation inf;
    if (fileInformation(s, handlePath(s, h.get(), nullptr), h.get(), &inf) < 0)
        return false;
    fillStat(inf, st);
    st->st_nlink = 0;
    return true;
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
    // A null pointer stands for a time that is not given. Index 0 is the access time, index 1 the
    // write time: with {UTIME_OMIT, UTIME_NOW}, given[0] stays null and given[1] points to the
    // current time.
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
    Target t(s, path, fi);
    if (!t.valid())
        return -EINVAL;
    if (Handle *h = t.handle())
        return apply(t.path(), &h->info);
    PathRecord record(s, t.path(), false);
    return apply(t.path(), record.info());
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
    // Only the owner's write bit counts: 0755 gives Normal, 0555 gives ReadOnly, and the other
    // bits are dropped.
    quint32 attributes = (mode & S_IWUSR) ? quint32(DokanAttribute::Normal) : quint32(DokanAttribute::ReadOnly);
    Target t(s, path, fi);
    if (!t.valid())
        return -EINVAL;
    DokanFileInfo own = newInfo(s);
    DokanFileInfo *info = t.handle() ? &t.handle()->info : &own;
    return toFuse(guarded([&] { return s->ops.setFileAttributes(t.path(), attributes, info); }));
}

int opChown(const char *, uid_t, gid_t, struct fuse_file_info *)
{
    return 0;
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
    // Capped so that no more blocks are free than exist: with a total of 10000 bytes and 20000
    // reported free, both come to 2 blocks, where the uncapped value would give 4. A partial block
    // at the end is not counted.
    st->f_bfree = fsblkcnt_t(std::min(totalFree, total) / block);
    st->f_bavail = fsblkcnt_t(std::min(available, total) / block);
    st->f_namemax = s->nameMax;
    return 0;
}

} // namespace DokanLayer
