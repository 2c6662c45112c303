/*
 * Turns a system locale name into one of the offered language codes, and a code into its
 * translation file, QLocale and layout direction. Two lists paired by position define what is
 * offered, and autoDetect() answers only with codes from the second. Apart from
 * applyToApplication(), which changes the running application, the functions work on their
 * argument and constant tables alone.
 */
#include "languages.h"

#include <QApplication>
#include <QWidget>

const QStringList &Languages::languageNames()
{
    static const QStringList names{
        QStringLiteral("Deutsch"), QStringLiteral("Nederlands"), QStringLiteral("English"),
        QStringLiteral("Español"), QStringLiteral("Français"), QStringLiteral("Italiano"),
        QStringLiteral("日本語"), QStringLiteral("한국어"), QStringLiteral("Português"),
        QStringLiteral("Swedish"), QStringLiteral("Türkçe"), QStringLiteral("简体中文版"),
        QStringLiteral("繁體中文版"), QStringLiteral("الْعَرَبيّة")};
    return names;
}

const QStringList &Languages::languageCodes()
{
    // Paired by position with languageNames(), so an entry is added, moved or removed in both
    // lists: position 9 is "Swedish" there and "sv_SE" here.
    static const QStringList codes{
        QStringLiteral("de_DE"), QStringLiteral("nl_NL"), QStringLiteral("en_US"), QStringLiteral("es_ES"),
        QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"),
        QStringLiteral("pt_PT"), QStringLiteral("sv_SE"), QStringLiteral("tk_TK"), QStringLiteral("zh_CN"),
        QStringLiteral("zh_TW"), QStringLiteral("ar_AR")};
    return codes;
}

QString Languages::autoDetect(const QString &systemLocale)
{
    static const QList<QPair<QString, QString>> replacements{
        {QStringLiteral("zh_SG"), QStringLiteral("zh_CN")}, {QStringLiteral("zh_HK"), QStringLiteral("zh_TW")},
        {QStringLiteral("zh_MO"), QStringLiteral("zh_TW")}, {QStringLiteral("pt_BR"), QStringLiteral("pt_PT")},
        {QStringLiteral("ko_KO"), QStringLiteral("ko_KR")}, {QStringLiteral("se_SE"), QStringLiteral("sv_SE")}};
    QString code = systemLocale;
    // No replacement yields a code that is itself replaced, so the order of the pairs does not
    // matter: "zh_HK" becomes "zh_TW" and stays so.
    for (const auto &replacement : replacements) {
        if (code == replacement.first)
            code = replacement.second;
    }
    if (code.startsWith(QLatin1String("ar")))
        code = QStringLiteral("ar_AR");
    // The Turkish entry carries its own code; a Turkish system asks for it
    // by the standard one.
    if (code.startsWith(QLatin1String("tr_")) || code == QLatin1String("tr"))
        code = QStringLiteral("tk_TK");
    // Only whole codes match, so a regional variant without a replacement, such as "de_AT", ends
    // as "en_US".
    return languageCodes().contains(code) ? code : QStringLiteral("en_US");
}

bool Languages::isRightToLeft(const QString &code)
{
    return code.startsWith(QLatin1String("ar"));
}

QString Languages::translatorFile(const QString &code)
{
    return QStringLiteral("pellory_") + code + QStringLiteral(".qm");
}

QString Languages::translatorResource(const QString &code)
{
    return QStringLiteral(":/res/") + translatorFile(code);
}


QLocale Languages::locale(const QString &code)
{
    // As a standard language code "tk" means Turkmen, so the Turkish entry must be caught before
    // the general case below.
    if (code == QLatin1String("tk_TK"))
        return QLocale(QLocale::Turkish, QLocale::Turkey);
    if (code.startsWith(QLatin1String("ar")))
        return QLocale(QLocale::Arabic, QLocale::SaudiArabia);
    if (code.isEmpty())
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(code);
}

void Languages::applyToApplication(const QString &code)
{
    const QLocale chosen = locale(code);
    QLocale::setDefault(chosen);
    // Widgets take the default locale when they are made; those already
    // open are told, and their children follow them.
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->setLocale(chosen);
    // A changed direction also reaches MainWindow::changeEvent(), which then swaps the back and
    // forward icons.
    QApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
}
