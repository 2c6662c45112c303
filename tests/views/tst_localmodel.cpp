/*
 * Runs LocalFileSystemModel against a real temporary folder rather than a mock. Before each test
 * function and each data row, init() builds the same small tree and a fresh model, and cleanup()
 * takes them down again, so nothing carries over between cases. A QAbstractItemModelTester stays
 * attached to the shared model, so a test can also fail through the tester instead of its own
 * checks. Results are read back through names(), which uses the public index and data calls, and
 * watched(), which looks at the model's child QFileSystemWatcher.
 */
#include "localfilesystemmodel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Creates or truncates the file. A short write counts as failure just like a failed open, so
// callers wrap the call in QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &mtime)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    // The time is set while the file is still open, as setFileTime() requires, and after flush():
    // bytes still buffered would be written at close and stamp the file with the current time.
    return file.setFileTime(mtime, QFileDevice::FileModificationTime);
}

// QFile cannot open a folder to set its time.
bool setDirTime(const QString &path, const QDateTime &mtime)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time, in whole seconds, so the milliseconds of mtime are dropped.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = mtime.toSecsSinceEpoch();
    times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Collects the display text of one column from top to bottom, so comparing the result checks row
// order as well as content. A cell without data turns into an empty string.
QStringList names(const LocalFileSystemModel &model, int column = 0)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, column).data().toString();
    return out;
}

// The marker text keeps a model without a watcher apart from one whose watcher has no folders;
// otherwise the isEmpty() checks would pass for both.
QStringList watched(const LocalFileSystemModel &model)
{
    const auto *watcher = model.findChild<QFileSystemWatcher *>();
    return watcher ? watcher->directories() : QStringList{QStringLiteral("<no watcher>")};
}

} // namespace

class TestLocalModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptyAtStart();
    void listsFolder();
    void rootPathAndWatching();
    void systemEntriesListed();
    void sorting_data();
    void sorting();
    void refreshAfterChangeOnDisk();
    void invalidIndexes();
    void sizeText_data();
    void sizeText();
    void parentDeletedFirst();
    void localRoots();

private:
    QTemporaryDir *m_dir = nullptr;
    LocalFileSystemModel *m_model = nullptr;
    QAbstractItemModelTester *m_tester = nullptr;
    // The file and folder times of the fixture are offsets from this, so tests can compute the
    // time they expect.
    QDateTime m_base;
};

// Two folders and three files with distinct sizes and times, plus a dotfile.
void TestLocalModel::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // Ten days back puts the fixture's times well before files that tests create with the current
    // time.
    m_base = QDateTime::currentDateTime().addDays(-10);
    const QString root = m_dir->path() + QLatin1Char('/');
    QVERIFY(QDir(root).mkdir(QStringLiteral("Alpha")));
    QVERIFY(QDir(root).mkdir(QStringLiteral("beta")));
    // Sizes are 1, 0 and 3000 bytes, and the times run B.dat +100 s, c.txt +200 s, a.txt +300 s.
    // With no ties, sorting the files by size or time has just one right result.
    QVERIFY(writeFile(root + "a.txt", "x", m_base.addSecs(300)));
    QVERIFY(writeFile(root + "B.dat", QByteArray(), m_base.addSecs(100)));
    QVERIFY(writeFile(root + "c.txt", QByteArray(3000, 'c'), m_base.addSecs(200)));
    QVERIFY(writeFile(root + ".hidden", "h", m_base));
    // mkdir() stamps both folders with nearly the same current time. Setting them apart, beta ten
    // seconds later than Alpha, fixes their order when sorting by time.
    QVERIFY(setDirTime(root + "Alpha", m_base.addSecs(50)));
    QVERIFY(setDirTime(root + "beta", m_base.addSecs(60)));

    m_model = new LocalFileSystemModel;
    // In Fatal mode a breach of the model rules ends the test program at once. The tester is
    // attached while the model is still empty, so the first listing is checked too.
    m_tester = new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

void TestLocalModel::cleanup()
{
    // The tester refers to the model, so it goes first. The model goes before the folder, so its
    // watcher is gone when the files are removed.
    delete m_tester;
    m_tester = nullptr;
    delete m_model;
    m_model = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestLocalModel::emptyAtStart()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("LocalFileSystemModel"));
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 5);
    QVERIFY(m_model->rootPath().isEmpty());
    QVERIFY(watched(*m_model).isEmpty());

    const QStringList headers{"Name", "Type", "Date Created", "Date", "Size"};
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(m_model->headerData(c, Qt::Horizontal).toString(), headers.at(c));
    QVERIFY(!m_model->headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!m_model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestLocalModel::listsFolder()
{
    m_model->setRootPath(m_dir->path());
    // Folders come first, then files, each group by name regardless of case: a.txt stands before
    // B.dat, although plain character order would reverse them. The dotfile is left out.
    QCOMPARE(names(*m_model), (QStringList{"Alpha", "beta", "a.txt", "B.dat", "c.txt"}));
    QCOMPARE(names(*m_model, 1), (QStringList{"Folder", "Folder", "File", "File", "File"}));
    // One byte gives 1 KB, zero bytes 0 KB, and 3000 bytes, about 2.9 KB, give 3 KB. Folders show
    // no size.
    QCOMPARE(names(*m_model, 4), (QStringList{"", "", "1 KB", "0 KB", "3 KB"}));

    const QModelIndex file = m_model->index(2, 0);
    const QFileInfo info = m_model->fileInfo(file);
    QCOMPARE(info.absoluteFilePath(), m_dir->filePath("a.txt"));
    // The comparison is exact and m_base carries milliseconds, so a time cut to whole seconds
    // would fail unless m_base happened to fall on one.
    QCOMPARE(m_model->index(2, 3).data().toDateTime(), m_base.addSecs(300));
    QCOMPARE(m_model->index(2, 3).data().type(), QVariant::DateTime);
    // The system sets the creation time, so its value cannot be predicted and just its validity is
    // checked.
    QVERIFY(m_model->index(2, 2).data().toDateTime().isValid());
    for (int c = 0; c < 5; ++c)
        QCOMPARE(m_model->index(2, c).data(Qt::ToolTipRole).toString(), QStringLiteral("a.txt"));
    QCOMPARE(file.data(Qt::DecorationRole).userType(), qMetaTypeId<QIcon>());
    QVERIFY(!m_model->index(2, 1).data(Qt::DecorationRole).isValid());
    QVERIFY(!file.data(Qt::EditRole).isValid());
    QCOMPARE(file.internalId(), quintptr(2));
    // Dragging local files out of the list needs the flag.
    QVERIFY(m_model->flags(file) & Qt::ItemIsDragEnabled);
}

void TestLocalModel::rootPathAndWatching()
{
    const QString withSlash = m_dir->path() + QLatin1Char('/');
    QSignalSpy resets(m_model, &QAbstractItemModel::modelReset);
    m_model->setRootPath(m_dir->path());
    QCOMPARE(m_model->rootPath(), withSlash);
    QCOMPARE(watched(*m_model), QStringList{withSlash});
    QCOMPARE(resets.count(), 1);

    // The same folder again only lists again.
    m_model->setRootPath(withSlash);
    // Setting the folder that is already shown still resets the model, while the watcher must not
    // gain a second entry for it.
    QCOMPARE(resets.count(), 2);
    QCOMPARE(watched(*m_model), QStringList{withSlash});
    QCOMPARE(m_model->rowCount(), 5);

    // Another folder replaces the watched one.
    const QString alpha = withSlash + "Alpha/";
    m_model->setRootPath(alpha);
    QCOMPARE(watched(*m_model), QStringList{alpha});
    QCOMPARE(m_model->rowCount(), 0);

    m_model->setRootPath(QString());
    QVERIFY(watched(*m_model).isEmpty());
    QCOMPARE(m_model->rowCount(), 0);

    // A folder that cannot be read lists as empty.
    m_model->setRootPath(withSlash + "missing");
    QCOMPARE(m_model->rowCount(), 0);
}

void TestLocalModel::systemEntriesListed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
    // A pipe and a link without a target are system entries to QDir, which leaves them out of a
    // listing unless its filter asks for them.
    QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("broken")));
    QVERIFY(writeFile(dir.filePath(".dot"), "d", QDateTime::currentDateTime()));
    m_model->setRootPath(dir.path());
    QCOMPARE(names(*m_model), (QStringList{"broken", "pipe"}));
    // Neither a folder nor a plain file: no type, no size.
    QCOMPARE(names(*m_model, 1), (QStringList{"", ""}));
    QCOMPARE(names(*m_model, 4), (QStringList{"", ""}));
}

void TestLocalModel::sorting_data()
{
    QTest::addColumn<int>("column");
    // 0 and 1 equal Qt::AscendingOrder and Qt::DescendingOrder, which lets sorting() compare the
    // number with sortOrder() directly.
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    const QStringList byName{"Alpha", "beta", "a.txt", "B.dat", "c.txt"};
    QStringList reversed = byName;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("name asc") << 0 << 0 << byName;
    QTest::newRow("name desc") << 0 << 1 << reversed;
    // Column 9 does not exist. The rows fall back to name order, yet sortColumn() still reports 9.
    QTest::newRow("unknown column") << 9 << 0 << byName;
    // Files are ordered by suffix and then by name: dat comes before txt, so B.dat moves ahead of
    // a.txt.
    QTest::newRow("type asc") << 1 << 0 << QStringList{"Alpha", "beta", "B.dat", "a.txt", "c.txt"};
    QTest::newRow("type desc") << 1 << 1 << QStringList{"c.txt", "a.txt", "B.dat", "beta", "Alpha"};
    // QDir lists the newest and the largest first.
    const QStringList byTime{"beta", "Alpha", "a.txt", "c.txt", "B.dat"};
    QStringList byTimeReversed = byTime;
    std::reverse(byTimeReversed.begin(), byTimeReversed.end());
    // The files were created in the order a.txt, B.dat, c.txt, yet the expected rows are those of
    // the modified column, so sorting by creation date goes by modification time.
    QTest::newRow("created asc") << 2 << 0 << byTime;
    QTest::newRow("modified asc") << 3 << 0 << byTime;
    QTest::newRow("created desc") << 2 << 1 << byTimeReversed;
    QTest::newRow("modified desc") << 3 << 1 << byTimeReversed;
    QTest::newRow("size asc") << 4 << 0 << QStringList{"Alpha", "beta", "c.txt", "a.txt", "B.dat"};
    QTest::newRow("size desc") << 4 << 1 << QStringList{"B.dat", "a.txt", "c.txt", "beta", "Alpha"};
}

void TestLocalModel::sorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    m_model->setRootPath(m_dir->path());
    // The spy starts after the first listing, so the one reset counted belongs to sort().
    QSignalSpy resets(m_model, &QAbstractItemModel::modelReset);
    m_model->sort(column, order ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(m_model->sortColumn(), column);
    QCOMPARE(m_model->sortOrder(), order);
    QCOMPARE(names(*m_model), expected);

    // The order holds for later listings of another folder too.
    m_model->setRootPath(QString());
    m_model->setRootPath(m_dir->path());
    QCOMPARE(names(*m_model), expected);
}

void TestLocalModel::refreshAfterChangeOnDisk()
{
    m_model->setRootPath(m_dir->path());
    QSignalSpy resets(m_model, &QAbstractItemModel::modelReset);

    QVERIFY(writeFile(m_dir->filePath("new.txt"), "n", QDateTime::currentDateTime()));
    // The change arrives through the event loop, which this macro keeps running while it polls for
    // up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(names(*m_model).contains(QStringLiteral("new.txt")), 5000);
    // Creating, writing and stamping one file may raise several notifications, so there is a lower
    // bound and no exact count.
    QVERIFY(resets.count() >= 1);

    QVERIFY(QFile::remove(m_dir->filePath("c.txt")));
    QTRY_VERIFY_WITH_TIMEOUT(!names(*m_model).contains(QStringLiteral("c.txt")), 5000);

    // After leaving the folder its changes no longer reach the model.
    m_model->setRootPath(m_dir->filePath("Alpha"));
    // Clearing after the switch drops the reset made by setRootPath() itself. The wait below then
    // gives a notification from the old folder time to arrive.
    resets.clear();
    QVERIFY(writeFile(m_dir->filePath("later.txt"), "l", QDateTime::currentDateTime()));
    QTest::qWait(200);
    QCOMPARE(resets.count(), 0);
}

void TestLocalModel::invalidIndexes()
{
    m_model->setRootPath(m_dir->path());
    QVERIFY(!m_model->index(5, 0).isValid());
    QVERIFY(!m_model->index(0, 5).isValid());
    QVERIFY(!m_model->index(-1, 0).isValid());
    QVERIFY(!m_model->index(0, 0, m_model->index(0, 0)).isValid());
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    QVERIFY(m_model->fileInfo(QModelIndex()).filePath().isEmpty());
    QVERIFY(!m_model->data(QModelIndex()).isValid());

    // An index kept across a shorter listing reads as empty.
    const QModelIndex stale = m_model->index(4, 0);
    m_model->setRootPath(m_dir->filePath("Alpha"));
    QVERIFY(m_model->fileInfo(stale).filePath().isEmpty());
    QVERIFY(!m_model->data(stale).isValid());

    // An index of another model is not ours.
    LocalFileSystemModel other;
    // The other model lists the same folder, so row and column would fit; the model pointer in the
    // index is what tells them apart.
    other.setRootPath(m_dir->path());
    QVERIFY(m_model->fileInfo(other.index(0, 0)).filePath().isEmpty());
}

void TestLocalModel::sizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0 KB";
    QTest::newRow("one byte") << qint64(1) << "1 KB";
    QTest::newRow("1023") << qint64(1023) << "1 KB";
    // Above zero the text is size / 1024 + 1 in whole numbers: 1023 gives 0 + 1, and 1024 gives 1
    // + 1.
    QTest::newRow("1024") << qint64(1024) << "2 KB";
    // This size exceeds 32 bits. Starting from qint64(5) keeps the product in 64 bits; 5368709120
    // / 1024 is 5242880, plus 1.
    QTest::newRow("5 GiB") << qint64(5) * 1024 * 1024 * 1024 << "5242881 KB";
}

void TestLocalModel::sizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(LocalFileSystemModel::sizeText(size), text);
}

void TestLocalModel::parentDeletedFirst()
{
    auto *owner = new QObject;
    // QPointer turns null when its object is destroyed, which shows that deleting the owner
    // deleted the model.
    QPointer<LocalFileSystemModel> model = new LocalFileSystemModel(owner);
    model->setRootPath(m_dir->path());
    delete owner;
    QVERIFY(model.isNull());

    // Deleted by its owner without a parent: the watcher goes with it once.
    auto *plain = new LocalFileSystemModel;
    plain->setRootPath(m_dir->path());
    QPointer<QFileSystemWatcher> watcher = plain->findChild<QFileSystemWatcher *>();
    QVERIFY(watcher);
    delete plain;
    QVERIFY(watcher.isNull());
}

void TestLocalModel::localRoots()
{
    const QFileInfoList roots = LocalFileSystemModel::localRoots();
    QStringList paths;
    for (const QFileInfo &info : roots)
        paths << info.absoluteFilePath();
    QVERIFY2(paths.contains(QStringLiteral("/")), qPrintable(paths.join(',')));
    QVERIFY(paths.contains(QFileInfo(QDir::homePath()).absoluteFilePath()));
    // removeDuplicates() returns how many entries it dropped, so 0 means that no root is listed
    // twice.
    QCOMPARE(paths.removeDuplicates(), 0);
    for (const QFileInfo &info : roots)
        QVERIFY(info.isDir());
}

QTEST_MAIN(TestLocalModel)
#include "tst_localmodel.moc"
