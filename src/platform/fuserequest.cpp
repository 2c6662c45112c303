/*
 * Remembers, per thread, which FUSE request is being served, and uses that to adjust or record the
 * reply on its way to the kernel. note() parses the request just read, the serving code may query
 * it or call keepMissing(), and reply() then writes the answer; all three must run on the same
 * thread, because the notes are thread-local. Handles opened through a session are shared between
 * threads in g_sessions, under g_mutex. They let a GETATTR that failed as stale be answered from a
 * handle still open on the node.
 */
#include "fuserequest.h"

#include <linux/fuse.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace {

thread_local uint32_t t_opcode = 0;
thread_local uint64_t t_unique = 0;
thread_local uint64_t t_nodeId = 0;
thread_local std::string t_renameTarget;
thread_local int t_keepMissingMs = 0;

// The handles open on each node of a session, as its replies told the kernel.
struct Tracked
{
    FuseRequest::HandleStat stat;
    std::unordered_map<uint64_t, std::vector<uint64_t>> open;
};

std::mutex g_mutex;
std::unordered_map<void *, Tracked> g_sessions;

// Adds or removes one handle of a node. Sessions that were not added, or were already removed, are
// ignored. A removal erases one matching entry at most, and an unknown handle changes nothing.
void track(void *session, uint64_t node, uint64_t fh, bool open)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_sessions.find(session);
    if (it == g_sessions.end())
        return;
    std::vector<uint64_t> &handles = it->second.open[node];
    if (open) {
        handles.push_back(fh);
    } else {
        const auto at = std::find(handles.begin(), handles.end(), fh);
        if (at != handles.end())
            handles.erase(at);
    }
    // The lookup by [] above creates a list even for a removal, so empty ones are dropped here;
    // otherwise the map would grow with each node ever released.
    if (handles.empty())
        it->second.open.erase(node);
}

size_t lengthOf(const struct iovec *iov, int count)
{
    size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += iov[i].iov_len;
    return total;
}

// Copies length bytes of the reply from offset; false when it is shorter.
bool gather(const struct iovec *iov, int count, size_t offset, void *out, size_t length)
{
    char *to = static_cast<char *>(out);
    for (int i = 0; i < count && length > 0; ++i) {
        // Pieces wholly before the offset are skipped. With pieces of 16 and 128 bytes and offset
        // 16, the first is passed over, the offset falls to 0 and copying starts at the second.
        if (offset >= iov[i].iov_len) {
            offset -= iov[i].iov_len;
            continue;
        }
        const size_t n = std::min(iov[i].iov_len - offset, length);
        std::memcpy(to, static_cast<const char *>(iov[i].iov_base) + offset, n);
        to += n;
        length -= n;
        offset = 0;
    }
    return length == 0;
}

// The node and handle a successful reply to an open or a create gives.
bool opened(const struct iovec *iov, int count, uint64_t *node, uint64_t *fh)
{
    const size_t total = lengthOf(iov, count);
    const size_t header = sizeof(fuse_out_header);
    // An open reply names no node, so the node comes from the request; the handle is the first
    // field after the header.
    if (t_opcode == FUSE_OPEN) {
        *node = t_nodeId;
        return total >= header + sizeof(fuse_open_out) && gather(iov, count, header, fh, sizeof *fh);
    }
    // The handle is located from the end of the reply, so the length of the entry before it does
    // not matter.
    if (t_opcode == FUSE_CREATE) {
        // The entry (its node first), then the open handle.
        return total >= header + sizeof(uint64_t) + sizeof(fuse_open_out)
            && gather(iov, count, header, node, sizeof *node)
            && gather(iov, count, total - sizeof(fuse_open_out), fh, sizeof *fh);
    }
    return false;
}

// The attributes of a node from one of its open handles.
bool statOfNode(void *session, uint64_t node, fuse_attr_out *out)
{
    FuseRequest::HandleStat stat;
    std::vector<uint64_t> handles;
    {
        // The callback and the handles are copied under the lock and used after it is released, so
        // a slow stat does not hold up opens and releases on other threads.
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_sessions.find(session);
        if (it == g_sessions.end())
            return false;
        auto found = it->second.open.find(node);
        if (found == it->second.open.end())
            return false;
        stat = it->second.stat;
        handles = found->second;
    }
    struct stat st;
    for (const uint64_t fh : handles) {
        std::memset(&st, 0, sizeof st);
        // A handle that cannot be queried is passed over for the next one; out is written only
        // once a stat has succeeded.
        if (!stat || !stat(fh, &st))
            continue;
        std::memset(out, 0, sizeof *out);
        // Asked again every time: the handle's file may still change.
        out->attr_valid = 0;
        out->attr_valid_nsec = 0;
        fuse_attr &a = out->attr;
        a.ino = node; // libfuse's own numbering of its nodes
        a.size = uint64_t(st.st_size);
        a.blocks = uint64_t(st.st_blocks);
        a.atime = uint64_t(st.st_atim.tv_sec);
        a.mtime = uint64_t(st.st_mtim.tv_sec);
        a.ctime = uint64_t(st.st_ctim.tv_sec);
        a.atimensec = uint32_t(st.st_atim.tv_nsec);
        a.mtimensec = uint32_t(st.st_mtim.tv_nsec);
        a.ctimensec = uint32_t(st.st_ctim.tv_nsec);
        a.mode = st.st_mode;
        a.nlink = uint32_t(st.st_nlink);
        a.uid = st.st_uid;
        a.gid = st.st_gid;
        a.rdev = uint32_t(st.st_rdev);
        a.blksize = uint32_t(st.st_blksize);
        return true;
    }
    return false;
}

// The second of the two names that follow the fixed part of a rename.
std::string secondName(const char *names, size_t length)
{
    // For the 5 bytes "a\0bc\0", the first zero is at 1, the second name starts at 2 with 3 bytes
    // left, and the result is "bc". A missing terminator on either name gives an empty string.
    const void *end = std::memchr(names, 0, length);
    if (!end)
        return std::string();
    const char *second = static_cast<const char *>(end) + 1;
    const size_t rest = length - size_t(second - names);
    const void *secondEnd = std::memchr(second, 0, rest);
    return secondEnd ? std::string(second, static_cast<const char *>(secondEnd)) : std::string();
}

} // namespace

namespace FuseRequest {

void note(const void *buffer, size_t length, void *session)
{
    // Reset before any check, so a buffer too short for a header leaves opcode 0 and not the
    // previous request's notes; reply() then passes everything through unchanged.
    t_opcode = 0;
    t_unique = 0;
    t_nodeId = 0;
    t_renameTarget.clear();
    t_keepMissingMs = 0;
    fuse_in_header header;
    if (length < sizeof header)
        return;
    std::memcpy(&header, buffer, sizeof header);
    // Neither the bytes read nor the length the header claims is relied on alone: parsing stays
    // within the smaller one.
    const size_t total = std::min<size_t>(length, header.len);
    if (total < sizeof header)
        return;
    t_opcode = header.opcode;
    t_unique = header.unique;
    t_nodeId = header.nodeid;
    const char *body = static_cast<const char *>(buffer) + sizeof header;
    const size_t bodyLength = total - sizeof header;
    // The handle leaves the list before the release is served, so a later search of the node's
    // handles no longer finds it.
    if (header.opcode == FUSE_RELEASE && session && bodyLength >= sizeof(fuse_release_in)) {
        fuse_release_in release;
        std::memcpy(&release, body, sizeof release);
        track(session, header.nodeid, release.fh, false);
    }
    // Zero for other opcodes, which leaves the target name empty.
    const size_t fixed = header.opcode == FUSE_RENAME ? sizeof(fuse_rename_in)
        : header.opcode == FUSE_RENAME2              ? sizeof(fuse_rename2_in)
                                                     : 0;
    if (fixed && bodyLength > fixed)
        t_renameTarget = secondName(body + fixed, bodyLength - fixed);
}

// Until the next note() on this thread, replies go out unchanged and the serving queries return
// false.
void clear()
{
    t_opcode = 0;
    t_unique = 0;
    t_nodeId = 0;
    t_renameTarget.clear();
    t_keepMissingMs = 0;
}

bool servingUnlink()
{
    return t_opcode == FUSE_UNLINK;
}

bool servingRename()
{
    return t_opcode == FUSE_RENAME || t_opcode == FUSE_RENAME2;
}

// Empty unless the current request is a rename whose two names were both complete. The reference
// is to this thread's string, which the next note() or clear() changes.
const std::string &renameTargetName()
{
    return t_renameTarget;
}

bool servingLookup()
{
    return t_opcode == FUSE_LOOKUP;
}

// Applies to the current lookup only; for another request, or a negative time, the value becomes 0
// and a missing name is reported as a plain error.
void keepMissing(int milliseconds)
{
    t_keepMissingMs = t_opcode == FUSE_LOOKUP ? std::max(0, milliseconds) : 0;
}

// Adding a session again replaces its callback and forgets the handles recorded so far.
void addSession(void *session, HandleStat stat)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sessions[session] = Tracked{std::move(stat), {}};
}

void removeSession(void *session)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sessions.erase(session);
}

// Returns what writev returns, so for a substituted answer the count is that of the new bytes, not
// of the caller's pieces.
ssize_t reply(int fd, const struct iovec *iov, int count, void *session)
{
    fuse_out_header out;
    // Only the reply to the request this thread read; notifications (and
    // anything else) go out as they are.
    const bool ours = session && t_opcode != 0 && count > 0 && gather(iov, count, 0, &out, sizeof out)
        && out.unique == t_unique;
    if (!ours)
        return ::writev(fd, iov, count);
    if (t_opcode == FUSE_LOOKUP && out.error == -ENOENT && t_keepMissingMs > 0) {
        // A node of 0 is the kernel's form of "no such name, for this long".
        fuse_entry_out entry;
        std::memset(&entry, 0, sizeof entry);
        // Split into seconds and nanoseconds: 1500 ms becomes 1 and 500000000.
        entry.entry_valid = uint64_t(t_keepMissingMs / 1000);
        entry.entry_valid_nsec = uint32_t((t_keepMissingMs % 1000) * 1000000);
        out.error = 0;
        out.len = uint32_t(sizeof out + sizeof entry);
        struct iovec answer[2] = {{&out, sizeof out}, {&entry, sizeof entry}};
        return ::writev(fd, answer, 2);
    }
    if (t_opcode == FUSE_GETATTR && out.error == -ESTALE) {
        fuse_attr_out attr;
        // With no open handle able to answer, the stale error goes out as it came.
        if (!statOfNode(session, t_nodeId, &attr))
            return ::writev(fd, iov, count);
        out.error = 0;
        out.len = uint32_t(sizeof out + sizeof attr);
        struct iovec answer[2] = {{&out, sizeof out}, {&attr, sizeof attr}};
        return ::writev(fd, answer, 2);
    }
    uint64_t node = 0;
    uint64_t fh = 0;
    if (out.error != 0 || !opened(iov, count, &node, &fh))
        return ::writev(fd, iov, count);
    // Known before the kernel can release it; libfuse releases a handle
    // itself when the kernel never got it.
    track(session, node, fh, true);
    const ssize_t n = ::writev(fd, iov, count);
    if (n < 0) {
        // track() may change errno, and the caller needs the one from writev.
        const int error = errno;
        track(session, node, fh, false);
        errno = error;
    }
    return n;
}

} // namespace FuseRequest
