#include "rwtrylocker.h"

#include "vyrexception.h"
#include "vyrlogger.h"

#include <QThread>
#include <atomic>
#include <chrono>

namespace {
std::atomic<quintptr> g_nextOwner{1};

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

ItemLockOwner ItemLockOwner::currentThread()
{
    thread_local const quintptr id = g_nextOwner.fetch_add(1);
    return ItemLockOwner{id};
}

ItemLockOwner ItemLockOwner::makeToken()
{
    return ItemLockOwner{g_nextOwner.fetch_add(1)};
}

bool ItemReadWriteLock::tryLockForRead(int timeoutMs, ItemLockOwner owner)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_owner != 0 && m_owner == owner.id) {
        ++m_lockCount;
        ++m_nestedReads;
        return true;
    }
    if (!waitFor(guard, m_released, timeoutMs, [this] { return m_writeHolds == 0; }))
        return false;
    ++m_readers;
    ++m_lockCount;
    return true;
}

bool ItemReadWriteLock::tryLockForWrite(int timeoutMs, ItemLockOwner owner)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    const auto free = [this, owner] {
        return (m_readers == 0 && m_writeHolds == 0) || (m_writeHolds > 0 && m_owner == owner.id);
    };
    if (!waitFor(guard, m_released, timeoutMs, free))
        return false;
    ++m_writeHolds;
    ++m_lockCount;
    m_owner = owner.id;
    return true;
}

void ItemReadWriteLock::unlock()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_lockCount == 0) {
            LOG_W << "unlock of an item lock that is not held";
            return;
        }
        // Holds are counted, not named: nested reads go first, so the shared
        // part is given back with the last hold whatever the order.
        if (m_nestedReads > 0) {
            --m_nestedReads;
        } else if (m_writeHolds > 0) {
            --m_writeHolds;
        } else {
            --m_readers;
        }
        if (--m_lockCount == 0)
            m_owner = 0;
    }
    m_released.notify_all();
}

quintptr ItemReadWriteLock::ownerId() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_owner;
}

int ItemReadWriteLock::lockCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_lockCount;
}

int ItemReadWriteLock::nestedReadCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_nestedReads;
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
        throw VYRException(ErrorCode::ItemLocked);
    }
}

RWTryLocker::~RWTryLocker()
{
    if (m_locked)
        m_lock->unlock();
}
