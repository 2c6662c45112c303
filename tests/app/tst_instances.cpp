// Several instances of one user, the modes of what the window makes, and the
// end after a failed assertion.

#include "appglobals.h"
#include "appvalues.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "fileutils.h"
#include "testfiles.h"
#include "vyrcryptothread.h"
#include "vyrfile.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilewatcher.h"
#include "windowfixture.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Does two jobs: being set at all makes main run the second instance instead of the tests, and its
// value is the folder that instance keeps its data in.
const char secondInstanceVariable[] = "VYR_TEST_SECOND_INSTANCE_DATA";

// The second instance: its own settings folder, the same user and
// temporary folder; it reaches the login page, locks and exits.
int runSecondInstance(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString data = qEnvironmentVariable(secondInstanceVariable);
    // No one sits at the child, so every message box is rejected at once, and a delay only lets
    // pending events run.
    MainWindow::setMessageAnswerer([](QMessageBox *box) { box->reject(); });
    MainWindow::setDelayFunction([](int) { QCoreApplication::processEvents(); });
    MainWindow::Locations where;
    where.dataLocation = data;
    where.documentsLocation = data + QStringLiteral("/docs");
    where.applicationFilePath = data + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    MainWindow::setLocations(where);
    auto *window = new MainWindow;
    // Zero from init means the window came up; only then is it locked. Anything else ends the
    // child with exit code 3, which the parent tells apart from 0.
    const int started = window->init();
    if (started == 0)
        window->on_actionLock_triggered();
    // Deleted here by hand, while the QApplication above still exists; widgets must not outlive
    // it.
    delete window;
    return started == 0 ? 0 : 3;
}

// The permission bits of path, or -1 if it cannot be examined, a value that matches no expected
// mode. lstat looks at a symbolic link itself, so a link to a closed folder does not pass for one.
int mode(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // Drops the file type but keeps set-user-ID, set-group-ID and sticky bits: a folder's 040700
    // becomes 0700, while 041700 becomes 01700 and fails the comparison.
    return int(st.st_mode & 07777);
}

// What the process looked like when it was about to end.
struct EndState
{
    // The results start out as the opposite of what the test wants, so a hook that never ran
    // cannot look like a proper end. The two paths are filled in by the test beforehand.
    int calls = 0;
    int code = -1;
    bool copyExists = true;
    bool mounted = true;
    bool vaultLoaded = true;
    QString copy;
    QString mountPoint;
};
// The exit hook is handed nothing but the code, so the paths to look at and the results pass
// through this global.
EndState g_end;

// Takes the place of ending the process. It looks at the copy, the mount and the vault at the very
// moment of the call, since later cleaning up would hide what was left behind. It returns, so the
// test goes on.
void recordEnd(int code)
{
    ++g_end.calls;
    g_end.code = code;
    g_end.copyExists = QFileInfo::exists(g_end.copy);
    g_end.mounted = dokanIsMountPoint(g_end.mountPoint);
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    // A vault that is no longer listed counts as not loaded.
    g_end.vaultLoaded = vault && vault->isLoaded();
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test function and each data
// row. All of them share the one fixture f, whose window and folders are made anew per round.
class TestInstances : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondInstanceLeavesOpenedCopies();
    void foldersAndFilesAreClosedToOthers();
    void failedAssertionEnds_data();
    void failedAssertionEnds();

private:
    // The vault "Home" with "doc.txt", logged in, the file opened.
    QString loginAndOpen(VYRFile **opened);
    QByteArray vaultContent(const QString &itemPath);
    void setMountType(int type);

    // Declared before f and so destroyed after it: the folder is removed when the fixture is
    // already gone.
    QTemporaryDir m_dir;
    // Counts the rounds; it is raised before use, so the folders are named 1, 2, 3 and no row
    // meets files of an earlier one.
    int m_round = 0;
    WindowFixture f;
};

void TestInstances::initTestCase()
{
    QVERIFY(m_dir.isValid());
    f.setUpOnce();
}

void TestInstances::init()
{
    QVERIFY(f.setUp(QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/')
                    + QString::number(++m_round)));
    // The mount folders go below this home.
    qputenv("HOME", QFile::encodeName(f.base + QStringLiteral("/home")));
    QVERIFY(QDir().mkpath(f.base + QStringLiteral("/home")));
}

// Runs after a failed test too. The opener and the assertion exit are set for the whole process,
// so they are put back here or the next round would inherit them.
void TestInstances::cleanup()
{
    MainWindow::setFileOpener(MainWindow::FileOpener());
    setAssertionExit(nullptr);
    f.tearDown();
    DokanWorker::unmountAll();
}

// Must come before the window starts, as it edits the settings file on disk. The file is read
// first so that only MountType changes.
void TestInstances::setMountType(int type)
{
    VYRSettings store;
    store.setFileName(f.settingsDir() + QStringLiteral("/config.dat"));
    store.read();
    store.setValue(QStringLiteral("MountType"), type);
    QCOMPARE(store.write(), 0);
}

// Returns the path of the opened copy, or an empty string as soon as a step fails. *opened is set
// only near the end, so callers check the path before they use the file.
QString TestInstances::loginAndOpen(VYRFile **opened)
{
    const QString source = f.base + QStringLiteral("/src/doc.txt");
    if (!TestFiles::writeAll(source, "first draft"))
        return QString();
    if (!f.makeVault(QStringLiteral("Home"), f.base + QStringLiteral("/vaults/home")))
        return QString();
    f.start();
    f.attempt(WindowFixture::password());
    // Page 1 is the one shown after a successful login; any other means the password was not
    // taken.
    if (f.window->form()->centralStackedWidget->currentIndex() != 1)
        return QString();
    if (!f.window->encryptItems(QStringLiteral("Home"), {source}))
        return QString();
    auto *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/doc.txt")));
    if (!file)
        return QString();
    QString copy;
    // No program is launched: the opener notes the path it is given and reports success.
    MainWindow::setFileOpener([&copy](const QString &path) {
        copy = path;
        return true;
    });
    f.window->openFileInEditor(file);
    *opened = file;
    return copy;
}

QByteArray TestInstances::vaultContent(const QString &itemPath)
{
    const QString scratch = f.base + QStringLiteral("/scratch");
    return vaultFileContent(itemPath, scratch);
}

// Proves that another process of the same user neither removes nor alters this one's opened copy.
// The watcher's slot is called directly, so the outcome does not hang on when a file notice
// arrives.
void TestInstances::secondInstanceLeavesOpenedCopies()
{
    VYRFile *file = nullptr;
    const QString copy = loginAndOpen(&file);
    QVERIFY(!copy.isEmpty());
    auto *watcher = f.window->findChild<VYRFileWatcher *>();
    QVERIFY(watcher && watcher->isWatched(copy));

    // The program saves; the edit goes into the vault.
    QVERIFY(TestFiles::writeAll(copy, "second draft"));
    // The save follows the opening almost at once; a time 60 seconds past the item's own makes the
    // copy plainly newer.
    QCOMPARE(Brendle::FileUtils::setFileTime(copy, file->getModified().addSecs(60)), 0);
    watcher->on_fileChanged(copy);
    QCOMPARE(vaultContent(QStringLiteral("Home/doc.txt")), QByteArray("second draft"));

    // Another instance of the same user with settings of its own starts,
    // reaches the login page, locks and exits.
    const QString otherData = f.base + QStringLiteral("/other");
    VYRSettings other;
    QVERIFY(QDir().mkpath(otherData + QStringLiteral("/VYRBrendle Settings")));
    other.setFileName(otherData + QStringLiteral("/VYRBrendle Settings/config.dat"));
    other.setValue(QStringLiteral("MountType"), 0);
    QCOMPARE(other.write(), 0);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set only in the child's environment. The rest is inherited, including the HOME that init
    // chose.
    env.insert(QLatin1String(secondInstanceVariable), otherData);
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    // The same executable again; the variable makes its main take the other path.
    second.start(QCoreApplication::applicationFilePath(), QStringList());
    // Waits without running the event loop, so notices the child caused stay queued until
    // processEvents below.
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The copy is untouched and still watched; whatever notices the other
    // instance caused change nothing in the vault.
    QCOMPARE(TestFiles::readAll(copy), QByteArray("second draft"));
    QVERIFY(watcher->isWatched(copy));
    QCoreApplication::processEvents();
    watcher->on_fileChanged(copy);
    QCOMPARE(vaultContent(QStringLiteral("Home/doc.txt")), QByteArray("second draft"));
    auto *item = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/doc.txt")));
    QVERIFY(item);
    // The length of "second draft": 6 + 1 + 5 bytes.
    QCOMPARE(item->getSize(), qint64(12));
    QVERIFY(item->getModified().isValid());

    // Each instance has a folder of its own: the other one's is gone, ours
    // goes when this window ends.
    const QString userFolder = QFileInfo(tempPath).absolutePath();
    // Each running instance has one lock entry in the user's folder, so a single one means the
    // child took its own away.
    QCOMPARE(TestFiles::entries(userFolder).filter(QStringLiteral(".lock")).size(), 1);
    f.window->on_actionLock_triggered();
    QVERIFY(!QFileInfo::exists(copy));
    // Remembered before the window goes, to be looked for afterwards.
    const QString ownFolder = tempPath;
    delete f.window;
    f.window = nullptr;
    QVERIFY(!QFileInfo::exists(ownFolder));
    QCOMPARE(TestFiles::entries(userFolder), QStringList());
}

void TestInstances::foldersAndFilesAreClosedToOthers()
{
    // A first start: nothing of the application exists yet.
    QVERIFY(QDir(f.base + QStringLiteral("/data")).removeRecursively());
    // Replaces the wizard's dialog: it stores the settings a user would choose and accepts only if
    // they could be written.
    MainWindow::setFirstRunWizard([](VYRRegister *) {
        VYRSettings::instance()->setValue(QStringLiteral("MountType"), 1);
        VYRSettings::instance()->setValue(QStringLiteral("doNotShowHowTo"), true);
        return VYRSettings::instance()->write() == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    // The how-to notice after a first run is a dialog of its own.
    QTimer closer;
    // init does not return while a modal dialog is open, but timers still fire in that dialog's
    // own event loop, so this can close it from there.
    connect(&closer, &QTimer::timeout, []() {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start(10);
    MainWindow::Locations where;
    where.dataLocation = f.base + QStringLiteral("/data");
    where.documentsLocation = f.base + QStringLiteral("/docs");
    where.applicationFilePath = f.base + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    MainWindow::setLocations(where);
    f.window = new MainWindow;
    QCOMPARE(f.window->init(), 0);
    // Stopped so that it cannot reject dialogs that come later.
    closer.stop();
    MainWindow::setFirstRunWizard(MainWindow::FirstRunWizard());

    const QString settings = f.settingsDir();
    QCOMPARE(mode(settings), 0700);
    QCOMPARE(mode(settings + QStringLiteral("/config.dat")), 0600);
    QCOMPARE(mode(settings + QStringLiteral("/lock")), 0600);
    VYRVault *vault = f.makeVault(QStringLiteral("Home"), f.base + QStringLiteral("/vaults/home"));
    QVERIFY(vault);
    QCOMPARE(mode(f.listFile()), 0600);
    // The private temporary folders.
    QCOMPARE(mode(tempPath), 0700);
    QCOMPARE(mode(QFileInfo(tempPath).absolutePath()), 0700);

    // An opened copy's folders.
    QVERIFY(TestFiles::writeAll(f.base + QStringLiteral("/src/doc.txt"), "text"));
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {f.base + QStringLiteral("/src/doc.txt")}));
    auto *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/doc.txt")));
    QVERIFY(file);
    QString copy;
    MainWindow::setFileOpener([&copy](const QString &path) {
        copy = path;
        return true;
    });
    f.window->openFileInEditor(file);
    QVERIFY(QFileInfo::exists(copy));
    // Climbs from the copy's folder up to tempPath, which was checked above. For
    // tempPath/a/b/doc.txt it checks b, then a. The end is found by comparing strings, so the copy
    // has to lie below tempPath.
    for (QString folder = QFileInfo(copy).absolutePath(); folder != tempPath;
         folder = QFileInfo(folder).absolutePath())
        QVERIFY2(mode(folder) == 0700, qPrintable(folder));

    // The folder the vault's drive is mounted in.
    QVERIFY2(dokanIsMountPoint(vault->getMountPath()), qPrintable(vault->getMountPath()));
    // A mount point shows the mode of what is mounted on it, so the folder around it is the one to
    // check.
    QCOMPARE(mode(DokanWorker::folderMountBase()), 0700);
}

// Three ways into a failed assertion; each row gets a fresh vault, login and window.
void TestInstances::failedAssertionEnds_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("damaged vault") << "vault_damaged";
    QTest::newRow("new folder") << "New Folder";
    QTest::newRow("move") << "Move";
}

void TestInstances::failedAssertionEnds()
{
    QFETCH(QString, action);
    // Before loginAndOpen, because that starts the window.
    setMountType(1);
    VYRFile *file = nullptr;
    const QString copy = loginAndOpen(&file);
    QVERIFY(!copy.isEmpty());
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(dokanIsMountPoint(vault->getMountPath()));
    // The global still holds the previous row's results.
    g_end = EndState();
    g_end.copy = copy;
    g_end.mountPoint = vault->getMountPath();
    // Installed only after the login, so that just the action below is recorded.
    setAssertionExit(recordEnd);
    f.rules << WindowFixture::Rule{QStringLiteral("A problem occured"), QStringLiteral("Cancel")};

    if (action == QLatin1String("vault_damaged")) {
        f.window->vault_damaged(nullptr);
    } else {
        // No current container: nothing shown, nothing selected.
        VYRFileSystemModel::instance()->setRootContainer(nullptr);
        if (action == QLatin1String("New Folder"))
            f.window->on_actionNew_Folder_triggered();
        else
            f.window->on_actionMoveItem_triggered();
    }
    // Since recordEnd returns, the code after the assertion runs on; a second failure there would
    // raise the count to 2.
    QCOMPARE(g_end.calls, 1);
    QCOMPARE(g_end.code, EXIT_FAILURE);
    QVERIFY(!g_end.copyExists);
    QVERIFY(!g_end.mounted);
    QVERIFY(!g_end.vaultLoaded);
    QVERIFY(!f.seen.filter(QStringLiteral("A problem occured")).isEmpty());
}

int main(int argc, char **argv)
{
    // Decided before a QApplication is made, since the second instance creates its own and a
    // process may have only one.
    if (qEnvironmentVariableIsSet(secondInstanceVariable))
        return runSecondInstance(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestInstances test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instances.moc"
