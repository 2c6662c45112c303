/*
 * Converts an index's record stream to the payload of a given vault version and back, and reads
 * and writes the fields in that stream. Versions 1 and 2 pass the stream through, while version 3
 * wraps its compressed form in one length-prefixed block that Reader inflates step by step. Fields
 * are read from a QDataStream or from a StoredBytesReader, and both paths must keep the order the
 * writers use, because nothing in the stream names a field. Errors travel in the stream's status,
 * so several reads can run before one check.
 */
#include "indexcodec.h"

#include <QIODevice>
#include <QSysInfo>
#include <QtEndian>

namespace Brendle {

namespace {
// The fastest level: an index is written again at every save (each fsync
// through the drive), and the stronger levels take about three times as
// long for a twentieth less.
constexpr int kCompressionLevel = 1;
// Steps of a whole inflation.
constexpr int kWholeStep = 1 << 20;

// The compressed block of a version 3 payload: one QByteArray filling the
// payload, at least its size field long.
bool readBlock(const QByteArray &payload, QByteArray *block)
{
    // Requiring the end of the payload after the block rejects trailing bytes, and the minimum of
    // four ensures the size field is there.
    QDataStream in(payload);
    IndexCodec::setFormat(in);
    in >> *block;
    return in.status() == QDataStream::Ok && in.atEnd() && block->size() >= 4;
}

bool isEmptyBlock(const QByteArray &block)
{
    return block.size() == 4 && block == QByteArray(4, '\0');
}

// Reads what QDataStream writes for a QString: a byte count, then UTF-16 units in the stream's
// byte order. On failure the status is set and out is left empty.
void readExactString(QDataStream &in, QString &out)
{
    out.clear();
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return;
    // This count marks a null string, which clear has already produced; a count of zero gives an
    // empty string that is not null.
    if (bytes == 0xffffffffu)
        return;
    if (bytes == 0) {
        out = QLatin1String("");
        return;
    }
    // A UTF-16 unit takes two bytes, so an odd count cannot be right.
    if (bytes & 1) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QIODevice *device = in.device();
    if (!device || qint64(bytes) > device->bytesAvailable()) {
        // A length beyond what the device holds: read step by step, as the
        // stream does, so a damaged length cannot make a huge block.
        constexpr int kStep = 1024 * 1024;
        const int length = int(bytes / 2);
        QString grown;
        for (int done = 0; done < length;) {
            // Counts units, not bytes, so a full step reads 2 MiB. If 10 bytes follow a count of a
            // billion, the first step fails and no more than that step was allocated.
            const int block = qMin(kStep, length - done);
            grown.resize(done + block);
            if (in.readRawData(reinterpret_cast<char *>(grown.data() + done), block * 2)
                != block * 2) {
                in.setStatus(QDataStream::ReadPastEnd);
                return;
            }
            done += block;
        }
        // Growing by resize can leave spare capacity; the copy is made to the final size.
        out = QString(grown.constData(), grown.size());
    } else {
        // The device has all the bytes, so the block is allocated once and left unfilled. A short
        // read must clear it, or the caller would see uninitialized characters.
        out = QString(int(bytes / 2), Qt::Uninitialized);
        if (in.readRawData(reinterpret_cast<char *>(out.data()), int(bytes)) != int(bytes)) {
            out.clear();
            in.setStatus(QDataStream::ReadPastEnd);
            return;
        }
    }
    // The bytes were read raw, so they are swapped when the stream and the machine differ. On a
    // little-endian machine 00 41 arrives as 0x4100 and becomes 0x0041, the letter A.
    if ((in.byteOrder() == QDataStream::BigEndian) != (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
        ushort *p = reinterpret_cast<ushort *>(out.data());
        for (int i = 0; i < out.size(); ++i)
            p[i] = qbswap(p[i]);
    }
}
}

void IndexCodec::setFormat(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_9);
    stream.setByteOrder(QDataStream::BigEndian);
}

// ---- framing

QByteArray IndexCodec::frame(const QByteArray &stream, int version, int lead, int trail)
{
    if (!isCompressed(version)) {
        if (lead == 0 && trail == 0)
            return stream;
        QByteArray out;
        out.reserve(lead + stream.size() + trail);
        out.append(QByteArray(lead, '\0'));
        out.append(stream);
        out.append(QByteArray(trail, '\0'));
        return out;
    }
    const QByteArray compressed = StoredData::compress(stream, kCompressionLevel);
    // The block starts behind the lead, which is why the stream below is opened with Append. With
    // a lead of 16, 100 compressed bytes and a trail of 8 the result has 16 + 4 + 100 + 8 = 128
    // bytes.
    QByteArray out(lead, '\0');
    out.reserve(lead + 4 + compressed.size() + trail);
    {
        QDataStream s(&out, QIODevice::WriteOnly | QIODevice::Append);
        setFormat(s);
        s << compressed; // qint32 length, then the bytes
    }
    out.append(QByteArray(trail, '\0'));
    return out;
}

bool IndexCodec::unframe(const QByteArray &payload, int version, QByteArray *stream)
{
    stream->clear();
    // Built for plain payloads too, because it checks the version: version 0 counts as
    // uncompressed but is left unframed and so reported as damaged.
    Reader reader(payload, version);
    if (!isCompressed(version)) {
        if (reader.damaged())
            return false;
        *stream = payload;
        return true;
    }
    // The loop has no body because more does the work, about 1 MiB at a time. It ends at once when
    // there is no inflater.
    while (reader.more(kWholeStep)) {
    }
    if (reader.damaged())
        return false;
    *stream = QByteArray(reader.data(), reader.size());
    return true;
}

// Each early return leaves m_framed false, which damaged reports as an error. A plain payload is
// complete from the start, so more gives false on its first call.
IndexCodec::Reader::Reader(const QByteArray &payload, int version)
{
    if (!isKnownVersion(version))
        return;
    if (!isCompressed(version)) {
        m_plain = payload;
        m_framed = true;
        return;
    }
    QByteArray block;
    if (!readBlock(payload, &block))
        return;
    m_framed = true;
    // An empty stream gets no inflater, so it has size 0 without being taken for a stream that
    // failed to give anything.
    m_empty = isEmptyBlock(block);
    if (!m_empty)
        m_inflater.reset(new StoredInflater(block));
}

IndexCodec::Reader::~Reader() = default;

bool IndexCodec::Reader::more(int step)
{
    return m_inflater && m_inflater->more(step);
}

const char *IndexCodec::Reader::data() const
{
    return m_inflater ? m_inflater->data() : m_plain.constData();
}

int IndexCodec::Reader::size() const
{
    return m_inflater ? m_inflater->size() : m_plain.size();
}

bool IndexCodec::Reader::framed() const
{
    return m_framed;
}

bool IndexCodec::Reader::damaged() const
{
    // Meant for after more has returned false: until a compressed stream has given its first
    // bytes, its size of 0 reads as damage.
    if (!m_framed)
        return true;
    // A compressed stream that gives nothing is damaged: only the four zero
    // bytes stand for an empty one (read as empty, a folder's next save
    // would drop what it held).
    return m_inflater && (m_inflater->failed() || m_inflater->size() == 0);
}

// ---- the vault's fields

void IndexCodec::writeVaultFields(QDataStream &out, const VaultFields &fields)
{
    // readVaultFields and skipVaultFields rely on this order, so a change here has to be made in
    // both.
    out << fields.location << fields.name << fields.created << fields.modified;
}

bool IndexCodec::readVaultFields(QDataStream &in, VaultFields *fields)
{
    in >> fields->location >> fields->name;
    // If created is bad, modified is left unread and keeps its old value; the status then gives
    // the result.
    if (StoredData::readDateTime(in, fields->created))
        StoredData::readDateTime(in, fields->modified);
    return in.status() == QDataStream::Ok;
}

bool IndexCodec::skipVaultFields(StoredBytesReader &in)
{
    in.readInt32(); // the location
    in.skipString(); // the name
    // The dates are parsed into throwaway values rather than jumped over, so that a bad one is
    // still noticed.
    StoredDateTime created, modified;
    if (in.readDateTime(created))
        in.readDateTime(modified);
    return in.status() == QDataStream::Ok;
}

// ---- item records

void IndexCodec::writeRecord(QDataStream &out, const Record &record, int version)
{
    out << record.kind << record.parentPath;
    writeRecordFields(out, record, version);
}

// The hash is written through qint32 and converted back on reading, so 0xffffffff is stored as -1
// and returns unchanged.
void IndexCodec::writeRecordFields(QDataStream &out, const Record &record, int version)
{
    out << record.name << record.id << record.size << record.diskSize;
    record.created.write(out);
    record.modified.write(out);
    if (version > 2)
        out << qint32(record.hash);
}

QByteArray IndexCodec::recordFields(const Record &record, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Without the shared format these bytes could differ from the ones writeRecord puts after the
    // kind and the parent path.
    setFormat(out);
    writeRecordFields(out, record, version);
    return bytes;
}

bool IndexCodec::readRecordHead(QDataStream &in, qint32 *kind, QString *parentPath)
{
    in >> *kind >> *parentPath;
    return in.status() == QDataStream::Ok;
}

// Expects the stream right behind readRecordHead and the version the record was written with. A
// wrong version would misplace the four hash bytes and shift all records that follow.
bool IndexCodec::readRecordFields(QDataStream &in, int version, Record *record)
{
    readExactString(in, record->name);
    in >> record->id >> record->size >> record->diskSize;
    // Qt takes an impossible date without a check; writing it back crashes.
    if (StoredDateTime::read(in, record->created))
        StoredDateTime::read(in, record->modified);
    // Stays 0 for versions 1 and 2, which store no hash.
    qint32 hash = 0;
    if (version > 2)
        in >> hash;
    record->hash = quint32(hash);
    return in.status() == QDataStream::Ok;
}

bool IndexCodec::readRecord(StoredBytesReader &in, int version, Record *record)
{
    record->kind = in.readInt32();
    // record->parentPath is not touched, so a Record used again keeps the value it had.
    in.skipString(); // the parent path
    if (in.status() != QDataStream::Ok)
        return false;
    // Checked before the other fields, so a stream out of step is usually noticed at the kind
    // instead of being read as names and sizes.
    if (record->kind != FolderRecord && record->kind != FileRecord)
        return false;
    in.readString(record->name);
    record->id = in.readUuid();
    record->size = in.readInt64();
    record->diskSize = in.readInt64();
    if (in.readDateTime(record->created))
        in.readDateTime(record->modified);
    record->hash = version > 2 ? quint32(in.readInt32()) : 0;
    return in.status() == QDataStream::Ok;
}

} // namespace Brendle
