/*
 * Serves item views with the children of one container, asking the container anew for each count,
 * index and cell, so no copy of the child list is kept here. A changed root or order is wrapped in
 * a model reset, because indexes carry item pointers that would no longer match their rows. When
 * the container is destroyed, the weak pointer reads null at once and a queued reset tells the
 * views later. A VYRException thrown while counting, sorting or looking up children ends here, as
 * an empty answer or a log line.
 */
#include "vyrfilesystemmodel.h"
#include "fileutils.h"

#include "vyrsearchmodel.h"

#include "iconprovider.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QFileIconProvider>

VYRFileSystemModel *VYRFileSystemModel::instance(QObject *parent)
{
    // The initialiser of a static local runs once, so a parent passed on a later call has no
    // effect.
    static VYRFileSystemModel *model = [parent] {
        auto *m = new VYRFileSystemModel(parent);
        m->setRootContainer(VYRFileSystem::instance());
        return m;
    }();
    return model;
}

VYRFileSystemModel::VYRFileSystemModel(QObject *parent) : QAbstractTableModel(parent)
{
    // VYRListView::setModel() compares this name to choose its background colour, so the two
    // strings must stay equal.
    setObjectName(QStringLiteral("VYRFileSystemModel"));
}

VYRFileSystemModel::~VYRFileSystemModel()
{
    // Cut while the members still exist: the direct connection's lambda uses m_resetPending, and
    // the QObject base would drop the connection only after the members are gone.
    QObject::disconnect(m_rootConnection);
}

void VYRFileSystemModel::setRootContainer(VYRItemContainer *container)
{
    beginResetModel();
    // Makes a reset still queued for the previous root do nothing, since resetModel() returns when
    // it finds the flag down.
    m_resetPending.store(false);
    if (container && container->className() == VYRFileSystemClass)
        container = VYRFileSystem::instance();
    m_root = container;
    watchRoot();
    // Null is allowed and leaves an empty table; the stored column and order then wait for the
    // next container.
    if (container) {
        try {
            container->sortChildren(m_sortColumn, m_sortOrder);
        } catch (const VYRException &e) {
            // A failed sort is only logged: the children are shown in the order they have, and
            // endResetModel() below must run in any case to close the reset.
            LOG_W << "could not sort" << VYRLogger::item(container->getName()) << VYRLogger::item(e.message());
        }
    }
    endResetModel();
}

VYRItemContainer *VYRFileSystemModel::rootContainer() const
{
    return m_root.data();
}

void VYRFileSystemModel::setThumbnailMode(bool on)
{
    if (m_thumbnailMode == on)
        return;
    m_thumbnailMode = on;
    // wrapName() affects the name column's display text alone, so just that column is announced.
    // An empty table is left out, as rows - 1 would be -1 and give an invalid index.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, NameColumn), index(rows - 1, NameColumn), {Qt::DisplayRole});
}

void VYRFileSystemModel::watchRoot()
{
    // The former root is let go first; otherwise its later deletion would reset a model that shows
    // something else.
    QObject::disconnect(m_rootConnection);
    m_rootConnection = QMetaObject::Connection();
    // A direct connection runs the lambda inside the deletion, on the deleting thread, so
    // scheduleReset() must do no more than touch the atomic flag and post an event.
    if (m_root)
        m_rootConnection = connect(m_root.data(), &QObject::destroyed, this,
                                   [this] { scheduleReset(); }, Qt::DirectConnection);
}

// exchange() sets the flag and returns its old value, so a second call before the event loop gets
// to the first finds it set and posts nothing.
void VYRFileSystemModel::scheduleReset()
{
    // The pointer is already null for every reader; views learn of it on the
    // GUI thread.
    if (!m_resetPending.exchange(true))
        QMetaObject::invokeMethod(this, [this] { resetModel(); }, Qt::QueuedConnection);
}

void VYRFileSystemModel::resetModel()
{
    // A new root set since has already reset the views.
    if (!m_resetPending.exchange(false))
        return;
    // Nothing has to happen between the two calls: rowCount() already gives 0 for a null root, and
    // the pair makes the views ask again.
    beginResetModel();
    endResetModel();
}

void VYRFileSystemModel::sort(int column, Qt::SortOrder order)
{
    // Kept even when there is no root, because setRootContainer() sorts the next container by
    // these values.
    m_sortColumn = column;
    m_sortOrder = order == Qt::DescendingOrder ? 1 : 0;
    VYRItemContainer *root = m_root.data();
    if (!root)
        return;
    bool sorted = true;
    // Sorting puts other items under existing row numbers, so the whole model is reset; views lose
    // their selection and current index by it.
    beginResetModel();
    try {
        root->sortChildren(m_sortColumn, m_sortOrder);
    } catch (const VYRException &e) {
        LOG_W << "could not sort" << VYRLogger::item(root->getName()) << VYRLogger::item(e.message());
        sorted = false;
    }
    endResetModel();
    if (sorted)
        emit modelSorted();
}

int VYRFileSystemModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a table cell, and cells have no children.
    if (parent.isValid())
        return 0;
    VYRItemContainer *root = m_root.data();
    if (!root)
        return 0;
    try {
        return root->getCount();
    } catch (const VYRException &) {
        return 0;
    }
}

int VYRFileSystemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QModelIndex VYRFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    VYRItemContainer *root = m_root.data();
    if (!root)
        return QModelIndex();
    try {
        // hasIndex() checked the row against an earlier count; the list may have shrunk since, so
        // a null child or an exception still ends in an invalid index.
        if (VYRItem *item = root->getChild(row))
            return createIndex(row, column, item);
    } catch (const VYRException &) {
    }
    return QModelIndex();
}

VYRItem *VYRFileSystemModel::itemAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    VYRItemContainer *root = m_root.data();
    if (!root)
        return nullptr;
    try {
        // The row must still hold the same item. Take an index for row 2 holding item A: once row
        // 0 is deleted, A sits in row 1 and row 2 holds another item, so the answer is null
        // although A is alive.
        VYRItem *item = root->getChild(index.row());
        return item == index.internalPointer() ? item : nullptr;
    } catch (const VYRException &) {
        return nullptr;
    }
}

QVariant VYRFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    VYRItemContainer *root = m_root.data();
    if (!root)
        return QVariant();
    try {
        // The container's read lock keeps the row's item alive while it is
        // read; the index's own pointer is only compared, never followed.
        VYRItemTryLocker locker(root, false, VYRLockTimeouts::standard());
        VYRItem *item = root->getChild_imp(index.row());
        if (!item || item != index.internalPointer())
            return QVariant();
        // The value is built before the locker goes out of scope, so all getters in itemData() run
        // under the lock.
        return itemData(item, index.column(), role);
    } catch (const VYRException &) {
        return QVariant();
    }
}

QVariant VYRFileSystemModel::itemData(VYRItem *item, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case NameColumn:
            return m_thumbnailMode ? wrapName(item->getName()) : item->getName();
        case KindColumn:
            return item->className();
        case ModifiedColumn:
            return item->getModified();
        case CreatedColumn:
            return item->getCreated();
        case SizeColumn:
            // Folders and vaults get an empty text, as sizeText() is meant for files here.
            if (item->className() != VYRFileClass)
                return QString();
            return sizeText(item->getSize(), item->getDiskSize());
        case EmptyColumn:
            return QString();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (column != NameColumn)
            return QVariant();
        {
            const Decoration d = decorationFor(item);
            if (d.kind == Decoration::None)
                return QVariant();
            return iconFor(d);
        }
    case Qt::ToolTipRole:
        return column == NameColumn ? QVariant(item->getName()) : QVariant();
    case Qt::TextAlignmentRole:
        return column == SizeColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant VYRFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return vaultItemColumnHeader(section);
}

QString VYRFileSystemModel::wrapName(const QString &name)
{
    constexpr int Width = 16;
    QString out;
    out.reserve(name.size() + name.size() / Width);
    int pos = 0;
    // A name of 20 characters takes one pass, 16 and a line feed, and the last 4 follow below.
    // With 32, two passes leave pos at 32, so the text ends in a line feed that is chopped off. An
    // empty name skips both.
    for (; pos + Width <= name.size(); pos += Width) {
        out += name.midRef(pos, Width);
        out += QLatin1Char('\n');
    }
    if (pos < name.size())
        out += name.midRef(pos);
    else if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

QString VYRFileSystemModel::sizeText(qint64 size, qint64 diskSize)
{
    // Integer division, then one more: 500 bytes give 0 + 1 = 1 and 1024 bytes give 1 + 1 = 2. A
    // disk size of 0 wins over whatever the plain size says.
    return Brendle::FileUtils::kibText(diskSize == 0 ? 0 : size / 1024 + 1);
}

VYRFileSystemModel::Decoration VYRFileSystemModel::decorationFor(VYRItem *item)
{
    Decoration d;
    if (!item)
        return d;
    const QString vault = QStringLiteral(":/res/vault.png");
    switch (item->className()) {
    case VYRVaultClass: {
        auto *container = static_cast<VYRItemContainer *>(item);
        // Checked before the location, so a vault that is not loaded shows the error overlay
        // wherever it lies.
        if (!container->isLoaded())
            return {Decoration::Overlay, vault, QStringLiteral(":/res/error_32.png")};
        VYRVault *v = container->toVault();
        // A null result of toVault() is treated as an undefined location instead of being
        // followed.
        switch (v ? v->getLocationType() : VaultLocationUndefined) {
        case 0:
            return {Decoration::Overlay, vault, QStringLiteral(":/res/help2.png")};
        case 1:
            return {Decoration::SmallBadge, QStringLiteral(":/res/orvl_vault.png"), QString()};
        case VaultLocationFlashDrive:
            return {Decoration::Overlay, vault, QStringLiteral(":/res/stick_32.png")};
        case VaultLocationLocal:
            return {Decoration::Overlay, vault, QStringLiteral(":/res/harddrive_32.png")};
        case VaultLocationNetwork:
            return {Decoration::Overlay, vault, QStringLiteral(":/res/network_32.png")};
        default:
            return d;
        }
    }
    case VYRFolderClass:
        d.kind = Decoration::FolderIcon;
        return d;
    case VYRFileClass:
        // By the name's extension only: a vault item is never looked up on disk.
        return {Decoration::FileIcon, item->getName(), QString()};
    default:
        return d;
    }
}

QIcon VYRFileSystemModel::iconFor(const Decoration &decoration)
{
    switch (decoration.kind) {
    case Decoration::Overlay:
        return IconProvider::overlayIcon(decoration.base, decoration.overlay, 0);
    case Decoration::SmallBadge:
        return IconProvider::drawSmallCountBadge(decoration.base, 0);
    case Decoration::FolderIcon:
        return IconProvider::folderIcon();
    case Decoration::FileIcon: {
        // The provider reads a file without a suffix (or an "exe") from disk;
        // a vault item's name is no local path, so those get the plain file icon.
        const int dot = decoration.base.lastIndexOf(QLatin1Char('.'));
        // A name without a dot and one ending in a dot both give an empty suffix; "a.tar.gz" gives
        // "gz", since the last dot counts.
        const QString suffix = dot < 0 ? QString() : decoration.base.mid(dot + 1);
        if (suffix.isEmpty() || suffix == QLatin1String("exe"))
            return IconProvider::fileIconProvider()->icon(QFileIconProvider::File);
        return IconProvider::iconForFile(decoration.base);
    }
    case Decoration::None:
        break;
    }
    return QIcon();
}
