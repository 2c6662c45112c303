// The drive's metadata roads: stat of many files, renames, and git status of
// a checkout, through a mounted vault, against gocryptfs when it is
// installed and against the plain disk the vault lives on, in the same run.
// Each figure is the median of several rounds; the rounds alternate which
// side goes first.
//
//   stat        a stat of each of [files] files in one folder, after the
//               kernel's cached attributes have run out (a program coming
//               back to a tree it saw a while ago)
//   rename      [files] renames of those files to names not used before
//   git status  "git status --porcelain" of a checkout of [checkout] files
//               in 30 folders, after the cached attributes have run out
//
// bench_metadata [files] [rounds] [checkout]   (defaults: 2000, 3, 3000)
//
// Targets: at most 0.8 of gocryptfs; the plain disk has no target (it shows
// what the round trips through FUSE cost here).

#include "benchmount.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using BenchMount::closeVault;
using BenchMount::GocryptfsMount;
using BenchMount::mountVault;
using BenchMount::native;

// Longer than the kernel keeps attributes of a FUSE mount by default and of
// the vault's mount: each round then asks the file system again.
constexpr int kRestMs = 1200;

bool makeFiles(const QString &folder, const QString &prefix, int count)
{
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray data(100, 'm');
    for (int i = 0; i < count; ++i) {
        const int fd = ::open(native(folder + QLatin1Char('/') + prefix + QString::number(i)).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
        ::close(fd);
        if (!ok)
            return false;
    }
    return true;
}

// Milliseconds for a stat of each file; -1 when one fails.
double statAll(const QString &folder, int count)
{
    std::vector<QByteArray> names;
    for (int i = 0; i < count; ++i)
        names.push_back(native(folder + QStringLiteral("/f%1").arg(i)));
    struct stat st;
    QElapsedTimer t;
    t.start();
    for (const QByteArray &name : names) {
        if (::lstat(name.constData(), &st) != 0 || st.st_size != 100)
            return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

// Milliseconds for renaming every file of round from to the names of round
// from + 1; -1 when one fails.
double renameAll(const QString &folder, int count, int from)
{
    std::vector<std::pair<QByteArray, QByteArray>> names;
    for (int i = 0; i < count; ++i) {
        const QString base = folder + QStringLiteral("/f%1").arg(i);
        names.emplace_back(native(from == 0 ? base : base + QStringLiteral(".r%1").arg(from)),
                           native(base + QStringLiteral(".r%1").arg(from + 1)));
    }
    QElapsedTimer t;
    t.start();
    for (const auto &name : names) {
        if (::rename(name.first.constData(), name.second.constData()) != 0)
            return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

int git(const QString &cwd, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.setWorkingDirectory(cwd);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    env.insert(QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("/dev/null"));
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    const QStringList common{QStringLiteral("-c"), QStringLiteral("user.name=bench"), QStringLiteral("-c"),
                             QStringLiteral("user.email=bench@localhost"), QStringLiteral("-c"),
                             QStringLiteral("core.untrackedCache=false"), QStringLiteral("-c"),
                             QStringLiteral("core.fsmonitor=false")};
    p.start(QStringLiteral("git"), common + args);
    if (!p.waitForFinished(300000))
        return -1;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A committed checkout of count files in 30 folders.
bool makeCheckout(const QString &root, int count)
{
    if (!QDir().mkpath(root) || git(root, {QStringLiteral("init"), QStringLiteral("-q")}) != 0)
        return false;
    for (int d = 0; d < 30; ++d) {
        const int here = count / 30 + (d < count % 30 ? 1 : 0);
        if (!makeFiles(root + QStringLiteral("/dir%1").arg(d), QStringLiteral("src"), here))
            return false;
    }
    return git(root, {QStringLiteral("add"), QStringLiteral("-A")}) == 0
        && git(root, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("c")}) == 0;
}

// Milliseconds for one git status of a clean checkout; -1 when it fails or
// is not clean.
double gitStatus(const QString &root)
{
    QByteArray out;
    QElapsedTimer t;
    t.start();
    if (git(root, {QStringLiteral("status"), QStringLiteral("--porcelain")}, &out) != 0 || !out.isEmpty())
        return -1;
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Side
{
    QString root;
    bool present = false;
    std::vector<double> stats, renames, statuses;
};

void row(const char *what, const Side &mount, const Side &disk, const Side &go,
         std::vector<double> Side::*figures, double target)
{
    const double m = median(mount.*figures);
    const double d = median(disk.*figures);
    std::printf("%-12s mount %9.2f ms   disk %9.2f ms (ratio %5.2f)", what, m, d, d > 0 ? m / d : 0.0);
    if (go.present) {
        const double g = median(go.*figures);
        const double ratio = g > 0 ? m / g : 0.0;
        std::printf("   gocryptfs %9.2f ms   ratio %.2f   target <= %.2f %s\n", g, ratio, target,
                    ratio <= target ? "met" : "NOT met");
    } else {
        std::printf("   gocryptfs skipped (not installed or not mounted)\n");
    }
}

struct Bench
{
    QString home;
    QString mount;
    int files = 2000;
    int rounds = 3;
    int checkout = 3000;
    bool failed = false;

    void run()
    {
        GocryptfsMount go(home);
        Side sides[3];
        sides[0].root = mount + QStringLiteral("/meta");
        sides[0].present = true;
        sides[1].root = home + QStringLiteral("/disk/meta");
        sides[1].present = true;
        sides[2].root = go.plain + QStringLiteral("/meta");
        sides[2].present = go.mounted;
        const bool haveGit = !QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty();
        for (Side &side : sides) {
            if (!side.present)
                continue;
            if (!makeFiles(side.root + QStringLiteral("/files"), QStringLiteral("f"), files)
                || (haveGit && !makeCheckout(side.root + QStringLiteral("/checkout"), checkout))) {
                std::fprintf(stderr, "the files could not be made in %s\n", qPrintable(side.root));
                failed = true;
                return;
            }
        }
        std::printf("%d files, %d round(s), a checkout of %d files; gocryptfs %s\n", files, rounds, checkout,
                    go.mounted ? "mounted" : "skipped (not installed or not mounted)");
        std::fflush(stdout);
        for (int r = 0; r < rounds && !failed; ++r) {
            for (int k = 0; k < 3; ++k) {
                Side &side = sides[(k + r) % 3];
                if (!side.present)
                    continue;
                const QString folder = side.root + QStringLiteral("/files");
                QThread::msleep(kRestMs);
                const double s = statAll(folder, files);
                const double n = s < 0 ? -1 : renameAll(folder, files, 0);
                if (s >= 0 && n >= 0 && renameAll(folder, files, 1) >= 0) {
                    // Back to the first names for the next round's stat.
                    for (int i = 0; i < files; ++i) {
                        const QString base = folder + QStringLiteral("/f%1").arg(i);
                        if (::rename(native(base + QStringLiteral(".r2")).constData(), native(base).constData()) != 0)
                            failed = true;
                    }
                }
                double g = 0;
                if (haveGit) {
                    QThread::msleep(kRestMs);
                    g = gitStatus(side.root + QStringLiteral("/checkout"));
                }
                if (s < 0 || n < 0 || g < 0) {
                    std::fprintf(stderr, "a round failed in %s\n", qPrintable(side.root));
                    failed = true;
                    break;
                }
                side.stats.push_back(s);
                side.renames.push_back(n);
                if (haveGit)
                    side.statuses.push_back(g);
            }
        }
        if (failed)
            return;
        row("stat", sides[0], sides[1], sides[2], &Side::stats, 0.8);
        row("rename", sides[0], sides[1], sides[2], &Side::renames, 0.8);
        if (haveGit)
            row("git status", sides[0], sides[1], sides[2], &Side::statuses, 0.8);
        else
            std::printf("git status   skipped (git is not installed)\n");
    }
};

} // namespace

int main(int argc, char **argv)
{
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
        bench.rounds = qMax(1, QByteArray(argv[2]).toInt());
    if (argc > 3)
        bench.checkout = qMax(30, QByteArray(argv[3]).toInt());
    VYRVault *vault = mountVault(QStringLiteral("Meta"), home.filePath(QStringLiteral("vault")));
    bench.mount = vault->getMountPath();
    int result = 0;
    if (bench.mount.isEmpty()) {
        std::fprintf(stderr, "the vault could not be mounted\n");
        result = 1;
    } else {
        // Measured on a thread of its own while the main thread runs the
        // event loop, as the application's does.
        std::thread measuring([&] {
            bench.run();
            QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        });
        app.exec();
        measuring.join();
        result = bench.failed ? 1 : 0;
    }
    closeVault(vault);
    home.endMounting();
    return result;
}
