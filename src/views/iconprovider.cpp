/*
 * Turns file names, image paths and counts into icons, with the shared QPixmapCache as the common
 * store. File icons go by suffix: the type source, replaceable at run time, is asked first and the
 * generic picture fills in when it has none. Badge and overlay icons are painted into a
 * transparent image and then cached as pixmaps. All these pictures share one key space, so each
 * kind builds its key differently. The cache may drop entries at any time, so each function can
 * make its picture again.
 */
#include "iconprovider.h"

#include "vyrlogger.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

// Defined by the search results model, which lives below the views and so
// cannot call us; we hand it our file icons when this library is linked in.
extern QIcon (*searchResultIconSource)(const QString &name);

namespace {

// The static is built on the first call, so the source can be set or read however early in
// start-up that happens.
IconProvider::TypeIconSource &typeIconSource()
{
    static IconProvider::TypeIconSource source;
    return source;
}

// A built-in picture may come in several resolutions; the number of them
// scales badges and the device pixel ratio.
QList<QSize> availableSizes(const QString &imagePath)
{
    return QIcon(imagePath).availableSizes();
}

void drawBadge(QPainter &painter, int baseWidth, const QString &text, qreal pointSizeUnit,
               int sizeCount)
{
    QFont font(QStringLiteral("Arial"));
    font.setWeight(75);
    // The size grows with the number of resolutions: unit 8 with three sizes gives 24 points, 6.2
    // with two gives 12. The inner qMax covers a picture without sizes, the outer one keeps the
    // size at least 1, as Qt rejects a point size of 0.
    font.setPointSize(qMax(1, int(pointSizeUnit * qMax(1, sizeCount))));
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    const int w = bounds.width();
    const int h = bounds.height();

    QPainterPath path;
    // The badge hangs from the top edge, 4 pixels short of the right one. With a base of 64 and a
    // text 20 wide, it runs from x = 32 to 60 and the text starts at 36, which leaves 4 pixels of
    // red on either side.
    path.addRoundedRect(QRectF(baseWidth - w - 12, 0, w + 8, h), 7, 7);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::red);
    painter.setPen(Qt::red);
    painter.drawPath(path);

    painter.setFont(font);
    painter.setPen(Qt::white);
    // A QRect made from two points includes both corners, hence the 9 and the h - 1: in the
    // example above x runs from 36 to 55, exactly the 20 pixels of the text.
    painter.drawText(QRect(QPoint(baseWidth - w - 8, 0), QPoint(baseWidth - 9, h - 1)),
                     Qt::AlignTop | Qt::AlignLeft, text);
}

// Without a desktop icon theme (a plain window manager, or no platform theme
// at all) the theme look-up finds nothing and file rows would show no icon.
// Then the first installed theme that has file-type pictures is used.
void useInstalledIconTheme()
{
    const QString probe = QStringLiteral("text-x-generic");
    if (QIcon::hasThemeIcon(probe))
        return;
    QStringList paths = QIcon::themeSearchPaths();
    QStringList dataDirs = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (dataDirs.isEmpty())
        dataDirs << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    // The search paths must be complete before the themes are tried below, since a theme is only
    // found in a listed folder. Paths already listed or not on disk are skipped.
    bool added = false;
    for (const QString &dir : qAsConst(dataDirs)) {
        const QString icons = dir + QStringLiteral("/icons");
        if (!paths.contains(icons) && QFileInfo(icons).isDir()) {
            paths << icons;
            added = true;
        }
    }
    if (added)
        QIcon::setThemeSearchPaths(paths);
    const QString current = QIcon::themeName();
    for (const QString &theme : {QStringLiteral("Adwaita"), QStringLiteral("breeze"),
                                 QStringLiteral("oxygen"), QStringLiteral("Tango")}) {
        if (theme == current)
            continue;
        QIcon::setThemeName(theme);
        if (QIcon::hasThemeIcon(probe)) {
            LOG_D << "no file icons in the icon theme" << current << "- using" << theme;
            return;
        }
    }
    // None of the candidates has the probe picture, so the theme name goes back to what it was
    // instead of staying at the last one tried.
    QIcon::setThemeName(current);
}

struct SearchIconRegistrar
{
    SearchIconRegistrar() { searchResultIconSource = &IconProvider::iconForFile; }
};
// Its constructor runs during static initialisation and sets the pointer, so no start-up code has
// to call anything.
const SearchIconRegistrar searchIconRegistrar;

} // namespace

namespace IconProvider {

QFileIconProvider *fileIconProvider()
{
    static QFileIconProvider *provider = new QFileIconProvider;
    return provider;
}

QIcon folderIcon()
{
    return fileIconProvider()->icon(QFileIconProvider::Folder);
}

void setTypeIconSource(const TypeIconSource &source)
{
    // Pictures already cached under their suffix stay; a new source is asked only for suffixes not
    // in the cache.
    typeIconSource() = source;
}

QPixmap desktopTypeIcon(const QString &suffix)
{
    static QMimeDatabase mimeDatabase;
    // The comma expression runs the theme search once per process, before the first fromTheme call
    // below depends on it.
    static const bool themeReady = (useInstalledIconTheme(), true);
    Q_UNUSED(themeReady)
    // By name only: the file need not exist and its content is never read.
    const QMimeType type = mimeDatabase.mimeTypeForFile(QStringLiteral("foo.") + suffix,
                                                        QMimeDatabase::MatchExtension);
    // The default type means that the suffix is unknown. Null lets iconForFile choose the generic
    // picture.
    if (!type.isValid() || type.isDefault())
        return QPixmap();
    // The exact type's icon comes first, then that of its family: a theme without a picture for
    // image/png can still give image-x-generic.
    const QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        return QPixmap();
    return icon.pixmap(32, 32);
}

QIcon genericFileIcon()
{
    QPixmap cached;
    const QString key = QStringLiteral(":generic-file");
    if (QPixmapCache::find(key, &cached))
        return QIcon(cached);
    QIcon icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    if (icon.isNull())
        icon = fileIconProvider()->icon(QFileIconProvider::File);
    const QPixmap made = icon.pixmap(32, 32);
    // There is no pixmap to cache, so the icon itself is handed out and the next call tries again.
    if (made.isNull())
        return icon;
    QPixmapCache::insert(key, made);
    return QIcon(made);
}

QIcon iconForFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Only the part after the last dot counts: "a.tar.gz" gives "gz" and ".profile" gives
    // "profile", while "README" and "name." give an empty suffix.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);

    // Deliberately case-sensitive: only a lower-case "exe" asks for the file's own icon.
    if ((suffix.isEmpty() || suffix == QLatin1String("exe")) && QFileInfo::exists(path)) {
        // These icons belong to one file and not to a type, so they are not stored under the
        // suffix, where other files would pick them up.
        const QIcon own = fileIconProvider()->icon(QFileInfo(path));
        return own.isNull() ? genericFileIcon() : own;
    }

    QPixmap cached;
    if (QPixmapCache::find(suffix, &cached))
        return QIcon(cached);

    // Every suffix is cached, also one the desktop has no picture for: the
    // look-up is what a long list of results would otherwise pay per row.
    QPixmap typeIcon = typeIconSource() ? typeIconSource()(suffix) : desktopTypeIcon(suffix);
    if (typeIcon.isNull())
        typeIcon = genericFileIcon().pixmap(32, 32);
    if (typeIcon.isNull())
        return genericFileIcon();
    QPixmapCache::insert(suffix, typeIcon);
    return QIcon(typeIcon);
}

QPixmap pixmap(const QString &imagePath)
{
    QPixmap result;
    if (QPixmapCache::find(imagePath, &result))
        return result;
    const QIcon icon(imagePath);
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) {
        LOG_W << "no image at" << imagePath;
        return QPixmap();
    }
    result = icon.pixmap(sizes.first());
    // With two resolutions the ratio is 2, so a pixmap 64 pixels wide takes up 32
    // device-independent pixels when drawn.
    result.setDevicePixelRatio(sizes.size());
    QPixmapCache::insert(imagePath, result);
    return result;
}

QPixmap modePixmap(const QString &imagePath, int format)
{
    // The format is part of the key, which keeps the converted variants apart from each other and
    // from the plain entry that pixmap() stores under the bare path.
    const QString key = imagePath + QLatin1Char('M') + QString::number(format);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    // The number is checked before the cast below, because only values between these two bounds
    // name a real QImage format.
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats) {
        LOG_W << "unknown image format" << format << "for" << imagePath;
        return QPixmap();
    }
    const QImage image = QImage(imagePath).convertToFormat(QImage::Format(format));
    if (image.isNull())
        return QPixmap();
    result = QPixmap::fromImage(image);
    QPixmapCache::insert(key, result);
    return result;
}

QString overlayBadgeText(uint count)
{
    return count > 99999999u ? QStringLiteral("9999999+") : QString::number(count);
}

QString smallBadgeText(uint count)
{
    return count > 999u ? QStringLiteral("999+") : QString::number(count);
}

QIcon overlayIcon(const QString &basePath, const QString &overlayPath, uint count)
{
    // The full count is in the key, so each count takes a cache entry of its own, even where the
    // badge text is the same.
    const QString key = basePath + QLatin1Char('_') + overlayPath + QLatin1Char('_')
            + QString::number(count);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return QIcon(result);

    const QPixmap base(basePath);
    const QPixmap overlay(overlayPath);
    if (base.isNull()) {
        LOG_W << "no image at" << basePath;
        return QIcon();
    }
    QImage image(base.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted; an image should not be
        // read while a painter is still active on it. A missing overlay is skipped and a count of
        // 0 draws no badge, but the base picture is required.
        QPainter painter(&image);
        painter.drawPixmap(0, 0, base);
        if (!overlay.isNull())
            painter.drawPixmap(base.width() - overlay.width(), base.height() - overlay.height(),
                               overlay);
        if (count != 0)
            drawBadge(painter, base.width(), overlayBadgeText(count), 8,
                      availableSizes(basePath).size());
    }
    result = QPixmap::fromImage(image);
    QPixmapCache::insert(key, result);
    return QIcon(result);
}

QIcon drawSmallCountBadge(const QString &imagePath, uint count)
{
    const QString text = smallBadgeText(count);
    // The key holds the badge text and not the count, so 1000 and 5000 both use the "999+" entry.
    const QString key = imagePath + QLatin1Char('#') + text;
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return QIcon(result);

    const QIcon icon(imagePath);
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) {
        LOG_W << "no image at" << imagePath;
        return QIcon();
    }
    const QPixmap picture = icon.pixmap(sizes.first());
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, picture);
        // Unlike overlayIcon, this draws the badge for a count of 0 as well, with the text "0".
        drawBadge(painter, picture.width(), text, 6.2, sizes.size());
    }
    result = QPixmap::fromImage(image);
    QPixmapCache::insert(key, result);
    return QIcon(result);
}

} // namespace IconProvider
