#pragma once

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <mutex>

// Who holds an item lock. By default the calling thread (a process-unique
// number, never reused, so a hold handed to another thread cannot be mistaken
// for a later thread that got the same system id). A caller that keeps a hold
// beyond one call, such as an open handle of the virtual drive, may use a
// token of its own instead.
struct ItemLockOwner
{
    quintptr id = 0;
    static ItemLockOwner currentThread();
    // A fresh token that no thread and no other token has.
    static ItemLockOwner makeToken();
    bool operator==(const ItemLockOwner &o) const { return id == o.id; }
};

// The read/write lock of one item. Recursive for its owner: the write owner
// takes it again for writing and reads it without touching the shared part.
// Readers are simply counted, so any thread may give back any hold; the
// virtual drive releases on whatever thread closes a handle.
//
// A vault holds very many items and few are locked at any time, so the
// mutex, the condition and the counts live in a block of their own that
// exists only while the lock is held or someone works on it: a free lock is
// one word.
class ItemReadWriteLock
{
public:
    ItemReadWriteLock() = default;
    ~ItemReadWriteLock();
    Q_DISABLE_COPY(ItemReadWriteLock)

    // timeoutMs < 0 waits without limit.
    bool tryLockForRead(int timeoutMs, ItemLockOwner owner = ItemLockOwner::currentThread());
    bool tryLockForWrite(int timeoutMs, ItemLockOwner owner = ItemLockOwner::currentThread());
    // Releases one hold, from any thread.
    void unlock();
    // Whether a read attempt that does not wait would be granted to owner
    // now. Takes no hold and notes no release, so nobody waiting for a
    // release is woken for it.
    bool readableBy(ItemLockOwner owner) const;

    quintptr ownerId() const;
    int lockCount() const;
    int nestedReadCount() const;

    // True while the block exists (for tests of its lifetime).
    bool hasState() const;

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable released;
        int readers = 0;     // read holds of the shared part
        int writeHolds = 0;  // recursive write holds
        quintptr owner = 0;  // write owner, 0 = none
        int lockCount = 0;   // every hold granted, read and write
        int nestedReads = 0; // reads granted to the write owner
        int users = 0;       // threads between attach and detach; under the word's bit
    };
    // The block, made when missing, counted as used by the caller.
    State *attach() const;
    // Ends a use; the last user of a lock no one holds frees the block.
    void detach(State *state) const;
    quintptr lockWord() const;
    struct Counts
    {
        quintptr owner;
        int lockCount;
        int nestedReads;
    };
    Counts counts() const;

    // The block's address; its lowest bit is a short spin lock that guards
    // making, counting and freeing the block.
    mutable std::atomic<quintptr> m_word{0};
};

// Every release of any item lock moves a process-wide count on. A locker
// that found a lock busy lets go of everything and waits here instead of
// sleeping a fixed time: it holds nothing while it waits, and goes on at the
// first release after minUs (a lock it wants may be free now), at the latest
// after maxUs. The minimum keeps a waiter from trying again at every release
// of a busy tree.
quint64 itemReleaseCount();
void waitForItemRelease(quint64 seen, int minUs, int maxUs);

// Scoped try-lock of one ItemReadWriteLock; throws code 13 when the lock is
// not had within the time-out.
class RWTryLocker
{
public:
    RWTryLocker(ItemReadWriteLock *lock, bool write, int timeoutMs,
                ItemLockOwner owner = ItemLockOwner::currentThread());
    ~RWTryLocker();
    Q_DISABLE_COPY(RWTryLocker)

private:
    ItemReadWriteLock *m_lock;
    bool m_locked = false;
};
