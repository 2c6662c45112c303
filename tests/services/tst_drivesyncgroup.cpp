// The fsync group of a mount on its own: concurrent callers share saves,
// each is served by a save that began after its call (or one that covered
// it), and a failing or throwing save reaches the right callers.

#include "drivesync.h"

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using Drive::SyncGroup;

namespace {

// A save that waits until released, so callers can gather behind it.
class HeldSave
{
public:
    int operator()()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_started;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
        return m_result;
    }
    void waitStarted(int n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started >= n; });
    }
    void release(int result = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_result = result;
        m_released = true;
        m_changed.notify_all();
    }
    int started()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_started = 0;
    bool m_released = false;
    int m_result = 0;
};

} // namespace

class TestDriveSyncGroup : public QObject
{
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void callersDuringASaveShareTheNext();
    void coveredCallerIsServedByTheRunningSave();
    void throwingSaveReachesItsCallerOnly();
};

void TestDriveSyncGroup::results_data()
{
    QTest::addColumn<QList<int>>("saves");
    QTest::addColumn<bool>("failed");
    QTest::newRow("one that succeeds") << QList<int>{0} << false;
    QTest::newRow("one that fails") << QList<int>{1} << true;
    QTest::newRow("a failure, then success") << QList<int>{1, 0} << false;
    QTest::newRow("success, then a failure") << QList<int>{0, 1} << true;
}

// Callers one after the other: each gets a save of its own and its result;
// the group remembers whether the last one failed.
void TestDriveSyncGroup::results()
{
    QFETCH(QList<int>, saves);
    QFETCH(bool, failed);
    SyncGroup group;
    QVERIFY(!group.lastSaveFailed());
    int runs = 0;
    for (int result : saves) {
        QCOMPARE(group.share([&] {
            ++runs;
            return result;
        }),
                 result);
    }
    QCOMPARE(runs, saves.size());
    QCOMPARE(group.lastSaveFailed(), failed);
}

// Callers that come while a save runs are not served by it (it may have
// begun before their writes): each is served by a save that began after
// its call, and those that waited together share one.
void TestDriveSyncGroup::callersDuringASaveShareTheNext()
{
    SyncGroup group;
    HeldSave first;
    // Each save returns its number: the caller learns which one served it.
    std::atomic<int> started{0};
    std::thread running([&] {
        group.share([&] {
            ++started;
            return first();
        });
    });
    first.waitStarted(1);
    constexpr int kCallers = 4;
    std::atomic<int> entered{0};
    std::atomic<int> servedLater{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < kCallers; ++i) {
        callers.emplace_back([&] {
            const int seen = started.load();
            ++entered;
            const int servedBy = group.share([&] { return ++started; });
            if (servedBy > seen)
                ++servedLater;
        });
    }
    QTRY_COMPARE(entered.load(), kCallers);
    QTest::qWait(50);
    QCOMPARE(started.load(), 1);
    first.release();
    running.join();
    for (std::thread &t : callers)
        t.join();
    QCOMPARE(servedLater.load(), kCallers);
    QVERIFY2(started.load() - 1 < kCallers, "the waiting callers did not share a save");
    QVERIFY(group.lastSaveFailed());
}

// A caller whose record the running save has put in place needs no save
// of its own; it learns that the disk may have been synced before its last
// write.
void TestDriveSyncGroup::coveredCallerIsServedByTheRunningSave()
{
    SyncGroup group;
    HeldSave first;
    std::thread running([&] { group.share([&] { return first(); }); });
    first.waitStarted(1);
    std::atomic<bool> inPlace{false};
    bool earlier = false;
    int result = -1;
    int ownSaves = 0;
    std::thread caller([&] {
        result = group.share(
            [&] {
                ++ownSaves;
                return 0;
            },
            [&] { return inPlace.load(); }, &earlier);
    });
    QTest::qWait(20);
    inPlace = true;
    first.release();
    running.join();
    caller.join();
    QCOMPARE(result, 0);
    QCOMPARE(ownSaves, 0);
    QVERIFY(earlier);
}

// A save that throws: its caller gets the exception, the group is free for
// the next caller, which runs a save of its own.
void TestDriveSyncGroup::throwingSaveReachesItsCallerOnly()
{
    SyncGroup group;
    bool thrown = false;
    try {
        group.share([]() -> int { throw std::runtime_error("save failed"); });
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    QVERIFY(thrown);
    int runs = 0;
    QCOMPARE(group.share([&] {
        ++runs;
        return 0;
    }),
             0);
    QCOMPARE(runs, 1);
    QVERIFY(!group.lastSaveFailed());
}

QTEST_GUILESS_MAIN(TestDriveSyncGroup)
#include "tst_drivesyncgroup.moc"
