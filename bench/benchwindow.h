#pragma once

// The real main window on a temporary vault, as the window benchmarks
// drive it.

#include "windowfixture.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace BenchWindow {

// Sets the fixture up below base with the vault "Home", logs in and shows
// the window; false (with the reason on stderr) when any step fails.
inline bool start(WindowFixture &f, const QString &base)
{
    f.setUpOnce();
    if (!f.setUp(base + QStringLiteral("/home"))
        || !f.makeVault(QStringLiteral("Home"), base + QStringLiteral("/home/vaults/home"))) {
        std::fprintf(stderr, "cannot create the vault\n");
        return false;
    }
    f.start();
    f.attempt(WindowFixture::password());
    if (f.window->form()->centralStackedWidget->currentIndex() != 1) {
        std::fprintf(stderr, "login failed\n");
        return false;
    }
    f.window->show();
    QCoreApplication::processEvents();
    return true;
}

} // namespace BenchWindow
