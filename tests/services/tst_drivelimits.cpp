// The virtual drive at its limits, mounted for real: files grown past what
// the disk holds, names and paths as long as this system allows, and a file
// that is still open after its name went.

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "vyrdokan.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"
#include "drivetestmain.h"

#include <QtTest>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QTemporaryDir *g_home = nullptr;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QByteArray readAll(int fd)
{
    QByteArray out;
    char buf[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, at);
        if (n <= 0)
            return n < 0 ? QByteArray("<read error>") : out;
        out.append(buf, int(n));
        at += n;
    }
}

qint64 freeBytes(const QString &path)
{
    struct statvfs st;
    if (::statvfs(native(path).constData(), &st) != 0)
        return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

// The least free space of a disk seen while it lives, polled on a thread
// of its own until stop().
class LeastFree
{
public:
    LeastFree(const QString &path, qint64 start) : m_least(start)
    {
        m_watcher = std::thread([this, path] {
            while (!m_done.load()) {
                const qint64 now = freeBytes(path);
                if (now >= 0 && now < m_least.load())
                    m_least.store(now);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    ~LeastFree() { stop(); }
    void stop()
    {
        m_done.store(true);
        if (m_watcher.joinable())
            m_watcher.join();
    }
    qint64 value() const { return m_least.load(); }

private:
    std::atomic<bool> m_done{false};
    std::atomic<qint64> m_least;
    std::thread m_watcher;
};

// The content file of the vault's file at path, or "" when there is none.
QString contentFile(VYRVault *vault, const QString &path)
{
    std::unique_ptr<VYRItemTryLocker> locker(vault->getItem(path, false, 1000));
    auto *file = locker ? qobject_cast<VYRFile *>(locker->item()) : nullptr;
    return file ? file->getFullPhysicalFileName_imp() : QString();
}

// A name of the given count of the character (one to three bytes each).
QByteArray repeated(const char *character, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += character;
    return out;
}

// A tmpfs of the size in MiB on a temporary folder, removed with it.
struct SmallDisk
{
    QTemporaryDir dir;
    bool mounted = false;
    explicit SmallDisk(int mib)
    {
        const QByteArray options = "size=" + QByteArray::number(mib) + "m";
        mounted = dir.isValid()
            && ::mount("tmpfs", native(dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(native(dir.path()).constData(), MNT_DETACH);
    }
};

// A descriptor closed at the end of the scope, also when a check fails
// (a file left open keeps the mount busy).
struct Fd
{
    int fd = -1;
    explicit Fd(int d) : fd(d) {}
    ~Fd() { close(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    operator int() const { return fd; }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// Descriptors opened below the mount, closed at the end of the scope.
struct Descriptors
{
    std::vector<int> fds;
    ~Descriptors()
    {
        for (auto it = fds.rbegin(); it != fds.rend(); ++it)
            ::close(*it);
    }
    int keep(int fd)
    {
        if (fd >= 0)
            fds.push_back(fd);
        return fd;
    }
};

} // namespace

class TestDriveLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void growthPastTheDiskIsRefused_data();
    void growthPastTheDiskIsRefused();
    void growthsAtOnceShareTheDisk_data();
    void growthsAtOnceShareTheDisk();
    void modestGrowthReadsZeros();
    void longNames_data();
    void longNames();
    void longPaths_data();
    void longPaths();
    void unlinkedOpenFileAnswersStat_data();
    void unlinkedOpenFileAnswersStat();
    void unlinkedOpenFileOutlivesItsFolder_data();
    void unlinkedOpenFileOutlivesItsFolder();
    void caseRenameOntoAnOpenSpelling();

private:
    VYRVault *makeVault(const QString &name, const QString &folder = QString());
    // Folders below dirfd whose names add exactly bytes to its path (each
    // "/" and name); the last one's descriptor (kept by fds), or -1.
    static int makeChain(int dirfd, int bytes, char letter, Descriptors &fds);
    // Opens the chain that makeChain made, from dirfd, without making it.
    static int openChain(int dirfd, int bytes, char letter, Descriptors &fds);

    std::vector<std::unique_ptr<VYRVault>> m_vaults;
    VYRKey m_key;
};

void TestDriveLimits::initTestCase()
{
    VYR_REQUIRE_FUSE();
    QCOMPARE(QDir::homePath(), g_home->path());
    MountType.store(MountFolder);
    DokanWorker::registerWithVaults();
}

void TestDriveLimits::cleanupTestCase()
{
    DokanWorker::unmountAll();
    MountType.store(MountNone);
}

void TestDriveLimits::cleanup()
{
    for (auto &vault : m_vaults) {
        if (vault->isLoaded())
            vault->unload();
    }
    m_vaults.clear();
    DokanWorker::unmountAll();
    QVERIFY(dokanActiveMountPoints().isEmpty());
}

VYRVault *TestDriveLimits::makeVault(const QString &name, const QString &folder)
{
    const QString where = folder.isEmpty()
        ? g_home->filePath(QStringLiteral("vaults/") + QUuid::createUuid().toString(QUuid::Id128))
        : folder;
    std::unique_ptr<VYRVault> vault = newDriveVault(name, where, m_key);
    if (!vault)
        return nullptr;
    m_vaults.push_back(std::move(vault));
    return m_vaults.back()->getMountPath().isEmpty() ? nullptr : m_vaults.back().get();
}

namespace {
// The names of a chain: at most 200 bytes each, none shorter than one.
QList<QByteArray> chainNames(int bytes, char letter)
{
    QList<QByteArray> names;
    while (bytes > 0) {
        int step = qMin(bytes, 201);
        if (bytes - step == 1)
            --step;
        names.append(QByteArray(step - 1, letter));
        bytes -= step;
    }
    return names;
}
} // namespace

int TestDriveLimits::makeChain(int dirfd, int bytes, char letter, Descriptors &fds)
{
    int at = dirfd;
    for (const QByteArray &name : chainNames(bytes, letter)) {
        if (::mkdirat(at, name.constData(), 0700) != 0)
            return -1;
        at = fds.keep(::openat(at, name.constData(), O_RDONLY | O_DIRECTORY));
        if (at < 0)
            return -1;
    }
    return at;
}

int TestDriveLimits::openChain(int dirfd, int bytes, char letter, Descriptors &fds)
{
    int at = dirfd;
    for (const QByteArray &name : chainNames(bytes, letter)) {
        at = fds.keep(::openat(at, name.constData(), O_RDONLY | O_DIRECTORY));
        if (at < 0)
            return -1;
    }
    return at;
}

// A growth that the vault's disk cannot hold with room to spare is refused
// at once and writes nothing; the file keeps its size and content.
void TestDriveLimits::growthPastTheDiskIsRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<qint64>("size"); // -1: all the disk has left but a little
    QTest::newRow("ftruncate, huge") << "ftruncate" << qint64(999999999999999LL);
    QTest::newRow("truncate by path, huge") << "truncate" << qint64(999999999999999LL);
    QTest::newRow("write far past the end") << "pwrite" << qint64(999999999999999LL);
    QTest::newRow("ftruncate, nearly all the disk") << "ftruncate" << qint64(-1);
    QTest::newRow("write nearly all the disk past the end") << "pwrite" << qint64(-1);
}

void TestDriveLimits::growthPastTheDiskIsRefused()
{
    QFETCH(QString, how);
    QFETCH(qint64, size);
    SmallDisk disk(64);
    if (!disk.mounted)
        QSKIP("a small tmpfs cannot be mounted here");
    VYRVault *vault = makeVault(QStringLiteral("Grow"), disk.dir.filePath("vault"));
    QVERIFY(vault);
    vault->stopTimers();
    const QString path = vault->getMountPath() + "/file.bin";
    Fd fd(::open(native(path).constData(), O_CREAT | O_RDWR, 0600));
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "head", 4), ssize_t(4));
    const qint64 before = freeBytes(disk.dir.path());
    QVERIFY(before > 32 * 1024 * 1024);
    // Less than the disk holds: too little left free beside it.
    if (size < 0)
        size = before - 256 * 1024;

    // The disk is watched while the request runs: nothing is written to it.
    LeastFree least(disk.dir.path(), before);
    errno = 0;
    int result = 0;
    if (how == QLatin1String("ftruncate"))
        result = ::ftruncate(fd, off_t(size));
    else if (how == QLatin1String("truncate"))
        result = ::truncate(native(path).constData(), off_t(size));
    else
        result = int(::pwrite(fd, "x", 1, off_t(size)));
    const int err = errno;
    least.stop();
    QCOMPARE(result, -1);
    QCOMPARE(err, ENOSPC);
    QVERIFY2(least.value() > before - 128 * 1024,
             qPrintable(QStringLiteral("%1 bytes were written").arg(before - least.value())));

    struct stat st;
    QCOMPARE(::fstat(fd, &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(4));
    QCOMPARE(readAll(fd), QByteArray("head"));
    // The handle still works.
    QCOMPARE(::pwrite(fd, "more", 4, 4), ssize_t(4));
    QCOMPARE(readAll(fd), QByteArray("headmore"));
    fd.close();
    QVERIFY(freeBytes(disk.dir.path()) > before - 128 * 1024);
}

// Growths under way count against the room the next one's check sees: four
// at once, each fitting alone, two together, never fill the disk; the two
// refused ones write nothing, and an append elsewhere goes on meanwhile.
void TestDriveLimits::growthsAtOnceShareTheDisk_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("ftruncate") << "ftruncate";
    QTest::newRow("write past the end") << "pwrite";
}

void TestDriveLimits::growthsAtOnceShareTheDisk()
{
    QFETCH(QString, how);
    SmallDisk disk(64);
    if (!disk.mounted)
        QSKIP("a small tmpfs cannot be mounted here");
    VYRVault *vault = makeVault(QStringLiteral("Growths"), disk.dir.filePath("vault"));
    QVERIFY(vault);
    vault->stopTimers();
    const qint64 growth = 24 * 1024 * 1024;
    const int count = 4;
    std::vector<std::unique_ptr<Fd>> files;
    for (int i = 0; i < count; ++i) {
        const QString path = vault->getMountPath() + QStringLiteral("/grown%1.bin").arg(i);
        files.push_back(std::make_unique<Fd>(::open(native(path).constData(), O_CREAT | O_RDWR, 0600)));
        QVERIFY(*files.back() >= 0);
    }
    Fd log(::open(native(vault->getMountPath() + "/log.txt").constData(), O_CREAT | O_WRONLY | O_APPEND, 0600));
    QVERIFY(log >= 0);
    const qint64 before = freeBytes(disk.dir.path());
    // Two fit with the margin, three do not.
    QVERIFY(before > 2 * growth + 2 * 1024 * 1024);
    QVERIFY(before < 3 * growth);

    LeastFree least(disk.dir.path(), before);
    std::atomic<int> ready{0};
    std::vector<int> errors(count, -1);
    std::vector<std::thread> growers;
    for (int i = 0; i < count; ++i) {
        growers.emplace_back([&, i] {
            ready.fetch_add(1);
            while (ready.load() < count)
                std::this_thread::yield();
            const int fd = *files[size_t(i)];
            errno = 0;
            const int result = how == QLatin1String("ftruncate")
                ? ::ftruncate(fd, off_t(growth))
                : int(::pwrite(fd, "x", 1, off_t(growth - 1)));
            errors[size_t(i)] = result < 0 ? errno : 0;
        });
    }
    // Appended and synced while the growths run.
    int appendErrors = 0;
    for (int i = 0; i < 20; ++i) {
        if (::write(log, "line of the log\n", 16) != 16 || ::fsync(log) != 0)
            ++appendErrors;
    }
    for (std::thread &t : growers)
        t.join();
    least.stop();

    QCOMPARE(appendErrors, 0);
    QCOMPARE(std::count(errors.begin(), errors.end(), 0), 2L);
    QCOMPARE(std::count(errors.begin(), errors.end(), ENOSPC), 2L);
    QVERIFY2(least.value() > before - 2 * growth - 2 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 bytes were free at the least").arg(least.value())));
    for (int i = 0; i < count; ++i) {
        struct stat st;
        QCOMPARE(::fstat(*files[size_t(i)], &st), 0);
        QCOMPARE(qint64(st.st_size), errors[size_t(i)] == 0 ? growth : qint64(0));
    }
}

// A growth that the disk holds writes zeros into the gap, as before.
void TestDriveLimits::modestGrowthReadsZeros()
{
    VYRVault *vault = makeVault(QStringLiteral("Modest"));
    QVERIFY(vault);
    const QString path = vault->getMountPath() + "/file.bin";
    Fd fd(::open(native(path).constData(), O_CREAT | O_RDWR, 0600));
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "head", 4), ssize_t(4));
    const qint64 grown = 3 * 1024 * 1024;
    QCOMPARE(::ftruncate(fd, off_t(grown)), 0);
    QCOMPARE(::pwrite(fd, "tail", 4, off_t(2 * grown)), ssize_t(4));
    QCOMPARE(::truncate(native(path).constData(), off_t(2 * grown + 10)), 0);
    const QByteArray expected = "head" + QByteArray(int(2 * grown - 4), '\0') + "tail" + QByteArray(6, '\0');
    QCOMPARE(readAll(fd), expected);
    fd.close();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), expected);
}

// Names up to 255 bytes (not characters), whatever makes them.
void TestDriveLimits::longNames_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("expected");
    const struct
    {
        const char *label;
        QByteArray name;
        int expected;
    } names[] = {
        {"255 bytes", repeated("n", 255), 0},
        {"256 bytes", repeated("n", 256), ENAMETOOLONG},
        {"255 bytes in 85 characters", repeated("\xe2\x82\xac", 85), 0},
        {"258 bytes in 86 characters", repeated("\xe2\x82\xac", 86), ENAMETOOLONG},
    };
    for (const char *op : {"create", "mkdir", "rename file", "rename folder"}) {
        for (const auto &n : names)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(op, n.label))) << QString(op) << n.name << n.expected;
    }
}

void TestDriveLimits::longNames()
{
    QFETCH(QString, op);
    QFETCH(QByteArray, name);
    QFETCH(int, expected);
    VYRVault *vault = makeVault(QStringLiteral("Names"));
    QVERIFY(vault);
    Descriptors fds;
    const int root = fds.keep(::open(native(vault->getMountPath()).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(root >= 0);
    const char *source = op == QLatin1String("rename file") ? "f" : "d";
    if (op.startsWith(QLatin1String("rename"))) {
        if (op == QLatin1String("rename file")) {
            const int f = ::openat(root, source, O_CREAT | O_WRONLY, 0600);
            QVERIFY(f >= 0);
            QCOMPARE(::write(f, "data", 4), ssize_t(4));
            ::close(f);
        } else {
            QCOMPARE(::mkdirat(root, source, 0700), 0);
            const int f = ::openat(root, "d/inside", O_CREAT | O_WRONLY, 0600);
            QVERIFY(f >= 0);
            ::close(f);
        }
    }
    errno = 0;
    int result = 0;
    if (op == QLatin1String("create")) {
        result = ::openat(root, name.constData(), O_CREAT | O_WRONLY, 0600);
        if (result >= 0)
            ::close(result);
    } else if (op == QLatin1String("mkdir")) {
        result = ::mkdirat(root, name.constData(), 0700);
    } else {
        result = ::renameat(root, source, root, name.constData());
    }
    const int err = result < 0 ? errno : 0;
    QCOMPARE(err, expected);
    struct stat st;
    const bool there = ::fstatat(root, name.constData(), &st, 0) == 0;
    QCOMPARE(there, expected == 0);
    if (there) {
        // Listed under its full name.
        QVERIFY(QDir(vault->getMountPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .contains(QString::fromUtf8(name)));
    } else {
        QCOMPARE(errno, ENAMETOOLONG);
    }
    if (op.startsWith(QLatin1String("rename"))) {
        // Either the new name or the old one, never neither.
        QCOMPARE(::fstatat(root, source, &st, 0) == 0, expected != 0);
        const QByteArray inside = (there ? name : QByteArray(source)) + (op == QLatin1String("rename file") ? "" : "/inside");
        const int f = ::openat(root, inside.constData(), O_RDONLY);
        QVERIFY(f >= 0);
        ::close(f);
    }
}

// Paths below the mount have no bound of their own: a program reaches them
// through relative paths, as on any disk (only names and the folder depth
// are bounded). A rename or move that takes everything below it further
// keeps it reachable.
void TestDriveLimits::longPaths_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("bytes"); // of the deepest path after the request
    QTest::addColumn<int>("expected");
    for (const char *op : {"create", "mkdir", "rename folder", "move folder"}) {
        for (const int bytes : {4095, 4096, 9000})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 bytes").arg(op).arg(bytes))) << QString(op) << bytes << 0;
    }
    // Missing, not too long.
    for (const int bytes : {4096, 9000})
        QTest::newRow(qPrintable(QStringLiteral("missing, %1 bytes").arg(bytes))) << "missing" << bytes << ENOENT;
}

void TestDriveLimits::longPaths()
{
    QFETCH(QString, op);
    QFETCH(int, bytes);
    QFETCH(int, expected);
    VYRVault *vault = makeVault(QStringLiteral("Paths"));
    QVERIFY(vault);
    Descriptors fds;
    const int root = fds.keep(::open(native(vault->getMountPath()).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(root >= 0);
    if (op == QLatin1String("missing")) {
        const int folder = makeChain(root, bytes - 51, 'm', fds);
        QVERIFY(folder >= 0);
        const QByteArray name(50, 'x');
        struct stat st;
        errno = 0;
        QCOMPARE(::fstatat(folder, name.constData(), &st, 0), -1);
        QCOMPARE(errno, expected);
        errno = 0;
        QCOMPARE(::openat(folder, name.constData(), O_RDONLY), -1);
        QCOMPARE(errno, expected);
        errno = 0;
        QCOMPARE(::renameat(folder, name.constData(), folder, "y"), -1);
        QCOMPARE(errno, expected);
        return;
    }
    if (op == QLatin1String("create") || op == QLatin1String("mkdir")) {
        // "/c…/…/c…" and "/" and a name of 50 bytes.
        const int folder = makeChain(root, bytes - 51, 'c', fds);
        QVERIFY(folder >= 0);
        const QByteArray name(50, 'x');
        errno = 0;
        int result = 0;
        if (op == QLatin1String("create")) {
            result = ::openat(folder, name.constData(), O_CREAT | O_WRONLY, 0600);
            if (result >= 0) {
                QCOMPARE(::write(result, "deep", 4), ssize_t(4));
                ::close(result);
            }
        } else {
            result = ::mkdirat(folder, name.constData(), 0700);
        }
        QCOMPARE(result < 0 ? errno : 0, expected);
        struct stat st;
        QCOMPARE(::fstatat(folder, name.constData(), &st, 0) == 0, expected == 0);
        return;
    }

    // "/t" holds a chain with a file at its end; the request makes the
    // file's path 4 bytes longer: "/t" becomes "/t1234", or moves into "/abc".
    const int chainBytes = bytes - 4 - 2 - 51;
    const QByteArray name(50, 'x');
    {
        Descriptors setup;
        QCOMPARE(::mkdirat(root, "t", 0700), 0);
        const int t = setup.keep(::openat(root, "t", O_RDONLY | O_DIRECTORY));
        QVERIFY(t >= 0);
        const int folder = makeChain(t, chainBytes, 'c', setup);
        QVERIFY(folder >= 0);
        const int f = ::openat(folder, name.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(f >= 0);
        QCOMPARE(::write(f, "deep", 4), ssize_t(4));
        ::close(f);
    }
    const bool move = op == QLatin1String("move folder");
    if (move)
        QCOMPARE(::mkdirat(root, "abc", 0700), 0);
    const char *target = move ? "abc/t" : "t1234";
    errno = 0;
    const int result = ::renameat(root, "t", root, target);
    QCOMPARE(result < 0 ? errno : 0, expected);
    // Everything below is where the answer says, and opens there.
    struct stat st;
    QCOMPARE(::fstatat(root, "t", &st, 0) == 0, expected != 0);
    QCOMPARE(::fstatat(root, target, &st, 0) == 0, expected == 0);
    const int top = fds.keep(::openat(root, expected == 0 ? target : "t", O_RDONLY | O_DIRECTORY));
    QVERIFY(top >= 0);
    const int folder = openChain(top, chainBytes, 'c', fds);
    QVERIFY(folder >= 0);
    const int f = ::openat(folder, name.constData(), O_RDONLY);
    QVERIFY(f >= 0);
    QCOMPARE(readAll(f), QByteArray("deep"));
    ::close(f);
}

// A file unlinked (or replaced by a rename) while open answers fstat
// through its handle until the handle closes; reads and writes go on. Also
// at the end of the longest path the drive takes.
void TestDriveLimits::unlinkedOpenFileAnswersStat_data()
{
    QTest::addColumn<int>("folderBytes"); // of the folder's path below the mount
    QTest::newRow("top level") << 0;
    // "/other.bin" ends at 4095 bytes.
    QTest::newRow("at the path limit") << 4085;
}

void TestDriveLimits::unlinkedOpenFileAnswersStat()
{
    QFETCH(int, folderBytes);
    VYRVault *vault = makeVault(QStringLiteral("Unlinked"));
    QVERIFY(vault);
    Descriptors fds;
    const int root = fds.keep(::open(native(vault->getMountPath()).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(root >= 0);
    const int dir = folderBytes > 0 ? makeChain(root, folderBytes, 'u', fds) : root;
    QVERIFY(dir >= 0);
    QString folder;
    for (const QByteArray &name : chainNames(folderBytes, 'u'))
        folder += QLatin1Char('/') + QString::fromUtf8(name);
    const auto names = [dir] {
        QStringList out;
        DIR *d = ::fdopendir(::dup(dir));
        // The copy shares the position of the folder's descriptor.
        if (d)
            ::rewinddir(d);
        while (struct dirent *e = d ? ::readdir(d) : nullptr) {
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                out << QString::fromUtf8(e->d_name);
        }
        if (d)
            ::closedir(d);
        return out;
    };
    {
        Fd made(::openat(dir, "temp.bin", O_CREAT | O_WRONLY, 0600));
        QVERIFY(made >= 0);
        QCOMPARE(::write(made, "12345", 5), ssize_t(5));
    }
    QTRY_COMPARE_WITH_TIMEOUT(vyrDokanOpenHandleCount(), 0, 5000);
    const QString physical = contentFile(vault, folder + QStringLiteral("/temp.bin"));
    QVERIFY(!physical.isEmpty());
    QVERIFY(QFileInfo::exists(physical));
    Fd fd(::openat(dir, "temp.bin", O_RDWR));
    QVERIFY(fd >= 0);
    QCOMPARE(::unlinkat(dir, "temp.bin", 0), 0);
    struct stat st;
    QCOMPARE(::fstat(fd, &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(5));
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(int(st.st_nlink), 0);
    QCOMPARE(::pwrite(fd, "6789", 4, 5), ssize_t(4));
    QCOMPARE(::fstat(fd, &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(9));
    QCOMPARE(readAll(fd), QByteArray("123456789"));
    // The name is free meanwhile, and the listing does not show the file.
    QCOMPARE(names(), QStringList());
    Fd again(::openat(dir, "temp.bin", O_CREAT | O_EXCL | O_RDWR, 0600));
    QVERIFY(again >= 0);
    QCOMPARE(::write(again, "new", 3), ssize_t(3));
    QCOMPARE(::fstat(fd, &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(9));

    // The same for a file that a rename replaced.
    {
        Fd other(::openat(dir, "other.bin", O_CREAT | O_WRONLY, 0600));
        QVERIFY(other >= 0);
        QCOMPARE(::write(other, "replacement", 11), ssize_t(11));
    }
    QCOMPARE(::renameat(dir, "other.bin", dir, "temp.bin"), 0);
    QCOMPARE(::fstat(again, &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(3));
    QCOMPARE(readAll(again), QByteArray("new"));
    again.close();
    // Still open: the content file of the unlinked one is kept until its close.
    QVERIFY(QFileInfo::exists(physical));
    fd.close();
    QTRY_COMPARE_WITH_TIMEOUT(vyrDokanOpenHandleCount(), 0, 5000);
    QVERIFY(!QFileInfo::exists(physical));
    // Nothing of either file stays in the vault under another name.
    QCOMPARE(names(), QStringList({"temp.bin"}));
    Fd replaced(::openat(dir, "temp.bin", O_RDONLY));
    QVERIFY(replaced >= 0);
    QCOMPARE(readAll(replaced), QByteArray("replacement"));
}

// A file unlinked while open whose folder (and the folders above it) are
// removed next keeps answering through its handle; once it closes neither
// it nor the folders are anywhere, also in a fresh load of the vault.
void TestDriveLimits::unlinkedOpenFileOutlivesItsFolder_data()
{
    QTest::addColumn<QStringList>("folders"); // outermost first, all removed
    QTest::addColumn<bool>("replaced");       // by a rename, not unlinked
    QTest::newRow("its folder") << QStringList({"gone"}) << false;
    QTest::newRow("two folders") << QStringList({"outer", "inner"}) << false;
    QTest::newRow("replaced, then its folder") << QStringList({"gone"}) << true;
}

void TestDriveLimits::unlinkedOpenFileOutlivesItsFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, replaced);
    VYRVault *vault = makeVault(QStringLiteral("Outlives"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    QString folder;
    for (const QString &name : folders) {
        folder += QLatin1Char('/') + name;
        QVERIFY(QDir().mkdir(mp + folder));
    }
    const QByteArray file = native(mp + folder + QStringLiteral("/temp.bin"));
    {
        Fd made(::open(file.constData(), O_CREAT | O_WRONLY, 0600));
        QVERIFY(made >= 0);
        QCOMPARE(::write(made, "12345", 5), ssize_t(5));
    }
    QTRY_COMPARE_WITH_TIMEOUT(vyrDokanOpenHandleCount(), 0, 5000);
    const QString physical = contentFile(vault, folder + QStringLiteral("/temp.bin"));
    QVERIFY(!physical.isEmpty());
    Fd fd(::open(file.constData(), O_RDWR));
    QVERIFY(fd >= 0);
    if (replaced) {
        const QByteArray other = native(mp + folder + QStringLiteral("/other.bin"));
        Fd made(::open(other.constData(), O_CREAT | O_WRONLY, 0600));
        QVERIFY(made >= 0);
        made.close();
        QCOMPARE(::rename(other.constData(), file.constData()), 0);
    }
    QCOMPARE(::unlink(file.constData()), 0);
    for (QString at = folder; !at.isEmpty(); at.truncate(at.lastIndexOf(QLatin1Char('/'))))
        QCOMPARE(::rmdir(native(mp + at).constData()) == 0 ? 0 : errno, 0);
    struct stat st;
    QCOMPARE(::fstat(fd, &st) == 0 ? 0 : errno, 0);
    QCOMPARE(qint64(st.st_size), qint64(5));
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(int(st.st_nlink), 0);
    QCOMPARE(::pwrite(fd, "6789", 4, 5), ssize_t(4));
    QCOMPARE(::fstat(fd, &st) == 0 ? 0 : errno, 0);
    QCOMPARE(qint64(st.st_size), qint64(9));
    QCOMPARE(readAll(fd), QByteArray("123456789"));
    QCOMPARE(::ftruncate(fd, 2), 0);
    QCOMPARE(::fstat(fd, &st) == 0 ? 0 : errno, 0);
    QCOMPARE(qint64(st.st_size), qint64(2));
    QCOMPARE(readAll(fd), QByteArray("12"));
    const auto listing = [&mp] {
        return QDir(mp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    QCOMPARE(listing(), QStringList());
    QVERIFY(QFileInfo::exists(physical));
    fd.close();
    QTRY_COMPARE_WITH_TIMEOUT(vyrDokanOpenHandleCount(), 0, 5000);
    QVERIFY(!QFileInfo::exists(physical));
    QCOMPARE(listing(), QStringList());

    QCOMPARE(vault->save(), 0);
    const QString stored = vault->getPhysicalPath_imp();
    vault->unload();
    auto *back = new VYRVault(nullptr, QString(), stored, 1, m_key);
    m_vaults.emplace_back(back);
    QCOMPARE(back->readVaultVersion(), 0);
    QCOMPARE(back->load(), 0);
    back->getCount_imp();
    QStringList names;
    for (VYRItem *item : back->children())
        names << item->getName();
    QCOMPARE(names, QStringList());
}

// Names differ in case only: a file open under one spelling and renamed
// from another to that one is the same file, and is kept.
void TestDriveLimits::caseRenameOntoAnOpenSpelling()
{
    VYRVault *vault = makeVault(QStringLiteral("Case"));
    QVERIFY(vault);
    const QString mp = vault->getMountPath();
    {
        QFile made(mp + "/Foo.txt");
        QVERIFY(made.open(QIODevice::WriteOnly));
        QCOMPARE(made.write("kept"), qint64(4));
    }
    Fd open(::open(native(mp + "/foo.txt").constData(), O_RDONLY));
    QVERIFY(open >= 0);
    // Refused while the other spelling is open (it would be removed first).
    ::rename(native(mp + "/Foo.txt").constData(), native(mp + "/foo.txt").constData());
    struct stat st;
    QCOMPARE(::fstat(open, &st), 0);
    QCOMPARE(readAll(open), QByteArray("kept"));
    open.close();
    QTRY_COMPARE_WITH_TIMEOUT(vyrDokanOpenHandleCount(), 0, 5000);
    const QStringList names = QDir(mp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(names.size(), 1);
    QCOMPARE(names.first().toLower(), QStringLiteral("foo.txt"));
    QFile f(mp + "/" + names.first());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("kept"));
}

int main(int argc, char **argv)
{
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    g_home = home.dir();
    return execDriveTest<QCoreApplication, TestDriveLimits>(argc, argv);
}

#include "tst_drivelimits.moc"
