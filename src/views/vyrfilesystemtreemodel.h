#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <atomic>

class VYRItem;
class VYRItemContainer;

// The vaults and their folders, without files, as a one-column tree (the
// main window's folder tree and the folder pickers). The rows under a node
// are its folders (at the top: the vaults) in the order of their lower-cased
// names, whatever order the container's own list has.
//
// A tree model, not a table: a table's flags mark every index as never
// having children, and a tree view then never expands a vault.
class VYRFileSystemTreeModel : public QAbstractItemModel
{
public:
    // Made on first use with that parent; never freed.
    static VYRFileSystemTreeModel *instance(QObject *parent = nullptr);
    explicit VYRFileSystemTreeModel(QObject *parent = nullptr);
    ~VYRFileSystemTreeModel() override;

    // Shows the root of the vaults again (after the vault list or a
    // container changed).
    void refresh();
    // The view whose current index marks the open folder.
    void setView(QAbstractItemView *view);
    // The item of a valid index of this model or of the vault item table;
    // null for an invalid index or an item deleted since.
    VYRItem *itemFromIndex(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The row-th child of the container that is not a file, in the order of
    // the lower-cased names; null when there is none. Of two names equal
    // but for case the later child is shown.
    VYRItem *childFolderAt(VYRItemContainer *container, int row) const;
    // The position of the container among its parent's folders; 0 without
    // a parent or when it is not among them.
    int rowOfFolder(VYRItemContainer *container) const;
    // The picture of a vault or folder row: a vault whose folder or index.dat
    // is missing gets the error picture; the folder that is the view's
    // current index the open one. Asking for the root ends the process.
    QString decorationPath(VYRItem *item) const;

protected:
    // Followed only while the item is alive; root is never freed.
    VYRItem *liveItem(const QModelIndex &index) const;
    QModelIndex indexFor(int row, VYRItem *item) const;

    VYRItemContainer *m_root = nullptr;
    QPointer<QAbstractItemView> m_view;

private:
    using FolderMap = QMap<QString, VYRItem *>;
    // The folders of the container by lower-cased name. Folders are loaded
    // first; a vault or the root counts what it holds in memory, so a vault
    // that is not loaded shows no rows.
    FolderMap folderMap(VYRItemContainer *container) const;
    // Called from whatever thread deletes a shown item.
    void scheduleReset();
    void resetModel();
    void forgetItems();

    // Every item handed out in an index, weakly held, so a view's stale
    // index never leads to freed memory.
    mutable QHash<const void *, QPointer<VYRItem>> m_shown;
    mutable QList<QMetaObject::Connection> m_connections;
    std::atomic<bool> m_resetPending{false};
};
