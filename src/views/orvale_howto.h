#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class orvale_howto;
}

// "4 ways to protect your files": the help page shown after login until the
// user ticks "Do not show again".
class orvale_howto : public QDialog
{
    Q_OBJECT
public:
    explicit orvale_howto(QWidget *parent = nullptr);
    ~orvale_howto() override;

    void setDoNotShowAgain(bool on);
    bool doNotShowAgain() const;

    // The main window's use after login: nothing while doNotShowHowTo is
    // true; otherwise the screen runs modally and, when it was accepted with
    // the box changed, doNotShowHowTo is stored and the settings written.
    // True when the screen was shown.
    static bool showAfterLogin(const QString &title);

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();

public slots:
    void on_btnNext_clicked();

private:
    QScopedPointer<Ui::orvale_howto> ui;
};
