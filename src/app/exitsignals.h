#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask the process to end (SIGTERM at logout or
// shutdown, SIGHUP when its terminal goes, SIGINT for Ctrl+C) into a request
// for the application's orderly exit, delivered in the thread that made the
// object. The handler itself only writes one byte to a pipe. A second such
// signal ends the process at once, as does an exit that has not ended
// within the bound once the deadline is armed.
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
    // Runs on a thread of its own when the bound has passed, right before
    // the process ends; whatever the other threads are doing it must not
    // wait for them (only the kernel may be asked for something).
    using LastResort = void (*)();
    static void setLastResort(LastResort lastResort);
    // From now on the process ends within the bound, however the exit goes.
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
