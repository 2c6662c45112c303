/*
 * Tests the dialog that puts an earlier version of a vault file back in place, working on a real
 * vault in a temporary folder. Before each test a fresh vault with one file is built and saved;
 * helpers then add dated versions beside the live file, or the test copies it into the backup
 * archive. A test fills the dialog with those versions, clicks its restore button and compares the
 * file's content, sizes, dates and folder listing with what it expects. The dialog destroys itself
 * after a successful restore, so tests hold it in a QPointer and wait for that to turn null.
 * Message boxes block the click, so whatever answers them has to be in place beforehand.
 */
#include "appglobals.h"
#include "fakemainwindow.h"
#include "faultydevice.h"
#include "modalanswerer.h"
#include "rendercheck.h"
#include "restoteitemdialog.h"
#include "vaultfixture.h"
#include "vyrarchive.h"
#include "vyrfilewatcher.h"
#include "vyritemtrylocker.h"

#include <QMessageBox>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using Brendle::FileUtils;

namespace {
// A fixed base date in whole seconds, so dates set on files and read back can be compared exactly.
// Versions lie whole days after it and are older than content written during the run.
const QDateTime kFirst = QDateTime::fromSecsSinceEpoch(1500000000);
}

// QtTest runs initTestCase() once, and init() and cleanup() around each test and each row of its
// _data slot, so no test sees versions left by another.
class TestPreviousVersion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsOfBothArchives();
    void fileWithoutVersions();
    void clickResetsProgress();
    void restoreBringsTheVersionBack();
    void restoreCanBeUndone();
    void olderVaultAsksFirst_data();
    void olderVaultAsksFirst();
    void openedCopyFollowsTheRestore_data();
    void openedCopyFollowsTheRestore();
    void failedRestoreChangesNothing();
    void plantedLinkLeadsNowhere();
    void cancelRejects();
    void rendering();

private:
    // Makes the live file hold content and keeps a copy of it as a version
    // dated day days after kFirst; returns the version's path.
    QString keepVersion(VYRFile *file, const QByteArray &content, int day);
    // Working path handed to the VaultFixture calls that store or read content. It lies in the
    // temporary folder and so goes away with it.
    QString scratch() const { return m_dir->filePath(QStringLiteral("scratch")); }
    // Found by object name: renaming the widget in the dialog makes this return null and the tests
    // crash rather than fail.
    QTreeWidget *list(RestoteItemDialog *d) { return d->findChild<QTreeWidget *>(QStringLiteral("treeItemList")); }
    QPushButton *button(RestoteItemDialog *d, const char *name) { return d->findChild<QPushButton *>(name); }
    // Restores the row through a new dialog, as the window opens it; true
    // when the dialog closed.
    bool restoreRow(int row, VYRFileWatcher *watcher = nullptr);

    QScopedPointer<QTemporaryDir> m_dir;
    // No test uses it by name; it exists from before the vault is made until after the vault is
    // deleted.
    QScopedPointer<FakeMainWindow> m_main;
    // Owned by the test: made in init(), unloaded and deleted in cleanup().
    VYRVault *m_vault = nullptr;
    // The item at Docs/report.txt, set anew by init(). Tests go on using this pointer after
    // storing new content at the same path, so they rely on that updating the item instead of
    // replacing it.
    VYRFile *m_file = nullptr;
};

void TestPreviousVersion::initTestCase()
{
    // Both settings are made once for the whole run; init() does not renew them, so a test that
    // changed one would affect those after it.
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

void TestPreviousVersion::init()
{
    m_main.reset(new FakeMainWindow);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The global backup folder is pointed into the temporary folder, so archive paths built from
    // it stay inside the test's own files and start out empty.
    backupPath = m_dir->filePath(QStringLiteral("Backup"));
    m_vault = VaultFixture::make(nullptr, QStringLiteral("Vault"), m_dir->filePath(QStringLiteral("vault")));
    m_file = VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "current", scratch());
    QVERIFY(m_file);
    QVERIFY(VaultFixture::save(m_vault));
}

void TestPreviousVersion::cleanup()
{
    // The vault goes first, while its folder and the main window still exist; the folder is
    // removed only after that.
    m_vault->unload();
    delete m_vault;
    m_vault = nullptr;
    m_dir.reset();
    m_main.reset();
}

QString TestPreviousVersion::keepVersion(VYRFile *file, const QByteArray &content, int day)
{
    // The content goes through the live file, so the version is a copy in the vault's own stored
    // form. The live file still holds this content afterwards, which is why tests that need a
    // different current text store one after the last call.
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), content, scratch());
    const QString live = file->getFullPhysicalFileName();
    const QDateTime when = kFirst.addDays(day);
    // The version lies in the live file's folder, under a name made from the live name and the
    // date in milliseconds.
    const QString version = QFileInfo(live).absolutePath() + QLatin1Char('/')
                            + VYRArchive::versionName(QFileInfo(live).fileName(), when.toMSecsSinceEpoch());
    // The name and the file's time get the same date. setFileTime() returns 0 on success; if
    // either step fails the result is an empty string, which callers test for.
    if (!FileUtils::copyFile(live, version) || FileUtils::setFileTime(version, when) != 0)
        return QString();
    return version;
}

void TestPreviousVersion::rowsOfBothArchives()
{
    const QString live = m_file->getFullPhysicalFileName();
    // An archive copy lies under the vault's archive folder, in a subfolder named like the live
    // file's folder. The newest has the live file's name, older ones add .1 and so on.
    const QString archive = VYRArchive::archiveFolder(backupPath, m_vault->getId()) + QLatin1Char('/')
                            + QFileInfo(live).absoluteDir().dirName() + QLatin1Char('/')
                            + QFileInfo(live).fileName();
    // Copies from before the vault kept versions itself.
    QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
    QVERIFY(FileUtils::copyFile(live, archive));
    QVERIFY(FileUtils::copyFile(live, archive + QStringLiteral(".1")));
    // A number that no revision below the newer versions can have is no copy.
    QVERIFY(FileUtils::copyFile(live, archive + QStringLiteral(".2147483647")));
    // With these three versions the archive copies move down by three: the plain copy becomes
    // revision 3 and .1 becomes 3 + 1 = 4. The number 2147483647 is the largest 32-bit int, so
    // adding 3 to it would overflow; its copy must not get a row.
    QVERIFY(!keepVersion(m_file, "one", 1).isEmpty());
    QVERIFY(!keepVersion(m_file, "two", 2).isEmpty());
    QVERIFY(!keepVersion(m_file, "three", 3).isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "now", scratch());
    // A half-written temporary file beside the live one is no version.
    QVERIFY(TestFiles::writeAll(live + QStringLiteral(".tmp1"), "partial"));

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    QVERIFY(!button(dialog, "btnRestore")->isEnabled());
    dialog->fillRevisions(m_vault, m_file);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("VYR Brendle\u2122 - Restore Previous Version"));
    QTreeWidget *t = list(dialog);
    QStringList names;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        names << t->topLevelItem(i)->text(0);
    // The blank at the end is part of each row's text. Five rows also show that neither the
    // overlarge number nor the temporary file was listed.
    QCOMPARE(names, (QStringList{"report.txt (Revision 0) ", "report.txt (Revision 1) ", "report.txt (Revision 2) ",
                                 "report.txt (Revision 3) ", "report.txt (Revision 4) "}));
    // Newest first: revision 0 is the copy of day 3.
    QTreeWidgetItem *newest = t->topLevelItem(0);
    // The row carries its raw values under Qt::UserRole: the path in column 0, the size in column
    // 1 and the date in column 2.
    QCOMPARE(newest->data(2, Qt::UserRole).toDateTime(), kFirst.addDays(3));
    // The size shown is that of the stored file on disk, not of the text "three" inside it.
    const qint64 size = QFileInfo(newest->data(0, Qt::UserRole).toString()).size();
    QCOMPARE(newest->data(1, Qt::UserRole).toLongLong(), size);
    QCOMPARE(newest->text(1), FileUtils::sizeToString(size));
    QCOMPARE(newest->textAlignment(1), int(Qt::AlignRight));
    QCOMPARE(t->topLevelItem(3)->data(0, Qt::UserRole).toString(), archive);
    QCOMPARE(t->topLevelItem(4)->data(0, Qt::UserRole).toString(), archive + QStringLiteral(".1"));
    // The newest row is selected by filling the list, which is why the restore button is enabled
    // without a click.
    QCOMPARE(t->currentItem(), newest);
    QVERIFY(button(dialog, "btnRestore")->isEnabled());
    // A QPointer does not own its dialog, so one that was never closed has to be deleted by hand.
    delete dialog.data();
}

void TestPreviousVersion::fileWithoutVersions()
{
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    QCOMPARE(list(dialog)->topLevelItemCount(), 0);
    QVERIFY(!button(dialog, "btnRestore")->isEnabled());
    delete dialog.data();
}

void TestPreviousVersion::clickResetsProgress()
{
    QVERIFY(!keepVersion(m_file, "one", 1).isEmpty());
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    // The button is disabled and the bar moved by hand, to show that a click on a row undoes both.
    button(dialog, "btnRestore")->setEnabled(false);
    auto *bar = dialog->findChild<QProgressBar *>();
    bar->setValue(70);
    // The signal is emitted directly, so no mouse event or visible window is needed.
    emit list(dialog)->itemClicked(list(dialog)->topLevelItem(0), 0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(button(dialog, "btnRestore")->isEnabled());
    delete dialog.data();
}

void TestPreviousVersion::restoreBringsTheVersionBack()
{
    QVERIFY(!keepVersion(m_file, "the first draft", 1).isEmpty());
    const QString second = keepVersion(m_file, QByteArray("the second draft, longer"), 2);
    QVERIFY(!second.isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the current text", scratch());
    QVERIFY(VaultFixture::save(m_vault));
    const QDateTime newer = m_file->getModified();

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    dialog->show();
    QTreeWidget *t = list(dialog);
    // Row 0 is the newest version, the one of day 2; the check of its path below makes sure of
    // that before anything is restored.
    t->setCurrentItem(t->topLevelItem(0));
    QCOMPARE(t->currentItem()->data(0, Qt::UserRole).toString(), second);
    button(dialog, "btnRestore")->click();
    // Waits with the event loop running, so a deletion the dialog has put off can take place.
    QTRY_VERIFY(!dialog);

    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the second draft, longer"));
    const qint64 disk = QFileInfo(m_file->getFullPhysicalFileName()).size();
    QCOMPARE(m_file->storedDiskSize(), disk);
    // The stored file is 512 bytes larger than its content. The text has 24 characters, so the
    // file takes 536 bytes on disk and the item must report 536 - 512 = 24.
    QCOMPARE(m_file->storedSize(), disk - 512);
    QCOMPARE(m_file->storedSize(), qint64(qstrlen("the second draft, longer")));
    // The version's date, though older than the item's.
    QVERIFY(kFirst.addDays(2) < newer);
    // The restored item takes the version's date, even though this sets its modification time
    // back.
    QCOMPARE(m_file->getModified(), kFirst.addDays(2));
    // The live file, the two versions and the content the restore replaced.
    QCOMPARE(TestFiles::entries(QFileInfo(second).absolutePath()).size(), 4);

    // The vault was saved: a fresh load sees the restored item.
    QScopedPointer<VYRVault> again(new VYRVault(nullptr, QStringLiteral("Vault"), m_vault->getPhysicalPath(), 1,
                                                m_vault->getKey()));
    // A second vault object reads the same folder with the same key while the first is still
    // loaded, so it sees only what was written to disk. The version is read before the items are
    // loaded.
    QCOMPARE(again->readVaultVersion(), 0);
    QCOMPARE(again->load(), 0);
    auto *docs = qobject_cast<VYRItemContainer *>(again->findChild(QStringLiteral("Docs")));
    QVERIFY(docs);
    // The folder may not have been loaded along with the vault; its children can be looked up only
    // after that.
    if (!docs->isLoaded())
        QCOMPARE(docs->load(), 0);
    auto *reloaded = qobject_cast<VYRFile *>(docs->findChild(QStringLiteral("report.txt")));
    QVERIFY(reloaded);
    QCOMPARE(reloaded->storedSize(), disk - 512);
    QCOMPARE(reloaded->getModified(), kFirst.addDays(2));
    QCOMPARE(VaultFixture::content(reloaded, scratch()), QByteArray("the second draft, longer"));
    again->unload();
}

bool TestPreviousVersion::restoreRow(int row, VYRFileWatcher *watcher)
{
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    // The watcher has to be set before the click, since the restore runs from there. Null means
    // that no opened copy is being followed.
    dialog->setFileWatcher(watcher);
    dialog->show();
    QTreeWidget *t = list(dialog);
    if (row >= t->topLevelItemCount())
        return false;
    t->setCurrentItem(t->topLevelItem(row));
    button(dialog, "btnRestore")->click();
    // A dialog still there after five seconds counts as a failed restore and is deleted here. A
    // true result says only that the dialog is gone, so callers check the content themselves.
    if (!QTest::qWaitFor([&] { return !dialog; }, 5000)) {
        delete dialog.data();
        return false;
    }
    return true;
}

// The content a restore replaces is kept as the newest version first:
// restoring that one undoes the restore.
void TestPreviousVersion::restoreCanBeUndone()
{
    QVERIFY(!keepVersion(m_file, "the first draft", 1).isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the newest edit", scratch());
    // Read before the restore, which gives the live file another content and date.
    const QDateTime edited = QFileInfo(m_file->getFullPhysicalFileName()).lastModified();
    QVERIFY(restoreRow(0));
    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the first draft"));

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    QTreeWidget *t = list(dialog);
    // One row is the first draft, the other the content just replaced. The replaced one was
    // written during the run and so sorts above the draft, which is dated one day after kFirst.
    QCOMPARE(t->topLevelItemCount(), 2);
    // Dated when the replaced content was written.
    QCOMPARE(t->topLevelItem(0)->data(2, Qt::UserRole).toDateTime().toSecsSinceEpoch(), edited.toSecsSinceEpoch());
    delete dialog.data();

    QVERIFY(restoreRow(0));
    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the newest edit"));
}

// A vault before version 3 keeps no versions beside its files: the user is
// asked, and a No keeps the current content.
void TestPreviousVersion::olderVaultAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("No") << "No";
    QTest::newRow("Yes") << "Yes";
}

void TestPreviousVersion::olderVaultAsksFirst()
{
    QFETCH(QString, answer);
    const QString live = m_file->getFullPhysicalFileName();
    const QString archive = VYRArchive::archiveFolder(backupPath, m_vault->getId()) + QLatin1Char('/')
                            + QFileInfo(live).absoluteDir().dirName() + QLatin1Char('/') + QFileInfo(live).fileName();
    QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
    // The archive copy is taken while the live file still holds "current" from init(). That is the
    // content a Yes must bring back in place of "the newest edit".
    QVERIFY(FileUtils::copyFile(live, archive));
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the newest edit", scratch());
    // Lowered only after the content is stored, so just the dialog works with the older version.
    m_vault->setVersion(2);
    const QStringList before = TestFiles::entries(QFileInfo(live).absolutePath());

    ModalAnswerer answerer;
    // The answer is set before the click, because click() does not return while the question is
    // open.
    answerer.answer(answer);
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    dialog->show();
    button(dialog, "btnRestore")->click();
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts().first().contains(QStringLiteral("The current content of report.txt (modified ")),
             qPrintable(answerer.texts().first()));
    // Holds for both answers: this vault gets no copy of the replaced content, so even a Yes adds
    // no file to the folder.
    QCOMPARE(TestFiles::entries(QFileInfo(live).absolutePath()).join(' '), before.join(' '));
    if (answer == QLatin1String("No")) {
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(button(dialog, "btnRestore")->isEnabled());
        QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the newest edit"));
        delete dialog.data();
    } else {
        QTRY_VERIFY(!dialog);
        QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("current"));
    }
}

// A copy open in its program follows the restored content: neither its
// notices nor the lock write the old copy back. An edit of the copy that
// has not reached the vault yet is kept as the replaced content.
void TestPreviousVersion::openedCopyFollowsTheRestore_data()
{
    QTest::addColumn<QByteArray>("edit"); // written to the copy just before the restore
    QTest::newRow("copy as opened") << QByteArray();
    QTest::newRow("copy edited, not stored yet") << QByteArray("edited in its program");
}

void TestPreviousVersion::openedCopyFollowsTheRestore()
{
    QFETCH(QByteArray, edit);
    QVERIFY(!keepVersion(m_file, "the first draft", 1).isEmpty());
    // Stored before the copy is made, so the opened copy starts out equal to the live file.
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the newest edit", scratch());
    const QString copy = m_dir->filePath(QStringLiteral("opened/report.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    m_file->decrypt(copy);
    VYRFileWatcher watcher;
    watcher.addFile(copy, m_file);
    if (!edit.isEmpty()) {
        // A second later, as a program saves it.
        QVERIFY(TestFiles::writeAll(copy, edit));
        // The added second makes the copy's time differ from the one it had when the watcher took
        // it on, even if both writes fell within the same clock tick.
        QCOMPARE(FileUtils::setFileTime(copy, QFileInfo(copy).lastModified().addSecs(1)), 0);
    }
    // The test runs no event loop between the edit and this call, so the edit should still be only
    // in the copy when the restore begins.
    QVERIFY(restoreRow(0, &watcher));
    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the first draft"));
    // The opened copy must be rewritten too; with the old text left in it, a later save could
    // carry that back into the vault.
    QCOMPARE(TestFiles::readAll(copy), QByteArray("the first draft"));
    // The copy's notices, then the lock.
    QTest::qWait(200);
    watcher.removeAll();
    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the first draft"));
    // What the restore replaced is the newest version.
    QVERIFY(restoreRow(0));
    // Without an edit the replaced content is "the newest edit"; with one it is "edited in its
    // program", although that text had only been in the copy.
    QCOMPARE(VaultFixture::content(m_file, scratch()), edit.isEmpty() ? QByteArray("the newest edit") : edit);
}

void TestPreviousVersion::failedRestoreChangesNothing()
{
    // Must be written before the limit below applies: at 300000 bytes it is three times what the
    // limit allows. The short text stored next stays well under it.
    QVERIFY(!keepVersion(m_file, TestFiles::pattern(300000, 3), 1).isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the current text", scratch());
    const QString folder = QFileInfo(m_file->getFullPhysicalFileName()).absolutePath();
    const QStringList before = TestFiles::entries(folder);
    const qint64 size = m_file->storedSize();

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    dialog->show();
    ModalAnswerer answerer;
    {
        // The block confines the limit to the click, so the checks that follow can write their
        // files again. Without isActive() a limit that was not set would show up only as a
        // puzzling failure further down.
        ScopedFileSizeLimit limit(100000);
        QVERIFY(limit.isActive());
        button(dialog, "btnRestore")->click();
    }
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY(answerer.texts().first().startsWith(QStringLiteral("The previous version could not be restored")));
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(button(dialog, "btnRestore")->isEnabled());
    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the current text"));
    QCOMPARE(m_file->storedSize(), size);
    // An equal listing means that neither a partly written file nor a version of the current text
    // was left behind.
    QCOMPARE(TestFiles::entries(folder), before);
    delete dialog.data();
}

// A vault folder that another account can write: the content folder made
// a link to a folder outside after the versions were listed. The restore
// fails and nothing in the linked folder changes.
void TestPreviousVersion::plantedLinkLeadsNowhere()
{
    QVERIFY(!keepVersion(m_file, "the first draft", 1).isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the current text", scratch());
    const QString folder = QFileInfo(m_file->getFullPhysicalFileName()).absolutePath();

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    // The rows are listed while the folder is still a real one, so the dialog holds paths that
    // will lead through the link.
    dialog->fillRevisions(m_vault, m_file);
    dialog->show();
    const QString outside = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(outside));
    const QString moved = outside + QLatin1Char('/') + QFileInfo(folder).fileName();
    // Both places are in the temporary folder, so the rename stays on one file system. The link
    // then takes the old path, and every listed file can still be reached through it; the restore
    // has to fail because of the link, not because something is missing.
    QVERIFY(QDir().rename(folder, moved));
    QVERIFY(QFile::link(moved, folder));
    const QStringList before = TestFiles::readTree(outside);
    ModalAnswerer answerer;
    button(dialog, "btnRestore")->click();
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY(answerer.texts().first().startsWith(QStringLiteral("The previous version could not be restored")));
    QCOMPARE(TestFiles::readTree(outside), before);
    delete dialog.data();
}

void TestPreviousVersion::cancelRejects()
{
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->show();
    // The spy is set up before the click, as it counts only signals sent after it exists. The
    // dialog has no vault or file here, so cancelling must work without them.
    QSignalSpy rejected(dialog.data(), &QDialog::rejected);
    button(dialog, "btnCancel")->click();
    QCOMPARE(rejected.count(), 1);
    QTRY_VERIFY(!dialog);
}

void TestPreviousVersion::rendering()
{
    QVERIFY(!keepVersion(m_file, "one", 1).isEmpty());
    QVERIFY(!keepVersion(m_file, "two", 2).isEmpty());
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    // An empty list means that no text in the dialog is cut off.
    QCOMPARE(RenderCheck::clippedTexts(dialog), QStringList());
    RenderCheck::saveScreenshot(dialog, QStringLiteral("restoteitemdialog"));
    delete dialog.data();

    // The question of a vault that keeps no versions beside its files, in
    // both directions; No keeps the content.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        QPointer<RestoteItemDialog> asking(new RestoteItemDialog);
        asking->fillRevisions(m_vault, m_file);
        asking->show();
        m_vault->setVersion(2);
        // Replaced only if the box appears, so a missing question fails the comparison with the
        // empty string.
        QString problems = QStringLiteral("<no question>");
        // Started before the click, which blocks while the box is open. The lambda runs in the
        // box's event loop, when the locals it refers to still exist.
        QTimer::singleShot(50, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            problems = RenderCheck::clippedTexts(box).join(QLatin1Char('\n'));
            RenderCheck::saveScreenshot(box, direction == Qt::LeftToRight ? QStringLiteral("restorequestion")
                                                                          : QStringLiteral("restorequestion-rtl"));
            box->button(QMessageBox::No)->click();
        });
        button(asking, "btnRestore")->click();
        // Put back before the checks, so the next round lists its rows at version 3 again.
        m_vault->setVersion(3);
        QCOMPARE(problems, QString());
        QVERIFY(asking);
        delete asking.data();
    }
    // The direction applies to the whole application, so it is set back for whatever runs later.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The last keepVersion() call left "two" in the live file, and both questions were answered
    // with No.
    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("two"));
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestPreviousVersion)
#include "tst_previousversion.moc"
