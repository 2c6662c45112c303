#include "vyrdokan.h"

#include "fileutils.h"
#include "namelimit.h"
#include "storeddata.h"
#include "treelimits.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrlogger.h"
#include "volumes.h"
#include "vyrvault.h"

#include <QDataStream>
#include <QDebug>
#include <QDateTime>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <climits>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <shared_mutex>
#include <utility>
#include <vector>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// This system's limit is on names (Brendle::MaxNameBytes each) and the
// folder depth; a path below the mount has no bound of its own: the kernel
// bounds the path of one call, and a program reaches deeper through
// relative paths, as on any disk. The vault itself has none (content files
// are named by id, header names are cut to fit).
constexpr qint64 kHeader = VYRCrypto::FileHeaderSize;
constexpr int kTryMs = 5;
constexpr int kZeroChunk = 64 * 1024;
constexpr quint64 kSaveMargin = 1024 * 1024;
// What a growth leaves free on the vault's disk at the least: room for the
// saves that follow and for the other programs on that disk; on a small
// disk a 64th of its size.
constexpr qint64 kGrowthMargin = 16 * 1024 * 1024;

using Locker = std::unique_ptr<VYRItemTryLocker>;
using LockChain = std::vector<Locker>;

VYRVault *vaultOf(const DokanFileInfo *info)
{
    if (!info || !info->dokanOptions)
        return nullptr;
    return reinterpret_cast<VYRVault *>(info->dokanOptions->globalContext);
}

void splitPath(const QString &path, QString *folder, QString *name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    *folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    *name = path.mid(slash + 1);
}

QStringList pathParts(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Whether every name of the path fits the names this system allows. Asked
// for every look-up, so without making the parts.
bool fitsLimits(const QString &path)
{
    return Brendle::pathNamesFit(path);
}

int lockedResult(const VYRException &e, int otherwise)
{
    if (e.code() == ErrorCode::ItemLocked)
        return DokanStatus::SharingViolation;
    if (e.code() == ErrorCode::InvalidFileName)
        return DokanStatus::InvalidName;
    return otherwise;
}

// A lock of one attempt was busy. The expected case under load: it is
// neither a VYRException nor logged; the attempt is simply run again.
struct Busy
{
};

// An attempt that wants to run again at once, with other locks.
constexpr int kRunAgain = INT_MIN;

// One try of an item lock; Busy when another owner holds it.
Locker tryLock(VYRItem *item, bool write, ItemLockOwner owner = ItemLockOwner::currentThread())
{
    Locker l(new VYRItemTryLocker(item, write, owner, VYRItemTryLocker::TryOnce{}));
    if (!l->ok())
        throw Busy{};
    return l;
}

// Runs one attempt that takes its locks with short tries; an attempt that
// meets a held lock lets go of everything and is run again until timeoutMs.
template <typename F>
int retryLocked(int timeoutMs, F &&attempt)
{
    QElapsedTimer watch;
    watch.start();
    // Locks are mostly held for a few hundred microseconds: short waits
    // first, then the usual pace. A wait ends early when an item lock is
    // released, which may be the one the attempt met.
    int pauseUs = 100;
    for (;;) {
        const quint64 releases = itemReleaseCount();
        try {
            const int result = attempt();
            if (result == kRunAgain)
                continue;
            return result;
        } catch (const Busy &) {
        } catch (const VYRException &e) {
            if (e.code() != ErrorCode::ItemLocked)
                throw;
        }
        if ((timeoutMs >= 0 && watch.elapsed() >= timeoutMs) || dokanRequestAbandoned()) {
            LOG_D << "a drive request gave up waiting for an item lock";
            throw VYRException(ErrorCode::ItemLocked);
        }
        waitForItemRelease(releases, pauseUs / 4, pauseUs);
        pauseUs = qMin(pauseUs * 2, kTryMs * 1000);
    }
}

// Resolves the folder at folderPath, read-locking each folder on the way
// (the thread owns those holds) and locking the folder itself as asked.
// Null when the path does not lead to a folder. Throws code 13 when a lock
// is busy.
VYRItemContainer *lockFolder(VYRVault *vault, const QString &folderPath, bool write, ItemLockOwner owner,
                             LockChain &held)
{
    const QStringList parts = pathParts(folderPath);
    VYRItemContainer *current = vault;
    for (int i = 0; i <= parts.size(); ++i) {
        const bool last = i == parts.size();
        held.push_back(last ? tryLock(current, write, owner) : tryLock(current, false));
        if (last)
            return current;
        VYRItem *child = current->findChild(parts.at(i));
        if (!child || child->className() != VYRFolderClass)
            return nullptr;
        current = static_cast<VYRItemContainer *>(child);
    }
    return nullptr;
}

// The item at path with its folder read-locked (the item itself is not
// locked); the vault itself for "/". *folderMissing tells a missing folder
// from a missing name.
VYRItem *findLocked(VYRVault *vault, const QString &path, LockChain &held, bool *folderMissing = nullptr)
{
    if (folderMissing)
        *folderMissing = false;
    if (pathParts(path).isEmpty())
        return vault;
    QString folder, name;
    splitPath(path, &folder, &name);
    VYRItemContainer *container = lockFolder(vault, folder, false, ItemLockOwner::currentThread(), held);
    if (!container) {
        if (folderMissing)
            *folderMissing = true;
        return nullptr;
    }
    return container->findChild(name);
}

// An item's time without making a QDateTime (a local one costs a zone
// conversion of the C library, twice for each time listed).
quint64 fileTime(const VYRItem *item, bool created)
{
    qint64 ms = 0;
    if (!(created ? item->getCreatedMSecs(&ms) : item->getModifiedMSecs(&ms)))
        return 0;
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return dokanFileTimeFromUnix(seconds, (ms - seconds * 1000) * 1000000);
}

bool validFileTime(const quint64 *t)
{
    return t && *t != 0 && (*t >> 32) != 0xFFFFFFFFu;
}

// Sets the item's own modification time as given, also backwards (a copy
// that keeps times sets an older one), and passes it up the folders as the
// item model does: forward only.
void assignModified(VYRItem *item, const QDateTime &t)
{
    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out.setByteOrder(QDataStream::BigEndian);
        out << item->getName() << item->getId() << qint64(item->storedSize()) << qint64(item->storedDiskSize())
            << item->getCreated() << t << qint32(0);
    }
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    item->VYRItem::deserialize(in, 3);
    item->invalidateHash();
    if (VYRItemContainer *parent = item->parentContainer())
        parent->setModified(t);
}

void fillInformation(VYRItem *item, qint64 size, DokanFileInformation *out)
{
    const bool file = item->className() == VYRFileClass;
    out->fileAttributes = file ? DokanAttribute::Normal : DokanAttribute::Directory;
    out->creationTime = fileTime(item, true);
    out->lastAccessTime = out->lastWriteTime = fileTime(item, false);
    out->fileSize = file ? quint64(qMax<qint64>(0, size)) : 0;
}

// ---------------------------------------------------------------- open items

// What the handles of one file share: its nonce and its plain size. A
// truncation to nothing gives the file a new nonce, which every handle must
// use from then on, and a write past the end fills the gap from the one size
// all handles agree on.
struct SharedFile
{
    // Shared: transfers inside the content. Exclusive: anything that moves
    // the size or writes a new header.
    std::shared_mutex mutex;
    bool initialized = false;
    char nonce[16] = {};
    std::atomic<qint64> size{0};
};

// Which items open handles refer to. All handles of one item share one hold
// of its lock (a write hold once any of them writes), so programs may open a
// file as often as they like, while the program's own work on the item
// (replacing, deleting, synchronising, extracting) still finds it held.
// An item deleted while open is taken out of its folder at once (its name is
// free again, as programs expect after unlink) and deleted with its physical
// file when its last handle closes.
struct OpenEntry
{
    int handles = 0;
    bool detached = false;
    QString physical;
    VYRVault *vault = nullptr; // of a detached item
    ItemLockOwner token;
    Locker hold;
    bool holdWrite = false;
    std::shared_ptr<SharedFile> shared;
};

// Guards the open items and every change of an open item's parent by the
// drive (moves, detaching), so a handle reads its folder chain safely.
std::mutex &openMutex()
{
    static std::mutex m;
    return m;
}

std::unordered_map<VYRItem *, OpenEntry> &openItems()
{
    static std::unordered_map<VYRItem *, OpenEntry> items;
    return items;
}

std::atomic<int> g_contexts{0};

// Under the lock of the item's folder (owner may hold that folder for
// writing): one more handle on the item. Busy when the lock it needs is held
// by anyone else.
std::shared_ptr<SharedFile> registerOpen(VYRItem *item, bool write, ItemLockOwner owner)
{
    std::lock_guard<std::mutex> lock(openMutex());
    auto it = openItems().find(item);
    if (it == openItems().end()) {
        OpenEntry entry;
        entry.token = owner;
        entry.hold = tryLock(item, write, owner);
        entry.holdWrite = write;
        entry.shared = std::make_shared<SharedFile>();
        entry.handles = 1;
        return openItems().emplace(item, std::move(entry)).first->second.shared;
    }
    OpenEntry &entry = it->second;
    if (!entry.hold) {
        entry.hold = tryLock(item, write, entry.token);
        entry.holdWrite = write;
    } else if (write && !entry.holdWrite) {
        // From the handles' shared read to a write hold: only when no one
        // else holds the item at all.
        if (item->lock().lockCount() != 1)
            throw Busy{};
        entry.hold.reset();
        try {
            entry.hold = tryLock(item, true, entry.token);
            entry.holdWrite = true;
        } catch (const Busy &) {
            try {
                entry.hold = tryLock(item, false, entry.token);
            } catch (const Busy &) {
                LOG_W << "the readers of an open file lost their lock";
            }
            throw;
        }
    }
    ++entry.handles;
    return entry.shared;
}

// Under the write lock of the item's folder: takes an open item out of the
// folder and leaves its deletion to its last handle. False when no handle
// has it open (the caller deletes it itself).
bool detachIfOpen(VYRItemContainer *folder, VYRItem *item, VYRVault *vault)
{
    std::lock_guard<std::mutex> lock(openMutex());
    auto it = openItems().find(item);
    if (it == openItems().end())
        return false;
    if (auto *file = qobject_cast<VYRFile *>(item))
        it->second.physical = file->getFullPhysicalFileName_imp();
    it->second.vault = vault;
    it->second.detached = true;
    folder->removeChild_imp(item);
    // The old folder may go before the last handle: the vault outlives them all.
    item->setParentContainer(vault);
    return true;
}

// A handle let go of the item.
void unregisterOpen(VYRItem *item)
{
    QString physical;
    VYRVault *vault = nullptr;
    bool remove = false;
    Locker hold;
    {
        std::lock_guard<std::mutex> lock(openMutex());
        auto it = openItems().find(item);
        if (it == openItems().end())
            return;
        if (--it->second.handles > 0)
            return;
        remove = it->second.detached;
        physical = it->second.physical;
        vault = it->second.vault;
        hold = std::move(it->second.hold);
        openItems().erase(it);
    }
    // The lock goes first: deleting a detached item needs no lock of its own.
    hold.reset();
    if (remove) {
        LOG_D << "deleting a file removed while it was open";
        if (!physical.isEmpty()) {
            if (vault)
                vault->beforeContentChange(physical);
            Brendle::FileUtils::removeFile(physical, false);
        }
        delete item;
    }
}

// ---------------------------------------------------------------- handle state

struct State
{
    // The key is the vault's (a shared copy): a default key would draw
    // random bytes for nothing at every open.
    explicit State(const VYRKey &vaultKey) : key(vaultKey) { ++g_contexts; }
    ~State();
    Q_DISABLE_COPY(State)

    QString name;
    QString path;
    VYRFile *item = nullptr;
    VYRVault *vault = nullptr;
    std::shared_ptr<SharedFile> shared;
    // The physical file: an existing one through a checked QFile, a new one
    // (made exclusively here) as a plain descriptor.
    std::unique_ptr<QFile> file;
    int newHandle = -1;
    QString physical; // the path it was opened at
    VYRKey key;
    int cipherId = 0;
    bool write = false;
    bool modified = false;
    bool timeSet = false;     // the times were set after the last change
    bool deleteOnClose = false;
    bool registered = false;
    bool synced = true;       // nothing written since the last sync
    QElapsedTimer sinceTouch;
};

void closePhysical(State *s)
{
    if (s->file)
        s->file->close();
    if (s->newHandle >= 0)
        ::close(s->newHandle);
    s->newHandle = -1;
}

State::~State()
{
    closePhysical(this);
    file.reset();
    if (registered && item)
        unregisterOpen(item);
    --g_contexts;
    LOG_D << QThread::currentThreadId() << "State destructor called";
}

State *stateOf(const DokanFileInfo *info)
{
    return info ? reinterpret_cast<State *>(info->context) : nullptr;
}

int fd(const State *s)
{
    if (s->newHandle >= 0)
        return s->newHandle;
    return s->file && s->file->isOpen() ? s->file->handle() : -1;
}

int ioErrorResult(int err)
{
    return (err == ENOSPC || err == EDQUOT) ? int(DokanStatus::DiskFull) : int(DokanStatus::FileInvalid);
}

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

// A new item's physical file that cannot be made.
int openErrorResult(int err)
{
    return accessErrorResult(err, DokanStatus::FileNotFound);
}

// An existing item's physical file that cannot be opened: a missing or
// unusable one is damage of the vault, not a missing name.
int existingOpenErrorResult(int err)
{
    return accessErrorResult(err, DokanStatus::FileInvalid);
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
    return writeAllAt(fd(s), out, length, position, err);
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

// A growth's share of its disk, held from the check until the growth ends
// and made smaller as its bytes reach the disk.
class GrowthRoom
{
public:
    GrowthRoom() = default;
    ~GrowthRoom() { used(m_bytes); }
    GrowthRoom(const GrowthRoom &) = delete;
    GrowthRoom &operator=(const GrowthRoom &) = delete;

    // Whether the vault's disk holds a growth of the given bytes (the zeros
    // of a gap) and keeps the margin free. Asked before the first zero is
    // written: a growth past the free space would fill the disk before it
    // fails, with every other program on that disk failing meanwhile.
    bool take(State *s, qint64 bytes)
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

    // Bytes of the growth that are on the disk now (or never will be).
    void used(qint64 bytes)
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

private:
    dev_t m_dev = 0;
    qint64 m_bytes = 0;
};

// Encrypted zeros over [from, to) of the plain content: a grown file reads
// zeros in the gap, not the raw keystream. The shared file is held exclusively.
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
    return true;
}

// The content file cut back to the plain size its record holds, after a
// write that failed part way past it. The shared file is held exclusively.
void cutBack(State *s, qint64 size)
{
    if (::ftruncate(fd(s), off_t(size + kHeader)) != 0)
        LOG_E << "the content file could not be cut back after a failed write" << strerror(errno);
}

// Nonce bytes from the generator, drawn for many files at once: one call
// of the generator costs about as much as the rest of a small file's
// header. Each byte is handed out once.
bool nonceBytes(char *out, int length)
{
    thread_local char pool[512];
    thread_local int left = 0;
    if (left < length) {
        if (!VYRCrypto::randomBytes(pool, int(sizeof pool)))
            return false;
        left = int(sizeof pool);
    }
    left -= length;
    std::memcpy(out, pool + left, size_t(length));
    std::memset(pool + left, 0, size_t(length));
    return true;
}

// A fresh nonce and header: the whole content is new, so no keystream of
// the old content is used again. The shared file is held exclusively.
int writeHeaderWithNonce(State *s, char nonce[8])
{
    if (!nonceBytes(nonce, 8)) {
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

// The path of the item's folder inside the vault ("/" for the vault
// itself), the form the vault's refresh requests take: the vault adds its
// own name in front.
QString vaultFolderPath(const VYRItem *item)
{
    const VYRItemContainer *folder = item->parentContainer();
    const QString path = folder ? folder->getVaultPath_imp() : QString();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// Marks the folder that holds the handle's item as changed, so the next
// save writes its index with the item's new size and times; and, when
// asked, the views of that folder for a refresh. The folder is read under
// the mutex that the drive's moves and deletions of open items hold, and
// items the program itself moves or deletes are never open here (their
// locks are held), so the folder cannot go while it is marked.
void noteChange(State *s, bool refresh)
{
    QString folderPath;
    {
        std::lock_guard<std::mutex> lock(openMutex());
        VYRItemContainer *folder = s->item->parentContainer();
        if (!folder)
            return;
        folder->markChildModified(s->item);
        if (refresh)
            folderPath = vaultFolderPath(s->item);
    }
    if (refresh) {
        s->vault->requestRefresh_imp(folderPath, false);
        s->vault->setSaveNeeded_imp();
    }
}

void touch(State *s)
{
    s->modified = true;
    s->timeSet = false;
    s->synced = false;
    // Writes come in pieces of at most a few hundred KiB: one clock read a
    // second is plenty.
    if (!s->sinceTouch.isValid() || s->sinceTouch.elapsed() >= 1000) {
        s->item->setModified(StoredDateTime::currentLocal());
        s->sinceTouch.start();
        noteChange(s, false);
    }
}

// The physical file of an existing item, checked to be a regular file.
bool openPhysical(State *s, const QString &physical, QIODevice::OpenMode mode)
{
    if (physical.isEmpty())
        return false;
    s->physical = physical;
    s->file.reset(new Brendle::RegularFile(physical));
    if (!s->file->open(mode))
        return false;
    // Programs mostly read files from start to end; the larger read-ahead of
    // the physical file keeps the disk ahead of the drive's requests.
    ::posix_fadvise(s->file->handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

// The two-digit folder of a content file, inside the vault's folder.
bool makeContentFolder(const QString &physical)
{
    const QString folder = Brendle::FileUtils::absolutePath(physical);
    return ::mkdir(QFile::encodeName(folder).constData(), 0777) == 0 || errno == EEXIST;
}

// The physical file of a new item: its name is the item's new id, so it is
// created exclusively (never a link or another program's file), and its
// folder is made only when it is missing.
bool openNewPhysical(State *s, const QString &physical)
{
    if (physical.isEmpty())
        return false;
    s->physical = physical;
    const QByteArray native = QFile::encodeName(physical);
    const int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int handle = ::open(native.constData(), flags, 0666);
    if (handle < 0 && errno == ENOENT) {
        // Only the content folder itself: a vault folder that is gone is
        // never made again (ENOSPC and the like reach the program).
        if (!makeContentFolder(physical))
            return false;
        handle = ::open(native.constData(), flags, 0666);
    }
    if (handle < 0)
        return false;
    s->newHandle = handle;
    return true;
}

void refreshParent(VYRVault *vault, VYRItem *item)
{
    vault->requestRefresh_imp(vaultFolderPath(item), false);
}

// ---------------------------------------------------------------- vault folder

// The vault's folder as it was when the drive was mounted: a descriptor of
// it and its identity. The folder renamed or removed behind the vault's
// back leaves the descriptor on a folder without a name (or another folder
// at the name), and nothing the drive changes can reach the disk any more.
struct FolderIdentity
{
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    QByteArray path;
};

std::mutex &foldersMutex()
{
    static std::mutex m;
    return m;
}

std::unordered_map<const VYRVault *, FolderIdentity> &folders()
{
    static std::unordered_map<const VYRVault *, FolderIdentity> map;
    return map;
}

// A check costs a stat and an fstat: it is made where a change begins
// (create, write-open, mkdir, rename, delete, fsync), never per transfer.
bool vaultFolderGone(VYRVault *vault)
{
    std::lock_guard<std::mutex> lock(foldersMutex());
    auto it = folders().find(vault);
    struct stat st;
    if (it == folders().end()) {
        const QByteArray path = QFile::encodeName(vault->getPhysicalPath_imp());
        return ::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode);
    }
    const FolderIdentity &id = it->second;
    if (id.fd < 0 || ::fstat(id.fd, &st) != 0 || st.st_nlink == 0)
        return true;
    return ::stat(id.path.constData(), &st) != 0 || st.st_dev != id.dev || st.st_ino != id.ino;
}

bool refuseWhenFolderGone(VYRVault *vault)
{
    if (!vaultFolderGone(vault))
        return false;
    LOG_E << "the vault folder is gone; the drive's change is refused";
    return true;
}

} // namespace

// ---------------------------------------------------------------- public

void vyrDokanWatchVaultFolder(VYRVault *vault)
{
    FolderIdentity id;
    id.path = QFile::encodeName(vault->getPhysicalPath_imp());
    id.fd = ::open(id.path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (id.fd >= 0 && ::fstat(id.fd, &st) == 0) {
        id.dev = st.st_dev;
        id.ino = st.st_ino;
    } else if (id.fd >= 0) {
        ::close(id.fd);
        id.fd = -1;
    }
    std::lock_guard<std::mutex> lock(foldersMutex());
    auto it = folders().find(vault);
    if (it != folders().end() && it->second.fd >= 0)
        ::close(it->second.fd);
    folders()[vault] = id;
}

void vyrDokanForgetVaultFolder(VYRVault *vault)
{
    std::lock_guard<std::mutex> lock(foldersMutex());
    auto it = folders().find(vault);
    if (it == folders().end())
        return;
    if (it->second.fd >= 0)
        ::close(it->second.fd);
    folders().erase(it);
}

bool vyrDokanVaultFolderGone(VYRVault *vault)
{
    return vault && vaultFolderGone(vault);
}

QString dokanPathToQString(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return QStringLiteral("/");
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

int vyrDokanOpenHandleCount()
{
    return g_contexts.load();
}

namespace {

// A folder whose repair was put off is shown empty and takes nothing until
// the repair: programs read "permission denied", which they know to mean a
// folder that takes no files (and do not retry, as they might on an I/O
// error); the window tells the user why.
int refuseAwaitingRepair(VYRVault *vault, VYRItemContainer *folder)
{
    vault->noteWriteAwaitingRepair(folder);
    return DokanStatus::AccessDenied;
}

} // namespace

int MirrorCreateFile(const QString &fileName, quint32 accessMode, quint32 shareMode, quint32 creationDisposition,
                     quint32 flagsAndAttributes, DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    if (!vault)
        return DokanStatus::GeneralFailure;
    const QString path = dokanPathToQString(fileName);
    const bool write = !(shareMode & DokanShare::Read) || (accessMode & DokanAccess::GenericWrite);
    LOG_D << "Create File" << path << " AccessMode=" << QString::number(accessMode, 16)
          << " ShareMode=" << QString::number(shareMode, 16)
          << " FlagsAndAttributes=" << QString::number(flagsAndAttributes, 16);
    info->context = 0;
    if (!fitsLimits(path)) {
        LOG_E << "maximum filename size reached";
        return DokanStatus::FilenameTooLong;
    }
    if (path == QLatin1String("/")) {
        info->isDirectory = true;
        return DokanStatus::Success;
    }
    // Renames and deletions open with delete access alone: granted at once,
    // without a look-up or a lock.
    if ((accessMode & 0xC0070000u) == DokanAccess::Delete && !(flagsAndAttributes & DokanAttribute::FlagDeleteOnClose))
        return DokanStatus::Success;

    QString folderPath, name;
    splitPath(path, &folderPath, &name);
    const quint32 d = creationDisposition;
    const bool mayCreate =
        d == DokanDisposition::CreateNew || d == DokanDisposition::OpenAlways || d == DokanDisposition::CreateAlways;
    if ((write || mayCreate) && refuseWhenFolderGone(vault))
        return DokanStatus::GeneralFailure;
    const ItemLockOwner owner = ItemLockOwner::makeToken();

    std::unique_ptr<State> state(new State(vault->getKey()));
    state->vault = vault;
    state->path = path;
    state->write = write || mayCreate;
    state->cipherId = vault->getCipherId();
    bool created = false;
    char newNonce[8] = {};
    QIODevice::OpenMode mode = QIODevice::NotOpen;

    int result = DokanStatus::Success;
    // The folder is only write-locked when the file is to be made in it:
    // at once for a create (the kernel asks for one only after a look-up
    // found no such name), else only once the name turns out missing.
    bool creating = mayCreate;
    try {
        // Programs do not retry an open or a create: it waits for its locks
        // as a local file system would, bounded as the program's own locked
        // work is (a hold that never ends must not hang it), or until the
        // mount closes.
        result = retryLocked(VYRLockTimeouts::standard(), [&]() -> int {
            LockChain held;
            VYRItemContainer *folder = lockFolder(vault, folderPath, creating, creating ? owner : ItemLockOwner::currentThread(), held);
            if (!folder) {
                if (!mayCreate)
                    return DokanStatus::FileNotFound;
                LOG_E << "folder not found";
                return DokanStatus::PathNotFound;
            }
            VYRItem *item = folder->findChild(name);
            if (item && creating) {
                creating = false;
                return kRunAgain; // made meanwhile: opened under the folder's read lock
            }
            if (item) {
                if (item->className() != VYRFileClass) {
                    if (d == DokanDisposition::OpenExisting || d == DokanDisposition::OpenAlways) {
                        info->isDirectory = true;
                        return DokanStatus::Success;
                    }
                    return d == DokanDisposition::CreateNew ? DokanStatus::FileExists : DokanStatus::IsADirectory;
                }
                if (d == DokanDisposition::CreateNew)
                    return DokanStatus::FileExists;
                switch (d) {
                case DokanDisposition::OpenExisting:
                    mode = write ? QIODevice::ReadWrite : QIODevice::ReadOnly;
                    break;
                case DokanDisposition::OpenAlways:
                    mode = QIODevice::ReadWrite;
                    break;
                case DokanDisposition::TruncateExisting:
                case DokanDisposition::CreateAlways:
                    mode = QIODevice::ReadWrite | QIODevice::Truncate;
                    break;
                default:
                    return DokanStatus::InvalidParameter;
                }
                state->shared = registerOpen(item, state->write, owner);
                state->item = static_cast<VYRFile *>(item);
            } else {
                if (d == DokanDisposition::OpenExisting || d == DokanDisposition::TruncateExisting)
                    return DokanStatus::FileNotFound;
                if (!creating) {
                    creating = true;
                    return kRunAgain; // with the folder held for writing
                }
                if (!folder->canAddFiles())
                    return DokanStatus::AccessDenied;
                // A bare name: its file-name part is the name itself.
                if (name.contains(QLatin1Char('\\')))
                    return DokanStatus::InvalidName;
                // The look-up above has loaded the folder, or failed to.
                if (vault->awaitsRepair(folder))
                    return refuseAwaitingRepair(vault, folder);
                if (!folder->isLoaded()) {
                    LOG_E << "addfile failed";
                    return DokanStatus::FileInvalid;
                }
                auto *file = new VYRFile(folder, name, VYRFile::NamedNew{});
                // The physical file and its header exist before the item
                // joins its folder: a save running meanwhile never names a
                // file that is missing or has no header.
                const QString physical = file->getFullPhysicalFileName_imp();
                errno = 0;
                int made = DokanStatus::Success;
                if (!openNewPhysical(state.get(), physical)) {
                    made = openErrorResult(errno);
                } else if ((made = writeHeaderWithNonce(state.get(), newNonce))
                           != DokanStatus::Success) {
                    closePhysical(state.get());
                    ::unlink(QFile::encodeName(physical).constData());
                }
                if (made != DokanStatus::Success) {
                    delete file;
                    return made;
                }
                folder->attachItem(file);
                // The folder is held by the same owner, so this cannot wait.
                state->shared = registerOpen(file, true, owner);
                state->item = file;
                created = true;
                mode = QIODevice::ReadWrite | QIODevice::Truncate;
                LOG_D << "Created File " + path + " and locked it for writing";
            }
            state->registered = true;
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        if (e.code() == ErrorCode::ItemLocked)
            LOG_D << "Failed to open File " + path + " because it is already opened by another thread or process";
        result = lockedResult(e, DokanStatus::FileInvalid);
    }
    if (result != DokanStatus::Success || info->isDirectory || !state->item) {
        LOG_D << "CreateFile returned" << QString::number(result, 16);
        return result;
    }

    VYRFile *item = state->item;
    state->name = item->getName();
    if (created) {
        refreshParent(vault, item);
        vault->setSaveNeeded_imp();
    }
    const QString physical = item->getFullPhysicalFileName_imp();
    // Only a file written anew from its start may get its content file
    // made here; any other open of a missing one meets damage.
    const bool rewrite = mode & QIODevice::Truncate;
    if (!physical.isEmpty() && rewrite && !created)
        makeContentFolder(physical);
    // A backup still copying the vault's files gets this one first.
    if (!created && !physical.isEmpty() && (rewrite || state->write))
        vault->beforeContentChange(physical);
    errno = 0;
    // A new item's file was made with it, before it joined its folder.
    if (!created
        && !openPhysical(state.get(), physical,
                         mode | QIODevice::Unbuffered | (rewrite ? QIODevice::NotOpen : QIODevice::ExistingOnly))) {
        const int err = errno;
        qDebug() << "open failed with error" << (state->file ? state->file->errorString() : QString());
        return existingOpenErrorResult(err);
    }
    SharedFile *shared = state->shared.get();
    std::unique_lock<std::shared_mutex> exclusive(shared->mutex);
    if (!created && !rewrite) {
        const qint64 recorded = shared->initialized ? shared->size.load() : item->storedSize();
        // Shorter than its record: readers may read up to the damage (and
        // get EIO past it); a write would fill the gap with what was never
        // written.
        if (state->write && recorded > 0 && state->file->size() < kHeader + recorded) {
            LOG_E << "the content file is shorter than its record" << VYRLogger::item(path);
            return DokanStatus::FileInvalid;
        }
    }
    // A content file without its header and a record of nothing: nothing
    // to lose, it gets its header.
    const bool truncate = rewrite || (state->write && state->file->size() < kHeader);
    if (truncate) {
        errno = 0;
        int r = DokanStatus::Success;
        if (created) {
            std::memset(shared->nonce, 0, sizeof shared->nonce);
            std::memcpy(shared->nonce, newNonce, sizeof newNonce);
        } else {
            r = (mode & QIODevice::Truncate) || ::ftruncate(fd(state.get()), 0) == 0
                    ? writeNewHeader(state.get())
                    : ioErrorResult(errno);
        }
        if (r != DokanStatus::Success)
            return r;
        shared->size = 0;
        shared->initialized = true;
        item->setSize(0);
        item->setDiskSize(kHeader);
        const StoredDateTime now = StoredDateTime::currentLocal();
        item->setCreated(now);
        // A new item's time (from a moment ago) only moves forward; an
        // existing one may have had a later time set.
        if (created)
            item->setModified(now);
        else
            assignModified(item, now.toDateTime());
        state->modified = true;
        state->synced = false;
        exclusive.unlock();
        noteChange(state.get(), false);
    } else if (!shared->initialized) {
        VYRCrypto::readFileIV(state->file.get(), shared->nonce);
        shared->size = item->storedSize();
        shared->initialized = true;
    }
    if (exclusive.owns_lock())
        exclusive.unlock();
    LOG_D << "Opened File " + path + " and locked it for " + (state->write ? "writing" : "reading");
    info->context = reinterpret_cast<quint64>(state.release());
    LOG_D << "CreateFile returned" << QString::number(DokanStatus::Success, 16);
    return DokanStatus::Success;
}

int MirrorOpenDirectory(const QString &fileName, DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    const QString path = dokanPathToQString(fileName);
    LOG_D << "OpenDirectory" << path;
    if (!vault)
        return DokanStatus::GeneralFailure;
    if (path == QLatin1String("/"))
        return DokanStatus::Success;
    try {
        return retryLocked(VYRLockTimeouts::drive(), [&]() -> int {
            LockChain held;
            VYRItem *item = findLocked(vault, path, held);
            if (!item)
                return DokanStatus::FileNotFound;
            return item->className() == VYRFolderClass ? DokanStatus::Success : DokanStatus::NotADirectory;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::FileNotFound);
    }
}

int MirrorCreateDirectory(const QString &fileName, DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    const QString path = dokanPathToQString(fileName);
    LOG_D << "Create Directory" << path;
    if (!vault)
        return DokanStatus::GeneralFailure;
    if (!fitsLimits(path)) {
        LOG_E << "maximum dir size reached";
        return DokanStatus::FilenameTooLong;
    }
    if (path == QLatin1String("/"))
        return DokanStatus::FileExists;
    if (pathParts(path).size() > Brendle::MaxFolderDepth) {
        LOG_E << "folder nesting too deep" << VYRLogger::item(path);
        return DokanStatus::FilenameTooLong;
    }
    if (refuseWhenFolderGone(vault))
        return DokanStatus::GeneralFailure;
    QString folderPath, name;
    splitPath(path, &folderPath, &name);
    try {
        // Waits as a create of a file does.
        return retryLocked(VYRLockTimeouts::standard(), [&]() -> int {
            LockChain held;
            VYRItemContainer *folder = lockFolder(vault, folderPath, true, ItemLockOwner::currentThread(), held);
            if (!folder)
                return DokanStatus::PathNotFound;
            if (vault->awaitsRepair(folder))
                return refuseAwaitingRepair(vault, folder);
            // Any child of that name, not only a folder: the model would
            // otherwise pick another name and report success.
            if (folder->findChild(name)) {
                LOG_D << "Directory already exists";
                return DokanStatus::FileExists;
            }
            if (!folder->canAddFolder())
                return DokanStatus::AccessDenied;
            folder->addFolder_imp(name);
            vault->requestRefresh_imp(folderPath, false);
            vault->setSaveNeeded_imp();
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::GeneralFailure);
    }
}

int MirrorCleanup(const QString &fileName, DokanFileInfo *info)
{
    const QString path = dokanPathToQString(fileName);
    LOG_D << "Cleanup" << path;
    if (State *s = stateOf(info)) {
        // A written file takes the time of its last handle's end here, so
        // the time the layer reads after the cleanup is the one it keeps.
        if (s->modified && !s->timeSet) {
            s->item->setModified(StoredDateTime::currentLocal());
            s->timeSet = true;
        }
    }
    if (!info->deleteOnClose)
        return DokanStatus::Success;
    LOG_D << "delete on close request";
    if (State *s = stateOf(info)) {
        // Deleted once this handle lets go of it.
        s->deleteOnClose = true;
        return DokanStatus::Success;
    }
    return info->isDirectory ? MyDeleteDirectory(path, info) : MyDeleteFile(path, info);
}

int MyDeleteFile(const QString &fileName, DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    const QString path = dokanPathToQString(fileName);
    LOG_D << "Delete file: " << path;
    if (!vault)
        return DokanStatus::GeneralFailure;
    if (refuseWhenFolderGone(vault))
        return DokanStatus::GeneralFailure;
    QString folderPath, name;
    splitPath(path, &folderPath, &name);
    try {
        return retryLocked(VYRLockTimeouts::standard(), [&]() -> int {
            LockChain held;
            VYRItemContainer *folder = lockFolder(vault, folderPath, true, ItemLockOwner::currentThread(), held);
            VYRItem *item = folder ? folder->findChild(name) : nullptr;
            if (!item) {
                LOG_E << "error, file not found during delete file";
                return DokanStatus::FileNotFound;
            }
            if (item->className() != VYRFileClass)
                return DokanStatus::IsADirectory;
            if (!detachIfOpen(folder, item, vault)) {
                // Anyone else who holds the file (an extraction, say) keeps it.
                tryLock(item, true);
                folder->deleteItem_imp(item->getName());
            }
            vault->requestRefresh_imp(folderPath, false);
            vault->setSaveNeeded_imp();
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::FileNotFound);
    }
}

int MyDeleteDirectory(const QString &fileName, DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    const QString path = dokanPathToQString(fileName);
    LOG_D << "MyDeleteDirectory" << path;
    if (!vault)
        return DokanStatus::GeneralFailure;
    if (refuseWhenFolderGone(vault))
        return DokanStatus::GeneralFailure;
    if (path == QLatin1String("/"))
        return DokanStatus::AccessDenied;
    QString folderPath, name;
    splitPath(path, &folderPath, &name);
    try {
        return retryLocked(VYRLockTimeouts::standard(), [&]() -> int {
            LockChain held;
            VYRItemContainer *folder = lockFolder(vault, folderPath, true, ItemLockOwner::currentThread(), held);
            VYRItem *item = folder ? folder->findChild(name) : nullptr;
            if (!item) {
                LOG_E << "error, folder not found during delete mydirectory";
                return DokanStatus::FileNotFound;
            }
            if (item->className() != VYRFolderClass)
                return DokanStatus::NotADirectory;
            auto *sub = static_cast<VYRItemContainer *>(item);
            // Removing a folder never takes its content with it.
            if (sub->getCount_imp() != 0)
                return DokanStatus::DirNotEmpty;
            tryLock(sub, true);
            folder->deleteItem_imp(item->getName());
            vault->requestRefresh_imp(folderPath, false);
            vault->setSaveNeeded_imp();
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::FileNotFound);
    }
}

int MirrorCloseFile(const QString &fileName, DokanFileInfo *info)
{
    const QString path = dokanPathToQString(fileName);
    State *s = stateOf(info);
    LOG_D << "CloseFile" << path;
    if (!s)
        return DokanStatus::Success;
    info->context = 0;
    std::unique_ptr<State> state(s);
    VYRVault *vault = state->vault;
    VYRFile *item = state->item;
    closePhysical(state.get());
    if (state->modified) {
        if (!state->timeSet)
            item->setModified(StoredDateTime::currentLocal());
        noteChange(state.get(), true);
    }
    if (state->deleteOnClose) {
        LOG_D << " CloseFile isMarkedForDeletion";
        // By the object, not by the path: the file may have been renamed.
        try {
            retryLocked(VYRLockTimeouts::standard(), [&]() -> int {
                VYRItemContainer *folder = nullptr;
                Locker folderLock;
                {
                    // The folder stays the item's while the mutex is held,
                    // and a folder that holds an item is not deleted.
                    std::lock_guard<std::mutex> tree(openMutex());
                    folder = item->parentContainer();
                    folderLock = tryLock(folder, true);
                }
                if (folder->children().contains(item)) {
                    detachIfOpen(folder, item, vault);
                    vault->setSaveNeeded_imp();
                }
                return 0;
            });
        } catch (const VYRException &) {
            LOG_E << "could not delete" << VYRLogger::item(path);
        }
    }
    state.reset();
    LOG_D << "Closed File " + path + " and unlocked it";
    return DokanStatus::Success;
}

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
    const int handle = fd(s);
    if (handle < 0 || offset < 0) {
        LOG_E << "  error seek failed during read file";
        return DokanStatus::GeneralFailure;
    }
    char *buf = static_cast<char *>(buffer);
    qint64 done = 0;
    std::shared_lock<std::shared_mutex> shared(s->shared->mutex);
    while (done < bufferLength) {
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
        LOG_E << " read error: the content file is shorter than its record" << VYRLogger::item(s->name);
        return DokanStatus::FileInvalid;
    }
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
    int err = 0;
    SharedFile *shared = s->shared.get();
    const qint64 end = offset + qint64(numberOfBytesToWrite);
    // Inside the content the handles write side by side; a write that moves
    // the end has the file to itself.
    std::shared_lock<std::shared_mutex> inside(shared->mutex);
    std::unique_lock<std::shared_mutex> growing(shared->mutex, std::defer_lock);
    if (end > shared->size) {
        inside.unlock();
        growing.lock();
    }
    const qint64 size = shared->size;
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
        s->item->setSize(end);
        s->item->setDiskSize(end + kHeader);
        shared->size = end;
    }
    if (growing.owns_lock())
        growing.unlock();
    else
        inside.unlock();
    touch(s);
    // The folder's index records the size: it must be written again.
    if (grew)
        noteChange(s, false);
    return DokanStatus::Success;
}

namespace {
// Concurrent fsyncs of one vault share a save (group commit): a caller
// needs a save that began after its call, since only such a save wrote
// what it changed before. One save runs at a time; the callers that came
// while it ran are all served by the next one.
struct SyncGroup
{
    std::mutex mutex;
    std::condition_variable changed;
    quint64 requested = 0; // tickets handed out
    quint64 covered = 0;   // the highest ticket a finished save served
    bool running = false;
    int result = 0;        // of the last finished save
};

SyncGroup &syncGroupOf(VYRVault *vault)
{
    // One group per vault object, kept for the life of the process: a few
    // bytes per vault ever mounted.
    static std::mutex mapMutex;
    static auto *groups = new std::unordered_map<VYRVault *, std::unique_ptr<SyncGroup>>;
    std::lock_guard<std::mutex> lock(mapMutex);
    std::unique_ptr<SyncGroup> &group = (*groups)[vault];
    if (!group)
        group.reset(new SyncGroup);
    return *group;
}

// vault->save() for a caller, shared with the callers waiting beside it.
// A caller that can tell when what it needs is on the disk (covered) is
// also served by a save that was already running when it came, once that
// save has put it in place; *earlier is then set, as that save may have
// synced the disk before the caller's last write.
int sharedSave(VYRVault *vault, const std::function<bool()> &covered = {}, bool *earlier = nullptr)
{
    SyncGroup &group = syncGroupOf(vault);
    std::unique_lock<std::mutex> lock(group.mutex);
    const quint64 ticket = ++group.requested;
    for (;;) {
        if (group.covered >= ticket)
            return group.result;
        if (!group.running)
            break;
        group.changed.wait(lock);
        if (covered && group.covered < ticket && covered()) {
            if (earlier)
                *earlier = true;
            return 0;
        }
    }
    group.running = true;
    const quint64 serving = group.requested;
    lock.unlock();
    int r = 1;
    try {
        r = vault->saveForDrive();
    } catch (...) {
        lock.lock();
        group.running = false;
        lock.unlock();
        group.changed.notify_all();
        throw;
    }
    lock.lock();
    group.running = false;
    group.covered = serving;
    group.result = r;
    lock.unlock();
    group.changed.notify_all();
    return r;
}

// Whether the last save of the vault failed: what it should have written
// may still be missing from the disk whatever the folders say.
bool lastSaveFailed(VYRVault *vault)
{
    SyncGroup &group = syncGroupOf(vault);
    std::lock_guard<std::mutex> lock(group.mutex);
    return group.result != 0;
}

// The bytes of an open file synced to the disk.
int syncFileData(int handle)
{
    if (::fdatasync(handle) == 0)
        return DokanStatus::Success;
    const int err = errno;
    LOG_E << "error during flush file buffers" << strerror(err);
    return err == ENOSPC || err == EDQUOT ? int(DokanStatus::DiskFull) : int(DokanStatus::GeneralFailure);
}

// The vault's indexes written and synced now, for an fsync.
int saveForSync(VYRVault *vault, const std::function<bool()> &covered = {}, bool *earlier = nullptr)
{
    try {
        if (sharedSave(vault, covered, earlier) == 0)
            return DokanStatus::Success;
        // The save does not say why it failed. Less room than a few times
        // the index it writes (and a margin for the folders' indexes) is a
        // full disk for it.
        struct statvfs st;
        const QString path = vault->getPhysicalPath_imp();
        const QByteArray folder = QFile::encodeName(path);
        const quint64 needed = 2 * quint64(qMax<qint64>(0, QFileInfo(path + QStringLiteral("/index.dat")).size()))
            + kSaveMargin;
        if (::statvfs(folder.constData(), &st) == 0 && quint64(st.f_bavail) * st.f_frsize < needed)
            return DokanStatus::DiskFull;
        return DokanStatus::GeneralFailure;
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::GeneralFailure);
    }
}
} // namespace

int MirrorFlushFileBuffers(const QString &fileName, DokanFileInfo *info)
{
    LOG_D << "FlushFileBuffers on" << dokanPathToQString(fileName);
    State *s = stateOf(info);
    VYRVault *vault = vaultOf(info);
    // Nothing synced can reach the disk once the vault's folder is gone.
    if (VYRVault *owner = s ? s->vault : vault) {
        if (refuseWhenFolderGone(owner))
            return DokanStatus::GeneralFailure;
    }
    if (!s && info && info->isDirectory && vault) {
        // A folder synced: its index (and those of new folders above it)
        // reaches the disk, as a directory's entries do on fsync.
        return saveForSync(vault);
    }
    const int handle = s ? fd(s) : -1;
    if (handle < 0) {
        LOG_E << "error, no context or file not open during flush file buffers";
        return DokanStatus::GeneralFailure;
    }
    // The file's record, its size and times, lives in its folder's index
    // (and a new folder's in its parents'): those are made durable too,
    // unless a save since the record's last change already did. Changes to
    // other records, in its folder or elsewhere in the vault, are no reason
    // for a save: many programs syncing their own files at once would each
    // wait for the others' indexes.
    VYRItemContainer *folder = nullptr;
    quint64 needed = 0;
    {
        std::lock_guard<std::mutex> lock(openMutex());
        folder = s->item->parentContainer();
        needed = folder ? folder->recordChangeCount(s->item) : 0;
    }
    const bool recordPending = !folder || folder->savedCount() < needed;
    if (!recordPending && !lastSaveFailed(s->vault)) {
        const int r = syncFileData(handle);
        if (r == DokanStatus::Success)
            s->synced = true;
        return r;
    }
    // The save syncs the vault's file system before it puts an index in
    // place, which takes this file's bytes along: no sync of its own then.
    // A save already running serves this fsync once it has put the
    // folder's index in place with every change counted so far; that save
    // may have synced the disk before the last write, so the bytes are
    // synced here then.
    const auto covered = [s, folder, needed] {
        std::lock_guard<std::mutex> lock(openMutex());
        return folder && s->item->parentContainer() == folder && folder->savedCount() >= needed;
    };
    bool earlier = false;
    int r = saveForSync(s->vault, covered, &earlier);
    if (r == DokanStatus::Success && earlier)
        r = syncFileData(handle);
    if (r == DokanStatus::Success)
        s->synced = true;
    return r;
}

int MirrorGetFileInformation(const QString &fileName, DokanFileInformation *buffer, DokanFileInfo *info)
{
    const QString path = dokanPathToQString(fileName);
    LOG_T << "GetFileInformation on" << path;
    if (State *s = stateOf(info)) {
        fillInformation(s->item, s->shared->size, buffer);
        return DokanStatus::Success;
    }
    VYRVault *vault = vaultOf(info);
    if (!vault)
        return DokanStatus::GeneralFailure;
    // Nothing the drive makes lies beyond them; a look-up past them answers
    // as this system's own file systems do.
    if (!fitsLimits(path))
        return DokanStatus::FilenameTooLong;
    try {
        // The folder's read lock only: the item may be held open for writing,
        // and its fields can be read all the same.
        return retryLocked(VYRLockTimeouts::drive(), [&]() -> int {
            LockChain held;
            VYRItem *item = findLocked(vault, path, held);
            if (!item)
                return DokanStatus::FileNotFound;
            fillInformation(item, item->storedSize(), buffer);
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::FileNotFound);
    }
}

int MirrorFindFiles(const QString &pathName, const DokanFillFindData &fill, DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    const QString path = dokanPathToQString(pathName);
    LOG_D << "FindFiles" << path;
    if (!vault)
        return DokanStatus::GeneralFailure;
    try {
        return retryLocked(VYRLockTimeouts::drive(), [&]() -> int {
            LockChain held;
            VYRItemContainer *folder = lockFolder(vault, path, false, ItemLockOwner::currentThread(), held);
            if (!folder) {
                LOG_E << "error, folder not found during find files";
                return DokanStatus::FileNotFound;
            }
            folder->getCount_imp();
            const QList<VYRItem *> children = folder->children();
            for (VYRItem *child : children) {
                DokanFindData entry;
                const bool file = child->className() == VYRFileClass;
                entry.fileName = child->getName();
                entry.creationTime = fileTime(child, true);
                entry.lastAccessTime = entry.lastWriteTime = fileTime(child, false);
                entry.fileSize = file ? quint64(qMax<qint64>(0, child->storedSize())) : 0;
                entry.fileAttributes = file ? DokanAttribute::Normal : DokanAttribute::Directory;
                fill(entry);
            }
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::FileNotFound);
    }
}

int MirrorSetFileAttributes(const QString &, quint32, DokanFileInfo *)
{
    LOG_D << "setfileattributes";
    return DokanStatus::Success;
}

int MirrorSetFileTime(const QString &fileName, const quint64 *creationTime, const quint64 *,
                      const quint64 *lastWriteTime, DokanFileInfo *info)
{
    const QString path = dokanPathToQString(fileName);
    LOG_D << "SetFileTime";
    auto apply = [&](VYRItem *item) {
        if (validFileTime(lastWriteTime))
            assignModified(item, dokanFileTimeToDateTime(*lastWriteTime).toLocalTime());
        if (validFileTime(creationTime))
            item->setCreated(dokanFileTimeToDateTime(*creationTime).toLocalTime());
    };
    if (State *s = stateOf(info)) {
        apply(s->item);
        s->timeSet = true;
        noteChange(s, false);
        s->vault->setSaveNeeded_imp();
        return DokanStatus::Success;
    }
    VYRVault *vault = vaultOf(info);
    if (!vault)
        return DokanStatus::GeneralFailure;
    try {
        return retryLocked(VYRLockTimeouts::drive(), [&]() -> int {
            LockChain held;
            VYRItem *item = findLocked(vault, path, held);
            if (!item) {
                LOG_E << "error, no context during set file time";
                return DokanStatus::FileNotFound;
            }
            if (item == vault)
                return DokanStatus::Success;
            Locker itemLock = tryLock(item, true);
            apply(item);
            if (VYRItemContainer *folder = item->parentContainer())
                folder->markChildModified(item);
            refreshParent(vault, item);
            vault->setSaveNeeded_imp();
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::GeneralFailure);
    }
}

int MirrorDeleteFile(const QString &, DokanFileInfo *)
{
    return DokanStatus::Success;
}

int MirrorDeleteDirectory(const QString &fileName, DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    const QString path = dokanPathToQString(fileName);
    LOG_D << "DeleteDirectory" << path;
    if (!vault)
        return DokanStatus::GeneralFailure;
    if (path == QLatin1String("/"))
        return DokanStatus::AccessDenied;
    // Only the check: the folder goes at clean-up.
    try {
        return retryLocked(VYRLockTimeouts::drive(), [&]() -> int {
            LockChain held;
            VYRItem *item = findLocked(vault, path, held);
            if (!item) {
                LOG_E << "error, folder not found during delete directory";
                return DokanStatus::FileNotFound;
            }
            if (item->className() != VYRFolderClass)
                return DokanStatus::NotADirectory;
            Locker folderLock = tryLock(item, false);
            return static_cast<VYRItemContainer *>(item)->getCount_imp() == 0 ? DokanStatus::Success
                                                                                : DokanStatus::DirNotEmpty;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::GeneralFailure);
    }
}

namespace {
// True when no folder lies more than levels below the folder. Walked level
// by level, never deeper than asked. The caller write-holds the folder that
// holds it, so no one else can change a folder below it once this thread
// has looked at it: each folder is read-held only while its children are
// read (Busy when someone held it before).
bool fitsBelow(VYRItemContainer *folder, int levels)
{
    if (levels < 0)
        return false;
    std::vector<VYRItemContainer *> level{folder};
    for (int depth = 0; !level.empty(); ++depth) {
        std::vector<VYRItemContainer *> next;
        for (VYRItemContainer *f : level) {
            Locker hold = tryLock(f, false);
            f->getCount_imp();
            for (VYRItem *child : f->children()) {
                if (child->className() == VYRFolderClass)
                    next.push_back(static_cast<VYRItemContainer *>(child));
            }
        }
        if (!next.empty() && depth + 1 > levels)
            return false;
        level.swap(next);
    }
    return true;
}
} // namespace

int MirrorMoveFile(const QString &existingFileName, const QString &newFileName, bool replaceIfExisting,
                   DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    const QString oldPath = dokanPathToQString(existingFileName);
    const QString newPath = dokanPathToQString(newFileName);
    LOG_D << "MoveFile" << "from" << oldPath << "to" << newPath;
    if (!vault)
        return DokanStatus::GeneralFailure;
    if (oldPath == QLatin1String("/") || newPath == QLatin1String("/"))
        return DokanStatus::AccessDenied;
    if (!fitsLimits(newPath)) {
        LOG_E << "maximum filename size reached" << VYRLogger::item(newPath);
        return DokanStatus::FilenameTooLong;
    }
    if (refuseWhenFolderGone(vault))
        return DokanStatus::GeneralFailure;
    QString oldFolderPath, oldName, newFolderPath, newName;
    splitPath(oldPath, &oldFolderPath, &oldName);
    splitPath(newPath, &newFolderPath, &newName);

    // A move between two folders is not cut in half by a save's snapshot
    // of the tree (names that differ only in case may name one folder: a
    // needless wait at most).
    const VYRVault::MoveHold hold(oldFolderPath != newFolderPath ? vault : nullptr);
    try {
        return retryLocked(VYRLockTimeouts::drive(), [&]() -> int {
            // Both folders are write-held by this thread for the change,
            // every other folder on their paths (the vault too) read-held,
            // so that no path to them changes meanwhile; a folder on both
            // paths is held the same way each time, and holds of one owner
            // nest. Which folders those are is found first under read holds
            // alone: write-holding the whole paths would stop every other
            // request in the vault, and the saves, for each rename.
            VYRItemContainer *oldTarget = nullptr;
            VYRItemContainer *newTarget = nullptr;
            {
                LockChain probe;
                oldTarget = lockFolder(vault, oldFolderPath, false, ItemLockOwner::currentThread(), probe);
                newTarget = lockFolder(vault, newFolderPath, false, ItemLockOwner::currentThread(), probe);
            }
            const auto isTarget = [&](VYRItemContainer *c) { return c == oldTarget || c == newTarget; };
            std::vector<Locker> held;
            held.push_back(tryLock(vault, isTarget(vault)));
            auto resolve = [&](const QString &folderPath) -> VYRItemContainer * {
                VYRItemContainer *current = vault;
                for (const QString &part : pathParts(folderPath)) {
                    VYRItem *child = current->findChild(part);
                    if (!child || child->className() != VYRFolderClass)
                        return nullptr;
                    current = static_cast<VYRItemContainer *>(child);
                    held.push_back(tryLock(current, isTarget(current)));
                }
                return current;
            };
            VYRItemContainer *oldFolder = resolve(oldFolderPath);
            VYRItemContainer *newFolder = resolve(newFolderPath);
            // A folder moved or made on the way since: found again.
            if ((oldFolder && oldFolder != oldTarget) || (newFolder && newFolder != newTarget))
                return kRunAgain;
            VYRItem *item = oldFolder ? oldFolder->findChild(oldName) : nullptr;
            if (!item)
                return DokanStatus::FileNotFound;
            if (!newFolder) {
                LOG_E << "dest folder not found";
                return DokanStatus::PathNotFound;
            }
            if (vault->awaitsRepair(newFolder))
                return refuseAwaitingRepair(vault, newFolder);
            const bool isFile = item->className() == VYRFileClass;
            // A file's new name keeps to the portable rules every new file
            // keeps (VYRFile asks them too); a folder's, as for one made
            // here, to shape and size alone.
            const bool validName = Brendle::isValidName(
                newName, isFile ? Brendle::NameRules::Portable : Brendle::NameRules::Limit);
            if (!validName)
                return DokanStatus::InvalidName;
            VYRItem *target = newFolder->findChild(newName);

            if (target == item) {
                // The same item under another spelling: a change of case only.
                LOG_D << "rename in same dir" << "oldname" << oldName << "newname" << newName;
                if (item->getName() != newName) {
                    item->setName_imp(newName);
                    oldFolder->markChildModified(item);
                }
                vault->requestRefresh_imp(oldFolderPath, false);
                vault->setSaveNeeded_imp();
                return DokanStatus::Success;
            }
            if (!isFile) {
                for (VYRItemContainer *c = newFolder; c; c = c->parentContainer()) {
                    if (c == item) {
                        LOG_D << "denying recursive folder move. ";
                        return DokanStatus::MoveIntoItself;
                    }
                }
                // Everything below the folder moves with it: nothing may end
                // up deeper than the folder depth bound. Only a move that
                // takes it deeper needs the look.
                const int oldDepth = int(pathParts(oldFolderPath).size()) + 1;
                const int newDepth = int(pathParts(newFolderPath).size()) + 1;
                if (newDepth > oldDepth
                    && !fitsBelow(static_cast<VYRItemContainer *>(item), Brendle::MaxFolderDepth - newDepth)) {
                    LOG_E << "folder nesting too deep below" << VYRLogger::item(newPath);
                    return DokanStatus::FilenameTooLong;
                }
            }
            if (target) {
                if (!replaceIfExisting)
                    return DokanStatus::AlreadyExists;
                const bool targetIsFile = target->className() == VYRFileClass;
                if (isFile && !targetIsFile)
                    return DokanStatus::IsADirectory;
                if (!isFile && targetIsFile)
                    return DokanStatus::NotADirectory;
                if (!targetIsFile) {
                    auto *sub = static_cast<VYRItemContainer *>(target);
                    if (!sub->descendantsFree(true, kTryMs, ItemLockOwner::currentThread()))
                        throw Busy{};
                    if (sub->getCount_imp() != 0)
                        return DokanStatus::DirNotEmpty;
                    newFolder->deleteItem_imp(target->getName());
                } else if (!detachIfOpen(newFolder, target, vault)) {
                    // The replaced file goes with its physical file.
                    tryLock(target, true);
                    newFolder->deleteItem_imp(target->getName());
                }
                vault->requestRefresh_imp(newFolderPath, false);
            }
            if (oldFolder == newFolder) {
                LOG_D << "rename in same dir" << "oldname" << oldName << "newname" << newName;
                item->setName_imp(newName);
                oldFolder->markChildModified(item);
                vault->requestRefresh_imp(oldFolderPath, false);
            } else {
                LOG_D << "move over folders" << "from" + oldFolderPath + "file" + oldName
                      << "to" + newFolderPath + "file" + newName;
                {
                    // Handles read their folder under this mutex.
                    std::lock_guard<std::mutex> tree(openMutex());
                    oldFolder->removeChild_imp(item);
                    // The moved object itself gets the new name, not whichever
                    // child of the target folder has the old one.
                    item->setName_imp(newName);
                    newFolder->attachItem(item);
                }
                vault->requestRefresh_imp(oldFolderPath, false);
                vault->requestRefresh_imp(newFolderPath, false);
            }
            vault->setSaveNeeded_imp();
            return DokanStatus::Success;
        });
    } catch (const VYRException &e) {
        return lockedResult(e, DokanStatus::FileInvalid);
    }
}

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
    const int handle = fd(s);
    int err = 0;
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
                if (!ok && r == DokanStatus::DiskFull)
                    err = ENOSPC;
            }
        } else if (ok && byteOffset < size) {
            ok = ::ftruncate(handle, off_t(byteOffset + kHeader)) == 0;
            err = errno;
        } else if (ok && byteOffset > size) {
            // Refused before anything is written: the handle stays as it was.
            GrowthRoom room;
            if (!room.take(s, byteOffset - size))
                return DokanStatus::DiskFull;
            ok = writeZeros(s, size, byteOffset, &err, &room);
            if (!ok)
                cutBack(s, size);
        }
        if (!ok) {
            LOG_E << "error, resize failed";
            closePhysical(s);
            return err ? ioErrorResult(err) : int(DokanStatus::FileInvalid);
        }
        s->item->setDiskSize(byteOffset + kHeader);
        s->item->setSize(byteOffset);
        s->shared->size = byteOffset;
    }
    touch(s);
    noteChange(s, true);
    return DokanStatus::Success;
}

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
    struct flock fl{};
    fl.l_type = lock ? F_WRLCK : F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(offset + kHeader);
    fl.l_len = off_t(length);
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

int GetDiskFreeSpaceW(quint64 *freeBytesAvailable, quint64 *totalNumberOfBytes, quint64 *totalNumberOfFreeBytes,
                      DokanFileInfo *info)
{
    VYRVault *vault = vaultOf(info);
    if (!vault)
        return DokanStatus::Success;
    struct statvfs st;
    const QByteArray folder = QFile::encodeName(vault->getPhysicalPath_imp());
    if (::statvfs(folder.constData(), &st) != 0) {
        LOG_E << "getDiskFreeSpace failed with error" << strerror(errno);
        return DokanStatus::GeneralFailure;
    }
    const quint64 available = quint64(st.f_bavail) * st.f_frsize;
    *freeBytesAvailable = available;
    *totalNumberOfBytes = quint64(qMax<qint64>(0, vault->storedDiskSize())) + available;
    *totalNumberOfFreeBytes = quint64(st.f_bfree) * st.f_frsize;
    return DokanStatus::Success;
}

int MirrorGetVolumeInformation(QString *volumeName, quint32 *volumeSerialNumber, quint32 *maximumComponentLength,
                               quint32 *fileSystemFlags, QString *fileSystemName, DokanFileInfo *info)
{
    LOG_D << "getvolumeinformation";
    VYRVault *vault = vaultOf(info);
    *volumeName = vault ? vault->getName() : QString();
    *volumeSerialNumber = 0x15126801;
    *maximumComponentLength = Brendle::MaxNameBytes;
    *fileSystemFlags = DokanVolumeFlag::CasePreservedNames | DokanVolumeFlag::UnicodeOnDisk;
    *fileSystemName = QStringLiteral("VYRFS");
    return DokanStatus::Success;
}

int MirrorUnmount(DokanFileInfo *)
{
    LOG_D << "unmount";
    return DokanStatus::Success;
}

namespace {
DokanFileInfo *lastInfo(DokanFileInfo *info)
{
    return info;
}

template <typename T, typename... Rest>
DokanFileInfo *lastInfo(T &&, Rest &&...rest)
{
    return lastInfo(std::forward<Rest>(rest)...);
}

// A request that changes the vault (its content files, its tree or its
// indexes) holds it for changing from its start, before any item lock: a
// backup copying the vault folder keeps such requests waiting until its
// copy is done, so the copy sees one state of the vault.
template <typename F, F f>
struct Changing;

template <typename... Args, int (*f)(Args...)>
struct Changing<int (*)(Args...), f>
{
    static int call(Args... args)
    {
        const VYRVault::ChangeHold hold(vaultOf(lastInfo(args...)));
        return f(args...);
    }
};

// A request that changes the bytes of an open file: a backup still copying
// the vault's files gets that file first.
template <typename F, F f>
struct ChangingContent;

template <typename... Args, int (*f)(Args...)>
struct ChangingContent<int (*)(Args...), f>
{
    static int call(Args... args)
    {
        DokanFileInfo *info = lastInfo(args...);
        VYRVault *vault = vaultOf(info);
        const VYRVault::ChangeHold hold(vault);
        const State *s = stateOf(info);
        if (vault && s && !s->physical.isEmpty())
            vault->beforeContentChange(s->physical);
        return f(args...);
    }
};

// An open of an existing file for reading changes nothing: it is served
// while a backup copies the vault.
int changingCreateFile(const QString &fileName, quint32 accessMode, quint32 shareMode, quint32 creationDisposition,
                       quint32 flagsAndAttributes, DokanFileInfo *info)
{
    const bool reading = creationDisposition == DokanDisposition::OpenExisting && (shareMode & DokanShare::Read)
                         && !(accessMode & (DokanAccess::GenericWrite | DokanAccess::FileWriteData
                                            | DokanAccess::FileAppendData | DokanAccess::Delete))
                         && !(flagsAndAttributes & DokanAttribute::FlagDeleteOnClose);
    const VYRVault::ChangeHold hold(reading ? nullptr : vaultOf(info));
    return MirrorCreateFile(fileName, accessMode, shareMode, creationDisposition, flagsAndAttributes, info);
}

// The end of a handle changes the vault when it wrote or deletes.
bool endChanges(const DokanFileInfo *info)
{
    const State *s = stateOf(info);
    return info && (info->deleteOnClose || (s && (s->write || s->deleteOnClose)));
}

int changingCleanup(const QString &fileName, DokanFileInfo *info)
{
    const VYRVault::ChangeHold hold(endChanges(info) ? vaultOf(info) : nullptr);
    return MirrorCleanup(fileName, info);
}

int changingCloseFile(const QString &fileName, DokanFileInfo *info)
{
    const VYRVault::ChangeHold hold(endChanges(info) ? vaultOf(info) : nullptr);
    return MirrorCloseFile(fileName, info);
}
} // namespace

#define VYR_CHANGING(op) (&Changing<decltype(&op), &op>::call)
#define VYR_CHANGING_CONTENT(op) (&ChangingContent<decltype(&op), &op>::call)

DokanOperations vyrDokanOperations()
{
    DokanOperations ops;
    ops.createFile = changingCreateFile;
    ops.openDirectory = MirrorOpenDirectory;
    ops.createDirectory = VYR_CHANGING(MirrorCreateDirectory);
    ops.cleanup = changingCleanup;
    ops.closeFile = changingCloseFile;
    ops.readFile = MirrorReadFile;
    ops.writeFile = VYR_CHANGING_CONTENT(MirrorWriteFile);
    ops.flushFileBuffers = VYR_CHANGING(MirrorFlushFileBuffers);
    ops.getFileInformation = MirrorGetFileInformation;
    ops.findFiles = MirrorFindFiles;
    ops.setFileAttributes = VYR_CHANGING(MirrorSetFileAttributes);
    ops.setFileTime = VYR_CHANGING(MirrorSetFileTime);
    ops.deleteFile = VYR_CHANGING(MirrorDeleteFile);
    ops.deleteDirectory = VYR_CHANGING(MirrorDeleteDirectory);
    ops.moveFile = VYR_CHANGING(MirrorMoveFile);
    ops.setEndOfFile = VYR_CHANGING_CONTENT(MirrorSetEndOfFile);
    ops.setAllocationSize = VYR_CHANGING_CONTENT(MirrorSetAllocationSize);
    ops.lockFile = MirrorLockFile;
    ops.unlockFile = MirrorUnlockFile;
    ops.getDiskFreeSpace = GetDiskFreeSpaceW;
    ops.getVolumeInformation = MirrorGetVolumeInformation;
    ops.unmount = MirrorUnmount;
    return ops;
}
