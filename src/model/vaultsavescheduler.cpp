/*
 * Times the saves of a vault and gathers folder refreshes, with a repeating timer for the beat,
 * atomics for the stopwatch and a mutex for the refresh. A change goes to noteChange(), a later
 * beat asks takeDueSave(), and after a true answer the caller must end with dueSaveEnded(), or the
 * saving mark stays set and no further save falls due. Refreshes enter by requestRefresh() and
 * leave by takeRefresh().
 */
#include "vaultsavescheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {
qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

std::atomic<VaultSaveScheduler::Clock> g_clock{nullptr};
}

void VaultSaveScheduler::setClock(Clock clock)
{
    g_clock.store(clock);
}

qint64 VaultSaveScheduler::now()
{
    if (Clock c = g_clock.load())
        return c();
    return monotonicMs();
}

VaultSaveScheduler::VaultSaveScheduler(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &VaultSaveScheduler::beat);
    start();
}

void VaultSaveScheduler::start()
{
    m_timer->start(HeartbeatMs);
    restartStopwatch();
}

void VaultSaveScheduler::stop()
{
    m_timer->stop();
    m_stopwatchValid.store(false);
}

bool VaultSaveScheduler::active() const
{
    return m_timer->isActive();
}

void VaultSaveScheduler::restartStopwatch()
{
    // The start goes in before the flag, so a thread that sees a valid stopwatch also sees its new
    // start.
    m_stopwatchStart.store(now());
    m_stopwatchValid.store(true);
}

bool VaultSaveScheduler::noteChange()
{
    // The limit itself is too early: started at 4000, a change at 10000 returns false and one at
    // 10001 restarts.
    if (!m_stopwatchValid.load() || now() - m_stopwatchStart.load() <= RestartThresholdMs)
        return false;
    restartStopwatch();
    return true;
}

bool VaultSaveScheduler::takeDueSave(bool modified)
{
    if (!modified || !m_stopwatchValid.load() || now() - m_stopwatchStart.load() <= SaveDelayMs)
        return false;
    bool idle = false;
    // While a save runs this fails before the stopwatch is touched, so a later beat can ask again.
    if (!m_saving.compare_exchange_strong(idle, true))
        return false;
    m_stopwatchValid.store(false);
    return true;
}

void VaultSaveScheduler::dueSaveEnded()
{
    m_saving.store(false);
    restartStopwatch();
}

QString VaultSaveScheduler::requestRefresh(const QString &folderPath)
{
    QMutexLocker lock(&m_mutex);
    if (!m_refreshPending) {
        m_refreshPending = true;
        m_refreshPath = folderPath;
        return QString();
    }
    if (folderPath.compare(m_refreshPath, Qt::CaseInsensitive) == 0)
        return QString();
    QString emitNow = m_refreshPath;
    m_refreshPath = folderPath;
    return emitNow;
}

void VaultSaveScheduler::markRefreshPending()
{
    QMutexLocker lock(&m_mutex);
    m_refreshPending = true;
}

bool VaultSaveScheduler::takeRefresh(QString *folderPath)
{
    QMutexLocker lock(&m_mutex);
    if (!m_refreshPending)
        return false;
    m_refreshPending = false;
    *folderPath = m_refreshPath;
    m_refreshPath.clear();
    return true;
}
