// Adding files to a vault and extracting them again, against a plain copy
// of the same data in the same run: one 256 MiB file, and 2 000 files of
// 4 KiB. Adding replaces a physical file only after a complete, synced write,
// so a copy through the same kind of save file is shown as a second baseline.
#include "benchcopy.h"
#include "appglobals.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchCopy::plainCopy;
using BenchCopy::savedCopy;

constexpr qint64 kLargeSize = qint64(256) << 20;
constexpr int kSmallCount = 2000;
constexpr int kSmallSize = 4096;
constexpr int kRounds = 5;

QStringList makeSmall(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    QByteArray block(kSmallSize, Qt::Uninitialized);
    quint32 x = 88675123u;
    for (int i = 0; i < kSmallCount; ++i) {
        const QString path = folder + QStringLiteral("/file%1.bin").arg(i, 4, 10, QLatin1Char('0'));
        BenchCopy::fillPattern(block, x);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(block) != kSmallSize || !f.flush())
            return QStringList();
        paths << path;
    }
    return paths;
}

void clearFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// A vault of its own per cipher id, with the item operations the main window
// and the workers use.
struct BenchVault
{
    BenchVault(const QString &folder, int cipherId)
        : vault(new VYRVault(nullptr, QStringLiteral("Bench %1").arg(cipherId), folder, cipherId,
                             VYRKey()))
    {
        QDir().mkpath(folder);
        vault->setVersion(3);
        vault->setId(QUuid::createUuid());
        vault->setLoaded(true);
    }
    ~BenchVault()
    {
        vault->unload();
        delete vault;
    }

    // Adds new items for the sources and encrypts them.
    bool add(const QStringList &sources)
    {
        try {
            for (const QString &source : sources) {
                VYRFile *file = vault->addFile(source);
                VYRItemTryLocker locker(file, true, -1);
                file->encrypt(source);
                files.push_back(file);
            }
        } catch (const std::exception &e) {
            std::fprintf(stderr, "adding failed: %s\n", e.what());
            return false;
        }
        return true;
    }

    bool extract(const QString &folder)
    {
        try {
            for (VYRFile *file : files) {
                VYRItemTryLocker locker(file, false, -1);
                file->decrypt(folder + QLatin1Char('/') + file->getName());
            }
        } catch (const std::exception &e) {
            std::fprintf(stderr, "extracting failed: %s\n", e.what());
            return false;
        }
        return true;
    }

    void dropAll()
    {
        for (VYRFile *file : files) {
            QFile::remove(file->getFullPhysicalFileName_imp());
            vault->removeItem(file->getName());
        }
        files.clear();
    }

    VYRVault *vault;
    std::vector<VYRFile *> files;
};

// Adding many small files is worth as much as copying them once and syncing
// the file system once: the content files are synced together with the
// index that names them. Timed with TZ unset and set, round by round in
// turn so that both meet the same disk: stored times go through the
// library's own zone cache, so neither may depend on TZ.
bool smallAddAndSaveRows(const QStringList &sources, const QString &copyFolder, BenchVault &vault)
{
    double copyBest[2] = {1e9, 1e9}, addBest[2] = {1e9, 1e9};
    // Which comes first in a round alternates: the first add after the
    // other's removals meets a busier disk.
    for (int round = 0; round < 2 * kRounds; ++round) {
        for (const bool zoneSet : {round % 2 == 0, round % 2 != 0}) {
            if (zoneSet)
                qputenv("TZ", ":/etc/localtime");
            else
                qunsetenv("TZ");
            tzset();
            clearFolder(copyFolder);
            ::sync();
            QElapsedTimer t;
            t.start();
            for (const QString &source : sources) {
                if (!plainCopy(source, copyFolder + QLatin1Char('/') + QFileInfo(source).fileName()))
                    return false;
            }
            const int fd = ::open(QFile::encodeName(copyFolder).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::syncfs(fd) != 0)
                return false;
            ::close(fd);
            copyBest[zoneSet] = qMin(copyBest[zoneSet], t.nsecsElapsed() / 1e9);

            vault.dropAll();
            if (vault.vault->save() != 0)
                return false;
            ::sync();
            t.restart();
            if (!vault.add(sources) || vault.vault->save() != 0)
                return false;
            addBest[zoneSet] = qMin(addBest[zoneSet], t.nsecsElapsed() / 1e9);
        }
    }
    bool allMet = true;
    for (const bool zoneSet : {false, true}) {
        const double ratio = addBest[zoneSet] / copyBest[zoneSet];
        const bool met = ratio <= 3;
        allMet &= met;
        std::printf("adding 2 000 files of 4 KiB, id 1, and saving, to a plain copy and one sync, "
                    "TZ %s: %.3f s against %.3f s, %.2f (target at most 3): %s\n",
                    zoneSet ? "set" : "unset", addBest[zoneSet], copyBest[zoneSet], ratio, met ? "met" : "MISSED");
    }
    std::printf("adding and saving, TZ unset against TZ set: %.2f\n", addBest[0] / addBest[1]);
    return allMet;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MountType.store(MountNone);

    QTemporaryDir dir; // removed with everything in it when main returns
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QStringList small = makeSmall(dir.filePath(QStringLiteral("small")));
    // "small" runs the small-file rows alone.
    if (argc > 1 && qstrcmp(argv[1], "small") == 0) {
        if (small.isEmpty())
            return 1;
        BenchVault vault(dir.filePath(QStringLiteral("vault1")), 1);
        return smallAddAndSaveRows(small, dir.filePath(QStringLiteral("copies")), vault) ? 0 : 2;
    }
    const QString large = dir.filePath(QStringLiteral("large.bin"));
    if (!BenchCopy::makeSource(large, kLargeSize) || small.isEmpty()) {
        std::fprintf(stderr, "cannot write the sources in %s\n", qPrintable(dir.path()));
        return 1;
    }
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString copyFolder = dir.filePath(QStringLiteral("copies"));
    BenchVault vault1(dir.filePath(QStringLiteral("vault1")), 1);
    BenchVault vault4(dir.filePath(QStringLiteral("vault4")), 4);

    auto copyAll = [&](const QStringList &sources, bool saved) {
        for (const QString &source : sources) {
            const QString target = copyFolder + QLatin1Char('/') + QFileInfo(source).fileName();
            if (!(saved ? savedCopy(source, target) : plainCopy(source, target)))
                return false;
        }
        return true;
    };
    auto extractAll = [&](BenchVault &v) { return v.extract(out); };

    struct Contender
    {
        const char *name;
        std::function<bool()> run;
        double best; // the median, once every round has run
        std::vector<double> rounds;
    };
    // One table per data set: 0 plain copy, 1 save-file copy, then adding and
    // extracting with cipher ids 1 and 4.
    auto table = [&](const QStringList &sources) {
        return std::vector<Contender>{
            {"plain copy", [&, sources] { return copyAll(sources, false); }, 1e9, {}},
            {"plain copy, save file", [&, sources] { return copyAll(sources, true); }, 1e9, {}},
            {"id 1 add", [&, sources] { return vault1.add(sources); }, 1e9, {}},
            {"id 1 extract", [&] { return extractAll(vault1); }, 1e9, {}},
            {"id 4 add", [&, sources] { return vault4.add(sources); }, 1e9, {}},
            {"id 4 extract", [&] { return extractAll(vault4); }, 1e9, {}},
        };
    };
    std::vector<Contender> largeRuns = table(QStringList{large});
    std::vector<Contender> smallRuns = table(small);

    // Rounds alternate between the contenders so that page-cache and
    // write-back effects fall on all of them alike; the median of the
    // rounds counts.
    for (std::vector<Contender> *runs : {&largeRuns, &smallRuns}) {
        for (int round = 0; round < kRounds; ++round) {
            for (Contender &c : *runs) {
                // Every contender writes new files onto a quiet disk.
                clearFolder(out);
                clearFolder(copyFolder);
                if (&c == &(*runs)[2])
                    vault1.dropAll();
                if (&c == &(*runs)[4])
                    vault4.dropAll();
                ::sync();
                QElapsedTimer t;
                t.start();
                if (!c.run()) {
                    std::fprintf(stderr, "%s failed\n", c.name);
                    return 1;
                }
                c.rounds.push_back(t.nsecsElapsed() / 1e9);
            }
        }
    }

    for (std::vector<Contender> *runs : {&largeRuns, &smallRuns}) {
        for (Contender &c : *runs) {
            std::vector<double> r = c.rounds;
            std::sort(r.begin(), r.end());
            c.best = r.size() % 2 ? r[r.size() / 2] : (r[r.size() / 2 - 1] + r[r.size() / 2]) / 2;
        }
    }
    // The median of the rounds' ratios of contender i to reference ref.
    auto ratio = [](const std::vector<Contender> &runs, size_t i, size_t ref) {
        std::vector<double> r;
        for (size_t k = 0; k < runs[i].rounds.size(); ++k)
            r.push_back(runs[i].rounds[k] / runs[ref].rounds[k]);
        std::sort(r.begin(), r.end());
        return r.size() % 2 ? r[r.size() / 2] : (r[r.size() / 2 - 1] + r[r.size() / 2]) / 2;
    };
    auto print = [&ratio](const char *title, const std::vector<Contender> &runs, double mib) {
        std::printf("%s, medians of %d rounds\n", title, kRounds);
        for (size_t i = 0; i < runs.size(); ++i) {
            const Contender &c = runs[i];
            std::printf("  %-24s %7.3f s %7.0f MiB/s  ratio %.2f to the plain copy", c.name, c.best,
                        mib / c.best, ratio(runs, i, 0));
            // Adding writes through a save file, as the second baseline does.
            if (i == 2 || i == 4)
                std::printf(", %.2f to the save-file copy", ratio(runs, i, 1));
            std::printf("\n");
        }
    };
    std::printf("temporary data in %s\n", qPrintable(dir.path()));
    print("one file of 256 MiB", largeRuns, kLargeSize / 1048576.0);
    print("2000 files of 4 KiB", smallRuns, double(kSmallCount) * kSmallSize / 1048576.0);

    vault1.dropAll();
    vault4.dropAll();
    const bool smallMet = smallAddAndSaveRows(small, copyFolder, vault1);

    const double addRatio = ratio(largeRuns, 2, 1);
    const double extractRatio = ratio(largeRuns, 3, 0);
    // What the cipher id costs per file, the rest of adding being the same.
    const double smallId4 = ratio(smallRuns, 4, 2);
    std::printf("vault file extract id 1, 256 MiB, to the plain copy: %.2f (target at most 1.30): %s\n",
                extractRatio, extractRatio <= 1.3 ? "met" : "MISSED");
    std::printf("vault file add id 1, 256 MiB, to the save-file copy: %.2f (target at most 1.30): %s\n",
                addRatio, addRatio <= 1.3 ? "met" : "MISSED");
    std::printf("adding 2000 files of 4 KiB, id 4 against id 1: %.2f (target at most 1.50): %s\n",
                smallId4, smallId4 <= 1.5 ? "met" : "MISSED");
    const bool ok = addRatio <= 1.3 && extractRatio <= 1.3 && smallId4 <= 1.5;
    return ok && smallMet ? 0 : 2;
}
