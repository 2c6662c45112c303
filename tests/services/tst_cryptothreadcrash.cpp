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
        DirTreeEntry file;
        file.path = path;
        file.size = QFileInfo(path).size();
        worker.submit(VYRCryptoJob::adding(file, QStringLiteral("Crash/Docs"), false));
        while (worker.isBusy())
            QThread::usleep(200);
        if (worker.result() != 0)
            ::_exit(6);
    }
}

constexpr int kExtracted = 40;

QByteArray extractedContent(int i)
{
    // Small files of one block and a few, and two large enough for the
    // pipelined transform.
    const int size = i % 20 == 7 ? (3 << 20) + 11 : 1000 + (i % 7) * 40000;
    return TestFiles::pattern(size, quint32(i) + 77);
}

QString extractedName(int i)
{
    return QStringLiteral("e%1.bin").arg(i);
}

// The child's part for extraction: a vault of its own with the files, then
// workers side by side extracting all of them again and again, into a new
// folder each round (new targets) and over the files of the first round
// (replaced targets); it never ends by itself.
[[noreturn]] void runExtractChild(const QString &folder, const QString &keyHex, const QString &out)
{
    MountType.store(MountNone);
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = root->addVault(QStringLiteral("Crash"), folder, 1, VYRKey(keyHex));
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    QList<DirTreeEntry> jobs;
    try {
        for (int i = 0; i < kExtracted; ++i) {
            const QString plain = folder + QStringLiteral("/../plain/") + extractedName(i);
            if (!TestFiles::writeAll(plain, extractedContent(i)))
                ::_exit(5);
            VYRFile *file = vault->addFile(plain);
            VYRItemTryLocker locker(file, true, -1);
            file->encrypt(plain);
            DirTreeEntry job;
            job.name = QStringLiteral("Crash/") + extractedName(i);
            job.size = extractedContent(i).size();
            jobs << job;
        }
    } catch (const VYRException &) {
        ::_exit(6);
    }
    VYRCryptoThread workers[3];
    for (VYRCryptoThread &w : workers)
        w.startServing();
    ::write(STDOUT_FILENO, "ready\n", 6);
    for (int round = 0;; ++round) {
        const QString target = out + QStringLiteral("/r%1").arg(round % 2 ? 0 : round);
        QDir().mkpath(target);
        QList<DirTreeEntry> list = jobs;
        for (DirTreeEntry &job : list)
            job.path = target + QLatin1Char('/') + job.name.mid(6);
        const auto shared = std::make_shared<VYRJobList>(list);
        for (VYRCryptoThread &w : workers)
            w.submitList(shared);
        for (VYRCryptoThread &w : workers) {
            while (w.isBusy())
                QThread::usleep(200);
        }
        for (int i = 0; i < shared->count(); ++i) {
            if (shared->result(i) != 0)
                ::_exit(7);
        }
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
    void killedWhileExtractingLeavesNoPart_data();
    void killedWhileExtractingLeavesNoPart();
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

void TestCryptoThreadCrash::killedWhileExtractingLeavesNoPart_data()
{
    killedWhileAddingLoads_data();
}

void TestCryptoThreadCrash::killedWhileExtractingLeavesNoPart()
{
    // Whatever the moment of the kill, a file under a user's name is whole;
    // a new target leaves nothing else behind, a replaced one at most a
    // hidden part beside it.
    QFETCH(int, killAfterMs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("vault"));
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const VYRKey key;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--extract-child"), folder, key.toHex(), out});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    QTest::qWait(killAfterMs);
    child.kill();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QHash<QString, QByteArray> expected;
    for (int i = 0; i < kExtracted; ++i)
        expected.insert(extractedName(i), extractedContent(i));
    int whole = 0;
    const QStringList rounds = QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!rounds.isEmpty());
    for (const QString &round : rounds) {
        const QString path = out + QLatin1Char('/') + round;
        for (const QString &name : QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (name.startsWith(QLatin1Char('.'))) {
                QVERIFY2(round == QLatin1String("r0"), qPrintable(round + QLatin1Char('/') + name));
                continue;
            }
            QVERIFY2(expected.contains(name), qPrintable(name));
            QVERIFY2(TestFiles::readAll(path + QLatin1Char('/') + name) == expected.value(name),
                     qPrintable(round + QLatin1Char('/') + name));
            ++whole;
        }
    }
    QVERIFY(whole > 0);
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--extract-child") == 0) {
        QCoreApplication app(argc, argv);
        runExtractChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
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
