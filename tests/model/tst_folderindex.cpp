/*
 * Checks how a vault saves its folder indexes to disk and loads them again, in format versions 2
 * and 3. The tests work on a small tree that Fixture builds in a temporary directory; most of them
 * save it, change files or objects, and then open the same directory through a second vault object
 * that loads folders on demand. The helpers at the top read and write index files without going
 * through the folder loader, so a test can compare raw records or plant records of its own. Order
 * matters throughout: a tree has to be saved before it is reopened, and reopening takes the id
 * from the first vault object, which must still exist then.
 */
#include "modeltestvault.h"
#include "fileutils.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "storeddata.h"
#include "vyritemtrylocker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <QTimeZone>

#include <ctime>

#include <memory>

namespace {
// Returns the code of a VYRException thrown by f, or 0 when f returns normally. Other exception
// types pass through to the caller. A value that f itself computes is lost, so 0 says that nothing
// was thrown, not that a load inside f reported success.
int codeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VYRException &e) {
        return e.code();
    }
    return 0;
}

// Gives an empty array for a file that cannot be opened as well as for an empty one. Tests that
// care about the difference ask QFileInfo::exists as well.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content. A failing QVERIFY or QCOMPARE returns from this helper alone: the
// test is marked as failed, but its body runs on after the call.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Compares two trees item by item, loading the second as it goes.
void compareTrees(VYRItemContainer *expected, VYRItemContainer *actual)
{
    const QList<VYRItem *> a = expected->children();
    // getCount() makes the second tree load this folder, so it has to come before the children are
    // fetched by index.
    QCOMPARE(actual->getCount(), a.size());
    for (int i = 0; i < a.size(); ++i) {
        VYRItem *x = a.at(i);
        VYRItem *y = actual->getChild(i);
        QCOMPARE(y->className(), x->className());
        QCOMPARE(y->getName(), x->getName());
        QCOMPARE(y->getId(), x->getId());
        QCOMPARE(y->storedSize(), x->storedSize());
        QCOMPARE(y->getCreated(), x->getCreated());
        QCOMPARE(y->getModified(), x->getModified());
        // The parent must be the container in the second tree, not the one the expected item hangs
        // in.
        QCOMPARE(y->parentContainer(), actual);
        if (x->className() == VYRFileClass) {
            QCOMPARE(y->getDiskSize_imp(), x->getDiskSize_imp());
        } else {
            // Whatever is not a file is taken to be a container, which the cast relies on.
            auto *yc = static_cast<VYRItemContainer *>(y);
            QVERIFY(!yc->isLoaded()); // read only when asked
            compareTrees(static_cast<VYRItemContainer *>(x), yc);
            QVERIFY(yc->isLoaded());
            // Loading alone must not mark a folder as changed, or the next save would rewrite an
            // index that is already right.
            QVERIFY(!yc->isModified());
        }
    }
}

// The records of every folder index under root, decrypted and uncompressed,
// by file name.
// Writes a version 3 folder index of the Photos folder whose compressed
// payload is the given bytes. True when it was written.
bool writePhotosIndex(const QString &path, VYRKey key, const QByteArray &compressed)
{
    VYRCryptoFile file(path);
    // Opens with format version 3 and the header name of the Photos folder, so the file differs
    // from a real index in its payload and not in its frame.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &key, 3, QStringLiteral("/Photos/")) != 0)
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    // Streaming a QByteArray puts a 32-bit length in front of the bytes. The version 3 readers in
    // this file expect this frame around the compressed data.
    out << compressed;
    file.close();
    // The checks come after close(), so that errors met while the last data is written out count
    // too.
    return out.status() == QDataStream::Ok && file.error() == QFileDevice::NoError;
}

// Walks all files below root and keeps those that open with the key, by their path relative to
// root, so that two snapshots of one vault can be compared key by key. Files that do not open are
// skipped silently; callers therefore check the number or the names of the entries.
QMap<QString, QByteArray> indexPayloads(const QString &root, const VYRKey &key)
{
    QMap<QString, QByteArray> payloads;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        VYRCryptoFile file(path);
        // These are set afresh for each file because open() takes them by pointer. The key is
        // copied for the same reason, as the caller's is const.
        int cipher = 3, version = 0;
        VYRKey k = key;
        if (file.open(QIODevice::ReadOnly, &cipher, &k, &version, QStringLiteral("x")) != 0)
            continue;
        QByteArray payload = file.readAll();
        // A version 2 payload is the plain run of records. From version 3 on, the records are
        // compressed and wrapped in a streamed QByteArray, so both layers are removed here and the
        // two versions yield comparable bytes.
        if (version >= 3) {
            QDataStream in(payload);
            in.setVersion(QDataStream::Qt_5_9);
            QByteArray compressed;
            in >> compressed;
            payload = qUncompress(compressed);
        }
        payloads.insert(QDir(root).relativeFilePath(path), payload);
    }
    return payloads;
}

// Sets TZ for one test and puts the old value back.
struct ZoneScope
{
    // The value and the fact that it was set are stored separately, because an unset TZ and an
    // empty one both read as an empty array. The initialisers run before the body, so they still
    // see the old state.
    explicit ZoneScope(const char *zone) : old(qgetenv("TZ")), hadOld(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps its own copy of the zone rules; without tzset() local time
        // conversions could go on using the previous zone.
        tzset();
    }
    // Restores the variable first and then calls tzset(), so that later tests convert in the zone
    // the process started with.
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

// A vault with two nested folders and one empty one, in a directory of its own. Tests that need
// another layout skip build() and fill vault themselves; the three folder pointers then stay null.
struct Fixture
{
    // Declared first and so destroyed last: the vault object is gone before its directory is
    // removed.
    QTemporaryDir dir;
    VYRKey key;
    QString root() const { return dir.filePath(QStringLiteral("vault")); }
    std::unique_ptr<TestVault> vault;
    // Plain pointers into the tree of vault. They are good only as long as that object and the
    // folder itself exist, so tests take the paths they need before deleting either.
    VYRFolder *photos = nullptr;
    VYRFolder *year = nullptr;
    VYRFolder *empty = nullptr;

    // Photos gets files 0 to 2 and 2019 gets files 3 to 5, as n runs on across both folders.
    // Nothing is saved here; the vault is left modified, and the test does the first save.
    void build(int version)
    {
        QDir().mkpath(root()); // the vault's folder exists; its subfolders are made as needed
        vault.reset(new TestVault(QStringLiteral("V"), root(), version, 3, key));
        photos = vault->addFolder(QStringLiteral("Photos"));
        year = photos->addFolder(QStringLiteral("2019"));
        empty = vault->addFolder(QStringLiteral("Empty"));
        const QDateTime t = QDateTime::currentDateTime().addDays(2);
        int n = 0;
        for (VYRItemContainer *c : {static_cast<VYRItemContainer *>(photos),
                                    static_cast<VYRItemContainer *>(year)}) {
            for (int i = 0; i < 3; ++i, ++n) {
                VYRFile *f = c->addFile_imp();
                f->setName_imp(QStringLiteral("img %1.jpg").arg(n));
                // The shift binds tighter than the or, so file 4 has 3221225472 + 4 = 3221225476
                // bytes. That is beyond a signed 32-bit number, so a size narrowed on the way to
                // disk or back would show.
                f->setSize(Q_INT64_C(3) << 30 | n);
                // The size on disk is 512 bytes more than the content, here as in the tests that
                // write real content files.
                f->setDiskSize((Q_INT64_C(3) << 30 | n) + 512);
                // Created and modified differ in every file, 1000 seconds apart, so a swap of the
                // two fields would be noticed. For file 4 they are t - 996 s and t + 4 s.
                f->setCreated(t.addSecs(-1000 + n));
                f->setModified(t.addSecs(n));
            }
        }
    }

    // A second vault object on the same folder, as after a restart.
    std::unique_ptr<TestVault> reopen(int version, const VYRKey &withKey)
    {
        std::unique_ptr<TestVault> v(new TestVault(QStringLiteral("V"), root(), version, 3, withKey));
        // Index file names are built from ids, so the new object needs the id of the first one to
        // find the same files. This also means that reopen() cannot be called after vault has been
        // reset.
        v->setId(vault->getId());
        // Marks the new vault as not yet read, so its children come from disk on first access
        // instead of counting as an empty tree.
        v->setLoaded(false);
        return v;
    }
};
}

// Qt Test runs the private slots in the order they are declared. A slot with the suffix _data
// supplies rows for the test of the same name, which then runs once per row with a new Fixture.
class TestFolderIndex : public QObject
{
    Q_OBJECT
private slots:
    // The shorter lock timeouts hold for the whole class and are put back after the last test.
    void initTestCase() { VYRLockTimeouts::setStandard(200); }
    void cleanupTestCase() { VYRLockTimeouts::reset(); }
    void roundTrip_data();
    void roundTrip();
    void loadSaveKeepsBytes_data();
    void loadSaveKeepsBytes();
    void locationHeaderAndPayload_data();
    void locationHeaderAndPayload();
    void damaged_data();
    void damaged();
    void forgedRecords_data();
    void forgedRecords();
    void namesOfOlderBuildsLoad_data();
    void namesOfOlderBuildsLoad();
    void failedWriteKeepsFlag();
    void changeDuringSaveStaysMarked();
    void batchedWritesAfterTheLock();
    void reloadKeepsUnchangedObjects();
    void upgradeStep();
    void recordReadersAgree_data();
    void recordReadersAgree();
    void contentFilesWin_data();
    void contentFilesWin();
    void loadsAtOnceShareTheHelpers();
};

void TestFolderIndex::roundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v2") << 2;
    QTest::newRow("v3") << 3;
}

// Saves a new tree, compares it with a second vault read from disk, and saves once more. The first
// save has to clear the modified flags at all levels, start watching the index file and note its
// time.
void TestFolderIndex::roundTrip()
{
    QFETCH(int, version);
    Fixture fx;
    fx.build(version);
    QVERIFY(fx.vault->isModified());
    QCOMPARE(fx.vault->save(), 0);
    QVERIFY(!fx.vault->isModified());
    QVERIFY(!fx.year->isModified());
    QVERIFY(fx.vault->watched().contains(fx.year->getIndexFilePhysicalName(false)));
    QVERIFY(fx.year->getIndexTime().isValid());

    auto copy = fx.reopen(version, fx.key);
    compareTrees(fx.vault.get(), copy.get());

    // Nothing changed: a second save writes nothing.
    const QByteArray before = readAll(fx.year->getIndexFilePhysicalName(false));
    QCOMPARE(fx.vault->save(), 0);
    QCOMPARE(readAll(fx.year->getIndexFilePhysicalName(false)), before);
    // An index is written through a file with the suffix .tmp, and none may be left behind.
    QVERIFY(!QFileInfo::exists(fx.year->getIndexFilePhysicalName(false) + ".tmp"));
}

void TestFolderIndex::loadSaveKeepsBytes_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("zone");
    // Each zone makes other entries of the time list special: 02:30 on 28 March 2021 does not
    // exist in Berlin, while 01:45 on 4 April 2021 occurs twice on Lord Howe, whose clocks go back
    // by half an hour.
    QTest::newRow("v2 Berlin") << 2 << QByteArray("Europe/Berlin");
    QTest::newRow("v3 Berlin") << 3 << QByteArray("Europe/Berlin");
    QTest::newRow("v3 Lord Howe") << 3 << QByteArray("Australia/Lord_Howe");
    QTest::newRow("v3 unset") << 3 << QByteArray();
}

// Loading an index and saving it again writes the same records: every kind
// of stored time, including local times in a daylight-saving gap and in the
// repeated hour, comes back as it was read.
void TestFolderIndex::loadSaveKeepsBytes()
{
    QFETCH(int, version);
    QFETCH(QByteArray, zone);
    // Set up before any local time is created, so that all of them belong to the row's zone.
    // Without a zone in the row no scope is made and TZ stays as the process has it.
    std::unique_ptr<ZoneScope> scope;
    if (!zone.isEmpty())
        scope.reset(new ZoneScope(zone.constData()));
    Fixture fx;
    fx.build(version);
    // Besides the clock changes, the list covers a time before 1970, one beyond the range of
    // 32-bit seconds with 5 milliseconds, UTC, a fixed offset of 5400 s (+01:30), a named zone and
    // a null time.
    const QList<QDateTime> times{
        QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::LocalTime),   // gap in Berlin
        QDateTime(QDate(2021, 10, 31), QTime(2, 30), Qt::LocalTime),  // repeated in Berlin
        QDateTime(QDate(2021, 4, 4), QTime(1, 45), Qt::LocalTime),    // Lord Howe's half hour
        QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40), Qt::LocalTime),
        QDateTime(QDate(2050, 6, 1), QTime(12, 0, 0, 5), Qt::LocalTime),
        QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(2020, 7, 1), QTime(8, 0), Qt::OffsetFromUTC, 5400),
        QDateTime(QDate(2020, 7, 1), QTime(8, 0), QTimeZone("America/New_York")),
        QDateTime(),
    };
    // The records of these files as Qt's own operators write them, the hash
    // made from the time as Qt's reader gives it back.
    QByteArray expected;
    QDataStream expect(&expected, QIODevice::WriteOnly);
    expect.setVersion(QDataStream::Qt_5_9);
    int n = 0;
    for (const QDateTime &t : times) {
        VYRFile *f = fx.year->addFile_imp();
        f->setName_imp(QStringLiteral("t%1").arg(n++));
        // The name above has already advanced n, so file t0 has size 1, t1 has size 2 and so on.
        // The expected record below uses the same advanced value.
        f->setSize(n);
        f->assignTimes(t, t);
        f->setCreated(t);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << t;
        // The time goes once through Qt's writer and reader, because the hash is compared with one
        // made from a time that was read back, and that may differ from the one first built.
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_9);
        QDateTime read;
        in >> read;
        // The field order is the record layout: kind, parent path, name, id, size, size on disk,
        // created, modified. The size on disk is 0 because it was not set for these files.
        expect << qint32(VYRFileClass) << QStringLiteral("V/Photos/2019") << f->getName()
               << f->getId() << qint64(n) << qint64(0) << t << t;
        // Next to a change of offset a local time may stand for two
        // instants, and which one Qt takes depends on the C library's last
        // conversion: there the item's own hash is taken.
        const bool nearChange = t.timeSpec() == Qt::LocalTime && t.isValid()
                                && t.addSecs(-7200).offsetFromUtc() != t.addSecs(7200).offsetFromUtc();
        // Version 2 records end after the times. From version 3 on a 32-bit hash follows, chained
        // from the size through the modified time to the lower-case name, so the case of a name
        // does not alter it.
        if (version > 2)
            expect << qint32(nearChange ? f->getHash()
                                        : qHash(f->getName().toLower(), qHash(read, qHash(qint64(n)))));
    }
    QCOMPARE(fx.vault->save(), 0);
    const QMap<QString, QByteArray> first = indexPayloads(fx.root(), fx.key);
    QCOMPARE(first.size(), 4); // the vault's own and its three folders
    const QString yearIndex = QDir(fx.root()).relativeFilePath(fx.year->getIndexFilePhysicalName(false));
    // Compares the end and not the whole, since the three files from build() come first in this
    // folder.
    QVERIFY(first.value(yearIndex).endsWith(expected));

    auto copy = fx.reopen(version, fx.key);
    compareTrees(fx.vault.get(), copy.get());
    // The first vault is dropped before the second one saves, so what is on disk afterwards can
    // only come from the loaded copy. The folder pointers of fx must not be used from here on.
    fx.vault.reset();
    // An unmarked folder is not written, and the comparison would then look at the old file again.
    // Marking the folders forces their loaded records through the writer.
    for (const QString &path : {QStringLiteral("Photos"), QStringLiteral("Photos/2019"),
                                QStringLiteral("Empty")})
        copy->getFolderByPath(path)->markModified();
    QCOMPARE(copy->save(), 0);
    const QMap<QString, QByteArray> second = indexPayloads(fx.root(), fx.key);
    // The same set of paths shows that ids, and with them the file locations, survived, and that
    // no extra index appeared.
    QCOMPARE(second.keys(), first.keys());
    for (const QString &name : first.keys())
        QVERIFY2(second.value(name) == first.value(name), qPrintable(name));
}

void TestFolderIndex::locationHeaderAndPayload_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v2") << 2;
    QTest::newRow("v3") << 3;
}

void TestFolderIndex::locationHeaderAndPayload()
{
    QFETCH(int, version);
    Fixture fx;
    fx.build(version);
    QCOMPARE(fx.vault->save(), 0);
    const QString id = fx.year->getId().toString(QUuid::Id128);
    const QString path = fx.year->getIndexFilePhysicalName(false);
    // An id starting with 3f gives root/3f/<id> in version 2, where indexes are spread over
    // folders named by two hex digits, and root/idx/<id> in version 3.
    QCOMPARE(path, fx.root() + (version < 3 ? "/" + id.left(2) : QStringLiteral("/idx")) + "/" + id);

    QString name;
    QDateTime time;
    int cipher = 0;
    VYRKey key = fx.key;
    QCOMPARE(VYRCrypto::readFileHeader(path, &time, &name, &cipher, &key), 0);
    // The header holds the path within the vault, with a slash at both ends. The records name
    // their parent with the vault's name in front and no slash at the end, as in V/Photos/2019.
    QCOMPARE(name, QStringLiteral("/Photos/2019/"));
    QCOMPARE(cipher, 3);

    // Payload, read independently of the loader.
    for (VYRItemContainer *folder : {static_cast<VYRItemContainer *>(fx.year),
                                     static_cast<VYRItemContainer *>(fx.empty)}) {
        VYRCryptoFile file(folder->getIndexFilePhysicalName(false));
        int c = 3, v = 0;
        QCOMPARE(file.open(QIODevice::ReadOnly, &c, &key, &v, QStringLiteral("x")), 0);
        QCOMPARE(v, version);
        QByteArray payload = file.readAll();
        if (version >= 3) {
            QDataStream in(payload);
            in.setVersion(QDataStream::Qt_5_9);
            QByteArray compressed;
            in >> compressed;
            // The compressed array must be the whole payload, with nothing after it.
            QVERIFY(in.atEnd());
            payload = qUncompress(compressed);
        }
        QDataStream in(payload);
        in.setVersion(QDataStream::Qt_5_9);
        int n = 0;
        // The empty folder has no records, so the loop body does not run for it and its count
        // stays 0. This is why one fixed parent path is enough for the check below.
        while (!in.atEnd()) {
            qint32 kind;
            QString parent, childName;
            QUuid childId;
            qint64 size, disk;
            QDateTime created, modified;
            in >> kind >> parent >> childName >> childId >> size >> disk >> created >> modified;
            // Records have to stand in the order of the children, as they are matched by position.
            // The size on disk and both times are read just to reach the next field; other tests
            // compare them.
            VYRItem *child = folder->children().at(n++);
            QCOMPARE(kind, 1);
            QCOMPARE(parent, QStringLiteral("V/Photos/2019"));
            QCOMPARE(childName, child->getName());
            QCOMPARE(childId, child->getId());
            QCOMPARE(size, child->storedSize());
            // The hash has to be consumed even if it were not checked, or the next record would be
            // read four bytes too early.
            if (version >= 3) {
                qint32 hash;
                in >> hash;
                QCOMPARE(quint32(hash), child->getHash());
            }
            QCOMPARE(in.status(), QDataStream::Ok);
        }
        QCOMPARE(n, folder->children().size());
    }
}

// The last column is what load() returns for the damaged folder: 12 when the index was encrypted
// with another key, 1 for the other kinds of damage and for a missing file.
void TestFolderIndex::damaged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("result");
    QTest::newRow("truncated half, v3") << "half" << 3 << 1;
    QTest::newRow("truncated half, v2") << "half" << 2 << 1;
    QTest::newRow("last byte cut, v3") << "last" << 3 << 1;
    QTest::newRow("last byte cut, v2") << "last" << 2 << 1;
    QTest::newRow("header only") << "header" << 3 << 1;
    QTest::newRow("bit flipped, v3") << "flip" << 3 << 1;
    QTest::newRow("foreign key") << "key" << 3 << 12;
    QTest::newRow("missing") << "missing" << 3 << 1;
    QTest::newRow("zero size field, damaged stream") << "zero size" << 3 << 1;
}

void TestFolderIndex::damaged()
{
    QFETCH(QString, damage);
    QFETCH(int, version);
    QFETCH(int, result);
    Fixture fx;
    fx.build(version);
    QCOMPARE(fx.vault->save(), 0);
    const QString path = fx.photos->getIndexFilePhysicalName(false);
    QByteArray bytes = readAll(path);
    // Only the index of Photos is touched, so the vault's own index still loads and the error is
    // confined to one child. The flip changes a single bit in the 20th byte from the end and
    // leaves the length alone.
    if (damage == "half")
        bytes.truncate(bytes.size() / 2);
    else if (damage == "last")
        bytes.chop(1);
    else if (damage == "header")
        bytes.truncate(512 + 24);
    else if (damage == "flip")
        bytes[bytes.size() - 20] = char(bytes.at(bytes.size() - 20) ^ 0x10);
    Fixture other; // the same kind of index, under another vault's key
    if (damage == "key") {
        other.build(version);
        QCOMPARE(other.vault->save(), 0);
        bytes = readAll(other.photos->getIndexFilePhysicalName(false));
    }
    // For the zero size case a new file is encrypted properly. qCompress puts a four-byte length
    // before its stream; here those bytes are zero and only the first seven bytes of the stream
    // follow. The result is read back, as the end of the test compares against it.
    if (damage == "missing") {
        QFile::remove(path);
    } else if (damage == "zero size") {
        // Well encrypted, but not a stream that the size field fits.
        QVERIFY(writePhotosIndex(path, fx.key, QByteArray(4, '\0') + qCompress(QByteArray(100, 'r')).mid(4, 7)));
        bytes = readAll(path);
    } else {
        writeAll(path, bytes);
    }

    auto copy = fx.reopen(version, fx.key);
    QCOMPARE(copy->load(), 0);
    auto *photos = static_cast<VYRItemContainer *>(copy->findChild(QStringLiteral("Photos")));
    QVERIFY(photos);
    // A damaged index is reported by the return value, not by an exception. Adding to the folder
    // afterwards does throw, as checked below.
    QCOMPARE(photos->load(), result);
    QVERIFY(!photos->isLoaded());
    // Not an empty folder: nothing may be added, and nothing is saved over
    // the index that could not be read.
    QCOMPARE(photos->getCount(), 0);
    QCOMPARE(codeOf([&] { photos->addFolder(QStringLiteral("new")); }), int(ErrorCode::ReadError));
    // Gives the vault a real change, so the save has work to do. It must succeed and still leave
    // the marked but unread Photos folder out.
    copy->addFolder(QStringLiteral("sibling"));
    photos->markModified();
    QCOMPARE(copy->save(), 0);
    if (damage != "missing")
        QCOMPARE(readAll(path), bytes);
    else
        QVERIFY(!QFileInfo::exists(path));
}

// The first three rows are refused for the name. The last one has a usable name but the kind of a
// vault, which cannot be a child, so its message is another one.
void TestFolderIndex::forgedRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("dotdot") << 1 << ".." << "The filename contains characters that are not allowed on all platforms and cannot be copied.";
    QTest::newRow("slash") << 2 << "../../x" << "The filename contains characters that are not allowed on all platforms and cannot be copied.";
    QTest::newRow("empty") << 1 << "" << "The filename contains characters that are not allowed on all platforms and cannot be copied.";
    QTest::newRow("vault kind") << 3 << "v" << "Invalid class name in archive.";
}

void TestFolderIndex::forgedRecords()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture fx;
    fx.build(3);
    QCOMPARE(fx.vault->save(), 0);

    // An index with the right key and one good and one forged record.
    QByteArray records;
    {
        QDataStream out(&records, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        const QDateTime now = QDateTime::currentDateTime();
        // The empty parent path and the zero hash do not matter here: namesOfOlderBuildsLoad uses
        // the same good record and it loads. So a failure has to come from the second record.
        out << qint32(1) << QString() << QStringLiteral("good") << QUuid::createUuid() << qint64(1)
            << qint64(513) << now << now << qint32(0);
        out << qint32(kind) << QString() << name << QUuid::createUuid() << qint64(1) << qint64(513)
            << now << now << qint32(0);
    }
    const QString path = fx.photos->getIndexFilePhysicalName(false);
    QVERIFY(writePhotosIndex(path, fx.key, qCompress(records, 6)));
    auto copy = fx.reopen(3, fx.key);
    auto *photos = static_cast<VYRItemContainer *>(copy->findChild(QStringLiteral("Photos")));
    QString got;
    try {
        photos->load();
    } catch (const VYRException &e) {
        got = e.message();
    }
    QCOMPARE(got, message);
    QVERIFY(!photos->isLoaded());
    // The good record comes first and was readable, yet it must not appear: a folder is filled
    // completely or not at all.
    QCOMPARE(photos->children().size(), 0);
    // A lazy read fails the same way and reports no children.
    QCOMPARE(photos->getItemByPath(QStringLiteral("good")), nullptr);
}

// Older builds bounded a name by its characters after removing the dots,
// and the drive's folders only by their shape: such names, which no new item
// may take, still load, keep their place and are written back unchanged.
void TestFolderIndex::namesOfOlderBuildsLoad_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("86 euro signs, 258 bytes") << 1 << QString(86, QChar(0x20AC));
    QTest::newRow("255 letters and dots") << 1 << QString(255, 'x') + "...";
    QTest::newRow("255 euro signs and dots") << 1 << QString(255, QChar(0x20AC)) + "..";
    QTest::newRow("folder with a colon") << 2 << "a:b";
    QTest::newRow("folder of dots") << 2 << "...";
}

void TestFolderIndex::namesOfOlderBuildsLoad()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    // Guards the test data: if the rule for new names accepted one of these, the row would no
    // longer test the exception made for stored names.
    QVERIFY(!Brendle::FileUtils::isValidFileName(name));
    Fixture fx;
    fx.build(3);
    QCOMPARE(fx.vault->save(), 0);

    QByteArray records;
    {
        QDataStream out(&records, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        const QDateTime now = QDateTime::currentDateTime();
        out << qint32(1) << QString() << QStringLiteral("good") << QUuid::createUuid() << qint64(1)
            << qint64(513) << now << now << qint32(0);
        out << qint32(kind) << QString() << name << QUuid::createUuid() << qint64(1) << qint64(513)
            << now << now << qint32(0);
    }
    QVERIFY(writePhotosIndex(fx.photos->getIndexFilePhysicalName(false), fx.key, qCompress(records, 6)));
    {
        // Lives in an inner block, so this vault object is gone before the next one reads what it
        // wrote.
        auto copy = fx.reopen(3, fx.key);
        auto *photos = static_cast<VYRItemContainer *>(copy->findChild(QStringLiteral("Photos")));
        QCOMPARE(codeOf([&] { photos->load(); }), 0);
        QCOMPARE(photos->children().size(), 2);
        VYRItem *old = photos->findChildExact(name);
        QVERIFY(old);
        QCOMPARE(old->className(), kind);
        // Written again with the folder.
        photos->markModifiedLocked();
        QCOMPARE(copy->save(), 0);
    }
    auto again = fx.reopen(3, fx.key);
    auto *photos = static_cast<VYRItemContainer *>(again->findChild(QStringLiteral("Photos")));
    QCOMPARE(codeOf([&] { photos->load(); }), 0);
    QVERIFY(photos->findChildExact(name));
    QVERIFY(photos->findChildExact(QStringLiteral("good")));
}

void TestFolderIndex::failedWriteKeepsFlag()
{
    Fixture fx;
    fx.build(3);
    QCOMPARE(fx.vault->save(), 0);
    const QString path = fx.year->getIndexFilePhysicalName(false);
    const QByteArray old = readAll(path);

    // The temporary file cannot be created: a folder stands in its place.
    fx.year->addFile_imp()->setName_imp(QStringLiteral("new.txt"));
    // The writer needs this name for its temporary file, so opening it fails without any change to
    // permissions or to the index itself.
    QVERIFY(QDir().mkpath(path + ".tmp"));
    QCOMPARE(fx.vault->save(), 1);
    // The flag has to stay on the folder and on each container above it. A later save that starts
    // at the vault would otherwise find nothing to do and the new file would be lost.
    QVERIFY(fx.year->isModified());
    QVERIFY(fx.photos->isModified());
    QVERIFY(fx.vault->isModified());
    // The old index is still complete, because it is replaced only once the temporary file has
    // been written.
    QCOMPARE(readAll(path), old);
    QVERIFY(fx.vault->watched().contains(path));

    QVERIFY(QDir(path + ".tmp").removeRecursively());
    // The same save works once the obstacle is gone, with no further change to the tree: the flags
    // kept above are enough to repeat it.
    QCOMPARE(fx.vault->save(), 0);
    QVERIFY(!fx.year->isModified());
    QVERIFY(!fx.vault->isModified());
    auto copy = fx.reopen(3, fx.key);
    QVERIFY(copy->getItemByPath(QStringLiteral("/Photos/2019/new.txt")));
}

void TestFolderIndex::changeDuringSaveStaysMarked()
{
    Fixture fx;
    fx.build(3);
    bool added = false;
    // The progress callback runs inside save(), which gives a fixed point for a change in the
    // middle of it, with no second thread. The added flag limits this to one change.
    fx.vault->onProgress = [&](const QString &text) {
        if (!added && text.endsWith(QLatin1String("Photos/2019"))) {
            added = true; // another writer's change while the index is written
            fx.year->addFile_imp();
        }
    };
    QCOMPARE(fx.vault->save(), 0);
    QVERIFY(added);
    // The save succeeded, but it may clear the mark only for the state it wrote. Clearing it here
    // would leave the file added meanwhile out of the index with nothing to show for it.
    QVERIFY(fx.year->isModified());
    fx.vault->onProgress = nullptr;
    QCOMPARE(fx.vault->save(), 0);
    QVERIFY(!fx.year->isModified());
    QVERIFY(!fx.vault->isModified());
}

// Folder indexes serialised under the lock are written by commit(), after
// it; a folder deleted in between gets no file, the others get theirs.
void TestFolderIndex::batchedWritesAfterTheLock()
{
    Fixture fx;
    fx.build(3);
    // Both paths are taken now, because the folder 2019 is deleted further down and fx.year may
    // not be used after that.
    const QString yearIndex = fx.year->getIndexFilePhysicalName(false);
    const QString emptyIndex = fx.empty->getIndexFilePhysicalName(false);
    {
        // While a batch exists in this scope, save() on a folder hands its index to the batch and
        // returns 0 without creating a file. commit() does the writing and clears the flags.
        IndexWriteBatch batch;
        QCOMPARE(fx.year->save(), 0);
        QCOMPARE(fx.empty->save(), 0);
        QVERIFY(!batch.isEmpty());
        QVERIFY(!QFileInfo::exists(yearIndex));
        QVERIFY(fx.year->isModified()); // not on disk yet
        QVERIFY(fx.photos->deleteItem(QStringLiteral("2019")));
        // Leaving out the deleted folder is not an error, so the result is still 0.
        QCOMPARE(batch.commit(), 0);
    }
    QVERIFY(!QFileInfo::exists(yearIndex));
    QVERIFY(!QFileInfo::exists(yearIndex + QStringLiteral(".tmp")));
    QVERIFY(QFileInfo::exists(emptyIndex));
    QVERIFY(!fx.empty->isModified());
    // Dropped without commit: nothing written, the folder stays marked.
    fx.empty->addFile_imp();
    const QDateTime before = QFileInfo(emptyIndex).lastModified();
    {
        IndexWriteBatch batch;
        QCOMPARE(fx.empty->save(), 0);
    }
    QCOMPARE(QFileInfo(emptyIndex).lastModified(), before);
    QVERIFY(fx.empty->isModified());
}

// load() on a folder that is already loaded compares its objects with the records. Matching ones
// stay the same objects, so pointers held elsewhere remain good; differing ones are deleted and
// made anew.
void TestFolderIndex::reloadKeepsUnchangedObjects()
{
    Fixture fx;
    fx.build(3);
    QCOMPARE(fx.vault->save(), 0);
    const QList<VYRItem *> before = fx.year->children();
    // A QPointer turns null when its object is deleted, which lets the test ask afterwards whether
    // the object survived.
    QPointer<VYRItem> kept = before.at(0);
    QPointer<VYRItem> changed = before.at(1);
    changed->setSize(1); // memory now differs from the index
    QCOMPARE(fx.year->load(), 0);
    QVERIFY(kept);
    QVERIFY(!changed);
    QCOMPARE(fx.year->children().at(0), kept.data());
    QCOMPARE(fx.year->children().size(), 3);
    // The second file of this folder is number 4 of the fixture. Its size comes from the index
    // again, and the 1 set in memory is gone.
    QCOMPARE(fx.year->children().at(1)->storedSize(), (Q_INT64_C(3) << 30) | 4);
}

void TestFolderIndex::upgradeStep()
{
    Fixture fx;
    fx.build(2);
    QCOMPARE(fx.vault->save(), 0);
    const QString oldPath = fx.year->getIndexFilePhysicalName(false);
    QVERIFY(QFileInfo::exists(oldPath));
    // With a target set, getIndexFilePhysicalName(true) gives the path of the coming version,
    // while false still gives that of the current one.
    fx.vault->setUpgradeTarget(3);
    upgradeFolderIndex(fx.year);
    // The step may leave work to the global thread pool, so the files are looked at only after it
    // has run empty.
    QThreadPool::globalInstance()->waitForDone();
    const QString newPath = fx.year->getIndexFilePhysicalName(true);
    QCOMPARE(newPath, fx.root() + "/idx/" + fx.year->getId().toString(QUuid::Id128));
    QVERIFY(QFileInfo::exists(newPath));
    QVERIFY(!QFileInfo::exists(oldPath));
    QVERIFY(!fx.vault->watched().contains(oldPath));

    // Once the vault is at version 3 the folder reads from the new place.
    fx.vault->setVersion(3);
    // With the version raised and the target cleared, the plain path has to be the one the step
    // has written, and the folder must load from there.
    fx.vault->setUpgradeTarget(0);
    QCOMPARE(fx.year->getIndexFilePhysicalName(false), newPath);
    QCOMPARE(fx.year->load(), 0);
    QCOMPARE(fx.year->getCount(), 3);
}

// The reader of folder index bytes against the stream reader on the same
// records: the same items, or both refuse them.
void TestFolderIndex::recordReadersAgree_data()
{
    QTest::addColumn<QByteArray>("records");
    // Builds one record in the version 3 layout. The negative size and hash and the 2^40 on disk
    // check that both readers treat sign and width alike.
    const auto record = [](qint32 kind, const QString &name, const QDateTime &created,
                           const QDateTime &modified) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << kind << QStringLiteral("/parent") << name
            << QUuid(0x0123abcd, 0x4567, 0x89ef, 1, 2, 3, 4, 5, 6, 7, 0xfe) << qint64(-5)
            << (Q_INT64_C(1) << 40) << created << modified << qint32(-7);
        return bytes;
    };
    const QDateTime local(QDate(2021, 3, 28), QTime(2, 30), Qt::LocalTime);
    // One millisecond before 1970, that is -1 in milliseconds since the epoch, where a wrong
    // rounding of negative values would show.
    const QDateTime utc(QDate(1969, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    const QDateTime offset(QDate(2030, 1, 1), QTime(12, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800);
    const QDateTime zone(QDate(2022, 7, 1), QTime(8, 0), QTimeZone("Asia/Kolkata"));
    const QByteArray good = record(VYRFileClass, QStringLiteral("Ä ✓ 😀.txt"), local, utc);
    QTest::newRow("local and UTC") << good;
    QTest::newRow("offset and zone") << record(VYRFolderClass, QStringLiteral("f"), offset, zone);
    QTest::newRow("null times") << record(VYRFileClass, QStringLiteral("n"), QDateTime(), QDateTime());
    QTest::newRow("far years") << record(VYRFileClass, QStringLiteral("y"),
                                         QDateTime(QDate(-4000, 1, 1), QTime(0, 0), Qt::UTC),
                                         QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
    QTest::newRow("two records") << good + record(VYRFolderClass, QStringLiteral("b"), utc, offset);
    QByteArray oddName = good;
    // The offset adds up kind (4), length of the parent path (4) and its 7 UTF-16 characters (14).
    // The name's big-endian byte count starts at 22, so index 25 is its lowest byte; it goes from
    // 20 to 11, which is no whole number of characters.
    oddName[4 + 4 + 14 + 3] = 0x0b; // the name's byte count made odd
    QTest::newRow("odd name length") << oddName;
    QByteArray longName = good;
    // Index 22 is the highest byte of the same count, so the name now claims more than two billion
    // bytes.
    longName[4 + 4 + 14] = 0x7f; // the name runs past the end
    QTest::newRow("name past the end") << longName;
    QByteArray badTime = good;
    // Counts back from the end: 4 bytes of hash and two times of 13 bytes each, made of an 8-byte
    // day, 4 bytes of milliseconds and 1 byte for the time spec. The result is the start of the
    // created time.
    const int timeAt = good.size() - 4 - 13 - 13;
    badTime[timeAt + 8] = char(0xf0); // milliseconds beyond a day
    QTest::newRow("time of day too large") << badTime;
    QByteArray badSpec = good;
    badSpec[timeAt + 12] = 9;
    QTest::newRow("unknown time spec") << badSpec;
    // A length of ffffffff is how QDataStream marks a null string. The 14 bytes of text have to go
    // as well, as no text follows such a length.
    QByteArray nullParent = good;
    for (int i = 4; i < 8; ++i)
        nullParent[i] = char(0xff);
    nullParent.remove(8, 14);
    QTest::newRow("null parent path") << nullParent;
    QTest::newRow("unknown kind") << record(5, QStringLiteral("k"), local, local);
    // Every cut of two records, at each byte.
    const QByteArray two = good + record(VYRFileClass, QStringLiteral("c"), offset, local);
    // Cut 0 is empty input and cut good.size() leaves exactly one whole record, so both clean ends
    // are covered along with the broken ones.
    for (int cut = 0; cut < two.size(); ++cut)
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << two.left(cut);
}

void TestFolderIndex::recordReadersAgree()
{
    QFETCH(QByteArray, records);
    QTemporaryDir dir;
    TestVault vault(QStringLiteral("V"), dir.path());
    // Reads every record, in one form or the other, into a description of
    // what was made and how it ended.
    const auto read = [&](bool direct) {
        TestVault parent(QStringLiteral("P"), dir.path());
        QStringList seen;
        QDataStream stream(records);
        stream.setVersion(QDataStream::Qt_5_9);
        // Works directly on the bytes of records, which has to stay alive and unchanged while the
        // reader is in use.
        StoredBytesReader reader(records.constData(), records.size());
        try {
            while (direct ? !reader.atEnd() : !stream.atEnd()) {
                VYRItem *item = direct ? VYRItemContainer::createItemFromRecord(reader, 3, &parent)
                                       : VYRItemContainer::createItemFromStream(stream, 3, &parent);
                const bool ok = (direct ? reader.status() : stream.status()) == QDataStream::Ok;
                // The first failure ends the reading, since the position after it says nothing
                // about where a next record would start. The text keeps damaged data apart from a
                // record that gave no item.
                if (!ok || !item) {
                    seen << (ok ? QStringLiteral("no item") : QStringLiteral("damaged"));
                    delete item;
                    break;
                }
                // Preset to 0, so that a call that gives no time still adds the same text in both
                // runs.
                qint64 created = 0, modified = 0;
                const bool c = item->getCreatedMSecs(&created), m = item->getModifiedMSecs(&modified);
                seen << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(item->className())
                            .arg(item->getName(), item->getId().toString())
                            .arg(item->storedSize())
                            .arg(item->storedDiskSize())
                            .arg(item->storedHash())
                            .arg(item->getCreated().toString(Qt::ISODateWithMs))
                            .arg(item->getModified().toString(Qt::ISODateWithMs))
                            .arg(QStringLiteral("%1/%2 %3/%4").arg(c).arg(created).arg(m).arg(modified));
                delete item;
            }
        } catch (const VYRException &e) {
            // An exception counts as an outcome like the others: both readers have to throw the
            // same message after the same items.
            seen << e.message();
        }
        return seen;
    };
    // The stream reader sets the expectation, and the direct reader has to match it item for item,
    // including how the reading ended.
    const QStringList byStream = read(false);
    QCOMPARE(read(true), byStream);
}

// A file whose content file has another size than its record takes the
// content file's; missing, short and foreign content leaves the record.
void TestFolderIndex::contentFilesWin_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QList<int>>("longer");
    QTest::addColumn<QList<int>>("odd"); // missing, a folder, shorter than a header
    QTest::newRow("none differs") << 40 << QList<int>{} << QList<int>{};
    QTest::newRow("one file") << 1 << QList<int>{0} << QList<int>{};
    // The chosen positions include the first and the last file and the neighbours 15 and 16, so a
    // result that is assigned to the wrong file shows up.
    QTest::newRow("spread over many") << 150 << QList<int>{0, 15, 16, 77, 149} << QList<int>{1, 2, 3};
    QTest::newRow("only odd ones") << 33 << QList<int>{} << QList<int>{31, 32, 0};
}

void TestFolderIndex::contentFilesWin()
{
    QFETCH(int, files);
    QFETCH(QList<int>, longer);
    QFETCH(QList<int>, odd);
    Fixture fx;
    fx.vault.reset(new TestVault(QStringLiteral("V"), fx.root(), 3, 3, fx.key));
    VYRFolder *folder = fx.vault->addFolder(QStringLiteral("Many"));
    QList<QString> physical;
    for (int i = 0; i < files; ++i) {
        VYRFile *f = folder->addFile_imp();
        f->setName_imp(QStringLiteral("f%1").arg(i));
        f->setSize(100 + i);
        f->setDiskSize(612 + i);
        physical << f->getFullPhysicalFileName_imp();
        QVERIFY(QDir().mkpath(QFileInfo(physical.last()).path()));
        // The content file has 512 bytes more than the stored size, so file 0 has size 100 and 612
        // bytes on disk, and records and files agree at the time of the save.
        writeAll(physical.last(), QByteArray(612 + i, 'c'));
    }
    QCOMPARE(fx.vault->save(), 0);
    // As after a kill between a content change and the save.
    for (int i : longer)
        writeAll(physical.at(i), QByteArray(612 + i + 1000, 'c'));
    // The place in the list decides the kind of oddity. For {31, 32, 0}, file 31 is missing, 32
    // becomes a folder and 0 is written with 511 bytes, one less than the 512 that come on top of
    // the content.
    for (int k = 0; k < odd.size(); ++k) {
        const QString path = physical.at(odd.at(k));
        QFile::remove(path);
        if (k % 3 == 1)
            QVERIFY(QDir().mkpath(path));
        else if (k % 3 == 2)
            writeAll(path, QByteArray(511, 'c'));
    }

    auto copy = fx.reopen(3, fx.key);
    auto *many = static_cast<VYRItemContainer *>(copy->findChild(QStringLiteral("Many")));
    QVERIFY(many);
    // The folder is loaded by this call, and the sizes are compared with the content files during
    // that load.
    QCOMPARE(many->getCount(), files);
    for (int i = 0; i < files; ++i) {
        VYRItem *f = many->getChild(i);
        const qint64 extra = longer.contains(i) ? 1000 : 0;
        // In the row with 150 files, file 77 grew by 1000, so it must show 100 + 77 + 1000 = 1177
        // bytes, and 1689 on disk.
        QCOMPARE(f->storedSize(), 100 + i + extra);
        QCOMPARE(f->getDiskSize_imp(), 612 + i + extra);
    }
    // A corrected size marks the folder and the vault, so that the next save brings the index up
    // to date. Odd content corrects nothing and so must not mark anything.
    QCOMPARE(many->isModified(), !longer.isEmpty());
    QCOMPARE(copy->isModified(), !longer.isEmpty());
    // Sums the expected sizes in closed form. For 150 files with 5 longer ones this is 11175 +
    // 15000 + 5000 = 31175.
    QCOMPARE(many->getSize(), qint64(files) * (files - 1) / 2 + 100 * files + 1000 * longer.size());
}

// Several folders loaded at once on other threads, their content files
// looked at by the same helpers: each gets its own sizes.
void TestFolderIndex::loadsAtOnceShareTheHelpers()
{
    Fixture fx;
    fx.vault.reset(new TestVault(QStringLiteral("V"), fx.root(), 3, 3, fx.key));
    constexpr int kFolders = 6, kFiles = 90;
    for (int d = 0; d < kFolders; ++d) {
        VYRFolder *folder = fx.vault->addFolder(QStringLiteral("F%1").arg(d));
        for (int i = 0; i < kFiles; ++i) {
            VYRFile *f = folder->addFile_imp();
            f->setName_imp(QStringLiteral("f%1").arg(i));
            // The size equals the file's number and the growth depends on the folder, so a size
            // from a neighbouring file or from another folder would not match. File 3 in F2 has
            // 518 bytes on disk and must load as 6.
            f->setSize(i);
            f->setDiskSize(512 + i);
            const QString physical = f->getFullPhysicalFileName_imp();
            QVERIFY(QDir().mkpath(QFileInfo(physical).path()));
            // Every third content file grew after the save, by its folder's number.
            writeAll(physical, QByteArray(512 + i + (i % 3 == 0 ? d + 1 : 0), 'c'));
        }
    }
    QCOMPARE(fx.vault->save(), 0);
    for (int round = 0; round < 3; ++round) {
        // A new vault object for each round, as a folder that is loaded already would not look at
        // its content files again. The copies are not saved, so each round finds the same state on
        // disk.
        auto copy = fx.reopen(3, fx.key);
        QList<VYRItemContainer *> folders;
        // The folders are looked up on this thread first, which loads the vault itself. The
        // workers then have just their own folder to load.
        for (int d = 0; d < kFolders; ++d)
            folders << static_cast<VYRItemContainer *>(copy->findChild(QStringLiteral("F%1").arg(d)));
        // A pool of its own with one thread per folder, so that all six loads can run at the same
        // time.
        QThreadPool pool;
        pool.setMaxThreadCount(kFolders);
        for (VYRItemContainer *folder : folders)
            pool.start([folder] { folder->getCount(); });
        // The results are read only after all workers have finished, and the checks run on the
        // test's own thread.
        pool.waitForDone();
        for (int d = 0; d < kFolders; ++d) {
            QVERIFY(folders.at(d)->isLoaded());
            const QList<VYRItem *> files = folders.at(d)->children();
            QCOMPARE(files.size(), kFiles);
            for (int i = 0; i < kFiles; ++i)
                QCOMPARE(files.at(i)->storedSize(), qint64(i + (i % 3 == 0 ? d + 1 : 0)));
        }
    }
}

// Runs the tests with a QCoreApplication, without a display. The moc output has to be included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestFolderIndex)
#include "tst_folderindex.moc"
