#include "vyritemtrylocker.h"

#include "vyrexception.h"
#include "vyritem.h"
#include "vyritemcontainer.h"
#include "vyrlogger.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <mutex>

namespace {
constexpr int kStandardTimeout = 20000;
constexpr int kDriveTimeout = 1000;
constexpr int kTryMs = 5;
constexpr int kBackOffMs = 5; // the longest wait between two attempts

std::atomic<int> g_standard{kStandardTimeout};
std::atomic<int> g_drive{kDriveTimeout};
std::atomic<VYRLockTimeouts::GiveUpCheck> g_giveUp{nullptr};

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
void VYRLockTimeouts::setGiveUpCheck(GiveUpCheck check) { g_giveUp.store(check); }
bool VYRLockTimeouts::givingUp()
{
    const GiveUpCheck check = g_giveUp.load();
    return check && check();
}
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
    bool waitLogged = false;
    // No attempt waits for a lock: every locker of the model probes, and
    // every holder lets go, under the one item mutex, so a wait under it
    // would hold up all of them and could never be ended by the holder.
    // A busy attempt lets go of everything and waits for a release.
    const int tryMs = 0;
    // Conflicts are mostly over within a few hundred microseconds: the first
    // attempts follow closely, later ones at the usual pace.
    int pauseUs = 50;
    for (;;) {
        const quint64 releases = itemReleaseCount();
        {
            std::lock_guard<std::recursive_mutex> guard(itemMutex());
            m_locked = write ? m_lock->tryLockForWrite(tryMs, m_owner)
                             : m_lock->tryLockForRead(tryMs, m_owner);
            if (m_locked) {
                // A busy lock is the expected case here: probed without
                // exceptions, and logged once per locker, not per try.
                m_treeOk = treeFree(write, checkDescendants, tryMs);
                if (!m_treeOk) {
                    m_lock->unlock();
                    m_locked = false;
                }
            }
        }
        if (ok())
            return;
        if (m_once)
            return;
        if (!waitLogged) {
            LOG_D << "Waiting for VYRItem to unlock.";
            waitLogged = true;
        }
        if ((timeoutMs >= 0 && watch.elapsed() >= timeoutMs) || VYRLockTimeouts::givingUp())
            break;
        waitForItemRelease(releases, pauseUs, kBackOffMs * 1000);
        pauseUs = qMin(pauseUs * 2, kBackOffMs * 1000);
    }
    LOG_D << QThread::currentThreadId() << "Lock timeout  on " << m_ownerText;
    throw VYRException(ErrorCode::ItemLocked);
}

VYRItemTryLocker::VYRItemTryLocker(VYRItem *item, bool write, ItemLockOwner owner, TryOnce)
    : m_item(item), m_owner(owner), m_ownerText("N\\A"), m_once(true)
{
    acquire(write, kTryMs, false);
}

bool VYRItemTryLocker::treeFree(bool write, bool checkDescendants, int tryMs)
{
    if (!m_item->ancestorsFree(tryMs, m_owner))
        return false;
    if (!checkDescendants)
        return true;
    if (auto *container = qobject_cast<VYRItemContainer *>(m_item))
        return container->descendantsFree(write, tryMs, m_owner);
    return true;
}

VYRItemTryLocker::~VYRItemTryLocker()
{
    std::lock_guard<std::recursive_mutex> guard(itemMutex());
    if (m_locked) {
        m_lock->unlock();
        m_locked = false;
    }
}
