/*
 * Runs real synchronisations between a vault and folders in a temporary directory and checks what
 * the progress and status dialogs show, ask and remove. The usual path is wire, which connects
 * vault, run and dialog, then runAndWait, which runs syncFolders on the thread pool while the
 * event loop delivers its signals to the dialog. Modal questions open during that wait, so a
 * ModalAnswerer has to be given its answers beforehand. init builds a new vault, disk folder and
 * peer for each test, and cleanup lets the pool and the event queue run dry before it deletes
 * them.
 */
#include "appglobals.h"
#include "fakemainwindow.h"
#include "faultydevice.h"
#include "fileutils.h"
#include "modalanswerer.h"
#include "rendercheck.h"
#include "scopedlanguage.h"
#include "testfiles.h"
#include "utils.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrsync.h"
#include "vyrsyncprogressdialog.h"
#include "vyrsyncstatusdialog.h"
#include "vyrvault.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <algorithm>
#include <unistd.h>

using Brendle::FileUtils;

namespace {

// A whole second, so a file system that stores coarser times than Qt does not round it.
const QDateTime kBase = QDateTime::fromSecsSinceEpoch(1614834367);

// Returns true when both steps succeed. The time is set after the writing, which would otherwise
// replace it with the current time.
bool writeAt(const QString &path, const QByteArray &bytes, const QDateTime &mtime = kBase)
{
    return TestFiles::writeAll(path, bytes) && FileUtils::setFileTime(path, mtime) == 0;
}

QStringList listTexts(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestSyncDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deletionQuestions_data();
    void deletionQuestions();
    void diskRemovalTakesOnlyTheListedEntry_data();
    void diskRemovalTakesOnlyTheListedEntry();
    void confirmedFolderKeepsWhatWasNeverSynced();
    void vaultCountsOnceAllItsPeersAreDone();
    void failedRunDoesNotCountAsSuccess();
    void everyRunEndsTheDialog_data();
    void everyRunEndsTheDialog();
    void failedCopyIsNoSuccess();
    void titleCountsVaults();
    void cancelReachesTheRun_data();
    void cancelReachesTheRun();
    void repairMode();
    void statusShowsPendingListsAndRefreshes();
    void statusOfPeersOfOtherComputersKeepsRefreshing();
    void sameSecondDifferentSizeIsNotSynchronized();
    void rendering_data();
    void rendering();

private:
    QString disk(const QString &rel) const { return m_disk + QLatin1Char('/') + rel; }
    void putVault(const QString &rel, const QByteArray &content);
    // Wires a dialog to the run the way the synchronise action does.
    void wire(VYRSyncProgressDialog *dialog, VYRSync *sync, VYRVault *vault);
    // Runs a synchronisation on the pool and waits until the dialog has
    // handled everything it reported.
    int runAndWait(VYRSync *sync, VYRSyncProgressDialog *dialog);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeMainWindow> m_main;
    // Owned by the fixture: init creates it and cleanup deletes it. Runs on the pool use this bare
    // pointer, so it has to stay alive until they have ended.
    VYRVault *m_vault = nullptr;
    QString m_disk;
    int m_serial = 0;
    // Progress lines of the current test, filled by the connection made in wire.
    QStringList m_lines;
};

void TestSyncDialogs::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
    // Signals that carry a vault cross from the pool thread to the dialog as queued calls. Qt can
    // copy such arguments only if their type is registered, and drops the call otherwise.
    qRegisterMetaType<VYRVault *>();
}

void TestSyncDialogs::init()
{
    m_main.reset(new FakeMainWindow);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(folder));
    m_vault = new VYRVault(nullptr, QStringLiteral("Vault"), folder, 1, VYRKey());
    m_vault->setVersion(3);
    m_vault->setId(QUuid::createUuid());
    m_vault->setLoaded(true);
    m_disk = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(m_disk));
    // Each test starts with one peer of this computer that ties the disk folder to the vault's
    // root. Tests that need another arrangement add to it or remove it with the same four
    // arguments.
    QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), m_disk, QStringLiteral("/")), 0);
    m_lines.clear();
}

// The order matters. Runs on the pool may still use the vault, and queued signals may still carry
// its pointer, so both are finished before the vault is deleted. The directory goes after the
// vault that lives in it.
void TestSyncDialogs::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    m_vault->unload();
    delete m_vault;
    m_vault = nullptr;
    m_dir.reset();
    m_main.reset();
}

// Puts a file with the given content into the vault, creating folders on the way.
// "Project/notes.txt" finds or adds Project, writes a plain source file such as src1/notes.txt and
// encrypts that into the new entry, which takes its name from the source. A failed QVERIFY in here
// leaves this helper but not the calling test.
void TestSyncDialogs::putVault(const QString &rel, const QByteArray &content)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    VYRItemContainer *folder = m_vault;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        VYRItem *child = folder->findChild(parts.at(i));
        // An existing child that is not a container makes the cast return null, which the next
        // check reports.
        folder = child ? qobject_cast<VYRItemContainer *>(child) : folder->addFolder(parts.at(i));
        QVERIFY(folder);
    }
    const QString source = m_dir->filePath(QStringLiteral("src%1/").arg(++m_serial)) + parts.last();
    QVERIFY(writeAt(source, content));
    VYRFile *file = folder->addFile(source);
    QVERIFY(file);
    file->encrypt(source);
}

void TestSyncDialogs::wire(VYRSyncProgressDialog *dialog, VYRSync *sync, VYRVault *vault)
{
    connect(vault, &VYRVault::itemSyncProgress, dialog, &VYRSyncProgressDialog::addSyncProgress);
    // Passing this as the context makes the lambda run in the test's own thread, so m_lines is not
    // changed by the pool thread while a test reads it.
    connect(vault, &VYRVault::itemSyncProgress, this, [this](const QString &l) { m_lines << l; });
    connect(vault, &VYRVault::syncDone, dialog, &VYRSyncProgressDialog::progressComplete);
    // These are automatic connections: emitted on the pool thread, they are queued and handled in
    // the dialog's thread, which is the one allowed to touch widgets.
    connect(sync, &VYRSync::syncProgress, dialog, &VYRSyncProgressDialog::updateProgress);
    connect(sync, &VYRSync::syncItemRemove, dialog, &VYRSyncProgressDialog::syncRemoveItem);
    connect(sync, &VYRSync::syncFinished, dialog, &VYRSyncProgressDialog::syncFinished);
    // Direct, so that Cancel runs within the emission in the dialog's thread and does not wait for
    // an event loop.
    connect(dialog, &VYRSyncProgressDialog::on_Cancel, sync, &VYRSync::Cancel, Qt::DirectConnection);
}

int TestSyncDialogs::runAndWait(VYRSync *sync, VYRSyncProgressDialog *dialog)
{
    // The run reports its end before it returns; a spy would be filled on
    // the pool thread while this one reads it.
    QFuture<int> future = QtConcurrent::run(sync, &VYRSync::syncFolders, m_vault);
    // qWaitFor keeps the event loop turning, so dialog slots and modal questions are served while
    // the run goes on; a blocking wait would hold them up. After 20 seconds the result is -1,
    // which matches neither the 0 nor the 1 that the tests expect.
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 20000))
        return -1;
    // Queued deliveries to the dialog.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    Q_UNUSED(dialog)
    return future.result();
}

// ---- deletion questions

void TestSyncDialogs::deletionQuestions_data()
{
    // The answers in the order the questions come: the vault list (deepest
    // first, then by name), then the disk list.
    QTest::addColumn<QStringList>("answers"); // "D" delete, "K" keep, "+" ticks the box
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("leftInVault");
    QTest::addColumn<QStringList>("leftOnDisk");

    const QStringList all{QStringLiteral("d1.txt"), QStringLiteral("d2.txt")};
    // Four candidates and no ticked box, so four questions: v1 and v2 from the vault list, then d1
    // and d2 from the disk list.
    QTest::newRow("delete all") << QStringList{"D", "D", "D", "D"} << 4 << QStringList() << QStringList();
    QTest::newRow("keep all") << QStringList{"K", "K", "K", "K"} << 4
                              << QStringList{"v1.txt", "v2.txt"} << all;
    // "K+" on v1 also settles v2, but not the disk list, where d1 and d2 are still asked about: 1
    // + 2 = 3 questions.
    QTest::newRow("remembered keep covers its list only")
        << QStringList{"K+", "D", "D"} << 3 << QStringList{"v1.txt", "v2.txt"} << QStringList();
    // v1 is deleted, v2 is kept, and "D+" on d1 settles d2 as well: 2 + 1 = 3 questions.
    QTest::newRow("remembered delete on disk") << QStringList{"D", "K", "D+"} << 3
                                               << QStringList{"v2.txt"} << QStringList();
}

void TestSyncDialogs::deletionQuestions()
{
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, leftInVault);
    QFETCH(QStringList, leftOnDisk);

    putVault(QStringLiteral("v1.txt"), "one");
    putVault(QStringLiteral("v2.txt"), "two");
    QVERIFY(writeAt(disk("d1.txt"), "disk one"));
    QVERIFY(writeAt(disk("d2.txt"), "disk two"));
    {
        // The first run copies both ways, so all four files exist on both sides and are known as
        // synchronised. Without it, a file missing on one side would look new on the other and be
        // copied instead of asked about.
        VYRSync first;
        QCOMPARE(first.syncFolders(m_vault), 0);
    }
    // Deleted on one side since the last run: candidates for the other.
    QVERIFY(QFile::remove(disk("v1.txt")) && QFile::remove(disk("v2.txt")));
    QVERIFY(m_vault->deleteItemByPath(QStringLiteral("/d1.txt")));
    QVERIFY(m_vault->deleteItemByPath(QStringLiteral("/d2.txt")));

    VYRSync sync;
    auto *dialog = new VYRSyncProgressDialog(nullptr, 1);
    wire(dialog, &sync, m_vault);
    dialog->show();
    // Turns null if the dialog gets deleted on closing, so the later checks and the final delete
    // hold in both cases.
    QPointer<VYRSyncProgressDialog> guard(dialog);
    ModalAnswerer answerer;
    // Queued before the run, in the order the boxes will open. The second argument ticks the box
    // that remembers the answer.
    for (const QString &a : answers)
        answerer.answer(a.startsWith(QLatin1Char('D')) ? QStringLiteral("Delete") : QStringLiteral("Don't Delete"),
                        a.endsWith(QLatin1Char('+')));
    // Answers the completion message, which follows the last question.
    answerer.answer(QStringLiteral("OK"));
    QSignalSpy done(m_vault, &VYRVault::syncDone);
    QCOMPARE(runAndWait(&sync, dialog), 0);
    QTRY_COMPARE(done.count(), 1);

    const QStringList texts = answerer.texts();
    // One text for each question and one for the completion message.
    QCOMPARE(texts.size(), questions + 1);
    QVERIFY(texts.first().contains(QStringLiteral("permanently deleted")));
    QVERIFY(texts.first().endsWith(QStringLiteral(" /v1.txt")));
    // The part of a record before the first "|" is the title of the box.
    QCOMPARE(answerer.seen().first().section(QLatin1Char('|'), 0, 0),
             QStringLiteral("VYR Brendle\u2122 - File Deletion Verification"));
    QCOMPARE(texts.last(), QStringLiteral("Synchronization completed successfully."));
    QTRY_VERIFY(!guard || !guard->isVisible());
    QVERIFY(m_lines.contains(QStringLiteral("Done")));

    // Collected in a fixed order, so that it can be compared directly with the list in the data
    // row.
    QStringList inVault;
    for (const QString &name : {QStringLiteral("v1.txt"), QStringLiteral("v2.txt")})
        if (VYRSync::findVaultItem(m_vault, QLatin1Char('/') + name))
            inVault << name;
    QCOMPARE(inVault, leftInVault);
    const QStringList all{QStringLiteral("d1.txt"), QStringLiteral("d2.txt")};
    QStringList onDisk;
    for (const QString &name : all)
        if (QFileInfo::exists(disk(name)))
            onDisk << name;
    QCOMPARE(onDisk, leftOnDisk);
    // Harmless when the dialog is already gone, since deleting null does nothing.
    delete guard.data();
}

// ---- removal of one confirmed disk entry

void TestSyncDialogs::diskRemovalTakesOnlyTheListedEntry_data()
{
    QTest::addColumn<QString>("listed"); // below the peer folder unless absolute
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");

    // A leading "@" places a path beside the peer folder instead of below it: this one becomes
    // outside/precious.txt in the temporary directory.
    const QString outside = QStringLiteral("@outside/precious.txt");
    QTest::newRow("file") << "a.txt" << int(VYRSyncProgressDialog::DiskRemoved) << QStringList{"a.txt"}
                          << QStringList{outside};
    // The link itself is the listed entry and goes; the folder it points to and the file in there
    // stay.
    QTest::newRow("link to a folder elsewhere")
        << "link" << int(VYRSyncProgressDialog::DiskRemoved) << QStringList{"link"} << QStringList{outside};
    // A listed folder is not removed together with its content. Default directory listings leave
    // out hidden names, so a simple check for emptiness would miss .git.
    QTest::newRow("folder with a hidden entry")
        << "full" << int(VYRSyncProgressDialog::DiskNotEmpty) << QStringList() << QStringList{"full/.git/config"};
    QTest::newRow("empty folder") << "empty" << int(VYRSyncProgressDialog::DiskRemoved) << QStringList{"empty"}
                                  << QStringList();
    // The text of the path lies below the peer folder, but following the link leads out of it. The
    // decision has to rest on the resolved location.
    QTest::newRow("through a linked folder")
        << "link/precious.txt" << int(VYRSyncProgressDialog::DiskOutsidePeer) << QStringList() << QStringList{outside};
    // The first ".." leads from full back to disk, the second to the temporary directory, so the
    // path ends up in outside.
    QTest::newRow("dot-dot") << "full/../../outside/precious.txt" << int(VYRSyncProgressDialog::DiskOutsidePeer)
                             << QStringList() << QStringList{outside};
    // "disk2" begins with "disk", so comparing prefixes without the separator would take it for
    // part of the peer.
    QTest::newRow("sibling with the same prefix")
        << "@disk2/b.txt" << int(VYRSyncProgressDialog::DiskOutsidePeer) << QStringList() << QStringList{"@disk2/b.txt"};
    QTest::newRow("the peer folder itself") << "@disk" << int(VYRSyncProgressDialog::DiskOutsidePeer)
                                            << QStringList() << QStringList{"a.txt"};
    // A missing entry has a result of its own, distinct from a refusal.
    QTest::newRow("already gone") << "nothing.txt" << int(VYRSyncProgressDialog::DiskMissing) << QStringList()
                                  << QStringList{"a.txt"};
}

void TestSyncDialogs::diskRemovalTakesOnlyTheListedEntry()
{
    QFETCH(QString, listed);
    QFETCH(int, expected);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);

    const QString root = m_dir->path();
    // Used for the data of both lists as well as for listed paths with "@"; other names are taken
    // as relative to the peer folder.
    auto resolve = [&](const QString &rel) {
        return rel.startsWith(QLatin1Char('@')) ? root + QLatin1Char('/') + rel.mid(1) : disk(rel);
    };
    QVERIFY(TestFiles::writeAll(root + "/outside/precious.txt", "keep me"));
    QVERIFY(TestFiles::writeAll(root + "/disk2/b.txt", "b"));
    QVERIFY(TestFiles::writeAll(disk("a.txt"), "a"));
    QVERIFY(TestFiles::writeAll(disk("full/.git/config"), "hidden"));
    QVERIFY(QDir().mkpath(disk("empty")));
    QCOMPARE(::symlink(QFile::encodeName(root + "/outside").constData(), QFile::encodeName(disk("link")).constData()), 0);

    const QString path = listed.startsWith(QLatin1Char('@')) ? resolve(listed) : m_disk + QLatin1Char('/') + listed;
    QCOMPARE(int(VYRSyncProgressDialog::removeListedDiskPath(path, QStringList{m_disk})), expected);
    for (const QString &g : gone) {
        const QFileInfo info(resolve(g));
        // exists() follows links, so a link left behind with a missing target would count as gone.
        // isSymLink() catches that case.
        QVERIFY2(!info.exists() && !info.isSymLink(), qPrintable(g));
    }
    for (const QString &k : kept)
        QVERIFY2(QFileInfo::exists(resolve(k)), qPrintable(k));
}

void TestSyncDialogs::confirmedFolderKeepsWhatWasNeverSynced()
{
    putVault(QStringLiteral("Project/notes.txt"), "notes");
    {
        VYRSync first;
        QCOMPARE(first.syncFolders(m_vault), 0);
    }
    QVERIFY(QFileInfo::exists(disk("Project/notes.txt")));
    // Hidden entries are never synchronised, so the vault knows nothing of them.
    QVERIFY(TestFiles::writeAll(disk("Project/.git/HEAD"), "ref"));
    // Removing the folder in the vault makes both Project and its file on disk candidates for
    // deletion, while .git is not listed.
    QVERIFY(m_vault->deleteItemByPath(QStringLiteral("/Project")));

    VYRSync sync;
    QScopedPointer<VYRSyncProgressDialog> dialog(new VYRSyncProgressDialog(nullptr, 1));
    wire(dialog.data(), &sync, m_vault);
    ModalAnswerer answerer;
    // The remembered answer covers the rest of the list. The file is asked about first, as the
    // deeper entry, and its folder follows without a question, which leaves one question and the
    // completion message.
    answerer.answer(QStringLiteral("Delete"), true);
    answerer.answer(QStringLiteral("OK"));
    QCOMPARE(runAndWait(&sync, dialog.data()), 0);
    QTRY_COMPARE(answerer.texts().size(), 2);
    QVERIFY(answerer.texts().first().endsWith(disk("Project/notes.txt")));
    QVERIFY(!QFileInfo::exists(disk("Project/notes.txt")));
    QCOMPARE(TestFiles::readAll(disk("Project/.git/HEAD")), QByteArray("ref"));
    // Confirming the folder does not force it: with .git still inside, it is kept and the log says
    // so.
    QVERIFY(m_lines.contains(QStringLiteral("Folder %1 is not empty and was kept").arg(disk("Project"))));
}

// ---- completion

void TestSyncDialogs::vaultCountsOnceAllItsPeersAreDone()
{
    const QString second = m_dir->filePath(QStringLiteral("disk-b"));
    QVERIFY(QDir().mkpath(second));
    // The second peer shares the vault's root with the first, so one vault has two folders to
    // synchronise within a single run.
    QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), second, QStringLiteral("/")), 0);
    QVERIFY(writeAt(disk("a.txt"), "a"));

    VYRSync sync;
    QPointer<VYRSyncProgressDialog> dialog(new VYRSyncProgressDialog(nullptr, 1));
    wire(dialog.data(), &sync, m_vault);
    dialog->show();
    QSignalSpy removes(&sync, &VYRSync::syncItemRemove);
    QSignalSpy done(m_vault, &VYRVault::syncDone);
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));
    QCOMPARE(runAndWait(&sync, dialog.data()), 0);
    // The run reports removals once per peer, but the vault is done once. Counting by peer would
    // end a dialog made for one vault too early.
    QCOMPARE(removes.count(), 2);
    QTRY_COMPARE(done.count(), 1);
    // The second peer ran to its end: it received the file from the vault.
    QVERIFY(!sync.isCancelled());
    // The file started on the first disk, so it can have reached the second one only by way of the
    // vault.
    QCOMPARE(TestFiles::readAll(second + "/a.txt"), QByteArray("a"));
    QTRY_COMPARE(answerer.texts(), QStringList{QStringLiteral("Synchronization completed successfully.")});
    QVERIFY(dialog);
    QCOMPARE(dialog->completedCount(), 1);
    delete dialog.data();
}

void TestSyncDialogs::failedRunDoesNotCountAsSuccess()
{
    // Takes away the peer's folder while the vault still lists the peer, which makes the run
    // return 1.
    QVERIFY(QDir(m_disk).removeRecursively());
    VYRSync sync;
    QScopedPointer<VYRSyncProgressDialog> dialog(new VYRSyncProgressDialog(nullptr, 1));
    wire(dialog.data(), &sync, m_vault);
    dialog->show();
    ModalAnswerer answerer;
    QCOMPARE(runAndWait(&sync, dialog.data()), 1);
    // The run has ended, so the window does too, with a warning and not
    // with the success message; it stays open on its log.
    QTRY_COMPARE(answerer.texts(),
                 QStringList{QStringLiteral("Synchronization could not be completed. The list shows why.")});
    // Counts vaults whose run has ended, whether it succeeded or not. Otherwise the dialog would
    // wait for a final message that does not come.
    QCOMPARE(dialog->completedCount(), 1);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Close"));
    QVERIFY(dialog->findChild<QPlainTextEdit *>()->toPlainText().contains(
        QStringLiteral("Sync failed: the peer does not exist")));
}

void TestSyncDialogs::everyRunEndsTheDialog_data()
{
    QTest::addColumn<bool>("firstHasPeer");   // the fixture's vault keeps its peer
    QTest::addColumn<bool>("firstFails");     // its disk folder is gone
    QTest::addColumn<bool>("second");         // a second vault, without a peer
    QTest::addColumn<bool>("success");
    QTest::newRow("one vault without a peer") << false << false << false << true;
    QTest::newRow("two vaults, one without a peer") << true << false << true << true;
    QTest::newRow("two vaults without a peer") << false << false << true << true;
    // One failure among several vaults is enough for the warning, even though the other one had
    // nothing to do.
    QTest::newRow("a failed vault and one without a peer") << true << true << true << false;
}

// However little a vault had to do, its run ends and counts: the window
// always reaches its final message.
void TestSyncDialogs::everyRunEndsTheDialog()
{
    QFETCH(bool, firstHasPeer);
    QFETCH(bool, firstFails);
    QFETCH(bool, second);
    QFETCH(bool, success);
    if (!firstHasPeer)
        QCOMPARE(VYRSync::delSyncPeer(m_vault, Utils::getHostName(), m_disk, QStringLiteral("/")), 0);
    if (firstFails)
        QVERIFY(QDir(m_disk).removeRecursively());
    else
        QVERIFY(writeAt(disk("a.txt"), "a"));
    const QString otherFolder = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(otherFolder));
    // Created in all data rows but handed to the run in those with a second vault.
    QScopedPointer<VYRVault> other(new VYRVault(nullptr, QStringLiteral("Other"), otherFolder, 1, VYRKey()));
    other->setVersion(3);
    other->setId(QUuid::createUuid());
    other->setLoaded(true);
    QList<VYRVault *> vaults{m_vault};
    if (second)
        vaults << other.data();

    VYRSync sync;
    QPointer<VYRSyncProgressDialog> dialog(new VYRSyncProgressDialog(nullptr, vaults.size()));
    wire(dialog.data(), &sync, m_vault);
    // The signals of sync are already connected by wire and serve both vaults. Calling wire again
    // would connect them twice and deliver each report twice, so only the second vault's own
    // signals are added.
    if (second) {
        connect(other.data(), &VYRVault::itemSyncProgress, dialog.data(), &VYRSyncProgressDialog::addSyncProgress);
        connect(other.data(), &VYRVault::syncDone, dialog.data(), &VYRSyncProgressDialog::progressComplete);
    }
    dialog->show();
    ModalAnswerer answerer;
    QList<QFuture<int>> runs;
    // Both vaults are run at the same time through one VYRSync. The pointer is captured by value
    // because the loop variable changes before the pool gets to it; sync is captured by reference
    // and stays alive until all the runs have finished.
    for (VYRVault *vault : qAsConst(vaults))
        runs << QtConcurrent::run([&sync, vault] { return sync.syncFolders(vault); });
    // Waits with the event loop turning, so the dialog can handle the reports as they come in.
    QTRY_VERIFY(std::all_of(runs.begin(), runs.end(), [](const QFuture<int> &f) { return f.isFinished(); }));
    QTRY_COMPARE(answerer.texts().size(), 1);
    QCOMPARE(answerer.texts().first(), success ? QStringLiteral("Synchronization completed successfully.")
                                               : QStringLiteral("Synchronization could not be completed. "
                                                                "The list shows why."));
    QVERIFY(dialog);
    // Failed vaults count too, so the total matches the number of vaults in all four rows.
    QCOMPARE(dialog->completedCount(), vaults.size());
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Close"));
    // A success closes the window; a failure leaves it open on its log.
    QTRY_COMPARE(dialog->isVisible(), !success);
    if (firstHasPeer && !firstFails)
        QVERIFY(VYRSync::findVaultItem(m_vault, QStringLiteral("/a.txt")));
    // No pool thread may still be using the dialog's signals or the second vault when these go.
    QThreadPool::globalInstance()->waitForDone();
    delete dialog.data();
    other->unload();
}

void TestSyncDialogs::failedCopyIsNoSuccess()
{
    QVERIFY(writeAt(disk("small.txt"), "small"));
    // 300000 bytes exceed the limit of 100000 set below, while the five bytes of small.txt fit.
    // One copy therefore fails and the other succeeds within the same run.
    QVERIFY(writeAt(disk("big.bin"), TestFiles::pattern(300000, 9)));
    VYRSync sync;
    QScopedPointer<VYRSyncProgressDialog> dialog(new VYRSyncProgressDialog(nullptr, 1));
    wire(dialog.data(), &sync, m_vault);
    dialog->show();
    QSignalSpy finished(&sync, &VYRSync::syncFinished);
    ModalAnswerer answerer;
    {
        // The vault's disk is full for the big file.
        ScopedFileSizeLimit limit(100000);
        // If the limit could not be set, the big file would be copied and the test would prove
        // nothing.
        QVERIFY(limit.isActive());
        // A failed copy does not make the run itself fail: it still returns 0, and the incomplete
        // result is found in the signal's second argument. The limit ends with this block, before
        // anything else is written.
        QCOMPARE(runAndWait(&sync, dialog.data()), 0);
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toInt(), VYRSync::RunIncomplete);
    QTRY_COMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts().first().startsWith(QStringLiteral("Synchronization completed, but")),
             qPrintable(answerer.texts().first()));
    QCOMPARE(dialog->completedCount(), 1);
    // Open on its log, which names the copy that failed.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QPlainTextEdit *>()->toPlainText().contains(QStringLiteral("Copy of big.bin failed")));
    QVERIFY(VYRSync::findVaultItem(m_vault, QStringLiteral("/small.txt")));
    // The failed file must not leave an entry behind in the vault that would pass for a
    // synchronised one.
    QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/big.bin")));
}

void TestSyncDialogs::titleCountsVaults()
{
    VYRSyncProgressDialog one(nullptr, 1);
    QCOMPARE(one.windowTitle(), QStringLiteral("VYR Brendle\u2122 - Synchronization"));
    QCOMPARE(one.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));

    VYRSyncProgressDialog three(nullptr, 3);
    auto *label = three.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(three.windowTitle(), QStringLiteral("Synchronizing vault 1 of 3"));
    // Reports the first of three vaults as done, which moves title and label on from 1 to 2.
    three.progressComplete();
    QCOMPARE(three.windowTitle(), QStringLiteral("Synchronizing vault 2 of 3"));
    QCOMPARE(label->text(), QStringLiteral("Synchronizing vault 2 of 3"));

    // An empty line says nothing was synchronised.
    three.addSyncProgress(QString());
    three.addSyncProgress(QStringLiteral("next"));
    // The empty line became the sentence followed by a blank line, and each entry ends with a line
    // break, so "next" is followed by one as well.
    QCOMPARE(three.findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("No items is synced\n\nnext\n"));
}

void TestSyncDialogs::cancelReachesTheRun_data()
{
    QTest::addColumn<bool>("repair");
    QTest::addColumn<bool>("byDestructor");
    QTest::newRow("button") << false << false;
    QTest::newRow("closing") << false << true;
    QTest::newRow("repair button") << true << false;
}

// Checks where a cancel goes. The button and the dialog's destruction both emit on_Cancel, which
// sets the run's cancelled state; in repair mode the button emits cancelRepair instead and leaves
// sync untouched.
void TestSyncDialogs::cancelReachesTheRun()
{
    QFETCH(bool, repair);
    QFETCH(bool, byDestructor);
    VYRSync sync;
    auto *dialog = new VYRSyncProgressDialog(nullptr, 1);
    connect(dialog, &VYRSyncProgressDialog::on_Cancel, &sync, &VYRSync::Cancel);
    // The spy keeps its count after the dialog is deleted, so it can be read in the destructor
    // case too.
    QSignalSpy repairCancels(dialog, &VYRSyncProgressDialog::cancelRepair);
    if (repair)
        dialog->setRepairMode(QStringLiteral("Repair"));
    dialog->show();
    if (byDestructor)
        delete dialog;
    else
        dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(sync.isCancelled(), !repair);
    QCOMPARE(repairCancels.count(), repair ? 1 : 0);
    if (!byDestructor) {
        QVERIFY(!dialog->isVisible());
        delete dialog;
    }
    // A cancelled service's next run stops at once.
    if (!repair) {
        QVERIFY(writeAt(disk("late.txt"), "late"));
        // The cancelled state stays with the object: the run started afterwards returns 1 and
        // copies nothing.
        QCOMPARE(sync.syncFolders(m_vault), 1);
        QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/late.txt")));
    }
}

void TestSyncDialogs::repairMode()
{
    VYRSyncProgressDialog dialog(nullptr, 1);
    dialog.setRepairMode(QStringLiteral("Repair vault"));
    // Shown before the checks because isVisible() is false for any child of a hidden window, which
    // would let the progress bar check pass for the wrong reason.
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Repair vault"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Repair vault:"));
    QVERIFY(!dialog.findChild<QProgressBar *>()->isVisible());
    // Has to exist before progressComplete(), as the message box opens within that call.
    ModalAnswerer answerer;
    dialog.progressComplete();
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Repair completed successfully.")});
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Close"));
    QVERIFY(!dialog.isVisible());
}

// ---- status dialog

void TestSyncDialogs::statusShowsPendingListsAndRefreshes()
{
    VYRSync sync;
    VYRSyncStatusDialog dialog(nullptr, m_vault, &sync);
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // The Retry button of the box serves as Refresh under a changed text, so it is looked up by
    // its standard role.
    QPushButton *refresh = box->button(QDialogButtonBox::Retry);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("VYR Brendle\u2122 - Vault Vault synchronization status"));
    QCOMPARE(refresh->text(), QStringLiteral("Refresh"));
    // Vault and disk are both empty at this point, so there is nothing to list.
    QCOMPARE(listTexts(list), QStringList{QStringLiteral("Vault is synchronized")});

    QVERIFY(writeAt(disk("new on disk.txt"), "d"));
    // Creates two pending entries, the folder Docs and the file in it; the list names the folder
    // first.
    putVault(QStringLiteral("Docs/new in vault.txt"), "v");
    QSignalSpy scans(m_vault, &VYRVault::itemSyncScan);
    refresh->click();
    // Refresh has the accept role, yet the dialog stays open.
    QVERIFY(dialog.isVisible());
    // The scan reports back later, so its signal and the redrawn list are both waited for.
    QTRY_COMPARE(scans.count(), 1);
    QTRY_COMPARE(listTexts(list),
                 (QStringList{QStringLiteral("Items to be copied from Vault to Disk:"), QStringLiteral("Docs"),
                              QStringLiteral("Docs/new in vault.txt"),
                              QStringLiteral("Items to be copied from Disk to Vault:"),
                              QStringLiteral("new on disk.txt")}));

    // A scan started elsewhere redraws the dialog too.
    {
        VYRSync other;
        // Copies what is pending in both directions, so that the scan after it finds the two sides
        // equal. The dialog hears of it through the vault, since it knows nothing of this second
        // VYRSync.
        QCOMPARE(other.syncFolders(m_vault), 0);
        QCOMPARE(other.scanVault(m_vault), 0);
    }
    QTRY_COMPARE(listTexts(list), QStringList{QStringLiteral("Vault is synchronized")});

    box->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog.isVisible());
    // Close rejects the dialog, so a caller can't mistake it for an accepted one.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSyncDialogs::statusOfPeersOfOtherComputersKeepsRefreshing()
{
    QCOMPARE(VYRSync::delSyncPeer(m_vault, Utils::getHostName(), m_disk, QStringLiteral("/")), 0);
    // Same folder and vault path, but under another computer's name, so the vault has a peer while
    // none belongs to this host.
    QCOMPARE(VYRSync::addSyncPeer(m_vault, QStringLiteral("another-computer"), m_disk, QStringLiteral("/")), 0);
    VYRSync sync;
    VYRSyncStatusDialog dialog(nullptr, m_vault, &sync);
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QSignalSpy scans(m_vault, &VYRVault::itemSyncScan);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Retry)->click();
    // The test is for a signal that does not come. A retrying comparison with 0 would pass at
    // once, so the pool and the event queue are emptied first.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(scans.count(), 0);
    // The list is redrawn when a scan reports. With no report, the text set by the click stays.
    QCOMPARE(listTexts(list), QStringList{QStringLiteral("Refreshing...")});
}

// Both sides of a file changed within one second: neither is newer, so
// nothing is copied, but the two differ in size and are not "synchronized".
// The run ends with a warning and names the file; Sync Status lists it.
void TestSyncDialogs::sameSecondDifferentSizeIsNotSynchronized()
{
    putVault(QStringLiteral("both.txt"), "changed in the vault");
    auto *file = qobject_cast<VYRFile *>(VYRSync::findVaultItem(m_vault, QStringLiteral("/both.txt")));
    QVERIFY(file);
    // Gives the disk copy the vault file's own time, so the contents differ in size, 20 characters
    // against 7, but neither is newer.
    QVERIFY(writeAt(disk("both.txt"), "on disk", file->getModified()));

    VYRSync sync;
    QScopedPointer<VYRSyncProgressDialog> dialog(new VYRSyncProgressDialog(nullptr, 1));
    wire(dialog.data(), &sync, m_vault);
    dialog->show();
    ModalAnswerer answerer;
    QCOMPARE(runAndWait(&sync, dialog.data()), 0);
    QTRY_COMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts().first().startsWith(QStringLiteral("Synchronization completed, but")),
             qPrintable(answerer.texts().first()));
    QVERIFY(dialog->isVisible());
    const QString log = dialog->findChild<QPlainTextEdit *>()->toPlainText();
    QVERIFY2(log.contains(QStringLiteral("Not copied: both.txt differs between the vault and the disk")),
             qPrintable(log));
    // The disk side still has its own content: without a newer side, the run must not overwrite
    // either.
    QCOMPARE(TestFiles::readAll(disk("both.txt")), QByteArray("on disk"));
    RenderCheck::saveScreenshot(dialog.data(), QStringLiteral("syncprogress-samesecond"));

    VYRSyncStatusDialog status(nullptr, m_vault, &sync);
    status.show();
    auto *list = status.findChild<QListWidget *>(QStringLiteral("listWidget"));
    // The scan has to find the difference by itself, as the status window does not take it from
    // the log of the run.
    status.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Retry)->click();
    QTRY_COMPARE(listTexts(list),
                 (QStringList{QStringLiteral("Items that differ, dated the same on both sides (not copied):"),
                              QStringLiteral("both.txt")}));
    QCOMPARE(RenderCheck::clippedTexts(&status), QStringList());
    RenderCheck::saveScreenshot(&status, QStringLiteral("syncstatus-samesecond"));
    // The layout direction applies to the whole application, so it is set back below; otherwise
    // the tests that follow would be laid out mirrored.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    RenderCheck::saveScreenshot(&status, QStringLiteral("syncstatus-samesecond-rtl"));
    RenderCheck::saveScreenshot(dialog.data(), QStringLiteral("syncprogress-samesecond-rtl"));
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestSyncDialogs::rendering_data()
{
    QTest::addColumn<QString>("code");
    // An empty code stands for English and adds no suffix to the names of the screenshots.
    QTest::newRow("English") << QString();
    for (const QString &code : ScopedLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestSyncDialogs::rendering()
{
    // Each window and the deletion question in every language.
    QFETCH(QString, code);
    // Holds the language for as long as it is in scope, so it is created before the windows whose
    // texts it affects.
    const ScopedLanguage language(code);
    QVERIFY(language.isValid(code));
    const QString suffix = code.isEmpty() ? code : QLatin1Char('-') + code;
    VYRSyncProgressDialog progress(nullptr, 3);
    progress.addSyncProgress(QStringLiteral("Starting synchronization on host /home/user/Documents to /"));
    progress.updateProgress(40);
    QCOMPARE(RenderCheck::clippedTexts(&progress), QStringList());
    RenderCheck::saveScreenshot(&progress, QStringLiteral("syncprogressdialog") + suffix);

    putVault(QStringLiteral("report.txt"), "r");
    // Scanned before the status dialog is built, so that it opens with a pending entry to draw
    // rather than the short message for a synchronised vault.
    QCOMPARE(VYRSync().scanVault(m_vault), 0);
    VYRSync sync;
    VYRSyncStatusDialog status(nullptr, m_vault, &sync);
    QCOMPARE(RenderCheck::clippedTexts(&status), QStringList());
    RenderCheck::saveScreenshot(&status, QStringLiteral("syncstatusdialog") + suffix);

    // The deletion question with its check box among the buttons.
    VYRSyncProgressDialog asking(nullptr, 1);
    QString problems;
    // The question opens inside syncRemoveItem(), which does not return until it is answered. The
    // timer is therefore started first and fires within the box's own event loop.
    QTimer::singleShot(50, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        problems = RenderCheck::clippedTexts(box).join(QLatin1Char('\n'));
        RenderCheck::saveScreenshot(box, QStringLiteral("syncdeletequestion") + suffix);
        // The button text changes with the language, so it is compared with the translation from
        // the dialog's own context.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QCoreApplication::translate("VYRSyncProgressDialog", "Don't Delete"))
                b->click();
    });
    // The disk list is empty and the vault list has one entry, so a single question is asked and
    // one click ends the call.
    asking.syncRemoveItem(m_vault, 0, QStringList{QStringLiteral("/report.txt")}, QStringList());
    QCOMPARE(problems, QString());
    QVERIFY(VYRSync::findVaultItem(m_vault, QStringLiteral("/report.txt")));

    // The warning that ends a failed run, over the window left open.
    VYRSyncProgressDialog ending(nullptr, 1);
    ending.show();
    // Shows whether the box was found at all. A warning without clipped texts sets this to the
    // empty string; if none appears, the marker stays and the comparison below fails.
    QString warning = QStringLiteral("<none>");
    QTimer::singleShot(50, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        warning = RenderCheck::clippedTexts(box).join(QLatin1Char('\n'));
        RenderCheck::saveScreenshot(box, QStringLiteral("syncfailedwarning") + suffix);
        box->accept();
    });
    // A result of 1 is what a failed run returns. With one vault to wait for, it brings up the
    // final warning at once, and accepting that leaves the window open.
    ending.syncFinished(m_vault, 1);
    QCOMPARE(warning, QString());
    QVERIFY(ending.isVisible());
}

QTEST_MAIN(TestSyncDialogs)
#include "tst_syncdialogs.moc"
