#include "vyrcryptothread.h"

#include "filecipher.h"
#include "plaincopy.h"
#include "fileutils.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kFat32Limit = qint64(1) << 32;
// How long one attempt on a busy item waits before cancel is looked at.
constexpr int kLockSliceMs = 100;
// The longest a cancel of a single-file run waits for the thread.
constexpr unsigned long kCancelWaitMs = 1000;
// How long a serving thread looks for its next file before it sleeps.
constexpr qint64 kSpinNs = 300000;
// The least time between two progress reports of a serving thread.
constexpr qint64 kServingProgressMs = 250;
// How long a worker of a list keeps the folder of its files read-locked
// before it lets it go for a while: a writer of that folder, which tries
// again at each release, waits no longer than this and one small file. A
// larger file is copied with the folder let go.
constexpr qint64 kHoldFolderMs = 20;
constexpr qint64 kLetFolderGoMs = 5;
constexpr qint64 kHoldFolderBelowBytes = qint64(256) << 10;

std::atomic<VYRCryptoThread::FreeSpaceSource> g_freeSpace{nullptr};
std::atomic<VYRCryptoThread::FileSystemFlagSource> g_fsFlag{nullptr};

bool freeSpace(const QString &path, qint64 *bytes)
{
    const VYRCryptoThread::FreeSpaceSource source = g_freeSpace.load();
    return source ? source(path, bytes) : Utils::getFreeDisk(path, bytes);
}

int fileSystemFlag(VYRVault *vault)
{
    const VYRCryptoThread::FileSystemFlagSource source = g_fsFlag.load();
    return source ? source(vault) : vault->getFileSystemFlag();
}

// A lock on an item that gives way to a cancel: attempts of kLockSliceMs,
// for timeoutMs in all (none when negative). Null when cancelled; the
// time-out throws as a plain lock would.
std::unique_ptr<VYRItemTryLocker> lockUnlessCancelled(VYRItem *item, bool write, int timeoutMs,
                                                      const std::atomic<bool> &cancel)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            return std::make_unique<VYRItemTryLocker>(item, write, kLockSliceMs);
        } catch (const VYRException &e) {
            if (e.code() != ErrorCode::ItemLocked)
                throw;
            if (cancel.load())
                return nullptr;
            if (timeoutMs >= 0 && waited.elapsed() >= timeoutMs)
                throw;
        }
    }
}

// A disk path to write to: its file name must be a name an item may have and
// no part of it may climb out of the folder the user chose.
bool isSafeTarget(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!VYRItem::isValidName(name))
        return false;
    const QStringList parts = QDir::fromNativeSeparators(path).split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

} // namespace

VYRJobList::VYRJobList(const QList<DirTreeEntry> &jobs)
    : m_jobs(jobs), m_results(size_t(jobs.size()), NotDone), m_taken(size_t(jobs.size()), 0)
{
}

int VYRJobList::result(int index) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_results.at(size_t(index));
}

void VYRJobList::stop()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_stopped = true;
}

bool VYRJobList::isStopped() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_stopped;
}

void VYRJobList::retry(int index)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_results.at(size_t(index)) != NotDone)
        m_bytesDone -= m_jobs.at(index).size;
    m_results[size_t(index)] = NotDone;
    m_taken[size_t(index)] = 0;
    m_next = qMin(m_next, index);
    m_stopped = false;
}

qint64 VYRJobList::bytesDone() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_bytesDone;
}

int VYRJobList::current(int *percent) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (percent)
        *percent = m_currentPercent;
    return m_current;
}

int VYRJobList::take()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    while (!m_stopped && m_next < m_jobs.size()) {
        const int index = m_next++;
        if (m_taken[size_t(index)])
            continue;
        m_taken[size_t(index)] = 1;
        m_current = index;
        m_currentPercent = 0;
        return index;
    }
    return -1;
}

void VYRJobList::finish(int index, int code)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_results[size_t(index)] = code;
    m_bytesDone += m_jobs.at(index).size;
    if (code != 0)
        m_stopped = true;
}

void VYRJobList::reached(int index, int percent)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (index == m_current)
        m_currentPercent = percent;
}

VYRCryptoJob VYRCryptoJob::adding(const DirTreeEntry &diskFile, const QString &targetPath, bool overwrite)
{
    VYRCryptoJob job;
    job.kind = Encrypt;
    job.entry = diskFile;
    job.targetPath = targetPath;
    job.overwrite = overwrite;
    return job;
}

VYRCryptoJob VYRCryptoJob::extracting(const QString &itemPath, const QString &diskPath)
{
    VYRCryptoJob job;
    job.kind = Decrypt;
    job.entry.name = itemPath;
    job.entry.path = diskPath;
    return job;
}

VYRCryptoThread::VYRCryptoThread() = default;

VYRCryptoThread::~VYRCryptoThread()
{
    m_cancel.store(true);
    stopServing();
    wait();
}

void VYRCryptoThread::setFreeSpaceSource(FreeSpaceSource source)
{
    g_freeSpace.store(source);
}

void VYRCryptoThread::setFileSystemFlagSource(FileSystemFlagSource source)
{
    g_fsFlag.store(source);
}

void VYRCryptoThread::progress_canceled()
{
    m_cancel.store(true);
    if (!m_serving.load())
        wait(kCancelWaitMs);
}

void VYRCryptoThread::startJob(const VYRCryptoJob &job)
{
    if (isRunning())
        return;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_job = job;
        m_result = 0;
        m_metFolder = false;
    }
    m_cancel.store(false);
    start(QThread::InheritPriority);
}

int VYRCryptoThread::result() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_result;
}

bool VYRCryptoThread::metFolder() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_metFolder;
}

void VYRCryptoThread::startServing()
{
    if (isRunning())
        return;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_hasJob = false;
        m_stop = false;
    }
    m_serving.store(true);
    start(QThread::InheritPriority);
}

void VYRCryptoThread::submit(const VYRCryptoJob &job)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (!m_serving.load() || m_hasJob)
        return;
    m_job = job;
    m_result = 0;
    m_metFolder = false;
    m_cancel.store(false);
    m_hasJob = true;
    m_wake.notify_one();
}

bool VYRCryptoThread::isBusy() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_hasJob;
}

void VYRCryptoThread::submitList(const std::shared_ptr<VYRJobList> &list)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (!m_serving.load() || m_hasJob || !list)
        return;
    m_result = 0;
    m_metFolder = false;
    m_cancel.store(false);
    m_list = list;
    m_hasJob = true;
    m_wake.notify_one();
}

void VYRCryptoThread::stopServing()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_stop = true;
    m_wake.notify_one();
}

int VYRCryptoThread::runJob(const VYRCryptoJob &job)
{
    try {
        switch (job.kind) {
        case VYRCryptoJob::Encrypt:
            return runEncrypt(job);
        case VYRCryptoJob::Decrypt:
            return runDecrypt(job);
        }
        LOG_E << "unknown crypto job:" << int(job.kind);
        return 0;
    } catch (const VYRException &e) {
        LOG_E << "crypto job failed:" << VYRLogger::item(e.message());
        return e.code();
    }
}

void VYRCryptoThread::run()
{
    m_folders.forget();
    if (!m_serving.load()) {
        VYRCryptoJob job;
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            job = m_job;
        }
        const int code = runJob(job);
        std::lock_guard<std::mutex> locker(m_mutex);
        m_result = code;
        return;
    }
    m_progressClock.start();
    m_lastPercent = 0;
    for (;;) {
        VYRCryptoJob job;
        std::shared_ptr<VYRJobList> list;
        {
            // The next small file usually follows at once: a short look
            // before sleeping saves the caller a wake-up per file.
            QElapsedTimer spun;
            spun.start();
            std::unique_lock<std::mutex> locker(m_mutex);
            while (!m_hasJob && !m_stop && spun.nsecsElapsed() < kSpinNs) {
                locker.unlock();
                QThread::yieldCurrentThread();
                locker.lock();
            }
            m_wake.wait(locker, [this] { return m_hasJob || m_stop; });
            if (!m_hasJob)
                break;
            job = m_job;
            list = m_list;
        }
        int code = 0;
        if (list) {
            m_folders.forget();
            // The list's jobs one after the other, until none is left for
            // this thread, the list stops or the run is cancelled.
            for (;;) {
                if (m_cancel.load())
                    list->stop();
                const int index = list->take();
                if (index < 0)
                    break;
                m_runningList = list.get();
                m_listIndex = index;
                VYRCryptoJob extraction;
                extraction.kind = VYRCryptoJob::Decrypt;
                extraction.entry = list->job(index);
                code = runJob(extraction);
                list->finish(index, code);
            }
            releaseHeldFolder();
            m_heldResting = false;
            m_listIndex = -1;
            m_runningList = nullptr;
        } else {
            code = runJob(job);
        }
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            m_result = code;
            m_list.reset();
            m_hasJob = false;
        }
        emit jobFinished();
    }
}

void VYRCryptoThread::reportProgress(qint64 position, qint64 total)
{
    const int percent = total > 0 ? int(position * 100 / total) : 100;
    if (percent == m_lastPercent)
        return;
    if (m_listIndex >= 0) {
        // The caller looks at the list a few times a second.
        m_lastPercent = percent;
        m_runningList->reached(m_listIndex, percent);
        return;
    }
    if (m_serving.load()) {
        // Many small files would flood the receiver: a few a second at most.
        if (m_progressClock.elapsed() >= kServingProgressMs) {
            emit progress(percent);
            m_lastPercent = percent;
            m_progressClock.restart();
        }
        return;
    }
    if (percent == 100 || m_progressClock.elapsed() >= 100) {
        emit progress(percent);
        m_lastPercent = percent;
        m_progressClock.restart();
    }
}

int VYRCryptoThread::runEncrypt(const VYRCryptoJob &job)
{
    const DirTreeEntry &entry = job.entry;
    if (!QFileInfo::exists(entry.path))
        return ErrorCode::FileNotFound;
    const QString name = Brendle::FileUtils::fileName(entry.path);

    // The one look-up of the target: what the caller needs to know of it
    // comes back with the result.
    auto *container = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(job.targetPath));
    if (!container) {
        LOG_E << "no target folder" << VYRLogger::item(job.targetPath);
        return ErrorCode::ItemNotFound;
    }
    // Before any lock: a backup taking the vault's state holds its writers.
    VYRVault *vault = nullptr;
    container->getVault(vault);
    const VYRVault::ChangeHold change(vault);
    std::unique_ptr<VYRItemTryLocker> containerLocker =
        lockUnlessCancelled(container, true, VYRLockTimeouts::standard(), m_cancel);
    if (!containerLocker)
        return ErrorCode::Cancelled;

    VYRItem *existing = container->findChild(name);
    if (existing && (!job.overwrite || !qobject_cast<VYRFile *>(existing))) {
        if (!qobject_cast<VYRFile *>(existing)) {
            std::lock_guard<std::mutex> locker(m_mutex);
            m_metFolder = true;
        }
        return ErrorCode::FileExists;
    }
    const qint64 existingSize = existing ? existing->getSize() : 0;
    if (!vault) {
        LOG_E << "getVault failed";
        return ErrorCode::VaultNotFound;
    }

    const QString vaultFolder = vault->getPhysicalPath_imp();
    qint64 free = 0;
    if (!freeSpace(vaultFolder, &free))
        return ErrorCode::EncryptNotPossible;
    if (entry.size > existingSize && entry.size - existingSize > free)
        return ErrorCode::DiskFull;
    if (fileSystemFlag(vault) == 0 && entry.size >= kFat32Limit)
        return ErrorCode::EncryptNotPossible;

    VYRFile *file = nullptr;
    const bool created = !existing;
    if (existing) {
        file = static_cast<VYRFile *>(existing);
    } else if (container->canAddFiles()) {
        // A new item joins its folder only once its content file is
        // complete: a save meanwhile never names a file that is missing.
        // Its name is free (looked at above, under the folder's lock); the
        // encryption makes the folder of its content file.
        file = new VYRFile(container, name, VYRFile::NamedNew{});
        // Items belong to the tree's thread, not to this one.
        if (file->thread() == QThread::currentThread())
            file->moveToThread(container->thread());
    } else {
        return ErrorCode::InvalidPointer;
    }

    // A file held elsewhere (an open handle of the virtual drive) is waited
    // for, but never past a cancel.
    std::unique_ptr<VYRItemTryLocker> fileLocker = lockUnlessCancelled(file, true, -1, m_cancel);
    containerLocker.reset();

    int code = ErrorCode::Cancelled;
    if (fileLocker) {
        FileCipher::EncryptOptions options;
        // What the user chose, never what a link put in its place meanwhile.
        options.refuseLink = true;
        qint64 total = 0;
        options.started = [this, &total](qint64 targetSize) {
            total = targetSize;
            progressStarts();
        };
        options.afterChunk = [this, &total](qint64 reached) {
            reportProgress(reached, total);
            return !m_cancel.load();
        };
        const FileCipher::EncryptOutcome done = file->encryptFrom(entry.path, options);
        switch (done.failure) {
        case FileCipher::EncryptOutcome::None:
            code = 0;
            break;
        case FileCipher::EncryptOutcome::SourceUnopened:
            emit VYRFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(entry.path, done.reason));
            code = ErrorCode::AccessDenied;
            break;
        case FileCipher::EncryptOutcome::TargetUnopened:
            emit VYRCryptToError(tr("Cannot open file for write %1\nError: %2")
                                     .arg(file->getFullPhysicalFileName_imp(), done.reason));
            code = ErrorCode::WriteError;
            break;
        case FileCipher::EncryptOutcome::Failed:
            code = done.code;
            break;
        }
    }
    if (code == 0) {
        if (!created)
            return 0;
        const std::unique_ptr<VYRItemTryLocker> relock =
            lockUnlessCancelled(container, true, VYRLockTimeouts::standard(), m_cancel);
        if (relock && !container->findChild(file->getName())) {
            container->attachItem(file);
            return 0;
        }
        // Cancelled, or the name was taken while the content was written.
        code = relock ? int(ErrorCode::FileExists) : int(ErrorCode::Cancelled);
        Brendle::FileUtils::removeFileBelow(vaultFolder, file->getFullPhysicalFileName_imp(), false);
    }
    // A replaced item keeps its old content; a new one was never seen.
    if (created) {
        fileLocker.reset();
        delete file;
    }
    if (code == ErrorCode::FileExists)
        return code;
    return m_cancel.load() || code == ErrorCode::Cancelled ? int(ErrorCode::Cancelled)
                                                           : int(ErrorCode::EncryptNotPossible);
}

void VYRCryptoThread::releaseHeldFolder()
{
    m_heldLock.reset();
    m_heldFolder = nullptr;
    m_heldPath.clear();
}

int VYRCryptoThread::findListFile(const QString &itemPath, VYRFile **file)
{
    const int cut = itemPath.lastIndexOf(QLatin1Char('/'));
    const QStringRef folderPath = itemPath.leftRef(qMax(cut, 0));
    if (m_heldLock && m_heldSince.elapsed() >= kHoldFolderMs) {
        releaseHeldFolder();
        m_heldResting = true;
        m_heldSince.start();
    }
    if (m_heldResting && m_heldSince.elapsed() < kLetFolderGoMs) {
        *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(itemPath));
        return 0;
    }
    m_heldResting = false;
    if (!m_heldLock || m_heldPath != folderPath) {
        releaseHeldFolder();
        auto *folder = cut > 0 ? qobject_cast<VYRItemContainer *>(
                                     VYRFileSystem::instance()->getItemByPath(folderPath.toString()))
                               : nullptr;
        if (!folder) {
            // Not a path below a folder: the walk from the root decides.
            *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(itemPath));
            return 0;
        }
        m_heldLock = lockUnlessCancelled(folder, false, VYRLockTimeouts::standard(), m_cancel);
        if (!m_heldLock)
            return ErrorCode::Cancelled;
        m_heldFolder = folder;
        m_heldPath = folderPath.toString();
        m_heldSince.start();
    }
    *file = qobject_cast<VYRFile *>(m_heldFolder->findChild(itemPath.mid(cut + 1)));
    return 0;
}

int VYRCryptoThread::runDecrypt(const VYRCryptoJob &job)
{
    const DirTreeEntry &entry = job.entry;
    VYRFile *file = nullptr;
    if (!m_runningList)
        file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(entry.name));
    else if (const int code = findListFile(entry.name, &file))
        return code;
    if (!file) {
        LOG_E << "no vault file" << VYRLogger::item(entry.name);
        return ErrorCode::ItemNotFound;
    }
    std::unique_ptr<VYRItemTryLocker> locker;
    if (m_heldLock) {
        locker = std::make_unique<VYRItemTryLocker>(file, false, ItemLockOwner::currentThread(),
                                                    VYRItemTryLocker::TryOnce{});
        // A busy file is waited for without the folder: its holder may want
        // the folder next.
        if (!locker->ok()) {
            locker.reset();
            releaseHeldFolder();
        }
    }
    if (!locker)
        locker = lockUnlessCancelled(file, false, VYRLockTimeouts::standard(), m_cancel);
    if (!locker)
        return ErrorCode::Cancelled;
    if (m_heldLock && file->getSize() >= kHoldFolderBelowBytes)
        releaseHeldFolder();
    VYRVault *vault = nullptr;
    if (file->getVault(vault) != 0 || !vault) {
        LOG_E << "getVault failed";
        return ErrorCode::VaultNotFound;
    }
    if (!Brendle::FileUtils::isValidFileName(file->getName()) || !isSafeTarget(entry.path)) {
        LOG_E << "refusing to write" << VYRLogger::item(file->getName()) << "to" << VYRLogger::item(entry.path);
        return ErrorCode::InvalidFileName;
    }
    // The item's times go onto the copy before it takes its name.
    qint64 modified = 0;
    const bool hasTime = file->getModifiedMSecs(&modified);
    return decryptTo(file->getFullPhysicalFileName_imp(), entry.path, vault->getCipherId(), vault->getKey(), hasTime,
                     modified, file->getSize(), vault->getPhysicalPath_imp(), entry.absent);
}

void VYRCryptoThread::progressStarts()
{
    if (!m_serving.load()) {
        m_progressClock.start();
        m_lastPercent = 0;
        emit progress(0);
    } else {
        m_lastPercent = -1;
    }
}

int VYRCryptoThread::decryptTo(const QString &source, const QString &destination, int cipherId, const VYRKey &key,
                               bool hasTime, qint64 modifiedMsecs, qint64 expectedPlainSize,
                               const QString &sourceRoot, bool knownAbsent)
{
    LOG_D << "threaded decrypting" << source << "to" << destination;
    Brendle::PlainCopy::Options options;
    options.cipherId = cipherId;
    options.key = &key;
    options.hasTime = hasTime;
    options.modifiedMsecs = modifiedMsecs;
    // A file the user agreed to replace goes only for a durable new one.
    options.syncBeforeReplace = true;
    options.folders = &m_folders;
    options.expectedPlainSize = expectedPlainSize;
    options.sourceRoot = sourceRoot;
    options.knownAbsent = knownAbsent;
    qint64 total = 0;
    options.sourceSize = &total;
    options.started = [this] { progressStarts(); };
    options.afterChunk = [&](qint64 reached) {
        reportProgress(reached, total);
        return !m_cancel.load();
    };
    const Brendle::PlainCopy::Result done = Brendle::PlainCopy::decrypt(source, destination, options);
    using Failure = Brendle::PlainCopy::Failure;
    const QString why = QString::fromLocal8Bit(::strerror(done.errorNumber));
    switch (done.failure) {
    case Failure::None:
        return 0;
    case Failure::SourceMissing:
        return ErrorCode::FileNotFound;
    case Failure::SourceUnreadable:
        emit VYRFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(source, why));
        return ErrorCode::AccessDenied;
    case Failure::Header:
        LOG_E << "Error during readFileHeader" << source;
        return ErrorCode::ReadError;
    case Failure::Short:
        LOG_E << "the content file" << source << "holds" << done.sourceSize << "bytes, fewer than its record's"
              << expectedPlainSize;
        return ErrorCode::ReadError;
    case Failure::TargetIsFolder:
        emit VYRCryptToError(tr("Cannot open file for write %1\nError: %2").arg(destination, tr("Is a folder")));
        return ErrorCode::WriteError;
    case Failure::TargetUnwritable:
    case Failure::TargetTaken:
        emit VYRCryptToError(tr("Cannot open file for write %1\nError: %2").arg(destination, why));
        return ErrorCode::WriteError;
    case Failure::Content:
        return done.code;
    case Failure::NotNamed:
    case Failure::NotDurable:
        break;
    }
    LOG_E << "cannot replace" << VYRLogger::item(destination) << why;
    return ErrorCode::WriteError;
}
