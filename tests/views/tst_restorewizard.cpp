/*
 * Drives the restore wizard page by page against real vaults and backups in a temporary folder and
 * checks both the pages and what is left on disk. Most tests list a vault, back it up, walk to the
 * confirmation page and press Restore; then either the vault matches the backup or the former
 * vault is untouched, with no hidden working copy beside it. Failures are provoked by damaged
 * backups, held locks, a file size limit and a kill. For the kill test the program starts itself
 * again as a child process, which is why main() is written by hand.
 */
#include "appglobals.h"
#include "backup.h"
#include "backupdialog.h"
#include "fakemainwindow.h"
#include "faultydevice.h"
#include "modalanswerer.h"
#include "rendercheck.h"
#include "scopedlanguage.h"
#include "restorewizard.h"
#include "vaultfixture.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemtrylocker.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTreeWidget>
#include <QtConcurrent>
#include <QtTest>
#include <QSemaphore>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using Brendle::FileUtils;

namespace {

// The wizard with the folder chooser and the failure box answered by the test.
class Wizard : public RestoreWizard
{
public:
    // The folder returned in place of the chooser. A test that restores an unlisted vault sets it
    // before pressing Restore.
    QString chosen;
    // Failure texts in the order shown. An empty list is how the tests recognise success, and no
    // modal box stops the run.
    QStringList failures;

protected:
    QString chooseParentFolder() override { return chosen; }
    void showFailure(const QString &text) override { failures << text; }
};

// The child's part of the kill test: restore the listed vault "A" of
// folder from its only backup and die without any clean-up at the k-th
// progress report of the copy (or once the restore returned).
[[noreturn]] void runRestoreChild(int k, const QString &folder, const QString &keyHex, const QString &backups,
                                  const QString &masterHex)
{
    // A new process shares nothing with the parent, so the globals that initTestCase() and init()
    // set there are set here again, with the paths and keys from the arguments.
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
    backupPath = backups;
    masterKey = VYRKey(masterHex);
    currentCipherId.store(3);
    FakeMainWindow main;
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = root->addVault(QStringLiteral("A"), folder, 1, VYRKey(keyHex));
    // The exit codes 2 to 4 mark a child that did not get as far as it should. They end the
    // process normally, so the parent's demand for a crash exit fails on them.
    if (!vault || vault->readVaultVersion() != 0 || vault->load() != 0)
        ::_exit(2);
    root->addVaultItem(vault);
    auto *w = new Wizard;
    w->fillVaultList();
    auto *combo = w->findChild<QComboBox *>();
    combo->setCurrentIndex(combo->findText(QStringLiteral("A")));
    w->findChild<QPushButton *>(QStringLiteral("btnIntroNext"))->click();
    auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
    if (tree->topLevelItemCount() != 1)
        ::_exit(3);
    tree->setCurrentItem(tree->topLevelItem(0));
    // setCurrentItem() does not emit itemClicked(), and it is the click that enables the button
    // pressed next.
    emit tree->itemClicked(tree->topLevelItem(0), 0);
    w->findChild<QPushButton *>(QStringLiteral("btnRestoreSelectedItem"))->click();
    int reports = 0;
    // The lambda holds references to this frame's locals. That works because the frame is never
    // left: the process dies before the function could return.
    QObject::connect(w->findChild<Backup *>(), &Backup::progress, [&](qint64) {
        // SIGKILL cannot be caught, so no destructor, flush or removal of the copy runs, just as
        // after a power loss of the process.
        if (++reports == k)
            std::raise(SIGKILL);
    });
    w->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
    // Reached when the copy made fewer than k reports. The child then dies after the restore has
    // returned, but before the wizard or the vault is closed.
    std::raise(SIGKILL);
    ::_exit(4);
}

} // namespace

class TestRestoreWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void vaultAndBackupPages();
    void backupDamageRestoreRoundTrip();
    void failedCopyLeavesTheVault();
    void backupTheKeyCannotOpenIsRefused();
    void unloadableBackupPutsTheVaultBack();
    void lockedVaultIsLeftAlone();
    void vaultOpenElsewhereIsLeftAlone();
    void passwordPages();
    void unlistedVaultNames_data();
    void unlistedVaultNames();
    void cancelCloses();
    void rendering_data();
    void rendering();
    void onlyWholeBackupsAreOffered();
    void crashedVaultBackupHoldsItsJournal_data();
    void crashedVaultBackupHoldsItsJournal();
    void journaledFilesAreChecked_data();
    void journaledFilesAreChecked();
    void killedRestoreLeavesAVault_data();
    void killedRestoreLeavesAVault();

private:
    VYRVault *listed(const QString &name);
    // A backup of the vault in its backup folder, dated days ago.
    QString backupOf(VYRVault *v, const QString &folderName, int daysAgo, const QString &storedName = QString());
    // The folder the fixture uses for its plain working files. It lies outside the vaults and
    // backups, so it does not show up in their listings.
    QString scratch() const { return m_dir->filePath(QStringLiteral("scratch")); }
    int page(RestoreWizard *w) { return w->findChild<QStackedWidget *>()->currentIndex(); }
    QPushButton *button(RestoreWizard *w, const char *name) { return w->findChild<QPushButton *>(name); }
    QTreeWidget *backups(RestoreWizard *w) { return w->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget")); }
    // Page 0 to the confirmation page for the vault entry and the first backup row.
    void walkToConfirm(Wizard *w, const QString &entry);
    QStringList hiddenBeside(const QString &folder);
    bool crashedVault(const QString &folder, bool inlined, bool grown, bool removed,
                      QMap<QString, QByteArray> *expected, VYRKey *key, QString *content);

    // Both are renewed for every test by init() and given up by cleanup(), after the vaults in
    // that folder are unloaded.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeMainWindow> m_main;
    // The process-wide root shared by all tests. It is not owned here, so cleanup() has to empty
    // it rather than delete it.
    VYRFileSystem *m_root = nullptr;
};

void TestRestoreWizard::initTestCase()
{
    MountType.store(MountNone);
    // How long a lock is waited for, in milliseconds. lockedVaultIsLeftAlone() shortens it for a
    // while and must put this value back.
    VYRLockTimeouts::setStandard(2000);
    m_root = VYRFileSystem::instance();
}

void TestRestoreWizard::init()
{
    m_main.reset(new FakeMainWindow);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    backupPath = m_dir->filePath(QStringLiteral("Backup"));
    // Made from the text that passwordPages() types later, so the two have to stay the same.
    masterKey = VYRKey(QStringLiteral("master password"), false);
    currentCipherId.store(3);
}

// The order matters: pool work ends first, then the vaults are unloaded and deleted, and the
// folder they live in goes last.
void TestRestoreWizard::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    for (VYRItem *child : m_root->children()) {
        if (auto *vault = qobject_cast<VYRVault *>(child))
            vault->unload();
        m_root->removeChild(child);
        delete child;
    }
    // The list of known vaults is kept apart from the children, so removing the vault objects
    // alone would leave their entries for the next test.
    m_root->clearVaultList();
    m_dir.reset();
    m_main.reset();
}

// Makes a saved and loaded vault with three files: a small one, one of 200000 bytes in a folder
// and an empty one two folders deep. The tests rely on the number of files and on the big one
// exceeding their size limit.
VYRVault *TestRestoreWizard::listed(const QString &name)
{
    VYRVault *v = VaultFixture::make(m_root, name, m_dir->filePath(QStringLiteral("vaults/") + name));
    VaultFixture::put(v, QStringLiteral("letter.txt"), "Dear " + name.toUtf8(), scratch());
    VaultFixture::put(v, QStringLiteral("Docs/big.bin"), TestFiles::pattern(200000, 5), scratch());
    VaultFixture::put(v, QStringLiteral("Docs/Deep/empty.txt"), QByteArray(), scratch());
    // QVERIFY returns without a value and so cannot stand in a function that returns a pointer; a
    // failed save is logged instead.
    if (!VaultFixture::save(v))
        qWarning("vault not saved");
    m_root->addVaultItem(v);
    return v;
}

QString TestRestoreWizard::backupOf(VYRVault *v, const QString &folderName, int daysAgo, const QString &storedName)
{
    const QString target = backupPath + QLatin1Char('/') + v->getId().toString() + QLatin1Char('/') + folderName;
    Backup backup;
    // The test is for null, not for empty: an empty stored name is passed on as it is, which the
    // "empty" row of unlistedVaultNames() needs.
    if (backup.folderToFolder(v->getPhysicalPath(), target, storedName.isNull() ? v->getName() : storedName, 1,
                              v->getKey())
        != 0)
        return QString();
    // Sets the folder's own time, which need not agree with the date in its name;
    // vaultAndBackupPages() shows that the name decides. An empty return value above means the
    // copy failed.
    FileUtils::setFileTime(target, QDateTime::currentDateTime().addDays(-daysAgo));
    return target;
}

// The checks in here return from this helper alone, so after a failure the calling test runs on.
// It suits entries whose key is at hand, as it expects no password page between the backup list
// and the confirmation.
void TestRestoreWizard::walkToConfirm(Wizard *w, const QString &entry)
{
    auto *combo = w->findChild<QComboBox *>();
    combo->setCurrentIndex(combo->findText(entry));
    button(w, "btnIntroNext")->click();
    // Reached only when the vault has at least one backup to offer; otherwise the wizard shows its
    // page without backups.
    QCOMPARE(page(w), int(RestoreWizard::PageChooseBackup));
    backups(w)->setCurrentItem(backups(w)->topLevelItem(0));
    // Emitted by hand, as a change of the current item is not a click and leaves the button
    // disabled.
    emit backups(w)->itemClicked(backups(w)->topLevelItem(0), 0);
    button(w, "btnRestoreSelectedItem")->click();
    QCOMPARE(page(w), int(RestoreWizard::PageConfirm));
}

// Lists the names with a leading dot in the folder that holds the vault. A restore keeps its
// working copies there, for example ".A.restore-0000abcd", so an empty list means nothing was left
// behind. QDir leaves such names out unless Hidden is given.
QStringList TestRestoreWizard::hiddenBeside(const QString &folder)
{
    return QDir(QFileInfo(folder).absolutePath()).entryList(QStringList() << QStringLiteral(".*"),
                                                            QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void TestRestoreWizard::vaultAndBackupPages()
{
    VYRVault *a = listed(QStringLiteral("A"));
    listed(QStringLiteral("B"));
    const QString form = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
    const QDateTime newer = QDateTime::currentDateTime().addDays(-1);
    // Two days before yesterday, so the row must read "3 Days ago", although the folder's own time
    // is set to today.
    const QString older = backupOf(a, newer.addDays(-2).toString(form), 0);
    QVERIFY(!older.isEmpty());
    QVERIFY(!backupOf(a, newer.toString(form), 1).isEmpty());
    // An "archive" folder beside the backups is no backup; the list below must still have two
    // rows.
    QVERIFY(TestFiles::writeAll(backupPath + "/" + a->getId().toString() + "/archive/ab/x", "version"));
    // Something touched the older one today: its own date still counts.
    QCOMPARE(FileUtils::setFileTime(older, QDateTime::currentDateTime()), 0);

    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    QCOMPARE(w->windowTitle(), QStringLiteral("VYR Brendle\u2122 - Restore Wizard"));
    QVERIFY(w->width() >= 500);
    QVERIFY(w->height() >= 300);
    QCOMPARE(w->minimumSize(), w->maximumSize());
    auto *combo = w->findChild<QComboBox *>();
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    // The placeholder comes first and the entry for unlisted vaults last, so index 1 is A and
    // index 2 is B.
    QCOMPARE(entries, (QStringList{"Select the vault to restore", "A", "B", "Other unlisted vault"}));
    QVERIFY(!button(w, "btnIntroNext")->isEnabled());

    combo->setCurrentIndex(2);
    QVERIFY(button(w, "btnIntroNext")->isEnabled());
    button(w, "btnIntroNext")->click();
    // B was listed but never backed up, so the wizard leads to the page without backups and Back
    // returns to the choice.
    QCOMPARE(page(w), int(RestoreWizard::PageNoBackups));
    button(w, "btnRestoreErrorBack")->click();
    QCOMPARE(page(w), int(RestoreWizard::PageChooseVault));

    combo->setCurrentIndex(1);
    button(w, "btnIntroNext")->click();
    QCOMPARE(page(w), int(RestoreWizard::PageChooseBackup));
    QTreeWidget *t = backups(w);
    QCOMPARE(t->topLevelItemCount(), 2);
    QTreeWidgetItem *newest = t->topLevelItem(0);
    QCOMPARE(newest->text(0), QStringLiteral("A"));
    QCOMPARE(newest->text(1), QStringLiteral("Yesterday"));
    QCOMPARE(t->topLevelItem(1)->text(1), QStringLiteral("3 Days ago"));
    const QString folder = backupPath + "/" + a->getId().toString() + "/" + newer.toString(form);
    // The row carries its backup folder in the user role; the visible columns are just text made
    // from it.
    QCOMPARE(newest->data(0, Qt::UserRole).toString(), folder);
    QCOMPARE(newest->toolTip(0), folder);
    QCOMPARE(newest->text(2), FileUtils::sizeToString(FileUtils::dirSize(folder)));
    QVERIFY2(newest->text(3).contains(QLocale().toString(newer.time(), QStringLiteral("mm:ss"))),
             qPrintable(newest->text(3)));
    // Having rows is not enough: the button waits for a click on one of them.
    QVERIFY(!button(w, "btnRestoreSelectedItem")->isEnabled());
    emit t->itemClicked(newest, 0);
    QVERIFY(button(w, "btnRestoreSelectedItem")->isEnabled());
    button(w, "btnSelectVaultBack")->click();
    QCOMPARE(page(w), int(RestoreWizard::PageChooseVault));
    delete w.data();
}

void TestRestoreWizard::backupDamageRestoreRoundTrip()
{
    struct Mask
    {
        // Holds the former umask and sets it again on every way out, including the early return of
        // a failed check. The mask of 022 makes the vault folder readable by others, so that the
        // later check on permissions has something to show.
        mode_t old;
        ~Mask() { ::umask(old); }
    } mask{::umask(022)};
    VYRVault *a = listed(QStringLiteral("A"));
    const QMap<QString, QByteArray> original = VaultFixture::contents(a, scratch());
    QCOMPARE(original.size(), 3);
    const QString folder = a->getPhysicalPath();
    const QUuid id = a->getId();
    {
        auto *dialog = new BackupDialog;
        dialog->addVaultItem(a, true);
        // Made before the click, because the message box appears while the click is still being
        // handled; its text is read back afterwards.
        ModalAnswerer answerer;
        dialog->findChild<QPushButton *>(QStringLiteral("btnBackup"))->click();
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Backup completed successfully.")});
    }

    // Damage: the index overwritten, a content file gone; a sync state file
    // that no backup holds.
    QVERIFY(TestFiles::writeAll(folder + "/index.dat", "garbage"));
    auto *letter = qobject_cast<VYRFile *>(a->findChild(QStringLiteral("letter.txt")));
    QVERIFY(QFile::remove(letter->getFullPhysicalFileName()));
    // Put in by hand after the backup, so the restore can only get it from the former folder.
    QVERIFY(TestFiles::writeAll(folder + "/0123456789abcdef0123456789abcdef.sync", "state"));
    // A file made after the backup: the restored indexes do not name it,
    // and its content does not stay behind in the restored folder.
    VYRFile *after = VaultFixture::put(a, QStringLiteral("after.txt"), TestFiles::pattern(5000, 4), scratch());
    QVERIFY(after);
    // Kept as a path relative to the vault, because the file object belongs to the vault that the
    // restore replaces, while the path can still be checked afterwards.
    const QString afterContent = QDir(folder).relativeFilePath(after->getFullPhysicalFileName());
    QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + afterContent));

    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    QSignalSpy changed(w.data(), &RestoreWizard::fileSystemChanged);
    QSignalSpy closed(w.data(), &RestoreWizard::updateRestore);
    walkToConfirm(w, QStringLiteral("A"));
    button(w, "btnRestore")->click();
    QCOMPARE(w->failures, QStringList());
    QCOMPARE(page(w), int(RestoreWizard::PageDone));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<VYRItemContainer *>(), static_cast<VYRItemContainer *>(m_root));

    // Looked up anew in the root by name; the pointer from before the restore is not used again.
    auto *restored = qobject_cast<VYRVault *>(m_root->findChild(QStringLiteral("A")));
    QVERIFY(restored);
    QCOMPARE(m_root->children().size(), 1);
    QVERIFY(restored->isLoaded());
    QCOMPARE(restored->getId(), id);
    QCOMPARE(restored->getPhysicalPath(), folder);
    QCOMPARE(VaultFixture::contents(restored, scratch()), original);
    // One child and one list entry: the restored vault takes the place of the old one in both and
    // is not added beside it.
    QCOMPARE(m_root->vaultList().size(), 1);
    QCOMPARE(m_root->vaultList().first().name, QStringLiteral("A"));
    QCOMPARE(m_root->vaultList().first().id, id);
    QCOMPARE(TestFiles::readAll(folder + "/0123456789abcdef0123456789abcdef.sync"), QByteArray("state"));
    QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + afterContent));
    // The restored folder and what the restore made in it are the user's
    // alone, though the vault folder was open to others before.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // Two files are left out: the sync state file that the test itself wrote under the open umask,
    // and the lock file.
    const QStringList open = TestFiles::notOwnerOnly(
        folder, {QStringLiteral("0123456789abcdef0123456789abcdef.sync"), QStringLiteral("writer.lock")});
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
    // Old folders may still be on their way out in the thread pool, so the look for hidden names
    // has to wait for it.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(hiddenBeside(folder), QStringList());

    // A fresh load from disk agrees.
    QScopedPointer<VYRVault> again(new VYRVault(nullptr, QStringLiteral("A"), folder, 1, restored->getKey()));
    // The version is read before the load, the same order in which the child process opens its
    // vault.
    QCOMPARE(again->readVaultVersion(), 0);
    QCOMPARE(again->load(), 0);
    QCOMPARE(VaultFixture::contents(again.data(), scratch()), original);
    again->unload();

    button(w, "btnClose")->click();
    QCOMPARE(closed.count(), 1);
    // The wizard deletes itself in the event loop after closing, so the QPointer turns null a
    // little later and is polled.
    QTRY_VERIFY(!w);
}

void TestRestoreWizard::failedCopyLeavesTheVault()
{
    VYRVault *a = listed(QStringLiteral("A"));
    const QMap<QString, QByteArray> original = VaultFixture::contents(a, scratch());
    QVERIFY(!backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 1).isEmpty());
    const QStringList before = TestFiles::entries(a->getPhysicalPath());

    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("A"));
    {
        // No file may grow beyond 100000 bytes, so the copy of the 200000-byte file fails while
        // the small ones succeed. The limit ends with this block, before the checks write files of
        // their own.
        ScopedFileSizeLimit limit(100000);
        QVERIFY(limit.isActive());
        button(w, "btnRestore")->click();
    }
    QCOMPARE(w->failures.size(), 1);
    QVERIFY(w->failures.first().contains(QStringLiteral("not every file could be copied")));
    QCOMPARE(page(w), int(RestoreWizard::PageConfirm));
    // The same object as before, not an equal one: the wizard must not have replaced the vault.
    QCOMPARE(m_root->findChild(QStringLiteral("A")), static_cast<VYRItem *>(a));
    QVERIFY(a->isLoaded());
    QCOMPARE(m_root->vaultList().size(), 1);
    // The listing taken before the attempt must come back unchanged, so neither a lost nor an
    // additional file goes unnoticed.
    QCOMPARE(TestFiles::entries(a->getPhysicalPath()), before);
    QCOMPARE(VaultFixture::contents(a, scratch()), original);
    QCOMPARE(hiddenBeside(a->getPhysicalPath()), QStringList());
    delete w.data();
}

void TestRestoreWizard::backupTheKeyCannotOpenIsRefused()
{
    VYRVault *a = listed(QStringLiteral("A"));
    const QString backup = backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 1);
    QVERIFY(!backup.isEmpty());
    // The header still proves the key, but the index is of another vault.
    VYRVault *other = VaultFixture::make(nullptr, QStringLiteral("Other"), m_dir->filePath("other"));
    QVERIFY(VaultFixture::save(other));
    QVERIFY(QFile::remove(backup + "/index.dat"));
    // The backup keeps its own header, so walkToConfirm() gets past the key check without a
    // password. Only opening the index shows the mismatch.
    QVERIFY(QFile::copy(other->getPhysicalPath() + "/index.dat", backup + "/index.dat"));
    QVERIFY(QFile::remove(backup + "/vaultinfo.lst")); // as made before backups kept their file list
    other->unload();
    delete other;
    const QStringList before = TestFiles::entries(a->getPhysicalPath());

    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("A"));
    button(w, "btnRestore")->click();
    QCOMPARE(w->failures.size(), 1);
    QVERIFY(w->failures.first().contains(QStringLiteral("index")));
    QCOMPARE(page(w), int(RestoreWizard::PageConfirm));
    QVERIFY(a->isLoaded());
    QCOMPARE(TestFiles::entries(a->getPhysicalPath()), before);
    // Checked without waiting for the pool: a refusal has to leave no copy behind by the time the
    // click returns.
    QCOMPARE(hiddenBeside(a->getPhysicalPath()), QStringList());
    delete w.data();
}

void TestRestoreWizard::unloadableBackupPutsTheVaultBack()
{
    VYRVault *a = listed(QStringLiteral("A"));
    const QMap<QString, QByteArray> original = VaultFixture::contents(a, scratch());
    const QString backup = backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 1);
    QVERIFY(!backup.isEmpty());
    // The index opens with the key but its payload is cut short.
    QFile index(backup + "/index.dat");
    QVERIFY(index.open(QIODevice::ReadWrite));
    // Long enough to get past the check that refuses the backup in the test above, so the failure
    // comes later, when the restored vault is loaded.
    QVERIFY(index.resize(40));
    index.close();
    QVERIFY(QFile::remove(backup + "/vaultinfo.lst")); // as made before backups kept their file list

    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("A"));
    button(w, "btnRestore")->click();
    QCOMPARE(w->failures.size(), 1);
    QVERIFY(w->failures.first().contains(QStringLiteral("cannot be loaded")));
    auto *back = qobject_cast<VYRVault *>(m_root->findChild(QStringLiteral("A")));
    // The former vault object itself is back in the root and loaded, not a second one opened from
    // the same folder.
    QCOMPARE(back, a);
    QCOMPARE(m_root->children().size(), 1);
    QVERIFY(back->isLoaded());
    QCOMPARE(VaultFixture::contents(back, scratch()), original);
    QCOMPARE(m_root->vaultList().size(), 1);
    // Taking the failed copy away may go on in the thread pool, so the hidden names are looked at
    // after it is done.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(hiddenBeside(a->getPhysicalPath()), QStringList());
    delete w.data();
}

void TestRestoreWizard::lockedVaultIsLeftAlone()
{
    VYRVault *a = listed(QStringLiteral("A"));
    const QMap<QString, QByteArray> original = VaultFixture::contents(a, scratch());
    QVERIFY(!backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 1).isEmpty());
    const QStringList before = TestFiles::entries(a->getPhysicalPath());
    VYRItem *letter = a->findChild(QStringLiteral("letter.txt"));

    // Another thread has a file of the vault open while the restore begins.
    QSemaphore held, release;
    // The holder takes the lock, reports it through "held" and keeps it until "release". Without
    // the first semaphore the restore could begin before the lock is in place.
    QFuture<void> holder = QtConcurrent::run([&] {
        VYRItemTryLocker lock(letter, true, 1000);
        held.release();
        release.acquire();
    });
    held.acquire();
    // The restore now gives up after 200 ms instead of 2000. It is set after the holder has its
    // lock, which has a timeout of its own.
    VYRLockTimeouts::setStandard(200);
    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("A"));
    button(w, "btnRestore")->click();
    release.release();
    holder.waitForFinished();
    // Lock released and timeout put back before the first check, since a failed check returns at
    // once and would leave the short timeout to the tests that follow.
    VYRLockTimeouts::setStandard(2000);

    QCOMPARE(w->failures.size(), 1);
    QCOMPARE(page(w), int(RestoreWizard::PageConfirm));
    QCOMPARE(m_root->findChild(QStringLiteral("A")), static_cast<VYRItem *>(a));
    QVERIFY(a->isLoaded());
    QCOMPARE(TestFiles::entries(a->getPhysicalPath()), before);
    QCOMPARE(VaultFixture::contents(a, scratch()), original);
    QCOMPARE(hiddenBeside(a->getPhysicalPath()), QStringList());
    delete w.data();
}

void TestRestoreWizard::vaultOpenElsewhereIsLeftAlone()
{
    VYRVault *a = listed(QStringLiteral("A"));
    QVERIFY(!backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 1).isEmpty());
    // Not loaded here: another computer has it open.
    a->unload();
    // The wizard's message takes the computer's name from the third line of this file, "far-away",
    // and the check below looks for it.
    QVERIFY(TestFiles::writeAll(a->getPhysicalPath() + QStringLiteral("/writer.lock"),
                                "4242\nvyrbrendle\nfar-away\n"));
    // Taken with the foreign lock file in place, so the comparison at the end also proves that the
    // restore did not remove or rewrite it.
    const QStringList before = TestFiles::readTree(a->getPhysicalPath());

    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("A"));
    button(w, "btnRestore")->click();
    QCOMPARE(w->failures.size(), 1);
    QVERIFY2(w->failures.first().contains(QStringLiteral("open on the computer \"far-away\"")),
             qPrintable(w->failures.first()));
    QCOMPARE(page(w), int(RestoreWizard::PageConfirm));
    QCOMPARE(m_root->findChild(QStringLiteral("A")), static_cast<VYRItem *>(a));
    // The refusal must not load the vault either, as it counts as open on another computer.
    QVERIFY(!a->isLoaded());
    QCOMPARE(TestFiles::readTree(a->getPhysicalPath()), before);
    QCOMPARE(hiddenBeside(a->getPhysicalPath()), QStringList());
    delete w.data();
}

void TestRestoreWizard::passwordPages()
{
    VYRVault *a = listed(QStringLiteral("A"));
    QVERIFY(!backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 1).isEmpty());
    // The password changed since the backup.
    masterKey = VYRKey(QStringLiteral("new password"), false);

    // A listed vault proves itself with its own key.
    {
        // walkToConfirm() fails if a password page comes up, so getting through it is the check,
        // although the master key no longer fits.
        QPointer<Wizard> w(new Wizard);
        w->fillVaultList();
        walkToConfirm(w, QStringLiteral("A"));
        delete w.data();
    }

    // No longer listed: only the password of the backup's time opens it.
    a->unload();
    m_root->removeChild(a);
    // Child and list entry go separately; with the entry left, the vault would still be offered by
    // name.
    m_root->removeVaultItem(QStringLiteral("A"));
    delete a;
    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    auto *combo = w->findChild<QComboBox *>();
    // The last entry stands for vaults that are not listed, wherever the list ends.
    combo->setCurrentIndex(combo->count() - 1);
    button(w, "btnIntroNext")->click();
    QCOMPARE(page(w), int(RestoreWizard::PageChooseBackup));
    // The vault object is gone, so this name can only have come from the backup itself.
    QCOMPARE(backups(w)->topLevelItem(0)->text(0), QStringLiteral("A"));
    backups(w)->setCurrentItem(backups(w)->topLevelItem(0));
    emit backups(w)->itemClicked(backups(w)->topLevelItem(0), 0);
    button(w, "btnRestoreSelectedItem")->click();
    QCOMPARE(page(w), int(RestoreWizard::PagePassword));
    auto *password = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(password->text().isEmpty());
    QVERIFY(!button(w, "btnPasswordNext")->isEnabled());

    // This is the current master password, and still wrong: the backup was made under the former
    // one.
    QTest::keyClicks(password, QStringLiteral("new password"));
    QVERIFY(button(w, "btnPasswordNext")->isEnabled());
    button(w, "btnPasswordNext")->click();
    QCOMPARE(page(w), int(RestoreWizard::PageWrongPassword));
    button(w, "btnIncorrectPassword")->click();
    QCOMPARE(page(w), int(RestoreWizard::PagePassword));
    // Coming back from the error page clears the field, and an empty field disables Next.
    QVERIFY(password->text().isEmpty());
    QVERIFY(!button(w, "btnPasswordNext")->isEnabled());

    QTest::keyClicks(password, QStringLiteral("master password"));
    button(w, "btnPasswordNext")->click();
    QCOMPARE(page(w), int(RestoreWizard::PageConfirm));
    button(w, "btnRestoreBack")->click();
    // Back skips the password page and returns to the list of backups, where a row has to be
    // clicked again before going on.
    QCOMPARE(page(w), int(RestoreWizard::PageChooseBackup));
    QVERIFY(!button(w, "btnRestoreSelectedItem")->isEnabled());
    delete w.data();
}

void TestRestoreWizard::unlistedVaultNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("restoredAs");
    QTest::newRow("plain") << "Lost" << "Lost";
    // A name that is already taken gets a number, A to A_1, so the listed vault is not touched.
    QTest::newRow("name of a listed vault") << "A" << "A_1";
    // The stored name comes from the backup and becomes a folder name. A path, an empty name or
    // one with a leading dot is replaced as a whole, not trimmed to a usable part.
    QTest::newRow("path") << "../../escaped" << "Restored vault";
    QTest::newRow("empty") << "" << "Restored vault";
    QTest::newRow("hidden") << ".hidden" << "Restored vault";
}

void TestRestoreWizard::unlistedVaultNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, restoredAs);
    listed(QStringLiteral("A"));
    // A vault that is no longer listed, known only by its backup.
    VYRVault *gone = VaultFixture::make(nullptr, QStringLiteral("Gone"), m_dir->filePath("gone"));
    VaultFixture::put(gone, QStringLiteral("kept.txt"), "kept", scratch());
    QVERIFY(VaultFixture::save(gone));
    const QMap<QString, QByteArray> original = VaultFixture::contents(gone, scratch());
    // Backed up while the vault is still loaded, under the name from the data row instead of
    // "Gone".
    QVERIFY(!backupOf(gone, QStringLiteral("2020-01-01_10-00-00"), 1, stored).isEmpty());
    gone->unload();
    delete gone;

    const QString chosen = m_dir->filePath(QStringLiteral("restored/into"));
    QVERIFY(QDir().mkpath(chosen));
    QPointer<Wizard> w(new Wizard);
    // For an unlisted vault there is no former folder, so the wizard asks for the parent folder
    // and gets this one.
    w->chosen = chosen;
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("Other unlisted vault"));
    button(w, "btnRestore")->click();
    QCOMPARE(w->failures, QStringList());
    QCOMPARE(page(w), int(RestoreWizard::PageDone));

    // Hidden names are listed as well, so a forgotten working copy would show up next to the
    // restored vault.
    QCOMPARE(QDir(chosen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{restoredAs});
    QCOMPARE(QDir(m_dir->filePath("restored")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("into")});
    auto *restored = qobject_cast<VYRVault *>(m_root->findChild(restoredAs));
    QVERIFY(restored);
    QCOMPARE(restored->getName(), restoredAs);
    QCOMPARE(restored->getPhysicalPath(), chosen + QLatin1Char('/') + restoredAs);
    QCOMPARE(VaultFixture::contents(restored, scratch()), original);
    // The vault must also be entered in the list, under the adjusted name and not the stored one.
    QVERIFY(m_root->findEntry(restoredAs));
    delete w.data();
}

void TestRestoreWizard::cancelCloses()
{
    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    w->show();
    QSignalSpy rejected(w.data(), &QDialog::rejected);
    // Cancel rejects the dialog at once, but its deletion waits for the event loop, hence the
    // polling below.
    button(w, "btnIntroCancel")->click();
    QCOMPARE(rejected.count(), 1);
    QTRY_VERIFY(!w);
}

void TestRestoreWizard::rendering_data()
{
    QTest::addColumn<QString>("code");
    // An empty code stands for the untranslated texts; the other rows follow the fixture's list of
    // languages.
    QTest::newRow("English") << QString();
    for (const QString &code : ScopedLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestRestoreWizard::rendering()
{
    // Every page in every language.
    QFETCH(QString, code);
    const ScopedLanguage language(code);
    QVERIFY(language.isValid(code));
    // Dates and times in the form of the interface language, as the window
    // sets it when it installs a translation.
    const QLocale before;
    QLocale::setDefault(QLocale(code.isEmpty() ? QStringLiteral("en_US") : code));
    // Three backups of one minute under a long name: each row's date must
    // show whole, and tell them apart.
    VYRVault *a = listed(QStringLiteral("Family photos of the summer holidays by the sea"));
    // All three folders get nearly the same file time of one day ago, so the rows can only differ
    // by the seconds in their names.
    for (const char *name : {"2020-01-01_10-23-36", "2020-01-01_10-23-37", "2020-01-01_10-23-38"})
        QVERIFY(!backupOf(a, name, 1).isEmpty());
    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    w->findChild<QComboBox *>()->setCurrentIndex(1);
    button(w, "btnIntroNext")->click();
    w->show();
    // Column widths and positions are final only once the window is laid out and shown, so the
    // measuring waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(w.data()));
    QApplication::processEvents();
    QTreeWidget *tree = backups(w);
    QCOMPARE(tree->topLevelItemCount(), 3);
    QSet<QString> dates;
    const QFontMetrics fm(tree->font());
    for (int row = 0; row < 3; ++row) {
        const QString date = tree->topLevelItem(row)->text(3);
        dates << date;
        // Column 0 holds the long vault name and is left out; the columns after it must lie fully
        // inside the view and be wider than their text.
        for (int column = 1; column < 4; ++column) {
            const QString text = tree->topLevelItem(row)->text(column);
            const QRect cell = tree->visualItemRect(tree->topLevelItem(row));
            const int x = tree->header()->sectionViewportPosition(column);
            const int width = tree->header()->sectionSize(column);
            QVERIFY2(x >= 0 && x + width <= tree->viewport()->width() && cell.isValid(),
                     qPrintable(QStringLiteral("column %1 at %2+%3 of %4").arg(column).arg(x).arg(width)
                                    .arg(tree->viewport()->width())));
            QVERIFY2(fm.horizontalAdvance(text) < width, qPrintable(text));
        }
    }
    // A date cut to the minute would give the same text three times and a set of one.
    QCOMPARE(dates.size(), 3);
    // The newest comes first, so the top row is the one of second 38.
    QVERIFY2(tree->topLevelItem(0)->text(3).contains(QLocale().toString(QTime(10, 23, 38), QStringLiteral("ss"))),
             qPrintable(tree->topLevelItem(0)->text(3)));
    QVERIFY(tree->horizontalScrollBar()->maximum() == 0 || !tree->horizontalScrollBar()->isVisible());
    auto *stack = w->findChild<QStackedWidget *>();
    for (int i = 0; i < stack->count(); ++i) {
        // The pages are shown directly by index, without walking through the wizard, so those that
        // need a failure or a password are covered too.
        stack->setCurrentIndex(i);
        RenderCheck::saveScreenshot(w, QStringLiteral("restorewizard-%1page%2")
                                           .arg(code.isEmpty() ? code : code + QLatin1Char('-'))
                                           .arg(i));
        // The page number is added to both sides, so it does not affect the result but names the
        // page when the comparison fails.
        QCOMPARE(RenderCheck::clippedTexts(w).join(QLatin1Char('\n')) + QString::number(i), QString::number(i));
    }
    delete w.data();
    QLocale::setDefault(before);
}

void TestRestoreWizard::onlyWholeBackupsAreOffered()
{
    VYRVault *a = listed(QStringLiteral("A"));
    const QMap<QString, QByteArray> original = VaultFixture::contents(a, scratch());
    const QString root = backupPath + "/" + a->getId().toString();
    const QString whole = backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 3);
    QVERIFY(!whole.isEmpty());
    // Newer ones that a kill cut short: half removed (its removal touched
    // it last), being made, being removed under its hidden name.
    const QString halfRemoved = backupOf(a, QStringLiteral("2020-01-02_10-00-00"), 0);
    QVERIFY(!halfRemoved.isEmpty());
    auto *letter = qobject_cast<VYRFile *>(a->findChild(QStringLiteral("letter.txt")));
    QVERIFY(letter);
    // The content file's folder and name are the same in the backup as in the vault, so the path
    // is built from the last two parts. The file is removed from the backup, not from the vault.
    QVERIFY(QFile::remove(halfRemoved + "/" + QFileInfo(letter->getFullPhysicalFileName()).dir().dirName() + "/"
                          + QFileInfo(letter->getFullPhysicalFileName()).fileName()));
    // Made as a normal backup and then renamed, so it is complete in content and may be turned
    // down only for its hidden name.
    QVERIFY(QDir().rename(backupOf(a, QStringLiteral("2020-01-03_10-00-00"), 0),
                          root + "/.2020-01-03_10-00-00.incoming-0123abcd"));
    QVERIFY(QDir().rename(backupOf(a, QStringLiteral("2020-01-04_10-00-00"), 0),
                          root + "/.2020-01-04_10-00-00.removing-0123abcd"));
    // And beside the vault, the copy of a restore that was killed.
    const QString stale = QFileInfo(a->getPhysicalPath()).absolutePath() + "/.A.restore-0000abcd";
    // The marker is what tells a restore's copy from a hidden folder of the user's; this leftover
    // has it and little else.
    QVERIFY(TestFiles::writeAll(stale + "/" + Backup::RestoreMarker, QByteArray()));
    QVERIFY(TestFiles::writeAll(stale + "/index.dat", "copied so far"));

    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("A"));
    // One row out of four folders: the one that lacks a file and the two hidden ones are not
    // offered, though they are newer.
    QCOMPARE(backups(w)->topLevelItemCount(), 1);
    QCOMPARE(backups(w)->topLevelItem(0)->data(0, Qt::UserRole).toString(), whole);
    button(w, "btnRestore")->click();
    QCOMPARE(w->failures, QStringList());
    QCOMPARE(page(w), int(RestoreWizard::PageDone));
    auto *restored = qobject_cast<VYRVault *>(m_root->findChild(QStringLiteral("A")));
    QVERIFY(restored);
    QCOMPARE(VaultFixture::contents(restored, scratch()), original);
    QThreadPool::globalInstance()->waitForDone();
    // Covers the planted leftover as well: the restore clears the older copy along with its own.
    QCOMPARE(hiddenBeside(restored->getPhysicalPath()), QStringList());
    delete w.data();
}

// The folder of a vault "C" killed right after an fsync that its journal
// made durable: "kept.txt" saved, "synced.txt" (3000 bytes; 1000 bytes saved
// before when grown) only in the journal's entry, which carries its bytes
// when inlined; removed: its content file is not in the folder.
// *expected: every file with its content; *content: the synced file's
// content file, relative to the folder.
bool TestRestoreWizard::crashedVault(const QString &folder, bool inlined, bool grown, bool removed,
                                     QMap<QString, QByteArray> *expected, VYRKey *key, QString *content)
{
    // The vault is built in a folder of its own and stays loaded; only the copy in "folder" plays
    // the killed one.
    std::unique_ptr<VYRVault> live(VaultFixture::make(nullptr, QStringLiteral("C"), m_dir->filePath(QStringLiteral("live"))));
    if (!VaultFixture::put(live.get(), QStringLiteral("kept.txt"), "saved", scratch())
        || (grown && !VaultFixture::put(live.get(), QStringLiteral("synced.txt"), TestFiles::pattern(1000, 8), scratch()))
        || !VaultFixture::save(live.get()))
        return false;
    // Put in after the save, so the indexes on disk know nothing of the 3000 bytes: they name the
    // file with 1000 or not at all.
    VYRFile *file = VaultFixture::put(live.get(), QStringLiteral("synced.txt"), TestFiles::pattern(3000, 9), scratch());
    // A ticket of 0 means that there is none to write with, and the helper gives up.
    const quint64 ticket = live->journalTicket();
    if (!file || ticket == 0)
        return false;
    // As the drive makes an fsync durable: the file's record in an entry,
    // with its bytes when the file is small.
    VaultRecordJournal::Entry entry;
    entry.upserts.append({0, file->storedRecord(live->getVersion())});
    *content = QDir(live->getPhysicalPath()).relativeFilePath(file->getFullPhysicalFileName());
    if (inlined)
        entry.contents.append({file->getId(), TestFiles::readAll(file->getFullPhysicalFileName())});
    // Copied while the vault is still loaded, so that no save or unload can fold the journal into
    // the indexes first.
    if (live->appendForDrive(entry, ticket, file->getId()) != 0 || !TestFiles::copyAsKillLeaves(live->getPhysicalPath(), folder))
        return false;
    *expected = VaultFixture::contents(live.get(), scratch());
    *key = live->getKey();
    live->unload();
    // Confirms that the copy really holds a journal before a test builds on it. The content file
    // is removed last, and from the copy alone, after the expected contents were read from the
    // live vault.
    return VaultRecordJournal::anyIn(Brendle::VaultLayout(folder))
           && (!removed || QFile::remove(folder + QLatin1Char('/') + *content));
}

void TestRestoreWizard::crashedVaultBackupHoldsItsJournal_data()
{
    // The entry carries the file's bytes, and only it has them (the content
    // file did not reach the disk).
    QTest::addColumn<bool>("inlined");
    // Loaded before the backup: the load replays the journal, the backup's
    // save folds it into the indexes, and the backup holds no generation.
    QTest::addColumn<bool>("loaded");
    QTest::newRow("content in its file") << false << false;
    QTest::newRow("content in the entry alone") << true << false;
    QTest::newRow("loaded, content in its file") << false << true;
    QTest::newRow("loaded, content in the entry alone") << true << true;
}

// A vault killed with an fsync in its journal, listed and not loaded since,
// backed up through the dialog and restored by the wizard: the synced file
// is there.
void TestRestoreWizard::crashedVaultBackupHoldsItsJournal()
{
    QFETCH(bool, inlined);
    QFETCH(bool, loaded);
    const QString folder = m_dir->filePath(QStringLiteral("vaults/C"));
    QMap<QString, QByteArray> expected;
    VYRKey key;
    QString content;
    // "removed" follows "inlined": where the entry carries the bytes, the content file is taken
    // away, so only the journal can supply them.
    QVERIFY(crashedVault(folder, inlined, false, inlined, &expected, &key, &content));
    QCOMPARE(expected.value(QStringLiteral("synced.txt")), TestFiles::pattern(3000, 9));
    VYRVault *crashed = m_root->addVault(QStringLiteral("C"), folder, 1, key);
    QCOMPARE(crashed->readVaultVersion(), 0);
    // Entered in the list without being loaded, since a load would replay the journal and remove
    // the case under test.
    m_root->addVaultItem(crashed);
    if (loaded)
        QCOMPARE(crashed->load(), 0);
    {
        auto *dialog = new BackupDialog;
        dialog->addVaultItem(crashed, true);
        ModalAnswerer answerer;
        dialog->findChild<QPushButton *>(QStringLiteral("btnBackup"))->click();
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Backup completed successfully.")});
    }
    const QString backups = backupPath + QLatin1Char('/') + crashed->getId().toString();
    const QStringList made = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), 1);
    // A vault not loaded is copied with its journal; one loaded before was saved by the backup, so
    // no journal is left to copy.
    QCOMPARE(VaultRecordJournal::anyIn(Brendle::VaultLayout(backups + QLatin1Char('/') + made.first())), !loaded);
    // The vault folder is lost: the backup is all there is.
    if (loaded)
        crashed->unload();
    // With the folder gone the restored bytes cannot come from what was there before.
    QVERIFY(QDir(folder).removeRecursively());
    QPointer<Wizard> w(new Wizard);
    w->fillVaultList();
    walkToConfirm(w, QStringLiteral("C"));
    button(w, "btnRestore")->click();
    QCOMPARE(w->failures, QStringList());
    QCOMPARE(page(w), int(RestoreWizard::PageDone));
    auto *restored = qobject_cast<VYRVault *>(m_root->findChild(QStringLiteral("C")));
    QVERIFY(restored);
    QCOMPARE(VaultFixture::contents(restored, scratch()), expected);
    // What the restore saved loads alike.
    VYRVault again(nullptr, QStringLiteral("C"), folder, 1, key);
    QCOMPARE(again.readVaultVersion(), 0);
    QCOMPARE(again.load(), 0);
    QCOMPARE(VaultFixture::contents(&again, scratch()), expected);
    again.unload();
    delete w.data();
}

void TestRestoreWizard::journaledFilesAreChecked_data()
{
    QTest::addColumn<bool>("grown");   // saved smaller before the fsync
    QTest::addColumn<bool>("inlined"); // the entry carries the bytes
    QTest::addColumn<bool>("removed"); // the content file is not in the copy
    QTest::addColumn<bool>("holds");
    QTest::newRow("new file") << false << false << false << true;
    // The saved index gives 1000 bytes and the journal 3000, while the content file has 3000.
    // Going by the index would turn this whole copy down.
    QTest::newRow("grown since the save") << true << false << false << true;
    QTest::newRow("content file missing") << false << false << true << false;
    QTest::newRow("grown, content file missing") << true << false << true << false;
    // Without its content file the copy still holds, because the journal entry has the bytes.
    QTest::newRow("content file missing, bytes in the entry") << false << true << true << true;
}

// A backup's own check reads the journal it holds: the newest record of a
// file decides the size its content file must have, unless the entry
// carries the bytes.
void TestRestoreWizard::journaledFilesAreChecked()
{
    QFETCH(bool, grown);
    QFETCH(bool, inlined);
    QFETCH(bool, removed);
    QFETCH(bool, holds);
    const QString folder = m_dir->filePath(QStringLiteral("copy"));
    QMap<QString, QByteArray> expected;
    VYRKey key;
    QString content;
    QVERIFY(crashedVault(folder, inlined, grown, removed, &expected, &key, &content));
    QString why;
    QCOMPARE(Backup::holdsItsIndexes(folder, key, &why), holds);
    // The reason must name the content file by the last part of its path when the check fails, and
    // must not name it when the copy holds.
    QCOMPARE(why.contains(content.section(QLatin1Char('/'), -1)), !holds);
}

void TestRestoreWizard::killedRestoreLeavesAVault_data()
{
    QTest::addColumn<int>("k"); // the child dies at this progress report of the copy
    // The small numbers hit different points of the copy; 1000 is meant for a kill after the
    // restore has returned.
    for (int k : {1, 3, 5, 1000})
        QTest::addRow("report %d", k) << k;
}

void TestRestoreWizard::killedRestoreLeavesAVault()
{
    QFETCH(int, k);
    VYRVault *a = listed(QStringLiteral("A"));
    const QString folder = a->getPhysicalPath();
    const VYRKey key = a->getKey();
    QVERIFY(!backupOf(a, QStringLiteral("2020-01-01_10-00-00"), 1).isEmpty());
    const QMap<QString, QByteArray> backedUp = VaultFixture::contents(a, scratch());
    // Added after the backup: a vault left as it was keeps its content
    // file (a copy cleared after a kill hands the former folder's files on
    // whole, as it cannot tell which the restored tree names).
    VYRFile *later = VaultFixture::put(a, QStringLiteral("later.txt"), "later", scratch());
    QVERIFY(later);
    const QString laterFile = later->getFullPhysicalFileName();
    QVERIFY(VaultFixture::save(a));
    // Differs from the backup by later.txt alone, so the state found after the kill can be told
    // apart.
    const QMap<QString, QByteArray> current = VaultFixture::contents(a, scratch());
    // Unloaded before the child starts, as a vault open in one process is refused in another.
    a->unload();

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Six arguments after the program name, which makes the argc of 7 that main() looks for, in
    // the order in which runRestoreChild() gets them.
    child.start(QCoreApplication::applicationFilePath(),
                {"--restore-child", QString::number(k), folder, key.toHex(), backupPath, masterKey.toHex()});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(30000));
    // A child ended by a signal counts as a crash exit. One that left through an exit code never
    // reached the kill, and the test fails here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // The copy lies beside the vault until someone clears it: what the next
    // start does before it looks at the vault.
    if (k < 1000)
        QVERIFY(!hiddenBeside(folder).isEmpty());
    // Clears the working copies a killed restore left, and has to run before the vault is opened,
    // since the copy may hold what the vault folder needs.
    Backup::removeStaleRestoreCopies(folder);
    QCOMPARE(hiddenBeside(folder), QStringList());
    QScopedPointer<VYRVault> again(new VYRVault(nullptr, QStringLiteral("A"), folder, 1, key));
    QCOMPARE(again->readVaultVersion(), 0);
    QCOMPARE(again->load(), 0);
    const QMap<QString, QByteArray> found = VaultFixture::contents(again.data(), scratch());
    // Either the backed-up or the former state in full is accepted, but no mixture of the two,
    // wherever the kill struck.
    QVERIFY2(found == backedUp || found == current, qPrintable(QStringList(found.keys()).join(' ')));
    if (found == current)
        QVERIFY(QFileInfo::exists(laterFile));
    again->unload();
}

int main(int argc, char **argv)
{
    // Decided before Qt Test sees the arguments, as it does not know this option.
    if (argc == 7 && qstrcmp(argv[1], "--restore-child") == 0) {
        // Set before the application object is made, which is when the platform is chosen; the
        // child then needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        // Does not return, so the test run below is never started in the child.
        runRestoreChild(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                        QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));
    }
    QApplication app(argc, argv);
    TestRestoreWizard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_restorewizard.moc"
