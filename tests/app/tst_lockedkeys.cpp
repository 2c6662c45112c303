// Keys and passwords after the lock, read from outside the process: a
// child logs in, mounts its vault, does what a row names (an fsync through
// the mount, a copy of vault items, a password change, a wrong password or
// the on-screen keyboard at the login page, a vault removed), locks and
// waits while this test reads its memory. And a child that crashes while
// unlocked leaves no core image.

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "drivetestmain.h"
#include "memoryguard.h"
#include "secrettext.h"
#include "virkeypaddialog.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char kChildVariable[] = "VYR_LOCKED_KEYS_CHILD";

// What the scan looks for, as the child names it: "key NAME HEX" (each
// 16-byte block of a key on its own) or "text NAME HEX" (the UTF-16 bytes
// of a text, whole).
void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void sayKey(const QByteArray &name, const unsigned char *bytes, int size)
{
    // No copy of the raw bytes: the scan must find only the program's own.
    say("key " + name + ' ' + QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), size).toHex());
}

void sayKey(const QByteArray &name, const VYRKey &key)
{
    sayKey(name, key.data(), VYRKey::Size);
}

void sayText(const QByteArray &name, const QString &text)
{
    say("text " + name + ' '
        + QByteArray::fromRawData(reinterpret_cast<const char *>(text.constData()), text.size() * 2).toHex());
}

// Made at run time, so that no copy lies in the program's files. Strong
// ones pass the change dialog's rules; the others are typed on the
// keyboard's letter and digit keys.
QString randomPassword(bool strong)
{
    static const char letters[] = "abcdefghijkmnopqrstuvwxyz23456789";
    QString text;
    text.reserve(210);
    if (strong)
        text += QLatin1String("Qz");
    // Long: a buffer of a size few others take stays as it was freed.
    for (int i = 0; i < 200; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    if (strong)
        text += QLatin1String("7#");
    return text;
}

// Runs handle on the next modal dialog that is not a message box.
void whenDialog(QObject *owner, const std::function<void(QDialog *)> &handle)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, handle] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || qobject_cast<QMessageBox *>(modal) || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        handle(modal);
    });
    timer->start();
}

// Types text on the on-screen keyboard (one mistyped key taken back) and
// accepts it.
void typeOnKeypad(QDialog *dialog, const QString &text)
{
    auto *keypad = qobject_cast<Vir_KeyPad_Dialog *>(dialog);
    if (!keypad)
        return;
    auto press = [keypad](QChar c) {
        for (PushButton *key : keypad->digitKeys() + keypad->letterKeys()) {
            if (key->character() == c) {
                key->click();
                return;
            }
        }
    };
    for (int i = 0; i < text.size(); ++i) {
        if (i == 3) {
            press(QLatin1Char('x'));
            keypad->findChild<QPushButton *>(QStringLiteral("btnBackSpace"))->click();
        }
        press(text.at(i));
    }
    keypad->accept();
}

// Fills the change dialog with the current and a new password and accepts.
void changePassword(QDialog *dialog, const QString &current, const QString &next)
{
    auto field = [dialog](const char *name) { return dialog->findChild<QLineEdit *>(QLatin1String(name)); };
    // Copies of their own: the dialog overwrites what its fields share.
    field("lneCurPwd")->setText(SecretText::detachedCopy(current));
    field("lnePassword")->setText(SecretText::detachedCopy(next));
    field("lneRePassword")->setText(SecretText::detachedCopy(next));
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        box->button(QDialogButtonBox::Ok)->click();
}

// Logs in with a vault of its own, mounts it, writes through the mount,
// does what the row asks, locks, and names the secrets it had; says
// "ready" for the scan and waits for a line on stdin.
int lockChild(const QString &base, const QByteArray &row)
{
    WindowFixture f;
    f.setUpOnce();
    if (!f.setUp(base))
        return 10;
    QString login = randomPassword(false);
    masterKey = VYRKey(login, false);
    VYRVault *made = f.makeVault(QStringLiteral("Secret"), base + QStringLiteral("/vaults/secret"));
    if (!made)
        return 11;
    if (row != "disconnect") {
        sayKey("vault", made->getKey());
        sayKey("master", masterKey);
        sayText("password", login);
    } else {
        VYRVault *other = f.makeVault(QStringLiteral("Other"), base + QStringLiteral("/vaults/other"));
        if (!other)
            return 11;
        sayKey("removed", other->getKey());
    }
    if (row == "fsync") {
        static const char label[] = "vault record journal seal v1";
        unsigned char journal[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!HMAC(EVP_sha256(), made->getKey().data(), VYRKey::Size, reinterpret_cast<const unsigned char *>(label),
                  sizeof(label) - 1, journal, &length)
            || length != 32)
            return 11;
        sayKey("journal", journal, 32);
        OPENSSL_cleanse(journal, sizeof journal);
    }
    if (row == "copy") {
        QString hex = made->getKey().toHex();
        sayText("hex", hex);
        SecretText::wipe(hex);
    }
    {
        VYRSettings store;
        store.setFileName(f.settingsDir() + QStringLiteral("/config.dat"));
        store.read();
        store.setValue(QStringLiteral("MountType"), int(MountFolder));
        if (store.write() != 0)
            return 12;
    }
    f.start();
    f.attempt(SecretText::detachedCopy(login));
    if (!f.window->isUnlocked())
        return 13;
    VYRVault *vault = WindowFixture::vaultNamed(QStringLiteral("Secret"));
    if (!vault || !vault->isLoaded())
        return 14;
    const QString mount = vault->getMountPath();
    if (!dokanIsMountPoint(mount))
        return 15;
    QFile file(mount + QStringLiteral("/note.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100000, 'n')) != 100000)
        return 16;
    // Through the drive, an fsync seals an entry in the vault's journal.
    if (row == "fsync" && (!file.flush() || ::fsync(file.handle()) != 0))
        return 16;
    file.close();
    QFile back(mount + QStringLiteral("/note.txt"));
    if (!back.open(QIODevice::ReadOnly) || back.readAll().size() != 100000)
        return 17;
    back.close();

    if (row == "copy") {
        // The window's own items on the clipboard: every selection
        // compares the keys of the vaults involved.
        f.window->enterContainer(vault);
        Ui_MainWindowClass *ui = f.window->form();
        QAbstractItemView *view = ui->vyrViewStackedWidget->currentIndex() == 1
                                      ? static_cast<QAbstractItemView *>(ui->listView)
                                      : static_cast<QAbstractItemView *>(ui->treeView);
        QAbstractItemModel *model = view->model();
        for (int i = 0; i < model->rowCount(); ++i)
            view->selectionModel()->select(model->index(i, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ui->actionCopyItem->trigger();
        f.window->enterContainer(vault->getFolderByPath(QStringLiteral("inside Secret")));
        f.window->canPaste();
    }
    if (row == "password") {
        QString next = randomPassword(true);
        sayText("new password", next);
        whenDialog(f.window, [&login, &next](QDialog *d) { changePassword(d, login, next); });
        f.window->on_actionChange_Password_triggered();
        const bool changed = masterKey == VYRKey(next, false);
        SecretText::wipe(next);
        if (!changed)
            return 20;
    }
    if (row == "disconnect") {
        // Its key is gone with it, not at the next lock: the scan runs now,
        // while the other vault is open.
        VYRVault *other = WindowFixture::vaultNamed(QStringLiteral("Other"));
        if (!other)
            return 21;
        f.window->enterVault(other);
        f.rules << WindowFixture::Rule{QStringLiteral("remove the selected vault"), QStringLiteral("Yes")};
        f.window->on_actionRemove_Vault_triggered();
        if (WindowFixture::vaultNamed(QStringLiteral("Other")))
            return 21;
    } else if (row == "inactivity") {
        // Logged in anew, the last thing before the timer locks.
        f.window->on_actionLock_triggered();
        f.attempt(SecretText::detachedCopy(login));
        if (!f.window->isUnlocked())
            return 24;
        f.window->inactivityTimerObject()->start(30);
        for (int i = 0; i < 1000 && f.window->isUnlocked(); ++i)
            QTest::qWait(10);
    } else {
        f.window->on_actionLock_triggered();
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (row != "disconnect" && (f.window->isUnlocked() || dokanIsMountPoint(mount)))
        return 18;
    // What is typed on the login page of a locked window.
    if (row == "failed login") {
        QString wrong = randomPassword(false);
        sayText("wrong", wrong);
        f.attempt(SecretText::detachedCopy(wrong));
        SecretText::wipe(wrong);
        if (f.window->isUnlocked())
            return 22;
    }
    if (row == "keyboard") {
        whenDialog(f.window, [&login](QDialog *d) { typeOnKeypad(d, login); });
        f.window->on_btnVirKeyBoard_clicked();
        QTest::keyClick(f.window->form()->ledPassword, Qt::Key_Return);
        if (!f.window->isUnlocked())
            return 23;
        f.window->on_actionLock_triggered();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        if (f.window->isUnlocked())
            return 23;
    }
    SecretText::wipe(login);
    say("ready");
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 19;
    delete f.window;
    f.window = nullptr;
    DokanWorker::unmountAll();
    return 0;
}

// Reports what the process guard set, then crashes.
int crashChild()
{
    MemoryGuard::protectProcess();
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    say("dumpable " + QByteArray::number(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0)) + " core "
        + QByteArray::number(qulonglong(core.rlim_cur)));
    // Straight to the kernel: a sanitizer's runtime would take the signal
    // through its own handler and turn the crash into an exit.
    struct
    {
        void (*handler)(int);
        unsigned long flags;
        void (*restorer)();
        unsigned long mask;
    } byDefault{SIG_DFL, 0, nullptr, 0};
    ::syscall(SYS_rt_sigaction, SIGSEGV, &byDefault, nullptr, sizeof byDefault.mask);
    unsigned long unblock = 1UL << (SIGSEGV - 1);
    ::syscall(SYS_rt_sigprocmask, SIG_UNBLOCK, &unblock, nullptr, sizeof unblock);
    ::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), SIGSEGV);
    return 20;
}

struct Region
{
    quint64 from;
    quint64 to;
    QByteArray name;
};

QList<Region> readableRegions(qint64 pid)
{
    QList<Region> regions;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return regions;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2 || !parts.at(1).startsWith('r'))
            continue;
        const QList<QByteArray> range = parts.at(0).split('-');
        const QByteArray name = parts.size() > 5 ? parts.at(5) : QByteArray();
        if (range.size() != 2 || name == "[vvar]" || name == "[vsyscall]")
            continue;
        regions.append({range.at(0).toULongLong(nullptr, 16), range.at(1).toULongLong(nullptr, 16), name});
    }
    return regions;
}

} // namespace

class TestLockedKeys : public QObject
{
    Q_OBJECT
private slots:
    void lockLeavesNoKey_data();
    void lockLeavesNoKey();
    void crashLeavesNoCore();
    void keyPagesStayOutOfDumps();
};

void TestLockedKeys::lockLeavesNoKey_data()
{
    QTest::addColumn<QByteArray>("row");
    // Each row names what the child does before the lock, besides logging
    // in and writing through the mount.
    for (const char *row :
         {"write", "fsync", "copy", "password", "inactivity", "failed login", "keyboard", "disconnect"})
        QTest::newRow(row) << QByteArray(row);
}

void TestLockedKeys::lockLeavesNoKey()
{
    QFETCH(QByteArray, row);
#ifdef __SANITIZE_THREAD__
    // Code built for the thread sanitizer leaves a copy of the first block
    // of the vault key deep in an idle thread's stack; the scan holds for
    // the plain and the address-sanitizer builds. The child's exit, with
    // the drive's and the pool's threads ending, is still checked.
    const bool scan = false;
#else
    const bool scan = true;
#endif
    VYR_REQUIRE_FUSE();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("lock"));
    env.insert(QStringLiteral("VYR_LOCKED_KEYS_ROW"), QString::fromLatin1(row));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("VYR_CHILD_BASE"), dir.path() + QStringLiteral("/home"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());

    struct Secret
    {
        QByteArray name;
        QByteArray bytes;
        bool inBlocks;
    };
    QList<Secret> secrets;
    bool ready = false;
    while (!ready) {
        if (!child.canReadLine() && !child.waitForReadyRead(120000))
            break;
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.value(0) == "ready")
                ready = true;
            else if (words.size() >= 3 && (words.at(0) == "key" || words.at(0) == "text"))
                secrets.append({words.mid(1, words.size() - 2).join(' '), QByteArray::fromHex(words.last()),
                                words.at(0) == "key"});
        }
    }
    auto finish = [&child] {
        child.write("\n");
        child.closeWriteChannel();
        if (!child.waitForFinished(60000))
            child.kill();
    };
    if (!ready) {
        child.kill();
        child.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the child did not lock (exit %1): %2")
                             .arg(child.exitCode())
                             .arg(QString::fromLocal8Bit(child.readAllStandardError().right(3000)))));
    }
    QVERIFY(!secrets.isEmpty());
    for (const Secret &secret : qAsConst(secrets))
        QVERIFY2(secret.bytes.size() >= 16, secret.name.constData());

    if (!scan) {
        finish();
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(!errors.contains("ThreadSanitizer"), errors.right(6000).constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        return;
    }
    const int mem = ::open(QByteArray("/proc/" + QByteArray::number(child.processId()) + "/mem").constData(),
                           O_RDONLY);
    if (mem < 0) {
        finish();
        QSKIP("the memory of a process that is not dumpable is readable only with CAP_SYS_PTRACE");
    }
    // Each 16-byte block of a key is a key of its own to AES (the first is
    // the round key every schedule starts with).
    QStringList found;
    const QList<Region> regions = readableRegions(child.processId());
    QByteArray buffer;
    for (const Region &r : regions) {
        buffer.resize(int(r.to - r.from));
        const ssize_t n = ::pread(mem, buffer.data(), size_t(buffer.size()), off_t(r.from));
        if (n <= 0)
            continue;
        const QByteArray bytes = QByteArray::fromRawData(buffer.constData(), int(n));
        for (const Secret &secret : qAsConst(secrets)) {
            const int parts = secret.inBlocks ? secret.bytes.size() / 16 : 1;
            for (int block = 0; block < parts; ++block) {
                const QByteArray part = secret.inBlocks ? secret.bytes.mid(16 * block, 16) : secret.bytes;
                for (int at = bytes.indexOf(part); at >= 0; at = bytes.indexOf(part, at + 1))
                    found << QStringLiteral("%1 block %2 at %3 in %4 (%5 KiB from %6)")
                                 .arg(QString::fromLatin1(secret.name))
                                 .arg(block)
                                 .arg(r.from + quint64(at), 0, 16)
                                 .arg(QString::fromLatin1(r.name))
                                 .arg((r.to - r.from) / 1024)
                                 .arg(r.from, 0, 16);
            }
        }
    }
    ::close(mem);
    QVERIFY(!regions.isEmpty());
    finish();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestLockedKeys::crashLeavesNoCore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The child starts with every core it could write allowed.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_CORE, &saved), 0);
    rlimit open = saved;
    open.rlim_cur = open.rlim_max;
    QCOMPARE(setrlimit(RLIMIT_CORE, &open), 0);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("crash"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir.path());
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    const bool started = child.waitForStarted();
    setrlimit(RLIMIT_CORE, &saved);
    QVERIFY(started);
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit,
             qPrintable(QStringLiteral("exit %1: %2").arg(child.exitCode()).arg(
                 QString::fromLocal8Bit(child.readAllStandardError().right(2000)))));
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("dumpable 0 core 0"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

void TestLockedKeys::keyPagesStayOutOfDumps()
{
    const VYRKey key;
    const quintptr at = reinterpret_cast<quintptr>(key.data());
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QVERIFY(smaps.open(QIODevice::ReadOnly));
    bool inside = false;
    QByteArray flags;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int blank = line.indexOf(' ');
        if (dash > 0 && blank > dash && !line.startsWith("VmFlags")
            && !line.left(blank).contains(':')) {
            const quintptr from = line.left(dash).toULongLong(nullptr, 16);
            const quintptr to = line.mid(dash + 1, blank - dash - 1).toULongLong(nullptr, 16);
            inside = at >= from && at < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            flags = line;
            break;
        }
    }
    const QList<QByteArray> words = flags.simplified().split(' ');
    QVERIFY2(words.contains("dd"), flags.constData());
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The sanitizers' runtimes make mlock do nothing.
    rlimit memlock{};
    getrlimit(RLIMIT_MEMLOCK, &memlock);
    if (memlock.rlim_cur == RLIM_INFINITY || memlock.rlim_cur >= 65536)
        QVERIFY2(words.contains("lo"), flags.constData());
#endif
}

int main(int argc, char **argv)
{
    const QByteArray mode = qgetenv(kChildVariable);
    if (mode == "crash")
        return crashChild();
    if (mode == "lock") {
        QApplication app(argc, argv);
        const int r = lockChild(qEnvironmentVariable("VYR_CHILD_BASE"), qgetenv("VYR_LOCKED_KEYS_ROW"));
        if (r != 0)
            DokanWorker::unmountAll();
        return r;
    }
    QApplication app(argc, argv);
    TestLockedKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lockedkeys.moc"
