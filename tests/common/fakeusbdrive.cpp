/*
 * Writes the device files that a volume lookup reads, and changes what is mounted by rewriting the
 * whole mount table. Call build first, since it sets the paths that writeTable and volumes use;
 * mountAt and mountShareAt then each change one folder and leave the other mount as it was.
 */
#include "fakeusbdrive.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>

const char *const FakeUsbDrive::DefaultSerial = "4C530001230508117284";

bool FakeUsbDrive::build(const QString &base, const QString &serial)
{
    m_base = base;
    m_serial = serial;
    m_share.clear();
    m_sys = base + "/sys";
    m_dev = base + "/dev";
    m_mountinfo = base + "/mountinfo";
    const QString usb = m_sys + "/devices/pci0000:00/0000:00:14.0/usb2/2-1";
    const QString stick = usb + "/2-1:1.0/host4/target4:0:0/4:0:0:0/block/sdb";
    const QString disk = m_sys + "/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda";
    using TestFiles::writeAll;
    // The base has to be a fresh folder: QFile::link does not replace an existing link, and the
    // chain stops at the first step that fails. The numbers 8:17 and 8:1 must match those in
    // writeTable, which tie a mount to its partition.
    return writeAll(usb + "/idVendor", "0781\n") && writeAll(usb + "/idProduct", "5581\n")
        && writeAll(usb + "/serial", serial.toUtf8() + "\n") && writeAll(stick + "/removable", "1\n")
        && writeAll(stick + "/sdb1/partition", "1\n") && writeAll(disk + "/removable", "0\n")
        && writeAll(disk + "/sda1/partition", "1\n") && QDir().mkpath(m_sys + "/dev/block")
        && QFile::link(stick + "/sdb1", m_sys + "/dev/block/8:17")
        && QFile::link(disk + "/sda1", m_sys + "/dev/block/8:1")
        && writeAll(m_dev + "/sdb1", QByteArray()) && writeAll(m_dev + "/sda1", QByteArray())
        && mountAt(QString());
}

namespace {
// Mount points are written with octal escapes for blanks.
QByteArray escaped(const QString &folder)
{
    QByteArray point = QFile::encodeName(folder);
    // "/mnt/my stick" becomes "/mnt/my\040stick"; a bare blank would end the field early, as
    // blanks separate the fields.
    point.replace(" ", "\\040");
    return point;
}
} // namespace

bool FakeUsbDrive::mountAt(const QString &folder)
{
    // When the folder can't be created, the old mount and table stay as they were.
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        return false;
    m_folder = folder;
    return writeTable();
}

bool FakeUsbDrive::mountShareAt(const QString &folder)
{
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        return false;
    m_share = folder;
    return writeTable();
}

bool FakeUsbDrive::writeTable()
{
    QByteArray text = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
    if (!m_folder.isEmpty())
        text += "30 22 8:17 / " + escaped(m_folder) + " rw - vfat /dev/sdb1 rw\n";
    if (!m_share.isEmpty())
        text += "31 22 0:52 / " + escaped(m_share) + " rw - cifs //server/share rw\n";
    return TestFiles::writeAll(m_mountinfo, text);
}

Platform::Volumes FakeUsbDrive::volumes() const
{
    return Platform::Volumes(m_sys, m_mountinfo, m_dev);
}
