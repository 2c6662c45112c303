#pragma once

#include "storeddata.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>

namespace Brendle {

// The bytes of a vault's index files, index.dat and the folder indexes, in
// one place: how the record stream is framed as the payload of a file of
// each vault version, the vault's own fields at the head of index.dat, and
// the layout of an item record. Every reader and writer of those bytes goes
// through here; the files themselves (headers, encryption, where they lie)
// are their owners' business.
//
// Payload of a file of version
//   1, 2  the record stream itself;
//   3     one QByteArray (qint32 big-endian length, then the bytes) holding
//         the zlib compression of the stream with its 4-byte size in front.
//         Only the four zero bytes of an empty stream stand for nothing.
class IndexCodec
{
public:
    IndexCodec() = delete;

    static constexpr int FirstVersion = 1;
    static constexpr int LastVersion = 3;
    static bool isKnownVersion(int version) { return version >= FirstVersion && version <= LastVersion; }
    static bool isCompressed(int version) { return version >= 3; }
    // Item kinds a record may carry.
    enum Kind : qint32 { FileRecord = 1, FolderRecord = 2 };

    // Every stream of the index: Qt 5.9's format, big-endian.
    static void setFormat(QDataStream &stream);

    // ---- framing
    // The payload that holds stream in a file of the version, with lead
    // zero bytes in front and trail behind (room the bulk encryption wants
    // around it; they are not part of the payload).
    static QByteArray frame(const QByteArray &stream, int version, int lead = 0, int trail = 0);
    // The record stream of a whole payload; false when the payload is
    // damaged (or of a version this codec does not know).
    static bool unframe(const QByteArray &payload, int version, QByteArray *stream);

    // The same piece by piece, so that a reader can take the first records
    // while the rest is inflated.
    class Reader
    {
    public:
        Reader(const QByteArray &payload, int version);
        ~Reader();
        Q_DISABLE_COPY(Reader)
        // Makes about step more bytes of the stream; false once everything
        // is there or the payload proved damaged.
        bool more(int step);
        // The stream so far: size() bytes from data(). Earlier bytes stay
        // where they are only until the next more().
        const char *data() const;
        int size() const;
        // False when the payload is not framed as its version wants (or the
        // version is unknown): nothing can be read from it.
        bool framed() const;
        // Once more() gave false: the payload is damaged (not framed, or a
        // stream that cannot be inflated).
        bool damaged() const;

    private:
        QByteArray m_plain;
        std::unique_ptr<StoredInflater> m_inflater;
        bool m_framed = false;
        bool m_empty = false;
    };

    // ---- the vault's fields at the head of index.dat's stream
    struct VaultFields
    {
        qint32 location = 0;
        QString name;
        QDateTime created;
        QDateTime modified;
    };
    static void writeVaultFields(QDataStream &out, const VaultFields &fields);
    // False with the stream's status set when a field is damaged or cut short.
    static bool readVaultFields(QDataStream &in, VaultFields *fields);
    // Checks the same fields in bytes and moves past them.
    static bool skipVaultFields(StoredBytesReader &in);

    // ---- item records
    // One record. The parent path matters to version 1 only, whose records
    // name their folder by it; the hash is stored from version 3 on.
    struct Record
    {
        qint32 kind = 0;
        QString parentPath;
        QString name;
        QUuid id;
        qint64 size = 0;
        qint64 diskSize = 0;
        StoredDateTime created;
        StoredDateTime modified;
        quint32 hash = 0;
    };
    static void writeRecord(QDataStream &out, const Record &record, int version);
    // The fields after the kind and the parent path, alone.
    static void writeRecordFields(QDataStream &out, const Record &record, int version);
    static QByteArray recordFields(const Record &record, int version);
    // The kind and the parent path; false when cut short.
    static bool readRecordHead(QDataStream &in, qint32 *kind, QString *parentPath);
    // The fields after them; false with the stream's status set when one is
    // damaged or cut short. The name is read into a block of exactly its
    // size: the stream's own operator grows the block as it reads, which
    // would cost a vault about 16 bytes per item for as long as it is loaded.
    static bool readRecordFields(QDataStream &in, int version, Record *record);
    // A whole record from bytes, its parent path passed over; false when it
    // is cut short, damaged or of no item kind.
    static bool readRecord(StoredBytesReader &in, int version, Record *record);
};

} // namespace Brendle
