/*
 * Lets the user choose the interval of the automatic update check and run a check by hand. The
 * constructor selects the button for the stored interval; OK puts the choice into selectedInterval
 * and accepts, without writing it to the settings. A manual check runs with m_context, leaves its
 * offer in m_offer and shows the release note or, where there is one, a message. When the user
 * takes the offer, confirmUpdate() is emitted and lastOffer() returns what was offered.
 */
#include "updateconfigdialog.h"
#include "vyrdialog.h"
#include "ui_updateconfigdialog.h"

#include "appinfo.h"
#include "updateavailabledialog.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

UpdateConfigDialog::UpdateConfigDialog(QWidget *parent, VYRSettings *settings)
    : QDialog(parent), ui(new Ui::UpdateConfigDialog),
      m_settings(settings ? settings : VYRSettings::instance())
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    applyTexts();
    // A missing setting shows as weekly; the default branch takes 4 and whatever else lies outside
    // 1 to 3.
    switch (m_settings->value(QStringLiteral("CheckUpdate"), 1).toInt()) {
    case 1:
        ui->radOneWeek->setChecked(true);
        break;
    case 2:
        ui->radEveryTwoWeek->setChecked(true);
        break;
    case 3:
        ui->radOneaMonth->setChecked(true);
        break;
    default:
        ui->radNeverNot->setChecked(true);
        break;
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_context.server = AppInfo::updateServer();
}

UpdateConfigDialog::~UpdateConfigDialog() = default;

void UpdateConfigDialog::applyTexts()
{
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCheckUpdateNow->setText(tr("Check for updates now"));
}

void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    // Stored before the request, so a manual check that fails also restarts the interval of the
    // automatic one.
    m_settings->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
    if (m_settings->write() != 0)
        LOG_E << "cannot write the settings";

    QString errorText;
    // Cleared first, so that lastOffer() does not return an older offer after a check without one.
    m_offer = UpdateCheck::Offer();
    const UpdateCheck::UpdateCheckResult result = UpdateCheck::check(m_context, &m_offer, &errorText);
    if (result == UpdateCheck::UpdateOffered) {
        UpdateAvailableDialog available(this);
        available.setWindowTitle(AppInfo::productName() + tr(" - New Version Available"));
        available.setReleaseNotes(m_offer.releaseNote);
        connect(&available, &UpdateAvailableDialog::Update, this, &UpdateConfigDialog::onUpdate);
        execModal(&available);
        return;
    }
    const QString message = UpdateCheck::manualCheckMessage(result, errorText);
    if (message.isEmpty())
        return;
    QMessageBox box(result == UpdateCheck::NoUpdate ? QMessageBox::Information : QMessageBox::Warning,
                    AppInfo::productName(), message);
    box.addButton(tr("Close"), QMessageBox::AcceptRole);
    execModal(&box);
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::on_btnApply_clicked()
{
    if (ui->radOneWeek->isChecked())
        selectedInterval = 1;
    else if (ui->radEveryTwoWeek->isChecked())
        selectedInterval = 2;
    else if (ui->radOneaMonth->isChecked())
        selectedInterval = 3;
    else if (ui->radNeverNot->isChecked())
        selectedInterval = 4;
    else
        selectedInterval = 0;
    accept();
}

void UpdateConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() sets the texts of the form again, so the current title is kept and put
        // back, and applyTexts() has to run after it, or the button texts set there would be lost.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        applyTexts();
    }
}
