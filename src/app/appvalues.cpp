#include "appvalues.h"

#include "fileutils.h"

bool runningFromFlash = false;
QString flashMountPoint;
QString currentLanguage;
QString tempPath;
QString updateVersion;
QString updateReleaseNote;
QString updateUrl;
QString archivePath;

const QStringList languageNames = {
    QStringLiteral("Deutsch"),
    QStringLiteral("Nederlands"),
    QStringLiteral("English"),
    QStringLiteral("Español"),
    QStringLiteral("Français"),
    QStringLiteral("Italiano"),
    QStringLiteral("日本語"),
    QStringLiteral("한국어"),
    QStringLiteral("Português"),
    QStringLiteral("Swedish"),
    QStringLiteral("Türkçe"),
    QStringLiteral("简体中文版"),
    QStringLiteral("繁體中文版"),
    QStringLiteral("الْعَرَبيّة"),
};

const QStringList languageCodes = {
    QStringLiteral("de_DE"), QStringLiteral("nl_NL"), QStringLiteral("en_US"),
    QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
    QStringLiteral("ja_JP"), QStringLiteral("ko_KR"), QStringLiteral("pt_PT"),
    QStringLiteral("sv_SE"), QStringLiteral("tk_TK"), QStringLiteral("zh_CN"),
    QStringLiteral("zh_TW"), QStringLiteral("ar_AR"),
};

QString updatePackagePath()
{
    return Brendle::FileUtils::userTempPath(QStringLiteral("liteUpdater"));
}

QString productTitle()
{
    return QStringLiteral("VYR Brendle") + QChar(0x2122);
}
