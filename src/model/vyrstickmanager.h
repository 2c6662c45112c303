#pragma once

#include "utils.h"
#include "volumes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

// The process-wide registry of the USB flash drives attached now: serial
// number -> drive (root ending with "/", vendor and product id). Vaults on
// flash drives are recorded by serial and a path relative to the drive, so
// the drive's current root is looked up here wherever it is mounted.
//
// Built and read in the GUI thread only; it has no lock of its own. Look-ups
// answer from the last update, so a drive removed since then is still found
// until the next rescan.
class VYRStickManager
{
public:
    virtual ~VYRStickManager();

    // Rebuilds the table from the mounted USB volumes; returns 0.
    static int update();

    // The drive root of that serial; empty (and logged) when not attached.
    static QString getPathBySerialNo(const QString &serial);
    // The serial of the drive whose root begins the path; empty (and logged) otherwise.
    static QString getSerialByPath(const QString &path);
    // The root of the drive whose root begins the path; empty otherwise.
    static QString getDriveRoot(const QString &path);
    // The same as getDriveRoot: the drive root, not a serial, whatever the name says.
    static QString findSerialByPath(const QString &path) { return getDriveRoot(path); }

    static bool isOnFlashDrive(const QString &path);
    // A "//server/share" path or a path on a mounted network file system.
    static bool isNetworkDrive(const QString &path);
    // An absolute path that lies neither on a flash drive nor on a network drive.
    static bool isLocalDrive(const QString &path);
    static bool contains(const QString &serial);
    static bool hasDrives();
    // A copy of the table, ordered by root.
    static QList<UsbDriveInfo> drives();

    // The machine the registry reads (tests hand in a fake /sys and mount
    // table); the live system until set. Does not update the table.
    static void setVolumes(const Platform::Volumes &volumes);
    static void resetVolumes();
    // The table the drives are read from (the mount-table watcher reads it too).
    static Platform::Volumes volumes();

private:
    VYRStickManager();
    Q_DISABLE_COPY(VYRStickManager)
    static VYRStickManager *instance();
    // The drive whose root begins the path; with nested mounts the deepest.
    const UsbDriveInfo *driveOf(const QString &path) const;
    void clear();

    QHash<QString, UsbDriveInfo *> m_drives; // serial -> owned record
    std::unique_ptr<Platform::Volumes> m_volumes;
};
