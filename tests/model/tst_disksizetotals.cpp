// The sums of sizes on disk a folder keeps between changes: after each kind
// of change, and beside changes on other threads, every folder answers what
// a fresh walk over its children sums, and its record in the saved index
// carries it.
#include "modeltestvault.h"

#include "vyrexception.h"
#include "vyritemtrylocker.h"

#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

class TestDiskSizeTotals : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void totalsFollowChanges_data();
    void totalsFollowChanges();
    void totalsStayRightBesideConcurrentChanges();

private:
    // What the record of a container carries, summed afresh: a container
    // not loaded counts with its stored size.
    static qint64 freshSum(VYRItemContainer *c);
    void compareAll();
    VYRFile *addFile(VYRItemContainer *c, const QString &name, qint64 disk);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<TestVault> m_vault;
    VYRFolder *m_a = nullptr;
    VYRFolder *m_b = nullptr; // in a
    VYRFolder *m_c = nullptr;
};

qint64 TestDiskSizeTotals::freshSum(VYRItemContainer *c)
{
    if (!c->isLoaded())
        return c->storedDiskSize();
    qint64 total = 0;
    for (VYRItem *child : c->children()) {
        auto *sub = qobject_cast<VYRItemContainer *>(child);
        total += sub ? freshSum(sub) : child->storedDiskSize();
    }
    return total;
}

void TestDiskSizeTotals::compareAll()
{
    bool cancel = false;
    m_vault->visitContainers(
        [](VYRItemContainer *c) {
            if (c->isLoaded())
                QCOMPARE(c->getDiskSize(), freshSum(c));
        },
        &cancel);
}

VYRFile *TestDiskSizeTotals::addFile(VYRItemContainer *c, const QString &name, qint64 disk)
{
    VYRFile *file = c->addFile();
    file->setName(name);
    file->setDiskSize(disk);
    return file;
}

void TestDiskSizeTotals::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_vault.reset(new TestVault(QStringLiteral("Vault"), m_dir->path()));
    m_a = m_vault->addFolder(QStringLiteral("a"));
    m_b = m_a->addFolder(QStringLiteral("b"));
    m_c = m_vault->addFolder(QStringLiteral("c"));
    addFile(m_vault.data(), QStringLiteral("top.txt"), 1000);
    addFile(m_a, QStringLiteral("a1.txt"), 2000);
    addFile(m_a, QStringLiteral("a2.txt"), 3000);
    addFile(m_b, QStringLiteral("b1.txt"), 4000);
    addFile(m_c, QStringLiteral("c1.txt"), 5000);
    QCOMPARE(m_vault->save(), 0);
}

void TestDiskSizeTotals::cleanup()
{
    m_vault.reset();
    m_dir.reset();
}

void TestDiskSizeTotals::totalsFollowChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("file added") << "add";
    QTest::newRow("file deleted") << "delete";
    QTest::newRow("file moved to another folder") << "move";
    QTest::newRow("folder moved to another folder") << "move folder";
    QTest::newRow("file grown") << "resize";
    QTest::newRow("file record read again, as a replay does") << "record";
    QTest::newRow("folder unloaded") << "unload";
    QTest::newRow("folder unloaded, its record read again") << "unloaded record";
    QTest::newRow("folder unloaded and loaded") << "reload";
    QTest::newRow("folder emptied") << "delete all";
}

void TestDiskSizeTotals::totalsFollowChanges()
{
    QFETCH(QString, change);
    compareAll(); // every sum is kept now
    VYRItem *a1 = m_a->findChild(QStringLiteral("a1.txt"));
    VYRItem *b1 = m_b->findChild(QStringLiteral("b1.txt"));
    if (change == "add") {
        addFile(m_b, QStringLiteral("b2.txt"), 700);
    } else if (change == "delete") {
        QVERIFY(m_b->deleteItem(QStringLiteral("b1.txt")));
    } else if (change == "move" || change == "move folder") {
        VYRItem *item = change == "move" ? a1 : static_cast<VYRItem *>(m_b);
        m_a->removeChild(item);
        m_c->attachItemLocked(item);
    } else if (change == "resize") {
        b1->setDiskSize(b1->storedDiskSize() + 4096);
    } else if (change == "record") {
        b1->assignRecord(b1->getName(), b1->getId(), 1, 9999, StoredDateTime::currentLocal(),
                         StoredDateTime::currentLocal(), 0);
    } else if (change == "unload" || change == "unloaded record" || change == "reload") {
        QCOMPARE(m_b->save(), 0);
        m_b->unloadChildren();
        m_b->setLoaded(false);
        if (change == "unloaded record")
            m_b->assignRecord(m_b->getName(), m_b->getId(), 1, 123456, StoredDateTime::currentLocal(),
                              StoredDateTime::currentLocal(), 0);
        if (change == "reload")
            QCOMPARE(m_b->getCount(), 1);
    } else if (change == "delete all") {
        m_a->deleteAll();
    }
    compareAll();

    // The records written carry the same sums: a fresh load of the saved
    // vault finds each folder's stored size equal to what the tree sums.
    m_vault->markModified();
    m_a->markModified();
    m_c->markModified();
    QCOMPARE(m_vault->save(), 0);
    TestVault back(QStringLiteral("Vault"), m_dir->path(), 3, 3, m_vault->getKey());
    back.setId(m_vault->getId());
    back.setLoaded(false);
    QCOMPARE(back.load(), 0);
    for (VYRItem *item : back.children()) {
        auto *folder = qobject_cast<VYRItemContainer *>(item);
        if (!folder)
            continue;
        auto *mine = qobject_cast<VYRItemContainer *>(m_vault->findChild(folder->getName()));
        QVERIFY(mine);
        QCOMPARE(folder->storedDiskSize(), freshSum(mine));
    }
}

void TestDiskSizeTotals::totalsStayRightBesideConcurrentChanges()
{
    VYRItem *a2 = m_a->findChild(QStringLiteral("a2.txt"));
    VYRItem *b1 = m_b->findChild(QStringLiteral("b1.txt"));
    std::atomic<bool> stop{false};
    // The drive grows a file without its folder's lock.
    std::thread grower([&] {
        for (qint64 n = 1; !stop.load(); ++n)
            b1->setDiskSize(4000 + (n % 977));
    });
    // Files come and go and move between folders under the folders' locks.
    std::thread mover([&] {
        for (int n = 0; !stop.load(); ++n) {
            try {
                VYRItemContainer *from = n % 2 ? m_c : m_a;
                VYRItemContainer *to = n % 2 ? m_a : m_c;
                {
                    VYRItemTryLocker fromLock(from, true, VYRLockTimeouts::standard());
                    from->removeChild_imp(a2);
                }
                to->attachItemLocked(a2);
                VYRFile *made = m_b->addFile();
                made->setDiskSize(n);
                VYRItemTryLocker bLock(m_b, true, VYRLockTimeouts::standard());
                m_b->removeItemObject(made);
            } catch (const VYRException &) {
                // A hold taken longer than the timeout: tried again.
            }
        }
    });
    // Saves read the sums meanwhile, each folder under its own lock.
    for (int round = 0; round < 60; ++round) {
        m_a->markModifiedLocked();
        m_c->markModifiedLocked();
        m_vault->save();
    }
    stop.store(true);
    grower.join();
    mover.join();
    compareAll();
}

QTEST_GUILESS_MAIN(TestDiskSizeTotals)
#include "tst_disksizetotals.moc"
