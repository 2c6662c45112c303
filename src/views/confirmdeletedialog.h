#pragma once

#include "vyrdialog.h"

#include <QScopedPointer>

namespace Ui {
class ConfirmFileDeleteDialog;
}

class MainWindowServices;

// Asks whether files may be deleted, with the offer to stop asking.
class ConfirmFileDeleteDialog : public VYRDialog
{
    Q_OBJECT
public:
    explicit ConfirmFileDeleteDialog(QWidget *parent = nullptr);
    ~ConfirmFileDeleteDialog() override;

    bool doNotAsk() const;
    // Stores "DoNotAsk" = true and writes the settings file; false when the
    // file could not be written (the value is kept in memory all the same).
    bool saveDoNotAsk();

    // The main window's confirmation before a deletion: true at once when
    // the question is switched off, else whether the user answered Yes.
    // Locking the application rejects the question.
    static bool confirm(MainWindowServices *mainWindow);

    static QString windowTitleText();

public slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();

private:
    QScopedPointer<Ui::ConfirmFileDeleteDialog> ui;
    QWidget *mainWindow;
};
