// The save schedule of a vault: when a save is due, what restarts the
// stopwatch, the saving mark, and how refresh requests are coalesced.

#include "vaultsavescheduler.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
qint64 g_now = 0;
qint64 fakeNow()
{
    return g_now;
}
}

class TestVaultSaveScheduler : public QObject
{
    Q_OBJECT
private slots:
    void init() { VaultSaveScheduler::setClock(fakeNow); g_now = 100000; }
    void cleanup() { VaultSaveScheduler::setClock(nullptr); }
    void dueSave_data();
    void dueSave();
    void oneSaveAtATime();
    void changeRestartsAfterQuietSpell_data();
    void changeRestartsAfterQuietSpell();
    void refreshCoalesced_data();
    void refreshCoalesced();
    void heartbeatBeats();
};

void TestVaultSaveScheduler::dueSave_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("due");
    QTest::newRow("unchanged") << false << qint64(60000) << false << false;
    QTest::newRow("changed, at the delay") << true << VaultSaveScheduler::SaveDelayMs << false << false;
    QTest::newRow("changed, past the delay") << true << VaultSaveScheduler::SaveDelayMs + 1 << false << true;
    QTest::newRow("changed, stopwatch stopped") << true << qint64(60000) << true << false;
}

void TestVaultSaveScheduler::dueSave()
{
    QFETCH(bool, modified);
    QFETCH(qint64, elapsed);
    QFETCH(bool, stopped);
    QFETCH(bool, due);
    VaultSaveScheduler schedule;
    if (stopped)
        schedule.stop();
    g_now += elapsed;
    QCOMPARE(schedule.takeDueSave(modified), due);
    QCOMPARE(schedule.saving(), due);
}

void TestVaultSaveScheduler::oneSaveAtATime()
{
    VaultSaveScheduler schedule;
    g_now += 10000;
    QVERIFY(schedule.takeDueSave(true));
    // Ticks go on while the save runs: none starts a second one, and a
    // change meanwhile does not restart the stopped stopwatch.
    g_now += 10000;
    QVERIFY(!schedule.takeDueSave(true));
    QVERIFY(!schedule.noteChange());
    schedule.dueSaveEnded();
    QVERIFY(!schedule.saving());
    // The change made during the save waits until five seconds after it.
    g_now += VaultSaveScheduler::SaveDelayMs;
    QVERIFY(!schedule.takeDueSave(true));
    g_now += 1;
    QVERIFY(schedule.takeDueSave(true));
    // A save asked for elsewhere clears the mark too.
    schedule.clearSaving();
    QVERIFY(!schedule.saving());
    // Stopped, nothing is due; started again, the delay counts anew.
    schedule.stop();
    g_now += 60000;
    QVERIFY(!schedule.takeDueSave(true));
    schedule.start();
    QVERIFY(!schedule.takeDueSave(true));
}

void TestVaultSaveScheduler::changeRestartsAfterQuietSpell_data()
{
    QTest::addColumn<qint64>("quiet");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("within the threshold") << VaultSaveScheduler::RestartThresholdMs << false;
    QTest::newRow("after the threshold") << VaultSaveScheduler::RestartThresholdMs + 1 << true;
}

void TestVaultSaveScheduler::changeRestartsAfterQuietSpell()
{
    QFETCH(qint64, quiet);
    QFETCH(bool, restarted);
    VaultSaveScheduler schedule;
    g_now += quiet;
    QCOMPARE(schedule.noteChange(), restarted);
    // A restarted stopwatch puts the save five seconds after the change;
    // otherwise the save is due already (the stream of changes is saved
    // every five to six seconds).
    g_now += 1;
    QCOMPARE(schedule.takeDueSave(true), !restarted);
}

void TestVaultSaveScheduler::refreshCoalesced_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("atOnce");
    QTest::addColumn<QString>("atBeat");
    QTest::newRow("one") << QStringList{"/a"} << QStringList{} << "/a";
    QTest::newRow("same folder, other case") << QStringList{"/Docs", "/docs"} << QStringList{} << "/Docs";
    QTest::newRow("two folders") << QStringList{"/a", "/b"} << QStringList{"/a"} << "/b";
    QTest::newRow("three folders") << QStringList{"/a", "/b", "/c"} << QStringList{"/a", "/b"} << "/c";
    QTest::newRow("a folder again") << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"} << "/a";
}

void TestVaultSaveScheduler::refreshCoalesced()
{
    QFETCH(QStringList, requests);
    QFETCH(QStringList, atOnce);
    QFETCH(QString, atBeat);
    VaultSaveScheduler schedule;
    QStringList emitted;
    for (const QString &path : requests) {
        const QString now = schedule.requestRefresh(path);
        if (!now.isEmpty())
            emitted << now;
    }
    QCOMPARE(emitted, atOnce);
    QString pending;
    QVERIFY(schedule.takeRefresh(&pending));
    QCOMPARE(pending, atBeat);
    QVERIFY(!schedule.takeRefresh(&pending));

    // A change marks a refresh pending without naming a folder: the next
    // request names it and is not emitted at once.
    schedule.markRefreshPending();
    QVERIFY(schedule.requestRefresh(QStringLiteral("/x")).isEmpty());
    QVERIFY(schedule.takeRefresh(&pending));
    QCOMPARE(pending, QStringLiteral("/x"));
    schedule.markRefreshPending();
    QVERIFY(schedule.takeRefresh(&pending));
    QVERIFY(pending.isEmpty());
}

void TestVaultSaveScheduler::heartbeatBeats()
{
    VaultSaveScheduler::setClock(nullptr);
    VaultSaveScheduler schedule;
    QVERIFY(schedule.active());
    QSignalSpy beats(&schedule, &VaultSaveScheduler::beat);
    QVERIFY(beats.wait(3 * VaultSaveScheduler::HeartbeatMs));
    schedule.stop();
    QVERIFY(!schedule.active());
    beats.clear();
    QTest::qWait(VaultSaveScheduler::HeartbeatMs + 200);
    QCOMPARE(beats.count(), 0);
}

QTEST_GUILESS_MAIN(TestVaultSaveScheduler)
#include "tst_vaultsavescheduler.moc"
