#pragma once

// The FUSE operations of the layer and what they share. How the requests
// reach the table is told in dokanlayer_ops.cpp.

#include "dokanlayer.h"
#include "dokanlayer_fuse.h"
#include "dokanlayer_handles.h"
#include "dokanlayer_log.h"
#include "dokanlayer_session.h"
#include "dokanlayer_status.h"

#include <functional>
#include <memory>
#include <mutex>

#include <errno.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

namespace DokanLayer {

// A callback's result; an exception that leaves it is a general failure.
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

DokanSession *currentSession();
// A FUSE path as a vault path; false when it is not valid UTF-8.
bool toVaultPath(const char *path, QString *out);
// The record of a request without a handle.
DokanFileInfo newInfo(DokanSession *s);
Handle *handleOf(struct fuse_file_info *fi);
// The path for a request on a handle: the one FUSE gives, else the last known.
QString handlePath(DokanSession *s, Handle *h, const char *path);
// Into the session's table, and known to the kernel by its address.
void registerHandle(DokanSession *s, const std::shared_ptr<Handle> &h, struct fuse_file_info *fi);
// Cleanup and close of a handle, once; afterCleanup runs between cleanup
// and closeFile, while the context is still there.
void closeHandle(DokanSession *s, Handle *h, const std::function<void()> &afterCleanup = nullptr);
// Cleanup and close of a short-lived open made by the layer itself.
void closeTransient(DokanSession *s, const QString &path, DokanFileInfo *info);
// File information for a path, through the handle when there is one (else
// through one open on the path).
int fileInformation(DokanSession *s, const QString &path, Handle *h, DokanFileInformation *inf);
bool samePath(const DokanSession *s, const QString &a, const QString &b);

// The record a request on a path that came without a handle runs with:
// that of a handle open on the path with a context (writable: one opened
// for writing), held as a request on that handle for as long as this
// lives; else a record of its own.
class PathRecord
{
public:
    PathRecord(DokanSession *s, const QString &path, bool writable);
    bool borrowed() const { return m_handle != nullptr; }
    DokanFileInfo *info() { return m_handle ? &m_handle->info : &m_own; }
    PathRecord(const PathRecord &) = delete;
    PathRecord &operator=(const PathRecord &) = delete;

private:
    std::shared_ptr<Handle> m_handle;
    std::unique_lock<std::mutex> m_lock;
    DokanFileInfo m_own;
};

// What a request that may come with a handle works on: the handle, held
// as a request on it for as long as this lives, and its path (see
// handlePath); else the path FUSE gives, valid() false when it is not
// valid UTF-8.
class Target
{
public:
    Target(DokanSession *s, const char *path, struct fuse_file_info *fi);
    Handle *handle() const { return m_handle; }
    bool valid() const { return m_valid; }
    const QString &path() const { return m_path; }
    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;

private:
    Handle *m_handle;
    std::unique_lock<std::mutex> m_lock;
    QString m_path;
    bool m_valid = true;
};

// The attributes of an unlinked file from its open handle, for a stat that
// libfuse cannot serve once the file's folder went too.
bool unlinkedHandleStat(DokanSession *s, uint64_t fh, struct stat *st);

struct fuse_operations makeFuseOperations();

// The operations, by family.
// Open and close:
int opOpendir(const char *path, struct fuse_file_info *fi);
int opOpen(const char *path, struct fuse_file_info *fi);
int opCreate(const char *path, mode_t mode, struct fuse_file_info *fi);
int opRelease(const char *path, struct fuse_file_info *fi);
// Data:
int opRead(const char *path, char *buf, size_t size, off_t offset, struct fuse_file_info *fi);
int opWrite(const char *path, const char *buf, size_t size, off_t offset, struct fuse_file_info *fi);
int opFsync(const char *path, int dataOnly, struct fuse_file_info *fi);
int opTruncate(const char *path, off_t size, struct fuse_file_info *fi);
// Information:
int opGetattr(const char *path, struct stat *st, struct fuse_file_info *fi);
int opUtimens(const char *path, const struct timespec tv[2], struct fuse_file_info *fi);
int opChmod(const char *path, mode_t mode, struct fuse_file_info *fi);
int opChown(const char *path, uid_t uid, gid_t gid, struct fuse_file_info *fi);
int opStatfs(const char *path, struct statvfs *st);
// Tree:
int opReaddir(const char *path, void *buf, fuse_fill_dir_t filler, off_t offset, struct fuse_file_info *fi,
              enum fuse_readdir_flags flags);
int opUnlink(const char *path);
int opRmdir(const char *path);
int opMkdir(const char *path, mode_t mode);
int opRename(const char *from, const char *to, unsigned int flags);
int opNotPermitted2(const char *, const char *);
int opMknod(const char *path, mode_t mode, dev_t dev);

} // namespace DokanLayer
