/*
 * Checks a bounded table of missing names against the events that make its entries out of date.
 * Each test fills a fresh table and then reads both the return value of a call and the size left,
 * because an entry can be dropped without the call reporting it. Paths are matched by whole folder
 * names, and without regard to case if the table was built that way.
 */
#include "dokanlayer_negative.h"

#include <QtTest>

using DokanLayer::NegativeEntries;

// The table of names the kernel keeps as missing: which made names drop
// them, its bound, and entries that follow a folder moved through the mount.
class TestNegativeEntries : public QObject
{
    Q_OBJECT
private slots:
    void madeNamesDropWhatHidesThem_data();
    void madeNamesDropWhatHidesThem();
    void fullTableKeepsNoMore();
    void entriesFollowAMovedFolder();
};

void TestNegativeEntries::madeNamesDropWhatHidesThem_data()
{
    QTest::addColumn<bool>("caseInsensitive");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("made");
    QTest::addColumn<bool>("throughMount");
    QTest::addColumn<bool>("hides");
    QTest::addColumn<int>("left");
    // The entry goes, yet the result is false: creating a file through the mount replaces the
    // kernel's own entry for that exact spelling. The next row makes the same name outside the
    // mount, where the kernel learns nothing, and expects true.
    QTest::newRow("same spelling, through the mount") << true << "/d/a" << "/d/a" << true << false << 0;
    QTest::newRow("same spelling, by the window") << true << "/d/a" << "/d/a" << false << true << 0;
    // The kernel still holds "/d/A" as missing after "/d/a" was made, so even a name made through
    // the mount is reported.
    QTest::newRow("other case, through the mount") << true << "/d/A" << "/d/a" << true << true << 0;
    QTest::newRow("other case of the folder") << true << "/D/a" << "/d/a" << true << true << 0;
    QTest::newRow("other name") << true << "/d/b" << "/d/a" << false << false << 1;
    // Here the two spellings are two different files, so the entry has to stay.
    QTest::newRow("case-sensitive, other case") << false << "/d/A" << "/d/a" << false << false << 1;
}

void TestNegativeEntries::madeNamesDropWhatHidesThem()
{
    QFETCH(bool, caseInsensitive);
    QFETCH(QString, asked);
    QFETCH(QString, made);
    QFETCH(bool, throughMount);
    QFETCH(bool, hides);
    QFETCH(int, left);
    NegativeEntries entries(caseInsensitive);
    QVERIFY(entries.note(asked));
    QCOMPARE(entries.made(made, throughMount), hides);
    QCOMPARE(entries.size(), left);
    // A second call finds nothing left to drop, so one entry is reported once at most.
    QVERIFY(!entries.made(made, throughMount));
}

void TestNegativeEntries::fullTableKeepsNoMore()
{
    NegativeEntries entries(true);
    for (int i = 0; i < NegativeEntries::kCapacity; ++i)
        QVERIFY(entries.note(QStringLiteral("/n%1").arg(i)));
    QVERIFY(!entries.note(QStringLiteral("/one/more")));
    // A name already held needs no new place, so the full table accepts it and its size stays the
    // same.
    QVERIFY(entries.note(QStringLiteral("/n7"))); // asked again: still kept
    QCOMPARE(entries.size(), NegativeEntries::kCapacity);
    entries.found(QStringLiteral("/n7"));
    // Taking out /n7 freed one place, so the name refused above is now kept.
    QVERIFY(entries.note(QStringLiteral("/one/more")));
    // A name noted by a full table is not held for it.
    QVERIFY(!entries.made(QStringLiteral("/two/more"), false));
    entries.clear();
    QCOMPARE(entries.size(), 0);
}

void TestNegativeEntries::entriesFollowAMovedFolder()
{
    NegativeEntries entries(true);
    QVERIFY(entries.note(QStringLiteral("/Old/x")));
    QVERIFY(entries.note(QStringLiteral("/old/sub/y")));
    QVERIFY(entries.note(QStringLiteral("/older/z")));
    // Both spellings of the folder match, and the entries move on to /New with the rest of their
    // path. /older only begins with the same letters and must stay.
    entries.folderMoved(QStringLiteral("/old"), QStringLiteral("/New"));
    QVERIFY(!entries.made(QStringLiteral("/old/x"), false));
    // The moved entry is spelled /New/x, so this other spelling counts as hidden even through the
    // mount.
    QVERIFY(entries.made(QStringLiteral("/new/X"), true));
    QVERIFY(entries.made(QStringLiteral("/New/sub/y"), false));
    QVERIFY(entries.made(QStringLiteral("/older/z"), false));
    QCOMPARE(entries.size(), 0);

    // A folder read again drops what lies below it, not beside it.
    QVERIFY(entries.note(QStringLiteral("/a/b/c")));
    QVERIFY(entries.note(QStringLiteral("/ab/c")));
    // Entries at any depth below the folder go, in either case; /ab/c stays, which leaves a size
    // of 1.
    QVERIFY(entries.changedBelow(QStringLiteral("/A")));
    QCOMPARE(entries.size(), 1);
    QVERIFY(!entries.changedBelow(QStringLiteral("/a")));
    // The root already ends in a slash, so a test for "path plus slash" would look for "//" and
    // miss /ab/c.
    QVERIFY(entries.changedBelow(QStringLiteral("/")));
    QCOMPARE(entries.size(), 0);
}

QTEST_GUILESS_MAIN(TestNegativeEntries)
#include "tst_negativeentries.moc"
