#include "updateavailabledialog.h"
#include "releasenote.h"
#include "vyrdialog.h"
#include "ui_updateavailabledialog.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace {

// The release note comes from the update server: whatever it names (an
// image, a style sheet, a background, by local path or by address) is
// never read, so a note cannot make the dialog open a device or a FIFO,
// read a large file whole, or reach out to the network.
class ClosedDocument : public QTextDocument
{
public:
    explicit ClosedDocument(QObject *parent) : QTextDocument(parent) {}

protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

// The document's own image handler reads an image file by its name when
// the document answers nothing for it; this one takes no room and draws
// nothing.
class NoImages : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit NoImages(QObject *parent) : QObject(parent) {}
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return QSizeF(); }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override {}
};

} // namespace

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateAvailableDialog)
{
    ui->setupUi(this);
    auto *note = new ClosedDocument(ui->txtReleaseNotes);
    ui->txtReleaseNotes->setDocument(note);
    note->documentLayout()->registerHandler(QTextFormat::ImageObject, new NoImages(note));
    // A link in the note is text; nothing follows it.
    ui->txtReleaseNotes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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
    // Laid out as given, nested tables or huge sizes would hold the window
    // for minutes or for ever.
    if (ReleaseNote::looksLikeMarkup(text))
        ui->txtReleaseNotes->setHtml(ReleaseNote::toSafeHtml(text));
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

#include "updateavailabledialog.moc"
