/*
 * Keeps the last known set of volume mounts, keyed by mount id, and turns the differences from a
 * fresh reading of the table into signals. The constructor takes the first reading silently, then
 * starts the watch. A change notice from the kernel and a timer tick both end in rescan(), which
 * compares, stores the new set and only then emits.
 */
#include "drivenotifier.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

namespace {
// The mount id alone does not identify a volume, since the kernel reuses ids after an unmount: a
// known id with other details counts as one removal plus one arrival.
bool sameVolume(const MountEntry &a, const MountEntry &b)
{
    return a.mountPoint == b.mountPoint && a.source == b.source && a.fsType == b.fsType
        && a.major == b.major && a.minor == b.minor;
}
} // namespace

DriveNotifier::DriveNotifier(QObject *parent)
    : DriveNotifier(Volumes(), parent)
{
}

DriveNotifier::DriveNotifier(const Volumes &volumes, QObject *parent)
    : QObject(parent)
    , m_volumes(volumes)
{
    // Volumes already mounted become the baseline, so no arrival is emitted for them.
    const QList<MountEntry> table = m_volumes.mounts();
    for (const MountEntry &entry : table) {
        if (entry.isVolume())
            m_known.insert(entry.mountId, entry);
    }
    start();
}

DriveNotifier::~DriveNotifier()
{
    // The notifier goes before the descriptor it watches: once closed, the number may be given to
    // another file.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void DriveNotifier::start()
{
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, &DriveNotifier::rescan);
    if (m_volumes.mountInfoPath().startsWith(QLatin1String("/proc/"))) {
        m_fd = ::open(QFile::encodeName(m_volumes.mountInfoPath()).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd >= 0) {
            m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Exception, this);
            connect(m_notifier, &QSocketNotifier::activated, this, [this]() {
                // The condition stays raised until the file is read again.
                char buffer[4096];
                ::lseek(m_fd, 0, SEEK_SET);
                while (::read(m_fd, buffer, sizeof buffer) > 0) {
                }
                rescan();
            });
            return;
        }
    }
    // Reached for a table outside /proc/ and also when opening the file failed; otherwise the
    // timer stays idle unless setPollInterval() starts it.
    m_poll->start(2000);
}

void DriveNotifier::setPollInterval(int milliseconds)
{
    if (milliseconds > 0)
        m_poll->start(milliseconds);
    else
        m_poll->stop();
}

QStringList DriveNotifier::mountedVolumes() const
{
    QStringList points;
    for (const MountEntry &entry : m_known)
        points.append(entry.mountPoint);
    std::sort(points.begin(), points.end());
    return points;
}

void DriveNotifier::rescan()
{
    int error = 0;
    const QList<MountEntry> table = m_volumes.mounts(&error);
    if (error != 0)
        return; // an unreadable table says nothing about the drives
    QHash<int, MountEntry> now;
    for (const MountEntry &entry : table) {
        if (entry.isVolume())
            now.insert(entry.mountId, entry);
    }
    QList<MountEntry> removed;
    QList<MountEntry> arrived;
    for (auto it = m_known.cbegin(); it != m_known.cend(); ++it) {
        auto other = now.constFind(it.key());
        if (other == now.cend() || !sameVolume(*other, *it))
            removed.append(*it);
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        auto other = m_known.constFind(it.key());
        if (other == m_known.cend() || !sameVolume(*other, *it))
            arrived.append(*it);
    }
    // Stored before the signals, so a slot that calls mountedVolumes() sees the new state.
    // Removals are emitted first, so a volume replaced on the same mount point is reported gone
    // before its successor arrives.
    m_known = now;
    auto byId = [](const MountEntry &a, const MountEntry &b) { return a.mountId < b.mountId; };
    std::sort(removed.begin(), removed.end(), byId);
    std::sort(arrived.begin(), arrived.end(), byId);
    for (const MountEntry &entry : qAsConst(removed))
        emit volumeRemoved(entry.mountPoint, entry.fsType);
    for (const MountEntry &entry : qAsConst(arrived))
        emit volumeArrived(entry.mountPoint, entry.fsType);
}

} // namespace Platform
