/*
 * Two independent counted gates and a guard slot, each under its own mutex. Moves and changes are
 * counted in; a serialiser or a freezer first shuts out newcomers and then waits for the count to
 * reach zero. The change side also keeps a per-thread list of holds, which lets a thread nest its
 * changes and lets the freezer pass its own freeze. Each begin needs its matching end, for a
 * change on the same thread.
 */
#include "vaultchangegate.h"

#include "vyrlogger.h"

#include <QtGlobal>

#include <chrono>
#include <vector>

namespace {
// The change holds this thread has: one entry per gate, with its depth and
// whether it counts (the freezer's own holds do not).
struct HeldChange
{
    const VaultChangeGate *gate;
    int depth;
    bool counted;
};
thread_local std::vector<HeldChange> t_heldChanges;

HeldChange *heldChange(const VaultChangeGate *gate)
{
    for (HeldChange &held : t_heldChanges) {
        if (held.gate == gate)
            return &held;
    }
    return nullptr;
}
} // namespace

void VaultChangeGate::beginMove()
{
    std::unique_lock<std::mutex> lock(m_moveMutex);
    m_moveChanged.wait(lock, [this] { return !m_serialising; });
    ++m_moves;
}

void VaultChangeGate::endMove()
{
    std::lock_guard<std::mutex> lock(m_moveMutex);
    if (--m_moves == 0)
        m_moveChanged.notify_all();
}

void VaultChangeGate::beginSerialising()
{
    std::unique_lock<std::mutex> lock(m_moveMutex);
    // New moves wait from here on; the running ones end.
    m_serialising = true;
    m_moveChanged.wait(lock, [this] { return m_moves == 0; });
}

void VaultChangeGate::endSerialising()
{
    std::lock_guard<std::mutex> lock(m_moveMutex);
    m_serialising = false;
    m_moveChanged.notify_all();
}

void VaultChangeGate::beginChange()
{
    if (HeldChange *held = heldChange(this)) {
        ++held->depth; // a save inside a drive request: waiting here would wait for itself
        return;
    }
    std::unique_lock<std::mutex> lock(m_changeMutex);
    // The freezer would otherwise wait for its own thaw. Its hold stays out of m_changes, which is
    // zero while frozen, and is marked so that endChange leaves the count alone.
    if (m_frozen && m_freezer == std::this_thread::get_id()) {
        t_heldChanges.push_back({this, 1, false});
        return;
    }
    m_changeChanged.wait(lock, [this] { return !m_freezing && !m_frozen; });
    ++m_changes;
    t_heldChanges.push_back({this, 1, true});
}

void VaultChangeGate::endChange()
{
    HeldChange *held = heldChange(this);
    if (!held)
        return;
    if (--held->depth > 0)
        return;
    // Copied out first, since the erase below leaves held pointing at a removed entry.
    const bool counted = held->counted;
    t_heldChanges.erase(t_heldChanges.begin() + (held - t_heldChanges.data()));
    if (!counted)
        return;
    std::lock_guard<std::mutex> lock(m_changeMutex);
    if (--m_changes == 0)
        m_changeChanged.notify_all();
}

bool VaultChangeGate::freeze(int timeoutMs)
{
    // A change this thread holds would never end while it waits.
    if (heldChange(this)) {
        LOG_E << "cannot freeze the vault inside one of its changes";
        return false;
    }
    // One deadline serves both waits: of 500 ms, 200 spent on another freezer leave 300 for the
    // running changes. A negative time-out counts as 0, which still succeeds when the gate is
    // idle.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(qMax(0, timeoutMs));
    std::unique_lock<std::mutex> lock(m_changeMutex);
    if (!m_changeChanged.wait_until(lock, deadline, [this] { return !m_freezing && !m_frozen; })) {
        LOG_E << "the vault is frozen by another copy";
        return false;
    }
    // From here on new changes wait; the running ones end.
    m_freezing = true;
    if (!m_changeChanged.wait_until(lock, deadline, [this] { return m_changes == 0; })) {
        // Changes that came during the wait are blocked on m_freezing and must be let in again.
        m_freezing = false;
        m_changeChanged.notify_all();
        LOG_E << "the changes of the vault did not end in time:" << m_changes << "running";
        return false;
    }
    m_freezing = false;
    m_frozen = true;
    m_freezer = std::this_thread::get_id();
    return true;
}

void VaultChangeGate::thaw()
{
    std::lock_guard<std::mutex> lock(m_changeMutex);
    if (!m_frozen || m_freezer != std::this_thread::get_id())
        return;
    m_frozen = false;
    m_freezer = std::thread::id();
    m_changeChanged.notify_all();
}

bool VaultChangeGate::setContentGuard(const ContentGuard &guard)
{
    std::lock_guard<std::mutex> lock(m_guardMutex);
    if (guard && m_contentGuard)
        return false;
    m_contentGuard = guard ? std::make_shared<ContentGuard>(guard) : nullptr;
    return true;
}

void VaultChangeGate::beforeContentChange(const QString &physicalPath)
{
    // The copy keeps the guard alive if it is ended meanwhile, and the call runs outside the mutex
    // so that a slow guard does not hold up other callers.
    std::shared_ptr<ContentGuard> guard;
    {
        std::lock_guard<std::mutex> lock(m_guardMutex);
        guard = m_contentGuard;
    }
    if (guard)
        (*guard)(physicalPath);
}
