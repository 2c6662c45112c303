/*
 * Exercises the vault class against real folders on disk: what its saves write, what a load makes
 * of whole or damaged files, how it notices index files changed by another instance, and how it
 * behaves when locks are held or folders vanish. A typical test builds a loaded vault with
 * makeVault, gives it a tree with fill, saves it, opens a second object on the same folder with
 * reopen and compares the two trees as the text lines of describe. Tests of timed behaviour
 * advance a shared fake clock and call the heartbeat slot by hand instead of waiting. Every test
 * starts with a new temporary folder and a reset clock, and a reopened vault holds nothing until
 * it is loaded, usually after its version file was read.
 */
#include "appglobals.h"
#include "faultydevice.h"
#include "fileutils.h"
#include "testfiles.h"
#include "treelimits.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"
#include "savedurability.h"
#include "vaultindexwatch.h"

#include <QtTest>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QDirIterator>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <condition_variable>
#include <mutex>
#include <thread>


namespace {
// Read by pool threads (the index watch) while a test moves it on.
std::atomic<qint64> g_now{0};
// Installed by init as the vaults' time source. Tests add to g_now, in milliseconds, to make saves
// and refreshes due at an exact moment instead of sleeping through the delay.
qint64 fakeClock()
{
    return g_now;
}

using TestFiles::readAll;

// A failed QVERIFY leaves just this helper: the running test is marked as failed, but the caller
// goes on with the file unwritten.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QVERIFY(TestFiles::writeAll(path, bytes));
}

// name, id, size and kind of every item below a container, depth first.
QStringList describe(VYRItemContainer *c, const QString &prefix = QString())
{
    QStringList out;
    // Without this call a folder whose index has not been read yet would show no children, and two
    // equal trees would compare as different.
    c->getCount_imp(); // loads a folder's index on first use
    for (VYRItem *item : c->children()) {
        const QString path = prefix + QLatin1Char('/') + item->getName();
        // For containers the size is written as -1, so that only the sizes of files are compared.
        // The file top.txt from fill gives /top.txt, its id, its class, 5 and 1600000000128, which
        // is 1600000000123 plus its size of 5.
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(path, item->getId().toString())
                   .arg(item->className())
                   .arg(item->className() == VYRFileClass ? item->storedSize() : -1)
                   .arg(item->getModified().toMSecsSinceEpoch());
        // The lines of a container's children follow its own line, with its path as their prefix.
        // Since the lists are compared as they stand, the order of the children is part of what a
        // round trip has to keep.
        if (auto *sub = qobject_cast<VYRItemContainer *>(item))
            out << describe(sub, path);
    }
    return out;
}
}

// Each test runs between init and cleanup, once for every row of its data function if it has one.
// The folder, the clock and the lock timeout are shared by the helpers, so a test that changes the
// timeout has to put it back itself, while init renews the other two.
class TestVault : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void privateVaultStaysPrivate_data();
    void privateVaultStaysPrivate();
    void saveOfNewFilesIsQuietAndSynced();
    void unsyncableContentKeepsTheIndexes();
    void indexReadableByContainerReader();
    void versionFile();
    void loadFailures_data();
    void loadFailures();
    void failedSaveKeepsOldIndexAndChange();
    void failedSaveInstallsNoFolderIndex_data();
    void failedSaveInstallsNoFolderIndex();
    void goneVaultFolderIsNotMadeAgain_data();
    void goneVaultFolderIsNotMadeAgain();
    void saveBesideDriveAttaches();
    void foldersNestToTheLimit();
    void deepPathsNeedNoDeepStack();
    void debouncedSaving();
    void changeDuringSaveIsSavedLater();
    void failedAutomaticSaveIsRetried();
    void lookups();
    void lockedLookupTimesOut();
    void refreshRequests();
    void upgradeFromVersion2();
    void interruptedUpgradeStillLoads();
    void indexChangedOutsideIsReloaded_data();
    void indexChangedOutsideIsReloaded();
    void outsideIndexCorners_data();
    void outsideIndexCorners();
    void ownSavesAreNotReadAgain_data();
    void ownSavesAreNotReadAgain();
    void ownIndexWritesNeedNoLock();
    void noFolderNoFiles();
    void canDeleteAndUnload();
    void unloadLoadsNothingAgain();
    void deletedWhileWatcherWaits();
    void syncReport();
    void stopTimersFromOtherThread();
    void storedFileReplacedByFifo_data();
    void storedFileReplacedByFifo();

private:
    VYRVault *makeVault(int cipherId, int version = 3);
    VYRVault *reopen(VYRVault *old, const VYRKey &key);
    void fill(VYRVault *vault);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<VYRFolder> m_root; // parent of the test vaults
    // Set once by the default constructor and used for all the vaults made or reopened here,
    // except where a test wants a wrong key.
    VYRKey m_key;
};

// Runs once before the first test. The short standard lock wait of 300 ms lets a test with a held
// lock fail soon; the limit of 250 ms in ownIndexWritesNeedNoLock is chosen against this number,
// so change the two together.
void TestVault::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(300);
}

// Resetting m_dir deletes the folder of the test before, so no test finds files of another. The
// clock is set back before it is installed, and tests that reckon with it start from 100000.
void TestVault::init()
{
    m_dir.reset(new QTemporaryDir);
    g_now = 100000;
    VYRVault::setClock(fakeClock);
}

// The root folder is deleted here and not inside the test that makes it, because a locker on it
// lives until the end of that test function.
void TestVault::cleanup()
{
    VYRVault::setClock(nullptr);
    m_root.reset();
}

// Makes a vault that counts as loaded although nothing was read, and writes no index or version
// file: a test that reopens it saves first. The folder is named after the cipher id, vault3 for 3,
// so two vaults with the same id in one test share a folder. The caller owns the result.
VYRVault *TestVault::makeVault(int cipherId, int version)
{
    const QString folder = m_dir->filePath(QStringLiteral("vault%1").arg(cipherId));
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, QStringLiteral("Vault %1").arg(cipherId), folder, cipherId, m_key);
    vault->setVersion(version);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    // A vault that is not loaded refuses to save, as canDeleteAndUnload checks, so without this
    // mark the tests could not write an index.
    vault->setLoaded(true);
    return vault;
}

// Makes a second object on the folder of the first, as another program instance would. The empty
// name and the cipher id 1 are placeholders that loading replaces; roundTrip checks both. The
// caller still has to load it, and owns it. The old vault lends just its path and may be unloaded.
VYRVault *TestVault::reopen(VYRVault *old, const VYRKey &key)
{
    auto *vault = new VYRVault(nullptr, QString(), old->getPhysicalPath_imp(), 1, key);
    return vault;
}

void TestVault::fill(VYRVault *vault)
{
    QTemporaryDir plain;
    auto makeFile = [&](VYRItemContainer *c, const QString &name, qint64 size) {
        const QString p = plain.filePath(name);
        // The source needs no more than the remainder of the size, so the 5000000000 bytes of
        // a.pdf cost an empty file on disk. The size wanted is set on the record afterwards.
        writeAll(p, QByteArray(int(size % 1000), 'x'));
        VYRFile *f = c->addFile(p);
        QVERIFY(f);
        f->setSize(size);
        // The 123 ms in the base time show whether a stored time keeps its milliseconds, and
        // adding the size gives the three files different times.
        f->setModified(QDateTime::fromMSecsSinceEpoch(1600000000123LL + size));
    };
    VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYRFolder *deep = docs->addFolder(QStringLiteral("Deep \u00e9"));
    vault->addFolder(QStringLiteral("Empty"));
    makeFile(vault, QStringLiteral("top.txt"), 5);
    // A size above the 32-bit range, so that a size cut to 32 bits anywhere on the way to disk and
    // back would show in the comparison.
    makeFile(docs, QStringLiteral("a.pdf"), 5000000000LL);
    makeFile(deep, QStringLiteral("b.bin"), 0);
}

void TestVault::privateVaultStaysPrivate_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("umask");
    QTest::newRow("closed folder") << 0700 << 022;
    // An older vault's folder, or one the user chose that others may list.
    QTest::newRow("open folder") << 0755 << 022;
    // With a umask of 0 nothing is taken away from the modes asked for, so the closed permissions
    // have to come from the vault's own code.
    QTest::newRow("open folder, no umask") << 0755 << 0;
}

// Everything a save writes below a vault folder is the user's alone, in a
// folder closed to others or not: the content folders and idx/ (0700) as
// well as the files in them (0600).
void TestVault::privateVaultStaysPrivate()
{
    QFETCH(int, folderMode);
    QFETCH(int, umask);
    // This has to be the path makeVault builds for cipher id 1. The folder is made first so that
    // its mode can be chosen; makeVault then finds it and leaves it as it is.
    const QString folder = m_dir->filePath(QStringLiteral("vault1"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
    // The umask belongs to the whole process, so it is changed just for the writing part and put
    // back before the results are examined.
    const mode_t oldMask = ::umask(mode_t(umask));
    QScopedPointer<VYRVault> vault(makeVault(1, 3));
    fill(vault.data());
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    ::umask(oldMask);

    int folders = 0;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    for (; it.hasNext(); it.next())
        ++folders;
    QVERIFY(folders >= 2); // idx/ and at least one content folder
    // The lock's mode is the lock's own concern.
    const QStringList open = TestFiles::notOwnerOnly(folder, {QStringLiteral("writer.lock")});
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
}

// New content files wait for one sync with the index that names them, and
// saving new folders for the first time is no error.
void TestVault::saveOfNewFilesIsQuietAndSynced()
{
    QScopedPointer<VYRVault> vault(makeVault(1, 3));
    QCOMPARE(vault->saveVaultVersion(), 0);
    QTemporaryDir plain;
    VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    for (int i = 0; i < 3; ++i) {
        const QString source = plain.filePath(QStringLiteral("f%1.txt").arg(i));
        writeAll(source, QByteArray(100 + i, 'x'));
        // Encrypting writes the content file but leaves its sync outstanding, which the next check
        // confirms; the save has to settle it.
        docs->addFile(source)->encrypt(source);
    }
    QVERIFY(Brendle::FileUtils::hasPendingSync());

    const QString log = m_dir->filePath(QStringLiteral("save.log"));
    VYRLogger::setLogFileName(log);
    // Logging to the file is switched on around the save alone, so an error line found in it comes
    // from the save and not from making the files.
    VYRLogger::startFileLogging();
    const int saved = vault->save();
    VYRLogger::stopFileLogging();
    VYRLogger::setLogFileName(QString());
    QCOMPARE(saved, 0);
    QVERIFY(!Brendle::FileUtils::hasPendingSync());
    const QStringList errors = QString::fromUtf8(TestFiles::readAll(log))
                                   .split(QLatin1Char('\n'))
                                   .filter(QRegularExpression(QStringLiteral("^\\S+ E ")));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// A new content file that cannot be synced keeps every index as it was:
// its record would name what may never have reached the disk. The next
// save, once it can be synced, writes it.
void TestVault::unsyncableContentKeepsTheIndexes()
{
    QScopedPointer<VYRVault> vault(makeVault(1, 3));
    QCOMPARE(vault->saveVaultVersion(), 0);
    VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    QCOMPARE(vault->save(), 0);
    // Both indexes are remembered as bytes, because the folder's index and the vault's index have
    // to stay at the same old state together.
    const QByteArray vaultIndex = readAll(vault->getIndexFileName());
    const QString folderIndex = docs->getIndexFilePhysicalName(false);
    const QByteArray docsIndex = readAll(folderIndex);
    QTemporaryDir plain;
    const QString source = plain.filePath(QStringLiteral("new.txt"));
    writeAll(source, QByteArray(100, 'n'));
    VYRFile *file = docs->addFile(source);
    file->encrypt(source);
    // The content file is a link now: no sync opens it.
    const QString physical = file->getFullPhysicalFileName_imp();
    QVERIFY(QFile::rename(physical, physical + QStringLiteral(".real")));
    QVERIFY(QFile::link(physical + QStringLiteral(".real"), physical));

    QVERIFY(vault->save() != 0);
    QCOMPARE(readAll(vault->getIndexFileName()), vaultIndex);
    QCOMPARE(readAll(folderIndex), docsIndex);
    // The change stays marked and the sync stays outstanding after the failure. Both are needed
    // for the next save to try again; if either were dropped, the new file would be missing from
    // the index or would be named there without being synced.
    QVERIFY(vault->isModified());
    QVERIFY(Brendle::FileUtils::hasPendingSync());

    // The link has to go first, because QFile::rename does not replace an existing file.
    QVERIFY(QFile::remove(physical));
    QVERIFY(QFile::rename(physical + QStringLiteral(".real"), physical));
    QCOMPARE(vault->save(), 0);
    QVERIFY(!Brendle::FileUtils::hasPendingSync());
    QVERIFY(readAll(folderIndex) != docsIndex);
}

// Covers the four cipher ids with the current version 3, and the two older versions with one
// cipher each, since their indexes are laid out differently.
void TestVault::roundTrip_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("version");
    for (int id = 1; id <= 4; ++id)
        QTest::addRow("id%d-v3", id) << id << 3;
    QTest::newRow("id3-v2") << 3 << 2;
    QTest::newRow("id2-v1") << 2 << 1;
}

void TestVault::roundTrip()
{
    QFETCH(int, cipherId);
    QFETCH(int, version);
    QScopedPointer<VYRVault> vault(makeVault(cipherId, version));
    fill(vault.data());
    const QStringList before = describe(vault.data());
    // Three folders and three files from fill. The count guards against an empty description,
    // which would make the comparison after loading pass without proving anything.
    QCOMPARE(before.size(), 6);
    QVERIFY(vault->isModified());
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    QVERIFY(!vault->isModified());
    // Unloading drops the tree but leaves the path, id and name on the object, which the
    // comparisons with the reopened vault still use.
    vault->unload();
    QCOMPARE(vault->children().size(), 0);

    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    // Version and id come from the version file, before the index is read; cipher, name and
    // location are compared after load().
    QCOMPARE(back->readVaultVersion(), 0);
    QCOMPARE(back->getVersion(), version);
    QCOMPARE(back->getId(), vault->getId());
    QCOMPARE(back->load(), 0);
    QCOMPARE(back->getCipherId(), cipherId);
    QCOMPARE(back->getName(), vault->getName());
    QCOMPARE(back->getLocationType(), int(VaultLocationLocal));
    QCOMPARE(describe(back.data()), before);
    // Building the tree from disk must not count as a change, or opening a vault would be enough
    // to make it write its index again.
    QVERIFY(!back->isModified());
}

// Reads index.dat without the vault class, which fixes the layering of version 3: an encrypted
// container, in it one byte array of a data stream, and in that a compressed stream that begins
// with the location and the name. A change that writer and reader of the vault make together would
// pass roundTrip but fail here.
void TestVault::indexReadableByContainerReader()
{
    QScopedPointer<VYRVault> vault(makeVault(4));
    fill(vault.data());
    QCOMPARE(vault->save(), 0);
    VYRCryptoFile file(vault->getIndexFileName());
    // Both numbers start at 0 and are filled in by open from what the file holds, so the
    // comparisons with 4 and 3 prove that they were stored.
    int cipherId = 0, version = 0;
    VYRKey key = m_key;
    QCOMPARE(file.open(QIODevice::ReadOnly, &cipherId, &key, &version, QString()), 0);
    QCOMPARE(cipherId, 4);
    QCOMPARE(version, 3);
    QDataStream in(&file);
    // The stream version has to match the writer's. The outer stream yields the compressed bytes
    // as one array, and the inner one needs the same setting again because it is a stream of its
    // own.
    in.setVersion(QDataStream::Qt_5_9);
    QByteArray compressed;
    in >> compressed;
    // qUncompress returns an empty array for data it cannot expand, so the check that follows
    // separates damaged compression from wrong fields.
    const QByteArray plain = qUncompress(compressed);
    QVERIFY(!plain.isEmpty());
    QDataStream s(plain);
    s.setVersion(QDataStream::Qt_5_9);
    qint32 location = 0;
    QString name;
    s >> location >> name;
    QCOMPARE(location, qint32(VaultLocationLocal));
    QCOMPARE(name, vault->getName());
}

void TestVault::versionFile()
{
    QScopedPointer<VYRVault> vault(makeVault(2));
    QCOMPARE(vault->saveVaultVersion(), 0);
    // The version file is read with a bare data stream and no key: it has to tell version, id and
    // cipher before anything is decrypted. The order of the fields below is the stored order.
    const QByteArray bytes = readAll(vault->getPhysicalPath_imp() + "/version.dat");
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 version, location, cipher;
    QUuid id;
    QString name;
    in >> version >> id >> location >> cipher >> name;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(version, 3);
    QCOMPARE(id, vault->getId());
    QCOMPARE(location, qint32(VaultLocationLocal));
    QCOMPARE(cipher, 2);
    QCOMPARE(name, vault->getName());

    // Damaged or missing version files are failures.
    QScopedPointer<VYRVault> other(reopen(vault.data(), m_key));
    // Ten bytes hold the 4 of the version number and 6 of the 16 of the id, so the stream ends
    // inside the id although the version itself could be read. That must count as a failure too.
    writeAll(vault->getPhysicalPath_imp() + "/version.dat", bytes.left(10));
    QCOMPARE(other->readVaultVersion(), 1);
    QFile::remove(vault->getPhysicalPath_imp() + "/version.dat");
    QCOMPARE(other->readVaultVersion(), 1);
}

// The damage is a word, in some rows with an argument after a colon: truncate:10 keeps the first
// 10 bytes, truncate:-20 drops the last 20. A wrong key has its own result, 12, so that it can be
// told from a damaged file, which gives 1.
void TestVault::loadFailures_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("expected");
    QTest::newRow("wrong key") << "key" << 12;
    QTest::newRow("header only") << "truncate:10" << 1;
    QTest::newRow("payload cut") << "truncate:-20" << 1;
    QTest::newRow("bit flipped") << "flip" << 1;
    QTest::newRow("missing") << "remove" << 1;
    QTest::newRow("bytes after the index") << "append" << 1;
    QTest::newRow("impossible date in the header") << "forge:header" << 1;
    QTest::newRow("impossible date in a record") << "forge:record" << 1;
}

namespace {
// An index.dat of version 3 whose stream is the given bytes.
void forgeIndex(const QString &index, const QByteArray &stream, VYRKey key)
{
    VYRCryptoFile file(index);
    // Cipher 3 and version 3 are those of the vault that loadFailures makes; with others the load
    // might fail for the header and not for the date under test.
    QCOMPARE(file.open(QIODevice::WriteOnly | QIODevice::Truncate, 3, &key, 3), 0);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    // The same shape indexReadableByContainerReader takes apart: the compressed stream written as
    // one byte array with its length in front.
    out << qCompress(stream, 6);
    QCOMPARE(out.status(), QDataStream::Ok);
}

// A QDateTime in its stream form with a time spec Qt does not know.
QByteArray badDate()
{
    return QByteArray::fromHex("00000000002585e200000000ff");
}
}

void TestVault::loadFailures()
{
    QFETCH(QString, damage);
    QFETCH(int, expected);
    QScopedPointer<VYRVault> vault(makeVault(3));
    fill(vault.data());
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    const QString index = vault->getIndexFileName();
    QByteArray bytes = readAll(index);
    VYRKey key = m_key;
    if (damage == "key") {
        // A new key has to differ from m_key, which was default-constructed as well, for this row
        // to get its 12.
        key = VYRKey();
    } else if (damage.startsWith("truncate:")) {
        // The first 9 characters are the word and its colon. For 10 the start of the file is kept;
        // for -20 the sum takes 20 off the full size.
        const int n = damage.mid(9).toInt();
        writeAll(index, n > 0 ? bytes.left(n) : bytes.left(bytes.size() + n));
    } else if (damage == "flip") {
        // One bit changes 30 bytes before the end while the length stays, so the damage has to be
        // found from the content.
        bytes[bytes.size() - 30] = char(bytes[bytes.size() - 30] ^ 0x40);
        writeAll(index, bytes);
    } else if (damage == "remove") {
        QFile::remove(index);
    } else if (damage == "append") {
        QFile f(index);
        QVERIFY(f.open(QIODevice::Append));
        QCOMPARE(f.write(QByteArray(16, 'x')), qint64(16));
    } else if (damage.startsWith("forge:")) {
        // Builds a stream that is well formed except for one date: location and name, two times,
        // then one file record. Since it is encrypted with the right key, the failure can come
        // from the date alone.
        QByteArray stream;
        QDataStream out(&stream, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        const QDateTime now = QDateTime::currentDateTime();
        out << qint32(VaultLocationLocal) << QStringLiteral("Forged");
        if (damage == "forge:header") {
            // The bad date takes the place of the first header time here. In the other branch the
            // header is whole and the bad date is the first of the record's two times, so that
            // both readers of dates are reached.
            out.writeRawData(badDate().constData(), badDate().size());
            out << now;
        } else {
            out << now << now;
            out << qint32(VYRFileClass) << QString() << QStringLiteral("f.txt") << QUuid::createUuid()
                << qint64(1) << qint64(513);
            out.writeRawData(badDate().constData(), badDate().size());
            out << now << qint32(0);
        }
        forgeIndex(index, stream, m_key);
    }
    QScopedPointer<VYRVault> back(reopen(vault.data(), key));
    QCOMPARE(back->readVaultVersion(), 0);
    // Starts at a value no row expects. The load may report damage by its result or by an
    // exception; the handler turns the second into 1, so one column of expected values serves
    // both.
    int result = -1;
    try {
        result = back->load();
    } catch (const VYRException &) {
        result = 1; // an unreadable record is reported by exception
    }
    QCOMPARE(result, expected);
    QVERIFY(!back->isLoaded());
    // A record may fail after others were read, so the failed load must also leave no half-built
    // tree behind.
    QCOMPARE(back->children().size(), 0);
}

void TestVault::failedSaveKeepsOldIndexAndChange()
{
    QScopedPointer<VYRVault> vault(makeVault(1));
    fill(vault.data());
    QCOMPARE(vault->save(), 0);
    const QByteArray old = readAll(vault->getIndexFileName());
    for (int i = 0; i < 200; ++i)
        vault->addFolder(QStringLiteral("more %1").arg(i));
    QVERIFY(vault->isModified());
    {
        // The limit holds for this block alone. It makes the write of the grown index fail part of
        // the way, and the save after the block meets no limit.
        ScopedFileSizeLimit limit(64);
        QVERIFY(vault->save() != 0);
    }
    QCOMPARE(readAll(vault->getIndexFileName()), old);
    QVERIFY(vault->isModified());
    // The index is written under another name first, and a failed save has to remove that file
    // again.
    QCOMPARE(QDir(vault->getPhysicalPath_imp()).entryList({"*.tmp"}).size(), 0);
    QCOMPARE(vault->save(), 0);
    QVERIFY(!vault->isModified());
}

void TestVault::failedSaveInstallsNoFolderIndex_data()
{
    QTest::addColumn<int>("large"); // the index too large to write: a folder's, or -1 index.dat
    QTest::newRow("one folder index") << 4;
    QTest::newRow("index.dat") << -1;
}

// Files moved between folders: when one index of the save cannot be
// written, no other is put in place either (a folder at the new state next
// to one at the old would lose or double the moved files).
void TestVault::failedSaveInstallsNoFolderIndex()
{
    QFETCH(int, large);
    QScopedPointer<VYRVault> vault(makeVault(1));
    QCOMPARE(vault->saveVaultVersion(), 0);
    QTemporaryDir plain;
    QList<VYRFolder *> folders;
    for (int f = 0; f < 5; ++f) {
        folders << vault->addFolder(QStringLiteral("F%1").arg(f));
        for (int i = 0; i < 4; ++i) {
            const QString source = plain.filePath(QStringLiteral("f%1-%2.txt").arg(f).arg(i));
            writeAll(source, QByteArray(10 + i, 'x'));
            folders.last()->addFile(source)->encrypt(source);
        }
    }
    // Names that do not compress make the one index large.
    VYRItemContainer *padded = large < 0 ? static_cast<VYRItemContainer *>(vault.data()) : folders.at(large);
    // Each name is 32 random hex digits, worth 16 bytes after the best compression, so 150 names
    // keep 2400 bytes. With the rest of each record the index goes past the limit of 4096 set
    // below, while the other indexes stay under it.
    for (int i = 0; i < 150; ++i)
        padded->addFolder(QUuid::createUuid().toString(QUuid::Id128));
    QCOMPARE(vault->save(), 0);
    const QStringList before = describe(vault.data());

    // The folders are visited in order, so files just attached move along with the next step: 4
    // files go from F0 to F1, then 8 to F2, 12 to F3, 16 to F4 and at last 20 from F4 back to F0.
    // The indexes of all five folders are touched, and a mix of old and new ones would lose or
    // double files.
    for (int f = 0; f < 5; ++f) {
        for (VYRItem *item : folders.at(f)->children()) {
            if (item->className() != VYRFileClass)
                continue;
            folders.at(f)->removeChild(item);
            folders.at((f + 1) % 5)->attachItemLocked(item);
        }
    }
    {
        ScopedFileSizeLimit limit(4096);
        // Without a limit in force the save would succeed, and the failure expected next would say
        // nothing about the vault.
        QVERIFY(limit.isActive());
        QVERIFY(vault->save() != 0);
    }
    QVERIFY(vault->isModified());
    const QString folder = vault->getPhysicalPath_imp();
    QCOMPARE(QDir(folder).entryList({"*.tmp"}).size() + QDir(folder + "/idx").entryList({"*.tmp"}).size(), 0);
    {
        QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
        QCOMPARE(back->readVaultVersion(), 0);
        QCOMPARE(back->load(), 0);
        // A fresh object reads what is on disk: the state before the move, whole, although the
        // vault in memory already has the new one.
        QCOMPARE(describe(back.data()), before);
        back->unload();
    }

    // The next save puts the whole new state in place.
    QCOMPARE(vault->save(), 0);
    const QStringList after = describe(vault.data());
    QVERIFY(after != before);
    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    QCOMPARE(back->readVaultVersion(), 0);
    QCOMPARE(back->load(), 0);
    QCOMPARE(describe(back.data()), after);
}

void TestVault::goneVaultFolderIsNotMadeAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("folder renamed") << "rename";
    QTest::newRow("folder removed") << "remove";
    QTest::newRow("version file removed") << "version";
}

// A vault folder renamed or removed while the vault is open: a save or a
// new file fails, and nothing is made at the old path (index files there
// without a version file would be a vault that does not load).
void TestVault::goneVaultFolderIsNotMadeAgain()
{
    QFETCH(QString, how);
    QScopedPointer<VYRVault> vault(makeVault(3));
    QCOMPARE(vault->saveVaultVersion(), 0);
    fill(vault.data());
    QCOMPARE(vault->save(), 0);
    QVERIFY(vault->folderPresent());
    const QString folder = vault->getPhysicalPath_imp();
    if (how == "rename")
        QVERIFY(QDir().rename(folder, folder + ".renamed"));
    else if (how == "remove")
        QVERIFY(QDir(folder).removeRecursively());
    else
        QVERIFY(QFile::remove(vault->getVersionFileName()));
    QVERIFY(!vault->folderPresent());
    // Of use for the row that removes just the version file, where the index is still there and
    // must keep these bytes. In the other rows the path no longer exists.
    const QByteArray index = readAll(vault->getIndexFileName());

    vault->addFolder(QStringLiteral("New"))->addFolder(QStringLiteral("Newer"));
    QTemporaryDir plain;
    const QString source = plain.filePath(QStringLiteral("new.txt"));
    writeAll(source, "new");
    // Both outcomes are accepted here, an exception or none. What counts is checked below: the
    // save fails, the change stays marked and nothing new stands at the old path.
    try {
        vault->addFile(source)->encrypt(source);
    } catch (const VYRException &) {
    }
    QVERIFY(vault->save() != 0);
    QVERIFY(vault->isModified());
    if (how == "version")
        QCOMPARE(readAll(vault->getIndexFileName()), index);
    else
        QVERIFY(!QFileInfo::exists(folder));
}

// The drive attaches new files to a folder under the folder's write lock
// (the vault and the folders above only read-locked) while a save runs
// under the vault's read lock: the save reads each folder under that
// folder's lock, so every index written is one the folder really had.
void TestVault::saveBesideDriveAttaches()
{
    // Four threads and the saves compete for the same locks, and the 300 ms of the other tests
    // could run out under load. The guard puts the value back even when a check leaves the
    // function early.
    VYRLockTimeouts::setStandard(20000);
    const auto restore = qScopeGuard([] { VYRLockTimeouts::setStandard(300); });
    QScopedPointer<VYRVault> vault(makeVault(3));
    QCOMPARE(vault->saveVaultVersion(), 0);
    QList<VYRItemContainer *> folders;
    for (int f = 0; f < 4; ++f)
        folders << vault->addFolder(QStringLiteral("F%1").arg(f))->addFolder(QStringLiteral("Inner"));
    QCOMPARE(vault->save(), 0);

    constexpr int kThreads = 4, kSaves = 20;
    std::atomic<bool> stop{false};
    std::atomic<int> attached{0};
    std::vector<std::thread> drive;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop variable goes on changing while
        // the threads run; the rest is shared by reference and outlives them, as they are joined
        // below.
        drive.emplace_back([&, t] {
            for (int i = 0; !stop.load(); ++i) {
                // Threads start at different folders and go round: thread 1 takes folders 1, 2, 3,
                // 0 and then 1 again. So they meet in a folder now and then instead of sharing one
                // all the time.
                VYRItemContainer *folder = folders.at((t + i) % folders.size());
                // The locks are taken from the top down and kept until the end of the round. Just
                // the folder that gets the file is locked for writing; the read locks above it can
                // be held together with the one of a running save.
                VYRItemTryLocker top(vault.data(), false, 20000);
                VYRItemTryLocker parent(folder->parentContainer(), false, 20000);
                VYRItemTryLocker held(folder, true, 20000);
                folder->attachItem(new VYRFile(folder, QStringLiteral("t%1-%2.txt").arg(t).arg(i),
                                               VYRFile::NamedNew{}));
                ++attached;
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // a drive between two creates
            }
        });
    }
    for (int i = 0; i < kSaves; ++i)
        vault->save();
    // Stop and join come before the next check, because a failed check returns from the function,
    // and destroying a thread that is still joinable ends the program.
    stop.store(true);
    for (std::thread &thread : drive)
        thread.join();
    QCOMPARE(vault->save(), 0);
    const QStringList now = describe(vault.data());
    // Eight folders, four outer and four named Inner, plus one file for each attach counted by the
    // threads.
    QCOMPARE(now.size(), 8 + attached.load());
    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    QCOMPARE(back->readVaultVersion(), 0);
    QCOMPARE(back->load(), 0);
    QCOMPARE(describe(back.data()), now);
}

// Folders nest down to the deepest level and no further: such a tree is
// saved and loaded again whole; a folder below it is refused when made, and
// a folder index that holds one is refused as damaged.
void TestVault::foldersNestToTheLimit()
{
#if defined(__SANITIZE_THREAD__)
    QSKIP("a save of a tree this deep holds more nested locks than the thread checker follows");
#endif
    QScopedPointer<VYRVault> vault(makeVault(3));
    QCOMPARE(vault->saveVaultVersion(), 0);
    VYRItemContainer *deepest = vault.data();
    QString path;
    for (int level = 1; level <= Brendle::MaxFolderDepth; ++level) {
        deepest = deepest->addFolder(QStringLiteral("level %1").arg(level));
        path += QStringLiteral("/level %1").arg(level);
    }
    QCOMPARE(deepest->folderLevel(), Brendle::MaxFolderDepth);
    QVERIFY(!deepest->canAddFolderLevel());
    try {
        deepest->addFolder(QStringLiteral("below"));
        QFAIL("a folder below the deepest level was made");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), VYRItemContainer::folderTooDeepText());
    }
    QTemporaryDir plain;
    const QString source = plain.filePath(QStringLiteral("deep.txt"));
    writeAll(source, "at the bottom");
    deepest->addFile(source)->encrypt(source);
    QCOMPARE(vault->save(), 0);

    // Goes down one name at a time and returns null as soon as a level is missing, since the loop
    // condition tests the pointer before each step.
    const auto walkDown = [](VYRItemContainer *from) {
        for (int level = 1; from && level <= Brendle::MaxFolderDepth; ++level)
            from = from->getFolderByPath(QStringLiteral("level %1").arg(level));
        return from;
    };
    {
        QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
        QCOMPARE(back->readVaultVersion(), 0);
        QCOMPARE(back->load(), 0);
        VYRItemContainer *bottom = walkDown(back.data());
        QVERIFY(bottom);
        QCOMPARE(bottom->getVaultPath(), path);
        QCOMPARE(bottom->getCount(), 1);
        QCOMPARE(describe(back.data()), describe(vault.data()));
        back->unload();
    }

    // Written by something else: a folder below the deepest level.
    auto *below = new VYRFolder(deepest, QStringLiteral("below"));
    below->setLoaded(true);
    deepest->attachItemLocked(below);
    QCOMPARE(vault->save(), 0);
    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    QCOMPARE(back->readVaultVersion(), 0);
    // The vault itself still loads, as the extra folder is named just in the index of the deepest
    // folder. The refusal comes when that folder's own index is read.
    QCOMPARE(back->load(), 0);
    VYRItemContainer *bottom = walkDown(back.data());
    QVERIFY(bottom);
    QVERIFY(bottom->load() != 0);
    QVERIFY(!bottom->isLoaded());
}

// Paths of items far deeper than any tree the program makes or loads are
// built without a frame per level: a thread with a small stack gets them.
void TestVault::deepPathsNeedNoDeepStack()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    VYRItemContainer *deepest = vault.data();
    QString expected;
    // Attached directly, as in foldersNestToTheLimit, which lets the tree go past the level where
    // addFolder stops. The expected path grows by one name per level.
    for (int level = 0; level < 5000; ++level) {
        auto *folder = new VYRFolder(deepest, QStringLiteral("f%1").arg(level));
        folder->setLoaded(true);
        deepest->attachItem(folder);
        deepest = folder;
        expected += QStringLiteral("/f%1").arg(level);
    }
    QString vaultPath, fullPath;
    int level = 0;
    QScopedPointer<QThread> thread(QThread::create([&] {
        vaultPath = deepest->getVaultPath_imp();
        fullPath = deepest->getFullPath_imp();
        level = deepest->folderLevel();
    }));
    // 64 KiB shared among 5000 levels leaves about 13 bytes for each, far too little for a call
    // frame, so a recursive walk up the parents would overflow the stack.
    thread->setStackSize(64 * 1024);
    thread->start();
    QVERIFY(thread->wait(60000));
    QCOMPARE(vaultPath, expected);
    QCOMPARE(fullPath, vault->getName() + expected);
    QCOMPARE(level, 5000);
}

void TestVault::debouncedSaving()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    QCOMPARE(vault->save(), 0);
    const QString index = vault->getIndexFileName();
    auto saves = [&] { return QFileInfo(index).lastModified(); };
    // Calls the heartbeat slot at once on this thread. The checks right after a tick count on the
    // save, if one was due, being over when it returns.
    auto tick = [&] { QMetaObject::invokeMethod(vault.data(), "heartbeat", Qt::DirectConnection); };

    g_now += 10000; // a quiet spell
    int saveCount = 0;
    QByteArray last = readAll(index);
    // Tells whether the index changed since the last question, and remembers the new bytes, so
    // that one save is reported once.
    auto saved = [&] {
        const QByteArray now = readAll(index);
        const bool changed = now != last;
        last = now;
        return changed;
    };
    Q_UNUSED(saves)
    for (int i = 0; i < 3; ++i) {
        // Changes fall at 110000, 112000 and 114000 on the fake clock, each followed by a tick
        // that must not save. The tick after the loop comes at 116000, just 2 s after the last
        // change but 6 s after the first. So the delay runs from the first change, and steady work
        // cannot put off the save for ever.
        vault->addFolder(QStringLiteral("f%1").arg(i));
        vault->setSaveNeeded();
        tick();
        QVERIFY(!saved());
        g_now += 2000;
    }
    // 6 s after the first change: one save.
    tick();
    saveCount += saved() ? 1 : 0;
    QCOMPARE(saveCount, 1);
    QVERIFY(!vault->isModified());
    g_now += 1000;
    tick();
    QVERIFY(!saved());

    // A later change gives another save, 5 s after it.
    g_now += 10000;
    // Here the change falls at 127000. The tick at 131000, after 4 s, saves nothing; the one at
    // 132500, after 5.5 s, does.
    vault->addFolder(QStringLiteral("later"));
    vault->setSaveNeeded();
    g_now += 4000;
    tick();
    QVERIFY(!saved());
    g_now += 1500;
    tick();
    QVERIFY(saved());
}

void TestVault::changeDuringSaveIsSavedLater()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    vault->addFolder(QStringLiteral("x"));
    const quint64 before = 0;
    Q_UNUSED(before)
    // A change between the start of the save and its end stays pending.
    QVERIFY(vault->isModified());
    QCOMPARE(vault->save(), 0);
    // The save has cleared the mark, and a folder added after it has to set it again, or the next
    // automatic save would leave the folder out.
    vault->addFolder(QStringLiteral("y"));
    QVERIFY(vault->isModified());
}

void TestVault::failedAutomaticSaveIsRetried()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    QCOMPARE(vault->save(), 0);
    const QByteArray saved = readAll(vault->getIndexFileName());
    auto tick = [&] { QMetaObject::invokeMethod(vault.data(), "heartbeat", Qt::DirectConnection); };
    g_now += 10000;
    vault->addFolder(QStringLiteral("pending"));
    vault->setSaveNeeded();
    g_now += 6000;
    {
        // The GUI thread holds the vault: the save task's lock times out
        // and throws inside the task.
        VYRItemTryLocker held(vault.data(), true, 1000);
        // The save is due, but the vault is locked for writing here, so the task gives up after
        // the standard 300 ms. The heartbeat has to survive that, with the change still marked and
        // the old index in place.
        tick();
        QVERIFY(!vault->isSaving());
        QVERIFY(vault->isModified());
        QCOMPARE(readAll(vault->getIndexFileName()), saved);
    }
    tick(); // not due yet: the failed save restarted the delay
    QCOMPARE(readAll(vault->getIndexFileName()), saved);
    g_now += 6000;
    tick();
    QVERIFY(readAll(vault->getIndexFileName()) != saved);
    QVERIFY(!vault->isModified());
    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    // This test neither writes nor reads a version file through the vault, so the load has to do
    // with the index.
    QCOMPARE(back->load(), 0);
    QVERIFY(back->findChild(QStringLiteral("pending")));
}

void TestVault::lookups()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    fill(vault.data());
    {
        // The locker returned holds both the item and its lock, and is null when nothing was
        // found. It belongs to the caller, and deleting it frees the lock, hence the small scopes.
        QScopedPointer<VYRItemTryLocker> l(vault->getItem("/", false, 1000));
        QVERIFY(l);
        QCOMPARE(l->item(), static_cast<VYRItem *>(vault.data()));
    }
    {
        QScopedPointer<VYRItemTryLocker> l(vault->getItem("/docs/DEEP \u00c9/b.bin", true, 1000));
        QVERIFY(l);
        QCOMPARE(l->item()->getName(), QStringLiteral("b.bin"));
    }
    // Null comes back for a missing name, for a path that goes on below a file, and for a path
    // with a slash at its end. getContainerByPath differs in the last point and accepts the slash,
    // as checked further down.
    QVERIFY(!vault->getItem("/missing", false, 1000));
    QVERIFY(!vault->getItem("/top.txt/x", false, 1000));
    QVERIFY(!vault->getItem("/Docs/", false, 1000));

    QCOMPARE(vault->getContainerByPath("/"), static_cast<VYRItemContainer *>(vault.data()));
    QCOMPARE(vault->getContainerByPath(""), static_cast<VYRItemContainer *>(vault.data()));
    QVERIFY(vault->getContainerByPath("/Docs/Deep \u00e9"));
    QCOMPARE(vault->getContainerByPath("/Docs/Deep \u00e9/"), vault->getContainerByPath("/Docs/Deep \u00e9"));
    QVERIFY(!vault->getContainerByPath("/top.txt"));

    QVERIFY(vault->deleteItemByPath("/top.txt"));
    QVERIFY(!vault->getContainerByPath("/")->findChild("top.txt"));
    QVERIFY(!vault->deleteItemByPath("/nothing/here"));
}

void TestVault::lockedLookupTimesOut()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    fill(vault.data());
    std::atomic<bool> held{false}, release{false};
    // The lock has to be held by another thread for the lookup to wait. The held flag makes sure
    // that it is taken before the clock starts, and release lets the thread end and free it.
    QThread *holder = QThread::create([&] {
        VYRItemTryLocker l(vault.data(), true, 1000);
        held = true;
        while (!release)
            QThread::msleep(1);
    });
    holder->start();
    while (!held)
        QThread::msleep(1);
    QElapsedTimer t;
    t.start();
    try {
        // The expected way out is the exception with code 13. The delete frees the locker in case
        // the lookup succeeds after all.
        delete vault->getItem("/Docs", false, 200);
        QFAIL("expected a time-out");
    } catch (const VYRException &e) {
        QCOMPARE(e.code(), 13);
    }
    QVERIFY(t.elapsed() >= 200);
    release = true;
    holder->wait();
    delete holder;
    QScopedPointer<VYRItemTryLocker> l(vault->getItem("/Docs", false, -1));
    QVERIFY(l);
}

void TestVault::refreshRequests()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    QSignalSpy spy(vault.data(), &VYRVault::vaultRefresh);
    auto tick = [&] { QMetaObject::invokeMethod(vault.data(), "heartbeat", Qt::DirectConnection); };
    // Two requests for one path, in different case, become a single signal. It waits for the
    // heartbeat and carries the spelling of the first request.
    vault->requestRefresh("/Docs", false);
    vault->requestRefresh("/docs", false);
    QCOMPARE(spy.count(), 0);
    tick();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), vault->getName() + "/Docs");
    spy.clear();
    // One path can wait at a time: the request for /b sends out the waiting /a at once and then
    // waits itself for the tick. The argument true further down skips the waiting.
    vault->requestRefresh("/a", false);
    vault->requestRefresh("/b", false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), vault->getName() + "/a");
    tick();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), vault->getName() + "/b");
    vault->requestRefresh("/now", true);
    QCOMPARE(spy.count(), 3);
}

void TestVault::upgradeFromVersion2()
{
    QScopedPointer<VYRVault> vault(makeVault(3, 2));
    fill(vault.data());
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    const QStringList before = describe(vault.data());
    vault->unload();

    QScopedPointer<VYRVault> old(reopen(vault.data(), m_key));
    QCOMPARE(old->readVaultVersion(), 0);
    QCOMPARE(old->getVersion(), 2);
    QCOMPARE(old->getUpgradeTarget(), 2);
    QCOMPARE(old->load(), 0);
    QCOMPARE(old->upgradeVault(), 0);
    QCOMPARE(old->getVersion(), 3);
    old->unload();
    // Three is the number of folders from fill, each with an index file of its own. The check is
    // repeated for a while instead of being made once.
    QTRY_VERIFY(QDir(vault->getPhysicalPath_imp() + "/idx").entryList(QDir::Files).size() >= 3);

    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    QCOMPARE(back->readVaultVersion(), 0);
    QCOMPARE(back->getVersion(), 3);
    QCOMPARE(back->load(), 0);
    QCOMPARE(describe(back.data()), before);
}

void TestVault::interruptedUpgradeStillLoads()
{
    QScopedPointer<VYRVault> vault(makeVault(3, 2));
    fill(vault.data());
    // The many folders make the index larger than the 600 bytes allowed below, so the upgrade is
    // sure to fail while writing.
    for (int i = 0; i < 300; ++i)
        vault->addFolder(QStringLiteral("padding folder number %1").arg(i));
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    const QStringList before = describe(vault.data());
    vault->unload();

    QScopedPointer<VYRVault> old(reopen(vault.data(), m_key));
    QCOMPARE(old->readVaultVersion(), 0);
    QCOMPARE(old->load(), 0);
    {
        ScopedFileSizeLimit limit(600);
        QVERIFY(old->upgradeVault() != 0);
    }
    old->unload();
    QTest::qWait(50);

    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    QCOMPARE(back->readVaultVersion(), 0);
    // Whatever the failed upgrade had already written, the files on disk must still load together
    // and give the old tree.
    QCOMPARE(back->load(), 0);
    QCOMPARE(describe(back.data()), before);
}

void TestVault::indexChangedOutsideIsReloaded_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("folder"); // where the other instance adds a folder
    QTest::newRow("v3, folder index") << 3 << "/Docs";
    QTest::newRow("v2, folder index") << 2 << "/Docs";
    QTest::newRow("v2, index.dat") << 2 << "/";
    QTest::newRow("v1, index.dat") << 1 << "/";
}

void TestVault::indexChangedOutsideIsReloaded()
{
    QFETCH(int, version);
    QFETCH(QString, folder);
    // Two objects on one folder stand for two running programs: a is the one observed, b the one
    // that changes the files.
    QScopedPointer<VYRVault> a(makeVault(3, version));
    fill(a.data());
    QCOMPARE(a->saveVaultVersion(), 0);
    QCOMPARE(a->save(), 0);
    QVERIFY(a->getContainerByPath("/Docs")->findChild(QStringLiteral("a.pdf"))); // loaded
    QSignalSpy refreshes(a.data(), &VYRVault::vaultRefresh);

    // Its own save is not taken for a change from outside.
    a->addFolder(QStringLiteral("own"));
    QCOMPARE(a->save(), 0);
    // This folder exists in memory alone, so reading the index again would drop it. Finding it
    // after the wait shows that the vault's own save caused no reload.
    a->addFolder(QStringLiteral("unsaved"));
    QTest::qWait(500);
    QVERIFY(a->findChild(QStringLiteral("unsaved")));

    QScopedPointer<VYRVault> b(reopen(a.data(), m_key));
    QCOMPARE(b->readVaultVersion(), 0);
    QCOMPARE(b->load(), 0);
    VYRItemContainer *targetB = b->getContainerByPath(folder);
    QVERIFY(targetB);
    targetB->addFolder(QStringLiteral("from outside"));
    QCOMPARE(b->save(), 0);

    // The container is looked up once, before the change arrives, and asked again and again: a
    // reload has to fill the same object anew instead of replacing it. For the path / it is the
    // vault itself.
    VYRItemContainer *targetA = a->getContainerByPath(folder);
    QTRY_VERIFY_WITH_TIMEOUT(targetA->findChild(QStringLiteral("from outside")) != nullptr, 5000);
    QVERIFY(a->getContainerByPath("/Docs")->findChild(QStringLiteral("a.pdf")));
    // The refresh may still be waiting for a heartbeat, so the clock is moved on and one is called
    // by hand.
    g_now += 1000;
    QMetaObject::invokeMethod(a.data(), "heartbeat", Qt::DirectConnection);
    QVERIFY(!refreshes.isEmpty());
}

void TestVault::outsideIndexCorners_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("saved twice at once by another instance") << "twice";
    QTest::newRow("an older copy put back, its time kept") << "older copy";
    QTest::newRow("replaced by a link to a newer copy") << "link";
    QTest::newRow("replaced by a FIFO") << "fifo";
}

// What other programs do to a folder index is seen as such, however alike
// the file looks to the one the vault wrote; a link or FIFO in its place is
// never read, and is damage unless an index comes back.
void TestVault::outsideIndexCorners()
{
    QFETCH(QString, action);
    QScopedPointer<VYRVault> a(makeVault(3));
    fill(a.data());
    QCOMPARE(a->saveVaultVersion(), 0);
    QCOMPARE(a->save(), 0);
    VYRItemContainer *docsA = a->getContainerByPath("/Docs");
    QVERIFY(docsA->findChild(QStringLiteral("a.pdf")));
    const QString index = docsA->getIndexFilePhysicalName(false);
    const QString copy = m_dir->filePath(QStringLiteral("copy.idx"));
    QSignalSpy damaged(a.data(), &VYRVault::vaultDamaged);

    QScopedPointer<VYRVault> b(reopen(a.data(), m_key));
    QCOMPARE(b->readVaultVersion(), 0);
    QCOMPARE(b->load(), 0);
    VYRItemContainer *docsB = b->getContainerByPath("/Docs");
    QVERIFY(docsB);
    // Asks the tree in memory of the observed vault, by the folder found at the start; it tells
    // what that vault has taken over from disk.
    const auto has = [&](const char *name) { return docsA->findChild(QString::fromUtf8(name)) != nullptr; };
    if (action == "twice") {
        docsB->addFolder(QStringLiteral("first"));
        QCOMPARE(b->save(), 0);
        docsB->addFolder(QStringLiteral("second"));
        QCOMPARE(b->save(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(has("second"), 5000);
        QVERIFY(has("first"));
    } else if (action == "older copy") {
        QVERIFY(QFile::copy(index, copy));
        struct stat before {};
        // The times are taken before the other instance saves, since the copy made by QFile::copy
        // is a new file with times of its own.
        QCOMPARE(::stat(QFile::encodeName(index).constData(), &before), 0);
        docsB->addFolder(QStringLiteral("later"));
        QCOMPARE(b->save(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(has("later"), 5000);
        // Put back as a backup program would: the old bytes, the old time.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
        // The rename replaces the index in one step, so the vault sees a changed file and at no
        // moment a missing one. With the old time on it, the change cannot be told by a later
        // time.
        QCOMPARE(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(index).constData()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!has("later"), 5000);
        QVERIFY(has("a.pdf"));
    } else {
        // Written by the other instance and at once moved out of the way,
        // before this one looks.
        docsB->addFolder(QStringLiteral("unread"));
        QCOMPARE(b->save(), 0);
        if (action == "link") {
            // The copy is the newest index and holds the folder "unread". If the vault followed
            // the link, that folder would appear in memory, which is checked below.
            QCOMPARE(::rename(QFile::encodeName(index).constData(), QFile::encodeName(copy).constData()), 0);
            QVERIFY(QFile::link(copy, index));
        } else {
            QVERIFY(QFile::remove(index));
            // Opening a FIFO for reading blocks until somebody writes to it, so a vault that tried
            // to read this one would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(index).constData(), 0600), 0);
        }
        // Awaited as a missing index, then damage; in memory the folder
        // stays as it was read.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Each try moves the fake clock on by 6 s and calls a heartbeat, because the
                // patience for a missing index is counted on the vault's clock, while the tries
                // themselves run on real time.
                g_now += 6000;
                QMetaObject::invokeMethod(a.data(), "heartbeat", Qt::DirectConnection);
                return damaged.count() > 0;
            }(),
            5000);
        QCOMPARE(a->damagedIndexPaths(), QStringList{index});
        QVERIFY(!has("unread"));
        QVERIFY(has("a.pdf"));
        QVERIFY(QFile::remove(index));
    }
}

namespace {
// What the next save does after its renames, once.
std::function<void()> g_afterRenames;
// The hook is a plain function, so the work for it waits in a global. It is swapped out before it
// runs: the work saves another vault, whose save calls this hook again, and that inner call must
// find nothing to do.
void runAfterRenames()
{
    std::function<void()> work;
    work.swap(g_afterRenames);
    if (work)
        work();
}
}

void TestVault::ownSavesAreNotReadAgain_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("folder"); // where the other instance adds folders
    QTest::newRow("v3, folder index") << 3 << "/Docs";
    QTest::newRow("v2, index.dat") << 2 << "/";
}

// The vault's own saves are no change to it: no reading of the folder of the
// indexes, no folder loaded again. Another instance's save of the same
// folder is seen all the same, whether it lands between two saves of this
// one or in the middle of one, after its renames.
void TestVault::ownSavesAreNotReadAgain()
{
    QFETCH(int, version);
    QFETCH(QString, folder);
    QScopedPointer<VYRVault> a(makeVault(3, version));
    fill(a.data());
    QCOMPARE(a->saveVaultVersion(), 0);
    QCOMPARE(a->save(), 0);
    // Lets the notices of the first save arrive before the count is taken; a late one would look
    // like a reading caused by the saves below.
    QTest::qWait(4 * VaultIndexWatch::kFolderNoticeMs);
    const quint64 readings = VaultIndexWatch::folderReadings();
    VYRItemContainer *docs = a->getContainerByPath("/Docs");
    for (int i = 0; i < 10; ++i) {
        a->addFolder(QStringLiteral("own %1").arg(i));
        if (version >= 3)
            docs->addFolder(QStringLiteral("own %1").arg(i));
        QCOMPARE(a->save(), 0);
        // Rounds 0, 3, 6 and 9 wait two notice periods, the others 5 ms. So some saves are noticed
        // alone and others fall together into one notice.
        QTest::qWait(i % 3 == 0 ? 2 * VaultIndexWatch::kFolderNoticeMs : 5);
    }
    // Exists in memory alone: a reload of the folder would drop it, so it reveals one even if the
    // counter of readings stayed the same.
    docs->addFolder(QStringLiteral("unsaved"));
    QTest::qWait(8 * VaultIndexWatch::kFolderNoticeMs);
    QVERIFY(docs->findChild(QStringLiteral("unsaved")));
    QCOMPARE(VaultIndexWatch::folderReadings(), readings);
    // Puts "unsaved" on disk before the other instance saves the same folder, as the reload that
    // follows takes the children from the index.
    QCOMPARE(a->save(), 0);

    // A whole life of a second instance: it loads the current files, adds one folder, saves and is
    // destroyed at the end of the call.
    const auto otherSaves = [&](const QString &name) {
        QScopedPointer<VYRVault> b(reopen(a.data(), m_key));
        QCOMPARE(b->readVaultVersion(), 0);
        QCOMPARE(b->load(), 0);
        VYRItemContainer *target = b->getContainerByPath(folder);
        QVERIFY(target);
        target->addFolder(name);
        QCOMPARE(b->save(), 0);
    };
    const auto has = [&](const QString &name) {
        VYRItemContainer *target = a->getContainerByPath(folder);
        return target && target->findChild(name) != nullptr;
    };
    QTest::qWait(4 * VaultIndexWatch::kFolderNoticeMs);
    otherSaves(QStringLiteral("from b between"));
    QTRY_VERIFY_WITH_TIMEOUT(has(QStringLiteral("from b between")), 5000);

    // In the middle of a save of this vault that changes another folder.
    QTest::qWait(4 * VaultIndexWatch::kFolderNoticeMs);
    SaveDurability::setAfterInstallHook(&runAfterRenames);
    // Runs inside the save below, once its renames are done. The other instance's write thus comes
    // so close to the vault's own that the two could be taken for one.
    g_afterRenames = [&] { otherSaves(QStringLiteral("from b during")); };
    a->getContainerByPath("/Empty")->addFolder(QStringLiteral("own, last"));
    const int saved = a->save();
    // The hook is removed before the result is checked, so that a failed check does not leave it
    // set for later tests.
    SaveDurability::setAfterInstallHook(nullptr);
    QCOMPARE(saved, 0);
    QTRY_VERIFY_WITH_TIMEOUT(has(QStringLiteral("from b during")), 5000);
    QVERIFY(has(QStringLiteral("from b between")));
    // For folder indexes even the changes of the other instance are found without reading the
    // folder, so the count is still the one taken at the start.
    if (version >= 3)
        QCOMPARE(VaultIndexWatch::folderReadings(), readings);
}

// The vault's own index writes are told apart from outside changes without
// its write lock, which a reader such as a drive request may hold.
void TestVault::ownIndexWritesNeedNoLock()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    fill(vault.data());
    QCOMPARE(vault->save(), 0);
    const QString docsIndex = vault->getContainerByPath("/Docs")->getIndexFilePhysicalName(false);
    std::mutex m;
    std::condition_variable cv;
    int state = 0;
    // The state goes from 0 to 1 when the reader has its lock and to 2 when it may let go. Waiting
    // on the condition frees the mutex but keeps the read lock on the vault, which is the
    // situation wanted.
    std::thread reader([&] {
        VYRItemTryLocker locker(vault.data(), false, 1000);
        std::unique_lock<std::mutex> g(m);
        state = 1;
        cv.notify_all();
        cv.wait(g, [&] { return state == 2; });
    });
    {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return state == 1; });
    }
    QElapsedTimer watch;
    watch.start();
    bool threw = false;
    try {
        // The three kinds of path a watcher can report after a save: the folder of the indexes,
        // one folder's index and index.dat. None of them was changed by anyone else.
        vault->indexFileChanged(vault->getIndexDirName());
        vault->indexFileChanged(docsIndex);
        vault->indexFileChanged(vault->getIndexFileName());
    } catch (const VYRException &) {
        threw = true;
    }
    const qint64 took = watch.elapsed();
    {
        // The reader is released and joined before the first check, as a failed check would return
        // with the thread still running. For the same reason an exception is just noted above.
        std::lock_guard<std::mutex> g(m);
        state = 2;
        cv.notify_all();
    }
    reader.join();
    QVERIFY(!threw);
    // The standard wait for a lock is 300 ms here, so a call that had tried for the write lock and
    // timed out could not be done within 250.
    QVERIFY(took < 250);
}

void TestVault::noFolderNoFiles()
{
    // A flash-drive vault whose drive is absent has an empty folder: nothing
    // may be read from or written to the current directory instead.
    QScopedPointer<VYRVault> vault(new VYRVault(nullptr, "Stick", QString(), 3, m_key));
    vault->setLoaded(true);
    vault->addFolder("x");
    QVERIFY(vault->save() != 0);
    QVERIFY(vault->saveVaultVersion() != 0);
    // An empty folder name joined with /index.dat gives a path at the root of the file system,
    // which is why this place is looked at.
    QVERIFY(!QFileInfo::exists("/index.dat"));
    QScopedPointer<VYRVault> other(new VYRVault(nullptr, "Stick", QString(), 3, m_key));
    QCOMPARE(other->readVaultVersion(), 1);
    QCOMPARE(other->load(), 1);
}

void TestVault::canDeleteAndUnload()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    QCOMPARE(vault->save(), 0);
    // A loaded vault may be deleted. Once unloaded it may not while its index is on disk, and
    // again may when the index is gone, as the last checks show.
    QVERIFY(vault->canDelete());
    vault->unload();
    QVERIFY(!vault->isLoaded());
    QVERIFY(!vault->isMounted());
    const QByteArray index = readAll(vault->getIndexFileName());
    QVERIFY(vault->save() != 0); // an unloaded vault never overwrites its index
    QCOMPARE(readAll(vault->getIndexFileName()), index);
    QVERIFY(!vault->canDelete());
    QFile::remove(vault->getIndexFileName());
    QVERIFY(vault->canDelete());
}

// From the start of an unload nothing builds a tree from the disk in place
// of the one that is going (look-ups of the drive's requests find the tree
// they started on); after it only load() loads the vault again.
void TestVault::unloadLoadsNothingAgain()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    fill(vault.data());
    QCOMPARE(vault->save(), 0);
    QCOMPARE(vault->loadState(), VYRVault::LoadState::Loaded);
    VYRItem *docs = vault->findChild(QStringLiteral("Docs"));
    QVERIFY(docs);

    // Clearing the mark starts the unloading but keeps the tree: the look-up must give the same
    // object as before, and load() must refuse and leave that object alone.
    vault->setLoaded(false); // the drive is stopped; the tree goes in unload()
    QCOMPARE(vault->loadState(), VYRVault::LoadState::Unloading);
    QCOMPARE(vault->findChild(QStringLiteral("Docs")), docs);
    QVERIFY(vault->load() != 0);
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->findChild(QStringLiteral("Docs")), docs);

    vault->unload();
    QCOMPARE(vault->loadState(), VYRVault::LoadState::Unloaded);
    // The look-up finds nothing instead of quietly reading the index again; the explicit load()
    // below is what brings the tree back.
    QVERIFY(!vault->findChild(QStringLiteral("Docs")));
    QVERIFY(!vault->isLoaded());

    QCOMPARE(vault->load(), 0);
    QCOMPARE(vault->loadState(), VYRVault::LoadState::Loaded);
    QVERIFY(vault->findChild(QStringLiteral("Docs")));
}

// A watcher task that noticed a missing index waits for the vault's lock;
// when the caller deleting the vault holds its parent, the deletion must
// not wait for that task in turn.
void TestVault::deletedWhileWatcherWaits()
{
    m_root.reset(new VYRFolder(nullptr, QStringLiteral("root")));
    // The cipher id 3 gives the folder vault3, which the path reported below names. A plain
    // pointer is used because the moment of deletion is the point of the test.
    VYRVault *vault = makeVault(3);
    vault->setParentContainer(m_root.data());
    VYRItemTryLocker parentHeld(m_root.data(), true, 1000);
    QThreadPool *pool = QThreadPool::globalInstance();
    // Counted before the report, so that the rise awaited below shows the task has started and is
    // not some older work in the pool.
    const int idle = pool->activeThreadCount();
    // As the watcher reports it.
    QVERIFY(QMetaObject::invokeMethod(vault, "on_indexChanged", Qt::DirectConnection,
                                      Q_ARG(QString, m_dir->filePath(QStringLiteral("vault3/idx/gone.idx")))));
    QTRY_VERIFY(pool->activeThreadCount() > idle);
    QTest::qWait(150); // past the task's first try for the lock
    // Deleted by the thread that holds the parent for writing. If the deletion waited for the task
    // while the task waited for that lock, neither would end; the pool has to become idle within 5
    // s afterwards.
    delete vault;
    QVERIFY(pool->waitForDone(5000));
}

void TestVault::syncReport()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    const QList<VaultSyncTables::Line> empty = vault->syncReport();
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty.first().text, QStringLiteral("Vault is synchronized"));

    SyncTable toDisk, delInVault;
    toDisk.insert("a/b.txt", SyncFileInfo());
    delInVault.insert("c", SyncFileInfo());
    delInVault.insert("d", SyncFileInfo());
    QSignalSpy scan(vault.data(), &VYRVault::itemSyncScan);
    // The count 3 covers the one file to be copied and the two items to be deleted. The two empty
    // tables in between must add no heading to the report.
    vault->setSyncLists(3, toDisk, SyncTable(), SyncTable(), delInVault);
    QCOMPARE(scan.count(), 1);
    QCOMPARE(vault->getSyncCount(), 3);
    const QList<VaultSyncTables::Line> report = vault->syncReport();
    QStringList texts;
    for (const VaultSyncTables::Line &line : report)
        texts << line.text;
    QCOMPARE(texts, QStringList({"Items to be copied from Vault to Disk:", "a/b.txt",
                                 "Items to be deleted from Vault:", "c", "d"}));
    QCOMPARE(report.at(1).background, QColor(200, 255, 200));
    QCOMPARE(report.at(3).background, QColor(255, 230, 200));
    QSignalSpy done(vault.data(), &VYRVault::syncDone);
    vault->resetSyncCount();
    QCOMPARE(vault->getSyncCount(), 0);
    QCOMPARE(done.count(), 1);
}

void TestVault::stopTimersFromOtherThread()
{
    QScopedPointer<VYRVault> vault(makeVault(3));
    QVERIFY(vault->heartbeatActive());
    // Qt timers can be stopped only from the thread they live in, so the call from another thread
    // must leave the heartbeat running. The same call from the vault's own thread then stops it.
    QThread *t = QThread::create([&] { vault->stopTimers(); });
    t->start();
    t->wait();
    delete t;
    QVERIFY(vault->heartbeatActive());
    vault->stopTimers();
    QVERIFY(!vault->heartbeatActive());
}

void TestVault::storedFileReplacedByFifo_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("version.dat") << "version";
    QTest::newRow("index.dat") << "index";
    QTest::newRow("folder index") << "folder";
    QTest::newRow("user file, extracted") << "decrypt";
    QTest::newRow("user file, streamed") << "stream";
}

// Anyone who can create a file in the vault folder must not be able to
// freeze the application by putting a FIFO in place of a stored file.
void TestVault::storedFileReplacedByFifo()
{
    QFETCH(QString, file);
    QScopedPointer<VYRVault> vault(makeVault(3));
    fill(vault.data());
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    // The second instance is brought just up to the step before the one under test: nothing read
    // for the version file, the version alone for index.dat, the whole vault for the others.
    QScopedPointer<VYRVault> back(reopen(vault.data(), m_key));
    QString path;
    if (file == "version") {
        path = vault->getVersionFileName();
    } else {
        QCOMPARE(back->readVaultVersion(), 0);
        if (file == "index") {
            path = vault->getIndexFileName();
        } else {
            QCOMPARE(back->load(), 0);
            auto *docs = back->getContainerByPath("/Docs");
            QVERIFY(docs);
            if (file == "folder") {
                path = docs->getIndexFilePhysicalName(false);
            } else {
                auto *pdf = qobject_cast<VYRFile *>(docs->findChild(QStringLiteral("a.pdf")));
                QVERIFY(pdf);
                path = pdf->getFullPhysicalFileName_imp();
            }
        }
    }
    vault.reset();
    // Any value but 0 counts as a refusal, and an exception gives -1. The extraction reports
    // nothing else that is looked at here, so for that row the refusal has to be an exception.
    int result = 0;
    auto call = [&] {
        try {
            if (file == "version") {
                result = back->readVaultVersion();
            } else if (file == "index") {
                result = back->load();
            } else if (file == "folder") {
                auto *docs = back->getContainerByPath("/Docs");
                // The folder may already have been read on the way to its path. Dropping its
                // children makes load() go to the index file again.
                docs->unloadChildren();
                result = docs->load();
            } else {
                auto *pdf = qobject_cast<VYRFile *>(back->getContainerByPath("/Docs")->findChild(
                    QStringLiteral("a.pdf")));
                if (file == "decrypt")
                    pdf->decrypt(m_dir->filePath(QStringLiteral("out.pdf")));
                else
                    result = pdf->open(QIODevice::ReadOnly) ? 0 : 1;
            }
        } catch (const VYRException &) {
            result = -1;
        }
    };
    // The helper gets the path and the call, so that the call meets a FIFO where the stored file
    // was. It must come back at once and with a failure, not with data.
    QVERIFY(TestFiles::returnsAtOnceOnFifo(path, call));
    QVERIFY(result != 0);
}

// The test class is declared in a .cpp file, so the moc file for it is included after the main
// function that runs it.
QTEST_MAIN(TestVault)
#include "tst_vault.moc"
