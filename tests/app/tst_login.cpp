/*
 * Runs login attempts against a real main window and checks the page shown, the failure count, the
 * message boxes and which vaults end up loaded. Before each test or data row, init() sets up a new
 * numbered folder; the test then makes its vaults, damages what the case calls for, calls
 * f.start() and after that f.attempt(). The fixture collects box texts in f.seen and waits in
 * f.delays, and f.answer has to be set before the attempt that raises the question. The stick's
 * volumes are process-wide state, so the flash drive tests put them back at their end.
 */
#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "fakeusbdrive.h"
#include "testfiles.h"
#include "vyrstickmanager.h"
#include "windowfixture.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

// What a vault list is made of before the window starts.
enum Setup { Plain, BrokenList, MissingFolder, DamagedIndex };

class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // A failed check returns from its test at once and skips the reset at that test's end; this
    // call still runs after the last test.
    void cleanupTestCase() { VYRStickManager::resetVolumes(); }

    void login_data();
    void login();
    void counterSurvivesSuccessAndLock();
    void emptyFieldDisablesButton();
    void missingFlashVault_data();
    void missingFlashVault();
    void failedLoginLeavesNothingLoaded();

private:
    // Declared first and so destroyed last: the window fixture is gone before this folder is
    // removed from disk.
    QTemporaryDir m_dir;
    int m_round = 0;
    FakeUsbDrive m_stick;
    WindowFixture f;
};

void TestLogin::initTestCase()
{
    QVERIFY(m_dir.isValid());
    f.setUpOnce();
}

void TestLogin::init()
{
    // QtTest calls init() before each data row too, so in a full run the six rows of login() get
    // folders 1 to 6 and the next test gets folder 7. The canonical path has links resolved, so
    // paths built on it are already in their final form.
    QVERIFY(f.setUp(QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/')
                    + QString::number(++m_round)));
}

void TestLogin::cleanup()
{
    f.tearDown();
}

void TestLogin::login_data()
{
    // Page 0 is the login page and page 1 the vault page. The failed column counts rejected
    // passwords, so the three rows with a broken setup expect 0.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("shown"); // part of a box's text, or empty for none

    const QStringList both{QStringLiteral("Alpha"), QStringLiteral("Beta")};
    QTest::newRow("right") << int(Plain) << WindowFixture::password() << 1 << 0 << both << QString();
    QTest::newRow("wrong") << int(Plain) << "wrong" << 0 << 1 << QStringList()
                           << "Your password is not correct. Please try again.";
    QTest::newRow("empty") << int(Plain) << "" << 0 << 1 << QStringList()
                           << "Your password is not correct. Please try again.";
    // The text stops before the error number because login() looks for it as a part of the box's
    // text.
    QTest::newRow("unreadable list") << int(BrokenList) << WindowFixture::password() << 0 << 0 << QStringList()
                                     << "Failure reading the filesystems file (err=";
    // A vault whose folder is gone is passed over without a box, while a damaged index is reported
    // by name; Alpha loads in both cases.
    QTest::newRow("missing folder") << int(MissingFolder) << WindowFixture::password() << 1 << 0
                                    << QStringList{QStringLiteral("Alpha")} << QString();
    QTest::newRow("damaged index") << int(DamagedIndex) << WindowFixture::password() << 1 << 0
                                   << QStringList{QStringLiteral("Alpha")}
                                   << "The vault \"Beta\" could not be loaded";
}

void TestLogin::login()
{
    QFETCH(int, setup);
    QFETCH(QString, password);
    QFETCH(int, page);
    QFETCH(int, failed);
    QFETCH(QStringList, loaded);
    QFETCH(QString, shown);

    QVERIFY(f.makeVault(QStringLiteral("Alpha"), f.base + QStringLiteral("/vaults/a")));
    QVERIFY(f.makeVault(QStringLiteral("Beta"), f.base + QStringLiteral("/vaults/b")));
    if (setup == BrokenList)
        QVERIFY(TestFiles::writeAll(f.listFile(), QByteArray(200, 'x')));
    if (setup == MissingFolder)
        QVERIFY(QDir(f.base + QStringLiteral("/vaults/b")).removeRecursively());
    if (setup == DamagedIndex) {
        // ReadWrite keeps the content, where WriteOnly alone would empty the file. Bytes 40 to 103
        // are overwritten, so the start of the index stays as it was.
        QFile index(f.base + QStringLiteral("/vaults/b/index.dat"));
        QVERIFY(index.open(QIODevice::ReadWrite));
        index.seek(40);
        index.write(QByteArray(64, '\x5a'));
    }

    f.start();
    f.attempt(password);
    Ui_MainWindowClass *ui = f.window->form();
    QCOMPARE(ui->centralStackedWidget->currentIndex(), page);
    QCOMPARE(f.window->isUnlocked(), page == 1);
    QCOMPARE(f.window->failedLogins(), failed);
    QVERIFY(ui->ledPassword->text().isEmpty());
    QVERIFY(f.window->isEnabled());
    // With no text expected, no box at all may have appeared; otherwise one match is enough and
    // further boxes are allowed.
    if (shown.isEmpty())
        QVERIFY2(f.seen.isEmpty(), qPrintable(f.seen.join(QLatin1Char('|'))));
    else
        QVERIFY2(!f.seen.filter(shown).isEmpty(), qPrintable(f.seen.join(QLatin1Char('|'))));

    for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
        VYRVault *v = WindowFixture::vaultNamed(name);
        const bool expected = loaded.contains(name);
        // A vault that is not in the tree at all is right only if the row does not expect it to be
        // loaded.
        if (!v) {
            QVERIFY(!expected);
            continue;
        }
        QCOMPARE(v->isLoaded(), expected);
        // The heartbeat is compared only while the vault's folder exists, which leaves out Beta in
        // the "missing folder" row.
        if (QFileInfo::exists(v->getPhysicalPath()))
            QCOMPARE(v->heartbeatActive(), expected);
        if (expected)
            QVERIFY(v->findChild(QStringLiteral("inside ") + name));
    }
}

// Nine wrong passwords bring no delay, and a right one followed by a lock leaves the count at 9,
// so the next wrong one is the tenth and starts the wait. If a successful login cleared the count,
// the delay check would fail.
void TestLogin::counterSurvivesSuccessAndLock()
{
    QVERIFY(f.makeVault(QStringLiteral("Alpha"), f.base + QStringLiteral("/vaults/a")));
    f.start();
    for (int i = 0; i < 9; ++i)
        f.attempt(QStringLiteral("wrong"));
    QCOMPARE(f.window->failedLogins(), 9);
    QVERIFY(f.delays.isEmpty());
    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(f.window->failedLogins(), 9);

    f.window->on_actionLock_triggered();
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 0);

    f.seen.clear();
    f.attempt(QStringLiteral("wrong again"));
    // The tenth wrong password: a minute in 100 steps, then a fresh count.
    QCOMPARE(f.delays, QList<int>() << QVector<int>(100, 600).toList());
    QCOMPARE(f.window->failedLogins(), 0);
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 0);

    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(WindowFixture::vaultNamed(QStringLiteral("Alpha"))->isLoaded());
}

void TestLogin::emptyFieldDisablesButton()
{
    QVERIFY(f.makeVault(QStringLiteral("Alpha"), f.base + QStringLiteral("/vaults/a")));
    f.start();
    Ui_MainWindowClass *ui = f.window->form();
    ui->ledPassword->setText(QStringLiteral("x"));
    QVERIFY(ui->btnLogin->isEnabled());
    ui->ledPassword->clear();
    QVERIFY(!ui->btnLogin->isEnabled());
    ui->ledPassword->setText(WindowFixture::password());
    // Clicks the real button instead of going through f.attempt(), so its enabled state matters: a
    // disabled button ignores click().
    ui->btnLogin->click();
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 1);
}

void TestLogin::missingFlashVault_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("recreated");
    QTest::newRow("yes") << "Yes" << true;
    QTest::newRow("no") << "No" << false;
}

void TestLogin::missingFlashVault()
{
    QFETCH(QString, answer);
    QFETCH(bool, recreated);

    QVERIFY(m_stick.build(f.base + QStringLiteral("/machine")));
    const QString mount = f.base + QStringLiteral("/stick");
    QVERIFY(m_stick.mountAt(mount));
    // The volumes are set and updated before makeVault(), so that the vault's folder can be
    // recognised as lying on the stick; the locationType check below relies on it.
    VYRStickManager::setVolumes(m_stick.volumes());
    VYRStickManager::update();
    const QString folder = mount + QStringLiteral("/VYRBrendle Vault");
    QVERIFY(f.makeVault(QStringLiteral("Flash Drive"), folder));
    QCOMPARE(VYRFileSystem::instance()->findEntry(QStringLiteral("Flash Drive"))->locationType,
             int(VaultLocationFlashDrive));
    // Only the folder goes. The list entry stays, and the login has to ask about it.
    QVERIFY(QDir(folder).removeRecursively());

    f.start();
    f.answer = answer;
    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(!f.seen.filter(QStringLiteral("The vault on your Flash Drive is missing")).isEmpty());
    VYRVault *v = WindowFixture::vaultNamed(QStringLiteral("Flash Drive"));
    QVERIFY(v);
    QCOMPARE(v->isLoaded(), recreated);
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/index.dat")), recreated);
    if (recreated) {
        // The new vault is in the saved list and opens with its stored key.
        VYRFileSystem::instance()->unloadChildren();
        // Clearing the tree first means that the vault found next comes from the saved list file
        // and not from memory.
        VYRFileSystem::instance()->clearVaultList();
        QCOMPARE(VYRFileSystem::instance()->loadVaultList(f.listFile(), masterKey), 0);
        VYRVault *again = WindowFixture::vaultNamed(QStringLiteral("Flash Drive"));
        QVERIFY(again);
        QCOMPARE(again->load(), 0);
    }
    VYRStickManager::resetVolumes();
}

void TestLogin::failedLoginLeavesNothingLoaded()
{
    // The vaults' drives are mounted below this home.
    qputenv("HOME", QFile::encodeName(f.base + QStringLiteral("/home")));
    QVERIFY(QDir().mkpath(f.base + QStringLiteral("/home")));
    VYRSettings config;
    config.setFileName(f.settingsDir() + QStringLiteral("/config.dat"));
    QCOMPARE(config.read(), 0);
    // Set before f.start(), so that the window finds this mount type in its settings and the mount
    // check below has something to prove.
    config.setValue(QStringLiteral("MountType"), 1);
    QCOMPARE(config.write(), 0);

    QVERIFY(m_stick.build(f.base + QStringLiteral("/machine")));
    const QString mount = f.base + QStringLiteral("/stick");
    QVERIFY(m_stick.mountAt(mount));
    VYRStickManager::setVolumes(m_stick.volumes());
    VYRStickManager::update();
    QVERIFY(f.makeVault(QStringLiteral("Alpha"), f.base + QStringLiteral("/vaults/a")));
    const QString folder = mount + QStringLiteral("/VYRBrendle Vault");
    QVERIFY(f.makeVault(QStringLiteral("Flash Drive"), folder));
    QVERIFY(QDir(folder).removeRecursively());
    const QByteArray list = TestFiles::readAll(f.listFile());

    f.start();
    f.answer = QStringLiteral("Yes");
    // The re-created vault is loaded and mounted, then the vault list
    // cannot be saved: the login fails.
    rlimit saved{};
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, and that error is what the login has
    // to handle.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit low = saved;
    // Only the soft limit drops, to 8 bytes, so the process may raise it again. It applies to all
    // files the process writes, hence the restore right after the attempt, before a check can
    // return.
    low.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &low);
    f.attempt(WindowFixture::password());
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!f.seen.filter(QStringLiteral("The vault on your Flash Drive is missing")).isEmpty());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!f.window->isUnlocked());
    // A failed login has to undo its work: no vault loaded, no drive mounted, the list file byte
    // for byte as before and the re-created folder gone.
    for (VYRItem *item : VYRFileSystem::instance()->children()) {
        auto *vault = qobject_cast<VYRVault *>(item);
        QVERIFY2(vault && !vault->isLoaded(), qPrintable(item->getName()));
    }
    const QString mountBase = DokanWorker::folderMountBase();
    for (const QString &name : QDir(mountBase).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY2(!dokanIsMountPoint(mountBase + QLatin1Char('/') + name), qPrintable(name));
    QCOMPARE(TestFiles::readAll(f.listFile()), list);
    QVERIFY(!QFileInfo::exists(folder));

    // The next login reads the list again and asks again.
    f.seen.clear();
    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(!f.seen.filter(QStringLiteral("The vault on your Flash Drive is missing")).isEmpty());
    QVERIFY(WindowFixture::vaultNamed(QStringLiteral("Alpha"))->isLoaded());
    QVERIFY(WindowFixture::vaultNamed(QStringLiteral("Flash Drive"))->isLoaded());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/index.dat")));
    // Locks while the stick's volumes are still set, and only then puts them back.
    f.window->on_actionLock_triggered();
    VYRStickManager::resetVolumes();
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
