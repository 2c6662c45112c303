#pragma once

#include "dokanlayer.h"

#include <sys/stat.h>
#include <time.h>

// Results and attributes in the forms FUSE wants them.
namespace DokanLayer {

// A callback result as a FUSE result: 0 or a negated errno.
inline int toFuse(int status)
{
    return -dokanStatusToErrno(status);
}

// 0 (no time) gives the epoch of 1970.
struct timespec fileTimeToTimespec(quint64 fileTime);

// An item's attributes as stat shows them: the user's own, folders 0700 and
// files 0600, without the write bits when read-only.
void fillStat(const DokanFileInformation &inf, struct stat *st);

} // namespace DokanLayer
