#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/uio.h>

// What the kernel asked for in the request this thread is serving. libfuse
// reads a request and serves it on the same thread, so a note taken as the
// request is read holds for every callback libfuse makes while serving it.
namespace FuseRequest {

// Takes the note from a request as read from the device; session is the
// one whose device it came from (see addSession).
void note(const void *buffer, size_t length, void *session = nullptr);
// Forgets it (the thread serves no request).
void clear();

// An unlink is being served: libfuse renames a file that is open to a
// hidden name of its own instead of unlinking it.
bool servingUnlink();
// A rename is being served: libfuse first renames an open target out of the
// way; the rename asked for is the one onto this last name.
bool servingRename();
const std::string &renameTargetName();
// A look-up is being served (its path is the one libfuse asks about).
bool servingLookup();
// The answer "not found" to the look-up being served goes out as an entry
// the kernel keeps for the time given (a negative entry) rather than as a
// bare error, which it forgets at once.
void keepMissing(int milliseconds);

// The attributes of the open file behind a handle the kernel was given;
// false unless it is the handle of an unlinked file.
using HandleStat = std::function<bool(uint64_t fh, struct stat *st)>;

// From here on the replies of the session learn which handles are open on
// which node, so that a stat libfuse cannot serve is answered from them.
void addSession(void *session, HandleStat stat);
void removeSession(void *session);

// Sends a reply to the device. The stat of an unlinked open file whose
// folder went too cannot be served by libfuse, which knows the file by its
// path only (it answers ESTALE): that answer is replaced by the attributes
// of one of the file's open handles.
ssize_t reply(int fd, const struct iovec *iov, int count, void *session);

} // namespace FuseRequest
