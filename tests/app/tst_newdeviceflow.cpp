/*
 * Runs the wizard from its USB page to its last page and then looks at what reached the drive.
 * initTestCase starts one server for the whole run, while init gives each test a fresh fake drive
 * and hands its volumes to the stick manager. A test sets the server's routes, builds its objects
 * with flow() and lets runToDownloadEnd click and wait. Stick manager, vault tree and server
 * outlive a test, so cleanup empties the first two and each test sets the package route it needs.
 */
#include "appglobals.h"
#include "appinfo.h"
#include "fakeusbdrive.h"
#include "httpsserver.h"
#include "newdevicewizard.h"
#include "packageappcopier.h"
#include "testfiles.h"
#include "testkey.h"
#include "updatedownloader.h"
#include "vyrfilesystem.h"
#include "vyrkey.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The new flash drive wizard wired to a real downloader as the main window
// wires it, against a package served over HTTPS on the loopback address.
class TestNewDeviceFlow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HttpsServer> m_server;
    TestKey m_vendor;
    FakeUsbDrive m_usb;
    QString m_drive;

    // Members are destroyed in reverse order, so the wizard goes before the copier it points to,
    // and the copier before the downloader its digest callback reads.
    struct Flow {
        UpdateDownloader downloader{nullptr};
        std::unique_ptr<PackageAppCopier> copier;
        NewDeviceWizard wizard;
        QStringList boxes;
    };

    // The name keeps the work and settings folders of one test apart from another's inside the
    // shared m_dir.
    std::unique_ptr<Flow> flow(const QString &name)
    {
        auto f = std::make_unique<Flow>();
        // The hook keeps the plain address, which stays right after the return: only the
        // unique_ptr moves, not the Flow on the heap.
        Flow *raw = f.get();
        UpdateDownloader::Hooks hooks;
        hooks.message = [raw](QMessageBox::Icon, const QString &, const QString &text) { raw->boxes << text; };
        f->downloader.setHooks(hooks);
        f->downloader.setTrustedKeys({m_vendor.publicPem()});
        f->downloader.setWorkFolder(m_dir.filePath(name + QStringLiteral("-work")));
        f->copier = std::make_unique<PackageAppCopier>(m_server->base(), AppInfo::versionNumber());
        f->copier->setPackageFolder(f->downloader.updaterFolder());
        UpdateDownloader *checked = &f->downloader;
        // A callback rather than a value, since nothing is unpacked yet at this point; the digests
        // are read when the copier asks for them.
        f->copier->setPackageDigests([checked] { return checked->unpackedDigests(); });
        f->wizard.setAppCopier(f->copier.get());
        f->wizard.setLocalSettingsFolder(m_dir.filePath(name + QStringLiteral("-settings")));
        QDir().mkpath(m_dir.filePath(name + QStringLiteral("-settings")));

        UpdateDownloader *d = &f->downloader;
        NewDeviceWizard *w = &f->wizard;
        // The first two connections carry the wizard's requests to the downloader, the other three
        // bring progress and outcome back.
        connect(w, &NewDeviceWizard::vyrDownload, d, &UpdateDownloader::downloadPackage);
        connect(w, &NewDeviceWizard::copyFileCancel, d, &UpdateDownloader::cancelDownload);
        connect(d, &UpdateDownloader::updateDownloadProgress, w, &NewDeviceWizard::updateDownLoadProgress);
        connect(d, &UpdateDownloader::copyAppToFlash, w, &NewDeviceWizard::copyAppToFlash);
        connect(d, &UpdateDownloader::downloadFail, w, &NewDeviceWizard::downloadFail);
        return f;
    }

    QString packagePath() const
    {
        // One arg() fills both places, as it replaces every %1: version 1.2 gives
        // /brendle/1.2/vyrbrendle_1.2.bin.
        return QStringLiteral("/brendle/%1/vyrbrendle_%1.bin").arg(AppInfo::versionNumber());
    }

    bool runToDownloadEnd(Flow &f)
    {
        QSignalSpy ended(&f.downloader, &UpdateDownloader::downloadEnded);
        f.wizard.findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
        // wait() counts only signals that arrive while it runs, so the download has to end from
        // the event loop and not within the click. False means 20 seconds passed without an end.
        return ended.wait(20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A proxy from the environment could take the requests away from the loopback server. Both
        // spellings go, since variable names are case-sensitive.
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(name);
        qputenv("no_proxy", "127.0.0.1,localhost");
        const QString certs = m_dir.filePath(QStringLiteral("certs"));
        QVERIFY(QDir().mkpath(certs));
        QString error;
        // A skip here skips all the tests of the class, as none can run without the server.
        if (!HttpsServer::makeCertificates(certs, &error))
            QSKIP(qPrintable(QStringLiteral("no test certificates: ") + error));
        QVERIFY(HttpsServer::trustAuthority(certs + QStringLiteral("/ca.pem")));
        m_server = std::make_unique<HttpsServer>(certs + QStringLiteral("/server.pem"),
                                                 certs + QStringLiteral("/server.key"));
        QVERIFY(m_server->start());
        masterKey = VYRKey(QStringLiteral("Abcdef1!"), false);
    }

    void init()
    {
        // The function name gives each test its own empty drive, on which the check for an
        // untouched tree relies.
        m_drive = m_dir.filePath(QStringLiteral("media/STICK-") + QString::fromLatin1(QTest::currentTestFunction()));
        QVERIFY(m_usb.build(m_dir.filePath(QStringLiteral("machine-")
                                           + QString::fromLatin1(QTest::currentTestFunction()))));
        QVERIFY(m_usb.mountAt(m_drive));
        VYRStickManager::setVolumes(m_usb.volumes());
        VYRStickManager::update();
    }

    void cleanup()
    {
        VYRFileSystem *root = VYRFileSystem::instance();
        // A copy of the list, because removeChild changes the root's own while the loop runs.
        const QList<VYRItem *> children = root->children();
        for (VYRItem *child : children) {
            // Taken out before it is deleted, so the root never holds a pointer to a dead item.
            root->removeChild(child);
            if (auto *vault = qobject_cast<VYRVault *>(child))
                vault->setLoaded(false);
            delete child;
        }
        root->clearVaultList();
        VYRStickManager::resetVolumes();
        VYRStickManager::update();
    }

    void signedPackageSetsUpTheDrive()
    {
        // The programs are small shell scripts, so the launcher copied to the drive can really be
        // run at the end.
        const QByteArray package = TestPackage::build(
            {{QStringLiteral("vyrbrendleliteupgrade.exe"), "#!/bin/sh\necho updater\n", {}},
             {QStringLiteral("vyrbrendle.exe"), "#!/bin/sh\necho app\n", {}},
             {QStringLiteral("VYRBrendle.app/Contents/info.txt"), "bundle", {}}});
        m_server->setRoute(packagePath(), {200, {}, package});
        m_server->setRoute(packagePath() + QStringLiteral(".sig"), {200, {}, m_vendor.signRelease(package, QStringLiteral("package"), AppInfo::versionNumber())});

        auto f = flow(QStringLiteral("good"));
        QVERIFY(runToDownloadEnd(*f));
        QVERIFY2(f->boxes.isEmpty(), qPrintable(f->boxes.join('\n')));
        QCOMPARE(f->wizard.getCurrentPage(), int(NewDeviceWizard::DonePage));
        // Packed as vyrbrendle.exe, expected on the drive under the capitalised name.
        QCOMPARE(TestFiles::readAll(m_drive + QStringLiteral("/VYRBrendle.exe")), QByteArray("#!/bin/sh\necho app\n"));
        QCOMPARE(TestFiles::readAll(m_drive + QStringLiteral("/VYRBrendle.app/Contents/info.txt")), QByteArray("bundle"));
        // The updater travels in the package but does not belong on the drive.
        QVERIFY(!QFileInfo::exists(m_drive + QStringLiteral("/vyrbrendleliteupgrade.exe")));
        for (const char *name : {"VYRBrendle Settings/config.dat", "VYRBrendle Settings/filesystem.dat",
                                 "VYRBrendle Vault/keychain.dat", "VYRBrendle Vault/index.dat"})
            QVERIFY2(QFileInfo::exists(m_drive + QLatin1Char('/') + QLatin1String(name)), name);
        QVERIFY(!QFileInfo::exists(f->downloader.updaterFolder()));

        // The copied launcher starts the copied application.
        QProcess start;
        start.start(QStringLiteral("sh"), {m_drive + QStringLiteral("/VYRBrendle")});
        QVERIFY(start.waitForFinished(10000));
        QCOMPARE(start.readAllStandardOutput(), QByteArray("app\n"));
    }

    void failedDownloadLeavesTheDriveAlone()
    {
        // The server is shared, so this replaces the package the other test may have put at the
        // same path.
        m_server->setRoute(packagePath(), {404, {}, "gone"});
        auto f = flow(QStringLiteral("missing"));
        QVERIFY(runToDownloadEnd(*f));
        QCOMPARE(f->wizard.getCurrentPage(), int(NewDeviceWizard::WarningPage));
        QVERIFY2(f->wizard.warningText().startsWith(QStringLiteral("Failed")), qPrintable(f->wizard.warningText()));
        QCOMPARE(TestFiles::readTree(m_drive), QStringList());
        QVERIFY(VYRFileSystem::instance()->children().isEmpty());
    }
};

QTEST_MAIN(TestNewDeviceFlow)
#include "tst_newdeviceflow.moc"
