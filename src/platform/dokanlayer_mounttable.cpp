/*
 * Answers questions about mounts from the entries of the mount table, comparing mount points as
 * exact strings. find and isMountPoint do not resolve their argument, so it must already have the
 * form resolvedPath gives; the entry find fills in can then be put to isFuse and mountedBy.
 */
#include "dokanlayer_mounttable.h"

#include <QDir>
#include <QFileInfo>

namespace DokanLayer {

QString resolvedPath(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (absolute == QLatin1String("/"))
        return absolute;
    const QFileInfo info(absolute);
    // If /home/link points to /data, /home/link/mnt becomes /data/mnt. The canonical path is empty
    // when the parent does not exist, and the cleaned parent is used instead.
    QString parent = QFileInfo(info.path()).canonicalFilePath();
    if (parent.isEmpty())
        parent = info.path();
    return parent == QLatin1String("/") ? parent + info.fileName() : parent + QLatin1Char('/') + info.fileName();
}

MountTable::MountTable(const Platform::Volumes &volumes) : m_volumes(volumes)
{
}

bool MountTable::find(const QString &resolved, Platform::MountEntry *entry) const
{
    bool found = false;
    // No early exit, so a later match overwrites an earlier one; without a match *entry stays
    // untouched.
    for (const Platform::MountEntry &e : m_volumes.mounts()) {
        if (e.mountPoint == resolved) {
            *entry = e;
            found = true;
        }
    }
    return found;
}

bool MountTable::isMountPoint(const QString &resolved) const
{
    Platform::MountEntry entry;
    return find(resolved, &entry);
}

bool MountTable::isFuse(const Platform::MountEntry &entry)
{
    return entry.fsType.startsWith(QLatin1String("fuse"));
}

bool MountTable::mountedBy(const Platform::MountEntry &entry, uid_t uid)
{
    bool mine = false;
    for (const QStringRef &option : entry.superOptions.splitRef(QLatin1Char(','))) {
        if (option.startsWith(QLatin1String("user_id=")))
            mine = option.mid(8).toLongLong() == qint64(uid);
    }
    return mine;
}

} // namespace DokanLayer
