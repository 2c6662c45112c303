#pragma once

#include <QDateTime>
#include <QMultiHash>
#include <QString>
#include <QUuid>

class VYRVault;

// One file or folder of a listed vault or archive folder.
struct ArchiveFileInfo
{
    // Below the listed root: "xx" for a content folder, "xx/<32 hex digits>"
    // for a file. A live file and all its versions share one name.
    QString relativeName;
    QDateTime modified;
    qint64 size = 0;
    bool isFolder = false;
    // The copy time of a version (from its name); 0 ms for any other entry.
    QDateTime revisionTime = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

    bool hasRevision() const { return revisionTime.toMSecsSinceEpoch() != 0; }
};

// Relative name -> entries: a folder once, a file once per live file or version.
using ArchiveListing = QMultiHash<QString, ArchiveFileInfo>;

// Earlier versions of a vault's encrypted physical files, copied byte for byte.
// Vaults of version 3 and later keep them beside the live file
// ("<32 hex digits>n<16 hex digits of the copy time in ms>"); older vaults in
// "<backup path>/{vault id}/archive" under the live file's relative name, older
// copies with ".1", ".2" and so on.
class VYRArchive
{
public:
    VYRArchive() = delete;

    enum Result {
        Done = 0,
        NoBackupFolder = 1, // also: no vault
        NotLoaded = 2,
        BackupListFailed = 3,
        VaultListFailed = 4,
    };

    // One pass: copies every new or changed physical file as a new version
    // and thins out the versions of each file to the vault's
    // "Settings/<vault name>/NumberOfVersions". A scan-only pass reports the
    // counts through VYRVault::notifyArchiveScan and writes nothing.
    // An older vault's archive is never written through a symbolic link: a
    // link in place of a folder on its way or of a copy's name fails the
    // pass (BackupListFailed) with the reason in reason.
    static int archiveVault(VYRVault *vault, const QString &backupPath, bool scanOnly,
                            QString *reason = nullptr);

    // Makes room for one new version at path. The path's own entry (a new
    // version already in place, or the live file) is never removed, nor is
    // anything whose name is not a version of the same file. Returns 0; 1
    // (old style, nothing renamed, the reason in reason) when a folder on
    // the way is a link or one of the copies' names holds a link or a folder.
    static int rotate(const QString &path, const QString &vaultName, bool newStyle,
                      QString *reason = nullptr);

    // Lists the content folders and the live files and versions below root;
    // 1 when root is not a folder.
    static int listFiles(const QString &root, ArchiveListing &listing);

    // "<backup path>/{vault id}/archive", where older vaults keep versions.
    static QString archiveFolder(const QString &backupPath, const QUuid &vaultId);
    // physicalName followed by "n" and the 16 hexadecimal digits of msecs.
    static QString versionName(const QString &physicalName, qint64 msecs);
    // 32 hexadecimal digits, the name of a live file.
    static bool isPhysicalName(const QString &name);
    // A live file's name followed by "n" and 16 hexadecimal digits, whose
    // number is a revision (see revisionOf).
    static bool isVersionName(const QString &name);
    // The copy time of a version name; -1 for any other name. Only numbers
    // from 1 to one below the highest signed 64-bit number are revisions:
    // a newer one must remain possible.
    static qint64 revisionOf(const QString &name);
};
