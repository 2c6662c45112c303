#include "backup.h"

#include "appglobals.h"
#include "fileutils.h"
#include "indexcodec.h"
#include "namelimit.h"
#include "storeddata.h"
#include "treelimits.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "vaultwriterlock.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyritem.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QDataStream>
#include <QEventLoop>
#include <QThread>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>
#include <QTime>
#include <QUuid>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Brendle::FileUtils;

namespace {

const QString kInfoFileName = QStringLiteral("vaultinfo.dat");

void prepareStream(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_9);
    stream.setByteOrder(QDataStream::BigEndian);
}
// The files a backup holds with their sizes; its suffix keeps it out of a
// restored vault folder.
const QString kListFileName = QStringLiteral("vaultinfo.lst");
constexpr qint32 ListVersion = 1;
// Far above any real vault, far below what would exhaust memory.
constexpr qint64 MaxListBytes = 512LL * 1024 * 1024;
constexpr int MaxNameTries = 1000;

enum ListState { ListAbsent, ListOk, ListDamaged };

// The lock of the instance that has the vault loaded, and the temporaries
// it makes beside it: the copy's vault is loaded by nobody.
bool isWriterLockName(const QString &name)
{
    const QString lock = Brendle::VaultWriterLock::FileName;
    return name == lock || name.startsWith(lock + QLatin1Char('.'));
}

// The journal's generations hold what fsyncs made durable since the last
// save: a vault left by a crash and not loaded since holds those changes
// nowhere else, and its backup replays them at its first load.
bool isCopiedName(const QString &name)
{
    if (Brendle::VaultLayout::isJournalName(name))
        return true;
    const QString suffix = QFileInfo(name).suffix();
    return (suffix.isEmpty() || suffix.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0)
           && name.compare(kInfoFileName, Qt::CaseInsensitive) != 0;
}

bool isRegularOfSize(const QString &path, qint64 size)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
           && qint64(st.st_size) == size;
}

// Written beside its place and renamed there when complete.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    FileUtils::keepToOwner(file);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString randomTag()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(8);
}

// Renames from to to only when to does not exist, in one step where the
// file system can; elsewhere an empty folder made with to's name claims it
// first (a rename may replace an empty folder).
bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    if (::mkdir(t.constData(), 0700) != 0)
        return false;
    if (::rename(f.constData(), t.constData()) == 0)
        return true;
    const int saved = errno;
    ::rmdir(t.constData());
    errno = saved;
    return false;
}

BackupWorkLock *newWorkLock(const QString &folder)
{
    return new BackupWorkLock(folder + QStringLiteral(".lock"));
}

// Removes a hidden work folder on the global thread pool, unless the
// operation that owns it still runs (it holds the folder's lock).
void removeWorkDelayed(const QString &folder)
{
    QThreadPool::globalInstance()->start([folder] {
        QScopedPointer<BackupWorkLock> lock(newWorkLock(folder));
        if (!lock->tryLock())
            return;
        if (QFileInfo(folder).isDir() && !FileUtils::removeDir(folder, false))
            LOG_E << "could not remove" << folder;
    });
}

// Lock files whose folder is gone (a holder killed between the two) and
// that nobody holds.
void removeOrphanLocks(const QString &parent, const QRegularExpression &folderForm)
{
    const QFileInfoList files = QDir(parent).entryInfoList({QStringLiteral(".*.lock")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        const QString folder = file.absoluteFilePath().chopped(5);
        if (!folderForm.match(QFileInfo(folder).fileName()).hasMatch() || QFileInfo(folder).exists())
            continue;
        BackupWorkLock lock(file.absoluteFilePath());
        if (lock.tryLock() && !QFileInfo(folder).exists())
            lock.unlock();
    }
}

// Leftovers of backups that were killed while being made or removed.
void removeStaleWork(const QString &parent)
{
    static const QRegularExpression form(QStringLiteral("^\\..+\\.(incoming|removing)-[0-9a-f]{8}$"));
    const QFileInfoList entries =
        QDir(parent).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (FileUtils::isRealDir(entry) && form.match(entry.fileName()).hasMatch())
            removeWorkDelayed(entry.absoluteFilePath());
    }
    removeOrphanLocks(parent, form);
}

// A folder being built under a hidden name and locked, removed unless it
// was given its final name.
class WorkFolder
{
public:
    WorkFolder(const QString &parent, const QString &base, const QString &what)
        : m_parent(parent)
        , m_path(parent + QStringLiteral("/.") + base + QLatin1Char('.') + what + QLatin1Char('-') + randomTag())
        , m_lock(newWorkLock(m_path))
    {
    }
    ~WorkFolder()
    {
        if (m_made && !FileUtils::removeDir(m_path, false))
            LOG_E << "could not remove" << m_path;
        m_lock->unlock();
    }
    Q_DISABLE_COPY(WorkFolder)

    bool begin()
    {
        if (!m_lock->tryLock())
            return false;
        m_made = ::mkdir(QFile::encodeName(m_path).constData(), 0700) == 0;
        return m_made;
    }
    QString path() const { return m_path; }

    // The folder takes name, or for a dated name the next free second.
    QString commit(const QString &name)
    {
        const QDateTime time = Backup::backupTime(name);
        QString candidate = name;
        for (int i = 1; i <= MaxNameTries; ++i) {
            const QString target = m_parent + QLatin1Char('/') + candidate;
            if (renameNoReplace(m_path, target)) {
                m_made = false;
                return target;
            }
            if ((errno != EEXIST && errno != ENOTEMPTY) || !time.isValid())
                return QString();
            candidate = time.addSecs(i).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        }
        return QString();
    }

private:
    QString m_parent;
    QString m_path;
    QScopedPointer<BackupWorkLock> m_lock;
    bool m_made = false;
};

// A path of the stored list: relative, a file at most one below the
// deepest folder; the names are asked only for their shape, as they are
// read back from a file. Besides, at most 4096 characters: a bound on
// what is read, at the length of the longest path this system opens.
bool isValidListPath(const QString &path)
{
    return path.size() <= 4096 && Brendle::isValidPath(path, Brendle::NameRules::Shape, Brendle::MaxFolderDepth + 1);
}

int readList(const QString &folder, QVector<Backup::Listed> *list, QString *why)
{
    const QString path = folder + QLatin1Char('/') + kListFileName;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return ListAbsent;
    Brendle::RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxListBytes) {
        *why = QStringLiteral("%1: cannot be read").arg(path);
        return ListDamaged;
    }
    const QByteArray bytes = file.read(MaxListBytes);
    QDataStream in(bytes);
    prepareStream(in);
    qint32 version = 0;
    qint32 count = -1;
    in >> version >> count;
    // Each entry takes at least 14 bytes: a name of one character and a size.
    if (in.status() != QDataStream::Ok || version != ListVersion || count < 0 || count > bytes.size() / 14) {
        *why = QStringLiteral("%1: damaged").arg(path);
        return ListDamaged;
    }
    list->clear();
    list->reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        Backup::Listed entry;
        in >> entry.path >> entry.size;
        if (in.status() != QDataStream::Ok || entry.size < 0 || !isValidListPath(entry.path)) {
            *why = QStringLiteral("%1: damaged").arg(path);
            return ListDamaged;
        }
        list->append(entry);
    }
    if (!in.atEnd()) {
        *why = QStringLiteral("%1: damaged").arg(path);
        return ListDamaged;
    }
    return ListOk;
}


// Reads the six fields of folder/vaultinfo.dat; the iv length is the
// caller's test. Anything short, long or malformed is a read error.
int readVaultInfo(const QString &folder, QByteArray *iv, qint32 *check, QString *vaultName,
                  VYRKey *wrappedKey, bool logFailures)
{
    const QString path = folder + QLatin1Char('/') + kInfoFileName;
    // Not a regular file (a folder, a pipe that would block the open): no header.
    if (!QFileInfo(path).isFile()) {
        if (logFailures)
            LOG_E << "unable to open file" << path << "not a regular file";
        return Backup::HeaderCannotOpen;
    }
    Brendle::RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (logFailures)
            LOG_E << "unable to open file" << path << file.errorString();
        return Backup::HeaderCannotOpen;
    }
    try {
        QDataStream in(&file);
        prepareStream(in);
        qint32 version = 0;
        in >> version;
        if (in.status() != QDataStream::Ok) {
            if (logFailures)
                LOG_E << "error reading datastream header" << path << "no version";
            return Backup::HeaderReadError;
        }
        if (version != Backup::HeaderVersion) {
            if (logFailures)
                LOG_E << "file is not the right version" << path << version;
            return Backup::HeaderWrongVersion;
        }
        QByteArray ivBytes;
        qint32 checkValue = 0;
        VYRKey wrapped;
        QString name;
        qint64 sourceSize = 0;
        // The key operator refuses a wrapped key that is not 128 bytes long.
        in >> ivBytes >> checkValue >> wrapped >> name >> sourceSize;
        if (in.status() != QDataStream::Ok || !in.atEnd()) {
            if (logFailures)
                LOG_E << "error reading datastream header" << path << "damaged or truncated";
            return Backup::HeaderReadError;
        }
        if (iv)
            *iv = ivBytes;
        if (check)
            *check = checkValue;
        if (vaultName)
            *vaultName = name;
        if (wrappedKey)
            *wrappedKey = wrapped;
    } catch (const std::exception &e) {
        if (logFailures)
            LOG_E << "error reading datastream header" << e.what();
        return Backup::HeaderReadError;
    }
    return Backup::HeaderOk;
}

} // namespace

BackupWorkLock::BackupWorkLock(const QString &path) : m_path(path) {}

BackupWorkLock::~BackupWorkLock()
{
    unlock();
}

bool BackupWorkLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    const QByteArray name = QFile::encodeName(m_path);
    // A few rounds: the file may be taken away by a holder that unlocks
    // between our open and our lock.
    for (int round = 0; round < 3; ++round) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0)
            return false;
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        // Locked; but only a lock on the file that still has the name counts.
        struct stat named;
        if (::stat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            m_fd = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void BackupWorkLock::unlock()
{
    if (m_fd < 0)
        return;
    // The name goes while the lock is still held, so a waiting locker finds
    // the file gone and opens a new one.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

Backup::Backup(QObject *parent) : QObject(parent) {}

Backup::~Backup() = default;

const QString Backup::RestoreMarker = QStringLiteral(".restore-incoming");

namespace {
// Far above any real index, far below what would exhaust memory.
constexpr qint64 MaxIndexBytes = 512LL * 1024 * 1024;

struct IndexRecord
{
    qint32 kind;
    QUuid id;
    qint64 size;
};

// The item records of an index payload, in the order they were written.
bool readIndexRecords(StoredBytesReader &in, int version, QVector<IndexRecord> *out)
{
    while (!in.atEnd()) {
        Brendle::IndexCodec::Record record;
        if (!Brendle::IndexCodec::readRecord(in, version, &record) || record.id.isNull())
            return false;
        out->append({record.kind, record.id, record.size});
    }
    return true;
}

// The decrypted payload of an index file; empty with *why set when it
// cannot be read. named: a folder index (with a user-file header).
bool readIndexPayload(const QString &path, const VYRKey &vaultKey, bool named, int *cipherId, int *version,
                      QByteArray *payload, QString *why)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = QStringLiteral("%1: missing").arg(path);
        return false;
    }
    if (qint64(st.st_size) > MaxIndexBytes) {
        *why = QStringLiteral("%1: larger than any index").arg(path);
        return false;
    }
    VYRCryptoFile file(path);
    VYRKey key(vaultKey);
    const int r = named ? file.open(QIODevice::ReadOnly, cipherId, &key, version, QStringLiteral("Load header"))
                        : file.open(QIODevice::ReadOnly, cipherId, &key, version, QString());
    if (r != 0) {
        *why = QStringLiteral("%1: cannot be read (%2)").arg(path).arg(r);
        return false;
    }
    const QByteArray raw = file.readAll();
    const bool readOk = file.error() == QFileDevice::NoError;
    file.close();
    if (!readOk || !Brendle::IndexCodec::isKnownVersion(*version)) {
        *why = QStringLiteral("%1: cannot be read").arg(path);
        return false;
    }
    if (!Brendle::IndexCodec::unframe(raw, *version, payload)) {
        *why = QStringLiteral("%1: damaged").arg(path);
        return false;
    }
    return true;
}
// The same file as when it was looked at: nothing wrote, truncated,
// replaced or removed it since.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// A content file of a vault: a 32-hex-digit name in a two-hex-digit folder.
bool isContentFile(const QString &folderName, const QString &name)
{
    static const QRegularExpression folderForm(QStringLiteral("^[0-9a-fA-F]{2}$"));
    static const QRegularExpression nameForm(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return folderForm.match(folderName).hasMatch() && nameForm.match(name).hasMatch();
}

// One file copied whole into a new file beside target that replaces it
// only when complete. progress gets each piece's size.
int copyWhole(const QString &source, const QString &target, const std::function<void(qint64)> &progress,
              qint64 *copied, QString *error, const QString &sourceRoot)
{
    Brendle::RegularFile in(source);
    in.keepBelow(sourceRoot);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_E << "cannot open file for read" << source << in.errorString();
        *error = QStringLiteral("%1: %2").arg(source, in.errorString());
        return Backup::SourceUnreadable;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_E << "cannot open file for write" << target << out.errorString();
        *error = QStringLiteral("%1: %2").arg(target, out.errorString());
        return Backup::TargetUnwritable;
    }
    // A backup's files and a restored vault's are the user's alone.
    FileUtils::keepToOwner(out);
    QByteArray buffer(Backup::BufferSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer.data(), Backup::BufferSize);
        if (n < 0) {
            out.cancelWriting();
            *error = QStringLiteral("%1: cannot be read: %2").arg(source, in.errorString());
            return Backup::SourceUnreadable;
        }
        if (n > 0 && out.write(buffer.constData(), n) != n) {
            out.cancelWriting();
            *error = QStringLiteral("%1: cannot be written: %2").arg(target, out.errorString());
            return Backup::TargetUnwritable;
        }
        total += n;
        progress(n);
        if (n < Backup::BufferSize)
            break;
    }
    in.close();
    if (!out.commit()) {
        *error = QStringLiteral("%1: cannot be written: %2").arg(target, out.errorString());
        return Backup::TargetUnwritable;
    }
    if (!isRegularOfSize(target, total)) {
        *error = QStringLiteral("%1: the copy has the wrong size").arg(target);
        return Backup::TargetUnwritable;
    }
    *copied = total;
    return Backup::Copied;
}
} // namespace

bool Backup::holdsItsIndexes(const QString &folder, const VYRKey &vaultKey, QString *why,
                             const QHash<QString, qint64> *atFreeze)
{
    // What the vault itself lacked when its state was taken (a damaged
    // vault) is no fault of its copy: the backup holds the vault as it was.
    // Whatever changed later does not count.
    const auto asInSource = [&](const QString &copied) {
        if (!atFreeze)
            return false;
        const QString relative = copied.mid(folder.size() + 1);
        struct stat st;
        const bool inCopy = ::lstat(QFile::encodeName(copied).constData(), &st) == 0 && S_ISREG(st.st_mode);
        const auto then = atFreeze->constFind(relative);
        const bool same = then == atFreeze->constEnd() ? !inCopy : inCopy && qint64(st.st_size) == then.value();
        if (same)
            LOG_W << "the vault itself lacked what its index names" << relative;
        return same;
    };
    QString reason;
    const auto failed = [&](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    int cipherId = 0;
    int version = 0;
    QByteArray payload;
    const Brendle::VaultLayout layout(folder);
    if (!readIndexPayload(layout.indexFile(), vaultKey, false, &cipherId, &version, &payload, &reason))
        return asInSource(layout.indexFile()) || failed(reason);
    // The files whose newest record is in the journal: its first load puts
    // that record back, and the file's bytes come from the entry (-1) or
    // from its content file, which must then be whole at that size.
    QHash<QUuid, qint64> journaled;
    if (VaultRecordJournal::anyIn(layout)) {
        const VaultRecordJournal::Replay replay =
            VaultRecordJournal::read(layout, vaultKey, VaultRecordJournal::digestOf(layout.indexFile()));
        for (const VaultRecordJournal::Entry &entry : replay.entries) {
            QSet<QUuid> inlined;
            for (const VaultRecordJournal::Content &c : entry.contents)
                inlined.insert(c.id);
            for (const VaultRecordJournal::Upsert &u : entry.upserts) {
                StoredBytesReader in(u.record.constData(), u.record.size());
                Brendle::IndexCodec::Record r;
                if (Brendle::IndexCodec::readRecord(in, version, &r) && r.kind == VYRFileClass)
                    journaled.insert(r.id, inlined.contains(r.id) ? -1 : r.size);
            }
        }
    }
    QVector<IndexRecord> records;
    {
        StoredBytesReader in(payload.constData(), payload.size());
        if (!Brendle::IndexCodec::skipVaultFields(in) || !readIndexRecords(in, version, &records))
            return asInSource(layout.indexFile())
                   || failed(QStringLiteral("%1/index.dat: damaged").arg(folder));
    }
    // Folder indexes still to read, with their depth: a list in place of
    // recursion, and each folder once (a damaged index may name one twice).
    struct Pending
    {
        QUuid id;
        int depth;
    };
    std::vector<Pending> pending;
    QSet<QUuid> seen;
    const auto take = [&](const QVector<IndexRecord> &list, int depth) -> bool {
        for (const IndexRecord &record : list) {
            if (record.kind == VYRFileClass) {
                if (journaled.contains(record.id))
                    continue;
                const QString content = layout.contentFile(record.id);
                if (!isRegularOfSize(content, record.size + VYRCrypto::FileHeaderSize) && !asInSource(content)) {
                    reason = QStringLiteral("%1: the content file of a record is missing or not whole").arg(content);
                    return false;
                }
            } else if (version >= 2) {
                // Version 1 keeps every folder's records in index.dat.
                if (depth + 1 > Brendle::MaxFolderDepth) {
                    reason = QStringLiteral("%1: folders nested more than %2 deep").arg(folder).arg(Brendle::MaxFolderDepth);
                    return false;
                }
                if (!seen.contains(record.id)) {
                    seen.insert(record.id);
                    pending.push_back({record.id, depth + 1});
                }
            }
        }
        return true;
    };
    if (!take(records, 0))
        return failed(reason);
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        const QString path = layout.folderIndexFile(next.id, version);
        int folderCipher = cipherId;
        int folderVersion = 0;
        if (!readIndexPayload(path, vaultKey, true, &folderCipher, &folderVersion, &payload, &reason)) {
            if (asInSource(path))
                continue;
            return failed(reason);
        }
        records.clear();
        StoredBytesReader in(payload.constData(), payload.size());
        if (!readIndexRecords(in, folderVersion, &records)) {
            if (asInSource(path))
                continue;
            return failed(QStringLiteral("%1: damaged").arg(path));
        }
        if (!take(records, next.depth))
            return failed(reason);
    }
    for (auto it = journaled.cbegin(); it != journaled.cend(); ++it) {
        const QString content = layout.contentFile(it.key());
        if (it.value() >= 0 && !isRegularOfSize(content, it.value() + VYRCrypto::FileHeaderSize)
            && !asInSource(content))
            return failed(QStringLiteral("%1: the content file of a journaled record is missing or not whole")
                              .arg(content));
    }
    return true;
}

int Backup::fail(int result, const QString &text)
{
    m_error = text;
    LOG_E << text;
    return result;
}

int Backup::folderToFolder(const QString &source, const QString &target, const QString &vaultName,
                           qint64 sourceSize, VYRKey vaultKey)
{
    return makeBackup(source, target, vaultName, sourceSize, vaultKey, nullptr);
}

// The state of a vault taken for its backup: the sizes of its files then,
// and its content files still to copy. A writer about to change one that
// is not copied yet copies it first (or waits while the backup copies it).
struct Backup::Frozen
{
    struct File
    {
        QString source;
        QString target;
        QString relative;
        struct stat at;
        enum { Pending, Copying, Copied, Failed } state;
        qint64 size;
        QString error;
    };
    bool deferContent = false;
    // False when the journal holds nothing that the indexes do not (a
    // save has just folded it in): its generations are left out.
    bool withJournal = true;
    std::vector<File> files; // fixed once the freeze ends
    QHash<QString, int> bySource;
    QHash<QString, qint64> sizes;
    Backup *backup = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;

    // Copies file i, which the caller claimed.
    void copyClaimed(size_t i)
    {
        File &f = files[i];
        struct stat now;
        QString error;
        qint64 copied = 0;
        const QByteArray native = QFile::encodeName(f.source);
        if (::lstat(native.constData(), &now) != 0 || !sameFile(now, f.at)) {
            error = QStringLiteral("%1: changed after the backup took the vault's state").arg(f.source);
        } else if (copyWhole(f.source, f.target, [this](qint64 n) { emit backup->progress(n); }, &copied, &error,
                             f.source.left(f.source.size() - f.relative.size() - 1))
                   != Copied) {
            error = QStringLiteral("%1: cannot be copied (%2)").arg(f.source, error);
        } else if (::lstat(native.constData(), &now) != 0 || !sameFile(now, f.at)) {
            error = QStringLiteral("%1: changed while it was copied").arg(f.source);
        }
        std::lock_guard<std::mutex> lock(mutex);
        f.state = error.isEmpty() ? File::Copied : File::Failed;
        f.size = copied;
        f.error = error;
        changed.notify_all();
    }
    // A writer's call, before it changes path.
    void preserve(const QString &path)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const auto it = bySource.constFind(QDir::cleanPath(path));
        if (closed || it == bySource.constEnd())
            return;
        const size_t i = size_t(it.value());
        if (files[i].state == File::Pending) {
            files[i].state = File::Copying;
            lock.unlock();
            copyClaimed(i);
            return;
        }
        changed.wait(lock, [&] { return files[i].state != File::Copying; });
    }
};

int Backup::vaultToFolder(VYRVault *vault, const QString &target, qint64 sourceSize)
{
    m_error.clear();
    m_backupFolder.clear();
    if (!vault)
        return fail(SourceMissing, QStringLiteral("no vault to back up"));
    // The thread that holds the freeze runs no events: nothing that an
    // event starts (a save of the heartbeat, the watcher of edited copies,
    // the window) can pass the freeze as its own, nor wait on a thaw that
    // only this stack could give. The caller's events go on meanwhile.
    QEventLoop loop;
    std::atomic<bool> finished{false};
    int result = CopyFailed;
    std::thread worker([&] {
        result = backupFrozen(vault, target, sourceSize);
        finished.store(true);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    if (QThread::currentThread()->eventDispatcher()) {
        while (!finished.load())
            loop.exec();
    }
    worker.join();
    return result;
}

int Backup::backupFrozen(VYRVault *vault, const QString &target, qint64 sourceSize)
{
    // A vault that another instance writes has no state to hold from here;
    // one that nobody has open stays unopened while it is copied.
    const QString source = vault->getPhysicalPath();
    Brendle::VaultWriterLock writer;
    switch (writer.acquire(source)) {
    case Brendle::VaultWriterLock::HeldHere:
        return fail(HeldElsewhere,
                    QStringLiteral("%1: the vault is open in another running copy of the program on this computer")
                        .arg(source));
    case Brendle::VaultWriterLock::HeldElsewhere:
        return fail(HeldElsewhere, QStringLiteral("%1: the vault is open on another computer").arg(source));
    default:
        break;
    }
    return makeBackup(vault->getPhysicalPath(), target, vault->getName(), sourceSize, vault->getKey(), vault);
}

int Backup::copyDeferred(Frozen *frozen, QVector<Listed> *listed)
{
    for (size_t i = 0; i < frozen->files.size() && !m_cancelled.load(); ++i) {
        {
            std::lock_guard<std::mutex> lock(frozen->mutex);
            if (frozen->files[i].state != Frozen::File::Pending)
                continue;
            frozen->files[i].state = Frozen::File::Copying;
        }
        frozen->copyClaimed(i);
    }
    // Writers copying a file end first; later ones find the copy closed.
    {
        std::unique_lock<std::mutex> lock(frozen->mutex);
        frozen->closed = true;
        frozen->changed.wait(lock, [frozen] {
            for (const Frozen::File &f : frozen->files) {
                if (f.state == Frozen::File::Copying)
                    return false;
            }
            return true;
        });
    }
    if (m_cancelled.load())
        return Cancelled;
    for (const Frozen::File &f : frozen->files) {
        if (f.state != Frozen::File::Copied)
            return fail(f.state == Frozen::File::Failed ? Inconsistent : CopyFailed,
                        f.error.isEmpty() ? QStringLiteral("%1: not copied").arg(f.source) : f.error);
        listed->append({f.relative, f.size});
    }
    return Done;
}

QHash<QString, qint64> Backup::fileSizes(const QString &folder)
{
    QHash<QString, qint64> sizes;
    const QString top = QDir(folder).absolutePath();
    QDirIterator it(top, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(top.size() + 1);
        const QFileInfo info = it.fileInfo();
        if (!info.isSymLink() && info.isFile() && isCopiedName(info.fileName())
            && !(!relative.contains(QLatin1Char('/')) && isWriterLockName(relative)))
            sizes.insert(relative, info.size());
    }
    return sizes;
}

int Backup::makeBackup(const QString &source, const QString &target, const QString &vaultName,
                       qint64 sourceSize, VYRKey vaultKey, VYRVault *vault)
{
    LOG_D << "FoldertoFolder backup" << source << target;
    m_error.clear();
    m_backupFolder.clear();
    if (!QFileInfo(source).isDir()) {
        LOG_E << "source folder" << source << "does not exist";
        m_error = QStringLiteral("%1: the folder does not exist").arg(source);
        return SourceMissing;
    }
    const QFileInfo targetInfo(target);
    const QString parent = targetInfo.absolutePath();
    const QString name = targetInfo.fileName();
    // Backups are the user's alone: the folders made for them are closed to
    // other users (those that exist keep their modes).
    if (name.isEmpty() || !FileUtils::makePrivatePath(parent) || !FileUtils::isRealDir(QFileInfo(parent)))
        return fail(HeaderNotWritable, QStringLiteral("%1: the folder cannot be created").arg(parent));
    if (!isBackupFolderName(name) && (targetInfo.exists() || targetInfo.isSymLink()))
        return fail(HeaderNotWritable, QStringLiteral("%1: exists already").arg(target));
    removeStaleWork(parent);

    // The backup is built under a hidden name that no lister takes for one,
    // held by a lock, so a kill leaves nothing that looks like a backup and
    // the next backup knows the folder for a leftover.
    WorkFolder work(parent, name, QStringLiteral("incoming"));
    if (!work.begin())
        return fail(HeaderNotWritable, QStringLiteral("%1: the folder cannot be created").arg(work.path()));
    const QString infoPath = work.path() + QLatin1Char('/') + kInfoFileName;

    if (!vaultKey.isValid() || !masterKey.isValid())
        return fail(HeaderNotWritable, QStringLiteral("%1: no valid key to store").arg(target));
    QByteArray iv;
    if (VYRCrypto::generateIV(&iv) != 0 || iv.size() != IvSize)
        return fail(HeaderNotWritable, QStringLiteral("%1: no random bytes for the iv").arg(target));
    const qint32 check = keyCheck(iv, vaultKey);
    VYRKey wrapped(vaultKey);
    wrapped.encrypt(masterKey);
    if (wrapped == vaultKey) // never store the vault key in the clear
        return fail(HeaderNotWritable, QStringLiteral("%1: the key could not be wrapped").arg(target));
    QByteArray header;
    {
        QDataStream out(&header, QIODevice::WriteOnly);
        prepareStream(out);
        out << HeaderVersion << iv << check << wrapped << vaultName << sourceSize;
        if (out.status() != QDataStream::Ok)
            return fail(HeaderNotWritable, QStringLiteral("%1: the header cannot be built").arg(target));
    }

    QVector<Listed> listed;
    const QString excluded = QFileInfo(parent).canonicalFilePath();
    std::shared_ptr<Frozen> frozen;
    std::unique_ptr<VYRVault::Freeze> freeze;
    if (vault) {
        // The vault's writers wait from here until its indexes and small
        // files are copied; the ones running end first.
        freeze.reset(new VYRVault::Freeze(vault, VYRLockTimeouts::standard()));
        if (!freeze->held())
            return fail(VaultBusy, QStringLiteral("%1: the vault's changes did not pause for the copy").arg(source));
        if (vault->isLoaded()) {
            // The indexes on the disk then name what the vault holds now.
            int saved = 1;
            try {
                saved = vault->isModified() ? vault->save() : 0;
            } catch (const VYRException &e) {
                LOG_E << "saving the vault before its backup" << e.message();
            }
            if (saved != 0)
                return fail(VaultBusy,
                            QStringLiteral("%1: the vault's changes could not be saved before the copy").arg(source));
            // Content files of items deleted before the save go before the
            // copy lists them.
            vault->waitForRemovals();
        }
        frozen = std::make_shared<Frozen>();
        frozen->backup = this;
        // Folder indexes of older vaults lie among the content files.
        frozen->deferContent = vault->getVersion() >= 3;
        const Brendle::VaultLayout files(source);
        frozen->withJournal = VaultRecordJournal::anyIn(files)
                              && !VaultRecordJournal::read(files, vaultKey,
                                                           VaultRecordJournal::digestOf(files.indexFile()))
                                      .entries.isEmpty();
    }
    const int copied = copyTree(source, work.path(), &listed, excluded, frozen.get());
    if (copied != Done) {
        LOG_E << "backup incomplete" << target;
        return copied == SourceMissing || copied == Cancelled ? copied : CopyFailed;
    }
    if (vault) {
        // Before the writers go on: from now on a content file not copied
        // yet is copied before anything changes it.
        if (!vault->setContentGuard([frozen](const QString &path) { frozen->preserve(path); }))
            return fail(VaultBusy, QStringLiteral("%1: another copy guards the vault's files").arg(source));
        freeze.reset();
        const int deferred = copyDeferred(frozen.get(), &listed);
        vault->setContentGuard(VYRVault::ContentGuard());
        if (deferred != Done) {
            LOG_E << "backup incomplete" << target << m_error;
            return deferred;
        }
    }
    // A backup holds one state of the vault or is none.
    QString why;
    if (vault && !holdsItsIndexes(work.path(), vaultKey, &why, &frozen->sizes)) {
        LOG_E << "backup not consistent" << target << why;
        // Named by the vault's own file: the copy goes.
        return fail(Inconsistent, why.replace(work.path(), QFileInfo(source).absoluteFilePath()));
    }
    QByteArray list;
    {
        QDataStream out(&list, QIODevice::WriteOnly);
        prepareStream(out);
        out << ListVersion << qint32(listed.size());
        for (const Listed &entry : qAsConst(listed))
            out << entry.path << entry.size;
    }
    if (!writeWhole(work.path() + QLatin1Char('/') + kListFileName, list))
        return fail(HeaderNotWritable, QStringLiteral("%1: the file list cannot be written").arg(work.path()));
    if (!writeWhole(infoPath, header))
        return fail(HeaderNotWritable, QStringLiteral("%1: cannot be written").arg(infoPath));

    // Only now the dated name, and never one that is taken: a backup of
    // the same second, or one of another instance, stays as it is.
    const QString made = work.commit(name);
    if (made.isEmpty())
        return fail(HeaderNotWritable, QStringLiteral("%1: no free name for the backup").arg(target));
    m_backupFolder = made;
    return Done;
}

int Backup::folderToFolder(const QString &source, const QString &target)
{
    m_error.clear();
    if (!QFileInfo(source).isDir()) {
        LOG_E << "source folder" << source << "does not exist";
        m_error = QStringLiteral("%1: the folder does not exist").arg(source);
        return SourceMissing;
    }
    if (!FileUtils::makePath(target))
        return fail(CopyFailed, QStringLiteral("%1: the folder cannot be created").arg(target));
    QVector<Listed> list;
    QString why;
    const int listState = readList(source, &list, &why);
    if (listState == ListDamaged)
        return fail(CopyFailed, why);
    const int copied = toFolder(source, target);
    if (copied != Done) {
        LOG_E << "restore incomplete" << target;
        return copied == SourceMissing || copied == Cancelled ? copied : CopyFailed;
    }
    // What the backup says it holds must all have arrived, whole.
    for (const Listed &entry : qAsConst(list)) {
        const QString path = target + QLatin1Char('/') + entry.path;
        if (!isRegularOfSize(path, entry.size))
            return fail(CopyFailed, QStringLiteral("%1: missing or not whole after the restore").arg(path));
    }
    return Done;
}

int Backup::toFolder(const QString &source, const QString &target)
{
    // A target inside the source (a vault folder that holds the backup
    // root) must not be copied into itself.
    const QString excluded = QFileInfo(target).canonicalFilePath();
    return copyTree(source, target, nullptr, excluded);
}

int Backup::copyTree(const QString &source, const QString &target, QVector<Listed> *listed,
                     const QString &excluded, Frozen *frozen)
{
    if (!QFileInfo(source).isDir()) {
        LOG_E << "source folder" << source << "does not exist";
        m_error = QStringLiteral("%1: the folder does not exist").arg(source);
        return SourceMissing;
    }
    struct stat excludedStat {};
    const bool haveExcluded = !excluded.isEmpty()
                              && ::stat(QFile::encodeName(excluded).constData(), &excludedStat) == 0;

    // A list of folders still to copy in place of recursion: a deep tree
    // cannot reach the stack's end, and the bound on depth is one test.
    struct Pending
    {
        QString source;
        QString target;
        QString relative; // "" for the top, else ending in '/'
        int depth;
    };
    std::vector<Pending> pending;
    pending.push_back({source, target, QString(), 0});
    while (!pending.empty()) {
        const Pending folder = pending.back();
        pending.pop_back();
        const QFileInfo folderInfo(folder.source);
        // An unreadable folder lists as empty; that copy would be silently short.
        if (!folderInfo.isReadable() || !folderInfo.isExecutable())
            return fail(CopyFailed, QStringLiteral("%1: the folder cannot be read").arg(folder.source));
        // System: pipes, sockets and devices are listed too, so none is
        // passed over without a word.
        const QFileInfoList entries = QDir(folder.source).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            if (m_cancelled.load())
                return Cancelled;
            const QString name = entry.fileName();
            const QString sourcePath = folder.source + QLatin1Char('/') + name;
            const QString targetPath = folder.target + QLatin1Char('/') + name;
            struct stat st;
            if (::lstat(QFile::encodeName(sourcePath).constData(), &st) != 0) {
                // A file that is never copied (a save's temporary) may go
                // between the listing and this look: nothing is missing then.
                if (errno == ENOENT && !entry.isDir() && !isCopiedName(name))
                    continue;
                return fail(CopyFailed, QStringLiteral("%1: cannot be read").arg(sourcePath));
            }
            if (S_ISDIR(st.st_mode)) {
                if (haveExcluded && st.st_dev == excludedStat.st_dev && st.st_ino == excludedStat.st_ino)
                    continue;
                if (folder.depth + 1 > Brendle::MaxFolderDepth)
                    return fail(CopyFailed, QStringLiteral("%1: folders nested more than %2 deep")
                                                .arg(sourcePath)
                                                .arg(Brendle::MaxFolderDepth));
                if (::mkdir(QFile::encodeName(targetPath).constData(), 0700) != 0
                    && !FileUtils::isRealDir(QFileInfo(targetPath)))
                    return fail(CopyFailed, QStringLiteral("%1: the folder cannot be created").arg(targetPath));
                pending.push_back({sourcePath, targetPath, folder.relative + name + QLatin1Char('/'),
                                   folder.depth + 1});
                continue;
            }
            if (!isCopiedName(name) || (folder.depth == 0 && isWriterLockName(name))
                || (frozen && !frozen->withJournal && Brendle::VaultLayout::isJournalName(name))) {
                LOG_D << "skipping" << name;
                emit progress(S_ISREG(st.st_mode) ? qint64(st.st_size) : 0);
                continue;
            }
            // A pipe, a device or a link where a vault file belongs would
            // leave the backup short; it is never opened.
            if (!S_ISREG(st.st_mode))
                return fail(CopyFailed, QStringLiteral("%1: not a regular file").arg(sourcePath));
            if (frozen) {
                frozen->sizes.insert(folder.relative + name, qint64(st.st_size));
                if (frozen->deferContent && folder.depth == 1
                    && isContentFile(QFileInfo(folder.source).fileName(), name)) {
                    frozen->bySource.insert(QDir::cleanPath(QFileInfo(sourcePath).absoluteFilePath()),
                                            int(frozen->files.size()));
                    frozen->files.push_back({sourcePath, targetPath, folder.relative + name, st,
                                             Frozen::File::Pending, 0, QString()});
                    continue;
                }
            }
            const int result = copy(sourcePath, targetPath, source);
            if (result != Copied) {
                // Named by the vault's file; the detail may name the copy.
                m_error = m_error.isEmpty() ? QStringLiteral("%1: cannot be copied").arg(sourcePath)
                                            : QStringLiteral("%1: cannot be copied (%2)").arg(sourcePath, m_error);
                return CopyFailed;
            }
            if (listed)
                listed->append({folder.relative + name, m_lastCopied});
        }
    }
    return Done;
}

int Backup::copy(const QString &source, const QString &target, const QString &sourceRoot)
{
    m_error.clear();
    qint64 copied = 0;
    QString error;
    // An existing target (a restore over a vault file) is replaced only by
    // a complete copy.
    const int result = copyWhole(source, target, [this](qint64 n) { emit progress(n); }, &copied, &error, sourceRoot);
    if (result != Copied) {
        fail(0, error);
        return result;
    }
    m_lastCopied = copied;
    return Copied;
}

bool Backup::isBackupFolderName(const QString &name)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(name).hasMatch())
        return false;
    // Date and time apart: a local time that a clock change skipped is
    // still the name of a backup.
    return QDate::fromString(name.left(10), QStringLiteral("yyyy-MM-dd")).isValid()
           && QTime::fromString(name.mid(11), QStringLiteral("hh-mm-ss")).isValid();
}

QDateTime Backup::backupTime(const QString &name)
{
    if (!isBackupFolderName(name))
        return QDateTime();
    // As written, without a zone: a name stands for its own wall-clock time.
    return QDateTime(QDate::fromString(name.left(10), QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(name.mid(11), QStringLiteral("hh-mm-ss")), Qt::UTC);
}

bool Backup::isComplete(const QString &folder, QString *why)
{
    QString reason;
    QByteArray iv;
    bool complete = readVaultInfo(folder, &iv, nullptr, nullptr, nullptr, false) == HeaderOk && iv.size() == IvSize;
    if (!complete)
        reason = QStringLiteral("%1/%2: no readable header").arg(folder, kInfoFileName);
    QVector<Listed> list;
    const int state = complete ? readList(folder, &list, &reason) : ListDamaged;
    if (complete && state == ListDamaged)
        complete = false;
    const QString indexFile = Brendle::VaultLayout(folder).indexFile();
    if (complete && state == ListAbsent && !isRegularOfSize(indexFile, QFileInfo(indexFile).size())) {
        // A backup made before the list was kept: its index at least.
        reason = QStringLiteral("%1/index.dat: missing").arg(folder);
        complete = false;
    }
    for (int i = 0; complete && i < list.size(); ++i) {
        if (!isRegularOfSize(folder + QLatin1Char('/') + list.at(i).path, list.at(i).size)) {
            reason = QStringLiteral("%1/%2: missing or not whole").arg(folder, list.at(i).path);
            complete = false;
        }
    }
    if (why)
        *why = reason;
    return complete;
}

int Backup::removeBackup(const QString &folder, int n)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    removeStaleWork(dir.absolutePath());
    struct Candidate
    {
        QString path;
        QString name;
        QDateTime time;
    };
    std::vector<Candidate> complete;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.section(QLatin1Char('.'), 0, 0).compare(QLatin1String("archive"), Qt::CaseInsensitive) == 0)
            continue;
        if (!isBackupFolderName(name) || !FileUtils::isRealDir(entry)) {
            LOG_D << "not a backup folder, left alone" << entry.absoluteFilePath();
            continue;
        }
        const QString path = dir.absolutePath() + QLatin1Char('/') + name;
        // Only a complete backup counts: one that failed or is damaged must
        // not push a good one out.
        if (readVaultInfo(path, nullptr, nullptr, nullptr, nullptr, false) != HeaderOk) {
            LOG_I << "incomplete backup folder left alone" << path;
            continue;
        }
        complete.push_back({path, name, backupTime(name)});
    }
    // By the date each backup has in its name: a folder's own time changes
    // whenever something in it does.
    std::sort(complete.begin(), complete.end(),
              [](const Candidate &a, const Candidate &b) { return a.time > b.time; });
    // Retention runs before the new backup is made; should that one fail,
    // the newest complete backup must still be there.
    const int keep = qMax(n - 1, 1);
    for (size_t i = size_t(keep); i < complete.size(); ++i) {
        const QString &path = complete[i].path;
        LOG_I << "removing backup folder" << path;
        // First out of sight under a hidden name in one step, then deleted
        // file by file: a kill half-way must not leave a folder that still
        // looks like a whole backup.
        const QString aside = dir.absolutePath() + QStringLiteral("/.") + complete[i].name
                              + QStringLiteral(".removing-") + randomTag();
        if (renameNoReplace(path, aside)) {
            removeWorkDelayed(aside);
            continue;
        }
        if (!QFile::remove(path + QLatin1Char('/') + kInfoFileName)) {
            LOG_E << "could not remove backup folder" << path;
            continue;
        }
        QFile::remove(path + QLatin1Char('/') + kListFileName);
        FileUtils::removeDelayed(path, false);
    }
    return 0;
}

QString Backup::newRestoreCopyPath(const QString &vaultFolder)
{
    const QFileInfo info(QDir::cleanPath(vaultFolder));
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".restore-") + randomTag();
}

QString Backup::restoreLockPath(const QString &restoreCopy)
{
    return restoreCopy + QStringLiteral(".lock");
}

void Backup::carryOver(const QString &from, const QString &into, const QSet<QString> *named)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const int prefix = from.size() + 1;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(prefix);
        // The former folder's writer lock is no file of the vault: the
        // restored vault is locked by whoever loads it.
        if (relative == RestoreMarker || isWriterLockName(relative))
            continue;
        // Its journal records changes over its own indexes, which the
        // restored ones replaced.
        if (Brendle::VaultLayout::isJournalName(relative))
            continue;
        if (named && Brendle::VaultLayout::isRemovableName(relative)
            && !named->contains(relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1)))
            continue;
        const QString target = into + QLatin1Char('/') + relative;
        const QFileInfo info(target);
        if (info.exists() || info.isSymLink())
            continue;
        if (!FileUtils::makePath(info.absolutePath())
            || ::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
            LOG_E << "could not keep" << path << "in the restored vault";
    }
}

void Backup::removeStaleRestoreCopies(const QString &vaultFolder)
{
    const QFileInfo vault(QDir::cleanPath(vaultFolder));
    if (vaultFolder.isEmpty() || vault.fileName().isEmpty())
        return;
    const QString parent = vault.absolutePath();
    const QString vaultPath = parent + QLatin1Char('/') + vault.fileName();
    const QRegularExpression form(QStringLiteral("^\\.") + QRegularExpression::escape(vault.fileName())
                                  + QStringLiteral("\\.restore-[0-9a-f]{8}(\\.swap)?$"));
    QStringList copies;
    const QFileInfoList entries =
        QDir(parent).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!FileUtils::isRealDir(entry) || !form.match(name).hasMatch())
            continue;
        const QString copy = parent + QLatin1Char('/')
                             + (name.endsWith(QLatin1String(".swap")) ? name.chopped(5) : name);
        if (!copies.contains(copy))
            copies << copy;
    }
    bool running = false;
    for (const QString &copy : qAsConst(copies)) {
        QScopedPointer<BackupWorkLock> lock(newWorkLock(copy));
        if (!lock->tryLock()) {
            running = true; // a restore of this or another instance
            continue;
        }
        for (const QString &path : {copy, copy + QStringLiteral(".swap")}) {
            if (!FileUtils::isRealDir(QFileInfo(path)))
                continue;
            if (QFileInfo::exists(path + QLatin1Char('/') + RestoreMarker)) {
                // The backup's copy, never put in place (or taken back).
                LOG_I << "removing the copy of a restore that did not finish" << path;
                if (!FileUtils::removeDir(path, false))
                    LOG_E << "could not remove" << path;
                continue;
            }
            // The former vault folder, swapped out by the restore.
            const QFileInfo now(vaultPath);
            if (!now.exists() && !now.isSymLink()) {
                LOG_I << "putting the vault folder back" << vaultPath;
                if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(vaultPath).constData()) != 0)
                    LOG_E << "could not put the vault folder back" << path;
                continue;
            }
            LOG_I << "removing the former folder of a restored vault" << path;
            carryOver(path, vaultPath);
            if (!FileUtils::removeDir(path, false))
                LOG_E << "could not remove" << path;
        }
    }
    removeOrphanLocks(parent, form);
    if (!running && QFileInfo::exists(vaultPath + QLatin1Char('/') + RestoreMarker))
        QFile::remove(vaultPath + QLatin1Char('/') + RestoreMarker);
}

int Backup::readHeader(const QString &folder, QByteArray &iv, qint32 &check, QString &vaultName,
                       VYRKey &wrappedKey)
{
    QByteArray ivBytes;
    qint32 checkValue = 0;
    QString name;
    VYRKey wrapped;
    const int result = readVaultInfo(folder, &ivBytes, &checkValue, &name, &wrapped, true);
    if (result != HeaderOk)
        return result;
    if (ivBytes.size() != IvSize) {
        LOG_E << "invalid iv in header" << folder;
        return HeaderBadIv;
    }
    iv = ivBytes;
    check = checkValue;
    vaultName = name;
    wrappedKey = wrapped;
    return HeaderOk;
}

int Backup::getVaultNameFromFile(const QString &folder, QString &vaultName)
{
    QString name;
    const int result = readVaultInfo(folder, nullptr, nullptr, &name, nullptr, true);
    if (result == HeaderOk)
        vaultName = name;
    return result;
}

qint32 Backup::keyCheck(const QByteArray &iv, const VYRKey &key)
{
    unsigned char bytes[4];
    qToLittleEndian<quint32>(VYRCryptoFile::Magic, bytes);
    char nonce[8] = {};
    std::copy_n(iv.constData(), qMin(iv.size(), 8), nonce);
    VYRKey k(key);
    VYRCrypto::encryptBuffer(reinterpret_cast<char *>(bytes), 4, 0, nonce, 1, &k);
    return qint32(qFromLittleEndian<quint32>(bytes));
}

bool Backup::checkMagic(const QByteArray &iv, qint32 check, const VYRKey &key)
{
    unsigned char bytes[4];
    qToLittleEndian<quint32>(quint32(check), bytes);
    char nonce[8] = {};
    std::copy_n(iv.constData(), qMin(iv.size(), 8), nonce);
    VYRKey k(key);
    VYRCrypto::decryptBuffer(reinterpret_cast<char *>(bytes), 4, 0, nonce, 1, &k);
    return qFromLittleEndian<quint32>(bytes) == VYRCryptoFile::Magic;
}

int Backup::checkKey(const QString &folder, const VYRKey &passwordKey, VYRKey vaultKey,
                     VYRKey &outKey)
{
    QByteArray iv;
    qint32 check = 0;
    QString name;
    VYRKey wrapped;
    if (readHeader(folder, iv, check, name, wrapped) != HeaderOk) {
        LOG_E << "readHeader failed" << folder;
        return 1;
    }
    if (checkMagic(iv, check, vaultKey)) {
        LOG_D << "the key is correct";
        outKey = vaultKey;
        return 0;
    }
    VYRKey unwrapped(wrapped);
    unwrapped.decrypt(passwordKey);
    if (checkMagic(iv, check, unwrapped)) {
        LOG_D << "the password is correct";
        outKey = unwrapped;
        return 0;
    }
    qDebug() << "Ask user password";
    return 2;
}

int Backup::checkKey(const QString &folder, const VYRKey &passwordKey, VYRKey &outKey)
{
    QByteArray iv;
    qint32 check = 0;
    QString name;
    VYRKey wrapped;
    if (readHeader(folder, iv, check, name, wrapped) != HeaderOk) {
        LOG_E << "readHeader failed" << folder;
        return 1;
    }
    VYRKey unwrapped(wrapped);
    unwrapped.decrypt(passwordKey);
    if (checkMagic(iv, check, unwrapped)) {
        LOG_D << "the password is correct";
        outKey = unwrapped;
        return 0;
    }
    return 3;
}
