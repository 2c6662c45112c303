#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The Windows file time: 100-nanosecond ticks since 1601-01-01 00:00 UTC,
// split in two 32-bit halves. Shared by everything that speaks in these
// values (drive callbacks, shell data objects).
#ifndef VYR_FILETIME_DEFINED
#define VYR_FILETIME_DEFINED
struct FILETIME {
    quint32 dwLowDateTime = 0;
    quint32 dwHighDateTime = 0;
};
#endif

// Shell services of the desktop: opening files with their program, desktop
// shortcuts, file times.
namespace Platform {

// Milliseconds between 1601-01-01 and 1970-01-01.
constexpr qint64 FileTimeEpochOffsetMs = Q_INT64_C(11644473600000);

quint64 fileTimeValue(const FILETIME &time);
FILETIME fileTimeFromValue(quint64 ticks);
// false for ticks that do not fit in a signed 64-bit value (as Windows refuses).
bool fileTimeToMSecsSinceEpoch(const FILETIME &time, qint64 *milliseconds);
FILETIME fileTimeFromMSecsSinceEpoch(qint64 milliseconds);

// Sets access and modification time (milliseconds since 1970 UTC) of an
// existing file through utimensat; links are followed. The creation time of a
// file cannot be set on Linux. False with the errno on failure.
bool setFileTimes(const QString &path, qint64 accessMs, qint64 modifiedMs, int *error = nullptr);

// True when the desktop's MIME associations (mimeapps.list and mimeinfo.cache
// in the XDG folders) name an installed program for the file's type or one of
// its parent types.
bool hasAssociatedProgram(const QString &path);
// Opens the file with its program through QDesktopServices; false when no
// program handles the type or the desktop could not start it.
bool openWithAssociatedProgram(const QString &path);
// True when the desktop's launcher can show a web page: it is there, and it
// finds a browser (an association for https or http addresses, $BROWSER, or
// one of the browsers it falls back on). The launcher reports success once
// it has started, whether or not a browser comes up.
bool hasWebBrowser();
// True when the desktop's launcher of files (xdg-open), through which
// QDesktopServices starts programs, is on the search path.
bool fileLauncherAvailable();

struct DesktopShortcut {
    QString target;        // a folder gives a link entry, anything else a program entry
    QStringList arguments;
    QString name;
    QString comment;
    QString workingFolder;
    QString icon;
};
// Writes a freedesktop .desktop entry (mode 0755, as launchers expect); false
// with a reason on failure.
bool writeDesktopShortcut(const QString &file, const DesktopShortcut &shortcut, QString *error = nullptr);
// Quotes one argument for the Exec key of a desktop entry.
QString quoteDesktopExecArgument(const QString &argument);

} // namespace Platform
