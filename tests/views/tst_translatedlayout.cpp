/*
 * Checks, for each language in ScopedLanguage::codes(), that a few sample texts are translated and
 * that no listed dialog cuts off its texts. The data functions name the rows; for the layout test
 * they cross the languages with a table of dialog factories. install() puts the row's language in
 * force before a dialog is built, RenderCheck gathers clipped texts page by page, and cleanup()
 * takes the language away again. Settings are kept in a temporary directory for the whole run.
 */
#include "aboutdialog.h"
#include "appglobals.h"
#include "backupdialog.h"
#include "changepassworddialog.h"
#include "confirmdeletedialog.h"
#include "fakemainwindow.h"
#include "optionsdialog.h"
#include "orvale_howto.h"
#include "rendercheck.h"
#include "scopedlanguage.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "virkeypaddialog.h"
#include "vyrbrowsefolderdialog.h"
#include "vyrfolderproperty.h"
#include "vyrprogressdialog.h"
#include "vyrsyncprogressdialog.h"
#include "vyrvaultproperty.h"
#include "vyrsettings.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Every language's texts in the dialogs: a translation that is longer than
// the English must not end up cut off.
namespace {

using Factory = std::function<QDialog *(MainWindowServices *)>;

} // namespace

// Lets QTest store a Factory in a test data column and QFETCH read it back. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

class TestTranslatedLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void translated_data();
    void translated();
    void nothingCutOff_data();
    void nothingCutOff();

private:
    // Holds the settings file, so it must live as long as the test object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The language of the current row, null between rows.
    std::unique_ptr<ScopedLanguage> m_language;

    void install(const QString &code);
};

void TestTranslatedLayout::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the settings singleton at a file in the temporary directory before any dialog is
    // made, so the user's own settings stay out of the test. read() must return 0 although the
    // file does not exist yet.
    VYRSettings::instance()->setFileName(m_dir->filePath(QStringLiteral("settings.ini")));
    QCOMPARE(VYRSettings::instance()->read(), 0);
}

void TestTranslatedLayout::cleanup()
{
    // Runs after failed rows too, so no language leaks into the next one.
    m_language.reset();
}

void TestTranslatedLayout::install(const QString &code)
{
    // The new object is built before the assignment would destroy an older one. cleanup() has
    // emptied the pointer by then, so two languages never overlap.
    m_language = std::make_unique<ScopedLanguage>(code);
    QVERIFY2(!code.isEmpty() && m_language->isValid(code), qPrintable(code));
}

void TestTranslatedLayout::translated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : ScopedLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslatedLayout::translated()
{
    // The texts a user meets first are really translated, with their
    // placeholders and blanks intact.
    QFETCH(QString, code);
    install(code);
    // translate() returns the source text when it finds no translation, so a result that differs
    // proves there is an entry.
    QVERIFY(QCoreApplication::translate("MainWindowClass", "Login") != QLatin1String("Login"));
    QVERIFY(QCoreApplication::translate("BackupDialog", "Cancel") != QLatin1String("Cancel"));
    // The blanks are part of the lookup key. Comparing the trimmed result rejects an untranslated
    // " Yes ", which would pass the two blank checks.
    const QString yes = QCoreApplication::translate("MainWindow", " Yes ");
    QVERIFY(yes.startsWith(QLatin1Char(' ')) && yes.endsWith(QLatin1Char(' ')) && yes.trimmed() != QLatin1String("Yes"));
    const QString running = QCoreApplication::translate("MainWindow", "%1 is already running.");
    QVERIFY2(running.contains(QLatin1String("%1")) && running != QLatin1String("%1 is already running."),
             qPrintable(running));
}

void TestTranslatedLayout::nothingCutOff_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("tabs"); // how many tabs to walk through, 0 for none
    // Factories, not dialogs: each dialog is built inside its own row, after the language is
    // installed. The last number counts only as zero or not, since nothingCutOff() takes the page
    // count from the tab widget.
    const QList<QPair<QString, QPair<Factory, int>>> dialogs{
        {QStringLiteral("options"), {[](MainWindowServices *mw) { return new OptionsDialog(mw); }, 1}},
        {QStringLiteral("change password"), {[](MainWindowServices *mw) { return new ChangePasswordDialog(mw); }, 0}},
        {QStringLiteral("keypad"), {[](MainWindowServices *) { return new Vir_KeyPad_Dialog(); }, 0}},
        {QStringLiteral("confirm delete"), {[](MainWindowServices *) { return new ConfirmFileDeleteDialog(nullptr); }, 0}},
        {QStringLiteral("backup"), {[](MainWindowServices *) { return new BackupDialog(); }, 0}},
        {QStringLiteral("how to"), {[](MainWindowServices *) { return new orvale_howto(); }, 0}},
        {QStringLiteral("folder properties"), {[](MainWindowServices *) { return new VyrFolderProperty(); }, 1}},
        {QStringLiteral("about"), {[](MainWindowServices *) { return new AboutDialog(); }, 0}},
        {QStringLiteral("restore"), {[](MainWindowServices *) { return new RestoreWizard(); }, 0}},
        {QStringLiteral("previous versions"), {[](MainWindowServices *) { return new RestoteItemDialog(); }, 0}},
        {QStringLiteral("vault properties"), {[](MainWindowServices *mw) { return new VyrVaultProperty(mw); }, 1}},
        {QStringLiteral("browse folder"), {[](MainWindowServices *) { return new VYRBrowseFolderDialog(); }, 0}},
        {QStringLiteral("progress"), {[](MainWindowServices *) { return new VYRProgressDialog(nullptr, nullptr); }, 0}},
        {QStringLiteral("sync progress"), {[](MainWindowServices *) { return new VYRSyncProgressDialog(nullptr, 1); }, 0}},
    };
    for (const QString &code : ScopedLanguage::codes()) {
        // The tag is the code, a blank and the dialog's name. nothingCutOff() splits it at the
        // first blank, so a code must not contain one.
        for (const auto &dialog : dialogs)
            QTest::newRow(qPrintable(code + QLatin1Char(' ') + dialog.first))
                    << code << dialog.second.first << dialog.second.second;
    }
}

void TestTranslatedLayout::nothingCutOff()
{
    QFETCH(QString, code);
    QFETCH(Factory, make);
    QFETCH(int, tabs);
    install(code);
    // Declared before the dialog so that it is destroyed after it.
    FakeMainWindow mw;
    std::unique_ptr<QDialog> dialog(make(&mw));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QStringList cut;
    auto *tabWidget = dialog->findChild<QTabWidget *>();
    const int pages = tabs && tabWidget ? tabWidget->count() : 1;
    for (int i = 0; i < pages; ++i) {
        if (tabs && tabWidget)
            tabWidget->setCurrentIndex(i);
        // Lets the page just selected be laid out and painted before it is captured and measured.
        QApplication::processEvents();
        // The tag "de change password" gives "translated-de-change_password-0" for the first page.
        RenderCheck::saveScreenshot(dialog.get(), QStringLiteral("translated-%1-%2-%3")
                                                         .arg(code, QString::fromLatin1(QTest::currentDataTag())
                                                                            .section(QLatin1Char(' '), 1)
                                                                            .replace(QLatin1Char(' '), QLatin1Char('_')))
                                                         .arg(i));
        // Collected over all pages and checked at the end, so one failure message names every cut
        // text of the dialog.
        cut << RenderCheck::clippedTexts(dialog.get());
    }
    // Tab captions that need more room than the bar has get scroll arrows
    // and an elided last tab.
    for (QTabBar *bar : dialog->findChildren<QTabBar *>()) {
        // Hidden bars are skipped because their width says nothing about what the user sees.
        if (bar->isVisible() && bar->sizeHint().width() > bar->width()) {
            QStringList captions;
            for (int i = 0; i < bar->count(); ++i)
                captions << bar->tabText(i);
            cut << QStringLiteral("QTabBar '%1': needs %2, has %3")
                           .arg(captions.join(QStringLiteral("', '")))
                           .arg(bar->sizeHint().width())
                           .arg(bar->width());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestTranslatedLayout)
#include "tst_translatedlayout.moc"
