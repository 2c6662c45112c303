#include "vyrtreewidget.h"

#include <QPainter>
#include <QPixmapCache>

namespace {

const char kLifebelt[] = ":/res/lifebelt_256.png";

// The picture as it is or mirrored, each built once and kept in the pixmap
// cache; null when it is not built in.
QPixmap lifebelt(bool mirrored)
{
    const QString key = QLatin1String(kLifebelt) + (mirrored ? QStringLiteral(":mirrored") : QString());
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    const QImage image(QString::fromLatin1(kLifebelt));
    if (image.isNull())
        return QPixmap();
    result = QPixmap::fromImage(mirrored ? image.mirrored(true, false) : image);
    QPixmapCache::insert(key, result);
    return result;
}

} // namespace

VYRTreeWidget::VYRTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}

void VYRTreeWidget::setProgress(int progressColumn, int statusColumn, int percent, int row)
{
    QTreeWidgetItem *item = topLevelItem(row);
    if (!item)
        return;
    item->setData(progressColumn, Qt::DisplayRole, percent);
    item->setText(statusColumn, percent == 100 ? tr("Done!") : tr("InProgress"));
}

void VYRTreeWidget::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const QPixmap picture = lifebelt(leftToRight);
    if (picture.isNull())
        return; // the picture is not built in
    QPainter painter(viewport());
    painter.setOpacity(40.0 / 255.0);
    const int x = leftToRight ? width() - picture.width() + 20 : -20;
    painter.drawPixmap(x, 20, picture);
}
