#include "vaultrecordjournal.h"

#include "fileutils.h"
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
#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char kFileMagic[8] = {'V', 'Y', 'R', 'J', 'R', 'N', 'L', '\1'};
// 1: a header of 64 bytes naming the index.dat the generation follows;
// 2: 128 bytes, with room for the index.dat a save wrote while appends
// went on (its successor), sealed.
constexpr quint32 kFormat = 2;
constexpr quint32 kFirstFormat = 1;
constexpr int kFirstHeaderSize = 64;
constexpr quint32 kEntryMagic = 0x56524a45;
// 1: a chain, upserts and content copies (an fsync's); 2: also a change
// of the tree as it happened, with removals, moves and written files.
constexpr quint8 kEntryKind = 1;
constexpr quint8 kChangeKind = 2;
constexpr int kBootIdSize = 16;
constexpr int kDigestSize = 32;
constexpr int kBaseAt = 24;
constexpr int kSuccessorAt = kBaseAt + kDigestSize;
constexpr int kSuccessorSealAt = kSuccessorAt + kDigestSize;
static_assert(kSuccessorSealAt + Brendle::RecordSeal::Overhead <= VaultRecordJournal::HeaderSize,
              "the successor and its seal fit the header");
// Zeros written ahead of the appends, a piece at a time.
constexpr qint64 kChunk = 1024 * 1024;
// A generation made ahead of time gets room for twice what the one before
// it took, within these bounds.
constexpr qint64 kLeastAhead = kChunk;
constexpr qint64 kMostAhead = 16 * kChunk;
// Less room than this ahead of the appends: the next piece of zeros is
// written beside them.
constexpr qint64 kFillAhead = kChunk / 2;
// The most zeros a generation holds after its last entry: a file made
// ahead with the most room, or a piece written ahead while the file was
// given up.
constexpr qint64 kMostZerosAfter = kMostAhead + 2 * kChunk;

std::atomic<void (*)(int)> g_appendHook{nullptr};

QByteArray header(quint64 generation, const QByteArray &digest)
{
    QByteArray h(VaultRecordJournal::HeaderSize, '\0');
    memcpy(h.data(), kFileMagic, sizeof(kFileMagic));
    qToBigEndian<quint32>(kFormat, h.data() + 8);
    qToBigEndian<quint64>(generation, h.data() + 16);
    memcpy(h.data() + kBaseAt, digest.constData(), kDigestSize);
    return h;
}

// What the seal of a successor covers: the generation, the index.dat it
// follows and the successor itself, so that none can be swapped in from
// another file.
QByteArray successorAssociated(quint64 generation, const QByteArray &base, const QByteArray &successor)
{
    QByteArray a("successor");
    char g[8];
    qToBigEndian<quint64>(generation, g);
    a.append(g, 8);
    a.append(base);
    a.append(successor);
    return a;
}

// The successor and its seal as they stand in the header; empty when no
// seal could be made.
QByteArray successorBytes(const Brendle::RecordSeal &seal, quint64 generation, const QByteArray &base,
                          const QByteArray &successor)
{
    const QByteArray sealed = seal.seal(QByteArray(), successorAssociated(generation, base, successor));
    if (sealed.size() != Brendle::RecordSeal::Overhead)
        return QByteArray();
    return successor + sealed;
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

// A vault numbers its generations one a save from 1: never near this,
// and the one after any of these still has a name (of 19 digits at most).
constexpr quint64 kLastGeneration = 999999999999999999ull;

// The generations in the folder, by number; names numbered past those a
// vault gives, in *beyond.
std::map<quint64, QString> generations(const Brendle::VaultLayout &layout, QStringList *beyond = nullptr)
{
    std::map<quint64, QString> found;
    if (!layout.hasFolder())
        return found;
    const QStringList names =
        QDir(layout.folder()).entryList({QStringLiteral("journal.*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        quint64 g = 0;
        if (!Brendle::VaultLayout::isJournalName(name, &g))
            continue;
        if (g <= kLastGeneration)
            found[g] = layout.file(name);
        else if (beyond)
            beyond->append(layout.file(name));
    }
    return found;
}

bool allZero(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == 0; });
}

// What one load reads of the generations, against the bounds of a load.
struct LoadBudget
{
    qint64 read = 0;
    bool spent = false;

    // Reads as FileUtils::readAllAt does, counting the bytes.
    qint64 readAt(int fd, char *data, qint64 length, qint64 offset)
    {
        const qint64 n = Brendle::FileUtils::readAllAt(fd, data, length, offset);
        if (n > 0)
            read += n;
        return n;
    }
    // Whether length bytes more stay within the bound of a load; once one
    // does not, nothing more is read.
    bool allows(qint64 length)
    {
        spent = spent || read + length > VaultRecordJournal::MaxLoadBytes;
        return !spent;
    }
};

// Where the bytes after offset that are not a hole start: a sparse file
// is not read for its holes. size when there are none before it.
qint64 nextData(int fd, qint64 offset, qint64 size)
{
    const off_t at = ::lseek(fd, offset, SEEK_DATA);
    if (at < 0)
        return errno == ENXIO ? size : offset;
    return qMin<qint64>(qMax<qint64>(at, offset), size);
}

// A generation that follows another index.dat (a save folded it, and a
// kill came before it was removed) is still the vault's when what it holds
// authenticates with the vault's key: its successor or its first entry.
bool sealedByVault(int fd, const QByteArray &head, qint64 headSize, quint32 format, quint64 generation,
                   const Brendle::RecordSeal &seal, qint64 size)
{
    const QByteArray base = head.mid(kBaseAt, kDigestSize);
    QByteArray plain;
    if (format == kFormat) {
        const QByteArray successor = head.mid(kSuccessorAt, kDigestSize);
        if (!allZero(successor)
            && seal.open(head.mid(kSuccessorSealAt, Brendle::RecordSeal::Overhead),
                         successorAssociated(generation, base, successor), &plain))
            return true;
    }
    QByteArray entryHeadBytes(VaultRecordJournal::EntryHeadSize, '\0');
    if (headSize + VaultRecordJournal::EntryHeadSize > size
        || Brendle::FileUtils::readAllAt(fd, entryHeadBytes.data(), entryHeadBytes.size(), headSize)
               != entryHeadBytes.size())
        return false;
    const quint32 length = qFromBigEndian<quint32>(entryHeadBytes.constData() + 8);
    if (qFromBigEndian<quint32>(entryHeadBytes.constData()) != kEntryMagic
        || qFromBigEndian<quint32>(entryHeadBytes.constData() + 4) != 1
        || length < quint32(Brendle::RecordSeal::Overhead) || length > quint32(VaultRecordJournal::MaxEntryBytes)
        || headSize + VaultRecordJournal::EntryHeadSize + qint64(length) > size)
        return false;
    QByteArray sealed(int(length), Qt::Uninitialized);
    return Brendle::FileUtils::readAllAt(fd, sealed.data(), length, headSize + VaultRecordJournal::EntryHeadSize)
               == qint64(length)
           && seal.open(sealed, associated(entryHeadBytes, generation, base), &plain);
}

enum class GenerationRead { NotOurs, Refused, Read };

// One generation file. NotOurs when it is no generation that follows the
// digest; Refused when it follows the digest but entries are not wanted
// (past the bounds of a load); else its entries in order, up to the first
// that does not authenticate, within the budget. *own: the file is one of
// the vault's generations that this load read (it follows the digest, or
// an older index.dat and authenticates).
GenerationRead readGeneration(const QString &path, quint64 generation, const Brendle::RecordSeal &seal,
                              const QByteArray &digest, bool wanted, LoadBudget *budget,
                              QList<VaultRecordJournal::Entry> *entries, QStringList *dropped, bool *own)
{
    *own = false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        dropped->append(QStringLiteral("%1: cannot be read (%2)").arg(path, QString::fromLocal8Bit(strerror(errno))));
        return GenerationRead::NotOurs;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        dropped->append(QStringLiteral("%1: not a regular file").arg(path));
        return GenerationRead::NotOurs;
    }
    QByteArray head(VaultRecordJournal::HeaderSize, '\0');
    const qint64 headRead = budget->readAt(fd, head.data(), head.size(), 0);
    const quint32 format = headRead >= kFirstHeaderSize ? qFromBigEndian<quint32>(head.constData() + 8) : 0;
    const qint64 headSize = format == kFirstFormat ? kFirstHeaderSize : VaultRecordJournal::HeaderSize;
    if (headRead < headSize || memcmp(head.constData(), kFileMagic, 8) != 0
        || (format != kFormat && format != kFirstFormat) || qFromBigEndian<quint64>(head.constData() + 16) != generation) {
        ::close(fd);
        dropped->append(QStringLiteral("%1: no journal header").arg(path));
        return GenerationRead::NotOurs;
    }
    // The entries are sealed with the index.dat the generation started
    // from; a save that wrote another while appends went on named it as
    // the successor, and the entries then hold over that one too.
    const QByteArray base = head.mid(kBaseAt, kDigestSize);
    bool follows = base == digest;
    if (!follows && format == kFormat) {
        const QByteArray successor = head.mid(kSuccessorAt, kDigestSize);
        QByteArray none;
        follows = successor == digest
                  && seal.open(head.mid(kSuccessorSealAt, Brendle::RecordSeal::Overhead),
                               successorAssociated(generation, base, successor), &none);
    }
    if (!follows) {
        *own = sealedByVault(fd, head, headSize, format, generation, seal,
                             qMin<qint64>(st.st_size, VaultRecordJournal::MaxFileBytes));
        ::close(fd);
        dropped->append(QStringLiteral("%1: follows another index.dat").arg(path));
        return GenerationRead::NotOurs;
    }
    // A generation past the bounds is not read, and so not the fold's to
    // remove.
    if (!wanted) {
        ::close(fd);
        return GenerationRead::Refused;
    }
    *own = true;
    const qint64 size = qMin<qint64>(st.st_size, VaultRecordJournal::MaxFileBytes);
    if (st.st_size > VaultRecordJournal::MaxFileBytes)
        dropped->append(QStringLiteral("%1: longer than %2 bytes; the rest is not read")
                            .arg(path)
                            .arg(VaultRecordJournal::MaxFileBytes));
    qint64 offset = headSize;
    quint32 expected = 1;
    QString stop;
    while (offset + VaultRecordJournal::EntryHeadSize <= size) {
        QByteArray entryHeadBytes(VaultRecordJournal::EntryHeadSize, '\0');
        if (budget->readAt(fd, entryHeadBytes.data(), entryHeadBytes.size(), offset) != entryHeadBytes.size()) {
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
        if (!budget->allows(length)) {
            stop = QStringLiteral("entry %1 is past the %2 bytes one load reads").arg(expected).arg(
                VaultRecordJournal::MaxLoadBytes);
            break;
        }
        QByteArray sealed(int(length), Qt::Uninitialized);
        if (budget->readAt(fd, sealed.data(), length, offset + VaultRecordJournal::EntryHeadSize) != qint64(length)) {
            stop = QStringLiteral("entry %1 cannot be read").arg(expected);
            break;
        }
        QByteArray plain;
        VaultRecordJournal::Entry entry;
        if (!seal.open(sealed, associated(entryHeadBytes, generation, base), &plain)) {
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
    // Past the last entry there must be nothing but zeros, the room written
    // ahead of the appends, which is never more than kMostZerosAfter: what
    // lies beyond is not read (holes are not read at all). A generation
    // without entries holds nothing whatever follows.
    const qint64 zerosEnd = qMin(size, offset + kMostZerosAfter);
    if (stop.isEmpty() && expected > 1) {
        QByteArray rest(int(qMin<qint64>(kChunk, qMax<qint64>(zerosEnd - offset, 0))), '\0');
        for (qint64 at = nextData(fd, offset, zerosEnd); at < zerosEnd && stop.isEmpty();) {
            const qint64 n = budget->readAt(fd, rest.data(), qMin<qint64>(rest.size(), zerosEnd - at), at);
            if (n <= 0)
                break;
            if (!allZero(rest.left(int(n))))
                stop = QStringLiteral("bytes after entry %1").arg(expected - 1);
            at = nextData(fd, at + n, zerosEnd);
        }
    }
    ::close(fd);
    if (!stop.isEmpty())
        dropped->append(QStringLiteral("%1: %2; dropped from offset %3 on").arg(path, stop).arg(offset));
    else if (size > zerosEnd)
        dropped->append(QStringLiteral("%1: %2 bytes past its last entry, more than the room kept ahead of the "
                                       "appends; not read")
                            .arg(path)
                            .arg(size - offset));
    return GenerationRead::Read;
}
} // namespace

VaultRecordJournal::~VaultRecordJournal()
{
    if (m_filler.joinable())
        m_filler.join();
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
    // An fsync's entry keeps the first kind, byte for byte.
    const quint8 kind = entry.change || !entry.removals.isEmpty() || !entry.moves.isEmpty() || !entry.written.isEmpty()
                            ? kChangeKind
                            : kEntryKind;
    if (entry.upserts.size() > MaxUpserts || entry.removals.size() > MaxUpserts || entry.moves.size() > MaxUpserts
        || entry.written.size() > MaxUpserts || entry.chain.size() > MaxChain)
        return QByteArray();
    out << kind << qint32(entry.chain.size());
    for (const QUuid &id : entry.chain)
        out << id;
    out << qint32(entry.upserts.size());
    for (const Upsert &u : entry.upserts)
        out << qint32(u.level) << u.record;
    out << qint32(entry.contents.size());
    for (const Content &c : entry.contents)
        out << c.id << c.bytes;
    if (kind == kChangeKind) {
        out << quint8(entry.change ? 1 : 0) << qint32(entry.removals.size());
        for (const QUuid &id : entry.removals)
            out << id;
        out << qint32(entry.moves.size());
        for (const Move &m : entry.moves)
            out << m.id << m.from;
        out << qint32(entry.written.size());
        for (const QUuid &id : entry.written)
            out << id;
        QByteArray boot = entry.boot.left(kBootIdSize);
        boot.append(QByteArray(kBootIdSize - boot.size(), '\0'));
        out.writeRawData(boot.constData(), kBootIdSize);
    }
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
    if (!in.ok() || (kind != kEntryKind && kind != kChangeKind) || chain < 0 || chain > MaxChain)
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
    if (kind == kChangeKind) {
        const quint8 flags = in.byte();
        if (!in.ok() || flags > 1)
            return false;
        e.change = flags == 1;
        const auto ids = [&in](QList<QUuid> *out) {
            const qint32 n = in.int32();
            if (!in.ok() || n < 0 || n > MaxUpserts)
                return false;
            for (qint32 i = 0; i < n; ++i) {
                const QUuid id = in.uuid();
                if (!in.ok() || id.isNull())
                    return false;
                out->append(id);
            }
            return true;
        };
        if (!ids(&e.removals))
            return false;
        const qint32 moves = in.int32();
        if (!in.ok() || moves < 0 || moves > MaxUpserts)
            return false;
        for (qint32 i = 0; i < moves; ++i) {
            Move m;
            m.id = in.uuid();
            m.from = in.uuid();
            if (!in.ok() || m.id.isNull() || m.from.isNull())
                return false;
            e.moves.append(m);
        }
        if (!ids(&e.written))
            return false;
        for (int i = 0; i < kBootIdSize; ++i)
            e.boot.append(char(in.byte()));
        if (!in.ok())
            return false;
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
    LoadBudget budget;
    int looked = 0;
    int read = 0;
    QStringList beyond;
    const auto found = generations(layout, &beyond);
    // Appends go on after the highest generation found: one numbered too
    // high would have the next named as no generation is.
    for (const QString &path : qAsConst(beyond))
        replay.dropped.append(QStringLiteral("%1: numbered past the generations a vault makes; not read").arg(path));
    for (const auto &g : found) {
        replay.lastGeneration = qMax(replay.lastGeneration, g.first);
        if (indexDigest.size() != kDigestSize) {
            replay.dropped.append(QStringLiteral("%1: index.dat could not be read").arg(g.second));
            continue;
        }
        // A vault leaves a few generations; a folder that holds more was
        // given them from outside, and a load does not wait for them.
        if (looked == MaxGenerationFiles) {
            replay.dropped.append(
                QStringLiteral("%1: more than %2 journal files; not read").arg(g.second).arg(MaxGenerationFiles));
            continue;
        }
        ++looked;
        // Only a generation that gave entries counts: a file without any
        // costs its header and its first entry.
        const bool wanted = read < MaxGenerations && !budget.spent;
        const int before = replay.entries.size();
        bool own = false;
        const GenerationRead r = readGeneration(g.second, g.first, seal, indexDigest, wanted, &budget,
                                                &replay.entries, &replay.dropped, &own);
        if (own)
            replay.read.append(g.first);
        if (r == GenerationRead::Refused)
            replay.dropped.append(budget.spent ? QStringLiteral("%1: past the %2 bytes one load reads; not read")
                                                     .arg(g.second)
                                                     .arg(MaxLoadBytes)
                                               : QStringLiteral("%1: more than %2 generations follow index.dat; "
                                                                "not read")
                                                     .arg(g.second)
                                                     .arg(MaxGenerations));
        else if (replay.entries.size() > before)
            ++read;
    }
    replay.bytesRead = budget.read;
    return replay;
}

void VaultRecordJournal::start(const Brendle::VaultLayout &layout, const VYRKey &key, const QByteArray &indexDigest,
                               quint64 after, const QList<quint64> &read)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_syncing && !m_switching && !m_preparing; });
    closeFile();
    m_layout = layout;
    m_seal.reset(new Brendle::RecordSeal(key));
    m_digest = m_nextBase = indexDigest;
    m_successor.clear();
    m_generation = after + 1;
    m_known = read;
    m_fold = 0;
    m_serialising = false;
    ++m_ticket;
    m_broken = !m_seal->isValid() || indexDigest.size() != kDigestSize;
    m_copies.clear();
    m_copiesWritten.clear();
}

bool VaultRecordJournal::holdsCopy(const QUuid &file) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_copies.contains(file);
}

void VaultRecordJournal::holdCopies(const QList<QUuid> &files)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Below the generation appends go to: the next durable fold removes
    // the generations they are in.
    for (const QUuid &id : files)
        m_copies.insert(id, {m_generation - 1, 0});
}

void VaultRecordJournal::stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_syncing && !m_switching && !m_preparing; });
    // A generation made ahead that took no entry holds nothing: a vault at
    // rest keeps no file of it.
    const bool unused = m_fd >= 0 && m_sequence == 0;
    closeFile();
    if (unused)
        QFile::remove(m_layout.journalFile(m_generation));
    m_broken = true;
    // The seal's key opens and forges the entries on the disk: it goes with
    // the vault key (a load starts with a new one).
    m_seal.reset();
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
    ++m_fileSerial;
    m_tail = m_allocated = 0;
    m_sequence = 0;
}

namespace {
// Zeros from `from` up to `to`, written, not just reserved: an append then
// overwrites blocks the file system has already written, and its
// fdatasync has no metadata to commit.
bool fillZeros(int fd, qint64 from, qint64 to)
{
    static const QByteArray zeros(int(kChunk), '\0');
    for (qint64 at = from; at < to; at += kChunk) {
        if (!Brendle::FileUtils::writeAllAt(fd, zeros.constData(), qMin(kChunk, to - at), at))
            return false;
    }
    return syncData(fd);
}

// A new generation file: its header and `size` bytes of zeros on the disk,
// and its name in the folder. -1 when it could not be made (nothing is
// left behind then).
int makeGeneration(const Brendle::VaultLayout &layout, const Brendle::RecordSeal &seal, quint64 generation,
                   const QByteArray &base, const QByteArray &successor, qint64 size)
{
    const QString path = layout.journalFile(generation);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        LOG_E << "cannot make the journal" << path << strerror(errno);
        return -1;
    }
    QByteArray h = header(generation, base);
    bool ok = true;
    if (!successor.isEmpty()) {
        const QByteArray s = successorBytes(seal, generation, base, successor);
        ok = !s.isEmpty();
        h.replace(kSuccessorAt, s.size(), s);
    }
    // The name is durable before any entry relies on it.
    ok = ok && Brendle::FileUtils::writeAllAt(fd, h.constData(), h.size(), 0) && fillZeros(fd, h.size(), size)
         && syncFolder(layout.folder());
    if (!ok) {
        LOG_E << "cannot make the journal" << path << strerror(errno);
        ::close(fd);
        QFile::remove(path);
        return -1;
    }
    return fd;
}

// The file of a generation made ahead and never appended to, taken on by
// the next generation: its header is rewritten for it, then the name moves
// on. What follows the header is zeros on the disk already, so the first
// fsync after an idle save finds its file ready. A kill before the rename
// leaves a file whose header does not match its name: a load drops it and
// the next durable save removes it; it holds no entry. The descriptor, or
// -1 when it could not be done (closed then).
int renumberGeneration(const Brendle::VaultLayout &layout, int fd, quint64 from, quint64 to, const QByteArray &base)
{
    const QByteArray h = header(to, base);
    const QByteArray oldName = QFile::encodeName(layout.journalFile(from));
    const QByteArray newName = QFile::encodeName(layout.journalFile(to));
    bool ok = Brendle::FileUtils::writeAllAt(fd, h.constData(), h.size(), 0) && syncData(fd);
    // Never over a file of that name (an outside one, say).
    const bool renamed = ok && ::renameat2(AT_FDCWD, oldName.constData(), AT_FDCWD, newName.constData(), RENAME_NOREPLACE) == 0;
    if (renamed && syncFolder(layout.folder()))
        return fd;
    if (renamed)
        ::rename(newName.constData(), oldName.constData());
    ::close(fd);
    return -1;
}

// Room for a generation that follows one of `used` bytes.
qint64 roomAfter(qint64 used)
{
    const qint64 wanted = ((2 * used + kChunk - 1) / kChunk) * kChunk;
    return qBound(kLeastAhead, wanted, kMostAhead);
}
} // namespace

bool VaultRecordJournal::extendTo(qint64 end)
{
    if (end <= m_allocated)
        return true;
    const qint64 target = qMin(MaxFileBytes, ((end + kChunk - 1) / kChunk) * kChunk);
    if (end > target || !fillZeros(m_fd, m_allocated, target))
        return false;
    m_allocated = target;
    return true;
}

void VaultRecordJournal::fillAhead()
{
    if (m_filling || m_fd < 0 || m_allocated - m_tail >= kFillAhead || m_allocated >= MaxFileBytes)
        return;
    // The thread of the last piece has ended its work by now: it cleared
    // m_filling under the lock as its last step.
    if (m_filler.joinable())
        m_filler.join();
    const int fd = ::dup(m_fd);
    if (fd < 0)
        return; // the appends fill it themselves then
    const qint64 from = m_allocated;
    const qint64 to = qMin(MaxFileBytes, from + kChunk);
    const quint64 serial = m_fileSerial;
    m_filling = true;
    try {
        m_filler = std::thread([this, fd, from, to, serial] {
            if (auto hook = g_appendHook.load())
                hook(2);
            const bool ok = fillZeros(fd, from, to);
            ::close(fd);
            std::lock_guard<std::mutex> lock(m_mutex);
            // A file given up meanwhile keeps what was written to it: zeros
            // after its last entry, which a load reads as its end.
            if (ok && serial == m_fileSerial && m_allocated == from)
                m_allocated = to;
            m_filling = false;
            m_changed.notify_all();
        });
    } catch (const std::system_error &) {
        ::close(fd);
        m_filling = false;
    }
}

bool VaultRecordJournal::openGeneration(std::unique_lock<std::mutex> &)
{
    m_fd = makeGeneration(m_layout, *m_seal, m_generation, m_digest, m_successor, kLeastAhead);
    if (m_fd < 0)
        return false;
    m_known.append(m_generation);
    m_allocated = kLeastAhead;
    m_tail = HeaderSize;
    m_sequence = 0;
    return true;
}

quint64 VaultRecordJournal::generation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation;
}

quint64 VaultRecordJournal::ticket() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ticket;
}

bool VaultRecordJournal::syncOnce(std::unique_lock<std::mutex> &lock)
{
    m_syncing = true;
    const quint64 target = m_written;
    const int fd = m_fd;
    lock.unlock();
    bool ok;
    {
        const Brendle::FileUtils::AwaitedSync awaited;
        ok = syncData(fd);
    }
    lock.lock();
    m_syncing = false;
    if (ok)
        m_durable = qMax(m_durable, target);
    else {
        LOG_E << "cannot sync the journal" << m_layout.journalFile(m_generation) << strerror(errno);
        m_broken = true;
    }
    m_changed.notify_all();
    return ok;
}

bool VaultRecordJournal::syncShared(std::unique_lock<std::mutex> &lock, quint64 ticket)
{
    // One fdatasync serves every entry written before it: a thread that
    // finds one running waits and, when its entry came too late for it,
    // runs the next.
    while (m_durable < ticket) {
        if (m_broken)
            return false;
        if (m_syncing) {
            m_changed.wait(lock);
            continue;
        }
        syncOnce(lock);
    }
    return true;
}

quint64 VaultRecordJournal::write(const Entry &entry, quint64 ticket, bool waitForTree, bool *moved)
{
    if (moved)
        *moved = false;
    const QByteArray plain = encodeEntry(entry);
    if (plain.isEmpty() || plain.size() > MaxEntryBytes - Brendle::RecordSeal::Overhead)
        return 0;
    const qint64 needed = EntryHeadSize + plain.size() + Brendle::RecordSeal::Overhead + EntryHeadSize;
    std::unique_lock<std::mutex> lock(m_mutex);
    // An entry that reaches past the zeros being written waits for them.
    m_changed.wait(lock, [this, needed, waitForTree] {
        return !m_switching && !(waitForTree && m_serialising) && !(m_filling && m_tail + needed > m_allocated);
    });
    if (m_broken)
        return 0;
    if (ticket != 0 && ticket != m_ticket) {
        if (moved)
            *moved = true;
        return 0;
    }
    if (m_fd < 0 && !openGeneration(lock)) {
        m_broken = true;
        return 0;
    }
    const quint32 sequence = m_sequence + 1;
    const quint32 length = quint32(plain.size() + Brendle::RecordSeal::Overhead);
    const QByteArray head = entryHead(sequence, length);
    const QByteArray sealed = m_seal->seal(plain, associated(head, m_generation, m_digest));
    const qint64 end = m_tail + EntryHeadSize + sealed.size();
    // An entry that could not go whole leaves the journal broken: one
    // written after it would never be read.
    if (sealed.size() != int(length) || !extendTo(end + EntryHeadSize)
        || !Brendle::FileUtils::writeAllAt(m_fd, (head + sealed).constData(), EntryHeadSize + sealed.size(), m_tail)) {
        LOG_E << "cannot append to the journal" << m_layout.journalFile(m_generation) << strerror(errno);
        m_broken = true;
        return 0;
    }
    m_tail = end;
    m_sequence = sequence;
    const quint64 written = ++m_written;
    // A copy counts from its write on (a load may find it even when its
    // sync fails).
    for (const Content &c : entry.contents) {
        m_copies.insert(c.id, {m_generation, written});
        m_copiesWritten.remove(c.id);
    }
    fillAhead();
    return written;
}

bool VaultRecordJournal::syncUpTo(quint64 written)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return syncShared(lock, written);
}

quint64 VaultRecordJournal::writtenCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written;
}

bool VaultRecordJournal::takeCopyWritten(const QUuid &file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_copies.contains(file) || m_copiesWritten.contains(file))
        return false;
    m_copiesWritten.insert(file);
    return true;
}

void VaultRecordJournal::breakUntilSave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_broken = true;
}

QByteArray VaultRecordJournal::bootId()
{
    static const QByteArray id = [] {
        QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        const QUuid uuid(QString::fromLatin1(f.read(64).trimmed()));
        return uuid.isNull() ? QByteArray() : uuid.toRfc4122();
    }();
    return id;
}

int VaultRecordJournal::append(const Entry &entry, quint64 ticket, const QUuid &file)
{
    bool moved = false;
    const quint64 written = write(entry, ticket, true, &moved);
    if (written == 0)
        return moved ? 2 : 1;
    bool copied = false;
    for (const Content &c : entry.contents)
        copied = copied || c.id == file;
    return finish(written, file, copied);
}

int VaultRecordJournal::finish(quint64 written, const QUuid &file, bool copied)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (auto hook = g_appendHook.load())
        hook(0);
    if (!syncShared(lock, written))
        return 1;
    // A cancel counts only once it is on the disk, and only of the copies
    // written before it.
    if (!file.isNull() && !copied) {
        const auto it = m_copies.find(file);
        if (it != m_copies.end() && it->written < written) {
            m_copies.erase(it);
            m_copiesWritten.remove(file);
        }
    }
    if (auto hook = g_appendHook.load())
        hook(1);
    return 0;
}

void VaultRecordJournal::beginFold()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_switching && !m_preparing; });
    if (!m_seal || !m_seal->isValid()) {
        m_fold = 0; // never started (a new vault): the save starts it
        return;
    }
    // A journal in use gets its next generation made here, by the save,
    // so that the first fsync after it does not wait for a new file.
    const bool inUse = !m_broken && m_fd >= 0 && m_sequence > 0;
    const quint64 next = m_generation + 1;
    const QByteArray base = m_nextBase;
    const qint64 room = roomAfter(m_tail);
    const Brendle::VaultLayout layout = m_layout;
    const Brendle::RecordSeal seal = *m_seal;
    int made = -1;
    if (inUse) {
        // Appends go on meanwhile; a start or stop waits.
        m_preparing = true;
        lock.unlock();
        made = makeGeneration(layout, seal, next, base, QByteArray(), room);
        lock.lock();
        m_preparing = false;
        m_changed.notify_all();
    }
    m_switching = true;
    // The entries written are synced first: their file may go at the end,
    // and no entry of the next generation may reach the disk before them
    // (a crash would replay it without them). Changes are written without
    // a sync of their own, so the fold syncs what they left.
    syncShared(lock, m_written);
    m_changed.wait(lock, [this] { return !m_syncing; });
    qint64 spareRoom = 0;
    if (!inUse && !m_broken && m_fd >= 0 && m_sequence == 0) {
        // Appends wait while the file is renumbered.
        const int spare = m_fd;
        const quint64 from = m_generation;
        spareRoom = m_allocated;
        m_fd = -1;
        lock.unlock();
        made = renumberGeneration(layout, spare, from, next, base);
        lock.lock();
    }
    closeFile();
    m_generation = next;
    m_digest = base;
    m_successor.clear();
    m_fold = next;
    m_serialising = true;
    ++m_ticket;
    if (made >= 0) {
        m_known.append(next);
        m_fd = made;
        m_allocated = spareRoom > 0 ? spareRoom : room;
        m_tail = HeaderSize;
    }
    m_switching = false;
    m_changed.notify_all();
}

void VaultRecordJournal::serialised()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_serialising)
        return;
    m_serialising = false;
    ++m_ticket;
    m_changed.notify_all();
}

bool VaultRecordJournal::noteSuccessor(const QByteArray &newDigest)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_fold == 0 || m_generation != m_fold || newDigest.size() != kDigestSize)
        return true;
    m_successor = newDigest;
    if (m_fd < 0)
        return true; // the file, when an append makes it, names it in its header
    const QByteArray s = successorBytes(*m_seal, m_generation, m_digest, newDigest);
    if (s.isEmpty() || !Brendle::FileUtils::writeAllAt(m_fd, s.constData(), s.size(), kSuccessorAt)) {
        LOG_E << "cannot name the new index in the journal" << m_layout.journalFile(m_generation) << strerror(errno);
        m_broken = true;
        return false;
    }
    // On the disk before the index it names is put in place: a sync that
    // started before the header was written does not count.
    m_changed.wait(lock, [this] { return !m_syncing; });
    return syncOnce(lock);
}

void VaultRecordJournal::endFold(FoldEnd end, const QByteArray &newDigest, const Brendle::VaultLayout &layout,
                                 const VYRKey &key)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_switching && !m_preparing; });
    const bool installed = end != FoldEnd::NothingInPlace && newDigest.size() == kDigestSize;
    if (!m_seal && installed) {
        // Never started (a new vault): appends start after the generations
        // in the folder.
        m_layout = layout;
        m_seal.reset(new Brendle::RecordSeal(key));
        const auto found = generations(layout);
        m_generation = (found.empty() ? 0 : found.rbegin()->first) + 1;
        m_known.clear();
        m_fold = m_generation;
        m_fd = -1;
    }
    if (installed) {
        // A generation with a file goes on taking appends: its header names
        // the new index.dat as its successor. One without starts from it.
        if (m_fd < 0) {
            m_digest = newDigest;
            m_successor.clear();
        }
        m_nextBase = newDigest;
        // A save whose renames may not have reached the disk leaves fsyncs
        // to saves, which say so, until one succeeds.
        m_broken = !m_seal || !m_seal->isValid() || end != FoldEnd::Durable;
        if (end == FoldEnd::Durable) {
            // What the older generations held is in the new indexes.
            const quint64 keep = m_fold != 0 ? m_fold : m_generation;
            // Only what this journal started or read: a generation left
            // unread (the load had no writer lock) still holds its changes,
            // and a file that only looks like one is none of the vault's.
            for (const auto &g : generations(m_layout)) {
                if (g.first >= keep)
                    continue;
                if (m_known.removeAll(g.first) > 0)
                    QFile::remove(g.second);
                else
                    LOG_W << "journal of record changes: left alone, not read by this vault" << g.second;
            }
            for (auto it = m_copies.begin(); it != m_copies.end();) {
                if (it->generation < keep) {
                    m_copiesWritten.remove(it.key());
                    it = m_copies.erase(it);
                }
                else
                    ++it;
            }
        }
    }
    m_fold = 0;
    if (m_serialising) {
        m_serialising = false;
        ++m_ticket;
    }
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
