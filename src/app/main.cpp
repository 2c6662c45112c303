#include "dokanlayer.h"
#include "exitsignals.h"
#include "mainwindow.h"
#include "memoryguard.h"

#include <QApplication>
#include <QSplashScreen>

#include <cstdio>
#include <ctime>

int main(int argc, char *argv[])
{
    // Before any key exists: no other process of the user may read this
    // one's memory, and a crash writes no core image holding keys.
    if (!MemoryGuard::protectProcess())
        std::fputs("the process could not be made undumpable\n", stderr);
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
    // Logout, shutdown, a closed terminal or Ctrl+C end the program the way
    // Exit does; should that hang, no mount is left dead behind it.
    ExitSignals exitSignals;
    exitSignals.install();
    ExitSignals::setLastResort(dokanDetachAll);
    {
        QSplashScreen splash(QPixmap(QStringLiteral(":/res/vault_splash.png")));
        if (!splash.pixmap().isNull())
            splash.show();
        MainWindow::wait(1000);

        auto *window = new MainWindow;
        window->endOnRequest(&exitSignals);
        window->aborted = window->init() != 0;
        if (!window->aborted && !window->exitRequested()) {
            splash.close();
            window->show();
            result = app.exec();
        }
        delete window;
    }
    // Whoever sent the signal sees that it ended the program.
    if (const int signal = ExitSignals::receivedSignal())
        ExitSignals::endBySignal(signal);
    return result;
}
