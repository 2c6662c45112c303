#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <atomic>

class QFileSystemWatcher;
class QSocketNotifier;
class VYRItemContainer;

// The index files of a loaded vault and what became of them: which
// container owns each file in use (index.dat and each loaded folder's
// index), the file-system watch on them (each file below version 3, the
// idx folder from version 3 on), the files that went missing and are
// awaited, those declared damaged, the folders whose repair the user put
// off, and the stamp of index.dat as this vault last wrote or read it (a
// change notice for that file is then its own write).
//
// A QObject child of its vault: the watcher belongs to the vault's thread,
// and a call from another thread reaches it queued. Folders take their
// index out of the map as they are destroyed, so the watch outlives them
// (the vault drops its tree before its children go).
//
// Each file in the map keeps its state as the vault last wrote or read it,
// so a notice is compared against that state. A watched folder tells the
// names that changed in it: a notice costs one look at each folder index
// it names, never a reading of the folder, so the vault's own saves, most
// of the notices, cost a look at the files they put in place and no lock a
// save needs. Only a watch that lost events or its folder reads it whole.
class VaultIndexWatch : public QObject
{
    Q_OBJECT
public:
    explicit VaultIndexWatch(QObject *vault);
    ~VaultIndexWatch() override;

    // A file as one look without following a link found it: a file put
    // in its place is another inode, one written in place has another
    // time (to the nanosecond) or size, a link or FIFO another type.
    struct Stamp
    {
        quint64 device = 0;
        quint64 inode = 0;
        quint32 type = 0; // 0: nothing there
        qint64 size = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        // The change of the inode itself: no program sets it, so a file
        // written in place with its size and time put back still differs.
        qint64 changeSeconds = 0;
        qint64 changeNanoseconds = 0;

        bool exists() const { return type != 0; }
        bool isRegular() const;
        bool isFolder() const;
        bool operator==(const Stamp &o) const;
        bool operator!=(const Stamp &o) const { return !(*this == o); }
    };
    static Stamp stampOf(const QString &path);

    // One reading of a folder: the stamp of each folder index in it, by
    // path. Incomplete when the folder could not be read to its end (or
    // holds more entries than are ever read); looked: the paths of a look
    // at named files (one not in files is gone).
    struct Listing
    {
        QHash<QString, Stamp> files;
        QSet<QString> looked;
        bool complete = false;
    };
    static Listing readFolder(const QString &folder);
    // One look at each of paths, as a listing of them.
    static Listing readNames(const QStringList &paths);
    // The readings of a whole folder so far, in this process.
    static quint64 folderReadings();

    // The folder indexes of folder the watch was told of since the last
    // take; whole: events were lost, or the folder itself went or came
    // back, so only a reading of the whole folder tells what changed.
    struct Noticed
    {
        QStringList paths;
        bool whole = false;
    };
    Noticed takeNoticed(const QString &folder);
    // A take whose reading failed: looked at with the next notice.
    void noticeAgain(const QString &folder, const Noticed &noticed);
    // The listing that answers a take: the named files, or the folder.
    static Listing readNoticed(const QString &folder, const Noticed &noticed);

    // The watch on a file or folder (from any thread). A link is never
    // watched, nor what it leads to.
    void watchPath(const QString &path);
    void unwatchPath(const QString &path);

    // Enters path -> owner unless the map has the path; waits until the
    // file exists (at most 500 rounds of 1 ms) and, with watchFile, watches
    // it. False when the path was there already. Either way, when owner
    // is the path's owner, the file as it is now is the one its owner just
    // read or wrote.
    bool add(const QString &path, VYRItemContainer *owner, bool watchFile);
    // Takes path out of the map (and, with unwatchFile, out of the watch);
    // false when the map did not hold it.
    bool remove(const QString &path, bool unwatchFile);
    // Enters path -> owner again after a reload (the map may have lost it);
    // the file as it is now is the one its owner read, or failed to read:
    // it is not tried again until it changes once more.
    void reenter(const QString &path, VYRItemContainer *owner);
    VYRItemContainer *owner(const QString &path) const;

    // index.dat as this vault just wrote or read it; ours: written by this
    // vault, or read as it loaded (a later reading of another writer's
    // save is not). installed: the file this vault renamed into place; one
    // found in its place since is another writer's, and stays a change.
    // Returns the stamp taken.
    Stamp rememberOwnIndex(const QString &path, bool ours = true, const Stamp *installed = nullptr);
    // index.dat still has that stamp.
    bool isOwnIndex(const QString &path) const;
    // index.dat is as this vault last wrote it or read it as it loaded
    // (both absent counts): no other writer saved over it since.
    bool isOursStill(const QString &path) const;
    // True when an index file is as the vault last wrote or read it (or
    // no container owns it, or the vault entered it again while this
    // looked: its own save). vault is the owner of index.dat.
    bool isOurOwn(const QString &path, const VYRItemContainer *vault) const;

    // One reading of folder (the idx folder), without the map's mutex:
    // the folder indexes in the map that others changed, and those that
    // are gone become awaited at now. Other names in the folder, and files
    // the vault enters while this reads, are no change.
    QStringList changedIn(const QString &folder, const VYRItemContainer *vault, qint64 now);

    // The two halves of those answers: the map's generation, taken before
    // the disk is looked at, and the comparison with what was found then
    // (an entry entered since is the vault's own write).
    quint64 generation() const;
    bool isOurOwn(const QString &path, const VYRItemContainer *vault, const Stamp &onDisk, quint64 before) const;
    QStringList changedIn(const Listing &listing, quint64 before, const QString &folder,
                          const VYRItemContainer *vault, qint64 now);
    // Readings of the idx folder, one at a time: false when one is under
    // way, which then reads once more (endScan answers true: read again).
    bool beginScan();
    bool endScan();
    void abandonScan();

    // A file that went missing at time now: awaited by the heartbeat.
    void noteMissing(const QString &path, qint64 now);
    // A folder's index missing when it was to be read: entered in the map
    // and awaited, unless its repair was put off.
    void noteMissingIndex(const QString &path, VYRItemContainer *owner, qint64 now);
    // The heartbeat: the awaited files that are there again as files
    // (taken off the list), and those awaited for more than lostMs become
    // damaged (*damageFound then). A link or FIFO in the place of an index
    // is no index back.
    QStringList sweep(qint64 now, qint64 lostMs, bool *damageFound);

    QStringList damagedPaths() const;
    void clearDamaged();
    // The repair of the folder with this index was put off: not awaited,
    // and not reported again.
    void postpone(const QString &path);
    bool isPostponed(const QString &path) const;
    // True the first time a write into a postponed folder is refused.
    bool firstRefusedWrite(const QString &path);
    // Loaded again, a folder still damaged is asked about again.
    void clearPostponed();
    // A repair rebuilt the indexes: nothing awaited, damaged or put off.
    void clearAll();

    // Notices of a folder that come within this time are reported once.
    static constexpr int kFolderNoticeMs = 50;

signals:
    // The watch saw a file or the idx folder change (in the vault's thread).
    void changed(const QString &path);

private:
    struct ChangedIndex
    {
        QString path;
        qint64 since;
    };
    struct Entry
    {
        VYRItemContainer *owner = nullptr;
        Stamp known;        // as its owner last read or wrote it
        quint64 entered = 0; // m_generation when it was entered or known
    };
    bool awaited(const QString &path) const; // under m_mutex
    void noteMissingLocked(const QString &path, qint64 now);
    void folderNoticed(const QString &folder);
    // The events of the watched folders (the watch's thread).
    void readEvents();
    void watchFolder(const QString &folder);
    void unwatchFolder(const QString &folder);

    QFileSystemWatcher *m_watcher; // files (below version 3)
    int m_events = -1;             // the folders' watch
    QSocketNotifier *m_eventsReady = nullptr;
    QHash<int, QString> m_folderOf;      // watch -> folder, the watch's thread only
    QHash<QString, int> m_folderWatches; // folder -> watch, the watch's thread only
    QTimer m_folderNotice;
    QSet<QString> m_noticedFolders; // the watch's thread only
    std::atomic<int> m_scan{0};     // 0 idle, 1 reading, 2 reading and noticed again
    mutable QMutex m_mutex;         // everything below
    QHash<QString, Entry> m_map;
    quint64 m_generation = 0; // moves on at every change of the map
    QList<ChangedIndex> m_changed;
    QStringList m_damaged;
    QSet<QString> m_postponed;
    QSet<QString> m_postponedWritesTold;
    QHash<QString, Noticed> m_noticed; // by folder
    Stamp m_ownIndexStamp;
    bool m_ownIndexOurs = true; // m_ownIndexStamp is of our write or first reading
};
