/*
 * A checkable button whose arrow shows whether a pane is open. The button filters its own events
 * to change the cursor and to turn the arrow at a press, while updateArrow and setPaneOpen set the
 * state from outside.
 */
#include "pushbuttonhandle.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

const char *const PushButtonHandle::upIconPath = ":/res/icons_up-30.png";
const char *const PushButtonHandle::downIconPath = ":/res/icons_down-30.png";

namespace {
const char arrowProperty[] = "arrowIconPath";
}

PushButtonHandle::PushButtonHandle(QWidget *parent)
    : QPushButton(parent)
{
    // updateArrow shows the direction through the checked state.
    setCheckable(true);
    setArrowIcon(upIconPath);
    installEventFilter(this);
}

PushButtonHandle::~PushButtonHandle()
{
    // Destroyed under the mouse, the button would otherwise leave its cursor set for the whole
    // application.
    releaseCursor();
}

bool PushButtonHandle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::Enter:
            // Override cursors form a stack, so the flag pairs each push with one restore, even if
            // Enter comes twice or Hide follows Leave.
            if (!m_cursorSet) {
                QApplication::setOverrideCursor(Qt::ArrowCursor);
                m_cursorSet = true;
            }
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            releaseCursor();
            break;
        case QEvent::MouseButtonPress:
            // The press comes before the toggle: a checked button is about
            // to become unchecked.
            setArrowIcon(isChecked() ? upIconPath : downIconPath);
            break;
        default:
            break;
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void PushButtonHandle::updateArrow(int position, int handleWidth, int total)
{
    // The pane counts as closed when the handle touches the far end: 290 + 10 of 300 is closed,
    // 200 + 10 is open.
    setPaneOpen(position + handleWidth != total);
}

void PushButtonHandle::setPaneOpen(bool open)
{
    setChecked(open);
    setArrowIcon(open ? downIconPath : upIconPath);
}

QString PushButtonHandle::arrowIconPath() const
{
    return property(arrowProperty).toString();
}

void PushButtonHandle::setArrowIcon(const char *path)
{
    setIcon(QIcon(QString::fromLatin1(path)));
    // A QIcon does not tell its file, so the path is kept as a property for arrowIconPath.
    setProperty(arrowProperty, QString::fromLatin1(path));
}

void PushButtonHandle::releaseCursor()
{
    if (m_cursorSet) {
        m_cursorSet = false;
        QApplication::restoreOverrideCursor();
    }
}
