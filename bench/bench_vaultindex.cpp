// Saving and loading a whole vault index with 10 000 and with 100 000 items
// in the same run: the cost should grow linearly.
#include "appglobals.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {
struct Timing
{
    double saveMs = 0;
    double loadMs = 0;
};

// Counts the items below c at every depth. A folder counts as one item itself, and then its own
// contents are added by the recursive call.
int countAll(VYRItemContainer *c)
{
    int n = 0;
    c->getCount();
    for (VYRItem *item : c->children()) {
        ++n;
        if (auto *sub = qobject_cast<VYRItemContainer *>(item))
            n += countAll(sub);
    }
    return n;
}

// Builds and saves a vault in a temporary folder, then loads it into a second vault object from
// the same folder and with the same key, so the load works from what was written there.
Timing run(int items, const VYRKey &key)
{
    QTemporaryDir dir;
    // Each folder accounts for 100 items, itself and 99 files: 10000 items give 100 folders and
    // 9900 files.
    const int folders = items / 100;
    Timing t;
    {
        VYRVault vault(nullptr, QStringLiteral("Bench"), dir.path(), 3, key);
        vault.setId(QUuid::createUuid());
        vault.setLoaded(true);
        QTemporaryDir plain;
        const QString source = plain.filePath(QStringLiteral("f.txt"));
        QFile(source).open(QIODevice::WriteOnly);
        for (int f = 0; f < folders; ++f) {
            VYRFolder *folder = vault.addFolder(QStringLiteral("folder %1").arg(f));
            for (int i = 0; i < 99; ++i) {
                VYRFile *file = folder->addFile_imp(source);
                // Every file is added from the same empty source, so the name and size set here
                // are what tell the entries of a folder apart.
                file->setName_imp(QStringLiteral("file %1.txt").arg(i));
                file->setSize(i * 1000);
            }
        }
        vault.saveVaultVersion();
        QElapsedTimer timer;
        timer.start();
        vault.save();
        t.saveMs = timer.nsecsElapsed() / 1e6;
        vault.unload();
    }
    VYRVault back(nullptr, QString(), dir.path(), 3, key);
    back.readVaultVersion();
    QElapsedTimer timer;
    timer.start();
    back.load();
    // The walk over all items is inside the timed span, so the load figure includes reaching every
    // item.
    const int n = countAll(&back);
    t.loadMs = timer.nsecsElapsed() / 1e6;
    back.unload();
    if (n != folders * 100)
        std::printf("unexpected item count %d\n", n);
    return t;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VYRLogger::setLevel(LogLevel::Fatal);
    MountType.store(MountNone);
    const VYRKey key;
    const Timing small = run(10000, key);
    const Timing large = run(100000, key);
    std::printf("10 000 items:  save %.0f ms, load %.0f ms\n", small.saveMs, small.loadMs);
    std::printf("100 000 items: save %.0f ms, load %.0f ms\n", large.saveMs, large.loadMs);
    // The second run has ten times the items, so linear cost prints 10.0x; the target of 12 leaves
    // a fifth for noise.
    std::printf("growth: save %.1fx, load %.1fx (target <= 12)\n", large.saveMs / small.saveMs,
                large.loadMs / small.loadMs);
    return 0;
}
