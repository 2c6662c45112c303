/*
 * Builds a make-believe sysfs tree, device folder and mount table in a temporary directory and
 * points the static VYRStickManager at them, to check which USB sticks it registers and how it
 * classes paths. The device tree is built once and stays the same; the tests differ by rewriting
 * the mount table. The manager answers from its last scan, so a new table counts only after
 * update(). Because that state is static and shared, the default table is restored and rescanned
 * before each test, and the manager's own volumes are put back at the end.
 */
#include "appglobals.h"
#include "volumes.h"
#include "vyrstickmanager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates missing parent folders and replaces an existing file. Empty text leaves an empty file
// and still returns true, which the fake device nodes rely on.
bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

const QString kSerialA = QStringLiteral("4C530001230508117284");
const QString kSerialB = QStringLiteral("AA04012700014566"); // reported with the MSFT30 prefix
// The default mount table leaves this stick out; it is mounted only in the nested mount test.
const QString kSerialE = QStringLiteral("E0D55EA57323");

// A fake /sys and /dev: a SATA disk sda, USB sticks sdb (two partitions),
// sdc (serial with the MSFT30 prefix), sdd (no serial), sdf (a made-up
// serial with '&') and sde.
struct FakeMachine
{
    QTemporaryDir dir;
    // Empty until build() has run; the other methods put their paths together from these.
    QString sys, dev, mountinfo;

    // Lays out one disk and its partitions. The SATA disk is marked removable like the sticks, so
    // that flag cannot tell them apart here; what differs is whether a USB device folder lies
    // above the disk.
    bool addDisk(const QString &devicePath, const QString &disk, int major, int minor, int partitions)
    {
        const QString block = sys + "/" + devicePath + "/block/" + disk;
        if (!writeText(block + "/removable", "1\n") || !QDir().mkpath(sys + "/dev/block"))
            return false;
        for (int p = 1; p <= partitions; ++p) {
            const QString partition = block + "/" + disk + QString::number(p);
            // The partition's folder must exist before the link to it. The link is named after the
            // device number, disk minor plus partition number: sdb at 8:16 gives 8:17 for sdb1 and
            // 8:18 for sdb2. That name ties a line of the mount table to its disk.
            if (!writeText(partition + "/partition", QByteArray::number(p) + "\n")
                || !QFile::link(QDir(sys + "/dev/block").relativeFilePath(partition),
                                QStringLiteral("%1/dev/block/%2:%3").arg(sys).arg(major).arg(minor + p))
                || !writeText(dev + "/" + disk + QString::number(p), QByteArray()))
                return false;
        }
        return true;
    }
    // The ids and the serial go into the USB device folder, and the disk several levels below it,
    // so they are found by walking up from the disk. An empty serial leaves the file out
    // altogether instead of writing an empty one.
    bool addUsb(const QString &path, const QByteArray &vendor, const QByteArray &product,
                const QByteArray &serial, const QString &disk, int major, int minor, int partitions = 1)
    {
        const QString usb = sys + "/devices/pci0000:00/0000:00:14.0/usb2/" + path;
        return writeText(usb + "/idVendor", vendor + "\n") && writeText(usb + "/idProduct", product + "\n")
            && (serial.isEmpty() || writeText(usb + "/serial", serial + "\n"))
            && addDisk("devices/pci0000:00/0000:00:14.0/usb2/" + path + "/" + path
                           + ":1.0/host4/target4:0:0/4:0:0:0",
                       disk, major, minor, partitions);
    }

    bool build()
    {
        if (!dir.isValid())
            return false;
        sys = dir.path() + "/sys";
        dev = dir.path() + "/dev";
        mountinfo = dir.path() + "/mountinfo";
        // The minors are 16 apart, which leaves room for partition numbers. They must agree with
        // the device numbers in the mount tables, or a mounted stick would not lead back to its
        // disk.
        return addUsb("2-1", "0781", "5581", kSerialA.toUtf8(), "sdb", 8, 16, 2)
            && addUsb("2-3", "090c", "1000", "MSFT30" + kSerialB.toUtf8(), "sdc", 8, 32)
            && addUsb("2-4", "abcd", "1234", QByteArray(), "sdd", 8, 48)
            && addUsb("2-5", "0951", "1666", kSerialE.toUtf8(), "sde", 8, 64)
            && addUsb("2-6", "1234", "0001", "5&2b1c1c0&0", "sdf", 8, 80)
            && addDisk("devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0", "sda", 8, 0, 1)
            && setMounts(defaultMounts());
    }
    // The third field is the device number that leads to the disk. The \040 is the mount table's
    // escape for a space, so the first stick's folder is MY STICK. Some lines have a shared field
    // before the dash and some have none, so a reader has to look for the dash and not count
    // fields.
    static QByteArray defaultMounts()
    {
        return "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
               "30 22 8:17 / /media/user/MY\\040STICK rw,nosuid shared:300 - vfat /dev/sdb1 rw\n"
               "31 22 0:45 / /mnt/nfs rw,relatime shared:301 - nfs4 server:/export rw\n"
               "34 22 8:33 / /media/user/SECOND rw - exfat /dev/sdc1 rw\n"
               "35 22 8:49 / /media/user/NOSERIAL rw - vfat /dev/sdd1 rw\n"
               "36 22 8:81 / /media/user/MADEUP rw - vfat /dev/sdf1 rw\n";
    }
    // Replaces the whole table but does not rescan; the manager keeps its old answers until
    // update().
    bool setMounts(const QByteArray &text) { return writeText(mountinfo, text); }
    Platform::Volumes volumes() const { return Platform::Volumes(sys, mountinfo, dev); }
};

} // namespace

class tst_StickManager : public QObject
{
    Q_OBJECT

private:
    FakeMachine m_machine;

private slots:
    void initTestCase()
    {
        MountType = MountNone;
        QVERIFY(m_machine.build());
        // Needs the paths that build() fills in, so it comes after it.
        VYRStickManager::setVolumes(m_machine.volumes());
    }
    void init()
    {
        QVERIFY(m_machine.setMounts(FakeMachine::defaultMounts()));
        // The result is a status and not a count: 0 is expected here with two sticks to register
        // and also in the test without any.
        QCOMPARE(VYRStickManager::update(), 0);
    }
    void cleanupTestCase() { VYRStickManager::resetVolumes(); }

    void emptyTableWithoutDrives()
    {
        // Only the fixed disk is left, so the sticks found by the scan in init() must be gone
        // after the next one. A path below the old mount point then counts as local.
        QVERIFY(m_machine.setMounts("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"));
        QCOMPARE(VYRStickManager::update(), 0);
        QVERIFY(!VYRStickManager::hasDrives());
        QVERIFY(VYRStickManager::drives().isEmpty());
        QCOMPARE(VYRStickManager::getPathBySerialNo(kSerialA), QString());
        QVERIFY(!VYRStickManager::contains(kSerialA));
        QCOMPARE(VYRStickManager::getSerialByPath("/media/user/MY STICK/x"), QString());
        QVERIFY(VYRStickManager::isLocalDrive("/media/user/MY STICK/x"));
    }

    void registersDrivesWithSerials()
    {
        QVERIFY(VYRStickManager::hasDrives());
        const QList<UsbDriveInfo> drives = VYRStickManager::drives();
        // No serial, or one made up with '&': such sticks are not registered.
        QCOMPARE(drives.size(), 2);
        // Roots come back with the space decoded and a slash at the end. The two drives stand in
        // the order of the mount table.
        QCOMPARE(drives.at(0).root, QString("/media/user/MY STICK/"));
        QCOMPARE(drives.at(0).serial, kSerialA);
        // The id files hold hexadecimal text: 0781 is read as 0x0781, not as decimal 781.
        QCOMPARE(drives.at(0).vendorId, 0x0781);
        QCOMPARE(drives.at(0).productId, 0x5581);
        QCOMPARE(drives.at(1).root, QString("/media/user/SECOND/"));
        QCOMPARE(drives.at(1).serial, kSerialB);
        QVERIFY(VYRStickManager::contains(kSerialB));
        // The prefix is cut off when the stick is registered, so only the bare serial is found.
        QVERIFY(!VYRStickManager::contains("MSFT30" + kSerialB));
        QCOMPARE(VYRStickManager::getPathBySerialNo(kSerialA), QString("/media/user/MY STICK/"));
        QCOMPARE(VYRStickManager::getPathBySerialNo("unknown"), QString());
    }

    void pathQueries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("local");
        const QString a = "/media/user/MY STICK/";
        QTest::newRow("vault on stick") << "/media/user/MY STICK/Vaults/x" << a << kSerialA << false << false;
        // The root ends in a slash and this path does not, yet it has to match.
        QTest::newRow("mount point itself") << "/media/user/MY STICK" << a << kSerialA << false << false;
        QTest::newRow("other letter case") << "/media/user/my stick/Vaults/x" << "" << "" << false << true;
        QTest::newRow("name that only starts alike") << "/media/user/MY STICKER/a" << "" << "" << false << true;
        QTest::newRow("second stick") << "/media/user/SECOND/v" << "/media/user/SECOND/" << kSerialB << false << false;
        // A stick that is not registered counts as a local drive.
        QTest::newRow("stick without serial") << "/media/user/NOSERIAL/v" << "" << "" << false << true;
        QTest::newRow("nfs") << "/mnt/nfs/home/v" << "" << "" << true << false;
        QTest::newRow("unc") << "//server/share/v" << "" << "" << true << false;
        // Without a server name after the slashes this is no network path.
        QTest::newRow("two slashes only") << "//" << "" << "" << false << true;
        QTest::newRow("fixed disk") << "/home/user/Vaults" << "" << "" << false << true;
        // An empty or relative path is neither network nor local, so the two answers are not
        // opposites.
        QTest::newRow("empty") << "" << "" << "" << false << false;
        QTest::newRow("relative") << "VYRBrendle Vault" << "" << "" << false << false;
    }
    void pathQueries()
    {
        QFETCH(QString, path);
        QFETCH(QString, root);
        QFETCH(QString, serial);
        QFETCH(bool, network);
        QFETCH(bool, local);
        QCOMPARE(VYRStickManager::getDriveRoot(path), root);
        // This call is expected to give the root, as getDriveRoot() does; the serial comes from
        // getSerialByPath().
        QCOMPARE(VYRStickManager::findSerialByPath(path), root);
        QCOMPARE(VYRStickManager::getSerialByPath(path), serial);
        QCOMPARE(VYRStickManager::isOnFlashDrive(path), !root.isEmpty());
        QCOMPARE(VYRStickManager::isNetworkDrive(path), network);
        QCOMPARE(VYRStickManager::isLocalDrive(path), local);
    }

    // Both partitions belong to the stick with kSerialA. The record keeps the volume listed first
    // in the table, here sdb2 at B, not the one with the lower partition number, and paths on the
    // other volume are not seen as being on a flash drive.
    void twoVolumesOfOneStickGiveOneRecord()
    {
        QVERIFY(m_machine.setMounts("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                    "40 22 8:18 / /media/user/B rw - vfat /dev/sdb2 rw\n"
                                    "41 22 8:17 / /media/user/A rw - vfat /dev/sdb1 rw\n"));
        VYRStickManager::update();
        const QList<UsbDriveInfo> drives = VYRStickManager::drives();
        QCOMPARE(drives.size(), 1);
        QCOMPARE(drives.first().root, QString("/media/user/B/"));
        QCOMPARE(VYRStickManager::getSerialByPath("/media/user/B/x"), kSerialA);
        QVERIFY(!VYRStickManager::isOnFlashDrive("/media/user/A/x"));
    }

    void followsTheStickToItsNewMountPoint()
    {
        QCOMPARE(VYRStickManager::getPathBySerialNo(kSerialA), QString("/media/user/MY STICK/"));
        QVERIFY(m_machine.setMounts("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                    "50 22 8:17 / /run/media/other/STICK rw - vfat /dev/sdb1 rw\n"));
        // Until the next rescan the last scan answers.
        QCOMPARE(VYRStickManager::getPathBySerialNo(kSerialA), QString("/media/user/MY STICK/"));
        VYRStickManager::update();
        QCOMPARE(VYRStickManager::getPathBySerialNo(kSerialA), QString("/run/media/other/STICK/"));
        QVERIFY(!VYRStickManager::isOnFlashDrive("/media/user/MY STICK/x"));
        // The new table has no line for the second stick: a rescan replaces the old records and
        // does not add to them.
        QVERIFY(!VYRStickManager::contains(kSerialB));
    }

    // Both roots match a path below inner, and the longer one has to win. The path /media/s/innerv
    // only starts with the same letters, so it falls to the outer stick.
    void nestedMountBelongsToTheInnerStick()
    {
        QVERIFY(m_machine.setMounts("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                    "30 22 8:17 / /media/s rw - vfat /dev/sdb1 rw\n"
                                    "31 30 8:65 / /media/s/inner rw - vfat /dev/sde1 rw\n"));
        VYRStickManager::update();
        QCOMPARE(VYRStickManager::getSerialByPath("/media/s/inner/v"), kSerialE);
        QCOMPARE(VYRStickManager::getDriveRoot("/media/s/inner/v"), QString("/media/s/inner/"));
        QCOMPARE(VYRStickManager::getSerialByPath("/media/s/innerv"), kSerialA);
    }
};

QTEST_GUILESS_MAIN(tst_StickManager)
#include "tst_stickmanager.moc"
