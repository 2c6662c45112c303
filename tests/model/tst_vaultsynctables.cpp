// The pending synchronisation tables of a vault and the report made of them.

#include "vaultsynctables.h"

#include <QtTest>

// The data table keeps its cells as QVariant, so the list of lines has to be a declared metatype
// before addColumn() and QFETCH can carry it.
Q_DECLARE_METATYPE(QList<VaultSyncTables::Line>)

namespace {
// Gives every key a default SyncFileInfo. The tests look at keys, order and colours, so the values
// carry nothing a row could depend on.
SyncTable tableOf(const QStringList &keys)
{
    SyncTable table;
    for (const QString &key : keys)
        table.insert(key, SyncFileInfo());
    return table;
}
const QColor kWhite(Qt::white);
}

class TestVaultSyncTables : public QObject
{
    Q_OBJECT
private slots:
    void report_data();
    void report();
    void count();
};

void TestVaultSyncTables::report_data()
{
    // The position of a list decides its table: report() hands the five lists to set() by index,
    // so a row must hold exactly five, empty ones included.
    QTest::addColumn<QList<QStringList>>("tables"); // to disk, to vault, delete on disk, in vault, differing
    QTest::addColumn<QList<VaultSyncTables::Line>>("lines");
    QTest::newRow("nothing pending") << QList<QStringList>{{}, {}, {}, {}, {}}
                                     << QList<VaultSyncTables::Line>{{"Vault is synchronized", kWhite}};
    QTest::newRow("keys sorted, whatever their case")
        << QList<QStringList>{{"b", "A", "c"}, {}, {}, {}, {}}
        << QList<VaultSyncTables::Line>{{"Items to be copied from Vault to Disk:", kWhite},
                                        {"A", QColor(200, 255, 200)},
                                        {"b", QColor(200, 255, 200)},
                                        {"c", QColor(200, 255, 200)}};
    // One key per table, numbered by its position in set(), shows both the order of the sections
    // and which heading and colour belong to which table.
    QTest::newRow("every table in its order")
        << QList<QStringList>{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}
        << QList<VaultSyncTables::Line>{{"Items to be copied from Vault to Disk:", kWhite},
                                        {"1", QColor(200, 255, 200)},
                                        {"Items to be copied from Disk to Vault:", kWhite},
                                        {"2", QColor(200, 200, 255)},
                                        {"Items to be deleted from Disk:", kWhite},
                                        {"3", QColor(255, 200, 200)},
                                        {"Items to be deleted from Vault:", kWhite},
                                        {"4", QColor(255, 230, 200)},
                                        {"Items that differ, dated the same on both sides (not copied):", kWhite},
                                        {"5", QColor(255, 255, 190)}};
}

void TestVaultSyncTables::report()
{
    QFETCH(QList<QStringList>, tables);
    QFETCH(QList<VaultSyncTables::Line>, lines);
    VaultSyncTables sync;
    sync.set(1, tableOf(tables.at(0)), tableOf(tables.at(1)), tableOf(tables.at(2)), tableOf(tables.at(3)),
             tableOf(tables.at(4)));
    // The texts are compared on their own first, because QCOMPARE names the text that differs. The
    // second comparison takes in the colours as well, but can only say that something differs.
    const QList<VaultSyncTables::Line> report = sync.report();
    QStringList texts, expected;
    for (const VaultSyncTables::Line &line : report)
        texts << line.text;
    for (const VaultSyncTables::Line &line : lines)
        expected << line.text;
    QCOMPARE(texts, expected);
    QVERIFY(report == lines);
}

void TestVaultSyncTables::count()
{
    VaultSyncTables sync;
    QCOMPARE(sync.count(), 0);
    // The number is 7 while the tables hold a single key, so count() has to return the number
    // passed in and not one worked out from the tables.
    sync.set(7, tableOf({"a"}), SyncTable(), SyncTable(), SyncTable(), SyncTable());
    QCOMPARE(sync.count(), 7);
    // Only the number goes back to 0. The report still has two lines, the heading and the key "a".
    sync.resetCount();
    QCOMPARE(sync.count(), 0);
    // The tables stay for the report until the next scan.
    QCOMPARE(sync.report().size(), 2);
}

QTEST_GUILESS_MAIN(TestVaultSyncTables)
#include "tst_vaultsynctables.moc"
