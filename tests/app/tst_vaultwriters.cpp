// One vault folder and two instances with settings of their own (the copy on
// a flash drive and the installed one, or two computers on one share): one
// writes the vault, the other is told where it is open and waits.

#include "rendercheck.h"
#include "smalldisk.h"
#include "testfiles.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "vaultwriterlock.h"
#include "windowfixture.h"

#include <QApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char holderVariable[] = "VYR_TEST_VAULT_HOLDER_DATA";
const char replyMark[] = "@@";

void reply(const QString &text)
{
    std::cout << replyMark << text.toStdString() << std::endl;
}

// The other instance: its own settings folder (a copy of the test's), the
// same vault folder. It logs in, then does what the test writes to it, one
// command a line: "add <name>" (a file into the vault), "save", "lock",
// "exit".
int runHolder(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString data = qEnvironmentVariable(holderVariable);
    MainWindow::setMessageAnswerer([](QMessageBox *box) {
        std::cerr << "holder box: " << box->text().toStdString() << std::endl;
        box->reject();
    });
    MainWindow::setDelayFunction([](int) { QCoreApplication::processEvents(); });
    MainWindow::Locations where;
    where.dataLocation = data;
    where.documentsLocation = data + QStringLiteral("/docs");
    where.applicationFilePath = data + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    MainWindow::setLocations(where);
    auto *window = new MainWindow;
    if (window->init() != 0)
        return 3;
    window->form()->ledPassword->setText(WindowFixture::password());
    window->on_ledPassword_returnPressed();
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    reply(QStringLiteral("loaded %1").arg(vault && vault->isLoaded() ? 1 : 0));
    for (std::string line; std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line);
        if (command.startsWith(QLatin1String("add "))) {
            const QString source = data + QStringLiteral("/src/") + command.mid(4);
            const bool added = TestFiles::writeAll(source, command.toUtf8())
                               && window->encryptItems(QStringLiteral("Home"), {source});
            reply(QStringLiteral("added %1").arg(added ? 1 : 0));
        } else if (command == QLatin1String("save")) {
            VYRVault *home = WindowFixture::vaultNamed(QStringLiteral("Home"));
            reply(QStringLiteral("saved %1").arg(home && home->save() == 0 ? 1 : 0));
        } else if (command == QLatin1String("lock")) {
            window->on_actionLock_triggered();
            reply(QStringLiteral("locked"));
        } else if (command == QLatin1String("exit")) {
            break;
        }
    }
    delete window;
    return 0;
}

// The parent's end of the other instance.
class OtherInstance
{
public:
    // Through a wrapper (unshare) when one is given.
    bool start(const QString &data, const QStringList &wrapper = QStringList())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(holderVariable), data);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setReadChannel(QProcess::StandardOutput);
        if (wrapper.isEmpty())
            m_process.start(QCoreApplication::applicationFilePath(), QStringList());
        else
            m_process.start(wrapper.first(), wrapper.mid(1) << QCoreApplication::applicationFilePath());
        return m_process.waitForStarted(30000);
    }
    // The next reply, or an empty text when none came.
    QString next()
    {
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < 120000) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(QLatin1String(replyMark)))
                    return line.mid(int(qstrlen(replyMark)));
            }
            if (m_process.state() == QProcess::NotRunning)
                return QString();
            m_process.waitForReadyRead(100);
        }
        return QString();
    }
    QString ask(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        m_process.waitForBytesWritten(10000);
        return next();
    }
    bool finish()
    {
        m_process.write("exit\n");
        m_process.closeWriteChannel();
        return m_process.waitForFinished(120000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }
    void kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(30000);
    }
    ~OtherInstance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }

private:
    QProcess m_process;
};

// Whether a child may have namespaces of its own here.
bool namespacesPossible()
{
    return ::geteuid() == 0
           && QProcess::execute(QStringLiteral("unshare"),
                                {QStringLiteral("--uts"), QStringLiteral("--mount"), QStringLiteral("true")})
                  == 0;
}

// The other instance under another host name: this computer renamed while
// it ran.
QStringList renamedHost(const QString &name)
{
    return {QStringLiteral("unshare"), QStringLiteral("--uts"), QStringLiteral("--"), QStringLiteral("sh"),
            QStringLiteral("-c"), QStringLiteral("hostname \"$0\" && exec \"$@\""), name};
}

// The other instance with another boot id and this host name and machine
// id: a cloned computer that was not renamed.
QStringList clonedComputer(const QString &bootFile)
{
    return {QStringLiteral("unshare"), QStringLiteral("--uts"), QStringLiteral("--mount"), QStringLiteral("--"),
            QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("mount --bind \"$0\" /proc/sys/kernel/random/boot_id && exec \"$@\""), bootFile};
}

// A share whose locks stay on each client: flock answers, and a holder on
// another computer is not seen.
int passesNoLocks(int, int)
{
    return 0;
}

bool notLocal(int)
{
    return false;
}

QStringList treeOf(VYRItemContainer *container)
{
    QStringList names;
    if (!container)
        return names;
    for (VYRItem *child : container->children())
        names << child->getName();
    names.sort();
    return names;
}

} // namespace

class TestVaultWriters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondInstanceWaitsForTheFirst();
    void killedHolderIsTakenOver_data();
    void killedHolderIsTakenOver();
    void fullDiskLoadsWithoutWriting();
    void readOnlyFolderLoadsWithoutALock();
    void unwritableLockLoadsReadOnly();
    void cloneIsAskedAbout();
    void journalNotReplayedIsTold();
    void changedWhileOpen_data();
    void changedWhileOpen();
    void severalOpenThereAreToldInOneBox();
    void otherComputerIsAskedAbout_data();
    void otherComputerIsAskedAbout();
    void everyUnloadLetsGo_data();
    void everyUnloadLetsGo();

private:
    QString folder() const { return m_folder.isEmpty() ? f.base + QStringLiteral("/vaults/home") : m_folder; }
    // The vault folder on a small disk of its own (false: cannot be had here).
    bool onSmallDisk(SmallDisk &disk);
    // The vault "Home" and a copy of the settings for the other instance.
    bool prepare();
    QString holderData() const { return f.base + QStringLiteral("/other"); }
    bool login();
    // Checks each box for cut-off text and keeps a picture of it.
    void watchBoxes(const QString &picture);

    QTemporaryDir m_dir;
    QString m_folder;
    int m_round = 0;
    WindowFixture f;
    QStringList m_clipped;
};

void TestVaultWriters::initTestCase()
{
    QVERIFY(m_dir.isValid());
    f.setUpOnce();
}

void TestVaultWriters::init()
{
    QVERIFY(f.setUp(QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/') + QString::number(++m_round)));
    m_clipped.clear();
    m_folder.clear();
}

void TestVaultWriters::cleanup()
{
    Brendle::VaultWriterLock::setFlockFunction(nullptr);
    Brendle::VaultWriterLock::setReachCheck(nullptr);
    TestFiles::setImmutable(Brendle::VaultWriterLock::lockPath(folder()), false);
    f.inspect = nullptr;
    f.tearDown();
}

bool TestVaultWriters::prepare()
{
    if (!f.makeVault(QStringLiteral("Home"), folder()))
        return false;
    // The vault object of the set-up lets go of the folder.
    VYRFileSystem::instance()->unloadChildren();
    const QString settings = holderData() + QStringLiteral("/VYRBrendle Settings");
    QDir().mkpath(settings);
    for (const char *name : {"config.dat", "filesystem.dat"}) {
        if (!QFile::copy(f.settingsDir() + QLatin1Char('/') + QLatin1String(name),
                         settings + QLatin1Char('/') + QLatin1String(name)))
            return false;
    }
    return !QFileInfo::exists(Brendle::VaultWriterLock::lockPath(folder()));
}

bool TestVaultWriters::onSmallDisk(SmallDisk &disk)
{
    if (::geteuid() != 0 || !disk.mount(f.base + QStringLiteral("/small")))
        return false;
    m_folder = disk.path() + QStringLiteral("/home");
    return true;
}

bool TestVaultWriters::login()
{
    // The window before lets go of the settings folder.
    delete f.window;
    f.window = nullptr;
    f.start();
    f.attempt(WindowFixture::password());
    return f.window->form()->centralStackedWidget->currentIndex() == 1;
}

void TestVaultWriters::watchBoxes(const QString &picture)
{
    f.inspect = [this, picture](QMessageBox *box) {
        m_clipped += RenderCheck::clippedTexts(box);
        RenderCheck::saveScreenshot(box, picture);
    };
}

void TestVaultWriters::secondInstanceWaitsForTheFirst()
{
    QVERIFY(prepare());
    OtherInstance other;
    QVERIFY(other.start(holderData()));
    QCOMPARE(other.next(), QStringLiteral("loaded 1"));
    QCOMPARE(other.ask(QStringLiteral("add first.txt")), QStringLiteral("added 1"));
    // As a save of the other instance leaves them for a moment.
    QVERIFY(TestFiles::writeAll(folder() + QStringLiteral("/{0b5d2c1e-3f4a-4b6c-8d7e-9f0a1b2c3d4e}.tmp"), "saving"));
    QVERIFY(TestFiles::writeAll(folder() + QStringLiteral("/pendingindex.dat"), "v2\n"));
    const QStringList before = TestFiles::readTree(folder());

    // This instance is told where the vault is open and leaves it alone.
    watchBoxes(QStringLiteral("vault-open-here"));
    QVERIFY(login());
    const QStringList told = f.seen.filter(QStringLiteral("is open in another running copy"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QSysInfo::machineHostName()), qPrintable(told.first()));
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault);
    QVERIFY(!vault->isLoaded());
    const QString local = f.base + QStringLiteral("/src/second.txt");
    QVERIFY(TestFiles::writeAll(local, "second"));
    QVERIFY(!f.window->encryptItems(QStringLiteral("Home"), {local}));
    QCOMPARE(TestFiles::readTree(folder()), before);

    // Opening it again while it is open there: told again, nothing written.
    f.seen.clear();
    f.window->enterVault(vault);
    QCOMPARE(f.seen.filter(QStringLiteral("is open in another running copy")).size(), 1);
    QVERIFY(!vault->isLoaded());
    QCOMPARE(TestFiles::readTree(folder()), before);

    // Closed there (locked): opening it here loads it, with what was added there.
    QCOMPARE(other.ask(QStringLiteral("add third.txt")), QStringLiteral("added 1"));
    QCOMPARE(other.ask(QStringLiteral("lock")), QStringLiteral("locked"));
    f.seen.clear();
    f.window->enterVault(vault);
    QVERIFY2(f.seen.isEmpty(), qPrintable(f.seen.join('|')));
    QVERIFY(vault->isLoaded());
    QCOMPARE(Brendle::VaultWriterLock::holderOf(folder()).pid, QCoreApplication::applicationPid());
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {local}));
    // Now the other instance cannot have it.
    QCOMPARE(other.ask(QStringLiteral("add fourth.txt")), QStringLiteral("added 0"));
    QVERIFY(other.finish());

    // A fresh load has every file that either instance reported as added.
    f.window->on_actionLock_triggered();
    QVERIFY(!QFileInfo::exists(Brendle::VaultWriterLock::lockPath(folder())));
    QVERIFY(login());
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(treeOf(vault), QStringList({"first.txt", "inside Home", "second.txt", "third.txt"}));
}

void TestVaultWriters::severalOpenThereAreToldInOneBox()
{
    const QStringList others{QStringLiteral("Second"), QStringLiteral("Third")};
    for (const QString &name : others)
        QVERIFY(f.makeVault(name, f.base + QStringLiteral("/vaults/") + name.toLower()));
    QVERIFY(prepare());
    OtherInstance other;
    QVERIFY(other.start(holderData()));
    QCOMPARE(other.next(), QStringLiteral("loaded 1"));

    watchBoxes(QStringLiteral("vaults-open-here"));
    QVERIFY(login());
    const QStringList told = f.seen.filter(QStringLiteral("open in another running copy"));
    QCOMPARE(told.size(), 1);
    for (const QString &name : QStringList{QStringLiteral("Home")} + others)
        QVERIFY2(told.first().contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(told.first()));
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    QVERIFY(other.finish());
}

void TestVaultWriters::killedHolderIsTakenOver_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("room on the disk") << false << false;
    // Taken over without a second file, which a full disk would not take.
    QTest::newRow("full disk") << true << false;
    // The host renamed since: still this computer, not another one.
    QTest::newRow("host renamed since") << false << true;
}

void TestVaultWriters::killedHolderIsTakenOver()
{
    QFETCH(bool, fullDisk);
    QFETCH(bool, renamed);
    SmallDisk disk;
    if (fullDisk && !onSmallDisk(disk))
        QSKIP("a small tmpfs cannot be mounted here");
    if (renamed && !namespacesPossible())
        QSKIP("namespaces of its own cannot be had here");
    QVERIFY(prepare());
    OtherInstance other;
    QVERIFY(other.start(holderData(), renamed ? renamedHost(QStringLiteral("earlier-name")) : QStringList()));
    QCOMPARE(other.next(), QStringLiteral("loaded 1"));
    QCOMPARE(other.ask(QStringLiteral("add lost.txt")), QStringLiteral("added 1"));
    const Brendle::VaultWriterLock::Holder left = Brendle::VaultWriterLock::holderOf(folder());
    QVERIFY(left.known && left.thisComputer);
    QCOMPARE(left.computer, renamed ? QStringLiteral("earlier-name") : QSysInfo::machineHostName());
    QVERIFY(left.pid != QCoreApplication::applicationPid());
    other.kill();
    QCOMPARE(Brendle::VaultWriterLock::holderOf(folder()).pid, left.pid);
    if (fullDisk)
        QVERIFY(disk.fill());

    // Its process is gone: the lock is taken over without a question.
    QVERIFY(login());
    QVERIFY2(f.seen.isEmpty(), qPrintable(f.seen.join('|')));
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(Brendle::VaultWriterLock::holderOf(folder()).pid, QCoreApplication::applicationPid());
}

void TestVaultWriters::fullDiskLoadsWithoutWriting()
{
    SmallDisk disk;
    if (!onSmallDisk(disk))
        QSKIP("a small tmpfs cannot be mounted here");
    QVERIFY(prepare());
    QVERIFY(disk.fill());
    const QString lock = Brendle::VaultWriterLock::lockPath(folder());
    watchBoxes(QStringLiteral("vault-lock-disk-full"));
    QVERIFY(login());
    QCOMPARE(f.seen.filter(QStringLiteral("the disk it is on is full")).size(), 1);
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    f.inspect = nullptr;
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    QVERIFY(!QFileInfo::exists(lock));

    // Room again: another instance finds no lock and takes the vault.
    disk.empty();
    OtherInstance other;
    QVERIFY(other.start(holderData()));
    QCOMPARE(other.next(), QStringLiteral("loaded 1"));
    QCOMPARE(other.ask(QStringLiteral("add theirs.txt")), QStringLiteral("added 1"));
    f.seen.clear();
    vault->addFolder(QStringLiteral("ours"));
    QVERIFY(vault->save() != 0);
    QVERIFY2(vault->lastSaveError().contains(QStringLiteral("another running copy")), qPrintable(vault->lastSaveError()));
    QVERIFY(vault->isModified());
    QTRY_COMPARE(f.seen.filter(QStringLiteral("another running copy")).size(), 1);
    // Refused again, told once.
    QVERIFY(vault->save() != 0);
    QCoreApplication::processEvents();
    QCOMPARE(f.seen.filter(QStringLiteral("another running copy")).size(), 1);

    // Closed there: the lock is free, but the index is the other's.
    QVERIFY(other.finish());
    QVERIFY(!QFileInfo::exists(lock));
    QVERIFY(vault->save() != 0);
    QVERIFY2(vault->lastSaveError().contains(QStringLiteral("saved the vault while")), qPrintable(vault->lastSaveError()));
    QVERIFY(!QFileInfo::exists(lock));
    QVERIFY(vault->isModified());

    f.rules << WindowFixture::Rule{QStringLiteral("could not be saved"), QStringLiteral("Discard Changes")};
    f.window->on_actionLock_triggered();
    QVERIFY(login());
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(treeOf(vault), QStringList({"inside Home", "theirs.txt"}));
}

void TestVaultWriters::readOnlyFolderLoadsWithoutALock()
{
    SmallDisk disk;
    if (!onSmallDisk(disk))
        QSKIP("a small tmpfs cannot be mounted here");
    QVERIFY(prepare());
    QVERIFY(disk.setReadOnly(true));
    QVERIFY(login());
    QVERIFY2(f.seen.isEmpty(), qPrintable(f.seen.join('|')));
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(treeOf(vault), QStringList{QStringLiteral("inside Home")});
    QVERIFY(!QFileInfo::exists(Brendle::VaultWriterLock::lockPath(folder())));
    // Its saves fail on the folder, not on the lock.
    vault->addFolder(QStringLiteral("ours"));
    QVERIFY(vault->save() != 0);
    QVERIFY2(!vault->lastSaveError().contains(QStringLiteral("open")), qPrintable(vault->lastSaveError()));
    QVERIFY(vault->isModified());
    QVERIFY(disk.setReadOnly(false));
}

// A lock left by a process that is gone, which nobody can write: no
// instance takes it, so none writes the vault; each is told why.
void TestVaultWriters::unwritableLockLoadsReadOnly()
{
    QVERIFY(prepare());
    const QString lock = Brendle::VaultWriterLock::lockPath(folder());
    // A process that has ended.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    QVERIFY(gone > 0 && ::waitpid(gone, nullptr, 0) == gone);
    const QByteArray left = QByteArray::number(qint64(gone)) + "\nvyrbrendle\n"
                            + QSysInfo::machineHostName().toUtf8() + "\n" + QSysInfo::machineUniqueId() + "\n"
                            + QSysInfo::bootUniqueId() + "\n";
    QVERIFY(TestFiles::writeAll(lock, left));
    // The superuser writes any file, but no immutable one.
    const bool root = ::geteuid() == 0;
    if (root ? !TestFiles::setImmutable(lock, true) : !QFile::setPermissions(lock, QFileDevice::ReadOwner))
        QSKIP("the lock file cannot be made unwritable here");

    OtherInstance other;
    QVERIFY(other.start(holderData()));
    QCOMPARE(other.next(), QStringLiteral("loaded 1"));
    QCOMPARE(other.ask(QStringLiteral("add theirs.txt")), QStringLiteral("added 1"));
    QCOMPARE(other.ask(QStringLiteral("save")), QStringLiteral("saved 0"));

    watchBoxes(QStringLiteral("vault-lock-unwritable"));
    QVERIFY(login());
    const QStringList told = f.seen.filter(QStringLiteral("cannot be written"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(lock)), qPrintable(told.first()));
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    f.inspect = nullptr;
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    vault->addFolder(QStringLiteral("ours"));
    QVERIFY(vault->save() != 0);
    QVERIFY2(vault->lastSaveError().contains(QStringLiteral("cannot be written")), qPrintable(vault->lastSaveError()));
    QVERIFY(vault->isModified());
    QCOMPARE(TestFiles::readAll(lock), left);

    // Writable again: this instance takes it over and saves; the other
    // is refused from then on.
    QVERIFY(root ? TestFiles::setImmutable(lock, false)
                 : QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(vault->save(), 0);
    QCOMPARE(Brendle::VaultWriterLock::holderOf(folder()).pid, QCoreApplication::applicationPid());
    QCOMPARE(other.ask(QStringLiteral("save")), QStringLiteral("saved 0"));
    QVERIFY(other.finish());
    f.window->on_actionLock_triggered();
    QVERIFY(login());
    QCOMPARE(treeOf(WindowFixture::vaultNamed(QStringLiteral("Home"))), QStringList({"inside Home", "ours"}));
}

// A cloned computer that was not renamed, on a share whose locks stay on
// each client: its live lock is asked about, never taken over.
void TestVaultWriters::cloneIsAskedAbout()
{
    if (!namespacesPossible())
        QSKIP("namespaces of its own cannot be had here");
    QVERIFY(prepare());
    const QString boot = f.base + QStringLiteral("/boot_id");
    QVERIFY(TestFiles::writeAll(boot, "11111111-2222-4333-8444-555555555555\n"));
    OtherInstance other;
    QVERIFY(other.start(holderData(), clonedComputer(boot)));
    QCOMPARE(other.next(), QStringLiteral("loaded 1"));
    Brendle::VaultWriterLock::setFlockFunction(passesNoLocks);
    Brendle::VaultWriterLock::setReachCheck(notLocal);

    f.rules << WindowFixture::Rule{QStringLiteral("may still be in use"), QStringLiteral("Cancel")};
    watchBoxes(QStringLiteral("vault-open-on-a-clone"));
    QVERIFY(login());
    const QStringList asked = f.seen.filter(QStringLiteral("may still be in use"));
    QCOMPARE(asked.size(), 1);
    // It names what is the same and what differs.
    QVERIFY2(asked.first().contains(QStringLiteral("\"%1\" and the machine id of this one, started at another time")
                                        .arg(QSysInfo::machineHostName())),
             qPrintable(asked.first()));
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && !vault->isLoaded());
    // The clone still writes the vault.
    QCOMPARE(other.ask(QStringLiteral("add theirs.txt")), QStringLiteral("added 1"));
    QVERIFY(other.finish());
}

// A vault that stopped with changes in its journal, loaded from a folder
// that cannot be written: the user is told that those changes are not
// shown, and the next load that can write replays them.
void TestVaultWriters::journalNotReplayedIsTold()
{
    SmallDisk disk;
    if (!onSmallDisk(disk))
        QSKIP("a small tmpfs cannot be mounted here");
    QVERIFY(prepare());
    QVERIFY(login());
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    const VYRKey key = vault->getKey();
    f.window->on_actionLock_triggered();
    const Brendle::VaultLayout layout(folder());
    {
        // What an fsync left when the program was killed.
        VaultRecordJournal journal;
        journal.start(layout, key, VaultRecordJournal::digestOf(layout.indexFile()), 0);
        VaultRecordJournal::Entry entry;
        entry.upserts.append({0, QByteArray("a record")});
        QCOMPARE(journal.append(entry), 0);
    }
    QVERIFY(disk.setReadOnly(true));
    f.seen.clear();
    watchBoxes(QStringLiteral("vault-journal-not-shown"));
    QVERIFY(login());
    QCOMPARE(f.seen.filter(QStringLiteral("Changes made to it before that are not shown")).size(), 1);
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    f.inspect = nullptr;
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded() && vault->journalNotShown());
    QVERIFY(disk.setReadOnly(false));
    // Writable again, still not shown: no save folds the journal away.
    vault->addFolder(QStringLiteral("ours"));
    QVERIFY(vault->save() != 0);
    QVERIFY(VaultRecordJournal::anyIn(layout));
    f.rules << WindowFixture::Rule{QStringLiteral("could not be saved"), QStringLiteral("Discard Changes")};
    f.window->on_actionLock_triggered();
    f.seen.clear();
    QVERIFY(login());
    QVERIFY2(f.seen.isEmpty(), qPrintable(f.seen.join('|')));
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded() && !vault->journalNotShown());
}

void TestVaultWriters::changedWhileOpen_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("lock deleted") << "delete" << QString();
    QTest::newRow("lock deleted, another instance saved meanwhile") << "other" << "saved the vault while";
    QTest::newRow("lock taken over by another computer") << "foreign" << "\"far-away-laptop\"";
    QTest::newRow("folder replaced by a copy") << "folder" << "replaced by another folder";
}

void TestVaultWriters::changedWhileOpen()
{
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    QVERIFY(prepare());
    QVERIFY(login());
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    const QString lock = Brendle::VaultWriterLock::lockPath(folder());
    const QByteArray foreign("4242\nvyrbrendle\nfar-away-laptop\n0123456789abcdef0123456789abcdef\n");
    if (change == QLatin1String("foreign")) {
        QVERIFY(TestFiles::writeAll(lock + QStringLiteral(".new"), foreign));
        QVERIFY(QFile::remove(lock) && QFile::rename(lock + QStringLiteral(".new"), lock));
    } else if (change == QLatin1String("folder")) {
        QVERIFY(QDir().rename(folder(), folder() + QStringLiteral(".away")));
        QProcess copy;
        copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), folder() + QStringLiteral(".away"), folder()});
        QVERIFY(copy.waitForFinished(30000) && copy.exitCode() == 0);
    } else {
        QVERIFY(QFile::remove(lock));
    }
    if (change == QLatin1String("other")) {
        OtherInstance other;
        QVERIFY(other.start(holderData()));
        QCOMPARE(other.next(), QStringLiteral("loaded 1"));
        QCOMPARE(other.ask(QStringLiteral("add theirs.txt")), QStringLiteral("added 1"));
        QVERIFY(other.finish());
    }
    const QStringList before = TestFiles::readTree(folder());
    f.seen.clear();
    watchBoxes(QStringLiteral("vault-save-refused"));
    vault->addFolder(QStringLiteral("ours"));
    if (refusal.isEmpty()) {
        // Nobody else holds it: written again, then saved.
        QCOMPARE(vault->save(), 0);
        QCOMPARE(Brendle::VaultWriterLock::holderOf(folder()).pid, QCoreApplication::applicationPid());
        f.window->on_actionLock_triggered();
        QVERIFY(!QFileInfo::exists(lock));
        return;
    }
    QVERIFY(vault->save() != 0);
    QVERIFY2(vault->lastSaveError().contains(refusal), qPrintable(vault->lastSaveError()));
    QVERIFY(vault->isModified());
    QTRY_VERIFY(f.seen.filter(refusal).size() >= 1);
    if (change == QLatin1String("foreign")) {
        // The heartbeat tells of the lost lock, once.
        QTRY_COMPARE(f.seen.filter(QStringLiteral("no longer open for writing here")).size(), 1);
        QTest::qWait(2 * VaultSaveScheduler::HeartbeatMs);
        QCOMPARE(f.seen.filter(QStringLiteral("no longer open for writing here")).size(), 1);
    }
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    f.inspect = nullptr;
    QCOMPARE(TestFiles::readTree(folder()), before);

    // Closed here: the changes go only as the user chooses, and the other
    // writer's lock stays.
    f.rules << WindowFixture::Rule{QStringLiteral("could not be saved"), QStringLiteral("Discard Changes")};
    f.window->on_actionLock_triggered();
    QCOMPARE(f.seen.filter(QStringLiteral("could not be saved")).size(), 2);
    QCOMPARE(TestFiles::readTree(folder()), before);
    if (change == QLatin1String("foreign"))
        QCOMPARE(TestFiles::readAll(lock), foreign);
    if (change == QLatin1String("other")) {
        QVERIFY(login());
        QCOMPARE(treeOf(WindowFixture::vaultNamed(QStringLiteral("Home"))),
                 QStringList({"inside Home", "theirs.txt"}));
    }
}

void TestVaultWriters::otherComputerIsAskedAbout_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("open here") << "Open Here" << true;
}

void TestVaultWriters::otherComputerIsAskedAbout()
{
    QFETCH(QString, answer);
    QFETCH(bool, loaded);
    QVERIFY(prepare());
    // What QLockFile writes, from a computer that is not this one.
    const QByteArray foreign("4242\nvyrbrendle\nfar-away-laptop\n0123456789abcdef0123456789abcdef\n");
    const QString lock = Brendle::VaultWriterLock::lockPath(folder());
    QVERIFY(TestFiles::writeAll(lock, foreign));
    const QStringList before = TestFiles::readTree(folder());

    f.rules << WindowFixture::Rule{QStringLiteral("far-away-laptop"), answer};
    watchBoxes(QStringLiteral("vault-open-elsewhere"));
    QVERIFY(login());
    const QStringList asked = f.seen.filter(QStringLiteral("\"far-away-laptop\""));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("may still be in use")), qPrintable(asked.first()));
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault);
    QCOMPARE(vault->isLoaded(), loaded);
    if (!loaded) {
        QCOMPARE(TestFiles::readTree(folder()), before);
        return;
    }
    const Brendle::VaultWriterLock::Holder holder = Brendle::VaultWriterLock::holderOf(folder());
    QVERIFY(holder.thisComputer);
    QCOMPARE(holder.pid, QCoreApplication::applicationPid());
    QCOMPARE(treeOf(vault), QStringList{QStringLiteral("inside Home")});
}

void TestVaultWriters::everyUnloadLetsGo_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("lock") << "lock";
    QTest::newRow("lock and log in again") << "relock";
    QTest::newRow("vault removed") << "remove";
    QTest::newRow("exit") << "exit";
}

void TestVaultWriters::everyUnloadLetsGo()
{
    QFETCH(QString, how);
    QVERIFY(prepare());
    QVERIFY(login());
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault && vault->isLoaded());
    const QString lock = Brendle::VaultWriterLock::lockPath(folder());
    QCOMPARE(Brendle::VaultWriterLock::holderOf(folder()).pid, QCoreApplication::applicationPid());
    if (how == QLatin1String("lock") || how == QLatin1String("relock")) {
        f.window->on_actionLock_triggered();
    } else if (how == QLatin1String("remove")) {
        f.rules << WindowFixture::Rule{QStringLiteral("Do you really want to remove"), QStringLiteral("Yes")};
        f.window->enterVault(vault);
        f.window->on_actionRemove_Vault_triggered();
        QVERIFY(!WindowFixture::vaultNamed(QStringLiteral("Home")));
    } else {
        delete f.window;
        f.window = nullptr;
    }
    QVERIFY(!QFileInfo::exists(lock));
    if (how == QLatin1String("relock")) {
        // The window's own round of lock and login does not refuse itself.
        f.attempt(WindowFixture::password());
        QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
        QVERIFY2(f.seen.isEmpty(), qPrintable(f.seen.join('|')));
        QVERIFY(vault->isLoaded());
        QVERIFY(QFileInfo::exists(lock));
    }
    // Another instance can have it now.
    OtherInstance other;
    QVERIFY(other.start(holderData()));
    QCOMPARE(other.next(), QStringLiteral("loaded %1").arg(how == QLatin1String("relock") ? 0 : 1));
    QVERIFY(other.finish());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(holderVariable))
        return runHolder(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestVaultWriters test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vaultwriters.moc"
