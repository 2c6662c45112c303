/*
 * Decides whether a file is the one that was asked for by checking an Ed25519 signature over a
 * short statement rather than over the file itself. verifyDetached reads the signature beside the
 * file, opens the file and passes both to verifyOpened; a caller with an open descriptor can start
 * there. verifyOpened hashes the file with sha256Of, builds the statement from kind, version and
 * digest, and tries the keys one after another with verifyBuffer. The optional detail text is set
 * when the result is not Verified.
 */
#include "signaturecheck.h"

#include "fileutils.h"
#include "trustedsigningkeys.h"
#include "vyrlogger.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <sys/stat.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace SignatureCheck {

namespace {
// These deleters let unique_ptr release the OpenSSL objects on each early return of verifyBuffer.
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

// Entries without a PEM text are passed over. If none is left the list is empty, and verifyOpened
// then answers NotTrusted.
QList<QByteArray> trustedKeys()
{
    QList<QByteArray> keys;
    for (const VyrEmbeddedKey &key : kVyrTrustedKeys) {
        if (key.pem)
            keys.append(QByteArray(key.pem, int(key.size)));
    }
    return keys;
}

// False stands for a wrong signature as well as for a key that cannot be read, so a caller going
// through several keys can simply try the next.
bool verifyBuffer(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    if (signature.size() != SignatureSize || publicKeyPem.isEmpty())
        return false;
    // The BIO reads the PEM text where it lies, so publicKeyPem has to outlive it.
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()));
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A key of another algorithm is refused here, before its signature scheme could be used.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, DigestDeleter> ctx(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing. It also works in one call only,
    // hence EVP_DigestVerify without updates.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Compared with 1 because errors can be negative, which would count as true in a plain test.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size()))
        == 1;
}

QByteArray statement(const QString &kind, const QString &version, const QByteArray &sha256)
{
    // A line feed inside a field would let two pairs give the same bytes: kind "a" with version
    // "b, line feed, c" would read like kind "a, line feed, b" with version "c".
    auto plain = [](const QString &text) {
        if (text.isEmpty())
            return false;
        for (const QChar c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        }
        return true;
    };
    if (!plain(kind) || !plain(version) || sha256.size() != 32)
        return QByteArray();
    // Kind "package" and version "1.2" give lines of 8, 4 and 65 bytes, 77 in all. A signer has to
    // produce exactly these bytes, the last line feed and the lower-case digits included.
    return kind.toUtf8() + '\n' + version.toUtf8() + '\n' + sha256.toHex() + '\n';
}

Result verifyDetached(const QString &path, const QString &kind, const QString &version,
                      const QList<QByteArray> &trustedKeysPem, QString *detail)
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
    // One byte more than a signature has, so a longer file shows up as 65 bytes without being read
    // to its end.
    const QByteArray signature = sigFile.read(SignatureSize + 1);
    // verifyOpened settles both cases before it touches the descriptor, so -1 is enough and the
    // file need not be opened. Keep its checks in that order.
    if (signature.size() != SignatureSize || trustedKeysPem.isEmpty())
        return verifyOpened(-1, signature, kind, version, trustedKeysPem, detail);
    Brendle::RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(file.errorString());
        return Result::Unreadable;
    }
    // The descriptor belongs to file, which stays open until the check has returned.
    return verifyOpened(file.handle(), signature, kind, version, trustedKeysPem, detail);
}

// An empty file still has a digest of 32 bytes, so an empty result is a failure and nothing else.
QByteArray sha256Of(int fd)
{
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    qint64 hashed = 0;
    for (;;) {
        // Each read names its position, which is why the descriptor's own offset does not move.
        const qint64 n = Brendle::FileUtils::readAllAt(fd, block.data(), block.size(), hashed);
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        digest.addData(block.constData(), int(n));
        hashed += n;
    }
    // A file that grew or shrank while it was read has no one digest.
    if (::fstat(fd, &st) != 0 || hashed != st.st_size)
        return QByteArray();
    return digest.result();
}

Result verifyOpened(int fd, const QByteArray &signature, const QString &kind, const QString &version,
                    const QList<QByteArray> &trustedKeysPem, QString *detail)
{
    auto say = [detail](const QString &text) {
        if (detail)
            *detail = text;
    };
    if (signature.size() != SignatureSize) {
        say(QStringLiteral("the signature file does not hold one Ed25519 signature"));
        return Result::NotTrusted;
    }
    if (trustedKeysPem.isEmpty()) {
        say(QStringLiteral("no trusted signing key is configured"));
        return Result::NotTrusted;
    }
    // From here on the digest stands for the file; a descriptor of -1 ends here as Unreadable.
    const QByteArray sha256 = sha256Of(fd);
    if (sha256.isEmpty()) {
        say(QStringLiteral("the file could not be read whole"));
        return Result::Unreadable;
    }
    const QByteArray signedText = statement(kind, version, sha256);
    if (signedText.isEmpty()) {
        say(QStringLiteral("no kind or version to check the file against"));
        return Result::NotTrusted;
    }
    // One matching key is enough, and the order of the keys does not change the result.
    for (const QByteArray &key : trustedKeysPem) {
        if (verifyBuffer(signedText, signature, key))
            return Result::Verified;
    }
    say(QStringLiteral("no trusted key confirms the signature for this file as %1 %2").arg(kind, version));
    return Result::NotTrusted;
}

} // namespace SignatureCheck
