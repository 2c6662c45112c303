// The content files of deleted items: removed once a save wrote indexes
// without them, on a helper thread when asked, and finished at the next
// load when a kill cut a run short.

#include "testfiles.h"
#include "vaultlayout.h"
#include "vaultpendingremovals.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

using Brendle::VaultLayout;
using TestFiles::writeAll;

namespace {
// The number fills the first eight hex digits, so idOf(1) starts with 00000001 and small numbers
// share the leading 00.
QUuid idOf(int i)
{
    return QUuid(quint32(i), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
}
}

// Each test hands the object its layout through a function and then compares the files left on
// disk. Deletions come in either through add, to be removed by removeSavedAway once a save covers
// their change count, or through a list file that finishInterrupted reads as a load would.
class TestVaultPendingRemovals : public QObject
{
    Q_OBJECT
private slots:
    void removeSavedAway_data();
    void removeSavedAway();
    void finishInterrupted_data();
    void finishInterrupted();
    void plantedLinkLeadsNowhere_data();
    void plantedLinkLeadsNowhere();
};

void TestVaultPendingRemovals::removeSavedAway_data()
{
    // Three files deleted at change counts 1, 2 and 3.
    QTest::addColumn<quint64>("savedSerial");
    QTest::addColumn<bool>("inBackground");
    QTest::addColumn<bool>("clearedFirst");
    QTest::addColumn<int>("removed");
    QTest::newRow("a save before every deletion") << quint64(0) << false << false << 0;
    // A deletion at the same count as the save is covered by it: counts 1 and 2 go, 3 stays.
    QTest::newRow("a save after the second") << quint64(2) << false << false << 2;
    QTest::newRow("a save after all") << quint64(3) << false << false << 3;
    QTest::newRow("on the helper thread") << quint64(3) << true << false << 3;
    QTest::newRow("undone by a load") << quint64(3) << false << true << 0;
}

void TestVaultPendingRemovals::removeSavedAway()
{
    QFETCH(quint64, savedSerial);
    QFETCH(bool, inBackground);
    QFETCH(bool, clearedFirst);
    QFETCH(int, removed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    // The callback may run on the helper thread, so the list it fills is locked there.
    QMutex toldMutex;
    QStringList told;
    VaultPendingRemovals removals([&] { return layout; },
                                  [&](const QString &path) {
                                      QMutexLocker locker(&toldMutex);
                                      told << path;
                                  });
    QStringList files;
    for (int i = 1; i <= 3; ++i) {
        files << layout.contentFile(idOf(i));
        QVERIFY(writeAll(files.last(), "content"));
        removals.add({files.last()}, quint64(i));
    }
    if (clearedFirst)
        removals.clear();
    removals.removeSavedAway(savedSerial, inBackground);
    // Without this wait the checks below would race with the helper thread, both on the files and
    // on the unlocked reads of told.
    removals.waitForRemovals();
    // File i was deleted at count i + 1. With removed = 2, files 0 and 1 are gone and file 2 is
    // still there.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QFile::exists(files.at(i)), i >= removed);
    // Compares order as well as content: paths are told in the order they were added, one time
    // each.
    QCOMPARE(told, files.mid(0, removed));
    QVERIFY(!QFile::exists(layout.pendingRemovalFile()));
    // What was saved away is not removed again; the rest goes with a later save.
    removals.removeSavedAway(3, false);
    // Saved at 2 first, the second run adds the third path and the total is 3; a repeat would make
    // it more. After clear nothing is left to remove, so it stays 0.
    QCOMPARE(told.size(), clearedFirst ? 0 : 3);
}

void TestVaultPendingRemovals::finishInterrupted_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("expectGone");
    const QString hex = idOf(1).toString(QUuid::Id128);
    const QString content = hex.left(2) + '/' + hex;
    QTest::newRow("a content file and a folder index")
        << QStringList{content, "idx/" + hex} << QStringList{content, "idx/" + hex};
    // The form of a name decides. "ff/" with an id that starts with 00 still goes, because two hex
    // digits and an id are enough; index.dat, a path out of the folder and a .tmp suffix are not
    // of that form.
    QTest::newRow("names not the vault's own stay")
        << QStringList{"index.dat", "../" + hex, content + ".tmp", "ff/" + hex}
        << QStringList{"ff/" + hex};
    QTest::newRow("an empty list") << QStringList() << QStringList();
}

// Every listed name exists beforehand, so one that stays was passed over and not just absent.
void TestVaultPendingRemovals::finishInterrupted()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, expectGone);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path() + QStringLiteral("/v"));
    for (const QString &name : listed)
        QVERIFY(writeAll(layout.file(name), "content"));
    // For the empty row this writes a lone newline: a list that names nothing must still be
    // cleared away.
    QVERIFY(writeAll(layout.pendingRemovalFile(), listed.join('\n').toLatin1() + '\n'));
    VaultPendingRemovals removals([&] { return layout; }, [](const QString &) {});
    removals.finishInterrupted();
    for (const QString &name : listed)
        QCOMPARE(QFile::exists(layout.file(name)), !expectGone.contains(name));
    QVERIFY(!QFile::exists(layout.pendingRemovalFile()));
}

void TestVaultPendingRemovals::plantedLinkLeadsNowhere_data()
{
    // Another account that writes the vault folder made a folder of it a
    // link to another vault of the user's and listed that vault's file.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("interrupted");
    // A folder of content files and the one of the folder indexes, each by both ways a removal can
    // start, give four rows.
    for (const char *folder : {"ee", "idx"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, at the next load").arg(folder))) << folder << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, after a save").arg(folder))) << folder << false;
    }
}

void TestVaultPendingRemovals::plantedLinkLeadsNowhere()
{
    QFETCH(QString, folder);
    QFETCH(bool, interrupted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Puts ee in place of the leading 00, so that the id fits the folder ee as a content file's
    // does.
    const QString hex = QStringLiteral("ee") + idOf(1).toString(QUuid::Id128).mid(2);
    const VaultLayout layout(dir.path() + QStringLiteral("/v"));
    const QString other = dir.path() + QStringLiteral("/other/") + folder;
    QVERIFY(writeAll(other + '/' + hex, "the other vault's"));
    QVERIFY(QDir().mkpath(layout.folder()));
    // From here on the listed path inside the vault leads to the other vault's file, so a plain
    // removal by path would delete it.
    QVERIFY(QFile::link(other, layout.file(folder)));
    const QString listed = folder + '/' + hex;
    VaultPendingRemovals removals([&] { return layout; }, [](const QString &) {});
    if (interrupted) {
        QVERIFY(writeAll(layout.pendingRemovalFile(), listed.toLatin1() + '\n'));
        removals.finishInterrupted();
    } else {
        // Count 1 is covered by the save at 1 below, so the removal is due and the link is what
        // has to stop it.
        removals.add({layout.file(listed)}, 1);
        removals.removeSavedAway(1, false);
    }
    QCOMPARE(TestFiles::readAll(other + '/' + hex), QByteArray("the other vault's"));
    // The list goes even though its entry was not carried out, so the next load does not meet it
    // again.
    QVERIFY(!QFile::exists(layout.pendingRemovalFile()));
}

QTEST_GUILESS_MAIN(TestVaultPendingRemovals)
#include "tst_vaultpendingremovals.moc"
