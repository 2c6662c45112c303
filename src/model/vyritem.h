#pragma once

#include "rwtrylocker.h"

#include <QDataStream>
#include "storeddata.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>
#include <atomic>
#include <mutex>

class VYRItemContainer;
class VYRVault;

// Item kinds, the value of VYRItem::className.
enum VYRItemClass : int {
    VYRFileClass = 1,
    VYRFolderClass = 2,
    VYRVaultClass = 3,
    VYRFileSystemClass = 7,
    VYRItemContainerClass = 12,
};

// Abstract node of the vault tree: name, identity, sizes, times, parent,
// lock and hash, the node's paths and its record in the index streams.
class VYRItem : public QObject
{
    Q_OBJECT
public:
    explicit VYRItem(const QString &name);
    ~VYRItem() override;

    // For items read from an index: id and times come from the record, so
    // none are drawn or read from the clock here.
    struct FromRecord {};
    VYRItem(const QString &name, FromRecord);

    virtual qint64 getSize();
    virtual qint64 getSize_imp();
    virtual qint64 getDiskSize();
    virtual qint64 getDiskSize_imp();
    virtual quint32 getHash();
    virtual quint32 calculateHash();
    virtual QString getPath() const;
    virtual QString getFullPath();
    virtual QString getFullPath_imp() const;
    virtual QString getVaultPath();
    virtual QString getVaultPath_imp() const;
    // True when another owner holds the item in a way that conflicts with a
    // lock of the asked mode, and still does after timeoutMs; for write, a
    // container asks the loaded items below it too. Nothing stays held.
    virtual bool isLocked(bool write, int timeoutMs,
                          ItemLockOwner owner = ItemLockOwner::currentThread());
    virtual int className() const = 0;
    virtual bool isFileSystem() const = 0;
    virtual bool canAddFolder() = 0;
    virtual bool canAddFiles() = 0;
    virtual bool isVault() const { return false; }
    virtual bool canDelete() { return true; }
    virtual void serialize(QDataStream &out, int version);
    virtual void serialize_imp(QDataStream &out, int version);
    // The record as a folder index holds it, from the fields in memory
    // alone: a container gives the sizes it last stored and writes no
    // index of its own.
    QByteArray storedRecord(int version, QString *name = nullptr) const;
    // Reads the record fields after the kind and the parent path.
    virtual void deserialize(QDataStream &in, int version);
    // The same fields, read by the folder index reader's own parser.
    void assignRecord(const QString &name, const QUuid &id, qint64 size, qint64 diskSize,
                      const StoredDateTime &created, const StoredDateTime &modified,
                      quint32 hash);

    QString getName() const;
    void setName(const QString &name);
    void setName_imp(const QString &name);
    QUuid getId() const { return m_id; }
    void setId(const QUuid &id);
    // The 32 lower-case hexadecimal digits of the id.
    QString physicalName() const;
    QDateTime getCreated() const;
    QDateTime getModified() const;
    // The same as milliseconds since 1970 UTC, mostly without a zone
    // conversion; false for a time that is not valid.
    bool getCreatedMSecs(qint64 *msecs) const;
    bool getModifiedMSecs(qint64 *msecs) const;
    void setCreated(const QDateTime &t);
    void setModified(const QDateTime &t);
    // The same, for a time already in its stored form (no zone conversion).
    void setCreated(const StoredDateTime &value);
    // getCreated() < t, without a zone conversion for local times.
    bool createdBefore(const StoredDateTime &t) const;
    void setModified(const StoredDateTime &value);
    void setSize(qint64 size);
    void setDiskSize(qint64 size);
    // The stored plain size, whatever the kind.
    qint64 storedSize() const { return m_size.load(); }
    qint64 storedDiskSize() const { return m_diskSize.load(); }
    void invalidateSize();
    bool isSizeStale() const { return m_sizeStale.load(); }
    void setMarkedForDeletion(bool marked = true) { m_markedForDeletion.store(marked); }
    bool isMarkedForDeletion() const { return m_markedForDeletion.load(); }
    // Forgets the cached hash of the item and of its ancestors.
    void invalidateHash();
    quint32 storedHash() const { return m_hash.load(); }

    // 0 and the vault the item lies in (the item itself included), or 1.
    int getVault(VYRVault *&vault) const;
    // The same vault seen as a container; null outside a vault.
    VYRItemContainer *getVaultContainer() const;
    QString getParentPath() const;
    bool equals(const VYRItem *other) const;
    VYRItemContainer *parentContainer() const { return m_parent.load(); }
    void setParentContainer(VYRItemContainer *parent) { m_parent.store(parent); }

    ItemReadWriteLock &lock() { return m_lock; }

    // An index that keeps raw pointers to items learns through this function
    // of the destruction of each item it has marked; set once, at start.
    using DestructionObserver = void (*)(VYRItem *);
    static void setDestructionObserver(DestructionObserver observer);
    void setDestructionObserved() { m_destructionObserved.store(true); }
    // Probes the item's own lock and each ancestor's; code 13 at the first
    // that another owner holds in a conflicting way.
    void probeAncestorLocks(bool write, int timeoutMs,
                            ItemLockOwner owner = ItemLockOwner::currentThread());
    // The same probe for reading without an exception: false at the first
    // lock that another owner holds for writing.
    bool ancestorsFree(int timeoutMs, ItemLockOwner owner);

    // A name that may become part of a path: not empty, no "/" and no NUL,
    // not "." or ".." (Brendle::NameRules::Shape). The tree takes every such
    // name, also one stored by an older build that is longer than a file
    // system's limit; what a new name must be besides, its giver asks
    // (Brendle::isValidName with Limit or Portable).
    static bool isValidName(const QString &name);
    // Throws code 3 for a name isValidName refuses.
    static void checkName(const QString &name);

protected:
    // The sizes the item's record carries. A container sums what lies below
    // it under each folder's own lock: the record is written while others
    // may be adding to those folders.
    virtual qint64 recordSize() { return getSize_imp(); }
    virtual qint64 recordDiskSize() { return getDiskSize_imp(); }
    // The parent's path as a record carries it.
    QString recordParentPath() const;
    void setHash(quint32 hash) { m_hash.store(hash); }
    void setSizeRaw(qint64 size) { m_size.store(size); }
    void clearSizeStale() { m_sizeStale.store(false); }
    static quint32 nameHash(const QString &name, quint32 seed);
    // The sums of sizes on disk of the folders above go.
    void diskSizeChanged();

    // Guards name and times: they are read without the item lock. One of a
    // fixed set of mutexes, chosen by the item's address: it is held only
    // for a copy and never together with another item's.
    std::mutex &fieldMutex() const;

private:
    QString m_name;
    QUuid m_id;
    std::atomic<qint64> m_size{0};
    std::atomic<qint64> m_diskSize{0};
    StoredDateTime m_created;
    StoredDateTime m_modified;
    // Read without the item lock by the drive and the views; changed under
    // the folders' write locks.
    std::atomic<VYRItemContainer *> m_parent{nullptr};
    ItemReadWriteLock m_lock;
    std::atomic<quint32> m_hash{0};
    std::atomic<bool> m_markedForDeletion{false};
    std::atomic<bool> m_sizeStale{false};
    std::atomic<bool> m_destructionObserved{false};
};
