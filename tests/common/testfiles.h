#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
}
