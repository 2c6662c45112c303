#pragma once

// The items that open handles of one mount refer to.

#include "drivelocks.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

class VYRItem;
class VYRItemContainer;
class VYRVault;

namespace Drive {

// What the handles of one file share: its nonce and its plain size. A
// truncation to nothing gives the file a new nonce, which every handle must
// use from then on, and a write past the end fills the gap from the one size
// all handles agree on.
struct SharedFile
{
    // Shared: transfers inside the content. Exclusive: anything that moves
    // the size or writes a new header.
    std::shared_mutex mutex;
    bool initialized = false;
    char nonce[16] = {};
    std::atomic<qint64> size{0};
    // Counts every write and truncation through any handle: an fsync may
    // rely on an earlier journal entry only while no handle changed a byte
    // since (a same-size overwrite within the clock's tick leaves size and
    // time as they were).
    std::atomic<quint64> writes{0};
    // The fsyncs of the file, one at a time from the look at what the
    // journal holds of it (or the read of its bytes) to their entry on the
    // disk: a load writes back the newest copy, so the entries follow the
    // order in which their bytes were read, and none holding older bytes
    // lands after an fsync that needed no entry.
    std::mutex syncing;
};

// All handles of one item share one hold of its lock (a write hold once any
// of them writes), so programs may open a file as often as they like, while
// the program's own work on the item (replacing, deleting, synchronising,
// extracting) still finds it held. An item deleted while open is taken out
// of its folder at once (its name is free again, as programs expect after
// unlink) and deleted with its physical file when its last handle closes.
class OpenItems
{
public:
    OpenItems() = default;
    OpenItems(const OpenItems &) = delete;
    OpenItems &operator=(const OpenItems &) = delete;

    // Under the lock of the item's folder (owner may hold that folder for
    // writing): one more handle on the item. Busy when the lock it needs is
    // held by anyone else.
    std::shared_ptr<SharedFile> registerOpen(VYRItem *item, bool write, ItemLockOwner owner);
    // Under the write lock of the item's folder: takes an open item out of
    // the folder and leaves its deletion to its last handle. False when no
    // handle has it open (the caller deletes it itself).
    bool detachIfOpen(VYRItemContainer *folder, VYRItem *item, VYRVault *vault);
    // A handle let go of the item.
    void unregisterOpen(VYRItem *item);

    // Guards the open items and every change of an open item's parent by
    // the drive (moves, detaching), so a handle reads its folder chain
    // safely.
    std::mutex &treeMutex() { return m_mutex; }

    // The handles on the item (0 when it is not open).
    int handles(VYRItem *item);

private:
    struct Entry
    {
        int handles = 0;
        bool detached = false;
        QString physical;
        VYRVault *vault = nullptr; // of a detached item
        ItemLockOwner token;
        Locker hold;
        bool holdWrite = false;
        std::shared_ptr<SharedFile> shared;
    };

    std::mutex m_mutex;
    std::unordered_map<VYRItem *, Entry> m_items;
};

} // namespace Drive
