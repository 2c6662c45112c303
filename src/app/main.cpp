#include "languages.h"
#include "mainwindow.h"

#include <QApplication>
#include <QSplashScreen>

#include <ctime>

int main(int argc, char *argv[])
{
    // Without TZ glibc reads the zone file again for every local time, and
    // loading a vault index converts many of them.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
    QCoreApplication::setOrganizationName(QStringLiteral("VYR Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYRBrendle"));

    int result = 0;
    QApplication app(argc, argv);
    {
        QSplashScreen splash(QPixmap(QStringLiteral(":/res/vault_splash.png")));
        if (!splash.pixmap().isNull())
            splash.show();
        MainWindow::wait(1000);

        auto *window = new MainWindow;
        window->aborted = window->init() != 0;
        if (!window->aborted) {
            splash.close();
            window->show();
            result = app.exec();
        }
        delete window;
    }
    return result;
}
