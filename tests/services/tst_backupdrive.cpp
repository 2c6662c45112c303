// Backups of a vault that is mounted and written through the mount while
// they are made: every backup that reports done restores to a vault in
// which every file decrypts, with bytes its writer wrote.

#include "appglobals.h"
#include "backup.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "filecipher.h"
#include "fileutils.h"
#include "vaultdriveworker.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"

#include "testfiles.h"
#include "drivetestmain.h"

#include <QtTest>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QTemporaryDir *g_home = nullptr;

// The bytes of a file written through the mount: a file named "w<writer>-<n>"
// holds a prefix of content(n * 2 + writer).
QByteArray content(int size, int seed)
{
    return TestFiles::pattern(size, quint32(seed));
}

bool writeThrough(const QString &path, const QByteArray &data, bool sync)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    // In pieces, so that a copy may come between two of them.
    for (int done = 0; ok && done < data.size();) {
        const int piece = qMin(32768, data.size() - done);
        ok = ::write(fd, data.constData() + done, size_t(piece)) == piece;
        done += piece;
    }
    if (ok && sync)
        ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

class TestBackupDrive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void backupsBesideWritersRestoreWhole();
    void frozenVaultServesReadersOnly();
    void writersGoOnWhileContentIsCopied();

private:
    // Every file below the container, loaded as it goes: "" when each one
    // decrypts to what its writer wrote, else the first that does not.
    QString checkFiles(VYRVault *vault, VYRItemContainer *container, int *files);
    // A new vault of its own folder below the home, loaded and so mounted.
    std::unique_ptr<VYRVault> mountedVault(const QString &name);

    VYRKey m_key;
};

void TestBackupDrive::initTestCase()
{
    VYR_REQUIRE_FUSE();
    QCOMPARE(QDir::homePath(), g_home->path());
    masterKey = VYRKey(QStringLiteral("backup password"), false);
    VYRLockTimeouts::setStandard(20000);
    DokanWorker::registerWithVaults();
}

void TestBackupDrive::cleanupTestCase()
{
    DokanWorker::unmountAll();
    MountType.store(MountNone);
    VaultDriveWorker::setFactory(nullptr);
    VYRLockTimeouts::reset();
}

QString TestBackupDrive::checkFiles(VYRVault *vault, VYRItemContainer *container, int *files)
{
    if (container != vault && !container->isLoaded() && container->load() != 0)
        return container->getName() + QStringLiteral(": the folder index does not load");
    for (VYRItem *item : container->children()) {
        if (auto *sub = qobject_cast<VYRItemContainer *>(item)) {
            const QString bad = checkFiles(vault, sub, files);
            if (!bad.isEmpty())
                return bad;
            continue;
        }
        auto *file = qobject_cast<VYRFile *>(item);
        if (!file)
            continue;
        ++*files;
        QTemporaryDir out;
        const QString plain = out.filePath(QStringLiteral("plain"));
        int decrypted = 1;
        try {
            decrypted = FileCipher::decryptFile(file->getFullPhysicalFileName_imp(), plain, vault->getCipherId(),
                                                vault->getKey());
        } catch (const VYRException &e) {
            return file->getName() + QStringLiteral(": ") + e.message();
        }
        if (decrypted != 0)
            return file->getName() + QStringLiteral(": does not decrypt");
        const QByteArray bytes = TestFiles::readAll(plain);
        if (bytes.size() != file->storedSize())
            return file->getName() + QStringLiteral(": %1 bytes, its record says %2").arg(bytes.size()).arg(file->storedSize());
        const QStringList parts = file->getName().mid(1).split(QLatin1Char('-'));
        const int seed = parts.value(1).toInt() * 2 + parts.value(0).toInt();
        // A write still going on leaves a prefix of what it writes.
        if (bytes != content(bytes.size(), seed) && bytes != content(bytes.size(), seed + 1000000))
            return file->getName() + QStringLiteral(": holds other bytes than its writer wrote");
    }
    return QString();
}

std::unique_ptr<VYRVault> TestBackupDrive::mountedVault(const QString &name)
{
    MountType.store(MountFolder);
    return newDriveVault(name, g_home->filePath(QStringLiteral("vaults/") + name.toLower()), m_key);
}

void TestBackupDrive::backupsBesideWritersRestoreWhole()
{
    std::unique_ptr<VYRVault> vault = mountedVault(QStringLiteral("Busy"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QVERIFY(dokanIsMountPoint(mp));
    for (int i = 0; i < 4; ++i)
        QVERIFY(QDir().mkdir(mp + QStringLiteral("/d%1").arg(i)));

    // Two writers make, rewrite, move and delete files in four folders,
    // syncing files and folders as they go; a third syncs folders alone.
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int writer = 0; writer < 2; ++writer) {
        threads.emplace_back([&, writer] {
            std::mt19937 rng(quint32(17 + writer));
            for (int n = 0; !stop.load(); ++n) {
                const QString dir = mp + QStringLiteral("/d%1").arg(rng() % 4);
                const QString name = QStringLiteral("w%1-%2").arg(writer).arg(n);
                const int size = int(rng() % 150000);
                if (!writeThrough(dir + QLatin1Char('/') + name, content(size, n * 2 + writer), rng() % 3 == 0))
                    ++failures;
                ++written;
                switch (rng() % 6) {
                case 0: // into another folder
                    ::rename(QFile::encodeName(dir + QLatin1Char('/') + name).constData(),
                             QFile::encodeName(mp + QStringLiteral("/d%1/").arg(rng() % 4) + name).constData());
                    break;
                case 1:
                    ::unlink(QFile::encodeName(dir + QLatin1Char('/') + name).constData());
                    break;
                case 2: // rewritten whole, another length
                    writeThrough(dir + QLatin1Char('/') + name, content(int(rng() % 100000), n * 2 + writer + 1000000),
                                 true);
                    break;
                default:
                    break;
                }
            }
        });
    }
    threads.emplace_back([&] {
        for (int i = 0; !stop.load(); ++i) {
            syncFolder(mp + QStringLiteral("/d%1").arg(i % 4));
            QThread::msleep(5);
        }
    });

    // Backups as the window makes them, one after another.
    const QString root = g_home->filePath(QStringLiteral("Backup/") + vault->getId().toString());
    QStringList done;
    int failed = 0;
    for (int round = 0; round < 8; ++round) {
        QTRY_VERIFY_WITH_TIMEOUT(written.load() >= 30 * (round + 1), 60000);
        Backup backup;
        const int r = backup.vaultToFolder(vault.get(), root + QStringLiteral("/2020-01-01_00-00-00"), 0);
        if (r == Backup::Done)
            done << backup.backupFolder();
        else
            ++failed;
        if (r != Backup::Done)
            qWarning() << "a backup failed:" << r << backup.errorText();
    }
    stop.store(true);
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(failures.load(), 0);
    vault->unload();
    MountType.store(MountNone);

    // Each backup restored into a folder of its own, then loaded afresh.
    for (int i = 0; i < done.size(); ++i) {
        QString why;
        QVERIFY2(Backup::isComplete(done.at(i), &why), qPrintable(why));
        const QString restored = g_home->filePath(QStringLiteral("restored/%1").arg(i));
        Backup restore;
        QCOMPARE(restore.folderToFolder(done.at(i), restored), int(Backup::Done));
        std::unique_ptr<VYRVault> back(new VYRVault(nullptr, QString(), restored, 1, m_key));
        QCOMPARE(back->readVaultVersion(), 0);
        QCOMPARE(back->load(), 0);
        int files = 0;
        const QString bad = checkFiles(back.get(), back.get(), &files);
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("backup %1: %2").arg(done.at(i), bad)));
        QVERIFY(files > 0);
        back->unload();
    }
    // The writers pause for each copy: none fails for them.
    QCOMPARE(failed, 0);
    QCOMPARE(done.size(), 8);
}

void TestBackupDrive::frozenVaultServesReadersOnly()
{
    // While a copy holds the vault, programs that read go on; a change
    // waits until the copy is done, then goes through.
    std::unique_ptr<VYRVault> vault = mountedVault(QStringLiteral("Frozen"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QVERIFY(dokanIsMountPoint(mp));
    const QByteArray data = content(70000, 3);
    QVERIFY(writeThrough(mp + QStringLiteral("/old.bin"), data, true));
    // The change goes into another folder: a create that waits holds its
    // folder in the kernel, as on any file system.
    QVERIFY(QDir().mkdir(mp + QStringLiteral("/sub")));

    // More waiting changes than the drive keeps request threads for.
    constexpr int kWriters = 12;
    for (int i = 0; i < kWriters; ++i)
        QVERIFY(QDir().mkdir(mp + QStringLiteral("/w%1").arg(i)));

    QVERIFY(vault->freezeChanges(5000));
    std::atomic<bool> read{false};
    std::atomic<bool> written{false};
    std::atomic<int> othersWritten{0};
    QByteArray seen;
    QStringList listed;
    std::thread writer([&] {
        written.store(writeThrough(mp + QStringLiteral("/sub/new.bin"), data, false));
    });
    std::vector<std::thread> others;
    for (int i = 0; i < kWriters; ++i)
        others.emplace_back([&, i] {
            if (writeThrough(mp + QStringLiteral("/w%1/new.bin").arg(i), data, false))
                othersWritten.fetch_add(1);
        });
    // The writers are waiting by the time the reader starts.
    QTest::qWait(300);
    std::thread reader([&] {
        seen = TestFiles::readAll(mp + QStringLiteral("/old.bin"));
        listed = QDir(mp).entryList(QDir::Files);
        read.store(true);
    });
    auto joinAll = [&] {
        writer.join();
        for (std::thread &t : others)
            t.join();
        reader.join();
    };
    auto thaw = qScopeGuard([&] {
        vault->thawChanges();
        joinAll();
    });
    QTRY_VERIFY_WITH_TIMEOUT(read.load(), 10000);
    QCOMPARE(seen, data);
    QCOMPARE(listed, QStringList{QStringLiteral("old.bin")});
    // However long the copy takes, the change does not come first.
    QTest::qWait(200);
    QVERIFY(!written.load());
    QCOMPARE(othersWritten.load(), 0);
    thaw.dismiss();
    vault->thawChanges();
    joinAll();
    QVERIFY(written.load());
    QCOMPARE(othersWritten.load(), kWriters);
    QCOMPARE(TestFiles::readAll(mp + QStringLiteral("/sub/new.bin")), data);
    vault->unload();
    MountType.store(MountNone);
}

void TestBackupDrive::writersGoOnWhileContentIsCopied()
{
    // Once the backup has taken the vault's state, its content files are
    // copied while programs go on: twelve writers (more than the drive's
    // request threads) finish while the copy of one file stands still,
    // readers are answered, and the backup still holds each file as it was
    // when the state was taken (a rewritten one, a deleted one).
    std::unique_ptr<VYRVault> vault = mountedVault(QStringLiteral("Moving"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QVERIFY(dokanIsMountPoint(mp));
    // Folders apart: a change that waits would hold its folder in the
    // kernel, and with it every look-up there.
    for (const char *folder : {"r", "d", "w"})
        QVERIFY(QDir().mkdir(mp + QLatin1Char('/') + folder));
    const QStringList names{"d/a.bin", "d/b.bin", "d/c.bin", "r/keep.bin"};
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(writeThrough(mp + QLatin1Char('/') + names.at(i), content(200000, i), true));
    QCOMPARE(vault->save(), 0);
    const auto itemAt = [](VYRVault *in, const QString &path) -> VYRFile * {
        auto *folder = qobject_cast<VYRItemContainer *>(in->findChild(path.section(QLatin1Char('/'), 0, 0)));
        if (!folder || (!folder->isLoaded() && folder->load() != 0))
            return nullptr;
        return qobject_cast<VYRFile *>(folder->findChild(path.section(QLatin1Char('/'), 1)));
    };
    QHash<QString, QString> nameOf; // content file name -> drive path
    for (const QString &name : names) {
        VYRFile *item = itemAt(vault.get(), name);
        QVERIFY(item);
        nameOf.insert(Brendle::FileUtils::uuidToFileName(item->getId()), name);
    }

    const QString root = g_home->filePath(QStringLiteral("Backup/") + vault->getId().toString());
    Backup backup;
    // The copy stands still in the first content file it copies (the one
    // it has open): its indexes are copied by then, and the state is taken.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    QString copying;
    const QString vaultFolder = QFileInfo(vault->getPhysicalPath()).canonicalFilePath();
    QObject::connect(&backup, &Backup::progress, [&](qint64) {
        if (held.load())
            return;
        for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
            const QFileInfo file(fd.symLinkTarget());
            if (!file.filePath().startsWith(vaultFolder + QLatin1Char('/')) || !nameOf.contains(file.fileName()))
                continue;
            copying = nameOf.value(file.fileName());
            held.store(true);
            QElapsedTimer waited;
            waited.start();
            while (!release.load() && waited.elapsed() < 120000)
                QThread::msleep(5);
            return;
        }
    });
    std::atomic<int> result{-1};
    std::thread runner([&] { result.store(backup.vaultToFolder(vault.get(), root + "/2020-01-01_00-00-00", 0)); });
    auto joinRunner = qScopeGuard([&] {
        release.store(true);
        runner.join();
    });
    QTRY_VERIFY_WITH_TIMEOUT(held.load(), 60000);
    QStringList others = names.mid(0, 3);
    others.removeAll(copying);
    const QString rewritten = others.at(0);
    const QString deleted = others.at(1);

    std::atomic<int> finished{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 12; ++w) {
        writers.emplace_back([&, w] {
            bool ok = writeThrough(mp + QStringLiteral("/w/new%1.bin").arg(w), content(50000, 100 + w), w % 2 == 0);
            if (w == 0)
                ok = ok && writeThrough(mp + QLatin1Char('/') + rewritten, content(90000, 500), true);
            if (w == 1)
                ok = ok && ::unlink(QFile::encodeName(mp + QLatin1Char('/') + deleted).constData()) == 0;
            if (!ok)
                ++failures;
            ++finished;
        });
    }
    auto joinWriters = qScopeGuard([&] {
        release.store(true);
        for (std::thread &t : writers)
            t.join();
    });
    // Readers meanwhile.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(mp + QStringLiteral("/r/keep.bin")).constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(200000));
    QCOMPARE(TestFiles::readAll(mp + QStringLiteral("/r/keep.bin")), content(200000, 3));
    QCOMPARE(QDir(mp + QStringLiteral("/r")).entryList(QDir::Files), QStringList{QStringLiteral("keep.bin")});
    // The writers wait for no more than a file's copy, not for the backup.
    QTRY_COMPARE_WITH_TIMEOUT(finished.load(), 12, 60000);
    QVERIFY(held.load() && !release.load());
    joinWriters.dismiss();
    for (std::thread &t : writers)
        t.join();
    QCOMPARE(failures.load(), 0);
    joinRunner.dismiss();
    release.store(true);
    runner.join();
    QCOMPARE(result.load(), int(Backup::Done));
    QCOMPARE(vault->save(), 0);
    vault->unload();
    MountType.store(MountNone);

    // The backup holds the four files as they were, and nothing written later.
    QString why;
    QVERIFY2(Backup::isComplete(backup.backupFolder(), &why), qPrintable(why));
    const QString restored = g_home->filePath(QStringLiteral("restored-moving"));
    Backup restore;
    QCOMPARE(restore.folderToFolder(backup.backupFolder(), restored), int(Backup::Done));
    std::unique_ptr<VYRVault> back(new VYRVault(nullptr, QString(), restored, 1, m_key));
    QCOMPARE(back->readVaultVersion(), 0);
    QCOMPARE(back->load(), 0);
    QVERIFY(itemAt(back.get(), QStringLiteral("w/x")) == nullptr);
    auto *written = qobject_cast<VYRItemContainer *>(back->findChild(QStringLiteral("w")));
    QVERIFY(written && written->children().isEmpty());
    QTemporaryDir out;
    for (int i = 0; i < names.size(); ++i) {
        VYRFile *file = itemAt(back.get(), names.at(i));
        QVERIFY2(file, qPrintable(names.at(i)));
        const QString plain = out.filePath(QString::number(i));
        QCOMPARE(FileCipher::decryptFile(file->getFullPhysicalFileName_imp(), plain, back->getCipherId(),
                                         back->getKey()),
                 0);
        QVERIFY2(TestFiles::readAll(plain) == content(200000, i), qPrintable(names.at(i)));
    }
    back->unload();
}

int main(int argc, char **argv)
{
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    g_home = home.dir();
    return execDriveTest<QCoreApplication, TestBackupDrive>(argc, argv);
}

#include "tst_backupdrive.moc"
