// Every modal dialog and wizard that a window action opens, closed each
// ordinary way and by the lock, in a real window logged in on real vaults:
// the process lives on, activity in the dialog restarts the inactivity timer,
// and nothing modal is left above the login page after a lock.

#include "aboutdialog.h"
#include "fakeusbdrive.h"
#include "fileutils.h"
#include "rendercheck.h"
#include "newdevicewizard.h"
#include "vyrstickmanager.h"
#include "modalanswerer.h"
#include "testfiles.h"
#include "vyrarchive.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// The values index WayNames, and the data function loops from Accept up to Lock, so both lists
// must keep the same order and Lock must stay last.
enum Way { Accept, Cancel, TitleBar, Lock };
const char *const WayNames[] = {"accept", "cancel", "title bar", "lock"};

// Where the window stands when the action runs.
enum Prep { AtRoot, VaultSelected, InHome, FileSelected, FolderSelected, BackupMade, DrivePlugged };

// A step on a dialog: "click:name", "ok" (the button box's accepting
// button), "close" (its Close button), "accept", "text:value" (an input dialog), "file:relative path"
// (a file dialog's choice below the test's base), "pick:combo=index",
// "row:tree=index" (a tree widget row, clicked).
bool runStep(QWidget *dialog, const QString &step, const QString &base)
{
    // Splits at the first colon: "file:src/b.txt" gives the kind "file" and the argument
    // "src/b.txt". Later colons stay in the argument, and a bare step such as "ok" has an empty
    // one.
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString arg = step.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("click")) {
        auto *button = dialog->findChild<QAbstractButton *>(arg);
        // Clicking a disabled button does nothing in Qt, so that case is reported as a failed step
        // instead of passing unnoticed.
        if (!button || !button->isEnabled())
            return false;
        button->click();
    } else if (kind == QLatin1String("close")) {
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QAbstractButton *button = box ? box->button(QDialogButtonBox::Close) : nullptr;
        if (!button)
            return false;
        button->click();
    } else if (kind == QLatin1String("ok")) {
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QAbstractButton *button = nullptr;
        if (box) {
            // Close has the reject role in a button box, so it is not found here and has its own
            // step. With several accepting buttons the last one listed is clicked.
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    button = b;
        }
        if (!button)
            return false;
        button->click();
    } else if (kind == QLatin1String("accept")) {
        // The cast is needed as well as the check: QFileDialog declares its accept() protected,
        // and the call through a QDialog pointer still reaches that override.
        auto *d = qobject_cast<QDialog *>(dialog);
        if (!d)
            return false;
        d->accept();
    } else if (kind == QLatin1String("text")) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input)
            return false;
        input->setTextValue(arg);
    } else if (kind == QLatin1String("file")) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return false;
        const QFileInfo chosen(base + QLatin1Char('/') + arg);
        files->selectFile(chosen.absoluteFilePath());
        // A focused name field keeps what it had; the choice is typed in then.
        if (files->selectedFiles().isEmpty()) {
            // This is the object name of the name field in Qt's own widget file dialog. If there
            // is no such field the step still returns true, and the wrong outcome shows up later
            // in the row.
            if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(chosen.absoluteFilePath());
        }
    } else if (kind == QLatin1String("pick") || kind == QLatin1String("row")) {
        // "pick:cboListVault=1" gives the name "cboListVault" and index 1, the second entry. A
        // missing or unreadable number becomes 0, the first entry.
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        const int index = arg.section(QLatin1Char('='), 1).toInt();
        if (kind == QLatin1String("pick")) {
            auto *combo = dialog->findChild<QComboBox *>(name);
            if (!combo || index >= combo->count())
                return false;
            combo->setCurrentIndex(index);
        } else {
            auto *tree = dialog->findChild<QTreeWidget *>(name);
            // topLevelItem() returns null for an index out of range, so an empty tree and a
            // missing tree both end as a failed step.
            QTreeWidgetItem *item = tree ? tree->topLevelItem(index) : nullptr;
            if (!item)
                return false;
            tree->setCurrentItem(item);
            // Setting the current item does not send itemClicked, so the signal is sent by hand
            // for code that listens to clicks rather than to the selection.
            emit tree->itemClicked(item, 0);
        }
    } else {
        return false;
    }
    return true;
}

// Stands in for the browser: records what it is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by its name, "open", so the name and the single QUrl
    // parameter have to stay as they are.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Each data row runs between init() and cleanup() with a window and a folder of its own. A test
// logs in with loginWithHome(), brings the window to its starting point with prepare(), and then
// triggers the action while a timer deals with the dialog from inside its event loop.
class TestWindowDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyDialogClosesEachWay_data();
    void everyDialogClosesEachWay();
    void howToScreenReportsActivity();
    void newFlashCopyKeepsTheTimerStopped();
    void newFlashWithoutUpdateServerSaysSo_data();
    void newFlashWithoutUpdateServerSaysSo();
    void supportPageWithoutBrowserSaysSo_data();
    void supportPageWithoutBrowserSaysSo();

private:
    void loginWithHome();
    void prepare(Prep prep);
    void select(const QString &name);

    // Declared before the drive and the fixture, and therefore destroyed after them: the folder
    // tree outlives the objects that work in it.
    QTemporaryDir m_dir;
    FakeUsbDrive m_usb;
    // Counts the rows run so far, so that no two rows share a base folder.
    int m_round = 0;
    WindowFixture f;
};

void TestWindowDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    f.setUpOnce();
}

void TestWindowDialogs::init()
{
    // The canonical path resolves symbolic links in the temporary folder, so paths built from the
    // base compare equal to resolved ones. The first row works in "1", the next in "2".
    QVERIFY(f.setUp(QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/') + QString::number(++m_round)));
    // New Flash Drive needs a server to download from; nobody answers here.
    f.updateServer = QStringLiteral("https://127.0.0.1:9");
}

void TestWindowDialogs::cleanup()
{
    // The window goes first, so it is no longer there when the volumes change. They were set
    // through static calls, so tearing down the window is not relied on to remove the fake drive
    // before the next row.
    f.tearDown();
    VYRStickManager::resetVolumes();
    VYRStickManager::update();
}

void TestWindowDialogs::loginWithHome()
{
    // The vault has to exist before the window starts, because the login below is tried against
    // it. A failing check in this helper leaves the helper alone, so callers ask
    // currentTestFailed() before they go on.
    QVERIFY(f.makeVault(QStringLiteral("Home"), f.base + QStringLiteral("/vaults/home")));
    f.start();
    f.attempt(WindowFixture::password());
    // Page 1 is where a successful login leads; page 0 is the login page, which the lock rows
    // check for at their end.
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    // A file to work on, with one earlier version beside it.
    QVERIFY(TestFiles::writeAll(f.base + QStringLiteral("/src/a.txt"), "first words"));
    // These are the targets of the "file:" steps: b.txt is added to the vault, out receives the
    // decrypted file, peer becomes the sync folder and empty is offered as an existing vault.
    QVERIFY(TestFiles::writeAll(f.base + QStringLiteral("/src/b.txt"), "to add"));
    QVERIFY(QDir().mkpath(f.base + QStringLiteral("/out")));
    QVERIFY(QDir().mkpath(f.base + QStringLiteral("/peer")));
    QVERIFY(QDir().mkpath(f.base + QStringLiteral("/empty")));
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {f.base + QStringLiteral("/src/a.txt")}));
    auto *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/a.txt")));
    QVERIFY(file);
    // The copy is made from the stored file in the vault folder, not from the plain source, so the
    // earlier version has the same stored form as the live one. versionName() builds its name from
    // the live name and the number 1000.
    const QFileInfo live(file->getFullPhysicalFileName());
    QVERIFY(QFile::copy(live.absoluteFilePath(),
                        live.absolutePath() + QLatin1Char('/') + VYRArchive::versionName(live.fileName(), 1000)));
}

void TestWindowDialogs::select(const QString &name)
{
    Ui_MainWindowClass *ui = f.window->form();
    // The contents are shown either as a list, on page 1, or as a tree. The selection has to be
    // made in the view on screen, since that is the one the user would be acting on.
    QAbstractItemView *view = ui->vyrViewStackedWidget->currentIndex() == 1
                                  ? static_cast<QAbstractItemView *>(ui->listView)
                                  : static_cast<QAbstractItemView *>(ui->treeView);
    // Cleared first so that a name that is not found leaves nothing selected and the count below
    // fails, instead of the test going on with an old selection.
    view->selectionModel()->clearSelection();
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Zero-width spaces are taken out of the displayed text before comparing; with them left
        // in, "a.txt" would not match a label that contains one.
        if (index.data(Qt::DisplayRole).toString().remove(QChar(0x200b)) == name)
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                               | QItemSelectionModel::Rows);
    }
    // selectedRows() counts a row when all its columns are selected, which is why the selection
    // above uses the Rows flag. If two rows had the same name the later one would win and the
    // count would still be 1.
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
}

// Needs loginWithHome() to have run, since it looks up the vault Home. Selections are made after
// entering the container, because select() searches just the rows that are shown at that moment.
void TestWindowDialogs::prepare(Prep prep)
{
    VYRItemContainer *home = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(home);
    switch (prep) {
    case AtRoot:
        f.window->enterContainer(VYRFileSystem::instance());
        break;
    case VaultSelected:
        f.window->enterContainer(VYRFileSystem::instance());
        select(QStringLiteral("Home"));
        break;
    case InHome:
        f.window->enterContainer(home);
        break;
    case FileSelected:
        f.window->enterContainer(home);
        select(QStringLiteral("a.txt"));
        break;
    case FolderSelected:
        f.window->enterContainer(home);
        select(QStringLiteral("inside Home"));
        break;
    case DrivePlugged:
        // The drive is built and mounted before the manager is told about it, and update() comes
        // before the container is entered, so the window is already dealing with the plugged drive
        // when the action is triggered.
        QVERIFY(m_usb.build(f.base + QStringLiteral("/machine")));
        QVERIFY(m_usb.mountAt(f.base + QStringLiteral("/stick")));
        VYRStickManager::setVolumes(m_usb.volumes());
        VYRStickManager::update();
        f.window->enterContainer(home);
        break;
    case BackupMade:
        // The window's own backup of the shown vault; its boxes are answered OK.
        f.window->enterContainer(home);
        // The message is looked for straight after trigger(), so the backup and its boxes have to
        // be finished by the time the call returns. The root is entered afterwards, where the
        // restore is started.
        f.window->form()->actionBackupVault->trigger();
        QVERIFY(f.seen.contains(QStringLiteral("Backup completed successfully.")));
        f.window->enterContainer(VYRFileSystem::instance());
        break;
    }
}

void TestWindowDialogs::everyDialogClosesEachWay_data()
{
    QTest::addColumn<QString>("action");
    // Passed as a plain int, as the way is, and cast back in the test, so the enums need no
    // registration as meta types.
    QTest::addColumn<int>("prep");
    QTest::addColumn<QString>("dialogClass");
    // The ordinary way to finish (OK, Close, Restore...), steps split by
    // ';'; empty: the dialog cannot be finished that way here.
    QTest::addColumn<QString>("finish");
    // Its Cancel button; empty: Escape, that is reject().
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<int>("way");

    // An empty finish leaves out the accept row, while an empty cancel still gives a cancel row,
    // which calls reject() instead of clicking a button.
    struct Row
    {
        const char *action;
        Prep prep;
        const char *dialogClass;
        const char *finish;
        const char *cancel;
    };
    const Row rows[] = {
        {"actionAdd_Files", InHome, "VYRFileDialog", "file:src/b.txt;accept", ""},
        {"actionDecrypt_File", FileSelected, "VYRFileDialog", "file:out;accept", ""},
        {"actionAddSyncPeer", FolderSelected, "VYRFileDialog", "file:peer;accept", ""},
        {"actionAdd_Existing_Vault", AtRoot, "VYRFileDialog", "file:empty;accept", ""},
        {"actionNew_Vault", AtRoot, "VYRFileDialog", "", ""},
        {"actionNew_Folder", InHome, "VYRInputDialog", "text:Fresh;accept", ""},
        {"actionRenameItem", FolderSelected, "VYRInputDialog", "text:Renamed;accept", ""},
        {"actionMoveItem", FileSelected, "VYRBrowseFolderDialog", "", ""},
        {"actionVaultProperty", VaultSelected, "VyrVaultProperty", "click:btnClose", ""},
        {"actionVaultProperty", FolderSelected, "VyrFolderProperty", "click:btnClose", ""},
        {"actionSyncStatus", InHome, "VYRSyncStatusDialog", "close", ""},
        {"actionChange_Password", InHome, "ChangePasswordDialog", "", ""},
        {"actionOptions", InHome, "OptionsDialog", "click:btnOk", "click:btnCancel"},
        {"actionAbout", InHome, "AboutDialog", "ok", ""},
        {"actionCheckUpdate", InHome, "UpdateConfigDialog", "click:btnApply", "click:btnClose"},
        {"actionNew_Flash", DrivePlugged, "NewDeviceWizard", "", "click:btnUSBSelectionCancel"},
        {"actionBackupAllVault", AtRoot, "BackupDialog", "click:btnBackup", "click:btnCancel"},
        {"actionRestore_Vault", BackupMade, "RestoreWizard",
         "pick:cboListVault=1;click:btnIntroNext;row:restoreTreeWidget=0;click:btnRestoreSelectedItem;"
         "click:btnRestore;click:btnClose",
         "click:btnIntroCancel"},
        {"actionRestoreItem", FileSelected, "RestoteItemDialog", "click:btnRestore", "click:btnCancel"},
    };
    for (const Row &row : rows) {
        // There are 19 entries and four ways. Four entries have no finish, so 15 × 4 + 4 × 3 = 72
        // rows come out.
        for (int way = Accept; way <= Lock; ++way) {
            if (way == Accept && !*row.finish)
                continue;
            // The dialog class is part of the row name because actionVaultProperty appears twice,
            // once for a vault and once for a folder. Without it those names would be duplicates.
            QTest::addRow("%s %s, %s", row.action, row.dialogClass, WayNames[way])
                << QString::fromLatin1(row.action) << int(row.prep) << QString::fromLatin1(row.dialogClass)
                << QString::fromLatin1(row.finish) << QString::fromLatin1(row.cancel) << way;
        }
    }
}

// A modal dialog runs its own event loop inside trigger(), so nothing after that call runs until
// the dialog is gone. The whole handling is therefore set up beforehand in a timer, which notes
// its findings in local variables, and the checks follow once the screen is free of modal widgets.
void TestWindowDialogs::everyDialogClosesEachWay()
{
    QFETCH(QString, action);
    QFETCH(int, prep);
    QFETCH(QString, dialogClass);
    QFETCH(QString, finish);
    QFETCH(QString, cancel);
    QFETCH(int, way);

    loginWithHome();
    prepare(Prep(prep));
    // The checks in the two helpers return from the helpers alone, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    auto *trigger = f.window->findChild<QAction *>(action);
    QVERIFY(trigger);
    // The vault view's context menu enables it for the item it was opened on.
    if (action == QLatin1String("actionSyncStatus"))
        trigger->setEnabled(true);
    // Triggering a disabled action does nothing; this check names that cause instead of leaving an
    // empty class name to be puzzled over below.
    QVERIFY(trigger->isEnabled());
    QTimer *timer = f.window->inactivityTimerObject();
    QVERIFY(timer);

    // What the poll finds on screen, and what it had to close itself.
    // Only the first modal is the action's dialog; later ones answer it.
    QString firstClass;
    bool hasSignal = false;
    bool activityCounted = false;
    // Starts as true because the title bar and lock ways take no steps and must not fail the later
    // check.
    bool stepsDone = true;
    bool locked = false;
    QStringList leftOver;
    // Guarded pointers turn null when a dialog is deleted, so a later dialog created at the same
    // address is not mistaken for one already handled.
    QList<QPointer<QWidget>> handled;

    auto apply = [&](QWidget *dialog) {
        QPointer<QWidget> guard(dialog);
        switch (Way(way)) {
        case Accept:
            for (const QString &step : finish.split(QLatin1Char(';'))) {
                // The guard is tested before each step because the step before may have closed and
                // deleted the dialog. The restore wizard takes six steps in a row, each relying on
                // the page the previous one reached; the first failure ends the chain.
                if (!guard || !runStep(dialog, step, f.base)) {
                    qWarning() << "step" << step << "failed on" << (guard ? guard->metaObject()->className() : "nothing");
                    stepsDone = false;
                    break;
                }
            }
            break;
        case Cancel:
            if (cancel.isEmpty())
                qobject_cast<QDialog *>(dialog)->reject();
            else if (!runStep(dialog, cancel, f.base))
                stepsDone = false;
            break;
        case TitleBar:
            // close() sends a close event, the same path a click on the title bar's button takes,
            // so a dialog's own closeEvent() is exercised too.
            dialog->close();
            break;
        case Lock:
            // Set before the lock is called, so that a modal appearing while the lock is still at
            // work already counts as left over.
            locked = true;
            f.window->on_actionLock_triggered();
            break;
        }
    };

    QTimer poll;
    int sameTicks = 0;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        bool known = false;
        for (const QPointer<QWidget> &w : qAsConst(handled))
            known = known || w == modal;
        if (known) {
            // Still up long after it was dealt with: close it rather than hang.
            if (++sameTicks > 300) {
                leftOver << QStringLiteral("stuck ") + modal->metaObject()->className();
                sameTicks = 0;
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
            }
            return;
        }
        sameTicks = 0;
        // Recorded before anything is done with it, so the following ticks see a known dialog and
        // do not start its way out a second time.
        handled << modal;
        if (firstClass.isEmpty()) {
            firstClass = QString::fromLatin1(modal->metaObject()->className());
            // Looked up by its text signature because the dialogs share no type that declares the
            // signal; indexOfSignal() gives -1 when there is none.
            hasSignal = modal->metaObject()->indexOfSignal("userAction()") >= 0;
            // The timer is stopped first, so finding it active after the key press can be put down
            // to the key. Shift is used because it enters no text and presses no button.
            f.window->stopTimeOut();
            QTest::keyClick(modal, Qt::Key_Shift);
            activityCounted = timer->isActive();
            QPointer<QWidget> target(modal);
            // Queued so that this slot returns first. A step may open another modal with its own
            // event loop, and the poll has to be free to fire again and answer it.
            QTimer::singleShot(0, modal, [&apply, target] {
                if (target)
                    apply(target);
            });
            return;
        }
        // After a lock no further modal is expected, so any new one is noted as a failure and
        // rejected to let the test end.
        if (locked) {
            leftOver << QString::fromLatin1(modal->metaObject()->className());
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
            return;
        }
        // Whatever the finished dialog asks or reports next: its default answer.
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, modal, [target] {
            if (!target)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(target.data())) {
                // The default button is preferred, then the one Escape would press, then the
                // first; a box without buttons is rejected. In this way no box can hold up the row
                // for want of an answer.
                QAbstractButton *button = box->defaultButton() ? box->defaultButton() : box->escapeButton();
                if (!button && !box->buttons().isEmpty())
                    button = box->buttons().first();
                if (button)
                    button->click();
                else
                    box->reject();
            } else if (auto *d = qobject_cast<QDialog *>(target.data())) {
                d->reject();
            }
        });
    });
    poll.start(10);
    trigger->trigger();
    // Boxes the action shows after its dialog closed are answered too.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
    poll.stop();

    // An empty name here means that no modal came up at all; another name means that something
    // else, such as a message box, came before the expected dialog.
    QCOMPARE(firstClass, dialogClass);
    QVERIFY2(hasSignal, "the dialog reports no activity");
    QVERIFY2(activityCounted, "a key in the dialog did not restart the inactivity timer");
    QVERIFY2(stepsDone, "a step of the way out could not be taken");
    QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(QStringLiteral(", "))));
    // The wait above looks at modal widgets alone, so a dialog left visible but no longer modal
    // would be missed without this scan.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            QFAIL(qPrintable(QStringLiteral("still open: ") + w->metaObject()->className()));
    }
    if (way == Lock) {
        QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 0);
        QVERIFY(!f.window->isUnlocked());
    }
    if (way == Accept && action == QLatin1String("actionRestore_Vault")) {
        // The restored vault is back in the list and on disk.
        QVERIFY(WindowFixture::vaultNamed(QStringLiteral("Home")));
        QVERIFY(QFileInfo::exists(f.base + QStringLiteral("/vaults/home/index.dat")));
    }
    // The window lives on and can be locked and left as usual.
    QThreadPool::globalInstance()->waitForDone();
}

void TestWindowDialogs::howToScreenReportsActivity()
{
    QVERIFY(f.makeVault(QStringLiteral("Home"), f.base + QStringLiteral("/vaults/home")));
    VYRSettings store;
    store.setFileName(f.settingsDir() + QStringLiteral("/config.dat"));
    // The file is read before the value is changed so that writing it back keeps the other
    // settings. All this happens before the window is started.
    QVERIFY(store.read() == 0);
    store.setValue(QStringLiteral("doNotShowHowTo"), false);
    QVERIFY(store.write() == 0);
    f.start();

    QString shown;
    // Stays -1 when the dialog has no such signal and becomes 0 when the signal exists but the key
    // did not send it; the check below fails for both.
    int activity = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !shown.isEmpty())
            return;
        shown = QString::fromLatin1(dialog->metaObject()->className());
        if (dialog->metaObject()->indexOfSignal("userAction()") >= 0) {
            // The spy uses the text form of the signal because the pointer is a plain QDialog,
            // which does not declare userAction().
            QSignalSpy spy(dialog, SIGNAL(userAction()));
            QTest::keyClick(dialog, Qt::Key_Shift);
            activity = spy.count();
        }
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    poll.start(10);
    f.attempt(WindowFixture::password());
    poll.stop();
    QCOMPARE(shown, QStringLiteral("orvale_howto"));
    QVERIFY(activity > 0);
    // Dismissing the screen must not undo the login: the window still has to arrive at page 1.
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
}

void TestWindowDialogs::newFlashCopyKeepsTheTimerStopped()
{
    loginWithHome();
    prepare(DrivePlugged);
    if (QTest::currentTestFailed())
        return;
    QTimer *timer = f.window->inactivityTimerObject();
    int copyPages = 0;
    // Both flags start as true and can only turn false, so one bad visit to the copy page is
    // enough to fail. The page count is checked separately, since without a visit they would prove
    // nothing.
    bool stoppedOnCopy = true;
    bool stillStoppedAfterKey = true;
    bool shown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *wizard = qobject_cast<NewDeviceWizard *>(QApplication::activeModalWidget());
        if (!wizard || shown)
            return;
        shown = true;
        auto *pages = wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(pages);
        // After the window's own reaction to the page change.
        connect(pages, &QStackedWidget::currentChanged, wizard, [&, wizard](int page) {
            if (page != NewDeviceWizard::CopyPage)
                return;
            ++copyPages;
            stoppedOnCopy = stoppedOnCopy && !timer->isActive();
            QTest::keyClick(wizard, Qt::Key_Shift);
            stillStoppedAfterKey = stillStoppedAfterKey && !timer->isActive();
        });
        QTimer::singleShot(0, wizard, [wizard] {
            wizard->findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
            // Queued from within the click, so the wizard is rejected when control next returns to
            // an event loop, and the copy page does not stay open.
            QTimer::singleShot(0, wizard, &QDialog::reject);
        });
    });
    poll.start(10);
    f.window->form()->actionNew_Flash->trigger();
    poll.stop();
    QVERIFY(shown);
    QVERIFY(copyPages > 0);
    QVERIFY(stoppedOnCopy);
    QVERIFY(stillStoppedAfterKey);
    // Running again once the wizard is gone.
    QVERIFY(timer->isActive());
}

void TestWindowDialogs::newFlashWithoutUpdateServerSaysSo_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// Without an update server there is no package for the drive: the user
// reads why before choosing one, and no wizard opens.
void TestWindowDialogs::newFlashWithoutUpdateServerSaysSo()
{
    QFETCH(bool, rightToLeft);
    // Overrides the address set in init() and has to come before loginWithHome(), which starts the
    // window.
    f.updateServer.clear();
    loginWithHome();
    prepare(DrivePlugged);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f.window->form()->actionNew_Flash->isEnabled());
    // Set before the action so that the box is laid out in this direction when it is built and the
    // screenshot shows it.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    f.inspect = [rightToLeft](QMessageBox *box) {
        RenderCheck::saveScreenshot(box, rightToLeft ? QStringLiteral("newflash-noserver-rtl")
                                                     : QStringLiteral("newflash-noserver-ltr"));
    };
    bool wizard = false;
    QTimer poll;
    // No wizard is expected; if one opens all the same, it is rejected so that the test fails at
    // the check instead of hanging in the dialog.
    connect(&poll, &QTimer::timeout, this, [&wizard] {
        if (auto *open = qobject_cast<NewDeviceWizard *>(QApplication::activeModalWidget())) {
            wizard = true;
            open->reject();
        }
    });
    poll.start(10);
    f.seen.clear();
    f.window->form()->actionNew_Flash->trigger();
    poll.stop();
    // The hook and the layout direction are put back before the checks, because a failing check
    // returns at once and would leave the direction changed for the following tests.
    f.inspect = nullptr;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!wizard);
    // The list was emptied just before the action, so this demands exactly one box with exactly
    // this text.
    QCOMPARE(f.seen, QStringList{QStringLiteral("This build has no update server, so it cannot download the "
                                                "application that a new flash drive needs.")});
    QVERIFY(f.window->inactivityTimerObject()->isActive());
}

void TestWindowDialogs::supportPageWithoutBrowserSaysSo_data()
{
    newFlashWithoutUpdateServerSaysSo_data();
}

// The support page opens in the browser; with none to open it the user
// reads where the page is.
void TestWindowDialogs::supportPageWithoutBrowserSaysSo()
{
    QFETCH(bool, rightToLeft);
    loginWithHome();
    const QString page = AboutDialog::websiteUrl() + QStringLiteral("/brendle/support");
    f.seen.clear();
    // The offscreen platform has no browser to start; another might start one.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("runs on the offscreen platform only");
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    f.inspect = [rightToLeft](QMessageBox *box) {
        RenderCheck::saveScreenshot(box, rightToLeft ? QStringLiteral("support-nobrowser-rtl")
                                                     : QStringLiteral("support-nobrowser-ltr"));
    };
    // The first run has no handler for https, so opening the page fails and the message with the
    // address has to appear. The second run below has a handler and must stay silent.
    f.window->form()->actionSupport_Center->trigger();
    f.inspect = nullptr;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(f.seen, QStringList{QStringLiteral("No web browser could be opened to show the support page. "
                                                "You find it at:\n") + page});

    UrlCatcher browser;
    // From here on Qt hands https addresses to the catcher's slot instead of starting a program.
    // The handler is removed before the checks, so it does not outlast the local object it points
    // to.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    // A browser the desktop's launcher would find.
    const QByteArray oldBrowser = qgetenv("BROWSER");
    qputenv("BROWSER", "surf");
    f.seen.clear();
    f.window->form()->actionSupport_Center->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // An empty value is treated as not set, so the variable is removed again in that case and
    // otherwise gets back what it held.
    if (oldBrowser.isEmpty())
        qunsetenv("BROWSER");
    else
        qputenv("BROWSER", oldBrowser);
    QVERIFY(f.seen.isEmpty());
    // Comparing the whole list also catches the page being opened twice.
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(page)});
}

// The generated main() creates the QApplication and runs the private slots. The moc include after
// it is needed because the Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestWindowDialogs)
#include "tst_windowdialogs.moc"
