/*
 * Drives a real MainWindow through start-up, navigation, search, menus, locking and exit, and
 * checks its form, its files and its message boxes. The window is steered by process-wide hooks
 * for box answers, delays, file locations and the first-run wizard; they have to be in place
 * before it is constructed and initialised. A typical test calls makeWindow(), then
 * MainWindow::init(), attaches vaults to the shared VYRFileSystem with makeVault() and opens the
 * vault page. The init() slot gives each test its own folder and cleanup() takes window and vaults
 * down again. The same program also serves as a child process that is killed in the middle of a
 * first run.
 */
#include "addvaultitemdelegate.h"
#include "appglobals.h"
#include "appvalues.h"
#include "fileutils.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "vaultdriveworker.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfolder.h"
#include "vyrlogger.h"
#include "vyrprogressdialog.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrregister.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

#include <csignal>

namespace {

// Doubles as switch and argument: when it is set, main() takes the child's role, and its value is
// the data folder that the parent test inspects afterwards.
const char killedFirstRunVariable[] = "VYR_TEST_KILLED_FIRST_RUN_DATA";

// A first start without an update server, killed in the wizard once it has
// left the install page (which writes config.dat) for the password page.
int runKilledFirstRun(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString data = qEnvironmentVariable(killedFirstRunVariable);
    // Nobody is there to answer in the child, so boxes are rejected and delays return at once.
    MainWindow::setMessageAnswerer([](QMessageBox *box) { box->reject(); });
    MainWindow::setDelayFunction([](int) {});
    MainWindow::Locations where;
    where.dataLocation = data;
    where.documentsLocation = data + QStringLiteral("/docs");
    where.applicationFilePath = data + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    MainWindow::setLocations(where);
    MountType.store(MountNone);
    MainWindow::setFirstRunWizard([](VYRRegister *w) {
        w->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
        // The first click leaves the opening page and the second the install page. If that does
        // not end on the password page, exit code 3 tells the parent that the run was not cut off
        // where it should be.
        w->findChild<QAbstractButton *>(QStringLiteral("pushButtonNext"))->click();
        w->findChild<QAbstractButton *>(QStringLiteral("pushButtonNext"))->click();
        if (w->getCurrentPage() != VYRRegister::PasswordPage)
            ::_exit(3);
        // SIGKILL cannot be caught, so no destructor, exit handler or pending save runs. The
        // return below only gives the lambda its result type.
        std::raise(SIGKILL);
        return int(QDialog::Rejected);
    });
    auto *window = new MainWindow;
    // The wizard runs inside this call, so it should not return. If it does, the process ends with
    // code 4, a normal exit, and the parent's check for a crash fails.
    window->init();
    ::_exit(4);
}

} // namespace

// Answers for the window's boxes: the first rule whose text occurs in the
// box's text names the button to click; an empty button leaves the box open
// (for the lock to close); a box no rule matches is rejected.
struct BoxRule
{
    // Matched as a part of the box's text, with case respected. Rules are tried in the order they
    // were added.
    QString text;
    // Has to equal the button's whole label once surrounding blanks are trimmed.
    QString button;
};

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void debugSwitchStartsLogFile();
    void secondInstanceIsRefused_data();
    void secondInstanceIsRefused();
    void staleLockIsTakenOver();
    void cancelledFirstRunWritesNothingAndReleasesLock();
    void firstRunKilledInTheWizardRunsAgain();
    void firstRunVaultCanBeMounted();
    void startOnLoginPage();
    void exitSavesSettingsThenChangedVaults();
    void readSettingsDefaults();
    void actionRules_data();
    void actionRules();
    void menuOrder();
    void splitterHandle();
    void historyAndTitles();
    void viewModesAndColumns();
    void searchByPrefix();
    void searchKeepsKeysAndFollowsRebuilds();
    void rightToLeftVaultPage();
    void panesAsLeftAndWholeNames();
    void contextMenus();
    void lockClosesBoxesAndUnloads();
    void lockWaitsForNestedLoop();
    void failedSaveAtLockIsReported();
    void timeoutZeroNeverLocks();
    void lockCancelsRunningWork();
    void failedVaultListSaveIsShown();
    void renderLoginAndVaultPages();

private:
    // With withSettings false the settings argument is ignored and the files on disk stay as the
    // test or an earlier window left them; with no finished first run there, the wizard hook is
    // called.
    MainWindow *makeWindow(const QStringList &args = QStringList(), bool withSettings = true,
                           const QVariantMap &settings = QVariantMap());
    VYRVault *makeVault(const QString &name, bool loaded);
    void writeConfig(const QVariantMap &values);
    QAbstractItemView *selectItems(MainWindow *w, const QStringList &names);
    static QString menuEntries(const QMenu *menu);
    static QStringList visibleMenuTexts(const QList<QAction *> &actions);
    QString settingsDir() const { return m_base + QStringLiteral("/data/VYRBrendle Settings"); }

    QTemporaryDir m_dir;
    // Root of the current test's files, a new numbered folder below m_dir for each test and data
    // row.
    QString m_base;
    int m_round = 0;
    QList<BoxRule> m_rules;
    // Texts of the boxes shown since init(), in order, including those that no rule matched.
    QStringList m_seen;
    // Owned by the test object and deleted in cleanup(). A test that deletes the window itself has
    // to set this to null or to a new window, or cleanup() would delete it twice.
    MainWindow *m_window = nullptr;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // By default the global pool is as large as the number of processor cores. A search test parks
    // a pool thread at a semaphore, so a fixed size leaves threads for the other work on a machine
    // with few cores.
    QThreadPool::globalInstance()->setMaxThreadCount(8);
    MainWindow::setDelayFunction([](int) {});
    // Installed once for the whole run. A test that needs another answerer has to put this one
    // back, because init() resets the rules but not the hook.
    MainWindow::setMessageAnswerer([this](QMessageBox *box) {
        m_seen << box->text();
        for (const BoxRule &rule : qAsConst(m_rules)) {
            if (!box->text().contains(rule.text))
                continue;
            if (rule.button.isEmpty())
                return;
            // If no button carries the rule's label, the loop goes on to the later rules and the
            // box is rejected in the end, so a mistyped label does not leave a box open.
            for (QAbstractButton *b : box->buttons()) {
                if (b->text().trimmed() == rule.button) {
                    b->click();
                    return;
                }
            }
        }
        box->reject();
    });
}

// Brings the process-wide settings back to known values, because tests change them: the lock tests
// shorten the minute to 30 ms, others install their own wizard hook with references to local
// variables, and a window's settings change MountType.
void TestMainWindow::init()
{
    m_base = m_dir.filePath(QString::number(++m_round));
    QDir().mkpath(m_base + QStringLiteral("/bin"));
    QDir().mkpath(m_base + QStringLiteral("/tmp"));
    // The private temporary folder is wiped: keep it away from other tests.
    qputenv("TMPDIR", QFile::encodeName(m_base + QStringLiteral("/tmp")));
    m_rules.clear();
    m_seen.clear();
    MainWindow::setMinuteLength(60000);
    // A start without settings that a test did not expect ends at once.
    MainWindow::setFirstRunWizard([](VYRRegister *) { return int(QDialog::Rejected); });
    MountType.store(MountNone);
}

// The window goes first, since its destructor still saves the settings and the changed vaults and
// needs both in place. Then the tree is unloaded, and the settings object is detached from the
// file in this test's folder. This also runs after a test that failed half-way.
void TestMainWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
    VYRFileSystem::instance()->unloadChildren();
    VYRSettings::instance()->setFileName(QString());
}

// Writes through a VYRSettings object of its own, without reading the file first, so only
// MountType and the given values are set. MountType comes first, which lets a test override it. A
// failed QCOMPARE here returns from this helper only; the calling test is marked as failed but
// goes on.
void TestMainWindow::writeConfig(const QVariantMap &values)
{
    QDir().mkpath(settingsDir());
    VYRSettings store;
    store.setFileName(settingsDir() + QStringLiteral("/config.dat"));
    store.setValue(QStringLiteral("MountType"), 0);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
    QCOMPARE(store.write(), 0);
}

// Constructs the window but does not start it: the caller has to call init() and look at its
// result, 0 for a started window and 1 for a start that was refused or cancelled. The caller also
// takes ownership, normally by storing the pointer in m_window.
MainWindow *TestMainWindow::makeWindow(const QStringList &args, bool withSettings,
                                       const QVariantMap &settings)
{
    if (withSettings)
        writeConfig(settings);
    MainWindow::Locations where;
    where.dataLocation = m_base + QStringLiteral("/data");
    where.documentsLocation = m_base + QStringLiteral("/docs");
    where.applicationFilePath = m_base + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle")) + args;
    // Comes before the constructor, so that the window finds this test's folders and arguments
    // from its first line on.
    MainWindow::setLocations(where);
    return new MainWindow;
}

// Adds a vault straight to the shared tree, without a wizard or a login. A loaded one is saved at
// once, so it has a real index and starts without unsaved changes; one that is not loaded gets a
// placeholder file. Tests call this after MainWindow::init() and before the page that shows the
// vault is used.
VYRVault *TestMainWindow::makeVault(const QString &name, bool loaded)
{
    const QString folder = m_base + QStringLiteral("/vaults/") + name;
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, name, folder, 1, VYRKey());
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    if (loaded) {
        vault->setLoaded(true);
        // Only a warning, as the function returns a pointer and the QCOMPARE macros return without
        // a value.
        if (vault->save() != 0)
            qWarning("test vault not saved");
    } else {
        // An index on disk: a vault that is merely not loaded (not deletable).
        TestFiles::writeAll(folder + QStringLiteral("/index.dat"), "index");
    }
    VYRFileSystem::instance()->attachItemLocked(vault);
    return vault;
}

// Works on the view that is showing: page 1 holds the list view, otherwise the tree view is used.
// The old selection is dropped first. Names without a row are skipped silently, so a caller that
// depends on them has to compare the number of selected rows.
QAbstractItemView *TestMainWindow::selectItems(MainWindow *w, const QStringList &names)
{
    Ui_MainWindowClass *ui = w->form();
    QAbstractItemView *view = ui->vyrViewStackedWidget->currentIndex() == 1
                                  ? static_cast<QAbstractItemView *>(ui->listView)
                                  : static_cast<QAbstractItemView *>(ui->treeView);
    view->selectionModel()->clearSelection();
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The displayed name may hold zero-width spaces (U+200B), which are taken out so that
        // plain names match.
        if (names.contains(index.data(Qt::DisplayRole).toString().remove(QChar(0x200b))))
            view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    return view;
}

// Lists the texts of the visible actions with "-" for a separator. For example, separator, Copy,
// separator, a hidden action, separator, Paste, separator gives Copy, "-", Paste: the first
// separator finds an empty list, the third finds "-" as the last entry, and the loop at the end
// removes the trailing one.
QStringList TestMainWindow::visibleMenuTexts(const QList<QAction *> &actions)
{
    // As a collapsing menu shows them: no separator first, last or twice.
    QStringList out;
    for (QAction *a : actions) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            if (!out.isEmpty() && out.last() != QLatin1String("-"))
                out << QStringLiteral("-");
            continue;
        }
        out << a->text();
    }
    while (!out.isEmpty() && out.last() == QLatin1String("-"))
        out.removeLast();
    return out;
}

QString TestMainWindow::menuEntries(const QMenu *menu)
{
    return visibleMenuTexts(menu->actions()).join(QLatin1Char('|'));
}

// ---- Command line and start-up -------------------------------------------

void TestMainWindow::commandLine_data()
{
    // The rows pin down how case is treated: -d, -dd and -r are taken in either case, while -lang
    // has to be in lower case.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("debugLog");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("reset");
    QTest::newRow("none") << QStringList() << false << false << QString() << false;
    QTest::newRow("-d") << QStringList{"-d"} << true << false << QString() << false;
    QTest::newRow("-DD upper case") << QStringList{"-DD"} << true << false << QString() << false;
    QTest::newRow("-debug is not -d") << QStringList{"-debug"} << false << false << QString() << false;
    QTest::newRow("-lang de_DE") << QStringList{"-lang", "de_DE"} << false << true << "de_DE" << false;
    QTest::newRow("-LANG upper case ignored") << QStringList{"-LANG", "fr_FR"} << false << false << QString() << false;
    // With nothing after it, -lang forces no language, and the -r before it still counts.
    QTest::newRow("-lang without value") << QStringList{"-r", "-lang"} << false << false << QString() << true;
    QTest::newRow("-R upper case") << QStringList{"-R"} << false << false << QString() << true;
    QTest::newRow("all") << QStringList{"-dd", "-lang", "ar_AR", "-r"} << true << true << "ar_AR" << true;
}

void TestMainWindow::commandLine()
{
    QFETCH(QStringList, args);
    const MainWindow::CommandLine c =
        MainWindow::parseCommandLine(QStringList(QStringLiteral("vyrbrendle")) + args);
    // QTEST compares the value with the column of that name in the current data row.
    QTEST(c.debugLog, "debugLog");
    QTEST(c.languageForced, "forced");
    QTEST(c.language, "language");
    QTEST(c.reset, "reset");
    // The program name in the first place is never a switch.
    QVERIFY(!MainWindow::parseCommandLine({QStringLiteral("-lang"), QStringLiteral("x")}).languageForced);
}

// An upper case -D has to announce and start a log file next to the program, here in this test's
// bin folder.
void TestMainWindow::debugSwitchStartsLogFile()
{
    m_rules << BoxRule{QStringLiteral("Logging enabled."), QStringLiteral("OK")};
    m_window = makeWindow({QStringLiteral("-D")});
    QCOMPARE(m_window->init(), 0);
    // Logging belongs to the process, not to the window. It is stopped and the level set before
    // the first check below, because a failed check returns at once and would leave it running for
    // the later tests.
    VYRLogger::stopFileLogging();
    VYRLogger::setLevel(2);
    const QString logFile = m_base + QStringLiteral("/bin/VYRBrendle.log");
    // value(0) gives an empty string if no box came up, so the comparison fails instead of reading
    // past the end of the list.
    QCOMPARE(m_seen.value(0),
             QStringLiteral("Logging enabled. The logfile will be created here:\n") + logFile);
    QVERIFY(TestFiles::readAll(logFile).contains("Starting VYRBrendle version: 6.2.36L"));
}

void TestMainWindow::secondInstanceIsRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("plain") << QStringList();
    // "-r" of a second instance must not remove the first one's settings.
    QTest::newRow("-r") << QStringList{"-r"};
}

// The test itself plays the first instance by holding the lock file. The second start has to show
// one box, return 1 and leave both the settings and the foreign lock untouched, even after its
// window is destroyed.
void TestMainWindow::secondInstanceIsRefused()
{
    QFETCH(QStringList, args);
    writeConfig({{QStringLiteral("passwordhint"), QStringLiteral("first")}});
    const QByteArray before = TestFiles::readAll(settingsDir() + QStringLiteral("/config.dat"));
    QLockFile running(settingsDir() + QStringLiteral("/lock"));
    QVERIFY(running.tryLock(0));

    m_rules << BoxRule{QStringLiteral("already running"), QStringLiteral("OK")};
    // Leaves config.dat alone, since it was written above and is compared byte for byte below.
    m_window = makeWindow(args, false);
    QCOMPARE(m_window->init(), 1);
    QCOMPARE(m_seen, QStringList(QStringLiteral("VYRBrendle is already running.")));
    // Set after each init() that returned 1, before the window is deleted, so that its destruction
    // is that of an aborted start.
    m_window->aborted = true;
    delete m_window;
    m_window = nullptr;
    QCOMPARE(TestFiles::readAll(settingsDir() + QStringLiteral("/config.dat")), before);
    QVERIFY(running.isLocked());
    QVERIFY(QFileInfo::exists(settingsDir() + QStringLiteral("/lock")));
}

void TestMainWindow::staleLockIsTakenOver()
{
    writeConfig({});
    // A lock file left by a process that has ended.
    QProcess gone;
    // The shell prints its own process id and ends, which yields an id that was valid a moment ago
    // and now belongs to no running process.
    gone.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    QVERIFY(gone.waitForFinished());
    const qint64 deadPid = gone.readAllStandardOutput().trimmed().toLongLong();
    QVERIFY(deadPid > 0);
    // The layout that QLockFile reads: process id, application name and host name, one per line.
    // The host has to be this machine, because only here can QLockFile tell that the process is
    // gone.
    QVERIFY(TestFiles::writeAll(settingsDir() + QStringLiteral("/lock"),
                                QByteArray::number(deadPid) + "\nvyrbrendle\n"
                                    + QSysInfo::machineHostName().toLocal8Bit() + "\n"));
    m_window = makeWindow({}, false);
    QCOMPARE(m_window->init(), 0);
    QVERIFY(m_seen.isEmpty());
    // A second lock object must fail without waiting, which shows that the window now holds the
    // lock. LockFailedError means that somebody else has it, as opposed to a folder that cannot be
    // written.
    QLockFile other(settingsDir() + QStringLiteral("/lock"));
    QVERIFY(!other.tryLock(0));
    QCOMPARE(int(other.error()), int(QLockFile::LockFailedError));
}

void TestMainWindow::cancelledFirstRunWritesNothingAndReleasesLock()
{
    bool asked = false;
    // Captures a local variable by reference. That holds because init() installs a new wizard hook
    // before the next test can start a window.
    MainWindow::setFirstRunWizard([&asked](VYRRegister *) {
        asked = true;
        return int(QDialog::Rejected);
    });
    m_window = makeWindow({}, false);
    QCOMPARE(m_window->init(), 1);
    QVERIFY(asked);
    m_window->aborted = true;
    delete m_window;
    m_window = nullptr;
    QVERIFY(!QFileInfo::exists(settingsDir() + QStringLiteral("/config.dat")));
    // The cancelled start may have left no settings folder, and QLockFile does not create one, so
    // without this tryLock() could fail for the wrong reason.
    QDir().mkpath(settingsDir());
    QLockFile next(settingsDir() + QStringLiteral("/lock"));
    QVERIFY(next.tryLock(0));
}

// Runs this same program as a child that kills itself in the wizard, then starts a window on the
// files it left. An unfinished first run has config.dat but no filesystem.dat, and the wizard has
// to come up again, exactly once.
void TestMainWindow::firstRunKilledInTheWizardRunsAgain()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(killedFirstRunVariable), m_base + QStringLiteral("/data"));
    // Gives the child a home folder of its own, so that nothing it writes there reaches the real
    // one.
    env.insert(QStringLiteral("HOME"), m_base + QStringLiteral("/home"));
    QDir().mkpath(m_base + QStringLiteral("/home"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(120000));
    // Death by a signal counts as CrashExit. The child's own exits with codes 3 and 4 are normal
    // exits and fail here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // What the cut-off run left behind.
    QVERIFY(QFileInfo::exists(settingsDir() + QStringLiteral("/config.dat")));
    QVERIFY(!QFileInfo::exists(settingsDir() + QStringLiteral("/filesystem.dat")));

    int asked = 0;
    MainWindow::setFirstRunWizard([&asked](VYRRegister *) {
        ++asked;
        return int(QDialog::Rejected);
    });
    m_window = makeWindow({}, false);
    QCOMPARE(m_window->init(), 1);
    m_window->aborted = true;
    QCOMPARE(asked, 1);
}

// The wizard loads the vault it makes: the drive's worker must be known by
// then, or that vault stays unmounted until the next start.
void TestMainWindow::firstRunVaultCanBeMounted()
{
    // Earlier windows in this process may have set a factory. Clearing it means that a worker
    // found in the wizard was made known by this start, before the wizard ran.
    VaultDriveWorker::setFactory(nullptr);
    bool workerKnown = false;
    MainWindow::setFirstRunWizard([&workerKnown](VYRRegister *) {
        if (VaultDriveWorker *worker = VaultDriveWorker::create()) {
            workerKnown = true;
            // The worker was created only to see whether that is possible, so it is handed back at
            // once.
            worker->release();
        }
        return int(QDialog::Rejected);
    });
    m_window = makeWindow({}, false);
    QCOMPARE(m_window->init(), 1);
    m_window->aborted = true;
    QVERIFY(workerKnown);
}

void TestMainWindow::startOnLoginPage()
{
    // A decrypted copy left by a run that ended without clean-up: its
    // instance folder, whose lock no running process holds.
    const QString userFolder = Brendle::FileUtils::userTempPath(QStringLiteral("VYR Brendle"));
    // The path has the shape of another instance's folder, with a vault id and name below it. The
    // whole run folder has to go at start-up, not just the file.
    const QString leftOver = userFolder + QStringLiteral("/run-0123456789abcdef/{id}/Home/old.txt");
    QVERIFY(TestFiles::writeAll(leftOver, "plain"));
    // An empty settings file: the login page.
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    Ui_MainWindowClass *ui = m_window->form();
    QVERIFY(QFileInfo::exists(settingsDir() + QStringLiteral("/config.dat")));
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("VYR Brendle\u2122"));
    // Five minutes of 60000 ms, the length that init() sets for a minute. The timer has its
    // interval but does not run, since there is nothing to lock before a login.
    QCOMPARE(m_window->inactivityTimerObject()->interval(), 300000);
    QVERIFY(!m_window->inactivityTimerObject()->isActive());
    QVERIFY(!ui->actionLock->isVisible());
    QVERIFY(!ui->actionSynchronize->isVisible());
    QVERIFY(!ui->qSearchLed->isEnabled());
    QVERIFY(!ui->actionDetails->isEnabled());
    // The window is never shown in this test, so isVisible() is false for all its widgets.
    // isHidden() tells that the hint itself was hidden.
    QVERIFY(!ui->passwordHint->isVisible() && ui->passwordHint->isHidden());
    // Lock and Synchronize stand in front of the stretching spacer.
    const QList<QAction *> bar = ui->main_ToolBar->actions();
    // The positions are counted from the spacer: if it stands at index 7, Lock has to be at 5 and
    // Synchronize at 6.
    const int stretch = bar.indexOf(ui->toolBarStretchAction);
    QCOMPARE(bar.indexOf(ui->actionLock), stretch - 2);
    QCOMPARE(bar.indexOf(ui->actionSynchronize), stretch - 1);
    QVERIFY(m_window->actions().contains(ui->actionPasteItem));
    // The private temporary folder belongs to this user alone, and to this
    // instance within the user's folder.
    QCOMPARE(QFileInfo(tempPath).absolutePath(), userFolder);
    // In QFileDevice's flags 0x0070 stands for the group and 0x0007 for others, so the mask leaves
    // exactly the rights that nobody but the owner may have, and the result has to be empty.
    QCOMPARE(QFileInfo(tempPath).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(userFolder).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(leftOver));
    QVERIFY(!QFileInfo::exists(userFolder + QStringLiteral("/run-0123456789abcdef")));
}

// Compares file times to show what the window's destructor writes and in which order. Two loaded
// vaults are saved first and only one is changed afterwards, so a rewrite of the other would be
// seen.
void TestMainWindow::exitSavesSettingsThenChangedVaults()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *quiet = makeVault(QStringLiteral("Quiet"), true);
    VYRVault *busy = makeVault(QStringLiteral("Busy"), true);
    const QString quietIndex = quiet->getIndexFileName();
    const QString busyIndex = busy->getIndexFileName();
    QVERIFY(QFileInfo::exists(quietIndex) && QFileInfo::exists(busyIndex));
    // Puts some distance between the time stamps, as a file system may record them coarsely.
    // Without the two waits a rewritten index could carry the same time as before.
    QTest::qWait(20);
    const QDateTime quietBefore = QFileInfo(quietIndex).fileTime(QFileDevice::FileModificationTime);
    busy->addFolder(QStringLiteral("new"));
    QVERIFY(busy->isModified());
    QVERIFY(!quiet->isModified());
    QTest::qWait(20);

    delete m_window;
    m_window = nullptr;
    const QString config = settingsDir() + QStringLiteral("/config.dat");
    QVERIFY(QFileInfo::exists(config));
    VYRSettings check;
    check.setFileName(config);
    QCOMPARE(check.read(), 0);
    QCOMPARE(check.value(QStringLiteral("CheckUpdate")).toInt(), 1);
    QCOMPARE(check.value(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
    QVERIFY(!check.value(QStringLiteral("treeHeader")).toByteArray().isEmpty());
    // Settings first, then the changed vault; the unchanged one untouched.
    const QDateTime configTime = QFileInfo(config).fileTime(QFileDevice::FileModificationTime);
    // Equal times pass as well, because both files may be written within one tick of the file
    // system's clock.
    const QDateTime busyTime = QFileInfo(busyIndex).fileTime(QFileDevice::FileModificationTime);
    QVERIFY2(configTime <= busyTime, qPrintable(configTime.toString("hh:mm:ss.zzz") + " > "
                                                + busyTime.toString("hh:mm:ss.zzz")));
    QCOMPARE(QFileInfo(quietIndex).fileTime(QFileDevice::FileModificationTime), quietBefore);
    // The vaults belong to the shared tree and outlive the window, so they can still be asked here
    // and loaded again below.
    QVERIFY(!quiet->isLoaded());
    QVERIFY(!busy->isLoaded());
    QVERIFY(!QFileInfo::exists(settingsDir() + QStringLiteral("/lock")));

    // The change is in the index: loading again finds the folder.
    QCOMPARE(busy->load(), 0);
    QVERIFY(busy->findChild(QStringLiteral("new")));
}

void TestMainWindow::readSettingsDefaults()
{
    QDir().mkpath(settingsDir());
    VYRSettings empty;
    empty.setFileName(settingsDir() + QStringLiteral("/config.dat"));
    // Written by hand instead of through writeConfig(), which would store a MountType and so hide
    // the default checked below.
    QCOMPARE(empty.write(), 0);
    // A finished first run: an empty config.dat alone is none.
    QCOMPARE(VYRFileSystem::instance()->saveToFile(settingsDir() + QStringLiteral("/filesystem.dat"),
                                                   VYRKey(QStringLiteral("pw"), false)),
             0);
    m_window = makeWindow({}, false);
    QCOMPARE(m_window->init(), 0);
    QCOMPARE(m_window->encryptionMethod, 3);
    QCOMPARE(m_window->BackupLocation, 0);
    QCOMPARE(m_window->NumberOfBackups, 5);
    QCOMPARE(m_window->RetentionBackup, false);
    // init() stored MountNone before the start, so the value 1 shows that the window put its
    // default in.
    QCOMPARE(MountType.load(), 1);
    QCOMPARE(backupPath, m_base + QStringLiteral("/data/Backup"));
    // The first window has to be gone before the second starts: it holds the lock on this settings
    // folder, and it writes config.dat when it is destroyed, which would replace the file made
    // below.
    delete m_window;
    m_window = nullptr;

    // BackupLocation 2 counts as the documents folder, and a stored
    // language is kept out by "-lang".
    writeConfig({{QStringLiteral("BackupLocation"), 2}, {QStringLiteral("Language"), QStringLiteral("fr_FR")}});
    m_window = makeWindow({QStringLiteral("-lang"), QStringLiteral("en_US")}, false);
    QCOMPARE(m_window->init(), 0);
    QCOMPARE(backupPath, m_base + QStringLiteral("/docs/VYRBrendle/Backup"));
    QCOMPARE(currentLanguage, QStringLiteral("en_US"));
}

// ---- Action state ------------------------------------------------------

void TestMainWindow::actionRules_data()
{
    QTest::addColumn<QString>("shown");       // container path; "" the root
    QTest::addColumn<QString>("search");      // search text, instead of a container
    // Names to select in the view; each has to be present there, since actionRules() compares the
    // number of selected rows.
    QTest::addColumn<QStringList>("selection");
    // The three lists hold object names of actions. An action named in none of them is not checked
    // for that row.
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("root, nothing selected")
        << QString() << QString() << QStringList()
        << QStringList{"actionNew_Vault", "actionLock", "actionSelectAll", "actionBackupAllVault"}
        << QStringList{"actionAdd_Files", "actionNew_Folder", "actionVaultProperty", "actionAddSyncPeer",
                       "actionBackupVault", "actionMoveHome", "actionRenameItem", "actionDeleteItem",
                       "actionCopyItem", "actionDecrypt_File"}
        << QStringList{"actionRestoreItem", "actionOpenInExplorer"};
    // The unloaded vault can still be removed, backed up and shown in its properties, but what
    // needs its content or a loaded state is off.
    QTest::newRow("root, vault not loaded")
        << QString() << QString() << QStringList{"Offline"}
        << QStringList{"actionRemove_Vault", "actionVaultProperty", "actionBackupVault"}
        << QStringList{"actionRenameItem", "actionCopyItem", "actionCutItem", "actionMoveItem",
                       "actionAdd_Files", "actionNew_Folder", "actionAddSyncPeer", "actionDecrypt_File",
                       "actionOpenInExplorer"}
        << QStringList();
    QTest::newRow("root, loaded vault")
        << QString() << QString() << QStringList{"Home"}
        << QStringList{"actionRenameItem", "actionRemove_Vault", "actionAdd_Files", "actionNew_Folder",
                       "actionAddSyncPeer", "actionDeleteItem"}
        << QStringList{"actionCopyItem", "actionDecrypt_File", "actionOpenInExplorer"}
        << QStringList();
    QTest::newRow("vault, nothing selected")
        << "Home" << QString() << QStringList()
        << QStringList{"actionAdd_Files", "actionNew_Folder", "actionVaultProperty", "actionAddSyncPeer",
                       "actionMoveHome", "actionBackupVault"}
        << QStringList{"actionCopyItem", "actionRenameItem", "actionDeleteItem", "actionDecrypt_File"}
        << QStringList{"actionRestoreItem"};
    // With a single file selected, adding files and folders stays possible. With a folder and a
    // file together, as in a later row, both are off.
    QTest::newRow("vault, one file")
        << "Home" << QString() << QStringList{"a.txt"}
        << QStringList{"actionCopyItem", "actionCutItem", "actionMoveItem", "actionDecrypt_File",
                       "actionRestoreItem", "actionRenameItem", "actionDeleteItem", "actionAdd_Files",
                       "actionNew_Folder"}
        << QStringList{"actionAddSyncPeer", "actionRemove_Vault", "actionRemove_Folder",
                       "actionVaultProperty", "actionPasteItem"}
        << QStringList{"actionOpenInExplorer"};
    // Restoring earlier versions is shown for a file but hidden for a folder.
    QTest::newRow("vault, one folder")
        << "Home" << QString() << QStringList{"Docs"}
        << QStringList{"actionRemove_Folder", "actionVaultProperty", "actionAddSyncPeer", "actionDecrypt_File"}
        << QStringList{"actionRemove_Vault"}
        << QStringList{"actionRestoreItem"};
    QTest::newRow("vault, folder and file")
        << "Home" << QString() << QStringList{"Docs", "a.txt"}
        << QStringList{"actionCopyItem", "actionDeleteItem", "actionDecrypt_File"}
        << QStringList{"actionVaultProperty", "actionNew_Folder", "actionAdd_Files", "actionBackupVault",
                       "actionRenameItem"}
        << QStringList{"actionOpenInExplorer"};
    // A vault and a file together (only search results mix them): nothing
    // to copy, and deleting needs every item deletable.
    QTest::newRow("search, vault and file")
        << QString() << "h" << QStringList{"Home", "h.txt"}
        << QStringList{"actionDeleteItem"}
        << QStringList{"actionCopyItem", "actionCutItem", "actionMoveItem", "actionDecrypt_File",
                       "actionAdd_Files", "actionNew_Folder", "actionAdd_Existing_Vault"}
        << QStringList();
    // hOff has an index on disk but is not loaded, so it cannot be deleted, and one such item
    // switches deleting off for the whole selection.
    QTest::newRow("search, offline vault and file")
        << QString() << "h" << QStringList{"h.txt", "hOff"}
        << QStringList()
        << QStringList{"actionDeleteItem", "actionCopyItem", "actionDecrypt_File"}
        << QStringList();
}

// Builds the same tree for each row, goes to the place the row names, selects its items and then
// checks the three lists. A search text takes precedence over a container path, and with neither
// the root stays on show.
void TestMainWindow::actionRules()
{
    QFETCH(QString, shown);
    QFETCH(QString, search);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, hidden);

    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    makeVault(QStringLiteral("Offline"), false);
    makeVault(QStringLiteral("hOff"), false);
    home->addFolder(QStringLiteral("Docs"));
    home->addFile()->setName(QStringLiteral("a.txt"));
    home->addFile()->setName(QStringLiteral("h.txt"));
    m_window->showVaultPage();

    if (!search.isEmpty()) {
        m_window->form()->qSearchLed->setText(search);
        // Results arrive some time after the text is set, so the test keeps handling events until
        // they are shown.
        QTRY_VERIFY(m_window->showingSearchResults());
    } else if (!shown.isEmpty()) {
        m_window->enterContainer(
            qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(shown)));
    }
    QAbstractItemView *view = selectItems(m_window, selection);
    // Catches a name that selectItems() did not find; otherwise the row would test the rules for a
    // smaller selection.
    QCOMPARE(view->selectionModel()->selectedRows().size(), selection.size());

    for (const QString &name : enabled) {
        // Looked up by object name. The null test in the check turns a misspelt name into a
        // readable failure instead of a crash.
        auto *a = m_window->findChild<QAction *>(name);
        QVERIFY2(a && a->isEnabled(), qPrintable(name + " should be enabled"));
    }
    for (const QString &name : disabled) {
        auto *a = m_window->findChild<QAction *>(name);
        QVERIFY2(a && !a->isEnabled(), qPrintable(name + " should be disabled"));
    }
    for (const QString &name : hidden) {
        auto *a = m_window->findChild<QAction *>(name);
        QVERIFY2(a && !a->isVisible(), qPrintable(name + " should be hidden"));
    }
}

void TestMainWindow::menuOrder()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    Ui_MainWindowClass *ui = m_window->form();
    // Before a login Synchronize is hidden and the Tools menu is short.
    QCOMPARE(menuEntries(ui->menuTool), QStringLiteral("Add Sync Peer|Sync Status|Options..."));
    const QString file = QStringLiteral(
        "New|-|Add Existing Vault|Disconnect Vault|-|Add File(s)|Save File(s) to|-|Lock|Exit");
    const QString tools = QStringLiteral("Synchronize|Add Sync Peer|Sync Status|-|Change Password|"
                                         "Backup Vault Data|Restore Vault Data|-|Options...");
    // The page is shown twice, as by two logins in a row, to prove that the second one does not
    // add the entries again.
    for (int login = 1; login <= 2; ++login) {
        m_window->showVaultPage();
        QCOMPARE(menuEntries(ui->menuFile), file);
        QCOMPARE(menuEntries(ui->menuTool), tools);
    }
    QCOMPARE(menuEntries(ui->menuEdit),
             QStringLiteral("Copy|Cut|Paste|-|Rename|Delete|Move to Folder...|Select All"));
    QCOMPARE(menuEntries(ui->menuView), QStringLiteral("Details|List|Icons"));
    QCOMPARE(menuEntries(ui->menuHelp), QStringLiteral("Get Online Support...|Check For Updates|About"));
    QCOMPARE(menuEntries(ui->menuNew), QStringLiteral("New Folder|New Vault|New Flash Drive"));
    QCOMPARE(ui->actionDeleteItem->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(ui->actionRenameItem->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(ui->actionPasteItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
}

void TestMainWindow::splitterHandle()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    m_window->showVaultPage();
    // The splitter gives its panes real sizes only once the window has been laid out on screen.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    Ui_MainWindowClass *ui = m_window->form();
    auto *handle = m_window->findChild<QPushButton *>(QStringLiteral("pbHandle"));
    QVERIFY(handle);
    // The second pane starts closed, which a splitter reports as size 0.
    QCOMPARE(ui->mainSplitter->sizes().value(1), 0);
    handle->click();
    const QList<int> open = ui->mainSplitter->sizes();
    QVERIFY(open.value(1) > 0);
    // The panes should open at 350 to 250, a ratio of 1.4. The tolerance of 0.05 takes up rounding
    // to whole pixels, and the check above keeps the division from meeting a zero.
    QVERIFY(qAbs(double(open.value(0)) / open.value(1) - 350.0 / 250.0) < 0.05);
    handle->click();
    QCOMPARE(ui->mainSplitter->sizes().value(1), 0);
}

// ---- Navigation and search -------------------------------------------------

void TestMainWindow::historyAndTitles()
{
    // The tree is Home/Docs/Inner, so each level adds one history entry and the steps back and
    // forward can be followed by container and by position.
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    VYRFolder *docs = home->addFolder(QStringLiteral("Docs"));
    VYRFolder *inner = docs->addFolder(QStringLiteral("Inner"));
    m_window->showVaultPage();
    Ui_MainWindowClass *ui = m_window->form();
    QCOMPARE(ui->lblVaultTitle->text(), QStringLiteral("My Vaults"));

    m_window->enterContainer(home);
    QCOMPARE(ui->lblVaultTitle->text(), QStringLiteral("My Protected Files"));
    m_window->enterContainer(docs);
    m_window->enterContainer(docs); // the same entry is not added twice
    QCOMPARE(ui->lblVaultTitle->text(), QStringLiteral("My Protected Files - /Docs"));
    m_window->enterContainer(inner);
    QCOMPARE(ui->lblVaultTitle->text(), QStringLiteral("My Protected Files - /Docs/Inner"));
    QCOMPARE(m_window->history(), (QList<QString>{"Home", "Home/Docs", "Home/Docs/Inner"}));
    // The position counts the entries behind the user: 3 of 3 means that there is nothing ahead.
    QCOMPARE(m_window->historyPosition(), 3);
    QVERIFY(ui->actionMoveBack->isEnabled());
    QVERIFY(!ui->actionMoveForward->isEnabled());

    // Back shows the parent of the entry before the position.
    ui->actionMoveBack->trigger();
    // The last entry is Home/Docs/Inner, so the first step back shows its parent Docs. Home/Docs
    // then leads to Home, and Home leads to the root at position 0.
    QCOMPARE(m_window->shownContainer(), docs);
    ui->actionMoveBack->trigger();
    QCOMPARE(m_window->shownContainer(), home);
    ui->actionMoveBack->trigger();
    QCOMPARE(m_window->shownContainer(), VYRFileSystem::instance());
    QCOMPARE(m_window->historyPosition(), 0);
    QCOMPARE(ui->vyrViewStackedWidget->currentIndex(), 1); // the icon grid at the root
    QVERIFY(!ui->actionMoveBack->isEnabled());

    ui->actionMoveForward->trigger();
    // Forward shows the entry at the position itself: entry 0 is Home and entry 1 is Home/Docs,
    // which leaves the position at 2 with Inner still ahead.
    QCOMPARE(m_window->shownContainer(), home);
    ui->actionMoveForward->trigger();
    QCOMPARE(m_window->shownContainer(), docs);
    QCOMPARE(m_window->historyPosition(), 2);
    QVERIFY(ui->actionMoveForward->isEnabled());

    // An entry whose item went is skipped, the position still moves back.
    docs->deleteItem(QStringLiteral("Inner"));
    ui->actionMoveForward->trigger();
    QCOMPARE(m_window->shownContainer(), docs);
    QCOMPARE(m_window->historyPosition(), 2);

    ui->actionMoveHome->trigger();
    QCOMPARE(m_window->shownContainer(), VYRFileSystem::instance());
    QCOMPARE(ui->lblVaultTitle->text(), QStringLiteral("My Vaults"));
    QVERIFY(!ui->actionMoveHome->isEnabled());
    // Going home does not change the history, so the position stays where the last step left it.
    QCOMPARE(m_window->historyPosition(), 2);
}

void TestMainWindow::viewModesAndColumns()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    home->addFile()->setName(QStringLiteral("a.txt"));
    m_window->showVaultPage();
    Ui_MainWindowClass *ui = m_window->form();
    // After a login: icons at the root, Details ticked.
    QCOMPARE(ui->vyrViewStackedWidget->currentIndex(), 1);
    QCOMPARE(ui->listView->viewMode(), QListView::IconMode);
    QVERIFY(ui->actionDetails->isChecked());

    // What the form has to look like after an action: the page of the stack, and the mode and icon
    // size of the list view.
    struct Mode
    {
        QAction *action;
        int page;
        QListView::ViewMode listMode;
        int iconSize;
    };
    // At the root, List and Details keep the icon grid but stay ticked.
    for (QAction *a : {ui->actionList, ui->actionDetails}) {
        a->trigger();
        QCOMPARE(ui->vyrViewStackedWidget->currentIndex(), 1);
        QCOMPARE(ui->listView->viewMode(), QListView::IconMode);
        QVERIFY(a->isChecked());
    }
    m_window->enterContainer(home);
    QCOMPARE(ui->vyrViewStackedWidget->currentIndex(), 0); // Details is ticked
    // Page 0 is the tree view, so for Details the list view is hidden; it is expected to have the
    // same mode and icon size as in the row before. The order of the rows therefore matters.
    const Mode modes[] = {{ui->actionList, 1, QListView::ListMode, 16},
                          {ui->actionThumbnail, 1, QListView::IconMode, 48},
                          {ui->actionDetails, 0, QListView::IconMode, 48}};
    for (const Mode &m : modes) {
        m.action->trigger();
        QCOMPARE(ui->vyrViewStackedWidget->currentIndex(), m.page);
        QCOMPARE(ui->listView->viewMode(), m.listMode);
        QCOMPARE(ui->listView->iconSize(), QSize(m.iconSize, m.iconSize));
        // Counts the ticked actions, since checking the triggered one alone would not notice a
        // second tick left over.
        int checked = 0;
        for (QAction *a : {ui->actionDetails, ui->actionList, ui->actionThumbnail})
            checked += a->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QVERIFY(m.action->isChecked());
    }
    QCOMPARE(VYRFileSystemModel::instance()->thumbnailMode(), false);

    // Columns: ticked from the header at start-up, toggled by the actions.
    QVERIFY(ui->actionShowName->isChecked());
    QVERIFY(!ui->actionShowType->isChecked());
    QVERIFY(!ui->actionShowDateCreated->isChecked());
    QVERIFY(ui->actionShowDateModified->isChecked());
    // Showing Type uncovers header section 1, and hiding Date Modified covers section 2. Each
    // started in the opposite state, as checked just above.
    ui->actionShowType->trigger();
    QVERIFY(!ui->treeView->header()->isSectionHidden(1));
    ui->actionShowDateModified->trigger();
    QVERIFY(ui->treeView->header()->isSectionHidden(2));
}

void TestMainWindow::searchByPrefix()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    VYRFolder *docs = home->addFolder(QStringLiteral("Docs"));
    // The names are chosen for the prefix "rep": Report.txt and REPLY match without regard to
    // case, prep has it only in the middle, and notes does not have it.
    for (const char *name : {"Report.txt", "prep", "notes"})
        home->addFile()->setName(QString::fromLatin1(name));
    docs->addFile()->setName(QStringLiteral("REPLY"));
    m_window->showVaultPage();
    m_window->enterContainer(docs);
    Ui_MainWindowClass *ui = m_window->form();

    ui->qSearchLed->setText(QStringLiteral("rep"));
    QTRY_VERIFY(m_window->showingSearchResults());
    QAbstractItemModel *results = ui->treeView->model();
    // Search results are shown by giving the tree view another model, so the model has to be asked
    // for again after a search starts or ends.
    QCOMPARE(results, static_cast<QAbstractItemModel *>(VYRSearchModel::instance()));
    QStringList found;
    for (int row = 0; row < results->rowCount(); ++row)
        found << results->index(row, 0).data().toString();
    // The order of the results is not part of this test. Sorted by character code, REPLY comes
    // before Report.txt, as capital letters precede small ones.
    found.sort();
    QCOMPARE(found, (QStringList{"REPLY", "Report.txt"}));
    QVERIFY(!ui->treeView->dragEnabled());
    QVERIFY(!ui->actionAdd_Files->isEnabled());
    QVERIFY(!ui->actionNew_Folder->isEnabled());

    // Clearing the text returns to the container shown before.
    ui->qSearchLed->clear();
    // Checked without waiting: leaving the search has to take effect at once.
    QVERIFY(!m_window->showingSearchResults());
    QCOMPARE(m_window->shownContainer(), docs);
    QVERIFY(ui->treeView->dragEnabled());

    // An item deleted since the index was built is never a result.
    ui->qSearchLed->setText(QStringLiteral("no"));
    QTRY_VERIFY(m_window->showingSearchResults());
    QCOMPARE(ui->treeView->model()->rowCount(), 1);
    ui->qSearchLed->clear();
    home->deleteItem(QStringLiteral("notes"));
    ui->qSearchLed->setText(QStringLiteral("no"));
    QTRY_VERIFY(m_window->showingSearchResults());
    // The search still counts as shown with no rows at all. The index may know "notes" from the
    // search before, but the deleted item must not come back as a result.
    QCOMPARE(ui->treeView->model()->rowCount(), 0);
}

// Holds the index build at a semaphore to test what the window does meanwhile: first while the
// index is built for the first time, then during a rebuild with results on show. The hook refers
// to local semaphores, so it has to be removed before the test ends.
void TestMainWindow::searchKeepsKeysAndFollowsRebuilds()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    VYRFolder *docs = home->addFolder(QStringLiteral("Docs"));
    home->addFile()->setName(QStringLiteral("Report.txt"));
    docs->addFile()->setName(QStringLiteral("REPLY"));
    m_window->showVaultPage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    Ui_MainWindowClass *ui = m_window->form();

    // The first key starts the index; keys typed while it builds stay in
    // the field and are searched once it is ready.
    QSemaphore release;
    // The semaphore starts with no permits, so the build stops at the first container it visits
    // until release() is called.
    VYRSearchIndex::instance()->setVisitHook([&](VYRItemContainer *) { release.acquire(); });
    ui->qSearchLed->setFocus();
    QTest::keyClicks(ui->qSearchLed, QStringLiteral("rep"));
    QCOMPARE(ui->qSearchLed->text(), QStringLiteral("rep"));
    // A modal box would take the keys away from the search field.
    QVERIFY(!QApplication::activeModalWidget());
    // The wait box tells while the index builds and goes when it is ready.
    QPointer<QMessageBox> wait = m_window->findChild<QMessageBox *>();
    QVERIFY(wait && wait->isVisible());
    // Far more permits than there are containers, so no later visit in this build has to wait.
    release.release(1000);
    QTRY_VERIFY(m_window->showingSearchResults());
    QTRY_VERIFY(!wait || !wait->isVisible());
    QTRY_COMPARE(ui->treeView->model()->rowCount(), 2);
    QCOMPARE(ui->lblVaultTitle->text(), QStringLiteral("Search Results"));
    QCOMPARE(ui->treeView->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Location"));
    QVERIFY(ui->treeView->header()->sectionSize(5) >= 250);
    QStringList where;
    // Joins each name with its location, so that after sorting the pairs can be compared whatever
    // order the results came in.
    for (int row = 0; row < 2; ++row)
        where << ui->treeView->model()->index(row, 0).data().toString() + QLatin1Char('@')
                     + ui->treeView->model()->index(row, 5).data().toString();
    where.sort();
    QCOMPARE(where, (QStringList{"REPLY@Home/Docs", "Report.txt@Home"}));

    // A rebuild after a change keeps the shown results while it runs and
    // refreshes them when it ends.
    QSemaphore entered;
    QSemaphore hold;
    // This hook works in two directions: entered reports that the rebuild has begun, and hold
    // keeps it from going on until the test allows it.
    VYRSearchIndex::instance()->setVisitHook([&](VYRItemContainer *) {
        entered.release();
        hold.acquire();
    });
    // Runs on a pool thread, because the hook would block this one and with it the event handling.
    QFuture<void> rebuild = QtConcurrent::run([] { VYRSearchIndex::instance()->rebuildSearchIndex(); });
    QVERIFY(entered.tryAcquire(1, 10000));
    // Added while the rebuild is held, so Reporter has to turn up once it has ended.
    home->addFile()->setName(QStringLiteral("Reporter"));
    QTest::keyClick(ui->qSearchLed, Qt::Key_O); // "repo", looked up while the rebuild holds the index
    // The two rows of the earlier search stay on show, though "repo" would not match REPLY: the
    // lookup cannot finish yet.
    QCOMPARE(ui->treeView->model()->rowCount(), 2);
    hold.release(1000);
    rebuild.waitForFinished();
    auto shown = [ui] {
        QStringList found;
        for (int row = 0; row < ui->treeView->model()->rowCount(); ++row)
            found << ui->treeView->model()->index(row, 0).data().toString();
        found.sort();
        return found;
    };
    // The window refreshes by itself after the rebuild, with no further key. REPLY drops out and
    // the new Reporter comes in.
    QTRY_COMPARE(shown(), (QStringList{"Report.txt", "Reporter"}));
    VYRSearchIndex::instance()->setVisitHook(nullptr);
}

void TestMainWindow::contextMenus()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    home->addFile()->setName(QStringLiteral("a.txt"));
    m_window->showVaultPage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    Ui_MainWindowClass *ui = m_window->form();

    // The entries of the popup menu a request opens, read once it is up.
    auto openMenu = [](QWidget *requester) {
        QStringList texts;
        QTimer::singleShot(50, [&texts]() {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                texts = visibleMenuTexts(menu->actions());
                menu->close();
            }
        });
        emit requester->customContextMenuRequested(QPoint(5, 5));
        return texts;
    };
    // At the root, with nothing selected: New Vault is offered.
    QStringList root = openMenu(ui->listView);
    QVERIFY2(root.contains(QStringLiteral("New Vault")), qPrintable(root.join('|')));
    QVERIFY(!root.contains(QStringLiteral("Show previous versions")));
    QCOMPARE(root.last(), QStringLiteral("Properties"));

    m_window->enterContainer(home);
    selectItems(m_window, {QStringLiteral("a.txt")});
    const QStringList file = openMenu(ui->treeView);
    // Compares the whole menu, so a new, renamed or moved entry has to be entered here as well.
    QCOMPARE(file, (QStringList{"Copy", "Cut", "Paste", "Move to Folder...", "-", "Backup Vault",
                                "Show previous versions", "Add File(s)", "Add Sync Peer", "Sync Status",
                                "Save File(s) to", "-", "New Folder", "-", "Rename", "-", "Delete",
                                "Properties"}));
    QVERIFY(ui->actionSyncStatus->isEnabled());

    QCOMPARE(openMenu(ui->treeView->header()), (QStringList{"Date", "Date Created", "Size"}));
}

// ---- Lock and inactivity -------------------------------------------------

void TestMainWindow::lockClosesBoxesAndUnloads()
{
    // With a minute of 30 ms the timeout of one minute set below becomes an interval of 30 ms, and
    // the lock comes while the test is waiting in a message box.
    MainWindow::setMinuteLength(30);
    m_window = makeWindow({}, true, {{QStringLiteral("MinuteOfTimeOut"), 1}});
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    VYRVault *offline = makeVault(QStringLiteral("Offline"), false);
    // Made from the key's bytes before the lock, since the vault gives its own key up when it is
    // locked and could not be loaded again at the end.
    const VYRKey homeKey = VYRKey::fromBytes(home->getKey().bytes());
    m_window->showVaultPage();
    Ui_MainWindowClass *ui = m_window->form();
    QCOMPARE(m_window->inactivityTimerObject()->interval(), 30);
    QVERIFY(m_window->inactivityTimerObject()->isActive());
    // Left unsaved on purpose: the lock has to write it to the index before it unloads the vault.
    home->addFolder(QStringLiteral("changed"));
    m_window->enterContainer(home);
    // A decrypted copy and a left-over file in the private temporary folder.
    const QString copy = tempPath + QStringLiteral("/{id}/Home/a.txt");
    QVERIFY(TestFiles::writeAll(copy, "plain text"));
    // A plain box with the window as parent closes as well.
    QPointer<QMessageBox> plain = new QMessageBox(QMessageBox::Information, "t", "plain", QMessageBox::Ok, m_window);
    plain->show();

    // A question nobody answers: the timer locks and the box is rejected.
    m_rules << BoxRule{QStringLiteral("Really?"), QString()};
    QElapsedTimer clock;
    clock.start();
    // Blocks here until the inactivity timer locks the window and closes the box. The result is
    // then -1, which is no button's index.
    const int answer = m_window->showMessage(QMessageBox::Question, "t", "Really?",
                                             {QStringLiteral("Yes"), QStringLiteral("No")});
    QCOMPARE(answer, -1);
    // Much longer than the 30 ms timeout, to allow for a slow machine, but short enough to notice
    // a box that was not closed by the timer.
    QVERIFY(clock.elapsed() < 5000);
    // After a box the timer stays stopped.
    QVERIFY(!m_window->inactivityTimerObject()->isActive());
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!m_window->isUnlocked());
    // The login page is there at once, while the vaults are unloaded a little later, so this waits
    // for it.
    QTRY_VERIFY(!home->isLoaded());
    QVERIFY(!offline->isLoaded());
    QVERIFY(plain.isNull() || !plain->isVisible());
    QVERIFY(!QFileInfo::exists(copy));
    // The folder is emptied but has to stay in place, hidden files included in the check.
    QVERIFY(QDir(tempPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QCOMPARE(m_window->shownContainer(), VYRFileSystem::instance());
    QVERIFY(!ui->qSearchLed->isEnabled());
    QVERIFY(!ui->actionLock->isVisible());
    QVERIFY(!ui->actionDetails->isEnabled());
    // The change made before the lock is in the index (the key, which the
    // lock dropped, given back as the next login does).
    QVERIFY(!home->getKey().isValid());
    // Without its key the vault could not read its index, so the copy taken at the start is put
    // back first.
    home->restoreKey(homeKey);
    QCOMPARE(home->load(), 0);
    QVERIFY(home->findChild(QStringLiteral("changed")));
    home->unload();
    delete plain;
}

// The lock has two parts: the login page appears at once, but the vaults are unloaded only when no
// nested event loop is running. Otherwise code that waits in such a loop would return to a folder
// that has been deleted.
void TestMainWindow::lockWaitsForNestedLoop()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    VYRFolder *docs = home->addFolder(QStringLiteral("Docs"));
    m_window->showVaultPage();
    // Becomes null when the folder is deleted, so the test can tell without touching the object.
    QPointer<VYRFolder> held(docs);
    {
        // An action waiting in a nested loop still uses its folder.
        MainWindow::NestedLoopScope scope(m_window);
        m_window->form()->actionLock->trigger();
        QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);
        // Gives a wrongly early unload the chance to run, as it would come through the event loop.
        QTest::qWait(20);
        QVERIFY(held);
        QVERIFY(home->isLoaded());
        QCOMPARE(held->getName(), QStringLiteral("Docs"));
    }
    QTRY_VERIFY(!home->isLoaded());
    QVERIFY(held.isNull());
}

// The first question is answered with a new try, which fails again, and the second by giving the
// changes up. Only then may the vault be unloaded, so exactly two questions are expected.
void TestMainWindow::failedSaveAtLockIsReported()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    home->addFolder(QStringLiteral("unsaved"));
    // No absolute folder: every save fails.
    const QString folder = home->getPhysicalPath();
    home->setPhysicalPath(QStringLiteral("gone"));
    m_window->showVaultPage();
    // Kept to be put back at the end, because the shared answerer is installed once in
    // initTestCase() and the later tests need it.
    const MainWindow::MessageAnswerer shared = MainWindow::messageAnswerer();
    int asked = 0;
    MainWindow::setMessageAnswerer([&asked](QMessageBox *box) {
        // Inside a lambda a failed check returns from the lambda only. The box then gets no click
        // from here, though the test is marked as failed.
        QVERIFY(box->text().startsWith(QStringLiteral("The changes to the vault Home could not be saved.")));
        // Try once more, then give up.
        const QString choice = ++asked == 1 ? QStringLiteral("Try Again") : QStringLiteral("Discard Changes");
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == choice)
                b->click();
        }
    });
    m_window->form()->actionLock->trigger();
    QTRY_VERIFY(!home->isLoaded());
    QCOMPARE(asked, 2);
    home->setPhysicalPath(folder);
    MainWindow::setMessageAnswerer(shared);
}

// The wait of 100 ms is more than three of the shortened minutes. Since a QTimer with an interval
// of 0 fires as soon as events are handled, the window must not start it at all for this setting.
void TestMainWindow::timeoutZeroNeverLocks()
{
    MainWindow::setMinuteLength(30);
    m_window = makeWindow({}, true, {{QStringLiteral("MinuteOfTimeOut"), 0}});
    QCOMPARE(m_window->init(), 0);
    m_window->showVaultPage();
    QCOMPARE(m_window->inactivityTimerObject()->interval(), 0);
    QTest::qWait(100);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(m_window->isUnlocked());
}

void TestMainWindow::lockCancelsRunningWork()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    m_window->showVaultPage();
    // The dialog is handed the window's list of progress dialogs, through which the lock can reach
    // it.
    auto *progress = new VYRProgressDialog(m_window, &m_window->progressDialogs());
    progress->show();
    QSignalSpy canceled(progress, &VYRProgressDialog::canceled);
    m_window->form()->actionLock->trigger();
    QVERIFY(progress->cancelRequested());
    // The signal has to come once, so that whoever listens does not cancel its work twice.
    QCOMPARE(canceled.count(), 1);
    delete progress;
}

void TestMainWindow::failedVaultListSaveIsShown()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    // A folder where the list file should be: the save cannot replace it.
    QVERIFY(QDir().mkpath(settingsDir() + QStringLiteral("/filesystem.dat/x")));
    // Reports a change of the root, whose content is the list of vaults, and so makes the window
    // save that list.
    m_window->onContainerModified(VYRFileSystem::instance());
    QCOMPARE(m_seen, QStringList(QStringLiteral("The list of vaults could not be saved to ")
                                 + settingsDir() + QStringLiteral("/filesystem.dat.")));
}

// ---- Rendering -------------------------------------------------------------

void TestMainWindow::renderLoginAndVaultPages()
{
    // A hint is set so that the login page is checked with its hint text as well.
    m_window = makeWindow({}, true, {{QStringLiteral("passwordhint"), QStringLiteral("the cat")}});
    QCOMPARE(m_window->init(), 0);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY2(RenderCheck::clippedTexts(m_window).isEmpty(),
             qPrintable(RenderCheck::clippedTexts(m_window).join('\n')));
    RenderCheck::saveScreenshot(m_window, QStringLiteral("mainwindow-login"));

    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    makeVault(QStringLiteral("Travel"), false);
    home->addFolder(QStringLiteral("Docs"));
    home->addFile()->setName(QStringLiteral("letter.txt"));
    m_window->showVaultPage();
    // Opens the second pane, so that the texts are checked with less room for each side.
    m_window->findChild<QPushButton *>(QStringLiteral("pbHandle"))->click();
    RenderCheck::saveScreenshot(m_window, QStringLiteral("mainwindow-vaults"));
    QVERIFY2(RenderCheck::clippedTexts(m_window).isEmpty(),
             qPrintable(RenderCheck::clippedTexts(m_window).join('\n')));
    m_window->enterContainer(home);
    RenderCheck::saveScreenshot(m_window, QStringLiteral("mainwindow-vault-details"));
    QVERIFY2(RenderCheck::clippedTexts(m_window).isEmpty(),
             qPrintable(RenderCheck::clippedTexts(m_window).join('\n')));
}

void TestMainWindow::rightToLeftVaultPage()
{
    // Language, layout direction and locale belong to the process. The guard puts them back on
    // each way out, also when a check fails, so that later tests run from left to right again.
    const auto restore = qScopeGuard([] {
        currentLanguage.clear();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::system());
    });
    m_window = makeWindow({QStringLiteral("-lang"), QStringLiteral("ar_AR")});
    QCOMPARE(m_window->init(), 0);
    // A fixed size, so that positions and clipping do not depend on the default size of the
    // window.
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    Ui_MainWindowClass *ui = m_window->form();
    VYRVault *home = makeVault(QStringLiteral("Home"), true);
    VYRFolder *docs = home->addFolder(QStringLiteral("Docs"));
    docs->addFile()->setName(QStringLiteral("letter.txt"));
    m_window->showVaultPage();

    // The entry after the last vault stands to its left.
    ui->actionThumbnail->trigger();
    QTest::qWait(50);
    // Forces a paint with the current layout before the rectangle of the extra entry is asked for.
    ui->listView->viewport()->repaint();
    const QModelIndex last = ui->listView->model()->index(ui->listView->model()->rowCount() - 1, 0);
    const QRect entry = AddVaultItemDelegate::addVaultRect();
    QVERIFY(entry.isValid());
    QVERIFY2(entry.right() < ui->listView->visualRect(last).left(), "the entry is not left of the last vault");
    // Being left of the last vault is not enough: an entry pushed out of the viewport would pass
    // that check too.
    QVERIFY(ui->listView->viewport()->rect().intersects(entry));

    // The folder's path and the status figures stay whole runs.
    m_window->enterContainer(docs);
    ui->actionDetails->trigger();
    // U+2066 and U+2069 open and close a left-to-right isolate. Without them the slash of "/Docs"
    // could move to the other side in Arabic text.
    QVERIFY(ui->lblVaultTitle->text().endsWith(QString(QChar(0x2066)) + "/Docs" + QChar(0x2069)));
    // U+200F is the right-to-left mark; at the start it makes the line read from right to left
    // even if it begins with Latin letters or digits.
    QVERIFY(ui->lblStatusText->text().startsWith(QChar(0x200F)));
    QVERIFY(ui->lblStatusText->text().contains(QString(QChar(0x2066)) + "Home" + QChar(0x2069)));
    m_window->findChild<QPushButton *>(QStringLiteral("pbHandle"))->click();
    RenderCheck::saveScreenshot(m_window, QStringLiteral("mainwindow-vault-details-rtl"));
    QVERIFY2(RenderCheck::clippedTexts(m_window).isEmpty(),
             qPrintable(RenderCheck::clippedTexts(m_window).join('\n')));
    // The window's translator goes with it, before the next test's window.
    delete m_window;
    m_window = nullptr;
}

// Opens the second pane in one window, destroys that window so that its settings are saved, and
// checks that the next one starts with the pane open and the button pressed.
void TestMainWindow::panesAsLeftAndWholeNames()
{
    m_window = makeWindow();
    QCOMPARE(m_window->init(), 0);
    Ui_MainWindowClass *ui = m_window->form();
    auto *toggle = m_window->findChild<QPushButton *>(QStringLiteral("pbHandle"));
    QVERIFY(toggle);
    QVERIFY(!toggle->isChecked());
    // Sends the click through the button, so that its checked state and the pane change together.
    toggle->click();
    QVERIFY(ui->mainSplitter->sizes().value(1) > 0);
    QCOMPARE(ui->fsDirView->header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    delete m_window;

    // The next start opens the local pane as it was left, and says so.
    m_window = makeWindow({}, false);
    QCOMPARE(m_window->init(), 0);
    toggle = m_window->findChild<QPushButton *>(QStringLiteral("pbHandle"));
    QVERIFY(m_window->form()->mainSplitter->sizes().value(1) > 0);
    QVERIFY(toggle->isChecked());
}

// Written out in place of QTEST_MAIN because the child's role has to be chosen before anything
// else. Each role makes its own QApplication, as a process may have only one at a time.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(killedFirstRunVariable))
        return runKilledFirstRun(argc, argv);
    QApplication app(argc, argv);
    TestMainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
