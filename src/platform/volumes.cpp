/*
 * Tells from the mount table and sysfs which mount holds a path, what kind of drive it is on, and
 * its serial number. A path is resolved by canonicalOrClean and matched to a mount in mountOf;
 * sysDeviceFolder turns the mount into a sysfs folder, from which findUsbAncestor climbs the
 * device tree and fills a BlockInfo. The root paths given at construction decide where the table,
 * sysfs and device nodes are looked for. The table is read anew for each question, so an answer
 * holds for that moment. Free space comes straight from statvfs, without the table.
 */
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <sys/statvfs.h>

namespace Platform {

namespace {

// A missing file and an empty one both give an empty array. Trimming takes off the newline that
// ends a sysfs attribute, without which comparisons such as the one with "1" would fail.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(4096).trimmed();
}

// The ids stand in sysfs as hexadecimal without a prefix: "0781" gives 1921. A missing file leaves
// empty text, for which toInt sets ok to false.
int readHex(const QString &path, bool *ok)
{
    const QByteArray text = readSmallFile(path);
    return text.toInt(ok, 16);
}

bool isPathBelow(const QString &path, const QString &folder)
{
    // The root is handled apart because the test below would look for "//". The slash added there
    // keeps "/media/usb2" from counting as below "/media/usb".
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

bool MountEntry::isNetwork() const
{
    return Volumes::isNetworkFsType(fsType);
}

// Works for paths that do not exist yet. If /mnt/link leads to /data and has no "new" in it,
// /mnt/link/new/a.txt is walked up while the tail grows to "new/a.txt", and the result is
// /data/new/a.txt. When no part can be resolved, the cleaned path comes back.
QString canonicalOrClean(const QString &path)
{
    QString clean = QDir::cleanPath(path);
    QString tail;
    QString head = clean;
    // Walk up to the nearest part that exists and resolve that.
    while (!head.isEmpty()) {
        QFileInfo info(head);
        if (info.exists()) {
            const QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty())
                break;
            if (tail.isEmpty())
                return canonical;
            return QDir::cleanPath(canonical + QLatin1Char('/') + tail);
        }
        const int slash = head.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        const QString name = head.mid(slash + 1);
        tail = tail.isEmpty() ? name : name + QLatin1Char('/') + tail;
        head = slash == 0 ? QStringLiteral("/") : head.left(slash);
        // Without this stop a root that cannot be found would loop forever, as the parent of "/"
        // is "/" again.
        if (head == QLatin1String("/") && !QFileInfo::exists(head))
            break;
    }
    return clean;
}

Volumes::Volumes()
    : Volumes(QStringLiteral("/sys"), QStringLiteral("/proc/self/mountinfo"), QStringLiteral("/dev"))
{
}

// Cleaning drops a trailing slash from the two folders, since paths are built by appending parts
// that start with one.
Volumes::Volumes(const QString &sysRoot, const QString &mountInfoPath, const QString &devRoot)
    : m_sysRoot(QDir::cleanPath(sysRoot))
    , m_mountInfoPath(mountInfoPath)
    , m_devRoot(QDir::cleanPath(devRoot))
{
}

QString Volumes::unescapeMountField(const QByteArray &field)
{
    // The kernel writes space, tab, newline and backslash as \ooo.
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // Three characters must follow the backslash; anything that is not an octal byte is copied
        // as it stands. "My\040Disk" gives "My Disk". Decoded bytes are not looked at again, so
        // "\134040" gives the text "\040" and not a space.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3 && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return QFile::decodeName(out);
}

QList<MountEntry> Volumes::parseMountInfo(const QByteArray &text)
{
    QList<MountEntry> result;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // id parent major:minor root mountpoint options [optional...] - type source superoptions
        const int separator = fields.indexOf("-");
        // Six fixed fields come before the separator, then any number of optional ones, so type
        // and source are found from the separator and not by a fixed index. With one optional
        // field it stands at 7, the type at 8 and the source at 9.
        if (fields.size() < 9 || separator < 6 || separator + 2 >= fields.size())
            continue;
        MountEntry entry;
        bool okId = false, okParent = false;
        entry.mountId = fields.at(0).toInt(&okId);
        entry.parentId = fields.at(1).toInt(&okParent);
        const QList<QByteArray> device = fields.at(2).split(':');
        bool okMajor = false, okMinor = false;
        // A device field that is not two numbers leaves a flag false, and the line is dropped
        // below.
        if (device.size() == 2) {
            entry.major = device.at(0).toUInt(&okMajor);
            entry.minor = device.at(1).toUInt(&okMinor);
        }
        if (!okId || !okParent || !okMajor || !okMinor || entry.mountId < 0)
            continue;
        entry.root = unescapeMountField(fields.at(3));
        entry.mountPoint = unescapeMountField(fields.at(4));
        entry.options = QString::fromLatin1(fields.at(5));
        entry.fsType = unescapeMountField(fields.at(separator + 1));
        entry.source = unescapeMountField(fields.at(separator + 2));
        // value() gives an empty array when the last field is absent, where at() would be out of
        // range.
        entry.superOptions = QString::fromLatin1(fields.value(separator + 3));
        if (!entry.mountPoint.startsWith(QLatin1Char('/')))
            continue;
        result.append(entry);
    }
    return result;
}

QList<MountEntry> Volumes::mounts(int *error) const
{
    QFile file(m_mountInfoPath);
    if (!file.open(QIODevice::ReadOnly)) {
        // The error is set on success too, so an empty list with error 0 means that the table was
        // opened but held no usable line.
        if (error)
            *error = file.error() == QFileDevice::OpenError ? ENOENT : EIO;
        return {};
    }
    // Files under /proc report size 0, so read until the end.
    const QByteArray text = file.readAll();
    if (error)
        *error = 0;
    return parseMountInfo(text);
}

MountEntry Volumes::mountOf(const QString &path) const
{
    if (!QDir::isAbsolutePath(path))
        return MountEntry();
    // Links are resolved first, because a link may lead to another mount than the one its own name
    // lies in.
    const QString resolved = canonicalOrClean(path);
    const QList<MountEntry> table = mounts();
    MountEntry best;
    // The longest mount point that holds the path wins: /media/usb/a.txt lies below both "/" and
    // "/media/usb", and the second is taken. Two matches of equal length are the same mount point,
    // as both begin the same path.
    for (const MountEntry &entry : table) {
        if (!isPathBelow(resolved, entry.mountPoint))
            continue;
        // Later lines are mounted over earlier ones on the same point.
        if (!best.isValid() || entry.mountPoint.size() >= best.mountPoint.size())
            best = entry;
    }
    return best;
}

bool Volumes::isNetworkFsType(const QString &fsType)
{
    // Types are compared whole, so a FUSE file system needs its subtype listed. In driveType a
    // type not found here goes on to the block device test.
    static const QSet<QString> types = {
        QStringLiteral("nfs"),        QStringLiteral("nfs4"),        QStringLiteral("cifs"),
        QStringLiteral("smb3"),       QStringLiteral("smbfs"),       QStringLiteral("ncpfs"),
        QStringLiteral("9p"),         QStringLiteral("afs"),         QStringLiteral("ceph"),
        QStringLiteral("glusterfs"),  QStringLiteral("davfs"),       QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.glusterfs"), QStringLiteral("fuse.davfs2"), QStringLiteral("fuse.smbnetfs"),
        QStringLiteral("fuse.rclone"),
    };
    return types.contains(fsType);
}

bool Volumes::isFatFsType(const QString &fsType)
{
    return fsType == QLatin1String("vfat") || fsType == QLatin1String("msdos")
        || fsType == QLatin1String("fat") || fsType == QLatin1String("umsdos");
}

// "1A2B-3C4D" gives 0x1A2B3C4D. Text of another form gives 0, which "0000-0000" does as well, so 0
// does not prove a bad id.
quint32 Volumes::fatVolumeIdToNumber(const QString &id)
{
    if (id.size() != 9 || id.at(4) != QLatin1Char('-'))
        return 0;
    bool okHigh = false, okLow = false;
    const quint32 high = id.left(4).toUInt(&okHigh, 16);
    const quint32 low = id.mid(5).toUInt(&okLow, 16);
    if (!okHigh || !okLow)
        return 0;
    return (high << 16) | low;
}

QString Volumes::sysDeviceFolder(const MountEntry &mount) const
{
    // Major 0 marks an anonymous device, which has no entry under dev/block. Otherwise the link,
    // such as dev/block/8:1, resolves to the real folder in the device tree, which findUsbAncestor
    // needs for its climb.
    if (mount.major != 0) {
        const QString link = QStringLiteral("%1/dev/block/%2:%3").arg(m_sysRoot).arg(mount.major).arg(mount.minor);
        const QString folder = QFileInfo(link).canonicalFilePath();
        if (!folder.isEmpty())
            return folder;
    }
    // Btrfs and some others show an anonymous device number; fall back to the
    // device node named as the source.
    if (mount.source.startsWith(QLatin1String("/dev/"))) {
        // mid(4) keeps the slash, so "/dev/sda1" becomes "/sda1" below the device root. The node
        // is resolved because sysfs lists kernel names: a link in /dev/mapper leads to a name like
        // dm-0.
        QString node = m_devRoot + mount.source.mid(4);
        const QString resolved = QFileInfo(node).canonicalFilePath();
        const QString name = QFileInfo(resolved.isEmpty() ? node : resolved).fileName();
        const QString folder = QFileInfo(m_sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

bool Volumes::findUsbAncestor(const QString &deviceFolder, BlockInfo *info, int depth) const
{
    const QString devices = m_sysRoot + QStringLiteral("/devices");
    const QString canonicalDevices = QFileInfo(devices).canonicalFilePath();
    QString folder = deviceFolder;
    // Climbs one parent at a time and stops at the devices folder, or at "/" when that folder
    // cannot be resolved.
    while (!folder.isEmpty() && folder != QLatin1String("/")
           && (canonicalDevices.isEmpty() || isPathBelow(folder, canonicalDevices))
           && folder != canonicalDevices) {
        // The nearest folder with both ids is the USB device itself; the disk and its interfaces
        // below it have none. Finding it ends the search, even if an id cannot be read.
        if (QFileInfo::exists(folder + QStringLiteral("/idVendor"))
            && QFileInfo::exists(folder + QStringLiteral("/idProduct"))) {
            bool okVendor = false, okProduct = false;
            info->vendorId = readHex(folder + QStringLiteral("/idVendor"), &okVendor);
            info->productId = readHex(folder + QStringLiteral("/idProduct"), &okProduct);
            info->serial = QString::fromUtf8(readSmallFile(folder + QStringLiteral("/serial")));
            info->usb = okVendor && okProduct;
            return info->usb;
        }
        folder = QFileInfo(folder).path();
    }
    // A mapped device (dm-crypt, LVM) sits on one lower device: look there.
    if (depth < 4) {
        // Starts again from the folder passed in, as the climb has used up its own copy. The depth
        // bound lets at most five devices be examined, one above the other.
        const QDir slaves(deviceFolder + QStringLiteral("/slaves"));
        const QStringList lower = slaves.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // With several lower devices no single one stands for the volume, so none is followed.
        if (lower.size() == 1) {
            const QString next = QFileInfo(slaves.filePath(lower.first())).canonicalFilePath();
            if (!next.isEmpty()) {
                QString disk = next;
                if (QFileInfo::exists(next + QStringLiteral("/partition")))
                    disk = QFileInfo(next).path();
                // Can set the flag but does not clear it, so a mapped volume on a removable disk
                // counts as removable even if no USB device is found.
                if (readSmallFile(disk + QStringLiteral("/removable")) == "1")
                    info->removable = true;
                return findUsbAncestor(disk, info, depth + 1);
            }
        }
    }
    return false;
}

bool Volumes::blockInfo(const MountEntry &mount, BlockInfo *info) const
{
    const QString folder = sysDeviceFolder(mount);
    if (folder.isEmpty())
        return false;
    // The name stays that of the partition, such as sdb1, for volumeSerial to compare, while the
    // removable flag is read from the whole disk, where sysfs keeps it.
    info->device = QFileInfo(folder).fileName();
    QString disk = folder;
    if (QFileInfo::exists(folder + QStringLiteral("/partition")))
        disk = QFileInfo(folder).path();
    // Must come before findUsbAncestor, which may raise the flag for a lower device; assigned
    // afterwards it would undo that.
    info->removable = readSmallFile(disk + QStringLiteral("/removable")) == "1";
    findUsbAncestor(disk, info, 0);
    // True means that the device was found, not that it is on USB.
    return true;
}

DriveType Volumes::driveType(const MountEntry &mount) const
{
    if (!mount.isValid())
        return DriveType::Unknown;
    if (mount.isNetwork())
        return DriveType::Network;
    BlockInfo info;
    // Both are asked because USB hard disks commonly report themselves as not removable. A mount
    // without a block device, such as tmpfs, ends up as Local.
    if (blockInfo(mount, &info) && (info.usb || info.removable))
        return DriveType::Removable;
    return DriveType::Local;
}

DriveType Volumes::driveType(const QString &path) const
{
    return driveType(mountOf(path));
}

QString Volumes::volumeSerial(const QString &path) const
{
    const MountEntry mount = mountOf(path);
    if (!mount.isValid())
        return QString();
    BlockInfo info;
    if (!blockInfo(mount, &info))
        return QString();
    const QDir byUuid(m_devRoot + QStringLiteral("/disk/by-uuid"));
    const QFileInfoList links = byUuid.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &link : links) {
        // The links are named by file system id and point to device nodes, so the link's own name
        // is the serial. Comparing the last part of the target is enough, and the sorting by name
        // keeps the choice steady if two links lead to one device.
        if (link.isSymLink() && QFileInfo(link.symLinkTarget()).fileName() == info.device)
            return link.fileName();
    }
    return info.usb ? info.serial : QString();
}

QList<UsbVolume> Volumes::usbVolumes() const
{
    QList<UsbVolume> result;
    const QList<MountEntry> table = mounts();
    for (const MountEntry &mount : table) {
        // A mount whose root is not "/" shows a folder within a file system, as a bind mount does,
        // and would list the volume a second time.
        if (mount.root != QLatin1String("/") || mount.isNetwork())
            continue;
        BlockInfo info;
        if (!blockInfo(mount, &info) || !info.usb)
            continue;
        UsbVolume volume;
        volume.mountPoint = mount.mountPoint;
        volume.root = mount.mountPoint.endsWith(QLatin1Char('/')) ? mount.mountPoint
                                                                   : mount.mountPoint + QLatin1Char('/');
        volume.device = info.device;
        volume.fsType = mount.fsType;
        volume.serial = info.serial;
        volume.vendorId = info.vendorId;
        volume.productId = info.productId;
        result.append(volume);
    }
    // Stable, so that volumes mounted over one another on the same point keep the order of the
    // table.
    std::stable_sort(result.begin(), result.end(),
                     [](const UsbVolume &a, const UsbVolume &b) { return a.mountPoint < b.mountPoint; });
    return result;
}

bool Volumes::space(const QString &path, SpaceInfo *info, int *error)
{
    struct statvfs buffer;
    if (::statvfs(QFile::encodeName(path).constData(), &buffer) != 0) {
        if (error)
            *error = errno;
        return false;
    }
    // Block counts are in units of f_frsize, with f_bsize standing in when that is 0: 1000 blocks
    // of 4096 make 4096000 bytes. The free figure includes blocks reserved for the superuser, the
    // available one leaves them out.
    const qint64 unit = buffer.f_frsize ? qint64(buffer.f_frsize) : qint64(buffer.f_bsize);
    info->total = qint64(buffer.f_blocks) * unit;
    info->free = qint64(buffer.f_bfree) * unit;
    info->available = qint64(buffer.f_bavail) * unit;
    if (error)
        *error = 0;
    return true;
}

} // namespace Platform
