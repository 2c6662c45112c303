#include "dokanlayer_session.h"

#include "dokanlayer_log.h"
#include "dokanlayer_mounttable.h"
#include "dokanlayer_ops.h"
#include "dokanlayer_unmount.h"
#include "fuserequest.h"

#include <QFile>

#include <cstdlib>

#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The request a thread serves, for dokanInCallback and dokanRequestAbandoned.
thread_local int t_callDepth = 0;
thread_local DokanSession *t_callSession = nullptr;

} // namespace

namespace DokanLayer {

// ---------------------------------------------------------------- gate

bool Gate::enter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_revoked)
        return false;
    ++m_inFlight;
    return true;
}

void Gate::leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_inFlight == 0)
        m_cv.notify_all();
}

bool Gate::revoke()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_revoked)
        return false;
    m_revoked = true;
    m_cv.wait(lock, [this] { return m_inFlight == 0; });
    return true;
}

bool Gate::busy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_inFlight > 0;
}

Call::Call(DokanSession *session) : m_session(session), m_outer(t_callSession)
{
    ++t_callDepth;
    t_callSession = session;
    m_ok = m_session->gate.enter();
}

Call::~Call()
{
    --t_callDepth;
    t_callSession = m_outer;
    if (m_ok)
        m_session->gate.leave();
}

// ---------------------------------------------------------------- loop

bool SessionLoop::claim()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started)
        return false;
    m_started = true;
    m_thread = pthread_self();
    return true;
}

void SessionLoop::end()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
    }
    m_cv.notify_all();
}

SessionLoop::State SessionLoop::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended ? Ended : (m_started ? Running : NotStarted);
}

SessionLoop::State SessionLoop::waitWhileRunning(std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait_for(lock, timeout, [this] { return m_ended || !m_started; });
    return m_ended ? Ended : (m_started ? Running : NotStarted);
}

SessionLoop::State SessionLoop::signal(int signo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started && !m_ended) {
        pthread_kill(m_thread, signo);
        return Running;
    }
    return m_ended ? Ended : NotStarted;
}

// ---------------------------------------------------------------- registry

Registry &Registry::instance()
{
    static Registry *r = new Registry;
    return *r;
}

void Registry::initialize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_initialized)
        return;
    m_initialized = true;
    routeFuseLog();
    if (!m_exitHookInstalled) {
        m_exitHookInstalled = true;
        std::atexit(detachAll);
    }
}

bool Registry::isInitialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialized;
}

void Registry::setUninitialized()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialized = false;
}

void Registry::setDevicePath(const QString &devicePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devicePath = devicePath;
}

QString Registry::devicePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devicePath;
}

void Registry::add(const std::shared_ptr<DokanSession> &session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions[session->mountPoint] = session;
}

std::shared_ptr<DokanSession> Registry::find(const QString &resolved) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(resolved);
    return it == m_sessions.end() ? nullptr : it->second;
}

std::shared_ptr<DokanSession> Registry::claimLoop(const DokanSession *session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session->mountPoint);
    if (it == m_sessions.end() || it->second.get() != session || !it->second->loop.claim())
        return nullptr;
    return it->second;
}

void Registry::endLoop(const std::shared_ptr<DokanSession> &session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions.erase(session->mountPoint);
    session->loop.end();
}

QStringList Registry::activeMountPoints() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QStringList list;
    for (const auto &entry : m_sessions) {
        if (entry.second->loop.state() != SessionLoop::Ended)
            list.append(entry.first);
    }
    return list;
}

std::vector<QByteArray> Registry::nativeMountPoints() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<QByteArray> paths;
    for (const auto &entry : m_sessions)
        paths.push_back(entry.second->nativeMountPoint);
    return paths;
}

bool isDeadMount(const QString &resolved)
{
    Platform::MountEntry entry;
    if (!MountTable().find(resolved, &entry) || !MountTable::isFuse(entry) || Registry::instance().find(resolved))
        return false;
    struct stat st;
    return MountTable::mountedBy(entry, getuid()) && stat(QFile::encodeName(resolved).constData(), &st) != 0
        && errno == ENOTCONN;
}

void detachAll()
{
    // Only the kernel is asked here: callbacks may no longer be safe to run.
    for (const QByteArray &path : Registry::instance().nativeMountPoints())
        kernelUnmount(path, true);
}

} // namespace DokanLayer

// ---------------------------------------------------------------- session

void DokanSession::exitLoop(bool detach)
{
    std::lock_guard<std::mutex> lock(m_fuseMutex);
    if (detach)
        m_detached = true;
    if (m_fuse)
        fuse_exit(m_fuse);
}

void DokanSession::markDetached()
{
    std::lock_guard<std::mutex> lock(m_fuseMutex);
    m_detached = true;
}

void DokanSession::invalidate(const QByteArray &path)
{
    std::lock_guard<std::mutex> lock(m_fuseMutex);
    if (m_fuse)
        fuse_invalidate_path(m_fuse, path.constData());
}

// The notice has no body: its code in the error field, unique 0.
bool DokanSession::dropKernelEntries()
{
    constexpr int32_t kNotifyIncEpoch = 8; // FUSE_NOTIFY_INC_EPOCH, protocol 7.44
    std::unique_lock<std::mutex> lock(m_fuseMutex, std::defer_lock);
    if (!dokanInCallback())
        lock.lock();
    const int fd = m_deviceFd.load();
    if (fd < 0)
        return false;
    struct
    {
        uint32_t len;
        int32_t error;
        uint64_t unique;
    } notice{16, kNotifyIncEpoch, 0};
    return ::write(fd, &notice, sizeof notice) == ssize_t(sizeof notice);
}

bool DokanSession::mayKeepMissing()
{
    const int known = m_epochs.load();
    if (known != 0)
        return known == 1;
    // Nothing kept yet: the first notice costs the kernel only a
    // revalidation of the names it holds, the one being asked for too (so
    // that one is not kept).
    const bool drops = dropKernelEntries();
    m_epochs.store(drops ? 1 : 2);
    if (!drops)
        DokanLayer::layerLog(1, QStringLiteral("the kernel cannot drop kept names at once: missing names are asked for each time"));
    return false;
}

void DokanSession::nameMade(const QString &path, bool throughMount)
{
    const bool hidden = negatives.made(path, throughMount);
    // A notice from outside may be about a folder read again, whose names
    // all may have changed.
    const bool below = !throughMount && negatives.changedBelow(path);
    if (!hidden && !below)
        return;
    // A notice that fails leaves names the kernel would keep for at most
    // the entries' lifetime; it is not expected once the first one went.
    if (!dropKernelEntries())
        DokanLayer::layerLog(2, QStringLiteral("the kernel could not be told to drop the names it keeps"));
}

void DokanSession::destroyFuse()
{
    std::lock_guard<std::mutex> lock(m_fuseMutex);
    m_deviceFd.store(-1);
    // Before its memory can carry a new session's struct fuse.
    FuseRequest::removeSession(m_fuse);
    // Finds the connection gone after an unmount, or detaches a busy
    // mount lazily. Once we detached it ourselves the path may carry
    // another mount, so not by path then (libfuse keeps a few bytes);
    // closing the device in fuse_destroy ends the detached one.
    if (!m_detached)
        fuse_unmount(m_fuse);
    fuse_destroy(m_fuse);
    m_fuse = nullptr;
}

void DokanSession::revoke()
{
    if (!gate.revoke())
        return;
    DokanLayer::HandleTable::Map left = handles.takeAll();
    for (auto &entry : left) {
        std::lock_guard<std::mutex> lock(entry.second->mutex);
        DokanLayer::closeHandle(this, entry.first);
    }
    if (ops.unmount) {
        DokanFileInfo info;
        info.dokanOptions = &options;
        DokanLayer::guarded([&] { return ops.unmount(&info); });
    }
}

// ---------------------------------------------------------------- public

bool dokanInCallback()
{
    return t_callDepth > 0;
}

bool dokanRequestAbandoned()
{
    const DokanSession *s = t_callSession;
    return s && s->closing.load();
}

void dokanDetachAll()
{
    DokanLayer::detachAll();
}
