/*
 * Builds a push button out of child labels in a grid, because QPushButton itself draws just one
 * text. The constructor styles and places the labels and sets the icon and the middle line; later
 * calls write straight into the labels, and the top line stays empty.
 */
#include "multilinebutton.h"

#include <QGridLayout>
#include <QLabel>

MultiLineButton::MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(parent)
    , m_layout(new QGridLayout(this))
    , m_iconLabel(new QLabel(this))
    , m_topLabel(new QLabel(this))
    , m_middleLabel(new QLabel(this))
    , m_bottomLabel(new QLabel(this))
{
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_topLabel->setObjectName(QStringLiteral("topLabel"));
    m_middleLabel->setObjectName(QStringLiteral("middleLabel"));
    m_bottomLabel->setObjectName(QStringLiteral("bottomLabel"));

    const QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    for (QLabel *label : {m_topLabel, m_middleLabel, m_bottomLabel}) {
        label->setStyleSheet(QStringLiteral("color:white;"));
        label->setSizePolicy(policy);
    }
    // Clicks on the picture belong to the button.
    m_iconLabel->setEnabled(false);

    QFont titleFont = font();
    titleFont.setPointSize(8);
    titleFont.setWeight(75);
    m_middleLabel->setFont(titleFont);
    QFont lineFont = font();
    lineFont.setPointSize(8);
    lineFont.setWeight(QFont::Normal);
    lineFont.setItalic(true);
    m_topLabel->setFont(lineFont);
    m_bottomLabel->setFont(lineFont);

    // The icon spans all three rows, so the lines of text stack beside it in column 1.
    m_layout->addWidget(m_iconLabel, 0, 0, 3, 1);
    m_layout->addWidget(m_topLabel, 0, 1);
    m_layout->addWidget(m_middleLabel, 1, 1);
    m_layout->addWidget(m_bottomLabel, 2, 1);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    setFlat(true);
    setSizePolicy(policy);
    setStyleSheet(QStringLiteral("QPushButton:pressed{ background-color: transparent; }"));

    m_middleLabel->setText(text);
    // The largest size is drawn at the ratio of the number of sizes, the
    // same way the icon provider prepares its pictures.
    const QList<QSize> sizes = icon.availableSizes();
    // An icon without sizes leaves the label empty; first() must not be called on an empty list.
    if (!sizes.isEmpty()) {
        QPixmap picture = icon.pixmap(sizes.first());
        // With two sizes, a picture of 64 x 64 pixels gets the ratio 2 and takes up 32 x 32.
        picture.setDevicePixelRatio(sizes.size());
        m_iconLabel->setPixmap(picture);
    }
}

// This hides the non-virtual setText of QAbstractButton: a call through a QPushButton pointer sets
// the button's own text and does not reach the label.
void MultiLineButton::setText(const QString &text)
{
    m_bottomLabel->setText(text);
}

void MultiLineButton::setTitle(const QString &title)
{
    m_middleLabel->setText(title);
}
