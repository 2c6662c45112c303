// The virtual drive against the disk it lives on: sequential write and read
// of one large file (warm: read a second time; and from the disk), random
// 4 KiB reads of the warm file, creating many small files in one folder and
// stat of each of them, through a mounted vault (FUSE round trips and the
// cipher included) and directly on the folder that holds the vault, in the
// same run. Prints MB/s or operations per second and the ratio mount /
// direct, with the target ratio of each row. Every timed transfer runs in a
// program of its own, as the drive's users do: in the process that serves
// the mount, its own requests would wait for its own threads and share its
// memory map, and the rows would measure that, not the drive.
//
// bench_virtualdrive [MiB] [cipher id] [files] [rounds]   (defaults: 256, 3, 10000, 3)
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

#include <algorithm>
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

// One timed transfer (write, read, random, create or stat of path with the
// size or count n) in a program of its own; its seconds, or -1.
double inChild(const char *what, const QString &path, qint64 n)
{
    QByteArray output;
    if (!BenchMount::runSelf({"--io", what, native(path), QByteArray::number(n)}, &output))
        return -1;
    bool ok = false;
    const double seconds = output.trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// The child's side of inChild(): prints the seconds; 0 on success.
int ioChild(const QByteArray &what, const QString &path, qint64 n)
{
    double seconds = -1;
    if (what == "write")
        seconds = writeFile(path, n);
    else if (what == "read")
        seconds = readFile(path, n);
    else if (what == "random")
        seconds = randomReads(path, n);
    else if (what == "create")
        seconds = createFiles(path, int(n));
    else if (what == "stat")
        seconds = statFiles(path, int(n));
    if (seconds <= 0)
        return 1;
    std::printf("%.9f\n", seconds);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A row from the seconds of its rounds: amount (MB or operations) per
// second on each side, and the median of the rounds' ratios mount / direct.
void report(const char *what, double amount, const std::vector<double> &mount, const std::vector<double> &direct,
            const char *unit, double target = 0)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < mount.size() && i < direct.size(); ++i)
        ratios.push_back(direct[i] / mount[i]);
    const double ratio = median(ratios);
    std::printf("%-30s mount %10.1f %s   direct %10.1f %s   ratio %.3f", what, amount / median(mount), unit,
                amount / median(direct), unit, ratio);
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
    if (argc == 5 && qstrcmp(argv[1], "--io") == 0)
        return ioChild(argv[2], QFile::decodeName(argv[3]), QByteArray(argv[4]).toLongLong());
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
    const int rounds = argc > 4 && !syncMode ? qMax(1, QByteArray(argv[4]).toInt()) : 3;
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

    // The physical file of the mounted one is the largest file of the vault.
    const auto physicalOf = [vault] {
        std::unique_ptr<VYRItemTryLocker> locker(vault->getItem(QStringLiteral("/big.bin"), false, 5000));
        auto *file = locker ? qobject_cast<VYRFile *>(locker->item()) : nullptr;
        return file ? file->getFullPhysicalFileName_imp() : QString();
    };
    enum { Write, WarmRead, Random, ColdRead, Create, Stat, RowCount };
    std::vector<double> mount[RowCount], plain[RowCount];
    bool failed = false;
    // Each round measures both sides of every row back to back, the side
    // that goes first alternating; a row shows the medians.
    for (int round = 0; round < rounds && !failed; ++round) {
        const bool mountFirst = round % 2 == 0;
        const auto both = [&](int row, const char *what, const QString &viaMountPath, const QString &directPath,
                              qint64 n) {
            double m = 0, d = 0;
            if (mountFirst) {
                m = inChild(what, viaMountPath, n);
                d = inChild(what, directPath, n);
            } else {
                d = inChild(what, directPath, n);
                m = inChild(what, viaMountPath, n);
            }
            failed |= m <= 0 || d <= 0;
            mount[row].push_back(m);
            plain[row].push_back(d);
        };
        QFile::remove(viaMount);
        QFile::remove(direct);
        both(Write, "write", viaMount, direct, size);
        QThread::msleep(200); // the handle's release runs after close(2)
        // Once to bring the pages in, then timed.
        inChild("read", viaMount, size);
        inChild("read", direct, size);
        both(WarmRead, "read", viaMount, direct, size);
        both(Random, "random", viaMount, direct, size);
        // The mount's own pages too: else the kernel serves them again.
        dropCache(viaMount);
        dropCache(physicalOf());
        dropCache(direct);
        both(ColdRead, "read", viaMount, direct, size);
        const QString many = QStringLiteral("/many%1").arg(round);
        QDir().mkpath(mp + many);
        QDir().mkpath(folder + many);
        both(Create, "create", mp + many, folder + many, files);
        QThread::msleep(200);
        both(Stat, "stat", mp + many, folder + many, files);
        QDir(mp + many).removeRecursively();
        QDir(folder + many).removeRecursively();
    }
    if (failed) {
        std::fprintf(stderr, "a transfer failed\n");
    } else {
        std::printf("medians of %d rounds, each transfer by a program of its own\n", rounds);
        const double k = kRandomReads;
        const double n = files;
        report("sequential write", mb, mount[Write], plain[Write], "MB/s", 0.5);
        report("warm sequential read", mb, mount[WarmRead], plain[WarmRead], "MB/s", 0.5);
        report("random 4 KiB reads, warm", k, mount[Random], plain[Random], "op/s", 0.3);
        report("sequential read (from disk)", mb, mount[ColdRead], plain[ColdRead], "MB/s");
        report("create files of 100 bytes", n, mount[Create], plain[Create], "op/s", 0.1);
        report("stat files in one folder", n, mount[Stat], plain[Stat], "op/s", 1.0 / 3);
    }
    QFile::remove(direct);
    QFile::remove(viaMount);
    closeVault(vault);
    home.endMounting();
    return 0;
}
