#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <atomic>

class VYRItem;
class VYRItemContainer;

// The children of one container (the vaults at the root, or a folder's
// folders and files) as a six-column table, shared by the vault tree and
// list views. It never changes the item tree except for sorting the shown
// container's child list in place.
//
// An index carries its row's item, but the model only uses that pointer as a
// token: every read looks the row up again in the shown container under its
// read lock, so an index kept across a deletion reads as empty instead of
// touching freed memory.
class VYRFileSystemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, KindColumn, ModifiedColumn, CreatedColumn, SizeColumn, EmptyColumn };
    static constexpr int ColumnCount = 6;

    // How the decoration of an item is drawn by the icon provider.
    struct Decoration
    {
        enum Kind { None, Overlay, SmallBadge, FolderIcon, FileIcon };
        Kind kind = None;
        QString base;    // picture, or the file name for FileIcon
        QString overlay; // overlay picture for Overlay
        bool operator==(const Decoration &o) const
        {
            return kind == o.kind && base == o.base && overlay == o.overlay;
        }
    };

    // The process-wide model: made on the first call with that parent, showing
    // the root of the vaults sorted by the stored column and order.
    static VYRFileSystemModel *instance(QObject *parent = nullptr);
    explicit VYRFileSystemModel(QObject *parent = nullptr);
    ~VYRFileSystemModel() override;

    // The root of the vaults for a container of kind 7, else the container;
    // its children are sorted by the stored column and order; the model resets.
    void setRootContainer(VYRItemContainer *container);
    VYRItemContainer *rootContainer() const;
    void setThumbnailMode(bool on);
    bool thumbnailMode() const { return m_thumbnailMode; }
    int sortColumn() const { return m_sortColumn; }
    int sortOrder() const { return m_sortOrder; }

    // The item of an index of this model while it still is that row's item;
    // null otherwise (also after the item was deleted).
    VYRItem *itemAt(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Every complete block of 16 characters followed by a line feed, then
    // the rest; no line feed at the end when nothing is left over.
    static QString wrapName(const QString &name);
    // "0 KB" for a disk size of 0, else plain size / 1024 + 1 and " KB".
    static QString sizeText(qint64 size, qint64 diskSize);
    // The decoration an item gets in the name column.
    static Decoration decorationFor(VYRItem *item);
    // The same drawn as an icon.
    static QIcon iconFor(const Decoration &decoration);

signals:
    void modelSorted();

private:
    void resetModel();
    void watchRoot();
    // Called from whatever thread deletes the shown container.
    void scheduleReset();
    QVariant itemData(VYRItem *item, int column, int role) const;

    QPointer<VYRItemContainer> m_root;
    int m_sortColumn = 0;
    int m_sortOrder = 0;
    bool m_thumbnailMode = false;
    QMetaObject::Connection m_rootConnection;
    std::atomic<bool> m_resetPending{false};
};
