// The signals that ask the program to end (logout, shutdown, a closed
// terminal, Ctrl+C): the window in a child process with a vault mounted, a
// file opened and a write through the drive not yet saved; the real program
// on its login page; and an exit that hangs.

#include "appglobals.h"
#include "childwindow.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "exitsignals.h"
#include "testfiles.h"
#include "vyrcryptothread.h"
#include "vyrfile.h"
#include "vyrsettings.h"
#include "windowfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

#include <poll.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const char childVariable[] = "VYR_TEST_SIGNALS_CHILD";
const char modeVariable[] = "VYR_TEST_SIGNALS_MODE";

using ChildWindow::frozenClock;
using ChildWindow::say;
using ChildWindow::setMountType;

// The window as the program runs it: logged in, the vault "Home" mounted,
// "doc.txt" opened in its program (a stand-in that only notes the copy),
// "drive.txt" written through the drive and not saved (the clock stands
// still, so the heartbeat's save never comes). Then it waits in the event
// loop, as the program does, until a signal ends it.
int runWindow(int argc, char **argv, const QString &base)
{
    QApplication app(argc, argv);
    ExitSignals exitSignals;
    if (!exitSignals.install())
        return 3;
    ExitSignals::setLastResort(dokanDetachAll);
    if (qEnvironmentVariableIsSet("VYR_TEST_SIGNALS_BOUND"))
        ExitSignals::setExitBoundMs(qEnvironmentVariableIntValue("VYR_TEST_SIGNALS_BOUND"));
    WindowFixture f;
    f.setUpOnce();
    if (!f.setUp(base))
        return 3;
    setMountType(f, 1);
    const QString source = base + QStringLiteral("/src/doc.txt");
    if (!TestFiles::writeAll(source, "opened"))
        return 3;
    if (!f.makeVault(QStringLiteral("Home"), base + QStringLiteral("/vaults/home")))
        return 3;
    f.start();
    f.window->endOnRequest(&exitSignals);
    f.attempt(WindowFixture::password());
    if (f.window->form()->centralStackedWidget->currentIndex() != 1)
        return 4;
    if (!f.window->encryptItems(QStringLiteral("Home"), {source}))
        return 4;
    auto *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/doc.txt")));
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    if (!file || !vault || vault->save() != 0)
        return 4;
    QString copy;
    MainWindow::setFileOpener([&copy](const QString &path) {
        copy = path;
        return true;
    });
    f.window->openFileInEditor(file);
    VYRVault::setClock(frozenClock);
    const QString mountPoint = vault->getMountPath();
    if (copy.isEmpty() || !dokanIsMountPoint(mountPoint)
        || !TestFiles::writeAll(mountPoint + QStringLiteral("/drive.txt"), "through the drive")
        || !vault->isModified())
        return 4;
    f.window->show();
    say("READY " + QFile::encodeName(mountPoint));
    say("COPY " + QFile::encodeName(copy));
    if (qEnvironmentVariableIsSet("VYR_TEST_SIGNALS_BOX")) {
        // A question waits for its answer in a loop of its own.
        MainWindow::setMessageAnswerer([](QMessageBox *) { say("BOX"); });
        QTimer::singleShot(0, f.window, [&f] {
            f.window->showMessage(QMessageBox::Question, QStringLiteral("VYR Brendle"), QStringLiteral("Go on?"),
                                  {QStringLiteral("Yes"), QStringLiteral("No")});
            say("ANSWERED");
        });
    }
    if (qEnvironmentVariableIsSet("VYR_TEST_SIGNALS_BLOCK")) {
        // The GUI thread waits for a share that never answers, from before
        // any signal comes; a signal interrupts the wait, which goes on.
        QTimer::singleShot(0, f.window, [] {
            say("BLOCKED");
            for (;;)
                ::poll(nullptr, 0, -1);
        });
    }
    const int result = app.exec();
    delete f.window;
    f.window = nullptr;
    if (const int signal = ExitSignals::receivedSignal())
        ExitSignals::endBySignal(signal);
    return result;
}

// An exit that never ends: the GUI thread is stuck once it has begun.
int runStuck(int argc, char **argv, int boundMs)
{
    QCoreApplication app(argc, argv);
    ExitSignals exitSignals;
    if (!exitSignals.install())
        return 3;
    ExitSignals::setExitBoundMs(boundMs);
    QObject::connect(&exitSignals, &ExitSignals::exitRequested, [] {
        ExitSignals::armDeadline();
        say("EXITING");
        for (;;)
            ::pause();
    });
    say("READY");
    return app.exec();
}

} // namespace

class TestSignals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void signalRunsTheOrderlyExit_data();
    void signalRunsTheOrderlyExit();
    void blockedWindowStillEnds();
    void programEndsOrderlyOnSignal();
    void sessionEndSaves();
    void stuckExitStillEnds_data();
    void stuckExitStillEnds();

private:
    QProcess *startChild(const QString &mode, const QString &base, const QStringList &more = {});
    // The next line the child writes that starts with prefix, without it.
    QByteArray waitForLine(QProcess *child, const QByteArray &prefix, int timeoutMs);
    QByteArray vaultContent(WindowFixture &f, const QString &itemPath);

    QTemporaryDir m_dir;
    int m_round = 0;
    QStringList m_mountPoints;
    QByteArray m_output;
};

void TestSignals::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSignals::cleanup()
{
    // A child killed outright leaves its mount dead; it goes with the test.
    for (const QString &mountPoint : qAsConst(m_mountPoints)) {
        if (dokanIsMountPoint(mountPoint))
            ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    }
    m_mountPoints.clear();
    for (QProcess *p : findChildren<QProcess *>()) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
}

QProcess *TestSignals::startChild(const QString &mode, const QString &base, const QStringList &more)
{
    auto *p = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(childVariable), base);
    env.insert(QLatin1String(modeVariable), mode);
    // The mount folders go below this home.
    env.insert(QStringLiteral("HOME"), base + QStringLiteral("/home"));
    QDir().mkpath(base + QStringLiteral("/home"));
    for (int i = 0; i + 1 < more.size(); i += 2)
        env.insert(more.at(i), more.at(i + 1));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    m_output.clear();
    p->start(QCoreApplication::applicationFilePath(), QStringList());
    return p;
}

QByteArray TestSignals::waitForLine(QProcess *child, const QByteArray &prefix, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        while (child->canReadLine()) {
            const QByteArray line = child->readLine().trimmed();
            m_output += line + '\n';
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).trimmed() + ' ';
        }
        if (child->state() == QProcess::NotRunning)
            break;
        child->waitForReadyRead(200);
    }
    return QByteArray();
}

QByteArray TestSignals::vaultContent(WindowFixture &f, const QString &itemPath)
{
    const QString scratch = f.base + QStringLiteral("/scratch");
    return vaultFileContent(itemPath, scratch);
}

void TestSignals::signalRunsTheOrderlyExit_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("boxOpen");
    // A second signal while the exit runs, and how long after the first.
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("afterMs");
    QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM) << false << 0 << 0;
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP) << false << 0 << 0;
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << false << 0 << 0;
    QTest::newRow("SIGTERM with a question open") << int(SIGTERM) << true << 0 << 0;
    QTest::newRow("session end: SIGTERM, SIGHUP") << int(SIGTERM) << false << int(SIGHUP) << 5;
    QTest::newRow("terminal closed, then session end") << int(SIGHUP) << false << int(SIGTERM) << 20;
    QTest::newRow("SIGTERM twice") << int(SIGTERM) << false << int(SIGTERM) << 10;
}

void TestSignals::signalRunsTheOrderlyExit()
{
    QFETCH(int, signal);
    QFETCH(bool, boxOpen);
    QFETCH(int, second);
    QFETCH(int, afterMs);
    if (!dokanAvailable())
        QSKIP("FUSE (/dev/fuse) is not usable here");
    const QString base = QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/') + QString::number(++m_round);
    QStringList more;
    if (boxOpen)
        more << QStringLiteral("VYR_TEST_SIGNALS_BOX") << QStringLiteral("1");
    QProcess *child = startChild(QStringLiteral("window"), base, more);
    QVERIFY(child->waitForStarted());
    const QString mountPoint = QFile::decodeName(waitForLine(child, "READY", 120000).trimmed());
    QVERIFY2(!mountPoint.isEmpty(), (m_output + child->readAllStandardError().right(4000)).constData());
    m_mountPoints << mountPoint;
    const QString copy = QFile::decodeName(waitForLine(child, "COPY", 10000).trimmed());
    QVERIFY(!copy.isEmpty());
    QVERIFY(dokanIsMountPoint(mountPoint));
    QVERIFY(QFileInfo::exists(copy));
    const QString settings = base + QStringLiteral("/data/VYRBrendle Settings");
    QVERIFY(QFileInfo::exists(settings + QStringLiteral("/lock")));
    if (boxOpen)
        QVERIFY(!waitForLine(child, "BOX", 30000).isEmpty());

    QCOMPARE(::kill(pid_t(child->processId()), signal), 0);
    if (second != 0) {
        ::usleep(useconds_t(afterMs) * 1000);
        QCOMPARE(::kill(pid_t(child->processId()), second), 0);
    }
    if (boxOpen) {
        // The box goes and the frame that asked returns before the exit.
        QVERIFY(!waitForLine(child, "ANSWERED", 30000).isEmpty());
    }
    QVERIFY(child->waitForFinished(60000));
    const QByteArray errors = child->readAllStandardError();
    // It ends by the signal, as its sender expects.
    QVERIFY2(child->exitStatus() == QProcess::CrashExit, errors.right(4000).constData());
    QCOMPARE(child->exitCode(), signal);
    QVERIFY2(!dokanIsMountPoint(mountPoint), errors.right(4000).constData());
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/lock")));

    // A fresh load has the write made through the drive.
    WindowFixture f;
    ChildWindow::startAgain(f, base);
    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(vaultContent(f, QStringLiteral("Home/drive.txt")), QByteArray("through the drive"));
    QCOMPARE(vaultContent(f, QStringLiteral("Home/doc.txt")), QByteArray("opened"));
    f.tearDown();
}

void TestSignals::blockedWindowStillEnds()
{
    // The GUI thread is stuck before the signal comes: the orderly exit
    // never begins, the bound ends the process and detaches the mount. The
    // write not yet saved is lost; the decrypted copy stays until the next
    // start wipes it.
    if (!dokanAvailable())
        QSKIP("FUSE (/dev/fuse) is not usable here");
    const QString base = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/blocked");
    QProcess *child = startChild(QStringLiteral("window"), base,
                                 {QStringLiteral("VYR_TEST_SIGNALS_BLOCK"), QStringLiteral("1"),
                                  QStringLiteral("VYR_TEST_SIGNALS_BOUND"), QStringLiteral("3000")});
    QVERIFY(child->waitForStarted());
    const QString mountPoint = QFile::decodeName(waitForLine(child, "READY", 120000).trimmed());
    QVERIFY2(!mountPoint.isEmpty(), (m_output + child->readAllStandardError().right(4000)).constData());
    m_mountPoints << mountPoint;
    const QString copy = QFile::decodeName(waitForLine(child, "COPY", 10000).trimmed());
    QVERIFY(!waitForLine(child, "BLOCKED", 30000).isEmpty());
    QCOMPARE(::kill(pid_t(child->processId()), SIGTERM), 0);
    ::usleep(5000);
    QCOMPARE(::kill(pid_t(child->processId()), SIGHUP), 0);
    QVERIFY2(child->waitForFinished(60000), "the bound did not end a blocked exit");
    const QByteArray errors = child->readAllStandardError();
    QVERIFY2(child->exitStatus() == QProcess::CrashExit, errors.right(4000).constData());
    QCOMPARE(child->exitCode(), int(SIGTERM));
    QVERIFY(errors.contains("did not end in time"));
    // No dead mount: the folder answers again.
    QVERIFY(!dokanIsMountPoint(mountPoint));
    QVERIFY(QFileInfo(mountPoint).isDir());
    QVERIFY(QFileInfo::exists(copy));

    WindowFixture f;
    ChildWindow::startAgain(f, base);
    QVERIFY(!QFileInfo::exists(copy));
    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(vaultContent(f, QStringLiteral("Home/doc.txt")), QByteArray("opened"));
    f.tearDown();
}

void TestSignals::programEndsOrderlyOnSignal()
{
    // The real program, on the login page of an installed copy.
    const QString home = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/program");
    const QString settings = home + QStringLiteral("/.local/share/VYR Security BV/VYRBrendle/VYRBrendle Settings");
    QVERIFY(QDir().mkpath(settings));
    VYRSettings installed;
    installed.setFileName(settings + QStringLiteral("/config.dat"));
    QCOMPARE(installed.write(), 0);
    QCOMPARE(VYRFileSystem::instance()->saveToFile(settings + QStringLiteral("/filesystem.dat"),
                                                   VYRKey(QStringLiteral("pw"), false)),
             0);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("TMPDIR"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VYR_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());
    // The lock is taken when the start is half-way; the window follows.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(settings + QStringLiteral("/lock")), 60000);
    QTest::qWait(2000);
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::CrashExit, program.readAll().right(4000).constData());
    // The exit of the File menu: the settings stored, the lock released.
    QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/lock")));
    VYRSettings stored;
    stored.setFileName(settings + QStringLiteral("/config.dat"));
    QCOMPARE(stored.read(), 0);
    QVERIFY(!stored.value(QStringLiteral("comp_splitterSizes")).toByteArray().isEmpty());
}

void TestSignals::sessionEndSaves()
{
    // What the session manager's commit request runs: the changes are on
    // the disk before the session ends, whatever follows.
    const QString base = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/session");
    WindowFixture f;
    f.setUpOnce();
    QVERIFY(f.setUp(base));
    QVERIFY(f.makeVault(QStringLiteral("Home"), base + QStringLiteral("/vaults/home")));
    f.start();
    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault);
    VYRVault::setClock(frozenClock);
    auto thaw = qScopeGuard([] { VYRVault::setClock(nullptr); });
    QVERIFY(vault->addFolder(QStringLiteral("made before the end")));
    QVERIFY(vault->isModified());
    f.window->saveForSessionEnd();
    QVERIFY(!vault->isModified());
    VYRVault fresh(nullptr, QString(), vault->getPhysicalPath_imp(), 1, vault->getKey());
    QCOMPARE(fresh.readVaultVersion(), 0);
    QCOMPARE(fresh.load(), 0);
    QVERIFY(fresh.findChild(QStringLiteral("made before the end")));
    f.tearDown();
}

void TestSignals::stuckExitStillEnds_data()
{
    // Signals after the first SIGTERM, the last one deciding how it ends.
    QTest::addColumn<QList<int>>("more");
    QTest::addColumn<int>("boundMs");
    QTest::newRow("Ctrl+C again") << QList<int>{SIGINT} << 600000;
    QTest::newRow("a second SIGTERM waits for the bound") << QList<int>{SIGTERM} << 1500;
    QTest::newRow("SIGHUP after SIGTERM waits for the bound") << QList<int>{SIGHUP} << 1500;
    QTest::newRow("SIGHUP, then SIGTERM a third time") << QList<int>{SIGHUP, SIGTERM} << 1500;
    QTest::newRow("the exit's time bound") << QList<int>() << 1500;
}

void TestSignals::stuckExitStillEnds()
{
    QFETCH(QList<int>, more);
    QFETCH(int, boundMs);
    QProcess *child = startChild(QStringLiteral("stuck"), m_dir.path(),
                                 {QStringLiteral("VYR_TEST_SIGNALS_BOUND"), QString::number(boundMs)});
    QVERIFY(child->waitForStarted());
    QVERIFY(!waitForLine(child, "READY", 60000).isEmpty());
    QCOMPARE(::kill(pid_t(child->processId()), SIGTERM), 0);
    QVERIFY(!waitForLine(child, "EXITING", 30000).isEmpty());
    for (const int signal : more) {
        // Stuck: it does not end by itself.
        QVERIFY(!child->waitForFinished(300));
        QCOMPARE(::kill(pid_t(child->processId()), signal), 0);
    }
    QVERIFY(child->waitForFinished(30000));
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    const QByteArray errors = child->readAllStandardError();
    if (!more.isEmpty() && more.last() == SIGINT) {
        QCOMPARE(child->exitCode(), int(SIGINT));
        QVERIFY(errors.contains("asked again"));
    } else {
        // Only the bound ends it, with the signal that began the exit.
        QCOMPARE(child->exitCode(), int(SIGTERM));
        QVERIFY2(errors.contains("did not end in time"), errors.constData());
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(childVariable)) {
        const QString mode = qEnvironmentVariable(modeVariable);
        if (mode == QLatin1String("stuck"))
            return runStuck(argc, argv, qEnvironmentVariableIntValue("VYR_TEST_SIGNALS_BOUND"));
        return runWindow(argc, argv, qEnvironmentVariable(childVariable));
    }
    QApplication app(argc, argv);
    TestSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signals.moc"
