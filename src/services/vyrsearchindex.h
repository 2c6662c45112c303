#pragma once

#include "vyritem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <unordered_set>
#include <vector>

class VYRItemContainer;

// Process-wide list of the lower-cased names of every item, kept sorted so
// that the items whose name begins with a text form one run of the list,
// found by binary search. Rebuilt as a whole from the item tree and emptied
// when the application locks.
//
// An item deleted through the virtual drive or by a sync run before the next
// rebuild simply drops out of the results: an entered item tells the index
// when it is destroyed.
class VYRSearchIndex : public QObject
{
    Q_OBJECT
public:
    static VYRSearchIndex *instance();

    // Enters the item with its lower-cased name. Meant for the rebuild, which
    // holds the index's mutex.
    void addItem(VYRItem *item);
    // The items whose lower-cased name begins with the lower-cased text, the
    // most recently entered first. A rebuild or truncation that is running
    // is waited for briefly; when it goes on longer the result is empty and
    // *busy (when given) is set: the caller searches again on rebuilt().
    QList<VYRItem *> search(const QString &text, bool *busy = nullptr);
    // Removes every entry; stops a running rebuild first.
    void clear();
    // Rebuilds from the whole item tree (root of vaults). Runs on a pool
    // thread or directly; a rebuild or truncation that starts meanwhile stops
    // this one.
    void rebuildSearchIndex();
    // Stops a running rebuild and empties the index.
    void truncateSearchIndex();
    // Called by the destruction of every item ever entered, on the thread
    // that destroys it; null by default.
    using DestroyedListener = void (*)(const VYRItem *);
    static void setDestroyedListener(DestroyedListener listener);

    // Asks a running rebuild to stop at its next container; returns at once.
    void cancel() { m_cancel.store(1); }

    // The number of (prefix, item) pairs the index answers: each item counts
    // once for every prefix of its lower-cased name.
    int count();
    bool isCancelRequested() const { return m_cancel.load() != 0; }

    // Called by the rebuild for each container, before its children are
    // entered. Lets a test hold a rebuild at a known point; null by default.
    using VisitHook = std::function<void(VYRItemContainer *)>;
    void setVisitHook(const VisitHook &hook);

signals:
    // A rebuild ended (also one that was stopped): results shown from the
    // index may be searched again. Emitted on the rebuilding thread.
    void rebuilt();

private:
    VYRSearchIndex() = default;
    Q_DISABLE_COPY(VYRSearchIndex)

    // Enters the direct children of a container; false when its lock could
    // not be had in time (the container is skipped).
    bool addChildren(VYRItemContainer *container);
    // addItem for several items at once.
    void addItems(const QList<VYRItem *> &items);
    // Enters one item; the stale entries of its address are gone.
    void enter(VYRItem *item);
    friend void addChildrenToSearchIndex(VYRItemContainer *container);

    struct Entry
    {
        VYRItem *item;
        quint32 offset; // of the lower-cased name in m_names
        quint32 length;
    };
    // The lower-cased name of an entry.
    QStringView nameOf(const Entry &e) const;
    // Sorts what was entered since the last sort; under m_mutex.
    void sortEntries();
    void clear_imp();
    static void itemDestroyed(VYRItem *item);

    // Entries in the order entered (a search gives the most recent first),
    // their names one after another, and the entries' positions sorted by
    // name.
    std::vector<Entry> m_entries;
    std::vector<QChar> m_names;
    std::vector<quint32> m_sorted;
    qint64 m_keyCount = 0;
    // The sizes the last build reached, for the next one to reserve.
    size_t m_lastEntries = 0;
    size_t m_lastNames = 0;
    std::mutex m_mutex;
    // Entered items destroyed since the index was last emptied: a search
    // skips them (their memory may already hold another item).
    std::mutex m_destroyedMutex;
    std::unordered_set<const VYRItem *> m_destroyed;
    bool m_populated = false; // under m_destroyedMutex
    std::atomic<int> m_cancel{0};
    VisitHook m_visitHook;
};

// The visitor of the rebuild: enters every direct child of the container
// into the search index.
void addChildrenToSearchIndex(VYRItemContainer *container);
