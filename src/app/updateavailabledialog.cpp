#include "updateavailabledialog.h"
#include "vyrdialog.h"
#include "ui_updateavailabledialog.h"

#include <QEvent>
#include <QTextDocument>

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateAvailableDialog)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    applyTexts();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

UpdateAvailableDialog::~UpdateAvailableDialog() = default;

void UpdateAvailableDialog::applyTexts()
{
    ui->btnUpdate->setText(tr("Update"));
    ui->btnCancel->setText(tr("Cancel"));
}

void UpdateAvailableDialog::setReleaseNotes(const QString &text)
{
    if (Qt::mightBeRichText(text))
        ui->txtReleaseNotes->setHtml(text);
    else
        ui->txtReleaseNotes->setPlainText(text);
}

void UpdateAvailableDialog::on_btnUpdate_clicked()
{
    accept();
    emit Update();
}

void UpdateAvailableDialog::on_btnCancel_clicked()
{
    reject();
}

void UpdateAvailableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The caller's title survives a language change; the form's own
        // title would replace it.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        applyTexts();
    }
}
