/*
 * Rates a new master password as it is typed and holds the steps that put it into effect. A change
 * of the new password, its repetition or the hint runs checkPassword, which works out the rule
 * flags afresh and switches the OK button by them. The opener reads the texts after acceptance and
 * then passes them to the static methods, which work on the shared master key and the loaded
 * vaults rather than on a dialog. The password fields must therefore survive accept, while reject
 * and the destructor empty them.
 */
#include "changepassworddialog.h"
#include "vyrvault.h"
#include "vyrkeychain.h"

#include "ui_changepassworddialog.h"

#include "appglobals.h"
#include "mainwindowservices.h"
#include "passwordrules.h"
#include "secretfield.h"
#include "virkeypaddialog.h"
#include "vyrfilesystem.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent)
    : VYRDialog(parent), ui(new Ui::ChangePasswordDialog), mainWindow(parent)
{
    // Builds the fields and connects the on_... slots by object name, so those names must match
    // the ones in the form.
    ui->setupUi(this);
    lengthAdvice = new QLabel(ui->frame);
    lengthAdvice->setObjectName(QStringLiteral("lblPasswordLength"));
    lengthAdvice->setWordWrap(true);
    ui->frameLayout->addWidget(lengthAdvice);
    // Has to follow the creation of the advice label, which is not part of the form and gets its
    // text there.
    retranslateButtons();
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    // The rules are checked on a text change, so the untouched dialog must start with OK disabled
    // here.
    ok->setEnabled(false);
    ok->setStyleSheet(QStringLiteral("QPushButton:enabled { background:%1;color:%2 } "
                                     "QPushButton:disabled  { color: rgb(200, 200, 200);}")
                          .arg(QStringLiteral("#f0772e"), QStringLiteral("#ffffff")));
    // Moving the cursor counts as activity too, not just typing.
    for (QLineEdit *edit : {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd}) {
        connect(edit, &QLineEdit::editingFinished, this, &VYRDialog::On_UserAction);
        connect(edit, &QLineEdit::textChanged, this, &VYRDialog::On_UserAction);
        connect(edit, &QLineEdit::cursorPositionChanged, this, &VYRDialog::On_UserAction);
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The wrapped advice needs height for its width.
    if (layout()->hasHeightForWidth())
        resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    // Wiping fires the change signals, whose slots read ui; it is done here because ui is still
    // alive in the destructor's body.
    clearPasswords();
    // The fields go after this dialog's own parts: the focus they lose
    // while the window goes must not reach a slot of it.
    for (QLineEdit *edit : {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd})
        edit->disconnect(this);
}

// Sets the texts the code supplies itself; the constructor and a language change both call it. OK
// and Cancel are looked up in the main window's translation context.
void ChangePasswordDialog::retranslateButtons()
{
    lengthAdvice->setText(passwordLengthAdvice());
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

QString ChangePasswordDialog::currentPassword() const { return ui->lneCurPwd->text(); }
QString ChangePasswordDialog::newPassword() const { return ui->lnePassword->text(); }
QString ChangePasswordDialog::passwordHint() const { return ui->passwordHint->text(); }

bool ChangePasswordDialog::isOkEnabled() const
{
    return ui->buttonBox->button(QDialogButtonBox::Ok)->isEnabled();
}

bool ChangePasswordDialog::savePasswordHint()
{
    VYRSettings *settings = VYRSettings::instance();
    settings->setValue(QStringLiteral("passwordhint"), passwordHint());
    if (settings->write() != 0) {
        LOG_E << "cannot write the settings file" << settings->fileName();
        return false;
    }
    return true;
}

// Leaves the hint alone. accept does not call this, since the opener still needs the passwords
// then.
void ChangePasswordDialog::clearPasswords()
{
    for (QLineEdit *edit : {ui->lneCurPwd, ui->lnePassword, ui->lneRePassword})
        SecretField::wipe(edit);
}

QString ChangePasswordDialog::wrongPasswordText()
{
    return QCoreApplication::translate(
        "MainWindowClass", "The current password entered is invalid. Please try again.");
}

int ChangePasswordDialog::changeMasterPassword(const QString &vaultListFile,
                                               const QString &current,
                                               const QString &newPassword)
{
    const VYRKey currentKey(current, false);
    // The typed password is compared as a key, by building one from it in the same way as for the
    // new password below.
    if (currentKey != masterKey)
        return WrongCurrentPassword;
    const VYRKey newKey(newPassword, false);
    if (VYRFileSystem::instance()->saveToFile(vaultListFile, newKey) != 0) {
        LOG_E << "the vault list could not be written under the new password";
        return VaultListNotWritten;
    }
    // Reached after the list was written, so the key in memory and the one the file needs change
    // together.
    masterKey = newKey;
    return Changed;
}

// Reads the wrapped key from a vault's key chain file, unwraps it with the given password and
// compares it with the key the loaded vault is using.
QStringList ChangePasswordDialog::vaultsOpeningWith(const QString &password)
{
    const VYRKey passwordKey(password, false);
    QStringList names;
    for (VYRItem *item : VYRFileSystem::instance()->children()) {
        auto *vault = qobject_cast<VYRVault *>(item);
        // Without a valid key in memory there is nothing to compare the unwrapped key with.
        if (!vault || !vault->getKey().isValid())
            continue;
        VYRKeyChain chain(vault->getKeychainFileName());
        VYRKey stored;
        // A key chain that cannot be read is passed over, so its vault is missing from the result.
        if (chain.getKey(QString(), &stored) != 0)
            continue;
        // The unwrapping itself gives no verdict here; the comparison that follows tells whether
        // the password fits.
        stored.decrypt(passwordKey);
        if (stored == vault->getKey())
            names << vault->getName();
    }
    return names;
}

QString ChangePasswordDialog::changedText(const QStringList &stillOld)
{
    QString text = tr("Your password has been changed. From now on it opens the list of your vaults.");
    if (!stillOld.isEmpty())
        text += QStringLiteral("\n\n")
                + tr("These vault folders still open with the old password: %1. Whoever knows the old "
                     "password and reaches one of these folders, or a copy of it, can read it all. To "
                     "wrap a vault's key with a new password, use \"Set Vault Password\" in the vault's "
                     "properties.")
                      .arg(stillOld.join(QStringLiteral(", ")));
    // The button is greyed until the option allows separate vault
    // passwords: the way there, in the words of the menus as shown.
    if (!stillOld.isEmpty()
        && !VYRSettings::globalValue(VYRSettings::settingsKey(QStringLiteral("vaultpassword")), false).toBool()) {
        // Cuts the trailing dots off the menu text, whether typed as single dots or as one
        // ellipsis character: "Options..." becomes "Options" after three rounds.
        QString options = QCoreApplication::translate("MainWindowClass", "Options...");
        while (options.endsWith(QLatin1Char('.')) || options.endsWith(QChar(0x2026)))
            options.chop(1);
        text += QLatin1Char(' ')
                + tr("It is offered once \"%1\" is ticked in %2 > %3, %4.")
                      .arg(QCoreApplication::translate("OptionsDialog", "Enable separate vault password option"),
                           QCoreApplication::translate("MainWindowClass", "Tools"), options,
                           QCoreApplication::translate("OptionsDialog", "Advanced"));
    }
    return text;
}

void ChangePasswordDialog::accept()
{
    emit userAction();
    VYRDialog::accept();
}

void ChangePasswordDialog::reject()
{
    emit userAction();
    clearPasswords();
    VYRDialog::reject();
}

void ChangePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    checkPassword();
}

void ChangePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    checkPassword();
}

void ChangePasswordDialog::on_passwordHint_textChanged(const QString &)
{
    checkPassword();
}

// Recomputes all flags from the current texts, so it can be called after a change of whichever
// field and in whatever order.
void ChangePasswordDialog::checkPassword()
{
    const QString p = ui->lnePassword->text();
    const QString r = ui->lneRePassword->text();
    // Seven characters are the least that pass: a length of 6 gives false, 7 gives true.
    lengthOk = p.length() > 6;
    ui->chk6Character->setChecked(lengthOk);
    upperLowerOk = passwordHasLower(p) && passwordHasUpper(p);
    ui->chkUpperLower->setChecked(upperLowerOk);
    digitOk = passwordHasDigit(p);
    ui->chkNumeric->setChecked(digitOk);
    specialOk = passwordHasSpecial(p);
    ui->chkSpecialCharacter->setChecked(specialOk);
    // Two empty fields match as well; the length rule keeps OK disabled then.
    matchOk = p == r;
    // The hint is kept in the clear in the settings file, so it must not
    // give the password away.
    const QString hint = ui->passwordHint->text();
    hintOk = !hintRevealsPassword(p, hint);
    // While one of the two fields is still empty no mismatch is shown, yet matchOk is false and OK
    // stays off.
    if (!matchOk && !p.isEmpty() && !r.isEmpty())
        ui->lblPasswordMatch->setText(
            QCoreApplication::translate("MainWindowClass", "Passwords do not match"));
    else if (!hintOk)
        ui->lblPasswordMatch->setText(tr("The hint must not contain the password"));
    else
        ui->lblPasswordMatch->clear();

    const bool ascii = !passwordHasNonAscii(p);
    // The wipe's nested run sees an empty password and has already disabled OK when the message
    // appears. Returning afterwards keeps that state.
    if (!ascii) {
        // Clearing runs this check again through the change signal.
        SecretField::wipe(ui->lnePassword);
        QMessageBox box(QMessageBox::Warning, mainWindow ? mainWindow->windowTitle() : QString(),
                        QCoreApplication::translate("MainWindowClass", "Please use English characters"),
                        QMessageBox::Ok, this);
        execModal(&box);
        return;
    }
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(lengthOk && upperLowerOk && digitOk && specialOk && matchOk && hintOk);
}

// Replaces the field's whole content with the keypad's text; cancelling leaves the field as it
// was. For the two new password fields setText also triggers the rule check.
void ChangePasswordDialog::fillFromKeypad(QLineEdit *edit)
{
    Vir_KeyPad_Dialog keypad(this);
    keypad.setWindowTitle(windowTitle()
                          + QCoreApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    // The keypad is a window of its own, so activity in it has to be passed on.
    connect(&keypad, &Vir_KeyPad_Dialog::userAction, this, &VYRDialog::On_UserAction);
    if (execModal(&keypad) == QDialog::Accepted) {
        SecretField::wipe(edit);
        edit->setText(keypad.text());
    }
    emit userAction();
}

void ChangePasswordDialog::on_btnVK1_clicked() { fillFromKeypad(ui->lneCurPwd); }
void ChangePasswordDialog::on_btnVK2_clicked() { fillFromKeypad(ui->lnePassword); }
void ChangePasswordDialog::on_btnVK3_clicked() { fillFromKeypad(ui->lneRePassword); }

void ChangePasswordDialog::changeEvent(QEvent *e)
{
    VYRDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        // Renews the form's texts; the ones set by code must follow after it.
        ui->retranslateUi(this);
        retranslateButtons();
    }
}
