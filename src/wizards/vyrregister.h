#pragma once

#include "firstrunpasswordrules.h"
#include "wizardstep.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class FlashAppCopier;
class QStandardItemModel;
class SectionDelegate;
class SetupJournal;
class VYRKey;
class VYRSettings;
class VYRVault;
namespace Ui {
class VYRRegister;
}

// The first-run wizard: the licence, where the application and the first
// vault live (this computer, a USB flash drive or both), the master
// password, the settings folders with config.dat and filesystem.dat, the new
// or taken-over vault(s) and, for a flash drive, a copy of the application
// on it. The main window runs it modally when the settings folder of the
// place it runs from holds no config.dat; after Accepted it reads the hint
// and the chosen drive, and masterKey holds the new password's key.
class VYRRegister : public QDialog
{
    Q_OBJECT
public:
    // What the wizard needs of the place it runs in.
    struct Setup
    {
        QString homeFolder;        // the user's home: the computer's vault folder goes here
        QString dataFolder;        // the per-user application data folder: its settings folder
        QString applicationFolder; // where the running executable lives
        bool runningFromFlash = false;
        // The settings store the main window bound to the running place's
        // config.dat; written in place when the wizard prepares that file.
        VYRSettings *settings = nullptr;
        // Copies the application onto the chosen drive; without one no
        // package is asked for and the copy page only waits for Next.
        FlashAppCopier *appCopier = nullptr;
        // Opens the on-screen keyboard over the wizard with the given title;
        // true and the typed text when the user ended it with Enter. Without
        // one the keyboard buttons are disabled.
        std::function<bool(QWidget *parent, const QString &title, QString *text)> virtualKeyboard;
    };

    enum InstallType { InstallComputer = 0, InstallFlashDrive = 1, InstallBoth = 2 };
    enum Page { TermsPage = 0, InstallPage = 1, PasswordPage = 2, CopyPage = 3, DonePage = 4 };

    explicit VYRRegister(const Setup &setup, QWidget *parent = nullptr);
    ~VYRRegister() override;

    // ---- Read by the main window after the wizard was accepted.
    QString getPasswordHint() const { return passwordHint; }
    // The chosen drive's root (ending with "/") for a flash-drive install,
    // empty otherwise: the main window's flash mount point from now on.
    QString getDriveRoot() const { return driveRoot; }
    int getInstallType() const { return installType; }
    QString getLocalSettingsFolder() const { return localSettingsFolder; }
    QString getDriveSettingsFolder() const { return driveSettingsFolder; }

    // ---- State of the pages, for the form's owner and the tests.
    int getCurrentPage() const { return currentPage; }
    int getCurrentStep() const { return currentStep; }
    QList<WizardStep> getSteps() const { return steps; }
    FirstRunPasswordRules getRules() const;

    // "Flash Drive", or "Flash Drive1", "Flash Drive2"... when the vault root
    // already has a vault of that name (letter case ignored).
    static QString uniqueFlashDriveName();
    // The step titles, always in English.
    static QStringList stepTitles();
    // "VYR Brendle" followed by the trade mark sign.
    static QString productTitle();

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();
    void vyrDownload(QUrl url);

public slots:
    void on_pushButtonNext_clicked();
    void on_pushButtonPrevious_clicked();
    void on_btnVK2_clicked();
    void on_btnVK1_clicked();
    void finishCreatePass();
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_PasswordHint_textChanged(const QString &text);
    void selectUSBNext();
    void on_chkRegDesktop_clicked();
    void on_chkRegFlash_clicked();
    void on_checkBox_stateChanged(int state);
    void updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void copyAppToFlash();

    // Closing the wizard on any page: a settings folder that this run
    // prepared but that got no vault list loses the config.dat made for it,
    // so no later start takes it for a finished installation.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

    // The questions and notices of the wizard (tests answer them).
    // A warning box without parent with " Yes " and " No "; true for Yes.
    virtual bool askYesNo(const QString &text);
    // The vault's password prompt; false when it was cancelled.
    virtual bool askVaultPassword(QString *text);
    virtual void showInformation(const QString &text);
    virtual void showWarning(const QString &text);

private:
    void switchToPage(int page);
    void updateStep();
    void rebuildStepList();
    void fillStepModel();
    void updateButtonCaptions();
    void setButtonCaptions(bool backVisible, bool nextVisible, const QString &back,
                           const QString &next);
    void updateButtons();
    void setButtonsEnabled(bool backEnabled, bool nextEnabled);
    bool passwordRulesMet() const;
    // The mismatch or hint problem under the fields, and the hint rule.
    void showPasswordProblem(bool mismatch);
    bool driveRowChosen() const;
    void openKeyboardFor(class QLineEdit *field);

    void addStickItems();
    int makeSettingsFolders(int type);
    void prepareSettingsFolder(const QString &folder);
    void writeSettingsFile(const QString &configFile);

    bool registerStick(SetupJournal &journal);
    VYRVault *newDefaultVault(const QString &name, const QString &vaultFolder, const VYRKey &vaultKey,
                              SetupJournal &journal);
    bool makeVaultFolder(const QString &folder, SetupJournal &journal);
    bool writeVaultList(const QString &settingsFolder, SetupJournal *journal);
    bool rewriteListsAfterTakeOver(SetupJournal &journal);
    void creationFinished();
    void storeHint();

    void addExistingVault();
    int askPasswordToLoadVault(const QString &folder, VYRKey *vaultKey, const QString &question);
    // The connected vault, or null when it was not connected.
    VYRVault *connectVault(const QString &settingsFolder, const QString &vaultFolder, VYRKey vaultKey);

    void startAppDownload();

    // 0 when the key opens the container file (the password fits).
    static int checkVaultKey(const QString &fileName, const VYRKey &key);

    Setup m_setup;

    QString deviceId;
    QString driveSerial;
    QString driveRoot;
    QString driveSettingsFolder, driveConfigFile, driveVaultFolder;
    QString localSettingsFolder, localConfigFile, localVaultFolder;
    int installType = InstallComputer;
    QString passwordHint;
    Ui::VYRRegister *ui;
    QStandardItemModel *stepModel;
    SectionDelegate *stepDelegate;
    QList<WizardStep> steps;
    int currentStep = 0;
    int currentPage = 0;
    bool ruleLength = false, ruleCase = false, ruleDigit = false, ruleSpecial = false,
         ruleMatch = false, ruleAscii = true;
    // The hint does not give the password away.
    bool ruleHint = true;
    bool creatingNewVault = true;
    QUrl packageUrl;

    // The vaults and lists are made once: going back from the copy page and
    // on again makes nothing a second time and asks for no second package.
    bool vaultsCreated = false;
    bool downloadStarted = false;
    bool appCopied = false;
    // The last copy failed: Next becomes Retry.
    bool copyFailed = false;
    // Type "both" with the computer's vault taken over and no vault on the
    // drive: the drive's new vault is made with the others, under the new
    // master password.
    bool driveVaultPending = false;
    // masterKey holds the key of a password the user typed and that was
    // proved (a vault's) or chosen (the new one); no vault list is written
    // under the random key the process starts with.
    bool masterKeyKnown = false;
    // A failure of the current step was already shown to the user.
    bool failureShown = false;

    struct PreparedSettings
    {
        QString folder;
        bool folderMade = false;
        bool configMade = false;
    };
    QList<PreparedSettings> preparedSettings;
    // Removes the settings files and folders the install page made, unless
    // a vault list was written into them.
    void undoPreparedSettings();
    // Back from the password page: only while the install page made
    // nothing but settings files (no vault taken over, none made).
    bool canLeavePasswordPage() const;
};
