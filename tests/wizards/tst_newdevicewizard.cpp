/*
 * Exercises the new flash drive wizard from drive selection to the closing page, against real
 * files in a temporary home and a folder mounted as a USB drive. init() makes a fresh place and
 * copier for each test, and startCopy() takes the wizard to its copy page, where it asks for a
 * download through a signal. No download takes place: the tests call copyAppToFlash() or
 * downloadFail() themselves. They then check the page, the drive's files and the process-wide
 * vault tree, which cleanup() empties so that one test's vaults do not reach the next.
 */
#include "faultydevice.h"
#include "newdevicewizard.h"
#include "packageappcopier.h"
#include "rendercheck.h"
#include "scopedlanguage.h"
#include "wizardfixture.h"

#include <QLabel>

namespace {

const QString kMasterPassword = QStringLiteral("Abcdef1!");

// Collects information notices in a list in place of showing them, so that runsToTheEnd() can
// require that a good run raises none.
class RecordingWizard : public NewDeviceWizard
{
public:
    using NewDeviceWizard::NewDeviceWizard;
    QStringList informations;

protected:
    void showInformation(const QString &text) override { informations << text; }
};

} // namespace

class tst_NewDeviceWizard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTheDrive();
    void runsToTheEnd();
    void preparedDriveIsRefused_data();
    void preparedDriveIsRefused();
    void fullDriveShowsTheFailureAndRetries();
    void failedVaultListLeavesNoVault();
    void downloadFailureIsShown();
    void pagesRender_data();
    void pagesRender();

private:
    void startCopy(RecordingWizard &w);
    QStringList driveNow() const { return TestFiles::readTree(m_place->drive); }

    // init() replaces the place and the copier before every test and data row. The wizard gets the
    // copier as a plain pointer, so a wizard has to be a local of its test and end before the next
    // init().
    std::unique_ptr<WizardPlace> m_place;
    std::unique_ptr<PackageAppCopier> m_copier;
    QString m_unpacked;
};

void tst_NewDeviceWizard::init()
{
    m_place.reset(new WizardPlace);
    QVERIFY(m_place->build());
    QVERIFY(QDir().mkpath(m_place->localSettings()));
    // build() resets masterKey, so the key made from the password has to be set after it.
    // runsToTheEnd() opens the drive's vault list with the same password and unwraps the vault key
    // with this masterKey.
    masterKey = VYRKey(kMasterPassword, false);
    m_unpacked = m_place->dir.filePath(QStringLiteral("work/liteUpdater"));
    QVERIFY(TestFiles::makeTree(m_unpacked, {QStringLiteral("vyrbrendle.exe=application"),
                                             QStringLiteral("vyrbrendleliteupgrade.exe=upgrader"),
                                             QStringLiteral("VYRBrendle.app/lib=library")}));
    m_copier.reset(new PackageAppCopier(QStringLiteral("https://127.0.0.1:1"), QStringLiteral("6.2.36")));
    m_copier->setPackageFolder(m_unpacked);
    // The package as the downloader checked it: what lies there when the copy starts.
    m_copier->setPackageDigests([this] { return TestFiles::fileDigests(m_unpacked); });
}

void tst_NewDeviceWizard::cleanup()
{
    // Vault objects hang in a tree shared by the whole process, so they do not go away with the
    // test's folders. update() follows resetVolumes() just as it follows setVolumes() in build().
    WizardPlace::clearVaultRoot();
    VYRStickManager::resetVolumes();
    VYRStickManager::update();
}

// Brings the wizard from the drive selection to the copy page and leaves it waiting for the
// package. A failed QCOMPARE returns from this helper only, so the calling test goes on after it
// with the failure recorded.
void tst_NewDeviceWizard::startCopy(RecordingWizard &w)
{
    w.setAppCopier(m_copier.get());
    w.setLocalSettingsFolder(m_place->localSettings());
    // The spy has to exist before the click, since it records only signals emitted after its
    // construction.
    QSignalSpy download(&w, &NewDeviceWizard::vyrDownload);
    w.findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
    QCOMPARE(download.size(), 1);
    QCOMPARE(download.first().first().toUrl(), m_copier->packageUrl());
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::CopyPage));
}

void tst_NewDeviceWizard::listsTheDrive()
{
    RecordingWizard w;
    auto *tree = w.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QCOMPARE(tree->topLevelItemCount(), 1);
    // The current item is used without a null check: the wizard has to select its one drive by
    // itself, with nothing clicked.
    QCOMPARE(tree->currentItem()->text(0), m_place->usb.root());
    QCOMPARE(tree->currentItem()->text(1), m_place->usb.serial());
    QCOMPARE(w.windowTitle(), QString(NewDeviceWizard::productTitle() + " - New Flash Drive"));
}

void tst_NewDeviceWizard::runsToTheEnd()
{
    // The computer already has a vault of the new vault's name.
    QVERIFY(VYRFileSystem::instance()->addVault(QStringLiteral("Flash Drive"), m_place->localVault(), 3, VYRKey()));

    RecordingWizard w;
    startCopy(w);
    w.updateDownLoadProgress(10, 20);
    w.copyAppToFlash();
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::DonePage));
    QVERIFY(w.informations.isEmpty());

    QCOMPARE(TestFiles::readAll(m_place->drive + "/VYRBrendle.exe"), QByteArray("application"));
    QCOMPARE(TestFiles::readAll(m_place->drive + "/VYRBrendle.app/lib"), QByteArray("library"));
    QCOMPARE(TestFiles::readAll(m_place->drive + "/VYRBrendle"), PackageAppCopier::launcherScript());
    // The upgrader stays off the drive, and the unpacked folder is gone once the run has
    // succeeded. After a failed run it has to stay, as the retry tests copy from it again.
    QVERIFY(!QFileInfo::exists(m_place->drive + "/vyrbrendleliteupgrade.exe"));
    QVERIFY(QFileInfo::exists(m_place->driveSettings() + "/config.dat"));
    QVERIFY(!QFileInfo::exists(m_unpacked));

    VYRFileSystemEntryList driveList;
    QVERIFY(WizardFiles::readList(m_place->driveSettings(), kMasterPassword, &driveList));
    QCOMPARE(driveList.size(), 1);
    const VYRFileSystemEntry entry = driveList.first();
    // "Flash Drive" is taken by the computer's vault, so the new vault gets the suffix _1. The
    // computer's own list must carry the same name, which is checked further down.
    QCOMPARE(entry.name, QStringLiteral("Flash Drive_1"));
    QCOMPARE(entry.serial, m_place->usb.serial());
    // The path is relative to the drive's root, so it does not depend on where the drive is
    // mounted; the serial number ties the entry to the drive.
    QCOMPARE(entry.path, QStringLiteral("VYRBrendle Vault"));
    QCOMPARE(entry.locationType, 2);
    QCOMPARE(entry.cipherId, 3);
    // The key chain's entry, unwrapped with the master key, opens the index.
    VYRKeyChain chain(m_place->driveVault() + "/keychain.dat");
    VYRKey wrapped;
    // The vault key is filed under the empty name and 0 means it was found. decrypt() works in
    // place, so from there on wrapped holds the plain vault key.
    QCOMPARE(chain.getKey(QString(), &wrapped), 0);
    wrapped.decrypt(masterKey);
    QCOMPARE(WizardFiles::keyOpens(m_place->driveVault() + "/index.dat", wrapped), 0);

    VYRFileSystemEntryList localList;
    QVERIFY(WizardFiles::readList(m_place->localSettings(), kMasterPassword, &localList));
    QStringList names;
    // The computer had a vault before, so the new name is searched for and no position or count is
    // assumed.
    for (const VYRFileSystemEntry &e : localList)
        names << e.name;
    QVERIFY(names.contains(QStringLiteral("Flash Drive_1")));

    QSignalSpy accepted(&w, &QDialog::accepted);
    w.findChild<QPushButton *>(QStringLiteral("btnCompleteClose"))->click();
    QCOMPARE(accepted.size(), 1);
}

void tst_NewDeviceWizard::preparedDriveIsRefused_data()
{
    // Each row plants a single file, and that one has to be enough for a refusal: a vault's index,
    // version or key chain alone counts as much as settings do.
    QTest::addColumn<QString>("existing");
    QTest::newRow("settings of an earlier set-up") << QStringLiteral("VYRBrendle Settings/config.dat=x");
    QTest::newRow("vault index") << QStringLiteral("VYRBrendle Vault/index.dat=someone's index");
    QTest::newRow("vault version") << QStringLiteral("VYRBrendle Vault/version.dat=someone's version");
    QTest::newRow("vault key chain") << QStringLiteral("VYRBrendle Vault/keychain.dat=someone's keys");
}

void tst_NewDeviceWizard::preparedDriveIsRefused()
{
    QFETCH(QString, existing);
    QVERIFY(TestFiles::makeTree(m_place->drive, {existing}));
    // Taken after the planting, so that the comparison at the end also covers the planted file and
    // its content.
    const QStringList before = driveNow();

    RecordingWizard w;
    w.setAppCopier(m_copier.get());
    w.setLocalSettingsFolder(m_place->localSettings());
    QSignalSpy download(&w, &NewDeviceWizard::vyrDownload);
    w.findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::WarningPage));
    QVERIFY(!w.warningText().isEmpty());
    QCOMPARE(download.size(), 0);
    // A package that arrives all the same writes nothing.
    w.copyAppToFlash();
    QCOMPARE(driveNow(), before);
    QVERIFY(VYRFileSystem::instance()->children().isEmpty());
}

void tst_NewDeviceWizard::fullDriveShowsTheFailureAndRetries()
{
    // The application is now 307200 bytes against the limit of 65536 bytes below, so it cannot be
    // written whole.
    QVERIFY(TestFiles::writeAll(m_unpacked + "/vyrbrendle.exe", TestFiles::pattern(300 * 1024, 3)));
    RecordingWizard w;
    startCopy(w);
    {
        // The limit lasts to the end of this block, so the retry further down runs without it.
        ScopedFileSizeLimit limit(64 * 1024);
        QVERIFY(limit.isActive());
        w.copyAppToFlash();
    }
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::WarningPage));
    QVERIFY2(w.warningText().contains("VYRBrendle.exe"), qPrintable(w.warningText()));
    auto *retry = w.findChild<QPushButton *>(QStringLiteral("btnWarningRetry"));
    // isHidden() and not isVisible(): the wizard is never shown in this test, so isVisible() would
    // be false for the button either way.
    QVERIFY(!retry->isHidden());
    // Neither a partial application nor settings nor a vault on the drive.
    QVERIFY(!QFileInfo::exists(m_place->drive + "/VYRBrendle.exe"));
    QVERIFY(!QFileInfo::exists(m_place->driveSettings()));
    QVERIFY(!QFileInfo::exists(m_place->driveVault()));
    QVERIFY(VYRFileSystem::instance()->children().isEmpty());

    // The retry copies from the package still lying in m_unpacked, with no new download. One child
    // in the tree afterwards shows that the failed try left no second vault behind.
    retry->click();
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::DonePage));
    QCOMPARE(TestFiles::readAll(m_place->drive + "/VYRBrendle.exe"), TestFiles::pattern(300 * 1024, 3));
    QCOMPARE(VYRFileSystem::instance()->children().size(), 1);
}

void tst_NewDeviceWizard::failedVaultListLeavesNoVault()
{
    // The computer's vault list cannot be written: a folder stands in its place.
    QVERIFY(QDir().mkpath(m_place->localSettings() + "/filesystem.dat/blocker"));
    // The entry inside the folder keeps it from being empty, so neither a file renamed over it nor
    // a plain rmdir can clear it out of the way.
    RecordingWizard w;
    startCopy(w);
    w.copyAppToFlash();
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::WarningPage));
    QVERIFY(w.warningText().contains("filesystem.dat"));
    // What the set-up wrote is undone; the application stays for a retry.
    QVERIFY(VYRFileSystem::instance()->children().isEmpty());
    // The tree of vault objects and the list of entries are separate, as clearVaultRoot() shows by
    // emptying each, so the undo has to reach both.
    QVERIFY(VYRFileSystem::instance()->vaultList().isEmpty());
    QVERIFY(!QFileInfo::exists(m_place->driveSettings()));
    QVERIFY(!QFileInfo::exists(m_place->driveVault() + "/keychain.dat"));
    QVERIFY(QFileInfo::exists(m_place->drive + "/VYRBrendle.exe"));

    QVERIFY(QDir(m_place->localSettings() + "/filesystem.dat").removeRecursively());
    w.findChild<QPushButton *>(QStringLiteral("btnWarningRetry"))->click();
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::DonePage));
    QCOMPARE(VYRFileSystem::instance()->children().size(), 1);
}

void tst_NewDeviceWizard::downloadFailureIsShown()
{
    RecordingWizard w;
    startCopy(w);
    w.downloadFail(QStringLiteral("Failed: Connection refused"));
    QCOMPARE(w.getCurrentPage(), int(NewDeviceWizard::WarningPage));
    QCOMPARE(w.warningText(), QStringLiteral("Failed: Connection refused"));
    // Unlike after a failed copy, no retry is offered here, and closing rejects the dialog where
    // the done page's button accepts it.
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("btnWarningRetry"))->isHidden());
    QSignalSpy rejected(&w, &QDialog::rejected);
    w.findChild<QPushButton *>(QStringLiteral("btnWarningClose"))->click();
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(driveNow(), QStringList());
}

void tst_NewDeviceWizard::pagesRender_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << QString();
    for (const QString &code : ScopedLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void tst_NewDeviceWizard::pagesRender()
{
    // Every language's texts fit the pages, the longest notice of the warning
    // page (a drive set up before) included.
    QFETCH(QString, code);
    // Declared before the wizard, so the language is in place while the wizard is built and until
    // after it is destroyed.
    const ScopedLanguage language(code);
    QVERIFY(language.isValid(code));
    QVERIFY(TestFiles::makeTree(m_place->drive, {QStringLiteral("VYRBrendle Settings/config.dat=x")}));
    RecordingWizard w;
    w.show();
    auto *pages = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    for (int page = 0; page < 4; ++page) {
        // The warning page is reached by a real refusal, so that it carries its text; the
        // config.dat planted above causes it. click() acts on an enabled button even when its page
        // is not the current one.
        if (page == NewDeviceWizard::WarningPage)
            w.findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
        else
            pages->setCurrentIndex(page);
        QCOMPARE(w.getCurrentPage(), page);
        QCoreApplication::processEvents();
        // For a code such as de and page 2 the name is newdevicewizard_de_page2; for the empty
        // code it is newdevicewizard_page2.
        const QString prefix = code.isEmpty() ? code : code + QLatin1Char('_');
        RenderCheck::saveScreenshot(&w, QStringLiteral("newdevicewizard_%1page%2").arg(prefix).arg(page));
        QCOMPARE(RenderCheck::clippedTexts(&w), QStringList());
    }
}

QTEST_MAIN(tst_NewDeviceWizard)
#include "tst_newdevicewizard.moc"
