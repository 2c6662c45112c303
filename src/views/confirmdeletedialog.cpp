/*
 * Asks the user before files are deleted, unless the stored setting has switched the question off.
 * The static confirm is the whole path: it reads the setting, runs the modal dialog and saves the
 * tick box only after a Yes. The two slots just end the modal run, and its result becomes the
 * answer.
 */
#include "confirmdeletedialog.h"
#include "vyrdialog.h"

#include "ui_confirmdeletedialog.h"

#include "mainwindowservices.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

ConfirmFileDeleteDialog::ConfirmFileDeleteDialog(QWidget *parent)
    : VYRDialog(parent), ui(new Ui::ConfirmFileDeleteDialog), mainWindow(parent)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ConfirmFileDeleteDialog::~ConfirmFileDeleteDialog() = default;

bool ConfirmFileDeleteDialog::doNotAsk() const
{
    return ui->chkDoNotAsk->isChecked();
}

bool ConfirmFileDeleteDialog::saveDoNotAsk()
{
    VYRSettings *settings = VYRSettings::instance();
    settings->setValue(QStringLiteral("DoNotAsk"), true);
    if (settings->write() != 0) {
        LOG_E << "cannot write the settings file" << settings->fileName();
        return false;
    }
    return true;
}

QString ConfirmFileDeleteDialog::windowTitleText()
{
    return tr("%1 - Confirm file delete").arg(QStringLiteral("VYR Brendle") + QChar(0x2122));
}

bool ConfirmFileDeleteDialog::confirm(MainWindowServices *mainWindow)
{
    if (VYRSettings::instance()->value(QStringLiteral("DoNotAsk"), false).toBool())
        return true;

    ConfirmFileDeleteDialog dialog(mainWindow);
    dialog.setWindowTitle(windowTitleText());
    const bool accepted = execModal(&dialog) == QDialog::Accepted;
    // A tick followed by No is dropped, so refusing a deletion leaves the question switched on. A
    // failed write is only logged and does not change the answer.
    if (accepted && dialog.doNotAsk())
        dialog.saveDoNotAsk();
    return accepted;
}

void ConfirmFileDeleteDialog::on_btnYes_clicked()
{
    accept();
}

void ConfirmFileDeleteDialog::on_btnNo_clicked()
{
    reject();
}
