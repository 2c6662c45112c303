/*
 * Keeps one entry for each open item, found by the item's pointer, with a count of handles and the
 * one lock hold they share. registerOpen adds a handle, detachIfOpen marks an entry whose item
 * leaves its folder, and unregisterOpen gives a handle back and, at zero, drops the entry and
 * deletes a detached item. The map is touched only under m_mutex.
 */
#include "driveopenitems.h"

#include "fileutils.h"
#include "vaultlayout.h"
#include "vyrfile.h"
#include "vyrlogger.h"
#include "vyrvault.h"

namespace Drive {

std::shared_ptr<SharedFile> OpenItems::registerOpen(VYRItem *item, bool write, ItemLockOwner owner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_items.find(item);
    if (it == m_items.end()) {
        Entry entry;
        entry.token = owner;
        // A busy lock throws before the entry is stored, so the map stays unchanged.
        entry.hold = tryLock(item, write, owner);
        entry.holdWrite = write;
        entry.shared = std::make_shared<SharedFile>();
        entry.handles = 1;
        return m_items.emplace(item, std::move(entry)).first->second.shared;
    }
    Entry &entry = it->second;
    // The hold is missing when an earlier upgrade failed and could not get its read lock back.
    if (!entry.hold) {
        entry.hold = tryLock(item, write, entry.token);
        entry.holdWrite = write;
    } else if (write && !entry.holdWrite) {
        // From the handles' shared read to a write hold: only when no one
        // else holds the item at all.
        if (item->lock().lockCount() != 1)
            throw Busy{};
        // The read hold must go before the write try, so a failure tries to take it back. Busy
        // leaves before the count is raised: the failed open adds no handle.
        entry.hold.reset();
        try {
            entry.hold = tryLock(item, true, entry.token);
            entry.holdWrite = true;
        } catch (const Busy &) {
            try {
                entry.hold = tryLock(item, false, entry.token);
            } catch (const Busy &) {
                LOG_W << "the readers of an open file lost their lock";
            }
            throw;
        }
    }
    ++entry.handles;
    return entry.shared;
}

bool OpenItems::detachIfOpen(VYRItemContainer *folder, VYRItem *item, VYRVault *vault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_items.find(item);
    if (it == m_items.end())
        return false;
    // Recorded for unregisterOpen, which removes this physical file after the last handle.
    if (auto *file = qobject_cast<VYRFile *>(item))
        it->second.physical = file->getFullPhysicalFileName_imp();
    it->second.vault = vault;
    it->second.detached = true;
    folder->removeChild_imp(item);
    // The old folder may go before the last handle: the vault outlives them
    // all. Marked, so that nothing records it there.
    item->setMarkedForDeletion(true);
    item->setParentContainer(vault);
    return true;
}

void OpenItems::unregisterOpen(VYRItem *item)
{
    QString physical;
    VYRVault *vault = nullptr;
    bool remove = false;
    Locker hold;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_items.find(item);
        if (it == m_items.end())
            return;
        // With two handles, the first call leaves 1 and returns; the second reaches 0 and goes on.
        if (--it->second.handles > 0)
            return;
        remove = it->second.detached;
        physical = it->second.physical;
        vault = it->second.vault;
        // Moved out so that erasing the entry does not release the item's lock under m_mutex.
        hold = std::move(it->second.hold);
        m_items.erase(it);
    }
    // The lock goes first: deleting a detached item needs no lock of its own.
    hold.reset();
    if (remove) {
        LOG_D << "deleting a file removed while it was open";
        if (!physical.isEmpty()) {
            if (vault)
                vault->beforeContentChange(physical);
            Brendle::FileUtils::removeFileBelow(Brendle::VaultLayout::folderOf(physical), physical, false);
        }
        // The caller's pointer is dead from here on.
        delete item;
    }
}

int OpenItems::handles(VYRItem *item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_items.find(item);
    return it == m_items.end() ? 0 : it->second.handles;
}

} // namespace Drive
