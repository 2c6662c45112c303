#pragma once

#include "fileutils.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QStringList>

// Unpacks an application package: a version 17 big-endian QDataStream of
// records {QString path, QByteArray qCompress'd content} or, for a link,
// {QString path, "symlink", QByteArray qCompress'd target}.
class FolderCompressor : public QObject
{
    Q_OBJECT
public:
    explicit FolderCompressor(QObject *parent = nullptr);

    // Empties and re-creates the destination, then writes every record below
    // it. Nothing is ever written outside the destination: absolute or
    // climbing paths, links that lead out and records below a link are
    // refused, as are damaged or cut-off packages; each gives false.
    bool decompressFolder(const QString &packagePath, const QString &destinationFolder);
    // The SHA-256 of each regular file unpacked, by its path below the
    // destination ("a/b.txt").
    using Digests = QHash<QString, QByteArray>;
    // The same from the package open at packageFd, read from its first byte
    // (the package that was checked through that descriptor, never one
    // found again by its name); digests receives what each file held.
    bool decompressFolder(int packageFd, const QString &destinationFolder, Digests *digests = nullptr);

    // Reads the whole package without writing anything: true when every
    // record is readable and stays below the destination. paths receives the
    // record paths as they would be unpacked, hasLinks whether any record is
    // a link.
    static bool inspectPackage(const QString &packagePath, QStringList *paths, bool *hasLinks);
    static bool inspectPackage(int packageFd, QStringList *paths, bool *hasLinks);

    // The largest file a record may unpack to.
    static constexpr quint32 MaxUnpackedSize = 1024u * 1024u * 1024u;

private:
    static bool prepareDestination(const QString &destinationFolder, QString *root);
    static bool inspectRecords(QIODevice *package, QStringList *paths, bool *hasLinks);
    bool unpackRecords(const QString &destination, Digests *digests);
    bool unpackFrom(QIODevice *package, const QString &root, Digests *digests);

    Brendle::RegularFile file;
    QDataStream dataStream;
};
