/*
 * Puts files into encrypted vaults on a real temporary folder and checks the bytes, sizes, times
 * and errors that come back, above all that a failed step leaves the earlier file as it was. Each
 * test builds a vault with makeVault, writes a source with plainFile and brings it in with
 * addEncrypted; the result is then read straight from the physical file, extracted or streamed. A
 * physical file is a 512-byte header followed by as many bytes as the content has, and many of the
 * expected numbers rest on that. The vaults, the folder and the random source are shared state:
 * init and cleanup renew or reset them around each test row.
 */
#include "appglobals.h"
#include "faultydevice.h"
#include "fileutils.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrvault.h"

#include "testfiles.h"

#include <QtTest>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using TestFiles::entries;
using TestFiles::pattern;
using TestFiles::readAll;
using TestFiles::writeAll;

// Stands in for the random source to make encryption fail: it reports failure and leaves the
// buffer unfilled.
bool failingRandom(unsigned char *, int)
{
    return false;
}

// It is 05:06:07 UTC on that day. Without a fraction of a second, the time compares equal again
// after a trip through a file's time stamp.
const QDateTime kPast = QDateTime::fromSecsSinceEpoch(1614834367); // 2021-03-04, whole seconds

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table of the slot it is named after, which then runs once for each row, with init before and
// cleanup after it.
class TestVaultFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addExtractStream_data();
    void addExtractStream();
    void extractReplacesOnlyWhenComplete_data();
    void extractReplacesOnlyWhenComplete();
    void extractKeepsModeAndRefusesFolder();
    void failedReplaceKeepsOldContent_data();
    void failedReplaceKeepsOldContent();
    void missingFiles();
    void shortenedContentIsDamage_data();
    void shortenedContentIsDamage();
    void streamEdges();
    void writeStreamKeepsHeader();
    void copyEncryptsAgain_data();
    void copyEncryptsAgain();
    void diskPathStaysInFolder_data();
    void diskPathStaysInFolder();
    void outsideVaultDoesNothing();

private:
    // The vault returned belongs to m_vaults and is deleted in cleanup; a test must not delete it.
    VYRVault *makeVault(int cipherId, const VYRKey &key = VYRKey());
    QString plainFile(const QString &name, const QByteArray &content,
                      const QDateTime &mtime = kPast);
    VYRFile *addEncrypted(VYRItemContainer *container, const QString &source);

    QScopedPointer<QTemporaryDir> m_dir;
    QList<VYRVault *> m_vaults;
    // Counts on through all tests, so two vaults of one test never share a folder.
    int m_serial = 0;
};

void TestVaultFiles::initTestCase()
{
    // The mount type is a global setting, so it is stored before the first vault is made and
    // loaded. These tests reach the vault through its items, not through a mount.
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(500);
}

void TestVaultFiles::init()
{
    // A new folder for each row: fixed names such as out.bin can be used again without meeting the
    // file of an earlier row.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestVaultFiles::cleanup()
{
    // A check that fails returns from its test at once, past whatever would have put the random
    // source back. This runs even then, so the next row can encrypt again.
    VYRCrypto::setRandomSource(nullptr);
    for (VYRVault *vault : qAsConst(m_vaults)) {
        vault->unload(); // a container leaves its children to its owner
        delete vault;
    }
    // The pointers are dead by now; left in the list, they would be deleted a second time after
    // the next row. The folder goes last, once no vault works on it.
    m_vaults.clear();
    m_dir.reset();
}

// Makes a loaded vault in an empty folder of its own. The serial is raised for the folder and then
// used again for the title, so the first one is "Vault 1" in vault1.
VYRVault *TestVaultFiles::makeVault(int cipherId, const VYRKey &key)
{
    const QString folder = m_dir->filePath(QStringLiteral("vault%1").arg(++m_serial));
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, QStringLiteral("Vault %1").arg(m_serial), folder, cipherId, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLoaded(true);
    m_vaults << vault;
    return vault;
}

// Writes an unencrypted source file below plain/ and returns its path, or an empty string when the
// write fails. A second call with the same name overwrites the first file.
QString TestVaultFiles::plainFile(const QString &name, const QByteArray &content,
                                  const QDateTime &mtime)
{
    const QString folder = m_dir->filePath(QStringLiteral("plain"));
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    if (!writeAll(path, content))
        return QString();
    // Set after the content, since writing would move the modification time to now.
    Brendle::FileUtils::setFileTime(path, mtime);
    return path;
}

// Takes a plain file into the vault in two steps: addFile makes an item named after the source,
// and encrypt writes its physical file. The container keeps the item, and an exception from
// encrypt goes on to the test.
VYRFile *TestVaultFiles::addEncrypted(VYRItemContainer *container, const QString &source)
{
    VYRFile *file = container->addFile(source);
    file->encrypt(source);
    return file;
}

// ---- the main road

void TestVaultFiles::addExtractStream_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("size");
    // Four cipher ids with four sizes give 16 rows: nothing, one byte, exactly 64 KiB, and 1048579
    // bytes, which is no multiple of any usual block size.
    for (int id = 1; id <= 4; ++id)
        for (int size : {0, 1, 65536, (1 << 20) + 3})
            QTest::addRow("id%d-%d", id, size) << id << size;
}

void TestVaultFiles::addExtractStream()
{
    QFETCH(int, cipherId);
    QFETCH(int, size);
    const VYRKey key;
    VYRVault *vault = makeVault(cipherId, key);
    VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    // The seed differs with size and cipher id, so that neighbouring rows don't encrypt the same
    // bytes: size 1 with id 2 gives seed 3.
    const QByteArray content = pattern(size, quint32(size + cipherId));
    const QString source = plainFile(QStringLiteral("report.bin"), content);

    VYRFile *file = addEncrypted(docs, source);

    // Physical layout and header.
    const QString hex = Brendle::FileUtils::uuidToFileName(file->getId());
    // The physical name comes from the item's id, not from its name, and its first two characters
    // name the subfolder: a file name starting with 3f lies in 3f/.
    const QString physical = vault->getPhysicalPath_imp() + "/" + hex.left(2) + "/" + hex;
    QCOMPARE(file->getFullPhysicalFileName(), physical);
    const QByteArray stored = readAll(physical);
    // The cipher adds no padding: empty content is stored in 512 bytes, the largest row in 1048579
    // + 512 = 1049091. The plain text check after it needs 16 bytes, since an empty search always
    // matches and a single byte turns up by chance in most files of this length.
    QCOMPARE(stored.size(), size + 512);
    if (size >= 16)
        QVERIFY(!stored.contains(content.left(16)));
    QDateTime headerTime;
    QString headerName;
    int storedCipher = 0;
    // readFileHeader takes a pointer to a key that isn't const, so it gets a copy.
    VYRKey k = key;
    QCOMPARE(VYRCrypto::readFileHeader(physical, &headerTime, &headerName, &storedCipher, &k), 0);
    QCOMPARE(headerName, QStringLiteral("/Docs/report.bin"));
    QCOMPARE(storedCipher, cipherId);

    // Sizes and times from the disk file; the item's time goes back to it.
    QCOMPARE(file->getSize(), qint64(size));
    QCOMPARE(file->getDiskSize(), qint64(size + 512));
    QCOMPARE(file->getModified(), kPast);
    QCOMPARE(file->getCreated(), Brendle::FileUtils::created(source));

    // Extract: same bytes, the item's modification time.
    const QString out = m_dir->filePath(QStringLiteral("out.bin"));
    file->decrypt(out);
    QCOMPARE(readAll(out), content);
    // Compared in whole seconds, so a file system that keeps coarser times passes too.
    QCOMPARE(QFileInfo(out).lastModified().toSecsSinceEpoch(), kPast.toSecsSinceEpoch());

    // Stream in odd pieces.
    QVERIFY(file->open(QIODevice::ReadOnly));
    QVERIFY(file->isOpen());
    // Opening has already read the header, and the count includes it. It therefore ends at 512 +
    // size, not at size.
    QCOMPARE(file->bytesStreamed(), qint64(512));
    QByteArray streamed;
    // An odd length, so that pieces straddle the boundaries of any inner block. With full reads,
    // 65536 bytes come as eight pieces and a rest of 3320; the loop ends at the first read of 0
    // and takes a negative result as an error.
    QByteArray piece(7777, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file->read(piece.data(), piece.size());
        QVERIFY(n >= 0);
        if (n == 0)
            break;
        streamed.append(piece.constData(), int(n));
    }
    QCOMPARE(streamed, content);
    QCOMPARE(file->bytesStreamed(), qint64(512 + size));
    file->close();
    QVERIFY(!file->isOpen());
    QCOMPARE(file->getSize(), qint64(size));
    // Reading and closing the stream must not write to the physical file.
    QCOMPARE(readAll(physical), stored);
}

// ---- extraction never loses what is at the target

void TestVaultFiles::extractReplacesOnlyWhenComplete_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("complete") << QString();
    QTest::newRow("damaged header") << QStringLiteral("header");
    QTest::newRow("other key") << QStringLiteral("key");
    QTest::newRow("disk full") << QStringLiteral("full");
}

// Puts a file of the user's at the target, spoils one thing and extracts over it. The target must
// then hold either the whole new content or the old bytes, never a part, and no temporary file may
// stay beside it.
void TestVaultFiles::extractReplacesOnlyWhenComplete()
{
    QFETCH(QString, fault);
    VYRVault *vault = makeVault(2);
    const QByteArray content = pattern((1 << 20) + 3, 7);
    VYRFile *file = addEncrypted(vault, plainFile(QStringLiteral("big.bin"), content));
    const QString physical = file->getFullPhysicalFileName_imp();

    const QString folder = m_dir->filePath(QStringLiteral("target"));
    QDir().mkpath(folder);
    const QString out = folder + QStringLiteral("/big.bin");
    const QByteArray old("the user's own file");
    QVERIFY(writeAll(out, old));

    if (fault == QLatin1String("header")) {
        // The nonce takes bytes 0 to 7, so this changes the first byte behind it and leaves the
        // length and the content as they were.
        QByteArray bytes = readAll(physical);
        bytes[8] = 2; // version byte
        QVERIFY(writeAll(physical, bytes));
    }
    // Declared out here because source points into this vault until decrypt has returned. It isn't
    // in m_vaults, so this test must unload its children itself before the pointer deletes it.
    QScopedPointer<VYRVault> other;
    VYRFile *source = file;
    if (fault == QLatin1String("key")) {
        // The same physical file read as a vault with another key sees garbage
        // or a foreign header: here the cipher id differs.
        other.reset(new VYRVault(nullptr, QStringLiteral("Other"), vault->getPhysicalPath_imp(), 3, VYRKey()));
        other->setVersion(3);
        other->setLoaded(true);
        source = other->addFile_imp();
        // The physical path follows from the vault's folder and the id. With both equal, the
        // second item reads the first one's file.
        source->setId(file->getId());
    }

    bool threw = false;
    try {
        // At most 100000 bytes can be written to a file, so an output of 1048579 bytes breaks off
        // after about a tenth. The limit lives inside the try block and is lifted before the
        // results are looked at, also when decrypt throws.
        QScopedPointer<ScopedFileSizeLimit> limit(
            fault == QLatin1String("full") ? new ScopedFileSizeLimit(100000) : nullptr);
        if (limit && !limit->isActive())
            QSKIP("cannot lower the file size limit");
        source->decrypt(out);
    } catch (const VYRException &) {
        threw = true;
    }
    QCOMPARE(threw, !fault.isEmpty());
    QCOMPARE(readAll(out), fault.isEmpty() ? content : old);
    // A leftover of the broken extraction would show up here as a second name.
    QCOMPARE(entries(folder), QStringList{QStringLiteral("big.bin")});
    if (other)
        other->unloadChildren();
}

void TestVaultFiles::extractKeepsModeAndRefusesFolder()
{
    VYRVault *vault = makeVault(1);
    const QByteArray content("new content");
    VYRFile *file = addEncrypted(vault, plainFile(QStringLiteral("a.txt"), content));

    const QString out = m_dir->filePath(QStringLiteral("a.txt"));
    QVERIFY(writeAll(out, "old"));
    // Owner read and write plus group read make 0640, unlikely to be what a newly made file gets
    // by default. An extraction that swaps in a new file has to carry the old mode over.
    QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ReadGroup));
    file->decrypt(out);
    QCOMPARE(readAll(out), content);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(out).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0640);

    // A folder of that name is never removed or replaced.
    const QString folderTarget = m_dir->filePath(QStringLiteral("folder.txt"));
    // The inner folder makes the target non-empty, and its survival shows that nothing below the
    // target was removed.
    QDir().mkpath(folderTarget + QStringLiteral("/inside"));
    try {
        file->decrypt(folderTarget);
        QFAIL("a folder was replaced");
    } catch (const VYRException &e) {
        QVERIFY(e.message().startsWith(QStringLiteral("File [%1] is locked.").arg(folderTarget)));
    }
    QVERIFY(QFileInfo(folderTarget + QStringLiteral("/inside")).isDir());

    // A folder that takes no new file: the old target stays, the text names it.
    if (::geteuid() != 0) {
        // Root isn't held back by permission bits, so this part runs for other users only.
        const QString locked = m_dir->filePath(QStringLiteral("locked"));
        QDir().mkpath(locked);
        const QString lockedFile = locked + QStringLiteral("/a.txt");
        QVERIFY(writeAll(lockedFile, "old"));
        // Without write permission on the folder no new entry can be made in it, although
        // lockedFile itself could still be written. Extraction must refuse here instead of
        // overwriting the old file in place.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        try {
            file->decrypt(lockedFile);
            QFAIL("replaced in a read-only folder");
        } catch (const VYRException &e) {
            QCOMPARE(e.message(), QStringLiteral("File [%1] is locked.\nPlease close the application "
                                                 "which is locking that file and then try again.")
                                      .arg(lockedFile));
        }
        // The temporary folder can only be deleted with its content when this one is writable
        // again.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        QCOMPARE(readAll(lockedFile), QByteArray("old"));
    }
}

// ---- a replacement that fails keeps the old content

void TestVaultFiles::failedReplaceKeepsOldContent_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("disk full, small") << QStringLiteral("full-small");
    QTest::newRow("disk full, large") << QStringLiteral("full-large");
    QTest::newRow("no random bytes") << QStringLiteral("random");
    QTest::newRow("unreadable source") << QStringLiteral("unreadable");
    QTest::newRow("source is a folder") << QStringLiteral("folder");
}

// Encrypts a second source over an existing item and makes that fail in the way the row names.
// Physical file, item data and extracted content must all still be those of the first source.
void TestVaultFiles::failedReplaceKeepsOldContent()
{
    QFETCH(QString, fault);
    VYRVault *vault = makeVault(1);
    const QByteArray oldContent = pattern(70000, 1);
    const QString source = plainFile(QStringLiteral("doc.bin"), oldContent);
    VYRFile *file = addEncrypted(vault, source);
    const QString physical = file->getFullPhysicalFileName_imp();
    // The state to compare with is taken after the first encryption has succeeded and before
    // anything is made to fail.
    const QByteArray oldPhysical = readAll(physical);
    const qint64 oldSize = file->getSize();
    const QDateTime oldModified = file->getModified();

    // The edited copy: larger, newer.
    const int newSize = fault == QLatin1String("full-large") ? (4 << 20) : 150000;
    const QString edited = plainFile(QStringLiteral("edited.bin"), pattern(newSize, 2),
                                     kPast.addDays(1));
    if (fault == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QFile::setPermissions(edited, QFileDevice::WriteOwner);
    }
    const QString folderSource = m_dir->filePath(QStringLiteral("plain/dir.bin"));
    // A source that exists but can't be read as a file, unlike the missing one in missingFiles.
    QDir().mkpath(folderSource);
    // Only now, since the first encryption needed random bytes as well.
    if (fault == QLatin1String("random"))
        VYRCrypto::setRandomSource(failingRandom);

    bool threw = false;
    {
        // The inner block ends the size limit before the checks and the extraction that follow.
        QScopedPointer<ScopedFileSizeLimit> limit(
            fault.startsWith(QLatin1String("full")) ? new ScopedFileSizeLimit(100000) : nullptr);
        if (limit && !limit->isActive())
            QSKIP("cannot lower the file size limit");
        try {
            file->encrypt(fault == QLatin1String("folder") ? folderSource : edited);
        } catch (const VYRException &) {
            threw = true;
        }
    }
    VYRCrypto::setRandomSource(nullptr);
    QVERIFY(threw);
    QCOMPARE(readAll(physical), oldPhysical);
    // The subfolder holds this one item's file, so any other name in it would be a half-written
    // replacement left behind.
    QCOMPARE(entries(QFileInfo(physical).absolutePath()), QStringList{QFileInfo(physical).fileName()});
    // The item must not take over the size or the later time of the source that failed. The edited
    // copy is a day newer, which would show in getModified.
    QCOMPARE(file->getSize(), oldSize);
    QCOMPARE(file->getDiskSize(), qint64(oldPhysical.size()));
    QCOMPARE(file->getModified(), oldModified);
    const QString out = m_dir->filePath(QStringLiteral("out.bin"));
    file->decrypt(out);
    QCOMPARE(readAll(out), oldContent);
}

void TestVaultFiles::missingFiles()
{
    VYRVault *vault = makeVault(3);
    const QString missing = m_dir->filePath(QStringLiteral("nothing.txt"));
    // An item without a physical file, as nothing has been encrypted into it. Both directions must
    // report this as an exception.
    VYRFile *file = vault->addFile_imp();
    try {
        file->encrypt(missing);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.code(), int(ErrorCode::GeneralError));
        QCOMPARE(e.message(), QStringLiteral("File %1 does not exist").arg(missing));
    }
    const QString out = m_dir->filePath(QStringLiteral("out.txt"));
    try {
        file->decrypt(out);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.message(), QStringLiteral("Encrypted file doesn't exist."));
    }
    // The failed extraction must not leave an empty file under the target name either.
    QVERIFY(!QFileInfo::exists(out));
    try {
        // A missing physical file throws, while one with an unusable header makes open return
        // false, as streamEdges shows. Callers have to handle both.
        file->open(QIODevice::ReadOnly);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QVERIFY(e.message().startsWith(QStringLiteral("cannot open file ")));
    }
    QVERIFY(!file->isOpen());
}

// A content file cut short on the disk is damage: the extraction fails and
// leaves no shorter file under the user's name, nor in place of one there.
void TestVaultFiles::shortenedContentIsDamage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("replacing");
    // One size that fits in a small buffer and one of 8388608 bytes, each with and without a file
    // at the target.
    for (int size : {3000, 8 << 20})
        for (bool replacing : {false, true})
            QTest::addRow("%d bytes, %s", size, replacing ? "replacing" : "new") << size << replacing;
}

void TestVaultFiles::shortenedContentIsDamage()
{
    QFETCH(int, size);
    QFETCH(bool, replacing);
    VYRVault *vault = makeVault(1);
    VYRFile *file = addEncrypted(vault, plainFile(QStringLiteral("big.bin"), pattern(size, 5)));
    const QString physical = file->getFullPhysicalFileName_imp();
    // Keeps the whole header and half of the content: 3000 bytes leave 512 + 1500 = 2012. The
    // header still reads well, so the damage lies in the missing content alone.
    QVERIFY(::truncate(QFile::encodeName(physical).constData(), 512 + size / 2) == 0);
    const QString out = m_dir->filePath(QStringLiteral("out.bin"));
    if (replacing)
        QVERIFY(writeAll(out, "the user's own"));
    try {
        file->decrypt(out);
        QFAIL("no exception");
    } catch (const VYRException &e) {
        QCOMPARE(e.code(), int(ErrorCode::ReadError));
    }
    if (replacing)
        QCOMPARE(readAll(out), QByteArray("the user's own"));
    else
        QVERIFY(!QFileInfo::exists(out));
    // Lists the names with "out" in them, which also catches a partial file named after the
    // target.
    QCOMPARE(entries(m_dir->path()).filter(QStringLiteral("out")), replacing ? QStringList{"out.bin"} : QStringList());
}

// ---- streaming

void TestVaultFiles::streamEdges()
{
    // Kept outside the vault because a header is written by hand with the same key further down.
    const VYRKey key;
    VYRVault *vault = makeVault(2, key);
    VYRFile *file = addEncrypted(vault, plainFile(QStringLiteral("e.txt"), QByteArray()));
    const QString physical = file->getFullPhysicalFileName_imp();
    QCOMPARE(QFileInfo(physical).size(), qint64(512));

    // A header alone: empty content.
    QVERIFY(file->open(QIODevice::ReadOnly));
    char buf[16];
    QCOMPARE(file->read(buf, sizeof buf), qint64(0));
    QCOMPARE(file->bytesStreamed(), qint64(512));
    file->close();

    // Shorter than a header.
    QVERIFY(writeAll(physical, QByteArray(100, 'x')));
    // 100 bytes can't hold a header, so open reports failure and the stream stays closed.
    QVERIFY(!file->open(QIODevice::ReadOnly));
    QVERIFY(!file->isOpen());

    // A header for another cipher id.
    QFile f(physical);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    VYRKey k = key;
    // Written with the vault's own key and of the right form; what doesn't fit is cipher id 3 in a
    // vault that uses 2. The file is closed before the next open, as its bytes might otherwise
    // still sit in the QFile's buffer.
    QCOMPARE(VYRCrypto::writeFileHeader(&f, "12345678", kPast, QStringLiteral("/e.txt"), 3, &k), 0);
    f.close();
    QVERIFY(!file->open(QIODevice::ReadOnly));
    QVERIFY(!file->isOpen());

    // A new physical file through a write stream: header, sizes, vault marked.
    VYRFile *fresh = vault->addFile_imp();
    // Saving clears the modified mark. Without that, the later check couldn't tell the mark set by
    // the write stream from the one left by adding items.
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    QVERIFY(!vault->isModified());
    // One second of slack, as a file's time may be coarser than the clock: a file made at 5.9 s
    // and stamped 5 s still isn't older than 4.9 s.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // Opening for writing creates the missing physical file, where read-only would throw. Closed
    // with nothing written, it consists of the header alone: 512 bytes on disk, size 0.
    QVERIFY(fresh->open(QIODevice::ReadWrite));
    fresh->close();
    const QString freshPhysical = fresh->getFullPhysicalFileName_imp();
    QCOMPARE(QFileInfo(freshPhysical).size(), qint64(512));
    QCOMPARE(fresh->getSize(), qint64(0));
    QCOMPARE(fresh->getDiskSize(), qint64(512));
    QVERIFY(fresh->getModified() >= before);
    QVERIFY(vault->isModified());
    QVERIFY(fresh->open(QIODevice::ReadOnly));
    QCOMPARE(fresh->read(buf, sizeof buf), qint64(0));
    fresh->close();
}

void TestVaultFiles::writeStreamKeepsHeader()
{
    VYRVault *vault = makeVault(4);
    const QByteArray content = pattern(3000, 9);
    VYRFile *file = addEncrypted(vault, plainFile(QStringLiteral("w.bin"), content));
    const QString physical = file->getFullPhysicalFileName_imp();
    const QByteArray stored = readAll(physical);

    // Write-only would truncate a file: the stream keeps the header and body.
    QVERIFY(file->open(QIODevice::WriteOnly));
    // The stream stands behind the header, so a first write would go to the start of the content
    // and leave the header whole.
    QCOMPARE(file->bytesStreamed(), qint64(512));
    file->close();
    QCOMPARE(readAll(physical), stored);
    QCOMPARE(file->getSize(), qint64(content.size()));
    QCOMPARE(file->getDiskSize(), qint64(stored.size()));

    // Re-opening an open stream starts it again.
    QVERIFY(file->open(QIODevice::ReadOnly));
    char buf[10];
    QCOMPARE(file->read(buf, 10), qint64(10));
    QVERIFY(file->open(QIODevice::ReadOnly));
    // Ten bytes more than the content: a stream started again returns all 3000, one that went on
    // after the first ten would return 2990.
    QByteArray all(content.size() + 10, Qt::Uninitialized);
    QCOMPARE(file->read(all.data(), all.size()), qint64(content.size()));
    QCOMPARE(all.left(content.size()), content);
    file->close();
}

// ---- copies are encrypted again

void TestVaultFiles::copyEncryptsAgain_data()
{
    QTest::addColumn<bool>("otherVault");
    QTest::newRow("other vault") << true;
    QTest::newRow("same vault") << false;
}

// Copies an item within a vault or into one with another key and cipher. In both rows the copy
// must be encrypted anew and still extract to the same content.
void TestVaultFiles::copyEncryptsAgain()
{
    QFETCH(bool, otherVault);
    const VYRKey keyA, keyB;
    VYRVault *a = makeVault(1, keyA);
    VYRVault *b = otherVault ? makeVault(4, keyB) : a;
    const QByteArray content = pattern(200000, 5);
    VYRFile *source = addEncrypted(a, plainFile(QStringLiteral("c.bin"), content));
    VYRFolder *folder = b->addFolder(QStringLiteral("Copies"));
    VYRFile *copy = folder->addFile_imp();
    // The name is set before the copying because the header stores the item's path, checked below
    // as /Copies/c.bin.
    copy->setName(QStringLiteral("c.bin"));

    copy->copyContentFrom(source);

    const QByteArray from = readAll(source->getFullPhysicalFileName_imp());
    const QByteArray to = readAll(copy->getFullPhysicalFileName_imp());
    QCOMPARE(to.size(), from.size());
    QVERIFY(from.left(8) != to.left(8)); // a fresh nonce
    // The first 64 bytes behind the header. In the same-vault row key, cipher and content are all
    // equal, so only the new nonce can make them differ; copying the physical file byte for byte
    // would fail here.
    QVERIFY(from.mid(512, 64) != to.mid(512, 64));
    QDateTime t;
    QString name;
    int cipher = 0;
    // The copy's header opens with the key of the vault it went to, not with that of its source.
    VYRKey k = otherVault ? keyB : keyA;
    QCOMPARE(VYRCrypto::readFileHeader(copy->getFullPhysicalFileName_imp(), &t, &name, &cipher, &k), 0);
    QCOMPARE(name, QStringLiteral("/Copies/c.bin"));
    QCOMPARE(cipher, otherVault ? 4 : 1);
    QCOMPARE(copy->getSize(), source->getSize());
    QCOMPARE(copy->getDiskSize(), source->getDiskSize());
    // The copy takes over the times of its source, not the moment of copying.
    QCOMPARE(copy->getModified(), source->getModified());
    QCOMPARE(copy->getCreated(), source->getCreated());

    const QString out = m_dir->filePath(QStringLiteral("copy.out"));
    copy->decrypt(out);
    QCOMPARE(readAll(out), content);
}

// ---- names on disk

void TestVaultFiles::diskPathStaysInFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("report.txt") << true;
    // Two dots are refused as a whole name only, not as part of a longer one.
    QTest::newRow("dots inside") << QStringLiteral("a..b") << true;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("self") << QStringLiteral(".") << false;
    QTest::newRow("slash") << QStringLiteral("../../etc/passwd") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\x") << false;
    QTest::newRow("empty") << QString() << false;
    // A path handed to the system ends at the NUL, so this name would silently become "a".
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
}

// A valid name must come back joined to the folder unchanged, and a bad one must throw
// InvalidFileName. The folder dest is never created, so the check can't depend on what is on the
// disk.
void TestVaultFiles::diskPathStaysInFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    const QString folder = m_dir->filePath(QStringLiteral("dest"));
    try {
        const QString path = VYRFile::diskPathIn(folder, name);
        QVERIFY(valid);
        QCOMPARE(path, folder + QLatin1Char('/') + name);
    } catch (const VYRException &e) {
        QVERIFY(!valid);
        QCOMPARE(e.code(), int(ErrorCode::InvalidFileName));
    }
    // decrypt refuses a target path that ends in such a name.
    if (!valid && (name == QLatin1String("..") || name == QLatin1String("."))) {
        // The row with slashes can't be tried this way: joined to the folder, its last part would
        // be passwd, an ordinary name.
        VYRVault *vault = makeVault(1);
        VYRFile *file = addEncrypted(vault, plainFile(QStringLiteral("x"), "x"));
        QVERIFY_EXCEPTION_THROWN(file->decrypt(folder + QLatin1Char('/') + name), VYRException);
    }
}

void TestVaultFiles::outsideVaultDoesNothing()
{
    // A folder with no parent and no vault above it, so its file has neither a key nor a place on
    // disk. Each call must then return quietly: no exception, size still 0 after a source of three
    // bytes, no output file, and 0 from read.
    VYRFolder loose(nullptr, QStringLiteral("loose"));
    loose.setLoaded(true);
    VYRFile *file = loose.addFile_imp();
    const QString source = plainFile(QStringLiteral("s.txt"), "abc");
    file->encrypt(source);
    QCOMPARE(file->getSize(), qint64(0));
    const QString out = m_dir->filePath(QStringLiteral("o.txt"));
    file->decrypt(out);
    QVERIFY(!QFileInfo::exists(out));
    QVERIFY(!file->open(QIODevice::ReadOnly));
    char buf[4];
    QCOMPARE(file->read(buf, 4), qint64(0));
    // The folder leaves its children to its owner, which is this test, so they are let go before
    // it goes out of scope.
    loose.unloadChildren();
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestVaultFiles)
#include "tst_vaultfiles.moc"
