#include "vyrfilesystem.h"

#include "fileutils.h"
#include "treelimits.h"
#include "utils.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <unistd.h>

namespace {

// The vault list is stored with this cipher and container version.
constexpr int kListCipherId = 3;
constexpr int kListVersion = 1;
// The smallest stored entry: id, four empty strings, location type, the key
// (length and 128 bytes) and cipher id.
constexpr qint64 kMinEntryBytes = 16 + 4 * 4 + 4 + 4 + VYRKey::Size + 4;

void registerVaultListType()
{
    qRegisterMetaType<VYRFileSystemEntryList>("VYRFileSystemEntryList");
    qRegisterMetaTypeStreamOperators<VYRFileSystemEntryList>("VYRFileSystemEntryList");
}

// Before any config.dat is read: the settings may hold a vault list.
const bool kTypesRegistered = [] {
    VYRSettings::addTypeRegistrar(&registerVaultListType);
    return true;
}();

// Key material and plain content must not stay behind in freed memory.
void wipe(QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    volatile char *p = bytes.data();
    for (int i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}

QString physicalNameIn(const QString &vaultFolder, const QUuid &id)
{
    return Brendle::VaultLayout(vaultFolder).contentFile(id);
}

// Why a stored entry cannot be used; empty when it can.
QString entryProblem(const VYRFileSystemEntry &entry)
{
    if (entry.locationType < 0 || entry.locationType > 4)
        return QStringLiteral("unknown location type %1").arg(entry.locationType);
    if (!VYRCipherProps::isValidId(entry.cipherId))
        return QStringLiteral("unknown cipher id %1").arg(entry.cipherId);
    if (!VYRItem::isValidName(entry.name))
        return QStringLiteral("invalid vault name");
    if (!entry.key.isValid())
        return QStringLiteral("invalid key");
    return QString();
}

} // namespace

QDataStream &operator<<(QDataStream &out, const VYRFileSystemEntry &entry)
{
    out << entry.id << entry.serial << entry.name << entry.path << entry.locationType << entry.key
        << entry.cipherId;
    return out;
}

QDataStream &operator>>(QDataStream &in, VYRFileSystemEntry &entry)
{
    in >> entry.id >> entry.serial >> entry.name >> entry.path >> entry.locationType >> entry.key
        >> entry.cipherId;
    return in;
}

bool isFileItem(VYRItem *item)
{
    return item && item->className() == VYRFileClass;
}

// ---- the root -----------------------------------------------------------------

VYRFileSystem::VYRFileSystem() : VYRItemContainer(QStringLiteral("Vaults"), nullptr)
{
    setLoaded(true);
}

VYRFileSystem *VYRFileSystem::instance()
{
    // Never freed: pool tasks and the virtual drive may still reach the tree
    // while the process ends.
    static VYRFileSystem *root = [] {
        registerTypes();
        return new VYRFileSystem();
    }();
    return root;
}

void VYRFileSystem::registerTypes()
{
    Q_UNUSED(kTypesRegistered)
    VYRSettings::addTypeRegistrar(&registerVaultListType);
}

VYRFolder *VYRFileSystem::addFolder(const QString &name)
{
    return addFolder_imp(name);
}

VYRFolder *VYRFileSystem::addFolder_imp(const QString &)
{
    throw VYRException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

VYRFile *VYRFileSystem::addFile()
{
    return addFile_imp();
}

VYRFile *VYRFileSystem::addFile(const QString &diskPath)
{
    return addFile_imp(diskPath);
}

VYRFile *VYRFileSystem::addFile_imp()
{
    throw VYRException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VYRFile *VYRFileSystem::addFile_imp(const QString &)
{
    throw VYRException(QStringLiteral("Not allow to add file in FileSystem root."));
}

void VYRFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    renameItem_imp(oldName, newName);
}

void VYRFileSystem::renameItem_imp(const QString &oldName, const QString &newName)
{
    VYRItem *child = findChild(oldName);
    if (!child || !child->isVault())
        throw VYRException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    checkName(newName);
    // The vault list finds its entries by name: two vaults must not share one.
    VYRItem *other = findChild(newName);
    if (other && other != child) {
        LOG_E << "Name already exists" << newName;
        throw VYRException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    child->setName(newName);
    markModified();
}

bool VYRFileSystem::deleteItem(const QString &name)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    return deleteItem_imp(name);
}

bool VYRFileSystem::deleteItem_imp(const QString &name)
{
    // The index goes once the root is held, so a lock time-out leaves the vault whole.
    VYRItem *child = findChild(name);
    if (child && child->isVault()) {
        const QString folder = static_cast<VYRItemContainer *>(child)->getPhysicalPath_imp();
        // A vault without a folder (its drive is away) has no index to remove.
        if (QDir::isAbsolutePath(folder)) {
            const QString index = Brendle::VaultLayout(folder).indexFile();
            if (QFileInfo::exists(index) && !Brendle::FileUtils::removePath(index, false))
                LOG_E << "could not remove" << index;
        }
    }
    return VYRItemContainer::deleteItem_imp(name);
}

VYRVault *VYRFileSystem::createVault_imp(const QString &name, const QString &physicalPath,
                                         int cipherId, const VYRKey &key)
{
    const QString unique = makeUniqueVaultName(name);
    auto *vault = new VYRVault(this, unique, physicalPath, cipherId, key);
    m_children.append(vault);
    nameIndexAdd(vault);
    markModified();
    return vault;
}

// ---- the vault list ---------------------------------------------------------------

int VYRFileSystem::readVaultFile(const QString &fileName, const VYRKey &key)
{
    VYRCryptoFile file(fileName);
    int cipherId = 0;
    int version = 0;
    VYRKey fileKey = key;
    const int r = file.open(QIODevice::ReadOnly, &cipherId, &fileKey, &version, QString());
    if (r != 0) {
        LOG_E << "Error reading vaultlist" << fileName << "returned" << r << file.errorString();
        return r;
    }

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    quint32 count = 0;
    in >> count;
    QString problem;
    VYRFileSystemEntryList list;
    // A count the file cannot hold is damage, not a reason to reserve memory.
    if (in.status() != QDataStream::Ok)
        problem = QStringLiteral("no entry count");
    else if (qint64(count) > (file.size() - file.pos()) / kMinEntryBytes)
        problem = QStringLiteral("entry count %1 beyond the file").arg(count);
    for (quint32 i = 0; problem.isEmpty() && i < count; ++i) {
        VYRFileSystemEntry entry;
        in >> entry;
        if (in.status() != QDataStream::Ok)
            problem = QStringLiteral("entry %1 truncated or damaged").arg(i);
        else
            problem = entryProblem(entry);
        list.append(entry);
    }
    if (problem.isEmpty() && !in.atEnd())
        problem = QStringLiteral("data after the last entry");
    file.close();
    if (!problem.isEmpty()) {
        // The list in memory stays as it was: saving it must not overwrite
        // the vaults this file still names.
        LOG_E << "Error reading vaultlist" << fileName << "returned" << DamagedList << problem;
        return DamagedList;
    }
    m_vaultList = list;
    return 0;
}

int VYRFileSystem::loadVaultList(const QString &fileName, const VYRKey &key)
{
    const int r = readVaultFile(fileName, key);
    if (r != 0)
        return r;
    const VYRFileSystemEntryList list = m_vaultList;
    for (const VYRFileSystemEntry &entry : list) {
        const QString folder = vaultFolder(entry);
        if (folder.isEmpty())
            LOG_W << "the folder of vault" << entry.name << "is not available now";
        VYRVault *vault = addVault(entry.name, folder, entry.cipherId, entry.key);
        if (vault)
            vault->setLocationType(entry.locationType);
    }
    return 0;
}

void VYRFileSystem::forgetKeys()
{
    for (VYRFileSystemEntry &entry : m_vaultList)
        entry.key = VYRKey::fromBytes(QByteArray());
    for (VYRItem *item : qAsConst(m_children)) {
        if (auto *vault = qobject_cast<VYRVault *>(item))
            vault->forgetKey();
    }
}

int VYRFileSystem::restoreKeys(const QString &fileName, const VYRKey &key)
{
    const int r = readVaultFile(fileName, key);
    if (r != 0)
        return r;
    for (VYRItem *item : qAsConst(m_children)) {
        auto *vault = qobject_cast<VYRVault *>(item);
        if (!vault || vault->getKey().isValid())
            continue;
        if (const VYRFileSystemEntry *entry = findEntry(vault->getName()))
            vault->restoreKey(entry->key);
    }
    return 0;
}

QString VYRFileSystem::vaultFolder(const VYRFileSystemEntry &entry)
{
    QString folder;
    if (entry.isOnFlashDrive()) {
        // A drive that is away gives no folder at all: its relative path
        // alone would name a folder below the current directory.
        const QString root = VYRStickManager::getPathBySerialNo(entry.serial);
        if (root.isEmpty())
            return QString();
        folder = root + entry.path;
    } else {
        folder = entry.path;
    }
    if (!QDir::isAbsolutePath(folder)) {
        LOG_E << "vault" << entry.name << "has no absolute folder" << folder;
        return QString();
    }
    return folder;
}

int VYRFileSystem::saveToFile(const QString &fileName, const VYRKey &key)
{
    return saveToFile(fileName, m_vaultList, key);
}

int VYRFileSystem::saveToFile(const QString &fileName, const VYRFileSystemEntryList &list,
                              const VYRKey &key)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out.setByteOrder(QDataStream::BigEndian);
        out << quint32(list.size());
        for (const VYRFileSystemEntry &entry : list) {
            // A list whose keys the lock dropped would lose its vaults.
            if (!entry.key.isValid()) {
                LOG_E << "can not write vault list" << "an entry has no key";
                wipe(payload);
                return 1;
            }
            out << entry;
        }
        if (out.status() != QDataStream::Ok) {
            LOG_E << "can not write vault list" << "serialisation failed";
            wipe(payload);
            return 1;
        }
    }

    // This one file holds every vault's key: it is written beside the old
    // one and takes its place only when complete.
    const QFileInfo info(fileName);
    const QString tempName = info.absolutePath() + QLatin1Char('/') + info.fileName()
                             + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces)
                             + QStringLiteral(".tmp");
    VYRCryptoFile file(tempName);
    VYRKey fileKey = key;
    const int r = file.open(QIODevice::WriteOnly | QIODevice::Truncate, kListCipherId, &fileKey,
                            kListVersion, QString());
    const auto fail = [&](const QString &why) {
        LOG_E << "can not write vault list" << fileName << why;
        file.close();
        QFile::remove(tempName);
        wipe(payload);
        return 1;
    };
    if (r != 0)
        return fail(QStringLiteral("open returned %1: %2").arg(r).arg(file.errorString()));
    if (info.exists())
        file.setPermissions(QFile(fileName).permissions());
    else
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(payload) != payload.size() || !file.flush())
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0)
        return fail(QStringLiteral("fsync failed"));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(fileName).constData())
        != 0)
        return fail(QStringLiteral("cannot replace the old file"));
    wipe(payload);
    return 0;
}

int VYRFileSystem::addVaultItem(VYRVault *vault)
{
    QString path = vault->getPhysicalPath();
    const int type = getVaultLocationType(path);
    vault->setLocationType(type);

    VYRFileSystemEntry entry;
    entry.locationType = type;
    switch (type) {
    case VaultLocationUndefined:
        LOG_E << "undefined vault type";
        path.clear();
        break;
    case VaultLocationLocal:
        entry.serial = Utils::getHostName();
        break;
    case VaultLocationNetwork:
        break;
    case 1:
    case VaultLocationFlashDrive: {
        const QString root = VYRStickManager::getDriveRoot(path);
        entry.serial = VYRStickManager::getSerialByPath(path);
        path = path.mid(root.size());
        break;
    }
    default:
        path.clear();
        break;
    }
    entry.path = path;
    entry.id = vault->getId();
    entry.name = vault->getName();
    entry.cipherId = vault->getCipherId();
    entry.key = vault->getKey();
    m_vaultList.append(entry);
    return 0;
}

void VYRFileSystem::removeVaultItem(const QString &name)
{
    for (int i = 0; i < m_vaultList.size(); ++i) {
        if (m_vaultList.at(i).name == name) {
            m_vaultList.removeAt(i);
            return;
        }
    }
    LOG_E << "failed to remove" << name;
}

void VYRFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < m_vaultList.size(); ++i) {
        if (m_vaultList.at(i).name == oldName) {
            VYRFileSystemEntry entry = m_vaultList.takeAt(i);
            entry.name = newName;
            m_vaultList.append(entry);
            return;
        }
    }
    LOG_E << "failed to rename" << oldName << "to" << newName;
}

const VYRFileSystemEntry *VYRFileSystem::findEntry(const QString &name) const
{
    for (const VYRFileSystemEntry &entry : m_vaultList) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

int VYRFileSystem::getVaultLocationType(const QString &path)
{
    if (VYRStickManager::isOnFlashDrive(path))
        return VaultLocationFlashDrive;
    if (VYRStickManager::isLocalDrive(path))
        return VaultLocationLocal;
    if (VYRStickManager::isNetworkDrive(path))
        return VaultLocationNetwork;
    return VaultLocationUndefined;
}

int VYRFileSystem::getVaultInfo(const QString &versionFile, QUuid &id, QString &name, int &cipherId)
{
    Brendle::RegularFile file(versionFile);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_E << "Cannot read version file" << versionFile << "error" << file.errorString();
        return 1;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 version = 0, location = 0, cipher = 0;
    QUuid fileId;
    QString fileName;
    in >> version >> fileId >> location >> cipher >> fileName;
    if (in.status() != QDataStream::Ok || !VYRCipherProps::isValidId(cipher)) {
        LOG_E << "Cannot read version file" << versionFile << "error" << "damaged version file";
        return 1;
    }
    id = fileId;
    name = fileName;
    cipherId = cipher;
    return 0;
}

// ---- names and paths ----------------------------------------------------------

QStringList VYRFileSystem::vaultNames()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    QStringList names;
    for (VYRItem *child : qAsConst(m_children)) {
        if (child->isVault())
            names << child->getName();
    }
    return names;
}

QString VYRFileSystem::makeUniqueVaultName(const QString &name)
{
    const QStringList names = vaultNames();
    if (!names.contains(name))
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('_') + QString::number(n);
        if (!names.contains(candidate))
            return candidate;
    }
}

VYRItem *VYRFileSystem::getItemByPath(const QString &path)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    if (path.isEmpty())
        return this;
    const QStringList parts = path.split(QLatin1Char('/'));
    VYRItemContainer *current = this;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        VYRItem *child = nullptr;
        if (current == this) {
            child = findChild(part);
        } else {
            VYRItemTryLocker step(current, false, VYRLockTimeouts::standard());
            child = current->findChild(part);
        }
        if (i == parts.size() - 1)
            return child;
        if (!child) {
            if (i == 0 && part == QLatin1String("Vaults"))
                continue;
            return nullptr;
        }
        if (child->className() != VYRFolderClass && child->className() != VYRVaultClass)
            return nullptr;
        current = static_cast<VYRItemContainer *>(child);
    }
    return nullptr;
}

bool VYRFileSystem::itemExists(const QString &path)
{
    return getItemByPath(path) != nullptr;
}

bool VYRFileSystem::isInside(const VYRItem *item, const VYRItem *ancestor)
{
    for (const VYRItem *p = item ? item->parentContainer() : nullptr; p; p = p->parentContainer()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// ---- copying --------------------------------------------------------------------

bool VYRFileSystem::copyItem(const QString &itemPath, const QString &targetPath)
{
    if (itemPath == targetPath)
        return false;
    try {
        VYRItem *item = getItemByPath(itemPath);
        auto *target = qobject_cast<VYRItemContainer *>(getItemByPath(targetPath));
        if (!item || !target)
            return false;
        if (target == item || isInside(target, item)) {
            LOG_E << "cannot copy" << itemPath << "into itself";
            return false;
        }
        if (target == item->parentContainer()) {
            // A copy beside the item: under a new name, the item stays as it is.
            QString name;
            {
                VYRItemTryLocker locker(target, false, VYRLockTimeouts::standard());
                name = target->makeUniqueName(item->getName());
            }
            copyTreeAs(item, target, name);
        } else {
            copyTree(item, target);
        }
        return true;
    } catch (const VYRException &e) {
        LOG_E << "Exception " << e.message();
        return false;
    }
}

void VYRFileSystem::copyTree(VYRItem *item, VYRItemContainer *target)
{
    if (!item || !target)
        return;
    if (target == item || isInside(target, item)) {
        LOG_E << "cannot copy" << item->getName() << "into itself";
        return;
    }
    copyTreeAs(item, target, item->getName());
}

void VYRFileSystem::copyTreeAs(VYRItem *item, VYRItemContainer *target, const QString &name)
{
    const int kind = item->className();
    if (kind == VYRFolderClass) {
        if (!target->canAddFolder())
            return;
        VYRItem *existing = nullptr;
        {
            VYRItemTryLocker locker(target, false, VYRLockTimeouts::standard());
            existing = target->findChild(name);
        }
        VYRItemContainer *copy = nullptr;
        if (existing && existing->className() == VYRFolderClass)
            copy = static_cast<VYRItemContainer *>(existing);
        else
            copy = target->addFolder(name);
        auto *source = static_cast<VYRItemContainer *>(item);
        for (int i = 0; i < source->getCount(); ++i) {
            if (VYRItem *child = source->getChild(i))
                copyTreeAs(child, copy, child->getName());
        }
        return;
    }
    if (kind != VYRFileClass || !target->canAddFiles())
        return;

    // Only a file of that name is replaced; a folder of that name stays, and
    // the copy gets a name of its own.
    VYRItem *existing = nullptr;
    {
        VYRItemTryLocker locker(target, false, VYRLockTimeouts::standard());
        existing = target->findChild(name);
    }
    if (existing && existing->className() == VYRFileClass)
        target->deleteItem(existing->getName());

    VYRFile *copy = target->addFile(name);
    VYRItemContainer *sourceVault = item->getVaultContainer();
    VYRItemContainer *targetVault = target->getVaultContainer();
    auto *sourceFile = static_cast<VYRFile *>(item);
    if (!sourceVault || !targetVault) {
        LOG_E << "copy of" << name << "outside a vault";
        return;
    }
    // Encrypted again with a nonce of its own, under the target vault's key:
    // a byte copy would share the key stream with its source.
    int r = 0;
    QString targetPhysical;
    qint64 plainSize = 0;
    QDateTime created, modified;
    {
        VYRItemTryLocker sourceLock(item, false, VYRLockTimeouts::standard());
        VYRItemTryLocker copyLock(copy, true, VYRLockTimeouts::standard());
        targetPhysical = copy->getFullPhysicalFileName_imp();
        r = reencryptVaultFile(sourceFile->getFullPhysicalFileName_imp(), sourceVault->getCipherId(),
                               sourceVault->getKey(), targetPhysical, copy->getVaultPath_imp(),
                               targetVault->getCipherId(), targetVault->getKey());
        plainSize = item->getSize_imp();
        created = item->getCreated();
        modified = item->getModified();
    }
    if (r != 0) {
        LOG_E << "could not copy the content of" << item->getName() << "result" << r;
        return;
    }
    copy->setSize(plainSize);
    copy->setDiskSize(Brendle::FileUtils::fileSize(targetPhysical));
    copy->setCreated(created);
    copy->setModified(modified);
    copy->setModified(QDateTime::currentDateTime());
    target->markModifiedLocked();
    if (VYRVault *vault = targetVault->toVault())
        vault->setSaveNeeded();
}

// ---- moving ----------------------------------------------------------------------

namespace {
struct MoveJob
{
    QString source;
    QString target;
    QString headerName;
};

// Files and folders below item (item included), every container loaded:
// what an unread folder holds would stay behind in the old vault.
bool collectMoveTree(VYRItem *item, QList<VYRFile *> &files, QList<VYRItemContainer *> &containers)
{
    if (auto *file = qobject_cast<VYRFile *>(item)) {
        files << file;
        return true;
    }
    auto *container = qobject_cast<VYRItemContainer *>(item);
    if (!container)
        return true;
    const int count = container->getCount();
    if (!container->isLoaded()) {
        LOG_E << "cannot move" << container->getName() << "its index cannot be read";
        return false;
    }
    containers << container;
    for (int i = 0; i < count; ++i) {
        if (!collectMoveTree(container->getChild(i), files, containers))
            return false;
    }
    return true;
}

// The new vault could not write the moved item: it goes back to its old
// folder, whose indexes on the disk still name it, the item it was to
// replace comes back into the target, and what the new vault
// holds of it is taken away: its content copies and any index written for
// it, at once where no index of the new vault on the disk names it, else
// once a save has written the target without it.
void undoMoveIntoVault(VYRItem *item, VYRItem *replaced, VYRItemContainer *oldParent, VYRItemContainer *target,
                       VYRVault *newVault, const QList<VYRItemContainer *> &containers,
                       const QStringList &copies, const QStringList &newIndexes, quint64 attachedAt)
{
    {
        VYRVault::MoveHold hold(newVault);
        {
            // The target alone: a file the drive holds open elsewhere in it
            // must not keep the item out of its old vault.
            VYRItemTryLocker targetLock(target, true, VYRLockTimeouts::standard());
            target->removeChild_imp(item);
            if (replaced)
                target->attachItem(replaced);
        }
        oldParent->attachItemLocked(item);
    }
    const quint64 detachedAt = target->changeCount();
    // The new vault no longer owns those indexes: their going is no damage.
    for (const QString &index : newIndexes)
        newVault->removeIndexWatcher(index);
    // Written again into the old vault with the records they have.
    for (VYRItemContainer *container : containers)
        container->markModified();
    // The target's index on the disk names the item when the failed save
    // put it in place (index.dat, put in place last, never is).
    const auto targetNamesItem = [&] {
        const quint64 saved = target->savedCount();
        return saved >= attachedAt && saved < detachedAt;
    };
    if (targetNamesItem())
        newVault->save();
    const QStringList taken = copies + newIndexes;
    if (targetNamesItem()) {
        LOG_E << "the index of" << target->getName() << "still names" << item->getName()
              << "its copies go with the next save of" << newVault->getName();
        newVault->removeAfterSave(taken);
    } else {
        Brendle::FileUtils::removeListBelow(newVault->getPhysicalPath_imp(), taken, false);
    }
}
} // namespace

bool VYRFileSystem::moveItemData(VYRItem *item, VYRItemContainer *target, QStringList &written)
{
    VYRItemContainer *sourceVault = item->getVaultContainer();
    VYRItemContainer *targetVault = target->getVaultContainer();
    QList<VYRFile *> files;
    QList<VYRItemContainer *> containers;
    if (!collectMoveTree(item, files, containers))
        return false;

    const QString itemVaultPath = item->getVaultPath_imp();
    const QString newItemVaultPath = target->getVaultPath_imp() + QLatin1Char('/') + item->getName();
    const QString targetFolder = targetVault->getPhysicalPath_imp();
    for (VYRFile *file : qAsConst(files)) {
        VYRItemTryLocker locker(file, false, VYRLockTimeouts::standard());
        const QString source = file->getFullPhysicalFileName_imp();
        if (!QFileInfo::exists(source)) {
            LOG_W << "no encrypted content to move for" << file->getName();
            continue;
        }
        const QString destination = physicalNameIn(targetFolder, file->getId());
        const QString header = newItemVaultPath + file->getVaultPath_imp().mid(itemVaultPath.size());
        const int r = reencryptVaultFile(source, sourceVault->getCipherId(), sourceVault->getKey(),
                                         destination, header, targetVault->getCipherId(),
                                         targetVault->getKey());
        if (r != 0) {
            LOG_E << "could not move the content of" << file->getName() << "result" << r;
            Brendle::FileUtils::removeListBelow(targetFolder, written, false);
            written.clear();
            return false;
        }
        written << destination;
    }
    return true;
}

bool VYRFileSystem::moveItem(const QString &itemPath, const QString &targetPath)
{
    VYRItem *item = getItemByPath(itemPath);
    auto *target = qobject_cast<VYRItemContainer *>(getItemByPath(targetPath));
    if (!item || !target)
        return false;
    const int kind = item->className();
    if (kind == VYRFolderClass) {
        if (!target->canAddFolder())
            return false;
    } else if (kind == VYRFileClass) {
        if (!target->canAddFiles())
            return false;
    } else {
        return false;
    }
    VYRItemContainer *oldParent = item->parentContainer();
    if (!oldParent || target == oldParent)
        return false; // already there; deleting "the child of that name" would delete the item
    if (target == item || isInside(target, item)) {
        LOG_E << "cannot move" << itemPath << "into itself";
        return false;
    }
    if (kind == VYRFolderClass
        && target->folderLevel() + 1 + static_cast<VYRItemContainer *>(item)->loadedLevelsBelow()
               > Brendle::MaxFolderDepth) {
        LOG_E << "cannot move" << itemPath << "to" << targetPath << "folders nested too deeply";
        return false;
    }
    VYRItemContainer *oldVault = item->getVaultContainer();
    VYRItemContainer *newVault = target->getVaultContainer();
    if (!oldVault || !newVault)
        return false;
    const bool otherVaultFolder = oldVault->getPhysicalPath_imp() != newVault->getPhysicalPath_imp();

    // Into another vault the content is encrypted under that vault's key
    // first; until the tree has moved, the old files stay the valid ones.
    QStringList written;
    QList<VYRFile *> files;
    QList<VYRItemContainer *> containers;
    QStringList oldFiles, oldIndexes;
    if (otherVaultFolder) {
        if (!moveItemData(item, target, written))
            return false;
        collectMoveTree(item, files, containers);
        for (VYRFile *file : qAsConst(files))
            oldFiles << file->getFullPhysicalFileName_imp();
        for (VYRItemContainer *container : qAsConst(containers))
            oldIndexes << container->getIndexFilePhysicalName(false);
    }

    // While the item is out of its folder and not yet in the other, no save
    // of either vault may take its snapshot of the tree: the indexes it
    // wrote would name the item nowhere.
    VYRVault *oldVaultObject = oldVault->toVault();
    VYRVault *newVaultObject = newVault->toVault();
    VYRVault::MoveHold holdOld(oldVaultObject);
    VYRVault::MoveHold holdNew(newVaultObject != oldVaultObject ? newVaultObject : nullptr);
    // Into another vault, the item the move replaces is only taken out of
    // the tree until the new vault holds the moved one on the disk: should
    // that fail, it comes back.
    VYRItem *replaced = nullptr;
    try {
        VYRItem *existing = nullptr;
        {
            VYRItemTryLocker locker(target, false, VYRLockTimeouts::standard());
            existing = target->findChild(item->getName());
        }
        if (existing && otherVaultFolder) {
            // As a deletion would: the target held, and an open handle of
            // the drive inside the item keeps it.
            VYRItemTryLocker targetLock(target, true, VYRLockTimeouts::standard());
            { VYRItemTryLocker probe(existing, true, VYRLockTimeouts::standard(), true); }
            target->removeChild_imp(existing);
            replaced = existing;
        } else if (existing) {
            target->deleteItem(existing->getName());
        }
        oldParent->removeChild(item);
    } catch (...) {
        if (replaced)
            target->attachItemLocked(replaced);
        Brendle::FileUtils::removeListBelow(newVault->getPhysicalPath_imp(), written, false);
        throw;
    }
    target->attachItemLocked(item);
    // No save has serialised the target with the item before this count.
    const quint64 attachedAt = target->changeCount();
    holdNew.release();

    if (otherVaultFolder) {
        // The folders write their indexes into the new vault, which names
        // the item before the old one stops naming it (the old vault's
        // saves wait meanwhile): a kill between the two saves leaves it in
        // both vaults, never in neither.
        QStringList newIndexes;
        for (VYRItemContainer *container : qAsConst(containers)) {
            newIndexes << container->getIndexFilePhysicalName(false) << container->getIndexFilePhysicalName(true);
            container->markModified();
        }
        newIndexes.removeAll(QString());
        newIndexes.removeDuplicates();
        if (newVaultObject && newVaultObject->save() != 0) {
            // The old vault gives nothing up before the new one holds the
            // item on the disk.
            QString reason = newVaultObject->lastSaveError();
            if (reason.isEmpty()) // a save in between may have answered since
                reason = indexWriteErrorText(0, QString());
            LOG_E << "could not write the index of the vault" << newVault->getName() << "after a move into it:"
                  << reason << "- the move is undone";
            undoMoveIntoVault(item, replaced, oldParent, target, newVaultObject, containers, written, newIndexes,
                              attachedAt);
            holdOld.release();
            if (oldVaultObject)
                oldVaultObject->setSaveNeeded();
            throw VYRException(tr("\"%1\" could not be moved: the vault \"%2\" could not be written (%3). "
                                  "It stays where it was.")
                                   .arg(item->getName(), newVault->getName(), reason));
        }
        if (replaced)
            target->deleteRemovedChild(replaced);
        holdOld.release();
        for (const QString &index : qAsConst(oldIndexes))
            oldVault->removeIndexWatcher(index);
        oldFiles.removeAll(QString());
        oldIndexes.removeAll(QString());
        // Gone once the old vault's index no longer names them.
        oldVault->removeAfterSave(oldFiles + oldIndexes);
        if (oldVaultObject)
            oldVaultObject->save();
    }
    holdOld.release();
    if (newVaultObject)
        newVaultObject->setSaveNeeded();
    item->setModified(QDateTime::currentDateTime());
    return true;
}

// ---- content -------------------------------------------------------------------

int reencryptVaultFile(const QString &sourcePhysical, int sourceCipherId, const VYRKey &sourceKey,
                       const QString &targetPhysical, const QString &headerName,
                       int targetCipherId, const VYRKey &targetKey)
{
    Brendle::RegularFile in(sourcePhysical);
    in.keepBelow(Brendle::VaultLayout::folderOf(sourcePhysical));
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_E << "cannot open file for read" << sourcePhysical;
        return ErrorCode::ReadError;
    }
    char sourceNonce[8];
    QDateTime time;
    QString oldName;
    VYRKey readKey = sourceKey;
    if (VYRCrypto::readFileHeader(&in, sourceNonce, &time, &oldName, sourceCipherId, &readKey) != 0) {
        LOG_E << "Error during readFileHeader" << sourcePhysical;
        return 2;
    }
    if (!makeVaultSubfolder(Brendle::FileUtils::absolutePath(targetPhysical))) {
        LOG_E << "cannot create the folder of" << targetPhysical;
        return ErrorCode::WriteError;
    }
    Brendle::SaveFile out(targetPhysical);
    out.keepBelow(Brendle::VaultLayout::folderOf(targetPhysical));
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_E << "cannot open file for write" << targetPhysical;
        return ErrorCode::WriteError;
    }
    Brendle::FileUtils::keepToOwner(out);
    char nonce[8];
    if (!VYRCrypto::nonceBytes(nonce, sizeof nonce)) {
        LOG_E << "Could not create random bytes.";
        return 2;
    }
    VYRKey writeKey = targetKey;
    if (VYRCrypto::writeFileHeader(&out, nonce, time, headerName, targetCipherId, &writeKey) != 0) {
        LOG_E << "error during writeFileHeader";
        return 3;
    }
    QByteArray buffer(65536, Qt::Uninitialized);
    qint64 position = VYRCrypto::FileHeaderSize;
    int result = 0;
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0) {
            result = ErrorCode::ReadError;
            break;
        }
        if (n == 0)
            break;
        if (VYRCrypto::applyFileScheme(buffer.data(), n, position, sourceNonce, sourceCipherId,
                                       sourceKey)
                != 0
            || VYRCrypto::applyFileScheme(buffer.data(), n, position, nonce, targetCipherId,
                                          targetKey)
                   != 0) {
            result = ErrorCode::EncryptionError;
            break;
        }
        if (out.write(buffer.constData(), n) != n) {
            result = ErrorCode::WriteError;
            break;
        }
        position += n;
    }
    wipe(buffer);
    if (result != 0) {
        LOG_E << "could not encrypt" << sourcePhysical << "again, result" << result;
        return result; // the save file drops what it has written
    }
    if (!out.flush() || !out.commit()) {
        LOG_E << "error writing file" << targetPhysical << out.errorString();
        return ErrorCode::WriteError;
    }
    // Its data is synced; its name reaches the disk with the index.
    Brendle::FileUtils::addPendingFolder(Brendle::FileUtils::absolutePath(targetPhysical));
    return 0;
}
