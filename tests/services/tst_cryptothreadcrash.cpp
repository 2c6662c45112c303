// A process killed while its encryption worker adds many files, with the
// vault's index saved again and again at the same time (as the heartbeat
// does): a child process (this executable again) runs that and is killed
// after a chosen time, then the vault is loaded afresh here and every file
// its index names must decrypt whole.
#include "appglobals.h"
#include "testfiles.h"
#include "vyrcryptothread.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"

#include <QtTest>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

// The child's part: a vault of its own, one serving worker adding files
// without end, and saves running beside it; it never ends by itself.
[[noreturn]] void runChild(const QString &folder, const QString &keyHex, const QString &sources)
{
    MountType.store(MountNone);
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = root->addVault(QStringLiteral("Crash"), folder, 1, VYRKey(keyHex));
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    vault->addFolder(QStringLiteral("Docs"));
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
        ::_exit(2);
    ::write(STDOUT_FILENO, "ready\n", 6);
    std::thread saver([vault] {
        for (;;) {
            vault->save();
            QThread::msleep(3);
        }
    });
    saver.detach();
    VYRCryptoThread worker;
    worker.startServing();
    QDir().mkpath(sources);
    for (int i = 0;; ++i) {
        const QString path = sources + QStringLiteral("/n%1.bin").arg(i);
        if (!TestFiles::writeAll(path, TestFiles::pattern(1000 + (i % 7) * 40000, quint32(i))))
            ::_exit(5);
        worker.job = 0;
        worker.entry = DirTreeEntry();
        worker.entry.path = path;
        worker.entry.size = QFileInfo(path).size();
        worker.targetPath = QStringLiteral("Crash/Docs");
        worker.submit();
        while (worker.isBusy())
            QThread::usleep(200);
        if (worker.result != 0)
            ::_exit(6);
    }
}

} // namespace

class TestCryptoThreadCrash : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedWhileAddingLoads_data();
    void killedWhileAddingLoads();
};

void TestCryptoThreadCrash::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

void TestCryptoThreadCrash::killedWhileAddingLoads_data()
{
    QTest::addColumn<int>("killAfterMs");
    for (int ms : {150, 400, 900})
        QTest::addRow("%d ms", ms) << ms;
}

void TestCryptoThreadCrash::killedWhileAddingLoads()
{
    QFETCH(int, killAfterMs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(folder));
    const VYRKey key;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), folder, key.toHex(), dir.filePath(QStringLiteral("src"))});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(30000));
    QTest::qWait(killAfterMs);
    child.kill();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QScopedPointer<VYRVault> vault(new VYRVault(nullptr, QString(), folder, 1, key));
    QCOMPARE(vault->readVaultVersion(), 0);
    QCOMPARE(vault->load(), 0);
    VYRItemContainer *docs = vault->getContainerByPath(QStringLiteral("/Docs"));
    QVERIFY(docs);
    QVERIFY(docs->getCount_imp() >= 0); // loads the folder's index
    const QList<VYRItem *> items = docs->children();
    for (VYRItem *item : items) {
        auto *file = qobject_cast<VYRFile *>(item);
        QVERIFY(file);
        const QString out = dir.filePath(QStringLiteral("out.bin"));
        try {
            file->decrypt(out);
        } catch (const VYRException &e) {
            QFAIL(qPrintable(file->getName() + QLatin1String(": ") + e.message()));
        }
        QCOMPARE(TestFiles::readAll(out), TestFiles::readAll(dir.filePath(QStringLiteral("src/")) + file->getName()));
    }
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    QCoreApplication app(argc, argv);
    TestCryptoThreadCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cryptothreadcrash.moc"
