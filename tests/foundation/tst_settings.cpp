/*
 * Checks the settings store by writing with one object and reading with another, and by comparing
 * files with bytes built by hand. setValue changes the map in memory and marks it modified, write
 * saves the whole map, and read replaces it with what the file holds; both return 0 for success
 * and 1 for failure. Each test and data row has its own directory. VYRSettings::instance(),
 * however, is one object for the whole run, so values set on it in one test are still there in
 * later ones.
 */
#include "vyrsettings.h"
#include "faultydevice.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUuid>
#include <QtTest>
#include <QTimeZone>

#include <unistd.h>

// A list type of the same shape as the vault list, registered the way the item
// model registers its own: through the store's type registrars.
struct TestEntry
{
    QUuid id;
    QString name;
    qint32 cipherId = 0;
    bool operator==(const TestEntry &o) const
    {
        return id == o.id && name == o.name && cipherId == o.cipherId;
    }
};
using TestEntryList = QList<TestEntry>;
// Lets QVariant hold the list, which is how the store keeps its values.
Q_DECLARE_METATYPE(TestEntryList)

QDataStream &operator<<(QDataStream &out, const TestEntry &e)
{
    // The stream carries no field names, so the reading operator must take the fields in this same
    // order.
    return out << e.id << e.name << e.cipherId;
}
QDataStream &operator>>(QDataStream &in, TestEntry &e)
{
    return in >> e.id >> e.name >> e.cipherId;
}

static void registerTestEntryList()
{
    // A variant of a user type is stored with its type name, and reading looks that name up again.
    // Changing it would make files that hold the old name unreadable.
    qRegisterMetaType<TestEntryList>("TestEntryList");
    qRegisterMetaTypeStreamOperators<TestEntryList>("TestEntryList");
}

namespace {
QString testTempBase()
{
    const QString base = qEnvironmentVariable("VYR_TEST_TMP", QDir::tempPath());
    QDir().mkpath(base);
    // This is a template, not a folder: QTemporaryDir replaces the XXXXXX with characters that
    // make the name unique.
    return base + QStringLiteral("/settings-XXXXXX");
}

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened gives the same result as an empty one, so a test that relies on
    // old content first checks that it is not empty.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Big-endian stream form of a QString as stream version 17 writes it.
QByteArray streamString(const QString &s)
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setVersion(QDataStream::Qt_5_9);
    // The length counts bytes, not characters: "Settings/A" has 10 characters, so 20 is written,
    // followed by 20 bytes.
    ds << quint32(s.size() * 2);
    for (const QChar c : s)
        ds << quint16(c.unicode());
    return out;
}

}

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void prefixSemantics();
    void modifiedFlag();
    void roundTrip_data();
    void roundTrip();
    void streamBytesAreVersion17BigEndian();
    void missingFileIsEmptyAndSuccess();
    void damagedFileIsReadError_data();
    void damagedFileIsReadError();
    void failedWriteKeepsOldFileAndModified_data();
    void failedWriteKeepsOldFileAndModified();
    void replacedFileIsComplete();
    void furtherStoreLeavesInstanceAlone();
    void threadPoolMaximum();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestSettings::initTestCase()
{
    // Done once, before any test makes a store, because the list type can be streamed only after
    // its operators are registered.
    VYRSettings::addTypeRegistrar(&registerTestEntryList);
}

void TestSettings::init()
{
    m_dir.reset(new QTemporaryDir(testTempBase()));
    QVERIFY(m_dir->isValid());
}

void TestSettings::prefixSemantics()
{
    VYRSettings *store = VYRSettings::instance();
    // setValue and value put "Settings/" before the key, while globalValue, lookup and contains
    // take the full key. This is why the bare name finds nothing through globalValue below.
    QCOMPARE(VYRSettings::settingsKey("MinuteOfTimeOut"), QString("Settings/MinuteOfTimeOut"));
    store->setValue("MinuteOfTimeOut", 10);
    QCOMPARE(VYRSettings::globalValue("Settings/MinuteOfTimeOut", 0).toInt(), 10);
    QCOMPARE(VYRSettings::globalValue("MinuteOfTimeOut", 0).toInt(), 0);
    QCOMPARE(store->value("MinuteOfTimeOut").toInt(), 10);
    QCOMPARE(store->lookup("Settings/MinuteOfTimeOut", 0).toInt(), 10);
    QVERIFY(store->contains("Settings/MinuteOfTimeOut"));
    QVERIFY(!store->contains("MinuteOfTimeOut"));

    // A missing key without a default gives an invalid variant, which converts to 0; only isValid
    // tells it from a stored 0.
    QVERIFY(!store->value("NotThere").isValid());
    QCOMPARE(store->value("NotThere").toInt(), 0);
    QCOMPARE(store->value("NotThere", 5).toInt(), 5);
}

void TestSettings::modifiedFlag()
{
    VYRSettings store;
    store.setFileName(path("config.dat"));
    QVERIFY(!store.isModified());
    store.setValue("MinuteOfTimeOut", 10);
    QVERIFY(store.isModified());
    QCOMPARE(store.write(), 0);
    QVERIFY(!store.isModified());

    // Setting the value a key already has does not count as a change.
    store.setValue("MinuteOfTimeOut", 10);
    QVERIFY(!store.isModified());
    store.setValue("MinuteOfTimeOut", 11);
    QVERIFY(store.isModified());

    // Reading discards unsaved changes.
    QCOMPARE(store.read(), 0);
    QVERIFY(!store.isModified());
    QCOMPARE(store.value("MinuteOfTimeOut").toInt(), 10);
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("int") << QVariant(10);
    QTest::newRow("negative int") << QVariant(-7);
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("string") << QVariant(QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"));
    QTest::newRow("empty string") << QVariant(QString(""));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end; 10 also takes in the literal's closing zero.
    QTest::newRow("byte array") << QVariant(QByteArray("\x00\x01\xff state", 10));
    // On this day clocks in Central Europe skipped from 2:00 to 3:00, so 2:30 would not exist
    // there as local time; in UTC it must come back unchanged.
    QTest::newRow("date-time utc")
        << QVariant(QDateTime(QDate(2019, 3, 31), QTime(2, 30, 15, 250), Qt::UTC));
    QTest::newRow("date-time local")
        << QVariant(QDateTime(QDate(2021, 7, 1), QTime(12, 0, 1), Qt::LocalTime));
    QTest::newRow("null date-time") << QVariant(QDateTime());
    QTest::newRow("date") << QVariant(QDate(2024, 2, 29));
    QTest::newRow("string list") << QVariant(QStringList{"a", "", "b/c"});
    // 2 to the power of 40 does not fit in 32 bits, so a value narrowed on the way would show.
    QTest::newRow("qint64") << QVariant(qint64(1) << 40);
    QTest::newRow("date-time offset")
        << QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, -5 * 3600));
    QTest::newRow("date-time zone")
        << QVariant(QDateTime(QDate(2022, 6, 1), QTime(8, 0), QTimeZone("Europe/Amsterdam")));
    // 7200 seconds is UTC+2, the offset Amsterdam has in June, but given as a fixed offset and not
    // as a named region.
    QTest::newRow("date-time fixed zone")
        << QVariant(QDateTime(QDate(2022, 6, 1), QTime(8, 0), QTimeZone(7200)));
    QTest::newRow("time") << QVariant(QTime(23, 59, 59, 999));
    QTest::newRow("null time") << QVariant(QTime());
    // Dates lie both directly in a list and in a map inside it, so checks on values when reading
    // must accept good ones at each depth.
    QTest::newRow("list with dates")
        << QVariant(QVariantList{QDate(2000, 1, 1), QVariantMap{{"t", QDateTime(QDate(1999, 12, 31), QTime(1, 2), Qt::UTC)}}});

    TestEntryList list;
    list.append({QUuid::createUuid(), "Vault", 3});
    list.append({QUuid::createUuid(), QString::fromUtf8("Fl\xc3\xa4sh"), 1});
    QTest::newRow("vault list type") << QVariant::fromValue(list);
}

void TestSettings::roundTrip()
{
    QFETCH(QVariant, value);
    const QString file = path("config.dat");
    {
        VYRSettings writer;
        writer.setFileName(file);
        writer.setValue("Key", value);
        // The %1 is part of the key and must be stored as it stands, not treated as a placeholder.
        writer.setValue("%1/versioning", true);
        QCOMPARE(writer.write(), 0);
    }
    VYRSettings reader;
    reader.setFileName(file);
    QCOMPARE(reader.read(), 0);
    const QVariant back = reader.value("Key");
    // Compared on its own because QVariant equality may convert between types: an int 10 equals a
    // qint64 10.
    QCOMPARE(back.userType(), value.userType());
    // Qt 5 compares variants of a custom type by content only when comparators are registered, so
    // the lists are unpacked first.
    if (value.userType() == qMetaTypeId<TestEntryList>())
        QVERIFY(back.value<TestEntryList>() == value.value<TestEntryList>());
    else
        QCOMPARE(back, value);
    QVERIFY(reader.lookup("Settings/%1/versioning", false).toBool());
    QVERIFY(!reader.isModified());
}

void TestSettings::streamBytesAreVersion17BigEndian()
{
    const QString file = path("config.dat");
    VYRSettings store;
    store.setFileName(file);
    store.setValue("A", 10);
    store.setValue("B", QByteArray("xy"));
    QCOMPARE(store.write(), 0);

    // A count, then the pairs in descending key order; each value is its
    // type id, a null flag and the data.
    QByteArray expected;
    {
        QDataStream ds(&expected, QIODevice::WriteOnly);
        ds.setVersion(QDataStream::Qt_5_9);
        ds << quint32(2);
    }
    expected += streamString("Settings/B");
    // Type id 12 is QByteArray, the flag says not null, and the length 2 precedes the two bytes.
    expected += QByteArray::fromHex("0000000c" "00" "00000002") + "xy";
    expected += streamString("Settings/A");
    // Type id 2 is int, followed by the value 10 in four bytes.
    expected += QByteArray::fromHex("00000002" "00" "0000000a");
    QCOMPARE(readAll(file).toHex(), expected.toHex());

    // A store with nothing set still writes a valid, empty map.
    VYRSettings empty;
    empty.setFileName(path("empty.dat"));
    QCOMPARE(empty.write(), 0);
    // Four zero bytes are a count of 0. A file of no bytes at all is a read error instead.
    QCOMPARE(readAll(path("empty.dat")), QByteArray(4, '\0'));
    VYRSettings reader;
    reader.setFileName(path("empty.dat"));
    QCOMPARE(reader.read(), 0);
}

void TestSettings::missingFileIsEmptyAndSuccess()
{
    VYRSettings store;
    store.setValue("Old", 1);
    store.setFileName(path("config.dat"));
    QCOMPARE(store.read(), 0);
    // Reading a missing file succeeds but still empties the store, so values set earlier do not
    // leak into the new file's settings.
    QVERIFY(!store.contains("Settings/Old"));
    QVERIFY(!store.isModified());
}

void TestSettings::damagedFileIsReadError_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray good;
    {
        QDataStream ds(&good, QIODevice::WriteOnly);
        ds.setVersion(QDataStream::Qt_5_9);
        QMap<QString, QVariant> map;
        map.insert("Settings/MinuteOfTimeOut", 10);
        map.insert("Settings/passwordhint", QString("a hint"));
        map.insert("Settings/treeHeader", QByteArray(300, 'h'));
        ds << map;
    }
    QTest::newRow("empty file") << QByteArray();
    // Three bytes are not even a whole count, which takes four.
    QTest::newRow("count only") << good.left(3);
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("last byte missing") << good.left(good.size() - 1);
    QTest::newRow("trailing bytes") << good + QByteArray("junk");

    QByteArray badType = good;
    // The first value's type id follows the count and the first key.
    const int typeOffset = 4 + streamString("Settings/treeHeader").size();
    // treeHeader is the highest key and so comes first. The offset is 4 + 4 + 19 * 2 = 46, the
    // high byte of the type id, which turns 0x0000000c into 0x7f00000c.
    badType[typeOffset] = char(0x7f);
    QTest::newRow("unknown type id") << badType;

    QByteArray unknownUser;
    {
        QDataStream ds(&unknownUser, QIODevice::WriteOnly);
        ds.setVersion(QDataStream::Qt_5_9);
        ds << quint32(1);
        ds.writeRawData(streamString("Settings/x").constData(), streamString("Settings/x").size());
        // A user type carries its name after the id and the null flag. It is written by hand, as a
        // variant cannot hold a type that is not registered.
        ds << quint32(QMetaType::User) << quint8(0) << QByteArray("NoSuchType") << quint32(0);
    }
    QTest::newRow("unknown user type") << unknownUser;

    QByteArray twice;
    {
        QDataStream ds(&twice, QIODevice::WriteOnly);
        ds.setVersion(QDataStream::Qt_5_9);
        // A QMap holds a key once, so the two pairs are streamed one by one to get a file it could
        // not produce.
        ds << quint32(2) << QString("Settings/a") << QVariant(1) << QString("Settings/a")
           << QVariant(2);
    }
    QTest::newRow("key twice") << twice;

    // Values Qt reads without a check; writing them back crashes (or they
    // stand for nothing). The count, the key "Settings/X", then the value.
    const QByteArray head = QByteArray::fromHex("000000010000001400530065007400740069006e00670073002f0058");
    // A date-time is type id 0x10, a null flag, eight bytes of day number, four of milliseconds
    // and one for the time spec. Qt::TimeSpec runs from 0 to 3, so neither 0xff nor the 4 in the
    // next row names one.
    QTest::newRow("time spec out of range")
        << head + QByteArray::fromHex("000000100000000000002585e200000000ff");
    QTest::newRow("time spec 4") << head + QByteArray::fromHex("000000100000000000002585e20000000004");
    // The null flag is set here, which must not excuse an id that belongs to no type.
    QTest::newRow("unknown type id, null") << head + QByteArray::fromHex("0000987b01");
    QTest::newRow("unknown type id below user types") << head + QByteArray::fromHex("0000007d00");
    // User types are stored under QMetaType::User, 1024, plus their name; 0x401 is 1025, just past
    // it.
    QTest::newRow("type id above user types") << head + QByteArray::fromHex("0000040100");
    QTest::newRow("date out of range")
        << head + QByteArray::fromHex("000000100000ffffffffffffff0000000000");
    // 0x05265c00 is 86400000 milliseconds, a full day; the last valid time of day is one less.
    QTest::newRow("time of day out of range")
        << head + QByteArray::fromHex("000000100000000000002585e205265c0001");
    QTest::newRow("time without a date")
        << head + QByteArray::fromHex("0000001000800000000000000000000e1000");
    // Time spec 2 is followed by an offset in seconds: 0x186a0 is 100000, more than a whole day.
    QTest::newRow("offset out of range")
        << head + QByteArray::fromHex("000000100000000000002585e20000000002000186a0");
    {
        QByteArray zone = head + QByteArray::fromHex("000000100000000000002585e20000000003");
        // Append keeps the bytes already in the array; without it the stream would start at byte 0
        // and overwrite them.
        QDataStream ds(&zone, QIODevice::WriteOnly | QIODevice::Append);
        ds.setVersion(QDataStream::Qt_5_9);
        ds << QString("No/Such_Zone");
        QTest::newRow("unknown zone") << zone;
    }
    QTest::newRow("plain date out of range") << head + QByteArray::fromHex("0000000e007fffffffffffffff");
    QTest::newRow("plain time out of range") << head + QByteArray::fromHex("0000000f00ffff0000");
    // Type id 9 is a list, here with one element. The bad value is a level down, so checking only
    // the outermost type would miss it.
    QTest::newRow("bad date in a list")
        << head + QByteArray::fromHex("0000000900" "00000001" "000000100000000000002585e200000000ff");
    {
        QByteArray map = head + QByteArray::fromHex("0000000800" "00000001");
        QDataStream ds(&map, QIODevice::WriteOnly | QIODevice::Append);
        ds.setVersion(QDataStream::Qt_5_9);
        ds << QString("k");
        map += QByteArray::fromHex("0000987b00");
        QTest::newRow("unknown type in a map") << map;
    }

    QByteArray oddString = good;
    // Bytes 0 to 3 are the count and 4 to 7 the key length, so index 7 is its low byte: 38 becomes
    // 39, which is no whole number of two-byte characters.
    oddString[3 + 4] = char(oddString[3 + 4] | 1); // key length in bytes made odd
    QTest::newRow("odd string length") << oddString;
}

void TestSettings::damagedFileIsReadError()
{
    QFETCH(QByteArray, bytes);
    const QString file = path("config.dat");
    QVERIFY(writeBytes(file, bytes));

    VYRSettings store;
    store.setFileName(file);
    store.setValue("MinuteOfTimeOut", 3);
    // A failed read leaves the store without the value set just before and without the entries
    // that came ahead of the damage.
    QCOMPARE(store.read(), 1);
    QVERIFY(!store.contains("Settings/MinuteOfTimeOut"));
    QVERIFY(!store.contains("Settings/passwordhint"));
    QCOMPARE(readAll(file), bytes); // the damaged file is not touched
}

void TestSettings::failedWriteKeepsOldFileAndModified_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("read-only folder") << "readonly";
    QTest::newRow("write fails midway") << "limit";
    QTest::newRow("target is a folder") << "folder";
}

void TestSettings::failedWriteKeepsOldFileAndModified()
{
    QFETCH(QString, kind);
    QString file = path("config.dat");

    if (kind == "missing")
        file = path("no/such/folder/config.dat");
    if (kind == "folder")
        QVERIFY(QDir().mkpath(file));

    // Only these two rows can have a good file in place before the write fails; in the others the
    // target cannot be written at all.
    const bool hasOld = kind == "readonly" || kind == "limit";
    QByteArray oldBytes;
    if (hasOld) {
        VYRSettings old;
        old.setFileName(file);
        old.setValue("MinuteOfTimeOut", 10);
        QCOMPARE(old.write(), 0);
        oldBytes = readAll(file);
        QVERIFY(!oldBytes.isEmpty());
    }

    VYRSettings store;
    store.setFileName(file);
    // A missing file or folder reads as an empty store, but a folder in the file's place is an
    // error. The store can still take new values after it.
    QCOMPARE(store.read(), kind == "folder" ? 1 : 0);
    store.setValue("MinuteOfTimeOut", 20);
    // 256 KiB is far above the 16 KiB limit set below, so that write breaks off part way.
    store.setValue("treeHeader", QByteArray(256 * 1024, 's'));
    QVERIFY(store.isModified());

    // No expected result is -1, so a branch that never called write would fail the check.
    int result = -1;
    if (kind == "readonly") {
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner);
        result = store.write();
        // Write permission comes back before the checks, since a failing check leaves the function
        // at once and the directory could then not be cleaned up.
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (kind == "limit") {
        // The limit ends with this branch, before the old file is read back.
        ScopedFileSizeLimit limit(16 * 1024);
        QVERIFY(limit.isActive());
        result = store.write();
    } else {
        result = store.write();
    }

    QCOMPARE(result, 1);
    // The flag stays set, so the changes still count as unsaved and a later write can try again.
    QVERIFY(store.isModified());
    if (hasOld) {
        QCOMPARE(readAll(file), oldBytes);
        // Nothing but the old file is left in the folder.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"config.dat"});
    }
    if (kind == "folder")
        QVERIFY(QFileInfo(file).isDir());
}

void TestSettings::replacedFileIsComplete()
{
    const QString file = path("config.dat");
    VYRSettings store;
    store.setFileName(file);
    store.setValue("treeHeader", QByteArray(100 * 1024, 'a'));
    QCOMPARE(store.write(), 0);
    store.setValue("MinuteOfTimeOut", 5);
    // The second save starts from a file of over 100 KiB and must carry the large value along with
    // the new one, since write stores the whole map.
    QCOMPARE(store.write(), 0);

    VYRSettings reader;
    reader.setFileName(file);
    QCOMPARE(reader.read(), 0);
    QCOMPARE(reader.value("MinuteOfTimeOut").toInt(), 5);
    QCOMPARE(reader.value("treeHeader").toByteArray().size(), 100 * 1024);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"config.dat"});
}

void TestSettings::furtherStoreLeavesInstanceAlone()
{
    VYRSettings *global = VYRSettings::instance();
    global->setFileName(path("local.dat"));
    global->setValue("Language", "de");

    // A store made directly must neither take the place of the shared instance nor see its values.
    VYRSettings drive;
    drive.setFileName(path("drive.dat"));
    QCOMPARE(drive.write(), 0);

    QVERIFY(VYRSettings::instance() == global);
    QCOMPARE(global->fileName(), path("local.dat"));
    QCOMPARE(VYRSettings::globalValue("Settings/Language", QString()).toString(), QString("de"));
    QVERIFY(!drive.contains("Settings/Language"));
    // An empty map: nothing set on the shared instance reached this file.
    QCOMPARE(readAll(path("drive.dat")), QByteArray(4, '\0'));
    // setValue alone changes only memory; the file appears with a call to write.
    QVERIFY(!QFile::exists(path("local.dat")));
}

void TestSettings::threadPoolMaximum()
{
    VYRSettings::instance();
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 1000);
    QThreadPool::globalInstance()->setMaxThreadCount(4);
    // Constructing a store sets the global pool's maximum again, so another value, such as the 4
    // set here, lasts only until the next store is made.
    VYRSettings another;
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 1000);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
