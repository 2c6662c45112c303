/*
 * Pins stored bytes by hashing what the library writes and comparing the result with recorded
 * SHA-256 digests, at three levels: the buffer schemes, a whole user file and a whole container
 * file. Each test takes its rows from a table of inputs and digests, builds a repeatable
 * plaintext, and runs it under one fixed key and nonce. The random source and the AES path switch
 * are global settings, so a test sets them just before use and cleanup() resets them after each
 * row. The file tests also read their output back, so a matching digest is backed by a round trip.
 */
#include "aesvector.h"
#include "filecipher.h"
#include "testfiles.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrkey.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Stored bytes pinned down: a fixed plaintext under a fixed key and nonce
// must give exactly the bytes the formats have always had, whatever the
// transforms do to be fast. The digests were recorded before the transforms
// were last reworked for speed.
namespace {

// The bytes wrap modulo 256: byte 0 is 11, byte 1 is 48 and byte 7 is 270 - 256 = 14. As 37 is
// odd, no value repeats within 256 positions, so key bytes that are swapped or skipped change the
// result.
VYRKey fixedKey()
{
    QByteArray bytes(VYRKey::Size, 0);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    return VYRKey::fromBytes(bytes);
}

// The zero at index 2 would end a C string early, and the bytes from 0x80 up are negative where
// char is signed, so a nonce handled as text or sign-extended gives other digests.
const char kNonce[8] = {'\x5a', '\x11', '\x00', '\xff', '\x80', '\x7e', '\x02', '\x39'};

// Replaces the random source during encryption. A request of any length starts again at the first
// nonce byte and repeats the eight, so 12 bytes are the whole nonce and then its first four. That
// makes the output independent of how often the source is asked.
bool fixedNonce(unsigned char *out, int len)
{
    for (int i = 0; i < len; ++i)
        out[i] = static_cast<unsigned char>(kNonce[i % 8]);
    return true;
}

// Above one layer the file scheme has two paths (AES on 256-bit registers
// where the processor has it, counter-mode passes otherwise): rows of those
// ids run once on each.
bool usePath(bool vector)
{
    // The switch is a request: where the processor lacks the instructions, enabled() stays false
    // after setEnabled(true). Reading it back lets the caller skip the row, where it would
    // otherwise run the portable path under the vector name.
    AesVector::setEnabled(vector);
    return AesVector::enabled() == vector;
}

const char *pathName(bool vector)
{
    return vector ? "vector" : "portable";
}

// toHex() gives lower-case digits, so the digests in the tables must be lower case too.
QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Sizes on both sides of the point where whole files are moved by a
// pipeline of threads, and not a multiple of a block.
constexpr int kSmall = 5003;
// This is 3145728 + 4099 = 3149827 bytes, which leaves 3 bytes after the last full block of 16;
// kSmall leaves 11.
constexpr int kLarge = (3 << 20) + 4099;

} // namespace

class TestFixedBytes : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after each data row, failed ones too. A failing QCOMPARE returns from the
    // test at once, possibly before its own reset, and without this the next rows would inherit
    // the fixed nonce or the portable path.
    void cleanup()
    {
        VYRCrypto::setRandomSource(nullptr);
        AesVector::setEnabled(true);
    }

    void buffers_data();
    void buffers();
    void userFile_data();
    void userFile();
    void containerFile_data();
    void containerFile();

private:
    // Lives as long as the test object and is deleted with it. The rows reuse the same few file
    // names in it, so they can't run side by side.
    QTemporaryDir m_dir;
};

// Position 517 is 32 blocks of 16 bytes plus 5, so those rows start in the middle of a block,
// while position 0 starts on a boundary. For id 1 the file and container digests are equal; from
// id 2 on the two schemes differ, so their digests can't be swapped.
void TestFixedBytes::buffers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("container");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<bool>("vector");
    struct Row { int id; bool container; qint64 position; const char *digest; };
    const Row rows[] = {
        {1, false, 0,
            "0e45dcd95d94c8f7d92828b9536f4e637621d452a9b56ecca48ef47cd069a654"},
        {1, false, 517,
            "2a7c088b0c1802052530e38a5f95d2aeaff1a4504c771dbbf02d626cad04235c"},
        {2, false, 0,
            "ad5ea5e5af168305c2248180abd061ecbe2a4b128566523409146a65d6fa0cc0"},
        {2, false, 517,
            "8fb0a9bd4972275f7c56e23c72c68e7c788b3ca3e49c30570363476dfc7d9211"},
        {3, false, 0,
            "918fc41b67a4d5122800825bb5cd9118ea1bbf4436074ebbfb3c236c02250bb6"},
        {3, false, 517,
            "d1a265120da2f9dfdbbca0e8d1996256c43f422dee34ebdbf32fe3dfe57d830c"},
        {4, false, 0,
            "1e43dc64dc44f4ea5980418e94a2d4f76acd71e6205077cd2060ee281197edcf"},
        {4, false, 517,
            "724131c0180443e846df1509ce6f46c82dd8943fd488b93dfddf685aaaf7b69f"},
        {1, true, 0,
            "0e45dcd95d94c8f7d92828b9536f4e637621d452a9b56ecca48ef47cd069a654"},
        {1, true, 517,
            "2a7c088b0c1802052530e38a5f95d2aeaff1a4504c771dbbf02d626cad04235c"},
        {2, true, 0,
            "306875d01e846342d202823c529bd5d99ae77d38b78145b33bfe6c89e5f25d49"},
        {2, true, 517,
            "87439ddbb7da72dbb8dd8a2e12665dfe646ab7091903b12f71d3aa4f38ebe5a3"},
        {3, true, 0,
            "c2f704f847c40cc70b3005b4a3ea88c36bfdd5231a99aba70a9d0be28940626e"},
        {3, true, 517,
            "a84346d3c9cee761e96dc01b3daa6efec976732395e658667c01f9704d1f7eff"},
        {4, true, 0,
            "00ca92961d44f1cc73b862b0af43ed2ed53ed8a6b53574d366a8742ea7889d99"},
        {4, true, 517,
            "c84b6360d3ca98c44112667564f11732e87e5f432be03a299e1c735851062e57"},
    };
    for (const Row &r : rows) {
        for (bool vector : {false, true}) {
            // Container rows and id 1 run once, on the portable setting. The six file rows of ids
            // 2 to 4 run twice against the same digest, which forces both paths to agree: 10 + 12
            // = 22 rows in all.
            if (vector && (r.container || r.id == 1))
                continue;
            QTest::addRow("%s id %d at %lld, %s", r.container ? "container" : "file", r.id,
                          r.position, pathName(vector))
                << r.id << r.container << r.position << QByteArray(r.digest) << vector;
        }
    }
}

void TestFixedBytes::buffers()
{
    QFETCH(int, id);
    QFETCH(bool, container);
    QFETCH(qint64, position);
    QFETCH(QByteArray, digest);
    QFETCH(bool, vector);
    if (!usePath(vector))
        QSKIP("this processor has no AES on 256-bit registers");
    const VYRKey key = fixedKey();
    // The seed is the id, so both positions and both paths of an id share one plaintext. The
    // length is 4375 blocks of 16 bytes plus one byte, which leaves a partial block at the end.
    const QByteArray plain = TestFiles::pattern(70001, quint32(id));
    // The copy shares its bytes with plain until data.data() is called below, which detaches it.
    // The transform then works in place on data, and plain is still there for the second check.
    QByteArray data = plain;
    const int result = container
        ? VYRCrypto::applyContainerScheme(data.data(), data.size(), position, kNonce, id, key)
        : VYRCrypto::applyFileScheme(data.data(), data.size(), position, kNonce, id, key);
    QCOMPARE(result, 0);
    QCOMPARE(sha256Hex(data), digest);
    if (!container) {
        // From a read-only buffer into another: the same bytes, the input kept.
        QByteArray out(plain.size(), '\0');
        // constData() doesn't detach, so a transform that wrote to its input would change plain
        // itself.
        QCOMPARE(VYRCrypto::applyFileScheme(plain.constData(), out.data(), plain.size(), position, kNonce, id, key), 0);
        QCOMPARE(out, data);
        // The expected pattern is generated afresh, because plain is the very buffer that might
        // have been written to.
        QCOMPARE(plain, TestFiles::pattern(70001, quint32(id)));
    }
}

void TestFixedBytes::userFile_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<bool>("vector");
    struct Row { int id; int size; const char *digest; };
    const Row rows[] = {
        {1, kSmall,
            "c4ae76eb88825f3752af53623210982cb11768fff10bfedcdfdb710c8f660c8f"},
        {1, kLarge,
            "9de2dac772201a09a8525cd79313cf9cac3eb17d4aa01f314e3fd3783bef7ccf"},
        {2, kSmall,
            "792e51c8a7c21960ac26acb40bce7c865a4efb3899eb17f85913cce53c7745b7"},
        {2, kLarge,
            "d590d429453769ddd41a24a5699974a3e3bf9a4fa82c6537e660903ddaf6499b"},
        {3, kSmall,
            "c1f9545654dedbc250fce062d9e74241beb4d84301d7ec3061f2ed95aab43f40"},
        {3, kLarge,
            "87aab6fe59079bf9d805cb31c17e432a23a731b9d61ef8d21cc7f32abfcafc06"},
        {4, kSmall,
            "0bf25ae060b4fea06bd42ef34caf5b7e47472d71d42e80d16ec81c52823f609f"},
        {4, kLarge,
            "886f5ed7650d8c46c609c3597c0beb946f3db007366d96b20b277b6fa703cca6"},
    };
    for (const Row &r : rows) {
        for (bool vector : {false, true}) {
            // Id 1 has a single path, so its two sizes run once and those of ids 2 to 4 twice: 2 +
            // 12 = 14 rows.
            if (vector && r.id == 1)
                continue;
            QTest::addRow("id %d, %d bytes, %s", r.id, r.size, pathName(vector))
                << r.id << r.size << QByteArray(r.digest) << vector;
        }
    }
}

void TestFixedBytes::userFile()
{
    QFETCH(int, id);
    QFETCH(int, size);
    QFETCH(QByteArray, digest);
    QFETCH(bool, vector);
    if (!usePath(vector))
        QSKIP("this processor has no AES on 256-bit registers");
    const QString source = m_dir.filePath(QStringLiteral("plain.bin"));
    const QString encrypted = m_dir.filePath(QStringLiteral("user.bin"));
    const QString decrypted = m_dir.filePath(QStringLiteral("back.bin"));
    // The seed depends on size and id, so each pair has its own plaintext, and changing either
    // constant or the pattern makes the recorded digest invalid.
    const QByteArray plain = TestFiles::pattern(size, quint32(size + id));
    QVERIFY(TestFiles::writeAll(source, plain));
    VYRKey key = fixedKey();
    // The fixed source is in place only while encryptFile() runs. If that check fails, the reset
    // below is not reached and cleanup() does it.
    VYRCrypto::setRandomSource(fixedNonce);
    // The path given here is a constant, not the real source path, whose temporary directory has
    // another name in each run.
    QCOMPARE(FileCipher::encryptFile(source, encrypted, QStringLiteral("/a/plain.bin"), id, &key), 0);
    VYRCrypto::setRandomSource(nullptr);
    // The header's time comes from the source's creation time: the four
    // bytes holding it are left out.
    const QByteArray bytes = TestFiles::readAll(encrypted);
    // The output is exactly the header and as many bytes as the plaintext has, with no padding or
    // trailer.
    QCOMPARE(bytes.size(), size + VYRCrypto::FileHeaderSize);
    // Offsets 0 to 9 and everything from 14 on are hashed, so a header field that moves across
    // offsets 10 to 13 changes the digest.
    QCOMPARE(sha256Hex(bytes.left(10) + bytes.mid(14)), digest);
    QCOMPARE(FileCipher::decryptFile(encrypted, decrypted, id, key), 0);
    QVERIFY(TestFiles::readAll(decrypted) == plain);
}

// Each id appears with an empty name and with a path. Their digests differ for the same payload,
// so the name affects the stored bytes and has to be the same on writing and reading.
void TestFixedBytes::containerFile_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("digest");
    struct Row { int id; const char *name; const char *digest; };
    const Row rows[] = {
        {1, "",
            "46faa4caab944f16cf49dcefa97be0fb09c7d00623815dad1e1881cd7f6057ba"},
        {1, "/Photos/2019/",
            "12a7896009e2c6bf70a0fd849e940d9177b501d35211b2094024a4fede835cad"},
        {2, "",
            "55a6240d8ee340d74df59f54b3687c64ab78e7039bd038ec7d919cc70432cf96"},
        {2, "/Photos/2019/",
            "c3bcd92e2e1859360cd7263e776941074713d759dce9bcf3ab50f2691515588c"},
        {3, "",
            "5096652a2bdd51b01792bb316d9a9ae8fbea5cd90f0ae3e3cfca788aba8d0fc4"},
        {3, "/Photos/2019/",
            "fc293675d01c8d7280ea7ff59fd7ea1d50dec2a3578b562fbd6e0cc34590e0cc"},
        {4, "",
            "9f2a9185f625615f83a9b00fd4e9e51af357613e687660a9fcef18fca50eeb95"},
        {4, "/Photos/2019/",
            "fa15f504d321919905f82f324c40eae49fca63e045985d1465fb0de702bcac97"},
    };
    for (const Row &r : rows)
        QTest::addRow("id %d, %s", r.id, *r.name ? "named" : "plain")
            << r.id << QString::fromUtf8(r.name) << QByteArray(r.digest);
}

void TestFixedBytes::containerFile()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QByteArray, digest);
    const QString path = m_dir.filePath(QStringLiteral("container.dat"));
    const QByteArray payload = TestFiles::pattern(kLarge, quint32(id * 3));
    VYRKey key = fixedKey();
    {
        // The inner block destroys the writer before the file is hashed and opened again; the
        // digest covers only what has reached the file by then.
        VYRCryptoFile f(path);
        VYRCrypto::setRandomSource(fixedNonce);
        // Only open() runs under the fixed source, so the digest holds only if the writes add no
        // random bytes of their own. The result is kept in a variable so that the source is reset
        // before a failed check can return.
        const int opened = f.open(QIODevice::WriteOnly | QIODevice::Truncate, id, &key, 3, name);
        VYRCrypto::setRandomSource(nullptr);
        QCOMPARE(opened, 0);
        // Small writes as QDataStream makes them, then one large one.
        QCOMPARE(f.write(payload.left(4)), qint64(4));
        QCOMPARE(f.write(payload.mid(4, 29)), qint64(29));
        // The writes end at offsets 4 and 33, neither a multiple of 16, so the large one starts
        // one byte into a block. The stored bytes must not depend on how the payload was split.
        QCOMPARE(f.write(payload.mid(33)), qint64(payload.size() - 33));
    }
    QCOMPARE(sha256Hex(TestFiles::readAll(path)), digest);
    VYRCryptoFile f(path);
    int readId = id;
    int version = 0;
    // A separate object reads the file, so nothing remembered by the writer can help. It gets the
    // same key and name, and the payload must come back whole.
    QCOMPARE(f.open(QIODevice::ReadOnly, &readId, key, &version, name), 0);
    QVERIFY(f.readAll() == payload);
}

QTEST_GUILESS_MAIN(TestFixedBytes)
#include "tst_fixedbytes.moc"
