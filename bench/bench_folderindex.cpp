// Saving and loading folder index trees of two sizes, and loading against
// reading and decrypting the same index bytes with the container scheme
// alone. Every file record has its content file, of the size the record
// gives, as in a vault: a load looks at each of them.
#include "../tests/model/modeltestvault.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrlogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kCipher = 3;

struct Result
{
    double saveMs = 0;
    double loadMs = 0;
    double rawMs = 0;
    double parseMs = 0; // read, decrypt, uncompress and parse the records, no objects
    qint64 bytes = 0;
    int files = 0;
};

// Loads the whole tree: each folder once, through its locked count.
int loadAll(VYRItemContainer *c)
{
    int n = 0;
    c->getCount();
    for (VYRItem *item : c->children()) {
        if (item->className() == VYRFolderClass)
            n += loadAll(static_cast<VYRItemContainer *>(item));
        else
            ++n;
    }
    return n;
}

// A content file of the record's disk size for every file below c (sparse:
// only its size is looked at). False when one could not be made.
bool makeContentFiles(const QString &root, VYRItemContainer *c)
{
    for (int d = 0; d < 256; ++d) {
        const QByteArray folder = QFile::encodeName(root + QStringLiteral("/%1").arg(d, 2, 16, QLatin1Char('0')));
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    for (VYRItem *item : c->children()) {
        if (item->className() == VYRFolderClass) {
            if (!makeContentFiles(root, static_cast<VYRItemContainer *>(item)))
                return false;
            continue;
        }
        auto *file = static_cast<VYRFile *>(item);
        const QByteArray name = QFile::encodeName(file->getFullPhysicalFileName_imp());
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool ok = fd >= 0 && ::ftruncate(fd, off_t(file->getDiskSize_imp())) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!ok)
            return false;
    }
    return true;
}

// Reads every index file and decrypts its payload, nothing more.
qint64 readAndDecrypt(const QString &root, const VYRKey &key)
{
    qint64 total = 0;
    const int payloadStart = VYRCrypto::FileHeaderSize + VYRCryptoFile::HeaderSize;
    QDirIterator it(root + QStringLiteral("/idx"), QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = f.readAll();
        if (bytes.size() < payloadStart)
            continue;
        char nonce[8];
        std::memcpy(nonce, bytes.constData() + VYRCrypto::FileHeaderSize + 12, 8);
        VYRCrypto::applyContainerScheme(bytes.data() + payloadStart, bytes.size() - payloadStart,
                                        payloadStart, nonce, kCipher, key);
        total += bytes.size();
    }
    return total;
}

// What the loader does short of making objects: the share of the load that
// is the stored format itself.
qint64 parseOnly(const QString &root, const VYRKey &key)
{
    qint64 records = 0;
    QDirIterator it(root + QStringLiteral("/idx"), QDir::Files);
    while (it.hasNext()) {
        VYRCryptoFile f(it.next());
        int cipher = kCipher, version = 0;
        VYRKey k = key;
        if (f.open(QIODevice::ReadOnly, &cipher, &k, &version, QStringLiteral("x")) != 0)
            continue;
        QDataStream outer(f.readAll());
        outer.setVersion(QDataStream::Qt_5_9);
        QByteArray compressed;
        outer >> compressed;
        QDataStream in(qUncompress(compressed));
        in.setVersion(QDataStream::Qt_5_9);
        while (!in.atEnd()) {
            qint32 kind, hash;
            QString parent, name;
            QUuid id;
            qint64 size, disk;
            in >> kind >> parent >> name >> id >> size >> disk;
            // The two times as stored: day, time of day, spec (and an offset).
            for (int t = 0; t < 2; ++t) {
                qint64 day;
                quint32 msecs;
                qint8 spec;
                in >> day >> msecs >> spec;
                if (spec == Qt::OffsetFromUTC) {
                    qint32 offset;
                    in >> offset;
                }
            }
            in >> hash;
            ++records;
        }
    }
    return records;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each figure the median of its rounds.
Result run(int folders, int filesPerFolder, int rounds)
{
    Result best;
    std::vector<double> saves, loads, raws, parses;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("vault"));
        // A vault's subfolders are made only inside a folder that exists.
        if (!QDir().mkpath(root))
            qFatal("cannot make the vault folder");
        const VYRKey key;
        QUuid id;
        {
            TestVault vault(QStringLiteral("V"), root, 3, kCipher, key);
            id = vault.getId();
            const QDateTime now = QDateTime::currentDateTime();
            for (int f = 0; f < folders; ++f) {
                VYRFolder *folder = vault.addFolder_imp(QStringLiteral("Folder %1").arg(f));
                for (int i = 0; i < filesPerFolder; ++i) {
                    VYRFile *file = folder->addFile_imp();
                    file->setName_imp(QStringLiteral("Document number %1.pdf").arg(i));
                    file->setSize(1000 + i);
                    file->setDiskSize(1512 + i);
                    // Times over three years, as a real vault has them.
                    const QDateTime created = now.addSecs(-qint64(f * filesPerFolder + i) * 977);
                    file->assignTimes(created, created.addSecs(60));
                }
            }
            if (!makeContentFiles(root, &vault))
                qFatal("cannot make the content files");
            QElapsedTimer t;
            t.start();
            // As the vault saves: every index serialised, then written
            // together.
            IndexWriteBatch batch;
            if (vault.save() != 0 || batch.commit() != 0)
                qFatal("save failed");
            saves.push_back(t.nsecsElapsed() / 1e6);
        }
        QThreadPool::globalInstance()->waitForDone();
        {
            QElapsedTimer t;
            t.start();
            best.bytes = readAndDecrypt(root, key);
            raws.push_back(t.nsecsElapsed() / 1e6);
        }
        {
            QElapsedTimer t;
            t.start();
            parseOnly(root, key);
            parses.push_back(t.nsecsElapsed() / 1e6);
        }
        {
            TestVault vault(QStringLiteral("V"), root, 3, kCipher, key);
            vault.setId(id);
            vault.setLoaded(false);
            QElapsedTimer t;
            t.start();
            best.files = loadAll(&vault);
            loads.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    best.saveMs = median(saves);
    best.loadMs = median(loads);
    best.rawMs = median(raws);
    best.parseMs = median(parses);
    return best;
}

void setZone(bool set)
{
    if (set)
        qputenv("TZ", ":/etc/localtime");
    else
        qunsetenv("TZ");
    tzset();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VYRLogger::setLevel(LogLevel::Error);
    QTextStream out(stdout);
    const auto line = [&](const char *what, const Result &r) {
        out << what << ": " << r.files << " files, " << r.bytes << " index bytes; save "
            << QString::number(r.saveMs, 'f', 1) << " ms, load " << QString::number(r.loadMs, 'f', 1)
            << " ms, read+decrypt only " << QString::number(r.rawMs, 'f', 1)
            << " ms, read+decrypt+uncompress+parse without objects "
            << QString::number(r.parseMs, 'f', 1) << " ms\n";
    };
    const auto row = [&](const QString &what, double value, double target, bool atMost) {
        const bool met = atMost ? value <= target : value >= target;
        out << what << ": " << QString::number(value, 'f', 2) << " (target "
            << (atMost ? "at most " : "at least ") << QString::number(target) << "): "
            << (met ? "met" : "MISSED") << "\n";
        return met;
    };
    bool allMet = true;
    // The C library's zone conversions cost far more with TZ unset (it looks
    // at /etc/localtime again each time): both ways count.
    for (const bool zoneSet : {false, true}) {
        setZone(zoneSet);
        const QString zone = zoneSet ? QStringLiteral("TZ set") : QStringLiteral("TZ unset");
        out << "-- " << zone << "\n";
        const Result small = run(100, 100, 5);
        const Result large = run(1000, 100, 3);
        line("10 000 files in 100 folders", small);
        line("100 000 files in 1 000 folders", large);
        allMet &= row(QStringLiteral("save ratio large/small, ") + zone, large.saveMs / small.saveMs, 12, true);
        allMet &= row(QStringLiteral("load ratio large/small, ") + zone, large.loadMs / small.loadMs, 12, true);
        allMet &= row(QStringLiteral("load against read+decrypt of the same bytes, ") + zone,
                      large.loadMs / large.rawMs, 3, true);
        allMet &= row(QStringLiteral("loading 100 000 items in 1 000 folders, to reading, decrypting, "
                                     "uncompressing and parsing the same records without making "
                                     "objects, ") + zone,
                      large.loadMs / large.parseMs, 1.5, true);
        allMet &= row(QStringLiteral("saving that vault from scratch, to its load, ") + zone,
                      large.saveMs / large.loadMs, 3, true);
    }
    out.flush();
    return allMet ? 0 : 2;
}
