/*
 * Tells which attached flash drive a path lies on and where the drive with a given serial is
 * mounted. The static methods share one lazily created instance that holds the drive table and the
 * volume source. update() fills the table from that source; path look-ups then go through driveOf,
 * serial look-ups straight to the hash. Before the first update() the table is empty and no path
 * counts as being on a flash drive. Network checks read the volume source directly, so a new
 * source shows there at once, but in the flash-drive answers only after update().
 */
#include "vyrstickmanager.h"

#include "vyrlogger.h"

#include <QDir>
#include <algorithm>

// m_volumes is set here and only ever replaced by another object, so it can be dereferenced
// without a null check.
VYRStickManager::VYRStickManager() : m_volumes(new Platform::Volumes()) {}

VYRStickManager::~VYRStickManager()
{
    clear();
}

VYRStickManager *VYRStickManager::instance()
{
    // Never freed: drives are looked up until the very end of the process.
    static VYRStickManager *manager = new VYRStickManager();
    return manager;
}

void VYRStickManager::clear()
{
    qDeleteAll(m_drives);
    m_drives.clear();
}

void VYRStickManager::setVolumes(const Platform::Volumes &volumes)
{
    instance()->m_volumes.reset(new Platform::Volumes(volumes));
}

void VYRStickManager::resetVolumes()
{
    instance()->m_volumes.reset(new Platform::Volumes());
}

Platform::Volumes VYRStickManager::volumes()
{
    return *instance()->m_volumes;
}

int VYRStickManager::update()
{
    VYRStickManager *self = instance();
    const QHash<QString, UsbDriveInfo> found = Utils::getUsbDrives(*self->m_volumes);
    // The old records are freed here, so a pointer obtained from driveOf must not be kept across
    // an update.
    self->clear();
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const UsbDriveInfo &drive = it.value();
        LOG_I << "flash drive found on" << drive.root << drive.serial
              << QStringLiteral("0x%1").arg(drive.productId, 0, 16)
              << QStringLiteral("0x%1").arg(drive.vendorId, 0, 16);
        self->m_drives.insert(it.key(), new UsbDriveInfo(drive));
    }
    return 0;
}

// With roots "/media/a/" and "/media/a/b/", the path "/media/a/b/x" matches both and the longer
// root wins. Roots of equal length are decided by string order, so the result does not depend on
// the hash's iteration order.
const UsbDriveInfo *VYRStickManager::driveOf(const QString &path) const
{
    const UsbDriveInfo *best = nullptr;
    for (const UsbDriveInfo *drive : m_drives) {
        const QString &root = drive->root;
        // Every path starts with an empty string, so a drive without a root would match them all.
        if (root.isEmpty())
            continue;
        // The mount point itself, written without the closing "/", is on the drive too.
        const bool matches = path.startsWith(root, Qt::CaseSensitive)
                             || (root.endsWith(QLatin1Char('/')) && root.size() > 1
                                 && path == root.left(root.size() - 1));
        if (!matches)
            continue;
        // A drive mounted inside another's folder owns what lies below its root.
        if (!best || root.size() > best->root.size()
            || (root.size() == best->root.size() && root < best->root))
            best = drive;
    }
    return best;
}

QString VYRStickManager::getPathBySerialNo(const QString &serial)
{
    // An unknown serial yields a null pointer, as value() default-constructs the missing entry.
    const UsbDriveInfo *drive = instance()->m_drives.value(serial);
    if (!drive) {
        LOG_E << "getPathBySerial failed for" << serial;
        return QString();
    }
    return drive->root;
}

QString VYRStickManager::getSerialByPath(const QString &path)
{
    const UsbDriveInfo *drive = instance()->driveOf(path);
    if (!drive) {
        LOG_E << "getSerialByPath failed for" << path;
        return QString();
    }
    return drive->serial;
}

QString VYRStickManager::getDriveRoot(const QString &path)
{
    const UsbDriveInfo *drive = instance()->driveOf(path);
    return drive ? drive->root : QString();
}

bool VYRStickManager::isOnFlashDrive(const QString &path)
{
    return instance()->driveOf(path) != nullptr;
}

bool VYRStickManager::isNetworkDrive(const QString &path)
{
    return Utils::isNetworkPath(path, *instance()->m_volumes);
}

bool VYRStickManager::isLocalDrive(const QString &path)
{
    // An empty or relative path names no drive at all.
    if (!QDir::isAbsolutePath(path))
        return false;
    return !isOnFlashDrive(path) && !isNetworkDrive(path);
}

bool VYRStickManager::contains(const QString &serial)
{
    return instance()->m_drives.contains(serial);
}

bool VYRStickManager::hasDrives()
{
    return !instance()->m_drives.isEmpty();
}

QList<UsbDriveInfo> VYRStickManager::drives()
{
    // Records are copied, so the list stays valid after the next update() frees the originals.
    QList<UsbDriveInfo> result;
    for (const UsbDriveInfo *drive : qAsConst(instance()->m_drives))
        result.append(*drive);
    // QHash iterates in no defined order.
    std::sort(result.begin(), result.end(),
              [](const UsbDriveInfo &a, const UsbDriveInfo &b) { return a.root < b.root; });
    return result;
}
