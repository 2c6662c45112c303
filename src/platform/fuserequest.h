#pragma once

#include <cstddef>
#include <string>

// What the kernel asked for in the request this thread is serving. libfuse
// reads a request and serves it on the same thread, so a note taken as the
// request is read holds for every callback libfuse makes while serving it.
namespace FuseRequest {

// Takes the note from a request as read from the device.
void note(const void *buffer, size_t length);
// Forgets it (the thread serves no request).
void clear();

// An unlink is being served: libfuse renames a file that is open to a
// hidden name of its own instead of unlinking it.
bool servingUnlink();
// A rename is being served: libfuse first renames an open target out of the
// way; the rename asked for is the one onto this last name.
bool servingRename();
const std::string &renameTargetName();

} // namespace FuseRequest
