/*
 * Mounts a small in-memory file system through the Dokan-style layer on FUSE and drives it with
 * system calls, shell tools and the mount functions. A call on the mounted folder goes through the
 * kernel to the session's request threads, and from there through the callback table to the mem
 * functions, which find their MemFs in globalContext and an open file in context. The tests also
 * read and change that tree directly, under its mutex. Each test gets a fresh mount served on its
 * own thread, which must be gone before the folder and the tree are released. The program also
 * starts itself as the child that leaves a dead mount behind.
 */
#include "dokanlayer.h"

#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

// A small in-memory file system behind the callback table, with Windows
// semantics: dispositions, context-less delete opens, deletion at cleanup.
namespace {

// A file or a folder. Nodes are shared between the parent's map and the open handles, so removing
// a name does not destroy a node that is still open. Names are map keys and therefore differ by
// case.
struct MemNode
{
    bool dir = false;
    // Set by a test to play a file held by another program; memCreateFile() then answers
    // SharingViolation, which the opener must see as EBUSY.
    bool lockedByOther = false;
    QByteArray data;
    quint64 created = 0;
    quint64 modified = 0;
    std::map<QString, std::shared_ptr<MemNode>> children;
};

// The state of one open file. It holds the node and not the path, so reads and writes still reach
// the right data after a rename or a deletion.
struct MemHandle
{
    std::shared_ptr<MemNode> node;
};

// The tree and the counters behind one mount. Request threads and the test thread both use it, so
// the tree is touched only with the mutex held, while the counters are atomic and can be read
// without it.
class MemFs
{
public:
    // Not recursive: code that holds it may call find(), which does not lock, but not add(),
    // contents(), exists() or rootIsEmpty(), which lock it themselves.
    std::mutex mutex;
    std::shared_ptr<MemNode> root = std::make_shared<MemNode>();
    // Counts the handles made by memCreateFile(). Once a session has ended it must equal
    // contextsClosed, otherwise a handle was never closed.
    std::atomic<int> contextsOpened{0};
    std::atomic<int> contextsClosed{0};
    std::atomic<int> unmounts{0};
    // Counts the calls of memGetFileInformation(). If it stands still over a stat(), the kernel
    // answered from what it had kept.
    std::atomic<int> informationAsked{0};

    MemFs() { root->dir = true; }

    // "/a/one.txt" gives "/a" and "one.txt". For "/a" the slash is at 0, so the parent becomes "/"
    // instead of an empty string.
    static void split(const QString &path, QString *parent, QString *name)
    {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        *parent = slash <= 0 ? QStringLiteral("/") : path.left(slash);
        *name = path.mid(slash + 1);
    }

    // Walks down from the root one name at a time. Null means that a name is missing or that a
    // file stands where a folder is needed; "/" has no parts and gives the root. The caller holds
    // the mutex.
    std::shared_ptr<MemNode> find(const QString &path)
    {
        std::shared_ptr<MemNode> node = root;
        for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (!node->dir)
                return nullptr;
            auto it = node->children.find(part);
            if (it == node->children.end())
                return nullptr;
            node = it->second;
        }
        return node;
    }

    // Test set-up from outside the mount.
    std::shared_ptr<MemNode> add(const QString &path, bool dir, const QByteArray &data = QByteArray())
    {
        std::lock_guard<std::mutex> lock(mutex);
        QString parent, name;
        split(path, &parent, &name);
        auto node = std::make_shared<MemNode>();
        node->dir = dir;
        node->data = data;
        node->created = node->modified = dokanFileTimeFromDateTime(QDateTime::currentDateTimeUtc());
        // The parent must be in the tree already, so a folder is added before its content. A node
        // of the same name is replaced.
        find(parent)->children[name] = node;
        return node;
    }

    // A missing item and a folder both give "<missing>", so a failed comparison shows that text
    // instead of an empty file.
    QByteArray contents(const QString &path)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto node = find(path);
        // A deep copy: the tree changes on request threads.
        return node && !node->dir ? QByteArray(node->data.constData(), node->data.size()) : QByteArray("<missing>");
    }

    bool rootIsEmpty()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return root->children.empty();
    }

    // Takes the mutex itself, so a callback that uses it must not hold the lock.
    bool exists(const QString &path)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return find(path) != nullptr;
    }
};

// The options carry the MemFs pointer as a plain number, which is how the same callbacks can serve
// several mounts with separate trees.
MemFs *fsOf(DokanFileInfo *info)
{
    return reinterpret_cast<MemFs *>(info->dokanOptions->globalContext);
}

// Null when the item was opened without a handle, as folders and delete-only opens are. Callers
// must check for it.
MemHandle *handleOf(DokanFileInfo *info)
{
    return reinterpret_cast<MemHandle *>(info->context);
}

// Turns an access and a disposition into an open. Only files get a MemHandle; folders and
// delete-only opens succeed with the context left alone, so the other callbacks must manage
// without one.
int memCreateFile(const QString &path, quint32 access, quint32, quint32 disposition, quint32, DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    // Thrown before the mutex is taken. The errors test expects the layer to catch it and the
    // opening program to get EIO.
    if (path == QLatin1String("/boom.txt"))
        throw std::runtime_error("a callback that fails badly");
    // A delete-only open is granted without looking the item up.
    if ((access & ~quint32(DokanAccess::Synchronize)) == DokanAccess::Delete)
        return DokanStatus::Success;
    std::lock_guard<std::mutex> lock(fs->mutex);
    std::shared_ptr<MemNode> node = fs->find(path);
    if (node) {
        if (node->dir) {
            // An existing folder can be opened but not created or overwritten: CreateNew reports
            // that the name exists, and the truncating dispositions are denied.
            if (disposition == DokanDisposition::OpenExisting || disposition == DokanDisposition::OpenAlways) {
                // Tells the layer that the path is a folder, since no handle is stored that could
                // say so.
                info->isDirectory = true;
                return DokanStatus::Success;
            }
            return disposition == DokanDisposition::CreateNew ? DokanStatus::FileExists : DokanStatus::AccessDenied;
        }
        if (node->lockedByOther)
            return DokanStatus::SharingViolation;
        if (disposition == DokanDisposition::CreateNew)
            return DokanStatus::FileExists;
        // The node is emptied in place and not replaced, so handles that are already open on it
        // see the truncation too.
        if (disposition == DokanDisposition::TruncateExisting || disposition == DokanDisposition::CreateAlways)
            node->data.clear();
    } else {
        // These two dispositions need an existing file. The other ones fall through and create it.
        if (disposition == DokanDisposition::OpenExisting || disposition == DokanDisposition::TruncateExisting)
            return DokanStatus::FileNotFound;
        QString parentPath, name;
        MemFs::split(path, &parentPath, &name);
        std::shared_ptr<MemNode> parent = fs->find(parentPath);
        if (!parent || !parent->dir)
            return DokanStatus::PathNotFound;
        // The colon is checked only when a file is about to be made. Opening a missing "a:b.txt"
        // with OpenExisting has already ended in FileNotFound above.
        if (name.contains(QLatin1Char(':')))
            return DokanStatus::InvalidName;
        node = std::make_shared<MemNode>();
        node->created = node->modified = dokanFileTimeFromDateTime(QDateTime::currentDateTimeUtc());
        parent->children[name] = node;
    }
    // From here the context owns the handle. memCloseFile() is the one place that deletes it, so
    // each open that gets this far needs a close.
    info->context = reinterpret_cast<quint64>(new MemHandle{node});
    ++fs->contextsOpened;
    return DokanStatus::Success;
}

// Only checks that the path is a folder. No context is stored, so closing it later changes neither
// counter.
int memOpenDirectory(const QString &path, DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    std::shared_ptr<MemNode> node = fs->find(path);
    if (!node)
        return DokanStatus::FileNotFound;
    return node->dir ? DokanStatus::Success : DokanStatus::NotADirectory;
}

int memCreateDirectory(const QString &path, DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    QString parentPath, name;
    MemFs::split(path, &parentPath, &name);
    std::shared_ptr<MemNode> parent = fs->find(parentPath);
    if (!parent || !parent->dir)
        return DokanStatus::PathNotFound;
    // Any item of that name blocks the folder, a file as well as a folder.
    if (parent->children.count(name))
        return DokanStatus::FileExists;
    auto node = std::make_shared<MemNode>();
    node->dir = true;
    parent->children[name] = node;
    return DokanStatus::Success;
}

// The deletion itself happens here, when an item marked deleteOnClose is cleaned up;
// memDeleteFile() and memDeleteDirectory() only say whether it may. It works by path because a
// delete-only open has no handle.
int memCleanup(const QString &path, DokanFileInfo *info)
{
    if (!info->deleteOnClose)
        return DokanStatus::Success;
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    QString parentPath, name;
    MemFs::split(path, &parentPath, &name);
    std::shared_ptr<MemNode> parent = fs->find(parentPath);
    if (!parent || !parent->children.count(name))
        return DokanStatus::FileNotFound;
    std::shared_ptr<MemNode> node = parent->children[name];
    // Checked again although memDeleteDirectory() has checked it: the mutex was free in between,
    // so the folder may have been filled since.
    if (node->dir && !node->children.empty())
        return DokanStatus::DirNotEmpty;
    parent->children.erase(name); // open handles keep the node alive
    return DokanStatus::Success;
}

// Frees the handle and sets the context to 0, so a further call with the same info deletes nothing
// and is not counted. Folders arrive with no handle and just succeed.
int memCloseFile(const QString &, DokanFileInfo *info)
{
    if (MemHandle *h = handleOf(info)) {
        delete h;
        info->context = 0;
        ++fsOf(info)->contextsClosed;
    }
    return DokanStatus::Success;
}

int memReadFile(const QString &, void *buffer, quint32 length, quint32 *read, qint64 offset, DokanFileInfo *info)
{
    MemHandle *h = handleOf(info);
    if (!h)
        return DokanStatus::FileInvalid;
    std::lock_guard<std::mutex> lock(fsOf(info)->mutex);
    const QByteArray &data = h->node->data;
    *read = 0;
    // Reading at or past the end is a success with 0 bytes. Otherwise the length is cut to what is
    // left: 32 bytes asked for at offset 0 of a 13-byte file give 13.
    if (offset < data.size()) {
        *read = quint32(std::min<qint64>(length, data.size() - offset));
        memcpy(buffer, data.constData() + offset, *read);
    }
    return DokanStatus::Success;
}

int memWriteFile(const QString &, const void *buffer, quint32 length, quint32 *written, qint64 offset, DokanFileInfo *info)
{
    MemHandle *h = handleOf(info);
    if (!h)
        return DokanStatus::FileInvalid;
    std::lock_guard<std::mutex> lock(fsOf(info)->mutex);
    QByteArray &data = h->node->data;
    // The file grows first, filled with zeros, and is then overwritten, so a write past the end
    // leaves a gap of zeros. Two bytes at offset 11 of an 11-byte file make it 13 long.
    if (offset + length > data.size())
        data.append(QByteArray(int(offset + length - data.size()), '\0'));
    memcpy(data.data() + offset, buffer, length);
    *written = length;
    return DokanStatus::Success;
}

int memGetFileInformation(const QString &path, DokanFileInformation *out, DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    fs->informationAsked.fetch_add(1);
    // An open handle goes before the path, because the path may be deleted or renamed while the
    // file is still open.
    std::shared_ptr<MemNode> node = handleOf(info) ? handleOf(info)->node : fs->find(path);
    if (!node)
        return DokanStatus::FileNotFound;
    out->fileAttributes = node->dir ? DokanAttribute::Directory : DokanAttribute::Normal;
    out->fileSize = quint64(node->data.size());
    out->creationTime = node->created;
    out->lastAccessTime = out->lastWriteTime = node->modified;
    return DokanStatus::Success;
}

// Calls fill once per child while holding the mutex, so fill must not come back into a callback
// that locks the same tree. Only the children are listed, without "." and "..".
int memFindFiles(const QString &path, const DokanFillFindData &fill, DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    std::shared_ptr<MemNode> node = fs->find(path);
    if (!node || !node->dir)
        return DokanStatus::PathNotFound;
    for (const auto &child : node->children) {
        DokanFindData entry;
        entry.fileName = child.first;
        entry.fileAttributes = child.second->dir ? DokanAttribute::Directory : DokanAttribute::Normal;
        entry.fileSize = quint64(child.second->data.size());
        entry.lastWriteTime = child.second->modified;
        fill(entry);
    }
    return DokanStatus::Success;
}

// Only the time of the last write is kept. A null pointer leaves it as it was; the creation and
// access times passed in are ignored.
int memSetFileTime(const QString &path, const quint64 *, const quint64 *, const quint64 *lastWrite,
                   DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    std::shared_ptr<MemNode> node = handleOf(info) ? handleOf(info)->node : fs->find(path);
    if (!node)
        return DokanStatus::FileNotFound;
    if (lastWrite)
        node->modified = *lastWrite;
    return DokanStatus::Success;
}

// Only answers whether the file is there; memCleanup() removes it. The mutex is not taken here
// because exists() takes it.
int memDeleteFile(const QString &path, DokanFileInfo *info)
{
    return fsOf(info)->exists(path) ? DokanStatus::Success : DokanStatus::FileNotFound;
}

// Allows the deletion of an empty folder only and removes nothing itself. This is where the
// DirNotEmpty for a folder with content comes from.
int memDeleteDirectory(const QString &path, DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    std::shared_ptr<MemNode> node = fs->find(path);
    if (!node)
        return DokanStatus::FileNotFound;
    return node->children.empty() ? DokanStatus::Success : DokanStatus::DirNotEmpty;
}

// Moves the node and not its data, so a folder keeps everything below it and open handles go on
// working.
int memMoveFile(const QString &from, const QString &to, bool replace, DokanFileInfo *info)
{
    MemFs *fs = fsOf(info);
    std::lock_guard<std::mutex> lock(fs->mutex);
    QString oldParentPath, oldName, newParentPath, newName;
    MemFs::split(from, &oldParentPath, &oldName);
    MemFs::split(to, &newParentPath, &newName);
    std::shared_ptr<MemNode> oldParent = fs->find(oldParentPath);
    std::shared_ptr<MemNode> newParent = fs->find(newParentPath);
    if (!oldParent || !oldParent->children.count(oldName))
        return DokanStatus::FileNotFound;
    if (!newParent || !newParent->dir)
        return DokanStatus::PathNotFound;
    // Without replace, any item at the new name stops the move. With it, file and folder are not
    // told apart here, so the EISDIR, ENOTDIR and ENOTEMPTY that the errors test expects must be
    // decided before this callback is called.
    if (newParent->children.count(newName) && !replace)
        return DokanStatus::AlreadyExists;
    std::shared_ptr<MemNode> node = oldParent->children[oldName];
    // The old name goes before the new one is set. In the other order, a move onto the same path
    // would erase the node it had just put there.
    oldParent->children.erase(oldName);
    newParent->children[newName] = node;
    return DokanStatus::Success;
}

// Works only on an open file. A truncation by path alone must therefore reach it with a handle as
// well, which fileContents() tries with truncate().
int memSetEndOfFile(const QString &, qint64 size, DokanFileInfo *info)
{
    MemHandle *h = handleOf(info);
    if (!h)
        return DokanStatus::GeneralFailure;
    std::lock_guard<std::mutex> lock(fsOf(info)->mutex);
    // The old size is read before resize(), which does not set the bytes it adds. They are zeroed
    // from there on: growing "he" from 2 to 4 clears bytes 2 and 3.
    const int old = h->node->data.size();
    h->node->data.resize(int(size));
    if (size > old)
        memset(h->node->data.data() + old, 0, size_t(size - old));
    return DokanStatus::Success;
}

// The three sizes differ (256 MiB available, 1 GiB in total, 512 MiB free), so timesAndFreeSpace()
// notices when two of them are swapped.
int memGetDiskFreeSpace(quint64 *available, quint64 *total, quint64 *totalFree, DokanFileInfo *)
{
    *available = 256ULL << 20;
    *total = 1ULL << 30;
    *totalFree = 512ULL << 20;
    return DokanStatus::Success;
}

int memGetVolumeInformation(QString *volumeName, quint32 *serial, quint32 *maxLength, quint32 *flags,
                            QString *fsName, DokanFileInfo *)
{
    *volumeName = QStringLiteral("memvault");
    *serial = 0x15126801;
    *maxLength = 260;
    *flags = DokanVolumeFlag::CaseSensitiveSearch | DokanVolumeFlag::CasePreservedNames
        | DokanVolumeFlag::UnicodeOnDisk;
    *fsName = QStringLiteral("VYRFS");
    return DokanStatus::Success;
}

// Tests expect exactly one call for a session that has ended and none after an unmount that was
// refused.
int memUnmount(DokanFileInfo *info)
{
    ++fsOf(info)->unmounts;
    return DokanStatus::Success;
}

// The same table serves the fixture, the extra mounts and the crash child. It holds no state; the
// tree comes from the options of each mount.
DokanOperations memOperations()
{
    DokanOperations ops;
    ops.createFile = memCreateFile;
    ops.openDirectory = memOpenDirectory;
    ops.createDirectory = memCreateDirectory;
    ops.cleanup = memCleanup;
    ops.closeFile = memCloseFile;
    ops.readFile = memReadFile;
    ops.writeFile = memWriteFile;
    ops.getFileInformation = memGetFileInformation;
    ops.findFiles = memFindFiles;
    ops.setFileTime = memSetFileTime;
    ops.deleteFile = memDeleteFile;
    ops.deleteDirectory = memDeleteDirectory;
    ops.moveFile = memMoveFile;
    ops.setEndOfFile = memSetEndOfFile;
    ops.getDiskFreeSpace = memGetDiskFreeSpace;
    ops.getVolumeInformation = memGetVolumeInformation;
    ops.unmount = memUnmount;
    return ops;
}

// Reads through the mount, or from the disk for copies made outside it. A file that cannot be
// opened gives "<unreadable>", which cannot be mistaken for an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

} // namespace

// One mount per test function and per data row: init() makes it, cleanup() removes it. A test that
// unmounts by itself must leave the members in a state cleanup() can cope with.
class TestDokanLayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileContents();
    void namespaceOperations();
    void errors_data();
    void errors();
    void shellTools();
    void unlinkedOpenFileStaysReadable();
    void timesAndFreeSpace();
    void notifyChangedDropsCachedAttributes();
    void missingNamesAreKeptUntilMade();
    void staleMountOfACrashedProcessIsReplaced();
    void busyUnmountFailsAndDeletesNothing();
    void shutdownReleasesOpenHandles();
    void mountFailures_data();
    void mountFailures();
    void mainLoopSignalsMountAndEnds();

private:
    // The path as other programs see it, under the mount point. Paths given to MemFs start with
    // "/" at the root of the mount instead.
    QString m(const QString &relative) const { return m_mountPoint + QLatin1Char('/') + relative; }
    // True when nothing is left: the loop has ended and the folder is no longer a mount point. It
    // can be called again, which then returns true at once.
    bool unmountFixture();
    QPair<int, QByteArray> run(const QString &program, const QStringList &args);

    std::unique_ptr<QTemporaryDir> m_tmp;
    // The session knows this object only as a raw number in its options, so it has to outlive
    // every request thread.
    std::unique_ptr<MemFs> m_fs;
    QString m_mountPoint;
    DokanOptions m_options;
    DokanOperations m_ops;
    // Must be joined or detached before it is assigned again or destroyed; a std::thread that is
    // still joinable then ends the program.
    std::thread m_loop;
    // Allows a wait with a time limit for the end of the loop, which join() does not offer.
    std::future<int> m_loopResult;
    // Set to false by tests that have unmounted and joined the loop themselves, so that
    // unmountFixture() does not try again.
    bool m_mounted = false;
};

void TestDokanLayer::initTestCase()
{
    if (!dokanAvailable()) {
        // A skip would let a CI machine without FUSE pass with nothing tested, so there it counts
        // as a failure. Elsewhere the skip leaves out all the test functions.
        if (qgetenv("CI") == "true")
            QFAIL("FUSE (/dev/fuse) is not usable on this CI machine");
        QSKIP("FUSE (/dev/fuse) is not usable here");
    }
}

void TestDokanLayer::init()
{
    // The device path is kept outside the fixture, so it is put back to its default before each
    // mount.
    dokanSetDevicePath(QString());
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
    // A space in the name: the mount table escapes it.
    m_mountPoint = m_tmp->filePath(QStringLiteral("mnt point"));
    QVERIFY(QDir().mkdir(m_mountPoint));
    m_fs.reset(new MemFs);
    m_ops = memOperations();
    m_options = DokanOptions();
    m_options.globalContext = reinterpret_cast<quint64>(m_fs.get());
    m_options.mountPoint = m_mountPoint;

    DokanSession *session = nullptr;
    // The mount is made on the test thread, so a failure ends init() here, before a thread exists.
    // Requests are answered only once the loop below runs.
    QCOMPARE(dokanMount(m_options, m_ops, &session), int(DokanMainResult::Success));
    m_mounted = true;
    // A packaged_task is used because its future does not wait in its destructor, unlike that of
    // std::async. A loop that hangs can then be detached.
    std::packaged_task<int()> task([session] { return dokanRunSession(session); });
    m_loopResult = task.get_future();
    m_loop = std::thread(std::move(task));
    QVERIFY(dokanIsMountPoint(m_mountPoint));
}

bool TestDokanLayer::unmountFixture()
{
    if (!m_mounted)
        return true;
    // The ordinary removal comes first; the forced one is the way out when something still uses
    // the mount.
    if (!dokanRemoveMountPoint(m_mountPoint))
        dokanForceRemoveMountPoint(m_mountPoint);
    // valid() is false when a test has already taken the result with get(); waiting on such a
    // future is not allowed.
    const bool ended = m_loopResult.valid()
        && m_loopResult.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (m_loop.joinable()) {
        if (ended)
            m_loop.join();
        else
            m_loop.detach(); // never block the suite; the folder is then kept
    }
    m_mounted = false;
    return ended && !dokanIsMountPoint(m_mountPoint);
}

void TestDokanLayer::cleanup()
{
    // The order matters: unmount first, then remove the temporary folder, then free the tree.
    // Another order could delete files through the mount or pull the tree away from running
    // callbacks.
    const bool clean = unmountFixture();
    if (!clean || dokanIsMountPoint(m_mountPoint)) {
        // Never let a recursive removal walk into a live mount.
        m_tmp->setAutoRemove(false);
        QWARN("the test mount could not be removed");
    }
    dokanSetDevicePath(QString());
    m_tmp.reset();
    if (clean)
        m_fs.reset();
    else
        (void)m_fs.release(); // request threads may still use it
}

// Runs a program to its end and returns its exit code and standard output. A program that does not
// start, crashes or takes longer than 20 seconds gives -1.
QPair<int, QByteArray> TestDokanLayer::run(const QString &program, const QStringList &args)
{
    QProcess p;
    // Keeps error messages out of the output, which the tests compare byte for byte.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QByteArray()};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}

// Follows one file through create, append, overwrite in place, cut and grow. Most steps are
// checked through the mount, some in the tree itself, so data that only the kernel holds does not
// pass for written.
void TestDokanLayer::fileContents()
{
    const QString file = m(QStringLiteral("notes.txt"));
    const QByteArray native = QFile::encodeName(file);

    int fd = open(native.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(write(fd, "hello world", 11), ssize_t(11));
    QCOMPARE(close(fd), 0);
    QCOMPARE(readAll(file), QByteArray("hello world"));
    QCOMPARE(m_fs->contents(QStringLiteral("/notes.txt")), QByteArray("hello world"));

    // No offset is given: the two bytes must land behind the 11 that are there, which makes 13.
    fd = open(native.constData(), O_WRONLY | O_APPEND);
    QVERIFY(fd >= 0);
    QCOMPARE(write(fd, "!!", 2), ssize_t(2));
    QCOMPARE(close(fd), 0);
    QCOMPARE(readAll(file), QByteArray("hello world!!"));

    fd = open(native.constData(), O_RDWR);
    QVERIFY(fd >= 0);
    // Offset 6 is the "w" of "world". Five bytes are replaced inside the file, so its length stays
    // 13.
    QCOMPARE(pwrite(fd, "W0RLD", 5, 6), ssize_t(5));
    char back[32] = {};
    // The buffer is larger than the file and starts as zeros, so the 13 bytes read are followed by
    // a zero and can be compared as a string.
    QCOMPARE(pread(fd, back, sizeof back, 0), ssize_t(13));
    QCOMPARE(QByteArray(back), QByteArray("hello W0RLD!!"));
    QCOMPARE(pread(fd, back, sizeof back, 100), ssize_t(0)); // beyond the end
    QCOMPARE(ftruncate(fd, 8), 0);
    QCOMPARE(close(fd), 0);
    QCOMPARE(readAll(file), QByteArray("hello W0"));

    // Path-only truncation, shrinking and growing (zeros).
    QCOMPARE(truncate(native.constData(), 2), 0);
    QCOMPARE(truncate(native.constData(), 4), 0);
    // The length 4 is given because a QByteArray made from the literal alone would stop at the
    // first zero and be equal to "he".
    QCOMPARE(m_fs->contents(QStringLiteral("/notes.txt")), QByteArray("he\0\0", 4));
    struct stat st;
    QCOMPARE(stat(native.constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(qint64(st.st_size), qint64(4));

    // Truncating open of an existing file goes through with O_TRUNC.
    fd = open(native.constData(), O_WRONLY | O_TRUNC);
    QVERIFY(fd >= 0);
    QCOMPARE(write(fd, "new", 3), ssize_t(3));
    QCOMPARE(close(fd), 0);
    QCOMPARE(m_fs->contents(QStringLiteral("/notes.txt")), QByteArray("new"));
}

// Makes, lists, moves and removes files and folders through the mount and leaves the root empty,
// so that a leftover name fails the last two checks.
void TestDokanLayer::namespaceOperations()
{
    QVERIFY(QDir().mkdir(m(QStringLiteral("a"))));
    QVERIFY(QDir().mkdir(m(QStringLiteral("b"))));
    {
        // The block closes the file before it is renamed, which also writes out what QFile still
        // buffers.
        QFile f(m(QStringLiteral("a/one.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("first"), qint64(5));
    }
    QCOMPARE(QDir(m_mountPoint).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({QStringLiteral("a"), QStringLiteral("b")}));

    // Rename in one folder, then move to another one.
    QVERIFY(QFile::rename(m(QStringLiteral("a/one.txt")), m(QStringLiteral("a/two.txt"))));
    QVERIFY(QFile::rename(m(QStringLiteral("a/two.txt")), m(QStringLiteral("b/two.txt"))));
    QVERIFY(!m_fs->exists(QStringLiteral("/a/two.txt")));
    QCOMPARE(m_fs->contents(QStringLiteral("/b/two.txt")), QByteArray("first"));

    // A folder moves with its content.
    QVERIFY(QDir().rename(m(QStringLiteral("b")), m(QStringLiteral("a/b"))));
    QCOMPARE(readAll(m(QStringLiteral("a/b/two.txt"))), QByteArray("first"));

    // Replacing an existing file is the POSIX default.
    m_fs->add(QStringLiteral("/a/old.txt"), false, "old");
    // The system call is used directly because QFile::rename() refuses when the new name exists.
    QCOMPARE(rename(QFile::encodeName(m(QStringLiteral("a/b/two.txt"))).constData(),
                    QFile::encodeName(m(QStringLiteral("a/old.txt"))).constData()),
             0);
    QCOMPARE(m_fs->contents(QStringLiteral("/a/old.txt")), QByteArray("first"));

    // A folder with content is not removed; an empty one is.
    QCOMPARE(rmdir(QFile::encodeName(m(QStringLiteral("a"))).constData()), -1);
    QCOMPARE(errno, ENOTEMPTY);
    QVERIFY(m_fs->exists(QStringLiteral("/a/old.txt")));
    QVERIFY(QFile::remove(m(QStringLiteral("a/old.txt"))));
    QVERIFY(!m_fs->exists(QStringLiteral("/a/old.txt")));
    QVERIFY(QDir().rmdir(m(QStringLiteral("a/b"))));
    QVERIFY(QDir().rmdir(m(QStringLiteral("a"))));
    QVERIFY(QDir(m_mountPoint).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The listing above went through the kernel; this looks at the tree itself, so both have to
    // agree that nothing is left.
    QVERIFY(m_fs->rootIsEmpty());
}

// The order counts: errors() takes every case up to CreateInvalidName as one that returns a file
// descriptor. A new case that opens a file belongs before MkdirExisting.
enum ErrorCase {
    OpenMissing,
    OpenLocked,
    CreateExclusiveExisting,
    CreateInvalidName,
    MkdirExisting,
    RmdirNotEmpty,
    RenameNoReplace,
    RenameFileOverFolder,
    RenameFolderOverFile,
    RenameFolderOverNonEmptyFolder,
    Symlink,
    CreateThrowing,
    StatNotUtf8
};
Q_DECLARE_METATYPE(ErrorCase)

void TestDokanLayer::errors_data()
{
    QTest::addColumn<ErrorCase>("op");
    QTest::addColumn<int>("expectedErrno");
    QTest::newRow("open missing") << OpenMissing << ENOENT;
    // The callback's SharingViolation has to arrive as EBUSY.
    QTest::newRow("open an item locked elsewhere") << OpenLocked << EBUSY;
    QTest::newRow("O_EXCL on existing") << CreateExclusiveExisting << EEXIST;
    QTest::newRow("invalid name") << CreateInvalidName << EINVAL;
    QTest::newRow("mkdir existing") << MkdirExisting << EEXIST;
    QTest::newRow("rmdir not empty") << RmdirNotEmpty << ENOTEMPTY;
    QTest::newRow("rename without replace") << RenameNoReplace << EEXIST;
    // These three rows ask for the POSIX rules on replacing an item of another kind or a full
    // folder. memMoveFile() does not check them.
    QTest::newRow("rename file over folder") << RenameFileOverFolder << EISDIR;
    QTest::newRow("rename folder over file") << RenameFolderOverFile << ENOTDIR;
    QTest::newRow("rename folder over full folder") << RenameFolderOverNonEmptyFolder << ENOTEMPTY;
    QTest::newRow("symlink") << Symlink << EPERM;
    // An exception in a callback must cost the caller one failed open and leave the mount working:
    // the checks after the switch still read the same tree.
    QTest::newRow("callback throws") << CreateThrowing << EIO;
    // The byte 0xff cannot occur in UTF-8, so such a name cannot be turned into a QString path
    // without loss.
    QTest::newRow("stat of a name that is not UTF-8") << StatNotUtf8 << EINVAL;
}

// Builds the same small tree for each row, lets one call fail, then checks the error number and
// that the files and the empty folder are still there.
void TestDokanLayer::errors()
{
    QFETCH(ErrorCase, op);
    QFETCH(int, expectedErrno);
    m_fs->add(QStringLiteral("/f.txt"), false, "f");
    m_fs->add(QStringLiteral("/g.txt"), false, "g");
    m_fs->add(QStringLiteral("/locked.txt"), false, "l")->lockedByOther = true;
    m_fs->add(QStringLiteral("/full"), true);
    m_fs->add(QStringLiteral("/full/x"), false, "x");
    m_fs->add(QStringLiteral("/empty"), true);
    // The QByteArray returned is a temporary that lives to the end of the full expression, so its
    // constData() may be passed to a call but not kept.
    auto p = [this](const char *name) { return QFile::encodeName(m(QLatin1String(name))); };

    int rc = 0;
    switch (op) {
    case OpenMissing:
        rc = open(p("nothing.txt").constData(), O_RDONLY);
        break;
    case OpenLocked:
        rc = open(p("locked.txt").constData(), O_RDONLY);
        break;
    case CreateExclusiveExisting:
        rc = open(p("f.txt").constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        break;
    case CreateInvalidName:
        rc = open(p("a:b.txt").constData(), O_CREAT | O_WRONLY, 0600);
        break;
    case MkdirExisting:
        rc = mkdir(p("empty").constData(), 0700);
        break;
    case RmdirNotEmpty:
        rc = rmdir(p("full").constData());
        break;
    case RenameNoReplace:
        // A plain rename() would replace g.txt. The flag forbids it, so the request has to reach
        // memMoveFile() without replace, or be refused earlier.
        rc = renameat2(AT_FDCWD, p("f.txt").constData(), AT_FDCWD, p("g.txt").constData(), RENAME_NOREPLACE);
        break;
    case RenameFileOverFolder:
        rc = rename(p("f.txt").constData(), p("empty").constData());
        break;
    case RenameFolderOverFile:
        rc = rename(p("empty").constData(), p("f.txt").constData());
        break;
    case RenameFolderOverNonEmptyFolder:
        rc = rename(p("empty").constData(), p("full").constData());
        break;
    case Symlink:
        rc = symlink("f.txt", p("link").constData());
        break;
    case CreateThrowing:
        rc = open(p("boom.txt").constData(), O_CREAT | O_WRONLY, 0600);
        break;
    case StatNotUtf8: {
        struct stat st;
        // The byte is appended after the encoding, since a QString could not carry it. The escape
        // ends at the dot, which is not a hex digit.
        rc = stat((p("") + "\xff.txt").constData(), &st);
        break;
    }
    }
    // Saved at once: close() and the test macros may set errno again.
    const int err = errno;
    // Closes a file that was opened against expectation. The other calls return 0 on success, and
    // closing that would shut standard input.
    if (rc >= 0 && (op <= CreateInvalidName || op == CreateThrowing))
        close(rc);
    QCOMPARE(rc, -1);
    QCOMPARE(err, expectedErrno);
    // Nothing was lost on the way.
    QCOMPARE(m_fs->contents(QStringLiteral("/f.txt")), QByteArray("f"));
    QCOMPARE(m_fs->contents(QStringLiteral("/g.txt")), QByteArray("g"));
    QCOMPARE(m_fs->contents(QStringLiteral("/full/x")), QByteArray("x"));
    QVERIFY(m_fs->exists(QStringLiteral("/empty")));
}

// Lets ordinary tools work on the mount, which bring their own patterns of calls, and compares the
// result with the tree and with a copy outside.
void TestDokanLayer::shellTools()
{
    // Bigger than one FUSE request, and not a multiple of a page.
    QByteArray payload;
    // 300 * 1024 + 17 is 307217 bytes, or 75 pages of 4096 and 17 bytes more. The product reaches
    // about 2.4 billion, beyond a signed 32-bit int, which is why it is computed unsigned.
    for (int i = 0; i < 300 * 1024 + 17; ++i)
        payload.append(char((unsigned(i) * 7919u) >> 3));
    const QString source = m_tmp->filePath(QStringLiteral("payload.bin"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(payload), qint64(payload.size()));
    }

    QCOMPARE(run(QStringLiteral("mkdir"), {QStringLiteral("-p"), m(QStringLiteral("x/y"))}).first, 0);
    QCOMPARE(run(QStringLiteral("cp"), {source, m(QStringLiteral("x/y/c.bin"))}).first, 0);
    QCOMPARE(m_fs->contents(QStringLiteral("/x/y/c.bin")), payload);
    const auto cat = run(QStringLiteral("cat"), {m(QStringLiteral("x/y/c.bin"))});
    QCOMPARE(cat.first, 0);
    QCOMPARE(cat.second, payload);

    QCOMPARE(run(QStringLiteral("mv"), {m(QStringLiteral("x/y/c.bin")), m(QStringLiteral("x/c2.bin"))}).first, 0);
    const auto ls = run(QStringLiteral("ls"), {m(QStringLiteral("x"))});
    QCOMPARE(ls.first, 0);
    // The output goes to a pipe, so ls writes one name per line.
    QCOMPARE(ls.second, QByteArray("c2.bin\ny\n"));

    const QString out = m_tmp->filePath(QStringLiteral("out"));
    // "out" does not exist yet, so cp makes it the copy of x itself. If it existed, the copy would
    // end up in out/x.
    QCOMPARE(run(QStringLiteral("cp"), {QStringLiteral("-r"), m(QStringLiteral("x")), out}).first, 0);
    QCOMPARE(readAll(out + QStringLiteral("/c2.bin")), payload);
    QVERIFY(QFileInfo(out + QStringLiteral("/y")).isDir());

    QCOMPARE(run(QStringLiteral("rm"), {QStringLiteral("-r"), m(QStringLiteral("x"))}).first, 0);
    QVERIFY(m_fs->rootIsEmpty());
    // The -A option also lists names that begin with a dot, so a hidden leftover would be seen.
    QCOMPARE(run(QStringLiteral("ls"), {QStringLiteral("-A"), m_mountPoint}).second, QByteArray());
}

// POSIX lets an unlinked file be read through a descriptor that is still open. Here memCleanup()
// takes the name out of the tree while the MemHandle keeps the node.
void TestDokanLayer::unlinkedOpenFileStaysReadable()
{
    m_fs->add(QStringLiteral("/doomed.txt"), false, "still here");
    const QByteArray native = QFile::encodeName(m(QStringLiteral("doomed.txt")));
    const int fd = open(native.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QCOMPARE(unlink(native.constData()), 0);
    QVERIFY(!m_fs->exists(QStringLiteral("/doomed.txt")));
    QVERIFY(!QFileInfo::exists(m(QStringLiteral("doomed.txt"))));
    char buf[32] = {};
    QCOMPARE(pread(fd, buf, sizeof buf, 0), ssize_t(10));
    QCOMPARE(QByteArray(buf), QByteArray("still here"));
    QCOMPARE(close(fd), 0);

    // Unmounted here and not in cleanup(), because close() may return before the release request
    // has been served. The counters can be compared only once the session has ended.
    QVERIFY(unmountFixture());
    QCOMPARE(m_fs->contextsClosed.load(), m_fs->contextsOpened.load());
    QCOMPARE(m_fs->unmounts.load(), 1);
}

void TestDokanLayer::timesAndFreeSpace()
{
    m_fs->add(QStringLiteral("/t.txt"), false, "t");
    // The Z makes touch take the time as UTC, so the result does not depend on the time zone of
    // the machine.
    QCOMPARE(run(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2001-02-03 04:05:06Z"),
                                           m(QStringLiteral("t.txt"))})
                 .first,
             0);
    const QDateTime expected(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        // find() does not lock, so the test does. The block must end before stat(): its callback
        // needs the same mutex and would wait for ever.
        std::lock_guard<std::mutex> lock(m_fs->mutex);
        QCOMPARE(dokanFileTimeToDateTime(m_fs->find(QStringLiteral("/t.txt"))->modified), expected);
    }
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(m(QStringLiteral("t.txt"))).constData(), &st), 0);
    QCOMPARE(qint64(st.st_mtime), expected.toSecsSinceEpoch());

    struct statvfs vfs;
    QCOMPARE(statvfs(QFile::encodeName(m_mountPoint).constData(), &vfs), 0);
    // statvfs counts in blocks of f_frsize, so the products have to give back the byte sizes of
    // memGetDiskFreeSpace().
    QCOMPARE(quint64(vfs.f_blocks) * vfs.f_frsize, 1ULL << 30);
    QCOMPARE(quint64(vfs.f_bavail) * vfs.f_frsize, 256ULL << 20);
    QCOMPARE(quint64(vfs.f_bfree) * vfs.f_frsize, 512ULL << 20);
    // The limit shown to programs is 255, the usual one on Linux, although
    // memGetVolumeInformation() gives 260.
    QCOMPARE(quint64(vfs.f_namemax), 255ULL);
}

void TestDokanLayer::notifyChangedDropsCachedAttributes()
{
    m_fs->add(QStringLiteral("/n.txt"), false, "1234");
    const QByteArray native = QFile::encodeName(m(QStringLiteral("n.txt")));
    struct stat st;
    // This first call lets the kernel keep the size 4, which the notice must later make it forget.
    QCOMPARE(stat(native.constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(4));
    {
        // The data changes behind the kernel's back, without a request through the mount. The lock
        // is released at the end of the block, before the next stat() needs it.
        std::lock_guard<std::mutex> lock(m_fs->mutex);
        m_fs->find(QStringLiteral("/n.txt"))->data = "123456789";
    }
    dokanNotifyChanged(m_mountPoint, QStringLiteral("/n.txt"));
    QCOMPARE(stat(native.constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(9));
}

// Whether the running kernel can be told to drop every name it keeps at
// once (Linux 6.16 and later): only then are missing names kept.
static bool kernelDropsKeptNames()
{
    struct utsname u;
    int major = 0, minor = 0;
    // Both numbers must be read. "6.16.3" gives 6 and 16 and passes, "7.0" passes by its major
    // number, and "6.9" does not, since 9 is compared as a number.
    return ::uname(&u) == 0 && std::sscanf(u.release, "%d.%d", &major, &minor) == 2
        && (major > 6 || (major == 6 && minor >= 16));
}

// A name asked for and missing costs one request while the kernel keeps
// the answer; a name made behind the kernel's back (and announced) or
// through the mount shows at once all the same.
void TestDokanLayer::missingNamesAreKeptUntilMade()
{
    struct stat st;
    const QByteArray later = QFile::encodeName(m(QStringLiteral("later.txt")));
    // The first missing name of a mount is never kept (the kernel is asked
    // then whether it can drop kept names).
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(stat(later.constData(), &st), -1);
        QCOMPARE(errno, ENOENT);
    }
    // Taken after two misses. The third one may cost no further request where the kernel can keep
    // the answer; on an older kernel only the ENOENT is checked.
    const int asked = m_fs->informationAsked.load();
    QCOMPARE(stat(later.constData(), &st), -1);
    QCOMPARE(errno, ENOENT);
    if (kernelDropsKeptNames())
        QCOMPARE(m_fs->informationAsked.load(), asked);

    m_fs->add(QStringLiteral("/later.txt"), false, "12345");
    // The kernel may still hold "missing" for this name. The notice has to drop that, or the
    // stat() below would go on failing.
    dokanNotifyChanged(m_mountPoint, QStringLiteral("/later.txt"));
    QCOMPARE(stat(later.constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(5));

    // Made through the mount: a file, a folder, a rename's new name.
    const QByteArray made = QFile::encodeName(m(QStringLiteral("made.txt")));
    const QByteArray folder = QFile::encodeName(m(QStringLiteral("folder")));
    const QByteArray moved = QFile::encodeName(m(QStringLiteral("moved.txt")));
    // Each name is asked for while it is missing, so that a kept answer exists that could hide the
    // item made next.
    for (const QByteArray &name : {made, folder, moved})
        QCOMPARE(stat(name.constData(), &st), -1);
    const int fd = ::open(made.constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    QCOMPARE(stat(made.constData(), &st), 0);
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    QCOMPARE(stat(folder.constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(::rename(made.constData(), moved.constData()), 0);
    QCOMPARE(stat(moved.constData(), &st), 0);
    // After the rename the old name has to be missing again, although it was found a moment ago.
    QCOMPARE(stat(made.constData(), &st), -1);

    // Below a folder moved through the mount, then made behind the kernel's back.
    const QByteArray inside = QFile::encodeName(m(QStringLiteral("folder/inside.txt")));
    // The miss is recorded below the old folder name. What the kernel keeps below a folder moves
    // with it, so the same miss could turn up under "renamed".
    QCOMPARE(stat(inside.constData(), &st), -1);
    const QByteArray renamedFolder = QFile::encodeName(m(QStringLiteral("renamed")));
    QCOMPARE(::rename(folder.constData(), renamedFolder.constData()), 0);
    m_fs->add(QStringLiteral("/renamed/inside.txt"), false, "1");
    dokanNotifyChanged(m_mountPoint, QStringLiteral("/renamed/inside.txt"));
    QCOMPARE(stat(QFile::encodeName(m(QStringLiteral("renamed/inside.txt"))).constData(), &st), 0);

    // A notice of the folder alone (read again from the disk, say).
    const QByteArray reread = QFile::encodeName(m(QStringLiteral("renamed/reread.txt")));
    QCOMPARE(stat(reread.constData(), &st), -1);
    m_fs->add(QStringLiteral("/renamed/reread.txt"), false, "1");
    // Only the folder is named in the notice, yet the miss kept for a name inside it must go as
    // well.
    dokanNotifyChanged(m_mountPoint, QStringLiteral("/renamed"));
    QCOMPARE(stat(reread.constData(), &st), 0);
}

void TestDokanLayer::staleMountOfACrashedProcessIsReplaced()
{
    const QString folder = m_tmp->filePath(QStringLiteral("crashed"));
    QVERIFY(QDir().mkdir(folder));
    // Removes the mount whichever check ends the test, since each failed QVERIFY or QCOMPARE
    // returns at once.
    struct Unmount {
        QString path;
        ~Unmount()
        {
            if (dokanIsMountPoint(path) && !dokanRemoveMountPoint(path))
                dokanForceRemoveMountPoint(path);
        }
    } guard{folder};
    QProcess child;
    // Starts this same program again; main() sees the option and runs serveAndDie() instead of the
    // tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve-and-die"), folder});
    QVERIFY(child.waitForFinished(10000));
    // "up" is written only after the mount has succeeded, so this tells a child that died after
    // mounting from one that never got there.
    QCOMPARE(child.readAllStandardOutput(), QByteArray("up\n"));
    QVERIFY(dokanIsMountPoint(folder));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(folder).constData(), &st), -1);
    // The kernel answers ENOTCONN for a FUSE mount whose server is gone. The folder is still in
    // the mount table, so dokanIsMountPoint() alone does not show that the mount is dead.
    QCOMPARE(errno, ENOTCONN);
    QVERIFY(dokanIsDeadMount(folder));

    MemFs fs;
    fs.add(QStringLiteral("/fresh.txt"), false, "fresh");
    DokanOptions options;
    options.globalContext = reinterpret_cast<quint64>(&fs);
    options.mountPoint = folder;
    DokanSession *session = nullptr;
    // Nobody has removed the dead mount: dokanMount() has to replace it by itself. The callbacks
    // are the fixture's, but the options lead to a tree of their own.
    QCOMPARE(dokanMount(options, m_ops, &session), int(DokanMainResult::Success));
    auto loop = std::async(std::launch::async, [session] { return dokanRunSession(session); });
    QCOMPARE(readAll(folder + QStringLiteral("/fresh.txt")), QByteArray("fresh"));
    QVERIFY(!dokanIsDeadMount(folder)); // served, and by this process
    QVERIFY(dokanRemoveMountPoint(folder));
    QCOMPARE(loop.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QVERIFY(!dokanIsMountPoint(folder));
}

void TestDokanLayer::busyUnmountFailsAndDeletesNothing()
{
    m_fs->add(QStringLiteral("/inside"), true);
    m_fs->add(QStringLiteral("/inside/keep.txt"), false, "keep");
    QProcess child;
    // A process whose working directory lies in the mount keeps it busy, so the ordinary removal
    // has to fail.
    child.setWorkingDirectory(m(QStringLiteral("inside")));
    child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(child.waitForStarted());

    QVERIFY(!dokanRemoveMountPoint(m_mountPoint));
    QVERIFY(dokanIsMountPoint(m_mountPoint));
    QCOMPARE(readAll(m(QStringLiteral("inside/keep.txt"))), QByteArray("keep"));
    // The refused removal must not have told the file system that it was unmounted.
    QCOMPARE(m_fs->unmounts.load(), 0);

    child.kill();
    // The mount stays busy until the child has really ended, so the test waits before it tries
    // again.
    QVERIFY(child.waitForFinished());
    QVERIFY(dokanRemoveMountPoint(m_mountPoint));
    QVERIFY(!dokanIsMountPoint(m_mountPoint));
    QVERIFY(QFileInfo(m_mountPoint).isDir()); // the folder stays
    QCOMPARE(m_fs->contents(QStringLiteral("/inside/keep.txt")), QByteArray("keep"));
    QCOMPARE(m_loopResult.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // get() uses up the future. The loop is then joined and m_mounted cleared, so that cleanup()
    // does not touch the mount again.
    QCOMPARE(m_loopResult.get(), int(DokanMainResult::Success));
    m_loop.join();
    m_mounted = false;
    QCOMPARE(m_fs->unmounts.load(), 1);
    QCOMPARE(m_fs->contextsClosed.load(), m_fs->contextsOpened.load());
}

// Shuts the layer down while a program, here the test itself, still holds an open file.
void TestDokanLayer::shutdownReleasesOpenHandles()
{
    m_fs->add(QStringLiteral("/held.txt"), false, "held");
    const int fd = open(QFile::encodeName(m(QStringLiteral("held.txt"))).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    QCOMPARE(dokanActiveMountPoints(), QStringList({m_mountPoint}));

    QVERIFY(dokanShutdown(5000));
    QVERIFY(!dokanIsMountPoint(m_mountPoint));
    QVERIFY(dokanActiveMountPoints().isEmpty());
    // The callbacks saw the handle closed, although the program still has it.
    QCOMPARE(m_fs->contextsOpened.load(), 1);
    // One file was opened, so exactly one handle must be closed by the shutdown, before the
    // descriptor is closed below.
    QCOMPARE(m_fs->contextsClosed.load(), 1);
    QCOMPARE(m_fs->unmounts.load(), 1);
    char buf[8];
    // The descriptor still exists in this process, but nothing serves it any more, so the read has
    // to fail.
    QCOMPARE(pread(fd, buf, sizeof buf, 0), ssize_t(-1));
    close(fd);
    QCOMPARE(m_loopResult.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    m_loop.join();
    m_mounted = false;
    QVERIFY(!dokanIsInitialized());
}

// The paths use placeholders because Qt Test calls a data function before init(), when the
// temporary folder of the row does not exist yet.
void TestDokanLayer::mountFailures_data()
{
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("noDevice");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QString() << false << int(DokanMainResult::DriveLetterError);
    QTest::newRow("relative") << QStringLiteral("some/folder") << false << int(DokanMainResult::DriveLetterError);
    QTest::newRow("drive letter") << QStringLiteral("X:") << false << int(DokanMainResult::DriveLetterError);
    QTest::newRow("missing folder") << QStringLiteral("<tmp>/missing") << false << int(DokanMainResult::MountPointError);
    // The temporary folder holds "mnt point" and "spare", so it is a valid path to a folder that
    // is not empty.
    QTest::newRow("not empty") << QStringLiteral("<tmp>") << false << int(DokanMainResult::MountPointError);
    QTest::newRow("already mounted") << QStringLiteral("<mnt>") << false << int(DokanMainResult::MountPointError);
    QTest::newRow("no device") << QStringLiteral("<tmp>/spare") << true << int(DokanMainResult::DriverInstallError);
}

void TestDokanLayer::mountFailures()
{
    QFETCH(QString, mountPoint);
    QFETCH(bool, noDevice);
    QFETCH(int, expected);
    QVERIFY(QDir().mkdir(m_tmp->filePath(QStringLiteral("spare"))));
    mountPoint.replace(QLatin1String("<tmp>"), m_tmp->path());
    mountPoint.replace(QLatin1String("<mnt>"), m_mountPoint);
    if (noDevice) {
        // Points the layer at a device that does not exist. The setting outlasts this function,
        // and cleanup() takes it back.
        dokanSetDevicePath(m_tmp->filePath(QStringLiteral("no-such-device")));
        QVERIFY(!dokanAvailable());
    }
    bool mountedCalled = false;
    // A copy, so that the fixture's own options, which belong to a live mount, keep their mount
    // point.
    DokanOptions options = m_options;
    options.mountPoint = mountPoint;
    options.mounted = [&] { mountedCalled = true; };
    // Called on the test thread, as the mount is expected to fail. After a successful one,
    // dokanMain() would stay in its loop until the unmount.
    QCOMPARE(dokanMain(&options, &m_ops), expected);
    QVERIFY(!mountedCalled);
    QVERIFY(!dokanIsMountPoint(m_tmp->filePath(QStringLiteral("spare"))));
}

// Runs the whole of dokanMain() on a second thread beside the fixture's mount: it must signal the
// mount, serve files, end on unmount and leave the first mount alone.
void TestDokanLayer::mainLoopSignalsMountAndEnds()
{
    const QString second = m_tmp->filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkdir(second));
    MemFs fs;
    fs.add(QStringLiteral("/hello.txt"), false, "hi");
    DokanOptions options;
    options.globalContext = reinterpret_cast<quint64>(&fs);
    options.mountPoint = second;
    options.threadCount = 3;
    // Set by the mounted callback on the other thread. A promise accepts a value once, so a second
    // signal would throw.
    std::promise<void> up;
    options.mounted = [&] { up.set_value(); };
    // The lambda refers to the local options and to m_ops, so both have to stay until dokanMain()
    // has returned.
    auto result = std::async(std::launch::async, [&] { return dokanMain(&options, &m_ops); });
    // Unmounted before the future's destructor waits for the loop.
    struct Unmount {
        QString path;
        ~Unmount()
        {
            if (dokanIsMountPoint(path) && !dokanRemoveMountPoint(path))
                dokanForceRemoveMountPoint(path);
        }
    } guard{second};
    QCOMPARE(up.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QVERIFY(dokanIsMountPoint(second));
    QCOMPARE(readAll(second + QStringLiteral("/hello.txt")), QByteArray("hi"));
    // The result is kept and checked later, so that the forced removal can still run when the
    // ordinary one fails.
    const bool removed = dokanRemoveMountPoint(second);
    if (!removed)
        dokanForceRemoveMountPoint(second);
    QVERIFY(removed);
    QCOMPARE(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QCOMPARE(result.get(), int(DokanMainResult::Success));
    QCOMPARE(fs.unmounts.load(), 1);
    // The first mount was not touched.
    QVERIFY(dokanIsMountPoint(m_mountPoint));
}

// Child mode for the crash test: mount, report, and end without unmounting.
static int serveAndDie(const char *mountPoint)
{
    // The tree is left empty: the session is never run, so no request of the mount is answered
    // from it.
    MemFs fs;
    DokanOptions options;
    options.globalContext = reinterpret_cast<quint64>(&fs);
    options.mountPoint = QFile::decodeName(mountPoint);
    DokanSession *session = nullptr;
    // Leaves without writing "up", so the parent's comparison of the output fails.
    if (dokanMount(options, memOperations(), &session) != DokanMainResult::Success)
        _exit(2);
    fputs("up\n", stdout);
    // _exit() does not write out the stdio buffers, so without this the parent would read nothing.
    fflush(stdout);
    _exit(3); // no exit handlers: the mount is left behind, as after a crash
}

// Written out instead of using a QTEST macro, because the child mode has to branch off before Qt
// Test sees the arguments.
int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--serve-and-die") == 0)
        return serveAndDie(argv[2]);
    QCoreApplication app(argc, argv);
    TestDokanLayer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dokanlayer.moc"
