#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QFileIconProvider;

// Icons for files, built-in pictures and count badges, each built once and
// kept in the process-wide pixmap cache. GUI thread only.
namespace IconProvider {

QFileIconProvider *fileIconProvider();
QIcon folderIcon();
QIcon iconForFile(const QString &path);
// A plain file's picture: the theme's generic one, else the style's.
QIcon genericFileIcon();
QPixmap pixmap(const QString &imagePath);
QPixmap modePixmap(const QString &imagePath, int format);
QIcon overlayIcon(const QString &basePath, const QString &overlayPath, uint count);
QIcon drawSmallCountBadge(const QString &imagePath, uint count);

// Badge texts of overlayIcon and drawSmallCountBadge.
QString overlayBadgeText(uint count);
QString smallBadgeText(uint count);

// The desktop's picture for a file type, looked up by suffix without any
// file on disk; null when the desktop has none. Replaceable so that tests
// can count lookups; an empty function restores the desktop lookup.
using TypeIconSource = std::function<QPixmap(const QString &suffix)>;
void setTypeIconSource(const TypeIconSource &source);
QPixmap desktopTypeIcon(const QString &suffix);

} // namespace IconProvider
