#pragma once

#include <QDialog>
#include <QList>
#include <QScopedPointer>

#include <functional>

namespace Ui {
class VYRProgressDialog;
}

class MainWindowServices;

// Progress of one bulk encryption, extraction or copy run, with an estimate
// of the time left. Dialogs shown at the same time stack one below the other
// through the owner's list of open progress dialogs.
class VYRProgressDialog : public QDialog
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; only differences are used.
    using ClockSource = std::function<qint64()>;

    VYRProgressDialog(QWidget *parent, QList<VYRProgressDialog *> *openDialogs);
    ~VYRProgressDialog() override;

    // Replaces the clock of every dialog (tests); an empty source restores
    // the system's monotonic clock. Takes effect at the next reset().
    static void setClockSource(ClockSource source);

    void setTotalSize(qint64 size);
    // The total minus the bytes of the files already finished.
    void setBytesRemaining(qint64 bytes);
    qint64 bytesRemaining() const { return m_bytesRemaining; }
    void setFileSize(qint64 size);
    void setShowPercent(bool show);
    void setLabels(const QString &information, const QString &fileName);
    void setValue(int value);
    // p is the percentage of the current file.
    void setProgress(int p);

    bool cancelRequested() const { return m_canceled; }
    bool cryptoErrorSeen() const { return m_errorReported; }
    bool accessDeniedSeen() const { return m_accessDenyReported; }
    int secondsLeft() const { return m_secondsLeft; }
    // False until the run has done enough to estimate from; the label then
    // names no time.
    bool hasEstimate() const { return m_estimating; }
    qint64 rate() const { return m_rate; }

    // "%1    %2 %3" for a number of seconds left.
    static QString estimateText(int secondsLeft);

signals:
    void canceled();

public slots:
    void show();
    void cancel();
    void reset();
    void crypto_progress(int percent);
    void crypto_Message(QString message);
    void crypto_AccessDeny_Message(QString message);
    // Escape and the window's close button (and locking) act as Cancel, so
    // a run never goes on behind a hidden dialog.
    void reject() override;

private slots:
    void on_btnCancel_released();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    enum class EstimateState { Form, Reset, Unknown, Computed };

    qint64 elapsed() const;
    void showEstimate();
    void fitTexts();
    void retranslate();

    bool m_errorReported = false;
    bool m_accessDenyReported = false;
    QScopedPointer<Ui::VYRProgressDialog> ui;
    bool m_canceled = false;
    int m_secondsLeft = 0;
    qint64 m_totalSize = 0;
    qint64 m_bytesRemaining = 0;
    qint64 m_fileSize = 0;
    qint64 m_rate = 1500000;
    qint64 m_clockStart = 0;
    ClockSource m_clock;
    // The rate comes from this run's own bytes and time once it has done
    // enough of both, and is then smoothed over later samples.
    bool m_estimating = false;
    qint64 m_sampleTime = 0;
    qint64 m_sampleDone = 0;
    bool m_showPercent = false;
    QList<VYRProgressDialog *> *m_openDialogs;

    // What the labels hold, so a change of language keeps the run's texts.
    bool m_labelsSet = false;
    QSize m_formSize; // as drawn in the form
    QString m_information;
    QString m_fileName;
    EstimateState m_estimateState = EstimateState::Form;
};

// Locking the application rejects the dialog, which cancels its run.
void connectToMainWindow(VYRProgressDialog *dialog, MainWindowServices *mainWindow);
