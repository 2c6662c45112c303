#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

#include <cstddef>

// A 128-byte key. Copies share the bytes; the last copy to go overwrites them
// with zeros. The AES schedule is not kept here: the transforms key a cipher
// context of their own thread from the first 16 bytes (see vyrcrypto.cpp), so
// several threads can use one key at once without any shared mutable state.
class VYRKey
{
public:
    static constexpr int Size = 128;

    // A random key whose eight 16-byte blocks all differ.
    VYRKey();
    // The password key (MD5 chain over the Latin-1 password and the fixed
    // salt). usePbkdf2 must be false: no other derivation exists.
    VYRKey(const QString &password, bool usePbkdf2);
    // Rebuilds a key shown as hexadecimal text.
    explicit VYRKey(const QString &hexKey);

    VYRKey(const VYRKey &other);
    VYRKey &operator=(const VYRKey &other);
    ~VYRKey();

    // The first bits / 8 key bytes (a private copy).
    QByteArray keyBytes(int bits) const;
    QByteArray bytes() const { return keyBytes(length() * 8); }
    int length() const;
    // True when the key has the full 128 bytes every key of the system has.
    bool isValid() const { return length() == Size; }
    QString toHex() const;

    // Wraps or unwraps this key's 128 bytes in place with a password key.
    int encrypt(const VYRKey &passwordKey);
    int decrypt(const VYRKey &passwordKey);

    bool operator==(const VYRKey &other) const;
    bool operator!=(const VYRKey &other) const { return !(*this == other); }

    // Read-only access to the 128 key bytes; bytes beyond a short key read as zero.
    const unsigned char *data() const;

    static VYRKey fromBytes(const QByteArray &bytes);

private:
    struct RawTag {};
    explicit VYRKey(RawTag);
    struct Data : QSharedData
    {
        unsigned char bytes[Size] = {};
        int length = 0;
        Data() = default;
        Data(const Data &other);
        ~Data();
        // On pages kept out of swap and core images.
        static void *operator new(std::size_t size);
        static void operator delete(void *block, std::size_t size) noexcept;
    };
    QExplicitlySharedDataPointer<Data> d;

    friend QDataStream &operator<<(QDataStream &out, const VYRKey &key);
    friend QDataStream &operator>>(QDataStream &in, VYRKey &key);
};

QDataStream &operator<<(QDataStream &out, const VYRKey &key);
// Refuses (stream status ReadCorruptData) an entry that is not 128 bytes long.
QDataStream &operator>>(QDataStream &in, VYRKey &key);
