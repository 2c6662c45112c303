#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The two holds that keep what a copy of the vault sees whole:
// - the move gate: a change that moves an item between two folders holds
//   it around its item locks, and a save serialises the tree only while no
//   such move runs (new ones wait meanwhile), so the indexes it writes hold
//   a moved item once;
// - the change hold and its freeze: every request of the drive that
//   changes the vault, and every save, holds the vault for changing
//   (shared, nestable within one thread); a copier freezes it while it
//   copies, and the content guard it sets meanwhile hears of every content
//   file before a writer changes it.
//
// Lock order of a vault, outermost first. A thread that holds one may take
// only those below it; the leaf mutexes are held for a few lines each and
// never around a wait for another.
//  1. the life lock of a pool task of the vault (VYRVault::Life, read);
//  2. the change hold or the freeze (this gate; the freezer's own holds pass);
//  3. the save mutex (one save of the vault at a time);
//  4. the move gate (a move, or a save that serialises);
//  5. item locks (VYRItemTryLocker: tries under the global item mutex and
//     backs off, so they never wait while holding one another);
//  6. the journal's order mutex (VYRVault::journalOrder()): held while an
//     entry is built from the tree and written, by a change of the tree
//     (with the folders it changed write-held) and by an fsync's entry;
//     then the record journal's monitor (VaultRecordJournal). Under the
//     order mutex nothing waits for a save: such a write goes to the
//     generation a save moved appends to and waits only while the save
//     switches files (beginFold, which takes no item lock). Only append()
//     waits while a save serialises the tree (from beginFold to
//     serialised()); its caller holds no item lock, no save mutex and no
//     leaf. The monitor's mutex is held around the journal file's own work
//     only: its syncs run outside it, and nothing else is taken under it;
//  7. the run of removals (VaultPendingRemovals), then the content guard's
//     mutex (a removal tells the guard of each file);
//  8. the writer-lock mutex: held across the lock file's disk work, with the
//     process-wide registry of writer locks and the index watch's mutex
//     taken under it;
//  9. leaves, never two at once: the vault's fields mutex (physical path,
//     mount path, save error, the drive's worker; a change notice takes the
//     worker under it and calls it outside), the index watch's mutex, the sync tables', the save scheduler's, the
//     install journal's, the pending list's and the removal helper's, the
//     departures' (VaultDepartures), the journal's notes of what fsyncs
//     appended (m_journaledMutex), the items' field stripes
//     (VYRItem::fieldMutex()), the gate's own two below.
// The drive's requests take their own locks around these; their order is
// written in drivesession.h.
// A change hold is taken before any item lock or save of the vault, so a
// change that waits here holds nothing a freezer needs; a move hold before
// the item locks of the move.
class VaultChangeGate
{
public:
    VaultChangeGate() = default;
    VaultChangeGate(const VaultChangeGate &) = delete;
    VaultChangeGate &operator=(const VaultChangeGate &) = delete;

    void beginMove();
    void endMove();
    // A save: waits for the moves running, then keeps the others out until
    // endSerialising.
    void beginSerialising();
    void endSerialising();

    void beginChange();
    void endChange();
    // False when this thread holds a change, or when within timeoutMs
    // another freezer did not let go or the changes running did not end
    // (nothing is held then).
    bool freeze(int timeoutMs);
    // Only the freezing thread thaws.
    void thaw();

    using ContentGuard = std::function<void(const QString &physicalPath)>;
    // One guard at a time; an empty one ends it (calls running go on with
    // the guard they took).
    bool setContentGuard(const ContentGuard &guard);
    void beforeContentChange(const QString &physicalPath);

private:
    std::mutex m_moveMutex;
    std::condition_variable m_moveChanged;
    int m_moves = 0;
    bool m_serialising = false;

    std::mutex m_changeMutex;
    std::condition_variable m_changeChanged;
    int m_changes = 0;       // holds of other threads than the freezer
    bool m_freezing = false; // a freezer waits for the changes running
    bool m_frozen = false;
    std::thread::id m_freezer; // while frozen

    std::mutex m_guardMutex;
    std::shared_ptr<ContentGuard> m_contentGuard;
};
