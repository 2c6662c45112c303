#include "vaultindexwatch.h"

#include "vyritemcontainer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

#include <algorithm>
#include <sys/stat.h>

VaultIndexWatch::VaultIndexWatch(QObject *vault)
    : QObject(vault), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &VaultIndexWatch::changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &VaultIndexWatch::changed);
}

VaultIndexWatch::~VaultIndexWatch() = default;

QString VaultIndexWatch::fileStamp(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2:%3.%4:%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec)
        .arg(st.st_size);
}

void VaultIndexWatch::watchPath(const QString &path)
{
    // Saves and loads run on the pool.
    auto add = [this, path] {
        if (!m_watcher->files().contains(path) && !m_watcher->directories().contains(path)
            && QFileInfo::exists(path))
            m_watcher->addPath(path);
    };
    if (QThread::currentThread() == thread())
        add();
    else
        QMetaObject::invokeMethod(this, add, Qt::QueuedConnection);
}

void VaultIndexWatch::unwatchPath(const QString &path)
{
    if (QThread::currentThread() == thread())
        m_watcher->removePath(path);
    else
        QMetaObject::invokeMethod(this, [this, path] { m_watcher->removePath(path); }, Qt::QueuedConnection);
}

bool VaultIndexWatch::add(const QString &path, VYRItemContainer *owner, bool watchFile)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_map.contains(path))
            return false;
    }
    for (int i = 0; i < 500 && !QFileInfo::exists(path); ++i)
        QThread::msleep(1);
    if (watchFile)
        watchPath(path);
    QMutexLocker locker(&m_mutex);
    m_map.insert(path, owner);
    return true;
}

bool VaultIndexWatch::remove(const QString &path, bool unwatchFile)
{
    QMutexLocker locker(&m_mutex);
    if (!m_map.contains(path))
        return false;
    if (unwatchFile)
        unwatchPath(path);
    m_map.remove(path);
    return true;
}

void VaultIndexWatch::reenter(const QString &path, VYRItemContainer *owner)
{
    QMutexLocker locker(&m_mutex);
    if (!m_map.contains(path))
        m_map.insert(path, owner);
}

VYRItemContainer *VaultIndexWatch::owner(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    return m_map.value(path, nullptr);
}

void VaultIndexWatch::rememberOwnIndex(const QString &path)
{
    const QString stamp = fileStamp(path);
    QMutexLocker locker(&m_mutex);
    m_ownIndexStamp = stamp;
}

bool VaultIndexWatch::isOwnIndex(const QString &path) const
{
    const QString stamp = fileStamp(path);
    QMutexLocker locker(&m_mutex);
    return stamp == m_ownIndexStamp;
}

bool VaultIndexWatch::isOurOwn(const QString &path, const VYRItemContainer *vault) const
{
    VYRItemContainer *indexOwner = owner(path);
    if (!indexOwner)
        return true;
    if (indexOwner == vault) {
        // index.dat: replaced by another instance on the same folder when
        // its stamp is no longer the one of our last read or write.
        return isOwnIndex(path);
    }
    const QDateTime stamp = QFileInfo(path).lastModified();
    QMutexLocker locker(&m_mutex);
    // The owner is looked at only while the map still names it: a container
    // takes itself out of the map before it goes.
    return m_map.value(path, nullptr) == indexOwner && stamp == indexOwner->getIndexTime();
}

bool VaultIndexWatch::awaited(const QString &path) const
{
    return std::any_of(m_changed.cbegin(), m_changed.cend(), [&](const ChangedIndex &c) { return c.path == path; });
}

void VaultIndexWatch::noteMissing(const QString &path, qint64 now)
{
    QMutexLocker locker(&m_mutex);
    m_changed.append({path, now});
}

void VaultIndexWatch::noteMissingBelow(const QString &folder, const VYRItemContainer *vault, qint64 now)
{
    const QString prefix = folder + QLatin1Char('/');
    QMutexLocker locker(&m_mutex);
    for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
        if (it.value() == vault || !it.key().startsWith(prefix) || QFileInfo::exists(it.key()))
            continue;
        if (!awaited(it.key()) && !m_damaged.contains(it.key()))
            m_changed.append({it.key(), now});
    }
}

void VaultIndexWatch::noteMissingIndex(const QString &path, VYRItemContainer *owner, qint64 now)
{
    QMutexLocker locker(&m_mutex);
    if (m_postponed.contains(path))
        return; // the user knows, and put the repair off
    if (!m_map.contains(path))
        m_map.insert(path, owner);
    if (!awaited(path) && !m_damaged.contains(path))
        m_changed.append({path, now});
}

QStringList VaultIndexWatch::sweep(qint64 now, qint64 lostMs, bool *damageFound)
{
    QStringList reappeared;
    QMutexLocker locker(&m_mutex);
    for (int i = 0; i < m_changed.size();) {
        const ChangedIndex &entry = m_changed.at(i);
        // An index that is there again is no damage, however long it was
        // away (a repair may have written it meanwhile).
        if (QFileInfo::exists(entry.path)) {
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
