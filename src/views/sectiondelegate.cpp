/*
 * Draws one row of a step list from three values of the model: title, zero-based position and
 * state. paint() reads them, and the static helpers turn the state into a picture and a colour,
 * and the row into an area for each part. Nothing is kept between calls, so each repaint shows
 * what the model holds then.
 */
#include "sectiondelegate.h"

#include <QPainter>
#include <QSvgRenderer>

SectionDelegate::SectionDelegate(QWidget *parent)
    : QAbstractItemDelegate(parent)
{
}

QString SectionDelegate::pictureForState(int state)
{
    switch (state) {
    case Done:
        return QStringLiteral(":/res/done.svg");
    case Active:
        return QStringLiteral(":/res/active.svg");
    case NotReached:
        return QStringLiteral(":/res/inactive.svg");
    default:
        return QString();
    }
}

QColor SectionDelegate::textColor(int state)
{
    return state == Active ? QColor(Qt::white) : QColor(Qt::lightGray);
}

// Reaches 5 pixels beyond the row above and below and stops 9 pixels before the picture: a row of
// 200 by 40 at (0, 0) gives x 0 to 134 and y -5 to 44.
QRect SectionDelegate::titleRect(const QRect &row)
{
    const int height = row.bottom() - row.top();
    return QRect(row.left(), row.top() - 5, row.right() - row.left() - 64, height + 11);
}

QRect SectionDelegate::pictureRect(const QRect &row)
{
    return QRect(QPoint(row.right() - 55, row.top()), QPoint(row.right() - 16, row.bottom()));
}

void SectionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    // A missing state converts to 0, which is Done, so such a row gets the done picture and no
    // number.
    const int state = index.data(StateRole).toInt();
    const QRect row = option.rect;

    painter->save();
    // High-quality antialiasing; Qt 5.15 folds it into the plain hint.
    painter->setRenderHint(QPainter::Antialiasing, true);

    QPen pen = painter->pen();
    pen.setColor(textColor(state));
    painter->setPen(pen);
    QFont font = painter->font();
    font.setPointSize(10);
    painter->setFont(font);
    painter->drawText(titleRect(row), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(TitleRole).toString());

    const QRect pictureArea = pictureRect(row);
    const QString picture = pictureForState(state);
    if (!picture.isEmpty()) {
        QSvgRenderer renderer(picture);
        if (renderer.isValid()) {
            QSizeF size = renderer.defaultSize();
            // Keeps the proportions: a picture of 20 by 10 becomes 40 by 20 in an area of 40 by
            // 40, centred below.
            size.scale(pictureArea.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(0, 0), size);
            target.moveCenter(QRectF(pictureArea).center());
            renderer.render(painter, target);
        }
    }

    // The done picture carries no number.
    if (state != Done) {
        font.setPointSize(14);
        painter->setFont(font);
        painter->drawText(pictureArea, Qt::AlignCenter,
                          QString::number(index.data(IndexRole).toInt() + 1));
    }
    painter->restore();
}

QSize SectionDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(50, 40);
}
