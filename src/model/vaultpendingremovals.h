#pragma once

#include "vaultlayout.h"

#include <QList>
#include <QMutex>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The content files of deleted items, kept until a save has written indexes
// without them, then removed (pendingremoval.dat lists a run of removals
// while it goes, so the next load finishes one a kill cut short). A save
// through the drive hands its removals to a helper thread, so the caller
// waits for the indexes alone.
class VaultPendingRemovals
{
public:
    // folder: the vault's layout when a removal runs; beforeRemoval: told of
    // every file just before it goes.
    VaultPendingRemovals(std::function<Brendle::VaultLayout()> folder,
                         std::function<void(const QString &)> beforeRemoval);
    // Waits for the helper thread.
    ~VaultPendingRemovals();
    Q_DISABLE_COPY(VaultPendingRemovals)

    // Files whose deletion reached the change count serial: a save that
    // began at or after it wrote indexes without them.
    void add(const QStringList &paths, quint64 serial);
    // The tree is the one on disk again: deletions not saved are undone,
    // and their files stay.
    void clear();
    // Removes the files whose deletion the save up to savedSerial wrote; on
    // the helper thread when inBackground.
    void removeSavedAway(quint64 savedSerial, bool inBackground);
    // Returns once every removal handed to the helper thread is done.
    void waitForRemovals();
    // At load (under the writer lock): what the list of an interrupted run
    // names is removed.
    void finishInterrupted();

private:
    void removeNow(const QStringList &due);

    const std::function<Brendle::VaultLayout()> m_folder;
    const std::function<void(const QString &)> m_beforeRemoval;
    struct Pending
    {
        QString path;
        quint64 serial;
    };
    QMutex m_pendingMutex;
    QList<Pending> m_pending;
    // Removals a save wrote, waiting for the helper thread.
    std::mutex m_removerMutex;
    std::condition_variable m_removerIdle;
    QStringList m_due;
    bool m_removerRunning = false;
    std::thread m_remover;
    // One run of removals at a time: they share their list file.
    QMutex m_runMutex;
};
