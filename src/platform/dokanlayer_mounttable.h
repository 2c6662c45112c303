#pragma once

#include "volumes.h"

#include <sys/types.h>

// How the file-system layer reads the mount table: by the exact mount point,
// never touching the mount itself, so stale mounts count too.
namespace DokanLayer {

// The absolute, cleaned path with its parent resolved; the last component
// is not resolved, so neither a live nor a stale mount is touched.
QString resolvedPath(const QString &path);

class MountTable
{
public:
    // The live table by default; tests hand in a fake one.
    explicit MountTable(const Platform::Volumes &volumes = Platform::Volumes());

    // The mount on top at a resolved path (the last line for it: later
    // lines are mounted over earlier ones); false when none is there.
    bool find(const QString &resolved, Platform::MountEntry *entry) const;
    bool isMountPoint(const QString &resolved) const;

    // A FUSE file system, of whichever program.
    static bool isFuse(const Platform::MountEntry &entry);
    // Mounted for the user with this id (the user_id libfuse gives the
    // file system; the last such option counts).
    static bool mountedBy(const Platform::MountEntry &entry, uid_t uid);

private:
    Platform::Volumes m_volumes;
};

} // namespace DokanLayer
