#include "storeddata.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QMap>
#include <QTimeZone>

#include <limits>

namespace {

constexpr qint64 kNullJulianDay = std::numeric_limits<qint64>::min(); // QDate()
constexpr quint32 kNullTime = 0xFFFFFFFFu;                            // QTime()
constexpr quint32 kMsecsPerDay = 86400000u;
constexpr qint32 kMaxOffsetSecs = 14 * 3600;
// The id a variant of a type registered by name is stored under, followed
// by the type's name.
constexpr quint32 kStoredUserType = QMetaType::User;

bool corrupt(QDataStream &in)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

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
        if (!zone.isValid() || zone.hasDaylightTime()
            || zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)) != offset)
            zone = QTimeZone(ianaId.toUtf8(), offset, name, abbreviation,
                             QLocale::Country(country), comment);
    } else {
        zone = QTimeZone(id.toUtf8());
    }
    return zone.isValid() || corrupt(in);
}

quint32 peekTypeId(QDataStream &in, bool *ok)
{
    char head[4];
    *ok = in.device() && in.device()->peek(head, 4) == 4;
    if (!*ok)
        return 0;
    const auto *u = reinterpret_cast<const uchar *>(head);
    return in.byteOrder() == QDataStream::BigEndian
               ? quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3]
               : quint32(u[3]) << 24 | quint32(u[2]) << 16 | quint32(u[1]) << 8 | u[0];
}

template <typename Map>
bool readVariantMap(QDataStream &in, Map &map)
{
    quint32 count = 0;
    in >> count;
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
    if (ms >= kMsecsPerDay)
        return corrupt(in);
    value = QTime::fromMSecsSinceStartOfDay(int(ms));
    return true;
}

bool StoredData::readDateTime(QDataStream &in, QDateTime &value)
{
    value = QDateTime();
    QDate date;
    QTime time;
    qint8 spec = 0;
    if (!readDate(in, date) || !readTime(in, time))
        return false;
    in >> spec;
    if (in.status() != QDataStream::Ok)
        return false;
    // A time of day without a date is not what Qt writes for any value.
    if (!date.isValid() && time.isValid())
        return corrupt(in);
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

bool StoredData::readVariant(QDataStream &in, QVariant &value)
{
    value = QVariant();
    bool ok = false;
    const quint32 typeId = peekTypeId(in, &ok);
    if (!ok) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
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
    default:
        // Qt's reader takes an id it does not know for an empty value.
        if (typeId > quint32(QMetaType::User) || !QMetaType::isRegistered(int(typeId)))
            return corrupt(in);
        in >> value;
        return in.status() == QDataStream::Ok && (value.isValid() || corrupt(in));
    }
}
