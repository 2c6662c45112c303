/*
 * Starts real main windows on prepared settings and checks how the language choice and the
 * automatic update check behave. makeWindow() writes a settings file, points the window's
 * locations at a fresh folder and creates the window; the test then calls init() on it, which is
 * where the stored language and the update check take effect. The language, locale and layout
 * direction belong to the whole process, so cleanup() puts them back after each test. Later
 * language changes are made through the combo box, as a user would, and their effects are read at
 * once.
 */
#include "appglobals.h"
#include "appvalues.h"
#include "bidi.h"
#include "fileutils.h"
#include "httpsserver.h"
#include "languages.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "rendercheck.h"
#include "scopedlanguage.h"
#include "updateavailabledialog.h"
#include "updateconfigdialog.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrkey.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUuid>
#include <QtTest>

// The window's language choice and its automatic update check.
class TestWindowLanguages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A numbered folder below the temporary one, renewed for each test, so settings and vaults of
    // one test are not seen by the next.
    QString m_base;
    int m_round = 0;
    MainWindow *m_window = nullptr;

    // The settings file has to be written and the locations set before the constructor runs. The
    // result is null when the file cannot be written; otherwise the caller keeps it in m_window,
    // which cleanup() deletes. init() is left to the caller, so that its result can be checked.
    MainWindow *makeWindow(const QVariantMap &settings, const QString &updateServer = QString())
    {
        const QString folder = m_base + QStringLiteral("/data/VYRBrendle Settings");
        QDir().mkpath(folder);
        VYRSettings store;
        store.setFileName(folder + QStringLiteral("/config.dat"));
        store.setValue(QStringLiteral("MountType"), 0);
        // Applied after MountType, so a test could override that value as well.
        for (auto it = settings.begin(); it != settings.end(); ++it)
            store.setValue(it.key(), it.value());
        if (store.write() != 0)
            return nullptr;
        MainWindow::Locations where;
        where.dataLocation = m_base + QStringLiteral("/data");
        where.documentsLocation = m_base + QStringLiteral("/docs");
        where.applicationFilePath = m_base + QStringLiteral("/bin/vyrbrendle");
        where.arguments = QStringList(QStringLiteral("vyrbrendle"));
        where.updateServer = updateServer;
        MainWindow::setLocations(where);
        return new MainWindow;
    }

    // Reads the expected text from the translation itself, so tests need not spell it out. A
    // missing resource gives an empty string, while a text without a translation comes back in its
    // source form, as the window would show it.
    static QString translated(const QString &code, const char *text)
    {
        QTranslator translator;
        if (!translator.load(Languages::translatorResource(code)))
            return QString();
        const QString t = translator.translate("MainWindowClass", text);
        return t.isEmpty() ? QString::fromLatin1(text) : t;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Delays are skipped and message boxes rejected for the whole run, so no test waits on a
        // person or on a pause.
        MainWindow::setDelayFunction([](int) {});
        MainWindow::setMessageAnswerer([](QMessageBox *box) { box->reject(); });
    }

    void init()
    {
        m_base = m_dir.filePath(QString::number(++m_round));
        QDir().mkpath(m_base + QStringLiteral("/bin"));
        QDir().mkpath(m_base + QStringLiteral("/tmp"));
        // Qt's temporary path follows TMPDIR on Unix, which keeps temporary files inside this
        // test's folder.
        qputenv("TMPDIR", QFile::encodeName(m_base + QStringLiteral("/tmp")));
        MountType.store(MountNone);
        currentLanguage.clear();
    }

    void cleanup()
    {
        // The window is deleted before the file system tree is emptied, so it is no longer showing
        // items when they go away.
        delete m_window;
        m_window = nullptr;
        VYRFileSystem::instance()->unloadChildren();
        VYRSettings::instance()->setFileName(QString());
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::system());
        currentLanguage.clear();
    }

    void localeAndDirectionFollowTheLanguage()
    {
        m_window = makeWindow({{QStringLiteral("Language"), QStringLiteral("ar_AR")}});
        QVERIFY(m_window);
        QCOMPARE(m_window->init(), 0);
        Ui_MainWindowClass *ui = m_window->form();
        // Icons have no comparison of their own, so they are compared as rendered 16 by 16 images.
        auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
        const QImage back = picture(QIcon(QStringLiteral(":/res/back.png")));
        const QImage forward = picture(QIcon(QStringLiteral(":/res/forward.png")));
        // If both pictures were the same, the swap checks below would pass without proving
        // anything.
        QVERIFY(back != forward);

        // Arabic: right to left, back points the way the layout starts,
        // numbers in the Arabic locale, figures kept as whole runs.
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QLocale().language(), QLocale::Arabic);
        QCOMPARE(m_window->locale().language(), QLocale::Arabic);
        QCOMPARE(picture(ui->actionMoveBack->icon()), forward);
        QCOMPARE(picture(ui->actionMoveForward->icon()), back);
        // Under a right-to-left layout the text is enclosed in U+2066 and U+2069, which isolate it
        // as one left-to-right run, so the number and its unit keep their order. Further down, in
        // French, the same call returns the text unchanged.
        QCOMPARE(Brendle::ltrRun(QStringLiteral("196 KB")), QString(QChar(0x2066)) + "196 KB" + QChar(0x2069));

        // French: left to right again, the units and decimal sign of French in
        // the lists and in the sizes alike.
        ui->cboLanguage->setCurrentIndex(Languages::languageCodes().indexOf(QStringLiteral("fr_FR")) + 1);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QLocale().language(), QLocale::French);
        QCOMPARE(picture(ui->actionMoveBack->icon()), back);
        QCOMPARE(Brendle::FileUtils::kibText(3), QStringLiteral("3 Ko"));
        // 1572864 bytes are 1.5 × 1048576, shown with two decimals: "1,50 Mo" in French and "1.50
        // MB" in English further down.
        QCOMPARE(Brendle::FileUtils::sizeToString(1572864), QStringLiteral("1,50 Mo"));
        QCOMPARE(Brendle::ltrRun(QStringLiteral("196 KB")), QStringLiteral("196 KB"));
        const QDateTime when(QDate(2026, 12, 16), QTime(10, 23, 38));
        QCOMPARE(QLocale().toString(when, QLocale::ShortFormat), QLocale(QLocale::French).toString(when, QLocale::ShortFormat));

        // English, chosen as such, and Turkish by its own code.
        ui->cboLanguage->setCurrentIndex(Languages::languageCodes().indexOf(QStringLiteral("tk_TK")) + 1);
        QCOMPARE(QLocale().language(), QLocale::Turkish);
        ui->cboLanguage->setCurrentIndex(Languages::languageCodes().indexOf(QStringLiteral("en_US")) + 1);
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(Brendle::FileUtils::sizeToString(1572864), QStringLiteral("1.50 MB"));
    }

    void storedAndChosenLanguages()
    {
        m_window = makeWindow({{QStringLiteral("Language"), QStringLiteral("de_DE")}});
        QVERIFY(m_window);
        QCOMPARE(m_window->init(), 0);
        Ui_MainWindowClass *ui = m_window->form();
        QCOMPARE(currentLanguage, QStringLiteral("de_DE"));
        QCOMPARE(ui->cboLanguage->currentIndex(), 1);
        const QString german = translated(QStringLiteral("de_DE"), "Login");
        // Guards the next comparison: an empty string here would mean that the German translation
        // could not be loaded.
        QVERIFY(!german.isEmpty());
        QCOMPARE(ui->btnLogin->text(), german);

        // English, then Arabic (right to left), then English again.
        ui->cboLanguage->setCurrentIndex(Languages::languageCodes().indexOf(QStringLiteral("en_US")) + 1);
        QCOMPARE(currentLanguage, QStringLiteral("en_US"));
        QCOMPARE(ui->btnLogin->text(), QStringLiteral("Login"));
        ui->cboLanguage->setCurrentIndex(Languages::languageCodes().indexOf(QStringLiteral("ar_AR")) + 1);
        QCOMPARE(currentLanguage, QStringLiteral("ar_AR"));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(ui->btnLogin->text(), translated(QStringLiteral("ar_AR"), "Login"));
        ui->cboLanguage->setCurrentIndex(Languages::languageCodes().indexOf(QStringLiteral("en_US")) + 1);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(ui->btnLogin->text(), QStringLiteral("Login"));

        // "[Select Language]" goes back to the automatic choice.
        ui->cboLanguage->setCurrentIndex(0);
        // The expected value is worked out from the system's locale, not from the default locale,
        // which the earlier choices have changed.
        QCOMPARE(currentLanguage, Languages::autoDetect(QLocale::system().name()));
    }

    void translatedWindowFits_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : ScopedLanguage::codes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void translatedWindowFits()
    {
        // The login and vault pages and the update dialogs in every language: no text
        // longer than the English is cut off.
        QFETCH(QString, code);
        m_window = makeWindow({{QStringLiteral("Language"), code}});
        QVERIFY(m_window);
        QCOMPARE(m_window->init(), 0);
        QCOMPARE(currentLanguage, code);
        m_window->show();
        // Sizes are dependable once the window has been shown and laid out, so measuring waits for
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        RenderCheck::saveScreenshot(m_window, QStringLiteral("mainwindow-login-%1").arg(code));
        // Findings from all pages and dialogs are gathered and checked once at the end, so one run
        // reports every cut text for this language.
        QStringList cut = RenderCheck::clippedTexts(m_window);
        // The password field's placeholder is elided, not cut, when too long.
        QLineEdit *password = m_window->form()->ledPassword;
        // Rebuilds the frame option by hand to ask the style for the usable width inside the
        // field. With 200 pixels there, room is 196: a placeholder of 196 pixels fits and one of
        // 197 is reported.
        QStyleOptionFrame frame;
        frame.initFrom(password);
        frame.lineWidth = password->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, password);
        const int room = password->style()->subElementRect(QStyle::SE_LineEditContents, &frame, password).width()
                         - 4; // the line edit's own margin on either side
        const int needed = password->fontMetrics().horizontalAdvance(password->placeholderText());
        if (needed > room)
            cut << QStringLiteral("QLineEdit placeholder '%1': needs %2, has %3")
                           .arg(password->placeholderText())
                           .arg(needed)
                           .arg(room);

        // The vault page with a loaded vault and its status line.
        const QString folder = m_base + QStringLiteral("/vaults/Home");
        QVERIFY(QDir().mkpath(folder));
        // Built in memory without a parent and marked as loaded by hand, so no login is needed. It
        // is then attached to the shared file system, whose children cleanup() unloads.
        auto *home = new VYRVault(nullptr, QStringLiteral("Home"), folder, 1, VYRKey());
        home->setVersion(3);
        home->setId(QUuid::createUuid());
        home->setLoaded(true);
        VYRFileSystem::instance()->attachItemLocked(home);
        home->addFolder(QStringLiteral("Docs"));
        home->addFile()->setName(QStringLiteral("letter.txt"));
        m_window->showVaultPage();
        m_window->findChild<QPushButton *>(QStringLiteral("pbHandle"))->click();
        // Measured here and again after the vault is entered, since the two states can show
        // different texts.
        cut << RenderCheck::clippedTexts(m_window);
        m_window->enterContainer(home);
        RenderCheck::saveScreenshot(m_window, QStringLiteral("mainwindow-vault-%1").arg(code));
        cut << RenderCheck::clippedTexts(m_window);

        // A settings object of its own, with no file name set, so the dialog is not given the
        // shared settings.
        VYRSettings settings;
        UpdateConfigDialog config(nullptr, &settings);
        RenderCheck::saveScreenshot(&config, QStringLiteral("updateconfigdialog-%1").arg(code));
        cut << RenderCheck::clippedTexts(&config);
        UpdateAvailableDialog available;
        available.setReleaseNotes(QStringLiteral("<b>Faster</b> saving"));
        RenderCheck::saveScreenshot(&available, QStringLiteral("updateavailabledialog-%1").arg(code));
        cut << RenderCheck::clippedTexts(&available);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void unknownStoredCode()
    {
        m_window = makeWindow({{QStringLiteral("Language"), QStringLiteral("xx_XX")}});
        QVERIFY(m_window);
        QCOMPARE(m_window->init(), 0);
        // The unknown code is kept as the current language, while the combo box falls back to its
        // first entry and the texts stay in English.
        QCOMPARE(currentLanguage, QStringLiteral("xx_XX"));
        QCOMPARE(m_window->form()->cboLanguage->currentIndex(), 0);
        QCOMPARE(m_window->form()->btnLogin->text(), QStringLiteral("Login"));
    }

    void automaticUpdateCheckOffersTheUpdate()
    {
        QTemporaryDir certs;
        QString error;
        // Where certificates cannot be made the test is skipped with the reason, since that says
        // nothing about the update check.
        if (!HttpsServer::makeCertificates(certs.path(), &error))
            QSKIP(qPrintable(error));
        QVERIFY(HttpsServer::trustAuthority(certs.filePath(QStringLiteral("ca.pem"))));
        HttpsServer server(certs.filePath(QStringLiteral("server.pem")), certs.filePath(QStringLiteral("server.key")));
        QVERIFY(server.start());
        HttpsServer::Route offer;
        offer.body = "<r><ReleaseNote>Better</ReleaseNote><version>7</version><url>https://127.0.0.1/x.pkg</url></r>";
        server.setRoute(QStringLiteral("/cfu_brendle.php"), offer);

        // Due at once (never checked): the offer is shown; declining it
        // lets the start go on.
        QString shownTitle;
        QTimer poll;
        // The offer is a modal dialog inside init(), which does not return until it is closed. The
        // poll notes its title and declines it from within that event loop.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                shownTitle = dialog->windowTitle();
                dialog->reject();
            }
        });
        poll.start(20);
        // No settings are passed beyond the mount type, so there is no record of an earlier check.
        m_window = makeWindow({}, server.base());
        QVERIFY(m_window);
        QCOMPARE(m_window->init(), 0);
        poll.stop();
        // Exactly one request: declining the offer must not lead to a second one during the start.
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(shownTitle.endsWith(QStringLiteral(" - New Version Available")));
        QCOMPARE(updateReleaseNote, QStringLiteral("Better"));
        // A missing key would read as 0, so 1 shows that the setting is present and on after the
        // offer was declined.
        QCOMPARE(VYRSettings::instance()->value(QStringLiteral("CheckUpdate")).toInt(), 1);
    }
};

QTEST_MAIN(TestWindowLanguages)
#include "tst_windowlanguages.moc"
