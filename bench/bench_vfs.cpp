// Cost of the file-system layer itself: the same work through a mount served
// by a trivial in-memory table and on the plain disk folder beside it.
// Prints MB/s or operations per second and the ratio mount / disk.

#include "dokanlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One flat folder of files; enough to measure the layer.
struct FlatFs
{
    // Held by each callback while it looks into files or touches the bytes of an entry.
    std::mutex mutex;
    // Keyed by the full path with its leading slash, such as "/f7". Handles keep raw pointers to
    // the values, which works because a std::map never moves its nodes: a pointer stays good until
    // its own entry is erased.
    std::map<QString, QByteArray> files;
};

FlatFs *flat(DokanFileInfo *info)
{
    return reinterpret_cast<FlatFs *>(info->dokanOptions->globalContext);
}

// Opens or creates an entry according to the disposition and stores a pointer to its bytes in the
// context, where flatRead and flatWrite pick it up. The root has no entry and is only marked as a
// directory.
int flatCreate(const QString &path, quint32 access, quint32, quint32 disposition, quint32, DokanFileInfo *info)
{
    if (path == QLatin1String("/")) {
        info->isDirectory = true;
        return 0;
    }
    // An open for deletion alone needs no bytes, so no context is set; flatCleanup erases by path
    // instead.
    if (access == DokanAccess::Delete)
        return 0;
    FlatFs *fs = flat(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    auto it = fs->files.find(path);
    if (it == fs->files.end()) {
        // These two dispositions need an existing file; the others fall through and add an empty
        // one.
        if (disposition == DokanDisposition::OpenExisting || disposition == DokanDisposition::TruncateExisting)
            return DokanStatus::FileNotFound;
        it = fs->files.emplace(path, QByteArray()).first;
    } else if (disposition == DokanDisposition::CreateNew) {
        return DokanStatus::FileExists;
    } else if (disposition == DokanDisposition::CreateAlways || disposition == DokanDisposition::TruncateExisting) {
        // The entry is emptied in place rather than replaced, so pointers held by other open
        // handles still lead to it.
        it->second.clear();
    }
    info->context = reinterpret_cast<quint64>(&it->second);
    return 0;
}

// This is where a deletion takes effect: the entry goes when a handle marked deleteOnClose is
// cleaned up.
int flatCleanup(const QString &path, DokanFileInfo *info)
{
    if (info->deleteOnClose) {
        std::lock_guard<std::mutex> lock(flat(info)->mutex);
        flat(info)->files.erase(path);
    }
    return 0;
}

// Copies what lies between offset and the end of the data, at most length bytes. With 10 bytes
// stored, a read of 100 at offset 4 returns 6, and one at offset 10 returns 0, which marks the end
// of the file.
int flatRead(const QString &, void *buffer, quint32 length, quint32 *read, qint64 offset, DokanFileInfo *info)
{
    std::lock_guard<std::mutex> lock(flat(info)->mutex);
    const QByteArray &data = *reinterpret_cast<QByteArray *>(info->context);
    *read = offset < data.size() ? quint32(std::min<qint64>(length, data.size() - offset)) : 0;
    memcpy(buffer, data.constData() + offset, *read);
    return 0;
}

// Grows the data only when the write passes its end: with 100 bytes stored, 20 bytes at offset 50
// leave the size at 100, and at offset 90 make it 110.
int flatWrite(const QString &, const void *buffer, quint32 length, quint32 *written, qint64 offset, DokanFileInfo *info)
{
    std::lock_guard<std::mutex> lock(flat(info)->mutex);
    QByteArray &data = *reinterpret_cast<QByteArray *>(info->context);
    if (offset + length > data.size())
        data.resize(int(offset + length));
    memcpy(data.data() + offset, buffer, length);
    *written = length;
    return 0;
}

int flatInfo(const QString &path, DokanFileInformation *out, DokanFileInfo *info)
{
    // The root is answered first because it is not in the table and would otherwise be reported as
    // not found.
    if (path == QLatin1String("/")) {
        out->fileAttributes = DokanAttribute::Directory;
        return 0;
    }
    FlatFs *fs = flat(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    auto it = fs->files.find(path);
    if (it == fs->files.end())
        return DokanStatus::FileNotFound;
    out->fileAttributes = DokanAttribute::Normal;
    out->fileSize = quint64(it->second.size());
    return 0;
}

// Lists the whole table whatever folder is asked for, since there is only the root. The lock is
// held through all the fill calls.
int flatFind(const QString &, const DokanFillFindData &fill, DokanFileInfo *info)
{
    FlatFs *fs = flat(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    for (const auto &file : fs->files) {
        DokanFindData entry;
        // Drops the leading slash of the key: "/big" is listed as "big".
        entry.fileName = file.first.mid(1);
        entry.fileAttributes = DokanAttribute::Normal;
        entry.fileSize = quint64(file.second.size());
        fill(entry);
    }
    return 0;
}

// Only gives consent to the deletion; flatCleanup removes the entry.
int flatDelete(const QString &, DokanFileInfo *)
{
    return 0;
}

DokanOperations flatOperations()
{
    DokanOperations ops;
    ops.createFile = flatCreate;
    ops.cleanup = flatCleanup;
    ops.readFile = flatRead;
    ops.writeFile = flatWrite;
    ops.getFileInformation = flatInfo;
    ops.findFiles = flatFind;
    ops.deleteFile = flatDelete;
    return ops;
}

// Seconds for writing the blocks, with open and close included. Nothing is synced, so on the disk
// side this is mostly the cost of reaching the page cache.
double writeFile(const QString &path, const QByteArray &block, int blocks)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    for (int i = 0; fd >= 0 && i < blocks; ++i) {
        if (write(fd, block.constData(), size_t(block.size())) != block.size())
            break;
    }
    if (fd >= 0)
        close(fd);
    return timer.nsecsElapsed() / 1e9;
}

// Seconds for reading the file to its end. The buffer is allocated and filled before the clock
// starts, so its page faults are not counted.
double readFile(const QString &path, int blockSize)
{
    std::vector<char> buffer(static_cast<size_t>(blockSize), 0);
    QElapsedTimer timer;
    timer.start();
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
    while (fd >= 0 && read(fd, buffer.data(), buffer.size()) > 0) {
    }
    if (fd >= 0)
        close(fd);
    return timer.nsecsElapsed() / 1e9;
}

// Seconds for count stats that cycle through f0 to f99, which main creates beforehand: 20000 calls
// visit each name 200 times, so the kernel may answer repeats from its caches.
double statMany(const QString &folder, int count)
{
    QElapsedTimer timer;
    timer.start();
    struct stat st;
    for (int i = 0; i < count; ++i)
        stat(QFile::encodeName(folder + QStringLiteral("/f%1").arg(i % 100)).constData(), &st);
    return timer.nsecsElapsed() / 1e9;
}

// Seconds for creating count files of 100 bytes (open, write, close each).
double createMany(const QString &folder, int count)
{
    const QByteArray data(100, 'c');
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const int fd = open(QFile::encodeName(folder + QStringLiteral("/c%1").arg(i)).constData(),
                            O_CREAT | O_WRONLY | O_TRUNC, 0600);
        if (fd < 0 || write(fd, data.constData(), size_t(data.size())) != data.size()) {
            if (fd >= 0)
                close(fd);
            // A negative time marks a failure, as no real measurement can be below zero.
            return -1;
        }
        close(fd);
    }
    return timer.nsecsElapsed() / 1e9;
}

// The figures are rates, so a ratio below 1 means the mount is slower than the disk.
void report(const char *what, double mount, double disk, const char *unit)
{
    std::printf("%-34s mount %10.1f %s   disk %10.1f %s   ratio %.3f\n", what, mount, unit, disk, unit,
                disk > 0 ? mount / disk : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!dokanAvailable()) {
        std::printf("FUSE is not available here\n");
        return 1;
    }
    QTemporaryDir tmp;
    const QString mountPoint = tmp.filePath(QStringLiteral("mnt"));
    const QString disk = tmp.filePath(QStringLiteral("disk"));
    QDir().mkdir(mountPoint);
    QDir().mkdir(disk);

    // The options carry only its address, so it has to outlive every session below.
    FlatFs fs;
    const DokanOperations ops = flatOperations();
    DokanOptions options;
    options.globalContext = reinterpret_cast<quint64>(&fs);
    options.mountPoint = mountPoint;

    // Mount and unmount latency.
    const int cycles = 10;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < cycles; ++i) {
        DokanSession *session = nullptr;
        if (dokanMount(options, ops, &session) != DokanMainResult::Success)
            return 1;
        // The session is served on a thread of its own, leaving this one free to ask for the
        // unmount.
        auto loop = std::async(std::launch::async, [session] { return dokanRunSession(session); });
        dokanRemoveMountPoint(mountPoint);
        // The loop must have ended before the next cycle mounts on the same folder.
        loop.wait();
    }
    std::printf("%-34s %10.2f ms\n", "mount + unmount", timer.nsecsElapsed() / 1e6 / cycles);

    DokanSession *session = nullptr;
    if (dokanMount(options, ops, &session) != DokanMainResult::Success)
        return 1;
    auto loop = std::async(std::launch::async, [session] { return dokanRunSession(session); });

    const int blockSize = 1 << 20;
    const int blocks = 64;
    const QByteArray block(blockSize, 'x');
    // 64 blocks of 1 MiB each, so the block count is also the size in MiB.
    const double mb = double(blocks);
    const double wMount = writeFile(mountPoint + QStringLiteral("/big"), block, blocks);
    const double wDisk = writeFile(disk + QStringLiteral("/big"), block, blocks);
    report("sequential write 64 MiB", mb / wMount, mb / wDisk, "MB/s");
    // Both files are still in the page cache from the write: no request
    // reaches the table, so this is the kernel's cached read of a FUSE file
    // (small pages) against the disk's (large folios), the ceiling of the
    // drive's "warm sequential read" row.
    const double rMount = readFile(mountPoint + QStringLiteral("/big"), blockSize);
    const double rDisk = readFile(disk + QStringLiteral("/big"), blockSize);
    report("warm sequential read 64 MiB", mb / rMount, mb / rDisk, "MB/s");

    // Both sides get the same 100 small files, the names statMany asks for; this setup is not part
    // of its time.
    for (int i = 0; i < 100; ++i) {
        writeFile(mountPoint + QStringLiteral("/f%1").arg(i), QByteArray("small"), 1);
        writeFile(disk + QStringLiteral("/f%1").arg(i), QByteArray("small"), 1);
    }
    const int stats = 20000;
    report("stat of 100 names, 20000 times", stats / statMany(mountPoint, stats), stats / statMany(disk, stats),
           "op/s");

    // The floor of the layer for the drive's "create files" row: lookup,
    // create and write are waited for, the release is not.
    const int creates = 10000;
    report("create 10000 files of 100 bytes", creates / createMany(mountPoint, creates),
           creates / createMany(disk, creates), "op/s");

    // Unmounting lets the serving loop end. Waiting for it comes before the return, which destroys
    // the table its callbacks use and removes the temporary folder.
    dokanRemoveMountPoint(mountPoint);
    loop.wait();
    return 0;
}
