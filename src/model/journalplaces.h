#pragma once

#include <QHash>
#include <QSet>
#include <QUuid>

class VYRItem;
class VYRItemContainer;

// Where the items of a vault's tree are, for a replay of its journal of
// record changes: the replay puts a record in only where the tree keeps
// one place per item and no folder below itself. Only the replay's thread
// uses it, while the vault loads.
class JournalPlaces
{
public:
    explicit JournalPlaces(VYRItemContainer *vault);
    Q_DISABLE_COPY(JournalPlaces)

    // The children of a loaded container, learned once.
    void learn(VYRItemContainer *container);
    // The container that holds an item of that id, or null. An entry of
    // ours brings a new item only when it was made after the last save,
    // so the first item new to its folder has the whole tree read, once:
    // an id is looked for in every folder, not only the loaded ones.
    VYRItemContainer *holderOf(const QUuid &id);
    // The item is in holder from here on.
    void place(VYRItem *item, VYRItemContainer *holder);
    // The item is in no folder from here on.
    void forget(const QUuid &id) { m_holders.remove(id); }

private:
    // Every container of the tree that is loaded, or (load) every one,
    // read as the walk reaches it.
    void learnTree(bool load);

    VYRItemContainer *m_vault;
    QHash<QUuid, VYRItemContainer *> m_holders;
    QSet<const VYRItemContainer *> m_learned;
    bool m_wholeTree = false;
};
