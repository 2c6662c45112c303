/*
 * Moves plain bytes between an open handle and its encrypted content file, resizes that file and
 * locks ranges of it. A plain offset becomes a content position by adding kHeader. The mutex of
 * the shared file orders the work: reads and writes inside the content hold it shared, while a
 * resize or a write past the end holds it exclusively, as both may change the size or the nonce.
 * The item's sizes and the shared size change under that exclusive lock, after the bytes are
 * written; the journal and folder notes follow once it is released.
 */
#include "vyrdokan.h"

#include "drivecontent.h"
#include "drivehandle.h"
#include "drivesession.h"
#include "driveopenitems.h"
#include "vyrfile.h"
#include "vyrlogger.h"

#include <QThread>

#include <mutex>
#include <shared_mutex>

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

using namespace Drive;

int MirrorReadFile(const QString &, void *buffer, quint32 bufferLength, quint32 *readLength, qint64 offset,
                   DokanFileInfo *info)
{
    *readLength = 0;
    State *s = stateOf(info);
    if (!s) {
        LOG_E << "error, no context during read file";
        return DokanStatus::FileInvalid;
    }
    LOG_T << QThread::currentThreadId() << "Reading" << bufferLength << "bytes from"
          << s->name << "starting at" << offset;
    // fd() gives -1 once a failed resize has closed the physical file, so later reads through this
    // handle end here.
    const int handle = fd(s);
    if (handle < 0 || offset < 0) {
        LOG_E << "  error seek failed during read file";
        return DokanStatus::GeneralFailure;
    }
    char *buf = static_cast<char *>(buffer);
    qint64 done = 0;
    // Held until the bytes are deciphered: a resize to zero replaces the nonce, and old bytes
    // under a new nonce would come out as noise.
    std::shared_lock<std::shared_mutex> shared(s->shared->mutex);
    while (done < bufferLength) {
        // pread carries its own position, so requests running side by side on one descriptor do
        // not move each other's offset.
        const ssize_t n = ::pread(handle, buf + done, size_t(bufferLength - done), off_t(offset + kHeader + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            LOG_E << " read error";
            return DokanStatus::FileInvalid;
        }
        if (n == 0)
            break;
        done += n;
    }
    // The content file ends before its record says: damage, never short
    // data that looks like the file's end.
    if (done < bufferLength && offset + done < s->shared->size) {
        // Reading 4096 bytes at 8192 of a 10000-byte file normally stops after 1808, and 8192 +
        // 1808 = 10000 passes as the file's end; stopping after 1000 gives 9192 < 10000 and lands
        // here.
        LOG_E << " read error: the content file is shorter than its record" << VYRLogger::item(s->name);
        return DokanStatus::FileInvalid;
    }
    // Deciphered in place, and only the bytes that were read. The position must be the one the
    // bytes were encrypted for, header included.
    if (done > 0)
        VYRCrypto::applyFileScheme(buf, done, offset + kHeader, s->shared->nonce, s->cipherId, s->key);
    *readLength = quint32(done);
    return DokanStatus::Success;
}

int MirrorWriteFile(const QString &, const void *buffer, quint32 numberOfBytesToWrite, quint32 *numberOfBytesWritten,
                    qint64 offset, DokanFileInfo *info)
{
    *numberOfBytesWritten = 0;
    State *s = stateOf(info);
    if (!s) {
        LOG_E << " error not context during write file";
        return DokanStatus::FileInvalid;
    }
    LOG_T << QThread::currentThreadId() << "Writing" << numberOfBytesToWrite
          << "bytes to" << s->name << "starting at" << offset;
    const int handle = fd(s);
    if (handle < 0 || offset < 0 || !s->write) {
        LOG_E << "error, seek failed during write file";
        return DokanStatus::FileInvalid;
    }
    // The content file may be another instance's by now.
    if (s->session && s->session->refuseWhenNotWriter(false))
        return DokanStatus::WriteProtect;
    int err = 0;
    SharedFile *shared = s->shared.get();
    const qint64 end = offset + qint64(numberOfBytesToWrite);
    // Inside the content the handles write side by side; a write that moves
    // the end has the file to itself.
    std::shared_lock<std::shared_mutex> inside(shared->mutex);
    // A shared_mutex cannot be upgraded: the shared hold is dropped before the exclusive one is
    // taken, or the thread would wait for itself.
    std::unique_lock<std::shared_mutex> growing(shared->mutex, std::defer_lock);
    if (end > shared->size) {
        inside.unlock();
        growing.lock();
    }
    // Read again under the lock now held, as another handle may have moved the end between the two
    // locks.
    const qint64 size = shared->size;
    // With a size of 100, 50 bytes written at 1000 ask for 900 + 50 = 950. The zeros give back 900
    // as they are written, and the destructor returns the last 50. A write that starts at or
    // before the end asks for no room.
    GrowthRoom room;
    if (offset > size && !room.take(s, offset - size + qint64(numberOfBytesToWrite)))
        return DokanStatus::DiskFull;
    if ((offset > size && !writeZeros(s, size, offset, &err, &room))
        || !writeEncrypted(s, static_cast<const char *>(buffer), numberOfBytesToWrite, offset + kHeader, &err)) {
        LOG_E << " write error during write" << strerror(err);
        // What a failed write added past the recorded end goes again: the
        // program was told nothing was written, and a load must not take
        // the content file's size for the file's.
        if (growing.owns_lock())
            cutBack(s, size);
        return ioErrorResult(err);
    }
    *numberOfBytesWritten = numberOfBytesToWrite;
    const bool grew = end > size;
    if (grew) {
        // Set before the exclusive lock goes, so a reader that sees the new size also finds the
        // bytes below it.
        s->item->setSize(end);
        s->item->setDiskSize(end + kHeader);
        shared->size = end;
    }
    // Asks for the lock and not for grew: when another handle grew the file in between, the lock
    // is exclusive though this write moved no end.
    if (growing.owns_lock())
        growing.unlock();
    else
        inside.unlock();
    noteWritten(s);
    touch(s);
    // The folder's index records the size: it must be written again.
    if (grew)
        noteGrowth(s);
    return DokanStatus::Success;
}

// Resizes in one of three ways: to zero with a new header and nonce, shorter by a cut, or longer
// by encrypted zeros. An equal size leaves the content file alone but still updates the records
// and times.
int MirrorSetEndOfFile(const QString &, qint64 byteOffset, DokanFileInfo *info)
{
    LOG_D << "SetEndOfFile";
    State *s = stateOf(info);
    if (!s) {
        LOG_E << "error, no context during set eof";
        return DokanStatus::GeneralFailure;
    }
    LOG_D << "resize file" << s->name << "to" << byteOffset << "bytes";
    if (byteOffset < 0)
        return DokanStatus::InvalidParameter;
    if (s->session && s->session->refuseWhenNotWriter(true))
        return DokanStatus::WriteProtect;
    const int handle = fd(s);
    int err = 0;
    // A closed or read-only handle skips the three branches and fails below with err still 0,
    // which gives FileInvalid.
    bool ok = handle >= 0 && s->write;
    {
        std::unique_lock<std::shared_mutex> exclusive(s->shared->mutex);
        const qint64 size = s->shared->size;
        if (ok && byteOffset == 0) {
            // Emptied: the content that follows gets a nonce of its own.
            errno = 0;
            ok = ::ftruncate(handle, 0) == 0;
            err = ok ? 0 : errno;
            if (ok) {
                const int r = writeNewHeader(s);
                ok = r == DokanStatus::Success;
                // Turned back into an errno so that ioErrorResult() below reports a full disk;
                // other header failures keep err at 0.
                if (!ok && r == DokanStatus::DiskFull)
                    err = ENOSPC;
            }
        } else if (ok && byteOffset < size) {
            ok = ::ftruncate(handle, off_t(byteOffset + kHeader)) == 0;
            err = errno;
            if (ok)
                noteUnsynced(s);
        } else if (ok && byteOffset > size) {
            // Refused before anything is written: the handle stays as it was.
            GrowthRoom room;
            if (!room.take(s, byteOffset - size))
                return DokanStatus::DiskFull;
            // From 100 to 1000 this fills [100, 1000); merely extending the file would leave raw
            // zeros that decipher to keystream.
            ok = writeZeros(s, size, byteOffset, &err, &room);
            if (!ok)
                cutBack(s, size);
        }
        if (!ok) {
            LOG_E << "error, resize failed";
            // Closing makes fd() return -1, so this handle takes no more transfers after a resize
            // that failed part way.
            closePhysical(s);
            return err ? ioErrorResult(err) : int(DokanStatus::FileInvalid);
        }
        s->item->setDiskSize(byteOffset + kHeader);
        s->item->setSize(byteOffset);
        s->shared->size = byteOffset;
    }
    noteWritten(s);
    touch(s);
    // touch() marks the folder at most once a second; this call records the resize regardless and
    // has the views refreshed.
    noteChange(s, true);
    return DokanStatus::Success;
}

// Notes the size in the item alone: no space is reserved in the content file, and the next growth
// or resize overwrites the value.
int MirrorSetAllocationSize(const QString &, qint64 allocSize, DokanFileInfo *info)
{
    LOG_D << "SetAllocationSize" << allocSize;
    State *s = stateOf(info);
    if (!s) {
        LOG_E << "error, no context during set allocation size";
        return DokanStatus::GeneralFailure;
    }
    s->item->setDiskSize(allocSize);
    return DokanStatus::Success;
}

namespace {
int rangeLock(DokanFileInfo *info, qint64 offset, qint64 length, bool lock)
{
    State *s = stateOf(info);
    const int handle = s ? fd(s) : -1;
    if (handle < 0) {
        LOG_E << (lock ? "error, no contect during lock file or file not open"
                       : "error, no contect during unlock file or file not open");
        return DokanStatus::GeneralFailure;
    }
    // Zeroed as a whole because open file description locks require l_pid to be 0. Such locks
    // belong to the open file and not to the process, so two handles served by this one process
    // can still conflict.
    struct flock fl{};
    fl.l_type = lock ? F_WRLCK : F_UNLCK;
    fl.l_whence = SEEK_SET;
    // Shifted like the transfers: a lock on plain byte 0 sits on content position kHeader.
    fl.l_start = off_t(offset + kHeader);
    fl.l_len = off_t(length);
    // F_OFD_SETLK does not wait: a range held elsewhere fails at once and is reported as a lock
    // violation.
    if (::fcntl(handle, F_OFD_SETLK, &fl) != 0) {
        LOG_E << (lock ? "lock failed" : "error, lock failed");
        return lock ? DokanStatus::LockViolation : DokanStatus::GeneralFailure;
    }
    return DokanStatus::Success;
}
} // namespace

int MirrorLockFile(const QString &, qint64 byteOffset, qint64 length, DokanFileInfo *info)
{
    return rangeLock(info, byteOffset, length, true);
}

int MirrorUnlockFile(const QString &, qint64 byteOffset, qint64 length, DokanFileInfo *info)
{
    return rangeLock(info, byteOffset, length, false);
}

