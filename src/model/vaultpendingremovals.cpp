#include "vaultpendingremovals.h"

#include "fileutils.h"
#include "vyrlogger.h"

#include <QFile>
#include <QSaveFile>

#include <system_error>

VaultPendingRemovals::VaultPendingRemovals(std::function<Brendle::VaultLayout()> folder,
                                           std::function<void(const QString &)> beforeRemoval)
    : m_folder(std::move(folder)), m_beforeRemoval(std::move(beforeRemoval))
{
}

VaultPendingRemovals::~VaultPendingRemovals()
{
    waitForRemovals();
}

void VaultPendingRemovals::add(const QStringList &paths, quint64 serial)
{
    QMutexLocker pending(&m_pendingMutex);
    for (const QString &path : paths)
        m_pending.append({path, serial});
}

void VaultPendingRemovals::clear()
{
    QMutexLocker pending(&m_pendingMutex);
    m_pending.clear();
}

void VaultPendingRemovals::removeSavedAway(quint64 savedSerial, bool inBackground)
{
    QStringList due;
    {
        QMutexLocker pending(&m_pendingMutex);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it->serial <= savedSerial) {
                due << it->path;
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (due.isEmpty())
        return;
    if (!inBackground) {
        removeNow(due);
        return;
    }
    std::unique_lock<std::mutex> lock(m_removerMutex);
    m_due += due;
    if (m_removerRunning)
        return; // the running helper takes them before it ends
    // A helper that ended cleared the flag as its last step.
    if (m_remover.joinable())
        m_remover.join();
    m_removerRunning = true;
    try {
        m_remover = std::thread([this] {
            for (;;) {
                QStringList batch;
                {
                    std::lock_guard<std::mutex> lock(m_removerMutex);
                    if (m_due.isEmpty()) {
                        m_removerRunning = false;
                        m_removerIdle.notify_all();
                        return;
                    }
                    batch.swap(m_due);
                }
                removeNow(batch);
            }
        });
    } catch (const std::system_error &e) {
        // No thread to be had: the caller removes them itself.
        LOG_E << "no helper thread for removals:" << e.what();
        m_removerRunning = false;
        due.clear();
        due.swap(m_due);
        lock.unlock();
        removeNow(due);
    }
}

void VaultPendingRemovals::waitForRemovals()
{
    std::thread done;
    {
        std::unique_lock<std::mutex> lock(m_removerMutex);
        m_removerIdle.wait(lock, [this] { return !m_removerRunning; });
        done.swap(m_remover);
    }
    if (done.joinable())
        done.join();
}

void VaultPendingRemovals::removeNow(const QStringList &due)
{
    // The removals share their list file: one run at a time.
    QMutexLocker running(&m_runMutex);
    // Written down first, so a kill during the removal leaves a list that
    // the next load finishes; without it the files would only take space.
    const Brendle::VaultLayout layout = m_folder();
    QStringList journal;
    for (const QString &path : qAsConst(due)) {
        const QString relative = layout.relativeOf(path);
        if (Brendle::VaultLayout::isRemovableName(relative))
            journal << relative;
    }
    QSaveFile file(layout.pendingRemovalFile());
    if (file.open(QIODevice::WriteOnly)) {
        Brendle::FileUtils::keepToOwner(file);
        file.write(journal.join(QLatin1Char('\n')).toLatin1() + '\n');
        if (!file.flush() || !file.commit())
            LOG_E << "could not write" << layout.pendingRemovalFile();
    }
    for (const QString &path : qAsConst(due))
        m_beforeRemoval(path);
    Brendle::FileUtils::removeListBelow(layout.folder(), due, false);
    QFile::remove(layout.pendingRemovalFile());
}

void VaultPendingRemovals::finishInterrupted()
{
    QMutexLocker running(&m_runMutex);
    const Brendle::VaultLayout layout = m_folder();
    Brendle::RegularFile journal(layout.pendingRemovalFile());
    if (!journal.open(QIODevice::ReadOnly))
        return;
    // Every name is checked: the file lies in a folder others may write
    // (and the removal follows no link they planted on the way).
    const QList<QByteArray> lines = journal.read(16 << 20).split('\n');
    journal.close();
    QStringList due;
    for (const QByteArray &line : lines) {
        const QString relative = QString::fromLatin1(line);
        if (Brendle::VaultLayout::isRemovableName(relative))
            due << layout.file(relative);
        else if (!line.isEmpty())
            LOG_E << "pending removal ignored:" << relative;
    }
    LOG_I << "finishing" << due.size() << "removals of a save that was interrupted";
    Brendle::FileUtils::removeListBelow(layout.folder(), due, false);
    QFile::remove(layout.pendingRemovalFile());
}
