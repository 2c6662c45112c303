#include "vyritemtrylocker.h"

#include "vyrexception.h"
#include "vyritem.h"
#include "vyrlogger.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <mutex>

namespace {
constexpr int kStandardTimeout = 20000;
constexpr int kDriveTimeout = 1000;
constexpr int kTryMs = 5;
constexpr int kBackOffMs = 5;

std::atomic<int> g_standard{kStandardTimeout};
std::atomic<int> g_drive{kDriveTimeout};

std::recursive_mutex &itemMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}
}

int VYRLockTimeouts::standard() { return g_standard.load(); }
int VYRLockTimeouts::drive() { return g_drive.load(); }
void VYRLockTimeouts::setStandard(int ms) { g_standard.store(ms); }
void VYRLockTimeouts::setDrive(int ms) { g_drive.store(ms); }
void VYRLockTimeouts::reset()
{
    g_standard.store(kStandardTimeout);
    g_drive.store(kDriveTimeout);
}

void lockItemMutex() { itemMutex().lock(); }
void unlockItemMutex() { itemMutex().unlock(); }

VYRItemTryLocker::VYRItemTryLocker(VYRItem *item, bool write, int timeoutMs,
                                   bool checkDescendants, const char *ownerText)
    : m_item(item), m_owner(ItemLockOwner::currentThread()), m_ownerText(ownerText)
{
    acquire(write, timeoutMs, checkDescendants);
}

VYRItemTryLocker::VYRItemTryLocker(VYRItem *item, bool write, int timeoutMs,
                                   bool checkDescendants, ItemLockOwner owner)
    : m_item(item), m_owner(owner), m_ownerText("N\\A")
{
    acquire(write, timeoutMs, checkDescendants);
}

void VYRItemTryLocker::acquire(bool write, int timeoutMs, bool checkDescendants)
{
    if (!m_item)
        throw VYRException(ErrorCode::InvalidPointer);
    m_lock = &m_item->lock();
    QElapsedTimer watch;
    watch.start();
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> guard(itemMutex());
            m_locked = write ? m_lock->tryLockForWrite(kTryMs, m_owner)
                             : m_lock->tryLockForRead(kTryMs, m_owner);
            if (m_locked) {
                try {
                    m_item->probeAncestorLocks(false, kTryMs, m_owner);
                    if (checkDescendants)
                        m_item->isLocked(write, kTryMs, m_owner);
                    m_treeOk = true;
                } catch (const VYRException &e) {
                    m_lock->unlock();
                    m_locked = false;
                    LOG_D << "Waiting for VYRItem to unlock.";
                    if (e.code() != ErrorCode::ItemLocked)
                        throw VYRException(e);
                }
            }
        }
        if (ok())
            return;
        if (timeoutMs >= 0 && watch.elapsed() >= timeoutMs)
            break;
        QThread::msleep(kBackOffMs);
    }
    LOG_D << QThread::currentThreadId() << "Lock timeout  on " << m_ownerText;
    throw VYRException(ErrorCode::ItemLocked);
}

VYRItemTryLocker::~VYRItemTryLocker()
{
    std::lock_guard<std::recursive_mutex> guard(itemMutex());
    if (m_locked) {
        m_lock->unlock();
        m_locked = false;
    }
}
