#pragma once

#include <QApplication>
#include <QStringList>
#include <QTranslator>

// Shows the interface in one of the built-in translations while it lives
// (right to left for Arabic); an empty code keeps English.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QString &code)
    {
        if (code.isEmpty())
            return;
        m_loaded = m_translator.load(QStringLiteral(":/res/pellory_%1.qm").arg(code));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
        if (code.startsWith(QLatin1String("ar")))
            QApplication::setLayoutDirection(Qt::RightToLeft);
    }
    ~ScopedLanguage()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    Q_DISABLE_COPY(ScopedLanguage)

    // False when the code names a translation that is not built in.
    bool isValid(const QString &code) const { return code.isEmpty() || m_loaded; }

    // The thirteen translations.
    static QStringList codes()
    {
        return {QStringLiteral("de_DE"), QStringLiteral("nl_NL"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
                QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"), QStringLiteral("pt_PT"),
                QStringLiteral("sv_SE"), QStringLiteral("tk_TK"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
                QStringLiteral("ar_AR")};
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
