/*
 * Holds the state shared by items of a tree: name, id, dates, sizes and a cached hash, plus the
 * link to the parent. Changes travel upwards through that link: a new name, size or later modified
 * date clears the hashes of the ancestors, and a changed disk size is told to a loaded parent.
 * Names and dates are guarded by a short-lived field mutex, while the item lock covers longer
 * operations and methods ending in _imp take no item lock themselves. Records go out through the
 * index codec and come back through assignRecord, which sets the fields without the checks and
 * upward steps of the setters.
 */
#include "vyritem.h"

#include "indexcodec.h"
#include "namelimit.h"
#include "storeddata.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"

#include <QHash>
#include <QVarLengthArray>
#include <QtEndian>

#include <memory>
#include <vector>

VYRItem::VYRItem(const QString &name)
    : m_name(name), m_id(VYRCrypto::randomUuid())
{
    // One clock reading serves both dates, so a new item starts with them equal.
    m_created = StoredDateTime::currentLocal();
    m_modified = m_created;
}

// Draws no id and reads no clock; assignRecord supplies both when the record is applied.
VYRItem::VYRItem(const QString &name, FromRecord) : m_name(name) {}

namespace {
std::atomic<VYRItem::DestructionObserver> g_destructionObserver{nullptr};
constexpr size_t kFieldMutexes = 64;
}

VYRItem::~VYRItem()
{
    if (m_destructionObserved.load()) {
        // The pointer is loaded once into a local, so an observer cleared by another thread
        // between test and call cannot lead to a null call.
        if (DestructionObserver observer = g_destructionObserver.load())
            observer(this);
    }
}

// One slot serves all items: a new observer replaces the previous one, and null turns the calls
// off.
void VYRItem::setDestructionObserver(DestructionObserver observer)
{
    g_destructionObserver.store(observer);
}

std::mutex &VYRItem::fieldMutex() const
{
    // Unrelated items can share one of these mutexes, even an item and its parent. A thread must
    // therefore never hold two field mutexes at once, nor call getName or a date getter while
    // holding one: std::mutex is not recursive.
    static std::mutex mutexes[kFieldMutexes];
    // Items are at least 16-byte aligned heap blocks: the low bits say nothing.
    const quintptr a = reinterpret_cast<quintptr>(this) >> 4;
    // The shifted copies mix higher address bits into the index. For address 0x1000, a is 256 and
    // 256 % 64 would be 0; with the mixing it is 256 ^ 4 ^ 0 = 260, giving slot 4.
    return mutexes[(a ^ (a >> 6) ^ (a >> 12)) % kFieldMutexes];
}

qint64 VYRItem::getSize()
{
    return m_size.load();
}

qint64 VYRItem::getSize_imp()
{
    return m_size.load();
}

qint64 VYRItem::getDiskSize()
{
    return m_diskSize.load();
}

qint64 VYRItem::getDiskSize_imp()
{
    return m_diskSize.load();
}

quint32 VYRItem::getHash()
{
    quint32 h = m_hash.load();
    // Zero means "not calculated". A hash that really comes out as 0 is just calculated again at
    // each call.
    if (h == 0) {
        h = calculateHash();
        m_hash.store(h);
    }
    return h;
}

quint32 VYRItem::nameHash(const QString &name, quint32 seed)
{
    // Lower-casing first gives names that differ only in case the same hash.
    return qHash(name.toLower(), seed);
}

quint32 VYRItem::calculateHash()
{
    // Each step seeds the next: size, then modified date, then name. The guard ends before
    // getName, which locks the same mutex.
    quint32 h = qHash(static_cast<qint64>(m_size.load()));
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        h = m_modified.hash(h);
    }
    return nameHash(getName(), h);
}

namespace {
// The path of names from the top of item's tree down to item, "/" between
// them, a top with an empty name leaving no leading "/"; the root of vaults
// has no part in it. Built in one pass from the top down: a deep tree must
// neither recurse to the stack's end nor copy the whole path again at each
// level.
QString pathFromTop(const VYRItem *item)
{
    QVarLengthArray<QString, 32> names;
    int length = 0;
    for (; item && !item->isFileSystem(); item = item->parentContainer()) {
        names.append(item->getName());
        // One extra per name for the separator. For "a" above "b" the names are collected as b, a,
        // the reserve is 4 and the result "a/b" needs 3.
        length += names.last().size() + 1;
    }
    QString path;
    path.reserve(length);
    for (int i = names.size() - 1; i >= 0; --i) {
        if (!path.isEmpty())
            path += QLatin1Char('/');
        path += names.at(i);
    }
    return path;
}
}

QString VYRItem::getPath() const
{
    return pathFromTop(this);
}

QString VYRItem::getFullPath()
{
    // For callers that hold no lock; code already inside a locked operation uses getFullPath_imp.
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getFullPath_imp();
}

QString VYRItem::getFullPath_imp() const
{
    return pathFromTop(this);
}

QString VYRItem::getVaultPath()
{
    if (className() == VYRVaultClass)
        return QString();
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getVaultPath_imp();
}

QString VYRItem::getVaultPath_imp() const
{
    // Every item between the vault (or the top) and this one adds "/" and
    // its name; built in one pass like pathFromTop.
    QVarLengthArray<QString, 32> names;
    int length = 0;
    // Stops at the vault, or at an item without a parent, and leaves that item's name out. A file
    // "x" in folder "docs" of a vault gives "/docs/x", with a leading slash that getPath does not
    // produce; the vault itself gives an empty string.
    for (const VYRItem *item = this; item->className() != VYRVaultClass;) {
        VYRItemContainer *parent = item->m_parent.load();
        if (!parent)
            break;
        names.append(item->getName());
        length += names.last().size() + 1;
        item = parent;
    }
    QString path;
    path.reserve(length);
    for (int i = names.size() - 1; i >= 0; --i) {
        path += QLatin1Char('/');
        path += names.at(i);
    }
    return path;
}

bool VYRItem::isLocked(bool write, int timeoutMs, ItemLockOwner owner)
{
    // The lock is taken only to test it and given back at once, so the answer may be outdated by
    // the time the caller reads it.
    const bool free = write ? m_lock.tryLockForWrite(timeoutMs, owner) : m_lock.tryLockForRead(timeoutMs, owner);
    if (free)
        m_lock.unlock();
    return !free;
}

void VYRItem::serialize(QDataStream &out, int version)
{
    serialize_imp(out, version);
}

QString VYRItem::recordParentPath() const
{
    // A path offered by RecordParent is used as it is; only without one is the parent chain
    // walked.
    if (const QString *path = RecordParent::pathOf(m_parent.load()))
        return *path;
    return getParentPath();
}

void VYRItem::serialize_imp(QDataStream &out, int version)
{
    Brendle::IndexCodec::Record record;
    record.kind = className();
    record.parentPath = recordParentPath();
    record.name = getName();
    record.id = m_id;
    record.size = recordSize();
    record.diskSize = recordDiskSize();
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        record.created = m_created;
        record.modified = m_modified;
    }
    // Only versions above 2 get a hash here, and getHash calculates it if it was cleared.
    if (version > 2)
        record.hash = getHash();
    Brendle::IndexCodec::writeRecord(out, record, version);
}

QByteArray VYRItem::storedRecord(int version, QString *name) const
{
    Brendle::IndexCodec::Record record;
    record.kind = className();
    record.name = getName();
    // Hands back the very name written to the record; a separate getName call could see a rename
    // in between.
    if (name)
        *name = record.name;
    record.id = m_id;
    record.size = m_size.load();
    record.diskSize = m_diskSize.load();
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        record.created = m_created;
        record.modified = m_modified;
    }
    if (version > 2)
        record.hash = m_hash.load();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Brendle::IndexCodec::setFormat(out);
    Brendle::IndexCodec::writeRecord(out, record, version);
    return bytes;
}

void VYRItem::deserialize(QDataStream &in, int version)
{
    Brendle::IndexCodec::Record record;
    Brendle::IndexCodec::readRecordFields(in, version, &record);
    // Kind and parent path are not applied: the item keeps its class and its place in the tree.
    assignRecord(record.name, record.id, record.size, record.diskSize, record.created, record.modified,
                 record.hash);
}

// Dates may move backwards here, unlike in setModified, and ancestors' hashes stay as they are.
void VYRItem::assignRecord(const QString &name, const QUuid &id, qint64 size, qint64 diskSize,
                           const StoredDateTime &created, const StoredDateTime &modified,
                           quint32 hash)
{
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        m_name = name;
        m_created = created;
        m_modified = modified;
    }
    m_id = id;
    // Stored directly because setSize would clear the hashes up the tree.
    m_size.store(size);
    const bool diskChanged = m_diskSize.exchange(diskSize) != diskSize;
    m_hash.store(hash);
    // Told last, when all fields hold their new values and the mutex is free.
    if (diskChanged)
        diskSizeChanged();
}

QString VYRItem::getName() const
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    return m_name;
}

void VYRItem::setName(const QString &name)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    setName_imp(name);
}

void VYRItem::setName_imp(const QString &name)
{
    // Checked before anything changes, so a rejected name throws and leaves the item as it was.
    checkName(name);
    QString old;
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        old = m_name;
        m_name = name;
    }
    invalidateHash();
    // Called with the mutex released, since the parent may need this item's name or share its
    // mutex. The old name goes along because the item no longer has it.
    if (VYRItemContainer *parent = m_parent.load())
        parent->childRenamed(this, old);
}

void VYRItem::setId(const QUuid &id)
{
    m_id = id;
}

QString VYRItem::physicalName() const
{
    // Id128 gives 32 hex digits without braces or hyphens. It depends on the id alone, so a rename
    // does not alter it.
    return m_id.toString(QUuid::Id128);
}

QDateTime VYRItem::getCreated() const
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    return m_created.toDateTime();
}

QDateTime VYRItem::getModified() const
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    return m_modified.toDateTime();
}

bool VYRItem::getCreatedMSecs(qint64 *msecs) const
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    return m_created.toMSecsSinceEpoch(msecs);
}

bool VYRItem::getModifiedMSecs(qint64 *msecs) const
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    return m_modified.toMSecsSinceEpoch(msecs);
}

bool VYRItem::createdBefore(const StoredDateTime &t) const
{
    std::lock_guard<std::mutex> guard(fieldMutex());
    return m_created.lessThan(t);
}

void VYRItem::setCreated(const QDateTime &t)
{
    setCreated(StoredDateTime(t));
}

void VYRItem::setCreated(const StoredDateTime &value)
{
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        m_created = value;
    }
    VYRItem *parent = m_parent.load();
    if (!parent)
        return;
    bool later = false;
    {
        // The item's own guard has ended by now; the parent may map to the same mutex, and holding
        // both would deadlock.
        std::lock_guard<std::mutex> guard(parent->fieldMutex());
        later = parent->m_created.lessThan(value);
    }
    if (later)
        parent->setCreated(value);
}

void VYRItem::setModified(const QDateTime &t)
{
    setModified(StoredDateTime(t));
}

void VYRItem::setModified(const StoredDateTime &value)
{
    {
        std::lock_guard<std::mutex> guard(fieldMutex());
        // The date only moves forward, and an equal or earlier value ends the climb. With the item
        // at 10:00 and its parent at 12:00, setting 11:00 changes the item and stops at the
        // parent.
        if (!m_modified.lessThan(value))
            return;
        m_modified = value;
    }
    invalidateHash();
    if (VYRItemContainer *parent = m_parent.load())
        parent->setModified(value);
}

void VYRItem::setSize(qint64 size)
{
    // Size is part of the hash, so only a real change clears it. Disk size is not, which is why
    // setDiskSize leaves the hash alone.
    if (m_size.exchange(size) != size)
        invalidateHash();
}

void VYRItem::setDiskSize(qint64 size)
{
    if (m_diskSize.exchange(size) != size)
        diskSizeChanged();
}

void VYRItem::diskSizeChanged()
{
    // Told after the change. A folder not loaded counts with its stored
    // size, whatever its children say; its load tells the sums above.
    VYRItemContainer *parent = m_parent.load();
    if (parent && parent->isLoaded())
        parent->diskSizesChanged();
}

void VYRItem::invalidateSize()
{
    // Only marks the sizes as stale, from this item to the top; the numbers themselves stay.
    for (VYRItem *item = this; item; item = item->m_parent.load())
        item->m_sizeStale.store(true);
}

void VYRItem::invalidateHash()
{
    // A container's hash is made of its children's, so a change must reach
    // every ancestor; otherwise a stale folder hash hides the change.
    for (VYRItem *item = this; item; item = item->m_parent.load())
        item->m_hash.store(0);
}

VYRItemContainer *VYRItem::getVaultContainer() const
{
    const VYRItem *item = this;
    // The search begins with the item itself, so a vault finds itself; without a vault above, the
    // result is null.
    while (item && item->className() != VYRVaultClass)
        item = item->m_parent.load();
    return item ? static_cast<VYRItemContainer *>(const_cast<VYRItem *>(item)) : nullptr;
}

int VYRItem::getVault(VYRVault *&vault) const
{
    VYRItemContainer *container = getVaultContainer();
    vault = container ? container->toVault() : nullptr;
    // Returns 0 when a vault was found and 1 otherwise, with vault set to null.
    return vault ? 0 : 1;
}

QString VYRItem::getParentPath() const
{
    VYRItemContainer *parent = m_parent.load();
    return parent ? parent->getFullPath_imp() : QString();
}

bool VYRItem::equals(const VYRItem *other) const
{
    // The getters lock one item at a time, so this is no snapshot if either item changes
    // meanwhile. Parent and hash are not compared.
    return other && other->className() == className() && other->getName() == getName()
           && other->m_id == m_id && other->m_size.load() == m_size.load()
           && other->m_diskSize.load() == m_diskSize.load() && other->getCreated() == getCreated()
           && other->getModified() == getModified();
}

void VYRItem::probeAncestorLocks(bool write, int timeoutMs, ItemLockOwner owner)
{
    // Every probe stays held until all are taken, as a walk up would hold them.
    std::vector<std::unique_ptr<RWTryLocker>> probes;
    // Starts with this item, and the timeout applies to each level separately.
    for (VYRItem *item = this; item; item = item->m_parent.load())
        probes.emplace_back(new RWTryLocker(&item->m_lock, write, timeoutMs, owner));
}

bool VYRItem::ancestorsFree(int timeoutMs, ItemLockOwner owner)
{
    for (VYRItem *item = this; item; item = item->m_parent.load()) {
        // Without a wait, a look does what a read hold taken and given back
        // would, without the release: every locker probes the whole chain
        // up to the root, and each such release woke every waiter and
        // touched the one shared release count.
        if (timeoutMs == 0) {
            if (!item->m_lock.readableBy(owner))
                return false;
            continue;
        }
        // Each hold is given back before the next level is tried, so true means each was free when
        // reached, not all at one moment. Waits add up: three levels at 50 ms can take about 150
        // ms.
        if (!item->m_lock.tryLockForRead(timeoutMs, owner))
            return false;
        item->m_lock.unlock();
    }
    return true;
}

bool VYRItem::isValidName(const QString &name)
{
    // Applies the Shape rules only.
    return Brendle::isValidName(name, Brendle::NameRules::Shape);
}

void VYRItem::checkName(const QString &name)
{
    if (!isValidName(name)) {
        LOG_E << "invalid item name" << name;
        throw VYRException(ErrorCode::InvalidFileName);
    }
}
