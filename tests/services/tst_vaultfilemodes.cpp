// Every file the program makes in a vault folder is its user's alone (0600)
// and every folder too (0700), whatever the umask and the vault folder's own
// mode (an older vault's, or a folder the user chose that others may list),
// on each road that writes there: a save, the drive, a sync, a backup and
// a restore.

#include "appglobals.h"
#include "backup.h"
#include "drivetestmain.h"
#include "fileutils.h"
#include "testfiles.h"
#include "utils.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrsync.h"
#include "vyritemtrylocker.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QTemporaryDir *g_home = nullptr;

bool writeSynced(const QString &path, const QByteArray &data)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0666);
    const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size() && ::fsync(fd) == 0;
    return fd >= 0 && ::close(fd) == 0 && ok;
}

// A small file and a large one (its content synced on its own), in a
// folder, through whatever the road is.
const QByteArray kSmall = TestFiles::pattern(2000, 1);
const QByteArray kLarge = TestFiles::pattern(200000, 2);
} // namespace

class TestVaultFileModes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void roads_data();
    void roads();

private:
    VYRKey m_key;
};

void TestVaultFileModes::initTestCase()
{
    masterKey = VYRKey(QStringLiteral("modes password"), false);
    VYRLockTimeouts::setStandard(20000);
    qRegisterMetaType<VYRVault *>();
    DokanWorker::registerWithVaults();
}

void TestVaultFileModes::cleanupTestCase()
{
    DokanWorker::unmountAll();
    MountType.store(MountNone);
    VYRLockTimeouts::reset();
}

void TestVaultFileModes::roads_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("umask");
    for (int mask : {0, 022}) {
        for (const char *road : {"save", "drive", "sync", "backup", "restore"})
            QTest::addRow("%s, umask %03o", road, mask) << QString::fromLatin1(road) << mask;
    }
}

void TestVaultFileModes::roads()
{
    QFETCH(QString, road);
    QFETCH(int, umask);
    if (road == QLatin1String("drive"))
        VYR_REQUIRE_FUSE();
    struct Mask
    {
        mode_t old;
        ~Mask() { ::umask(old); }
    } mask{::umask(mode_t(umask))};
    QTemporaryDir work(g_home->filePath(QStringLiteral("XXXXXX")));
    QVERIFY(work.isValid());
    const QString folder = work.filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    MountType.store(road == QLatin1String("drive") ? MountFolder : MountNone);
    std::unique_ptr<VYRVault> vault = newDriveVault(road, folder, m_key);
    QVERIFY(vault);
    QCOMPARE(vault->save(), 0);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/index.dat")));
    // What this test itself put there, and the lock of the instance that
    // holds the vault (the lock's corners are its own tests').
    const QStringList except{QStringLiteral("writer.lock")};
    QString checked = folder;

    if (road == QLatin1String("drive")) {
        const QString mp = vault->getMountPath();
        QVERIFY(dokanIsMountPoint(mp));
        QVERIFY(QDir().mkdir(mp + QStringLiteral("/docs")));
        QVERIFY(writeSynced(mp + QStringLiteral("/docs/small"), kSmall));
        QVERIFY(writeSynced(mp + QStringLiteral("/large"), kLarge));
        QCOMPARE(TestFiles::readAll(mp + QStringLiteral("/docs/small")), kSmall);
    } else if (road == QLatin1String("sync")) {
        const QString disk = work.filePath(QStringLiteral("disk"));
        QVERIFY(TestFiles::writeAll(disk + QStringLiteral("/docs/small"), kSmall));
        QVERIFY(TestFiles::writeAll(disk + QStringLiteral("/large"), kLarge));
        QCOMPARE(VYRSync::addSyncPeer(vault.get(), Utils::getHostName(), disk, QStringLiteral("/")), 0);
        VYRSync sync;
        QCOMPARE(sync.syncFolders(vault.get()), 0);
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(VYRSync::findVaultItem(vault.get(), QStringLiteral("/docs/small")));
    } else {
        const QString plain = work.filePath(QStringLiteral("plain"));
        QVERIFY(TestFiles::writeAll(plain + QStringLiteral("/small"), kSmall));
        QVERIFY(TestFiles::writeAll(plain + QStringLiteral("/large"), kLarge));
        VYRFolder *docs = vault->addFolder(QStringLiteral("docs"));
        QVERIFY(docs);
        VYRFile *small = docs->addFile(plain + QStringLiteral("/small"));
        VYRFile *large = vault->addFile(plain + QStringLiteral("/large"));
        QVERIFY(small && large);
        small->encrypt(plain + QStringLiteral("/small"));
        large->encrypt(plain + QStringLiteral("/large"));
        QCOMPARE(vault->save(), 0);
    }
    if (road == QLatin1String("backup") || road == QLatin1String("restore")) {
        const QString made = work.filePath(QStringLiteral("Backup/id/2020-01-01_00-00-00"));
        Backup backup;
        QCOMPARE(backup.vaultToFolder(vault.get(), made, 0), 0);
        checked = work.filePath(QStringLiteral("Backup"));
        if (road == QLatin1String("restore")) {
            // Into a folder made as the restore wizard makes its copy.
            checked = work.filePath(QStringLiteral("restored"));
            QVERIFY(Brendle::FileUtils::makePrivateFolder(checked));
            QCOMPARE(backup.folderToFolder(backup.backupFolder(), checked), 0);
        }
    }
    QVERIFY(QDir(checked).entryList(QDir::Files).contains(QStringLiteral("index.dat"))
            || road == QLatin1String("backup"));
    const QStringList open = TestFiles::notOwnerOnly(checked, except);
    vault->setLoaded(false);
    vault->unload();
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    g_home = home.dir();
    return execDriveTest<QCoreApplication, TestVaultFileModes>(argc, argv);
}

#include "tst_vaultfilemodes.moc"
