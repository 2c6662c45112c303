// The first-run wizard's form, pages and password rules.
#include "rendercheck.h"
#include "scopedlanguage.h"
#include "sectiondelegate.h"
#include "wizardfixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>

// Drives a first-run wizard through a prepared installation and compares its widgets, page order,
// password rules, messages and files with tables of expected values. Each test row gets a fresh
// WizardPlace from init(); the test passes its setup() to a wizard, usually walks it to a named
// situation with driveTo(), and then reads widgets by object name. The wizards are locals while
// the place is a member, so the place is built first and outlives them until cleanup().
// questionsAndPrompt() opens real modal windows and answers them from a timer, and renderPages()
// repeats the walk in each language to look for clipped texts.
class tst_FirstRunWizard : public QObject
{
    Q_OBJECT

private:
    // Owned here for the length of one test row; a test may swap it through startPlace(), but only
    // while no wizard built from it is alive.
    std::unique_ptr<WizardPlace> m_place;

    // Can be called again inside a test to replace the place that init() made. A failed QVERIFY
    // here returns from this function only, so a calling test sees the failure recorded but
    // carries on.
    void startPlace(bool withDrive = true, bool runningFromFlash = false)
    {
        m_place.reset(new WizardPlace);
        QVERIFY(m_place->build(withDrive, runningFromFlash));
    }
    // Brings a new wizard to one of the named situations of the page table.
    void driveTo(ScriptedRegister &w, const QString &situation);

private slots:
    // Qt Test runs this before each data row, not once per function, so files written by one row's
    // wizard do not carry over through m_place.
    void init() { startPlace(); }
    // Runs after each row, also after a failed one. The vault root is static state outside
    // m_place, so dropping the place alone would not reset it.
    void cleanup()
    {
        WizardPlace::clearVaultRoot();
        m_place.reset();
    }
    // Runs once after the last test, for state that is static and therefore shared by all rows.
    void cleanupTestCase() { VYRStickManager::resetVolumes(); }

    void form_data();
    void form();
    void pages_data();
    void pages();
    void passwordRules_data();
    void passwordRules();
    void nonAsciiPasswordIsRefused();
    void mismatchLabel_data();
    void mismatchLabel();
    void hintHoldingPassword_data();
    void hintHoldingPassword();
    void installPage_data();
    void installPage();
    void backFromPasswordPage();
    void keyboardFillsField();
    void questionsAndPrompt();
    void renderPages_data();
    void renderPages();
};

void tst_FirstRunWizard::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Pairs of object name and exact class. The other tests look widgets up by these names, so
    // renaming one in the form shows up here first.
    const char *const widgets[][2] = {
        {"stackedWidget", "QStackedWidget"}, {"listView", "QListView"},
        {"pushButtonPrevious", "QPushButton"}, {"pushButtonNext", "QPushButton"},
        {"txtPL_EULA", "QTextBrowser"}, {"checkBox", "QCheckBox"},
        {"chkRegDesktop", "QCheckBox"}, {"lblHostname", "QLabel"}, {"lblMachineGuid", "QLabel"},
        {"chkRegFlash", "QCheckBox"}, {"txtSelectUSB", "QLabel"}, {"treeWidget", "QTreeWidget"},
        {"lnePassword", "QLineEdit"}, {"lneRePassword", "QLineEdit"}, {"PasswordHint", "QLineEdit"},
        {"btnVK1", "QToolButton"}, {"btnVK2", "QToolButton"}, {"lblPasswordMatch", "QLabel"},
        {"chk6Character", "QCheckBox"}, {"chkUpperLower", "QCheckBox"}, {"chkNumeric", "QCheckBox"},
        {"chkSpecialCharacter", "QCheckBox"}, {"progressBarCopying", "QProgressBar"},
        {"lbconfig", "QLabel"}, {"label_7", "QLabel"}, {"lblPasswordLength", "QLabel"},
    };
    for (const auto &w : widgets)
        QTest::newRow(w[0]) << QString::fromLatin1(w[0]) << QString::fromLatin1(w[1]);
}

void tst_FirstRunWizard::form()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    ScriptedRegister w(m_place->setup());
    QWidget *widget = w.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // className() gives the most derived class that has Q_OBJECT, so a widget promoted to a
    // subclass fails here even though findChild still finds it.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);

    // The frame of the form, checked once.
    if (name != QLatin1String("stackedWidget"))
        return;
    // Equal minimum and maximum sizes make the window fixed, which is why longer translations can
    // be clipped; renderPages() checks for that.
    QCOMPARE(w.minimumSize(), QSize(910, 710));
    QCOMPARE(w.maximumSize(), QSize(910, 710));
    // The cast holds because the class name was compared just above, and a mismatch would already
    // have left the function.
    auto *stack = static_cast<QStackedWidget *>(widget);
    QStringList pages;
    for (int i = 0; i < stack->count(); ++i)
        pages << stack->widget(i)->objectName();
    // The order matters, not the numbers in the names: the page column of pages_data() is an index
    // into this list, so page_5 at index 2 is the password page.
    QCOMPARE(pages, QStringList({"page_8", "page_9", "page_5", "page_10", "page_6"}));
    auto *tree = w.widget<QTreeWidget>("treeWidget");
    QCOMPARE(tree->headerItem()->text(0), QString("Drive"));
    QCOMPARE(tree->headerItem()->text(1), QString("Hardware ID"));
    QCOMPARE(tree->headerItem()->text(2), QString("Size"));
    QCOMPARE(w.widget<QLineEdit>("lnePassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(w.widget<QLineEdit>("lneRePassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(w.widget<QLineEdit>("PasswordHint")->echoMode(), QLineEdit::Normal);
    // The indicators are disabled so that the user cannot tick them; they start clear and are set
    // by the rules alone.
    for (const char *indicator : {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"}) {
        QVERIFY(!w.widget<QCheckBox>(indicator)->isEnabled());
        QVERIFY(!w.widget<QCheckBox>(indicator)->isChecked());
    }
    // Neither flag may be set on the back button, or pressing Enter could lead backwards; Next is
    // the one that takes Enter.
    QVERIFY(!w.widget<QPushButton>("pushButtonPrevious")->isDefault());
    QVERIFY(!w.widget<QPushButton>("pushButtonPrevious")->autoDefault());
    QVERIFY(w.widget<QPushButton>("pushButtonNext")->autoDefault());
    QVERIFY(!(w.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(w.widget<QTextBrowser>("txtPL_EULA")->toPlainText().contains("END USER LICENSE AGREEMENT"));

    // The step list: one row per step with title, index and state roles.
    QAbstractItemModel *model = w.widget<QListView>("listView")->model();
    // Four steps stand for five pages, because the copy page shares the password step; see the
    // "copy" row of pages_data().
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(2, 0).data(SectionDelegate::TitleRole).toString(), QString("Create a password"));
    QCOMPARE(model->index(2, 0).data(SectionDelegate::IndexRole).toInt(), 2);

    // A language change puts the design texts back until the next page switch.
    w.widget<QLabel>("lblHostname")->setText("host");
    // sendEvent() delivers at once, so the texts can be read on the next line. The host name must
    // survive because it is run-time data, while both buttons go back to their longer design
    // captions.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&w, &change);
    QCOMPARE(w.widget<QLabel>("lblHostname")->text(), QString("host"));
    QCOMPARE(w.widget<QPushButton>("pushButtonNext")->text(), QString("Next Step"));
    QCOMPARE(w.widget<QPushButton>("pushButtonPrevious")->text(), QString("Previous Step"));
}

// Walks one fixed path and returns at the point the name asks for, so the order of the tests below
// is the order of the pages. A name that matches no early return ends on the done page, which is
// how "done" gets there.
void tst_FirstRunWizard::driveTo(ScriptedRegister &w, const QString &situation)
{
    using namespace WizardSteps;
    if (situation == "terms")
        return;
    w.widget<QCheckBox>("checkBox")->setChecked(true);
    if (situation == "terms accepted")
        return;
    w.next();
    if (situation == "install")
        return;
    if (situation == "install, nothing ticked") {
        // The computer box starts ticked and the flash box clear (see installPage_data()), so one
        // click leaves nothing chosen.
        w.widget<QCheckBox>("chkRegDesktop")->click();
        return;
    }
    // The target decides which page follows the password: a flash drive leads to the copy page
    // (3), the computer straight to the done page (4). "back from copy" needs the flash drive to
    // reach the copy page at all.
    const bool flash = situation.contains("copy") || situation.contains("back");
    chooseTarget(w, flash ? VYRRegister::InstallFlashDrive : VYRRegister::InstallComputer);
    if (situation == "password")
        return;
    // For the unmet case the two entries differ in their last character only, so the match rule
    // alone holds Next back.
    typePassword(w, "Abcdef1!", situation == "password, rules unmet" ? "Abcdef1?" : "Abcdef1!");
    // The comma matters: plain "password" has already returned with both fields untouched, and
    // this stops the two situations that have typed text.
    if (situation.startsWith("password,"))
        return;
    // Leaves the password page, for the copy page or the done page depending on the target chosen
    // above.
    w.next();
    if (situation == "back from copy")
        w.back();
}

void tst_FirstRunWizard::pages_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("page");
    // One number per step: 0 for a step that is finished, 1 for the current one, 2 for one still
    // ahead. On the install page {0, 1, 2, 2} means terms finished, install current.
    QTest::addColumn<QList<int>>("stepStates");
    QTest::addColumn<QString>("back");   // "" hidden, else caption; "-" disabled
    QTest::addColumn<QString>("next");

    using L = QList<int>;
    QTest::newRow("terms") << "terms" << 0 << L{1, 2, 2, 2} << "" << "-Next";
    QTest::newRow("terms accepted") << "terms accepted" << 0 << L{1, 2, 2, 2} << "" << "Next";
    QTest::newRow("install") << "install" << 1 << L{0, 1, 2, 2} << "Back" << "Next";
    QTest::newRow("install, nothing ticked") << "install, nothing ticked" << 1 << L{0, 1, 2, 2}
                                             << "Back" << "-Next";
    QTest::newRow("password") << "password" << 2 << L{0, 0, 1, 2} << "Back" << "-Next";
    QTest::newRow("password, rules unmet") << "password, rules unmet" << 2 << L{0, 0, 1, 2} << "Back"
                                           << "-Next";
    QTest::newRow("password, rules met") << "password, rules met" << 2 << L{0, 0, 1, 2} << "Back"
                                         << "Next";
    // The page moves on to 3 but the step states stay as on the password page, since copying has
    // no step of its own.
    QTest::newRow("copy") << "copy" << 3 << L{0, 0, 1, 2} << "Back" << "Next";
    // Differs from "password, rules met" in the back button: after returning from the copy page it
    // is hidden, so the install page cannot be reached again.
    QTest::newRow("back from copy") << "back from copy" << 2 << L{0, 0, 1, 2} << "" << "Next";
    QTest::newRow("done") << "done" << 4 << L{0, 0, 0, 1} << "" << "Finish";
}

void tst_FirstRunWizard::pages()
{
    QFETCH(QString, situation);
    QFETCH(int, page);
    QFETCH(QList<int>, stepStates);
    QFETCH(QString, back);
    QFETCH(QString, next);

    ScriptedRegister w(m_place->setup());
    driveTo(w, situation);
    QCOMPARE(w.getCurrentPage(), page);
    QCOMPARE(w.widget<QStackedWidget>("stackedWidget")->currentIndex(), page);
    QList<int> states;
    QAbstractItemModel *model = w.widget<QListView>("listView")->model();
    for (int i = 0; i < model->rowCount(); ++i)
        states << model->index(i, 0).data(SectionDelegate::StateRole).toInt();
    QCOMPARE(states, stepStates);
    QCOMPARE(w.getSteps().size(), 4);

    auto *backButton = w.widget<QPushButton>("pushButtonPrevious");
    auto *nextButton = w.widget<QPushButton>("pushButtonNext");
    // isHidden() looks at the button's own hide flag, so the result does not depend on whether the
    // wizard window is on screen.
    QCOMPARE(backButton->isHidden(), back.isEmpty());
    // The caption is checked on a hidden button too; pages that hide it still leave it as "Back".
    QCOMPARE(backButton->text(), QString("Back"));
    // Hidden and disabled are separate: on "terms" and "back from copy" the button is hidden yet
    // enabled, and only the done page disables it.
    QCOMPARE(backButton->isEnabled(), page != 4);
    QVERIFY(!nextButton->isHidden());
    QCOMPARE(nextButton->isEnabled(), !next.startsWith('-'));
    // The leading hyphen is a mark in the table and not part of the caption: "-Next" means
    // disabled with the text "Next".
    QCOMPARE(nextButton->text(), next.startsWith('-') ? next.mid(1) : next);

    if (situation == "back from copy")
        QCOMPARE(w.focusWidget(), w.widget<QLineEdit>("lnePassword"));
    if (situation == "done") {
        // The spy has to be connected before the click, since accepted() is emitted during next().
        QSignalSpy accepted(&w, &QDialog::accepted);
        w.next();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }
}

void tst_FirstRunWizard::backFromPasswordPage()
{
    // Back undoes what the install page made; its Next makes it again.
    const QString settings = m_place->setup().dataFolder + QStringLiteral("/VYRBrendle Settings");
    // Checked before the wizard exists, so that a file found later can only come from the wizard's
    // own steps.
    QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/config.dat")));
    ScriptedRegister w(m_place->setup());
    // This situation chooses the computer, so config.dat is looked for in the data folder and the
    // last Next ends on the done page.
    driveTo(w, "password");
    QVERIFY(QFileInfo::exists(settings + QStringLiteral("/config.dat")));
    w.back();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::InstallPage));
    QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/config.dat")));
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::PasswordPage));
    QVERIFY(QFileInfo::exists(settings + QStringLiteral("/config.dat")));
    WizardSteps::typePassword(w, "Abcdef1!", "Abcdef1!");
    // filesystem.dat is checked only after this step, when a password has been accepted;
    // config.dat already appears on leaving the install page.
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::DonePage));
    QVERIFY(QFileInfo::exists(settings + QStringLiteral("/filesystem.dat")));
}

void tst_FirstRunWizard::passwordRules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    // length, upper and lower, digit, special, match, all met
    QTest::addColumn<QString>("expected");

    QTest::newRow("eight, all rules") << "Abcdefg1!" << "Abcdefg1!" << "111111";
    // Together with the next row this fixes the limit: seven characters pass and six fail, so
    // chk6Character stands for more than six.
    QTest::newRow("seven is enough") << "Abcde1!" << "Abcde1!" << "111111";
    // Read digit by digit: length 0, upper and lower 1, digit 1, special 1, match 1, and all met 0
    // because one rule fails.
    QTest::newRow("six is too short") << "Abcd1!" << "Abcd1!" << "011110";
    QTest::newRow("not confirmed") << "Abcde1!" << "Abcde1?" << "111100";
    // The comparison is case-sensitive, unlike the hint check in hintHoldingPassword().
    QTest::newRow("confirmation in other case") << "Abcde1!" << "aBCDE1!" << "111100";
    QTest::newRow("lower case only") << "abcdef1!" << "abcdef1!" << "101110";
    QTest::newRow("no digit") << "Abcdefg!" << "Abcdefg!" << "110110";
    // The special characters are a fixed set and not simply whatever is neither letter nor digit;
    // this row and the next ones pin down its edges.
    QTest::newRow("hyphen is not special") << "Abcdef1-" << "Abcdef1-" << "111010";
    QTest::newRow("backslash is not special") << "Abcdef1\\" << "Abcdef1\\" << "111010";
    QTest::newRow("underscore is special") << "Abcdef1_" << "Abcdef1_" << "111111";
    QTest::newRow("full stop is special") << "Abcdef1." << "Abcdef1." << "111111";
    QTest::newRow("comma is special") << "Abcdef1," << "Abcdef1," << "111111";
    QTest::newRow("bracket is not special") << "Abcdef1[" << "Abcdef1[" << "111010";
    // Two empty entries are equal, so match is 1, but the other rules keep the last digit at 0.
    QTest::newRow("both empty") << "" << "" << "000010";
}

void tst_FirstRunWizard::passwordRules()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, expected);

    // The same input takes two routes, the plain function and the wizard's fields, and both must
    // give the same digits.
    const FirstRunPasswordRules direct = FirstRunPasswordRules::evaluate(password, confirmation);
    ScriptedRegister w(m_place->setup());
    driveTo(w, "password");
    WizardSteps::typePassword(w, password, confirmation);
    // A copy, so the adjustment below changes what is compared and leaves the wizard's own rules
    // alone.
    FirstRunPasswordRules shown = w.getRules();
    // Untouched fields have run no handler: the wizard starts unmatched.
    if (password.isEmpty() && confirmation.isEmpty()) {
        QVERIFY(!shown.match);
        // Brings the copy in line with evaluate(), which counts two empty strings as equal;
        // otherwise one expected string could not serve both routes.
        shown.match = true;
    }
    for (const FirstRunPasswordRules &r : {direct, shown}) {
        // Builds the table's form from the flags, each as 0 or 1: "Abcde1!" confirmed by "Abcde1?"
        // gives 111100.
        const QString got = QString("%1%2%3%4%5%6").arg(int(r.length)).arg(int(r.upperLower))
                                .arg(int(r.digit)).arg(int(r.special)).arg(int(r.match))
                                .arg(int(r.allMet()));
        QCOMPARE(got, expected);
    }
    // The indicators show the rules; Next follows all six.
    QCOMPARE(w.widget<QCheckBox>("chk6Character")->isChecked(), shown.length);
    QCOMPARE(w.widget<QCheckBox>("chkUpperLower")->isChecked(), shown.upperLower);
    QCOMPARE(w.widget<QCheckBox>("chkNumeric")->isChecked(), shown.digit);
    QCOMPARE(w.widget<QCheckBox>("chkSpecialCharacter")->isChecked(), shown.special);
    // Reads the wizard's rules again rather than the adjusted copy, because the button follows the
    // real state.
    QCOMPARE(w.widget<QPushButton>("pushButtonNext")->isEnabled(), w.getRules().allMet());
    QCOMPARE(w.getRules().allMet(), expected.endsWith('1'));
}

void tst_FirstRunWizard::nonAsciiPasswordIsRefused()
{
    ScriptedRegister w(m_place->setup());
    driveTo(w, "password");
    // The two bytes are the UTF-8 form of one non-ASCII letter, so the confirmation is the
    // password plus one character.
    WizardSteps::typePassword(w, "Abcdef1!", QString::fromUtf8("Abcdef1!\xc3\x84"));
    // Only the password field is tested: such a confirmation never matches.
    QVERIFY(w.warnings.isEmpty());
    QVERIFY(!w.getRules().match);

    // setText() runs the change handler, which empties the field and warns. The list must hold
    // exactly one entry, so emptying the field must not warn a second time.
    w.widget<QLineEdit>("lnePassword")->setText(QString::fromUtf8("Abcdef1!\xc3\x84"));
    QCOMPARE(w.widget<QLineEdit>("lnePassword")->text(), QString());
    QCOMPARE(w.warnings, QStringList("Please use English characters"));
    // The rules fall back to those of an empty password.
    QVERIFY(!w.getRules().length);
    // True again because the rules now describe the emptied field, not the refused text.
    QVERIFY(w.getRules().ascii);
    QVERIFY(!w.widget<QPushButton>("pushButtonNext")->isEnabled());
}

void tst_FirstRunWizard::mismatchLabel_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("typeConfirmationFirst");
    QTest::addColumn<QString>("label");
    const QString differ = QStringLiteral("Passwords do not match");
    QTest::newRow("both empty") << "" << "" << false << "";
    QTest::newRow("differ") << "Abc" << "Abd" << false << differ;
    QTest::newRow("equal") << "Abc" << "Abc" << false << "";
    // Setting an already empty field to "" emits no change, so the label here comes from the
    // confirmation's handler alone.
    QTest::newRow("confirmation typed, password empty") << "" << "A" << true << differ;
    // An empty confirmation counts as not typed yet: "Abc" against "" differs, but no message is
    // shown.
    QTest::newRow("confirmation emptied") << "Abc" << "" << false << "";
}

void tst_FirstRunWizard::mismatchLabel()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, typeConfirmationFirst);
    QFETCH(QString, label);
    ScriptedRegister w(m_place->setup());
    driveTo(w, "password");
    auto *p = w.widget<QLineEdit>("lnePassword");
    auto *r = w.widget<QLineEdit>("lneRePassword");
    if (typeConfirmationFirst) {
        r->setText(confirmation);
        p->setText(password);
    } else {
        // QLineEdit signals a change only if the text differs. Starting from "x" makes the last
        // setText() a real change in each row, even for an empty confirmation, and proves that an
        // earlier message is taken away.
        r->setText("x");
        p->setText(password);
        r->setText(confirmation);
    }
    QCOMPARE(w.widget<QLabel>("lblPasswordMatch")->text(), label);
}

void tst_FirstRunWizard::hintHoldingPassword_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("refused");
    QTest::newRow("holds it") << "my pw is Hunter2!h7pass" << true;
    // The search ignores case, so a hint that gives the password away in capitals is refused as
    // well.
    QTest::newRow("holds it in other case") << "HUNTER2!H7PASS" << true;
    // The whole password must occur in the hint; a fragment of it is allowed.
    QTest::newRow("holds a part") << "Hunter2" << false;
    QTest::newRow("other text") << "first pet" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_FirstRunWizard::hintHoldingPassword()
{
    QFETCH(QString, hint);
    QFETCH(bool, refused);
    ScriptedRegister w(m_place->setup());
    driveTo(w, "password");
    // Typed before and after the password: either order is checked.
    for (bool hintFirst : {true, false}) {
        // Empties what the first pass left, so that the second pass really begins without a hint
        // and the password is typed first.
        w.widget<QLineEdit>("PasswordHint")->clear();
        w.widget<QLineEdit>("lnePassword")->clear();
        w.widget<QLineEdit>("lneRePassword")->clear();
        if (hintFirst)
            w.widget<QLineEdit>("PasswordHint")->setText(hint);
        // This password meets all the rules and is confirmed, so if Next is disabled the hint must
        // be the reason.
        WizardSteps::typePassword(w, "Hunter2!h7pass", "Hunter2!h7pass");
        if (!hintFirst)
            w.widget<QLineEdit>("PasswordHint")->setText(hint);
        // The hint message uses the same label as the mismatch message, so an accepted hint must
        // leave it empty.
        QCOMPARE(w.widget<QLabel>("lblPasswordMatch")->text(),
                 refused ? QStringLiteral("The hint must not contain the password") : QString());
        QCOMPARE(w.widget<QPushButton>("pushButtonNext")->isEnabled(), !refused);
    }
}

void tst_FirstRunWizard::installPage_data()
{
    QTest::addColumn<bool>("withDrive");
    QTest::addColumn<bool>("runningFromFlash");
    QTest::addColumn<bool>("desktopEnabled");
    QTest::addColumn<bool>("desktopTicked");
    QTest::addColumn<bool>("flashEnabled");
    QTest::addColumn<bool>("flashTicked");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("computer with a drive") << true << false << true << true << true << false << true;
    // Without a drive the flash box is disabled, but Next stays on because the computer is ticked.
    QTest::newRow("computer, no drive") << false << false << true << true << false << false << true;
    // Run from the drive, the computer box is off and the drive is the only choice, already
    // ticked.
    QTest::newRow("from the drive") << true << true << false << false << true << true << true;
    // Run from a drive whose row cannot be listed: its box is ticked, but
    // there is nothing to install on.
    QTest::newRow("from a drive that is gone") << false << true << false << false << false << true << false;
}

void tst_FirstRunWizard::installPage()
{
    QFETCH(bool, withDrive);
    QFETCH(bool, runningFromFlash);
    QFETCH(bool, desktopEnabled);
    QFETCH(bool, desktopTicked);
    QFETCH(bool, flashEnabled);
    QFETCH(bool, flashTicked);
    QFETCH(bool, nextEnabled);
    // Replaces the place that init() built with default arguments. It must come before the wizard,
    // which takes its setup from the new place.
    startPlace(withDrive, runningFromFlash);
    ScriptedRegister w(m_place->setup());
    driveTo(w, "install");
    auto *desktop = w.widget<QCheckBox>("chkRegDesktop");
    auto *flash = w.widget<QCheckBox>("chkRegFlash");
    QCOMPARE(desktop->isEnabled(), desktopEnabled);
    QCOMPARE(desktop->isChecked(), desktopTicked);
    QCOMPARE(flash->isEnabled(), flashEnabled);
    QCOMPARE(flash->isChecked(), flashTicked);
    QCOMPARE(w.widget<QTreeWidget>("treeWidget")->isEnabled(), flashEnabled);
    QCOMPARE(w.widget<QPushButton>("pushButtonNext")->isEnabled(), nextEnabled);
    QCOMPARE(w.widget<QLabel>("lblHostname")->text(), Utils::getHostName());

    auto *tree = w.widget<QTreeWidget>("treeWidget");
    QCOMPARE(tree->topLevelItemCount(), withDrive ? 1 : 0);
    if (withDrive) {
        // The row is already the current one without a click, so a target is chosen as soon as the
        // page opens.
        QTreeWidgetItem *row = tree->currentItem();
        QVERIFY(row);
        QCOMPARE(row->text(0), m_place->usb.root());
        // The drive root is also kept as item data in column 0, apart from the displayed text.
        QCOMPARE(row->data(0, Qt::UserRole).toString(), m_place->usb.root());
        QCOMPARE(row->text(1), m_place->usb.serial());
        QVERIFY(row->text(2).endsWith("B"));
    }
    // A double-click with neither box ticked changes nothing.
    if (desktop->isChecked())
        desktop->click();
    // click() does nothing on a disabled button. In the "from a drive that is gone" row the flash
    // box therefore stays ticked, which is why the check below applies only where that box is
    // enabled.
    if (flash->isChecked())
        flash->click();
    if (flash->isEnabled())
        QVERIFY(!desktop->isChecked() && !flash->isChecked());
    w.selectUSBNext();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::InstallPage));
}

void tst_FirstRunWizard::keyboardFillsField()
{
    // A local copy, so the keyboard added below reaches this wizard only.
    VYRRegister::Setup setup = m_place->setup();
    QStringList titles;
    // Stands in for the keyboard dialog: it notes the title, fills in the text and returns true as
    // if confirmed. It holds titles by reference, so titles is declared before the wizard that may
    // call it.
    setup.virtualKeyboard = [&titles](QWidget *, const QString &title, QString *text) {
        titles << title;
        *text = QStringLiteral("Abcdef1!");
        return true;
    };
    ScriptedRegister w(setup);
    w.setWindowTitle("Wizard");
    driveTo(w, "password");
    w.widget<QToolButton>("btnVK1")->click();
    w.widget<QToolButton>("btnVK2")->click();
    QCOMPARE(titles, QStringList({"Wizard - Virtual Keyboard", "Wizard - Virtual Keyboard"}));
    // Shows that each button filled its own field: had one stayed empty, the match rule would
    // fail.
    QVERIFY(w.getRules().allMet());

    // Without a keyboard the buttons are off.
    ScriptedRegister plain(m_place->setup());
    QVERIFY(!plain.widget<QToolButton>("btnVK1")->isEnabled());
}

namespace {

// The wizard's own boxes and prompt, reached from outside.
class OpenRegister : public VYRRegister
{
public:
    using VYRRegister::VYRRegister;
    using VYRRegister::askVaultPassword;
    using VYRRegister::askYesNo;
};

// Runs check on the modal window that opens next, once it is shown.
void onNextModal(std::function<void(QWidget *)> check)
{
    // The timer fires from the event loop of the modal window, so this must be queued before the
    // blocking call that opens it. With no modal window yet it queues itself again, without limit,
    // so each use needs a window to follow. check is captured by value because onNextModal()
    // returns before it runs.
    QTimer::singleShot(0, [check] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            onNextModal(check);
            return;
        }
        check(modal);
    });
}

} // namespace

void tst_FirstRunWizard::questionsAndPrompt()
{
    OpenRegister w(m_place->setup());
    w.setWindowTitle("Wizard");
    QString title, text, yes, no;
    // Starts at the opposite of the expected value, as echo does below, so the later comparison
    // also proves that the check ran.
    bool yesIsDefault = false;
    // The check may hold locals by reference because askYesNo() does not return until the box is
    // closed, which the check itself has to do.
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        // The box uses the standard Ok and Cancel buttons with their captions replaced, spaces
        // included.
        yes = box->button(QMessageBox::Ok)->text();
        no = box->button(QMessageBox::Cancel)->text();
        yesIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(w.askYesNo("Use it?"));
    QCOMPARE(title, VYRRegister::productTitle());
    QCOMPARE(text, QString("Use it?"));
    QCOMPARE(yes, QString(" Yes "));
    QCOMPARE(no, QString(" No "));
    QVERIFY(yesIsDefault);

    // Escape presses the Cancel button, so closing the question without an answer counts as no.
    onNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QVERIFY(!w.askYesNo("Use it?"));

    QString label;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    onNextModal([&](QWidget *modal) {
        auto *prompt = qobject_cast<QInputDialog *>(modal);
        QVERIFY(prompt);
        title = prompt->windowTitle();
        label = prompt->labelText();
        echo = prompt->textEchoMode();
        // The outer spaces are deliberate input: they must come back unchanged, because trimming
        // would alter a password.
        prompt->setTextValue(" secret ");
        prompt->accept();
    });
    QString typed;
    QVERIFY(w.askVaultPassword(&typed));
    QCOMPARE(typed, QString(" secret "));
    // The prompt takes the wizard's window title, whereas the question box above shows the product
    // title.
    QCOMPARE(title, QString("Wizard"));
    QCOMPARE(label, QString("Enter your password to unlock the vault:"));
    QCOMPARE(echo, QLineEdit::Password);
}

void tst_FirstRunWizard::renderPages_data()
{
    QTest::addColumn<QString>("code");
    // The empty code stands for the untranslated English texts.
    QTest::newRow("English") << QString();
    for (const QString &code : ScopedLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void tst_FirstRunWizard::renderPages()
{
    // Every language's texts fit the pages.
    QFETCH(QString, code);
    // Declared outside the loop so that the language is in place before each wizard is built and
    // stays until the last one is gone.
    const ScopedLanguage language(code);
    QVERIFY(language.isValid(code));
    const QStringList situations = {"terms", "install", "password, rules unmet", "copy", "done"};
    for (const QString &situation : situations) {
        // Each situation starts from a clean place, since an earlier walk such as "done" leaves
        // its files behind. The previous wizard has already gone out of scope here.
        WizardPlace::clearVaultRoot();
        startPlace();
        ScriptedRegister w(m_place->setup());
        w.setWindowTitle(VYRRegister::productTitle() + " - Registration");
        driveTo(w, situation);
        if (situation.startsWith("password")) {
            // The length advice is shown beside the rules, in the language's
            // own words shared with the other password dialogs.
            auto *advice = w.widget<QLabel>("lblPasswordLength");
            // Visibility is asked relative to the page, so the window itself need not be shown.
            QVERIFY(advice->isVisibleTo(w.widget<QWidget>("page_5")));
            // The expected text is looked up under the "PasswordRules" context; a label translated
            // under another context could differ in some languages.
            QCOMPARE(advice->text(), QCoreApplication::translate(
                    "PasswordRules", "With this key derivation a password needs at least 12 characters "
                                     "chosen at random, or five random words."));
            // Guards against an empty translation, which would pass the comparison above.
            QVERIFY(!advice->text().isEmpty());
        }
        const QStringList clipped = RenderCheck::clippedTexts(&w);
        // Saved before the check below, so a page that fails still leaves its picture. Runs of
        // spaces and commas become one hyphen: "password, rules unmet" gives
        // "password-rules-unmet", after the language code if there is one.
        RenderCheck::saveScreenshot(&w, "firstrun-" + (code.isEmpty() ? code : code + "-")
                                            + QString(situation).replace(QRegExp("[ ,]+"), "-"));
        // The first situation with clipped text ends the row, so later pages of that language are
        // not looked at in that run.
        QVERIFY2(clipped.isEmpty(), qPrintable(situation + ": " + clipped.join("; ")));
    }
}

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_FirstRunWizard)
#include "tst_firstrunwizard.moc"
