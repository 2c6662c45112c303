#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QUuid>
#include <QVariant>

// Readers for values of the stream format (Qt 5.9) that Qt's own operators
// would take from a damaged or hostile file without complaint, leaving an
// object that crashes when it is used or written again. Each reader checks
// what it reads; a value out of range sets the stream's status to
// ReadCorruptData and false is returned.
class StoredData
{
public:
    StoredData() = delete;

    // A date-time: a time spec Qt knows (local, UTC, offset, zone), a valid
    // date and a valid time of day, an offset within +-14 hours, a zone this
    // system knows. The null date-time (as Qt writes QDateTime()) is accepted.
    static bool readDateTime(QDataStream &in, QDateTime &value);
    static bool readDate(QDataStream &in, QDate &value);
    static bool readTime(QDataStream &in, QTime &value);
    // A variant: a type id that names a type this process can read, dates
    // checked as above, also inside lists, maps and hashes.
    static bool readVariant(QDataStream &in, QVariant &value);

    // The bytes qCompress(data, level) gives, with one zlib stream kept per
    // thread: setting up and freeing a stream for each of many small
    // indexes made the C library hand its memory back to the system and
    // take it again every time.
    static QByteArray compress(const QByteArray &data, int level);
};

// The bytes qUncompress(compressed) gives, made piece by piece, so that a
// reader can begin with the first records while the rest is inflated. One
// zlib stream is kept per thread, as for compress(). Ends as qUncompress
// does: failed() where it would give nothing (a damaged stream, a size
// field beyond what a QByteArray holds).
class StoredInflater
{
public:
    explicit StoredInflater(const QByteArray &compressed);
    ~StoredInflater();
    Q_DISABLE_COPY(StoredInflater)

    // Inflates about step more bytes; false once finished or failed.
    bool more(int step);
    bool failed() const { return m_failed; }
    // What is inflated so far: size() bytes from data(). Earlier bytes stay
    // where they are only until the next more().
    const char *data() const { return m_out.constData(); }
    int size() const { return m_size; }

private:
    void fail();

    QByteArray m_in;
    QByteArray m_out;
    int m_size = 0;
    bool m_done = false;
    bool m_failed = false;
    bool m_ownStream = false;
    void *m_stream = nullptr; // the thread's kept stream, or one of its own
};

// A date-time as item records hold it, kept in the stored form (date, time
// of day, time spec) and made a QDateTime only when asked. Making a local
// QDateTime asks the C library for the zone rules every time (and with TZ
// unset it looks at /etc/localtime again each time), which made loading and
// saving large indexes slow. Written back, a value gives the bytes Qt's own
// operator writes for toDateTime(). Local times near a change of the zone's
// offset keep the QDateTime they came as, with Qt's own conversions.
class StoredDateTime
{
public:
    StoredDateTime() = default;
    StoredDateTime(const QDateTime &value);
    StoredDateTime(const StoredDateTime &other);
    StoredDateTime &operator=(const StoredDateTime &other);
    ~StoredDateTime();

    // QDateTime::currentDateTime(), mostly without Qt's zone conversion.
    static StoredDateTime currentLocal();
    // QDateTime::fromMSecsSinceEpoch(epochMsecs, Qt::LocalTime), the same way.
    static StoredDateTime localFromEpoch(qint64 epochMsecs);

    QDateTime toDateTime() const;
    // qHash(toDateTime(), seed), for local times without Qt's conversion.
    uint hash(uint seed) const;
    // toDateTime() < other.toDateTime(), the same way.
    bool lessThan(const StoredDateTime &other) const;
    // toDateTime().toMSecsSinceEpoch(), the same way; false for a time that
    // is not valid.
    bool toMSecsSinceEpoch(qint64 *msecs) const;

    // Checked as StoredData::readDateTime; false and a stream status on a
    // damaged value.
    static bool read(QDataStream &in, StoredDateTime &value);
    void write(QDataStream &out) const;

    // The same from bytes at p (at most end): p moves past the value.
    static bool read(const char *&p, const char *end, StoredDateTime &value,
                     QDataStream::Status *status);

private:
    enum Kind : quint64 { Held = 0, LocalWall = 1, Utc = 2 };
    static bool fromParts(const QDate &date, const QTime &time, Qt::TimeSpec spec, quint64 *bits);
    // Milliseconds since 1970 UTC where the zone cache answers.
    bool epochMsecs(qint64 *msecs) const;
    // Wall-clock (LocalWall) or UTC milliseconds since 1970 in the upper
    // bits and the kind in the lowest two, or a pointer to a held
    // QDateTime (0: QDateTime()).
    quint64 m_bits = 0;
};

// Reads values of the stream format (Qt 5.9, big-endian) straight from a
// block of bytes, as QDataStream would read them but without its device
// calls per value: for readers of many small records. After a short or
// damaged value status() says so and every further read gives 0.
class StoredBytesReader
{
public:
    StoredBytesReader(const char *data, qint64 size) : m_p(data), m_end(data + size) {}

    bool atEnd() const { return m_p >= m_end; }
    const char *position() const { return m_p; }
    QDataStream::Status status() const { return m_status; }
    qint32 readInt32();
    qint64 readInt64();
    QUuid readUuid();
    // A string in a block of exactly its size (null for the null marker).
    void readString(QString &value);
    // Only the length of a string is checked; its characters are passed over.
    void skipString();
    bool readDateTime(StoredDateTime &value);

private:
    bool take(qint64 bytes);
    void fail(QDataStream::Status status);

    const char *m_p;
    const char *m_end;
    QDataStream::Status m_status = QDataStream::Ok;
};

// The zone's offset from UTC for a local wall-clock time, answered from a
// cache by day: exactly what the C library (and so Qt) gives for every time
// of a day with no change of offset within it or 30 hours either side.
// False for days near a change, outside 1971-2036, or when the zone cannot
// be read: the caller then uses Qt's own conversion. A changed TZ or zone
// file is noticed within a second.
namespace LocalZone {
bool offsetSecs(qint64 wallMsecs, int *offset);
// The local wall-clock time of an instant, from the same cache.
bool wallFromEpoch(qint64 epochMsecs, qint64 *wallMsecs);
// Changes whenever the zone may have changed.
quint64 generation();
// QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime), remembering the
// last few answers of this thread (a file's times are asked for repeatedly).
QDateTime localFromEpoch(qint64 epochMsecs);
}
