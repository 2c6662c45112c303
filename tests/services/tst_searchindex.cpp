/*
 * Checks the in-memory search by name prefix and the table model that shows its results. init
 * builds a small vault tree before each test, a rebuild walks it and enters names into the shared
 * index, and search() answers from there, most recent entry first. Index and log are shared by all
 * tests, so cleanup empties the index and drops the tree again. The tests on running rebuilds stop
 * one inside the visit hook by means of semaphores, which makes the overlap of threads repeatable.
 * The log text serves as a record of the order in which operations began and ended.
 */
#include "appglobals.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrvault.h"

#include <QAbstractItemModelTester>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

// Names of every item of the tree below, with the prefix entries they make.
static const int TreeEntries = 7 + 10 + 3 + 5 + 11 + 17;

// The temporary folder and the log file last for the whole run, while the vault tree is made anew
// for each test function and data row. Item pointers such as m_sub are therefore good only until
// the next cleanup, and tests may delete items without harm to later ones.
class TestSearchIndex : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void prefixSearch_data();
    void prefixSearch();
    void newOperationStopsRunningRebuild_data();
    void newOperationStopsRunningRebuild();
    void truncationEmptiesUntilNextRebuild();
    void deletedItemsDropOutOfResults();
    void sameResultsAsPrefixTable_data();
    void sameResultsAsPrefixTable();
    void entryOfReusedAddressIsDropped();

    void modelColumns_data();
    void modelColumns();
    void modelShape();
    void modelDropsDeletedRows();
    void modelHandsOutRowsInBatches();
    void searchDuringRebuildSaysBusy();

private:
    VYRFile *addFile(VYRItemContainer *container, const QString &name, qint64 size, qint64 disk);
    QStringList names(const QList<VYRItem *> &items) const;
    // Reads what was logged after offset, a value taken from logSize() before the action under
    // test. The log grows through the whole run, so a search from its start would find lines of
    // earlier tests. An unreadable file gives an empty string, which makes the contains() checks
    // fail.
    QString logSince(qint64 offset) const;
    qint64 logSize() const { return QFileInfo(m_logFile).size(); }

    QTemporaryDir m_dir;
    QString m_logFile;
    VYRVault *m_vault = nullptr;
    VYRFolder *m_sub = nullptr;
    VYRFolder *m_old = nullptr;
};

void TestSearchIndex::initTestCase()
{
    MountType.store(MountNone);
    QVERIFY(m_dir.isValid());
    m_logFile = m_dir.filePath(QStringLiteral("search.log"));
    VYRLogger::setLogFileName(m_logFile);
    VYRLogger::setLevel(LogLevel::Debug);
    VYRLogger::startFileLogging();
    // Several tests look for the index's messages in this file, so nothing further is worth
    // running when it is not being written.
    QVERIFY(VYRLogger::isFileLoggingActive());
}

// Sizes are put in by hand and no content is encrypted, so a test can choose any pair of content
// size and size on disk.
VYRFile *TestSearchIndex::addFile(VYRItemContainer *container, const QString &name, qint64 size,
                                  qint64 disk)
{
    VYRFile *file = container->addFile();
    file->setName(name);
    file->setSize(size);
    file->setDiskSize(disk);
    return file;
}

// Archive (vault)
//   Report.doc
//   Sub/ report2.txt, Annual Report.pdf
//   ÄLTER/
void TestSearchIndex::init()
{
    const QString folder = m_dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(folder);
    m_vault = new VYRVault(nullptr, QStringLiteral("Archive"), folder, 3, VYRKey());
    m_vault->setVersion(3);
    m_vault->setId(QUuid::createUuid());
    // Marked as loaded by hand, since the tree is built in memory and load() is not called.
    m_vault->setLoaded(true);
    VYRFileSystem::instance()->attachItemLocked(m_vault);

    // The tests depend on these names and on their places in the tree: Report.doc lies directly in
    // the vault and is entered after the files in Sub, so it comes before report2.txt in a result.
    // A changed name also changes TreeEntries.
    addFile(m_vault, QStringLiteral("Report.doc"), 0, 512);
    m_sub = m_vault->addFolder(QStringLiteral("Sub"));
    addFile(m_sub, QStringLiteral("report2.txt"), 1024, 1536);
    addFile(m_sub, QStringLiteral("Annual Report.pdf"), 5000, 5512);
    m_old = m_vault->addFolder(QString::fromUtf8("ÄLTER"));
}

void TestSearchIndex::cleanup()
{
    // The hook goes first: a test may leave one behind that refers to its own, now dead, locals.
    // The index is emptied before the items it refers to are unloaded.
    VYRSearchIndex::instance()->setVisitHook(nullptr);
    VYRSearchIndex::instance()->truncateSearchIndex();
    VYRFileSystem::instance()->unloadChildren();
    m_vault = nullptr;
}

// Keeps the order of the items, so comparisons made through it check the order of the results as
// well as their content.
QStringList TestSearchIndex::names(const QList<VYRItem *> &items) const
{
    QStringList out;
    for (VYRItem *item : items)
        out << item->getName();
    return out;
}

QString TestSearchIndex::logSince(qint64 offset) const
{
    QFile f(m_logFile);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void TestSearchIndex::prefixSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    // Children of a container are entered after those of its subfolders,
    // and the most recently entered come first.
    QTest::newRow("upper case finds both") << "REP" << QStringList{"Report.doc", "report2.txt"};
    // The seventh character decides: Report.doc has a dot there, report2.txt a digit.
    QTest::newRow("dot narrows to one") << "report." << QStringList{"Report.doc"};
    QTest::newRow("no match") << "x" << QStringList();
    QTest::newRow("whole name") << "report.DOC" << QStringList{"Report.doc"};
    QTest::newRow("one char beyond the name") << "report.docx" << QStringList();
    // Annual Report.pdf holds the word too but does not begin with it, so it is missing from the
    // expected list.
    QTest::newRow("names are not split into words") << "report"
                                                   << QStringList{"Report.doc", "report2.txt"};
    QTest::newRow("several words from the start") << "annual r" << QStringList{"Annual Report.pdf"};
    QTest::newRow("non-ASCII lower case") << QString::fromUtf8("äl") << QStringList{QString::fromUtf8("ÄLTER")};
    QTest::newRow("folder") << "SU" << QStringList{"Sub"};
    QTest::newRow("vault") << "arch" << QStringList{"Archive"};
    QTest::newRow("empty text") << "" << QStringList();
}

void TestSearchIndex::prefixSearch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);

    const qint64 mark = logSize();
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();
    // One key per prefix makes a name count as often as it has characters: Archive 7, Report.doc
    // 10, Sub 3, ÄLTER 5, report2.txt 11 and Annual Report.pdf 17, together 53.
    QCOMPARE(index->count(), TreeEntries);
    QCOMPARE(names(index->search(text)), found);

    const QString log = logSince(mark);
    QVERIFY(log.contains("Search index rebuild started"));
    QVERIFY(log.contains(QStringLiteral("Search index build complete. Keys: %1").arg(TreeEntries)));
}

void TestSearchIndex::newOperationStopsRunningRebuild_data()
{
    QTest::addColumn<bool>("truncate");
    // What the index holds once both operations are over: the full tree when the second one
    // rebuilds, nothing when it truncates.
    QTest::addColumn<int>("entries");
    QTest::newRow("second rebuild") << false << TreeEntries;
    QTest::newRow("truncation") << true << 0;
}

// The first rebuild stops in the hook at its first container while it holds the index. A second
// operation on another thread then asks it to cancel and waits. Once the hook lets go, the first
// must give up and the second must run to its end, which the entry count and the order of the log
// lines prove.
void TestSearchIndex::newOperationStopsRunningRebuild()
{
    QFETCH(bool, truncate);
    QFETCH(int, entries);

    VYRSearchIndex *index = VYRSearchIndex::instance();
    // The hook refers to this function's locals: it goes once every task of
    // the pool below has ended, also when a check fails.
    struct HookReset {
        VYRSearchIndex *index;
        ~HookReset() { index->setVisitHook(VYRSearchIndex::VisitHook()); }
    } hookReset{index};
    // Declared before the pool, so that they are still alive while the pool's destructor waits for
    // its tasks.
    QSemaphore reached, go;
    std::atomic<int> visits{0};
    index->setVisitHook([&](VYRItemContainer *) {
        // Only the very first visit blocks. The second rebuild calls the same hook and must pass
        // through it freely, or it would wait for a release that never comes.
        if (visits++ == 0) {
            reached.release();
            go.acquire();
        }
    });

    // Two threads of our own: a one-core machine's global pool has one.
    QThreadPool pool;
    // One thread is held in the hook by the first rebuild, so the second operation needs another
    // to get as far as the index.
    pool.setMaxThreadCount(2);
    const qint64 mark = logSize();
    QFuture<void> first = QtConcurrent::run(&pool, [index] { index->rebuildSearchIndex(); });
    // A failed check must not leave the first rebuild waiting for ever.
    struct Release {
        QSemaphore &s;
        // Must be declared after the pool and so destroyed before it: the pool's destructor waits
        // for the first rebuild, which may still be sitting in the hook. After a normal run the
        // semaphore is at zero again and the extra release does no harm.
        ~Release() { if (s.available() == 0) s.release(); }
    } releaseOnExit{go};
    QVERIFY(reached.tryAcquire(1, 10000));

    QFuture<void> second = QtConcurrent::run(&pool, [index, truncate] {
        if (truncate)
            index->truncateSearchIndex();
        else
            index->rebuildSearchIndex();
    });
    // The newcomer raises the flag, then waits for the running one's mutex.
    QTRY_VERIFY_WITH_TIMEOUT(index->isCancelRequested(), 60000);
    // The flag alone does not let the second operation in; it has to wait until the first rebuild
    // has really ended.
    QVERIFY(!second.isFinished());
    QVERIFY(index->search("rep").isEmpty()); // no read of a hash being filled

    go.release();
    // Both tasks must be over before the count and the log are read, or the checks would race with
    // the second operation.
    first.waitForFinished();
    second.waitForFinished();

    QCOMPARE(index->count(), entries);
    QCOMPARE(index->search("rep").size(), truncate ? 0 : 2);
    const QString log = logSince(mark);
    const int terminated = log.indexOf("Search index build terminated");
    QVERIFY2(terminated >= 0, qPrintable(log));
    QCOMPARE(log.count("Search index build terminated"), 1);
    // Looked for from the termination onwards, because the first rebuild logged a start line of
    // its own before it was stopped.
    const int started = log.indexOf("Search index rebuild started", terminated);
    const int complete = log.indexOf("Search index build complete. Keys:");
    if (truncate) {
        // The rebuild that was cut off must not report completion, and a truncation has no such
        // line, so there is none at all.
        QCOMPARE(complete, -1);
        QVERIFY(log.indexOf("Search index cleared", terminated) > terminated);
    } else {
        // Expected order in the log: first rebuild terminated, second started, second complete.
        QVERIFY(started > terminated);
        QVERIFY(complete > started);
    }
}

void TestSearchIndex::truncationEmptiesUntilNextRebuild()
{
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();
    QCOMPARE(index->search("sub").size(), 1);

    const qint64 mark = logSize();
    index->truncateSearchIndex();
    QCOMPARE(index->count(), 0);
    QVERIFY(index->search("sub").isEmpty());
    QVERIFY(index->search("r").isEmpty());
    QVERIFY(logSince(mark).contains("Search index cleared"));

    index->rebuildSearchIndex();
    QCOMPARE(index->search("sub").size(), 1);
}

void TestSearchIndex::deletedItemsDropOutOfResults()
{
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->rebuildSearchIndex();
    QCOMPARE(index->search("rep").size(), 2);

    // A deletion that no rebuild follows (a drive or sync deletion).
    m_sub->removeItem(QStringLiteral("report2.txt"));
    QCOMPARE(names(index->search("rep")), QStringList{"Report.doc"});
    // Removing the folder takes Annual Report.pdf with it, so the entries of items below a deleted
    // container must go quiet too, not only the entry of the container.
    m_vault->removeItem(QStringLiteral("Sub"));
    QVERIFY(index->search("annual").isEmpty());
    QVERIFY(index->search("sub").isEmpty());
}

// The index answers as a table of every prefix of every lower-cased name
// would (one key per prefix, none ending inside a surrogate pair; the most
// recently entered first), for names of many scripts and lengths.
void TestSearchIndex::sameResultsAsPrefixTable_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("scripts, cases, surrogates") << QStringList{
        "Report.doc", "report.DOC", "Rep", "r", "R", "Résumé.txt", "RÉSUMÉ.TXT", "resume",
        QString::fromUtf8("Straße"), "STRASSE", QString::fromUtf8("İstanbul"),
        QString::fromUtf8("ΣΊΣΥΦΟΣ"), QString::fromUtf8("σίσυφος"), QString::fromUtf8("Москва.pdf"),
        QString::fromUtf8("москва"), QString::fromUtf8("東京タワー.jpg"), QString::fromUtf8("東京"),
        QString::fromUtf8("😀 smile"), QString::fromUtf8("😀😁"), QString::fromUtf8("a😀"),
        QString::fromUtf8("𝔄𝔅 fraktur"), QString(300, QChar('x')), QString(299, QChar('X')) + "y",
        "file 1.txt", "file 10.txt", "file 1.txt", " leading space", "~tilde", "zz"};
    // The sort orders names by eight units at a time: names that share
    // their first 7 to 25 units, end where a step ends or one unit before
    // or after it, and differ in a unit above 0x7fff.
    QStringList shared;
    // Eight lengths with nine tails in two forms give 144 names. With common = 8, one form puts
    // the tail after eight p's and the other after seven, so the names part on either side of a
    // step's edge. Some names occur twice, for instance the bare seven p's made by 7 and by 8,
    // which tests the order of equal keys.
    for (const int common : {7, 8, 9, 15, 16, 17, 24, 25}) {
        const QString stem = QString(common, QChar('p'));
        for (const QString &tail : {QString(), QStringLiteral("a"), QStringLiteral("b"),
                                    QStringLiteral("ab"), QStringLiteral("abcdefgh"),
                                    QStringLiteral("abcdefghi"), QString(QChar(0xFF21)),
                                    QString(QChar(0x7FFF)), QString(QChar(0x8000))})
            shared << stem + tail << stem.left(common - 1) + tail;
    }
    QTest::newRow("shared prefixes") << shared;
    // Long runs of keys are sorted by their bytes, not by compares.
    QStringList many;
    // Makes 18000 names. As 7919 and 6000 share no factor, the File numbers run through 0 to 5999
    // once each in a scattered order: 0, 1919, 3838 and so on. The Ω names occur 20 times each and
    // the runs of q, 1 to 40 long, 150 times each, so there are long stretches of equal keys.
    for (int n = 0; n < 6000; ++n) {
        many << QStringLiteral("File %1.TXT").arg(n * 7919 % 6000)
             << QString::fromUtf8("Ω%1 δ").arg(n % 300) << QString(n % 40 + 1, QChar('q'));
    }
    QTest::newRow("many names") << many;
}

// Enters the same files in the index and in a plain hash with one key per prefix, then asks both
// the same questions. QMultiHash::values() returns the values of a key with the latest insertion
// first, which is the order the index has to keep, so the lists are compared whole and not as
// sets.
void TestSearchIndex::sameResultsAsPrefixTable()
{
    QFETCH(QStringList, names);
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->clear();
    QMultiHash<QString, VYRItem *> table;
    QList<VYRItem *> items;
    for (const QString &name : names) {
        VYRFile *file = addFile(m_vault, name, 0, 0);
        items << file;
        index->addItem(file);
        const QString lower = name.toLower();
        for (int n = 1; n <= lower.size(); ++n) {
            // A prefix that would cut a surrogate pair in half is no key. "a😀" has three units but
            // only two keys, "a" and the whole name.
            if (n < lower.size() && lower.at(n - 1).isHighSurrogate())
                continue;
            table.insert(lower.left(n), file);
        }
    }
    // The same item entered twice answers twice.
    index->addItem(items.first());
    // No surrogate check is needed here: the first name of each data row is plain ASCII.
    for (int n = 1; n <= names.first().size(); ++n)
        table.insert(names.first().toLower().left(n), items.first());

    // Texts that no name yields by itself: 301 x's are one more than the longest such name, a lone
    // high surrogate is half a character, and 26 p's are one more than the longest shared stem.
    QStringList texts{"", "q", "file 2", QString(301, QChar('x')), QString(QChar(0xD83D)),
                      QString(26, QChar('p'))};
    // Every prefix of every name, or of some names where there are many.
    const int step = names.size() > 1000 ? 97 : 1;
    // With 18000 names a step of 97 picks 186 of them. The names repeat in groups of three kinds,
    // and as 97 is no multiple of three, all kinds are picked.
    for (int i = 0; i < names.size(); i += step) {
        const QString &name = names.at(i);
        for (int n = 1; n <= name.size(); ++n)
            texts << name.left(n) << name.left(n).toUpper();
    }
    for (const QString &text : qAsConst(texts)) {
        const QList<VYRItem *> expected = text.isEmpty() ? QList<VYRItem *>()
                                                         : table.values(text.toLower());
        QCOMPARE(index->search(text), expected);
    }
    // Equal prefixes of different names count separately on both sides, and so does the item that
    // was entered twice.
    QCOMPARE(index->count(), table.size());
}

void TestSearchIndex::entryOfReusedAddressIsDropped()
{
    VYRSearchIndex *index = VYRSearchIndex::instance();
    index->clear();
    index->addItem(addFile(m_vault, QStringLiteral("gone.txt"), 0, 0));
    m_vault->removeItem(QStringLiteral("gone.txt"));
    // Often at the address the deleted one had.
    VYRFile *next = addFile(m_vault, QStringLiteral("kept.txt"), 0, 0);
    index->addItem(next);
    // If an entry were tied to its item by address alone, the old entry could now answer with
    // kept.txt.
    QVERIFY(index->search(QStringLiteral("gone")).isEmpty());
    QCOMPARE(index->search(QStringLiteral("kept")), QList<VYRItem *>{next});
}

void TestSearchIndex::modelColumns_data()
{
    QTest::addColumn<QString>("name");
    // The rows give 1 for a file and 2 for a folder.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("size");

    // An empty file still has its 512-byte header on disk.
    QTest::newRow("empty file") << "Report.doc" << 1 << "1 KB";
    // The column shows the size on disk in whole KB, rounded up: 1536 bytes are 1.5 KB and give 2,
    // while the 512 bytes of the empty file give 1.
    QTest::newRow("1024-byte file") << "report2.txt" << 1 << "2 KB";
    QTest::newRow("empty folder") << QString::fromUtf8("ÄLTER") << 2 << "0 KB";
}

void TestSearchIndex::modelColumns()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, size);

    VYRSearchIndex::instance()->rebuildSearchIndex();
    VYRSearchModel model;
    // Watches the model's signals and indexes from here on and turns a broken model rule into a
    // failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<VYRItem *> found = VYRSearchIndex::instance()->search(name);
    QCOMPARE(found.size(), 1);
    model.setResults(found);
    QCOMPARE(model.rowCount(), 1);

    auto cell = [&](int column, int role = Qt::DisplayRole) {
        return model.data(model.index(0, column), role);
    };
    // The index carries the item itself, so a view can get from a row to its item without a
    // search.
    QCOMPARE(model.index(0, 0).internalPointer(), static_cast<void *>(found.first()));
    QCOMPARE(cell(0).toString(), name);
    QCOMPARE(cell(0, Qt::ToolTipRole).toString(), name);
    QCOMPARE(cell(1).toInt(), kind);
    QCOMPARE(cell(2).toDateTime(), found.first()->getModified());
    QCOMPARE(cell(3).toDateTime(), found.first()->getCreated());
    QCOMPARE(cell(4).toString(), size);
    QCOMPARE(cell(4, Qt::TextAlignmentRole).toInt(), 0x82);
    // Where the item lies: its vault and folders.
    QCOMPARE(cell(5).toString(), found.first()->parentContainer()->getPath());
    QVERIFY(cell(5).toString().startsWith(QStringLiteral("Archive")));
    QVERIFY(!cell(6).isValid());
    QVERIFY(!cell(1, Qt::ToolTipRole).isValid());
    QVERIFY(!cell(4, Qt::DecorationRole).isValid());
    if (kind == 2)
        QVERIFY(!cell(0, Qt::DecorationRole).value<QIcon>().isNull());
}

void TestSearchIndex::modelShape()
{
    // The first call makes the shared model with this test object as its parent; the next call
    // passes none and must get the same object.
    VYRSearchModel *model = VYRSearchModel::instance(this);
    QCOMPARE(VYRSearchModel::instance(), model);
    QCOMPARE(model->objectName(), QString("VYRSearchModel"));
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    VYRSearchIndex::instance()->rebuildSearchIndex();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    model->setResults(VYRSearchIndex::instance()->search("r"));
    QCOMPARE(reset.count(), 1);
    // Report.doc and report2.txt are the names in the tree that begin with r.
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 7);
    QVERIFY(!model->index(2, 0).isValid());
    QVERIFY(!model->index(-1, 0).isValid());
    QVERIFY(!model->index(0, 7).isValid());
    // The model is a flat table: a row has no children, neither by index() nor by rowCount().
    QVERIFY(!model->index(0, 0, model->index(0, 0)).isValid());
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    QVERIFY(!model->data(QModelIndex()).isValid());
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Date Created"));
    QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QString("Location"));
    QVERIFY(!model->headerData(6, Qt::Horizontal).isValid());
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());

    model->setResults({});
    QCOMPARE(model->rowCount(), 0);
}

void TestSearchIndex::modelDropsDeletedRows()
{
    VYRSearchIndex::instance()->rebuildSearchIndex();
    VYRSearchModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Sub and its two files lie next to each other between the others.
    QList<VYRItem *> items = VYRSearchIndex::instance()->search("report.");
    items << m_sub->children() << VYRSearchIndex::instance()->search("sub")
          << VYRSearchIndex::instance()->search(QString::fromUtf8("ä"));
    // Rows: 0 is Report.doc, 1 and 2 the files of Sub, 3 Sub itself, 4 ÄLTER.
    model.setResults(items);
    QCOMPARE(model.rowCount(), 5);
    const QPersistentModelIndex gone(model.index(2, 0));
    const QPersistentModelIndex kept(model.index(4, 0));

    m_vault->removeItem(QStringLiteral("Sub"));
    // At once: the rows of gone items read as empty, nothing reads freed memory.
    for (int row = 1; row < 4; ++row)
        QVERIFY(!model.data(model.index(row, 0)).isValid());
    QVERIFY(!model.data(gone).isValid());
    // The rows themselves go later, from the event loop, which this wait keeps running. Until then
    // the model still counts five.
    QTRY_COMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Report.doc"));
    QVERIFY(!gone.isValid());
    // Three rows above it went, so the persistent index moved from 4 to 1 and still names the same
    // item.
    QCOMPARE(kept.row(), 1);
    QCOMPARE(model.data(kept).toString(), QString::fromUtf8("ÄLTER"));

    // Items of older results no longer reach the model.
    model.setResults(VYRSearchIndex::instance()->search("report."));
    m_vault->removeItem(QString::fromUtf8("ÄLTER"));
    // Gives the event loop a turn, so that a removal wrongly queued for the old result would show
    // up in the row count.
    QTest::qWait(1);
    QCOMPARE(model.rowCount(), 1);
}

void TestSearchIndex::modelHandsOutRowsInBatches()
{
    // Two full batches and seven over. One result is deleted on the way, so the two fetches after
    // the first batch bring a full batch and then the last six.
    const int total = 2 * VYRSearchModel::BatchSize + 7;
    VYRFolder *many = m_vault->addFolder(QStringLiteral("Many"));
    for (int i = 0; i < total; ++i)
        addFile(many, QStringLiteral("item %1").arg(i), 1, 513);
    VYRSearchIndex::instance()->rebuildSearchIndex();
    VYRSearchModel model;
    // (No model tester here: it fetches every row at once.)
    model.setResults(VYRSearchIndex::instance()->search(QStringLiteral("item")));
    QCOMPARE(model.resultCount(), total);
    QCOMPARE(model.rowCount(), int(VYRSearchModel::BatchSize));
    QVERIFY(model.canFetchMore(QModelIndex()));
    QVERIFY(!model.canFetchMore(model.index(0, 0)));

    // A result not yet handed out goes without any row signal.
    VYRItem *last = model.itemAt(0);
    QVERIFY(last);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    many->removeItem(QStringLiteral("item 0")); // the first entered comes last
    // The total falls although no row was visible for the item: it lay behind the first batch,
    // which stays as long as it was.
    QTRY_COMPARE(model.resultCount(), total - 1);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(model.rowCount(), int(VYRSearchModel::BatchSize));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.fetchMore(QModelIndex());
    model.fetchMore(QModelIndex());
    // Both fetches together must hand out exactly the results that are left, each call with one
    // insertion signal.
    QCOMPARE(model.rowCount(), total - 1);
    QCOMPARE(inserted.count(), 2);
    QVERIFY(!model.canFetchMore(QModelIndex()));
    QStringList seen;
    for (int row = 0; row < model.rowCount(); ++row)
        seen << model.index(row, 0).data().toString();
    QVERIFY(!seen.contains(QStringLiteral("item 0")));
    QCOMPARE(seen.last(), QStringLiteral("item 1"));
}

void TestSearchIndex::searchDuringRebuildSaysBusy()
{
    VYRSearchIndex *index = VYRSearchIndex::instance();
    // Fills the index first, so that the empty answer further down can only come from the rebuild
    // in progress and not from an empty index.
    index->rebuildSearchIndex();
    QSemaphore entered;
    QSemaphore release;
    // Blocks at every visit, unlike the hook above that blocks once. It stays set after the test
    // and is taken away by cleanup.
    index->setVisitHook([&](VYRItemContainer *) {
        entered.release();
        release.acquire();
    });
    QSignalSpy rebuilt(index, &VYRSearchIndex::rebuilt);
    // One pool thread is enough here, because the search itself runs on the test's own thread.
    QFuture<void> running = QtConcurrent::run([index] { index->rebuildSearchIndex(); });
    QVERIFY(entered.tryAcquire(1, 10000));
    // The flag is what tells "no match" from "cannot say now"; both give an empty list.
    bool busy = false;
    QVERIFY(index->search(QStringLiteral("rep"), &busy).isEmpty());
    QVERIFY(busy);
    // Far more permits than visits: the tree has three containers, so the rebuild does not stop
    // again.
    release.release(100);
    running.waitForFinished();
    QTRY_COMPARE(rebuilt.count(), 1);
    QCOMPARE(names(index->search(QStringLiteral("rep"), &busy)).size(), 2);
    QVERIFY(!busy);
}

QTEST_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
