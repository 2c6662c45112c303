// The 512-byte header that begins every user file and every named container
// file: nonce, version, cipher id, then time and name encrypted with the file
#include "fileutils.h"
// scheme at their own file positions.
#include "vyrcrypto.h"

#include "vyrkey.h"
#include "vyrlogger.h"

#include <QFile>

#include <openssl/crypto.h>

#include <cstring>

namespace {

constexpr int kHeaderSize = VYRCrypto::FileHeaderSize;
constexpr int kMaxNameBytes = VYRCrypto::MaxHeaderNameBytes;
constexpr int kMaxNameChars = 240;
// Bytes 0 to 9, 14 and 15 are stored plain: a reader must have nonce, version, cipher id and name
// length before it can decrypt the rest.
constexpr int kNonceOffset = 0;
constexpr int kVersionOffset = 8;
constexpr int kCipherOffset = 9;
constexpr int kTimeOffset = 10;
constexpr int kNameLengthOffset = 14;
constexpr int kNameOffset = 16;
// Reserved for "no valid time"; storedTime keeps real times at or below 0xFFFFFFFE.
constexpr quint32 kNullTime = 0xFFFFFFFFu;

void putLE32(unsigned char *out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(v >> (8 * i));
}

quint32 getLE32(const unsigned char *in)
{
    // Each byte is widened to quint32 first: as an int, a top byte of 0x80 or more would overflow
    // when shifted by 24.
    return quint32(in[0]) | quint32(in[1]) << 8 | quint32(in[2]) << 16 | quint32(in[3]) << 24;
}

int utf8Length(uint codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// "." followed by the longest tail of name that fits into maxBytes UTF-8
// bytes, never starting inside a surrogate pair: the end of a path, with
// its extension, is what identifies the file.
QString dottedTail(const QString &name, int maxBytes)
{
    // Starts at 1 for the dot. With maxBytes 10 and a name of four 3-byte characters, three fit (1
    // + 9 = 10) and the fourth would make 13.
    int bytes = 1;
    int start = name.size();
    while (start > 0) {
        int step = 1;
        uint cp = name.at(start - 1).unicode();
        // Walking backwards meets the low half first. The pair counts as one step of 4 bytes, and
        // start >= 2 guards the look at start - 2.
        if (start >= 2 && name.at(start - 1).isLowSurrogate() && name.at(start - 2).isHighSurrogate()) {
            cp = QChar::surrogateToUcs4(name.at(start - 2), name.at(start - 1));
            step = 2;
        }
        const int need = utf8Length(cp);
        if (bytes + need > maxBytes)
            break;
        bytes += need;
        start -= step;
    }
    return QLatin1Char('.') + name.mid(start);
}

// Shortens in two stages, first to 240 UTF-16 units, then to the byte limit; writeFileHeader
// copies the result without a check of its own.
QByteArray storedName(const QString &name)
{
    QString text = name;
    if (text.size() > kMaxNameChars) {
        // A 300-unit path becomes the dot plus its last 239 units.
        text = QLatin1Char('.') + text.right(kMaxNameChars - 1);
        // A cut between the halves of a surrogate pair would store a lone half.
        if (text.size() > 1 && text.at(1).isLowSurrogate())
            text.remove(1, 1);
    }
    QByteArray utf8 = text.toUtf8();
    // 240 units can still take 720 bytes at 3 bytes each, more than the whole header.
    if (utf8.size() > kMaxNameBytes)
        utf8 = dottedTail(text, kMaxNameBytes).toUtf8();
    return utf8;
}

quint32 storedTime(const QDateTime &time)
{
    if (!time.isValid())
        return kNullTime;
    // A time before 1970 is stored as 0 and one beyond the range as 0xFFFFFFFE, so neither wraps
    // round or turns into the null mark.
    return quint32(qBound<qint64>(0, time.toSecsSinceEpoch(), qint64(kNullTime) - 1));
}

// Checks and decrypts the fields after the cipher byte; the caller has
// checked size, version and cipher id.
int parseHeader(const unsigned char *header, int cipherId, VYRKey *key, QDateTime *time,
                QString *name)
{
    const int n = header[kNameLengthOffset] | header[kNameLengthOffset + 1] << 8;
    // n comes from the file and can be as high as 65535; without this limit the copy from header +
    // 16 would run past the 512 bytes.
    if (n > kMaxNameBytes) {
        LOG_E << "invalid name length during readFileHeader" << n;
        return 4;
    }
    const char *nonce = reinterpret_cast<const char *>(header + kNonceOffset);
    unsigned char timeBytes[4];
    std::memcpy(timeBytes, header + kTimeOffset, 4);
    // The offset must be the one the field was written with. The same call encrypts in
    // writeFileHeader and decrypts here.
    VYRCrypto::applyFileScheme(reinterpret_cast<char *>(timeBytes), 4, kTimeOffset, nonce, cipherId,
                               *key);
    const quint32 t = getLE32(timeBytes);
    QByteArray nameBytes(reinterpret_cast<const char *>(header + kNameOffset), n);
    VYRCrypto::applyFileScheme(nameBytes.data(), n, kNameOffset, nonce, cipherId, *key);
    if (time)
        *time = t == kNullTime ? QDateTime() : QDateTime::fromSecsSinceEpoch(qint64(t));
    if (name)
        *name = QString::fromUtf8(nameBytes);
    OPENSSL_cleanse(nameBytes.data(), size_t(nameBytes.size()));
    // Nothing here verifies the key: another key also gives 0, with a different time and name.
    // VYRCryptoFile has its own key check for that.
    return 0;
}

} // namespace

// Builds the header in memory and writes it at offset 0 in one call, which leaves the device at
// 512. Each failure returns 14.
int VYRCrypto::writeFileHeader(QIODevice *device, const char *nonce, const QDateTime &time,
                               const QString &name, int cipherId, VYRKey *key)
{
    if (!device || !nonce || !key) {
        LOG_E << "writeFileHeader without device, nonce or key";
        return 14;
    }
    // Id 0 would store the name in the clear; no reader accepts it.
    if (!VYRCipherProps::isValidId(cipherId)) {
        LOG_E << "invalid cipher during writeFileHeader" << cipherId;
        return 14;
    }
    const QByteArray utf8 = storedName(name);
    const int n = utf8.size();

    // Zero-filled, so the bytes behind the name carry no stack leftovers into the file.
    unsigned char header[kHeaderSize] = {};
    std::memcpy(header + kNonceOffset, nonce, 8);
    header[kVersionOffset] = 1;
    header[kCipherOffset] = static_cast<unsigned char>(cipherId & 0xff);
    putLE32(header + kTimeOffset, storedTime(time));
    header[kNameLengthOffset] = static_cast<unsigned char>(n & 0xff);
    // A length of 300 is stored as 2C 01.
    header[kNameLengthOffset + 1] = static_cast<unsigned char>(n >> 8);
    std::memcpy(header + kNameOffset, utf8.constData(), size_t(n));
    // Encrypted once the fields are in place, and in two pieces, so that the length between them
    // stays readable.
    applyFileScheme(reinterpret_cast<char *>(header + kTimeOffset), 4, kTimeOffset, nonce, cipherId,
                    *key);
    applyFileScheme(reinterpret_cast<char *>(header + kNameOffset), n, kNameOffset, nonce,
                    cipherId, *key);

    if (!device->seek(0)) {
        LOG_E << "cannot seek during writeFileHeader" << device->errorString();
        return 14;
    }
    const qint64 written = device->write(reinterpret_cast<const char *>(header), kHeaderSize);
    if (written != kHeaderSize) {
        LOG_E << "short write during writeFileHeader" << written << device->errorString();
        return 14;
    }
    return 0;
}

// Results: 1 for a missing argument or failed access, 2 for the cipher, 3 for the version, 4 for
// the name length. The overload that takes a file name numbers them differently.
int VYRCrypto::readFileHeader(QIODevice *device, char *nonceOut, QDateTime *time, QString *name,
                              int expectedCipherId, VYRKey *key)
{
    if (!device || !key) {
        LOG_E << "readFileHeader without device or key";
        return 1;
    }
    if (device->size() < kHeaderSize) {
        LOG_E << "invalid file during readFileHeader";
        return 1;
    }
    unsigned char header[kHeaderSize];
    if (!device->seek(0)
        || device->read(reinterpret_cast<char *>(header), kHeaderSize) != kHeaderSize) {
        LOG_E << "invalid file during readFileHeader" << device->errorString();
        return 1;
    }
    // Handed out before the checks, so nonceOut is filled even when 2, 3 or 4 is returned.
    if (nonceOut)
        std::memcpy(nonceOut, header + kNonceOffset, 8);
    if (header[kVersionOffset] != 1) {
        LOG_E << "unknown version field during readFileHeader" << int(header[kVersionOffset]);
        return 3;
    }
    const int stored = header[kCipherOffset];
    if (stored != (expectedCipherId & 0xff) || !VYRCipherProps::isValidId(stored)) {
        LOG_E << "invalid cipher during readFileHeader" << stored;
        return 2;
    }
    const int result = parseHeader(header, stored, key, time, name);
    OPENSSL_cleanse(header, sizeof header);
    if (result != 0)
        return result;
    // Callers continue from here: openForReading reads the container header at 512.
    if (!device->seek(kHeaderSize)) {
        LOG_E << "invalid file during readFileHeader" << device->errorString();
        return 1;
    }
    return 0;
}

// Reports the file's cipher id instead of comparing it with an expected one. Results: 1 for a
// short file, 2 for the version, 3 for no key or a failed open, 4 for the cipher or the name
// length.
int VYRCrypto::readFileHeader(const QString &fileName, QDateTime *time, QString *name,
                              int *cipherIdOut, VYRKey *key)
{
    if (!key) {
        LOG_E << "readFileHeader without key";
        return 3;
    }
    Brendle::RegularFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_E << "error during readFileHeader" << file.errorString();
        return 3;
    }
    const qint64 size = file.size();
    if (size < kHeaderSize) {
        LOG_E << "invalid file during readFileHeader" << size;
        return 1;
    }
    unsigned char header[kHeaderSize];
    if (file.read(reinterpret_cast<char *>(header), kHeaderSize) != kHeaderSize) {
        LOG_E << "invalid file during readFileHeader" << file.errorString();
        return 1;
    }
    if (header[kVersionOffset] != 1) {
        LOG_E << "unknown version field during readFileHeader" << int(header[kVersionOffset]);
        return 2;
    }
    const int stored = header[kCipherOffset];
    LOG_D << "cipher" << stored;
    // Files examined by name come from anywhere (vault repair): an unknown id
    // would give the transform key blocks it does not have.
    if (!VYRCipherProps::isValidId(stored)) {
        LOG_E << "invalid cipher during readFileHeader" << stored;
        return 4;
    }
    const int result = parseHeader(header, stored, key, time, name);
    OPENSSL_cleanse(header, sizeof header);
    // cipherIdOut keeps its old value unless the whole header was accepted.
    if (result == 0 && cipherIdOut)
        *cipherIdOut = stored;
    return result;
}

int VYRCrypto::readFileIV(QIODevice *device, char *ivBlock16)
{
    if (!ivBlock16)
        return 1;
    // The nonce goes into the first 8 bytes and the other 8 stay zero, the same layout generateIV
    // makes.
    std::memset(ivBlock16, 0, 16);
    if (!device)
        return 1;
    // A file shorter than the nonce leaves the missing bytes zero.
    if (device->seek(0))
        device->read(ivBlock16, 8);
    device->seek(kHeaderSize);
    return 0;
}

int VYRCrypto::generateIV(QByteArray *out)
{
    unsigned char iv[16] = {};
    if (!nonceBytes(iv, 8)) {
        LOG_E << "Could not create random bytes.";
        return 1;
    }
    // The length is passed because the last 8 bytes are zero; without it the copy would end at the
    // first zero byte.
    if (out)
        *out = QByteArray(reinterpret_cast<const char *>(iv), 16);
    return 0;
}
