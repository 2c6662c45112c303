// The list of index files a save puts in place: what a load finishes of a
// save that a kill interrupted, and what it leaves as it was.

#include "testfiles.h"
#include "vaultinstalljournal.h"
#include "vaultlayout.h"

#include <QTemporaryDir>
#include <QtTest>

using Brendle::VaultLayout;
using TestFiles::readAll;
using TestFiles::writeAll;

namespace {
// The 32 hex digits of this id start with 0, which the row "another target" relies on: it swaps
// that digit for f to name a different file.
const QUuid kFolder(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));

// How a list on disk differs from the one the save wrote.
enum ListForm { Whole, CutShort, WithoutDigests };
}

// Both tests work on real files in a temporary folder. The first writes a list, brings the folder
// into the state a kill would leave and lets a second journal object finish it; the second checks
// that a list with a pair it must not follow is refused before it reaches the disk.
class TestVaultInstallJournal : public QObject
{
    Q_OBJECT
private slots:
    void finish_data();
    void finish();
    void writeRefusesForeignNames_data();
    void writeRefusesForeignNames();
};

void TestVaultInstallJournal::finish_data()
{
    QTest::addColumn<int>("form");
    // The folder index: its temporary still there (else renamed before the
    // kill), and whether the temporary holds the bytes that were listed.
    QTest::addColumn<bool>("folderIndexPending");
    QTest::addColumn<bool>("folderIndexWhole");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("expectNew");
    QTest::newRow("killed before the first rename") << int(Whole) << true << true << false << true;
    QTest::newRow("killed between the renames") << int(Whole) << false << true << false << true;
    // One listed file with other bytes gives up the whole save: index.dat stays old too, though
    // its own temporary is intact, so the two indexes can't come from different saves.
    QTest::newRow("a file that never reached the disk") << int(Whole) << true << false << false << false;
    QTest::newRow("list cut short while written") << int(CutShort) << true << true << false << false;
    QTest::newRow("list of an earlier version") << int(WithoutDigests) << true << true << false << true;
    QTest::newRow("emptied by the save") << int(Whole) << true << true << true << false;
}

// The order matters: the list is written while both temporaries are whole, since it records their
// digests, and the damage follows. The expectations then depend on expectNew, except that a folder
// index renamed before the kill stays new.
void TestVaultInstallJournal::finish()
{
    QFETCH(int, form);
    QFETCH(bool, folderIndexPending);
    QFETCH(bool, folderIndexWhole);
    QFETCH(bool, cleared);
    QFETCH(bool, expectNew);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    const QString folderIndex = layout.folderIndexFile(kFolder, 3);
    const QString folderTemp = VaultLayout::folderIndexTemporary(folderIndex);
    const QString indexTemp = layout.newIndexTemporary();
    QVERIFY(writeAll(folderIndex, "old folder"));
    QVERIFY(writeAll(folderTemp, "new folder"));
    QVERIFY(writeAll(layout.indexFile(), "old index"));
    QVERIFY(writeAll(indexTemp, "new index"));

    VaultInstallJournal journal;
    QVERIFY(journal.write(layout, {{folderTemp, folderIndex}, {indexTemp, layout.indexFile()}}));
    const QByteArray written = readAll(layout.installJournalFile());
    QVERIFY(written.startsWith("v2\n"));
    // The last line counts the pairs, here two, and so tells a whole list from one cut short.
    QVERIFY(written.endsWith("end 2\n"));
    if (cleared) {
        journal.clear(layout);
        QCOMPARE(readAll(layout.installJournalFile()), QByteArray("v2\n"));
    }
    if (form == CutShort) {
        // Cuts exactly before the end line. Both pairs are still there in full, so the missing end
        // alone has to make the load give the list up.
        QVERIFY(writeAll(layout.installJournalFile(), written.left(written.lastIndexOf("end"))));
    } else if (form == WithoutDigests) {
        QByteArray legacy;
        for (const QByteArray &line : written.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Split at spaces, "v2" has one field, "end 2" two and a pair three, so this keeps the
            // pairs and drops header and end line. Leaving out the third field removes the digest.
            if (fields.size() == 3)
                legacy += fields.at(0) + ' ' + fields.at(1) + '\n';
        }
        QVERIFY(writeAll(layout.installJournalFile(), legacy));
    }
    // QFile::rename does not replace an existing file, so the old folder index has to go first.
    if (!folderIndexPending)
        QVERIFY(QFile::remove(folderIndex) && QFile::rename(folderTemp, folderIndex));
    if (!folderIndexWhole)
        QVERIFY(writeAll(folderTemp, "new fold!r")); // same size, other bytes

    // A fresh object, as after a restart: it has nothing but the files on disk to go by.
    VaultInstallJournal().finish(layout);
    QVERIFY(!QFile::exists(layout.installJournalFile()));
    QCOMPARE(readAll(layout.indexFile()), expectNew ? QByteArray("new index") : QByteArray("old index"));
    QCOMPARE(readAll(folderIndex), expectNew || !folderIndexPending ? QByteArray("new folder")
                                                                      : QByteArray("old folder"));
    // A finished save has used up its temporary; one given up leaves it lying there.
    QCOMPARE(QFile::exists(indexTemp), !expectNew);
}

void TestVaultInstallJournal::writeRefusesForeignNames_data()
{
    QTest::addColumn<QString>("temporary");
    QTest::addColumn<QString>("target");
    const QString hex = kFolder.toString(QUuid::Id128);
    QTest::newRow("another target") << "idx/" + hex + ".tmp" << "idx/f" + hex.mid(1);
    QTest::newRow("not a temporary of the vault") << "notes.tmp" << "index.dat";
    QTest::newRow("outside the folder") << "../" + hex + ".tmp" << "../" + hex;
    // The names of this pair match, unlike those of the rows above, so the missing content is what
    // gets it refused.
    QTest::newRow("an empty temporary") << "idx/" + hex + ".tmp" << "idx/" + hex;
}

void TestVaultInstallJournal::writeRefusesForeignNames()
{
    QFETCH(QString, temporary);
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The vault is one level down so that the "../" names still land inside the temporary folder.
    const VaultLayout layout(dir.path() + QStringLiteral("/v"));
    QVERIFY(QDir().mkpath(layout.folder()));
    // Compares with the row's name: after renaming that row without this line, the file would hold
    // bytes and the row would no longer test an empty one.
    const bool empty = QByteArray(QTest::currentDataTag()) == "an empty temporary";
    QVERIFY(writeAll(layout.file(temporary), empty ? QByteArray() : QByteArray("bytes")));
    VaultInstallJournal journal;
    QVERIFY(!journal.write(layout, {{layout.file(temporary), layout.file(target)}}));
    QVERIFY(!QFile::exists(layout.installJournalFile()));
}

QTEST_GUILESS_MAIN(TestVaultInstallJournal)
#include "tst_vaultinstalljournal.moc"
