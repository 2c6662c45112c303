/*
 * Adds plain files to a vault and extracts them again through a VYRCryptoThread, then checks the
 * result codes, the signals, the item tree and the bytes on disk. Before each test row init()
 * builds a temporary directory with a vault V1 and its folder Docs, and cleanup() takes them down
 * again. Most tests use addFile() and extract(), which run one job to the thread's end; the
 * serving tests call startServing(), submit() and waitIdle(), so one thread outlives its jobs. The
 * free-space fakes, MountType, the lock time-out and RecordingDrive's list are shared by the
 * process, so a test that changes one must see it set back. Handlers connected with
 * Qt::DirectConnection run on the worker thread.
 */
#include "appglobals.h"
#include "faultydevice.h"
#include "fileutils.h"
#include "vyrcrypto.h"
#include "vyrcryptothread.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"

#include "testfiles.h"
#include "vaultdriveworker.h"

#include <QtTest>
#include <atomic>
#include <mutex>
#include <thread>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TestFiles::entries;
using TestFiles::pattern;
using TestFiles::readAll;
using TestFiles::writeAll;

// Keeps the order of emission. The spy is filled from the worker thread, so read it only once the
// job has ended.
QList<int> percents(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt();
    return out;
}

// The bytes fakeFree() reports as free. init() sets it back before each row, so a test may lower
// it without restoring it.
qint64 g_free = 0;
bool g_freeOk = true;
// Ignores the path and fills in bytes even when it returns false, so a refusal in the "space
// unknown" row comes from the return value and not from a small number.
bool fakeFree(const QString &, qint64 *bytes)
{
    *bytes = g_free;
    return g_freeOk;
}
// Stands in as file system flag source for the two FAT32 rows, whatever the temporary directory
// really lies on.
int fat32(VYRVault *)
{
    return 0;
}

// A whole second in the past. An item or an extracted file can show this time only if it was
// carried over from the source, since anything written during the test would bear the present
// time.
const QDateTime kPast = QDateTime::fromSecsSinceEpoch(1614834367);

// A new descriptor of the part an extraction into folder grows in: a hidden
// file there, or a file of this process with no name in it; -1 if none.
int openPart(const QString &folder)
{
    // Works only while the folder holds nothing but the part: a single other file would be taken
    // for it, and two or more send the search on to the unnamed files.
    const QStringList named = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (named.size() == 1)
        return ::open(QFile::encodeName(folder + QLatin1Char('/') + named.first()).constData(), O_RDONLY | O_CLOEXEC);
    // Linux shows an unnamed file as its folder, a slash, # and a number, then " (deleted)". The
    // link holds the resolved path, so the folder must be made canonical first in case the
    // temporary directory is reached through a link.
    const QString unnamed = QFileInfo(folder).canonicalFilePath() + QStringLiteral("/#");
    // QDir::System is needed because the link of an unnamed file points to no existing name, and
    // Qt lists such broken links only as system entries.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        // Opening the entry under /proc/self/fd makes a separate open file with its own offset, so
        // reading here cannot move the position the worker writes at.
        if (fd.symLinkTarget().startsWith(unnamed) && fd.symLinkTarget().endsWith(QLatin1String(" (deleted)")))
            return ::open(QFile::encodeName(fd.absoluteFilePath()).constData(), O_RDONLY | O_CLOEXEC);
    }
    return -1;
}

// A mount that only notes what the program tells it changed.
class RecordingDrive : public VaultDriveWorker
{
public:
    // Mounts nothing and returns 0, so a vault can start its drive in a test without any help from
    // the kernel.
    int mountDir(VYRVault *) override { return 0; }
    int mountDisk(VYRVault *) override { return 0; }
    int unmount() override { return 0; }
    // The lock lets the program report a change from one thread while the test reads the list on
    // another.
    void itemChanged(const QString &vaultPath) override
    {
        std::lock_guard<std::mutex> locker(s_mutex);
        s_changed << vaultPath;
    }
    // Returns a copy taken under the lock, so the caller can search or join it while further
    // changes come in.
    static QStringList changed()
    {
        std::lock_guard<std::mutex> locker(s_mutex);
        return s_changed;
    }
    static void forget()
    {
        std::lock_guard<std::mutex> locker(s_mutex);
        s_changed.clear();
    }

private:
    // Static because the vault receives the instance from the factory and the test keeps no
    // pointer to it. The list therefore outlives the drive and has to be emptied with forget().
    static std::mutex s_mutex;
    static QStringList s_changed;
};
std::mutex RecordingDrive::s_mutex;
QStringList RecordingDrive::s_changed;

} // namespace

// Each row works on its own directory and vault, so rows do not depend on each other's files. A
// failed QVERIFY or QCOMPARE returns from the slot at once, which is why shared state is restored
// by scope guards, by cleanup(), or before the checks.
class TestCryptoThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addAndExtract_data();
    void addAndExtract();
    void emptyFileProgress();
    void failures_data();
    void failures();
    void replaceKeepsIdentityNewNonce();
    void replaceWaitsForABackupsState();
    void cancelOrFailureKeepsOld_data();
    void cancelOrFailureKeepsOld();
    void cancelledNewFileLeavesNothing();
    void extractionPartIsPrivateAndOverwritten_data();
    void extractionPartIsPrivateAndOverwritten();
    void cancelWhileFileIsHeld();
    void sourcesThatAreNoFiles_data();
    void sourcesThatAreNoFiles();
    void oneThreadServesARun();
    void servingCancelWhileFolderIsHeld();
    void listWorkersLetTheirFolderGo();
    void newContentIsSyncedBeforeTheIndex();
    void newItemJoinsItsFolderWhenComplete();
    void growingSourceGetsTheRecordOfWhatWasStored();
    void mountIsToldOfEveryAdd_data();
    void mountIsToldOfEveryAdd();

private:
    VYRVault *makeVault(int cipherId);
    QString plain(const QString &name, const QByteArray &content);
    int addFile(VYRCryptoThread &t, const QString &source, const QString &target,
                bool overwrite = false);
    int extract(VYRCryptoThread &t, const QString &itemPath, const QString &target);

    QScopedPointer<QTemporaryDir> m_dir;
    VYRFileSystem *m_root = nullptr;
    // Set by init() and nulled by cleanup() once the tree is unloaded, like m_docs; neither may be
    // kept beyond one row.
    VYRVault *m_vault = nullptr;
    VYRFolder *m_docs = nullptr;
};

// Runs once for the whole program. servingCancelWhileFolderIsHeld() raises the time-out and sets
// it back to the same 300, so the two places must be changed together.
void TestCryptoThread::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(300);
    m_root = VYRFileSystem::instance();
}

void TestCryptoThread::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // 2^40 bytes is more than any row announces, even the 4 GiB of the FAT32 row, so only the two
    // space rows can fail for lack of room.
    g_free = qint64(1) << 40;
    g_freeOk = true;
    VYRCryptoThread::setFreeSpaceSource(fakeFree);
    m_vault = makeVault(1);
    m_docs = m_vault->addFolder(QStringLiteral("Docs"));
}

void TestCryptoThread::cleanup()
{
    // Deferred deletions wait for an event loop, and none runs between two tests. They are carried
    // out here while the vault and its tree still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VYRCryptoThread::setFreeSpaceSource(nullptr);
    // Reset for every row, though only the FAT32 rows set it, so that a check that returns early
    // cannot leave the fake in place for the next test.
    VYRCryptoThread::setFileSystemFlagSource(nullptr);
    // The tree is unloaded before m_dir removes the directory, so no item is left that names a
    // file already gone.
    m_root->unloadChildren();
    m_vault = nullptr;
    m_docs = nullptr;
    m_dir.reset();
}

// Name and folder are derived from the cipher: makeVault(4) gives the vault V4 in the folder
// vault4, which can stand beside V1 in the same tree.
VYRVault *TestCryptoThread::makeVault(int cipherId)
{
    const QString folder = m_dir->filePath(QStringLiteral("vault%1").arg(cipherId));
    QDir().mkpath(folder);
    VYRVault *vault = m_root->addVault(QStringLiteral("V%1").arg(cipherId), folder, cipherId, VYRKey());
    vault->setVersion(3);
    // The folder is new and holds no index, so the vault is declared loaded instead of being read.
    vault->setLoaded(true);
    return vault;
}

// Returns an empty path if the write fails. The name may contain a subfolder, which lets two
// sources share one file name, as with edited/big.bin.
QString TestCryptoThread::plain(const QString &name, const QByteArray &content)
{
    const QString path = m_dir->filePath(QStringLiteral("plain/") + name);
    if (!writeAll(path, content))
        return QString();
    // Comes after the write, because writing would set the modification time to now.
    Brendle::FileUtils::setFileTime(path, kPast);
    return path;
}

// The target is the path of a folder beginning with the vault's name, such as V1/Docs; the item
// takes its name from the source. The wait has no limit, so tests in which the worker may block
// start the job themselves.
int TestCryptoThread::addFile(VYRCryptoThread &t, const QString &source, const QString &target,
                              bool overwrite)
{
    DirTreeEntry file;
    file.path = source;
    // Gives 0 for a path that does not exist, so a missing source still reaches the worker and is
    // reported by it.
    file.size = QFileInfo(source).size();
    t.startJob(VYRCryptoJob::adding(file, target, overwrite));
    t.wait();
    return t.result();
}

// Here the target is the full path of the file to write, name included, and not a folder as in
// addFile(). It returns after the thread has ended, so the result is final.
int TestCryptoThread::extract(VYRCryptoThread &t, const QString &itemPath, const QString &target)
{
    t.startJob(VYRCryptoJob::extracting(itemPath, target));
    t.wait();
    return t.result();
}

// ---- the main road

void TestCryptoThread::addAndExtract_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("size");
    // Two ciphers by three sizes give six rows. The largest size, 4194307 bytes, is odd, so its
    // content ends in an incomplete block for any even block size.
    for (int id : {1, 4})
        for (int size : {1, 65536, (4 << 20) + 3})
            QTest::addRow("id%d-%d", id, size) << id << size;
}

void TestCryptoThread::addAndExtract()
{
    QFETCH(int, cipherId);
    QFETCH(int, size);
    // Cipher 1 uses the vault from init(); another cipher gets a vault of its own, which has no
    // Docs folder yet.
    VYRVault *vault = cipherId == 1 ? m_vault : makeVault(cipherId);
    if (vault != m_vault)
        vault->addFolder(QStringLiteral("Docs"));
    const QByteArray content = pattern(size, quint32(size));
    const QString source = plain(QStringLiteral("report.bin"), content);

    VYRCryptoThread t;
    QSignalSpy progress(&t, &VYRCryptoThread::progress);
    QCOMPARE(addFile(t, source, vault->getName() + QStringLiteral("/Docs")), 0);
    // The percentages have to rise strictly from 0 to 100: 0, 40, 100 would pass, while 0, 40, 40,
    // 100 would fail at the repeated 40.
    const QList<int> up = percents(progress);
    QCOMPARE(up.first(), 0);
    QCOMPARE(up.last(), 100);
    for (int i = 1; i < up.size(); ++i)
        QVERIFY2(up.at(i) > up.at(i - 1), "a percentage went back or repeated");

    auto *file = qobject_cast<VYRFile *>(
        m_root->getItemByPath(vault->getName() + QStringLiteral("/Docs/report.bin")));
    QVERIFY(file);
    // The worker makes the item on its own thread, but the item must belong to the vault's thread.
    // Otherwise its events would be tied to a thread that has finished.
    QCOMPARE(file->thread(), vault->thread());
    QCOMPARE(file->getSize(), qint64(size));
    // The content file is the plain size plus a header of 512 bytes, so the one-byte source takes
    // 513 bytes on disk.
    QCOMPARE(file->getDiskSize(), qint64(size + 512));
    QCOMPARE(file->getModified(), kPast);
    const QString physical = file->getFullPhysicalFileName();
    QCOMPARE(QFileInfo(physical).size(), qint64(size + 512));
    QDateTime time;
    QString name;
    int storedCipher = 0;
    VYRKey k = vault->getKey();
    // Reads the header back from disk rather than asking the item, so name and cipher are checked
    // as they were written. The stored name starts below the vault, without V1 or V4.
    QCOMPARE(VYRCrypto::readFileHeader(physical, &time, &name, &storedCipher, &k), 0);
    QCOMPARE(name, QStringLiteral("/Docs/report.bin"));
    QCOMPARE(storedCipher, cipherId);

    // Drops the percentages of the add, so that first() and last() below speak of the extraction
    // alone.
    progress.clear();
    const QString out = m_dir->filePath(QStringLiteral("out/report.bin"));
    QDir().mkpath(QFileInfo(out).absolutePath());
    QVERIFY(writeAll(out, "an older extracted copy"));
    QCOMPARE(extract(t, vault->getName() + QStringLiteral("/Docs/report.bin"), out), 0);
    QCOMPARE(readAll(out), content);
    // Compared in whole seconds, since file systems differ in how finely they keep a time.
    QCOMPARE(QFileInfo(out).lastModified().toSecsSinceEpoch(), kPast.toSecsSinceEpoch());
    QCOMPARE(percents(progress).first(), 0);
    QCOMPARE(percents(progress).last(), 100);
    // The older copy was replaced under its own name and no temporary file stayed beside it.
    QCOMPARE(entries(QFileInfo(out).absolutePath()), QStringList{QStringLiteral("report.bin")});
}

void TestCryptoThread::emptyFileProgress()
{
    VYRCryptoThread t;
    QSignalSpy progress(&t, &VYRCryptoThread::progress);
    QCOMPARE(addFile(t, plain(QStringLiteral("empty"), QByteArray()), QStringLiteral("V1")), 0);
    // With no content there is no block to report on, yet a listener must still see both the start
    // and the end, each just once.
    QCOMPARE(percents(progress), (QList<int>{0, 100}));
    auto *file = qobject_cast<VYRFile *>(m_vault->findChild(QStringLiteral("empty")));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(0));
    // Nothing but the header is stored for an empty file.
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), qint64(512));
}

// ---- what stops a run

void TestCryptoThread::failures_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("code");
    QTest::newRow("missing source") << "missing source" << int(ErrorCode::FileNotFound);
    // The row adds REPORT.TXT beside Report.txt. Names in a vault folder are compared without
    // regard to case, so this is a clash although the plain folder holds both.
    QTest::newRow("name exists, other case") << "exists" << int(ErrorCode::FileExists);
    QTest::newRow("too little space") << "space" << int(ErrorCode::DiskFull);
    QTest::newRow("free space unknown") << "space unknown" << int(ErrorCode::EncryptNotPossible);
    QTest::newRow("FAT32, 4 GiB") << "fat32" << int(ErrorCode::EncryptNotPossible);
    QTest::newRow("FAT32, 4 GiB less one") << "fat32 less one" << 0;
    QTest::newRow("source is a folder") << "source folder" << int(ErrorCode::EncryptNotPossible);
    QTest::newRow("physical not writable") << "physical folder" << int(ErrorCode::EncryptNotPossible);
    QTest::newRow("no target folder") << "no target" << int(ErrorCode::ItemNotFound);
    QTest::newRow("extract, physical missing") << "no physical" << int(ErrorCode::FileNotFound);
    QTest::newRow("extract, no item") << "no item" << int(ErrorCode::ItemNotFound);
    QTest::newRow("extract, damaged header") << "damaged" << int(ErrorCode::ReadError);
    QTest::newRow("extract, other cipher") << "other cipher" << int(ErrorCode::ReadError);
    QTest::newRow("extract, content cut short") << "cut short" << int(ErrorCode::ReadError);
    QTest::newRow("extract, path climbs out") << "climbs" << int(ErrorCode::InvalidFileName);
    QTest::newRow("extract onto a folder") << "onto folder" << int(ErrorCode::WriteError);
}

// Each row first stores Report.txt with success, then runs one more job on the same thread object
// and compares its code. The checks at the end are shared: whatever went wrong, the old item, its
// stored bytes and the file outside must be as before.
void TestCryptoThread::failures()
{
    QFETCH(QString, what);
    QFETCH(int, code);
    VYRCryptoThread t;
    QSignalSpy denied(&t, &VYRCryptoThread::VYRFileAccessDeny);
    QSignalSpy writeError(&t, &VYRCryptoThread::VYRCryptToError);

    // An item already in the folder, to replace, refuse or extract.
    const QByteArray oldContent = pattern(3000, 3);
    QCOMPARE(addFile(t, plain(QStringLiteral("Report.txt"), oldContent), QStringLiteral("V1/Docs")), 0);
    auto *existing = qobject_cast<VYRFile *>(m_docs->findChild(QStringLiteral("Report.txt")));
    QVERIFY(existing);
    const QString existingPhysical = existing->getFullPhysicalFileName();
    const QByteArray existingBytes = readAll(existingPhysical);
    const int countBefore = m_docs->getCount();
    const QString source = plain(QStringLiteral("new.bin"), pattern(5000, 4));
    const QString outFolder = m_dir->filePath(QStringLiteral("out"));
    QDir().mkpath(outFolder);
    const QString out = outFolder + QStringLiteral("/Report.txt");
    // Stands where an extraction would write, so a failed run that opened its target too early
    // would be seen by the loss of these words.
    QVERIFY(writeAll(out, "keep me"));

    int result = -1;
    bool extracting = false;
    if (what == "missing source") {
        result = addFile(t, m_dir->filePath(QStringLiteral("nothing")), QStringLiteral("V1/Docs"));
    } else if (what == "exists") {
        result = addFile(t, plain(QStringLiteral("REPORT.TXT"), "x"), QStringLiteral("V1/Docs"));
    } else if (what == "space") {
        // 100 bytes are free for a source of 5000.
        g_free = 100;
        result = addFile(t, source, QStringLiteral("V1/Docs"));
    } else if (what == "space unknown") {
        // g_free keeps its large value, so the job is stopped by the unknown answer and not by a
        // shortage.
        g_freeOk = false;
        result = addFile(t, source, QStringLiteral("V1/Docs"));
    } else if (what.startsWith(QLatin1String("fat32"))) {
        VYRCryptoThread::setFileSystemFlagSource(fat32);
        DirTreeEntry file;
        file.path = source;
        // Only the announced size is large; the source really holds 5000 bytes. 4294967296 must be
        // refused and 4294967295 accepted, which tests the limit at its exact edge without a 4 GiB
        // file.
        file.size = (qint64(1) << 32) - (what.endsWith(QLatin1String("one")) ? 1 : 0);
        t.startJob(VYRCryptoJob::adding(file, QStringLiteral("V1/Docs"), false));
        t.wait();
        result = t.result();
    } else if (what == "source folder") {
        const QString folder = m_dir->filePath(QStringLiteral("plain/folder.bin"));
        QDir().mkpath(folder);
        result = addFile(t, folder, QStringLiteral("V1/Docs"));
        QCOMPARE(denied.size(), 1);
        // Only the start of the message is compared, because the error text after it comes from
        // the system.
        QVERIFY(denied.at(0).at(0).toString().startsWith(
            QStringLiteral("Cannot open file for read %1\nError: ").arg(folder)));
    } else if (what == "physical folder") {
        // The physical name taken by a folder: the replacement cannot be written.
        QFile::remove(existingPhysical);
        // The inner folder keeps the one at the physical name from being empty, so a plain folder
        // removal cannot clear the way for the new file.
        QDir().mkpath(existingPhysical + QStringLiteral("/x"));
        result = addFile(t, plain(QStringLiteral("Report.txt"), "new"), QStringLiteral("V1/Docs"), true);
        QCOMPARE(writeError.size(), 1);
        QVERIFY(writeError.at(0).at(0).toString().startsWith(
            QStringLiteral("Cannot open file for write %1\nError: ").arg(existingPhysical)));
        QVERIFY(QFileInfo(existingPhysical + QStringLiteral("/x")).isDir());
    } else if (what == "no target") {
        result = addFile(t, source, QStringLiteral("V1/Nowhere"));
    } else {
        // The remaining rows all extract. They share the item and the target, and each changes
        // just the one thing it is about.
        extracting = true;
        QString itemPath = QStringLiteral("V1/Docs/Report.txt");
        QString target = out;
        if (what == "no physical")
            QFile::remove(existingPhysical);
        if (what == "no item")
            itemPath = QStringLiteral("V1/Docs/none.txt");
        if (what == "damaged") {
            // One byte of the header is changed and the length kept, so the row cannot fail for
            // being too short.
            QByteArray bytes = existingBytes;
            bytes[8] = 2;
            QVERIFY(writeAll(existingPhysical, bytes));
        }
        if (what == "other cipher") {
            QByteArray bytes = existingBytes;
            bytes[9] = 3;
            QVERIFY(writeAll(existingPhysical, bytes));
        }
        // The stored file has 3000 + 512 = 3512 bytes and keeps 2512. Its header stays whole, so
        // the lack shows only in the content.
        if (what == "cut short")
            QVERIFY(writeAll(existingPhysical, existingBytes.left(existingBytes.size() - 1000)));
        // The path would resolve to the very file in out, but it is refused for the .. in it.
        if (what == "climbs")
            target = outFolder + QStringLiteral("/sub/../Report.txt");
        if (what == "onto folder") {
            target = outFolder + QStringLiteral("/folder");
            // A folder with something in it stands at the target, and the check after the
            // extraction makes sure it was not cleared away.
            QDir().mkpath(target + QStringLiteral("/inside"));
        }
        result = extract(t, itemPath, target);
        if (what == "onto folder")
            QVERIFY(QFileInfo(target + QStringLiteral("/inside")).isDir());
    }
    QCOMPARE(result, code);

    // Nothing added, nothing lost.
    if (code != 0)
        QCOMPARE(m_docs->getCount(), countBefore);
    // Compares the pointer, not just the name: the item must be the same object, even after a
    // replacement that failed.
    QCOMPARE(m_docs->findChild(QStringLiteral("Report.txt")), static_cast<VYRItem *>(existing));
    // Leaves out the rows in which the test itself removed or altered the stored file.
    if (what != "no physical" && what != "physical folder" && what != "damaged" && what != "other cipher"
        && what != "cut short")
        QCOMPARE(readAll(existingPhysical), existingBytes);
    QCOMPARE(readAll(out), QByteArray("keep me"));
    // The "onto folder" row is left out because the test made a second entry there itself.
    if (extracting && what != "onto folder")
        QCOMPARE(entries(outFolder), QStringList{QStringLiteral("Report.txt")});
}

// ---- replacing

void TestCryptoThread::replaceKeepsIdentityNewNonce()
{
    VYRCryptoThread t;
    QCOMPARE(addFile(t, plain(QStringLiteral("a.txt"), "first"), QStringLiteral("V1/Docs")), 0);
    VYRItem *item = m_docs->findChild(QStringLiteral("a.txt"));
    // Identity, physical name and bytes are noted before the replacement, since the item is
    // changed in place.
    const QUuid id = item->getId();
    const QString physical = qobject_cast<VYRFile *>(item)->getFullPhysicalFileName();
    const QByteArray before = readAll(physical);

    // Only the case of the name differs, so with overwrite set this replaces a.txt instead of
    // adding a second item. The new content has 14 bytes.
    QCOMPARE(addFile(t, plain(QStringLiteral("A.TXT"), "second, longer"), QStringLiteral("V1/Docs"), true), 0);
    QCOMPARE(m_docs->getCount(), 1);
    QCOMPARE(m_docs->findChild(QStringLiteral("a.txt")), item);
    QCOMPARE(item->getId(), id);
    QCOMPARE(item->getSize(), qint64(14));
    const QByteArray after = readAll(physical);
    // The first eight bytes of the content file have to change with the content: a nonce used
    // twice under one key can reveal how two contents relate.
    QVERIFY(after.left(8) != before.left(8));

    const QString out = m_dir->filePath(QStringLiteral("a.out"));
    QCOMPARE(extract(t, QStringLiteral("V1/Docs/a.txt"), out), 0);
    QCOMPARE(readAll(out), QByteArray("second, longer"));
}

void TestCryptoThread::replaceWaitsForABackupsState()
{
    // While a backup takes the vault's state the worker does not change
    // the vault; afterwards the backup gets the old content file first.
    VYRCryptoThread t;
    QCOMPARE(addFile(t, plain(QStringLiteral("a.txt"), "first"), QStringLiteral("V1/Docs")), 0);
    const QString physical = qobject_cast<VYRFile *>(m_docs->findChild(QStringLiteral("a.txt")))->getFullPhysicalFileName();
    QStringList guarded;
    // The guard is told the path of a content file before the file changes, which gives a backup
    // the chance to take the old one.
    QVERIFY(m_vault->setContentGuard([&](const QString &path) { guarded << path; }));
    // The guard writes to a local list, so it has to be gone before that list is, also when a
    // check returns early. Being declared after the list, this scope guard runs first.
    auto unguard = qScopeGuard([this] { m_vault->setContentGuard(VYRVault::ContentGuard()); });
    QVERIFY(m_vault->freezeChanges(5000));
    DirTreeEntry second;
    second.path = plain(QStringLiteral("A.TXT"), "second");
    second.size = 6;
    t.startJob(VYRCryptoJob::adding(second, QStringLiteral("V1/Docs"), true));
    // wait() returns false if the thread is still running after half a second, which is the proof
    // that it held back. The answer is kept and checked only after the thaw.
    const bool doneWhileFrozen = t.wait(500);
    // Comes before the check: a failed QVERIFY returns at once, and would leave the vault frozen
    // with the worker still waiting on it.
    m_vault->thawChanges();
    QVERIFY(!doneWhileFrozen);
    QVERIFY(t.wait(30000));
    QCOMPARE(t.result(), 0);
    // Exactly one path, that of the old content file; a second call or another name would fail.
    QCOMPARE(guarded, QStringList{physical});
}

void TestCryptoThread::cancelOrFailureKeepsOld_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("cancel during") << "cancel" << int(ErrorCode::Cancelled);
    // Even the report of 100 comes before the new content takes the old one's place, so a cancel
    // at that point must still leave the old file.
    QTest::newRow("cancel at the last block") << "cancel last" << int(ErrorCode::Cancelled);
    QTest::newRow("disk full") << "full" << int(ErrorCode::EncryptNotPossible);
}

void TestCryptoThread::cancelOrFailureKeepsOld()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    VYRCryptoThread t;
    const QByteArray oldContent = pattern(2000, 8);
    QCOMPARE(addFile(t, plain(QStringLiteral("big.bin"), oldContent), QStringLiteral("V1/Docs")), 0);
    VYRItem *item = m_docs->findChild(QStringLiteral("big.bin"));
    const QString physical = qobject_cast<VYRFile *>(item)->getFullPhysicalFileName();
    const QByteArray before = readAll(physical);
    const QString outFolder = m_dir->filePath(QStringLiteral("out"));
    QDir().mkpath(outFolder);
    const QString out = outFolder + QStringLiteral("/big.bin");
    QVERIFY(writeAll(out, "the old extracted copy"));

    // Has the name of the stored item but lies in another plain folder. Its 3 MiB take it well
    // past the 1 MiB file size limit of the "full" row.
    const QString edited = plain(QStringLiteral("edited/big.bin"), pattern(3 << 20, 9));
    // The handler runs on the worker thread, between two blocks.
    QMetaObject::Connection c = connect(&t, &VYRCryptoThread::progress, &t, [&](int percent) {
        if ((fault == "cancel" && percent == 0) || (fault == "cancel last" && percent == 100))
            t.requestCancel();
    }, Qt::DirectConnection);
    {
        // The limit makes a write past 1 MiB fail, as a full disk would. The braces end it before
        // the rest of the test writes files of its own.
        QScopedPointer<ScopedFileSizeLimit> limit(fault == "full" ? new ScopedFileSizeLimit(1 << 20) : nullptr);
        if (limit && !limit->isActive())
            QSKIP("cannot lower the file size limit");
        QCOMPARE(addFile(t, edited, QStringLiteral("V1/Docs"), true), code);
    }
    QCOMPARE(m_docs->findChild(QStringLiteral("big.bin")), item);
    QCOMPARE(readAll(physical), before);
    QCOMPARE(item->getSize(), qint64(oldContent.size()));
    // The physical folder holds the old content file and nothing else, so the unfinished new
    // content was removed.
    QCOMPARE(entries(QFileInfo(physical).absolutePath()), QStringList{QFileInfo(physical).fileName()});

    // The same for an extraction over an older copy; it needs a large item.
    disconnect(c);
    // With the handler disconnected and the limit lifted this add must succeed. It leaves a 3 MiB
    // item, large enough for the same faults to strike during the extraction.
    QCOMPARE(addFile(t, edited, QStringLiteral("V1/Docs"), true), 0);
    connect(&t, &VYRCryptoThread::progress, &t, [&](int percent) {
        if ((fault == "cancel" && percent == 0) || (fault == "cancel last" && percent == 100))
            t.requestCancel();
    }, Qt::DirectConnection);
    {
        QScopedPointer<ScopedFileSizeLimit> limit(fault == "full" ? new ScopedFileSizeLimit(1 << 20) : nullptr);
        const int r = extract(t, QStringLiteral("V1/Docs/big.bin"), out);
        // A full disk has two codes: EncryptNotPossible when adding, WriteError when extracting. A
        // cancel gives Cancelled both ways.
        QCOMPARE(r, fault == "full" ? int(ErrorCode::WriteError) : code);
    }
    QCOMPARE(readAll(out), QByteArray("the old extracted copy"));
    QCOMPARE(entries(outFolder), QStringList{QStringLiteral("big.bin")});
}

void TestCryptoThread::cancelledNewFileLeavesNothing()
{
    VYRCryptoThread t;
    connect(&t, &VYRCryptoThread::progress, &t, [&](int percent) {
        // Waits for a report above 0, so that some content has been written and there is something
        // to clean up.
        if (percent > 0)
            t.requestCancel();
    }, Qt::DirectConnection);
    QCOMPARE(addFile(t, plain(QStringLiteral("n.bin"), pattern(1 << 20, 2)), QStringLiteral("V1/Docs")),
             int(ErrorCode::Cancelled));
    QCOMPARE(m_docs->getCount(), 0);
    QDirIterator it(m_vault->getPhysicalPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Looks for any file below a folder named with two hexadecimal digits, such as /3f/, where
        // content files are kept. Other files of the vault do not count.
        QVERIFY2(!QRegularExpression("/[0-9a-f]{2}/").match(path).hasMatch(), qPrintable(path));
    }
}

void TestCryptoThread::extractionPartIsPrivateAndOverwritten_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("disk full") << "full";
}

void TestCryptoThread::extractionPartIsPrivateAndOverwritten()
{
    // The plain part is the user's alone while it grows; one that is not
    // kept holds other bytes by the time its name goes. A descriptor opened
    // mid-file keeps the part's blocks readable after the removal.
    QFETCH(QString, fault);
    const QByteArray content = pattern(3 << 20, 11);
    VYRCryptoThread t;
    QCOMPARE(addFile(t, plain(QStringLiteral("big.bin"), content), QStringLiteral("V1/Docs")), 0);
    const QString outFolder = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outFolder));
    QVERIFY(::chmod(QFile::encodeName(outFolder).constData(), 0755) == 0);
    // With this mask an ordinary create gives 0644, and the folder is open to others too. The 0600
    // expected below can therefore only come from the worker asking for it.
    const mode_t oldMask = ::umask(022);

    int partFd = -1;
    mode_t partMode = 0;
    QByteArray seenWhileWriting;
    // The part exists before the first block; the last percentage comes
    // before it takes its name.
    connect(&t, &VYRCryptoThread::progress, &t, [&](int percent) {
        // The descriptor is taken at the first report, while outFolder holds nothing but the part,
        // as openPart() requires.
        if (percent == 0) {
            partFd = openPart(outFolder);
            struct stat st;
            // The mask drops the file type and keeps the permission bits.
            if (partFd >= 0 && ::fstat(partFd, &st) == 0)
                partMode = st.st_mode & 07777;
        }
        if (percent == 0)
            return;
        // pread() reads from the start without moving an offset. Only a full 4096 bytes count, so
        // a report that comes before enough is written leaves the last good sample.
        QByteArray head(4096, '\0');
        if (partFd >= 0 && ::pread(partFd, head.data(), head.size(), 0) == head.size())
            seenWhileWriting = head;
        if (fault == "cancel")
            t.requestCancel();
    }, Qt::DirectConnection);
    int r = 0;
    {
        QScopedPointer<ScopedFileSizeLimit> limit(fault == "full" ? new ScopedFileSizeLimit(1 << 20) : nullptr);
        // The mask belongs to the whole process, so it is put back before the skip leaves the
        // function.
        if (limit && !limit->isActive()) {
            ::umask(oldMask);
            QSKIP("cannot lower the file size limit");
        }
        r = extract(t, QStringLiteral("V1/Docs/big.bin"), outFolder + QStringLiteral("/big.bin"));
    }
    ::umask(oldMask);
    QVERIFY(partFd >= 0);
    // Reads at most 2 MiB of the 3 MiB. After the "full" row the part is shorter still, and got
    // tells how much of the buffer is real.
    QByteArray after(qMin<int>(content.size(), 2 << 20), '\0');
    const ssize_t got = ::pread(partFd, after.data(), after.size(), 0);
    ::close(partFd);

    QVERIFY(r != 0);
    // The name is gone, yet partFd still reached the blocks: on Unix they live as long as a
    // descriptor is open.
    QCOMPARE(entries(outFolder), QStringList());
    QCOMPARE(int(partMode), 0600);
    // What the part held while growing was the plain content ...
    if (fault == "cancel")
        QCOMPARE(seenWhileWriting, content.left(4096));
    // ... and none of it is left in its blocks.
    QVERIFY(got > 0);
    after.truncate(int(got));
    // Two samples of 64 bytes, from the start and from the middle, are searched for in everything
    // read. If got is 1 MiB, the second comes from offset 524288.
    QVERIFY(!after.contains(content.left(64)));
    QVERIFY(!after.contains(content.mid(int(got) / 2, 64)));
}

void TestCryptoThread::cancelWhileFileIsHeld()
{
    VYRCryptoThread t;
    QCOMPARE(addFile(t, plain(QStringLiteral("held.txt"), "old"), QStringLiteral("V1/Docs")), 0);
    VYRItem *item = m_docs->findChild(QStringLiteral("held.txt"));
    const QString physical = qobject_cast<VYRFile *>(item)->getFullPhysicalFileName();
    const QByteArray before = readAll(physical);

    // A handle elsewhere holds the file: the worker waits, Cancel ends it.
    VYRItemTryLocker held(item, true, 1000);
    DirTreeEntry newer;
    newer.path = plain(QStringLiteral("held.txt"), "new");
    newer.size = 3;
    t.startJob(VYRCryptoJob::adding(newer, QStringLiteral("V1/Docs"), true));
    // Gives the worker time to reach the lock, but less than the standard time-out of 300, so it
    // should still be waiting.
    QTest::qWait(150);
    QVERIFY(t.isRunning());
    QElapsedTimer clock;
    clock.start();
    // Outside serving mode this call returns only when the thread has ended, which is why
    // isFinished() can be checked right after it.
    t.progress_canceled();
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(t.isFinished());
    QCOMPARE(t.result(), int(ErrorCode::Cancelled));
    QCOMPARE(readAll(physical), before);
    QCOMPARE(m_docs->findChild(QStringLiteral("held.txt")), item);
}

// ---- what is not a file, a run of many files, durability

void TestCryptoThread::sourcesThatAreNoFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to a file") << "link";
    QTest::newRow("link to a fifo") << "link to fifo";
    QTest::newRow("device") << "device";
}

void TestCryptoThread::sourcesThatAreNoFiles()
{
    // A name swapped after the folder was listed: the open itself refuses
    // it, at once (a FIFO with no writer would block an ordinary open).
    QFETCH(QString, kind);
    const QString target = plain(QStringLiteral("real.txt"), "real");
    const QString fifo = m_dir->filePath(QStringLiteral("plain/pipe"));
    // Comes after plain(), which leaves the folder the pipe is made in.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString source = fifo;
    if (kind.startsWith(QLatin1String("link"))) {
        source = m_dir->filePath(QStringLiteral("plain/link"));
        // A link is refused even when it leads to a good file: what counts is the name itself, not
        // what it points to.
        QVERIFY(QFile::link(kind == "link" ? target : fifo, source));
    } else if (kind == "device") {
        // An ordinary open of this device would succeed and read as an empty file, so the type
        // must be checked and not only the open.
        source = QStringLiteral("/dev/null");
    }
    VYRCryptoThread t;
    QSignalSpy denied(&t, &VYRCryptoThread::VYRFileAccessDeny);
    DirTreeEntry file;
    file.path = source;
    t.startJob(VYRCryptoJob::adding(file, QStringLiteral("V1/Docs"), false));
    // A limited wait turns an open that blocks on the pipe into a failed test instead of one that
    // hangs.
    QVERIFY(t.wait(10000));
    QCOMPARE(t.result(), int(ErrorCode::EncryptNotPossible));
    QCOMPARE(denied.size(), 1);
    QVERIFY(denied.at(0).at(0).toString().contains(QStringLiteral("not a regular file")));
    QVERIFY(m_docs->children().isEmpty());
}

namespace {

// Waits until the serving thread is done with its file; false after 10 s.
bool waitIdle(const VYRCryptoThread &t)
{
    QElapsedTimer waited;
    waited.start();
    // A serving thread does not end after a job, so QThread::wait() is of no use here and the flag
    // is polled. Call it after submit(), from when the thread counts as busy.
    while (t.isBusy()) {
        if (waited.elapsed() > 10000)
            return false;
        QThread::usleep(200);
    }
    return true;
}

} // namespace

void TestCryptoThread::oneThreadServesARun()
{
    VYRCryptoThread t;
    // Counted on the worker's own thread.
    std::atomic<int> finished{0};
    std::atomic<int> reports{0};
    connect(&t, &VYRCryptoThread::jobFinished, &t, [&] { ++finished; }, Qt::DirectConnection);
    connect(&t, &VYRCryptoThread::progress, &t, [&] { ++reports; }, Qt::DirectConnection);
    t.startServing();
    QVERIFY(t.isServing());
    const int count = 20;
    for (int i = 0; i < count; ++i) {
        DirTreeEntry file;
        file.path = plain(QStringLiteral("f%1.txt").arg(i), "content " + QByteArray::number(i));
        file.size = QFileInfo(file.path).size();
        // One job at a time: result() belongs to the last file, so it is read before the next one
        // is submitted.
        t.submit(VYRCryptoJob::adding(file, QStringLiteral("V1/Docs"), false));
        QVERIFY(waitIdle(t));
        QCOMPARE(t.result(), 0);
        // The same thread waits for the next file.
        QVERIFY(t.isRunning());
    }
    // Small files come and go between the few progress reports of a run.
    QVERIFY(reports.load() < count);

    // Extracted by the same thread, with the same protocol.
    QDir().mkpath(m_dir->filePath(QStringLiteral("out")));
    for (int i = 0; i < count; ++i) {
        const QString out = m_dir->filePath(QStringLiteral("out/f%1.txt").arg(i));
        t.submit(VYRCryptoJob::extracting(QStringLiteral("V1/Docs/f%1.txt").arg(i), out));
        QVERIFY(waitIdle(t));
        QCOMPARE(t.result(), 0);
        QCOMPARE(readAll(out), "content " + QByteArray::number(i));
    }
    t.stopServing();
    QVERIFY(t.wait(10000));
    // Read only after the thread has ended, so the last signal is counted too: 20 adds and 20
    // extractions make 40.
    QCOMPARE(finished.load(), 2 * count);
}

void TestCryptoThread::listWorkersLetTheirFolderGo()
{
    // Workers side by side keep the folder of their files read-locked for
    // a few files at a time: a writer that tries now and then, as the
    // virtual drive does, still gets in well within its time-out.
    VYRCryptoThread adder;
    const int count = 400;
    QList<DirTreeEntry> jobs;
    for (int i = 0; i < count; ++i) {
        const QByteArray content = "content " + QByteArray::number(i);
        QCOMPARE(addFile(adder, plain(QStringLiteral("s%1.txt").arg(i), content), QStringLiteral("V1/Docs")), 0);
        DirTreeEntry job;
        // In these entries name is the item's path in the vault and path is the file to write,
        // whereas for an add path is the source.
        job.name = QStringLiteral("V1/Docs/s%1.txt").arg(i);
        job.path = m_dir->filePath(QStringLiteral("out/s%1.txt").arg(i));
        job.size = content.size();
        jobs << job;
    }
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("out"))));
    VYRCryptoThread workers[2];
    for (VYRCryptoThread &w : workers)
        w.startServing();
    qint64 longest = 0;
    int writes = 0;
    for (int round = 0; round < 3; ++round) {
        // Removes the results of the round before, so that the content compared below was written
        // in this round.
        for (const DirTreeEntry &job : qAsConst(jobs))
            QFile::remove(job.path);
        // Both workers get the same list and share its files between them. The results are kept by
        // index, so it does not matter which worker did which file.
        const auto list = std::make_shared<VYRJobList>(jobs);
        for (VYRCryptoThread &w : workers)
            w.submitList(list);
        while (workers[0].isBusy() || workers[1].isBusy()) {
            QElapsedTimer waited;
            waited.start();
            {
                // The time is taken rather than the outcome: a try that ran out would last the
                // whole of drive() and so break the limit of half of it at the end. The inner
                // braces release the lock at once.
                VYRItemTryLocker writer(m_docs, true, VYRLockTimeouts::drive());
                ++writes;
            }
            longest = qMax(longest, waited.elapsed());
            // A pause between tries, so the writer comes now and then instead of keeping the
            // workers out.
            QThread::usleep(300);
        }
        for (int i = 0; i < count; ++i) {
            QCOMPARE(list->result(i), 0);
            QCOMPARE(readAll(jobs.at(i).path), "content " + QByteArray::number(i));
        }
    }
    for (VYRCryptoThread &w : workers)
        w.stopServing();
    // Shows that the workers were still busy when the writer tried; otherwise the time measured
    // would mean nothing.
    QVERIFY(writes > 0);
    QVERIFY2(longest < VYRLockTimeouts::drive() / 2, qPrintable(QString::number(longest)));
}

void TestCryptoThread::servingCancelWhileFolderIsHeld()
{
    // The target folder held elsewhere: Cancel ends the wait for it, rather
    // than the lock's whole time-out.
    VYRLockTimeouts::setStandard(60000);
    VYRCryptoThread t;
    t.startServing();
    {
        // Keeps the folder locked until after waitIdle(), so the job cannot get in once the cancel
        // is raised.
        VYRItemTryLocker held(m_docs, true, 1000);
        DirTreeEntry file;
        file.path = plain(QStringLiteral("a.txt"), "a");
        file.size = 1;
        t.submit(VYRCryptoJob::adding(file, QStringLiteral("V1/Docs"), false));
        // Serving, the cancel slot only raises the flag.
        t.progress_canceled();
        QVERIFY(waitIdle(t));
    }
    // Set back by hand, because initTestCase() does not run again before the next test.
    VYRLockTimeouts::setStandard(300);
    QCOMPARE(t.result(), int(ErrorCode::Cancelled));
    QVERIFY(m_docs->children().isEmpty());
}

void TestCryptoThread::newContentIsSyncedBeforeTheIndex()
{
    // A new content file is not synced on its own: the vault's save syncs
    // every such file at once before its index names them.
    QVERIFY(Brendle::FileUtils::syncPending());
    QVERIFY(!Brendle::FileUtils::hasPendingSync());
    VYRCryptoThread t;
    QCOMPARE(addFile(t, plain(QStringLiteral("new.txt"), "new"), QStringLiteral("V1/Docs")), 0);
    QVERIFY(Brendle::FileUtils::hasPendingSync());
    QCOMPARE(m_vault->save(), 0);
    QVERIFY(!Brendle::FileUtils::hasPendingSync());
}

void TestCryptoThread::newItemJoinsItsFolderWhenComplete()
{
    // While the content is written (progress comes from the worker's own
    // thread) a save of the folder would not find the new item in it.
    VYRCryptoThread t;
    // Two counters, because none found would prove nothing if the handler had never looked.
    std::atomic<int> looked{0};
    std::atomic<int> found{0};
    connect(&t, &VYRCryptoThread::progress, &t, [&](int percent) {
        if (percent == 100)
            return;
        ++looked;
        if (m_docs->findChild(QStringLiteral("big.bin")))
            ++found;
    }, Qt::DirectConnection);
    QCOMPARE(addFile(t, plain(QStringLiteral("big.bin"), pattern(3 << 20, 5)), QStringLiteral("V1/Docs")), 0);
    QVERIFY(looked.load() > 0);
    QCOMPARE(found.load(), 0);
    auto *file = qobject_cast<VYRFile *>(m_docs->findChild(QStringLiteral("big.bin")));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(3 << 20));
    QVERIFY(QFileInfo(file->getFullPhysicalFileName()).isFile());
}

// A source that grows while it is added: the record states the bytes the
// content file holds, and its decryption gives exactly those.
void TestCryptoThread::growingSourceGetsTheRecordOfWhatWasStored()
{
    const QString source = plain(QStringLiteral("growing.log"), pattern(8 << 20, 9));
    std::atomic<bool> stop{false};
    // Appends 4096 bytes about every 200 microseconds through a descriptor of its own. A failed
    // open or a short write ends the thread quietly.
    std::thread writer([&] {
        const int fd = ::open(QFile::encodeName(source).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const QByteArray line(4096, 'g');
        while (fd >= 0 && !stop.load()) {
            if (::write(fd, line.constData(), size_t(line.size())) != line.size())
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (fd >= 0)
            ::close(fd);
    });
    VYRCryptoThread t;
    // addFile() takes the size before the job starts, so the source has already outgrown the
    // announced size while the worker reads.
    const int result = addFile(t, source, QStringLiteral("V1/Docs"));
    // Still growing a moment after the add.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop.store(true);
    // Joined before the first check: a failed QCOMPARE would return and destroy a running
    // std::thread, which ends the program.
    writer.join();
    QCOMPARE(result, 0);
    auto *file = qobject_cast<VYRFile *>(m_docs->findChild(QStringLiteral("growing.log")));
    QVERIFY(file);
    const qint64 stored = QFileInfo(file->getFullPhysicalFileName_imp()).size();
    QCOMPARE(file->getDiskSize(), stored);
    // The size in the record must follow from the content file, not from the announced size:
    // stored bytes less the header.
    QCOMPARE(file->getSize(), stored - VYRCrypto::FileHeaderSize);
    // The source ended up longer than what was stored, which shows that it really was growing past
    // the end of the add.
    QVERIFY(file->getSize() < QFileInfo(source).size());
    const QString out = m_dir->filePath(QStringLiteral("growing.out"));
    QCOMPARE(extract(t, QStringLiteral("V1/Docs/growing.log"), out), 0);
    QCOMPARE(QFileInfo(out).size(), file->getSize());
    QFile whole(source);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // The writer only appends, so the first getSize() bytes of the source have not changed since
    // the worker read them.
    QCOMPARE(readAll(out), whole.read(file->getSize()));
}

void TestCryptoThread::mountIsToldOfEveryAdd_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("new file") << false;
    QTest::newRow("file replaced") << true;
}

// What the kernel keeps of a file through the mount (its size, its pages)
// goes once Add Files gives the file new content, as for every other
// change the program makes.
void TestCryptoThread::mountIsToldOfEveryAdd()
{
    QFETCH(bool, replacing);
    VYRCryptoThread t;
    // Done before the drive starts, so the change the test looks for can only come from the second
    // add.
    if (replacing)
        QCOMPARE(addFile(t, plain(QStringLiteral("a.txt"), "short"), QStringLiteral("V1/Docs")), 0);
    MountType.store(MountFolder);
    VaultDriveWorker::setFactory([] { return new RecordingDrive; });
    // Runs on every way out, also when a check fails. The drive is stopped while the factory and
    // the mount type are still set, and the list is emptied last, so notes made on stopping are
    // dropped too.
    auto unmount = qScopeGuard([this] {
        m_vault->stopDrive();
        VaultDriveWorker::setFactory(nullptr);
        MountType.store(MountNone);
        RecordingDrive::forget();
    });
    m_vault->startDrive();
    QVERIFY(m_vault->isMounted());
    // Drops anything noted while the drive was starting.
    RecordingDrive::forget();
    QCOMPARE(addFile(t, plain(QStringLiteral("a.txt"), "a longer content"), QStringLiteral("V1/Docs"), replacing), 0);
    // The drive is given the path inside the vault, without V1. Other notes may come with it, so
    // the test asks only that this one is among them.
    QVERIFY2(RecordingDrive::changed().contains(QStringLiteral("/Docs/a.txt")),
             qPrintable(RecordingDrive::changed().join(QLatin1Char(' '))));
    QCOMPARE(m_docs->findChild(QStringLiteral("a.txt"))->getSize(), qint64(16));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included last
// because the Q_OBJECT class is defined in this source file and must be known to it.
QTEST_GUILESS_MAIN(TestCryptoThread)
#include "tst_cryptothread.moc"
