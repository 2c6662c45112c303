#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <atomic>

class VYRItem;

// The flat table of search results shown in the main window's views. The
// rows hold weak pointers: an item deleted while it is shown gives empty
// cells at once and its row is removed when the GUI thread next runs.
// The captions of the six columns that list vault items.
QVariant vaultItemColumnHeader(int section);

class VYRSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 7;

    // Created with the given parent on the first call.
    static VYRSearchModel *instance(QObject *parent = nullptr);
    explicit VYRSearchModel(QObject *parent = nullptr);
    ~VYRSearchModel() override;

    // Replaces the results (in their order) and resets the model.
    void setResults(const QList<VYRItem *> &items);
    // The item of a row; null for a row out of range or an item gone.
    VYRItem *itemAt(int row) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The size column's text for a plain and an on-disk size.
    static QString sizeText(qint64 size, qint64 diskSize);

private:
    void disconnectItems();
    // Called from whatever thread deletes an item.
    void scheduleRemoval();
    void removeDeletedRows();

    QList<QPointer<VYRItem>> m_results;
    QList<QMetaObject::Connection> m_connections;
    std::atomic<bool> m_removalPending{false};
};

// The icon of a file in the results, by its name. Stands in for the icon
// provider until that exists: a null icon.
QIcon searchResultFileIcon(const QString &name);
