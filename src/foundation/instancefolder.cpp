/*
 * Gives a running instance a randomly named private folder and ties its life to a lock file beside
 * it. The lock is taken before the folder is made and let go after the folder is removed, so
 * another start can take a folder's lock only once its owner is done with it. Creation first
 * sweeps the base folder for names whose lock can be had. An empty path means that no folder is
 * owned, and removal is then skipped.
 */
#include "instancefolder.h"

#include "fileutils.h"
#include "vyrlogger.h"

#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

namespace Brendle {

namespace {

const QLatin1String lockSuffix(".lock");

// "run-" and 16 hexadecimal digits; the lock file adds ".lock".
bool isInstanceName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^run-[0-9a-f]{16}$"));
    return pattern.match(name).hasMatch();
}

QString randomName()
{
    // Padded with zeros to 16 digits, as isInstanceName demands: 255 gives "run-00000000000000ff".
    return QStringLiteral("run-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

std::unique_ptr<QLockFile> lockFor(const QString &folder)
{
    std::unique_ptr<QLockFile> lock(new QLockFile(folder + lockSuffix));
    // A lock whose process no longer runs is free at once.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

InstanceFolder::InstanceFolder() = default;

InstanceFolder::~InstanceFolder()
{
    release();
}

bool InstanceFolder::create(const QString &base)
{
    // A second call gives up the earlier folder first, or its path would be lost and the folder
    // stay.
    release();
    if (!FileUtils::makePrivateFolder(base))
        return false;
    const QString root = QDir::cleanPath(QFileInfo(base).absoluteFilePath());
    removeLeftovers(root);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString folder = root + QLatin1Char('/') + randomName();
        std::unique_ptr<QLockFile> lock = lockFor(folder);
        if (!lock->tryLock(0))
            continue;
        ::chmod(QFile::encodeName(folder + lockSuffix).constData(), 0600);
        // The lock is ours, so whatever has this name was left behind.
        if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
            FileUtils::removePath(folder, true);
        if (!FileUtils::makePrivateFolder(folder)) {
            lock->unlock();
            return false;
        }
        // Set only on success: after a failure release() finds no path and no lock.
        m_path = folder;
        m_lock = std::move(lock);
        return true;
    }
    LOG_E << "no instance folder could be locked in" << root;
    return false;
}

void InstanceFolder::wipeContents() const
{
    // An empty path would make QDir list the current directory, and those names would then be
    // removed below "/".
    if (m_path.isEmpty())
        return;
    const QStringList names = QDir(m_path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        FileUtils::removePath(m_path + QLatin1Char('/') + name, true);
}

void InstanceFolder::release()
{
    if (!m_path.isEmpty() && !FileUtils::removePath(m_path, true))
        LOG_W << "the instance folder could not be removed" << m_path;
    m_path.clear();
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

void InstanceFolder::leave()
{
    // With no path, release() skips the removal but still unlocks.
    m_path.clear();
}

void InstanceFolder::removeLeftovers(const QString &base)
{
    const QString root = QDir::cleanPath(QFileInfo(base).absoluteFilePath());
    const QStringList names = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot);
    // A folder and its lock file are two entries with one stem, handled once; a lock file left
    // alone still counts.
    QSet<QString> seen;
    for (const QString &name : names) {
        const QString stem = name.endsWith(lockSuffix) ? name.left(name.size() - lockSuffix.size()) : name;
        if (!isInstanceName(stem) || seen.contains(stem))
            continue;
        seen.insert(stem);
        const QString folder = root + QLatin1Char('/') + stem;
        std::unique_ptr<QLockFile> lock = lockFor(folder);
        // Held: its instance runs and the folder is none of ours.
        if (!lock->tryLock(0))
            continue;
        LOG_I << "removing the temporary folder of an instance that no longer runs" << folder;
        FileUtils::removePath(folder, true);
        // Unlocking deletes the lock file too, so it comes after the folder is gone.
        lock->unlock();
    }
}

} // namespace Brendle
