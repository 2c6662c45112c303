/*
 * Tests the two item models that show the vault contents: VYRFileSystemModel, a flat sortable
 * table of one container, and VYRFileSystemTreeModel, a tree of vaults and folders. Both read live
 * from the VYRFileSystem singleton, which init() fills with the same two vaults before every test
 * row and cleanup() empties again. The central rule is that an index of a deleted item reads as
 * empty until the model is reset. Further tests cover sorting, size texts, icons, lock timeouts
 * and a check that ends the process, which runs in a forked child.
 */
#include "appglobals.h"
#include "iconprovider.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"

#include <QAbstractItemModelTester>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Decoration = VYRFileSystemModel::Decoration;

class TestVaultModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The item table.
    void tableShowsContainer();
    void tableInstanceShowsVaults();
    void wrapName_data();
    void wrapName();
    void sizeColumn_data();
    void sizeColumn();
    void vaultDecorations_data();
    void vaultDecorations();
    void sortByColumn_data();
    void sortByColumn();
    void sortSettingsApplyToNextRoot();
    void tableLockTimeoutShowsNothing();
    void tableDeleteThenData();
    void tableShownContainerDeleted();

    // The folder tree.
    void treeShowsFoldersOnly();
    void treeMergesNamesEqualButForCase();
    void treeExpandsInView();
    void treeVaultIcon();
    void treeFolderIconFollowsCurrent();
    void treeDeleteThenRefresh();
    void treeRootIconEndsProcess();

private:
    VYRVault *makeVault(const QString &name, bool loaded);
    VYRFile *addFile(VYRItemContainer *c, const QString &name, qint64 size, qint64 disk,
                     const QDateTime &modified, const QDateTime &created);
    static QStringList childNames(VYRItemContainer *c);
    static QStringList tableNames(const VYRFileSystemModel &m);
    static QStringList treeNames(const VYRFileSystemTreeModel &m, const QModelIndex &parent);
    static QModelIndex treeChild(const VYRFileSystemTreeModel &m, const QModelIndex &parent,
                                 const QString &name);

    // Outlives every row, so vault folders made by an earlier row are still on disk when init()
    // runs again.
    QTemporaryDir m_dir;
    VYRVault *m_vault = nullptr;   // loaded, with folder and index.dat
    VYRVault *m_offline = nullptr; // not loaded
    // Folder "A" in Home. Tests that delete it set this to null, because the pointer dangles from
    // then on.
    VYRFolder *m_sub = nullptr;
};

void TestVaultModels::initTestCase()
{
    // Process-wide state, set once before the first vault is made.
    MountType.store(MountNone);
    QVERIFY(m_dir.isValid());
}

// Makes a vault whose folder really exists on disk and attaches it to the file system singleton.
// The order of the calls matters to the tests, as the first vault attached here is Home. mkpath()
// also succeeds when the folder is left over from an earlier row.
VYRVault *TestVaultModels::makeVault(const QString &name, bool loaded)
{
    const QString folder = m_dir.filePath(name);
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, name, folder, 3, VYRKey());
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    // Otherwise the vault keeps the state it was constructed with, which the tests expect to be
    // not loaded.
    if (loaded)
        vault->setLoaded(true);
    VYRFileSystem::instance()->attachItemLocked(vault);
    return vault;
}

// Adds an entry with made-up sizes and times; no content is written. The size on disk is given
// apart from the plain size because the table shows and sorts by the two separately.
VYRFile *TestVaultModels::addFile(VYRItemContainer *c, const QString &name, qint64 size,
                                  qint64 disk, const QDateTime &modified, const QDateTime &created)
{
    VYRFile *file = c->addFile();
    file->setName(name);
    file->setSize(size);
    file->setDiskSize(disk);
    file->invalidateSize(); // the folders above sum it again
    // assignTimes() takes the created time first, the reverse of this helper's own parameters.
    file->assignTimes(created, modified);
    return file;
}

// Vaults: "Home" (loaded) and "offline" (not loaded).
// Home: files zeta.txt, Alpha.doc, big.iso; folders b, A (Inner, inside.txt),
// c (c.txt). Times in days after T (modified) and before T (created):
//   modified A 0, b 1, Alpha 2, zeta 3, big 4, c 5
//   created  Alpha -1, big -2, zeta -3, c -4, b -5, A -6
void TestVaultModels::init()
{
    // The limits are global, so a row must not start with those another test has set.
    VYRLockTimeouts::reset();
    m_vault = makeVault(QStringLiteral("Home"), true);
    // An empty index file is enough: the tree's vault icon depends on the file being there. The
    // offline vault gets none, and treeVaultIcon() relies on that.
    QFile index(m_vault->getIndexFileName());
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.close();
    m_offline = makeVault(QStringLiteral("offline"), false);

    // Times only move forward, so they lie after the items were made.
    const QDateTime t = QDateTime::currentDateTimeUtc().addDays(1);
    // Sizes past 2 GiB apart: a 32-bit difference would order them wrongly.
    addFile(m_vault, QStringLiteral("zeta.txt"), 1, 513, t.addDays(3), t.addDays(-3));
    // The 64-bit constant keeps the shift from overflowing an int. The two large files lie 5 GiB -
    // 3 GiB = 2147483648 bytes apart, one more than a signed 32-bit number holds, so such a
    // difference would turn negative.
    addFile(m_vault, QStringLiteral("Alpha.doc"), Q_INT64_C(3) << 30,
            (Q_INT64_C(3) << 30) + 512, t.addDays(2), t.addDays(-1));
    addFile(m_vault, QStringLiteral("big.iso"), Q_INT64_C(5) << 30, (Q_INT64_C(5) << 30) + 512,
            t.addDays(4), t.addDays(-2));
    // Added as b, A, c on purpose of order: the tree has to show them as A, b, c, so a model that
    // merely copied the container's order would fail.
    VYRFolder *b = m_vault->addFolder(QStringLiteral("b"));
    m_sub = m_vault->addFolder(QStringLiteral("A"));
    m_sub->addFolder(QStringLiteral("Inner"));
    // Gives folder A the sum 10 bytes plain and 522 on disk, which puts it on different sides of c
    // (50 and 100) in the two size sorts.
    addFile(m_sub, QStringLiteral("inside.txt"), 10, 522, t, t.addDays(-10));
    VYRFolder *c = m_vault->addFolder(QStringLiteral("c"));
    addFile(c, QStringLiteral("c.txt"), 50, 100, t, t.addDays(-10));
    // The folders' own times come last, after the files inside them are in place. A gets no
    // modified time here; the table above has it at day 0, the day of its inside.txt.
    b->setModified(t.addDays(1));
    c->setModified(t.addDays(5));
    b->setCreated(t.addDays(-5));
    m_sub->setCreated(t.addDays(-6));
    c->setCreated(t.addDays(-4));
}

void TestVaultModels::cleanup()
{
    VYRLockTimeouts::reset();
    // Takes the vaults out of the singleton, so the pointers below must not be used afterwards.
    VYRFileSystem::instance()->unloadChildren();
    m_vault = m_offline = nullptr;
    m_sub = nullptr;
}

// Reads the container directly, without a model, so a test can compare its real order with what a
// model shows.
QStringList TestVaultModels::childNames(VYRItemContainer *c)
{
    QStringList out;
    for (VYRItem *item : c->children())
        out << item->getName();
    return out;
}

// Goes through index() and data() as a view would, for the rows of the root level.
QStringList TestVaultModels::tableNames(const VYRFileSystemModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data().toString();
    return out;
}

QStringList TestVaultModels::treeNames(const VYRFileSystemTreeModel &m, const QModelIndex &parent)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(parent); ++r)
        out << m.index(r, 0, parent).data().toString();
    return out;
}

QModelIndex TestVaultModels::treeChild(const VYRFileSystemTreeModel &m, const QModelIndex &parent,
                                       const QString &name)
{
    for (int r = 0; r < m.rowCount(parent); ++r) {
        const QModelIndex i = m.index(r, 0, parent);
        if (i.data().toString() == name)
            return i;
    }
    return QModelIndex();
}

// ---- item table

void TestVaultModels::tableShowsContainer()
{
    VYRFileSystemModel model;
    // The tester watches the model's signals and checks the item model rules around them. In this
    // mode a broken rule fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.objectName(), QStringLiteral("VYRFileSystemModel"));
    QCOMPARE(model.rowCount(), 0);

    model.setRootContainer(m_vault);
    // Three folders and three files; the contents of the folders are not counted.
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.columnCount(), 6);
    // The table is flat, so no row has children, not even a folder's.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    // Sorted by name at once: containers first.
    QCOMPARE(tableNames(model), (QStringList{"A", "b", "c", "Alpha.doc", "big.iso", "zeta.txt"}));

    const QStringList headers{"Name", "Type", "Date", "Date Created", "Size", ""};
    for (int s = 0; s < 6; ++s)
        QCOMPARE(model.headerData(s, Qt::Horizontal).toString(), headers.at(s));
    // One past the last column, the wrong orientation and an unsupported role must give no header,
    // as opposed to the valid but empty header of column 5.
    QVERIFY(!model.headerData(6, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // The first file after the three folders.
    const int fileRow = 3;
    VYRItem *file = m_vault->findChild(QStringLiteral("Alpha.doc"));
    // The index carries the item's address itself, which is why the deletion tests below matter.
    QCOMPARE(model.index(fileRow, 0).internalPointer(), static_cast<void *>(file));
    QCOMPARE(model.itemAt(model.index(fileRow, 2)), file);
    QCOMPARE(model.index(fileRow, 0).data().toString(), QStringLiteral("Alpha.doc"));
    QCOMPARE(model.index(fileRow, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Alpha.doc"));
    QCOMPARE(model.index(fileRow, 1).data().toInt(), int(VYRFileClass));
    QCOMPARE(model.index(fileRow, 2).data().toDateTime(), file->getModified());
    QCOMPARE(model.index(fileRow, 3).data().toDateTime(), file->getCreated());
    QVERIFY(model.index(fileRow, 2).data().toDateTime() != model.index(fileRow, 3).data().toDateTime());
    // Taken from the size on disk: 3 GiB + 512 bytes is 3145728.5 KB, shown as 3145729.
    QCOMPARE(model.index(fileRow, 4).data().toString(), QStringLiteral("3145729 KB"));
    // Qt::AlignRight together with Qt::AlignVCenter.
    QCOMPARE(model.index(fileRow, 4).data(Qt::TextAlignmentRole).toInt(), 0x82);
    QCOMPARE(model.index(fileRow, 5).data().toString(), QString());
    // An empty text is still a valid value here, unlike the roles below, which give none.
    QVERIFY(model.index(fileRow, 5).data().isValid());
    QVERIFY(model.index(fileRow, 0).data(Qt::DecorationRole).canConvert<QIcon>());
    QVERIFY(!model.index(fileRow, 1).data(Qt::DecorationRole).isValid());
    QVERIFY(!model.index(fileRow, 1).data(Qt::ToolTipRole).isValid());
    QVERIFY(!model.index(fileRow, 0).data(Qt::TextAlignmentRole).isValid());
    QVERIFY(!model.index(fileRow, 0).data(Qt::EditRole).isValid());
    QCOMPARE(VYRFileSystemModel::decorationFor(file),
             (Decoration{Decoration::FileIcon, "Alpha.doc", QString()}));
    // The file's icon comes from the provider by the name's suffix.
    IconProvider::setTypeIconSource([](const QString &suffix) {
        // Answers only for "doc", so an icon that is not null shows that the suffix was passed on
        // without its dot.
        QPixmap p(16, 16);
        p.fill(Qt::red);
        return suffix == QLatin1String("doc") ? p : QPixmap();
    });
    QVERIFY(!qvariant_cast<QIcon>(model.index(fileRow, 0).data(Qt::DecorationRole)).isNull());
    // The source is shared by the whole process and is cleared for the tests that follow.
    IconProvider::setTypeIconSource({});

    // A folder row: no size text, the folder icon.
    QCOMPARE(model.index(0, 1).data().toInt(), int(VYRFolderClass));
    QCOMPARE(model.index(0, 4).data().toString(), QString());
    QVERIFY(model.index(0, 4).data().isValid());
    QCOMPARE(VYRFileSystemModel::decorationFor(m_sub).kind, Decoration::FolderIcon);

    QVERIFY(!model.index(6, 0).isValid());
    QVERIFY(!model.index(0, 6).isValid());

    // Thumbnail mode wraps the name only in the display role.
    const QString longName = QString(20, QLatin1Char('x'));
    // The name changes under the model without a reset. The row stays 5 because nothing sorts
    // again, and the new name shows at once because data() reads the item.
    m_vault->findChild(QStringLiteral("zeta.txt"))->setName(longName);
    model.setThumbnailMode(true);
    // 20 characters are split into 16 and 4, while the tooltip keeps the name in one piece.
    QCOMPARE(model.index(5, 0).data().toString(), longName.left(16) + "\n" + longName.mid(16));
    QCOMPARE(model.index(5, 0).data(Qt::ToolTipRole).toString(), longName);
    model.setThumbnailMode(false);
    QCOMPARE(model.index(5, 0).data().toString(), longName);

    // The root of the vaults given as any kind-7 container.
    model.setRootContainer(VYRFileSystem::instance());
    // The vaults are listed by name like other items, which is why later tests find Home in row 0
    // and offline in row 1.
    QCOMPARE(model.rootContainer(), static_cast<VYRItemContainer *>(VYRFileSystem::instance()));
    QCOMPARE(tableNames(model), (QStringList{"Home", "offline"}));
    QCOMPARE(model.index(0, 1).data().toInt(), int(VYRVaultClass));

    model.setRootContainer(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void TestVaultModels::tableInstanceShowsVaults()
{
    QObject owner;
    VYRFileSystemModel *model = VYRFileSystemModel::instance(&owner);
    // A later call without a parent must return the same object.
    QCOMPARE(VYRFileSystemModel::instance(), model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rootContainer(), static_cast<VYRItemContainer *>(VYRFileSystem::instance()));
    QCOMPARE(model->sortColumn(), 0);
    QCOMPARE(model->sortOrder(), 0);
    QVERIFY(!model->thumbnailMode());
    QCOMPARE(model->rowCount(), 2);
    // Without this, owner would delete the shared model at the end of the test while instance()
    // went on returning it.
    model->setParent(nullptr); // lives as long as the process

    VYRFileSystemTreeModel *tree = VYRFileSystemTreeModel::instance();
    QCOMPARE(VYRFileSystemTreeModel::instance(), tree);
    QAbstractItemModelTester treeTester(tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(tree->objectName(), QStringLiteral("VYRFileSystemTreeModel"));
    QCOMPARE(tree->rowCount(), 2);
    tree->refresh();
    // The refresh resets the tree, so the index is fetched anew.
    QCOMPARE(tree->index(0, 0).data().toString(), QStringLiteral("Home"));
}

void TestVaultModels::wrapName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrapped");
    const QString a16(16, QLatin1Char('a')), b16(16, QLatin1Char('b')), c8(8, QLatin1Char('c'));
    // The row names are the lengths: 40 characters give 16 + 16 + 8. Lengths of exactly 16 and 32
    // check that a full last line gets no trailing line break.
    QTest::newRow("40") << a16 + b16 + c8 << a16 + "\n" + b16 + "\n" + c8;
    QTest::newRow("32") << a16 + b16 << a16 + "\n" + b16;
    QTest::newRow("16") << a16 << a16;
    QTest::newRow("17") << a16 + "c" << a16 + "\nc";
    QTest::newRow("short") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
}

void TestVaultModels::wrapName()
{
    QFETCH(QString, name);
    QFETCH(QString, wrapped);
    QCOMPARE(VYRFileSystemModel::wrapName(name), wrapped);
}

void TestVaultModels::sizeColumn_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("disk");
    QTest::addColumn<QString>("text");
    // The shown text follows the size on disk, not the plain size: 513 bytes show as 1 KB, and
    // 1536 bytes, which are 1.5 KB, as 2 KB.
    QTest::newRow("one byte") << qint64(1) << qint64(513) << "1 KB";
    QTest::newRow("1024 bytes") << qint64(1024) << qint64(1536) << "2 KB";
    QTest::newRow("empty, encrypted form exists") << qint64(0) << qint64(512) << "1 KB";
    // The plain size of 5000 has no influence, so a file without a size on disk shows 0 KB.
    QTest::newRow("disk size 0") << qint64(5000) << qint64(0) << "0 KB";
    // 6 GiB + 512 bytes is 6291456.5 KB. The byte count does not fit in 32 bits, so this fails if
    // it is narrowed on the way.
    QTest::newRow("6 GiB") << (Q_INT64_C(6) << 30) << (Q_INT64_C(6) << 30) + 512 << "6291457 KB";
}

void TestVaultModels::sizeColumn()
{
    QFETCH(qint64, size);
    QFETCH(qint64, disk);
    QFETCH(QString, text);
    QCOMPARE(VYRFileSystemModel::sizeText(size, disk), text);

    VYRFileSystemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRootContainer(m_sub);
    VYRItem *file = m_sub->findChild(QStringLiteral("inside.txt"));
    // Changed after the root was set and without a reset, so this also checks that the cell is
    // computed when it is read. Row 0 is the folder Inner, row 1 the file.
    file->setSize(size);
    file->setDiskSize(disk);
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("inside.txt"));
    QCOMPARE(model.index(1, 4).data().toString(), text);
}

void TestVaultModels::vaultDecorations_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("overlay");
    const QString v = ":/res/vault.png";
    // Being not loaded outweighs the location: type 3 here gives the error overlay, while the
    // loaded vault of type 3 below gets the hard drive.
    QTest::newRow("not loaded") << false << 3 << int(Decoration::Overlay) << v << ":/res/error_32.png";
    QTest::newRow("undefined") << true << 0 << int(Decoration::Overlay) << v << ":/res/help2.png";
    QTest::newRow("type 1") << true << 1 << int(Decoration::SmallBadge) << ":/res/orvl_vault.png" << "";
    QTest::newRow("flash drive") << true << 2 << int(Decoration::Overlay) << v << ":/res/stick_32.png";
    QTest::newRow("local") << true << 3 << int(Decoration::Overlay) << v << ":/res/harddrive_32.png";
    QTest::newRow("network") << true << 4 << int(Decoration::Overlay) << v << ":/res/network_32.png";
    // A type the model does not know leads to no picture at all, and data() then returns an
    // invalid value.
    QTest::newRow("unknown") << true << 9 << int(Decoration::None) << "" << "";
}

void TestVaultModels::vaultDecorations()
{
    QFETCH(bool, loaded);
    QFETCH(int, location);
    QFETCH(int, kind);
    QFETCH(QString, base);
    QFETCH(QString, overlay);
    VYRVault *vault = loaded ? m_vault : m_offline;
    // Replaces the local type that makeVault() has set.
    vault->setLocationType(location);
    const Decoration d = VYRFileSystemModel::decorationFor(vault);
    QCOMPARE(int(d.kind), kind);
    QCOMPARE(d.base, base);
    QCOMPARE(d.overlay, overlay);

    VYRFileSystemModel model;
    model.setRootContainer(VYRFileSystem::instance());
    const QModelIndex i = model.index(loaded ? 0 : 1, 0);
    QCOMPARE(model.data(i, Qt::DecorationRole).isValid(), kind != int(Decoration::None));
}

void TestVaultModels::sortByColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    // Disk sizes: b 0, c 100, zeta.txt 513, A 522, Alpha.doc 3 GiB, big.iso 5 GiB;
    // plain: b 0, zeta.txt 1, A 10, c 50, then the two large files.
    QTest::newRow("name asc") << 0 << 0 << QStringList{"A", "b", "c", "Alpha.doc", "big.iso", "zeta.txt"};
    QTest::newRow("name desc") << 0 << 1 << QStringList{"zeta.txt", "big.iso", "Alpha.doc", "c", "b", "A"};
    // Both date columns run the other way round: ascending starts with the newest, here c at day
    // 5, and ends with A at day 0.
    QTest::newRow("modified asc, newest first")
        << 2 << 0 << QStringList{"c", "big.iso", "zeta.txt", "Alpha.doc", "b", "A"};
    QTest::newRow("modified desc") << 2 << 1 << QStringList{"A", "b", "Alpha.doc", "zeta.txt", "big.iso", "c"};
    QTest::newRow("created asc, newest first")
        << 3 << 0 << QStringList{"Alpha.doc", "big.iso", "zeta.txt", "c", "b", "A"};
    QTest::newRow("created desc") << 3 << 1 << QStringList{"A", "b", "c", "zeta.txt", "big.iso", "Alpha.doc"};
    // A and c tell the two size sorts apart: on disk c (100) comes before A (522), in plain size A
    // (10) comes before c (50). Column 5 has an empty header but sorts by plain size.
    QTest::newRow("size asc") << 4 << 0 << QStringList{"b", "c", "zeta.txt", "A", "Alpha.doc", "big.iso"};
    QTest::newRow("size desc") << 4 << 1 << QStringList{"big.iso", "Alpha.doc", "A", "zeta.txt", "c", "b"};
    QTest::newRow("plain size asc") << 5 << 0 << QStringList{"b", "zeta.txt", "A", "c", "Alpha.doc", "big.iso"};
    QTest::newRow("plain size desc") << 5 << 1 << QStringList{"big.iso", "Alpha.doc", "c", "A", "zeta.txt", "b"};
    // The empty list means that no order is checked, because items of the same kind tie.
    // sortByColumn() then only checks that no item is lost.
    QTest::newRow("kind") << 1 << 0 << QStringList();
}

void TestVaultModels::sortByColumn()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, names);

    VYRFileSystemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Counts the model's own signal and the reset separately, since one sort must send each of
    // them exactly once.
    QSignalSpy sorted(&model, &VYRFileSystemModel::modelSorted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Without a root the choice is only kept.
    model.sort(column, order ? Qt::DescendingOrder : Qt::AscendingOrder);
    // No container means nothing to sort and no signal, but the column and order must be
    // remembered for the first root.
    QCOMPARE(sorted.count(), 0);
    QCOMPARE(model.sortColumn(), column);
    QCOMPARE(model.sortOrder(), order);

    model.setRootContainer(m_vault);
    reset.clear();
    model.setRootContainer(m_vault); // sorted once more, already in order
    const QStringList before = tableNames(model);
    if (!names.isEmpty())
        QCOMPARE(before, names);

    // Start from the opposite order, then sort through the model.
    model.sort(column, order ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Forgets the signals of the preparing sort, so that the counts below belong to the next call
    // alone.
    sorted.clear();
    reset.clear();
    model.sort(column, order ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(reset.count(), 1);
    const QStringList after = tableNames(model);
    if (!names.isEmpty())
        QCOMPARE(after, names);
    QStringList a = after, b = childNames(m_vault);
    QCOMPARE(a, b); // the container's own list is what is sorted
    // Both lists are sorted the same way, so the comparison ignores order and shows that sorting
    // neither lost nor doubled an item.
    a.sort();
    QStringList all{"A", "Alpha.doc", "b", "big.iso", "c", "zeta.txt"};
    all.sort();
    QCOMPARE(a, all);
}

void TestVaultModels::sortSettingsApplyToNextRoot()
{
    VYRFileSystemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRootContainer(m_vault);
    model.sort(0, Qt::DescendingOrder);
    // Sorting Home in descending order leaves the subfolder in the order its items were added. It
    // is sorted only when it becomes the root.
    QCOMPARE(childNames(m_sub), (QStringList{"Inner", "inside.txt"}));
    model.setRootContainer(m_sub);
    QCOMPARE(tableNames(model), (QStringList{"inside.txt", "Inner"}));
}

void TestVaultModels::tableLockTimeoutShowsNothing()
{
    VYRFileSystemModel model;
    model.setRootContainer(m_vault);
    const QModelIndex kept = model.index(0, 0);
    QVERIFY(kept.isValid());

    // A short limit, so that each read below gives up quickly. cleanup() resets it.
    VYRLockTimeouts::setStandard(50);
    // held tells this thread that the lock is taken, release tells the other one to let go.
    QSemaphore held, release;
    // The lock has to be held by another thread, as the model reads on this one. The locker lives
    // until release is acquired, so the vault stays locked through all the checks.
    std::thread writer([&] {
        VYRItemTryLocker locker(m_vault, true, -1);
        held.release();
        release.acquire();
    });
    // Without this wait the reads could run before the lock is taken and succeed.
    held.acquire();
    // A read that cannot get the lock must answer as if there were nothing there, instead of
    // blocking the user interface.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
    QVERIFY(!model.data(kept).isValid());
    QVERIFY(!model.itemAt(kept));
    // Must come before join(), which would otherwise wait forever for a thread that is waiting for
    // this semaphore.
    release.release();
    writer.join();
    // The old index works again without a reset, so a timeout leaves no lasting mark on the model.
    QCOMPARE(model.data(kept).toString(), QStringLiteral("A"));
}

// A view keeps its indexes until the main window resets the model: an index
// of a deleted item must read as empty, never follow the freed item.
void TestVaultModels::tableDeleteThenData()
{
    VYRFileSystemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRootContainer(m_vault);
    QTreeView view;
    view.setModel(&model);
    const QModelIndex file = model.index(3, 0);
    // The size cell of zeta.txt in the last row, an item that is not deleted.
    const QModelIndex last = model.index(5, 4);
    const QPersistentModelIndex persistent(file);
    view.setCurrentIndex(file);
    QCOMPARE(file.data().toString(), QStringLiteral("Alpha.doc"));

    QVERIFY(m_vault->deleteItem(QStringLiteral("Alpha.doc")));
    QVERIFY(!m_vault->findChild(QStringLiteral("Alpha.doc")));
    QVERIFY(!model.data(file).isValid());
    QVERIFY(!model.data(file, Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(persistent).isValid());
    // zeta.txt still exists, but only rows 0 to 4 are left, so an index for row 5 reads as empty
    // too.
    QVERIFY(!model.data(last).isValid());
    QVERIFY(!model.itemAt(file));
    VYRFileSystemTreeModel tree;
    // The tree is asked about an index made by the table. It must look the item up before using
    // the pointer, and find it gone.
    QVERIFY(!tree.itemFromIndex(file));
    view.grab(); // paints with the view's stale rows

    // The main window's refresh after the change.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Setting the same container again is not skipped: it resets the model, and the reset is what
    // invalidates the persistent index.
    model.setRootContainer(m_vault);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(tableNames(model), (QStringList{"A", "b", "c", "big.iso", "zeta.txt"}));
    QVERIFY(!persistent.isValid());
    // For a living item the tree does resolve the table's index, so the null result above came
    // from the deletion and not from the foreign model.
    QCOMPARE(tree.itemFromIndex(model.index(3, 0)), m_vault->findChild(QStringLiteral("big.iso")));
}

void TestVaultModels::tableShownContainerDeleted()
{
    VYRFileSystemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRootContainer(m_sub);
    const QModelIndex kept = model.index(0, 0);
    QCOMPARE(kept.data().toString(), QStringLiteral("Inner"));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    QVERIFY(m_vault->deleteItem(QStringLiteral("A")));
    // The folder was freed with the deletion.
    m_sub = nullptr;
    // The model loses its root at once, while the reset follows later from the event loop. In
    // between, every read has to answer as for an empty table.
    QVERIFY(!model.rootContainer());
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(kept).isValid());
    // wait() succeeds only if the signal arrives during the wait, so this also shows that the
    // reset is not sent from within deleteItem().
    QVERIFY(reset.wait(1000)); // the views learn of it without a caller
    QCOMPARE(reset.count(), 1);
    // Sorting without a root must stay harmless after a deletion as well.
    model.sort(2);
    QCOMPARE(model.rowCount(), 0);
}

// ---- folder tree

void TestVaultModels::treeShowsFoldersOnly()
{
    VYRFileSystemTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.objectName(), QStringLiteral("VYRFileSystemTreeModel"));
    QCOMPARE(model.columnCount(), 1);
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());

    QCOMPARE(treeNames(model, QModelIndex()), (QStringList{"Home", "offline"}));
    const QModelIndex home = model.index(0, 0);
    QCOMPARE(model.itemFromIndex(home), static_cast<VYRItem *>(m_vault));
    QCOMPARE(home.data(Qt::ToolTipRole).toString(), QStringLiteral("Home"));
    QVERIFY(!model.parent(home).isValid());
    // Folders b, A, c in the container's order appear as A, b, c, no files.
    QCOMPARE(childNames(m_vault).mid(3), (QStringList{"b", "A", "c"}));
    QCOMPARE(treeNames(model, home), (QStringList{"A", "b", "c"}));
    // Inner is counted, inside.txt is not.
    QCOMPARE(model.rowCount(model.index(0, 0, home).siblingAtColumn(0)), 1);
    QVERIFY(!model.index(0, 1, home).isValid());
    QVERIFY(!model.index(-1, 0, home).isValid());
    // Home has three folder rows, 0 to 2, although its container holds six items.
    QVERIFY(!model.index(3, 0, home).isValid());

    const QModelIndex a = model.index(0, 0, home);
    const QModelIndex inner = model.index(0, 0, a);
    QCOMPARE(inner.data().toString(), QStringLiteral("Inner"));
    // Each level is walked back up, because a view relies on parent() returning the very index its
    // child was made from.
    QCOMPARE(model.parent(inner), a);
    QCOMPARE(model.parent(a), home);
    QCOMPARE(model.parent(model.index(2, 0, home)), home);
    QCOMPARE(model.rowOfFolder(m_sub), 0);
    // Rows count the sorted folders, not positions in the container: c is the sixth item there but
    // row 2 here.
    QCOMPARE(model.rowOfFolder(static_cast<VYRItemContainer *>(m_vault->findChild("c"))), 2);
    // The root has no siblings and no index of its own, and counts as row 0.
    QCOMPARE(model.rowOfFolder(VYRFileSystem::instance()), 0);
    QCOMPARE(model.childFolderAt(m_vault, 1), m_vault->findChild(QStringLiteral("b")));
    QVERIFY(!model.childFolderAt(m_vault, 3));
    // A null container and rows outside the range give null, so callers may pass on what they get
    // from a failed lookup.
    QVERIFY(!model.childFolderAt(nullptr, 0));
    QVERIFY(!model.childFolderAt(m_vault, -1));

    // A vault that is not loaded shows no rows.
    const QModelIndex offline = model.index(1, 0);
    QCOMPARE(model.rowCount(offline), 0);
    QVERIFY(!model.hasChildren(offline));
    QVERIFY(!model.itemFromIndex(QModelIndex()));

    model.refresh();
    QCOMPARE(treeNames(model, model.index(0, 0)), (QStringList{"A", "b", "c"}));
}

void TestVaultModels::treeMergesNamesEqualButForCase()
{
    // Names equal but for case reach a vault from outside (the drive, a
    // repair); the tree shows one row for them and never a file.
    m_vault->removeItem(QStringLiteral("zeta.txt"));
    // A file whose name equals the folders' but for case. It must neither take their row nor add
    // one.
    addFile(m_vault, QStringLiteral("docs"), 1, 513, QDateTime::currentDateTimeUtc(),
            QDateTime::currentDateTimeUtc());
    // Attached directly instead of through addFolder(), to get two folders whose names differ only
    // in case into one vault.
    auto *first = new VYRFolder(m_vault, QStringLiteral("Docs"));
    first->setLoaded(true);
    m_vault->attachItemLocked(first);
    auto *second = new VYRFolder(m_vault, QStringLiteral("DOCS"));
    second->setLoaded(true);
    m_vault->attachItemLocked(second);

    VYRFileSystemTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex home = model.index(0, 0);
    // Three folders from init() and one row for Docs and DOCS together.
    QCOMPARE(model.rowCount(home), 4);
    QCOMPARE(treeNames(model, home), (QStringList{"A", "b", "c", "DOCS"}));
    // Of the two, the folder attached last is the one shown, and rowOfFolder() must agree with
    // index() about it.
    QCOMPARE(model.itemFromIndex(model.index(3, 0, home)), static_cast<VYRItem *>(second));
    QCOMPARE(model.rowOfFolder(second), 3);
}

// A table's indexes never have children: a tree view would not expand them.
void TestVaultModels::treeExpandsInView()
{
    VYRFileSystemTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView view;
    view.setModel(&model);
    view.resize(300, 400);
    view.show();
    const QModelIndex home = model.index(0, 0);
    QVERIFY(model.hasChildren(home));
    // With this flag set the view would not offer to expand the row, whatever hasChildren() says.
    QVERIFY(!(model.flags(home) & Qt::ItemNeverHasChildren));
    view.expand(home);
    QVERIFY(view.isExpanded(home));
    const QModelIndex a = model.index(0, 0, home);
    view.expand(a);
    QVERIFY(view.isExpanded(a));
    const QModelIndex inner = model.index(0, 0, a);
    view.scrollTo(inner);
    QVERIFY(view.visualRect(inner).isValid());
    // With A expanded, the next visible row is its first child and not its sibling b.
    QCOMPARE(view.indexBelow(a), inner);
}

void TestVaultModels::treeVaultIcon()
{
    VYRFileSystemTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex home = model.index(0, 0);
    QCOMPARE(model.decorationPath(m_vault), QStringLiteral(":/res/vault.png"));
    QVERIFY(home.data(Qt::DecorationRole).canConvert<QIcon>());

    const QString index = m_vault->getIndexFileName();
    // Moves the index file away while the folder stays. The model is not refreshed, so the path
    // must be worked out from the disk on each call.
    QVERIFY(QFile::rename(index, index + ".away"));
    QCOMPARE(model.decorationPath(m_vault), QStringLiteral(":/res/vault_error.png"));
    // Put back before the folder is tried, so that each cause is seen on its own.
    QVERIFY(QFile::rename(index + ".away", index));
    QCOMPARE(model.decorationPath(m_vault), QStringLiteral(":/res/vault.png"));

    const QString folder = m_vault->getPhysicalPath();
    // Renaming the folder takes the index file along, so both are missing now.
    QVERIFY(QDir().rename(folder, folder + ".away"));
    QCOMPARE(model.decorationPath(m_vault), QStringLiteral(":/res/vault_error.png"));
    QVERIFY(QDir().rename(folder + ".away", folder));
    QCOMPARE(model.decorationPath(m_vault), QStringLiteral(":/res/vault.png"));
    // The offline vault's folder exists, its index.dat does not.
    QCOMPARE(model.decorationPath(m_offline), QStringLiteral(":/res/vault_error.png"));
}

void TestVaultModels::treeFolderIconFollowsCurrent()
{
    VYRFileSystemTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex home = model.index(0, 0);
    const QModelIndex a = model.index(0, 0, home);
    const QModelIndex b = model.index(1, 0, home);
    VYRItem *itemA = model.itemFromIndex(a);
    VYRItem *itemB = model.itemFromIndex(b);
    const QString open = ":/res/openfolder.png", closed = ":/res/closedfolder.png";
    QCOMPARE(model.decorationPath(itemA), closed); // no view yet

    QTreeView view;
    view.setModel(&model);
    // Needed besides setModel(): the model asks this view for its current index to tell which
    // folder is open.
    model.setView(&view);
    view.setCurrentIndex(a);
    QCOMPARE(model.decorationPath(itemA), open);
    QCOMPARE(model.decorationPath(itemB), closed);
    // Moving on must close A as well as open b, since only the current folder is shown open.
    view.setCurrentIndex(b);
    QCOMPARE(model.decorationPath(itemA), closed);
    QCOMPARE(model.decorationPath(itemB), open);
    QVERIFY(model.data(b, Qt::DecorationRole).canConvert<QIcon>());
    // Files have no row in the tree and therefore no icon path.
    QCOMPARE(model.decorationPath(m_vault->findChild(QStringLiteral("zeta.txt"))), QString());
}

void TestVaultModels::treeDeleteThenRefresh()
{
    VYRFileSystemTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView view;
    view.setModel(&model);
    model.setView(&view);
    const QModelIndex home = model.index(0, 0);
    const QModelIndex a = model.index(0, 0, home);
    const QModelIndex inner = model.index(0, 0, a);
    view.expand(home);
    view.expand(a);
    // Makes the deepest item current, so the view itself holds an index of something that is about
    // to be deleted along with its parent.
    view.setCurrentIndex(inner);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(m_vault->deleteItem(QStringLiteral("A")));
    m_sub = nullptr;
    // The view's indexes of A and Inner read as empty and lead nowhere.
    QVERIFY(!model.data(a).isValid());
    QVERIFY(!model.data(inner, Qt::DecorationRole).isValid());
    // Inner was freed together with A, so finding its parent must not go through either pointer.
    QVERIFY(!model.parent(inner).isValid());
    QCOMPARE(model.rowCount(a), 0);
    QVERIFY(!model.index(0, 0, a).isValid());
    QVERIFY(!model.itemFromIndex(inner));
    // The index of Home is still good and shows the remaining folders even before the reset
    // arrives.
    QCOMPARE(treeNames(model, home), (QStringList{"b", "c"}));
    view.grab();
    // As with the table, the reset comes from the event loop after the deletion.
    QVERIFY(reset.wait(1000));

    // Adding a folder and the main window's refresh.
    m_vault->addFolder(QStringLiteral("Bb"));
    reset.clear();
    model.refresh();
    QCOMPARE(reset.count(), 1);
    // Bb falls between b and c, so the order ignores case. Home is fetched anew because the
    // refresh has invalidated the old index.
    QCOMPARE(treeNames(model, model.index(0, 0)), (QStringList{"b", "Bb", "c"}));

    // A deletion followed at once by the refresh resets only once.
    QVERIFY(m_vault->deleteItem(QStringLiteral("c")));
    model.refresh();
    // Gives a reset still pending from the deletion time to arrive. The count then goes from 1 to
    // 2; a 3 would mean that refresh() had not replaced the pending one.
    QTest::qWait(20);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(treeNames(model, model.index(0, 0)), (QStringList{"b", "Bb"}));
}

// Reaches the protected createIndex() and m_root to build an index of the root itself, which is
// needed to ask the model for the root's icon.
class RootProbe : public VYRFileSystemTreeModel
{
public:
    QModelIndex rootIndex() const { return createIndex(0, 0, m_root); }
};

void TestVaultModels::treeRootIconEndsProcess()
{
    RootProbe model;
    const QModelIndex root = model.rootIndex();
    // The root has a name to show; only asking for its icon ends the process.
    QCOMPARE(model.data(root).toString(), QStringLiteral("Vaults"));

    int pipeFds[2];
    QCOMPARE(pipe(pipeFds), 0);
    // The child runs the call that ends the process, so the test program survives and can look at
    // the exit status and the message.
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        // The message goes to standard error, which the child turns into the pipe.
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        model.data(root, Qt::DecorationRole);
        // If data() does return, 42 tells it apart from the expected EXIT_FAILURE. _exit() leaves
        // without running the exit handlers inherited from the test program.
        _exit(42); // not reached
    }
    // As long as the parent kept its own write end open, the loop below would never see the end of
    // the pipe.
    close(pipeFds[1]);
    QByteArray out;
    char buf[512];
    ssize_t n;
    // Reads until the child has ended and only then collects it, so the child cannot get stuck on
    // a full pipe.
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0)
        out.append(buf, int(n));
    close(pipeFds[0]);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    // The check must leave through a normal exit; a child killed by a signal, as by abort(), fails
    // here.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), EXIT_FAILURE);
    // Compared word for word, including the number 59, so a change to the message in the model has
    // to be repeated here.
    QVERIFY2(out.contains("Assertion failed at vyrfilesystemtreemodel:59 inside "
                          "VYRFileSystemTreeModel::data Condition: className!=VYRFileSystemClass"),
             out.constData());
}

// Sets up the QApplication that the views and icons above need.
QTEST_MAIN(TestVaultModels)
#include "tst_vaultmodels.moc"
