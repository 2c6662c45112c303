#pragma once

#include "dokanlayer.h"
#include "dokanlayer_fuse.h"
#include "dokanlayer_handles.h"
#include "dokanlayer_negative.h"
#include "namelimit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <pthread.h>

namespace DokanLayer {

// Every request of a session passes the gate; once it is revoked no
// callback runs again.
class Gate
{
public:
    bool enter(); // false once revoked
    void leave();
    // Closes the gate and waits for the requests inside to leave; false
    // when it was revoked before.
    bool revoke();
    bool busy() const; // a request is inside

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_inFlight = 0;
    bool m_revoked = false;
};

// A session's request loop: claimed by the thread that runs it, once, and
// ended once.
class SessionLoop
{
public:
    enum State { NotStarted, Running, Ended };

    bool claim(); // false when it was claimed before
    void end();
    State state() const;
    // Returns once the loop does not run (at once when it does not), at the
    // latest after timeout.
    State waitWhileRunning(std::chrono::milliseconds timeout) const;
    // Sends the signal to the loop's thread if the loop runs.
    State signal(int signo) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_started = false;
    bool m_ended = false;
    pthread_t m_thread{};
};

} // namespace DokanLayer

// One mount: its options and callbacks, its libfuse session, the gate of
// its requests, its open handles and its loop.
class DokanSession
{
public:
    DokanOptions options;
    DokanOperations ops;
    QString mountPoint; // resolved
    QByteArray nativeMountPoint;
    quint32 nameMax = Brendle::MaxNameBytes;
    bool caseInsensitive = false;

    DokanLayer::Gate gate;
    // Set once the mount is being removed: a request that waits (for an item
    // lock, for a save) gives up rather than hold up the end of the loop.
    std::atomic<bool> closing{false};
    // Counts changes of names and attributes (requests that write, create,
    // remove, rename or set times; changes the program announces): a
    // listing served with attributes brings them up to date when it moved.
    std::atomic<quint64> changes{0};
    DokanLayer::HandleTable handles;
    DokanLayer::SessionLoop loop;
    // Names answered as missing that the kernel keeps for a while.
    DokanLayer::NegativeEntries negatives;

    // Whether a missing name may be kept by the kernel: only where it can
    // be told at once to drop such names without waiting for a lock of its
    // own (it then revalidates every name it holds: the epoch of its
    // entries, from Linux 6.16 on), also from a request that holds the
    // folder's lock. Asked once, on a request thread.
    bool mayKeepMissing();
    // The name at path exists now: whatever the kernel keeps that may hide
    // it is dropped before this returns. throughMount: a request of this
    // mount made it under this very spelling (the kernel knows that one);
    // else the names kept below path are dropped too.
    void nameMade(const QString &path, bool throughMount);

    // The libfuse session: set once before the loop runs, read without a
    // lock by the loop's thread only, and freed by it after the loop.
    void setFuse(struct fuse *f)
    {
        m_fuse = f;
        m_deviceFd.store(f ? fuse_session_fd(fuse_get_session(f)) : -1);
    }
    struct fuse *loopFuse() const { return m_fuse; }
    // Tells the loop to end; detach: the mount was (or is about to be)
    // detached by us, so the path is no longer ours to unmount at the end.
    void exitLoop(bool detach);
    void markDetached();
    // Drops what the kernel caches of a path of the mount.
    void invalidate(const QByteArray &path);
    // After the loop: unmounts unless detached and frees libfuse's session.
    void destroyFuse();

    // Stops every callback: waits for those running, then closes the
    // handles still open. Returns after the unmount callback ran (once).
    void revoke();

private:
    // Tells the kernel to revalidate every name it holds; false where it
    // cannot be told.
    bool dropKernelEntries();

    std::mutex m_fuseMutex; // guards m_fuse (once the loop runs) and m_detached
    // The device, for notices: set before the loop runs, -1 once it is
    // closed. Read by request threads without the mutex (the device is
    // closed only after the last request ended), by others under it.
    std::atomic<int> m_deviceFd{-1};
    std::atomic<int> m_epochs{0}; // 0 not asked yet, 1 the kernel has them, 2 not
    struct fuse *m_fuse = nullptr;
    bool m_detached = false; // lazily unmounted by us
};

namespace DokanLayer {

// The mounted sessions of this process by resolved mount point, and the
// layer's process-wide settings. Never destroyed: request threads and the
// exit hook may outlive statics. Its mutex is taken before a session's loop
// mutex.
class Registry
{
public:
    static Registry &instance();

    // Routes libfuse's log and installs the exit hook, once.
    void initialize();
    bool isInitialized() const;
    void setUninitialized();
    void setDevicePath(const QString &devicePath);
    QString devicePath() const; // empty: /dev/fuse

    void add(const std::shared_ptr<DokanSession> &session);
    std::shared_ptr<DokanSession> find(const QString &resolved) const;
    // The registered session whose loop the calling thread claims; null
    // when it is not registered or its loop was claimed before.
    std::shared_ptr<DokanSession> claimLoop(const DokanSession *session);
    // Out of the registry, with its loop ended.
    void endLoop(const std::shared_ptr<DokanSession> &session);
    // Mount points of the sessions whose loop has not ended.
    QStringList activeMountPoints() const;
    std::vector<QByteArray> nativeMountPoints() const;

private:
    mutable std::mutex m_mutex;
    std::map<QString, std::shared_ptr<DokanSession>> m_sessions;
    bool m_initialized = false;
    bool m_exitHookInstalled = false;
    QString m_devicePath;
};

// A FUSE mount that no process serves any more (its requests fail with
// ENOTCONN), mounted by this user and not by this process: what a run that
// was killed while mounted leaves behind. Only such a mount is ever removed
// without being asked for by its own session.
bool isDeadMount(const QString &resolved);

// Asks the kernel alone to detach every mount of this process lazily.
void detachAll();

// One request of a session: passes its gate for as long as it lives, and
// marks the thread as serving a request of the session.
class Call
{
public:
    explicit Call(DokanSession *session);
    ~Call();
    bool ok() const { return m_ok; }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

private:
    DokanSession *m_session;
    DokanSession *m_outer;
    bool m_ok = false;
};

// Counts a change of names or attributes when the request ends, after the
// change is made and before the kernel hears of it.
class ChangeNote
{
public:
    explicit ChangeNote(DokanSession *session, bool counts = true) : m_session(counts ? session : nullptr) {}
    ~ChangeNote()
    {
        if (m_session)
            m_session->changes.fetch_add(1);
    }
    ChangeNote(const ChangeNote &) = delete;
    ChangeNote &operator=(const ChangeNote &) = delete;

private:
    DokanSession *m_session;
};

} // namespace DokanLayer
