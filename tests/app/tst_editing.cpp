/*
 * Drives a real main window through its actions and checks what becomes of vaults, local files,
 * settings and backups. For each test or data row init() sets up a fresh numbered folder; the test
 * then creates a window with makeWindow() and, where needed, vaults with makeVault() and fill(),
 * and triggers actions. Triggering blocks while dialogs are open, so the answers must be set up
 * first: m_rules for the window's message boxes, m_dialogAnswers for other dialogs, served by a
 * timer that ticks inside their event loops. Box texts collect in m_seen. cleanup() takes the
 * window down before the vaults it shows.
 */
#include "appglobals.h"
#include "backup.h"
#include "localfilesystemmodel.h"
#include "buildconfig.h"
#include "mainwindow.h"
#include "vyrsyncprogressdialog.h"
#include "mainwindowform.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "utils.h"
#include "vyrbrowsefolderdialog.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyrsettings.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <csignal>
#include <sys/resource.h>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

// Answers for the window's boxes: the first rule whose text occurs in the
// box's text names the button to click; a box no rule matches is rejected.
struct EditBoxRule
{
    // A case-sensitive fragment of the box's text. An empty fragment would match every box,
    // because QString::contains() is true for an empty string; localRename() uses a control
    // character for that reason when it expects no box.
    QString text;
    // Must equal the button's whole label once blanks at its ends are trimmed. If no button has
    // this label the search goes on with the next rule.
    QString button;
};

namespace {
// Calls back for every widget shown while it lives.
class ShowWatcher : public QObject
{
public:
    // Filters on the application object, so it sees events of all widgets in the GUI thread
    // without knowing them beforehand. The QApplication must already exist.
    explicit ShowWatcher(std::function<void(QWidget *)> onShow) : m_onShow(std::move(onShow))
    {
        qApp->installEventFilter(this);
    }
    // The filter has to go here: m_onShow is destroyed before the QObject base class is, and an
    // event arriving in between would call a dead function.
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // QWindow objects receive Show events too, so the type check is what makes the cast to
        // QWidget valid. The callback runs before the widget itself has handled the event.
        if (event->type() == QEvent::Show && watched->isWidgetType())
            m_onShow(static_cast<QWidget *>(watched));
        // The event is passed on; returning true would swallow it and the widget would miss its
        // own show handling.
        return false;
    }

private:
    std::function<void(QWidget *)> m_onShow;
};
} // namespace

// One instance serves the whole run, so members keep their values from test to test unless init()
// or cleanup() resets them. Qt Test runs the private slots, and a slot whose name ends in _data
// supplies the rows for the slot named without that ending.
class TestEditing : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, while init() and cleanup() surround every test function and
    // every data row. cleanup() also runs after a failed check.
    void initTestCase();
    void init();
    void cleanup();

    void editActions_data();
    void editActions();
    void deleteVaultFolderOnlyWhenItsOwn();
    void renameReportsFailedWrites_data();
    void renameReportsFailedWrites();
    void pasteItems_data();
    void pasteItems();
    void pasteAgainByKeys_data();
    void pasteAgainByKeys();
    void pasteLocalFiles_data();
    void pasteLocalFiles();
    void changePassword_data();
    void changePassword();
    void reminderOffersTheChange_data();
    void reminderOffersTheChange();
    void syncFromWindow();
    void syncStatusOfTheCurrentVault_data();
    void syncStatusOfTheCurrentVault();
    void syncOfSeveralVaultsEnds_data();
    void syncOfSeveralVaultsEnds();
    void localRename_data();
    void localRename();
    void localDeleteOfLinkKeepsTarget();
    void localContextMenu_data();
    void localContextMenu();
    void backupAndRetention();
    void restoreWithoutBackups();
    void propertiesDialogChoice_data();
    void propertiesDialogChoice();
    void supportPageAndRepairWindow();

private:
    // With create left null a plain MainWindow is made; pasteLocalFiles() passes a function that
    // makes a subclass. The tests store the result in m_window, which cleanup() deletes.
    MainWindow *makeWindow(MainWindow *(*create)() = nullptr);
    // The default argument is evaluated at each call, so two vaults made without a key get two
    // separately constructed keys. pasteItems() relies on these being different.
    VYRVault *makeVault(const QString &name, const VYRKey &key = VYRKey());
    // Builds "Docs", "Docs/Sub", "a.txt" (files have a "." in their name).
    void fill(VYRVault *vault, const QStringList &paths);
    // Returns the paths of all items below c, each prefixed with prefix, in sorted order.
    QStringList tree(VYRItemContainer *c, const QString &prefix = QString());
    // Replaces the selection of the view in use by the rows with these names, and fails the test
    // if their number differs.
    void selectItems(const QStringList &names);
    // Answers the next input dialog with text, or the next folder picker
    // with the folder of that name.
    void answerDialog(const QString &text);
    // Shows folder in the local file list and selects the entries named.
    void showLocal(const QString &folder, const QStringList &names);
    // Answers the next dialog (other than a message box) that comes up.
    void answerDialog(const std::function<void(QDialog *)> &handler);
    // First in, first out: one handler is used up per dialog. Tests check that the list is empty
    // afterwards to prove that the expected dialogs really opened.
    QList<std::function<void(QDialog *)>> m_dialogAnswers;
    // Null until the first answerDialog() call, then kept running for the remaining tests.
    QTimer *m_dialogTimer = nullptr;
    // Fragments of message box texts that the timer accepts by itself. They have no effect until
    // answerDialog() has started the timer, which is why the sync tests queue a handler that does
    // nothing.
    QStringList m_autoOk;

    // Holds the files of all rounds and is removed with the test object.
    QTemporaryDir m_dir;
    // The folder of the current round, below m_dir. The paths the tests build start from it, so
    // files of one row can't leak into the next.
    QString m_base;
    // Counts data rows, not test functions, since init() runs for each row: the first gets folder
    // "1", the second "2".
    int m_round = 0;
    // Tried in the order added, so a specific fragment has to come before a more general one that
    // also matches.
    QList<EditBoxRule> m_rules;
    // Texts of the boxes answered so far, in order of appearance, rejected ones included. Tests
    // clear it between steps when they count questions.
    QStringList m_seen;
    // The window under test. A test that deletes it early must set it to null, or cleanup() would
    // delete it twice.
    MainWindow *m_window = nullptr;
};

// Installs static hooks on MainWindow, so they hold for all windows the tests create later and
// need setting only once.
void TestEditing::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Replaces the delay by a function that returns at once, so that the tests don't spend time in
    // it.
    MainWindow::setDelayFunction([](int) {});
    MainWindow::setMessageAnswerer([this](QMessageBox *box) {
        // Recorded before any button is pressed, so a box that ends up rejected is seen as well.
        m_seen << box->text();
        for (const EditBoxRule &rule : qAsConst(m_rules)) {
            if (!box->text().contains(rule.text))
                continue;
            // A rule that matches by text but finds no such button doesn't end the search; later
            // rules get their turn and finally the reject below.
            for (QAbstractButton *b : box->buttons()) {
                if (b->text().trimmed() == rule.button) {
                    b->click();
                    return;
                }
            }
        }
        // Without this a box nobody foresaw would stay open and block the run. It also means that
        // a test answers No simply by adding no rule.
        box->reject();
    });
}

// Gives each data row its own folders and clears what an earlier row left in the shared members,
// also when that row stopped halfway at a failed check.
void TestEditing::init()
{
    m_base = m_dir.filePath(QString::number(++m_round));
    QDir().mkpath(m_base + QStringLiteral("/bin"));
    QDir().mkpath(m_base + QStringLiteral("/tmp"));
    // Qt takes its temporary folder from TMPDIR on Unix, so temporary files made through it land
    // in this round's folder. It is set before the window exists so that startup already uses it.
    qputenv("TMPDIR", QFile::encodeName(m_base + QStringLiteral("/tmp")));
    m_rules.clear();
    m_seen.clear();
    // The timer outlives the tests. A handler left over from one test would otherwise be applied
    // to the first dialog of the next, and could refer to local variables that no longer exist.
    m_dialogAnswers.clear();
    m_autoOk.clear();
    // Drops the chooser syncFromWindow() installs. That one counts its calls through a reference
    // to a local variable of the test and must not be called once the test has returned.
    MainWindow::setPeerFolderChooser(MainWindow::PeerFolderChooser());
    // A global shared by all windows, so it is put back to the same start value for each row.
    MountType.store(MountNone);
}

// The order matters: first the window, then the tasks still in the thread pool, then the vaults.
// Unloading earlier could take items away from a window or a task still using them. Deleting a
// null window is harmless, which serves the tests that have closed it themselves.
void TestEditing::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QThreadPool::globalInstance()->waitForDone();
    VYRFileSystem::instance()->unloadChildren();
    // The settings object is a singleton; it must not keep pointing at the config file of a
    // finished round.
    VYRSettings::instance()->setFileName(QString());
}

// Writes a settings file first, then sets the locations, then creates and starts the window, so
// that the window finds both in place. Failures are only printed as warnings: QVERIFY contains a
// plain return and can't be used in a function that returns a value.
MainWindow *TestEditing::makeWindow(MainWindow *(*create)())
{
    // This is a subfolder of the dataLocation given to the window below; the two paths have to
    // stay in step.
    const QString settings = m_base + QStringLiteral("/data/VYRBrendle Settings");
    QDir().mkpath(settings);
    VYRSettings store;
    store.setFileName(settings + QStringLiteral("/config.dat"));
    store.setValue(QStringLiteral("MountType"), 0);
    if (store.write() != 0)
        qWarning("settings not written");
    MainWindow::Locations where;
    where.dataLocation = m_base + QStringLiteral("/data");
    where.documentsLocation = m_base + QStringLiteral("/docs");
    where.applicationFilePath = m_base + QStringLiteral("/bin/vyrbrendle");
    where.arguments = QStringList(QStringLiteral("vyrbrendle"));
    // The locations are static, so they must be set before the constructor runs and are replaced
    // for each round.
    MainWindow::setLocations(where);
    MainWindow *w = create ? create() : new MainWindow;
    if (w->init() != 0)
        qWarning("window start failed");
    return w;
}

// Creates an empty vault on disk and attaches it to the shared file system object. Name, version,
// id and location are set before saving. The tests use the returned pointer but don't delete it.
VYRVault *TestEditing::makeVault(const QString &name, const VYRKey &key)
{
    const QString folder = m_base + QStringLiteral("/vaults/") + name;
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, name, folder, 1, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    // The vault is new and has nothing on disk to read, so it is marked as loaded by hand before
    // it is saved.
    vault->setLoaded(true);
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
        qWarning("test vault not saved");
    // From here on the vault can be found through the file system singleton, as the tests do with
    // getItemByPath().
    VYRFileSystem::instance()->attachItemLocked(vault);
    return vault;
}

// Adds items in memory without saving. For "Docs/x.txt" the last slash is at 4, so the parent is
// "Docs" and the name is "x.txt". Parents are looked up and not created, hence a folder must be
// listed before what it contains.
void TestEditing::fill(VYRVault *vault, const QStringList &paths)
{
    for (const QString &path : paths) {
        // Gives -1 for a name at the top level; mid(0) then takes the whole path as the name and
        // the vault itself is the parent.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        VYRItemContainer *parent =
            slash < 0 ? vault : vault->getFolderByPath(path.left(slash));
        const QString name = path.mid(slash + 1);
        // The dot alone decides between file and folder, so a folder with a dot in its name can't
        // be built this way.
        if (name.contains(QLatin1Char('.')))
            parent->addFile()->setName(name);
        else
            parent->addFolder(name);
    }
}

// Walks the items depth first and returns full paths, which lets a single list comparison check
// names, nesting and duplicates together.
QStringList TestEditing::tree(VYRItemContainer *c, const QString &prefix)
{
    QStringList out;
    c->getCount();
    for (VYRItem *item : c->children()) {
        const QString path = prefix + item->getName();
        out << path;
        if (auto *sub = qobject_cast<VYRItemContainer *>(item))
            out << tree(sub, path + QLatin1Char('/'));
    }
    // Sorts by character code, so capitals come before small letters: "Docs", "Docs/Sub", "a.txt".
    // Expected lists in the tests have to be written in this order.
    out.sort();
    return out;
}

// Works on the view that is current, the list view on stack page 1 and the tree view otherwise,
// and looks at top-level rows only. A failing QCOMPARE in here marks the test as failed but
// returns just from this helper; the calling test goes on.
void TestEditing::selectItems(const QStringList &names)
{
    Ui_MainWindowClass *ui = m_window->form();
    QAbstractItemView *view = ui->vyrViewStackedWidget->currentIndex() == 1
                                  ? static_cast<QAbstractItemView *>(ui->listView)
                                  : static_cast<QAbstractItemView *>(ui->treeView);
    view->selectionModel()->clearSelection();
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Shown names can contain zero-width spaces (U+200B), which are removed before comparing.
        // The whole row is selected because selectedRows() leaves out rows that are selected in
        // part.
        if (names.contains(index.data(Qt::DisplayRole).toString().remove(QChar(0x200b))))
            view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Catches a name that isn't shown, or one that is shown twice.
    QCOMPARE(view->selectionModel()->selectedRows().size(), names.size());
}

// Queues one handler that decides by dialog type once the dialog is open: text goes into an input
// dialog, a folder of that name is chosen in the picker, and any other dialog is rejected so that
// it can't block.
void TestEditing::answerDialog(const QString &text)
{
    // The text is captured by value, because the dialog opens long after this function has
    // returned.
    answerDialog([text](QDialog *modal) {
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(text);
            input->accept();
        } else if (auto *picker = qobject_cast<VYRBrowseFolderDialog *>(modal)) {
            auto *folders = picker->findChild<QTreeWidget *>();
            // Searches the whole folder tree, so "Sub" is found below "Docs" without giving its
            // path. If several folders have the name, the first hit is taken.
            const QList<QTreeWidgetItem *> hits =
                folders ? folders->findItems(text, Qt::MatchExactly | Qt::MatchRecursive)
                        : QList<QTreeWidgetItem *>();
            if (!hits.isEmpty())
                folders->setCurrentItem(hits.first());
            picker->accept();
        } else {
            modal->reject();
        }
    });
}

// The timer ticks in whatever event loop is running, including the nested loop of a modal dialog
// that blocks the test's own code. That is how a dialog opened by trigger() gets its answer before
// trigger() returns.
void TestEditing::answerDialog(const std::function<void(QDialog *)> &handler)
{
    m_dialogAnswers << handler;
    // One timer serves all queued handlers; a second one would take two answers for the same
    // dialog.
    if (m_dialogTimer)
        return;
    m_dialogTimer = new QTimer(this);
    m_dialogTimer->setInterval(5);
    connect(m_dialogTimer, &QTimer::timeout, this, [this]() {
        // Null when no modal widget is open or the open one isn't a QDialog; the casts below pass
        // the null on.
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // Boxes the dialogs show themselves, outside the window's answerer.
            for (const QString &text : qAsConst(m_autoOk)) {
                if (box->text().contains(text)) {
                    m_seen << box->text();
                    box->accept();
                    return;
                }
            }
        }
        // Other message boxes are left to the answerer from initTestCase(), and a dialog not yet
        // visible waits for a later tick. With no handler queued, a dialog stays open.
        if (!modal || qobject_cast<QMessageBox *>(modal) || !modal->isVisible() || m_dialogAnswers.isEmpty())
            return;
        // The handler is taken off the list before it runs, so the next tick finds the next answer
        // and a handler is never used twice.
        m_dialogAnswers.takeFirst()(modal);
    });
    m_dialogTimer->start();
}

// Each action runs on vault Home through the window, then the vault is
// saved, unloaded and loaded again: the tree read back is what it became.
void TestEditing::editActions_data()
{
    QTest::addColumn<QStringList>("content");
    QTest::addColumn<QString>("enter");      // folder shown (empty: the vault)
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");     // the typed name or the picked folder
    QTest::addColumn<QString>("yesTo");      // questions answered Yes (others: No)
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");    // a box that must have been shown

    // Written in the order tree() returns, because it serves both as the content and, in rows
    // where nothing may change, as the expected result.
    const QStringList base{"Docs", "Docs/Sub", "a.txt", "b.txt"};
    QTest::newRow("new folder, name trimmed")
        << base << "" << QStringList() << "actionNew_Folder" << "  Letters  " << ""
        << QStringList{"Docs", "Docs/Sub", "Letters", "a.txt", "b.txt"} << "";
    // "DOCS" differs from the existing "Docs" in case only and still counts as taken. The expected
    // tree is the unchanged one.
    QTest::newRow("new folder, case-blind clash")
        << base << "" << QStringList() << "actionNew_Folder" << "DOCS" << "" << base
        << "A folder with the name you specified already exists.";
    QTest::newRow("new folder, forbidden character")
        << base << "" << QStringList() << "actionNew_Folder" << "a:b" << "" << base
        << "contains characters that are not allowed";
    QTest::newRow("new folder, only dots")
        << base << "" << QStringList() << "actionNew_Folder" << "..." << "" << base
        << "contains characters that are not allowed";
    // Names are bounded in bytes: 85 "€" are 255 of them, 86 are 258.
    const QString euros85 = QString(85, QChar(0x20AC));
    QTest::newRow("new folder, name of 255 bytes")
        << base << "" << QStringList() << "actionNew_Folder" << euros85 << ""
        << QStringList{"Docs", "Docs/Sub", "a.txt", "b.txt", euros85} << "";
    QTest::newRow("new folder, name past 255 bytes")
        << base << "" << QStringList() << "actionNew_Folder" << euros85 + QChar(0x20AC) << "" << base
        << "is too long: the virtual drive cannot show it.";
    // 100 euro signs of 3 bytes and the 4 of ".txt" make 304 bytes, well past the limit, although
    // the name has just 104 characters.
    QTest::newRow("rename, name past 255 bytes")
        << base << "" << QStringList{"a.txt"} << "actionRenameItem" << QString(100, QChar(0x20AC)) + ".txt" << ""
        << base << "is too long: the virtual drive cannot show it.";
    QTest::newRow("rename")
        << base << "" << QStringList{"a.txt"} << "actionRenameItem" << "c.txt" << ""
        << QStringList{"Docs", "Docs/Sub", "b.txt", "c.txt"} << "";
    // Clashes with "b.txt", again without regard to case, so a.txt keeps its name.
    QTest::newRow("rename clash")
        << base << "" << QStringList{"a.txt"} << "actionRenameItem" << "B.txt" << "" << base
        << "An item with the name you specified already exists.";
    // No question is answered Yes here, so the warning about the extension is rejected and the old
    // name stays.
    QTest::newRow("rename extension change refused")
        << QStringList{"a.tar.gz"} << "" << QStringList{"a.tar.gz"} << "actionRenameItem" << "a.zip"
        << "" << QStringList{"a.tar.gz"} << "The file name extension is going to be changed.";
    QTest::newRow("rename extension change accepted")
        << QStringList{"a.tar.gz"} << "" << QStringList{"a.tar.gz"} << "actionRenameItem" << "a.zip"
        << "extension" << QStringList{"a.zip"} << "";
    // The target "Sub" lies inside the selected "Docs". Docs can't move into its own subtree and
    // stays where it is, while a.txt moves all the same.
    QTest::newRow("move into a folder")
        << base << "" << QStringList{"a.txt", "Docs"} << "actionMoveItem" << "Sub" << ""
        << QStringList{"Docs", "Docs/Sub", "Docs/Sub/a.txt", "b.txt"} << "";
    QTest::newRow("move into own subtree refused")
        << base << "" << QStringList{"Docs"} << "actionMoveItem" << "Sub" << "" << base << "";
    // The rule answers Yes, so the files in Docs are replaced. A file added beside the old one
    // instead would show up as a duplicate path in tree().
    QTest::newRow("move clash, one question replaces both")
        << QStringList{"Docs", "Docs/a.txt", "Docs/b.txt", "a.txt", "b.txt"} << "" << QStringList{"a.txt", "b.txt"}
        << "actionMoveItem" << "Docs" << "already a file" << QStringList{"Docs", "Docs/a.txt", "Docs/b.txt"} << "";
    QTest::newRow("delete mixed, No keeps all")
        << base << "" << QStringList{"Docs", "a.txt"} << "actionDeleteItem" << "" << "" << base
        << "Do you really want to delete the selected item(s)?";
    // Docs/Sub goes along with its folder, which leaves b.txt alone.
    QTest::newRow("delete mixed, Yes")
        << base << "" << QStringList{"Docs", "a.txt"} << "actionDeleteItem" << "" << "selected item(s)"
        << QStringList{"b.txt"} << "";
}

// Sets up window, vault, selection and answers, triggers the named action and compares the tree
// after a full round trip through the disk. Everything that answers a dialog is queued before the
// action starts.
void TestEditing::editActions()
{
    QFETCH(QStringList, content);
    QFETCH(QString, enter);
    QFETCH(QStringList, select);
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(QString, yesTo);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);

    m_window = makeWindow();
    VYRVault *home = makeVault(QStringLiteral("Home"));
    fill(home, content);
    m_window->showVaultPage();
    m_window->enterContainer(enter.isEmpty() ? static_cast<VYRItemContainer *>(home)
                                             : home->getFolderByPath(enter));
    if (!select.isEmpty())
        selectItems(select);
    if (!yesTo.isEmpty())
        m_rules << EditBoxRule{yesTo, QStringLiteral("Yes")};
    // Rows without an answer queue nothing, so their actions are expected to show message boxes at
    // most.
    if (!answer.isEmpty())
        answerDialog(answer);

    auto *a = m_window->findChild<QAction *>(action);
    QVERIFY(a);
    // Returns once the action's slots have run and their dialogs are closed, so m_seen can be
    // checked right away.
    a->trigger();
    if (!message.isEmpty())
        QVERIFY2(!m_seen.filter(message).isEmpty(), qPrintable(m_seen.join(" | ")));
    // A deletion asks about the items once, whatever the selection holds.
    QVERIFY(m_seen.filter(QStringLiteral("selected item(s)")).size() <= 1);

    // Closing the window saves and unloads the vault; it is read back.
    delete m_window;
    m_window = nullptr;
    QThreadPool::globalInstance()->waitForDone();
    // Shows that the vault's content has left memory. Otherwise the tree compared below might be
    // the one just edited and not the one saved.
    QVERIFY(!home->isLoaded());
    QCOMPARE(home->load(), 0);
    QCOMPARE(tree(home), expected);
}

// A rename whose files cannot be written says so.
void TestEditing::renameReportsFailedWrites_data()
{
    QTest::addColumn<bool>("vault"); // the vault itself, else a file in it
    QTest::addColumn<QString>("message");
    QTest::newRow("file") << false << "The changes to the vault Home could not be saved.";
}

// Makes writes fail by limiting the size of files the process may write. The limit is on during
// the rename and nowhere else, so setting up the vault isn't affected.
void TestEditing::renameReportsFailedWrites()
{
    QFETCH(bool, vault);
    QFETCH(QString, message);
    m_window = makeWindow();
    VYRVault *home = makeVault(QStringLiteral("Home"));
    VYRFileSystem::instance()->addVaultItem(home);
    fill(home, {"a.txt"});
    m_window->showVaultPage();
    m_window->enterContainer(vault ? static_cast<VYRItemContainer *>(VYRFileSystem::instance()) : home);
    selectItems({vault ? "Home" : "a.txt"});
    answerDialog(vault ? QStringLiteral("Renamed") : QStringLiteral("b.txt"));
    m_rules << EditBoxRule{QStringLiteral("could not"), QStringLiteral("OK")};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
    // the write returns an error that the program can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit low = saved;
    // Files can't grow past 8 bytes. Just the soft limit is lowered: the hard one stays as it was,
    // so an ordinary user may raise the soft limit again.
    low.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &low);
    m_window->form()->actionRenameItem->trigger();
    // Restored before the checks, because a failing QVERIFY returns at once and the limit applies
    // to the whole process.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(m_dialogAnswers.isEmpty());
    // Exactly one report: silence and a repeated message both fail.
    QVERIFY2(m_seen.filter(message).size() == 1, qPrintable(m_seen.join(" | ")));
}

// Vaults found by search together with a file: the vault asks its own
// question, and the file still waits for the item question. A vault entry
// whose folder holds another vault's version file leaves that folder alone.
void TestEditing::deleteVaultFolderOnlyWhenItsOwn()
{
    m_window = makeWindow();
    VYRVault *home = makeVault(QStringLiteral("Home"));
    VYRVault *box = makeVault(QStringLiteral("Box"));
    VYRVault *stray = makeVault(QStringLiteral("Stray"));
    fill(home, {"Box.txt"});
    // The paths are read now because the vault entries are deleted further down.
    const QString boxFolder = box->getPhysicalPath();
    const QString strayFolder = stray->getPhysicalPath();
    const QString strayVersion = stray->getVersionFileName();
    // Stray's entry points at a folder that now belongs to Home.
    QFile::remove(stray->getVersionFileName());
    // QFile::copy() doesn't overwrite an existing file, so Stray's own version file had to be
    // removed first.
    QVERIFY(QFile::copy(home->getVersionFileName(), stray->getVersionFileName()));
    m_window->showVaultPage();

    m_rules << EditBoxRule{QStringLiteral("delete the vault titled"), QStringLiteral("Yes")};
    selectItems({"Box", "Stray"});
    m_window->findChild<QAction *>(QStringLiteral("actionDeleteItem"))->trigger();
    // Two vaults, two questions, both answered by the same rule. Box loses its folder, Stray just
    // its entry in the list: the version file in its folder identifies Home.
    QCOMPARE(m_seen.filter(QStringLiteral("delete the vault titled")).size(), 2);
    QVERIFY(!QFileInfo::exists(boxFolder));
    QVERIFY(QFileInfo::exists(strayVersion));
    QCOMPARE(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Box")), nullptr);
    QCOMPARE(VYRFileSystem::instance()->getItemByPath(QStringLiteral("Stray")), nullptr);

    // The search lists the vault Home and the file Home.txt together: a No
    // for the vault still leaves the file waiting for its own question.
    fill(home, {"Home.txt"});
    Ui_MainWindowClass *ui = m_window->form();
    ui->qSearchLed->setText(QStringLiteral("Home"));
    // The results don't have to be there as soon as the text is set, so this runs the event loop
    // until they are or the wait times out.
    QTRY_VERIFY(m_window->showingSearchResults());
    QAbstractItemModel *results = ui->treeView->model();
    QStringList found;
    for (int row = 0; row < results->rowCount(); ++row)
        found << results->index(row, 0).data().toString().remove(QChar(0x200b));
    found.sort();
    QCOMPARE(found, (QStringList{"Home", "Home.txt"}));
    // The two questions counted above must not enter the counts below. With the rules cleared as
    // well, every question from here on is rejected.
    m_seen.clear();
    m_rules.clear();
    selectItems(found);
    m_window->findChild<QAction *>(QStringLiteral("actionDeleteItem"))->trigger();
    // Each kind of question comes once for a selection of one vault and one file. Both are
    // refused, so the file must still be there.
    QCOMPARE(m_seen.filter(QStringLiteral("delete the vault titled")).size(), 1);
    QCOMPARE(m_seen.filter(QStringLiteral("selected item(s)")).size(), 1);
    QVERIFY(home->findChild(QStringLiteral("Home.txt")));
}

// Copy or cut in vault A, paste into vault B: only when both vaults share
// key and cipher; a cut moves once and leaves nothing to paste again.
void TestEditing::pasteItems_data()
{
    QTest::addColumn<bool>("sameKey");
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy, same key") << true << false;
    QTest::newRow("cut, same key") << true << true;
    QTest::newRow("copy, other key") << false << false;
    QTest::newRow("cut, other key") << false << true;
}

// Takes one selection through copy or cut and paste between two vaults, then checks the state in
// memory, a second paste and finally what was saved. With different keys it ends after showing
// that nothing changed.
void TestEditing::pasteItems()
{
    QFETCH(bool, sameKey);
    QFETCH(bool, cut);
    m_window = makeWindow();
    const VYRKey key; // a fresh random key
    VYRVault *a = makeVault(QStringLiteral("A"), key);
    // Either the same key object's value or a newly constructed key, which is the sole difference
    // between the two vaults that the rows vary.
    VYRVault *b = makeVault(QStringLiteral("B"), sameKey ? key : VYRKey());
    fill(a, {"Docs", "Docs/x.txt", "a.txt"});
    fill(b, {"In"});
    m_window->showVaultPage();
    Ui_MainWindowClass *ui = m_window->form();

    m_window->enterContainer(a);
    selectItems({"Docs", "a.txt"});
    (cut ? ui->actionCutItem : ui->actionCopyItem)->trigger();
    // Not into the folder the items are in, nor into themselves.
    QVERIFY(!m_window->canPaste());
    m_window->enterContainer(a->getFolderByPath(QStringLiteral("Docs")));
    QVERIFY(!m_window->canPaste());

    m_window->enterContainer(b->getFolderByPath(QStringLiteral("In")));
    QCOMPARE(m_window->canPaste(), sameKey);
    // Key events reach shortcuts only in a window that is shown and active, so a test that presses
    // keys has to wait for both.
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Pasted with the shortcut, in the list view.
    ui->actionList->trigger();
    ui->listView->setFocus();
    QTest::keyClick(ui->listView, Qt::Key_V, Qt::ControlModifier);
    const QStringList moved{"In", "In/Docs", "In/Docs/x.txt", "In/a.txt"};
    QCOMPARE(tree(b), sameKey ? moved : QStringList{"In"});
    // After a cut with the same key vault A is empty. In the other three rows it still has
    // everything.
    QCOMPARE(tree(a), sameKey && cut ? QStringList() : (QStringList{"Docs", "Docs/x.txt", "a.txt"}));
    if (!sameKey)
        return;
    // Right after a paste the shortcut pastes once more, where the action
    // is enabled: a copy asks (once per clash, all answered No) before
    // replacing what it pasted.
    QCOMPARE(ui->actionPasteItem->isEnabled(), !cut);
    // Waits until the main window is active again after the paste, as the shortcut below depends
    // on it.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window));
    m_seen.clear();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window, Qt::Key_V,
                    Qt::ControlModifier);
    // No rule is set, so each question is refused and the tree of B, read back at the end, is
    // still the one from the first paste.
    QCOMPARE(m_seen.filter(QStringLiteral("There is already a file")).size(), cut ? 0 : 2);
    // A copy stays on the clipboard for the next folder; a cut is gone.
    m_window->enterContainer(b);
    QCOMPARE(m_window->canPaste(), !cut);

    delete m_window;
    m_window = nullptr;
    QThreadPool::globalInstance()->waitForDone();
    // Both vaults are read from disk again, so the paste must have been saved and not just shown.
    for (VYRVault *v : {a, b})
        QCOMPARE(v->load(), 0);
    QCOMPARE(tree(b), moved);
}

// As a user works: a file copied by its shortcut, another folder opened
// with the mouse, then Ctrl+V twice. The second paste asks whether to
// replace the copy the first one made, and a Yes replaces it.
void TestEditing::pasteAgainByKeys_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addColumn<bool>("byFolderTree");
    QTest::newRow("details, double click") << false << false;
    QTest::newRow("icons, double click") << true << false;
    QTest::newRow("details, folder tree") << false << true;
    QTest::newRow("icons, folder tree") << true << true;
}

// Uses mouse and keyboard instead of calling enterContainer(), so focus and activation change as
// they would for a user. The four rows combine two views with two ways of opening the other
// folder.
void TestEditing::pasteAgainByKeys()
{
    QFETCH(bool, icons);
    QFETCH(bool, byFolderTree);
    m_window = makeWindow();
    VYRVault *a = makeVault(QStringLiteral("A"));
    fill(a, {"Other", "a.txt"});
    m_window->showVaultPage();
    Ui_MainWindowClass *ui = m_window->form();
    m_window->enterContainer(a);
    (icons ? ui->actionThumbnail : ui->actionDetails)->trigger();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QAbstractItemView *view = icons ? static_cast<QAbstractItemView *>(ui->listView)
                                    : static_cast<QAbstractItemView *>(ui->treeView);
    // A view that isn't visible can't take the clicks below, so this confirms that the action
    // switched to the expected one.
    QVERIFY(view->isVisible());
    // Finds a direct child of parent by its shown name, with zero-width spaces removed, and
    // returns an invalid index if there is none.
    auto rowNamed = [](QAbstractItemView *in, const QString &name, const QModelIndex &parent = QModelIndex()) {
        QAbstractItemModel *model = in->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(Qt::DisplayRole).toString().remove(QChar(0x200b)) == name)
                return index;
        }
        return QModelIndex();
    };
    // Looks up the focus widget at each key press, because opening a folder can move the focus.
    // With no focus widget the key goes to the window itself.
    auto keys = [this](Qt::Key key) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        QTest::keyClick(target, key, Qt::ControlModifier);
    };

    const QModelIndex file = rowNamed(view, QStringLiteral("a.txt"));
    QVERIFY(file.isValid());
    // Item views take mouse events on their viewport, and visualRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(file).center());
    QCOMPARE(m_window->getSelectedItems().size(), 1);
    keys(Qt::Key_C);

    if (byFolderTree) {
        QTreeView *folders = ui->dirView;
        QModelIndex vault;
        // The vault may be listed below a top-level entry of the folder tree or be one itself, so
        // the children are searched first and the top level after that.
        for (int row = 0; row < folders->model()->rowCount() && !vault.isValid(); ++row)
            vault = rowNamed(folders, QStringLiteral("A"), folders->model()->index(row, 0));
        if (!vault.isValid())
            vault = rowNamed(folders, QStringLiteral("A"));
        QVERIFY(vault.isValid());
        // Rows below a collapsed entry have no rectangle to click; expanding and scrolling gives
        // "Other" one inside the viewport.
        folders->expand(vault);
        const QModelIndex other = rowNamed(folders, QStringLiteral("Other"), vault);
        QVERIFY(other.isValid());
        folders->scrollTo(other);
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualRect(other).center());
    } else {
        const QModelIndex other = rowNamed(view, QStringLiteral("Other"));
        QVERIFY(other.isValid());
        const QPoint at = view->visualRect(other).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(m_window->shownContainer(), static_cast<VYRItemContainer *>(a->getFolderByPath(QStringLiteral("Other"))));
    QVERIFY(ui->actionPasteItem->isEnabled());

    keys(Qt::Key_V);
    // The original a.txt stays because it was copied, and no box may appear as nothing clashes in
    // the other folder yet.
    QCOMPARE(tree(a), (QStringList{"Other", "Other/a.txt", "a.txt"}));
    QVERIFY(m_seen.isEmpty());

    // What an X session with a window manager is left with after the
    // progress window: the manager has the main window active and the
    // keyboard on it, but the toolkit counts no window as active (the focus
    // event after the unmap is dropped, and the request to activate the
    // window again goes unanswered). A window shown and gone leaves the
    // same state here.
    {
        // Lives in a block of its own so that it is destroyed before the checks that follow.
        QWidget passing;
        passing.show();
        QVERIFY(QTest::qWaitForWindowActive(&passing));
    }
    // Confirms that the state described above was really reached; otherwise the second paste would
    // test nothing new.
    QCOMPARE(QApplication::activeWindow(), nullptr);
    QVERIFY(ui->actionPasteItem->isEnabled());
    m_rules << EditBoxRule{QStringLiteral("There is already a file"), QStringLiteral("Yes")};
    keys(Qt::Key_V);
    QCOMPARE(m_seen.filter(QStringLiteral("There is already a file")).size(), 1);
    // The tree is the same as after the first paste: the Yes replaced the copy and didn't add a
    // second a.txt beside it.
    QCOMPARE(tree(a), (QStringList{"Other", "Other/a.txt", "a.txt"}));
}

namespace {
// Encrypts as far as the paste needs to see it: every local entry becomes
// an item of the same name and size, except "late.txt", which stands for
// a file another program put there while the run went on.
class RecordingWindow : public MainWindow
{
public:
    // The local paths as passed to the last encryptItems() call, before anything is filtered out.
    QStringList received;
    // Reports success even though "late.txt" was left out. Whoever deletes the originals after a
    // cut therefore can't rely on the return value and has to look at what is in the vault.
    bool encryptItems(const QString &containerPath, const QStringList &localPaths) override
    {
        received = localPaths;
        auto *c = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(containerPath));
        for (const QString &path : localPaths)
            add(c, QFileInfo(path));
        return true;
    }
    // Mirrors a file or, recursively, a folder in the container c. Only name and size are set; the
    // content of the file isn't read.
    static void add(VYRItemContainer *c, const QFileInfo &info)
    {
        if (info.fileName() == QLatin1String("late.txt"))
            return;
        if (info.isDir()) {
            VYRFolder *folder = c->addFolder(info.fileName());
            // Without NoDotAndDotDot the listing would contain the folder itself and its parent,
            // and the recursion would never end.
            for (const QFileInfo &entry : QDir(info.filePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                add(folder, entry);
        } else {
            VYRFile *file = c->addFile();
            file->setName(info.fileName());
            file->setSize(info.size());
        }
    }
};
// A plain function, since makeWindow() takes a function pointer.
MainWindow *createRecordingWindow() { return new RecordingWindow; }
} // namespace

// Files copied or cut in a file manager: names with "#", "%" and blanks come
// through as paths, a web URL is ignored; a cut deletes only what reached
// the vault, and a folder only once empty.
void TestEditing::pasteLocalFiles_data()
{
    QTest::addColumn<QByteArray>("marker");   // x-special/gnome-copied-files first line
    QTest::addColumn<bool>("originalsGone");
    QTest::newRow("copy") << QByteArray("copy") << false;
    QTest::newRow("cut") << QByteArray("cut") << true;
}

// Puts file URLs on the clipboard the way a file manager does, pastes them into a vault and checks
// both sides: what the window was given and which originals are left.
void TestEditing::pasteLocalFiles()
{
    QFETCH(QByteArray, marker);
    QFETCH(bool, originalsGone);
    m_window = makeWindow(&createRecordingWindow);
    VYRSettings::instance()->setValue(QStringLiteral("DoNotAsk"), true);
    VYRVault *home = makeVault(QStringLiteral("Home"));
    // Lies beside the vaults, outside any of them.
    const QString src = m_base + QStringLiteral("/outside");
    QDir().mkpath(src + QStringLiteral("/dir #1"));
    TestFiles::writeAll(src + QStringLiteral("/50% off.txt"), "half");
    TestFiles::writeAll(src + QStringLiteral("/dir #1/in.txt"), "inner");
    TestFiles::writeAll(src + QStringLiteral("/dir #1/late.txt"), "late");
    // fromLocalFile() escapes the special characters, so "50% off.txt" becomes "50%25%20off.txt"
    // and "dir #1" becomes "dir%20%231" in the encoded URL. The checks on received show that they
    // are decoded again exactly once.
    const QList<QUrl> urls{QUrl::fromLocalFile(src + QStringLiteral("/50% off.txt")),
                           QUrl::fromLocalFile(src + QStringLiteral("/dir #1")),
                           QUrl(QStringLiteral("https://example.invalid/file.txt"))};
    auto *data = new QMimeData;
    data->setUrls(urls);
    // The payload is the word copy or cut, followed by one encoded URL per line. The separator
    // goes before each URL, so no empty line ends the list.
    QByteArray gnome = marker;
    for (const QUrl &url : urls)
        gnome += '\n' + url.toEncoded();
    data->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
    // The clipboard takes ownership of data, so it isn't deleted here.
    QApplication::clipboard()->setMimeData(data);

    m_window->showVaultPage();
    m_window->enterContainer(home);
    QVERIFY(m_window->canPaste());
    m_window->form()->actionPasteItem->trigger();
    QThreadPool::globalInstance()->waitForDone();

    // Valid because makeWindow() was given createRecordingWindow().
    auto *w = static_cast<RecordingWindow *>(m_window);
    // The two local paths arrive unescaped and in clipboard order. The web URL is missing.
    QCOMPARE(w->received, (QStringList{src + "/50% off.txt", src + "/dir #1"}));
    QCOMPARE(tree(home), (QStringList{"50% off.txt", "dir #1", "dir #1/in.txt"}));
    QCOMPARE(QFileInfo::exists(src + "/50% off.txt"), !originalsGone);
    QCOMPARE(QFileInfo::exists(src + "/dir #1/in.txt"), !originalsGone);
    // Never encrypted: stays, and so does its folder.
    QVERIFY(QFileInfo::exists(src + "/dir #1/late.txt"));
    // The settings object is shared by the whole process, so the value is put back for later
    // tests.
    VYRSettings::instance()->setValue(QStringLiteral("DoNotAsk"), false);
}

// The vault list is written again under the new password; a wrong current
// password asks again and changes nothing; a write that fails keeps the
// old password working and says so.
void TestEditing::changePassword_data()
{
    QTest::addColumn<QStringList>("typedCurrent"); // one entry per time the dialog opens
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("message");
    QTest::newRow("changed") << QStringList{"Old1pass"} << false << true << "";
    QTest::newRow("wrong, then cancelled") << QStringList{"wrong", ""} << false << false
                                           << "The current password entered is invalid.";
    QTest::newRow("wrong, then right") << QStringList{"wrong", "Old1pass"} << false << true
                                       << "The current password entered is invalid.";
    QTest::newRow("write fails") << QStringList{"Old1pass"} << true << false
                                 << "could not be saved";
}

// Saves the vault list under the old key, runs the dialog as often as typedCurrent has entries,
// and then tries both keys on the file. Exactly one of them may open it, whatever the row.
void TestEditing::changePassword()
{
    QFETCH(QStringList, typedCurrent);
    QFETCH(bool, writeFails);
    QFETCH(bool, changed);
    QFETCH(QString, message);
    m_window = makeWindow();
    const VYRKey oldKey(QStringLiteral("Old1pass"), false);
    const VYRKey newKey(QStringLiteral("New2Pass"), false);
    // The global key stands for the password the user is logged in with. It has to match the key
    // the list is saved under below.
    masterKey = oldKey;
    VYRVault *home = makeVault(QStringLiteral("Home"));
    VYRFileSystem *fs = VYRFileSystem::instance();
    fs->addVaultItem(home);
    const QString list = m_window->settingsFolder() + QStringLiteral("/filesystem.dat");
    QCOMPARE(fs->saveToFile(list, oldKey), 0);
    m_window->showVaultPage();

    // The handlers are queued in advance, one for each time the dialog is expected to open. An
    // empty entry cancels it.
    for (const QString &current : typedCurrent) {
        answerDialog([current](QDialog *d) {
            if (current.isEmpty()) {
                d->reject();
                return;
            }
            d->findChild<QLineEdit *>(QStringLiteral("lneCurPwd"))->setText(current);
            d->findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(QStringLiteral("New2Pass"));
            d->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(QStringLiteral("New2Pass"));
            d->accept();
        });
    }
    m_rules << EditBoxRule{QStringLiteral("invalid"), QStringLiteral("OK")}
            << EditBoxRule{QStringLiteral("could not be saved"), QStringLiteral("OK")};
    // Declared outside the if, as the second if needs the saved value to restore the limit.
    rlimit saved{};
    if (writeFails) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit low = saved;
        low.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    m_window->form()->actionChange_Password->trigger();
    if (writeFails)
        setrlimit(RLIMIT_FSIZE, &saved);
    // All handlers have been used, so after a wrong password the dialog did open once more.
    QVERIFY(m_dialogAnswers.isEmpty());
    if (!message.isEmpty())
        QVERIFY2(!m_seen.filter(message).isEmpty(), qPrintable(m_seen.join(" | ")));

    // The key in memory must agree with the file: new after a change, old after a cancel or a
    // failed write.
    QVERIFY(masterKey == (changed ? newKey : oldKey));
    QCOMPARE(fs->readVaultFile(list, newKey) == 0, changed);
    QCOMPARE(fs->readVaultFile(list, oldKey) == 0, !changed);
    QVERIFY(fs->findEntry(QStringLiteral("Home")));
    const QDateTime last = VYRSettings::instance()->value(QStringLiteral("LastChangedPasswordDate")).toDateTime();
    // The date has to be recent when the password was changed. When it wasn't, no recent date may
    // have been stored; an unset value gives an invalid QDateTime.
    QCOMPARE(last.isValid() && last.secsTo(QDateTime::currentDateTime()) < 60, changed);
    // A global that would otherwise carry over into the next test.
    masterKey = VYRKey();
}

void TestEditing::reminderOffersTheChange_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("dialogOpened");
    QTest::newRow("yes") << "Yes" << true;
    QTest::newRow("no") << "No" << false;
}

// Triggers the expiry slot directly instead of waiting for a date, and finds out from the class
// name which dialog, if any, followed the question.
void TestEditing::reminderOffersTheChange()
{
    QFETCH(QString, answer);
    QFETCH(bool, dialogOpened);
    m_window = makeWindow();
    m_window->showVaultPage();
    m_rules << EditBoxRule{QStringLiteral("has reached it's timeout date"), answer};
    QString opened;
    answerDialog([&opened](QDialog *d) {
        opened = QString::fromLatin1(d->metaObject()->className());
        d->reject();
    });
    // Called by name through the meta-object system. It returns false if there is no such method,
    // so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(m_window, "actionPasswordExpired_triggered"));
    QCOMPARE(m_seen.filter(QStringLiteral("VYR Brendle\u2122 password")).size(), 1);
    QCOMPARE(opened == QLatin1String("ChangePasswordDialog"), dialogOpened);
    // After a No the handler is still queued. It refers to the local variable opened and must be
    // gone before this function returns.
    m_dialogAnswers.clear();
}

// A new peer synchronises at once; adding it again starts nothing; and a
// cancel of earlier work leaves the window's later scans counting.
void TestEditing::syncFromWindow()
{
    m_window = makeWindow();
    VYRVault *home = makeVault(QStringLiteral("Home"));
    const QString disk = m_base + QStringLiteral("/peer");
    QVERIFY(QDir().mkpath(disk));
    TestFiles::writeAll(disk + QStringLiteral("/d.txt"), "from disk");
    // Counts how often the window asks for a folder, to tell a second request that was ignored
    // from one that never came this far.
    int asked = 0;
    // Takes the place of the folder dialog and returns the same folder on both calls, so the
    // second request repeats the first peer.
    MainWindow::setPeerFolderChooser([disk, &asked](MainWindow *) {
        ++asked;
        return disk;
    });
    m_autoOk << QStringLiteral("Synchronization completed");
    answerDialog([](QDialog *) {}); // keeps the timer running for the boxes
    m_window->showVaultPage();
    m_window->enterContainer(home);
    Ui_MainWindowClass *ui = m_window->form();

    ui->actionAddSyncPeer->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!m_seen.filter(QStringLiteral("Synchronization completed successfully.")).isEmpty());
    QVERIFY(home->findChild(QStringLiteral("d.txt")));

    // Cleared so that the check below sees the second attempt alone.
    m_seen.clear();
    ui->actionAddSyncPeer->trigger(); // the same peer: nothing runs
    QCOMPARE(asked, 2);
    QVERIFY(m_seen.isEmpty());

    TestFiles::writeAll(disk + QStringLiteral("/e.txt"), "later");
    emit m_window->on_Cancel();
    // The scan's result is awaited through the thread pool before the count is read.
    m_window->onContainerModified(home);
    QThreadPool::globalInstance()->waitForDone();
    // One difference is open: e.txt, written to the peer folder after the first synchronization.
    QCOMPARE(home->getSyncCount(), 1);
    m_window->updateSyncIcon();
    QVERIFY(ui->actionSynchronize->isEnabled());
    QVERIFY(ui->actionSynchronize->toolTip().contains(QLatin1Char('1')));

    // Synchronise inside the vault runs that vault: the new file arrives.
    ui->actionSynchronize->trigger();
    QVERIFY(home->findChild(QStringLiteral("e.txt")));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(home->getSyncCount(), 0);
}

// Tools > Sync Status shows the vault the user works in; on the vault list
// with none selected it says what it needs instead of doing nothing.
void TestEditing::syncStatusOfTheCurrentVault_data()
{
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("shown"); // the status dialog's vault; empty: the box
    QTest::newRow("vault list, none selected") << false << false << QString();
    QTest::newRow("vault list, a vault selected") << false << true << QStringLiteral("Box");
    QTest::newRow("inside a vault, none selected") << true << false << QStringLiteral("Home");
}

// Covers the choices of vault: the one entered, the one selected in the list, or none. Box exists
// in all rows, so inside Home the dialog must name Home and not just some vault.
void TestEditing::syncStatusOfTheCurrentVault()
{
    QFETCH(bool, inside);
    QFETCH(bool, selected);
    QFETCH(QString, shown);
    m_window = makeWindow();
    VYRVault *home = makeVault(QStringLiteral("Home"));
    makeVault(QStringLiteral("Box"));
    m_window->showVaultPage();
    Ui_MainWindowClass *ui = m_window->form();
    if (inside)
        m_window->enterContainer(home);
    if (selected)
        selectItems({QStringLiteral("Box")});
    QString opened;
    answerDialog([&opened](QDialog *dialog) {
        // Compares by class name, which needs no header of the dialog. Any other dialog leaves
        // opened empty and is rejected as well.
        if (dialog->inherits("VYRSyncStatusDialog"))
            opened = dialog->windowTitle();
        dialog->reject();
    });
    m_rules << EditBoxRule{QStringLiteral("select a vault"), QStringLiteral("OK")};
    // Offered in the Tools menu whenever there is a vault to show.
    QCOMPARE(ui->actionSyncStatus->isEnabled(), !shown.isEmpty());
    // Left enabled by a context menu opened on a vault before.
    ui->actionSyncStatus->setEnabled(true);
    ui->actionSyncStatus->trigger();
    if (shown.isEmpty()) {
        QCOMPARE(m_seen, QStringList{QStringLiteral("Please select a vault to see its synchronization status.")});
        QVERIFY(opened.isEmpty());
    } else {
        QVERIFY(m_seen.isEmpty());
        // The blank after the name makes sure that the whole name was compared and not just its
        // beginning.
        QVERIFY2(opened.contains(QStringLiteral(" - Vault ") + shown + QLatin1Char(' ')), qPrintable(opened));
    }
    m_dialogAnswers.clear();
}

void TestEditing::syncOfSeveralVaultsEnds_data()
{
    QTest::addColumn<bool>("twiceInOneVault"); // else every vault, one of them without a peer
    QTest::newRow("all vaults, one without a peer") << false;
    QTest::newRow("two items of one vault") << true;
}

// The progress window counts each run once it has ended, whatever the run
// had to do, and reaches its final message.
void TestEditing::syncOfSeveralVaultsEnds()
{
    // Both rows lead to two runs: Home and Box, or Home twice because two of its items are
    // selected. The counts at the end rest on that number.
    QFETCH(bool, twiceInOneVault);
    m_window = makeWindow();
    VYRVault *home = makeVault(QStringLiteral("Home"));
    VYRVault *box = makeVault(QStringLiteral("Box"));
    fill(home, {"Docs", "Letters"});
    const QString disk = m_base + QStringLiteral("/peer");
    TestFiles::writeAll(disk + QStringLiteral("/d.txt"), "from disk");
    // Home alone gets a peer. Box has none, so its run ends with a message and without any files
    // to compare.
    QCOMPARE(VYRSync::addSyncPeer(home, Utils::getHostName(), disk, QStringLiteral("/")), 0);
    m_autoOk << QStringLiteral("Synchronization completed");
    QString log;
    // The log is followed from the moment the progress window shows, before
    // its loop delivers the first line; the runs may all end before a poll
    // for the active dialog would find it.
    ShowWatcher watcher([&log](QWidget *shown) {
        // The watcher is called for every widget that is shown; other windows are of no interest
        // here.
        if (!qobject_cast<VYRSyncProgressDialog *>(shown))
            return;
        // Copies the whole text at each change, so no line is counted twice. With the window as
        // context object the connection ends when the window is destroyed.
        if (auto *lines = shown->findChild<QPlainTextEdit *>())
            QObject::connect(lines, &QPlainTextEdit::textChanged, shown,
                             [&log, lines] { log = lines->toPlainText(); });
    });
    answerDialog([](QDialog *) {}); // the boxes the run shows are answered meanwhile
    m_window->showVaultPage();
    if (twiceInOneVault) {
        m_window->enterContainer(home);
        selectItems({"Docs", "Letters"});
    }

    m_window->form()->actionSynchronize->trigger();
    QCOMPARE(m_seen.filter(QStringLiteral("Synchronization completed successfully.")).size(), 1);
    // Files travel both ways: d.txt came from the peer folder, and Letters was created there.
    QVERIFY(home->findChild(QStringLiteral("d.txt")));
    QVERIFY(QFileInfo(disk + QStringLiteral("/Letters")).isDir());
    // Each run and its lines count once, also for a vault listed twice.
    QCOMPARE(log.count(QStringLiteral("Starting...")), 2);
    // Box reports its missing peer exactly once. When Home runs twice the message must not appear.
    QCOMPARE(log.count(QStringLiteral("No synchronization peers defined.")), twiceInOneVault ? 0 : 1);
    Q_UNUSED(box)
}

// Sets the root folder, waits until the model has rows and selects by file name. The folder must
// not be empty, or the wait runs out. As in selectItems(), a failed check here returns to a caller
// that goes on.
void TestEditing::showLocal(const QString &folder, const QStringList &names)
{
    auto *model = m_window->findChild<LocalFileSystemModel *>(QStringLiteral("LocalFileSystemModel"));
    QVERIFY(model);
    model->setRootPath(folder);
    QTreeView *view = m_window->form()->fsTreeView;
    QTRY_VERIFY(model->rowCount() > 0);
    view->selectionModel()->clearSelection();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (names.contains(model->fileInfo(index).fileName()))
            view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QCOMPARE(MainWindow::getSelectedLocalRows(view).size(), names.size());
}

// A local rename stays inside the entry's folder: names that would lead
// elsewhere are refused, and an existing name is never replaced.
void TestEditing::localRename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("plain") << "c.txt" << QStringList{"b.txt", "c.txt"} << "";
    QTest::newRow("clash") << "b.txt" << QStringList{"a.txt", "b.txt"} << "already exists";
    // Would move the file up into the folder "local", where localRename() checks that no file
    // turned up.
    QTest::newRow("slash") << "../a.txt" << QStringList{"a.txt", "b.txt"} << "can not rename";
    QTest::newRow("dot dot") << ".." << QStringList{"a.txt", "b.txt"} << "can not rename";
    QTest::newRow("dot") << "." << QStringList{"a.txt", "b.txt"} << "can not rename";
    // Three characters with a NUL in the middle. A C string ends at the NUL, so a system call
    // would see just "x".
    QTest::newRow("nul") << QString(QStringLiteral("x") + QChar(0) + QStringLiteral("y"))
                         << QStringList{"a.txt", "b.txt"} << "can not rename";
}

// Works in a folder one level down, so that a file which escapes through ".." lands in a place the
// test can look at.
void TestEditing::localRename()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    m_window = makeWindow();
    m_window->showVaultPage();
    const QString dir = m_base + QStringLiteral("/local/inner");
    QDir().mkpath(dir);
    TestFiles::writeAll(dir + QStringLiteral("/a.txt"), "a");
    TestFiles::writeAll(dir + QStringLiteral("/b.txt"), "b");
    showLocal(dir, {"a.txt"});
    // For the plain row the rule must match nothing. An empty fragment would match every box, so a
    // character that isn't in any expected message is used.
    m_rules << EditBoxRule{message.isEmpty() ? QStringLiteral("\x01") : message, QStringLiteral("OK")};
    answerDialog(name);
    m_window->form()->actionLocalRenameItem->trigger();
    QVERIFY(m_dialogAnswers.isEmpty());
    QCOMPARE(QDir(dir).entryList(QDir::Files), expected);
    // The parent folder holds nothing but "inner"; a file here would mean that the rename left its
    // folder.
    QCOMPARE(QDir(m_base + QStringLiteral("/local")).entryList(QDir::Files), QStringList());
    if (!message.isEmpty())
        QVERIFY2(!m_seen.filter(message).isEmpty(), qPrintable(m_seen.join(" | ")));
}

// Deletes a link to a folder together with an ordinary file. Following the link would empty the
// target, which keep.txt would show.
void TestEditing::localDeleteOfLinkKeepsTarget()
{
    m_window = makeWindow();
    m_window->showVaultPage();
    const QString dir = m_base + QStringLiteral("/local");
    QDir().mkpath(dir + QStringLiteral("/shown"));
    QDir().mkpath(dir + QStringLiteral("/target"));
    TestFiles::writeAll(dir + QStringLiteral("/target/keep.txt"), "keep");
    QVERIFY(QFile::link(dir + QStringLiteral("/target"), dir + QStringLiteral("/shown/link")));
    TestFiles::writeAll(dir + QStringLiteral("/shown/gone.txt"), "gone");
    showLocal(dir + QStringLiteral("/shown"), {"link", "gone.txt"});
    m_rules << EditBoxRule{QStringLiteral("delete the selected item(s)"), QStringLiteral("Yes")};
    m_window->form()->actionLocalDeleteItem->trigger();
    QThreadPool::globalInstance()->waitForDone();
    // Asks about the link itself; exists() would follow it and answer for the target.
    QVERIFY(!QFileInfo(dir + QStringLiteral("/shown/link")).isSymLink());
    QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/shown/gone.txt")));
    QVERIFY(QFileInfo::exists(dir + QStringLiteral("/target/keep.txt")));
}

// The local list's menu offers only what applies to the selection.
void TestEditing::localContextMenu_data()
{
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("empty spot, nothing selected") << QStringList() << QStringList();
    QTest::newRow("one file") << QStringList{"a.txt"}
                              << QStringList{"actionLocalRenameItem", "actionLocalDeleteItem"};
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"}
                               << QStringList{"actionLocalRenameItem", "actionLocalDeleteItem"};
}

// Opens the menu at a given point and reads the object names of its actions. With nothing selected
// no menu is expected at all.
void TestEditing::localContextMenu()
{
    QFETCH(QStringList, select);
    QFETCH(QStringList, offered);
    m_window = makeWindow();
    m_window->showVaultPage();
    const QString dir = m_base + QStringLiteral("/local");
    QDir().mkpath(dir);
    TestFiles::writeAll(dir + QStringLiteral("/a.txt"), "a");
    TestFiles::writeAll(dir + QStringLiteral("/b.txt"), "b");
    showLocal(dir, select);
    QStringList shown;
    bool looked = false;
    // Started before the call, because an open menu blocks it. The zero timer then fires in the
    // menu's own event loop, reads the actions and closes the menu so that the call returns.
    QTimer::singleShot(0, this, [&] {
        looked = true;
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                shown << action->objectName();
            menu->close();
        }
    });
    // Two pixels above the bottom of the list, below the two short rows, which makes it an empty
    // spot.
    m_window->localShowContextMenu(QPoint(5, m_window->form()->fsTreeView->viewport()->height() - 2));
    // If no menu opened, the timer hasn't fired yet. It has to run before the function ends
    // because it refers to local variables.
    QTRY_VERIFY(looked);
    QCOMPARE(shown, offered);
}

// The direct backup of the shown vault: a dated folder that opens as a
// backup; with retention, old backups go only after a backup succeeded.
void TestEditing::backupAndRetention()
{
    m_window = makeWindow();
    masterKey = VYRKey(QStringLiteral("Backup1pass"), false);
    VYRVault *home = makeVault(QStringLiteral("Home"));
    fill(home, {"a.txt"});
    QCOMPARE(home->save(), 0);
    backupPath = m_base + QStringLiteral("/backups");
    // Backups of a vault are grouped in a folder named after its id.
    const QString folder = backupPath + QLatin1Char('/') + home->getId().toString();
    // Five complete old backups and one failed leftover without a header.
    for (int day = 1; day <= 5; ++day) {
        // Gives 2020-01-01 to 2020-01-05. Names that start with the date sort in order of time.
        const QString old = folder + QStringLiteral("/2020-01-0%1_10-00-00").arg(day);
        Backup b;
        QCOMPARE(b.folderToFolder(home->getPhysicalPath(), old, home->getName(), 0, home->getKey()), 0);
    }
    // Set directly on the window, so retention is on and keeps 3 backups.
    m_window->RetentionBackup = true;
    m_window->NumberOfBackups = 3;
    m_window->showVaultPage();
    m_window->enterContainer(home);
    m_rules << EditBoxRule{QStringLiteral("Backup completed successfully."), QStringLiteral("OK")}
            << EditBoxRule{QStringLiteral("failed"), QStringLiteral("OK")};

    // A backup that cannot be written leaves every old one in place.
    rlimit saved{};
    // Same method as in renameReportsFailedWrites(): with the signal ignored, writing past 8 bytes
    // returns an error.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit low = saved;
    low.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &low);
    m_window->form()->actionBackupVault->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY2(!m_seen.filter(QStringLiteral("failed")).isEmpty(), qPrintable(m_seen.join(" | ")));
    // Still five: nothing old was removed, and the failed attempt left no folder of its own.
    QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 5);

    m_seen.clear();
    m_window->form()->actionBackupVault->trigger();
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY2(!m_seen.filter(QStringLiteral("Backup completed successfully.")).isEmpty(), qPrintable(m_seen.join(" | ")));
    const QStringList kept = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Five old backups and the new one make six, of which three stay.
    QCOMPARE(kept.size(), 3);
    QVERIFY(kept.contains(QStringLiteral("2020-01-05_10-00-00")));
    QString name;
    // The last name in sorted order is the newest backup. Reading the vault's name from it shows
    // that it can be opened.
    QCOMPARE(Backup::getVaultNameFromFile(folder + QLatin1Char('/') + kept.last(), name), 0);
    QCOMPARE(name, QStringLiteral("Home"));
    masterKey = VYRKey();
}

// Points the backup location at a folder that was never created. The queued handler would only run
// if a dialog opened after the message, which must not happen.
void TestEditing::restoreWithoutBackups()
{
    m_window = makeWindow();
    backupPath = m_base + QStringLiteral("/no-backups");
    m_window->showVaultPage();
    m_rules << EditBoxRule{QStringLiteral("any backup file"), QStringLiteral("OK")};
    bool wizardOpened = false;
    answerDialog([&wizardOpened](QDialog *d) {
        wizardOpened = true;
        d->reject();
    });
    m_window->form()->actionRestore_Vault->trigger();
    QVERIFY(!m_seen.filter(QStringLiteral("You don't have any backup file in backup location")).isEmpty());
    QVERIFY(!wizardOpened);
    // The handler is expected to be left over; it refers to a local variable and is dropped here.
    m_dialogAnswers.clear();
}

// One selected folder opens the folder dialog; anything else the vault's.
void TestEditing::propertiesDialogChoice_data()
{
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("one folder") << QStringList{"Docs"} << "VyrFolderProperty";
    QTest::newRow("a file") << QStringList{"a.txt"} << "VyrVaultProperty";
    QTest::newRow("two items") << QStringList{"Docs", "a.txt"} << "VyrVaultProperty";
    QTest::newRow("nothing") << QStringList() << "VyrVaultProperty";
}

// Notes class name and window title of the dialog that opens, joined by "|", and closes it. If
// none opens, the text stays empty and the first comparison fails.
void TestEditing::propertiesDialogChoice()
{
    QFETCH(QStringList, select);
    QFETCH(QString, dialog);
    m_window = makeWindow();
    VYRVault *home = makeVault(QStringLiteral("Home"));
    fill(home, {"Docs", "a.txt"});
    m_window->showVaultPage();
    m_window->enterContainer(home);
    if (!select.isEmpty())
        selectItems(select);
    QString opened;
    answerDialog([&opened](QDialog *d) {
        opened = QString::fromLatin1(d->metaObject()->className()) + QLatin1Char('|') + d->windowTitle();
        d->reject();
    });
    m_window->form()->actionVaultProperty->trigger();
    // Section 0 is the part before the first "|", the class name.
    QCOMPARE(opened.section(QLatin1Char('|'), 0, 0), dialog);
    QVERIFY(opened.endsWith(dialog == QLatin1String("VyrFolderProperty") ? QStringLiteral(" - Folder Property")
                                                                         : QStringLiteral(" - Vault Property")));
}

// Receives URLs in place of a browser. QDesktopServices calls the handler by method name, so the
// class needs Q_OBJECT and open() has to be a slot taking a QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

void TestEditing::supportPageAndRepairWindow()
{
    m_window = makeWindow();
    m_window->showVaultPage();
    UrlCatcher catcher;
    // While this is set, https URLs opened through QDesktopServices go to the catcher. It is
    // removed again before catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // A browser the desktop's launcher would find.
    const QByteArray oldBrowser = qgetenv("BROWSER");
    qputenv("BROWSER", "surf");
    m_window->form()->actionSupport_Center->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // qgetenv() returns an empty array for a variable that isn't set, so in that case the variable
    // is removed again and not left behind empty.
    if (oldBrowser.isEmpty())
        qunsetenv("BROWSER");
    else
        qputenv("BROWSER", oldBrowser);
    // The support page lies on the maker's site at a fixed path.
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().path(), QStringLiteral("/brendle/support"));
    // Compares the host alone, taken from the build's own setting, so the test holds whatever site
    // is configured.
    QCOMPARE(catcher.urls.first().host(), QUrl(QStringLiteral(VYR_WEBSITE_URL)).host());

    // The repair's progress window: the sync window in repair mode.
    QObject repair;
    // The test owns the returned window. It is declared after repair and therefore destroyed
    // before it.
    QScopedPointer<QWidget> window(m_window->openRepairProgress(m_window, &repair));
    auto *progress = qobject_cast<VYRSyncProgressDialog *>(window.data());
    QVERIFY(progress);
    QCOMPARE(progress->mode(), int(VYRSyncProgressDialog::RepairMode));
    QCOMPARE(progress->windowTitle(), QStringLiteral("Repair Progress"));
    QVERIFY(progress->isVisible());
    RenderCheck::saveScreenshot(progress, QStringLiteral("repair-progress"));
    // An empty list means that no text in the window is cut off.
    QCOMPARE(RenderCheck::clippedTexts(progress), QStringList());

    // Asked for by a properties dialog that is never shown (a repair at
    // login): still over the window, not in the screen's corner.
    m_window->show();
    // Moves the window away from the corner, so that a progress window placed over it can't lie at
    // 0,0 by coincidence.
    m_window->move(120, 90);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QWidget hidden(m_window, Qt::Dialog);
    // The parent given here has never been shown, so its own position says nothing about where the
    // main window is.
    QScopedPointer<QWidget> overWindow(m_window->openRepairProgress(&hidden, &repair));
    QVERIFY(overWindow->isVisible());
    const QRect shown = overWindow->frameGeometry();
    const QRect under = m_window->frameGeometry();
    // The centre of the progress window must lie within the main window. On failure both
    // rectangles are printed as position and size.
    QVERIFY2(under.contains(shown.center()) && shown.topLeft() != QPoint(0, 0),
             qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8")
                            .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                            .arg(under.x()).arg(under.y()).arg(under.width()).arg(under.height())));
}

// Generates main() with a QApplication, which the widgets and the application-wide event filter
// need. The moc file is included after it because the Q_OBJECT classes are defined in this source
// file and not in a header.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
