#include "vyrsearchmodel.h"

#include "vyrexception.h"
#include "vyritem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>

// Set by the views' icon provider when it is linked in.
QIcon (*searchResultIconSource)(const QString &name) = nullptr;

QIcon searchResultFileIcon(const QString &name)
{
    return searchResultIconSource ? searchResultIconSource(name) : QIcon();
}

VYRSearchModel *VYRSearchModel::instance(QObject *parent)
{
    static VYRSearchModel *model = new VYRSearchModel(parent);
    return model;
}

VYRSearchModel::VYRSearchModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("VYRSearchModel"));
}

VYRSearchModel::~VYRSearchModel()
{
    disconnectItems();
}

void VYRSearchModel::disconnectItems()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
}

void VYRSearchModel::setResults(const QList<VYRItem *> &items)
{
    beginResetModel();
    disconnectItems();
    m_results.clear();
    m_results.reserve(items.size());
    for (VYRItem *item : items) {
        m_results.append(QPointer<VYRItem>(item));
        if (item)
            m_connections.append(connect(item, &QObject::destroyed, this,
                                         [this] { scheduleRemoval(); }, Qt::DirectConnection));
    }
    endResetModel();
}

void VYRSearchModel::scheduleRemoval()
{
    // Many items of a deleted folder go at once: one pass removes them all.
    if (!m_removalPending.exchange(true))
        QMetaObject::invokeMethod(this, [this] { removeDeletedRows(); }, Qt::QueuedConnection);
}

void VYRSearchModel::removeDeletedRows()
{
    m_removalPending.store(false);
    int row = m_results.size() - 1;
    while (row >= 0) {
        if (m_results.at(row)) {
            --row;
            continue;
        }
        const int last = row;
        while (row > 0 && !m_results.at(row - 1))
            --row;
        beginRemoveRows(QModelIndex(), row, last);
        m_results.erase(m_results.begin() + row, m_results.begin() + last + 1);
        endRemoveRows();
        --row;
    }
}

VYRItem *VYRSearchModel::itemAt(int row) const
{
    if (row < 0 || row >= m_results.size())
        return nullptr;
    return m_results.at(row).data();
}

QModelIndex VYRSearchModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, itemAt(row));
}

int VYRSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_results.size();
}

int VYRSearchModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QString VYRSearchModel::sizeText(qint64 size, qint64 diskSize)
{
    if (diskSize == 0)
        return QStringLiteral("0 KB");
    return QStringLiteral("%1 KB").arg(size / 1024 + 1);
}

QVariant VYRSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    // Read the row's weak pointer, never the index's raw one: an index kept
    // by a view may outlive its item.
    VYRItem *item = itemAt(index.row());
    if (!item)
        return QVariant();

    switch (index.column()) {
    case 0:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return item->getName();
        if (role == Qt::DecorationRole) {
            switch (item->className()) {
            case VYRVaultClass:
                return QIcon(QStringLiteral(":/res/vault.png"));
            case VYRFolderClass:
                // The style exists only in a widget application.
                if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
                    return QVariant();
                return QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
            case VYRFileClass:
                return searchResultFileIcon(item->getName());
            default:
                return QVariant();
            }
        }
        return QVariant();
    case 1:
        return role == Qt::DisplayRole ? QVariant(item->className()) : QVariant();
    case 2:
        return role == Qt::DisplayRole ? QVariant(item->getModified()) : QVariant();
    case 3:
        return role == Qt::DisplayRole ? QVariant(item->getCreated()) : QVariant();
    case 4:
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::DisplayRole) {
            try {
                // A folder's sizes are summed under its read lock.
                const qint64 disk = item->getDiskSize();
                return sizeText(disk == 0 ? 0 : item->getSize(), disk);
            } catch (const VYRException &) {
                return QVariant();
            }
        }
        return QVariant();
    case 5:
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("")) : QVariant();
    default:
        return QVariant();
    }
}

QVariant vaultItemColumnHeader(int section)
{
    switch (section) {
    case 0:
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Size");
    case 5:
        return QString();
    default:
        return QVariant();
    }
}

QVariant VYRSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return vaultItemColumnHeader(section);
}
