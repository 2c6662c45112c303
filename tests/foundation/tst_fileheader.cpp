/*
 * Checks the 512-byte file header by writing it, comparing it with independently computed bytes
 * and reading it back. The expected encrypted fields come from a slow reference built on single
 * AES blocks, so writer and reader cannot agree on a shared mistake. A helper makes valid headers
 * under a fixed nonce, which the tests reread, damage or cut short before giving them to the
 * readers. Further tests drive the writer into a failing device and the nonce generator into a
 * failing random source. All tests share one key, since time and name come back only under the key
 * that wrote them.
 */
#include "faultydevice.h"
#include "vyrcrypto.h"
#include "vyrkey.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>

#include <cstring>

namespace {

// Reference for the file scheme, from single AES blocks: byte p is XORed
// with byte p & 15 of E(C) (one layer) or E(C) ^ E(C ^ K_{L-1}), where C is
// the nonce followed by the block number p >> 4, big-endian.
QByteArray aesBlock(const unsigned char *key16, const QByteArray &block)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key16, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray out(16, 0);
    int n = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
                      reinterpret_cast<const unsigned char *>(block.constData()), 16);
    // One whole block went in, so the update call has already given all 16 bytes, and with padding
    // off no final call is due.
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

QByteArray refFileScheme(QByteArray data, qint64 pos, const QByteArray &nonce, int id,
                         const VYRKey &key)
{
    // Ids 1 to 4 give 1, 2, 4 and 8 layers. The second key therefore starts at byte 16, 48 or 112
    // for ids 2 to 4; id 1 uses none.
    const int layers = 1 << (id - 1);
    const unsigned char *k = key.data();
    for (int i = 0; i < data.size(); ++i) {
        // The block number comes from the absolute file position, so a field can be computed
        // without the bytes before it. The time at 10 uses bytes 10 to 13 of block 0; the name at
        // 16 starts with byte 0 of block 1.
        const quint64 j = quint64(pos + i) >> 4;
        QByteArray c = nonce.left(8);
        // Highest byte first: block 1 appends seven zero bytes and then 1, filling the 8-byte
        // nonce up to one AES block.
        for (int b = 7; b >= 0; --b)
            c.append(char((j >> (8 * b)) & 0xff));
        QByteArray s = aesBlock(k, c);
        if (layers > 1) {
            QByteArray t = c;
            for (int b = 0; b < 16; ++b)
                t[b] = char(t[b] ^ k[16 * (layers - 1) + b]);
            const QByteArray s2 = aesBlock(k, t);
            for (int b = 0; b < 16; ++b)
                s[b] = char(s[b] ^ s2[b]);
        }
        data[i] = char(data[i] ^ s[int((pos + i) & 15)]);
    }
    return data;
}

const QByteArray kNonce = QByteArray::fromHex("0102030405060708");

QByteArray headerBytes(const QDateTime &time, const QString &name, int id, VYRKey &key)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // A failed write gives an empty array, which callers can tell from a header by its size.
    if (VYRCrypto::writeFileHeader(&buffer, kNonce.constData(), time, name, id, &key) != 0)
        return QByteArray();
    return buffer.data();
}

// Reports failure and leaves the buffer alone, as a random source that cannot deliver.
bool failingSource(unsigned char *, int)
{
    return false;
}

} // namespace

class TestFileHeader : public QObject
{
    Q_OBJECT

private slots:
    void exactBytes_data();
    void exactBytes();
    void names_data();
    void names();
    void readerResults_data();
    void readerResults();
    void writeFailures_data();
    void writeFailures();
    void readFileIV();
    void generateIV();

private:
    QTemporaryDir m_dir;
    VYRKey m_key;
};

void TestFileHeader::exactBytes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QDateTime>("time");
    // Whole seconds, because the header has 32 bits of seconds and a fraction would be lost when
    // read back. The value is 0x5F5E1000, stored as 00 10 5E 5F before encryption.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1600000000);
    QTest::newRow("AES128") << 1 << t;
    QTest::newRow("AES256") << 2 << t;
    QTest::newRow("AES512") << 3 << t;
    QTest::newRow("AES1024") << 4 << t;
    QTest::newRow("null time") << 4 << QDateTime();
}

void TestFileHeader::exactBytes()
{
    QFETCH(int, id);
    QFETCH(QDateTime, time);
    // The name has 19 characters but 20 UTF-8 bytes, as the umlaut takes two. The length field
    // must say 20, and 476 zero bytes follow the name.
    const QString name = QStringLiteral("/docs/Überblick.txt");
    const QByteArray utf8 = name.toUtf8();

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(VYRCrypto::writeFileHeader(&buffer, kNonce.constData(), time, name, id, &m_key), 0);
    QCOMPARE(buffer.pos(), qint64(512));
    const QByteArray h = buffer.data();
    QCOMPARE(h.size(), 512);

    QCOMPARE(h.left(8), kNonce);
    // Version, cipher id and name length are compared in clear; only the time and the name go
    // through the file scheme.
    QCOMPARE(int(h[8]), 1);
    QCOMPARE(int(h[9]), id);
    // An invalid time is stored as all ones and must come back as an invalid time below.
    const quint32 t = time.isValid() ? quint32(time.toSecsSinceEpoch()) : 0xFFFFFFFFu;
    const QByteArray plainTime = QByteArray(1, char(t)) + char(t >> 8) + char(t >> 16) + char(t >> 24);
    QCOMPARE(h.mid(10, 4), refFileScheme(plainTime, 10, kNonce, id, m_key));
    QCOMPARE(int(quint8(h[14]) | quint8(h[15]) << 8), utf8.size());
    QCOMPARE(h.mid(16, utf8.size()), refFileScheme(utf8, 16, kNonce, id, m_key));
    QCOMPARE(h.mid(16 + utf8.size()), QByteArray(496 - utf8.size(), 0));

    // And it reads back.
    char nonce[8];
    QDateTime readTime;
    QString readName;
    // The buffer still stands at 512 after the write, so the reader has to go back to the start by
    // itself.
    QCOMPARE(VYRCrypto::readFileHeader(&buffer, nonce, &readTime, &readName, id, &m_key), 0);
    QCOMPARE(buffer.pos(), qint64(512));
    QCOMPARE(QByteArray(nonce, 8), kNonce);
    QCOMPARE(readName, name);
    QCOMPARE(readTime, time);
}

void TestFileHeader::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    const QString longAscii = QString(60, 'a') + QString(230, 'b') + QStringLiteral("c.txt");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("240 kept") << QString(240, 'x') << QString(240, 'x');
    // 60 + 230 + 5 = 295 characters exceed the limit of 240. A dot and the last 239 remain, which
    // keeps the end of the name with its suffix.
    QTest::newRow("300 cut") << longAscii << QLatin1Char('.') + longAscii.right(239);
    // 240 CJK characters fit the character limit but need 720 UTF-8 bytes.
    const QString cjk = QString(240, QChar(0x6587));
    // One byte for the dot and 165 * 3 = 495 for the characters fill the 496-byte field exactly;
    // one more character would need 499.
    QTest::newRow("cjk bytes") << cjk << QLatin1Char('.') + cjk.right(165);
    // The cut must not split a surrogate pair.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString pairs = QString(1, 'z') + emoji.repeated(120);
    // The name has 1 + 240 = 241 UTF-16 units. Its last 239 would begin with the second half of a
    // pair, so that half goes too and 119 whole pairs stay.
    QTest::newRow("surrogates") << pairs << QLatin1Char('.') + emoji.repeated(119);
}

void TestFileHeader::names()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const QByteArray h = headerBytes(QDateTime(), name, 3, m_key);
    QCOMPARE(h.size(), 512);
    const int n = quint8(h[14]) | quint8(h[15]) << 8;
    QVERIFY(n <= 496);

    QBuffer buffer;
    buffer.setData(h);
    buffer.open(QIODevice::ReadOnly);
    QString readName;
    // Null is accepted for the nonce and the time when a caller wants just the name.
    QCOMPARE(VYRCrypto::readFileHeader(&buffer, nullptr, nullptr, &readName, 3, &m_key), 0);
    QCOMPARE(readName, stored);
    QCOMPARE(n, stored.toUtf8().size());
}

// Both readers on one file, built from a valid header and then damaged.
void TestFileHeader::readerResults_data()
{
    // A patchAt of -1 leaves the header as written. The two readers number their failures
    // differently: a wrong version is 3 from the device reader but 2 from the reader by name.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("patchAt");
    QTest::addColumn<int>("patchValue");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<int>("deviceResult");
    QTest::addColumn<int>("byNameResult");

    QTest::newRow("valid") << 600 << -1 << 0 << 2 << 0 << 0;
    QTest::newRow("exactly 512") << 512 << -1 << 0 << 2 << 0 << 0;
    // Both size and version are wrong here, and the answer 1 shows that the size is checked first.
    QTest::newRow("short 400, version 2") << 400 << 8 << 2 << 2 << 1 << 1;
    QTest::newRow("short 511") << 511 << -1 << 0 << 2 << 1 << 1;
    QTest::newRow("empty") << 0 << -1 << 0 << 2 << 1 << 1;
    QTest::newRow("version 2") << 600 << 8 << 2 << 2 << 3 << 2;
    QTest::newRow("version 0") << 600 << 8 << 0 << 2 << 3 << 2;
    // The header says 2 and the caller expects 4. The reader by name takes no expected id, so it
    // succeeds and reports 2.
    QTest::newRow("other expected id") << 600 << -1 << 0 << 4 << 2 << 0;
    // The stored id equals the expected one, yet it is refused: matching is not enough, the id
    // must also be in range.
    QTest::newRow("stored id 0") << 600 << 9 << 0 << 0 << 2 << 4;
    QTest::newRow("stored id 9") << 600 << 9 << 9 << 9 << 2 << 4;
    QTest::newRow("name length 497") << 600 << 14 << 0xF1 << 2 << 4 << 4; // 0x01F1
    QTest::newRow("name length 496") << 600 << 14 << 0xF0 << 2 << 0 << 0;
}

void TestFileHeader::readerResults()
{
    QFETCH(int, size);
    QFETCH(int, patchAt);
    QFETCH(int, patchValue);
    QFETCH(int, expectedId);
    QFETCH(int, deviceResult);
    QFETCH(int, byNameResult);

    QByteArray bytes = headerBytes(QDateTime::currentDateTime(), QStringLiteral("a/b.txt"), 2, m_key);
    bytes.append(QByteArray(100, 'p'));
    // The length needs both bytes: 0x01 here and 0xF1 or 0xF0 below make 497 or 496, one past the
    // field and just filling it.
    if (patchAt == 14)
        bytes[15] = char(0x01);
    if (patchAt >= 0)
        bytes[patchAt] = char(patchValue);
    bytes.truncate(size);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    char nonce[8];
    QDateTime time;
    QString name;
    QCOMPARE(VYRCrypto::readFileHeader(&buffer, nonce, &time, &name, expectedId, &m_key),
             deviceResult);
    if (deviceResult == 0)
        QCOMPARE(buffer.pos(), qint64(512));

    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    int cipherId = -1;
    QString byName;
    QCOMPARE(VYRCrypto::readFileHeader(path, &time, &byName, &cipherId, &m_key), byNameResult);
    if (byNameResult == 0) {
        QCOMPARE(cipherId, 2);
        // With the length patched to 496 the zero padding is decrypted as part of the name, so the
        // name is compared for undamaged headers alone.
        if (patchAt < 0)
            QCOMPARE(byName, QStringLiteral("a/b.txt"));
    } else {
        // A failed read must leave the caller's cipher id as it was.
        QCOMPARE(cipherId, -1);
    }
}

void TestFileHeader::writeFailures_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("shortWrites");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("seekFails");
    QTest::newRow("fails at once") << qint64(0) << false << 1 << false;
    QTest::newRow("fails after 100") << qint64(100) << false << 1 << false;
    // One byte short of the header, and reported as a short count instead of an error: the writer
    // has to compare counts.
    QTest::newRow("short after 511") << qint64(511) << true << 4 << false;
    QTest::newRow("seek fails") << qint64(-1) << false << 1 << true;
    QTest::newRow("cipher id 0") << qint64(-1) << false << 0 << false;
    QTest::newRow("cipher id 5") << qint64(-1) << false << 5 << false;
}

void TestFileHeader::writeFailures()
{
    QFETCH(qint64, limit);
    QFETCH(bool, shortWrites);
    QFETCH(int, id);
    QFETCH(bool, seekFails);
    FaultyDevice device;
    device.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    device.setWriteLimit(limit, shortWrites ? FaultyDevice::Mode::Short : FaultyDevice::Mode::Error);
    device.setSeekFails(seekFails);
    // Device errors, short writes, a failed seek and ids outside 1 to 4 all end in the same code.
    QCOMPARE(VYRCrypto::writeFileHeader(&device, kNonce.constData(), QDateTime(),
                                        QStringLiteral("name"), id, &m_key),
             14);
}

void TestFileHeader::readFileIV()
{
    char iv[16];
    QByteArray full = headerBytes(QDateTime(), QStringLiteral("x"), 1, m_key) + "tail";
    QBuffer buffer(&full);
    buffer.open(QIODevice::ReadOnly);
    // Filled with a non-zero pattern, so the zeros expected below must have been written by the
    // call.
    std::memset(iv, 0x55, sizeof iv);
    QCOMPARE(VYRCrypto::readFileIV(&buffer, iv), 0);
    QCOMPARE(QByteArray(iv, 16), kNonce + QByteArray(8, 0));
    QCOMPARE(buffer.pos(), qint64(512));

    // A file shorter than the nonce leaves the missing bytes zero.
    QByteArray three("\x01\x02\x03", 3);
    QBuffer shortBuffer(&three);
    shortBuffer.open(QIODevice::ReadOnly);
    std::memset(iv, 0x55, sizeof iv);
    QCOMPARE(VYRCrypto::readFileIV(&shortBuffer, iv), 0);
    QCOMPARE(QByteArray(iv, 16), three + QByteArray(13, 0));
}

void TestFileHeader::generateIV()
{
    QByteArray a, b;
    QCOMPARE(VYRCrypto::generateIV(&a), 0);
    QCOMPARE(VYRCrypto::generateIV(&b), 0);
    QCOMPARE(a.size(), 16);
    QCOMPARE(a.mid(8), QByteArray(8, 0));
    // Two draws of 8 random bytes are equal with a chance of 1 in 2^64.
    QVERIFY(a.left(8) != b.left(8));

    VYRCrypto::setRandomSource(failingSource);
    QByteArray unchanged("keep");
    const int result = VYRCrypto::generateIV(&unchanged);
    // The source is shared by the whole process, so it is taken out before the comparisons: a
    // failed one returns from the test at once.
    VYRCrypto::setRandomSource(nullptr);
    QCOMPARE(result, 1);
    QCOMPARE(unchanged, QByteArray("keep"));
}

QTEST_GUILESS_MAIN(TestFileHeader)
#include "tst_fileheader.moc"
