#include "vaultinstalljournal.h"

#include "fileutils.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrlogger.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The list is one file kept in the vault folder and written over in place
// by each save that puts more than one index in place, then emptied: a new
// file at every save would cost its creation, its removal and a sync of the
// folder. A list begins with its format line and ends with the number of
// its entries, so one cut short by a kill while it was written is known
// and ignored: nothing was renamed yet. Each entry carries the digest of
// the file it names: the list and the files reach the disk in one sync, and
// after a power cut the next load tells a file that never reached the disk
// whole from one already put in place.
namespace {
const char kJournalFormat[] = "v2";
const char kJournalEnd[] = "end ";
// The length of an empty list: its format line alone.
const off_t kEmptyJournalLength = off_t(sizeof kJournalFormat); // "v2\n": the terminator counts for the line end

int openJournal(const QString &path, bool create, bool *created)
{
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), flags);
    if (fd < 0 && errno == ENOENT && create) {
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0600);
        if (created)
            *created = fd >= 0;
    }
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

bool VaultInstallJournal::write(const Brendle::VaultLayout &layout, const QList<QPair<QString, QString>> &installs)
{
    QByteArray text = QByteArray(kJournalFormat) + '\n';
    for (const auto &install : installs) {
        const QString relative = layout.relativeOf(install.first);
        const qint64 size = QFileInfo(install.first).size();
        if (relative.isEmpty() || Brendle::VaultLayout::installedName(relative) != layout.relativeOf(install.second)
            || size <= 0) {
            LOG_E << "unexpected index name" << install.first << install.second;
            return false;
        }
        const QByteArray digest = VYRCrypto::fileDigest(install.first, size, layout.folder());
        if (digest.isEmpty()) {
            LOG_E << "cannot read" << install.first;
            return false;
        }
        text += relative.toLatin1() + ' ' + QByteArray::number(size) + ' ' + digest + '\n';
    }
    text += QByteArray(kJournalEnd) + QByteArray::number(installs.size()) + '\n';
    const QString path = layout.installJournalFile();
    QMutexLocker locker(&m_mutex);
    bool created = false;
    const int fd = openJournal(path, true, &created);
    if (fd < 0) {
        LOG_E << "cannot open" << path << std::strerror(errno);
        return false;
    }
    // Cut to the format line first (an empty list), which keeps the
    // file's block, then written from the start: a kill on the way leaves
    // a list without its end.
    qint64 done = 0;
    if (::ftruncate(fd, created ? 0 : kEmptyJournalLength) != 0)
        done = -1;
    while (done >= 0 && done < text.size()) {
        const ssize_t n = ::pwrite(fd, text.constData() + done, size_t(text.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    return done == text.size();
}

void VaultInstallJournal::clear(const Brendle::VaultLayout &layout)
{
    // Cut back to its format line alone, an empty list: the file keeps its
    // block, which cutting it to nothing would give back to the disk, at
    // the cost of a discard on some disks, only to take one again at the
    // next save.
    const QString path = layout.installJournalFile();
    QMutexLocker locker(&m_mutex);
    const int fd = openJournal(path, false, nullptr);
    const bool ok = fd >= 0 && ::ftruncate(fd, kEmptyJournalLength) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok && (fd >= 0 || errno != ENOENT))
        QFile::remove(path);
}

void VaultInstallJournal::finish(const Brendle::VaultLayout &layout)
{
    const QString path = layout.installJournalFile();
    QMutexLocker locker(&m_mutex);
    Brendle::RegularFile journal(path);
    if (!journal.open(QIODevice::ReadOnly))
        return;
    // Every name is checked: the file lies in a folder others may write.
    QList<QByteArray> lines = journal.read(16 << 20).split('\n');
    journal.close();
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || (lines.size() == 1 && lines.constFirst() == kJournalFormat)) {
        // Emptied by the last save that listed its indexes.
        QFile::remove(path);
        return;
    }
    // A list of this format that does not end with the count of its entries
    // was cut short while it was written, before anything was renamed: the
    // temporaries it names go with the others. A list without the format
    // line was written whole, and synced with its files, by an earlier
    // version: its entries name no digest.
    const bool withDigests = lines.constFirst().startsWith('v');
    if (withDigests) {
        const QByteArray end = lines.constLast();
        bool countOk = false;
        const int count = end.startsWith(kJournalEnd) ? end.mid(int(qstrlen(kJournalEnd))).toInt(&countOk) : -1;
        if (lines.constFirst() != kJournalFormat || !countOk || count != lines.size() - 2) {
            LOG_I << "ignoring the unfinished list of an interrupted save";
            QFile::remove(path);
            return;
        }
        lines = lines.mid(1, count);
    }
    struct Entry
    {
        QString temporary;
        QString target;
    };
    QList<Entry> pending;
    int placed = 0;
    int lost = 0;
    for (const QByteArray &line : qAsConst(lines)) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        const QString relative = QString::fromLatin1(fields.value(0));
        const QString target = Brendle::VaultLayout::installedName(relative);
        bool sizeOk = false;
        const qint64 size = fields.size() == (withDigests ? 3 : 2) ? fields.at(1).toLongLong(&sizeOk) : 0;
        const QByteArray digest = withDigests ? fields.value(2) : QByteArray();
        if (target.isEmpty() || !sizeOk || (withDigests && digest.size() != 64)) {
            LOG_E << "pending index ignored:" << relative;
            continue;
        }
        const QFileInfo info(layout.file(relative));
        const bool present = info.isFile() && !info.isSymLink() && info.size() == size;
        if (!withDigests) {
            // Gone: put in place before the kill. Another size: not the
            // file that was listed.
            if (present)
                pending.append({layout.file(relative), layout.file(target)});
            continue;
        }
        if (present && VYRCrypto::fileDigest(layout.file(relative), size, layout.folder()) == digest)
            pending.append({layout.file(relative), layout.file(target)});
        else if (VYRCrypto::fileDigest(layout.file(target), size, layout.folder()) == digest)
            ++placed;
        else
            ++lost;
    }
    if (lost > 0 && placed == 0) {
        // A file the list names never reached the disk whole: the save did
        // not get past its sync, nothing was renamed, and the indexes in
        // place are the last whole state.
        LOG_I << "ignoring the list of a save cut off before its files reached the disk";
        QFile::remove(path);
        return;
    }
    if (lost > 0)
        LOG_E << lost << "index files of an interrupted save are missing";
    int finished = 0;
    for (const Entry &entry : qAsConst(pending)) {
        if (Brendle::FileUtils::replaceFileBelow(layout.folder(), entry.temporary, entry.target))
            ++finished;
        else
            LOG_E << "rename" << entry.temporary << "to" << entry.target << "failed";
    }
    LOG_I << "finished putting" << finished << "index files of an interrupted save in place";
    syncFolder(layout.folder());
    QFile::remove(path);
}
