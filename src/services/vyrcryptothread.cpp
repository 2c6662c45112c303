#include "vyrcryptothread.h"

#include "fileutils.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"
#include "windowsutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBlockSize = 65536;
constexpr qint64 kFat32Limit = qint64(1) << 32;
// How long one attempt on a busy file item waits before cancel is looked at.
constexpr int kLockSliceMs = 100;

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

// Block buffers hold plain content at some point, so they are wiped.
struct BlockBuffer
{
    explicit BlockBuffer(int blocks = 1) : bytes(blocks * kBlockSize, Qt::Uninitialized) {}
    QByteArray bytes;
    ~BlockBuffer()
    {
        volatile char *p = bytes.data();
        for (int i = 0; i < bytes.size(); ++i)
            p[i] = 0;
    }
};

// A hidden file beside path, created new (never truncated) with the mode a
// new file gets; its open descriptor goes to fd. Empty when the folder takes
// no new file.
QString createBeside(const QString &path, int *fd)
{
    const QFileInfo info(path);
    const QString base = info.absolutePath() + QLatin1String("/.") + info.fileName().left(32)
                         + QLatin1Char('.');
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate =
            base + QString::number(QRandomGenerator::global()->generate(), 36);
        *fd = ::open(QFile::encodeName(candidate).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (*fd >= 0)
            return candidate;
        if (errno != EEXIST)
            return QString();
    }
    return QString();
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

// Moves the content from source to target in blocks of 64 KiB, in order,
// ending after the first short read (which may be empty). The caller
// transforms each block in place between next() and put(). Large files run
// as three stages, a reader and a writer thread around the caller's
// transform, so that the cipher costs little more than a copy; the caller
// still sees every block and can stop after any of them.
class BlockPipe
{
public:
    BlockPipe(QFileDevice &in, QFileDevice &out) : m_in(in), m_out(out)
    {
        if (in.size() - in.pos() >= kPipeFrom) {
            m_reader = std::thread([this] { readStage(); });
            m_writer = std::thread([this] { writeStage(); });
        }
    }
    ~BlockPipe() { stop(); }
    Q_DISABLE_COPY(BlockPipe)

    // Ends both threads; nothing touches the files afterwards.
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_reader.joinable())
            m_reader.join();
        if (m_writer.joinable())
            m_writer.join();
    }

    bool writeFailed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writeFailed;
    }

    // The next block to transform: its length, or -1 after a read error.
    qint64 next(char **data)
    {
        if (!m_reader.joinable()) {
            *data = m_single.bytes.data();
            m_singleLength = m_in.read(*data, kBlockSize);
            return m_singleLength;
        }
        if (!m_holding) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_slots[m_slot].state == Read || m_writeFailed; });
            if (m_writeFailed)
                return -1;
            m_holding = true;
            m_block = 0;
        }
        const Slot &slot = m_slots[m_slot];
        if (m_block == slot.blocks)
            return -1; // the read failed before this block
        *data = const_cast<char *>(slot.bytes.bytes.constData()) + qint64(m_block) * kBlockSize;
        return qMin<qint64>(kBlockSize, slot.length - qint64(m_block) * kBlockSize);
    }

    // The block from next() is transformed: on to the target. False when a
    // write failed (now or before).
    bool put()
    {
        if (!m_reader.joinable()) {
            if (m_singleLength > 0 && m_out.write(m_single.bytes.constData(), m_singleLength) != m_singleLength) {
                LOG_E << "error writing file" << m_out.errorString();
                return false;
            }
            return true;
        }
        Slot &slot = m_slots[m_slot];
        if (++m_block == slot.blocks) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                slot.state = Transformed;
            }
            m_changed.notify_all();
            m_slot = (m_slot + 1) % kSlots;
            m_holding = false;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_writeFailed;
    }

    // After the last put(): waits until everything is written; false when a
    // write failed.
    bool finish()
    {
        if (!m_writer.joinable())
            return true;
        m_writer.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_writeFailed;
    }

private:
    static constexpr int kSlots = 4;
    static constexpr int kBlocksPerSlot = 16;
    static constexpr qint64 kPipeFrom = qint64(kBlocksPerSlot) * kBlockSize;
    enum State { Empty, Read, Transformed };
    struct Slot
    {
        BlockBuffer bytes{kBlocksPerSlot};
        qint64 length = 0;
        int blocks = 0;
        bool error = false;
        bool last = false;
        State state = Empty;
    };

    // Waits for the slot to reach state; false when the pipe stops.
    bool waitFor(int i, State state)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_slots[i].state == state || m_stop || m_writeFailed; });
        return !m_stop && !m_writeFailed;
    }
    void hand(int i, State state)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_slots[i].state = state;
        }
        m_changed.notify_all();
    }

    void readStage()
    {
        for (int i = 0;; i = (i + 1) % kSlots) {
            if (!waitFor(i, Empty))
                return;
            Slot &slot = m_slots[i];
            slot.length = 0;
            slot.blocks = 0;
            slot.error = false;
            slot.last = false;
            while (slot.blocks < kBlocksPerSlot && !slot.last) {
                const qint64 n = m_in.read(slot.bytes.bytes.data() + slot.length, kBlockSize);
                if (n < 0) {
                    LOG_E << "error reading file" << m_in.errorString();
                    slot.error = true;
                    break;
                }
                slot.length += n;
                ++slot.blocks;
                slot.last = n < kBlockSize;
            }
            const bool end = slot.last || slot.error;
            hand(i, Read);
            if (end)
                return;
        }
    }

    void writeStage()
    {
        for (int i = 0;; i = (i + 1) % kSlots) {
            if (!waitFor(i, Transformed))
                return;
            const Slot &slot = m_slots[i];
            if (slot.length > 0 && m_out.write(slot.bytes.bytes.constData(), slot.length) != slot.length) {
                LOG_E << "error writing file" << m_out.errorString();
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_writeFailed = true;
                }
                m_changed.notify_all();
                return;
            }
            const bool end = slot.last || slot.error;
            hand(i, Empty);
            if (end)
                return;
        }
    }

    QFileDevice &m_in;
    QFileDevice &m_out;
    BlockBuffer m_single;
    qint64 m_singleLength = 0;
    Slot m_slots[kSlots];
    int m_slot = 0;
    int m_block = 0;
    bool m_holding = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_writeFailed = false;
    std::thread m_reader;
    std::thread m_writer;
};

} // namespace

VYRCryptoThread::VYRCryptoThread() = default;

VYRCryptoThread::~VYRCryptoThread()
{
    cancel.store(true);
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
    cancel.store(true);
    wait();
}

void VYRCryptoThread::run()
{
    result = 0;
    cancel.store(false);
    try {
        if (job == 0)
            result = runEncrypt();
        else if (job == 1)
            result = runDecrypt();
        else
            LOG_E << "unknown crypto function:" << job;
    } catch (const VYRException &e) {
        LOG_E << "crypto job failed:" << e.message();
        result = e.code();
    }
}

void VYRCryptoThread::reportProgress(qint64 position, qint64 total)
{
    const int percent = total > 0 ? int(position * 100 / total) : 100;
    if (percent == m_lastPercent)
        return;
    if (percent == 100 || m_progressClock.elapsed() >= 100) {
        emit progress(percent);
        m_lastPercent = percent;
        m_progressClock.restart();
    }
}

int VYRCryptoThread::runEncrypt()
{
    if (!QFileInfo::exists(entry.path))
        return ErrorCode::FileNotFound;
    const QString name = Brendle::FileUtils::fileName(entry.path);

    auto *container = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(targetPath));
    if (!container) {
        LOG_E << "no target folder" << targetPath;
        return ErrorCode::ItemNotFound;
    }
    std::unique_ptr<VYRItemTryLocker> containerLocker(
        new VYRItemTryLocker(container, true, VYRLockTimeouts::standard()));

    VYRItem *existing = container->findChild(name);
    if (existing && !overwrite)
        return ErrorCode::FileExists;
    const qint64 existingSize = existing ? existing->getSize() : 0;

    VYRVault *vault = nullptr;
    if (container->getVault(vault) != 0 || !vault) {
        LOG_E << "getVault failed";
        return ErrorCode::VaultNotFound;
    }
    key = vault->getKey();
    cipherId = vault->getCipherId();

    const QString vaultFolder = vault->getPhysicalPath_imp();
    qint64 free = 0;
    if (!freeSpace(vaultFolder, &free))
        return ErrorCode::EncryptNotPossible;
    if (entry.size > existingSize && entry.size - existingSize > free)
        return ErrorCode::DiskFull;
    if (fileSystemFlag(vault) == 0 && entry.size >= kFat32Limit)
        return ErrorCode::EncryptNotPossible;

    VYRFile *file = nullptr;
    bool created = false;
    if (existing) {
        file = qobject_cast<VYRFile *>(existing);
    } else if (container->canAddFiles()) {
        file = container->addFile_imp(entry.path);
        created = file != nullptr;
        // Items belong to the tree's thread, not to this short-lived one.
        if (file && file->thread() == QThread::currentThread())
            file->moveToThread(container->thread());
    }
    if (!file)
        return ErrorCode::InvalidPointer;

    const QString physical = file->getFullPhysicalFileName_imp();
    const QString headerName = file->getVaultPath_imp();

    // A file held elsewhere (an open handle of the virtual drive) is waited
    // for, but never past a cancel.
    std::unique_ptr<VYRItemTryLocker> fileLocker;
    while (!fileLocker) {
        try {
            fileLocker.reset(new VYRItemTryLocker(file, true, kLockSliceMs));
        } catch (const VYRException &e) {
            if (e.code() != ErrorCode::ItemLocked)
                throw;
            if (cancel.load())
                break;
        }
    }
    containerLocker.reset();

    const int code = fileLocker ? encrypt(entry.path, physical, headerName) : ErrorCode::Cancelled;
    if (code == 0) {
        file->setSize(Brendle::FileUtils::fileSize(entry.path));
        file->setDiskSize(Brendle::FileUtils::fileSize(physical));
        file->assignTimes(Brendle::FileUtils::created(entry.path),
                          Brendle::FileUtils::lastModified(entry.path));
        container->markModified();
        return 0;
    }
    // A replaced item keeps its old content, so it stays; a new one goes.
    if (created) {
        {
            VYRItemTryLocker relock(container, true, VYRLockTimeouts::standard());
            container->removeChild_imp(file);
        }
        // Views may still show it until they refresh: it goes with the
        // tree thread's next events, not under them.
        fileLocker.reset();
        file->deleteLater();
    }
    return cancel.load() || code == ErrorCode::Cancelled ? int(ErrorCode::Cancelled)
                                                         : int(ErrorCode::EncryptNotPossible);
}

int VYRCryptoThread::runDecrypt()
{
    auto *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(entry.name));
    if (!file) {
        LOG_E << "no vault file" << entry.name;
        return ErrorCode::ItemNotFound;
    }
    VYRItemTryLocker locker(file, false, VYRLockTimeouts::standard());
    VYRVault *vault = nullptr;
    if (file->getVault(vault) != 0 || !vault) {
        LOG_E << "getVault failed";
        return ErrorCode::VaultNotFound;
    }
    if (!Brendle::FileUtils::isValidFileName(file->getName()) || !isSafeTarget(entry.path)) {
        LOG_E << "refusing to write" << file->getName() << "to" << entry.path;
        return ErrorCode::InvalidFileName;
    }
    key = vault->getKey();
    cipherId = vault->getCipherId();
    const int code = decrypt(file->getFullPhysicalFileName_imp(), entry.path);
    // Only a file this run wrote gets the item's times.
    if (code == 0)
        WindowsUtils::setFileTimes(entry.path, file->getCreated(), file->getModified());
    return code;
}

int VYRCryptoThread::encrypt(const QString &source, const QString &destination,
                             const QString &headerName)
{
    LOG_D << "threaded encrypting" << source << "to" << destination;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        emit VYRFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(source, in.errorString()));
        return ErrorCode::AccessDenied;
    }
    Brendle::FileUtils::makePath(Brendle::FileUtils::absolutePath(destination));
    // Written beside the destination; a replaced file stays until this one
    // is complete, and a cancel or failure discards it.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        emit VYRCryptToError(tr("Cannot open file for write %1\nError: %2").arg(destination, out.errorString()));
        return ErrorCode::WriteError;
    }
    char iv[16] = {};
    if (!VYRCrypto::randomBytes(iv, 8)) {
        LOG_E << "Could not create random bytes.";
        return ErrorCode::EncryptionError;
    }
    const QDateTime time = headerTime.isValid() ? headerTime : Brendle::FileUtils::created(source);
    if (VYRCrypto::writeFileHeader(&out, iv, time, headerName, cipherId, &key) != 0) {
        LOG_E << "error during writeFileHeader";
        return ErrorCode::WriteError;
    }

    const qint64 total = in.size() + VYRCrypto::FileHeaderSize;
    qint64 position = VYRCrypto::FileHeaderSize;
    m_progressClock.start();
    m_lastPercent = 0;
    emit progress(0);
    BlockPipe pipe(in, out);
    // The save file discards what it holds unless committed; it is left
    // alone only once the pipe's threads are gone.
    auto fail = [&](int code) {
        pipe.stop();
        out.cancelWriting();
        return code;
    };
    for (;;) {
        char *buf = nullptr;
        const qint64 n = pipe.next(&buf);
        if (n < 0)
            return fail(pipe.writeFailed() ? ErrorCode::WriteError : ErrorCode::ReadError);
        if (VYRCrypto::applyFileScheme(buf, n, position, iv, cipherId, key) != 0)
            return fail(ErrorCode::EncryptionError);
        if (!pipe.put())
            return fail(ErrorCode::WriteError);
        position += n;
        reportProgress(position, total);
        if (cancel.load())
            return fail(ErrorCode::Cancelled);
        if (n < kBlockSize)
            break;
    }
    if (!pipe.finish())
        return fail(ErrorCode::WriteError);
    if (!out.flush() || !out.commit()) {
        LOG_E << "error writing file" << out.errorString();
        return ErrorCode::WriteError;
    }
    return 0;
}

int VYRCryptoThread::decrypt(const QString &source, const QString &destination)
{
    LOG_D << "threaded decrypting" << source << "to" << destination;
    if (!QFileInfo(source).isFile())
        return ErrorCode::FileNotFound;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        emit VYRFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(source, in.errorString()));
        return ErrorCode::AccessDenied;
    }
    char iv[16] = {};
    QDateTime time;
    QString name;
    if (VYRCrypto::readFileHeader(&in, iv, &time, &name, cipherId, &key) != 0) {
        LOG_E << "Error during readFileHeader" << source;
        return ErrorCode::ReadError;
    }

    // The plain copy grows beside the destination, which is replaced only
    // by a complete copy; a folder there is never replaced.
    const QFileInfo target(destination);
    if (target.isDir() && !target.isSymLink()) {
        emit VYRCryptToError(tr("Cannot open file for write %1\nError: %2").arg(destination, tr("Is a folder")));
        return ErrorCode::WriteError;
    }
    int fd = -1;
    const QString tempName = createBeside(destination, &fd);
    QFile out(tempName);
    if (tempName.isEmpty() || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const QString why = tempName.isEmpty() ? QString::fromLocal8Bit(::strerror(errno)) : out.errorString();
        if (!tempName.isEmpty()) {
            ::close(fd);
            QFile::remove(tempName);
        }
        emit VYRCryptToError(tr("Cannot open file for write %1\nError: %2").arg(destination, why));
        return ErrorCode::WriteError;
    }
    auto discard = [&](int code) {
        out.close();
        QFile::remove(tempName);
        return code;
    };

    const qint64 total = in.size();
    qint64 position = VYRCrypto::FileHeaderSize;
    m_progressClock.start();
    m_lastPercent = 0;
    emit progress(0);
    BlockPipe pipe(in, out);
    auto fail = [&](int code) {
        pipe.stop();
        return discard(code);
    };
    for (;;) {
        char *buf = nullptr;
        const qint64 n = pipe.next(&buf);
        if (n < 0)
            return fail(pipe.writeFailed() ? ErrorCode::WriteError : ErrorCode::ReadError);
        if (VYRCrypto::applyFileScheme(buf, n, position, iv, cipherId, key) != 0)
            return fail(ErrorCode::EncryptionError);
        if (!pipe.put())
            return fail(ErrorCode::WriteError);
        position += n;
        reportProgress(position, total);
        if (cancel.load())
            return fail(ErrorCode::Cancelled);
        if (n < kBlockSize)
            break;
    }
    if (!pipe.finish())
        return fail(ErrorCode::WriteError);
    if (!out.flush()) {
        LOG_E << "error writing file" << out.errorString();
        return discard(ErrorCode::WriteError);
    }
    out.close();
    if (out.error() != QFileDevice::NoError)
        return discard(ErrorCode::WriteError);

    const QByteArray from = QFile::encodeName(tempName);
    const QByteArray to = QFile::encodeName(destination);
    struct stat old;
    if (::stat(to.constData(), &old) == 0)
        ::chmod(from.constData(), old.st_mode & 07777);
    if (::rename(from.constData(), to.constData()) != 0) {
        LOG_E << "cannot replace" << destination << ::strerror(errno);
        QFile::remove(tempName);
        return ErrorCode::WriteError;
    }
    return 0;
}
