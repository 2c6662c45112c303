// The load of a vault that a kill left with a journal of record changes
// (two generations of its own), against the same load with 40 sparse files
// of 1 GiB beside them, named as generations that follow its index.dat as
// anyone who can write to a shared vault folder can make them: the load
// should take about as long.
#include "appglobals.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "indexcodec.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {
constexpr int kOutside = 40;

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (QFileInfo(file).fileName() == QLatin1String("writer.lock"))
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// A saved vault, then entries of new files in two generations.
bool makeVault(const QString &folder, const VYRKey &key)
{
    if (!QDir().mkpath(folder))
        return false;
    {
        VYRVault vault(nullptr, QStringLiteral("Bench"), folder, 3, key);
        vault.setVersion(3);
        vault.setId(QUuid::createUuid());
        vault.setLoaded(true);
        if (vault.saveVaultVersion() != 0 || vault.save() != 0)
            return false;
        vault.unload();
    }
    const Brendle::VaultLayout layout(folder);
    VaultRecordJournal journal;
    for (quint64 g = 0; g < 2; ++g) {
        journal.start(layout, key, VaultRecordJournal::digestOf(layout.indexFile()), g);
        for (int i = 0; i < 200; ++i) {
            Brendle::IndexCodec::Record r;
            r.kind = Brendle::IndexCodec::FileRecord;
            r.name = QStringLiteral("f%1-%2").arg(g).arg(i);
            r.id = QUuid::createUuid();
            QByteArray record;
            QDataStream out(&record, QIODevice::WriteOnly);
            Brendle::IndexCodec::setFormat(out);
            Brendle::IndexCodec::writeRecord(out, r, 3);
            VaultRecordJournal::Entry e;
            e.upserts.append({0, record});
            if (journal.append(e) != 0)
                return false;
        }
    }
    return true;
}

// Files of that size named as generations after the vault's own, each a
// header that follows its index.dat and nothing else.
bool addOutside(const QString &folder, qint64 size)
{
    const Brendle::VaultLayout layout(folder);
    QFile own(layout.journalFile(1));
    if (!own.open(QIODevice::ReadOnly))
        return false;
    QByteArray header = own.read(VaultRecordJournal::HeaderSize);
    for (int i = 0; i < kOutside; ++i) {
        const quint64 g = 3 + quint64(i);
        qToBigEndian<quint64>(g, header.data() + 16);
        QFile f(layout.journalFile(g));
        if (!f.open(QIODevice::WriteOnly) || f.write(header) != header.size() || !f.resize(size))
            return false;
    }
    return true;
}

// The best of three loads of a copy of the template, in ms; -1 on failure.
double loadMs(const QString &model, const VYRKey &key, bool outside)
{
    double best = -1;
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("vault"));
        if (!copyFolder(model, folder) || (outside && !addOutside(folder, qint64(1) << 30)))
            return -1;
        VYRVault vault(nullptr, QString(), folder, 3, key);
        if (vault.readVaultVersion() != 0)
            return -1;
        QElapsedTimer timer;
        timer.start();
        if (vault.load() != 0 || vault.getCount() != 400)
            return -1;
        const double ms = timer.nsecsElapsed() / 1e6;
        best = best < 0 ? ms : qMin(best, ms);
        vault.unload();
    }
    return best;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VYRLogger::setLevel(LogLevel::Fatal);
    MountType.store(MountNone);
    const VYRKey key = VYRKey::fromBytes(QByteArray(VYRKey::Size, 'b'));
    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("model"));
    if (!makeVault(model, key)) {
        std::printf("could not make the vault\n");
        return 1;
    }
    const double alone = loadMs(model, key, false);
    const double beside = loadMs(model, key, true);
    if (alone < 0 || beside < 0) {
        std::printf("a load failed\n");
        return 1;
    }
    std::printf("load with its own journal: %.1f ms\n", alone);
    std::printf("the same beside %d sparse files of 1 GiB: %.1f ms (%.1fx, target <= 2)\n", kOutside, beside,
                beside / alone);
    return 0;
}
