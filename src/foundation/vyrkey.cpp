#include "vyrkey.h"

#include "memoryguard.h"
#include "vyrcrypto.h"
#include "vyrlogger.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Every stored vault list and key chain depends on this salt: the 32
// characters themselves are hashed, not the bytes they spell in hex.
const char kPasswordSalt[] = "7b2e90c4d18a35f6e0b9c27d4a6f1e83";

bool blocksDiffer(const unsigned char *bytes)
{
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            if (std::memcmp(bytes + 16 * a, bytes + 16 * b, 16) == 0)
                return false;
    return true;
}

[[noreturn]] void randomFailure()
{
    LOG_F << "error generating random number, abort";
    std::fflush(stdout);
    // A failed generator is an error: the process must not look successful.
    std::_Exit(EXIT_FAILURE);
}
}

VYRKey::Data::Data(const Data &other) : QSharedData(other), length(other.length)
{
    std::memcpy(bytes, other.bytes, sizeof bytes);
}

VYRKey::Data::~Data()
{
    OPENSSL_cleanse(bytes, sizeof bytes);
}

void *VYRKey::Data::operator new(std::size_t size)
{
    return MemoryGuard::allocate(size);
}

void VYRKey::Data::operator delete(void *block, std::size_t size) noexcept
{
    MemoryGuard::release(block, size);
}

VYRKey::VYRKey() : d(new Data)
{
    for (;;) {
        if (!VYRCrypto::randomBytes(d->bytes, Size))
            randomFailure();
        if (blocksDiffer(d->bytes))
            break;
    }
    d->length = Size;
}

VYRKey::VYRKey(const QString &password, bool usePbkdf2) : d(new Data)
{
    Q_ASSERT_X(!usePbkdf2, "VYRKey", "only the MD5-chain derivation exists");
    Q_UNUSED(usePbkdf2)

    // QString::toLatin1 maps every character above U+00FF to '?'.
    QByteArray latin1 = password.toLatin1();

    // The chain does not depend on the block number: compute it once.
    QByteArray x = QCryptographicHash::hash(latin1, QCryptographicHash::Md5);
    unsigned char chain[16] = {};
    for (int i = 0; i < 999; ++i) {
        x = QCryptographicHash::hash(x, QCryptographicHash::Md5);
        for (int b = 0; b < 16; ++b)
            chain[b] ^= static_cast<unsigned char>(x[b]);
    }
    for (int block = 1; block <= 8; ++block) {
        QByteArray input(kPasswordSalt, 32);
        input.append(char((block >> 24) & 0xff));
        input.append(char((block >> 16) & 0xff));
        input.append(char((block >> 8) & 0xff));
        input.append(char(block & 0xff));
        const QByteArray u = QCryptographicHash::hash(input, QCryptographicHash::Md5);
        for (int b = 0; b < 16; ++b)
            d->bytes[16 * (block - 1) + b] = static_cast<unsigned char>(u[b]) ^ chain[b];
    }
    d->length = Size;
    OPENSSL_cleanse(chain, sizeof chain);
    OPENSSL_cleanse(latin1.data(), size_t(latin1.size()));
    OPENSSL_cleanse(x.data(), size_t(x.size()));
}

VYRKey::VYRKey(const QString &hexKey) : d(new Data)
{
    QByteArray decoded = QByteArray::fromHex(hexKey.toLatin1());
    d->length = qMin(decoded.size(), int(Size));
    std::memcpy(d->bytes, decoded.constData(), size_t(d->length));
    OPENSSL_cleanse(decoded.data(), size_t(decoded.size()));
}

VYRKey::VYRKey(RawTag) : d(new Data) {}

VYRKey::VYRKey(const VYRKey &other) = default;
VYRKey &VYRKey::operator=(const VYRKey &other) = default;
// The shared data wipes its bytes when the last copy releases it.
VYRKey::~VYRKey() = default;

VYRKey VYRKey::fromBytes(const QByteArray &bytes)
{
    VYRKey key{RawTag{}};
    key.d->length = qMin(bytes.size(), int(Size));
    std::memcpy(key.d->bytes, bytes.constData(), size_t(key.d->length));
    return key;
}

int VYRKey::length() const
{
    return d->length;
}

const unsigned char *VYRKey::data() const
{
    return d->bytes;
}

QByteArray VYRKey::keyBytes(int bits) const
{
    const int n = qBound(0, bits / 8, d->length);
    return QByteArray(reinterpret_cast<const char *>(d->bytes), n);
}

QString VYRKey::toHex() const
{
    // No plain copy of the bytes is left behind in freed memory.
    return QString::fromLatin1(
        QByteArray::fromRawData(reinterpret_cast<const char *>(d->bytes), d->length).toHex());
}

int VYRKey::encrypt(const VYRKey &passwordKey)
{
    // Copy on write: other copies of this key keep their bytes.
    d.detach();
    const char zeroNonce[8] = {};
    VYRCrypto::applyContainerScheme(reinterpret_cast<char *>(d->bytes), Size, 0, zeroNonce, 8,
                                    passwordKey.data(), Size);
    return 0;
}

int VYRKey::decrypt(const VYRKey &passwordKey)
{
    return encrypt(passwordKey);
}

bool VYRKey::operator==(const VYRKey &other) const
{
    return d->length == other.d->length
           && CRYPTO_memcmp(d->bytes, other.d->bytes, size_t(d->length)) == 0;
}

QDataStream &operator<<(QDataStream &out, const VYRKey &key)
{
    // The byte-array form (32-bit length, then the bytes), written from the
    // key itself: a temporary copy would stay in freed memory.
    out.writeBytes(reinterpret_cast<const char *>(key.data()), uint(key.length()));
    return out;
}

QDataStream &operator>>(QDataStream &in, VYRKey &key)
{
    QByteArray bytes;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return in;
    if (bytes.size() != VYRKey::Size) {
        in.setStatus(QDataStream::ReadCorruptData);
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
        return in;
    }
    key = VYRKey::fromBytes(bytes);
    OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    return in;
}
