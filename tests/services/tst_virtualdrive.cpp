// The virtual drive mounted for real: a vault in a temporary home folder,
// used through the mount with system calls and ordinary tools, then checked
// in the item tree, in the vault's encrypted files and after a fresh load.

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "mountfolderguard.h"
#include "treelimits.h"
#include "filecipher.h"
#include "fileutils.h"
#include "vaultdriveworker.h"
#include "vaultrecordjournal.h"
#include "vyrcrypto.h"
#include "vyrdokan.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"
#include "drivetestmain.h"

#include <QtTest>
#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <dirent.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <memory>
#include <random>
#include <thread>

#include <errno.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

QTemporaryDir *g_home = nullptr;
// Read by the drive's threads while a test moves it on.
std::atomic<qint64> g_now{1000000};

qint64 fakeClock()
{
    return g_now;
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

QByteArray readPath(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

bool writePath(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// fsync(2) of a file or folder by its path.
bool syncPath(const QString &path, bool folder)
{
    const int fd = ::open(native(path).constData(), folder ? O_RDONLY | O_DIRECTORY : O_RDWR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Every item below the container as "path kind size", sorted.
QStringList describe(VYRItemContainer *c, const QString &prefix = QString())
{
    QStringList out;
    c->getCount_imp();
    for (VYRItem *item : c->children()) {
        const QString path = prefix + QLatin1Char('/') + item->getName();
        out << QStringLiteral("%1 %2 %3").arg(path).arg(item->className())
                   .arg(item->className() == VYRFileClass ? item->storedSize() : 0);
        if (auto *sub = qobject_cast<VYRItemContainer *>(item))
            out << describe(sub, path);
    }
    out.sort();
    return out;
}

// This executable again, as the child that variable names, on folder and
// with key (and the variables of more).
void startChild(QProcess &child, const char *variable, const QString &folder, const VYRKey &key,
                const QList<QPair<QString, QString>> &more = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), folder);
    env.insert("VYR_FSYNC_KEY", QString::fromLatin1(key.bytes().toHex()));
    for (const auto &extra : more)
        env.insert(extra.first, extra.second);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
}

QStringList sortedList(QStringList list)
{
    list.sort();
    return list;
}

// A program of the folder's owner that the owner's rights bind (root's
// override of them dropped): 0 when it can make neither a file nor a
// folder in folder, 1 when it made one, 2 when it could not drop them.
int createAsBoundOwner(const QString &folder)
{
    const QByteArray file = QFile::encodeName(folder + QStringLiteral("/plain.txt"));
    const QByteArray sub = QFile::encodeName(folder + QStringLiteral("/sub"));
    const pid_t pid = ::fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        struct __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        struct __user_cap_data_struct data[2] = {};
        if (::syscall(SYS_capset, &header, data) != 0)
            ::_exit(2);
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT, 0600);
        const bool made = fd >= 0 || ::mkdir(sub.constData(), 0700) == 0;
        ::_exit(made ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return 2;
    return WEXITSTATUS(status);
}

} // namespace

class TestVirtualDrive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void fileOperationsSurviveReload();
    void shellTools();
    void posixSemantics();
    void timesAnswerWhatIsStored();
    void namesPastTheLimitStayOutOfListings();
    void concurrentOpens();
    void createsWaitForTheirLocks_data();
    void createsWaitForTheirLocks();
    void largeListingsKeepAttributesCurrent();
    void sizesInFoldersSurviveSaves();
    void savesDoNotBlockTheDrive();
    void fullDiskAnswersNoSpace();
    void programChangesReachTheMount();
    void missingNamesShowOnceMade();
    void closeRacesUnlink();
    void fsyncMakesRecordsDurable();
    void fsyncedFilesSurviveAKillMidway();
    void unmountSyncsWhatTheDriveWrote();
    void unlinkWhileOpen();
    void namesShapedLikeHiddenNamesAreOrdinary();
    void syncedDeletionsFreeTheirFiles();
    void fsyncSavesForItsOwnRecordOnly();
    void concurrentMovesKeepATree();
    void movesBesideSavesKeepEachFileOnce();
    void busyUnmountDeletesNothing();
    void detachedMountFolderTakesNoPlainFiles();
    void twoVaultsAndHostileNames();
    void unloadWithOpenHandle();
    void unavailableFuseRefusesMount();
    void shortcutsMadeOnce();
    void refreshNamesFoldersInsideTheVault_data();
    void refreshNamesFoldersInsideTheVault();
    void movesDeeperThanTheBoundAreRefused();
    void failedAppendIsTakenBack();
    void damagedContentAnswersIoError_data();
    void damagedContentAnswersIoError();
    void refusedContentFileAnswersAccessDenied();
    void goneVaultFolderAnswersIoError_data();
    void goneVaultFolderAnswersIoError();
    void deadMountOfAKilledRunIsReused();
    void unmountEndsWithRequestsInFlight_data();
    void unmountEndsWithRequestsInFlight();

private:
    VYRVault *makeVault(const QString &name);
    VYRVault *reload(VYRVault *old);
    QString vaultFolder(VYRVault *vault) const { return vault->getPhysicalPath_imp(); }
    QByteArray content(VYRVault *vault, const QString &path);
    VYRItem *item(VYRVault *vault, const QString &path);
    void settle();
    QPair<int, QByteArray> run(const QString &program, const QStringList &args, const QString &cwd = QString());

    std::vector<std::unique_ptr<VYRVault>> m_vaults;
    VYRKey m_key;
};

void TestVirtualDrive::initTestCase()
{
    VYR_REQUIRE_FUSE();
    QCOMPARE(QDir::homePath(), g_home->path());
    MountType.store(MountFolder);
    VYRLockTimeouts::setStandard(3000);
    DokanWorker::registerWithVaults();
}

void TestVirtualDrive::cleanupTestCase()
{
    DokanWorker::unmountAll();
    MountType.store(MountNone);
    VaultDriveWorker::setFactory(nullptr);
    VYRLockTimeouts::reset();
}

void TestVirtualDrive::cleanup()
{
    VYRVault::setClock(nullptr);
    MountType.store(MountFolder);
    dokanSetDevicePath(QString());
    for (auto &vault : m_vaults) {
        if (vault->isLoaded())
            vault->unload();
    }
    m_vaults.clear();
    DokanWorker::unmountAll();
    QVERIFY(dokanActiveMountPoints().isEmpty());
}

VYRVault *TestVirtualDrive::makeVault(const QString &name)
{
    std::unique_ptr<VYRVault> vault = newDriveVault(
        name, g_home->filePath(QStringLiteral("vaults/") + QUuid::createUuid().toString(QUuid::Id128)), m_key);
    if (!vault)
        return nullptr;
    m_vaults.push_back(std::move(vault));
    return m_vaults.back().get();
}

VYRVault *TestVirtualDrive::reload(VYRVault *old)
{
    auto *vault = new VYRVault(nullptr, QString(), old->getPhysicalPath_imp(), 1, m_key);
    m_vaults.emplace_back(vault);
    if (vault->readVaultVersion() != 0 || vault->load() != 0)
        return nullptr;
    return vault;
}

VYRItem *TestVirtualDrive::item(VYRVault *vault, const QString &path)
{
    std::unique_ptr<VYRItemTryLocker> locker(vault->getItem(path, false, 1000));
    return locker ? locker->item() : nullptr;
}

// The plain content of a vault file, decrypted from its physical file.
QByteArray TestVirtualDrive::content(VYRVault *vault, const QString &path)
{
    auto *file = qobject_cast<VYRFile *>(item(vault, path));
    if (!file)
        return QByteArray("<no item>");
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("plain"));
    if (FileCipher::decryptFile(file->getFullPhysicalFileName_imp(), target, vault->getCipherId(), vault->getKey()) != 0)
        return QByteArray("<not decryptable>");
    return readPath(target);
}

// Handles are released after close(2) has returned; wait for that.
void TestVirtualDrive::settle()
{
    QTRY_COMPARE_WITH_TIMEOUT(vyrDokanOpenHandleCount(), 0, 5000);
}

QPair<int, QByteArray> TestVirtualDrive::run(const QString &program, const QStringList &args, const QString &cwd)
{
    QProcess p;
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QByteArray()};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}

void TestVirtualDrive::fileOperationsSurviveReload()
{
    VYRVault *vault = makeVault(QStringLiteral("Test Vault"));
    QVERIFY(vault);
    const QString base = DokanWorker::folderMountBase();
    const QString mp = vault->getMountPath();
    QCOMPARE(mp, base + QStringLiteral("/Test Vault"));
    QVERIFY(dokanIsMountPoint(mp));
    QVERIFY(vault->isMounted());

    // Create, read back, append, overwrite in the middle.
    QByteArray expected = pattern(300000, 1);
    QVERIFY(writePath(mp + "/a.txt", expected));
    QCOMPARE(readPath(mp + "/a.txt"), expected);
    settle();
    const QUuid id = item(vault, "/a.txt")->getId();
    {
        QFile f(mp + "/a.txt");
        QVERIFY(f.open(QIODevice::Append));
        const QByteArray more = pattern(5000, 2);
        QCOMPARE(f.write(more), qint64(more.size()));
        expected += more;
    }
    {
        const int fd = ::open(native(mp + "/a.txt").constData(), O_RDWR);
        QVERIFY(fd >= 0);
        const QByteArray middle = pattern(100, 3);
        QCOMPARE(::pwrite(fd, middle.constData(), size_t(middle.size()), 70000), ssize_t(100));
        expected.replace(70000, 100, middle);
        // Shrink, then grow: the gap reads zeros, not keystream.
        QCOMPARE(::ftruncate(fd, 200000), 0);
        expected.truncate(200000);
        QCOMPARE(::ftruncate(fd, 210000), 0);
        expected += QByteArray(10000, '\0');
        // A write past the end leaves a gap of zeros too.
        QCOMPARE(::pwrite(fd, "tail", 4, 220000), ssize_t(4));
        expected += QByteArray(10000, '\0') + "tail";
        ::close(fd);
    }
    QCOMPARE(readPath(mp + "/a.txt"), expected);
    QCOMPARE(QFileInfo(mp + "/a.txt").size(), qint64(expected.size()));

    // Folders, move, rename, case-only rename, delete, list.
    QVERIFY(QDir().mkdir(mp + "/docs"));
    QVERIFY(QDir().mkdir(mp + "/docs/sub"));
    QCOMPARE(::rename(native(mp + "/a.txt").constData(), native(mp + "/docs/b.txt").constData()), 0);
    QCOMPARE(::rename(native(mp + "/docs/b.txt").constData(), native(mp + "/docs/c.txt").constData()), 0);
    QCOMPARE(::rename(native(mp + "/docs/c.txt").constData(), native(mp + "/docs/C.txt").constData()), 0);
    QVERIFY(writePath(mp + "/docs/sub/gone.txt", "bye"));
    QVERIFY(writePath(mp + "/empty.bin", QByteArray()));
    QVERIFY(QFile::remove(mp + "/docs/sub/gone.txt"));
    // A folder with content is never removed with it.
    QVERIFY(writePath(mp + "/docs/sub/keep.txt", "keep"));
    QCOMPARE(::rmdir(native(mp + "/docs/sub").constData()), -1);
    QCOMPARE(errno, ENOTEMPTY);
    QVERIFY(QDir().mkdir(mp + "/old"));
    QCOMPARE(::rmdir(native(mp + "/old").constData()), 0);
    QCOMPARE(QDir(mp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"docs", "empty.bin"}));
    QCOMPARE(QDir(mp + "/docs").entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"C.txt", "sub"}));
    const QDateTime old = QDateTime::fromSecsSinceEpoch(978307200); // 2001-01-01
    {
        struct timespec times[2] = {{978307200, 0}, {978307200, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, native(mp + "/docs/sub/keep.txt").constData(), times, 0), 0);
    }
    settle();

    // The tree, the index and the encrypted files.
    QVERIFY(vault->isModified());
    QCOMPARE(describe(vault), QStringList({"/docs 2 0", "/docs/C.txt 1 " + QString::number(expected.size()),
                                           "/docs/sub 2 0", "/docs/sub/keep.txt 1 4", "/empty.bin 1 0"}));
    QCOMPARE(content(vault, "/docs/C.txt"), expected);
    QCOMPARE(item(vault, "/docs/C.txt")->getId(), id); // moves and renames keep the item
    QCOMPARE(content(vault, "/empty.bin"), QByteArray());
    QCOMPARE(item(vault, "/docs/sub/keep.txt")->getModified(), old);
    auto *keep = qobject_cast<VYRFile *>(item(vault, "/docs/sub/keep.txt"));
    QDateTime headerTime;
    QString headerName;
    int cipherId = 0;
    VYRKey key = m_key;
    QCOMPARE(VYRCrypto::readFileHeader(keep->getFullPhysicalFileName_imp(), &headerTime, &headerName, &cipherId, &key), 0);
    QCOMPARE(headerName, QStringLiteral("/docs/sub/keep.txt"));
    QCOMPARE(cipherId, 3);
    QCOMPARE(QFileInfo(keep->getFullPhysicalFileName_imp()).size(), qint64(512 + 4));
    QCOMPARE(keep->storedDiskSize(), qint64(512 + 4));

    // Save, unload (unmounts and removes only the empty mount folder), load again.
    QCOMPARE(vault->save(), 0);
    vault->unload();
    QVERIFY(!dokanIsMountPoint(mp));
    QVERIFY(!QFileInfo::exists(mp));
    QVERIFY(QFileInfo(base).isDir());
    const QStringList before = QStringList({"/docs 2 0", "/docs/C.txt 1 " + QString::number(expected.size()),
                                            "/docs/sub 2 0", "/docs/sub/keep.txt 1 4", "/empty.bin 1 0"});
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(describe(back), before);
    QCOMPARE(item(back, "/docs/sub/keep.txt")->getModified(), old);
    // The fresh load is mounted again and serves the same contents.
    QCOMPARE(back->getMountPath(), mp);
    QCOMPARE(readPath(mp + "/docs/C.txt"), expected);
    QCOMPARE(readPath(mp + "/docs/sub/keep.txt"), QByteArray("keep"));
    QCOMPARE(QFileInfo(mp + "/docs/sub/keep.txt").lastModified(), old);
}

void TestVirtualDrive::shellTools()
{
    VYRVault::setClock(fakeClock);
    VYRVault *vault = makeVault(QStringLiteral("Shell"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QTemporaryDir plain;
    const QByteArray data = pattern(1 << 20, 7);
    QVERIFY(writePath(plain.filePath("in.bin"), data));

    QCOMPARE(run("mkdir", {"-p", mp + "/x/y"}).first, 0);
    QCOMPARE(run("cp", {plain.filePath("in.bin"), mp + "/x/y/copy.bin"}).first, 0);
    QCOMPARE(run("cat", {mp + "/x/y/copy.bin"}).second, data);
    QCOMPARE(run("mv", {mp + "/x/y/copy.bin", mp + "/moved.bin"}).first, 0);
    QCOMPARE(run("cp", {mp + "/moved.bin", plain.filePath("out.bin")}).first, 0);
    QCOMPARE(readPath(plain.filePath("out.bin")), data);
    QCOMPARE(run("sh", {"-c", "printf one > f.txt && printf two >> f.txt && cat f.txt"}, mp).second, QByteArray("onetwo"));
    QCOMPARE(run("rm", {mp + "/f.txt"}).first, 0);
    QCOMPARE(run("ls", {"-1", mp}).second, QByteArray("moved.bin\nx\n"));
    QVERIFY(run("rm", {"-d", mp + "/x"}).first != 0); // not empty
    QCOMPARE(run("rm", {"-r", mp + "/x"}).first, 0);
    settle();
    QCOMPARE(describe(vault), QStringList({"/moved.bin 1 1048576"}));
    QCOMPARE(content(vault, "/moved.bin"), data);

    // The heartbeat saves the changes once the delay has passed.
    QVERIFY(vault->isModified());
    g_now += 5500;
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isModified(), 5000);
    vault->setLoaded(false);
    vault->unload();
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(describe(back), QStringList({"/moved.bin 1 1048576"}));
}

// A time set through the mount is kept to the millisecond, and every
// answer from the set on is the stored time, not a finer one first; a new
// folder is a change of its parent, whose time moves with it.
void TestVirtualDrive::timesAnswerWhatIsStored()
{
    VYRVault *vault = makeVault(QStringLiteral("Times"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    const time_t secs = 1600000000;
    const struct timespec fine[2] = {{secs, 123456789}, {secs, 987654321}};
    auto mtimeOf = [](const QString &path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec
                                                                    : qint64(-1);
    };
    const qint64 stored = qint64(secs) * 1000000000 + 987000000;

    // By path.
    QVERIFY(writePath(mp + "/by-path.txt", "x"));
    settle();
    QCOMPARE(::utimensat(AT_FDCWD, native(mp + "/by-path.txt").constData(), fine, 0), 0);
    QCOMPARE(mtimeOf(mp + "/by-path.txt"), stored);

    // Through the descriptor a copy writes and then stamps, as cp -a does.
    {
        const int fd = ::open(native(mp + "/copied.txt").constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "copied", 6), ssize_t(6));
        QCOMPARE(::futimens(fd, fine), 0);
        struct stat st;
        QCOMPARE(::fstat(fd, &st), 0);
        QCOMPARE(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, stored);
        ::close(fd);
    }
    settle();
    QCOMPARE(mtimeOf(mp + "/copied.txt"), stored);
    // After a save and with the kernel's cache of it gone, the same.
    QVERIFY(vault->save() == 0);
    QTest::qWait(1100);
    QCOMPARE(mtimeOf(mp + "/by-path.txt"), stored);
    QCOMPARE(mtimeOf(mp + "/copied.txt"), stored);

    // A new folder moves its parent's time (forward only) and its own.
    QVERIFY(QDir().mkdir(mp + "/parent"));
    QCOMPARE(::utimensat(AT_FDCWD, native(mp + "/parent").constData(), fine, 0), 0);
    settle();
    QCOMPARE(mtimeOf(mp + "/parent"), stored);
    const qint64 before = QDateTime::currentMSecsSinceEpoch() * 1000000 - 1000000000;
    QVERIFY(QDir().mkdir(mp + "/parent/child"));
    QVERIFY(mtimeOf(mp + "/parent") >= before);
    QVERIFY(item(vault, "/parent")->getModified().toMSecsSinceEpoch() * 1000000 >= before);
    QVERIFY(mtimeOf(mp + "/parent/child") >= before);
}

void TestVirtualDrive::posixSemantics()
{
    VYRVault *vault = makeVault(QStringLiteral("Posix"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    struct stat st;
    QCOMPARE(::stat(native(mp).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));

    // Names: too long a name, exclusive create, missing files, Windows-only characters.
    const QString longFolder = QString(130, QLatin1Char('d'));
    QVERIFY(QDir().mkdir(mp + "/" + longFolder));
    QCOMPARE(::open(native(mp + "/" + longFolder + "/" + QString(256, 'f')).constData(), O_CREAT | O_WRONLY, 0600), -1);
    QCOMPARE(errno, ENAMETOOLONG);
    QCOMPARE(::mkdir(native(mp + "/" + longFolder + "/" + QString(256, 'f')).constData(), 0700), -1);
    QCOMPARE(errno, ENAMETOOLONG);
    QVERIFY(writePath(mp + "/ten.bin", pattern(10000, 4)));
    QCOMPARE(::open(native(mp + "/ten.bin").constData(), O_CREAT | O_EXCL | O_WRONLY, 0600), -1);
    QCOMPARE(errno, EEXIST);
    QCOMPARE(::open(native(mp + "/missing").constData(), O_RDONLY), -1);
    QCOMPARE(errno, ENOENT);
    QCOMPARE(::open(native(mp + "/a:b").constData(), O_CREAT | O_WRONLY, 0600), -1);
    QCOMPARE(errno, EINVAL);
    QCOMPARE(::mkdir(native(mp + "/ten.bin").constData(), 0700), -1);
    QCOMPARE(errno, EEXIST);

    // Sizes: a short write inside keeps the size; reading past the end gives nothing.
    {
        const int fd = ::open(native(mp + "/ten.bin").constData(), O_RDWR);
        QVERIFY(fd >= 0);
        const QByteArray head = pattern(100, 5);
        QCOMPARE(::pwrite(fd, head.constData(), size_t(head.size()), 0), ssize_t(100));
        QCOMPARE(::fstat(fd, &st), 0);
        QCOMPARE(qint64(st.st_size), qint64(10000));
        char buf[16];
        QCOMPARE(::pread(fd, buf, sizeof buf, 20000), ssize_t(0));
        ::close(fd);
    }
    // A write refreshes the modified time.
    {
        struct timespec times[2] = {{978307200, 0}, {978307200, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, native(mp + "/ten.bin").constData(), times, 0), 0);
        QFile f(mp + "/ten.bin");
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write("x", 1), qint64(1));
    }
    settle();
    QVERIFY(item(vault, "/ten.bin")->getModified() > QDateTime::currentDateTime().addSecs(-60));

    // Moves: into itself refused, onto an existing name replaces it (and its
    // physical file goes), no-replace refused.
    QVERIFY(QDir().mkdir(mp + "/A"));
    QVERIFY(QDir().mkdir(mp + "/A/sub"));
    QCOMPARE(::rename(native(mp + "/A").constData(), native(mp + "/A/sub/A").constData()), -1);
    QCOMPARE(errno, EINVAL);
    QVERIFY(QDir().mkdir(mp + "/B"));
    QCOMPARE(::rename(native(mp + "/A").constData(), native(mp + "/B/A").constData()), 0);
    QVERIFY(writePath(mp + "/one.txt", "one"));
    QVERIFY(writePath(mp + "/two.txt", "two"));
    settle();
    const QString twoPhysical = qobject_cast<VYRFile *>(item(vault, "/two.txt"))->getFullPhysicalFileName_imp();
    QCOMPARE(::renameat2(AT_FDCWD, native(mp + "/one.txt").constData(), AT_FDCWD, native(mp + "/two.txt").constData(),
                         RENAME_NOREPLACE),
             -1);
    QCOMPARE(errno, EEXIST);
    QCOMPARE(::rename(native(mp + "/one.txt").constData(), native(mp + "/two.txt").constData()), 0);
    QCOMPARE(readPath(mp + "/two.txt"), QByteArray("one"));
    // The replaced file's content goes once a save no longer names it.
    QVERIFY(QFileInfo::exists(twoPhysical));
    QCOMPARE(vault->save(), 0);
    QTRY_VERIFY(!QFileInfo::exists(twoPhysical));
    // A move whose target folder holds an item of the old name renames the moved one.
    QVERIFY(writePath(mp + "/B/x", "in B"));
    QVERIFY(writePath(mp + "/x", "moved"));
    QCOMPARE(::rename(native(mp + "/x").constData(), native(mp + "/B/y").constData()), 0);
    QCOMPARE(readPath(mp + "/B/x"), QByteArray("in B"));
    QCOMPARE(readPath(mp + "/B/y"), QByteArray("moved"));
    // New files get their own nonce.
    settle();
    auto firstBytes = [&](const QString &path) {
        QFile f(qobject_cast<VYRFile *>(item(vault, path))->getFullPhysicalFileName_imp());
        return f.open(QIODevice::ReadOnly) ? f.read(8) : QByteArray();
    };
    QVERIFY(firstBytes("/B/x") != firstBytes("/B/y"));
    // Also across many new files at once (nonces are drawn in batches).
    QVERIFY(QDir().mkpath(mp + "/many"));
    QSet<QByteArray> nonces;
    for (int i = 0; i < 150; ++i)
        QVERIFY(writePath(mp + QStringLiteral("/many/n%1").arg(i), "n"));
    settle();
    for (int i = 0; i < 150; ++i)
        nonces.insert(firstBytes(QStringLiteral("/many/n%1").arg(i)));
    QCOMPARE(nonces.size(), 150);
    QVERIFY(!nonces.contains(QByteArray(8, '\0')));
    for (int i = 0; i < 150; ++i)
        QCOMPARE(::unlink(native(mp + QStringLiteral("/many/n%1").arg(i)).constData()), 0);
    QCOMPARE(::rmdir(native(mp + "/many").constData()), 0);

    struct statvfs vfs;
    QCOMPARE(::statvfs(native(mp).constData(), &vfs), 0);
    QVERIFY(vfs.f_bavail > 0);
    QCOMPARE(qint64(vfs.f_namemax), qint64(255));
    settle();
    QCOMPARE(describe(vault),
             sortedList({"/" + longFolder + " 2 0", "/B 2 0", "/B/A 2 0", "/B/A/sub 2 0", "/B/x 1 4", "/B/y 1 5",
                          "/ten.bin 1 10000", "/two.txt 1 3"}));
}

// A name past the limit, as an older build may have stored, stays in the
// vault and out of the drive's listings; the folder that holds it is not
// empty to the drive either.
void TestVirtualDrive::namesPastTheLimitStayOutOfListings()
{
    VYRVault *vault = makeVault(QStringLiteral("Older names"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    const QString tooLong = QString(86, QChar(0x20AC));
    VYRFolder *holder = vault->addFolder(QStringLiteral("holder"));
    QVERIFY(holder);
    QVERIFY(holder->addFolder(tooLong));
    QVERIFY(holder->addFolder(QStringLiteral("short")));
    QCOMPARE(QDir(mp + "/holder").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"short"}));
    struct stat st;
    QCOMPARE(::stat(native(mp + "/holder/" + tooLong).constData(), &st), -1);
    QCOMPARE(errno, ENAMETOOLONG);
    QCOMPARE(::rmdir(native(mp + "/holder/short").constData()), 0);
    QCOMPARE(::rmdir(native(mp + "/holder").constData()), -1);
    QCOMPARE(errno, ENOTEMPTY);
    settle();
    QCOMPARE(describe(vault), QStringList({"/holder 2 0", "/holder/" + tooLong + " 2 0"}));
}

// A folder too large for one piece of a listing: every name once, and the
// attributes the listing hands to the kernel are those of the moment, also
// for a file that grew through the mount while the listing was under way
// (older ones would cut the kernel's idea of its size and its cached pages).
void TestVirtualDrive::largeListingsKeepAttributesCurrent()
{
    VYRVault *vault = makeVault(QStringLiteral("Listing"));
    QVERIFY(vault);
    const QString folder = vault->getMountPath() + "/many";
    QVERIFY(QDir().mkdir(folder));
    const int count = 600;
    QSet<QString> expected;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("file-with-a-longer-name-%1.txt").arg(i);
        QVERIFY(writePath(folder + "/" + name, QByteArray::number(i)));
        expected.insert(name);
    }
    settle();
    const QString last = folder + QStringLiteral("/file-with-a-longer-name-%1.txt").arg(count - 1);
    const QByteArray grown = pattern(70000, 9);

    DIR *dir = ::opendir(native(folder).constData());
    QVERIFY(dir);
    QStringList seen;
    struct dirent *entry = ::readdir(dir); // the first piece only
    QVERIFY(entry);
    seen << QFile::decodeName(entry->d_name);
    QVERIFY(writePath(last, grown));
    settle();
    while ((entry = ::readdir(dir)))
        seen << QFile::decodeName(entry->d_name);
    ::closedir(dir);
    seen.removeAll(QStringLiteral("."));
    seen.removeAll(QStringLiteral(".."));
    QCOMPARE(seen.size(), count);
    QCOMPARE(QSet<QString>(seen.begin(), seen.end()), expected);

    struct stat st;
    QCOMPARE(::stat(native(last).constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(grown.size()));
    QCOMPARE(readPath(last), grown);
    QCOMPARE(::stat(native(folder + "/file-with-a-longer-name-7.txt").constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(1));
}

void TestVirtualDrive::concurrentOpens()
{
    VYRVault *vault = makeVault(QStringLiteral("Locks"));
    QVERIFY(vault);
    const QString path = vault->getMountPath() + "/shared.txt";
    QVERIFY(writePath(path, "shared"));
    settle();
    VYRItem *file = item(vault, "/shared.txt");
    // Any number of readers and writers at once, as on a local file system.
    const int r1 = ::open(native(path).constData(), O_RDONLY);
    const int r2 = ::open(native(path).constData(), O_RDONLY);
    QVERIFY(r1 >= 0 && r2 >= 0);
    // The program's own readers share the file with reading handles; its
    // writers (replacing, deleting) find the file held.
    { VYRItemTryLocker reader(file, false, 200); }
    QVERIFY_EXCEPTION_THROWN(VYRItemTryLocker(file, true, 200), VYRException);
    QElapsedTimer watch;
    watch.start();
    const int w1 = ::open(native(path).constData(), O_RDWR);
    const int w2 = ::open(native(path).constData(), O_WRONLY);
    QVERIFY(w1 >= 0 && w2 >= 0);
    QVERIFY(watch.elapsed() < 500);
    QVERIFY_EXCEPTION_THROWN(VYRItemTryLocker(file, false, 200), VYRException);
    // All handles see one file: a truncation through one (a new nonce) and
    // writes through the others.
    QCOMPARE(::ftruncate(w1, 0), 0);
    QCOMPARE(::pwrite(w2, "abc", 3, 0), ssize_t(3));
    QCOMPARE(::pwrite(w1, "XY", 2, 5), ssize_t(2));
    char buf[16] = {};
    QCOMPARE(::pread(r1, buf, sizeof buf, 0), ssize_t(7));
    QCOMPARE(QByteArray(buf, 7), QByteArray("abc\0\0XY", 7));
    // Listing and stat next to the open handles do not wait for their locks.
    watch.restart();
    struct stat st;
    QCOMPARE(::stat(native(path).constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(7));
    QCOMPARE(QDir(vault->getMountPath()).entryList(QDir::Files), QStringList({"shared.txt"}));
    // Saving the index does not wait for a file held open for writing.
    QCOMPARE(vault->save(), 0);
    QVERIFY(watch.elapsed() < 500);
    for (int fd : {r1, r2, w1, w2})
        ::close(fd);
    settle();
    { VYRItemTryLocker writer(file, true, 200); }
    QCOMPARE(content(vault, "/shared.txt"), QByteArray("abc\0\0XY", 7));
}

void TestVirtualDrive::createsWaitForTheirLocks_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("file") << false;
    QTest::newRow("folder") << true;
}

// A create in the vault's root while its lock is held longer than a drive
// look-up waits (a save, say), with writers at work in the subfolders:
// programs do not retry a create, so it waits for the lock.
void TestVirtualDrive::createsWaitForTheirLocks()
{
    QFETCH(bool, folder);
    VYRVault *vault = makeVault(QStringLiteral("Waits"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    for (const char *sub : {"/a", "/b", "/c"})
        QVERIFY(QDir().mkdir(mp + sub));
    // Generous: a loaded machine must not make the waiting create fail.
    VYRLockTimeouts::setStandard(60000);
    struct Restore
    {
        ~Restore() { VYRLockTimeouts::setStandard(3000); }
    } restore;

    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (const char *sub : {"/a", "/b", "/c"}) {
        const QString dir = mp + sub;
        writers.emplace_back([&stop, &failures, dir] {
            for (int i = 0; !stop.load(); ++i) {
                const QByteArray path = native(dir + QStringLiteral("/w%1.txt").arg(i % 20));
                const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (fd < 0 || ::write(fd, "data", 4) != 4 || ::fsync(fd) != 0)
                    failures.fetch_add(1);
                if (fd >= 0)
                    ::close(fd);
            }
        });
    }
    const QByteArray target = native(mp + "/root item");
    std::atomic<int> created{-2};
    std::atomic<bool> holding{false};
    // Held as a save holds it, for longer than a drive look-up waits, on a
    // thread of its own (this one serves the vault's timers).
    std::atomic<bool> held{false};
    std::thread holder([&] {
        try {
            VYRItemTryLocker lock(vault, false, 10000);
            held.store(true);
            holding.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        } catch (const VYRException &) {
            holding.store(true);
        }
    });
    while (!holding.load())
        std::this_thread::yield();
    std::thread creator([&] {
        if (folder) {
            created.store(::mkdir(target.constData(), 0700) == 0 ? 0 : errno);
        } else {
            const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            created.store(fd >= 0 ? 0 : errno);
            if (fd >= 0)
                ::close(fd);
        }
    });
    holder.join();
    creator.join();
    stop.store(true);
    for (std::thread &t : writers)
        t.join();
    QVERIFY(held.load());
    QCOMPARE(created.load(), 0);
    QCOMPARE(failures.load(), 0);
    settle();
    QVERIFY(folder ? QFileInfo(mp + "/root item").isDir() : QFileInfo(mp + "/root item").isFile());
}

// Changes through the drive in folders below the vault reach the folders'
// own indexes, also when a save comes in between (as the heartbeat's does).
void TestVirtualDrive::sizesInFoldersSurviveSaves()
{
    VYRVault *vault = makeVault(QStringLiteral("Sizes"));
    QVERIFY(vault);
    QString mp = vault->getMountPath();
    QVERIFY(QDir().mkpath(mp + "/sub/deeper"));
    QVERIFY(QDir().mkpath(mp + "/a"));
    QVERIFY(QDir().mkpath(mp + "/b/c"));
    QVERIFY(writePath(mp + "/sub/f", "0123456789"));
    QVERIFY(writePath(mp + "/sub/deeper/g", pattern(3000, 1)));
    settle();
    QCOMPARE(vault->save(), 0);
    vault->unload();
    vault = reload(vault);
    QVERIFY(vault);
    mp = vault->getMountPath();

    QByteArray f = "0123456789";
    QByteArray g = pattern(3000, 1);
    QByteArray a2 = pattern(1000, 2);
    QByteArray r1 = pattern(1200, 3);
    {
        QFile out(mp + "/sub/f");
        QVERIFY(out.open(QIODevice::Append));
        QCOMPARE(out.write("XYZ"), qint64(3));
        f += "XYZ";
    }
    QCOMPARE(::truncate(native(mp + "/sub/deeper/g").constData(), 1000), 0);
    g.truncate(1000);
    QVERIFY(writePath(mp + "/a/A2", a2));
    QVERIFY(writePath(mp + "/a/R1", r1));
    QCOMPARE(::rename(native(mp + "/a/R1").constData(), native(mp + "/b/c/R1").constData()), 0);
    QCOMPARE(::truncate(native(mp + "/b/c/R1").constData(), 1500), 0);
    r1 += QByteArray(300, '\0');
    settle();
    QCOMPARE(vault->save(), 0); // a save in between

    {
        const int fd = ::open(native(mp + "/a/A2").constData(), O_RDWR);
        QVERIFY(fd >= 0);
        const QByteArray more = pattern(100, 4);
        QCOMPARE(::pwrite(fd, more.constData(), size_t(more.size()), 2000), ssize_t(100));
        a2 += QByteArray(1000, '\0') + more;
        QCOMPARE(vault->save(), 0); // while the file is still open
        QCOMPARE(::pwrite(fd, "end", 3, 6000), ssize_t(3));
        a2 += QByteArray(6000 - a2.size(), '\0') + "end";
        ::close(fd);
    }
    QCOMPARE(::truncate(native(mp + "/b/c/R1").constData(), 5000), 0);
    r1 += QByteArray(3500, '\0');
    settle();
    QCOMPARE(vault->save(), 0);
    vault->unload();

    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(describe(back),
             sortedList({"/a 2 0", "/a/A2 1 " + QString::number(a2.size()), "/b 2 0", "/b/c 2 0",
                         "/b/c/R1 1 " + QString::number(r1.size()), "/sub 2 0", "/sub/deeper 2 0",
                         "/sub/deeper/g 1 1000", "/sub/f 1 13"}));
    QCOMPARE(content(back, "/sub/f"), f);
    QCOMPARE(content(back, "/sub/deeper/g"), g);
    QCOMPARE(content(back, "/a/A2"), a2);
    QCOMPARE(content(back, "/b/c/R1"), r1);
    mp = back->getMountPath();
    QCOMPARE(readPath(mp + "/sub/f"), f);
    QCOMPARE(readPath(mp + "/a/A2"), a2);
}

// The index save keeps the vault's lock only while it serialises: drive
// requests made while saves run one after another never come back busy.
void TestVirtualDrive::savesDoNotBlockTheDrive()
{
    VYRVault *vault = makeVault(QStringLiteral("Busy"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    std::atomic<bool> stop{false};
    std::atomic<int> saves{0};
    std::thread saver([&] {
        while (!stop.load()) {
            vault->save();
            ++saves;
        }
    });
    int made = 0;
    int err = 0;
    for (int i = 0; i < 300; ++i) {
        if (::mkdir(native(mp + "/e" + QString::number(i)).constData(), 0700) != 0) {
            err = errno;
            break;
        }
        // Each new folder is written at the next save, with a sync each.
        if (!writePath(mp + "/e" + QString::number(i) + "/f", "x")) {
            err = errno;
            break;
        }
        ++made;
    }
    stop.store(true);
    saver.join();
    QCOMPARE(err, 0);
    QCOMPARE(made, 300);
    QVERIFY(saves.load() > 1);
}

// Full disk: every request that writes answers ENOSPC, and what was written
// before stays.
void TestVirtualDrive::fullDiskAnswersNoSpace()
{
    QTemporaryDir small;
    const QByteArray where = native(small.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("a small tmpfs cannot be mounted here");
    struct Unmount
    {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{where};
    auto *vault = new VYRVault(nullptr, QStringLiteral("Full"), small.path(), 3, m_key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    m_vaults.emplace_back(vault);
    QCOMPARE(vault->saveVaultVersion(), 0);
    vault->setLoaded(true);
    const QString mp = vault->getMountPath();
    QVERIFY(!mp.isEmpty());
    QVERIFY(writePath(mp + "/kept.txt", "kept"));

    const int fd = ::open(native(mp + "/big").constData(), O_CREAT | O_WRONLY, 0600);
    QVERIFY(fd >= 0);
    const QByteArray chunk(64 * 1024, 'x');
    int writeErr = 0;
    for (int i = 0; i < 100 && !writeErr; ++i) {
        if (::write(fd, chunk.constData(), size_t(chunk.size())) < 0)
            writeErr = errno;
    }
    ::close(fd);
    QCOMPARE(writeErr, ENOSPC);
    // Fill what is left below a block, then a new file cannot get its header.
    for (int n = 4096; n > 0; n /= 2) {
        const int extra = ::open(native(mp + "/fill" + QString::number(n)).constData(), O_CREAT | O_WRONLY, 0600);
        if (extra >= 0) {
            const QByteArray bytes(n, 'y');
            while (::write(extra, bytes.constData(), size_t(n)) > 0) {
            }
            ::close(extra);
        }
    }
    errno = 0;
    QCOMPARE(::open(native(mp + "/new.txt").constData(), O_CREAT | O_WRONLY, 0600), -1);
    QCOMPARE(errno, ENOSPC);
    const int existing = ::open(native(mp + "/kept.txt").constData(), O_WRONLY);
    QVERIFY(existing >= 0);
    errno = 0;
    QCOMPARE(::ftruncate(existing, 200000), -1);
    QCOMPARE(errno, ENOSPC);
    ::close(existing);
    settle();
    QCOMPARE(readPath(mp + "/kept.txt"), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(mp + "/new.txt"));
}

// A file the program changes itself while the vault is mounted reads back
// new through the mount, also where the kernel kept its pages.
void TestVirtualDrive::programChangesReachTheMount()
{
    VYRVault *vault = makeVault(QStringLiteral("Fresh"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    const QByteArray before = pattern(20000, 5);
    const QByteArray after = pattern(20000, 6);
    QVERIFY(writePath(mp + "/doc.bin", before));
    settle();
    QCOMPARE(readPath(mp + "/doc.bin"), before);
    QCOMPARE(readPath(mp + "/doc.bin"), before); // now from the kept pages
    settle();

    // Same size and the same time: only the notice tells the kernel.
    QTemporaryDir plain;
    const QString source = plain.filePath("doc.bin");
    QVERIFY(writePath(source, after));
    auto *file = qobject_cast<VYRFile *>(item(vault, "/doc.bin"));
    QVERIFY(file);
    const qint64 secs = file->getModified().toSecsSinceEpoch();
    struct timespec times[2] = {{secs, 0}, {secs, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, native(source).constData(), times, 0), 0);
    {
        VYRItemTryLocker locker(file, true, 1000);
        file->encrypt(source);
    }
    QCOMPARE(readPath(mp + "/doc.bin"), after);

    // Replaced by a copy with other contents, renamed and deleted in the
    // program's own tree.
    {
        VYRItemTryLocker locker(vault, true, 1000);
        vault->renameItem_imp(QStringLiteral("doc.bin"), QStringLiteral("renamed.bin"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mp + "/renamed.bin"), 3000);
    QCOMPARE(readPath(mp + "/renamed.bin"), after);
    {
        VYRItemTryLocker locker(vault, true, 1000);
        QVERIFY(vault->deleteItem_imp(QStringLiteral("renamed.bin")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(mp + "/renamed.bin"), 3000);
}

// Names the kernel keeps as missing show at once when they come to exist:
// made in the program's window, through the mount in another case than
// the one asked for, or by a rename; what the window changes in a file's
// size and time shows at once too.
void TestVirtualDrive::missingNamesShowOnceMade()
{
    VYRVault *vault = makeVault(QStringLiteral("Missing"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    struct stat st;
    const auto missing = [&](const QString &name) {
        return ::stat(native(mp + QLatin1Char('/') + name).constData(), &st) != 0 && errno == ENOENT;
    };
    const auto present = [&](const QString &name) {
        return ::stat(native(mp + QLatin1Char('/') + name).constData(), &st) == 0;
    };
    // The first missing name of a mount is not kept; any name made drops
    // every kept one, so each is asked for right before it is made.
    QVERIFY(missing("first"));

    QVERIFY(missing("Folder"));
    VYRFolder *folder = vault->addFolder(QStringLiteral("Folder"));
    QVERIFY(folder);
    QVERIFY(present("Folder"));
    QVERIFY(S_ISDIR(st.st_mode));

    QVERIFY(missing("Added.txt"));
    QTemporaryDir plain;
    const QString source = plain.filePath("Added.txt");
    QVERIFY(writePath(source, "added"));
    VYRFile *file = vault->addFile(source);
    QVERIFY(file);
    file->encrypt(source);
    QVERIFY(present("Added.txt"));
    QCOMPARE(qint64(st.st_size), qint64(5));

    QVERIFY(missing("Folder/inner.txt"));
    const QString innerSource = plain.filePath("inner.txt");
    QVERIFY(writePath(innerSource, "in"));
    VYRFile *inner = folder->addFile(innerSource);
    QVERIFY(inner);
    inner->encrypt(innerSource);
    QVERIFY(present("Folder/inner.txt"));

    // Through the mount, each in another case than the one asked for.
    QVERIFY(missing("CASE.txt"));
    QVERIFY(writePath(mp + "/case.txt", "c"));
    QVERIFY(present("CASE.txt"));
    QVERIFY(missing("lower"));
    QCOMPARE(::mkdir(native(mp + "/LOWER").constData(), 0700), 0);
    QVERIFY(present("lower"));
    QVERIFY(S_ISDIR(st.st_mode));

    // A rename onto a name asked for before, then stat of both names.
    QVERIFY(missing("renamed.txt"));
    QCOMPARE(::rename(native(mp + "/case.txt").constData(), native(mp + "/renamed.txt").constData()), 0);
    QVERIFY(missing("case.txt"));
    QVERIFY(present("renamed.txt"));
    QCOMPARE(qint64(st.st_size), qint64(1));
    // And onto a name asked for in another case.
    QVERIFY(missing("Back.TXT"));
    QCOMPARE(::rename(native(mp + "/renamed.txt").constData(), native(mp + "/back.txt").constData()), 0);
    QVERIFY(missing("renamed.txt"));
    QVERIFY(present("Back.TXT"));

    // Size and time changed in the window.
    QVERIFY(present("Added.txt"));
    const QByteArray longer = pattern(3000, 8);
    QVERIFY(writePath(source, longer));
    struct timespec times[2] = {{1500000000, 0}, {1500000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, native(source).constData(), times, 0), 0);
    {
        VYRItemTryLocker locker(file, true, 1000);
        file->encrypt(source);
    }
    QVERIFY(present("Added.txt"));
    QCOMPARE(qint64(st.st_size), qint64(longer.size()));
    QCOMPARE(qint64(st.st_mtim.tv_sec), qint64(1500000000));
    QCOMPARE(readPath(mp + "/Added.txt"), longer);
}

// Handles closed on one thread while others unlink the same files and
// remove their folders: no folder is read after it is gone.
void TestVirtualDrive::closeRacesUnlink()
{
    VYRVault *vault = makeVault(QStringLiteral("Race"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    constexpr int kPairs = 4;
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kPairs; ++t) {
        const QByteArray dir = native(mp + "/d" + QString::number(t));
        const QByteArray path = dir + "/f";
        threads.emplace_back([&stop, dir, path] {
            while (!stop.load()) {
                ::mkdir(dir.constData(), 0700);
                const int fd = ::open(path.constData(), O_CREAT | O_RDWR, 0600);
                if (fd >= 0) {
                    ::pwrite(fd, "data", 4, 0);
                    ::close(fd);
                }
            }
        });
        threads.emplace_back([&stop, dir, path] {
            while (!stop.load()) {
                ::unlink(path.constData());
                ::rmdir(dir.constData());
            }
        });
    }
    QTest::qWait(2000);
    stop.store(true);
    for (std::thread &t : threads)
        t.join();
    settle();
    // The tree still agrees with the drive and saves.
    QCOMPARE(vault->save(), 0);
    QStringList listed;
    for (const QString &d : QDir(mp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        listed << "/" + d + " 2 0";
        for (const QString &f : QDir(mp + "/" + d).entryList(QDir::Files))
            listed << "/" + d + "/" + f + " 1 " + QString::number(QFileInfo(mp + "/" + d + "/" + f).size());
    }
    QCOMPARE(describe(vault), sortedList(listed));
}

// What was synced through the mount is there after the process that served
// it was killed: the files' records in their folders' indexes, a new
// folder's record in its parent's, a folder's new entry after its own sync.
void TestVirtualDrive::fsyncMakesRecordsDurable()
{
    QTemporaryDir vaultDir;
    QProcess child;
    startChild(child, "VYR_FSYNC_CHILD", vaultDir.path(), m_key);
    QVERIFY(child.waitForStarted());
    QByteArray out;
    QElapsedTimer watch;
    watch.start();
    while (!out.contains("synced\n") && watch.elapsed() < 20000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    // The child's log shares its output: the mount path is the line before "synced".
    const QList<QByteArray> lines = out.split('\n');
    const int syncedAt = lines.indexOf("synced");
    const QString childMount = syncedAt > 0 ? QString::fromLocal8Bit(lines.at(syncedAt - 1)) : QString();
    child.kill();
    child.waitForFinished();
    if (!childMount.isEmpty() && ::umount2(native(childMount).constData(), MNT_DETACH) != 0)
        qWarning() << "umount" << childMount << strerror(errno);
    QVERIFY2(out.contains("synced\n"), out.constData());

    MountType.store(MountNone);
    VYRVault *back = reload(m_vaults.emplace_back(new VYRVault(nullptr, QString(), vaultDir.path(), 3, m_key)).get());
    QVERIFY(back);
    QCOMPARE(describe(back), sortedList({"/empty 2 0", "/new 2 0", "/new/deeper 2 0", "/new/deeper/f.txt 1 7000",
                                         "/top.txt 1 3"}));
    QCOMPARE(content(back, "/new/deeper/f.txt"), pattern(7000, 7));
    QCOMPARE(content(back, "/top.txt"), QByteArray("top"));
}

// Several writers sync files through the mount, in new folders too, while
// the heartbeat's saves run beside their fsyncs; the process is killed
// mid-way. Whatever an fsync confirmed is there with its content after the
// next load, and the vault loads whatever the kill interrupted.
void TestVirtualDrive::fsyncedFilesSurviveAKillMidway()
{
    QTemporaryDir vaultDir;
    QProcess child;
    // The writers outlive the killed child for a moment: they come to this
    // process to be reaped.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    startChild(child, "VYR_FSYNC_STREAM", vaultDir.path(), m_key);
    QVERIFY(child.waitForStarted());
    QByteArray out;
    QElapsedTimer watch;
    watch.start();
    while (out.count("\nok ") < 120 && watch.elapsed() < 60000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
    }
    const QByteArray errors = child.readAllStandardError();
    child.kill();
    QVERIFY(child.waitForFinished());
    out += child.readAllStandardOutput();
    QString childMount;
    QStringList synced;
    QList<QByteArray> writers;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("mount "))
            childMount = QString::fromLocal8Bit(line.mid(6));
        else if (line.startsWith("writers "))
            writers = line.mid(8).split(' ');
        else if (line.startsWith("ok "))
            synced << QString::fromLocal8Bit(line.mid(3));
    }
    if (!childMount.isEmpty() && ::umount2(native(childMount).constData(), MNT_DETACH) != 0)
        qWarning() << "umount" << childMount << strerror(errno);
    // A writer ends at its next request on the mount that went with the child.
    for (const QByteArray &pid : qAsConst(writers))
        ::waitpid(pid_t(pid.toInt()), nullptr, 0);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    QVERIFY2(synced.size() >= 20, errors.right(2000).constData());

    MountType.store(MountNone);
    VYRVault *back = reload(m_vaults.emplace_back(new VYRVault(nullptr, QString(), vaultDir.path(), 3, m_key)).get());
    QVERIFY(back);
    for (const QString &path : qAsConst(synced)) {
        // "/w<writer>/g<group>/f<number>": the content follows from the number.
        const int number = path.mid(path.lastIndexOf('f') + 1).toInt();
        QVERIFY2(content(back, path) == pattern(100 + number * 37 % 9000, number), qPrintable(path));
    }
}

// Programs write through the mount and never sync; the process is killed
// the moment the unmount has returned. The files are there with their
// records, and nothing the drive wrote waits for a sync.
void TestVirtualDrive::unmountSyncsWhatTheDriveWrote()
{
    QTemporaryDir vaultDir;
    QProcess child;
    startChild(child, "VYR_UNMOUNT_CHILD", vaultDir.path(), m_key);
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::CrashExit); // killed by itself
    QVERIFY2(out.contains("unmounted 0\n"), (out + child.readAllStandardError().right(2000)).constData());
    // Nothing the drive wrote was left waiting for a sync.
    QVERIFY2(out.contains("pending 0\n"), out.constData());

    MountType.store(MountNone);
    VYRVault *back = reload(m_vaults.emplace_back(new VYRVault(nullptr, QString(), vaultDir.path(), 3, m_key)).get());
    QVERIFY(back);
    QCOMPARE(describe(back), sortedList({"/kept.txt 1 3000", "/new 2 0", "/new/n.txt 1 9000", "/top.txt 1 5"}));
    QCOMPARE(content(back, "/kept.txt"), pattern(3000, 2));
    QCOMPARE(content(back, "/new/n.txt"), pattern(9000, 3));
    QCOMPARE(content(back, "/top.txt"), QByteArray("after"));
}

void TestVirtualDrive::unlinkWhileOpen()
{
    VYRVault *vault = makeVault(QStringLiteral("Unlink"));
    QVERIFY(vault);
    const QString path = vault->getMountPath() + "/open.txt";
    QVERIFY(writePath(path, "still here"));
    settle();
    const QString physical = qobject_cast<VYRFile *>(item(vault, "/open.txt"))->getFullPhysicalFileName_imp();
    const int fd = ::open(native(path).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    // A rename of the open file keeps the handle on it.
    QCOMPARE(::rename(native(path).constData(), native(path + ".tmp").constData()), 0);
    QCOMPARE(::rename(native(path + ".tmp").constData(), native(path).constData()), 0);
    QCOMPARE(::unlink(native(path).constData()), 0);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!item(vault, "/open.txt"));
    // The name is free at once; the open file stays readable until closed.
    QVERIFY(writePath(path, "new"));
    char buf[32] = {};
    QCOMPARE(::pread(fd, buf, sizeof buf, 0), ssize_t(10));
    QCOMPARE(QByteArray(buf), QByteArray("still here"));
    QVERIFY(QFileInfo::exists(physical));
    ::close(fd);
    settle();
    QTRY_VERIFY(!QFileInfo::exists(physical));
    QCOMPARE(readPath(path), QByteArray("new"));
    QCOMPARE(describe(vault), QStringList({"/open.txt 1 3"}));
}

// libfuse hides a file unlinked or replaced while open under a name of its
// own shape; a program's rename onto such a name is an ordinary rename.
void TestVirtualDrive::namesShapedLikeHiddenNamesAreOrdinary()
{
    VYRVault *vault = makeVault(QStringLiteral("Hidden Names"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    const QString a = mp + "/.fuse_hidden0000000a00000001";
    const QString b = mp + "/.fuse_hidden0000000b00000002";
    const QString c = mp + "/.fuse_hidden0000000c00000003";
    QVERIFY(writePath(mp + "/report.txt", "report"));
    QCOMPARE(run("mv", {mp + "/report.txt", a}).first, 0);
    QCOMPARE(readPath(a), QByteArray("report"));

    // As rsync copies a tree that holds such a leftover: a temporary, then
    // renamed onto the name, also onto one that exists.
    for (int round = 0; round < 2; ++round) {
        const QByteArray data = round ? "second copy" : "first copy";
        QVERIFY(writePath(b + ".Xa1b2c", data));
        QCOMPARE(::rename(native(b + ".Xa1b2c").constData(), native(b).constData()), 0);
        QCOMPARE(readPath(b), data);
    }

    // Renamed while open, by a program that holds it.
    QVERIFY(writePath(mp + "/held.txt", "held"));
    int fd = ::open(native(mp + "/held.txt").constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QCOMPARE(::rename(native(mp + "/held.txt").constData(), native(c).constData()), 0);
    ::close(fd);
    settle();
    QCOMPARE(readPath(c), QByteArray("held"));

    // libfuse's own hiding still takes the file away: unlinked while open,
    // and replaced by a rename while open. Its handle still answers.
    QVERIFY(writePath(mp + "/gone.txt", "unlinked"));
    QVERIFY(writePath(mp + "/replaced.txt", "replaced"));
    QVERIFY(writePath(mp + "/new.txt", "newer"));
    fd = ::open(native(mp + "/gone.txt").constData(), O_RDONLY);
    const int fd2 = ::open(native(mp + "/replaced.txt").constData(), O_RDONLY);
    QVERIFY(fd >= 0 && fd2 >= 0);
    QCOMPARE(::unlink(native(mp + "/gone.txt").constData()), 0);
    QCOMPARE(::rename(native(mp + "/new.txt").constData(), native(mp + "/replaced.txt").constData()), 0);
    struct stat st;
    QCOMPARE(::fstat(fd, &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(8));
    QCOMPARE(::fstat(fd2, &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(8));
    char buf[16] = {};
    QCOMPARE(::pread(fd2, buf, sizeof buf, 0), ssize_t(8));
    QCOMPARE(QByteArray(buf), QByteArray("replaced"));
    ::close(fd);
    ::close(fd2);
    settle();
    QCOMPARE(readPath(mp + "/replaced.txt"), QByteArray("newer"));
    const QStringList expected = {".fuse_hidden0000000a00000001", ".fuse_hidden0000000b00000002",
                                  ".fuse_hidden0000000c00000003", "replaced.txt"};
    QTRY_COMPARE(QDir(mp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);

    QCOMPARE(vault->save(), 0);
    vault->unload();
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(describe(back), QStringList({"/.fuse_hidden0000000a00000001 1 6", "/.fuse_hidden0000000b00000002 1 11",
                                          "/.fuse_hidden0000000c00000003 1 4", "/replaced.txt 1 5"}));
    QCOMPARE(content(back, "/.fuse_hidden0000000a00000001"), QByteArray("report"));
    QCOMPARE(content(back, "/.fuse_hidden0000000b00000002"), QByteArray("second copy"));
    QCOMPARE(content(back, "/.fuse_hidden0000000c00000003"), QByteArray("held"));
}

// Files deleted through the mount lose their content files once a save
// has written their folder's index without them (a sync of the folder
// makes the deletion durable in the journal; a load that could not read
// the journal must still find the content of every file its indexes
// list). The removal runs after the save; an unload waits for it.
void TestVirtualDrive::syncedDeletionsFreeTheirFiles()
{
    VYRVault *vault = makeVault(QStringLiteral("Deletions"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath() + QStringLiteral("/sub");
    QVERIFY(QDir().mkdir(mp));
    QStringList physical;
    for (int i = 0; i < 3; ++i) {
        const QString path = mp + QStringLiteral("/d%1.txt").arg(i);
        QVERIFY(writePath(path, "doomed"));
        QVERIFY(syncPath(path, false));
    }
    settle();
    for (int i = 0; i < 3; ++i) {
        auto *file = qobject_cast<VYRFile *>(item(vault, QStringLiteral("/sub/d%1.txt").arg(i)));
        QVERIFY(file);
        physical << file->getFullPhysicalFileName_imp();
        QVERIFY(QFileInfo::exists(physical.last()));
    }
    QCOMPARE(::unlink(native(mp + "/d0.txt").constData()), 0);
    QCOMPARE(::unlink(native(mp + "/d1.txt").constData()), 0);
    QVERIFY(syncPath(mp, true));
    QVERIFY(QFileInfo::exists(physical.at(0)));
    QCOMPARE(vault->save(), 0);
    vault->waitForRemovals();
    QVERIFY(!QFileInfo::exists(physical.at(0)));
    QVERIFY(!QFileInfo::exists(physical.at(1)));
    QVERIFY(QFileInfo::exists(physical.at(2)));

    QCOMPARE(::unlink(native(mp + "/d2.txt").constData()), 0);
    QVERIFY(syncPath(mp, true));
    const QString folder = vault->getPhysicalPath_imp();
    vault->unload();
    QVERIFY(!QFileInfo::exists(physical.at(2)));
    QVERIFY(!QFileInfo::exists(folder + "/pendingremoval.dat"));
    MountType.store(MountNone);
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(describe(back), QStringList({"/sub 2 0"}));
}

// An fsync saves the vault when its own file's record changed since the
// last save, and only then: changes to other records of its folder wait for
// a later save. A change of unknown part counts for every record.
void TestVirtualDrive::fsyncSavesForItsOwnRecordOnly()
{
    VYRVault::setClock(fakeClock); // no save of the heartbeat's between
    VYRVault *vault = makeVault(QStringLiteral("Records"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath() + QStringLiteral("/r");
    QVERIFY(QDir().mkdir(mp));
    QVERIFY(writePath(mp + "/a.txt", "a"));
    QVERIFY(syncPath(mp + "/a.txt", false));
    settle();
    auto *folder = qobject_cast<VYRItemContainer *>(item(vault, "/r"));
    QVERIFY(folder);
    // A record made durable by a save of the folder's index or by an entry
    // of the vault's journal of record changes.
    const auto journaled = [&] {
        const Brendle::VaultLayout files(vault->getPhysicalPath_imp());
        return VaultRecordJournal::read(files, m_key, VaultRecordJournal::digestOf(files.indexFile())).entries.size();
    };
    const auto savesFor = [&](const QString &name) {
        const quint64 before = folder->savedCount();
        const int entries = journaled();
        if (!syncPath(mp + QLatin1Char('/') + name, false))
            return -1;
        return folder->savedCount() != before || journaled() != entries ? 1 : 0;
    };
    struct Step
    {
        const char *what;
        std::function<bool()> change;
        const char *synced;
        int saves;
    };
    const QVector<Step> steps{
        {"nothing changed", [] { return true; }, "a.txt", 0},
        {"another file made", [&] { return writePath(mp + "/b.txt", "bb"); }, "a.txt", 0},
        {"the file itself grew", [&] {
             QFile f(mp + "/a.txt");
             return f.open(QIODevice::Append) && f.write("more") == 4;
         }, "a.txt", 1},
        {"another file renamed", [&] { return ::rename(native(mp + "/b.txt").constData(),
                                                        native(mp + "/c.txt").constData()) == 0; }, "a.txt", 0},
        {"another file deleted", [&] { return ::unlink(native(mp + "/c.txt").constData()) == 0; }, "a.txt", 0},
        {"the file itself renamed", [&] { return ::rename(native(mp + "/a.txt").constData(),
                                                           native(mp + "/a2.txt").constData()) == 0; }, "a2.txt", 1},
        {"a change of unknown part", [&] { folder->markModifiedLocked(); return true; }, "a2.txt", 1},
    };
    for (const Step &step : steps) {
        QVERIFY2(step.change(), step.what);
        settle();
        QVERIFY2(savesFor(QString::fromLatin1(step.synced)) == step.saves, step.what);
    }
    // What the saves wrote: the file's last record, on the disk.
    MountType.store(MountNone);
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QVERIFY(describe(back).contains("/r/a2.txt 1 5"));
    QCOMPARE(content(back, "/r/a2.txt"), QByteArray("amore"));
}

// Programs move files and folders through the mount at once, folders into
// each other too. Whatever succeeds or fails, the vault stays one tree:
// every folder and file is there once, none inside itself, also after a
// fresh load.
void TestVirtualDrive::concurrentMovesKeepATree()
{
    VYRVault *vault = makeVault(QStringLiteral("Moves"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    const QStringList folders{"a", "b", "c", "d", "e", "f"};
    for (const QString &name : folders) {
        QVERIFY(QDir().mkdir(mp + QLatin1Char('/') + name));
        for (int i = 0; i < 4; ++i)
            QVERIFY(writePath(mp + QStringLiteral("/%1/%1%2.txt").arg(name).arg(i), name.toLatin1() + QByteArray::number(i)));
    }
    settle();
    // Every path below the mount, by walking it; folders end with "/".
    const auto walk = [&mp]() {
        QStringList found;
        QStringList pending{QString()};
        while (!pending.isEmpty() && found.size() < 1000) {
            const QString at = pending.takeFirst();
            const QDir dir(mp + at);
            for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                const QString path = at + QLatin1Char('/') + info.fileName();
                found << (info.isDir() ? path + QLatin1Char('/') : path);
                if (info.isDir())
                    pending << path;
            }
        }
        return found;
    };
    std::atomic<int> unexpected{0};
    std::atomic<int> moved{0};
    std::vector<std::thread> movers;
    for (int t = 0; t < 4; ++t) {
        movers.emplace_back([&, t] {
            std::mt19937 rng(77u + unsigned(t));
            for (int i = 0; i < 150; ++i) {
                const QStringList paths = walk();
                QStringList dirs{QString()};
                for (const QString &p : paths) {
                    if (p.endsWith(QLatin1Char('/')))
                        dirs << p.chopped(1);
                }
                const QString from = paths.value(int(rng() % unsigned(qMax(1, paths.size()))));
                if (from.isEmpty())
                    continue;
                const bool isDir = from.endsWith(QLatin1Char('/'));
                const QString source = isDir ? from.chopped(1) : from;
                const QString into = dirs.value(int(rng() % unsigned(dirs.size())));
                const QString target = into + source.mid(source.lastIndexOf(QLatin1Char('/')));
                if (::rename(native(mp + source).constData(), native(mp + target).constData()) == 0) {
                    ++moved;
                } else if (errno != ENOENT && errno != EINVAL && errno != ENOTEMPTY && errno != EEXIST
                           && errno != EISDIR && errno != ENOTDIR) {
                    qWarning() << "rename" << source << target << strerror(errno);
                    ++unexpected;
                }
            }
        });
    }
    for (std::thread &mover : movers)
        mover.join();
    settle();
    QCOMPARE(unexpected.load(), 0);
    QVERIFY(moved.load() > 50);
    const auto names = [](const QStringList &paths) {
        QStringList out;
        for (const QString &path : paths) {
            const QString bare = path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
            out << bare.mid(bare.lastIndexOf(QLatin1Char('/')) + 1) + (path.endsWith(QLatin1Char('/')) ? "/" : "");
        }
        out.sort();
        return out;
    };
    QStringList expected;
    for (const QString &name : folders) {
        expected << name + QLatin1Char('/');
        for (int i = 0; i < 4; ++i)
            expected << QStringLiteral("%1%2.txt").arg(name).arg(i);
    }
    expected.sort();
    const QStringList now = walk();
    QCOMPARE(names(now), expected);
    for (const QString &path : now) {
        if (!path.endsWith(QLatin1Char('/'))) {
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            QCOMPARE(readPath(mp + path), name.left(2).toLatin1());
        }
    }
    vault->unload();
    MountType.store(MountNone);
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QStringList reloaded;
    for (const QString &line : describe(back))
        reloaded << line.section(QLatin1Char(' '), 0, 0) + (line.section(QLatin1Char(' '), 1, 1) == "2" ? "/" : "");
    QCOMPARE(names(reloaded), expected);
}

// Files move between two folders through the mount while the vault is
// saved again and again: every save leaves indexes that hold each file
// once, never in both folders or in neither (a kill right after it would
// keep that state).
void TestVirtualDrive::movesBesideSavesKeepEachFileOnce()
{
    VYRVault::setClock(fakeClock); // the saves below are the only ones
    VYRVault *vault = makeVault(QStringLiteral("Snapshots"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QVERIFY(QDir().mkdir(mp + "/x"));
    QVERIFY(QDir().mkdir(mp + "/y"));
    const int files = 8;
    for (int i = 0; i < files; ++i)
        QVERIFY(writePath(mp + QStringLiteral("/x/f%1.txt").arg(i), "f"));
    settle();
    std::atomic<bool> stop{false};
    std::atomic<int> moves{0};
    std::thread mover([&] {
        std::mt19937 rng(5);
        while (!stop.load()) {
            const QString name = QStringLiteral("/f%1.txt").arg(rng() % files);
            if (::rename(native(mp + "/x" + name).constData(), native(mp + "/y" + name).constData()) == 0
                || ::rename(native(mp + "/y" + name).constData(), native(mp + "/x" + name).constData()) == 0)
                ++moves;
        }
    });
    // The vault folder as each save left it.
    QTemporaryDir copies;
    const QString folder = vault->getPhysicalPath_imp();
    const int rounds = 40;
    bool copied = true;
    for (int round = 0; round < rounds && copied; ++round) {
        if (vault->save() != 0) {
            copied = false;
            break;
        }
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext() && copied) {
            const QString from = it.next();
            const QString to = copies.filePath(QString::number(round)) + from.mid(folder.size());
            copied = QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
        }
    }
    stop = true;
    mover.join();
    QVERIFY(copied);
    QVERIFY(moves.load() > 0);
    MountType.store(MountNone);
    for (int round = 0; round < rounds; ++round) {
        auto *copy = new VYRVault(nullptr, QString(), copies.filePath(QString::number(round)), 1, m_key);
        m_vaults.emplace_back(copy);
        QVERIFY(copy->readVaultVersion() == 0 && copy->load() == 0);
        QStringList names;
        for (const QString &line : describe(copy)) {
            if (line.contains(QLatin1String(".txt")))
                names << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('/'), -1);
        }
        names.sort();
        QStringList expected;
        for (int i = 0; i < files; ++i)
            expected << QStringLiteral("f%1.txt").arg(i);
        QVERIFY2(names == expected, qPrintable(QString::number(round) + ": " + names.join(' ')));
    }
}

void TestVirtualDrive::busyUnmountDeletesNothing()
{
    MountType.store(MountNone);
    VYRVault *vault = makeVault(QStringLiteral("Busy"));
    QVERIFY(vault);
    auto *worker = new DokanWorker;
    QCOMPARE(worker->mountDir(vault), 0);
    const QString mp = worker->mountPoint();
    QVERIFY(dokanIsMountPoint(mp));
    QVERIFY(QDir().mkdir(mp + "/folder"));
    QVERIFY(writePath(mp + "/folder/file.txt", "precious"));
    settle();

    QProcess sitter;
    sitter.setWorkingDirectory(mp + "/folder");
    sitter.start("sleep", {"30"});
    QVERIFY(sitter.waitForStarted());
    QCOMPARE(worker->unmount(), 1);
    sitter.kill();
    sitter.waitForFinished();
    worker->release();

    // Nothing deleted: the tree, the encrypted file and the (empty) folder stay.
    QVERIFY(!dokanIsMountPoint(mp));
    QVERIFY(QFileInfo(mp).isDir());
    QCOMPARE(describe(vault), QStringList({"/folder 2 0", "/folder/file.txt 1 8"}));
    QCOMPARE(content(vault, "/folder/file.txt"), QByteArray("precious"));
    QVERIFY(QDir(mp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // The kept folder is used again by the next mount.
    MountType.store(MountFolder);
    QCOMPARE(vault->save(), 0);
    vault->unload();
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(back->getMountPath(), mp);
    QCOMPARE(readPath(mp + "/folder/file.txt"), QByteArray("precious"));
}

// The folder a busy mount was detached from lies at the vault's usual path:
// it takes no new files, a start does not hide what landed there all the
// same under its mount but names it, and takes the path back once empty.
void TestVirtualDrive::detachedMountFolderTakesNoPlainFiles()
{
    MountType.store(MountNone);
    VYRVault *vault = makeVault(QStringLiteral("Second"));
    QVERIFY(vault);
    auto *worker = new DokanWorker;
    QCOMPARE(worker->mountDir(vault), 0);
    const QString mp = worker->mountPoint();
    QVERIFY(writePath(mp + "/inside.txt", "inside"));
    settle();

    std::vector<MountFolderGuard::PlainFiles> reports;
    MountFolderGuard::setHandler([&reports](const MountFolderGuard::PlainFiles &files) { reports.push_back(files); });
    struct DropHandler
    {
        ~DropHandler() { MountFolderGuard::setHandler(nullptr); }
    } dropHandler;

    QProcess sitter;
    sitter.setWorkingDirectory(mp);
    sitter.start("sleep", {"30"});
    QVERIFY(sitter.waitForStarted());
    QCOMPARE(worker->unmount(), 1);
    QVERIFY(!dokanIsMountPoint(mp));
    QVERIFY(MountFolderGuard::isClosed(mp));
    // The program still in the old mount goes on; writes below the path
    // are refused.
    QCOMPARE(createAsBoundOwner(mp), 0);
    sitter.kill();
    sitter.waitForFinished();
    worker->release();
    QVERIFY(QDir(mp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // Root is not bound by the mode: what it writes there stays the user's.
    QVERIFY(writePath(mp + "/stray.txt", "plain"));
    MountType.store(MountFolder);
    vault->unload();
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(back->getMountPath(), mp + " (2)");
    QCOMPARE(readPath(mp + "/stray.txt"), QByteArray("plain"));
    QCOMPARE(readPath(mp + " (2)/inside.txt"), QByteArray("inside"));
    QCOMPARE(int(reports.size()), 1);
    QCOMPARE(reports.front().vaultName, QStringLiteral("Second"));
    QCOMPARE(reports.front().folder, mp);
    QCOMPARE(reports.front().mountedAt, mp + " (2)");
    QCOMPARE(reports.front().names, QStringList({"stray.txt"}));
    QCOMPARE(reports.front().count, 1);

    // Emptied, the folder is the vault's again, open for its mount.
    back->unload();
    QVERIFY(QFile::remove(mp + "/stray.txt"));
    reports.clear();
    VYRVault *third = reload(back);
    QVERIFY(third);
    QCOMPARE(third->getMountPath(), mp);
    QVERIFY(reports.empty());
    QVERIFY(writePath(mp + "/again.txt", "again"));
    settle();
    third->unload();
    QVERIFY(!QFileInfo::exists(mp));
}

void TestVirtualDrive::twoVaultsAndHostileNames()
{
    const QString base = DokanWorker::folderMountBase();
    VYRVault *first = makeVault(QStringLiteral("First"));
    VYRVault *second = makeVault(QStringLiteral("Second"));
    QVERIFY(first && second);
    QCOMPARE(first->getMountPath(), base + "/First");
    QCOMPARE(second->getMountPath(), base + "/Second");
    QVERIFY(writePath(first->getMountPath() + "/f.txt", "first"));
    QVERIFY(writePath(second->getMountPath() + "/s.txt", "second"));
    QCOMPARE(QDir(first->getMountPath()).entryList(QDir::Files), QStringList({"f.txt"}));
    QCOMPARE(QDir(second->getMountPath()).entryList(QDir::Files), QStringList({"s.txt"}));

    const QStringList hostile = {"../escape", "..", "a/b", "../../etc"};
    for (const QString &name : hostile) {
        VYRVault *vault = makeVault(name);
        QVERIFY(vault);
        const QString mp = vault->getMountPath();
        QVERIFY2(!mp.isEmpty(), qPrintable(name));
        QCOMPARE(QFileInfo(mp).absolutePath(), base);
        QCOMPARE(QFileInfo(mp).fileName(), vault->physicalName());
        QVERIFY(dokanIsMountPoint(mp));
    }
    QVERIFY(!QFileInfo::exists(g_home->filePath("escape")));
    QVERIFY(!QFileInfo::exists(g_home->filePath("a")));
    settle();
    QCOMPARE(content(first, "/f.txt"), QByteArray("first"));
    QCOMPARE(content(second, "/s.txt"), QByteArray("second"));

    // A drive-letter mount becomes a folder mount of its own.
    MountType.store(MountDisk);
    VYRVault *disk = makeVault(QStringLiteral("Disk"));
    QVERIFY(disk);
    QCOMPARE(disk->getMountPath(), DokanWorker::driveMountBase() + "/Disk");
    QVERIFY(dokanIsMountPoint(disk->getMountPath()));
}

void TestVirtualDrive::unloadWithOpenHandle()
{
    VYRVault *vault = makeVault(QStringLiteral("Held"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QVERIFY(writePath(mp + "/held.txt", "held"));
    const int fd = ::open(native(mp + "/held.txt").constData(), O_RDWR);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "HE", 2), ssize_t(2));
    QElapsedTimer watch;
    watch.start();
    // Unmounting waits for the loop and closes the handles; then the tree goes.
    vault->setLoaded(false);
    QVERIFY(watch.elapsed() < 15000);
    QCOMPARE(vyrDokanOpenHandleCount(), 0);
    QVERIFY(!dokanIsMountPoint(mp));
    char buf[8];
    QCOMPARE(::pread(fd, buf, sizeof buf, 0), ssize_t(-1));
    ::close(fd);
    QCOMPARE(vault->save(), 0);
    vault->unload();
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(content(back, "/held.txt"), QByteArray("HEld"));
}

void TestVirtualDrive::unavailableFuseRefusesMount()
{
    dokanSetDevicePath(g_home->filePath("no-such-device"));
    VYRVault *vault = makeVault(QStringLiteral("Nowhere"));
    QVERIFY(vault);
    QVERIFY(vault->isLoaded());
    QVERIFY(vault->getMountPath().isEmpty());
    QVERIFY(!vault->isMounted());
    QVERIFY(!QFileInfo::exists(DokanWorker::folderMountBase() + "/Nowhere"));
    auto *worker = new DokanWorker;
    QCOMPARE(worker->mountDir(vault), 1);
    QCOMPARE(worker->unmount(), 1);
    worker->release();
}

void TestVirtualDrive::shortcutsMadeOnce()
{
    QVERIFY(QDir().mkpath(g_home->filePath("Desktop")));
    QVERIFY(QDir().mkpath(g_home->filePath("Links")));
    const QString desktopLink = g_home->filePath("Desktop/My Protected Documents.desktop");
    const QString linksLink = g_home->filePath("Links/VYRBrendle.desktop");
    QFile::remove(desktopLink);
    QVERIFY(makeVault(QStringLiteral("Links One")));
    QVERIFY(QFileInfo::exists(desktopLink));
    QVERIFY(QFileInfo::exists(linksLink));
    QVERIFY(readPath(desktopLink).contains(QFile::encodeName(DokanWorker::folderMountBase())));
    // An existing shortcut is left as it is.
    QVERIFY(writePath(desktopLink, "kept"));
    QVERIFY(makeVault(QStringLiteral("Links Two")));
    QCOMPARE(readPath(desktopLink), QByteArray("kept"));
    QVERIFY(QDir(g_home->filePath("Desktop")).removeRecursively());
    QVERIFY(QDir(g_home->filePath("Links")).removeRecursively());
}


void TestVirtualDrive::refreshNamesFoldersInsideTheVault_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("top level") << QString() << QStringLiteral("Alpha/");
    QTest::newRow("folder") << QStringLiteral("/Docs") << QStringLiteral("Alpha/Docs");
    QTest::newRow("nested") << QStringLiteral("/Docs/Sub") << QStringLiteral("Alpha/Docs/Sub");
}

// What a write through the mount asks the views to refresh: the vault's
// name and the folder's path inside the vault, as the window looks it up.
void TestVirtualDrive::refreshNamesFoldersInsideTheVault()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    VYRVault *vault = makeVault(QStringLiteral("Alpha"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    if (!folder.isEmpty())
        QVERIFY(QDir().mkpath(mp + folder));
    // The drive's threads emit too: the paths are collected in this thread.
    QStringList seen;
    QObject receiver;
    connect(vault, &VYRVault::vaultRefresh, &receiver, [&seen](const QString &path) { seen << path; },
            Qt::QueuedConnection);
    QVERIFY(writePath(mp + folder + "/new.txt", "new"));
    settle();
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty() && seen.last() == expected, 5000);
    for (const QString &path : qAsConst(seen))
        QVERIFY2(!path.startsWith("AlphaAlpha"), qPrintable(path));
    seen.clear();
    QVERIFY(QDir().mkdir(mp + folder + "/made"));
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty() && seen.last() == expected, 5000);
}

// A move that would nest folders deeper than the bound is refused; one that
// reaches it exactly is not. (A folder made by name alone cannot get that
// deep: its path would pass the length bound first.)
void TestVirtualDrive::movesDeeperThanTheBoundAreRefused()
{
#if defined(__SANITIZE_THREAD__)
    QSKIP("a save of a tree this deep holds more nested locks than the thread sanitizer can track");
#endif
    VYRVault *vault = makeVault(QStringLiteral("Deep"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    auto chain = [](const QString &name, int levels) {
        QString path;
        for (int i = 0; i < levels; ++i)
            path += QLatin1Char('/') + name;
        return path;
    };
    // /a holds a chain of 128 folders: its deepest lies 127 below it.
    const int moved = 128;
    QVERIFY(QDir().mkpath(mp + chain("a", moved)));
    const int fits = Brendle::MaxFolderDepth - moved;
    QVERIFY(QDir().mkpath(mp + chain("b", fits + 1)));
    errno = 0;
    QCOMPARE(::rename(native(mp + "/a").constData(), native(mp + chain("b", fits + 1) + "/a").constData()), -1);
    QCOMPARE(errno, ENAMETOOLONG);
    QVERIFY(QFileInfo(mp + chain("a", moved)).isDir());
    QCOMPARE(::rename(native(mp + "/a").constData(), native(mp + chain("b", fits) + "/a").constData()), 0);
    QVERIFY(!QFileInfo::exists(mp + "/a"));
    // Moving it up again needs no look at its depth.
    QCOMPARE(::rename(native(mp + chain("b", fits) + "/a").constData(), native(mp + "/a").constData()), 0);
    QVERIFY(QFileInfo(mp + chain("a", moved)).isDir());
}

// An append that meets a full disk leaves the file as the program was told:
// its record and its content file hold what was written, nothing of the
// part that failed, also after a fresh load; an fsync that cannot save the
// index for want of space says so.
void TestVirtualDrive::failedAppendIsTakenBack()
{
    QTemporaryDir small;
    const QByteArray where = native(small.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("a small tmpfs cannot be mounted here");
    struct Unmount
    {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{where};
    const QString folder = small.filePath("vault");
    QVERIFY(QDir().mkdir(folder));
    // Room that is given back once the disk is full: less than the index
    // needs for the fsync, enough for the save at the end.
    const QString spare = small.filePath("spare");
    QVERIFY(writePath(spare, QByteArray(8 * 1024, 's')));
    const QString room = small.filePath("room");
    QVERIFY(writePath(room, QByteArray(128 * 1024, 'r')));
    auto *vault = new VYRVault(nullptr, QStringLiteral("Append"), folder, 3, m_key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    m_vaults.emplace_back(vault);
    QCOMPARE(vault->saveVaultVersion(), 0);
    vault->setLoaded(true);
    vault->stopTimers();
    const QString mp = vault->getMountPath();
    QVERIFY(!mp.isEmpty());

    // Folders with long names make an index of several blocks.
    for (int i = 0; i < 120; ++i)
        QVERIFY(QDir().mkdir(mp + "/" + QString::fromLatin1(pattern(100, i).toHex())));
    const int top = ::open(native(mp).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(top >= 0);
    QCOMPARE(::fsync(top), 0);
    ::close(top);

    const QByteArray data = pattern(2 * 1024 * 1024, 9);
    const int fd = ::open(native(mp + "/grown.bin").constData(), O_CREAT | O_WRONLY | O_APPEND, 0600);
    QVERIFY(fd >= 0);
    qint64 written = 0;
    int writeErr = 0;
    const int chunk = 4096;
    while (!writeErr && written + chunk <= data.size()) {
        const QByteArray piece = data.mid(int(written), chunk);
        const ssize_t n = ::write(fd, piece.constData(), size_t(piece.size()));
        if (n < 0)
            writeErr = errno;
        else
            written += n;
    }
    QCOMPARE(writeErr, ENOSPC);
    QVERIFY(written > 0);
    QVERIFY(QFile::remove(spare));
    // A change of the index alone.
    const QString first = QString::fromLatin1(pattern(100, 0).toHex());
    QCOMPARE(::rename(native(mp + "/" + first).constData(), native(mp + "/renamed").constData()), 0);
    errno = 0;
    QCOMPARE(::fsync(fd), -1);
    QCOMPARE(errno, ENOSPC);
    ::close(fd);
    settle();

    auto *file = qobject_cast<VYRFile *>(item(vault, "/grown.bin"));
    QVERIFY(file);
    QCOMPARE(file->storedSize(), written);
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName_imp()).size(), written + VYRCrypto::FileHeaderSize);
    QCOMPARE(readPath(mp + "/grown.bin"), data.left(int(written)));
    // Room for the index again: the next load takes the record as it is.
    for (const QString &name : QDir(mp).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY(QDir().rmdir(mp + "/" + name));
    QVERIFY(QFile::remove(room));
    vault->setLoaded(false);
    QCOMPARE(vault->save(), 0);
    vault->unload();
    MountType.store(MountNone);
    VYRVault *back = reload(vault);
    QVERIFY(back);
    QCOMPARE(describe(back), QStringList({"/grown.bin 1 " + QString::number(written)}));
    QCOMPARE(content(back, "/grown.bin"), data.left(int(written)));
}

void TestVirtualDrive::damagedContentAnswersIoError_data()
{
    QTest::addColumn<qint64>("keep"); // bytes of the content file kept; -1: removed
    QTest::newRow("cut in the content") << qint64(VYRCrypto::FileHeaderSize + 488);
    QTest::newRow("cut at the header") << qint64(VYRCrypto::FileHeaderSize);
    QTest::newRow("cut in the header") << qint64(100);
    QTest::newRow("removed") << qint64(-1);
}

// A content file shorter than its record, or gone, is damage: reads answer
// EIO (never short data), a write to it answers EIO and makes nothing; only
// a file opened to be written from its start is made anew.
void TestVirtualDrive::damagedContentAnswersIoError()
{
    QFETCH(qint64, keep);
    VYRVault *vault = makeVault(QStringLiteral("Damaged"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    const QByteArray data = pattern(300000, 4);
    QVERIFY(writePath(mp + "/doc.bin", data));
    settle();
    const QString physical = qobject_cast<VYRFile *>(item(vault, "/doc.bin"))->getFullPhysicalFileName_imp();
    if (keep < 0)
        QVERIFY(QFile::remove(physical));
    else
        QCOMPARE(::truncate(native(physical).constData(), off_t(keep)), 0);
    dokanNotifyChanged(mp, "/doc.bin");

    auto readErrno = [&]() {
        const int fd = ::open(native(mp + "/doc.bin").constData(), O_RDONLY);
        if (fd < 0)
            return errno;
        char buf[65536];
        int err = 0;
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0)
                err = errno;
            if (n <= 0)
                break;
        }
        ::close(fd);
        return err;
    };
    QCOMPARE(readErrno(), EIO);
    errno = 0;
    const int writer = ::open(native(mp + "/doc.bin").constData(), O_WRONLY);
    const int writeErr = errno;
    if (writer >= 0)
        ::close(writer);
    QCOMPARE(writer, -1);
    QCOMPARE(writeErr, EIO);
    settle();
    QCOMPARE(QFileInfo::exists(physical), keep >= 0);
    if (keep >= 0)
        QCOMPARE(QFileInfo(physical).size(), keep);
    QCOMPARE(item(vault, "/doc.bin")->storedSize(), qint64(data.size()));

    // Written anew from its start: a sound file again.
    QVERIFY(writePath(mp + "/doc.bin", "fresh"));
    settle();
    QCOMPARE(readPath(mp + "/doc.bin"), QByteArray("fresh"));
    QCOMPARE(content(vault, "/doc.bin"), QByteArray("fresh"));
}

// A content file the system refuses to write (immutable here: root may
// write any mode) answers EACCES to a write-open; it still reads.
void TestVirtualDrive::refusedContentFileAnswersAccessDenied()
{
    VYRVault *vault = makeVault(QStringLiteral("Refused"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QVERIFY(writePath(mp + "/fixed.txt", "fixed"));
    settle();
    const QString physical = qobject_cast<VYRFile *>(item(vault, "/fixed.txt"))->getFullPhysicalFileName_imp();
    struct Immutable
    {
        int fd = -1;
        bool set(bool on)
        {
            int flags = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
                return false;
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            return ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ~Immutable()
        {
            if (fd >= 0) {
                set(false);
                ::close(fd);
            }
        }
    } immutable;
    immutable.fd = ::open(native(physical).constData(), O_RDONLY);
    QVERIFY(immutable.fd >= 0);
    if (!immutable.set(true))
        QSKIP("files cannot be made immutable here");
    errno = 0;
    const int writer = ::open(native(mp + "/fixed.txt").constData(), O_WRONLY);
    const int err = errno;
    if (writer >= 0)
        ::close(writer);
    QCOMPARE(writer, -1);
    QCOMPARE(err, EACCES);
    QCOMPARE(readPath(mp + "/fixed.txt"), QByteArray("fixed"));
}

void TestVirtualDrive::goneVaultFolderAnswersIoError_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("renamed") << false;
    QTest::newRow("removed") << true;
}

// The vault's folder renamed or removed under a mounted vault: whatever
// would change the vault answers EIO, the unmount reports that the changes
// did not reach the disk, and the old path is never made again.
void TestVirtualDrive::goneVaultFolderAnswersIoError()
{
    QFETCH(bool, removed);
    MountType.store(MountNone);
    VYRVault *vault = makeVault(QStringLiteral("Moved"));
    QVERIFY(vault);
    vault->stopTimers();
    auto *worker = new DokanWorker;
    QCOMPARE(worker->mountDir(vault), 0);
    const QString mp = worker->mountPoint();
    QVERIFY(writePath(mp + "/kept.txt", "kept"));
    QCOMPARE(::mkdir(native(mp + "/sub").constData(), 0700), 0);
    const int open = ::open(native(mp + "/open.txt").constData(), O_CREAT | O_RDWR, 0600);
    QVERIFY(open >= 0);
    // Closed also when a check fails: an open file keeps the mount busy.
    struct Close
    {
        int fd;
        ~Close() { ::close(fd); }
    } closer{open};
    QCOMPARE(::write(open, "open", 4), ssize_t(4));
    QCOMPARE(::fsync(open), 0);

    const QString folder = vaultFolder(vault);
    const QString moved = folder + ".moved";
    if (removed)
        QVERIFY(QDir(folder).removeRecursively());
    else
        QCOMPARE(::rename(native(folder).constData(), native(moved).constData()), 0);

    auto failsWith = [](int result) { return result == -1 ? errno : 0; };
    QCOMPARE(failsWith(::write(open, "more", 4) >= 0 ? ::fsync(open) : -1), EIO);
    QCOMPARE(failsWith(::open(native(mp + "/new.txt").constData(), O_CREAT | O_WRONLY, 0600)), EIO);
    QCOMPARE(failsWith(::open(native(mp + "/kept.txt").constData(), O_WRONLY)), EIO);
    QCOMPARE(failsWith(::mkdir(native(mp + "/dir").constData(), 0700)), EIO);
    QCOMPARE(failsWith(::rename(native(mp + "/kept.txt").constData(), native(mp + "/moved.txt").constData())), EIO);
    QCOMPARE(failsWith(::unlink(native(mp + "/kept.txt").constData())), EIO);
    QCOMPARE(failsWith(::rmdir(native(mp + "/sub").constData())), EIO);
    const int dir = ::open(native(mp).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(dir >= 0);
    const int dirErr = failsWith(::fsync(dir));
    ::close(dir);
    QCOMPARE(dirErr, EIO);
    ::close(open);
    closer.fd = -1;
    settle();

    QCOMPARE(worker->unmount(), 1);
    worker->release();
    QVERIFY(!dokanIsMountPoint(mp));
    QVERIFY(!QFileInfo::exists(folder));
    if (!removed) {
        // The folder where it went is a sound vault with what was synced.
        MountType.store(MountNone);
        VYRVault *back = reload(m_vaults.emplace_back(new VYRVault(nullptr, QString(), moved, 3, m_key)).get());
        QVERIFY(back);
        QCOMPARE(content(back, "/kept.txt"), QByteArray("kept"));
        QVERIFY(item(back, "/sub"));
        QCOMPARE(content(back, "/open.txt").left(4), QByteArray("open"));
    }
}

// A run killed while its vault was mounted leaves a dead mount on the
// vault's folder: the next mount of that vault takes the folder back
// instead of moving to "<name> (2)".
void TestVirtualDrive::deadMountOfAKilledRunIsReused()
{
    QTemporaryDir vaultDir;
    QProcess child;
    startChild(child, "VYR_KILLED_CHILD", vaultDir.path(), m_key, {{"VYR_KILLED_HOME", g_home->path()}});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QString mp = DokanWorker::folderMountBase() + "/Killed";
    struct Unmount
    {
        QByteArray path;
        ~Unmount()
        {
            if (dokanIsMountPoint(QFile::decodeName(path)))
                ::umount2(path.constData(), MNT_DETACH);
        }
    } guard{native(mp)};
    QVERIFY2(child.readAllStandardOutput().contains("mounted\n"), "the child did not mount");
    QVERIFY(dokanIsMountPoint(mp));
    struct stat st;
    QCOMPARE(::stat(native(mp).constData(), &st), -1);
    QCOMPARE(errno, ENOTCONN);

    VYRVault *vault = makeVault(QStringLiteral("Killed"));
    QVERIFY(vault);
    QCOMPARE(vault->getMountPath(), mp);
    QVERIFY(writePath(mp + "/again.txt", "again"));
    QCOMPARE(readPath(mp + "/again.txt"), QByteArray("again"));
    QVERIFY(!QFileInfo::exists(mp + " (2)"));
}

void TestVirtualDrive::unmountEndsWithRequestsInFlight_data()
{
    // What keeps the request loop running: requests waiting for an item
    // lock that the exit holds (as long as the lock's usual time-out), or
    // programs still reading and writing.
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("held");
    QTest::newRow("delete waiting for its folder") << "unlink" << "/d";
    QTest::newRow("fsync's save waiting for the vault") << "fsync" << "/";
    QTest::newRow("readers and writers") << "io" << "";
    // The file system lives on there after the unmount here: the loop's
    // threads keep waiting in the device for requests.
    QTest::newRow("a copy in another mount namespace") << "namespace" << "";
}

void TestVirtualDrive::unmountEndsWithRequestsInFlight()
{
    QFETCH(QString, request);
    QFETCH(QString, held);
    // The real time-out: a request that waits it out outlasts every wait of
    // the unmount.
    VYRLockTimeouts::setStandard(20000);
    auto restore = qScopeGuard([] { VYRLockTimeouts::setStandard(3000); });
    MountType.store(MountNone);
    VYRVault *vault = makeVault(QStringLiteral("In Flight"));
    QVERIFY(vault);
    auto *worker = new DokanWorker;
    QCOMPARE(worker->mountDir(vault), 0);
    const QString mp = worker->mountPoint();
    QVERIFY(QDir().mkdir(mp + "/d"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(writePath(mp + QStringLiteral("/d/f%1.txt").arg(i), pattern(70000, i)));
    settle();
    QCOMPARE(vault->save(), 0);

    std::vector<int> fds;
    const bool withHandles = request == QLatin1String("fsync") || request == QLatin1String("io");
    for (int i = 0; withHandles && i < 4; ++i) {
        const int fd = ::open(native(mp + QStringLiteral("/d/f%1.txt").arg(i)).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        fds.push_back(fd);
    }
    auto closeFds = qScopeGuard([&fds] {
        for (int fd : fds)
            ::close(fd);
    });
    // Written now, synced below: the fsync has a record to save.
    if (withHandles)
        QCOMPARE(::pwrite(fds[0], "new", 3, 0), ssize_t(3));
    int folderFd = -1;
    if (request == QLatin1String("fsync")) {
        // A folder made in the window since the last save (the journal does
        // not hold it): an fsync of the vault's top folder saves rather
        // than syncing the journal.
        QVERIFY(vault->addFolder(QStringLiteral("w")));
        folderFd = ::open(native(mp).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(folderFd >= 0);
        fds.push_back(folderFd);
    }
    std::unique_ptr<VYRItemTryLocker> lock;
    if (!held.isEmpty()) {
        VYRItem *target = held == QLatin1String("/") ? static_cast<VYRItem *>(vault) : item(vault, held);
        QVERIFY(target);
        lock.reset(new VYRItemTryLocker(target, true, 1000));
    }

    std::atomic<bool> stop{false};
    std::atomic<int> running{0};
    std::vector<std::thread> threads;
    const QByteArray unlinkPath = native(mp + "/d/f3.txt");
    QProcess other;
    auto endOther = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    if (request == QLatin1String("namespace")) {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("needs root and unshare(1) for a mount namespace of its own");
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                                QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                QStringLiteral("echo in; exec sleep 60")});
        QVERIFY(other.waitForReadyRead(10000));
        QVERIFY(other.readAll().startsWith("in"));
    }
    const int threadCount = request == QLatin1String("io") ? 4 : request == QLatin1String("namespace") ? 0 : 1;
    for (int t = 0; t < threadCount; ++t) {
        ++running;
        threads.emplace_back([&, t] {
            if (request == QLatin1String("unlink")) {
                ::unlink(unlinkPath.constData());
            } else if (request == QLatin1String("fsync")) {
                ::fsync(folderFd);
            } else {
                std::vector<char> buffer(4096, char('a' + t));
                for (qint64 n = 0; !stop.load(); ++n) {
                    const off_t at = off_t((n * 4096) % 65536);
                    if (::pwrite(fds[size_t(t)], buffer.data(), buffer.size(), at) < 0
                        || ::pread(fds[size_t(t)], buffer.data(), buffer.size(), at) < 0
                        || ::fsync(fds[size_t(t)]) < 0)
                        break;
                }
            }
            --running;
        });
    }
    auto joinAll = qScopeGuard([&] {
        stop.store(true);
        lock.reset();
        for (std::thread &thread : threads)
            thread.join();
    });
    // The requests are in the callbacks now, or still running.
    QTest::qWait(300);
    QCOMPARE(running.load(), threadCount);

    QElapsedTimer watch;
    watch.start();
    std::atomic<bool> unmounted{false};
    std::thread unmounter([&] {
        worker->unmount();
        unmounted.store(true);
    });
    // Whatever the requests were waiting for, they return once the unmount
    // has begun; the exit keeps its lock meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(running.load() == 0 || watch.elapsed() > 30000, 40000);
    const qint64 requestsEnded = watch.elapsed();
    lock.reset();
    unmounter.join();
    const qint64 unmountEnded = watch.elapsed();
    QVERIFY(unmounted.load());
    QVERIFY2(requestsEnded < 8000, qPrintable(QStringLiteral("the requests ended after %1 ms").arg(requestsEnded)));
    QVERIFY2(unmountEnded < 10000, qPrintable(QStringLiteral("the unmount took %1 ms").arg(unmountEnded)));
    QVERIFY(!dokanIsMountPoint(mp));
    // Its loop has ended, also where the file system lives on elsewhere:
    // release() frees the worker.
    QVERIFY(worker->isFinished());
    worker->release();

    // What was there before stays whole.
    joinAll.dismiss();
    for (std::thread &thread : threads)
        thread.join();
    closeFds.dismiss();
    for (int fd : fds)
        ::close(fd);
    if (vault->isModified())
        QCOMPARE(vault->save(), 0);
    vault->unload();
    VYRVault *back = reload(vault);
    QVERIFY(back);
    for (int i = 1; i < 3; ++i)
        QCOMPARE(content(back, QStringLiteral("/d/f%1.txt").arg(i)).size(), 70000);
}

// The child of deadMountOfAKilledRunIsReused: mounts a vault in the given
// home folder and is killed while the mount stands.
int killedChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MountType.store(MountFolder);
    DokanWorker::registerWithVaults();
    const VYRKey key = VYRKey::fromBytes(QByteArray::fromHex(qgetenv("VYR_FSYNC_KEY")));
    auto *vault = new VYRVault(nullptr, QStringLiteral("Killed"), qEnvironmentVariable("VYR_KILLED_CHILD"), 3, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    if (vault->saveVaultVersion() != 0)
        return 2;
    vault->setLoaded(true);
    if (vault->getMountPath().isEmpty())
        return 3;
    std::printf("mounted\n");
    std::fflush(stdout);
    ::raise(SIGKILL);
    return 4;
}

// The child of fsyncMakesRecordsDurable: mounts the vault, makes a folder
// and files through the mount, syncs them and waits to be killed.
int fsyncChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MountType.store(MountFolder);
    DokanWorker::registerWithVaults();
    const QString folder = qEnvironmentVariable("VYR_FSYNC_CHILD");
    const VYRKey key = VYRKey::fromBytes(QByteArray::fromHex(qgetenv("VYR_FSYNC_KEY")));
    auto *vault = new VYRVault(nullptr, QStringLiteral("Child"), folder, 3, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
        return 2;
    const QString mp = vault->getMountPath();
    if (mp.isEmpty() || !QDir().mkpath(mp + "/new/deeper"))
        return 3;
    auto writeSynced = [&](const QString &path, const QByteArray &data) {
        const int fd = ::open(native(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size()
            && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok;
    };
    if (!writeSynced(mp + "/new/deeper/f.txt", pattern(7000, 7)) || !writeSynced(mp + "/top.txt", "top"))
        return 4;
    // A folder synced by itself: its new entry is kept.
    if (::mkdir(native(mp + "/empty").constData(), 0700) != 0)
        return 5;
    const int dir = ::open(native(mp).constData(), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || ::fsync(dir) != 0)
        return 6;
    ::close(dir);
    std::printf("%s\nsynced\n", mp.toLocal8Bit().constData());
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// The child of unmountSyncsWhatTheDriveWrote: mounts the vault, writes
// through the mount without a sync, unmounts and is killed at once.
int unmountChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MountType.store(MountNone);
    const QString folder = qEnvironmentVariable("VYR_UNMOUNT_CHILD");
    const VYRKey key = VYRKey::fromBytes(QByteArray::fromHex(qgetenv("VYR_FSYNC_KEY")));
    auto *vault = new VYRVault(nullptr, QStringLiteral("Unmounted"), folder, 3, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
        return 2;
    auto *worker = new DokanWorker;
    if (worker->mountDir(vault) != 0)
        return 3;
    const QString mp = worker->mountPoint();
    // A file saved once, then written again in place: its record may not
    // change, its bytes do.
    if (!writePath(mp + "/kept.txt", pattern(3000, 1)) || !writePath(mp + "/top.txt", "first"))
        return 4;
    if (vault->save() != 0)
        return 5;
    if (!QDir().mkpath(mp + "/new") || !writePath(mp + "/new/n.txt", pattern(9000, 3))
        || !writePath(mp + "/kept.txt", pattern(3000, 2)) || !writePath(mp + "/top.txt", "after"))
        return 6;
    const int unmounted = worker->unmount();
    std::printf("unmounted %d\npending %d\n", unmounted, int(Brendle::FileUtils::hasPendingSync()));
    std::fflush(stdout);
    ::raise(SIGKILL);
    return 8;
}

// A writer of fsyncStreamChild, a process of its own so that the kill of
// the process that serves the mount never leaves a request of its own
// unanswered: creates, writes and syncs files through the mount, a new
// folder every few files, and says so after each fsync.
int fsyncStreamWriter(int w, int input)
{
    QByteArray mp;
    char c = 0;
    while (::read(input, &c, 1) == 1 && c != '\n')
        mp += c;
    ::close(input);
    if (mp.isEmpty())
        return 1;
    for (int i = 0; i < 2000; ++i) {
        const int number = w * 10000 + i;
        const QByteArray dir = "/w" + QByteArray::number(w) + "/g" + QByteArray::number(i / 5);
        if (i % 5 == 0 && ((i == 0 && ::mkdir((mp + "/w" + QByteArray::number(w)).constData(), 0700) != 0)
                           || ::mkdir((mp + dir).constData(), 0700) != 0))
            return 2;
        const QByteArray path = dir + "/f" + QByteArray::number(number);
        const QByteArray data = pattern(100 + number * 37 % 9000, number);
        const int fd = ::open((mp + path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size()
            && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!ok)
            return 3;
        const QByteArray line = "\nok " + path + "\n"; // one write: lines never mix
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 4;
    }
    return 0;
}

// The child of fsyncedFilesSurviveAKillMidway: serves the vault's mount to
// four writer processes while its event loop runs the vault's heartbeat.
int fsyncStreamChild(int argc, char **argv)
{
    // The writers start before any thread does.
    std::vector<int> toWriters;
    std::vector<pid_t> writerPids;
    for (int w = 0; w < 4; ++w) {
        int fds[2];
        if (::pipe(fds) != 0)
            return 1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[1]);
            for (int other : toWriters)
                ::close(other);
            ::_exit(fsyncStreamWriter(w, fds[0]));
        }
        ::close(fds[0]);
        toWriters.push_back(fds[1]);
        writerPids.push_back(pid);
    }
    QCoreApplication app(argc, argv);
    MountType.store(MountFolder);
    DokanWorker::registerWithVaults();
    const QString folder = qEnvironmentVariable("VYR_FSYNC_STREAM");
    const VYRKey key = VYRKey::fromBytes(QByteArray::fromHex(qgetenv("VYR_FSYNC_KEY")));
    auto *vault = new VYRVault(nullptr, QStringLiteral("Stream"), folder, 3, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
        return 2;
    const QByteArray mp = native(vault->getMountPath());
    if (mp.isEmpty())
        return 3;
    QByteArray line = "\nwriters";
    for (pid_t pid : writerPids)
        line += " " + QByteArray::number(pid);
    line += "\nmount " + mp + "\n";
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        return 4;
    for (int fd : toWriters) {
        if (::write(fd, (mp + "\n").constData(), size_t(mp.size() + 1)) != mp.size() + 1)
            return 5;
        ::close(fd);
    }
    app.exec(); // killed before it ends
    return 6;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("VYR_KILLED_CHILD")) {
        qputenv("HOME", qgetenv("VYR_KILLED_HOME"));
        return killedChild(argc, argv);
    }
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    g_home = home.dir();
    if (qEnvironmentVariableIsSet("VYR_FSYNC_CHILD"))
        return fsyncChild(argc, argv);
    if (qEnvironmentVariableIsSet("VYR_FSYNC_STREAM"))
        return fsyncStreamChild(argc, argv);
    if (qEnvironmentVariableIsSet("VYR_UNMOUNT_CHILD"))
        return unmountChild(argc, argv);
    return execDriveTest<QCoreApplication, TestVirtualDrive>(argc, argv);
}

#include "tst_virtualdrive.moc"
