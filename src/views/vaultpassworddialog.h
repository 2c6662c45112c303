#pragma once

#include "vyrdialog.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The password a vault's key is wrapped with (the key copy of the vault's
// properties): the rules of the master password, entered twice.
class VaultPasswordDialog : public VYRDialog
{
    Q_OBJECT
public:
    explicit VaultPasswordDialog(QWidget *parent = nullptr);
    ~VaultPasswordDialog() override;

    QString password() const;
    bool isOkEnabled() const;
    // Both fields emptied (also when the dialog goes).
    void clearPasswords();

private:
    void check();

    QLineEdit *m_password;
    QLineEdit *m_repeat;
    QCheckBox *m_length;
    QCheckBox *m_upperLower;
    QCheckBox *m_digit;
    QCheckBox *m_special;
    QLabel *m_problem;
    QDialogButtonBox *m_buttons;
};
