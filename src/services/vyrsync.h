#pragma once

#include "syncfileinfo.h"
#include "syncpeer.h"
#include "treelimits.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>

class VYRItem;
class VYRItemContainer;
class VYRVault;

// Runs and scans of every VYRSync object take turns on this one.
extern QMutex syncMutex;

// Two-way synchronisation of vault folders with plain disk folders. Runs and
// scans are meant for pool threads; they reach the GUI only through queued
// signals and never delete anything: deletion candidates are handed over
// through syncItemRemove.
class VYRSync : public QObject, public SyncPeerStore
{
    Q_OBJECT
public:
    VYRSync();
    Q_DISABLE_COPY(VYRSync)

    // 0 completed, 1 failed or cancelled.
    int syncFolders(VYRVault *vault);
    int scanVault(VYRVault *vault);

    bool isCancelled() const { return cancel.load(); }
    // Lets a service that outlives its runs scan again after a cancel.
    void resetCancel() { cancel.store(false); }

    // The result syncFinished reports for a run that went to its end with
    // failed copies (syncFolders itself then returns 0).
    static constexpr int RunIncomplete = 2;

    // The four lists of one comparison, and the files that differ in size
    // on the two sides at the same modification second: no side is newer,
    // so neither is copied; they are named, not counted as synchronised.
    struct Changes
    {
        SyncTable toDisk, toVault, delFromDisk, delFromVault;
        SyncTable differing;
        // Same second and size on both sides, but a change since the last
        // run may hide there: the contents decide (the disk's records).
        SyncTable toCompare;
        // The stamps of pairs known to be in sync, kept in the next state.
        QHash<QString, qint32> stamps;
        int count() const
        {
            return toDisk.size() + toVault.size() + delFromDisk.size() + delFromVault.size();
        }
    };

    // What a disk scan left out, and why.
    struct DiskFindings
    {
        // Entries whose names cannot be vault item names, and names that
        // differ only in case (the vault folds case), with all below them.
        QStringList rejected;
        // Lower-case keys left alone on both sides: case clashes, links,
        // special files and folders below the depth bound, with all below.
        QSet<QString> collisions;
        // Symbolic links (to files or folders, also dangling ones).
        QStringList links;
        // FIFOs, sockets and devices: never opened, never replaced.
        QStringList special;
        // Folders nested deeper than the bound, not entered.
        QStringList tooDeep;
    };
    // The deepest folder level below a peer's vault folder that a run takes
    // in: folders at deeper levels (level 1 lies directly in the synchronised
    // folder) are left alone on both sides, so the vault tree stays within
    // Brendle::MaxFolderDepth.
    static int folderLevelLimit(const QString &vaultFolder);

    // 0, or 1 when the folder does not exist. Entries left out are listed
    // in findings (relative paths).
    static int getDiskFolderInfo(const QString &folder, SyncTable &d,
                                 DiskFindings *findings = nullptr,
                                 int maxLevel = Brendle::MaxFolderDepth);
    // Scans a vault folder into v, reading every folder index it needs (a
    // folder another thread is reading is waited for). Folders that are
    // unchanged against d and not loaded are skipped, and their own keys and
    // those below them are taken out of d and added to skipped. Folders
    // deeper than maxLevel are left out and listed in tooDeep. False when a
    // folder index cannot be read: v is then incomplete and must not be
    // compared. The caller holds the vault's lock.
    static bool scanVaultFolder(const QString &prefix, SyncTable &v, SyncTable &d,
                                VYRItemContainer *folder, QSet<QString> &skipped,
                                QStringList *rejected = nullptr,
                                const QSet<QString> &collisions = QSet<QString>(),
                                int maxLevel = Brendle::MaxFolderDepth,
                                QStringList *tooDeep = nullptr);
    // The stamp of a file's two sides as the state keeps it for a pair
    // in sync: their times to the millisecond and their sizes (never 0,
    // which older states hold).
    static qint32 pairStamp(const SyncFileInfo &vaultSide, const SyncFileInfo &diskSide);
    // What a state's value says besides a stamp: nothing (as every state
    // an earlier version wrote), or that the two sides differed.
    enum : qint32 { NoStamp = 0, NotInSync = 1 };
    // The value the next state keeps for a file on both sides after a run
    // (record: the vault's, after the copies).
    static qint32 nextStamp(const QString &key, const SyncFileInfo &record, const Changes &c);
    // Reads both sides of each pair in toCompare: equal contents are in
    // sync (their stamps noted), others differ. False when cancelled.
    static bool compareContents(VYRVault *vault, const QString &vaultBase, const QString &diskBase,
                                const SyncTable &v, Changes &c, const std::atomic<bool> *cancelFlag);
    // Whether the vault file and the disk file hold the same bytes.
    static bool sameContent(VYRVault *vault, const QString &vaultPath, const QString &diskPath);
    // False when cancelled (tested per record).
    static bool compare(const SyncTable &v, SyncTable d, const SyncState &s, Changes &out,
                        const std::atomic<bool> *cancelFlag = nullptr);

    // Null also when a folder on the way cannot be read; unreadable tells
    // that apart from a folder that is not there.
    static VYRItemContainer *findVaultFolder(VYRVault *vault, const QString &path,
                                             bool *unreadable = nullptr);
    static VYRItem *findVaultItem(VYRVault *vault, const QString &path);
    // True on failure.
    static bool createVaultFolder(VYRVault *vault, const QString &path);
    static bool decryptVaultItem(VYRVault *vault, const QString &vaultPath, const QString &diskPath);
    static bool encryptVaultItem(VYRVault *vault, const QString &vaultPath, const QString &diskPath);

    // Answers a damaged peer list (syncListDamaged): the damaged file is
    // moved aside (synclist.dat.damaged) and an empty list written, so the
    // peers can be added again. 0 done, 1 failed.
    static int recreateSyncList(VYRVault *vault);

signals:
    void syncProgress(int value);
    void syncItemRemove(VYRVault *vault, qlonglong totalSize, QStringList fromVault,
                        QStringList fromDisk);
    // The end of one run of syncFolders, after the syncItemRemove of its last
    // peer: a vault of several peers is complete only now. Emitted for every
    // outcome: the run's result (1 also when it ended with an exception), or
    // RunIncomplete when it completed but a copy or a state file failed.
    void syncFinished(VYRVault *vault, int result);
    // The vault's peer list cannot be read; sent once for each damaged file
    // (not at every run or scan). The answer is recreateSyncList.
    void syncListDamaged(VYRVault *vault, QString path);

public slots:
    void Cancel();

private:
    enum PeerOutcome { PeerNext, PeerStop };
    PeerOutcome syncPeer(VYRVault *vault, const SyncPeer &peer, const QString &host, int &result,
                         bool &incomplete);
    int runFolders(VYRVault *vault, bool &incomplete);
    // Reports disk entries left alone, and the vault items left alone with
    // them.
    void reportLeftAlone(VYRVault *vault, const DiskFindings &findings, const QString &vaultBase);
    void readState(VYRVault *vault, const QString &statePath, SyncState &s);
    void reportDamagedSyncList(VYRVault *vault);

    std::atomic<bool> cancel{false};
};
