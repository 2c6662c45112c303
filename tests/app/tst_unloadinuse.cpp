// A vault unloaded while programs still use its mount (SIGTERM, Exit, Lock):
// the window in a child process with the vault mounted, writers creating,
// writing, syncing and closing files through the drive, a shell listing the
// mount from inside it, and a file closed just before. The unload ends
// without a crash and without a second mount, leaves nothing mounted, and
// every file a writer was told was written is in the vault afterwards.

#include "appglobals.h"
#include "childwindow.h"
#include "dokanlayer.h"
#include "exitsignals.h"
#include "testfiles.h"
#include "vyrsettings.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMutex>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char childVariable[] = "VYR_TEST_UNLOAD_CHILD";

using ChildWindow::frozenClock;
using ChildWindow::say;
using ChildWindow::setMountType;

// The window logged in with "Home" mounted; the clock stands still, so only
// the unload saves what comes through the drive. Lines on stdin ask for the
// lock ("lock") or the exit of the File menu ("exit").
int runWindow(int argc, char **argv, const QString &base)
{
    QApplication app(argc, argv);
    ExitSignals exitSignals;
    if (!exitSignals.install())
        return 3;
    ExitSignals::setLastResort(dokanDetachAll);
    WindowFixture f;
    f.setUpOnce();
    if (!f.setUp(base))
        return 3;
    setMountType(f, 1);
    if (!f.makeVault(QStringLiteral("Home"), base + QStringLiteral("/vaults/home")))
        return 3;
    f.start();
    f.window->endOnRequest(&exitSignals);
    f.attempt(WindowFixture::password());
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    if (f.window->form()->centralStackedWidget->currentIndex() != 1 || !vault || vault->save() != 0)
        return 4;
    const QString mountPoint = vault->getMountPath();
    if (!dokanIsMountPoint(mountPoint))
        return 4;
    VYRVault::setClock(frozenClock);
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, f.window, [&f, &commands] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            commands.setEnabled(false);
            return;
        }
        const QByteArray command = QByteArray(buffer, int(n)).trimmed();
        if (command == "lock") {
            f.window->on_actionLock_triggered();
            say("LOCKED");
        } else if (command == "exit") {
            f.window->on_actionExit_triggered();
        }
    });
    f.window->show();
    say("READY " + QFile::encodeName(mountPoint));
    const int result = app.exec();
    delete f.window;
    f.window = nullptr;
    if (const int signal = ExitSignals::receivedSignal())
        ExitSignals::endBySignal(signal);
    return result;
}

// What a writer was told was written: a path inside the vault and its content.
struct Written
{
    QString path;
    QByteArray content;
};

// Creates, writes, syncs and closes files in a folder of its own until told
// to stop or until the drive answers with an error.
class Writers
{
public:
    Writers(const QString &mountPoint, int count) : m_mountPoint(mountPoint)
    {
        for (int t = 0; t < count; ++t) {
            const QString folder = QStringLiteral("/w%1").arg(t);
            if (::mkdir(QFile::encodeName(mountPoint + folder).constData(), 0700) != 0)
                continue;
            m_threads.emplace_back([this, folder, t] { write(folder, t); });
        }
    }
    ~Writers() { stop(); }
    void stop()
    {
        m_stop.store(true);
        for (std::thread &thread : m_threads) {
            if (thread.joinable())
                thread.join();
        }
    }
    int written() const { return m_count.load(); }
    QList<Written> files()
    {
        QMutexLocker locker(&m_mutex);
        return m_files;
    }
    void add(const Written &file)
    {
        QMutexLocker locker(&m_mutex);
        m_files.append(file);
        ++m_count;
    }

private:
    void write(const QString &folder, int t)
    {
        for (int n = 0; !m_stop.load(); ++n) {
            const QString path = folder + QStringLiteral("/f%1.txt").arg(n);
            const QByteArray content = QByteArray("writer ") + QByteArray::number(t) + " file "
                                       + QByteArray::number(n) + QByteArray(n % 7 * 500, char('a' + t));
            const int fd = ::open(QFile::encodeName(m_mountPoint + path).constData(),
                                  O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (fd < 0)
                return;
            const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size()
                            && ::fsync(fd) == 0;
            if (::close(fd) != 0 || !ok)
                return;
            add({path, content});
        }
    }

    QString m_mountPoint;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    QMutex m_mutex;
    QList<Written> m_files;
};

// Mounts in this namespace below folder.
QStringList mountsBelow(const QString &folder)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QStringList found;
    if (!table.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no mount table)")};
    const QByteArray prefix = QFile::encodeName(folder).replace(" ", "\\040") + '/';
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && fields.at(4).startsWith(prefix))
            found << QString::fromUtf8(fields.at(4));
    }
    return found;
}

} // namespace

class TestUnloadInUse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void unloadWithTheMountInUse_data();
    void unloadWithTheMountInUse();

private:
    QByteArray waitForLine(QProcess *child, const QByteArray &prefix, int timeoutMs);

    QTemporaryDir m_dir;
    int m_round = 0;
    QByteArray m_output;
};

void TestUnloadInUse::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestUnloadInUse::cleanup()
{
    for (QProcess *p : findChildren<QProcess *>()) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    // A child that died leaves its mount dead; it goes with the test.
    for (const QString &mountPoint : mountsBelow(m_dir.path()))
        ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
}

QByteArray TestUnloadInUse::waitForLine(QProcess *child, const QByteArray &prefix, int timeoutMs)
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

void TestUnloadInUse::unloadWithTheMountInUse_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("SIGTERM") << "signal";
    QTest::newRow("Exit") << "exit";
    QTest::newRow("Lock") << "lock";
}

void TestUnloadInUse::unloadWithTheMountInUse()
{
    QFETCH(QString, how);
    if (!dokanAvailable())
        QSKIP("FUSE (/dev/fuse) is not usable here");
    for (int round = 0; round < 3; ++round) {
        const QString base = QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/') + QString::number(++m_round);
        QDir().mkpath(base + QStringLiteral("/home"));
        auto *child = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(childVariable), base);
        env.insert(QStringLiteral("HOME"), base + QStringLiteral("/home"));
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::SeparateChannels);
        m_output.clear();
        child->start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child->waitForStarted());
        const QString mountPoint = QFile::decodeName(waitForLine(child, "READY", 120000).trimmed());
        QVERIFY2(!mountPoint.isEmpty(), (m_output + child->readAllStandardError().right(4000)).constData());

        // A shell lists the mount from inside it: the drive is busy when
        // it goes, as with a terminal or a file manager there.
        auto *lister = new QProcess(this);
        lister->setWorkingDirectory(mountPoint);
        lister->start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                             QStringLiteral("while ls -la . >/dev/null 2>&1; do :; done")});
        QVERIFY(lister->waitForStarted());
        Writers writers(mountPoint, 3);
        QTRY_VERIFY_WITH_TIMEOUT(writers.written() >= 30, 60000);
        const QByteArray last = "closed just before the " + how.toUtf8();
        QVERIFY(TestFiles::writeAll(mountPoint + QStringLiteral("/last.txt"), last));

        if (how == QLatin1String("signal"))
            QCOMPARE(::kill(pid_t(child->processId()), SIGTERM), 0);
        else
            child->write(how.toUtf8() + '\n');
        if (how == QLatin1String("lock")) {
            QVERIFY2(!waitForLine(child, "LOCKED", 60000).isEmpty(), child->readAllStandardError().right(4000).constData());
            QVERIFY(mountsBelow(base).isEmpty());
            child->write("exit\n");
        }
        QVERIFY(child->waitForFinished(60000));
        writers.stop();
        // The log is on standard output.
        const QByteArray log = m_output + child->readAllStandardOutput();
        const QByteArray errors = log.right(1500) + child->readAllStandardError().right(6000);
        if (how == QLatin1String("signal")) {
            // Ended by the signal, as its sender expects; not by another one.
            QVERIFY2(child->exitStatus() == QProcess::CrashExit && child->exitCode() == SIGTERM,
                     errors.right(4000).constData());
        } else {
            QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0,
                     errors.right(4000).constData());
        }
        QVERIFY2(log.count("Starting dokan drive on") == 1, errors.constData());
        QVERIFY2(mountsBelow(base).isEmpty(), qPrintable(mountsBelow(base).join(QLatin1Char(' '))));
        lister->kill();
        lister->waitForFinished(5000);

        // A fresh load has every file a writer was told was written.
        WindowFixture f;
        ChildWindow::startAgain(f, base);
        f.attempt(WindowFixture::password());
        QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
        const QString scratch = base + QStringLiteral("/scratch");
        QCOMPARE(vaultFileContent(QStringLiteral("Home/last.txt"), scratch), last);
        const QList<Written> files = writers.files();
        QVERIFY(files.size() >= 30);
        for (const Written &file : files) {
            const QString itemPath = QStringLiteral("Home") + file.path;
            QVERIFY2(VYRFileSystem::instance()->getItemByPath(itemPath), qPrintable(itemPath));
        }
        QCOMPARE(vaultFileContent(QStringLiteral("Home") + files.last().path, scratch), files.last().content);
        f.tearDown();
        cleanup();
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(childVariable))
        return runWindow(argc, argv, qEnvironmentVariable(childVariable));
    QApplication app(argc, argv);
    TestUnloadInUse test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unloadinuse.moc"
