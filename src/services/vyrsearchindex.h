#pragma once

#include "vyritem.h"

#include <QList>
#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>

class VYRItemContainer;

// Process-wide map from every lower-cased prefix of every item name to the
// items that carry it, so that a search is one hash look-up. Rebuilt as a
// whole from the item tree and emptied when the application locks.
//
// Entries hold weak pointers: an item deleted through the virtual drive or by
// a sync run before the next rebuild simply drops out of the results.
class VYRSearchIndex : public QObject
{
public:
    static VYRSearchIndex *instance();

    // Enters the item under every prefix of its lower-cased name. Meant for
    // the rebuild, which holds the index's mutex.
    void addItem(VYRItem *item);
    // The items whose lower-cased name begins with the lower-cased text, the
    // most recently entered first. Empty while a rebuild or truncation runs.
    QList<VYRItem *> search(const QString &text);
    // Removes every entry; stops a running rebuild first.
    void clear();
    // Rebuilds from the whole item tree (root of vaults). Runs on a pool
    // thread or directly; a rebuild or truncation that starts meanwhile stops
    // this one.
    void rebuildSearchIndex();
    // Stops a running rebuild and empties the index.
    void truncateSearchIndex();
    // Asks a running rebuild to stop at its next container; returns at once.
    void cancel() { m_cancel.store(1); }

    // The number of (prefix, item) entries.
    int count();
    bool isCancelRequested() const { return m_cancel.load() != 0; }

    // Called by the rebuild for each container, before its children are
    // entered. Lets a test hold a rebuild at a known point; null by default.
    using VisitHook = std::function<void(VYRItemContainer *)>;
    void setVisitHook(const VisitHook &hook);

private:
    VYRSearchIndex() = default;
    Q_DISABLE_COPY(VYRSearchIndex)

    // Enters the direct children of a container; false when its lock could
    // not be had in time (the container is skipped).
    bool addChildren(VYRItemContainer *container);
    friend void addChildrenToSearchIndex(VYRItemContainer *container);

    QMultiHash<QString, QPointer<VYRItem>> m_index;
    QMutex m_mutex;
    std::atomic<int> m_cancel{0};
    VisitHook m_visitHook;
};

// The visitor of the rebuild: enters every direct child of the container
// into the search index.
void addChildrenToSearchIndex(VYRItemContainer *container);
