#pragma once

#include <QString>

#include <memory>

namespace Brendle {

// The one writer of a vault folder: a lock file in the folder
// ("writer.lock", a name no vault file has and older builds leave alone)
// that names the computer and the process holding it. A vault holds it
// from its load until it is unloaded, so that two instances (with their own
// settings, on one computer or on two sharing the folder) never both write
// the vault's indexes.
//
// Within one process the vault objects of one folder share the lock (the
// process is the one writer; the window never lists a vault twice), and a
// lock file this process left behind (its folder was away when it let go)
// is its own to take again.
//
// A lock whose process no longer runs on this computer is taken over at
// once, in place (no second file: a full disk takes no new one). One that
// another computer wrote is never taken on a guess: that process cannot be
// seen from here and may still be working on the vault, so only the user can
// decide to take it over (takeOver).
//
// "This computer" is its machine id in the run it is in now (its boot id):
// a host name changed since the lock was written does not make it another.
// A lock with this machine id from an earlier run is this computer before it
// restarted, or a copy of its system running on another computer; it is
// taken over only where flock reaches every process that could hold the
// file (a local file system). On a share that passes no locks, or takes
// none (ENOLCK), the holder's process is checked where it can be seen, and
// the user is asked where it cannot.
//
// The holder keeps the file open and locked (flock) and knows it by its
// device, inode and content: it removes only that file, and isOwn() tells
// whether the file at the path is still the one it wrote.
class VaultWriterLock
{
public:
    static const QLatin1String FileName;

    enum Result {
        Taken,          // this object holds the lock (also when it already did)
        HeldHere,       // a running process on this computer holds it
        HeldElsewhere,  // another computer holds it, or did when it stopped
        NotPossible,    // the folder takes no lock file (read-only, say)
        NoRoom,         // the disk has no room for the lock file's content
        Unwritable,     // a lock left behind that cannot be written (immutable,
                        // another account's) in a folder that takes writes
    };

    // Who holds a lock, as its file says.
    struct Holder
    {
        bool known = false;        // the file was there and readable
        bool thisComputer = false; // written on this computer in its current run
        QString computer;          // the host name written in it
        qint64 pid = 0;
        // Not thisComputer, but it names this computer's machine id: this
        // computer before it restarted or was renamed, or a copy of its
        // system.
        bool thisMachineId = false;
        bool thisHostName = false; // the host name is this computer's
    };

    VaultWriterLock();
    // Lets go of the lock.
    ~VaultWriterLock();
    Q_DISABLE_COPY(VaultWriterLock)

    // Takes the lock of the vault folder; a lock already held for another
    // folder is let go first.
    Result acquire(const QString &folder);
    bool isHeld() const;
    // Held, and the file at the lock's path is still the one this holder
    // wrote (not deleted, replaced or rewritten from outside).
    bool isOwn() const;
    // Held, and the file this holder keeps open still has a name: one
    // fstat, no path looked up (for the checks on a write's road; a
    // file deleted or renamed over from outside has none).
    bool isLinked() const;
    // The folder last asked for, held or not.
    QString folder() const { return m_folder; }
    void release();
    // Before a write: Taken while the file is still this holder's, or once
    // a lock file deleted from outside is written again; otherwise what
    // acquire() answers for the file there now.
    Result renew();

    static QString lockPath(const QString &folder);
    static Holder holderOf(const QString &folder);
    // Removes the lock another computer left, as the user chose; only
    // while the file still names the holder the user was shown. The vault
    // then takes the lock in its next load.
    static bool takeOver(const QString &folder, const Holder &shown);

    // For tests: flock on a lock file (::flock by default; a share that
    // passes no locks answers 0, one that takes none ENOLCK), and whether
    // its answer reaches every process that could hold the file (by
    // default: the file system is a local one). nullptr restores either.
    using FlockFunction = int (*)(int fd, int operation);
    using ReachCheck = bool (*)(int fd);
    static void setFlockFunction(FlockFunction function);
    static void setReachCheck(ReachCheck check);

    struct Shared;

private:
    QString m_folder;
    std::shared_ptr<Shared> m_shared;
};

} // namespace Brendle
