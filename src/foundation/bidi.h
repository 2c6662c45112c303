#pragma once

#include <QString>

namespace Brendle {

// True when the text holds a letter written right to left (Arabic, Hebrew…).
bool hasRightToLeftLetters(const QString &text);

// Paths, sizes, dates and numbers shown inside right-to-left text: while the
// interface runs right to left, the text is isolated as one left-to-right run
// so the bidirectional algorithm cannot reorder its parts ("/src", not
// "src/"; "196 KB", not "KB 196"). Unchanged otherwise.
QString ltrRun(const QString &text);

// A paragraph that must read right to left even when it starts with a
// left-to-right run (a vault name, a size): marked so while the interface
// runs right to left, unchanged otherwise.
QString rtlParagraph(const QString &text);

} // namespace Brendle
