#include "plaincopy.h"

#include "fileutils.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrkey.h"
#include "vyrlogger.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <openssl/crypto.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace Brendle {

namespace {

constexpr int kHeader = VYRCrypto::FileHeaderSize;
constexpr int kBlock = FileCipher::BlockSize;
// From this size on a named part grows in a hidden folder of its own, so
// that it is created new: some file systems flush a file truncated to zero
// when it is closed, which costs a large copy dearly.
constexpr qint64 kLargeCopy = qint64(1) << 20;
// Below this much content the blocks are moved here, one read and one
// write each; larger contents take the pipelined transform.
constexpr qint64 kSerialLimit = 16 * qint64(kBlock);

qint64 coarseMsecs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The mode the umask gives a new file, read at most once a second: reading
// it costs more system calls than a small file.
unsigned userMode()
{
    static std::atomic<qint64> readAt{-1};
    static std::atomic<unsigned> mode{0600};
    const qint64 now = coarseMsecs();
    const qint64 at = readAt.load(std::memory_order_acquire);
    if (at < 0 || now - at >= 1000) {
        mode.store(FileUtils::userFileMode(), std::memory_order_relaxed);
        readAt.store(now, std::memory_order_release);
    }
    return mode.load(std::memory_order_relaxed);
}

int openRetrying(const char *path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(length, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

qint64 preadAll(int fd, char *data, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, data + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// The clear fields of the user-file header that decryption needs: the
// nonce, the version byte, the cipher id and the length of the name (the
// encrypted time and name are not needed for the content). The codes of
// VYRCrypto::readFileHeader: 1 short, 2 other cipher, 3 version, 4 damaged.
int checkHeader(const char *header, qint64 size, char *nonce, int expectedCipherId)
{
    constexpr int kVersionOffset = 8;
    constexpr int kCipherOffset = 9;
    constexpr int kNameLengthOffset = 14;
    if (size < kHeader) {
        LOG_E << "invalid file during readFileHeader";
        return 1;
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(header);
    std::memcpy(nonce, bytes, 8);
    if (bytes[kVersionOffset] != 1) {
        LOG_E << "unknown version field during readFileHeader" << int(bytes[kVersionOffset]);
        return 3;
    }
    const int stored = bytes[kCipherOffset];
    if (stored != (expectedCipherId & 0xff) || !VYRCipherProps::isValidId(stored)) {
        LOG_E << "invalid cipher during readFileHeader" << stored;
        return 2;
    }
    const int n = bytes[kNameLengthOffset] | bytes[kNameLengthOffset + 1] << 8;
    if (n > VYRCrypto::MaxHeaderNameBytes) {
        LOG_E << "invalid name length during readFileHeader" << n;
        return 4;
    }
    return 0;
}

// Overwrites the part's bytes through its descriptor with random bytes
// (values 0 to 254, as the removals that wipe write) and waits for the disk.
void overwrite(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return;
    QByteArray block(kBlock, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(block.data()),
                                          kBlock / int(sizeof(quint32)));
    for (int i = 0; i < kBlock; ++i)
        block[i] = char(uchar(block.at(i)) % 255);
    for (qint64 done = 0; done < st.st_size;) {
        const ssize_t n = ::pwrite(fd, block.constData(), size_t(qMin<qint64>(st.st_size - done, kBlock)), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
    ::fdatasync(fd);
}

// The header and the first block of content, wiped when the copy ends:
// after decryption it holds the user's plain content.
struct HeadBuffer
{
    QByteArray bytes{kHeader + kBlock, Qt::Uninitialized};
    qint64 used = 0;
    ~HeadBuffer() { OPENSSL_cleanse(bytes.data(), size_t(used)); }
};

struct Descriptor
{
    int fd = -1;
    ~Descriptor() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// The part the copy grows in: unnamed in the target's folder, or a hidden
// file beside the target (in a hidden folder of its own for a large copy).
class Part
{
public:
    ~Part() { discard(); }

    // errno tells why when false.
    bool openUnnamed(const QByteArray &folder)
    {
        m_fd = openRetrying(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        m_unnamed = m_fd >= 0;
        return m_unnamed;
    }
    bool openNamed(const QString &target, bool large)
    {
        const int slash = target.lastIndexOf(QLatin1Char('/'));
        const QString base = target.left(slash + 1) + QLatin1Char('.') + target.mid(slash + 1).left(32)
                             + QLatin1Char('.');
        if (large) {
            QByteArray pattern = QFile::encodeName(base + QLatin1String("XXXXXX"));
            if (!::mkdtemp(pattern.data()))
                return false;
            m_folder = pattern;
            m_path = m_folder + "/part";
            m_fd = openRetrying(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (m_fd < 0) {
                const int why = errno;
                ::rmdir(m_folder.constData());
                m_folder.clear();
                m_path.clear();
                errno = why;
            }
            return m_fd >= 0;
        }
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QByteArray candidate =
                QFile::encodeName(base + QString::number(QRandomGenerator::global()->generate(), 36));
            m_fd = openRetrying(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (m_fd >= 0) {
                m_path = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int fd() const { return m_fd; }
    bool unnamed() const { return m_unnamed; }

    // Gives the complete part the target's name. An unnamed part is linked
    // (EEXIST where a file came meanwhile); a named one is closed, checked
    // and renamed over the target. errno tells why when false.
    bool name(const QByteArray &target)
    {
        if (m_unnamed) {
            if (FileUtils::linkUnnamed(m_fd, target.constData()) != 0)
                return false;
            ::close(m_fd);
            m_fd = -1;
            return true;
        }
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) {
            // The bytes may not all have reached the file: it is not kept.
            const int why = errno;
            m_fd = openRetrying(m_path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
            errno = why;
            return false;
        }
        if (::rename(m_path.constData(), target.constData()) != 0) {
            const int why = errno;
            m_fd = openRetrying(m_path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
            errno = why;
            return false;
        }
        m_path.clear();
        if (!m_folder.isEmpty())
            ::rmdir(m_folder.constData());
        m_folder.clear();
        return true;
    }

    // A part that never became the target held plain content: its name
    // goes first, then its bytes are overwritten through the descriptor.
    void discard()
    {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
        if (m_fd >= 0) {
            overwrite(m_fd);
            ::close(m_fd);
        }
        if (!m_folder.isEmpty())
            ::rmdir(m_folder.constData());
        m_fd = -1;
        m_path.clear();
        m_folder.clear();
    }

private:
    int m_fd = -1;
    bool m_unnamed = false;
    QByteArray m_path;
    QByteArray m_folder;
};

timespec toTimespec(qint64 msecs)
{
    timespec ts;
    qint64 seconds = msecs / 1000;
    qint64 rest = msecs % 1000;
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    ts.tv_sec = time_t(seconds);
    ts.tv_nsec = long(rest) * 1000000;
    return ts;
}

// Sets the times on the open part; with correctShift, whole seconds, and
// aimed off by the shift the file system applied.
void setTimes(int fd, qint64 msecs, bool correctShift)
{
    timespec times[2];
    times[0] = toTimespec(correctShift ? msecs / 1000 * 1000 : msecs);
    times[1] = times[0];
    if (::futimens(fd, times) != 0) {
        LOG_E << "cannot set the times of a plain copy" << std::strerror(errno);
        return;
    }
    if (!correctShift)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_mtim.tv_sec != times[1].tv_sec) {
        times[0].tv_sec = times[1].tv_sec + (times[1].tv_sec - st.st_mtim.tv_sec);
        times[1] = times[0];
        ::futimens(fd, times);
    }
}

// Moves the content after a header already in buffer (have bytes of it
// past the header) to out, block by block; the transform's codes.
int moveSmall(int in, int out, HeadBuffer &buffer, qint64 have, const char *nonce, int cipherId,
              const VYRKey &key, const FileCipher::ChunkDone &afterChunk)
{
    char *block = buffer.bytes.data() + kHeader;
    qint64 position = kHeader;
    for (;;) {
        if (VYRCrypto::applyFileScheme(block, have, position, nonce, cipherId, key) != 0)
            return ErrorCode::EncryptionError;
        if (have > 0 && !writeAll(out, block, have)) {
            LOG_E << "error writing file" << std::strerror(errno);
            return ErrorCode::WriteError;
        }
        position += have;
        if (afterChunk && !afterChunk(position))
            return ErrorCode::Cancelled;
        if (have < kBlock)
            return ErrorCode::NoError;
        have = preadAll(in, block, kBlock, position);
        if (have < 0) {
            LOG_E << "error reading file" << std::strerror(errno);
            return ErrorCode::ReadError;
        }
    }
}

} // namespace

PlainCopy::FolderFacts::FolderFacts() = default;
PlainCopy::FolderFacts::~FolderFacts() = default;

bool PlainCopy::unnamedPartsAvailable()
{
    return FileUtils::canLinkUnnamed();
}

PlainCopy::Result PlainCopy::decrypt(const QString &source, const QString &target, const Options &options)
{
    Result result;
    auto fail = [&result](Failure failure, int errorNumber = 0, int code = 0) {
        result.failure = failure;
        result.errorNumber = errorNumber;
        result.code = code;
        return result;
    };
    if (!options.key)
        return fail(Failure::Header);

    // The user file: one open, one fstat, one read for header and a small
    // content. O_NONBLOCK keeps a FIFO or a device in its place from making
    // the open wait; for a regular file it means nothing.
    Descriptor in;
    in.fd = options.sourceRoot.isEmpty()
        ? openRetrying(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)
        : FileUtils::openBelow(options.sourceRoot, source, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? Failure::SourceMissing : Failure::SourceUnreadable, errno);
    struct stat st;
    if (::fstat(in.fd, &st) != 0)
        return fail(Failure::SourceUnreadable, errno);
    if (!S_ISREG(st.st_mode))
        return fail(Failure::SourceMissing);
    const qint64 size = st.st_size;
    result.sourceSize = size;
    if (options.sourceSize)
        *options.sourceSize = size;
    if (size < kHeader)
        return fail(Failure::Header);
    // A cut content file would come out as a shorter file that claims to
    // be whole.
    if (options.expectedPlainSize >= 0 && size - kHeader < options.expectedPlainSize)
        return fail(Failure::Short);
    const bool serial = size - kHeader < kSerialLimit;
    HeadBuffer buffer;
    // No read past the size just seen: a content that fits comes whole with
    // one read, and a short block then ends it.
    const qint64 got =
        preadAll(in.fd, buffer.bytes.data(), serial ? qMin<qint64>(size, kHeader + kBlock) : kHeader, 0);
    buffer.used = qMax<qint64>(got, 0);
    if (got < 0)
        return fail(Failure::SourceUnreadable, errno);
    char nonce[8];
    if (checkHeader(buffer.bytes.constData(), got, nonce, options.cipherId) != 0)
        return fail(Failure::Header);

    // What is at the target: nothing, a file (or link) to replace, or a
    // folder that stays.
    const QString absoluteTarget = QDir::isAbsolutePath(target) ? target : QDir::current().absoluteFilePath(target);
    const QByteArray targetName = QFile::encodeName(absoluteTarget);
    const int slash = absoluteTarget.lastIndexOf(QLatin1Char('/'));
    const QByteArray folder = QFile::encodeName(slash <= 0 ? QStringLiteral("/") : absoluteTarget.left(slash));
    struct stat old;
    bool replacing = false;
    bool hadMode = false;
    const auto lookAtTarget = [&] {
        if (::lstat(targetName.constData(), &old) == 0) {
            if (S_ISDIR(old.st_mode))
                return fail(Failure::TargetIsFolder);
            replacing = true;
            // A link keeps the mode of the file it leads to, as it had.
            hadMode = !S_ISLNK(old.st_mode) || ::stat(targetName.constData(), &old) == 0;
        } else if (errno != ENOENT) {
            return fail(Failure::TargetUnwritable, errno);
        }
        return result;
    };
    // A name not yet in the folder is looked up under the folder's lock,
    // which the naming of every other copy into it holds.
    const bool looked = !options.knownAbsent || !FileUtils::canLinkUnnamed();
    if (looked && !lookAtTarget().ok())
        return result;

    FolderFacts ownFacts;
    FolderFacts &facts = options.folders ? *options.folders : ownFacts;
    if (!facts.m_known || facts.m_folder != folder) {
        struct stat f;
        facts.m_folder = folder;
        facts.m_private = ::lstat(folder.constData(), &f) == 0 && S_ISDIR(f.st_mode) && (f.st_mode & 077) == 0;
        facts.m_known = true;
    }

    Part part;
    bool opened = false;
    if (!replacing && FileUtils::canLinkUnnamed()) {
        opened = part.openUnnamed(folder);
        // A file system without unnamed files takes a named part.
        if (!opened && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(Failure::TargetUnwritable, errno);
    }
    // A named part replaces whatever is at the target: it is looked at.
    if (!opened && !looked && !lookAtTarget().ok())
        return result;
    if (!opened && !part.openNamed(absoluteTarget, size - kHeader >= kLargeCopy))
        return fail(Failure::TargetUnwritable, errno);

    if (options.started)
        options.started();
    int moved = ErrorCode::NoError;
    if (serial) {
        moved = moveSmall(in.fd, part.fd(), buffer, got - kHeader, nonce, options.cipherId, *options.key,
                          options.afterChunk);
    } else {
        QFile from;
        QFile to;
        if (!from.open(in.fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
            || !from.seek(kHeader)
            || !to.open(part.fd(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            return fail(Failure::Content, errno, ErrorCode::ReadError);
        moved = FileCipher::transformBlocks(from, to, kHeader, nonce, options.cipherId, *options.key,
                                            options.afterChunk);
        if (moved == ErrorCode::NoError && !to.flush())
            moved = ErrorCode::WriteError;
    }
    if (moved != ErrorCode::NoError)
        return fail(Failure::Content, 0, moved);

    // Complete: the replaced file's mode, or the one a new file gets there.
    const mode_t mode = hadMode ? old.st_mode & 07777 : mode_t(facts.m_private ? 0600 : userMode());
    if (mode != 0600)
        ::fchmod(part.fd(), mode);
    if (options.hasTime)
        setTimes(part.fd(), options.modifiedMsecs, options.correctTimeShift);
    if (replacing && options.syncBeforeReplace && ::fsync(part.fd()) != 0)
        return fail(Failure::NotDurable, errno);
    if (!part.name(targetName))
        return fail(errno == EEXIST && part.unnamed() ? Failure::TargetTaken : Failure::NotNamed, errno);
    return result;
}

} // namespace Brendle
