// Item times kept in their stored form: written back byte for byte, and
// hashed, compared and made QDateTimes exactly as Qt does, in zones with and
// without daylight saving, with odd offsets and with a skipped day. And the
// index compression, which must give qCompress's bytes.
#include "storeddata.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Sets TZ for one test and puts the old value back.
struct ZoneScope
{
    // hadOld tells an unset TZ from one set to an empty text, which the destructor must restore
    // differently. Both members are read before the body changes the variable.
    explicit ZoneScope(const QByteArray &zone)
        : old(qgetenv("TZ")), hadOld(qEnvironmentVariableIsSet("TZ"))
    {
        // An empty zone means no TZ at all, so the C library falls back to the zone of the system.
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        // Makes the C library take up the new value now; not every conversion function looks at TZ
        // again by itself.
        tzset();
    }
    // Runs also when a failed QCOMPARE returns early from the test, so the zone does not leak into
    // the next one.
    ~ZoneScope()
    {
        if (hadOld)
            qputenv("TZ", old);
        else
            qunsetenv("TZ");
        tzset();
    }
    QByteArray old;
    bool hadOld;
};

// The stream version decides the layout of a QDateTime. Both overloads and readBack must use the
// same one, or comparing bytes would mean nothing.
QByteArray bytesOf(const QDateTime &t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << t;
    return bytes;
}

QByteArray bytesOf(const StoredDateTime &t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    t.write(out);
    return bytes;
}

// Reading must succeed and use up all the bytes, since a leftover would shift whatever follows in
// a longer stream. QVERIFY returns without a value and so cannot be used here; a failure is
// reported through the returned value instead.
StoredDateTime readBack(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    StoredDateTime value;
    if (!StoredDateTime::read(in, value) || !in.atEnd())
        return StoredDateTime(QDateTime::fromMSecsSinceEpoch(1, Qt::UTC)); // shows as a mismatch
    return value;
}

// Next to a change of offset a local time may stand for two instants, and
// which one Qt takes depends on the C library's previous conversion.
bool nearChange(const QDateTime &t)
{
    // Compares the offsets three hours before and after. Berlin on 28 March 2021 at 02:30 gives
    // 3600 and 7200 seconds, so it is near a change. An invalid time gives 0 on both sides and is
    // not.
    return t.timeSpec() == Qt::LocalTime
           && t.addSecs(-3 * 3600).offsetFromUtc() != t.addSecs(3 * 3600).offsetFromUtc();
}

} // namespace

// TZ belongs to the whole process, so the zone tests must run one after another. The compression
// tests do not depend on it.
class TestStoredTimes : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithQt_data();
    void agreesWithQt();
    void zoneChangeIsSeen();
    void heldValuesCopy();
    void compressGivesQtBytes();
    void inflaterGivesQtBytes_data();
    void inflaterGivesQtBytes();
};

void TestStoredTimes::agreesWithQt_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("New York") << QByteArray("America/New_York");
    QTest::newRow("Lord Howe, half-hour change") << QByteArray("Australia/Lord_Howe");
    QTest::newRow("Kathmandu, +05:45") << QByteArray("Asia/Kathmandu");
    QTest::newRow("Apia, a skipped day") << QByteArray("Pacific/Apia");
    QTest::newRow("UTC") << QByteArray("UTC");
    // ZoneScope turns the null array into an unset TZ, so this row runs in whatever zone the
    // machine has.
    QTest::newRow("unset") << QByteArray();
}

void TestStoredTimes::agreesWithQt()
{
    QFETCH(QByteArray, zone);
    ZoneScope scope(zone);
    // The fixed seed gives the same times on each run, so a failure can be repeated.
    QRandomGenerator random(42);
    QList<QDateTime> times;
    // Every 37 minutes through 2011 (Apia's skipped day, the changes of
    // the other zones), then random times from 1960 to 2045.
    const QDateTime start(QDate(2011, 1, 1), QTime(0, 0), Qt::UTC);
    // Gives 14206 times. As 37 and 60 share no factor, the steps fall on all minutes of the hour
    // and not just on full hours.
    for (qint64 m = 0; m < 365 * 24 * 60; m += 37) {
        const QDateTime utc = start.addSecs(m * 60);
        // The UTC date and clock are reused as a local reading rather than converted. That way
        // readings the zone skips, such as Apia's missing day, are in the list too; a conversion
        // would not produce them.
        times << QDateTime(utc.date(), utc.time(), Qt::LocalTime);
    }
    for (int i = 0; i < 3000; ++i) {
        // The cast comes before the multiplication because up to 31389 days in milliseconds does
        // not fit an int.
        const qint64 ms = qint64(random.bounded(86 * 365)) * 86400000 + random.bounded(86400000);
        const QDateTime utc = QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(ms);
        times << QDateTime(utc.date(), utc.time(), Qt::LocalTime);
    }
    // The other kinds: UTC, a fixed offset and an invalid time, which must survive the round trip
    // as well.
    times << QDateTime(QDate(2020, 2, 29), QTime(12, 0), Qt::UTC)
          << QDateTime(QDate(2020, 2, 29), QTime(12, 0), Qt::OffsetFromUTC, -3600) << QDateTime();

    int fast = 0;
    QDateTime previous;
    StoredDateTime previousStored;
    for (const QDateTime &t : times) {
        const QByteArray bytes = bytesOf(t);
        // One value comes from the stored bytes, the other straight from the QDateTime. Both must
        // write the same bytes again.
        const StoredDateTime stored = readBack(bytes);
        const StoredDateTime given(t);
        QCOMPARE(bytesOf(stored), bytes);
        QCOMPARE(bytesOf(given), bytes);
        const QDateTime back = stored.toDateTime();
        QCOMPARE(back.date(), t.date());
        QCOMPARE(back.time(), t.time());
        QCOMPARE(back.timeSpec(), t.timeSpec());
        // Next to a change only the bytes, date, clock and spec are compared. Hash, instant and
        // order rest on the choice of instant, which is not stable there.
        if (!nearChange(t)) {
            QVERIFY2(stored.hash(7) == qHash(t, 7), qPrintable(t.toString(Qt::ISODateWithMs)));
            QCOMPARE(given.hash(7), qHash(t, 7));
            qint64 ms = 0;
            // For an invalid time the call must report false, and ms is then not looked at.
            QCOMPARE(stored.toMSecsSinceEpoch(&ms), t.isValid());
            if (t.isValid())
                QCOMPARE(ms, t.toMSecsSinceEpoch());
            // Asked in both directions, so that equal neighbours must give false twice. previous
            // may itself be next to a change, hence its own check.
            if (t.isValid() && previous.isValid() && !nearChange(previous)) {
                QCOMPARE(previousStored.lessThan(stored), previous < t);
                QCOMPARE(stored.lessThan(previousStored), t < previous);
            }
            const qint64 epoch = t.toMSecsSinceEpoch();
            qint64 wall = 0;
            if (t.isValid() && t.timeSpec() == Qt::LocalTime && LocalZone::wallFromEpoch(epoch, &wall)) {
                ++fast;
                const QDateTime local = QDateTime::fromMSecsSinceEpoch(epoch, Qt::LocalTime);
                // wall is the local clock reading counted as if it were UTC: for Berlin, instant 0
                // is 01:00 and so 3600000.
                QCOMPARE(wall, QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch());
                QCOMPARE(LocalZone::localFromEpoch(epoch), local);
            }
        }
        previous = t;
        previousStored = stored;
    }
    // Without this, a wallFromEpoch that always answered false would skip the checks above and
    // still pass. With 17209 times, more than 8604 must be answered.
    QVERIFY(fast > times.size() / 2); // the cache answers most of them

    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime current = StoredDateTime::currentLocal().toDateTime();
    QCOMPARE(current.timeSpec(), Qt::LocalTime);
    // The two clock readings are taken one after the other, so some seconds of slack are left for
    // a busy machine.
    QVERIFY(qAbs(now.msecsTo(current)) < 5000);
}

// A new TZ counts at once: no answer of the old zone is given after it.
void TestStoredTimes::zoneChangeIsSeen()
{
    const QDateTime summer(QDate(2022, 7, 1), QTime(12, 0), Qt::LocalTime);
    // The stream holds date, clock and spec, not an instant, so the same bytes mean noon in each
    // zone below.
    const QByteArray bytes = bytesOf(summer);
    // Berlin comes twice to check the return to a zone used before.
    for (const QByteArray &zone : {QByteArray("Europe/Berlin"), QByteArray("America/New_York"),
                                   QByteArray("Asia/Tokyo"), QByteArray("Europe/Berlin")}) {
        ZoneScope scope(zone);
        const StoredDateTime stored = readBack(bytes);
        const QDateTime local(summer.date(), summer.time(), Qt::LocalTime);
        QCOMPARE(stored.hash(1), qHash(local, 1));
        int offset = 0;
        // Expected are 7200 seconds for Berlin, -14400 for New York and 32400 for Tokyo.
        QVERIFY(LocalZone::offsetSecs(QDateTime(summer.date(), summer.time(), Qt::UTC).toMSecsSinceEpoch(), &offset));
        QCOMPARE(offset, local.offsetFromUtc());
    }
}

// Values kept as a QDateTime of their own (other specs, times next to a
// change) survive copies and assignments.
void TestStoredTimes::heldValuesCopy()
{
    ZoneScope scope("Europe/Berlin");
    const QDateTime zoned(QDate(2020, 7, 1), QTime(8, 0), QTimeZone("Asia/Tokyo"));
    // Berlin's clocks go from 02:00 to 03:00 that day, so 02:30 does not exist.
    const QDateTime gap(QDate(2021, 3, 28), QTime(2, 30), Qt::LocalTime);
    std::unique_ptr<StoredDateTime> a(new StoredDateTime(zoned));
    StoredDateTime b(*a);
    StoredDateTime c(gap);
    c = b;
    // The source is destroyed before the copies are read; a copy that only shared its pointer
    // would now point to freed memory.
    a.reset();
    QCOMPARE(b.toDateTime(), zoned);
    QCOMPARE(c.toDateTime(), zoned);
    c = StoredDateTime(gap);
    // Compared as bytes, because the instant Qt picks for a time in the gap may vary.
    QCOMPARE(bytesOf(c), bytesOf(gap));
    QCOMPARE(StoredDateTime().toDateTime(), QDateTime());
}

void TestStoredTimes::compressGivesQtBytes()
{
    QRandomGenerator random(7);
    // Random bytes hardly shrink, while the text below is highly repetitive, so both ends of the
    // compressor's work are covered.
    QByteArray noise(300000, Qt::Uninitialized);
    for (char &c : noise)
        c = char(random.bounded(256));
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "Document number " + QByteArray::number(i) + ".pdf";
    // One stream serves one level after the other, also after a reset.
    for (int level : {6, 6, 9, 1, 6}) {
        // The empty array and the single byte come before the long inputs, and the next level
        // starts over with them, so state left from an earlier call would show up as different
        // bytes.
        for (const QByteArray &data : {QByteArray(), QByteArray("x"), text, noise, text.left(777)})
            QVERIFY(StoredData::compress(data, level) == qCompress(data, level));
    }
}

void TestStoredTimes::inflaterGivesQtBytes_data()
{
    QTest::addColumn<QByteArray>("compressed");
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "Document number " + QByteArray::number(i) + ".pdf";
    const QByteArray packed = qCompress(text, 6);
    // qCompress puts the unpacked length in front of the zlib stream as four big-endian bytes.
    // This overwrites them in a copy: 10 becomes 00 00 00 0a. data() detaches b, so packed stays
    // as it is.
    const auto withSize = [&packed](quint32 size) {
        QByteArray b = packed;
        qToBigEndian(size, b.data());
        return b;
    };
    QByteArray flipped = packed;
    flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x20);
    QTest::newRow("text") << packed;
    QTest::newRow("one byte") << qCompress(QByteArray("x"));
    QTest::newRow("empty payload") << qCompress(QByteArray());
    QTest::newRow("four zero bytes") << QByteArray(4, '\0');
    QTest::newRow("three bytes") << QByteArray(3, '\0');
    QTest::newRow("size field small") << withSize(10);
    QTest::newRow("size field zero") << withSize(0);
    QTest::newRow("size field large") << withSize(text.size() * 3);
    QTest::newRow("size field beyond a byte array") << withSize(0xffffffffu);
    // Takes away the four checksum bytes at the end and five bytes of the data before them.
    QTest::newRow("stream cut short") << packed.left(packed.size() - 9);
    // Leaves the four length bytes and the two of the zlib header.
    QTest::newRow("stream cut to its header") << packed.left(6);
    QTest::newRow("bytes after the stream") << packed + "tail";
    QTest::newRow("bit flipped") << flipped;
    QTest::newRow("not a stream") << withSize(8).left(4) + QByteArray("garbage!");
}

// Piece by piece, the inflater ends where qUncompress does, with its bytes.
void TestStoredTimes::inflaterGivesQtBytes()
{
    QFETCH(QByteArray, compressed);
    const QByteArray expected = qUncompress(compressed);
    // From one byte at a time to a step larger than the whole text of 118890 bytes, which can then
    // come in a single piece.
    for (int step : {1, 100, 4096, 1 << 20}) {
        StoredInflater inflater(compressed);
        while (inflater.more(step)) {
        }
        // qUncompress gives an empty array on an error, so a failed inflater is counted as empty
        // whatever it has unpacked so far.
        const QByteArray got = inflater.failed() ? QByteArray()
                                                 : QByteArray(inflater.data(), inflater.size());
        QCOMPARE(got, expected);
    }
    // Two at once on one thread keep apart.
    StoredInflater a(compressed), b(compressed);
    // A single | is meant: both must move on in each round. With || the second would stand still
    // until the first had ended, and their work would not interleave.
    while (a.more(512) | b.more(512)) {
    }
    QCOMPARE(a.failed(), b.failed());
    // Also compared when both have failed, so they must stop after the same bytes.
    QCOMPARE(QByteArray(a.data(), a.size()), QByteArray(b.data(), b.size()));
}

QTEST_GUILESS_MAIN(TestStoredTimes)
#include "tst_storedtimes.moc"
