#include "dokanlayer_status.h"

#include <algorithm>
#include <cstring>

#include <errno.h>
#include <unistd.h>

namespace {

constexpr qint64 kFileTimeEpochOffset = 11644473600LL; // seconds from 1601 to 1970
constexpr qint64 kTicksPerSecond = 10000000LL;

// Milliseconds since the epoch of a local time. Qt converts each local time
// through mktime, which re-reads the time-zone file's status every call:
// for a stat or a listing of many files that is most of the work. The
// offset is the same for every time of one local minute (zone changes fall
// on whole minutes), so it is asked once per minute seen.
qint64 localMSecsSinceEpoch(const QDateTime &time)
{
    constexpr qint64 kJulianDayOfEpoch = 2440588;
    constexpr qint64 kMsPerDay = 86400000;
    constexpr qint64 kMsPerMinute = 60000;
    const qint64 wall = (time.date().toJulianDay() - kJulianDayOfEpoch) * kMsPerDay + time.time().msecsSinceStartOfDay();
    const qint64 minute = wall >= 0 ? wall / kMsPerMinute : -((-wall + kMsPerMinute - 1) / kMsPerMinute);
    struct Slot
    {
        qint64 minute = 0;
        qint64 offset = 0;
        bool used = false;
    };
    thread_local Slot cache[64];
    Slot &slot = cache[quint64(minute) % 64];
    if (!slot.used || slot.minute != minute) {
        const qint64 exact = time.toMSecsSinceEpoch();
        slot = {minute, wall - exact, true};
        return exact;
    }
    return wall - slot.offset;
}

} // namespace

int dokanStatusToErrno(int status)
{
    if (status >= 0)
        return 0;
    switch (status) {
    case DokanStatus::FileNotFound:
    case DokanStatus::PathNotFound:
        return ENOENT;
    case DokanStatus::AccessDenied:
        return EACCES;
    case DokanStatus::InvalidHandle:
        return EBADF;
    case DokanStatus::NotEnoughMemory:
        return ENOMEM;
    case DokanStatus::MoveIntoItself:
    case DokanStatus::InvalidParameter:
    case DokanStatus::InvalidName:
        return EINVAL;
    case DokanStatus::NotSameDevice:
        return EXDEV;
    case DokanStatus::WriteProtect:
        return EROFS;
    case DokanStatus::SharingViolation:
        return EBUSY;
    case DokanStatus::LockViolation:
        return EAGAIN;
    case DokanStatus::HandleDiskFull:
    case DokanStatus::DiskFull:
        return ENOSPC;
    case DokanStatus::NotSupported:
        return EOPNOTSUPP;
    case DokanStatus::FileExists:
    case DokanStatus::AlreadyExists:
        return EEXIST;
    case DokanStatus::InsufficientBuffer:
        return ERANGE;
    case DokanStatus::DirNotEmpty:
        return ENOTEMPTY;
    case DokanStatus::FilenameTooLong:
        return ENAMETOOLONG;
    case DokanStatus::NotADirectory:
        return ENOTDIR;
    case DokanStatus::IsADirectory:
        return EISDIR;
    default:
        return EIO;
    }
}

quint64 dokanFileTimeFromUnix(qint64 seconds, qint64 nanoseconds)
{
    const qint64 s = seconds + kFileTimeEpochOffset;
    if (s < 0)
        return 0;
    return quint64(s) * quint64(kTicksPerSecond) + quint64(std::max<qint64>(0, nanoseconds) / 100);
}

quint64 dokanFileTimeFromDateTime(const QDateTime &time)
{
    if (!time.isValid())
        return 0;
    const qint64 ms = time.timeSpec() == Qt::LocalTime ? localMSecsSinceEpoch(time) : time.toMSecsSinceEpoch();
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return dokanFileTimeFromUnix(seconds, (ms - seconds * 1000) * 1000000);
}

QDateTime dokanFileTimeToDateTime(quint64 fileTime)
{
    const qint64 ms = qint64(fileTime / 10000) - kFileTimeEpochOffset * 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

namespace DokanLayer {

struct timespec fileTimeToTimespec(quint64 fileTime)
{
    struct timespec ts{};
    if (fileTime == 0)
        return ts;
    ts.tv_sec = static_cast<time_t>(qint64(fileTime / kTicksPerSecond) - kFileTimeEpochOffset);
    ts.tv_nsec = static_cast<long>((fileTime % kTicksPerSecond) * 100);
    return ts;
}

void fillStat(const DokanFileInformation &inf, struct stat *st)
{
    memset(st, 0, sizeof *st);
    const bool dir = inf.fileAttributes & DokanAttribute::Directory;
    mode_t mode = dir ? (S_IFDIR | 0700) : (S_IFREG | 0600);
    if (inf.fileAttributes & DokanAttribute::ReadOnly)
        mode &= ~mode_t(0222);
    st->st_mode = mode;
    st->st_nlink = inf.numberOfLinks ? inf.numberOfLinks : (dir ? 2 : 1);
    // Asked once: two system calls for every entry of a listing cost more
    // than the rest of the entry.
    static const uid_t uid = getuid();
    static const gid_t gid = getgid();
    st->st_uid = uid;
    st->st_gid = gid;
    st->st_size = off_t(inf.fileSize);
    st->st_blksize = 4096;
    st->st_blocks = blkcnt_t((inf.fileSize + 511) / 512);
    st->st_atim = fileTimeToTimespec(inf.lastAccessTime);
    st->st_mtim = fileTimeToTimespec(inf.lastWriteTime);
    st->st_ctim = st->st_mtim;
}

} // namespace DokanLayer
