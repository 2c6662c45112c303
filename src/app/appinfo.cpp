#include "appinfo.h"

#include "buildconfig.h"

QString AppInfo::productName()
{
    return QStringLiteral("VYR Brendle") + QChar(0x2122);
}

QString AppInfo::versionNumber()
{
    return QStringLiteral(VYR_APP_VERSION);
}

QString AppInfo::versionText()
{
    return versionNumber() + QStringLiteral(VYR_VERSION_LETTER);
}

QString AppInfo::platformName()
{
    // The server picks the package by this name: a Linux build must never be
    // offered the packages of another platform.
    return QStringLiteral("linux");
}

QString AppInfo::updateServer()
{
    return QStringLiteral(VYR_UPDATE_URL);
}

QString AppInfo::reportServer()
{
    return QStringLiteral(VYR_REPORT_URL);
}
