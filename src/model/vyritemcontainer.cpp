/*
 * Manages the children of a vault tree node in memory: reads them on demand, finds them by name,
 * adds, renames, sorts and removes them, and derives sizes, hash and change counts from them. Many
 * public methods take the item's lock and pass on to a twin ending in _imp, which expects its
 * caller to hold that lock. Adding or taking out a child touches the list and the name table
 * together, then counts the change on this container and up the parent chain. Deleting gathers the
 * paths on disk first, destroys the objects and then hands the paths over for removal. Cached disk
 * sums are checked against a version counter that moves with each change below.
 */
#include "vyritemcontainer.h"

#include "contentsizecheck.h"
#include "fileutils.h"
#include "treelimits.h"
#include "utils.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <algorithm>

#include <sys/stat.h>

namespace {
// The file system kind is not among these: expandItemList lists such an item without opening it,
// and collectDecryptJobs gives up on it.
bool isContainerKind(int kind)
{
    return kind == VYRFolderClass || kind == VYRVaultClass || kind == VYRItemContainerClass;
}

// Reduces a 64-bit difference to -1, 0 or 1 before it becomes an int. A difference of 3221225472
// gives 1 here, while cut to 32 bits it would turn negative and reverse the order.
int sign(qint64 v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
}

VYRItemContainer::VYRItemContainer(const QString &name, VYRItemContainer *parent)
    : VYRItem(name)
{
    setParentContainer(parent);
}

VYRItemContainer::VYRItemContainer(const QString &name, VYRItemContainer *parent, FromRecord tag)
    : VYRItem(name, tag)
{
    setParentContainer(parent);
}

VYRItemContainer::~VYRItemContainer()
{
    // Our own className() is gone by now, so the vault is looked up from the
    // parent. Children are not deleted here: the container operations did
    // that (or handed them on) before.
    {
        // An index write that is still to come leaves this container alone.
        std::lock_guard<std::mutex> guard(m_indexState->mutex);
        m_indexState->alive = false;
    }
    VYRItemContainer *parent = parentContainer();
    VYRItemContainer *vault = parent ? parent->getVaultContainer() : nullptr;
    if (vault)
        vault->removeIndexWatcher(calculateIndexPath(vault, false));
}

// ---- loading on demand

int VYRItemContainer::ensureLoaded()
{
    if (m_loaded.load())
        return 0;
    // This is asked before the mutex is taken: a vault that does not load on demand is left unread
    // and the call fails at once.
    const VYRVault *vault = toVault();
    if (vault && !vault->loadsOnDemand())
        return 1;
    // The mutex is recursive, so a load that comes back here on the same thread does not block
    // itself.
    std::lock_guard<std::recursive_mutex> guard(m_loadMutex);
    // Looked at again under the mutex, since another thread may have finished the load while this
    // one waited; without it the children would be read twice.
    if (m_loaded.load())
        return 0;
    try {
        const int r = load_imp();
        if (r != 0)
            LOG_E << "could not load" << getName() << "result" << r;
        return r;
    } catch (const VYRException &e) {
        LOG_E << "could not load" << getName() << e.message();
        return 1;
    }
}

void VYRItemContainer::requireLoaded()
{
    if (ensureLoaded() != 0)
        throw VYRException(ErrorCode::ReadError);
}

// The state decides whether the disk size is the stored value or a sum over the children, so a
// real switch makes the cached sums here and above outdated. Setting the same state again leaves
// them in use.
void VYRItemContainer::setLoaded(bool loaded)
{
    if (m_loaded.exchange(loaded) != loaded)
        diskSizesChanged();
}

// ---- sizes and hash

qint64 VYRItemContainer::getSize()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getSize_imp();
}

// The stored size is good unless it was marked stale or the vault's version is below 2, where the
// sum is made on every call. Outside a vault only the stale mark counts.
qint64 VYRItemContainer::getSize_imp()
{
    bool sum = isSizeStale();
    if (!sum) {
        VYRItemContainer *vault = getVaultContainer();
        sum = vault && vault->getVersion() < 2;
    }
    return sum ? calculateSize_imp() : storedSize();
}

qint64 VYRItemContainer::calculateSize()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return calculateSize_imp();
}

// Each child answers through getSize_imp, so a subfolder is summed anew only if its own size needs
// it. Files of 100 and 250 bytes beside a folder with a valid stored size of 1000 give 1350
// without opening that folder. If the children cannot be loaded, the last stored size is returned
// and the stale mark stays, so a later call tries again.
qint64 VYRItemContainer::calculateSize_imp()
{
    if (ensureLoaded() != 0)
        return storedSize();
    qint64 total = 0;
    for (VYRItem *child : qAsConst(m_children))
        total += child->getSize_imp();
    storeSize(total);
    clearSizeStale();
    return total;
}

namespace {
// One chain for each thread, so a record written on one thread does not pick up the parent path of
// another.
thread_local const RecordParent *t_recordParent = nullptr;
}

// Puts this object on top of the thread's chain and remembers the one below, which the destructor
// puts back. The objects must therefore end in the reverse order of their making, as local
// variables do.
RecordParent::RecordParent(const VYRItemContainer *container, QString path)
    : m_container(container)
    , m_path(std::move(path))
    , m_outer(t_recordParent)
{
    t_recordParent = this;
}

RecordParent::~RecordParent()
{
    t_recordParent = m_outer;
}

// Looks at the innermost entry alone and gives null when it belongs to another container; the
// caller then has to find the path itself. The pointer is good only as long as that RecordParent
// lives.
const QString *RecordParent::pathOf(const VYRItemContainer *parent)
{
    return parent && t_recordParent && t_recordParent->m_container == parent ? &t_recordParent->m_path : nullptr;
}

// The size for a record, plain or on disk, made while other threads may be changing folders below.
// Each folder on the way down is held for reading by its own lock, unlike in getSize_imp and
// getDiskSize_imp, which rely on the caller's lock.
qint64 VYRItemContainer::lockedSize(bool disk)
{
    // A folder whose sum is kept is not held: a save does not wait for one
    // the drive is changing, whose change comes with the next save.
    qint64 known = 0;
    if (disk && knownDiskSize(&known))
        return known;
    // The depth of the recursion is that of the tree, which is bounded.
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    if (disk)
        return sumDiskSize(true);
    // The same test as in getSize_imp, but the sum goes down through lockedSize so that each
    // subfolder is locked before its list is read.
    bool sum = isSizeStale();
    if (!sum) {
        VYRItemContainer *vault = getVaultContainer();
        sum = vault && vault->getVersion() < 2;
    }
    if (!sum || ensureLoaded() != 0)
        return storedSize();
    qint64 total = 0;
    for (VYRItem *child : qAsConst(m_children)) {
        if (child->className() == VYRFolderClass)
            total += static_cast<VYRItemContainer *>(child)->lockedSize(false);
        else
            total += child->getSize_imp();
    }
    storeSize(total);
    clearSizeStale();
    return total;
}

// Moves the version of this container and of each ancestor on. The kept sums are not touched: they
// no longer match their version, and the next sumDiskSize replaces them.
void VYRItemContainer::diskSizesChanged()
{
    for (VYRItemContainer *c = this; c; c = c->parentContainer())
        c->m_diskVersion.fetch_add(1);
}

// Gives the disk size without walking the children, or false when it has to be summed. An unloaded
// container always knows its size, the stored one. A loaded one with a total kept for version 7
// answers at version 7, and returns false once a change has made it 8.
bool VYRItemContainer::knownDiskSize(qint64 *size) const
{
    if (!isLoaded()) {
        *size = storedDiskSize();
        return true;
    }
    const quint64 version = m_diskVersion.load();
    std::lock_guard<std::mutex> guard(fieldMutex());
    if (m_diskTotalVersion != version)
        return false;
    *size = m_diskTotal;
    return true;
}

// With lockFolders set, subfolders are read under their own locks through lockedSize; otherwise
// the caller's lock has to cover them. The field mutex is held only to read or write the kept
// total, never during the walk.
qint64 VYRItemContainer::sumDiskSize(bool lockFolders)
{
    if (!isLoaded())
        return storedDiskSize();
    // Read before the children: a change after this point moves it on, and
    // the sum made here is not taken for the one after the change.
    const quint64 version = m_diskVersion.load();
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        if (m_diskTotalVersion == version)
            return m_diskTotal;
    }
    qint64 total = 0;
    for (VYRItem *child : qAsConst(m_children)) {
        if (lockFolders && child->className() == VYRFolderClass)
            total += static_cast<VYRItemContainer *>(child)->lockedSize(true);
        else
            total += child->getDiskSize_imp();
    }
    // The root of vaults is summed each time: a vault's loaded state
    // changes without telling it.
    if (!isFileSystem()) {
        // The total is filed under the version read at the start. If that was 7 and a child
        // changed during the walk, the counter is now 8, so the next caller finds 7 against 8 and
        // sums again.
        std::lock_guard<std::mutex> guard(fieldMutex());
        m_diskTotalVersion = version;
        m_diskTotal = total;
    }
    return total;
}

qint64 VYRItemContainer::getDiskSize()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getDiskSize_imp();
}

qint64 VYRItemContainer::getDiskSize_imp()
{
    qint64 known = 0;
    return knownDiskSize(&known) ? known : sumDiskSize(false);
}

quint32 VYRItemContainer::calculateHash()
{
    // Without its children in memory the hash cannot be computed: the name
    // alone would be the hash of an empty folder, and the synchronisation
    // would take a renamed folder for an empty one that never changes. 0
    // means "unknown" to every comparison, until the folder is loaded.
    if (!isLoaded())
        return 0;
    quint32 h = 0;
    for (VYRItem *child : qAsConst(m_children)) {
        // A stored hash of 0 means it is not known and has to be asked for; any other value is
        // used as it is, so an unchanged subtree is not walked again.
        quint32 childHash = child->storedHash();
        if (childHash == 0 && child->className() == VYRFolderClass) {
            // Made from that folder's own children, which the drive may be
            // changing under the folder's write lock beside this one's read.
            VYRItemTryLocker locker(child, false, VYRLockTimeouts::standard());
            childHash = child->getHash();
        } else if (childHash == 0) {
            childHash = child->getHash();
        }
        // XOR gives the same result in any order, so sorting the children does not change the
        // folder's hash: 5 ^ 3 and 3 ^ 5 are both 6. The folder's own name is mixed in once at the
        // end.
        h ^= childHash;
    }
    return nameHash(getName(), h);
}

void VYRItemContainer::refreshHash()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    setHash(calculateHash());
}

bool VYRItemContainer::isLocked(bool write, int timeoutMs, ItemLockOwner owner)
{
    return !descendantsFree(write, timeoutMs, owner);
}

// ---- modified state

bool VYRItemContainer::isModified()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return isModified_imp();
}

// Counts one change here and on each ancestor and clears their hashes, since each of those hashes
// was made from what lies below. The result is this container's own new serial: with the counter
// at 4 it becomes 5 and 5 is returned. An ancestor's counter runs separately and may hold a quite
// different number.
quint64 VYRItemContainer::countChange(bool treeChange)
{
    const quint64 serial = m_changeSerial.fetch_add(1) + 1;
    setHash(0);
    VYRVault *vault = toVault();
    for (VYRItemContainer *c = parentContainer(); c; c = c->parentContainer()) {
        c->m_changeSerial.fetch_add(1);
        // The first vault met on the way up is the one told; a container outside a vault tells
        // nobody.
        c->setHash(0);
        if (!vault)
            vault = c->toVault();
    }
    // The journal hears of every change, so it knows which it holds.
    if (vault && treeChange)
        vault->noteChangeCounted();
    return serial;
}

// Records a change that concerns every child's record at once, where markChildModified concerns
// one.
void VYRItemContainer::markModified(bool treeChange)
{
    const quint64 serial = countChange(treeChange);
    std::lock_guard<std::mutex> guard(fieldMutex());
    // The serial is drawn before the mutex is taken, so two threads may arrive here in the
    // opposite order. With 8 already stored, a late 7 must not set it back, or the newer change
    // would look saved too early.
    m_wholeChange = qMax(m_wholeChange, serial);
}

void VYRItemContainer::markChildModified(const VYRItem *child)
{
    const quint64 serial = countChange();
    std::lock_guard<std::mutex> guard(fieldMutex());
    // The pointer serves only as a key and is not followed here.
    quint64 &last = m_childChanges[child];
    last = qMax(last, serial);
}

// A child that is gone has no record left to bring up to date, so only the counters and hashes
// move.
void VYRItemContainer::markChildRemoved()
{
    countChange();
}

// Takes the child off the list without destroying it; the caller then owns it. The name table goes
// first, while the child still has the name it is filed under. False means it was not in the list,
// and then no departure is noted.
bool VYRItemContainer::takeChildOut(VYRItem *child)
{
    nameIndexRemove(child);
    if (!m_children.removeOne(child))
        return false;
    noteDeparture(child->getName(), child->getId());
    return true;
}

void VYRItemContainer::noteDeparture(const QString &name, const QUuid &item)
{
    // Noted once the child is out of the list (or renamed), so that a save
    // that takes the count after it serialises the tree without it; and
    // while the folder is still held for writing (and, for a move, before
    // the child shows in its new folder), so that an fsync that finds
    // another child under the name, or this one elsewhere, finds this too.
    if (VYRItemContainer *vault = getVaultContainer()) {
        if (VYRVault *v = vault->toVault())
            v->noteDeparture(getId(), name, item);
    }
}

// The serial of the last change that affects this child's record: the later of its own change and
// the last one for the whole folder. With 5 for the folder and 8 for the child it is 8; a child
// without an entry gets 5.
quint64 VYRItemContainer::recordChangeCount(const VYRItem *child) const
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    return qMax(m_wholeChange, m_childChanges.value(child, 0));
}

// The count has to be the one the save took before it wrote. If it took 10 and change 11 came
// during the writing, the entry for 11 stays and is still unsaved after this call.
void VYRItemContainer::clearModifiedUpTo(quint64 count)
{
    m_savedSerial.store(count);
    forgetSavedChanges(count);
}

void VYRItemContainer::forgetSavedChanges(quint64 count)
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    for (auto it = m_childChanges.begin(); it != m_childChanges.end();) {
        if (it.value() <= count)
            it = m_childChanges.erase(it);
        else
            ++it;
    }
}

void VYRItemContainer::markModifiedLocked()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    markModified();
}

QDateTime VYRItemContainer::getIndexTime() const
{
    std::lock_guard<std::mutex> guard(m_indexTimeMutex);
    return m_indexTime;
}

void VYRItemContainer::setIndexTime(const QDateTime &t)
{
    std::lock_guard<std::mutex> guard(m_indexTimeMutex);
    m_indexTime = t;
}

// ---- children

QList<VYRItem *> VYRItemContainer::children() const
{
    return m_children;
}

bool VYRItemContainer::hasChild(const QString &name)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return findChild(name) != nullptr;
}

// A failed load is not reported here: the look-up then covers what is in memory. Methods that
// change the list therefore call requireLoaded first, so that null really means the name is free.
VYRItem *VYRItemContainer::findChild(const QString &name)
{
    ensureLoaded();
    return findLoadedChild(name);
}

void VYRItemContainer::notifyDrive(const QString &vaultPath) const
{
    VYRVault *vault = nullptr;
    if (getVault(vault) == 0 && vault)
        vault->notifyMountedChange(vaultPath);
}

// ---- name look-up

void VYRItemContainer::buildNameIndex() const
{
    m_nameIndex.clear();
    m_nameIndex.reserve(m_children.size());
    m_nameDuplicates = 0;
    for (VYRItem *child : m_children) {
        const QString key = child->getName().toCaseFolded();
        const quint32 hash = ChildNameTable::hashOf(key);
        if (m_nameIndex.find(key, hash))
            ++m_nameDuplicates;
        else
            m_nameIndex.insert(child, hash);
    }
    m_nameIndexValid = true;
}

// Ignores case and gives the first of several children whose names differ only in case. The table
// is built at the first look-up after it became invalid, so a run of list changes costs one
// rebuild.
VYRItem *VYRItemContainer::findLoadedChild(const QString &name) const
{
    std::lock_guard<std::mutex> guard(m_nameIndexMutex);
    if (!m_nameIndexValid)
        buildNameIndex();
    const QString key = name.toCaseFolded();
    return m_nameIndex.find(key, ChildNameTable::hashOf(key));
}

// Expects the child to be at the end of the list already. An invalid table needs no entry, since
// the next look-up builds it from the whole list.
void VYRItemContainer::nameIndexAdd(VYRItem *child)
{
    diskSizesChanged();
    std::lock_guard<std::mutex> guard(m_nameIndexMutex);
    if (!m_nameIndexValid)
        return;
    const QString key = child->getName().toCaseFolded();
    const quint32 hash = ChildNameTable::hashOf(key);
    if (m_nameIndex.find(key, hash))
        ++m_nameDuplicates;
    else
        m_nameIndex.insert(child, hash); // appended: no earlier child has the name
}

// Has to run before the child is renamed or destroyed, because its present name leads to its
// entry.
void VYRItemContainer::nameIndexRemove(VYRItem *child)
{
    diskSizesChanged();
    std::lock_guard<std::mutex> guard(m_nameIndexMutex);
    if (!m_nameIndexValid)
        return;
    const quint32 hash = ChildNameTable::hashOf(child->getName().toCaseFolded());
    // The entry belongs to an earlier child of the same name, so it stays valid. The duplicate
    // count is not lowered and may be too high until the next build.
    if (!m_nameIndex.holds(child, hash))
        return; // a later duplicate, or not indexed
    if (m_nameDuplicates > 0) {
        m_nameIndexValid = false; // another child of that name may take its place
        return;
    }
    m_nameIndex.remove(child, hash);
}

// For changes to the whole list, such as emptying or sorting it. The entries go at once, so that
// no pointer to a child about to be deleted remains in the table.
void VYRItemContainer::nameIndexReset()
{
    diskSizesChanged();
    std::lock_guard<std::mutex> guard(m_nameIndexMutex);
    m_nameIndexValid = false;
    m_nameIndex.clear();
}

// Called after the child has its new name, with the old one handed in to find the old entry. A
// change of case alone keeps the same key, so neither the table nor the journal has anything to
// learn.
void VYRItemContainer::childRenamed(VYRItem *child, const QString &oldName)
{
    const QString oldKey = oldName.toCaseFolded();
    const QString newKey = child->getName().toCaseFolded();
    if (oldKey == newKey)
        return;
    // Whether the old name was the child's in this folder: a child still
    // being made left none behind. Unknown while the table is not built.
    bool listed = true;
    {
        std::lock_guard<std::mutex> guard(m_nameIndexMutex);
        if (m_nameIndexValid) {
            const quint32 oldHash = ChildNameTable::hashOf(oldKey);
            const quint32 newHash = ChildNameTable::hashOf(newKey);
            if (!m_nameIndex.holds(child, oldHash)) {
                // Not in the table: a child still being made (not in the
                // list yet), or a later one of two names that differ in case.
                listed = m_nameDuplicates > 0;
                if (m_nameDuplicates > 0)
                    m_nameIndexValid = false;
            } else if (m_nameDuplicates > 0 || m_nameIndex.find(newKey, newHash)) {
                // Moving the entry would not do here: another child may have to take over the old
                // name, or one already holds the new name and list order must decide. Both are
                // settled by a rebuild at the next look-up.
                m_nameIndexValid = false;
            } else {
                m_nameIndex.remove(child, oldHash);
                m_nameIndex.insert(child, newHash);
            }
        }
    }
    // The rename holds the folder for writing, so no other child takes the
    // old name before the journal hears that it left.
    if (listed && !oldName.isEmpty())
        noteDeparture(oldName, QUuid());
}

// Tries the locks from the top down, each container staying held while those below it are tried,
// and gives each one back. For reading, the container's own lock is enough. The timeout applies to
// each lock separately, so the whole probe can take longer than timeoutMs. Subfolders that are not
// loaded are not read for this.
bool VYRItemContainer::descendantsFree(bool write, int timeoutMs, ItemLockOwner owner)
{
    const bool free = write ? lock().tryLockForWrite(timeoutMs, owner) : lock().tryLockForRead(timeoutMs, owner);
    if (!free)
        return false;
    bool ok = true;
    if (write) {
        for (VYRItem *child : qAsConst(m_children)) {
            auto *sub = qobject_cast<VYRItemContainer *>(child);
            const bool childFree = sub ? sub->descendantsFree(write, timeoutMs, owner)
                                       : child->lock().tryLockForWrite(timeoutMs, owner);
            if (!childFree) {
                ok = false;
                break;
            }
            if (!sub)
                child->lock().unlock();
        }
    }
    lock().unlock();
    return ok;
}

// Compares with case and walks the list, so unlike findChild it can reach the second of "a.txt"
// and "A.TXT". It does not load the children.
VYRItem *VYRItemContainer::findChildExact(const QString &name) const
{
    for (VYRItem *child : m_children) {
        if (child->getName() == name)
            return child;
    }
    return nullptr;
}

VYRItem *VYRItemContainer::findEqualChild(const VYRItem *item) const
{
    for (VYRItem *child : m_children) {
        if (child->equals(item))
            return child;
    }
    return nullptr;
}

VYRItem *VYRItemContainer::getChild(int index)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getChild_imp(index);
}

VYRItem *VYRItemContainer::getChild_imp(int index)
{
    ensureLoaded();
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

int VYRItemContainer::getCount_imp()
{
    ensureLoaded();
    return m_children.size();
}

int VYRItemContainer::getCount()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getCount_imp();
}

int VYRItemContainer::getFolderCount_imp()
{
    // Only a folder is read for the count. A vault or another container is counted from what it
    // has in memory, so asking for the number does not open it.
    if (className() == VYRFolderClass)
        ensureLoaded();
    int n = 0;
    for (VYRItem *child : qAsConst(m_children)) {
        if (child->className() != VYRFileClass)
            ++n;
    }
    return n;
}

int VYRItemContainer::getFolderCount()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getFolderCount_imp();
}

// Counts the files of the whole subtree and loads each folder it passes, so a call on a large tree
// brings all of it into memory. No lock is taken here.
int VYRItemContainer::getFileCount(VYRItemContainer *start)
{
    VYRItemContainer *c = start ? start : this;
    c->ensureLoaded();
    int n = 0;
    for (VYRItem *child : qAsConst(c->m_children)) {
        if (child->className() == VYRFileClass)
            ++n;
        else if (auto *sub = qobject_cast<VYRItemContainer *>(child))
            n += getFileCount(sub);
    }
    return n;
}

// Appends the number after the whole name, extension included: with "a.txt" taken it tries
// "a.txt_1", then "a.txt_2". The test ignores case, as findChild does. The list is finite, so a
// free number is reached.
QString VYRItemContainer::makeUniqueName(const QString &name)
{
    if (!findChild(name))
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('_') + QString::number(n);
        if (!findChild(candidate))
            return candidate;
    }
}

// ---- paths

VYRItem *VYRItemContainer::getItemByPath(const QString &path)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    ensureLoaded();
    if (path == QLatin1String("/"))
        return this;
    if (path.isEmpty())
        return nullptr;
    const QStringList parts = path.split(QLatin1Char('/'));
    // A leading slash leaves an empty first part, which is skipped: "/docs/a.txt" splits into "",
    // "docs" and "a.txt" and the walk starts at 1, while "docs/a.txt" starts at 0.
    int i = parts.first().isEmpty() ? 1 : 0;
    VYRItemContainer *current = this;
    for (; i < parts.size(); ++i) {
        VYRItem *child = nullptr;
        // This container is already held for reading by the lock above, so only the folders below
        // it are locked for their step.
        if (current == this) {
            child = findChild(parts.at(i));
        } else {
            // The walk reads each folder's list under that folder's own lock:
            // a writer below this container only probes it for reading.
            VYRItemTryLocker step(current, false, VYRLockTimeouts::standard());
            child = current->findChild(parts.at(i));
        }
        if (!child)
            return nullptr;
        if (i == parts.size() - 1)
            return child;
        // More parts follow, so the child must be a folder. A file ends the walk, and so does a
        // vault: a path does not lead from one container into a vault below it.
        if (child->className() != VYRFolderClass)
            return nullptr;
        current = static_cast<VYRItemContainer *>(child);
    }
    return nullptr;
}

VYRItemContainer *VYRItemContainer::getFolderByPath(const QString &path)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getFolderByPath_imp(path);
}

// Takes one slash off each end, so "/docs/new/" and "docs/new" lead to the same folder, and an
// empty path or "/" means this container. Folders below are read without locks of their own,
// unlike in getItemByPath.
VYRItemContainer *VYRItemContainer::getFolderByPath_imp(const QString &path)
{
    QString p = path;
    if (p.isEmpty() || p == QLatin1String("/"))
        return this;
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    VYRItemContainer *current = this;
    for (const QString &part : p.split(QLatin1Char('/'))) {
        VYRItem *child = current->findChild(part);
        if (!child || child->className() != VYRFolderClass)
            return nullptr;
        current = static_cast<VYRItemContainer *>(child);
    }
    return current;
}

// ---- adding

VYRVault *VYRItemContainer::addVault(const QString &name, const QString &physicalPath,
                                     int cipherId, const VYRKey &key)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    checkName(name);
    requireLoaded();
    if (findChild(name))
        LOG_E << "Name already exists" << name;
    return createVault_imp(name, physicalPath, cipherId, key);
}

VYRFolder *VYRItemContainer::addFolder(const QString &name)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    return addFolder_imp(name);
}

// Levels below the vault: the vault itself is 0, a folder directly in it 1, one inside that 2.
// Outside a vault the count runs up to the topmost parent.
int VYRItemContainer::folderLevel() const
{
    int level = 0;
    for (const VYRItem *item = this; item && item->className() != VYRVaultClass;
         item = item->parentContainer())
        ++level;
    return level;
}

// Asks about a new child, which would lie one level deeper than this container. A folder one level
// above the limit may still take one; a folder at the limit may not. Outside a vault there is no
// limit.
bool VYRItemContainer::canAddFolderLevel() const
{
    return !getVaultContainer() || folderLevel() < Brendle::MaxFolderDepth;
}

// How many levels of folders hang below this one: 0 with only files in it, 2 for a folder that
// holds another. It goes by what is in memory and reads no index.
int VYRItemContainer::loadedLevelsBelow() const
{
    // Level by level, without recursion.
    int levels = 0;
    QList<const VYRItemContainer *> level{this};
    while (!level.isEmpty()) {
        QList<const VYRItemContainer *> next;
        for (const VYRItemContainer *container : qAsConst(level)) {
            for (const VYRItem *child : container->m_children) {
                if (child->className() == VYRFolderClass)
                    next << static_cast<const VYRItemContainer *>(child);
            }
        }
        if (next.isEmpty())
            break;
        ++levels;
        level.swap(next);
    }
    return levels;
}

QString VYRItemContainer::folderTooDeepText()
{
    return QCoreApplication::translate("VYRItemContainer",
                                       "Folders cannot be nested more than %1 levels deep.")
        .arg(Brendle::MaxFolderDepth);
}

// The name and depth are checked before anything is loaded or made, so a refusal leaves the
// container unchanged. A taken name is not an error here: the folder gets a free one from
// makeUniqueName, and callers must read the name from the result.
VYRFolder *VYRItemContainer::addFolder_imp(const QString &name)
{
    checkName(name);
    if (!canAddFolderLevel()) {
        LOG_E << "folder not made, nested too deeply:" << getFullPath_imp() << name;
        throw VYRException(folderTooDeepText());
    }
    requireLoaded();
    const QString unique = findChild(name) ? makeUniqueName(name) : name;
    auto *folder = new VYRFolder(this, unique);
    // A new folder has no index to read yet. Without this the first access would try to load one.
    folder->setLoaded(true);
    m_children.append(folder);
    nameIndexAdd(folder);
    markChildModified(folder);
    // A mount may hold the name as missing.
    notifyDrive(folder->getVaultPath_imp());
    return folder;
}

VYRFile *VYRItemContainer::addFile()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    return addFile_imp();
}

VYRFile *VYRItemContainer::addFile(const QString &diskPath)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    return addFile_imp(diskPath);
}

VYRFile *VYRItemContainer::addFile_imp()
{
    requireLoaded();
    auto *file = new VYRFile(this);
    m_children.append(file);
    nameIndexAdd(file);
    markChildModified(file);
    return file;
}

VYRFile *VYRItemContainer::addFile_imp(const QString &diskPath)
{
    requireLoaded();
    if (findChild(Brendle::FileUtils::fileName(diskPath)))
        LOG_E << "Name already exists";
    auto *file = new VYRFile(this, diskPath);
    m_children.append(file);
    nameIndexAdd(file);
    markChildModified(file);
    return file;
}

// The caller holds the write lock and has made sure of the name and the depth; neither is checked
// here. The parent is set first, because the path told to the drive at the end depends on it.
void VYRItemContainer::attachItem(VYRItem *item)
{
    item->setParentContainer(this);
    m_children.append(item);
    nameIndexAdd(item);
    markChildModified(item);
    notifyDrive(item->getVaultPath_imp());
}

void VYRItemContainer::attachItemLocked(VYRItem *item)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    attachItem(item);
}

// ---- renaming

void VYRItemContainer::renameItem(const QString &oldName, const QString &newName)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    renameItem_imp(oldName, newName);
}

void VYRItemContainer::renameItem_imp(const QString &oldName, const QString &newName)
{
    requireLoaded();
    VYRItem *child = findChild(oldName);
    if (!child) {
        LOG_E << "file does not exists" << oldName;
        return;
    }
    // The look-up ignores case, so for such a pair it would find the child itself and report it as
    // its own duplicate. The name then stays as it was.
    if (oldName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    checkName(newName);
    if (findChild(newName)) {
        LOG_E << "Name already exists" << newName;
        throw VYRException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    // Taken before the rename, since the mount has to hear of both the path that went and the one
    // that came.
    const QString oldPath = child->getVaultPath_imp();
    {
        VYRItemTryLocker childLocker(child, true, VYRLockTimeouts::standard(), true);
        child->setName_imp(newName);
    }
    child->parentContainer()->markModifiedLocked();
    notifyDrive(oldPath);
    notifyDrive(child->getVaultPath_imp());
}

// ---- removing and deleting

void VYRItemContainer::deleteAllCollect(QStringList &paths)
{
    // Unloaded subfolders are read first: their files and indexes would
    // otherwise stay behind on disk.
    if (ensureLoaded() != 0)
        LOG_E << "deleting" << getName() << "without reading its index; its files stay on disk";
    nameIndexReset();
    while (!m_children.isEmpty()) {
        VYRItem *child = m_children.takeFirst();
        noteDeparture(child->getName(), child->getId());
        if (auto *file = qobject_cast<VYRFile *>(child)) {
            paths << file->getFullPhysicalFileName_imp();
        } else if (auto *sub = qobject_cast<VYRItemContainer *>(child)) {
            sub->deleteAllCollect(paths);
            paths << sub->getIndexFilePhysicalName(false);
            sub->setMarkedForDeletion(true);
        }
        delete child;
    }
}

// Called once the items are out of the tree: a save from then on writes an
// index without them.
static void removeCollected(VYRItemContainer *container, QStringList paths)
{
    // Null and empty strings compare equal in Qt, so this drops every item that had no file on
    // disk.
    paths.removeAll(QString());
    if (paths.isEmpty())
        return;
    if (VYRItemContainer *vault = container->getVaultContainer())
        vault->removeAfterSave(paths);
    else
        Brendle::FileUtils::removeListDelayed(paths, false);
}

// Empties the container under its write lock and adds its own index as the last path. The
// container object itself remains, and the caller deletes it.
void VYRItemContainer::collectForDeletion(QStringList &paths)
{
    {
        VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard(), true);
        deleteAllCollect(paths);
        setMarkedForDeletion(true);
    }
    paths << getIndexFilePhysicalName(false);
}

bool VYRItemContainer::deleteItem(const QString &name)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    return deleteItem_imp(name);
}

bool VYRItemContainer::deleteItem_imp(const QString &name)
{
    requireLoaded();
    VYRItem *child = findLoadedChild(name);
    if (!child)
        return false;
    QStringList paths;
    if (auto *sub = qobject_cast<VYRItemContainer *>(child)) {
        sub->collectForDeletion(paths);
    } else {
        // An open handle of the virtual drive holds its file's lock: such a
        // file is not deleted under it (code 13). No one can take the lock
        // again while this container is write-held.
        { VYRItemTryLocker childLocker(child, true, VYRLockTimeouts::standard()); }
        if (auto *file = qobject_cast<VYRFile *>(child))
            paths << file->getFullPhysicalFileName_imp();
    }
    // The path is asked while the child still exists; the drive hears of it only after the child
    // has left the tree, so a look-up it triggers no longer finds the item.
    const QString gonePath = child->getVaultPath_imp();
    takeChildOut(child);
    delete child;
    markChildRemoved();
    removeCollected(this, paths);
    notifyDrive(gonePath);
    return true;
}

// The second half of a removal, for a child that removeChild has already taken off the list. That
// call noted the departure and counted the change, so here only the object is destroyed and its
// files are handed over for removal.
void VYRItemContainer::deleteRemovedChild(VYRItem *child)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    QStringList paths;
    if (auto *sub = qobject_cast<VYRItemContainer *>(child)) {
        sub->collectForDeletion(paths);
    } else if (auto *file = qobject_cast<VYRFile *>(child)) {
        paths << file->getFullPhysicalFileName_imp();
    }
    const QString gonePath = child->getVaultPath_imp();
    delete child;
    removeCollected(this, paths);
    notifyDrive(gonePath);
}

void VYRItemContainer::deleteAll()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard(), true);
    deleteAll_imp();
}

// The change is marked for the whole container once, instead of once for each child that went.
void VYRItemContainer::deleteAll_imp()
{
    LOG_D << "deleteAll on" << getName();
    QStringList paths;
    deleteAllCollect(paths);
    markModified();
    removeCollected(this, paths);
}

void VYRItemContainer::removeChild(VYRItem *item)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard(), true);
    removeChild_imp(item);
}

// Ownership passes to the caller: the item is neither deleted nor given another parent, and its
// files stay on disk.
void VYRItemContainer::removeChild_imp(VYRItem *item)
{
    if (takeChildOut(item))
        markChildRemoved();
}

void VYRItemContainer::removeItem(const QString &name)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard(), true);
    removeItem_imp(name);
}

void VYRItemContainer::removeItem_imp(const QString &name)
{
    if (VYRItem *child = findChildExact(name))
        removeItemObject(child);
}

// Destroys the object but leaves its files on disk, unlike deleteItem_imp. A container's children
// are freed first, since its destructor would leave them behind.
void VYRItemContainer::removeItemObject(VYRItem *item)
{
    if (!m_children.contains(item))
        return;
    if (auto *sub = qobject_cast<VYRItemContainer *>(item))
        sub->unloadChildren_imp();
    takeChildOut(item);
    delete item;
    markChildRemoved();
}

void VYRItemContainer::unloadChildren()
{
    VYRItemTryLocker locker(this, true, -1, true);
    unloadChildren_imp();
}

// Frees the children in memory only: no departure is noted, no change is counted and no file is
// touched. The loaded flag is not changed here either, and ensureLoaded will not read the children
// again while it is set.
void VYRItemContainer::unloadChildren_imp()
{
    nameIndexReset();
    while (!m_children.isEmpty()) {
        VYRItem *child = m_children.takeFirst();
        if (auto *sub = qobject_cast<VYRItemContainer *>(child))
            sub->unloadChildren_imp();
        delete child;
    }
}

// ---- sorting

void VYRItemContainer::sortChildren(int column, int order)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    sortChildren_imp(column, order);
}

// Each sort key is made once for each child rather than in every comparison, and times and sizes
// are fetched only for the column that needs them. Fewer than two children or an unknown column
// leave the order as it is.
void VYRItemContainer::sortChildren_imp(int column, int order)
{
    if (m_children.size() < 2)
        return;
    if (column < 0 || column > 5)
        return;
    struct Key
    {
        VYRItem *item;
        bool file;
        QString upper;
        QString suffix;
        QDateTime modified;
        QDateTime created;
        qint64 diskSize;
        qint64 size;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(m_children.size()));
    for (VYRItem *child : qAsConst(m_children)) {
        const QString name = child->getName();
        const bool file = child->className() == VYRFileClass;
        keys.push_back({child, file, name.toUpper(),
                        file ? QFileInfo(name).suffix().toUpper() : QString(),
                        column == 2 ? child->getModified() : QDateTime(),
                        column == 3 ? child->getCreated() : QDateTime(),
                        column == 4 ? child->getDiskSize_imp() : 0,
                        column == 5 ? child->getSize_imp() : 0});
    }
    // d > 0 means a belongs after b for order 0. Sizes are compared as 64-bit
    // values: a 32-bit difference turns over for files 2 GiB apart.
    const auto d = [column](const Key &a, const Key &b) -> int {
        switch (column) {
        case 0:
            if (a.file != b.file)
                return a.file ? 1 : -1;
            return sign(a.upper.compare(b.upper));
        case 1:
            if (a.file != b.file)
                return a.file ? 1 : -1;
            if (int s = sign(a.suffix.compare(b.suffix)))
                return s;
            return sign(a.upper.compare(b.upper));
        case 2:
            // secsTo is positive when b is the later one, so order 0 puts the newest first. Times
            // less than a second apart give 0 and keep their present order.
            return sign(a.modified.secsTo(b.modified));
        case 3:
            return sign(a.created.secsTo(b.created));
        case 4:
            return sign(a.diskSize - b.diskSize);
        case 5:
            return sign(a.size - b.size);
        default:
            return 0;
        }
    };
    // The reverse order uses the opposite comparison instead of turning the list round, so
    // children with equal keys keep their relative order both ways. It also reverses the grouping
    // by kind in columns 0 and 1: files then come before folders.
    if (order == 0)
        std::stable_sort(keys.begin(), keys.end(),
                         [&d](const Key &a, const Key &b) { return d(a, b) < 0; });
    else
        std::stable_sort(keys.begin(), keys.end(),
                         [&d](const Key &a, const Key &b) { return d(a, b) > 0; });
    for (int i = 0; i < m_children.size(); ++i)
        m_children[i] = keys[size_t(i)].item;
    nameIndexReset(); // the first of two names that differ in case may change
}

// ---- walks

bool VYRItemContainer::visitContainers(const std::function<void(VYRItemContainer *)> &callback,
                                       bool *cancel)
{
    // The lock is held only to copy the list, so the callback may take it itself. The items in the
    // copy have to stay alive until the walk ends.
    QList<VYRItem *> list;
    {
        VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
        ensureLoaded();
        list = m_children;
    }
    for (VYRItem *child : qAsConst(list)) {
        if (cancel && *cancel)
            return false;
        const int kind = child->className();
        if (kind == VYRFolderClass || kind == VYRVaultClass) {
            if (!static_cast<VYRItemContainer *>(child)->visitContainers(callback, cancel))
                return false;
        }
    }
    callback(this);
    return true;
}

// Keeps handling events while it waits, so slots and timers can run inside this call and callers
// must allow for state that changes meanwhile. A handler that runs long can stretch the wait; zero
// or a negative time returns at once.
void delay(int ms)
{
    // A monotonic clock: a clock step must not stretch the wait.
    QElapsedTimer timer;
    timer.start();
    for (qint64 left = ms; left > 0; left = ms - timer.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(left));
        // processEvents returns early when nothing is pending, and without this pause the loop
        // would use a whole processor core.
        QThread::msleep(1);
    }
}

bool makeVaultSubfolder(const QString &path)
{
    // One look, not following a link: a link is never taken for the folder.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    const QString vaultFolder = Brendle::FileUtils::absolutePath(path);
    if (!QFileInfo(vaultFolder).isDir()) {
        LOG_E << "the vault folder is gone" << vaultFolder;
        return false;
    }
    // Closed to others whatever the vault folder's own mode: what is made in
    // it then is closed too. Another thread may make it at the same moment;
    // a vault folder gone meanwhile is not made again.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || QFileInfo(path).isDir();
}

// Puts each container before its contents and adds one path for each item, so the result and paths
// match by position if paths was empty at first. A folder "docs" with "a.txt" gives the two items
// and the paths "docs" and "docs/a.txt".
QList<VYRItem *> expandItemList(const QList<VYRItem *> &items, const QString &basePath,
                                QStringList &paths)
{
    QList<VYRItem *> result;
    for (VYRItem *item : items) {
        const QString relative =
            basePath.isEmpty() ? item->getName() : basePath + QDir::separator() + item->getName();
        result << item;
        paths << relative;
        if (isContainerKind(item->className())) {
            auto *container = static_cast<VYRItemContainer *>(item);
            if (!container->isLoaded())
                container->load();
            result << expandItemList(container->children(), relative, paths);
        }
    }
    return result;
}

// A folder's entry comes before those of its contents, so working through the list in order meets
// each folder before what goes into it. Sizes are added to total without resetting it, which lets
// the recursion share it. On false, entries and total hold what was gathered up to then and should
// not be used.
bool collectDecryptJobs(const QList<VYRItem *> &items, const QString &destinationFolder,
                        QList<DirTreeEntry> &entries, qint64 &total)
{
    for (VYRItem *item : items) {
        const QString name = item->getName();
        // The name becomes part of a path on disk, so one like ".." or with a slash in it would
        // lead outside the destination folder. One such name stops the whole job.
        if (!VYRItem::isValidName(name)) {
            LOG_E << "refusing to extract" << name;
            return false;
        }
        DirTreeEntry entry;
        entry.path = destinationFolder + QDir::separator() + name;
        entry.name = item->getPath();
        const int kind = item->className();
        if (kind == VYRFileClass) {
            entry.size = item->getSize_imp();
            total += entry.size;
            entries << entry;
        } else if (isContainerKind(kind)) {
            entry.isFolder = true;
            entries << entry;
            auto *container = static_cast<VYRItemContainer *>(item);
            if (!container->isLoaded())
                container->load();
            if (!collectDecryptJobs(container->children(), entry.path, entries, total))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// ---- hooks a vault answers

int VYRItemContainer::getVersion(bool) const
{
    return 0;
}

QString VYRItemContainer::getPhysicalPath_imp() const
{
    return QString();
}

int VYRItemContainer::getCipherId() const
{
    return 0;
}

VYRKey VYRItemContainer::getKey() const
{
    return VYRKey::fromBytes(QByteArray());
}

void VYRItemContainer::addIndexWatcher(const QString &, VYRItemContainer *) {}
void VYRItemContainer::addIndexWatcher_imp(const QString &, VYRItemContainer *) {}
void VYRItemContainer::removeIndexWatcher(const QString &) {}
void VYRItemContainer::removeIndexWatcher_imp(const QString &) {}
void VYRItemContainer::notifySyncProgress(const QString &) {}

// The vault is taken from the first item, so all items have to lie in the same one. Files are
// gathered into one check, while each loaded subfolder gets its own through the recursion;
// unloaded ones are passed over. A change deep down returns true at each level, so every folder on
// the way up is marked too.
bool VYRItemContainer::adoptContentSizes(const QList<VYRItem *> &items, bool recursive)
{
    VYRItemContainer *vault = items.isEmpty() ? nullptr : items.first()->getVaultContainer();
    if (!vault)
        return false;
    ContentSizeCheck check(vault->getPhysicalPath_imp());
    bool subChanged = false;
    for (VYRItem *item : items) {
        if (item->className() == VYRFileClass) {
            check.add(static_cast<VYRFile *>(item));
        } else if (recursive) {
            if (auto *sub = qobject_cast<VYRItemContainer *>(item)) {
                if (sub->isLoaded() && adoptContentSizes(sub->m_children, true)) {
                    sub->invalidateSize();
                    // The sizes changed but not the tree, so the journal is not told.
                    sub->markModified(false);
                    subChanged = true;
                }
            }
        }
    }
    // apply must stand first: with subChanged in front, a true value would end the expression
    // early and the files gathered at this level would not be applied.
    return check.apply() || subChanged;
}

// This version does not wait for a save; it hands the paths on at once for delayed removal below
// the physical path.
void VYRItemContainer::removeAfterSave(const QStringList &paths)
{
    Brendle::FileUtils::removeListDelayedBelow(getPhysicalPath_imp(), paths, false);
}

VYRVault *VYRItemContainer::createVault_imp(const QString &name, const QString &, int,
                                            const VYRKey &)
{
    LOG_E << "this container cannot hold vaults" << name;
    return nullptr;
}
