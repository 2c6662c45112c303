/*
 * Rewrites cell text in the style option, after the base class has filled it, leaving the model's
 * data untouched.
 */
#include "ltrrundelegate.h"

#include "bidi.h"

void LtrRunDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction == Qt::RightToLeft && !option->text.isEmpty()
        && !Brendle::hasRightToLeftLetters(option->text))
        option->text = Brendle::ltrRun(option->text);
}
