#pragma once

#include "updatecheck.h"

#include <QDialog>
#include <QScopedPointer>

class VYRSettings;

namespace Ui {
class UpdateConfigDialog;
}

// How often the update check runs, and a check on demand.
class UpdateConfigDialog : public QDialog
{
    Q_OBJECT
public:
    // settings: the store read and written (the process-wide one when null).
    explicit UpdateConfigDialog(QWidget *parent = nullptr, VYRSettings *settings = nullptr);
    ~UpdateConfigDialog() override;

    // What a check on demand sends to the server.
    void setCheckContext(const UpdateCheck::Context &context) { m_context = context; }
    // The offer of the last check on demand.
    UpdateCheck::Offer lastOffer() const { return m_offer; }

    int selectedInterval = 0;

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();
    void confirmUpdate();

public slots:
    void onUpdate();

private slots:
    void on_btnCheckUpdateNow_clicked();
    void on_btnClose_clicked();
    void on_btnApply_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTexts();

    QScopedPointer<Ui::UpdateConfigDialog> ui;
    VYRSettings *m_settings;
    UpdateCheck::Context m_context;
    UpdateCheck::Offer m_offer;
};
