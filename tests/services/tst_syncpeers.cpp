/*
 * Tests how the peer list and the per-peer state files of a vault are stored, read back and
 * protected from loss. The helpers build the expected payload byte by byte; payloadOf decrypts
 * what the store wrote for comparison with it, and writeContainer goes the other way, encrypting a
 * hand-made payload for the store to read. Damage tests instead change the raw bytes on disk after
 * a good write. init gives a test its own temporary folder and vault, and cleanup waits for the
 * thread pool before both go, since removing a peer deletes its state file in the background.
 */
#include "appglobals.h"
#include "faultydevice.h"
#include "syncpeer.h"
#include "vyrcryptofile.h"
#include "vyrkey.h"
#include "vyrvault.h"

#include "testfiles.h"

#include <QtTest>
#include <QTemporaryDir>

namespace {

using TestFiles::entries;
using TestFiles::readAll;
using TestFiles::writeAll;

// The format written out by hand, independent of QDataStream.
QByteArray be32(quint32 v)
{
    // Most significant byte first: the shifts are 24, 16, 8 and 0, and the cast keeps the low
    // eight bits, so 0x01020304 becomes the bytes 01 02 03 04.
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(v >> (24 - 8 * i));
    return out;
}

// The length prefix counts bytes, not characters, and the text follows as big-endian UTF-16: "/d"
// gives 00 00 00 04, then 00 2F 00 64. A character outside the basic plane is two QChars and so
// takes four bytes.
QByteArray utf16String(const QString &s)
{
    // A null string has a length of its own with no data after it, while an empty one has length
    // 0. This keeps the two apart in the file, which syncListRoundTrip checks on the host name.
    if (s.isNull())
        return be32(0xFFFFFFFFu);
    QByteArray out = be32(quint32(s.size() * 2));
    for (const QChar c : s) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

// A 32-bit count, then for a peer the 16 raw bytes of its id and three strings: host, disk folder,
// vault folder. The offsets in damagedFiles_data and the record length in damagedFiles rest on
// this order.
QByteArray peerBytes(const SyncPeerList &list)
{
    QByteArray out = be32(quint32(list.size()));
    for (const SyncPeer &p : list)
        out += p.id.toRfc4122() + utf16String(p.hostName) + utf16String(p.diskFolder)
               + utf16String(p.vaultFolder);
    return out;
}

// The id is fresh on each call, so two peers made from the same texts still differ by id.
SyncPeer makePeer(const QString &host, const QString &disk, const QString &vault)
{
    SyncPeer p;
    p.id = QUuid::createUuid();
    p.hostName = host;
    p.diskFolder = disk;
    p.vaultFolder = vault;
    return p;
}

// A count, then key and 32-bit value for an entry. The entries come as a list and not as a
// SyncState, so a test decides their order and can include keys the store would refuse to write.
QByteArray statePayload(const QList<QPair<QString, qint32>> &entries)
{
    QByteArray out = be32(quint32(entries.size()));
    for (const auto &e : entries)
        out += utf16String(e.first) + be32(quint32(e.second));
    return out;
}

} // namespace

class TestSyncPeers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void syncListRoundTrip_data();
    void syncListRoundTrip();
    void stateRoundTrip();
    void missingFilesAreEmpty();
    void addAndRemovePeers();
    void removalLeavesAFolderAlone();
    void invalidNewPeer_data();
    void invalidNewPeer();
    void wrongKey();
    void damagedFiles_data();
    void damagedFiles();
    void impossibleRecords_data();
    void impossibleRecords();
    void oldPlainStateFile();
    void damagedContainerIsNeverPlain_data();
    void damagedContainerIsNeverPlain();
    void failedWritesKeepOldFiles();

private:
    VYRVault *makeVault(int cipherId, const VYRKey &key);
    QByteArray payloadOf(const QString &path, int *cipherId = nullptr, int *version = nullptr);
    void writeContainer(const QString &path, const QByteArray &payload);
    QString folder() const { return m_vault->getPhysicalPath_imp(); }
    // The vault folder's files but the writer lock a loaded vault holds.
    QStringList vaultFiles() const
    {
        // Comparing the exact list of names, rather than asking whether one file exists, also
        // shows a temporary file left behind by a write.
        QStringList files = entries(folder());
        files.removeAll(QStringLiteral("writer.lock"));
        return files;
    }

    // Declared before the vault, so it is destroyed after it: the folder outlives the vault that
    // uses it, in the same order as in cleanup.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<VYRVault> m_vault;
    // One key serves the whole run. wrongKey counts on another default-constructed VYRKey being a
    // different key.
    VYRKey m_key;
};

void TestSyncPeers::initTestCase()
{
    // This is state of the whole process, so it is set once, before init makes the first vault.
    MountType.store(MountNone);
}

void TestSyncPeers::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_vault.reset(makeVault(1, m_key));
}

void TestSyncPeers::cleanup()
{
    // State removals run on the pool; none may outlive its folder.
    QThreadPool::globalInstance()->waitForDone();
    // The vault goes first, because a loaded one still holds its lock file inside the folder.
    m_vault.reset();
    m_dir.reset();
}

// Makes a vault that counts as loaded without reading anything from disk. The path is the same
// within a test, so a second call opens another vault over the files the first one wrote; wrongKey
// and the cipher rows use this. The caller owns the result.
VYRVault *TestSyncPeers::makeVault(int cipherId, const VYRKey &key)
{
    const QString path = m_dir->filePath(QStringLiteral("vault"));
    QDir().mkpath(path);
    auto *vault = new VYRVault(nullptr, QStringLiteral("Vault"), path, cipherId, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLoaded(true);
    return vault;
}

// Decrypts a container with m_key and returns its payload. If the file can't be opened the result
// is empty and the out values keep what the caller put there. That can't be taken for an empty
// list, whose payload still has the four bytes of its count.
QByteArray TestSyncPeers::payloadOf(const QString &path, int *cipherId, int *version)
{
    VYRCryptoFile file(path);
    int id = 0, v = 0;
    if (file.open(QIODevice::ReadOnly, &id, m_key, &v) != 0)
        return QByteArray();
    if (cipherId)
        *cipherId = id;
    if (version)
        *version = v;
    return file.readAll();
}

// Encrypts a payload as it stands, without the checks the store makes before writing. This is how
// records the store would refuse get into a file that is otherwise a valid container.
void TestSyncPeers::writeContainer(const QString &path, const QByteArray &payload)
{
    VYRCryptoFile file(path);
    // The open call for writing takes a pointer to the key, so it gets a local copy and m_key
    // stays as it was for later reads.
    VYRKey key = m_key;
    QCOMPARE(file.open(QIODevice::WriteOnly | QIODevice::Truncate, m_vault->getCipherId(), &key, 1,
                       QString()),
             0);
    QCOMPARE(file.write(payload), qint64(payload.size()));
    file.close();
}

void TestSyncPeers::syncListRoundTrip_data()
{
    QTest::addColumn<int>("cipherId");
    for (int id = 1; id <= 4; ++id)
        QTest::addRow("cipher%d", id) << id;
}

void TestSyncPeers::syncListRoundTrip()
{
    QFETCH(int, cipherId);
    // The argument is evaluated before reset deletes the vault from init, so for a moment both
    // exist over the same folder.
    m_vault.reset(makeVault(cipherId, m_key));
    const SyncPeerList peers = {
        makePeer(QStringLiteral("alpha"), QStringLiteral("/home/u/Docs"), QStringLiteral("/")),
        makePeer(QString(), QStringLiteral("/mnt/\u00fc \u00df/\u4e2d"), QStringLiteral("/Docs/Sub")),
        // A peer of another computer keeps that computer's form of path.
        makePeer(QStringLiteral("beta"), QStringLiteral("C:\\Users\\x"), QStringLiteral("/A/")),
    };
    // writeSyncList reports failure with a true value, hence the negation here and the plain
    // QVERIFY where a write is expected to fail.
    QVERIFY(!SyncPeerStore::writeSyncList(peers, m_vault.data()));

    const QString path = m_vault->getSyncListFileName();
    int storedCipher = 0, storedVersion = 0;
    // Compares with the hand-made bytes before reading back through the store. A mistake made
    // alike in writer and reader would pass a round trip but not this.
    QCOMPARE(payloadOf(path, &storedCipher, &storedVersion), peerBytes(peers));
    QCOMPARE(storedCipher, cipherId);
    QCOMPARE(storedVersion, 1);
    QCOMPARE(vaultFiles(), QStringList{QStringLiteral("synclist.dat")});

    // The list starts with a stale peer, so a reader that appended to it would return four entries
    // instead of three.
    SyncPeerList back = {makePeer(QStringLiteral("stale"), QStringLiteral("/x"), QStringLiteral("/"))};
    QCOMPARE(SyncPeerStore::readSyncList(back, m_vault.data()), 0);
    QCOMPARE(back.size(), peers.size());
    for (int i = 0; i < peers.size(); ++i) {
        QCOMPARE(back[i].id, peers[i].id);
        QCOMPARE(back[i].hostName, peers[i].hostName);
        // Qt compares a null and an empty string as equal, so the line before can't tell them
        // apart. The second peer has a null host name for this check.
        QCOMPARE(back[i].hostName.isNull(), peers[i].hostName.isNull());
        QCOMPARE(back[i].diskFolder, peers[i].diskFolder);
        QCOMPARE(back[i].vaultFolder, peers[i].vaultFolder);
    }

    // Rewriting replaces the whole file.
    QVERIFY(!SyncPeerStore::writeSyncList(SyncPeerList{peers[1]}, m_vault.data()));
    QCOMPARE(SyncPeerStore::readSyncList(back, m_vault.data()), 0);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0].id, peers[1].id);
}

void TestSyncPeers::stateRoundTrip()
{
    const QUuid id = QUuid::createUuid();
    // The name is the id as 32 lower-case hexadecimal digits, without braces or dashes, so it can
    // be worked out from the peer alone.
    const QString name = SyncPeerStore::syncStateFileName(id);
    QCOMPARE(name, id.toString(QUuid::Id128) + QStringLiteral(".sync"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.sync$")).match(name).hasMatch());
    const QString path = SyncPeerStore::syncStateFilePath(m_vault.data(), id);
    QCOMPARE(path, folder() + QLatin1Char('/') + name);

    SyncState state;
    state.insert(QStringLiteral("a.txt"), 0);
    state.insert(QStringLiteral("Sub"), 0);
    state.insert(QStringLiteral("Sub/b.txt"), 7); // a run's stamp of the pair
    state.insert(QStringLiteral("Sub/Deeper/\u00e7 \u4e2d.bin"), 0);
    // Valid although it starts and ends with two dots: what is refused is a path part that is
    // exactly "..", not a name containing it.
    state.insert(QStringLiteral("..hidden.."), 0);
    for (int i = 0; i < 50; ++i)
        state.insert(QStringLiteral("many/file%1").arg(i), 0);
    // Keys no scan makes are left out rather than stored.
    SyncState withInvalid = state;
    withInvalid.insert(QStringLiteral("../escape"), 0);
    withInvalid.insert(QStringLiteral("/absolute"), 0);
    withInvalid.insert(QString(), 0);
    // The three bad keys don't make the write fail. It returns 0, and the payload below must match
    // the 55 valid entries alone.
    QCOMPARE(SyncPeerStore::writeSyncDBList(path, m_vault.data(), withInvalid), 0);

    // Reverse iteration order, each value as given.
    QList<QPair<QString, qint32>> expected;
    // Prepending while walking forwards turns the order round, so the last entry of the iteration
    // is the first one in the file.
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        expected.prepend({it.key(), it.value()});
    QCOMPARE(payloadOf(path), statePayload(expected));

    SyncState back = {{QStringLiteral("stale"), 0}};
    QCOMPARE(SyncPeerStore::readSyncDBList(path, m_vault.data(), back), 0);
    QCOMPARE(back, state);

    // An empty state is still written as a file with a count of 0; the old file is not deleted
    // instead. The read after it must also clear the 55 entries left in back.
    QCOMPARE(SyncPeerStore::writeSyncDBList(path, m_vault.data(), SyncState()), 0);
    QCOMPARE(payloadOf(path), be32(0));
    QCOMPARE(SyncPeerStore::readSyncDBList(path, m_vault.data(), back), 0);
    QVERIFY(back.isEmpty());
    QCOMPARE(vaultFiles(), QStringList{name});
}

// A missing file is no error: both readers return 0 and clear what the caller passed in. A new
// vault or a new peer depends on this, as neither has a file yet. Reading must not create one
// either.
void TestSyncPeers::missingFilesAreEmpty()
{
    SyncPeerList list = {makePeer(QStringLiteral("h"), QStringLiteral("/d"), QStringLiteral("/"))};
    QCOMPARE(SyncPeerStore::readSyncList(list, m_vault.data()), 0);
    QVERIFY(list.isEmpty());
    SyncState state = {{QStringLiteral("x"), 0}};
    QCOMPARE(SyncPeerStore::readSyncDBList(
                 SyncPeerStore::syncStateFilePath(m_vault.data(), QUuid::createUuid()),
                 m_vault.data(), state),
             0);
    QVERIFY(state.isEmpty());
    QVERIFY(vaultFiles().isEmpty());
}

// Follows peers through their whole life. addSyncPeer returns 0 when it added one and 2 for a
// duplicate; delSyncPeer returns 0 when it removed one and 2 when none matches. A peer is matched
// by host, disk folder and vault folder together, and its state file by its id.
void TestSyncPeers::addAndRemovePeers()
{
    VYRVault *v = m_vault.data();
    const QString host = QStringLiteral("host1");
    const QString disk = QStringLiteral("/home/u/Docs");
    QCOMPARE(SyncPeerStore::addSyncPeer(v, host, disk, QStringLiteral("/")), 0);
    QCOMPARE(SyncPeerStore::addSyncPeer(v, host, disk, QStringLiteral("/")), 2);
    // Exact comparison: another letter case is another peer.
    QCOMPARE(SyncPeerStore::addSyncPeer(v, host, QStringLiteral("/home/u/docs"), QStringLiteral("/")), 0);
    QCOMPARE(SyncPeerStore::addSyncPeer(v, QStringLiteral("Host1"), disk, QStringLiteral("/")), 0);
    QCOMPARE(SyncPeerStore::addSyncPeer(v, host, disk, QStringLiteral("/Docs")), 0);

    SyncPeerList list;
    QCOMPARE(SyncPeerStore::readSyncList(list, v), 0);
    // Five calls, one of them refused as a duplicate, leave four peers. The checks below also fix
    // their order: new peers go to the end.
    QCOMPARE(list.size(), 4);
    QCOMPARE(list[0].hostName, host);
    QCOMPARE(list[0].diskFolder, disk);
    QCOMPARE(list[0].vaultFolder, QStringLiteral("/"));
    QCOMPARE(list[3].vaultFolder, QStringLiteral("/Docs"));
    QSet<QUuid> ids;
    for (const SyncPeer &p : list)
        ids.insert(p.id);
    QCOMPARE(ids.size(), 4);
    QVERIFY(!ids.contains(QUuid()));

    const QUuid oldId = list[0].id;
    const QString statePath = SyncPeerStore::syncStateFilePath(v, oldId);
    QCOMPARE(SyncPeerStore::writeSyncDBList(statePath, v, SyncState{{QStringLiteral("a"), 0}}), 0);
    const QString otherState = SyncPeerStore::syncStateFilePath(v, list[1].id);
    QCOMPARE(SyncPeerStore::writeSyncDBList(otherState, v, SyncState{{QStringLiteral("b"), 0}}), 0);

    QCOMPARE(SyncPeerStore::delSyncPeer(v, host, disk, QStringLiteral("/")), 0);
    // The list is rewritten before delSyncPeer returns, but the state file is deleted on the
    // thread pool, so this polls until it is gone. The second peer's state must survive.
    QTRY_VERIFY(!QFileInfo::exists(statePath));
    QVERIFY(QFileInfo::exists(otherState));
    QCOMPARE(SyncPeerStore::delSyncPeer(v, host, disk, QStringLiteral("/")), 2);
    // Case counts here too: "/Docs" is in the list, "/docs" is not.
    QCOMPARE(SyncPeerStore::delSyncPeer(v, host, disk, QStringLiteral("/docs")), 2);
    QCOMPARE(SyncPeerStore::readSyncList(list, v), 0);
    QCOMPARE(list.size(), 3);
    QVERIFY(!list.contains(SyncPeer{oldId, {}, {}, {}}));

    // Added again, the peer is new and starts without a state.
    QCOMPARE(SyncPeerStore::addSyncPeer(v, host, disk, QStringLiteral("/")), 0);
    QCOMPARE(SyncPeerStore::readSyncList(list, v), 0);
    QCOMPARE(list.size(), 4);
    // A new id means a new state file name, so a leftover state of the removed peer could not be
    // picked up even if its deletion had not happened.
    QVERIFY(list.last().id != oldId);
    SyncState state;
    QCOMPARE(SyncPeerStore::readSyncDBList(SyncPeerStore::syncStateFilePath(v, list.last().id), v,
                                           state),
             0);
    QVERIFY(state.isEmpty());
}

// Puts a folder with a file in it where the peer's state file would be. Removing the peer still
// succeeds, and the background deletion must leave the folder and its content as they are.
void TestSyncPeers::removalLeavesAFolderAlone()
{
    VYRVault *v = m_vault.data();
    QCOMPARE(SyncPeerStore::addSyncPeer(v, QStringLiteral("h"), QStringLiteral("/d"), QStringLiteral("/")), 0);
    SyncPeerList list;
    QCOMPARE(SyncPeerStore::readSyncList(list, v), 0);
    const QString statePath = SyncPeerStore::syncStateFilePath(v, list[0].id);
    QVERIFY(QDir().mkpath(statePath));
    QVERIFY(writeAll(statePath + QStringLiteral("/keep.txt"), "data"));

    QCOMPARE(SyncPeerStore::delSyncPeer(v, QStringLiteral("h"), QStringLiteral("/d"), QStringLiteral("/")), 0);
    // Without this wait the check below could pass simply because the deletion had not run yet.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(readAll(statePath + QStringLiteral("/keep.txt")), QByteArray("data"));
    QCOMPARE(SyncPeerStore::readSyncList(list, v), 0);
    QVERIFY(list.isEmpty());
}

void TestSyncPeers::invalidNewPeer_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("vaultFolder");
    const QString h = QStringLiteral("host");
    // A one-character string holding NUL. Written inside a C string literal, the NUL would end the
    // text when it is converted, and the row would test something else.
    const QString nul(QChar(0));
    // Each row spoils one field and keeps the other two valid, so a refusal can be traced to that
    // field.
    QTest::newRow("relative disk folder") << h << "docs" << "/";
    QTest::newRow("empty disk folder") << h << "" << "/";
    QTest::newRow("dot-dot in disk folder") << h << "/home/../etc" << "/";
    QTest::newRow("NUL in disk folder") << h << QString("/home" + nul + "x") << "/";
    QTest::newRow("NUL in host") << QString("h" + nul) << "/home" << "/";
    QTest::newRow("vault folder without slash") << h << "/home" << "Docs";
    QTest::newRow("empty vault folder") << h << "/home" << "";
    QTest::newRow("empty name in vault folder") << h << "/home" << "/a//b";
    QTest::newRow("dot-dot in vault folder") << h << "/home" << "/a/..";
    QTest::newRow("dot in vault folder") << h << "/home" << "/./a";
}

void TestSyncPeers::invalidNewPeer()
{
    QFETCH(QString, host);
    QFETCH(QString, disk);
    QFETCH(QString, vaultFolder);
    // Code 4 stands for a refused peer. It comes before anything is written, so not even an empty
    // list file appears.
    QCOMPARE(SyncPeerStore::addSyncPeer(m_vault.data(), host, disk, vaultFolder), 4);
    QVERIFY(vaultFiles().isEmpty());
    // Nor can such a peer be stored by other means.
    SyncPeer peer = makePeer(host, disk, vaultFolder);
    // The rule for stored peers can be looser than the one for new peers: syncListRoundTrip stores
    // C:\Users\x, which is no absolute path on a Unix system but belongs to another computer. Rows
    // that pass the looser rule are therefore not tried here.
    if (!SyncPeerStore::isValidStoredPeer(peer))
        QVERIFY(SyncPeerStore::writeSyncList({peer}, m_vault.data()));
    QVERIFY(vaultFiles().isEmpty());
}

void TestSyncPeers::wrongKey()
{
    VYRVault *v = m_vault.data();
    QCOMPARE(SyncPeerStore::addSyncPeer(v, QStringLiteral("h"), QStringLiteral("/d"), QStringLiteral("/")), 0);
    SyncPeerList list;
    QCOMPARE(SyncPeerStore::readSyncList(list, v), 0);
    const QString statePath = SyncPeerStore::syncStateFilePath(v, list[0].id);
    QCOMPARE(SyncPeerStore::writeSyncDBList(statePath, v, SyncState{{QStringLiteral("a"), 0}}), 0);
    const QByteArray listBefore = readAll(v->getSyncListFileName());
    const QByteArray stateBefore = readAll(statePath);

    m_vault.reset(makeVault(1, VYRKey()));
    // The old pointer died with the vault that reset deleted. The path in statePath stays valid,
    // since the new vault lives in the same folder.
    v = m_vault.data();
    // Code 1 means that the list exists but can't be read. Adding and removing return it as well
    // and give up, because writing from the emptied list would lose the stored peers.
    QCOMPARE(SyncPeerStore::readSyncList(list, v), 1);
    QVERIFY(list.isEmpty());
    QCOMPARE(SyncPeerStore::addSyncPeer(v, QStringLiteral("h"), QStringLiteral("/e"), QStringLiteral("/")), 1);
    QCOMPARE(SyncPeerStore::delSyncPeer(v, QStringLiteral("h"), QStringLiteral("/d"), QStringLiteral("/")), 1);
    SyncState state = {{QStringLiteral("stale"), 0}};
    QCOMPARE(SyncPeerStore::readSyncDBList(statePath, v, state), int(VYRCryptoFile::WrongKey));
    QVERIFY(state.isEmpty());
    // A removal wrongly queued by the failed delSyncPeer would show up only after the pool has
    // finished, so the files are compared after that.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(readAll(v->getSyncListFileName()), listBefore);
    QCOMPARE(readAll(statePath), stateBefore);
}

void TestSyncPeers::damagedFiles_data()
{
    // A row either cuts the file, flips the lowest bit of one byte, or appends a byte. For
    // truncateTo, -2 drops the last byte, -3 drops a whole record, and 0 or more is the new
    // length.
    QTest::addColumn<bool>("list"); // synclist.dat, else a state file
    QTest::addColumn<int>("truncateTo"); // -1: keep the length
    QTest::addColumn<int>("flipOffset"); // -1: no bit flipped
    QTest::addColumn<bool>("appendByte");

    // Header 20 bytes, key check 4, then the count and the records.
    for (const bool list : {true, false}) {
        const char *f = list ? "list" : "state";
        QTest::addRow("%s empty file", f) << list << 0 << -1 << false;
        QTest::addRow("%s short header", f) << list << 13 << -1 << false;
        QTest::addRow("%s no key check", f) << list << 22 << -1 << false;
        QTest::addRow("%s no payload", f) << list << 24 << -1 << false;
        QTest::addRow("%s short count", f) << list << 26 << -1 << false;
        // Leaves 16 bytes of payload. In the list these are the count and 12 of the 16 id bytes;
        // in a state file the cut falls inside the first entry, whichever of the two comes first.
        QTest::addRow("%s cut in the first record", f) << list << 40 << -1 << false;
        QTest::addRow("%s last byte missing", f) << list << -2 << -1 << false;
        QTest::addRow("%s last record missing", f) << list << -3 << -1 << false;
        QTest::addRow("%s trailing byte", f) << list << -1 << -1 << true;
        QTest::addRow("%s magic flipped", f) << list << -1 << 0 << false;
        QTest::addRow("%s cipher id flipped", f) << list << -1 << 8 << false;
        QTest::addRow("%s nonce flipped", f) << list << -1 << 15 << false;
        QTest::addRow("%s key check flipped", f) << list << -1 << 21 << false;
        // The count occupies bytes 24 to 27, highest first. With two records, this flip makes it
        // 0x01000002 and the next one makes it 3; both promise more records than the file has.
        QTest::addRow("%s count high byte flipped", f) << list << -1 << 24 << false;
        QTest::addRow("%s count low byte flipped", f) << list << -1 << 27 << false;
        // The first string's length: after the uuid in the list, first in a state entry.
        QTest::addRow("%s string length flipped", f) << list << -1 << (list ? 24 + 4 + 16 + 3 : 24 + 4 + 3)
                                                     << false;
    }
}

void TestSyncPeers::damagedFiles()
{
    QFETCH(bool, list);
    QFETCH(int, truncateTo);
    QFETCH(int, flipOffset);
    QFETCH(bool, appendByte);
    VYRVault *v = m_vault.data();

    const QString host = QStringLiteral("host");
    QCOMPARE(SyncPeerStore::addSyncPeer(v, host, QStringLiteral("/a"), QStringLiteral("/")), 0);
    QCOMPARE(SyncPeerStore::addSyncPeer(v, host, QStringLiteral("/b"), QStringLiteral("/B")), 0);
    SyncPeerList peers;
    QCOMPARE(SyncPeerStore::readSyncList(peers, v), 0);
    const QString statePath = SyncPeerStore::syncStateFilePath(v, peers[0].id);
    QCOMPARE(SyncPeerStore::writeSyncDBList(statePath, v,
                                            SyncState{{QStringLiteral("one"), 0},
                                                      {QStringLiteral("two/three"), 0}}),
             0);

    const QString path = list ? v->getSyncListFileName() : statePath;
    QByteArray bytes = readAll(path);
    if (truncateTo == -2)
        bytes.chop(1);
    else if (truncateTo == -3)
        // The last peer ("host", "/b", "/B"); in a state file the length of
        // the shorter entry ("one"), whichever entry comes last.
        bytes.chop(list ? 16 + (4 + 8) + (4 + 4) + (4 + 4) : 4 + 6 + 4);
    else if (truncateTo >= 0)
        bytes.truncate(truncateTo);
    if (flipOffset >= 0)
        bytes[flipOffset] = char(bytes[flipOffset] ^ 0x01);
    if (appendByte)
        bytes.append('\0');
    QVERIFY(writeAll(path, bytes));

    if (list) {
        // Starts from the good peers, so the check for an empty list shows that a failed read
        // clears it and does not leave old or half-read entries.
        SyncPeerList back = peers;
        QCOMPARE(SyncPeerStore::readSyncList(back, v), 1);
        QVERIFY(back.isEmpty());
        // A damaged list is never replaced by a shorter one.
        QCOMPARE(SyncPeerStore::addSyncPeer(v, host, QStringLiteral("/c"), QStringLiteral("/")), 1);
        QCOMPARE(SyncPeerStore::delSyncPeer(v, host, QStringLiteral("/a"), QStringLiteral("/")), 1);
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(QFileInfo::exists(statePath));
    } else {
        SyncState back = {{QStringLiteral("stale"), 0}};
        // Different damage can end in different codes, so the rows share only the demand for a
        // non-zero one.
        QVERIFY(SyncPeerStore::readSyncDBList(statePath, v, back) != 0);
        QVERIFY(back.isEmpty());
    }
    // Reading, adding and removing must all leave the damaged file byte for byte as it was.
    QCOMPARE(readAll(path), bytes);
}

void TestSyncPeers::impossibleRecords_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<QByteArray>("payload");

    const SyncPeer good = makePeer(QStringLiteral("h"), QStringLiteral("/d"), QStringLiteral("/"));
    // Puts a valid peer before the spoiled one. The reader has already accepted a record when it
    // meets the bad one, and still has to return an empty list.
    auto with = [&](void (*change)(SyncPeer &)) {
        SyncPeer p = makePeer(QStringLiteral("h"), QStringLiteral("/e"), QStringLiteral("/V"));
        change(p);
        return peerBytes({good, p});
    };
    QTest::newRow("null id") << true << with([](SyncPeer &p) { p.id = QUuid(); });
    QTest::newRow("vault folder without slash") << true << with([](SyncPeer &p) { p.vaultFolder = "V"; });
    QTest::newRow("vault folder with dot-dot") << true << with([](SyncPeer &p) { p.vaultFolder = "/a/../b"; });
    QTest::newRow("null vault folder") << true << with([](SyncPeer &p) { p.vaultFolder = QString(); });
    QTest::newRow("empty disk folder") << true << with([](SyncPeer &p) { p.diskFolder = ""; });
    QTest::newRow("NUL in disk folder") << true << with([](SyncPeer &p) { p.diskFolder = QString("/d") + QChar(0); });
    QTest::newRow("NUL in host") << true << with([](SyncPeer &p) { p.hostName = QString(QChar(0)); });
    QTest::newRow("two peers, one id") << true << peerBytes({good, good});
    QByteArray overCount = peerBytes({good});
    // Overwrites the count of 1 with 2, while the data for just one peer follows.
    overCount.replace(0, 4, be32(2));
    QTest::newRow("count beyond the records") << true << overCount;
    // Three bytes can't be whole UTF-16 units. The strings after it are well formed, so the odd
    // length itself has to be noticed.
    QTest::newRow("odd string length") << true
                                       << QByteArray(be32(1) + good.id.toRfc4122() + be32(3) + "abc"
                                                     + utf16String("/d") + utf16String("/"));

    // The bad key follows a good one, so a reader that kept what it had read so far would return
    // "fine".
    for (const char *key : {"/abs", "a//b", "trailing/", "../x", "a/./b", "..", ""})
        QTest::addRow("state key \"%s\"", key)
            << false << statePayload({{QStringLiteral("fine"), 0}, {QString::fromLatin1(key), 0}});
    QTest::newRow("state key null") << false << statePayload({{QString(), 0}});
    QTest::newRow("state key with NUL") << false << statePayload({{QString("a") + QChar(0), 0}});
    // No entry follows the count, so the reader must fail on the missing data however large the
    // number is.
    QTest::newRow("state count 2^32-1") << false << be32(0xFFFFFFFFu);
}

void TestSyncPeers::impossibleRecords()
{
    QFETCH(bool, list);
    QFETCH(QByteArray, payload);
    VYRVault *v = m_vault.data();
    if (list) {
        writeContainer(v->getSyncListFileName(), payload);
        SyncPeerList back;
        QCOMPARE(SyncPeerStore::readSyncList(back, v), 1);
        QVERIFY(back.isEmpty());
    } else {
        const QString path = SyncPeerStore::syncStateFilePath(v, QUuid::createUuid());
        writeContainer(path, payload);
        SyncState back;
        QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), int(SyncPeerStore::StateDamaged));
        QVERIFY(back.isEmpty());
    }
}

// State files may also hold the bare payload without encryption, and the reader falls back to that
// form when a file is no container. The error code then depends on length: content shorter than
// the 20-byte header gives ShortHeader, longer content gives NotContainer.
void TestSyncPeers::oldPlainStateFile()
{
    VYRVault *v = m_vault.data();
    const QString path = SyncPeerStore::syncStateFilePath(v, QUuid::createUuid());
    QVERIFY(writeAll(path, statePayload({{QStringLiteral("x/y.txt"), 0}, {QStringLiteral("x"), 0}})));
    SyncState state;
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, state), 0);
    QCOMPARE(QSet<QString>(state.keyBegin(), state.keyEnd()),
             (QSet<QString>{QStringLiteral("x/y.txt"), QStringLiteral("x")}));

    // Written again, it is a container.
    QCOMPARE(SyncPeerStore::writeSyncDBList(path, v, state), 0);
    QCOMPARE(readAll(path).left(4), QByteArray("\xD2\xC3\xB4\xA1"));
    SyncState back;
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), 0);
    QCOMPARE(back.keys().size(), 2);

    // Neither a container nor the plain stream.
    QVERIFY(writeAll(path, QByteArray("not a state file at all")));
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), int(VYRCryptoFile::NotContainer));
    QVERIFY(back.isEmpty());
    // Two one-letter keys take 4 + 10 + 10 = 24 bytes. One byte less is 23, still longer than a
    // container header, hence NotContainer and not ShortHeader.
    QByteArray plainCut = statePayload({{QStringLiteral("x"), 0}, {QStringLiteral("y"), 0}});
    plainCut.chop(1);
    QVERIFY(writeAll(path, plainCut));
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), int(VYRCryptoFile::NotContainer));
    QVERIFY(back.isEmpty());

    // Old files too short for a container header are read as well.
    QVERIFY(writeAll(path, statePayload({{QStringLiteral("a"), 0}})));
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), 0);
    QCOMPARE(back.keys(), QStringList{QStringLiteral("a")});
    QVERIFY(writeAll(path, be32(0)));
    back.insert(QStringLiteral("stale"), 0);
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), 0);
    QVERIFY(back.isEmpty());
    plainCut = statePayload({{QStringLiteral("a"), 0}});
    plainCut.chop(1);
    QVERIFY(writeAll(path, plainCut));
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), int(VYRCryptoFile::ShortHeader));
    QVERIFY(back.isEmpty());
}

void TestSyncPeers::damagedContainerIsNeverPlain_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("header cut") << "cut:12";
    QTest::newRow("key check cut") << "cut:22";
    QTest::newRow("unknown cipher id") << "cipher";
}

// A state file that starts as a container is one: cut short or with a
// damaged header it is damaged, not an old plain file.
void TestSyncPeers::damagedContainerIsNeverPlain()
{
    QFETCH(QString, damage);
    VYRVault *v = m_vault.data();
    const QString path = SyncPeerStore::syncStateFilePath(v, QUuid::createUuid());
    writeContainer(path, statePayload({{QStringLiteral("a"), 0}}));
    QByteArray bytes = readAll(path);
    // "cut:12" ends inside the 20-byte header and "cut:22" inside the key check that follows it;
    // the number starts at the fifth character.
    if (damage.startsWith("cut:"))
        bytes.truncate(damage.mid(4).toInt());
    else
        bytes[8] = char(9);
    QVERIFY(writeAll(path, bytes));
    SyncState back = {{QStringLiteral("stale"), 0}};
    // StateDamaged sets these apart from the plain files of oldPlainStateFile: 12 bytes that begin
    // like a container are not reported as ShortHeader.
    QCOMPARE(SyncPeerStore::readSyncDBList(path, v, back), int(SyncPeerStore::StateDamaged));
    QVERIFY(back.isEmpty());
}

// Makes writes fail part way by limiting the size a file may reach, then checks that the previous
// list and state are untouched and that no temporary file remains.
void TestSyncPeers::failedWritesKeepOldFiles()
{
    VYRVault *v = m_vault.data();
    QCOMPARE(SyncPeerStore::addSyncPeer(v, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")), 0);
    SyncPeerList peers;
    QCOMPARE(SyncPeerStore::readSyncList(peers, v), 0);
    const QString statePath = SyncPeerStore::syncStateFilePath(v, peers[0].id);
    SyncState state;
    for (int i = 0; i < 100; ++i)
        state.insert(QStringLiteral("folder/file%1.txt").arg(i), 0);
    QCOMPARE(SyncPeerStore::writeSyncDBList(statePath, v, state), 0);
    const QByteArray listBefore = readAll(v->getSyncListFileName());
    const QByteArray stateBefore = readAll(statePath);
    const QStringList filesBefore = vaultFiles();

    state.insert(QStringLiteral("one more"), 0);
    const SyncPeerList more = peers + SyncPeerList{makePeer(QStringLiteral("h"), QStringLiteral("/b"),
                                                            QStringLiteral("/"))};
    {
        // Room for the header and key check (24 bytes), not for a payload.
        ScopedFileSizeLimit limit(26);
        if (!limit.isActive())
            QSKIP("cannot lower the file size limit");
        QVERIFY(SyncPeerStore::writeSyncList(more, v));
        // Code 3 is a list that was read but could not be written. The failed removal must not
        // delete the state of a peer that is still in the list.
        QCOMPARE(SyncPeerStore::addSyncPeer(v, QStringLiteral("h"), QStringLiteral("/c"), QStringLiteral("/")), 3);
        QCOMPARE(SyncPeerStore::delSyncPeer(v, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")), 3);
        QCOMPARE(SyncPeerStore::writeSyncDBList(statePath, v, state), int(SyncPeerStore::StateWriteFailed));
    }
    {
        // Not even the header fits.
        ScopedFileSizeLimit limit(10);
        QVERIFY(SyncPeerStore::writeSyncList(more, v));
        QVERIFY(SyncPeerStore::writeSyncDBList(statePath, v, state) != 0);
    }
    // As in wrongKey, a deletion still waiting on the pool would otherwise go unnoticed.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(readAll(v->getSyncListFileName()), listBefore);
    QCOMPARE(readAll(statePath), stateBefore);
    QCOMPARE(vaultFiles(), filesBefore);

    SyncPeerList back;
    QCOMPARE(SyncPeerStore::readSyncList(back, v), 0);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0].id, peers[0].id);
}

// Nothing here needs a window, so the tests run with a plain QCoreApplication and no display.
QTEST_GUILESS_MAIN(TestSyncPeers)
#include "tst_syncpeers.moc"
