#include "drivecontent.h"

#include "drivehandle.h"
#include "driveopenitems.h"
#include "fileutils.h"
#include "volumes.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Drive {

namespace {

constexpr int kZeroChunk = 64 * 1024;
// What a growth leaves free on the vault's disk at the least: room for the
// saves that follow and for the other programs on that disk; on a small
// disk a 64th of its size.
constexpr qint64 kGrowthMargin = 16 * 1024 * 1024;

int accessErrorResult(int err, int otherwise)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return DokanStatus::DiskFull;
    case EACCES:
    case EPERM:
        return DokanStatus::AccessDenied;
    case EROFS:
        return DokanStatus::WriteProtect;
    default:
        return otherwise;
    }
}

bool writeAllAt(int handle, const char *data, qint64 length, qint64 position, int *err)
{
    while (length > 0) {
        const ssize_t n = ::pwrite(handle, data, size_t(length), off_t(position));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        if (n == 0) {
            *err = EIO;
            return false;
        }
        data += n;
        length -= n;
        position += n;
    }
    return true;
}

// The room that growths under way still take, per disk: a growth is checked
// against the free space less what the others have yet to write, so two
// growths that fit alone cannot fill the disk together. The check and the
// reservation are one step under the mutex.
struct GrowthReservations
{
    std::mutex mutex;
    std::unordered_map<dev_t, qint64> reserved;
};

GrowthReservations &growthReservations()
{
    static GrowthReservations r;
    return r;
}

} // namespace

int ioErrorResult(int err)
{
    return (err == ENOSPC || err == EDQUOT) ? int(DokanStatus::DiskFull) : int(DokanStatus::FileInvalid);
}

int openErrorResult(int err)
{
    return accessErrorResult(err, DokanStatus::FileNotFound);
}

int existingOpenErrorResult(int err)
{
    return accessErrorResult(err, DokanStatus::FileInvalid);
}

// Encrypts length bytes of plain for the content position into a buffer of
// the calling thread (the copy and the cipher in one pass) and writes them
// there. Cutting large requests into pieces for helper threads was tried:
// the hand-overs cost about what the cipher does.
bool writeEncrypted(State *s, const char *plain, qint64 length, qint64 position, int *err)
{
    thread_local std::vector<char> cipherText;
    if (qint64(cipherText.size()) < length)
        cipherText.resize(size_t(length));
    char *out = cipherText.data();
    VYRCrypto::applyFileScheme(plain, out, length, position, s->shared->nonce, s->cipherId, s->key);
    if (!writeAllAt(fd(s), out, length, position, err))
        return false;
    noteUnsynced(s);
    return true;
}

bool GrowthRoom::take(State *s, qint64 bytes)
{
    const QString folder = s->vault->getPhysicalPath_imp();
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) {
        LOG_E << "the disk of the vault's folder is not known" << strerror(errno);
        return true;
    }
    GrowthReservations &r = growthReservations();
    std::lock_guard<std::mutex> lock(r.mutex);
    Platform::SpaceInfo space;
    int err = 0;
    if (!Platform::Volumes::space(folder, &space, &err)) {
        // Not known: the writes find out, and a failed one is taken back.
        LOG_E << "the free space of the vault's disk is not known" << strerror(err);
        return true;
    }
    const qint64 margin = qMin(kGrowthMargin, space.total / 64);
    qint64 &reserved = r.reserved[st.st_dev];
    if (bytes > space.available - margin - reserved) {
        LOG_E << "a growth by" << bytes << "bytes was refused:" << space.available
              << "bytes are free on the vault's disk," << reserved << "of them taken by growths under way";
        if (reserved == 0)
            r.reserved.erase(st.st_dev);
        return false;
    }
    reserved += bytes;
    m_dev = st.st_dev;
    m_bytes = bytes;
    return true;
}

void GrowthRoom::used(qint64 bytes)
{
    bytes = qMin(bytes, m_bytes);
    if (bytes <= 0)
        return;
    GrowthReservations &r = growthReservations();
    std::lock_guard<std::mutex> lock(r.mutex);
    m_bytes -= bytes;
    auto it = r.reserved.find(m_dev);
    if (it == r.reserved.end())
        return;
    it->second -= bytes;
    if (it->second <= 0)
        r.reserved.erase(it);
}

bool writeZeros(State *s, qint64 from, qint64 to, int *err, GrowthRoom *room)
{
    std::vector<char> zeros;
    while (from < to) {
        // A large gap takes long to fill: an unmount does not wait for it.
        if (dokanRequestAbandoned()) {
            *err = EINTR;
            return false;
        }
        const qint64 n = qMin<qint64>(kZeroChunk, to - from);
        zeros.assign(size_t(n), 0);
        VYRCrypto::applyFileScheme(zeros.data(), n, from + kHeader, s->shared->nonce, s->cipherId, s->key);
        if (!writeAllAt(fd(s), zeros.data(), n, from + kHeader, err))
            return false;
        from += n;
        room->used(n);
    }
    noteUnsynced(s);
    return true;
}

void cutBack(State *s, qint64 size)
{
    if (::ftruncate(fd(s), off_t(size + kHeader)) != 0)
        LOG_E << "the content file could not be cut back after a failed write" << strerror(errno);
}

int writeHeaderWithNonce(State *s, char nonce[8])
{
    if (!VYRCrypto::nonceBytes(nonce, 8)) {
        qDebug() << "Could not create random bytes.";
        return DokanStatus::GeneralFailure;
    }
    // The header keeps the instant only: no local-time conversion needed.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Made in memory and written with one call at the start of the file.
    QByteArray header;
    QBuffer buffer(&header);
    buffer.open(QIODevice::WriteOnly);
    int err = 0;
    if (VYRCrypto::writeFileHeader(&buffer, nonce, now, s->path, s->cipherId, &s->key) != 0
        || header.size() != int(kHeader))
        err = EIO;
    else
        writeAllAt(fd(s), header.constData(), header.size(), 0, &err);
    if (err != 0) {
        LOG_E << "error during writeFileHeader" << strerror(err);
        return ioErrorResult(err);
    }
    noteUnsynced(s);
    return DokanStatus::Success;
}

int writeNewHeader(State *s)
{
    char nonce[8];
    const int r = writeHeaderWithNonce(s, nonce);
    if (r == DokanStatus::Success) {
        std::memset(s->shared->nonce, 0, sizeof s->shared->nonce);
        std::memcpy(s->shared->nonce, nonce, sizeof nonce);
    }
    return r;
}

bool openPhysical(State *s, const QString &physical, QIODevice::OpenMode mode)
{
    if (physical.isEmpty())
        return false;
    s->physical = physical;
    auto *file = new Brendle::RegularFile(physical);
    file->keepBelow(s->vault->getPhysicalPath_imp());
    s->file.reset(file);
    if (!s->file->open(mode))
        return false;
    // Programs mostly read files from start to end; the larger read-ahead of
    // the physical file keeps the disk ahead of the drive's requests.
    ::posix_fadvise(s->file->handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

bool makeContentFolder(const QString &vaultFolder, const QString &physical)
{
    // Made in the vault folder's own descriptor: a vault folder that is gone
    // is never made again, and a link in the folder's place is left for the
    // walk to refuse.
    const int root = Brendle::FileUtils::openFolderBelow(vaultFolder, vaultFolder);
    if (root < 0)
        return false;
    const QByteArray folder = QFile::encodeName(Brendle::FileUtils::fileName(Brendle::FileUtils::absolutePath(physical)));
    const bool made = ::mkdirat(root, folder.constData(), 0700) == 0 || errno == EEXIST;
    const int err = errno;
    ::close(root);
    errno = err;
    return made;
}

bool openNewPhysical(State *s, const QString &physical)
{
    if (physical.isEmpty())
        return false;
    s->physical = physical;
    const QString vaultFolder = s->vault->getPhysicalPath_imp();
    // The content folder is walked to from the vault folder for each new
    // file (a link planted in its place would take every new file outside);
    // writes go to the file's own descriptor and pay nothing for it.
    const int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int handle = Brendle::FileUtils::openBelow(vaultFolder, physical, flags, 0600);
    if (handle < 0 && errno == ENOENT) {
        // Only the content folder itself: a vault folder that is gone is
        // never made again (ENOSPC and the like reach the program).
        if (!makeContentFolder(vaultFolder, physical))
            return false;
        handle = Brendle::FileUtils::openBelow(vaultFolder, physical, flags, 0600);
    }
    if (handle < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            LOG_E << "a link in the vault folder, no file made" << physical;
        return false;
    }
    s->newHandle = handle;
    return true;
}

} // namespace Drive
