// The vault's side of the journal of record changes: appends for fsyncs
// through the drive, and the replay at the first load.
#include "vyrvault.h"

#include "fileutils.h"
#include "journalplaces.h"
#include "vaultrecordjournal.h"
#include "vyrcrypto.h"
#include "vyrlogger.h"

#include <QFile>
#include <QHash>
#include <QSet>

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
} // namespace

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
        for (const VaultRecordJournal::Entry &entry : replay.entries) {
            VYRItemContainer *container = this;
            QSet<QUuid> named;
            bool whole = true;
            for (int level = 0; container && level <= entry.chain.size(); ++level) {
                for (const VaultRecordJournal::Upsert &u : entry.upserts) {
                    if (u.level != level)
                        continue;
                    VYRItem *item = container->upsertJournalRecord(u.record, version, places);
                    if (!item)
                        whole = false;
                    else if (item->className() == VYRFileClass)
                        named.insert(item->getId());
                }
                if (level < entry.chain.size())
                    container = container->childFolderById(entry.chain.at(level), places);
            }
            if (!container)
                whole = false;
            for (const QUuid &id : qAsConst(named))
                newest[id] = QByteArray();
            for (const VaultRecordJournal::Content &c : entry.contents) {
                // Only the content of a file the entry itself names.
                if (named.contains(c.id) && c.bytes.size() >= VYRCrypto::FileHeaderSize)
                    newest[c.id] = c.bytes;
            }
            if (!whole)
                ++skipped;
        }
        for (auto it = newest.cbegin(); it != newest.cend(); ++it) {
            const QByteArray &bytes = it.value();
            if (bytes.isEmpty())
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
