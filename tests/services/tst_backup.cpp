/*
 * Runs Backup against real folders: it makes backups, proves keys, prunes old ones, restores, and
 * clears up after killed work. init() gives a test a new temporary folder and puts the password
 * back into the global masterKey, which folderToFolder() uses without being handed it.
 * removeBackup() leaves its deletions to the global thread pool, so tests wait for the pool before
 * they look at the disk, and cleanup() waits before the folder goes. The executable is also its
 * own helper: with --child or --hold-lock, main() becomes a process that a test can kill or that
 * holds a vault's lock.
 */
#include "appglobals.h"
#include "backup.h"
#include "faultydevice.h"
#include "fileutils.h"
#include "treelimits.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vaultwriterlock.h"
#include "vyrvault.h"

#include "testfiles.h"

#include <QApplication>
#include <QtTest>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QSemaphore>
#include <QProcess>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Brendle::FileUtils;

namespace {

using TestFiles::pattern;
using TestFiles::readAll;
using TestFiles::writeAll;

// Relative paths of every file below folder, sorted.
QStringList filesBelow(const QString &folder)
{
    // Links to folders are not followed, as the iterator is not asked to, and an empty folder
    // leaves no trace in the result.
    QStringList out;
    // Hidden and System are asked for so that dot files, pipes and broken links show up too;
    // without them a leftover could go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order; sorting makes the list comparable with a literal one.
    out.sort();
    return out;
}

// Lists one level, hidden names included, so that comparing with the expected names also proves
// that no hidden work folder stayed behind. A folder that does not exist gives an empty list, so a
// comparison with QStringList() also holds when the root was not made at all.
QStringList entries(const QString &folder)
{
    QStringList list = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Plain code unit order, the same as the sorted expectations: ".V.restore-0000abcd" comes
    // before "V", and digits before letters.
    list.sort();
    return list;
}

// Each progress report carries the bytes since the last one, not a running total, so the reports
// have to be added up to be compared with a size.
qint64 sum(const QSignalSpy &spy)
{
    qint64 total = 0;
    for (const QList<QVariant> &args : spy)
        total += args.at(0).toLongLong();
    return total;
}

// Writes the fields of vaultinfo.dat in their order on disk, so damagedHeader_data() can build
// headers that Backup would not write itself. A QByteArray or QString gets a 4-byte length in
// front. With an iv of 16 bytes, a wrapped key of 128 and the name "Name" that is 4 + (4 + 16) + 4
// + (4 + 128) + (4 + 8) + 8 = 180 bytes.
QByteArray header(qint32 version, const QByteArray &iv, qint32 check, const QByteArray &wrapped,
                  const QString &name, qint64 size)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version fixes how the Qt types are encoded; without it the bytes would follow the
    // Qt version the test is built with.
    out.setVersion(QDataStream::Qt_5_9);
    out.setByteOrder(QDataStream::BigEndian);
    out << version << iv << check << wrapped << name << size;
    return bytes;
}

// The child's part of the kill tests: make a backup of source into
// root and die without any clean-up at the k-th progress report, or prune
// root down to one backup and go on until killed.
[[noreturn]] void runChild(const QString &scenario, int k, const QString &source, const QString &root,
                           const QString &keyHex, const QString &masterHex)
{
    // The child shares no memory with the parent, so both keys arrive as hex text and the global
    // has to be set again here before Backup uses it.
    masterKey = VYRKey(masterHex);
    Backup backup;
    int reports = 0;
    // The handler runs inside the copy that reports. SIGKILL cannot be caught, so no destructor
    // runs and locks and half-made folders stay on disk. With k = -1, as in the pruning rows, the
    // count starts at 1 and does not match.
    QObject::connect(&backup, &Backup::progress, [&](qint64) {
        if (++reports == k)
            std::raise(SIGKILL);
    });
    if (scenario == QLatin1String("backup")) {
        backup.folderToFolder(source, root + QStringLiteral("/2020-01-02_00-00-00"), QStringLiteral("V"), 0,
                              VYRKey(keyHex));
    } else if (scenario == QLatin1String("vault")) {
        // As "Backup all vaults" copies a listed vault that is not loaded.
        VYRVault vault(nullptr, QStringLiteral("V"), source, 1, VYRKey(keyHex));
        backup.vaultToFolder(&vault, root + QStringLiteral("/2020-01-02_00-00-00"), 0);
    } else {
        // Keeps one backup. The renaming is done when the call returns while the pool may still be
        // deleting; the wait and the short sleep keep the process there for the parent's timed
        // kill.
        Backup::removeBackup(root, 1);
        QThreadPool::globalInstance()->waitForDone();
        ::usleep(100000);
    }
    // Ends the child by a signal even when its work ran to the end, because the parent demands a
    // crash exit in every scenario.
    std::raise(SIGKILL);
    ::_exit(4);
}

} // namespace

// QtTest calls the private slots by name: a slot ending in _data fills the rows for the slot named
// without that ending, and init() and cleanup() run around each row. A _data slot runs before
// init(), so it can use the keys below but not m_dir.
class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void vaultBackedUpAndProven();
    void passwordChangedSinceBackup();
    void copy_data();
    void copy();
    void copyFailures();
    void failedBackupIsReportedAndKeepsOlder();
    void failedRestoreKeepsVaultFiles();
    void damagedHeader_data();
    void damagedHeader();
    void retention_data();
    void retention();
    void retentionStaysInsideBackupFolder();
    void backupNameForm_data();
    void backupNameForm();
    void pruningHidesBackupFirst();
    void leftoversOfKilledWork();
    void sameSecondGetsNextName();
    void notRegularFileFailsTheBackup_data();
    void notRegularFileFailsTheBackup();
    void deepTreeIsBounded_data();
    void deepTreeIsBounded();
    void incompleteBackupIsNoBackup_data();
    void incompleteBackupIsNoBackup();
    void staleRestoreCopies_data();
    void staleRestoreCopies();
    void killedBackupOrPruning_data();
    void killedBackupOrPruning();
    void vaultBackupIsOneSavedState_data();
    void vaultBackupIsOneSavedState();
    void saveDuringTheCopyGoesThrough();
    void vaultOpenElsewhereIsNotCopied();
    void writerLockStaysBehind();
    void backupFoldersArePrivate();

private:
    // A saved version 3 vault with a file at the top and one in a folder.
    VYRVault *makeVault(const QString &folder);
    // A real backup of a small folder; its header is the template the
    // fixtures copy.
    QString makeGoodBackup(const QString &path);
    // Sets a folder's modification time to a fixed base plus so many minutes, so that a fixture's
    // age does not depend on when it was written.
    void setTime(const QString &path, int minutes);

    // Holds what a test writes; replaced in init() and deleted with its content in cleanup().
    QScopedPointer<QTemporaryDir> m_dir;
    // One key for the whole run. Two default-made keys differ, which the tests rely on when they
    // take another VYRKey() as the wrong key.
    VYRKey m_vaultKey;
    // The password key as it should be at the start of a test. Tests may change masterKey but not
    // this copy, from which init() restores it.
    VYRKey m_password;
};

void TestBackup::initTestCase()
{
    // Both settings have to be made here and not in init(), since damagedHeader_data() already
    // wraps a key with m_password before the first init() of its test.
    MountType.store(MountNone);
    m_password = VYRKey(QStringLiteral("correct horse"), false);
}

void TestBackup::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Undoes what passwordChangedSinceBackup() does to the global; otherwise later backups would
    // be wrapped with its new password.
    masterKey = m_password;
}

void TestBackup::cleanup()
{
    // Deletions queued by removeBackup() may still be at work below m_dir, so they have to end
    // before the folder is taken from under them.
    QThreadPool::globalInstance()->waitForDone();
    m_dir.reset();
}

// Returns the path, or an empty string when the backup failed, which callers test before they copy
// the header. The 4 is the size of the source's only file, "tiny".
QString TestBackup::makeGoodBackup(const QString &path)
{
    const QString source = m_dir->filePath(QStringLiteral("tiny"));
    // The small source is written once for each temporary folder and used again by later calls;
    // writeAll() makes the folder on the way.
    if (!QFileInfo::exists(source))
        writeAll(source + "/index.dat", "tiny");
    Backup backup;
    const int r = backup.folderToFolder(source, path, QStringLiteral("Tiny"), 4, m_vaultKey);
    return r == 0 ? path : QString();
}

// The caller owns the vault. Null comes back only when the folder cannot be made; when a later
// step fails the vault is still returned, perhaps incomplete, so callers look up its items or
// check isModified() before they rely on it.
VYRVault *TestBackup::makeVault(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return nullptr;
    auto *vault = new VYRVault(nullptr, QStringLiteral("Family"), folder, 3, m_vaultKey);
    // Nothing was loaded from disk, so version, id and the loaded flag are set by hand before
    // items are added.
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLoaded(true);
    // The plain files live in a folder of their own that goes at the return, so what lies in the
    // vault folder was put there by the vault.
    QTemporaryDir plain;
    const QString letterPath = plain.filePath("letter.txt");
    const QString notePath = plain.filePath("note.txt");
    if (!writeAll(letterPath, pattern(70000, 3)) || !writeAll(notePath, "note"))
        return vault;
    // addFile() makes the entry and encrypt() stores the content from the same plain path; both
    // need the file to exist still.
    if (VYRFile *letter = vault->addFile(letterPath))
        letter->encrypt(letterPath);
    if (VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"))) {
        if (VYRFile *note = docs->addFile(notePath))
            note->encrypt(notePath);
    }
    // Version file and indexes are saved separately. Without both, the folder on disk would not be
    // a vault that can be opened from a copy.
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
        qWarning("the vault was not saved");
    return vault;
}

void TestBackup::setTime(const QString &path, int minutes)
{
    // Minute 0 is the base itself and minute 10 is 1600000600, so a higher number is a newer
    // folder.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1600000000 + qint64(minutes) * 60);
    QCOMPARE(FileUtils::setFileTime(path, t), 0);
}

// Follows one vault the whole way: build and save it, add files that must or must not be copied,
// back it up, decode the header by hand, prove the key, then open the copy as a vault and decrypt
// a file from it.
void TestBackup::vaultBackedUpAndProven()
{
    VYRLockTimeouts::setStandard(300);
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray secret = pattern(150000, 7);
    QScopedPointer<VYRVault> vault(
        new VYRVault(nullptr, QStringLiteral("Family"), folder, 3, m_vaultKey));
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLoaded(true);
    {
        // This scope ends before the backup, so the plain files are gone and the text compared at
        // the end can only come from the encrypted content.
        QTemporaryDir plain;
        QVERIFY(writeAll(plain.filePath("letter.txt"), secret));
        QVERIFY(writeAll(plain.filePath("empty.txt"), QByteArray()));
        VYRFile *letter = vault->addFile(plain.filePath("letter.txt"));
        QVERIFY(letter);
        letter->encrypt(plain.filePath("letter.txt"));
        VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
        QVERIFY(docs);
        VYRFile *empty = docs->addFile(plain.filePath("empty.txt"));
        QVERIFY(empty);
        empty->encrypt(plain.filePath("empty.txt"));
    }
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    const QStringList vaultFiles = filesBelow(folder);
    QVERIFY(vaultFiles.contains("index.dat"));
    QVERIFY(vaultFiles.contains("version.dat"));

    // What else lies in a vault folder: control files are copied, sync
    // state, temporary files, folder icons and an old header are not.
    QVERIFY(writeAll(folder + "/keychain.dat", pattern(300, 1)));
    QVERIFY(writeAll(folder + "/synclist.dat", pattern(40, 2)));
    QVERIFY(writeAll(folder + "/Extra.DAT", pattern(10, 3)));
    QVERIFY(writeAll(folder + "/empty", QByteArray()));
    QVERIFY(writeAll(folder + "/ab/0123456789abcdef0123456789abcdef", pattern(70000, 4)));
    QVERIFY(writeAll(folder + "/x.sync", pattern(33, 5)));
    QVERIFY(writeAll(folder + "/a.tmp", pattern(44, 6)));
    QVERIFY(writeAll(folder + "/desktop.ini", pattern(55, 7)));
    QVERIFY(writeAll(folder + "/vault.ico", pattern(66, 8)));
    QVERIFY(writeAll(folder + "/VaultInfo.DAT", pattern(77, 9)));
    // Works out the expected files from the rule: no suffix, or the suffix "dat" in any case,
    // except vaultinfo.dat in any case. So "Extra.DAT" and "empty" stay, while "x.sync" goes by
    // its suffix and "VaultInfo.DAT" by its name.
    QStringList copied;
    for (const QString &f : filesBelow(folder)) {
        const QString name = QFileInfo(f).fileName();
        const QString suffix = QFileInfo(f).suffix().toLower();
        if ((suffix.isEmpty() || suffix == "dat") && name.toLower() != "vaultinfo.dat")
            copied << f;
    }
    // Guards the loop above: were its rule wrong, the comparison with the target might still
    // succeed for the wrong reason.
    QVERIFY(copied.contains("keychain.dat") && copied.contains("Extra.DAT") && copied.contains("empty"));
    QVERIFY(!copied.contains("x.sync") && !copied.contains("VaultInfo.DAT"));

    const QString target = m_dir->filePath("Backup/" + vault->getId().toString() + "/2020-05-01_10-00-00");
    // A name with a character outside the basic plane, quotes and "/..". It must come back
    // unchanged as header data and have no say in where files are put.
    const QString name = QStringLiteral("Tr\u00e9sor \u2713 \u65e5\u672c \U0001F600 \"/..\"");
    Backup backup;
    QSignalSpy spy(&backup, &Backup::progress);
    // Measured after the extra files were written, as the progress reports have to add up to
    // exactly this number.
    const qint64 size = FileUtils::dirSize(folder);
    QCOMPARE(backup.folderToFolder(folder, target, name, size, m_vaultKey), 0);
    QCOMPARE(sum(spy), size);

    // The backup adds two files of its own to the copied ones: the header and the file list.
    QStringList expected = copied;
    expected << "vaultinfo.dat" << "vaultinfo.lst";
    expected.sort();
    QCOMPARE(filesBelow(target), expected);
    for (const QString &f : copied)
        QCOMPARE(readAll(target + "/" + f), readAll(folder + "/" + f));

    // The header: version, iv of 8 random and 8 zero bytes, the key wrapped
    // with the password key (never the plain key), the name unchanged.
    const QByteArray info = readAll(target + "/vaultinfo.dat");
    QVERIFY(!info.contains(m_vaultKey.bytes()));
    // Decoded here without Backup's help, with the stream settings that header() uses, so a change
    // of the format on disk fails the test even if reading and writing change together.
    QDataStream in(info);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 version = 0, check = 0;
    QByteArray iv, wrapped;
    QString storedName;
    qint64 storedSize = 0;
    in >> version >> iv >> check >> wrapped >> storedName >> storedSize;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may follow the size; the "trailing bytes" row of damagedHeader_data() expects such a
    // header to be refused.
    QVERIFY(in.atEnd());
    QCOMPARE(version, 1);
    QCOMPARE(iv.size(), 16);
    QCOMPARE(iv.mid(8), QByteArray(8, '\0'));
    QCOMPARE(wrapped.size(), 128);
    // fromBytes() takes the wrapped bytes as they are and decrypt() unwraps them in place, so the
    // key equals the vault's only after the second step.
    VYRKey unwrapped = VYRKey::fromBytes(wrapped);
    unwrapped.decrypt(m_password);
    QCOMPARE(unwrapped, m_vaultKey);
    QCOMPARE(storedName, name);
    QCOMPARE(storedSize, size);
    QString readName;
    QCOMPARE(Backup::getVaultNameFromFile(target, readName), 0);
    QCOMPARE(readName, name);

    // The key is proven, a wrong one refused.
    const VYRKey wrongKey;
    const VYRKey wrongPassword(QStringLiteral("wrong"), false);
    VYRKey out;
    // With a password and a vault key, checkKey() succeeds if either fits and hands out the
    // vault's key. Here only the vault key fits, in the next call only the password.
    QCOMPARE(Backup::checkKey(target, wrongPassword, m_vaultKey, out), 0);
    QCOMPARE(out, m_vaultKey);
    // Reset to some other key, so that the comparison cannot pass on the result of the previous
    // call.
    out = VYRKey();
    QCOMPARE(Backup::checkKey(target, m_password, wrongKey, out), 0);
    QCOMPARE(out, m_vaultKey);
    out = VYRKey();
    QCOMPARE(Backup::checkKey(target, m_password, out), 0);
    QCOMPARE(out, m_vaultKey);
    // Failure is 2 when neither of two candidates fits and 3 when the only password does not; in
    // both cases the key handed in must keep its value.
    const VYRKey untouched = out;
    QCOMPARE(Backup::checkKey(target, wrongPassword, wrongKey, out), 2);
    QCOMPARE(Backup::checkKey(target, wrongPassword, out), 3);
    QCOMPARE(out, untouched);

    // The copy is a working vault under the proven key, and no other.
    QScopedPointer<VYRVault> restored(new VYRVault(nullptr, QString(), target, 1, out));
    QCOMPARE(restored->readVaultVersion(), 0);
    QCOMPARE(restored->getId(), vault->getId());
    QCOMPARE(restored->load(), 0);
    restored->setLoaded(true);
    auto *letter = qobject_cast<VYRFile *>(restored->findChild(QStringLiteral("letter.txt")));
    QVERIFY(letter);
    const QString extracted = m_dir->filePath("letter.out");
    letter->decrypt(extracted);
    QCOMPARE(readAll(extracted), secret);
    QVERIFY(qobject_cast<VYRFolder *>(restored->findChild(QStringLiteral("Docs"))));
    restored->unload();

    QScopedPointer<VYRVault> wrong(new VYRVault(nullptr, QString(), target, 1, wrongKey));
    // The version can be read without the right key; it is load() that has to fail under a wrong
    // one.
    QCOMPARE(wrong->readVaultVersion(), 0);
    QVERIFY(wrong->load() != 0);
    vault->unload();
}

// The header holds the vault key wrapped with the masterKey of the moment of the backup. Changing
// masterKey later leaves the header alone, so the old password goes on opening it and the new one
// gives 3.
void TestBackup::passwordChangedSinceBackup()
{
    const QString target = makeGoodBackup(m_dir->filePath("b/2020-01-01_00-00-00"));
    QVERIFY(!target.isEmpty());
    const VYRKey oldPassword = masterKey;
    masterKey = VYRKey(QStringLiteral("new password"), false);
    VYRKey out;
    // The vault's own key still fits; a password only when it was the one
    // of the moment of the backup.
    QCOMPARE(Backup::checkKey(target, masterKey, m_vaultKey, out), 0);
    QCOMPARE(out, m_vaultKey);
    QCOMPARE(Backup::checkKey(target, masterKey, out), 3);
    QCOMPARE(Backup::checkKey(target, oldPassword, out), 0);
    QCOMPARE(out, m_vaultKey);
}

void TestBackup::copy_data()
{
    QTest::addColumn<int>("size");
    // An empty file, a single byte, one below, at and one above 64 KiB (65536), and 200000, which
    // is three times 64 KiB and 3392 bytes more. An error at a block edge would show in the bytes
    // or in the sum of the reports.
    for (int size : {0, 1, 65535, 65536, 65537, 200000})
        QTest::addRow("%d", size) << size;
}

void TestBackup::copy()
{
    QFETCH(int, size);
    const QString source = m_dir->filePath("src.bin");
    const QString target = m_dir->filePath("dst.bin");
    // The seed depends on the size, so the content differs from row to row.
    const QByteArray bytes = pattern(size, quint32(size) + 11);
    QVERIFY(writeAll(source, bytes));
    QVERIFY(writeAll(target, pattern(300000, 99))); // replaced, also when longer
    Backup backup;
    QSignalSpy spy(&backup, &Backup::progress);
    QCOMPARE(backup.copy(source, target), 0);
    QCOMPARE(readAll(target), bytes);
    QCOMPARE(sum(spy), qint64(size));
    // An empty file still makes one report, of 0 bytes, so whoever counts reports sees the file go
    // by.
    if (size == 0) {
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toLongLong(), 0);
    }
    // No temporary file may be left beside the target once the copy is done.
    QCOMPARE(entries(m_dir->path()), QStringList({"dst.bin", "src.bin"}));
}

// Fixes the result codes: 1 when the source cannot be read, 2 when the target cannot be written. A
// source that fails at the start must not leave a target behind, as an empty target would look
// like a copy.
void TestBackup::copyFailures()
{
    Backup backup;
    const QString source = m_dir->filePath("src.bin");
    QVERIFY(writeAll(source, "abc"));
    QCOMPARE(backup.copy(m_dir->filePath("missing"), m_dir->filePath("t")), 1);
    QVERIFY(!QFileInfo::exists(m_dir->filePath("t")));
    QCOMPARE(backup.copy(source, m_dir->filePath("no/such/folder/t")), 2);
    QCOMPARE(backup.copy(m_dir->path(), m_dir->filePath("t")), 1); // a folder is no file
    QVERIFY(!QFileInfo::exists(m_dir->filePath("t")));

    QCOMPARE(backup.folderToFolder(m_dir->filePath("missing"), m_dir->filePath("t2"), "x", 0, m_vaultKey), 1);
    QVERIFY(!QFileInfo::exists(m_dir->filePath("t2")));
    // The form without name, size and key is the one a restore uses; it reports a missing source
    // with the same code.
    QCOMPARE(backup.folderToFolder(m_dir->filePath("missing"), m_dir->filePath("t3")), 1);
    QCOMPARE(backup.toFolder(m_dir->filePath("missing"), m_dir->filePath("t4")), 1);

    // A target whose header cannot be written.
    QVERIFY(QDir().mkpath(m_dir->filePath("src/sub")));
    QVERIFY(writeAll(m_dir->filePath("blocked"), "file, not a folder"));
    // Two ways to block the header: a plain file where the target folder should be, and below, a
    // folder that has the header's name.
    QCOMPARE(backup.folderToFolder(m_dir->filePath("src"), m_dir->filePath("blocked"), "x", 0, m_vaultKey), 2);
    QVERIFY(QDir().mkpath(m_dir->filePath("t5/vaultinfo.dat")));
    QCOMPARE(backup.folderToFolder(m_dir->filePath("src"), m_dir->filePath("t5"), "x", 0, m_vaultKey), 2);
}

void TestBackup::failedBackupIsReportedAndKeepsOlder()
{
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/index.dat", pattern(2000, 1)));
    QVERIFY(writeAll(source + "/ab/00112233445566778899aabbccddeeff", pattern(300000, 2)));
    QVERIFY(writeAll(source + "/cd/ffeeddccbbaa99887766554433221100", pattern(1000, 3)));
    const QString root = m_dir->filePath("Backup/{id}");
    const QString older = root + "/2020-01-01_00-00-00";
    const QString newer = root + "/2020-01-02_00-00-00";
    Backup backup;
    // The older backup is made without a limit and is the only good one for most of this test;
    // everything after must leave it alone.
    QCOMPARE(backup.folderToFolder(source, older, "V", FileUtils::dirSize(source), m_vaultKey), 0);
    setTime(older, 0);
    const QStringList olderFiles = filesBelow(older);

    int result = -1;
    {
        // The limit applies to a single file: index.dat with 2000 bytes gets through, the content
        // file with 300000 does not. The scope ends before the checks, so they and later writes
        // run without the limit.
        ScopedFileSizeLimit limit(100000); // a disk that fills up during the copy
        QVERIFY(limit.isActive());
        result = backup.folderToFolder(source, newer, "V", FileUtils::dirSize(source), m_vaultKey);
    }
    // 3 stands for a failure while the files are copied, as against 1 and 2 for a source or target
    // that is unusable from the start.
    QCOMPARE(result, 3);
    QVERIFY(backup.errorText().contains("ab/00112233445566778899aabbccddeeff"));
    // Nothing of it is left, neither under its name nor hidden beside it.
    QCOMPARE(entries(root), QStringList({"2020-01-01_00-00-00"}));
    VYRKey out;

    // Retention keeps the older complete backup, the only good one.
    for (int n : {2, 1, 0}) {
        QCOMPARE(Backup::removeBackup(root, n), 0);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(entries(root), QStringList({"2020-01-01_00-00-00"}));
    }
    QCOMPARE(filesBelow(older), olderFiles);
    for (const QString &f : filesBelow(source))
        QCOMPARE(readAll(older + "/" + f), readAll(source + "/" + f));
    QCOMPARE(Backup::checkKey(older, masterKey, m_vaultKey, out), 0);

    // A later try makes it.
    QCOMPARE(backup.folderToFolder(source, newer, "V", FileUtils::dirSize(source), m_vaultKey), 0);
    // backupFolder() tells where the backup really went. That can differ from the path asked for
    // when the name is taken, so callers should use it.
    QCOMPARE(backup.backupFolder(), newer);
    QCOMPARE(Backup::checkKey(newer, masterKey, m_vaultKey, out), 0);

    // A try at the name of a complete backup (the same second) neither
    // touches it nor, failing, leaves anything.
    const QStringList newerFiles = filesBelow(newer);
    {
        ScopedFileSizeLimit limit(100000);
        QVERIFY(limit.isActive());
        result = backup.folderToFolder(source, newer, "V", FileUtils::dirSize(source), m_vaultKey);
    }
    QCOMPARE(result, 3);
    // Had the failed try been given the next free name before it was whole, a third entry would
    // appear here.
    QCOMPARE(entries(root), QStringList({"2020-01-01_00-00-00", "2020-01-02_00-00-00"}));
    QCOMPARE(filesBelow(newer), newerFiles);
    QVERIFY(Backup::isComplete(newer));
}

// A restore writes over a vault that is in use, so a file may be replaced only once its new
// content is whole. The old 1000 bytes must survive a failure part-way through 300000, and no
// partial file may lie beside them.
void TestBackup::failedRestoreKeepsVaultFiles()
{
    const QString backupFolder = m_dir->filePath("2020-01-01_00-00-00");
    QVERIFY(writeAll(backupFolder + "/index.dat", pattern(50, 1)));
    QVERIFY(writeAll(backupFolder + "/ab/00112233445566778899aabbccddeeff", pattern(300000, 2)));
    const QString vault = m_dir->filePath("vault");
    const QByteArray oldContent = pattern(1000, 3);
    QVERIFY(writeAll(vault + "/ab/00112233445566778899aabbccddeeff", oldContent));
    Backup backup;
    int result = -1;
    {
        ScopedFileSizeLimit limit(100000);
        QVERIFY(limit.isActive());
        result = backup.folderToFolder(backupFolder, vault);
    }
    QCOMPARE(result, 3);
    QCOMPARE(readAll(vault + "/ab/00112233445566778899aabbccddeeff"), oldContent);
    QCOMPARE(entries(vault + "/ab"), QStringList({"00112233445566778899aabbccddeeff"}));

    // The same call without the limit replaces the old content and adds index.dat. The backup
    // folder here has neither header nor file list, and a restore takes it all the same.
    QCOMPARE(backup.folderToFolder(backupFolder, vault), 0);
    QCOMPARE(readAll(vault + "/ab/00112233445566778899aabbccddeeff"), pattern(300000, 2));
    QCOMPARE(readAll(vault + "/index.dat"), pattern(50, 1));
}

// The numbers in a row are the results expected from readHeader(), getVaultNameFromFile() and
// checkKey(), in this order. The row "good" is the base from which the others differ in one thing.
void TestBackup::damagedHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("key");

    const QByteArray iv = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8) + QByteArray(8, '\0');
    const qint32 check = Backup::keyCheck(iv, m_vaultKey);
    // encrypt() changes the key in place, so a copy is wrapped and m_vaultKey stays plain for the
    // comparisons.
    VYRKey wrappedKey(m_vaultKey);
    wrappedKey.encrypt(m_password);
    const QByteArray wrapped = wrappedKey.bytes();
    const QByteArray good = header(1, iv, check, wrapped, "Name", 10);

    QTest::newRow("good") << good << 0 << 0 << 0;
    // An unknown version is refused with 2 before the rest is trusted, even though all other
    // fields are sound.
    QTest::newRow("version 2") << header(2, iv, check, wrapped, "Name", 10) << 2 << 2 << 1;
    QTest::newRow("version 0") << header(0, iv, check, wrapped, "Name", 10) << 2 << 2 << 1;
    // The name can still be read when the iv has the wrong length, so only readHeader() (4) and
    // the key check (1) refuse it.
    QTest::newRow("iv of 8 bytes") << header(1, iv.left(8), check, wrapped, "Name", 10) << 4 << 0 << 1;
    QTest::newRow("iv of 17 bytes") << header(1, iv + 'x', check, wrapped, "Name", 10) << 4 << 0 << 1;
    QTest::newRow("wrapped key of 64 bytes") << header(1, iv, check, wrapped.left(64), "Name", 10) << 3 << 3 << 1;
    QTest::newRow("empty file") << QByteArray() << 3 << 3 << 1;
    // Each cut ends in another field: 2 within the version, 10 within the iv, 30 within the length
    // of the wrapped key (bytes 28 to 31), 160 just before the length of the name, and 179 one
    // byte short of the end.
    for (int cut : {2, 10, 30, 160, good.size() - 1})
        QTest::addRow("cut at %d", cut) << good.left(cut) << 3 << 3 << 1;
    QTest::newRow("trailing bytes") << good + "x" << 3 << 3 << 1;
    QByteArray oddName = good;
    // The name's byte count made odd: no whole UTF-16 code units.
    const int nameAt = 4 + 4 + 16 + 4 + 4 + 128;
    oddName[nameAt + 3] = char(7);
    QTest::newRow("name of odd length") << oddName << 3 << 3 << 1;
    QByteArray flipped = good;
    // Offset 24 is the first byte of the check value: 4 for the version, 4 for the iv's length, 16
    // for the iv. One flipped bit leaves the header readable, but then no key fits it any more.
    flipped[4 + 4 + 16] = char(flipped[4 + 4 + 16] ^ 0x40);
    QTest::newRow("check flipped") << flipped << 0 << 0 << 2;
}

// Writes the row's bytes as the header of an otherwise empty backup folder and asks each reader
// about it in turn.
void TestBackup::damagedHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, header);
    QFETCH(int, name);
    QFETCH(int, key);
    const QString folder = m_dir->filePath("2020-01-01_00-00-00");
    QVERIFY(writeAll(folder + "/vaultinfo.dat", bytes));

    QByteArray iv;
    qint32 check = 0;
    // Preset so that the test can tell an untouched output from one that was cleared: a failed
    // read must leave the caller's value.
    QString vaultName = QStringLiteral("unchanged");
    VYRKey wrapped;
    QCOMPARE(Backup::readHeader(folder, iv, check, vaultName, wrapped), header);
    QString readName = QStringLiteral("unchanged");
    QCOMPARE(Backup::getVaultNameFromFile(folder, readName), name);
    QCOMPARE(readName, name == 0 ? QStringLiteral("Name") : QStringLiteral("unchanged"));
    VYRKey out;
    // Password wrong, vault key right: a success can only come from the vault key.
    QCOMPARE(Backup::checkKey(folder, VYRKey(QStringLiteral("other"), false), m_vaultKey, out), key);
    if (key == 0)
        QCOMPARE(out, m_vaultKey);
    // The form with a password alone says 3 where the other says 2; the remaining codes are the
    // same for both.
    QCOMPARE(Backup::checkKey(folder, m_password, out), key == 2 ? 3 : key);

    // A retention pass counts only a readable header as a backup.
    QCOMPARE(Backup::removeBackup(m_dir->path(), 1), 0);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(folder + "/vaultinfo.dat"));
}

// The rows show the rule: n - 1 backups are kept, but at least one. So n = 3 leaves two of five, n
// = 5 leaves four, and both n = 1 and n = 0 leave the newest. Whatever is not a backup by name and
// header is neither counted nor removed.
void TestBackup::retention_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("complete"); // oldest first
    QTest::addColumn<QStringList>("others");   // newer than all of them
    QTest::addColumn<QStringList>("survivors");

    const QStringList five = {"2019-03-01_17-05-09", "2019-03-02_17-05-09", "2019-03-03_17-05-09",
                              "2019-03-04_17-05-09", "2019-03-05_17-05-09"};
    QTest::newRow("n=3 keeps two, archive apart")
        << 3 << five << QStringList({"archive"})
        << QStringList({"2019-03-04_17-05-09", "2019-03-05_17-05-09", "archive"});
    QTest::newRow("n=5 keeps four") << 5 << five << QStringList() << QStringList(five.mid(1));
    QTest::newRow("n=10 keeps all") << 10 << five << QStringList() << five;
    QTest::newRow("n=1 keeps the newest") << 1 << five << QStringList() << QStringList(five.mid(4));
    QTest::newRow("n=0 keeps the newest") << 0 << five << QStringList() << QStringList(five.mid(4));
    // retention() cuts off the "incomplete:" mark and makes that folder without a header. With n =
    // 2 one backup is kept: 2019-03-03, not the later folder, which stays but does not count.
    QTest::newRow("failed newest does not count")
        << 2 << QStringList(five.mid(0, 3)) << QStringList({"incomplete:2019-03-09_00-00-00"})
        << QStringList({"2019-03-03_17-05-09", "2019-03-09_00-00-00"});
    // These folders do get a valid header, so their name alone keeps them out of the count. Each
    // is near the right form: a suffix, a blank or a dot too many, month 13, hour 25, a "T" for
    // the underscore, a first digit that is not ASCII.
    QTest::newRow("hostile names")
        << 1 << QStringList(five.mid(0, 2))
        << QStringList({"notabackup", "2019-03-01_17-05-09.old", "2019-13-45_10-00-00",
                        "2019-03-01_25-00-00", QString::fromUtf8("\xef\xbc\x92\x30\x31\x39-03-01_17-05-09"),
                        " 2019-03-01_17-05-09", "2019-03-01_17-05-09 ", ".2019-03-01_17-05-09",
                        "2019-03-01T17-05-09", "Archive.old", "ARCHIVE"})
        << QStringList({" 2019-03-01_17-05-09", ".2019-03-01_17-05-09", "2019-03-01T17-05-09",
                        "2019-03-01_17-05-09 ", "2019-03-01_17-05-09.old", "2019-03-01_25-00-00",
                        "2019-03-02_17-05-09", "2019-13-45_10-00-00", "ARCHIVE", "Archive.old",
                        "notabackup", QString::fromUtf8("\xef\xbc\x92\x30\x31\x39-03-01_17-05-09")});
}

void TestBackup::retention()
{
    QFETCH(int, n);
    QFETCH(QStringList, complete);
    QFETCH(QStringList, others);
    QFETCH(QStringList, survivors);
    // One real backup supplies the header for all fixtures, which is quicker than making each.
    // They have no file list, so retention has to count a backup by its name and header.
    const QString template_ = makeGoodBackup(m_dir->filePath("template"));
    QVERIFY(!template_.isEmpty());
    const QString root = m_dir->filePath("{vault}");
    int minute = 0;
    for (const QString &name : complete) {
        QVERIFY(QDir().mkpath(root + "/" + name));
        QVERIFY(QFile::copy(template_ + "/vaultinfo.dat", root + "/" + name + "/vaultinfo.dat"));
        QVERIFY(writeAll(root + "/" + name + "/index.dat", "x"));
        // The names are listed oldest first, so the rising minute makes folder times agree with
        // them.
        setTime(root + "/" + name, minute++);
    }
    for (QString name : others) {
        const bool incomplete = name.startsWith("incomplete:");
        name.remove("incomplete:");
        QVERIFY(QDir().mkpath(root + "/" + name));
        if (!incomplete)
            QVERIFY(QFile::copy(template_ + "/vaultinfo.dat", root + "/" + name + "/vaultinfo.dat"));
        QVERIFY(writeAll(root + "/" + name + "/index.dat", "x"));
        // From minute 1000 on, newer than every real backup: a folder wrongly counted would push
        // out a real one and change the survivors.
        setTime(root + "/" + name, 1000 + minute++);
    }
    QCOMPARE(Backup::removeBackup(root, n), 0);
    // removeBackup() returns before the pool has deleted anything for certain; without the wait
    // the listing could still show hidden folders.
    QThreadPool::globalInstance()->waitForDone();
    survivors.sort();
    QCOMPARE(entries(root), survivors);
}

// Deleting a backup must remove links and not what they lead to, and a link that has a backup's
// name must be neither counted nor pruned.
void TestBackup::retentionStaysInsideBackupFolder()
{
    const QString template_ = makeGoodBackup(m_dir->filePath("template"));
    QVERIFY(!template_.isEmpty());
    const QString outside = m_dir->filePath("outside");
    QVERIFY(writeAll(outside + "/precious.txt", "keep me"));
    // With a header in the outside folder, the link below looks like a full backup to a check that
    // follows links.
    QVERIFY(QFile::copy(template_ + "/vaultinfo.dat", outside + "/vaultinfo.dat"));
    const QString root = m_dir->filePath("{vault}");

    // An old backup that holds a link out of the backup folder, a link that
    // looks like a backup, and the newest real one.
    const QString old = root + "/2019-01-01_00-00-00";
    QVERIFY(QDir().mkpath(old));
    QVERIFY(QFile::copy(template_ + "/vaultinfo.dat", old + "/vaultinfo.dat"));
    // One link to a folder and one to a file, since a recursive deletion treats the two
    // differently.
    QVERIFY(QFile::link(outside, old + "/idx"));
    QVERIFY(QFile::link(outside + "/precious.txt", old + "/index.dat"));
    setTime(old, 0);
    QVERIFY(QFile::link(outside, root + "/2018-01-01_00-00-00"));
    const QString newest = root + "/2019-02-01_00-00-00";
    QVERIFY(QDir().mkpath(newest));
    QVERIFY(QFile::copy(template_ + "/vaultinfo.dat", newest + "/vaultinfo.dat"));
    setTime(newest, 10);

    QCOMPARE(Backup::removeBackup(root, 1), 0);
    QThreadPool::globalInstance()->waitForDone();
    // With n = 1 the old backup goes and the newest stays. The link keeps its place although its
    // name is the oldest.
    QCOMPARE(entries(root), QStringList({"2018-01-01_00-00-00", "2019-02-01_00-00-00"}));
    QCOMPARE(readAll(outside + "/precious.txt"), QByteArray("keep me"));
    QCOMPARE(entries(outside), QStringList({"precious.txt", "vaultinfo.dat"}));

    // A missing folder and an empty path are no errors: there is nothing to prune. The empty path
    // must not be taken for some other folder either.
    QCOMPARE(Backup::removeBackup(m_dir->filePath("no such folder"), 1), 0);
    QCOMPARE(Backup::removeBackup(QString(), 1), 0);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(newest + "/vaultinfo.dat"));
}

// A valid name has the exact width, ASCII digits and a date and time that exist. 2020 is a leap
// year and 2019 is not, which decides the two rows for 29 February.
void TestBackup::backupNameForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "2019-03-01_17-05-09" << true;
    QTest::newRow("leap day") << "2020-02-29_23-59-59" << true;
    QTest::newRow("no leap day") << "2019-02-29_00-00-00" << false;
    QTest::newRow("hour 24") << "2019-03-01_24-00-00" << false;
    QTest::newRow("short") << "2019-3-01_17-05-09" << false;
    QTest::newRow("dots") << "../2019-03-01_17-05-09" << false;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\xd9\xa2\xd9\xa0\xd9\xa1\xd9\xa9-03-01_17-05-09") << false;
}

void TestBackup::backupNameForm()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(Backup::isBackupFolderName(name), valid);
}

void TestBackup::pruningHidesBackupFirst()
{
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/index.dat", pattern(100, 1)));
    // The number is padded with zeros to 32 characters, the length of a content file's name: 7
    // becomes 31 zeros and a 7.
    for (int i = 0; i < 20; ++i)
        QVERIFY(writeAll(source + QStringLiteral("/ab/%1").arg(i, 32, 10, QLatin1Char('0')), pattern(100, i)));
    const QString root = m_dir->filePath("{vault}");
    const QStringList names = {"2019-03-01_17-05-09", "2019-03-02_17-05-09", "2019-03-03_17-05-09"};
    Backup backup;
    for (const QString &name : names)
        QCOMPARE(backup.folderToFolder(source, root + "/" + name, "V", 0, m_vaultKey), 0);
    // The oldest was touched last (its folder time newest): its name still
    // says it is the oldest.
    setTime(root + "/" + names.at(0), 100);

    // The pool is held, as a kill would stop the deletion half-way: the
    // pruned backups are out of sight at once all the same.
    QSemaphore hold;
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    pool->start([&hold] { hold.acquire(); });
    QCOMPARE(Backup::removeBackup(root, 2), 0);
    // Hidden is not asked for here, so backups renamed to a dot name do not appear.
    const QStringList visible = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Kept for later instead of checked at once. A failing check returns from the test, and then
    // the semaphore would go while a pool thread waits on it, and cleanup() would wait for that
    // thread without end.
    const bool hidden = visible == QStringList({names.at(2)});
    hold.release();
    pool->waitForDone();
    // The pool is shared by the whole process, so its thread count has to be put back for the
    // tests that follow.
    pool->setMaxThreadCount(threads);
    QVERIFY2(hidden, qPrintable(visible.join(' ')));
    QCOMPARE(entries(root), QStringList({names.at(2)}));
    QVERIFY(Backup::isComplete(root + "/" + names.at(2)));
}

void TestBackup::leftoversOfKilledWork()
{
    // What a kill leaves: a backup being made, one being removed (both
    // hidden), and one being made by a running instance (its lock held).
    const QString root = m_dir->filePath("{vault}");
    // Work folders carry the backup's name between a dot and ".incoming-" or ".removing-" with
    // eight hex digits. The leading dot keeps them out of plain listings and from being valid
    // backup names.
    const QString made = root + "/.2020-01-01_00-00-00.incoming-0123abcd";
    const QString removed = root + "/.2019-01-01_00-00-00.removing-89abcdef";
    const QString running = root + "/.2020-01-02_00-00-00.incoming-00000000";
    for (const QString &f : {made, removed, running})
        QVERIFY(writeAll(f + "/ab/00112233445566778899aabbccddeeff", "x"));
    QVERIFY(writeAll(removed + "/vaultinfo.dat", "header left"));
    // A lock file beside the work folder, named after it with ".lock", tells running work from
    // abandoned work. As long as it is held, nobody else may clear the folder.
    BackupWorkLock lock(running + ".lock");
    QVERIFY(lock.tryLock());
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/index.dat", "i"));

    Backup backup;
    // Making a backup also clears abandoned work in the same root: the first two folders go, while
    // the locked one and its lock file stay.
    QCOMPARE(backup.folderToFolder(source, root + "/2020-02-01_00-00-00", "V", 0, m_vaultKey), 0);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(entries(root), QStringList({".2020-01-02_00-00-00.incoming-00000000",
                                         ".2020-01-02_00-00-00.incoming-00000000.lock", "2020-02-01_00-00-00"}));
    // With the lock given up, the third folder counts as abandoned too, and this time the pruning
    // call has to clear it.
    lock.unlock();
    QVERIFY(writeAll(removed + "/idx/x", "x"));
    // A lock file whose holder was killed after its folder went.
    QVERIFY(writeAll(root + "/.2019-01-02_00-00-00.removing-00000000.lock", QByteArray()));
    // n = 5 is more than there are backups, so whatever disappears goes as a leftover and not
    // through retention.
    QCOMPARE(Backup::removeBackup(root, 5), 0);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(entries(root), QStringList({"2020-02-01_00-00-00"}));
}

// When the name is taken, the backup gets the next second. 2020-01-01_23-59-59 plus one second is
// 2020-01-02_00-00-00, so the step has to be made on the date and not on the text. The first
// backup must not change by a byte.
void TestBackup::sameSecondGetsNextName()
{
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/index.dat", pattern(10, 1)));
    const QString root = m_dir->filePath("{vault}");
    Backup backup;
    QCOMPARE(backup.folderToFolder(source, root + "/2020-01-01_23-59-59", "V", 0, m_vaultKey), 0);
    const QByteArray firstHeader = readAll(root + "/2020-01-01_23-59-59/vaultinfo.dat");
    QVERIFY(writeAll(source + "/index.dat", pattern(10, 2)));
    QCOMPARE(backup.folderToFolder(source, root + "/2020-01-01_23-59-59", "V", 0, m_vaultKey), 0);
    QCOMPARE(backup.backupFolder(), root + "/2020-01-02_00-00-00");
    QCOMPARE(readAll(root + "/2020-01-01_23-59-59/vaultinfo.dat"), firstHeader);
    QCOMPARE(readAll(root + "/2020-01-01_23-59-59/index.dat"), pattern(10, 1));
    QCOMPARE(readAll(root + "/2020-01-02_00-00-00/index.dat"), pattern(10, 2));
    QVERIFY(Backup::isComplete(root + "/2020-01-01_23-59-59"));
    QVERIFY(Backup::isComplete(root + "/2020-01-02_00-00-00"));
}

// Something that is not a regular file where vault data is expected makes the whole backup fail.
// Leaving it out or following it would give a backup that lacks data or holds data from elsewhere.
void TestBackup::notRegularFileFailsTheBackup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe for a content file") << "ab/00112233445566778899aabbccddeeff" << "fifo";
    QTest::newRow("pipe for keychain.dat") << "keychain.dat" << "fifo";
    QTest::newRow("link for index.dat") << "index.dat" << "link";
    QTest::newRow("link to a folder of content files") << "cd" << "dirlink";
}

void TestBackup::notRegularFileFailsTheBackup()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/version.dat", "v"));
    QVERIFY(writeAll(source + "/ab/ffeeddccbbaa99887766554433221100", "c"));
    QVERIFY(writeAll(m_dir->filePath("elsewhere/index.dat"), "i"));
    QVERIFY(writeAll(m_dir->filePath("elsewhere/00112233445566778899aabbccddeeff"), "c"));
    const QString path = source + "/" + name;
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "link")
        QVERIFY(QFile::link(m_dir->filePath("elsewhere/index.dat"), path));
    else
        QVERIFY(QFile::link(m_dir->filePath("elsewhere"), path));
    const QString root = m_dir->filePath("{vault}");
    Backup backup;
    QCOMPARE(backup.folderToFolder(source, root + "/2020-01-01_00-00-00", "V", 0, m_vaultKey), 3);
    QVERIFY2(backup.errorText().contains(path), qPrintable(backup.errorText()));
    // Holds both when the root was not made and when it was made and emptied again; a hidden work
    // folder would show.
    QCOMPARE(entries(root), QStringList());
}

void TestBackup::deepTreeIsBounded_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("result");
    QTest::newRow("at the bound") << Brendle::MaxFolderDepth << 0;
    QTest::newRow("one deeper") << Brendle::MaxFolderDepth + 1 << 3;
    QTest::newRow("far deeper") << 600 << 3;
}

// Nests folders named "d" below the source and puts a file into the deepest. Up to MaxFolderDepth
// the backup must be whole; beyond it the backup must fail as an error and not leave out the deep
// part silently.
void TestBackup::deepTreeIsBounded()
{
    QFETCH(int, depth);
    QFETCH(int, result);
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/index.dat", "i"));
    // Made one level at a time through descriptors: the whole path of the
    // deepest folder is longer than the system takes.
    int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    for (int i = 0; i < depth; ++i) {
        QCOMPARE(::mkdirat(fd, "d", 0700), 0);
        // The next folder is opened relative to its parent, so the parent's descriptor can be
        // closed only after this; closing at each step keeps one open, however deep the tree.
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        QVERIFY(next >= 0);
        fd = next;
    }
    const int file = ::openat(fd, "index.dat", O_WRONLY | O_CREAT, 0600);
    QVERIFY(file >= 0);
    ::close(file);
    ::close(fd);
    const QString root = m_dir->filePath("{vault}");
    Backup backup;
    QCOMPARE(backup.folderToFolder(source, root + "/2020-01-01_00-00-00", "V", 0, m_vaultKey), result);
    if (result == 0) {
        QVERIFY(Backup::isComplete(root + "/2020-01-01_00-00-00"));
    } else {
        // The message has to give the limit, so that a user can tell the depth is what stopped the
        // backup.
        QVERIFY2(backup.errorText().contains(QString::number(Brendle::MaxFolderDepth)), qPrintable(backup.errorText()));
        QCOMPARE(entries(root), QStringList());
    }
}

// A row is an action and a path with a colon between them; an empty string leaves the backup
// whole.
void TestBackup::incompleteBackupIsNoBackup_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("whole") << "";
    QTest::newRow("a content file gone") << "remove:ab/00112233445566778899aabbccddeeff";
    QTest::newRow("a content file cut short") << "cut:cd/ffeeddccbbaa99887766554433221100";
    QTest::newRow("the file list damaged") << "cut:vaultinfo.lst";
    QTest::newRow("no header") << "remove:vaultinfo.dat";
}

void TestBackup::incompleteBackupIsNoBackup()
{
    QFETCH(QString, damage);
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/index.dat", pattern(100, 1)));
    QVERIFY(writeAll(source + "/ab/00112233445566778899aabbccddeeff", pattern(1000, 2)));
    QVERIFY(writeAll(source + "/cd/ffeeddccbbaa99887766554433221100", pattern(1000, 3)));
    const QString folder = m_dir->filePath("{vault}/2020-01-01_00-00-00");
    Backup backup;
    QCOMPARE(backup.folderToFolder(source, folder, "V", 0, m_vaultKey), 0);
    // section(':', 1) is the part after the colon, so "cut:vaultinfo.lst" gives "vaultinfo.lst".
    const QString path = folder + "/" + damage.section(':', 1);
    if (damage.startsWith("remove:"))
        QVERIFY(QFile::remove(path));
    else if (damage.startsWith("cut:"))
        QVERIFY(QFile::resize(path, QFileInfo(path).size() - 1));
    QString why;
    QCOMPARE(Backup::isComplete(folder, &why), damage.isEmpty());
    if (!damage.isEmpty())
        QVERIFY2(why.contains(damage.section(':', 1)), qPrintable(why));

    // A restore copies only what it can prove whole.
    const QString vault = m_dir->filePath("restored");
    const int restored = backup.folderToFolder(folder, vault);
    // A missing header makes isComplete() say no, but the vault's files are all there and the
    // restore succeeds. A missing or shortened file, or a damaged list, stops it with 3.
    if (damage.isEmpty() || damage.endsWith("vaultinfo.dat")) {
        QCOMPARE(restored, 0);
    } else {
        QCOMPARE(restored, 3);
        QVERIFY2(backup.errorText().contains(damage.section(':', 1)), qPrintable(backup.errorText()));
    }
}

void TestBackup::staleRestoreCopies_data()
{
    // What lies beside the vault folder "V" after a kill during a restore.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("expectedBeside"); // entries of the parent folder afterwards
    QTest::addColumn<QByteArray>("vaultIndex");       // V/index.dat afterwards
    // Columns: the state on disk, the names left in the parent folder, and which index.dat the
    // vault has at the end. Only after a finished swap is the restored one kept; in the other
    // states the vault as it was before wins.
    QTest::newRow("killed while copying") << "copying" << QStringList({"V"}) << QByteArray("current");
    QTest::newRow("killed after the swap") << "swapped" << QStringList({"V"}) << QByteArray("restored");
    QTest::newRow("killed between the renames of a swap")
        << "halfswapped" << QStringList({"V"}) << QByteArray("current");
    QTest::newRow("killed after the copy went") << "lockonly" << QStringList({"V"}) << QByteArray("current");
    QTest::newRow("restore still running") << "running"
                                           << QStringList({".V.restore-0000abcd", ".V.restore-0000abcd.lock", "V"})
                                           << QByteArray("current");
}

// Builds the state a kill leaves and lets removeStaleRestoreCopies() sort it out. The marker file
// tells the two folders apart: the one that has it is the restored copy, the one without is the
// former vault, whatever their names are at that moment.
void TestBackup::staleRestoreCopies()
{
    QFETCH(QString, state);
    QFETCH(QStringList, expectedBeside);
    QFETCH(QByteArray, vaultIndex);
    const QString parent = m_dir->filePath("vaults");
    const QString vault = parent + "/V";
    const QString copy = parent + "/.V.restore-0000abcd";
    const QString marker = "/" + Backup::RestoreMarker;
    // The former vault has a file added after the backup; it must stay.
    const QString added = "/ab/00112233445566778899aabbccddeeff";
    // Declared out here so that in the state "running" the lock is still held when the clean-up
    // runs below.
    QScopedPointer<BackupWorkLock> lock;
    if (state == "lockonly") {
        QVERIFY(writeAll(vault + "/index.dat", "current"));
        QVERIFY(writeAll(vault + added, "added"));
        QVERIFY(writeAll(Backup::restoreLockPath(copy), QByteArray()));
    } else if (state == "copying" || state == "running") {
        QVERIFY(writeAll(vault + "/index.dat", "current"));
        QVERIFY(writeAll(vault + added, "added"));
        QVERIFY(writeAll(copy + marker, QByteArray()));
        QVERIFY(writeAll(copy + "/index.dat", "restored"));
        if (state == "running") {
            lock.reset(new BackupWorkLock(Backup::restoreLockPath(copy)));
            QVERIFY(lock->tryLock());
        }
    } else if (state == "swapped") {
        // After the swap the names are exchanged: the former vault lies under the copy's name. Its
        // added file must be carried over to the restored vault before that folder is deleted, or
        // it would be lost.
        QVERIFY(writeAll(copy + "/index.dat", "current"));
        QVERIFY(writeAll(copy + added, "added"));
        QVERIFY(writeAll(vault + marker, QByteArray()));
        QVERIFY(writeAll(vault + "/index.dat", "restored"));
    } else {
        // Between the two renames there is no folder "V" at all. The former vault lies under the
        // copy's name and the restored one under ".swap"; the former has to come back as "V".
        QVERIFY(writeAll(copy + "/index.dat", "current"));
        QVERIFY(writeAll(copy + added, "added"));
        QVERIFY(writeAll(copy + ".swap" + marker, QByteArray()));
        QVERIFY(writeAll(copy + ".swap/index.dat", "restored"));
    }
    Backup::removeStaleRestoreCopies(vault);
    QCOMPARE(entries(parent), expectedBeside);
    QCOMPARE(readAll(vault + "/index.dat"), vaultIndex);
    // Checked in all states: a file that the backup did not know must outlive the clean-up.
    QCOMPARE(readAll(vault + added), QByteArray("added"));
    // A marker left in the vault would make a later clean-up take the real vault for a mere copy.
    QCOMPARE(QFileInfo::exists(vault + marker), false);
}

void TestBackup::killedBackupOrPruning_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("k");        // the child dies at this progress report
    QTest::addColumn<int>("killAfter"); // or after this many ms
    QTest::newRow("backup, first file") << "backup" << 1 << -1;
    QTest::newRow("backup, half-way") << "backup" << 12 << -1;
    // The source has 13 files. If index.dat makes one report and each file of 70000 bytes two, the
    // last is number 1 + 12 * 2 = 25.
    QTest::newRow("backup, last file") << "backup" << 25 << -1;
    QTest::newRow("vault backup, its index") << "vault" << 1 << -1;
    QTest::newRow("vault backup, content half-way") << "vault" << 12 << -1;
    // Pruning is stopped by time and not by a count, so k is -1; depending on the machine the kill
    // lands before, within or after it, and the checks have to hold for each.
    for (int ms : {0, 5, 20})
        QTest::addRow("pruning after %d ms", ms) << "prune" << -1 << ms;
}

void TestBackup::killedBackupOrPruning()
{
    QFETCH(QString, scenario);
    QFETCH(int, k);
    QFETCH(int, killAfter);
    const QString source = m_dir->filePath("vault");
    QVERIFY(writeAll(source + "/index.dat", pattern(100, 1)));
    for (int i = 0; i < 12; ++i)
        QVERIFY(writeAll(source + QStringLiteral("/ab/%1").arg(i, 32, 10, QLatin1Char('0')), pattern(70000, i)));
    const QString root = m_dir->filePath("{vault}");
    Backup backup;
    const QStringList older = {"2019-12-31_00-00-00", "2020-01-01_00-00-00"};
    for (const QString &name : older)
        QCOMPARE(backup.folderToFolder(source, root + "/" + name, "V", 0, m_vaultKey), 0);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same executable. With the program name these are the 8 arguments for which
    // main() looks, in the order in which it hands them to runChild().
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", scenario, QString::number(k), source, root, m_vaultKey.toHex(), masterKey.toHex()});
    QVERIFY(child.waitForStarted());
    if (killAfter >= 0) {
        QTest::qWait(killAfter);
        child.kill();
    }
    QVERIFY(child.waitForFinished(30000));
    // Death by a signal counts as a crash exit. A normal exit would mean the child left before it
    // was killed.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Whatever has a backup's name is a whole backup; the rest is hidden.
    int whole = 0;
    for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QString why;
        QVERIFY2(Backup::isComplete(root + "/" + name, &why), qPrintable(why));
        ++whole;
    }
    QVERIFY(whole >= 1);
    // The child must have died before its backup got its name, so just the two older ones are
    // visible. Pruning may leave one or two.
    if (scenario != "prune")
        QCOMPARE(whole, older.size());
    // The lock the killed copy held on the vault is nobody's now.
    Brendle::VaultWriterLock writer;
    // Taken means that the lock of a dead process does not keep others out. It is released again
    // before the next backup needs the source.
    QCOMPARE(writer.acquire(source), Brendle::VaultWriterLock::Taken);
    writer.release();
    // The next backup clears what the killed one left.
    QCOMPARE(backup.folderToFolder(source, root + "/2020-02-01_00-00-00", "V", 0, m_vaultKey), 0);
    QThreadPool::globalInstance()->waitForDone();
    // Hidden names are listed too, so a work folder or lock file still there would fail the name
    // check.
    for (const QString &name : entries(root))
        QVERIFY2(Backup::isBackupFolderName(name), qPrintable(name));
}

void TestBackup::vaultBackupIsOneSavedState_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    // Unsaved changes are saved before the copy and are in the backup.
    QTest::newRow("unsaved file") << "unsaved" << int(Backup::Done);
    // What the vault itself lacks its backup lacks too: the vault as it is.
    QTest::newRow("vault lacks a content file") << "no content" << int(Backup::Done);
    QTest::newRow("vault lacks a folder index") << "no folder index" << int(Backup::Done);
    // A copy that lacks what the vault holds and its indexes name is no backup.
    QTest::newRow("content file gone from the copy") << "copy loses content" << int(Backup::Inconsistent);
    QTest::newRow("content file cut short in the copy") << "copy cuts content" << int(Backup::Inconsistent);
}

// The backup must hold the vault as it stood when its state was taken. Three rows change the vault
// beforehand and expect Done; two damage the copy while it is made and expect Inconsistent, with
// nothing left in the root.
void TestBackup::vaultBackupIsOneSavedState()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    VYRLockTimeouts::setStandard(2000);
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    QScopedPointer<VYRVault> vault(makeVault(folder));
    // makeVault() returns a vault even when saving failed, so isModified() is what proves that the
    // start is a saved state.
    QVERIFY(vault && !vault->isModified());
    VYRFile *letter = qobject_cast<VYRFile *>(vault->findChild(QStringLiteral("letter.txt")));
    auto *docs = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("Docs")));
    QVERIFY(letter && docs);
    QTemporaryDir plain;
    QString added;
    if (change == "unsaved") {
        QVERIFY(writeAll(plain.filePath("late.txt"), pattern(5000, 9)));
        VYRFile *late = docs->addFile(plain.filePath("late.txt"));
        QVERIFY(late);
        late->encrypt(plain.filePath("late.txt"));
        QVERIFY(vault->isModified());
        // The content file is named after the item's id, which lets the test look for this very
        // file in the backup.
        added = FileUtils::uuidToFileName(late->getId());
    } else if (change == "no content") {
        QVERIFY(QFile::remove(letter->getFullPhysicalFileName_imp()));
    } else if (change == "no folder index") {
        QVERIFY(QFile::remove(docs->getIndexFilePhysicalName(false)));
    } else {
        // Enough content files that one is copied before the last file is.
        for (int i = 0; i < 20; ++i) {
            const QString path = plain.filePath(QStringLiteral("f%1.txt").arg(i));
            QVERIFY(writeAll(path, pattern(100 + i, quint32(i))));
            VYRFile *file = vault->addFile(path);
            QVERIFY(file);
            file->encrypt(path);
        }
        QCOMPARE(vault->save(), 0);
    }

    // What the vault holds when the backup takes its state.
    const QHash<QString, qint64> atFreeze = Backup::fileSizes(folder);
    const QString root = m_dir->filePath(QStringLiteral("Backup/") + vault->getId().toString());
    Backup backup;
    // The copy loses a content file it has copied, as when the vault
    // changed behind a copy.
    bool damaged = false;
    connect(&backup, &Backup::progress, this, [&] {
        if (damaged || !change.startsWith("copy"))
            return;
        // The work folder has a random part and a leading dot, so it is found by pattern and only
        // if Hidden is asked for.
        for (const QString &work : QDir(root).entryList({".*incoming*"}, QDir::Dirs | QDir::Hidden)) {
            QDirIterator it(root + "/" + work, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext() && !damaged) {
                const QString path = it.next();
                // Only content files are damaged: their names have 32 characters, and files in an
                // "idx" folder are passed over. Until such a file has been copied the handler
                // finds nothing and tries again at the next report.
                if (QFileInfo(path).fileName().size() != 32 || QFileInfo(path).path().endsWith("/idx"))
                    continue;
                damaged = change == "copy loses content" ? QFile::remove(path) : QFile::resize(path, 100);
            }
        }
    }, Qt::DirectConnection);
    QCOMPARE(backup.vaultToFolder(vault.data(), root + "/2020-05-01_10-00-00", 1), expected);
    if (expected != Backup::Done) {
        // Without this the test could pass on an error that has nothing to do with the damage.
        QVERIFY(damaged);
        // Said why, and nothing left that a restore or retention would take.
        QVERIFY(backup.errorText().contains(QStringLiteral("content file")));
        // The text names the file in the vault and not in the hidden work folder, which is gone by
        // now.
        QVERIFY2(backup.errorText().startsWith(folder + "/"), qPrintable(backup.errorText()));
        QCOMPARE(entries(root), QStringList());
        return;
    }
    QVERIFY(!vault->isModified());
    const QString made = backup.backupFolder();
    QString why;
    QVERIFY2(Backup::isComplete(made, &why), qPrintable(why));
    // Everything of the vault but its writer's lock, and vaultinfo.dat, vaultinfo.lst.
    QStringList vaultFiles = filesBelow(folder);
    vaultFiles.removeAll(QStringLiteral("writer.lock"));
    QCOMPARE(filesBelow(made).size(), vaultFiles.size() + 2);
    if (change != "unsaved") {
        // Judged alone, the backup fails, because an index names a file it does not have. Judged
        // with the sizes of the moment it passes, since the vault lacked that file as well.
        QVERIFY(!Backup::holdsItsIndexes(made, m_vaultKey, &why));
        QVERIFY(Backup::holdsItsIndexes(made, m_vaultKey, &why, &atFreeze));
        return;
    }
    QVERIFY2(Backup::holdsItsIndexes(made, m_vaultKey, &why), qPrintable(why));
    QVERIFY(QFileInfo::exists(made + "/" + added.left(2) + "/" + added));
    // The same copy with a content file taken away no longer holds its indexes.
    QVERIFY(QFile::remove(made + "/" + added.left(2) + "/" + added));
    QVERIFY(!Backup::holdsItsIndexes(made, m_vaultKey, &why, &atFreeze));
    QVERIFY2(why.contains(added), qPrintable(why));
    // Nor when the vault lost it too, after its state was taken.
    QVERIFY(QFile::remove(folder + "/" + added.left(2) + "/" + added));
    // The vault folder and the backup now agree in lacking the file, but the recorded sizes still
    // list it. The verdict follows the record and not the vault's present folder.
    QVERIFY(!Backup::holdsItsIndexes(made, m_vaultKey, &why, &atFreeze));
    QVERIFY2(why.contains(added), qPrintable(why));
}

void TestBackup::saveDuringTheCopyGoesThrough()
{
    // A save that falls due while the copy runs (the heartbeat's, started
    // from the caller's events and waited for there) waits a moment, not
    // for the copy below it on the same stack.
    VYRLockTimeouts::setStandard(20000);
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    QScopedPointer<VYRVault> vault(makeVault(folder));
    QVERIFY(vault);
    const QString root = m_dir->filePath(QStringLiteral("Backup/") + vault->getId().toString());
    Backup backup;
    bool started = false;
    bool savedInTime = false;
    std::atomic<int> saved{-1};
    std::atomic<bool> done{false};
    std::thread saver;
    // The first report stops the copy here while another thread saves the vault. The copy cannot
    // go on until this handler returns, so a save that had to wait for the copy's end could not
    // finish within the loop.
    connect(&backup, &Backup::progress, this, [&] {
        // Events are handled below and the copy reports many times, but the save must be started
        // once: assigning to a thread object that still runs would end the program.
        if (started)
            return;
        started = true;
        // Without a pending change save() might have nothing to do and prove nothing.
        vault->setSaveNeeded();
        saver = std::thread([&] {
            saved.store(vault->save());
            done.store(true);
        });
        // Bounded at 30 seconds, so a blocked save makes the test fail and not hang.
        QElapsedTimer waited;
        waited.start();
        while (!done.load() && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        // Noted before the copy goes on. Later the save might finish just because the copy has,
        // and the difference would be lost.
        savedInTime = done.load();
    });
    const int result = backup.vaultToFolder(vault.data(), root + "/2020-05-01_10-00-00", 1);
    // Joined before any check can leave the function, as destroying a running std::thread ends the
    // process.
    if (saver.joinable())
        saver.join();
    QCOMPARE(result, int(Backup::Done));
    QVERIFY(started);
    QVERIFY(savedInTime);
    QCOMPARE(saved.load(), 0);
    vault->unload();
    VYRLockTimeouts::reset();
}

void TestBackup::vaultOpenElsewhereIsNotCopied()
{
    // A listed vault that another instance has open is not copied as if it
    // stood still; once that instance is gone (killed), it is, and nothing
    // of the copy's own lock stays behind.
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    {
        // The vault is made, unloaded and destroyed first, so this process holds no lock on it
        // when the other one takes its own.
        QScopedPointer<VYRVault> made(makeVault(folder));
        QVERIFY(made);
        made->unload();
    }
    QVERIFY(!QFileInfo::exists(folder + "/writer.lock"));
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QCoreApplication::applicationFilePath(), {"--hold-lock", folder});
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead(30000));
    // The helper prints this line only once it has the lock; going on earlier would be a race that
    // the backup might win.
    QCOMPARE(holder.readAll(), QByteArray("held\n"));

    VYRVault listed(nullptr, QStringLiteral("Family"), folder, 3, m_vaultKey);
    const QString root = m_dir->filePath(QStringLiteral("Backup/{family}"));
    Backup backup;
    // The vault object is listed but not loaded, so vaultToFolder() has to take the writer lock
    // itself and gives up when another process has it.
    QCOMPARE(backup.vaultToFolder(&listed, root + "/2020-05-01_10-00-00", 1), int(Backup::HeldElsewhere));
    QVERIFY2(backup.errorText().startsWith(folder + ": ") && backup.errorText().contains("another running copy"),
             qPrintable(backup.errorText()));
    QCOMPARE(entries(root), QStringList());

    holder.kill();
    // The process has to be gone, not just told to end, before its lock can count as abandoned.
    QVERIFY(holder.waitForFinished(30000));
    QCOMPARE(backup.vaultToFolder(&listed, root + "/2020-05-01_10-00-00", 1), int(Backup::Done));
    QString why;
    QVERIFY2(Backup::isComplete(backup.backupFolder(), &why), qPrintable(why));
    // The copy took over the dead process's lock; releasing it must remove the lock file too.
    QVERIFY(!QFileInfo::exists(folder + "/writer.lock"));
}

void TestBackup::writerLockStaysBehind()
{
    // The lock of the instance that has the vault loaded, and what its
    // lock file leaves beside it, are the source's own: neither copied
    // into a backup nor put into a vault folder by a restore.
    const QString source = m_dir->filePath(QStringLiteral("vault"));
    // "writer.lock.dat" and "writer.lock." would pass the rule on suffixes, as "dat" and no suffix
    // are what gets copied. So they have to be left out by name, and only at the top of the vault.
    const QStringList locks{"writer.lock", "writer.lock.", "writer.lock.dat", "writer.lock.rmlink"};
    QVERIFY(writeAll(source + "/index.dat", "index"));
    QVERIFY(writeAll(source + "/ab/writer.lock.dat", "not the vault's lock")); // below the top it is a vault file
    for (const QString &lock : locks)
        QVERIFY(writeAll(source + "/" + lock, "12345\nhost\n"));
    const QString target = m_dir->filePath(QStringLiteral("b/2020-05-01_10-00-00"));
    Backup backup;
    QCOMPARE(backup.folderToFolder(source, target, QStringLiteral("V"), 0, m_vaultKey), 0);
    QCOMPARE(filesBelow(target), (QStringList{"ab/writer.lock.dat", "index.dat", "vaultinfo.dat", "vaultinfo.lst"}));

    // A backup that holds one anyway (made by hand) restores without it.
    for (const QString &lock : locks)
        QVERIFY(writeAll(target + "/" + lock, "12345\nhost\n"));
    const QString restored = m_dir->filePath(QStringLiteral("restored"));
    // The two vaultinfo files describe the backup and do not go into the vault folder either. The
    // lock files added by hand are not in the file list, yet they do not make the restore fail.
    QCOMPARE(backup.folderToFolder(target, restored), 0);
    QCOMPARE(filesBelow(restored), (QStringList{"ab/writer.lock.dat", "index.dat"}));

    // Nor does the former vault folder hand its lock on to the restored one.
    const QString former = m_dir->filePath(QStringLiteral("former"));
    QVERIFY(writeAll(former + "/keychain.dat", "kept"));
    for (const QString &lock : locks)
        QVERIFY(writeAll(former + "/" + lock, "12345\nhost\n"));
    // Nor its journal, which follows the indexes the restore replaced.
    QVERIFY(writeAll(former + "/journal.3", "changes over the former indexes"));
    // carryOver() brings over what the former vault has and the restored one lacks. Only
    // keychain.dat passes; the lock would name a holder that is not there, and the journal would
    // be applied to indexes it does not belong to.
    Backup::carryOver(former, restored);
    QCOMPARE(filesBelow(restored), (QStringList{"ab/writer.lock.dat", "index.dat", "keychain.dat"}));
}

void TestBackup::backupFoldersArePrivate()
{
    // The backup root and each vault's folder in it are made for this user
    // alone; folders that exist keep their modes.
    const mode_t before = ::umask(022);
    // Gives the permission bits without the file type, or -1 when the path cannot be examined,
    // which equals no expected mode.
    const auto modeOf = [](const QString &path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const QString source = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(writeAll(source + "/index.dat", "index"));
    const QString fresh = m_dir->filePath(QStringLiteral("VYRBrendle/Backup"));
    Backup backup;
    QCOMPARE(backup.folderToFolder(source, fresh + "/{id}/2020-05-01_10-00-00", QStringLiteral("V"), 0, m_vaultKey), 0);
    const int rootMode = modeOf(fresh);
    const int vaultMode = modeOf(fresh + "/{id}");
    const QString kept = m_dir->filePath(QStringLiteral("Existing"));
    QVERIFY(QDir().mkpath(kept));
    // Set explicitly, so that the start does not depend on the mask. The existing folder has to
    // keep this mode although the folder made inside it gets 0700.
    QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0755), 0);
    QCOMPARE(backup.folderToFolder(source, kept + "/{id}/2020-05-01_10-00-00", QStringLiteral("V"), 0, m_vaultKey), 0);
    const int keptMode = modeOf(kept);
    const int keptVaultMode = modeOf(kept + "/{id}");
    ::umask(before);
    QCOMPARE(rootMode, 0700);
    QCOMPARE(vaultMode, 0700);
    QCOMPARE(keptMode, 0755);
    QCOMPARE(keptVaultMode, 0700);
}

int main(int argc, char **argv)
{
    // Both helper modes are handled before the QApplication is made: they need no display and
    // build their own core application, of which a process can have only one.
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0) {
        // Another instance that has the vault open.
        QCoreApplication app(argc, argv);
        Brendle::VaultWriterLock lock;
        // On failure nothing is printed, so the waiting test fails at its first read and does not
        // go on without a lock.
        if (lock.acquire(QString::fromLocal8Bit(argv[2])) != Brendle::VaultWriterLock::Taken)
            return 3;
        std::fputs("held\n", stdout);
        // Output into a pipe is buffered, so without the flush the parent would wait for a line
        // that never leaves this process.
        std::fflush(stdout);
        // pause() returns after a handled signal, hence the loop. The lock is held until the
        // process is killed.
        for (;;)
            ::pause();
    }
    if (argc == 8 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        runChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]),
                 QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]), QString::fromLocal8Bit(argv[7]));
    }
    QApplication app(argc, argv);
    TestBackup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_backup.moc"
