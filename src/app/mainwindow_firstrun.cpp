// The first start: the first-run wizard, the application package it asks
// for, and the vaults it leaves behind.

#include "mainwindow.h"
#include "vyrdialog.h"

#include "packageappcopier.h"

#include "appglobals.h"
#include "appinfo.h"
#include "appvalues.h"
#include "fileutils.h"
#include "flashappcopier.h"
#include "mainwindowform.h"
#include "updatedownloader.h"
#include "virkeypaddialog.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogger.h"
#include "vyrregister.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {

// The static is built on first use, and the returned reference lets setFirstRunWizard replace it
// while showFirstRunWizard reads it.
MainWindow::FirstRunWizard &wizardStore()
{
    static MainWindow::FirstRunWizard wizard;
    return wizard;
}

} // namespace

// A stored callable takes the place of the modal loop in showFirstRunWizard; storing an empty one
// brings the loop back.
void MainWindow::setFirstRunWizard(const FirstRunWizard &wizard) { wizardStore() = wizard; }

UpdateDownloader *MainWindow::packageDownloader()
{
    return updateDownloader();
}

// Returns 0 when the start can go on and 1 when the wizard was not accepted, the reverse of
// showFirstRunWizard, which gives 1 for success.
int MainWindow::runFirstRun()
{
    // The folder has to exist before the wizard, because an accepted wizard ends with the settings
    // being written.
    Brendle::FileUtils::makePath(settingsPath);
    if (showFirstRunWizard()) {
        unlocked = true;
        loadVault();
        return 0;
    }
    // The folder goes, and the lock file in it with it.
    if (lockFile)
        lockFile->unlock();
    Brendle::FileUtils::removePath(settingsPath, false);
    return 1;
}

int MainWindow::showFirstRunWizard()
{
    UpdateDownloader *downloader = packageDownloader();
    downloader->setRunningFromFlash(runningFromFlash, flashMountPoint);
    // The wizard gets a bare pointer to this local copier. It is declared before the wizard and so
    // destroyed after it.
    PackageAppCopier copier(locations().updateServer, AppInfo::versionNumber());
    copier.setPackageFolder(downloader->updaterFolder());
    // Passed as a callable, so the digests are asked for when the copier needs them and not now,
    // before a package has been downloaded.
    copier.setPackageDigests([downloader] { return downloader->unpackedDigests(); });

    VYRRegister::Setup setup;
    setup.homeFolder = QDir::homePath();
    setup.dataFolder = dataLocation;
    setup.applicationFolder = QFileInfo(locations().applicationFilePath).absolutePath();
    setup.runningFromFlash = runningFromFlash;
    setup.settings = VYRSettings::instance();
    setup.appCopier = &copier;
    // Returns false and leaves the text untouched when the keypad is closed without being
    // accepted.
    setup.virtualKeyboard = [](QWidget *parent, const QString &title, QString *text) {
        Vir_KeyPad_Dialog keypad(parent);
        keypad.setWindowTitle(title);
        if (execModal(&keypad) != QDialog::Accepted)
            return false;
        *text = keypad.text();
        return true;
    };

    closeSplashScreen();
    VYRRegister wizard(setup);
    wizard.setWindowTitle(AppInfo::productName() + tr(" - Registration"));
    // These connections need no explicit disconnect: Qt drops them when the wizard goes out of
    // scope.
    connect(&wizard, &VYRRegister::vyrDownload, downloader, &UpdateDownloader::downloadPackage);
    connect(this, &MainWindow::updateDownloadProgress, &wizard, &VYRRegister::updateDownLoadProgress);
    connect(this, &MainWindow::copyAppToFlash, &wizard, &VYRRegister::copyAppToFlash);

    // A stored callable gets the wizard without exec() being called here, and its return value is
    // judged like a dialog result.
    const int result = wizardStore() ? wizardStore()(&wizard) : execDialog(&wizard);
    // A download still running has nothing to hand its package to.
    downloader->cancelDownload();
    if (result != QDialog::Accepted)
        return 0;

    // New vaults of this run use cipher 2; the stored choice is left alone.
    encryptionMethod = 2;
    storedPasswordHint = wizard.getPasswordHint();
    VYRSettings *settings = VYRSettings::instance();
    settings->setValue(QStringLiteral("passwordhint"), storedPasswordHint);
    // A failed write only warns. The hint stays in storedPasswordHint and the first run still
    // counts as done.
    if (settings->isModified() && settings->write() != 0)
        warn(tr("The settings file %1 could not be written.").arg(settingFilePath));
    // The downloader was told the old mount point before the wizard ran, so a drive chosen there
    // has to be passed on again. An empty root keeps the earlier one.
    if (!wizard.getDriveRoot().isEmpty()) {
        flashMountPoint = wizard.getDriveRoot();
        downloader->setRunningFromFlash(runningFromFlash, flashMountPoint);
    }
    // Page 0 is the login page, so the inactivity timer can run from here on.
    ui->centralStackedWidget->setCurrentIndex(1);
    return 1;
}

// Can be called again for the same vault, as after a lock and a new login: the unique connections
// keep a slot from running twice for one signal.
void MainWindow::connectVaultSignals(VYRVault *vault)
{
    if (!vault)
        return;
    connect(vault, &VYRVault::vaultChanged, this, &MainWindow::vault_changed, Qt::UniqueConnection);
    connect(vault, &VYRVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
    connect(vault, &VYRVault::vaultDamaged, this, &MainWindow::vault_damaged, Qt::UniqueConnection);
    // Queued: a save refused on the window's thread holds the vault's locks.
    connect(vault, &VYRVault::saveRefused, this, &MainWindow::vault_saveRefused,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // From the drive's request threads.
    connect(vault, &VYRVault::writeAwaitsRepair, this, &MainWindow::vault_writeAwaitsRepair,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void MainWindow::loadVault()
{
    try {
        const QList<VYRItem *> children = VYRFileSystem::instance()->children();
        for (VYRItem *child : children) {
            auto *vault = qobject_cast<VYRVault *>(child);
            if (!vault)
                continue;
            // The inner try keeps one failing vault from stopping the others; the outer one covers
            // reading the list itself.
            try {
                LOG_I << "Index file read succesful";
                connectVaultSignals(vault);
                updateVaultStats(vault);
            } catch (const VYRException &e) {
                warn(e.message());
            }
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
}
