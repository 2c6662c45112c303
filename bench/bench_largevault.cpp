// A vault of 10 000, 100 000 and 1 000 000 items, every folder loaded: the
// save after one change, and the search index build over the whole tree.
// Each vault holds groups of 100 folders of 99 files; a change resizes one
// file, so the save writes three indexes, whatever the vault's size. The
// vault lies in /dev/shm when there is one.
//
//   bench_largevault            the three sizes
//   bench_largevault --small    10 000 and 100 000 items only
//
// Rows: the one-change save at 1 000 000 items against the one at 10 000,
// the build at 1 000 000 against the one at 100 000, and the build at
// 1 000 000 in milliseconds. Medians of several rounds.
#include "appglobals.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrsearchindex.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kFiles = 99;
constexpr int kFoldersPerGroup = 100;
constexpr int kSaveRounds = 9;
// The smaller builds take a few milliseconds, which a busy machine moves
// most: they are the references, and get more rounds.
constexpr int kBuildRounds = 5;
constexpr int kSmallBuildRounds = 15;
constexpr double kSaveGrowthTarget = 3;   // 1 000 000 against 10 000
constexpr double kBuildGrowthTarget = 12; // 1 000 000 against 100 000
constexpr double kBuildTimeTarget = 1000; // ms at 1 000 000

struct Timing
{
    int items = 0;
    double saveMs = 0;
    double buildMs = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

Timing run(int items, const VYRKey &key)
{
    // In memory where the machine has it: the row measures the save's own
    // work, not the disk's syncs, which a loaded machine makes vary tenfold.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/bench_largevault-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/bench_largevault-XXXXXX"));
    Timing t;
    auto *vault = new VYRVault(nullptr, QStringLiteral("Bench"), dir.path(), 3, key);
    vault->setId(QUuid::createUuid());
    vault->setLoaded(true);
    VYRFileSystem::instance()->attachItemLocked(vault);
    const int groups = qMax(1, items / (kFoldersPerGroup * (kFiles + 1)));
    std::vector<VYRFile *> changed;
    int number = 0;
    for (int g = 0; g < groups; ++g) {
        VYRFolder *group = vault->addFolder(QStringLiteral("group %1").arg(g));
        for (int f = 0; f < kFoldersPerGroup; ++f) {
            VYRFolder *folder = group->addFolder_imp(QStringLiteral("folder %1").arg(f));
            for (int i = 0; i < kFiles; ++i) {
                VYRFile *file = folder->addFile_imp();
                file->setName_imp(QStringLiteral("file %1.txt").arg(++number));
                file->setSize(number * 37);
                file->setDiskSize(number * 37 + 512);
                if (i == kFiles / 2 && f == kFoldersPerGroup / 2)
                    changed.push_back(file);
            }
        }
    }
    t.items = groups * (1 + kFoldersPerGroup * (kFiles + 1));
    vault->saveVaultVersion();
    if (vault->save() != 0)
        std::printf("%d items: the first save failed\n", items);

    std::vector<double> saves;
    for (int r = 0; r < kSaveRounds; ++r) {
        VYRFile *file = changed[size_t(r) % changed.size()];
        auto *folder = file->parentContainer();
        {
            VYRItemTryLocker locker(folder, true, VYRLockTimeouts::standard());
            file->setDiskSize(file->storedDiskSize() + 16);
            file->setSize(file->storedSize() + 16);
            folder->invalidateSize();
            folder->markChildModified(file);
        }
        QElapsedTimer timer;
        timer.start();
        if (vault->save() != 0)
            std::printf("%d items: a save failed\n", items);
        saves.push_back(timer.nsecsElapsed() / 1e6);
    }
    t.saveMs = median(saves);

    std::vector<double> builds;
    for (int r = 0, rounds = items > 100000 ? kBuildRounds : kSmallBuildRounds; r < rounds; ++r) {
        VYRSearchIndex::instance()->truncateSearchIndex();
        QElapsedTimer timer;
        timer.start();
        VYRSearchIndex::instance()->rebuildSearchIndex();
        builds.push_back(timer.nsecsElapsed() / 1e6);
    }
    t.buildMs = median(builds);
    VYRSearchIndex::instance()->truncateSearchIndex();
    VYRFileSystem::instance()->removeChild(vault);
    vault->unload();
    delete vault;
    return t;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VYRLogger::setLevel(LogLevel::Fatal);
    MountType.store(MountNone);
    const bool small = app.arguments().contains(QStringLiteral("--small"));
    const VYRKey key;
    std::vector<Timing> t;
    for (int items : {10000, 100000, 1000000}) {
        if (small && items > 100000)
            break;
        t.push_back(run(items, key));
        std::printf("%8d items: one-change save %.2f ms, search index build %.1f ms\n", t.back().items,
                    t.back().saveMs, t.back().buildMs);
    }
    const Timing &largest = t.back();
    const double saveGrowth = largest.saveMs / t[0].saveMs;
    const double buildGrowth = largest.buildMs / t[1].buildMs;
    std::printf("  %-52s %6.1f   target <= %.0f   %s\n", "one-change save, largest against 10 000",
                saveGrowth, kSaveGrowthTarget, verdict(saveGrowth <= kSaveGrowthTarget));
    std::printf("  %-52s %6.1f   target <= %.0f   %s\n", "search index build, largest against 100 000",
                buildGrowth, kBuildGrowthTarget, verdict(buildGrowth <= kBuildGrowthTarget));
    if (!small)
        std::printf("  %-52s %6.0f   target <= %.0f   %s\n", "search index build at 1 000 000, ms",
                    largest.buildMs, kBuildTimeTarget, verdict(largest.buildMs <= kBuildTimeTarget));
    return 0;
}
