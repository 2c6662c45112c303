// What a process killed in the middle of a synchronisation leaves behind: a
// child process (this executable again) synchronises a vault folder with a
// plain folder over and over, saving the vault meanwhile as the heartbeat
// does, and is killed at a chosen moment; the vault is then loaded afresh here.
#include "appglobals.h"
#include "fileutils.h"
#include "testfiles.h"
#include "utils.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QtTest>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QDateTime kBase = QDateTime::fromSecsSinceEpoch(1614834367);
constexpr int kFiles = 24;
// Far more often than the heartbeat saves, and still not after every copy.
constexpr int kSaveEveryMs = 100;

QString fileName(int i)
{
    return QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
}

// Sizes differ from round to round, so every replaced record changes.
int fileSize(int i, int round)
{
    return 1000 + (i * 7919 + round * 20011) % 90000 + (i % 5 == 0 ? 1500000 : 0);
}

// Every round also brings one new file.
bool writeDiskFiles(const QString &disk, int round)
{
    if (round > 0
        && !TestFiles::writeAll(disk + QStringLiteral("/new%1.txt").arg(round), QByteArray(100 + round, 'n')))
        return false;
    for (int i = 0; i < kFiles; ++i) {
        const QString path = disk + QLatin1Char('/') + fileName(i);
        if (!TestFiles::writeAll(path, TestFiles::pattern(fileSize(i, round), quint32(round * 100 + i)))
            || Brendle::FileUtils::setFileTime(path, kBase.addSecs(100 * (round + 1))) != 0)
            return false;
    }
    return true;
}

VYRVault *openVault(const QString &folder, const VYRKey &key)
{
    auto *vault = new VYRVault(nullptr, QStringLiteral("Synced"), folder, 1, key);
    if (vault->readVaultVersion() != 0 || vault->load() != 0) {
        delete vault;
        return nullptr;
    }
    return vault;
}

QString stateFile(VYRVault *vault)
{
    SyncPeerList peers;
    if (VYRSync::readSyncList(peers, vault) != 0 || peers.isEmpty())
        return QString();
    return VYRSync::syncStateFilePath(vault, peers.first().id);
}

// The state file is written beside and renamed over: a new inode.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The child's part: synchronise round after round, each round with newer
// disk files of other sizes and one new file, while another thread saves
// the vault. With afterState the child kills itself as soon as a run has
// put a new state file in place; otherwise the test kills it.
[[noreturn]] void runChild(const QString &folder, const QString &keyHex, const QString &disk,
                           bool afterState)
{
    MountType.store(MountNone);
    VYRVault *vault = openVault(folder, VYRKey(keyHex));
    if (!vault)
        ::_exit(2);
    const QString state = stateFile(vault);
    const ino_t before = inodeOf(state);
    if (before == 0)
        ::_exit(6);
    std::thread saver([vault] {
        for (;;) {
            try {
                vault->save();
            } catch (const VYRException &) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kSaveEveryMs));
        }
    });
    saver.detach();
    std::thread runs([vault, disk] {
        for (int round = 1;; ++round) {
            if (!writeDiskFiles(disk, round))
                ::_exit(5);
            VYRSync sync;
            if (sync.syncFolders(vault) != 0)
                ::_exit(3);
        }
    });
    runs.detach();
    for (;;) {
        if (afterState && inodeOf(state) != before)
            std::raise(SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace

class TestSyncCrashSafety : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void killedRunLeavesVaultAndStateThatAgree_data();
    void killedRunLeavesVaultAndStateThatAgree();

private:
    // True when the child was killed as planned: after killAfterMs, or
    // (with -1) by itself once its first run has written the state.
    bool runChildProcess(int killAfterMs);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_disk;
    VYRKey m_key;
};

void TestSyncCrashSafety::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

void TestSyncCrashSafety::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("vault"));
    m_disk = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(writeDiskFiles(m_disk, 0));
    QScopedPointer<VYRVault> vault(new VYRVault(nullptr, QStringLiteral("Synced"), m_folder, 1, m_key));
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    vault->addFolder(QStringLiteral("Sync"));
    QCOMPARE(VYRSync::addSyncPeer(vault.data(), Utils::getHostName(), m_disk, QStringLiteral("/Sync")), 0);
    {
        VYRSync first;
        QCOMPARE(first.syncFolders(vault.data()), 0);
    }
    QCOMPARE(vault->getContainerByPath(QStringLiteral("/Sync"))->getCount(), kFiles);
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    vault->unload();
}

bool TestSyncCrashSafety::runChildProcess(int killAfterMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), m_folder, m_key.toHex(), m_disk,
                 killAfterMs < 0 ? QStringLiteral("after-state") : QStringLiteral("loop")});
    if (!child.waitForStarted())
        return false;
    if (killAfterMs >= 0) {
        QTest::qWait(killAfterMs);
        child.kill();
    }
    child.waitForFinished(60000);
    return child.exitStatus() == QProcess::CrashExit;
}

void TestSyncCrashSafety::killedRunLeavesVaultAndStateThatAgree_data()
{
    QTest::addColumn<int>("killAfterMs");
    QTest::newRow("right after a state was written") << -1;
    for (int ms : {150, 300, 450, 600, 800, 1000, 1250, 1500})
        QTest::newRow(qPrintable(QStringLiteral("%1 ms").arg(ms))) << ms;
}

void TestSyncCrashSafety::killedRunLeavesVaultAndStateThatAgree()
{
    QFETCH(int, killAfterMs);
    QVERIFY(runChildProcess(killAfterMs));

    QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
    QVERIFY(vault);
    VYRItemContainer *folder = vault->getContainerByPath(QStringLiteral("/Sync"));
    QVERIFY(folder);
    QVERIFY(folder->getCount() >= kFiles);
    QVERIFY(folder->isLoaded());
    for (VYRItem *item : folder->children()) {
        auto *file = qobject_cast<VYRFile *>(item);
        QVERIFY(file);
        const QString out = m_dir->filePath(QStringLiteral("out-") + file->getName());
        try {
            VYRItemTryLocker locker(file, false, 2000);
            file->decrypt(out);
        } catch (const VYRException &e) {
            QFAIL(qPrintable(file->getName() + QLatin1String(": ") + e.message()));
        }
        QVERIFY2(QFileInfo(out).size() == file->storedSize(),
                 qPrintable(QStringLiteral("%1: content %2 bytes, record %3")
                                .arg(file->getName())
                                .arg(QFileInfo(out).size())
                                .arg(file->storedSize())));
    }

    // The peer and its state still read, and a run goes on from there.
    SyncPeerList peers;
    QCOMPARE(VYRSync::readSyncList(peers, vault.data()), 0);
    QCOMPARE(peers.size(), 1);
    SyncState state;
    QCOMPARE(VYRSync::readSyncDBList(VYRSync::syncStateFilePath(vault.data(), peers.first().id), vault.data(),
                                     state),
             0);
    QStringList fromVault, fromDisk;
    VYRSync sync;
    connect(&sync, &VYRSync::syncItemRemove, this, [&](VYRVault *, qlonglong, QStringList v, QStringList d) {
        fromVault << v;
        fromDisk << d;
    });
    QCOMPARE(sync.syncFolders(vault.data()), 0);
    QVERIFY(fromVault.isEmpty());
    QVERIFY(fromDisk.isEmpty());
}

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                 QString::fromLocal8Bit(argv[4]), qstrcmp(argv[5], "after-state") == 0);
    }
    QCoreApplication app(argc, argv);
    qRegisterMetaType<VYRVault *>();
    TestSyncCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_synccrashsafety.moc"
