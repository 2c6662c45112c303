// The vault's side of the journal of record changes: appends for fsyncs
// through the drive, and the replay at the first load.
#include "vyrvault.h"

#include "fileutils.h"
#include "journalplaces.h"
#include "vaultrecordjournal.h"
#include "vyrcrypto.h"
#include "vyrlogger.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <mutex>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool VYRVault::journalAccepts(quint64 *ticket)
{
    // The upgrade target is the stored version once the version file was
    // read: only a target above it is an upgrade on its way.
    if (m_version.load() < 3 || m_upgradeTarget.load() > m_version.load() || !m_hasTree.load())
        return false;
    if (!m_recordJournal.usable())
        return false;
    *ticket = m_recordJournal.ticket();
    return true;
}

quint64 VYRVault::journalTicket()
{
    if (m_version.load() < 3 || !m_hasTree.load() || !m_recordJournal.usable())
        return 0;
    return m_recordJournal.ticket();
}

int VYRVault::appendForDrive(const VaultRecordJournal::Entry &entry, quint64 ticket, const QUuid &file)
{
    // A copy of the folder may be running: the journal is the vault's too.
    const ChangeHold change(this);
    // Only the writer of the folder appends. An entry on the disk counts
    // only while the lock still stands after it: an instance that takes
    // the lock later replays the journal later, and reads it.
    if (!writerLockStands(WriterCheck::Held))
        return 3;
    const int r = m_recordJournal.append(entry, ticket, file);
    if (r == 0 && !writerLockStands(WriterCheck::Held))
        return 3;
    return r == 0 || r == 2 ? r : 1;
}

quint64 VYRVault::writeForDrive(const VaultRecordJournal::Entry &entry, quint64 ticket, bool *moved)
{
    // No wait for a save's tree: the caller holds the order mutex, which
    // the drive's changes take with folders held. The entry is built now,
    // under that mutex, so it is no older than what the save serialises.
    if (moved)
        *moved = false;
    if (!writerLockStands(WriterCheck::Interval))
        return 0;
    return m_recordJournal.write(entry, ticket, false, moved);
}

int VYRVault::finishForDrive(quint64 written, const QUuid &file, bool copied)
{
    const ChangeHold change(this);
    if (!writerLockStands(WriterCheck::Held))
        return 3;
    if (m_recordJournal.finish(written, file, copied) != 0)
        return 1;
    return writerLockStands(WriterCheck::Held) ? 0 : 3;
}

void VYRVault::noteJournaled(const QUuid &id, const Journaled &state, quint64 ticket)
{
    QHash<QUuid, Journaled> older; // freed after the lock is let go
    QMutexLocker locker(&m_journaledMutex);
    // Tickets only move on: an entry noted after a save moved past its
    // ticket says nothing about the generation appends go to now.
    if (ticket < m_journaledTicket)
        return;
    if (ticket > m_journaledTicket) {
        older.swap(m_journaled);
        m_journaledTicket = ticket;
    }
    m_journaled.insert(id, state);
}

void VYRVault::forgetJournaled()
{
    const quint64 ticket = m_recordJournal.ticket();
    QHash<QUuid, Journaled> older;
    QMutexLocker locker(&m_journaledMutex);
    if (ticket <= m_journaledTicket)
        return;
    older.swap(m_journaled);
    m_journaledTicket = ticket;
}

bool VYRVault::journaledAlready(const QUuid &id, const Journaled &state, quint64 ticket)
{
    QMutexLocker locker(&m_journaledMutex);
    const auto it = m_journaled.constFind(id);
    return ticket == m_journaledTicket && it != m_journaled.constEnd() && it->count >= state.count
           && it->size == state.size && it->timeNs == state.timeNs && it->writes == state.writes;
}

namespace {
// The journaled change open on this thread, if any.
thread_local VYRVault::JournaledChange *t_change = nullptr;
} // namespace

void VYRVault::noteDeparture(const QUuid &folder, const QString &name, const QUuid &item)
{
    if (t_change && t_change->m_vault == this) {
        t_change->m_departures.append({folder, name, item});
        return;
    }
    m_departures.note(folder, name, item);
}

void VYRVault::noteChangeCounted()
{
    if (t_change && t_change->m_vault == this) {
        ++t_change->m_counted;
        return;
    }
    m_departures.noteUnjournaled();
}

bool VYRVault::journalCoversTree() const
{
    return m_version.load() >= 3 && m_upgradeTarget.load() <= m_version.load() && m_hasTree.load()
           && m_recordJournal.usable() && m_departures.unjournaledSettled();
}

int VYRVault::syncJournal()
{
    if (!writerLockStands(WriterCheck::Held))
        return 3;
    if (!m_recordJournal.syncUpTo(m_recordJournal.writtenCount()))
        return 1;
    // As for an entry: synced entries count only while the lock stands.
    return writerLockStands(WriterCheck::Held) ? 0 : 3;
}

VYRVault::JournaledChange::JournaledChange(VYRVault *vault) : m_vault(vault)
{
    if (!vault || t_change)
        return;
    m_active = true;
    t_change = this;
}

VYRVault::JournaledChange::~JournaledChange()
{
    if (!m_active)
        return;
    if (!m_done && (m_counted > 0 || !m_departures.isEmpty()))
        fail();
    t_change = nullptr;
}

VYRVault::JournaledChange *VYRVault::JournaledChange::outer() const
{
    return !m_active && t_change && t_change->m_vault == m_vault ? t_change : nullptr;
}

void VYRVault::JournaledChange::upsert(VYRItem *item)
{
    if (JournaledChange *o = outer())
        return o->upsert(item);
    if (m_active && item)
        m_ops.append({Kind::Upsert, item, nullptr, item->getId()});
}

void VYRVault::JournaledChange::removed(VYRItemContainer *folder, const QUuid &id)
{
    if (JournaledChange *o = outer())
        return o->removed(folder, id);
    if (m_active && folder)
        m_ops.append({Kind::Removed, nullptr, folder, id});
}

void VYRVault::JournaledChange::moved(VYRItem *item, VYRItemContainer *from)
{
    if (JournaledChange *o = outer())
        return o->moved(item, from);
    if (m_active && item && from)
        m_ops.append({Kind::Moved, item, from, from->getId()});
}

void VYRVault::JournaledChange::written(VYRItem *item)
{
    if (JournaledChange *o = outer())
        return o->written(item);
    if (m_active && item)
        m_ops.append({Kind::Written, item, nullptr, item->getId()});
}

void VYRVault::JournaledChange::sizeFromContent()
{
    if (JournaledChange *o = outer())
        return o->sizeFromContent();
    m_sizeOnly = true;
}

void VYRVault::JournaledChange::fail()
{
    // What the change moved out of folders counts as the window's changes
    // do, and the journal waits for the save that holds it.
    for (const Departure &d : qAsConst(m_departures))
        m_vault->m_departures.note(d.folder, d.name, d.item);
    m_departures.clear();
    m_vault->m_departures.noteUnjournaled();
    m_vault->m_recordJournal.breakUntilSave();
}

bool VYRVault::JournaledChange::commit()
{
    if (!m_active || m_done)
        return true;
    m_done = true;
    t_change = nullptr;
    m_active = false;
    const auto failed = [this] {
        fail();
        return false;
    };
    if (m_ops.isEmpty())
        return (m_counted > 0 && !m_sizeOnly) || !m_departures.isEmpty() ? failed() : true;
    VYRVault *vault = m_vault;
    const int version = vault->m_version.load();
    if (!vault->journalCoversTree())
        return failed();
    std::lock_guard<std::mutex> order(vault->m_journalOrder);
    // One entry per folder the change touched, in the order first touched:
    // a move's entry names both folders.
    QList<VYRItemContainer *> folders;
    QHash<VYRItemContainer *, QList<const Op *>> byFolder;
    for (const Op &op : qAsConst(m_ops)) {
        // An item out of the tree by now (deleted while open, its parent
        // then the vault): its removal is an operation of its own.
        if (op.kind != Kind::Removed && op.item->isMarkedForDeletion())
            continue;
        VYRItemContainer *folder = op.kind == Kind::Removed ? op.folder : op.item->parentContainer();
        if (!folder)
            continue;
        if (!byFolder.contains(folder))
            folders.append(folder);
        byFolder[folder].append(&op);
    }
    const QByteArray boot = VaultRecordJournal::bootId();
    for (VYRItemContainer *folder : qAsConst(folders)) {
        VaultRecordJournal::Entry entry;
        entry.change = true;
        entry.boot = boot;
        QList<VYRItemContainer *> chain;
        VYRItemContainer *c = folder;
        for (; c && c != vault; c = c->parentContainer())
            chain.prepend(c);
        if (c != vault || chain.size() > VaultRecordJournal::MaxChain)
            return failed();
        QList<VaultDepartures::Arrival> arrivals;
        QString name;
        VYRItemContainer *parent = vault;
        for (int level = 0; level < chain.size(); ++level) {
            VYRItemContainer *f = chain.at(level);
            entry.chain.append(f->getId());
            entry.upserts.append({level, f->storedRecord(version, &name)});
            arrivals.append({parent->getId(), name, f->getId()});
            parent = f;
        }
        QSet<const VYRItem *> recorded;
        for (const Op *op : byFolder.value(folder)) {
            switch (op->kind) {
            case Kind::Removed:
                if (!entry.removals.contains(op->id))
                    entry.removals.append(op->id);
                continue;
            case Kind::Moved:
                entry.moves.append({op->item->getId(), op->id});
                break;
            case Kind::Written:
                entry.written.append(op->item->getId());
                break;
            case Kind::Upsert:
                break;
            }
            if (recorded.contains(op->item))
                continue;
            recorded.insert(op->item);
            entry.upserts.append({int(chain.size()), op->item->storedRecord(version, &name)});
            arrivals.append({folder->getId(), name, op->item->getId()});
        }
        if (entry.upserts.size() > VaultRecordJournal::MaxUpserts || vault->m_departures.meets(arrivals))
            return failed();
        if (vault->m_recordJournal.write(entry, 0, false) == 0)
            return failed();
    }
    // The entries say what left the folders.
    m_departures.clear();
    return true;
}

namespace {
// Writes a content file back from the bytes an entry holds; nothing when
// the file holds them already. In place: the generation that holds the
// bytes stays until a save after this replay, so a kill during the write
// is mended by the next load the same way. Only a regular file is opened
// (a link is not followed, a FIFO or device not waited on).
bool restoreContent(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok)
        errno = EINVAL;
    if (ok && st.st_size == bytes.size()) {
        QByteArray current(bytes.size(), Qt::Uninitialized);
        if (Brendle::FileUtils::readAllAt(fd, current.data(), current.size(), 0) == current.size() && current == bytes) {
            ::close(fd);
            return true;
        }
    }
    ok = ok && ::ftruncate(fd, bytes.size()) == 0 && Brendle::FileUtils::writeAllAt(fd, bytes.constData(), bytes.size(), 0)
         && ::fdatasync(fd) == 0;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}
// A content file's bytes on the disk, without following a link or
// opening anything but a regular file.
bool syncContent(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fdatasync(fd) == 0;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// The size of a regular content file, its folder opened without following
// a link (a link planted in either place changes no record); -1 otherwise.
qint64 contentFileSize(const QString &path)
{
    const QByteArray folder = QFile::encodeName(Brendle::FileUtils::absolutePath(path));
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return -1;
    struct stat st;
    const int r = ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW);
    const bool missing = r != 0 && errno == ENOENT;
    const bool ok = r == 0 && S_ISREG(st.st_mode);
    ::close(dir);
    return ok ? qint64(st.st_size) : missing ? -2 : -1;
}
} // namespace

bool VYRVault::writeEmptyContent(const QString &path, const QString &name)
{
    char nonce[8];
    if (!VYRCrypto::nonceBytes(nonce, sizeof nonce))
        return false;
    QByteArray header;
    QBuffer buffer(&header);
    buffer.open(QIODevice::WriteOnly);
    VYRKey key = m_key;
    if (VYRCrypto::writeFileHeader(&buffer, nonce, QDateTime::currentDateTimeUtc(), name, getCipherId(), &key) != 0
        || header.size() != VYRCrypto::FileHeaderSize)
        return false;
    return makeVaultSubfolder(Brendle::FileUtils::absolutePath(path)) && restoreContent(path, header);
}

void VYRVault::replayJournal(const QString &indexName)
{
    const Brendle::VaultLayout vaultFiles = layout();
    const QByteArray digest = VaultRecordJournal::digestOf(indexName);
    const VaultRecordJournal::Replay replay = VaultRecordJournal::read(vaultFiles, m_key, digest);
    for (const QString &line : replay.dropped)
        LOG_W << "journal of record changes:" << line;
    QList<QUuid> copies; // the files whose newest entry holds their bytes
    if (!replay.entries.isEmpty()) {
        LOG_D << "replaying" << replay.entries.size() << "journal entries";
        // Folders are read on demand as the entries reach them; the vault
        // itself is read already.
        const bool wasLoaded = m_loaded.exchange(true);
        QStringList folders;
        int skipped = 0;
        const int version = m_version.load();
        // The newest entry that names a file decides what its content file
        // holds: that entry's copy of the bytes, or, without one, what the
        // content file holds already (synced there after every older copy).
        // Written back once every entry is read, so that no older copy goes
        // over newer bytes, not even until a later entry is reached.
        QHash<QUuid, QByteArray> newest;
        JournalPlaces places(this);
        // Files whose content file holds newer bytes than the copy an entry
        // holds, written in this boot: kept, and synced before the fold
        // that removes the copy.
        QSet<QUuid> keepWritten;
        QSet<QUuid> namedFiles; // every file an entry named, for its size
        const QByteArray boot = VaultRecordJournal::bootId();
        for (const VaultRecordJournal::Entry &entry : replay.entries) {
            VYRItemContainer *container = this;
            QSet<QUuid> named;
            bool whole = true;
            QHash<QUuid, VYRItem *> arriving;
            QHash<QUuid, VYRItemContainer *> cameFrom;
            for (int level = 0; container && level <= entry.chain.size(); ++level) {
                const bool atLast = level == entry.chain.size();
                if (atLast) {
                    // Removals and moves first: a rename over another
                    // item takes the name it leaves.
                    for (const QUuid &id : entry.removals) {
                        if (!container->removeJournalItem(id, places))
                            whole = false;
                    }
                    for (const VaultRecordJournal::Move &m : entry.moves) {
                        VYRItemContainer *holder = places.holderOf(m.id);
                        if (holder == container)
                            continue; // replayed over indexes that hold the move
                        if (!holder)
                            continue; // made again from its record below
                        if (holder->getId() != m.from) {
                            whole = false;
                            continue;
                        }
                        if (VYRItem *item = holder->takeJournalItem(m.id, places)) {
                            arriving.insert(m.id, item);
                            cameFrom.insert(m.id, holder);
                        }
                    }
                }
                for (const VaultRecordJournal::Upsert &u : entry.upserts) {
                    if (u.level != level)
                        continue;
                    VYRItem *item = container->upsertJournalRecord(u.record, version, places,
                                                                   atLast ? &arriving : nullptr);
                    if (!item)
                        whole = false;
                    else if (item->className() == VYRFileClass)
                        named.insert(item->getId());
                }
                if (level < entry.chain.size())
                    container = container->childFolderById(entry.chain.at(level), places);
            }
            // A move whose record could not go in puts the item back where
            // it was: nothing is lost for a record left out.
            for (auto it = arriving.begin(); it != arriving.end(); ++it) {
                whole = false;
                VYRItemContainer *from = cameFrom.value(it.key());
                from->attachItem(it.value());
                places.place(it.value(), from);
            }
            if (!container)
                whole = false;
            for (const QUuid &id : qAsConst(named))
                namedFiles.insert(id);
            if (!entry.change) {
                for (const QUuid &id : qAsConst(named)) {
                    newest[id] = QByteArray();
                    keepWritten.remove(id);
                }
                for (const VaultRecordJournal::Content &c : entry.contents) {
                    // Only the content of a file the entry itself names.
                    if (named.contains(c.id) && c.bytes.size() >= VYRCrypto::FileHeaderSize)
                        newest[c.id] = c.bytes;
                }
            }
            if (!boot.isEmpty() && entry.boot == boot) {
                for (const QUuid &id : entry.written) {
                    if (!newest.value(id).isEmpty()) {
                        newest[id] = QByteArray();
                        keepWritten.insert(id);
                    }
                }
            }
            if (!whole)
                ++skipped;
        }
        for (auto it = newest.cbegin(); it != newest.cend(); ++it) {
            const QByteArray &bytes = it.value();
            if (bytes.isEmpty())
                continue;
            // A file a later entry removed keeps no content file.
            if (!places.holderOf(it.key()))
                continue;
            // Held until a save folds it, even when it cannot be written now.
            copies << it.key();
            const QString path = vaultFiles.contentFile(it.key());
            const QString folder = Brendle::FileUtils::absolutePath(path);
            if (!makeVaultSubfolder(folder) || !restoreContent(path, bytes)) {
                LOG_E << "journal of record changes: cannot write back" << path << std::strerror(errno);
                continue;
            }
            if (!folders.contains(folder))
                folders << folder;
        }
        // Newer than their copy and kept: on the disk before a save folds
        // the copy away. One that cannot be synced keeps its copy held.
        for (const QUuid &id : qAsConst(keepWritten)) {
            if (!syncContent(vaultFiles.contentFile(id))) {
                LOG_E << "journal of record changes: cannot sync" << vaultFiles.contentFile(id) << std::strerror(errno);
                copies << id;
            }
        }
        // A record the journal put in takes its content file's size, as
        // one from an index does at the load: a kill keeps the bytes of
        // the writes that the journal did not take.
        for (const QUuid &id : qAsConst(namedFiles)) {
            VYRItemContainer *holder = places.holderOf(id);
            if (!holder)
                continue;
            for (VYRItem *child : holder->children()) {
                if (child->getId() != id)
                    continue;
                qint64 size = contentFileSize(vaultFiles.contentFile(id));
                if (size == -2 || (size >= 0 && size < VYRCrypto::FileHeaderSize)) {
                    // A file made after the last save whose content file a
                    // crash of the machine took (the journal, synced for a
                    // later fsync, kept its record): it is listed empty, as
                    // a local file system leaves a file never synced.
                    if (writeEmptyContent(vaultFiles.contentFile(id), child->getName()))
                        size = VYRCrypto::FileHeaderSize;
                    else
                        LOG_E << "journal of record changes: cannot make" << vaultFiles.contentFile(id)
                              << std::strerror(errno);
                }
                if (size >= VYRCrypto::FileHeaderSize && size - VYRCrypto::FileHeaderSize != child->storedSize()) {
                    LOG_W << "journal of record changes: record size" << child->storedSize()
                          << "differs from the content, taking" << size - VYRCrypto::FileHeaderSize;
                    child->setSize(size - VYRCrypto::FileHeaderSize);
                    child->setDiskSize(size);
                    holder->markChildModified(child);
                }
                break;
            }
        }
        m_loaded.store(wasLoaded);
        if (!folders.isEmpty() && !Brendle::FileUtils::syncFiles(QStringList(), folders, false))
            LOG_E << "journal of record changes: the content written back could not be synced";
        if (skipped)
            LOG_W << "journal of record changes:" << skipped << "entries did not apply whole";
    }
    // What the replay renamed is in the generations it read, which later
    // ones follow.
    m_departures.settle(m_departures.serial());
    m_recordJournal.start(vaultFiles, m_key, digest, replay.lastGeneration, replay.read);
    m_recordJournal.holdCopies(copies);
}
