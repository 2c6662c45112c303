/*
 * Shows a help page and remembers whether it is still wanted. showAfterLogin is the entry: it
 * reads the stored choice, runs the dialog modally and saves a changed choice. The constructor
 * fits the pictures to the form and to the reading direction.
 */
#include "orvale_howto.h"
#include "vyrdialog.h"

#include "ui_orvale_howto.h"

#include "iconprovider.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

namespace {
const char Setting[] = "doNotShowHowTo";
}

orvale_howto::orvale_howto(QWidget *parent) : QDialog(parent), ui(new Ui::orvale_howto)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QPixmap logo = IconProvider::pixmap(QStringLiteral(":/res/vault_logo.png"));
    // The logo is wider than the place the form gives it: scaled, not cut.
    if (!logo.isNull())
        ui->label->setPixmap(logo.width() > ui->label->maximumWidth()
                                 ? logo.scaled(ui->label->maximumSize(), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)
                                 : logo);
    const QPixmap lock = IconProvider::pixmap(QStringLiteral(":/res/folder_lock_32.png"));
    if (!lock.isNull())
        ui->label_6->setPixmap(lock);
    ui->frame->setContentsMargins(0, 0, 10, 0);
    // Right to left the arrows point the way the text reads.
    if (layoutDirection() == Qt::RightToLeft) {
        // Only the horizontal axis is flipped. A label without a picture returns a null pixmap and
        // is left alone.
        for (QLabel *arrow : {ui->iconArrow1, ui->iconArrow1_2, ui->iconArrow1_4, ui->iconArrow1_5, ui->label_12}) {
            const QPixmap picture = arrow->pixmap(Qt::ReturnByValue);
            if (!picture.isNull())
                arrow->setPixmap(QPixmap::fromImage(picture.toImage().mirrored(true, false)));
        }
    }
}

// Defined where the Ui class is complete, as QScopedPointer needs it for deletion.
orvale_howto::~orvale_howto() = default;

void orvale_howto::setDoNotShowAgain(bool on)
{
    ui->checkBox->setChecked(on);
}

bool orvale_howto::doNotShowAgain() const
{
    return ui->checkBox->isChecked();
}

void orvale_howto::on_btnNext_clicked()
{
    accept();
}

bool orvale_howto::showAfterLogin(const QString &title)
{
    VYRSettings *settings = VYRSettings::instance();
    const bool stored = settings->value(QLatin1String(Setting), false).toBool();
    if (stored)
        return false;
    orvale_howto screen(nullptr);
    screen.setWindowTitle(title);
    // stored is false from here on, so the box starts unticked, and the comparison below holds
    // only if the user ticked it.
    screen.setDoNotShowAgain(stored);
    // Closing the window without btnNext does not count as accepted: a tick is then dropped and
    // the page comes up again after the next login.
    if (execModal(&screen) == QDialog::Accepted && screen.doNotShowAgain() != stored) {
        settings->setValue(QLatin1String(Setting), screen.doNotShowAgain());
        if (settings->write() != 0)
            LOG_E << "cannot write the settings file" << settings->fileName();
    }
    return true;
}
