#include "drivesync.h"

#include "drivehandle.h"
#include "fileutils.h"
#include "vaultrecordjournal.h"
#include "vyrcrypto.h"
#include "drivelocks.h"
#include "drivesession.h"
#include "dokanlayer.h"
#include "vyrdokan.h"
#include "vyrfile.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QFile>
#include <QFileInfo>

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Drive {

int SyncGroup::share(const std::function<int()> &save, const std::function<bool()> &covered, bool *earlier)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const quint64 ticket = ++m_requested;
    for (;;) {
        if (m_covered >= ticket)
            return m_result;
        if (!m_running)
            break;
        m_changed.wait(lock);
        if (covered && m_covered < ticket && covered()) {
            if (earlier)
                *earlier = true;
            return 0;
        }
    }
    m_running = true;
    const quint64 serving = m_requested;
    lock.unlock();
    int r = 1;
    try {
        r = save();
    } catch (...) {
        lock.lock();
        m_running = false;
        lock.unlock();
        m_changed.notify_all();
        throw;
    }
    lock.lock();
    m_running = false;
    m_covered = serving;
    m_result = r;
    lock.unlock();
    m_changed.notify_all();
    return r;
}

bool SyncGroup::lastSaveFailed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_result != 0;
}

namespace {

constexpr quint64 kSaveMargin = 1024 * 1024;

// The bytes of an open file synced to the disk.
int syncFileData(int handle)
{
    if (::fdatasync(handle) == 0)
        return DokanStatus::Success;
    const int err = errno;
    LOG_E << "error during flush file buffers" << strerror(err);
    return err == ENOSPC || err == EDQUOT ? int(DokanStatus::DiskFull) : int(DokanStatus::GeneralFailure);
}

// The vault's indexes written and synced now, for an fsync.
int saveForSync(Session *session, const std::function<bool()> &covered = {}, bool *earlier = nullptr)
{
    VYRVault *vault = session->vault();
    try {
        if (session->syncGroup().share([vault] { return vault->saveForDrive(); }, covered, earlier) == 0)
            return DokanStatus::Success;
        // The save does not say why it failed. Less room than a few times
        // the index it writes (and a margin for the folders' indexes) is a
        // full disk for it.
        struct statvfs st;
        const QString path = vault->getPhysicalPath_imp();
        const QByteArray folder = QFile::encodeName(path);
        const quint64 needed = 2 * quint64(qMax<qint64>(0, QFileInfo(path + QStringLiteral("/index.dat")).size()))
            + kSaveMargin;
        if (::statvfs(folder.constData(), &st) == 0 && quint64(st.f_bavail) * st.f_frsize < needed)
            return DokanStatus::DiskFull;
        return DokanStatus::GeneralFailure;
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::GeneralFailure);
    }
}

// The folder's entries as the last durable save left them (false when a
// lock is busy: the save road answers then).
bool folderEntriesDurable(Session *session, const QString &path)
{
    VYRVault *vault = session->vault();
    try {
        LockChain held;
        const VYRItemContainer *folder = lockFolder(vault, path, false, ItemLockOwner::currentThread(), held);
        return folder && vault->entriesDurable(folder);
    } catch (const Busy &) {
    } catch (const VYRException &) {
    }
    return false;
}

// The fsync of a file whose record is not on the disk yet, made durable
// by one entry of the vault's journal: the file's record and those of new
// folders above it, and a small file's bytes as they are now (then the
// content file needs no sync of its own, nor its folder). kSaveInstead when
// the journal cannot take it now.
constexpr int kSaveInstead = 1 << 30;
// A save took the tree while the entry was built: built again with the
// records as they are after it.
constexpr int kBuildAgain = kSaveInstead + 1;

int journalEntryForSync(Session *session, State *s, int handle, quint64 needed);

int journalForSync(Session *session, State *s, int handle, quint64 needed)
{
    // A save moves the ticket on twice; a third try that still meets one
    // leaves the fsync to the save road.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int r = journalEntryForSync(session, s, handle, needed);
        if (r != kBuildAgain)
            return r;
    }
    return kSaveInstead;
}

int journalEntryForSync(Session *session, State *s, int handle, quint64 needed)
{
    VYRVault *vault = session->vault();
    const quint64 ticket = vault->journalTicket();
    if (ticket == 0)
        return kSaveInstead;
    struct stat st;
    if (::fstat(handle, &st) != 0)
        return DokanStatus::GeneralFailure;
    // Taken before the bytes are read: a write racing with this fsync moves
    // the count on, so the next fsync does not take this entry for its own.
    const quint64 writes = s->shared ? s->shared->writes.load() : 0;
    const VYRVault::Journaled state{needed, qint64(st.st_size),
                                    qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, writes};
    const QUuid itemId = s->item->getId();
    // This handle wrote nothing since its last sync, and the record and the
    // bytes are in an entry already (a change of another record moved the
    // folder's count on).
    if (s->synced && vault->journaledAlready(itemId, state, ticket))
        return DokanStatus::Success;
    quint64 accepted = 0;
    if (!vault->journalAccepts(&accepted))
        return kSaveInstead;
    if (accepted != ticket)
        return kBuildAgain;
    const QUuid id = itemId;
    // A small file's bytes go into the entry; a larger one's reach the disk
    // first, with its folder's entry (the file may be new).
    QByteArray bytes;
    bool inlined = false;
    if (st.st_size >= VYRCrypto::FileHeaderSize && st.st_size <= VaultRecordJournal::MaxInlineContent) {
        bytes.resize(int(st.st_size));
        inlined = ::pread(handle, bytes.data(), size_t(bytes.size()), 0) == st.st_size;
    }
    if (!inlined) {
        const int r = syncFileData(handle);
        if (r != DokanStatus::Success)
            return r;
        if (!Brendle::FileUtils::syncFiles(QStringList(), {Brendle::FileUtils::absolutePath(s->physical)}, false))
            return DokanStatus::GeneralFailure;
    }
    quint64 written = 0;
    {
        // Built and written in one hold of the order mutex, which the
        // drive's changes take too: the entry holds the records as they
        // are when it lands among theirs.
        std::lock_guard<std::mutex> lock(session->openItems().treeMutex());
        std::lock_guard<std::mutex> order(vault->journalOrder());
        VaultRecordJournal::Entry entry;
        QList<VYRItemContainer *> folders;
        VYRItemContainer *c = s->item->parentContainer();
        for (; c && !c->isVault(); c = c->parentContainer())
            folders.prepend(c);
        if (c != vault || folders.size() > VaultRecordJournal::MaxChain)
            return kSaveInstead;
        const int version = vault->getVersion();
        // The records the entry puts into folders, as they are named in it.
        QList<VaultDepartures::Arrival> arrivals;
        QString name;
        VYRItemContainer *parent = vault;
        for (int level = 0; level < folders.size(); ++level) {
            VYRItemContainer *folder = folders.at(level);
            entry.chain.append(folder->getId());
            if (parent->savedCount() < parent->recordChangeCount(folder)) {
                entry.upserts.append({level, folder->storedRecord(version, &name)});
                arrivals.append({parent->getId(), name, folder->getId()});
            }
            parent = folder;
        }
        entry.upserts.append({int(folders.size()), s->item->storedRecord(version, &name)});
        arrivals.append({parent->getId(), name, s->item->getId()});
        if (inlined)
            entry.contents.append({id, bytes});
        // A name another child left since the last save, or an item that
        // left a folder, that the journal does not hold: the save writes
        // both folders' indexes.
        if (vault->journalMeetsDeparture(arrivals))
            return kSaveInstead;
        bool moved = false;
        written = vault->writeForDrive(entry, ticket, &moved);
        if (moved)
            return kBuildAgain;
    }
    // A journal that cannot take the entry (a full disk, say) is left for
    // saves until the next one succeeds; the save says why it fails.
    if (written == 0)
        return kSaveInstead;
    const int appended = vault->finishForDrive(written, id, inlined);
    if (appended == 3)
        return DokanStatus::GeneralFailure;
    if (appended != 0)
        return kSaveInstead;
    vault->noteJournaled(itemId, state, ticket);
    return DokanStatus::Success;
}

} // namespace

} // namespace Drive

using namespace Drive;

int MirrorFlushFileBuffers(const QString &fileName, DokanFileInfo *info)
{
    LOG_D << "FlushFileBuffers on" << dokanPathToQString(fileName);
    State *s = stateOf(info);
    Session *session = s ? s->session : sessionOf(info);
    // Nothing synced can reach the disk once the vault's folder is gone.
    if (session && (session->refuseWhenFolderGone() || session->refuseWhenNotWriter(true)))
        return DokanStatus::GeneralFailure;
    if (!s && info && info->isDirectory && session) {
        // A folder synced: its index (and those of new folders above it)
        // reaches the disk, as a directory's entries do on fsync. One with
        // nothing new since the last durable save is answered at once.
        if (folderEntriesDurable(session, dokanPathToQString(fileName)))
            return DokanStatus::Success;
        // Every change through the drive is in the journal as it happens:
        // the entries written so far synced make the folder's durable.
        if (session->vault()->journalCoversTree()) {
            const int r = session->vault()->syncJournal();
            if (r == 0)
                return DokanStatus::Success;
            if (r == 3)
                return DokanStatus::GeneralFailure;
        }
        return saveForSync(session);
    }
    const int handle = s ? fd(s) : -1;
    if (handle < 0) {
        LOG_E << "error, no context or file not open during flush file buffers";
        return DokanStatus::GeneralFailure;
    }
    // The file's record, its size and times, lives in its folder's index
    // (and a new folder's in its parents'): those are made durable too,
    // unless a save since the record's last change already did. Changes to
    // other records, in its folder or elsewhere in the vault, are no reason
    // for a save: many programs syncing their own files at once would each
    // wait for the others' indexes.
    VYRItemContainer *folder = nullptr;
    quint64 needed = 0;
    {
        std::lock_guard<std::mutex> lock(session->openItems().treeMutex());
        folder = s->item->parentContainer();
        needed = folder ? folder->recordChangeCount(s->item) : 0;
    }
    // Deleted while open: no record to make durable, only the bytes.
    if (s->item->isMarkedForDeletion())
        return syncFileData(handle);
    const bool recordPending = !folder || folder->savedCount() < needed;
    std::unique_lock<std::mutex> inOrder;
    if (s->shared)
        inOrder = std::unique_lock<std::mutex>(s->shared->syncing);
    // A copy of the file's bytes that a generation still holds would be
    // written back by a load over what this fsync makes durable: the file
    // needs an entry of its own (its bytes as they are now, or none, which
    // cancels the older copy), or a save that begins after now and so
    // folds that generation away.
    const bool copyHeld = session->vault()->journalHoldsCopy(s->item->getId());
    if (!recordPending && !copyHeld && !session->syncGroup().lastSaveFailed()) {
        if (inOrder.owns_lock())
            inOrder.unlock();
        int r = syncFileData(handle);
        // Synced bytes count only while the lock stood after them, as an
        // entry of the journal does.
        if (r == DokanStatus::Success && session->refuseWhenNotWriter(true))
            r = DokanStatus::GeneralFailure;
        if (r == DokanStatus::Success)
            s->synced = true;
        return r;
    }
    if (!session->syncGroup().lastSaveFailed()) {
        const int r = journalForSync(session, s, handle, needed);
        if (r != kSaveInstead) {
            if (r == DokanStatus::Success)
                s->synced = true;
            return r;
        }
    }
    if (inOrder.owns_lock())
        inOrder.unlock();
    // The save syncs the content files written since the last one (this
    // one among them) before it puts an index in place: no sync of its own
    // then.
    // A save already running serves this fsync once it has put the
    // folder's index in place with every change counted so far; that save
    // may have synced the files before the last write, so the bytes are
    // synced here then.
    const auto covered = [session, s, folder, needed] {
        std::lock_guard<std::mutex> lock(session->openItems().treeMutex());
        return folder && s->item->parentContainer() == folder && folder->savedCount() >= needed;
    };
    bool earlier = false;
    int r = copyHeld ? saveForSync(session) : saveForSync(session, covered, &earlier);
    if (r == DokanStatus::Success && earlier)
        r = syncFileData(handle);
    if (r == DokanStatus::Success)
        s->synced = true;
    return r;
}
