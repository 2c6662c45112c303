#pragma once

#include <QDataStream>
#include <QDateTime>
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
};
