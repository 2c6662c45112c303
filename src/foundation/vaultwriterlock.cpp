#include "vaultwriterlock.h"

#include "fileutils.h"
#include "vyrlogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace Brendle {

const QLatin1String VaultWriterLock::FileName("writer.lock");

struct VaultWriterLock::Shared
{
    QString key;
    std::unique_ptr<QLockFile> lock;
    // The file itself, which a folder that moved takes along.
    dev_t device = 0;
    ino_t inode = 0;
    ~Shared() { lock->unlock(); }
};

namespace {

// A lock file is a few short lines; anything longer is not one.
constexpr qint64 kMaxLockFileSize = 4096;

// The locks this process holds, by folder. Never destroyed: vaults that
// live until the static objects go let go of their locks then.
QMutex &registryMutex()
{
    static auto *mutex = new QMutex;
    return *mutex;
}

QHash<QString, std::weak_ptr<VaultWriterLock::Shared>> &registry()
{
    static auto *locks = new QHash<QString, std::weak_ptr<VaultWriterLock::Shared>>;
    return *locks;
}

QString keyFor(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// 1: a regular file, 0: nothing there, -1: something else (a link, a FIFO):
// never opened, as reading a FIFO would wait for ever.
int kindOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return S_ISREG(st.st_mode) ? 1 : -1;
}

std::unique_ptr<QLockFile> lockFor(const QString &path)
{
    std::unique_ptr<QLockFile> lock(new QLockFile(path));
    // No age makes a lock stale: one of this computer is free once its
    // process has gone, one of another computer only by the user's choice.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

VaultWriterLock::VaultWriterLock() = default;

VaultWriterLock::~VaultWriterLock()
{
    release();
}

QString VaultWriterLock::lockPath(const QString &folder)
{
    return folder + QLatin1Char('/') + FileName;
}

VaultWriterLock::Result VaultWriterLock::acquire(const QString &folder)
{
    if (m_shared && m_folder == folder)
        return Taken;
    release();
    QMutexLocker locker(&registryMutex());
    const QString key = keyFor(folder);
    if (std::shared_ptr<Shared> held = registry().value(key).lock()) {
        m_shared = held;
        m_folder = folder;
        return Taken;
    }
    // QLockFile reads a lock it finds, and its ".rmlock" helper: in a folder
    // that others may write, neither may be anything but a file.
    const QString rmlock = lockPath(folder) + QStringLiteral(".rmlock");
    if (kindOf(rmlock) < 0)
        ::unlink(QFile::encodeName(rmlock).constData());
    if (kindOf(lockPath(folder)) < 0) {
        LOG_W << "the lock of the vault is no file" << lockPath(folder);
        return HeldElsewhere;
    }
    std::unique_ptr<QLockFile> lock = lockFor(lockPath(folder));
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError) {
        const Holder holder = holderOf(folder);
        struct stat st;
        if (holder.known && holder.thisComputer && holder.pid == QCoreApplication::applicationPid()
            && ::stat(QFile::encodeName(lockPath(folder)).constData(), &st) == 0) {
            // This process's own: held for the folder under the name it had
            // before it moved, or left when the folder was away as this
            // process let go of it.
            for (const std::weak_ptr<Shared> &entry : qAsConst(registry())) {
                std::shared_ptr<Shared> held = entry.lock();
                if (held && held->device == st.st_dev && held->inode == st.st_ino) {
                    m_shared = held;
                    m_folder = folder;
                    return Taken;
                }
            }
            LOG_I << "taking back the lock this process left in" << folder;
            taken = lock->removeStaleLockFile() && lock->tryLock(0);
        }
    }
    struct stat st;
    if (taken && ::stat(QFile::encodeName(lockPath(folder)).constData(), &st) != 0) {
        LOG_W << "the lock file of the vault went at once" << folder;
        lock->unlock();
        return NotPossible;
    }
    if (taken) {
        auto shared = std::make_shared<Shared>();
        shared->key = key;
        shared->device = st.st_dev;
        shared->inode = st.st_ino;
        shared->lock = std::move(lock);
        registry().insert(key, shared);
        m_shared = std::move(shared);
        m_folder = folder;
        return Taken;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        LOG_W << "the vault folder takes no lock file" << folder << "error" << int(lock->error());
        return NotPossible;
    }
    const Holder holder = holderOf(folder);
    LOG_I << "the vault is open elsewhere" << folder << "computer" << holder.computer << "process" << holder.pid;
    return holder.known && holder.thisComputer ? HeldHere : HeldElsewhere;
}

bool VaultWriterLock::isHeld() const
{
    return m_shared && m_shared->lock->isLocked();
}

void VaultWriterLock::release()
{
    if (!m_shared)
        return;
    // Under the mutex: the last one out removes the file before anyone of
    // this process can take the folder again.
    QMutexLocker locker(&registryMutex());
    const QString key = m_shared->key;
    m_shared.reset();
    auto it = registry().find(key);
    if (it != registry().end() && it->expired())
        registry().erase(it);
    m_folder.clear();
}

VaultWriterLock::Holder VaultWriterLock::holderOf(const QString &folder)
{
    Holder holder;
    RegularFile file(lockPath(folder));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLockFileSize)
        return holder;
    // The lines QLockFile writes: process id, program, host name, and (in
    // newer versions) the machine's id and the boot's id.
    const QList<QByteArray> lines = file.read(kMaxLockFileSize).split('\n');
    bool pidOk = false;
    holder.pid = lines.value(0).trimmed().toLongLong(&pidOk);
    if (!pidOk || holder.pid <= 0)
        return Holder();
    holder.known = true;
    holder.computer = QString::fromUtf8(lines.value(2).trimmed());
    const QByteArray machine = lines.value(3).trimmed();
    const QByteArray ownMachine = QSysInfo::machineUniqueId();
    // The machine's id decides where it has one, as QLockFile does: two
    // computers may share a host name.
    if (!machine.isEmpty() && !ownMachine.isEmpty())
        holder.thisComputer = machine == ownMachine;
    else
        holder.thisComputer = holder.computer.isEmpty() || holder.computer == QSysInfo::machineHostName();
    return holder;
}

bool VaultWriterLock::takeOver(const QString &folder, const Holder &shown)
{
    const Holder now = holderOf(folder);
    if (now.known != shown.known || now.pid != shown.pid || now.computer != shown.computer
        || now.thisComputer != shown.thisComputer) {
        LOG_I << "the lock of the vault changed hands meanwhile" << folder;
        return false;
    }
    // A process of this computer is seen by its lock: it runs.
    if (now.known && now.thisComputer)
        return false;
    LOG_I << "taking over the lock of the vault from" << now.computer << now.pid << folder;
    if (kindOf(lockPath(folder)) < 0)
        return ::unlink(QFile::encodeName(lockPath(folder)).constData()) == 0;
    std::unique_ptr<QLockFile> lock = lockFor(lockPath(folder));
    // Fails while the holder keeps the file's own lock, as a live process
    // on a file system that passes locks on does.
    return lock->removeStaleLockFile() || !QFile::exists(lockPath(folder));
}

} // namespace Brendle
