/*
 * Makes key pairs through OpenSSL, signs with them, and turns package records into a byte stream.
 * Signing a file passes through three steps: signFile reads the whole content, signRelease reduces
 * it to a short text of kind, version and hash, and sign signs that text. A failed signature comes
 * back as an empty array, which the size test in signFile turns into false.
 */
#include "testkey.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

TestKey::TestKey(const char *type) : key(nullptr, EVP_PKEY_free)
{
    if (qstrcmp(type, "EC") == 0)
        key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    else
        key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, type));
}

TestKey::~TestKey() = default;

QByteArray TestKey::publicPem() const
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key.get());
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The memory BIO owns the bytes behind data, so they are copied before it is freed.
    QByteArray pem(data, int(size));
    BIO_free(bio);
    return pem;
}

QByteArray TestKey::sign(const QByteArray &message) const
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // An Ed25519 signature is exactly 64 bytes. size carries the room in and the written length
    // out.
    size_t size = 64;
    QByteArray signature(64, '\0');
    // No digest is named, because Ed25519 does its own hashing and OpenSSL refuses a separate one.
    const bool ok = EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &size,
                          reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size())) == 1;
    EVP_MD_CTX_free(ctx);
    return ok ? signature.left(int(size)) : QByteArray();
}

QByteArray TestKey::signRelease(const QByteArray &content, const QString &kind, const QString &version) const
{
    return sign(kind.toUtf8() + '\n' + version.toUtf8() + '\n'
                + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + '\n');
}

bool TestKey::signFile(const QString &path, const QString &kind, const QString &version) const
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = signRelease(in.readAll(), kind, version);
    QFile out(path + QStringLiteral(".sig"));
    // The size is tested first, so a failed signature leaves no .sig file behind.
    return signature.size() == 64 && out.open(QIODevice::WriteOnly) && out.write(signature) == 64;
}

QByteArray TestPackage::build(const QList<Record> &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out.setByteOrder(QDataStream::BigEndian);
    for (const Record &record : records) {
        out << record.path;
        // A link takes three fields, path, marker and target, and its content is dropped; a file
        // takes two.
        if (!record.linkTarget.isEmpty())
            out << QByteArray("symlink") << qCompress(record.linkTarget);
        else
            out << qCompress(record.content);
    }
    return bytes;
}
