// The stored form of the vault index, pinned. Fixture vaults of every
// version were made once (their ids and nonces are random, so they cannot be
// made again the same) and saved in storedformat/; beside each lie the
// decrypted payloads that a load and a save of it gave then. Every run
// loads a copy, marks every folder changed so that every index is written,
// saves it and compares the decrypted payloads byte for byte.
//
// The vault's own modification time is the one field a save can change by
// itself: loading keeps the later of the stored time and the time the vault
// object was made. The fixtures therefore carry a stored time far ahead of
// any run, which keeps it; every other byte is what the save made of the
// tree.
//
// To record fixtures anew (only for a deliberate change of the format):
//   VYR_RECORD_STOREDFORMAT=<folder> model_tst_storedformat record
// and copy the folder's contents to tests/model/storedformat/.
#include "appglobals.h"
#include "testfiles.h"
#include "vyrcryptofile.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"

#include <QtTest>
#include <QDirIterator>
#include <QTemporaryDir>

#include <functional>

namespace {
// A fixed vault key: 128 bytes whose 16-byte blocks all differ.
QString keyHex()
{
    QString hex;
    for (int i = 0; i < VYRKey::Size; ++i)
        hex += QStringLiteral("%1").arg((i * 37 + 11) & 0xff, 2, 16, QLatin1Char('0'));
    return hex;
}

VYRKey fixtureKey()
{
    return VYRKey(keyHex());
}

int cipherOf(int version)
{
    return version + 1; // each fixture uses another cipher strength
}

// Times of the fixture tree, in UTC so that nothing depends on the zone.
StoredDateTime fixtureTime(int step)
{
    return StoredDateTime(QDateTime::fromMSecsSinceEpoch(1577934245678LL + step * 3723001LL, Qt::UTC));
}
// Later than any run: a load keeps it (see above).
StoredDateTime farTime(int step)
{
    return StoredDateTime(QDateTime(QDate(2199, 5, 6), QTime(7, 8, 9, 10 + step), Qt::UTC));
}

struct Payload
{
    QString relative; // below the vault folder
    int version = 0;
    int cipherId = 0;
    QByteArray bytes;
};

// Every container below and including c, loading each.
void collectContainers(VYRItemContainer *c, QList<VYRItemContainer *> *out)
{
    c->getCount_imp();
    out->append(c);
    for (VYRItem *item : c->children()) {
        if (auto *sub = qobject_cast<VYRItemContainer *>(item))
            collectContainers(sub, out);
    }
}

bool decrypt(const QString &path, bool named, int vaultCipher, Payload *out)
{
    VYRCryptoFile file(path);
    VYRKey key = fixtureKey();
    int cipherId = vaultCipher;
    int version = 0;
    const int r = file.open(QIODevice::ReadOnly, &cipherId, &key, &version,
                            named ? QStringLiteral("Load header") : QString());
    if (r != 0)
        return false;
    out->bytes = file.readAll();
    out->version = version;
    out->cipherId = cipherId;
    return file.error() == QFileDevice::NoError;
}

// The payloads of index.dat and of every folder index of a loaded vault.
QList<Payload> payloadsOf(VYRVault *vault)
{
    const QString folder = vault->getPhysicalPath_imp();
    QList<Payload> out;
    Payload index;
    index.relative = QStringLiteral("index.dat");
    if (!decrypt(folder + QStringLiteral("/index.dat"), false, vault->getCipherId(), &index))
        index.bytes = "unreadable";
    out.append(index);
    if (vault->getVersion() < 2)
        return out; // the folders stand inline in index.dat
    QList<VYRItemContainer *> containers;
    collectContainers(vault, &containers);
    for (VYRItemContainer *c : qAsConst(containers)) {
        if (c == vault)
            continue;
        Payload p;
        p.relative = c->getIndexFilePhysicalName(false).mid(folder.size() + 1);
        if (!decrypt(c->getIndexFilePhysicalName(false), true, vault->getCipherId(), &p))
            p.bytes = "unreadable";
        out.append(p);
    }
    std::sort(out.begin(), out.end(), [](const Payload &a, const Payload &b) { return a.relative < b.relative; });
    return out;
}

QByteArray encodePayloads(const QList<Payload> &list)
{
    QByteArray text;
    for (const Payload &p : list)
        text += p.relative.toUtf8() + ' ' + QByteArray::number(p.version) + ' ' + QByteArray::number(p.cipherId)
                + ' ' + p.bytes.toBase64() + '\n';
    return text;
}

QList<Payload> decodePayloads(const QByteArray &text)
{
    QList<Payload> list;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 4)
            continue;
        Payload p;
        p.relative = QString::fromUtf8(parts[0]);
        p.version = parts[1].toInt();
        p.cipherId = parts[2].toInt();
        p.bytes = QByteArray::fromBase64(parts[3]);
        list.append(p);
    }
    return list;
}

// The files of a vault folder, relative, with their sizes.
QStringList listing(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out << QStringLiteral("%1 %2").arg(path.mid(folder.size() + 1)).arg(QFileInfo(path).size());
    }
    out.sort();
    return out;
}

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// Why two payloads differ, in words a reader can act on.
QString difference(const Payload &want, const Payload &got)
{
    if (want.version != got.version || want.cipherId != got.cipherId)
        return QStringLiteral("header version/cipher %1/%2, recorded %3/%4")
            .arg(got.version).arg(got.cipherId).arg(want.version).arg(want.cipherId);
    if (want.version >= 3 && want.bytes.size() > 4 && got.bytes.size() > 4
        && qUncompress(want.bytes.mid(4)) == qUncompress(got.bytes.mid(4)))
        return QStringLiteral("the same records, compressed to other bytes");
    int at = 0;
    while (at < want.bytes.size() && at < got.bytes.size() && want.bytes[at] == got.bytes[at])
        ++at;
    return QStringLiteral("%1 bytes, recorded %2; first difference at byte %3")
        .arg(got.bytes.size()).arg(want.bytes.size()).arg(at);
}
}

class TestStoredFormat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savedPayloads_data();
    void savedPayloads();
    void record();

private:
    VYRVault *open(const QString &folder);
    void makeFixture(const QString &folder, int version);
};

void TestStoredFormat::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

VYRVault *TestStoredFormat::open(const QString &folder)
{
    auto *vault = new VYRVault(nullptr, QString(), folder, 1, fixtureKey());
    if (vault->readVaultVersion() != 0 || vault->load() != 0) {
        delete vault;
        return nullptr;
    }
    return vault;
}

void TestStoredFormat::savedPayloads_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
    QTest::newRow("v3") << 3;
}

void TestStoredFormat::savedPayloads()
{
    QFETCH(int, version);
    const QString fixture = QStringLiteral(VYR_TEST_DATA "/v%1").arg(version);
    QVERIFY2(QFileInfo(fixture).isDir(), qPrintable(fixture));
    const QList<Payload> recorded =
        decodePayloads(TestFiles::readAll(QStringLiteral(VYR_TEST_DATA "/v%1.payloads").arg(version)));
    QVERIFY(!recorded.isEmpty());

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("vault"));
    QVERIFY(copyTree(fixture, folder));
    const QStringList before = listing(folder);

    QScopedPointer<VYRVault> vault(open(folder));
    QVERIFY(vault);
    QCOMPARE(vault->getVersion(), version);
    QCOMPARE(vault->getCipherId(), cipherOf(version));
    // What is on disk reads as what was recorded: the reader and the writer
    // agree on these bytes.
    const QList<Payload> stored = payloadsOf(vault.data());
    QCOMPARE(stored.size(), recorded.size());
    for (int i = 0; i < stored.size(); ++i) {
        QCOMPARE(stored[i].relative, recorded[i].relative);
        QVERIFY2(stored[i].bytes == recorded[i].bytes,
                 qPrintable(stored[i].relative + QStringLiteral(" as stored: ") + difference(recorded[i], stored[i])));
    }

    QList<VYRItemContainer *> containers;
    collectContainers(vault.data(), &containers);
    for (VYRItemContainer *c : qAsConst(containers))
        c->markModified();
    QCOMPARE(vault->save(), 0);
    const QList<Payload> saved = payloadsOf(vault.data());
    QCOMPARE(saved.size(), recorded.size());
    for (int i = 0; i < saved.size(); ++i) {
        QCOMPARE(saved[i].relative, recorded[i].relative);
        QVERIFY2(saved[i].bytes == recorded[i].bytes && saved[i].version == recorded[i].version
                     && saved[i].cipherId == recorded[i].cipherId,
                 qPrintable(saved[i].relative + QStringLiteral(" as saved: ") + difference(recorded[i], saved[i])));
    }
    vault->unload();
    vault.reset();
    // Nothing left beside the indexes, nothing of them missing.
    QCOMPARE(listing(folder), before);
}

void TestStoredFormat::makeFixture(const QString &folder, int version)
{
    QVERIFY(QDir().mkpath(folder));
    QTemporaryDir plain;
    QScopedPointer<VYRVault> vault(
        new VYRVault(nullptr, QStringLiteral("Tresor \u00dcber \u2603"), folder, cipherOf(version), fixtureKey()));
    vault->setVersion(version);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    QCOMPARE(vault->saveVaultVersion(), 0);

    const auto addFile = [&](VYRItemContainer *c, const QString &name, const QByteArray &bytes) {
        const QString source = plain.filePath(QUuid::createUuid().toString());
        QVERIFY(TestFiles::writeAll(source, bytes));
        VYRFile *f = c->addFile(source);
        QVERIFY(f);
        f->setName(name);
        f->encrypt(source);
    };
    VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYRFolder *deep = docs->addFolder(QStringLiteral("Tief \u00e9t\u00e9"));
    vault->addFolder(QStringLiteral("Leer"));
    VYRFolder *photos = vault->addFolder(QStringLiteral("\u0424\u043e\u0442\u043e"));
    addFile(vault.data(), QStringLiteral("top \u00f1.txt"), "top level\n");
    addFile(docs, QStringLiteral("a.pdf"), QByteArray(3000, 'a'));
    addFile(deep, QStringLiteral("b.bin"), QByteArray());
    addFile(photos, QStringLiteral("\u65e5\u672c \U0001F600.jpg"), QByteArray("\xff\xd8\xff\xe0", 4));

    // Fixed times for every item, the vault's own far ahead (see above).
    QList<VYRItemContainer *> containers;
    collectContainers(vault.data(), &containers);
    int step = 0;
    for (VYRItemContainer *c : qAsConst(containers)) {
        for (VYRItem *item : c->children())
            item->assignRecord(item->getName(), item->getId(), item->storedSize(), item->storedDiskSize(),
                               fixtureTime(step), fixtureTime(step + 1), 0), ++step;
        c->markModified();
    }
    vault->assignRecord(vault->getName(), vault->getId(), vault->storedSize(), vault->storedDiskSize(), farTime(0),
                        farTime(1), 0);
    QCOMPARE(vault->save(), 0);
    vault->unload();
}

void TestStoredFormat::record()
{
    const QString out = qEnvironmentVariable("VYR_RECORD_STOREDFORMAT");
    if (out.isEmpty())
        QSKIP("records fixtures only when VYR_RECORD_STOREDFORMAT names a folder");
    for (int version = 1; version <= 3; ++version) {
        const QString folder = out + QStringLiteral("/v%1").arg(version);
        QVERIFY(!QFileInfo::exists(folder));
        makeFixture(folder, version);
        // Recorded from a load and a save of what was made, as the test
        // does it.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("vault"));
        QVERIFY(copyTree(folder, copy));
        QScopedPointer<VYRVault> vault(open(copy));
        QVERIFY(vault);
        QList<VYRItemContainer *> containers;
        collectContainers(vault.data(), &containers);
        for (VYRItemContainer *c : qAsConst(containers))
            c->markModified();
        QCOMPARE(vault->save(), 0);
        const QList<Payload> payloads = payloadsOf(vault.data());
        vault->unload();
        QVERIFY(TestFiles::writeAll(out + QStringLiteral("/v%1.payloads").arg(version), encodePayloads(payloads)));
    }
}

QTEST_MAIN(TestStoredFormat)
#include "tst_storedformat.moc"
