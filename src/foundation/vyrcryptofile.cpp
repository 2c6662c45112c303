/*
 * Keeps an encrypted container behind the QIODevice interface. Both open paths handle the plain
 * header while m_encrypting is off; then startEncrypting sets up key bytes and layers, and the key
 * check is the first data to pass through the cipher. From then on readData and writeData
 * transform bytes by their file offset, so seeking needs no extra state. An open that fails once
 * the file is open goes through fail, which closes it and wipes the key.
 */
#include "vyrcryptofile.h"

#include "vyrcrypto.h"
#include "vyrkey.h"
#include "vyrlogger.h"

#include <QDateTime>

#include <openssl/crypto.h>

#include <cstring>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr qint64 kSmallWrite = 4096;   // QDataStream's primitives stay on the stack
constexpr qint64 kWriteChunk = 1 << 20; // bounds the scratch copy of large writes

// Magic 0xA1B4C3D2 becomes the bytes D2 C3 B4 A1 on every machine, whatever its own byte order.
void putLE32(char *out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = char(v >> (8 * i));
}

quint32 getLE32(const char *in)
{
    // Plain char may be signed; D2 would then widen to a negative number and its sign bits would
    // spoil the bytes above it.
    const auto *u = reinterpret_cast<const unsigned char *>(in);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

} // namespace

VYRCryptoFile::VYRCryptoFile(const QString &fileName, QObject *parent) : RegularFile(fileName, parent) {}

VYRCryptoFile::~VYRCryptoFile()
{
    // Close first: with m_encrypting already off, writeData would pass any write made during the
    // close on as plain text.
    RegularFile::close();
    stopEncrypting();
}

int VYRCryptoFile::open(OpenMode mode, int cipherId, VYRKey *key, int version, const QString &name)
{
    // When reading, the header's values land in these by-value parameters and do not reach the
    // caller; the pointer forms report them.
    return open(mode, &cipherId, key, &version, name);
}

int VYRCryptoFile::open(OpenMode mode, int *cipherId, const VYRKey &key, int *version,
                        const QString &name)
{
    VYRKey copy = key;
    return open(mode, cipherId, &copy, version, name);
}

int VYRCryptoFile::open(OpenMode mode, int *cipherId, VYRKey *key, int *version,
                        const QString &name)
{
    // Write access is tested first: read-write counts as writing.
    if (mode & QIODevice::WriteOnly)
        return openForWriting(mode, cipherId ? *cipherId : 0, key, version ? *version : 0, name);
    if (mode & QIODevice::ReadOnly)
        return openForReading(mode, cipherId, key, version, name);
    LOG_E << "VYRCryptoFile::open without read or write access" << fileName();
    return BadMode;
}

// Layout from offset 0, or from 512 in the named form: header in bytes 0 to 19, key check in 20 to
// 23, payload from 24, so from 536 when named.
int VYRCryptoFile::openForWriting(OpenMode mode, int cipherId, VYRKey *key, int version,
                                  const QString &name)
{
    stopEncrypting();
    if (isOpen()) {
        LOG_E << "VYRCryptoFile::open on an open file" << fileName();
        return CannotOpen;
    }
    if (!key || !VYRCipherProps::isValidId(cipherId)) {
        LOG_E << "VYRCryptoFile::open without key or with unknown cipher" << cipherId;
        return CannotOpen;
    }
    // Drawn before the file is opened, since opening for writing may truncate: without random
    // bytes an existing file stays as it was.
    char nonce[8];
    if (!VYRCrypto::nonceBytes(nonce, sizeof nonce)) {
        LOG_E << "Could not create random bytes.";
        return NoRandomBytes;
    }
    if (!RegularFile::open(mode | QIODevice::Unbuffered))
        return CannotOpen;
    // A container is its user's alone, whatever the mode of its folder (a
    // vault folder that others may list) and the umask.
    ::fchmod(handle(), 0600);
    // The invalid QDateTime is stored as the no-time mark. Success leaves the device at 512, where
    // the container header follows.
    if (!name.isEmpty()
        && VYRCrypto::writeFileHeader(this, nonce, QDateTime(), name, cipherId, key) != 0) {
        LOG_E << "error during writeFileHeader";
        return fail(WrongKey);
    }

    char header[HeaderSize];
    putLE32(header, Magic);
    putLE32(header + 4, quint32(version));
    putLE32(header + 8, quint32(cipherId));
    std::memcpy(header + 12, nonce, 8);
    // m_encrypting is still off, so writeData stores these 20 bytes as they are; a reader needs
    // them before it can set up the cipher.
    if (write(header, HeaderSize) != HeaderSize) {
        LOG_E << "error writing container header" << fileName() << errorString();
        return fail(WriteFailed);
    }

    std::memcpy(m_nonce, nonce, sizeof m_nonce);
    startEncrypting(cipherId, *key);
    char check[KeyCheckSize];
    // The header's magic again, this time written through the cipher: a key passes openForReading
    // if it turns these bytes back into Magic.
    putLE32(check, Magic);
    if (write(check, KeyCheckSize) != KeyCheckSize) {
        LOG_E << "error writing key check" << fileName() << errorString();
        return fail(WriteFailed);
    }
    return Opened;
}

int VYRCryptoFile::openForReading(OpenMode mode, int *cipherId, VYRKey *key, int *version,
                                  const QString &name)
{
    stopEncrypting();
    if (isOpen()) {
        LOG_E << "VYRCryptoFile::open on an open file" << fileName();
        return CannotOpen;
    }
    if (!key) {
        LOG_E << "VYRCryptoFile::open without key" << fileName();
        return CannotOpen;
    }
    if (!RegularFile::open(mode | QIODevice::Unbuffered))
        return CannotOpen;

    const bool named = !name.isEmpty();
    const int expected = cipherId ? *cipherId : 0;
    if (named) {
        // Dropped, because m_nonce is taken from the container header. The stored name and time
        // are dropped too: name selects the form and is not compared.
        char ignoredNonce[8];
        QString storedName;
        QDateTime storedTime;
        // A named file shorter than 512 bytes fails here and so gives WrongKey, not ShortHeader.
        if (VYRCrypto::readFileHeader(this, ignoredNonce, &storedTime, &storedName, expected, key)
            != 0)
            return fail(WrongKey);
    }

    char header[HeaderSize];
    if (read(header, HeaderSize) != HeaderSize)
        return fail(ShortHeader);
    if (getLE32(header) != Magic) {
        LOG_E << "not a container file" << fileName();
        return fail(NotContainer);
    }
    const int storedVersion = int(getLE32(header + 4));
    const int storedCipher = int(getLE32(header + 8));
    // The id decides which key blocks take part; id 0 would turn the key
    // check into a comparison with plain text that any key passes.
    if (!VYRCipherProps::isValidId(storedCipher) || (named && storedCipher != expected)) {
        LOG_E << "invalid cipher in container header" << storedCipher << fileName();
        return fail(NotContainer);
    }
    // Set before the key check, so when that check fails the caller already has the file's version
    // and cipher id.
    if (version)
        *version = storedVersion;
    if (cipherId)
        *cipherId = storedCipher;
    std::memcpy(m_nonce, header + 12, sizeof m_nonce);
    startEncrypting(storedCipher, *key);

    char check[KeyCheckSize];
    if (read(check, KeyCheckSize) != KeyCheckSize)
        return fail(ShortHeader);
    if (getLE32(check) != Magic)
        return fail(WrongKey);
    return Opened;
}

void VYRCryptoFile::startEncrypting(int cipherId, const VYRKey &key)
{
    const VYRCipherProps props(cipherId);
    m_layers = props.layers();
    // A private copy of the first bits / 8 bytes: wrapping the caller's key later does not change
    // the open file.
    m_keyBytes = key.keyBytes(props.bits);
    m_encrypting = true;
}

void VYRCryptoFile::stopEncrypting()
{
    m_encrypting = false;
    m_layers = 0;
    if (!m_keyBytes.isEmpty()) {
        // clear() only releases the memory, so the bytes are overwritten first.
        OPENSSL_cleanse(m_keyBytes.data(), size_t(m_keyBytes.size()));
        m_keyBytes.clear();
    }
    OPENSSL_cleanse(m_nonce, sizeof m_nonce);
}

int VYRCryptoFile::fail(int code)
{
    // Closing forgets why the write failed; the caller tells the user.
    const bool failed = error() != QFileDevice::NoError;
    const QString reason = errorString();
    RegularFile::close();
    stopEncrypting();
    if (failed)
        setErrorString(reason);
    return code;
}

qint64 VYRCryptoFile::readData(char *data, qint64 maxLen)
{
    // The offset of data[0], which the transform needs; opening Unbuffered keeps Qt from reading
    // ahead of pos().
    const qint64 position = pos();
    const qint64 n = QFile::readData(data, maxLen);
    if (m_encrypting && n > 0)
        VYRCrypto::applyContainerScheme(
            data, n, position, m_nonce, m_layers,
            reinterpret_cast<const unsigned char *>(m_keyBytes.constData()), m_keyBytes.size());
    return n;
}

qint64 VYRCryptoFile::writeData(const char *data, qint64 len)
{
    if (!m_encrypting)
        return QFile::writeData(data, len);
    return writeEncrypted(data, len, pos());
}

// Returns the number of bytes stored, or -1 if the first chunk already fails. A write of 2500000
// bytes goes out as 1048576, 1048576 and 402848.
qint64 VYRCryptoFile::writeEncrypted(const char *data, qint64 len, qint64 position)
{
    // The caller's bytes stay untouched: a copy is encrypted, chunk by chunk.
    char small[kSmallWrite];
    std::vector<char> large;
    char *scratch = small;
    const qint64 chunk = qMin(len, kWriteChunk);
    if (chunk > kSmallWrite) {
        large.resize(size_t(chunk));
        scratch = large.data();
    }
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(m_keyBytes.constData());
    qint64 done = 0;
    while (done < len) {
        const qint64 n = qMin(chunk, len - done);
        std::memcpy(scratch, data + done, size_t(n));
        // position + done is this chunk's own offset, the one readData will use to decrypt it.
        VYRCrypto::applyContainerScheme(scratch, n, position + done, m_nonce, m_layers, keyBytes,
                                        m_keyBytes.size());
        const qint64 written = QFile::writeData(scratch, n);
        if (written < 0) {
            // Earlier chunks are in the file already; reporting their count lets the device
            // position move past them.
            done = done > 0 ? done : -1;
            break;
        }
        done += written;
        if (written < n)
            break;
    }
    OPENSSL_cleanse(scratch, size_t(chunk));
    return done;
}

qint64 VYRCryptoFile::writeDataE(char *buf, qint64 len, int skip)
{
    const qint64 position = pos();
    // skip moves the start back to a 16-byte boundary. For a payload at 24, skip is 8: the
    // transform starts at offset 16 and buf + 8 lands at 24.
    if (!m_encrypting || !isWritable() || !buf || len < 0 || skip != int(position & 15)) {
        LOG_E << "VYRCryptoFile::writeDataE: not ready or misaligned buffer" << skip << position;
        return -1;
    }
    VYRCrypto::applyContainerScheme(buf, skip + len, position - skip, m_nonce, m_layers,
                                    reinterpret_cast<const unsigned char *>(m_keyBytes.constData()),
                                    m_keyBytes.size());
    // Straight to the file: the device's own position stays where it was.
    const qint64 written = len > 0 ? QFile::writeData(buf + skip, len) : 0;
    LOG_D << "\nVYRCryptoFile::writeDataE: " << written << "bytes written, "
          << QDateTime::currentDateTime();
    // buf is already encrypted here; passing it in again would apply the transform a second time.
    if (written != len) {
        LOG_E << "VYRCryptoFile::writeDataE: short write" << written << len << errorString();
        return -1;
    }
    return written;
}
