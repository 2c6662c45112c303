#pragma once

#include <QStyledItemDelegate>

// Draws one column as a progress bar of 0 to 100 with the value as text.
class ProgressItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ProgressItemDelegate(int column, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    int m_column;
};
