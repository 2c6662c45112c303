#include "dokanlayer.h"

// The layer's public calls: start-up and release, availability, mounting
// and serving, and what callers ask of the mounts. The parts:
//   dokanlayer_log         the log sink and libfuse's output
//   dokanlayer_status      results as errno, file times, attributes as stat
//   dokanlayer_mounttable  the mount table, read by exact mount point
//   dokanlayer_unmount     unmounting and the end of a session's loop
//   dokanlayer_session     a mount's session (gate, loop), the registry
//   dokanlayer_handles     the open handles of a session, page cache stamps
//   dokanlayer_ops*        the FUSE operations (open and close, data,
//                          information, tree) and what they share

#include "dokanlayer_fuse.h"
#include "dokanlayer_log.h"
#include "dokanlayer_mounttable.h"
#include "dokanlayer_ops.h"
#include "dokanlayer_session.h"
#include "dokanlayer_unmount.h"
#include "fuserequest.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

QByteArray escapeOption(const QString &value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (c == ',' || c == '\\')
            out.append('\\');
        if (uchar(c) >= 0x20)
            out.append(c);
    }
    return out;
}

} // namespace

void dokanSetDevicePath(const QString &devicePath)
{
    DokanLayer::Registry::instance().setDevicePath(devicePath);
}

QString dokanDevicePath()
{
    const QString path = DokanLayer::Registry::instance().devicePath();
    return path.isEmpty() ? QStringLiteral("/dev/fuse") : path;
}

bool dokanAvailable()
{
    const int fd = open(QFile::encodeName(dokanDevicePath()).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return geteuid() == 0 || DokanLayer::haveFusermount();
}

void dokanInit()
{
    DokanLayer::Registry::instance().initialize();
}

bool dokanIsInitialized()
{
    return DokanLayer::Registry::instance().isInitialized();
}

bool dokanShutdown(int waitMs)
{
    bool allGone = true;
    for (const QString &mountPoint : dokanActiveMountPoints()) {
        DokanLayer::removeMount(mountPoint, true, waitMs);
        if (dokanIsMountPoint(mountPoint))
            allGone = false;
    }
    DokanLayer::Registry::instance().setUninitialized();
    return allGone;
}

int dokanMount(const DokanOptions &options, const DokanOperations &operations, DokanSession **session)
{
    if (!session)
        return DokanMainResult::Error;
    *session = nullptr;
    if (!dokanIsInitialized())
        dokanInit();
    if (!dokanAvailable()) {
        DokanLayer::layerLog(2, QStringLiteral("FUSE is not available (%1)").arg(dokanDevicePath()));
        return DokanMainResult::DriverInstallError;
    }
    const QString given = options.mountPoint;
    if (given.isEmpty() || QDir::isRelativePath(given) || (given.size() <= 3 && given.contains(QLatin1Char(':')))) {
        DokanLayer::layerLog(2, QStringLiteral("bad mount point: ") + given);
        return DokanMainResult::DriveLetterError;
    }
    const QString resolved = DokanLayer::resolvedPath(given);
    const QByteArray native = QFile::encodeName(resolved);
    struct stat st;
    if (DokanLayer::isDeadMount(resolved)) {
        // Left behind by a process that ended without unmounting.
        DokanLayer::layerLog(1, QStringLiteral("removing a stale mount on ") + resolved);
        DokanLayer::kernelUnmount(native, true);
    }
    if (stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        DokanLayer::layerLog(2, QStringLiteral("mount point is not a folder: ") + resolved);
        return DokanMainResult::MountPointError;
    }
    if (DokanLayer::MountTable().isMountPoint(resolved) || DokanLayer::Registry::instance().find(resolved)) {
        DokanLayer::layerLog(2, QStringLiteral("already a mount point: ") + resolved);
        return DokanMainResult::MountPointError;
    }
    if (!QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty()) {
        DokanLayer::layerLog(2, QStringLiteral("mount point is not empty: ") + resolved);
        return DokanMainResult::MountPointError;
    }

    auto s = std::make_shared<DokanSession>();
    s->options = options;
    s->options.mounted = nullptr;
    s->ops = operations;
    s->mountPoint = resolved;
    s->nativeMountPoint = native;

    QString fsName = QStringLiteral("VYRFS");
    if (operations.getVolumeInformation) {
        QString volumeName;
        QString reportedName;
        quint32 serial = 0;
        quint32 maxLength = 0;
        quint32 flags = 0;
        DokanFileInfo info;
        info.dokanOptions = &s->options;
        if (DokanLayer::guarded([&] {
                return operations.getVolumeInformation(&volumeName, &serial, &maxLength, &flags, &reportedName, &info);
            }) >= 0) {
            if (!reportedName.isEmpty())
                fsName = reportedName;
            if (maxLength > 0)
                s->nameMax = std::min<quint32>(maxLength, Brendle::MaxNameBytes);
            s->caseInsensitive = !(flags & DokanVolumeFlag::CaseSensitiveSearch);
            s->negatives.setCaseInsensitive(s->caseInsensitive);
        }
    }

    // The vault's name stays out of the mount table: it is private data.
    // No default_permissions: only the user who mounted reaches the mount
    // (no allow_other) and every item has the owner's full rights, so the
    // kernel's mode checks add nothing, while each of them would first fetch
    // the folder's attributes again after every change in it (a round trip
    // more for each file created).
    QByteArray mountOptions = "fsname=" + escapeOption(fsName) + ",subtype=" + escapeOption(fsName.toLower());
    std::vector<QByteArray> argStore = {"vyrfs", "-o", mountOptions};
    if (options.options & DokanOption::Debug)
        argStore.push_back("-d");
    std::vector<char *> argv;
    for (QByteArray &a : argStore)
        argv.push_back(a.data());
    struct fuse_args args = FUSE_ARGS_INIT(int(argv.size()), argv.data());
    const struct fuse_operations fuseOps = DokanLayer::makeFuseOperations();
    struct fuse *f = fuse_new(&args, &fuseOps, sizeof fuseOps, s.get());
    fuse_opt_free_args(&args);
    if (!f) {
        DokanLayer::layerLog(2, QStringLiteral("the FUSE session could not be created"));
        return DokanMainResult::Error;
    }
    if (fuse_mount(f, native.constData()) != 0) {
        fuse_destroy(f);
        DokanLayer::layerLog(2, QStringLiteral("the kernel refused the mount on ") + resolved);
        return DokanMainResult::MountError;
    }
    // Each request is noted as it is read, so that the callbacks know which
    // request libfuse serves (see libfuseHides).
    // The replies learn which handles are open on which node (see
    // unlinkedHandleStat); userdata is the session's struct fuse.
    static const struct fuse_custom_io io = {
        [](int fd, struct iovec *iov, int count, void *userdata) {
            return FuseRequest::reply(fd, iov, count, userdata);
        },
        [](int fd, void *buf, size_t length, void *userdata) {
            const ssize_t n = ::read(fd, buf, length);
            if (n > 0)
                FuseRequest::note(buf, size_t(n), userdata);
            else
                FuseRequest::clear();
            return n;
        },
        nullptr,
        nullptr,
    };
    struct fuse_session *se = fuse_get_session(f);
    if (fuse_session_custom_io(se, &io, fuse_session_fd(se)) != 0) {
        fuse_unmount(f);
        fuse_destroy(f);
        DokanLayer::layerLog(2, QStringLiteral("the FUSE requests cannot be read on ") + resolved);
        return DokanMainResult::Error;
    }
    FuseRequest::addSession(f, [weak = std::weak_ptr<DokanSession>(s)](uint64_t fh, struct stat *st) {
        const std::shared_ptr<DokanSession> live = weak.lock();
        return live && DokanLayer::unlinkedHandleStat(live.get(), fh, st);
    });
    s->setFuse(f);
    DokanLayer::Registry::instance().add(s);
    *session = s.get();
    return DokanMainResult::Success;
}

namespace {
// Bounds the threads of one mount however many changes wait at once.
constexpr unsigned kMostRequestThreads = 160;
} // namespace

int dokanRunSession(DokanSession *session)
{
    if (!session)
        return DokanMainResult::Error;
    DokanLayer::Registry &r = DokanLayer::Registry::instance();
    const std::shared_ptr<DokanSession> s = r.claimLoop(session);
    if (!s)
        return DokanMainResult::Error;
    struct fuse_loop_config *config = fuse_loop_cfg_create();
    const unsigned threads = s->options.threadCount == 0 ? 10u : std::min<unsigned>(s->options.threadCount, 64u);
    // That many wait for requests; more are started while all are busy. A
    // change held by a backup's freeze keeps its thread: reads and looks
    // that change nothing find another one instead of waiting behind it.
    fuse_loop_cfg_set_max_threads(config, std::max(threads, kMostRequestThreads));
    fuse_loop_cfg_set_idle_threads(config, threads);
    const int loopResult = fuse_loop_mt(s->loopFuse(), config);
    fuse_loop_cfg_destroy(config);

    // Every request thread has been joined: no callback is running.
    s->revoke();
    s->destroyFuse();
    r.endLoop(s);
    if (loopResult != 0) {
        DokanLayer::layerLog(2, QStringLiteral("the request loop of %1 failed: %2").arg(s->mountPoint).arg(loopResult));
        return DokanMainResult::StartError;
    }
    return DokanMainResult::Success;
}

int dokanMain(const DokanOptions *options, const DokanOperations *operations)
{
    if (!options || !operations)
        return DokanMainResult::Error;
    DokanSession *session = nullptr;
    const int result = dokanMount(*options, *operations, &session);
    if (result != DokanMainResult::Success)
        return result;
    if (options->mounted)
        options->mounted();
    return dokanRunSession(session);
}

bool dokanIsDeadMount(const QString &path)
{
    return DokanLayer::isDeadMount(DokanLayer::resolvedPath(path));
}

bool dokanIsMountPoint(const QString &path)
{
    return DokanLayer::MountTable().isMountPoint(DokanLayer::resolvedPath(path));
}

QStringList dokanActiveMountPoints()
{
    return DokanLayer::Registry::instance().activeMountPoints();
}

void dokanNotifyChanged(const QString &mountPoint, const QString &path)
{
    if (dokanInCallback())
        return; // the request itself tells the kernel what it changed
    const std::shared_ptr<DokanSession> s = DokanLayer::Registry::instance().find(DokanLayer::resolvedPath(mountPoint));
    if (!s)
        return;
    s->changes.fetch_add(1);
    // A name the window made may be one the kernel keeps as missing.
    s->nameMade(path, false);
    s->invalidate(path.toUtf8());
}
