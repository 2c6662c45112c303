/*
 * Drives a main window through adding files to a vault, extracting them, opening one in a program
 * and copying trees on the local disk, then checks the results in the vault and on disk. A test
 * writes its source files below the fixture's base directory, logs in to the vault "Home", calls
 * the window and reads everything back. The fixture carries the shared state: its rules pair a
 * piece of a message box's text with the button that answers it, and its list of seen texts
 * records the boxes shown. Rules and hooks have to be in place before the call that needs them,
 * because that call returns only after its questions are answered. Hooks set through static
 * functions outlive the window, so they are put back after each test.
 */
#include "appvalues.h"
#include "dialogdriver.h"
#include "vyrcrypto.h"
#include "rendercheck.h"
#include "treelimits.h"
#include "testfiles.h"
#include "vyrcryptothread.h"
#include "vyrfile.h"
#include "vyrfilesystemmodel.h"
#include "vyrfolder.h"
#include "vyrprogressdialog.h"
#include "windowfixture.h"

#include <QTemporaryDir>
#include <QProgressBar>
#include <QTimer>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt Test runs the private slots in the order of their declaration. The tests share no vault or
// files: each run gets a directory of its own, and only the temporary root and the fixture object
// live on from one to the next.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before every test function, and again before every row of a test that has a data table;
    // cleanup() follows each of them, also when the test failed half way.
    void init();
    void cleanup();

    void addTreeAndReload();
    void addFilesActionWhileTheSourceGrows();
    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row. The two names have to change together, or the test runs
    // without its data.
    void replaceQuestions_data();
    void replaceQuestions();
    void cancelDuringReplacementKeepsOldContent();
    void noSpaceAddsNothing();
    void extractReplaceAndSkip();
    void extractAsksForEveryTakenName_data();
    void extractAsksForEveryTakenName();
    void openEditSaveAndLock();
    void openWithoutProgram_data();
    void openWithoutProgram();
    void localCopies_data();
    void localCopies();
    void localCopyFailureIsReported();
    void addLeavesOutWhatIsNoFile();
    void localCopyLeavesOutWhatIsNoFile();
    void addRefusesATreeTooDeep();
    void missingFileAnswers_data();
    void missingFileAnswers();
    void fileNamedAsAFolder_data();
    void fileNamedAsAFolder();
    void extractMissingContentAnswers_data();
    void extractMissingContentAnswers();

private:
    // The vault "Home", logged in.
    void loginWithVault();
    QString src(const QString &relative) const { return f.base + QStringLiteral("/src/") + relative; }
    // The content of a vault file, decrypted through the worker; empty
    // when there is no such file.
    static QByteArray vaultContent(const QString &itemPath, const QString &scratch);

    // Root of all the rounds; its destructor removes the tree with everything the tests left in
    // it.
    QTemporaryDir m_dir;
    // Number of the current round, counted up in init(); it names the round's directory, so no row
    // finds files of an earlier one.
    int m_round = 0;
    WindowFixture f;
};

void TestMainWindowFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    f.setUpOnce();
}

void TestMainWindowFiles::init()
{
    // The canonical path matters because tests compare paths as text, in message boxes and in the
    // temporary path; a symbolic link in the system's temporary directory would make equal places
    // look different. The counter is raised first, so the rounds live in ".../1", ".../2" and so
    // on.
    QVERIFY(f.setUp(QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/')
                    + QString::number(++m_round)));
}

void TestMainWindowFiles::cleanup()
{
    // An empty opener and a null source undo what single tests installed. Both setters are static,
    // so without this a lambda holding references to a finished test's locals could still be
    // called by the next one.
    MainWindow::setFileOpener(MainWindow::FileOpener());
    VYRCryptoThread::setFreeSpaceSource(nullptr);
    f.tearDown();
}

void TestMainWindowFiles::loginWithVault()
{
    // The vault is created before the window starts, so that the login finds it. Page 1 of the
    // stacked widget is the one expected after a successful login.
    QVERIFY(f.makeVault(QStringLiteral("Home"), f.base + QStringLiteral("/vaults/home")));
    f.start();
    f.attempt(WindowFixture::password());
    QCOMPARE(f.window->form()->centralStackedWidget->currentIndex(), 1);
}

QByteArray TestMainWindowFiles::vaultContent(const QString &itemPath, const QString &scratch)
{
    // The cast also turns away folders, so a folder's path gives an empty result just like a
    // missing item. A stored file of zero bytes reads the same, which is why tests that care about
    // existence look the item up themselves.
    if (!qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(itemPath)))
        return QByteArray();
    return vaultFileContent(itemPath, scratch);
}

void TestMainWindowFiles::addTreeAndReload()
{
    // Nested folders, unicode and names that need care in a shell.
    const QMap<QString, QByteArray> files{
        {QStringLiteral("photos/a.txt"), "first"},
        {QStringLiteral("photos/sub/b.txt"), TestFiles::pattern(300000, 7)},
        {QStringLiteral("photos/sub/deeper/empty.bin"), QByteArray()},
        {QStringLiteral("Übersicht ☃/naïve – file.txt"), "unicode"},
        {QStringLiteral("Übersicht ☃/with space & 'quote' #1%.txt"), "odd"},
        {QStringLiteral(".hidden"), "dot"},
    };
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY(TestFiles::writeAll(src(it.key()), it.value()));
    QVERIFY(QDir().mkpath(src(QStringLiteral("photos/empty folder"))));
    loginWithVault();

    // Receives the source paths of the files that were really stored, as paths on disk and not in
    // the vault.
    QStringList written;
    QVERIFY(f.window->encryptItemsWritten(QStringLiteral("Home"),
                                          {src(QStringLiteral("photos")), src(QStringLiteral("Übersicht ☃")),
                                           src(QStringLiteral(".hidden"))},
                                          written));
    // Six files are expected although folders were added too: the list counts files only, and
    // "empty folder" is checked separately through the vault tree.
    QCOMPARE(written.size(), files.size());
    // Files in descending order of their relative names.
    QCOMPARE(written.first(), src(QStringLiteral("Übersicht ☃/with space & 'quote' #1%.txt")));
    // The order follows the whole relative path and does not put a folder's own files first:
    // "photos/sub/b.txt" and "photos/a.txt" first differ at 's' and 'a', and the larger letter
    // goes first.
    QVERIFY(written.indexOf(src(QStringLiteral("photos/sub/b.txt")))
            < written.indexOf(src(QStringLiteral("photos/a.txt"))));
    QVERIFY(f.seen.isEmpty());
    QVERIFY(qobject_cast<VYRFolder *>(VYRFileSystem::instance()->getItemByPath(
        QStringLiteral("Home/photos/empty folder"))));

    // Saved, unloaded and loaded again by a new login: same tree, same bytes.
    f.window->updateContainer(QStringLiteral("Home"));
    // Work still in the global pool has to end before the window is deleted, because the next
    // login reads the vault from disk and must find the complete save.
    QThreadPool::globalInstance()->waitForDone();
    delete f.window;
    // The fixture owns this pointer too, so it must not keep the address of the deleted window
    // while a new one is started.
    f.window = nullptr;
    f.start();
    f.attempt(WindowFixture::password());
    QVERIFY(WindowFixture::vaultNamed(QStringLiteral("Home"))->isLoaded());
    const QString scratch = f.base + QStringLiteral("/scratch.bin");
    for (auto it = files.begin(); it != files.end(); ++it)
        QCOMPARE(vaultContent(QStringLiteral("Home/") + it.key(), scratch), it.value());
    QVERIFY(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/photos/empty folder")));

    // Extracted again: the same tree, byte for byte, and every item reported.
    const QString out = f.base + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    QList<VYRItem *> items;
    for (const QString &name : {QStringLiteral("photos"), QStringLiteral("Übersicht ☃"), QStringLiteral(".hidden")})
        items << VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/") + name);
    // Cleared so that the exact comparison at the end covers the boxes of the extraction alone.
    f.seen.clear();
    QStringList extracted;
    // The target is passed with a trailing slash here, while the closing message is expected to
    // name it without one; other tests pass it without.
    QVERIFY(f.window->decryptItemsWritten(items, out + QLatin1Char('/'), extracted));
    for (auto it = files.begin(); it != files.end(); ++it) {
        QCOMPARE(TestFiles::readAll(out + QLatin1Char('/') + it.key()), it.value());
        // The extraction reports vault paths such as "Home/photos/a.txt", where the add reported
        // source paths. It also reports folders, once everything in them has been written.
        QVERIFY(extracted.contains(QStringLiteral("Home/") + it.key()));
    }
    QVERIFY(QFileInfo(out + QStringLiteral("/photos/empty folder")).isDir());
    QVERIFY(extracted.contains(QStringLiteral("Home/photos")));
    QCOMPARE(f.seen, QStringList() << QStringLiteral("Selected files are extracted to: [%1]").arg(out));
}

// Extracts the same folder twice over files that exist: first refusing the one taken name, then
// agreeing to all of them.
void TestMainWindowFiles::extractReplaceAndSkip()
{
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("docs/a.txt")), "vault a"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("docs/b.txt")), "vault b"));
    loginWithVault();
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("docs"))}));
    const QString out = f.base + QStringLiteral("/out");
    // Takes the name of just one of the two files, so that the first run has one question to ask
    // and one file it can write without asking.
    QVERIFY(TestFiles::writeAll(out + QStringLiteral("/docs/a.txt"), "disk a"));

    // " No " skips that file only; the skipped file is not reported, nor its
    // folder, so a move deletes neither.
    f.rules = {{QStringLiteral("Would you like to replace"), QStringLiteral(" No ")}};
    QStringList extracted;
    QList<VYRItem *> items{VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/docs"))};
    // A skipped file makes the whole result false, even though the other file was extracted and
    // the run went to its end.
    QVERIFY(!f.window->decryptItemsWritten(items, out, extracted));
    QCOMPARE(TestFiles::readAll(out + QStringLiteral("/docs/a.txt")), QByteArray("disk a"));
    QCOMPARE(TestFiles::readAll(out + QStringLiteral("/docs/b.txt")), QByteArray("vault b"));
    QCOMPARE(extracted, QStringList() << QStringLiteral("Home/docs/b.txt"));

    f.rules = {{QStringLiteral("Would you like to replace"), QStringLiteral("Yes to All")}};
    f.seen.clear();
    // Now both names are taken, "a.txt" from the start and "b.txt" by the first run. One question
    // for two files shows that "Yes to All" holds for the rest of the run.
    QVERIFY(f.window->decryptItemsWritten(items, out, extracted));
    QCOMPARE(TestFiles::readAll(out + QStringLiteral("/docs/a.txt")), QByteArray("vault a"));
    QCOMPARE(f.seen.filter(QStringLiteral("Would you like to replace")).size(), 1);
    // The folder counts as extracted only now that nothing in it was skipped. The list is the one
    // already used above, but the first run was shown not to have put the folder there.
    QVERIFY(extracted.contains(QStringLiteral("Home/docs")));
}

void TestMainWindowFiles::extractAsksForEveryTakenName_data()
{
    QTest::addColumn<int>("files");
    // Few files are looked up one by one; many have their folder listed.
    QTest::newRow("few files") << 5;
    // Both rows have to stay on their own side of the limit between the two ways of looking names
    // up, or one way goes untested.
    QTest::newRow("many files") << 40;
}

void TestMainWindowFiles::extractAsksForEveryTakenName()
{
    // Whichever way the names are found, a file and a link that leads
    // nowhere each raise the question, and " No " keeps both as they were.
    QFETCH(int, files);
    // Pads the number to two digits, so 7 gives "f07.txt" and the order of the names equals the
    // order of the numbers up to 99.
    auto name = [](int i) { return QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < files; ++i)
        QVERIFY(TestFiles::writeAll(src(QStringLiteral("docs/") + name(i)), "vault " + QByteArray::number(i)));
    loginWithVault();
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("docs"))}));
    const QString out = f.base + QStringLiteral("/out");
    // The last file and the second one are taken: with 5 files these are "f04.txt" and "f01.txt".
    // The two must stay different, so the count cannot drop to 2.
    const QString taken = out + QStringLiteral("/docs/") + name(files - 1);
    const QString link = out + QStringLiteral("/docs/") + name(1);
    QVERIFY(TestFiles::writeAll(taken, "disk"));
    // The link's target does not exist, so a plain existence check, which follows links, would
    // call this name free. Only a look at the entry itself finds it.
    QVERIFY(QFile::link(out + QStringLiteral("/nowhere"), link));

    f.rules = {{QStringLiteral("Would you like to replace"), QStringLiteral(" No ")}};
    QStringList extracted;
    QList<VYRItem *> items{VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/docs"))};
    QVERIFY(!f.window->decryptItemsWritten(items, out, extracted));
    QCOMPARE(f.seen.filter(QStringLiteral("Would you like to replace")).size(), 2);
    QCOMPARE(TestFiles::readAll(taken), QByteArray("disk"));
    // The link must still be a link to the same place, and the next check makes sure that nothing
    // was written through it, which would have created "nowhere".
    QCOMPARE(QFileInfo(link).symLinkTarget(), out + QStringLiteral("/nowhere"));
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("/nowhere")));
    // All but the two skipped files, and no entry for the folder: 3 of 5 or 38 of 40.
    QCOMPARE(extracted.size(), files - 2);
    // Starts behind the link at 1 and stops before the taken last file, so with 5 files it
    // compares "f02.txt" and "f03.txt".
    for (int i = 2; i < files - 1; ++i)
        QCOMPARE(TestFiles::readAll(out + QStringLiteral("/docs/") + name(i)), "vault " + QByteArray::number(i));
}

// Add Files as the user runs it: the action, its file dialog answered with
// a file that a writer keeps appending to meanwhile. The record states the
// bytes stored, which read back as the file's first bytes.
void TestMainWindowFiles::addFilesActionWhileTheSourceGrows()
{
    const QString source = src(QStringLiteral("growing.log"));
    // Starts with 8 MiB, which is also the least the vault must hold afterwards, since the writer
    // only appends.
    QVERIFY(TestFiles::writeAll(source, TestFiles::pattern(8 << 20, 5)));
    loginWithVault();
    f.window->enterContainer(WindowFixture::vaultNamed(QStringLiteral("Home")));

    // Declared before the thread that reads it by reference, so it is still alive when that thread
    // is joined.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // The thread uses its own descriptor, and O_APPEND puts each block at the current end. The
        // bytes already there never change, which the comparison of the first bytes at the end
        // relies on.
        const int fd = ::open(QFile::encodeName(source).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const QByteArray line(4096, 'g');
        while (fd >= 0 && !stop.load()) {
            // A short or failed write ends the loop, so a full disk cannot keep the thread
            // spinning.
            if (::write(fd, line.constData(), size_t(line.size())) != line.size())
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (fd >= 0)
            ::close(fd);
    });
    // May run twice, by hand and from the guard: after the first join the thread is no longer
    // joinable, and the second call does nothing more than set the flag again.
    auto stopWriter = [&] {
        stop.store(true);
        if (writer.joinable())
            writer.join();
    };
    // A failed check returns from the function at once, and destroying a thread that was not
    // joined terminates the program. The guard is declared after the thread, so it runs before the
    // thread's destructor.
    auto stopped = qScopeGuard(stopWriter);
    QString title;
    // Has to be registered before the action is triggered, because the trigger does not come back
    // while the dialog is open.
    DialogDriver::onNextModal<QFileDialog>(f.window, [&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        dialog->setDirectory(QFileInfo(source).absolutePath());
        dialog->selectFile(QFileInfo(source).fileName());
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *encrypt = nullptr;
        // Looks the button up by its role and checks its text separately, so a dialog that lost
        // its "Encrypt" label is noticed. In that case it is rejected rather than left open, which
        // would hang the test; the checks on the vault then fail.
        for (QAbstractButton *b : buttons->buttons()) {
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                encrypt = qobject_cast<QPushButton *>(b);
        }
        if (encrypt && encrypt->text() == QStringLiteral("Encrypt"))
            encrypt->click();
        else
            dialog->reject();
    });
    f.window->form()->actionAdd_Files->trigger();
    // Still growing a moment after the add.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stopWriter();

    QVERIFY2(title.endsWith(QStringLiteral(" - Select Files to Encrypt")), qPrintable(title));
    QVERIFY2(f.seen.isEmpty(), qPrintable(f.seen.join(QStringLiteral(" | "))));
    auto *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/growing.log")));
    QVERIFY(file);
    // Size of the encrypted file on disk, the measure for both sizes the item records.
    const qint64 stored = QFileInfo(file->getFullPhysicalFileName()).size();
    QCOMPARE(file->getDiskSize(), stored);
    // Encryption adds a header of fixed size and nothing else, so the content's size is the stored
    // size less that header. A size taken from the source before or after reading would not match
    // while the source grows.
    QCOMPARE(file->getSize(), stored - VYRCrypto::FileHeaderSize);
    QVERIFY(file->getSize() >= 8 << 20);
    // Strictly smaller, because the writer went on for a moment after the add; equal sizes would
    // mean that the source was not growing during the test.
    QVERIFY(file->getSize() < QFileInfo(source).size());
    const QByteArray content = vaultContent(QStringLiteral("Home/growing.log"), f.base + QStringLiteral("/g"));
    QCOMPARE(content.size(), file->getSize());
    QCOMPARE(content, TestFiles::readAll(source).left(content.size()));
}

void TestMainWindowFiles::replaceQuestions_data()
{
    QTest::addColumn<QString>("answer"); // "" closes the box as the lock does
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("replaced"); // of the three existing files

    // Three files exist, so answering one at a time takes three questions, and one "Yes to All"
    // covers them with a single question.
    QTest::newRow("yes each") << " Yes " << true << 3 << 3;
    QTest::newRow("yes to all") << "Yes to All" << true << 1 << 3;
    // When adding, " No " ends the run: one question, and the two files after it stay old as well.
    // Extraction treats the same answer differently and skips just the one file.
    QTest::newRow("no") << " No " << false << 1 << 0;
    QTest::newRow("closed by the lock") << "" << false << 1 << 0;
}

void TestMainWindowFiles::replaceQuestions()
{
    QFETCH(QString, answer);
    QFETCH(bool, result);
    QFETCH(int, questions);
    QFETCH(int, replaced);

    // Listed from c to a, in the descending order in which the window takes files.
    const QStringList names{QStringLiteral("c.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt")};
    for (const QString &name : names)
        QVERIFY(TestFiles::writeAll(src(QStringLiteral("old/") + name), "old " + name.toUtf8()));
    loginWithVault();
    QStringList paths;
    for (const QString &name : names)
        paths << src(QStringLiteral("old/") + name);
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), paths));

    for (const QString &name : names)
        QVERIFY(TestFiles::writeAll(src(QStringLiteral("new/") + name), "new " + name.toUtf8()));
    // Only the folder changes. The file names stay the same, so all three collide with what the
    // vault already holds.
    paths.replaceInStrings(QStringLiteral("/old/"), QStringLiteral("/new/"));
    f.rules = {{QStringLiteral("Would you like to replace"), answer}};
    f.seen.clear();
    QCOMPARE(f.window->encryptItems(QStringLiteral("Home"), paths), result);
    QCOMPARE(f.seen.filter(QStringLiteral("Would you like to replace")).size(), questions);
    int nowNew = 0;
    for (const QString &name : names) {
        const QByteArray content = vaultContent(QStringLiteral("Home/") + name, f.base + QStringLiteral("/s"));
        // Each file has to be wholly old or wholly new; a mixed or cut content fails here before
        // it can be counted.
        QVERIFY2(content == "new " + name.toUtf8() || content == "old " + name.toUtf8(), content.constData());
        nowNew += content.startsWith("new");
    }
    QCOMPARE(nowNew, replaced);
}

// Cancels a replacement while its worker is busy and checks that the vault still gives the old
// bytes, so the new content may take the old one's place only once it is complete.
void TestMainWindowFiles::cancelDuringReplacementKeepsOldContent()
{
    const QByteArray old = "the old content";
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("first/big.bin")), old));
    // 160 MiB keep the worker busy long enough for a cancel to arrive in the middle.
    const QByteArray big = TestFiles::pattern(160 * 1024 * 1024, 3);
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("second/big.bin")), big));
    loginWithVault();
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("first/big.bin"))}));

    f.rules = {{QStringLiteral("Would you like to replace"), QStringLiteral("Yes to All")}};
    // Cancel while the worker runs on the replacement: once it reports
    // progress, or at the latest while it looks at the free space (held
    // there a moment so that a fast machine cannot finish first).
    static std::atomic<bool> workerStarted;
    // A static keeps its value between runs, so it is reset here. Being static, it can be used in
    // the hook below without a capture, and being atomic, it can be set in the worker and read by
    // the timer.
    workerStarted = false;
    // Only delays the answer: after 300 ms the real free space is returned, so the run goes on as
    // usual unless it was cancelled.
    VYRCryptoThread::setFreeSpaceSource([](const QString &path, qint64 *bytes) {
        workerStarted = true;
        QThread::msleep(300);
        return Utils::getFreeDisk(path, bytes);
    });
    bool cancelled = false;
    QTimer poll;
    poll.setInterval(1);
    // The timer fires inside encryptItems(), which keeps the event loop running while its worker
    // is busy. The slot refers to locals of this function, which is fine as the timer is a local
    // too and ends with them.
    connect(&poll, &QTimer::timeout, this, [this, &cancelled]() {
        const QList<VYRProgressDialog *> open = f.window->progressDialogs();
        auto *bar = open.isEmpty() ? nullptr : open.first()->findChild<QProgressBar *>();
        // Values strictly between 0 and 100 mean that the work has begun and is not done. The flag
        // lets the cancel happen once, although the timer goes on firing every millisecond.
        if (!cancelled && bar && (workerStarted || (bar->value() > 0 && bar->value() < 100))) {
            cancelled = true;
            open.first()->cancel();
        }
    });
    poll.start();
    QVERIFY(!f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("second/big.bin"))}));
    // Without this the test could pass on a run that failed for another reason before anything was
    // cancelled.
    QVERIFY(cancelled);
    poll.stop();
    QCOMPARE(vaultContent(QStringLiteral("Home/big.bin"), f.base + QStringLiteral("/s")), old);
    // No half-written file is left beside the vault's files.
    const QStringList left = TestFiles::entries(f.base + QStringLiteral("/vaults/home"));
    QVERIFY2(left.filter(QStringLiteral(".tmp")).isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

void TestMainWindowFiles::noSpaceAddsNothing()
{
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("x.bin")), TestFiles::pattern(5000, 1)));
    loginWithVault();
    // Offers 1000 bytes for a file of 5000. Returning true says that the lookup itself worked, so
    // the refusal comes from the size and not from a failed query.
    VYRCryptoThread::setFreeSpaceSource([](const QString &, qint64 *bytes) {
        *bytes = 1000;
        return true;
    });
    QVERIFY(!f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("x.bin"))}));
    QVERIFY(!f.seen.filter(QStringLiteral("the vault's disk is full")).isEmpty());
    QVERIFY(!VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/x.bin")));
}

// Follows one file through its whole life outside the vault: decrypted to a copy, handed to a
// program, changed there, taken back, and wiped by the lock.
void TestMainWindowFiles::openEditSaveAndLock()
{
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("letters/doc.txt")), "first draft"));
    loginWithVault();
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("letters"))}));
    auto *file = qobject_cast<VYRFile *>(
        VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/letters/doc.txt")));
    QVERIFY(file);
    QStringList opened;
    // Takes the place of the program that would be started: it notes the path and reports success.
    // It refers to a local list, and cleanup() removes it after the test.
    MainWindow::setFileOpener([&opened](const QString &path) {
        opened << path;
        return true;
    });
    f.window->openFileInEditor(file);

    const QString id = WindowFixture::vaultNamed(QStringLiteral("Home"))->getId().toString();
    // The copy lies below the vault's id and repeats the item's path in the vault, so files of the
    // same name from different folders or vaults do not meet.
    const QString copy = tempPath + QLatin1Char('/') + id + QStringLiteral("/Home/letters/doc.txt");
    QVERIFY(tempPath.startsWith(f.base + QStringLiteral("/tmp/")));
    QCOMPARE(opened, QStringList() << copy);
    QCOMPARE(TestFiles::readAll(copy), QByteArray("first draft"));
    QVERIFY(f.seen.isEmpty());

    // A save in the program goes back into the same item, and the list
    // that shows it is read again where the user is.
    f.window->updateView(file->parentContainer());
    // Created after the view was switched to the folder, so that a reset caused by the switch
    // itself is not taken for the refresh after the save.
    QSignalSpy listed(VYRFileSystemModel::instance(), &QAbstractItemModel::modelReset);
    QTest::qWait(1100); // the watcher compares times to the second
    QVERIFY(TestFiles::writeAll(copy, "second draft"));
    // The change is noticed and encrypted some time after the write, so the content is read again
    // and again, with events processed in between, for up to 10 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(vaultContent(QStringLiteral("Home/letters/doc.txt"), f.base + QStringLiteral("/s")),
                              QByteArray("second draft"), 10000);
    // Compares the pointers: the save must update the existing item, not put a new one in its
    // place, or pointers held elsewhere would go stale.
    QCOMPARE(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/letters/doc.txt")), file);
    QTRY_VERIFY(listed.count() > 0);
    QCOMPARE(f.window->shownContainer(), file->parentContainer());

    // The lock wipes the copy.
    f.window->on_actionLock_triggered();
    // Waits instead of checking once, as the wiping may still be going on when the action returns.
    QTRY_VERIFY(!QFileInfo::exists(copy));
}

void TestMainWindowFiles::openWithoutProgram_data()
{
    QTest::addColumn<bool>("launcher"); // the desktop's launcher is on the path
    QTest::addColumn<QString>("message");
    // Both rows end without a program but must say so differently, since the user has to mend
    // something else in each case.
    QTest::newRow("no program for the type") << true << "can not find any editors for this type of file";
    QTest::newRow("no launcher at all") << false << "no program can be started to open files";
}

void TestMainWindowFiles::openWithoutProgram()
{
    QFETCH(bool, launcher);
    QFETCH(QString, message);
    // A search path of the test's own, with or without a launcher.
    const QString bin = f.base + QStringLiteral("/path");
    QVERIFY(QDir().mkpath(bin));
    if (launcher) {
        // A launcher that exists but fails for every file. It names its shell by absolute path and
        // uses only a shell builtin, so it works with the bare search path set below.
        QVERIFY(TestFiles::writeAll(bin + QStringLiteral("/xdg-open"), "#!/bin/sh\nexit 1\n"));
        // Set after writing, because these permissions no longer allow a write. The script needs
        // both: execution to be found as a program, reading for the shell that runs it.
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/xdg-open"), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QByteArray oldPath = qgetenv("PATH");
    // Replaces the whole path instead of adding to it, so a launcher installed on the machine
    // cannot be found. The guard puts the old value back, also when a check fails.
    qputenv("PATH", QFile::encodeName(bin));
    const auto restorePath = qScopeGuard([&oldPath] { qputenv("PATH", oldPath); });
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("x.unknowntype")), "data"));
    loginWithVault();
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("x.unknowntype"))}));
    auto *file = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/x.unknowntype")));
    QVERIFY(file);
    // The desktop of the test home has no associations at all.
    qputenv("XDG_DATA_HOME", QFile::encodeName(f.base + QStringLiteral("/xdg")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(f.base + QStringLiteral("/xdg")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(f.base + QStringLiteral("/xdg")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(f.base + QStringLiteral("/xdg")));
    QStringList clipped;
    // Looks at the box while it is on screen: it collects texts that do not fit their widgets and
    // saves a picture.
    f.inspect = [&clipped](QMessageBox *box) {
        clipped << RenderCheck::clippedTexts(box);
        RenderCheck::saveScreenshot(box, QStringLiteral("open-without-program"));
    };
    // The function above refers to a local list while the fixture lives on, so it has to be
    // dropped before this test returns.
    const auto noInspect = qScopeGuard([this] { f.inspect = nullptr; });
    f.window->openFileInEditor(file);
    // One box with the expected text and one box in all: the other row's message must not appear
    // as well.
    QCOMPARE(f.seen.filter(message).size(), 1);
    QCOMPARE(f.seen.size(), 1);
    QCOMPARE(clipped, QStringList());
    QCOMPARE(TestFiles::entries(tempPath).filter(QStringLiteral("x.unknowntype")), QStringList());
}

void TestMainWindowFiles::localCopies_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("ontoItself");
    QTest::newRow("copy") << false << false;
    QTest::newRow("move") << true << false;
    // The last two rows copy and move a tree into the folder it already lies in, where a careless
    // move would delete its only copy.
    QTest::newRow("copy onto itself") << false << true;
    QTest::newRow("move onto itself") << true << true;
}

void TestMainWindowFiles::localCopies()
{
    QFETCH(bool, move);
    QFETCH(bool, ontoItself);
    const QByteArray big = TestFiles::pattern(200000, 9);
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("tree/a.txt")), "a"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("tree/sub/b.bin")), big));
    loginWithVault();
    // "src" is the folder that holds "tree", so source and target are then the same files.
    const QString target = ontoItself ? f.base + QStringLiteral("/src") : f.base + QStringLiteral("/dest");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(f.window->copyItems({src(QStringLiteral("tree"))}, target, move));
    // Work left in the pool could still change either tree, so the check waits for it.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(TestFiles::readAll(target + QStringLiteral("/tree/a.txt")), QByteArray("a"));
    QCOMPARE(TestFiles::readAll(target + QStringLiteral("/tree/sub/b.bin")), big);
    // Left out for a tree moved onto itself, where the source must remain; the two comparisons
    // above have already read it.
    if (!ontoItself)
        QCOMPARE(QFileInfo::exists(src(QStringLiteral("tree/sub/b.bin"))), !move);
    QVERIFY(f.seen.isEmpty());
}

void TestMainWindowFiles::localCopyFailureIsReported()
{
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("one.txt")), "one"));
    loginWithVault();
    // The target "folder" is a file: nothing can be written below it.
    const QString target = f.base + QStringLiteral("/blocked");
    QVERIFY(TestFiles::writeAll(target, "in the way"));
    // Asks for a move, since only a move could lose the source. The later check that "one.txt"
    // still exists is made after the pool is idle, so a late removal would be seen too.
    QVERIFY(!f.window->copyItems({src(QStringLiteral("one.txt"))}, target, true));
    QVERIFY(!f.seen.filter(QStringLiteral("could not be copied")).isEmpty());
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(src(QStringLiteral("one.txt"))));
}

void TestMainWindowFiles::addLeavesOutWhatIsNoFile()
{
    // A FIFO nobody writes to, a socket-like entry and links: the add goes
    // on without them, never waits on the FIFO, and names them at the end.
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("x/a.txt")), "a"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("outside.txt")), "outside"));
    // Opening a FIFO for reading blocks until somebody opens it for writing, so the add has to
    // recognise it by its type before opening it.
    QCOMPARE(::mkfifo(QFile::encodeName(src(QStringLiteral("x/pipe"))).constData(), 0600), 0);
    // Points to a file outside the added folder. Following it would bring content into the vault
    // that the user did not select.
    QVERIFY(QFile::link(src(QStringLiteral("outside.txt")), src(QStringLiteral("x/link"))));
    loginWithVault();
    QStringList written;
    // False although "a.txt" is stored: entries left out count against the result, so a caller can
    // tell that the source holds more than the vault.
    QVERIFY(!f.window->encryptItemsWritten(QStringLiteral("Home"), {src(QStringLiteral("x"))}, written));
    QCOMPARE(written, QStringList() << src(QStringLiteral("x/a.txt")));
    QCOMPARE(vaultContent(QStringLiteral("Home/x/a.txt"), f.base + QStringLiteral("/s")), QByteArray("a"));
    QVERIFY(!VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/x/pipe")));
    QVERIFY(!VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/x/link")));
    const QStringList told = f.seen.filter(QStringLiteral("neither files nor folders"));
    QCOMPARE(told.size(), 1);
    // The first line of the box is its sentence and is cut off; the rest names one entry per line,
    // relative to the folder that holds "x".
    QCOMPARE(told.first().split(QLatin1Char('\n')).mid(1), QStringList() << QStringLiteral("x/link") << QStringLiteral("x/pipe"));
}

void TestMainWindowFiles::localCopyLeavesOutWhatIsNoFile()
{
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("tree/a.txt")), "a"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("outside.txt")), "outside"));
    QCOMPARE(::mkfifo(QFile::encodeName(src(QStringLiteral("tree/pipe"))).constData(), 0600), 0);
    QVERIFY(QFile::link(src(QStringLiteral("outside.txt")), src(QStringLiteral("tree/link"))));
    loginWithVault();
    const QString target = f.base + QStringLiteral("/dest");
    QVERIFY(QDir().mkpath(target));
    // A move, the harder case: the result is false, "a.txt" arrives, and what was left out must
    // survive at the source.
    QVERIFY(!f.window->copyItems({src(QStringLiteral("tree"))}, target, true));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(TestFiles::readAll(target + QStringLiteral("/tree/a.txt")), QByteArray("a"));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/tree/link")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/tree/pipe")));
    const QStringList told = f.seen.filter(QStringLiteral("could not be copied"));
    QCOMPARE(told.size(), 1);
    // The box for local copies names full paths, unlike the one for adding, which gives them
    // relative.
    QVERIFY(told.first().contains(src(QStringLiteral("tree/link"))));
    QVERIFY(told.first().contains(src(QStringLiteral("tree/pipe"))));
    // What was not copied stays where it was.
    QVERIFY(QFileInfo(src(QStringLiteral("tree/link"))).isSymLink());
    // The link's target must be untouched as well, neither moved away nor emptied through the
    // link.
    QCOMPARE(TestFiles::readAll(src(QStringLiteral("outside.txt"))), QByteArray("outside"));
}

void TestMainWindowFiles::addRefusesATreeTooDeep()
{
    // One folder more than a vault may nest: nothing at all is added.
    QString path = src(QStringLiteral("deep"));
    // Adds as many folders as the limit allows below "deep", which counts as one itself. With a
    // limit of 3 this would be deep/d/d/d, four folders.
    for (int level = 1; level <= Brendle::MaxFolderDepth; ++level)
        path += QStringLiteral("/d");
    QVERIFY(TestFiles::writeAll(path + QStringLiteral("/leaf.txt"), "leaf"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("flat.txt")), "flat"));
    loginWithVault();
    // "flat.txt" could be added on its own and is named first, yet it must stay out too. So the
    // depth of all sources has to be checked before the first file is encrypted.
    QVERIFY(!f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("flat.txt")), src(QStringLiteral("deep"))}));
    QCOMPARE(f.seen, QStringList() << QStringLiteral("The folder %1 is nested too deeply to be added to a vault.")
                                          .arg(src(QStringLiteral("deep"))));
    QVERIFY(!VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/deep")));
    QVERIFY(!VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/flat.txt")));
}

void TestMainWindowFiles::missingFileAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("restAdded"); // the file after the missing one
    // "Ignore" gives true even though one file is missing, and the run goes on to the next;
    // "Cancel" stops before it.
    QTest::newRow("ignore") << "Ignore" << true << true;
    QTest::newRow("cancel") << "Cancel" << false << false;
    // Closing this box counts as "Ignore", whereas closing the question about replacing counts as
    // a refusal.
    QTest::newRow("closed without an answer") << "" << true << true;
}

void TestMainWindowFiles::missingFileAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, result);
    QFETCH(bool, restAdded);
    // Files go in descending order of their names: "b.txt" (gone since it
    // was chosen) comes before "a.txt".
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("a.txt")), "a"));
    loginWithVault();
    // "b.txt" is never written, so it is missing from the start. Being handled first, it decides
    // whether "a.txt" is reached at all, although the call names "a.txt" first.
    f.rules = {{QStringLiteral("does not exist"), answer}};
    QCOMPARE(f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("a.txt")), src(QStringLiteral("b.txt"))}),
             result);
    QCOMPARE(f.seen, QStringList() << QStringLiteral("File %1 does not exist").arg(src(QStringLiteral("b.txt"))));
    QCOMPARE(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/a.txt")) != nullptr, restAdded);
}

void TestMainWindowFiles::fileNamedAsAFolder_data()
{
    QTest::addColumn<bool>("replaceAll"); // "Yes to All" given before the clash
    // In the first row no question may come up at all; in the second, a general consent already
    // given must not extend to the folder.
    QTest::newRow("asked") << false;
    QTest::newRow("after yes to all") << true;
}

void TestMainWindowFiles::fileNamedAsAFolder()
{
    QFETCH(bool, replaceAll);
    // The vault holds a folder "same"; a file "same" can never replace it.
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("first/zz.txt")), "old zz"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("first/same/inner.txt")), "inner"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("second/zz.txt")), "new zz"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("second/same")), "a file"));
    QVERIFY(TestFiles::writeAll(src(QStringLiteral("second/after.txt")), "after"));
    loginWithVault();
    // Puts "same" into the vault as a folder with one file in it. The second row adds "zz.txt"
    // too, so that there is something to ask about later.
    QStringList paths{src(QStringLiteral("first/same"))};
    if (replaceAll)
        paths << src(QStringLiteral("first/zz.txt"));
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), paths));

    f.rules = {{QStringLiteral("Would you like to replace"), replaceAll ? QStringLiteral("Yes to All") : QStringLiteral(" Yes ")}};
    f.seen.clear();
    paths = QStringList{src(QStringLiteral("second/same")), src(QStringLiteral("second/after.txt"))};
    // In descending order the run takes "zz.txt", "same" and "after.txt". The question about
    // "zz.txt" therefore brings "Yes to All" before the clash, and "after.txt" shows that the run
    // continues behind it.
    if (replaceAll)
        paths << src(QStringLiteral("second/zz.txt"));
    QVERIFY(!f.window->encryptItems(QStringLiteral("Home"), paths));
    // No question about replacing the folder; the refusal is said, and the
    // run goes on with the next file.
    QCOMPARE(f.seen.filter(QStringLiteral("Would you like to replace")).size(), replaceAll ? 1 : 0);
    QCOMPARE(f.seen.filter(QStringLiteral("A file cannot replace a folder")).size(), 1);
    // The box names the folder that holds the one in the way.
    QCOMPARE(f.seen.filter(QStringLiteral("Home already contains a folder named 'same'")).size(), 1);
    // The folder is still a folder, and its file still decrypts to the old content, so nothing was
    // removed before the refusal.
    QVERIFY(qobject_cast<VYRFolder *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/same"))));
    QCOMPARE(vaultContent(QStringLiteral("Home/same/inner.txt"), f.base + QStringLiteral("/s")), QByteArray("inner"));
    QCOMPARE(vaultContent(QStringLiteral("Home/after.txt"), f.base + QStringLiteral("/s")), QByteArray("after"));
    if (replaceAll)
        QCOMPARE(vaultContent(QStringLiteral("Home/zz.txt"), f.base + QStringLiteral("/s")), QByteArray("new zz"));
}

void TestMainWindowFiles::extractMissingContentAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("workers"); // 0: as many as the window takes
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("restExtracted"); // the file after the missing one
    QTest::addColumn<bool>("referenceKept");
    // Every answer is tried with a single worker and with the window's own number, since the
    // question then comes up while other files are still being extracted.
    for (int workers : {1, 0}) {
        const QByteArray w = workers ? "one worker" : "side by side";
        QTest::addRow("try again, %s", w.constData()) << "Try Again" << workers << true << true << true;
        // Here "Ignore" ends the extraction with false and leaves the item in the vault, unlike
        // the same word for a missing source file when adding.
        QTest::addRow("ignore, %s", w.constData()) << "Ignore" << workers << false << false << true;
        QTest::addRow("delete reference, %s", w.constData()) << "Delete file reference" << workers << false << false
                                                            << false;
    }
}

void TestMainWindowFiles::extractMissingContentAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, workers);
    QFETCH(bool, result);
    QFETCH(bool, restExtracted);
    QFETCH(bool, referenceKept);
    // Added in descending order of their names, extracted in the order of
    // the folder: m50 ... m00, so the missing m25 stops the walk half way.
    for (int i = 0; i < 51; ++i)
        QVERIFY(TestFiles::writeAll(src(QStringLiteral("docs/m%1.txt").arg(i, 2, 10, QLatin1Char('0'))),
                                    "content " + QByteArray::number(i)));
    loginWithVault();
    QVERIFY(f.window->encryptItems(QStringLiteral("Home"), {src(QStringLiteral("docs"))}));
    auto *missing = qobject_cast<VYRFile *>(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/docs/m25.txt")));
    QVERIFY(missing);
    const QString physical = missing->getFullPhysicalFileName();
    // Path and bytes are taken before the removal, so that the very same encrypted file can be put
    // back while the question is open.
    const QByteArray kept = TestFiles::readAll(physical);
    QVERIFY(QFile::remove(physical));
    // The drive comes back while the question is open.
    f.inspect = [&](QMessageBox *box) {
        // The function sees every box, the closing message too, so it checks the text; and it
        // restores the file only for "Try Again", as the other answers need it to stay missing.
        if (box->text().contains(QStringLiteral("is invalid")) && answer == QLatin1String("Try Again"))
            TestFiles::writeAll(physical, kept);
    };
    f.rules = {{QStringLiteral("is invalid"), answer}};
    MainWindow::setExtractionWorkers(workers);
    // The number of workers is a static setting, so the guard returns it to 0 for the tests that
    // follow, also after a failed check.
    auto restore = qScopeGuard([] { MainWindow::setExtractionWorkers(0); });
    const QString out = f.base + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    QStringList extracted;
    QList<VYRItem *> items{VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/docs"))};
    QCOMPARE(f.window->decryptItemsWritten(items, out, extracted), result);
    // Dropped here because it refers to locals of this function, which the fixture outlives.
    f.inspect = nullptr;
    // One question in every row: workers side by side must not ask twice about the same file, and
    // a retry that succeeds must not ask again.
    QCOMPARE(f.seen.filter(QStringLiteral("is invalid")).size(), 1);
    QCOMPARE(f.seen.filter(QStringLiteral("Selected files are extracted")).size(), result ? 1 : 0);
    // "m50.txt" is first in the folder and 25 files ahead of the gap, so it is extracted whatever
    // the answer is.
    QCOMPARE(TestFiles::readAll(out + QStringLiteral("/docs/m50.txt")), QByteArray("content 50"));
    QCOMPARE(QFileInfo::exists(out + QStringLiteral("/docs/m25.txt")), result);
    // One worker stops at the missing file, so the last of the folder is
    // never reached; workers side by side go on with their own files until
    // the question is answered, and how far they get depends on the clock.
    if (workers == 1 || restExtracted)
        QCOMPARE(QFileInfo::exists(out + QStringLiteral("/docs/m00.txt")), restExtracted);
    // The folder is reported only when everything in it was extracted, which here means only after
    // "Try Again".
    QCOMPARE(extracted.contains(QStringLiteral("Home/docs")), result);
    // Whatever is reported must really be on disk, however far the workers got. Cutting the 4
    // characters of "Home" turns "Home/docs/m50.txt" into "/docs/m50.txt", which is then looked up
    // below the target.
    for (const QString &path : qAsConst(extracted))
        QVERIFY2(QFileInfo::exists(out + path.mid(4)), qPrintable(path));
    // Only "Delete file reference" may take the item out of the vault tree; after the other two
    // answers it is still there.
    QCOMPARE(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/docs/m25.txt")) != nullptr, referenceKept);
    // Nothing is left beside the extracted files.
    QCOMPARE(QDir(out + QStringLiteral("/docs")).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("^\\.")),
             QStringList());
}

// Expands to a main() that creates the application and runs the slots. The moc output is included
// below it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindow_files.moc"
