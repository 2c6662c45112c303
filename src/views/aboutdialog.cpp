/*
 * Fills a modal dialog with the product's picture, version, date and links, combining build
 * settings with translated text. The constructor builds the widgets and then calls fill, which
 * changeEvent repeats when the language changes. The static functions need no dialog and supply
 * the same addresses and version text that fill shows.
 */
#include "aboutdialog.h"
#include "vyrdialog.h"

#include "ui_aboutdialog.h"

#include "buildconfig.h"
#include "iconprovider.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QUrl>

namespace {
const char ProductName[] = "VYR Brendle";
// The release this build is; the letter names the platform of the build.
const char ProductVersion[] = VYR_APP_VERSION VYR_VERSION_LETTER;
const char ReleaseDate[] = "22/05/2019";

QString anchor(const QString &href, const QString &text)
{
    // Both values go in with one arg call, so a "%2" inside the address is not taken for a
    // placeholder. Escaping keeps a quote in the address from ending the href attribute.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), text.toHtmlEscaped());
}
} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    fill();
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Defined here because QScopedPointer needs the complete Ui::AboutDialog to delete it, and the
// header only declares that type.
AboutDialog::~AboutDialog() = default;

QString AboutDialog::websiteUrl()
{
    QString url = QStringLiteral(VYR_WEBSITE_URL);
    // Removes every trailing slash, so the path termsUrl appends, which starts with one, never
    // follows another.
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString AboutDialog::termsUrl()
{
    return websiteUrl() + QStringLiteral("/brendle/terms-conditions");
}

QString AboutDialog::versionText()
{
    return QStringLiteral("%1 %2").arg(QLatin1String(ProductName), QLatin1String(ProductVersion));
}

void AboutDialog::fill()
{
    const QPixmap picture = IconProvider::pixmap(QStringLiteral(":/res/vault_about.png"));
    if (!picture.isNull())
        ui->lblImage->setPixmap(picture);
    else
        ui->lblImage->hide();
    ui->lblCopyright->setText(tr("Copyright &copy; VYR Security BV. All rights reserved."));
    ui->lblSLA->setText(anchor(termsUrl(), tr("Software License Agreement")));
    ui->lblURL->setText(anchor(websiteUrl(), QUrl(websiteUrl()).host()));
    ui->lblVersion->setText(versionText());
    ui->lbReleaseDate->setText(QStringLiteral("%1: %2").arg(tr("Date"), QLatin1String(ReleaseDate)));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
}

void AboutDialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back, so fill must run after it.
        ui->retranslateUi(this);
        fill();
    }
}
