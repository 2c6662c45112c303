#pragma once

#include <QStyledItemDelegate>

// The delegate of the detail views: while the interface runs right to left,
// a cell whose text has no right-to-left letters (a date, a size, a path, a
// Latin name) is shown as one left-to-right run, so its parts keep their
// order. Otherwise it draws as the standard delegate does.
class LtrRunDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
