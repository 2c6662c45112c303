/*
 * Runs the synchronisation of a vault with a disk folder on real files in a temporary folder and
 * checks both sides afterwards. init makes an empty vault and names the disk folder as its peer on
 * this computer; a test then puts files on either side, calls run() and looks at contents,
 * progress lines and deletion candidates. A state file per peer remembers what was in step after
 * the last run, so many tests run twice: an item missing on one side is a deletion only if the
 * state knows it. Scans, damaged files, links, special files and deep trees follow the same
 * pattern.
 */
#include "appglobals.h"
#include "fileutils.h"
#include "testfiles.h"
#include "utils.h"
#include "vyrexception.h"
#include "vyrlogger.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QtConcurrent>
#include <QtTest>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// A fixed time in whole seconds from which the tests derive newer and older files, so results do
// not depend on the clock or on how finely the disk keeps times.
const QDateTime kBase = QDateTime::fromSecsSinceEpoch(1614834367);

// Creates missing folders, replaces an existing file and then gives it the wanted time. A short
// write or a failed flush returns false before the time is touched, so callers wrap it in QVERIFY.
bool writeAll(const QString &path, const QByteArray &bytes, const QDateTime &mtime)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()
        || !f.flush())
        return false;
    // Closed before the time is set, because a late write would move the modification time to the
    // present.
    f.close();
    return Brendle::FileUtils::setFileTime(path, mtime) == 0;
}

// A file that cannot be opened reads as "<missing>", so a comparison tells an absent file from an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test starts with an empty vault, an empty disk folder and one peer between them. Tests that
// reopen the vault replace m_vault, so they must look up their folders and files again afterwards.
class TestSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newFilesReachTheOtherSide();
    void secondRunCopiesNothing();
    void newerSideWins_data();
    void newerSideWins();
    void linesNameItemsOnlyAtDebugLevel_data();
    void linesNameItemsOnlyAtDebugLevel();
    void deletionIsOnlyProposed_data();
    void deletionIsOnlyProposed();
    void scanCountsWithoutCopying();
    void cancelledRunKeepsState();
    void runsAndScansTakeTurns();
    void peersOfOtherHostsAndMissingFolders();
    void unchangedFolderIsSkippedButKept();
    void failedCopyIsNotRecorded();
    void unusableNamesAreSkipped();
    void caseCollisionsAreLeftAlone();
    void findByPath();
    void runReportsItsEnd_data();
    void runReportsItsEnd();
    void renamedUnloadedFolderIsCompared();
    void symbolicLinksAreLeftAlone();
    void damagedStateOnlyCopies_data();
    void damagedStateOnlyCopies();
    void damagedPeerListIsReportedOnce();
    void freshlyLoadedFoldersAreRead_data();
    void freshlyLoadedFoldersAreRead();
    void unreadableFolderFailsThePeer_data();
    void unreadableFolderFailsThePeer();
    void specialFilesAreLeftAlone();
    void deepTreesStopAtTheBound_data();
    void deepTreesStopAtTheBound();

private:
    QString disk(const QString &rel) const { return m_disk + QLatin1Char('/') + rel; }
    // A vault file with content and modification time; folders on the way
    // are created.
    void putVault(const QString &rel, const QByteArray &content, const QDateTime &mtime);
    QByteArray vaultContent(const QString &rel);
    // Runs one synchronisation; the deletion candidates and the progress
    // lines that copied something land in the out arguments.
    int run(QStringList *fromVault = nullptr, QStringList *fromDisk = nullptr,
            QStringList *copies = nullptr, QStringList *lines = nullptr);
    QByteArray stateBytes();
    QString statePath();
    // Saves the vault and opens it again: its folders are then not loaded.
    void reopenVault();
    // The only peer of the vault is this one.
    void setPeer(const QString &vaultFolder);

    // Holds everything a test writes: the vault, the disk folder and the scratch files. It is
    // deleted with all its content at the end of each test.
    QScopedPointer<QTemporaryDir> m_dir;
    // Kept as a member because a vault that is reopened must get the same key as the one that was
    // saved.
    VYRKey m_key;
    VYRVault *m_vault = nullptr;
    QString m_disk;
    // Numbers the scratch files and folders (src1, out2 and so on), so that one helper call does
    // not overwrite what an earlier one left.
    int m_serial = 0;
};

void TestSync::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
    // Lets the signal spies record arguments of this pointer type; without the registration Qt
    // cannot store them.
    qRegisterMetaType<VYRVault *>();
}

void TestSync::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    QDir().mkpath(folder);
    m_vault = new VYRVault(nullptr, QStringLiteral("Vault"), folder, 1, m_key);
    m_vault->setVersion(3);
    m_vault->setId(QUuid::createUuid());
    m_vault->setLoaded(true);
    m_disk = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(m_disk));
    // The peer joins the disk folder to the root of the vault. It carries this computer's name
    // because a run passes over the peers of other hosts.
    QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), m_disk, QStringLiteral("/")), 0);
}

void TestSync::cleanup()
{
    // Tasks a test left on the pool may still use the vault, so they must end before it is
    // unloaded and deleted.
    QThreadPool::globalInstance()->waitForDone();
    m_vault->unload();
    delete m_vault;
    m_vault = nullptr;
    // Comes last, as the vault's own files lie in this folder.
    m_dir.reset();
}

// A failed check in here leaves only this helper, not the calling test, though the test is then
// marked as failed.
void TestSync::putVault(const QString &rel, const QByteArray &content, const QDateTime &mtime)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    VYRItemContainer *folder = m_vault;
    // Walks all parts but the last: for "F/G/d.txt" it finds or creates F, then G, and leaves
    // d.txt for the file below. If a file already stands where a folder is needed, the cast gives
    // null and the check stops the walk.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        VYRItem *child = folder->findChild(parts.at(i));
        folder = child ? qobject_cast<VYRItemContainer *>(child) : folder->addFolder(parts.at(i));
        QVERIFY(folder);
    }
    // The source gets the wanted file name inside a new numbered folder, so files of the same name
    // in different vault folders do not share a source.
    const QString source =
        m_dir->filePath(QStringLiteral("src%1/").arg(++m_serial)) + parts.last();
    QVERIFY(writeAll(source, content, mtime));
    VYRItem *existing = folder->findChild(parts.last());
    // An item that exists is encrypted again in place, so a second call for the same path changes
    // the file instead of adding another. The source's modification time is what newerSideWins
    // relies on to make the vault side newer or older.
    VYRFile *file = existing ? qobject_cast<VYRFile *>(existing) : folder->addFile(source);
    QVERIFY(file);
    file->encrypt(source);
}

// Decrypts into a scratch file and reads that back. A path that is absent from the vault or names
// a folder gives "<missing>", the same word readAll uses for the disk side.
QByteArray TestSync::vaultContent(const QString &rel)
{
    auto *file = qobject_cast<VYRFile *>(VYRSync::findVaultItem(m_vault, QLatin1Char('/') + rel));
    if (!file)
        return "<missing>";
    const QString out = m_dir->filePath(QStringLiteral("out%1").arg(++m_serial));
    file->decrypt(out);
    return readAll(out);
}

// Uses a new service for each run, so nothing but the vault and its files carries over from one
// run to the next. The out arguments may each be null.
int TestSync::run(QStringList *fromVault, QStringList *fromDisk, QStringList *copies,
                  QStringList *lines)
{
    VYRSync sync;
    QSignalSpy removes(&sync, &VYRSync::syncItemRemove);
    QSignalSpy progress(m_vault, &VYRVault::itemSyncProgress);
    const int result = sync.syncFolders(m_vault);
    // Only the last report is used, which with several peers is that of the last one. With no
    // report the caller's lists stay as they were; some tests put an "x" in them beforehand and so
    // prove that an empty list was really delivered.
    if (!removes.isEmpty()) {
        if (fromVault)
            *fromVault = removes.last().at(2).toStringList();
        if (fromDisk)
            *fromDisk = removes.last().at(3).toStringList();
    }
    for (const QList<QVariant> &args : qAsConst(progress)) {
        const QString line = args.at(0).toString();
        if (lines)
            *lines << line;
        // A copy that failed also has a line that starts with "Copy ", so those are left out and
        // the count means files that arrived.
        if (copies && line.startsWith(QLatin1String("Copy ")) && !line.contains(QLatin1String("failed")))
            *copies << line;
    }
    return result;
}

// The bytes of the first peer's state file. An empty result means there is no peer or no readable
// peer list, "<missing>" that the peer has no state file yet.
QByteArray TestSync::stateBytes()
{
    SyncPeerList peers;
    if (VYRSync::readSyncList(peers, m_vault) != 0 || peers.isEmpty())
        return QByteArray();
    return readAll(VYRSync::syncStateFilePath(m_vault, peers.first().id));
}

// ---- the main roads

void TestSync::newFilesReachTheOtherSide()
{
    QVERIFY(writeAll(disk("a.txt"), "disk a", kBase));
    QVERIFY(writeAll(disk("sub/deep/b.txt"), "disk b", kBase));
    putVault(QStringLiteral("c.txt"), "vault c", kBase);
    putVault(QStringLiteral("F/G/d.txt"), "vault d", kBase);

    // The x's must be gone after the run, which shows that the candidates were reported as empty
    // and not just never reported.
    QStringList fromVault{QStringLiteral("x")}, fromDisk{QStringLiteral("x")}, copies;
    QCOMPARE(run(&fromVault, &fromDisk, &copies), 0);
    // Two files go each way. The folders sub, sub/deep, F and F/G are created on the way and make
    // no copy line.
    QCOMPARE(copies.size(), 4);
    // A first run deletes nothing and offers nothing for deletion.
    QVERIFY(fromVault.isEmpty());
    QVERIFY(fromDisk.isEmpty());

    QCOMPARE(vaultContent(QStringLiteral("a.txt")), QByteArray("disk a"));
    QCOMPARE(vaultContent(QStringLiteral("sub/deep/b.txt")), QByteArray("disk b"));
    QCOMPARE(readAll(disk("c.txt")), QByteArray("vault c"));
    QCOMPARE(readAll(disk("F/G/d.txt")), QByteArray("vault d"));
    // The copy takes over the time of its source; otherwise the next run would see one side as
    // newer and copy again.
    QCOMPARE(QFileInfo(disk("c.txt")).lastModified().toSecsSinceEpoch(), kBase.toSecsSinceEpoch());
    QVERIFY(VYRSync::findVaultFolder(m_vault, QStringLiteral("/sub/deep")));
}

void TestSync::secondRunCopiesNothing()
{
    QVERIFY(writeAll(disk("a.txt"), "disk a", kBase));
    putVault(QStringLiteral("F/c.txt"), "vault c", kBase.addSecs(5));
    QCOMPARE(run(), 0);

    QStringList fromVault, fromDisk, copies;
    QCOMPARE(run(&fromVault, &fromDisk, &copies), 0);
    QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char('\n'))));
    QVERIFY(fromVault.isEmpty());
    QVERIFY(fromDisk.isEmpty());
    // Still one entry for a.txt and one for c.txt: the copies did not come back as additional
    // items.
    QCOMPARE(m_vault->getFileCount(), 2);
}

void TestSync::newerSideWins_data()
{
    QTest::addColumn<int>("diskShift");
    QTest::addColumn<int>("vaultShift");
    QTest::addColumn<QByteArray>("vaultText");
    QTest::addColumn<QByteArray>("expected"); // on both sides afterwards, or empty: unchanged
    QTest::newRow("disk newer") << 100 << 50 << QByteArray("new vault") << QByteArray("new disk");
    QTest::newRow("vault newer") << 50 << 100 << QByteArray("new vault") << QByteArray("new vault");
    QTest::newRow("equal seconds, sizes differ") << 70 << 70 << QByteArray("new vault") << QByteArray();
    // Both texts are eight bytes long, so neither time nor size tells them apart and the contents
    // have to be compared.
    QTest::newRow("equal seconds, equal sizes") << 70 << 70 << QByteArray("new vaul") << QByteArray();
    QTest::newRow("equal seconds, equal contents") << 70 << 70 << QByteArray("new disk") << QByteArray("new disk");
}

// Brings f.txt in step at kBase, then changes it on both sides with shifted times. The later time
// wins whichever side it is on. With equal times nothing is copied: equal contents count as in
// step, different ones are reported and left for the user. A scan before the run, the run itself
// and a scan after it must agree on that.
void TestSync::newerSideWins()
{
    QFETCH(int, diskShift);
    QFETCH(int, vaultShift);
    QFETCH(QByteArray, vaultText);
    QFETCH(QByteArray, expected);
    QVERIFY(writeAll(disk("f.txt"), "original", kBase));
    QCOMPARE(run(), 0);

    QVERIFY(writeAll(disk("f.txt"), "new disk", kBase.addSecs(diskShift)));
    putVault(QStringLiteral("f.txt"), vaultText, kBase.addSecs(vaultShift));
    // Neither side is newer, but the sizes tell that they differ: not
    // synchronised, and said so by the scan and the run.
    // Equal sizes too: the contents tell.
    const bool differs = expected.isEmpty();
    // Only the row with equal times and equal contents makes this true; a row with a winner has
    // different shifts.
    const bool same = diskShift == vaultShift && !differs;
    VYRSync scan;
    QCOMPARE(scan.scanVault(m_vault), 0);
    // A difference that will not be copied still counts as one open item, just like a file that
    // will be.
    QCOMPARE(m_vault->getSyncCount(), same ? 0 : 1);
    QStringList report;
    for (const VaultSyncTables::Line &line : m_vault->syncReport())
        report << line.text;
    if (differs) {
        QCOMPARE(report, QStringList({"Items that differ, dated the same on both sides (not copied):",
                                      "f.txt"}));
    } else if (expected.isEmpty() || same) {
        QCOMPARE(report, QStringList({"Vault is synchronized"}));
    }

    QStringList copies, lines;
    VYRSync sync;
    QSignalSpy finished(&sync, &VYRSync::syncFinished);
    QSignalSpy progress(m_vault, &VYRVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(m_vault), 0);
    for (const QList<QVariant> &args : qAsConst(progress)) {
        lines << args.at(0).toString();
        if (lines.last().startsWith(QLatin1String("Copy ")))
            copies << lines.last();
    }
    QCOMPARE(finished.size(), 1);
    // The finished signal carries RunIncomplete for a difference left alone, while syncFolders
    // itself returns 0, so the return value alone does not say that both sides are in step.
    QCOMPARE(finished.first().at(1).toInt(), differs ? int(VYRSync::RunIncomplete) : 0);
    QCOMPARE(lines.filter(QStringLiteral("Not copied: f.txt differs")).size(), differs ? 1 : 0);
    if (expected.isEmpty() || same) {
        // Equal seconds copy nothing.
        QVERIFY(copies.isEmpty());
        QCOMPARE(readAll(disk("f.txt")), QByteArray("new disk"));
        QCOMPARE(vaultContent(QStringLiteral("f.txt")), vaultText);
        // The run's state keeps what it found: the difference stays in the
        // next scan, and so does the agreement.
        VYRSync again;
        // A new service is used, so what it reports comes from the files and the saved state, not
        // from something the first scan kept.
        QCOMPARE(again.scanVault(m_vault), 0);
        QCOMPARE(m_vault->getSyncCount(), differs ? 1 : 0);
    } else {
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readAll(disk("f.txt")), expected);
        QCOMPARE(vaultContent(QStringLiteral("f.txt")), expected);
    }
}

void TestSync::linesNameItemsOnlyAtDebugLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("info (no -d)") << int(LogLevel::Info);
    QTest::newRow("debug (-d)") << int(LogLevel::Debug);
}

// Standard output lands in the session's journal, and the log file may lie
// on a flash drive: without -d no sync line names what the vault holds.
void TestSync::linesNameItemsOnlyAtDebugLevel()
{
    QFETCH(int, level);
    const QString logFile = m_dir->filePath(QStringLiteral("sync.log"));
    VYRLogger::setLogFileName(logFile);
    VYRLogger::setLevel(level);
    VYRLogger::startFileLogging();
    QVERIFY(writeAll(disk("Tax papers/return 2025.pdf"), "a", kBase));
    QVERIFY(writeAll(disk("letter to bank.txt"), "b", kBase));
    // Results are only stored here and compared after the logger is back to normal: a failed
    // comparison returns at once and would leave file logging and the level changed for later
    // tests.
    const int first = run();
    QVERIFY(writeAll(disk("letter to bank.txt"), "newer", kBase.addSecs(100)));
    const int second = run();
    // Logging ends before the file is read, and the level returns to Info because the logger is
    // shared by the whole program.
    VYRLogger::stopFileLogging();
    VYRLogger::setLevel(LogLevel::Info);
    QCOMPARE(first, 0);
    QCOMPARE(second, 0);
    const QByteArray log = readAll(logFile);
    // An empty log would pass the Info row without proving anything.
    QVERIFY(!log.isEmpty());
    // Parts of file names, a folder name and the path of the disk folder. At Debug each of them
    // must appear, at Info none.
    const QList<QByteArray> names{"Tax papers", "return 2025", "letter to bank", m_disk.toUtf8()};
    for (const QByteArray &name : names)
        QVERIFY2(log.contains(name) == (level == int(LogLevel::Debug)), name.constData());
}

void TestSync::deletionIsOnlyProposed_data()
{
    QTest::addColumn<bool>("onDisk"); // deleted on disk (else in the vault)
    QTest::newRow("deleted on disk") << true;
    QTest::newRow("deleted in vault") << false;
}

// An item both sides had after the first run is removed on one side. The next run must neither
// delete its counterpart nor copy it back, only offer it. A refusal is then played by doing
// nothing and running again.
void TestSync::deletionIsOnlyProposed()
{
    QFETCH(bool, onDisk);
    QVERIFY(writeAll(disk("D/x.txt"), "x", kBase));
    QVERIFY(writeAll(disk("keep.txt"), "k", kBase));
    QCOMPARE(run(), 0);

    if (onDisk) {
        QVERIFY(QFile::remove(disk("D/x.txt")));
        QVERIFY(QDir(disk("D")).removeRecursively());
    } else {
        QVERIFY(m_vault->deleteItemByPath(QStringLiteral("/D")));
        QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/D")));
    }
    const QByteArray before = stateBytes();
    QStringList fromVault, fromDisk, copies;
    QCOMPARE(run(&fromVault, &fromDisk, &copies), 0);
    // The file that is left looks like a new one; only the state keeps this run from copying it
    // back.
    QVERIFY(copies.isEmpty());
    if (onDisk) {
        // Deepest first; nothing is removed by the run itself.
        QCOMPARE(fromVault, QStringList({QStringLiteral("/D/x.txt"), QStringLiteral("/D")}));
        QVERIFY(fromDisk.isEmpty());
        QCOMPARE(vaultContent(QStringLiteral("D/x.txt")), QByteArray("x"));
    } else {
        QCOMPARE(fromDisk, QStringList({disk("D/x.txt"), disk("D")}));
        QVERIFY(fromVault.isEmpty());
        QCOMPARE(readAll(disk("D/x.txt")), QByteArray("x"));
    }
    // The candidates left the state in this run, whatever the user decides about them later.
    QVERIFY(stateBytes() != before);

    // The user refused: the candidates are out of the state, so the next run
    // copies them back instead of offering them again.
    fromVault.clear();
    fromDisk.clear();
    copies.clear();
    QCOMPARE(run(&fromVault, &fromDisk, &copies), 0);
    QVERIFY(fromVault.isEmpty());
    QVERIFY(fromDisk.isEmpty());
    // Only D/x.txt is a copy; its folder D is made along the way, and keep.txt was in step all the
    // time.
    QCOMPARE(copies.size(), 1);
    QCOMPARE(readAll(disk("D/x.txt")), QByteArray("x"));
    QCOMPARE(vaultContent(QStringLiteral("D/x.txt")), QByteArray("x"));
}

void TestSync::scanCountsWithoutCopying()
{
    QVERIFY(writeAll(disk("a.txt"), "a", kBase));
    QVERIFY(writeAll(disk("b/c.txt"), "c", kBase));
    putVault(QStringLiteral("v.txt"), "v", kBase);

    VYRSync sync;
    // The count arrives by a signal of the vault, not of the service that scans.
    QSignalSpy scans(m_vault, &VYRVault::itemSyncScan);
    QCOMPARE(sync.scanVault(m_vault), 0);
    QCOMPARE(scans.size(), 1);
    QCOMPARE(scans.first().at(0).toUInt(), 4u); // a.txt, b, b/c.txt to the vault; v.txt to disk
    QCOMPARE(m_vault->getSyncCount(), 4);
    QVERIFY(!QFile::exists(disk("v.txt")));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/a.txt")));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/b")));
    // A scan must not write a state: a later run would take the items found here as once
    // synchronised and offer them for deletion.
    QCOMPARE(stateBytes(), QByteArray("<missing>")); // no state file yet

    QCOMPARE(run(), 0);
    QCOMPARE(sync.scanVault(m_vault), 0);
    QCOMPARE(scans.last().at(0).toUInt(), 0u);

    // A cancelled service refuses to scan.
    sync.Cancel();
    // A cancel is not used up by the call it stops; this object goes on refusing with 1.
    QCOMPARE(sync.scanVault(m_vault), 1);
}

void TestSync::cancelledRunKeepsState()
{
    QVERIFY(writeAll(disk("a.txt"), "a", kBase));
    QCOMPARE(run(), 0);
    const QByteArray state = stateBytes();
    QVERIFY(!state.isEmpty());
    QVERIFY(writeAll(disk("b.txt"), "b", kBase));

    VYRSync sync;
    QSignalSpy removes(&sync, &VYRSync::syncItemRemove);
    // Cancelled before it starts, so the run has to notice at once: no candidates, no copy of
    // b.txt and not a byte of the state changed.
    sync.Cancel();
    QCOMPARE(sync.syncFolders(m_vault), 1);
    QVERIFY(removes.isEmpty());
    QCOMPARE(stateBytes(), state);
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/b.txt")));
}

void TestSync::runsAndScansTakeTurns()
{
    QVERIFY(writeAll(disk("a.txt"), "a", kBase));
    VYRSync sync;
    QSignalSpy scans(m_vault, &VYRVault::itemSyncScan);
    // A run in progress holds the mutex; a scan started meanwhile waits.
    syncMutex.lock();
    // The scan needs a thread of its own, because this one holds the mutex it will wait for.
    QFuture<int> scan = QtConcurrent::run(&sync, &VYRSync::scanVault, m_vault);
    QTest::qWait(50);
    // Stored instead of checked on the spot: a failed check would return with the mutex locked,
    // and cleanup would then wait for ever for the scan.
    const bool finishedEarly = scan.isFinished();
    syncMutex.unlock();
    QVERIFY(!finishedEarly);
    QCOMPARE(scan.result(), 0);
    QCOMPARE(scans.size(), 1); // recorded on the pool thread before the result
    // The one open item is a.txt, which the disk has and the vault does not.
    QCOMPARE(scans.last().at(0).toUInt(), 1u);
    // The mutex is free again once the task is over.
    QVERIFY(syncMutex.tryLock());
    syncMutex.unlock();
}

void TestSync::peersOfOtherHostsAndMissingFolders()
{
    const QString otherDisk = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(writeAll(otherDisk + QStringLiteral("/o.txt"), "o", kBase));
    QCOMPARE(VYRSync::addSyncPeer(m_vault, QStringLiteral("another-computer"), otherDisk,
                                  QStringLiteral("/")),
             0);
    // This peer belongs to this computer but names a vault folder that does not exist. The run
    // drops it from the list instead of failing.
    QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), otherDisk,
                                  QStringLiteral("/Gone")),
             0);
    QCOMPARE(run(), 0);
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/o.txt")));
    SyncPeerList peers;
    QCOMPARE(VYRSync::readSyncList(peers, m_vault), 0);
    // Three peers were listed before the run. The one on /Gone went, while the one of the other
    // computer stays, since this computer cannot judge its folders.
    QCOMPARE(peers.size(), 2);
    QCOMPARE(peers.at(1).hostName, QStringLiteral("another-computer"));

    // A disk folder that vanished ends the run.
    QVERIFY(QDir(m_disk).removeRecursively());
    QStringList lines;
    // Unlike a missing vault folder, a missing disk folder is a failure: an unplugged drive must
    // not look like a disk on which everything was deleted.
    QCOMPARE(run(nullptr, nullptr, nullptr, &lines), 1);
    QVERIFY(lines.contains(QStringLiteral("Sync failed: the peer does not exist")));
}

// ---- faults mended

void TestSync::unchangedFolderIsSkippedButKept()
{
    putVault(QStringLiteral("F/x.txt"), "x", kBase);
    putVault(QStringLiteral("F/y.txt"), "y", kBase);
    putVault(QStringLiteral("Fx.txt"), "sibling", kBase);
    QCOMPARE(run(), 0);

    // Reopen the vault: its folders are then not loaded.
    QCOMPARE(m_vault->saveVaultVersion(), 0);
    QCOMPARE(m_vault->save(), 0);
    // Read before the old vault object is deleted, as the new one is opened from the same folder.
    const QString folder = m_vault->getPhysicalPath_imp();
    m_vault->unload();
    delete m_vault;
    m_vault = new VYRVault(nullptr, QStringLiteral("Vault"), folder, 1, m_key);
    QCOMPARE(m_vault->readVaultVersion(), 0);
    QCOMPARE(m_vault->load(), 0);
    VYRItemContainer *f = VYRSync::findVaultFolder(m_vault, QStringLiteral("/F"));
    QVERIFY(f);
    // Precondition for the rest: only a folder that is not loaded can show whether the run had to
    // read it.
    QVERIFY(!f->isLoaded());

    // A sibling whose name starts with the folder's name is still compared.
    QVERIFY(writeAll(disk("Fx.txt"), "sibling new", kBase.addSecs(60)));
    QStringList fromVault, copies;
    QCOMPARE(run(&fromVault, nullptr, &copies), 0);
    // The one copy is Fx.txt. Its path begins with the same characters as /F, so a skip that
    // compared prefixes without the separator would have passed over it.
    QCOMPARE(copies.size(), 1);
    // Still not loaded, which proves that the run found the folder unchanged without reading its
    // index.
    QVERIFY(!f->isLoaded());
    QCOMPARE(vaultContent(QStringLiteral("Fx.txt")), QByteArray("sibling new"));

    // The skipped subtree stayed in the state: a deletion below it is seen
    // as one, not undone by a copy.
    QVERIFY(QFile::remove(disk("F/x.txt")));
    copies.clear();
    QCOMPARE(run(&fromVault, nullptr, &copies), 0);
    QVERIFY(copies.isEmpty());
    // F/x.txt is offered because the earlier run kept it in the state although it never looked
    // below F. Had it been dropped there, the vault's file would count as new and be copied out.
    QCOMPARE(fromVault, QStringList{QStringLiteral("/F/x.txt")});
    QVERIFY(!QFile::exists(disk("F/x.txt")));
}

void TestSync::failedCopyIsNotRecorded()
{
    putVault(QStringLiteral("lost.txt"), "lost", kBase);
    putVault(QStringLiteral("fine.txt"), "fine", kBase);
    auto *lost = qobject_cast<VYRFile *>(VYRSync::findVaultItem(m_vault, QStringLiteral("/lost.txt")));
    QVERIFY(lost);
    // The vault still lists the file but its content is gone, so copying it out has to fail.
    QVERIFY(QFile::remove(lost->getFullPhysicalFileName()));

    QStringList fromVault, lines;
    // One failed copy does not fail the run: it goes on to fine.txt and returns 0. That something
    // is missing shows in the progress lines.
    QCOMPARE(run(&fromVault, nullptr, nullptr, &lines), 0);
    QVERIFY(lines.filter(QStringLiteral("lost.txt failed")).size() == 1);
    QVERIFY(!QFile::exists(disk("lost.txt")));
    QCOMPARE(readAll(disk("fine.txt")), QByteArray("fine"));

    // Never synchronised, so never offered for deletion.
    QCOMPARE(run(&fromVault), 0);
    // The failed file is missing on disk just like one the user deleted. Had the run recorded it,
    // this run would offer the vault's entry for deletion.
    QVERIFY(fromVault.isEmpty());
    QVERIFY(VYRSync::findVaultItem(m_vault, QStringLiteral("/lost.txt")));
}

void TestSync::unusableNamesAreSkipped()
{
    QVERIFY(writeAll(disk("bad:name.txt"), "bad", kBase));
    QVERIFY(writeAll(disk(".hidden"), "hidden", kBase));
    QVERIFY(writeAll(disk("good.txt"), "good", kBase));
    // The opposite direction: a dot file that lies in the vault is not written to the disk either.
    putVault(QStringLiteral("dot/.profile"), "dot", kBase);

    QStringList fromVault, fromDisk, lines;
    QCOMPARE(run(&fromVault, &fromDisk, nullptr, &lines), 0);
    QCOMPARE(vaultContent(QStringLiteral("good.txt")), QByteArray("good"));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/bad:name.txt")));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/.hidden")));
    QVERIFY(!QFile::exists(disk("dot/.profile")));
    // The colon name is reported once per run, not once for each side.
    QCOMPARE(lines.filter(QStringLiteral("bad:name.txt")).size(), 1);

    QCOMPARE(run(&fromVault, &fromDisk), 0);
    // Skipped names stay out of the state, so being on one side only never makes them look
    // deleted.
    QVERIFY(fromVault.isEmpty());
    QVERIFY(fromDisk.isEmpty());
    QCOMPARE(readAll(disk("bad:name.txt")), QByteArray("bad"));
}

// Needs a disk that tells Case.txt from case.txt. Two names that the vault would take for one are
// both skipped from then on, including the one that was synchronised before, because neither can
// be said to belong to the vault's item.
void TestSync::caseCollisionsAreLeftAlone()
{
    QVERIFY(writeAll(disk("Case.txt"), "upper", kBase));
    QVERIFY(writeAll(disk("Dir/in.txt"), "in", kBase));
    QCOMPARE(run(), 0);
    QCOMPARE(vaultContent(QStringLiteral("Case.txt")), QByteArray("upper"));

    // The vault folds case: either name would overwrite the other's item.
    QVERIFY(writeAll(disk("case.txt"), "lower", kBase.addSecs(60)));
    QVERIFY(writeAll(disk("dir/other.txt"), "other", kBase.addSecs(60)));
    QStringList fromVault, fromDisk, copies, lines;
    QCOMPARE(run(&fromVault, &fromDisk, &copies, &lines), 0);
    QVERIFY(copies.isEmpty());
    // Case.txt and Dir/in.txt were recorded by the first run and are now skipped; a skipped item
    // must not be mistaken for a deleted one.
    QVERIFY(fromVault.isEmpty());
    QVERIFY(fromDisk.isEmpty());
    // The six are Case.txt, case.txt, Dir, dir, Dir/in.txt and dir/other.txt.
    QCOMPARE(lines.filter(QStringLiteral("Skipped")).size(), 6); // both names and all below them
    QCOMPARE(vaultContent(QStringLiteral("Case.txt")), QByteArray("upper"));
    QCOMPARE(readAll(disk("Case.txt")), QByteArray("upper"));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/Dir/other.txt")));
}

void TestSync::findByPath()
{
    putVault(QStringLiteral("Docs/Sub/file.txt"), "f", kBase);
    QCOMPARE(VYRSync::findVaultFolder(m_vault, QStringLiteral("/")), m_vault);
    // Letter case does not matter in a lookup, and a slash at the end is accepted.
    QVERIFY(VYRSync::findVaultFolder(m_vault, QStringLiteral("/docs/SUB/")));
    // The folder lookup refuses a path that ends at a file; findVaultItem finds both kinds.
    QVERIFY(!VYRSync::findVaultFolder(m_vault, QStringLiteral("/Docs/Sub/file.txt")));
    QVERIFY(VYRSync::findVaultItem(m_vault, QStringLiteral("/Docs/Sub/FILE.txt")));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/Docs/Sub/file.txt/x")));
    // Dots are not resolved: the path is taken part by part and no item is called "..".
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/Docs/../Docs")));
    // A vault path has to start with a slash.
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("Docs")));

    // The function returns 0 on success, so the negated check is the good case and the plain ones
    // below are refusals. The second call differs only in letter case and so finds the folder
    // already there.
    QVERIFY(!VYRSync::createVaultFolder(m_vault, QStringLiteral("/Docs/New")));
    QVERIFY(VYRSync::createVaultFolder(m_vault, QStringLiteral("/Docs/new")));     // exists
    QVERIFY(VYRSync::createVaultFolder(m_vault, QStringLiteral("/Missing/New")));  // no parent
    QVERIFY(VYRSync::createVaultFolder(m_vault, QStringLiteral("/Docs/..")));      // bad name
}

void TestSync::runReportsItsEnd_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("result");
    // How many peers get as far as reporting their deletion candidates. A run that is cancelled or
    // finds no disk folder reports none but still reports its end.
    QTest::addColumn<int>("peerReports");
    QTest::newRow("two peers") << "two peers" << 0 << 2;
    QTest::newRow("no peers") << "no peers" << 0 << 0;
    QTest::newRow("cancelled") << "cancelled" << 1 << 0;
    QTest::newRow("disk folder gone") << "disk folder gone" << 1 << 0;
    // The run returns 0 and the peer reports as usual; only the end signal tells that something is
    // missing.
    QTest::newRow("a copy failed") << "a copy failed" << 0 << 1;
}

// A vault is complete only when the run of all its peers has ended: the
// end is reported once, after the last peer's candidates, whatever the outcome.
void TestSync::runReportsItsEnd()
{
    QFETCH(QString, situation);
    QFETCH(int, result);
    QFETCH(int, peerReports);
    VYRSync sync;
    if (situation == QLatin1String("two peers")) {
        const QString second = m_dir->filePath(QStringLiteral("disk2"));
        QVERIFY(QDir().mkpath(second));
        QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), second, QStringLiteral("/")), 0);
    } else if (situation == QLatin1String("no peers")) {
        QCOMPARE(VYRSync::delSyncPeer(m_vault, Utils::getHostName(), m_disk, QStringLiteral("/")), 0);
    } else if (situation == QLatin1String("cancelled")) {
        sync.Cancel();
        QVERIFY(writeAll(disk("a.txt"), "a", kBase));
    } else if (situation == QLatin1String("a copy failed")) {
        // A vault file whose content is gone cannot be copied out.
        putVault(QStringLiteral("lost.txt"), "lost", kBase);
        auto *lost = qobject_cast<VYRFile *>(VYRSync::findVaultItem(m_vault, QStringLiteral("/lost.txt")));
        QVERIFY(QFile::remove(lost->getFullPhysicalFileName()));
    } else {
        QVERIFY(QDir(m_disk).removeRecursively());
    }
    QStringList order;
    // Both handlers append to one list in the order in which the signals come. For two peers this
    // must read peer, peer, end 0, so an end sent after each peer would show up.
    connect(&sync, &VYRSync::syncItemRemove, this, [&] { order << QStringLiteral("peer"); });
    connect(&sync, &VYRSync::syncFinished, this, [&](VYRVault *v, int r) {
        QCOMPARE(v, m_vault);
        order << QStringLiteral("end %1").arg(r);
    });
    QCOMPARE(sync.syncFolders(m_vault), result);
    QStringList expected;
    for (int i = 0; i < peerReports; ++i)
        expected << QStringLiteral("peer");
    // The failed copy is the one case where the signal's value is not the return value.
    expected << QStringLiteral("end %1").arg(situation == QLatin1String("a copy failed") ? int(VYRSync::RunIncomplete)
                                                                                        : result);
    QCOMPARE(order, expected);
}

// Finds the same file as stateBytes but gives its path, for tests that damage it or read it back
// as a state.
QString TestSync::statePath()
{
    SyncPeerList peers;
    if (VYRSync::readSyncList(peers, m_vault) != 0 || peers.isEmpty())
        return QString();
    return VYRSync::syncStateFilePath(m_vault, peers.first().id);
}

// The version and the index are saved first, since all that is in memory goes with the old object.
// Pointers to items of the old vault must not be used after this call; look the items up again in
// m_vault.
void TestSync::reopenVault()
{
    QCOMPARE(m_vault->saveVaultVersion(), 0);
    QCOMPARE(m_vault->save(), 0);
    const QString folder = m_vault->getPhysicalPath_imp();
    m_vault->unload();
    delete m_vault;
    m_vault = new VYRVault(nullptr, QStringLiteral("Vault"), folder, 1, m_key);
    QCOMPARE(m_vault->readVaultVersion(), 0);
    QCOMPARE(m_vault->load(), 0);
}

void TestSync::renamedUnloadedFolderIsCompared()
{
    putVault(QStringLiteral("F/x.txt"), "x", kBase);
    QCOMPARE(run(), 0);
    reopenVault();
    VYRItemContainer *f = VYRSync::findVaultFolder(m_vault, QStringLiteral("/F"));
    QVERIFY(f && !f->isLoaded());
    // Renamed while its index is not loaded; an empty disk folder of the
    // new name must not pass for its unchanged counterpart.
    m_vault->renameItem(QStringLiteral("F"), QStringLiteral("G"));
    // The rename must not load the folder, otherwise the case under test, an unread folder with a
    // new name, would not arise.
    QVERIFY(!f->isLoaded());
    QVERIFY(QDir().mkpath(disk("G")));

    QStringList fromVault, copies;
    QCOMPARE(run(&fromVault, nullptr, &copies), 0);
    QCOMPARE(readAll(disk("G/x.txt")), QByteArray("x"));
    // The empty disk folder G must not make the vault's G look emptied or deleted; its file has to
    // go out to the disk instead.
    QVERIFY(!fromVault.contains(QStringLiteral("/G")));
    QCOMPARE(copies.filter(QStringLiteral("G/x.txt")).size(), 1);
}

void TestSync::symbolicLinksAreLeftAlone()
{
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    QVERIFY(writeAll(outside + QStringLiteral("/private.txt"), "private", kBase));
    QVERIFY(QFile::link(outside, disk("Linked")));
    QVERIFY(QFile::link(outside + QStringLiteral("/private.txt"), disk("file-link.txt")));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")), disk("dangling")));
    QVERIFY(writeAll(disk("plain.txt"), "plain", kBase));
    // Vault items at the places of two links. Copying them out would write into the outside folder
    // or, through the dangling link, create the file it points to.
    putVault(QStringLiteral("Linked/v.txt"), "vault", kBase);
    putVault(QStringLiteral("dangling"), "vault file", kBase);

    // The second round shows that skipping leaves no trace in the state: the same five reports
    // come again and nothing is offered for deletion. Three are for the links on disk, two for
    // Linked and dangling in the vault.
    for (int round = 0; round < 2; ++round) {
        QStringList fromVault, fromDisk, copies, lines;
        QCOMPARE(run(&fromVault, &fromDisk, &copies, &lines), 0);
        QVERIFY2(fromVault.isEmpty(), qPrintable(fromVault.join(' ')));
        QVERIFY(fromDisk.isEmpty());
        QCOMPARE(copies.size(), round == 0 ? 1 : 0); // plain.txt only
        // Reported on the disk side and, where the vault holds an item
        // there, on the vault side.
        QCOMPARE(lines.filter(QStringLiteral("symbolic link")).size(), 5);
    }
    // Nothing went through the links, nothing came in through them.
    QCOMPARE(TestFiles::entries(outside), QStringList{QStringLiteral("private.txt")});
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("gone"))));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/file-link.txt")));
    QCOMPARE(vaultContent(QStringLiteral("Linked/v.txt")), QByteArray("vault"));
    QCOMPARE(vaultContent(QStringLiteral("plain.txt")), QByteArray("plain"));
}

void TestSync::damagedStateOnlyCopies_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut short") << "cut";
    QTest::newRow("payload flipped") << "flip";
    QTest::newRow("not a state file") << "garbage";
    QTest::newRow("FIFO in its place") << "fifo";
}

// Removes a file on disk and damages the state before the next run. With a good state the file
// would be offered for deletion; without one the run cannot know that it ever existed on disk and
// copies it back. Copying too much is the harmless side to err on.
void TestSync::damagedStateOnlyCopies()
{
    QFETCH(QString, damage);
    QVERIFY(writeAll(disk("kept.txt"), "kept", kBase));
    QVERIFY(writeAll(disk("gone.txt"), "gone", kBase));
    putVault(QStringLiteral("v.txt"), "v", kBase);
    QCOMPARE(run(), 0);
    const QString state = statePath();
    QVERIFY(QFile::exists(state));
    // Done before the damage, so this deletion is known to nobody once the state cannot be read.
    QVERIFY(QFile::remove(disk("gone.txt")));

    QByteArray bytes = readAll(state);
    if (damage == "cut") {
        QVERIFY(TestFiles::writeAll(state, bytes.left(bytes.size() - 3)));
    } else if (damage == "flip") {
        bytes[30] = char(bytes[30] ^ 0x10);
        QVERIFY(TestFiles::writeAll(state, bytes));
    } else if (damage == "garbage") {
        QVERIFY(TestFiles::writeAll(state, QByteArray(64, 'g')));
    }

    QStringList fromVault, fromDisk, lines;
    if (damage == "fifo") {
        int result = -1;
        // Goes through a helper that expects the run to return at once, because opening a FIFO
        // without a writer would block. The run is not made by run() here, so the lists of
        // candidates stay empty and the damage line is checked only for the other rows.
        QVERIFY(TestFiles::returnsAtOnceOnFifo(state, [&] { result = VYRSync().syncFolders(m_vault); }));
        QCOMPARE(result, 0);
    } else {
        QCOMPARE(run(&fromVault, &fromDisk, nullptr, &lines), 0);
        QCOMPARE(lines.filter(QStringLiteral("state file was damaged")).size(), 1);
    }
    // Without a state nothing is a deletion: the file removed on disk comes back.
    QVERIFY(fromVault.isEmpty());
    QVERIFY(fromDisk.isEmpty());
    QCOMPARE(readAll(disk("gone.txt")), QByteArray("gone"));

    // A good state was written in place of the damaged one.
    SyncState back;
    QCOMPARE(VYRSync::readSyncDBList(state, m_vault, back), 0);
    // State keys are relative to the peer's folder and have no slash in front, unlike the paths
    // offered for deletion.
    QCOMPARE(QSet<QString>(back.keyBegin(), back.keyEnd()),
             (QSet<QString>{QStringLiteral("kept.txt"), QStringLiteral("gone.txt"), QStringLiteral("v.txt")}));
    // The same removal as before, now with a good state: this time it is offered.
    QVERIFY(QFile::remove(disk("gone.txt")));
    QCOMPARE(run(&fromVault, &fromDisk), 0);
    QCOMPARE(fromVault, QStringList{QStringLiteral("/gone.txt")});
}

void TestSync::damagedPeerListIsReportedOnce()
{
    const QString list = m_vault->getSyncListFileName();
    QByteArray bytes = readAll(list);
    // One flipped bit near the end is enough; the list has to be refused as a whole, not read as
    // far as it goes.
    bytes[bytes.size() - 2] = char(bytes[bytes.size() - 2] ^ 0x20);
    QVERIFY(TestFiles::writeAll(list, bytes));

    VYRSync sync;
    QSignalSpy damaged(&sync, &VYRSync::syncListDamaged);
    QSignalSpy progress(m_vault, &VYRVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(m_vault), 1);
    QCOMPARE(sync.scanVault(m_vault), 1);
    QCOMPARE(VYRSync().syncFolders(m_vault), 1);
    // Two calls on this object, a run and a scan, give one signal between them.
    QCOMPARE(damaged.size(), 1);
    QCOMPARE(damaged.first().at(1).toString(), list);
    int reports = 0;
    for (const QList<QVariant> &args : qAsConst(progress))
        reports += args.at(0).toString().contains(QStringLiteral("Recreate")) ? 1 : 0;
    // The spy sits on the vault and hears all three calls, also the one of the temporary service.
    // So it is not the single service object that remembers the report was made.
    QCOMPARE(reports, 1);

    QCOMPARE(VYRSync::recreateSyncList(m_vault), 0);
    // The old bytes are kept beside the new list, so what was in it is not lost.
    QCOMPARE(readAll(list + QStringLiteral(".damaged")), bytes);
    QStringList lines;
    // The new list is empty, which is no failure. The peer has to be added again before anything
    // is synchronised.
    QCOMPARE(run(nullptr, nullptr, nullptr, &lines), 0);
    QVERIFY(lines.contains(QStringLiteral("No synchronization peers defined.")));
    QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), m_disk, QStringLiteral("/")), 0);
    QCOMPARE(run(), 0);
}

// Leaves exactly one peer, so helpers that take the first peer of the list find this one.
void TestSync::setPeer(const QString &vaultFolder)
{
    SyncPeerList peers;
    QCOMPARE(VYRSync::readSyncList(peers, m_vault), 0);
    // Walks a list that was read beforehand, so deleting peers from the stored list does not
    // disturb the loop.
    for (const SyncPeer &peer : qAsConst(peers))
        QCOMPARE(VYRSync::delSyncPeer(m_vault, peer.hostName, peer.diskFolder, peer.vaultFolder), 0);
    QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), m_disk, vaultFolder), 0);
}

void TestSync::freshlyLoadedFoldersAreRead_data()
{
    QTest::addColumn<QString>("peerFolder");
    QTest::addColumn<QString>("deletedOnDisk"); // relative to the disk folder, or empty
    QTest::newRow("peer on a folder") << "/Docs" << QString();
    QTest::newRow("peer on a folder inside a folder") << "/Docs/Sub" << QString();
    QTest::newRow("peer on the vault") << "/" << QString();
    QTest::newRow("a deletion on disk is still seen") << "/Docs" << "Sub/Deep/c.txt";
}

// A vault loaded afresh has read only its own index: the synchronised folder
// and those below it are read when a run or a scan compares them.
void TestSync::freshlyLoadedFoldersAreRead()
{
    QFETCH(QString, peerFolder);
    QFETCH(QString, deletedOnDisk);
    putVault(QStringLiteral("Docs/a.txt"), "a", kBase);
    putVault(QStringLiteral("Docs/Sub/b.txt"), "b", kBase);
    putVault(QStringLiteral("Docs/Sub/Deep/c.txt"), "c", kBase);
    setPeer(peerFolder);
    QCOMPARE(run(), 0);
    const QByteArray state = stateBytes();
    reopenVault();
    // Puts exactly one slash between folder and name: "/" stays as it is, "/Docs" becomes
    // "/Docs/".
    const QString base = peerFolder == QLatin1String("/") ? QStringLiteral("/") : peerFolder + QLatin1Char('/');
    if (!deletedOnDisk.isEmpty()) {
        // Seen from the synchronised folder when the peer lies on /Docs.
        QVERIFY(QFile::remove(disk(deletedOnDisk)));
    } else {
        // Something changed below the folder on disk, so it is compared.
        QVERIFY(writeAll(disk(QStringLiteral("new.txt")), "new", kBase));
    }

    VYRSync scanner;
    QCOMPARE(scanner.scanVault(m_vault), 0);
    // One open item, the new file or the deletion. Had the folders not been read, all of their
    // items would seem to be missing from the vault.
    QCOMPARE(m_vault->getSyncCount(), 1);

    QStringList fromVault{QStringLiteral("x")}, fromDisk{QStringLiteral("x")}, copies;
    QCOMPARE(run(&fromVault, &fromDisk, &copies), 0);
    QVERIFY2(fromDisk.isEmpty(), qPrintable(fromDisk.join(QLatin1Char(' '))));
    if (deletedOnDisk.isEmpty()) {
        QVERIFY(fromVault.isEmpty());
        QCOMPARE(copies.size(), 1);
        QVERIFY(stateBytes() != state);
    } else {
        // Candidates are full vault paths although the peer starts at /Docs: "/Docs/" and
        // "Sub/Deep/c.txt" are joined.
        QCOMPARE(fromVault, QStringList{base + deletedOnDisk});
        QVERIFY(copies.isEmpty());
    }
    // The items below the peer's folder stay in the state.
    SyncState back;
    QCOMPARE(VYRSync::readSyncDBList(statePath(), m_vault, back), 0);
    // Cuts the peer's folder off the front: with "/Docs/" the key is "Sub/b.txt", with
    // "/Docs/Sub/" it is "b.txt", and with "/" it is "Docs/Sub/b.txt".
    const QString b = QStringLiteral("/Docs/Sub/b.txt").mid(base.size());
    QVERIFY2(back.contains(b), qPrintable(QStringList(back.keys()).join(QLatin1Char(' '))));
}

void TestSync::unreadableFolderFailsThePeer_data()
{
    QTest::addColumn<QString>("peerFolder");
    QTest::addColumn<QString>("damaged"); // the folder whose index is damaged
    QTest::newRow("a folder below the peer's") << "/Docs" << "/Docs/Sub";
    QTest::newRow("the peer's own folder") << "/Docs" << "/Docs";
    QTest::newRow("a folder on the way to the peer's") << "/Docs/Sub" << "/Docs";
}

// Not read is not gone: the peer stays, nothing is compared, proposed or
// recorded, and the run says it failed.
void TestSync::unreadableFolderFailsThePeer()
{
    QFETCH(QString, peerFolder);
    QFETCH(QString, damaged);
    putVault(QStringLiteral("Docs/a.txt"), "a", kBase);
    putVault(QStringLiteral("Docs/Sub/b.txt"), "b", kBase);
    setPeer(peerFolder);
    QCOMPARE(run(), 0);
    const QByteArray state = stateBytes();
    // Asked for while the folder can still be found and read; after the damage there may be no way
    // to it.
    const QString index = VYRSync::findVaultFolder(m_vault, damaged)->getIndexFilePhysicalName(false);
    reopenVault();
    // Changed on disk, so the folder must be read; its index is damaged.
    const QString below = damaged.startsWith(peerFolder + QLatin1Char('/'))
                              ? damaged.mid(peerFolder.size() + 1) + QLatin1Char('/')
                              : QString();
    // The new file goes into the disk folder that matches the damaged one. For /Docs/Sub below the
    // peer /Docs that is "Sub/new.txt"; if the damaged folder is the peer's own or lies above it,
    // the file goes to the top.
    QVERIFY(writeAll(disk(below + QStringLiteral("new.txt")), "new", kBase));
    QByteArray bytes = readAll(index);
    // Makes sure that the loop below changes more than 20 bytes and not just an end that nobody
    // reads.
    QVERIFY(bytes.size() > 60);
    for (int i = 40; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ 0x5a);
    QVERIFY(TestFiles::writeAll(index, bytes));

    VYRSync sync;
    QSignalSpy removes(&sync, &VYRSync::syncItemRemove);
    QSignalSpy finished(&sync, &VYRSync::syncFinished);
    QSignalSpy progress(m_vault, &VYRVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(m_vault), 1);
    QVERIFY(removes.isEmpty()); // nothing offered for deletion
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(1).toInt(), 1);
    QCOMPARE(stateBytes(), state);
    QStringList lines;
    for (const QList<QVariant> &args : qAsConst(progress))
        lines << args.at(0).toString();
    // The message names the peer's folder, also when the unreadable one lies above or below it.
    QVERIFY2(lines.contains(QStringLiteral("Sync failed: the vault folder %1 could not be read").arg(peerFolder)),
             qPrintable(lines.join(QLatin1Char('\n'))));
    SyncPeerList peers;
    QCOMPARE(VYRSync::readSyncList(peers, m_vault), 0);
    // A peer whose vault folder does not exist is dropped from the list; one whose folder merely
    // cannot be read has to stay.
    QCOMPARE(peers.size(), 1);

    // The scan keeps the lists it had rather than counting all as deleted.
    QSignalSpy scans(m_vault, &VYRVault::itemSyncScan);
    // A failed scan returns 1 and sends no count, so what the user sees does not change to a wrong
    // number.
    QCOMPARE(VYRSync().scanVault(m_vault), 1);
    QVERIFY(scans.isEmpty());
}

void TestSync::specialFilesAreLeftAlone()
{
    // A vault file whose disk place holds a FIFO: copied out, it would
    // replace the FIFO.
    putVault(QStringLiteral("pipe"), "vault pipe", kBase);
    QVERIFY(writeAll(disk("plain.txt"), "plain", kBase));
    // Takes the place on disk where the vault's file "pipe" would be written.
    QCOMPARE(::mkfifo(QFile::encodeName(disk("pipe")).constData(), 0600), 0);
    // Nothing opens a FIFO: the run returns at once.
    int result = -1;
    // This run also brings plain.txt into the vault, which is why both rounds below expect no
    // copies at all.
    QVERIFY(TestFiles::returnsAtOnceOnFifo(disk("lone"), [&] { result = VYRSync().syncFolders(m_vault); }));
    QCOMPARE(result, 0);

    for (int round = 0; round < 2; ++round) {
        QStringList fromVault, fromDisk, copies, lines;
        QCOMPARE(run(&fromVault, &fromDisk, &copies, &lines), 0);
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char('\n'))));
        QVERIFY(fromVault.isEmpty());
        QVERIFY(fromDisk.isEmpty());
        // One line each for the two FIFOs on disk, pipe and lone. The vault's own pipe item gets
        // the separate line checked next.
        QCOMPARE(lines.filter(QStringLiteral("only regular files and folders")).size(), 2);
        QCOMPARE(lines.filter(QStringLiteral("Skipped /pipe in the vault")).size(), 1);
    }
    const QFileInfo pipe(disk("pipe"));
    // It exists but is neither file nor folder, so it is still the FIFO and was not replaced by a
    // copy.
    QVERIFY(pipe.exists() && !pipe.isFile() && !pipe.isDir());
    QCOMPARE(vaultContent(QStringLiteral("pipe")), QByteArray("vault pipe"));
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/lone")));
    QCOMPARE(vaultContent(QStringLiteral("plain.txt")), QByteArray("plain"));
}

void TestSync::deepTreesStopAtTheBound_data()
{
    QTest::addColumn<QString>("peerFolder");
    QTest::newRow("peer on the vault") << "/";
    QTest::newRow("peer two folders down") << "/P/Q";
}

// A plain folder nested deeper than the bound: the run takes in what lies
// within it, says where it stopped, and does so again next time without
// offering anything for deletion.
void TestSync::deepTreesStopAtTheBound()
{
    QFETCH(QString, peerFolder);
#if defined(__SANITIZE_THREAD__)
    // Saving holds one item lock per folder level; the thread checker
    // follows at most 64 locks held at once and stops the process.
    QSKIP("a vault this deep holds more locks at once than the thread checker follows");
#endif
    if (peerFolder != QLatin1String("/"))
        QVERIFY(m_vault->addFolder(QStringLiteral("P"))->addFolder(QStringLiteral("Q")));
    setPeer(peerFolder);
    const int limit = VYRSync::folderLevelLimit(peerFolder);
    // The bound counts from the root of the vault, so a peer on /P/Q has used up two levels and
    // may go two fewer below its own folder.
    QCOMPARE(limit, Brendle::MaxFolderDepth - (peerFolder == QLatin1String("/") ? 0 : 2));
    QString rel;
    // Builds d, d/d, d/d/d and so on with an f.txt in each, three levels further than is taken in.
    for (int level = 1; level <= limit + 3; ++level) {
        rel += (level > 1 ? QStringLiteral("/") : QString()) + QStringLiteral("d");
        QVERIFY(writeAll(disk(rel + QStringLiteral("/f.txt")), "f", kBase));
    }
    QStringList levels;
    for (int level = 1; level <= limit; ++level)
        levels << QStringLiteral("d");
    const QString lastIn = levels.join(QLatin1Char('/'));
    const QString firstOut = lastIn + QStringLiteral("/d");
    const QString base = peerFolder == QLatin1String("/") ? QStringLiteral("/") : peerFolder + QLatin1Char('/');

    for (int round = 0; round < 2; ++round) {
        QStringList fromVault, fromDisk, copies, lines;
        QCOMPARE(run(&fromVault, &fromDisk, &copies, &lines), 0);
        // One file for each level within the bound. The three beyond it never arrive, and the
        // second round finds nothing new.
        QCOMPARE(copies.size(), round == 0 ? limit : 0);
        QVERIFY(fromVault.isEmpty());
        QVERIFY(fromDisk.isEmpty());
        // One line for the first folder that is too deep. The two below it get none, as the run
        // does not go in there.
        const QStringList stopped = lines.filter(QStringLiteral("levels deep are not synchronized"));
        QCOMPARE(stopped,
                 QStringList{QStringLiteral("Skipped %1: folders nested more than %2 levels deep are not synchronized")
                                 .arg(firstOut)
                                 .arg(limit)});
    }
    QVERIFY(VYRSync::findVaultItem(m_vault, base + lastIn + QStringLiteral("/f.txt")));
    QVERIFY(!VYRSync::findVaultItem(m_vault, base + firstOut));
    // What lies beyond the bound stays on the disk as it was.
    QCOMPARE(readAll(disk(firstOut + QStringLiteral("/f.txt"))), QByteArray("f"));
}

QTEST_GUILESS_MAIN(TestSync)
#include "tst_sync.moc"
