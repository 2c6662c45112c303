/*
 * Checks how containers name, find, rename, move, sort and delete their children. Tests build a
 * small tree under a TestVault, change it through the container's methods and compare the
 * children, their order and, for deletions, the files on disk. Tests with a _data partner run once
 * for each row. Where deletion may leave work on the global thread pool, the test waits for the
 * pool before it looks at the disk. Two tests hold an item locked from a second thread to see an
 * operation refused.
 */
#include "modeltestvault.h"
#include "vyrexception.h"
#include "vyritemtrylocker.h"
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <condition_variable>
#include <random>
#include <thread>

namespace {
// Turns a thrown VYRException into its code, so that it can be compared like a value. 0 means that
// f returned normally; exceptions of other types pass through.
int codeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VYRException &e) {
        return e.code();
    }
    return 0;
}

// Holds a write lock on an item from another thread, as an open handle of
// the virtual drive does.
class Holder
{
public:
    // Returns only once the thread has got past the locker, so the caller's next operation meets
    // the held item.
    explicit Holder(VYRItem *item)
    {
        // Started in the body, not in an initialiser: m_thread is declared first, so the mutex,
        // condition variable and flags that the thread uses would not have been constructed yet.
        m_thread = std::thread([this, item] {
            VYRItemTryLocker locker(item, true, 2000);
            std::unique_lock<std::mutex> g(m_mutex);
            m_held = true;
            m_cv.notify_all();
            // Waiting gives up m_mutex but not the item: the locker lives until the lambda ends.
            m_cv.wait(g, [this] { return m_release; });
        });
        std::unique_lock<std::mutex> g(m_mutex);
        // The predicate also covers a thread that set m_held and notified before this wait began.
        m_cv.wait(g, [this] { return m_held; });
    }
    ~Holder()
    {
        {
            // Changed under the mutex, so the thread cannot miss it between testing m_release and
            // going to sleep.
            std::lock_guard<std::mutex> g(m_mutex);
            m_release = true;
        }
        m_cv.notify_all();
        // The locker is destroyed before the thread ends, so after the join the item is no longer
        // held.
        m_thread.join();
    }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_held = false;
    bool m_release = false;
};

// Keeps the list order, so comparing the result checks the order of the children as well as their
// names.
QStringList names(VYRItemContainer *c)
{
    QStringList out;
    for (VYRItem *item : c->children())
        out << item->getName();
    return out;
}

void touch(const QString &path)
{
    // The physical folder of a new item may not exist yet, and opening a file does not create its
    // folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed QVERIFY returns from this helper only; the test is marked as failed but the calling
    // function goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("data");
}
}

class TestContainers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { VYRLockTimeouts::setStandard(100); }
    void cleanupTestCase() { VYRLockTimeouts::reset(); }
    void uniqueNames_data();
    void uniqueNames();
    void uniqueFileName();
    void invalidNames_data();
    void invalidNames();
    void rename_data();
    void rename();
    void renameHeldDescendant();
    void paths_data();
    void paths();
    void deleteFolderRemovesEverythingBelow();
    void deleteHeldItems();
    void removeAndUnload();
    void sort_data();
    void sort();
    void folderCountOfUnloadedVault();
    void treeWalks();
    void nameLookupFollowsChanges();
    void nameLookupAgreesWithList_data();
    void nameLookupAgreesWithList();
};

void TestContainers::uniqueNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList{"Docs"} << "Photos" << "Photos";
    // The clash ignores case, yet the added spelling is the one that gets the number.
    QTest::newRow("other case") << QStringList{"Docs"} << "docs" << "docs_1";
    // DOCS meets Docs and DOCS_1 would meet docs_1, so 2 is the first free number.
    QTest::newRow("next number") << QStringList{"Docs", "docs_1"} << "DOCS" << "DOCS_2";
    // The number goes behind the whole name; the extension gets no special treatment.
    QTest::newRow("after the extension") << QStringList{"report.txt"} << "Report.txt"
                                         << "Report.txt_1";
    // The lowest free number is taken, not the highest plus one: a_2 exists, a_1 does not.
    QTest::newRow("gap is used") << QStringList{"a", "a_2"} << "a" << "a_1";
}

void TestContainers::uniqueNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, added);
    QFETCH(QString, expected);
    TestVault vault(QStringLiteral("V"), QString());
    for (const QString &name : existing)
        vault.addFolder(name);
    QCOMPARE(vault.addFolder(added)->getName(), expected);
    // A clash must make a new child, not hand back the one that already has the name.
    QCOMPARE(vault.getCount(), existing.size() + 1);
}

void TestContainers::uniqueFileName()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("vault"))));
    TestVault vault(QStringLiteral("V"), dir.filePath(QStringLiteral("vault")));
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    const QString disk = dir.filePath(QStringLiteral("report.txt"));
    touch(disk);
    VYRFile *first = folder->addFile(disk);
    // Now the names differ only in case. The second addition of the same disk file must still
    // clash, and it keeps the spelling from the disk, giving report.txt_1.
    first->setName(QStringLiteral("Report.txt"));
    VYRFile *second = folder->addFile(disk);
    QCOMPARE(second->getName(), QStringLiteral("report.txt_1"));
    QCOMPARE(folder->getCount(), 2);
    // The physical file's folder exists for the encryption to come.
    QVERIFY(QFileInfo(second->getFullPhysicalFileName()).absoluteDir().exists());
}

void TestContainers::invalidNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dotdot") << "..";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("up") << "../../etc";
    // The length of 3 keeps the y behind the NUL; without it the string would end there and be the
    // valid name x.
    QTest::newRow("nul") << QString::fromUtf16(u"x\u0000y", 3);
}

void TestContainers::invalidNames()
{
    QFETCH(QString, name);
    TestVault vault(QStringLiteral("V"), QString());
    vault.addFolder(QStringLiteral("ok"));
    QCOMPARE(codeOf([&] { vault.addFolder(name); }), int(ErrorCode::InvalidFileName));
    QCOMPARE(codeOf([&] { vault.renameItem(QStringLiteral("ok"), name); }),
             int(ErrorCode::InvalidFileName));
    // Both refused calls must leave no trace: no extra child, and the old one still under its
    // name.
    QCOMPARE(names(&vault), QStringList{"ok"});
}

void TestContainers::rename_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("after");
    // The renamed child keeps its place in the list, so Summary stays in front of Other.
    QTest::newRow("new name") << "Report" << "Summary" << 0 << QStringList{"Summary", "Other"};
    // A change of case alone raises no error but has no effect either: the name stays Report.
    QTest::newRow("case only") << "Report" << "report" << 0 << QStringList{"Report", "Other"};
    QTest::newRow("old name in other case") << "REPORT" << "New" << 0
                                            << QStringList{"New", "Other"};
    // The target is compared without case too, so other collides with Other.
    QTest::newRow("onto existing") << "Report" << "other" << 1 << QStringList{"Report", "Other"};
    // An unknown old name is passed over silently, with code 0 and an unchanged list.
    QTest::newRow("missing") << "Nothing" << "New" << 0 << QStringList{"Report", "Other"};
}

void TestContainers::rename()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(int, code);
    QFETCH(QStringList, after);
    TestVault vault(QStringLiteral("V"), QString());
    vault.addFolder(QStringLiteral("Report"));
    vault.addFolder(QStringLiteral("Other"));
    QString message;
    int got = 0;
    // Caught by hand because codeOf() would lose the message, which is compared below.
    try {
        vault.renameItem(oldName, newName);
    } catch (const VYRException &e) {
        got = e.code();
        message = e.message();
    }
    QCOMPARE(got, code);
    if (code == 1)
        QCOMPARE(message, QStringLiteral("Duplicate item name."));
    QCOMPARE(names(&vault), after);
}

// Renaming a folder also depends on the items below it: one held file in F is enough to refuse the
// rename, and F must then still have its old name.
void TestContainers::renameHeldDescendant()
{
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    VYRFile *file = folder->addFile_imp();
    Holder holder(file);
    QCOMPARE(codeOf([&] { vault.renameItem(QStringLiteral("F"), QStringLiteral("G")); }),
             int(ErrorCode::ItemLocked));
    QCOMPARE(folder->getName(), QStringLiteral("F"));
}

void TestContainers::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // vault path of the result, "-" for null
    // The vault's own path is the empty string, so an empty expectation means that the vault was
    // found, while "-" means that nothing was.
    QTest::newRow("root") << "/" << "";
    QTest::newRow("leading slash") << "/F/S/x" << "/F/S/x";
    QTest::newRow("no leading slash") << "F/S/x" << "/F/S/x";
    QTest::newRow("other case") << "f/s/X" << "/F/S/x";
    QTest::newRow("folder") << "F/S" << "/F/S";
    // y is a file, so no path can lead on below it.
    QTest::newRow("through a file") << "F/y/z" << "-";
    // Null for an item look-up, although getFolderByPath() accepts the same ending, as paths()
    // checks with /F/S/.
    QTest::newRow("trailing slash") << "F/S/" << "-";
    // The two look-ups differ here as well: an empty path names no item, but as a folder path it
    // means the vault.
    QTest::newRow("empty") << "" << "-";
    QTest::newRow("missing") << "/F/nothing" << "-";
}

void TestContainers::paths()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *f = vault.addFolder(QStringLiteral("F"));
    // The tree for every row: F holds the folder S and the file y, and S holds the file x.
    f->addFolder(QStringLiteral("S"))->addFile_imp()->setName_imp(QStringLiteral("x"));
    f->addFile_imp()->setName_imp(QStringLiteral("y"));
    VYRItem *item = vault.getItemByPath(path);
    QCOMPARE(item ? item->getVaultPath_imp() : QStringLiteral("-"), expected);

    QCOMPARE(vault.getFolderByPath(QString()), &vault);
    QCOMPARE(vault.getFolderByPath(QStringLiteral("/")), &vault);
    QCOMPARE(vault.getFolderByPath(QStringLiteral("/F/S/"))->getName(), QStringLiteral("S"));
    QCOMPARE(vault.getFolderByPath(QStringLiteral("f/s"))->getName(), QStringLiteral("S"));
    // The path exists but ends at a file, which is no answer to a request for a folder.
    QCOMPARE(vault.getFolderByPath(QStringLiteral("F/y")), nullptr);
}

void TestContainers::deleteFolderRemovesEverythingBelow()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("vault"));
    QUuid vaultId;
    QStringList files;
    const VYRKey key;
    {
        TestVault vault(QStringLiteral("V"), root, 3, 3, key);
        vaultId = vault.getId();
        VYRFolder *f = vault.addFolder(QStringLiteral("F"));
        VYRFolder *s = f->addFolder(QStringLiteral("S"));
        VYRFolder *deep = s->addFolder(QStringLiteral("D"));
        for (VYRItemContainer *c : {static_cast<VYRItemContainer *>(f),
                                    static_cast<VYRItemContainer *>(s),
                                    static_cast<VYRItemContainer *>(deep)}) {
            // This makes a record without content, so touch() puts a file at its physical path for
            // the deletion to remove.
            VYRFile *file = c->addFile_imp();
            touch(file->getFullPhysicalFileName());
            files << file->getFullPhysicalFileName();
        }
        // A sibling that the deletion of F must leave alone.
        vault.addFolder(QStringLiteral("Keep"))->addFile_imp();
        QCOMPARE(vault.save(), 0);
        files << f->getIndexFilePhysicalName(false) << s->getIndexFilePhysicalName(false)
              << deep->getIndexFilePhysicalName(false);
    }
    // Checked before the deletion, since a file that never existed would pass the later check for
    // absence.
    for (const QString &p : qAsConst(files))
        QVERIFY2(QFileInfo::exists(p), qPrintable(p));

    // Reopened: F is loaded, S and D below it are not.
    TestVault vault(QStringLiteral("V"), root, 3, 3, key);
    // Has to come before load(), because the vault's index file is named after its id. The loaded
    // flag is cleared since the constructor sets it.
    vault.setId(vaultId);
    vault.setLoaded(false);
    QCOMPARE(vault.load(), 0);
    auto *f = static_cast<VYRItemContainer *>(vault.findChild(QStringLiteral("F")));
    QCOMPARE(f->load(), 0);
    QVERIFY(!static_cast<VYRItemContainer *>(f->findChildExact(QStringLiteral("S")))->isLoaded());
    QVERIFY(!vault.isModified());

    // S and D are not in memory, so the deletion has to read their indexes to learn what lies
    // below. Six files must go: three contents and three indexes.
    QVERIFY(vault.deleteItem(QStringLiteral("f")));
    // Lets removals queued on the pool finish, so the checks below see the final state of the
    // disk.
    QThreadPool::globalInstance()->waitForDone();
    for (const QString &p : qAsConst(files))
        QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
    QCOMPARE(names(&vault), QStringList{"Keep"});
    QVERIFY(vault.isModified());
    // Deleting a name that is gone returns false and does not throw.
    QVERIFY(!vault.deleteItem(QStringLiteral("F")));
}

void TestContainers::deleteHeldItems()
{
    QTemporaryDir dir;
    TestVault vault(QStringLiteral("V"), dir.path());
    VYRFolder *folder = vault.addFolder(QStringLiteral("F"));
    VYRFile *file = folder->addFile_imp();
    file->setName_imp(QStringLiteral("open.txt"));
    touch(file->getFullPhysicalFileName());
    {
        // The block limits the hold: the same deletion that is refused inside it must succeed
        // after it.
        Holder holder(file);
        // Neither the file itself nor its folder goes while a handle holds it.
        QCOMPARE(codeOf([&] { folder->deleteItem(QStringLiteral("open.txt")); }),
                 int(ErrorCode::ItemLocked));
        QCOMPARE(codeOf([&] { vault.deleteItem(QStringLiteral("F")); }),
                 int(ErrorCode::ItemLocked));
        QCOMPARE(folder->getCount(), 1);
        QCOMPARE(file->getName(), QStringLiteral("open.txt"));
    }
    // Gives a removal wrongly queued by a refused deletion the time to run, so that the next check
    // would notice it.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(file->getFullPhysicalFileName()));
    QVERIFY(folder->deleteItem(QStringLiteral("OPEN.TXT")));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(folder->getCount(), 0);
}

void TestContainers::removeAndUnload()
{
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *f = vault.addFolder(QStringLiteral("F"));
    f->addFile_imp();
    vault.removeItem(QStringLiteral("f")); // exact case only
    QCOMPARE(vault.getCount(), 1);
    vault.removeItem(QStringLiteral("F"));
    QCOMPARE(vault.getCount(), 0);

    VYRFolder *g = vault.addFolder(QStringLiteral("G"));
    // Only detaches: g stays alive and belongs to the test until it is attached again below.
    vault.removeChild(g);
    QCOMPARE(vault.getCount(), 0);
    vault.attachItemLocked(g);
    QCOMPARE(vault.children(), QList<VYRItem *>{g});
    vault.unloadChildren();
    QCOMPARE(vault.getCount(), 0);
}

void TestContainers::sort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Items: folders "beta", "Alpha"; files "c.txt" (1 byte), "B.doc" (3 GiB),
    // "a.txt" (100 bytes), "z.bin" (5 GiB); modified and created rise in
    // the order the items are made.
    QTest::newRow("name, folders first") << 0 << 0
                                         << QStringList{"Alpha", "beta", "a.txt", "B.doc", "c.txt", "z.bin"};
    // Order 1 turns the whole list round, the two groups included.
    QTest::newRow("name, files first") << 0 << 1
                                       << QStringList{"z.bin", "c.txt", "B.doc", "a.txt", "beta", "Alpha"};
    // Files go by extension, bin, doc, txt, and the two txt files by name, although c.txt was made
    // before a.txt.
    QTest::newRow("type") << 1 << 0
                          << QStringList{"Alpha", "beta", "z.bin", "B.doc", "a.txt", "c.txt"};
    // For dates order 0 means newest first, whereas for sizes it means smallest first.
    QTest::newRow("modified, newest first") << 2 << 0
                                            << QStringList{"z.bin", "a.txt", "B.doc", "c.txt", "Alpha", "beta"};
    QTest::newRow("modified, oldest first") << 2 << 1
                                            << QStringList{"beta", "Alpha", "c.txt", "B.doc", "a.txt", "z.bin"};
    QTest::newRow("created, newest first") << 3 << 0
                                           << QStringList{"z.bin", "a.txt", "B.doc", "c.txt", "Alpha", "beta"};
    QTest::newRow("size, smallest first") << 5 << 0
                                          << QStringList{"beta", "Alpha", "c.txt", "a.txt", "B.doc", "z.bin"};
    // The files turn round but beta stays before Alpha, as in the row for smallest first: the
    // folders keep the order they were made in, whichever way the sizes run.
    QTest::newRow("size, largest first") << 5 << 1
                                         << QStringList{"z.bin", "B.doc", "a.txt", "c.txt", "beta", "Alpha"};
    QTest::newRow("disk size, smallest first") << 4 << 0
                                               << QStringList{"beta", "Alpha", "c.txt", "a.txt", "B.doc", "z.bin"};
    // A column the sort does not know leaves the list as it was built.
    QTest::newRow("other column") << 9 << 0
                                  << QStringList{"beta", "Alpha", "c.txt", "B.doc", "a.txt", "z.bin"};
}

void TestContainers::sort()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    TestVault vault(QStringLiteral("V"), QString());
    // A day ahead, so a time taken from the clock during the test would be older than every stamp.
    // The stamps run from 0 seconds for beta to 50 for z.bin.
    const QDateTime base = QDateTime::currentDateTime().addDays(1);
    int step = 0;
    const auto stamp = [&](VYRItem *item) {
        item->setCreated(base.addSecs(10 * step));
        item->setModified(base.addSecs(10 * step));
        ++step;
    };
    stamp(vault.addFolder(QStringLiteral("beta")));
    stamp(vault.addFolder(QStringLiteral("Alpha")));
    // The two large sizes need 64 bits: cut to a 32-bit int, 3 GiB turns negative and 5 GiB
    // becomes 1 GiB, so B.doc would sort before c.txt.
    const struct { const char *name; qint64 size; } files[] = {
        {"c.txt", 1}, {"B.doc", Q_INT64_C(3) << 30}, {"a.txt", 100}, {"z.bin", Q_INT64_C(5) << 30}};
    for (const auto &f : files) {
        VYRFile *file = vault.addFile_imp();
        file->setName_imp(QString::fromLatin1(f.name));
        file->setSize(f.size);
        file->setDiskSize(f.size + 512);
        // Stamped last, so that a time changed by one of the setters above would be overwritten.
        stamp(file);
    }
    vault.sortChildren(column, order);
    QCOMPARE(names(&vault), expected);
}

void TestContainers::folderCountOfUnloadedVault()
{
    TestVault vault(QStringLiteral("V"), QString());
    vault.addFolder(QStringLiteral("F"));
    vault.addFile_imp();
    // Clears the flag only; the children stay in the list, and of the two just the folder is
    // counted.
    vault.setLoaded(false);
    QCOMPARE(vault.getFolderCount(), 1); // no load attempted for a vault
    QVERIFY(!vault.isLoaded());
}

void TestContainers::treeWalks()
{
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *f = vault.addFolder(QStringLiteral("F"));
    VYRFile *x = f->addFile_imp();
    x->setName_imp(QStringLiteral("x"));
    x->setSize(10);
    VYRFolder *s = f->addFolder(QStringLiteral("S"));
    VYRFile *y = s->addFile_imp();
    y->setName_imp(QStringLiteral("y"));
    y->setSize(Q_INT64_C(5) << 30);

    QList<DirTreeEntry> entries;
    qint64 total = 0;
    QVERIFY(collectDecryptJobs({f}, QStringLiteral("/dest"), entries, total));
    // 5368709120 + 10 = 5368709130, beyond 32 bits; the folders add nothing.
    QCOMPARE(total, (Q_INT64_C(5) << 30) + 10);
    QStringList got;
    for (const DirTreeEntry &e : qAsConst(entries))
        got << QStringLiteral("%1|%2|%3|%4").arg(e.path, e.name).arg(e.isFolder).arg(e.size);
    // Each folder comes before its content, so it can be created before anything is written into
    // it. The path is built on the destination, the name on the vault's name.
    QCOMPARE(got, (QStringList{"/dest/F|V/F|1|0", "/dest/F/x|V/F/x|0|10", "/dest/F/S|V/F/S|1|0",
                               "/dest/F/S/y|V/F/S/y|0|5368709120"}));

    QStringList paths;
    // The same walk order as above. Entry i of paths belongs to entry i of the result, and the
    // given base stands in front without the vault's name.
    const QList<VYRItem *> all = expandItemList({f}, QStringLiteral("base"), paths);
    QCOMPARE(all, (QList<VYRItem *>{f, x, s, y}));
    QCOMPARE(paths, (QStringList{"base/F", "base/F/x", "base/F/S", "base/F/S/y"}));
}


// The case-folded name table of a container stays right through adding,
// renaming, removing, sorting and names that differ only in case.
void TestContainers::nameLookupFollowsChanges()
{
    TestVault vault(QStringLiteral("V"), QString());
    VYRFolder *alpha = vault.addFolder(QStringLiteral("Alpha"));
    VYRFile *beta = vault.addFile_imp();
    beta->setName_imp(QStringLiteral("beta.txt"));
    // Asked before the changes too, so that a table filled by these look-ups has to follow what
    // comes next.
    QCOMPARE(vault.findChild(QStringLiteral("ALPHA")), static_cast<VYRItem *>(alpha));
    QCOMPARE(vault.findChild(QStringLiteral("Beta.TXT")), static_cast<VYRItem *>(beta));
    // Folding evens out case, not accents: Ä does not match A.
    QCOMPARE(vault.findChild(QStringLiteral("\u00c4lpha")), static_cast<VYRItem *>(nullptr));

    vault.renameItem_imp(QStringLiteral("alpha"), QStringLiteral("Gamma"));
    // The old key has to disappear as well; a leftover entry would still lead to the renamed
    // child.
    QCOMPARE(vault.findChild(QStringLiteral("alpha")), static_cast<VYRItem *>(nullptr));
    QCOMPARE(vault.findChild(QStringLiteral("gamma")), static_cast<VYRItem *>(alpha));
    QVERIFY(vault.deleteItem_imp(QStringLiteral("BETA.txt")));
    QCOMPARE(vault.findChild(QStringLiteral("beta.txt")), static_cast<VYRItem *>(nullptr));
    // Reuses the name of the deleted file, so the look-up must give the new folder and not the old
    // pointer.
    VYRFolder *again = vault.addFolder(QStringLiteral("Beta.txt"));
    QCOMPARE(vault.findChild(QStringLiteral("beta.TXT")), static_cast<VYRItem *>(again));

    // Two children whose names differ only in case (as an old index may
    // hold them): the first in list order answers, also after a sort and
    // after the first one goes.
    VYRFolder *lower = vault.addFolder(QStringLiteral("zeta"));
    // addFolder() would number a clashing name. Setting it on the child with setName_imp() makes
    // no such check, which is how the two alike names come about.
    VYRFile *upper = vault.addFile_imp();
    upper->setName_imp(QStringLiteral("ZETA"));
    QCOMPARE(vault.findChild(QStringLiteral("Zeta")), static_cast<VYRItem *>(lower));
    vault.sortChildren_imp(0, 1); // files first
    QCOMPARE(vault.findChild(QStringLiteral("Zeta")), static_cast<VYRItem *>(upper));
    // Detached before it is deleted, so neither the list nor the table is left with a dangling
    // pointer; removeChild_imp() does not free the child.
    vault.removeChild_imp(upper);
    delete upper;
    QCOMPARE(vault.findChild(QStringLiteral("zeta")), static_cast<VYRItem *>(lower));
    // Left are Gamma, Beta.txt and zeta.
    QCOMPARE(vault.getCount_imp(), 3);
}

void TestContainers::nameLookupAgreesWithList_data()
{
    QTest::addColumn<bool>("unique");
    // Without two names alike the table changes entry by entry; with them it
    // is rebuilt after changes that may move the answer.
    QTest::newRow("unique names") << true;
    QTest::newRow("names alike") << false;
}

// Many additions, renames and deletions in one folder: every look-up
// answers the first child in list order whose case-folded name matches.
void TestContainers::nameLookupAgreesWithList()
{
    QFETCH(bool, unique);
    TestVault vault(QStringLiteral("V"), QString());
    // A fixed seed, so a failing sequence of steps comes back on the next run of the same build.
    std::mt19937 rng(7);
    const auto randomName = [&rng, unique] {
        // The stems include pairs that differ only in case, such as file and FILE. Nine stems give
        // 45000 spellings with 5000 numbers but only 360 with 40, so names alike are frequent in
        // the second row.
        static const QStringList stems{"a", "B", "file", "FILE", "Straße", "STRASSE", "ä", "Ä", "x"};
        return stems.at(int(rng() % stems.size())) + QString::number(rng() % (unique ? 5000 : 40));
    };
    // The reference answer: a plain scan of the list that uses no table.
    const auto firstWithName = [&vault](const QString &name) -> VYRItem * {
        const QString key = name.toCaseFolded();
        for (VYRItem *child : vault.children()) {
            if (child->getName().toCaseFolded() == key)
                return child;
        }
        return nullptr;
    };
    for (int step = 0; step < 4000; ++step) {
        const QList<VYRItem *> children = vault.children();
        // 0 to 4 adds, 5 to 7 renames, 8 and 9 delete. Additions outnumber deletions five to two,
        // so the list grows over the run.
        const unsigned op = rng() % 10;
        const QString name = randomName();
        // Keeps names distinct in the unique row by skipping additions and renames to a taken
        // name. Deletions need no check, and if the list is empty and 8 or 9 adds instead, no name
        // is taken.
        if (unique && op < 8 && firstWithName(name))
            continue;
        if (op < 5 || children.isEmpty()) {
            VYRFile *file = vault.addFile_imp();
            file->setName_imp(name);
        } else if (op < 8) {
            children.at(int(rng() % children.size()))->setName_imp(name);
        } else {
            VYRItem *gone = children.at(int(rng() % children.size()));
            vault.removeChild_imp(gone);
            delete gone;
        }
        // Half of the look-ups ask in upper case for the name drawn in this step, which after an
        // addition or rename is present; the others ask for a random name that may be missing.
        const QString asked = rng() % 2 ? name.toUpper() : randomName();
        QCOMPARE(vault.findChild(asked), firstWithName(asked));
    }
    // Makes sure that the comparisons ran against a well-filled list.
    QVERIFY(vault.getCount_imp() > 100);
    // With names alike an earlier child may rightly answer, so the result is compared with the
    // scan and not with child itself.
    for (VYRItem *child : vault.children())
        QCOMPARE(vault.findChild(child->getName()), firstWithName(child->getName()));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestContainers)
#include "tst_containers.moc"
