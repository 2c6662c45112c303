// The journal of record changes on its own: what a load reads back of the
// entries that appends made durable, and where it stops when the file was
// cut, changed or does not belong to the index.dat in place.

#include "recordseal.h"
#include "testfiles.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "vyrkey.h"

#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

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

// An entry of a small file's whole contents, a few kilobytes.
VaultRecordJournal::Entry largeEntry(int n)
{
    VaultRecordJournal::Entry e = entry(n);
    e.contents.first().bytes = QByteArray(4608, char('A' + n % 26));
    return e;
}

enum Damage { None, CutInLast, FlipInSecond, OtherGeneration, OtherIndex, OtherKey, Garbage, Oversize, NoHeader };

ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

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
    void loadReadsWithinBounds_data();
    void loadReadsWithinBounds();
    void generationNumberedTooHigh();
    void foldMovesToNextGeneration();
    void foldWithoutFileNamesSuccessorAtFirstAppend();
    void copiesHeldUntilCancelledOrFolded();
    void foldRemovesOnlyWhatItStartedOrRead();
    void successorMustAuthenticate_data();
    void successorMustAuthenticate();
    void appendsGoOnDuringTheSave();
    void appendsShareSyncs();
    void appendsCrossThePiecesAhead();
    void fullDiskStopsTheAppends();
    void sealKeepsNoStateBetweenRecords();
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

void TestVaultRecordJournal::loadReadsWithinBounds_data()
{
    // Generation files from outside (a header that follows index.dat, as
    // anyone who can read the folder can write, then nothing but a size),
    // numbered before or after the vault's own generations of two entries
    // each; how many of the own ones a load reads, and the most bytes.
    QTest::addColumn<int>("outside");
    QTest::addColumn<qint64>("outsideSize");
    QTest::addColumn<bool>("outsideFirst");
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("ownRead");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("refusedCount");
    const qint64 gib = qint64(1) << 30;
    const QString tooLong = QStringLiteral("past its last entry");
    QTest::newRow("40 sparse files of 1 GiB before the vault's own") << 40 << gib << true << 2 << 2 << tooLong << 40;
    QTest::newRow("40 sparse files of 1 GiB after the vault's own") << 40 << gib << false << 2 << 2 << tooLong << 40;
    QTest::newRow("more generations with entries than a load reads")
        << 0 << qint64(0) << false << VaultRecordJournal::MaxGenerations + 3 << VaultRecordJournal::MaxGenerations
        << QStringLiteral("more than %1 generations follow").arg(VaultRecordJournal::MaxGenerations) << 3;
    QTest::newRow("more files than a load looks at")
        << VaultRecordJournal::MaxGenerationFiles + 6 << qint64(VaultRecordJournal::HeaderSize) << false << 2 << 2
        << QStringLiteral("more than %1 journal files").arg(VaultRecordJournal::MaxGenerationFiles) << 8;
}

// What comes from outside costs a load a header and an entry head per
// file, within a bound on the files; the vault's own generations are read
// whole all the same, up to the bound on generations and bytes, and what
// lies past a bound is named with its reason.
void TestVaultRecordJournal::loadReadsWithinBounds()
{
    QFETCH(int, outside);
    QFETCH(qint64, outsideSize);
    QFETCH(bool, outsideFirst);
    QFETCH(int, own);
    QFETCH(int, ownRead);
    QFETCH(QString, reason);
    QFETCH(int, refusedCount);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    const quint64 firstOwn = outsideFirst ? quint64(outside) + 1 : 1;
    QList<QByteArray> ownRecords;
    {
        VaultRecordJournal journal;
        for (int g = 0; g < own; ++g) {
            journal.start(layout, key, digest('d'), firstOwn + quint64(g) - 1);
            for (int i = 0; i < 2; ++i) {
                const VaultRecordJournal::Entry e = entry(g * 2 + i);
                QCOMPARE(journal.append(e), 0);
                ownRecords << e.upserts.first().record;
            }
        }
    }
    QByteArray header = TestFiles::readAll(layout.journalFile(firstOwn)).left(VaultRecordJournal::HeaderSize);
    QCOMPARE(header.size(), int(VaultRecordJournal::HeaderSize));
    const quint64 firstOutside = outsideFirst ? 1 : firstOwn + quint64(own);
    for (int i = 0; i < outside; ++i) {
        const quint64 g = firstOutside + quint64(i);
        qToBigEndian<quint64>(g, header.data() + 16);
        QFile f(layout.journalFile(g));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(header), qint64(header.size()));
        QVERIFY(f.resize(outsideSize));
    }

    const VaultRecordJournal::Replay replay = VaultRecordJournal::read(layout, key, digest('d'));
    QCOMPARE(replay.entries.size(), ownRead * 2);
    for (int i = 0; i < replay.entries.size(); ++i)
        QCOMPARE(replay.entries[i].upserts.first().record, ownRecords[i]);
    QCOMPARE(replay.lastGeneration, qMax(firstOwn + quint64(own), firstOutside + quint64(outside)) - 1);
    // The own generations (1 MiB each, zeros after their entries) and
    // little more.
    QVERIFY2(replay.bytesRead < qint64(own + 2) * 1024 * 1024, qPrintable(QString::number(replay.bytesRead)));
    const QStringList refused = replay.dropped.filter(reason);
    QCOMPARE(refused.size(), refusedCount);
    QCOMPARE(replay.dropped.size(), refused.size());
}

// A file named as the highest generation a name can hold: appends after it
// would go to a file no load reads as a generation. It is left out, and
// the journal goes on where a load finds it.
void TestVaultRecordJournal::generationNumberedTooHigh()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    const QString high = layout.file(QStringLiteral("journal.9999999999999999999"));
    QVERIFY(TestFiles::writeAll(high, QByteArray(VaultRecordJournal::HeaderSize, '\0')));
    VaultRecordJournal::Replay replay = VaultRecordJournal::read(layout, key, digest('d'));
    QCOMPARE(replay.lastGeneration, quint64(0));
    QCOMPARE(replay.dropped.filter(high).size(), 1);
    {
        VaultRecordJournal journal;
        journal.start(layout, key, digest('d'), replay.lastGeneration);
        QCOMPARE(journal.append(entry(1)), 0);
    }
    replay = VaultRecordJournal::read(layout, key, digest('d'));
    QCOMPARE(replay.entries.size(), 1);
    QVERIFY(QFile::exists(high));
}

void TestVaultRecordJournal::foldMovesToNextGeneration()
{
    using End = VaultRecordJournal::FoldEnd;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    const auto entriesOver = [&](char index) { return VaultRecordJournal::read(layout, key, digest(index)).entries.size(); };
    VaultRecordJournal journal;
    journal.start(layout, key, digest('a'), 0);
    QCOMPARE(journal.append(entry(0)), 0);
    const quint64 first = journal.generation();
    const quint64 builtBefore = journal.ticket();

    // A save that put nothing in place: what came during it holds over
    // index.dat as it is, and nothing goes.
    journal.beginFold();
    const quint64 second = journal.generation();
    QCOMPARE(second, first + 1);
    // The journal was in use: the next file is there before any append.
    QVERIFY(QFile::exists(layout.journalFile(second)));
    // While the save serialises the tree, an append waits; one built
    // before the save took the tree is refused after it, to be built again.
    std::atomic<int> waited{-1};
    std::thread during([&] { waited = journal.append(entry(1), builtBefore); });
    QThread::msleep(50);
    QCOMPARE(waited.load(), -1);
    journal.serialised();
    during.join();
    QCOMPARE(waited.load(), 2);
    QCOMPARE(journal.append(entry(1), journal.ticket()), 0);
    QVERIFY(journal.noteSuccessor(digest('b')));
    journal.endFold(End::NothingInPlace, digest('b'), layout, key);
    QCOMPARE(entriesOver('a'), 2);
    // Named as its successor, the save's index.dat (had a kill put it in
    // place) takes what came during the save.
    QCOMPARE(entriesOver('b'), 1);

    // A save that put its index.dat in place: appends during it, before
    // and after it named its index.dat, hold over both; the older
    // generations go once it is durable.
    journal.beginFold();
    journal.serialised();
    const quint64 third = journal.generation();
    QCOMPARE(journal.append(entry(2)), 0);
    QVERIFY(journal.noteSuccessor(digest('c')));
    QCOMPARE(journal.append(entry(3)), 0);
    QCOMPARE(entriesOver('a'), 4);
    QCOMPARE(entriesOver('c'), 2);
    journal.endFold(End::Durable, digest('c'), layout, key);
    QVERIFY(!QFile::exists(layout.journalFile(first)));
    QVERIFY(!QFile::exists(layout.journalFile(second)));
    // The generation of the fold goes on taking appends.
    QCOMPARE(journal.generation(), third);
    QCOMPARE(journal.append(entry(4)), 0);
    QCOMPARE(entriesOver('c'), 3);

    // The next fold starts from the new index.dat.
    journal.beginFold();
    journal.serialised();
    const quint64 fourth = journal.generation();
    QCOMPARE(journal.append(entry(5)), 0);
    QCOMPARE(entriesOver('c'), 4);
    QVERIFY(journal.noteSuccessor(digest('d')));
    journal.endFold(End::Durable, digest('d'), layout, key);
    QVERIFY(!QFile::exists(layout.journalFile(third)));
    QCOMPARE(entriesOver('d'), 1);

    // A fold with no append since: the unused generation made ahead goes
    // with the stop, and nothing is left.
    journal.beginFold();
    journal.serialised();
    QVERIFY(journal.noteSuccessor(digest('e')));
    journal.endFold(End::Durable, digest('e'), layout, key);
    QVERIFY(!QFile::exists(layout.journalFile(fourth)));

    // Another fold with still no append: the next generation takes that
    // unused file on, renamed and with a header of its own, so that the
    // first fsync after an idle save makes no file.
    const quint64 fifth = journal.generation();
    const QString spare = layout.journalFile(fifth);
    QVERIFY(QFile::exists(spare));
    const ino_t spareInode = inodeOf(spare);
    journal.beginFold();
    journal.serialised();
    const quint64 sixth = journal.generation();
    QCOMPARE(sixth, fifth + 1);
    QVERIFY(!QFile::exists(spare));
    QCOMPARE(inodeOf(layout.journalFile(sixth)), spareInode);
    // Had a kill come between its new header and the rename: a load drops
    // the file under the old name, which holds no entry.
    QVERIFY(QFile::copy(layout.journalFile(sixth), spare));
    const VaultRecordJournal::Replay misnamed = VaultRecordJournal::read(layout, key, digest('e'));
    QCOMPARE(misnamed.entries.size(), 0);
    QCOMPARE(misnamed.dropped.size(), 1);
    QVERIFY(misnamed.dropped.first().contains(spare));
    QVERIFY(journal.noteSuccessor(digest('f')));
    journal.endFold(End::Durable, digest('f'), layout, key);
    QVERIFY(!QFile::exists(spare));
    QCOMPARE(journal.append(entry(6)), 0);
    QCOMPARE(inodeOf(layout.journalFile(sixth)), spareInode);
    QCOMPARE(entriesOver('f'), 1);

    // A name of the next generation taken already (not by the journal) is
    // never replaced: that fold makes no file ahead.
    journal.beginFold();
    journal.serialised();
    QVERIFY(journal.noteSuccessor(digest('g')));
    journal.endFold(End::Durable, digest('g'), layout, key);
    const quint64 seventh = journal.generation();
    QVERIFY(QFile::exists(layout.journalFile(seventh)));
    {
        QFile outside(layout.journalFile(seventh + 1));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("not ours");
    }
    journal.beginFold();
    journal.serialised();
    QCOMPARE(journal.generation(), seventh + 1);
    QCOMPARE(QFile(layout.journalFile(seventh + 1)).size(), qint64(8));
    QVERIFY(journal.noteSuccessor(digest('h')));
    journal.endFold(End::Durable, digest('h'), layout, key);

    journal.stop();
    QFile::remove(layout.journalFile(seventh + 1));
    QVERIFY(!VaultRecordJournal::anyIn(layout));
    QVERIFY(!journal.usable());
    QCOMPARE(journal.append(entry(7)), 1);
}

void TestVaultRecordJournal::foldWithoutFileNamesSuccessorAtFirstAppend()
{
    using End = VaultRecordJournal::FoldEnd;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    VaultRecordJournal journal;
    journal.start(layout, key, digest('a'), 0);
    // Not in use yet: no file is made ahead; the first append during the
    // save makes it with the successor already in its header.
    journal.beginFold();
    journal.serialised();
    QVERIFY(!VaultRecordJournal::anyIn(layout));
    QVERIFY(journal.noteSuccessor(digest('b')));
    QCOMPARE(journal.append(entry(0)), 0);
    QCOMPARE(VaultRecordJournal::read(layout, key, digest('a')).entries.size(), 1);
    QCOMPARE(VaultRecordJournal::read(layout, key, digest('b')).entries.size(), 1);
    // Put in place but not durable: fsyncs go to saves until one is.
    journal.endFold(End::NotDurable, digest('b'), layout, key);
    QVERIFY(!journal.usable());
    QVERIFY(VaultRecordJournal::anyIn(layout));
    journal.beginFold();
    journal.serialised();
    QVERIFY(journal.noteSuccessor(digest('c')));
    journal.endFold(End::Durable, digest('c'), layout, key);
    QVERIFY(journal.usable());
    QVERIFY(!VaultRecordJournal::anyIn(layout));
    QCOMPARE(journal.append(entry(1)), 0);
    QCOMPARE(VaultRecordJournal::read(layout, key, digest('c')).entries.size(), 1);
}

// What the journal says of a file's copies: held from the entry that
// carries one until a later entry of the file without its bytes is on the
// disk, or a durable fold removes the generation it is in; one read at the
// load goes with the next durable fold.
void TestVaultRecordJournal::copiesHeldUntilCancelledOrFolded()
{
    using End = VaultRecordJournal::FoldEnd;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    VaultRecordJournal journal;
    journal.start(layout, key, digest('a'), 3);
    const QUuid replayed = QUuid::createUuid();
    journal.holdCopies({replayed});
    const VaultRecordJournal::Entry copy = entry(0);
    const QUuid file = copy.contents.first().id;
    VaultRecordJournal::Entry cancel = copy;
    cancel.contents.clear();
    QVERIFY(!journal.holdsCopy(file));
    QCOMPARE(journal.append(copy, 0, file), 0);
    QVERIFY(journal.holdsCopy(file));
    // Another file's entry without bytes cancels nothing of this one.
    QCOMPARE(journal.append(cancel, 0, QUuid::createUuid()), 0);
    QVERIFY(journal.holdsCopy(file));
    QCOMPARE(journal.append(cancel, 0, file), 0);
    QVERIFY(!journal.holdsCopy(file));
    QCOMPARE(journal.append(copy, 0, file), 0);

    // A fold that put nothing in place removes nothing.
    journal.beginFold();
    journal.serialised();
    journal.endFold(End::NothingInPlace, digest('b'), layout, key);
    QVERIFY(journal.holdsCopy(file));
    QVERIFY(journal.holdsCopy(replayed));
    // A copy appended during a save is in the generation of its fold,
    // which stays.
    journal.beginFold();
    journal.serialised();
    VaultRecordJournal::Entry during = entry(1);
    const QUuid later = during.contents.first().id;
    QCOMPARE(journal.append(during, 0, later), 0);
    QVERIFY(journal.noteSuccessor(digest('c')));
    journal.endFold(End::Durable, digest('c'), layout, key);
    QVERIFY(!journal.holdsCopy(file));
    QVERIFY(!journal.holdsCopy(replayed));
    QVERIFY(journal.holdsCopy(later));
    journal.beginFold();
    journal.serialised();
    QVERIFY(journal.noteSuccessor(digest('d')));
    journal.endFold(End::Durable, digest('d'), layout, key);
    QVERIFY(!journal.holdsCopy(later));
    journal.stop();
}

// A save's fold removes the generations its journal started or read; one
// the load never replayed (it had no writer lock) keeps its entries, and
// a file that is only named like a generation stays where it is.
void TestVaultRecordJournal::foldRemovesOnlyWhatItStartedOrRead()
{
    using End = VaultRecordJournal::FoldEnd;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    const auto appendTo = [&](const VYRKey &sealKey, char index, quint64 generation) {
        VaultRecordJournal left;
        left.start(layout, sealKey, digest(index), generation - 1);
        QCOMPARE(left.append(entry(int(generation))), 0);
    };
    // A run killed with an entry on the disk; a generation of the vault
    // that an older save folded (it follows an older index.dat); the same
    // with another key; a file that only has the name.
    appendTo(key, 'a', 1);
    QVERIFY(TestFiles::writeAll(layout.journalFile(2), "named like a generation"));
    appendTo(key, 'z', 3);
    appendTo(testKey('o'), 'z', 4);
    const auto fold = [&](VaultRecordJournal &journal, char to) {
        journal.beginFold();
        journal.serialised();
        QVERIFY(journal.noteSuccessor(digest(to)));
        journal.endFold(End::Durable, digest(to), layout, key);
    };
    {
        // Never started: the load left the journal unread.
        VaultRecordJournal unread;
        fold(unread, 'b');
        for (quint64 g = 1; g <= 4; ++g)
            QVERIFY(QFile::exists(layout.journalFile(g)));
        unread.stop();
    }
    QCOMPARE(VaultRecordJournal::read(layout, key, digest('a')).entries.size(), 1);
    const VaultRecordJournal::Replay replay = VaultRecordJournal::read(layout, key, digest('a'));
    QCOMPARE(replay.read, QList<quint64>({1, 3}));
    VaultRecordJournal replayed;
    replayed.start(layout, key, digest('a'), replay.lastGeneration, replay.read);
    QCOMPARE(replayed.append(entry(1)), 0);
    const quint64 own = replayed.generation();
    // Put where the next generation would go: never taken, never removed.
    QVERIFY(TestFiles::writeAll(layout.journalFile(own + 1), "named like a generation"));
    fold(replayed, 'c');
    QVERIFY(!QFile::exists(layout.journalFile(1)));
    QVERIFY(!QFile::exists(layout.journalFile(3)));
    QCOMPARE(QFile(layout.journalFile(2)).size(), qint64(23));
    QVERIFY(QFile::exists(layout.journalFile(4)));
    fold(replayed, 'd');
    QVERIFY(!QFile::exists(layout.journalFile(own)));
    QVERIFY(QFile::exists(layout.journalFile(2)));
    QCOMPARE(QFile(layout.journalFile(own + 1)).size(), qint64(23));
    replayed.stop();
}

void TestVaultRecordJournal::successorMustAuthenticate_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("overBase");
    QTest::addColumn<int>("overSuccessor");
    QTest::newRow("as written") << 0 << 1 << 1;
    QTest::newRow("successor swapped") << 1 << 1 << 0;
    QTest::newRow("seal of the successor flipped") << 2 << 1 << 0;
    QTest::newRow("first format, without a successor") << 3 << 1 << 0;
}

void TestVaultRecordJournal::successorMustAuthenticate()
{
    QFETCH(int, change);
    QFETCH(int, overBase);
    QFETCH(int, overSuccessor);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    {
        VaultRecordJournal journal;
        journal.start(layout, key, digest('a'), 0);
        journal.beginFold();
        journal.serialised();
        QCOMPARE(journal.append(entry(0)), 0);
        QVERIFY(journal.noteSuccessor(digest('b')));
    }
    const QString path = layout.journalFile(2);
    QByteArray file = TestFiles::readAll(path);
    QVERIFY(file.size() > VaultRecordJournal::HeaderSize);
    QCOMPARE(file.mid(56, 32), digest('b'));
    const QByteArray other = digest('x');
    switch (change) {
    case 1:
        file.replace(56, 32, other);
        break;
    case 2:
        file[100] = char(file[100] ^ 0x10);
        break;
    case 3:
        // What an earlier build wrote: the same entries after a header of
        // 64 bytes that names only the index.dat they follow.
        file.remove(64, 64);
        qToBigEndian<quint32>(1, file.data() + 8);
        break;
    }
    QVERIFY(TestFiles::writeAll(path, file));
    QCOMPARE(VaultRecordJournal::read(layout, key, digest('a')).entries.size(), overBase);
    QCOMPARE(VaultRecordJournal::read(layout, key, digest('b')).entries.size(), overSuccessor);
    if (change == 1)
        QCOMPARE(VaultRecordJournal::read(layout, key, other).entries.size(), 0);
}

void TestVaultRecordJournal::appendsGoOnDuringTheSave()
{
    using End = VaultRecordJournal::FoldEnd;
    // Appends from other threads while saves fold again and again: none
    // waits for a save to end, and every one answered is read back over
    // the index.dat of the last save (or the one before, had it not been
    // put in place).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    VaultRecordJournal journal;
    journal.start(layout, key, digest('a'), 0);
    QCOMPARE(journal.append(entry(0)), 0);
    std::atomic<bool> done{false};
    std::atomic<int> answered{0}, failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&] {
            while (!done.load()) {
                if (journal.append(entry(answered.load())) != 0)
                    ++failed;
                ++answered;
            }
        });
    // Answers while the save is in the given step (false when none came
    // within 10 s: the appends wait for the save).
    const auto answersMeanwhile = [&] {
        const int before = answered.load();
        QElapsedTimer waited;
        waited.start();
        while (answered.load() < before + 2 && waited.elapsed() < 10000)
            QThread::msleep(1);
        return answered.load() >= before + 2;
    };
    char index = 'a';
    bool meanwhile = true;
    for (int save = 0; save < 10 && meanwhile; ++save) {
        journal.beginFold();
        journal.serialised();
        // The save serialises and writes its indexes.
        meanwhile = answersMeanwhile();
        QVERIFY(journal.noteSuccessor(digest(char(index + 1))));
        // Its own syncs and renames.
        meanwhile = meanwhile && answersMeanwhile();
        journal.endFold(End::Durable, digest(char(index + 1)), layout, key);
        ++index;
    }
    done = true;
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(failed.load(), 0);
    QVERIFY2(meanwhile, "appends waited for a save");
    // The generations left hold the appends since the last fold began.
    const auto replay = VaultRecordJournal::read(layout, key, digest(index));
    QVERIFY(replay.dropped.isEmpty());
    journal.stop();
}

// Small files' entries from several threads over several megabytes: the
// zeros ahead are written beside the appends, piece after piece, and every
// entry answered is read back, also across a save that moves the appends
// to the next file while a piece is being written.
void TestVaultRecordJournal::appendsCrossThePiecesAhead()
{
    using End = VaultRecordJournal::FoldEnd;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    VaultRecordJournal journal;
    journal.start(layout, key, digest('a'), 0);
    constexpr int kThreads = 3, kEach = 250;
    std::atomic<int> failed{0};
    const auto appendAll = [&](int base) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&journal, &failed, base, t] {
                for (int i = 0; i < kEach; ++i) {
                    if (journal.append(largeEntry(base + t * kEach + i)) != 0)
                        ++failed;
                }
            });
        return threads;
    };
    // The pieces are written slowly: appends that reach them wait.
    VaultRecordJournal::setAppendHook([](int stage) {
        if (stage == 2)
            QThread::msleep(30);
    });
    for (std::thread &t : appendAll(0))
        t.join();
    VaultRecordJournal::setAppendHook(nullptr);
    QCOMPARE(failed.load(), 0);
    VaultRecordJournal::Replay replay = VaultRecordJournal::read(layout, key, digest('a'));
    QVERIFY2(replay.dropped.isEmpty(), qPrintable(replay.dropped.join("; ")));
    QCOMPARE(replay.entries.size(), kThreads * kEach);
    QVERIFY(QFileInfo(layout.journalFile(journal.generation())).size() > 3 * 1024 * 1024);

    std::vector<std::thread> during = appendAll(1000);
    journal.beginFold();
    journal.serialised();
    QVERIFY(journal.noteSuccessor(digest('b')));
    journal.endFold(End::Durable, digest('b'), layout, key);
    for (std::thread &t : during)
        t.join();
    QCOMPARE(failed.load(), 0);
    replay = VaultRecordJournal::read(layout, key, digest('b'));
    QVERIFY2(replay.dropped.isEmpty(), qPrintable(replay.dropped.join("; ")));
    QVERIFY(replay.entries.size() > 0);
    QVERIFY(replay.entries.size() <= kThreads * kEach);
    journal.stop();
}

// The zeros ahead cannot be written (a file size limit stands in for a
// full disk): the appends go on into the room there is, then fail, and
// every entry answered is read back, none that was refused.
void TestVaultRecordJournal::fullDiskStopsTheAppends()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const VYRKey key = testKey('k');
    VaultRecordJournal journal;
    journal.start(layout, key, digest('a'), 0);
    QCOMPARE(journal.append(largeEntry(0)), 0);
    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = 1536 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    int answered = 1;
    int refused = 0;
    for (int i = 1; i < 400 && refused == 0; ++i) {
        if (journal.append(largeEntry(i)) == 0)
            ++answered;
        else
            ++refused;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldSignal);
    QCOMPARE(refused, 1);
    // The file of a megabyte holds about 200 such entries.
    QVERIFY(answered > 150);
    QVERIFY(!journal.usable());
    QCOMPARE(journal.append(largeEntry(500)), 1);
    const VaultRecordJournal::Replay replay = VaultRecordJournal::read(layout, key, digest('a'));
    QCOMPARE(replay.entries.size(), answered);
    journal.stop();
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

// One seal serves many records, from several threads: each gets a nonce
// of its own, and a record refused (changed, or under other associated
// bytes) leaves nothing behind for the next.
void TestVaultRecordJournal::sealKeepsNoStateBetweenRecords()
{
    const Brendle::RecordSeal seal(testKey('k'));
    const QByteArray plain(4400, 'p');
    const QByteArray a = seal.seal(plain, "place 1");
    const QByteArray b = seal.seal(plain, "place 1");
    QCOMPARE(a.size(), plain.size() + Brendle::RecordSeal::Overhead);
    QVERIFY(a != b);
    QByteArray back;
    QByteArray changed = a;
    changed[40] = char(changed[40] ^ 1);
    QVERIFY(!seal.open(changed, "place 1", &back));
    QVERIFY(!seal.open(a, "place 2", &back));
    QVERIFY(seal.open(b, "place 1", &back));
    QCOMPARE(back, plain);
    Brendle::RecordSeal other(testKey('j'));
    QVERIFY(!other.open(a, "place 1", &back));
    other = seal; // takes the key, not what was set up for the old one
    QVERIFY(other.open(a, "place 1", &back));
    std::atomic<int> bad{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const QByteArray mine = QByteArray::number(t * 1000 + i).repeated(50);
                QByteArray out;
                if (!seal.open(seal.seal(mine, "t"), "t", &out) || out != mine)
                    ++bad;
            }
        });
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(bad.load(), 0);
}

QTEST_GUILESS_MAIN(TestVaultRecordJournal)
#include "tst_vaultrecordjournal.moc"
