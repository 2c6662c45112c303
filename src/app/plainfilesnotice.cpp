/*
 * Turns the guard's findings into one translated text: a line per listed name, a count of the
 * rest, and both folders.
 */
#include "plainfilesnotice.h"

#include "bidi.h"

#include <QCoreApplication>

QString plainFilesNoticeText(const MountFolderGuard::PlainFiles &files)
{
    QStringList lines;
    for (const QString &name : files.names)
        lines << Brendle::ltrRun(name);
    // With 12 files but 10 names listed, more is 2.
    const int more = files.count - files.names.size();
    if (more > 0)
        lines << QCoreApplication::translate("MainWindow", "... and %n more", nullptr, more);
    // One arg call fills all four places in a single pass, so a file name holding "%4" stays as it
    // is.
    return QCoreApplication::translate(
               "MainWindow",
               "The folder %1, where the vault \"%2\" is usually mounted, holds files that are not in the vault "
               "and are not encrypted:\n%3\n\nThe vault is mounted at %4 for now. Move these files into the vault "
               "or delete them; once the folder is empty, the vault is mounted there again.")
        .arg(Brendle::ltrRun(files.folder), files.vaultName, lines.join(QLatin1Char('\n')), Brendle::ltrRun(files.mountedAt));
}
