// Keys after the lock, read from outside the process: a child logs in,
// mounts its vault, locks and waits while this test reads its memory.
// And a child that crashes while unlocked leaves no core image.

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "drivetestmain.h"
#include "memoryguard.h"
#include "windowfixture.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char kChildVariable[] = "VYR_LOCKED_KEYS_CHILD";

QByteArray hexOf(const VYRKey &key)
{
    // No copy of the raw bytes: the scan must find only the program's own.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(key.data()), VYRKey::Size).toHex();
}

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Logs in with a vault of its own, mounts it, writes through the mount,
// locks, and names the keys it had. Then waits for a line on stdin.
int lockChild(const QString &base)
{
    WindowFixture f;
    f.setUpOnce();
    if (!f.setUp(base))
        return 10;
    VYRVault *made = f.makeVault(QStringLiteral("Secret"), base + QStringLiteral("/vaults/secret"));
    if (!made)
        return 11;
    say("vault " + hexOf(made->getKey()));
    say("master " + hexOf(masterKey));
    {
        VYRSettings store;
        store.setFileName(f.settingsDir() + QStringLiteral("/config.dat"));
        store.read();
        store.setValue(QStringLiteral("MountType"), int(MountFolder));
        if (store.write() != 0)
            return 12;
    }
    f.start();
    f.attempt(WindowFixture::password());
    if (!f.window->isUnlocked())
        return 13;
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Secret"));
    if (!vault || !vault->isLoaded())
        return 14;
    const QString mount = vault->getMountPath();
    if (!dokanIsMountPoint(mount))
        return 15;
    QFile file(mount + QStringLiteral("/note.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100000, 'n')) != 100000)
        return 16;
    file.close();
    QFile back(mount + QStringLiteral("/note.txt"));
    if (!back.open(QIODevice::ReadOnly) || back.readAll().size() != 100000)
        return 17;
    back.close();

    f.window->on_actionLock_triggered();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (dokanIsMountPoint(mount))
        return 18;
    say("locked");
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 19;
    delete f.window;
    f.window = nullptr;
    DokanWorker::unmountAll();
    return 0;
}

// Reports what the process guard set, then crashes.
int crashChild()
{
    MemoryGuard::protectProcess();
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    say("dumpable " + QByteArray::number(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0)) + " core "
        + QByteArray::number(qulonglong(core.rlim_cur)));
    // Straight to the kernel: a sanitizer's runtime would take the signal
    // through its own handler and turn the crash into an exit.
    struct
    {
        void (*handler)(int);
        unsigned long flags;
        void (*restorer)();
        unsigned long mask;
    } byDefault{SIG_DFL, 0, nullptr, 0};
    ::syscall(SYS_rt_sigaction, SIGSEGV, &byDefault, nullptr, sizeof byDefault.mask);
    unsigned long unblock = 1UL << (SIGSEGV - 1);
    ::syscall(SYS_rt_sigprocmask, SIG_UNBLOCK, &unblock, nullptr, sizeof unblock);
    ::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), SIGSEGV);
    return 20;
}

struct Region
{
    quint64 from;
    quint64 to;
    QByteArray name;
};

QList<Region> readableRegions(qint64 pid)
{
    QList<Region> regions;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return regions;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2 || !parts.at(1).startsWith('r'))
            continue;
        const QList<QByteArray> range = parts.at(0).split('-');
        const QByteArray name = parts.size() > 5 ? parts.at(5) : QByteArray();
        if (range.size() != 2 || name == "[vvar]" || name == "[vsyscall]")
            continue;
        regions.append({range.at(0).toULongLong(nullptr, 16), range.at(1).toULongLong(nullptr, 16), name});
    }
    return regions;
}

} // namespace

class TestLockedKeys : public QObject
{
    Q_OBJECT
private slots:
    void lockLeavesNoKey();
    void crashLeavesNoCore();
    void keyPagesStayOutOfDumps();
};

void TestLockedKeys::lockLeavesNoKey()
{
#ifdef __SANITIZE_THREAD__
    // Code built for the thread sanitizer leaves a copy of the first block
    // of the vault key deep in an idle thread's stack; the scan holds for
    // the plain and the address-sanitizer builds.
    QSKIP("not meaningful in the thread-sanitizer build");
#endif
    VYR_REQUIRE_FUSE();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("lock"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("VYR_CHILD_BASE"), dir.path() + QStringLiteral("/home"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());

    QMap<QByteArray, QByteArray> keys;
    bool locked = false;
    while (!locked) {
        if (!child.canReadLine() && !child.waitForReadyRead(120000))
            break;
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.value(0) == "locked")
                locked = true;
            else if (words.size() == 2)
                keys.insert(words.at(0), QByteArray::fromHex(words.at(1)));
        }
    }
    auto finish = [&child] {
        child.write("\n");
        child.closeWriteChannel();
        if (!child.waitForFinished(60000))
            child.kill();
    };
    if (!locked) {
        child.kill();
        child.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the child did not lock (exit %1): %2")
                             .arg(child.exitCode())
                             .arg(QString::fromLocal8Bit(child.readAllStandardError().right(3000)))));
    }
    QCOMPARE(keys.size(), 2);
    QCOMPARE(keys.value("vault").size(), VYRKey::Size);
    QCOMPARE(keys.value("master").size(), VYRKey::Size);

    const int mem = ::open(QByteArray("/proc/" + QByteArray::number(child.processId()) + "/mem").constData(),
                           O_RDONLY);
    if (mem < 0) {
        finish();
        QSKIP("the memory of a process that is not dumpable is readable only with CAP_SYS_PTRACE");
    }
    // Each 16-byte block of a key is a key of its own to AES (the first is
    // the round key every schedule starts with).
    QStringList found;
    const QList<Region> regions = readableRegions(child.processId());
    QByteArray buffer;
    for (const Region &r : regions) {
        buffer.resize(int(r.to - r.from));
        const ssize_t n = ::pread(mem, buffer.data(), size_t(buffer.size()), off_t(r.from));
        if (n <= 0)
            continue;
        const QByteArray bytes = QByteArray::fromRawData(buffer.constData(), int(n));
        for (auto k = keys.constBegin(); k != keys.constEnd(); ++k) {
            for (int block = 0; block < 8; ++block) {
                const QByteArray part = k.value().mid(16 * block, 16);
                for (int at = bytes.indexOf(part); at >= 0; at = bytes.indexOf(part, at + 1))
                    found << QStringLiteral("%1 block %2 at %3 in %4 (%5 KiB from %6)")
                                 .arg(QString::fromLatin1(k.key()))
                                 .arg(block)
                                 .arg(r.from + quint64(at), 0, 16)
                                 .arg(QString::fromLatin1(r.name))
                                 .arg((r.to - r.from) / 1024)
                                 .arg(r.from, 0, 16);
            }
        }
    }
    ::close(mem);
    QVERIFY(!regions.isEmpty());
    finish();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestLockedKeys::crashLeavesNoCore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The child starts with every core it could write allowed.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_CORE, &saved), 0);
    rlimit open = saved;
    open.rlim_cur = open.rlim_max;
    QCOMPARE(setrlimit(RLIMIT_CORE, &open), 0);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("crash"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir.path());
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    const bool started = child.waitForStarted();
    setrlimit(RLIMIT_CORE, &saved);
    QVERIFY(started);
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit,
             qPrintable(QStringLiteral("exit %1: %2").arg(child.exitCode()).arg(
                 QString::fromLocal8Bit(child.readAllStandardError().right(2000)))));
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("dumpable 0 core 0"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

void TestLockedKeys::keyPagesStayOutOfDumps()
{
    const VYRKey key;
    const quintptr at = reinterpret_cast<quintptr>(key.data());
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QVERIFY(smaps.open(QIODevice::ReadOnly));
    bool inside = false;
    QByteArray flags;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int blank = line.indexOf(' ');
        if (dash > 0 && blank > dash && !line.startsWith("VmFlags")
            && !line.left(blank).contains(':')) {
            const quintptr from = line.left(dash).toULongLong(nullptr, 16);
            const quintptr to = line.mid(dash + 1, blank - dash - 1).toULongLong(nullptr, 16);
            inside = at >= from && at < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            flags = line;
            break;
        }
    }
    const QList<QByteArray> words = flags.simplified().split(' ');
    QVERIFY2(words.contains("dd"), flags.constData());
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The sanitizers' runtimes make mlock do nothing.
    rlimit memlock{};
    getrlimit(RLIMIT_MEMLOCK, &memlock);
    if (memlock.rlim_cur == RLIM_INFINITY || memlock.rlim_cur >= 65536)
        QVERIFY2(words.contains("lo"), flags.constData());
#endif
}

int main(int argc, char **argv)
{
    const QByteArray mode = qgetenv(kChildVariable);
    if (mode == "crash")
        return crashChild();
    if (mode == "lock") {
        QApplication app(argc, argv);
        const int r = lockChild(qEnvironmentVariable("VYR_CHILD_BASE"));
        if (r != 0)
            DokanWorker::unmountAll();
        return r;
    }
    QApplication app(argc, argv);
    TestLockedKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lockedkeys.moc"
