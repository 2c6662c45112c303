/*
 * Presents live containers as a tree. Each lookup builds a map from lower-cased name to child, and
 * a row number is a position in that map, which keeps counting, finding and locating rows in step.
 * Indexes carry raw item pointers; liveItem() checks such a pointer against the root and the table
 * filled by indexFor() before it is used. The deletion of a shown item queues a refresh, which
 * empties that table, drops the connections and makes the views start again from the root.
 */
#include "vyrfilesystemtreemodel.h"

#include "mainwindowservices.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyritemcontainer.h"
#include "vyrvault.h"

#include <QIcon>
#include <cstdlib>

VYRFileSystemTreeModel *VYRFileSystemTreeModel::instance(QObject *parent)
{
    static VYRFileSystemTreeModel *model = new VYRFileSystemTreeModel(parent);
    return model;
}

VYRFileSystemTreeModel::VYRFileSystemTreeModel(QObject *parent) : QAbstractItemModel(parent)
{
    // VYRListView::setModel() looks for this name when it picks the background colour.
    setObjectName(QStringLiteral("VYRFileSystemTreeModel"));
    refresh();
}

VYRFileSystemTreeModel::~VYRFileSystemTreeModel()
{
    // The connected lambdas use this object's flag, so they are cut before the members are
    // destroyed.
    forgetItems();
}

void VYRFileSystemTreeModel::refresh()
{
    beginResetModel();
    // Lowered before the old connections are cut: a deletion on another thread in between raises
    // it again and gets a reset of its own.
    m_resetPending.store(false);
    forgetItems();
    m_root = VYRFileSystem::instance();
    endResetModel();
}

void VYRFileSystemTreeModel::forgetItems()
{
    // These handles are the only record of the connections. Clearing the list without
    // disconnecting would let a forgotten item go on causing resets.
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
    m_shown.clear();
}

void VYRFileSystemTreeModel::scheduleReset()
{
    // When several shown items are deleted together, the first one posts the reset and the others
    // find the flag already up.
    if (!m_resetPending.exchange(true))
        QMetaObject::invokeMethod(this, [this] { resetModel(); }, Qt::QueuedConnection);
}

void VYRFileSystemTreeModel::resetModel()
{
    // A refresh since the deletion has already shown the tree again.
    if (!m_resetPending.load())
        return;
    // The flag is only read above because refresh() lowers it itself.
    refresh();
}

void VYRFileSystemTreeModel::setView(QAbstractItemView *view)
{
    m_view = view;
}

VYRItem *VYRFileSystemTreeModel::liveItem(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const void *p = index.internalPointer();
    if (p && p == m_root)
        return m_root;
    // The pointer serves as a hash key and is not followed. An address never handed out and an
    // item deleted since both end as null, the second because its weak pointer has been cleared.
    const auto it = m_shown.constFind(p);
    return it == m_shown.constEnd() ? nullptr : it->data();
}

QModelIndex VYRFileSystemTreeModel::indexFor(int row, VYRItem *item) const
{
    // A missing entry is created as null, so a new item fails the comparison below and gets its
    // connection. So does a new item at the address of a deleted one, whose entry has gone null.
    // An item already known passes and is not connected twice.
    QPointer<VYRItem> &entry = m_shown[item];
    if (entry.data() != item) {
        entry = item;
        auto *self = const_cast<VYRFileSystemTreeModel *>(this);
        m_connections.append(QObject::connect(item, &QObject::destroyed, self,
                                              [self] { self->scheduleReset(); },
                                              Qt::DirectConnection));
    }
    return createIndex(row, 0, item);
}

VYRItem *VYRFileSystemTreeModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    if (index.model() == this)
        return liveItem(index);
    if (auto *table = qobject_cast<const VYRFileSystemModel *>(index.model()))
        return table->itemAt(index);
    return nullptr;
}

VYRFileSystemTreeModel::FolderMap VYRFileSystemTreeModel::folderMap(VYRItemContainer *container) const
{
    FolderMap map;
    if (!container)
        return map;
    if (container->className() == VYRFolderClass)
        container->getCount_imp(); // loads it
    // QMap keeps its keys sorted, which gives the row order. Children "Beta", "alpha" and "ALPHA"
    // leave two entries: row 0 is "ALPHA", which replaced "alpha" under the same key, and row 1 is
    // "Beta".
    for (VYRItem *child : container->children()) {
        if (child->className() != VYRFileClass)
            map.insert(child->getName().toLower(), child);
    }
    return map;
}

VYRItem *VYRFileSystemTreeModel::childFolderAt(VYRItemContainer *container, int row) const
{
    if (!container || row < 0)
        return nullptr;
    const FolderMap map = folderMap(container);
    if (row >= map.size())
        return nullptr;
    // The map holds plain pointers and owns nothing, so the item outlives it. The check above
    // keeps the iterator short of the end.
    return (map.constBegin() + row).value();
}

int VYRFileSystemTreeModel::rowOfFolder(VYRItemContainer *container) const
{
    if (!container || !container->parentContainer())
        return 0;
    // Built the same way as in childFolderAt(), so both agree on positions. A folder replaced in
    // the map by a namesake differing only in case is not found and gives 0.
    const FolderMap map = folderMap(container->parentContainer());
    int row = 0;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it, ++row) {
        if (it.value() == container)
            return row;
    }
    return 0;
}

int VYRFileSystemTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children. An invalid parent has column -1, passes this test and stands for
    // the root.
    if (!m_root || parent.column() > 0)
        return 0;
    VYRItem *item = parent.isValid() ? liveItem(parent) : m_root;
    // Files are turned away here because the cast below is valid for containers only.
    if (!item || item->className() == VYRFileClass)
        return 0;
    try {
        // Counted like the rows are found, so names equal but for case give
        // one row, not a row without an index.
        return folderMap(static_cast<VYRItemContainer *>(item)).size();
    } catch (const VYRException &) {
        return 0;
    }
}

int VYRFileSystemTreeModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QModelIndex VYRFileSystemTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent) || column != 0 || row < 0)
        return QModelIndex();
    VYRItem *parentItem = parent.isValid() ? liveItem(parent) : m_root;
    if (!parentItem || parentItem->className() == VYRFileClass)
        return QModelIndex();
    try {
        if (VYRItem *item = childFolderAt(static_cast<VYRItemContainer *>(parentItem), row))
            return indexFor(row, item);
    } catch (const VYRException &) {
    }
    return QModelIndex();
}

QModelIndex VYRFileSystemTreeModel::parent(const QModelIndex &child) const
{
    VYRItem *item = liveItem(child);
    if (!item || item == m_root)
        return QModelIndex();
    VYRItemContainer *parentItem = item->parentContainer();
    // The root itself is not a row, so a vault directly under it reports no parent.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    try {
        // The row needed is the parent's own place among its siblings. Going through indexFor()
        // also registers the parent, so liveItem() will recognise the index later.
        return indexFor(rowOfFolder(parentItem), parentItem);
    } catch (const VYRException &) {
        return QModelIndex();
    }
}

QVariant VYRFileSystemTreeModel::data(const QModelIndex &index, int role) const
{
    if (!m_root)
        return QVariant();
    VYRItem *item = liveItem(index);
    if (!item || item->className() == VYRFileClass)
        return QVariant();

    switch (role) {
    case Qt::DisplayRole:
        return item->getName();
    case Qt::ToolTipRole:
        return index.column() == 0 ? QVariant(item->getName()) : QVariant();
    case Qt::DecorationRole: {
        const QString path = decorationPath(item);
        return path.isEmpty() ? QVariant() : QVariant(QIcon(path));
    }
    default:
        return QVariant();
    }
}

QString VYRFileSystemTreeModel::decorationPath(VYRItem *item) const
{
    if (!item)
        return QString();
    switch (item->className()) {
    case VYRVaultClass: {
        VYRVault *vault = static_cast<VYRItemContainer *>(item)->toVault();
        const bool ok = vault && vault->physicalPathExists() && vault->indexExists();
        return ok ? QStringLiteral(":/res/vault.png") : QStringLiteral(":/res/vault_error.png");
    }
    case VYRFolderClass: {
        // The addresses are only compared, so a stale current index does no harm; without a view
        // the folder is drawn closed.
        const bool open = m_view && m_view->currentIndex().internalPointer() == item;
        return open ? QStringLiteral(":/res/openfolder.png")
                    : QStringLiteral(":/res/closedfolder.png");
    }
    case VYRFileSystemClass:
        // The root is never a row.
        assertFailed("vyrfilesystemtreemodel", 59, "VYRFileSystemTreeModel::data",
                     "className!=VYRFileSystemClass");
        endAfterFailedAssertion();
        std::exit(EXIT_FAILURE);
    default:
        return QString();
    }
}

QVariant VYRFileSystemTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_UNUSED(section)
    Q_UNUSED(orientation)
    Q_UNUSED(role)
    return QVariant();
}
