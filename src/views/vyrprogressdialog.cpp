#include "vyrprogressdialog.h"
#include "ui_vyrprogressdialog.h"

#include "mainwindowservices.h"
#include "vyrlogger.h"

#include <QCloseEvent>
#include <QElapsedTimer>

#include <climits>

namespace {

// The least a run has done before its time left is estimated: time, and a
// part of its bytes (1 / parts).
constexpr qint64 kFirstEstimateMs = 3000;
constexpr quint64 kFirstEstimateParts = 50;
// Later rate samples, at most one a second, each with weight 1 / kSmoothing.
constexpr qint64 kSampleMs = 1000;
constexpr qint64 kSmoothing = 4;

qint64 systemClock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

VYRProgressDialog::ClockSource &clockSource()
{
    static VYRProgressDialog::ClockSource source;
    return source;
}

} // namespace

void VYRProgressDialog::setClockSource(ClockSource source)
{
    clockSource() = std::move(source);
}

VYRProgressDialog::VYRProgressDialog(QWidget *parent, QList<VYRProgressDialog *> *openDialogs)
    : QDialog(parent)
    , ui(new Ui::VYRProgressDialog)
    , m_openDialogs(openDialogs)
{
    ui->setupUi(this);
    // The title hint keeps a title bar on window managers that would drop it
    // with the customised flags alone; there is still no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    m_clock = clockSource() ? clockSource() : ClockSource(systemClock);
    m_clockStart = m_clock();
    m_formSize = minimumSize();
}

VYRProgressDialog::~VYRProgressDialog()
{
    if (m_openDialogs && m_openDialogs->removeAll(this) > 0) {
        const int shift = height() / 2;
        for (VYRProgressDialog *dialog : qAsConst(*m_openDialogs))
            dialog->setGeometry(dialog->geometry().translated(0, shift));
    }
}

qint64 VYRProgressDialog::elapsed() const
{
    return m_clock() - m_clockStart;
}

void VYRProgressDialog::setTotalSize(qint64 size)
{
    m_totalSize = size;
}

void VYRProgressDialog::setBytesRemaining(qint64 bytes)
{
    m_bytesRemaining = bytes;
}

void VYRProgressDialog::setFileSize(qint64 size)
{
    m_fileSize = size;
}

void VYRProgressDialog::setShowPercent(bool show)
{
    m_showPercent = show;
}

void VYRProgressDialog::setLabels(const QString &information, const QString &fileName)
{
    m_labelsSet = true;
    m_information = information;
    m_fileName = fileName;
    ui->lblInformation->setText(information);
    ui->lblFileName->setText(fileName);
}

void VYRProgressDialog::setValue(int value)
{
    ui->progBarMain->setValue(value);
}

void VYRProgressDialog::setProgress(int p)
{
    if (m_showPercent)
        ui->lblFilePercent->setText(QStringLiteral(" (%1%)").arg(p));

    m_secondsLeft = 0;
    quint64 value = 100;
    if (m_totalSize > 0) {
        // Out-of-range input from the owner must not wrap the unsigned sums.
        const quint64 total = quint64(m_totalSize);
        const quint64 percent = quint64(qBound(0, p, 100));
        const quint64 remaining = quint64(qBound<qint64>(0, m_bytesRemaining, m_totalSize));
        const quint64 current = qMin(quint64(qMax<qint64>(0, m_fileSize)) * percent / 100, remaining);
        const quint64 done = total - remaining + current;
        value = done * 100 / total;

        // A rate guessed before anything was measured, or measured over the
        // first second or first few files, says "4 seconds" for a run of
        // minutes: no estimate until the run has done enough of both.
        const qint64 e = elapsed();
        if (!m_estimating) {
            if (e >= kFirstEstimateMs && done > 0 && done * kFirstEstimateParts >= total) {
                m_rate = qint64(done * 1000 / quint64(e));
                m_estimating = true;
                m_sampleTime = e;
                m_sampleDone = qint64(done);
            }
        } else if (e - m_sampleTime >= kSampleMs) {
            // Later samples move the rate part of the way only, so that a
            // burst of small or cached files does not make it jump.
            const qint64 recent =
                qint64(done) > m_sampleDone ? (qint64(done) - m_sampleDone) * 1000 / (e - m_sampleTime) : 0;
            m_rate = (m_rate * (kSmoothing - 1) + recent) / kSmoothing;
            m_sampleTime = e;
            m_sampleDone = qint64(done);
        }

        const quint64 left = remaining - current;
        if (left == 0) {
            m_estimateState = EstimateState::Computed;
        } else if (m_estimating && m_rate > 0) {
            const quint64 seconds = left / quint64(m_rate) + 1;
            m_secondsLeft = int(qMin<quint64>(seconds, INT_MAX));
            m_estimateState = EstimateState::Computed;
        } else {
            m_estimateState = EstimateState::Unknown;
        }
    } else {
        m_estimateState = EstimateState::Computed;
    }

    ui->progBarMain->setValue(int(value));
    showEstimate();
}

QString VYRProgressDialog::estimateText(int secondsLeft)
{
    int number = secondsLeft;
    QString unit = tr("seconds");
    if (secondsLeft >= 3600) {
        number = secondsLeft / 3600;
        unit = tr("hours");
    } else if (secondsLeft >= 60) {
        number = secondsLeft / 60;
        unit = tr("minutes");
    }
    return QStringLiteral("%1    %2 %3").arg(tr("Estimated Time to Complete:")).arg(number).arg(unit);
}

void VYRProgressDialog::showEstimate()
{
    switch (m_estimateState) {
    case EstimateState::Form:
        break;
    case EstimateState::Reset:
        ui->lblEstimate->setText(
            QStringLiteral("%1    0 %2").arg(tr("Estimated Time to Complete:"), tr("minutes")));
        break;
    case EstimateState::Unknown:
        ui->lblEstimate->setText(tr("Estimated Time to Complete:"));
        break;
    case EstimateState::Computed:
        ui->lblEstimate->setText(estimateText(m_secondsLeft));
        break;
    }
}

void VYRProgressDialog::show()
{
    setWindowModality(Qt::NonModal);
    QDialog::show();

    const int h = height();
    if (m_openDialogs) {
        for (VYRProgressDialog *dialog : qAsConst(*m_openDialogs)) {
            dialog->setGeometry(dialog->geometry().translated(0, -(h / 2)));
            dialog->repaint();
        }
        if (!m_openDialogs->isEmpty())
            setGeometry(QRect(m_openDialogs->last()->geometry().translated(0, h + 2).topLeft(), size()));
        if (!m_openDialogs->contains(this))
            m_openDialogs->append(this);
    }
}

void VYRProgressDialog::cancel()
{
    LOG_D << "progress dialog canceled";
    m_canceled = true;
    emit canceled();
}

void VYRProgressDialog::reject()
{
    if (!m_canceled)
        cancel();
    QDialog::reject();
}

void VYRProgressDialog::on_btnCancel_released()
{
    cancel();
}

void VYRProgressDialog::reset()
{
    m_labelsSet = true;
    m_information.clear();
    m_fileName.clear();
    ui->lblInformation->clear();
    ui->lblFileName->clear();
    ui->lblFilePercent->clear();
    m_estimateState = EstimateState::Reset;
    showEstimate();
    ui->progBarMain->setValue(0);
    m_canceled = false;
    m_secondsLeft = 0;
    m_totalSize = 0;
    m_bytesRemaining = 0;
    m_fileSize = 0;
    m_showPercent = false;
    m_estimating = false;
    m_sampleTime = 0;
    m_sampleDone = 0;
    m_clock = clockSource() ? clockSource() : ClockSource(systemClock);
    m_clockStart = m_clock();
}

void VYRProgressDialog::crypto_progress(int percent)
{
    if (isVisible())
        setProgress(percent);
}

void VYRProgressDialog::crypto_Message(QString message)
{
    Q_UNUSED(message)
    m_errorReported = true;
}

void VYRProgressDialog::crypto_AccessDeny_Message(QString message)
{
    Q_UNUSED(message)
    m_accessDenyReported = true;
}

void VYRProgressDialog::retranslate()
{
    const QString percent = ui->lblFilePercent->text();
    ui->retranslateUi(this);
    if (m_labelsSet) {
        ui->lblInformation->setText(m_information);
        ui->lblFileName->setText(m_fileName);
    }
    ui->lblFilePercent->setText(percent);
    showEstimate();
}

void VYRProgressDialog::fitTexts()
{
    // The drawn size holds while the texts fit in it; a text that needs more
    // room widens or heightens the dialog, which then keeps that size so that
    // it does not jump about as file names change. The button's style sheet gives it a minimum width below its text's, and
    // a layout squeezes a widget down to its minimum.
    ui->btnCancel->setMinimumWidth(ui->btnCancel->sizeHint().width());
    const QSize need = layout()->totalMinimumSize().expandedTo(m_formSize);
    setMinimumSize(need);
}

bool VYRProgressDialog::event(QEvent *e)
{
    const bool result = QDialog::event(e);
    // Fonts and the button's style sheet are final once the dialog is shown;
    // a label whose text changed asks for a new layout.
    if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
        fitTexts();
    return result;
}

void VYRProgressDialog::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}

void VYRProgressDialog::closeEvent(QCloseEvent *e)
{
    // The window manager's close is the user's; the owner's close() after
    // the run only hides the dialog.
    if (e->spontaneous()) {
        QDialog::closeEvent(e);
        return;
    }
    e->accept();
    setResult(QDialog::Rejected);
}

void connectToMainWindow(VYRProgressDialog *dialog, MainWindowServices *mainWindow)
{
    if (!dialog || !mainWindow)
        return;
    // Locking hides the dialog but does not stop the work it shows: the main
    // window unloads the vaults once the work has ended.
    QObject::connect(mainWindow, &MainWindowServices::appLocked, dialog, &QWidget::hide);
}
