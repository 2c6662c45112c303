// The program started as a user starts it: its own process, on a virtual X
// server with the xcb platform, closed through the window's close request.

#include "testfiles.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef VYR_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>

class TestExecutable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startSecondStartAndClose();

private:
    struct Window
    {
        quint32 id = 0;
        qint64 pid = 0;
        QString title;
    };
    QList<Window> windows();
    Window waitForWindow(qint64 pid, int timeoutMs);
    bool requestClose(quint32 window);
    // A window that is not mapped yet may miss the request: it is repeated.
    bool closeAndWait(quint32 window, QProcess *process);
    QProcess *startProgram();

    QTemporaryDir m_home;
    QProcess m_server;
    QByteArray m_display;
};

void TestExecutable::initTestCase()
{
#ifndef VYR_HAVE_XCB
    QSKIP("built without the X client library");
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("Xvfb, xwininfo or xprop is missing (./scripts/install-deps.sh installs them)");
    QVERIFY(m_home.isValid());
    // The server names its free display on the descriptor given.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
    QVERIFY(m_server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine() || m_server.state() != QProcess::Running, 20000);
    const QByteArray number = m_server.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), m_server.readAllStandardError().constData());
    m_display = ":" + number;
}

void TestExecutable::cleanupTestCase()
{
    // A failed check leaves programs running; they go before their server.
    for (QProcess *p : findChildren<QProcess *>()) {
        if (p != &m_server && p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    if (m_server.state() == QProcess::Running) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

QProcess *TestExecutable::startProgram()
{
    auto *p = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("TMPDIR"), m_home.path());
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
#if defined(__SANITIZE_ADDRESS__)
    // The platform plugin probes OpenGL through the X server, which loads
    // the system's software GL driver. That driver keeps a buffer that only
    // its own static data points to, and it is unloaded when the display
    // closes at exit: the leak checker then counts the buffer as leaked and
    // sets the exit code, and no suppression can name a module that is no
    // longer loaded. The program draws nothing with OpenGL, so the check
    // runs it without the probe.
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
#endif
#if defined(__SANITIZE_THREAD__)
    // This test is about how the program starts and ends; the thread
    // checker's reports of the program itself would change its exit code.
    env.insert(QStringLiteral("TSAN_OPTIONS"), env.value(QStringLiteral("TSAN_OPTIONS")) + QStringLiteral(" exitcode=0"));
#endif
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral(VYR_EXECUTABLE), QStringList());
    return p;
}

QList<TestExecutable::Window> TestExecutable::windows()
{
    QList<Window> found;
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), QString::fromLatin1(m_display),
                                            QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!tree.waitForFinished(5000))
        return found;
    static const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"VYR Brendle"));
    auto it = line.globalMatch(QString::fromUtf8(tree.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        Window w;
        w.id = m.captured(1).toUInt(nullptr, 16);
        QProcess props;
        props.start(QStringLiteral("xprop"), {QStringLiteral("-display"), QString::fromLatin1(m_display),
                                              QStringLiteral("-id"), m.captured(1),
                                              QStringLiteral("_NET_WM_PID"), QStringLiteral("_NET_WM_NAME")});
        if (!props.waitForFinished(5000))
            continue;
        const QString text = QString::fromUtf8(props.readAllStandardOutput());
        static const QRegularExpression pid(QStringLiteral("_NET_WM_PID\\(CARDINAL\\) = (\\d+)"));
        static const QRegularExpression name(QStringLiteral("_NET_WM_NAME\\(UTF8_STRING\\) = \"(.*)\""));
        w.pid = pid.match(text).captured(1).toLongLong();
        w.title = name.match(text).captured(1);
        found << w;
    }
    return found;
}

TestExecutable::Window TestExecutable::waitForWindow(qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        for (const Window &w : windows()) {
            if (w.pid == pid)
                return w;
        }
        QTest::qWait(200);
    }
    return Window();
}

bool TestExecutable::requestClose(quint32 window)
{
#ifdef VYR_HAVE_XCB
    xcb_connection_t *c = xcb_connect(m_display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    xcb_disconnect(c);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

bool TestExecutable::closeAndWait(quint32 window, QProcess *process)
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (!requestClose(window))
            return false;
        if (process->waitForFinished(500))
            return true;
    }
    return false;
}

// What a program that ended otherwise than with 0 wrote tells why: all of
// it, since a sanitizer's report comes last and is long, and a check's own
// message is cut short.
static void printIfFailed(const char *which, QProcess *process, QByteArray earlier)
{
    earlier += process->readAll();
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
        return;
    std::fprintf(stderr, "---- what the %s wrote (exit code %d) ----\n", which, process->exitCode());
    std::fwrite(earlier.constData(), 1, size_t(earlier.size()), stderr);
    std::fputs("\n---- end ----\n", stderr);
}

void TestExecutable::startSecondStartAndClose()
{
    const QString title = QStringLiteral("VYR Brendle\u2122");
    const QString settings =
        m_home.path() + QStringLiteral("/.local/share/VYR Security BV/VYRBrendle/VYRBrendle Settings");
    // An installed copy: the settings and the vault list exist, so the
    // login window opens and not the first-run wizard.
    QVERIFY(QDir().mkpath(settings));
    VYRSettings installed;
    installed.setFileName(settings + QStringLiteral("/config.dat"));
    QCOMPARE(installed.write(), 0);
    QCOMPARE(VYRFileSystem::instance()->saveToFile(settings + QStringLiteral("/filesystem.dat"),
                                                   VYRKey(QStringLiteral("pw"), false)),
             0);
    QProcess *first = startProgram();
    QVERIFY(first->waitForStarted());
    const Window main = waitForWindow(first->processId(), 30000);
    QVERIFY(main.id);
    QCOMPARE(main.title, title);

    // A second start on the same settings sees the lock, says so and ends.
    QProcess *second = startProgram();
    QVERIFY(second->waitForStarted());
    const Window box = waitForWindow(second->processId(), 30000);
    QByteArray secondOutput;
    QVERIFY(box.id);
    QCOMPARE(box.title, title);
    QTRY_VERIFY_WITH_TIMEOUT((secondOutput += second->readAll()).contains("Application already running")
                                 || second->state() != QProcess::Running, 10000);
    QVERIFY2(secondOutput.contains("Application already running"), secondOutput.constData());
    QVERIFY(closeAndWait(box.id, second));
    printIfFailed("second start", second, secondOutput);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);

    QVERIFY(QFileInfo::exists(settings + QStringLiteral("/lock")));

    // Closing the window ends the program with 0 and stores the settings.
    QVERIFY(closeAndWait(main.id, first));
    printIfFailed("first start", first, QByteArray());
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    VYRSettings stored;
    stored.setFileName(settings + QStringLiteral("/config.dat"));
    QCOMPARE(stored.read(), 0);
    QCOMPARE(stored.value(QStringLiteral("CheckUpdate")).toInt(), 1);
    QVERIFY(!stored.value(QStringLiteral("comp_splitterSizes")).toByteArray().isEmpty());
    QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/lock")));
}

QTEST_GUILESS_MAIN(TestExecutable)
#include "tst_executable.moc"
