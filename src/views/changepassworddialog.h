#pragma once

#include "vyrdialog.h"

#include <QScopedPointer>

namespace Ui {
class ChangePasswordDialog;
}

class QLineEdit;

// Collects the current password, the new one twice and an optional hint,
// and shows live which password rules the new one meets; OK stays disabled
// until all hold. The dialog changes no key itself: the opener reads the
// texts after acceptance and calls changeMasterPassword.
//
// The password fields are emptied when the dialog is rejected (also when the
// application locks) and when it is destroyed.
class ChangePasswordDialog : public VYRDialog
{
    Q_OBJECT
public:
    // Results of changeMasterPassword.
    enum ChangeResult : int {
        Changed = 0,
        WrongCurrentPassword = 1,
        VaultListNotWritten = 2,
    };

    explicit ChangePasswordDialog(QWidget *parent = nullptr);
    ~ChangePasswordDialog() override;

    QString currentPassword() const;
    QString newPassword() const;
    QString passwordHint() const;
    // Stores the hint under "passwordhint" and writes the settings file;
    // false when the file could not be written.
    bool savePasswordHint();
    void clearPasswords();

    // Checks current against the master key, writes the vault list under
    // the key of newPassword and only then makes that the master key, so a
    // failed write leaves the old password working.
    static int changeMasterPassword(const QString &vaultListFile, const QString &current,
                                    const QString &newPassword);
    static QString wrongPasswordText();
    // The loaded vaults whose folder's key chain still opens with this
    // password: changing the master password leaves every key chain as it is.
    static QStringList vaultsOpeningWith(const QString &password);
    // What the user is told once the password has changed.
    static QString changedText(const QStringList &stillOld);

    bool isOkEnabled() const;

public slots:
    void accept() override;
    void reject() override;
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_passwordHint_textChanged(const QString &text);
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();
    void on_btnVK3_clicked();

protected:
    void changeEvent(QEvent *e) override;

private:
    void checkPassword();
    void retranslateButtons();
    void fillFromKeypad(QLineEdit *edit);

    QScopedPointer<Ui::ChangePasswordDialog> ui;
    QWidget *mainWindow;
    bool lengthOk = false;
    bool upperLowerOk = false;
    bool digitOk = false;
    bool specialOk = false;
    bool matchOk = false;
    bool hintOk = true;
    class QLabel *lengthAdvice = nullptr;
};
