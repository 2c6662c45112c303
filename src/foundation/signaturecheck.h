#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Detached Ed25519 signatures of downloaded executables. The file
// <path>.sig holds the 64-byte signature of a statement that binds the file
// to its kind and version:
//     "<kind>\n<version>\n<SHA-256 of the file, 64 lower-case hex digits>\n"
// A signature proves who made a file; the statement makes it prove which
// file it is, so a genuine file of another kind or an older version never
// passes as the one that was asked for.
namespace SignatureCheck {

enum class Result {
    Verified,     // one of the trusted keys signed the statement of this file
    NotSigned,    // there is no signature file
    NotTrusted,   // a signature is there but no trusted key confirms it for
                  // this file as this kind and version
    Unreadable,   // the file or its signature could not be read
};

constexpr int SignatureSize = 64;

// The kinds of signed files.
inline QString installerKind() { return QStringLiteral("installer"); }
inline QString packageKind() { return QStringLiteral("package"); }

QString signaturePath(const QString &path);

// The PEM public keys of the build setting, compiled into the program when
// it was built: no file read at run time decides what is trusted, and a copy
// of the program on another machine trusts the same keys.
QList<QByteArray> trustedKeys();

// The signed bytes for a file of that kind and version with that SHA-256
// digest (raw, 32 bytes); empty when kind or version is empty or holds a
// character below U+0020, which would make the statement ambiguous.
QByteArray statement(const QString &kind, const QString &version, const QByteArray &sha256);

// Checks path against path.sig as a file of that kind and version, with the
// given PEM public keys; keys that are not Ed25519 keys never verify
// anything. The file is read in blocks, never held whole.
Result verifyDetached(const QString &path, const QString &kind, const QString &version,
                      const QList<QByteArray> &trustedKeysPem, QString *detail = nullptr);
// The same check of the file open at fd against a signature already read:
// the digest is taken from the descriptor, from its first byte to its end,
// so what the caller goes on to read from it is what was checked.
Result verifyOpened(int fd, const QByteArray &signature, const QString &kind, const QString &version,
                    const QList<QByteArray> &trustedKeysPem, QString *detail = nullptr);
// The SHA-256 of the regular file open at fd, read from its first byte to
// its end (the offset of fd is left alone); empty when it cannot be read.
QByteArray sha256Of(int fd);
bool verifyBuffer(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyPem);

} // namespace SignatureCheck
