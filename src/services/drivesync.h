#pragma once

// The fsync group of one mount: concurrent fsyncs share a save of the
// vault's indexes (group commit).

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>

class VYRVault;

namespace Drive {

// A caller needs a save that began after its call, since only such a save
// wrote what it changed before. One save runs at a time; the callers that
// came while it ran are all served by the next one.
class SyncGroup
{
public:
    SyncGroup() = default;
    SyncGroup(const SyncGroup &) = delete;
    SyncGroup &operator=(const SyncGroup &) = delete;

    // save() for a caller, shared with the callers waiting beside it. A
    // caller that can tell when what it needs is on the disk (covered) is
    // also served by a save that was already running when it came, once
    // that save has put it in place; *earlier is then set, as that save may
    // have synced the disk before the caller's last write. Returns what the
    // save that served the caller returned (0 when covered served it); an
    // exception of the save reaches its own caller only.
    int share(const std::function<int()> &save, const std::function<bool()> &covered = {},
              bool *earlier = nullptr);
    // Whether the last save failed: what it should have written may still
    // be missing from the disk whatever the folders say.
    bool lastSaveFailed() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    quint64 m_requested = 0; // tickets handed out
    quint64 m_covered = 0;   // the highest ticket a finished save served
    bool m_running = false;
    int m_result = 0;        // of the last finished save
};

// The group of the mount that serves the vault.
SyncGroup &syncGroupOf(VYRVault *vault);

} // namespace Drive
