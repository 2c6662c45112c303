#pragma once

#include "recordseal.h"
#include "vaultlayout.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class VYRKey;

// The record changes that fsyncs through the drive made durable since the
// last save, so that an fsync costs one append and one fdatasync instead
// of rewriting its folder's index and index.dat. One file per generation
// (journal.<g> beside index.dat): a header that names, by its digest, the
// index.dat the generation follows (and, sealed, the one a save wrote while
// it took appends), then sealed entries, each with its sequence; the file
// is filled with zeros ahead of the appends so that an fdatasync writes
// data blocks only. A save switches appends to the next generation before
// it serialises the tree and removes the old ones once its indexes are
// durable, so no fsync waits for a save's own syncs; a load replays the
// generations that name the index.dat in place, up to the first entry that
// does not authenticate.
class VaultRecordJournal
{
public:
    // A record as a folder index holds it (IndexCodec::writeRecord at the
    // vault's version), put into the folder at level of the entry's chain
    // (0: the vault itself).
    struct Upsert
    {
        int level = 0;
        QByteArray record;
    };
    // The physical bytes of a small content file, as they were when its
    // record was made durable.
    struct Content
    {
        QUuid id;
        QByteArray bytes;
    };
    // An item that moved into the entry's folder from another one (named
    // by its id), its record among the upserts at the entry's last level.
    struct Move
    {
        QUuid id;
        QUuid from;
    };
    struct Entry
    {
        QList<QUuid> chain; // folder ids from the vault's child down
        QList<Upsert> upserts;
        QList<Content> contents;
        // A change of the tree as it happened (not an fsync's): it says
        // nothing of what a content file holds, and its removals and moves
        // apply in the entry's last folder before its upserts.
        bool change = false;
        QList<QUuid> removals;
        QList<Move> moves;
        // Files written after a copy of their bytes went into an entry: the
        // content file holds newer bytes than the copy, unsynced. A load in
        // the same boot of the machine keeps the content file (no crash lost
        // the page cache since); after a reboot the copy, which was synced,
        // is written back.
        QList<QUuid> written;
        QByteArray boot; // the machine's boot id when the entry was written
    };
    struct Replay
    {
        QList<Entry> entries;
        QStringList dropped;        // what was left out and why, for the log
        quint64 lastGeneration = 0; // the highest generation found
        qint64 bytesRead = 0;       // of the generation files, headers included
        // The generations that read as the vault's own: those that follow
        // the index.dat, and older ones whose successor or first entry
        // authenticates (a save folded them; a kill kept them).
        QList<quint64> read;
    };

    // Bounds of what is written and read back.
    static constexpr int MaxEntryBytes = 4 * 1024 * 1024;
    static constexpr qint64 MaxFileBytes = qint64(1) << 30;
    static constexpr int MaxInlineContent = 64 * 1024 + 512;
    static constexpr int MaxUpserts = 512;
    static constexpr int MaxChain = 256;
    static constexpr int HeaderSize = 128;
    static constexpr int EntryHeadSize = 12;
    // What one load reads: a vault leaves a few generations (the one a
    // save began over, the save's own, one more per load killed before
    // its first save), each within MaxFileBytes. What lies past these is
    // left out with its reason.
    static constexpr int MaxGenerations = 16;     // generations that gave entries
    static constexpr int MaxGenerationFiles = 64; // files named as generations, looked at
    static constexpr qint64 MaxLoadBytes = 2 * MaxFileBytes;

    VaultRecordJournal() = default;
    ~VaultRecordJournal();
    Q_DISABLE_COPY(VaultRecordJournal)

    static QByteArray encodeEntry(const Entry &entry);
    static bool decodeEntry(const QByteArray &bytes, Entry *entry);

    // The generations in the folder that follow the index.dat of that
    // digest, read in order within the bounds of a load; other
    // generations, and what lies past the bounds, are named in dropped.
    static Replay read(const Brendle::VaultLayout &layout, const VYRKey &key, const QByteArray &indexDigest);
    // The raw SHA-256 of a file (an index.dat); empty when it cannot be read.
    static QByteArray digestOf(const QString &path);

    // Appends go to a new generation after `after`, following the index.dat
    // of the digest; the file is made at the first append. A fold removes
    // the generations whose files this journal made and those read (what a
    // replay read); any other file named like one is left alone.
    void start(const Brendle::VaultLayout &layout, const VYRKey &key, const QByteArray &indexDigest,
               quint64 after, const QList<quint64> &read = {});
    // No appends from here on (unusable() until the next start).
    void stop();
    bool usable() const;

    // The generation appends go to now.
    quint64 generation() const;
    // Moves on whenever a save moves appends to a new generation and again
    // when it has serialised the tree: an entry is appended only with the
    // ticket it was built under, so none built before a save's tree was
    // taken lands where a load replays it over that save's indexes.
    quint64 ticket() const;
    // 0 when the entry is on the disk; 2 when the ticket given has moved on
    // (0: any; the entry is to be built again); 1 when it could not be
    // written or synced (the journal is then unusable until a save). Waits
    // while a save serialises the tree. file: the file whose bytes the entry
    // makes durable, by its copy among the contents or (none there) synced
    // in its content file before: an entry without its copy cancels the
    // copies before it, since a load writes back only the newest.
    int append(const Entry &entry, quint64 ticket = 0, const QUuid &file = QUuid());
    // The two halves of an append: the entry written, not synced (0 when it
    // could not be: the journal is then unusable until a save; with a
    // ticket, *moved set when it has moved on), then the entries written up
    // to that count synced. A change of the tree written as it happens
    // does not wait for a save that serialises the tree (its caller holds
    // item locks the save may want): it is written to the generation the
    // save moved appends to, and replays over either index.dat.
    quint64 write(const Entry &entry, quint64 ticket, bool waitForTree, bool *moved = nullptr);
    bool syncUpTo(quint64 written);
    // The second half of append() for an entry write() wrote: synced, and
    // the file's older copies cancelled when the entry holds none of it
    // (copied false). 0, or 1.
    int finish(quint64 written, const QUuid &file, bool copied);
    // The count of entries written so far, and whether all are on the disk.
    quint64 writtenCount() const;
    // The file's bytes change while a generation holds a copy of them: true
    // once per copy, when the change is to be written into an entry's
    // `written` list.
    bool takeCopyWritten(const QUuid &file);
    // The journal takes no entry until the next durable save: a change it
    // could not take would leave the entries after it replayed without it.
    void breakUntilSave();
    // The machine's boot id, read once (empty when it cannot be read).
    static QByteArray bootId();

    // Whether a generation still on the disk holds a copy of the file's
    // bytes that no later entry cancels: a load would write it back over
    // the content file, so an fsync of that file needs an entry of its own.
    bool holdsCopy(const QUuid &file) const;
    // The copies that the generations read at the load still hold (each
    // the newest entry of its file there); they go with the next durable
    // fold. After start().
    void holdCopies(const QList<QUuid> &files);

    // A save, in three steps; appends go on throughout but while it
    // serialises the tree:
    // - beginFold(), before the save serialises the tree: appends move to
    //   a new generation that follows the same index.dat as the one before
    //   (what came before is in the tree the save serialises). A journal
    //   in use gets that generation's file made here, ahead of its appends;
    // - noteSuccessor() with the digest of the index.dat the save wrote,
    //   before anything is put in place: the generation of the fold then
    //   holds over that index.dat too, durably (false: it could not be
    //   written, and nothing may be put in place);
    // - endFold(): what the save put in place. Durable: the generations
    //   before the fold's are removed, and later generations follow the
    //   new index.dat. NothingInPlace: everything stays as it was.
    enum class FoldEnd { NothingInPlace, NotDurable, Durable };
    void beginFold();
    // The save has serialised the tree: appends go on (to be called on
    // every road out of the serialising; endFold does it too).
    void serialised();
    bool noteSuccessor(const QByteArray &newDigest);
    // A journal not started yet (a new vault) starts here, after the
    // generations in the layout's folder.
    void endFold(FoldEnd end, const QByteArray &newDigest, const Brendle::VaultLayout &layout, const VYRKey &key);
    // Every generation file in the folder removed (after a clean end).
    static void removeAll(const Brendle::VaultLayout &layout);
    static bool anyIn(const Brendle::VaultLayout &layout);

    // Called after an fsync's entry was written, before its sync (stage 0), after
    // the sync (1), and before a piece of zeros ahead is written (2): tests
    // end the process or hold the writer there.
    static void setAppendHook(void (*hook)(int stage));

private:
    bool openGeneration(std::unique_lock<std::mutex> &lock);
    bool extendTo(qint64 end);
    // Under the lock: zeros for the next piece of the file written by a
    // thread of their own when the room ahead of the appends runs short,
    // so that no fsync waits for them.
    void fillAhead();
    void closeFile();
    // Under the lock, with no sync running: one fdatasync of the file.
    bool syncOnce(std::unique_lock<std::mutex> &lock);
    // Until the entries written up to ticket are on the disk.
    bool syncShared(std::unique_lock<std::mutex> &lock, quint64 ticket);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Brendle::VaultLayout m_layout;
    std::unique_ptr<Brendle::RecordSeal> m_seal;
    QByteArray m_digest;    // the index.dat the generation of appends starts from
    QByteArray m_successor; // the one a save wrote meanwhile (the fold's generation)
    QByteArray m_nextBase;  // the one the next generation starts from
    quint64 m_generation = 0; // the generation appends go to
    quint64 m_fold = 0;       // the generation a save in progress moved them to
    // The generations whose files this journal made or a replay read: the
    // only ones a fold removes.
    QList<quint64> m_known;
    int m_fd = -1;
    qint64 m_tail = 0;      // where the next entry goes
    qint64 m_allocated = 0; // zero-filled up to here
    quint32 m_sequence = 0; // of the last entry written to the file
    // Entries written and made durable over every generation: a thread
    // that waits for its sync while a save moves appends to another file
    // still finds its own entry counted.
    quint64 m_written = 0;
    quint64 m_durable = 0;
    bool m_syncing = false;
    bool m_switching = false; // a save moves appends to the next generation
    bool m_preparing = false; // a save makes the next generation's file
    bool m_serialising = false; // between beginFold and serialised
    // The zeros ahead being written (for the file of m_fileSerial, from
    // m_allocated on); every closeFile moves the serial on.
    std::thread m_filler;
    bool m_filling = false;
    quint64 m_fileSerial = 0;
    quint64 m_ticket = 1;
    bool m_broken = true;
    // The files whose newest entry holds a copy of their bytes: the
    // generation of that entry and its count in m_written (0: read at the
    // load).
    struct HeldCopy
    {
        quint64 generation = 0;
        quint64 written = 0;
    };
    QHash<QUuid, HeldCopy> m_copies;
    // Copies whose file was written since (an entry says so already).
    QSet<QUuid> m_copiesWritten;
};
