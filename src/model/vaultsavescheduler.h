#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QTimer;

// When a vault saves and when the views hear of its changes:
// - the heartbeat, once a second in the vault's thread (beat());
// - the save stopwatch: after a quiet spell the first change restarts it
//   and a save is due once it shows more than SaveDelayMs; later changes
//   within RestartThresholdMs of that restart do not push the save back,
//   so a stream of changes is saved every five to six seconds;
// - the saving mark, which keeps a second heartbeat save from starting
//   while one runs (ticks go on while the heartbeat waits for its save);
// - the pending refresh, which coalesces requests for one folder into one
//   refresh at the next beat.
// Everything but the timer may be used from any thread; the timer is
// started and stopped in the thread of its owner only (the caller checks).
// Its mutex is a leaf: held for a few lines, never around a wait.
class VaultSaveScheduler : public QObject
{
    Q_OBJECT
public:
    static constexpr int HeartbeatMs = 1000;
    static constexpr qint64 SaveDelayMs = 5000;
    static constexpr qint64 RestartThresholdMs = 6000;

    // The millisecond clock of the stopwatch (and of the index watch's
    // lives); a test may set its own, null puts the monotonic clock back.
    using Clock = qint64 (*)();
    static void setClock(Clock clock);
    static qint64 now();

    // Starts the heartbeat and the stopwatch.
    explicit VaultSaveScheduler(QObject *parent = nullptr);
    Q_DISABLE_COPY(VaultSaveScheduler)

    // The heartbeat with a fresh stopwatch; stop() also invalidates the
    // stopwatch, so nothing is due until start().
    void start();
    void stop();
    bool active() const;

    // A change was made: false when it came too early to restart the
    // stopwatch (a save is already on its way, or the stopwatch is stopped).
    bool noteChange();
    // The heartbeat's question: true when a save is due for a vault
    // modified or not. It then sets the saving mark and invalidates the
    // stopwatch; the caller runs the save and calls dueSaveEnded() however
    // it ends.
    bool takeDueSave(bool modified);
    void dueSaveEnded();
    // Every save, due or asked for, clears the mark as it ends.
    void clearSaving() { m_saving.store(false); }
    bool saving() const { return m_saving.load(); }

    // A refresh of folderPath asked for (not forced). Returns the folder
    // whose refresh was pending until now and must be emitted at once (a
    // different one); empty when nothing is to be emitted now.
    QString requestRefresh(const QString &folderPath);
    // A refresh is pending, for the folder already noted if any.
    void markRefreshPending();
    // The heartbeat takes what is pending: true when a refresh was, with
    // the folder in *folderPath (empty: none named).
    bool takeRefresh(QString *folderPath);

signals:
    void beat();

private:
    void restartStopwatch();

    QTimer *m_timer;
    std::atomic<qint64> m_stopwatchStart{0};
    std::atomic<bool> m_stopwatchValid{false};
    std::atomic<bool> m_saving{false};
    mutable QMutex m_mutex; // the pending refresh
    bool m_refreshPending = false;
    QString m_refreshPath;
};
