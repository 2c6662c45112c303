/*
 * Reads and writes values in the QDataStream format of Qt, with range checks that turn damaged
 * input into a stream error. StoredDateTime packs a date-time into 64 bits and falls back to a
 * QDateTime on the heap for what does not fit; it gets instants for local times from LocalZone,
 * which caches one offset per day. StoredBytesReader reads the same format straight from memory.
 * compress makes data in the layout of qCompress, and StoredInflater unpacks that layout step by
 * step, each reusing a zlib stream per thread.
 */
#include "storeddata.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QMap>
#include <QTimeZone>
#include <QtEndian>

#include <atomic>
#include <climits>
#include <limits>
#include <mutex>

#include <sys/stat.h>
#include <zlib.h>
#include <time.h>

namespace {

// The stored forms of a null date and a null time. Both lie outside the valid values, so the
// readers test for them before the range check.
constexpr qint64 kNullJulianDay = std::numeric_limits<qint64>::min(); // QDate()
constexpr quint32 kNullTime = 0xFFFFFFFFu;                            // QTime()
constexpr quint32 kMsecsPerDay = 86400000u;
// 50400 seconds either way, the limit for an offset read from a stream.
constexpr qint32 kMaxOffsetSecs = 14 * 3600;
// The id a variant of a type registered by name is stored under, followed
// by the type's name.
constexpr quint32 kStoredUserType = QMetaType::User;

// Returns false so that a reader can mark the stream and leave in one statement. An error that is
// already set is kept, as the first one tells the cause.
bool corrupt(QDataStream &in)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// The stream holds either a zone id or the marker "OffsetFromUtc" followed by the six values of a
// custom zone. A result that is not a valid zone counts as corrupt.
bool readZone(QDataStream &in, QTimeZone &zone)
{
    QString id;
    in >> id;
    if (in.status() != QDataStream::Ok)
        return false;
    if (id == QLatin1String("OffsetFromUtc")) {
        QString ianaId, name, abbreviation, comment;
        qint32 offset = 0, country = 0;
        in >> ianaId >> offset >> name >> abbreviation >> country >> comment;
        if (in.status() != QDataStream::Ok)
            return false;
        if (offset < -kMaxOffsetSecs || offset > kMaxOffsetSecs)
            return corrupt(in);
        // As Qt's own reader: a system zone of that id if it matches, else a
        // zone made of the stored values.
        zone = QTimeZone(ianaId.toUtf8());
        // The system zone is taken when it has no daylight saving and its offset at the start of
        // 1970 is the stored one; otherwise the stored offset would be lost.
        if (!zone.isValid() || zone.hasDaylightTime()
            || zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)) != offset)
            zone = QTimeZone(ianaId.toUtf8(), offset, name, abbreviation,
                             QLocale::Country(country), comment);
    } else {
        zone = QTimeZone(id.toUtf8());
    }
    return zone.isValid() || corrupt(in);
}

// Peeking leaves the stream where it is, so the caller can still hand the whole variant to Qt's
// own reader. Fewer than four bytes set *ok to false.
quint32 peekTypeId(QDataStream &in, bool *ok)
{
    char head[4];
    *ok = in.device() && in.device()->peek(head, 4) == 4;
    if (!*ok)
        return 0;
    // Unsigned bytes, because a char of 0x80 or more would be extended with its sign. In
    // big-endian order 00 00 00 10 gives 16.
    const auto *u = reinterpret_cast<const uchar *>(head);
    return in.byteOrder() == QDataStream::BigEndian
               ? quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3]
               : quint32(u[3]) << 24 | quint32(u[2]) << 16 | quint32(u[1]) << 8 | u[0];
}

// Serves QVariantMap and QVariantHash. Values go through readVariant again, so nested containers
// get the same checks. A key that occurs twice keeps the value read last.
template <typename Map>
bool readVariantMap(QDataStream &in, Map &map)
{
    quint32 count = 0;
    in >> count;
    // The count comes from the input and reserves nothing; one that is too large ends at the first
    // read past the end.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QVariant value;
        in >> key;
        if (in.status() != QDataStream::Ok || !StoredData::readVariant(in, value))
            return false;
        map.insert(key, value);
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

// The value is cleared first, so it is null after a failure. It is also null after a stored null
// date, which is a success: the return value tells the two apart.
bool StoredData::readDate(QDataStream &in, QDate &value)
{
    value = QDate();
    qint64 jd = 0;
    in >> jd;
    if (in.status() != QDataStream::Ok)
        return false;
    if (jd == kNullJulianDay)
        return true;
    const QDate date = QDate::fromJulianDay(jd);
    if (!date.isValid())
        return corrupt(in);
    value = date;
    return true;
}

bool StoredData::readTime(QDataStream &in, QTime &value)
{
    value = QTime();
    quint32 ms = 0;
    in >> ms;
    if (in.status() != QDataStream::Ok)
        return false;
    if (ms == kNullTime)
        return true;
    // The last valid value is 86399999, which is 23:59:59.999.
    if (ms >= kMsecsPerDay)
        return corrupt(in);
    value = QTime::fromMSecsSinceStartOfDay(int(ms));
    return true;
}

namespace {
// Date, time and spec of a stored date-time, checked; spec is one Qt knows.
bool readDateTimeParts(QDataStream &in, QDate &date, QTime &time, qint8 &spec)
{
    if (!StoredData::readDate(in, date) || !StoredData::readTime(in, time))
        return false;
    in >> spec;
    if (in.status() != QDataStream::Ok)
        return false;
    // A time of day without a date is not what Qt writes for any value.
    if (!date.isValid() && time.isValid())
        return corrupt(in);
    return true;
}

// The rest of a stored date-time after its parts, as Qt's reader makes it.
bool finishDateTime(QDataStream &in, const QDate &date, const QTime &time, qint8 spec,
                    QDateTime &value)
{
    // What follows the parts depends on spec: nothing for local time and UTC, four bytes for an
    // offset, a whole zone for Qt::TimeZone. An unknown spec leaves the length of the rest
    // unknown, so reading cannot go on.
    switch (spec) {
    case Qt::LocalTime:
    case Qt::UTC:
        value = QDateTime(date, time, Qt::TimeSpec(spec));
        return true;
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        if (in.status() != QDataStream::Ok)
            return false;
        if (offset < -kMaxOffsetSecs || offset > kMaxOffsetSecs)
            return corrupt(in);
        value = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        return true;
    }
    case Qt::TimeZone: {
        QTimeZone zone;
        if (!readZone(in, zone))
            return false;
        value = QDateTime(date, time, zone);
        return true;
    }
    default:
        return corrupt(in);
    }
}
} // namespace

// Both halves share the stream position: the parts must be read in full before the rest.
bool StoredData::readDateTime(QDataStream &in, QDateTime &value)
{
    value = QDateTime();
    QDate date;
    QTime time;
    qint8 spec = 0;
    return readDateTimeParts(in, date, time, spec) && finishDateTime(in, date, time, spec, value);
}

// ---- date-times kept as stored ---------------------------------------------------

namespace {
constexpr qint64 kDayMsecs = 86400000;
constexpr qint64 kJulianDayOf1970 = 2440588;
// Wall-clock times in [1971, 2037) are what the C library converts; Qt
// treats times outside the range of time_t its own way.
constexpr qint64 kFirstDay = 365;
// Days since 1970-01-01: 365 is 1971-01-01 and 24472 is 2037-01-01, the first day left out.
constexpr qint64 kEndDay = 24472;
// Julian days whose milliseconds fit the upper 62 bits with room to spare.
constexpr qint64 kMaxDaysFrom1970 = qint64(1) << 35;

// 15 bits give 32768 slots. As the days used stay below 24472, no two of them share a slot.
constexpr int kCacheBits = 15;
// The layout of a cache entry: the day in bits 0 to 19, the flag for a usable offset in bit 20,
// the biased offset in bits 21 to 39 and the zone generation from bit 40 up. The bias keeps the
// field unsigned: an offset of -3600 is held as 262144 - 3600 = 258544.
constexpr quint64 kBucketMask = (quint64(1) << 20) - 1;
constexpr quint64 kFastFlag = quint64(1) << 20;
constexpr int kOffsetShift = 21;
constexpr qint64 kOffsetBias = qint64(1) << 18; // 19 bits: +-72 hours
constexpr quint64 kOffsetMask = (quint64(1) << 19) - 1;
constexpr int kGenerationShift = 40;

// Each slot is one atomic word, so a reader gets day, offset and generation that belong together
// without a lock. Two threads that fill a slot at once for the same zone store the same word.
std::atomic<quint64> g_cache[1 << kCacheBits];
std::atomic<quint64> g_generation{1};
// Starts at 0, so the first call of currentGeneration takes the stamp of the zone.
std::atomic<qint64> g_nextZoneCheck{0};
std::atomic<const char *> g_lastTz{nullptr};
std::mutex g_zoneMutex;
QByteArray g_zoneStamp;

// Monotonic, so the one-second check does not depend on changes to the system clock; the coarse
// clock is precise enough for that and cheap to read.
qint64 coarseMsecs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// What the C library's zone depends on: TZ, and with TZ unset the file it
// checks again at every tzset().
QByteArray zoneStamp()
{
    const char *tz = ::getenv("TZ");
    QByteArray stamp = tz ? QByteArray("=") + tz : QByteArray("-");
    if (!tz) {
        struct stat st;
        if (::stat("/etc/localtime", &st) == 0)
            stamp += QByteArray::number(qulonglong(st.st_ino)) + ':'
                     + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
                     + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ':'
                     + QByteArray::number(qlonglong(st.st_size));
    }
    return stamp;
}

// Returns a number that changes when the zone is found to have changed, which makes older cache
// entries stop matching. With TZ unset, a new zone file can go unnoticed for up to a second.
quint64 currentGeneration()
{
    // A new value of TZ is a new string (the C library keeps the old ones);
    // the zone file is looked at once a second.
    const char *tz = ::getenv("TZ");
    const qint64 now = coarseMsecs();
    if (tz != g_lastTz.load(std::memory_order_relaxed)
        || now >= g_nextZoneCheck.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> guard(g_zoneMutex);
        // Tested again under the lock, since another thread may have done the check while this one
        // waited.
        if (tz != g_lastTz.load(std::memory_order_relaxed)
            || now >= g_nextZoneCheck.load(std::memory_order_relaxed)) {
            g_lastTz.store(tz, std::memory_order_relaxed);
            const QByteArray stamp = zoneStamp();
            if (stamp != g_zoneStamp) {
                g_zoneStamp = stamp;
                // The stamp is never empty, so the first check already counts as a change.
                g_generation.fetch_add(1);
            }
            g_nextZoneCheck.store(now + 1000, std::memory_order_relaxed);
        }
    }
    // Cut to 24 bits, the room above bit 40 in a cache entry.
    return g_generation.load(std::memory_order_acquire) & ((quint64(1) << 24) - 1);
}

// The offset of every wall-clock time of the day, or false when the offset
// changes within the day or 30 hours either side (a time of the day may then
// be missing, or stand for two instants: offsets differ by at most 26 hours).
bool computeDay(qint64 day, int *offset)
{
    // The wall-clock midnight is written as if it were UTC, which lets gmtime_r split it into
    // fields for mktime to read as local time.
    const time_t wall = time_t(day * 86400);
    tm fields;
    if (!gmtime_r(&wall, &fields))
        return false;
    // Lets the C library decide about daylight saving. tzset comes before the conversions because
    // localtime_r need not look at a changed TZ itself.
    fields.tm_isdst = -1;
    ::tzset();
    const time_t start = ::mktime(&fields);
    if (start == time_t(-1))
        return false;
    const long gmtoff = fields.tm_gmtoff;
    // mktime moves a time that does not exist to one that does; adding the offset back then misses
    // the midnight asked for.
    if (qint64(start) + gmtoff != qint64(wall))
        return false; // the day's start is not a time of this zone
    // Probes every three hours from 30 hours before the day's start to 54 after it, which is 30
    // hours past its end. One differing offset makes the day unusable for the cache.
    for (int k = -10; k <= 18; ++k) {
        const time_t probe = start + time_t(k) * 3 * 3600;
        tm local;
        if (!localtime_r(&probe, &local) || local.tm_gmtoff != gmtoff)
            return false;
    }
    *offset = int(gmtoff);
    return true;
}
} // namespace

// Takes a wall-clock time, not an instant. False means that the day has no single known offset,
// and the caller has to go through QDateTime.
bool LocalZone::offsetSecs(qint64 wallMsecs, int *offset)
{
    // Times before 1970 all become day -1, which the range check refuses; a plain division would
    // round the last of them to day 0.
    const qint64 day = wallMsecs >= 0 ? wallMsecs / kDayMsecs : -1;
    if (day < kFirstDay || day >= kEndDay)
        return false;
    const quint64 generation = currentGeneration();
    std::atomic<quint64> &slot = g_cache[day & ((1 << kCacheBits) - 1)];
    quint64 entry = slot.load(std::memory_order_relaxed);
    // An entry is good only for the same day and the same zone generation. An untouched slot is
    // zero and names day 0, which is out of range.
    if ((entry >> kGenerationShift) != generation || (entry & kBucketMask) != quint64(day)) {
        int found = 0;
        const bool fast = computeDay(day, &found);
        // A day that failed is stored as well, without the flag, so its probes are not repeated at
        // each call.
        entry = quint64(day) | (fast ? kFastFlag : 0)
                | (quint64(found + kOffsetBias) & kOffsetMask) << kOffsetShift
                | generation << kGenerationShift;
        slot.store(entry, std::memory_order_relaxed);
    }
    if (!(entry & kFastFlag))
        return false;
    *offset = int(qint64((entry >> kOffsetShift) & kOffsetMask) - kOffsetBias);
    return true;
}

// With an offset of 3600, the instant 23:30 UTC becomes 00:30 of the next day. Both days are
// looked up, and the result is used when both give 3600.
bool LocalZone::wallFromEpoch(qint64 epochMsecs, qint64 *wallMsecs)
{
    // The offset of the day the instant would be as a wall-clock time is the
    // instant's own when that day and the one reached agree.
    int guess = 0, offset = 0;
    if (!offsetSecs(epochMsecs, &guess))
        return false;
    const qint64 wall = epochMsecs + qint64(guess) * 1000;
    if (!offsetSecs(wall, &offset) || offset != guess)
        return false;
    *wallMsecs = wall;
    return true;
}

// For caches elsewhere that hold local times: they are stale as soon as this number differs from
// the one they were filled under.
quint64 LocalZone::generation()
{
    return currentGeneration();
}

// Keeps the last four conversions of each thread, so that repeated instants skip Qt's zone lookup
// and need no lock.
QDateTime LocalZone::localFromEpoch(qint64 epochMsecs)
{
    struct Memo
    {
        // Generation 0 marks an entry not yet filled, as the counter starts at 1.
        qint64 epoch = 0;
        quint64 generation = 0;
        QDateTime value;
    };
    thread_local Memo memo[4];
    thread_local int next = 0;
    const quint64 now = generation();
    for (const Memo &m : memo) {
        if (m.generation == now && m.epoch == epochMsecs)
            return m.value;
    }
    // Replaces the entries in turn, 0, 1, 2, 3 and 0 again, however often each was used.
    Memo &m = memo[next];
    next = (next + 1) % 4;
    m.epoch = epochMsecs;
    m.generation = now;
    m.value = QDateTime::fromMSecsSinceEpoch(epochMsecs, Qt::LocalTime);
    return m.value;
}

StoredDateTime StoredDateTime::currentLocal()
{
    return localFromEpoch(QDateTime::currentMSecsSinceEpoch());
}

StoredDateTime StoredDateTime::localFromEpoch(qint64 epochMsecs)
{
    qint64 wall = 0;
    // The packed form needs no allocation. On a day near a change of offset the QDateTime is kept
    // instead, since the wall-clock time alone could stand for two instants.
    if (LocalZone::wallFromEpoch(epochMsecs, &wall)) {
        StoredDateTime value;
        value.m_bits = quint64(wall) << 2 | LocalWall;
        return value;
    }
    return StoredDateTime(QDateTime::fromMSecsSinceEpoch(epochMsecs, Qt::LocalTime));
}

// The quick route to an instant, without a QDateTime. False does not mean an invalid value, just
// that this route cannot answer.
bool StoredDateTime::epochMsecs(qint64 *msecs) const
{
    // The low two bits hold the kind and the upper 62 the milliseconds. The shift is done on the
    // signed value, so times before 1970 come back negative.
    const Kind kind = Kind(m_bits & 3);
    const qint64 value = qint64(m_bits) >> 2;
    int offset = 0;
    if (kind == Utc) {
        *msecs = value;
        return true;
    }
    if (kind == LocalWall && LocalZone::offsetSecs(value, &offset)) {
        *msecs = value - qint64(offset) * 1000;
        return true;
    }
    return false;
}

// Adds the slow route through QDateTime; here false does mean that there is no valid date-time.
bool StoredDateTime::toMSecsSinceEpoch(qint64 *msecs) const
{
    if (epochMsecs(msecs))
        return true;
    const QDateTime value = toDateTime();
    if (!value.isValid())
        return false;
    *msecs = value.toMSecsSinceEpoch();
    return true;
}

bool StoredDateTime::lessThan(const StoredDateTime &other) const
{
    qint64 a = 0, b = 0;
    // Compares instants, so a UTC and a local value can be ordered. Both sides need the quick
    // route, otherwise both are compared as QDateTime.
    if (epochMsecs(&a) && other.epochMsecs(&b))
        return a < b;
    return toDateTime() < other.toDateTime();
}

// Packs a local or UTC value with a valid date and time. For local time the milliseconds count
// wall-clock time: 1970-01-02 01:00 gives 90000000 in any zone.
bool StoredDateTime::fromParts(const QDate &date, const QTime &time, Qt::TimeSpec spec,
                               quint64 *bits)
{
    if ((spec != Qt::LocalTime && spec != Qt::UTC) || !date.isValid() || !time.isValid())
        return false;
    const qint64 days = date.toJulianDay() - kJulianDayOf1970;
    if (days <= -kMaxDaysFrom1970 || days >= kMaxDaysFrom1970)
        return false;
    const qint64 msecs = days * kDayMsecs + time.msecsSinceStartOfDay();
    *bits = quint64(msecs) << 2 | (spec == Qt::UTC ? Utc : LocalWall);
    return true;
}

StoredDateTime::StoredDateTime(const QDateTime &value)
{
    if (value.isNull() && value.timeSpec() == Qt::LocalTime)
        return; // QDateTime()
    quint64 bits = 0;
    if (fromParts(value.date(), value.time(), value.timeSpec(), &bits)) {
        // A local time near a change of offset keeps what it knows of
        // daylight saving; one read from a record knows nothing of it.
        int offset = 0;
        if ((bits & 3) == Utc || LocalZone::offsetSecs(qint64(bits) >> 2, &offset)) {
            m_bits = bits;
            return;
        }
    }
    // The pointer is stored without a tag: a QDateTime on the heap is aligned so that its low two
    // bits are zero, which is the kind Held. This object owns it.
    m_bits = quint64(reinterpret_cast<quintptr>(new QDateTime(value)));
}

StoredDateTime::StoredDateTime(const StoredDateTime &other) : m_bits(other.m_bits)
{
    // A held value is cloned, because each object deletes its own in the destructor. Zero has the
    // kind Held too but stands for QDateTime() and points to nothing.
    if ((m_bits & 3) == Held && m_bits)
        m_bits = quint64(reinterpret_cast<quintptr>(
            new QDateTime(*reinterpret_cast<const QDateTime *>(quintptr(other.m_bits)))));
}

StoredDateTime &StoredDateTime::operator=(const StoredDateTime &other)
{
    if (this != &other) {
        // The new value is complete before the old one is given up; the swap leaves the old one to
        // copy, whose destructor frees it.
        StoredDateTime copy(other);
        std::swap(m_bits, copy.m_bits);
    }
    return *this;
}

StoredDateTime::~StoredDateTime()
{
    if ((m_bits & 3) == Held && m_bits)
        delete reinterpret_cast<QDateTime *>(quintptr(m_bits));
}

QDateTime StoredDateTime::toDateTime() const
{
    const Kind kind = Kind(m_bits & 3);
    if (kind == Held)
        return m_bits ? *reinterpret_cast<const QDateTime *>(quintptr(m_bits)) : QDateTime();
    const qint64 msecs = qint64(m_bits) >> 2;
    // Rounds down, where a plain division would round towards zero. For -1 the day is -1 and the
    // time of day 86399999, so the time never gets negative.
    const qint64 days = msecs >= 0 ? msecs / kDayMsecs : -((-msecs + kDayMsecs - 1) / kDayMsecs);
    const QDate date = QDate::fromJulianDay(days + kJulianDayOf1970);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(msecs - days * kDayMsecs));
    return QDateTime(date, time, kind == Utc ? Qt::UTC : Qt::LocalTime);
}

uint StoredDateTime::hash(uint seed) const
{
    qint64 msecs = 0;
    // Qt hashes a QDateTime by its instant as well, so a packed and a held form of one instant
    // agree.
    return epochMsecs(&msecs) ? qHash(msecs, seed) : qHash(toDateTime(), seed);
}

// Unlike the constructor, this packs a local time without asking for its offset: the stream says
// nothing about daylight saving, so nothing is lost. Damaged input leaves a null value and an
// error on the stream.
bool StoredDateTime::read(QDataStream &in, StoredDateTime &value)
{
    value = StoredDateTime();
    QDate date;
    QTime time;
    qint8 spec = 0;
    if (!readDateTimeParts(in, date, time, spec))
        return false;
    quint64 bits = 0;
    if (fromParts(date, time, Qt::TimeSpec(spec), &bits)) {
        value.m_bits = bits;
        return true;
    }
    QDateTime held;
    if (!finishDateTime(in, date, time, spec, held))
        return false;
    // A null local value stays at zero bits and needs no allocation. Other null values are held,
    // so that their spec is written back.
    if (!(held.isNull() && held.timeSpec() == Qt::LocalTime))
        value.m_bits = quint64(reinterpret_cast<quintptr>(new QDateTime(held)));
    return true;
}

// On success p stands behind the value. *status is written on the way through the stream alone, so
// the caller has to set it to Ok beforehand.
bool StoredDateTime::read(const char *&p, const char *end, StoredDateTime &value,
                          QDataStream::Status *status)
{
    value = StoredDateTime();
    // Local and UTC times are read here; any other form (and every damaged
    // one) goes through the stream reader, which knows them all.
    if (end - p >= 13) {
        const qint64 jd = qFromBigEndian<qint64>(p);
        const quint32 ms = qFromBigEndian<quint32>(p + 8);
        const qint8 spec = qint8(p[12]);
        const qint64 days = jd - kJulianDayOf1970;
        if (jd != kNullJulianDay && ms < kMsecsPerDay && (spec == Qt::LocalTime || spec == Qt::UTC)
            && days > -kMaxDaysFrom1970 && days < kMaxDaysFrom1970) {
            const qint64 msecs = days * kDayMsecs + ms;
            value.m_bits = quint64(msecs) << 2 | (spec == Qt::UTC ? Utc : LocalWall);
            p += 13;
            return true;
        }
    }
    // Wraps the remaining bytes without copying them. The version and byte order are fixed here
    // and have to be those the bytes were written with.
    const QByteArray rest = QByteArray::fromRawData(p, int(qMin<qint64>(end - p, INT_MAX)));
    QDataStream in(rest);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    const bool ok = read(in, value);
    *status = in.status();
    // The device's position is the number of bytes the stream consumed, also when the read failed.
    p += in.device()->pos();
    return ok;
}

void StoredDateTime::write(QDataStream &out) const
{
    const Kind kind = Kind(m_bits & 3);
    if (kind == Held) {
        out << toDateTime();
        return;
    }
    const qint64 msecs = qint64(m_bits) >> 2;
    // Rounds down as toDateTime does. For 1970-01-02 00:00 UTC this writes day 2440589, time 0 and
    // the spec for UTC, the same 13 bytes that the readers expect.
    const qint64 days = msecs >= 0 ? msecs / kDayMsecs : -((-msecs + kDayMsecs - 1) / kDayMsecs);
    out << qint64(days + kJulianDayOf1970) << quint32(msecs - days * kDayMsecs)
        << qint8(kind == Utc ? Qt::UTC : Qt::LocalTime);
}

// Dates, times and containers are read by the checked readers here, which stop at damaged values;
// other types go to Qt's reader after their id was checked. The value stays invalid on failure.
bool StoredData::readVariant(QDataStream &in, QVariant &value)
{
    value = QVariant();
    bool ok = false;
    const quint32 typeId = peekTypeId(in, &ok);
    if (!ok) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    // Consumes the type id, so far only peeked at, and the null flag behind it. The flag is not
    // used: the value read next says itself whether it is null.
    auto readHead = [&in] {
        quint32 id = 0;
        qint8 isNull = 0;
        in >> id >> isNull;
        return in.status() == QDataStream::Ok;
    };
    switch (typeId) {
    case QMetaType::QDateTime: {
        QDateTime dt;
        if (!readHead() || !readDateTime(in, dt))
            return false;
        value = dt;
        return true;
    }
    case QMetaType::QDate: {
        QDate d;
        if (!readHead() || !readDate(in, d))
            return false;
        value = d;
        return true;
    }
    case QMetaType::QTime: {
        QTime t;
        if (!readHead() || !readTime(in, t))
            return false;
        value = t;
        return true;
    }
    case QMetaType::QVariantList: {
        if (!readHead())
            return false;
        quint32 count = 0;
        in >> count;
        QVariantList list;
        // The list grows item by item, so a false count costs no memory up front.
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QVariant item;
            if (!readVariant(in, item))
                return false;
            list.append(item);
        }
        if (in.status() != QDataStream::Ok)
            return false;
        value = list;
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readHead() || !readVariantMap(in, map))
            return false;
        value = map;
        return true;
    }
    case QMetaType::QVariantHash: {
        QVariantHash hash;
        if (!readHead() || !readVariantMap(in, hash))
            return false;
        value = hash;
        return true;
    }
    case QMetaType::UnknownType:
        // An invalid variant is stored as its type id alone.
        in >> value;
        return in.status() == QDataStream::Ok;
    case kStoredUserType:
        // Qt's reader refuses a type name it does not know.
        in >> value;
        return in.status() == QDataStream::Ok && (value.isValid() || corrupt(in));
    // Types registered at run time are stored under kStoredUserType with their name, so an id
    // above it is not a stored form.
    default:
        // Qt's reader takes an id it does not know for an empty value.
        if (typeId > quint32(QMetaType::User) || !QMetaType::isRegistered(int(typeId)))
            return corrupt(in);
        in >> value;
        return in.status() == QDataStream::Ok && (value.isValid() || corrupt(in));
    }
}

// The result is four bytes of length, high byte first, then a zlib stream, as qUncompress reads
// it. If zlib reports an error here, qCompress does the work instead.
QByteArray StoredData::compress(const QByteArray &data, int level)
{
    if (data.isEmpty())
        return QByteArray(4, '\0');
    struct Stream
    {
        z_stream z{};
        int level = -2;
        bool ready = false;
        ~Stream()
        {
            if (ready)
                deflateEnd(&z);
        }
    };
    // Kept between calls because setting up a deflate stream allocates large tables; a reset
    // reuses them. A change of level needs a new setup.
    thread_local Stream stream;
    if (stream.ready && stream.level != level) {
        deflateEnd(&stream.z);
        stream.ready = false;
    }
    if (!stream.ready) {
        stream.z = z_stream{};
        if (deflateInit(&stream.z, level) != Z_OK)
            return qCompress(data, level);
        stream.ready = true;
        stream.level = level;
    } else if (deflateReset(&stream.z) != Z_OK) {
        return qCompress(data, level);
    }
    // A buffer of this size lets a single deflate call with Z_FINISH take in everything; any
    // result other than Z_STREAM_END is therefore an error.
    const uLong bound = deflateBound(&stream.z, uLong(data.size()));
    QByteArray out(int(bound) + 4, Qt::Uninitialized);
    stream.z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.z.avail_in = uInt(data.size());
    stream.z.next_out = reinterpret_cast<Bytef *>(out.data() + 4);
    stream.z.avail_out = uInt(bound);
    if (deflate(&stream.z, Z_FINISH) != Z_STREAM_END)
        return qCompress(data, level);
    out.resize(int(stream.z.total_out) + 4);
    // 300 bytes give the header 00 00 01 2C.
    const quint32 n = quint32(data.size());
    out[0] = char(n >> 24);
    out[1] = char(n >> 16);
    out[2] = char(n >> 8);
    out[3] = char(n);
    return out;
}

// Checks without moving m_p; the caller advances after it has read. After an earlier failure it
// refuses everything, so a run of reads can be checked once at its end.
bool StoredBytesReader::take(qint64 bytes)
{
    if (m_status != QDataStream::Ok)
        return false;
    if (m_end - m_p < bytes) {
        fail(QDataStream::ReadPastEnd);
        return false;
    }
    return true;
}

// Keeps the first error and moves to the end, so nothing behind the damage is read as data.
void StoredBytesReader::fail(QDataStream::Status status)
{
    if (m_status == QDataStream::Ok)
        m_status = status;
    m_p = m_end;
}

// Gives 0 on failure, which is also a valid number: the status has to be looked at to tell them
// apart. readInt64 works the same way.
qint32 StoredBytesReader::readInt32()
{
    if (!take(4))
        return 0;
    const qint32 v = qFromBigEndian<qint32>(m_p);
    m_p += 4;
    return v;
}

qint64 StoredBytesReader::readInt64()
{
    if (!take(8))
        return 0;
    const qint64 v = qFromBigEndian<qint64>(m_p);
    m_p += 8;
    return v;
}

QUuid StoredBytesReader::readUuid()
{
    if (!take(16))
        return QUuid();
    const auto *u = reinterpret_cast<const uchar *>(m_p);
    // The first three fields are numbers in big-endian order, the last eight plain bytes, which is
    // how QDataStream writes a QUuid.
    const QUuid id(qFromBigEndian<quint32>(u), qFromBigEndian<quint16>(u + 4),
                   qFromBigEndian<quint16>(u + 6), u[8], u[9], u[10], u[11], u[12], u[13], u[14],
                   u[15]);
    m_p += 16;
    return id;
}

void StoredBytesReader::readString(QString &value)
{
    value.clear();
    const quint32 bytes = quint32(readInt32());
    // The length 0xffffffff marks a null string. The status is tested too, since a failed read
    // gives 0 and would pass for an empty one.
    if (m_status != QDataStream::Ok || bytes == 0xffffffffu)
        return;
    // The length counts bytes of UTF-16, two for each unit, so 6 bytes are 3 units and an odd
    // number is damage.
    if (bytes & 1) {
        fail(QDataStream::ReadCorruptData);
        return;
    }
    if (!take(bytes))
        return;
    if (bytes == 0) {
        // Empty but not null, so the difference that was stored is kept.
        value = QLatin1String("");
        return;
    }
    const int length = int(bytes / 2);
    value = QString(length, Qt::Uninitialized);
    qFromBigEndian<ushort>(m_p, length, value.data());
    m_p += bytes;
}

// Makes the same checks as readString but allocates nothing, for fields the caller does not need.
void StoredBytesReader::skipString()
{
    const quint32 bytes = quint32(readInt32());
    if (m_status != QDataStream::Ok || bytes == 0xffffffffu)
        return;
    if (bytes & 1) {
        fail(QDataStream::ReadCorruptData);
        return;
    }
    if (take(bytes))
        m_p += bytes;
}

bool StoredBytesReader::readDateTime(StoredDateTime &value)
{
    if (m_status != QDataStream::Ok) {
        value = StoredDateTime();
        return false;
    }
    QDataStream::Status status = QDataStream::Ok;
    // Moves m_p itself. On failure the reader's own status has to be set as well, since the stream
    // used inside is gone by then.
    if (StoredDateTime::read(m_p, m_end, value, &status))
        return true;
    fail(status == QDataStream::Ok ? QDataStream::ReadCorruptData : status);
    return false;
}

namespace {
// The inflate stream of this thread, reset for each use.
struct InflateStream
{
    z_stream z{};
    bool ready = false;
    bool busy = false;
    ~InflateStream()
    {
        if (ready)
            inflateEnd(&z);
    }
};
thread_local InflateStream t_inflate;
// What a QByteArray can hold, as qUncompress checks it.
constexpr quint32 kMaxBytes = quint32(std::numeric_limits<int>::max()) - quint32(sizeof(QByteArrayData));
}

// Prepares the inflating without producing output; that is left to more(). A borrowed stream
// belongs to the current thread, so the object has to be used and destroyed on that thread.
StoredInflater::StoredInflater(const QByteArray &compressed) : m_in(compressed)
{
    if (m_in.size() <= 4) {
        // qUncompress gives nothing, also for the four zero bytes of an
        // empty payload.
        fail();
        return;
    }
    const quint32 expected = qFromBigEndian<quint32>(m_in.constData());
    if (expected > kMaxBytes) {
        fail();
        return;
    }
    z_stream *z = nullptr;
    InflateStream *own = nullptr;
    if (!t_inflate.busy) {
        own = &t_inflate;
        if (!own->ready) {
            own->z = z_stream{};
            own->ready = inflateInit(&own->z) == Z_OK;
        } else if (inflateReset(&own->z) != Z_OK) {
            // A stream that cannot be reset is released and set up anew. If that fails too, ready
            // is false and the code below makes a separate stream.
            inflateEnd(&own->z);
            own->z = z_stream{};
            own->ready = inflateInit(&own->z) == Z_OK;
        }
        if (own->ready) {
            own->busy = true;
            z = &own->z;
        }
    }
    if (!z) {
        // Another inflater of this thread is still at work: one of its own.
        auto *mine = new z_stream{};
        if (inflateInit(mine) != Z_OK) {
            delete mine;
            fail();
            return;
        }
        z = mine;
    }
    // The local name own means the stream of the thread, whereas m_ownStream is true for the
    // separate one that this object has to delete. The flag also tells more() and the destructor
    // which type m_stream points to.
    m_stream = own ? static_cast<void *>(own) : static_cast<void *>(z);
    m_ownStream = !own;
    // Skips the four length bytes. zlib moves next_in on by itself, so it is set once for all
    // calls of more().
    z->next_in = reinterpret_cast<Bytef *>(m_in.data() + 4);
    z->avail_in = uInt(m_in.size() - 4);
    // The stored size is a hint, as for qUncompress; a hostile one must not
    // make a huge block before any byte is inflated.
    m_out.resize(int(qBound<quint32>(1024, expected, 16u << 20)));
}

StoredInflater::~StoredInflater()
{
    if (!m_stream)
        return;
    // A separate stream is ended and deleted; the stream of the thread is just marked free and
    // keeps its memory for the next inflater.
    if (m_ownStream) {
        auto *z = static_cast<z_stream *>(m_stream);
        inflateEnd(z);
        delete z;
    } else {
        static_cast<InflateStream *>(m_stream)->busy = false;
    }
}

// Drops what was inflated so far, so a damaged payload gives no partial result, and makes each
// later call of more() return false.
void StoredInflater::fail()
{
    m_failed = true;
    m_done = true;
    m_size = 0;
}

// Inflates up to step bytes behind the m_size bytes already there. False comes at the end as well
// as after a failure, and the last call may have added bytes, so look at m_size and m_failed
// afterwards.
bool StoredInflater::more(int step)
{
    if (m_done)
        return false;
    z_stream *z = m_ownStream ? static_cast<z_stream *>(m_stream)
                              : &static_cast<InflateStream *>(m_stream)->z;
    if (m_out.size() - m_size < step) {
        // Doubling keeps the number of copies low. With 1024 bytes of room, 1000 used and a step
        // of 100, the buffer grows to 2048.
        const qint64 grown = qMax<qint64>(qint64(m_out.size()) * 2, qint64(m_size) + step);
        if (grown > qint64(kMaxBytes)) {
            fail();
            return false;
        }
        m_out.resize(int(grown));
    }
    // Set for each call, because the resize above can move the buffer; pointers into m_out from
    // before the call may be stale for the same reason.
    z->next_out = reinterpret_cast<Bytef *>(m_out.data() + m_size);
    z->avail_out = uInt(step);
    const int r = inflate(z, Z_NO_FLUSH);
    m_size += step - int(z->avail_out);
    if (r == Z_STREAM_END) {
        // Bytes after the end of the stream are left alone, as uncompress does.
        m_done = true;
        return false;
    }
    // Input used up before the end, or a damaged stream.
    if (r != Z_OK || (z->avail_in == 0 && z->avail_out != 0)) {
        fail();
        return false;
    }
    return true;
}
