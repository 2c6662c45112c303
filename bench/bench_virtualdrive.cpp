// The virtual drive against the disk it lives on: sequential write and read
// of one large file (warm: read a second time; and from the disk), random
// 4 KiB reads of the warm file, creating many small files in one folder and
// stat of each of them, through a mounted vault (FUSE round trips and the
// cipher included) and directly on the folder that holds the vault, in the
// same run. Prints MB/s or operations per second and the ratio mount /
// direct, with the target ratio of each row.
//
// bench_virtualdrive [MiB] [cipher id] [files]   (defaults: 256, 3, 10000)

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "vyrdokan.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kChunk = 1 << 20;
constexpr int kRandomReads = 20000;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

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

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", native(home.path()));
    QCoreApplication app(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 256;
    const int cipherId = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    const qint64 size = qMax<qint64>(1, mib) * kChunk;
    const int files = argc > 3 ? qMax(1, QByteArray(argv[3]).toInt()) : 10000;
    if (!dokanAvailable()) {
        std::fprintf(stderr, "FUSE is not available here\n");
        return 1;
    }
    VYRLogger::setLevel(LogLevel::Error);
    DokanWorker::registerWithVaults();
    MountType.store(MountFolder);

    const QString folder = home.filePath(QStringLiteral("vault"));
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, QStringLiteral("Bench"), folder, cipherId, VYRKey());
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->saveVaultVersion();
    vault->setLoaded(true);
    const QString mp = vault->getMountPath();
    if (mp.isEmpty()) {
        std::fprintf(stderr, "the vault could not be mounted\n");
        return 1;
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
    vault->setLoaded(false);
    vault->unload();
    delete vault;
    DokanWorker::unmountAll();
    if (!dokanActiveMountPoints().isEmpty())
        home.setAutoRemove(false);
    return 0;
}
