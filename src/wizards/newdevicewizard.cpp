/*
 * Walks the user from picking a USB drive to a drive that holds the application, a settings folder
 * and a new vault. Choosing a drive sets the paths and asks for the package; the downloader's
 * signals then drive the progress page until copyAppToFlash runs the copier and hands over to
 * copyFileDone. That step writes settings, vault and both vault lists under one journal, so they
 * stand or fall together. The flags packageReady, appCopied, driveDone and closed decide which
 * late signals still count and where a retry resumes.
 */
#include "newdevicewizard.h"
#include "vyrdialog.h"
#include "ui_newdevicewizard.h"

#include "appglobals.h"
#include "fileutils.h"
#include "flashappcopier.h"
#include "setupjournal.h"
#include "utils.h"
#include "vyrfilesystem.h"
#include "vyrkey.h"
#include "vyrkeychain.h"
#include "vyrlogger.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMovie>
#include <QStandardPaths>
#include <QTreeWidgetItem>

#include <limits>

namespace {

// Folder names are joined to a path that ends in a slash, while the list name brings its own slash
// because it follows a folder path without one.
const QString kSettingsFolderName = QStringLiteral("VYRBrendle Settings");
const QString kVaultFolderName = QStringLiteral("VYRBrendle Vault");
const QString kVaultListName = QStringLiteral("/filesystem.dat");
constexpr int kNewVaultCipherId = 3;

// The files that make a folder a vault; a new vault is never written over them.
} // namespace

NewDeviceWizard::NewDeviceWizard(QWidget *parent) : QDialog(parent), ui(new Ui::NewDeviceWizard)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] {
        // Waiting for the copy is no activity; the window keeps the timer stopped then.
        if (getCurrentPage() != CopyPage)
            emit userAction();
    }, true);
    ui->stackedWidget->setCurrentIndex(DrivePage);
    ui->btnWarningRetry->setVisible(false);
    // A default only: setLocalSettingsFolder can replace it before the vault list is written in
    // copyFileDone.
    localSettingsFolder = QStandardPaths::writableLocation(QStandardPaths::DataLocation)
                          + QLatin1Char('/') + kSettingsFolderName;
    addDeviceItems();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("%1 - New Flash Drive").arg(productTitle()));
    spinner = new QMovie(QStringLiteral(":/res/spinning.gif"), QByteArray(), this);
    ui->downloadSpin->setMovie(spinner);
    connect(this, &NewDeviceWizard::copyDone, this, &NewDeviceWizard::copyFileDone);
}

NewDeviceWizard::~NewDeviceWizard()
{
    delete ui;
}

QString NewDeviceWizard::productTitle()
{
    return QStringLiteral("VYR Brendle") + QChar(0x2122);
}

int NewDeviceWizard::getCurrentPage() const
{
    return ui->stackedWidget->currentIndex();
}

QString NewDeviceWizard::warningText() const
{
    return ui->lbWarning->text();
}

void NewDeviceWizard::showInformation(const QString &text)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    execModal(&box);
}

// Column 1 holds the serial and the user role of column 0 the root, which
// on_btnUSBSelectionNext_clicked reads back. Drives that are unreadable or whose size is unknown
// get no row. With several rows, the last one ends up selected.
void NewDeviceWizard::addDeviceItems()
{
    QList<QTreeWidgetItem *> rows;
    const QList<UsbDriveInfo> drives = VYRStickManager::drives();
    for (const UsbDriveInfo &drive : drives) {
        LOG_D << "found flashdrive" << drive.root << drive.serial;
        if (!QDir(drive.root).isReadable()) {
            LOG_D << "not readable" << drive.root;
            continue;
        }
        qint64 total = 0;
        if (!Utils::getTotalDisk(drive.root, &total)) {
            LOG_E << "Error detecting toal disk space, skipping";
            continue;
        }
        auto *row = new QTreeWidgetItem;
        row->setText(0, drive.root);
        row->setData(0, Qt::UserRole, drive.root);
        row->setText(1, drive.serial);
        row->setText(2, Brendle::FileUtils::sizeToString(total));
        rows << row;
    }
    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.first());
    ui->treeWidget->setColumnWidth(0, 50);
    ui->treeWidget->setColumnWidth(1, 140);
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.last());
}

void NewDeviceWizard::on_btnUSBSelectionNext_clicked()
{
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row)
        return;
    chooseDrive(row->text(1), row->data(0, Qt::UserRole).toString());
}

// The dropped path must equal a drive's root exactly; a file or folder on the drive, or a path
// that is no drive, is ignored.
void NewDeviceWizard::handleURLDropped(const QUrl &url)
{
    const QString path = url.toLocalFile();
    LOG_D << "--drop target =" << path;
    const QList<UsbDriveInfo> drives = VYRStickManager::drives();
    for (const UsbDriveInfo &drive : drives) {
        if (drive.root == path) {
            LOG_D << "found device" << drive.serial;
            chooseDrive(drive.serial, drive.root);
            return;
        }
    }
}

// Sets the drive's paths, then refuses a drive that is already in use before anything is
// downloaded or written. The slash at the end of driveRoot matters later: newFlashVault cuts that
// many characters off the vault path. For "/media/usb" the vault folder becomes
// "/media/usb/VYRBrendle Vault".
void NewDeviceWizard::chooseDrive(const QString &serial, const QString &root)
{
    driveSerial = serial;
    driveRoot = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    driveSettingsFolder = driveRoot + kSettingsFolderName;
    driveConfigPath = driveSettingsFolder + QStringLiteral("/config.dat");
    driveVaultFolder = driveRoot + kVaultFolderName;

    // config.dat is the mark of a finished set-up; copyFileDone writes it and removes it again
    // through the journal when a later step fails.
    if (QFileInfo::exists(driveConfigPath)) {
        showWarningPage(tr("This flash drive has already been set up. Choose another drive, or use "
                           "this one by starting the application from it."),
                        false);
        return;
    }
    // A vault without the settings beside it is still someone's data: a
    // new vault written there would replace its key chain and index.
    if (VYRVault::folderHoldsVaultFiles(driveVaultFolder)) {
        showWarningPage(tr("The folder %1 on this flash drive already holds a vault. It is left "
                           "untouched; add it with \"Add an existing vault\" or choose another drive.")
                            .arg(QDir::toNativeSeparators(driveVaultFolder)),
                        false);
        return;
    }
    if (!m_copier) {
        showWarningPage(tr("The application package cannot be downloaded."), false);
        return;
    }
    packageUrl = m_copier->packageUrl();
    // The page changes before the signal goes out, because a directly connected slot may report a
    // failure at once and its warning page must stay on top.
    ui->stackedWidget->setCurrentIndex(CopyPage);
    emit vyrDownload(packageUrl);
}

// Serves both the download and the copy to the drive. Starting a movie that already runs does
// nothing, so it may be called for every report.
void NewDeviceWizard::updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    spinner->start();
    // The bar counts in int: large sizes are scaled down together.
    qint64 scale = 1;
    // For a total of 6442450944 bytes the scale goes from 1 to 2 to 4, giving a maximum of
    // 1610612736, which fits an int. The received bytes are divided by the same 4, so the
    // proportion stays right.
    while (bytesTotal / scale > std::numeric_limits<int>::max())
        scale *= 2;
    ui->progressBar->setMaximum(int(bytesTotal / scale));
    ui->progressBar->setValue(int(bytesReceived / scale));
}

// A failure reported after the window closed, after the package arrived or before a drive was
// chosen no longer matters. There is no Retry here, since that button needs an unpacked package.
void NewDeviceWizard::downloadFail(const QString &error)
{
    if (closed || packageReady || driveRoot.isEmpty())
        return;
    spinner->stop();
    showWarningPage(error, false);
}

void NewDeviceWizard::setAccepted(QLabel *label)
{
    label->setMovie(nullptr);
    label->setPixmap(QPixmap(QStringLiteral(":/res/accept.png")).scaled(label->size(), Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation));
}

// Runs when the package is unpacked and again from the Retry button. What was already achieved is
// kept in the flags, so a second call does just the missing part.
void NewDeviceWizard::copyAppToFlash()
{
    // Only the package this wizard asked for, and only once it was asked.
    if (closed || driveRoot.isEmpty() || packageUrl.isEmpty() || driveDone)
        return;
    packageReady = true;
    spinner->stop();
    setAccepted(ui->downloadSpin);
    ui->btnWarningRetry->setVisible(false);
    ui->stackedWidget->setCurrentIndex(CopyPage);

    if (!appCopied) {
        ui->copySpin->setMovie(spinner);
        spinner->start();
        // The call blocks until the copy ends; progress comes back through the lambda on the same
        // bar the download used.
        const bool ok = m_copier->copyApplication(driveRoot, [this](qint64 copied, qint64 total) {
            copiedBytes = copied;
            updateDownLoadProgress(copied, total);
        });
        ui->progressBar->setRange(0, 100);
        ui->progressBar->setValue(100);
        spinner->stop();
        // The copier may process events while it works, as PackageAppCopier does, so reject() can
        // have run before the call returns.
        if (closed)
            return; // cancelled meanwhile: the drive gets no settings nor vault
        if (!ok) {
            showWarningPage(tr("The application could not be copied to the flash drive: %1\n"
                               "Free some space on the drive or plug it in again, then click Retry.")
                                .arg(m_copier->errorString()),
                            true);
            return;
        }
        // Set only after a full copy: when the vault set-up fails later, Retry skips the copy and
        // goes straight to copyFileDone.
        appCopied = true;
        setAccepted(ui->copySpin);
    }
    copyFileDone();
}

// Writes the drive's settings, then the vault, then the drive's vault list and last the computer's
// list. The application must be on the drive first.
void NewDeviceWizard::copyFileDone()
{
    if (closed || driveDone || !appCopied)
        return;
    // Checked again because the download and copy took time since chooseDrive looked. It also
    // means a retry goes on only if the rollback left no config.dat and no vault files.
    if (QFileInfo::exists(driveConfigPath) || VYRVault::folderHoldsVaultFiles(driveVaultFolder)) {
        showWarningPage(tr("This flash drive has been set up meanwhile; it is left untouched."), false);
        return;
    }

    // Everything written for the drive is undone when a step fails, so a
    // retry starts again from a drive that holds only the application.
    SetupJournal journal;
    // The pointer and the list entry describe the vault being rolled back, so they are dropped
    // with it; otherwise flashVault() would hand out a vault that was undone.
    const auto failed = [&](const QString &text) {
        journal.rollback();
        m_vault = nullptr;
        driveVaultList.clear();
        showWarningPage(text + QLatin1Char('\n') + tr("Check the flash drive, then click Retry."), true);
    };
    const QString writeFailure = tr("Unable to write vault structure. This program cannot continue.");

    // The journal learns of a file before it is written, so a write that fails halfway is covered
    // by the rollback too. The other files below follow the same order.
    journal.keepFile(driveConfigPath);
    if (!journal.makeFolder(driveSettingsFolder, true)) {
        failed(tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(driveSettingsFolder)));
        return;
    }
    VYRSettings driveSettings;
    driveSettings.setFileName(driveConfigPath);
    if (driveSettings.write() != 0) {
        LOG_E << "error writing" << driveConfigPath;
        failed(tr("The settings file %1 cannot be written.").arg(QDir::toNativeSeparators(driveConfigPath)));
        return;
    }
    if (!journal.makeFolder(driveVaultFolder, true)) {
        failed(tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(driveVaultFolder)));
        return;
    }
    Utils::setFolderIcon(driveVaultFolder);

    // The vault joins the application's own list, so its name must be unique there, not just on
    // the drive.
    const QString name = VYRFileSystem::instance()->makeUniqueVaultName(
        QCoreApplication::translate("MainWindowClass", "Flash Drive"));
    const VYRKey key;
    driveVaultList.clear();
    if (!newFlashVault(name, driveVaultFolder, key, journal)) {
        failed(writeFailure);
        return;
    }

    // The two lists differ: the drive's comes from driveVaultList and holds just the new vault,
    // while the computer's is saved from the VYRFileSystem instance, which already contains it.
    // Both are written with masterKey, and a result above zero is an error.
    const QString driveList = driveSettingsFolder + kVaultListName;
    journal.keepFile(driveList);
    if (VYRFileSystem::saveToFile(driveList, driveVaultList, masterKey) > 0) {
        LOG_E << "error saving vault list";
        failed(tr("The vault list %1 cannot be written.").arg(QDir::toNativeSeparators(driveList)));
        return;
    }
    const QString localList = localSettingsFolder + kVaultListName;
    journal.keepFile(localList);
    if (VYRFileSystem::instance()->saveToFile(localList, masterKey) > 0) {
        LOG_E << "error saving vault list";
        failed(tr("The vault list %1 cannot be written.").arg(QDir::toNativeSeparators(localList)));
        return;
    }
    // Committed only after both lists are written, as no later step can fail. From here driveDone
    // turns away further calls, and reject() leaves the package alone because it is removed here.
    journal.commit();
    driveDone = true;
    m_copier->removePackage();
    ui->stackedWidget->setCurrentIndex(DonePage);
}

// Creates the vault, its key chain, its version file and its index. On failure it just returns
// false and leaves the cleaning up to the caller's journal.
bool NewDeviceWizard::newFlashVault(const QString &name, const QString &path, const VYRKey &key,
                                    SetupJournal &journal)
{
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = root->addVault(name, path, kNewVaultCipherId, key);
    if (!vault)
        return false;
    // Registered straight after creation, so that any failure below takes the vault back out.
    journal.addVault(vault);

    // The key chain gets a copy encrypted under masterKey; key itself stays as it was.
    VYRKey wrapped = key;
    wrapped.encrypt(masterKey);
    journal.keepFile(vault->getKeychainFileName());
    VYRKeyChain keyChain(vault->getKeychainFileName());
    if (keyChain.setKey(QString(), wrapped) != 0) {
        LOG_E << "unable to write key file";
        return false;
    }
    root->addVaultItem(vault);

    VYRFileSystemEntry entry;
    entry.id = vault->getId();
    entry.serial = driveSerial;
    entry.name = vault->getName();
    // Stored relative to the drive, so the entry does not depend on where the drive is mounted:
    // with driveRoot "/media/usb/" (11 characters), "/media/usb/VYRBrendle Vault" becomes
    // "VYRBrendle Vault".
    entry.path = vault->getPhysicalPath().mid(driveRoot.length());
    entry.locationType = vault->getLocationType();
    entry.cipherId = vault->getCipherId();
    entry.key = vault->getKey();
    driveVaultList << entry;

    // A new vault starts with an empty tree, which is what its first index holds.
    vault->setLoaded(true);
    journal.keepFile(vault->getVersionFileName());
    journal.keepFile(vault->getIndexFileName());
    if (vault->saveVaultVersion() != 0 || vault->save() != 0) {
        LOG_E << "unable to write vault" << path;
        return false;
    }
    // Reading the index back proves the key opens it.
    if (vault->load() != 0) {
        LOG_E << "new vault" << name << "does not load";
        return false;
    }
    // Set last, so flashVault() stays null until the vault has been saved and read back.
    m_vault = vault;
    return true;
}

// Pass true for canRetry only once the package is unpacked, because on_btnWarningRetry_clicked
// does nothing before that.
void NewDeviceWizard::showWarningPage(const QString &text, bool canRetry)
{
    ui->lbWarning->setText(text);
    ui->btnWarningRetry->setVisible(canRetry);
    ui->stackedWidget->setCurrentIndex(WarningPage);
}

void NewDeviceWizard::on_btnWarningRetry_clicked()
{
    if (!packageReady)
        return;
    copyAppToFlash();
}

// accept() hides the dialog, so the close() after it finds a hidden window and does not turn into
// a reject().
void NewDeviceWizard::on_btnCompleteClose_clicked()
{
    accept();
    close();
}

// The signal tells the downloader to stop before the wizard itself closes.
void NewDeviceWizard::on_btnCopyCancel_clicked()
{
    emit copyFileCancel();
    reject();
}

void NewDeviceWizard::on_btnUSBSelectionCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnWarningClose_clicked()
{
    reject();
}

// Every way of giving up ends here, including Escape and the window's close button. Setting closed
// first makes later download and copy signals return without touching the drive. The unpacked
// package is removed unless the finished set-up already did so.
void NewDeviceWizard::reject()
{
    closed = true;
    if (packageReady && m_copier && !driveDone)
        m_copier->removePackage();
    QDialog::reject();
}
