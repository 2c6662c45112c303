#pragma once

#include "vyrfilesystementry.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

class FlashAppCopier;
class QMovie;
class SetupJournal;
class VYRKey;
class VYRVault;
namespace Ui {
class NewDeviceWizard;
}

// Prepares a further USB flash drive: the user picks a drive, the main
// window downloads, checks and unpacks the application package, the wizard
// copies the application onto the drive, writes the drive's settings folder
// with config.dat and its vault list, and makes a new vault on the drive
// that also joins the application's vault list.
//
// The main window connects (downloader = its UpdateDownloader):
//   wizard  vyrDownload(QUrl)               -> downloader downloadPackage(QUrl)
//   wizard  copyFileCancel()                -> downloader cancelDownload()
//   downloader updateDownloadProgress(qint64,qint64) -> wizard updateDownLoadProgress
//   downloader copyAppToFlash()             -> wizard copyAppToFlash()
//   downloader downloadFail(QString)        -> wizard downloadFail(QString)
// and gives it the copier, whose package folder is the downloader's
// updaterFolder(). The master key (masterKey) must be known: the wizard is
// offered only while the user is logged in.
class NewDeviceWizard : public QDialog
{
    Q_OBJECT
public:
    enum Page { DrivePage = 0, CopyPage = 1, DonePage = 2, WarningPage = 3 };

    explicit NewDeviceWizard(QWidget *parent = nullptr);
    ~NewDeviceWizard() override;

    void setAppCopier(FlashAppCopier *copier) { m_copier = copier; }
    // The computer's settings folder, whose filesystem.dat gets the new
    // vault; by default the per-user data location + "/VYRBrendle Settings".
    void setLocalSettingsFolder(const QString &folder) { localSettingsFolder = folder; }

    int getCurrentPage() const;
    QString getDriveRoot() const { return driveRoot; }
    QString warningText() const;
    // The drive's new vault once it was made.
    VYRVault *flashVault() const { return m_vault; }

    // "VYR Brendle" followed by the trade mark sign.
    static QString productTitle();

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();
    void vyrDownload(QUrl thelink);
    void copyFileCancel();
    void copyDone();

public slots:
    void on_btnUSBSelectionNext_clicked();
    void on_btnCompleteClose_clicked();
    void on_btnUSBSelectionCancel_clicked();
    void on_btnWarningClose_clicked();
    void on_btnCopyCancel_clicked();
    void updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void copyAppToFlash();
    void copyFileDone();
    void downloadFail(const QString &error);
    void handleURLDropped(const QUrl &url);
    // A failed copy or drive set-up is tried again (the unpacked package
    // is kept until the copy succeeded).
    void on_btnWarningRetry_clicked();

    void reject() override;

protected:
    // The wizard's message box; tests record it.
    virtual void showInformation(const QString &text);

private:
    void addDeviceItems();
    void chooseDrive(const QString &serial, const QString &root);
    void showWarningPage(const QString &text, bool canRetry);
    void setAccepted(class QLabel *label);
    bool newFlashVault(const QString &name, const QString &path, const VYRKey &key, SetupJournal &journal);

    QString driveSerial;
    QString driveSettingsFolder;
    QString driveConfigPath;
    QString driveRoot;
    QString driveVaultFolder;
    QString localSettingsFolder;
    QMovie *spinner = nullptr;
    VYRFileSystemEntryList driveVaultList;
    Ui::NewDeviceWizard *ui;
    qint64 copiedBytes = 0;
    QUrl packageUrl;

    FlashAppCopier *m_copier = nullptr;
    bool packageReady = false;
    bool appCopied = false;
    bool driveDone = false;
    bool closed = false;
    VYRVault *m_vault = nullptr;
};
