// The encryption worker's two jobs on one 256 MiB file against a plain copy
// of the same file and the raw file-scheme transform of the same bytes, all
// measured in one run. Job 0 replaces a physical file only after a complete,
// synced write, so a copy through the same kind of save file is shown too.
#include "benchcopy.h"
#include "appglobals.h"
#include "vyrcrypto.h"
#include "vyrcryptothread.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

using BenchCopy::plainCopy;
using BenchCopy::savedCopy;

constexpr qint64 kSize = qint64(256) << 20;
constexpr int kBlock = BenchCopy::kBlock;
constexpr int kRounds = 5;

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
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString copy = dir.filePath(QStringLiteral("copy.bin"));
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    if (!BenchCopy::makeSource(source, kSize)) {
        std::fprintf(stderr, "cannot write the source in %s\n", qPrintable(dir.path()));
        return 1;
    }
    const QString vaultFolder = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(vaultFolder);
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = root->addVault(QStringLiteral("Bench"), vaultFolder, 1, VYRKey());
    vault->setVersion(3);
    vault->setLoaded(true);

    VYRCryptoThread worker;
    auto job0 = [&] {
        DirTreeEntry file;
        file.path = source;
        file.size = kSize;
        worker.startJob(VYRCryptoJob::adding(file, QStringLiteral("Bench"), true));
        worker.wait();
        return worker.result() == 0;
    };
    auto job1 = [&] {
        worker.startJob(VYRCryptoJob::extracting(QStringLiteral("Bench/source.bin"), out));
        worker.wait();
        return worker.result() == 0;
    };
    QByteArray buffer(kBlock * 16, Qt::Uninitialized);
    VYRKey key;
    auto raw = [&] {
        // The transform alone over the same amount of bytes, in memory.
        for (qint64 p = 0; p < kSize; p += buffer.size())
            if (VYRCrypto::applyFileScheme(buffer.data(), buffer.size(), 512 + p, "12345678", 1, key) != 0)
                return false;
        return true;
    };

    enum { Raw, Plain, Saved, Job0, Job1, Count };
    const char *names[Count] = {"raw file scheme, id 1", "plain copy", "plain copy, save file",
                                "job 0 (encrypt), id 1", "job 1 (decrypt), id 1"};
    const std::function<bool()> runs[Count] = {raw, [&] { return plainCopy(source, copy); },
                                                [&] { return savedCopy(source, copy); }, job0, job1};
    double best[Count];
    for (double &b : best)
        b = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < Count; ++i) {
            // Every contender writes new files: freeing the blocks of a
            // replaced 256 MiB file is no part of what is measured.
            QFile::remove(copy);
            QFile::remove(out);
            if (i == Job0) {
                if (auto *file = qobject_cast<VYRFile *>(root->getItemByPath(QStringLiteral("Bench/source.bin"))))
                    QFile::remove(file->getFullPhysicalFileName());
            }
            ::sync();
            QElapsedTimer t;
            t.start();
            if (!runs[i]()) {
                std::fprintf(stderr, "%s failed (result %d)\n", names[i], worker.result());
                return 1;
            }
            best[i] = qMin(best[i], t.nsecsElapsed() / 1e9);
        }
    }
    root->unloadChildren();

    const double mib = kSize / 1048576.0;
    std::printf("256 MiB in %s, best of %d rounds\n", qPrintable(dir.path()), kRounds);
    for (int i = 0; i < Count; ++i) {
        std::printf("%-24s %6.3f s %6.0f MiB/s  ratio %.2f to the plain copy", names[i], best[i],
                    mib / best[i], best[i] / best[Plain]);
        if (i == Job0)
            std::printf(", %.2f to the save-file copy", best[i] / best[Saved]);
        std::printf("\n");
    }
    const double r0 = best[Job0] / best[Saved];
    const double r1 = best[Job1] / best[Plain];
    std::printf("bulk worker job 1 (decrypt) id 1, to the plain copy: %.2f (target at most 1.30): %s\n",
                r1, r1 <= 1.3 ? "met" : "MISSED");
    std::printf("bulk worker job 0 (encrypt) id 1, to the synced copy: %.2f (target at most 1.30): %s\n",
                r0, r0 <= 1.3 ? "met" : "MISSED");
    const bool ok = r0 <= 1.3 && r1 <= 1.3;
    return ok ? 0 : 2;
}
