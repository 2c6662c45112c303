// Small files made durable one by one through a mounted vault, against
// gocryptfs on the same disk in the same run (both in temporary folders):
// create, write 4 KiB and fsync of many files in a vault with no other
// folder and in one with 600 folders elsewhere; then single fsyncs while
// another program writes 1 GiB to the same disk without syncing (the 90th
// percentile and the slowest of them); last, the fsync of a folder with
// nothing new since the last save against one of the plain disk. Every
// figure is a ratio against its reference in the same run; without
// gocryptfs the rows against it say "skipped".
//
// bench_fsync [files] [folders] [rounds]   (defaults: 2000, 600, 3)
//
// The measuring runs on a thread of its own while the main thread runs the
// event loop, as the application's does: the vaults' timed saves and their
// index watching take part as they do for a user.

#include "benchmount.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using BenchMount::closeVault;
using BenchMount::GocryptfsMount;
using BenchMount::mountVault;
using BenchMount::native;

// One create, write of 4 KiB, fsync and close; the seconds of the fsync
// alone, -1 on a failure.
double createWriteSync(const QString &path, const QByteArray &data)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::write(fd, data.constData(), size_t(data.size())) != data.size()) {
        ::close(fd);
        return -1;
    }
    QElapsedTimer t;
    t.start();
    const bool ok = ::fsync(fd) == 0;
    const double s = t.nsecsElapsed() / 1e9;
    ::close(fd);
    return ok ? s : -1;
}

// Milliseconds per file for count files made durable one by one in folder.
double perFile(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return -1;
    const QByteArray data(4096, 's');
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        if (createWriteSync(folder + QStringLiteral("/s%1").arg(i), data) < 0)
            return -1;
    }
    return 1000.0 * t.nsecsElapsed() / 1e9 / count;
}

// One fsync of a folder: its entries on the disk, and the disk's write
// cache flushed whatever the folder held.
bool syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// count empty folders below root, made durable by one fsync of root.
bool makeFolders(const QString &root, int count)
{
    for (int i = 0; i < count; ++i) {
        if (::mkdir(native(root + QStringLiteral("/folder%1").arg(i)).constData(), 0700) != 0)
            return false;
    }
    return syncFolder(root);
}

// What the other program does: writes 1 GiB in 1 MiB pieces to path and
// ends without syncing. 0 when all of it was written.
int writeGiB(const char *path)
{
    std::vector<char> buffer(1 << 20);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = char(i * 131 + 7);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return 1;
    for (int i = 0; i < 1024; ++i) {
        if (::write(fd, buffer.data(), buffer.size()) != ssize_t(buffer.size()))
            return 2;
    }
    ::close(fd);
    return 0;
}

// Another program writing 1 GiB to path. Its pid, or -1.
pid_t startWriter(const QString &path)
{
    return BenchMount::spawnSelf({"--write-gib", native(path)});
}

// Seconds of each fsync in folder while the writer runs: at least samples
// of them, 10 ms apart, and on until the writer has ended.
std::vector<double> fsyncsBesideWriter(const QString &folder, const QString &writerFile, int samples)
{
    std::vector<double> times;
    if (!QDir().mkpath(folder))
        return times;
    const QByteArray data(4096, 'w');
    const pid_t writer = startWriter(writerFile);
    if (writer < 0)
        return times;
    bool running = true;
    int status = 0;
    for (int i = 0; (int(times.size()) < samples || running) && i < 100 * samples; ++i) {
        const double s = createWriteSync(folder + QStringLiteral("/w%1").arg(i), data);
        if (s < 0) {
            times.clear();
            break;
        }
        times.push_back(s);
        if (running && ::waitpid(writer, &status, WNOHANG) == writer)
            running = false;
        QThread::msleep(10);
    }
    if (running) {
        ::kill(writer, SIGKILL);
        ::waitpid(writer, &status, 0);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the writer failed\n");
        times.clear();
    }
    // Its pages go unwritten with it: the next round starts from a quiet disk.
    QFile::remove(writerFile);
    return times;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

void row(const char *what, double mount, double baseline, const char *unit, double target,
         const char *against = "gocryptfs")
{
    std::printf("%-48s mount %9.2f %s", what, mount, unit);
    if (baseline > 0) {
        const double ratio = mount / baseline;
        std::printf("   %s %9.2f %s   ratio %.2f   target <= %.2f %s\n", against, baseline, unit, ratio, target,
                    ratio <= target ? "met" : "NOT met");
    } else {
        std::printf("   gocryptfs skipped (not installed or not mounted)\n");
    }
}

struct Bench
{
    QString home;
    QString empty;   // mount of the vault with no other folder
    QString crowded; // mount of the vault with folders elsewhere
    int files = 2000;
    int folders = 600;
    int rounds = 3;
    bool failed = false;
    // The mount's vaults, saved before each phase beside the writer.
    std::vector<VYRVault *> vaults;

    // Both sides at rest before a phase beside the writer: the mount's own
    // saves of the files synced before (their content went into its
    // journal), every program's written pages on the disk and the disk's
    // cache flushed, so that the phase shows what the writer does to an
    // fsync, not what the phase before it left behind.
    bool settle()
    {
        for (VYRVault *vault : vaults) {
            if (vault->save() != 0)
                return false;
        }
        ::sync();
        // sync(2) writes the block device's own buffers (inode tables,
        // bitmaps) after the cache flush it asks for: emptied here, not
        // by whichever fsync comes next.
        return syncFolder(home);
    }

    void run()
    {
        GocryptfsMount go(home);
        const QString goEmpty = go.plain + QStringLiteral("/empty");
        const QString goCrowded = go.plain + QStringLiteral("/crowded");
        if (go.mounted && (!QDir().mkpath(goEmpty) || !QDir().mkpath(goCrowded)))
            go.mounted = false;
        if (!makeFolders(crowded, folders) || (go.mounted && !makeFolders(goCrowded, folders))) {
            std::fprintf(stderr, "the folders could not be made\n");
            failed = true;
            return;
        }
        std::printf("%d files of 4 KiB, create + write + fsync; %d round(s); gocryptfs %s\n", files, rounds,
                    go.mounted ? "mounted" : "skipped (not installed or not mounted)");
        std::fflush(stdout);
        // Rounds alternate which side goes first; each figure is the best
        // round, the least disturbed by the other programs of the machine.
        double m0 = 1e9, mN = 1e9, g0 = 1e9, gN = 1e9;
        for (int r = 0; r < rounds && !failed; ++r) {
            const QString sub = QStringLiteral("/synced%1").arg(r);
            const auto mine = [&] {
                const double a = perFile(empty + sub, files);
                const double b = perFile(crowded + sub, files);
                if (a < 0 || b < 0)
                    failed = true;
                m0 = std::min(m0, a);
                mN = std::min(mN, b);
            };
            const auto theirs = [&] {
                if (!go.mounted)
                    return;
                const double a = perFile(goEmpty + sub, files);
                const double b = perFile(goCrowded + sub, files);
                if (a < 0 || b < 0)
                    failed = true;
                g0 = std::min(g0, a);
                gN = std::min(gN, b);
            };
            if (r % 2 == 0) {
                mine();
                theirs();
            } else {
                theirs();
                mine();
            }
        }
        if (failed) {
            std::fprintf(stderr, "a synced write failed\n");
            return;
        }
        if (!go.mounted)
            g0 = gN = 0;
        row("ms per file, no other folder", m0, g0, "ms", 0.8);
        const QByteArray crowdedRow = "ms per file, " + QByteArray::number(folders) + " folders elsewhere";
        row(crowdedRow.constData(), mN, gN, "ms", 0.8);
        const double growth = mN / m0;
        std::printf("%-48s mount %9.2f      ", (QByteArray::number(folders) + " folders / none, per file").constData(),
                    growth);
        if (go.mounted)
            std::printf("   gocryptfs %9.2f   ", gN / g0);
        std::printf("   target <= 1.20 %s\n", growth <= 1.2 ? "met" : "NOT met");
        std::fflush(stdout);

        // Beside a writer of 1 GiB, in the crowded vault.
        std::vector<double> mine, theirs;
        for (int r = 0; r < rounds; ++r) {
            const QString sub = QStringLiteral("/writer%1").arg(r);
            const QString big = home + QStringLiteral("/writer.bin");
            const auto one = [&](const QString &folder, std::vector<double> &into) {
                if (!settle()) {
                    std::fprintf(stderr, "the mount's vaults could not be saved\n");
                    failed = true;
                    return;
                }
                const std::vector<double> t = fsyncsBesideWriter(folder, big, 50);
                if (t.empty())
                    failed = true;
                into.insert(into.end(), t.begin(), t.end());
            };
            if (r % 2 == 0) {
                one(crowded + sub, mine);
                if (go.mounted)
                    one(goCrowded + sub, theirs);
            } else {
                if (go.mounted)
                    one(goCrowded + sub, theirs);
                one(crowded + sub, mine);
            }
        }
        if (failed) {
            std::fprintf(stderr, "a synced write beside the writer failed\n");
            return;
        }
        std::printf("beside a 1 GiB writer: %zu fsyncs through the mount, %zu through gocryptfs\n", mine.size(),
                    theirs.size());
        row("fsync beside a 1 GiB writer, 90th percentile", 1000 * percentile(mine, 0.9),
            go.mounted ? 1000 * percentile(theirs, 0.9) : 0, "ms", 1.0);
        row("fsync beside a 1 GiB writer, slowest", 1000 * percentile(mine, 1.0),
            go.mounted ? 1000 * percentile(theirs, 1.0) : 0, "ms", 1.0);
        unchangedFolder();
        saveRoads(go.mounted ? goCrowded : QString());
    }

    // What editors, git and package managers do to keep a document whole,
    // in a folder of the crowded vault and of gocryptfs: the safe save (a
    // temporary written and synced, renamed over the document, the folder
    // synced), the folder's fsync within it, and the backup save (the
    // document renamed to a~, written anew and synced). Medians of 200 per
    // round, the median round of at least 5.
    void saveRoads(const QString &theirs)
    {
        struct Times
        {
            std::vector<double> safe, folder, backup;
        };
        const auto measure = [this](const QString &folder, Times *out) {
            if (!QDir().mkpath(folder)) {
                failed = true;
                return;
            }
            const QByteArray doc = QFile::encodeName(folder + QStringLiteral("/doc.txt"));
            const QByteArray temp = QFile::encodeName(folder + QStringLiteral("/doc.txt.tmp"));
            const QByteArray old = QFile::encodeName(folder + QStringLiteral("/doc.txt~"));
            const QByteArray data(4096, 'd');
            std::vector<double> safe, dir, backup;
            QElapsedTimer clock;
            for (int i = 0; i < 200 && !failed; ++i) {
                clock.start();
                const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                const bool wrote = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size()
                                   && ::fsync(fd) == 0;
                if (fd >= 0)
                    ::close(fd);
                if (!wrote || ::rename(temp.constData(), doc.constData()) != 0) {
                    failed = true;
                    break;
                }
                const qint64 beforeDir = clock.nsecsElapsed();
                if (!syncFolder(folder)) {
                    failed = true;
                    break;
                }
                const qint64 end = clock.nsecsElapsed();
                safe.push_back(double(end) / 1e6);
                dir.push_back(double(end - beforeDir) / 1e6);
            }
            for (int i = 0; i < 200 && !failed; ++i) {
                clock.start();
                if (::rename(doc.constData(), old.constData()) != 0) {
                    failed = true;
                    break;
                }
                const int fd = ::open(doc.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                const bool wrote = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size()
                                   && ::fsync(fd) == 0;
                if (fd >= 0)
                    ::close(fd);
                if (!wrote) {
                    failed = true;
                    break;
                }
                backup.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
            out->safe.push_back(percentile(safe, 0.5));
            out->folder.push_back(percentile(dir, 0.5));
            out->backup.push_back(percentile(backup, 0.5));
        };
        Times mine, go;
        for (int r = 0; r < std::max(rounds, 5) && !failed; ++r) {
            measure(crowded + QStringLiteral("/saves"), &mine);
            if (!theirs.isEmpty())
                measure(theirs + QStringLiteral("/saves"), &go);
        }
        if (failed) {
            std::fprintf(stderr, "a save of a document failed\n");
            return;
        }
        const auto mid = [](const std::vector<double> &v) { return v.empty() ? 0.0 : percentile(v, 0.5); };
        row("safe save (temp, fsync, rename, fsync folder)", mid(mine.safe), mid(go.safe), "ms", 1.2);
        row("  its fsync of the folder", mid(mine.folder), mid(go.folder), "ms", 1.2);
        row("backup save (a to a~, write a, fsync a)", mid(mine.backup), mid(go.backup), "ms", 1.2);
    }

    // The fsync of a folder with nothing new since the vault's last save,
    // in the crowded vault, against a folder of the plain disk below: the
    // median of 200 per round, the best round.
    void unchangedFolder()
    {
        const QString mineFolder = crowded + QStringLiteral("/synced0");
        const QString plainFolder = home + QStringLiteral("/plain-unchanged");
        if (!QDir().mkpath(plainFolder) || !settle()) {
            failed = true;
            return;
        }
        const auto median = [this](const QString &folder) {
            std::vector<double> t;
            QElapsedTimer clock;
            for (int i = 0; i < 200; ++i) {
                clock.start();
                if (!syncFolder(folder)) {
                    failed = true;
                    return -1.0;
                }
                t.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
            return percentile(t, 0.5);
        };
        double m = 1e9, p = 1e9;
        for (int r = 0; r < std::max(rounds, 5) && !failed; ++r) {
            m = std::min(m, median(mineFolder));
            p = std::min(p, median(plainFolder));
        }
        if (failed) {
            std::fprintf(stderr, "a folder fsync failed\n");
            return;
        }
        row("fsync of a folder with nothing new, median", m, p, "ms", 2.0, "plain disk");
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-gib") == 0)
        return writeGiB(argv[2]);
    BenchMount::Home home;
    if (!home.isValid())
        return 1;
    QCoreApplication app(argc, argv);
    if (!home.startMounting())
        return 1;

    Bench bench;
    bench.home = home.path();
    if (argc > 1)
        bench.files = qMax(1, QByteArray(argv[1]).toInt());
    if (argc > 2)
        bench.folders = qMax(0, QByteArray(argv[2]).toInt());
    if (argc > 3)
        bench.rounds = qMax(1, QByteArray(argv[3]).toInt());
    VYRVault *empty = mountVault(QStringLiteral("Empty"), home.filePath(QStringLiteral("vault-empty")));
    VYRVault *crowded = mountVault(QStringLiteral("Crowded"), home.filePath(QStringLiteral("vault-crowded")));
    bench.vaults = {empty, crowded};
    bench.empty = empty->getMountPath();
    bench.crowded = crowded->getMountPath();
    int result = 0;
    if (bench.empty.isEmpty() || bench.crowded.isEmpty()) {
        std::fprintf(stderr, "the vaults could not be mounted\n");
        result = 1;
    } else {
        std::thread measuring([&] {
            bench.run();
            QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        });
        app.exec();
        measuring.join();
        result = bench.failed ? 1 : 0;
    }
    for (VYRVault *vault : {empty, crowded})
        closeVault(vault);
    home.endMounting();
    return result;
}
