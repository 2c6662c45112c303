#pragma once

#include <QString>

// Names and version texts the application shows and sends.
namespace AppInfo {
// "VYR Brendle" followed by the trade mark sign.
QString productName();
// The version as the update server compares it, e.g. "6.2.36".
QString versionNumber();
// The version as shown and reported: the number and the build letter.
QString versionText();
// The platform the update server offers packages for.
QString platformName();
// Base addresses of the update server and the problem-report service
// (build settings).
QString updateServer();
QString reportServer();
}
