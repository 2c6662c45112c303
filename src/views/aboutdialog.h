#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class AboutDialog;
}

// The product picture, name, version, release date, copyright line and the
// links to the licence terms and the maker's web site.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    // The addresses of the two links, from the build setting of the web site.
    static QString websiteUrl();
    static QString termsUrl();
    static QString versionText();

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();

protected:
    void changeEvent(QEvent *e) override;

private:
    void fill();

    QScopedPointer<Ui::AboutDialog> ui;
};
