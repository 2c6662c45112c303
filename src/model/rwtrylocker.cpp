/*
 * Grants shared and exclusive holds to owners rather than to threads, with one word per lock that
 * is 0 while it has no State block. A request attaches to the block, made on demand, waits on its
 * condition variable and detaches; the last detach with no hold left frees it. The word's low bit
 * is a spin lock guarding the pointer and the user count. Unlocking a held lock also raises a
 * process-wide release count that retrying callers can wait on.
 */
#include "rwtrylocker.h"

#include "vyrexception.h"
#include "vyrlogger.h"

#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

namespace {
// Starts at 1 because owner 0 means no write owner; threads and tokens share the counter, so their
// ids differ.
std::atomic<quintptr> g_nextOwner{1};

struct ReleaseSignal
{
    std::mutex mutex;
    std::condition_variable cv;
    std::atomic<quint64> count{0};
    std::atomic<int> waiters{0};
};

ReleaseSignal &releaseSignal()
{
    // Never destroyed: locks are released until the last thread ends.
    static ReleaseSignal *signal = new ReleaseSignal;
    return *signal;
}

void noteRelease()
{
    ReleaseSignal &r = releaseSignal();
    r.count.fetch_add(1);
    // A waiter counts itself before it looks at the count, so either it sees
    // this release or it is found here and woken.
    if (r.waiters.load() > 0) {
        // Taking the mutex keeps the notification from falling between a waiter's look at the
        // count and its sleep, where it would be lost.
        std::lock_guard<std::mutex> guard(r.mutex);
        r.cv.notify_all();
    }
}

template <typename Pred>
bool waitFor(std::unique_lock<std::mutex> &guard, std::condition_variable &cv, int timeoutMs,
             Pred pred)
{
    if (timeoutMs < 0) {
        cv.wait(guard, pred);
        return true;
    }
    return cv.wait_for(guard, std::chrono::milliseconds(timeoutMs), pred);
}
}

quint64 itemReleaseCount()
{
    return releaseSignal().count.load();
}

// Read seen before the attempt to lock, so that a release after it ends the wait at once. The
// first minUs are slept regardless: with 200 and 1000, the wait for a release then has a limit of
// 800.
void waitForItemRelease(quint64 seen, int minUs, int maxUs)
{
    if (minUs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(minUs));
    if (maxUs <= minUs)
        return;
    ReleaseSignal &r = releaseSignal();
    r.waiters.fetch_add(1);
    {
        std::unique_lock<std::mutex> guard(r.mutex);
        r.cv.wait_for(guard, std::chrono::microseconds(maxUs - qMax(0, minUs)),
                      [&r, seen] { return r.count.load() != seen; });
    }
    r.waiters.fetch_sub(1);
}

ItemLockOwner ItemLockOwner::currentThread()
{
    thread_local const quintptr id = g_nextOwner.fetch_add(1);
    return ItemLockOwner{id};
}

ItemLockOwner ItemLockOwner::makeToken()
{
    return ItemLockOwner{g_nextOwner.fetch_add(1)};
}

ItemReadWriteLock::~ItemReadWriteLock()
{
    delete reinterpret_cast<State *>(m_word.load() & ~quintptr(1));
}

// Spins until it sets the low bit, which the alignment of State leaves clear in a pointer, and
// returns the word without it. The caller must store a word with that bit clear to let others in.
quintptr ItemReadWriteLock::lockWord() const
{
    for (;;) {
        quintptr word = m_word.load(std::memory_order_relaxed);
        if (!(word & 1)
            && m_word.compare_exchange_weak(word, word | 1, std::memory_order_acquire))
            return word;
        std::this_thread::yield();
    }
}

ItemReadWriteLock::State *ItemReadWriteLock::attach() const
{
    auto *state = reinterpret_cast<State *>(lockWord());
    if (!state)
        state = new State;
    ++state->users;
    m_word.store(reinterpret_cast<quintptr>(state), std::memory_order_release);
    return state;
}

// A block with a hold left stays although its users are 0, so the counts last from lock to unlock.
// Otherwise the word is cleared before the delete, so no later attach picks up the freed block.
void ItemReadWriteLock::detach(State *state) const
{
    lockWord();
    bool idle = --state->users == 0;
    if (idle) {
        // No other user: no one waits, and the counts change no more.
        std::lock_guard<std::mutex> guard(state->mutex);
        idle = state->lockCount == 0;
    }
    m_word.store(idle ? 0 : reinterpret_cast<quintptr>(state), std::memory_order_release);
    if (idle)
        delete state;
}

bool ItemReadWriteLock::tryLockForRead(int timeoutMs, ItemLockOwner owner)
{
    State *s = attach();
    bool granted = false;
    {
        std::unique_lock<std::mutex> guard(s->mutex);
        // The write owner reads at once: waiting for writeHolds to reach 0 would be waiting for
        // itself.
        if (s->owner != 0 && s->owner == owner.id) {
            ++s->lockCount;
            ++s->nestedReads;
            granted = true;
        } else if (waitFor(guard, s->released, timeoutMs, [s] { return s->writeHolds == 0; })) {
            ++s->readers;
            ++s->lockCount;
            granted = true;
        }
    }
    detach(s);
    return granted;
}

bool ItemReadWriteLock::tryLockForWrite(int timeoutMs, ItemLockOwner owner)
{
    State *s = attach();
    bool granted = false;
    {
        std::unique_lock<std::mutex> guard(s->mutex);
        // Write holds nest for one owner, but a read hold is not upgraded: the owner's own read
        // counts in readers and blocks the request.
        const auto free = [s, owner] {
            return (s->readers == 0 && s->writeHolds == 0)
                   || (s->writeHolds > 0 && s->owner == owner.id);
        };
        if (waitFor(guard, s->released, timeoutMs, free)) {
            ++s->writeHolds;
            ++s->lockCount;
            s->owner = owner.id;
            granted = true;
        }
    }
    detach(s);
    return granted;
}

void ItemReadWriteLock::unlock()
{
    State *s = attach();
    bool held = true;
    {
        std::lock_guard<std::mutex> guard(s->mutex);
        if (s->lockCount == 0) {
            held = false;
        } else {
            // Holds are counted, not named: nested reads go first, so the
            // shared part is given back with the last hold whatever the order.
            if (s->nestedReads > 0)
                --s->nestedReads;
            else if (s->writeHolds > 0)
                --s->writeHolds;
            else
                --s->readers;
            // lockCount is the sum of the other three. A write with a nested read makes 2: the
            // first unlock drops nestedReads, the second writeHolds, and then the owner is
            // cleared.
            if (--s->lockCount == 0)
                s->owner = 0;
        }
    }
    // Waiters are woken before detach, which may delete the condition variable.
    if (held)
        s->released.notify_all();
    detach(s);
    if (held)
        noteRelease();
    if (!held)
        LOG_W << "unlock of an item lock that is not held";
}

bool ItemReadWriteLock::readableBy(ItemLockOwner owner) const
{
    // No block: nobody holds the lock, and none is made just to look.
    if (m_word.load(std::memory_order_acquire) == 0)
        return true;
    State *s = attach();
    bool readable = false;
    {
        std::lock_guard<std::mutex> guard(s->mutex);
        // The grant rules of tryLockForRead: a nested read of the write
        // owner, or no write hold at all.
        readable = (s->owner != 0 && s->owner == owner.id) || s->writeHolds == 0;
    }
    detach(s);
    return readable;
}

ItemReadWriteLock::Counts ItemReadWriteLock::counts() const
{
    State *s = attach();
    Counts c;
    {
        std::lock_guard<std::mutex> guard(s->mutex);
        c = Counts{s->owner, s->lockCount, s->nestedReads};
    }
    detach(s);
    return c;
}

quintptr ItemReadWriteLock::ownerId() const
{
    return counts().owner;
}

int ItemReadWriteLock::lockCount() const
{
    return counts().lockCount;
}

int ItemReadWriteLock::nestedReadCount() const
{
    return counts().nestedReads;
}

bool ItemReadWriteLock::hasState() const
{
    // Looks without attaching, since attach would make the very block asked about.
    const quintptr word = lockWord();
    m_word.store(word, std::memory_order_release);
    return word != 0;
}

RWTryLocker::RWTryLocker(ItemReadWriteLock *lock, bool write, int timeoutMs, ItemLockOwner owner)
    : m_lock(lock)
{
    if (!m_lock)
        throw VYRException(ErrorCode::InvalidPointer);
    m_locked = write ? m_lock->tryLockForWrite(timeoutMs, owner)
                     : m_lock->tryLockForRead(timeoutMs, owner);
    if (!m_locked) {
        LOG_D << QThread::currentThreadId() << "failed to get " << (write ? "WRITE" : "READ")
              << " lock on ";
        // After a throw here the destructor does not run, so a failed attempt releases nothing.
        throw VYRException(ErrorCode::ItemLocked);
    }
}

RWTryLocker::~RWTryLocker()
{
    if (m_locked)
        m_lock->unlock();
}
