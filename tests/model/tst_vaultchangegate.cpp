// The move gate and the change hold of a vault: who waits for whom.

#include "vaultchangegate.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

namespace {
// True when call returns within ms (it runs on a thread of its own, which
// is joined either way once release has run).
bool returnsWithin(const std::function<void()> &call, int ms, const std::function<void()> &release)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread runner([&] {
        call();
        done.set_value();
    });
    const bool quick = finished.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
    release();
    runner.join();
    return quick;
}
}

class TestVaultChangeGate : public QObject
{
    Q_OBJECT
private slots:
    void waits_data();
    void waits();
    void freezeOwnThread_data();
    void freezeOwnThread();
    void contentGuard();
};

void TestVaultChangeGate::waits_data()
{
    // What one thread holds, what another thread then asks for.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("waits");
    QTest::newRow("a move, another move") << "move" << "move" << false;
    QTest::newRow("a move, a save") << "move" << "serialise" << true;
    QTest::newRow("a save, a move") << "serialise" << "move" << true;
    QTest::newRow("a change, another change") << "change" << "change" << false;
    QTest::newRow("a freeze, a change") << "freeze" << "change" << true;
    QTest::newRow("a change, a freeze") << "change" << "freeze" << true;
    QTest::newRow("a move, a change") << "move" << "change" << false;
}

void TestVaultChangeGate::waits()
{
    QFETCH(QString, held);
    QFETCH(QString, asked);
    QFETCH(bool, waits);
    VaultChangeGate gate;
    const auto take = [&gate](const QString &what) {
        if (what == "move")
            gate.beginMove();
        else if (what == "serialise")
            gate.beginSerialising();
        else if (what == "change")
            gate.beginChange();
        else
            gate.freeze(5000); // a freeze that fails returns at once, and the row fails
    };
    const auto release = [&gate](const QString &what) {
        if (what == "move")
            gate.endMove();
        else if (what == "serialise")
            gate.endSerialising();
        else if (what == "change")
            gate.endChange();
        else
            gate.thaw();
    };
    // Holds are per thread (a change and a freeze): each side takes and
    // lets go on a thread of its own.
    std::promise<void> taken, letGo;
    std::shared_future<void> letGoNow = letGo.get_future().share();
    std::thread holder([&] {
        take(held);
        taken.set_value();
        letGoNow.wait();
        release(held);
    });
    taken.get_future().wait();
    const bool quick = returnsWithin(
        [&] {
            take(asked);
            release(asked);
        },
        1000, [&] { letGo.set_value(); });
    holder.join();
    QCOMPARE(!quick, waits);
}

void TestVaultChangeGate::freezeOwnThread_data()
{
    QTest::addColumn<bool>("changeFirst");
    QTest::addColumn<bool>("freezes");
    QTest::newRow("the freezer's own changes pass") << false << true;
    QTest::newRow("no freeze inside one's own change") << true << false;
}

void TestVaultChangeGate::freezeOwnThread()
{
    QFETCH(bool, changeFirst);
    QFETCH(bool, freezes);
    VaultChangeGate gate;
    if (changeFirst)
        gate.beginChange();
    QCOMPARE(gate.freeze(100), freezes);
    // Nested holds of one thread never wait, frozen or not.
    gate.beginChange();
    gate.beginChange();
    gate.endChange();
    gate.endChange();
    if (changeFirst)
        gate.endChange();
    gate.thaw();
    // Everything was let go: another freeze succeeds at once.
    QVERIFY(gate.freeze(100));
    gate.thaw();
}

void TestVaultChangeGate::contentGuard()
{
    VaultChangeGate gate;
    QStringList heard;
    QVERIFY(gate.setContentGuard([&](const QString &path) { heard << path; }));
    QVERIFY(!gate.setContentGuard([](const QString &) {})); // one at a time
    gate.beforeContentChange(QStringLiteral("/v/0a/x"));
    QVERIFY(gate.setContentGuard(VaultChangeGate::ContentGuard()));
    gate.beforeContentChange(QStringLiteral("/v/0b/y"));
    QCOMPARE(heard, QStringList{QStringLiteral("/v/0a/x")});
}

QTEST_GUILESS_MAIN(TestVaultChangeGate)
#include "tst_vaultchangegate.moc"
