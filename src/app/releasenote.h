#pragma once

#include <QString>

// The release note of an update comes from the server. Rich text is shown
// only in a small subset that lays out in time proportional to its length:
// paragraphs, line breaks, bold, italic, underline and lists nested at most
// MaxListDepth deep. Tables, sizes, fonts, styles, pictures, links and every
// attribute are dropped; their text stays.
namespace ReleaseNote {

constexpr int MaxListDepth = 4;

// One pass over the note, without recursion; the result is well-formed and
// holds only the subset's tags.
QString toSafeHtml(const QString &note);

} // namespace ReleaseNote
