// The journal of record changes on its own: what a load reads back of the
// entries that appends made durable, and where it stops when the file was
// cut, changed or does not belong to the index.dat in place.

#include "testfiles.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "vyrkey.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using Brendle::VaultLayout;

namespace {
VYRKey testKey(char fill)
{
    return VYRKey::fromBytes(QByteArray(VYRKey::Size, fill));
}

QByteArray digest(char fill)
{
    return QByteArray(32, fill);
}

VaultRecordJournal::Entry entry(int n)
{
    VaultRecordJournal::Entry e;
    e.chain << QUuid::createUuid();
    e.upserts.append({1, QByteArray("record ") + QByteArray::number(n)});
    e.contents.append({QUuid::createUuid(), QByteArray(600, char('a' + n % 26))});
    return e;
}

enum Damage { None, CutInLast, FlipInSecond, OtherGeneration, OtherIndex, OtherKey, Garbage, Oversize, NoHeader };

// Where the entries of a file start, and each entry's offset.
QList<qint64> entryOffsets(const QByteArray &file)
{
    QList<qint64> offsets;
    qint64 at = VaultRecordJournal::HeaderSize;
    while (at + VaultRecordJournal::EntryHeadSize <= file.size()
           && qFromBigEndian<quint32>(file.constData() + at) == 0x56524a45) {
        offsets << at;
        at += VaultRecordJournal::EntryHeadSize + qFromBigEndian<quint32>(file.constData() + at + 8);
    }
    offsets << at;
    return offsets;
}
} // namespace

class TestVaultRecordJournal : public QObject
{
    Q_OBJECT
private slots:
    void readBack_data();
    void readBack();
    void entryCodecRefusesDamage();
    void foldMovesToNextGeneration();
    void appendsShareSyncs();
};

void TestVaultRecordJournal::readBack_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("reported");
    QTest::newRow("whole") << int(None) << 3 << false;
    QTest::newRow("torn tail") << int(CutInLast) << 2 << true;
    QTest::newRow("bit flip in the second entry") << int(FlipInSecond) << 1 << true;
    QTest::newRow("file of another generation") << int(OtherGeneration) << 0 << true;
    QTest::newRow("follows another index.dat") << int(OtherIndex) << 0 << true;
    QTest::newRow("sealed with another key") << int(OtherKey) << 0 << true;
    QTest::newRow("garbage after the entries") << int(Garbage) << 3 << true;
    QTest::newRow("oversize length") << int(Oversize) << 2 << true;
    QTest::newRow("no header") << int(NoHeader) << 0 << true;
}

void TestVaultRecordJournal::readBack()
{
    QFETCH(int, damage);
    QFETCH(int, expected);
    QFETCH(bool, reported);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    QList<VaultRecordJournal::Entry> written;
    {
        VaultRecordJournal journal;
        journal.start(layout, testKey('k'), digest('d'), 0);
        QVERIFY(journal.usable());
        for (int i = 0; i < 3; ++i) {
            written << entry(i);
            QCOMPARE(journal.append(written.last()), 0);
        }
    }
    const QString path = layout.journalFile(1);
    QByteArray file = TestFiles::readAll(path);
    // Filled ahead with zeros, so an append rewrites blocks already there.
    QVERIFY(file.size() >= 1024 * 1024);
    const QList<qint64> offsets = entryOffsets(file);
    QCOMPARE(offsets.size(), 4);
    QByteArray indexDigest = digest('d');
    VYRKey key = testKey('k');
    switch (Damage(damage)) {
    case None:
        break;
    case CutInLast:
        file.truncate(int(offsets[2] + 40));
        break;
    case FlipInSecond:
        file[int(offsets[1] + 30)] = char(file[int(offsets[1] + 30)] ^ 0x04);
        break;
    case OtherGeneration:
        QVERIFY(QFile::rename(path, layout.journalFile(2)));
        break;
    case OtherIndex:
        indexDigest = digest('e');
        break;
    case OtherKey:
        key = testKey('j');
        break;
    case Garbage:
        file[int(offsets[3] + 100)] = 'x';
        break;
    case Oversize:
        qToBigEndian<quint32>(0x7fffffff, file.data() + offsets[2] + 8);
        break;
    case NoHeader:
        file[0] = 'X';
        break;
    }
    if (damage != OtherGeneration)
        QVERIFY(TestFiles::writeAll(path, file));
    const VaultRecordJournal::Replay replay = VaultRecordJournal::read(layout, key, indexDigest);
    if (replay.entries.size() != expected)
        qWarning() << replay.dropped;
    QCOMPARE(replay.entries.size(), expected);
    QCOMPARE(!replay.dropped.isEmpty(), reported);
    QCOMPARE(replay.lastGeneration, quint64(damage == OtherGeneration ? 2 : 1));
    for (int i = 0; i < replay.entries.size(); ++i) {
        QCOMPARE(replay.entries[i].chain, written[i].chain);
        QCOMPARE(replay.entries[i].upserts.size(), 1);
        QCOMPARE(replay.entries[i].upserts[0].record, written[i].upserts[0].record);
        QCOMPARE(replay.entries[i].contents[0].bytes, written[i].contents[0].bytes);
    }
}

void TestVaultRecordJournal::entryCodecRefusesDamage()
{
    const QByteArray bytes = VaultRecordJournal::encodeEntry(entry(1));
    VaultRecordJournal::Entry back;
    QVERIFY(VaultRecordJournal::decodeEntry(bytes, &back));
    // Every cut and a level beyond the chain are damage, never a shorter entry.
    for (int n = 0; n < bytes.size(); ++n)
        QVERIFY2(!VaultRecordJournal::decodeEntry(bytes.left(n), &back), qPrintable(QString::number(n)));
    QVERIFY(!VaultRecordJournal::decodeEntry(bytes + '\0', &back));
    VaultRecordJournal::Entry deep = entry(2);
    deep.upserts[0].level = 2;
    QVERIFY(!VaultRecordJournal::decodeEntry(VaultRecordJournal::encodeEntry(deep), &back));
    // A length that claims more than the entry holds allocates nothing.
    QByteArray huge = bytes;
    const int recordLength = 1 + 4 + 16 + 4 + 4;
    qToBigEndian<qint32>(0x7ffffff0, huge.data() + recordLength);
    QVERIFY(!VaultRecordJournal::decodeEntry(huge, &back));
}

void TestVaultRecordJournal::foldMovesToNextGeneration()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    VaultRecordJournal journal;
    journal.start(layout, testKey('k'), digest('a'), 0);
    QCOMPARE(journal.append(entry(0)), 0);
    const quint64 before = journal.generation();
    // A save that put nothing in place: appends go on where they were.
    journal.beginFold();
    journal.endFold(QByteArray(), false, layout, testKey('k'));
    QCOMPARE(journal.generation(), before);
    QCOMPARE(journal.append(entry(1)), 0);
    // An index.dat put in place but not yet durable: the old generation stays.
    journal.beginFold();
    journal.endFold(digest('b'), false, layout, testKey('k'));
    QCOMPARE(journal.generation(), before + 1);
    QCOMPARE(journal.append(entry(2), before), 2);
    QCOMPARE(journal.append(entry(2), before + 1), 0);
    QVERIFY(QFile::exists(layout.journalFile(before)));
    QCOMPARE(VaultRecordJournal::read(layout, testKey('k'), digest('a')).entries.size(), 2);
    QCOMPARE(VaultRecordJournal::read(layout, testKey('k'), digest('b')).entries.size(), 1);
    // Durable: everything older goes.
    journal.beginFold();
    journal.endFold(digest('c'), true, layout, testKey('k'));
    QVERIFY(!QFile::exists(layout.journalFile(before)));
    QVERIFY(!QFile::exists(layout.journalFile(before + 1)));
    QVERIFY(!VaultRecordJournal::anyIn(layout));
    journal.stop();
    QVERIFY(!journal.usable());
    QCOMPARE(journal.append(entry(3)), 1);
}

void TestVaultRecordJournal::appendsShareSyncs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    VaultRecordJournal journal;
    journal.start(layout, testKey('k'), digest('a'), 4);
    constexpr int kThreads = 8, kEach = 40;
    std::vector<std::thread> threads;
    std::atomic<int> failed{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                if (journal.append(entry(t * kEach + i)) != 0)
                    ++failed;
            }
        });
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(failed.load(), 0);
    const VaultRecordJournal::Replay replay = VaultRecordJournal::read(layout, testKey('k'), digest('a'));
    QCOMPARE(replay.entries.size(), kThreads * kEach);
    QCOMPARE(replay.lastGeneration, quint64(5));
    QVERIFY(replay.dropped.isEmpty());
}

QTEST_GUILESS_MAIN(TestVaultRecordJournal)
#include "tst_vaultrecordjournal.moc"
