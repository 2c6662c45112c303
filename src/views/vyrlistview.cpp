/*
 * Lists vault items or local files and handles dragging them out and dropping onto them. A left
 * press stores its position, and moving far enough from it starts a drag: local files travel as
 * URLs, anything else goes through COLEData. For incoming drags, the move and the drop both find
 * their target through targetAt(), so they follow the same rule. Painting adds a hint when the
 * shown container is empty and takes no files itself.
 */
#include "vyrlistview.h"

#include "coledata.h"
#include "localfilesystemmodel.h"
#include "mainwindowservices.h"
#include "viewdropsupport.h"
#include "vyritemcontainer.h"
#include "vyrlogger.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

using namespace ViewDropSupport;

VYRListView::VYRListView(QWidget *parent) : QListView(parent)
{
    setWrapping(true);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

VYRListView::~VYRListView() = default;

void VYRListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    const QString name = model ? model->objectName() : QString();
    // The models are told apart by the object names they set in their constructors; an unknown or
    // null model gets the tinted background.
    const bool plain = name == QLatin1String("VYRFileSystemModel")
        || name == QLatin1String("VYRFileSystemTreeModel")
        || name == QLatin1String("LocalFileSystemModel");
    const QColor color = plain ? QColor(Qt::white) : QColor(245, 244, 237);
    QPalette p = palette();
    // All three groups are set so that the background stays the same when the window loses focus
    // or the view is disabled.
    p.setBrush(QPalette::Active, QPalette::Base, color);
    p.setBrush(QPalette::Inactive, QPalette::Base, color);
    p.setBrush(QPalette::Disabled, QPalette::Base, color);
    setPalette(p);
}

QList<VYRItem *> VYRListView::selectedItems()
{
    QList<VYRItem *> items;
    if (!selectionModel())
        return items;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        // Cells in other columns belong to the same item and would list it again.
        if (index.column() != 0)
            continue;
        if (VYRItem *item = itemForIndex(index))
            items << item;
    }
    return items;
}

void VYRListView::winDrag()
{
    LOG_D << "winDrag";
    COLEData::startDrag(this, selectedItems(), mainWindow);
}

void VYRListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit mbLeftClicked(event->pos());
    const QModelIndex index = indexAt(event->pos());
    QListView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        pressPos = event->pos();
        // A left press on empty space leaves neither a selection nor a current item, and returns
        // before the clicked() below.
        if (!index.isValid()) {
            clearSelection();
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            return;
        }
    }
    // Sent on the press already, and for the other buttons too. The index is the selection model's
    // current one, which may be invalid.
    emit clicked(selectionModel()->currentIndex());
}

void VYRListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    // While the left button is held the base class is left out, so no rubber band appears. The
    // distance is the sum of both axes: 6 across and 5 down make 11, enough for a start distance
    // of 10.
    if ((event->pos() - pressPos).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
}

void VYRListView::keyPressEvent(QKeyEvent *event)
{
    QListView::keyPressEvent(event);
    // Return reuses the double click signal, so one handler serves both ways of opening an item.
    if (event->key() == Qt::Key_Return)
        emit doubleClicked(selectionModel()->currentIndex());
}

void VYRListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    VYRItemContainer *shown = shownContainer();
    if (shown && !shown->canAddFiles() && model() && model()->rowCount() == 0) {
        QPainter painter(viewport());
        // At the start of the reading order: top left, or top right when
        // the interface runs right to left.
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        // The hint takes 64 pixels, 10 from the edge. In a mirrored viewport 400 wide, left is 400
        // - 10 - 64 = 326; the picture starts at 338 and ends at 390, where the text ends too.
        // Otherwise both start at 10.
        const int left = mirrored ? viewport()->width() - 10 - 64 : 10;
        const QPixmap picture(QStringLiteral(":/res/icon_vault64x64.png"));
        if (!picture.isNull())
            painter.drawPixmap(QRect(mirrored ? left + 12 : left, 10, 52, 52),
                               picture.scaled(52, 52, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.setPen(QColor(QStringLiteral("gray")));
        const QString text = QObject::tr("Add a Vault");
        const int textWidth = painter.fontMetrics().horizontalAdvance(text);
        painter.drawText(QPoint(mirrored ? left + 64 - textWidth : left, 74), text);
        hintRect = QRect(left, 10, 64, 64);
    } else {
        // An empty rectangle contains no point, so the place of an earlier hint does not linger.
        hintRect = QRect();
    }
    paintViewWatermark(this);
}

void VYRListView::dragEnterEvent(QDragEnterEvent *event)
{
    QListView::dragEnterEvent(event);
    acceptItemDrag(event);
}

VYRItem *VYRListView::targetAt(const QPoint &pos, bool dragging, const QRect &answerRect)
{
    const QModelIndex index = indexAt(pos);
    if (index.isValid()) {
        if (dragging) {
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            // The rectangle's centre may lie over another item than the pointer, or over none;
            // then the item under the pointer is selected.
            const QModelIndex under = indexAt(answerRect.center());
            selectionModel()->select(under.isValid() ? under : index,
                                     QItemSelectionModel::ClearAndSelect);
            viewport()->update();
        }
        // An item that takes no files does not block the drop: over such an item the target is the
        // container being shown.
        VYRItem *item = itemForIndex(index);
        if (item && item->canAddFiles())
            return item;
    }
    return shownContainer();
}

void VYRListView::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class goes first because it accepts or ignores the event by its own rules; the
    // decision below then replaces that.
    QListView::dragMoveEvent(event);
    const QMimeData *data = event->mimeData();
    const bool items = hasItemPaths(data);
    if (!items && !data->hasUrls()) {
        event->ignore();
        return;
    }
    VYRItem *target = targetAt(event->pos(), true, event->answerRect());
    // Vault items are tested against the target, while other data must hold local URLs. When a
    // drag carries both, the item paths decide.
    if (!target || !target->canAddFiles()
        || (items ? !itemsMayGoInto(itemPaths(data), target) : !hasLocalUrls(data))) {
        event->ignore();
        return;
    }
    event->setDropAction((event->keyboardModifiers() & Qt::ShiftModifier) ? Qt::MoveAction
                                                                           : Qt::CopyAction);
    event->accept();
}

void VYRListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QListView::dragLeaveEvent(event);
}

void VYRListView::dropEvent(QDropEvent *event)
{
    QListView::dropEvent(event);
    const QMimeData *data = event->mimeData();
    if (!hasItemPaths(data) && !data->hasUrls()) {
        event->ignore();
        return;
    }
    // Shift is read again here, so its state at the drop decides between move and copy, not its
    // state during the drag.
    moveAction = event->keyboardModifiers() & Qt::ShiftModifier;
    // With dragging false, targetAt() leaves the selection alone and does not use the empty
    // rectangle. A false result skips the refresh below.
    if (!dropOnVaultTarget(this, mainWindow, data, targetAt(event->pos(), false, QRect()), moveAction)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (mainWindow) {
        mainWindow->syncDirView();
        mainWindow->unloadVaultsIfLocked();
    }
    refuseSourceAction(event);
}

// QAbstractItemView starts its own drags through this virtual method. The empty body turns them
// off, leaving the overload below, called from mouseMoveEvent(), as the one way to start.
void VYRListView::startDrag(Qt::DropActions)
{
}

void VYRListView::startDrag()
{
    LOG_D << "start drag";
    setCursor(Qt::BusyCursor);
    auto *local = qobject_cast<LocalFileSystemModel *>(model());
    if (!local) {
        winDrag();
        setCursor(Qt::ArrowCursor);
        return;
    }
    QList<QUrl> urls;
    if (selectionModel()) {
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            const QFileInfo info = local->fileInfo(index);
            // One URL per row, and files that no longer exist are left out; if none remain, no
            // drag starts.
            if (index.column() == 0 && info.exists() && !info.filePath().isEmpty())
                urls << QUrl::fromLocalFile(info.absoluteFilePath());
        }
    }
    if (!urls.isEmpty()) {
        // The drag takes ownership of the mime data, and Qt disposes of the drag object after
        // exec().
        auto *mime = new QMimeData;
        mime->setUrls(urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        dragPixmap(drag, urls.size() > 1);
        // Returns only when the drag is over, so the busy cursor stays until then.
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }
    setCursor(Qt::ArrowCursor);
}
