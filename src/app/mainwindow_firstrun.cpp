// The first start: the first-run wizard, the application package it asks
// for, and the vaults it leaves behind.

#include "mainwindow.h"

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

MainWindow::FirstRunWizard &wizardStore()
{
    static MainWindow::FirstRunWizard wizard;
    return wizard;
}

// Copies the unpacked, checked package onto a drive: every file of the
// package folder except the updater, with the folder tree below it. A file
// that fails is removed again and ends the copy, so no half-written
// executable stays on the drive.
class PackageAppCopier : public FlashAppCopier
{
public:
    explicit PackageAppCopier(UpdateDownloader *downloader) : m_downloader(downloader) {}

    QUrl packageUrl() const override
    {
        const QString version = AppInfo::versionNumber();
        return QUrl(AppInfo::updateServer()
                        + QStringLiteral("/brendle/%1/vyrbrendle_%2.bin").arg(version, version),
                    QUrl::TolerantMode);
    }

    bool copyApplication(const QString &driveRoot, const Progress &progress) override
    {
        m_error.clear();
        const QString source = m_downloader->updaterFolder();
        QStringList files;
        qint64 total = 0;
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName().compare(UpdateDownloader::updaterName(), Qt::CaseInsensitive) == 0)
                continue;
            files << path;
            total += it.fileInfo().size();
        }
        if (files.isEmpty()) {
            m_error = QApplication::translate("VYRRegister", "The application package holds no files to copy.");
            return false;
        }
        qint64 copied = 0;
        const QDir from(source);
        for (const QString &file : qAsConst(files)) {
            const QString target = driveRoot + from.relativeFilePath(file);
            if (!copyFile(file, target, &copied, total, progress))
                return false;
        }
        progress(total, total);
        return true;
    }

    QString errorString() const override { return m_error; }

private:
    bool copyFile(const QString &from, const QString &to, qint64 *copied, qint64 total,
                  const Progress &progress)
    {
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        QFile in(from);
        QFile out(to);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
            LOG_E << "error opening" << (in.isOpen() ? to : from);
            m_error = QApplication::translate("VYRRegister", "The file %1 could not be copied.").arg(to);
            return false;
        }
        char buffer[65536];
        bool ok = true;
        while (ok && !in.atEnd()) {
            const qint64 n = in.read(buffer, sizeof buffer);
            ok = n >= 0 && out.write(buffer, n) == n;
            if (ok) {
                *copied += n;
                progress(*copied, total);
                QCoreApplication::processEvents();
            }
        }
        ok = ok && out.flush();
        out.close();
        if (!ok) {
            LOG_E << "error writing" << to;
            out.remove();
            m_error = QApplication::translate("VYRRegister", "The file %1 could not be copied.").arg(to);
            return false;
        }
        out.setPermissions(in.permissions());
        return true;
    }

    UpdateDownloader *m_downloader;
    QString m_error;
};

} // namespace

void MainWindow::setFirstRunWizard(const FirstRunWizard &wizard) { wizardStore() = wizard; }

UpdateDownloader *MainWindow::packageDownloader()
{
    if (!m_packageDownloader) {
        m_packageDownloader = new UpdateDownloader(this);
        connect(m_packageDownloader, &UpdateDownloader::updateDownloadProgress, this,
                &MainWindow::updateDownloadProgress);
        connect(m_packageDownloader, &UpdateDownloader::copyAppToFlash, this, &MainWindow::copyAppToFlash);
        connect(m_packageDownloader, &UpdateDownloader::downloadFail, this, &MainWindow::downloadFail);
    }
    return m_packageDownloader;
}

int MainWindow::runFirstRun()
{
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
    PackageAppCopier copier(downloader);

    VYRRegister::Setup setup;
    setup.homeFolder = QDir::homePath();
    setup.dataFolder = dataLocation;
    setup.applicationFolder = QFileInfo(locations().applicationFilePath).absolutePath();
    setup.runningFromFlash = runningFromFlash;
    setup.settings = VYRSettings::instance();
    setup.appCopier = &copier;
    setup.virtualKeyboard = [](QWidget *parent, const QString &title, QString *text) {
        Vir_KeyPad_Dialog keypad(parent);
        keypad.setWindowTitle(title);
        if (keypad.exec() != QDialog::Accepted)
            return false;
        *text = keypad.text();
        return true;
    };

    VYRRegister wizard(setup);
    wizard.setWindowTitle(AppInfo::productName() + tr(" - Registration"));
    connect(&wizard, &VYRRegister::vyrDownload, downloader, &UpdateDownloader::downloadPackage);
    connect(this, &MainWindow::updateDownloadProgress, &wizard, &VYRRegister::updateDownLoadProgress);
    connect(this, &MainWindow::copyAppToFlash, &wizard, &VYRRegister::copyAppToFlash);

    const int result = wizardStore() ? wizardStore()(&wizard) : wizard.exec();
    // A download still running has nothing to hand its package to.
    downloader->cancelDownload();
    if (result != QDialog::Accepted)
        return 0;

    // New vaults of this run use cipher 2; the stored choice is left alone.
    encryptionMethod = 2;
    storedPasswordHint = wizard.getPasswordHint();
    VYRSettings *settings = VYRSettings::instance();
    settings->setValue(QStringLiteral("passwordhint"), storedPasswordHint);
    if (settings->isModified() && settings->write() != 0)
        warn(tr("The settings file %1 could not be written.").arg(settingFilePath));
    if (!wizard.getDriveRoot().isEmpty()) {
        flashMountPoint = wizard.getDriveRoot();
        downloader->setRunningFromFlash(runningFromFlash, flashMountPoint);
    }
    ui->centralStackedWidget->setCurrentIndex(1);
    return 1;
}

void MainWindow::connectVaultSignals(VYRVault *vault)
{
    if (!vault)
        return;
    connect(vault, &VYRVault::vaultChanged, this, &MainWindow::vault_changed, Qt::UniqueConnection);
    connect(vault, &VYRVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
    connect(vault, &VYRVault::vaultDamaged, this, &MainWindow::vault_damaged, Qt::UniqueConnection);
}

void MainWindow::loadVault()
{
    try {
        const QList<VYRItem *> children = VYRFileSystem::instance()->children();
        for (VYRItem *child : children) {
            auto *vault = qobject_cast<VYRVault *>(child);
            if (!vault)
                continue;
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
