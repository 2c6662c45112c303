#pragma once

// Small pieces shared by the tests that run the window in a child process
// and talk with it line by line.

#include "appglobals.h"
#include "vyrsettings.h"
#include "windowfixture.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace ChildWindow {

// A clock that stands still: no heartbeat's save comes, so only the exit or
// the lock saves what reaches the vault.
inline qint64 frozenClock()
{
    return 1000000;
}

inline void setMountType(const WindowFixture &f, int type)
{
    VYRSettings store;
    store.setFileName(f.settingsDir() + QStringLiteral("/config.dat"));
    store.read();
    store.setValue(QStringLiteral("MountType"), type);
    store.write();
}

// One line to the parent, unbuffered, so that it arrives before a signal ends the child.
inline void say(const QByteArray &line)
{
    const QByteArray out = line + '\n';
    if (::write(STDOUT_FILENO, out.constData(), size_t(out.size())) < 0)
        ::_exit(5);
}

// The window started again, unmounted, on what a child left in base: the
// parent's look at what the child's exit kept.
inline void startAgain(WindowFixture &f, const QString &base)
{
    f.setUpOnce();
    f.base = base;
    qputenv("TMPDIR", QFile::encodeName(base + QStringLiteral("/tmp")));
    setMountType(f, 0);
    MountType.store(MountNone);
    f.start();
}

} // namespace ChildWindow
