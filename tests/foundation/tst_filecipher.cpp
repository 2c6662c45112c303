/*
 * Tests whole-file encryption and decryption, the block pipeline beneath them and the plain copy
 * to a target path. RefFileScheme recomputes the keystream from single AES blocks, so stored bytes
 * are checked without the cipher under test. Some tests compare content, sizes and positions;
 * others provoke failed opens, failed draws of random bytes, full disks and stops, and then look
 * at the return code and at what is left on disk. Files with random pauses make the reading and
 * writing stages wait for each other.
 */
#include "faultydevice.h"
#include "filecipher.h"
#include "plaincopy.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrkey.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reference for the file scheme built from single AES blocks (one context,
// keystream block by block).
class RefFileScheme
{
public:
    // Keeps a pointer into the key and owns the context, so the key must outlive the object and
    // the object must not be copied. m_ctx is created by its initialiser before this body runs.
    RefFileScheme(const VYRKey &key, int id) : m_key(key.data()), m_layers(1 << (id - 1))
    {
        EVP_EncryptInit_ex(m_ctx, EVP_aes_128_ecb(), nullptr, m_key, nullptr);
        EVP_CIPHER_CTX_set_padding(m_ctx, 0);
    }
    ~RefFileScheme() { EVP_CIPHER_CTX_free(m_ctx); }

    // The nonce pointer needs 8 readable bytes, so a whole stored file can be passed, as its
    // header begins with the nonce. The keystream of a block is kept until the position enters the
    // next one; -1 stands for no block yet.
    QByteArray apply(QByteArray data, qint64 pos, const char *nonce)
    {
        unsigned char s[16] = {};
        qint64 current = -1;
        for (int i = 0; i < data.size(); ++i) {
            const qint64 j = (pos + i) >> 4;
            if (j != current) {
                keystream(quint64(j), nonce, s);
                current = j;
            }
            data[i] = char(data[i] ^ s[(pos + i) & 15]);
        }
        return data;
    }

private:
    // Makes two encryptions at most, whatever the id: the counter block itself and, above one
    // layer, the same block with one 16-byte part of the key XORed in. The container scheme, in
    // contrast, encrypts once per layer and changes the nonce half alone.
    void keystream(quint64 j, const char *nonce, unsigned char *s)
    {
        unsigned char c[16];
        std::memcpy(c, nonce, 8);
        for (int b = 0; b < 8; ++b)
            c[8 + b] = static_cast<unsigned char>(j >> (8 * (7 - b)));
        int n = 0;
        EVP_EncryptUpdate(m_ctx, s, &n, c, 16);
        if (m_layers > 1) {
            unsigned char t[16], s2[16];
            // The key part of the last layer is used: offset 16 for id 2, 48 for id 3 and 112 for
            // id 4, which needs 128 key bytes. The XOR covers the block number as well as the
            // nonce.
            for (int b = 0; b < 16; ++b)
                t[b] = c[b] ^ m_key[16 * (m_layers - 1) + b];
            EVP_EncryptUpdate(m_ctx, s2, &n, t, 16);
            for (int b = 0; b < 16; ++b)
                s[b] ^= s2[b];
        }
    }

    EVP_CIPHER_CTX *m_ctx = EVP_CIPHER_CTX_new();
    const unsigned char *m_key;
    int m_layers;
};

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(gen.generate() & 0xff);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file whose reads or writes stop for a moment now and then, so that
// every stage of the pipeline both waits for the others and is waited for.
class HaltingFile : public QFile
{
public:
    HaltingFile(const QString &name, quint32 seed) : QFile(name), m_random(seed) {}
    int readPauses = 0;  // in 1 000 calls
    int writePauses = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        pause(readPauses);
        return QFile::readData(data, maxSize);
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        pause(writePauses);
        return QFile::writeData(data, size);
    }

private:
    void pause(int perThousand)
    {
        // bounded(1000) yields 0 to 999, so a setting of 0 never pauses and 500 pauses about every
        // second call, for just under 3 ms at the longest. Each file has its own generator, so
        // reader and writer share no state here.
        if (int(m_random.bounded(1000)) < perThousand)
            QThread::usleep(m_random.bounded(3000));
    }
    QRandomGenerator m_random;
};

bool failingSource(unsigned char *, int)
{
    return false;
}

} // namespace

class TestFileCipher : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void wrongIdOrKey();
    void openFailuresThrow();
    void noRandomBytesKeepsTarget();
    void encryptWriteFailureKeepsTarget_data();
    void encryptWriteFailureKeepsTarget();
    void decryptWriteFailures_data();
    void decryptWriteFailures();
    void decryptDamagedHeader();
    void pipelineStops_data();
    void pipelineStops();
    void unevenStages_data();
    void unevenStages();
    void plainCopyTargetKnownAbsent_data();
    void plainCopyTargetKnownAbsent();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    VYRKey m_key;
};

void TestFileCipher::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("id");
    // From 1 MiB on the blocks go through the threaded pipeline, whose
    // encryption starts with a slot 512 bytes short. Its slots end exactly
    // at the end of the content for decryption at 4 MiB, for encryption at
    // 2 MiB - 512.
    for (int size : {0, 1, 65535, 65536, 65537, 1 << 20, (2 << 20) - 512, 4 << 20,
                     (4 << 20) + 12345})
        for (int id = 1; id <= 4; ++id)
            QTest::addRow("%d bytes, id %d", size, id) << size << id;
}

void TestFileCipher::roundTrip()
{
    QFETCH(int, size);
    QFETCH(int, id);
    // The seed differs for each row because id stays below 7. Rows reuse the same file names, so
    // non-empty content left by an earlier row would not match.
    const QByteArray plain = randomBytes(size, quint32(size * 7 + id));
    const QString source = path(QStringLiteral("plain.bin"));
    const QString encrypted = path(QStringLiteral("enc.bin"));
    const QString decrypted = path(QStringLiteral("dec.bin"));
    QVERIFY(writeFile(source, plain));

    const QString name = QStringLiteral("/folder/plain.bin");
    QCOMPARE(FileCipher::encryptFile(source, encrypted, name, id, &m_key), 0);
    const QByteArray stored = readFile(encrypted);
    QCOMPARE(stored.size(), 512 + size);

    QDateTime time;
    QString storedName;
    int storedId = 0;
    QCOMPARE(VYRCrypto::readFileHeader(encrypted, &time, &storedName, &storedId, &m_key), 0);
    QCOMPARE(storedName, name);
    QCOMPARE(storedId, id);
    QVERIFY(time.isValid());

    // Content byte k is encrypted at file position 512 + k.
    RefFileScheme ref(m_key, id);
    QVERIFY(ref.apply(stored.mid(512), 512, stored.constData()) == plain);

    QCOMPARE(FileCipher::decryptFile(encrypted, decrypted, id, m_key), 0);
    QVERIFY(readFile(decrypted) == plain);
}

void TestFileCipher::wrongIdOrKey()
{
    const QByteArray plain = randomBytes(5000, 1);
    const QString source = path(QStringLiteral("w.bin"));
    const QString encrypted = path(QStringLiteral("w.enc"));
    const QString out = path(QStringLiteral("w.out"));
    QVERIFY(writeFile(source, plain));
    QCOMPARE(FileCipher::encryptFile(source, encrypted, QStringLiteral("w"), 4, &m_key), 0);

    // The header names id 4, so a request for 3 is refused with 2, and no target is created.
    QCOMPARE(FileCipher::decryptFile(encrypted, out, 3, m_key), 2);
    QVERIFY(!QFile::exists(out));
    // No key check in user files: another key decrypts to other bytes.
    QCOMPARE(FileCipher::decryptFile(encrypted, out, 4, VYRKey()), 0);
    QVERIFY(readFile(out) != plain);
}

void TestFileCipher::openFailuresThrow()
{
    const QString missing = path(QStringLiteral("missing/none.bin"));
    const QString source = path(QStringLiteral("o.bin"));
    QVERIFY(writeFile(source, "abc"));
    try {
        // Failed opens are reported by an exception with the path in its text, unlike the later
        // stages, whose failures come back as return codes.
        FileCipher::encryptFile(missing, path(QStringLiteral("o.enc")), QString(), 1, &m_key);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.code(), 1);
        QCOMPARE(e.message(), QStringLiteral("cannot open file for read ") + missing);
    }
    try {
        FileCipher::encryptFile(source, missing, QString(), 1, &m_key);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), QStringLiteral("cannot open file for write ") + missing);
    }
    try {
        FileCipher::decryptFile(missing, path(QStringLiteral("o.out")), 1, m_key);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), QStringLiteral("cannot open file for read ") + missing);
    }
}

void TestFileCipher::noRandomBytesKeepsTarget()
{
    const QString source = path(QStringLiteral("r.bin"));
    const QString target = path(QStringLiteral("r.enc"));
    QVERIFY(writeFile(source, "new content"));
    QVERIFY(writeFile(target, "old vault file"));
    VYRCrypto::setRandomSource(failingSource);
    // The nonce must be drawn before the target is replaced, so that a failure leaves the old file
    // whole. The call returns 2 and does not throw.
    const int result = FileCipher::encryptFile(source, target, QString(), 1, &m_key);
    VYRCrypto::setRandomSource(nullptr);
    QCOMPARE(result, 2);
    QCOMPARE(readFile(target), QByteArray("old vault file"));
}

// A vault file encrypted again (an edited copy, a synchronised file) is
// replaced only by a complete file.
void TestFileCipher::encryptWriteFailureKeepsTarget_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("limit");
    // Each limit lies below the encrypted size of its row, which is 512 bytes plus the content, so
    // no row can complete: 2000 bytes of content need 2512 and may use 1000.
    QTest::newRow("in the block loop") << (1 << 20) << qint64(200000);
    QTest::newRow("in the last flush") << 2000 << qint64(1000);
    QTest::newRow("threaded") << (3 << 20) << qint64(1 << 20);
}

void TestFileCipher::encryptWriteFailureKeepsTarget()
{
    QFETCH(int, size);
    QFETCH(qint64, limit);
    const QString source = path(QStringLiteral("big.bin"));
    const QString target = path(QStringLiteral("big.enc"));
    const QString fresh = path(QStringLiteral("fresh.enc"));
    QVERIFY(writeFile(source, randomBytes(size, 3)));
    QVERIFY(writeFile(target, "old vault file"));
    const int filesBefore = QDir(m_dir.path()).entryList(QDir::Files).size();
    int replaced, created;
    {
        ScopedFileSizeLimit fileLimit(limit);
        QVERIFY(fileLimit.isActive());
        // One call has an old file to preserve and the other has none: after the failure the old
        // bytes must stay, or no file may appear.
        replaced = FileCipher::encryptFile(source, target, QString(), 2, &m_key);
        created = FileCipher::encryptFile(source, fresh, QString(), 2, &m_key);
    }
    QCOMPARE(replaced, 14);
    QCOMPARE(created, 14);
    QCOMPARE(readFile(target), QByteArray("old vault file"));
    QVERIFY(!QFile::exists(fresh));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), filesBefore);
}

void TestFileCipher::decryptWriteFailures_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("limit");
    // /dev/full fails the first block; the limit fails a later one.
    QTest::newRow("dev/full, small") << 100 << qint64(-1);
    QTest::newRow("dev/full, blocks") << 200000 << qint64(-1);
    QTest::newRow("full after 70000") << 200000 << qint64(70000);
    // 3 << 19 is 1572864 bytes, half of the 3 MiB content, so the failure comes when earlier
    // blocks are already written.
    QTest::newRow("threaded, full after 1.5 MiB") << (3 << 20) << qint64(3 << 19);
}

void TestFileCipher::decryptWriteFailures()
{
    QFETCH(int, size);
    QFETCH(qint64, limit);
    const QString source = path(QStringLiteral("d.bin"));
    const QString encrypted = path(QStringLiteral("d.enc"));
    QVERIFY(writeFile(source, randomBytes(size, 4)));
    QCOMPARE(FileCipher::encryptFile(source, encrypted, QString(), 1, &m_key), 0);
    if (limit < 0) {
        QCOMPARE(FileCipher::decryptFile(encrypted, QStringLiteral("/dev/full"), 1, m_key), 14);
        // Cleaning up after a failure removes a regular target, but a device given as the target
        // must stay.
        QVERIFY(QFile::exists(QStringLiteral("/dev/full")));
        return;
    }
    const QString target = path(QStringLiteral("d.out"));
    // A descriptor held on the target keeps its blocks readable after the
    // removal: the plain bytes written before the failure are overwritten.
    QVERIFY(writeFile(target, QByteArray()));
    // The target starts out readable by group and others, so the mode 0600 found later shows that
    // decryptFile narrowed it.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                  | QFile::ReadOther));
    // Opened before decryption, the descriptor stays with this file after its name is removed. The
    // test depends on decryptFile writing into the existing file: with a new file in its place,
    // this one would stay empty and the check of got would fail.
    const int held = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    int result;
    {
        ScopedFileSizeLimit fileLimit(limit);
        QVERIFY(fileLimit.isActive());
        result = FileCipher::decryptFile(encrypted, target, 1, m_key);
    }
    struct stat st;
    // State and content are read and the descriptor is closed before the comparisons, since a
    // failed one returns at once and would leave it open.
    const bool stated = ::fstat(held, &st) == 0;
    QByteArray left(int(limit), '\0');
    const ssize_t got = ::pread(held, left.data(), left.size(), 0);
    ::close(held);
    QCOMPARE(result, 14);
    QVERIFY(!QFile::exists(target)); // no truncated plain copy is left
    QVERIFY(stated);
    QCOMPARE(int(st.st_mode & 07777), 0600);
    // An empty file would pass the two searches below without proving anything, so a real amount
    // must have been written first.
    QVERIFY(got > 4096);
    left.truncate(int(got));
    const QByteArray plain = randomBytes(size, 4);
    QVERIFY(!left.contains(plain.left(64)));
    // Plain output has no header, so file offsets are content offsets. This sample lies near the
    // end of what was written: for 70000 bytes it covers 69872 to 69935, while the search above
    // covers the start.
    QVERIFY(!left.contains(plain.mid(int(got) - 128, 64)));
}

void TestFileCipher::decryptDamagedHeader()
{
    const QString source = path(QStringLiteral("short.enc"));
    const QString target = path(QStringLiteral("short.out"));
    QVERIFY(writeFile(source, QByteArray(300, 'x')));
    QCOMPARE(FileCipher::decryptFile(source, target, 1, m_key), 2);
    QVERIFY(!QFile::exists(target));
}

// Whichever stage of the threaded pipeline ends the move (the cipher, a
// stop asked for between two runs of blocks), the call returns with that
// stage's code, and nothing read after the stop reaches the target.
void TestFileCipher::pipelineStops_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("stopAfterRuns"); // -1: never
    QTest::addColumn<int>("code");
    QTest::newRow("cipher fails") << 99 << -1 << int(ErrorCode::EncryptionError);
    QTest::newRow("stopped after the first run") << 1 << 1 << int(ErrorCode::Cancelled);
    QTest::newRow("stopped midway") << 4 << 10 << int(ErrorCode::Cancelled);
    QTest::newRow("runs to the end") << 2 << -1 << int(ErrorCode::NoError);
}

void TestFileCipher::pipelineStops()
{
    QFETCH(int, id);
    QFETCH(int, stopAfterRuns);
    QFETCH(int, code);
    const int size = 5 << 20;
    const QByteArray content = randomBytes(size, 21);
    const QString sourcePath = path(QStringLiteral("pipe.in"));
    const QString targetPath = path(QStringLiteral("pipe.out"));
    QVERIFY(writeFile(sourcePath, content));
    QFile source(sourcePath);
    QFile target(targetPath);
    // The source starts at 512 and the target at 0, so a target offset is the source position less
    // 512.
    QVERIFY(source.open(QIODevice::ReadOnly) && source.seek(512));
    QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const char nonce[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    int runs = 0;
    qint64 stoppedAt = -1;
    // The callback gets the source position reached, and returning false asks for a stop. runs is
    // raised before it is compared, so it is at least 1 and a setting of -1 never matches.
    const int result = FileCipher::transformBlocks(source, target, 512, nonce, id, m_key, [&](qint64 reached) {
        if (++runs == stopAfterRuns) {
            stoppedAt = reached;
            return false;
        }
        return true;
    });
    QVERIFY(target.flush());
    QCOMPARE(result, code);
    const QByteArray written = readFile(targetPath);
    if (code == int(ErrorCode::NoError)) {
        RefFileScheme ref(m_key, id);
        QVERIFY(ref.apply(written, 512, nonce) == content.mid(512));
    } else if (code == int(ErrorCode::Cancelled)) {
        QVERIFY(stoppedAt > 512);
        // A stop at position 512 + n allows at most n bytes in the target. Fewer are accepted, as
        // blocks may still have been waiting to be written.
        QVERIFY(written.size() <= stoppedAt - 512);
    } else {
        // A cipher that fails must let nothing through, not even the bytes as they were read.
        QVERIFY(written.isEmpty());
    }
}

void TestFileCipher::unevenStages_data()
{
    QTest::addColumn<int>("readPauses");
    QTest::addColumn<int>("writePauses");
    QTest::newRow("slow writer") << 0 << 500;
    QTest::newRow("slow reader") << 500 << 0;
    QTest::newRow("both by turns") << 300 << 300;
}

// Whichever stage holds the others up, every block arrives once, in order,
// transformed at its own position, and the run ends.
void TestFileCipher::unevenStages()
{
    QFETCH(int, readPauses);
    QFETCH(int, writePauses);
    // 4321 is one more than a multiple of 16, so the last AES block holds a single byte and the
    // final piece is not a full one.
    const int size = (9 << 20) + 4321;
    const QByteArray content = randomBytes(size, 77);
    const QString sourcePath = path(QStringLiteral("uneven.in"));
    const QString targetPath = path(QStringLiteral("uneven.out"));
    QVERIFY(writeFile(sourcePath, content));
    HaltingFile source(sourcePath, 5);
    HaltingFile target(targetPath, 6);
    source.readPauses = readPauses;
    target.writePauses = writePauses;
    // Unbuffered mode passes reads and writes to the overridden functions without gathering them
    // first, so the pauses fall between the pipeline's own calls.
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && source.seek(512));
    QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
    const char nonce[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    qint64 lastReached = 512;
    bool ordered = true;
    const int result = FileCipher::transformBlocks(source, target, 512, nonce, 1, m_key, [&](qint64 reached) {
        // Positions must rise from call to call; the one repeat allowed is the end position. An
        // equal or lower position elsewhere would mean that progress was reported twice or out of
        // order.
        ordered &= reached > lastReached || reached == size;
        lastReached = reached;
        return true;
    });
    QCOMPARE(result, int(ErrorCode::NoError));
    QVERIFY(ordered);
    QCOMPARE(lastReached, qint64(size));
    target.close();
    RefFileScheme ref(m_key, 1);
    QVERIFY(ref.apply(readFile(targetPath), 512, nonce) == content.mid(512));
}

void TestFileCipher::plainCopyTargetKnownAbsent_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("knownAbsent");
    QTest::newRow("nothing there") << false << false;
    QTest::newRow("nothing there, as planned") << false << true;
    QTest::newRow("a file there, replaced") << true << false;
    QTest::newRow("a file came since the plan") << true << true;
}

// A target the caller found missing is not looked at again; a file that
// came there since stays as it is, never replaced by the copy.
void TestFileCipher::plainCopyTargetKnownAbsent()
{
    QFETCH(bool, fileThere);
    QFETCH(bool, knownAbsent);
    const QByteArray plain = randomBytes(3000, 9);
    const QString source = path(QStringLiteral("absent.plain"));
    const QString encrypted = path(QStringLiteral("absent.enc"));
    const QString target = path(QStringLiteral("absent.out"));
    QVERIFY(writeFile(source, plain));
    QCOMPARE(FileCipher::encryptFile(source, encrypted, QStringLiteral("a"), 1, &m_key), 0);
    // The rows share the target name, so what an earlier row left is removed first. The result is
    // ignored because the file may not exist.
    QFile::remove(target);
    if (fileThere)
        QVERIFY(writeFile(target, "came meanwhile"));
    Brendle::PlainCopy::Options options;
    options.cipherId = 1;
    options.key = &m_key;
    options.knownAbsent = knownAbsent;
    const Brendle::PlainCopy::Result result = Brendle::PlainCopy::decrypt(encrypted, target, options);
    // Where no unnamed part can be made, a named one replaces the target.
    const bool kept = fileThere && knownAbsent && Brendle::PlainCopy::unnamedPartsAvailable();
    // The copy is refused in one case: the caller said the target was absent, a file is there, and
    // unnamed parts are available. Otherwise the target ends up with the decrypted bytes, even if
    // a file was there before.
    if (kept) {
        QCOMPARE(int(result.failure), int(Brendle::PlainCopy::Failure::TargetTaken));
        QCOMPARE(readFile(target), QByteArray("came meanwhile"));
    } else {
        QVERIFY(result.ok());
        QVERIFY(readFile(target) == plain);
    }
    // No part is left beside the target.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".absent*")}, QDir::Files | QDir::Hidden).size(), 0);
}

QTEST_GUILESS_MAIN(TestFileCipher)
#include "tst_filecipher.moc"
