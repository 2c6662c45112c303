/*
 * Covers the password rule functions, the on-screen keypad, the change-password dialog and the
 * re-keying of the vault list. Widgets are found by object name and driven like a user would,
 * while a modal dialog that blocks the test is answered by a callback queued beforehand. The
 * temporary folder, the VYRSettings instance and masterKey live through the whole run and init()
 * clears none of them. Values set by one test are therefore still there in the next, and some
 * tests depend on their declared order.
 */
#include "appglobals.h"
#include "changepassworddialog.h"
#include "dialogdriver.h"
#include "fakemainwindow.h"
#include "passwordrules.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "virkeypaddialog.h"
#include "vyrfilesystem.h"
#include "vyrsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using DialogDriver::child;
using DialogDriver::onNextModal;

namespace {
// Keeps the order of the keys, so two results are equal just when the same labels sit in the same
// places.
QStringList labelsOf(const QList<PushButton *> &keys)
{
    QStringList labels;
    for (PushButton *k : keys)
        labels << k->label();
    return labels;
}

} // namespace

class TestPasswords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void rules_data();
    void rules();

    void keypadPanelsHoldEveryCharacter();
    void keypadOpeningsDiffer();
    void keypadTyping();
    void keypadHoverAndShuffle();
    void keypadForgetsTextAndKeepsLevel();
    void keypadRender();

    void dialogRules_data();
    void dialogRules();
    void dialogNonAscii();
    void dialogKeypadFillsField();
    // Has to run before dialogHint(): it expects no password hint in the shared settings, and
    // dialogHint() stores one.
    void dialogClearsOnLockAndCancel();
    void dialogHint();
    void dialogRender();

    void changeMasterPassword();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPasswords::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPasswords::init()
{
    // Sets the file name and nothing more. Neither config.dat nor the values held in memory are
    // cleared between tests.
    VYRSettings::instance()->setFileName(m_dir->filePath(QStringLiteral("config.dat")));
}

void TestPasswords::rules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("nonAscii");

    // The flags are independent of each other, and an empty text satisfies none of them.
    QTest::newRow("empty") << "" << false << false << false << false << false;
    QTest::newRow("digit only") << "7" << true << false << false << false << false;
    QTest::newRow("lower only") << "abc" << false << true << false << false << false;
    QTest::newRow("upper only") << "ABC" << false << false << true << false << false;
    QTest::newRow("mixed with !") << "Abcde1!" << true << true << true << true << false;
    // Punctuation is not special as such. The hyphen, backslash, brackets and quotes set no flag,
    // so a password relying on them fails the special-character rule.
    QTest::newRow("hyphen is not special") << "a-b" << false << true << false << false << false;
    QTest::newRow("backslash is not special") << "a\\b" << false << true << false << false << false;
    QTest::newRow("brackets and quotes are not") << "[]'\"`" << false << false << false << false << false;
    QTest::newRow("underscore") << "_" << false << false << false << true << false;
    QTest::newRow("comma") << "," << false << false << false << true << false;
    for (const QChar c : QStringLiteral(";:=+|/?^&!.@$#*()%~<>{}"))
        QTest::newRow(qPrintable(QStringLiteral("special ") + c))
            << QString(c) << false << false << false << true << false;
    // Upper and lower case mean the ASCII letters here; a capital from another script sets the
    // non-ASCII flag alone.
    QTest::newRow("greek capital is no letter") << QStringLiteral("\u0394") << false << false << false << false << true;
    // The lower flag comes from the letters c, a and f, while the accented letter adds the
    // non-ASCII flag.
    QTest::newRow("accented letter") << QStringLiteral("caf\u00e9") << false << true << false << false << true;
    // U+007F is the last ASCII code, which fixes the limit: non-ASCII starts above it.
    QTest::newRow("DEL is still ascii") << QStringLiteral("\u007f") << false << false << false << false << false;
}

void TestPasswords::rules()
{
    QFETCH(QString, text);
    QFETCH(bool, digit);
    QFETCH(bool, lower);
    QFETCH(bool, upper);
    QFETCH(bool, special);
    QFETCH(bool, nonAscii);
    QCOMPARE(passwordHasDigit(text), digit);
    QCOMPARE(passwordHasLower(text), lower);
    QCOMPARE(passwordHasUpper(text), upper);
    QCOMPARE(passwordHasSpecial(text), special);
    QCOMPARE(passwordHasNonAscii(text), nonAscii);
}

void TestPasswords::keypadPanelsHoldEveryCharacter()
{
    Vir_KeyPad_Dialog pad;
    // There are more keys than characters, 18 for ten digits and 42 for 26 letters, so some
    // characters appear on several keys. A shuffle must still place each one at least once.
    QCOMPARE(pad.digitKeys().size(), 18);
    QCOMPARE(pad.letterKeys().size(), 42);
    QCOMPARE(pad.specialKeys().size(), 18);

    QString lower, upper;
    for (int n = 0; n < 26; ++n) {
        lower += QChar('a' + n);
        upper += QChar('A' + n);
    }
    // Checks both directions for the three panels: each key carries a character of its panel, and
    // each character of the panel is on some key. Repeated characters are allowed. The expected
    // letters are passed in because they depend on Shift.
    auto check = [&](const QString &letters) {
        const QList<QPair<QList<PushButton *>, QString>> panels{
            {pad.digitKeys(), QStringLiteral("0123456789")},
            {pad.letterKeys(), letters},
            {pad.specialKeys(), Vir_KeyPad_Dialog::specialCharacters()}};
        for (const auto &panel : panels) {
            QString seen;
            for (PushButton *key : panel.first) {
                const QString label = key->label();
                // The ampersand is written doubled so it is not a shortcut
                // marker; no key looks blank.
                QVERIFY2(!label.trimmed().isEmpty(), "a key without a label");
                // Label and character may differ, so the label is compared with what labelFor()
                // makes of the character and the sets are compared by character.
                QCOMPARE(label, PushButton::labelFor(key->character()));
                QVERIFY2(panel.second.contains(key->character()), qPrintable(label));
                seen += key->character();
            }
            for (const QChar c : panel.second)
                QVERIFY2(seen.contains(c), qPrintable(QStringLiteral("missing ") + c));
        }
    };
    // The special characters the password hint names are all there.
    for (const QChar c : QStringLiteral("#$!%&^*"))
        QVERIFY2(Vir_KeyPad_Dialog::specialCharacters().contains(c), qPrintable(QString(c)));
    // Every shuffle: after keys, Backspace, Reset and Shift.
    auto *shift = child<QPushButton>(&pad, "btnShift");
    auto *back = child<QPushButton>(&pad, "btnBackSpace");
    // The check comes before the click, so the opening layout is covered too. The remainder keeps
    // the key number in range: rounds 18 and 19 use keys 0 and 1 again.
    for (int round = 0; round < 20; ++round) {
        check(lower);
        pad.digitKeys().at(round % 18)->click();
    }
    back->click();
    check(lower);
    shift->click();
    check(upper);
    child<QPushButton>(&pad, "brnReset")->click();
    // Still upper case: Reset clears the text and shuffles, but does not release Shift.
    check(upper);
}

void TestPasswords::keypadOpeningsDiffer()
{
    // Two keypads opened within the same second: the layout is not derived
    // from the clock, so they differ.
    Vir_KeyPad_Dialog first;
    Vir_KeyPad_Dialog second;
    // Comparing 60 labels at once makes an equal result by chance practically impossible.
    QVERIFY(labelsOf(first.letterKeys()) + labelsOf(first.digitKeys())
            != labelsOf(second.letterKeys()) + labelsOf(second.digitKeys()));
}

void TestPasswords::keypadTyping()
{
    Vir_KeyPad_Dialog pad;
    QSignalSpy activity(&pad, &Vir_KeyPad_Dialog::userAction);
    // Returns the first key with the character, or null when no panel shows it, as for a capital
    // while Shift is off. It is called anew for each character because a click on a key moves the
    // characters around.
    auto keyFor = [&](QChar c) -> PushButton * {
        for (const auto &keys : {pad.digitKeys(), pad.letterKeys(), pad.specialKeys()})
            for (PushButton *k : keys)
                if (k->character() == c)
                    return k;
        return nullptr;
    };
    // The space key shows a sign for it.
    const QString wanted = QStringLiteral("a7&Z ?^");
    for (const QChar c : wanted) {
        // Shift stays on until it is clicked again. It is pressed when the capital cannot be found
        // and released after typing it, so the lower-case letters are back for what follows.
        if (c.isUpper() && keyFor(c) == nullptr)
            child<QPushButton>(&pad, "btnShift")->click();
        PushButton *key = keyFor(c);
        QVERIFY(key);
        // Sends real press and release events, so the mouse handling of the key is exercised as
        // well as its clicked signal.
        QTest::mouseClick(key, Qt::LeftButton);
        if (c.isUpper())
            child<QPushButton>(&pad, "btnShift")->click();
    }
    // The text receives the characters and not the labels: one ampersand, and a true space.
    QCOMPARE(pad.text(), wanted);
    // A lower bound, because the clicks on Shift may count as activity too.
    QVERIFY(activity.count() >= wanted.size());

    auto *edit = child<QLineEdit>(&pad, "lineEdit");
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    child<QCheckBox>(&pad, "checkBox")->setChecked(true);
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    child<QCheckBox>(&pad, "checkBox")->setChecked(false);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);

    auto *back = child<QPushButton>(&pad, "btnBackSpace");
    back->click();
    QCOMPARE(pad.text(), wanted.left(wanted.size() - 1));
    child<QPushButton>(&pad, "brnReset")->click();
    QCOMPARE(pad.text(), QString());
    // The text is already empty here, so a different layout after the next click is the sole
    // visible effect of Backspace.
    const QStringList before = labelsOf(pad.letterKeys());
    back->click(); // on an empty text: still empty, keys placed anew
    QCOMPARE(pad.text(), QString());
    QVERIFY(labelsOf(pad.letterKeys()) != before);
}

void TestPasswords::keypadHoverAndShuffle()
{
    Vir_KeyPad_Dialog pad;
    PushButton *key = pad.letterKeys().at(3);
    const QString label = key->text();
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers at once, without a real mouse or a running event loop, so the result
    // can be checked on the next line.
    QApplication::sendEvent(key, &enter);
    QCOMPARE(key->text(), QString());
    // While the mouse is over a key its text is blank, but label() keeps telling what the key
    // stands for.
    QCOMPARE(key->label(), label);

    // A shuffle while the key is hovered: leaving shows the new label, not
    // the one saved when the mouse came over it.
    for (int i = 0; i < 10 && key->label() == label; ++i)
        child<QPushButton>(&pad, "btnBackSpace")->click();
    const QString newLabel = key->label();
    // A shuffle can deal this key its old label again, so the loop above tries up to ten times for
    // a different one.
    QVERIFY(newLabel != label);
    QCOMPARE(key->text(), QString());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);
    QCOMPARE(key->text(), newLabel);
}

void TestPasswords::keypadForgetsTextAndKeepsLevel()
{
    FakeMainWindow mw;
    // Set before the keypad is built, since its constructor takes the slider position from this
    // value.
    VYRSettings::instance()->setValue(QStringLiteral("Vkey"), 2);
    {
        Vir_KeyPad_Dialog pad(&mw);
        connect(&mw, &MainWindowServices::appLocked, &pad, &QDialog::reject);
        QCOMPARE(child<QSlider>(&pad, "slide_SecureLevel")->value(), 2);
        // Moves the level away from the stored 2, so the 0 found in the file at the end can come
        // from this change alone.
        child<QSlider>(&pad, "slide_SecureLevel")->setValue(0);
        pad.digitKeys().first()->click();
        QCOMPARE(pad.text().size(), 1);
        // Queued before exec() blocks. The lock signal then closes the keypad through the
        // connection made above.
        QTimer::singleShot(0, &mw, &MainWindowServices::appLocked);
        QCOMPARE(pad.exec(), int(QDialog::Rejected));
        // The typed digit is gone although the dialog object still exists, so its text does not
        // last until destruction.
        QCOMPARE(pad.text(), QString());
    }
    VYRSettings onDisk;
    onDisk.setFileName(VYRSettings::instance()->fileName());
    QCOMPARE(onDisk.read(), 0);
    // The keypad was rejected, yet the level is in the file: the setting does not depend on how
    // the keypad was closed.
    QCOMPARE(onDisk.value(QStringLiteral("Vkey")).toInt(), 0);
}

void TestPasswords::keypadRender()
{
    Vir_KeyPad_Dialog pad;
    pad.setWindowTitle(QStringLiteral("Virtual Keypad"));
    RenderCheck::saveScreenshot(&pad, QStringLiteral("keypad"));
    const QStringList clipped = RenderCheck::clippedTexts(&pad);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestPasswords::dialogRules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("ticked"); // length, case, digit, special as 0/1
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");

    const QString mismatch = QStringLiteral("Passwords do not match");
    // Seven characters is the shortest length that passes; the next row has six and loses the
    // first tick despite meeting the other rules.
    QTest::newRow("seven, all rules") << "Abcde1!" << "Abcde1!" << "1111" << true << "";
    QTest::newRow("six characters") << "Abcd1!" << "Abcd1!" << "0111" << false << "";
    QTest::newRow("no upper case") << "abcde1!" << "abcde1!" << "1011" << false << "";
    QTest::newRow("no digit") << "Abcdef!" << "Abcdef!" << "1101" << false << "";
    QTest::newRow("hyphen only special") << "Abcde1-" << "Abcde1-" << "1110" << false << "";
    QTest::newRow("backslash only special") << "Abcde1\\" << "Abcde1\\" << "1110" << false << "";
    QTest::newRow("underscore") << "Abcde1_" << "Abcde1_" << "1111" << true << "";
    QTest::newRow("different repetition") << "Abcde1!" << "Abcde1?" << "1111" << false << mismatch;
    // The ticks judge the first field alone, so they stay at 1111 while the repetition, compared
    // with regard to case, is refused.
    QTest::newRow("case differs") << "Abcde1!" << "abcde1!" << "1111" << false << mismatch;
    // An empty repetition keeps OK disabled but shows no message, since nothing has been entered
    // that could differ.
    QTest::newRow("repetition empty") << "Abcde1!" << "" << "1111" << false << "";
}

void TestPasswords::dialogRules()
{
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, ticked);
    QFETCH(bool, ok);
    QFETCH(QString, message);

    FakeMainWindow mw;
    ChangePasswordDialog dialog(&mw);
    QVERIFY(!dialog.isOkEnabled());
    // Types one character at a time, so the rules run on each intermediate text and the ticks must
    // follow until the last key.
    QTest::keyClicks(child<QLineEdit>(&dialog, "lnePassword"), password);
    QTest::keyClicks(child<QLineEdit>(&dialog, "lneRePassword"), repeat);
    // The order has to match the positions in the ticked string: length, case, digit, special.
    const char *boxes[] = {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(child<QCheckBox>(&dialog, boxes[i])->isChecked(), ticked.at(i) == QLatin1Char('1'));
    QCOMPARE(dialog.isOkEnabled(), ok);
    QCOMPARE(child<QLabel>(&dialog, "lblPasswordMatch")->text(), message);
    // newPassword() returns what was entered even when the rules are not met, so callers depend on
    // the OK button and not on an empty result.
    QCOMPARE(dialog.newPassword(), password);
}

void TestPasswords::dialogNonAscii()
{
    FakeMainWindow mw;
    mw.setWindowTitle(QStringLiteral("VYR Brendle"));
    ChangePasswordDialog dialog(&mw);
    auto *current = child<QLineEdit>(&dialog, "lneCurPwd");
    // The field for the current password takes non-ASCII text without a message; the restriction
    // tested below applies to the new password.
    current->setText(QStringLiteral("caf\u00e9"));
    QCOMPARE(dialog.currentPassword(), QStringLiteral("caf\u00e9"));

    // Must be in place before setText(), which opens the message box from within and does not
    // return until the box is closed.
    onNextModal<QMessageBox>(&dialog, [](QMessageBox *box) {
        QCOMPARE(box->text(), QStringLiteral("Please use English characters"));
        box->accept();
    });
    child<QLineEdit>(&dialog, "lnePassword")->setText(QStringLiteral("Abcd\u00e91!"));
    // The whole new password is dropped, not just the refused character, while the current
    // password stays as entered.
    QCOMPARE(dialog.newPassword(), QString());
    QVERIFY(!dialog.isOkEnabled());
    QCOMPARE(current->text(), QStringLiteral("caf\u00e9"));
}

void TestPasswords::dialogKeypadFillsField()
{
    FakeMainWindow mw;
    ChangePasswordDialog dialog(&mw);
    dialog.setWindowTitle(QStringLiteral("Change"));
    // Registered before the click, because the click does not return until the keypad has been
    // closed.
    onNextModal<Vir_KeyPad_Dialog>(&dialog, [](Vir_KeyPad_Dialog *pad) {
        QCOMPARE(pad->windowTitle(), QStringLiteral("Change - Virtual Keyboard"));
        pad->digitKeys().first()->click();
        pad->letterKeys().first()->click();
        pad->accept();
    });
    child<QToolButton>(&dialog, "btnVK2")->click();
    // Which characters the first keys carry is random, so the number of characters is all that can
    // be checked.
    QCOMPARE(dialog.newPassword().size(), 2);

    // A cancelled keypad leaves the field as it was.
    onNextModal<Vir_KeyPad_Dialog>(&dialog, [](Vir_KeyPad_Dialog *pad) {
        // Something is typed before cancelling; without it, an unchanged field would prove
        // nothing.
        pad->digitKeys().first()->click();
        pad->reject();
    });
    const QString before = dialog.newPassword();
    child<QToolButton>(&dialog, "btnVK2")->click();
    QCOMPARE(dialog.newPassword(), before);
}

void TestPasswords::dialogClearsOnLockAndCancel()
{
    FakeMainWindow mw;
    // The first pass closes the dialog by locking the main window, the second with the Cancel
    // button. Both must leave the same cleared state.
    for (const bool lock : {true, false}) {
        ChangePasswordDialog dialog(&mw);
        // Ties the dialog to the signals of the main window; the locking pass relies on it for
        // exec() to return.
        connectToMainWindow(&dialog, &mw);
        child<QLineEdit>(&dialog, "lneCurPwd")->setText(QStringLiteral("Old-pass1!"));
        child<QLineEdit>(&dialog, "lnePassword")->setText(QStringLiteral("Abcde1!"));
        child<QLineEdit>(&dialog, "lneRePassword")->setText(QStringLiteral("Abcde1!"));
        child<QLineEdit>(&dialog, "passwordHint")->setText(QStringLiteral("a hint"));
        if (lock)
            QTimer::singleShot(0, &mw, &MainWindowServices::appLocked);
        else
            QTimer::singleShot(0, &dialog, [&] {
                child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
            });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // The fields are read after exec() has returned and while the dialog still exists, so they
        // were cleared by closing and not by destruction.
        QCOMPARE(dialog.currentPassword(), QString());
        QCOMPARE(dialog.newPassword(), QString());
        QCOMPARE(child<QLineEdit>(&dialog, "lneRePassword")->text(), QString());
    }
    // Cancelling stored no hint.
    QVERIFY(!VYRSettings::instance()->contains(VYRSettings::settingsKey(QStringLiteral("passwordhint"))));
}

void TestPasswords::dialogHint()
{
    FakeMainWindow mw;
    ChangePasswordDialog dialog(&mw);
    child<QLineEdit>(&dialog, "lnePassword")->setText(QStringLiteral("Abcde1!"));
    child<QLineEdit>(&dialog, "lneRePassword")->setText(QStringLiteral("Abcde1!"));
    QVERIFY(dialog.isOkEnabled());
    // A hint that gives the password away would be kept in the clear.
    child<QLineEdit>(&dialog, "passwordHint")->setText(QStringLiteral("it is abcde1!"));
    // The hint contains the password with its first letter in lower case, so the comparison
    // ignores case and looks anywhere in the hint.
    QVERIFY(!dialog.isOkEnabled());
    child<QLineEdit>(&dialog, "passwordHint")->setText(QStringLiteral("first pet"));
    QVERIFY(dialog.isOkEnabled());

    QTimer::singleShot(0, &dialog, [&] {
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.newPassword(), QStringLiteral("Abcde1!")); // readable until the opener is done
    // Saving the hint is a separate call, made here after acceptance, and it reports whether it
    // succeeded.
    QVERIFY(dialog.savePasswordHint());
    VYRSettings onDisk;
    onDisk.setFileName(VYRSettings::instance()->fileName());
    QCOMPARE(onDisk.read(), 0);
    QCOMPARE(onDisk.value(QStringLiteral("passwordhint")).toString(), QStringLiteral("first pet"));
    // The raw bytes are searched instead of the parsed values, so readable password text would be
    // found under whatever key it was stored.
    const QByteArray file = TestFiles::readAll(VYRSettings::instance()->fileName());
    QVERIFY(!file.contains("Abcde1!"));
    QVERIFY(!file.contains(QStringLiteral("Abcde1!").toUtf8().constData()));
}

void TestPasswords::dialogRender()
{
    FakeMainWindow mw;
    ChangePasswordDialog dialog(&mw);
    dialog.setWindowTitle(QStringLiteral("VYR Brendle - Change Password"));
    child<QLineEdit>(&dialog, "lnePassword")->setText(QStringLiteral("Abcde1!"));
    // The repetition differs on purpose, so the mismatch message is visible and its width is
    // checked for clipping as well.
    child<QLineEdit>(&dialog, "lneRePassword")->setText(QStringLiteral("Abcde1?"));
    RenderCheck::saveScreenshot(&dialog, QStringLiteral("changepassword"));
    const QStringList clipped = RenderCheck::clippedTexts(&dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));

    // Right to left as well, and the box that follows a change.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    {
        // Built after the direction was switched, and destroyed before it is switched back, so
        // this dialog is right-to-left for its whole life.
        ChangePasswordDialog rtl(&mw);
        rtl.setWindowTitle(dialog.windowTitle());
        RenderCheck::saveScreenshot(&rtl, QStringLiteral("changepassword-rtl"));
        const QStringList cut = RenderCheck::clippedTexts(&rtl);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
    // The direction belongs to the whole application, so it has to be put back or later windows
    // would be mirrored too.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The names are those of vaults still open with the old password. They are joined by commas,
    // and an empty list leaves that passage out altogether.
    const QString changed = ChangePasswordDialog::changedText({QStringLiteral("Home"), QStringLiteral("Work")});
    QVERIFY(changed.startsWith(QStringLiteral("Your password has been changed.")));
    QVERIFY(changed.contains(QStringLiteral("still open with the old password: Home, Work.")));
    QVERIFY(!ChangePasswordDialog::changedText({}).contains(QStringLiteral("old password")));
    // The advised button is greyed until the option is ticked: the text says where it is.
    VYRSettings::instance()->setValue(QStringLiteral("vaultpassword"), false);
    QVERIFY(ChangePasswordDialog::changedText({QStringLiteral("Home")})
                .endsWith(QStringLiteral("It is offered once \"Enable separate vault password option\" is ticked in "
                                         "Tools > Options, Advanced.")));
    // With the option on, the advised button is available, so the text drops the directions to the
    // Options dialog. The flag is put back afterwards because the settings instance is shared.
    VYRSettings::instance()->setValue(QStringLiteral("vaultpassword"), true);
    QVERIFY(!ChangePasswordDialog::changedText({QStringLiteral("Home")}).contains(QStringLiteral("Advanced")));
    VYRSettings::instance()->setValue(QStringLiteral("vaultpassword"), false);
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        // The box is built directly and not run with exec(), so no callback is needed to close it.
        QMessageBox box(QMessageBox::Information, dialog.windowTitle(), changed, QMessageBox::Ok);
        RenderCheck::saveScreenshot(&box, direction == Qt::LeftToRight ? QStringLiteral("passwordchanged")
                                                                      : QStringLiteral("passwordchanged-rtl"));
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestPasswords::changeMasterPassword()
{
    const QString list = m_dir->filePath(QStringLiteral("filesystem.dat"));
    // changeMasterPassword() works with this shared key, so the list is first saved under it to
    // give both the same starting point.
    masterKey = VYRKey(QStringLiteral("Old-pass1!"), false);
    QCOMPARE(VYRFileSystem::instance()->saveToFile(list, masterKey), 0);
    const QByteArray before = TestFiles::readAll(list);

    QCOMPARE(ChangePasswordDialog::changeMasterPassword(list, QStringLiteral("wrong"),
                                                        QStringLiteral("New-pass1!")),
             int(ChangePasswordDialog::WrongCurrentPassword));
    // A wrong current password must leave the file identical to the last byte, not just readable.
    QCOMPARE(TestFiles::readAll(list), before);

    // The vault list cannot be replaced: the old password keeps working.
    const QString blocked = m_dir->filePath(QStringLiteral("blocked"));
    // A folder takes the place of the file, so a file can be neither opened for writing nor moved
    // there, whatever rights the user has. mkpath() also creates the parent.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/filesystem.dat")));
    // The result is a failed write and not a wrong password, although no list can be read from
    // this path: the current password is not checked against the file given.
    QCOMPARE(ChangePasswordDialog::changeMasterPassword(blocked + QStringLiteral("/filesystem.dat"),
                                                        QStringLiteral("Old-pass1!"),
                                                        QStringLiteral("New-pass1!")),
             int(ChangePasswordDialog::VaultListNotWritten));
    // masterKey must change after the list has been written and not before; otherwise memory would
    // hold the new key while the file still needed the old one.
    QCOMPARE(masterKey, VYRKey(QStringLiteral("Old-pass1!"), false));

    QCOMPARE(ChangePasswordDialog::changeMasterPassword(list, QStringLiteral("Old-pass1!"),
                                                        QStringLiteral("New-pass1!")),
             int(ChangePasswordDialog::Changed));
    QCOMPARE(masterKey, VYRKey(QStringLiteral("New-pass1!"), false));
    // The list is now encrypted under the new key: the old one is refused with 4, and the updated
    // masterKey reads it with 0.
    QCOMPARE(VYRFileSystem::instance()->readVaultFile(list, VYRKey(QStringLiteral("Old-pass1!"), false)), 4);
    QCOMPARE(VYRFileSystem::instance()->readVaultFile(list, masterKey), 0);
}

QTEST_MAIN(TestPasswords)
#include "tst_passwords.moc"
