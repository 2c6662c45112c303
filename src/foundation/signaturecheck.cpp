#include "signaturecheck.h"

#include "fileutils.h"
#include "trustedsigningkeys.h"
#include "vyrlogger.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace SignatureCheck {

namespace {
struct BioDeleter {
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct KeyDeleter {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct DigestDeleter {
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
} // namespace

QString signaturePath(const QString &path)
{
    return path + QStringLiteral(".sig");
}

QList<QByteArray> trustedKeys()
{
    QList<QByteArray> keys;
    for (const VyrEmbeddedKey &key : kVyrTrustedKeys) {
        if (key.pem)
            keys.append(QByteArray(key.pem, int(key.size)));
    }
    return keys;
}

bool verifyBuffer(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    if (signature.size() != SignatureSize || publicKeyPem.isEmpty())
        return false;
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()));
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, DigestDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size()))
        == 1;
}

Result verifyDetached(const QString &path, const QList<QByteArray> &trustedKeysPem, QString *detail)
{
    auto say = [detail](const QString &text) {
        if (detail)
            *detail = text;
    };
    const QString sigPath = signaturePath(path);
    if (!QFileInfo::exists(sigPath)) {
        say(QStringLiteral("no signature file"));
        return Result::NotSigned;
    }
    Brendle::RegularFile sigFile(sigPath);
    if (!sigFile.open(QIODevice::ReadOnly)) {
        say(sigFile.errorString());
        return Result::Unreadable;
    }
    const QByteArray signature = sigFile.read(SignatureSize + 1);
    if (signature.size() != SignatureSize) {
        say(QStringLiteral("the signature file does not hold one Ed25519 signature"));
        return Result::NotTrusted;
    }
    if (trustedKeysPem.isEmpty()) {
        say(QStringLiteral("no trusted signing key is configured"));
        return Result::NotTrusted;
    }
    Brendle::RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(file.errorString());
        return Result::Unreadable;
    }
    QByteArray data;
    const qint64 size = file.size();
    if (size >= qint64(INT_MAX)) {
        say(QStringLiteral("the file is too large to be checked"));
        return Result::Unreadable;
    }
    if (size > 0) {
        uchar *mapped = file.map(0, size);
        if (mapped)
            data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(size));
        else
            data = file.readAll();
        if (data.size() != size) {
            say(QStringLiteral("the file could not be read whole"));
            return Result::Unreadable;
        }
    }
    for (const QByteArray &key : trustedKeysPem) {
        if (verifyBuffer(data, signature, key))
            return Result::Verified;
    }
    say(QStringLiteral("no trusted key confirms the signature"));
    return Result::NotTrusted;
}

} // namespace SignatureCheck
