// What a process killed in the middle of changing a vault leaves behind: a
// child process (this executable again) changes the vault and is killed at a
// chosen point, then the vault is loaded afresh here.
#include "appglobals.h"
#include "savedurability.h"
#include "testfiles.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"

#include <QtTest>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace {

const QByteArray kAlpha = "alpha content";
const QByteArray kLonger = "a much longer content that replaced the old one";

VYRVault *openVault(const QString &folder, const VYRKey &key)
{
    auto *vault = new VYRVault(nullptr, QString(), folder, 1, key);
    if (vault->readVaultVersion() != 0 || vault->load() != 0) {
        delete vault;
        return nullptr;
    }
    return vault;
}

VYRFile *fileAt(VYRVault *vault, const QString &path)
{
    QScopedPointer<VYRItemTryLocker> locker(vault->getItem(path, false, 2000));
    return locker ? qobject_cast<VYRFile *>(locker->item()) : nullptr;
}

// The child's part: change the vault as told, then die without any clean-up.
// A move of /Docs into the folder inbox of the vault in folder + "-b",
// whose index.dat cannot be replaced: the move is undone. Killed at the
// killAt-th step that puts an index in place (of the failed save, then of
// the save that writes inbox without the folder again).
[[noreturn]] void runUndoneMove(int killAt, const QString &folder, const VYRKey &key)
{
    static int steps = 0;
    static int killStep = 0;
    killStep = killAt;
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *a = openVault(folder, key);
    VYRVault *b = openVault(folder + QStringLiteral("-b"), key);
    if (!a || !b)
        ::_exit(2);
    a->setName(QStringLiteral("A"));
    b->setName(QStringLiteral("B"));
    root->attachItemLocked(a);
    root->attachItemLocked(b);
    const QString index = b->getIndexFileName();
    if (!QFile::copy(index, index + QStringLiteral(".orig")) || !QFile::remove(index)
        || !QDir().mkpath(index + QStringLiteral("/in the way")))
        ::_exit(3);
    IndexWriteBatch::setInstallStepHook([](int) {
        if (steps++ == killStep)
            std::raise(SIGKILL);
    });
    try {
        if (root->moveItem(QStringLiteral("A/Docs"), QStringLiteral("B/inbox")))
            ::_exit(5);
    } catch (const VYRException &) {
    }
    QThreadPool::globalInstance()->waitForDone();
    std::raise(SIGKILL);
    ::_exit(4);
}

[[noreturn]] void runChild(const QString &scenario, const QString &folder, const QString &keyHex,
                           const QString &source)
{
    MountType.store(MountNone);
    if (scenario.startsWith(QLatin1String("move-undo-kill-")))
        runUndoneMove(scenario.mid(15).toInt(), folder, VYRKey(keyHex));
    VYRVault *vault = openVault(folder, VYRKey(keyHex));
    if (!vault)
        ::_exit(2);
    if (scenario == "delete" || scenario == "delete-saved") {
        vault->deleteItemByPath(QStringLiteral("/Docs/a.txt"));
        vault->deleteItemByPath(QStringLiteral("/Sub"));
        if (scenario == "delete-saved" && vault->save() != 0)
            ::_exit(3);
    } else if (scenario == "replace") {
        fileAt(vault, QStringLiteral("/Docs/a.txt"))->encrypt(source);
    } else if (scenario == "add-loop") {
        // Batches of new files, each batch saved: their content is synced
        // with the index that names them, not one by one.
        const QString folder = QFileInfo(source).absolutePath() + QStringLiteral("/many");
        QDir().mkpath(folder);
        VYRItemContainer *docs = vault->getContainerByPath(QStringLiteral("/Docs"));
        for (int i = 0;; ++i) {
            const QString path = folder + QStringLiteral("/n%1-%2.txt").arg(::getpid()).arg(i);
            if (!TestFiles::writeAll(path, QByteArray(100 + i % 5000, char('a' + i % 26))))
                ::_exit(5);
            docs->addFile(path)->encrypt(path);
            if (i % 25 == 24) {
                if (vault->save() != 0)
                    ::_exit(3);
                // Tells the parent a batch is in the index.
                if (::write(STDOUT_FILENO, "SAVED\n", 6) != 6)
                    ::_exit(6);
            }
        }
    } else if (scenario.startsWith(QLatin1String("move-kill-"))) {
        // Each file moves on to the next folder; the save is killed after
        // as many index files as the scenario says were put in place.
        static int killAfter = 0;
        killAfter = scenario.mid(10).toInt();
        const QStringList files{"/Docs/a.txt", "/Sub/b.txt", "/Sub/Deep/c.txt"};
        const QStringList targets{"/Sub", "/Sub/Deep", "/Docs"};
        QList<VYRFile *> moving;
        for (const QString &path : files)
            moving << fileAt(vault, path);
        for (int i = 0; i < files.size(); ++i) {
            VYRItemContainer *from = vault->getContainerByPath(QFileInfo(files.at(i)).path());
            from->removeChild(moving.at(i));
            vault->getContainerByPath(targets.at(i))->attachItemLocked(moving.at(i));
        }
        IndexWriteBatch::setInstallStepHook([](int installed) {
            if (installed == killAfter)
                std::raise(SIGKILL);
        });
        // Below zero: once index.dat is in place too, before the renames
        // are synced.
        if (killAfter < 0)
            SaveDurability::setAfterInstallHook([] { std::raise(SIGKILL); });
        vault->save();
        ::_exit(3);
    } else if (scenario == "save-loop") {
        for (int i = 0;; ++i) {
            vault->getContainerByPath(QStringLiteral("/Sub"))->addFolder(QStringLiteral("f%1").arg(i));
            vault->save();
        }
    }
    QThreadPool::globalInstance()->waitForDone();
    std::raise(SIGKILL);
    ::_exit(4);
}

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void deletionKilledBeforeTheSave();
    void deletionKilledAfterTheSave();
    void replacementKilledBeforeTheSave();
    void killedSavesLeaveNoTemporaries();
    void killedBatchedAddsLoad();
    void interruptedRemovalsAreFinished();
    void saveKilledAmongRenamesIsFinished_data();
    void saveKilledAmongRenamesIsFinished();
    void pendingIndexListAtLoad_data();
    void pendingIndexListAtLoad();
    void undoneMoveIntoVaultKilled_data();
    void undoneMoveIntoVaultKilled();

private:
    // Runs the child; true when it was killed as planned.
    bool runChildProcess(const QString &scenario, int killAfterMs = -1);
    // Kills the child at a random moment once it has written the line.
    bool runChildUntil(const QString &scenario, const QByteArray &line);
    // Every listed file opens and holds as many bytes as its record says.
    void checkEveryItem(VYRVault *vault);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_folder;
    VYRKey m_key;
};

void TestCrashSafety::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

void TestCrashSafety::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(m_folder));
    QScopedPointer<VYRVault> vault(new VYRVault(nullptr, QStringLiteral("Crash"), m_folder, 1, m_key));
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    auto add = [&](VYRItemContainer *folder, const QString &name, const QByteArray &content) {
        const QString source = m_dir->filePath(QStringLiteral("src/") + name);
        QVERIFY(TestFiles::writeAll(source, content));
        VYRFile *file = folder->addFile(source);
        QVERIFY(file);
        file->encrypt(source);
    };
    VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYRFolder *sub = vault->addFolder(QStringLiteral("Sub"));
    VYRFolder *deep = sub->addFolder(QStringLiteral("Deep"));
    add(docs, QStringLiteral("a.txt"), kAlpha);
    add(sub, QStringLiteral("b.txt"), "bravo");
    add(deep, QStringLiteral("c.txt"), "charlie");
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    vault->unload();
}

bool TestCrashSafety::runChildUntil(const QString &scenario, const QByteArray &line)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), scenario, m_folder, m_key.toHex(), m_dir->filePath(QStringLiteral("many.txt"))});
    if (!child.waitForStarted())
        return false;
    QByteArray seen;
    while (!seen.contains(line) && child.state() == QProcess::Running) {
        child.waitForReadyRead(1000);
        seen += child.readAllStandardOutput();
        if (seen.size() > 4096)
            seen = seen.right(64);
    }
    if (!seen.contains(line)) {
        qWarning("the child ended before it wrote %s", line.constData());
        return false;
    }
    QTest::qWait(int(QRandomGenerator::global()->bounded(300)));
    child.kill();
    child.waitForFinished(30000);
    return child.exitStatus() == QProcess::CrashExit;
}

bool TestCrashSafety::runChildProcess(const QString &scenario, int killAfterMs)
{
    const QString source = m_dir->filePath(QStringLiteral("replacement.txt"));
    if (!TestFiles::writeAll(source, kLonger))
        return false;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), scenario, m_folder, m_key.toHex(), source});
    if (!child.waitForStarted())
        return false;
    if (killAfterMs >= 0) {
        QTest::qWait(killAfterMs);
        child.kill();
    }
    child.waitForFinished(30000);
    return child.exitStatus() == QProcess::CrashExit;
}

void TestCrashSafety::checkEveryItem(VYRVault *vault)
{
    QList<VYRItemContainer *> folders{vault};
    while (!folders.isEmpty()) {
        VYRItemContainer *folder = folders.takeFirst();
        QCOMPARE(folder->getCount_imp() >= 0, true); // loads the folder's index
        QVERIFY2(folder->isLoaded(), qPrintable(folder->getName()));
        for (VYRItem *item : folder->children()) {
            if (auto *sub = qobject_cast<VYRItemContainer *>(item)) {
                folders << sub;
                continue;
            }
            auto *file = qobject_cast<VYRFile *>(item);
            const QString out = m_dir->filePath(QStringLiteral("out-") + file->getName());
            try {
                file->decrypt(out);
            } catch (const VYRException &e) {
                QFAIL(qPrintable(file->getName() + QLatin1String(": ") + e.message()));
            }
            QCOMPARE(QFileInfo(out).size(), file->storedSize());
        }
    }
}

void TestCrashSafety::deletionKilledBeforeTheSave()
{
    QVERIFY(runChildProcess(QStringLiteral("delete")));
    QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
    QVERIFY(vault);
    // The deletion never reached the index: the items are back, whole.
    VYRFile *a = fileAt(vault.data(), QStringLiteral("/Docs/a.txt"));
    QVERIFY(a);
    QVERIFY(vault->getContainerByPath(QStringLiteral("/Sub/Deep")));
    checkEveryItem(vault.data());
}

void TestCrashSafety::deletionKilledAfterTheSave()
{
    QScopedPointer<VYRVault> before(openVault(m_folder, m_key));
    const QString aPhysical = fileAt(before.data(), QStringLiteral("/Docs/a.txt"))->getFullPhysicalFileName_imp();
    const QString deepIndex =
        before->getContainerByPath(QStringLiteral("/Sub/Deep"))->getIndexFilePhysicalName(false);
    before->unload();
    QVERIFY(QFile::exists(aPhysical) && QFile::exists(deepIndex));

    QVERIFY(runChildProcess(QStringLiteral("delete-saved")));
    QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
    QVERIFY(vault);
    QVERIFY(!fileAt(vault.data(), QStringLiteral("/Docs/a.txt")));
    QVERIFY(!vault->getContainerByPath(QStringLiteral("/Sub")));
    QVERIFY(!QFile::exists(aPhysical));
    QVERIFY(!QFile::exists(deepIndex));
    checkEveryItem(vault.data());
}

void TestCrashSafety::replacementKilledBeforeTheSave()
{
    QVERIFY(runChildProcess(QStringLiteral("replace")));
    QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
    QVERIFY(vault);
    VYRFile *a = fileAt(vault.data(), QStringLiteral("/Docs/a.txt"));
    QVERIFY(a);
    // The content file wins over the record, and the record is saved again.
    QCOMPARE(a->storedSize(), qint64(kLonger.size()));
    checkEveryItem(vault.data());
    QVERIFY(vault->isModified());
    QCOMPARE(vault->save(), 0);
    vault->unload();
    vault.reset(openVault(m_folder, m_key));
    QCOMPARE(fileAt(vault.data(), QStringLiteral("/Docs/a.txt"))->storedSize(), qint64(kLonger.size()));
    QVERIFY(!vault->isModified()); // the saved record needed no correction
}

void TestCrashSafety::killedSavesLeaveNoTemporaries()
{
    // Names that are not the vault's own stay, whatever they look like.
    const QStringList foreign{QStringLiteral("notes.tmp"), QStringLiteral("{not-an-id}.tmp"),
                              QStringLiteral("idx/readme.tmp")};
    for (const QString &name : foreign)
        QVERIFY(TestFiles::writeAll(m_folder + QLatin1Char('/') + name, "keep"));
    int leftBehind = 0;
    for (int round = 0; round < 6 && leftBehind == 0; ++round) {
        QVERIFY(runChildProcess(QStringLiteral("save-loop"), 300 + 40 * round));
        const QStringList files = TestFiles::entries(m_folder) + TestFiles::entries(m_folder + "/idx");
        leftBehind = files.filter(QRegularExpression(QStringLiteral("^[{0-9a-f].*\\.tmp$"))).size();
        QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
        QVERIFY(vault);
        checkEveryItem(vault.data());
    }
    if (leftBehind == 0)
        QSKIP("no kill landed inside a write");
    QStringList after = TestFiles::entries(m_folder) + TestFiles::entries(m_folder + "/idx");
    QCOMPARE(after.filter(QStringLiteral(".tmp")).size(), 3);
    for (const QString &name : foreign)
        QCOMPARE(TestFiles::readAll(m_folder + QLatin1Char('/') + name), QByteArray("keep"));
}

// Content files added in a batch are synced once, before the index that
// names them: after a kill at any moment every listed file is whole.
void TestCrashSafety::killedBatchedAddsLoad()
{
    int listed = 1;
    for (int round = 0; round < 3; ++round) {
        // Bound by the work done, not the time: a loaded machine is slow.
        QVERIFY(runChildUntil(QStringLiteral("add-loop"), "SAVED"));
        QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
        QVERIFY(vault);
        checkEveryItem(vault.data());
        const int before = listed;
        listed = vault->getContainerByPath(QStringLiteral("/Docs"))->getCount();
        // At least the batch it said was saved.
        QVERIFY2(listed >= before + 25, qPrintable(QStringLiteral("%1 after %2").arg(listed).arg(before)));
    }
}

void TestCrashSafety::interruptedRemovalsAreFinished()
{
    QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
    const QString pending = vault->getPendingRemovalFileName();
    vault->unload();
    // Files no index names any more, as a removal killed half-way leaves them.
    const QString orphan = m_folder + QStringLiteral("/ab/abababababababababababababababab");
    const QString orphanIndex = m_folder + QStringLiteral("/idx/cdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcd");
    const QString outside = m_dir->filePath(QStringLiteral("outside.txt"));
    QVERIFY(TestFiles::writeAll(orphan, "x") && TestFiles::writeAll(orphanIndex, "y")
            && TestFiles::writeAll(outside, "z"));
    QVERIFY(TestFiles::writeAll(pending, "ab/abababababababababababababababab\n"
                                         "idx/cdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcd\n"
                                         "../outside.txt\n"
                                         "/etc/passwd\n"));
    vault.reset(openVault(m_folder, m_key));
    QVERIFY(vault);
    QVERIFY(!QFile::exists(orphan));
    QVERIFY(!QFile::exists(orphanIndex));
    QVERIFY(!QFile::exists(pending));
    QCOMPARE(TestFiles::readAll(outside), QByteArray("z"));
    checkEveryItem(vault.data());
}

void TestCrashSafety::saveKilledAmongRenamesIsFinished_data()
{
    QTest::addColumn<int>("renamed");
    QTest::newRow("before the first index") << 0;
    QTest::newRow("after one index") << 1;
    QTest::newRow("after two indexes") << 2;
    QTest::newRow("after three indexes") << 3;
    QTest::newRow("after index.dat, before the renames are synced") << -1;
}

// Files moved between folders change several indexes: a kill between their
// renames must not leave a file in two folders or in none.
void TestCrashSafety::saveKilledAmongRenamesIsFinished()
{
    QFETCH(int, renamed);
    QVERIFY(runChildProcess(QStringLiteral("move-kill-%1").arg(renamed)));
    QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
    QVERIFY(vault);
    QStringList where;
    QList<VYRItemContainer *> folders{vault.data()};
    while (!folders.isEmpty()) {
        VYRItemContainer *folder = folders.takeFirst();
        folder->getCount();
        for (VYRItem *item : folder->children()) {
            if (auto *sub = qobject_cast<VYRItemContainer *>(item))
                folders << sub;
            else
                where << item->getVaultPath();
        }
    }
    where.sort();
    QCOMPARE(where, QStringList({"/Docs/c.txt", "/Sub/Deep/b.txt", "/Sub/a.txt"}));
    QVERIFY(!QFile::exists(vault->getInstallJournalFileName()));
    checkEveryItem(vault.data());
}

void TestCrashSafety::pendingIndexListAtLoad_data()
{
    // %1 the temporary's name, %2 its size, %3 the digest of the new index.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("temporaryWhole");
    QTest::addColumn<bool>("installed");
    QTest::newRow("whole list") << QByteArray("v2\n%1 %2 %3\nend 1\n") << true << true;
    QTest::newRow("cut short after its entry") << QByteArray("v2\n%1 %2 %3\n") << true << false;
    QTest::newRow("cut short in its end") << QByteArray("v2\n%1 %2 %3\nen") << true << false;
    QTest::newRow("end with a wrong count") << QByteArray("v2\n%1 %2 %3\nend 2\n") << true << false;
    QTest::newRow("cut short in its format line") << QByteArray("v") << true << false;
    QTest::newRow("emptied") << QByteArray("v2\n") << true << false;
    // A power cut: the list reached the disk, the index it names did not.
    QTest::newRow("temporary not on the disk whole") << QByteArray("v2\n%1 %2 %3\nend 1\n") << false << false;
    QTest::newRow("written whole by an earlier version") << QByteArray("%1 %2\n") << true << true;
}

// A save lists the index files it is about to put in place, then renames
// them; a kill while the list is written leaves a list without its end,
// and nothing may be put in place from it: the other indexes of that save
// were never written.
void TestCrashSafety::pendingIndexListAtLoad()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, temporaryWhole);
    QFETCH(bool, installed);
    QScopedPointer<VYRVault> vault(openVault(m_folder, m_key));
    QVERIFY(vault);
    VYRItemContainer *docs = vault->getContainerByPath(QStringLiteral("/Docs"));
    QVERIFY(docs && docs->getCount() == 1);
    const QString index = docs->getIndexFilePhysicalName(false);
    const QByteArray before = TestFiles::readAll(index);
    const QString source = m_dir->filePath(QStringLiteral("new.txt"));
    QVERIFY(TestFiles::writeAll(source, "new"));
    docs->addFile(source)->encrypt(source);
    QCOMPARE(vault->save(), 0);
    const QByteArray after = TestFiles::readAll(index);
    QVERIFY(!before.isEmpty() && after != before);
    const QString journal = vault->getInstallJournalFileName();
    vault->unload();
    vault.reset();

    // The folder's new index waits beside the old one, as a kill leaves it.
    const QString temporary = index + QStringLiteral(".tmp");
    QByteArray waiting = after;
    if (!temporaryWhole)
        waiting.fill('\0'); // its size, not its bytes
    QVERIFY(TestFiles::writeAll(index, before) && TestFiles::writeAll(temporary, waiting));
    const QString relative = temporary.mid(m_folder.size() + 1);
    const QByteArray digest = QCryptographicHash::hash(after, QCryptographicHash::Sha256).toHex();
    QVERIFY(TestFiles::writeAll(journal, QString::fromLatin1(list)
                                             .arg(relative)
                                             .arg(after.size())
                                             .arg(QString::fromLatin1(digest))
                                             .toLatin1()));

    vault.reset(openVault(m_folder, m_key));
    QVERIFY(vault);
    QCOMPARE(vault->getContainerByPath(QStringLiteral("/Docs"))->getCount(), installed ? 2 : 1);
    QCOMPARE(TestFiles::readAll(index), installed ? after : before);
    QVERIFY(!QFile::exists(temporary));
    QVERIFY(!QFile::exists(journal));
    checkEveryItem(vault.data());
}

void TestCrashSafety::undoneMoveIntoVaultKilled_data()
{
    QTest::addColumn<int>("killAt");
    // Three steps of the failed save (before the first index, after inbox
    // and after the moved folder's), two of the save that writes inbox
    // without it again; 5: killed once the move was undone.
    for (int step = 0; step <= 5; ++step)
        QTest::newRow(qPrintable(QStringLiteral("step %1").arg(step))) << step;
}

// However a move undone because the new vault cannot be written is cut
// short, the folder is in the old vault with its content, and what the new
// vault holds loads and reads.
void TestCrashSafety::undoneMoveIntoVaultKilled()
{
    QFETCH(int, killAt);
    const QString other = m_folder + QStringLiteral("-b");
    QVERIFY(QDir().mkpath(other));
    {
        QScopedPointer<VYRVault> b(new VYRVault(nullptr, QStringLiteral("B"), other, 1, m_key));
        b->setVersion(3);
        b->setId(QUuid::createUuid());
        b->setLocationType(VaultLocationLocal);
        b->setLoaded(true);
        const QString source = m_dir->filePath(QStringLiteral("src/kept.txt"));
        QVERIFY(TestFiles::writeAll(source, "kept"));
        b->addFolder(QStringLiteral("inbox"))->addFile(source)->encrypt(source);
        QCOMPARE(b->saveVaultVersion(), 0);
        QCOMPARE(b->save(), 0);
        b->unload();
    }
    QVERIFY(runChildProcess(QStringLiteral("move-undo-kill-%1").arg(killAt)));
    const QString index = other + QStringLiteral("/index.dat");
    QVERIFY(QDir(index).removeRecursively());
    QVERIFY(QFile::rename(index + QStringLiteral(".orig"), index));

    QScopedPointer<VYRVault> a(openVault(m_folder, m_key));
    QVERIFY(a);
    VYRFile *alpha = fileAt(a.data(), QStringLiteral("/Docs/a.txt"));
    QVERIFY(alpha);
    const QString out = m_dir->filePath(QStringLiteral("out-alpha"));
    alpha->decrypt(out);
    QCOMPARE(TestFiles::readAll(out), kAlpha);
    checkEveryItem(a.data());
    QScopedPointer<VYRVault> b(openVault(other, m_key));
    QVERIFY(b);
    QVERIFY(fileAt(b.data(), QStringLiteral("/inbox/kept.txt")));
    checkEveryItem(b.data());
    if (killAt == 5)
        QVERIFY(!b->getContainerByPath(QStringLiteral("/inbox/Docs")));
}

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                 QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    }
    QCoreApplication app(argc, argv);
    TestCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
