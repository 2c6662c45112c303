#include "progressitemdelegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionProgressBar>

ProgressItemDelegate::ProgressItemDelegate(int column, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_column(column)
{
}

void ProgressItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (index.column() != m_column) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int value = index.data(Qt::DisplayRole).toInt();
    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(0, 2, 0, -2);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = value;
    bar.textVisible = true;
    bar.text = QString::number(value) + QLatin1Char('%');
    bar.state = option.state;
    bar.palette = option.palette;
    bar.fontMetrics = option.fontMetrics;
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
}
