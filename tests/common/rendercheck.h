#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Layout checks for forms at the platform's default font: a labelled widget
// (label, button, check box, radio button, group box title) whose text needs
// more room than it was given is reported as "ClassName 'text': needs WxH, has WxH".
namespace RenderCheck {
// Lays the widget out (shows it offscreen when it is hidden) and lists every
// visible labelled child whose text would be cut off.
QStringList clippedTexts(QWidget *top);
// Saves a picture of the widget for looking at while developing; does nothing
// unless VYR_SCREENSHOT_DIR is set. Returns the file written or an empty string.
QString saveScreenshot(QWidget *top, const QString &name);
}
