#include "dokanworker.h"

#include "dokanlayer.h"
#include "fileutils.h"
#include "mountfolderguard.h"
#include "namelimit.h"
#include "utils.h"
#include "vyrdokan.h"
#include "vyrexception.h"
#include "vyritem.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"
#include "windowsutils.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLoopWaitMs = 10000;
// The layer has waited for the loop already when an unmount returns; a loop
// still running then is stuck and never holds up an exit for long.
constexpr int kLoopGraceMs = 1000;
const char kFolderName[] = "My Protected Documents";
const char kDriveFolderName[] = "VYR Brendle Drives";

QMutex &workersMutex()
{
    static QMutex m;
    return m;
}

QList<DokanWorker *> &workers()
{
    static QList<DokanWorker *> list;
    return list;
}

// Workers whose loop had not ended when they were let go: freed once it has.
QList<DokanWorker *> &leftBehind()
{
    static QList<DokanWorker *> list;
    return list;
}

void freeEndedLeftBehind()
{
    QList<DokanWorker *> ended;
    {
        QMutexLocker locker(&workersMutex());
        for (int i = leftBehind().size() - 1; i >= 0; --i) {
            if (leftBehind().at(i)->isFinished())
                ended.append(leftBehind().takeAt(i));
        }
    }
    qDeleteAll(ended);
}

QString homeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void logMainResult(int result)
{
    switch (result) {
    case DokanMainResult::Success:
        LOG_I << "Dokan ended succesful";
        break;
    case DokanMainResult::Error:
        LOG_E << "Dokan returned with an error";
        break;
    case DokanMainResult::DriveLetterError:
        LOG_E << "Bad Drive letter";
        break;
    case DokanMainResult::DriverInstallError:
        LOG_E << "Cannot install driver";
        break;
    case DokanMainResult::StartError:
        LOG_E << "Driver something wrong";
        break;
    case DokanMainResult::MountError:
        LOG_E << "Cannot assign a drive letter";
        break;
    case DokanMainResult::MountPointError:
        LOG_E << "Mount point error";
        break;
    default:
        LOG_E << "Unknown error:" << result;
        break;
    }
}

// A vault name becomes one folder name, or the vault's id when it could
// lead elsewhere or cannot be a folder name here. Stricter than an item's
// name: 200 bytes leave room for the " (n)" of a taken folder, and a
// leading dot would hide the mount.
QString mountFolderName(VYRVault *vault)
{
    const QString name = vault->getName();
    if (Brendle::isValidName(name, Brendle::NameRules::Limit, 200) && !name.startsWith(QLatin1Char('.')))
        return name;
    LOG_W << "the vault name cannot name a folder; its id names the mount folder";
    return vault->physicalName();
}

bool isEmptyFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink()
        && QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

DokanWorker::DokanWorker() = default;

DokanWorker::~DokanWorker()
{
    if (m_mounted)
        unmount();
    {
        QMutexLocker locker(&workersMutex());
        workers().removeAll(this);
    }
    if (isRunning() && !wait(kLoopWaitMs)) {
        // Its requests may still reach the mount's state: it is kept.
        LOG_E << "a drive worker went before its request loop ended";
        VYRDriveSession *kept = m_driveSession.release();
        Q_UNUSED(kept)
    }
}

void DokanWorker::setUpLibrary()
{
    // A request still waiting for an item lock when its mount goes would
    // hold up the end of the request loop, and with it the unmount.
    VYRLockTimeouts::setGiveUpCheck(dokanRequestAbandoned);
    if (dokanIsInitialized())
        return;
    dokanSetLogSink([](int level, const QString &message) {
        if (level >= 2)
            LOG_E << message;
        else if (level == 1)
            LOG_I << message;
        else
            LOG_D << message;
    });
    dokanInit();
}

QString DokanWorker::folderMountBase()
{
    return homeFolder() + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString DokanWorker::driveMountBase()
{
    return homeFolder() + QLatin1Char('/') + QLatin1String(kDriveFolderName);
}

int DokanWorker::mountDir(VYRVault *vault)
{
    if (!vault || !dokanAvailable())
        return 1;
    setUpLibrary();
    const QString base = folderMountBase();
    const QString home = homeFolder();
    if (!QFileInfo::exists(base)) {
        // Closed to other users: the mount folders carry the vault names.
        Brendle::FileUtils::makePrivatePath(base);
        Utils::setFolderIcon(base);
    }
    const QString target = base + QLatin1Char('/');
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString link = desktop + QLatin1Char('/') + QLatin1String(kFolderName) + QStringLiteral(".lnk");
    // Where the user has no desktop folder there is nothing to put a link on.
    if (QFileInfo(desktop).isDir() && !QFileInfo::exists(WindowsUtils::shortcutFileName(link)))
        WindowsUtils::CreateShortcut(target, QString(), link, QLatin1String(kFolderName), 0, QString(),
                                     target + QStringLiteral("vault.ico"), 0);
    const QString links = home + QStringLiteral("/Links");
    const QString linksLink = links + QStringLiteral("/VYRBrendle.lnk");
    if (QFileInfo(links).isDir() && !QFileInfo::exists(WindowsUtils::shortcutFileName(linksLink)))
        WindowsUtils::CreateShortcut(target, QString(), linksLink, QStringLiteral("VYRBrendle"), 0, QString(),
                                     target + QStringLiteral("vault.ico"), 0);
    return mountOn(vault, base, true);
}

int DokanWorker::mountDisk(VYRVault *vault)
{
    if (!vault || !dokanAvailable())
        return 1;
    setUpLibrary();
    const QString base = driveMountBase();
    if (!QFileInfo::exists(base)) {
        Brendle::FileUtils::makePath(base);
        ::chmod(QFile::encodeName(base).constData(), 0700);
    }
    return mountOn(vault, base, false);
}

int DokanWorker::mountOn(VYRVault *vault, const QString &base, bool folderMount)
{
    Q_UNUSED(folderMount)
    if (m_mounted || isRunning()) {
        LOG_E << "this drive worker already serves a mount";
        return 1;
    }
    const QString cleanBase = QDir::cleanPath(base);
    const QString name = mountFolderName(vault);
    QString mountPoint;
    bool deadMount = false;
    // Plain folders in the way: what lies in them is outside the vault.
    QStringList heldFolders;
    for (int n = 1; n <= 20 && mountPoint.isEmpty(); ++n) {
        const QString candidate =
            QDir::cleanPath(cleanBase + QLatin1Char('/') + (n == 1 ? name : name + QStringLiteral(" (%1)").arg(n)));
        // Never outside the base folder, whatever the name holds.
        if (QFileInfo(candidate).absolutePath() != QFileInfo(cleanBase).absoluteFilePath())
            return 1;
        if (dokanIsMountPoint(candidate)) {
            // A dead mount of an earlier run (killed while mounted) is taken
            // back, so links to the vault's folder keep working: the mount
            // replaces it.
            deadMount = dokanIsDeadMount(candidate);
            if (deadMount)
                mountPoint = candidate;
            continue;
        }
        const QFileInfo info(candidate);
        if (!info.exists() || isEmptyFolder(candidate))
            mountPoint = candidate;
        else if (info.isDir() && !info.isSymLink())
            heldFolders << candidate;
    }
    if (mountPoint.isEmpty()) {
        LOG_E << "no free mount folder for the vault in" << cleanBase;
        return 1;
    }
    if (deadMount)
        LOG_I << "the mount folder of an earlier run is taken back" << mountPoint;
    const bool made = !deadMount && !QFileInfo::exists(mountPoint);
    if (made && !Brendle::FileUtils::makePath(mountPoint)) {
        LOG_E << "cannot create the mount folder" << mountPoint;
        return 1;
    }
    // A folder kept after a detach was closed to new files; the mount takes
    // it back.
    if (!made && !deadMount && MountFolderGuard::isClosed(mountPoint))
        MountFolderGuard::reopen(mountPoint);
    LOG_I << "Starting dokan drive on" << mountPoint;

    DokanOptions options;
    options.version = 600;
    options.threadCount = 0;
    // No trace: it would log every path of the vault.
    options.options = 0;
    // A mount of its own: nothing of an earlier mount reaches this one.
    std::unique_ptr<VYRDriveSession> driveSession(new VYRDriveSession(vault));
    options.globalContext = driveSession->globalContext();
    options.mountPoint = mountPoint;
    DokanSession *session = nullptr;
    const int result = dokanMount(options, vyrDokanOperations(), &session);
    if (result != DokanMainResult::Success) {
        logMainResult(result);
        if (made && !dokanIsMountPoint(mountPoint))
            QDir().rmdir(mountPoint);
        return 1;
    }
    m_session = session;
    m_driveSession = std::move(driveSession);
    m_vault = vault;
    m_mountPoint = mountPoint;
    m_mounted = true;
    vault->setMountPath(mountPoint);
    {
        QMutexLocker locker(&workersMutex());
        workers().append(this);
    }
    start(QThread::InheritPriority);
    for (const QString &folder : qAsConst(heldFolders)) {
        MountFolderGuard::PlainFiles files;
        files.vaultName = vault->getName();
        files.folder = folder;
        files.mountedAt = mountPoint;
        files.names = MountFolderGuard::entries(folder, MountFolderGuard::kNamesShown, &files.count);
        MountFolderGuard::report(files);
    }
    return 0;
}

void DokanWorker::run()
{
    const int result = dokanRunSession(m_session);
    logMainResult(result);
}

int DokanWorker::unmount()
{
    if (!m_mounted) {
        if (m_mountPoint.size() < 2) {
            LOG_E << "Unmount failed for drive" << m_mountPoint;
            return 1;
        }
        return 0;
    }
    LOG_I << "unmounting" << m_mountPoint;
    bool removed = dokanRemoveMountPoint(m_mountPoint);
    LOG_D << (removed ? "DokanRemoveMountPoint returned true" : "DokanRemoveMountPoint returned false");
    bool busy = false;
    if (!removed && dokanIsMountPoint(m_mountPoint)) {
        // Busy. The vault is going away: nothing may reach it through the
        // drive afterwards, so the mount is detached and its handles closed.
        LOG_E << "the drive is busy; it is detached and its folder kept" << m_mountPoint;
        busy = true;
        dokanForceRemoveMountPoint(m_mountPoint);
        // What a program goes on writing below the path would land in the
        // plain folder now, outside the vault.
        if (!dokanIsMountPoint(m_mountPoint))
            MountFolderGuard::close(m_mountPoint);
    }
    if (isRunning() && !wait(kLoopGraceMs))
        LOG_E << "the request loop of" << m_mountPoint << "has not ended";
    // Files written through the drive are synced on fsync only; what the
    // programs left unsynced reaches the disk now, and so does the index
    // that names it. The drive noted each file it wrote (and its folder):
    // those are synced, not the whole disk, which would wait for every
    // other program's data too.
    bool unsaved = false;
    if (m_vault && m_driveSession && m_driveSession->vaultFolderGone()) {
        if (m_vault->isModified_imp())
            LOG_E << "the vault folder is gone: what was changed since the last save is not saved";
        else
            LOG_E << "the vault folder is gone";
        unsaved = true;
    } else if (m_vault) {
        if (!Brendle::FileUtils::syncPendingBelow(m_vault->getPhysicalPath_imp())) {
            LOG_E << "syncing the vault's files failed";
            unsaved = true;
        }
        if (m_vault->isModified_imp()) {
            bool saved = false;
            try {
                saved = m_vault->save() == 0;
            } catch (const VYRException &e) {
                LOG_E << e.message();
            }
            if (!saved) {
                LOG_E << "the final save of the drive's changes failed";
                unsaved = true;
            }
        }
    }
    if (m_driveSession)
        m_driveSession->forgetVaultFolder();
    if (vyrDokanOpenHandleCount() > 0)
        LOG_D << "open handles of other drives:" << vyrDokanOpenHandleCount();
    // Only an empty folder that is no longer a mount point, and never
    // recursively: a live mount would delete the vault's own files.
    if (!busy && !dokanIsMountPoint(m_mountPoint) && !QDir().rmdir(m_mountPoint))
        LOG_W << "the mount folder was kept" << m_mountPoint;
    m_mounted = false;
    if (m_vault)
        m_vault->setMountPath(QString());
    {
        QMutexLocker locker(&workersMutex());
        workers().removeAll(this);
    }
    return busy || unsaved || dokanIsMountPoint(m_mountPoint) ? 1 : 0;
}

void DokanWorker::itemChanged(const QString &vaultPath)
{
    if (!m_mounted)
        return;
    dokanNotifyChanged(m_mountPoint, vaultPath.isEmpty() ? QStringLiteral("/") : vaultPath);
    const int slash = vaultPath.lastIndexOf(QLatin1Char('/'));
    dokanNotifyChanged(m_mountPoint, slash <= 0 ? QStringLiteral("/") : vaultPath.left(slash));
}

void DokanWorker::release()
{
    freeEndedLeftBehind();
    if (isRunning() && !wait(kLoopGraceMs)) {
        // Its thread still runs: freeing it now would pull the object away
        // from under that thread. It goes once the loop has ended.
        LOG_E << "a drive worker is left behind: its loop has not ended";
        QMutexLocker locker(&workersMutex());
        leftBehind().append(this);
        return;
    }
    delete this;
}

void DokanWorker::registerWithVaults()
{
    VaultDriveWorker::setFactory([] { return static_cast<VaultDriveWorker *>(new DokanWorker); });
}

bool DokanWorker::unmountAll()
{
    QList<DokanWorker *> list;
    {
        QMutexLocker locker(&workersMutex());
        list = workers();
    }
    for (DokanWorker *worker : qAsConst(list))
        worker->unmount();
    const bool allGone = dokanShutdown(5000);
    QList<DokanWorker *> behind;
    {
        QMutexLocker locker(&workersMutex());
        behind.swap(leftBehind());
    }
    for (DokanWorker *worker : qAsConst(behind)) {
        if (worker->wait(kLoopGraceMs)) {
            delete worker;
        } else {
            QMutexLocker locker(&workersMutex());
            leftBehind().append(worker);
        }
    }
    return allGone;
}
