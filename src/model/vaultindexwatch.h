#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

class QFileSystemWatcher;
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
class VaultIndexWatch : public QObject
{
    Q_OBJECT
public:
    explicit VaultIndexWatch(QObject *vault);
    ~VaultIndexWatch() override;

    // Device, inode, time and size of a file: a replaced file is a new
    // inode, one written in place has a new time. Empty when it is gone.
    static QString fileStamp(const QString &path);

    // The watch on a file or folder (from any thread).
    void watchPath(const QString &path);
    void unwatchPath(const QString &path);

    // Enters path -> owner unless the map has the path; waits until the
    // file exists (at most 500 rounds of 1 ms) and, with watchFile, watches
    // it. False when the path was there already.
    bool add(const QString &path, VYRItemContainer *owner, bool watchFile);
    // Takes path out of the map (and, with unwatchFile, out of the watch);
    // false when the map did not hold it.
    bool remove(const QString &path, bool unwatchFile);
    // Enters path -> owner again after a reload (the map may have lost it).
    void reenter(const QString &path, VYRItemContainer *owner);
    VYRItemContainer *owner(const QString &path) const;

    // index.dat as this vault just wrote or read it.
    void rememberOwnIndex(const QString &path);
    // index.dat still has that stamp.
    bool isOwnIndex(const QString &path) const;
    // True when an index file is one the vault wrote itself (or no folder
    // owns it): index.dat by its stamp, a folder index by the time its
    // owner recorded; vault is the owner of index.dat.
    bool isOurOwn(const QString &path, const VYRItemContainer *vault) const;

    // A file that went missing at time now: awaited by the heartbeat.
    void noteMissing(const QString &path, qint64 now);
    // The folder indexes below folder (not the vault's own) that are gone
    // and not yet awaited or damaged become awaited.
    void noteMissingBelow(const QString &folder, const VYRItemContainer *vault, qint64 now);
    // A folder's index missing when it was to be read: entered in the map
    // and awaited, unless its repair was put off.
    void noteMissingIndex(const QString &path, VYRItemContainer *owner, qint64 now);
    // The heartbeat: the awaited files that are there again (taken off the
    // list), and those awaited for more than lostMs become damaged
    // (*damageFound then).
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

signals:
    // The watch saw a file or the idx folder change (in the vault's thread).
    void changed(const QString &path);

private:
    struct ChangedIndex
    {
        QString path;
        qint64 since;
    };
    bool awaited(const QString &path) const; // under m_mutex

    QFileSystemWatcher *m_watcher;
    mutable QMutex m_mutex; // everything below
    QHash<QString, VYRItemContainer *> m_map;
    QList<ChangedIndex> m_changed;
    QStringList m_damaged;
    QSet<QString> m_postponed;
    QSet<QString> m_postponedWritesTold;
    QString m_ownIndexStamp;
};
