/*
 * Reads, writes, lists and compares files for tests, and sets up awkward cases such as a FIFO that
 * blocks its user or an immutable file. The tree functions share the notation of one line for each
 * entry, with paths relative to the base folder. Failures come back as false or as empty data, so
 * the test itself has to check them.
 */
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace TestFiles {

// A file that cannot be opened and an empty file both give an empty array.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // The flush brings out a write error, such as a full disk, while it can still be returned.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size()
           && f.flush();
}

QByteArray pattern(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The lowest bit keeps the state from being zero, which the shifts and XORs below would never
    // leave. Seed 0 starts at 1; the first round gives 270369, whose low byte 33 is the first
    // byte.
    quint32 x = seed | 1;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x);
    }
    return bytes;
}

QStringList entries(const QString &folder)
{
    // The System filter brings in FIFOs, sockets and broken links, which would be left out
    // otherwise.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// False also when the FIFO cannot be made, in which case call does not run.
bool returnsAtOnceOnFifo(const QString &path, const std::function<void()> &call, int ms)
{
    const QByteArray name = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ::unlink(name.constData());
    if (::mkfifo(name.constData(), 0600) != 0)
        return false;
    // A writer set free below may write into a FIFO nobody reads any more.
    std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        call();
        done.store(true);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Taken before the rescue below, so a call that returns just because it was set free does not
    // count.
    const bool atOnce = done.load();
    // Opened from both ends at once, then closed: a blocked open returns, a
    // blocked read sees the end of the data, a blocked write its failure.
    for (int round = 0; !done.load() && round < 1000; ++round) {
        // Opening for both reading and writing does not wait for another party on Linux, and it
        // gives a blocked reader or writer its other end.
        const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        char sink[4096];
        for (int i = 0; i < 10 && fd >= 0; ++i) {
            // Draining makes room for a writer stuck on a full FIFO; O_NONBLOCK ends the loop once
            // it is empty.
            while (::read(fd, sink, sizeof sink) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (fd >= 0)
            ::close(fd);
    }
    // The thread uses call and done by reference, so it must end before this function returns.
    worker.join();
    return atOnce;
}

bool setImmutable(const QString &path, bool immutable)
{
    // Read-only is enough for the flag calls, and an immutable file could not be opened for
    // writing. A symbolic link is refused, not followed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first so that the file's other attributes survive the change.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

bool copyAsKillLeaves(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = QDir(from).relativeFilePath(file);
        // Matches the lock directly below from; a "sub/writer.lock" is copied like other files.
        if (rel == QLatin1String("writer.lock"))
            continue;
        const QString target = QDir(to).filePath(rel);
        // QFile::copy does not overwrite, so a file already at the target makes the whole copy
        // fail, with the files before it left in place.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// lstat looks at a link itself, whose mode is normally 777 on Linux, so links are reported unless
// excepted. Excepting a folder does not except what lies in it.
QStringList notOwnerOnly(const QString &folder, const QStringList &except)
{
    QStringList open;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(folder).relativeFilePath(path);
        struct stat st {};
        if (except.contains(rel) || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        // The mask keeps the set-id and sticky bits, so a folder of mode 1700 is reported too. A
        // file "a/b" of mode 644 becomes "644 a/b".
        const unsigned mode = st.st_mode & 07777;
        if (mode != (S_ISDIR(st.st_mode) ? 0700u : 0600u))
            open << QString::number(mode, 8) + QLatin1Char(' ') + rel;
    }
    open.sort();
    return open;
}

bool makeTree(const QString &base, const QStringList &lines)
{
    for (const QString &line : lines) {
        // Tested first, so a line with "->" anywhere, even in its content, makes a link.
        if (line.contains(QStringLiteral("->"))) {
            const QStringList parts = line.split(QStringLiteral("->"));
            const QString link = base + QLatin1Char('/') + parts.at(0);
            if (!QDir().mkpath(QFileInfo(link).path()) || !QFile::link(parts.at(1), link))
                return false;
        } else if (line.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(base + QLatin1Char('/') + line))
                return false;
        } else {
            // The first "=" divides path and content: "a=b=c" writes "b=c" into a.
            const int eq = line.indexOf(QLatin1Char('='));
            if (!writeAll(base + QLatin1Char('/') + line.left(eq), line.mid(eq + 1).toUtf8()))
                return false;
        }
    }
    return true;
}

QHash<QString, QByteArray> fileDigests(const QString &base)
{
    QHash<QString, QByteArray> digests;
    QDirIterator it(base, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isSymLink())
            continue;
        digests.insert(QDir(base).relativeFilePath(path),
                       QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256));
    }
    return digests;
}

// Sorted at the end because the iterator promises no order, which makes two trees comparable as
// lists.
QStringList readTree(const QString &base)
{
    QStringList out;
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = QDir(base).relativeFilePath(path);
        // Links are tested before folders, since isDir() is also true for a link to a folder. The
        // target is given as an absolute path, even for a link made with a relative one.
        if (info.isSymLink())
            out << rel + QStringLiteral("->") + info.symLinkTarget();
        else if (info.isDir())
            out << rel + QLatin1Char('/');
        else
            out << rel + QLatin1Char('=') + QString::fromUtf8(readAll(path));
    }
    out.sort();
    return out;
}

} // namespace TestFiles
