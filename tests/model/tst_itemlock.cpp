/*
 * Checks the read/write lock on tree items and the scoped locker built on it: which holds exclude
 * which between a vault, a folder, a subfolder and a file, how long an attempt waits, and what is
 * left after a release. A conflict needs two owners, so many tests park a hold on a second thread
 * through Holder and then try from the test thread. codeOf() turns the outcome of such a try into
 * a number, 0 for a grant. Other tests use a bare ItemReadWriteLock without a tree and read its
 * counts and owner directly. The last test lets many threads loose on a larger tree and looks for
 * holds that overlap.
 */
#include "modeltestvault.h"
#include "vyrfolder.h"
#include "rwtrylocker.h"
#include "vyrexception.h"
#include "vyritemtrylocker.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

// Holds a locker on another thread until released.
class Holder
{
public:
    // Returns only once the thread has got the lock or been refused, so a test needs no sleep
    // before its own attempt. A refusal is not thrown here; the caller has to ask held().
    Holder(VYRItem *item, bool write, bool desc = false)
    {
        m_thread = std::thread([this, item, write, desc] {
            try {
                // Made before the guard on m_mutex, so a refusal reaches the catch block with the
                // mutex free to take. At the end of the scope the guard goes first and the item's
                // lock after it.
                VYRItemTryLocker locker(item, write, 2000, desc);
                std::unique_lock<std::mutex> g(m_mutex);
                m_state = 1;
                m_cv.notify_all();
                // The wait gives up m_mutex while it sleeps, which lets the constructor see
                // m_state. The predicate also covers a release() that came before the wait began.
                m_cv.wait(g, [this] { return m_release; });
            } catch (const VYRException &) {
                std::lock_guard<std::mutex> g(m_mutex);
                m_state = 2;
                m_cv.notify_all();
            }
        });
        std::unique_lock<std::mutex> g(m_mutex);
        m_cv.wait(g, [this] { return m_state != 0; });
    }
    // A failed QVERIFY returns from the test early; the join in release() then still happens, as
    // destroying a joinable std::thread would end the program.
    ~Holder() { release(); }
    // Needs no mutex: m_state is settled before the constructor returns and does not change after
    // that.
    bool held() const { return m_state == 1; }
    // Returns after the join, so the item's lock has been given back by then. A second call, such
    // as the destructor's after an explicit one, finds no thread to join.
    void release()
    {
        {
            // The guard must be gone before the join below: the thread needs m_mutex to come out
            // of its wait, and joining with it held would deadlock.
            std::lock_guard<std::mutex> g(m_mutex);
            m_release = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    // Declared ahead of the mutex and the condition variable, so it is started in the
    // constructor's body. Started from an initializer list, the thread could use those members
    // before they exist.
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    // 0 while the attempt is undecided, 1 when the lock is held, 2 when it was refused.
    int m_state = 0;
    bool m_release = false;
};

// Runs f and gives the code of the VYRException it threw, or 0 if it threw none. A locker made
// inside f is already destroyed on return, so a 0 means granted and given back. Exceptions of
// other types pass through.
int codeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VYRException &e) {
        return e.code();
    }
    return 0;
}

}

class TestItemLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Qt Test runs this after each test function and each data row, also after a failed one, so
    // the reset does not depend on a test reaching its end.
    void cleanup() { VYRLockTimeouts::reset(); }
    void recursiveAndNested();
    void readerCannotUpgrade();
    void situations_data();
    void situations();
    void isLockedProbe_data();
    void isLockedProbe();
    void readProbe_data();
    void readProbe();
    void waitsWithoutTimeout();
    void nullItem();
    void releaseFromAnotherThread();
    void ownerTokenIsNotTheThread();
    void waitingThrowsNothing();
    void stressRandomTree();

private:
    std::unique_ptr<TestVault> m_vault;
    // These three point into the tree under m_vault and are not deleted here. init() sets them
    // anew, so they must not be kept past the next reset of m_vault.
    VYRFolder *m_folder = nullptr;
    VYRFolder *m_sub = nullptr;
    VYRFile *m_file = nullptr;
    VYRItem *byName(const QString &name);
};

// Runs before each test function and each data row, so every row starts from unlocked items in the
// chain V/F/S/x.
void TestItemLock::init()
{
    m_vault.reset(new TestVault(QStringLiteral("V"), QString()));
    m_folder = m_vault->addFolder(QStringLiteral("F"));
    m_sub = m_folder->addFolder(QStringLiteral("S"));
    m_file = m_sub->addFile_imp();
    m_file->setName_imp(QStringLiteral("x"));
}

// Maps the names in the data tables to nodes of the tree. Any name but the three tested ones gives
// the file.
VYRItem *TestItemLock::byName(const QString &name)
{
    if (name == QLatin1String("vault"))
        return m_vault.get();
    if (name == QLatin1String("folder"))
        return m_folder;
    if (name == QLatin1String("sub"))
        return m_sub;
    return m_file;
}

void TestItemLock::recursiveAndNested()
{
    ItemReadWriteLock lock;
    QVERIFY(!lock.hasState()); // a free lock keeps no block
    QVERIFY(lock.tryLockForWrite(5));
    QVERIFY(lock.hasState());
    QVERIFY(lock.tryLockForRead(0)); // nested read, no wait
    QVERIFY(lock.tryLockForWrite(0)); // recursive write
    // Write, read, write: three holds by one owner, of which one is a read nested in the write.
    QCOMPARE(lock.lockCount(), 3);
    QCOMPARE(lock.nestedReadCount(), 1);
    QVERIFY(lock.ownerId() != 0);
    // Any order of release ends with the lock free.
    lock.unlock();
    lock.unlock();
    // Two of the three holds are back; the owner has to stay until the last one goes.
    QVERIFY(lock.ownerId() != 0);
    lock.unlock();
    QCOMPARE(lock.lockCount(), 0);
    QCOMPARE(lock.ownerId(), quintptr(0));
    QCOMPARE(lock.nestedReadCount(), 0);
    QVERIFY(!lock.hasState());
    lock.unlock(); // not held: logged, nothing changes
    QCOMPARE(lock.lockCount(), 0);
    QVERIFY(!lock.hasState());

    // The same through lockers on an item.
    {
        // The scope's end releases in the order w2, r, w, so the first write hold is the last to
        // go.
        VYRItemTryLocker w(m_folder, true, 100);
        VYRItemTryLocker r(m_folder, false, 100);
        VYRItemTryLocker w2(m_folder, true, 100, true);
        QVERIFY(w.ok() && r.ok() && w2.ok());
    }
    QCOMPARE(m_folder->lock().lockCount(), 0);
    QCOMPARE(m_folder->lock().ownerId(), quintptr(0));
}

void TestItemLock::readerCannotUpgrade()
{
    VYRItemTryLocker r(m_folder, false, 100);
    QElapsedTimer t;
    t.start();
    // The same thread asks to write while its own read hold stands. Even the only reader is not
    // upgraded: the attempt waits out its 60 ms and then throws.
    QCOMPARE(codeOf([&] { VYRItemTryLocker w(m_folder, true, 60); }), int(ErrorCode::ItemLocked));
    QVERIFY(t.elapsed() >= 60);
    // The one hold is that of r; the refused writer has left none.
    QCOMPARE(m_folder->lock().lockCount(), 1);
    QVERIFY(m_folder->lock().hasState());
    QVERIFY(!m_sub->lock().hasState()); // only probed
}

void TestItemLock::situations_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("heldWrite");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("desc");
    QTest::addColumn<bool>("ok");

    QTest::newRow("reader/reader") << "folder" << false << "folder" << false << false << true;
    QTest::newRow("reader/writer") << "folder" << false << "folder" << true << false << false;
    QTest::newRow("writer/reader") << "folder" << true << "folder" << false << false << false;
    QTest::newRow("writer/writer") << "folder" << true << "folder" << true << false << false;
    // The folder itself is free here. The refusal comes from the writer on its ancestor, and the
    // next row shows the same from further up.
    QTest::newRow("ancestor W, read below") << "vault" << true << "folder" << false << false << false;
    QTest::newRow("ancestor W, deep") << "vault" << true << "file" << false << false << false;
    QTest::newRow("ancestor R, write below") << "vault" << false << "folder" << true << false << true;
    // This row and the next differ only in desc: without it a write does not look at holds below
    // the target, with it a reader two levels down is enough to refuse.
    QTest::newRow("descendant R, no probe") << "file" << false << "folder" << true << false << true;
    QTest::newRow("descendant R, probe") << "file" << false << "folder" << true << true << false;
    QTest::newRow("descendant W, probe") << "file" << true << "folder" << true << true << false;
    // For a read, desc changes nothing: even a writer below the target does not hinder it.
    QTest::newRow("descendant W, read probe") << "file" << true << "folder" << false << true << true;
    // The held item lies below the target, as sub is in folder and folder in vault. A read without
    // desc does not look down.
    QTest::newRow("sibling branch") << "sub" << true << "vault" << false << false << true;
}

void TestItemLock::situations()
{
    QFETCH(QString, held);
    QFETCH(bool, heldWrite);
    QFETCH(QString, target);
    QFETCH(bool, write);
    QFETCH(bool, desc);
    QFETCH(bool, ok);

    Holder holder(byName(held), heldWrite);
    QVERIFY(holder.held());
    // Each refused row costs the full 60 ms, as the holder does not let go before the attempt is
    // over.
    const int code = codeOf([&] { VYRItemTryLocker l(byName(target), write, 60, desc); });
    QCOMPARE(code, ok ? 0 : int(ErrorCode::ItemLocked));
    // A failed locker leaves nothing of its own held.
    holder.release();
    // The holder's thread has been joined, so a count above 0 could only come from the locker
    // tried above. Ancestors and descendants are checked too, since an attempt looks at them as
    // well.
    for (VYRItem *item : {static_cast<VYRItem *>(m_vault.get()), static_cast<VYRItem *>(m_folder),
                          static_cast<VYRItem *>(m_sub), static_cast<VYRItem *>(m_file)})
        QCOMPARE(item->lock().lockCount(), 0);
}

// The probe asks the item itself and, for write, what lies below it in
// memory; not its ancestors, which the lockers ask.
void TestItemLock::isLockedProbe_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("heldWrite");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("locked");

    QTest::newRow("reader/reader") << "folder" << false << "folder" << false << false;
    QTest::newRow("reader/writer") << "folder" << false << "folder" << true << true;
    QTest::newRow("writer/reader") << "folder" << true << "folder" << false << true;
    QTest::newRow("file writer/file reader") << "file" << true << "file" << false << true;
    QTest::newRow("descendant W, write") << "file" << true << "folder" << true << true;
    // The file is three levels below the vault, so the look downward has to cover the whole
    // subtree and not just the direct children.
    QTest::newRow("descendant R, write") << "file" << false << "vault" << true << true;
    QTest::newRow("descendant W, read") << "file" << true << "folder" << false << false;
    QTest::newRow("ancestor W") << "vault" << true << "folder" << true << false;
    QTest::newRow("parent W") << "sub" << true << "file" << true << false;
}

void TestItemLock::isLockedProbe()
{
    QFETCH(QString, held);
    QFETCH(bool, heldWrite);
    QFETCH(QString, target);
    QFETCH(bool, write);
    QFETCH(bool, locked);

    {
        Holder holder(byName(held), heldWrite);
        QVERIFY(holder.held());
        QCOMPARE(byName(target)->isLocked(write, 30), locked);
        holder.release();
    }
    // Asks for write, the stricter question: it is answered with no only when the target and what
    // lies below it are free.
    QVERIFY(!byName(target)->isLocked(true, 30));
    {
        // The owner's own hold is no conflict.
        VYRItemTryLocker own(byName(target), true, 100);
        QVERIFY(!byName(target)->isLocked(true, 30));
    }
    // Holder and own are gone by now, so a count above 0 would be a hold that isLocked() itself
    // left behind.
    for (VYRItem *item : {static_cast<VYRItem *>(m_vault.get()), static_cast<VYRItem *>(m_folder),
                          static_cast<VYRItem *>(m_sub), static_cast<VYRItem *>(m_file)})
        QCOMPARE(item->lock().lockCount(), 0);
}

// The look the lockers take at every ancestor answers as a read attempt
// without a wait would, and leaves the lock exactly as it was: no hold, no
// block made for a free lock, no release noted for waiters.
void TestItemLock::readProbe_data()
{
    QTest::addColumn<QString>("holds");
    QTest::addColumn<bool>("readable");
    QTest::newRow("free") << "" << true;
    QTest::newRow("read by another") << "other R" << true;
    QTest::newRow("written by another") << "other W" << false;
    // The holds are taken in the order listed. The write has to come first, since a reader cannot
    // upgrade.
    QTest::newRow("written by another, read by it too") << "other W,other R" << false;
    QTest::newRow("written by the asker") << "own W" << true;
    QTest::newRow("read by the asker") << "own R" << true;
    QTest::newRow("read by the asker and another") << "own R,other R" << true;
}

void TestItemLock::readProbe()
{
    QFETCH(QString, holds);
    QFETCH(bool, readable);
    // Two tokens let a single thread play two owners, so the test needs no second thread.
    const ItemLockOwner own = ItemLockOwner::makeToken();
    const ItemLockOwner other = ItemLockOwner::makeToken();
    ItemReadWriteLock lock;
    int held = 0;
    for (const QString &hold : holds.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const ItemLockOwner by = hold.startsWith(QLatin1String("own")) ? own : other;
        // With a time-out of 0 each hold must be granted at once; a row whose holds exclude each
        // other fails here.
        QVERIFY(hold.endsWith(QLatin1Char('W')) ? lock.tryLockForWrite(0, by) : lock.tryLockForRead(0, by));
        ++held;
    }
    const bool hadState = lock.hasState();
    // Taken just before the probe. The count is not tied to this lock, so the comparison below
    // relies on nothing else releasing an item in between.
    const quint64 releases = itemReleaseCount();
    QCOMPARE(lock.readableBy(own), readable);
    QCOMPARE(lock.lockCount(), held);
    QCOMPARE(lock.hasState(), hadState);
    QCOMPARE(itemReleaseCount(), releases);

    // A read attempt without a wait agrees.
    const bool granted = lock.tryLockForRead(0, own);
    QCOMPARE(granted, readable);
    // A granted read is one hold more and must go back before the loop. For "own R,other R" held
    // is 2, the attempt makes it 3, and one unlock plus two free the lock. unlock() names no
    // owner, so the same call returns the holds of both.
    if (granted)
        lock.unlock();
    for (int i = 0; i < held; ++i)
        lock.unlock();
    QVERIFY(!lock.hasState());
    QVERIFY(lock.readableBy(own));
    QVERIFY(!lock.hasState());
}

void TestItemLock::waitsWithoutTimeout()
{
    auto holder = std::make_unique<Holder>(m_folder, true);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        holder->release();
    });
    QElapsedTimer t;
    t.start();
    {
        // The writer sits on the parent folder, not on m_sub, so this also shows that -1 waits
        // without limit for an ancestor.
        VYRItemTryLocker l(m_sub, false, -1);
        QVERIFY(l.ok());
    }
    // The releaser may begin its sleep of 80 ms before t is started, so the bound is set lower, at
    // 60.
    QVERIFY(t.elapsed() >= 60);
    // The thread uses holder by reference and has to end before holder goes.
    releaser.join();
}

void TestItemLock::nullItem()
{
    // A null item is refused with a code of its own, so a caller can tell it from a busy lock.
    QCOMPARE(codeOf([] { VYRItemTryLocker l(nullptr, false, 10); }), int(ErrorCode::InvalidPointer));
}

void TestItemLock::releaseFromAnotherThread()
{
    // A handle takes the lock on one thread and is closed on another.
    std::unique_ptr<VYRItemTryLocker> handle;
    std::thread opener([&] { handle.reset(new VYRItemTryLocker(m_file, true, 100)); });
    opener.join();
    QVERIFY(handle && handle->ok());
    // The opening thread has ended, yet its write hold stands and shuts out even a read from here.
    QCOMPARE(codeOf([&] { VYRItemTryLocker l(m_file, false, 30); }), int(ErrorCode::ItemLocked));
    std::thread closer([&] { handle.reset(); });
    closer.join();
    QCOMPARE(m_file->lock().lockCount(), 0);
    QCOMPARE(m_file->lock().ownerId(), quintptr(0));
    // A new write from a third thread shows that the lock is free in use and not only by its
    // counters. On a failure QCOMPARE leaves just the lambda, so the join still runs.
    std::thread third([&] {
        QCOMPARE(codeOf([&] { VYRItemTryLocker l(m_file, true, 100); }), 0);
    });
    third.join();

    // The bare lock: write with nested reads, all given back elsewhere.
    ItemReadWriteLock lock;
    std::thread a([&] {
        QVERIFY(lock.tryLockForWrite(5));
        QVERIFY(lock.tryLockForRead(5));
    });
    a.join();
    std::thread b([&] {
        // This thread does not own the write and is refused. Its two unlock() calls then return
        // the two holds of thread a, the write and the nested read, and only after both can it
        // write itself.
        QVERIFY(!lock.tryLockForRead(5));
        lock.unlock();
        lock.unlock();
        QVERIFY(lock.tryLockForWrite(5));
        lock.unlock();
    });
    b.join();
    QCOMPARE(lock.lockCount(), 0);
    QCOMPARE(lock.ownerId(), quintptr(0));
}

namespace {
std::atomic<int> g_throwLines{0};
// Message handlers serve the whole process and may be called from any thread, hence the atomic
// counter. Messages are not passed on, so nothing logged while this is installed gets printed.
void countThrows(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // The count rests on this wording; if the logged text changes, the test sees 0 lines and
    // fails.
    if (message.startsWith(QLatin1String("Throwing exception")))
        ++g_throwLines;
}
}

// A busy lock is the common case under load: waiting for it builds and logs
// no exception per try, only the final one at the time-out.
void TestItemLock::waitingThrowsNothing()
{
    VYRFolder *folder = m_vault->addFolder(QStringLiteral("held"));
    VYRFile *file = folder->addFile_imp();
    Holder holder(folder, true);
    QVERIFY(holder.held());
    g_throwLines = 0;
    QtMessageHandler previous = qInstallMessageHandler(countThrows);
    bool timedOut = false;
    try {
        VYRItemTryLocker locker(file, true, 200);
    } catch (const VYRException &e) {
        timedOut = e.code() == ErrorCode::ItemLocked;
    }
    // Put back before the first check, because a failing QVERIFY returns at once and would leave
    // the counting handler in place for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(timedOut);
    QCOMPARE(g_throwLines.load(), 1);
}

void TestItemLock::ownerTokenIsNotTheThread()
{
    const ItemLockOwner handleToken = ItemLockOwner::makeToken();
    auto handle = std::make_unique<VYRItemTryLocker>(m_file, true, 100, false, handleToken);
    // The same thread serving another request is not the handle.
    QCOMPARE(codeOf([&] { VYRItemTryLocker l(m_file, false, 30); }), int(ErrorCode::ItemLocked));
    // The thread is the same as in the line above, but the token is the handle's, so this is a
    // nested read by the owner and is granted.
    QCOMPARE(codeOf([&] { VYRItemTryLocker l(m_file, false, 30, false, handleToken); }), 0);
    handle.reset();
    QCOMPARE(m_file->lock().lockCount(), 0);
}

void TestItemLock::stressRandomTree()
{
    // Many threads lock random items in random order, often two at once
    // (the second while holding the first): no deadlock, only code 13, and
    // the holds exclude each other as their modes say.
    TestVault vault(QStringLiteral("V"), QString());
    // Index 0 is the vault; each of the 4 folders adds itself, a subfolder and 3 files, which
    // makes 21 items.
    std::vector<VYRItem *> items{&vault};
    for (int f = 0; f < 4; ++f) {
        VYRFolder *folder = vault.addFolder(QStringLiteral("f%1").arg(f));
        items.push_back(folder);
        VYRFolder *sub = folder->addFolder(QStringLiteral("s"));
        items.push_back(sub);
        for (int i = 0; i < 3; ++i) {
            VYRFile *file = sub->addFile_imp();
            file->setName_imp(QStringLiteral("x%1").arg(i));
            items.push_back(file);
        }
    }
    // The test's own tally of who is inside an item, kept apart from the lock's counters so that
    // it can prove them wrong.
    struct Use
    {
        std::atomic<int> readers{0};
        std::atomic<int> writers{0};
    };
    // Atomics can be neither copied nor moved, so the vector gets its full size here and cannot
    // grow later.
    std::vector<Use> uses(items.size());
    std::atomic<int> violations{0};
    std::atomic<int> granted{0};
    std::atomic<int> timedOut{0};
    std::atomic<int> otherErrors{0};

    // Locks items[i], checks the tally, runs inner and takes the tally back before l is destroyed.
    // The tally therefore rises and falls only while the lock is held.
    const auto hold = [&](size_t i, bool write, bool desc, const std::function<void()> &inner) {
        VYRItemTryLocker l(items[i], write, 40, desc);
        ++granted;
        if (write) {
            if (uses[i].writers.fetch_add(1) != 0 || uses[i].readers.load() != 0)
                ++violations;
        } else {
            // A reader counts itself first and then looks for writers, a writer the other way
            // round. If two holds overlap, the later of them sees the earlier one.
            uses[i].readers.fetch_add(1);
            if (uses[i].writers.load() != 0)
                ++violations;
        }
        inner();
        if (write)
            uses[i].writers.fetch_sub(1);
        else
            uses[i].readers.fetch_sub(1);
    };

    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value, because the loop changes it while the threads are starting.
        threads.emplace_back([&, t] {
            // Fixed seeds make the picks of each thread repeatable; how the threads interleave
            // still varies.
            std::mt19937 rng(1234u + unsigned(t));
            std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
            while (clock.elapsed() < 1200) {
                const size_t a = pick(rng);
                const size_t b = pick(rng);
                const bool wa = rng() % 2;
                const bool wb = rng() % 2;
                try {
                    hold(a, wa, rng() % 2, [&] {
                        // The same owner may lock one item twice, which the tally would take for
                        // an overlap: a second write would find writers at 1 and count a
                        // violation.
                        if (a != b) {
                            // Caught here and not by the outer catch: an exception passing through
                            // the outer hold() would skip its fetch_sub and leave the tally of
                            // item a raised for good.
                            try {
                                hold(b, wb, rng() % 2, [] { std::this_thread::yield(); });
                            } catch (const VYRException &e) {
                                e.code() == ErrorCode::ItemLocked ? ++timedOut : ++otherErrors;
                            }
                        }
                    });
                } catch (const VYRException &e) {
                    e.code() == ErrorCode::ItemLocked ? ++timedOut : ++otherErrors;
                }
            }
        });
    }
    for (auto &t : threads)
        t.join();
    // The loops stop at 1200 ms and an attempt asks for 40 ms at most, so running past 5000 means
    // that waits do not keep to their time-outs.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(violations.load(), 0);
    QCOMPARE(otherErrors.load(), 0);
    // Without a single grant the checks above would pass having tested nothing.
    QVERIFY(granted.load() > 0);
    for (VYRItem *item : items) {
        QCOMPARE(item->lock().lockCount(), 0);
        QCOMPARE(item->lock().ownerId(), quintptr(0));
        QVERIFY(!item->lock().hasState());
    }
    qInfo() << "granted" << granted.load() << "timed out" << timedOut.load();
}

QTEST_GUILESS_MAIN(TestItemLock)
#include "tst_itemlock.moc"
