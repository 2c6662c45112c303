/*
 * Puts invisible Unicode direction marks around or before display text while the layout runs right
 * to left; repeating the same call adds nothing more.
 */
#include "bidi.h"

#include <QGuiApplication>

namespace {
constexpr ushort LeftToRightIsolate = 0x2066;
constexpr ushort PopDirectionalIsolate = 0x2069;
constexpr ushort RightToLeftMark = 0x200F;

bool rightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}
}

namespace Brendle {

bool hasRightToLeftLetters(const QString &text)
{
    for (const QChar c : text) {
        const QChar::Direction d = c.direction();
        // Hebrew letters report DirR and Arabic ones DirAL, so both are tested.
        if (d == QChar::DirR || d == QChar::DirAL)
            return true;
    }
    return false;
}

QString ltrRun(const QString &text)
{
    if (!rightToLeft() || text.isEmpty() || text.startsWith(QChar(LeftToRightIsolate)))
        return text;
    // The closing mark ends the isolate, so text appended later follows the surrounding direction.
    return QChar(LeftToRightIsolate) + text + QChar(PopDirectionalIsolate);
}

QString rtlParagraph(const QString &text)
{
    if (!rightToLeft() || text.isEmpty() || text.startsWith(QChar(RightToLeftMark)))
        return text;
    // The first strong character sets a paragraph's direction, and this mark counts as one.
    return QChar(RightToLeftMark) + text;
}

} // namespace Brendle
