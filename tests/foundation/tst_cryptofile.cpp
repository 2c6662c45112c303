/*
 * Tests VYRCryptoFile, a file device that encrypts its content by absolute file position, against
 * known bytes, damaged files and failing writes. refContainer computes the expected bytes
 * independently from single AES blocks, while the two source functions replace the random bytes so
 * that a nonce is predictable or cannot be drawn. The round trips write through one object in an
 * inner scope, whose end closes the file, and then read it back raw or through a second object.
 * The slots share one temporary directory and two keys.
 */
#include "faultydevice.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrkey.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>

namespace {

// Reference for the container scheme from single AES blocks: byte p is
// XORed with byte p & 15 of E(C_0) ^ ... ^ E(C_{L-1}), where C_i is the
// nonce with K_i[0..8) XORed in (i > 0), then the block number p >> 4.
QByteArray refContainer(QByteArray data, qint64 pos, const QByteArray &nonce, int id,
                        const VYRKey &key)
{
    // Ids 1, 2, 3 and 4 give 1, 2, 4 and 8 layers. Layer 7 of id 4 reads key bytes 112 to 119, so
    // the key must be at least that long.
    const int layers = 1 << (id - 1);
    const unsigned char *k = key.data();
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, k, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    for (int i = 0; i < data.size(); ++i) {
        // The block number comes from the absolute file position, headers included. A payload at
        // position 24 begins in block 1 at offset 8, so a position counted from the payload start
        // would give a different keystream.
        const quint64 j = quint64(pos + i) >> 4;
        unsigned char s[16] = {};
        for (int layer = 0; layer < layers; ++layer) {
            unsigned char c[16], e[16];
            for (int b = 0; b < 8; ++b)
                c[b] = static_cast<unsigned char>(nonce[b]) ^ (layer ? k[16 * layer + b] : 0);
            for (int b = 0; b < 8; ++b)
                c[8 + b] = static_cast<unsigned char>(j >> (8 * (7 - b)));
            int n = 0;
            EVP_EncryptUpdate(ctx, e, &n, c, 16);
            for (int b = 0; b < 16; ++b)
                s[b] ^= e[b];
        }
        data[i] = char(data[i] ^ s[(pos + i) & 15]);
    }
    EVP_CIPHER_CTX_free(ctx);
    return data;
}

const QByteArray kNonce = QByteArray::fromHex("a1a2a3a4a5a6a7a8");

// Repeats the nonce for any length asked, so each draw of 8 bytes yields kNonce again. This is why
// exactBytes can expect the same nonce in the user-file header and in the container header.
bool fixedSource(unsigned char *out, int len)
{
    for (int i = 0; i < len; ++i)
        out[i] = static_cast<unsigned char>(kNonce[i % 8]);
    return true;
}

bool failingSource(unsigned char *, int)
{
    return false;
}

// The shift puts the lowest byte first whatever the host byte order is: 7 becomes 07 00 00 00, and
// 0xA1B4C3D2 becomes d2 c3 b4 a1, the magic at the start of a container.
QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
    return b;
}

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(gen.generate() & 0xff);
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The wrong-key rows depend on m_key and m_otherKey differing, although both are default-built.
class TestCryptoFile : public QObject
{
    Q_OBJECT

private slots:
    void exactBytes_data();
    void exactBytes();
    void streamRoundTrip();
    void openResults_data();
    void openResults();
    void badModeLeavesFileAlone();
    void noRandomBytes();
    void unalignedWrites_data();
    void unalignedWrites();
    void writeDataE();
    void headerWriteFailures_data();
    void headerWriteFailures();
    void payloadWriteFailures();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    VYRKey m_key;
    VYRKey m_otherKey;
};

void TestCryptoFile::exactBytes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    for (int id = 1; id <= 4; ++id) {
        QTest::addRow("plain, id %d", id) << id << QString();
        QTest::addRow("named, id %d", id) << id << QStringLiteral("/Photos/2019/");
    }
}

void TestCryptoFile::exactBytes()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const QString file = path(QStringLiteral("exact.dat"));
    // Written as 33 and 67 bytes, so the first write stops inside an AES block: from position 24
    // it ends at 57, offset 9 of block 3, where the second write must pick up the keystream.
    const QByteArray payload = randomBytes(100, 9);
    {
        VYRCryptoFile f(file);
        VYRCrypto::setRandomSource(fixedSource);
        const int result = f.open(QIODevice::WriteOnly | QIODevice::Truncate, id, &m_key, 7, name);
        // The source is reset before the first comparison because a failed QCOMPARE returns from
        // the slot at once and would leave the fixed nonce in force for the tests that follow.
        VYRCrypto::setRandomSource(nullptr);
        QCOMPARE(result, 0);
        QCOMPARE(f.write(payload.left(33)), qint64(33));
        QCOMPARE(f.write(payload.mid(33)), qint64(67));
    }
    const QByteArray bytes = readFile(file);
    // A name puts a 512-byte user-file header in front of the 24-byte container header. The total
    // is 124 bytes without a name and 636 with one.
    const int base = name.isEmpty() ? 0 : 512;
    QCOMPARE(bytes.size(), base + 24 + payload.size());

    if (!name.isEmpty()) {
        // A user-file header with the same nonce, a null time and the name.
        QCOMPARE(bytes.left(8), kNonce);
        QCOMPARE(int(bytes[8]), 1);
        QCOMPARE(int(bytes[9]), id);
        QDateTime time = QDateTime::currentDateTime();
        QString storedName;
        int storedId = 0;
        QCOMPARE(VYRCrypto::readFileHeader(file, &time, &storedName, &storedId, &m_key), 0);
        QCOMPARE(storedName, name);
        QVERIFY(time.isNull());
        QCOMPARE(storedId, id);
    }
    // The container header has fixed offsets: magic at 0, version at 4, id at 8, nonce at 12 and
    // an encrypted copy of the magic at 20, by which a reader detects a wrong key.
    QCOMPARE(bytes.mid(base, 4), QByteArray::fromHex("d2c3b4a1"));
    QCOMPARE(bytes.mid(base + 4, 4), le32(7));
    QCOMPARE(bytes.mid(base + 8, 4), le32(quint32(id)));
    QCOMPARE(bytes.mid(base + 12, 8), kNonce);
    // The key check is encrypted at its own file position: 20 lies in block 1 at offset 4, and 532
    // in block 33 at offset 4. The payload then continues the same keystream at offset 8.
    QCOMPARE(bytes.mid(base + 20, 4), refContainer(le32(0xA1B4C3D2u), base + 20, kNonce, id, m_key));
    QCOMPARE(bytes.mid(base + 24), refContainer(payload, base + 24, kNonce, id, m_key));

    VYRCryptoFile f(file);
    // The id goes in as the expected value and comes out as the stored one. A plain container is
    // opened with 0 here.
    int readId = name.isEmpty() ? 0 : id;
    int version = 0;
    QCOMPARE(f.open(QIODevice::ReadOnly, &readId, &m_key, &version, name), 0);
    QCOMPARE(readId, id);
    QCOMPARE(version, 7);
    QCOMPARE(f.pos(), qint64(base + 24));
    QCOMPARE(f.readAll(), payload);
}

void TestCryptoFile::streamRoundTrip()
{
    const QString file = path(QStringLiteral("stream.dat"));
    QByteArray plainStream;
    {
        QDataStream plain(&plainStream, QIODevice::WriteOnly);
        plain.setVersion(QDataStream::Qt_5_9);
        plain << qint32(42) << QStringLiteral("Vaults") << QByteArray(300, 'k') << 3.5;
    }
    {
        VYRCryptoFile f(file);
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &m_key, 1), 0);
        QDataStream out(&f);
        out.setVersion(QDataStream::Qt_5_9);
        out << qint32(42) << QStringLiteral("Vaults") << QByteArray(300, 'k') << 3.5;
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    const QByteArray onDisk = readFile(file).mid(24);
    QCOMPARE(onDisk.size(), plainStream.size());
    QVERIFY(onDisk != plainStream);

    VYRCryptoFile f(file);
    int id = 0, version = 0;
    QCOMPARE(f.open(QIODevice::ReadOnly, &id, m_key, &version), 0); // key by value
    QDataStream in(&f);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 number;
    QString text;
    QByteArray blob;
    double real;
    in >> number >> text >> blob >> real;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(number, 42);
    QCOMPARE(text, QStringLiteral("Vaults"));
    QCOMPARE(blob, QByteArray(300, 'k'));
    QCOMPARE(real, 3.5);
    QVERIFY(f.atEnd());
}

// The file is written with id 3, version 2 (named when writeName is set),
// then damaged, then opened for reading.
void TestCryptoFile::openResults_data()
{
    QTest::addColumn<QString>("writeName");
    QTest::addColumn<int>("truncateTo");
    QTest::addColumn<int>("patchAt");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QString>("readName");
    // Expected codes: 0 for success, 2 for a container header that is cut short, 3 for a bad magic
    // or cipher id, and 4 for a failed key check or a refused user-file header.
    QTest::addColumn<int>("result");

    const QString named = QStringLiteral("/docs/");
    const QString none;
    const QByteArray no;
    const QByteArray plainMagic = QByteArray::fromHex("d2c3b4a1");
    QTest::newRow("valid") << none << -1 << -1 << no << false << 0 << none << 0;
    QTest::newRow("wrong key") << none << -1 << -1 << no << true << 0 << none << 4;
    QTest::newRow("bad magic") << none << -1 << 0 << QByteArray("\x00", 1) << false << 0 << none << 3;
    QTest::newRow("10 bytes") << none << 10 << -1 << no << false << 0 << none << 2;
    QTest::newRow("empty") << none << 0 << -1 << no << false << 0 << none << 2;
    QTest::newRow("no key check") << none << 22 << -1 << no << false << 0 << none << 2;
    // Id 0 would make the key check plain: the plain magic must not pass.
    QTest::newRow("cipher id 0") << none << -1 << 8 << (le32(0) + QByteArray(8, 0) + plainMagic)
                                 << true << 0 << none << 3;
    QTest::newRow("cipher id 9") << none << -1 << 8 << le32(9) << false << 0 << none << 3;
    QTest::newRow("cipher id -1") << none << -1 << 8 << le32(0xFFFFFFFFu) << false << 0 << none << 3;
    QTest::newRow("named valid") << named << -1 << -1 << no << false << 3 << named << 0;
    QTest::newRow("named, reader placeholder") << named << -1 << -1 << no << false << 3
                                               << QStringLiteral("Load header") << 0;
    QTest::newRow("named, wrong key") << named << -1 << -1 << no << true << 3 << named << 4;
    QTest::newRow("named, other expected id") << named << -1 << -1 << no << false << 4 << named << 4;
    QTest::newRow("named, short header") << named << 300 << -1 << no << false << 3 << named << 4;
    QTest::newRow("named, version byte 2") << named << -1 << 8 << QByteArray("\x02", 1) << false
                                           << 3 << named << 4;
    // Offset 520 is the id field of the container, 512 + 8. The user-file header still says 3, so
    // the two ids disagree and the open is refused, although 2 is an id in use.
    QTest::newRow("named, container id differs") << named << -1 << 520 << le32(2) << false << 3
                                                 << named << 3;
    QTest::newRow("named, no container header") << named << 520 << -1 << no << false << 3 << named
                                                << 2;
    QTest::newRow("named read as plain") << named << -1 << -1 << no << false << 0 << none << 3;
    QTest::newRow("plain read as named") << none << -1 << -1 << no << false << 3 << named << 4;
}

void TestCryptoFile::openResults()
{
    QFETCH(QString, writeName);
    QFETCH(int, truncateTo);
    QFETCH(int, patchAt);
    QFETCH(QByteArray, patch);
    QFETCH(bool, otherKey);
    QFETCH(int, expectedId);
    QFETCH(QString, readName);
    QFETCH(int, result);

    const QString file = path(QStringLiteral("results.dat"));
    {
        VYRCryptoFile f(file);
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &m_key, 2, writeName), 0);
        QCOMPARE(f.write("payload"), qint64(7));
    }
    QByteArray bytes = readFile(file);
    if (patchAt >= 0)
        bytes.replace(patchAt, patch.size(), patch);
    if (truncateTo >= 0)
        bytes.truncate(truncateTo);
    QVERIFY(writeFile(file, bytes));

    VYRCryptoFile f(file);
    int id = expectedId;
    int version = -1;
    QCOMPARE(f.open(QIODevice::ReadOnly, &id, otherKey ? &m_otherKey : &m_key, &version, readName),
             result);
    if (result == 0) {
        QCOMPARE(id, 3);
        QCOMPARE(version, 2);
        QCOMPARE(f.readAll(), QByteArray("payload"));
    } else {
        QVERIFY(!f.isOpen());
        QVERIFY(!f.isEncrypting());
    }
}

void TestCryptoFile::badModeLeavesFileAlone()
{
    const QString file = path(QStringLiteral("mode.dat"));
    QVERIFY(writeFile(file, "untouched"));
    // Neither mode asks for reading or writing: the second sets flags but no direction. Code 5
    // must come back with the file untouched.
    for (QIODevice::OpenMode mode : {QIODevice::OpenMode(QIODevice::NotOpen),
                                     QIODevice::OpenMode(QIODevice::Text | QIODevice::Unbuffered)}) {
        VYRCryptoFile f(file);
        int id = 3, version = 1;
        QCOMPARE(f.open(mode, &id, &m_key, &version, QString()), 5);
        QVERIFY(!f.isOpen());
    }
    QCOMPARE(readFile(file), QByteArray("untouched"));
    VYRCryptoFile missing(path(QStringLiteral("never.dat")));
    QCOMPARE(missing.open(QIODevice::NotOpen, 3, &m_key, 1), 5);
    QVERIFY(!QFile::exists(missing.fileName()));
}

void TestCryptoFile::noRandomBytes()
{
    const QString file = path(QStringLiteral("random.dat"));
    QVERIFY(writeFile(file, "old index"));
    VYRCryptoFile f(file);
    VYRCrypto::setRandomSource(failingSource);
    // The mode includes Truncate, so the nonce has to be drawn before the file is opened. Drawn
    // afterwards, a failure would already have emptied the old index.
    const int result = f.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &m_key, 1);
    VYRCrypto::setRandomSource(nullptr);
    QCOMPARE(result, 6);
    QVERIFY(!f.isOpen());
    QCOMPARE(readFile(file), QByteArray("old index"));
}

void TestCryptoFile::unalignedWrites_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("maxWrite");
    for (int id = 1; id <= 4; ++id) {
        QTest::addRow("id %d, small writes", id) << id << QString() << quint32(id) << 40;
        QTest::addRow("id %d, large writes", id) << id << QString() << quint32(10 + id) << 70000;
    }
    QTest::newRow("named, mixed") << 4 << QStringLiteral("/a/") << quint32(99) << 3000;
}

void TestCryptoFile::unalignedWrites()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(quint32, seed);
    QFETCH(int, maxWrite);
    QRandomGenerator gen(seed);
    const QString file = path(QStringLiteral("unaligned.dat"));
    QByteArray written;
    {
        VYRCryptoFile f(file);
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, id, &m_key, 1, name), 0);
        for (int i = 0; i < 60; ++i) {
            // The upper bound is exclusive, so sizes run from 1 to maxWrite. C++ leaves open which
            // argument draws from gen first; the test holds either way because written records the
            // actual chunks.
            const QByteArray chunk = randomBytes(gen.bounded(1, maxWrite + 1), gen.generate());
            QCOMPARE(f.write(chunk), qint64(chunk.size()));
            written += chunk;
        }
    }
    const int base = name.isEmpty() ? 24 : 536;
    QVERIFY(readFile(file).mid(base) != written);

    VYRCryptoFile f(file);
    int readId = id, version = 0;
    QCOMPARE(f.open(QIODevice::ReadOnly, &readId, &m_key, &version, name), 0);
    QVERIFY(f.read(written.size() + 10) == written);
    // Reads at any position decrypt at that position.
    for (int i = 0; i < 20; ++i) {
        // A read near the end gets fewer than len bytes, and mid clips in the same way. With 2000
        // bytes written, at 1990 and len 50 give 10 bytes on both sides.
        const int at = gen.bounded(written.size());
        const int len = gen.bounded(1, 100);
        QVERIFY(f.seek(base + at));
        QVERIFY(f.read(len) == written.mid(at, len));
    }
}

void TestCryptoFile::writeDataE()
{
    const QString file = path(QStringLiteral("bulk.dat"));
    const QByteArray prefix("seven!!");
    const QByteArray payload = randomBytes(1000, 5);
    {
        VYRCryptoFile f(file);
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, 4, &m_key, 3), 0);
        QCOMPARE(f.write(prefix), qint64(prefix.size()));
        const qint64 position = f.pos();
        // 24 header bytes and 7 prefix bytes give position 31, and 31 & 15 is 15. writeDataE wants
        // the data at that same offset in the buffer, so the filler stands for the block's earlier
        // bytes.
        const int skip = int(position & 15);
        QCOMPARE(skip, 15);
        // Filler, payload and the alignment tail, as the index writer builds it.
        QByteArray buffer = QByteArray(skip, 0) + payload + QByteArray(16 - skip, 0);
        QCOMPARE(f.writeDataE(buffer.data(), 1000, skip - 1), qint64(-1)); // misaligned
        QCOMPARE(f.writeDataE(buffer.data(), 1000, skip), qint64(1000));
        // The call reports 1000 bytes written but does not move pos, which stays at 31, so pos
        // cannot be taken as the end of the data.
        QCOMPARE(f.pos(), position);
        // The buffer is encrypted in place and now holds ciphertext. The nonce is random here, so
        // it is read from the file, where it must already be while f is open.
        QCOMPARE(buffer.mid(skip, 1000), refContainer(payload, position, readFile(file).mid(12, 8),
                                                      4, m_key));
    }
    VYRCryptoFile f(file);
    int id = 0, version = 0;
    QCOMPARE(f.open(QIODevice::ReadOnly, &id, &m_key, &version), 0);
    QCOMPARE(f.readAll(), prefix + payload);
}

void TestCryptoFile::headerWriteFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("result");
    // A device in place of the file is refused before anything is written.
    QTest::newRow("dev/full, plain") << QString() << qint64(-1) << 1;
    QTest::newRow("dev/full, named") << QStringLiteral("/x/") << qint64(-1) << 1;
    QTest::newRow("plain header short") << QString() << qint64(10) << 14;
    QTest::newRow("key check short") << QString() << qint64(22) << 14;
    // A failure inside the user-file header gives 4 instead of 14, the same code as a refused
    // header on reading.
    QTest::newRow("named header short") << QStringLiteral("/x/") << qint64(300) << 4;
    QTest::newRow("named key check short") << QStringLiteral("/x/") << qint64(534) << 14;
}

void TestCryptoFile::headerWriteFailures()
{
    QFETCH(QString, name);
    QFETCH(qint64, limit);
    QFETCH(int, result);
    if (limit < 0) {
        VYRCryptoFile f(QStringLiteral("/dev/full"));
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, 1, &m_key, 1, name), result);
        QVERIFY(!f.isOpen());
        return;
    }
    VYRCryptoFile f(path(QStringLiteral("limited.dat")));
    int r;
    {
        ScopedFileSizeLimit fileLimit(limit);
        QVERIFY(fileLimit.isActive());
        r = f.open(QIODevice::WriteOnly | QIODevice::Truncate, 2, &m_key, 1, name);
    }
    QCOMPARE(r, result);
    QVERIFY(!f.isOpen());
}

void TestCryptoFile::payloadWriteFailures()
{
    // The limit of 100 lets the 24-byte header through, so both opens succeed and the payload is
    // what fails. It stays in force to the end of the slot.
    ScopedFileSizeLimit fileLimit(100);
    QVERIFY(fileLimit.isActive());
    {
        VYRCryptoFile f(path(QStringLiteral("payload.dat")));
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &m_key, 1), 0);
        QDataStream out(&f);
        // Streamed as a 4-byte length and 200 bytes, this would reach position 228. The stream
        // learns of the failure from write itself, not from a later close.
        out << QByteArray(200, 'x');
        QCOMPARE(out.status(), QDataStream::WriteFailed);
    }
    VYRCryptoFile f(path(QStringLiteral("payloadE.dat")));
    QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &m_key, 1), 0);
    // The payload starts at position 24, so 24 & 15 = 8 filler bytes precede it. The alignment is
    // right and the data would end at 224, so -1 here means a failed write.
    QByteArray buffer = QByteArray(8, 0) + QByteArray(200, 'y') + QByteArray(8, 0);
    QCOMPARE(f.writeDataE(buffer.data(), 200, 8), qint64(-1));
}

QTEST_GUILESS_MAIN(TestCryptoFile)
#include "tst_cryptofile.moc"
