// The vault as the one writer of its folder: what a save checks first.

#include "vyrvault.h"

#include "vaultindexwatch.h"
#include "vaultlayout.h"
#include "vyrlogger.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace {

qint64 monotonicMs()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The folder itself: one renamed away, with another put at its path, is
// another inode.
QString folderId(const QString &folder)
{
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(st.st_dev).arg(st.st_ino);
}

} // namespace

int VYRVault::writerLockResult() const
{
    QMutexLocker locker(&m_writerLockMutex);
    return m_writerLockResult;
}

void VYRVault::noteWriterState(const QString &folder)
{
    // Only as the tree is loaded: later, what another writer saved while
    // this vault had no lock must still show.
    if (m_hasTree.load())
        return;
    m_writerLockLost.store(false);
    m_writerLockCheckedMs.store(0);
    m_loadedFolderId = folderId(folder);
    m_refusalTold.clear();
}

bool VYRVault::confirmWriter()
{
    const QString folder = QDir::cleanPath(getPhysicalPath_imp());
    QString refusal;
    bool tell = false;
    {
        QMutexLocker locker(&m_writerLockMutex);
        if (!m_loadedFolderId.isEmpty() && folderId(folder) != m_loadedFolderId) {
            refusal = tr("the vault folder was replaced by another folder");
        } else if (!m_writerLock.isHeld() || !m_writerLock.isOwn()) {
            // No lock since the load (full disk, read-only folder), or its
            // file was deleted or replaced from outside.
            const Brendle::VaultWriterLock::Result result =
                m_writerLock.isHeld() ? m_writerLock.renew() : m_writerLock.acquire(folder);
            switch (result) {
            case Brendle::VaultWriterLock::Taken:
                // Without the lock another writer may have saved meanwhile:
                // its index is not written over.
                if (!m_indexWatch->isOursStill(Brendle::VaultLayout(folder).indexFile())) {
                    refusal = tr("another copy of the program saved the vault while this one had no lock on it");
                    m_writerLock.release();
                } else if (m_journalUnread.load()) {
                    // The load left the journal unread: a fold now would
                    // take what it holds away, a save without it would
                    // write the older records over it.
                    refusal = tr("changes made to the vault before the program last stopped are not shown here; "
                                 "close the vault and open it again to see and keep them");
                    m_writerLock.release();
                } else {
                    LOG_I << "the vault holds its writer lock again" << folder;
                    m_writerLockResult = result;
                }
                break;
            case Brendle::VaultWriterLock::NotPossible:
                // A folder that takes no lock file takes no index either:
                // the save fails on its own.
                break;
            case Brendle::VaultWriterLock::NoRoom:
                refusal = tr("the disk is full: there is no room for the file that keeps other copies of the "
                             "program from writing the vault at the same time");
                break;
            case Brendle::VaultWriterLock::Unwritable:
                refusal = tr("the file \"%1\" that keeps other copies of the program from writing the vault at "
                             "the same time cannot be written")
                              .arg(QDir::toNativeSeparators(Brendle::VaultWriterLock::lockPath(folder)));
                break;
            case Brendle::VaultWriterLock::HeldHere:
            case Brendle::VaultWriterLock::HeldElsewhere:
                refusal = holderText(folder);
                break;
            }
        }
        if (refusal.isEmpty()) {
            m_refusalTold.clear();
            return true;
        }
        tell = refusal != m_refusalTold;
        m_refusalTold = refusal;
    }
    // The changes stay in memory, marked for saving.
    LOG_E << "could not write index list" << refusal << folder;
    noteSaveError(refusal);
    if (tell)
        emit saveRefused(this, refusal);
    return false;
}

QString VYRVault::holderText(const QString &folder)
{
    const Brendle::VaultWriterLock::Holder holder = Brendle::VaultWriterLock::holderOf(folder);
    if (holder.known && holder.thisComputer)
        return tr("the vault is now open in another running copy of the program on this computer (%1)")
            .arg(holder.computer);
    if (holder.known && !holder.computer.isEmpty())
        return tr("the vault is now open on the computer \"%1\"").arg(holder.computer);
    return tr("the vault is now open on another computer");
}

bool VYRVault::writerLockStands(WriterCheck check)
{
    if (m_writerLockLost.load())
        return false;
    const qint64 at = monotonicMs();
    const bool due = at - m_writerLockCheckedMs.load(std::memory_order_relaxed) >= WriterCheckMs;
    if (check == WriterCheck::Interval && !due)
        return m_writerLockStood.load(std::memory_order_relaxed);
    QString folder;
    {
        QMutexLocker locker(&m_writerLockMutex);
        if (m_writerLockLost.load())
            return false;
        if (!m_writerLock.isHeld()) {
            // Loaded without it (a full disk, a read-only folder): nothing
            // was lost, and a save that takes it lets the drive write again.
            m_writerLockStood.store(false);
            m_writerLockCheckedMs.store(at);
            return false;
        }
        // The name and content of the file when due, else the file held
        // alone: a lock deleted or renamed over leaves it without a name.
        const bool stands = due ? m_writerLock.isOwn() : m_writerLock.isLinked();
        // The answer before the time of the check: a write that finds the
        // check done finds its answer too.
        m_writerLockStood.store(stands);
        if (!stands)
            m_writerLockLost.store(true);
        if (due)
            m_writerLockCheckedMs.store(at);
        if (stands)
            return true;
        folder = m_writerLock.folder();
    }
    // Whoever holds the folder now may have read the journal already and
    // write the content files: nothing of this instance reaches them.
    const QString reason = Brendle::VaultWriterLock::holderOf(folder).known
                               ? holderText(folder)
                               : tr("the file that keeps other copies of the program from writing the vault at the "
                                    "same time was deleted or replaced from outside");
    LOG_E << "the vault lost its writer lock; its drive is read-only from now on:" << reason << folder;
    emit writerLockLost(this, reason);
    return false;
}
