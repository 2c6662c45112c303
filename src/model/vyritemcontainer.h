#pragma once

#include "childnametable.h"
#include "storeddata.h"
#include "vyritem.h"
#include "vyrkey.h"

#include <QHash>
#include <QPair>
#include <QList>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class JournalPlaces;
class VYRFile;
class VYRFolder;
struct PendingIndexWrite;
class VYRVault;
struct DirTreeEntry;

// A node that holds other items: folders, vaults and the root of vaults.
// Every public operation takes the container's lock and calls its unlocked
// twin (suffix _imp). The children are read lazily from the container's own
// index file, and every change marks the container and its ancestors so that
// their indexes are written again.
class VYRItemContainer : public VYRItem
{
    Q_OBJECT
public:
    VYRItemContainer(const QString &name, VYRItemContainer *parent);
    VYRItemContainer(const QString &name, VYRItemContainer *parent, FromRecord);
    ~VYRItemContainer() override;

    // Item operations with container meaning.
    qint64 getSize() override;
    qint64 getSize_imp() override;
    qint64 getDiskSize() override;
    qint64 getDiskSize_imp() override;
    quint32 calculateHash() override;
    bool isLocked(bool write, int timeoutMs,
                  ItemLockOwner owner = ItemLockOwner::currentThread()) override;
    void serialize(QDataStream &out, int version) override;
    void serialize_imp(QDataStream &out, int version) override;

    virtual qint64 calculateSize();
    virtual VYRVault *addVault(const QString &name, const QString &physicalPath, int cipherId,
                               const VYRKey &key);
    virtual VYRFolder *addFolder(const QString &name);
    virtual VYRFolder *addFolder_imp(const QString &name);
    virtual VYRFile *addFile();
    virtual VYRFile *addFile(const QString &diskPath);
    virtual VYRFile *addFile_imp();
    virtual VYRFile *addFile_imp(const QString &diskPath);
    virtual int getCount_imp();
    virtual int getCount();
    virtual int getFolderCount_imp();
    virtual int getFolderCount();
    virtual void renameItem(const QString &oldName, const QString &newName);
    virtual void renameItem_imp(const QString &oldName, const QString &newName);
    // Deletes the child of that name (any case) and what lies below it,
    // objects and files; the files go once a save has written an index
    // without them. False when there is no such child.
    virtual bool deleteItem_imp(const QString &name);
    virtual bool deleteItem(const QString &name);
    virtual int save();
    virtual int save_imp();
    virtual int load();
    virtual int load_imp();
    virtual void setLoaded(bool loaded);
    virtual int getFileCount(VYRItemContainer *start = nullptr);
    virtual void refreshHash();

    QList<VYRItem *> children() const;
    bool isLoaded() const { return m_loaded.load(); }
    bool isModified();
    bool isModified_imp() const { return m_changeSerial.load() != m_savedSerial.load(); }
    // A change of the container (and so of its ancestors) whose part is
    // not known: every child's record may have changed.
    // treeChange false: marked again for the next save (a save that failed,
    // sizes taken from the content files at a load, a save asked for), with
    // nothing changed in the tree that the journal of record changes would
    // have to hold.
    void markModified(bool treeChange = true);
    // A change that touched child's record alone (added, changed, renamed,
    // moved in), called after the change.
    void markChildModified(const VYRItem *child);
    // A child gone (deleted or moved out): no other child's record changed.
    void markChildRemoved();
    void markModifiedLocked();
    // The count of changes so far. A writer notes it before it serialises
    // and afterwards clears the flag only up to it, so a change made in
    // between keeps the container marked.
    quint64 changeCount() const { return m_changeSerial.load(); }
    // The change count up to which an index must be on the disk to hold
    // child's record as it is now: that of its last change, or of the last
    // change whose part is not known.
    quint64 recordChangeCount(const VYRItem *child) const;
    // The count of changes that the index on the disk holds.
    quint64 savedCount() const { return m_savedSerial.load(); }
    void clearModifiedUpTo(quint64 count);
    void clearModified_imp() { clearModifiedUpTo(m_changeSerial.load()); }
    QDateTime getIndexTime() const;

    bool hasChild(const QString &name);
    VYRItem *findChild(const QString &name);
    VYRItem *findChildExact(const QString &name) const;
    VYRItem *findEqualChild(const VYRItem *item) const;
    VYRItem *getChild(int index);
    VYRItem *getChild_imp(int index);
    VYRItem *getItemByPath(const QString &path);
    VYRItemContainer *getFolderByPath(const QString &path);
    VYRItemContainer *getFolderByPath_imp(const QString &path);
    QString makeUniqueName(const QString &name);
    // How deep this container lies in its vault: 0 for the vault itself, 1
    // for a folder directly in it.
    int folderLevel() const;
    // A folder made in this container stays within Brendle::MaxFolderDepth;
    // addFolder refuses one that would not (with folderTooDeepText()).
    bool canAddFolderLevel() const;
    static QString folderTooDeepText();
    // The levels of folders in memory below this one (0: no subfolder).
    int loadedLevelsBelow() const;
    void attachItem(VYRItem *item);
    void attachItemLocked(VYRItem *item);
    // Taking children out. A "remove" keeps the files on the disk, an
    // "unload" too; a "delete" takes the files as well (deleteItem).
    //
    // Takes item out of the children; the object is not deleted, the caller
    // takes it.
    void removeChild(VYRItem *item);
    void removeChild_imp(VYRItem *item);
    // Takes the child of that name (exact case) out and deletes its object
    // and what lies below it in memory; its files stay.
    void removeItem(const QString &name);
    void removeItem_imp(const QString &name);
    // The same for the given child.
    void removeItemObject(VYRItem *item);
    // Deletes an item that was this container's child and has been taken
    // out of its children already (removeChild), object and files, as
    // deleteItem would: the files go once a save has written an index
    // without it.
    void deleteRemovedChild(VYRItem *item);
    // Deletes every child, objects and files, the same way.
    void deleteAll();
    void deleteAll_imp();
    // Deletes every child object and what lies below it in memory; the
    // files stay. The loaded flag is the caller's to set.
    void unloadChildren();
    void unloadChildren_imp();
    void sortChildren(int column, int order);
    void sortChildren_imp(int column, int order);
    bool visitContainers(const std::function<void(VYRItemContainer *)> &callback, bool *cancel);

    // Folder index files.
    QString getIndexFilePhysicalName(bool withUpgradeTarget) const;
    static VYRItem *createItemFromStream(QDataStream &in, int version, VYRItemContainer *container);
    // The same from the bytes of a folder index (version 2 and later).
    static VYRItem *createItemFromRecord(StoredBytesReader &in, int version,
                                         VYRItemContainer *container);

    // The journal of record changes read back at a load: the child of the
    // record's id takes its fields (a new child is made for an id not
    // there), and this folder is marked for its next save. The folder is
    // loaded first. Null, with a log line, for a damaged record, a folder
    // that cannot load, or a record that would break the tree's rules: a
    // name twice in a folder (in any case), an item in two folders or in
    // itself, a folder below itself or deeper than folders go.
    // arriving: items an entry moved out of other folders, by id; one
    // whose record this is comes in here.
    VYRItem *upsertJournalRecord(const QByteArray &record, int version, JournalPlaces &places,
                                 QHash<QUuid, VYRItem *> *arriving = nullptr);
    // A child removed by an entry (false when the entry cannot apply: the
    // item is in another folder, or a folder that still holds items); an
    // id no folder holds was removed already.
    bool removeJournalItem(const QUuid &id, JournalPlaces &places);
    // The child taken out of this folder for a move, kept whole.
    VYRItem *takeJournalItem(const QUuid &id, JournalPlaces &places);
    // The loaded child folder of that id; null when there is none.
    VYRItemContainer *childFolderById(const QUuid &id, JournalPlaces &places);

    // ---- Answered by the vault (the one container of kind 3); a plain
    // container answers the defaults. The index code asks these of the
    // container getVaultContainer() gives.
    virtual VYRVault *toVault() { return nullptr; }
    // The vault version, or the larger of it and the upgrade target.
    virtual int getVersion(bool withUpgradeTarget = false) const;
    // The vault folder on disk, read without a lock.
    virtual QString getPhysicalPath_imp() const;
    virtual int getCipherId() const;
    virtual VYRKey getKey() const;
    // Watching of the folder index files (the _imp forms expect the vault's
    // own bookkeeping to be held already).
    virtual void addIndexWatcher(const QString &path, VYRItemContainer *owner);
    virtual void addIndexWatcher_imp(const QString &path, VYRItemContainer *owner);
    virtual void removeIndexWatcher(const QString &path);
    virtual void removeIndexWatcher_imp(const QString &path);
    virtual void notifySyncProgress(const QString &text);
    // The content and index files of deleted items. A vault removes them
    // only once a save has written an index that no longer names them; the
    // default removes them now.
    virtual void removeAfterSave(const QStringList &paths);
    // Builds the new vault child of addVault (unique vault name and all); the
    // root of vaults answers it.
    virtual VYRVault *createVault_imp(const QString &name, const QString &physicalPath,
                                      int cipherId, const VYRKey &key);

    qint64 calculateSize_imp();
    // A size on disk below this container changed, or its child list, or
    // the loaded state of a child: the sums kept here and above go.
    void diskSizesChanged();
    // The descendant probe without an exception: false when another owner
    // holds this container or a loaded item below it in a conflicting way.
    bool descendantsFree(bool write, int timeoutMs, ItemLockOwner owner);
    // Keeps the name look-up right when a child takes another name.
    void childRenamed(VYRItem *child, const QString &oldName);
    // What outlives the container for an index write that finishes later:
    // the write checks under its mutex that the container is still there.
    struct IndexFileState
    {
        std::mutex mutex;
        bool alive = true;
    };
    // Result of the last index write of this container (0 = written or nothing to write).
    int lastSaveResult() const { return m_lastSaveResult.load(); }

protected:
    // The look-up of a name among the children in memory, case-insensitive:
    // the first child in list order with that name. Every change of the
    // child list passes through the three below (or drops the whole table),
    // and so each tells the sums of sizes on disk (diskSizesChanged).
    VYRItem *findLoadedChild(const QString &name) const;
    void nameIndexAdd(VYRItem *child);
    void nameIndexRemove(VYRItem *child);
    void nameIndexReset();
    // The child out of the list and the name table, its departure noted;
    // false when it was not a child. The object is left to the caller.
    bool takeChildOut(VYRItem *child);
    // The child of that name left this folder (item: its id when the
    // child itself left): the vault's journal hears of it.
    void noteDeparture(const QString &name, const QUuid &item);
    // The vault's mounted drive learns of a change the program made.
    void notifyDrive(const QString &vaultPath) const;
    // After a load: a file whose content file has another size than its
    // record says (content replaced, then killed before the index was saved)
    // takes the content file's size. True when a record changed.
    static bool adoptContentSizes(const QList<VYRItem *> &items, bool recursive);

    // Loads the children once, also when several readers ask at once;
    // 0 when loaded. A failed load is logged and tried again next time.
    int ensureLoaded();
    // The same for operations that change the children: a container whose
    // index could not be read is never changed (its next write would drop
    // what the index holds); code 15 instead.
    void requireLoaded();
    void storeSize(qint64 size) { VYRItem::setSizeRaw(size); }
    qint64 recordSize() override { return lockedSize(false); }
    qint64 recordDiskSize() override { return lockedSize(true); }
    // getSize_imp (disk false) or getDiskSize_imp (disk true), with this
    // container and every folder below read under its own lock (for disk,
    // those whose kept sum is not known).
    qint64 lockedSize(bool disk);
    // Writes this container's index when it must, under its read lock.
    int saveLocked();
    QString calculateIndexPath(VYRItemContainer *vault, bool withUpgradeTarget) const;
    void setIndexTime(const QDateTime &t);
    // Collects the physical files and index files of the subtree and deletes
    // the objects (memory and lists only).
    void deleteAllCollect(QStringList &paths);
    // Empties this folder for its removal: the files of everything below it,
    // and its own index, go into paths.
    void collectForDeletion(QStringList &paths);

    QList<VYRItem *> m_children;
    std::atomic<bool> m_loaded{false};
    // Modified while the change count differs from the count last written.
    std::atomic<quint64> m_changeSerial{1};
    std::atomic<quint64> m_savedSerial{0};
    // Under fieldMutex(): the change count of each child's last change
    // since the index was last written, and of the last change of unknown
    // part (a new container has never been written: 1).
    QHash<const VYRItem *, quint64> m_childChanges;
    quint64 m_wholeChange = 1;
    // Drops what an index written up to count holds.
    void forgetSavedChanges(quint64 count);
    // Moves the change count of this container and its ancestors on; the
    // count it reached here.
    quint64 countChange(bool treeChange = true);
    mutable std::mutex m_indexTimeMutex;
    QDateTime m_indexTime;
    std::recursive_mutex m_loadMutex;
    std::mutex m_saveMutex;
    std::atomic<int> m_lastSaveResult{0};
    std::shared_ptr<IndexFileState> m_indexState = std::make_shared<IndexFileState>();
    // The sum of the children's sizes on disk, kept while none of them
    // changes: every change of a child's size on disk, of the child list or
    // of a loaded state moves m_diskVersion of the container and of each
    // ancestor on, after the change, and a sum is kept with the version read
    // before its children were. Under fieldMutex() but m_diskVersion.
    std::atomic<quint64> m_diskVersion{1};
    quint64 m_diskTotalVersion = 0;
    qint64 m_diskTotal = 0;
    // The size on disk when it is known without a look at the children: the
    // stored one of a container not loaded, or the kept sum.
    bool knownDiskSize(qint64 *size) const;
    // The sum over the children, kept for the next time; the caller holds
    // the container. With lockFolders each child folder that must be
    // summed again is read under its own lock.
    qint64 sumDiskSize(bool lockFolders);

private:
    friend struct PendingIndexWrite;
    friend class JournalPlaces;
    // Checks a record just read and enters it where it belongs (version 1:
    // the folder of its path). An equal child already there is kept instead.
    static VYRItem *placeReadItem(VYRItem *item, const QString &parentPath, int version,
                                  VYRItemContainer *container);
    void buildNameIndex() const;
    // Case-folded name -> the first child of that name. Built on demand;
    // readers share the container lock, so the table has a mutex of its own.
    mutable std::mutex m_nameIndexMutex;
    mutable ChildNameTable m_nameIndex;
    mutable bool m_nameIndexValid = false;
    // Children whose folded name another child already has.
    mutable int m_nameDuplicates = 0;
};

// While one exists on a thread, the records of a container's children
// carry its path from here, computed once for all of them.
class RecordParent
{
public:
    RecordParent(const VYRItemContainer *container, QString path);
    ~RecordParent();
    Q_DISABLE_COPY(RecordParent)
    // The path of parent when it is the container of the innermost one.
    static const QString *pathOf(const VYRItemContainer *parent);

private:
    const VYRItemContainer *m_container;
    QString m_path;
    const RecordParent *m_outer;
};

// Gathers the folder index writes that the saves on this thread prepare
// while it exists: the records are serialised under the folders' locks,
// and commit() encrypts, writes and syncs them afterwards without any item
// lock held, so the drive and the views are not kept waiting by the disk.
class IndexWriteBatch
{
public:
    IndexWriteBatch();
    ~IndexWriteBatch(); // drops what was not committed; those folders stay marked
    Q_DISABLE_COPY(IndexWriteBatch)
    // Writes every gathered index, children before parents; 0 when all were
    // written, 1 when one failed (it stays marked for the next save). Either
    // every index is put in place or none: prepare() then install().
    int commit();
    // Writes every gathered index to its temporary file and, when sync is
    // set, syncs them; 0 when all were written. On a failure every
    // temporary goes again, nothing is put in place and every folder stays
    // marked. Without sync the caller makes them durable before install().
    int prepare(bool sync = true);
    // The temporaries prepare() left, each with the index it replaces.
    QList<QPair<QString, QString>> prepared() const;
    // Renames the prepared temporaries over their indexes; 0 when all were
    // put in place (one that fails stays marked for the next save).
    int install();
    // Called before the first index is put in place and after each one,
    // with the count so far (tests end the process there).
    static void setInstallStepHook(void (*hook)(int installed));
    bool isEmpty() const;
    // Why prepare() or install() failed, for the user (the disk's reason).
    QString errorString() const;

private:
    // Writes every gathered index to its temporary file: 0, 1 or 2 for each
    // as PendingIndexWrite::writeTemporary gives.
    void writeTemporaries(std::vector<int> &written);

    struct Data;
    std::unique_ptr<Data> d;
};

// The per-folder step of the vault upgrade: writes the folder's index at the
// upgrade target's place and removes the old file.
void upgradeFolderIndex(VYRItemContainer *container);

// The reason of a failed index write, for the user: the file's error text,
// or what an open result of VYRCryptoFile stands for.
QString indexWriteErrorText(int openResult, const QString &fileError);

// Waits ms milliseconds while processing events.
void delay(int ms);

// Makes a folder a vault keeps its files in (idx, a two-digit content
// folder): only that last level. The vault folder itself is never made
// again: renamed or removed while the vault is open, it is gone, and a
// folder made in its place would hold index files without a vault.
bool makeVaultSubfolder(const QString &path);

// Each item with its descendants (each item before its content), with its
// path relative to basePath appended to paths.
QList<VYRItem *> expandItemList(const QList<VYRItem *> &items, const QString &basePath,
                                QStringList &paths);

// The extraction jobs of items: for each item a DirTreeEntry with the
// destination path (destinationFolder, the separator, the name) and the
// item's path; containers are loaded and their content follows them. False
// for an item of another kind, or whose name would lead out of the
// destination.
bool collectDecryptJobs(const QList<VYRItem *> &items, const QString &destinationFolder,
                        QList<DirTreeEntry> &entries, qint64 &total);
