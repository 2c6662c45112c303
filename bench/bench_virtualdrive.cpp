// The virtual drive against the disk it lives on: sequential write and read
// of one large file (warm: read a second time; and from the disk), random
// 4 KiB reads of the warm file, creating many small files in one folder and
// stat of each of them, through a mounted vault (FUSE round trips and the
// cipher included) and directly on the folder that holds the vault, in the
// same run. Prints MB/s or operations per second and the ratio mount /
// direct, with the target ratio of each row.
//
// bench_virtualdrive [MiB] [cipher id] [files]   (defaults: 256, 3, 10000)
//
// bench_virtualdrive sync [files] [ops]   (defaults: 200, 2000): create, write
// 4 KiB and fsync of many files; the stress mix with 1, 4 and 8 processes;
// and the unmount after that load; each against gocryptfs in the same run
// when it is installed (the column is left out with a note otherwise).

#include "benchmount.h"
#include "vyrdokan.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/wait.h>
#include <string>

namespace {

constexpr qint64 kChunk = 1 << 20;
constexpr int kRandomReads = 20000;

using BenchMount::closeVault;
using BenchMount::GocryptfsMount;
using BenchMount::mountVault;
using BenchMount::native;

// Seconds for writing size bytes in 1 MiB pieces, fsync included.
double writeFile(const QString &path, qint64 size)
{
    std::vector<char> buf(kChunk);
    for (size_t i = 0; i < buf.size(); ++i)
        buf[i] = char(i * 131 + 7);
    QElapsedTimer t;
    t.start();
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return -1;
    for (qint64 done = 0; done < size; done += kChunk) {
        if (::write(fd, buf.data(), buf.size()) != ssize_t(buf.size())) {
            ::close(fd);
            return -1;
        }
    }
    ::fsync(fd);
    ::close(fd);
    return t.nsecsElapsed() / 1e9;
}

double readFile(const QString &path, qint64 size)
{
    std::vector<char> buf(kChunk);
    QElapsedTimer t;
    t.start();
    const int fd = ::open(native(path).constData(), O_RDONLY);
    if (fd < 0)
        return -1;
    qint64 done = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    return done == size ? t.nsecsElapsed() / 1e9 : -1;
}

double randomReads(const QString &path, qint64 size)
{
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<qint64> pick(0, size / 4096 - 1);
    char buf[4096];
    QElapsedTimer t;
    t.start();
    const int fd = ::open(native(path).constData(), O_RDONLY);
    if (fd < 0)
        return -1;
    for (int i = 0; i < kRandomReads; ++i) {
        if (::pread(fd, buf, sizeof buf, off_t(pick(rng) * 4096)) != ssize_t(sizeof buf)) {
            ::close(fd);
            return -1;
        }
    }
    ::close(fd);
    return t.nsecsElapsed() / 1e9;
}

// Seconds for creating count files of 100 bytes in folder.
double createFiles(const QString &folder, int count)
{
    const QByteArray data(100, 'f');
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        const int fd = ::open(native(folder + QStringLiteral("/f%1").arg(i)).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, data.constData(), size_t(data.size())) != data.size()) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        ::close(fd);
    }
    return t.nsecsElapsed() / 1e9;
}

// Seconds for a stat of each of those files, after the names were listed
// once (as ls -l does).
double statFiles(const QString &folder, int count)
{
    QElapsedTimer t;
    t.start();
    if (QDir(folder).entryList(QDir::Files).size() != count)
        return -1;
    struct stat st;
    for (int i = 0; i < count; ++i) {
        if (::stat(native(folder + QStringLiteral("/f%1").arg(i)).constData(), &st) != 0 || st.st_size != 100)
            return -1;
    }
    return t.nsecsElapsed() / 1e9;
}

// The next read of the file comes from the disk, not the page cache.
void dropCache(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void report(const char *what, double mount, double direct, const char *unit, double target = 0)
{
    const double ratio = direct > 0 ? mount / direct : 0.0;
    std::printf("%-30s mount %10.1f %s   direct %10.1f %s   ratio %.3f", what, mount, unit, direct, unit, ratio);
    if (target > 0)
        std::printf("   target %.3f %s", target, ratio >= target ? "met" : "NOT met");
    std::printf("\n");
}

// ---- small-file fsync, parallel stress and unmount, against gocryptfs --------

// Seconds for count times: create a file, write 4 KiB, fsync, close.
double createSyncFiles(const QString &folder, int count)
{
    QDir().mkpath(folder);
    const QByteArray data(4096, 's');
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        const int fd = ::open(native(folder + QStringLiteral("/s%1").arg(i)).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return -1;
        const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size() && ::fsync(fd) == 0;
        ::close(fd);
        if (!ok)
            return -1;
    }
    return t.nsecsElapsed() / 1e9;
}

// One stress process: a bounded, seeded mix of create, write, read, rename,
// unlink, mkdir and fsync in its own folder. 0 on success.
int stressChild(const QString &folder, unsigned seed, int ops)
{
    std::mt19937 rng(seed);
    const QByteArray base = native(folder);
    if (::mkdir(base.constData(), 0700) != 0 && errno != EEXIST)
        return 1;
    std::vector<std::string> files;
    int folders = 0;
    int serial = 0;
    std::vector<char> buf(16384);
    for (size_t i = 0; i < buf.size(); ++i)
        buf[i] = char(rng());
    const auto newName = [&] {
        const int sub = folders > 0 ? int(rng() % unsigned(folders + 1)) : 0;
        std::string name = base.toStdString();
        if (sub > 0)
            name += "/d" + std::to_string(sub);
        return name + "/f" + std::to_string(serial++);
    };
    for (int op = 0; op < ops; ++op) {
        const unsigned kind = files.empty() ? 0 : rng() % 100;
        if (kind < 25 || files.size() < 4) { // create and write
            const std::string name = newName();
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0)
                return 2;
            const size_t n = 1 + rng() % buf.size();
            const bool ok = ::write(fd, buf.data(), n) == ssize_t(n);
            ::close(fd);
            if (!ok)
                return 3;
            files.push_back(name);
            continue;
        }
        std::string &name = files[rng() % files.size()];
        if (kind < 40) { // write somewhere in it
            const int fd = ::open(name.c_str(), O_WRONLY);
            if (fd < 0)
                return 4;
            const size_t n = 1 + rng() % 4096;
            const bool ok = ::pwrite(fd, buf.data(), n, off_t(rng() % 16384)) == ssize_t(n);
            ::close(fd);
            if (!ok)
                return 5;
        } else if (kind < 65) { // read it whole
            const int fd = ::open(name.c_str(), O_RDONLY);
            if (fd < 0)
                return 6;
            while (::read(fd, buf.data(), buf.size()) > 0) {
            }
            ::close(fd);
        } else if (kind < 75) { // rename
            const std::string to = newName();
            if (::rename(name.c_str(), to.c_str()) != 0)
                return 7;
            name = to;
        } else if (kind < 85) { // unlink
            if (::unlink(name.c_str()) != 0)
                return 8;
            name = files.back();
            files.pop_back();
        } else if (kind < 90) { // mkdir, a few per process
            if (folders < 8) {
                const std::string dir = base.toStdString() + "/d" + std::to_string(folders + 1);
                if (::mkdir(dir.c_str(), 0700) != 0)
                    return 9;
                ++folders;
            }
        } else { // fsync
            const int fd = ::open(name.c_str(), O_RDWR);
            if (fd < 0)
                return 10;
            const bool ok = ::fsync(fd) == 0;
            ::close(fd);
            if (!ok)
                return 11;
        }
    }
    return 0;
}

// Seconds for processes stress processes of ops operations each under root;
// -1 when one of them failed.
double stress(const QString &root, int processes, int ops)
{
    QElapsedTimer t;
    t.start();
    std::vector<pid_t> children;
    bool ok = true;
    for (int p = 0; p < processes && ok; ++p) {
        const pid_t pid = BenchMount::spawnSelf({"--stress-child", native(root + QStringLiteral("/p%1").arg(p)),
                                                 QByteArray::number(1000u + unsigned(p)), QByteArray::number(ops)});
        if (pid < 0) {
            std::fprintf(stderr, "a stress process could not be started\n");
            ok = false;
        } else {
            children.push_back(pid);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "stress process failed: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            ok = false;
        }
    }
    return ok ? t.nsecsElapsed() / 1e9 : -1;
}

void reportBaseline(const char *what, double mount, double baseline, const char *unit, double target)
{
    std::printf("%-34s mount %10.2f %s", what, mount, unit);
    if (baseline > 0) {
        const double ratio = mount / baseline;
        std::printf("   gocryptfs %10.2f %s   ratio %.2f   target <= %.2f %s", baseline, unit, ratio, target,
                    ratio <= target ? "met" : "NOT met");
    } else {
        std::printf("   (gocryptfs not installed or not mounted: no baseline)");
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--stress-child") == 0)
        return stressChild(QFile::decodeName(argv[2]), unsigned(QByteArray(argv[3]).toUInt()), QByteArray(argv[4]).toInt());
    BenchMount::Home home;
    if (!home.isValid())
        return 1;
    QCoreApplication app(argc, argv);
    const bool syncMode = argc > 1 && qstrcmp(argv[1], "sync") == 0;
    const qint64 mib = argc > 1 && !syncMode ? QByteArray(argv[1]).toLongLong() : 256;
    const int cipherId = argc > 2 && !syncMode ? QByteArray(argv[2]).toInt() : 3;
    const qint64 size = qMax<qint64>(1, mib) * kChunk;
    const int files = argc > 3 ? qMax(1, QByteArray(argv[3]).toInt()) : 10000;
    if (!home.startMounting())
        return 1;

    const QString folder = home.filePath(QStringLiteral("vault"));
    VYRVault *vault = mountVault(QStringLiteral("Bench"), folder, cipherId);
    const QString mp = vault->getMountPath();
    if (mp.isEmpty()) {
        std::fprintf(stderr, "the vault could not be mounted\n");
        return 1;
    }
    if (syncMode) {
        const int count = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 200;
        const int ops = argc > 3 ? qMax(1, QByteArray(argv[3]).toInt()) : 2000;
        GocryptfsMount go(home.path());
        const double fm = createSyncFiles(mp + QStringLiteral("/synced"), count);
        const double fg = go.mounted ? createSyncFiles(go.plain + QStringLiteral("/synced"), count) : 0;
        if (fm <= 0 || (go.mounted && fg <= 0))
            std::fprintf(stderr, "a synced write failed\n");
        reportBaseline("create+write 4 KiB+fsync", 1000 * fm / count, 1000 * fg / count, "ms/file", 2.0);
        for (int processes : {1, 4, 8}) {
            const QString name = QStringLiteral("/stress%1").arg(processes);
            QDir().mkpath(mp + name);
            const double sm = stress(mp + name, processes, ops);
            double sg = 0;
            if (go.mounted) {
                QDir().mkpath(go.plain + name);
                sg = stress(go.plain + name, processes, ops);
            }
            const QByteArray what = QByteArray("stress, ") + QByteArray::number(processes) + " process(es)";
            reportBaseline(what.constData(), sm, sg, "s", 1.5);
            std::printf("%-34s mount %10.3f ms/op   %8.0f op/s\n", "", sm > 0 ? 1000 * sm * processes / (double(ops) * processes) : 0.0,
                        sm > 0 ? processes * ops / sm : 0.0);
        }
        QElapsedTimer t;
        t.start();
        vault->setLoaded(false);
        const double um = t.nsecsElapsed() / 1e9;
        std::printf("%-34s %10.3f s   target <= 2 s (or the save it must do) %s\n", "unmount after that load", um,
                    um <= 2 ? "met" : "NOT met");
        closeVault(vault);
        home.endMounting();
        return 0;
    }
    const QString viaMount = mp + QStringLiteral("/big.bin");
    const QString direct = folder + QStringLiteral("/plain.bin");
    const double mb = double(size) / (1 << 20);
    std::printf("file of %lld MiB, cipher id %d, vault folder %s\n", static_cast<long long>(mib), cipherId,
                qPrintable(folder));

    const double wm = writeFile(viaMount, size);
    const double wd = writeFile(direct, size);
    QThread::msleep(200); // the handle's release runs after close(2)
    // The physical file of the mounted one is the largest file of the vault.
    QString physical;
    {
        std::unique_ptr<VYRItemTryLocker> locker(vault->getItem(QStringLiteral("/big.bin"), false, 5000));
        if (auto *file = locker ? qobject_cast<VYRFile *>(locker->item()) : nullptr)
            physical = file->getFullPhysicalFileName_imp();
    }
    readFile(viaMount, size);
    readFile(direct, size);
    const double rm = readFile(viaMount, size);
    const double rd = readFile(direct, size);
    const double am = randomReads(viaMount, size);
    const double ad = randomReads(direct, size);
    // The mount's own pages too: else the kernel serves them again.
    dropCache(viaMount);
    dropCache(physical);
    dropCache(direct);
    const double rmCold = readFile(viaMount, size);
    const double rdCold = readFile(direct, size);
    QDir().mkpath(mp + QStringLiteral("/many"));
    QDir().mkpath(folder + QStringLiteral("/many"));
    const double cm = createFiles(mp + QStringLiteral("/many"), files);
    const double cd = createFiles(folder + QStringLiteral("/many"), files);
    QThread::msleep(200);
    const double sm = statFiles(mp + QStringLiteral("/many"), files);
    const double sd = statFiles(folder + QStringLiteral("/many"), files);
    if (wm <= 0 || wd <= 0 || rm <= 0 || rd <= 0 || am <= 0 || ad <= 0 || rmCold <= 0 || rdCold <= 0 || cm <= 0
        || cd <= 0 || sm <= 0 || sd <= 0) {
        std::fprintf(stderr, "a transfer failed\n");
    } else {
        report("sequential write", mb / wm, mb / wd, "MB/s", 0.5);
        report("warm sequential read", mb / rm, mb / rd, "MB/s", 0.5);
        report("random 4 KiB reads, warm", kRandomReads / am, kRandomReads / ad, "op/s", 0.3);
        report("sequential read (from disk)", mb / rmCold, mb / rdCold, "MB/s");
        report("create files of 100 bytes", files / cm, files / cd, "op/s", 0.1);
        report("stat files in one folder", files / sm, files / sd, "op/s", 1.0 / 3);
    }
    QDir(folder + QStringLiteral("/many")).removeRecursively();
    QFile::remove(direct);
    QFile::remove(viaMount);
    closeVault(vault);
    home.endMounting();
    return 0;
}
