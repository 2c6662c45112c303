// fsyncs through the mount made durable by the vault's journal of record
// changes: a process that serves the mount is killed at each step of an
// append and of the save that folds the journal, and the next load finds
// every file whose fsync was answered, with its content; a clean end leaves
// no journal behind.

#include "drivetestmain.h"
#include "testfiles.h"
#include "filecipher.h"
#include "indexcodec.h"
#include "savedurability.h"
#include "smalldisk.h"
#include "vaultindexwatch.h"
#include "vaultwriterlock.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "vyrfile.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QTemporaryDir *g_home = nullptr;
constexpr int kFiles = 10;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QByteArray pattern(int size, int seed)
{
    QByteArray out(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = char(x >> 24);
    }
    return out;
}

// Every third file is larger than what an entry carries: its content is
// synced on its own.
int sizeOf(int i)
{
    return i % 3 == 2 ? 100 * 1024 + i : 300 + 97 * i;
}

bool writeFile(const QString &path, const QByteArray &data, bool sync)
{
    const int fd = ::open(native(path).constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size()
        && (!sync || ::fsync(fd) == 0);
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool writeSynced(const QString &path, const QByteArray &data)
{
    return writeFile(path, data, true);
}

// The vault, new: its version file written, saved and mounted; its mount
// point, empty when one of the steps failed.
QString mountNewVault(VYRVault &vault)
{
    vault.setVersion(3);
    vault.setId(QUuid::createUuid());
    if (vault.saveVaultVersion() != 0)
        return QString();
    vault.setLoaded(true);
    if (vault.save() != 0)
        return QString();
    return vault.getMountPath();
}

bool syncFolder(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

std::atomic<int> g_count{0};
int g_killAt = -1;
int g_killStage = -1;

void killOnAppend(int stage)
{
    if (stage == g_killStage && g_count.fetch_add(1) + 1 == g_killAt)
        ::raise(SIGKILL);
}

void killOnInstall(int installed)
{
    if (installed == g_killAt)
        ::raise(SIGKILL);
}

void killAfterInstall()
{
    ::raise(SIGKILL);
}

// The writer's pipe: a byte for each fsync it had answered.
int g_answers = -1;

// Waits until the writer has had n more fsyncs answered (false after 20 s).
bool answered(int n)
{
    for (int got = 0; got < n;) {
        struct pollfd p = {g_answers, POLLIN, 0};
        char c;
        if (::poll(&p, 1, 20000) != 1 || ::read(g_answers, &c, 1) != 1)
            return false;
        ++got;
    }
    return true;
}

// The save waits, where its hook is, for fsyncs answered meanwhile, then
// the process is killed.
void killWhenAnsweredDuringSave()
{
    if (answered(2)) {
        const char line[] = "\nduring the save\n";
        if (::write(STDOUT_FILENO, line, sizeof(line) - 1) < 0) {
        }
    }
    ::raise(SIGKILL);
}

void killOnInstallWhenAnswered(int installed)
{
    if (installed == g_killAt)
        killWhenAnsweredDuringSave();
}

// What the next save does before its renames: once, from its own thread.
std::function<void()> g_inSave;

void runBeforeRenames(int installed)
{
    std::function<void()> work;
    if (installed == 0)
        work.swap(g_inSave);
    if (work)
        work();
}
} // namespace

class TestDriveJournal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedAtEachStep_data();
    void killedAtEachStep();
    void cleanEndLeavesNoJournal();
    void overwriteThroughAnotherHandleIsSynced();
    void departuresBeforeAnFsync_data();
    void departuresBeforeAnFsync();
    void fsyncsOfOneFile_data();
    void fsyncsOfOneFile();
    void folderFsync_data();
    void folderFsync();
    void sqliteCommitsSurviveKills_data();
    void sqliteCommitsSurviveKills();
    void atomicSavesSurviveKills();
    void treeChangesSurviveKills();
    void gitCommitsSurviveKills();
    void loadWithoutTheLockKeepsTheJournal_data();
    void loadWithoutTheLockKeepsTheJournal();
    void lostLockChangesNothing_data();
    void lostLockChangesNothing();

private:
    QByteArray content(VYRVault *vault, const QString &path);
    VYRKey m_key = VYRKey::fromBytes(QByteArray(VYRKey::Size, 'q'));
};

void TestDriveJournal::initTestCase()
{
    VYR_REQUIRE_FUSE();
    VYRLogger::setLevel(LogLevel::Error);
    DokanWorker::registerWithVaults();
    MountType.store(MountFolder);
}

QByteArray TestDriveJournal::content(VYRVault *vault, const QString &path)
{
    std::unique_ptr<VYRItemTryLocker> locker(vault->getItem(path, false, 1000));
    auto *file = locker ? qobject_cast<VYRFile *>(locker->item()) : nullptr;
    if (!file)
        return QByteArray("<no item>");
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("plain"));
    if (FileCipher::decryptFile(file->getFullPhysicalFileName_imp(), target, vault->getCipherId(), vault->getKey()) != 0)
        return QByteArray("<not decryptable>");
    QFile f(target);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void TestDriveJournal::killedAtEachStep_data()
{
    QTest::addColumn<QString>("stage");
    // The fsync that the kill interrupted is there too when its entry was
    // on the disk before the kill.
    QTest::addColumn<int>("alsoThere");
    QTest::newRow("during an append") << "append-written" << -1;
    QTest::newRow("after an append") << "append-synced" << 4;
    QTest::newRow("during the fold, before a rename") << "fold-0" << -1;
    QTest::newRow("during the fold, between the renames") << "fold-1" << -1;
    QTest::newRow("after index.dat is replaced") << "after-index" << -1;
    // The writer goes on during the save: the fsyncs answered after the
    // save serialised the tree are in none of its indexes.
    QTest::newRow("fsyncs during the save, before a rename") << "busy-fold-0" << -1;
    QTest::newRow("fsyncs during the save, between the renames") << "busy-fold-1" << -1;
    QTest::newRow("fsyncs during the save, after index.dat is replaced") << "busy-after-index" << -1;
}

void TestDriveJournal::killedAtEachStep()
{
    QFETCH(QString, stage);
    QFETCH(int, alsoThere);
    QTemporaryDir vaultDir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VYR_JOURNAL_CHILD", vaultDir.path());
    env.insert("VYR_JOURNAL_STAGE", stage);
    env.insert("VYR_JOURNAL_KEY", QString::fromLatin1(m_key.bytes().toHex()));
    child.setProcessEnvironment(env);
    // The writer outlives the killed child for a moment: it comes to this
    // process to be reaped.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QString mount;
    QStringList synced;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("mount "))
            mount = QString::fromLocal8Bit(line.mid(6));
        else if (line.startsWith("ok "))
            synced << QString::fromLocal8Bit(line.mid(3));
    }
    if (!mount.isEmpty())
        ::umount2(native(mount).constData(), MNT_DETACH);
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    QVERIFY2(synced.size() >= 4, out.constData());
    // A save holds up no fsync of a file it does not write.
    if (stage.startsWith(QLatin1String("busy-")))
        QVERIFY2(out.contains("during the save"), out.constData());
    if (alsoThere >= 0)
        synced << QStringLiteral("/d/f%1").arg(alsoThere);

    MountType.store(MountNone);
    VYRVault back(nullptr, QString(), vaultDir.path(), 3, m_key);
    QCOMPARE(back.readVaultVersion(), 0);
    QCOMPARE(back.load(), 0);
    for (const QString &path : qAsConst(synced)) {
        const int i = path.mid(path.lastIndexOf('f') + 1).toInt();
        QVERIFY2(content(&back, path) == pattern(sizeOf(i), i), qPrintable(path));
    }
    // The folder's records agree with its content files, and a save folds
    // whatever the journal still held.
    QCOMPARE(back.save(), 0);
    QVERIFY(!VaultRecordJournal::anyIn(Brendle::VaultLayout(vaultDir.path())));
    back.unload();
    VYRVault again(nullptr, QString(), vaultDir.path(), 3, m_key);
    QCOMPARE(again.readVaultVersion(), 0);
    QCOMPARE(again.load(), 0);
    for (const QString &path : qAsConst(synced)) {
        const int i = path.mid(path.lastIndexOf('f') + 1).toInt();
        QVERIFY2(content(&again, path) == pattern(sizeOf(i), i), qPrintable(path));
    }
    again.unload();
    MountType.store(MountFolder);
}

// Mounted here: fsyncs go to the journal, and the unload folds it into the
// indexes, so the folder holds the stored layout alone.
void TestDriveJournal::cleanEndLeavesNoJournal()
{
    QTemporaryDir vaultDir;
    MountType.store(MountFolder);
    {
        VYRVault vault(nullptr, QStringLiteral("Clean"), vaultDir.path(), 3, m_key);
        const QString mp = mountNewVault(vault);
        QVERIFY(!mp.isEmpty());
        for (int i = 0; i < 4; ++i)
            QVERIFY(writeSynced(mp + QStringLiteral("/c%1").arg(i), pattern(sizeOf(i), i)));
        QVERIFY(VaultRecordJournal::anyIn(Brendle::VaultLayout(vaultDir.path())));
        vault.setLoaded(false);
        vault.unload();
        QVERIFY(!VaultRecordJournal::anyIn(Brendle::VaultLayout(vaultDir.path())));
    }
    // Opened again as the program opens a vault (its version file read
    // first, then loaded and mounted), it journals the same way.
    VYRVault back(nullptr, QString(), vaultDir.path(), 3, m_key);
    QCOMPARE(back.readVaultVersion(), 0);
    QCOMPARE(back.load(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(content(&back, QStringLiteral("/c%1").arg(i)), pattern(sizeOf(i), i));
    const QString mp = back.getMountPath();
    QVERIFY(!mp.isEmpty());
    QVERIFY(writeSynced(mp + QStringLiteral("/again"), pattern(500, 9)));
    QVERIFY(VaultRecordJournal::anyIn(Brendle::VaultLayout(vaultDir.path())));
    back.setLoaded(false);
    back.unload();
    QVERIFY(!VaultRecordJournal::anyIn(Brendle::VaultLayout(vaultDir.path())));
}

// Two handles of one small file: the second overwrites bytes in place
// (same size, twice) and the first, which wrote nothing since its own
// fsync, syncs after each. That fsync covers the other handle's bytes too, even when
// the content file's size and time came out as before (a write within the
// clock's tick): a copy of the vault folder taken then, as a kill would
// leave it, loads with the new bytes, not the older copy an entry holds.
void TestDriveJournal::overwriteThroughAnotherHandleIsSynced()
{
    QTemporaryDir vaultDir;
    QTemporaryDir copyDir;
    QTemporaryDir fifoDir;
    QString fifoPath;
    MountType.store(MountFolder);
    const QByteArray first = pattern(1000, 1);
    const QByteArray second = pattern(1000, 2);
    const QByteArray third = pattern(1000, 3);
    {
        VYRVault vault(nullptr, QStringLiteral("Handles"), vaultDir.path(), 3, m_key);
        const QString mp = mountNewVault(vault);
        QVERIFY(!mp.isEmpty());
        const QByteArray path = native(mp + QStringLiteral("/f"));
        const int a = ::open(path.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        QVERIFY(a >= 0);
        QCOMPARE(::write(a, first.constData(), size_t(first.size())), ssize_t(first.size()));
        QCOMPARE(::fsync(a), 0);
        // The one content file of the vault (the open handle holds its item).
        QString physical;
        QDirIterator files(vaultDir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString candidate = files.next();
            const QString dir = QFileInfo(candidate).dir().dirName();
            if (dir.size() == 2 && QFileInfo(candidate).fileName().startsWith(dir))
                physical = candidate;
        }
        QVERIFY(!physical.isEmpty());
        const int b = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(b >= 0);
        // The other handle's first write changes the record; the fsync
        // after it puts those bytes in an entry.
        QCOMPARE(::pwrite(b, second.constData(), size_t(second.size()), 0), ssize_t(second.size()));
        QCOMPARE(::fsync(a), 0);
        struct stat before;
        QCOMPARE(::stat(native(physical).constData(), &before), 0);
        QCOMPARE(::pwrite(b, third.constData(), size_t(third.size()), 0), ssize_t(third.size()));
        // As if the last two writes fell within one tick of the file
        // system's clock.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, native(physical).constData(), times, 0), 0);
        QCOMPARE(::fsync(a), 0);
        QCOMPARE(::close(b), 0);
        // What the disk holds now, the writer lock aside (a kill frees it).
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        QVERIFY(VaultRecordJournal::anyIn(Brendle::VaultLayout(copyDir.path())));
        // A second copy with a FIFO where the content file was: the replay
        // neither waits on it nor puts anything in its place.
        QVERIFY(TestFiles::copyAsKillLeaves(copyDir.path(), fifoDir.path()));
        fifoPath = fifoDir.filePath(QDir(vaultDir.path()).relativeFilePath(physical));
        QVERIFY(QFile::remove(fifoPath));
        QCOMPARE(::mkfifo(native(fifoPath).constData(), 0600), 0);
        ::close(a);
        vault.setLoaded(false);
        vault.unload();
    }
    MountType.store(MountNone);
    VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
    QCOMPARE(back.readVaultVersion(), 0);
    QCOMPARE(back.load(), 0);
    QCOMPARE(content(&back, QStringLiteral("/f")), third);
    back.unload();
    {
        VYRVault fifo(nullptr, QString(), fifoDir.path(), 3, m_key);
        QCOMPARE(fifo.readVaultVersion(), 0);
        QCOMPARE(fifo.load(), 0);
        struct stat st;
        QCOMPARE(::lstat(native(fifoPath).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        // The generation stays for a load that can write the bytes back.
        QVERIFY(VaultRecordJournal::anyIn(Brendle::VaultLayout(fifoDir.path())));
        fifo.unload();
    }
    MountType.store(MountFolder);
}

namespace {
// Every folder of the tree below container: no two children share a name
// (in any case), no item is there twice. The paths of the files, in *files.
bool treeAgrees(VYRItemContainer *container, const QString &path, QSet<QUuid> *ids, QStringList *files)
{
    container->getCount(); // reads the folder's index
    QSet<QString> names;
    for (VYRItem *child : container->children()) {
        if (names.contains(child->getName().toCaseFolded()) || ids->contains(child->getId())) {
            qWarning() << "twice:" << path + QLatin1Char('/') + child->getName();
            return false;
        }
        names << child->getName().toCaseFolded();
        *ids << child->getId();
        const QString childPath = path + QLatin1Char('/') + child->getName();
        if (auto *sub = qobject_cast<VYRItemContainer *>(child)) {
            if (!treeAgrees(sub, childPath, ids, files))
                return false;
        } else {
            *files << childPath;
        }
    }
    return true;
}
} // namespace

void TestDriveJournal::departuresBeforeAnFsync_data()
{
    // What the saved vault holds, what is done through the mount after
    // the save (no fsync of a folder), the file whose fsync follows (its
    // new content written then), and whether that fsync leaves the
    // indexes as they were (its entry journaled).
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("synced");
    QTest::addColumn<bool>("journaled");
    // A file being made leaves no name behind, not even the one it had
    // before it was named.
    QTest::newRow("new files, one named as new items start") << QStringList{"/d/k"} << QStringList{"new /n"}
                                                            << "/file" << true;
    QTest::newRow("renamed in its folder, then synced") << QStringList{"/a"} << QStringList{"mv /a /b"} << "/b" << true;
    QTest::newRow("renamed in its folder, the name taken again")
        << QStringList{"/a"} << QStringList{"mv /a /b"} << "/a" << false;
    QTest::newRow("moved to another folder") << QStringList{"/d1/x", "/d2/k"} << QStringList{"mv /d1/x /d2/x"}
                                             << "/d2/x" << false;
    QTest::newRow("a folder moved, a file in it synced")
        << QStringList{"/p/d/x", "/q/k"} << QStringList{"mv /p/d /q/d"} << "/q/d/x" << false;
    QTest::newRow("replaced by a rename") << QStringList{"/t"} << QStringList{"new /s", "mv /s /t"} << "/t" << false;
    QTest::newRow("deleted, another file synced") << QStringList{"/gone", "/d/k"} << QStringList{"rm /gone"}
                                                  << "/d/new" << true;
    QTest::newRow("a folder removed and made again")
        << QStringList{"/D/f"} << QStringList{"rm /D/f", "rmdir /D", "mkdir /D"} << "/D/g" << false;
}

// Names and items that left a folder since the last save: an fsync after
// them is made durable without putting a name in a folder twice or an
// item in two folders, whichever road it takes; one whose entry meets
// none of them keeps to the journal. What the folder holds then (a kill
// leaves it so) loads with the synced content, and every other file the
// copy names decrypts.
void TestDriveJournal::departuresBeforeAnFsync()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, steps);
    QFETCH(QString, synced);
    QFETCH(bool, journaled);
    QTemporaryDir vaultDir;
    QTemporaryDir copyDir;
    MountType.store(MountFolder);
    const QByteArray fresh = pattern(777, 77);
    {
        VYRVault vault(nullptr, QStringLiteral("Departures"), vaultDir.path(), 3, m_key);
        const QString mp = mountNewVault(vault);
        QVERIFY(!mp.isEmpty());
        for (int i = 0; i < saved.size(); ++i) {
            QVERIFY(QDir().mkpath(QFileInfo(mp + saved.at(i)).absolutePath()));
            QVERIFY(writeFile(mp + saved.at(i), pattern(300 + i, i), false));
        }
        QCOMPARE(vault.save(), 0);
        for (const QString &step : qAsConst(steps)) {
            const QStringList w = step.split(QLatin1Char(' '));
            const QByteArray a = native(mp + w.at(1));
            if (w.at(0) == QLatin1String("mv"))
                QVERIFY2(::rename(a.constData(), native(mp + w.at(2)).constData()) == 0, qPrintable(step));
            else if (w.at(0) == QLatin1String("rm"))
                QVERIFY2(::unlink(a.constData()) == 0, qPrintable(step));
            else if (w.at(0) == QLatin1String("rmdir"))
                QVERIFY2(::rmdir(a.constData()) == 0, qPrintable(step));
            else if (w.at(0) == QLatin1String("mkdir"))
                QVERIFY2(::mkdir(a.constData(), 0700) == 0, qPrintable(step));
            else
                QVERIFY(writeFile(mp + w.at(1), pattern(500, 50), false));
        }
        const QString index = Brendle::VaultLayout(vaultDir.path()).indexFile();
        const QByteArray before = VaultRecordJournal::digestOf(index);
        QVERIFY(writeFile(mp + synced, fresh, true));
        if (journaled)
            QCOMPARE(VaultRecordJournal::digestOf(index), before);
        vault.waitForRemovals(); // a save's removals of what it left out
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        vault.setLoaded(false);
        vault.unload();
    }
    MountType.store(MountNone);
    VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
    QCOMPARE(back.readVaultVersion(), 0);
    QCOMPARE(back.load(), 0);
    QSet<QUuid> ids;
    QStringList files;
    QVERIFY(treeAgrees(&back, QString(), &ids, &files));
    QCOMPARE(content(&back, synced), fresh);
    for (const QString &path : qAsConst(files))
        QVERIFY2(!content(&back, path).startsWith('<'), qPrintable(path));
    back.unload();
    MountType.store(MountFolder);
}

void TestDriveJournal::folderFsync_data()
{
    // Done through the mount after a save of /d/a, /d/b and /e/c (no fsync
    // of a file), then an fsync of /d: the names /d holds then. The change
    // is in the journal as it was made; the fsync syncs the journal, and
    // no index is written (index.dat stays as it was).
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing") << "" << QStringList{"a", "b"};
    QTest::newRow("a create") << "new /d/n" << QStringList{"a", "b", "n"};
    QTest::newRow("a rename") << "mv /d/a /d/z" << QStringList{"b", "z"};
    QTest::newRow("a rename over another") << "mv /d/a /d/b" << QStringList{"b"};
    QTest::newRow("an unlink") << "rm /d/a" << QStringList{"b"};
    QTest::newRow("a folder made") << "mkdir /d/s" << QStringList{"a", "b", "s"};
    QTest::newRow("a change in another folder") << "new /e/n" << QStringList{"a", "b"};
    QTest::newRow("a move out of another folder") << "mv /e/c /d/c" << QStringList{"a", "b", "c"};
}

// What an fsync of a folder answers is on the disk when it answers: a
// copy of the vault folder (as a kill leaves it) loads with the folder's
// names as they were then, from the journal; no save is needed for it.
void TestDriveJournal::folderFsync()
{
    QFETCH(QString, step);
    QFETCH(QStringList, names);
    QTemporaryDir vaultDir;
    QTemporaryDir copyDir;
    MountType.store(MountFolder);
    {
        VYRVault vault(nullptr, QStringLiteral("Folders"), vaultDir.path(), 3, m_key);
        const QString mp = mountNewVault(vault);
        QVERIFY(!mp.isEmpty());
        QVERIFY(QDir().mkpath(mp + QStringLiteral("/d")) && QDir().mkpath(mp + QStringLiteral("/e")));
        for (const char *name : {"/d/a", "/d/b", "/e/c"})
            QVERIFY(writeFile(mp + QLatin1String(name), pattern(300, name[3]), false));
        // The kernel tells of a close after close() returned: saved once
        // the last of them has come.
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(50);
            QCOMPARE(vault.save(), 0);
        }
        QVERIFY(!vault.isModified());
        const QStringList w = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!w.isEmpty()) {
            const QByteArray a = native(mp + w.at(1));
            if (w.at(0) == QLatin1String("mv"))
                QVERIFY2(::rename(a.constData(), native(mp + w.at(2)).constData()) == 0, qPrintable(step));
            else if (w.at(0) == QLatin1String("rm"))
                QVERIFY2(::unlink(a.constData()) == 0, qPrintable(step));
            else if (w.at(0) == QLatin1String("mkdir"))
                QVERIFY2(::mkdir(a.constData(), 0700) == 0, qPrintable(step));
            else
                QVERIFY(writeFile(mp + w.at(1), pattern(500, 50), false));
        }
        const QString index = Brendle::VaultLayout(vaultDir.path()).indexFile();
        const VaultIndexWatch::Stamp before = VaultIndexWatch::stampOf(index);
        QVERIFY(syncFolder(mp + QStringLiteral("/d")));
        QVERIFY(VaultIndexWatch::stampOf(index) == before);
        vault.waitForRemovals();
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        // Asked again with nothing new since: at once. The close of a file
        // made by the step may reach the drive after the first fsync (the
        // kernel tells of it after close() returned), so one more fsync
        // takes what that close brought first.
        QTest::qWait(100);
        QVERIFY(syncFolder(mp + QStringLiteral("/d")));
        const VaultIndexWatch::Stamp after = VaultIndexWatch::stampOf(index);
        QVERIFY(syncFolder(mp + QStringLiteral("/d")));
        QCOMPARE(VaultIndexWatch::stampOf(index), after);
        vault.setLoaded(false);
        vault.unload();
    }
    MountType.store(MountNone);
    VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
    QCOMPARE(back.readVaultVersion(), 0);
    QCOMPARE(back.load(), 0);
    QSet<QUuid> ids;
    QStringList files;
    QVERIFY(treeAgrees(&back, QString(), &ids, &files));
    QStringList found;
    for (const QString &path : qAsConst(files)) {
        if (path.startsWith(QLatin1String("/d/")))
            found << path.mid(3);
    }
    std::unique_ptr<VYRItemTryLocker> d(back.getItem(QStringLiteral("/d"), false, 1000));
    auto *folder = d ? qobject_cast<VYRItemContainer *>(d->item()) : nullptr;
    QVERIFY(folder);
    for (VYRItem *child : folder->children()) {
        if (qobject_cast<VYRItemContainer *>(child))
            found << child->getName();
    }
    d.reset();
    found.sort();
    QCOMPARE(found, names);
    for (const QString &path : qAsConst(files))
        QVERIFY2(!content(&back, path).startsWith('<'), qPrintable(path));
    back.unload();
    MountType.store(MountFolder);
}

void TestDriveJournal::fsyncsOfOneFile_data()
{
    // Done to one file through one handle, in order: "size N" (grown with
    // new bytes, or cut), "over" (new bytes in place), "fsync", "save";
    // "save: ..." runs its steps during the save, once it has written its
    // indexes, before it puts any in place; "killed in save: ..." then
    // takes the vault folder, as a kill before the save named its renames
    // leaves it. Otherwise the folder is taken after the last step.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("grown past what an entry holds")
        << QStringList{"size 1000", "fsync", "size 103400", "fsync"};
    QTest::newRow("cut and written again") << QStringList{"size 1000", "fsync", "size 0", "size 102400", "fsync"};
    QTest::newRow("grown twice within what an entry holds, then past it")
        << QStringList{"size 30000", "fsync", "size 65000", "fsync", "size 100000", "fsync"};
    QTest::newRow("grown twice within what an entry holds")
        << QStringList{"size 30000", "fsync", "size 65000", "fsync"};
    // The fsync after the save needs no record: the entry during the save
    // holds it, and the bytes written over it within the second change no
    // time of the record.
    QTest::newRow("synced during a save, written over in place after it")
        << QStringList{"size 1000", "save: fsync", "over", "fsync"};
    QTest::newRow("synced during a save, written over twice after it")
        << QStringList{"size 1000", "save: fsync", "over", "fsync", "over", "fsync"};
    QTest::newRow("a copy before the save's fold, the file grown past it during the fold")
        << QStringList{"size 1000", "fsync", "killed in save: size 103400, fsync"};
    QTest::newRow("a copy during the save, a save that folds it, written over")
        << QStringList{"size 1000", "save: fsync", "save", "over", "fsync"};
}

// fsyncs of one file through the mount, some of its entries with a copy of
// the bytes and some without: what the disk holds (a kill leaves it so)
// loads with the bytes of the last fsync under a record of their size,
// whatever older entries held, and keeps them through a save and a load.
void TestDriveJournal::fsyncsOfOneFile()
{
    QFETCH(QStringList, steps);
    QTemporaryDir vaultDir;
    QTemporaryDir copyDir;
    MountType.store(MountFolder);
    QByteArray bytes; // what the file holds
    QByteArray synced; // what it held at its last fsync
    QByteArray taken;  // what it held when the folder was taken
    bool copied = false;
    int seed = 0;
    {
        VYRVault vault(nullptr, QStringLiteral("One file"), vaultDir.path(), 3, m_key);
        const QString mp = mountNewVault(vault);
        QVERIFY(!mp.isEmpty());
        QVERIFY(QDir().mkpath(mp + QStringLiteral("/d")));
        const int fd = ::open(native(mp + QStringLiteral("/d/f")).constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const auto step = [&](const QString &what) {
            if (what.startsWith(QLatin1String("size "))) {
                const int size = what.mid(5).toInt();
                if (size > bytes.size()) {
                    const QByteArray more = pattern(size - bytes.size(), ++seed);
                    if (::pwrite(fd, more.constData(), size_t(more.size()), bytes.size()) != more.size())
                        return false;
                    bytes += more;
                } else {
                    if (::ftruncate(fd, size) != 0)
                        return false;
                    bytes.truncate(size);
                }
                return true;
            }
            if (what == QLatin1String("over")) {
                bytes = pattern(bytes.size(), ++seed);
                return ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
            }
            if (what == QLatin1String("fsync")) {
                synced = bytes;
                return ::fsync(fd) == 0;
            }
            if (what == QLatin1String("save"))
                return vault.save() == 0;
            return false;
        };
        for (const QString &s : qAsConst(steps)) {
            const int colon = s.indexOf(QLatin1Char(':'));
            if (colon < 0) {
                QVERIFY2(step(s), qPrintable(s));
                continue;
            }
            const bool killed = s.startsWith(QLatin1String("killed"));
            bool done = false;
            g_inSave = [&] {
                for (const QString &w : s.mid(colon + 1).split(QLatin1Char(','))) {
                    if (!step(w.trimmed()))
                        return;
                }
                if (killed) {
                    taken = synced;
                    const Brendle::VaultLayout layout(copyDir.path());
                    copied = TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path())
                             && (!QFile::exists(layout.installJournalFile())
                                 || QFile::remove(layout.installJournalFile()));
                }
                done = !killed || copied;
            };
            IndexWriteBatch::setInstallStepHook(runBeforeRenames);
            const int saved = vault.save();
            IndexWriteBatch::setInstallStepHook(nullptr);
            g_inSave = nullptr;
            QVERIFY2(done, qPrintable(s));
            QCOMPARE(saved, 0);
            if (killed)
                break;
        }
        if (!copied) {
            taken = synced;
            QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        }
        ::close(fd);
        vault.setLoaded(false);
        vault.unload();
    }
    MountType.store(MountNone);
    for (int load = 0; load < 2; ++load) {
        VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
        QCOMPARE(back.readVaultVersion(), 0);
        QCOMPARE(back.load(), 0);
        {
            std::unique_ptr<VYRItemTryLocker> locker(back.getItem(QStringLiteral("/d/f"), false, 1000));
            QVERIFY(locker && locker->item());
            QCOMPARE(locker->item()->getSize(), qint64(taken.size()));
        }
        QVERIFY(content(&back, QStringLiteral("/d/f")) == taken);
        // Folded into the indexes, the same again at the next load.
        QCOMPARE(back.save(), 0);
        back.unload();
    }
    MountType.store(MountFolder);
}

void TestDriveJournal::loadWithoutTheLockKeepsTheJournal_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full disk, no lock file") << false;
    QTest::newRow("read-only folder made writable") << true;
}

// A vault folder as a kill leaves it, its fsynced files in the journal,
// loaded where no writer lock can be had: once the folder can be written,
// a save takes the lock but folds nothing the load did not replay; a
// fresh load has every fsynced file.
void TestDriveJournal::loadWithoutTheLockKeepsTheJournal()
{
    QFETCH(bool, readOnly);
    QTemporaryDir vaultDir;
    QTemporaryDir diskDir;
    SmallDisk disk;
    if (::geteuid() != 0 || !disk.mount(diskDir.path(), "8m"))
        QSKIP("a small disk of its own needs the superuser");
    const QString copy = diskDir.path() + QStringLiteral("/vault");
    constexpr int synced = 5;
    MountType.store(MountFolder);
    {
        VYRVault vault(nullptr, QStringLiteral("Crashed"), vaultDir.path(), 3, m_key);
        const QString mp = mountNewVault(vault);
        QVERIFY(!mp.isEmpty());
        for (int i = 0; i < synced; ++i)
            QVERIFY(writeSynced(mp + QStringLiteral("/s%1").arg(i), pattern(sizeOf(i), i)));
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copy));
        vault.setLoaded(false);
        vault.unload();
    }
    QVERIFY(VaultRecordJournal::anyIn(Brendle::VaultLayout(copy)));
    MountType.store(MountNone);
    {
        VYRVault lockless(nullptr, QString(), copy, 3, m_key);
        QCOMPARE(lockless.readVaultVersion(), 0);
        QVERIFY(readOnly ? disk.setReadOnly(true) : disk.fill());
        QCOMPARE(lockless.load(), 0);
        QVERIFY(!lockless.holdsWriterLock());
        QVERIFY(lockless.journalNotShown());
        if (readOnly)
            QVERIFY(disk.setReadOnly(false));
        else
            disk.empty();
        lockless.markModified();
        QVERIFY(lockless.save() != 0);
        QVERIFY(!lockless.lastSaveError().isEmpty());
        lockless.unload();
    }
    VYRVault fresh(nullptr, QString(), copy, 3, m_key);
    QCOMPARE(fresh.readVaultVersion(), 0);
    QCOMPARE(fresh.load(), 0);
    QVERIFY(fresh.holdsWriterLock());
    QVERIFY(!fresh.journalNotShown());
    for (int i = 0; i < synced; ++i)
        QCOMPARE(content(&fresh, QStringLiteral("/s%1").arg(i)), pattern(sizeOf(i), i));
    QCOMPARE(fresh.save(), 0);
    QVERIFY(!VaultRecordJournal::anyIn(Brendle::VaultLayout(copy)));
    fresh.unload();
    MountType.store(MountFolder);
}

namespace {
// The lines a process wrote to its standard output until one starts with
// prefix (that one included), or until it ended or 20 s passed.
QList<QByteArray> linesUntil(QProcess &process, const QByteArray &prefix, QByteArray *pending)
{
    QList<QByteArray> lines;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        int eol;
        while ((eol = pending->indexOf('\n')) >= 0) {
            lines << pending->left(eol);
            pending->remove(0, eol + 1);
            if (lines.last().startsWith(prefix))
                return lines;
        }
        if (waited.elapsed() > 20000 || process.state() == QProcess::NotRunning)
            return lines;
        process.waitForReadyRead(200);
        *pending += process.readAllStandardOutput();
    }
}

// Starts a process that serves the vault of vaultDir through a mount below
// home (made there first when there is none); the mount point, empty when
// it did not come up.
QString startServing(QProcess &server, const QString &vaultDir, const QString &home, const VYRKey &key)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VYR_JOURNAL_CHILD", vaultDir);
    env.insert("VYR_JOURNAL_STAGE", "serve");
    env.insert("VYR_JOURNAL_KEY", QString::fromLatin1(key.bytes().toHex()));
    env.insert("TMPDIR", home);
    server.setProcessEnvironment(env);
    server.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!server.waitForStarted())
        return QString();
    QByteArray pending;
    const QList<QByteArray> started = linesUntil(server, "mount ", &pending);
    if (started.isEmpty() || !started.last().startsWith("mount ")) {
        qWarning() << server.readAllStandardError();
        return QString();
    }
    return QString::fromLocal8Bit(started.last().mid(6));
}

// Runs sqlite3 on a database; its standard output (null when it failed).
QByteArray sqliteRun(const QString &sqlite, const QString &db, const QByteArray &script)
{
    QProcess p;
    p.start(sqlite, {QStringLiteral("-bail"), QStringLiteral("-batch"), db});
    if (!p.waitForStarted())
        return QByteArray();
    p.write(script);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
    const QByteArray out = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "sqlite3:" << p.readAllStandardError();
        return QByteArray();
    }
    return out;
}
} // namespace

// A program's own durability through the mount: sqlite in WAL mode commits
// row after row (each commit an fsync of its log, which it writes over in
// place after each checkpoint) while the process that serves the mount is
// killed at a random moment. Each round's vault folder, as the kill left
// it, loads and the database holds every row whose commit was answered;
// the next round's process loads the folder itself and goes on.
void TestDriveJournal::sqliteCommitsSurviveKills_data()
{
    QTest::addColumn<QByteArray>("mode");
    // The log written over in place after each checkpoint; the rollback
    // journal made, synced and deleted (or emptied) for each commit, the
    // database's folder synced after it.
    QTest::newRow("wal") << QByteArray("PRAGMA journal_mode=WAL;\nPRAGMA wal_autocheckpoint=16;\n");
    QTest::newRow("rollback") << QByteArray("PRAGMA journal_mode=DELETE;\n");
}

void TestDriveJournal::sqliteCommitsSurviveKills()
{
    QFETCH(QByteArray, mode);
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty())
        QSKIP("sqlite3 is not installed");
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo() << "random seed" << seed;
    QTemporaryDir vaultDir;
    QSet<int> committed;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        // Its home, and the mount below it, go with this round.
        QTemporaryDir childTmp;
        QProcess server;
        const QString mount = startServing(server, vaultDir.path(), childTmp.path(), m_key);
        QVERIFY(!mount.isEmpty());

        QProcess db;
        db.start(sqlite, {QStringLiteral("-bail"), QStringLiteral("-batch"), mount + QStringLiteral("/db")});
        QVERIFY(db.waitForStarted());
        db.write(mode + "PRAGMA synchronous=FULL;\nCREATE TABLE IF NOT EXISTS t(n INTEGER PRIMARY KEY, pad BLOB);\n");
        QByteArray answers;
        const int commits = random.bounded(10, 160);
        bool ended = false;
        for (int i = 0; i < commits && !ended; ++i) {
            const int n = round * 100000 + i;
            const QByteArray insert = QStringLiteral("INSERT INTO t VALUES(%1, randomblob(%2));\nSELECT 'row %1';\n")
                                          .arg(n)
                                          .arg(random.bounded(100, 6000))
                                          .toLatin1();
            db.write(insert);
            if (i + 1 == commits) {
                // Killed while the commit may be on its way.
                QThread::usleep(random.bounded(4000));
                break;
            }
            const QByteArray row = "row " + QByteArray::number(n);
            const QList<QByteArray> lines = linesUntil(db, row, &answers);
            ended = lines.isEmpty() || lines.last() != row;
            if (!ended)
                committed << n;
        }
        ::kill(pid_t(server.processId()), SIGKILL);
        QVERIFY(server.waitForFinished(20000));
        ::umount2(native(mount).constData(), MNT_DETACH);
        db.closeWriteChannel();
        if (!db.waitForFinished(20000)) {
            db.kill();
            db.waitForFinished();
        }
        // The last commit, answered before the kill or not.
        answers += db.readAllStandardOutput();
        for (const QByteArray &line : answers.split('\n')) {
            if (line.startsWith("row "))
                committed << line.mid(4).toInt();
        }
        QVERIFY2(!ended, qPrintable(QStringLiteral("round %1: a commit failed before the kill: %2")
                                        .arg(round)
                                        .arg(QString::fromLocal8Bit(db.readAllStandardError()))));

        // What the kill left, loaded afresh and mounted.
        QTemporaryDir copyDir;
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
        QCOMPARE(back.readVaultVersion(), 0);
        QCOMPARE(back.load(), 0);
        const QString mp = back.getMountPath();
        QVERIFY(!mp.isEmpty());
        const QByteArray out = sqliteRun(sqlite, mp + QStringLiteral("/db"), "PRAGMA integrity_check;\nSELECT n FROM t;\n");
        back.setLoaded(false);
        back.unload();
        QList<QByteArray> lines = out.split('\n');
        QVERIFY2(!lines.isEmpty() && lines.first() == "ok", qPrintable(QStringLiteral("round %1 (seed %2): %3")
                                                                       .arg(round)
                                                                       .arg(seed)
                                                                       .arg(QString::fromLocal8Bit(out))));
        QSet<int> present;
        for (const QByteArray &line : lines.mid(1)) {
            if (!line.isEmpty())
                present << line.toInt();
        }
        const QSet<int> missing = committed - present;
        if (!missing.isEmpty()) {
            QList<int> m = missing.values();
            std::sort(m.begin(), m.end());
            QList<int> p = present.values();
            std::sort(p.begin(), p.end());
            qWarning() << "missing" << m << "present" << p;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("round %1 (seed %2): %3 of %4 committed rows missing")
                                                   .arg(round)
                                                   .arg(seed)
                                                   .arg(missing.size())
                                                   .arg(committed.size())));
    }
    qInfo() << committed.size() << "rows committed over" << kRounds << "rounds";
}

// The safe save of editors and package managers: a new copy written under
// a temporary name and synced, renamed over the document, the folder synced;
// the process that serves the mount is killed at a random moment, round
// after round on one vault folder. The document loads whole, as the last
// save answered or one begun after it, never an older one.
void TestDriveJournal::atomicSavesSurviveKills()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo() << "random seed" << seed;
    QTemporaryDir vaultDir;
    auto document = [](int version) { return pattern(200 + (version * 7919) % 150000, version); };
    int answered = -1;
    int version = 0;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir childTmp;
        QProcess server;
        const QString mount = startServing(server, vaultDir.path(), childTmp.path(), m_key);
        QVERIFY(!mount.isEmpty());
        std::atomic<bool> stop{false};
        std::atomic<int> lastAnswered{answered};
        std::atomic<int> begun{answered};
        std::thread saver([&, first = version] {
            for (int v = first; !stop.load(); ++v) {
                begun.store(v);
                const QString temp = mount + QStringLiteral("/doc.txt.tmp");
                if (!writeSynced(temp, document(v))
                    || ::rename(native(temp).constData(), native(mount + QStringLiteral("/doc.txt")).constData()) != 0
                    || !syncFolder(mount))
                    return;
                lastAnswered.store(v);
            }
        });
        QThread::msleep(random.bounded(50, 600));
        ::kill(pid_t(server.processId()), SIGKILL);
        QVERIFY(server.waitForFinished(20000));
        stop.store(true);
        ::umount2(native(mount).constData(), MNT_DETACH);
        saver.join();
        answered = lastAnswered.load();
        version = begun.load() + 1;

        QTemporaryDir copyDir;
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        MountType.store(MountNone);
        VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
        QCOMPARE(back.readVaultVersion(), 0);
        QCOMPARE(back.load(), 0);
        if (answered >= 0) {
            const QByteArray loaded = content(&back, QStringLiteral("/doc.txt"));
            bool found = false;
            for (int v = answered; v <= begun.load() && !found; ++v)
                found = loaded == document(v);
            QVERIFY2(found, qPrintable(QStringLiteral("round %1 (seed %2): the document is not the one of save %3 "
                                                      "or a later one (%4 bytes)")
                                           .arg(round)
                                           .arg(seed)
                                           .arg(answered)
                                           .arg(loaded.size())));
        }
        back.unload();
        MountType.store(MountFolder);
    }
    QVERIFY2(answered > 0, "no save was answered");
    qInfo() << answered + 1 << "saves answered over" << kRounds << "rounds";
}

namespace {
// The files (path: bytes) and folders (path: "<dir>") below a folder.
QMap<QString, QByteArray> treeBelow(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            tree.insert(rel, "<dir>");
        } else {
            QFile file(path);
            tree.insert(rel, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
        }
    }
    return tree;
}

// What differs between two trees, by path.
QString difference(const QMap<QString, QByteArray> &found, const QMap<QString, QByteArray> &wanted)
{
    QStringList parts;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!wanted.contains(it.key()))
            parts << QStringLiteral("+") + it.key();
        else if (wanted.value(it.key()) != it.value())
            parts << QStringLiteral("~%1 (%2 bytes, %3 wanted)")
                         .arg(it.key())
                         .arg(it.value().size())
                         .arg(wanted.value(it.key()).size());
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (!found.contains(it.key()))
            parts << QStringLiteral("-") + it.key();
    }
    return parts.join(QLatin1Char(' '));
}

QString describe(const QMap<QString, QByteArray> &tree)
{
    QStringList parts;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + (it.value() == "<dir>" ? QStringLiteral("dir") : QString::number(it.value().size()));
    return parts.join(QLatin1Char(' '));
}
} // namespace

// A program's changes of the tree without a single fsync (creates, writes,
// renames in place and over other files, moves between folders, removals,
// new and removed folders) while the process that serves the mount is
// killed at a random moment: the next load finds the tree exactly as the
// loop left it, but for the one call in flight.
void TestDriveJournal::treeChangesSurviveKills()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo() << "random seed" << seed;
    QTemporaryDir vaultDir;
    QMap<QString, QByteArray> expected; // what the loop's answered calls left
    int serial = 0;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir childTmp;
        QProcess server;
        const QString mount = startServing(server, vaultDir.path(), childTmp.path(), m_key);
        QVERIFY(!mount.isEmpty());
        std::atomic<bool> stop{false};
        // The state before the call in flight and, once it has been
        // answered, after it: the kill leaves one of the two.
        QMap<QString, QByteArray> before = expected;
        QMap<QString, QByteArray> after = expected;
        QList<QMap<QString, QByteArray>> inFlight; // further states the call may leave
        std::mutex stateMutex;
        std::thread loop([&, opSeed = random.generate()] {
            QRandomGenerator ops(opSeed);
            QMap<QString, QByteArray> tree = expected;
            auto files = [&tree] {
                QStringList out;
                for (auto it = tree.cbegin(); it != tree.cend(); ++it)
                    if (it.value() != "<dir>")
                        out << it.key();
                return out;
            };
            auto dirs = [&tree] {
                QStringList out{QString()};
                for (auto it = tree.cbegin(); it != tree.cend(); ++it)
                    if (it.value() == "<dir>")
                        out << it.key();
                return out;
            };
            auto in = [](const QString &dir, const QString &name) { return dir.isEmpty() ? name : dir + '/' + name; };
            auto full = [&mount](const QString &rel) { return native(mount + '/' + rel); };
            while (!stop.load()) {
                QMap<QString, QByteArray> next = tree;
                QList<QMap<QString, QByteArray>> partial;
                const QStringList fs = files();
                const QStringList ds = dirs();
                const int kind = ops.bounded(10);
                bool ok = true;
                std::function<bool()> call;
                if (kind <= 2 || fs.size() < 3) {
                    // A new file, written with one call.
                    const QString rel = in(ds.at(ops.bounded(ds.size())), QStringLiteral("f%1").arg(++serial));
                    const QByteArray bytes = pattern(ops.bounded(0, 9000), serial);
                    next.insert(rel, bytes);
                    QMap<QString, QByteArray> empty = tree;
                    empty.insert(rel, QByteArray());
                    partial << empty;
                    call = [=] {
                        const int fd = ::open(full(rel).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                        if (fd < 0)
                            return false;
                        const bool wrote = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
                        return ::close(fd) == 0 && wrote;
                    };
                } else if (kind == 3) {
                    // Appended to.
                    const QString rel = fs.at(ops.bounded(fs.size()));
                    const QByteArray more = pattern(ops.bounded(1, 5000), ++serial);
                    next[rel] = tree.value(rel) + more;
                    call = [=] {
                        const int fd = ::open(full(rel).constData(), O_WRONLY | O_APPEND);
                        if (fd < 0)
                            return false;
                        const bool wrote = ::write(fd, more.constData(), size_t(more.size())) == more.size();
                        return ::close(fd) == 0 && wrote;
                    };
                } else if (kind <= 5) {
                    // Renamed, in its folder or into another, over a file
                    // there or to a new name.
                    const QString from = fs.at(ops.bounded(fs.size()));
                    QString to;
                    if (ops.bounded(2) == 0) {
                        to = fs.at(ops.bounded(fs.size()));
                    } else {
                        to = in(ds.at(ops.bounded(ds.size())), QStringLiteral("r%1").arg(++serial));
                    }
                    if (to == from)
                        continue;
                    next.insert(to, next.take(from));
                    call = [=] { return ::rename(full(from).constData(), full(to).constData()) == 0; };
                } else if (kind == 6) {
                    const QString rel = fs.at(ops.bounded(fs.size()));
                    next.remove(rel);
                    call = [=] { return ::unlink(full(rel).constData()) == 0; };
                } else if (kind == 7) {
                    if (ds.size() > 6)
                        continue;
                    const QString rel = in(ds.at(ops.bounded(ds.size())), QStringLiteral("d%1").arg(++serial));
                    next.insert(rel, "<dir>");
                    call = [=] { return ::mkdir(full(rel).constData(), 0700) == 0; };
                } else if (kind == 8) {
                    // An empty folder removed, or a folder moved.
                    QStringList empty;
                    for (const QString &d : ds) {
                        bool has = d.isEmpty();
                        for (auto it = tree.cbegin(); it != tree.cend() && !has; ++it)
                            has = it.key().startsWith(d + '/');
                        if (!has)
                            empty << d;
                    }
                    if (empty.isEmpty())
                        continue;
                    const QString rel = empty.at(ops.bounded(empty.size()));
                    next.remove(rel);
                    call = [=] { return ::rmdir(full(rel).constData()) == 0; };
                } else {
                    if (ds.size() < 2)
                        continue;
                    const QString from = ds.at(1 + ops.bounded(ds.size() - 1));
                    const QString into = ds.at(ops.bounded(ds.size()));
                    if (into == from || into.startsWith(from + '/'))
                        continue;
                    const QString to = in(into, QStringLiteral("m%1").arg(++serial));
                    next.clear();
                    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
                        if (it.key() == from || it.key().startsWith(from + '/'))
                            next.insert(to + it.key().mid(from.size()), it.value());
                        else
                            next.insert(it.key(), it.value());
                    }
                    call = [=] { return ::rename(full(from).constData(), full(to).constData()) == 0; };
                }
                {
                    std::lock_guard<std::mutex> lock(stateMutex);
                    before = tree;
                    after = next;
                    inFlight = partial;
                }
                ok = call();
                if (!ok || stop.load())
                    return;
                tree = next;
                std::lock_guard<std::mutex> lock(stateMutex);
                before = after = tree;
                inFlight.clear();
            }
        });
        QThread::msleep(random.bounded(100, 900));
        ::kill(pid_t(server.processId()), SIGKILL);
        QVERIFY(server.waitForFinished(20000));
        stop.store(true);
        ::umount2(native(mount).constData(), MNT_DETACH);
        loop.join();

        QTemporaryDir copyDir;
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
        QCOMPARE(back.readVaultVersion(), 0);
        QCOMPARE(back.load(), 0);
        const QString mp = back.getMountPath();
        QVERIFY(!mp.isEmpty());
        const QMap<QString, QByteArray> found = treeBelow(mp);
        back.setLoaded(false);
        back.unload();
        std::lock_guard<std::mutex> lock(stateMutex);
        // A write in flight may have reached part of its bytes (the kernel
        // hands a write on in pieces), as on any file system.
        const auto torn = [&](const QMap<QString, QByteArray> &keys) {
            if (found.keys() != keys.keys())
                return false;
            for (auto it = found.cbegin(); it != found.cend(); ++it) {
                const QByteArray from = before.value(it.key()), to = after.value(it.key());
                if (it.value() != to && !(to.startsWith(it.value()) && it.value().startsWith(from)))
                    return false;
            }
            return true;
        };
        const bool right = found == before || found == after || inFlight.contains(found) || torn(after);
        QVERIFY2(right, qPrintable(QStringLiteral("round %1 (seed %2): against the state before the call in flight: "
                                                  "%3; against the one after: %4")
                                       .arg(round)
                                       .arg(seed)
                                       .arg(difference(found, before), difference(found, after))));
        // The next round goes on from what the load found.
        expected = found;
    }
    qInfo() << serial << "calls over" << kRounds << "rounds";
}

namespace {
// Runs git in a work tree; its exit code (-1 when it did not end), its
// standard output in *out.
int gitRun(const QString &git, const QString &dir, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GIT_CONFIG_NOSYSTEM", "1");
    env.insert("GIT_AUTHOR_NAME", "t");
    env.insert("GIT_AUTHOR_EMAIL", "t@example.org");
    env.insert("GIT_COMMITTER_NAME", "t");
    env.insert("GIT_COMMITTER_EMAIL", "t@example.org");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.start(git, args);
    if (!p.waitForStarted())
        return -1;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (out)
        *out = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
} // namespace

// git with its default settings (no fsync of its own but for its objects'
// packs) commits in a loop while the process that serves the mount is
// killed at a random moment: the repository the next load finds passes
// git fsck and holds every commit that was answered; what the commit in
// flight left (its lock files) is all that may stand in the next one's way.
void TestDriveJournal::gitCommitsSurviveKills()
{
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty())
        QSKIP("git is not installed");
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo() << "random seed" << seed;
    QTemporaryDir vaultDir;
    int answered = 0;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir childTmp;
        QProcess server;
        const QString mount = startServing(server, vaultDir.path(), childTmp.path(), m_key);
        QVERIFY(!mount.isEmpty());
        const QString repo = mount + QStringLiteral("/repo");
        if (round == 0) {
            QVERIFY(QDir().mkpath(repo));
            QCOMPARE(gitRun(git, repo, {"init", "-q"}), 0);
        }
        // Locks a commit in flight at the last kill left.
        for (const char *lock : {"/.git/index.lock", "/.git/refs/heads/master.lock", "/.git/refs/heads/main.lock",
                                 "/.git/HEAD.lock"})
            QFile::remove(repo + QLatin1String(lock));
        std::atomic<bool> stop{false};
        std::atomic<int> done{answered};
        std::thread loop([&, first = answered] {
            for (int n = first; !stop.load(); ++n) {
                QFile f(repo + QStringLiteral("/file%1.txt").arg(n % 7));
                if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
                    return;
                f.write(pattern(200 + n % 900, n).toHex() + '\n');
                f.close();
                if (gitRun(git, repo, {"add", "-A"}) != 0
                    || gitRun(git, repo, {"commit", "-q", "-m", QStringLiteral("c%1").arg(n)}) != 0)
                    return;
                done.store(n + 1);
            }
        });
        QThread::msleep(random.bounded(300, 2500));
        ::kill(pid_t(server.processId()), SIGKILL);
        QVERIFY(server.waitForFinished(20000));
        stop.store(true);
        ::umount2(native(mount).constData(), MNT_DETACH);
        loop.join();
        answered = done.load();

        QTemporaryDir copyDir;
        QVERIFY(TestFiles::copyAsKillLeaves(vaultDir.path(), copyDir.path()));
        VYRVault back(nullptr, QString(), copyDir.path(), 3, m_key);
        QCOMPARE(back.readVaultVersion(), 0);
        QCOMPARE(back.load(), 0);
        const QString mp = back.getMountPath();
        QVERIFY(!mp.isEmpty());
        QByteArray fsck, log;
        const int fsckExit = gitRun(git, mp + QStringLiteral("/repo"), {"fsck", "--no-progress"}, &fsck);
        const int logExit = answered > 0 ? gitRun(git, mp + QStringLiteral("/repo"), {"log", "--format=%s"}, &log) : 0;
        back.setLoaded(false);
        back.unload();
        QVERIFY2(fsckExit == 0, qPrintable(QStringLiteral("round %1 (seed %2): git fsck: %3")
                                               .arg(round)
                                               .arg(seed)
                                               .arg(QString::fromLocal8Bit(fsck))));
        if (answered > 0) {
            QCOMPARE(logExit, 0);
            const QList<QByteArray> subjects = log.trimmed().split('\n');
            QVERIFY2(subjects.size() >= answered,
                     qPrintable(QStringLiteral("round %1 (seed %2): %3 commits found, %4 answered")
                                    .arg(round)
                                    .arg(seed)
                                    .arg(subjects.size())
                                    .arg(answered)));
        }
    }
    QVERIFY2(answered > 0, "no commit was answered");
    qInfo() << answered << "commits answered over" << kRounds << "rounds";
}

// In a child process, its application made: the vault of the folder
// named, new or (when it has an index.dat and may be loaded) loaded,
// mounted, its mount point said on the standard output; null when a step
// failed.
VYRVault *childVault(const QString &name, bool loadExisting, QByteArray *mountPoint)
{
    VYRLogger::setLevel(LogLevel::Error);
    MountType.store(MountFolder);
    DokanWorker::registerWithVaults();
    const VYRKey key = VYRKey::fromBytes(QByteArray::fromHex(qgetenv("VYR_JOURNAL_KEY")));
    const QString folder = qEnvironmentVariable("VYR_JOURNAL_CHILD");
    auto *vault = new VYRVault(nullptr, name, folder, 3, key);
    if (loadExisting && QFile::exists(Brendle::VaultLayout(folder).indexFile())) {
        if (vault->readVaultVersion() != 0 || vault->load() != 0)
            return nullptr;
    } else {
        vault->setVersion(3);
        vault->setId(QUuid::createUuid());
        vault->setLocationType(VaultLocationLocal);
        vault->setLoaded(true);
        if (vault->saveVaultVersion() != 0 || vault->save() != 0)
            return nullptr;
    }
    *mountPoint = native(vault->getMountPath());
    const QByteArray line = "\nmount " + *mountPoint + "\n";
    if (mountPoint->isEmpty() || ::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        return nullptr;
    return vault;
}

// Serves the vault of the folder named (made there first when there is
// none) through a mount until it is killed.
int serveChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray mp;
    if (!childVault(QStringLiteral("Served"), true, &mp))
        return 2;
    return app.exec();
}

namespace {
// The files below a folder and their bytes, the writer lock left out.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == Brendle::VaultWriterLock::FileName)
            continue;
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return files;
}
} // namespace

void TestDriveJournal::lostLockChangesNothing_data()
{
    // What a program does first through the mount once another instance
    // holds the vault.
    QTest::addColumn<QString>("first");
    // The lock deleted and another instance holding the folder, or the
    // lock file replaced by another computer's.
    QTest::addColumn<bool>("replaced");
    QTest::newRow("write") << "write" << false;
    QTest::newRow("truncate") << "truncate" << false;
    QTest::newRow("fsync") << "fsync" << false;
    QTest::newRow("open to truncate") << "open" << false;
    QTest::newRow("lock replaced, write") << "write" << true;
    QTest::newRow("lock replaced, fsync") << "fsync" << true;
}

// A mounted vault whose writer lock is deleted from outside, and another
// instance (a child process) loads the folder and holds it: whatever a
// program does through the first instance's mount fails, and the holder's
// files stay as they are.
void TestDriveJournal::lostLockChangesNothing()
{
    QFETCH(QString, first);
    QFETCH(bool, replaced);
    QTemporaryDir vaultDir;
    MountType.store(MountFolder);
    VYRVault vault(nullptr, QStringLiteral("Lost"), vaultDir.path(), 3, m_key);
    const QString mp = mountNewVault(vault);
    QVERIFY(!mp.isEmpty());
    // Only what the drive checks itself sees the loss.
    vault.stopTimers();
    const QByteArray kept = pattern(2000, 1);
    QVERIFY(writeSynced(mp + QStringLiteral("/kept"), kept));
    QVERIFY(writeSynced(mp + QStringLiteral("/large"), pattern(100 * 1024, 2)));
    const int fd = ::open(native(mp + QStringLiteral("/kept")).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // Closed also when a check fails: an open file keeps the mount busy.
    struct Close
    {
        int fd;
        ~Close() { ::close(fd); }
    } closer{fd};
    // A record change that an fsync makes durable through the journal.
    QCOMPARE(::pwrite(fd, "grown", 5, kept.size()), ssize_t(5));

    const QString lock = Brendle::VaultWriterLock::lockPath(vaultDir.path());
    QProcess holder;
    if (replaced) {
        const QString foreign = lock + QStringLiteral(".new");
        QVERIFY(TestFiles::writeAll(foreign, "4242\nvyrbrendle\nfar-away-laptop\n0123456789abcdef\n"));
        QCOMPARE(::rename(native(foreign).constData(), native(lock).constData()), 0);
    } else {
        QVERIFY(QFile::remove(lock));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VYR_HOLDER_CHILD", vaultDir.path());
        env.insert("VYR_JOURNAL_KEY", QString::fromLatin1(m_key.bytes().toHex()));
        holder.setProcessEnvironment(env);
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(holder.waitForStarted());
        QByteArray said;
        while (!said.contains("loaded") && holder.waitForReadyRead(30000))
            said += holder.readAllStandardOutput();
        QVERIFY2(said.contains("loaded 1"), said.constData());
    }
    const QMap<QString, QByteArray> before = filesBelow(vaultDir.path());
    // A write looks at the lock once in a while only.
    QThread::msleep(VYRVault::WriterCheckMs + 50);

    const auto failed = [](int r) { return r == -1; };
    const auto write = [&] { return failed(int(::pwrite(fd, "changed", 7, 0))); };
    const auto truncate = [&] { return failed(::ftruncate(fd, 500)); };
    const auto sync = [&] { return failed(::fsync(fd)); };
    const auto open = [&] {
        const int other = ::open(native(mp + QStringLiteral("/large")).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (other >= 0)
            ::close(other);
        return failed(other);
    };
    const QMap<QString, std::function<bool()>> steps{
        {"write", write}, {"truncate", truncate}, {"fsync", sync}, {"open", open}};
    QVERIFY2(steps.value(first)(), qPrintable(first));
    for (auto it = steps.cbegin(); it != steps.cend(); ++it)
        QVERIFY2(it.value()(), qPrintable(it.key()));
    QVERIFY(failed(::open(native(mp + QStringLiteral("/new")).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600)));
    QCOMPARE(filesBelow(vaultDir.path()), before);
    ::close(fd);
    closer.fd = -1;
    QCOMPARE(vault.writerLockStands(VYRVault::WriterCheck::Held), false);

    if (!replaced) {
        holder.write("exit\n");
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 0);
    }
    vault.setLoaded(false);
    vault.unload();
    if (replaced)
        QVERIFY(QFile::remove(lock));
    MountType.store(MountNone);
    VYRVault back(nullptr, QString(), vaultDir.path(), 3, m_key);
    QCOMPARE(back.readVaultVersion(), 0);
    QCOMPARE(back.load(), 0);
    // The write made while the lock still stood is kept, as a kill would
    // keep it: the journal says the content file is newer than the copy
    // its fsync holds, in this boot of the machine.
    QCOMPARE(content(&back, QStringLiteral("/kept")), kept + "grown");
    back.unload();
    MountType.store(MountFolder);
}

// The other instance of lostLockChangesNothing: loads the vault folder,
// says whether it holds the writer lock and holds it until told to exit.
int holderChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VYRLogger::setLevel(LogLevel::Error);
    MountType.store(MountNone);
    const VYRKey key = VYRKey::fromBytes(QByteArray::fromHex(qgetenv("VYR_JOURNAL_KEY")));
    VYRVault vault(nullptr, QString(), qEnvironmentVariable("VYR_HOLDER_CHILD"), 3, key);
    if (vault.readVaultVersion() != 0 || vault.load() != 0)
        return 2;
    std::printf("\nloaded %d\n", vault.holdsWriterLock() ? 1 : 0);
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin) && std::strncmp(line, "exit", 4) != 0) {
    }
    vault.unload();
    return 0;
}

// The child of killedAtEachStep: mounts a vault, syncs a folder and files
// in it through the mount, saying so after each fsync, and is killed by
// the hook of its stage.
// The writer of journalChild, a process of its own so that the kill of the
// process that serves the mount never leaves a request of its own
// unanswered.
int journalWriter(int input, int answers)
{
    QByteArray mp;
    char c = 0;
    while (::read(input, &c, 1) == 1 && c != '\n')
        mp += c;
    ::close(input);
    const QString mount = QString::fromLocal8Bit(mp);
    if (mount.isEmpty() || !QDir().mkpath(mount + "/d") || !syncFolder(mount))
        return 1;
    for (int i = 0; i < kFiles; ++i) {
        const QString path = QStringLiteral("/d/f%1").arg(i);
        if (!writeSynced(mount + path, pattern(sizeOf(i), i)))
            return 2;
        const QByteArray line = "\nok " + path.toLocal8Bit() + "\n"; // one write: lines never mix
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 3;
        if (answers >= 0 && ::write(answers, "a", 1) != 1)
            return 4;
    }
    return 0;
}

int journalChild(int argc, char **argv)
{
    // The writer starts before any thread does.
    const QString stage = qEnvironmentVariable("VYR_JOURNAL_STAGE");
    const bool busy = stage.startsWith(QLatin1String("busy-"));
    int fds[2];
    int answers[2] = {-1, -1};
    if (::pipe(fds) != 0 || (busy && ::pipe(answers) != 0))
        return 1;
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(fds[1]);
        if (answers[0] >= 0)
            ::close(answers[0]);
        ::_exit(journalWriter(fds[0], answers[1]));
    }
    ::close(fds[0]);
    if (busy) {
        ::close(answers[1]);
        g_answers = answers[0];
    }
    QCoreApplication app(argc, argv);
    QByteArray mp;
    VYRVault *vault = childVault(QStringLiteral("Killed"), false, &mp);
    if (!vault)
        return 2;
    if (stage == QLatin1String("append-written") || stage == QLatin1String("append-synced")) {
        g_killStage = stage == QLatin1String("append-written") ? 0 : 1;
        g_killAt = 5;
        VaultRecordJournal::setAppendHook(killOnAppend);
    }
    if (::write(fds[1], (mp + "\n").constData(), size_t(mp.size() + 1)) != mp.size() + 1)
        return 5;
    ::close(fds[1]);
    if (busy) {
        // The save starts while the writer goes on.
        if (!answered(3))
            return 6;
        if (stage.startsWith(QLatin1String("busy-fold-"))) {
            g_killAt = stage.mid(10).toInt();
            IndexWriteBatch::setInstallStepHook(killOnInstallWhenAnswered);
        } else {
            SaveDurability::setAfterInstallHook(killWhenAnsweredDuringSave);
        }
        vault->save();
        return 7;
    }
    int status = 0;
    if (::waitpid(writer, &status, 0) != writer || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 6;
    if (stage.startsWith(QLatin1String("fold-"))) {
        g_killAt = stage.mid(5).toInt();
        IndexWriteBatch::setInstallStepHook(killOnInstall);
    } else if (stage == QLatin1String("after-index")) {
        SaveDurability::setAfterInstallHook(killAfterInstall);
    }
    vault->save();
    return 7;
}

int main(int argc, char **argv)
{
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    g_home = home.dir();
    if (qgetenv("VYR_JOURNAL_STAGE") == "serve")
        return serveChild(argc, argv);
    if (qEnvironmentVariableIsSet("VYR_JOURNAL_CHILD"))
        return journalChild(argc, argv);
    if (qEnvironmentVariableIsSet("VYR_HOLDER_CHILD"))
        return holderChild(argc, argv);
    return execDriveTest<QCoreApplication, TestDriveJournal>(argc, argv);
}

#include "tst_drivejournal.moc"
