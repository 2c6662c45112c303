#pragma once

#include "syncfileinfo.h"
#include "vaultchangegate.h"
#include "vaultdepartures.h"
#include "vaultinstalljournal.h"
#include "vaultpendingremovals.h"
#include "vaultrecordjournal.h"
#include "vaultsavescheduler.h"
#include "vaultsynctables.h"
#include "vaultversionfile.h"
#include "vaultlayout.h"
#include "vaultwriterlock.h"
#include "vyritemcontainer.h"
#include "vyrkey.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QReadWriteLock>
#include <QSet>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class IndexWriteBatch;
class VYRItemTryLocker;
class VaultIndexWatch;
class VaultDriveWorker;

// Where a vault lives.
enum VaultLocationType : int {
    VaultLocationUndefined = 0,
    VaultLocationFlashDrive = 2,
    VaultLocationLocal = 3,
    VaultLocationNetwork = 4,
};

// One vault: the container of its tree, with its key and cipher, its folder
// on disk, the index files, the debounced saving driven by a one-second
// heartbeat, the watch on index files changed from outside and the pending
// synchronisation tables.
class VYRVault : public VYRItemContainer
{
    Q_OBJECT
public:
    static constexpr int CurrentVersion = 3;
    // load() result: another process holds the vault folder's writer lock
    // (Brendle::VaultWriterLock tells who); the vault stays unloaded.
    static constexpr int OpenElsewhere = 40;
    // True when the folder holds any file of a vault (index.dat, version.dat
    // or keychain.dat): a new vault must never be made over them.
    static bool folderHoldsVaultFiles(const QString &folder);

    VYRVault(VYRItemContainer *parent, const QString &name, const QString &physicalPath,
             int cipherId, const VYRKey &key);
    ~VYRVault() override;

    // Item and container operations with vault meaning.
    QString getVaultPath() override;
    QString getVaultPath_imp() const override;
    int className() const override { return VYRVaultClass; }
    bool isFileSystem() const override { return false; }
    bool canAddFolder() override { return isLoaded(); }
    bool canAddFiles() override { return isLoaded(); }
    bool isVault() const override { return true; }
    bool canDelete() override;
    void serialize(QDataStream &out, int version) override;
    int save() override;
    // Why the last save failed, for the user (the disk's reason); empty
    // after a save that succeeded.
    QString lastSaveError() const;
    // The same for an fsync through the drive: the content files of items
    // deleted before it are removed afterwards on a helper thread, so the
    // caller waits for the indexes alone.
    int saveForDrive();
    // The entries of folder (its children's names) and its own record in
    // the folders above it are on the disk as the last durable save left
    // them: nothing below it changed since, and no save's renames wait for
    // their sync. An fsync of such a folder has nothing to make durable.
    // Called with the folder and its chain read-locked (no move of them).
    bool entriesDurable(const VYRItemContainer *folder) const;
    // A folder index put in place by a save of the folder alone (an
    // upgrade): durable only once a save of the vault syncs its folder.
    void noteInstallOutsideSave() { m_installsDurable.store(false); }
    // An fsync through the drive made durable by one entry of the journal
    // of record changes, without a save: journalAccepts() says whether the
    // journal may take one now (false: save instead), with the ticket that
    // appendForDrive() then checks, so an entry built before a save took
    // the tree is not appended after it. appendForDrive: 0 on the disk,
    // 2 the ticket moved on (build the entry again), 1 failed, 3 the vault
    // no longer holds its writer lock (the fsync fails).
    bool journalAccepts(quint64 *ticket);
    // The generation appends go to; 0 while the journal is not in use.
    quint64 journalTicket();
    // file: the item whose bytes the entry makes durable (its copy in the
    // entry, or synced in its content file).
    int appendForDrive(const VaultRecordJournal::Entry &entry, quint64 ticket, const QUuid &file);
    // appendForDrive in two halves: the entry written under journalOrder()
    // (the count written, 0 when it could not be; *moved when the ticket
    // moved on), then synced without it (0, 1 failed, 3 the vault no longer
    // holds its writer lock).
    quint64 writeForDrive(const VaultRecordJournal::Entry &entry, quint64 ticket, bool *moved);
    int finishForDrive(quint64 written, const QUuid &file, bool copied);
    // A generation still holds a copy of the item's bytes that a load would
    // write back: its fsync needs an entry, a bare fdatasync is not enough.
    bool journalHoldsCopy(const QUuid &file) const { return m_recordJournal.holdsCopy(file); }
    // True once per held copy, when the file's bytes first change after it.
    bool journalCopyWritten(const QUuid &file) { return m_recordJournal.takeCopyWritten(file); }
    // What the journal holds of an item in the generation of ticket: its
    // record as of that change count, and its content file as it was
    // (size and time) when the entry was made. journaledAlready() is true
    // while both still hold: the next fsync has nothing to append.
    struct Journaled
    {
        quint64 count = 0;
        qint64 size = -1;
        qint64 timeNs = -1;
        quint64 writes = 0; // the writes through any handle of the file so far
    };
    void noteJournaled(const QUuid &id, const Journaled &state, quint64 ticket);
    bool journaledAlready(const QUuid &id, const Journaled &state, quint64 ticket);
    // What was noted under tickets before the journal's current one is
    // dropped, on the caller's thread (a save's, once it has moved the
    // ticket on): thousands of them are no cost for the next fsync.
    void forgetJournaled();
    // A child's name left a folder (deleted, moved away or renamed); item:
    // its id when the child itself left the folder.
    // Inside a journaled change of this vault on the thread, the change's
    // own entry says it instead.
    void noteDeparture(const QUuid &folder, const QString &name, const QUuid &item);

    // A change of the tree through the drive, written into the journal of
    // record changes as it happens, without a sync, so that a kill of the
    // program loses none of it. Made on the drive's thread before the
    // change; commit() runs while the folders it changed are still held,
    // so the entries stand in the order of the changes they record. The
    // records are read at commit() under the journal's order mutex, which
    // an fsync's entry takes too: every entry holds the records as they are
    // when it is written. Whatever the tree counts as changed while one is
    // open and is not committed (a failure on the way, a journal that is
    // not in use), and any change made with none open (the window's),
    // leaves the journal to saves until the next durable one: an entry
    // after it would replay without it. One open on the thread already
    // takes the operations of one made inside it.
    class JournaledChange
    {
    public:
        explicit JournaledChange(VYRVault *vault);
        ~JournaledChange();
        Q_DISABLE_COPY(JournaledChange)
        // The item's record, in the folder that holds it at commit().
        void upsert(VYRItem *item);
        // The item of that id left the folder (deleted, or replaced).
        void removed(VYRItemContainer *folder, const QUuid &id);
        // The item came into the folder that holds it from another one.
        void moved(VYRItem *item, VYRItemContainer *from);
        // The file's bytes changed while a generation holds a copy of them.
        void written(VYRItem *item);
        // What the change counted is a file's size alone, which a load
        // takes from its content file: no entry is needed.
        void sizeFromContent();
        // False when the change could not be written (it then waits for a
        // save, as every change did before the journal).
        bool commit();

    private:
        friend class VYRVault;
        void fail();
        enum class Kind { Upsert, Removed, Moved, Written };
        struct Op
        {
            Kind kind;
            VYRItem *item;
            VYRItemContainer *folder;
            QUuid id;
        };
        struct Departure
        {
            QUuid folder;
            QString name;
            QUuid item;
        };
        JournaledChange *outer() const;
        VYRVault *m_vault;
        bool m_active = false;
        bool m_done = false;
        bool m_sizeOnly = false;
        int m_counted = 0;
        QList<Op> m_ops;
        QList<Departure> m_departures;
    };
    // The tree counted a change below the vault.
    void noteChangeCounted();
    // Every change since the last durable save is in the journal, and the
    // journal takes entries: a folder's entries are durable once the
    // entries written so far are synced.
    bool journalCoversTree() const;
    // The entries written so far synced: 0, 1 failed, 3 the vault no longer
    // holds its writer lock.
    int syncJournal();
    // Held while an entry is built from the tree and written: taken after
    // item locks and the drive's tree mutex, before the journal's monitor.
    std::mutex &journalOrder() { return m_journalOrder; }
    // One of the records an entry would put into the folders meets a
    // departure the indexes the journal follows do not hold: the fsync
    // saves instead.
    bool journalMeetsDeparture(const QList<VaultDepartures::Arrival> &arrivals) const
    {
        return m_departures.meets(arrivals);
    }
    // Returns once every removal handed to the helper thread is done.
    void waitForRemovals();
    // Held by a change that moves an item between two folders, around its
    // item locks: a save serialises the tree only while no such change runs
    // (and keeps new ones waiting meanwhile), so the indexes it writes hold
    // a moved item once, in one folder or the other. Other changes touch
    // one folder each and need no such care.
    void beginMove();
    void endMove();
    // beginMove() on a vault (none: nothing) until release() or the end of
    // the scope.
    class MoveHold
    {
    public:
        explicit MoveHold(VYRVault *vault);
        ~MoveHold() { release(); }
        Q_DISABLE_COPY(MoveHold)
        void release();

    private:
        VYRVault *m_vault;
    };
    // A copy of the vault folder (a backup) must see one state of the
    // vault: every request of the drive that changes the vault, and every
    // save, holds the vault for changing (shared with the others, nestable
    // within one thread), and a copier freezes it while it copies: the
    // changes running end first, new ones wait until it thaws. The freezing
    // thread passes its own holds (its save before the copy). A hold is
    // taken before any item lock or save of the vault, so a change that
    // waits here holds nothing a freezer needs.
    class ChangeHold
    {
    public:
        explicit ChangeHold(VYRVault *vault);
        ~ChangeHold();
        Q_DISABLE_COPY(ChangeHold)

    private:
        VYRVault *m_vault;
    };
    // False when this thread holds a change of the vault, or when within
    // timeoutMs another freezer did not let go or the changes running did
    // not end (nothing is held then).
    bool freezeChanges(int timeoutMs);
    void thawChanges();
    // A copy that takes the vault's content files after its freeze ended
    // (a backup) must get each one before it changes: every writer of a
    // content file calls beforeContentChange() with its path before it
    // writes, truncates, replaces or removes it. One guard at a time; an
    // empty one ends it (calls running go on with the guard they took).
    using ContentGuard = VaultChangeGate::ContentGuard;
    bool setContentGuard(const ContentGuard &guard);
    void beforeContentChange(const QString &physicalPath);
    // freezeChanges() until the end of the scope.
    class Freeze
    {
    public:
        Freeze(VYRVault *vault, int timeoutMs) : m_vault(vault && vault->freezeChanges(timeoutMs) ? vault : nullptr) {}
        ~Freeze()
        {
            if (m_vault)
                m_vault->thawChanges();
        }
        Q_DISABLE_COPY(Freeze)
        bool held() const { return m_vault != nullptr; }

    private:
        VYRVault *m_vault;
    };
    int load_imp() override;
    // Marks the vault loaded or not, with the steps that go with it: the
    // mark first takes the writer lock of the vault folder (a vault whose
    // lock another process holds, or one being unloaded, is not loaded),
    // then the drive starts (startDrive) and the heartbeat (startTimers);
    // taking it off stops the drive and the timers. The tree and the writer
    // lock stay until unload().
    void setLoaded(bool loaded) override;
    bool holdsWriterLock() const;
    // Whether the drive and the journal may still change the vault folder:
    // only while this vault holds its writer lock. A lock found gone (its
    // file deleted, renamed over or rewritten from outside: another
    // instance may hold the folder now) is lost for good: the drive stays
    // read-only until the vault is loaded again, and writerLockLost() says
    // so once. Every WriterCheckMs at most the whole lock is looked at (its
    // path, file and content); in between, Interval answers what the last
    // look found (a write, which must not stat anything), and Held whether
    // the file held still has a name (one fstat of its descriptor: an fsync,
    // a truncation, a change that begins). The heartbeat looks too.
    enum class WriterCheck { Interval, Held };
    // No write that a program makes later than this after another instance
    // took the lock over reaches a file.
    static constexpr int WriterCheckMs = 250;
    bool writerLockStands(WriterCheck check);
    // The load had no writer lock and left what the journal of record
    // changes holds unread: changes fsynced before the program last stopped
    // are not shown, and saves wait for a load under the lock.
    bool journalNotShown() const { return m_journalUnread.load(); }
    // How the writer lock was taken at the load (a VaultWriterLock::Result):
    // NoRoom and Unwritable load the vault without it, and its saves wait
    // for it.
    int writerLockResult() const;

    VYRVault *toVault() override { return this; }
    int getVersion(bool withUpgradeTarget = false) const override;
    QString getPhysicalPath_imp() const override;
    int getCipherId() const override;
    VYRKey getKey() const override;
    // The lock drops the key; the next login gives it back from the list.
    void forgetKey() { m_key = VYRKey::fromBytes(QByteArray()); }
    void restoreKey(const VYRKey &key) { m_key = key; }
    void addIndexWatcher(const QString &path, VYRItemContainer *owner) override;
    void addIndexWatcher_imp(const QString &path, VYRItemContainer *owner) override;
    void removeIndexWatcher(const QString &path) override;
    void removeIndexWatcher_imp(const QString &path) override;
    void notifySyncProgress(const QString &text) override;
    void removeAfterSave(const QStringList &paths) override;
    virtual bool indexExists();
    // The journal of removals a save allowed: what a killed process left
    // undone is removed at the next load.
    QString getPendingRemovalFileName() const;
    // The list of index files a save is putting in place (see saveLocked).
    QString getInstallJournalFileName() const;

    // Path look-ups. getItem returns a locker the caller owns (null when the
    // path does not resolve); timeoutMs -1 waits without limit.
    VYRItemTryLocker *getItem(const QString &path, bool write, int timeoutMs,
                              bool checkDescendants = false);
    VYRItemContainer *getContainerByPath(const QString &path);
    bool deleteItemByPath(const QString &path);
    bool deleteItemByPath_imp(const QString &path);

    QString getPhysicalPath();
    void setPhysicalPath(const QString &path);
    // The names inside the vault folder as it is now (no lock).
    Brendle::VaultLayout layout() const;
    QString getIndexFileName();
    QString getKeychainFileName();
    QString getSyncListFileName();
    QString getVersionFileName();
    QString getIndexDirName() const;
    bool physicalPathExists();
    // The vault folder is still there with its version file: false once it
    // was renamed or removed while open. Saves and writes then fail.
    bool folderPresent() const;

    // Tells the mounted drive that the program changed the item at this
    // vault path behind it (content, name or existence).
    void notifyMountedChange(const QString &vaultPath);
    QString getMountPath();
    void setMountPath(const QString &path);
    bool isMounted();

    int readVaultVersion();
    int saveVaultVersion();
    void setVersion(int version);
    int getUpgradeTarget() const { return m_upgradeTarget.load(); }
    int getLocationType() const { return m_locationType.load(); }
    void setLocationType(int type) { m_locationType.store(type); }
    void setCipherId(int cipherId) { m_cipherId.store(cipherId); }
    int getFileSystemFlag() const { return m_fileSystemFlag.load(); }

    // Synchronisation bookkeeping.
    void setSyncLists(int count, const SyncTable &toDisk, const SyncTable &toVault,
                      const SyncTable &delFromDisk, const SyncTable &delFromVault,
                      const SyncTable &differing = SyncTable());
    int getSyncCount();
    void resetSyncCount();
    void notifyArchiveScan(int count);
    // The pending tables as lines for a list (headings and item paths).
    QList<VaultSyncTables::Line> syncReport();

    // Saving and refreshing.
    void setSaveNeeded();
    // A save asked for by the drive after a change it journaled.
    void saveSoon_imp();
    void setSaveNeeded_imp();
    void requestRefresh(const QString &folderPath, bool force);
    void requestRefresh_imp(const QString &folderPath, bool force);
    bool isSaving() const { return m_schedule->saving(); }

    // Index files changed or lost outside the vault object.
    void indexChanged(const QString &path);
    void indexFileChanged(const QString &path);
    void rescanIndexDir(const QString &folder, const QStringList &paths);
    QStringList damagedIndexPaths();
    // The folders of those indexes as item paths ("Vault/Folder"), for the user.
    QStringList damagedFolderPaths();
    void clearDamagedItems();
    void deleteDamagedContainers();
    // A repair put off: drops from memory what the damaged folders held and
    // the reports of their damage (putOffFolderRepair_imp for each). The
    // folders themselves stay, with their records, in memory and in every
    // later save of their parents, but are shown empty and never written
    // (nothing stored changes until a repair has run), and their damage is
    // not reported again meanwhile.
    void dropDamagedContainers();
    // Whether folder is one of those: it takes nothing until the repair.
    bool awaitsRepair(VYRItemContainer *folder);
    // A write into such a folder was refused (any thread): the user hears
    // of it once per folder, through writeAwaitsRepair.
    void noteWriteAwaitingRepair(VYRItemContainer *folder);
    // A repair has rebuilt the vault's indexes: what its own reading of the
    // damaged folders noted as missing, and what was put off, is no damage
    // to report any more.
    void repairFinished();

    int upgradeVault();

    // A folder index that was missing when its folder was to be read: the
    // heartbeat reports it as damage unless it appears meanwhile, as for an
    // index that goes while the vault is open.
    void noteMissingIndex(const QString &path, VYRItemContainer *owner);

    // Mounts the vault as MountType asks, unless it is mounted already; a
    // failed mount leaves it unmounted.
    void startDrive();
    void startTimers();
    void stopTimers();
    bool heartbeatActive() const;
    void unload();

    // An unload is one step: from its start until unload() has dropped the
    // tree nothing loads or mounts the vault again.
    enum class LoadState { Unloaded, Loading, Loaded, Unloading };
    LoadState loadState() const { return LoadState(m_loadState.load()); }
    // False once unload() has begun: a look-up that reaches the vault then
    // (a late refresh, a request of the drive) does not load and mount it
    // again; only load() does.
    bool loadsOnDemand() const;
    // The first part of an unload, from any thread: the drive takes no
    // more requests, those in flight end on the tree as it is, and what
    // they changed is saved. The vault stays loaded until setLoaded(false).
    void stopDrive();
    // stopDrive for the vaults among items, side by side; returns when all
    // are done.
    static void stopDrives(const QList<VYRItem *> &items);

    // The millisecond clock of the heartbeat and the save delay (tests only).
    using Clock = VaultSaveScheduler::Clock;
    static void setClock(Clock clock);

signals:
    void vaultRefresh(QString folderPath);
    void itemSyncProgress(QString name);
    void itemSyncScan(uint total);
    void syncDone();
    void itemArchiveScan(int total);
    void vaultDamaged(VYRVault *vault);
    void vaultChanged(VYRVault *v);
    // A save was refused: another writer holds the vault now, its folder
    // was replaced, or the disk has no room for the lock. Once per reason.
    void saveRefused(VYRVault *vault, const QString &reason);
    // The writer lock was lost while the vault was open: its drive is
    // read-only from now on. Once per load.
    void writerLockLost(VYRVault *vault, const QString &reason);
    // Something was to be written into a folder whose repair was put off;
    // folderPath as the window shows it ("Vault/Folder").
    void writeAwaitsRepair(VYRVault *vault, const QString &folderPath);

private slots:
    void heartbeat();
    void on_indexChanged(const QString &path);

private:
    static qint64 now();
    void finishRemovalsAndTemporaries();
    int saveLocked(IndexWriteBatch *batch, const std::function<void()> &unlock, bool removeInBackground = false);
    // At the first load: puts back what the journal holds beyond index.dat
    // and opens it for appends.
    void replayJournal(const QString &indexName);
    // A content file of no bytes, with its header, made in place of a
    // missing one.
    bool writeEmptyContent(const QString &path, const QString &name);
    // Takes the writer lock of the folder; false when another process holds it.
    bool takeWriterLock();
    // One damaged folder of dropDamagedContainers, under the vault's write lock.
    void putOffFolderRepair_imp(VYRItemContainer *folder, const QString &indexPath);
    void releaseWriterLock();
    // What a save writes over: the folder as loaded (under
    // m_writerLockMutex); index.dat as loaded or as the last save of this
    // vault left it is the index watch's own-index stamp.
    void noteWriterState(const QString &folder);
    // Before a save: this vault still holds the writer lock (taken again
    // when it had none or its file was deleted), in the folder it loaded,
    // over an index no other writer saved meanwhile. Otherwise the save is
    // refused and saveRefused() says why.
    bool confirmWriter();
    // Keeps what lastSaveError() answers.
    void noteSaveError(const QString &reason);

    VYRKey m_key;
    // Held from the load until the unload: one writer per vault folder.
    Brendle::VaultWriterLock m_writerLock;
    mutable QMutex m_writerLockMutex;
    int m_writerLockResult = Brendle::VaultWriterLock::NotPossible;
    QString m_loadedFolderId;
    QString m_refusalTold;
    // Set once the held lock was found gone; cleared by the next load.
    std::atomic<bool> m_writerLockLost{false};
    // When writerLockStands() last looked at the whole lock (monotonic ms).
    std::atomic<qint64> m_writerLockCheckedMs{0};
    std::atomic<bool> m_journalUnread{false};
    // The last answer of writerLockStands() that looked at the lock.
    std::atomic<bool> m_writerLockStood{false};
    // Who holds the folder's lock now, for the user.
    static QString holderText(const QString &folder);
    std::atomic<int> m_cipherId;
    std::atomic<int> m_fileSystemFlag{1};
    std::atomic<int> m_locationType{VaultLocationUndefined};
    // The drive's worker, under m_fieldsMutex. A change notice takes it
    // under the mutex and calls it outside: the notice goes on through the
    // platform into the kernel, which may wait for the mount's requests in
    // flight, and those take this mutex. The worker is taken out to be let
    // go only once no notice is in it (takeDriveWorker).
    VaultDriveWorker *m_driveWorker = nullptr;
    int m_driveNotices = 0; // notices in the worker now, under m_fieldsMutex
    QWaitCondition m_driveNoticesEnded;
    // Takes the worker out (null: none) once the notices in it have left;
    // those that begin meanwhile find none.
    VaultDriveWorker *takeDriveWorker();
    QString m_mountPath;
    QString m_physicalPath;
    VaultSyncTables m_syncTables;
    QString m_lastSaveError; // under m_fieldsMutex
    // Cleared before a save puts its first index in place, set once its
    // renames are on the disk: until then a folder's saved count may name
    // an index that a crash of the machine would lose.
    std::atomic<bool> m_installsDurable{true};
    // The tree is in memory: set when the vault is loaded, cleared when it is
    // unloaded. Saving without it would write an empty vault over the index.
    std::atomic<bool> m_hasTree{false};
    std::atomic<int> m_loadState{int(LoadState::Unloaded)};
    std::atomic<bool> m_unloadedOnPurpose{false};
    VaultVersionFile m_versionFile;
    // The heartbeat, the save stopwatch and saving mark, the pending
    // refresh. A QObject child, so its timer lives in the vault's thread.
    VaultSaveScheduler *m_schedule = nullptr;
    // The index files in use, their owners, watch and damage. A QObject
    // child, so its watcher lives in the vault's thread; deleted after the
    // tree, whose folders take their index out as they go.
    VaultIndexWatch *m_indexWatch = nullptr;
    // The index files a save puts in place, listed for the next load.
    VaultInstallJournal m_installJournal;
    // Record changes made durable by fsyncs between saves.
    VaultRecordJournal m_recordJournal;
    VaultDepartures m_departures;
    std::mutex m_journalOrder;
    QMutex m_journaledMutex;
    QHash<QUuid, Journaled> m_journaled; // of m_journaledTicket, under m_journaledMutex
    quint64 m_journaledTicket = 0;
    std::atomic<int> m_version{CurrentVersion};
    std::atomic<int> m_upgradeTarget{0};

    // Pool tasks of this vault hold it for reading while they run; the
    // destructor takes it for writing and marks the vault gone, so a task
    // that starts later does nothing.
    struct Life
    {
        QReadWriteLock lock;
        // Cleared before the lock is taken for writing, so that a task
        // waiting for the vault while it holds the lock for reading gives up.
        std::atomic<bool> alive{true};
    };
    std::shared_ptr<Life> m_life = std::make_shared<Life>();

    mutable QMutex m_fieldsMutex;   // physical path, mount path, save error
    QMutex m_saveMutex;             // one save of this vault at a time
    // save() and saveForDrive().
    int saveSerialised(bool removeInBackground);
    // The move gate, the change holds and the freeze, the content guard;
    // the lock order of the vault's mutexes is written in its header.
    VaultChangeGate m_gate;
    // Files of deleted items, removed once a save wrote indexes without
    // them. Last: its helper thread tells the content guard of each file.
    VaultPendingRemovals m_removals{[this] { return layout(); },
                                    [this](const QString &path) { beforeContentChange(path); }};
};

Q_DECLARE_METATYPE(VYRVault *)
Q_DECLARE_METATYPE(VYRItemContainer *)
