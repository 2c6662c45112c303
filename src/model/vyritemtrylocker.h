#pragma once

#include "rwtrylocker.h"

#include <QtGlobal>

class VYRItem;
class ItemReadWriteLock;

// The time-outs the callers of the item model use. Tests shorten them.
class VYRLockTimeouts
{
public:
    // Locked operations of the item model, the GUI and the index tasks.
    static int standard();
    // Look-ups of the virtual drive.
    static int drive();
    static void setStandard(int ms);
    static void setDrive(int ms);
    static void reset();
    // Asked between two attempts of every wait: true ends the wait at once,
    // as a time-out does (the virtual drive's requests while their mount is
    // being removed). Called on the waiting thread; null: never.
    using GiveUpCheck = bool (*)();
    static void setGiveUpCheck(GiveUpCheck check);
    static bool givingUp();
};

// Scoped timed lock of one item. Each attempt holds the process-wide item
// mutex, tries the item's own lock and probes that no ancestor (and, when
// asked, no loaded descendant) is held in a conflicting way by another
// owner, without waiting for any of them; a failed attempt lets go of
// everything and waits up to 5 ms for some item lock to be released. After
// the time-out (-1: none) it throws code 13.
class VYRItemTryLocker
{
public:
    VYRItemTryLocker(VYRItem *item, bool write, int timeoutMs, bool checkDescendants = false,
                     const char *ownerText = "N\\A");
    // The same for a hold that belongs to a token rather than to the thread.
    VYRItemTryLocker(VYRItem *item, bool write, int timeoutMs, bool checkDescendants,
                     ItemLockOwner owner);
    // One attempt only, without waiting and without an exception: ok()
    // tells whether it holds.
    struct TryOnce {};
    VYRItemTryLocker(VYRItem *item, bool write, ItemLockOwner owner, TryOnce);
    // May run on another thread than the constructor.
    ~VYRItemTryLocker();
    Q_DISABLE_COPY(VYRItemTryLocker)

    bool ok() const { return m_locked && m_treeOk; }
    VYRItem *item() const { return m_item; }

private:
    void acquire(bool write, int timeoutMs, bool checkDescendants);
    bool treeFree(bool write, bool checkDescendants, int tryMs);

    VYRItem *m_item;
    ItemReadWriteLock *m_lock = nullptr;
    bool m_locked = false;
    bool m_treeOk = false;
    ItemLockOwner m_owner;
    const char *m_ownerText;
    bool m_once = false;
};

// The process-wide recursive mutex each locker attempt holds.
void lockItemMutex();
void unlockItemMutex();
