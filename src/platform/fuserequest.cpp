#include "fuserequest.h"

#include <linux/fuse.h>

#include <algorithm>
#include <cstring>

namespace {

thread_local uint32_t t_opcode = 0;
thread_local std::string t_renameTarget;

// The second of the two names that follow the fixed part of a rename.
std::string secondName(const char *names, size_t length)
{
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

void note(const void *buffer, size_t length)
{
    t_opcode = 0;
    t_renameTarget.clear();
    fuse_in_header header;
    if (length < sizeof header)
        return;
    std::memcpy(&header, buffer, sizeof header);
    const size_t total = std::min<size_t>(length, header.len);
    if (total < sizeof header)
        return;
    t_opcode = header.opcode;
    const char *body = static_cast<const char *>(buffer) + sizeof header;
    const size_t bodyLength = total - sizeof header;
    const size_t fixed = header.opcode == FUSE_RENAME ? sizeof(fuse_rename_in)
        : header.opcode == FUSE_RENAME2              ? sizeof(fuse_rename2_in)
                                                     : 0;
    if (fixed && bodyLength > fixed)
        t_renameTarget = secondName(body + fixed, bodyLength - fixed);
}

void clear()
{
    t_opcode = 0;
    t_renameTarget.clear();
}

bool servingUnlink()
{
    return t_opcode == FUSE_UNLINK;
}

bool servingRename()
{
    return t_opcode == FUSE_RENAME || t_opcode == FUSE_RENAME2;
}

const std::string &renameTargetName()
{
    return t_renameTarget;
}

} // namespace FuseRequest
