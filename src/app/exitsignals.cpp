#include "exitsignals.h"

#include "vyrlogger.h"

#include <QSocketNotifier>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

namespace {

const int kCaught[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kDefaultBoundMs = 20000;
// How long the last resort may take before the process ends without it.
constexpr int kLastResortMs = 5000;
// A Ctrl+C pressed this often ends the process at once even when the
// watchdog does not answer.
constexpr int kInterruptsToKill = 3;

// What the watchdog is told through its pipe.
constexpr char kArm = 'a';
constexpr char kEndNow = 'n';

// Shared with the handler: lock-free values only.
std::atomic<int> g_received{0};
std::atomic<int> g_endSignal{0};
std::atomic<int> g_interrupts{0};
int g_pipe[2] = {-1, -1};
int g_watchPipe[2] = {-1, -1};

std::atomic<int> g_boundMs{kDefaultBoundMs};
std::atomic<ExitSignals::LastResort> g_lastResort{nullptr};
std::atomic<bool> g_watchdogStarted{false};
std::atomic<bool> g_lastResortDone{false};

static_assert(std::atomic<int>::is_always_lock_free, "the handler needs lock-free values");

bool tell(int fd, char byte)
{
    return fd >= 0 && write(fd, &byte, 1) == 1;
}

void defaultAction(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Only async-signal-safe calls here.
void onSignal(int signal)
{
    const int savedErrno = errno;
    int none = 0;
    if (g_received.compare_exchange_strong(none, signal)) {
        // The first: the window begins its orderly exit, the watchdog its
        // count, whatever the GUI thread is doing right now.
        tell(g_pipe[1], char(signal));
        tell(g_watchPipe[1], kArm);
    } else if (signal == SIGINT) {
        // Ctrl+C again: whoever is at the terminal wants it over. The
        // watchdog ends it as the bound would (no mount left behind); should
        // it not answer, a third one takes the default action.
        g_endSignal.store(SIGINT);
        if (g_interrupts.fetch_add(1) + 2 >= kInterruptsToKill || !tell(g_watchPipe[1], kEndNow)) {
            defaultAction(SIGINT);
            raise(SIGINT);
        }
    }
    // A further SIGTERM or SIGHUP (a session's end sends both) leaves the
    // exit that runs alone; its bound ends it should it hang.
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

qint64 nowMs()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Waits for a byte from the pipe, at most timeoutMs (-1: for good); 0 when
// the time ran out.
char waitForWord(int timeoutMs)
{
    const qint64 until = timeoutMs < 0 ? 0 : nowMs() + timeoutMs;
    for (;;) {
        struct pollfd fd = {g_watchPipe[0], POLLIN, 0};
        const int left = timeoutMs < 0 ? -1 : int(qMax<qint64>(0, until - nowMs()));
        const int ready = poll(&fd, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return 0;
        char byte = 0;
        if (read(g_watchPipe[0], &byte, 1) == 1)
            return byte;
    }
}

[[noreturn]] void endNow(bool boundPassed)
{
    writeStderr(boundPassed ? "the orderly exit did not end in time: the process ends now\n"
                            : "asked again to end: the process ends now\n");
    if (const ExitSignals::LastResort lastResort = g_lastResort.load()) {
        // On a thread of its own: should it wait for a thread that hangs,
        // the process still ends.
        std::thread([lastResort] {
            lastResort();
            g_lastResortDone.store(true);
        }).detach();
        const qint64 until = nowMs() + kLastResortMs;
        while (!g_lastResortDone.load() && nowMs() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!g_lastResortDone.load())
            writeStderr("the mounts could not all be detached\n");
    }
    int signal = g_endSignal.load();
    if (signal == 0)
        signal = g_received.load();
    if (signal == 0)
        _exit(1);
    ExitSignals::endBySignal(signal);
}

// Sleeps until the orderly exit begins, then bounds it.
void watch()
{
    char word = 0;
    while (word != kArm && word != kEndNow)
        word = waitForWord(-1);
    if (word == kArm) {
        const qint64 until = nowMs() + g_boundMs.load();
        for (;;) {
            const qint64 left = until - nowMs();
            if (left <= 0)
                break;
            word = waitForWord(int(left));
            if (word == kEndNow)
                endNow(false);
        }
        endNow(true);
    }
    endNow(false);
}

bool startWatchdog()
{
    if (g_watchdogStarted.load())
        return true;
    if (g_watchPipe[0] < 0) {
        if (pipe2(g_watchPipe, O_CLOEXEC) != 0)
            return false;
        // The handler never waits on a full pipe; the watchdog sleeps on it.
        fcntl(g_watchPipe[1], F_SETFL, fcntl(g_watchPipe[1], F_GETFL) | O_NONBLOCK);
    }
    // The watchdog never runs the handler itself: it is the one that ends
    // the process when the others do not.
    sigset_t caught, previous;
    sigemptyset(&caught);
    for (int signal : kCaught)
        sigaddset(&caught, signal);
    pthread_sigmask(SIG_BLOCK, &caught, &previous);
    bool started = true;
    try {
        // Detached and never joined: when the exit ends in time, the
        // process ends with this thread still asleep.
        std::thread(watch).detach();
    } catch (...) {
        started = false;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (started)
        g_watchdogStarted.store(true);
    return started;
}

} // namespace

ExitSignals::ExitSignals(QObject *parent) : QObject(parent) {}

ExitSignals::~ExitSignals()
{
    if (!m_installed)
        return;
    for (int signal : kCaught)
        defaultAction(signal);
    delete m_notifier;
    m_notifier = nullptr;
    // The pipes stay open: a signal that came meanwhile may still write to
    // them (the process is about to end, and it is a few bytes), and the
    // watchdog may be counting.
}

bool ExitSignals::install()
{
    if (m_installed)
        return true;
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        LOG_E << "the exit signals cannot be caught: no pipe";
        return false;
    }
    if (!startWatchdog()) {
        LOG_E << "the exit signals cannot be caught: no watchdog";
        return false;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ExitSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    // One handler at a time per thread.
    sigemptyset(&action.sa_mask);
    for (int signal : kCaught)
        sigaddset(&action.sa_mask, signal);
    // Interrupted system calls of the other threads go on as before.
    action.sa_flags = SA_RESTART;
    for (int signal : kCaught) {
        if (sigaction(signal, &action, nullptr) != 0) {
            LOG_E << "signal" << signal << "cannot be caught";
            for (int other : kCaught)
                defaultAction(other);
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
    return g_received.load();
}

void ExitSignals::readPipe()
{
    char bytes[16];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    const int signal = g_received.load();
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
    // Armed already when a signal came; the watchdog counts from the first.
    if (startWatchdog())
        tell(g_watchPipe[1], kArm);
}

void ExitSignals::endBySignal(int signal)
{
    defaultAction(signal);
    // Let it through in this thread (the watchdog blocks it) and to the
    // process as a whole.
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signal);
    _exit(128 + signal);
}
