#include "vaultrecordjournal.h"

#include "indexcodec.h"
#include "storeddata.h"
#include "vyrcrypto.h"
#include "vyrkey.h"
#include "vyrlogger.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char kFileMagic[8] = {'V', 'Y', 'R', 'J', 'R', 'N', 'L', '\1'};
constexpr quint32 kFormat = 1;
constexpr quint32 kEntryMagic = 0x56524a45;
constexpr quint8 kEntryKind = 1;
constexpr int kDigestSize = 32;
// Zeros written ahead of the appends, a piece at a time.
constexpr qint64 kChunk = 1024 * 1024;

std::atomic<void (*)(int)> g_appendHook{nullptr};

QByteArray header(quint64 generation, const QByteArray &digest)
{
    QByteArray h(VaultRecordJournal::HeaderSize, '\0');
    memcpy(h.data(), kFileMagic, sizeof(kFileMagic));
    qToBigEndian<quint32>(kFormat, h.data() + 8);
    qToBigEndian<quint64>(generation, h.data() + 16);
    memcpy(h.data() + 24, digest.constData(), kDigestSize);
    return h;
}

QByteArray entryHead(quint32 sequence, quint32 length)
{
    QByteArray h(VaultRecordJournal::EntryHeadSize, Qt::Uninitialized);
    qToBigEndian<quint32>(kEntryMagic, h.data());
    qToBigEndian<quint32>(sequence, h.data() + 4);
    qToBigEndian<quint32>(length, h.data() + 8);
    return h;
}

// What the tag of an entry covers besides its payload: its head, and the
// generation and index.dat it belongs to.
QByteArray associated(const QByteArray &head, quint64 generation, const QByteArray &digest)
{
    QByteArray a = head;
    char g[8];
    qToBigEndian<quint64>(generation, g);
    a.append(g, 8);
    a.append(digest);
    return a;
}

bool writeAll(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

qint64 readAt(int fd, char *data, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

bool syncData(int fd)
{
    int r;
    do {
        r = ::fdatasync(fd);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    const bool ok = r == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// The generations in the folder, by number.
std::map<quint64, QString> generations(const Brendle::VaultLayout &layout)
{
    std::map<quint64, QString> found;
    if (!layout.hasFolder())
        return found;
    const QStringList names =
        QDir(layout.folder()).entryList({QStringLiteral("journal.*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        quint64 g = 0;
        if (Brendle::VaultLayout::isJournalName(name, &g))
            found[g] = layout.file(name);
    }
    return found;
}

bool allZero(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == 0; });
}

// The entries of one generation file in order, up to the first that does
// not authenticate; false when the file does not follow the digest.
bool readGeneration(const QString &path, quint64 generation, const Brendle::RecordSeal &seal,
                    const QByteArray &digest, QList<VaultRecordJournal::Entry> *entries, QStringList *dropped)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        dropped->append(QStringLiteral("%1: cannot be read (%2)").arg(path, QString::fromLocal8Bit(strerror(errno))));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        dropped->append(QStringLiteral("%1: not a regular file").arg(path));
        return false;
    }
    const qint64 size = qMin<qint64>(st.st_size, VaultRecordJournal::MaxFileBytes);
    if (st.st_size > VaultRecordJournal::MaxFileBytes)
        dropped->append(QStringLiteral("%1: longer than %2 bytes; the rest is not read")
                            .arg(path)
                            .arg(VaultRecordJournal::MaxFileBytes));
    QByteArray head(VaultRecordJournal::HeaderSize, '\0');
    if (readAt(fd, head.data(), head.size(), 0) != head.size() || memcmp(head.constData(), kFileMagic, 8) != 0
        || qFromBigEndian<quint32>(head.constData() + 8) != kFormat
        || qFromBigEndian<quint64>(head.constData() + 16) != generation) {
        ::close(fd);
        dropped->append(QStringLiteral("%1: no journal header").arg(path));
        return false;
    }
    if (head.mid(24, kDigestSize) != digest) {
        ::close(fd);
        dropped->append(QStringLiteral("%1: follows another index.dat").arg(path));
        return false;
    }
    qint64 offset = VaultRecordJournal::HeaderSize;
    quint32 expected = 1;
    QString stop;
    while (offset + VaultRecordJournal::EntryHeadSize <= size) {
        QByteArray entryHeadBytes(VaultRecordJournal::EntryHeadSize, '\0');
        if (readAt(fd, entryHeadBytes.data(), entryHeadBytes.size(), offset) != entryHeadBytes.size()) {
            stop = QStringLiteral("cannot be read");
            break;
        }
        if (allZero(entryHeadBytes))
            break; // the zeros ahead of the appends: the end
        const quint32 magic = qFromBigEndian<quint32>(entryHeadBytes.constData());
        const quint32 sequence = qFromBigEndian<quint32>(entryHeadBytes.constData() + 4);
        const quint32 length = qFromBigEndian<quint32>(entryHeadBytes.constData() + 8);
        if (magic != kEntryMagic || sequence != expected) {
            stop = QStringLiteral("entry %1 has no valid head").arg(expected);
            break;
        }
        if (length < quint32(Brendle::RecordSeal::Overhead) || length > quint32(VaultRecordJournal::MaxEntryBytes)
            || offset + VaultRecordJournal::EntryHeadSize + qint64(length) > size) {
            stop = QStringLiteral("entry %1 has an impossible length %2").arg(expected).arg(length);
            break;
        }
        QByteArray sealed(int(length), Qt::Uninitialized);
        if (readAt(fd, sealed.data(), length, offset + VaultRecordJournal::EntryHeadSize) != qint64(length)) {
            stop = QStringLiteral("entry %1 cannot be read").arg(expected);
            break;
        }
        QByteArray plain;
        VaultRecordJournal::Entry entry;
        if (!seal.open(sealed, associated(entryHeadBytes, generation, digest), &plain)) {
            stop = QStringLiteral("entry %1 does not authenticate").arg(expected);
            break;
        }
        if (!VaultRecordJournal::decodeEntry(plain, &entry)) {
            stop = QStringLiteral("entry %1 is damaged").arg(expected);
            break;
        }
        entries->append(entry);
        offset += VaultRecordJournal::EntryHeadSize + length;
        ++expected;
    }
    if (stop.isEmpty() && offset < size) {
        // Past the last entry there must be nothing but zeros.
        QByteArray rest(int(qMin<qint64>(size - offset, 1 << 20)), '\0');
        for (qint64 at = offset; at < size && stop.isEmpty(); at += rest.size()) {
            const qint64 n = readAt(fd, rest.data(), qMin<qint64>(rest.size(), size - at), at);
            if (!allZero(rest.left(int(n))))
                stop = QStringLiteral("bytes after entry %1").arg(expected - 1);
        }
    }
    ::close(fd);
    if (!stop.isEmpty())
        dropped->append(QStringLiteral("%1: %2; dropped from offset %3 on").arg(path, stop).arg(offset));
    return true;
}
} // namespace

VaultRecordJournal::~VaultRecordJournal()
{
    closeFile();
}

void VaultRecordJournal::setAppendHook(void (*hook)(int stage))
{
    g_appendHook.store(hook);
}

QByteArray VaultRecordJournal::encodeEntry(const Entry &entry)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Brendle::IndexCodec::setFormat(out);
    out << kEntryKind << qint32(entry.chain.size());
    for (const QUuid &id : entry.chain)
        out << id;
    out << qint32(entry.upserts.size());
    for (const Upsert &u : entry.upserts)
        out << qint32(u.level) << u.record;
    out << qint32(entry.contents.size());
    for (const Content &c : entry.contents)
        out << c.id << c.bytes;
    return out.status() == QDataStream::Ok ? bytes : QByteArray();
}

namespace {
// Reads the payload of an entry with every length checked against what is
// left and against its bound before anything is allocated.
class EntryReader
{
public:
    explicit EntryReader(const QByteArray &bytes) : m_p(bytes.constData()), m_end(bytes.constData() + bytes.size()) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_p == m_end; }
    quint8 byte()
    {
        if (!take(1))
            return 0;
        return quint8(m_p[-1]);
    }
    qint32 int32()
    {
        if (!take(4))
            return 0;
        return qFromBigEndian<qint32>(m_p - 4);
    }
    QUuid uuid()
    {
        if (!take(16))
            return QUuid();
        return QUuid::fromRfc4122(QByteArray::fromRawData(m_p - 16, 16));
    }
    QByteArray bytes(int bound)
    {
        const qint32 n = int32();
        if (!m_ok || n < 0 || n > bound || !take(n)) {
            m_ok = false;
            return QByteArray();
        }
        return QByteArray(m_p - n, n);
    }

private:
    bool take(qint64 n)
    {
        if (!m_ok || n > m_end - m_p) {
            m_ok = false;
            return false;
        }
        m_p += n;
        return true;
    }
    const char *m_p;
    const char *m_end;
    bool m_ok = true;
};
} // namespace

bool VaultRecordJournal::decodeEntry(const QByteArray &bytes, Entry *entry)
{
    EntryReader in(bytes);
    const quint8 kind = in.byte();
    const qint32 chain = in.int32();
    if (!in.ok() || kind != kEntryKind || chain < 0 || chain > MaxChain)
        return false;
    Entry e;
    for (qint32 i = 0; i < chain; ++i) {
        const QUuid id = in.uuid();
        if (!in.ok() || id.isNull())
            return false;
        e.chain.append(id);
    }
    const qint32 upserts = in.int32();
    if (!in.ok() || upserts < 0 || upserts > MaxUpserts)
        return false;
    for (qint32 i = 0; i < upserts; ++i) {
        Upsert u;
        u.level = in.int32();
        u.record = in.bytes(MaxEntryBytes);
        if (!in.ok() || u.level < 0 || u.level > chain || u.record.isEmpty())
            return false;
        e.upserts.append(u);
    }
    const qint32 contents = in.int32();
    if (!in.ok() || contents < 0 || contents > MaxUpserts)
        return false;
    for (qint32 i = 0; i < contents; ++i) {
        Content c;
        c.id = in.uuid();
        c.bytes = in.bytes(MaxInlineContent);
        if (!in.ok() || c.id.isNull())
            return false;
        e.contents.append(c);
    }
    if (!in.atEnd())
        return false;
    *entry = e;
    return true;
}

QByteArray VaultRecordJournal::digestOf(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    return QByteArray::fromHex(VYRCrypto::fileDigest(path, size));
}

VaultRecordJournal::Replay VaultRecordJournal::read(const Brendle::VaultLayout &layout, const VYRKey &key,
                                                    const QByteArray &indexDigest)
{
    Replay replay;
    const Brendle::RecordSeal seal(key);
    for (const auto &g : generations(layout)) {
        replay.lastGeneration = qMax(replay.lastGeneration, g.first);
        if (indexDigest.size() != kDigestSize) {
            replay.dropped.append(QStringLiteral("%1: index.dat could not be read").arg(g.second));
            continue;
        }
        readGeneration(g.second, g.first, seal, indexDigest, &replay.entries, &replay.dropped);
    }
    return replay;
}

void VaultRecordJournal::start(const Brendle::VaultLayout &layout, const VYRKey &key, const QByteArray &indexDigest,
                               quint64 after)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    closeFile();
    m_layout = layout;
    m_seal.reset(new Brendle::RecordSeal(key));
    m_digest = indexDigest;
    m_generation = after + 1;
    m_oldest = 1;
    m_broken = !m_seal->isValid() || indexDigest.size() != kDigestSize;
}

void VaultRecordJournal::stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_syncing; });
    closeFile();
    m_broken = true;
}

bool VaultRecordJournal::usable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_broken;
}

void VaultRecordJournal::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_tail = m_allocated = 0;
    m_sequence = m_synced = 0;
}

bool VaultRecordJournal::extendTo(qint64 end)
{
    if (end <= m_allocated)
        return true;
    const qint64 target = qMin(MaxFileBytes, ((end + kChunk - 1) / kChunk) * kChunk);
    if (end > target)
        return false;
    // Zeros written, not just reserved: an append then overwrites blocks
    // the file system has already written, and its fdatasync has no
    // metadata to commit.
    static const QByteArray zeros(int(kChunk), '\0');
    for (qint64 at = m_allocated; at < target; at += kChunk) {
        if (!writeAll(m_fd, zeros.constData(), qMin(kChunk, target - at), at))
            return false;
    }
    if (!syncData(m_fd))
        return false;
    m_allocated = target;
    return true;
}

bool VaultRecordJournal::openGeneration(std::unique_lock<std::mutex> &)
{
    const QString path = m_layout.journalFile(m_generation);
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        LOG_E << "cannot make the journal" << path << strerror(errno);
        return false;
    }
    const QByteArray h = header(m_generation, m_digest);
    m_allocated = 0;
    // The name is durable before any entry relies on it.
    if (!extendTo(HeaderSize + 1) || !writeAll(m_fd, h.constData(), h.size(), 0) || !syncData(m_fd)
        || !syncFolder(m_layout.folder())) {
        LOG_E << "cannot make the journal" << path << strerror(errno);
        ::close(m_fd);
        m_fd = -1;
        QFile::remove(path);
        return false;
    }
    m_tail = HeaderSize;
    m_sequence = m_synced = 0;
    return true;
}

quint64 VaultRecordJournal::generation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation;
}

int VaultRecordJournal::append(const Entry &entry, quint64 generation)
{
    const QByteArray plain = encodeEntry(entry);
    if (plain.isEmpty() || plain.size() > MaxEntryBytes - Brendle::RecordSeal::Overhead)
        return 1;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_folding; });
    if (m_broken)
        return 1;
    if (generation != 0 && generation != m_generation)
        return 2;
    if (m_fd < 0 && !openGeneration(lock)) {
        m_broken = true;
        return 1;
    }
    const quint32 sequence = m_sequence + 1;
    const quint32 length = quint32(plain.size() + Brendle::RecordSeal::Overhead);
    const QByteArray head = entryHead(sequence, length);
    const QByteArray sealed = m_seal->seal(plain, associated(head, m_generation, m_digest));
    const qint64 end = m_tail + EntryHeadSize + sealed.size();
    // An entry that could not go whole leaves the journal broken: one
    // written after it would never be read.
    if (sealed.size() != int(length) || !extendTo(end + EntryHeadSize)
        || !writeAll(m_fd, (head + sealed).constData(), EntryHeadSize + sealed.size(), m_tail)) {
        LOG_E << "cannot append to the journal" << m_layout.journalFile(m_generation) << strerror(errno);
        m_broken = true;
        return 1;
    }
    m_tail = end;
    m_sequence = sequence;
    if (auto hook = g_appendHook.load())
        hook(0);
    // One fdatasync serves every entry written before it: a thread that
    // finds one running waits and, when its entry came too late for it,
    // runs the next.
    while (m_synced < sequence) {
        if (m_broken)
            return 1;
        if (m_syncing) {
            m_changed.wait(lock);
            continue;
        }
        m_syncing = true;
        const quint32 target = m_sequence;
        const int fd = m_fd;
        lock.unlock();
        const bool ok = syncData(fd);
        lock.lock();
        m_syncing = false;
        if (ok)
            m_synced = qMax(m_synced, target);
        else {
            LOG_E << "cannot sync the journal" << m_layout.journalFile(m_generation) << strerror(errno);
            m_broken = true;
        }
        m_changed.notify_all();
    }
    if (auto hook = g_appendHook.load())
        hook(1);
    return 0;
}

void VaultRecordJournal::beginFold()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_folding; });
    m_folding = true;
    // Entries written are synced first: their file may go at the end.
    m_changed.wait(lock, [this] { return !m_syncing && (m_broken || m_synced >= m_sequence); });
}

void VaultRecordJournal::endFold(const QByteArray &newDigest, bool removeOld, const Brendle::VaultLayout &layout,
                                 const VYRKey &key)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_seal && newDigest.size() == kDigestSize) {
        m_layout = layout;
        m_seal.reset(new Brendle::RecordSeal(key));
        const auto found = generations(layout);
        m_generation = found.empty() ? 0 : found.rbegin()->first;
    }
    if (newDigest.size() == kDigestSize) {
        closeFile();
        m_digest = newDigest;
        ++m_generation;
        // The seal may be missing when the journal never started (a
        // vault of an older version): it stays unusable then.
        m_broken = !m_seal || !m_seal->isValid();
        if (removeOld) {
            for (const auto &g : generations(m_layout)) {
                if (g.first < m_generation)
                    QFile::remove(g.second);
            }
        }
    }
    m_folding = false;
    m_changed.notify_all();
}

void VaultRecordJournal::removeAll(const Brendle::VaultLayout &layout)
{
    for (const auto &g : generations(layout))
        QFile::remove(g.second);
}

bool VaultRecordJournal::anyIn(const Brendle::VaultLayout &layout)
{
    return !generations(layout).empty();
}
