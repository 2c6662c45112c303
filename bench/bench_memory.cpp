// Memory of a loaded vault and of the search index over it, per item.
//
// For each size a vault is written to a temporary folder, then a fresh copy
// of this program loads it (so nothing the writing left behind in the heap
// is counted) and reports its resident size: before the load, after loading
// every folder, after building the search index and after truncating it.
//
//   bench_memory            10 000 and 100 000 items
//   bench_memory --large    also 1 000 000 items, and a 1 GiB file (else 256 MiB)
//
// A last row decrypts one large file from a vault in a fresh process and
// reports how far its peak resident size rose above the size before.
//   bench_memory --write <folder> <items>, then --measure <folder> <items>
#include "appglobals.h"
#include "benchcopy.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyrlogger.h"
#include "vyrsearchindex.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {
constexpr int kFilesPerFolder = 99;
constexpr double kTreeTarget = 300;
constexpr double kIndexTarget = 150;
constexpr double kTruncatedSlack = 0.10;
// Decryption streams in blocks: its peak must not grow with the file.
constexpr double kDecryptPeakTarget = 8.0; // MiB

// The same key in both processes.
VYRKey benchKey()
{
    return VYRKey(QStringLiteral("bench password"), false);
}

qint64 residentBytes()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    long size = 0;
    long resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

int loadAll(VYRItemContainer *c)
{
    int n = 0;
    c->getCount();
    for (VYRItem *item : c->children()) {
        ++n;
        if (auto *sub = qobject_cast<VYRItemContainer *>(item))
            n += loadAll(sub);
    }
    return n;
}

qint64 statusKiB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Runs in the child: prints the rise of the peak resident size in bytes
// while one file of mib MiB is decrypted.
int measureDecrypt(const QString &folder, int mib)
{
    VYRVault vault(nullptr, QStringLiteral("Bench"), folder + QStringLiteral("/vault"), 1,
                   benchKey());
    QDir().mkpath(folder + QStringLiteral("/vault"));
    vault.setVersion(3);
    vault.setId(QUuid::createUuid());
    vault.setLoaded(true);
    const QString source = folder + QStringLiteral("/large.bin");
    const QString target = folder + QStringLiteral("/large.out");
    if (!BenchCopy::makeSource(source, qint64(mib) << 20))
        return 1;
    try {
        VYRFile *file = vault.addFile(source);
        file->encrypt(source);
        QFile::remove(source);
        malloc_trim(0);
        // Resets the peak to the present size.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            return 1;
        clear.close();
        const qint64 before = statusKiB("VmRSS:");
        file->decrypt(target);
        const qint64 peak = statusKiB("VmHWM:");
        QFile::remove(target);
        QFile::remove(file->getFullPhysicalFileName_imp());
        std::printf("%lld\n", (peak - before) * 1024);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "decrypting failed: %s\n", e.what());
        return 1;
    }
    vault.unload();
    return 0;
}

void writeVault(const QString &folder, int items, const VYRKey &key)
{
    VYRVault vault(nullptr, QStringLiteral("Bench"), folder, 3, key);
    vault.setId(QUuid::createUuid());
    vault.setLoaded(true);
    const int folders = items / (kFilesPerFolder + 1);
    int number = 0;
    for (int f = 0; f < folders; ++f) {
        VYRFolder *sub = vault.addFolder(QStringLiteral("Folder %1").arg(f));
        for (int i = 0; i < kFilesPerFolder; ++i) {
            VYRFile *file = sub->addFile_imp();
            file->setName_imp(QStringLiteral("file %1.txt").arg(++number));
            file->setSize(number * 37);
            file->setDiskSize(number * 37 + 512);
        }
    }
    vault.saveVaultVersion();
    vault.save();
    vault.unload();
}

// Runs in the child: prints "<before> <tree> <index> <truncated> <heap tree>
// <heap index> <found>" in bytes.
int measure(const QString &folder, int items)
{
    const VYRKey key = benchKey();
    {
        // Code and tables that any load touches the first time are not the
        // vault's: one folder is loaded and dropped before measuring.
        VYRVault warm(nullptr, QString(), folder, 3, key);
        warm.readVaultVersion();
        warm.load();
        if (!warm.children().isEmpty())
            qobject_cast<VYRItemContainer *>(warm.children().first())->getCount();
        warm.unload();
    }
    malloc_trim(0);
    const qint64 before = residentBytes();
    const qint64 heapBefore = heapInUse();
    auto *vault = new VYRVault(nullptr, QString(), folder, 3, key);
    vault->readVaultVersion();
    VYRFileSystem::instance()->attachItemLocked(vault);
    const int loaded = vault->load();
    const int n = loadAll(vault);
    if (loaded != 0 || n != items) {
        std::fprintf(stderr, "loaded %d items of %d (%d)\n", n, items, loaded);
        return 1;
    }
    malloc_trim(0);
    const qint64 tree = residentBytes();
    const qint64 heapTree = heapInUse();

    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();
    const qint64 withIndex = residentBytes();
    const qint64 heapIndex = heapInUse();
    const int found = index->search(QStringLiteral("FILE 1")).size();

    index->truncateSearchIndex();
    const qint64 truncated = residentBytes();

    // The folders' name look-up tables, made by the first look-up in each
    // (the drive and every add or rename look names up).
    const qint64 heapNoTables = heapInUse();
    bool cancel = false;
    vault->visitContainers([](VYRItemContainer *c) { c->findChild(QStringLiteral("?")); },
                           &cancel);
    const qint64 heapTables = heapInUse() - heapNoTables;
    std::printf("%lld %lld %lld %lld %lld %lld %d %lld\n", qint64(before), qint64(tree),
                qint64(withIndex), qint64(truncated), qint64(heapTree - heapBefore),
                qint64(heapIndex - heapTree), found, qint64(heapTables));
    return 0;
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

bool report(int items)
{
    QTemporaryDir dir;
    writeVault(dir.path(), items, benchKey());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--measure"), dir.path(), QString::number(items)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::printf("%d items: the measuring run failed\n", items);
        return false;
    }
    const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
    if (f.size() != 8)
        return false;
    const double before = f[0].toDouble();
    const double tree = f[1].toDouble() - before;
    const double index = f[2].toDouble() - f[1].toDouble();
    const double truncated = f[3].toDouble() - before;
    const double perTree = tree / items;
    const double perIndex = index / items;
    const double left = truncated / tree - 1.0;
    std::printf("%7d items: loaded vault %.0f bytes per item (heap %.0f), target <= %.0f: %s\n",
                items, perTree, f[4].toDouble() / items, kTreeTarget,
                verdict(perTree <= kTreeTarget));
    std::printf("%7d items: search index %.0f bytes per item (heap %.0f), target <= %.0f: %s\n",
                items, perIndex, f[5].toDouble() / items, kIndexTarget,
                verdict(perIndex <= kIndexTarget));
    std::printf("%7d items: after truncation %.1f MB, tree alone %.1f MB (%+.1f %%), "
                "target within %.0f %%: %s\n",
                items, truncated / 1e6, tree / 1e6, left * 100, kTruncatedSlack * 100,
                verdict(left <= kTruncatedSlack));
    std::printf("%7d items: prefix \"FILE 1\" found %s items; folder name look-up tables "
                "%.0f bytes per item (heap, once built)\n",
                items, qPrintable(f[6]), f[7].toDouble() / items);
    return true;
}

bool reportDecrypt(int mib)
{
    QTemporaryDir dir;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--decrypt"), dir.path(), QString::number(mib)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::printf("decrypting %d MiB: the measuring run failed\n", mib);
        return false;
    }
    const double rise = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble()
                        / (1024.0 * 1024.0);
    std::printf("decrypting %d MiB: peak +%.1f MiB, target <= %.0f MiB whatever the size: %s\n",
                mib, rise, kDecryptPeakTarget, verdict(rise <= kDecryptPeakTarget));
    return true;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VYRLogger::setLevel(LogLevel::Fatal);
    MountType.store(MountNone);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2), args.at(3).toInt());
    if (args.size() == 4 && args.at(1) == QLatin1String("--decrypt"))
        return measureDecrypt(args.at(2), args.at(3).toInt());
    // For a heap profiler: write once, then measure as often as needed.
    if (args.size() == 4 && args.at(1) == QLatin1String("--write")) {
        writeVault(args.at(2), args.at(3).toInt(), benchKey());
        return 0;
    }

    QList<int> sizes{10000, 100000};
    if (args.contains(QStringLiteral("--large")))
        sizes << 1000000;
    bool ok = true;
    for (int items : sizes)
        ok = report(items) && ok;
    ok = reportDecrypt(args.contains(QStringLiteral("--large")) ? 1024 : 256) && ok;
    return ok ? 0 : 1;
}
