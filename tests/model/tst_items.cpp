/*
 * Checks the items of a vault as a data model: the paths and physical names they give, how times
 * and hashes reach the folders above, the stored form of a file record, which names are accepted,
 * and how an item finds its vault. Each test builds a small tree of its own, so none depends on
 * another. The record tests compare three views of the same bytes: what serialize() writes, what a
 * plain QDataStream reads, and what deserialize() makes of them. Stream version and byte order
 * have to agree between those sides.
 */
#include "modeltestvault.h"
#include "vyrexception.h"

#include <QHash>
#include <QtTest>

class TestItems : public QObject
{
    Q_OBJECT
private slots:
    void paths();
    void timesMoveForward();
    void record_data();
    void record();
    void recordName_data();
    void recordName();
    void hash();
    void names_data();
    void names();
    void vaultLookup();
};

void TestItems::paths()
{
    TestVault vault(QStringLiteral("V"), QStringLiteral("/tmp/v"));
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    VYRFolder *sub = folder->addFolder(QStringLiteral("2019"));
    VYRFile *file = sub->addFile_imp();
    file->setName_imp(QStringLiteral("x.txt"));

    QCOMPARE(file->getPath(), QStringLiteral("V/F/2019/x.txt"));
    QCOMPARE(file->getFullPath(), QStringLiteral("V/F/2019/x.txt"));
    // The vault path leaves out the vault's name and starts with "/", while getPath() starts with
    // that name. For the vault itself the vault path is empty.
    QCOMPARE(file->getVaultPath(), QStringLiteral("/F/2019/x.txt"));
    QCOMPARE(folder->getVaultPath_imp(), QStringLiteral("/F"));
    QCOMPARE(vault.getVaultPath(), QString());
    QCOMPARE(vault.getPath(), QStringLiteral("V"));
    QCOMPARE(file->getParentPath(), QStringLiteral("V/F/2019"));
    QCOMPARE(vault.getParentPath(), QString());
    // The name on disk is made from the id, as 32 hex digits without braces or hyphens, and not
    // from the visible name.
    QCOMPARE(file->physicalName(), file->getId().toString(QUuid::Id128));
    QCOMPARE(file->physicalName().size(), 32);
    // The first two digits also name the directory: an id starting with 3f lies in /tmp/v/3f/
    // under its full 32 digits.
    QCOMPARE(file->getFullPhysicalFileName(),
             QStringLiteral("/tmp/v/") + file->physicalName().left(2) + QLatin1Char('/')
                 + file->physicalName());
}

void TestItems::timesMoveForward()
{
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    VYRFile *file = folder->addFile_imp();
    QCOMPARE(file->getCreated(), file->getModified());

    const QDateTime base = QDateTime::fromSecsSinceEpoch(1600000000);
    folder->setModified(base); // older than its own time: ignored
    QVERIFY(folder->getModified() > base);

    // A day ahead, so the times set below are newer than the ones the items got when they were
    // made.
    const QDateTime future = QDateTime::currentDateTime().addDays(1);
    file->setModified(future.addSecs(-5));
    QCOMPARE(file->getModified(), future.addSecs(-5));
    QCOMPARE(folder->getModified(), future.addSecs(-5));
    QCOMPARE(vault.getModified(), future.addSecs(-5));
    file->setModified(future.addSecs(-100)); // older: nothing moves back
    QCOMPARE(file->getModified(), future.addSecs(-5));

    // The vault is put 50 s ahead of the time the file gets next. That time lifts the folder from
    // -5 s to 0 but stops short of the vault, so each ancestor is compared by itself.
    vault.setModified(future.addSecs(50));
    file->setModified(future);
    QCOMPARE(folder->getModified(), future);
    QCOMPARE(vault.getModified(), future.addSecs(50)); // newer ancestor keeps its time

    // Created times go up the tree as well: folder and vault take the later time from the file.
    file->setCreated(future);
    QCOMPARE(folder->getCreated(), future);
    QCOMPARE(vault.getCreated(), future);
    file->setCreated(base); // created is set, but never passed up older
    QCOMPARE(file->getCreated(), base);
    QCOMPARE(folder->getCreated(), future);
}

void TestItems::record_data()
{
    QTest::addColumn<int>("version");
    // Version 2 ends after the modified time; version 3 adds the hash as a last field.
    QTest::newRow("v2") << 2;
    QTest::newRow("v3") << 3;
}

void TestItems::record()
{
    QFETCH(int, version);
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    VYRFile *file = folder->addFile_imp();
    file->setName_imp(QStringLiteral("Report.txt"));
    // Both sizes are above 4294967296, so a field of 32 bits would be noticed: 5000000000 would
    // come back as 705032704.
    file->setSize(Q_INT64_C(5000000000));
    file->setDiskSize(Q_INT64_C(5000000512));
    // The two times end in 123 and 456 ms, so a record that kept only whole seconds would fail.
    // The division by 1000 below first cuts off the present milliseconds.
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1500000000123), Qt::UTC);
    // Modification times only move forward, so the record's time lies ahead.
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(
        QDateTime::currentMSecsSinceEpoch() / 1000 * 1000 + Q_INT64_C(86400000) + 456, Qt::UTC);
    file->setCreated(created);
    file->setModified(modified);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out.setByteOrder(QDataStream::BigEndian);
        file->serialize(out, version);
    }
    // The record opens with the kind as a big-endian 32-bit 1. The length is passed because the
    // literal contains NUL bytes.
    QCOMPARE(bytes.left(4), QByteArray("\x00\x00\x00\x01", 4));

    // An independent reader of the field order.
    QDataStream in(bytes);
    // The byte order is not set here, since big-endian is the default of QDataStream.
    in.setVersion(QDataStream::Qt_5_9);
    qint32 kind;
    QString parentPath, name;
    QUuid id;
    qint64 size, diskSize;
    QDateTime c, m;
    in >> kind >> parentPath >> name >> id >> size >> diskSize >> c >> m;
    QCOMPARE(kind, 1);
    QCOMPARE(parentPath, QStringLiteral("V/F"));
    QCOMPARE(name, QStringLiteral("Report.txt"));
    QCOMPARE(id, file->getId());
    QCOMPARE(size, Q_INT64_C(5000000000));
    QCOMPARE(diskSize, Q_INT64_C(5000000512));
    QCOMPARE(c, created);
    QCOMPARE(m, modified);
    if (version > 2) {
        qint32 hash;
        in >> hash;
        // The hash is stored as a signed number; the cast back keeps the bits, so values above
        // 2147483647 compare equal too.
        QCOMPARE(quint32(hash), file->getHash());
    }
    // Nothing may follow the last field read, which for version 2 also shows that no hash was
    // written.
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);

    // Reading the record back after kind and parent path.
    QDataStream back(bytes);
    back.setVersion(QDataStream::Qt_5_9);
    // deserialize() starts at the name, so the caller has to take kind and parent path off the
    // stream first.
    back >> kind >> parentPath;
    VYRFile copy(folder);
    copy.deserialize(back, version);
    QVERIFY(copy.equals(file));
    // storedHash() is what the record carried, 0 for version 2. getHash() matches the original in
    // both versions, so it does not depend on the stored value.
    QCOMPARE(copy.storedHash(), version > 2 ? file->getHash() : 0u);
    QCOMPARE(copy.getHash(), file->getHash());
}

// The name field of a record is read as QDataStream reads a QString, also
// when it is damaged.
void TestItems::recordName_data()
{
    QTest::addColumn<QByteArray>("field");
    // Gives the field as QDataStream writes it: a 32-bit length in bytes, then the UTF-16 units.
    const auto written = [](const QString &name) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out.setByteOrder(QDataStream::BigEndian);
        out << name;
        return bytes;
    };
    QTest::newRow("plain") << written(QStringLiteral("Report.txt"));
    QTest::newRow("non-Latin") << written(QString::fromUtf8("Straße 😀 東京"));
    // 70000 characters take 140000 bytes, more than a 16-bit length could count.
    QTest::newRow("long") << written(QString(70000, QChar(0x0416)));
    QTest::newRow("empty") << written(QLatin1String(""));
    // A null string is written with the length 0xffffffff and an empty one with 0, so the two rows
    // differ in their bytes.
    QTest::newRow("null") << written(QString());
    // A length of 3 cannot hold whole 16-bit units. The literal is split because "\x03abc" would
    // be read as a single hex escape.
    QTest::newRow("odd length") << QByteArray("\x00\x00\x00\x03" "abc", 7);
    // Announces 16 bytes where only 4 follow.
    QTest::newRow("beyond the end") << QByteArray("\x00\x00\x00\x10" "abcd", 8);
    // Just below the mark for null and an even number, so only the missing data gives it away.
    QTest::newRow("huge length") << QByteArray("\xff\xff\xff\xf0" "abcd", 8);
    QTest::newRow("cut length") << QByteArray("\x00\x00", 2);
}

void TestItems::recordName()
{
    QFETCH(QByteArray, field);
    QByteArray rest;
    {
        QDataStream out(&rest, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out.setByteOrder(QDataStream::BigEndian);
        // The fields behind the name in a version 3 record: id, size, size on disk, created,
        // modified and hash.
        out << QUuid::createUuid() << qint64(1) << qint64(513) << QDateTime() << QDateTime()
            << qint32(0);
    }
    // Complete fields follow a complete name only: a damaged one ends the data.
    QDataStream probe(field);
    probe.setVersion(QDataStream::Qt_5_9);
    QString expected;
    // QDataStream itself sets the expectation, both for the text and for whether the field is
    // readable at all, so the table needs no result column.
    probe >> expected;
    const bool complete = probe.status() == QDataStream::Ok;
    const QByteArray bytes = complete ? field + rest : field;

    TestVault vault(QStringLiteral("V"), QString());
    VYRFile copy(&vault);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    copy.deserialize(in, 3);
    QCOMPARE(in.status() == QDataStream::Ok, complete);
    if (complete) {
        QCOMPARE(copy.getName(), expected);
        // QString compares null and empty as equal, so the difference has to be checked
        // separately.
        QCOMPARE(copy.getName().isNull(), expected.isNull());
        // Ending exactly here shows that the name took neither more nor fewer bytes than its own.
        QVERIFY(in.atEnd());
    }
}

void TestItems::hash()
{
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    VYRFile *a = folder->addFile_imp();
    a->setName_imp(QStringLiteral("Report"));
    a->setSize(Q_INT64_C(3000000000));
    // Built from the inside out: the size's hash seeds that of the modified time, which seeds that
    // of the lower-cased name.
    const quint32 expected =
        qHash(QStringLiteral("report"), qHash(a->getModified(), qHash(Q_INT64_C(3000000000))));
    QCOMPARE(a->getHash(), expected);

    VYRFile *b = folder->addFile_imp();
    b->setName_imp(QStringLiteral("REPORT"));
    b->setSize(a->getSize());
    // Modified times only move forward: give both the same later time.
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    a->setModified(later);
    b->setModified(later);
    QCOMPARE(b->getModified(), a->getModified());
    QCOMPARE(b->getHash(), a->getHash()); // the case of the name does not count

    const quint32 folderHash = folder->getHash();
    // The folder combines its lower-cased name with the XOR of its children's hashes, so their
    // order does not count. Here a and b hash alike, and the XOR passed as seed is 0.
    QCOMPARE(folderHash, qHash(QStringLiteral("f"), a->getHash() ^ b->getHash()));

    // A change below must reach the folder's hash, else a changed folder
    // looks unchanged to the synchronisation.
    a->setSize(a->getSize() + 1);
    QVERIFY(a->getHash() != expected);
    QVERIFY(folder->getHash() != folderHash);
    const quint32 afterSize = folder->getHash();
    a->setModified(a->getModified().addSecs(60));
    QVERIFY(folder->getHash() != afterSize);
    const quint32 afterTime = folder->getHash();
    // A new child has to show in the hash as well, not only a change to one that was there.
    folder->addFile_imp();
    QVERIFY(folder->getHash() != afterTime);
}

void TestItems::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "report.txt" << true;
    QTest::newRow("dots inside") << "a..b" << true;
    // Only "." and ".." are refused as whole names; further dots make an ordinary name.
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dotdot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("leading slash") << "/etc" << false;
    QTest::newRow("traversal") << "../x" << false;
    // The length of 3 keeps the NUL inside the string; without it the conversion would stop after
    // "a".
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000b", 3) << false;
}

void TestItems::names()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(VYRItem::isValidName(name), valid);
    TestVault vault(QStringLiteral("V"), QString());
    VYRFile *file = vault.addFile_imp();
    int code = 0;
    try {
        file->setName(name);
    } catch (const VYRException &e) {
        code = e.code();
    }
    QCOMPARE(code, valid ? 0 : int(ErrorCode::InvalidFileName));
    // A refused name changes nothing: the file still has the name "file" it was made with.
    QCOMPARE(file->getName(), valid ? name : QStringLiteral("file"));
}

void TestItems::vaultLookup()
{
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    VYRFile *file = folder->addFile_imp();
    // The casts give both sides of QCOMPARE the same pointer type. A vault counts as its own
    // container.
    QCOMPARE(file->getVaultContainer(), static_cast<VYRItemContainer *>(&vault));
    QCOMPARE(vault.getVaultContainer(), static_cast<VYRItemContainer *>(&vault));

    // Without a parent there is no vault to find: the lookups answer with null, getVault() returns
    // 1, and the index file name is empty.
    VYRFolder loose(nullptr, QStringLiteral("loose"));
    QCOMPARE(loose.getVaultContainer(), nullptr);
    VYRVault *v = nullptr;
    QCOMPARE(loose.getVault(v), 1);
    QCOMPARE(v, nullptr);
    QCOMPARE(loose.getIndexFilePhysicalName(false), QString());

    QVERIFY(file->equals(file));
    // A new file under the same folder is not equal, while record() shows that a separate object
    // read from the same record is. equals() therefore compares contents, not addresses.
    VYRFile other(folder);
    QVERIFY(!other.equals(file));
}

QTEST_GUILESS_MAIN(TestItems)
#include "tst_items.moc"
