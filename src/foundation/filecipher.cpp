#include "filecipher.h"

#include "fileutils.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrkey.h"
#include "vyrlogger.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/crypto.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Wipes the block buffer when the call ends: after decryption it holds the
// user's plain content.
struct BlockBuffer
{
    QByteArray bytes{FileCipher::BlockSize, Qt::Uninitialized};
    qint64 used = 0; // small files leave most of the block untouched
    ~BlockBuffer() { OPENSSL_cleanse(bytes.data(), size_t(used)); }
};

[[noreturn]] void throwCannotRead(const QString &source)
{
    LOG_E << "cannot open file for read" << VYRLogger::item(source);
    throw VYRException(QStringLiteral("cannot open file for read ") + source);
}

[[noreturn]] void throwCannotWrite(const QString &target)
{
    LOG_E << "cannot open file for write" << VYRLogger::item(target);
    throw VYRException(QStringLiteral("cannot open file for write ") + target);
}

// Moves the content from the current positions in blocks, transforming each
// block at its file position in the encrypted file (the source's for
// decryption, the target's for encryption).
int transformSerial(QFileDevice &source, QFileDevice &target, qint64 position, const char *nonce,
                    int cipherId, const VYRKey &key, const FileCipher::ChunkDone &afterChunk)
{
    BlockBuffer buffer;
    char *buf = buffer.bytes.data();
    for (;;) {
        const qint64 n = source.read(buf, FileCipher::BlockSize);
        // A failed read may still have filled part of the block.
        buffer.used = n < 0 ? FileCipher::BlockSize : qMax(buffer.used, n);
        if (n < 0) {
            LOG_E << "error reading file" << VYRLogger::item(source.fileName()) << source.errorString();
            return ErrorCode::ReadError;
        }
        if (VYRCrypto::applyFileScheme(buf, n, position, nonce, cipherId, key) != 0)
            return ErrorCode::EncryptionError;
        const qint64 written = n > 0 ? target.write(buf, n) : 0;
        if (written != n) {
            LOG_E << "error writing file" << VYRLogger::item(target.fileName()) << target.errorString();
            return ErrorCode::WriteError;
        }
        position += n;
        if (afterChunk && !afterChunk(position))
            return ErrorCode::Cancelled;
        if (n < FileCipher::BlockSize)
            return ErrorCode::NoError;
    }
}

// The same for larger files as a pipeline of three stages: the calling
// thread reads a slot of blocks, a cipher thread transforms the slot before
// and a writer thread writes the one before that, so that the cipher costs
// little more than a copy (with reading and the cipher in one stage, that
// stage alone took about as long as a whole plain copy). The stages hand
// whole slots around a small ring, which bounds the memory whatever the
// size. Handing a slot on costs a wake-up only where the next stage sleeps,
// and a stage that has to sleep is woken for a run of slots, not for each:
// on a busy machine a wake-up costs about as much as the work on a slot.
// The content ends with the first read that returns less than it asked for,
// as in the loop above.
int transformOverlapped(QFileDevice &source, QFileDevice &target, qint64 position,
                        const char *nonce, int cipherId, const VYRKey &key,
                        const FileCipher::ChunkDone &afterChunk)
{
    constexpr int kSlots = 8;
    constexpr int kBlocksPerSlot = 4;
    constexpr qint64 kSlotBytes = qint64(kBlocksPerSlot) * FileCipher::BlockSize;
    // A sleeping stage waits for this many slots (or the end, or a producer
    // that sleeps itself). Any run up to the ring's size is free of a
    // dead lock: a stage about to sleep first wakes the one waiting on it.
    constexpr int kRun = kSlots / 2;
    // A target that is synced before it replaces anything (a save file) has
    // its pages sent to the disk as they are written, so that the closing
    // sync does not start the whole write then.
    constexpr qint64 kWritebackBytes = qint64(8) << 20;
    const bool writeback = qobject_cast<QSaveFile *>(&target) != nullptr;

    // A slot goes round: free, read, transformed, written (free again).
    // Stage s waits for its slots to be in state s: the reader (0) for free
    // ones, the cipher (1) for read ones, the writer (2) for transformed
    // ones; each is fed by the stage before it (the reader by the writer).
    enum Stage { Free, Read, Transformed, StageCount };
    struct Slot
    {
        QByteArray bytes{int(kSlotBytes), Qt::Uninitialized};
        qint64 position = 0; // where its first byte lies in the encrypted file
        qint64 length = 0;
        bool last = false;
        Stage stage = Free;
        ~Slot() { OPENSSL_cleanse(bytes.data(), size_t(bytes.size())); }
    };
    std::array<Slot, kSlots> ring;
    std::mutex mutex;
    struct Waiter
    {
        std::condition_variable wake;
        int slot = 0;         // the slot it waits for
        bool sleeping = false;
        bool fedToEnd = false; // the stage before has handed on the last slot
    };
    std::array<Waiter, StageCount> waiters;
    bool aborted = false;
    int result = ErrorCode::NoError;
    const auto feeder = [](int stage) { return (stage + StageCount - 1) % StageCount; };
    const auto fed = [](int stage) { return (stage + 1) % StageCount; };

    // Under the mutex: the stage's slot is ready for it.
    const auto ready = [&](int stage) { return ring[size_t(waiters[size_t(stage)].slot)].stage == stage; };
    // Under the mutex: a sleeping stage has enough to go on.
    const auto enough = [&](int stage) {
        const Waiter &w = waiters[size_t(stage)];
        return aborted
               || (ready(stage)
                   && (ring[size_t((w.slot + kRun - 1) % kSlots)].stage == stage || w.fedToEnd
                       || waiters[size_t(feeder(stage))].sleeping));
    };
    // Each stage visits the slots in order; false when another stage failed.
    const auto waitFor = [&](int index, Stage stage) {
        std::unique_lock<std::mutex> lock(mutex);
        Waiter &w = waiters[size_t(stage)];
        w.slot = index;
        if (aborted || ready(stage))
            return !aborted;
        // Whoever waits on this stage gets what there is before it sleeps.
        Waiter &next = waiters[size_t(fed(stage))];
        w.sleeping = true;
        if (next.sleeping && enough(fed(stage)))
            next.wake.notify_one();
        w.wake.wait(lock, [&] { return enough(stage); });
        w.sleeping = false;
        return !aborted;
    };
    const auto handOn = [&](int index, Stage stage, bool last) {
        std::lock_guard<std::mutex> lock(mutex);
        ring[size_t(index)].stage = stage;
        Waiter &w = waiters[size_t(stage)];
        if (last)
            w.fedToEnd = true;
        if (w.sleeping && enough(stage))
            w.wake.notify_one();
    };
    const auto fail = [&](int code) {
        std::lock_guard<std::mutex> lock(mutex);
        if (result == ErrorCode::NoError)
            result = code;
        aborted = true;
        for (Waiter &w : waiters)
            w.wake.notify_one();
    };

    std::thread cipher([&] {
        for (int i = 0;; i = (i + 1) % kSlots) {
            if (!waitFor(i, Read))
                return;
            Slot &slot = ring[size_t(i)];
            if (VYRCrypto::applyFileScheme(slot.bytes.data(), slot.length, slot.position, nonce, cipherId, key)
                != 0) {
                fail(ErrorCode::EncryptionError);
                return;
            }
            const bool last = slot.last;
            handOn(i, Transformed, last);
            if (last)
                return;
        }
    });

    // The first read ends where the target reaches a block boundary, so
    // that every later write covers whole pages: after the 512-byte header
    // of an encrypted file, unaligned writes cost more than the cipher.
    const qint64 targetStart = target.pos();
    qint64 request = kSlotBytes - targetStart % FileCipher::BlockSize;
    std::thread writer([&] {
        qint64 targetPos = targetStart;
        qint64 sentBack = 0;
        for (int i = 0;; i = (i + 1) % kSlots) {
            if (!waitFor(i, Transformed))
                return;
            const Slot &slot = ring[size_t(i)];
            // One write per slot: past the first, every slot starts on a
            // block boundary, and fewer, larger writes fill the page cache
            // faster.
            if (slot.length > 0 && target.write(slot.bytes.constData(), slot.length) != slot.length) {
                LOG_E << "error writing file" << VYRLogger::item(target.fileName()) << target.errorString();
                fail(ErrorCode::WriteError);
                return;
            }
            targetPos += slot.length;
            const bool last = slot.last;
            handOn(i, Free, last);
            if (last)
                return;
            if (writeback && targetPos - sentBack >= kWritebackBytes) {
                // Only a hint: the sync before the target is put in place
                // still decides, and checks every error.
                if (target.flush())
                    ::sync_file_range(target.handle(), sentBack, targetPos - sentBack,
                                      SYNC_FILE_RANGE_WRITE);
                sentBack = targetPos;
            }
        }
    });
    for (int i = 0;; i = (i + 1) % kSlots) {
        if (!waitFor(i, Free))
            break;
        Slot &slot = ring[size_t(i)];
        // One read per slot: a file device reads until it has what it
        // asked for or the content ends.
        const qint64 wanted = request;
        request = kSlotBytes;
        const qint64 n = source.read(slot.bytes.data(), wanted);
        if (n < 0) {
            LOG_E << "error reading file" << VYRLogger::item(source.fileName()) << source.errorString();
            fail(ErrorCode::ReadError);
            break;
        }
        slot.position = position;
        slot.length = n;
        slot.last = n < wanted;
        position += n;
        const bool last = slot.last;
        handOn(i, Read, last);
        if (afterChunk && !afterChunk(position)) {
            fail(ErrorCode::Cancelled);
            break;
        }
        if (last)
            break;
    }
    cipher.join();
    writer.join();
    return result;
}

} // namespace

int FileCipher::transformBlocks(QFileDevice &source, QFileDevice &target, qint64 position,
                                const char *nonce, int cipherId, const VYRKey &key,
                                const ChunkDone &afterChunk)
{
    // The writer thread pays off from a few slots of content on.
    const bool large = source.size() - source.pos() >= 16 * qint64(BlockSize);
    return large ? transformOverlapped(source, target, position, nonce, cipherId, key, afterChunk)
                 : transformSerial(source, target, position, nonce, cipherId, key, afterChunk);
}

FileCipher::EncryptOutcome FileCipher::encrypt(const QString &source, const QString &target, const QString &name,
                                               int cipherId, const VYRKey &key, const EncryptOptions &options)
{
    LOG_D << "encrypting" << source << "to" << target;
    EncryptOutcome outcome;
    auto failed = [&outcome](EncryptOutcome::Failure failure, int code, const QString &reason = QString()) {
        outcome.failure = failure;
        outcome.code = code;
        outcome.reason = reason;
        return outcome;
    };
    // Never waits on a FIFO or a device in the source's place.
    Brendle::RegularFile in(source);
    if (options.refuseLink)
        in.refuseLink();
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_E << "cannot open file for read" << VYRLogger::item(source) << in.errorString();
        return failed(EncryptOutcome::SourceUnopened, ErrorCode::AccessDenied, in.errorString());
    }

    // The target is often the only copy of a vault file (an edited copy
    // encrypted back, a synchronised file): it is written beside and put in
    // place only when complete. A write-protected target stays refused, and
    // so does anything that is not a regular file (a link included).
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing;
    if (::lstat(targetName.constData(), &existing) == 0) {
        int refusal = 0;
        if (!S_ISREG(existing.st_mode))
            refusal = S_ISDIR(existing.st_mode) ? EISDIR : EEXIST;
        else if (::access(targetName.constData(), W_OK) != 0)
            refusal = errno;
        if (refusal != 0) {
            LOG_E << "cannot open file for write" << VYRLogger::item(target) << std::strerror(refusal);
            return failed(EncryptOutcome::TargetUnopened, ErrorCode::WriteError,
                          QString::fromLocal8Bit(std::strerror(refusal)));
        }
    }
    Brendle::SaveFile out(target);
    if (!options.targetRoot.isEmpty())
        out.keepBelow(options.targetRoot);
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_E << "cannot open file for write" << VYRLogger::item(target) << out.errorString();
        return failed(EncryptOutcome::TargetUnopened, ErrorCode::WriteError, out.errorString());
    }

    char nonce[8];
    if (!VYRCrypto::nonceBytes(nonce, sizeof nonce)) {
        LOG_E << "Could not create random bytes.";
        return failed(EncryptOutcome::Failed, 2);
    }
    // The header stores seconds since 1970: a UTC time gives the same bytes
    // as the local one without asking the zone rules. The times are those of
    // the file opened, whose content is the one encrypted.
    Written facts;
    facts.hasTimes = Brendle::FileUtils::timesSinceEpoch(in.handle(), &facts.createdMsecs, &facts.modifiedMsecs);
    const QDateTime headerTime =
        facts.hasTimes ? QDateTime::fromMSecsSinceEpoch(facts.createdMsecs, Qt::UTC) : QDateTime();
    VYRKey headerKey = key;
    if (VYRCrypto::writeFileHeader(&out, nonce, headerTime, name, cipherId, &headerKey) != 0) {
        LOG_E << "error during writeFileHeader";
        return failed(EncryptOutcome::Failed, 3);
    }
    const qint64 contentStart = in.pos();
    if (options.started)
        options.started(in.size() - contentStart + VYRCrypto::FileHeaderSize);
    const int result = transformBlocks(in, out, VYRCrypto::FileHeaderSize, nonce, cipherId, key, options.afterChunk);
    if (result != ErrorCode::NoError)
        return failed(EncryptOutcome::Failed, result); // the save file discards what it has written
    facts.plainSize = in.pos() - contentStart;
    in.close();
    // commit() does not see a failure of its own final flush: flush first.
    if (!out.flush()) {
        LOG_E << "error writing file" << VYRLogger::item(target) << out.errorString();
        return failed(EncryptOutcome::Failed, ErrorCode::WriteError);
    }
    facts.fileSize = out.pos();
    if (!out.commit()) {
        LOG_E << "error writing file" << VYRLogger::item(target) << out.errorString();
        return failed(EncryptOutcome::Failed, ErrorCode::WriteError);
    }
    outcome.written = facts;
    return outcome;
}

int FileCipher::encryptFile(const QString &source, const QString &target, const QString &name,
                            int cipherId, VYRKey *key, Written *written, const QString &targetRoot)
{
    if (!key) {
        LOG_E << "error during writeFileHeader: no key";
        return 3;
    }
    EncryptOptions options;
    options.targetRoot = targetRoot;
    const EncryptOutcome done = encrypt(source, target, name, cipherId, *key, options);
    switch (done.failure) {
    case EncryptOutcome::None:
        if (written)
            *written = done.written;
        return 0;
    case EncryptOutcome::SourceUnopened:
        throwCannotRead(source);
    case EncryptOutcome::TargetUnopened:
        throwCannotWrite(target);
    case EncryptOutcome::Failed:
        break;
    }
    return done.code;
}

int FileCipher::decryptFile(const QString &source, const QString &target, int cipherId, VYRKey key)
{
    LOG_D << "decrypting" << source << "to" << target;
    Brendle::RegularFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throwCannotRead(source);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throwCannotWrite(target);
    // Plain content: the user's alone while it grows; the caller gives the
    // complete copy its mode.
    const QFileInfo opened(target);
    if (opened.isFile() && !opened.isSymLink())
        ::fchmod(out.handle(), S_IRUSR | S_IWUSR);

    // An incomplete plain copy would be taken for the file (opened in an
    // editor, then encrypted back over the vault copy): it goes, its plain
    // bytes overwritten first. Only a regular file is removed, never a
    // device node or a link.
    auto fail = [&out](int code) {
        out.close();
        const QFileInfo info(out.fileName());
        if (info.isFile() && !info.isSymLink())
            Brendle::FileUtils::removeFile(out.fileName(), true);
        return code;
    };

    char nonce[8];
    QDateTime time;
    QString name;
    if (VYRCrypto::readFileHeader(&in, nonce, &time, &name, cipherId, &key) != 0) {
        LOG_E << "Error during readFileHeader";
        return fail(2);
    }
    LOG_D << "read header name" << name << time;

    const int result = transformBlocks(in, out, VYRCrypto::FileHeaderSize, nonce, cipherId, key);
    if (result != ErrorCode::NoError)
        return fail(result);
    if (!out.flush()) {
        LOG_E << "error writing file" << VYRLogger::item(target) << out.errorString();
        return fail(ErrorCode::WriteError);
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        LOG_E << "error writing file" << VYRLogger::item(target) << out.errorString();
        return fail(ErrorCode::WriteError);
    }
    return 0;
}
