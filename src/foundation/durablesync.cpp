// Files and folders made durable one by one: the data of each file written
// (fdatasync) and the entries of each folder changed (fsync of the folder),
// never the whole file system. A sync of the whole file system would wait
// for every other program's unsynced data on the same disk as well, which
// can take seconds beside a program writing much.
#include "fileutils.h"

#include "vyrlogger.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Brendle {

namespace {
QMutex g_pendingMutex;
// Under g_pendingMutex: files written and not synced yet (each also puts
// its folder here) and folders whose entries changed. The generation that
// the next sync takes moves on under it too; it is read without it.
QSet<QString> g_pendingFiles;
QSet<QString> g_pendingFolders;
std::atomic<quint64> g_generation{1};
// One sync at a time: a second caller must not find the lists empty while
// the first still syncs what it took.
QMutex g_syncMutex;

struct SyncTarget
{
    QString path;
    bool folder = false;
    bool pending = false; // taken from the lists: back there when it fails
    int fd = -1;
    bool ok = true;
};

// Opens the target; false when it cannot be synced. A pending file or
// folder removed since holds nothing to sync.
bool openTarget(SyncTarget &t)
{
    const QByteArray name = QFile::encodeName(t.path);
    const int flags = t.folder ? O_RDONLY | O_DIRECTORY | O_CLOEXEC : O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    t.fd = ::open(name.constData(), flags);
    if (t.fd >= 0)
        return true;
    if (errno == ENOENT && t.pending)
        return true;
    LOG_E << "cannot open for a sync" << t.path << std::strerror(errno);
    return false;
}

bool syncTarget(SyncTarget &t)
{
    if (t.fd < 0)
        return true;
    int r;
    do {
        r = t.folder ? ::fsync(t.fd) : ::fdatasync(t.fd);
    } while (r != 0 && errno == EINTR);
    // A file system that keeps no folder entries to sync says so.
    if (r != 0 && t.folder && errno == EINVAL)
        r = 0;
    if (r != 0)
        LOG_E << "cannot sync" << t.path << std::strerror(errno);
    return r == 0;
}

// Small syncs that programs wait for (AwaitedSync): how many run now, and
// when the last one ended (milliseconds of the steady clock).
std::atomic<int> g_awaited{0};
std::atomic<qint64> g_awaitedEnded{std::numeric_limits<qint64>::min() / 2};

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// While programs wait for syncs of their own (one ran within the last
// kAwaitedRecentMs), a long sync goes in waves of kWave targets: such a
// sync queues behind one wave at most, and each wave first waits while one
// runs, for kYieldSteps * kYieldStepUs at most. With nobody waiting, the
// disk takes all of it at once.
constexpr qint64 kAwaitedRecentMs = 1000;
constexpr size_t kWave = 64;
constexpr int kYieldSteps = 100;
constexpr useconds_t kYieldStepUs = 200;

bool awaitedRecently()
{
    return g_awaited.load() > 0 || steadyMs() - g_awaitedEnded.load() < kAwaitedRecentMs;
}

void syncWave(std::vector<SyncTarget> &targets, size_t from, size_t to)
{
    // The writing of every file of the wave starts first, so that the disk
    // takes them together and one commit of the file system's journal
    // serves all of them; each sync below then mostly waits for what is
    // under way.
    for (size_t i = from; i < to; ++i) {
        SyncTarget &t = targets[i];
        if (t.fd >= 0 && !t.folder)
            ::sync_file_range(t.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    // Many files are synced side by side: each waits for the disk alone.
    constexpr size_t kPerThread = 16;
    const size_t threads = qBound<size_t>(1, (to - from) / kPerThread, 8);
    std::atomic<size_t> next{from};
    const auto share = [&] {
        for (size_t i = next.fetch_add(1); i < to; i = next.fetch_add(1))
            targets[i].ok = syncTarget(targets[i]);
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < threads; ++i)
        helpers.emplace_back(share);
    share();
    for (std::thread &helper : helpers)
        helper.join();
}

void syncAll(std::vector<SyncTarget> &targets)
{
    for (size_t from = 0; from < targets.size();) {
        size_t to = targets.size();
        if (to - from > kWave && awaitedRecently()) {
            for (int i = 0; i < kYieldSteps && g_awaited.load() > 0; ++i)
                ::usleep(kYieldStepUs);
            to = from + kWave;
        }
        syncWave(targets, from, to);
        from = to;
    }
}
}

FileUtils::AwaitedSync::AwaitedSync()
{
    g_awaited.fetch_add(1);
}

FileUtils::AwaitedSync::~AwaitedSync()
{
    g_awaitedEnded.store(steadyMs());
    g_awaited.fetch_sub(1);
}

quint64 FileUtils::addPendingSync(const QString &path)
{
    const QString folder = absolutePath(path);
    QMutexLocker locker(&g_pendingMutex);
    g_pendingFiles.insert(path);
    g_pendingFolders.insert(folder);
    return g_generation.load();
}

void FileUtils::addPendingFolder(const QString &folder)
{
    QMutexLocker locker(&g_pendingMutex);
    g_pendingFolders.insert(folder);
}

bool FileUtils::isPendingIn(quint64 generation)
{
    // A sync that takes the lists after this answer comes after the
    // caller's write too, and syncs it.
    return generation == g_generation.load();
}

bool FileUtils::hasPendingSync()
{
    QMutexLocker locker(&g_pendingMutex);
    return !g_pendingFiles.isEmpty() || !g_pendingFolders.isEmpty();
}

bool FileUtils::syncPending()
{
    return syncFiles(QStringList(), QStringList());
}

namespace {
// The files and folders, and those taken from the pending lists (back
// there when they fail; under g_syncMutex then).
bool syncTaken(const QStringList &files, const QStringList &folders, const QSet<QString> &pendingFiles,
               const QSet<QString> &pendingFolders);
}

bool FileUtils::syncPendingBelow(const QString &folder)
{
    QMutexLocker syncing(&g_syncMutex);
    const QString base = QDir::cleanPath(folder);
    if (!QDir::isAbsolutePath(base))
        return true; // no folder: nothing of it was written
    const QString prefix = base + QLatin1Char('/');
    const auto below = [&](const QString &path) { return path == base || path.startsWith(prefix); };
    QSet<QString> pendingFiles, pendingFolders;
    {
        QMutexLocker locker(&g_pendingMutex);
        for (auto it = g_pendingFiles.begin(); it != g_pendingFiles.end();) {
            if (below(*it)) {
                pendingFiles.insert(*it);
                it = g_pendingFiles.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = g_pendingFolders.begin(); it != g_pendingFolders.end();) {
            if (below(*it)) {
                pendingFolders.insert(*it);
                it = g_pendingFolders.erase(it);
            } else {
                ++it;
            }
        }
        // A writer whose file was taken notes it again at its next write;
        // one of another folder finds it still there.
        g_generation.fetch_add(1);
    }
    return syncTaken(QStringList(), QStringList(), pendingFiles, pendingFolders);
}

bool FileUtils::syncFiles(const QStringList &files, const QStringList &folders, bool withPending)
{
    // Only a caller that takes the pending lists waits for another that
    // syncs what it took; one with files of its own (an fsync through the
    // drive) never waits for a save's syncs.
    QMutexLocker syncing(withPending ? &g_syncMutex : nullptr);
    QSet<QString> pendingFiles, pendingFolders;
    if (withPending) {
        QMutexLocker locker(&g_pendingMutex);
        pendingFiles.swap(g_pendingFiles);
        pendingFolders.swap(g_pendingFolders);
        g_generation.fetch_add(1);
    }
    return syncTaken(files, folders, pendingFiles, pendingFolders);
}

namespace {
bool syncTaken(const QStringList &files, const QStringList &folders, const QSet<QString> &pendingFiles,
               const QSet<QString> &pendingFolders)
{
    std::vector<SyncTarget> targets;
    targets.reserve(size_t(files.size() + folders.size() + pendingFiles.size() + pendingFolders.size()));
    QSet<QString> seenFiles, seenFolders;
    const auto add = [&](const QString &path, bool folder, bool pending) {
        QSet<QString> &seen = folder ? seenFolders : seenFiles;
        if (seen.contains(path))
            return;
        seen.insert(path);
        SyncTarget t;
        t.path = path;
        t.folder = folder;
        t.pending = pending;
        targets.push_back(t);
    };
    for (const QString &path : files)
        add(path, false, false);
    for (const QString &path : folders)
        add(path, true, false);
    for (const QString &path : qAsConst(pendingFiles))
        add(path, false, true);
    for (const QString &path : qAsConst(pendingFolders))
        add(path, true, true);

    bool ok = true;
    for (SyncTarget &t : targets) {
        if (!openTarget(t))
            t.ok = ok = false;
    }
    if (ok)
        syncAll(targets);
    QSet<QString> failedFiles, failedFolders;
    for (SyncTarget &t : targets) {
        if (t.fd >= 0)
            ::close(t.fd);
        if (t.ok && ok)
            continue;
        ok = false;
        // What was not synced is synced by the next caller.
        if (t.pending)
            (t.folder ? failedFolders : failedFiles).insert(t.path);
    }
    if (!failedFiles.isEmpty() || !failedFolders.isEmpty()) {
        QMutexLocker locker(&g_pendingMutex);
        g_pendingFiles.unite(failedFiles);
        g_pendingFolders.unite(failedFolders);
    }
    return ok;
}
}

} // namespace Brendle
