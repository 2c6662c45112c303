#pragma once

#include <QString>
#include <QUuid>

namespace Brendle {

// The names inside one vault folder: its control files, its index files,
// the content files of its items and the files its own saves leave behind
// for a while. Every path below a vault folder is joined here, so the
// layout is written down once. A value: copy it freely; it reads no disk
// (except holdsVaultFiles and holdsEveryVaultFile).
class VaultLayout
{
public:
    VaultLayout() = default;
    explicit VaultLayout(const QString &folder) : m_folder(folder) {}

    const QString &folder() const { return m_folder; }
    // A folder that is no absolute path (a flash-drive vault whose drive is
    // away) holds nothing: nothing may be read or written there.
    bool hasFolder() const;
    // folder/relative.
    QString file(const QString &relative) const;
    // The part of path below the folder ("idx/0123..."), empty for a path
    // elsewhere.
    QString relativeOf(const QString &path) const;

    // Control files, relative names and paths.
    static QString indexName() { return QStringLiteral("index.dat"); }
    static QString versionName() { return QStringLiteral("version.dat"); }
    static QString keyChainName() { return QStringLiteral("keychain.dat"); }
    static QString syncListName() { return QStringLiteral("synclist.dat"); }
    // The index files a save is putting in place, listed before the first
    // rename.
    static QString installJournalName() { return QStringLiteral("pendingindex.dat"); }
    // The content files a save allowed to be removed, while they are.
    static QString pendingRemovalName() { return QStringLiteral("pendingremoval.dat"); }
    // One generation of the journal of record changes made durable between
    // two saves (journal.<generation>), beside index.dat.
    static QString journalName(quint64 generation);
    // The generation a journal name stands for; false for any other name.
    static bool isJournalName(const QString &name, quint64 *generation = nullptr);
    // The folder of the folder indexes from version 3 on.
    static QString indexFolderName() { return QStringLiteral("idx"); }
    // The state file of one sync peer, beside the sync list.
    static QString syncStateName(const QUuid &peer);

    QString indexFile() const { return file(indexName()); }
    QString versionFile() const { return file(versionName()); }
    QString keyChainFile() const { return file(keyChainName()); }
    QString syncListFile() const { return file(syncListName()); }
    QString installJournalFile() const { return file(installJournalName()); }
    QString pendingRemovalFile() const { return file(pendingRemovalName()); }
    QString indexFolder() const { return file(indexFolderName()); }
    QString journalFile(quint64 generation) const { return file(journalName(generation)); }

    // The encrypted content of the item id: xx/<32 hex>, xx its first two.
    QString contentFile(const QUuid &id) const;
    // The vault folder of a content file or a folder index path (each lies
    // in a folder of its own in the vault folder): the root its folder is
    // walked from (FileUtils::openFolderBelow).
    static QString folderOf(const QString &belowPath);
    // The index of the folder id in a vault of that version: beside the
    // content files below version 3, in idx/ from version 3 on.
    QString folderIndexFile(const QUuid &id, int version) const;
    // The temporary a save writes before it replaces the folder index
    // indexPath.
    static QString folderIndexTemporary(const QString &indexPath);
    // A new temporary for index.dat: {uuid}.tmp in the folder.
    QString newIndexTemporary() const;

    // The file a temporary index of a save replaces, both relative to the
    // folder; empty for any other name.
    static QString installedName(const QString &relativeTemporary);
    // The vault's own names of content and index files, relative to the
    // folder: the only files a pending removal may take.
    static bool isRemovableName(const QString &relative);
    // The name of a folder index in the idx folder (its folder's id, 32
    // lower-case hex digits); its temporaries and journals have others.
    static bool isFolderIndexName(QLatin1String name);
    // Temporary files the vault itself writes: index.dat's, the sync lists'
    // (in the folder), the folder indexes' (in idx, inIndexFolder).
    static bool isOwnTemporary(const QString &name, bool inIndexFolder);

    // Any of index.dat, version.dat and keychain.dat is there: a new vault
    // must never be made over them.
    bool holdsVaultFiles() const;
    // All three are there: the folder holds a vault that can be added.
    bool holdsEveryVaultFile() const;

private:
    QString m_folder;
};

} // namespace Brendle
