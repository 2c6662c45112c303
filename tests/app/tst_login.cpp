#include "appglobals.h"
#include "fakeusbdrive.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "testfiles.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

// What a vault list is made of before the window starts.
enum Setup { Plain, BrokenList, MissingFolder, DamagedIndex };

class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { VYRStickManager::resetVolumes(); }

    void login_data();
    void login();
    void counterSurvivesSuccessAndLock();
    void emptyFieldDisablesButton();
    void missingFlashVault_data();
    void missingFlashVault();

private:
    QString settingsDir() const { return m_base + QStringLiteral("/data/VYRBrendle Settings"); }
    QString listFile() const { return settingsDir() + QStringLiteral("/filesystem.dat"); }
    void makeVault(const QString &name, const QString &folder);
    MainWindow *startWindow();
    void attempt(const QString &password);

    QTemporaryDir m_dir;
    QString m_base;
    int m_round = 0;
    QString m_answer; // the button clicked on every box ("" rejects it)
    QStringList m_seen;
    QList<int> m_delays;
    FakeUsbDrive m_stick;
    MainWindow *m_window = nullptr;
};

void TestLogin::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QThreadPool::globalInstance()->setMaxThreadCount(8);
    MainWindow::setDelayFunction([this](int ms) {
        if (ms >= 100)
            m_delays << ms;
        QCoreApplication::processEvents();
    });
    MainWindow::setMessageAnswerer([this](QMessageBox *box) {
        m_seen << box->text();
        for (QAbstractButton *b : box->buttons()) {
            if (!m_answer.isEmpty() && b->text().trimmed() == m_answer) {
                b->click();
                return;
            }
        }
        box->reject();
    });
}

void TestLogin::init()
{
    m_base = QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/') + QString::number(++m_round);
    QDir().mkpath(m_base + QStringLiteral("/bin"));
    QDir().mkpath(m_base + QStringLiteral("/tmp"));
    qputenv("TMPDIR", QFile::encodeName(m_base + QStringLiteral("/tmp")));
    m_answer = QStringLiteral("OK");
    m_seen.clear();
    m_delays.clear();
    MountType.store(MountNone);
    MainWindow::setMinuteLength(60000);
    MainWindow::setFirstRunWizard(MainWindow::FirstRunWizard());

    QDir().mkpath(settingsDir());
    VYRSettings store;
    store.setFileName(settingsDir() + QStringLiteral("/config.dat"));
    store.setValue(QStringLiteral("MountType"), 0);
    store.setValue(QStringLiteral("doNotShowHowTo"), true);
    QCOMPARE(store.write(), 0);
    masterKey = VYRKey(QStringLiteral("right one"), false);
}

void TestLogin::cleanup()
{
    delete m_window;
    m_window = nullptr;
    VYRFileSystem::instance()->unloadChildren();
    VYRFileSystem::instance()->clearVaultList();
    VYRSettings::instance()->setFileName(QString());
}

void TestLogin::makeVault(const QString &name, const QString &folder)
{
    // As the first-run wizard writes one: key chain, version, index, list.
    QVERIFY(QDir().mkpath(folder));
    VYRFileSystem *root = VYRFileSystem::instance();
    const VYRKey key;
    VYRVault *v = root->addVault(name, folder, 3, key);
    QVERIFY(v);
    VYRKey wrapped = key;
    wrapped.encrypt(masterKey);
    VYRKeyChain chain(v->getKeychainFileName());
    QCOMPARE(chain.setKey(QString(), wrapped), 0);
    root->addVaultItem(v);
    v->setLoaded(true);
    v->addFolder(QStringLiteral("inside ") + name);
    QCOMPARE(v->saveVaultVersion(), 0);
    QCOMPARE(v->save(), 0);
    QCOMPARE(root->saveToFile(listFile(), masterKey), 0);
}

MainWindow *TestLogin::startWindow()
{
    // Nothing of the set-up stays in memory: the window reads it all.
    VYRFileSystem::instance()->unloadChildren();
    VYRFileSystem::instance()->clearVaultList();
    masterKey = VYRKey();
    MainWindow::Locations where;
    where.dataLocation = m_base + QStringLiteral("/data");
    where.documentsLocation = m_base + QStringLiteral("/docs");
    where.applicationFilePath = m_base + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    MainWindow::setLocations(where);
    m_window = new MainWindow;
    if (m_window->init() != 0)
        qWarning("window did not start");
    return m_window;
}

void TestLogin::attempt(const QString &password)
{
    m_window->form()->ledPassword->setText(password);
    QTest::keyClick(m_window->form()->ledPassword, Qt::Key_Return);
}

static VYRVault *vaultNamed(const QString &name)
{
    return qobject_cast<VYRVault *>(VYRFileSystem::instance()->findChild(name));
}

void TestLogin::login_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("shown"); // part of a box's text, or empty for none

    const QStringList both{QStringLiteral("Alpha"), QStringLiteral("Beta")};
    QTest::newRow("right") << int(Plain) << "right one" << 1 << 0 << both << QString();
    QTest::newRow("wrong") << int(Plain) << "wrong" << 0 << 1 << QStringList()
                           << "Your password is not correct. Please try again.";
    QTest::newRow("empty") << int(Plain) << "" << 0 << 1 << QStringList()
                           << "Your password is not correct. Please try again.";
    QTest::newRow("unreadable list") << int(BrokenList) << "right one" << 0 << 0 << QStringList()
                                     << "Failure reading the filesystems file (err=";
    QTest::newRow("missing folder") << int(MissingFolder) << "right one" << 1 << 0
                                    << QStringList{QStringLiteral("Alpha")} << QString();
    QTest::newRow("damaged index") << int(DamagedIndex) << "right one" << 1 << 0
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

    makeVault(QStringLiteral("Alpha"), m_base + QStringLiteral("/vaults/a"));
    makeVault(QStringLiteral("Beta"), m_base + QStringLiteral("/vaults/b"));
    if (setup == BrokenList)
        QVERIFY(TestFiles::writeAll(listFile(), QByteArray(200, 'x')));
    if (setup == MissingFolder)
        QVERIFY(QDir(m_base + QStringLiteral("/vaults/b")).removeRecursively());
    if (setup == DamagedIndex) {
        QFile index(m_base + QStringLiteral("/vaults/b/index.dat"));
        QVERIFY(index.open(QIODevice::ReadWrite));
        index.seek(40);
        index.write(QByteArray(64, '\x5a'));
    }

    startWindow();
    attempt(password);
    Ui_MainWindowClass *ui = m_window->form();
    QCOMPARE(ui->centralStackedWidget->currentIndex(), page);
    QCOMPARE(m_window->isUnlocked(), page == 1);
    QCOMPARE(m_window->failedLogins(), failed);
    QVERIFY(ui->ledPassword->text().isEmpty());
    QVERIFY(m_window->isEnabled());
    if (shown.isEmpty())
        QVERIFY2(m_seen.isEmpty(), qPrintable(m_seen.join(QLatin1Char('|'))));
    else
        QVERIFY2(!m_seen.filter(shown).isEmpty(), qPrintable(m_seen.join(QLatin1Char('|'))));

    for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
        VYRVault *v = vaultNamed(name);
        const bool expected = loaded.contains(name);
        if (!v) {
            QVERIFY(!expected);
            continue;
        }
        QCOMPARE(v->isLoaded(), expected);
        if (QFileInfo::exists(v->getPhysicalPath()))
            QCOMPARE(v->heartbeatActive(), expected);
        if (expected)
            QVERIFY(v->findChild(QStringLiteral("inside ") + name));
    }
}

void TestLogin::counterSurvivesSuccessAndLock()
{
    makeVault(QStringLiteral("Alpha"), m_base + QStringLiteral("/vaults/a"));
    startWindow();
    for (int i = 0; i < 9; ++i)
        attempt(QStringLiteral("wrong"));
    QCOMPARE(m_window->failedLogins(), 9);
    QVERIFY(m_delays.isEmpty());
    attempt(QStringLiteral("right one"));
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(m_window->failedLogins(), 9);

    m_window->on_actionLock_triggered();
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);
    // The vault list stays in memory: a broken file no longer matters.
    QVERIFY(TestFiles::writeAll(listFile() + QStringLiteral(".keep"), QByteArray()));

    m_seen.clear();
    attempt(QStringLiteral("wrong again"));
    // The tenth wrong password: a minute in 100 steps, then a fresh count.
    QCOMPARE(m_delays, QList<int>() << QVector<int>(100, 600).toList());
    QCOMPARE(m_window->failedLogins(), 0);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);

    attempt(QStringLiteral("right one"));
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(vaultNamed(QStringLiteral("Alpha"))->isLoaded());
}

void TestLogin::emptyFieldDisablesButton()
{
    makeVault(QStringLiteral("Alpha"), m_base + QStringLiteral("/vaults/a"));
    startWindow();
    Ui_MainWindowClass *ui = m_window->form();
    ui->ledPassword->setText(QStringLiteral("x"));
    QVERIFY(ui->btnLogin->isEnabled());
    ui->ledPassword->clear();
    QVERIFY(!ui->btnLogin->isEnabled());
    ui->ledPassword->setText(QStringLiteral("right one"));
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

    QVERIFY(m_stick.build(m_base + QStringLiteral("/machine")));
    const QString mount = m_base + QStringLiteral("/stick");
    QVERIFY(m_stick.mountAt(mount));
    VYRStickManager::setVolumes(m_stick.volumes());
    VYRStickManager::update();
    const QString folder = mount + QStringLiteral("/VYRBrendle Vault");
    makeVault(QStringLiteral("Flash Drive"), folder);
    QCOMPARE(VYRFileSystem::instance()->findEntry(QStringLiteral("Flash Drive"))->locationType,
             int(VaultLocationFlashDrive));
    QVERIFY(QDir(folder).removeRecursively());

    startWindow();
    m_answer = answer;
    attempt(QStringLiteral("right one"));
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(!m_seen.filter(QStringLiteral("The vault on your Flash Drive is missing")).isEmpty());
    VYRVault *v = vaultNamed(QStringLiteral("Flash Drive"));
    QVERIFY(v);
    QCOMPARE(v->isLoaded(), recreated);
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/index.dat")), recreated);
    if (recreated) {
        // The new vault is in the saved list and opens with its stored key.
        VYRFileSystem::instance()->unloadChildren();
        VYRFileSystem::instance()->clearVaultList();
        QCOMPARE(VYRFileSystem::instance()->loadVaultList(listFile(), masterKey), 0);
        VYRVault *again = vaultNamed(QStringLiteral("Flash Drive"));
        QVERIFY(again);
        QCOMPARE(again->load(), 0);
    }
    VYRStickManager::resetVolumes();
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
