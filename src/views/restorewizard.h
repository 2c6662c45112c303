#pragma once

#include "vyrfilesystementry.h"
#include "vyrkey.h"

#include <QDialog>
#include <QScopedPointer>
#include <QString>

namespace Ui {
class RestoreWizard;
}

class Backup;
class QTreeWidgetItem;
class VYRItemContainer;
class VYRVault;

// Brings a vault back from one of its backups: pick a vault of the vault
// list (or the backups of vaults no longer listed), pick a backup, prove the
// key, confirm, copy, register the restored vault again.
//
// The backup is copied into a hidden folder beside the vault folder first
// and swapped in only when complete; the vault in the list is replaced only
// when the restored one has loaded. On every failure the vault folder, the
// tree and the vault list stay as they were.
class RestoreWizard : public QDialog
{
    Q_OBJECT
public:
    enum Page {
        PageChooseVault = 0,
        PageChooseBackup,
        PagePassword,
        PageWrongPassword,
        PageConfirm,
        PageRestoring,
        PageNoBackups,
        PageDone,
    };

    explicit RestoreWizard(QWidget *parent = nullptr);
    ~RestoreWizard() override;

    void fillVaultList();
    void getListBackup(const QString &id);
    void getListBackupUnlisted();

    // A vault name taken from a backup as the name of a folder and a vault:
    // one valid component, else a neutral name.
    static QString safeVaultName(const QString &name);

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();
    void fileSystemChanged(VYRItemContainer *root);
    void updateRestore();

public slots:
    void on_btnIntroNext_clicked();
    void cboListVaultChanged(int index);
    void on_btnIntroCancel_clicked();
    void on_btnRestoreSelectedItem_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int column);
    void on_btnRestore_clicked();
    void setProgress(qint64 delta);
    void on_btnClose_clicked();
    void on_btnSelectVaultBack_clicked();
    void on_btnSelectVaultCancel_clicked();
    void on_btnPasswordBack_clicked();
    void on_btnIncorrectPassword_clicked();
    void on_btnRestoreBack_clicked();
    void on_btnRestoreCancel_clicked();
    void on_btnPasswordNext_clicked();
    void on_btnPasswordCancel_clicked();
    void on_btnIncorrectPasswordCancel_clicked();
    void on_btnRestoreErrorCancel_clicked();
    void on_btnRestoreErrorBack_clicked();
    void on_ledPassword_textEdited(const QString &text);
    // Not while a restore runs.
    void reject() override;

protected:
    // The folder that receives a restored unlisted vault; empty when the
    // user chose none.
    virtual QString chooseParentFolder();
    // Shows a failure; the wizard stays on the confirmation page.
    virtual void showFailure(const QString &text);

private:
    void showPage(Page page);
    void fitToPages();
    void showPasswordPage();
    void cancelAndClose();
    // True when restoreKey opens the chosen backup's header and index.
    bool keyFitsBackup(QString &error) const;
    // The steps of a restore; false with the reason in error.
    bool restore(QString &error);

    qint64 totalBytes = 0;
    qint64 progressDone = 0;
    VYRKey vaultKey;
    bool unlisted = false;
    QString restoreFolder;
    QString vaultName;
    QString backupFolder;
    QScopedPointer<Ui::RestoreWizard> ui;
    Backup *backup;
    VYRKey restoreKey;
    VYRFileSystemEntryList vaultList;
    bool m_restoring = false;
};
