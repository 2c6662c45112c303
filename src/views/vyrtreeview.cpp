/*
 * Turns mouse and drag events on two tree views into drags, copies, moves, encryption and
 * extraction. A left press stores pressPos, and a later move far enough from it calls startDrag().
 * While something is dragged over a view, dragMoveEvent looks up the target under the pointer and
 * answers whether it may go there; dropEvent looks the target up again, without touching the
 * selection, and has the work done through mainWindow or the ViewDropSupport helpers. Both halves
 * must agree on what a target is, which is why they share vaultTargetAt, localTargetAt and
 * targetAt.
 */
#include "vyrtreeview.h"

#include "coledata.h"
#include "localfilesystemmodel.h"
#include "mainwindowservices.h"
#include "viewdropsupport.h"
#include "vyritemcontainer.h"
#include "vyrlogger.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

using namespace ViewDropSupport;

namespace {

const char kFolderTreeName[] = "dirView";

// Shared by both tree views: the left button never draws a rubber band;
// far enough from the press it starts a drag instead.
template<typename View>
bool handleDragMove(View *view, QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    const QPoint d = event->pos() - view->pressPos;
    // manhattanLength is the sum of both distances: with a start distance of 10, a move by 6 and 4
    // pixels starts the drag, one by 6 and 3 does not.
    if (d.manhattanLength() >= QApplication::startDragDistance())
        view->startDrag();
    // Also true below the distance, so that the caller keeps the event from Qt's handler, which
    // would change the selection while the button is held.
    return true;
}

// Sets the colour in all three groups, so it stays the same when the window loses the focus or the
// widget is disabled.
void setWindowBrush(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette p = w->palette();
    p.setBrush(QPalette::Active, role, color);
    p.setBrush(QPalette::Inactive, role, color);
    p.setBrush(QPalette::Disabled, role, color);
    w->setPalette(p);
}

QString hexModifiers(Qt::KeyboardModifiers m)
{
    return QString::number(uint(m), 16);
}

// While dragging over an entry it becomes current and the row under the
// answer rectangle the only selected one.
void followDrag(QAbstractItemView *view, const QModelIndex &index, const QRect &answerRect)
{
    // NoUpdate moves only the current index; the selection is replaced in one step below.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    const QModelIndex under = view->indexAt(answerRect.center());
    // The centre of the answer rectangle can lie beside the rows; then the row of the pointer's
    // own index is selected.
    view->selectionModel()->select(under.isValid() ? under : index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->viewport()->update();
}

} // namespace

// ---------------------------------------------------------------- VYRTreeView

VYRTreeView::VYRTreeView(QWidget *parent) : QTreeView(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoFillBackground(true);
    setUniformRowHeights(true);
}

VYRTreeView::~VYRTreeView() = default;

// Chooses the local or the vault branch in selectedItems, dragMoveEvent and dropEvent. startDrag
// and localTargetAt test the type of the model instead, so a local model needs both the name and
// the type.
bool VYRTreeView::isLocalList() const
{
    return modelName(this) == QLatin1String("LocalFileSystemModel");
}

// Rests on the widget's object name, so renaming the widget in its form changes where a drop on
// empty space goes.
bool VYRTreeView::isFolderTree() const
{
    return objectName() == QLatin1String(kFolderTreeName);
}

void VYRTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    const bool search = model && model->objectName() == QLatin1String("VYRSearchModel");
    setWindowBrush(this, QPalette::Window, search ? QColor(245, 244, 237) : QColor(Qt::white));
    header()->setStretchLastSection(true);
    // Measured after the model is in place, because the header's size hint comes from its
    // sections.
    header()->setFixedHeight(header()->sizeHint().height());
}

QList<VYRItem *> VYRTreeView::selectedItems()
{
    QList<VYRItem *> items;
    if (isLocalList() || !selectionModel())
        return items;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        // The selection holds one index per cell: a selected row of four columns gives four.
        // Keeping column 0 alone yields each item once.
        if (index.column() != 0)
            continue;
        if (VYRItem *item = itemForIndex(index))
            items << item;
    }
    return items;
}

void VYRTreeView::winDrag()
{
    LOG_D << "winDrag";
    COLEData::startDrag(this, selectedItems(), mainWindow);
}

void VYRTreeView::mousePressEvent(QMouseEvent *event)
{
    // Looked up before Qt's handler runs, since the signals it emits may lead to changes in the
    // view.
    const QModelIndex index = indexAt(event->pos());
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        pressPos = event->pos();
        // A left press on empty space drops the selection and the current index and reports no
        // click.
        if (!index.isValid()) {
            clearSelection();
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            return;
        }
    }
    // Reported on the press already and for the other buttons too; a right press on empty space
    // passes on whatever index is current.
    emit clicked(selectionModel()->currentIndex());
}

void VYRTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!handleDragMove(this, event))
        QTreeView::mouseMoveEvent(event);
}

void VYRTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    // Checked after Qt's handler, so the index is the one that is current once the key has been
    // handled. The keypad's Enter has a key code of its own and does not count.
    if (event->key() == Qt::Key_Return)
        emit doubleClicked(selectionModel()->currentIndex());
}

void VYRTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    // Painted after the rows, so the watermark lies over them.
    paintViewWatermark(this);
}

void VYRTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    acceptItemDrag(event);
}

// A row whose item is not a file takes the drop itself. A file row, or a row without an item,
// passes it to the container being shown: over a.txt in the list of folder Docs the target is
// Docs. Empty space does the same, except in the folder tree, where it is no target. With dragging
// set the selection follows the pointer; a drop passes false and leaves it alone.
VYRItem *VYRTreeView::vaultTargetAt(const QPoint &pos, bool dragging, const QRect &answerRect)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return isFolderTree() ? nullptr : shownContainer();
    if (dragging)
        followDrag(this, index, answerRect);
    // The pointer may be over any column, while the item is looked up through column 0 of the row.
    VYRItem *item = itemForIndex(index.sibling(index.row(), 0));
    if (!item || item->className() == VYRFileClass)
        return shownContainer();
    return item;
}

// Empty space stands for the folder the list shows, and a file stands for the folder that holds
// it: over /home/a/x.txt the target is /home/a. Without a local model the result is an empty info,
// which callers detect by exists() being false.
QFileInfo VYRTreeView::localTargetAt(const QPoint &pos, bool dragging, const QRect &answerRect)
{
    auto *local = qobject_cast<LocalFileSystemModel *>(model());
    if (!local)
        return QFileInfo();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return QFileInfo(local->rootPath());
    if (dragging)
        followDrag(this, index, answerRect);
    const QFileInfo info = local->fileInfo(index);
    // An entry that has vanished since it was listed is treated like a file and leads to its
    // parent folder.
    if (!info.exists() || !info.isDir())
        return QFileInfo(info.absolutePath());
    return info;
}

void VYRTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // Qt's handler goes first for scrolling and the drop indicator; whatever it answered is
    // replaced below, as each path either ignores or accepts the event.
    QTreeView::dragMoveEvent(event);
    const QMimeData *data = event->mimeData();
    const bool items = hasItemPaths(data);
    if (!items && !data->hasUrls()) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers mods = event->keyboardModifiers();
    bool move = false;
    if (isLocalList()) {
        const QFileInfo target = localTargetAt(event->pos(), true, event->answerRect());
        // Vault items need only an existing folder; dragged files also need at least one path that
        // localPathsFor keeps for this folder.
        if (!target.exists() || (!items && localPathsFor(data, target.absoluteFilePath()).isEmpty())) {
            event->ignore();
            return;
        }
        LOG_D << "keyboardModifiers = " << hexModifiers(mods);
        move = mods & (Qt::ShiftModifier | Qt::AltModifier);
    } else {
        VYRItem *target = vaultTargetAt(event->pos(), true, event->answerRect());
        // Vault items are checked against the target one way, files from outside another: the
        // former must be allowed into it, the latter must include local URLs.
        if (!target || !target->canAddFiles()
            || (items ? !itemsMayGoInto(itemPaths(data), target) : !hasLocalUrls(data))) {
            event->ignore();
            return;
        }
        move = mods & Qt::ShiftModifier;
    }
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    // accept() keeps the action set above, whereas acceptProposedAction() would put the proposed
    // one back.
    event->accept();
}

void VYRTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void VYRTreeView::dropEvent(QDropEvent *event)
{
    LOG_D << "dropEvent";
    QTreeView::dropEvent(event);
    const QMimeData *data = event->mimeData();
    const bool items = hasItemPaths(data);
    if (!items && !data->hasUrls()) {
        event->ignore();
        return;
    }
    // Every return from here on has to set the arrow again, or the view keeps the busy cursor.
    setCursor(Qt::BusyCursor);
    LOG_D << "keyboardModifiers = " << hexModifiers(event->keyboardModifiers());
    moveAction = event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier);
    if (isLocalList()) {
        dropOnLocalList(event);
        setCursor(Qt::ArrowCursor);
        return;
    }
    // The target is null over empty space of the folder tree, and mainWindow may be null as well;
    // both are handed on as they are. A false result ends the drop before anything is refreshed.
    if (!dropOnVaultTarget(this, mainWindow, data, vaultTargetAt(event->pos(), false, QRect()),
                           moveAction)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (mainWindow) {
        mainWindow->unloadVaultsIfLocked();
        // Dropped files are reported URL by URL, as a move may have taken them from their folder;
        // vault items skip this.
        if (!items) {
            for (const QUrl &url : data->urls())
                mainWindow->onLocalFilesChanged(url.toString());
        }
    }
    refuseSourceAction(event);
    if (mainWindow)
        mainWindow->syncDirView();
    setCursor(Qt::ArrowCursor);
}

// Vault items are extracted into the target folder; files are copied or moved there, without those
// that already lie in it.
void VYRTreeView::dropOnLocalList(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QFileInfo target = localTargetAt(event->pos(), false, QRect());
    if (!target.exists()) {
        event->ignore();
        return;
    }
    const QString folder = target.absoluteFilePath();
    if (hasItemPaths(data)) {
        // Extraction onto the local list never removes the originals.
        extractItems(mainWindow, itemPaths(data), folder, false);
        return;
    }
    QStringList paths;
    for (const QString &path : localPathsFor(data, folder)) {
        // Compares the parent of each path with the target: /a/b/x.txt dropped on /a/b is left
        // out, /a/c/y.txt stays. cleanPath makes different spellings of one folder equal.
        if (QDir::cleanPath(QFileInfo(path).absolutePath()) != QDir::cleanPath(folder))
            paths << path;
    }
    if (paths.isEmpty()) {
        qDebug() << "drop in the same folder as it originates from";
        event->ignore();
        return;
    }
    if (!mainWindow)
        return;
    mainWindow->copyItems(paths, folder, moveAction);
    mainWindow->unloadVaultsIfLocked();
    // The copy or move is ours; the source is told it was a copy so it
    // deletes nothing on its own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    mainWindow->onLocalFilesChanged(folder);
    mainWindow->syncDirView();
}

// QAbstractItemView calls this overload from its own mouse handling. The empty body leaves
// startDrag() without arguments as the way a drag begins.
void VYRTreeView::startDrag(Qt::DropActions)
{
}

void VYRTreeView::startDrag()
{
    LOG_D << "startDrag";
    auto *local = qobject_cast<LocalFileSystemModel *>(model());
    // A model of another type means vault items, which go out through COLEData; only local files
    // are offered as plain URLs below.
    if (!local) {
        winDrag();
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (!selectionModel() || !selectionModel()->hasSelection())
        return;
    QList<QUrl> urls;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        if (index.column() != 0)
            continue;
        const QFileInfo info = local->fileInfo(index);
        // Files deleted since they were listed are left out; when none remains, no drag starts.
        if (info.exists() && !info.filePath().isEmpty())
            urls << QUrl::fromLocalFile(info.absoluteFilePath());
    }
    if (urls.isEmpty())
        return;
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    auto *drag = new QDrag(this);
    // The drag takes over the mime data, and Qt deletes the drag object itself once the drag has
    // ended.
    drag->setMimeData(mime);
    dragPixmap(drag, urls.size() > 1);
    setCursor(Qt::ArrowCursor);
    // Returns only after the drop or a cancel. The resulting action is not looked at, so this side
    // never removes a file after a move.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// ----------------------------------------------------------- LocalDirTreeView

LocalDirTreeView::LocalDirTreeView(QWidget *parent) : QTreeView(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

LocalDirTreeView::~LocalDirTreeView() = default;

void LocalDirTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    // Drops are ours; the model must never copy or move files itself.
    if (auto *fs = qobject_cast<QFileSystemModel *>(model))
        fs->setReadOnly(true);
    // The last column keeps its own width instead of filling the view, so deeply nested names can
    // be reached by scrolling sideways.
    header()->setStretchLastSection(false);
    header()->setFixedHeight(header()->sizeHint().height());
}

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    // Reported for a press on empty space too, then with whatever index is current; VYRTreeView
    // stays silent there for the left button.
    emit clicked(selectionModel()->currentIndex());
    if (event->button() == Qt::LeftButton)
        pressPos = event->pos();
}

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!handleDragMove(this, event))
        QTreeView::mouseMoveEvent(event);
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return)
        emit doubleClicked(selectionModel()->currentIndex());
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    // Forgets the last answer, so each new drag asks again: the rights on a folder may have
    // changed since.
    m_probedFolder.clear();
    acceptItemDrag(event);
}

// Gives the entry under the pointer only when it exists and may be written to. Unlike the local
// detail list there is no fallback to a root folder: empty space gives an empty info, which
// callers read as no target.
QFileInfo LocalDirTreeView::targetAt(const QPoint &pos, bool dragging, const QRect &answerRect)
{
    auto *fs = qobject_cast<QFileSystemModel *>(model());
    const QModelIndex index = indexAt(pos);
    if (!fs || !index.isValid())
        return QFileInfo();
    if (dragging)
        followDrag(this, index, answerRect);
    const QFileInfo info = fs->fileInfo(index);
    if (!info.exists())
        return QFileInfo();
    const QString path = info.absoluteFilePath();
    // Ten moves over the same folder ask once, and going on to another folder asks again. A drop
    // passes dragging as false and so always gets a fresh answer.
    if (path != m_probedFolder || !dragging) {
        m_probedFolder = path;
        // Without a main window nobody can answer, so no folder counts as writable.
        m_probedWritable = mainWindow ? mainWindow->canWriteTo(info) : false;
    }
    return m_probedWritable ? info : QFileInfo();
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    const QMimeData *data = event->mimeData();
    const bool items = hasItemPaths(data);
    if (!items && !data->hasUrls()) {
        event->ignore();
        return;
    }
    const QFileInfo target = targetAt(event->pos(), true, event->answerRect());
    if (!target.exists() || (!items && localPathsFor(data, target.absoluteFilePath()).isEmpty())) {
        event->ignore();
        return;
    }
    // Only Shift means a move in this tree, here as in dropEvent; Alt has no effect, unlike on the
    // local detail list.
    event->setDropAction((event->keyboardModifiers() & Qt::ShiftModifier) ? Qt::MoveAction
                                                                           : Qt::CopyAction);
    event->accept();
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    // Qt's handler offers the drop to the model first. A QFileSystemModel refuses it because
    // setModel made it read-only, so the files are not handled twice.
    QTreeView::dropEvent(event);
    const QMimeData *data = event->mimeData();
    const bool items = hasItemPaths(data);
    const QFileInfo target = (items || data->hasUrls()) ? targetAt(event->pos(), false, QRect())
                                                        : QFileInfo();
    // From here on mainWindow is used without further checks.
    if (!target.exists() || !mainWindow) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QString folder = target.absoluteFilePath();
    moveAction = event->keyboardModifiers() & Qt::ShiftModifier;
    if (items) {
        // Shift reaches the extraction here, while the local detail list passes false whatever the
        // keys are.
        extractItems(mainWindow, itemPaths(data), folder, moveAction);
    } else {
        const QStringList paths = localPathsFor(data, folder);
        if (paths.isEmpty()) {
            event->ignore();
            setCursor(Qt::ArrowCursor);
            return;
        }
        mainWindow->copyItems(paths, folder, moveAction);
        mainWindow->onLocalFilesChanged(folder);
        mainWindow->unloadVaultsIfLocked();
        mainWindow->syncDirView();
        mainWindow->onLocalFilesChanged(folder);
    }
    // The work is done; the source is told it was a copy so it never
    // deletes anything on its own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    mainWindow->onLocalFilesChanged(folder);
    setCursor(Qt::ArrowCursor);
}

// Empty for the same reason as in VYRTreeView: Qt's own drag start must not run beside
// startDrag().
void LocalDirTreeView::startDrag(Qt::DropActions)
{
}

void LocalDirTreeView::startDrag()
{
    setCursor(Qt::BusyCursor);
    auto *fs = qobject_cast<QFileSystemModel *>(model());
    // This tree selects a single entry, so the current one is dragged. Without a file system
    // model, or when the entry has vanished, no drag starts and only the cursor is put back.
    const QFileInfo info = fs ? fs->fileInfo(currentIndex()) : QFileInfo();
    if (info.exists() && !info.filePath().isEmpty()) {
        auto *mime = new QMimeData;
        mime->setUrls(QList<QUrl>() << QUrl::fromLocalFile(info.absoluteFilePath()));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }
    setCursor(Qt::ArrowCursor);
}
