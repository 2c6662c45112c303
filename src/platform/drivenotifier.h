#pragma once

#include "volumes.h"

#include <QHash>
#include <QObject>
#include <QScopedPointer>

class QSocketNotifier;
class QTimer;

namespace Platform {

// Watches the mount table and reports volumes that appear and disappear: the
// counterpart of the device arrival and removal broadcasts. The kernel marks
// the mountinfo file with an exceptional condition when the table changes; a
// file that gives no such signal (a test's table) is polled instead.
class DriveNotifier : public QObject
{
    Q_OBJECT
public:
    explicit DriveNotifier(QObject *parent = nullptr);
    DriveNotifier(const Volumes &volumes, QObject *parent = nullptr);
    ~DriveNotifier() override;

    // Poll interval for tables without change signals; 0 stops polling.
    void setPollInterval(int milliseconds);
    QStringList mountedVolumes() const;

public slots:
    // Reads the table again and emits the differences to the last reading.
    void rescan();

signals:
    void volumeArrived(const QString &mountPoint, const QString &fsType);
    void volumeRemoved(const QString &mountPoint, const QString &fsType);

private:
    void start();

    Q_DISABLE_COPY(DriveNotifier)
    Volumes m_volumes;
    QHash<int, MountEntry> m_known; // mount id -> entry
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_poll = nullptr;
};

} // namespace Platform
