#include "vaultrepair.h"

#include "fileutils.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// A name from a header becomes an item name only when it can be one: the
// item-path formats join names with "|", and NUL would cut a path short.
QString safeName(const QString &name)
{
    QString s = name;
    s.replace(QChar(0), QLatin1Char('_'));
    s.replace(QLatin1Char('|'), QLatin1Char('_'));
    return VYRItem::isValidName(s) ? s : QString();
}
} // namespace

VaultRepair::VaultRepair(VYRVault *vault, QObject *parent) : QObject(parent), m_vault(vault) {}

VaultRepair::~VaultRepair() = default;

void VaultRepair::say(const QString &line)
{
    emit progress(line);
    QCoreApplication::processEvents();
}

bool VaultRepair::cancelled() const
{
    return m_cancelFlag && *m_cancelFlag;
}

bool VaultRepair::walk(const QString &folder)
{
    QDir dir(folder);
    if (!dir.isReadable()) {
        m_unlistable << QDir::cleanPath(folder);
        LOG_E << "cannot list the vault folder" << folder;
        return false;
    }
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : entries) {
        if (info.isDir()) {
            walk(info.absoluteFilePath());
            continue;
        }
        if (!info.isFile() || !info.suffix().isEmpty()
            || info.dir().dirName() == Brendle::VaultLayout::indexFolderName()
            || info.completeBaseName().size() != 32)
            continue;
        const QString base = info.completeBaseName();
        m_candidates.insert(base, Candidate{base, info.absoluteFilePath()});
    }
    return true;
}

void VaultRepair::collectKnown(VYRItemContainer *container)
{
    // getCount loads a container that is not loaded yet; one whose index
    // cannot be read contributes nothing, so its files come back from their
    // headers.
    try {
        container->getCount();
    } catch (const VYRException &e) {
        LOG_E << "cannot load a folder of the vault:" << VYRLogger::item(e.message());
    }
    for (VYRItem *child : container->children()) {
        if (child->className() == VYRFolderClass) {
            collectKnown(static_cast<VYRItemContainer *>(child));
        } else if (child->className() == VYRFileClass) {
            auto *file = static_cast<VYRFile *>(child);
            const QString physical = file->getFullPhysicalFileName_imp();
            m_known.insert(Brendle::FileUtils::fileName(physical),
                           Known{file->getVaultPath_imp(), physical, file});
        }
    }
}

bool VaultRepair::readCandidate(const Candidate &candidate, Addition *out)
{
    QDateTime time;
    QString stored;
    int cipherId = 0;
    VYRKey key = m_vault->getKey();
    if (VYRCrypto::readFileHeader(candidate.path, &time, &stored, &cipherId, &key) != 0) {
        LOG_E << "Error during readFileHeader";
        m_unreadable << candidate.path;
        say(tr("Could not read %1; the file is kept as it is").arg(candidate.path));
        return false;
    }
    out->isFolder = stored.endsWith(QLatin1Char('/'));
    QStringList sections = stored.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    say(stored);
    if (sections.isEmpty()) {
        m_unreadable << candidate.path;
        say(tr("%1 names no item; the file is kept as it is").arg(candidate.path));
        return false;
    }
    for (QString &section : sections) {
        section = safeName(section);
        if (section.isEmpty()) {
            m_unreadable << candidate.path;
            say(tr("%1 holds a name that cannot be used; the file is kept as it is").arg(candidate.path));
            return false;
        }
    }
    out->name = sections.takeLast();
    out->parents = sections;
    out->baseName = candidate.baseName;
    out->time = time;
    out->size = QFileInfo(candidate.path).size();
    return true;
}

int VaultRepair::run()
{
    if (!m_vault)
        return VaultGone;
    m_candidates.clear();
    m_known.clear();
    const bool startedLoaded = m_vault->isLoaded();
    say(tr("Start repair index file"));

    walk(m_vault->getPhysicalPath());
    if (!m_vault || (startedLoaded && !m_vault->isLoaded())) {
        say(tr("The vault was closed; nothing was changed"));
        return VaultGone;
    }
    if (cancelled()) {
        say(tr("Repair cancelled; nothing was changed"));
        say(tr("Done"));
        return Cancelled;
    }

    // A vault whose index cannot be read stays unloaded here and is rebuilt
    // from the headers alone.
    bool wasLoaded = false;
    try {
        VYRItemTryLocker locker(m_vault, true, VYRLockTimeouts::standard());
        collectKnown(m_vault);
        wasLoaded = m_vault->isLoaded();
    } catch (const VYRException &e) {
        say(tr("The vault is in use: %1").arg(e.message()));
        return Failed;
    }

    QList<Known> gone;
    for (auto it = m_known.cbegin(); it != m_known.cend(); ++it) {
        say(it->vaultPath);
        if (m_candidates.remove(it.key()))
            continue;
        // Not seen by the walk: only a file that surely is not there any
        // more loses its entry.
        bool unlisted = QFileInfo::exists(it->physicalPath);
        for (const QString &folder : qAsConst(m_unlistable))
            unlisted = unlisted || it->physicalPath.startsWith(folder + QLatin1Char('/'));
        if (unlisted) {
            m_kept << it->vaultPath;
            say(tr("%1 could not be checked and is kept").arg(it->vaultPath));
        } else {
            gone << *it;
        }
        if (!m_vault)
            return VaultGone;
    }
    if (!m_vault)
        return VaultGone;
    m_vault->readVaultVersion();

    QList<Addition> additions;
    for (const Candidate &candidate : qAsConst(m_candidates)) {
        if (cancelled() || !m_vault)
            break;
        Addition a;
        if (readCandidate(candidate, &a))
            additions << a;
    }
    if (!m_vault || (wasLoaded && !m_vault->isLoaded())) {
        say(tr("The vault was closed; nothing was changed"));
        return VaultGone;
    }
    if (cancelled()) {
        say(tr("Repair cancelled; nothing was changed"));
        say(tr("Done"));
        return Cancelled;
    }

    try {
        apply(gone, additions);
    } catch (const VYRException &e) {
        say(tr("The vault could not be repaired: %1").arg(e.message()));
        return Failed;
    }
    if (m_vault->save() != 0) {
        say(tr("The new index could not be written"));
        return Failed;
    }
    // Its own reading of the damaged folders noted their indexes as
    // missing: that is no damage to ask about once it has written them.
    m_vault->repairFinished();
    say(tr("Done"));
    return Repaired;
}

void VaultRepair::apply(const QList<Known> &gone, const QList<Addition> &additions)
{
    // With the whole vault held (no other owner inside it either), every
    // lock below succeeds, so the changes are made all together or, when
    // this times out, not at all.
    VYRItemTryLocker locker(m_vault, true, VYRLockTimeouts::standard(), true);
    m_madeFolders.clear();
    for (const Known &k : gone) {
        VYRItem *item = k.item.data();
        if (!item || !item->parentContainer())
            continue;
        VYRItemContainer *parent = item->parentContainer();
        VYRItemTryLocker parentLock(parent, true, VYRLockTimeouts::standard(), true);
        parent->removeItemObject(item);
        m_removed << k.vaultPath;
    }

    // A vault that could not be loaded gets the rebuilt tree as its own.
    if (!m_vault->isLoaded())
        m_vault->setLoaded(true);
    for (const Addition &a : additions) {
        VYRItemContainer *parent = folderFor(a.parents);
        const QString path = QLatin1Char('/') + (a.parents + QStringList{a.name}).join(QLatin1Char('/'));
        VYRItem *item = nullptr;
        if (a.isFolder) {
            item = childFolder(parent, a.name, path);
        } else {
            VYRItemTryLocker parentLock(parent, true, VYRLockTimeouts::standard());
            // A second entry of one name in a folder would hide the first.
            const QString name = parent->makeUniqueName(a.name);
            VYRFile *file = parent->addFile_imp();
            file->setName_imp(name);
            file->setDiskSize(a.size);
            file->setSize(qMax<qint64>(0, a.size - VYRCrypto::FileHeaderSize));
            item = file;
        }
        item->setId(Brendle::FileUtils::formatGuid(a.baseName));
        if (a.time.isValid())
            item->setCreated(a.time);
        m_added << path;
    }
    m_vault->setSaveNeeded();
}

VYRItemContainer *VaultRepair::folderFor(const QStringList &parents)
{
    VYRItemContainer *current = m_vault;
    QString stored;
    for (const QString &name : parents) {
        stored += QLatin1Char('/') + name;
        current = childFolder(current, name, stored);
    }
    return current;
}

VYRItemContainer *VaultRepair::childFolder(VYRItemContainer *parent, const QString &name,
                                           const QString &storedPath)
{
    if (VYRItemContainer *made = m_madeFolders.value(storedPath).data())
        return made;
    VYRItemTryLocker parentLock(parent, true, VYRLockTimeouts::standard());
    parent->setLoaded(true);
    VYRItem *existing = parent->findChild(name);
    if (auto *folder = qobject_cast<VYRItemContainer *>(existing)) {
        if (!folder->isLoaded())
            folder->setLoaded(true);
        folder->markModified();
        return folder;
    }
    // Nothing there, or a file of that name: a folder of its own (addFolder
    // gives it a unique name beside the file).
    VYRItemContainer *folder = parent->addFolder_imp(name);
    m_madeFolders.insert(storedPath, folder);
    return folder;
}
