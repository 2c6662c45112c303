#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Volume and drive facts of this machine, read from the mount table
// (/proc/self/mountinfo), statvfs and /sys. The roots are injectable so that
// tests run on a fake /sys tree, /dev tree and mount table.
namespace Platform {

enum class DriveType {
    Unknown,   // the path lies on no mount of the table
    Local,     // a fixed disk or any other local file system
    Removable, // a USB mass-storage device or a disk with the removable flag
    Network,   // nfs, cifs and the other network file systems
};

// One line of mountinfo, with its octal escapes decoded.
struct MountEntry {
    int mountId = -1;
    int parentId = -1;
    quint32 major = 0;
    quint32 minor = 0;
    QString root;       // the folder of the file system that is mounted
    QString mountPoint; // where it is mounted
    QString options;      // of this mount: rw,nosuid,relatime ...
    QString fsType;
    QString source;       // /dev/sdb1, server:/export, //server/share, tmpfs ...
    QString superOptions; // of the file system: rw,user_id=1000 ... (empty when absent)

    bool isValid() const { return mountId >= 0; }
    bool isNetwork() const;
    // A volume in the sense of the drive notifications: a block device or a
    // network share, not a pseudo or FUSE file system.
    bool isVolume() const { return major != 0 || isNetwork(); }
};

struct UsbVolume {
    QString root;       // mount point ending with "/"
    QString mountPoint;
    QString device;     // the kernel's name of the block device, e.g. sdb1
    QString fsType;
    QString serial;     // the USB serial number; empty when the device has none
    int vendorId = 0;
    int productId = 0;
};

struct SpaceInfo {
    qint64 total = 0;     // size of the file system
    qint64 free = 0;      // free blocks, reserved ones included
    qint64 available = 0; // what an unprivileged user can still write
};

class Volumes
{
public:
    // The live system: /sys, /dev and /proc/self/mountinfo.
    Volumes();
    Volumes(const QString &sysRoot, const QString &mountInfoPath, const QString &devRoot);

    QString sysRoot() const { return m_sysRoot; }
    QString mountInfoPath() const { return m_mountInfoPath; }
    QString devRoot() const { return m_devRoot; }

    // The table is read again on every call; an unreadable table gives an
    // empty list and, when asked, the errno.
    QList<MountEntry> mounts(int *error = nullptr) const;

    // The mount that holds path (the longest mount point that is a prefix of
    // the path, symbolic links resolved as far as the path exists). An invalid
    // entry when the path is not absolute or the table cannot be read.
    MountEntry mountOf(const QString &path) const;
    QString mountPoint(const QString &path) const { return mountOf(path).mountPoint; }
    QString fileSystemType(const QString &path) const { return mountOf(path).fsType; }
    DriveType driveType(const QString &path) const;
    DriveType driveType(const MountEntry &mount) const;

    // The volume's own serial: for a block device the id that /dev/disk/by-uuid
    // shows for it (the volume id "ABCD-1234" of a FAT volume), else the USB
    // serial of the device; empty when neither is known.
    QString volumeSerial(const QString &path) const;

    // Mounted USB mass-storage volumes, in mount point order; only mounts of a
    // file system's top folder count (a bind mount of a sub-folder is no drive).
    QList<UsbVolume> usbVolumes() const;

    // statvfs of the path; false with the errno on failure.
    static bool space(const QString &path, SpaceInfo *info, int *error = nullptr);

    static QList<MountEntry> parseMountInfo(const QByteArray &text);
    static QString unescapeMountField(const QByteArray &field);
    static bool isNetworkFsType(const QString &fsType);
    // FAT volumes have the 4 GiB file size limit.
    static bool isFatFsType(const QString &fsType);
    // "ABCD-1234" -> 0xABCD1234; 0 for ids of another form.
    static quint32 fatVolumeIdToNumber(const QString &id);

private:
    struct BlockInfo {
        QString device;    // kernel name (sdb1)
        bool removable = false;
        bool usb = false;
        QString serial;
        int vendorId = 0;
        int productId = 0;
    };
    bool blockInfo(const MountEntry &mount, BlockInfo *info) const;
    QString sysDeviceFolder(const MountEntry &mount) const;
    bool findUsbAncestor(const QString &deviceFolder, BlockInfo *info, int depth) const;

    QString m_sysRoot;
    QString m_mountInfoPath;
    QString m_devRoot;
};

// Resolves symbolic links of the part of the path that exists and appends the
// rest as it is; for a path that does not exist yet.
QString canonicalOrClean(const QString &path);

} // namespace Platform
