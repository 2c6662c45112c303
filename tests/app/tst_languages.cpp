/*
 * Checks the language tables, the choice of a language code from a system locale name, and that
 * the codes other than en_US have a built-in translation that loads.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void tables()
    {
        QCOMPARE(Languages::languageNames().size(), 14);
        QCOMPARE(Languages::languageCodes().size(), 14);
        // Positions are checked as well as sizes, so reordering a list fails here even if nothing
        // is lost.
        QCOMPARE(Languages::languageCodes().indexOf(QStringLiteral("en_US")), 2);
        QCOMPARE(Languages::languageNames().at(9), QStringLiteral("Swedish"));
    }

    void autoDetect_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("German") << "de_DE" << "de_DE" << false;
        // The language alone does not decide: de_AT falls back to en_US although de_DE is known,
        // whereas pt_BR below does get pt_PT.
        QTest::newRow("Austrian German") << "de_AT" << "en_US" << false;
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt_PT" << false;
        QTest::newRow("Hong Kong") << "zh_HK" << "zh_TW" << false;
        QTest::newRow("Macao") << "zh_MO" << "zh_TW" << false;
        QTest::newRow("Singapore") << "zh_SG" << "zh_CN" << false;
        QTest::newRow("Korean") << "ko_KO" << "ko_KR" << false;
        QTest::newRow("Swedish") << "se_SE" << "sv_SE" << false;
        QTest::newRow("Egyptian Arabic") << "ar_EG" << "ar_AR" << true;
        QTest::newRow("Turkish") << "tr_TR" << "tk_TK" << false;
        QTest::newRow("British English") << "en_GB" << "en_US" << false;
        QTest::newRow("Russian") << "ru_RU" << "en_US" << false;
        QTest::newRow("C locale") << "C" << "en_US" << false;
    }

    void autoDetect()
    {
        QFETCH(QString, system);
        const QString code = Languages::autoDetect(system);
        QTEST(code, "code");
        // Asked about the detected code, not the system name: for ar_EG that is ar_AR.
        QTEST(Languages::isRightToLeft(code), "rightToLeft");
    }

    void everyTranslationIsBuiltIn()
    {
        // Comes first, so that the resources are there to be found.
        Languages::registerTranslations();
        for (const QString &code : Languages::languageCodes()) {
            // The one code not required to have a translation file.
            if (code == QLatin1String("en_US"))
                continue;
            QTranslator translator;
            QVERIFY2(QFile::exists(Languages::translatorResource(code)), qPrintable(code));
            QVERIFY2(translator.load(Languages::translatorResource(code)), qPrintable(code));
        }
        // An unknown code must find nothing, which shows that the existence check above can fail.
        QVERIFY(!QFile::exists(Languages::translatorResource(QStringLiteral("xx_XX"))));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
