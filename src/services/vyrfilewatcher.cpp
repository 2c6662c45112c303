/*
 * Keeps plain copies of vault files in step with the vault: a copy edited on disk is encrypted
 * back into its item. m_files maps each copy's path to an entry with the vault, the item's id and
 * last known path, and the time and size at the last sync. Notices from the file and folder
 * watches lead to on_fileChanged, which has syncCopy find the item, compare and encrypt. When an
 * item's own content is about to be replaced, storeEdits belongs before that and followContent
 * after it. At the end the copies are synced once more and removed, or moved to a keep folder when
 * their edits could not be stored.
 */
#include "vyrfilewatcher.h"

#include "fileutils.h"
#include "mainwindowservices.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// Works on the text of the path, so it also serves for a copy that is missing just now. Given a
// folder it yields the parent, which is how removeEmptyFolders climbs.
QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Hidden and system entries count as content, so a folder that holds only a dot file is not empty.
bool folderIsEmpty(const QString &folder)
{
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                | QDir::NoDotAndDotDot);
}

// Removes the folders that became empty above a removed copy, but only inside
// the application's temporary folder: an empty folder of the user's is none
// of our business, and the temporary folder itself stays.
void removeEmptyFolders(const QString &removedPath)
{
    const QString root = QDir::cleanPath(Brendle::FileUtils::tempPath());
    if (root.isEmpty())
        return;
    // The closing slash keeps a sibling out: with the root /tmp/app, the folder /tmp/app2/x does
    // not start with /tmp/app/.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    QString folder = QDir::cleanPath(folderOf(removedPath));
    // With the root /tmp/app and the removed copy /tmp/app/a/b/x.txt, this tries /tmp/app/a/b,
    // then /tmp/app/a, and ends at /tmp/app, which lacks the prefix's slash.
    while (folder.startsWith(prefix) && folder.size() > prefix.size()) {
        // rmdir refuses a folder that has content, so a file created just after the emptiness
        // check ends the climb and is not lost.
        if (!folderIsEmpty(folder) || !QDir().rmdir(folder))
            return;
        folder = QDir::cleanPath(folderOf(folder));
    }
}

} // namespace

VYRFileWatcher::VYRFileWatcher(QObject *parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher)
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &VYRFileWatcher::on_fileChanged);
    // Editors that save into a new file and rename it over the copy leave the
    // old watch behind; the folder notice finds the new file.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString &folder) { onDirectoryChanged(folder); });
}

VYRFileWatcher::~VYRFileWatcher()
{
    // At exit there is no one left to answer a box.
    removeAllCopies(false);
    // The watcher was made without a parent, so it is deleted by hand, and only after
    // removeAllCopies, which still uses it.
    delete m_watcher;
}

// The copy must be completely written before this call, since its present time and size become the
// state that later edits are measured against.
void VYRFileWatcher::addFile(const QString &path, VYRFile *file)
{
    if (m_files.contains(path)) {
        LOG_E << "file already monitored" << VYRLogger::item(path);
        return;
    }
    if (!file) {
        LOG_E << "no vault file for" << VYRLogger::item(path);
        return;
    }
    Entry entry;
    VYRVault *vault = nullptr;
    file->getVault(vault);
    entry.vault = vault;
    entry.id = file->getId();
    try {
        entry.itemPath = file->getVaultPath();
    } catch (const VYRException &e) {
        // Found again by id alone.
        LOG_W << "path of" << VYRLogger::item(path) << "unknown:" << VYRLogger::item(e.message());
    }
    const QFileInfo info(path);
    entry.syncedTime = info.lastModified();
    entry.syncedSize = info.size();
    // The entry is stored only once the watch stands. A copy that cannot be watched leaves no
    // entry, so the later clean-up does not touch it.
    if (!m_watcher->addPath(path)) {
        LOG_E << "cannot watch" << VYRLogger::item(path);
        return;
    }
    const QString folder = folderOf(path);
    // Copies in the same folder share one folder watch; unwatchFolderIfUnused ends it with the
    // last of them.
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    m_files.insert(path, entry);
}

bool VYRFileWatcher::isWatched(const QString &path) const
{
    return m_files.contains(path);
}

// Only ends the watching: the copy stays on disk and edits not yet synced are not stored. The
// entry has to go before unwatchFolderIfUnused runs, because that looks for remaining copies in
// m_files.
void VYRFileWatcher::removeFile(const QString &path)
{
    if (!m_files.contains(path)) {
        LOG_E << "file not found in watchlist" << VYRLogger::item(path);
        return;
    }
    m_watcher->removePath(path);
    m_files.remove(path);
    unwatchFolderIfUnused(folderOf(path));
}

void VYRFileWatcher::removeAll()
{
    removeAllCopies(true);
}

void VYRFileWatcher::on_fileChanged(const QString &path)
{
    if (!m_files.contains(path))
        return; // a late notice for a copy no longer watched
    // The message box of report() runs an event loop, so another notice for the same path can
    // arrive while this method is still on the stack. It is only noted in m_recheck, and the outer
    // call makes another round for it.
    if (m_busy.contains(path)) {
        m_recheck.insert(path);
        return;
    }
    m_busy.insert(path);

    bool again = true;
    while (again) {
        again = false;
        // Editors that save by deleting and renaming recreate the file soon.
        for (int i = 0; i < 10 && !QFileInfo::exists(path); ++i)
            QThread::msleep(100);
        // Looked up anew each round: a box shown in the round before let events run, and these may
        // have removed the entry.
        auto it = m_files.find(path);
        if (it == m_files.end())
            break;
        if (!QFileInfo::exists(path)) {
            // Nothing to store; the folder watch notices the copy coming back.
            LOG_W << "edited copy is missing" << VYRLogger::item(path);
            // onDirectoryChanged skips paths that still have a file watch, so the watch must be
            // dropped for the returning copy to be picked up there.
            m_watcher->removePath(path);
            break;
        }
        QString error;
        const SyncResult result = syncCopy(path, it.value(), &error);
        // Done before any box opens, so that a save made while the box waits for an answer still
        // raises a notice.
        rewatch(path);
        if (result == SyncResult::Failed) {
            report(error);
        } else if (result == SyncResult::ItemGone) {
            // A missing item is reported once per entry, as each later save of the copy would end
            // the same way. Failed attempts are reported each time.
            auto entry = m_files.find(path);
            if (entry != m_files.end() && !entry->goneReported) {
                entry->goneReported = true;
                report(error);
            }
        }
        if (m_recheck.remove(path))
            again = m_files.contains(path);
    }
    m_busy.remove(path);
}

// Stores the copy in its vault item if needed. Unchanged means there was nothing to do, also for a
// missing copy; Failed leaves the entry pending for another try; ItemGone means an edited copy has
// no item to go to. error is set for the last two only.
VYRFileWatcher::SyncResult VYRFileWatcher::syncCopy(const QString &path, Entry &entry,
                                                    QString *error)
{
    const QFileInfo info(path);
    if (!info.exists())
        return SyncResult::Unchanged;
    // Time and size are read before the encryption and recorded after it. A write to the copy in
    // between therefore leaves them different from the file's, and the next check sees an edit.
    const QDateTime copyTime = info.lastModified();
    const qint64 copySize = info.size();
    // Saves at 10:00:05.100 and 10:00:05.700 share a second but differ here, so the second one is
    // stored too. pending keeps a failed attempt counted as an edit whatever the time and size
    // say.
    const bool editedSinceSync =
        entry.pending || copyTime != entry.syncedTime || copySize != entry.syncedSize;

    // The re-encryption and its save are one change: a backup taking the
    // vault's state holds it before any lock is taken.
    const VYRVault::ChangeHold change(entry.vault.data());
    std::unique_ptr<VYRItemTryLocker> locker;
    try {
        locker.reset(findItem(entry));
    } catch (const VYRException &e) {
        entry.pending = true;
        *error = e.message();
        return SyncResult::Failed;
    }
    if (!locker) {
        if (!editedSinceSync)
            return SyncResult::Unchanged;
        LOG_E << "vault file of edited copy no longer exists" << VYRLogger::item(path);
        *error = tr("The vault file of the edited copy %1 no longer exists. "
                    "The copy was kept so that your changes are not lost.")
                     .arg(QDir::toNativeSeparators(path));
        return SyncResult::ItemGone;
    }

    // The cast holds because findItem accepts only items whose class is VYRFileClass.
    auto *file = static_cast<VYRFile *>(locker->item());
    const QDateTime itemTime = file->getModified();
    // Whole seconds as the item keeps them; the exact time and size of the
    // last synced copy catch a second save within the same second.
    if (!editedSinceSync && copyTime.toSecsSinceEpoch() == itemTime.toSecsSinceEpoch())
        return SyncResult::Unchanged;

    LOG_D << "setting mod time" << copyTime.toString(Qt::ISODateWithMs);
    file->setModified(copyTime);
    try {
        file->encrypt(path);
    } catch (const VYRException &e) {
        // The old content stays, so its old time must stay too: otherwise
        // the next notice would find the times equal and skip the retry.
        file->assignTimes(file->getCreated(), itemTime);
        entry.pending = true;
        LOG_E << "re-encryption of" << VYRLogger::item(path) << "failed:" << VYRLogger::item(e.message());
        *error = e.message();
        return SyncResult::Failed;
    }
    entry.pending = false;
    entry.syncedTime = copyTime;
    entry.syncedSize = copySize;
    entry.itemPath = file->getVaultPath_imp();
    // The item's lock is released before the index is saved and before receivers of vaultChanged
    // run. What needs the locked item, such as its path, has been read above.
    locker.reset();

    if (VYRVault *vault = entry.vault.data()) {
        // A failed save does not make the sync fail: the item already holds the new content, so
        // encrypting the copy again would gain nothing.
        const int rc = vault->save();
        if (rc != 0) {
            // The content is in place; the heartbeat writes the index later.
            LOG_E << "saving the vault index after re-encryption failed" << rc;
            vault->setSaveNeeded();
        }
        // The views show the item's new date and size.
        emit vault->vaultChanged(vault);
    }
    return SyncResult::Encrypted;
}

// Matches by id, so copies are found after the item was renamed, and there may be several. The
// result is a separate list, which lets callers look up and change entries while they walk it.
QStringList VYRFileWatcher::copiesOf(const VYRFile *file) const
{
    QStringList paths;
    if (!file)
        return paths;
    const QUuid id = file->getId();
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (it->id == id)
            paths << it.key();
    }
    return paths;
}

// To be called before the item's content is replaced, so that edits in its copies reach the item
// first. Paths already being synced are passed over.
void VYRFileWatcher::storeEdits(VYRFile *file)
{
    for (const QString &path : copiesOf(file)) {
        auto it = m_files.find(path);
        if (it == m_files.end() || m_busy.contains(path))
            continue;
        m_busy.insert(path);
        QString error;
        // A failure leaves the entry pending: followContent reports it.
        if (syncCopy(path, it.value(), &error) == SyncResult::Failed)
            LOG_E << "an edited copy could not be stored before its content was replaced:" << VYRLogger::item(error);
        m_busy.remove(path);
        rewatch(path);
    }
}

// To be called after the item's content was replaced: unedited copies are written anew from the
// item. Returns the copies that still hold something else, because they were edited, are being
// synced or could not be written. Copies missing from disk are not listed.
QStringList VYRFileWatcher::followContent(VYRFile *file)
{
    QStringList left;
    for (const QString &path : copiesOf(file)) {
        auto it = m_files.find(path);
        if (it == m_files.end())
            continue;
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        Entry &entry = it.value();
        const bool edited =
            entry.pending || info.lastModified() != entry.syncedTime || info.size() != entry.syncedSize;
        // Decrypting over an edited copy would destroy the only place that holds the edit, so it
        // is left as it is and named to the caller.
        if (edited || m_busy.contains(path)) {
            left << path;
            continue;
        }
        try {
            VYRItemTryLocker locker(file, false, VYRLockTimeouts::standard());
            file->decrypt(path);
        } catch (const VYRException &e) {
            LOG_E << "an opened copy could not take the new content:" << VYRLogger::item(e.message());
            left << path;
            continue;
        }
        // The copy matches the item again: its own notice changes nothing.
        const QFileInfo now(path);
        // The decryption itself raises a change notice. With the new time and size recorded,
        // syncCopy does not take it for an edit.
        entry.syncedTime = now.lastModified();
        entry.syncedSize = now.size();
        rewatch(path);
    }
    return left;
}

// Returns the item locked for writing, owned by the caller, or null when the vault is gone or not
// loaded or no such file is left. The remembered path is tried first, as it spares the walk
// through the tree.
VYRItemTryLocker *VYRFileWatcher::findItem(const Entry &entry)
{
    VYRVault *vault = entry.vault.data();
    if (!vault || entry.id.isNull() || !vault->isLoaded())
        return nullptr;
    if (!entry.itemPath.isEmpty()) {
        std::unique_ptr<VYRItemTryLocker> locker(
            vault->getItem(entry.itemPath, true, VYRLockTimeouts::standard()));
        VYRItem *item = locker && locker->ok() ? locker->item() : nullptr;
        // Another file may stand at the old path by now, so the id decides; without this check the
        // edit could overwrite a stranger's content.
        if (item && item->className() == VYRFileClass && item->getId() == entry.id
            && !item->isMarkedForDeletion())
            return locker.release();
    }
    // Renamed or moved within the vault meanwhile.
    return findById(vault, entry.id);
}

// Searches depth first, the container's own files before its subfolders. Each level keeps its read
// lock while the levels below are searched. Containers that are not loaded are skipped, so a file
// inside one is not found.
VYRItemTryLocker *VYRFileWatcher::findById(VYRItemContainer *container, const QUuid &id)
{
    // The container's read lock keeps its children alive while they are
    // looked at and while the match is locked.
    VYRItemTryLocker containerLock(container, false, VYRLockTimeouts::standard());
    if (!container->isLoaded())
        return nullptr;
    const QList<VYRItem *> children = container->children();
    for (VYRItem *child : children) {
        if (child->className() == VYRFileClass && child->getId() == id
            && !child->isMarkedForDeletion())
            return new VYRItemTryLocker(child, true, VYRLockTimeouts::standard());
    }
    for (VYRItem *child : children) {
        if (child->className() != VYRFolderClass)
            continue;
        if (VYRItemTryLocker *found = findById(static_cast<VYRItemContainer *>(child), id))
            return found;
    }
    return nullptr;
}

void VYRFileWatcher::rewatch(const QString &path)
{
    // The watch follows the file, which an editor may have replaced.
    if (!m_files.contains(path))
        return;
    m_watcher->removePath(path);
    if (!m_watcher->addPath(path))
        LOG_W << "cannot watch" << VYRLogger::item(path) << "again; waiting for it in its folder";
}

// Handles copies in this folder that exist but have lost their file watch; those still watched get
// their own notice. The keys are copied first because on_fileChanged can open a box, during which
// m_files may change.
void VYRFileWatcher::onDirectoryChanged(const QString &folder)
{
    const QStringList watchedFiles = m_watcher->files();
    const QStringList paths = m_files.keys();
    for (const QString &path : paths) {
        if (folderOf(path) != folder || watchedFiles.contains(path))
            continue;
        if (QFileInfo::exists(path))
            on_fileChanged(path);
    }
}

void VYRFileWatcher::unwatchFolderIfUnused(const QString &folder)
{
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (folderOf(it.key()) == folder)
            return;
    }
    if (m_watcher->directories().contains(folder))
        m_watcher->removePath(folder);
}

// Syncs each copy a last time, then removes it, or keeps it when its edits could not be stored.
// interactive decides only whether the kept copies are shown to the user; they are logged and
// moved either way.
void VYRFileWatcher::removeAllCopies(bool interactive)
{
    if (m_files.isEmpty()) {
        const QStringList left = m_watcher->files() + m_watcher->directories();
        if (!left.isEmpty())
            m_watcher->removePaths(left);
        return;
    }
    // The folder watches go first, since removing the copies changes their folders and would raise
    // notices for them.
    const QStringList folders = m_watcher->directories();
    if (!folders.isEmpty())
        m_watcher->removePaths(folders);

    QStringList kept;
    QStringList reasons;
    const QStringList paths = m_files.keys();
    for (int i = paths.size() - 1; i >= 0; --i) {
        const QString &path = paths.at(i);
        m_watcher->removePath(path);
        // A save whose notice has not arrived yet must not be wiped away.
        QString error;
        const SyncResult result = syncCopy(path, m_files[path], &error);
        if (result == SyncResult::Failed || result == SyncResult::ItemGone) {
            const QString safe = moveToKeepFolder(path);
            LOG_E << "edited copy kept:" << VYRLogger::item(safe) << VYRLogger::item(error);
            kept << safe;
            reasons << error;
            continue;
        }
        if (!Brendle::FileUtils::removePath(path, true))
            LOG_W << "cannot remove" << VYRLogger::item(path);
        removeEmptyFolders(path);
    }
    m_files.clear();
    m_recheck.clear();

    if (interactive && !kept.isEmpty()) {
        QStringList lines;
        for (const QString &path : qAsConst(kept))
            lines << QDir::toNativeSeparators(path);
        report(tr("These edited copies could not be stored in the vault and were kept:\n%1\n\n%2")
                   .arg(lines.join(QLatin1Char('\n')), reasons.join(QLatin1Char('\n'))));
    }
}

// Returns where the copy is afterwards: its new place, or the old path when no keep folder is set
// or the move failed. The caller can thus name a file that still exists in either case.
QString VYRFileWatcher::moveToKeepFolder(const QString &path)
{
    if (m_keepFolder.isEmpty())
        return path;
    if (!Brendle::FileUtils::makePrivatePath(m_keepFolder)) {
        LOG_E << "cannot make the folder for kept copies" << m_keepFolder;
        return path;
    }
    const QFileInfo info(path);
    // For report.tar.gz the base is report.tar and the suffix .gz, so a second copy of that name
    // becomes "report.tar (2).gz".
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString target = m_keepFolder + QLatin1Char('/') + info.fileName();
    // rename() replaces an existing file silently, hence the search for a free name. The link test
    // is needed besides exists(), which is false for a link whose target is missing.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = m_keepFolder + QStringLiteral("/%1 (%2)%3").arg(base).arg(n).arg(suffix);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        // Another file system: a whole copy first, then the original wiped.
        if (!QFile::copy(path, target)) {
            LOG_E << "cannot move the kept copy" << VYRLogger::item(path) << "to" << VYRLogger::item(target);
            QFile::remove(target);
            return path;
        }
        if (!Brendle::FileUtils::removePath(path, true))
            LOG_W << "cannot remove" << VYRLogger::item(path);
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    removeEmptyFolders(path);
    return target;
}

// Blocks until the box is answered, with events still running; callers must expect m_files to have
// changed when it returns.
void VYRFileWatcher::report(const QString &text)
{
    const QString title = QStringLiteral("FileWatcher error");
    if (MainWindowServices *window = MainWindowServices::instance()) {
        window->execMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.exec();
}
