#pragma once

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QString>

class QFileIconProvider;
class QFileSystemWatcher;

// The entries of one local folder as a flat five-column list. The folder is
// listed by QDir in the chosen order, watched, and listed again whenever it
// changes; folders below it are not watched.
class LocalFileSystemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, TypeColumn, CreatedColumn, ModifiedColumn, SizeColumn };
    static constexpr int ColumnCount = 5;

    explicit LocalFileSystemModel(QObject *parent = nullptr);
    ~LocalFileSystemModel() override;

    // Lists the folder and watches it; an empty path shows nothing. The path
    // is kept with a trailing "/".
    void setRootPath(QString path);
    QString rootPath() const { return m_rootPath; }

    // The entry of the index's row; an empty QFileInfo when there is none.
    QFileInfo fileInfo(const QModelIndex &index) const;

    int sortColumn() const { return m_sortColumn; }
    int sortOrder() const { return m_sortOrder; }

    // The QDir sort flags used for a column and order (0 ascending, 1 descending).
    static int sortFlagsFor(int column, int order);
    // "0 KB" for an empty file, else size / 1024 + 1 and " KB".
    static QString sizeText(qint64 size);
    // The places a user starts browsing from on this machine: the home
    // folder, "/" and the mounted volumes (USB sticks, other disks, shares).
    static QFileInfoList localRoots();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    void on_directoryChanged(const QString &path);

private:
    void relist();
    const QFileInfo *entryAt(const QModelIndex &index) const;

    QString m_rootPath;
    QFileInfoList m_entries;
    int m_sortColumn = 0;
    int m_sortOrder = 0;
    QFileIconProvider *m_iconProvider = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
};
