#include "driveitems.h"

#include "drivepaths.h"
#include "indexcodec.h"
#include "vyritem.h"
#include "vyrvault.h"

#include <QDataStream>

namespace Drive {

// An item's time without making a QDateTime (a local one costs a zone
// conversion of the C library, twice for each time listed).
quint64 fileTime(const VYRItem *item, bool created)
{
    qint64 ms = 0;
    if (!(created ? item->getCreatedMSecs(&ms) : item->getModifiedMSecs(&ms)))
        return 0;
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return dokanFileTimeFromUnix(seconds, (ms - seconds * 1000) * 1000000);
}

bool validFileTime(const quint64 *t)
{
    return t && *t != 0 && (*t >> 32) != 0xFFFFFFFFu;
}

void assignModified(VYRItem *item, const QDateTime &t)
{
    Brendle::IndexCodec::Record record;
    record.name = item->getName();
    record.id = item->getId();
    record.size = item->storedSize();
    record.diskSize = item->storedDiskSize();
    record.created = item->getCreated();
    record.modified = t;
    QDataStream in(Brendle::IndexCodec::recordFields(record, 3));
    Brendle::IndexCodec::setFormat(in);
    item->VYRItem::deserialize(in, 3);
    item->invalidateHash();
    if (VYRItemContainer *parent = item->parentContainer())
        parent->setModified(t);
}

void fillInformation(VYRItem *item, qint64 size, DokanFileInformation *out)
{
    const bool file = item->className() == VYRFileClass;
    out->fileAttributes = file ? DokanAttribute::Normal : DokanAttribute::Directory;
    out->creationTime = fileTime(item, true);
    out->lastAccessTime = out->lastWriteTime = fileTime(item, false);
    out->fileSize = file ? quint64(qMax<qint64>(0, size)) : 0;
}

void refreshParent(VYRVault *vault, VYRItem *item)
{
    vault->requestRefresh_imp(vaultFolderPath(item), false);
}

int childrenChanged(VYRVault *vault, const QString &folderPath)
{
    vault->requestRefresh_imp(folderPath, false);
    vault->saveSoon_imp();
    return DokanStatus::Success;
}

// A folder whose repair was put off is shown empty and takes nothing until
// the repair: programs read "permission denied", which they know to mean a
// folder that takes no files (and do not retry, as they might on an I/O
// error); the window tells the user why.
int refuseAwaitingRepair(VYRVault *vault, VYRItemContainer *folder)
{
    vault->noteWriteAwaitingRepair(folder);
    return DokanStatus::AccessDenied;
}

} // namespace Drive
