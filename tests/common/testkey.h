#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

// A key pair made for this run ("ED25519", or "EC" for a key of the wrong
// kind); no private key lives in the tree.
class TestKey
{
public:
    explicit TestKey(const char *type = "ED25519");
    ~TestKey();
    bool isValid() const { return key != nullptr; }
    QByteArray publicPem() const;
    QByteArray sign(const QByteArray &message) const;
    // The signature of a release file as the vendor signs it: over
    // "<kind>\n<version>\n<SHA-256 of content in lower-case hex>\n".
    QByteArray signRelease(const QByteArray &content, const QString &kind, const QString &version) const;
    // Writes path.sig with the release signature of the file.
    bool signFile(const QString &path, const QString &kind, const QString &version) const;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key;
};

// Application packages as the unpacker reads them.
namespace TestPackage {
struct Record {
    QString path;
    QByteArray content;    // for files
    QByteArray linkTarget; // a link when not empty
};
QByteArray build(const QList<Record> &records);
}
