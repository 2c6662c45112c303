// Records of the journal of record changes put back into the tree at a load.
#include <QFileInfo>
#include "fileutils.h"
#include "indexcodec.h"
#include "journalplaces.h"
#include "namelimit.h"
#include "storeddata.h"
#include "treelimits.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemcontainer.h"
#include "vyrlogger.h"

JournalPlaces::JournalPlaces(VYRItemContainer *vault) : m_vault(vault)
{
    learnTree(false);
}

void JournalPlaces::learnTree(bool load)
{
    QList<VYRItemContainer *> level{m_vault};
    while (!level.isEmpty()) {
        QList<VYRItemContainer *> next;
        for (VYRItemContainer *container : qAsConst(level)) {
            // A folder that cannot be read says so itself; what it holds is
            // not in the tree until it can.
            if (load ? container->ensureLoaded() != 0 : !container->isLoaded())
                continue;
            learn(container);
            for (VYRItem *child : container->children()) {
                if (auto *sub = qobject_cast<VYRItemContainer *>(child))
                    next.append(sub);
            }
        }
        level.swap(next);
    }
}

void JournalPlaces::learn(VYRItemContainer *container)
{
    if (m_learned.contains(container))
        return;
    m_learned.insert(container);
    for (VYRItem *child : container->children())
        m_holders.insert(child->getId(), container);
}

VYRItemContainer *JournalPlaces::holderOf(const QUuid &id)
{
    if (VYRItemContainer *holder = m_holders.value(id))
        return holder;
    if (m_wholeTree)
        return nullptr;
    m_wholeTree = true;
    learnTree(true);
    return m_holders.value(id);
}

void JournalPlaces::place(VYRItem *item, VYRItemContainer *holder)
{
    m_holders.insert(item->getId(), holder);
    // A folder with an index of its own (a save that put some indexes in
    // place and not the vault's) holds items not learned yet.
    auto *folder = qobject_cast<VYRItemContainer *>(item);
    if (folder && !folder->isLoaded())
        m_wholeTree = false;
}

namespace {
// A record the replay does not apply, with the reason.
VYRItem *leftOut(const VYRItemContainer *container, const QUuid &id, const char *reason)
{
    LOG_W << "journal of record changes: a record for folder" << container->getId().toString() << "left out:"
          << reason << id.toString();
    return nullptr;
}
} // namespace

VYRItem *VYRItemContainer::upsertJournalRecord(const QByteArray &bytes, int version, JournalPlaces &places,
                                               QHash<QUuid, VYRItem *> *arriving)
{
    StoredBytesReader in(bytes.constData(), bytes.size());
    Brendle::IndexCodec::Record r;
    if (!Brendle::IndexCodec::readRecord(in, version, &r) || !in.atEnd() || r.id.isNull())
        return leftOut(this, r.id, "a damaged record");
    if (!isValidName(r.name))
        return leftOut(this, r.id, "an invalid name");
    if (ensureLoaded() != 0)
        return nullptr;
    places.learn(this);
    // A name the record gives is one given now (the drive serves no longer
    // one), and no other child of the folder has it in any case.
    const auto nameFault = [&](const VYRItem *self) -> const char * {
        if (!Brendle::isValidName(r.name, Brendle::NameRules::Limit))
            return "a name longer than a name may be";
        const VYRItem *other = findLoadedChild(r.name);
        return other && other != self ? "a name another child of the folder has" : nullptr;
    };
    for (VYRItem *child : qAsConst(m_children)) {
        if (child->getId() != r.id)
            continue;
        if (child->className() != r.kind)
            return leftOut(this, r.id, "a record of another kind than its item");
        const QString oldName = child->getName();
        if (oldName != r.name) {
            if (const char *fault = nameFault(child))
                return leftOut(this, r.id, fault);
        }
        child->assignRecord(r.name, r.id, r.size, r.diskSize, r.created, r.modified, r.hash);
        if (oldName != r.name)
            childRenamed(child, oldName);
        markChildModified(child);
        return child;
    }
    if (const char *fault = nameFault(nullptr))
        return leftOut(this, r.id, fault);
    // No folder goes below itself, nor an item into its own folder.
    for (const VYRItem *above = this; above; above = above->parentContainer()) {
        if (above->getId() == r.id)
            return leftOut(this, r.id, "the id of the folder it would go in or of one above it");
        if (above->className() == VYRVaultClass)
            break;
    }
    if (VYRItem *moving = arriving ? arriving->value(r.id) : nullptr) {
        if (moving->className() != r.kind)
            return leftOut(this, r.id, "a record of another kind than its item");
        if (const char *fault = nameFault(nullptr))
            return leftOut(this, r.id, fault);
        // No folder goes below itself.
        for (const VYRItem *above = this; above; above = above->parentContainer()) {
            if (above == moving)
                return leftOut(this, r.id, "a move of a folder below itself");
            if (above->className() == VYRVaultClass)
                break;
        }
        arriving->remove(r.id);
        moving->assignRecord(r.name, r.id, r.size, r.diskSize, r.created, r.modified, r.hash);
        attachItem(moving);
        markChildModified(moving);
        places.place(moving, this);
        return moving;
    }
    if (places.holderOf(r.id))
        return leftOut(this, r.id, "an item that is in another folder");
    VYRItem *item = nullptr;
    if (r.kind == VYRFolderClass) {
        if (folderLevel() >= Brendle::MaxFolderDepth)
            return leftOut(this, r.id, "a folder deeper than folders go");
        item = new VYRFolder(this, QStringLiteral("load"), VYRItem::FromRecord());
    } else {
        item = new VYRFile(this, VYRItem::FromRecord());
    }
    item->assignRecord(r.name, r.id, r.size, r.diskSize, r.created, r.modified, r.hash);
    attachItem(item);
    if (auto *folder = qobject_cast<VYRItemContainer *>(item)) {
        // A folder made after the last save has no index yet: it starts
        // empty and gets one at the next save.
        VYRItemContainer *vault = getVaultContainer();
        if (vault && !QFileInfo::exists(folder->calculateIndexPath(vault, false))) {
            folder->setLoaded(true);
            folder->markModified();
        }
    }
    places.place(item, this);
    return item;
}

VYRItemContainer *VYRItemContainer::childFolderById(const QUuid &id, JournalPlaces &places)
{
    if (ensureLoaded() != 0)
        return nullptr;
    places.learn(this);
    for (VYRItem *child : qAsConst(m_children)) {
        if (child->getId() == id && child->className() == VYRFolderClass)
            return static_cast<VYRItemContainer *>(child);
    }
    return nullptr;
}

bool VYRItemContainer::removeJournalItem(const QUuid &id, JournalPlaces &places)
{
    if (ensureLoaded() != 0)
        return false;
    places.learn(this);
    VYRItem *child = nullptr;
    for (VYRItem *c : qAsConst(m_children)) {
        if (c->getId() == id) {
            child = c;
            break;
        }
    }
    if (!child) {
        // Replayed over indexes that hold the removal already.
        if (places.holderOf(id))
            return leftOut(this, id, "a removal of an item that is in another folder") != nullptr;
        return true;
    }
    if (auto *folder = qobject_cast<VYRItemContainer *>(child)) {
        // A folder goes through the drive only once empty: one that holds
        // items here holds what an entry left out, and keeps it.
        if (folder->ensureLoaded() != 0 || folder->getCount_imp() != 0)
            return leftOut(this, id, "a removal of a folder that holds items") != nullptr;
    }
    places.forget(id);
    return deleteItem_imp(child->getName());
}

VYRItem *VYRItemContainer::takeJournalItem(const QUuid &id, JournalPlaces &places)
{
    if (ensureLoaded() != 0)
        return nullptr;
    for (VYRItem *c : qAsConst(m_children)) {
        if (c->getId() != id)
            continue;
        removeChild_imp(c);
        places.forget(id);
        return c;
    }
    return nullptr;
}
