#pragma once

#include <QString>

// The release note of an update comes from the server. Rich text is shown
// only in a small subset that lays out in time proportional to its length:
// paragraphs, line breaks, bold, italic, underline and lists nested at most
// MaxListDepth deep, with at most MaxListItems items in all (further items
// are paragraphs). Tables, sizes, fonts, styles, pictures, links and every
// attribute are dropped; their text stays.
namespace ReleaseNote {

constexpr int MaxListDepth = 4;
constexpr int MaxListItems = 500;

// One pass over the note, without recursion; the result is well-formed and
// holds only the subset's tags.
QString toSafeHtml(const QString &note);

// Whether the note holds markup to be reduced, rather than plain text.
bool looksLikeMarkup(const QString &note);

// The note cut to at most maxLength characters, at a word where one is
// near, with a mark where it was cut.
QString shortened(const QString &note, int maxLength);

} // namespace ReleaseNote
