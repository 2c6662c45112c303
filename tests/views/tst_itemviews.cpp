// The vault and local views: drag start, clicks, keys, the add-a-vault hint,
// selection, and synthetic drops between the panes.

#include "appglobals.h"
#include "fakemainwindow.h"
#include "filecipher.h"
#include "localfilesystemmodel.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "viewdropsupport.h"
#include "viewtestvault.h"
#include "vyrfilesystemmodel.h"
#include "vyritemtrylocker.h"
#include "vyrlistview.h"
#include "vyrsearchmodel.h"
#include "vyrtreeview.h"
#include "vyrcrypto.h"

#include <QFileSystemModel>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Wraps any of the tested views so that a drag start is counted and no real drag runs. The
// override replaces the view's own virtual startDrag(), so the mouse code under test runs
// unchanged up to that call.
template<typename View>
class CountingView : public View
{
public:
    int drags = 0;
    void startDrag() override { ++drags; }
};

// The caller owns the result; the tests keep it in a QScopedPointer that outlives the events
// pointing to it. The paths are encoded in the order given, which the rows about a second dragged
// item depend on.
QMimeData *itemData(const QStringList &paths)
{
    auto *data = new QMimeData;
    data->setData(ViewDropSupport::itemFormat(), ViewDropSupport::encodeItemPaths(paths));
    return data;
}

QMimeData *urlData(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// sendEvent() delivers synchronously, so a test can check the effect on the next line. "button" is
// the one that changed and "buttons" the state after the event: a press passes the button in both,
// a release passes no held buttons, and a move passes NoButton as the changed one.
void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The defaults stand for a refused drag.
struct Feedback
{
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Plays a hover without a drop and returns the answer to the move event, not to the enter event.
// Both copy and move are offered, so the action returned is the view's own choice from the
// modifiers.
Feedback dragOver(QAbstractItemView *view, const QPoint &pos, const QMimeData *data,
                  Qt::KeyboardModifiers mods)
{
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(view->viewport(), &move);
    // Ends the drag, so that a following dragOver() or drop() on the same view starts from a fresh
    // enter event.
    QDragLeaveEvent leave;
    QApplication::sendEvent(view->viewport(), &leave);
    return {move.isAccepted(), move.dropAction()};
}

// Qt hands a drop only to the widget that took the drag's enter event.
bool drop(QAbstractItemView *view, const QPoint &pos, const QMimeData *data, Qt::KeyboardModifiers mods)
{
    // The same offer and position as the drop itself. No move or leave event is sent: the drop
    // ends the drag.
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(view->viewport(), &enter);
    QDropEvent event(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(view->viewport(), &event);
    // Tells whether the view accepted the drop event, which is not the same as whether the drop
    // did anything: a drop that was carried out can still return false here.
    return event.isAccepted();
}

// The centre of the row showing that name, or a point below every row.
QPoint rowPoint(QAbstractItemView *view, const QString &name)
{
    // Only direct children of the view's root index are searched, so a row inside an expanded
    // folder is not found. A name that no row shows gives the same point as "", 5 pixels above the
    // bottom edge, which counts as empty space as long as the few rows do not fill the viewport.
    QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
        const QModelIndex i = m->index(r, 0, view->rootIndex());
        if (i.data().toString() == name)
            return view->visualRect(i).center();
    }
    return QPoint(5, view->viewport()->height() - 5);
}

// Random bytes for the first g_randomAllowed calls, then none.
int g_randomCalls = 0;
// Set this and reset g_randomCalls before installing randomRunningOut(), since the count carries
// on from any earlier use.
int g_randomAllowed = 0;

bool randomRunningOut(unsigned char *out, int len)
{
    // The count goes up before the comparison: with 2 allowed, calls 1 and 2 fill the buffer, and
    // call 3 and later ones return false without touching it.
    if (++g_randomCalls > g_randomAllowed)
        return false;
    for (int i = 0; i < len; ++i)
        out[i] = static_cast<unsigned char>(QRandomGenerator::system()->generate());
    return true;
}

// Sorted, so that comparisons do not depend on the container's own order. QString sorts by code
// unit, which puts capitals first: "F", "G", "a.txt".
QStringList childNames(VYRItemContainer *c)
{
    QStringList names;
    for (VYRItem *item : c->children())
        names << item->getName();
    names.sort();
    return names;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and again for each row of its
// _data() table, so every row starts with a new vault, directory and main window. The file system
// and its model are singletons that outlive the rows, which is why both must be emptied in
// between.
class TestItemViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragStartsPastDistance_data();
    void dragStartsPastDistance();
    void leftPressOnEmptySpaceClears();
    void returnActsAsDoubleClick_data();
    void returnActsAsDoubleClick();
    void addVaultHint();
    void selectedItemsByModel();
    void paletteFollowsModel();

    void itemDragFeedback_data();
    void itemDragFeedback();
    void itemsMoveOrCopyWithinVault_data();
    void itemsMoveOrCopyWithinVault();
    void dropIntoOwnSubtreeRefused();
    void moveIntoUnwritableVaultIsReported();
    void replaceQuestion_data();
    void replaceQuestion();
    void localFilesIntoVault_data();
    void localFilesIntoVault();
    void foreignUrlsIgnored();
    void itemsOutToLocalFolder_data();
    void itemsOutToLocalFolder();
    void localFolderNeverIntoItself();

private:
    // Prepares a new view for a test and takes ownership of it: the view goes into m_views and is
    // deleted by cleanup(), so tests must not delete it.
    template<typename View>
    View *show(View *view, QAbstractItemModel *model);
    // Looks the item up afresh each time, so after a move or a removal it reflects the tree as it
    // is now; the tests expect null for a path that no longer exists.
    VYRItem *item(const QString &path) { return VYRFileSystem::instance()->getItemByPath(path); }

    QScopedPointer<QTemporaryDir> m_dir;
    // Not deleted here: the vault and its folder m_f belong to the file system's tree, so both
    // pointers are cleared once unloadChildren() has run.
    VYRVault *m_vault = nullptr;
    VYRFolder *m_f = nullptr;
    // Also the QObject parent of the local file models made in the tests, so deleting it deletes
    // them too.
    FakeMainWindow *m_main = nullptr;
    // Each view passed to show(), kept so that cleanup() can delete it even when a check failed
    // and the test returned early.
    QList<QWidget *> m_views;
};

void TestItemViews::initTestCase()
{
    MountType.store(MountNone);
}

// Vault "Home": a.txt, F (b.txt, c.txt, Sub), G.
void TestItemViews::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString scratch = m_dir->filePath(QStringLiteral("scratch"));
    m_vault = ViewTestVault::make(m_dir->path(), QStringLiteral("Home"));
    QVERIFY(m_vault);
    QVERIFY(ViewTestVault::addFile(m_vault, scratch, QStringLiteral("a.txt"), "alpha"));
    m_f = m_vault->addFolder(QStringLiteral("F"));
    QVERIFY(ViewTestVault::addFile(m_f, scratch, QStringLiteral("b.txt"), "bravo"));
    QVERIFY(ViewTestVault::addFile(m_f, scratch, QStringLiteral("c.txt"), "charlie"));
    m_f->addFolder(QStringLiteral("Sub"));
    m_vault->addFolder(QStringLiteral("G"));
    // The model is shared by all tests, and cleanup() leaves it without a root, so it has to be
    // pointed at the new vault each time.
    VYRFileSystemModel::instance()->setRootContainer(m_vault);
    m_main = new FakeMainWindow;
    m_main->setWindowTitle(QStringLiteral("Main"));
}

// The order matters. The views go first, as they hold pointers to the main window and to models
// that it owns. Work in the thread pool must end before the vault and the directory go. The shared
// model lets go of its root before the items under it are unloaded, and the directory is removed
// last.
void TestItemViews::cleanup()
{
    qDeleteAll(m_views);
    m_views.clear();
    delete m_main;
    m_main = nullptr;
    QThreadPool::globalInstance()->waitForDone();
    VYRFileSystemModel::instance()->setRootContainer(nullptr);
    VYRFileSystem::instance()->unloadChildren();
    m_vault = nullptr;
    m_f = nullptr;
    m_dir.reset();
}

template<typename View>
View *TestItemViews::show(View *view, QAbstractItemModel *model)
{
    // Registered before anything else, so the view is cleaned up whatever happens below.
    m_views << view;
    view->setModel(model);
    view->mainWindow = m_main;
    view->resize(400, 300);
    // The size is fixed so that the few rows leave empty space below them, which the tests for
    // empty-space clicks and drops need.
    view->show();
    // A view that is not exposed in time only gives a warning; the test goes on and its own checks
    // decide.
    if (!QTest::qWaitForWindowExposed(view))
        qWarning("view not exposed");
    return view;
}

// ---- views

void TestItemViews::dragStartsPastDistance_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("tree") << 0;
    QTest::newRow("list") << 1;
    QTest::newRow("local tree") << 2;
}

void TestItemViews::dragStartsPastDistance()
{
    QFETCH(int, kind);
    QAbstractItemView *view = nullptr;
    // QAbstractItemView has no drag counter, so each branch captures its concrete view type in a
    // closure and the steps below stay the same for all three kinds.
    std::function<int()> drags;
    if (kind == 0) {
        auto *v = show(new CountingView<VYRTreeView>, VYRFileSystemModel::instance());
        view = v;
        drags = [v] { return v->drags; };
    } else if (kind == 1) {
        auto *v = show(new CountingView<VYRListView>, VYRFileSystemModel::instance());
        view = v;
        drags = [v] { return v->drags; };
    } else {
        auto *fs = new QFileSystemModel(m_main);
        fs->setRootPath(m_dir->path());
        auto *v = show(new CountingView<LocalDirTreeView>, fs);
        view = v;
        drags = [v] { return v->drags; };
    }
    const QPoint start(20, 10);
    // Taken from the platform's setting, so the points are computed from it and not fixed. With a
    // distance of 10, the first move is offset by (5, 4), a sum of 9, and must not start a drag.
    const int d = QApplication::startDragDistance();
    sendMouse(view->viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Manhattan distance one short of the threshold: neither a drag nor a rubber band.
    const QPoint near = start + QPoint(d / 2, d - 1 - d / 2);
    sendMouse(view->viewport(), QEvent::MouseMove, near, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(drags(), 0);
    // With a distance of 10 the offset is (5, 5), a sum of exactly 10: reaching the distance is
    // enough. Taking d - d / 2 keeps the sum exact for odd values too, as 11 gives 5 + 6. Neither
    // axis reaches the distance alone, so a test of x or y by itself would fail here.
    sendMouse(view->viewport(), QEvent::MouseMove, start + QPoint(d / 2, d - d / 2), Qt::NoButton,
              Qt::LeftButton);
    QCOMPARE(drags(), 1);
    // Ends the press, so that the next move, although three times the distance away, belongs to no
    // drag.
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    // Without the left button the base view handles moves: no drag.
    sendMouse(view->viewport(), QEvent::MouseMove, start + QPoint(3 * d, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(drags(), 1);
}

void TestItemViews::leftPressOnEmptySpaceClears()
{
    auto *tree = show(new VYRTreeView, VYRFileSystemModel::instance());
    auto *list = show(new VYRListView, VYRFileSystemModel::instance());
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(tree), static_cast<QAbstractItemView *>(list)}) {
        // Setting the current index also selects it, which gives the press something to clear; the
        // next line makes sure of that.
        view->setCurrentIndex(view->model()->index(0, 0));
        QVERIFY(view->selectionModel()->hasSelection());
        QSignalSpy clicked(view, &QAbstractItemView::clicked);
        // Three pixels in from the bottom right corner. The check below confirms that no row
        // reaches this point, or the test would be clicking an item.
        const QPoint empty(view->viewport()->width() - 3, view->viewport()->height() - 3);
        QVERIFY(!view->indexAt(empty).isValid());
        sendMouse(view->viewport(), QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view->viewport(), QEvent::MouseButtonRelease, empty, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!view->selectionModel()->hasSelection());
        // The current index has to go as well as the selection, or a later key press would still
        // act on the old row.
        QVERIFY(!view->selectionModel()->currentIndex().isValid());
        QCOMPARE(clicked.count(), 0);

        // A press on a row reports that row.
        const QPoint onRow = view->visualRect(view->model()->index(1, 0)).center();
        sendMouse(view->viewport(), QEvent::MouseButtonPress, onRow, Qt::LeftButton, Qt::LeftButton);
        // Checked before the release is sent, so the signal must already come with the press. Only
        // the first one is examined, since more than one is tolerated.
        QVERIFY(clicked.count() >= 1);
        QCOMPARE(clicked.first().first().toModelIndex().row(), 1);
        sendMouse(view->viewport(), QEvent::MouseButtonRelease, onRow, Qt::LeftButton, Qt::NoButton);
    }
}

void TestItemViews::returnActsAsDoubleClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("doubleClicks");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    // Qt has separate codes for the two keys, and only Return is expected to count as a double
    // click.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0;
}

void TestItemViews::returnActsAsDoubleClick()
{
    QFETCH(int, key);
    QFETCH(int, doubleClicks);
    auto *tree = show(new VYRTreeView, VYRFileSystemModel::instance());
    auto *list = show(new VYRListView, VYRFileSystemModel::instance());
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(tree), static_cast<QAbstractItemView *>(list)}) {
        view->setCurrentIndex(view->model()->index(2, 0));
        QSignalSpy spy(view, &QAbstractItemView::doubleClicked);
        // Sent to the view and not to its viewport, because key events go to the widget that takes
        // the focus.
        QTest::keyClick(view, Qt::Key(key));
        QCOMPARE(spy.count(), doubleClicks);
        if (doubleClicks)
            QCOMPARE(spy.first().first().toModelIndex().row(), 2);
    }
}

void TestItemViews::addVaultHint()
{
    // The model drops its root before the vault is unloaded, so that it is not left pointing at a
    // deleted container. It then shows the file system itself, which has no vaults at this point.
    VYRFileSystemModel::instance()->setRootContainer(nullptr);
    VYRFileSystem::instance()->unloadChildren();
    m_vault = nullptr;
    VYRFileSystemModel::instance()->setRootContainer(VYRFileSystem::instance());
    auto *list = show(new VYRListView, VYRFileSystemModel::instance());
    // grab() paints the list at once, so the rectangle is read after a paint of the present
    // contents. The same is done below once a vault exists.
    list->grab();
    QCOMPARE(list->addVaultRect(), QRect(10, 10, 64, 64));
    RenderCheck::saveScreenshot(list, QStringLiteral("listview-no-vault"));

    QSignalSpy spy(list, &VYRListView::mbLeftClicked);
    // The point (30, 40) lies inside the square from (10, 10) to (73, 73), and the signal has to
    // carry a position that is inside it too.
    sendMouse(list->viewport(), QEvent::MouseButtonPress, QPoint(30, 40), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(list->addVaultRect().contains(spy.first().first().toPoint()));

    m_vault = ViewTestVault::make(m_dir->path(), QStringLiteral("Home"));
    // The root is set again so that the model shows the vault just added; with a vault present the
    // hint's rectangle must be null.
    VYRFileSystemModel::instance()->setRootContainer(VYRFileSystem::instance());
    list->grab();
    QVERIFY(list->addVaultRect().isNull());
}

void TestItemViews::selectedItemsByModel()
{
    auto *tree = show(new VYRTreeView, VYRFileSystemModel::instance());
    auto *list = show(new VYRListView, VYRFileSystemModel::instance());
    auto *local = new LocalFileSystemModel(m_main);
    local->setRootPath(m_dir->path());
    auto *localList = show(new VYRTreeView, local);
    RenderCheck::saveScreenshot(tree, QStringLiteral("treeview-vault"));

    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(tree), static_cast<QAbstractItemView *>(list)}) {
        // The Rows flag selects every column of the row, and selectedItems() must still return one
        // item per row.
        view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Containers first: F, G, then a.txt.
    auto names = [](const QList<VYRItem *> &items) {
        QStringList out;
        for (VYRItem *i : items)
            out << i->getFullPath();
        return out;
    };
    // Builds the expected path from what the model shows in that row, so rows 0 and 2 give
    // "Home/F" and "Home/a.txt".
    auto rowPath = [](int row) {
        return "Home/" + VYRFileSystemModel::instance()->index(row, 0).data().toString();
    };
    const QStringList expected{rowPath(0), rowPath(2)};
    QCOMPARE(names(tree->selectedItems()), expected);
    QCOMPARE(names(list->selectedItems()), expected);

    // Without any rows the selection below would be empty and the last check would prove nothing.
    // Here there is a selection, but its rows are local files and not vault items, so the list
    // must be empty.
    QVERIFY(local->rowCount() > 0);
    localList->selectAll();
    QVERIFY(localList->selectionModel()->hasSelection());
    QVERIFY(localList->selectedItems().isEmpty());
}

// Beige marks search results and white the normal view. Each view gets the search model first and
// the file system model second, so the colour must change with every setModel() and not just the
// first. The tree is checked by its Window role, the list by its Base role.
void TestItemViews::paletteFollowsModel()
{
    const QColor beige(245, 244, 237);
    auto *tree = show(new VYRTreeView, VYRSearchModel::instance(m_main));
    QCOMPARE(tree->palette().color(QPalette::Inactive, QPalette::Window), beige);
    tree->setModel(VYRFileSystemModel::instance());
    QCOMPARE(tree->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));

    auto *list = show(new VYRListView, VYRSearchModel::instance(m_main));
    QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Base), beige);
    list->setModel(VYRFileSystemModel::instance());
    QCOMPARE(list->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

// ---- drops of vault items

void TestItemViews::itemDragFeedback_data()
{
    QTest::addColumn<bool>("listView");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("over"); // a row's name, or "" for empty space
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected"); // the drop action, or -1 when refused

    const int shift = int(Qt::ShiftModifier);
    const int alt = int(Qt::AltModifier);
    QTest::newRow("list: file onto folder") << true << "Home" << QStringList{"Home/a.txt"} << "G" << 0 << int(Qt::CopyAction);
    QTest::newRow("list: shift moves") << true << "Home" << QStringList{"Home/a.txt"} << "G" << shift << int(Qt::MoveAction);
    QTest::newRow("list: alt copies") << true << "Home" << QStringList{"Home/a.txt"} << "G" << alt << int(Qt::CopyAction);
    QTest::newRow("tree: shift moves") << false << "Home" << QStringList{"Home/F/b.txt"} << "G" << shift << int(Qt::MoveAction);
    QTest::newRow("onto itself") << true << "Home" << QStringList{"Home/F"} << "F" << 0 << -1;
    // Empty space stands for the folder being shown, and a.txt is already in it.
    QTest::newRow("onto own folder") << true << "Home" << QStringList{"Home/a.txt"} << "" << 0 << -1;
    QTest::newRow("over a file: its folder") << false << "Home" << QStringList{"Home/G"} << "a.txt" << 0 << -1;
    // The view is rooted at F so that Sub has a row of its own to hover over.
    QTest::newRow("into own subfolder") << true << "Home/F" << QStringList{"Home/F"} << "Sub" << shift << -1;
    // Dropping a.txt on F would be fine by itself, so the refusal can only come from the second
    // path. The row below does the same with G, which could go into Sub, and F, which contains
    // Sub.
    QTest::newRow("second of two is the target") << true << "Home" << QStringList{"Home/a.txt", "Home/F"} << "F" << 0 << -1;
    QTest::newRow("second of two holds the target") << true << "Home/F" << QStringList{"Home/G", "Home/F"} << "Sub" << 0 << -1;
    // The target is a valid folder, but the dragged path no longer names an item.
    QTest::newRow("stale path") << true << "Home" << QStringList{"Home/gone.txt"} << "G" << 0 << -1;
}

void TestItemViews::itemDragFeedback()
{
    QFETCH(bool, listView);
    QFETCH(QString, shown);
    QFETCH(QStringList, dragged);
    QFETCH(QString, over);
    QFETCH(int, modifiers);
    QFETCH(int, expected);

    // Done before the view is shown, so that rowPoint() finds the rows of the wanted container.
    VYRFileSystemModel::instance()->setRootContainer(qobject_cast<VYRItemContainer *>(item(shown)));
    QAbstractItemView *view = listView ? static_cast<QAbstractItemView *>(show(new VYRListView, VYRFileSystemModel::instance()))
                                       : show(new VYRTreeView, VYRFileSystemModel::instance());
    QScopedPointer<QMimeData> data(itemData(dragged));
    const Feedback f = dragOver(view, rowPoint(view, over), data.data(), Qt::KeyboardModifiers(modifiers));
    // The action is compared only when the move was accepted, since it has no meaning for a
    // refused one.
    QCOMPARE(f.accepted, expected != -1);
    if (expected != -1)
        QCOMPARE(int(f.action), expected);
}

void TestItemViews::itemsMoveOrCopyWithinVault_data()
{
    QTest::addColumn<bool>("listView");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("moved");
    QTest::newRow("list copy") << true << 0 << false;
    QTest::newRow("list shift") << true << int(Qt::ShiftModifier) << true;
    QTest::newRow("list alt copies") << true << int(Qt::AltModifier) << false;
    // Alt means the opposite in the two views: it copies in the list and moves in the tree.
    QTest::newRow("tree alt moves") << false << int(Qt::AltModifier) << true;
}

void TestItemViews::itemsMoveOrCopyWithinVault()
{
    QFETCH(bool, listView);
    QFETCH(int, modifiers);
    QFETCH(bool, moved);
    QAbstractItemView *view = listView ? static_cast<QAbstractItemView *>(show(new VYRListView, VYRFileSystemModel::instance()))
                                       : show(new VYRTreeView, VYRFileSystemModel::instance());
    // The two items come from different folders, so one drop has to deal with more than one source
    // container.
    QScopedPointer<QMimeData> data(itemData({"Home/a.txt", "Home/F/b.txt"}));
    const bool accepted = drop(view, rowPoint(view, "G"), data.data(), Qt::KeyboardModifiers(modifiers));
    // The program completes every move itself; the source is never told to.
    QVERIFY(!accepted);

    auto *g = qobject_cast<VYRItemContainer *>(item("Home/G"));
    QCOMPARE(childNames(g), (QStringList{"a.txt", "b.txt"}));
    // The copies in G look the same either way; only whether the originals still exist tells a
    // move from a copy.
    QCOMPARE(VYRFileSystem::instance()->itemExists("Home/a.txt"), !moved);
    QCOMPARE(VYRFileSystem::instance()->itemExists("Home/F/b.txt"), !moved);
    // The main window must be told to refresh the target, bring the directory view in line and
    // unload vaults if they were locked meanwhile.
    QVERIFY(m_main->calls.contains("updateContainer:Home/G"));
    QVERIFY(m_main->calls.contains("syncDirView"));
    QVERIFY(m_main->calls.contains("unloadVaultsIfLocked"));
}

void TestItemViews::dropIntoOwnSubtreeRefused()
{
    VYRFileSystemModel::instance()->setRootContainer(m_f);
    auto *list = show(new VYRListView, VYRFileSystemModel::instance());
    // F comes first, so its refusal must not end the loop before a.txt is reached.
    QScopedPointer<QMimeData> data(itemData({"Home/F", "Home/a.txt"}));
    drop(list, rowPoint(list, "Sub"), data.data(), Qt::ShiftModifier);
    // Only the folder is refused; the other item still moves.
    QCOMPARE(m_main->calls.filter("showMessage").size(), 1);
    QVERIFY(m_main->calls.filter("showMessage").first().contains("can not move 'Home/F' to 'Home/F/Sub'!"));
    QCOMPARE(childNames(m_vault), (QStringList{"F", "G"}));
    QCOMPARE(childNames(qobject_cast<VYRItemContainer *>(item("Home/F/Sub"))), QStringList{"a.txt"});
}

// A folder dropped on another vault that cannot write its index stays
// where it was, and the user is told why.
void TestItemViews::moveIntoUnwritableVaultIsReported()
{
    VYRVault *other = ViewTestVault::make(m_dir->path(), QStringLiteral("Other"));
    QVERIFY(other);
    // Both vaults are saved while random numbers are still available, so the later failure
    // concerns the move alone.
    QCOMPARE(m_vault->save(), 0);
    QCOMPARE(other->save(), 0);
    VYRFileSystemModel::instance()->setRootContainer(VYRFileSystem::instance());
    auto *list = show(new VYRListView, VYRFileSystemModel::instance());
    QScopedPointer<QMimeData> data(itemData({"Home/F"}));
    // The two files are encrypted for the other vault; its index is not.
    g_randomCalls = 0;
    // F holds b.txt and c.txt, and each takes one call; the third call, for the index of "Other",
    // gets none. If encrypting a file ever needs a different number of calls, this value has to
    // change with it, or the failure hits another step.
    g_randomAllowed = 2;
    VYRCrypto::setRandomSource(&randomRunningOut);
    drop(list, rowPoint(list, "Other"), data.data(), Qt::ShiftModifier);
    // Placed before the first check: a failing QCOMPARE returns from the function, which would
    // leave the exhausted source in use for the tests that follow.
    VYRCrypto::setRandomSource(nullptr);
    const QStringList messages = m_main->calls.filter(QStringLiteral("showMessage"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QStringLiteral("\"F\" could not be moved: the vault \"Other\" could not be "
                                                      "written (no random numbers"))
                 && messages.first().contains(QStringLiteral("It stays where it was.")),
             qPrintable(messages.first()));
    // Compares pointers: it has to be the very same folder object, not a copy put back in its
    // place.
    QCOMPARE(item("Home/F"), static_cast<VYRItem *>(m_f));
    QVERIFY(!item("Other/F"));
    auto *b = qobject_cast<VYRFile *>(item("Home/F/b.txt"));
    QVERIFY(b);
    const QString out = m_dir->filePath(QStringLiteral("b.out"));
    // Decrypting with the old vault's cipher and key shows that the file on disk still matches the
    // vault it stays in, not just that the entry is listed.
    QCOMPARE(FileCipher::decryptFile(b->getFullPhysicalFileName(), out, m_vault->getCipherId(), m_vault->getKey()), 0);
    QCOMPARE(TestFiles::readAll(out), QByteArray("bravo"));
}

void TestItemViews::replaceQuestion_data()
{
    // The answers are used up in order, one for each question. As the rows show, 1 replaces this
    // item and all later ones, 0 replaces one, 2 keeps one, and -1 is a closed dialog, which
    // replaces nothing.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("contentsInG"); // of G/b.txt and G/c.txt afterwards
    // G holds b.txt "old b" and c.txt "old c"; F's b.txt and c.txt are dropped on it.
    QTest::newRow("yes to all") << QList<int>{1} << 1 << QStringList{"bravo", "charlie"};
    // The first answer keeps G's b.txt, and the second lets c.txt be replaced, so each item gets a
    // question of its own.
    QTest::newRow("no skips one") << QList<int>{2, 0} << 2 << QStringList{"old b", "charlie"};
    QTest::newRow("closed replaces nothing") << QList<int>{-1, -1} << 2 << QStringList{"old b", "old c"};
}

void TestItemViews::replaceQuestion()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, contentsInG);
    auto *g = qobject_cast<VYRItemContainer *>(item("Home/G"));
    const QString scratch = m_dir->filePath("scratch");
    QVERIFY(ViewTestVault::addFile(g, scratch, "b.txt", "old b"));
    QVERIFY(ViewTestVault::addFile(g, scratch, "c.txt", "old c"));
    for (int a : answers)
        m_main->messageAnswers.enqueue(a);

    auto *list = show(new VYRListView, VYRFileSystemModel::instance());
    QScopedPointer<QMimeData> data(itemData({"Home/F/b.txt", "Home/F/c.txt"}));
    drop(list, rowPoint(list, "G"), data.data(), Qt::NoModifier);
    QCOMPARE(m_main->calls.filter("There is already an item").size(), questions);

    QStringList contents;
    for (const QString &name : QStringList{"b.txt", "c.txt"}) {
        auto *file = qobject_cast<VYRFile *>(item("Home/G/" + name));
        QVERIFY(file);
        const QString out = m_dir->filePath("check-" + name);
        // The contents are read back in full, because the names in G are the same whether or not
        // an item was replaced.
        file->decrypt(out);
        contents << QString::fromUtf8(TestFiles::readAll(out));
    }
    QCOMPARE(contents, contentsInG);
    // A replaced item must not leave a second entry with the same name behind.
    QCOMPARE(childNames(g), (QStringList{"b.txt", "c.txt"}));
}

// ---- drops of local files

void TestItemViews::localFilesIntoVault_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("partial"); // the encryption reports one file as not encrypted
    QTest::addColumn<QStringList>("left"); // what remains of the dropped originals
    // The names contain %, # and ?, which have a meaning in URLs. They must survive the way into a
    // file URL and back; "%41", for instance, must not turn into "A".
    const QStringList all{"dir%41", "dir%41/in?.txt", "dir%41/more", "dir%41/more/deep.txt", "x#1.txt"};
    QTest::newRow("copy") << 0 << false << all;
    QTest::newRow("move") << int(Qt::ShiftModifier) << false << QStringList();
    // deep.txt was not reported as encrypted, so it stays, and so do the folders above it. The
    // other two files were reported and are gone.
    QTest::newRow("move, one file not encrypted")
        << int(Qt::ShiftModifier) << true << QStringList{"dir%41", "dir%41/more", "dir%41/more/deep.txt"};
}

void TestItemViews::localFilesIntoVault()
{
    QFETCH(int, modifiers);
    QFETCH(bool, partial);
    QFETCH(QStringList, left);
    const QString src = m_dir->filePath("local");
    QVERIFY(TestFiles::writeAll(src + "/x#1.txt", "x"));
    QVERIFY(TestFiles::writeAll(src + "/dir%41/in?.txt", "in"));
    QVERIFY(TestFiles::writeAll(src + "/dir%41/more/deep.txt", "deep"));
    // The two files that the fake window reports as encrypted; deep.txt is left out on purpose.
    if (partial)
        m_main->encryptedFiles = QStringList{src + "/x#1.txt", src + "/dir%41/in?.txt"};

    auto *tree = show(new VYRTreeView, VYRFileSystemModel::instance());
    QScopedPointer<QMimeData> data(urlData({QUrl::fromLocalFile(src + "/x#1.txt"),
                                            QUrl::fromLocalFile(src + "/dir%41")}));
    QVERIFY(dragOver(tree, rowPoint(tree, ""), data.data(), Qt::KeyboardModifiers(modifiers)).accepted);
    // The hover is accepted, but the drop itself comes back unaccepted, for a copy as well as for
    // a move.
    QVERIFY(!drop(tree, rowPoint(tree, ""), data.data(), Qt::KeyboardModifiers(modifiers)));

    QCOMPARE(m_main->encryptCalls.size(), 1);
    // The container comes first, then the paths in the order dropped. The folder is passed as one
    // path and not split into its files.
    QCOMPARE(m_main->encryptCalls.first(),
             (QStringList{"Home", src + "/x#1.txt", src + "/dir%41"}));
    // Only a move removes the originals, so only then is the user asked.
    QCOMPARE(m_main->calls.contains("confirmDelete"), modifiers != 0);
    // Removal may still be running in the thread pool, and listing the folder before it ends would
    // give a random result.
    QThreadPool::globalInstance()->waitForDone();
    QStringList remaining;
    QDirIterator it(src, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        remaining << QDir(src).relativeFilePath(it.next());
    // QDirIterator gives no fixed order, so the list is sorted to match the expected one.
    remaining.sort();
    QCOMPARE(remaining, left);
}

void TestItemViews::foreignUrlsIgnored()
{
    auto *tree = show(new VYRTreeView, VYRFileSystemModel::instance());
    QScopedPointer<QMimeData> data(urlData({QUrl("https://example.invalid/etc/passwd"),
                                            QUrl("smb://host/share/file.txt")}));
    QVERIFY(!dragOver(tree, rowPoint(tree, ""), data.data(), Qt::NoModifier).accepted);
    // Shift asks for a move, the more harmful case, and still nothing may reach the encryption.
    drop(tree, rowPoint(tree, ""), data.data(), Qt::ShiftModifier);
    QVERIFY(m_main->encryptCalls.isEmpty());
    QVERIFY(ViewDropSupport::localPaths(data.data()).isEmpty());
}

// ---- drops of vault items on local views

void TestItemViews::itemsOutToLocalFolder_data()
{
    QTest::addColumn<bool>("folderTree");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("vaultAfter"); // Home and Home/F
    QTest::newRow("tree, copy") << true << 0 << QStringList{"F G a.txt", "Sub b.txt c.txt"};
    // c.txt could not be written: it stays, and so does F.
    QTest::newRow("tree, move") << true << int(Qt::ShiftModifier) << QStringList{"F G", "c.txt"};
    // Shift is held here as well, yet the vault is expected to be unchanged.
    QTest::newRow("detail list never deletes") << false << int(Qt::ShiftModifier) << QStringList{"F G a.txt", "Sub b.txt c.txt"};
}

void TestItemViews::itemsOutToLocalFolder()
{
    QFETCH(bool, folderTree);
    QFETCH(int, modifiers);
    QFETCH(QStringList, vaultAfter);
    const QString out = m_dir->filePath("out");
    QVERIFY(QDir().mkpath(out + "/target"));
    // What the fake window reports as written out. F is in the list but its c.txt is not, so on a
    // move F must stay and keep c.txt, while b.txt, Sub and a.txt go.
    m_main->writtenItemPaths = QStringList{"Home/a.txt", "Home/F", "Home/F/b.txt", "Home/F/Sub"};

    QAbstractItemView *view = nullptr;
    QPoint at;
    if (folderTree) {
        auto *fs = new QFileSystemModel(m_main);
        auto *tree = show(new LocalDirTreeView, fs);
        tree->setRootIndex(fs->setRootPath(out));
        // QFileSystemModel reads directories in a background thread, so the row appears some time
        // later. The position can only be taken once the row has a rectangle.
        QTRY_VERIFY(fs->index(out + "/target").isValid() && tree->visualRect(fs->index(out + "/target")).isValid());
        at = tree->visualRect(fs->index(out + "/target")).center();
        view = tree;
    } else {
        auto *local = new LocalFileSystemModel(m_main);
        local->setRootPath(out);
        view = show(new VYRTreeView, local);
        at = rowPoint(view, "target");
    }
    QScopedPointer<QMimeData> data(itemData({"Home/a.txt", "Home/F"}));
    QVERIFY(dragOver(view, at, data.data(), Qt::KeyboardModifiers(modifiers)).accepted);
    drop(view, at, data.data(), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(m_main->calls.filter("decryptItems:").size(), 1);
    // "decryptItems:" is 13 characters long, so mid(13) leaves the target folder. Both sides go
    // through QFileInfo, so that only the paths are compared and not the way they are written.
    QCOMPARE(QFileInfo(m_main->calls.filter("decryptItems:").first().mid(13)).absoluteFilePath(),
             QFileInfo(out + "/target").absoluteFilePath());
    // F is looked up again before m_f is used: had the move removed the folder, m_f would point to
    // a deleted object.
    const QStringList after{childNames(m_vault).join(' '),
                            item("Home/F") ? childNames(m_f).join(' ') : QString()};
    QCOMPARE(after, vaultAfter);
}

void TestItemViews::localFolderNeverIntoItself()
{
    const QString base = m_dir->filePath("loc");
    QVERIFY(TestFiles::writeAll(base + "/a.txt", "a"));
    QVERIFY(QDir().mkpath(base + "/F/inner"));
    auto *fs = new QFileSystemModel(m_main);
    auto *tree = show(new LocalDirTreeView, fs);
    tree->setRootIndex(fs->setRootPath(base));
    QTRY_VERIFY(fs->index(base + "/F").isValid() && tree->visualRect(fs->index(base + "/F")).isValid());
    // The contents of F are only loaded once it is expanded, so the rectangle of "inner" has to be
    // waited for separately.
    tree->expand(fs->index(base + "/F"));
    QTRY_VERIFY(tree->visualRect(fs->index(base + "/F/inner")).isValid());

    // The folder is the second dragged path: each one is tested.
    QScopedPointer<QMimeData> data(urlData({QUrl::fromLocalFile(base + "/a.txt"), QUrl::fromLocalFile(base + "/F")}));
    // The folder itself and a folder below it are both wrong targets. The drop is sent even though
    // the hover was refused, so that the copy is shown not to start either.
    for (const QString &target : QStringList{base + "/F", base + "/F/inner"}) {
        const QPoint at = tree->visualRect(fs->index(target)).center();
        QVERIFY2(!dragOver(tree, at, data.data(), Qt::ShiftModifier).accepted, qPrintable(target));
        drop(tree, at, data.data(), Qt::ShiftModifier);
    }
    QVERIFY(m_main->calls.filter("copyItems").isEmpty());

    // The local detail list: the same, and a drop back into the folder the
    // files came from does nothing.
    auto *local = new LocalFileSystemModel(m_main);
    local->setRootPath(base);
    auto *list = show(new VYRTreeView, local);
    QVERIFY(!dragOver(list, rowPoint(list, "F"), data.data(), Qt::NoModifier).accepted);
    QScopedPointer<QMimeData> back(urlData({QUrl::fromLocalFile(base + "/a.txt")}));
    drop(list, rowPoint(list, ""), back.data(), Qt::NoModifier);
    QVERIFY(m_main->calls.filter("copyItems").isEmpty());
    // The same data dropped on F does start one copy. This shows that the earlier empty results
    // came from the target, not from data that the view cannot use.
    drop(list, rowPoint(list, "F"), back.data(), Qt::NoModifier);
    QCOMPARE(m_main->calls.filter("copyItems").size(), 1);
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestItemViews)
#include "tst_itemviews.moc"
