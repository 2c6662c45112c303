#pragma once

#include "vyrexception.h"
#include "vyrfilesystementry.h"
#include "vyritemcontainer.h"

#include <QStringList>

class VYRVault;

// The single root of the item tree: the container "Vaults" whose children
// are the vaults, with the vault list (filesystem.dat in the settings
// folder) and the operations that work across vaults. Created on first use,
// never freed. Only the GUI thread creates it and changes the vault list.
class VYRFileSystem : public VYRItemContainer
{
    Q_OBJECT
public:
    // Results of reading the vault list besides those of opening a
    // container file (0 to 6): the payload is damaged or truncated.
    static constexpr int DamagedList = ErrorCode::ReadError;

    static VYRFileSystem *instance();

    int className() const override { return VYRFileSystemClass; }
    bool isFileSystem() const override { return true; }
    bool canAddFolder() override { return false; }
    bool canAddFiles() override { return false; }
    bool isVault() const override { return false; }
    bool canDelete() override { return false; }
    QString getPath() const override { return QString(); }
    QString getFullPath() override { return QString(); }
    QString getFullPath_imp() const override { return QString(); }

    VYRFolder *addFolder(const QString &name) override;
    VYRFolder *addFolder_imp(const QString &name) override;
    VYRFile *addFile() override;
    VYRFile *addFile(const QString &diskPath) override;
    VYRFile *addFile_imp() override;
    VYRFile *addFile_imp(const QString &diskPath) override;
    void renameItem(const QString &oldName, const QString &newName) override;
    void renameItem_imp(const QString &oldName, const QString &newName) override;
    bool deleteItem(const QString &name) override;
    bool deleteItem_imp(const QString &name) override;
    // The root has no index of its own; the vault list is saved by saveToFile.
    int save() override { return 0; }
    int save_imp() override { return 0; }
    int load_imp() override { return 0; }
    VYRVault *createVault_imp(const QString &name, const QString &physicalPath, int cipherId,
                              const VYRKey &key) override;

    // The vault list file. readVaultFile replaces the list in memory only
    // when the whole file was read; it returns the container open result
    // (4: the key check failed, a wrong password) or DamagedList.
    int readVaultFile(const QString &fileName, const VYRKey &key);
    // readVaultFile, then one unloaded vault item per entry.
    int loadVaultList(const QString &fileName, const VYRKey &key);
    // The lock: every vault and list entry lets go of its key (the bytes are
    // wiped when no running work holds them any more). restoreKeys reads
    // the list again and hands each vault of that name its key back.
    void forgetKeys();
    int restoreKeys(const QString &fileName, const VYRKey &key);
    // 0 written, 1 failure (the old file is left as it was).
    int saveToFile(const QString &fileName, const VYRKey &key);
    static int saveToFile(const QString &fileName, const VYRFileSystemEntryList &list,
                          const VYRKey &key);

    int addVaultItem(VYRVault *vault);
    void removeVaultItem(const QString &name);
    void renameVaultItem(const QString &oldName, const QString &newName);
    static int getVaultLocationType(const QString &path);

    VYRFileSystemEntryList vaultList() const { return m_vaultList; }
    void setVaultList(const VYRFileSystemEntryList &list) { m_vaultList = list; }
    void clearVaultList() { m_vaultList.clear(); }
    // The entry of that vault name (exact), or null.
    const VYRFileSystemEntry *findEntry(const QString &name) const;
    // The vault's folder as it is now: a flash-drive vault's drive root (by
    // serial) and its relative path. Empty, never relative, when the drive is
    // not attached or the entry holds no absolute place.
    static QString vaultFolder(const VYRFileSystemEntry &entry);

    // Paths from the root: vault name, folders, item; a first part "Vaults"
    // naming no vault is skipped; an empty path gives the root.
    VYRItem *getItemByPath(const QString &path);
    bool itemExists(const QString &path);
    bool moveItem(const QString &itemPath, const QString &targetPath);
    bool copyItem(const QString &itemPath, const QString &targetPath);
    void copyTree(VYRItem *item, VYRItemContainer *target);

    QString makeUniqueVaultName(const QString &name);
    QStringList vaultNames();

    static int getVaultInfo(const QString &versionFile, QUuid &id, QString &name, int &cipherId);

    // Registers the vault-list type with its stream operators (also done
    // before config.dat is first read).
    static void registerTypes();

private:
    VYRFileSystem();
    Q_DISABLE_COPY(VYRFileSystem)

    void copyTreeAs(VYRItem *item, VYRItemContainer *target, const QString &name);
    // Re-encrypts the files below item into the target vault's folder under
    // its key; false (and nothing left behind in the target) on failure.
    bool moveItemData(VYRItem *item, VYRItemContainer *target, QStringList &oldFiles);
    static bool isInside(const VYRItem *item, const VYRItem *ancestor);

    VYRFileSystemEntryList m_vaultList;
};

bool isFileItem(VYRItem *item);

// Writes sourcePhysical (a user file of the first key) as targetPhysical
// under the second key, with a fresh nonce, through memory only: no plain
// copy reaches the disk. 0, or a code of the file cipher's table.
int reencryptVaultFile(const QString &sourcePhysical, int sourceCipherId, const VYRKey &sourceKey,
                       const QString &targetPhysical, const QString &headerName,
                       int targetCipherId, const VYRKey &targetKey);
