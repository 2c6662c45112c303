// The writer lock of a vault folder: who may take it, what a lock left
// behind means, and the take-over the user chooses.

#include "smalldisk.h"
#include "testfiles.h"
#include "vaultwriterlock.h"

#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Brendle::VaultWriterLock;

namespace {

// When set, this program acts as a lock holder instead of running the tests; the value is the
// folder to lock. startHolder() and two tests set it, and main() looks at it first.
const char holdVariable[] = "VYR_TEST_HOLD_WRITER_LOCK";
// "none": the child's file system takes no locks.
const char flockVariable[] = "VYR_TEST_WRITER_LOCK_FLOCK";

// The child: takes the lock, says so (and what acquire answered), and keeps
// it until its input ends.
int holdLock()
{
    VaultWriterLock lock;
    const VaultWriterLock::Result result = lock.acquire(qEnvironmentVariable(holdVariable));
    const bool taken = result == VaultWriterLock::Taken;
    // endl flushes, which matters because the output is a pipe and the parent waits for these
    // lines before it goes on. The number is the enum value, which parent and child read alike
    // because they run the same program.
    std::cout << (taken ? "held" : "refused") << "\nresult " << int(result) << std::endl;
    // Blocks until the parent closes the child's input. A refused child waits here too, so it
    // neither ends early nor needs another way to be stopped.
    for (std::string line; std::getline(std::cin, line);) {
    }
    return taken ? 0 : 1;
}

// A share without a lock manager, and one whose locks stay on each client
// (flock answers, but a holder on another computer is not seen).
int takesNoLocks(int, int)
{
    // The way flock reports a file system without locks: -1, with the reason in errno.
    errno = ENOLCK;
    return -1;
}

int passesNoLocks(int, int)
{
    // Says yes without locking anything, so two holders would both be told that they have it.
    return 0;
}

bool notLocal(int)
{
    // As a reach check, this says that flock does not show holders on other computers;
    // localFileSystem() says the opposite. The tests set one of them so that the result does not
    // hang on where the temporary folder lies.
    return false;
}

bool localFileSystem(int)
{
    return true;
}

// Starts a child that holds the lock of folder, through a wrapper (unshare,
// setpriv) when one is given, and reads its answer: "held" or "refused",
// after whatever it logs, and the result.
int startHolder(QProcess &child, const QString &folder, const QStringList &wrapper = QStringList(),
                const QString &flock = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(holdVariable), folder);
    // Without a value the child keeps the real flock. The functions set in the parent do not reach
    // it, since it is a process of its own; the environment is what carries the choice over.
    if (!flock.isEmpty())
        env.insert(QLatin1String(flockVariable), flock);
    child.setProcessEnvironment(env);
    // The wrapper's first entry is the program and the rest are its arguments, with this test
    // program added last: {"setpriv", "--"} would run "setpriv -- <this program>".
    if (wrapper.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), QStringList());
    else
        child.start(wrapper.first(), wrapper.mid(1) << QCoreApplication::applicationFilePath());
    if (!child.waitForStarted(30000))
        return -1;
    // canReadLine() comes first because a line that has already arrived does not make
    // waitForReadyRead() return; it waits for new data. Log lines and "held" or "refused" are
    // passed over until "result 0", say, gives 0 from its 8th character on.
    for (QByteArray line; child.canReadLine() || child.waitForReadyRead(60000);) {
        line = child.readLine().trimmed();
        if (line.startsWith("result "))
            return line.mid(7).toInt();
    }
    // -1 stands for no answer: the child did not start, or its output ended or stayed silent for a
    // minute before the result line.
    return -1;
}

// SIGKILL cannot be caught, so the child does not get to release its lock and the file stays
// behind, as after a crash.
void killHolder(QProcess &child)
{
    ::kill(pid_t(child.processId()), SIGKILL);
    // Also collects the dead child. Until that is done its process number still exists, and a
    // check for a running process would still find it.
    child.waitForFinished(30000);
}

// Whether this process may put a child into namespaces of its own.
bool namespacesPossible()
{
    // Tries it with a command that does nothing. A missing unshare gives a negative number and a
    // refusal a non-zero exit code, so both count as no.
    return QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--uts"), QStringLiteral("--mount"),
                                                         QStringLiteral("true")}) == 0;
}

// A lock file's lines.
QByteArray lockContent(qint64 pid, const QByteArray &host, const QByteArray &machine, const QByteArray &boot)
{
    // Five lines in a fixed order: process number, program, host name, machine id, boot id. Some
    // rows write fewer, leaving off the boot id or both ids at the end.
    return QByteArray::number(pid) + "\nvyrbrendle\n" + host + "\n" + machine + "\n" + boot + "\n";
}

// Has the form of a boot id and marks a start of a computer other than the one the tests run in.
const QByteArray otherBoot("11111111-2222-4333-8444-555555555555");

qint64 finishedPid()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForFinished(30000);
    return process.processId() > 0 ? process.processId() : 999999;
}

} // namespace

// The tests prepare a lock file, by hand or through a child process that really holds it, then
// check what acquire(), renew() and takeOver() answer and what is left in the folder. Children are
// this same program, started in its holder role by main(). The flock and reach functions can be
// replaced to act out a network share.
class TestVaultWriterLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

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
    void earlierRunOnAShare_data();
    void earlierRunOnAShare();
    void shareWithoutLocks_data();
    void shareWithoutLocks();
    void cloneOnAShare_data();
    void cloneOnAShare();
    void renamedHostStillThisComputer();
    void unwritableLeftBehind_data();
    void unwritableLeftBehind();

private:
    // The vault folder of the current row, a subfolder of m_dir, so that a test can put other
    // things beside it and have them removed along with it.
    QString m_folder;
    QScopedPointer<QTemporaryDir> m_dir;
};

// Qt Test calls this before each row, not only before each test, so a row does not see a lock left
// by the one before. Resetting m_dir deletes the previous folder.
void TestVaultWriterLock::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(m_folder));
}

// Runs after failed and skipped rows too, which is why the restoring is done here and not at the
// end of the tests.
void TestVaultWriterLock::cleanup()
{
    // The replaced functions hold for the whole process, not for one lock, and would carry over
    // into the next row.
    VaultWriterLock::setFlockFunction(nullptr);
    VaultWriterLock::setReachCheck(nullptr);
    // An immutable file cannot be deleted, so the temporary folder could not be removed while the
    // flag is set.
    TestFiles::setImmutable(VaultWriterLock::lockPath(m_folder), false);
}

// "known" and "computer" describe the holder that is shown to the user. They matter only in the
// rows that are refused, as leftBehind() returns before it reads them when the lock is taken.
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
    // A crash, then the host renamed: the machine id and the boot id are
    // still this computer's.
    QTest::newRow("process gone, this computer under an earlier name")
        << lockContent(finishedPid(), "renamed-since", QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId())
        << int(VaultWriterLock::Taken) << false << QString();
    // On a local file system flock shows that no process holds it.
    QTest::newRow("this computer before it restarted")
        << lockContent(finishedPid(), host, QSysInfo::machineUniqueId(), otherBoot) << int(VaultWriterLock::Taken)
        << false << QString();
    // Process numbers count only on their own computer, so 4242 must not be looked up here. The
    // foreign host name and machine id decide.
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
    // The length is given because the data is not plain text: two control bytes, eleven characters
    // and the newline make 14.
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock\n", 14) << int(VaultWriterLock::HeldElsewhere)
                             << false << QString();
}

// Two ways through. A lock that is free to take must end up naming this process and vanish on
// release. Any other must stay byte for byte as it was until takeOver() is called, after which the
// same lock object can acquire it.
void TestVaultWriterLock::leftBehind()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    QFETCH(bool, known);
    QFETCH(QString, computer);
    // Whatever file system the temporary folder is on.
    VaultWriterLock::setReachCheck(localFileSystem);
    const QString path = VaultWriterLock::lockPath(m_folder);
    QVERIFY(TestFiles::writeAll(path, content));
    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(m_folder)), expected);
    QCOMPARE(lock.isHeld(), expected == VaultWriterLock::Taken);
    if (expected == VaultWriterLock::Taken) {
        // Read back from the folder, so this checks that the old holder's lines were replaced and
        // not just that the lock was granted.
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
    // The holder handed over is the one just read, as it would be after showing it to the user.
    // This must also work for the empty and the garbage file, where known is false and there is no
    // computer to name.
    QVERIFY(VaultWriterLock::takeOver(m_folder, holder));
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
    QCOMPARE(VaultWriterLock::holderOf(m_folder).pid, QCoreApplication::applicationPid());
}

// Objects in one process share one lock, and the file goes when the last of them lets go.
void TestVaultWriterLock::sharedWithinTheProcess()
{
    const QString path = VaultWriterLock::lockPath(m_folder);
    QScopedPointer<VaultWriterLock> first(new VaultWriterLock);
    VaultWriterLock second;
    QCOMPARE(int(first->acquire(m_folder)), int(VaultWriterLock::Taken));
    // Again, and by another object, and by another spelling of the folder.
    QCOMPARE(int(first->acquire(m_folder)), int(VaultWriterLock::Taken));
    // The path leads back to the same folder, so a share has to be found by the real folder and
    // not by the text of its path.
    QCOMPARE(int(second.acquire(m_folder + QStringLiteral("/../vault"))), int(VaultWriterLock::Taken));
    // The first object acquired twice but leaves once. Since the file is gone after the second
    // object's release, the repeated acquire did not count as another share.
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
    // Moves the lock file along with its folder while the lock is held; the first object still
    // knows only the old path.
    QVERIFY(QDir().rename(m_folder, moved));
    {
        // Kept in a block of its own so that this share ends before the first one is released.
        VaultWriterLock second;
        QCOMPARE(int(second.acquire(moved)), int(VaultWriterLock::Taken));
    }
    // The old path no longer exists, and the file in the moved folder stays. It names this running
    // process, yet the next acquire must give Taken and not HeldHere.
    first.release();
    // Left in the moved folder by this process: its own to take again.
    QVERIFY(QFileInfo::exists(VaultWriterLock::lockPath(moved)));
    VaultWriterLock again;
    QCOMPARE(int(again.acquire(moved)), int(VaultWriterLock::Taken));
}

// A real second process holds the lock here, so flock and the process number both point to a live
// holder.
void TestVaultWriterLock::runningProcessHereKeepsIt()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(holdVariable), m_folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForReadyRead(30000));
    // Reads just one line, so the child's first output has to be its answer.
    QCOMPARE(child.readLine().trimmed(), QByteArray("held"));

    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::HeldHere));
    const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(m_folder);
    QVERIFY(holder.known && holder.thisComputer);
    QCOMPARE(holder.pid, child.processId());
    QCOMPARE(holder.computer, QSysInfo::machineHostName());
    // Never taken from a process that runs here.
    QVERIFY(!VaultWriterLock::takeOver(m_folder, holder));
    // The refused take-over must not have removed the file on its way.
    QVERIFY(QFileInfo::exists(VaultWriterLock::lockPath(m_folder)));

    // End of input lets the child leave its loop and give the lock back in the normal way. Exit
    // code 0 confirms that it was the holder.
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
}

// Several processes find the same dead lock at once. Taking it over must not let two of them win,
// for instance by one removing the file that another has just written.
void TestVaultWriterLock::deadHoldersLockGoesToOne()
{
    const QByteArray pid = QByteArray::number(finishedPid());
    QVERIFY(TestFiles::writeAll(VaultWriterLock::lockPath(m_folder),
                                pid + "\nvyrbrendle\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                                    + QSysInfo::machineUniqueId() + "\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(holdVariable), m_folder);
    std::vector<std::unique_ptr<QProcess>> children;
    // All four are started before any answer is read, so that they really compete.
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
        // The refused children and the winner all stay alive until their input is closed further
        // down. If the winner ended here, a slower child could rightly take the lock after it, and
        // two would report "held".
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
    // The winner ended normally, so its file is gone, and the refused children left none of their
    // own.
    QVERIFY(!QFileInfo::exists(VaultWriterLock::lockPath(m_folder)));
}

// takeOver() has to compare the file as it is now with the holder it is given. The user agreed to
// displace far-away, not third-one, so the call is refused and the newer lock stays untouched.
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
    // A missing folder is reported and not created.
    QCOMPARE(int(lock.acquire(m_folder + QStringLiteral("/missing"))), int(VaultWriterLock::NotPossible));
    QVERIFY(!lock.isHeld());
    if (::geteuid() == 0)
        return; // the superuser writes into any folder
    // Read and enter, but not write: the folder can be reached, yet no lock file can be created in
    // it.
    QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::NotPossible));
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestVaultWriterLock::fifoIsNeverOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // Something that is not a regular file cannot say who holds it, so it is treated like a
    // damaged lock: held elsewhere, by a holder that is not known.
    QTest::newRow("the lock") << "writer.lock" << int(VaultWriterLock::HeldElsewhere);
    // Read when a lock left behind is taken over.
    QTest::newRow("the lock's helper") << "writer.lock.rmlock" << int(VaultWriterLock::Taken);
}

// Opening a FIFO waits until someone opens its other end, which would hang the program while it
// loads a vault. Hence acquire() runs inside a helper that checks that it returns at once.
void TestVaultWriterLock::fifoIsNeverOpened()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    const QString lockFile = VaultWriterLock::lockPath(m_folder);
    if (name != QLatin1String("writer.lock")) {
        const QByteArray pid = QByteArray::number(finishedPid());
        // The helper's file comes into play only when there is an old lock to clear away, so one
        // is put there first. It has three lines and no machine id; the host name alone marks it
        // as this computer's.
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
    // Nobody can be named, but the user's choice still has to work, or the FIFO would block the
    // vault for good.
    QVERIFY(!holder.known);
    QVERIFY(VaultWriterLock::takeOver(m_folder, holder));
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
}

void TestVaultWriterLock::changedWhileHeld_data()
{
    QTest::addColumn<QString>("change");
    // What isOwn() says right after the change, before anything is renewed; the next column is
    // what renew() then answers.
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
    QTest::newRow("made immutable") << "immutable" << true << int(VaultWriterLock::Taken);
    // Its own content, but nobody can hold it: not another running copy.
    QTest::newRow("put back as an immutable copy") << "immutable copy" << false << int(VaultWriterLock::Unwritable);
}

// Changes the lock file behind a holder's back in one of eight ways. isOwn() must notice, renew()
// must take the lock again only where no other holder or obstacle stands in the way, and release()
// must not delete a file that is not its own.
void TestVaultWriterLock::changedWhileHeld()
{
    QFETCH(QString, change);
    QFETCH(bool, own);
    QFETCH(int, renewed);
    const QString path = VaultWriterLock::lockPath(m_folder);
    // The content expected in the file at the end if the lock is not won back. The copy rows
    // replace it with this process's own lines.
    QByteArray foreign("4242\nvyrbrendle\nfar-away\n0123456789abcdef0123456789abcdef\n");
    VaultWriterLock lock;
    // A second share in the same process. Only the first object is renewed below, and this one has
    // to follow its state without a call of its own.
    VaultWriterLock sharer;
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
    QCOMPARE(int(sharer.acquire(m_folder)), int(VaultWriterLock::Taken));
    QVERIFY(lock.isOwn());
    if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("replace")) {
        QVERIFY(TestFiles::writeAll(path + QStringLiteral(".new"), foreign));
        // QFile::rename() does not overwrite, so with the old lock still there the first attempt
        // fails, and the file is removed before the second. The result is a different file under
        // the same name.
        QVERIFY(QFile::rename(path + QStringLiteral(".new"), path) || (QFile::remove(path) && QFile::rename(path + QStringLiteral(".new"), path)));
    } else if (change == QLatin1String("rewrite")) {
        QFile file(path);
        // Truncating keeps the same file and changes only its content, so checking which file lies
        // at the path is not enough to notice this change.
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(file.write(foreign), qint64(foreign.size()));
    } else if (change == QLatin1String("copy") || change == QLatin1String("immutable copy")) {
        // A local array that hides the bool of the same name inside this block; the comparisons
        // after the chain use the bool again.
        const QByteArray own = TestFiles::readAll(path);
        QVERIFY(QFile::remove(path));
        // The same bytes in a new file. The lock belongs to the file that was opened, so isOwn()
        // must be false although the content names this process.
        QVERIFY(TestFiles::writeAll(path, own));
        foreign = own;
        if (change == QLatin1String("immutable copy") && !TestFiles::setImmutable(path, true))
            QSKIP("files cannot be made immutable here");
    } else if (change == QLatin1String("immutable")) {
        if (!TestFiles::setImmutable(path, true))
            QSKIP("files cannot be made immutable here");
    } else if (change == QLatin1String("fifo")) {
        QVERIFY(QFile::remove(path));
        // As in fifoIsNeverOpened(), renew() must not wait on it, so this row goes through the
        // timed helper below.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // An empty set takes away all rights. They are checked when a file is opened, so the
        // holder's open file goes on working.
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
    // Taken after renew() and before the release, to show that letting go neither removes nor adds
    // an entry. QDir::System is needed for the FIFO to be listed.
    const QStringList before = QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    // Letting go removes this holder's file, and nothing else.
    if (change == QLatin1String("immutable"))
        QVERIFY(TestFiles::setImmutable(path, false));
    lock.release();
    sharer.release();
    if (renewed == VaultWriterLock::Taken) {
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
    // The FIFO is left out because reading it would block.
    if (change != QLatin1String("fifo"))
        QCOMPARE(TestFiles::readAll(path), foreign);
}

// A full disk must give its own answer, NoRoom, so that it is not mistaken for another holder. A
// lock left by a dead process can still be taken, although nothing new fits on the disk.
void TestVaultWriterLock::fullDisk_data()
{
    QTest::addColumn<bool>("leftByTheDead");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("deletedWhileHeld");
    QTest::newRow("no lock there") << false << int(VaultWriterLock::NoRoom) << false;
    QTest::newRow("left by a process that is gone") << true << int(VaultWriterLock::Taken) << false;
    QTest::newRow("deleted while held") << false << int(VaultWriterLock::NoRoom) << true;
}

void TestVaultWriterLock::fullDisk()
{
    QFETCH(bool, leftByTheDead);
    QFETCH(int, expected);
    QFETCH(bool, deletedWhileHeld);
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
    VaultWriterLock lock;
    // Has to happen before the disk is filled, as there is no room for a new lock afterwards.
    if (deletedWhileHeld)
        QCOMPARE(int(lock.acquire(folder)), int(VaultWriterLock::Taken));
    QVERIFY(disk.fill());
    // Proves that the disk really is full: not even one byte can be written. The failed attempt
    // may leave an empty file, which is removed again.
    QVERIFY(!TestFiles::writeAll(folder + QStringLiteral("/probe"), "x"));
    QFile::remove(folder + QStringLiteral("/probe"));

    if (deletedWhileHeld) {
        QVERIFY(QFile::remove(path));
        QVERIFY(!lock.isOwn());
        // Deleting the file does not end the holder's claim, but there is no room to write a new
        // one, so isOwn() stays false after the failed renewal.
        QCOMPARE(int(lock.renew()), expected);
        QVERIFY(!lock.isOwn());
    } else {
        QCOMPARE(int(lock.acquire(folder)), expected);
    }
    if (expected == VaultWriterLock::Taken) {
        QVERIFY(lock.isOwn());
        QCOMPARE(VaultWriterLock::holderOf(folder).pid, QCoreApplication::applicationPid());
        lock.release();
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    // No empty file that names nobody stays behind.
    QCOMPARE(lock.isHeld(), deletedWhileHeld);
    QVERIFY(!QFileInfo::exists(path));
    // With room again it is taken.
    disk.empty();
    // renew() also serves the row in which acquire() failed: the object still knows the folder and
    // tries again.
    QCOMPARE(int(lock.renew()), int(VaultWriterLock::Taken));
    QVERIFY(lock.isOwn());
}

void TestVaultWriterLock::earlierRunOnAShare_data()
{
    QTest::addColumn<bool>("takesLocks");
    QTest::addColumn<QByteArray>("host");
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("locks stay on each client, this host name") << true << here;
    QTest::newRow("locks stay on each client, another host name") << true << QByteArray("renamed-or-clone");
    QTest::newRow("takes no locks, this host name") << false << here;
    QTest::newRow("takes no locks, another host name") << false << QByteArray("renamed-or-clone");
}

// A lock with this machine id from another start, on a share where flock
// does not show a holder on another computer: this computer before it
// restarted, or a clone of its system that still works on the vault. Only
// the user can tell.
void TestVaultWriterLock::earlierRunOnAShare()
{
    QFETCH(bool, takesLocks);
    QFETCH(QByteArray, host);
    // One answers yes to everybody and the other fails, and neither tells anything about a holder
    // elsewhere, so both must lead to the same refusal.
    VaultWriterLock::setFlockFunction(takesLocks ? passesNoLocks : takesNoLocks);
    VaultWriterLock::setReachCheck(notLocal);
    const QString path = VaultWriterLock::lockPath(m_folder);
    // The machine id is this computer's and the boot id is not. A process number from another
    // start says nothing about the processes running now, so 4242 cannot decide it.
    const QByteArray left = lockContent(4242, host, QSysInfo::machineUniqueId(), otherBoot);
    QVERIFY(TestFiles::writeAll(path, left));
    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::HeldElsewhere));
    QCOMPARE(TestFiles::readAll(path), left);
    const VaultWriterLock::Holder shown = VaultWriterLock::holderOf(m_folder);
    QVERIFY(shown.known);
    // The same machine id is not enough for thisComputer. The holder reports machine id and host
    // name separately, so that the user can be told how much of it matches.
    QVERIFY(!shown.thisComputer);
    QVERIFY(shown.thisMachineId);
    QCOMPARE(shown.thisHostName, host == QSysInfo::machineHostName().toUtf8());
    QCOMPARE(shown.computer, QString::fromUtf8(host));
    // As the user chose, also where flock answers nothing.
    QVERIFY(VaultWriterLock::takeOver(m_folder, shown));
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
    // The new lock carries the present boot id, so the same check now says yes.
    QVERIFY(VaultWriterLock::holderOf(m_folder).thisComputer);
}

void TestVaultWriterLock::shareWithoutLocks_data()
{
    QTest::addColumn<bool>("takesLocks");
    QTest::newRow("takes no locks") << false;
    QTest::newRow("locks stay on each client") << true;
}

// Where flock cannot tell, this computer's processes still can be seen: a
// running holder keeps the lock, a killed one's is taken over.
void TestVaultWriterLock::shareWithoutLocks()
{
    QFETCH(bool, takesLocks);
    QProcess child;
    // The child gets its flock through the environment. In the row where locks stay on each client
    // it uses the real one, but the parent's replacement below does not see that.
    QCOMPARE(startHolder(child, m_folder, QStringList(), takesLocks ? QString() : QStringLiteral("none")),
             int(VaultWriterLock::Taken));
    VaultWriterLock::setFlockFunction(takesLocks ? passesNoLocks : takesNoLocks);
    VaultWriterLock::setReachCheck(notLocal);
    VaultWriterLock lock;
    // flock says nothing of use here, so the answer has to come from the lock's lines: this
    // computer, this start, and a process number that is running.
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::HeldHere));
    const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(m_folder);
    QVERIFY(holder.known && holder.thisComputer);
    QCOMPARE(holder.pid, child.processId());
    QVERIFY(!VaultWriterLock::takeOver(m_folder, holder));

    killHolder(child);
    // The file still names the dead child. What has changed is only that no such process runs any
    // more, and that is enough for the next acquire.
    QCOMPARE(VaultWriterLock::holderOf(m_folder).pid, holder.pid);
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
    QCOMPARE(VaultWriterLock::holderOf(m_folder).pid, QCoreApplication::applicationPid());
    lock.release();
    QVERIFY(!QFileInfo::exists(VaultWriterLock::lockPath(m_folder)));
}

void TestVaultWriterLock::cloneOnAShare_data()
{
    QTest::addColumn<bool>("local");
    QTest::newRow("local file system") << true;
    QTest::newRow("share whose locks stay on each client") << false;
}

// A cloned computer that kept the name: same host name, same machine id,
// its own boot id (a child in its own mount namespace, where the boot id is
// another file).
void TestVaultWriterLock::cloneOnAShare()
{
    QFETCH(bool, local);
    if (::geteuid() != 0 || !namespacesPossible())
        QSKIP("namespaces of its own cannot be had here");
    const QString boot = m_dir->filePath(QStringLiteral("boot_id"));
    QVERIFY(TestFiles::writeAll(boot, otherBoot + "\n"));
    QProcess child;
    // The shell gets the prepared file as $0 and this program as "$@". It puts the file over the
    // boot id first and then starts the program, which therefore reads the other id. exec keeps
    // the process number, so the child's number is also the holder's.
    QCOMPARE(startHolder(child, m_folder,
                         {QStringLiteral("unshare"), QStringLiteral("--uts"), QStringLiteral("--mount"),
                          QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("mount --bind \"$0\" /proc/sys/kernel/random/boot_id && exec \"$@\""),
                          boot}),
             int(VaultWriterLock::Taken));
    VaultWriterLock::setReachCheck(local ? localFileSystem : notLocal);
    if (!local)
        VaultWriterLock::setFlockFunction(passesNoLocks);
    // While it runs: never taken without asking.
    VaultWriterLock lock;
    // Host name and machine id both match, and only the boot id tells the clone apart. Without it
    // the clone's process number would be looked up among the processes of this computer.
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::HeldElsewhere));
    QVERIFY(!lock.isHeld());
    const VaultWriterLock::Holder clone = VaultWriterLock::holderOf(m_folder);
    QVERIFY(clone.known);
    QCOMPARE(clone.pid, child.processId());
    QVERIFY(!clone.thisComputer);
    QVERIFY(clone.thisMachineId && clone.thisHostName);
    // Gone: flock on a local file system shows it; a share cannot.
    killHolder(child);
    // The same dead holder gives two answers. With a local file system a free flock proves that
    // nobody is left; on the share it proves nothing, so the user has to be asked.
    QCOMPARE(int(lock.acquire(m_folder)), int(local ? VaultWriterLock::Taken : VaultWriterLock::HeldElsewhere));
}

// A host name changed while a copy of the program runs (a child in its own
// UTS namespace): still this computer, whose processes are seen.
void TestVaultWriterLock::renamedHostStillThisComputer()
{
    if (::geteuid() != 0 || !namespacesPossible())
        QSKIP("namespaces of its own cannot be had here");
    QProcess child;
    // The name is set inside the child's own UTS namespace, so this computer keeps its name while
    // the lock records "earlier-name".
    QCOMPARE(startHolder(child, m_folder,
                         {QStringLiteral("unshare"), QStringLiteral("--uts"), QStringLiteral("--"), QStringLiteral("sh"),
                          QStringLiteral("-c"), QStringLiteral("hostname \"$0\" && exec \"$@\""),
                          QStringLiteral("earlier-name")}),
             int(VaultWriterLock::Taken));
    const VaultWriterLock::Holder holder = VaultWriterLock::holderOf(m_folder);
    QCOMPARE(holder.computer, QStringLiteral("earlier-name"));
    // The recorded name differs from the present one, but machine id and boot id both match, and
    // they outweigh it.
    QVERIFY(holder.known && holder.thisComputer);
    VaultWriterLock lock;
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::HeldHere));
    // Killed: taken over without asking about another computer.
    killHolder(child);
    QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Taken));
}

// Three reasons why a file cannot be written, each with its own way of being set up; the last
// needs a child under another account.
void TestVaultWriterLock::unwritableLeftBehind_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("immutable") << "immutable";
    QTest::newRow("read-only") << "read-only";
    // On a shared folder: the file of another account, the folder open to all.
    QTest::newRow("another account's") << "account";
}

// A lock left behind that nobody can write: every instance loads without a
// lock, so none may write the vault.
void TestVaultWriterLock::unwritableLeftBehind()
{
    QFETCH(QString, how);
    // The superuser can write a read-only file, so that row needs an ordinary user, while the
    // other two need the superuser. A row is skipped when both sides agree: as superuser with
    // "read-only", or as ordinary user with "immutable".
    if ((::geteuid() == 0) == (how == QLatin1String("read-only")))
        QSKIP(::geteuid() == 0 ? "the superuser writes any file" : "needs the superuser");
    const QString path = VaultWriterLock::lockPath(m_folder);
    // Every line matches this computer and its present start, so nothing but the missing right to
    // write keeps the lock from being taken over.
    const QByteArray left = lockContent(finishedPid(), QSysInfo::machineHostName().toUtf8(),
                                        QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId());
    QVERIFY(TestFiles::writeAll(path, left));
    QProcess child;
    if (how != QLatin1String("account")) {
        if (how == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        else if (!TestFiles::setImmutable(path, true))
            QSKIP("files cannot be made immutable here");
        VaultWriterLock lock;
        QCOMPARE(int(lock.acquire(m_folder)), int(VaultWriterLock::Unwritable));
        QVERIFY(!lock.isHeld());
        // The object was never granted the lock, and asking again must not change the answer while
        // the file cannot be written.
        QCOMPARE(int(lock.renew()), int(VaultWriterLock::Unwritable));
        // Another instance is refused as well.
        QCOMPARE(startHolder(child, m_folder), int(VaultWriterLock::Unwritable));
        QCOMPARE(TestFiles::readAll(path), left);
        // The other instance has to be gone before the lock becomes writable, so that only this
        // one tries to take it.
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(30000));
        // Writable again: taken over.
        if (how == QLatin1String("immutable"))
            QVERIFY(TestFiles::setImmutable(path, false));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The same object takes the lock without a new acquire(), as soon as the obstacle is gone.
        QCOMPARE(int(lock.renew()), int(VaultWriterLock::Taken));
        QVERIFY(lock.isOwn());
        return;
    }
    // The child runs as "nobody"; the file stays the superuser's.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    // All rights for owner, user, group and others, so the child could create files here. Only the
    // lock file itself is closed to it: the next line lets others read it but not write.
    QVERIFY(QFile::setPermissions(m_folder, QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    const int answer = startHolder(child, m_folder,
                                   {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                    QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), QStringLiteral("--")});
    // Negative means that the child gave no result at all, for instance because setpriv is
    // missing. That is no answer about the lock, so the row is skipped and not failed.
    if (answer < 0)
        QSKIP("a child cannot run as another account here");
    QCOMPARE(answer, int(VaultWriterLock::Unwritable));
    QCOMPARE(TestFiles::readAll(path), left);
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(30000));
}

int main(int argc, char **argv)
{
    // Looked at before any test object exists. A child that ran the tests instead would start
    // children of its own, and its output would not be the answer its parent waits for.
    if (qEnvironmentVariableIsSet(holdVariable)) {
        QCoreApplication app(argc, argv);
        // Has to be set before holdLock() acquires, since that is its one attempt.
        if (qEnvironmentVariable(flockVariable) == QLatin1String("none"))
            VaultWriterLock::setFlockFunction(takesNoLocks);
        return holdLock();
    }
    QCoreApplication app(argc, argv);
    TestVaultWriterLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vaultwriterlock.moc"
