#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// Small file helpers the tests share.
namespace TestFiles {
QByteArray readAll(const QString &path);
// Creates the parent folder; true when every byte was written and flushed.
bool writeAll(const QString &path, const QByteArray &bytes);
// Deterministic bytes that differ for every seed.
QByteArray pattern(int size, quint32 seed);
// Everything in a folder, hidden entries included, sorted by name: a
// left-over temporary file shows up here.
QStringList entries(const QString &folder);

// Builds a folder from lines "path=content", "path/" (a folder) and
// "path->target" (a symbolic link); false when something was not made.
bool makeTree(const QString &base, const QStringList &lines);
// Everything below base, hidden entries and links included, as sorted
// lines in the form makeTree takes (a link is not followed).
QStringList readTree(const QString &base);
// The SHA-256 of every regular file below base by its path there ("a/b"):
// what the downloader's check of a package tells the copier of a drive.
QHash<QString, QByteArray> fileDigests(const QString &base);

// The files below from copied below to as a kill of the process that has
// the vault loaded leaves them: what is on the disk, the writer lock aside
// (a kill frees it).
bool copyAsKillLeaves(const QString &from, const QString &to);

// The entries below folder that are not its user's alone as the program
// makes them in a vault (a file not 0600, a folder not 0700), each as
// "<octal mode> <relative path>"; except: relative paths left out.
QStringList notOwnerOnly(const QString &folder, const QStringList &except = QStringList());

// Makes a FIFO at path (replacing a file there) and runs call on another
// thread. True when call returned within ms; otherwise the FIFO is opened
// from the other end until call has returned (so a blocked reader or writer
// is set free and the test can go on) and false is returned.
bool returnsAtOnceOnFifo(const QString &path, const std::function<void()> &call, int ms = 2000);

// Sets or clears the immutable attribute of a file (chattr +i), which keeps
// even the superuser from writing, renaming or removing it; false where the
// file system or the account cannot.
bool setImmutable(const QString &path, bool immutable);
}
