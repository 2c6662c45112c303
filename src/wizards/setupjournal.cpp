/*
 * Keeps an undo list in memory: folders, files and vaults are appended as a setup step makes them.
 * A rollback walks each list from newest to oldest, vaults first, then files, then folders, so
 * that a folder goes after what was put in it. It ends through commit(), which just forgets the
 * lists.
 */
#include "setupjournal.h"

#include "fileutils.h"
#include "vyrfilesystem.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool SetupJournal::makeFolder(const QString &path, bool closed)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // The outermost missing folder is what this call adds to the disk.
    QString outermost;
    // Climbs until a folder exists. With "/a" on the disk and "/a/b/c" wanted, "/a/b" is
    // remembered, so undoing removes both new levels and leaves "/a". The parent test ends the
    // climb at a root that does not exist.
    for (QString p = clean; !p.isEmpty() && !QFileInfo::exists(p);) {
        outermost = p;
        const QString parent = QFileInfo(p).path();
        if (parent == p)
            break;
        p = parent;
    }
    if (!(closed ? Brendle::FileUtils::makePrivatePath(clean) : QDir().mkpath(clean))) {
        LOG_E << "cannot create folder" << clean;
        return false;
    }
    if (!outermost.isEmpty())
        m_folders.append(outermost);
    return true;
}

void SetupJournal::keepFile(const QString &path)
{
    // A second call for the same path must not replace the first record, which would then hold
    // this step's own output.
    for (const KeptFile &kept : qAsConst(m_files)) {
        if (kept.path == path)
            return;
    }
    KeptFile kept;
    kept.path = path;
    QFile file(path);
    kept.existed = file.exists();
    if (kept.existed && file.open(QIODevice::ReadOnly))
        kept.content = file.readAll();
    m_files.append(kept);
}

void SetupJournal::addVault(VYRVault *vault)
{
    if (vault)
        m_vaults.append(vault);
}

void SetupJournal::rollback()
{
    VYRFileSystem *root = VYRFileSystem::instance();
    for (int i = m_vaults.size() - 1; i >= 0; --i) {
        VYRVault *vault = m_vaults.at(i);
        if (!vault)
            continue;
        // The list entry goes only when its id matches too: another vault may be listed under the
        // same name.
        const VYRFileSystemEntry *entry = root->findEntry(vault->getName());
        if (entry && entry->id == vault->getId())
            root->removeVaultItem(vault->getName());
        vault->setLoaded(false);
        root->removeChild(vault);
        delete vault;
    }
    for (int i = m_files.size() - 1; i >= 0; --i) {
        const KeptFile &kept = m_files.at(i);
        if (!kept.existed) {
            if (QFileInfo::exists(kept.path) && !QFile::remove(kept.path))
                LOG_E << "cannot remove" << kept.path;
            continue;
        }
        QSaveFile file(kept.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kept.content) != kept.content.size()
            || !file.commit())
            LOG_E << "cannot restore" << kept.path << file.errorString();
    }
    for (int i = m_folders.size() - 1; i >= 0; --i) {
        if (!Brendle::FileUtils::removePath(m_folders.at(i), false))
            LOG_E << "cannot remove" << m_folders.at(i);
    }
    commit();
}

void SetupJournal::commit()
{
    m_folders.clear();
    m_files.clear();
    m_vaults.clear();
}

bool SetupJournal::isEmpty() const
{
    return m_folders.isEmpty() && m_files.isEmpty() && m_vaults.isEmpty();
}
