/*
 * Shows one local directory as a flat table with a row per entry and columns for name, type, dates
 * and size. relist reads the directory from disk into m_entries inside a model reset; a new root
 * path, a sort request and the watcher's change signal all end there. QDir does the sorting, so
 * the rows stand in the order it returned. Views then read through entryAt, which checks an index
 * before it is used. An empty root path gives an empty model.
 */
#include "localfilesystemmodel.h"
#include "fileutils.h"

#include "volumes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QSet>

namespace {

// An entry without a file name is the root of a file system.
bool isDriveRoot(const QFileInfo &info)
{
    // QFileInfo takes the name from behind the last slash, so a path that ends in a slash counts
    // as a root here too.
    return info.fileName().isEmpty();
}

QString driveLabel(const QFileInfo &info)
{
    QString path = info.absoluteFilePath();
    path.chop(1);
    // "/" has nothing left once its separator is gone.
    if (path.isEmpty())
        return QStringLiteral("/");
    return path + QCoreApplication::translate("MainWindowClass", "Drive");
}

QString displayName(const QFileInfo &info)
{
    return isDriveRoot(info) ? driveLabel(info) : info.fileName();
}

QDateTime createdTime(const QFileInfo &info)
{
    // Not every file system keeps a birth time.
    const QDateTime birth = info.birthTime();
    // The fallback is the time of the last metadata change, which can be later than the real
    // creation.
    return birth.isValid() ? birth : info.metadataChangeTime();
}

} // namespace

LocalFileSystemModel::LocalFileSystemModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_iconProvider(new QFileIconProvider)
    // A child of the model, so that it can never outlive it nor be deleted
    // twice when an outside parent goes first.
    , m_watcher(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("LocalFileSystemModel"));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged,
            this, &LocalFileSystemModel::on_directoryChanged);
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel()
{
    // QFileIconProvider is not a QObject, so no parent frees it.
    delete m_iconProvider;
    // Deleting a child takes it off its parent's list, so the QObject destructor does not delete
    // it again.
    delete m_watcher;
}

void LocalFileSystemModel::setRootPath(QString path)
{
    // The old folder is unwatched before the new one is added, so at most one is watched. The
    // stored path ends in a slash, and the same string is used for adding and removing. Setting an
    // empty path stops the watching.
    if (path != m_rootPath) {
        if (!m_rootPath.isEmpty())
            m_watcher->removePath(m_rootPath);
        if (!path.isEmpty()) {
            if (!path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            m_watcher->addPath(path);
        }
        m_rootPath = path;
    }
    // This runs for an unchanged path too, so setting the same root again works as a refresh.
    relist();
}

void LocalFileSystemModel::relist()
{
    // The reset makes views drop their indexes. Pointers handed out by entryAt die here as well,
    // since the list they point into is replaced.
    beginResetModel();
    m_entries.clear();
    if (!m_rootPath.isEmpty()) {
        // System adds entries such as sockets and broken links, which are neither folder nor file;
        // data() leaves their type and size blank. Hidden is not requested, so dot files do not
        // appear.
        const QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::Drives | QDir::System
                                      | QDir::NoDotAndDotDot;
        m_entries = QDir(m_rootPath).entryInfoList(
            filters, QDir::SortFlags(sortFlagsFor(m_sortColumn, m_sortOrder)));
    }
    endResetModel();
}

int LocalFileSystemModel::sortFlagsFor(int column, int order)
{
    QDir::SortFlags flags = QDir::IgnoreCase;
    switch (column) {
    case TypeColumn:
        flags |= QDir::Type;
        break;
    case CreatedColumn:
    case ModifiedColumn:
        flags |= QDir::Time;
        break;
    case SizeColumn:
        flags |= QDir::Size;
        break;
    default:
        flags |= QDir::Name;
        break;
    }
    // Reversed turns the order only within folders and within files; QDir groups the two
    // separately. DirsLast is therefore needed to make the descending list a full mirror of the
    // ascending one.
    if (order == 1)
        flags |= QDir::Reversed | QDir::DirsLast;
    else
        flags |= QDir::DirsFirst;
    return int(flags);
}

QString LocalFileSystemModel::sizeText(qint64 size)
{
    // Zero stays 0 and other sizes count one unit more than the whole ones, so a small file never
    // shows as empty: 1 byte gives 1, 1500 bytes give 2.
    return Brendle::FileUtils::kibText(size == 0 ? 0 : size / 1024 + 1);
}

QFileInfoList LocalFileSystemModel::localRoots()
{
    QFileInfoList roots;
    QSet<QString> seen;
    auto add = [&](const QString &raw) {
        // Paths are cleaned before the comparison, so "/mnt/usb/" and "/mnt/usb" count as one. A
        // home folder that is itself a mount point is thus listed once, in its place at the top.
        const QString path = QDir::cleanPath(raw);
        if (seen.contains(path) || !QFileInfo(path).isDir())
            return;
        seen.insert(path);
        roots.append(QFileInfo(path));
    };
    add(QDir::homePath());
    add(QStringLiteral("/"));
    const Platform::Volumes volumes;
    for (const Platform::MountEntry &mount : volumes.mounts()) {
        // Only whole file systems on devices or shares; the root of the
        // system itself is already in the list.
        if (mount.isVolume() && mount.root == QLatin1String("/"))
            add(mount.mountPoint);
    }
    return roots;
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    const QFileInfo *info = entryAt(index);
    return info ? *info : QFileInfo();
}

// Null for an index that is invalid, belongs to another model or lies beyond the current rows. The
// pointer is good only until the next relist, so callers use it at once or copy the entry, as
// fileInfo does.
const QFileInfo *LocalFileSystemModel::entryAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return nullptr;
    return &m_entries.at(row);
}

void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    // Stored as 1 for descending and 0 for ascending, the form sortFlagsFor expects.
    m_sortOrder = order == Qt::DescendingOrder ? 1 : 0;
    relist();
}

void LocalFileSystemModel::on_directoryChanged(const QString &path)
{
    Q_UNUSED(path)
    relist();
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only the invisible root has rows, so a valid parent gets no index. This matches parent(),
    // which reports every entry as top level.
    if (parent.isValid() || !hasIndex(row, column, parent) || row < 0 || row >= m_entries.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &child) const
{
    Q_UNUSED(child)
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags LocalFileSystemModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    // Views only start a drag from indexes that allow it.
    if (entryAt(index))
        f |= Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
    return f;
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    const QFileInfo *entry = entryAt(index);
    if (!entry)
        return QVariant();
    const QFileInfo &info = *entry;
    const bool drive = isDriveRoot(info);

    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return displayName(info);
        case TypeColumn:
            if (drive)
                return QCoreApplication::translate("MainWindowClass", "Drive");
            if (info.isDir())
                return QCoreApplication::translate("MainWindowClass", "Folder");
            if (info.isFile())
                return QCoreApplication::translate("MainWindowClass", "File");
            return QString();
        case CreatedColumn:
            // Drive rows leave both dates blank; an empty string is returned in place of a date.
            return drive ? QVariant(QString()) : QVariant(createdTime(info));
        case ModifiedColumn:
            return drive ? QVariant(QString()) : QVariant(info.lastModified());
        case SizeColumn:
            // Folders, drives and special entries get no size text, which sets them apart from an
            // empty file.
            return info.isFile() ? sizeText(info.size()) : QString();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() == NameColumn)
            return m_iconProvider->icon(info);
        return QVariant();
    // The column is not looked at, so hovering over any cell of a row shows the full name, also
    // where the name column is too narrow for it.
    case Qt::ToolTipRole:
        return displayName(info);
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        // The titles are looked up in the "MainWindowClass" translation context, as the type names
        // in data() are; under another context the existing translations would not be found.
        return QCoreApplication::translate("MainWindowClass", "Name");
    case TypeColumn:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case CreatedColumn:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case ModifiedColumn:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case SizeColumn:
        return QCoreApplication::translate("MainWindowClass", "Size");
    default:
        return QVariant();
    }
}
