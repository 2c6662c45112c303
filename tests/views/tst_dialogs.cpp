/*
 * Builds real dialogs, feeds them simulated keys, clicks and lock signals, and checks what they
 * report and how they close. The activity and locking tests run once per dialog class: build()
 * makes the dialog and picks two child widgets as event targets, and connectFake() ties it to a
 * FakeMainWindow that records calls. Tests that enter a modal loop queue their answer on a zero
 * timer first, because exec() and confirm() return only when the dialog closes. The settings
 * singleton is shared by all tests, so init() points it at a new temporary directory and resets it
 * before each row.
 */
#include "confirmdeletedialog.h"
#include "fakemainwindow.h"
#include "vyrdialog.h"
#include "vyrsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Test data carries these values as int, which Qt Test can store in a column without registering
// the enum. A new value needs a case in both build() and connectFake(), as build() otherwise
// returns a null dialog.
enum Kind { Dialog, FileDialog, InputDialog, MessageBox };

// The two targets are children owned by the dialog, so they are valid only as long as the Built
// object that holds it.
struct Built
{
    std::unique_ptr<QDialog> dialog;
    QWidget *keyTarget = nullptr;   // a child that takes keys
    QWidget *clickTarget = nullptr; // a child that takes clicks
};

// Only the file dialog uses dir. The child widgets are looked up by type or by the object names Qt
// gives them, and activityIsReportedOnce() checks both targets for null before it sends anything.
Built build(int kind, const QString &dir = QString())
{
    Built b;
    switch (kind) {
    case Dialog: {
        auto *d = new VYRDialog(nullptr);
        auto *edit = new QLineEdit(d);
        auto *label = new QLabel(QStringLiteral("label"), d);
        // Without a layout both children start at the dialog's origin, so the label is moved down
        // to keep it from covering the edit.
        label->move(0, 40);
        b.dialog.reset(d);
        b.keyTarget = edit;
        b.clickTarget = label; // ignores clicks, so they travel up to the dialog
        break;
    }
    case FileDialog: {
        auto *d = new VYRFileDialog(nullptr, QStringLiteral("Open"), dir, QString());
        b.dialog.reset(d);
        b.keyTarget = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // An item view receives its mouse events through its viewport, so a click sent to the view
        // itself would not take the usual path.
        b.clickTarget = d->findChild<QListView *>(QStringLiteral("listView"))->viewport();
        break;
    }
    case InputDialog: {
        auto *d = new VYRInputDialog(nullptr, QStringLiteral("Title"), QStringLiteral("Name:"),
                                     QInputDialog::TextInput);
        b.dialog.reset(d);
        b.keyTarget = d->findChild<QLineEdit *>();
        // A button accepts the press, so unlike the label above it does not let the event travel
        // up to the dialog. The activity must be counted all the same.
        b.clickTarget = d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
        break;
    }
    case MessageBox: {
        auto *d = new VYRMessageBox(QMessageBox::Question, QStringLiteral("Title"),
                                    QStringLiteral("Text"), QMessageBox::Yes | QMessageBox::No);
        b.dialog.reset(d);
        b.keyTarget = d->button(QMessageBox::Yes);
        b.clickTarget = d->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        break;
    }
    }
    return b;
}

// connectToMainWindow() needs the concrete dialog type, which the QDialog pointer has lost. The
// casts are unchecked, so kind must be the value that was given to build().
void connectFake(int kind, QDialog *dialog, FakeMainWindow *mw)
{
    switch (kind) {
    case Dialog: connectToMainWindow(static_cast<VYRDialog *>(dialog), mw); break;
    case FileDialog: connectToMainWindow(static_cast<VYRFileDialog *>(dialog), mw); break;
    case InputDialog: connectToMainWindow(static_cast<VYRInputDialog *>(dialog), mw); break;
    case MessageBox: connectToMainWindow(static_cast<VYRMessageBox *>(dialog), mw); break;
    }
}

// Goes by visibility and class name, subclasses included, and does not test for modality. The
// first match wins, and null means that no such window is showing.
QWidget *findModal(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className))
            return w;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests and calls init() before each data row, so a row does not
// depend on what the row before it stored.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void activityIsReportedOnce_data();
    void activityIsReportedOnce();
    void separateEventsCountEach_data();
    void separateEventsCountEach();
    void lockingRejects_data();
    void lockingRejects();

    void inputDialogOkFollowsText_data();
    void inputDialogOkFollowsText();
    void fileDialogAccept();

    void confirmDelete_data();
    void confirmDelete();
    void confirmDeleteSkippedWhenSwitchedOff();
    void saveDoNotAskReportsWriteFailure();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDialogs::init()
{
    // The new directory exists before the old one is deleted. The singleton still names a file in
    // the old one until setFileName() below.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    VYRSettings::instance()->setFileName(m_dir->filePath(QStringLiteral("config.dat")));
    // A row that ticks the box and answers yes leaves true behind, and the next confirm() would
    // then return without asking.
    VYRSettings::instance()->setValue(QStringLiteral("DoNotAsk"), false);
}

void TestDialogs::activityIsReportedOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("VYRDialog") << int(Dialog);
    QTest::newRow("VYRFileDialog") << int(FileDialog);
    QTest::newRow("VYRInputDialog") << int(InputDialog);
    QTest::newRow("VYRMessageBox") << int(MessageBox);
}

// Checks that one event counts once even if both the child and the dialog get to see it. The
// running count is 1 after the key press, 2 after its release, 3 after the mouse press, still 3
// after the mouse release, and 4 after Shift is sent to the dialog. The fake window should then
// hold 4 startTimeOut calls, or 5 for the input dialog, whose text changed once when "a" was
// typed.
void TestDialogs::activityIsReportedOnce()
{
    QFETCH(int, kind);
    FakeMainWindow mw;
    Built b = build(kind, m_dir->path());
    QVERIFY(b.keyTarget);
    QVERIFY(b.clickTarget);
    connectFake(kind, b.dialog.get(), &mw);
    b.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.dialog.get()));
    b.keyTarget->setFocus();

    // The pointer is a plain QDialog, which has no userAction signal, so the signal is found by
    // name at run time.
    QSignalSpy spy(b.dialog.get(), SIGNAL(userAction()));
    // Drops whatever showing and focusing the dialog recorded. The recorded calls are compared
    // with the spy's count at the end, so both have to start from zero together.
    mw.calls.clear();

    QTest::keyPress(b.keyTarget, Qt::Key_A, Qt::NoModifier);
    QCOMPARE(spy.count(), 1);
    QTest::keyRelease(b.keyTarget, Qt::Key_A, Qt::NoModifier);
    QCOMPARE(spy.count(), 2);
    // The key still reached the focused widget.
    if (auto *edit = qobject_cast<QLineEdit *>(b.keyTarget))
        QCOMPARE(edit->text(), QStringLiteral("a"));

    QTest::mousePress(b.clickTarget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(spy.count(), 3);
    QTest::mouseRelease(b.clickTarget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(spy.count(), 3); // a release is not in the list of activity

    // Events sent to the dialog itself count too.
    QTest::keyPress(b.dialog.get(), Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(spy.count(), 4);

    // The input dialog's text changes restart the timer as well.
    QCOMPARE(mw.calls.count(QStringLiteral("startTimeOut")), spy.count() + (kind == InputDialog ? 1 : 0));
    b.dialog->hide();
}

void TestDialogs::separateEventsCountEach_data()
{
    // Uses the same four rows, one for each dialog class.
    activityIsReportedOnce_data();
}

void TestDialogs::separateEventsCountEach()
{
    QFETCH(int, kind);
    Built b = build(kind, m_dir->path());
    b.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.dialog.get()));
    b.keyTarget->setFocus();
    QSignalSpy spy(b.dialog.get(), SIGNAL(userAction()));

    // Each press is its own event, though Qt may build each in the same memory.
    for (int i = 1; i <= 3; ++i) {
        // Shift types no text, and no release is sent, so each pass adds exactly one activity.
        QTest::keyPress(b.keyTarget, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(spy.count(), i);
    }

    // Two clicks the window system stamped with the same time, each passed on
    // from the child to the dialog: two activities.
    spy.clear();
    // The point lies inside the child and is mapped to global coordinates for the event, as a real
    // click would carry both.
    const QPoint at(2, 2);
    for (int i = 1; i <= 2; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, at, b.clickTarget->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // With equal timestamps, a dialog that told events apart by time would count the second
        // click as a repeat of the first and stop at 1.
        press.setTimestamp(4242);
        QApplication::sendEvent(b.clickTarget, &press);
        QCOMPARE(spy.count(), i);
    }
    b.dialog->hide();
}

void TestDialogs::lockingRejects_data()
{
    activityIsReportedOnce_data();
}

// Checks that the main window's appLocked signal closes an open dialog as a rejection, so that a
// caller waiting in exec() sees a cancel and not an answer.
void TestDialogs::lockingRejects()
{
    QFETCH(int, kind);
    FakeMainWindow mw;
    Built b = build(kind, m_dir->path());
    connectFake(kind, b.dialog.get(), &mw);

    bool wasOpen = false;
    // The zero timer fires once exec() runs its event loop. Emitting the signal before exec()
    // would reach a dialog that is not open yet, and wasOpen proves that this did not happen.
    QTimer::singleShot(0, &mw, [&] {
        wasOpen = b.dialog->isVisible();
        emit mw.appLocked();
    });
    b.dialog->exec();
    QVERIFY(wasOpen);
    QVERIFY(!b.dialog->isVisible());
    QCOMPARE(b.dialog->result(), int(QDialog::Rejected));
    // No button may count as clicked, or a caller could take the lock for a Yes or a No.
    if (kind == MessageBox)
        QCOMPARE(static_cast<QMessageBox *>(b.dialog.get())->clickedButton(), nullptr);
}

// Only text input ties the OK button to the content. The two number modes start with OK enabled.
void TestDialogs::inputDialogOkFollowsText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("followsText");
    QTest::newRow("text") << int(QInputDialog::TextInput) << true;
    QTest::newRow("int") << int(QInputDialog::IntInput) << false;
    QTest::newRow("double") << int(QInputDialog::DoubleInput) << false;
}

// In text mode OK is disabled while the field is empty. Typing X enables it, Backspace empties the
// field and disables it again, and setTextValue() enables it without a key, so the button has to
// follow the text and not the keyboard.
void TestDialogs::inputDialogOkFollowsText()
{
    QFETCH(int, mode);
    QFETCH(bool, followsText);
    VYRInputDialog dialog(nullptr, QStringLiteral("Title"), QStringLiteral("Name:"), mode);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Title"));
    QCOMPARE(dialog.labelText(), QStringLiteral("Name:"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    QCOMPARE(ok->isEnabled(), !followsText);
    if (followsText) {
        QLineEdit *edit = dialog.findChild<QLineEdit *>();
        QTest::keyClick(edit, Qt::Key_X);
        QVERIFY(ok->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());
        dialog.setTextValue(QStringLiteral("preset"));
        QVERIFY(ok->isEnabled());
    }
}

// Checks that the dialog accepts several names at once and that a folder may be among them.
void TestDialogs::fileDialogAccept()
{
    QDir dir(m_dir->path());
    for (const char *name : {"one.txt", "two.txt"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("x"), qint64(1));
    }
    QVERIFY(dir.mkdir(QStringLiteral("sub")));

    VYRFileDialog dialog(nullptr, QStringLiteral("Add files"), dir.path(), QString());
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
    // The list view and the detail view have separate selection modes, so multiple selection has
    // to be set on both.
    QCOMPARE(dialog.findChild<QListView *>(QStringLiteral("listView"))->selectionMode(),
             QAbstractItemView::ExtendedSelection);
    QCOMPARE(dialog.findChild<QTreeView *>()->selectionMode(), QAbstractItemView::ExtendedSelection);

    QSignalSpy selected(&dialog, &QFileDialog::filesSelected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Nothing is selected or typed yet, so accept() must leave the dialog open and report no
    // files.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(selected.count(), 0);

    QLineEdit *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    // QFileDialog reads quoted names separated by spaces as a list. A plain QFileDialog in
    // ExistingFiles mode steps into a folder named here, while this one must return "sub" along
    // with the files.
    edit->setText(QStringLiteral("\"one.txt\" \"two.txt\" \"sub\""));
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(selected.count(), 1);
    // The spy holds one argument list per emission, and the file list is the first argument of the
    // first one. Cutting the paths to names and sorting them leaves directory spelling and order
    // out of the comparison.
    QStringList files = selected.first().first().toStringList();
    for (QString &f : files)
        f = QFileInfo(f).fileName();
    files.sort();
    QCOMPARE(files, (QStringList{QStringLiteral("one.txt"), QStringLiteral("sub"),
                                 QStringLiteral("two.txt")}));
}

// "expected" is what confirm() returns and "stored" is DoNotAsk afterwards. Ticking the box counts
// only together with yes: a ticked no or a lock leaves the setting false.
void TestDialogs::confirmDelete_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("stored");
    QTest::newRow("yes") << false << "yes" << true << false;
    QTest::newRow("yes, do not ask again") << true << "yes" << true << true;
    QTest::newRow("no") << false << "no" << false << false;
    QTest::newRow("no, do not ask again") << true << "no" << false << false;
    QTest::newRow("locked while asking") << true << "lock" << false << false;
}

// The queued lambda runs inside the modal loop of confirm(), inspects the open dialog, ticks the
// box if the row says so and then answers. The title and the activity count are copied out because
// the dialog is gone once confirm() returns.
void TestDialogs::confirmDelete()
{
    QFETCH(bool, tick);
    QFETCH(QString, answer);
    QFETCH(bool, expected);
    QFETCH(bool, stored);

    FakeMainWindow mw;
    QString title;
    int userActions = 0;
    QTimer::singleShot(0, &mw, [&] {
        // Asks Qt for the active modal widget first and falls back to a search of the visible
        // windows by class name.
        auto *dialog = qobject_cast<ConfirmFileDeleteDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            dialog = static_cast<ConfirmFileDeleteDialog *>(findModal("ConfirmFileDeleteDialog"));
        QVERIFY(dialog);
        title = dialog->windowTitle();
        QCOMPARE(dialog->parentWidget(), &mw);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label"))->text(),
                 QStringLiteral("Are you sure you want to delete the file?"));
        auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk"));
        QCOMPARE(box->text(), QString::fromUtf8("Don\u2019t ask this question again."));
        // A check box reacts only over its indicator and text, so the click goes near the left
        // edge and not to the middle of a box that may be stretched.
        if (tick)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        QCOMPARE(box->isChecked(), tick);
        // Read before the answer is given, so that a count above zero comes from ticking the box
        // and not from clicking Yes or No.
        userActions = mw.calls.count(QStringLiteral("startTimeOut"));
        if (answer == QLatin1String("lock"))
            emit mw.appLocked();
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(answer == QLatin1String("yes")
                                                                   ? QStringLiteral("btnYes")
                                                                   : QStringLiteral("btnNo")),
                              Qt::LeftButton);
    });
    QCOMPARE(ConfirmFileDeleteDialog::confirm(&mw), expected);
    QCOMPARE(title, QString::fromUtf8("VYR Brendle\u2122 - Confirm file delete"));
    if (tick)
        QVERIFY(userActions > 0);

    QCOMPARE(VYRSettings::instance()->value(QStringLiteral("DoNotAsk"), false).toBool(), stored);
    // A second settings object reads the file anew, which shows what was written and not just what
    // the singleton holds in memory.
    VYRSettings onDisk;
    onDisk.setFileName(m_dir->filePath(QStringLiteral("config.dat")));
    QCOMPARE(onDisk.read(), 0);
    QCOMPARE(onDisk.value(QStringLiteral("DoNotAsk"), false).toBool(), stored);
}

// With DoNotAsk set, confirm() must return true at once, without entering an event loop in which
// the guard timer could fire.
void TestDialogs::confirmDeleteSkippedWhenSwitchedOff()
{
    FakeMainWindow mw;
    VYRSettings::instance()->setValue(QStringLiteral("DoNotAsk"), true);
    bool asked = false;
    // Should a question appear after all, answer No so the test fails instead of hanging.
    QTimer guard;
    connect(&guard, &QTimer::timeout, &mw, [&] {
        if (QWidget *w = findModal("ConfirmFileDeleteDialog")) {
            asked = true;
            static_cast<QDialog *>(w)->reject();
        }
    });
    guard.start(0);
    QVERIFY(ConfirmFileDeleteDialog::confirm(&mw));
    QVERIFY(!asked);
}

// The "missing" directory is not created, so the file cannot be written. saveDoNotAsk() must
// return false, yet the choice still holds in memory for this run. init() clears it again before
// another test.
void TestDialogs::saveDoNotAskReportsWriteFailure()
{
    VYRSettings::instance()->setFileName(m_dir->filePath(QStringLiteral("missing/config.dat")));
    ConfirmFileDeleteDialog dialog;
    QVERIFY(!dialog.saveDoNotAsk());
    QVERIFY(VYRSettings::instance()->value(QStringLiteral("DoNotAsk")).toBool());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
