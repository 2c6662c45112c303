#pragma once

#include "vyrkey.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVector>
#include <atomic>

class VYRVault;

// Copies a vault folder byte for byte into a dated backup folder with a
// vaultinfo.dat header that names the vault and proves its key, copies such
// a backup back into a vault folder, prunes old backups and reads headers.
//
// A backup is only ever complete or reported as failed: it is built in a
// hidden folder beside its place, its list of files (vaultinfo.lst) and then
// vaultinfo.dat are written once every file has been copied and checked,
// and only then does the folder get its dated name, never one that exists.
// A folder without a readable header is no backup (neither for a restore
// nor for retention). Old backups leave by first taking a hidden name, so a
// half-removed one never looks whole.
// A lock held by an open file with a kernel lock on it: a process that is
// killed holds nothing any more, however long its work ran, and no age or
// process id decides. Held from tryLock() until unlock() or destruction;
// the lock file goes with the unlock.
class BackupWorkLock
{
public:
    explicit BackupWorkLock(const QString &path);
    ~BackupWorkLock();
    Q_DISABLE_COPY(BackupWorkLock)
    // False when another holder (this or another process) has it.
    bool tryLock();
    void unlock();

private:
    QString m_path;
    int m_fd = -1;
};

class Backup : public QObject
{
    Q_OBJECT
public:
    // Results of folderToFolder and toFolder.
    enum Result : int {
        Done = 0,
        SourceMissing = 1,
        HeaderNotWritable = 2, // also: the key could not be wrapped
        CopyFailed = 3,        // a file or folder could not be copied completely
        Cancelled = 4,         // cancel() was called; the copy stopped at the next entry
        VaultBusy = 5,         // the vault's changes did not pause, or could not be saved first
        Inconsistent = 6,      // the copy does not hold one state of the vault (nothing is left)
        HeldElsewhere = 7,     // another instance or computer has the vault open; nothing is copied
    };
    // Results of copy.
    enum CopyResult : int { Copied = 0, SourceUnreadable = 1, TargetUnwritable = 2 };
    // Results of readHeader and getVaultNameFromFile.
    enum HeaderResult : int {
        HeaderOk = 0,
        HeaderCannotOpen = 1,
        HeaderWrongVersion = 2,
        HeaderReadError = 3, // truncated, wrapped key not 128 bytes, bytes after the last field
        HeaderBadIv = 4,
    };

    static constexpr qint32 HeaderVersion = 1;
    static constexpr int IvSize = 16;
    static constexpr int BufferSize = 65536;

    explicit Backup(QObject *parent = nullptr);
    ~Backup() override;

    // Makes a backup of source into target (its parents created): the source
    // tree, the file list, then vaultinfo.dat. The vault key is wrapped with
    // masterKey before it is stored. A target that exists is never written
    // into: a dated name ("yyyy-MM-dd_hh-mm-ss") moves on to the next free
    // second, any other name fails with 2. backupFolder() gives the folder
    // made. 0 done, 1 source folder missing, 2 the backup folder cannot be
    // made, 3 the copy failed (nothing is left then); errorText() says why.
    int folderToFolder(const QString &source, const QString &target, const QString &vaultName,
                       qint64 sourceSize, VYRKey vaultKey);
    // The backup of a vault (loaded or not) into target, as folderToFolder
    // makes it, holding one state of the vault. The vault's writers (the
    // drive's changing requests, saves, the crypto worker, sync, the
    // watcher of edited copies) wait for a moment only: while a loaded
    // vault's changes are saved and its indexes and small files are copied
    // with the list of its content files. Those are copied afterwards, and
    // a writer about to change or remove one that is not copied yet copies
    // it into the backup first. The copy's own indexes are then read back
    // against that state: every file and folder they name must be in the
    // copy, whole, or the backup fails (5 or 6) and leaves nothing. The
    // work runs on a thread of its own that runs no events; the calling
    // thread processes its events meanwhile (progress arrives queued).
    // The vault's writer lock is held for the copy (shared with this
    // process's own load of it): a vault that another instance or computer
    // has open is not copied (7).
    int vaultToFolder(VYRVault *vault, const QString &target, qint64 sourceSize);
    // Reads the index set of a copied vault folder (index.dat and the
    // folder indexes it leads to, and the journal's entries that follow
    // that index.dat) with the vault key: true when every record's content
    // file and folder index is there, whole (a file's newest record
    // decides, and an entry that carries the bytes needs no content
    // file). why gets the first one missing otherwise. atFreeze holds the
    // sizes of the vault's files (by path relative to its folder) when the
    // copy's state was taken: a file that the copy lacks or holds at
    // another size is the vault's own damage only when the vault had it
    // just so then.
    static bool holdsItsIndexes(const QString &folder, const VYRKey &vaultKey, QString *why = nullptr,
                                const QHash<QString, qint64> *atFreeze = nullptr);
    // The sizes of the files of folder that a backup takes, by relative path.
    static QHash<QString, qint64> fileSizes(const QString &folder);
    // Restores a backup tree into a vault folder. Every file the backup's
    // list names must arrive whole. 0 done, 1 source folder missing, 3 the
    // copy failed (files not yet replaced keep their content).
    int folderToFolder(const QString &source, const QString &target);
    // The copy of the tree of files a backup holds: names without suffix or
    // with the suffix "dat", except vaultinfo.dat. Such a name that is no
    // regular file (a pipe, a device, a link), or folders nested deeper than
    // Brendle::MaxFolderDepth, fail the copy. 0 done, 1 source folder
    // missing, 3 something below could not be copied (the copy stops there).
    int toFolder(const QString &source, const QString &target);
    // One file, checked: 0 done, 1 source not readable, 2 target not
    // writable. An existing target is replaced only by a complete copy.
    // sourceRoot: the folder the source lies below, reached by
    // FileUtils::openFolderBelow (nothing planted below it is followed).
    int copy(const QString &source, const QString &target, const QString &sourceRoot = QString());

    // Retention before a new backup: keeps the newest n - 1 complete backups
    // of the vault's backup folder (newest by the date in their names), but
    // never fewer than one. Only folders named "yyyy-MM-dd_hh-mm-ss" with a
    // readable vaultinfo.dat are counted or removed; links, "archive" and
    // every other name are left alone. A backup to remove first takes a
    // hidden name, at once; its files are then removed on the global thread
    // pool, as are the leftovers of killed backups and removals. Always 0.
    static int removeBackup(const QString &folder, int n);

    // Restore check with a known vault key: 0 right (out key set),
    // 1 header unreadable, 2 neither key fits.
    static int checkKey(const QString &folder, const VYRKey &passwordKey, VYRKey vaultKey,
                        VYRKey &outKey);
    // Restore check with a password alone: 0 right (out key set),
    // 1 header unreadable, 3 wrong.
    static int checkKey(const QString &folder, const VYRKey &passwordKey, VYRKey &outKey);

    // 0 found, 1 cannot open, 2 wrong version, 3 read error.
    static int getVaultNameFromFile(const QString &folder, QString &vaultName);

    // Reads folder/vaultinfo.dat: 0 ok, 1 cannot open, 2 wrong version,
    // 3 read error, 4 iv not 16 bytes.
    static int readHeader(const QString &folder, QByteArray &iv, qint32 &check,
                          QString &vaultName, VYRKey &wrappedKey);
    // True when check decrypts to the container magic under key: the key is
    // the one the backup was made with.
    static bool checkMagic(const QByteArray &iv, qint32 check, const VYRKey &key);
    // The key check value stored in the header for iv and key.
    static qint32 keyCheck(const QByteArray &iv, const VYRKey &key);

    // True for a name of the form "yyyy-MM-dd_hh-mm-ss" that is a real date
    // and time.
    static bool isBackupFolderName(const QString &name);
    // The date and time a backup folder's name gives; invalid for any other name.
    static QDateTime backupTime(const QString &name);
    // True when folder is a whole backup: its header reads, and every file
    // its list names is there with its size (a backup older than the list
    // needs its index.dat). why gets the reason otherwise.
    static bool isComplete(const QString &folder, QString *why = nullptr);

    // Copies that a restore into vaultFolder left beside it when it was
    // killed: each whose restore no longer runs (in this or another
    // instance) goes; where the copy already held the former vault folder
    // its files that the restored vault lacks are kept in the vault, and a
    // vault folder that the kill left missing gets the former one back.
    static void removeStaleRestoreCopies(const QString &vaultFolder);

    // A new hidden folder name beside vaultFolder for a restore to copy into;
    // the restore holds a lock (restoreLockPath) on it while it runs and puts
    // RestoreMarker into it before anything else.
    static QString newRestoreCopyPath(const QString &vaultFolder);
    static QString restoreLockPath(const QString &restoreCopy);
    static const QString RestoreMarker;

    // Why the last operation failed (a path and a reason), empty after success.
    QString errorText() const { return m_error; }
    // The folder the last successful backup went into.
    QString backupFolder() const { return m_backupFolder; }

    bool isCancelled() const { return m_cancelled.load(); }
    // Moves the files of from that into lacks into the same places (the
    // files of a former vault folder that its restored copy does not hold).
    // With named given, a content file or folder index goes only when its
    // name (the item's id) is one of them: the restored tree's, so that no
    // item made after the backup leaves its content behind in no index.
    static void carryOver(const QString &from, const QString &into, const QSet<QString> *named = nullptr);

    // One file a backup's list names.
    struct Listed
    {
        QString path; // relative, "/" separated
        qint64 size;
    };

public slots:
    // Stops a running copy at its next entry (it then reports Cancelled);
    // any thread may call it.
    void cancel() { m_cancelled.store(true); }

signals:
    // Bytes just copied or skipped (a delta).
    void progress(qint64 bytes);

private:
    Q_DISABLE_COPY(Backup)
    struct Frozen; // the state of a vault taken for its backup
    // deferred: content files are only listed there (with their state), not
    // copied; sizes: every file taken, with its size.
    int copyTree(const QString &source, const QString &target, QVector<Listed> *listed,
                 const QString &excluded, Frozen *frozen = nullptr);
    // vault: the vault of source, frozen for the copy of its indexes and
    // small files, and checked against its copy's indexes.
    int makeBackup(const QString &source, const QString &target, const QString &vaultName,
                   qint64 sourceSize, VYRKey vaultKey, VYRVault *vault);
    int backupFrozen(VYRVault *vault, const QString &target, qint64 sourceSize);
    int copyDeferred(Frozen *frozen, QVector<Listed> *listed);
    int fail(int result, const QString &text);
    std::atomic<bool> m_cancelled{false};
    QString m_error;
    QString m_backupFolder;
    qint64 m_lastCopied = 0;
};
