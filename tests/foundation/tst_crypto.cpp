/*
 * Checks the ciphers, keys, random draws and file digests of VYRCrypto and VYRKey. Transform tests
 * run the library in place on repeatable data and compare with the slow second implementation in
 * ref; others use fixed answers or properties such as uniqueness. The random source is state
 * shared by the whole process: tests replace it through setRandomSource, and cleanup() resets it
 * after each one. Tests that fork let the child report through its exit status or a pipe and keep
 * the checks in the parent.
 */
#include "vyrcrypto.h"
#include "vyrkey.h"

#include <QTemporaryDir>
#include <QtTest>
#include <QThread>

#include <openssl/evp.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

// An independent reference: single AES-128 blocks (ECB) and the formulas of
// the two keystream schemes, byte by byte.
namespace ref {

QByteArray aesBlock(const QByteArray &key16, const QByteArray &block)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                       reinterpret_cast<const unsigned char *>(key16.constData()), nullptr);
    // The input is exactly one block of 16 bytes, so with padding off a single update gives the
    // whole result and no final call is needed.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray out(16, 0);
    int n = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
                      reinterpret_cast<const unsigned char *>(block.constData()), 16);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// Eight bytes with the highest first: be64(33) is seven zero bytes followed by 0x21.
QByteArray be64(quint64 j)
{
    QByteArray b(8, 0);
    for (int i = 7; i >= 0; --i) {
        b[i] = char(j & 0xff);
        j >>= 8;
    }
    return b;
}

// The result has the length of a, and b must be at least as long.
QByteArray xored(QByteArray a, const QByteArray &b)
{
    for (int i = 0; i < a.size(); ++i)
        a[i] = char(a[i] ^ b[i]);
    return a;
}

// Ids 1 to 4 give 1, 2, 4 and 8 layers, and 0 means no encryption.
int layers(int id)
{
    return id == 0 ? 0 : (1 << (id - 1));
}

// XORs each byte with a keystream that depends only on its absolute position, so data may start
// anywhere and the same call decrypts. Id 0 returns the data as it is.
QByteArray fileScheme(QByteArray data, qint64 pos, const QByteArray &nonce, int id, const QByteArray &key)
{
    const int L = layers(id);
    if (L == 0)
        return data;
    const QByteArray k0 = key.mid(0, 16);
    QHash<quint64, QByteArray> cache;
    for (int i = 0; i < data.size(); ++i) {
        // The position splits into a block number and an offset within the block: 517 is block 32,
        // offset 5. The cache spares computing a block again for its other 15 bytes.
        const quint64 j = quint64(pos + i) >> 4;
        if (!cache.contains(j)) {
            const QByteArray c = nonce.left(8) + be64(j);
            QByteArray s = aesBlock(k0, c);
            // Above one layer a second encrypted block is mixed in, whose input is the whole
            // counter block XORed with the last key block in use. For id 4, L is 8 and that is key
            // bytes 112 to 127.
            if (L > 1)
                s = xored(s, aesBlock(k0, xored(c, key.mid(16 * (L - 1), 16))));
            cache.insert(j, s);
        }
        data[i] = char(data[i] ^ cache[j][int((pos + i) & 15)]);
    }
    return data;
}

// Takes the layer count itself, not an id. The keystream is the XOR of L encrypted blocks, all
// under the first 16 key bytes and told apart by their nonces.
QByteArray containerScheme(QByteArray data, qint64 pos, const QByteArray &nonce, int L, const QByteArray &key)
{
    const QByteArray k0 = key.mid(0, 16);
    QHash<quint64, QByteArray> cache;
    for (int i = 0; i < data.size(); ++i) {
        const quint64 j = quint64(pos + i) >> 4;
        if (!cache.contains(j)) {
            QByteArray s(16, 0);
            for (int layer = 0; layer < L; ++layer) {
                QByteArray n = nonce.left(8);
                // Layer 0 keeps the nonce, so one layer is plain CTR. Higher layers change only
                // the nonce half, layer 2 with key bytes 32 to 39, while fileScheme changes the
                // counter half as well.
                if (layer > 0)
                    n = xored(n, key.mid(16 * layer, 8));
                s = xored(s, aesBlock(k0, n + be64(j)));
            }
            cache.insert(j, s);
        }
        data[i] = char(data[i] ^ cache[j][int((pos + i) & 15)]);
    }
    return data;
}

// OpenSSL's own CTR mode, as a check that does not rest on the formulas above. CTR keeps the
// length, so the data is encrypted in place.
QByteArray ctr(QByteArray data, const QByteArray &key16, const QByteArray &iv)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr,
                       reinterpret_cast<const unsigned char *>(key16.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    int n = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(data.data()), &n,
                      reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    EVP_CIPHER_CTX_free(ctx);
    return data;
}

} // namespace ref

namespace {
// Repeatable test bytes: the same length and seed give the same data, and a shorter result is the
// start of a longer one. The unsigned overflow is intended. The top byte is used because the low
// bits of such a generator repeat quickly.
QByteArray pattern(int len, int seed = 1)
{
    QByteArray b(len, 0);
    quint32 x = quint32(seed) * 2654435761u + 7;
    for (int i = 0; i < len; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 24);
    }
    return b;
}

const QByteArray kNonce = QByteArray::fromHex("0102030405060708");

int g_randomCalls = 0;
// The first call fills all eight key blocks with the same bytes 0 to 15. On the second call byte i
// is i * 7 + 2 modulo 256, so the blocks start with 2, 114, 226, 82 and so on, and all differ.
bool duplicateBlocksFirst(unsigned char *out, int len)
{
    ++g_randomCalls;
    for (int i = 0; i < len; ++i)
        out[i] = static_cast<unsigned char>(g_randomCalls == 1 ? (i % 16) : (i * 7 + g_randomCalls));
    return true;
}
bool failingSource(unsigned char *, int)
{
    return false;
}
}

class TestCrypto : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test, also after a failed one, so a replaced source cannot leak
    // into the next.
    void cleanup() { VYRCrypto::setRandomSource(nullptr); }

    void cipherProps_data();
    void cipherProps();

    void schemesAgainstReference_data();
    void schemesAgainstReference();
    void oneLayerIsPlainCtr();
    void schemesDifferAboveOneLayer();
    void unalignedSliceMatchesWhole();
    void keystreamBlockAndCounter();
    void shortKeyReadsNoFurther();
    void unknownCipherLeavesBuffer();

    void randomKeyBlocksDiffer();
    void randomKeyIsRedrawn();
    void randomFailureEndsWithError();
    void reservedDrawsAreUnique();
    void forkedChildDrawsItsOwnNonces();
    void hexRoundTripAndCopies();
    void streamForm();
    void keyWrap();
    void concurrentFirstUse();

    void fileDigest_data();
    void fileDigest();

    void passwordKnownAnswers_data();
    void passwordKnownAnswers();
    void passwordLatin1();
    void passwordOneCharacterChangesEveryBlock();
};

void TestCrypto::cipherProps_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::newRow("1") << 1 << "AES128" << 128;
    QTest::newRow("2") << 2 << "AES256" << 256;
    QTest::newRow("3") << 3 << "AES512" << 512;
    QTest::newRow("4") << 4 << "AES1024" << 1024;
}

void TestCrypto::cipherProps()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, bits);
    VYRCipherProps p(id);
    QCOMPARE(p.name, name);
    QCOMPARE(p.bits, bits);
    // Each layer stands for 128 bits, so AES1024 must report 8, in step with ref::layers().
    QCOMPARE(p.layers(), bits / 128);
}

void TestCrypto::schemesAgainstReference_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<int>("length");
    // Makes 125 rows. The positions lie inside the first block, on its last byte, at the start of
    // the second, and at offset 5 of block 32. The lengths include an empty buffer and 20 bytes,
    // which need more than one block.
    for (int id = 0; id <= 4; ++id)
        for (qint64 pos : {0, 5, 15, 16, 517})
            for (int len : {0, 1, 20, 64, 65536})
                QTest::addRow("id%d-pos%lld-len%d", id, pos, len) << id << pos << len;
}

void TestCrypto::schemesAgainstReference()
{
    QFETCH(int, id);
    QFETCH(qint64, position);
    QFETCH(int, length);
    VYRKey key;
    const QByteArray keyBytes = key.keyBytes(1024);
    // The seed depends on the row, so different ids and positions work on different data.
    const QByteArray plain = pattern(length, id * 31 + int(position));

    QByteArray file = plain;
    QCOMPARE(VYRCrypto::encryptBuffer(file.data(), file.size(), position, kNonce.constData(), id, &key), 0);
    QCOMPARE(file, ref::fileScheme(plain, position, kNonce, id, keyBytes));
    // The same operation decrypts.
    QCOMPARE(VYRCrypto::decryptBuffer(file.data(), file.size(), position, kNonce.constData(), id, &key), 0);
    QCOMPARE(file, plain);

    // For id 0 only the file scheme is checked, which must return 0 and leave the data alone.
    if (id == 0)
        return;
    QByteArray container = plain;
    QCOMPARE(VYRCrypto::applyContainerScheme(container.data(), container.size(), position,
                                             kNonce.constData(), id, key), 0);
    QCOMPARE(container, ref::containerScheme(plain, position, kNonce, ref::layers(id), keyBytes));
    VYRCrypto::applyContainerScheme(container.data(), container.size(), position, kNonce.constData(), id, key);
    QCOMPARE(container, plain);
}

void TestCrypto::oneLayerIsPlainCtr()
{
    VYRKey key;
    const QByteArray plain = pattern(64);
    // The CTR start value is the nonce followed by a zero 64-bit counter, which is the counter
    // block of position 0 in both schemes.
    const QByteArray expected = ref::ctr(plain, key.keyBytes(128), kNonce + QByteArray(8, 0));
    QByteArray a = plain;
    VYRCrypto::encryptBuffer(a.data(), a.size(), 0, kNonce.constData(), 1, &key);
    QCOMPARE(a, expected);
    QByteArray b = plain;
    VYRCrypto::applyContainerScheme(b.data(), b.size(), 0, kNonce.constData(), 1, key);
    QCOMPARE(b, expected);
}

void TestCrypto::schemesDifferAboveOneLayer()
{
    VYRKey key;
    // Starts at 2 because the schemes agree for one layer. The second check makes sure that the
    // data was changed at all.
    for (int id = 2; id <= 4; ++id) {
        QByteArray a = pattern(256), b = pattern(256);
        VYRCrypto::encryptBuffer(a.data(), a.size(), 0, kNonce.constData(), id, &key);
        VYRCrypto::applyContainerScheme(b.data(), b.size(), 0, kNonce.constData(), id, key);
        QVERIFY(a != b);
        QVERIFY(a != pattern(256));
    }
}

void TestCrypto::unalignedSliceMatchesWhole()
{
    VYRKey key;
    for (int id = 1; id <= 4; ++id) {
        QByteArray whole = pattern(32);
        VYRCrypto::encryptBuffer(whole.data(), 32, 0, kNonce.constData(), id, &key);
        // Bytes 5 to 24 start in the middle of a block and cross the border at 16. Encrypted alone
        // at position 5, they must equal the same part of the whole.
        QByteArray slice = pattern(32).mid(5, 20);
        VYRCrypto::encryptBuffer(slice.data(), 20, 5, kNonce.constData(), id, &key);
        QCOMPARE(slice, whole.mid(5, 20));

        QByteArray wholeC = pattern(32);
        VYRCrypto::applyContainerScheme(wholeC.data(), 32, 0, kNonce.constData(), id, key);
        QByteArray sliceC = pattern(32).mid(5, 20);
        VYRCrypto::applyContainerScheme(sliceC.data(), 20, 5, kNonce.constData(), id, key);
        QCOMPARE(sliceC, wholeC.mid(5, 20));
    }
}

void TestCrypto::keystreamBlockAndCounter()
{
    VYRKey key;
    const QByteArray kb = key.keyBytes(1024);
    for (int id = 1; id <= 4; ++id) {
        const int L = ref::layers(id);
        // The counter block of block 33, which covers the file from byte 528.
        const QByteArray counter = kNonce + ref::be64(33);
        unsigned char out[16];
        VYRCrypto::keystreamBlock(reinterpret_cast<const unsigned char *>(counter.constData()), out, key, L);
        // Encrypting zeros yields the keystream itself, so the reference can be compared with the
        // single block directly.
        QByteArray zeros(16, 0);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 16),
                 ref::fileScheme(zeros, 33 * 16, kNonce, id, kb));
    }
    unsigned char c[16];
    // Starts with a value that makeCounter() must overwrite. It has to become 0 even though 517 is
    // not on a block border.
    unsigned int num = 99;
    VYRCrypto::makeCounter(c, &num, kNonce.constData(), 517, key.data(), VYRKey::Size, 2);
    QCOMPARE(num, 0u);
    // Layer 2 XORs the nonce with key bytes 32 to 39, and position 517 gives counter 32.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(c), 16),
             ref::xored(kNonce, kb.mid(32, 8)) + ref::be64(517 >> 4));
    // Layer 0 leaves the nonce unchanged, and position 16 is the start of block 1.
    VYRCrypto::makeCounter(c, &num, kNonce.constData(), 16, key.data(), VYRKey::Size, 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(c), 16), kNonce + ref::be64(1));
}

void TestCrypto::shortKeyReadsNoFurther()
{
    // A key rebuilt from short hex text: the transforms see zeros beyond it.
    VYRKey shortKey(QStringLiteral("00112233445566778899aabbccddeeff"));
    QCOMPARE(shortKey.length(), 16);
    // Id 4 works with 128 key bytes: the 16 that exist and 112 zeros in place of the rest.
    QByteArray padded = shortKey.keyBytes(128) + QByteArray(112, 0);
    QByteArray a = pattern(100);
    QCOMPARE(VYRCrypto::encryptBuffer(a.data(), a.size(), 3, kNonce.constData(), 4, &shortKey), 0);
    QCOMPARE(a, ref::fileScheme(pattern(100), 3, kNonce, 4, padded));
    QByteArray b = pattern(100);
    VYRCrypto::applyContainerScheme(b.data(), b.size(), 3, kNonce.constData(), 4, shortKey);
    QCOMPARE(b, ref::containerScheme(pattern(100), 3, kNonce, 8, padded));
}

void TestCrypto::unknownCipherLeavesBuffer()
{
    VYRKey key;
    // The values just outside the range 0 to 4, and one far away. A refusal must show in the
    // return value and leave the buffer as it was, so the caller still has its data.
    for (int id : {-1, 5, 99}) {
        QByteArray a = pattern(40);
        QVERIFY(VYRCrypto::encryptBuffer(a.data(), a.size(), 0, kNonce.constData(), id, &key) != 0);
        QCOMPARE(a, pattern(40));
        QVERIFY(VYRCrypto::applyContainerScheme(a.data(), a.size(), 0, kNonce.constData(), id, key) != 0);
        QCOMPARE(a, pattern(40));
    }
}

void TestCrypto::randomKeyBlocksDiffer()
{
    for (int n = 0; n < 50; ++n) {
        VYRKey key;
        QCOMPARE(key.length(), 128);
        QSet<QByteArray> blocks;
        for (int b = 0; b < 8; ++b)
            blocks.insert(key.keyBytes(1024).mid(16 * b, 16));
        // The set drops equal entries, so a size of 8 means that no two blocks of the key are the
        // same.
        QCOMPARE(blocks.size(), 8);
    }
}

void TestCrypto::randomKeyIsRedrawn()
{
    g_randomCalls = 0;
    VYRCrypto::setRandomSource(duplicateBlocksFirst);
    VYRKey key;
    // The first draw has eight equal blocks and must be thrown away; the second has none and must
    // be kept, so exactly two calls are made.
    QCOMPARE(g_randomCalls, 2);
    QByteArray second(128, 0);
    // The source counts up before it fills, so starting from 1 repeats the bytes of the second
    // draw.
    g_randomCalls = 1;
    duplicateBlocksFirst(reinterpret_cast<unsigned char *>(second.data()), 128);
    QCOMPARE(key.keyBytes(1024), second);
}

void TestCrypto::randomFailureEndsWithError()
{
    // The failure is expected to end the process, so it is provoked in a child.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        VYRCrypto::setRandomSource(failingSource);
        // The constructor itself must end the process. Getting past it leads to exit status 0,
        // which the last check in the parent rejects.
        VYRKey key;
        _exit(0); // not reached when the failure is handled
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Only a regular exit with an error status passes; death by a signal does not.
    QVERIFY(WIFEXITED(status));
    QVERIFY(WEXITSTATUS(status) != 0);
}

// Nonces and ids come from a reserve per thread: every draw is new, also
// across refills and threads; ids are random ones; a test's generator is
// asked for nonces, never for ids.
void TestCrypto::reservedDrawsAreUnique()
{
    QSet<QByteArray> nonces;
    QSet<QUuid> ids;
    std::mutex mutex;
    // Runs in two threads at once, 3000 draws each. A failed check leaves only the lambda, but the
    // missing draws then show in the set sizes.
    auto draw = [&] {
        for (int i = 0; i < 3000; ++i) {
            char nonce[8];
            QVERIFY(VYRCrypto::nonceBytes(nonce, 8));
            const QUuid id = VYRCrypto::randomUuid();
            QCOMPARE(id.version(), QUuid::Random);
            QCOMPARE(id.variant(), QUuid::DCE);
            // Taken after the draws, so it guards the sets without keeping the threads from
            // drawing at the same time.
            const std::lock_guard<std::mutex> lock(mutex);
            nonces.insert(QByteArray(nonce, 8));
            ids.insert(id);
        }
    };
    std::thread other(draw);
    draw();
    other.join();
    QCOMPARE(nonces.size(), 6000);
    QCOMPARE(ids.size(), 6000);

    // With a failing source a nonce must be refused, even though this thread has drawn from its
    // reserve before. Ids do not ask that source and still come.
    VYRCrypto::setRandomSource(failingSource);
    char nonce[8];
    QVERIFY(!VYRCrypto::nonceBytes(nonce, 8));
    QVERIFY(!VYRCrypto::randomUuid().isNull());
}

// A child forked after the parent filled its reserve must not hand out the
// bytes the parent hands out next: two files would share a keystream.
void TestCrypto::forkedChildDrawsItsOwnNonces()
{
    constexpr int kDraws = 64;
    char first[8];
    // This draw comes before the fork, so that the child inherits a reserve already in use.
    QVERIFY(VYRCrypto::nonceBytes(first, 8));
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        char drawn[kDraws * 8];
        // The child makes no test checks, as it is a copy of the whole test run; exit codes 2 and
        // 3 tell the parent what failed.
        for (int i = 0; i < kDraws; ++i) {
            if (!VYRCrypto::nonceBytes(drawn + 8 * i, 8))
                _exit(2);
        }
        // The 512 bytes fit into a pipe's buffer, so the child can finish before the parent reads.
        const bool sent = ::write(fds[1], drawn, sizeof drawn) == ssize_t(sizeof drawn);
        _exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    QSet<QByteArray> seen{QByteArray(first, 8)};
    for (int i = 0; i < kDraws; ++i) {
        char nonce[8];
        QVERIFY(VYRCrypto::nonceBytes(nonce, 8));
        seen.insert(QByteArray(nonce, 8));
    }
    char theirs[kDraws * 8];
    qint64 got = 0;
    // A read may return less than asked for, hence the loop. The parent has closed its own write
    // end, so a child that dies early gives an end of file here and not an endless wait.
    while (got < qint64(sizeof theirs)) {
        const ssize_t n = ::read(fds[0], theirs + got, sizeof theirs - size_t(got));
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(got, qint64(sizeof theirs));
    for (int i = 0; i < kDraws; ++i)
        seen.insert(QByteArray(theirs + 8 * i, 8));
    // One draw before the fork and 64 from each process make 129 values, and any repeat would make
    // the set smaller.
    QCOMPARE(seen.size(), 2 * kDraws + 1);
}

void TestCrypto::hexRoundTripAndCopies()
{
    VYRKey key;
    const QString hex = key.toHex();
    // 128 key bytes are 256 hex digits.
    QCOMPARE(hex.size(), 256);
    QCOMPARE(hex, hex.toLower());
    VYRKey rebuilt(hex);
    QCOMPARE(rebuilt.toHex(), hex);
    QVERIFY(rebuilt == key);

    auto *copy = new VYRKey(key);
    VYRKey second = key;
    delete copy; // the first copy to go must not wipe the others
    QCOMPARE(second.toHex(), hex);
    QCOMPARE(key.toHex(), hex);
    QCOMPARE(key.keyBytes(256).size(), 32);
    // keyBytes() counts in bits: 256 asks for the first 32 bytes of the key.
    QCOMPARE(key.keyBytes(256), QByteArray::fromHex(hex.toLatin1()).left(32));
}

void TestCrypto::streamForm()
{
    VYRKey key;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Writer and reader must set the same stream version, here and below.
        out.setVersion(QDataStream::Qt_5_9);
        out << key;
    }
    // A byte array is streamed as a 32-bit big-endian length and then its bytes; 128 is 00000080
    // in hex.
    QCOMPARE(bytes.size(), 4 + 128);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000080"));
    QCOMPARE(bytes.mid(4), key.keyBytes(1024));
    VYRKey back(QString(), false);
    {
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_9);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
    }
    QVERIFY(back == key);

    // A key entry of the wrong length is refused.
    QByteArray shortEntry;
    {
        QDataStream out(&shortEntry, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        // Well formed as a byte array but half as long as a key, so only the key's own length
        // check can refuse it. The target must keep its old value.
        out << QByteArray(64, 'k');
    }
    QDataStream in(shortEntry);
    in.setVersion(QDataStream::Qt_5_9);
    VYRKey untouched = key;
    in >> untouched;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(untouched == key);
}

void TestCrypto::keyWrap()
{
    VYRKey vaultKey;
    const QByteArray plain = vaultKey.keyBytes(1024);
    // With false as second argument the text is a password to derive the key from; the constructor
    // with text alone reads hex. The two passwords differ only in the case of one letter.
    VYRKey passwordKey(QStringLiteral("secret"), false);
    VYRKey other(QStringLiteral("Secret"), false);

    VYRKey copy = vaultKey;
    QCOMPARE(vaultKey.encrypt(passwordKey), 0);
    QCOMPARE(copy.keyBytes(1024), plain); // copies keep their bytes
    // Wrapping is the container scheme with 8 layers, applied to the key's own 128 bytes at
    // position 0 with eight zero bytes as nonce.
    QCOMPARE(vaultKey.keyBytes(1024),
             ref::containerScheme(plain, 0, QByteArray(8, 0), 8, passwordKey.keyBytes(1024)));

    // Copied while still wrapped, so that the same bytes can be opened with the wrong password
    // too.
    VYRKey wrong = vaultKey;
    QCOMPARE(vaultKey.decrypt(passwordKey), 0);
    QCOMPARE(vaultKey.keyBytes(1024), plain);
    wrong.decrypt(other);
    QVERIFY(wrong.keyBytes(1024) != plain);
}

void TestCrypto::concurrentFirstUse()
{
    // A key has only one first use, so each round makes a new one to give the threads another
    // chance to collide.
    for (int round = 0; round < 5; ++round) {
        VYRKey key; // fresh: no thread has used it yet
        // At position 9 the 4103 bytes take the last 7 of block 0 and then 256 whole blocks, so
        // both partial and full blocks are covered.
        const QByteArray plain = pattern(4096 + 7, round);
        const QByteArray expected = ref::fileScheme(plain, 9, kNonce, 3, key.keyBytes(1024));
        std::atomic<int> mismatches{0};
        std::atomic<bool> go{false};
        QList<QThread *> threads;
        for (int t = 0; t < 16; ++t) {
            threads << QThread::create([&] {
                // Holds each thread back until all 16 have been started, so that their first uses
                // of the key fall together.
                while (!go.load())
                    QThread::yieldCurrentThread();
                for (int i = 0; i < 20; ++i) {
                    QByteArray b = plain;
                    VYRCrypto::decryptBuffer(b.data(), b.size(), 9, kNonce.constData(), 3, &key);
                    if (b != expected)
                        ++mismatches;
                }
            });
            threads.last()->start();
        }
        go = true;
        // The lambdas refer to locals of this round, so all threads must have ended before those
        // go out of scope and before the count is read.
        for (QThread *t : threads) {
            t->wait();
            delete t;
        }
        QCOMPARE(mismatches.load(), 0);
    }
}

void TestCrypto::passwordKnownAnswers_data()
{
    // The expected value is hex text of 256 digits, the form that toHex() returns.
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");
    // Computed once with an independent script from the derivation's definition.
    QTest::newRow("empty") << QString() << QByteArray(
        "3c5546f08fd364cf9eff4c41b06badd7ed45ab8c2cd68087aa3cd12ba849de575158f91f6c6f90a70a8ca09e2cdea740"
        "5b702e89cc762a8001cb719b18771425696972b5a6551ce84dd0f0960fcef9b78a9c881dc3e0495dc8b7b0adcc46cf44"
        "3e79fd822107db199674c0da9a12308bd7c8fd732e57363eb0a7c3bcef0082c7");
    QTest::newRow("ordinary") << QStringLiteral("Correct horse 42!") << QByteArray(
        "d4a95e5c688054ce7989f4c23cd6958705b9b320cb85b0864d4a69a824f4e607b9a4e1b38b3ca0a6edfa181da0639f10"
        "b38c36252b251a81e6bdc91894ca2c7581956a1941062ce9aaa648158373c1e7626090b124b3795c2fc1082e40fbf714"
        "d685e52ec654eb187102785916af08db3f34e5dfc904063f57d17b3f63bdba97");
}

void TestCrypto::passwordKnownAnswers()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    VYRKey key(password, false);
    QCOMPARE(key.length(), 128);
    QCOMPARE(key.toHex().toLatin1(), expected);
    // A second derivation must give the same key, as nothing random may enter it.
    QCOMPARE(VYRKey(password, false).toHex().toLatin1(), expected);
}

void TestCrypto::passwordLatin1()
{
    // The euro sign has no Latin-1 form and becomes a question mark, so both passwords give one
    // key. The accented letter in the next check has such a form and must stay distinct.
    QCOMPARE(VYRKey(QStringLiteral("a\u20acb"), false).toHex(), VYRKey(QStringLiteral("a?b"), false).toHex());
    QVERIFY(VYRKey(QStringLiteral("a\u00e9b"), false).toHex() != VYRKey(QStringLiteral("a?b"), false).toHex());
}

void TestCrypto::passwordOneCharacterChangesEveryBlock()
{
    const QByteArray a = VYRKey(QStringLiteral("password1"), false).keyBytes(1024);
    const QByteArray b = VYRKey(QStringLiteral("password2"), false).keyBytes(1024);
    // A change in the last character must reach all eight blocks, not just one part of the key.
    for (int block = 0; block < 8; ++block)
        QVERIFY(a.mid(16 * block, 16) != b.mid(16 * block, 16));
}

// Generates main() with a core application, without a need for a display. The definitions after it
// are still found, since the class is already declared.
QTEST_GUILESS_MAIN(TestCrypto)
void TestCrypto::fileDigest_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("abc") << QByteArray("abc") << qint64(3)
                         << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    QTest::newRow("empty") << QByteArray() << qint64(0)
                           << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Larger than one read of the digest.
    QTest::newRow("a million a") << QByteArray(1000000, 'a') << qint64(1000000)
                                 << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // size is the length that the caller expects. One byte too many or too few must give an empty
    // result, not the digest of what is there.
    QTest::newRow("shorter than said") << QByteArray("abc") << qint64(4) << QByteArray();
    QTest::newRow("longer than said") << QByteArray("abc") << qint64(2) << QByteArray();
}

void TestCrypto::fileDigest()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QByteArray, digest);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Flushes the buffered bytes, so that fileDigest() finds the whole content when it opens the
    // path itself.
    file.close();
    QCOMPARE(VYRCrypto::fileDigest(path, size), digest);
    // No file, or no regular file: no digest.
    QCOMPARE(VYRCrypto::fileDigest(dir.filePath(QStringLiteral("missing")), size), QByteArray());
    // A directory exists but is no regular file, so it is refused like the missing path.
    QCOMPARE(VYRCrypto::fileDigest(dir.path(), size), QByteArray());
}

#include "tst_crypto.moc"
