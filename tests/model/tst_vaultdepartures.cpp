// The names and items that left a vault's folders since the indexes its
// journal follows: a record that meets one is refused until a save holds
// it, and past the bound every record is, until a save holds the last
// departure that was not kept.

#include "vaultdepartures.h"

#include <QtTest>

namespace {
QUuid idOf(int i)
{
    return QUuid(quint32(i), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
}
} // namespace

class TestVaultDepartures : public QObject
{
    Q_OBJECT
private slots:
    void meets();
    void settledByASave();
    void pastTheBound();
};

void TestVaultDepartures::meets()
{
    VaultDepartures d;
    const QUuid folder = idOf(1);
    const QUuid other = idOf(2);
    d.note(folder, QStringLiteral("Report.txt"), idOf(10)); // moved away
    d.note(folder, QStringLiteral("draft"), QUuid());       // renamed in place
    struct Case
    {
        VaultDepartures::Arrival arrival;
        bool met;
    };
    const Case cases[] = {
        {{folder, QStringLiteral("report.TXT"), idOf(20)}, true}, // the name, in another case
        {{folder, QStringLiteral("draft"), idOf(21)}, true},
        {{other, QStringLiteral("Report.txt"), idOf(22)}, false}, // another folder's name
        {{other, QStringLiteral("new"), idOf(10)}, true},         // the item that left, elsewhere
        {{folder, QStringLiteral("new"), idOf(23)}, false},
        {{folder, QStringLiteral("kept"), QUuid()}, false},
    };
    for (const Case &c : cases)
        QVERIFY2(d.meets({c.arrival}) == c.met, qPrintable(c.arrival.name));
    QVERIFY(d.meets({cases[4].arrival, cases[0].arrival}));
    QVERIFY(!d.meets({}));
}

void TestVaultDepartures::settledByASave()
{
    VaultDepartures d;
    const QUuid folder = idOf(1);
    d.note(folder, QStringLiteral("a"), idOf(10));
    const quint64 seen = d.serial(); // a save takes the tree here
    d.note(folder, QStringLiteral("b"), idOf(11));
    d.settle(seen);
    QVERIFY(!d.meets({{folder, QStringLiteral("a"), idOf(10)}}));
    QVERIFY(d.meets({{folder, QStringLiteral("b"), QUuid()}}));
    QVERIFY(d.meets({{idOf(9), QStringLiteral("x"), idOf(11)}}));
    // An older serial settles nothing back.
    d.settle(seen - 1);
    QVERIFY(d.meets({{folder, QStringLiteral("b"), QUuid()}}));
    d.settle(d.serial());
    QVERIFY(!d.meets({{folder, QStringLiteral("b"), idOf(11)}}));
}

void TestVaultDepartures::pastTheBound()
{
    VaultDepartures d;
    const QUuid folder = idOf(1);
    const VaultDepartures::Arrival unrelated{idOf(2), QStringLiteral("fresh"), idOf(99999)};
    for (int i = 0; i < VaultDepartures::MaxKept; ++i)
        d.note(folder, QStringLiteral("f%1").arg(i), QUuid());
    QVERIFY(!d.meets({unrelated}));
    d.note(folder, QStringLiteral("one more"), QUuid());
    QVERIFY(d.meets({unrelated}));
    // Departures go on past the bound; a save that held only some of them
    // leaves every record refused.
    const quint64 partway = d.serial();
    d.note(folder, QStringLiteral("later"), idOf(7));
    d.settle(partway);
    QVERIFY(d.meets({unrelated}));
    d.settle(d.serial());
    QVERIFY(!d.meets({unrelated}));
    // Kept again from here on.
    d.note(folder, QStringLiteral("after"), QUuid());
    QVERIFY(d.meets({{folder, QStringLiteral("after"), QUuid()}}));
    QVERIFY(!d.meets({unrelated}));
}

QTEST_APPLESS_MAIN(TestVaultDepartures)
#include "tst_vaultdepartures.moc"
