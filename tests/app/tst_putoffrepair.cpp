// A folder whose repair was put off, seen through the mounted drive: writes
// into it are refused with "permission denied", the window says once why
// and offers the repair, and after the repair the folder takes files again.

#include "appglobals.h"
#include "drivetestmain.h"
#include "filecipher.h"
#include "mainwindow.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "vyrfile.h"
#include "vyrsettings.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Atomic, so that a thread other than the test's can read the clock while the test moves it on.
std::atomic<qint64> g_now{0};
qint64 fakeNow() { return g_now.load(); }

// Parts of the box texts, used both to pick the answer to a box and to count the boxes in
// m_fx.seen.
const QString kQuestion = QStringLiteral("vault damage detected");
const QString kRefusal = QStringLiteral("waits for its repair");

// The vault's content files (32 hexadecimal digits, no suffix, outside
// idx), by name.
QStringList contentFiles(const QString &folder)
{
    static const QRegularExpression name(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Only the name of the file's immediate folder is compared with idx.
        if (info.dir().dirName() != QLatin1String("idx") && name.match(info.fileName()).hasMatch())
            out << QDir(folder).relativeFilePath(info.filePath());
    }
    // The iterator promises no order; sorted, two listings can be compared as a whole.
    out.sort();
    return out;
}

// Returns 0 or the errno of the step that failed. Plain system calls are used here and below so
// that the test sees the exact error the drive gives.
int createFile(const QString &path)
{
    // Cleared because a short write sets no errno: if write() returns 2 instead of 3, errno is
    // still 0 and the result becomes EIO.
    errno = 0;
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0)
        return errno;
    const bool written = ::write(fd, "new", 3) == 3;
    // Closed even after a failed write, so the descriptor is not leaked. The result counts too,
    // since a mounted drive can report an error as late as the close.
    const int closed = ::close(fd);
    return written && closed == 0 ? 0 : (errno ? errno : EIO);
}

int makeFolder(const QString &path)
{
    errno = 0;
    return ::mkdir(QFile::encodeName(path).constData(), 0755) == 0 ? 0 : errno;
}

// Both paths have to be on the same mount, as rename() does not cross file systems.
int moveTo(const QString &from, const QString &to)
{
    errno = 0;
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

} // namespace

class TestPutOffRepair : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writesIntoAFolderAwaitingRepair_data();
    void writesIntoAFolderAwaitingRepair();

private:
    // Clicks the repair's closing box, which no answerer sees.
    void closeRepairBox();

    QTemporaryDir m_dir;
    // init runs for each data row, so the rows work in folders 1, 2 and 3 and share no vault.
    int m_round = 0;
    WindowFixture m_fx;
    // Ticks every 10 ms for the whole run, also inside the event loop of an open modal box, which
    // is how the box can be closed while the code that showed it waits.
    QTimer m_boxTimer;
    QStringList m_repairBoxes;
};

void TestPutOffRepair::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fx.setUpOnce();
    m_boxTimer.setInterval(10);
    connect(&m_boxTimer, &QTimer::timeout, this, &TestPutOffRepair::closeRepairBox);
    m_boxTimer.start();
}

void TestPutOffRepair::closeRepairBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box && box->isVisible() && box->text() == QLatin1String("Repair completed successfully.")
        && !box->buttons().isEmpty()) {
        // Noted before the click; the test takes an entry here as the sign that the repair has
        // ended.
        m_repairBoxes << box->text();
        box->buttons().first()->click();
    }
}

void TestPutOffRepair::init()
{
    VYR_REQUIRE_FUSE();
    QVERIFY(m_fx.setUp(m_dir.filePath(QString::number(++m_round))));
    // Vaults are mounted as they load.
    VYRSettings store;
    store.setFileName(m_fx.settingsDir() + QStringLiteral("/config.dat"));
    // Read before it is changed, so that writing it back keeps the other settings.
    QCOMPARE(store.read(), 0);
    store.setValue(QStringLiteral("MountType"), int(MountFolder));
    QCOMPARE(store.write(), 0);
    m_repairBoxes.clear();
}

void TestPutOffRepair::cleanup()
{
    // The callback refers to local variables of the test function, which are gone by now, so it
    // must not be called for a box shown during the teardown.
    m_fx.inspect = nullptr;
    // Clock, layout direction and mount type are global and would otherwise carry over into the
    // next row, also after a failed one.
    VYRVault::setClock(nullptr);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    m_fx.tearDown();
    // Background jobs finish before the drives they may still use are unmounted.
    QThreadPool::globalInstance()->waitForDone();
    DokanWorker::unmountAll();
    MountType.store(MountNone);
}

void TestPutOffRepair::writesIntoAFolderAwaitingRepair_data()
{
    // The text of the button to press. With "Recover now" the refusal's box itself starts the
    // repair; in the other rows the test starts it later through repairVault.
    QTest::addColumn<QString>("answer"); // to the refusal's box
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("repair later") << "Recover later" << false;
    QTest::newRow("repair now") << "Recover now" << false;
    QTest::newRow("repair later, right to left") << "Recover later" << true;
}

void TestPutOffRepair::writesIntoAFolderAwaitingRepair()
{
    QFETCH(QString, answer);
    QFETCH(bool, rightToLeft);
    const QString base = m_fx.base;
    VYRVault *vault = m_fx.makeVault(QStringLiteral("Home"), base + QStringLiteral("/vaults/Home"));
    QVERIFY(vault);
    auto *inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
    QVERIFY(inside && inside->addFolder(QStringLiteral("letters")));
    QCOMPARE(vault->save(), 0);

    // A letter in the folder, then its index goes while the program is closed.
    MainWindow *w = m_fx.start();
    m_fx.attempt(WindowFixture::password());
    QVERIFY(QTest::qWaitFor([w] { return w->isUnlocked(); }, 10000));
    const QString letter = base + QStringLiteral("/first.txt");
    QVERIFY(TestFiles::writeAll(letter, "Dear vault"));
    QVERIFY(w->encryptItems(QStringLiteral("Home/inside Home/letters"), QStringList(letter)));
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QCOMPARE(vault->save(), 0);
    // Both paths are taken while the vault is open, since the objects that know them are not used
    // after the window is deleted.
    const QString physical = vault->getPhysicalPath();
    const QString lettersIndex = qobject_cast<VYRItemContainer *>(vault->getFolderByPath(QStringLiteral("inside Home/letters")))
                                     ->getIndexFilePhysicalName(false);
    delete m_fx.window;
    m_fx.window = nullptr;
    // A job still running could otherwise touch the index after its removal below.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::remove(lettersIndex));

    // Opened again, the damage is found and its repair put off.
    g_now = 1000000;
    VYRVault::setClock(fakeNow);
    m_fx.rules << WindowFixture::Rule{kQuestion, QStringLiteral("Recover later")};
    m_fx.rules << WindowFixture::Rule{kRefusal, answer};
    // A failed check in here leaves only this callback: the failure is recorded, but the test
    // function goes on.
    m_fx.inspect = [&](QMessageBox *box) {
        if (!box->text().contains(kRefusal))
            return;
        QCOMPARE(box->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QStringList cut = RenderCheck::clippedTexts(box);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        RenderCheck::saveScreenshot(box, rightToLeft ? QStringLiteral("putoffrepair-rtl")
                                                     : QStringLiteral("putoffrepair-ltr"));
    };
    w = m_fx.start();
    m_fx.attempt(WindowFixture::password());
    QVERIFY(QTest::qWaitFor([w] { return w->isUnlocked(); }, 10000));
    // After the start, which sets the direction of its language.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    vault = WindowFixture::vaultNamed(QStringLiteral("Home"));
    QVERIFY(vault);
    QVERIFY(QTest::qWaitFor([vault] { return vault->isMounted(); }, 10000));
    auto *letters = qobject_cast<VYRItemContainer *>(vault->getFolderByPath(QStringLiteral("inside Home/letters")));
    QVERIFY(letters);
    // The count is not used. Asking for it is what should make the program look into the folder
    // and find the index missing.
    letters->getCount();
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Each poll moves the vault's clock on by 2000, so five polls take it from 1000000 to
            // 1010000 and delays measured by it pass without real waiting.
            g_now += 2000;
            return m_fx.seen.filter(kQuestion).size() > 0;
        },
        15000));
    QTest::qWait(100);
    // The state under test: the question was answered with "Recover later" and the folder stays
    // unloaded.
    QVERIFY(!letters->isLoaded());

    const QString mount = vault->getMountPath();
    const QString folder = mount + QStringLiteral("/inside Home/letters");
    // Beside it, the drive writes as ever.
    QCOMPARE(createFile(mount + QStringLiteral("/inside Home/note.txt")), 0);
    // note.txt has to be stored completely before the listing below, or it would later look like
    // something that came from a refused write.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const QStringList stored = contentFiles(physical);
    const auto refusals = [this] { return m_fx.seen.filter(kRefusal); };

    // Every way of putting something into the folder is refused alike; the
    // user hears of it once.
    QCOMPARE(createFile(folder + QStringLiteral("/new.txt")), EACCES);
    QCOMPARE(makeFolder(folder + QStringLiteral("/sub")), EACCES);
    // The refused move must leave note.txt where it was; the same move is made again after the
    // repair and then succeeds.
    QCOMPARE(moveTo(mount + QStringLiteral("/inside Home/note.txt"), folder + QStringLiteral("/note.txt")), EACCES);
    QCOMPARE(createFile(folder + QStringLiteral("/other.txt")), EACCES);
    // Reading it stays as it was: an empty folder.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The calls above did not run the event loop, so the box can only appear during this wait.
    QVERIFY(QTest::qWaitFor([&] { return !refusals().isEmpty(); }, 10000));
    // Time for a second box to show up, without which the count of one would prove little.
    QTest::qWait(200);
    QCOMPARE(refusals().size(), 1);
    QVERIFY2(refusals().first().contains(QStringLiteral("\"Home/inside Home/letters\"")),
             qPrintable(refusals().first()));

    if (answer == QLatin1String("Recover later")) {
        // Still refused, and not told again.
        QCOMPARE(createFile(folder + QStringLiteral("/new.txt")), EACCES);
        QCOMPARE(makeFolder(folder + QStringLiteral("/sub")), EACCES);
        QTest::qWait(200);
        QCOMPARE(refusals().size(), 1);
        // Nothing of it reached the vault.
        QCOMPARE(contentFiles(physical), stored);
        // The index is still missing, so the refused writes have not quietly created a new one
        // over the damage.
        QVERIFY(!QFileInfo::exists(lettersIndex));
        // Looked up again, as the earlier pointer belongs to the vault from before the restart.
        inside = qobject_cast<VYRItemContainer *>(vault->findChild(QStringLiteral("inside Home")));
        QVERIFY(inside && inside->findChild(QStringLiteral("note.txt")));
        w->repairVault(vault);
    }
    // Reached by all rows, whether the box or repairVault started the repair.
    QVERIFY(QTest::qWaitFor([&] { return !m_repairBoxes.isEmpty(); }, 15000));
    QVERIFY(QFileInfo::exists(lettersIndex));

    // Repaired: the letter is back and the folder takes files again.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(QStringLiteral("first.txt")));
    QCOMPARE(createFile(folder + QStringLiteral("/new.txt")), 0);
    QCOMPARE(makeFolder(folder + QStringLiteral("/sub")), 0);
    QCOMPARE(moveTo(mount + QStringLiteral("/inside Home/note.txt"), folder + QStringLiteral("/note.txt")), 0);
    QCOMPARE(TestFiles::readAll(folder + QStringLiteral("/new.txt")), QByteArray("new"));
    QTest::qWait(200);
    // Still the one refusal from before: the writes after the repair raised no new box.
    QCOMPARE(refusals().size(), 1);
    // Fetched anew rather than trusting the pointer from before the repair.
    letters = qobject_cast<VYRItemContainer *>(vault->getFolderByPath(QStringLiteral("inside Home/letters")));
    QVERIFY(letters);
    auto *added = qobject_cast<VYRFile *>(letters->findChild(QStringLiteral("new.txt")));
    QVERIFY(added);
    const QString out = base + QStringLiteral("/out.txt");
    // Decrypts the stored file directly with the vault's cipher and key, past the mount, which
    // shows that the write reached the vault's own storage.
    QCOMPARE(FileCipher::decryptFile(added->getFullPhysicalFileName(), out, vault->getCipherId(), vault->getKey()), 0);
    QCOMPARE(TestFiles::readAll(out), QByteArray("new"));
}

int main(int argc, char **argv)
{
    // Created before the test application and destroyed after it, so the home lasts as long as
    // anything that uses it.
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    return execDriveTest<QApplication, TestPutOffRepair>(argc, argv);
}

#include "tst_putoffrepair.moc"
