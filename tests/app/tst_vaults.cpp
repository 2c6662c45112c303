// The main window's vault handling: the first start with its wizard,
// creating, adding and removing vaults, and the drives they live on.

#include "appglobals.h"
#include "appinfo.h"
#include "appvalues.h"
#include "fakeusbdrive.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "testfiles.h"
#include "updatedownloader.h"
#include "vyrfilesystem.h"
#include "vyrkey.h"
#include "vyrregister.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const char kPassword[] = "Abcdef1!";
}

class TestVaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { VYRStickManager::resetVolumes(); }

    void firstRunOpensVaultPage_data();
    void firstRunOpensVaultPage();
    void rejectedFirstRunEndsStart();

private:
    MainWindow *makeWindow();
    QString settingsDir() const { return m_base + QStringLiteral("/data/VYRBrendle Settings"); }
    QString drive() const { return m_base + QStringLiteral("/media/STICK"); }
    static void click(VYRRegister *w, const char *name)
    {
        w->findChild<QAbstractButton *>(QLatin1String(name))->click();
    }

    QTemporaryDir m_dir;
    QString m_base;
    int m_round = 0;
    FakeUsbDrive m_usb;
    QStringList m_seen;
    MainWindow *m_window = nullptr;
};

void TestVaults::initTestCase()
{
    QVERIFY(m_dir.isValid());
    MainWindow::setDelayFunction([](int) {});
    MainWindow::setMessageAnswerer([this](QMessageBox *box) {
        m_seen << box->text();
        box->reject();
    });
    // The how-to screen follows a completed first run: take it as seen.
    auto *howTo = new QTimer(this);
    connect(howTo, &QTimer::timeout, this, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (dialog->inherits("orvale_howto"))
                dialog->accept();
        }
    });
    howTo->start(20);
}

void TestVaults::init()
{
    m_base = m_dir.filePath(QString::number(++m_round));
    for (const char *sub : {"/bin", "/tmp", "/home", "/docs"})
        QVERIFY(QDir().mkpath(m_base + QLatin1String(sub)));
    qputenv("TMPDIR", QFile::encodeName(m_base + QStringLiteral("/tmp")));
    qputenv("HOME", QFile::encodeName(m_base + QStringLiteral("/home")));
    QVERIFY(m_usb.build(m_base + QStringLiteral("/machine")));
    QVERIFY(m_usb.mountAt(drive()));
    VYRStickManager::setVolumes(m_usb.volumes());
    VYRStickManager::update();
    m_seen.clear();
    flashMountPoint.clear();
    masterKey = VYRKey();
    MountType.store(MountNone);
    MainWindow::setFirstRunWizard([](VYRRegister *) { return int(QDialog::Rejected); });
}

void TestVaults::cleanup()
{
    delete m_window;
    m_window = nullptr;
    VYRFileSystem *root = VYRFileSystem::instance();
    for (VYRItem *child : root->children()) {
        if (auto *vault = qobject_cast<VYRVault *>(child))
            vault->setLoaded(false);
        root->removeChild(child);
        delete child;
    }
    root->clearVaultList();
    VYRSettings::instance()->setFileName(QString());
}

MainWindow *TestVaults::makeWindow()
{
    MainWindow::Locations where;
    where.dataLocation = m_base + QStringLiteral("/data");
    where.documentsLocation = m_base + QStringLiteral("/docs");
    where.applicationFilePath = m_base + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    MainWindow::setLocations(where);
    return new MainWindow;
}

// ---- First run -----------------------------------------------------------

void TestVaults::firstRunOpensVaultPage_data()
{
    QTest::addColumn<bool>("flash");
    QTest::newRow("computer") << false;
    QTest::newRow("flash drive") << true;
}

void TestVaults::firstRunOpensVaultPage()
{
    QFETCH(bool, flash);
    m_window = makeWindow();
    UpdateDownloader *downloader = m_window->packageDownloader();
    downloader->setWorkFolder(m_base + QStringLiteral("/updates"));
    // The checked package as the downloader leaves it: the updater is not
    // for the drive.
    QVERIFY(TestFiles::writeAll(downloader->updaterFolder() + QStringLiteral("/vyrbrendle.exe"), "app"));
    QVERIFY(TestFiles::writeAll(downloader->updaterFolder() + QStringLiteral("/lib/core.so"), "lib"));
    QVERIFY(TestFiles::writeAll(downloader->updaterFolder() + QLatin1Char('/') + UpdateDownloader::updaterName(),
                                "updater"));

    QList<QUrl> requested;
    bool wired = false;
    MainWindow *window = m_window;
    MainWindow::setFirstRunWizard([&](VYRRegister *w) {
        w->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
        click(w, "pushButtonNext");
        if (flash) {
            click(w, "chkRegDesktop");
            click(w, "chkRegFlash");
        }
        click(w, "pushButtonNext");
        w->findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(QLatin1String(kPassword));
        w->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(QLatin1String(kPassword));
        w->findChild<QLineEdit *>(QStringLiteral("PasswordHint"))->setText(QStringLiteral("my hint"));
        // The package request goes to the window's downloader; here it is
        // answered from the package already in place.
        wired = QObject::disconnect(w, &VYRRegister::vyrDownload, downloader, &UpdateDownloader::downloadPackage);
        QObject::connect(w, &VYRRegister::vyrDownload, window, [&](const QUrl &url) { requested << url; });
        click(w, "pushButtonNext");
        if (w->getCurrentPage() == VYRRegister::CopyPage)
            emit window->copyAppToFlash();
        if (w->getCurrentPage() != VYRRegister::DonePage)
            return int(QDialog::Rejected);
        click(w, "pushButtonNext");
        return w->result();
    });

    QCOMPARE(m_window->init(), 0);
    QVERIFY2(m_seen.isEmpty(), qPrintable(m_seen.join(QStringLiteral("; "))));
    QVERIFY(wired);
    Ui_MainWindowClass *ui = m_window->form();
    QVERIFY(m_window->isUnlocked());
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(m_window->encryptionMethod, 2);

    VYRSettings stored;
    stored.setFileName(settingsDir() + QStringLiteral("/config.dat"));
    stored.read();
    QCOMPARE(stored.value(QStringLiteral("passwordhint")).toString(), QStringLiteral("my hint"));
    QVERIFY(!VYRFileSystem::instance()->children().isEmpty());

    if (flash) {
        QCOMPARE(flashMountPoint, m_usb.root());
        const QString version = AppInfo::versionNumber();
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
    QVERIFY(ran);
    QVERIFY(!m_window->isUnlocked());
    m_window->aborted = true;
    QVERIFY(!QFileInfo::exists(settingsDir()));
}

QTEST_MAIN(TestVaults)
#include "tst_vaults.moc"
