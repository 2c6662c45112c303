#include "dokanlayer_unmount.h"

#include "dokanlayer.h"
#include "dokanlayer_log.h"
#include "dokanlayer_mounttable.h"
#include "dokanlayer_session.h"

#include <QFile>
#include <QStandardPaths>

#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using DokanLayer::SessionLoop;

// After an unmount that the kernel did: true once the loop has ended. Its
// threads see the end at once, unless the file system lives on elsewhere (a
// copy of the mount in another mount namespace) and they wait in the device
// for requests that never come here. False as soon as no request has been
// running for idleMs.
bool waitForLoopEndOrIdle(const std::shared_ptr<DokanSession> &s, int waitMs, int idleMs)
{
    const auto step = std::chrono::milliseconds(50);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    auto busySince = std::chrono::steady_clock::now();
    for (;;) {
        const SessionLoop::State state = s->loop.waitWhileRunning(step);
        if (state != SessionLoop::Running)
            return state == SessionLoop::Ended;
        const auto now = std::chrono::steady_clock::now();
        if (s->gate.busy())
            busySince = now;
        if (now >= end || now - busySince >= std::chrono::milliseconds(idleMs))
            return false;
    }
}

void ignoreWakeSignal(int)
{
}

// The loop's own thread waits (interruptibly) for its request threads to
// report an end; told to exit while every request thread waits in the
// device for a request that never comes (the mount lives on in another
// mount namespace), it would wait for ever. A signal to that thread alone
// makes it look again, and it then cancels the waiting ones.
void installWakeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current;
        if (sigaction(SIGURG, nullptr, &current) != 0)
            return;
        // A handler of someone else's interrupts the wait as well.
        if (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN)
            return;
        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_handler = ignoreWakeSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGURG, &action, nullptr);
    });
}

// After fuse_exit: wakes the loop until it has ended, at most waitMs.
bool wakeLoopUntilEnded(const std::shared_ptr<DokanSession> &s, int waitMs)
{
    installWakeSignal();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // The signal may come just before the thread waits: again and again.
        SessionLoop::State state = s->loop.signal(SIGURG);
        if (state != SessionLoop::Running)
            return state == SessionLoop::Ended;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        state = s->loop.waitWhileRunning(std::chrono::milliseconds(20));
        if (state != SessionLoop::Running)
            return state == SessionLoop::Ended;
    }
}

bool loopRunning(const std::shared_ptr<DokanSession> &s)
{
    return s->loop.state() == SessionLoop::Running;
}

} // namespace

namespace DokanLayer {

bool haveFusermount()
{
    return !QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty();
}

int kernelUnmount(const QByteArray &path, bool lazy)
{
    if (geteuid() == 0) {
        if (umount2(path.constData(), UMOUNT_NOFOLLOW | (lazy ? MNT_DETACH : 0)) == 0)
            return 0;
        return errno;
    }
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>("fusermount3"));
    argv.push_back(const_cast<char *>("-u"));
    argv.push_back(const_cast<char *>("-q"));
    if (lazy)
        argv.push_back(const_cast<char *>("-z"));
    argv.push_back(const_cast<char *>("--"));
    argv.push_back(const_cast<char *>(path.constData()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "fusermount3", nullptr, nullptr, argv.data(), environ) != 0)
        return ENOENT;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return ECHILD;
    }
    return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? 0 : EBUSY;
}

bool removeMount(const QString &mountPoint, bool force, int waitMs)
{
    const QString resolved = resolvedPath(mountPoint);
    Platform::MountEntry entry;
    if (!MountTable().find(resolved, &entry)) {
        layerLog(1, QStringLiteral("not a mount point: ") + resolved);
        return false;
    }
    if (!MountTable::isFuse(entry)) {
        layerLog(2, QStringLiteral("refusing to unmount a file system that is not ours: ") + resolved);
        return false;
    }
    const QByteArray native = QFile::encodeName(resolved);
    const std::shared_ptr<DokanSession> session = Registry::instance().find(resolved);
    // Requests still running (a program that ended while its request was
    // served, a release after the last close) stop waiting from here on:
    // the loop can only end once they have returned.
    if (session)
        session->closing.store(true);
    const int err = kernelUnmount(native, false);
    if (err != 0) {
        if (!force || !session) {
            if (session)
                session->closing.store(false);
            layerLog(2, QStringLiteral("cannot unmount %1: %2").arg(resolved, QString::fromLocal8Bit(strerror(err))));
            return false;
        }
        // Busy: stop the callbacks, then end the loop, which detaches the
        // mount lazily as it finishes. One request wakes a loop thread so it
        // sees the exit; the way in is opened before the callbacks stop.
        const bool running = loopRunning(session);
        const int wake = running ? open(native.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
        session->revoke();
        session->exitLoop(false);
        if (wake >= 0) {
            struct statfs ignored;
            fstatfs(wake, &ignored);
            close(wake);
        }
        if (running && wakeLoopUntilEnded(session, waitMs))
            return !dokanIsMountPoint(resolved);
        // The loop does not end (not started, or stuck): detach it here.
        session->markDetached();
        const int lazyErr = kernelUnmount(native, true);
        if (lazyErr != 0) {
            layerLog(2, QStringLiteral("cannot detach %1: %2").arg(resolved, QString::fromLocal8Bit(strerror(lazyErr))));
            return false;
        }
        return true;
    }
    // Without a copy of the mount elsewhere the kernel ends the loop's
    // reads at once; requests still running finish first.
    if (session && loopRunning(session) && !waitForLoopEndOrIdle(session, waitMs, 200)) {
        layerLog(1, QStringLiteral("the file system of %1 lives on elsewhere: its request loop is ended").arg(resolved));
        // Its threads still wait in the device (the file system lives on in
        // another mount namespace, say). Nothing may reach the callbacks
        // any more; the path is no longer ours to unmount later.
        session->revoke();
        session->exitLoop(true);
        if (!wakeLoopUntilEnded(session, waitMs))
            layerLog(2, QStringLiteral("the request loop of %1 has not ended yet").arg(resolved));
    }
    return true;
}

} // namespace DokanLayer

bool dokanRemoveMountPoint(const QString &mountPoint)
{
    return DokanLayer::removeMount(mountPoint, false, 5000);
}

bool dokanForceRemoveMountPoint(const QString &mountPoint)
{
    return DokanLayer::removeMount(mountPoint, true, 5000);
}
