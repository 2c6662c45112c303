// Many small files extracted from a vault through the real main window
// (decryptItems) and through VYRFile::decrypt one after the other, against
// `cp -r` of the same plain files, all in one run. Rounds alternate between
// the contenders, each writing into a fresh folder after a sync; each row is
// the median of its rounds' ratios to cp -r.
//
//   bench_windowextract [--files N] [--size BYTES] [--rounds R]   (default 2000 files of 4 KiB, 5 rounds)
//
// Runs without a display (offscreen) unless QT_QPA_PLATFORM says otherwise.
#include "benchcopy.h"
#include "benchwindow.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Fills a temporary vault once through the window, then times four ways of getting the same files
// back out as plain files. Every round runs each contender in turn, and a run counts only if it
// reports success and leaves the expected number of files. Round k of a contender is divided by
// round k of cp -r, and the medians of those quotients decide the targets. The exit status is 0
// when all three targets are met, 2 when one is missed and 1 when the arguments, the setup or a
// run fails.
int main(int argc, char **argv)
{
    // Has to be set before the QApplication below is constructed, because that is when Qt picks
    // its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int count = 2000;
    int size = 4096;
    int rounds = 5;
    const QStringList args = app.arguments();
    // Stops one short of the end so that args.at(i + 1) exists; an option given last without a
    // value is ignored. Text that is no number becomes 0, which the check below rejects for
    // --files and --rounds but accepts as a size.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--files"))
            count = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--size"))
            size = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--rounds"))
            rounds = args.at(i + 1).toInt();
    }
    if (count <= 0 || size < 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: bench_windowextract [--files N] [--size BYTES] [--rounds R]\n");
        return 1;
    }
    VYRLogger::setLevel(4); // errors only: a log line per file is no part of the run

    QTemporaryDir dir; // removed with everything in it when main returns
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    const QString source = base + QStringLiteral("/src/many");
    if (!BenchCopy::makeFiles(source, count, size)) {
        std::fprintf(stderr, "cannot write the sources in %s\n", qPrintable(base));
        return 1;
    }

    WindowFixture f;
    if (!BenchWindow::start(f, base))
        return 1;
    if (!f.window->encryptItems(QStringLiteral("Home"), {source})) {
        std::fprintf(stderr, "adding failed\n");
        return 1;
    }
    // Work queued on the global thread pool is waited for here, so that it does not run on into
    // the timed rounds.
    f.window->updateContainer(QStringLiteral("Home"));
    QThreadPool::globalInstance()->waitForDone();
    VYRItem *folder = VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/many"));
    auto *container = qobject_cast<VYRItemContainer *>(folder);
    if (!container || container->children().size() != count) {
        std::fprintf(stderr, "adding failed (%d items)\n", container ? int(container->children().size()) : -1);
        return 1;
    }
    QList<VYRFile *> files;
    for (VYRItem *item : container->children())
        files << qobject_cast<VYRFile *>(item);

    // Counts up across contenders and rounds: 5 rounds of 4 contenders use out1 to out20, so no
    // run finds files of an earlier one.
    int outCount = 0;
    auto freshOut = [&] {
        const QString out = base + QStringLiteral("/out%1").arg(++outCount);
        QDir().mkpath(out);
        return out;
    };
    // Compares only the number of files directly in the folder, not their content.
    auto complete = [&](const QString &folder) {
        return QDir(folder).entryList(QDir::Files).size() == count;
    };
    struct Contender
    {
        const char *name;
        std::function<bool(const QString &out)> run;
        double best; // the median, once every round has run
        std::vector<double> rounds;
    };
    // The order matters: ratio() takes entry 0 as the baseline, and the verdicts at the end read
    // entries 1, 2 and 3 by index.
    std::vector<Contender> contenders{
        {"cp -r",
         [&](const QString &out) {
             // Since out already exists, cp puts the copy in out/many, which is where the check
             // looks.
             return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), source, out}) == 0
                    && complete(out + QStringLiteral("/many"));
         },
         1e9, {}},
        {"window, one worker",
         [&](const QString &out) {
             MainWindow::setExtractionWorkers(1);
             return f.window->decryptItems(QList<VYRItem *>{folder}, out) && complete(out + QStringLiteral("/many"));
         },
         1e9, {}},
        {"window, workers side by side",
         [&](const QString &out) {
             MainWindow::setExtractionWorkers(0);
             return f.window->decryptItems(QList<VYRItem *>{folder}, out) && complete(out + QStringLiteral("/many"));
         },
         1e9, {}},
        {"VYRFile::decrypt",
         [&](const QString &out) {
             // An exception becomes a plain false here, so the round loop reports it like any
             // other failed run. The files go straight into out, without a "many" folder.
             try {
                 for (VYRFile *file : qAsConst(files)) {
                     VYRItemTryLocker locker(file, false, -1);
                     file->decrypt(out + QLatin1Char('/') + file->getName());
                 }
             } catch (const VYRException &e) {
                 std::fprintf(stderr, "%s\n", qPrintable(e.message()));
                 return false;
             }
             return complete(out);
         },
         1e9, {}},
    };
    for (int round = 0; round < rounds; ++round) {
        for (Contender &c : contenders) {
            const QString out = freshOut();
            ::sync();
            // The clock starts after the folder is made and the sync is done, and it is read
            // before the output is removed, so neither is charged to a contender.
            QElapsedTimer t;
            t.start();
            if (!c.run(out)) {
                std::fprintf(stderr, "%s failed\n", c.name);
                return 1;
            }
            c.rounds.push_back(t.nsecsElapsed() / 1e9);
            QDir(out).removeRecursively();
        }
    }
    MainWindow::setExtractionWorkers(0);
    f.tearDown();
    // Takes a copy, because sorting the original would break the pairing by round in ratio(). It
    // needs at least one value, which the check on rounds ensures. Five values give the one at
    // index 2, four give the mean of those at 1 and 2.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    // The median of the rounds' ratios of contender i to cp -r.
    const auto ratio = [&](size_t i) {
        // This can differ from the quotient of the printed medians: 3 s and 2 s against 2 s and 1
        // s give 1.5 and 2, so 1.75, while the medians 2.5 and 1.5 would give 1.67.
        std::vector<double> r;
        for (size_t k = 0; k < contenders[i].rounds.size(); ++k)
            r.push_back(contenders[i].rounds[k] / contenders[0].rounds[k]);
        return median(r);
    };
    for (Contender &c : contenders)
        c.best = median(c.rounds);

    std::printf("%d files of %d bytes in %s, medians of %d rounds\n", count, size, qPrintable(base), rounds);
    for (size_t i = 0; i < contenders.size(); ++i)
        std::printf("  %-30s %7.3f s  ratio %.2f to cp -r\n", contenders[i].name, contenders[i].best, ratio(i));
    const double one = ratio(1);
    const double several = ratio(2);
    const double model = ratio(3);
    std::printf("extract through the window, one worker, to cp -r: %.2f (target at most 2): %s\n", one,
                one <= 2 ? "met" : "MISSED");
    std::printf("extract through the window, workers side by side, to cp -r: %.2f (target at most 1): %s\n", several,
                several <= 1 ? "met" : "MISSED");
    std::printf("VYRFile::decrypt one file after the other, to cp -r: %.2f (target at most 2): %s\n", model,
                model <= 2 ? "met" : "MISSED");
    return one <= 2 && several <= 1 && model <= 2 ? 0 : 2;
}
