#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask the process to end (SIGTERM at logout or
// shutdown, SIGHUP when its terminal goes, SIGINT for Ctrl+C) into a request
// for the application's orderly exit, delivered in the thread that made the
// object. The handler itself only writes to pipes: one wakes that thread,
// one a watchdog thread that from then on bounds the exit, whatever the GUI
// thread is doing. A further SIGTERM or SIGHUP (a session's end sends both)
// does not cut the exit short; a repeated SIGINT (Ctrl+C again) ends it at
// once, the way the bound does.
class ExitSignals : public QObject
{
    Q_OBJECT
public:
    explicit ExitSignals(QObject *parent = nullptr);
    // Gives the signals their default action back.
    ~ExitSignals() override;
    Q_DISABLE_COPY(ExitSignals)

    // Catches SIGTERM, SIGHUP and SIGINT; false when that failed (they then
    // keep their default action). One object per process.
    bool install();
    // The first signal caught, 0 while none came.
    static int receivedSignal();

    // How long an orderly exit may take once the deadline is armed.
    static int exitBoundMs();
    static void setExitBoundMs(int ms);
    // Runs on a thread of its own when the bound has passed (or Ctrl+C came
    // again), right before the process ends; whatever the other threads are
    // doing it must not wait for them (only the kernel may be asked for
    // something). The process ends without it should it take seconds.
    using LastResort = void (*)();
    static void setLastResort(LastResort lastResort);
    // From now on the process ends within the bound, however the exit goes
    // (a signal caught arms it by itself).
    static void armDeadline();

    // Ends the process the way the signal (one of those caught) would have
    // ended it, so that whoever sent it sees it obeyed.
    [[noreturn]] static void endBySignal(int signal);

signals:
    // Once, for the first signal caught.
    void exitRequested(int signal);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};
