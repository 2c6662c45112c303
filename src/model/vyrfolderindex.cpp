// Folder index files: each folder keeps the records of its children in an
// encrypted container file of its own, named after the folder's id.
#include "contentsizecheck.h"
#include "fileutils.h"
#include "indexcodec.h"
#include "storeddata.h"
#include "treelimits.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"
#include "vyrkey.h"
#include "vyrlogger.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <QThread>

#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// The index file's time as an instant: only compared with others, so a
// UTC value spares a zone conversion per folder.
QDateTime indexFileTime(const QString &path)
{
    qint64 created = 0, modified = 0;
    if (!Brendle::FileUtils::timesSinceEpoch(path, &created, &modified))
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC);
}

QString invalidClassText()
{
    return QCoreApplication::translate("MainWindowClass", "Invalid class name in archive.");
}
}

QString indexWriteErrorText(int openResult, const QString &fileError)
{
    if (openResult == VYRCryptoFile::NoRandomBytes)
        return QCoreApplication::translate("VYRVault", "no random numbers could be had for the encryption");
    if (!fileError.isEmpty() && fileError != QLatin1String("Unknown error"))
        return fileError;
    return QCoreApplication::translate("VYRVault", "the file could not be written");
}

QString VYRItemContainer::getIndexFilePhysicalName(bool withUpgradeTarget) const
{
    VYRItemContainer *vault = getVaultContainer();
    if (!vault) {
        LOG_E << "getFullPhysicalFileName failed";
        return QString();
    }
    return calculateIndexPath(vault, withUpgradeTarget);
}

QString VYRItemContainer::calculateIndexPath(VYRItemContainer *vault, bool withUpgradeTarget) const
{
    return Brendle::VaultLayout(vault->getPhysicalPath_imp())
        .folderIndexFile(getId(), vault->getVersion(withUpgradeTarget));
}

void VYRItemContainer::serialize(QDataStream &out, int version)
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    serialize_imp(out, version);
}

void VYRItemContainer::serialize_imp(QDataStream &out, int version)
{
    // The caller holds the parent, not this folder: the drive may be adding
    // to it under its write lock. Its children, sizes and hash are read
    // under its own read lock, never beside such a change.
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    // The folder's own index goes first: writing it settles the size and
    // hash that its record in the parent carries. A change marks its folder
    // and every folder above it until their indexes are written, so an
    // unmarked folder has nothing to write below it: its subtree is not
    // visited, and a save costs what changed, not the size of the vault.
    if (version >= 2)
        m_lastSaveResult.store(isModified_imp() ? saveLocked() : 0);
    if (isModified_imp() && isLoaded())
        setHash(calculateHash());
    VYRItem::serialize_imp(out, version);
    if (version < 2) {
        for (VYRItem *child : qAsConst(m_children))
            child->serialize_imp(out, version);
    }
}

int VYRItemContainer::saveLocked()
{
    try {
        VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
        const int r = save_imp();
        m_lastSaveResult.store(r);
        return r;
    } catch (const VYRException &e) {
        LOG_E << "could not save" << VYRLogger::item(getName()) << e.message();
        m_lastSaveResult.store(1);
        return 1;
    }
}

int VYRItemContainer::save()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    const int r = save_imp();
    m_lastSaveResult.store(r);
    return r;
}

// One folder index, serialised and waiting to be written.
struct PendingIndexWrite
{
    VYRItemContainer *container = nullptr; // valid while state->alive
    VYRItemContainer *vault = nullptr;     // outlives every save of its folders
    std::shared_ptr<VYRItemContainer::IndexFileState> state;
    QString indexPath;
    QString tmpPath;
    QString watchPath;
    QString headerName;
    QByteArray records;
    int version = 0;
    int cipherId = 0;
    VYRKey key{QString()}; // the vault's, set before the write: no random key made to be thrown away
    quint64 serial = 0;
    // Why the write failed, for the user.
    mutable QString error;

    // Encrypts and writes the temporary file, syncs it and puts it in place.
    int write() const;
    // The same in two steps, for many files with one sync between: the
    // temporary file written (and synced when sync is set), then renamed
    // over the index. 0 success, 1 failure, 2 the folder is gone.
    int writeTemporary(bool sync) const;
    int install() const;
    int fail(VYRCryptoFile *file) const;
};

namespace {
thread_local std::vector<PendingIndexWrite> *t_batch = nullptr;
}

struct IndexWriteBatch::Data
{
    std::vector<PendingIndexWrite> writes;
    std::vector<PendingIndexWrite> *outer = nullptr;
    // For each write after prepare(): 0 its temporary waits on the disk,
    // 1 failed, 2 nothing to write (the folder went), 3 put in place or
    // dropped.
    std::vector<int> written;
    // The reason of the first write that failed.
    QString error;

    void noteError()
    {
        if (!error.isEmpty())
            return;
        for (const PendingIndexWrite &w : writes) {
            if (!w.error.isEmpty()) {
                error = w.error;
                return;
            }
        }
    }

    // Every temporary still waiting goes; its folder stays marked.
    void dropTemporaries()
    {
        for (size_t i = 0; i < written.size(); ++i) {
            if (written[i] != 0)
                continue;
            std::lock_guard<std::mutex> guard(writes[i].state->mutex);
            if (writes[i].state->alive)
                writes[i].fail(nullptr);
            else
                Brendle::FileUtils::removeFileBelow(Brendle::VaultLayout::folderOf(writes[i].tmpPath),
                                                    writes[i].tmpPath, false);
            written[i] = 3;
        }
    }
};

IndexWriteBatch::IndexWriteBatch() : d(new Data)
{
    d->outer = t_batch;
    t_batch = &d->writes;
}

IndexWriteBatch::~IndexWriteBatch()
{
    if (t_batch == &d->writes)
        t_batch = d->outer;
    d->dropTemporaries();
}

bool IndexWriteBatch::isEmpty() const
{
    return d->writes.empty();
}

namespace {
// Runs work(i) for every i below count on this thread and a few helpers,
// one helper for every few items: each index is written, and put in place,
// on its own, and a save with many of them spends most of its time waiting
// for the disk one file after the other (on some disks every rename over an
// old index also waits for the blocks it frees to be discarded).
template <typename Work>
void runShared(size_t count, const Work &work)
{
    constexpr size_t kPerThread = 4;
    // Asked once: the answer is read from the system at every call.
    static const int cores = qBound(1, QThread::idealThreadCount(), 4);
    const int threads = int(qBound<size_t>(1, count / kPerThread, size_t(cores)));
    std::atomic<size_t> next{0};
    const auto share = [&] {
        for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            work(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(share);
    share();
    for (std::thread &helper : helpers)
        helper.join();
}
}

void IndexWriteBatch::writeTemporaries(std::vector<int> &written)
{
    // Compressing is most of the work of a large save, and each index is
    // compressed on its own. The bytes are the same whichever thread makes
    // them.
    runShared(d->writes.size(), [&](size_t i) { written[i] = d->writes[i].writeTemporary(false); });
}

int IndexWriteBatch::prepare(bool sync)
{
    if (t_batch == &d->writes)
        t_batch = d->outer;
    // Every temporary file first, then one sync of them and their folders
    // (with the content files written since the last save, which the
    // indexes name): they reach the disk together. The indexes of one save
    // belong together (an item moved between folders leaves one index and
    // enters another), so when one cannot be written none is put in place.
    d->written.assign(d->writes.size(), 1);
    writeTemporaries(d->written);
    QStringList temporaries, folders;
    bool failed = false;
    for (size_t i = 0; i < d->writes.size(); ++i) {
        if (d->written[i] == 1)
            failed = true;
        else if (d->written[i] == 0) {
            temporaries << d->writes[i].tmpPath;
            const QString folder = Brendle::FileUtils::absolutePath(d->writes[i].tmpPath);
            if (!folders.contains(folder))
                folders << folder;
        }
    }
    if (sync && !failed && !temporaries.isEmpty() && !Brendle::FileUtils::syncFiles(temporaries, folders))
        failed = true;
    if (failed) {
        d->noteError();
        if (d->error.isEmpty())
            d->error = indexWriteErrorText(0, qt_error_string(errno));
        d->dropTemporaries();
        return 1;
    }
    return 0;
}

QString IndexWriteBatch::errorString() const
{
    return d->error;
}

QList<QPair<QString, QString>> IndexWriteBatch::prepared() const
{
    QList<QPair<QString, QString>> files;
    for (size_t i = 0; i < d->written.size(); ++i) {
        if (d->written[i] == 0)
            files.append({d->writes[i].tmpPath, d->writes[i].indexPath});
    }
    return files;
}

namespace {
std::atomic<void (*)(int)> g_installStepHook{nullptr};
}

void IndexWriteBatch::setInstallStepHook(void (*hook)(int installed))
{
    g_installStepHook.store(hook);
}

int IndexWriteBatch::install()
{
    // The order does not matter: the list of pending indexes has every one
    // of them put in place after a kill.
    std::atomic<int> result{0};
    std::atomic<int> installed{0};
    if (auto hook = g_installStepHook.load())
        hook(0);
    runShared(d->written.size(), [&](size_t i) {
        if (d->written[i] != 0)
            return;
        if (d->writes[i].install() == 1)
            result.store(1);
        d->written[i] = 3;
        if (auto hook = g_installStepHook.load())
            hook(installed.fetch_add(1) + 1);
    });
    if (result.load() != 0)
        d->noteError();
    d->writes.clear();
    d->written.clear();
    return result.load();
}

int IndexWriteBatch::commit()
{
    if (prepare() != 0) {
        d->writes.clear();
        d->written.clear();
        return 1;
    }
    return install();
}

int PendingIndexWrite::fail(VYRCryptoFile *file) const
{
    if (file)
        file->close();
    Brendle::FileUtils::removeFileBelow(Brendle::VaultLayout::folderOf(tmpPath), tmpPath, false);
    container->m_lastSaveResult.store(1);
    // The folder and its ancestors stay marked for the next save.
    container->markModified(false);
    return 1;
}

int PendingIndexWrite::write() const
{
    // Content files not yet synced are synced with the index that names them.
    const bool withPending = Brendle::FileUtils::hasPendingSync();
    const int r = writeTemporary(!withPending);
    if (r != 0)
        return r == 2 ? 0 : 1;
    if (withPending && !Brendle::FileUtils::syncFiles({tmpPath}, {})) {
        std::lock_guard<std::mutex> guard(state->mutex);
        if (state->alive)
            return fail(nullptr);
        Brendle::FileUtils::removeFileBelow(Brendle::VaultLayout::folderOf(tmpPath), tmpPath, false);
        return 0;
    }
    return install();
}

int PendingIndexWrite::writeTemporary(bool sync) const
{
    // The folder may be deleted while its index is written: the state keeps
    // that from happening in the middle, and a deleted folder gets no file.
    std::lock_guard<std::mutex> guard(state->mutex);
    if (!state->alive)
        return 2;
    VYRCryptoFile file(tmpPath);
    file.keepBelow(Brendle::VaultLayout::folderOf(tmpPath));
    VYRKey fileKey = key;
    const int r = file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, &fileKey, version, headerName);
    if (r != 0) {
        LOG_E << "could not write index list" << r << file.errorString();
        error = indexWriteErrorText(r, file.errorString());
        return fail(nullptr);
    }
    const QByteArray payload = Brendle::IndexCodec::frame(records, version);
    bool written = file.write(payload) == payload.size();
    written = written && file.flush();
    if (written && sync && ::fsync(file.handle()) != 0) {
        error = indexWriteErrorText(0, qt_error_string(errno));
        written = false;
    }
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        LOG_E << "could not write index list" << tmpPath << file.errorString();
        if (error.isEmpty())
            error = indexWriteErrorText(0, file.errorString());
        return fail(&file);
    }
    return 0;
}

int PendingIndexWrite::install() const
{
    std::lock_guard<std::mutex> guard(state->mutex);
    if (!state->alive) {
        // Deleted after its index was written: no file for it.
        Brendle::FileUtils::removeFileBelow(Brendle::VaultLayout::folderOf(tmpPath), tmpPath, false);
        return 2;
    }
    vault->removeIndexWatcher_imp(indexPath);
    if (!Brendle::FileUtils::replaceFileBelow(vault->getPhysicalPath_imp(), tmpPath, indexPath)) {
        error = indexWriteErrorText(0, qt_error_string(errno));
        LOG_E << "rename" << tmpPath << "to" << indexPath << "failed" << error;
        if (QFileInfo::exists(watchPath))
            vault->addIndexWatcher_imp(watchPath, container);
        return fail(nullptr);
    }
    container->setIndexTime(indexFileTime(indexPath));
    vault->addIndexWatcher_imp(watchPath, container);
    // Only the changes serialised here are on disk; a later one keeps the
    // folder marked.
    quint64 saved = container->m_savedSerial.load();
    while (saved < serial && !container->m_savedSerial.compare_exchange_weak(saved, serial)) {
    }
    container->forgetSavedChanges(serial);
    container->m_lastSaveResult.store(0);
    return 0;
}

int VYRItemContainer::save_imp()
{
    int result = 0;
    if (!(isModified_imp() && isLoaded())) {
        for (VYRItem *child : qAsConst(m_children)) {
            if (child->className() == VYRFolderClass
                && static_cast<VYRItemContainer *>(child)->saveLocked() != 0)
                result = 1;
        }
        storeSize(getSize_imp());
        return result;
    }

    LOG_D << "saving folder " << getName();
    VYRItemContainer *vault = getVaultContainer();
    if (!vault) {
        LOG_E << "getFullPhysicalFileName failed";
        LOG_E << "getVault failed";
        return 1;
    }
    PendingIndexWrite w;
    w.container = this;
    w.vault = vault;
    w.state = m_indexState;
    w.indexPath = calculateIndexPath(vault, true);
    w.tmpPath = Brendle::VaultLayout::folderIndexTemporary(w.indexPath);
    w.watchPath = calculateIndexPath(vault, false);
    w.headerName = getVaultPath_imp() + QLatin1Char('/');
    if (!makeVaultSubfolder(Brendle::FileUtils::absolutePath(w.indexPath))) {
        LOG_E << "could not create the folder of" << w.indexPath;
        return 1;
    }
    w.version = vault->getVersion(true);
    w.cipherId = vault->getCipherId();
    w.key = vault->getKey();

    // Two saves of one folder must not share the temporary file.
    std::lock_guard<std::mutex> saveGuard(m_saveMutex);
    // Only the changes made before this point are in the file; a later
    // change keeps the folder marked.
    w.serial = m_changeSerial.load();

    vault->notifySyncProgress(QCoreApplication::translate("VYRItemContainer", "Updating folder info")
                              + QLatin1Char(' ') + getFullPath_imp());
    {
        // About a record's length for each child: the buffer grows rarely.
        w.records.reserve(m_children.size() * 160);
        QBuffer buffer(&w.records);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        Brendle::IndexCodec::setFormat(stream);
        const RecordParent parentPath(this, getFullPath_imp());
        for (VYRItem *child : qAsConst(m_children)) {
            child->serialize_imp(stream, w.version);
            if (child->className() == VYRFolderClass
                && static_cast<VYRItemContainer *>(child)->lastSaveResult() != 0) {
                // The child stays marked, and so does this folder (its
                // change count moved on).
                static_cast<VYRItemContainer *>(child)->markModified(false);
                result = 1;
            }
        }
        if (stream.status() != QDataStream::Ok) {
            LOG_E << "could not serialise folder" << VYRLogger::item(getName());
            return 1;
        }
    }
    invalidateSize();
    storeSize(getSize_imp());
    if (t_batch) {
        t_batch->push_back(std::move(w));
        return result;
    }
    // Put in place outside a save of the vault: no sync of the idx folder
    // follows, so no fsync of a folder relies on it before a save's does.
    if (VYRVault *v = vault->toVault())
        v->noteInstallOutsideSave();
    return w.write() != 0 ? 1 : result;
}

int VYRItemContainer::load()
{
    // A reload replaces child objects: none of them may be held elsewhere.
    VYRItemTryLocker locker(this, true, VYRLockTimeouts::standard(), isLoaded());
    std::lock_guard<std::recursive_mutex> guard(m_loadMutex);
    return load_imp();
}

int VYRItemContainer::load_imp()
{
    LOG_D << "loading folder" << getFullPath_imp();
    VYRItemContainer *vault = getVaultContainer();
    if (!vault) {
        LOG_E << "getVault failed";
        return 1;
    }
    const QString indexPath = calculateIndexPath(vault, false);
    VYRCryptoFile file(indexPath);
    file.keepBelow(vault->getPhysicalPath_imp());
    int cipherId = vault->getCipherId();
    int headerVersion = 0;
    VYRKey key = vault->getKey();
    const int r = file.open(QIODevice::ReadOnly, &cipherId, &key, &headerVersion,
                            QStringLiteral("Load header"));
    if (r != 0) {
        // Shorter than both headers: damaged, whatever the key (the open
        // calls it a wrong key).
        const qint64 headerBytes = VYRCrypto::FileHeaderSize + VYRCryptoFile::HeaderSize
                                   + VYRCryptoFile::KeyCheckSize;
        if (QFileInfo::exists(indexPath) && QFileInfo(indexPath).size() < headerBytes) {
            LOG_E << "could not read index file. crypto read returned" << VYRCryptoFile::ShortHeader;
            return 1;
        }
        LOG_E << "could not read index file. crypto read returned" << r;
        // A folder whose index went while the application was closed is
        // damage as much as one that goes while it runs.
        if (vault != this && !QFileInfo::exists(indexPath)) {
            if (auto *owner = qobject_cast<VYRVault *>(vault))
                owner->noteMissingIndex(indexPath, this);
        }
        return r == VYRCryptoFile::WrongKey ? ErrorCode::WrongKey : 1;
    }
    const QByteArray raw = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        LOG_E << "could not read index file" << indexPath << file.errorString();
        return 1;
    }
    file.close();

    // The payload form follows the header, which the writer set from the
    // same version; the vault's own version can lag behind during an upgrade.
    if (headerVersion != vault->getVersion())
        LOG_W << "index file version" << headerVersion << "differs from the vault version"
              << vault->getVersion() << indexPath;
    // A version 3 payload is inflated piece by piece and its records are
    // read as they come, so that the content files are looked at while the
    // rest is inflated.
    Brendle::IndexCodec::Reader payload(raw, headerVersion);
    if (!payload.framed()) {
        LOG_E << "damaged index file" << indexPath;
        return 1;
    }

    const QList<VYRItem *> oldChildren = m_children;
    const quint64 changeSerial = m_changeSerial.load();
    const quint64 savedSerial = m_savedSerial.load();
    QList<VYRItem *> items;
    const auto rollBack = [&] {
        const QSet<VYRItem *> kept(oldChildren.begin(), oldChildren.end());
        for (VYRItem *item : qAsConst(items)) {
            if (!kept.contains(item))
                delete item;
        }
        items.clear();
        m_children = oldChildren;
        nameIndexReset();
        m_changeSerial.store(changeSerial);
        m_savedSerial.store(savedSerial);
    };
    // The file records are checked against their content files while the
    // rest of the index is read.
    ContentSizeCheck sizeCheck(vault->getPhysicalPath_imp());
    const auto take = [&](VYRItem *item) {
        if (!item)
            throw VYRException(invalidClassText());
        items.append(item);
        if (item->className() == VYRFileClass)
            sizeCheck.add(static_cast<VYRFile *>(item));
    };
    // Reads the records from offset on, straight from the bytes; a record
    // cut short by the end of what is there so far waits for more unless
    // this is all. False for a damaged record.
    const auto readRecords = [&](const char *data, int size, bool all, int *offset) {
        StoredBytesReader reader(data + *offset, size - *offset);
        while (!reader.atEnd()) {
            const char *start = reader.position();
            VYRItem *item = createItemFromRecord(reader, headerVersion, this);
            if (reader.status() != QDataStream::Ok) {
                delete item;
                *offset = int(start - data);
                return reader.status() == QDataStream::ReadPastEnd && !all;
            }
            take(item);
        }
        *offset = size;
        return true;
    };
    constexpr int kInflateStep = 4096;
    bool damaged = false;
    std::unique_ptr<VYRException> thrown;
    try {
        int offset = 0;
        if (headerVersion >= 2) {
            for (bool more = true; more && !damaged;) {
                more = payload.more(kInflateStep);
                damaged = !readRecords(payload.data(), payload.size(), !more, &offset);
            }
        } else {
            // Records of version 1 name their folders by path.
            QDataStream in(raw);
            Brendle::IndexCodec::setFormat(in);
            while (!in.atEnd() && !damaged) {
                VYRItem *item = createItemFromStream(in, headerVersion, this);
                damaged = in.status() != QDataStream::Ok;
                if (damaged)
                    delete item;
                else
                    take(item);
            }
        }
    } catch (const VYRException &e) {
        thrown.reset(new VYRException(e));
    }
    // A stream that cannot be inflated is reported as such, whatever its
    // first records held.
    if (damaged || thrown) {
        while (payload.more(kInflateStep)) {
        }
    }
    if (payload.damaged()) {
        rollBack();
        LOG_E << "damaged index file, cannot uncompress" << indexPath;
        return 1;
    }
    if (thrown) {
        rollBack();
        throw *thrown;
    } else if (damaged) {
        rollBack();
        LOG_E << "damaged index file, record cut short" << indexPath;
        return 1;
    }

    // A folder below the deepest level is what no save of ours writes: the
    // index is damaged (or made to exhaust every walk of the tree).
    if (folderLevel() >= Brendle::MaxFolderDepth
        && std::any_of(items.cbegin(), items.cend(),
                       [](const VYRItem *item) { return item->className() == VYRFolderClass; })) {
        rollBack();
        LOG_E << "damaged index file, folders nested deeper than" << Brendle::MaxFolderDepth
              << "levels" << indexPath;
        return 1;
    }
    unloadChildren_imp();
    m_children = items;
    nameIndexReset();
    // What needs no sizes is done while the content files are looked at.
    setIndexTime(indexFileTime(indexPath));
    vault->addIndexWatcher_imp(indexPath, this);
    const bool sizesChanged = sizeCheck.apply();
    setLoaded(true);
    m_savedSerial.store(m_changeSerial.load());
    if (sizesChanged) {
        invalidateSize();
        markModified(false); // the index is written again with the true sizes
    }
    return 0;
}

static_assert(int(Brendle::IndexCodec::FileRecord) == VYRFileClass
                  && int(Brendle::IndexCodec::FolderRecord) == VYRFolderClass,
              "records carry the item kinds");

namespace {
VYRItem *makeItem(qint32 kind, VYRItemContainer *container)
{
    if (kind == VYRFolderClass)
        return new VYRFolder(container, QStringLiteral("load"), VYRItem::FromRecord());
    if (kind == VYRFileClass)
        return new VYRFile(container, VYRItem::FromRecord());
    return nullptr;
}

// A discarded object must not unregister the index watch of the object
// that shares its id.
void discard(VYRItem *doomed)
{
    doomed->setParentContainer(nullptr);
    delete doomed;
}
}

VYRItem *VYRItemContainer::createItemFromStream(QDataStream &in, int version,
                                                VYRItemContainer *container)
{
    qint32 kind = 0;
    QString parentPath;
    if (!Brendle::IndexCodec::readRecordHead(in, &kind, &parentPath))
        return nullptr;
    VYRItem *item = makeItem(kind, container);
    if (!item)
        return nullptr;
    item->deserialize(in, version);
    if (in.status() != QDataStream::Ok) {
        discard(item);
        return nullptr;
    }
    return placeReadItem(item, parentPath, version, container);
}

VYRItem *VYRItemContainer::createItemFromRecord(StoredBytesReader &in, int version,
                                                VYRItemContainer *container)
{
    // The parent path only matters to version 1, which is read by the
    // stream.
    Brendle::IndexCodec::Record r;
    if (!Brendle::IndexCodec::readRecord(in, version, &r))
        return nullptr;
    VYRItem *item = makeItem(r.kind, container);
    item->assignRecord(r.name, r.id, r.size, r.diskSize, r.created, r.modified, r.hash);
    return placeReadItem(item, QString(), version, container);
}

VYRItem *VYRItemContainer::placeReadItem(VYRItem *item, const QString &parentPath, int version,
                                         VYRItemContainer *container)
{
    // Names from a file become parts of disk paths: a damaged or forged
    // index must not lead out of the destination.
    if (!isValidName(item->getName()) || item->getId().isNull()) {
        LOG_E << "invalid name or id in index record" << item->getName();
        discard(item);
        throw VYRException(ErrorCode::InvalidFileName);
    }
    const int kind = item->className();
    if (version < 2 && kind == VYRFolderClass)
        static_cast<VYRItemContainer *>(item)->setLoaded(true); // its children stand inline

    VYRItemContainer *target = container;
    if (version < 2) {
        QStringList parts = parentPath.split(QLatin1Char('/'));
        if (!parts.isEmpty() && parts.first() == container->getName())
            parts.removeFirst();
        target = container->getFolderByPath_imp(parts.join(QLatin1Char('/')));
        if (!target) {
            LOG_E << "index record without its folder" << parentPath;
            discard(item);
            throw VYRException(invalidClassText());
        }
        item->setParentContainer(target);
    }
    // Version 1 nests every folder inline (later versions are checked per
    // folder index by the reader).
    if (version < 2 && kind == VYRFolderClass && target->getVaultContainer()
        && target->folderLevel() >= Brendle::MaxFolderDepth) {
        LOG_E << "damaged index, folders nested deeper than" << Brendle::MaxFolderDepth << "levels";
        discard(item);
        throw VYRException(folderTooDeepText());
    }
    if (!target->m_children.isEmpty()) {
        if (VYRItem *existing = target->findEqualChild(item)) {
            target->m_children.removeOne(existing);
            target->nameIndexReset();
            target->markModified(false);
            discard(item);
            item = existing;
        }
    }
    if (version < 2)
        target->attachItemLocked(item);
    return item;
}

void upgradeFolderIndex(VYRItemContainer *container)
{
    const QString oldPath = container->getIndexFilePhysicalName(false);
    container->markModified(false);
    if (container->save_imp() != 0) {
        // The old index stays where the vault still reads it.
        LOG_E << "could not upgrade the index of" << container->getName();
        return;
    }
    if (oldPath != container->getIndexFilePhysicalName(true)) {
        if (VYRItemContainer *vault = container->getVaultContainer()) {
            vault->removeIndexWatcher_imp(oldPath);
            Brendle::FileUtils::removeListDelayedBelow(vault->getPhysicalPath_imp(), {oldPath}, false);
        }
    }
}
