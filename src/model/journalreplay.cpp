// Records of the journal of record changes put back into the tree at a load.
#include <QFileInfo>
#include "fileutils.h"
#include "indexcodec.h"
#include "storeddata.h"
#include "treelimits.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemcontainer.h"
#include "vyrlogger.h"

VYRItem *VYRItemContainer::upsertJournalRecord(const QByteArray &bytes, int version)
{
    StoredBytesReader in(bytes.constData(), bytes.size());
    Brendle::IndexCodec::Record r;
    if (!Brendle::IndexCodec::readRecord(in, version, &r) || !in.atEnd() || !isValidName(r.name) || r.id.isNull())
        return nullptr;
    if (ensureLoaded() != 0)
        return nullptr;
    for (VYRItem *child : qAsConst(m_children)) {
        if (child->getId() != r.id)
            continue;
        if (child->className() != r.kind)
            return nullptr;
        const QString oldName = child->getName();
        child->assignRecord(r.name, r.id, r.size, r.diskSize, r.created, r.modified, r.hash);
        if (oldName != r.name)
            childRenamed(child, oldName);
        markChildModified(child);
        return child;
    }
    VYRItem *item = nullptr;
    if (r.kind == VYRFolderClass) {
        if (folderLevel() >= Brendle::MaxFolderDepth)
            return nullptr;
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
    return item;
}

VYRItemContainer *VYRItemContainer::childFolderById(const QUuid &id)
{
    if (ensureLoaded() != 0)
        return nullptr;
    for (VYRItem *child : qAsConst(m_children)) {
        if (child->getId() == id && child->className() == VYRFolderClass)
            return static_cast<VYRItemContainer *>(child);
    }
    return nullptr;
}
