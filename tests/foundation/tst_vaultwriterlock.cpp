// The writer lock of a vault folder: who may take it, what a lock left
// behind means, and the take-over the user chooses.

#include "smalldisk.h"
#include "testfiles.h"
#include "vaultwriterlock.h"

#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <iostream>
#include <string>
#include <sys/stat.h>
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
    void deadHoldersLockGoesToOne();
    void takeOverOnlyWhatWasShown();
    void folderWithoutLocks();
    void fifoIsNeverOpened_data();
    void fifoIsNeverOpened();
    void changedWhileHeld_data();
    void changedWhileHeld();
    void fullDisk_data();
    void fullDisk();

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
    // A clone of this computer's system image: same machine id, its own
    // host name, a process that runs on the clone, not here.
    QTest::newRow("another host with this machine id")
        << (pid + "\nvyrbrendle\nclone-of-this\n" + QSysInfo::machineUniqueId() + "\n")
        << int(VaultWriterLock::HeldElsewhere) << true << "clone-of-this";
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

void TestVaultWriterLock::deadHoldersLockGoesToOne()
{
    const QByteArray pid = QByteArray::number(finishedPid());
    QVERIFY(TestFiles::writeAll(VaultWriterLock::lockPath(m_folder),
                                pid + "\nvyrbrendle\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                                    + QSysInfo::machineUniqueId() + "\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(holdVariable), m_folder);
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < 4; ++i) {
        children.emplace_back(new QProcess);
        children.back()->setProcessEnvironment(env);
        children.back()->start(QCoreApplication::applicationFilePath(), QStringList());
    }
    int held = 0;
    qint64 holder = 0;
    for (auto &child : children) {
        QVERIFY(child->waitForStarted(30000));
        // The answer, after whatever the child logs.
        QByteArray line;
        while (line != "held" && line != "refused") {
            QVERIFY(child->canReadLine() || child->waitForReadyRead(60000));
            if (child->canReadLine())
                line = child->readLine().trimmed();
        }
        if (line == "held") {
            ++held;
            holder = child->processId();
        }
    }
    QCOMPARE(held, 1);
    QCOMPARE(VaultWriterLock::holderOf(m_folder).pid, holder);
    for (auto &child : children) {
        child->closeWriteChannel();
        QVERIFY(child->waitForFinished(30000));
    }
    QVERIFY(!QFileInfo::exists(VaultWriterLock::lockPath(m_folder)));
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

void TestVaultWriterLock::changedWhileHeld_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("renewed");
    QTest::newRow("deleted") << "delete" << false << int(VaultWriterLock::Taken);
    QTest::newRow("replaced by another computer's") << "replace" << false << int(VaultWriterLock::HeldElsewhere);
    QTest::newRow("rewritten in place") << "rewrite" << false << int(VaultWriterLock::HeldElsewhere);
    QTest::newRow("made a FIFO") << "fifo" << false << int(VaultWriterLock::HeldElsewhere);
    // As a sync client that deleted it and put it back.
    QTest::newRow("put back as a copy") << "copy" << false << int(VaultWriterLock::Taken);
    // Its file is still the one written: the open file keeps serving.
    QTest::newRow("made unwritable") << "chmod" << true << int(VaultWriterLock::Taken);
}

void TestVaultWriterLock::changedWhileHeld()
{
    QFETCH(QString, change);
    QFETCH(bool, own);
    QFETCH(int, renewed);
    const QString path = VaultWriterLock::lockPath(m_folder);
    const QByteArray foreign("4242\nvyrbrendle\nfar-away\n0123456789abcdef0123456789abcdef\n");
    VaultWriterLock lock;
    VaultWriterLock sharer;
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
    QCOMPARE(int(sharer.acquire(m_folder)), int(VaultWriterLock::Taken));
    QVERIFY(lock.isOwn());
    if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("replace")) {
        QVERIFY(TestFiles::writeAll(path + QStringLiteral(".new"), foreign));
        QVERIFY(QFile::rename(path + QStringLiteral(".new"), path) || (QFile::remove(path) && QFile::rename(path + QStringLiteral(".new"), path)));
    } else if (change == QLatin1String("rewrite")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(file.write(foreign), qint64(foreign.size()));
    } else if (change == QLatin1String("copy")) {
        const QByteArray own = TestFiles::readAll(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(TestFiles::writeAll(path, own));
    } else if (change == QLatin1String("fifo")) {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    }
    QCOMPARE(lock.isOwn(), own);
    QCOMPARE(sharer.isOwn(), own);
    int result = -1;
    if (change == QLatin1String("fifo"))
        QVERIFY(TestFiles::returnsAtOnceOnFifo(path, [&] { result = lock.renew(); }));
    else
        result = lock.renew();
    QCOMPARE(result, renewed);
    QCOMPARE(lock.isOwn(), renewed == VaultWriterLock::Taken);
    QCOMPARE(sharer.isOwn(), renewed == VaultWriterLock::Taken);
    if (renewed == VaultWriterLock::Taken)
        QCOMPARE(VaultWriterLock::holderOf(m_folder).pid, QCoreApplication::applicationPid());
    const QStringList before = QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    // Letting go removes this holder's file, and nothing else.
    lock.release();
    sharer.release();
    if (renewed == VaultWriterLock::Taken) {
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
    if (change != QLatin1String("fifo"))
        QCOMPARE(TestFiles::readAll(path), foreign);
}

void TestVaultWriterLock::fullDisk_data()
{
    QTest::addColumn<bool>("leftByTheDead");
    QTest::addColumn<int>("expected");
    QTest::newRow("no lock there") << false << int(VaultWriterLock::NoRoom);
    QTest::newRow("left by a process that is gone") << true << int(VaultWriterLock::Taken);
}

void TestVaultWriterLock::fullDisk()
{
    QFETCH(bool, leftByTheDead);
    QFETCH(int, expected);
    if (::geteuid() != 0)
        QSKIP("mounting a small disk needs the superuser");
    SmallDisk disk;
    if (!disk.mount(m_dir->filePath(QStringLiteral("small"))))
        QSKIP("a small tmpfs cannot be mounted here");
    const QString folder = disk.path() + QStringLiteral("/vault");
    QVERIFY(QDir().mkpath(folder));
    const QString path = VaultWriterLock::lockPath(folder);
    if (leftByTheDead) {
        const QByteArray pid = QByteArray::number(finishedPid());
        QVERIFY(TestFiles::writeAll(path, pid + "\nvyrbrendle\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                                              + QSysInfo::machineUniqueId() + "\n"));
    }
    QVERIFY(disk.fill());
    QVERIFY(!TestFiles::writeAll(folder + QStringLiteral("/probe"), "x"));
    QFile::remove(folder + QStringLiteral("/probe"));

    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(folder)), expected);
    if (expected == VaultWriterLock::Taken) {
        QVERIFY(lock.isOwn());
        QCOMPARE(VaultWriterLock::holderOf(folder).pid, QCoreApplication::applicationPid());
        lock.release();
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    // No empty file that names nobody stays behind.
    QVERIFY(!lock.isHeld());
    QVERIFY(!QFileInfo::exists(path));
    // With room again it is taken.
    disk.empty();
    QCOMPARE(int(lock.renew()), int(VaultWriterLock::Taken));
    QVERIFY(lock.isOwn());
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
