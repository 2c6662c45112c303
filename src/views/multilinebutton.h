#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

class QGridLayout;
class QLabel;

// A flat button with an icon at its left and three lines of white text
// beside it (top, middle, bottom).
class MultiLineButton : public QPushButton
{
    Q_OBJECT
public:
    MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    // The bottom line.
    void setText(const QString &text);
    // The middle line; virtual so a form that knows only a push button's
    // title still reaches it.
    virtual void setTitle(const QString &title);

private:
    QGridLayout *m_layout;
    QLabel *m_iconLabel;
    QLabel *m_topLabel;
    QLabel *m_middleLabel;
    QLabel *m_bottomLabel;
};
