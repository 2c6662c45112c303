#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Detached Ed25519 signatures of downloaded executables: the file
// <path>.sig holds the 64-byte signature of the whole file.
namespace SignatureCheck {

enum class Result {
    Verified,     // one of the trusted keys signed the file
    NotSigned,    // there is no signature file
    NotTrusted,   // a signature is there but no trusted key confirms it
    Unreadable,   // the file or its signature could not be read
};

constexpr int SignatureSize = 64;

QString signaturePath(const QString &path);

// The PEM public keys of the build setting, compiled into the program when
// it was built: no file read at run time decides what is trusted, and a copy
// of the program on another machine trusts the same keys.
QList<QByteArray> trustedKeys();

// Checks path against path.sig with the given PEM public keys; keys that are
// not Ed25519 keys never verify anything.
Result verifyDetached(const QString &path, const QList<QByteArray> &trustedKeysPem, QString *detail = nullptr);
bool verifyBuffer(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyPem);

} // namespace SignatureCheck
