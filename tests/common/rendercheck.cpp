/*
 * Measures the labelled children of a form against the sizes the layout gave them, and can save a
 * picture of the form. Both functions show a hidden widget and process events first, so that the
 * layout has run, and they leave the widget shown.
 */
#include "rendercheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

QString describe(const QWidget *w, const QString &text, const QSize &need, const QSize &have)
{
    return QStringLiteral("%1 '%2': needs %3x%4, has %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), text)
        .arg(need.width()).arg(need.height()).arg(have.width()).arg(have.height());
}

// One short dimension is enough: a need of 80x20 does not fit into 70x24.
bool tooSmall(const QSize &need, const QSize &have)
{
    return need.width() > have.width() || need.height() > have.height();
}

// The room a label's text needs at its current width: word-wrapped labels may
// grow downwards, so only their height counts.
QSize labelNeed(const QLabel *label)
{
    // An empty label, or one showing a picture or a movie, has no text to cut off and so needs
    // nothing.
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return QSize(0, 0);
    if (label->wordWrap()) {
        const int h = label->heightForWidth(label->width());
        // Width 0 fits everywhere, leaving the height as the test; a negative height means the
        // label has no height for its width and counts as 0.
        return QSize(0, h < 0 ? 0 : h);
    }
    return label->minimumSizeHint().expandedTo(label->sizeHint());
}

} // namespace

QStringList RenderCheck::clippedTexts(QWidget *top)
{
    QStringList problems;
    if (!top)
        return problems;
    if (!top->isVisible())
        top->show();
    QApplication::processEvents();
    top->ensurePolished();

    const QList<QWidget *> widgets = top->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Asks whether the child would show together with top, so children hidden on their own,
        // such as those on a page not in front, are skipped.
        if (!w->isVisibleTo(top))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QSize need = labelNeed(label);
            // The hint counts the frame, the margin and the contents margins
            // (a style sheet's margin among them): it is the whole label's need.
            if (tooSmall(need, label->size()))
                problems << describe(w, label->text(), need, label->size());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            const QSize need = button->sizeHint();
            if (tooSmall(need, button->size()))
                problems << describe(w, button->text(), need, button->size());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (group->title().isEmpty())
                continue;
            // The 12 pixels are an allowance beside the title: a title 80 wide needs 92 and is
            // reported in a box 90 wide. Height is not checked, so the report says "needs 92x0".
            const int need = group->fontMetrics().horizontalAdvance(group->title()) + 12;
            if (need > group->width())
                problems << describe(w, group->title(), QSize(need, 0), group->size());
        }
    }
    return problems;
}

QString RenderCheck::saveScreenshot(QWidget *top, const QString &name)
{
    const QString dir = qEnvironmentVariable("VYR_SCREENSHOT_DIR");
    if (dir.isEmpty() || !top)
        return QString();
    QDir().mkpath(dir);
    if (!top->isVisible())
        top->show();
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    // The suffix makes it a PNG. A folder that could not be made shows up here as a failed save,
    // which returns an empty string.
    return top->grab().save(path) ? path : QString();
}
