#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <atomic>
#include <mutex>
#include <unordered_set>
#include <vector>

class VYRItem;

// The flat table of search results shown in the main window's views. An
// item deleted while it is shown gives empty cells at once and its row is
// removed when the GUI thread next runs. Rows are handed to the views in
// batches as they scroll (fetchMore), so a search with a hundred thousand
// results lays out only what is seen; a result costs one pointer.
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
    // Every result, also those not yet handed to the views.
    int resultCount() const { return int(m_results.size()); }

    // Rows handed out at a time.
    static constexpr int BatchSize = 1000;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The size column's text for a plain and an on-disk size.
    static QString sizeText(qint64 size, qint64 diskSize);

    // The folder a result lies in, as the vault name and folder names
    // joined by "/"; empty for a vault.
    static QString locationText(const VYRItem *item);

private:
    // Called from whatever thread deletes an item ever entered in the index.
    static void itemDestroyed(const VYRItem *item);
    void noteDestroyed(const VYRItem *item);
    bool isGone(const VYRItem *item) const;
    void removeDeletedRows();

    std::vector<VYRItem *> m_results;
    int m_fetched = 0;
    // Items destroyed since the results were set; under m_goneMutex.
    mutable std::mutex m_goneMutex;
    std::unordered_set<const VYRItem *> m_gone;
    std::atomic<bool> m_anyGone{false};
    std::atomic<bool> m_showing{false};
    std::atomic<bool> m_removalPending{false};
};

// The icon of a file in the results, by its name. Stands in for the icon
// provider until that exists: a null icon.
QIcon searchResultFileIcon(const QString &name);
