#include "exitsignals.h"

#include "vyrlogger.h"

#include <QSocketNotifier>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kCaught[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kDefaultBoundMs = 20000;

// Written by the handler, read anywhere: plain lock-free values only.
volatile sig_atomic_t g_received = 0;
int g_pipe[2] = {-1, -1};

std::atomic<int> g_boundMs{kDefaultBoundMs};
std::atomic<ExitSignals::LastResort> g_lastResort{nullptr};
std::atomic<bool> g_deadlineArmed{false};

// Only async-signal-safe calls here.
void onSignal(int signal)
{
    if (g_received != 0) {
        // Asked again while the orderly exit runs: the default action now.
        // The signal is blocked while its handler runs and is delivered
        // again when the handler returns.
        std::signal(signal, SIG_DFL);
        raise(signal);
        return;
    }
    g_received = signal;
    const int savedErrno = errno;
    const char byte = char(signal);
    if (write(g_pipe[1], &byte, 1) < 0) {
        // A full pipe already holds a request: nothing is lost.
    }
    errno = savedErrno;
}

void writeStderr(const char *text)
{
    size_t length = 0;
    while (text[length])
        ++length;
    if (write(STDERR_FILENO, text, length) < 0) {
        // Nothing better to do at this point.
    }
}

} // namespace

ExitSignals::ExitSignals(QObject *parent) : QObject(parent) {}

ExitSignals::~ExitSignals()
{
    if (!m_installed)
        return;
    for (int signal : kCaught)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    // The pipe stays open: a signal that came meanwhile may still write to
    // it (the process is about to end, and it is a few bytes).
}

bool ExitSignals::install()
{
    if (m_installed)
        return true;
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        LOG_E << "the exit signals cannot be caught: no pipe";
        return false;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ExitSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls of the other threads go on as before.
    action.sa_flags = SA_RESTART;
    for (int signal : kCaught) {
        if (sigaction(signal, &action, nullptr) != 0) {
            LOG_E << "signal" << signal << "cannot be caught";
            for (int other : kCaught)
                std::signal(other, SIG_DFL);
            delete m_notifier;
            m_notifier = nullptr;
            return false;
        }
    }
    m_installed = true;
    // One that came before the notifier existed is in the pipe already.
    return true;
}

int ExitSignals::receivedSignal()
{
    return g_received;
}

void ExitSignals::readPipe()
{
    char bytes[16];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    const int signal = g_received;
    if (signal == 0)
        return;
    // Once: the handler writes for the first signal only.
    m_notifier->setEnabled(false);
    LOG_I << "signal" << signal << "received: the application ends";
    emit exitRequested(signal);
}

int ExitSignals::exitBoundMs()
{
    return g_boundMs.load();
}

void ExitSignals::setExitBoundMs(int ms)
{
    g_boundMs.store(ms > 0 ? ms : kDefaultBoundMs);
}

void ExitSignals::setLastResort(LastResort lastResort)
{
    g_lastResort.store(lastResort);
}

void ExitSignals::armDeadline()
{
    if (g_deadlineArmed.exchange(true))
        return;
    const int bound = g_boundMs.load();
    // Detached and never joined: when the exit ends in time, the process
    // ends with this thread still asleep.
    std::thread([bound] {
        std::this_thread::sleep_for(std::chrono::milliseconds(bound));
        writeStderr("the orderly exit did not end in time: the process ends now\n");
        if (const LastResort lastResort = g_lastResort.load())
            lastResort();
        const int signal = g_received;
        if (signal != 0) {
            std::signal(signal, SIG_DFL);
            raise(signal);
        }
        _exit(1);
    }).detach();
}

void ExitSignals::endBySignal(int signal)
{
    std::signal(signal, SIG_DFL);
    raise(signal);
    // A signal that is blocked in this thread ends the process here.
    _exit(128 + signal);
}
