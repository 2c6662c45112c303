// The main window's vault handling: the first start with its wizard,
// creating, adding and removing vaults, and the drives they live on.

#include "appglobals.h"
#include "appinfo.h"
#include "addvaultitemdelegate.h"
#include "appvalues.h"
#include "drivenotifier.h"
#include "fakeusbdrive.h"
#include "httpsserver.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "mountfolderguard.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "testkey.h"
#include "filecipher.h"
#include "vyrfile.h"
#include "windowfixture.h"
#include "updatedownloader.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrkey.h"
#include "vyrkeychain.h"
#include "vyrregister.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <atomic>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Typed into both password fields of the first-run wizard, so that the two agree. Tests that start
// from a vault made by the fixture log in with WindowFixture::password() instead.
const char kPassword[] = "Abcdef1!";

// A folder that refuses new entries, also to root (the immutable flag);
// writable again when the object goes.
class FrozenFolder
{
public:
    // A freeze that did not take is not reported here, only kept in m_set. Callers therefore ask
    // isFrozen() first and skip the test when the folder still takes files.
    explicit FrozenFolder(const QString &path) : m_path(path) { m_set = set(true); }
    ~FrozenFolder()
    {
        // Undoes the freeze if it took effect. An immutable folder cannot be emptied or removed,
        // so without this the temporary folder of the run could not be cleared.
        if (m_set)
            set(false);
    }
    // Finds out by trying to create a file rather than by looking at m_set, because what counts
    // for the tests is whether the system really refuses a new entry.
    bool isFrozen() const
    {
        QFile probe(m_path + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        // The folder took the file, so the probe goes again before a caller lists the folder and
        // compares its content.
        probe.remove();
        return false;
    }

private:
    bool set(bool on)
    {
        // Permission bits do not stop root, so they serve for other accounts and root gets the
        // immutable flag below. The execute bit stays in both sets: without it the files in the
        // folder could not be reached at all.
        if (geteuid() != 0)
            return QFile::setPermissions(m_path, on ? QFile::ReadOwner | QFile::ExeOwner
                                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The flags are read and set through an open descriptor, for which reading rights are
        // enough. O_DIRECTORY makes the open fail if the path is a plain file.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        // FS_IOC_SETFLAGS replaces the whole set, so the present flags are read first and one bit
        // is changed. With flags 0x80000 and the immutable bit 0x10, freezing writes 0x80010 and
        // thawing writes 0x80000 again.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // The && skips the write when the read failed: flags would then still be built on 0, and
        // writing it would wipe the folder's other flags.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    QString m_path;
    // True once the freeze took effect; it decides whether the destructor has something to undo.
    bool m_set = false;
};

// Keeps the order of the list given. The tests use it on vaultList(), the registered vaults, next
// to vaultNames(), which reads the item tree: adding or removing a vault has to show in both.
QStringList names(const VYRFileSystemEntryList &list)
{
    QStringList out;
    for (const VYRFileSystemEntry &e : list)
        out << e.name;
    return out;
}

QStringList vaultNames()
{
    QStringList out;
    for (VYRItem *child : VYRFileSystem::instance()->children())
        out << child->getName();
    // Sorted so that a comparison does not hang on the order in which vaults joined the tree. The
    // sort is case-sensitive, so "Home" comes before "Work".
    out.sort();
    return out;
}

// Every item below a container as paths, loading as it goes.
QStringList tree(VYRItemContainer *c, const QString &prefix = QString())
{
    QStringList out;
    // The number is dropped. The call is here to have the container loaded before children() is
    // walked; a folder not read yet would otherwise look empty.
    c->getCount();
    for (VYRItem *item : c->children()) {
        // Paths are relative to the container first asked: a folder "inside Home" holding
        // letter.txt gives "inside Home" and "inside Home/letter.txt".
        const QString path = prefix + item->getName();
        out << path;
        if (auto *sub = qobject_cast<VYRItemContainer *>(item))
            out << tree(sub, path + QLatin1Char('/'));
    }
    // Each level sorts its part, and the outermost call sorts the joined list once more, so the
    // result can be compared with a fixed list whatever the order in the index.
    out.sort();
    return out;
}
} // namespace

// Drives a real MainWindow against a folder tree and a fake USB drive that init() builds anew for
// each row. Tests get their window from makeWindow(), for a first run, or from startWithVault()
// and restart(), for a login to an existing vault. Answers must be queued before an action is
// triggered, since its dialogs run inside that call: message boxes follow m_fx.rules, folder
// dialogs take from m_folders, input dialogs and menus are served by the timer behind
// watchDialogs(). The vault tree, the settings and the drive list are shared by the whole process,
// so cleanup() empties the tree and the settings between rows.
class TestVaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // init() hands the fake volumes to VYRStickManager, whose state is static. They are taken out
    // once the last test has run, before m_usb goes with this object.
    void cleanupTestCase() { VYRStickManager::resetVolumes(); }

    // Qt Test runs a slot ending in _data first and then the slot of the same name once for each
    // row it filled in, with init() and cleanup() around each row. Rows therefore do not see each
    // other's files.
    void firstRunOpensVaultPage_data();
    void firstRunOpensVaultPage();
    void rejectedFirstRunEndsStart();

    void createVault_data();
    void createVault();
    void addExistingVault_data();
    void addExistingVault();
    void driveComesAndGoes_data();
    void driveComesAndGoes();
    void settingsDriveGoneEndsTheApplication();
    void damagedVaultOffersRepair_data();
    void damagedVaultOffersRepair();
    void plainFilesInTheMountFolderAreNamed_data();
    void plainFilesInTheMountFolderAreNamed();
    void statusBarStatistics();
    void addVaultMenu_data();
    void addVaultMenu();
    void backgroundRefreshKeepsTheView_data();
    void backgroundRefreshKeepsTheView();
    void doubleClickOnVault_data();
    void doubleClickOnVault();
    void folderIndexGoneWhileClosed();
    void putOffRepairKeepsTheFolder_data();
    void putOffRepairKeepsTheFolder();

private:
    // updateServer: where a new drive's package would come from (none: a
    // build without one).
    MainWindow *makeWindow(const QString &updateServer = QString());
    // A window logged in to the vault list, with the vault "Home" (holding
    // the folder "inside Home") in folder, base/vaults/Home by default.
    MainWindow *startWithVault(const QString &name = QStringLiteral("Home"), const QString &folder = QString());
    // A fresh window on the same files, logged in again.
    MainWindow *restart();
    // Looks among the children of the fixture's window, so startWithVault() or restart() has to
    // come first. A window from makeWindow() is held in m_window and is not searched.
    Platform::DriveNotifier *notifier() const
    {
        return m_fx.window->findChild<Platform::DriveNotifier *>();
    }
    // Follows from the dataLocation that makeWindow() sets. The first-run tests read config.dat in
    // it, or check that the folder was not made.
    QString settingsDir() const { return m_base + QStringLiteral("/data/VYRBrendle Settings"); }
    // The place where init() mounts the fake drive. driveComesAndGoes() mounts it elsewhere later
    // on, so there the path is only the starting point.
    QString drive() const { return m_base + QStringLiteral("/media/STICK"); }
    // The name is the button's object name, and the button has to exist, as the search result is
    // used directly. click() calls directly connected slots before it returns, so the next click
    // already finds the wizard on its new page.
    static void click(VYRRegister *w, const char *name)
    {
        w->findChild<QAbstractButton *>(QLatin1String(name))->click();
    }
    // Answers the modal dialogs of the window: input dialogs with the next
    // queued text (QString() cancels), anything else the test did not
    // expect is closed so that no test waits on it, and noted.
    void watchDialogs();
    void checkRendering(QWidget *w);

    // Holds the folders of all rows and is removed with this object, after the last test.
    QTemporaryDir m_dir;
    QString m_base;
    // Counted up by init(), so the first row works in folder 1 below m_dir, the second in folder
    // 2, and so on. What one row leaves behind is out of reach of the next.
    int m_round = 0;
    FakeUsbDrive m_usb;
    WindowFixture m_fx;
    QStringList m_inputs;       // texts for the next input dialogs
    QStringList m_inputLabels;  // the labels of the input dialogs answered
    // Taken from the front, one for each folder dialog. An empty text, or an empty list, counts as
    // Cancel.
    QStringList m_folders;      // answers of the vault folder dialog
    QStringList m_folderCaptions;
    QString m_folderStart;
    // Filled by watchDialogs() with dialogs it had to close itself; cleanup() fails the row if
    // there is an entry.
    QStringList m_unexpected;
    QString m_menuChoice;       // the entry to take in the next menu
    QStringList m_menuEntries;  // the entries of the menus shown
    QStringList m_cut;          // texts cut off in a dialog the window showed
    // Kept for the whole run and not reset by init(): a kind of dialog seen in one test is not
    // measured again in another.
    QSet<QString> m_rendered;
    QTimer m_dialogTimer;
    // The dialog may be deleted between two ticks. QPointer turns to null then, so a new dialog at
    // the same address is still taken as a change and its age starts at 0.
    QPointer<QWidget> m_lastModal;
    // Timer ticks for which m_lastModal has stayed open without an answer.
    int m_modalAge = 0;
    // The window of a first-run test, owned here and deleted by cleanup(). Windows of the other
    // tests are held in m_fx.window.
    MainWindow *m_window = nullptr;
};

void TestVaults::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fx.setUpOnce();
    // Lets the fixture show each message box to the rendering check, in addition to the input and
    // folder dialogs that are checked here.
    m_fx.inspect = [this](QMessageBox *box) { checkRendering(box); };
    // The dialog arrives ready set up, so its title and start folder can be noted. The text
    // returned stands for the user's choice, and an empty one for Cancel, which is also what a
    // test gets that queued no folder.
    MainWindow::setFolderChooser([this](QFileDialog *dialog) {
        m_folderCaptions << dialog->windowTitle();
        m_folderStart = dialog->directory().absolutePath();
        checkRendering(dialog);
        return m_folders.isEmpty() ? QString() : m_folders.takeFirst();
    });
    // A modal dialog keeps the triggering call busy in an event loop of its own. Timers go on
    // firing in that loop, which is how answers get in while the test function itself is stopped.
    m_dialogTimer.setInterval(10);
    connect(&m_dialogTimer, &QTimer::timeout, this, &TestVaults::watchDialogs);
    m_dialogTimer.start();
}

// Collects findings instead of failing at once. It runs from callbacks inside dialog loops, where
// a failed QVERIFY would merely leave the helper and the test would carry on; cleanup() turns
// m_cut into the failure.
void TestVaults::checkRendering(QWidget *w)
{
    // Each kind of dialog once: the class and its text.
    QString key = QString::fromLatin1(w->metaObject()->className()) + w->windowTitle();
    // Message boxes share their class and often their title. Without the text in the key, the
    // second box with other words would count as already checked.
    if (auto *box = qobject_cast<QMessageBox *>(w))
        key += box->text();
    if (auto *input = qobject_cast<QInputDialog *>(w))
        key += input->labelText();
    if (m_rendered.contains(key))
        return;
    // Added before the screenshot is taken, so the size serves as its number: the first dialog
    // gives vaults-1, the second vaults-2.
    m_rendered.insert(key);
    m_cut << RenderCheck::clippedTexts(w);
    RenderCheck::saveScreenshot(w, QStringLiteral("vaults-%1").arg(m_rendered.size()));
}

// Runs every 10 ms and handles at most one popup or dialog per tick. Menus come first, then the
// dialogs it knows an answer to; what remains is given time for the fixture's answerer before it
// is closed as unexpected.
void TestVaults::watchDialogs()
{
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        // The texts are noted before an entry is taken, so a test can check the whole menu even
        // though its choice closes it.
        for (QAction *action : menu->actions())
            m_menuEntries << action->text();
        // Stays null when no entry carries the text in m_menuChoice, and after init() that text is
        // empty. The menu is then closed without a choice, since it would otherwise keep its loop
        // running.
        QAction *take = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == m_menuChoice)
                take = action;
        }
        if (take) {
            // Return acts on the active entry, so the entry is made active first. The choice thus
            // passes through the menu's own key handling, as with a user.
            menu->setActiveAction(take);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != m_lastModal) {
        m_lastModal = modal;
        // The count belongs to one dialog. Carried over, it would have a dialog closed early
        // because the one before it had been open for long.
        m_modalAge = 0;
    }
    // A dialog can be modal before it is on the screen. Such ticks are passed over and do not add
    // to its age.
    if (!modal || !modal->isVisible())
        return;
    // The how-to screen follows a completed first run: take it as seen.
    if (modal->inherits("orvale_howto")) {
        // The class is recognised by its name through inherits(), which does not need its header.
        // QDialog is enough of a type to call accept().
        static_cast<QDialog *>(modal)->accept();
        return;
    }
    if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        // With no text queued the input dialog was not expected: it falls through to the age count
        // below and ends up in m_unexpected.
        if (!m_inputs.isEmpty()) {
            checkRendering(input);
            m_inputLabels << input->labelText();
            const QString text = m_inputs.takeFirst();
            // Null and empty differ here. QString() cancels the dialog, while a text of blanks
            // such as "   " is not null and is entered and accepted.
            if (text.isNull()) {
                input->reject();
            } else {
                input->setTextValue(text);
                input->accept();
            }
            return;
        }
    }
    // The repair window's closing box, expected where a repair runs.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (box->text() == QLatin1String("Repair completed successfully.") && !box->buttons().isEmpty()) {
            // This box is answered here and not by the fixture, so its text is added to seen by
            // hand. The repair tests wait for just this entry.
            m_fx.seen << box->text();
            box->buttons().first()->click();
            return;
        }
    }
    // The window's boxes are answered by its answerer at once; what is
    // still open after a few seconds would hold the test up for good.
    if (++m_modalAge < 300)
        return;
    // Reached when the same dialog is still open at its 300th tick, 300 times 10 ms or about three
    // seconds. Class and text are noted before it is closed, as they cannot be asked for
    // afterwards.
    auto *box = qobject_cast<QMessageBox *>(modal);
    m_unexpected << QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(": ")
                        + (box ? box->text() : modal->windowTitle());
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

void TestVaults::init()
{
    // The number goes up before it is used, so each row, not just each test, starts in a folder
    // that does not exist yet.
    m_base = m_dir.filePath(QString::number(++m_round));
    for (const char *sub : {"/bin", "/tmp", "/home", "/docs"})
        QVERIFY(QDir().mkpath(m_base + QLatin1String(sub)));
    // Qt takes the temporary and the home folder from these variables on Unix. Pointing them into
    // the row's folder keeps the window away from the real home of whoever runs the tests.
    qputenv("TMPDIR", QFile::encodeName(m_base + QStringLiteral("/tmp")));
    qputenv("HOME", QFile::encodeName(m_base + QStringLiteral("/home")));
    // The order matters: the machine is built, the drive mounted on it, the volumes handed over,
    // and then update() reads them. An update before setVolumes() would not see the fake drive.
    QVERIFY(m_usb.build(m_base + QStringLiteral("/machine")));
    QVERIFY(m_usb.mountAt(drive()));
    VYRStickManager::setVolumes(m_usb.volumes());
    VYRStickManager::update();
    m_fx.seen.clear();
    m_fx.rules.clear();
    m_fx.answer = QStringLiteral("OK");
    m_inputs.clear();
    m_inputLabels.clear();
    m_folders.clear();
    m_folderCaptions.clear();
    m_unexpected.clear();
    m_menuChoice.clear();
    m_menuEntries.clear();
    m_cut.clear();
    // These application globals outlive a window. A mount point or key from the row before would
    // make a new window start as if a drive or a login were already there.
    flashMountPoint.clear();
    masterKey = VYRKey();
    MountType.store(MountNone);
    // A start that needs no wizard is not affected. One that comes to it unexpectedly is turned
    // down at once and does not wait for input; the first-run tests put their own function in
    // place.
    MainWindow::setFirstRunWizard([](VYRRegister *) { return int(QDialog::Rejected); });
}

void TestVaults::cleanup()
{
    // Raises what the dialog callbacks gathered during the test, where they could not fail it
    // themselves.
    QVERIFY2(m_unexpected.isEmpty(), qPrintable(m_unexpected.join(QStringLiteral("; "))));
    QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QStringLiteral("; "))));
    // Puts the real clock back, as the next row may not set one and would otherwise run on a time
    // that stands still.
    VYRVault::setClock(nullptr);
    // A row uses one of the two windows and the other pointer is null, for which delete does
    // nothing.
    delete m_window;
    m_window = nullptr;
    delete m_fx.window;
    m_fx.window = nullptr;
    // Pool jobs started by the window may still work on the vaults, so they have to end before the
    // vaults are freed below.
    QThreadPool::globalInstance()->waitForDone();
    VYRFileSystem *root = VYRFileSystem::instance();
    for (VYRItem *child : root->children()) {
        if (auto *vault = qobject_cast<VYRVault *>(child))
            vault->setLoaded(false);
        // Taken out of the root before it is deleted, so the shared tree does not keep a pointer
        // to a freed vault.
        root->removeChild(child);
        delete child;
    }
    // The registered vaults are kept apart from the tree's items. Emptying just the tree would
    // leave names that the next row's "Home" would clash with.
    root->clearVaultList();
    // The settings object is shared too and still names this row's file; without the name it has
    // no tie to that folder.
    VYRSettings::instance()->setFileName(QString());
}

// Builds the window but does not start it: the test calls init() itself, after it has set the
// wizard function. The caller owns the result and keeps it in m_window for cleanup(). An empty
// updateServer means that no package can be fetched.
MainWindow *TestVaults::makeWindow(const QString &updateServer)
{
    MainWindow::Locations where;
    where.updateServer = updateServer;
    where.dataLocation = m_base + QStringLiteral("/data");
    where.documentsLocation = m_base + QStringLiteral("/docs");
    where.applicationFilePath = m_base + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    // The locations are static state of MainWindow, so they are set before the constructor runs
    // and can look at them.
    MainWindow::setLocations(where);
    return new MainWindow;
}

// Makes the files first and then lets restart() open them, so the vault comes in through a normal
// login. QVERIFY cannot be used in a function that returns a value, so a failure is reported as
// null and the callers check the pointer.
MainWindow *TestVaults::startWithVault(const QString &name, const QString &folder)
{
    if (!m_fx.setUp(m_base))
        return nullptr;
    // With the defaults the vault lies in vaults/Home below the base; driveComesAndGoes() passes a
    // folder on a drive or share instead.
    if (!m_fx.makeVault(name, folder.isEmpty() ? m_base + QStringLiteral("/vaults/") + name : folder))
        return nullptr;
    return restart();
}

// Closes the fixture's window and opens a new one on the same files, so what a test finds
// afterwards came from the disk. Callers look up vaults, folders and labels again after it, as the
// objects of the old window are no longer to be used. Returns null if the login does not succeed
// in time.
MainWindow *TestVaults::restart()
{
    delete m_fx.window;
    m_fx.window = nullptr;
    // Work still running for the old window ends before the new one reads the same files.
    QThreadPool::globalInstance()->waitForDone();
    MainWindow *w = m_fx.start();
    m_fx.attempt(WindowFixture::password());
    // The password is checked without blocking, so the test waits for the unlocked state, for ten
    // seconds at most.
    if (!QTest::qWaitFor([w] { return w->isUnlocked(); }, 10000))
        return nullptr;
    // Jobs that the login started finish first, and then the events they posted to this thread are
    // handled. Callers can then test for loaded vaults without waiting themselves.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return w;
}

// ---- First run -----------------------------------------------------------

void TestVaults::firstRunOpensVaultPage_data()
{
    QTest::addColumn<bool>("flash");
    QTest::newRow("computer") << false;
    QTest::newRow("flash drive") << true;
}

// Goes through the whole wizard from inside MainWindow::init(). The "computer" row shows that no
// package is asked for; the "flash drive" row has one delivered by a local HTTPS server, checked
// against its signature and copied to the fake drive.
void TestVaults::firstRunOpensVaultPage()
{
    QFETCH(bool, flash);
    // A drive needs a package, so a server to name it; the request is
    // answered below from the package in place.
    m_window = makeWindow(flash ? QStringLiteral("https://127.0.0.1:9") : QString());
    // The window's own downloader is used, so the signature check and the unpacking are the real
    // ones; just its folder, its keys and the address are changed.
    UpdateDownloader *downloader = m_window->packageDownloader();
    downloader->setWorkFolder(m_base + QStringLiteral("/updates"));
    // The package, signed, from a server of the test: the updater in it is
    // not for the drive.
    QTemporaryDir certificates;
    QString error;
    // Without certificates there can be no HTTPS server, which says nothing about the wizard, so
    // the row is skipped and not failed.
    if (!HttpsServer::makeCertificates(certificates.path(), &error))
        QSKIP(qPrintable(QStringLiteral("no test certificates: ") + error));
    // The server's certificate comes from an authority made a moment ago. Unless that is trusted,
    // the TLS connection to the server would be refused.
    QVERIFY(HttpsServer::trustAuthority(certificates.filePath(QStringLiteral("ca.pem"))));
    HttpsServer server(certificates.filePath(QStringLiteral("server.pem")), certificates.filePath(QStringLiteral("server.key")));
    QVERIFY(server.start());
    const TestKey vendor;
    const QByteArray package = TestPackage::build({{QStringLiteral("vyrbrendle.exe"), "app", {}},
                                                   {QStringLiteral("lib/core.so"), "lib", {}},
                                                   {UpdateDownloader::updaterName(), "updater", {}}});
    HttpsServer::Route packageRoute;
    packageRoute.body = package;
    HttpsServer::Route signatureRoute;
    // The signature covers the package together with its kind and version, and the version is the
    // one the running application reports.
    signatureRoute.body = vendor.signRelease(package, QStringLiteral("package"), AppInfo::versionNumber());
    // The matching public key replaces the downloader's keys, since a package signed by a key made
    // in this test would be rejected otherwise.
    downloader->setTrustedKeys({vendor.publicPem()});

    QList<QUrl> requested;
    // Takes the result of the disconnect below. True proves that the window had connected the
    // wizard to its downloader; without this check the test's own connection would hide a missing
    // one.
    bool wired = false;
    MainWindow *window = m_window;
    // The function runs within m_window->init() further down, so the locals it holds by reference
    // are still alive then.
    MainWindow::setFirstRunWizard([&](VYRRegister *w) {
        w->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
        click(w, "pushButtonNext");
        if (flash) {
            // These clicks change the preset target. The other row leaves it alone and expects
            // flashMountPoint to stay empty.
            click(w, "chkRegDesktop");
            click(w, "chkRegFlash");
        }
        click(w, "pushButtonNext");
        w->findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(QLatin1String(kPassword));
        w->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(QLatin1String(kPassword));
        w->findChild<QLineEdit *>(QStringLiteral("PasswordHint"))->setText(QStringLiteral("my hint"));
        // The package request goes to the window's downloader; here it is
        // downloaded from the test's server instead.
        wired = QObject::disconnect(w, &VYRRegister::vyrDownload, downloader, &UpdateDownloader::downloadPackage);
        // The address asked for leads nowhere useful, so its path is kept and the host replaced by
        // the test server. The window is the context object, which ends the connection with the
        // window.
        QObject::connect(w, &VYRRegister::vyrDownload, window, [&](const QUrl &url) {
            requested << url;
            // The path is not known until the wizard asks, so the routes are set here. Both have
            // to be in place before the download starts, as the signature is fetched from the same
            // path with .sig added.
            server.setRoute(url.path(), packageRoute);
            server.setRoute(url.path() + QStringLiteral(".sig"), signatureRoute);
            downloader->downloadPackage(server.url(url.path()));
        });
        click(w, "pushButtonNext");
        // Copying goes on in the background, with the download before it in the drive row. Events
        // must be handled meanwhile, which qWaitFor does, for up to 20 seconds.
        if (!QTest::qWaitFor([w] { return w->getCurrentPage() != VYRRegister::CopyPage; }, 20000))
            return int(QDialog::Rejected);
        // A page other than the last one means that the copy failed. Returning Rejected makes the
        // comparison of init() with 0 fail below.
        if (w->getCurrentPage() != VYRRegister::DonePage)
            return int(QDialog::Rejected);
        click(w, "pushButtonNext");
        return w->result();
    });

    // 0 tells the caller that the start may go on; the rejected wizard in the next test gives 1.
    QCOMPARE(m_window->init(), 0);
    QVERIFY2(m_fx.seen.isEmpty(), qPrintable(m_fx.seen.join(QStringLiteral("; "))));
    QVERIFY(wired);
    Ui_MainWindowClass *ui = m_window->form();
    QVERIFY(m_window->isUnlocked());
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(m_window->encryptionMethod, 2);

    // A separate settings object reads config.dat from the disk. The shared one could hold the
    // hint in memory without it having been written.
    VYRSettings stored;
    stored.setFileName(settingsDir() + QStringLiteral("/config.dat"));
    stored.read();
    QCOMPARE(stored.value(QStringLiteral("passwordhint")).toString(), QStringLiteral("my hint"));
    QVERIFY(!VYRFileSystem::instance()->children().isEmpty());

    if (flash) {
        QCOMPARE(flashMountPoint, m_usb.root());
        const QString version = AppInfo::versionNumber();
        // The version appears twice in the path: 1.2.3 would give
        // /brendle/1.2.3/vyrbrendle_1.2.3.bin. One request also shows that the wizard does not ask
        // again for a package it has.
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().path(),
                 QStringLiteral("/brendle/%1/vyrbrendle_%2.bin").arg(version, version));
        // The checked application goes onto the drive under its drive name.
        QCOMPARE(TestFiles::readAll(drive() + QStringLiteral("/VYRBrendle.exe")), QByteArray("app"));
        QVERIFY(!QFileInfo::exists(drive() + QLatin1Char('/') + UpdateDownloader::updaterName()));
    } else {
        QVERIFY(flashMountPoint.isEmpty());
        QVERIFY(requested.isEmpty());
    }
}

// Turns the wizard down after two pages and checks that nothing was written before its end: the
// start is refused and there is no settings folder.
void TestVaults::rejectedFirstRunEndsStart()
{
    m_window = makeWindow();
    bool ran = false;
    MainWindow::setFirstRunWizard([&ran](VYRRegister *w) {
        ran = true;
        w->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
        click(w, "pushButtonNext");
        click(w, "pushButtonNext");
        w->reject();
        return w->result();
    });
    QCOMPARE(m_window->init(), 1);
    // Without this the test would also pass if init() had failed before it came to the wizard.
    QVERIFY(ran);
    QVERIFY(!m_window->isUnlocked());
    m_window->aborted = true;
    QVERIFY(!QFileInfo::exists(settingsDir()));
}

// ---- Creating ------------------------------------------------------------

void TestVaults::createVault_data()
{
    QTest::addColumn<QString>("folder"); // below base; "/" itself; empty: Cancel
    QTest::addColumn<QStringList>("before"); // files made first (makeTree lines)
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<QString>("refusal"); // empty: the vault is made
    // The vault is made and the user told that the folder stays as it was.
    QTest::addColumn<bool>("leftOpen");

    const QString holds = QStringLiteral("The selected folder already contains a vault.");
    QTest::newRow("new folder") << "docs/Work" << QStringList() << false << QString() << false;
    // As the folder dialog's own "Create New Folder" leaves it.
    QTest::newRow("existing empty folder") << "docs/Made" << QStringList{"docs/Made/"} << false << QString()
                                           << false;
    QTest::newRow("folder with other files") << "docs/Papers" << QStringList{"docs/Papers/letter.txt=dear"}
                                             << false << QString() << true;
    // Each of the three files is tried alone, as a single one has to be enough for the folder to
    // count as a vault. The content "old" must survive the refusal.
    QTest::newRow("holds index.dat") << "docs/Old" << QStringList{"docs/Old/index.dat=old"} << false << holds << false;
    QTest::newRow("holds version.dat") << "docs/Old" << QStringList{"docs/Old/version.dat=old"} << false << holds << false;
    QTest::newRow("holds keychain.dat") << "docs/Old" << QStringList{"docs/Old/keychain.dat=old"} << false
                                        << holds << false;
    // startWithVault() has made "Home", and "home" differs from it just in case. The names must
    // still clash, although the file system would allow both folders.
    QTest::newRow("name of a vault, other case")
        << "docs/home" << QStringList() << false
        << "A Vault with the name you specified already exists. Specify a different vault name and try again."
        << false;
    // The vault takes its name from the last part of the path, and for "/" that part is empty.
    QTest::newRow("root folder, no name") << "/" << QStringList() << false
                                          << "Please choose a folder with a name for the new vault." << false;
    // note.txt is a plain file, so no folder can be made below it, whatever the rights of the
    // account.
    QTest::newRow("below a file") << "docs/note.txt/Vault" << QStringList{"docs/note.txt=x"} << false
                                  << "could not be created" << false;
    QTest::newRow("folder refuses writes") << "docs/Frozen" << QStringList{"docs/Frozen/"} << true
                                           << "Unable to write vault structure. This program cannot continue."
                                           << false;
    // The empty folder text is passed on by the chooser as Cancel, so no box is expected either.
    QTest::newRow("cancelled") << QString() << QStringList() << false << QString() << false;
}

// Triggers the menu action with the row's folder queued. Refused and cancelled rows must leave
// vault list, tree and files as they were; the others check files, rights and key of the new vault
// and open it once more after a restart.
void TestVaults::createVault()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, before);
    QFETCH(bool, frozen);
    QFETCH(QString, refusal);
    QFETCH(bool, leftOpen);
    // Puts the old umask back on every way out, including the return hidden in a failed QVERIFY.
    // With 022 a folder made by makeTree() gets 0777 without 022, that is 0755, the value expected
    // below for a folder that stays open.
    struct Mask
    {
        mode_t old;
        ~Mask() { ::umask(old); }
    } mask{::umask(022)};
    MainWindow *w = startWithVault();
    QVERIFY(w);
    QVERIFY(TestFiles::makeTree(m_base, before));
    // Joined to the base, "/" would name the base folder itself, so the root row is passed on
    // unchanged.
    const QString path = folder == QLatin1String("/") ? folder : m_base + QLatin1Char('/') + folder;
    std::unique_ptr<FrozenFolder> freeze;
    if (frozen) {
        freeze.reset(new FrozenFolder(path));
        if (!freeze->isFrozen())
            QSKIP("no way to make a folder refuse writes here");
    }
    // Taken after the row's files were made and the folder frozen, so a difference later on comes
    // from the action alone.
    const QStringList filesBefore = TestFiles::readTree(m_base + QStringLiteral("/docs"));
    VYRFileSystem *root = VYRFileSystem::instance();
    m_folders << (folder.isEmpty() ? QString() : path);

    // Returns when the action is over: the folder dialog and the boxes have been answered within
    // this call.
    w->form()->actionNew_Vault->trigger();
    QCOMPARE(m_folderCaptions, QStringList{"Please select a location for the new vault:"});
    QCOMPARE(m_folderStart, m_base + QStringLiteral("/docs"));
    // Thawed as soon as the action is done, so the checks below and the clearing up meet an
    // ordinary folder.
    freeze.reset();

    if (folder.isEmpty() || !refusal.isEmpty()) {
        if (!refusal.isEmpty())
            QVERIFY2(m_fx.seen.join('|').contains(refusal), qPrintable(m_fx.seen.join('|')));
        else
            QVERIFY(m_fx.seen.isEmpty());
        QCOMPARE(vaultNames(), QStringList{"Home"});
        QCOMPARE(names(root->vaultList()), QStringList{"Home"});
        // Nothing of a vault is left behind; what was there stays.
        QStringList filesAfter = TestFiles::readTree(m_base + QStringLiteral("/docs"));
        // removeAll() does nothing if the entry is absent, so an empty folder home or Frozen/idx
        // is allowed but not required. Files in them would be listed on lines of their own and
        // still fail the comparison.
        filesAfter.removeAll(QStringLiteral("home/"));
        filesAfter.removeAll(QStringLiteral("Frozen/idx/"));
        QCOMPARE(filesAfter, filesBefore);
        return;
    }

    if (leftOpen) {
        QCOMPARE(m_fx.seen.size(), 1);
        QVERIFY2(m_fx.seen.first().contains("stays open to other accounts on this computer"), qPrintable(m_fx.seen.first()));
    } else {
        QVERIFY2(m_fx.seen.isEmpty(), qPrintable(m_fx.seen.join('|')));
    }
    const QString name = QFileInfo(path).fileName();
    QCOMPARE(vaultNames(), QStringList() << "Home" << name);
    auto *vault = WindowFixture::vaultNamed(name);
    QVERIFY(vault && vault->isLoaded());
    // A new vault takes the encryption method the window is set to, not a fixed one.
    QCOMPARE(vault->getCipherId(), w->encryptionMethod);
    for (const char *file : {"index.dat", "version.dat", "keychain.dat", "vault.ico", "desktop.ini"})
        QVERIFY2(QFileInfo::exists(path + QLatin1Char('/') + QLatin1String(file)), file);
    if (leftOpen)
        QCOMPARE(TestFiles::readAll(path + QStringLiteral("/letter.txt")), QByteArray("dear"));
    // The folder is closed unless it held the user's other files; what the
    // vault made in it is closed either way.
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type and keeps the permission and special bits. 0700 means closed to
    // other accounts; 0755 is what the umask above gave the folder that already held a letter.
    QCOMPARE(int(st.st_mode & 07777), leftOpen ? 0755 : 0700);
    // letter.txt belongs to the user and keeps its rights, and writer.lock is left out as well.
    // What else is in the folder has to be for the owner alone.
    const QStringList open =
        TestFiles::notOwnerOnly(path, {QStringLiteral("letter.txt"), QStringLiteral("writer.lock")});
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
    // The key file holds the vault's key wrapped with the password key.
    VYRKey wrapped;
    // getKey() gives 0 on success and fills in the key still wrapped. decrypt() then unwraps it in
    // place with the master key, so the comparison is between plain vault keys.
    QCOMPARE(VYRKeyChain(path + QStringLiteral("/keychain.dat")).getKey(QString(), &wrapped), 0);
    wrapped.decrypt(masterKey);
    QCOMPARE(wrapped.toHex(), root->findEntry(name)->key.toHex());

    // The vault list on disk has it: a new start opens it with the password.
    const QUuid id = vault->getId();
    w = restart();
    QVERIFY(w);
    vault = WindowFixture::vaultNamed(name);
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(vault->getId(), id);
    QCOMPARE(root->findEntry(name)->locationType, int(VaultLocationLocal));
}

// ---- Removing and adding -----------------------------------------------------

void TestVaults::addExistingVault_data()
{
    QTest::addColumn<QString>("setup");       // what happens before the vault is added
    QTest::addColumn<QStringList>("inputs");  // what the input dialogs get
    QTest::addColumn<QStringList>("answers"); // box text -> button, in pairs
    QTest::addColumn<QString>("message");     // a box the user must see
    QTest::addColumn<QString>("addedAs");     // empty: not added

    const QString wrong = QStringLiteral("That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (\"Set Vault Password\"): changing your password does not change it. Do you want to try again?");
    // The blanks around the second text are cut off before it is tried, so "  right one  " opens
    // the vault like "right one". The first text goes through the question box, answered with Yes,
    // and the input dialog comes up again.
    QTest::newRow("wrong, then right with blanks")
        << "remove" << QStringList{"wrong", "  right one  "} << QStringList{wrong, "Yes"} << wrong << "Home";
    QTest::newRow("wrong, then give up") << "remove" << QStringList{"wrong"} << QStringList{wrong, "No"} << wrong
                                         << QString();
    // Cut down, the text is empty. That gives a hint and another input, not the wrong-password
    // question, so no answer is queued for one.
    QTest::newRow("blanks only") << "remove" << QStringList{"   ", "right one"} << QStringList()
                                 << "Please try again and enter a password" << "Home";
    QTest::newRow("password cancelled") << "remove" << QStringList{QString()} << QStringList() << QString()
                                        << QString();
    // The name is asked for before the password, which is why the new name comes first in the
    // list.
    QTest::newRow("name taken, new name asked")
        << "remove, other Home" << QStringList{"Home 2", "right one"} << QStringList() << QString() << "Home 2";
    // Here the vault is not removed first. The refusal comes before a password is asked for, so no
    // input is queued.
    QTest::newRow("still listed") << "" << QStringList() << QStringList()
                                  << "Home - A Vault with the name you specified already exists." << QString();
    QTest::newRow("no key file") << "remove, no keychain" << QStringList() << QStringList()
                                 << "The selected folder does not contain a vault." << QString();
    QTest::newRow("folder refuses writes") << "remove, frozen" << QStringList{"right one"} << QStringList()
                                           << "could not be written" << QString();
    // The folder's writer lock names another computer.
    QTest::newRow("open elsewhere, left there")
        << "remove, foreign lock" << QStringList{"right one"} << QStringList{"\"far-away\"", "Cancel"}
        << "may still be in use there" << QString();
    QTest::newRow("open elsewhere, taken over")
        << "remove, foreign lock" << QStringList{"right one"} << QStringList{"\"far-away\"", "Open Here"}
        << "may still be in use there" << "Home";
}

// Removes the vault the way a user does, changes the folder as the row says and adds it again. A
// vault that is not added must leave list and tree alone; one that is added must keep its id, open
// its content and survive a restart.
void TestVaults::addExistingVault()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    QFETCH(QString, addedAs);
    const QString folder = m_base + QStringLiteral("/vaults/Home");
    MainWindow *w = startWithVault();
    QVERIFY(w);
    VYRFileSystem *root = VYRFileSystem::instance();
    const QUuid id = WindowFixture::vaultNamed(QStringLiteral("Home"))->getId();

    if (setup.startsWith(QLatin1String("remove"))) {
        // The writer lock goes with the vault's unload.
        auto filesOf = [&folder] {
            // The lines read name=content. The pattern lets through those that do not begin with
            // "writer.lock=", so the lock does not count as a change.
            return TestFiles::readTree(folder).filter(QRegularExpression(QStringLiteral("^(?!writer\\.lock=)")));
        };
        const QStringList filesBefore = filesOf();
        m_fx.rules << WindowFixture::Rule{QStringLiteral("Do you really want to remove the selected vault?"),
                                          QStringLiteral("Yes")};
        // As the user does it: a click on the vault, then the menu entry.
        w->show();
        // The click below needs a laid-out view, and its place on the screen is not settled until
        // the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->form()->actionThumbnail->trigger();
        VYRListView *view = w->form()->listView;
        // "Home" is the only vault, so it is the first row. visualRect() gives viewport
        // coordinates, and therefore the click goes to the viewport and not to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
        QVERIFY(w->form()->actionRemove_Vault->isEnabled());
        QVERIFY(w->form()->lblStatusText->text().startsWith(QLatin1String("Home, Vault Protection")));
        w->form()->actionRemove_Vault->trigger();
        QVERIFY2(m_fx.seen.size() == 1, qPrintable(m_fx.seen.join('|')));
        QVERIFY(vaultNames().isEmpty());
        QVERIFY(root->vaultList().isEmpty());
        // Only the list forgets it: the folder is as it was.
        QCOMPARE(filesOf(), filesBefore);
        // The confirmation was part of the preparation. Left in seen, it would mix with the boxes
        // that the adding is checked for.
        m_fx.seen.clear();
        m_fx.rules.clear();
    }
    // Registers a second vault under the name just freed, in a folder of its own, so the name
    // clashes while the folders do not.
    if (setup.contains(QLatin1String("other Home")))
        QVERIFY(m_fx.makeVault(QStringLiteral("Home"), m_base + QStringLiteral("/vaults/Other")));
    if (setup.contains(QLatin1String("no keychain")))
        QVERIFY(QFile::remove(folder + QStringLiteral("/keychain.dat")));
    // The third line names the computer that holds the vault, and the question quotes it: the rule
    // for "far-away" would not match without it.
    if (setup.contains(QLatin1String("foreign lock")))
        QVERIFY(TestFiles::writeAll(folder + QStringLiteral("/writer.lock"), "4242\nvyrbrendle\nfar-away\n"));
    // Taken after the preparation and before the action, so a row that adds nothing can be
    // compared with just this state.
    const QStringList folderBefore = TestFiles::readTree(folder);
    const QStringList listBefore = names(root->vaultList());
    const QStringList treeBefore = vaultNames();
    std::unique_ptr<FrozenFolder> freeze;
    if (setup.contains(QLatin1String("frozen"))) {
        freeze.reset(new FrozenFolder(folder));
        if (!freeze->isFrozen())
            QSKIP("no way to make a folder refuse writes here");
    }

    // Box text and button stand in turn: entries 0 and 1 make the first rule, 2 and 3 the second.
    for (int i = 0; i + 1 < answers.size(); i += 2)
        m_fx.rules << WindowFixture::Rule{answers.at(i), answers.at(i + 1)};
    m_inputs = inputs;
    m_folders << folder;
    w->form()->actionAdd_Existing_Vault->trigger();
    freeze.reset();
    QCOMPARE(m_folderCaptions, QStringList{"Please choose the folder of your existing vault(s):"});
    // A text left over means that an expected input dialog did not come up, which the other checks
    // might not notice.
    QVERIFY2(m_inputs.isEmpty(), qPrintable(m_inputLabels.join('|')));
    if (!message.isEmpty())
        QVERIFY2(m_fx.seen.join('|').contains(message), qPrintable(m_fx.seen.join('|')));
    if (setup.contains(QLatin1String("other Home")))
        QCOMPARE(m_inputLabels.first(),
                 QStringLiteral("Home - A vault with the same name already exists.\nPlease enter a new name"));

    // In the "still listed" row both lists keep "Home"; in the others they stay as the removal
    // left them. With the foreign lock, the folder too must be unchanged, the other computer's
    // lock included.
    if (addedAs.isEmpty()) {
        QCOMPARE(names(root->vaultList()), listBefore);
        QCOMPARE(vaultNames(), treeBefore);
        if (setup.contains(QLatin1String("foreign lock")))
            QCOMPARE(TestFiles::readTree(folder), folderBefore);
        return;
    }
    auto *vault = WindowFixture::vaultNamed(addedAs);
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(vault->getId(), id);
    // Seeing the folder inside shows that the vault was really opened with the password given, not
    // just entered in the list.
    QVERIFY(tree(vault).contains(QStringLiteral("inside Home")));
    QVERIFY(root->findEntry(addedAs));
    // The name chosen goes into the folder's version file as well.
    QUuid storedId;
    QString storedName;
    int cipher = 0;
    // Id, name and cipher are handed back through the last three arguments; 0 means that the file
    // could be read.
    QCOMPARE(VYRFileSystem::getVaultInfo(folder + QStringLiteral("/version.dat"), storedId, storedName, cipher), 0);
    QCOMPARE(storedName, addedAs);
    QCOMPARE(storedId, id);
    // And the list on disk: it opens again after a restart.
    w = restart();
    QVERIFY(w);
    vault = WindowFixture::vaultNamed(addedAs);
    QVERIFY(vault && vault->isLoaded());
}

// ---- Drives --------------------------------------------------------------------

void TestVaults::driveComesAndGoes_data()
{
    QTest::addColumn<bool>("network");
    QTest::newRow("flash drive") << false;
    QTest::newRow("network share") << true;
}

// Takes a vault's drive away and brings it back twice, with the same window and the same vault
// object. A share returns at its old place, the stick at a new one, and the vault has to follow.
void TestVaults::driveComesAndGoes()
{
    QFETCH(bool, network);
    const QString share = m_base + QStringLiteral("/net/share");
    if (network)
        QVERIFY(m_usb.mountShareAt(share));
    const QString place = network ? share : drive();
    MainWindow *w = startWithVault(QStringLiteral("Travel"), place + QStringLiteral("/Travel"));
    QVERIFY(w);
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Travel"));
    QVERIFY(vault && vault->isLoaded());
    // The location type is worked out from where the folder lies, so the mounts have to stand
    // before the vault is made.
    QCOMPARE(VYRFileSystem::instance()->findEntry(QStringLiteral("Travel"))->locationType,
             network ? int(VaultLocationNetwork) : int(VaultLocationFlashDrive));
    Platform::DriveNotifier *drives = notifier();
    QVERIFY(drives);

    QString current = place;
    // The stick's folder goes from STICK to STICK1 and then to STICK2, with current naming its
    // present place. The share moves to share-away and back to share in both rounds.
    for (int round = 1; round <= 2; ++round) {
        // Away: the share's folder goes with its mount, the stick's mount
        // alone is enough.
        const QString away = place + QStringLiteral("-away");
        if (network)
            QVERIFY(QDir().rename(current, away));
        QVERIFY(network ? m_usb.mountShareAt(QString()) : m_usb.mountAt(QString()));
        // rescan() looks at once and does not wait for the system to report a change, so the
        // unload can be checked on the next line.
        drives->rescan();
        QVERIFY(!vault->isLoaded());
        QVERIFY(vault->children().isEmpty());

        // Back; the stick under another mount point.
        const QString back = network ? place : place + QString::number(round);
        QVERIFY(QDir().rename(network ? away : current, back));
        QVERIFY(network ? m_usb.mountShareAt(back) : m_usb.mountAt(back));
        drives->rescan();
        current = back;
        // The vault loads again without a password prompt, as the window is still unlocked, and
        // its path already has the new mount point.
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->getPhysicalPath(), back + QStringLiteral("/Travel"));
        QCOMPARE(tree(vault), QStringList{"inside Travel"});
    }
    QVERIFY2(m_fx.seen.isEmpty(), qPrintable(m_fx.seen.join('|')));

    // Plugged in three times, connected once: one signal, one prompt.
    m_fx.rules << WindowFixture::Rule{QStringLiteral("vault damage detected"), QStringLiteral("Recover later")};
    // Sent by hand in place of real damage. Had each return of the drive added a connection, the
    // prompt would come more than once.
    emit vault->vaultDamaged(vault);
    QCOMPARE(m_fx.seen.size(), 1);
}

void TestVaults::settingsDriveGoneEndsTheApplication()
{
    MainWindow *w = startWithVault();
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The settings lived on the drive that went.
    QVERIFY(QFile::remove(w->settingsFile()));
    QVERIFY(m_usb.mountAt(QString()));
    notifier()->rescan();
    QCOMPARE(m_fx.seen, QStringList{"VYR Brendle™ cannot continue because the USB drive used has been removed. "
                                    "Click OK to exit VYR Brendle™"});
    // The window closes after its one message, although the vault "Home" itself was not on the
    // drive.
    QVERIFY(!w->isVisible());
    // The window ended the application's event loop, which stays ended for
    // every later loop; a run of the application's own loop clears that.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// ---- Damage and statistics -----------------------------------------------------

namespace {
// Read by the vaults' timers on other threads.
std::atomic<qint64> g_now{0};
// A plain function, as it is handed to VYRVault::setClock(). Tests move g_now in steps of 2000, so
// a vault sees much time go by during a short real wait.
qint64 fakeNow() { return g_now.load(); }
} // namespace

// The columns are checked in three places: folderStays in the tree with its content, recordStays
// in the tree and in the stored index, dataStays in the encrypted files. Just the confirmed
// removal clears all three.
void TestVaults::damagedVaultOffersRepair_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("confirm"); // the answer to the second question; empty: none asked
    QTest::addColumn<bool>("folderStays"); // with its content shown
    QTest::addColumn<bool>("recordStays"); // the folder itself, shown empty or not
    QTest::addColumn<bool>("dataStays");
    QTest::newRow("recover now") << "Recover now" << QString() << true << true << true;
    // Put off, the folder keeps its record (the repair finds it later) and
    // shows nothing until then.
    QTest::newRow("recover later") << "Recover later" << QString() << false << true << true;
    QTest::newRow("remove orphaned files, confirmed") << "Remove orphaned files" << "Yes" << false << false << false;
    QTest::newRow("remove orphaned files, not confirmed")
        << "Remove orphaned files" << "No" << false << true << true;
}

// Encrypts a letter into a folder, deletes that folder's index file and moves the clock until the
// damage question appears. The row's answer is then compared with the tree, the data files and the
// vault read again from the disk.
void TestVaults::damagedVaultOffersRepair()
{
    QFETCH(QString, choice);
    QFETCH(QString, confirm);
    QFETCH(bool, folderStays);
    QFETCH(bool, recordStays);
    QFETCH(bool, dataStays);
    MainWindow *w = startWithVault();
    QVERIFY(w);
    auto *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    const QString local = m_base + QStringLiteral("/letter.txt");
    QVERIFY(TestFiles::writeAll(local, "Dear vault"));
    QVERIFY(w->encryptItems(QStringLiteral("Home/inside Home"), QStringList(local)));
    // Folder, letter and index have to be on the disk before one of them is removed; otherwise
    // there would be nothing to miss.
    QCOMPARE(vault->save(), 0);
    QVERIFY(tree(vault).contains(QStringLiteral("inside Home/letter.txt")));
    // The vault's files apart from its own bookkeeping.
    auto dataFiles = [vault] {
        QStringList out;
        // Folders end in "/" and files read name=content. Indexes, key files, icons and the lock
        // are passed over, and of the rest the name before the first "=" is kept.
        for (const QString &line : TestFiles::readTree(vault->getPhysicalPath())) {
            if (!line.startsWith(QLatin1String("idx/")) && !line.endsWith(QLatin1Char('/'))
                && !QRegularExpression(QStringLiteral("^(index|version|keychain|syncList|pendingremoval|pendingindex)\\.dat=|"
                                                      "^vault\\.ico=|^desktop\\.ini=|^writer\\.lock="))
                        .match(line)
                        .hasMatch())
                out << line.section(QLatin1Char('='), 0, 0);
        }
        return out;
    };
    const QStringList data = dataFiles();
    // Just the encrypted letter may be left. A second file would mean that the pattern above
    // misses some bookkeeping, and the later comparison would say little.
    QVERIFY2(data.size() == 1, qPrintable(TestFiles::readTree(vault->getPhysicalPath()).join('|').left(2000)));
    // Turns to null when the folder object is deleted, which lets the test tell a freed folder
    // from one that is merely out of the tree.
    const QPointer<VYRItemContainer> folder = vault->getFolderByPath(QStringLiteral("inside Home"));
    QVERIFY(folder);

    // The folder's index goes behind the vault's back; the heartbeat notices
    // once it stays away.
    g_now = 1000000;
    VYRVault::setClock(fakeNow);
    const QDir idx(vault->getPhysicalPath() + QStringLiteral("/idx"));
    const QStringList indexes = idx.entryList(QDir::Files);
    // The vault's own index is index.dat at the top, so the idx folder holds one file, that of
    // "inside Home".
    QCOMPARE(indexes.size(), 1);
    QVERIFY(QFile::remove(idx.filePath(indexes.first())));
    m_fx.rules << WindowFixture::Rule{QStringLiteral("vault damage detected"), choice};
    if (!confirm.isEmpty())
        m_fx.rules << WindowFixture::Rule{QStringLiteral("will be deleted"), confirm};
    QVERIFY(QTest::qWaitFor(
        [this] {
            // The condition is called again and again while events are handled, and each call
            // moves the clock on by 2000. The vault's timer thus soon sees the index missing for
            // long enough.
            g_now += 2000;
            return !m_fx.seen.isEmpty();
        },
        15000));
    // Time for what follows the first answer, a second question or the repair, to appear in seen
    // before the boxes are counted.
    QTest::qWait(100);
    QCOMPARE(m_fx.seen.first(), QStringLiteral("Home vault damage detected. Do you want to try repairing the vault now?"));
    if (!confirm.isEmpty()) {
        QCOMPARE(m_fx.seen.size(), 2);
        QCOMPARE(m_fx.seen.at(1), QStringLiteral("The items of these folders will be deleted:\nHome/inside Home\n"
                                                 "Do you want to delete them?"));
    } else if (choice == QLatin1String("Recover now")) {
        // The repair shows its progress window and its end.
        QCOMPARE(m_fx.seen.size(), 2);
        QCOMPARE(m_fx.seen.at(1), QStringLiteral("Repair completed successfully."));
    } else {
        QCOMPARE(m_fx.seen.size(), 1);
    }
    QCOMPARE(tree(vault).contains(QStringLiteral("inside Home/letter.txt")), folderStays);
    // A folder taken out of the tree is also freed.
    QCOMPARE(!folder.isNull(), recordStays);
    QCOMPARE(vault->findChild(QStringLiteral("inside Home")) != nullptr, recordStays);
    QCOMPARE(vault->save(), 0);
    // Compared after a save, so the files are looked at in their settled state. Names are
    // compared, not contents.
    QCOMPARE(dataFiles() == data, dataStays);
    // What the disk holds names the folder as long as it is in the tree.
    VYRVault fromDisk(nullptr, QString(), vault->getPhysicalPath(), vault->getCipherId(), vault->getKey());
    // A vault object of its own, without a parent, reads the folder from scratch with the same
    // key. It shows what a later start would find, apart from what the window has in memory.
    QCOMPARE(fromDisk.load(), 0);
    QCOMPARE(fromDisk.hasChild(QStringLiteral("inside Home")), recordStays);
    fromDisk.unload();
}

void TestVaults::plainFilesInTheMountFolderAreNamed_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// A mount that finds files in the vault's usual folder has them named to
// the user: where they lie, that they are not encrypted, where the vault is.
void TestVaults::plainFilesInTheMountFolderAreNamed()
{
    QFETCH(bool, rightToLeft);
    MainWindow *w = startWithVault();
    QVERIFY(w);
    // The direction holds for the whole application, so the guard object below sets it back even
    // when a check fails, and later tests keep their layout.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    struct Direction
    {
        ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } direction;
    MountFolderGuard::PlainFiles files;
    files.vaultName = QStringLiteral("Second");
    files.folder = m_base + QStringLiteral("/home/My Protected Documents/Second");
    files.mountedAt = files.folder + QStringLiteral(" (2)");
    for (int i = 0; i < MountFolderGuard::kNamesShown; ++i)
        files.names << QStringLiteral("written %1.txt").arg(i);
    // The count is larger than the list of names by 22, which the text must turn into "and 22
    // more". "written 9.txt" is expected as well, so at least ten names are shown.
    files.count = files.names.size() + 22;
    MountFolderGuard::report(files);
    // report() does not show the box itself within the call; the window does so when events are
    // handled.
    QVERIFY(QTest::qWaitFor([this] { return !m_fx.seen.isEmpty(); }, 10000));
    QCOMPARE(m_fx.seen.size(), 1);
    const QString text = m_fx.seen.first();
    for (const QString &part : {files.folder, files.mountedAt, QStringLiteral("\"Second\""),
                                QStringLiteral("not encrypted"), QStringLiteral("written 0.txt"),
                                QStringLiteral("written 9.txt"), QStringLiteral("and 22 more")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
}

// Follows the status line through an empty vault, one with a file, the locked window and a vault
// whose file lies in a folder not read yet. The percentage is that of the disk, except for an
// empty vault, which shows 0.00.
void TestVaults::statusBarStatistics()
{
    MainWindow *w = startWithVault();
    QVERIFY(w);
    auto *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QLabel *label = w->form()->lblStatusText;
    // Sizes are matched as number and unit, and the percentage is captured. "10 GB free on disk
    // out of 100 GB (90.00% used)" would fit as the second line and give 90.00.
    const QRegularExpression form(QStringLiteral(
        "^Home, Vault Protection: AES512\n\\S+ \\S+ free on disk out of \\S+ \\S+ \\((\\d+\\.\\d{2,3})% used\\)$"));

    // An empty vault uses nothing, whatever the disk holds.
    w->updateView(vault);
    // The window itself is not shown in this test, so isVisible() would be false. isVisibleTo()
    // tells whether the label would be seen if the window were.
    QVERIFY(label->isVisibleTo(w));
    QRegularExpressionMatch m = form.match(label->text());
    QVERIFY2(m.hasMatch(), qPrintable(label->text()));
    QCOMPARE(m.captured(1), QStringLiteral("0.00"));

    const QString local = m_base + QStringLiteral("/letter.txt");
    QVERIFY(TestFiles::writeAll(local, "Dear vault"));
    QVERIFY(w->encryptItems(QStringLiteral("Home"), QStringList(local)));
    w->updateView(vault);
    m = form.match(label->text());
    QVERIFY2(m.hasMatch(), qPrintable(label->text()));
    const QStorageInfo disk(vault->getPhysicalPath());
    // The share in use, in per cent: with 200 units in total and 50 available it is 100 * 150 /
    // 200 = 75.
    const double used = 100.0 * double(disk.bytesTotal() - disk.bytesAvailable()) / double(disk.bytesTotal());
    // Other programs write to the same disk between the two readings, so half a per cent of
    // difference is allowed.
    QVERIFY2(qAbs(m.captured(1).toDouble() - used) < 0.5, qPrintable(label->text()));

    // The login page hides the line.
    w->form()->actionLock->trigger();
    QVERIFY(!label->isVisibleTo(w));

    // Opened again with its only file in a folder not yet read: the disk's
    // figure from the start.
    w = restart();
    QVERIFY(w);
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    // The file is put into the folder first and the one at the top removed after it. The vault is
    // then not empty, but its top level shows no file.
    QVERIFY(w->encryptItems(QStringLiteral("Home/inside Home"), QStringList(local)));
    vault->removeItem(QStringLiteral("letter.txt"));
    QCOMPARE(vault->save(), 0);
    w = restart();
    QVERIFY(w);
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    label = w->form()->lblStatusText;
    auto *inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
    // The point of this part: if the folder were already loaded, the file in it would be known and
    // the case would not be tested.
    QVERIFY(inside && !inside->isLoaded());
    w->updateView(vault);
    m = form.match(label->text());
    QVERIFY2(m.hasMatch(), qPrintable(label->text()));
    QVERIFY2(qAbs(m.captured(1).toDouble() - used) < 0.5, qPrintable(label->text()));
}

void TestVaults::addVaultMenu_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("menu");
    QTest::newRow("on the entry") << "entry" << true;
    QTest::newRow("beside the entry") << "beside" << false;
    QTest::newRow("inside a vault") << "vault" << false;
}

// Asks for the menu at a given point of the vault list. It may open on the entry itself and
// nowhere else, also not at the same point while a vault is shown.
void TestVaults::addVaultMenu()
{
    QFETCH(QString, where);
    QFETCH(bool, menu);
    MainWindow *w = startWithVault();
    QVERIFY(w);
    w->resize(900, 600);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->form()->actionThumbnail->trigger();
    VYRListView *list = w->form()->listView;
    // grab() paints the list at once, before the place of the entry is asked for. That place has
    // to be known, as the points for the calls below are taken from it.
    list->viewport()->grab();
    const QRect entry = AddVaultItemDelegate::addVaultRect();
    QVERIFY(!entry.isNull());
    if (where == QLatin1String("vault"))
        w->enterContainer(WindowFixture::vaultNamed(QStringLiteral("Home")));
    m_menuChoice = QStringLiteral("Create a new vault");
    // The point "beside" lies five pixels right of and below the entry's corner. The menu runs
    // within this call, so the choice has to be set before it.
    w->onActionAddVault(where == QLatin1String("beside") ? entry.bottomRight() + QPoint(5, 5) : entry.center());
    if (!menu) {
        QVERIFY(m_menuEntries.isEmpty());
        QVERIFY(m_folderCaptions.isEmpty());
        return;
    }
    QCOMPARE(m_menuEntries, QStringList() << "Create a new vault" << "Add an existing vault");
    // The choice leads to the folder dialog. No folder is queued, so the dialog counts as
    // cancelled and no vault is made.
    QCOMPARE(m_folderCaptions, QStringList{"Please select a location for the new vault:"});
}

// ---- Refreshes from the background -------------------------------------

void TestVaults::backgroundRefreshKeepsTheView_data()
{
    QTest::addColumn<QString>("shown");    // item path of the container shown
    QTest::addColumn<QString>("change");   // what the drive did first: "", "add" or "remove"
    QTest::addColumn<QString>("folder");   // the refreshed folder inside "Personal Vault"
    QTest::addColumn<QString>("expected"); // what is shown afterwards
    QTest::addColumn<bool>("listed");      // the shown list was read again
    const QString personal = QStringLiteral("Personal Vault");
    const QString docs = QStringLiteral("Personal Vault/inside Personal Vault");
    QTest::newRow("another vault's folder") << "Second" << "add" << "/inside Personal Vault" << "Second" << false;
    QTest::newRow("another vault's top") << "Second" << "add" << "/" << "Second" << false;
    QTest::newRow("the shown vault's top") << personal << "add" << "/" << personal << true;
    QTest::newRow("the shown folder") << docs << "" << "/inside Personal Vault" << docs << true;
    // The view is not read again here: the new folder belongs to the level above, and the list
    // shown has not changed.
    QTest::newRow("a parent of the shown folder") << docs << "add" << "/" << docs << false;
    // The shown folder no longer exists, so the view goes up to the vault that held it.
    QTest::newRow("the shown folder went") << docs << "remove" << "/" << personal << true;
    QTest::newRow("the vault list") << "" << "add" << "/" << "" << true;
}

// Changes a vault's tree behind the view, asks for a refresh as a mounted drive would, and checks
// which container is shown, whether the list was read again and that nothing was saved. Two vaults
// are needed, so it sets up its files without startWithVault().
void TestVaults::backgroundRefreshKeepsTheView()
{
    QFETCH(QString, shown);
    QFETCH(QString, change);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QFETCH(bool, listed);
    QVERIFY(m_fx.setUp(m_base));
    QVERIFY(m_fx.makeVault(QStringLiteral("Second"), m_base + QStringLiteral("/vaults/Second")));
    QVERIFY(m_fx.makeVault(QStringLiteral("Personal Vault"), m_base + QStringLiteral("/vaults/Personal")));
    MainWindow *w = restart();
    QVERIFY(w);
    // The clock stands still: no heartbeat save comes in between.
    g_now = 1000000;
    VYRVault::setClock(fakeNow);
    VYRFileSystem *root = VYRFileSystem::instance();
    auto *target = qobject_cast<VYRItemContainer *>(root->getItemByPath(shown));
    QVERIFY(target);
    w->updateView(target);
    auto *personal = WindowFixture::vaultNamed(QStringLiteral("Personal Vault"));
    QVERIFY(personal && personal->isLoaded());
    // What the drive does to the tree before it asks for a refresh.
    if (change == QLatin1String("add"))
        QVERIFY(personal->addFolder(QStringLiteral("made outside")));
    else if (change == QLatin1String("remove"))
        personal->removeItem(QStringLiteral("inside Personal Vault"));
    // Marked as changed also in the row without a change, so the check after the refresh can tell
    // whether something saved the vault.
    personal->setSaveNeeded();
    QVERIFY(personal->isModified());
    // Set up after the view was opened, since showing a container may reset the model as well and
    // would be counted.
    QSignalSpy reset(VYRFileSystemModel::instance(), &QAbstractItemModel::modelReset);

    personal->requestRefresh(folder, true);
    // The refresh is asked for from other threads in practice and reaches the window as an event,
    // which is handled here.
    QCoreApplication::processEvents();

    QVERIFY(w->shownContainer());
    QCOMPARE(w->shownContainer()->getPath(), expected);
    QCOMPARE(reset.count() > 0, listed);
    // Saving is the heartbeat's work; a refresh only shows.
    QVERIFY(personal->isModified());
    if (change == QLatin1String("add") && expected == QLatin1String("Personal Vault")) {
        QStringList names;
        for (VYRItem *item : w->shownContainer()->children())
            names << item->getName();
        QVERIFY2(names.contains(QStringLiteral("made outside")), qPrintable(names.join('|')));
    }
}

// ---- Entering a vault ------------------------------------------------------

void TestVaults::doubleClickOnVault_data()
{
    QTest::addColumn<QString>("damage");  // "", "folder gone", "index gone" or "index damaged"
    QTest::addColumn<QString>("answer");  // to the repair question
    QTest::addColumn<bool>("listMode");
    QTest::addColumn<QString>("message"); // the start of the one box shown; empty: none
    QTest::addColumn<bool>("entered");
    const QString gone = QStringLiteral("This vault could not be loaded, it may be located on another computer or "
                                        "the original vault file has been manually removed.");
    const QString repair = QStringLiteral("The vault's location is accessible but the vault could not be loaded. "
                                          "Do you want to try to repair the vault?");
    QTest::newRow("intact, details") << "" << "" << false << "" << true;
    QTest::newRow("intact, list") << "" << "" << true << "" << true;
    QTest::newRow("folder gone") << "folder gone" << "" << false << gone << false;
    QTest::newRow("index gone, no repair") << "index gone" << "No" << false << repair << false;
    QTest::newRow("index gone, repaired") << "index gone" << "Yes" << true << repair << true;
    QTest::newRow("index damaged") << "index damaged" << "" << false << gone + " The error is: " << false;
}

// Unloads a saved vault, damages it as the row says and opens it from the vault list. Entered or
// not, the container shown, the loaded state and the current cipher have to agree with the row.
void TestVaults::doubleClickOnVault()
{
    QFETCH(QString, damage);
    QFETCH(QString, answer);
    QFETCH(bool, listMode);
    QFETCH(QString, message);
    QFETCH(bool, entered);
    MainWindow *w = startWithVault();
    QVERIFY(w);
    auto *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    const QString local = m_base + QStringLiteral("/letter.txt");
    QVERIFY(TestFiles::writeAll(local, "Dear vault"));
    QVERIFY(w->encryptItems(QStringLiteral("Home"), QStringList(local)));
    QCOMPARE(vault->save(), 0);
    // An open vault would be entered without being read. Unloaded, it has to go through its folder
    // and index, where the damage lies.
    vault->unload();
    const QString folder = vault->getPhysicalPath();
    if (damage == QLatin1String("folder gone"))
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(" moved")));
    else if (damage == QLatin1String("index gone"))
        QVERIFY(QFile::remove(vault->getIndexFileName()));
    else if (damage == QLatin1String("index damaged"))
        QVERIFY(TestFiles::writeAll(vault->getIndexFileName(), QByteArray(4096, 'x')));
    if (!answer.isEmpty())
        m_fx.rules << WindowFixture::Rule{QStringLiteral("could not be loaded. Do you want"), answer};

    VYRFileSystem *root = VYRFileSystem::instance();
    w->updateView(root);
    (listMode ? w->form()->actionList : w->form()->actionDetails)->trigger();
    // Set to a known value, so the check at the end can tell whether opening the vault made its
    // cipher the current one.
    currentCipherId.store(0);
    QModelIndex index;
    QAbstractItemModel *model = w->form()->listView->model();
    // The row is found by its text, because the list may hold other entries beside the vault. An
    // invalid index fails the check below before it is used.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString().contains(QStringLiteral("Home")))
            index = model->index(row, 0);
    }
    QVERIFY(index.isValid());
    m_fx.seen.clear();
    w->on_treeView_doubleClicked(index);
    QThreadPool::globalInstance()->waitForDone();

    if (message.isEmpty())
        QCOMPARE(m_fx.seen, QStringList());
    else
        QVERIFY2(!m_fx.seen.isEmpty() && m_fx.seen.first().startsWith(message), qPrintable(m_fx.seen.join('|')));
    QCOMPARE(w->shownContainer() == vault, entered);
    QCOMPARE(vault->isLoaded(), entered);
    if (entered) {
        QVERIFY(vault->findChild(QStringLiteral("letter.txt")));
        QCOMPARE(w->form()->vyrViewStackedWidget->currentIndex(), listMode ? 1 : 0);
        if (listMode) {
            QCOMPARE(w->form()->listView->viewMode(), QListView::ListMode);
            QCOMPARE(w->form()->listView->iconSize(), QSize(16, 16));
        }
    }
    // Entering, or trying to after the repair question, makes the vault's
    // cipher (and key) the current ones.
    const bool keySet = damage.isEmpty() || damage == QLatin1String("index damaged") || answer == QLatin1String("Yes");
    QCOMPARE(currentCipherId.load() == vault->getCipherId(), keySet);
    // Moved back so that the clearing up finds the vault's folder where its path says.
    if (damage == QLatin1String("folder gone"))
        QVERIFY(QDir().rename(folder + QStringLiteral(" moved"), folder));
}

// A folder index deleted while the application was closed is found when the
// folder is read, and the repair is offered as for one lost while running.
void TestVaults::folderIndexGoneWhileClosed()
{
    MainWindow *w = startWithVault();
    QVERIFY(w);
    auto *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    const QString local = m_base + QStringLiteral("/letter.txt");
    QVERIFY(TestFiles::writeAll(local, "Dear vault"));
    QVERIFY(w->encryptItems(QStringLiteral("Home/inside Home"), QStringList(local)));
    QCOMPARE(vault->save(), 0);
    const QDir idx(vault->getPhysicalPath() + QStringLiteral("/idx"));
    // The window goes before the index does, so no running heartbeat can notice the loss: it has
    // to be found by the next start.
    delete m_fx.window;
    m_fx.window = nullptr;
    QThreadPool::globalInstance()->waitForDone();
    const QStringList indexes = idx.entryList(QDir::Files);
    QCOMPARE(indexes.size(), 1);
    QVERIFY(QFile::remove(idx.filePath(indexes.first())));

    g_now = 1000000;
    VYRVault::setClock(fakeNow);
    m_fx.rules << WindowFixture::Rule{QStringLiteral("vault damage detected"), QStringLiteral("Recover now")};
    w = restart();
    QVERIFY(w);
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    auto *inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
    QVERIFY(inside);
    // Showing the folder makes the vault read it, which is when the missing index comes to light.
    w->updateView(inside);
    QVERIFY(QTest::qWaitFor(
        [this] {
            g_now += 2000;
            return m_fx.seen.contains(QStringLiteral("Repair completed successfully."));
        },
        15000));
    QVERIFY(!m_fx.seen.filter(QStringLiteral("vault damage detected")).isEmpty());
    QVERIFY(tree(vault).contains(QStringLiteral("inside Home/letter.txt")));
}

// However the repair question is put off, nothing stored changes: the
// folder's record stays in its parent's index through later saves, and the
// repair that runs later brings every file back, without asking again.
void TestVaults::putOffRepairKeepsTheFolder_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("recover later") << "Recover later";
    QTest::newRow("escape") << "escape";
    QTest::newRow("closed") << "closed";
    QTest::newRow("lock") << "lock";
}

// Damages a folder two levels down and puts the repair off in the row's way. The record must last
// through saves, a lock and a new window, the index must stay missing until a repair is chosen,
// and that repair must bring back both letters with their content.
void TestVaults::putOffRepairKeepsTheFolder()
{
    QFETCH(QString, way);
    MainWindow *w = startWithVault();
    QVERIFY(w);
    auto *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    auto *inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
    // The damaged folder lies inside another one, so its record is in the index of "inside Home"
    // and not in that of the vault.
    QVERIFY(inside && inside->addFolder(QStringLiteral("letters")));
    const QMap<QString, QByteArray> letters{{"first.txt", "Dear vault"}, {"second.txt", "Dear vault, again"}};
    QStringList locals;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
        locals << m_base + QStringLiteral("/") + it.key();
        QVERIFY(TestFiles::writeAll(locals.last(), it.value()));
    }
    QVERIFY(w->encryptItems(QStringLiteral("Home/inside Home/letters"), locals));
    QCOMPARE(vault->save(), 0);
    const QString folder = vault->getPhysicalPath();
    // Key, cipher and paths are copied now, as the vault they come from is gone once the window is
    // deleted. The check from the disk needs them later.
    const VYRKey key = vault->getKey();
    const int cipherId = vault->getCipherId();
    const QString lettersIndex =
        static_cast<VYRItemContainer *>(inside->findChild(QStringLiteral("letters")))->getIndexFilePhysicalName(false);
    delete m_fx.window;
    m_fx.window = nullptr;
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::remove(lettersIndex));

    g_now = 1000000;
    VYRVault::setClock(fakeNow);
    const QString question = QStringLiteral("vault damage detected");
    // For the other ways the rule names "none", a button the box does not have, so none of its
    // offers is taken. How the box goes is then up to the hook below.
    m_fx.rules << WindowFixture::Rule{question, way == QLatin1String("recover later") ? way : QStringLiteral("none")};
    // Called by the fixture with the box open. Escape and the lock act on it from outside;
    // "closed" and "recover later" need nothing here.
    m_fx.inspect = [this, way, question](QMessageBox *box) {
        if (!box->text().contains(question))
            return;
        if (way == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (way == QLatin1String("lock"))
            m_fx.window->form()->actionLock->trigger();
    };
    // The hook would otherwise stay in place when a check fails and the function returns early.
    const auto noInspection = qScopeGuard([this] { m_fx.inspect = nullptr; });
    const auto timesAsked = [this, question] { return m_fx.seen.filter(question).size(); };
    // Heartbeats go by long enough for a missing index to be reported.
    const auto heartbeats = [] {
        // 40 steps of 2000 move the vaults' clock on by 80000, while the real wait is 40 times 50
        // ms, about two seconds.
        for (int i = 0; i < 40; ++i) {
            g_now += 2000;
            QTest::qWait(50);
        }
    };
    w = restart();
    QVERIFY(w);
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
    QVERIFY(inside);
    w->updateView(inside);
    auto *damaged = qobject_cast<VYRItemContainer *>(inside->findChild(QStringLiteral("letters")));
    QVERIFY(damaged);
    w->updateView(damaged);
    damaged->getCount(); // what the view reads of it once shown
    QVERIFY(QTest::qWaitFor(
        [&] {
            g_now += 2000;
            return timesAsked() > 0;
        },
        15000));
    QTest::qWait(100);
    m_fx.inspect = nullptr;
    if (way == QLatin1String("lock")) {
        // The lock saved and unloaded the vault.
        QVERIFY(QTest::qWaitFor([vault] { return !vault->isLoaded(); }, 5000));
        // Logged in again, the folder still damaged is asked about again.
        m_fx.attempt(WindowFixture::password());
        QVERIFY(QTest::qWaitFor([w] { return w->isUnlocked(); }, 10000));
        QVERIFY(QTest::qWaitFor([vault] { return vault->isLoaded(); }, 10000));
        inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
        QVERIFY(inside);
        inside->getCount();
        damaged = qobject_cast<VYRItemContainer *>(inside->findChild(QStringLiteral("letters")));
        QVERIFY(damaged);
        damaged->getCount();
        QVERIFY(QTest::qWaitFor(
            [&] {
                g_now += 2000;
                // The first question is still in seen, so the second login has to raise the count
                // above 1.
                return timesAsked() > 1;
            },
            15000));
    } else {
        // Shown empty, never asked about again meanwhile, and the folder
        // that holds it is written again.
        QVERIFY(inside->findChild(QStringLiteral("letters")));
        w->updateView(inside);
        if (VYRItem *again = inside->findChild(QStringLiteral("letters")))
            w->updateView(qobject_cast<VYRItemContainer *>(again));
        heartbeats();
        QCOMPARE(timesAsked(), 1);
        const QString note = m_base + QStringLiteral("/note.txt");
        // A new file beside the damaged folder forces the index of "inside Home" to be written
        // again. That is the moment at which a record merely hidden in memory would be lost.
        QVERIFY(TestFiles::writeAll(note, "beside the letters"));
        QVERIFY(w->encryptItems(QStringLiteral("Home/inside Home"), QStringList(note)));
        QCOMPARE(vault->save(), 0);
        QVERIFY(inside->findChild(QStringLiteral("letters")));
        QCOMPARE(vault->save(), 0);
    }
    delete m_fx.window;
    m_fx.window = nullptr;
    QThreadPool::globalInstance()->waitForDone();

    // The stored index of the folder that holds it still names it.
    {
        // The block ends the life of this second vault object before a new window opens the same
        // folder.
        VYRVault fromDisk(nullptr, QString(), folder, cipherId, key);
        QCOMPARE(fromDisk.load(), 0);
        auto *stored = qobject_cast<VYRItemContainer *>(fromDisk.findChild(QStringLiteral("inside Home")));
        QVERIFY(stored);
        QCOMPARE(stored->load(), 0);
        QVERIFY(stored->hasChild(QStringLiteral("letters")));
        fromDisk.unload();
    }
    // Putting off must not write an empty index: that would look intact and hide the damage from
    // the later repair.
    QVERIFY(!QFileInfo::exists(lettersIndex));

    // The repair, now: every letter is back and reads as it was, and the
    // question does not come back for the folder it repaired.
    m_fx.seen.clear();
    // Rules and boxes start afresh, so the count of questions below refers to the repair alone.
    m_fx.rules.clear();
    m_fx.rules << WindowFixture::Rule{question, QStringLiteral("Recover now")};
    w = restart();
    QVERIFY(w);
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
    QVERIFY(inside);
    damaged = qobject_cast<VYRItemContainer *>(inside->findChild(QStringLiteral("letters")));
    QVERIFY(damaged);
    w->updateView(damaged);
    damaged->getCount();
    QVERIFY(QTest::qWaitFor(
        [this] {
            g_now += 2000;
            return m_fx.seen.contains(QStringLiteral("Repair completed successfully."));
        },
        15000));
    heartbeats();
    // Once is right here: the heartbeats after the repair would have asked again if the folder
    // still counted as damaged.
    QCOMPARE(timesAsked(), 1);
    auto *repaired = qobject_cast<VYRItemContainer *>(vault->getFolderByPath(QStringLiteral("inside Home/letters")));
    QVERIFY(repaired);
    QCOMPARE(repaired->getCount(), letters.size());
    for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
        auto *file = qobject_cast<VYRFile *>(repaired->findChild(it.key()));
        QVERIFY2(file, qPrintable(it.key()));
        const QString out = m_base + QStringLiteral("/out-") + it.key();
        // Decrypts the stored file directly with the vault's key and not through the window. Names
        // alone would not show that the repair tied each letter to its own data.
        QCOMPARE(FileCipher::decryptFile(file->getFullPhysicalFileName(), out, vault->getCipherId(), vault->getKey()),
                 0);
        QCOMPARE(TestFiles::readAll(out), it.value());
    }
    QVERIFY(QFileInfo::exists(lettersIndex));
}

// Provides main() with the application object that the widgets need. The moc file is included here
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestVaults)
#include "tst_vaults.moc"
