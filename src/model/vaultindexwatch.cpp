#include "vaultindexwatch.h"

#include "vaultlayout.h"
#include "vyritemcontainer.h"
#include "vyrlogger.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// More entries than any vault's folder of indexes holds: a folder filled
// by someone else is read no further.
constexpr int kMaxFolderEntries = 1 << 20;
// More names than a burst of saves notices: beyond them the folder is
// read whole instead.
constexpr int kMaxNoticedNames = 4096;
// What changes a folder's entries or the files in it, and the watch's end.
constexpr quint32 kFolderEvents = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE | IN_MODIFY
    | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;

std::atomic<quint64> g_folderReadings{0};

VaultIndexWatch::Stamp stampFrom(const struct stat &st)
{
    VaultIndexWatch::Stamp s;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.type = quint32(st.st_mode & S_IFMT);
    s.size = qint64(st.st_size);
    s.seconds = qint64(st.st_mtim.tv_sec);
    s.nanoseconds = qint64(st.st_mtim.tv_nsec);
    s.changeSeconds = qint64(st.st_ctim.tv_sec);
    s.changeNanoseconds = qint64(st.st_ctim.tv_nsec);
    return s;
}
}

VaultIndexWatch::VaultIndexWatch(QObject *vault)
    : QObject(vault), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &VaultIndexWatch::changed);
    // Every save renames into the idx folder: the notices of a burst of
    // saves are told once, after the first of them.
    m_folderNotice.setSingleShot(true);
    m_folderNotice.setInterval(kFolderNoticeMs);
    m_events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_events >= 0) {
        m_eventsReady = new QSocketNotifier(m_events, QSocketNotifier::Read, this);
        connect(m_eventsReady, &QSocketNotifier::activated, this, &VaultIndexWatch::readEvents);
    } else {
        LOG_E << "the folders of the indexes cannot be watched" << qt_error_string(errno);
    }
    connect(&m_folderNotice, &QTimer::timeout, this, [this] {
        const QSet<QString> folders = std::move(m_noticedFolders);
        m_noticedFolders.clear();
        for (const QString &folder : folders)
            emit changed(folder);
    });
}

void VaultIndexWatch::readEvents()
{
    alignas(struct inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(m_events, buffer, sizeof(buffer));
        if (n <= 0)
            return;
        for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= n;) {
            const auto *e = reinterpret_cast<const struct inotify_event *>(buffer + at);
            at += ssize_t(sizeof(struct inotify_event)) + e->len;
            if (e->mask & IN_Q_OVERFLOW) {
                // Events were lost: every watched folder is read whole.
                {
                    QMutexLocker locker(&m_mutex);
                    for (const QString &folder : m_folderWatches.keys())
                        m_noticed[folder].whole = true;
                }
                for (const QString &folder : m_folderWatches.keys())
                    folderNoticed(folder);
                continue;
            }
            const QString folder = m_folderOf.value(e->wd);
            if (folder.isEmpty())
                continue;
            if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                // The folder went (or went elsewhere): watched again when a
                // save makes it anew, and read whole then.
                if (!(e->mask & IN_IGNORED))
                    ::inotify_rm_watch(m_events, e->wd);
                m_folderOf.remove(e->wd);
                m_folderWatches.remove(folder);
                {
                    QMutexLocker locker(&m_mutex);
                    m_noticed[folder].whole = true;
                }
                folderNoticed(folder);
                continue;
            }
            if (e->len > 0) {
                const QLatin1String name(e->name);
                // Temporaries, journals and foreign names are no change of
                // an index; the notice still goes out.
                if (Brendle::VaultLayout::isFolderIndexName(name)) {
                    QMutexLocker locker(&m_mutex);
                    Noticed &noticed = m_noticed[folder];
                    const QString path = folder + QLatin1Char('/') + name;
                    if (!noticed.whole && !noticed.paths.contains(path)) {
                        if (noticed.paths.size() >= kMaxNoticedNames) {
                            noticed.whole = true;
                            noticed.paths.clear();
                        } else {
                            noticed.paths.append(path);
                        }
                    }
                }
            }
            folderNoticed(folder);
        }
    }
}

void VaultIndexWatch::watchFolder(const QString &folder)
{
    if (m_events < 0 || m_folderWatches.contains(folder))
        return;
    const int wd = ::inotify_add_watch(m_events, QFile::encodeName(folder).constData(), kFolderEvents);
    if (wd < 0) {
        LOG_E << "cannot watch the folder of the indexes" << folder << qt_error_string(errno);
        return;
    }
    // One folder at two paths shares a watch: the later path is told.
    const QString before = m_folderOf.value(wd);
    if (!before.isEmpty())
        m_folderWatches.remove(before);
    m_folderOf.insert(wd, folder);
    m_folderWatches.insert(folder, wd);
}

void VaultIndexWatch::unwatchFolder(const QString &folder)
{
    auto it = m_folderWatches.find(folder);
    if (it == m_folderWatches.end())
        return;
    ::inotify_rm_watch(m_events, it.value());
    m_folderOf.remove(it.value());
    m_folderWatches.erase(it);
}

void VaultIndexWatch::folderNoticed(const QString &folder)
{
    m_noticedFolders.insert(folder);
    if (!m_folderNotice.isActive())
        m_folderNotice.start();
}

bool VaultIndexWatch::Stamp::isRegular() const
{
    return type == quint32(S_IFREG);
}

bool VaultIndexWatch::Stamp::isFolder() const
{
    return type == quint32(S_IFDIR);
}

bool VaultIndexWatch::Stamp::operator==(const Stamp &o) const
{
    return device == o.device && inode == o.inode && type == o.type && size == o.size && seconds == o.seconds
        && nanoseconds == o.nanoseconds && changeSeconds == o.changeSeconds
        && changeNanoseconds == o.changeNanoseconds;
}

VaultIndexWatch::Stamp VaultIndexWatch::stampOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Stamp();
    return stampFrom(st);
}

VaultIndexWatch::Listing VaultIndexWatch::readFolder(const QString &folder)
{
    g_folderReadings.fetch_add(1);
    Listing listing;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return listing;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return listing;
    }
    const QString prefix = folder + QLatin1Char('/');
    int entries = 0;
    bool complete = true;
    for (;;) {
        errno = 0;
        const struct dirent *e = ::readdir(dir);
        if (!e) {
            complete = errno == 0;
            break;
        }
        if (++entries > kMaxFolderEntries) {
            LOG_E << "the folder of the indexes holds too many entries" << folder;
            complete = false;
            break;
        }
        // Only folder indexes: temporaries, journals and foreign names are
        // never looked at, let alone opened.
        const QLatin1String name(e->d_name);
        if (!Brendle::VaultLayout::isFolderIndexName(name))
            continue;
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone since the folder was read
        listing.files.insert(prefix + name, stampFrom(st));
    }
    ::closedir(dir);
    listing.complete = complete;
    return listing;
}

VaultIndexWatch::Listing VaultIndexWatch::readNames(const QStringList &paths)
{
    Listing listing;
    for (const QString &path : paths) {
        listing.looked.insert(path);
        const Stamp stamp = stampOf(path);
        if (stamp.exists())
            listing.files.insert(path, stamp);
    }
    return listing;
}

quint64 VaultIndexWatch::folderReadings()
{
    return g_folderReadings.load();
}

VaultIndexWatch::Noticed VaultIndexWatch::takeNoticed(const QString &folder)
{
    QMutexLocker locker(&m_mutex);
    return m_noticed.take(folder);
}

void VaultIndexWatch::noticeAgain(const QString &folder, const Noticed &noticed)
{
    QMutexLocker locker(&m_mutex);
    Noticed &now = m_noticed[folder];
    now.whole = now.whole || noticed.whole;
    for (const QString &path : noticed.paths) {
        if (now.whole)
            break;
        if (now.paths.size() >= kMaxNoticedNames) {
            now.whole = true;
            now.paths.clear();
        } else if (!now.paths.contains(path)) {
            now.paths.append(path);
        }
    }
}

VaultIndexWatch::Listing VaultIndexWatch::readNoticed(const QString &folder, const Noticed &noticed)
{
    return noticed.whole ? readFolder(folder) : readNames(noticed.paths);
}

VaultIndexWatch::~VaultIndexWatch()
{
    delete m_eventsReady;
    if (m_events >= 0)
        ::close(m_events);
}

void VaultIndexWatch::watchPath(const QString &path)
{
    // Saves and loads run on the pool.
    auto add = [this, path] {
        const Stamp stamp = stampOf(path);
        if (stamp.isFolder())
            watchFolder(path);
        else if (stamp.isRegular() && !m_watcher->files().contains(path))
            m_watcher->addPath(path);
    };
    if (QThread::currentThread() == thread())
        add();
    else
        QMetaObject::invokeMethod(this, add, Qt::QueuedConnection);
}

void VaultIndexWatch::unwatchPath(const QString &path)
{
    auto remove = [this, path] {
        if (m_folderWatches.contains(path))
            unwatchFolder(path);
        else
            m_watcher->removePath(path);
    };
    if (QThread::currentThread() == thread())
        remove();
    else
        QMetaObject::invokeMethod(this, remove, Qt::QueuedConnection);
}

bool VaultIndexWatch::add(const QString &path, VYRItemContainer *owner, bool watchFile)
{
    bool present = false;
    {
        QMutexLocker locker(&m_mutex);
        auto it = m_map.constFind(path);
        present = it != m_map.cend();
        if (present && it->owner != owner)
            return false; // an object that shares the id: not the one read
    }
    Stamp known = stampOf(path);
    for (int i = 0; !present && i < 500 && !known.exists(); ++i) {
        QThread::msleep(1);
        known = stampOf(path);
    }
    if (watchFile && !present)
        watchPath(path);
    QMutexLocker locker(&m_mutex);
    auto it = m_map.find(path);
    if (it != m_map.end()) {
        if (it->owner == owner) {
            it->known = known;
            it->entered = ++m_generation;
        }
        return false;
    }
    m_map.insert(path, Entry{owner, known, ++m_generation});
    return true;
}

bool VaultIndexWatch::remove(const QString &path, bool unwatchFile)
{
    QMutexLocker locker(&m_mutex);
    if (!m_map.contains(path))
        return false;
    // Under the mutex, unlike add's watch: a watch is ended by what the
    // watcher knows of it (its descriptor), never by looking the path up,
    // so this touches no disk and takes no lock of ours; off the watch's
    // thread it is only queued. And an add that looks for the path after
    // this finds it gone only once its watch's end is done or queued, so
    // the watch that add asks for comes after that end.
    if (unwatchFile)
        unwatchPath(path);
    m_map.remove(path);
    ++m_generation;
    return true;
}

void VaultIndexWatch::reenter(const QString &path, VYRItemContainer *owner)
{
    const Stamp known = stampOf(path);
    QMutexLocker locker(&m_mutex);
    auto it = m_map.find(path);
    if (it == m_map.end()) {
        m_map.insert(path, Entry{owner, known, ++m_generation});
    } else if (it->owner == owner) {
        it->known = known;
        it->entered = ++m_generation;
    }
}

VYRItemContainer *VaultIndexWatch::owner(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    return m_map.value(path).owner;
}

VaultIndexWatch::Stamp VaultIndexWatch::rememberOwnIndex(const QString &path, bool ours, const Stamp *installed)
{
    Stamp stamp = stampOf(path);
    if (installed && installed->exists() && (stamp.device != installed->device || stamp.inode != installed->inode)) {
        // Put in place before the watch was back on the file: told here.
        stamp = *installed;
        QMetaObject::invokeMethod(this, [this, path] { emit changed(path); }, Qt::QueuedConnection);
    }
    QMutexLocker locker(&m_mutex);
    m_ownIndexStamp = stamp;
    m_ownIndexOurs = ours;
    return stamp;
}

bool VaultIndexWatch::isOursStill(const QString &path) const
{
    const Stamp stamp = stampOf(path);
    QMutexLocker locker(&m_mutex);
    return m_ownIndexOurs && stamp == m_ownIndexStamp;
}

bool VaultIndexWatch::isOwnIndex(const QString &path) const
{
    const Stamp stamp = stampOf(path);
    QMutexLocker locker(&m_mutex);
    return stamp.exists() && stamp == m_ownIndexStamp;
}

quint64 VaultIndexWatch::generation() const
{
    QMutexLocker locker(&m_mutex);
    return m_generation;
}

bool VaultIndexWatch::isOurOwn(const QString &path, const VYRItemContainer *vault) const
{
    quint64 before = 0;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_map.contains(path))
            return true;
        before = m_generation;
    }
    return isOurOwn(path, vault, stampOf(path), before);
}

bool VaultIndexWatch::isOurOwn(const QString &path, const VYRItemContainer *vault, const Stamp &onDisk,
                               quint64 before) const
{
    QMutexLocker locker(&m_mutex);
    auto it = m_map.constFind(path);
    if (it == m_map.cend() || it->entered > before)
        return true;
    if (it->owner == vault) {
        // index.dat: replaced by another instance on the same folder when
        // it is no longer the one of our last read or write.
        return onDisk.exists() && onDisk == m_ownIndexStamp;
    }
    return onDisk.exists() && onDisk == it->known;
}

QStringList VaultIndexWatch::changedIn(const QString &folder, const VYRItemContainer *vault, qint64 now)
{
    const quint64 before = generation();
    // Read without the mutex: a save's install enters its files meanwhile.
    return changedIn(readFolder(folder), before, folder, vault, now);
}

QStringList VaultIndexWatch::changedIn(const Listing &listing, quint64 before, const QString &folder,
                                       const VYRItemContainer *vault, qint64 now)
{
    const QString prefix = folder + QLatin1Char('/');
    QStringList changed;
    QMutexLocker locker(&m_mutex);
    for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
        // Entered since the folder was read: the vault's own file.
        if (it->owner == vault || it->entered > before || !it.key().startsWith(prefix))
            continue;
        auto found = listing.files.constFind(it.key());
        if (found == listing.files.cend()) {
            if (listing.complete || listing.looked.contains(it.key()))
                noteMissingLocked(it.key(), now);
        } else if (!found->isRegular()) {
            // A link, FIFO or folder is no index: never read, awaited as a
            // missing one.
            noteMissingLocked(it.key(), now);
        } else if (*found != it->known) {
            changed << it.key();
        }
    }
    return changed;
}

bool VaultIndexWatch::beginScan()
{
    // The reading under way may end between two looks: then this one reads.
    int state = m_scan.load();
    for (;;) {
        if (state == 0) {
            if (m_scan.compare_exchange_weak(state, 1))
                return true;
        } else if (state == 2 || m_scan.compare_exchange_weak(state, 2)) {
            return false;
        }
    }
}

bool VaultIndexWatch::endScan()
{
    int reading = 1;
    if (m_scan.compare_exchange_strong(reading, 0))
        return false;
    // Noticed again meanwhile; only the reader moves it on from here.
    m_scan.store(1);
    return true;
}

void VaultIndexWatch::abandonScan()
{
    m_scan.store(0);
}

bool VaultIndexWatch::awaited(const QString &path) const
{
    return std::any_of(m_changed.cbegin(), m_changed.cend(), [&](const ChangedIndex &c) { return c.path == path; });
}

void VaultIndexWatch::noteMissingLocked(const QString &path, qint64 now)
{
    if (!awaited(path) && !m_damaged.contains(path))
        m_changed.append({path, now});
}

void VaultIndexWatch::noteMissing(const QString &path, qint64 now)
{
    QMutexLocker locker(&m_mutex);
    m_changed.append({path, now});
}

void VaultIndexWatch::noteMissingIndex(const QString &path, VYRItemContainer *owner, qint64 now)
{
    QMutexLocker locker(&m_mutex);
    if (m_postponed.contains(path))
        return; // the user knows, and put the repair off
    if (!m_map.contains(path))
        m_map.insert(path, Entry{owner, Stamp(), ++m_generation});
    noteMissingLocked(path, now);
}

QStringList VaultIndexWatch::sweep(qint64 now, qint64 lostMs, bool *damageFound)
{
    QStringList paths;
    {
        QMutexLocker locker(&m_mutex);
        for (const ChangedIndex &entry : qAsConst(m_changed))
            paths << entry.path;
    }
    // Looked at without the mutex; the few awaited files only.
    QHash<QString, Stamp> found;
    for (const QString &path : qAsConst(paths))
        found.insert(path, stampOf(path));
    QStringList reappeared;
    QMutexLocker locker(&m_mutex);
    for (int i = 0; i < m_changed.size();) {
        const ChangedIndex &entry = m_changed.at(i);
        // An index that is there again is no damage, however long it was
        // away (a repair may have written it meanwhile); the idx folder,
        // which no container owns, is back as a folder.
        const Stamp stamp = found.value(entry.path);
        if (stamp.isRegular() || (stamp.isFolder() && !m_map.contains(entry.path))) {
            // The folder back: what is in it now is read whole.
            if (stamp.isFolder())
                m_noticed[entry.path].whole = true;
            reappeared.append(entry.path);
            m_changed.removeAt(i);
        } else if (now - entry.since > lostMs) {
            *damageFound = true;
            if (!m_damaged.contains(entry.path))
                m_damaged.append(entry.path);
            m_changed.removeAt(i);
        } else {
            ++i;
        }
    }
    return reappeared;
}

QStringList VaultIndexWatch::damagedPaths() const
{
    QMutexLocker locker(&m_mutex);
    return m_damaged;
}

void VaultIndexWatch::clearDamaged()
{
    QMutexLocker locker(&m_mutex);
    m_damaged.clear();
}

void VaultIndexWatch::postpone(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_postponed.insert(path);
    for (int i = m_changed.size() - 1; i >= 0; --i) {
        if (m_changed.at(i).path == path)
            m_changed.removeAt(i);
    }
}

bool VaultIndexWatch::isPostponed(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    return m_postponed.contains(path);
}

bool VaultIndexWatch::firstRefusedWrite(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    if (!m_postponed.contains(path) || m_postponedWritesTold.contains(path))
        return false;
    m_postponedWritesTold.insert(path);
    return true;
}

void VaultIndexWatch::clearPostponed()
{
    QMutexLocker locker(&m_mutex);
    m_postponed.clear();
    m_postponedWritesTold.clear();
}

void VaultIndexWatch::clearAll()
{
    QMutexLocker locker(&m_mutex);
    m_changed.clear();
    m_damaged.clear();
    m_postponed.clear();
    m_postponedWritesTold.clear();
}
