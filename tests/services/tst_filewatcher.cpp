#include "appglobals.h"
#include "fakemainwindow.h"
#include "fileutils.h"
#include "vyrfile.h"
#include "vyrfilewatcher.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kTimeout = 30000; // the machine may be loaded

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size()
           && f.flush();
}

// How most editors save: a new file beside the copy, renamed over it.
bool saveByRename(const QString &path, const QByteArray &bytes)
{
    const QString temp = path + QStringLiteral(".saving~");
    return writeAll(temp, bytes)
           && ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

bool save(const QString &path, const QByteArray &bytes, bool rename)
{
    return rename ? saveByRename(path, bytes) : writeAll(path, bytes);
}

const QDateTime kPast = QDateTime::fromSecsSinceEpoch(1614834367);

} // namespace

class TestFileWatcher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editedCopyIsEncryptedAgain_data();
    void editedCopyIsEncryptedAgain();
    void recreatedCopyIsNoticed();
    void sameTimeAndSizeDoesNotEncrypt();
    void addTwiceKeepsFirstItem();
    void renamedItemIsFoundById();
    void deletedItemKeepsCopy();
    void failedEncryptionKeepsEdit();
    void removeAllWipesAndRemoves();
    void sessionNamesItemsOnlyAtDebugLevel_data();
    void sessionNamesItemsOnlyAtDebugLevel();

private:
    VYRFile *addVaultFile(const QString &name, const QByteArray &content);
    QString openCopy(VYRFile *file, const QString &relativePath);
    QByteArray vaultContent(VYRFile *file);
    QString physical(VYRFile *file);
    int errorBoxes() const;

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeMainWindow> m_window;
    VYRVault *m_vault = nullptr;
    VYRFolder *m_docs = nullptr;
    QScopedPointer<VYRFileWatcher> m_watcher;
};

void TestFileWatcher::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

void TestFileWatcher::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(Brendle::FileUtils::setTempPath(m_dir->filePath(QStringLiteral("temp"))));
    m_window.reset(new FakeMainWindow);
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(folder));
    m_vault = new VYRVault(nullptr, QStringLiteral("Vault"), folder, 3, VYRKey());
    m_vault->setVersion(3);
    m_vault->setId(QUuid::createUuid());
    m_vault->setLoaded(true);
    m_docs = m_vault->addFolder(QStringLiteral("Docs"));
    m_watcher.reset(new VYRFileWatcher);
}

void TestFileWatcher::cleanup()
{
    m_watcher.reset();
    m_vault->unload();
    delete m_vault;
    m_vault = nullptr;
    m_window.reset();
    m_dir.reset();
}

VYRFile *TestFileWatcher::addVaultFile(const QString &name, const QByteArray &content)
{
    const QString source = m_dir->filePath(name);
    if (!writeAll(source, content) || Brendle::FileUtils::setFileTime(source, kPast) != 0)
        return nullptr;
    VYRFile *file = m_docs->addFile(source);
    VYRItemTryLocker locker(file, true, 2000);
    file->encrypt(source);
    return file;
}

// What the main window does before it opens the copy in an editor.
QString TestFileWatcher::openCopy(VYRFile *file, const QString &relativePath)
{
    const QString path = Brendle::FileUtils::tempPath() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        VYRItemTryLocker locker(file, false, 2000);
        file->decrypt(path);
    }
    m_watcher->addFile(path, file);
    return path;
}

QByteArray TestFileWatcher::vaultContent(VYRFile *file)
{
    const QString out = m_dir->filePath(QStringLiteral("check.out"));
    QFile::remove(out);
    VYRItemTryLocker locker(file, false, 2000);
    file->decrypt(out);
    return readAll(out);
}

QString TestFileWatcher::physical(VYRFile *file)
{
    return file->getFullPhysicalFileName();
}

int TestFileWatcher::errorBoxes() const
{
    return m_window->calls.filter(QStringLiteral("execMessageBox:FileWatcher error:")).size();
}

void TestFileWatcher::editedCopyIsEncryptedAgain_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("in place") << false;
    QTest::newRow("rename over") << true;
}

void TestFileWatcher::editedCopyIsEncryptedAgain()
{
    QFETCH(bool, rename);
    VYRFile *file = addVaultFile(QStringLiteral("letter.txt"), "first draft");
    QVERIFY(file);
    const QString copy = openCopy(file, QStringLiteral("open1/letter.txt"));
    QCOMPARE(readAll(copy), QByteArray("first draft"));
    QVERIFY(m_watcher->isWatched(copy));

    // Two saves in quick succession, most likely within one second.
    const QByteArray second = "second draft, longer";
    const QByteArray third = "third draft, longer still";
    QVERIFY(save(copy, second, rename));
    QTRY_COMPARE_WITH_TIMEOUT(vaultContent(file), second, kTimeout);
    QVERIFY(save(copy, third, rename));
    QTRY_COMPARE_WITH_TIMEOUT(vaultContent(file), third, kTimeout);

    QCOMPARE(file->getModified().toSecsSinceEpoch(),
             QFileInfo(copy).lastModified().toSecsSinceEpoch());
    QCOMPARE(file->getSize(), qint64(third.size()));
    QVERIFY(m_watcher->isWatched(copy));
    QCOMPARE(errorBoxes(), 0);
    // The copy stays on disk when it is only taken off the list.
    m_watcher->removeFile(copy);
    QVERIFY(!m_watcher->isWatched(copy));
    QCOMPARE(readAll(copy), third);
}

// An editor that deletes the copy and writes it anew only later: the watch
// of the file is gone, the folder's notice finds the new one.
void TestFileWatcher::recreatedCopyIsNoticed()
{
    VYRFile *file = addVaultFile(QStringLiteral("notes.txt"), "notes");
    QVERIFY(file);
    const QString copy = openCopy(file, QStringLiteral("notes/notes.txt"));
    QVERIFY(QFile::remove(copy));
    m_watcher->on_fileChanged(copy); // the notice of the deletion, handled now
    QVERIFY(m_watcher->isWatched(copy));
    QCOMPARE(vaultContent(file), QByteArray("notes"));

    QVERIFY(writeAll(copy, "notes, rewritten"));
    QTRY_COMPARE_WITH_TIMEOUT(vaultContent(file), QByteArray("notes, rewritten"), kTimeout);
    QCOMPARE(errorBoxes(), 0);
}

void TestFileWatcher::sameTimeAndSizeDoesNotEncrypt()
{
    VYRFile *file = addVaultFile(QStringLiteral("same.txt"), "12345");
    QVERIFY(file);
    const QString copy = openCopy(file, QStringLiteral("same.txt"));
    m_watcher->removeFile(copy); // only direct notices below
    m_watcher->addFile(copy, file);
    const QByteArray before = readAll(physical(file));

    // Permissions or access time only: no new encryption (a fresh nonce
    // would change the stored bytes).
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    m_watcher->on_fileChanged(copy);
    QCOMPARE(readAll(physical(file)), before);

    // A late notice for a copy no longer watched does nothing.
    QVERIFY(writeAll(copy, "changed"));
    m_watcher->removeFile(copy);
    m_watcher->on_fileChanged(copy);
    QCOMPARE(readAll(physical(file)), before);
    QCOMPARE(errorBoxes(), 0);
}

void TestFileWatcher::addTwiceKeepsFirstItem()
{
    VYRFile *first = addVaultFile(QStringLiteral("one.txt"), "one");
    VYRFile *other = addVaultFile(QStringLiteral("two.txt"), "two");
    QVERIFY(first && other);
    const QString copy = openCopy(first, QStringLiteral("one.txt"));
    m_watcher->addFile(copy, other);
    QVERIFY(writeAll(copy, "one, edited"));
    m_watcher->on_fileChanged(copy);
    QCOMPARE(vaultContent(first), QByteArray("one, edited"));
    QCOMPARE(vaultContent(other), QByteArray("two"));
}

void TestFileWatcher::renamedItemIsFoundById()
{
    VYRFile *file = addVaultFile(QStringLiteral("plan.txt"), "plan");
    QVERIFY(file);
    const QString copy = openCopy(file, QStringLiteral("plan.txt"));
    m_docs->renameItem(QStringLiteral("plan.txt"), QStringLiteral("plan (old).txt"));
    // A new item at the old path is not the copy's item.
    VYRFile *newcomer = addVaultFile(QStringLiteral("plan.txt"), "newcomer");
    QVERIFY(newcomer);
    QCOMPARE(newcomer->getName(), QStringLiteral("plan.txt"));

    QVERIFY(writeAll(copy, "plan, revised"));
    QTRY_COMPARE_WITH_TIMEOUT(vaultContent(file), QByteArray("plan, revised"), kTimeout);
    QCOMPARE(vaultContent(newcomer), QByteArray("newcomer"));
}

void TestFileWatcher::deletedItemKeepsCopy()
{
    VYRFile *file = addVaultFile(QStringLiteral("gone.txt"), "original");
    QVERIFY(file);
    const QString copy = openCopy(file, QStringLiteral("gone/gone.txt"));
    QVERIFY(m_docs->deleteItem(QStringLiteral("gone.txt"))); // deletes the object

    QVERIFY(writeAll(copy, "edit of a deleted file"));
    QTRY_VERIFY_WITH_TIMEOUT(errorBoxes() == 1, kTimeout);
    QCOMPARE(readAll(copy), QByteArray("edit of a deleted file"));
    QVERIFY(m_watcher->isWatched(copy));
    // Further saves are not announced again.
    QVERIFY(writeAll(copy, "edit of a deleted file, again"));
    m_watcher->on_fileChanged(copy);
    QCOMPARE(errorBoxes(), 1);

    // Locking keeps the edit that has nowhere to go, and says so.
    const int boxes = errorBoxes();
    m_watcher->removeAll();
    QVERIFY(!m_watcher->isWatched(copy));
    QCOMPARE(readAll(copy), QByteArray("edit of a deleted file, again"));
    QCOMPARE(errorBoxes(), boxes + 1);
}

void TestFileWatcher::failedEncryptionKeepsEdit()
{
    VYRFile *file = addVaultFile(QStringLiteral("report.txt"), "v1");
    QVERIFY(file);
    const QString copy = openCopy(file, QStringLiteral("report/report.txt"));
    const QDateTime itemTime = file->getModified();

    // A file where the physical file's folder was: nothing can be written
    // there, not even by root.
    const QString folder = QFileInfo(physical(file)).absolutePath();
    const QString aside = folder + QStringLiteral(".aside");
    QVERIFY(QDir().rename(folder, aside));
    QVERIFY(writeAll(folder, "blocker"));

    QVERIFY(writeAll(copy, "v2, not yet stored"));
    QTRY_VERIFY_WITH_TIMEOUT(errorBoxes() >= 1, kTimeout);
    QVERIFY(m_watcher->isWatched(copy));
    QCOMPARE(file->getModified(), itemTime);

    // Locking now would lose the edit: the copy stays.
    const int boxes = errorBoxes();
    m_watcher->removeAll();
    QCOMPARE(readAll(copy), QByteArray("v2, not yet stored"));
    QCOMPARE(errorBoxes(), boxes + 1);

    // With a keep folder (the window's), the kept copy leaves the temporary
    // folder, which is wiped as a whole next, and nothing else is moved.
    m_watcher->addFile(copy, file);
    QVERIFY(writeAll(copy, "v3, not yet stored"));
    QTRY_VERIFY_WITH_TIMEOUT(errorBoxes() > boxes + 1, kTimeout);
    const QString keep = m_dir->filePath(QStringLiteral("kept"));
    m_watcher->setKeepFolder(keep);
    m_watcher->removeAll();
    QVERIFY(!QFileInfo::exists(copy));
    QCOMPARE(readAll(keep + QStringLiteral("/report.txt")), QByteArray("v3, not yet stored"));
    QCOMPARE(QFileInfo(keep).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    m_watcher->setKeepFolder(QString());
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    QVERIFY(writeAll(copy, "v2, not yet stored"));

    // Once the vault can be written again, the kept copy opened anew is
    // stored at its next save.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(aside, folder));
    QCOMPARE(vaultContent(file), QByteArray("v1"));
    m_watcher->addFile(copy, file);
    QVERIFY(writeAll(copy, "v2, not yet stored")); // the editor saves again
    QTRY_COMPARE_WITH_TIMEOUT(vaultContent(file), QByteArray("v2, not yet stored"), kTimeout);
}

void TestFileWatcher::removeAllWipesAndRemoves()
{
    VYRFile *a = addVaultFile(QStringLiteral("a.txt"), "secret a");
    VYRFile *b = addVaultFile(QStringLiteral("b.txt"), "secret b");
    VYRFile *c = addVaultFile(QStringLiteral("c.txt"), "secret c");
    QVERIFY(a && b && c);
    const QString temp = Brendle::FileUtils::tempPath();
    const QString copyA = openCopy(a, QStringLiteral("x/y/a.txt"));
    const QString copyB = openCopy(b, QStringLiteral("shared/b.txt"));
    const QString other = temp + QStringLiteral("/shared/other.txt");
    QVERIFY(writeAll(other, "not ours"));

    // A second name for copy A's bytes shows whether they were overwritten.
    const QString link = m_dir->filePath(QStringLiteral("a.link"));
    QCOMPARE(::link(QFile::encodeName(copyA).constData(), QFile::encodeName(link).constData()), 0);

    // A save whose notice has not been handled yet is stored before the wipe.
    const QString copyC = openCopy(c, QStringLiteral("c.txt"));
    QVERIFY(writeAll(copyC, "secret c, edited"));

    m_watcher->removeAll();
    QCOMPARE(vaultContent(c), QByteArray("secret c, edited"));
    QVERIFY(!QFileInfo::exists(copyA));
    QVERIFY(!QFileInfo::exists(copyB));
    QVERIFY(!QFileInfo::exists(copyC));
    QVERIFY(!QFileInfo::exists(temp + QStringLiteral("/x")));
    QVERIFY(QFileInfo::exists(other));
    QVERIFY(QFileInfo::exists(temp)); // the temporary folder itself stays
    const QByteArray leftOver = readAll(link);
    QCOMPARE(leftOver.size(), QByteArray("secret a").size());
    QVERIFY(leftOver != QByteArray("secret a"));
    QVERIFY(!m_watcher->isWatched(copyA) && !m_watcher->isWatched(copyB));
    QCOMPARE(errorBoxes(), 0);

    // Nothing watched: nothing happens.
    m_watcher->removeAll();
    QVERIFY(QFileInfo::exists(other));
}

void TestFileWatcher::sessionNamesItemsOnlyAtDebugLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("info (no -d)") << int(LogLevel::Info);
    QTest::newRow("debug (-d)") << int(LogLevel::Debug);
}

// A session of add, rename, open, edit, a second open and a save of a copy
// whose item went: without -d its log names none of the items.
void TestFileWatcher::sessionNamesItemsOnlyAtDebugLevel()
{
    QFETCH(int, level);
    const QString logFile = m_dir->filePath(QStringLiteral("session.log"));
    VYRLogger::setLogFileName(logFile);
    VYRLogger::setLevel(level);
    VYRLogger::startFileLogging();
    struct Restore {
        ~Restore()
        {
            VYRLogger::stopFileLogging();
            VYRLogger::setLevel(LogLevel::Info);
        }
    } restore;

    VYRFile *file = addVaultFile(QStringLiteral("Salary talk.txt"), "draft");
    QVERIFY(file);
    m_docs->renameItem(QStringLiteral("Salary talk.txt"), QStringLiteral("Salary talk notes.txt"));
    const QString copy = openCopy(file, QStringLiteral("Salary talk notes/Salary talk notes.txt"));
    m_watcher->addFile(copy, file);
    QVERIFY(writeAll(copy, "draft, edited"));
    m_watcher->on_fileChanged(copy);
    QCOMPARE(vaultContent(file), QByteArray("draft, edited"));
    QVERIFY(m_docs->deleteItem(QStringLiteral("Salary talk notes.txt")));
    QVERIFY(writeAll(copy, "an edit with nowhere to go"));
    m_watcher->on_fileChanged(copy);
    m_watcher->removeAll();
    VYRLogger::stopFileLogging();

    const QByteArray log = readAll(logFile);
    QVERIFY(!log.isEmpty());
    // The session went through lines that name the item when asked to.
    QCOMPARE(log.contains("Salary"), level <= LogLevel::Debug);
}

QTEST_MAIN(TestFileWatcher)
#include "tst_filewatcher.moc"
