#pragma once

#include "vyrdialog.h"

#include <QScopedPointer>

namespace Ui {
class OptionsDialog;
}

class MainWindowServices;
class VYRSettings;

// The options the options dialog edits, with the defaults that hold while a
// key is absent from the settings.
struct AppOptions
{
    int encryptionMethod = 3;
    int passwordExpireDays = 0;
    int timeoutMinutes = 10;
    bool doNotAsk = false;
    bool retention = false;
    int numberOfBackups = 5;
    int backupLocation = 0;
    int mountType = 1;
    int startOnLogin = 0;
    bool vaultPassword = false;

    static AppOptions fromSettings(const VYRSettings &settings);
    // Reads the settings file into a store of its own: 0 read (or no file
    // yet), 1 the file is damaged or unreadable, which is logged; the
    // defaults are given then.
    static int load(const QString &settingsFile, AppOptions *out);
};

// The application's options. Most reach the settings store only through
// applySettings after acceptance; the vault-password option and the reset of
// the delete confirmation are stored at once.
class OptionsDialog : public VYRDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(MainWindowServices *parent);
    ~OptionsDialog() override;

    void checkAES128(bool checked);
    void checkAES256(bool checked);
    void checkAES512(bool checked);
    void checkAES1024(bool checked);
    void setPasswordExpireDays(int days);
    void setTimeoutMinutes(int minutes);
    void setResetConfirmEnabled(bool enabled);
    void setSettingsFilePath(const QString &path);
    void setStartOnLogin(int checkState);
    void setBackupLocationIndex(int index);
    void setRetention(bool on);
    void setNumberOfBackupsEnabled(bool enabled);
    void setNumberOfBackups(int count);
    void setMountType(int type);
    // All setters at once, as the main window fills the dialog.
    void fill(const AppOptions &options);

    int timeoutMinutes() const;
    int passwordExpireDays() const;
    int getEncryptMethod() const;

    // Stores the options; resetConfirm stores DoNotAsk = false as well.
    void applySettings(bool resetConfirm);

    // What a mount type means on this system, as the dialog explains it.
    static QString mountTypeDescription(int type);
    static QString backupFolderFor(int index);

signals:
    void saveReset();

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnResetConfirm_clicked();
    void chkRetention_Click();
    void on_cboBackupLocation_currentIndexChanged(int index);
    void on_cbPassword_stateChanged(int state);
    void on_cboMountType_currentIndexChanged(int index);

protected:
    void changeEvent(QEvent *e) override;

private:
    void updateBackupPath();
    void retranslateButtons();
    static bool writeSettings();

    QString settingsFilePath;
    QScopedPointer<Ui::OptionsDialog> ui;
    MainWindowServices *mainWindow;
};
