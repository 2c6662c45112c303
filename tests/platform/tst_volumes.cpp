/*
 * Checks the parsing of mount tables, the classing of drives, the search for USB volumes and the
 * signals for drives that come and go. Most tests build a FakeMachine, which lays out small sysfs
 * and device trees and a mount table in a temporary folder, and hand its Volumes object to the
 * code under test. The machine has to be built first, since that sets the paths the object
 * receives. Tests for change rewrite the table and then rescan or wait for a poll. A few others
 * run against the real system.
 */
#include "drivenotifier.h"
#include "utils.h"
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/statvfs.h>

using namespace Platform;

namespace {

// Creates the parent folders first. The file is closed on return, so a reader sees the whole text.
bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The folder of the USB device itself, relative to the fake /sys. The disk lies several levels
// below it, so a lookup starting at the partition has to climb up to find the ids.
const char *const UsbStickPath = "devices/pci0000:00/0000:00:14.0/usb2/2-1";
const char *const SecondStickPath = "devices/pci0000:00/0000:00:14.0/usb2/2-3";
const char *const NoSerialPath = "devices/pci0000:00/0000:00:14.0/usb2/2-4";

// A fake /sys and /dev: a SATA disk sda (not removable), USB sticks sdb
// (vendor 0781, product 5581, with a serial), sdc (serial with the MSFT30
// prefix) and sdd (no serial), each with one partition.
struct FakeMachine {
    // Removes the whole tree when the machine goes away. The three paths below stay empty until
    // build has run.
    QTemporaryDir dir;
    QString sys, dev, mountinfo;

    // Lays out a disk and its first partition, whose minor number is one above the disk's: sdb
    // with 8:16 gets sdb1 and the link dev/block/8:17. The mount table names devices by such
    // numbers, so this link is the way from a mount to its device. It is relative, as in the real
    // sysfs, and its folder has to exist before it is made.
    bool addDisk(const QString &devicePath, const QString &disk, int major, int minor, bool removable)
    {
        const QString block = sys + "/" + devicePath + "/block/" + disk;
        const QString partition = block + "/" + disk + "1";
        return writeText(block + "/removable", removable ? "1\n" : "0\n")
            && writeText(partition + "/partition", "1\n")
            && writeText(partition + "/uevent", "DEVNAME=" + disk.toUtf8() + "1\n")
            && QDir().mkpath(sys + "/dev/block")
            && QFile::link(QDir(sys + "/dev/block").relativeFilePath(partition),
                           QStringLiteral("%1/dev/block/%2:%3").arg(sys).arg(major).arg(minor + 1))
            && writeText(dev + "/" + disk + "1", QByteArray());
    }
    // An empty serial writes no file at all, which is how a stick without a serial looks.
    bool addUsb(const QString &path, const QByteArray &vendor, const QByteArray &product, const QByteArray &serial)
    {
        const QString usb = sys + "/" + path;
        return writeText(usb + "/idVendor", vendor + "\n") && writeText(usb + "/idProduct", product + "\n")
            && (serial.isEmpty() || writeText(usb + "/serial", serial + "\n"));
    }
    // The target is relative to by-uuid: "../../sdb1" leads to dev/sdb1, the empty file addDisk
    // makes.
    bool addUuid(const QString &uuid, const QString &device)
    {
        QDir().mkpath(dev + "/disk/by-uuid");
        return QFile::link("../../" + device, dev + "/disk/by-uuid/" + uuid);
    }

    // Sets the paths before anything else because the helpers build on them, and stops at the
    // first step that fails. The root hub above the sticks has ids of its own, so a search that
    // climbs past the stick would report 1d6b in place of 0781.
    bool build()
    {
        if (!dir.isValid())
            return false;
        sys = dir.path() + "/sys";
        dev = dir.path() + "/dev";
        mountinfo = dir.path() + "/mountinfo";
        const QString usbInterface = "/2-1:1.0/host4/target4:0:0/4:0:0:0";
        return writeText(sys + "/devices/pci0000:00/0000:00:14.0/usb2/idVendor", "1d6b\n") // the root hub
            && writeText(sys + "/devices/pci0000:00/0000:00:14.0/usb2/idProduct", "0003\n")
            && addUsb(UsbStickPath, "0781", "5581", "4C530001230508117284")
            && addDisk(QString(UsbStickPath) + usbInterface, "sdb", 8, 16, true)
            && addUsb(SecondStickPath, "090c", "1000", "MSFT30AA04012700014566")
            && addDisk(QString(SecondStickPath) + "/2-3:1.0/host5/target5:0:0/5:0:0:0", "sdc", 8, 32, false)
            && addUsb(NoSerialPath, "abcd", "1234", QByteArray())
            && addDisk(QString(NoSerialPath) + "/2-4:1.0/host6/target6:0:0/6:0:0:0", "sdd", 8, 48, true)
            && addDisk("devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0", "sda", 8, 0, false)
            && addUuid("ABCD-1234", "sdb1")
            && addUuid("0f3c5e1a-8b2d-4c6e-9f10-2a3b4c5d6e7f", "sda1")
            && setMounts(defaultMounts());
    }
    // Nine valid lines and one broken one. The fourth field is the folder of the file system that
    // is mounted: "/" for a whole volume, /Vaults for the bind mount of a sub-folder. A lone dash
    // ends the optional fields; the type and the source follow it.
    static QByteArray defaultMounts()
    {
        return "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
               "25 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
               "30 22 8:17 / /media/user/MY\\040STICK rw,nosuid,nodev shared:300 - vfat /dev/sdb1 rw,uid=1000\n"
               "31 22 0:45 / /mnt/nfs rw,relatime shared:301 - nfs4 server:/export rw,vers=4.2\n"
               "32 22 0:46 / /mnt/share rw,relatime shared:302 - cifs //server/share rw\n"
               "33 22 8:17 /Vaults /mnt/bind rw - vfat /dev/sdb1 rw\n"
               "34 22 8:33 / /media/user/SECOND rw - exfat /dev/sdc1 rw\n"
               "35 22 8:49 / /media/user/NOSERIAL rw - vfat /dev/sdd1 rw\n"
               "36 22 0:50 / /media/user/VAULT rw - fuse.vyrfs vyrfs rw\n"
               "garbage line\n";
    }
    // Replaces the whole table, as opening for writing cuts the old text off.
    bool setMounts(const QByteArray &text) { return writeText(mountinfo, text); }
    Volumes volumes() const { return Volumes(sys, mountinfo, dev); }
};

} // namespace

class tst_Volumes : public QObject
{
    Q_OBJECT

private slots:
    void parsesTheMountTable()
    {
        const QList<MountEntry> table = Volumes::parseMountInfo(FakeMachine::defaultMounts());
        // Ten lines went in: the broken one is skipped and does not end the parsing.
        QCOMPARE(table.size(), 9);
        const MountEntry stick = table.at(2);
        QCOMPARE(stick.mountId, 30);
        QCOMPARE(stick.parentId, 22);
        QCOMPARE(stick.major, 8u);
        QCOMPARE(stick.minor, 17u);
        // The table writes the space as \040, an octal code.
        QCOMPARE(stick.mountPoint, QString("/media/user/MY STICK"));
        QCOMPARE(stick.fsType, QString("vfat"));
        QCOMPARE(stick.source, QString("/dev/sdb1"));
        QCOMPARE(table.at(5).root, QString("/Vaults"));
        // Octal 011 is a tab, 134 a backslash and 012 a line feed. The decoded backslash stands
        // before a "c" and must not start a new escape.
        QCOMPARE(Volumes::unescapeMountField("a\\011b\\134c\\012"), QString("a\tb\\c\n"));
        // Optional fields are any number, also none.
        const QList<MountEntry> bare = Volumes::parseMountInfo("40 1 0:5 / /x rw - tmpfs tmpfs rw\n");
        QCOMPARE(bare.size(), 1);
        QCOMPARE(bare.first().fsType, QString("tmpfs"));
    }

    void classifiesDrives_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fsType");
        QTest::addColumn<QString>("serial");
        // The types travel as int, so the enum need not be registered as a column type.
        const int local = int(DriveType::Local), removable = int(DriveType::Removable), network = int(DriveType::Network);
        QTest::newRow("usb stick") << "/media/user/MY STICK/Vaults/a" << "/media/user/MY STICK" << removable << "vfat" << "ABCD-1234";
        QTest::newRow("stick root") << "/media/user/MY STICK" << "/media/user/MY STICK" << removable << "vfat" << "ABCD-1234";
        // The path begins with the text "/media/user/MY STICK" but does not lie below that folder,
        // so it belongs to the root mount.
        QTest::newRow("name that only starts alike") << "/media/user/MY STICKER/a" << "/" << local << "ext4"
                                                     << "0f3c5e1a-8b2d-4c6e-9f10-2a3b4c5d6e7f";
        // With no by-uuid link the serial of the USB device is used, here with its prefix kept.
        // The disk's own removable flag is 0, so Removable has to come from the USB connection.
        QTest::newRow("stick without uuid link") << "/media/user/SECOND/x" << "/media/user/SECOND" << removable << "exfat"
                                                 << "MSFT30AA04012700014566";
        QTest::newRow("nfs") << "/mnt/nfs/home/v" << "/mnt/nfs" << network << "nfs4" << "";
        QTest::newRow("cifs") << "/mnt/share" << "/mnt/share" << network << "cifs" << "";
        QTest::newRow("local disk") << "/home/user/Vaults" << "/" << local << "ext4" << "0f3c5e1a-8b2d-4c6e-9f10-2a3b4c5d6e7f";
        // A pseudo file system counts as Local, not as Unknown, and has no serial.
        QTest::newRow("pseudo file system") << "/proc/self" << "/proc" << local << "proc" << "";
        // A relative path matches no mount, not even the root.
        QTest::newRow("relative path") << "home/user" << "" << int(DriveType::Unknown) << "" << "";
    }
    void classifiesDrives()
    {
        QFETCH(QString, path);
        QFETCH(QString, mountPoint);
        QFETCH(int, type);
        QFETCH(QString, fsType);
        QFETCH(QString, serial);
        FakeMachine machine;
        QVERIFY(machine.build());
        const Volumes volumes = machine.volumes();
        QCOMPARE(volumes.mountPoint(path), mountPoint);
        QCOMPARE(int(volumes.driveType(path)), type);
        QCOMPARE(volumes.fileSystemType(path), fsType);
        QCOMPARE(volumes.volumeSerial(path), serial);
    }

    void listsUsbVolumes()
    {
        FakeMachine machine;
        QVERIFY(machine.build());
        const QList<UsbVolume> found = machine.volumes().usbVolumes();
        QCOMPARE(found.size(), 3); // the bind mount of a sub-folder is no drive
        const UsbVolume stick = found.at(0);
        QCOMPARE(stick.mountPoint, QString("/media/user/MY STICK"));
        // The root is the mount point with a slash added.
        QCOMPARE(stick.root, QString("/media/user/MY STICK/"));
        QCOMPARE(stick.device, QString("sdb1"));
        QCOMPARE(stick.serial, QString("4C530001230508117284"));
        // The ids are stored as hexadecimal text without a prefix; read as decimal, "0781" would
        // give another number.
        QCOMPARE(stick.vendorId, 0x0781);
        QCOMPARE(stick.productId, 0x5581);
        // The list is ordered by mount point, not by table line: SECOND stands before NOSERIAL in
        // the table.
        QCOMPARE(found.at(1).mountPoint, QString("/media/user/NOSERIAL"));
        QCOMPARE(found.at(1).serial, QString());
        QCOMPARE(found.at(2).vendorId, 0x090c);
    }

    void usbDrivesBySerial()
    {
        FakeMachine machine;
        QVERIFY(machine.build());
        const QHash<QString, UsbDriveInfo> drives = Utils::getUsbDrives(machine.volumes());
        // Three USB volumes are mounted, but the drives are keyed by serial, so the stick without
        // one is left out.
        QCOMPARE(drives.size(), 2);
        QVERIFY(drives.contains("4C530001230508117284"));
        const UsbDriveInfo stick = drives.value("4C530001230508117284");
        QCOMPARE(stick.root, QString("/media/user/MY STICK/"));
        QCOMPARE(stick.vendorId, 0x0781);
        QCOMPARE(stick.productId, 0x5581);
        // The prefix some controllers put before the serial is dropped.
        QVERIFY(drives.contains("AA04012700014566"));
        QCOMPARE(drives.value("AA04012700014566").root, QString("/media/user/SECOND/"));

        // Two volumes of one device: one record, the later mount point.
        QVERIFY(machine.setMounts(FakeMachine::defaultMounts()
                                  + "37 22 8:18 / /media/user/ZPART rw - vfat /dev/sdb2 rw\n"));
        // Points 8:18 at the partition folder that 8:17 already leads to, so the new mount climbs
        // to the same USB device and the same serial.
        QVERIFY(QFile::link(QDir(machine.sys + "/dev/block").relativeFilePath(QFileInfo(machine.sys + "/dev/block/8:17").canonicalFilePath()),
                            machine.sys + "/dev/block/8:18"));
        const QHash<QString, UsbDriveInfo> again = Utils::getUsbDrives(machine.volumes());
        QCOMPARE(again.size(), 2);
        QCOMPARE(again.value("4C530001230508117284").root, QString("/media/user/ZPART/"));

        // The sticks are still in the fake /sys; a drive without a mount is not listed.
        QVERIFY(machine.setMounts("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"));
        QVERIFY(Utils::getUsbDrives(machine.volumes()).isEmpty());
    }

    void networkPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("network");
        // Two slashes and at least one more character are enough: no mount in the table belongs to
        // these paths.
        QTest::newRow("share") << "//server/share/x" << true;
        QTest::newRow("three characters") << "//a" << true;
        QTest::newRow("slashes alone") << "//" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("backslashes") << "\\\\server\\share" << false;
        // Nothing in the path shows a network here; the type of the mount it lies on decides.
        QTest::newRow("nfs mount") << "/mnt/nfs/vault" << true;
        QTest::newRow("cifs mount") << "/mnt/share" << true;
        QTest::newRow("local") << "/home/user" << false;
        QTest::newRow("stick") << "/media/user/MY STICK/v" << false;
    }
    void networkPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, network);
        FakeMachine machine;
        QVERIFY(machine.build());
        QCOMPARE(Utils::isNetworkPath(path, machine.volumes()), network);
    }

    void missingTablesGiveNothing()
    {
        const Volumes volumes("/nonexistent-sys", "/nonexistent-mountinfo", "/nonexistent-dev");
        // Starting at 0 makes sure that the non-zero value checked below was set by the call.
        int error = 0;
        QVERIFY(volumes.mounts(&error).isEmpty());
        QVERIFY(error != 0);
        QVERIFY(!volumes.mountOf("/home").isValid());
        // Without a table the answer is Unknown, not a guess of Local.
        QCOMPARE(volumes.driveType("/home"), DriveType::Unknown);
        QVERIFY(volumes.usbVolumes().isEmpty());
    }

    void liveSystemAnswers()
    {
        // The real tables: the folder of this test lies on some mount.
        QTemporaryDir dir;
        const Volumes volumes;
        const MountEntry mount = volumes.mountOf(dir.path());
        QVERIFY(mount.isValid());
        // The temporary folder may be reached through a link, while mount points are real paths,
        // so the canonical path is compared.
        QVERIFY(QDir::cleanPath(QFileInfo(dir.path()).canonicalFilePath()).startsWith(mount.mountPoint));
        QVERIFY(!mount.fsType.isEmpty());
    }

    void spaceAgreesWithStatvfs()
    {
        QTemporaryDir dir;
        SpaceInfo info;
        // Starts at a value other than 0, so the check proves that success sets it to 0.
        int error = -1;
        QVERIFY(Volumes::space(dir.path(), &info, &error));
        QCOMPARE(error, 0);
        struct statvfs expected;
        QCOMPARE(::statvfs(QFile::encodeName(dir.path()).constData(), &expected), 0);
        // statvfs counts blocks in units of f_frsize, not f_bsize. Both factors are widened first
        // so that the product is formed in 64 bits.
        QCOMPARE(info.total, qint64(expected.f_blocks) * qint64(expected.f_frsize));
        // The two readings are taken at different moments and other programs may write in between,
        // hence the 64 MiB of slack.
        QVERIFY(qAbs(info.available - qint64(expected.f_bavail) * qint64(expected.f_frsize)) <= 64 * 1024 * 1024);
        // Blocks reserved for the superuser count as free but are not available to others.
        QVERIFY(info.available <= info.free);
        QVERIFY(!Volumes::space(dir.path() + "/missing", &info, &error));
        QCOMPARE(error, ENOENT);
    }

    void fatVolumeIds()
    {
        QCOMPARE(Volumes::fatVolumeIdToNumber("ABCD-1234"), 0xABCD1234u);
        // Only the form of four, a dash and four hex digits becomes a number; anything else, like
        // this start of a long UUID, gives 0.
        QCOMPARE(Volumes::fatVolumeIdToNumber("0f3c5e1a-8b2d"), 0u);
        QVERIFY(Volumes::isFatFsType("vfat"));
        QVERIFY(!Volumes::isFatFsType("exfat"));
    }

    void notifierReportsArrivalAndRemoval()
    {
        FakeMachine machine;
        QVERIFY(machine.build());
        DriveNotifier notifier(machine.volumes());
        notifier.setPollInterval(0);
        // The volumes present at construction are known at once. They are the baseline for later
        // scans, so the first rescan below has nothing to report.
        QVERIFY(notifier.mountedVolumes().contains("/media/user/MY STICK"));
        QVERIFY(!notifier.mountedVolumes().contains("/proc"));          // no volume
        QVERIFY(!notifier.mountedVolumes().contains("/media/user/VAULT")); // a FUSE drive of ours
        QSignalSpy arrived(&notifier, &DriveNotifier::volumeArrived);
        QSignalSpy removed(&notifier, &DriveNotifier::volumeRemoved);

        notifier.rescan();
        QCOMPARE(arrived.count(), 0);
        QCOMPARE(removed.count(), 0);

        QByteArray table = FakeMachine::defaultMounts();
        // The text has to equal the line in defaultMounts to the last character; otherwise nothing
        // is replaced and no removal is seen.
        table.replace("30 22 8:17 / /media/user/MY\\040STICK rw,nosuid,nodev shared:300 - vfat /dev/sdb1 rw,uid=1000\n", "");
        // The fake /sys has no device 8:65, so an arrival is reported from the table alone. The
        // tmpfs line added next is no volume and must not raise the count.
        table += "40 22 8:65 / /media/user/NEW rw - vfat /dev/sde1 rw\n";
        table += "41 22 0:60 / /tmp/x rw - tmpfs tmpfs rw\n";
        QVERIFY(machine.setMounts(table));
        notifier.rescan();
        QCOMPARE(removed.count(), 1);
        // The signal carries the mount point first and the file system type second.
        QCOMPARE(removed.first().at(0).toString(), QString("/media/user/MY STICK"));
        QCOMPARE(removed.first().at(1).toString(), QString("vfat"));
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(arrived.first().at(0).toString(), QString("/media/user/NEW"));

        // An unreadable table is no reason to report every drive as gone.
        QFile::remove(machine.mountinfo);
        notifier.rescan();
        // The spy keeps the earlier removal, so an unchanged count of 1 means that the failed scan
        // sent nothing.
        QCOMPARE(removed.count(), 1);
    }

    void notifierPollsATable()
    {
        FakeMachine machine;
        QVERIFY(machine.build());
        DriveNotifier notifier(machine.volumes());
        notifier.setPollInterval(20);
        QSignalSpy arrived(&notifier, &DriveNotifier::volumeArrived);
        QVERIFY(machine.setMounts(FakeMachine::defaultMounts() + "40 22 8:65 / /media/user/NEW rw - vfat /dev/sde1 rw\n"));
        // The wait runs the event loop, so the timer can fire every 20 ms. No rescan is called
        // here: the signal has to come from polling, within two seconds.
        QVERIFY(arrived.wait(2000));
        QCOMPARE(arrived.first().at(0).toString(), QString("/media/user/NEW"));
    }

    void notifierOnTheLiveTable()
    {
        DriveNotifier notifier;
        QSignalSpy arrived(&notifier, &DriveNotifier::volumeArrived);
        // Scanning the real table again right after construction must not report drives that were
        // there already.
        notifier.rescan();
        QCOMPARE(arrived.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Volumes)
#include "tst_volumes.moc"
