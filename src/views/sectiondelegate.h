#pragma once

#include <QAbstractItemDelegate>
#include <QColor>
#include <QRect>
#include <QString>

// Paints the wizards' step lists: per row the step title, its number and a
// picture of its state (done, active, not yet reached).
class SectionDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        IndexRole = Qt::UserRole + 2,
        StateRole = Qt::UserRole + 3,
    };
    enum State { Done = 0, Active = 1, NotReached = 2 };

    explicit SectionDelegate(QWidget *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Empty for an unknown state.
    static QString pictureForState(int state);
    static QColor textColor(int state);
    static QRect titleRect(const QRect &row);
    static QRect pictureRect(const QRect &row);
};
