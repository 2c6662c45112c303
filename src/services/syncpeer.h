#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

class VYRVault;

// One pairing of a folder inside a vault with a plain folder on the disk of
// one computer.
struct SyncPeer
{
    QUuid id;            // names the peer's state file
    QString hostName;    // the computer the peer belongs to
    QString diskFolder;  // the plain folder on that computer
    QString vaultFolder; // item path inside the vault: "/" or "/A/B"

    // Peers are the same peer when their ids are.
    bool operator==(const SyncPeer &other) const { return id == other.id; }
    bool operator!=(const SyncPeer &other) const { return id != other.id; }
    // Adding and removing compare the three texts exactly.
    bool hasFolders(const QString &host, const QString &disk, const QString &vault) const
    {
        return hostName == host && diskFolder == disk && vaultFolder == vault;
    }
};
Q_DECLARE_TYPEINFO(SyncPeer, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(SyncPeer)

using SyncPeerList = QList<SyncPeer>;
// Relative paths that existed on both sides after a peer's last completed
// run; the values are always 0.
using SyncState = QHash<QString, qint32>;

// The stored peers of a vault (synclist.dat in the vault folder) and the
// state file of each peer. Both are container files with the vault's key
// and cipher. VYRSync inherits these, so callers use them as
// VYRSync::readSyncList and so on.
//
// Every file is written beside its old version and renamed over it only
// after a complete, flushed write. A file that cannot be read completely or
// holds an impossible record is reported as a failure, never as an empty
// list.
class SyncPeerStore
{
public:
    // Results of addSyncPeer and delSyncPeer.
    enum PeerResult : int {
        PeerDone = 0,
        PeerListUnreadable = 1,
        PeerExists = 2,   // addSyncPeer: an equal peer is stored
        PeerNotFound = 2, // delSyncPeer: no equal peer is stored
        PeerListUnwritable = 3,
        PeerInvalid = 4, // the texts cannot form a peer (see isValidNewPeer)
    };
    // Results of readSyncDBList and writeSyncDBList besides the container's
    // open codes.
    enum StateResult : int {
        StateWriteFailed = 14, // the file could not be written completely or put in place
        StateDamaged = 15,     // the payload is cut short or holds an impossible entry
    };

    // 0 (no file: an empty list); 1 the file cannot be opened or is damaged.
    static int readSyncList(SyncPeerList &list, VYRVault *vault);
    // True on failure; the old file is then left as it was.
    static bool writeSyncList(SyncPeerList list, VYRVault *vault);
    static int addSyncPeer(VYRVault *vault, const QString &hostName, const QString &diskFolder,
                           const QString &vaultFolder);
    static int delSyncPeer(VYRVault *vault, const QString &hostName, const QString &diskFolder,
                           const QString &vaultFolder);

    // 0 (also for a missing file: an empty state), a container open code, or
    // StateDamaged; the state is empty after every failure. The older plain
    // form of the file is read as well.
    static int readSyncDBList(const QString &path, VYRVault *vault, SyncState &state);
    // 0, a container open code or StateWriteFailed. Keys that are not valid
    // relative paths are left out (they then count as new at the next run).
    static int writeSyncDBList(const QString &path, VYRVault *vault, SyncState state);

    // 32 lower-case hexadecimal digits and ".sync".
    static QString syncStateFileName(const QUuid &id);
    // The vault folder, "/" and the state file name; empty when the vault
    // has no absolute folder.
    static QString syncStateFilePath(VYRVault *vault, const QUuid &id);

    // "/" or "/" followed by names joined by "/" (one trailing "/" allowed);
    // no name is empty, "." or "..", none holds NUL.
    static bool isValidVaultFolder(const QString &path);
    // Names joined by "/", no leading or trailing "/", no empty, "." or ".."
    // name, no NUL.
    static bool isValidRelativePath(const QString &path);
    // An absolute local folder without "." or ".." names or NUL: the form a
    // disk folder must have before a run of this computer joins paths to it.
    static bool isValidLocalDiskFolder(const QString &path);
    // What a stored peer must be: a non-null id, texts without NUL, a disk
    // folder and a valid vault folder. Disk folders of other computers may
    // be in another platform's form.
    static bool isValidStoredPeer(const SyncPeer &peer);
    // What addSyncPeer accepts: a stored peer whose disk folder is a valid
    // local one (a peer is made on the computer it belongs to).
    static bool isValidNewPeer(const QString &hostName, const QString &diskFolder,
                               const QString &vaultFolder);

protected:
    SyncPeerStore() = default;
};
