#pragma once

#include <QDataStream>
#include <QFile>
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

    // Reads the whole package without writing anything: true when every
    // record is readable and stays below the destination. paths receives the
    // record paths as they would be unpacked, hasLinks whether any record is
    // a link.
    static bool inspectPackage(const QString &packagePath, QStringList *paths, bool *hasLinks);

    // The largest file a record may unpack to.
    static constexpr quint32 MaxUnpackedSize = 1024u * 1024u * 1024u;

private:
    bool unpackRecords(const QString &destination);

    QFile file;
    QDataStream dataStream;
};
