/*
 * Closes and reopens a folder through its permission bits, lists its entries and hands reports to
 * one process-wide handler. Both mode changes go through setMode, which works on an open
 * descriptor, while isClosed only inspects the path. One mutex guards the handler while it is set
 * or copied.
 */
#include "mountfolderguard.h"

#include "vyrlogger.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex &handlerMutex()
{
    static QMutex m;
    return m;
}

MountFolderGuard::Handler &handler()
{
    static MountFolderGuard::Handler h;
    return h;
}

// The folder's mode changed through a descriptor: a link put in its place
// is not followed.
bool setMode(const QString &folder, mode_t clear, mode_t set)
{
    // Opening for reading needs the owner's read bit, which close leaves in place so that reopen
    // can get in again.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        // Closing 0755 clears 0277 and gives 0500; reopening adds 0700 and gives 0700, so the bits
        // of group and others do not come back.
        const mode_t mode = ((st.st_mode & 07777) & ~clear) | set;
        ok = mode == (st.st_mode & 07777) || ::fchmod(fd, mode) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

bool MountFolderGuard::close(const QString &folder)
{
    // Readable still, so that the user sees it empty.
    if (setMode(folder, S_IWUSR | S_IWGRP | S_IWOTH | S_IRWXG | S_IRWXO, 0))
        return true;
    LOG_E << "the mount folder could not be closed to new files" << folder;
    return false;
}

bool MountFolderGuard::reopen(const QString &folder)
{
    if (setMode(folder, 0, S_IRWXU))
        return true;
    LOG_E << "the mount folder could not be opened again" << folder;
    return false;
}

bool MountFolderGuard::isClosed(const QString &folder)
{
    struct stat st;
    // lstat does not follow a link, so a link counts as not closed, as does a missing path.
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && !(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
}

QStringList MountFolderGuard::entries(const QString &folder, int limit, int *count)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Counted before the cut: 12 entries with a limit of 10 give 10 names and a count of 12.
    if (count)
        *count = names.size();
    if (names.size() > limit)
        names.erase(names.begin() + limit, names.end());
    return names;
}

void MountFolderGuard::setHandler(Handler h)
{
    QMutexLocker locker(&handlerMutex());
    handler() = std::move(h);
}

void MountFolderGuard::report(const PlainFiles &files)
{
    // The names are the user's plain data: the log gets their count only.
    LOG_W << "the usual mount folder of a vault holds" << files.count << "entries outside the vault:" << files.folder;
    Handler h;
    {
        // Copied under the lock but called outside it, so a handler may itself call setHandler or
        // report without deadlock. A handler just replaced can therefore still get a report
        // already under way.
        QMutexLocker locker(&handlerMutex());
        h = handler();
    }
    if (h)
        h(files);
}
