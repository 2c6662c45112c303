#include "vyrvault.h"

#include "appglobals.h"
#include "fileutils.h"
#include "indexcodec.h"
#include "savedurability.h"
#include "storeddata.h"
#include "vaultindexwatch.h"
#include "vaultinstalljournal.h"
#include "vaultdriveworker.h"
#include "vaultlayout.h"
#include "vaultpendingremovals.h"
#include "vaultsynctables.h"
#include "vaultversionfile.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent>

#include <fcntl.h>
#include <memory>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The life of a vanished index file.
constexpr qint64 kIndexLostMs = 5000;

const int kRegistered = [] {
    qRegisterMetaType<VYRVault *>("VYRVault*");
    qRegisterMetaType<VYRItemContainer *>("VYRItemContainer*");
    return 0;
}();
}

qint64 VYRVault::now()
{
    return VaultSaveScheduler::now();
}

void VYRVault::setClock(Clock clock)
{
    VaultSaveScheduler::setClock(clock);
}

VYRVault::VYRVault(VYRItemContainer *parent, const QString &name, const QString &physicalPath,
                   int cipherId, const VYRKey &key)
    : VYRItemContainer(name, parent), m_key(key), m_cipherId(cipherId), m_physicalPath(physicalPath)
{
    Q_UNUSED(kRegistered)
    m_indexWatch = new VaultIndexWatch(this);
    clearModified_imp();
    int notFat32 = 1;
    if (Brendle::FileUtils::getFileSystemType(physicalPath, &notFat32) != 0)
        LOG_E << "GetFileSystemType failed";
    else
        m_fileSystemFlag.store(notFat32);

    m_schedule = new VaultSaveScheduler(this);
    connect(m_schedule, &VaultSaveScheduler::beat, this, &VYRVault::heartbeat);
    connect(m_indexWatch, &VaultIndexWatch::changed, this, &VYRVault::on_indexChanged);
}

VYRVault::~VYRVault()
{
    // Callers unload first. A drive still serving this vault would outlive
    // the object it reads from, so it is stopped here all the same.
    VYRVault::setLoaded(false);
    waitForRemovals();
    {
        // A watcher task may be waiting for this vault's lock, which the
        // caller may hold: it sees the flag and lets go of the life lock.
        m_life->alive = false;
        QWriteLocker gone(&m_life->lock);
    }
    // The tree goes with its vault (memory only, the files stay).
    unloadChildren_imp();
    // No beat from here on; the schedule itself goes with the object, as
    // the saving mark may still be cleared by a save ending.
    m_schedule->stop();
    // Only now: each folder of the tree took its index out as it went.
    delete m_indexWatch;
    m_indexWatch = nullptr;
    releaseWriterLock();
}

// ---- item operations -------------------------------------------------------

QString VYRVault::getVaultPath()
{
    return getVaultPath_imp();
}

QString VYRVault::getVaultPath_imp() const
{
    return QString();
}

bool VYRVault::canDelete()
{
    if (isLoaded())
        return true;
    return !indexExists();
}

void VYRVault::serialize(QDataStream &out, int)
{
    serialize_imp(out, getVersion(false));
}

int VYRVault::getVersion(bool withUpgradeTarget) const
{
    const int v = m_version.load();
    return withUpgradeTarget ? qMax(v, m_upgradeTarget.load()) : v;
}

void VYRVault::setVersion(int version)
{
    m_version.store(version);
}

QString VYRVault::getPhysicalPath_imp() const
{
    QMutexLocker locker(&m_fieldsMutex);
    return m_physicalPath;
}

QString VYRVault::getPhysicalPath()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getPhysicalPath_imp();
}

void VYRVault::setPhysicalPath(const QString &path)
{
    QMutexLocker locker(&m_fieldsMutex);
    m_physicalPath = path;
}

int VYRVault::getCipherId() const
{
    return m_cipherId.load();
}

VYRKey VYRVault::getKey() const
{
    return m_key;
}

Brendle::VaultLayout VYRVault::layout() const
{
    return Brendle::VaultLayout(getPhysicalPath_imp());
}

QString VYRVault::getIndexFileName()
{
    return Brendle::VaultLayout(getPhysicalPath()).indexFile();
}

QString VYRVault::getKeychainFileName()
{
    return Brendle::VaultLayout(getPhysicalPath()).keyChainFile();
}

QString VYRVault::getSyncListFileName()
{
    return Brendle::VaultLayout(getPhysicalPath()).syncListFile();
}

QString VYRVault::getVersionFileName()
{
    return layout().versionFile();
}

QString VYRVault::getIndexDirName() const
{
    return layout().indexFolder();
}

bool VYRVault::physicalPathExists()
{
    return QFileInfo(getPhysicalPath_imp()).isDir();
}

bool VYRVault::folderPresent() const
{
    const Brendle::VaultLayout files = layout();
    if (!files.hasFolder())
        return false;
    // A vault being made writes its index before its version file.
    const bool versionWritten = m_versionFile.known();
    return QFileInfo(files.folder()).isDir() && (!versionWritten || QFileInfo(files.versionFile()).isFile());
}

bool VYRVault::indexExists()
{
    return QFileInfo::exists(layout().indexFile());
}

QString VYRVault::getMountPath()
{
    QMutexLocker locker(&m_fieldsMutex);
    return (isLoaded() && m_driveWorker) ? m_mountPath : QString();
}

void VYRVault::setMountPath(const QString &path)
{
    QMutexLocker locker(&m_fieldsMutex);
    m_mountPath = path;
}

void VYRVault::notifyMountedChange(const QString &vaultPath)
{
    VaultDriveWorker *worker = nullptr;
    {
        QMutexLocker fields(&m_fieldsMutex);
        worker = m_driveWorker;
        if (!worker)
            return;
        ++m_driveNotices;
    }
    const auto left = qScopeGuard([this] {
        QMutexLocker fields(&m_fieldsMutex);
        if (--m_driveNotices == 0)
            m_driveNoticesEnded.wakeAll();
    });
    // Counted, the worker stays until this returns.
    worker->itemChanged(vaultPath);
}

VaultDriveWorker *VYRVault::takeDriveWorker()
{
    QMutexLocker fields(&m_fieldsMutex);
    VaultDriveWorker *worker = m_driveWorker;
    m_driveWorker = nullptr;
    // The wait lets go of the mutex: the requests a notice may wait for in
    // the kernel go on meanwhile.
    while (worker && m_driveNotices > 0)
        m_driveNoticesEnded.wait(&m_fieldsMutex);
    return worker;
}

bool VYRVault::isMounted()
{
    QMutexLocker locker(&m_fieldsMutex);
    return isLoaded() && m_driveWorker;
}

// ---- look-ups ---------------------------------------------------------------

VYRItemTryLocker *VYRVault::getItem(const QString &path, bool write, int timeoutMs,
                                    bool checkDescendants)
{
    QElapsedTimer watch;
    watch.start();
    for (;;) {
        try {
            if (path == QLatin1String("/"))
                return new VYRItemTryLocker(this, write, 5, checkDescendants);
            VYRItemTryLocker vaultLock(this, write, 5, false);
            const QStringList parts = path.split(QLatin1Char('/'));
            VYRItemContainer *current = this;
            VYRItem *found = nullptr;
            for (int i = 1; i < parts.size(); ++i) {
                found = current->findChild(parts.at(i));
                if (!found)
                    return nullptr;
                if (i + 1 < parts.size()) {
                    if (found->className() != VYRFolderClass)
                        return nullptr;
                    current = static_cast<VYRItemContainer *>(found);
                }
            }
            if (!found) {
                // The empty path: the locker reports the missing item itself.
                return new VYRItemTryLocker(nullptr, write, 5, checkDescendants);
            }
            return new VYRItemTryLocker(found, write, 5, checkDescendants);
        } catch (const VYRException &e) {
            LOG_D << "getItem is waiting for VYRItem to unlock.";
            if (e.code() != ErrorCode::ItemLocked)
                throw;
            QThread::msleep(5);
            if (timeoutMs != -1 && watch.elapsed() >= timeoutMs)
                throw VYRException(ErrorCode::ItemLocked);
        }
    }
}

VYRItemContainer *VYRVault::getContainerByPath(const QString &path)
{
    if (path.size() <= 1)
        return this;
    QString p = path;
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const QStringList parts = p.split(QLatin1Char('/'));
    VYRItemContainer *current = this;
    for (int i = 1; i < parts.size(); ++i) {
        VYRItem *child = current->findChild(parts.at(i));
        if (!child)
            return nullptr;
        auto *container = qobject_cast<VYRItemContainer *>(child);
        if (!container)
            return nullptr;
        current = container;
    }
    return current;
}

namespace {
void splitItemPath(const QString &path, QString &folder, QString &name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    folder = slash > 0 ? path.left(slash) : QStringLiteral("/");
    name = path.mid(slash + 1);
}
}

bool VYRVault::deleteItemByPath(const QString &path)
{
    QString folder, name;
    splitItemPath(path, folder, name);
    QScopedPointer<VYRItemTryLocker> locker(getItem(folder, true, VYRLockTimeouts::standard(), true));
    if (!locker || !locker->item())
        return false;
    auto *container = qobject_cast<VYRItemContainer *>(locker->item());
    if (!container)
        return false;
    return container->deleteItem_imp(name);
}

bool VYRVault::deleteItemByPath_imp(const QString &path)
{
    QString folder, name;
    splitItemPath(path, folder, name);
    VYRItemContainer *container = getContainerByPath(folder);
    if (!container)
        return false;
    return container->deleteItem_imp(name);
}

// ---- version.dat ------------------------------------------------------------

int VYRVault::readVaultVersion()
{
    Brendle::VaultLayout files;
    {
        VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
        files = layout();
    }
    VaultVersionFile::Fields fields;
    if (m_versionFile.read(files, CurrentVersion, &fields) != 0)
        return 1;
    m_version.store(fields.version);
    setId(fields.id);
    m_locationType.store(fields.locationType);
    m_cipherId.store(fields.cipherId);
    m_upgradeTarget.store(fields.version);
    return 0;
}

int VYRVault::saveVaultVersion()
{
    VaultVersionFile::Fields fields;
    fields.version = m_version.load();
    fields.id = getId();
    fields.locationType = m_locationType.load();
    fields.cipherId = m_cipherId.load();
    fields.name = getName();
    return m_versionFile.write(layout(), fields);
}

// ---- synchronisation bookkeeping --------------------------------------------

void VYRVault::setSyncLists(int count, const SyncTable &toDisk, const SyncTable &toVault,
                            const SyncTable &delFromDisk, const SyncTable &delFromVault,
                            const SyncTable &differing)
{
    {
        VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
        m_syncTables.set(count, toDisk, toVault, delFromDisk, delFromVault, differing);
    }
    emit itemSyncScan(uint(count));
}

int VYRVault::getSyncCount()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return m_syncTables.count();
}

void VYRVault::resetSyncCount()
{
    {
        VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
        m_syncTables.resetCount();
    }
    emit syncDone();
}

void VYRVault::notifySyncProgress(const QString &text)
{
    emit itemSyncProgress(text);
}

void VYRVault::notifyArchiveScan(int count)
{
    emit itemArchiveScan(count);
}

QList<VaultSyncTables::Line> VYRVault::syncReport()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return m_syncTables.report();
}

// ---- index.dat ---------------------------------------------------------------

int VYRVault::load_imp()
{
    LOG_D << "loading vault";
    if (!layout().hasFolder()) {
        // A flash-drive vault whose drive is absent has no folder at all.
        LOG_E << "could not read index file. crypto read returned" << "no vault folder";
        return 1;
    }
    const QString indexName = layout().indexFile();
    const bool firstLoad = !isLoaded();
    if (firstLoad) {
        // A request that reaches a vault in its unload must not build a
        // second tree from the disk, nor mount it again.
        int state = m_loadState.load();
        do {
            if (state == int(LoadState::Unloading)) {
                LOG_E << "the vault is being unloaded: it is not loaded again";
                return 1;
            }
        } while (!m_loadState.compare_exchange_weak(state, int(LoadState::Loading)));
    }
    auto endLoading = qScopeGuard([this, firstLoad] {
        int loading = int(LoadState::Loading);
        if (firstLoad && !isLoaded())
            m_loadState.compare_exchange_strong(loading, int(LoadState::Unloaded));
    });
    if (firstLoad) {
        if (!takeWriterLock())
            return OpenElsewhere;
        // What a save of ours left half done is finished or removed, and
        // only under the lock: without it another process may be writing
        // those very files.
        if (holdsWriterLock())
            finishRemovalsAndTemporaries();
    }
    // A vault that does not load holds no lock.
    auto releaseUnloaded = qScopeGuard([this, firstLoad] {
        if (firstLoad && !isLoaded())
            releaseWriterLock();
    });
    VYRCryptoFile file(indexName);
    int cipherId = 0;
    int headerVersion = 0;
    VYRKey key = m_key;
    const int r = file.open(QIODevice::ReadOnly, &cipherId, &key, &headerVersion, QString());
    if (r == 4) {
        LOG_E << "could not load vault, invalid password";
        return 12;
    }
    if (r != 0) {
        LOG_E << "could not read index file. crypto read returned" << r;
        return 1;
    }
    if (headerVersion < 1 || headerVersion > CurrentVersion) {
        LOG_E << "could not read index file. crypto read returned" << "unknown version" << headerVersion;
        return 1;
    }
    m_cipherId.store(cipherId);

    // The payload's form follows the vault's version (a version 3 payload
    // is one compressed block with nothing after it).
    static_assert(CurrentVersion <= Brendle::IndexCodec::LastVersion, "every version has its framing");
    const int vaultVersion = m_version.load();
    const QByteArray payload = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        LOG_E << "could not read index file. crypto read returned" << file.errorString();
        return 1;
    }
    QByteArray plain;
    if (!Brendle::IndexCodec::unframe(payload, vaultVersion, &plain)) {
        LOG_E << "could not read index file. crypto read returned" << "damaged index";
        return 1;
    }
    QDataStream stream(plain);
    Brendle::IndexCodec::setFormat(stream);
    QDataStream *in = &stream;

    Brendle::IndexCodec::VaultFields fields;
    if (!Brendle::IndexCodec::readVaultFields(*in, &fields)) {
        LOG_E << "could not read index file. crypto read returned" << "truncated index";
        return 1;
    }
    const qint32 location = fields.location;
    const QString name = fields.name;
    const QDateTime created = fields.created, modified = fields.modified;

    // Records of version 1 name their folders by a path that starts with the
    // vault's name.
    const QString oldName = getName();
    setName_imp(name);
    QList<VYRItem *> items;
    // Records of version 1 name their folder by path: finding it must not
    // start another load of this vault.
    const bool wasLoaded = m_loaded.exchange(true);
    try {
        while (!in->atEnd()) {
            VYRItem *item = createItemFromStream(*in, headerVersion, this);
            if (!item)
                throw VYRException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
            if (in->status() != QDataStream::Ok) {
                if (headerVersion >= 2)
                    delete item;
                throw VYRException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
            }
            if (headerVersion >= 2)
                items.append(item);
        }
    } catch (...) {
        if (headerVersion >= 2)
            qDeleteAll(items);
        else if (!wasLoaded)
            unloadChildren_imp();
        m_loaded.store(wasLoaded);
        setName_imp(oldName);
        file.close();
        throw;
    }
    m_loaded.store(wasLoaded);

    m_locationType.store(location);
    setCreated(created);
    setModified(modified);
    if (headerVersion >= 2) {
        const QList<VYRItem *> old = m_children;
        m_children.clear();
        qDeleteAll(old);
        for (VYRItem *item : items) {
            item->setParentContainer(this);
            m_children.append(item);
        }
        nameIndexReset();
    }
    file.close();
    clearModified_imp();
    if (adoptContentSizes(m_children, headerVersion < 2)) {
        invalidateSize();
        markModified(false); // the index is written again with the true sizes
    }
    {
        // The tree now is the one on disk: deletions not saved are undone,
        // and their files must stay.
        m_removals.clear();
    }
    // Only under the writer lock: another process may be appending. A
    // load without it leaves the journal alone, and its saves wait for a
    // load that replays it (confirmWriter).
    if (firstLoad && vaultVersion >= 3) {
        const bool replays = holdsWriterLock();
        m_journalUnread.store(
            !replays && !VaultRecordJournal::read(layout(), m_key, VaultRecordJournal::digestOf(indexName)).entries.isEmpty());
        if (m_journalUnread.load())
            LOG_W << "loaded without the writer lock: the journal of record changes is not replayed";
        if (replays)
            replayJournal(indexName);
    }
    // What a save of this vault writes over (finished installs included):
    // the index as it loaded, not another writer's save read later.
    m_indexWatch->rememberOwnIndex(indexName, firstLoad);
    // What an earlier process put in place may not have reached the disk
    // before it ended: the next save syncs the folder of the indexes.
    if (firstLoad)
        m_installsDurable.store(false);
    addIndexWatcher_imp(indexName, this);
    if (vaultVersion >= 3) {
        makeVaultSubfolder(getIndexDirName());
        m_indexWatch->watchPath(getIndexDirName());
    }
    setLoaded(true);

    int notFat32 = 1;
    const int fs = Brendle::FileUtils::getFileSystemType(getPhysicalPath_imp(), &notFat32);
    if (fs != 0) {
        LOG_E << "getFileSystemType failed with return code" << fs;
        return 1;
    }
    m_fileSystemFlag.store(notFat32);
    return 0;
}

void VYRVault::beginMove()
{
    m_gate.beginMove();
}

void VYRVault::endMove()
{
    m_gate.endMove();
}

VYRVault::MoveHold::MoveHold(VYRVault *vault)
    : m_vault(vault)
{
    if (m_vault)
        m_vault->beginMove();
}

void VYRVault::MoveHold::release()
{
    if (m_vault)
        m_vault->endMove();
    m_vault = nullptr;
}

VYRVault::ChangeHold::ChangeHold(VYRVault *vault)
    : m_vault(vault)
{
    if (m_vault)
        m_vault->m_gate.beginChange();
}

VYRVault::ChangeHold::~ChangeHold()
{
    if (m_vault)
        m_vault->m_gate.endChange();
}

bool VYRVault::freezeChanges(int timeoutMs)
{
    return m_gate.freeze(timeoutMs);
}

void VYRVault::thawChanges()
{
    m_gate.thaw();
}

bool VYRVault::setContentGuard(const ContentGuard &guard)
{
    return m_gate.setContentGuard(guard);
}

void VYRVault::beforeContentChange(const QString &physicalPath)
{
    m_gate.beforeContentChange(physicalPath);
}

int VYRVault::save()
{
    return saveSerialised(false);
}

QString VYRVault::lastSaveError() const
{
    QMutexLocker fields(&m_fieldsMutex);
    return m_lastSaveError;
}

void VYRVault::noteSaveError(const QString &reason)
{
    QMutexLocker fields(&m_fieldsMutex);
    m_lastSaveError = reason;
}

int VYRVault::saveForDrive()
{
    return saveSerialised(true);
}

bool VYRVault::entriesDurable(const VYRItemContainer *folder) const
{
    // The counts first, the installs after: a save that moves a count on
    // has cleared the mark before, and sets it again only once durable.
    if (!folder || folder->isModified_imp())
        return false;
    const VYRItemContainer *c = folder;
    while (c != this) {
        const VYRItemContainer *parent = c->parentContainer();
        if (!parent || parent->savedCount() < parent->recordChangeCount(c))
            return false;
        c = parent;
    }
    return m_installsDurable.load();
}

int VYRVault::saveSerialised(bool removeInBackground)
{
    // Before the save's own locks: a copy of the folder may be running.
    const ChangeHold change(this);
    QMutexLocker saving(&m_saveMutex); // never two saves of one vault at once
    // The tree is serialised under the lock, and with no move between two
    // folders half done; the files are written and synced after both are
    // released.
    m_gate.beginSerialising();
    auto serialised = qScopeGuard([this] { m_gate.endSerialising(); });
    std::unique_ptr<VYRItemTryLocker> locker(new VYRItemTryLocker(this, false, VYRLockTimeouts::standard()));
    IndexWriteBatch batch;
    const auto unlock = [this, &locker, &serialised] {
        locker.reset();
        serialised.dismiss();
        m_gate.endSerialising();
    };
    return saveLocked(&batch, unlock, removeInBackground);
}

int VYRVault::saveLocked(IndexWriteBatch *batch, const std::function<void()> &unlock, bool removeInBackground)
{
    LOG_D << "saving vault";
    noteSaveError(QString());
    if (!m_hasTree.load()) {
        LOG_E << "could not write index list" << "vault not loaded";
        noteSaveError(tr("the vault is not loaded"));
        m_schedule->clearSaving();
        return ErrorCode::WriteError;
    }
    const QString folder = getPhysicalPath_imp();
    if (!QDir::isAbsolutePath(folder)) {
        LOG_E << "could not write index list" << "no vault folder";
        noteSaveError(tr("the vault has no folder"));
        m_schedule->clearSaving();
        return ErrorCode::WriteError;
    }
    if (!folderPresent()) {
        // Renamed or removed while open: nothing is made in its place, and
        // the vault stays marked for saving should the folder come back.
        LOG_E << "could not write index list" << "the vault folder or its version file is gone" << folder;
        noteSaveError(tr("the vault folder or its version file is gone"));
        m_schedule->clearSaving();
        return ErrorCode::WriteError;
    }
    if (!confirmWriter()) {
        m_schedule->clearSaving();
        return ErrorCode::WriteError;
    }
    const Brendle::VaultLayout files(folder);
    const QString indexName = files.indexFile();

    // Appends to the journal move to a new generation here: what the
    // journal held up to now is in the indexes serialised from here on,
    // and what comes after holds over them as well as over the old ones.
    m_recordJournal.beginFold();
    // Each departure is counted after its change: those counted up to here
    // are in the tree serialised below (a move between folders runs whole
    // before or after it, held off by the move gate).
    const quint64 departuresSeen = m_departures.serial();
    QByteArray newDigest;
    bool journalFollows = false;
    auto endFold = qScopeGuard([&] {
        if (journalFollows)
            m_departures.settle(departuresSeen);
        m_recordJournal.endFold(journalFollows ? VaultRecordJournal::FoldEnd::NotDurable
                                               : VaultRecordJournal::FoldEnd::NothingInPlace,
                                newDigest, files, m_key);
    });

    // Changes that arrive while the index is written count again: the
    // container is clean afterwards only up to the change seen here.
    const quint64 serial = changeCount();

    const QString tempName = files.newIndexTemporary();
    VYRCryptoFile file(tempName);
    VYRKey key = m_key;
    const int version = m_version.load();
    const int cipherId = m_cipherId.load();
    // The payload starts right after the header and its key check; the bulk
    // writer wants the buffer aligned to the cipher block of that position.
    // (an index.dat header has no name part).
    const int l = (VYRCryptoFile::HeaderSize + VYRCryptoFile::KeyCheckSize) & 15;
    QByteArray stream;
    bool ok = true;
    try {
        stream.reserve(m_children.size() * 160 + 256);
        const RecordParent parentPath(this, getFullPath_imp());
        QDataStream out(&stream, QIODevice::WriteOnly);
        Brendle::IndexCodec::setFormat(out);
        Brendle::IndexCodec::writeVaultFields(out, {m_locationType.load(), getName(), getCreated(), getModified()});
        for (VYRItem *child : qAsConst(m_children)) {
            child->serialize_imp(out, version);
            // A folder writes its own index as part of its record.
            auto *folder = qobject_cast<VYRItemContainer *>(child);
            if (folder && folder->lastSaveResult() != 0)
                ok = false;
        }
        ok = ok && out.status() == QDataStream::Ok;
    } catch (const VYRException &e) {
        LOG_E << "could not write index list" << e.what();
        noteSaveError(e.message());
        ok = false;
    }
    if (!ok && lastSaveError().isEmpty())
        noteSaveError(indexWriteErrorText(0, QString()));

    if (unlock)
        unlock();
    m_recordJournal.serialised();
    // The fsyncs' notes of the generations the tree now holds go here,
    // on the save's thread, not at the next fsync.
    forgetJournaled();
    // Every folder index is written to its temporary file, then index.dat's;
    // when one fails, none is put in place and index.dat stays as it was.
    // All of them reach the disk in one sync below, with the content files
    // they name: an fsync through the drive pays for one sync, not one per
    // file.
    if (ok && batch && batch->prepare(false) != 0) {
        noteSaveError(batch->errorString());
        ok = false;
    }

    int r = 0;
    if (ok) {
        r = file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, &key, version, QString());
        if (r != 0) {
            LOG_E << "could not write index list" << r << file.errorString();
            noteSaveError(indexWriteErrorText(r, file.errorString()));
            m_schedule->clearSaving();
            return r;
        }
        if (int(file.pos() & 15) != l) {
            LOG_E << "could not write index list" << "unexpected header length";
            file.close();
            QFile::remove(tempName);
            m_schedule->clearSaving();
            return ErrorCode::WriteError;
        }
    }
    QByteArray payload;
    if (ok) {
        payload = Brendle::IndexCodec::frame(stream, version, l, 16 - l);
        const qint64 len = payload.size() - 16;
        ok = file.writeDataE(payload.data(), len, l) == len;
    }
    if (ok)
        ok = file.flush();
    file.close();
    if (ok && file.error() != QFileDevice::NoError)
        ok = false;
    if (!ok) {
        LOG_E << "could not write index list" << tempName;
        if (file.error() != QFileDevice::NoError)
            noteSaveError(indexWriteErrorText(0, file.errorString()));
        QFile::remove(tempName);
        m_schedule->clearSaving();
        return ErrorCode::WriteError; // the batch takes its temporaries back
    }

    if (version >= 3)
        newDigest = VaultRecordJournal::digestOf(tempName);
    // Entries appended since the fold began may be missing from the new
    // indexes: their generation names the new index.dat before it is put
    // in place, or nothing is.
    if (!m_recordJournal.noteSuccessor(newDigest)) {
        LOG_E << "could not write index list" << "the journal of record changes cannot name it";
        noteSaveError(indexWriteErrorText(0, qt_error_string(errno)));
        QFile::remove(tempName);
        m_schedule->clearSaving();
        return ErrorCode::WriteError; // the batch takes its temporaries back
    }

    // What is put in place from here on is named in a list first, so that
    // a kill between two renames is finished by the next load instead of
    // leaving some folders at the new state and others at the old. A
    // single rename needs no list: it happens whole or not at all.
    QList<QPair<QString, QString>> installs;
    if (batch)
        installs = batch->prepared();
    installs.append({tempName, indexName});
    const bool listed = installs.size() > 1;
    if (listed && !m_installJournal.write(files, installs)) {
        LOG_E << "could not write index list" << getInstallJournalFileName();
        noteSaveError(indexWriteErrorText(0, qt_error_string(errno)));
        ok = false;
    }
    // The new indexes, their list and the content files written since the
    // last save reach the disk before anything replaces the old indexes.
    if (ok && !SaveDurability::beforeInstall(installs, listed ? getInstallJournalFileName() : QString())) {
        noteSaveError(indexWriteErrorText(0, qt_error_string(errno)));
        ok = false;
    }
    if (!ok) {
        LOG_E << "could not write index list" << tempName;
        QFile::remove(tempName);
        if (listed)
            m_installJournal.clear(files);
        m_schedule->clearSaving();
        return ErrorCode::WriteError; // the batch takes its temporaries back
    }
    // Renames of a save that did not reach the disk are made durable by
    // the sync of their folders: the idx folder's when folder indexes go
    // in place again, or on its own below.
    const bool owedBefore = !m_installsDurable.exchange(false);
    if (batch && batch->install() != 0) {
        // A rename failed (not a full disk: everything was written). What
        // did not move stays marked; index.dat is written by the next save.
        LOG_E << "could not put every folder index in place";
        noteSaveError(batch->errorString());
        QFile::remove(tempName);
        m_installJournal.clear(files);
        m_schedule->clearSaving();
        return ErrorCode::WriteError;
    }
    removeIndexWatcher_imp(indexName);
    // Another writer's index.dat put in place after this one is no save of
    // this vault's.
    const VaultIndexWatch::Stamp installed = VaultIndexWatch::stampOf(tempName);
    if (!Brendle::FileUtils::replaceFile(tempName, indexName)) {
        noteSaveError(indexWriteErrorText(0, qt_error_string(errno)));
        LOG_E << "rename" << tempName << "to" << indexName << "failed" << lastSaveError();
        QFile::remove(tempName);
        if (listed)
            m_installJournal.clear(files);
        m_schedule->clearSaving();
        addIndexWatcher_imp(indexName, this);
        return ErrorCode::WriteError;
    }
    // The journal follows the new index.dat from here on.
    journalFollows = !newDigest.isEmpty();
    // The renames on the disk before anything relies on them: the answer
    // to an fsync, the removal of content the old indexes named.
    const bool durable = SaveDurability::afterInstall(installs);
    if (listed)
        m_installJournal.clear(files);
    m_indexWatch->rememberOwnIndex(indexName, true, &installed);
    addIndexWatcher_imp(indexName, this);
    if (version >= 3) {
        makeVaultSubfolder(getIndexDirName());
        m_indexWatch->watchPath(getIndexDirName());
    }
    if (!durable) {
        // Written again by the next save; nothing is removed meanwhile.
        noteSaveError(indexWriteErrorText(0, qt_error_string(errno)));
        markModified(false);
        m_schedule->clearSaving();
        return ErrorCode::WriteError;
    }
    clearModifiedUpTo(serial);
    if (!owedBefore || listed
        || (version >= 3 && Brendle::FileUtils::syncFiles(QStringList(), {files.indexFolder()}, false)))
        m_installsDurable.store(true);
    // The generations the new indexes hold go before the content they may
    // still name.
    endFold.dismiss();
    if (journalFollows)
        m_departures.settle(departuresSeen);
    m_recordJournal.endFold(VaultRecordJournal::FoldEnd::Durable, newDigest, files, key);
    m_removals.removeSavedAway(serial, removeInBackground);
    m_schedule->clearSaving();
    return 0;
}

// ---- content of deleted items ----------------------------------------------------

QString VYRVault::getInstallJournalFileName() const
{
    return layout().installJournalFile();
}

QString VYRVault::getPendingRemovalFileName() const
{
    return layout().pendingRemovalFile();
}

void VYRVault::removeAfterSave(const QStringList &paths)
{
    // The deletion must reach a save first; the count it gives marks which
    // saves came after it.
    markModified();
    const quint64 serial = changeCount();
    m_removals.add(paths, serial);
}

void VYRVault::waitForRemovals()
{
    m_removals.waitForRemovals();
}

void VYRVault::finishRemovalsAndTemporaries()
{
    m_installJournal.finish(layout());
    m_removals.finishInterrupted();
    // Left by saves that did not end; only the vault's own names go.
    const Brendle::VaultLayout vaultFiles = layout();
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;
    for (const QString &name : QDir(vaultFiles.folder()).entryList(files)) {
        if (Brendle::VaultLayout::isOwnTemporary(name, false))
            QFile::remove(vaultFiles.file(name));
    }
    const QString idx = vaultFiles.indexFolder();
    for (const QString &name : QDir(idx).entryList(files)) {
        if (Brendle::VaultLayout::isOwnTemporary(name, true))
            Brendle::FileUtils::removeFileBelow(vaultFiles.folder(), idx + QLatin1Char('/') + name, false);
    }
}

// ---- saving and refreshing ---------------------------------------------------

void VYRVault::setSaveNeeded()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    setSaveNeeded_imp();
}

void VYRVault::saveSoon_imp()
{
    // The change itself was counted where it was made (and the journal
    // holds it).
    markModified(false);
    m_schedule->markRefreshPending();
    m_schedule->noteChange();
}

void VYRVault::setSaveNeeded_imp()
{
    markModified();
    m_schedule->markRefreshPending();
    if (!m_schedule->noteChange())
        LOG_D << "Too early, don't restart the timer";
}

void VYRVault::requestRefresh(const QString &folderPath, bool force)
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    requestRefresh_imp(folderPath, force);
}

void VYRVault::requestRefresh_imp(const QString &folderPath, bool force)
{
    if (force) {
        emit vaultRefresh(getName() + folderPath);
        return;
    }
    const QString emitNow = m_schedule->requestRefresh(folderPath);
    if (!emitNow.isEmpty())
        emit vaultRefresh(getName() + emitNow);
}

void VYRVault::heartbeat()
{
    try {
        bool damageFound = false;
        QStringList reappeared;
        {
            VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
            reappeared = m_indexWatch->sweep(now(), kIndexLostMs, &damageFound);
            for (const QString &path : qAsConst(reappeared))
                indexFileChanged(path);
        }
        if (damageFound)
            emit vaultDamaged(this);
        // A lock lost while nothing goes through the drive is told too.
        writerLockStands(WriterCheck::Interval);

        QString refreshText;
        bool saveDue = false;
        {
            VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
            QString folderPath;
            if (m_schedule->takeRefresh(&folderPath) && !folderPath.isEmpty())
                refreshText = getName() + folderPath;
            saveDue = m_schedule->takeDueSave(isModified_imp());
        }
        if (saveDue) {
            // However the save ends, the mark goes and the next due tick may
            // save again (the vault stays marked changed after a failure).
            const auto saveEnded = qScopeGuard([this] { m_schedule->dueSaveEnded(); });
            // An exception must not leave the task: the future would hand
            // it on as an unhandled one, past every handler of the tick.
            QFuture<int> task = QtConcurrent::run([this]() -> int {
                try {
                    return save();
                } catch (const VYRException &e) {
                    LOG_E << "saving the vault index failed:" << e.what();
                    return e.code() != 0 ? e.code() : ErrorCode::WriteError;
                } catch (const std::exception &e) {
                    LOG_E << "saving the vault index failed:" << e.what();
                } catch (...) {
                    LOG_E << "saving the vault index failed";
                }
                return ErrorCode::WriteError;
            });
            while (!task.isFinished())
                delay(100);
            if (task.result() != 0)
                LOG_E << "saving the vault index failed; it stays marked for saving";
        }
        if (!refreshText.isEmpty())
            emit vaultRefresh(refreshText);
    } catch (const VYRException &e) {
        if (e.code() == ErrorCode::ItemLocked)
            qDebug() << "Unexpected exception! The TryLocker should wait until the Vault item is unlocked by another thread.";
    }
}

// ---- index watching ------------------------------------------------------------

void VYRVault::addIndexWatcher(const QString &path, VYRItemContainer *owner)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    addIndexWatcher_imp(path, owner);
}

void VYRVault::addIndexWatcher_imp(const QString &path, VYRItemContainer *owner)
{
    // Below version 3 each index file is watched; from 3 on the idx folder.
    m_indexWatch->add(path, owner, m_version.load() < 3);
}

void VYRVault::removeIndexWatcher(const QString &path)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    removeIndexWatcher_imp(path);
}

void VYRVault::removeIndexWatcher_imp(const QString &path)
{
    // A folder saved for the first time has no index to unwatch yet.
    if (!m_indexWatch->remove(path, m_version.load() < 3))
        LOG_D << "Index file not found in watchlist";
}

void VYRVault::on_indexChanged(const QString &path)
{
    std::shared_ptr<Life> life = m_life;
    QThreadPool::globalInstance()->start([this, path, life] {
        QReadLocker running(&life->lock);
        if (life && life->alive.load())
            indexChanged(path);
    });
}

void VYRVault::indexChanged(const QString &path)
{
    try {
        // A link or FIFO in the place of an index is no index: it is
        // awaited as a missing one, never read.
        const bool dir = m_version.load() >= 3 && path == getIndexDirName();
        if (dir ? QFileInfo::exists(path) : VaultIndexWatch::stampOf(path).isRegular()) {
            indexFileChanged(path);
            return;
        }
        // A missing index must not go unnoticed: wait as long as it takes,
        // but in slices, so that a vault being deleted is not waited for.
        for (;;) {
            try {
                VYRItemTryLocker locker(this, true, 100);
                m_indexWatch->noteMissing(path, now());
                return;
            } catch (const VYRException &e) {
                if (e.code() != ErrorCode::ItemLocked || !m_life->alive)
                    throw;
            }
        }
    } catch (const VYRException &e) {
        LOG_E << "index change handling failed" << e.what();
    }
}

void VYRVault::indexFileChanged(const QString &path)
{
    // Most changes are our own saves: those are recognised without taking
    // the vault's write lock, which would hold up the drive and the views,
    // and without the lock of the index map, which the saves need.
    const bool dir = m_version.load() >= 3 && path == getIndexDirName();
    if (dir) {
        // Only the folder of the indexes is watched: a folder index that
        // went from it is noticed here, and the heartbeat reports it as
        // damage unless it comes back. Notices that come while the folder
        // is read are served by one more reading.
        if (!m_indexWatch->beginScan())
            return;
        auto scanning = qScopeGuard([this] { m_indexWatch->abandonScan(); });
        do {
            // The files the notices name, not the folder: a save of this
            // vault costs a look at the indexes it put in place.
            const VaultIndexWatch::Noticed noticed = m_indexWatch->takeNoticed(path);
            if (!noticed.whole && noticed.paths.isEmpty())
                continue;
            // A reading cut short (the lock not had) is done again with the
            // next notice: what it named is not forgotten.
            auto again = qScopeGuard([this, &path, &noticed] { m_indexWatch->noticeAgain(path, noticed); });
            const quint64 before = m_indexWatch->generation();
            const QStringList changed =
                m_indexWatch->changedIn(VaultIndexWatch::readNoticed(path, noticed), before, path, this, now());
            if (!changed.isEmpty()) {
                VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
                rescanIndexDir(path, changed);
            }
            again.dismiss();
        } while (m_indexWatch->endScan());
        scanning.dismiss();
        return;
    }
    if (m_indexWatch->isOurOwn(path, this))
        return;
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    VYRItemContainer *owner = m_indexWatch->owner(path);
    // Looked at again under the lock: a save may have put the file in
    // place since.
    if (!owner || m_indexWatch->isOurOwn(path, this))
        return;
    owner->load();
    const QString folder = owner->getVaultPath_imp();
    // The mount may keep names of the folder as missing.
    notifyMountedChange(folder.isEmpty() ? QStringLiteral("/") : folder);
    requestRefresh_imp(folder.isEmpty() ? QStringLiteral("/") : folder, false);
    if (m_version.load() < 3)
        m_indexWatch->watchPath(path);
    m_indexWatch->reenter(path, owner);
}

void VYRVault::rescanIndexDir(const QString &folder, const QStringList &paths)
{
    // Under the write lock no folder changes, but a save that serialised
    // before it may still put its files in place: those are no change.
    const quint64 before = m_indexWatch->generation();
    const QStringList changed =
        m_indexWatch->changedIn(VaultIndexWatch::readNames(paths), before, folder, this, now());
    for (const QString &path : changed) {
        VYRItemContainer *owner = m_indexWatch->owner(path);
        if (!owner || owner == this)
            continue;
        owner->load();
        requestRefresh_imp(owner->getVaultPath_imp(), false);
        m_indexWatch->reenter(path, owner);
    }
}

void VYRVault::noteMissingIndex(const QString &path, VYRItemContainer *owner)
{
    // Only the watch's own mutex: the folder's load may hold item locks.
    m_indexWatch->noteMissingIndex(path, owner, now());
}

QStringList VYRVault::damagedIndexPaths()
{
    return m_indexWatch->damagedPaths();
}

QStringList VYRVault::damagedFolderPaths()
{
    QStringList out;
    for (const QString &path : damagedIndexPaths()) {
        VYRItemContainer *owner = m_indexWatch->owner(path);
        out << (owner && owner != this ? owner->getPath() : path);
    }
    return out;
}

void VYRVault::clearDamagedItems()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    m_indexWatch->clearDamaged();
}

void VYRVault::deleteDamagedContainers()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    const QStringList damaged = damagedIndexPaths();
    for (const QString &path : damaged) {
        VYRItemContainer *owner = m_indexWatch->owner(path);
        if (!owner || owner == this)
            continue;
        owner->deleteAll();
        // Out of the tree and gone: nothing else holds the folder object.
        if (VYRItemContainer *parent = owner->parentContainer())
            parent->removeItemObject(owner);
        else
            delete owner;
    }
    m_indexWatch->clearDamaged();
}

void VYRVault::dropDamagedContainers()
{
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    const QStringList damaged = damagedIndexPaths();
    for (const QString &path : damaged) {
        VYRItemContainer *owner = m_indexWatch->owner(path);
        if (owner && owner != this)
            putOffFolderRepair_imp(owner, path);
    }
    m_indexWatch->clearDamaged();
}

void VYRVault::putOffFolderRepair_imp(VYRItemContainer *folder, const QString &indexPath)
{
    // The folder stays in its parent, whose saves keep its record: out
    // of the tree, the next save would drop it from the stored index,
    // and its files would be orphans that only a manual repair finds.
    // Unread, it is shown empty and never written: an index written
    // from what memory holds of it could hide its files from a repair.
    folder->unloadChildren_imp();
    folder->setLoaded(false);
    removeIndexWatcher_imp(indexPath);
    m_indexWatch->postpone(indexPath);
}

bool VYRVault::awaitsRepair(VYRItemContainer *folder)
{
    if (!folder || folder == this || folder->isLoaded())
        return false;
    return m_indexWatch->isPostponed(folder->getIndexFilePhysicalName(false));
}

void VYRVault::noteWriteAwaitingRepair(VYRItemContainer *folder)
{
    if (!folder)
        return;
    if (!m_indexWatch->firstRefusedWrite(folder->getIndexFilePhysicalName(false)))
        return;
    emit writeAwaitsRepair(this, folder->getPath());
}

void VYRVault::repairFinished()
{
    m_indexWatch->clearAll();
}


// ---- upgrade -------------------------------------------------------------------

int VYRVault::upgradeVault()
{
    qDebug() << "Upgrading the vault to version " << CurrentVersion;
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard());
    m_upgradeTarget.store(CurrentVersion);

    // Old index files are removed only once the new index and version file
    // are written: an interrupted upgrade leaves a vault that still loads.
    QStringList oldFiles;
    bool ok = true;
    bool cancel = false;
    visitContainers(
        [&](VYRItemContainer *container) {
            if (container == this || !ok)
                return;
            const QString oldName = container->getIndexFilePhysicalName(false);
            container->markModified(false);
            if (container->save_imp() != 0) {
                ok = false;
                return;
            }
            const QString newName = container->getIndexFilePhysicalName(true);
            if (oldName != newName) {
                removeIndexWatcher_imp(oldName);
                oldFiles << oldName;
            }
        },
        &cancel);
    if (!ok) {
        LOG_E << "upgrade failed while writing the folder indexes";
        return 1;
    }

    const int previousVersion = m_version.load();
    m_version.store(CurrentVersion);
    makeVaultSubfolder(getIndexDirName());
    if (saveVaultVersion() != 0) {
        m_version.store(previousVersion);
        return 1;
    }
    if (saveLocked(nullptr, {}) != 0) {
        // index.dat is still the old form: the version file must say so.
        m_version.store(previousVersion);
        saveVaultVersion();
        return 1;
    }
    m_indexWatch->watchPath(getIndexDirName());
    Brendle::FileUtils::removeListDelayedBelow(getPhysicalPath_imp(), oldFiles, false);
    return 0;
}

// ---- loading, timers and unloading --------------------------------------------

void VYRVault::setLoaded(bool loaded)
{
    if (isLoaded() == loaded)
        return;
    if (loaded && loadState() == LoadState::Unloading) {
        LOG_E << "the vault is being unloaded: it is not loaded again";
        return;
    }
    // A new vault is loaded without load(): it takes the lock here. The
    // lock outlives the loaded flag until unload(), as the save after
    // setLoaded(false) still writes the folder.
    if (loaded && !takeWriterLock()) {
        LOG_E << "the vault is open elsewhere, not loaded" << getPhysicalPath_imp();
        return;
    }
    if (loaded) {
        m_loaded.store(true);
        m_loadState.store(int(LoadState::Loaded));
        m_unloadedOnPurpose.store(false);
        m_hasTree.store(true);
        startDrive();
        startTimers();
    } else {
        // The tree stays loaded while the drive stops: the requests still
        // in flight end on it, and none of them loads it again.
        stopDrive();
        m_loaded.store(false);
        stopTimers();
    }
}

void VYRVault::startDrive()
{
    const int mode = MountType.load();
    bool mounted = false;
    {
        QMutexLocker fields(&m_fieldsMutex);
        mounted = m_driveWorker != nullptr;
    }
    if (mode == MountNone || mounted)
        return;
    LOG_D << "starting dokan";
    VaultDriveWorker *worker = VaultDriveWorker::create();
    if (!worker) {
        LOG_E << "dokan failed to start";
        return;
    }
    {
        QMutexLocker fields(&m_fieldsMutex);
        m_driveWorker = worker;
    }
    const int r = mode == MountFolder ? worker->mountDir(this) : worker->mountDisk(this);
    if (r != 0) {
        LOG_E << "dokan failed to start";
        // A failed mount is not reported as mounted. A notice may have
        // reached the worker meanwhile; an unload may have taken it out.
        if (VaultDriveWorker *taken = takeDriveWorker())
            taken->release();
    } else {
        LOG_D << "dokan started succesful";
    }
}

bool VYRVault::loadsOnDemand() const
{
    return loadState() != LoadState::Unloading && !m_unloadedOnPurpose.load();
}

void VYRVault::stopDrive()
{
    int state = int(LoadState::Loaded);
    m_loadState.compare_exchange_strong(state, int(LoadState::Unloading));
    VaultDriveWorker *worker = takeDriveWorker();
    if (!worker)
        return;
    LOG_D << "stopping dokan";
    if (worker->unmount() == 0)
        LOG_D << "dokan unmount succesful";
    worker->release();
}

void VYRVault::stopDrives(const QList<VYRItem *> &items)
{
    // Each drive waits for its own requests and its loop: one after the
    // other, those waits would add up.
    std::vector<std::thread> stops;
    for (VYRItem *item : items) {
        auto *vault = qobject_cast<VYRVault *>(item);
        if (vault && vault->isLoaded() && vault->isMounted())
            stops.emplace_back([vault] { vault->stopDrive(); });
    }
    for (std::thread &stop : stops)
        stop.join();
}

void VYRVault::startTimers()
{
    if (QThread::currentThread() != thread())
        return;
    m_schedule->start();
}

void VYRVault::stopTimers()
{
    if (QThread::currentThread() != thread()) {
        qDebug() << "Trying to stop the timers with the wrong thread!";
        return;
    }
    m_schedule->stop();
}

bool VYRVault::heartbeatActive() const
{
    return m_schedule->active();
}

void VYRVault::unload()
{
    LOG_D << "doing vault unload";
    m_loadState.store(int(LoadState::Unloading));
    m_unloadedOnPurpose.store(true);
    auto unloaded = qScopeGuard([this] { m_loadState.store(int(LoadState::Unloaded)); });
    setLoaded(false);
    waitForRemovals();
    // A clean end leaves the stored layout alone: what the journal holds
    // goes into the indexes (a failed save leaves it for the next load).
    if (m_hasTree.load() && holdsWriterLock() && VaultRecordJournal::anyIn(layout()))
        save();
    m_recordJournal.stop();
    m_hasTree.store(false);
    unloadChildren();
    {
        // Loaded again, a folder still damaged is asked about again.
        m_indexWatch->clearPostponed();
    }
    {
        // Deletions that no save wrote are undone by the next load.
        m_removals.clear();
    }
    // Saves end before the children go (they hold the vault's lock), the
    // removals they handed on before the folder is let go.
    waitForRemovals();
    releaseWriterLock();
}

bool VYRVault::takeWriterLock()
{
    const QString folder = getPhysicalPath_imp();
    // No folder: nothing is written anywhere.
    if (!QDir::isAbsolutePath(folder))
        return true;
    QMutexLocker locker(&m_writerLockMutex);
    const Brendle::VaultWriterLock::Result result = m_writerLock.acquire(QDir::cleanPath(folder));
    m_writerLockResult = result;
    switch (result) {
    case Brendle::VaultWriterLock::HeldHere:
    case Brendle::VaultWriterLock::HeldElsewhere:
        return false;
    case Brendle::VaultWriterLock::Taken:
    case Brendle::VaultWriterLock::NotPossible:
        // A folder that takes no lock file (read-only, say) is loaded
        // without one, as the settings folder is: its saves fail anyway.
    case Brendle::VaultWriterLock::NoRoom:
    case Brendle::VaultWriterLock::Unwritable:
        // Loaded to be read; saves wait for the lock (confirmWriter).
        break;
    }
    noteWriterState(folder);
    return true;
}

void VYRVault::releaseWriterLock()
{
    QMutexLocker locker(&m_writerLockMutex);
    m_writerLock.release();
}

bool VYRVault::holdsWriterLock() const
{
    QMutexLocker locker(&m_writerLockMutex);
    return m_writerLock.isHeld();
}

bool VYRVault::folderHoldsVaultFiles(const QString &folder)
{
    return Brendle::VaultLayout(folder).holdsVaultFiles();
}
