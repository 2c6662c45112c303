#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class UpdateAvailableDialog;
}

// Shows the release note of an offered update; Update accepts and then
// starts the download.
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    void setReleaseNotes(const QString &text);

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();
    void Update();

private slots:
    void on_btnUpdate_clicked();
    void on_btnCancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTexts();

    QScopedPointer<Ui::UpdateAvailableDialog> ui;
    QString m_title;
};
