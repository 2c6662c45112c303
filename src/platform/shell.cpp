/*
 * Converts file times, looks up whether the desktop has a program for a file or a web page, and
 * writes desktop entries. A lookup takes the names of a MIME type through the mimeapps.list files
 * to desktop ids, then through the mimeinfo.cache of the application folders, and an id counts
 * once its desktop file is found and not hidden. openWithAssociatedProgram makes these checks
 * before it hands the file to QDesktopServices. No lookup result is kept, so a newly installed
 * program is seen at the next call.
 */
#include "shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

quint64 fileTimeValue(const FILETIME &time)
{
    return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME fileTimeFromValue(quint64 ticks)
{
    FILETIME time;
    time.dwLowDateTime = quint32(ticks & 0xFFFFFFFFu);
    time.dwHighDateTime = quint32(ticks >> 32);
    return time;
}

bool fileTimeToMSecsSinceEpoch(const FILETIME &time, qint64 *milliseconds)
{
    const quint64 ticks = fileTimeValue(time);
    // On refusal the output is left untouched. Otherwise the division drops what is below a
    // millisecond: 116444736000009999 ticks give 0, the start of 1970.
    if (ticks > quint64(std::numeric_limits<qint64>::max()))
        return false;
    *milliseconds = qint64(ticks / 10000) - FileTimeEpochOffsetMs;
    return true;
}

FILETIME fileTimeFromMSecsSinceEpoch(qint64 milliseconds)
{
    // Ticks are unsigned, so a time before 1601 is clamped: -11644473600001 makes since1601 -1 and
    // the result 0 ticks.
    const qint64 since1601 = milliseconds + FileTimeEpochOffsetMs;
    return fileTimeFromValue(since1601 < 0 ? 0 : quint64(since1601) * 10000);
}

namespace {

// tv_nsec must lie between 0 and 999999999, but division in C++ rounds toward zero and leaves a
// negative rest for times before 1970. Such a rest borrows one second: -1500 gives -1 and -500,
// then -2 seconds and 500000000 nanoseconds.
struct timespec toTimespec(qint64 milliseconds)
{
    struct timespec spec;
    qint64 seconds = milliseconds / 1000;
    qint64 rest = milliseconds % 1000;
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    spec.tv_sec = time_t(seconds);
    spec.tv_nsec = long(rest * 1000000);
    return spec;
}

// A variable that is set but empty counts as unset, as the XDG base directory rules ask.
QString envOr(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList xdgConfigDirs()
{
    QStringList dirs;
    dirs << envOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    dirs << envOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs;
}

QStringList xdgApplicationDirs()
{
    QStringList dirs;
    dirs << envOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    dirs << envOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Added after the split, so that each folder of a colon-separated XDG_DATA_DIRS gets the
    // suffix, not just the last.
    for (QString &dir : dirs)
        dir += QStringLiteral("/applications");
    return dirs;
}

// group -> key -> value of a small ini-style file of the XDG specifications.
QHash<QString, QHash<QString, QString>> readKeyFile(const QString &path)
{
    QHash<QString, QHash<QString, QString>> groups;
    QFile file(path);
    // A missing or unreadable file gives no groups, which lets callers try paths without testing
    // first whether they exist.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Drops lines that have no "=" or nothing before it. The split is at the first "=", so a
        // value may hold more of them.
        if (equals <= 0)
            continue;
        // A key repeated within a group replaces the earlier value.
        groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return groups;
}

bool desktopFileInstalled(const QString &id, const QStringList &applicationDirs)
{
    // An id is a bare file name; a slash in it would make the paths built below lead to other
    // folders.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
        return false;
    // A desktop id writes the subfolders of the applications folder with dashes, so
    // "kde-foo.desktop" is looked for under that name and as "kde/foo.desktop".
    QString nested = id;
    nested.replace(QLatin1Char('-'), QLatin1Char('/'));
    for (const QString &dir : applicationDirs) {
        for (const QString &candidate : {dir + QLatin1Char('/') + id, dir + QLatin1Char('/') + nested}) {
            const auto groups = readKeyFile(candidate);
            const auto entry = groups.constFind(QStringLiteral("Desktop Entry"));
            // A candidate that does not exist ends here too, as readKeyFile then returns no
            // groups.
            if (entry == groups.cend())
                continue;
            if (entry->value(QStringLiteral("Hidden")) == QLatin1String("true"))
                continue;
            return true;
        }
    }
    return false;
}

// Keeps a value on one line: a raw newline would end it and turn the rest into a line of its own
// in the entry. The backslash is doubled so that a reader does not take it for the start of an
// escape.
QString escapeDesktopValue(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

bool setFileTimes(const QString &path, qint64 accessMs, qint64 modifiedMs, int *error)
{
    // utimensat expects the access time first and the modification time second.
    struct timespec times[2] = {toTimespec(accessMs), toTimespec(modifiedMs)};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) {
        if (error)
            *error = errno;
        return false;
    }
    if (error)
        *error = 0;
    return true;
}

namespace {

// Whether the desktop's associations name an installed program for one of
// the MIME type names.
bool hasProgramFor(const QStringList &names)
{
    const QStringList applicationDirs = xdgApplicationDirs();
    QStringList listFiles;
    // The variable may name several desktops: "ubuntu:GNOME" makes ubuntu-mimeapps.list and
    // gnome-mimeapps.list be read in each folder, ahead of its plain mimeapps.list.
    QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &dir : xdgConfigDirs() + applicationDirs) {
        for (const QString &desktop : qAsConst(desktops))
            listFiles << dir + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        listFiles << dir + QStringLiteral("/mimeapps.list");
    }

    // Holds type name and program id as one key, so that removing a program for one type leaves it
    // in place for another. The newline between them cannot occur in a name or id read from a
    // single line.
    QSet<QString> removed;
    QStringList candidates;
    for (const QString &listFile : qAsConst(listFiles)) {
        const auto groups = readKeyFile(listFile);
        for (const QString &name : qAsConst(names)) {
            for (const char *group : {"Default Applications", "Added Associations"}) {
                const QString value = groups.value(QString::fromLatin1(group)).value(name);
                candidates << value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            }
            for (const QString &id : groups.value(QStringLiteral("Removed Associations")).value(name).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                removed.insert(name + QLatin1Char('\n') + id);
        }
    }
    // Programs named in the lists are tried first. The order among them does not matter, since one
    // installed program is enough for the answer.
    for (const QString &candidate : qAsConst(candidates)) {
        if (desktopFileInstalled(candidate, applicationDirs))
            return true;
    }
    // The cache holds the types that installed programs declare for themselves. Here the removals
    // apply, as this is where a program the user took off a type would turn up again.
    for (const QString &dir : applicationDirs) {
        const auto cache = readKeyFile(dir + QStringLiteral("/mimeinfo.cache")).value(QStringLiteral("MIME Cache"));
        for (const QString &name : qAsConst(names)) {
            for (const QString &id : cache.value(name).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                if (!removed.contains(name + QLatin1Char('\n') + id) && desktopFileInstalled(id, applicationDirs))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool hasAssociatedProgram(const QString &path)
{
    QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(path);
    if (!type.isValid())
        return false;
    // Parent types are included because a program for a general type can open the special one: an
    // editor that declares just text/plain also counts for C source.
    QStringList names = QStringList(type.name()) + type.aliases() + type.allAncestors();
    names.removeDuplicates();
    return hasProgramFor(names);
}

bool hasWebBrowser()
{
    // Pages are opened through the launcher, so without it an installed browser does not help.
    if (!fileLauncherAvailable())
        return false;
    // What the launcher itself falls back on when no association names one.
    if (!qEnvironmentVariable("BROWSER").trimmed().isEmpty())
        return true;
    // Address schemes are listed in the same association files as file types, under these pseudo
    // type names, so the same lookup serves both.
    if (hasProgramFor({QStringLiteral("x-scheme-handler/https"), QStringLiteral("x-scheme-handler/http")}))
        return true;
    // Last resort: a program found on the search path is enough; it is not started.
    for (const char *program : {"x-www-browser", "www-browser", "firefox", "firefox-esr", "chromium",
                                "chromium-browser", "google-chrome", "epiphany", "konqueror", "falkon",
                                "links2", "elinks", "links", "lynx", "w3m"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return true;
    }
    return false;
}

bool openWithAssociatedProgram(const QString &path)
{
    // Asked beforehand because the launcher may report success merely for having started. The
    // tests run from the cheapest to the one that reads many files.
    if (!QFileInfo::exists(path) || !fileLauncherAvailable() || !hasAssociatedProgram(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool fileLauncherAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

QString quoteDesktopExecArgument(const QString &argument)
{
    // Exec quoting: the reserved characters force double quotes, inside which
    // ", `, $ and \ take a backslash; a literal % is written %%.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    // Doubled whether or not quotes follow, as a single % starts a field code in Exec: 100%
    // becomes 100%% and stays unquoted.
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument needs its pair of quotes, or it would vanish from the command line and
    // shift the ones after it.
    bool needsQuotes = text.isEmpty();
    for (const QChar c : text) {
        if (reserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return text;
    QString quoted = QStringLiteral("\"");
    // Traced for a b$c: the space forces quotes and the dollar sign gets a backslash, which gives
    // "a b\$c".
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

bool writeDesktopShortcut(const QString &file, const DesktopShortcut &shortcut, QString *error)
{
    const QFileInfo target(shortcut.target);
    QStringList lines;
    lines << QStringLiteral("[Desktop Entry]");
    lines << QStringLiteral("Version=1.0");
    // Without a name the file's own is used, less its last suffix: "My.App.desktop" gives
    // "My.App".
    const QString name = shortcut.name.isEmpty() ? QFileInfo(file).completeBaseName() : shortcut.name;
    lines << QStringLiteral("Name=") + escapeDesktopValue(name);
    if (!shortcut.comment.isEmpty())
        lines << QStringLiteral("Comment=") + escapeDesktopValue(shortcut.comment);
    // A target that does not exist is no folder either and so gets a program entry.
    if (target.isDir()) {
        lines << QStringLiteral("Type=Link");
        lines << QStringLiteral("URL=") + escapeDesktopValue(QUrl::fromLocalFile(target.absoluteFilePath()).toString(QUrl::FullyEncoded));
    } else {
        QStringList exec;
        exec << quoteDesktopExecArgument(target.absoluteFilePath());
        for (const QString &argument : shortcut.arguments)
            exec << quoteDesktopExecArgument(argument);
        lines << QStringLiteral("Type=Application");
        // Two layers of escaping, which a reader undoes in reverse: arguments are quoted one by
        // one, then the joined line is escaped as a value. A dollar sign thus becomes \$ and
        // stands in the file as \\$.
        lines << QStringLiteral("Exec=") + escapeDesktopValue(exec.join(QLatin1Char(' ')));
        if (!shortcut.workingFolder.isEmpty())
            lines << QStringLiteral("Path=") + escapeDesktopValue(shortcut.workingFolder);
    }
    if (!shortcut.icon.isEmpty())
        lines << QStringLiteral("Icon=") + escapeDesktopValue(shortcut.icon);

    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure before
    // that leaves an existing shortcut as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    const QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    // Must follow the commit, as the new file does not stand under its final name before.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}

} // namespace Platform
