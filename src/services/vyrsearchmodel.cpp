/*
 * Presents search results to Qt views as a table that is handed out in batches and drops its rows
 * once their items are destroyed. A new result list resets the model and shows its first batch;
 * views ask for the rest through canFetchMore and fetchMore. Destruction notices may come from
 * other threads: they only note the address under a mutex and queue one removal pass, which
 * changes the rows on the model's own thread. Until that pass runs, itemAt answers null for a
 * noted item, so cell reads never touch it. Where both mutexes are needed, the one of the model
 * list is taken before the model's own.
 */
#include "vyrsearchmodel.h"
#include "fileutils.h"

#include "vyrexception.h"
#include "vyritem.h"
#include "vyrsearchindex.h"
#include "vyritemcontainer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>

#include <algorithm>

// Set by the views' icon provider when it is linked in.
QIcon (*searchResultIconSource)(const QString &name) = nullptr;

QIcon searchResultFileIcon(const QString &name)
{
    return searchResultIconSource ? searchResultIconSource(name) : QIcon();
}

namespace {
// Every live results model; item destruction is reported to each.
std::mutex g_modelsMutex;
std::vector<VYRSearchModel *> g_models;
}

VYRSearchModel *VYRSearchModel::instance(QObject *parent)
{
    // Only the first call creates the model, so the parent given by later calls is ignored.
    static VYRSearchModel *model = new VYRSearchModel(parent);
    return model;
}

VYRSearchModel::VYRSearchModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("VYRSearchModel"));
    // There is one listener for the whole process. Each model sets the same static function, which
    // then reaches all of them through the list.
    VYRSearchIndex::setDestroyedListener(&VYRSearchModel::itemDestroyed);
    std::lock_guard<std::mutex> guard(g_modelsMutex);
    g_models.push_back(this);
}

VYRSearchModel::~VYRSearchModel()
{
    // Waits for a notice that is being passed around, so no model is destroyed while itemDestroyed
    // calls into it.
    std::lock_guard<std::mutex> guard(g_modelsMutex);
    g_models.erase(std::remove(g_models.begin(), g_models.end(), this), g_models.end());
}

void VYRSearchModel::itemDestroyed(const VYRItem *item)
{
    std::lock_guard<std::mutex> guard(g_modelsMutex);
    for (VYRSearchModel *model : g_models)
        model->noteDestroyed(item);
}

// Runs on the thread that destroys the item, so it must not touch m_results or signal the views.
// The pointer serves only as an address to compare and is not read through.
void VYRSearchModel::noteDestroyed(const VYRItem *item)
{
    if (!m_showing.load())
        return;
    {
        std::lock_guard<std::mutex> guard(m_goneMutex);
        m_gone.insert(item);
        // Set under the mutex together with the insertion, so that flag and set change as one for
        // whoever holds it.
        m_anyGone.store(true);
    }
    // Many items of a deleted folder go at once: one pass removes them all.
    if (!m_removalPending.exchange(true))
        QMetaObject::invokeMethod(this, [this] { removeDeletedRows(); }, Qt::QueuedConnection);
}

bool VYRSearchModel::isGone(const VYRItem *item) const
{
    // Cell reads come here constantly; the flag spares them the mutex while nothing is noted.
    if (!m_anyGone.load())
        return false;
    std::lock_guard<std::mutex> guard(m_goneMutex);
    return m_gone.count(item) != 0;
}

void VYRSearchModel::setResults(const QList<VYRItem *> &items)
{
    beginResetModel();
    {
        std::lock_guard<std::mutex> guard(m_goneMutex);
        // Notes about the old list must not hide a new item that lies at a reused address.
        m_gone.clear();
        m_anyGone.store(false);
    }
    std::vector<VYRItem *>().swap(m_results);
    m_results.reserve(size_t(items.size()));
    for (VYRItem *item : items) {
        if (!item)
            continue;
        // Its destruction must reach us, as it does for every indexed item.
        item->setDestructionObserved();
        m_results.push_back(item);
    }
    m_showing.store(!m_results.empty());
    // Rows beyond m_fetched exist in m_results but are unknown to the views until fetchMore
    // announces them.
    m_fetched = int(std::min<size_t>(m_results.size(), BatchSize));
    endResetModel();
}

bool VYRSearchModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_fetched < int(m_results.size());
}

void VYRSearchModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The last batch may be short: with 3 results left, 3 rows are inserted even if BatchSize is
    // larger.
    const int more = std::min<int>(BatchSize, int(m_results.size()) - m_fetched);
    beginInsertRows(QModelIndex(), m_fetched, m_fetched + more - 1);
    m_fetched += more;
    endInsertRows();
}

void VYRSearchModel::removeDeletedRows()
{
    // Cleared before the set is taken: a notice that comes after the swap then queues a pass of
    // its own instead of being left waiting.
    m_removalPending.store(false);
    std::unordered_set<const VYRItem *> gone;
    {
        std::lock_guard<std::mutex> guard(m_goneMutex);
        gone.swap(m_gone);
        m_anyGone.store(false);
    }
    if (gone.empty())
        return;
    // Rows not yet handed out go without telling the views.
    auto fetchedEnd = m_results.begin() + m_fetched;
    const auto keptEnd = std::remove_if(fetchedEnd, m_results.end(),
                                        [&gone](VYRItem *item) { return gone.count(item) != 0; });
    m_results.erase(keptEnd, m_results.end());
    // Goes from the bottom up, so that a removal does not shift the rows still to be checked.
    int row = m_fetched - 1;
    while (row >= 0) {
        if (!gone.count(m_results[size_t(row)])) {
            --row;
            continue;
        }
        // Neighbouring gone rows leave as one block. With 5 fetched rows and rows 2 and 3 gone,
        // row 4 is kept, last is 3 and row moves down to 2; rows 2 to 3 are removed, m_fetched
        // becomes 3 and the walk goes on at row 1.
        const int last = row;
        while (row > 0 && gone.count(m_results[size_t(row - 1)]))
            --row;
        beginRemoveRows(QModelIndex(), row, last);
        m_results.erase(m_results.begin() + row, m_results.begin() + last + 1);
        // Lowered before endRemoveRows, because views may ask for rowCount from within that call.
        m_fetched -= last - row + 1;
        endRemoveRows();
        --row;
    }
    m_showing.store(!m_results.empty());
}

VYRItem *VYRSearchModel::itemAt(int row) const
{
    // The limit is m_fetched, not the size of m_results: a row not yet announced counts as
    // invalid.
    if (row < 0 || row >= m_fetched)
        return nullptr;
    VYRItem *item = m_results[size_t(row)];
    return isGone(item) ? nullptr : item;
}

QString VYRSearchModel::locationText(const VYRItem *item)
{
    const VYRItem *parent = item ? item->parentContainer() : nullptr;
    // An item directly below the file system root has no location to show and gets an empty text.
    if (!parent || parent->className() == VYRFileSystemClass)
        return QString();
    return parent->getPath();
}

QModelIndex VYRSearchModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, itemAt(row));
}

int VYRSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_fetched;
}

int VYRSearchModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QString VYRSearchModel::sizeText(qint64 size, qint64 diskSize)
{
    // Whole KiB plus one: 1023 bytes give 1, 1024 give 2, and an empty file that takes disk space
    // gives 1. Only a disk size of 0 gives 0.
    return Brendle::FileUtils::kibText(diskSize == 0 ? 0 : size / 1024 + 1);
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
        // Hands out the class value itself, not a readable name.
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
                // Without disk use the size shows as 0 and getSize is not called.
                return sizeText(disk == 0 ? 0 : item->getSize(), disk);
            } catch (const VYRException &) {
                // The exception must not pass into the view that asks; the cell stays blank while
                // the other columns still show.
                return QVariant();
            }
        }
        return QVariant();
    case 5:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return locationText(item);
        return QVariant();
    default:
        return QVariant();
    }
}

// Takes its texts from the MainWindowClass translation context. Section 5 has an empty title here,
// which a model can replace with its own.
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
    // Answered before the shared titles, which would leave this column without a heading.
    if (section == 5)
        return tr("Location");
    return vaultItemColumnHeader(section);
}
