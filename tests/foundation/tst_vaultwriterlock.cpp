// The writer lock of a vault folder: who may take it, what a lock left
// behind means, and the take-over the user chooses.

#include "testfiles.h"
#include "vaultwriterlock.h"

#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <iostream>
#include <string>
#include <unistd.h>

using Brendle::VaultWriterLock;

namespace {

const char holdVariable[] = "VYR_TEST_HOLD_WRITER_LOCK";

// The child: takes the lock, says so, and keeps it until its input ends.
int holdLock()
{
    VaultWriterLock lock;
    const bool taken = lock.acquire(qEnvironmentVariable(holdVariable)) == VaultWriterLock::Taken;
    std::cout << (taken ? "held" : "refused") << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return taken ? 0 : 1;
}

qint64 finishedPid()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForFinished(30000);
    return process.processId() > 0 ? process.processId() : 999999;
}

} // namespace

class TestVaultWriterLock : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void leftBehind_data();
    void leftBehind();
    void sharedWithinTheProcess();
    void followsAMovedFolder();
    void runningProcessHereKeepsIt();
    void takeOverOnlyWhatWasShown();
    void folderWithoutLocks();
    void fifoIsNeverOpened_data();
    void fifoIsNeverOpened();

private:
    QString m_folder;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestVaultWriterLock::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(m_folder));
}

void TestVaultWriterLock::leftBehind_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("computer");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray pid = QByteArray::number(finishedPid());
    QTest::newRow("process gone, this computer")
        << (pid + "\nvyrbrendle\n" + host + "\n" + QSysInfo::machineUniqueId() + "\n") << int(VaultWriterLock::Taken)
        << false << QString();
    QTest::newRow("process gone, this computer, no machine id")
        << (pid + "\nvyrbrendle\n" + host + "\n") << int(VaultWriterLock::Taken) << false << QString();
    QTest::newRow("another computer")
        << QByteArray("4242\nvyrbrendle\nfar-away\n0123456789abcdef0123456789abcdef\n")
        << int(VaultWriterLock::HeldElsewhere) << true << "far-away";
    QTest::newRow("another computer, no machine id")
        << QByteArray("4242\nvyrbrendle\nfar-away\n") << int(VaultWriterLock::HeldElsewhere) << true << "far-away";
    // A kill between the file's creation and its content, or a damaged
    // file: nobody can tell who holds it.
    QTest::newRow("empty") << QByteArray() << int(VaultWriterLock::HeldElsewhere) << false << QString();
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock\n", 14) << int(VaultWriterLock::HeldElsewhere)
                             << false << QString();
}

void TestVaultWriterLock::leftBehind()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    QFETCH(bool, known);
    QFETCH(QString, computer);
    const QString path = VaultWriterLock::lockPath(m_folder);
    QVERIFY(TestFiles::writeAll(path, content));
    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(m_folder)), expected);
    QCOMPARE(lock.isHeld(), expected == VaultWriterLock::Taken);
    if (expected == VaultWriterLock::Taken) {
        const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(m_folder);
        QVERIFY(holder.known && holder.thisComputer);
        QCOMPARE(holder.pid, QCoreApplication::applicationPid());
        lock.release();
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    // Left as it is until the user chooses.
    QCOMPARE(TestFiles::readAll(path), content);
    const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(m_folder);
    QCOMPARE(holder.known, known);
    QVERIFY(!holder.thisComputer);
    QCOMPARE(holder.computer, computer);
    QVERIFY(VaultWriterLock::takeOver(m_folder, holder));
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
    QCOMPARE(VaultWriterLock::holderOf(m_folder).pid, QCoreApplication::applicationPid());
}

void TestVaultWriterLock::sharedWithinTheProcess()
{
    const QString path = VaultWriterLock::lockPath(m_folder);
    QScopedPointer<VaultWriterLock> first(new VaultWriterLock);
    VaultWriterLock second;
    QCOMPARE(int(first->acquire(m_folder)), int(VaultWriterLock::Taken));
    // Again, and by another object, and by another spelling of the folder.
    QCOMPARE(int(first->acquire(m_folder)), int(VaultWriterLock::Taken));
    QCOMPARE(int(second.acquire(m_folder + QStringLiteral("/../vault"))), int(VaultWriterLock::Taken));
    first.reset();
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(second.isHeld());
    second.release();
    QVERIFY(!QFileInfo::exists(path));
}

void TestVaultWriterLock::followsAMovedFolder()
{
    const QString moved = m_folder + QStringLiteral(".moved");
    VaultWriterLock first;
    QCOMPARE(int(first.acquire(m_folder)), int(VaultWriterLock::Taken));
    QVERIFY(QDir().rename(m_folder, moved));
    {
        VaultWriterLock second;
        QCOMPARE(int(second.acquire(moved)), int(VaultWriterLock::Taken));
    }
    first.release();
    // Left in the moved folder by this process: its own to take again.
    QVERIFY(QFileInfo::exists(VaultWriterLock::lockPath(moved)));
    VaultWriterLock again;
    QCOMPARE(int(again.acquire(moved)), int(VaultWriterLock::Taken));
}

void TestVaultWriterLock::runningProcessHereKeepsIt()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(holdVariable), m_folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForReadyRead(30000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("held"));

    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::HeldHere));
    const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(m_folder);
    QVERIFY(holder.known && holder.thisComputer);
    QCOMPARE(holder.pid, child.processId());
    QCOMPARE(holder.computer, QSysInfo::machineHostName());
    // Never taken from a process that runs here.
    QVERIFY(!VaultWriterLock::takeOver(m_folder, holder));
    QVERIFY(QFileInfo::exists(VaultWriterLock::lockPath(m_folder)));

    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
}

void TestVaultWriterLock::takeOverOnlyWhatWasShown()
{
    const QString path = VaultWriterLock::lockPath(m_folder);
    QVERIFY(TestFiles::writeAll(path, "4242\nvyrbrendle\nfar-away\n"));
    const VaultWriterLock::Holder shown = VaultWriterLock::holderOf(m_folder);
    // Meanwhile a third computer took the vault.
    const QByteArray third("77\nvyrbrendle\nthird-one\n");
    QVERIFY(TestFiles::writeAll(path, third));
    QVERIFY(!VaultWriterLock::takeOver(m_folder, shown));
    QCOMPARE(TestFiles::readAll(path), third);
}

void TestVaultWriterLock::folderWithoutLocks()
{
    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(m_folder + QStringLiteral("/missing"))), int(VaultWriterLock::NotPossible));
    QVERIFY(!lock.isHeld());
    if (::geteuid() == 0)
        return; // the superuser writes into any folder
    QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::NotPossible));
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestVaultWriterLock::fifoIsNeverOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("the lock") << "writer.lock" << int(VaultWriterLock::HeldElsewhere);
    // Read when a lock left behind is taken over.
    QTest::newRow("the lock's helper") << "writer.lock.rmlock" << int(VaultWriterLock::Taken);
}

void TestVaultWriterLock::fifoIsNeverOpened()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    const QString lockFile = VaultWriterLock::lockPath(m_folder);
    if (name != QLatin1String("writer.lock")) {
        const QByteArray pid = QByteArray::number(finishedPid());
        QVERIFY(TestFiles::writeAll(lockFile, pid + "\nvyrbrendle\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    }
    VaultWriterLock lock;
    int result = -1;
    QVERIFY(TestFiles::returnsAtOnceOnFifo(m_folder + QLatin1Char('/') + name,
                                           [&] { result = lock.acquire(m_folder); }));
    QCOMPARE(result, expected);
    if (expected == VaultWriterLock::Taken)
        return;
    const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(m_folder);
    QVERIFY(!holder.known);
    QVERIFY(VaultWriterLock::takeOver(m_folder, holder));
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(holdVariable)) {
        QCoreApplication app(argc, argv);
        return holdLock();
    }
    QCoreApplication app(argc, argv);
    TestVaultWriterLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vaultwriterlock.moc"
