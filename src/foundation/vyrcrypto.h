#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QUuid>
#include <QtGlobal>

class VYRKey;

using VYRCipher = int;

// Name and strength of a cipher id: 1 "AES128", 2 "AES256", 3 "AES512",
// 4 "AES1024". Unknown ids are logged and get zero bits.
class VYRCipherProps
{
public:
    explicit VYRCipherProps(int id);
    QString name;
    int bits = 0;
    int layers() const { return bits / 128; }
    static bool isValidId(int id) { return id >= 1 && id <= 4; }
};

// VYRCipher is a plain int, so QDataStream's own 32-bit integer operators
// read and write it as the stored formats expect.

// The two keystream schemes (AES-128 counter mode with layers) and the
// random source the system draws keys and nonces from.
class VYRCrypto
{
public:
    // File scheme: keystream block of one counter block,
    // S = E(C) for one layer, E(C) ^ E(C ^ K_{L-1}) for more.
    static void keystreamBlock(const unsigned char counter[16], unsigned char out[16],
                               const VYRKey &key, int layers);
    // Applies the file scheme in place to len bytes lying at the given file
    // position. Cipher id 0 leaves the buffer unchanged. Returns 0, or -1 for
    // an unknown cipher id (the buffer is then left unchanged).
    static int encryptBuffer(char *buf, int len, qint64 position, const char *nonce, int cipherId,
                             VYRKey *key);
    static int decryptBuffer(char *buf, int len, qint64 position, const char *nonce, int cipherId,
                             VYRKey *key);
    // The same for buffers of any length.
    static int applyFileScheme(char *buf, qint64 len, qint64 position, const char *nonce,
                               int cipherId, const VYRKey &key);
    // The same from in to out (the same buffer or apart, never overlapping
    // otherwise): the copy and the cipher in one pass.
    static int applyFileScheme(const char *in, char *out, qint64 len, qint64 position,
                               const char *nonce, int cipherId, const VYRKey &key);

    // Container scheme: the starting counter of one layer for the block of
    // the position; num receives the offset into the keystream (always 0,
    // the running state is cleared).
    static void makeCounter(unsigned char counter[16], unsigned int *num, const char *nonce,
                            qint64 position, const unsigned char *keyBytes, int keyLength,
                            int layer);
    // Applies the container scheme in place. keyBytes are the key bytes that
    // take part (K_0 .. K_{layers-1}); missing bytes count as zero.
    static int applyContainerScheme(char *buf, qint64 len, qint64 position, const char *nonce,
                                    int layers, const unsigned char *keyBytes, int keyLength);
    static int applyContainerScheme(char *buf, qint64 len, qint64 position, const char *nonce,
                                    int cipherId, const VYRKey &key);

    // Cryptographically strong random bytes; false when the generator fails.
    static bool randomBytes(void *out, int len);
    using RandomSource = bool (*)(unsigned char *out, int len);
    // Replaces the generator (tests only); nullptr restores the system's.
    static void setRandomSource(RandomSource source);
    // Random bytes for values stored in the clear beside what they serve
    // (nonces, initialisation vectors), drawn from a reserve of the calling
    // thread's: never key material. A source put in place by a test is
    // asked each time.
    static bool nonceBytes(void *out, int len);
    // A new random item id from the same reserve; a test's source is not
    // asked.
    static QUuid randomUuid();

    // The 512-byte user-file header (vyrcryptoheader.cpp).
    static constexpr int FileHeaderSize = 512;
    static constexpr int MaxHeaderNameBytes = 496;
    // Writes the header at offset 0 and leaves the device at 512; 0, or 14
    // when it was not written completely.
    static int writeFileHeader(QIODevice *device, const char *nonce, const QDateTime &time,
                               const QString &name, int cipherId, VYRKey *key);
    // 0 (device left at 512), 1 shorter than 512 bytes or unreadable,
    // 2 cipher id other than expected, 3 version byte not 1, 4 damaged header.
    static int readFileHeader(QIODevice *device, char *nonceOut, QDateTime *time, QString *name,
                              int expectedCipherId, VYRKey *key);
    // 0, 1 shorter than 512 bytes, 2 version byte not 1, 3 cannot be opened,
    // 4 damaged header (unknown cipher id, name beyond the header).
    static int readFileHeader(const QString &fileName, QDateTime *time, QString *name,
                              int *cipherIdOut, VYRKey *key);
    // ivBlock16 := the 8 nonce bytes and 8 zeros; the device is left at 512.
    static int readFileIV(QIODevice *device, char *ivBlock16);
    // out := 8 random bytes and 8 zeros; 0, or 1 when the generator fails.
    static int generateIV(QByteArray *out);

    // SHA-256 of a regular file of exactly size bytes, as 64 lower-case hex
    // digits; empty when it is no such file or cannot be read whole.
    // root: the vault folder path lies below (RegularFile::keepBelow).
    static QByteArray fileDigest(const QString &path, qint64 size, const QString &root = QString());

    // The OpenSSL library in use and the one the program was built with.
    static QString libraryVersion();
    static QString buildVersion();
};
