#include "releasenote.h"

#include <QHash>
#include <QMutex>
#include <QTextDocumentFragment>
#include <QVector>

namespace {

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isNameChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// Builds the subset's markup. Every text run carries its own formatting
// tags, so no tag stays open across a block and nothing nests but lists.
class Writer
{
public:
    QString finish()
    {
        closeBlock();
        while (!m_lists.isEmpty())
            closeList();
        return m_out;
    }

    void text(const QString &text)
    {
        if (text.isEmpty())
            return;
        openBlock();
        if (m_runBold != bold() || m_runItalic != (m_italic > 0) || m_runUnderline != (m_underline > 0))
            flushRun();
        m_runBold = bold();
        m_runItalic = m_italic > 0;
        m_runUnderline = m_underline > 0;
        m_run += text;
        m_breaks = 0;
    }

    void lineBreak()
    {
        // Runs of empty lines stop at two.
        if (m_breaks >= 2)
            return;
        openBlock();
        flushRun();
        m_out += QLatin1String("<br>");
        ++m_breaks;
    }

    void closeBlock()
    {
        flushRun();
        if (m_block == Block::Paragraph)
            m_out += QLatin1String("</p>");
        else if (m_block == Block::Item)
            m_out += QLatin1String("</li>");
        m_block = Block::None;
        m_breaks = 0;
    }

    void item()
    {
        closeBlock();
        // The layout of list items costs more with every item already in
        // the list: past the bound they are paragraphs.
        if (m_lists.isEmpty() || m_items >= ReleaseNote::MaxListItems)
            return;
        ++m_items;
        m_out += QLatin1String("<li>");
        m_block = Block::Item;
    }

    void openList(bool ordered)
    {
        if (m_lists.size() >= ReleaseNote::MaxListDepth) {
            ++m_ignoredLists;
            return;
        }
        closeBlock();
        m_out += ordered ? QLatin1String("<ol>") : QLatin1String("<ul>");
        m_lists.append(ordered);
    }

    void closeList()
    {
        if (m_ignoredLists > 0) {
            --m_ignoredLists;
            return;
        }
        if (m_lists.isEmpty())
            return;
        closeBlock();
        m_out += m_lists.takeLast() ? QLatin1String("</ol>") : QLatin1String("</ul>");
    }

    enum Format { Bold, Italic, Underline };
    // Unbalanced markup moves a count no further than zero.
    void format(Format format, bool open)
    {
        int &count = format == Bold ? m_bold : format == Italic ? m_italic : m_underline;
        count = open ? qMin(count + 1, 1 << 20) : qMax(count - 1, 0);
    }
    void heading(bool open)
    {
        closeBlock();
        m_heading = open;
    }

private:
    enum class Block { None, Paragraph, Item };

    bool bold() const { return m_bold > 0 || m_heading; }

    void openBlock()
    {
        if (m_block != Block::None)
            return;
        m_out += QLatin1String("<p>");
        m_block = Block::Paragraph;
    }

    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        if (m_runBold)
            m_out += QLatin1String("<b>");
        if (m_runItalic)
            m_out += QLatin1String("<i>");
        if (m_runUnderline)
            m_out += QLatin1String("<u>");
        m_out += m_run.toHtmlEscaped();
        if (m_runUnderline)
            m_out += QLatin1String("</u>");
        if (m_runItalic)
            m_out += QLatin1String("</i>");
        if (m_runBold)
            m_out += QLatin1String("</b>");
        m_run.clear();
    }

    QString m_out;
    QString m_run;
    bool m_runBold = false;
    bool m_runItalic = false;
    bool m_runUnderline = false;
    Block m_block = Block::None;
    QVector<bool> m_lists; // true: ordered
    int m_ignoredLists = 0;
    int m_items = 0;
    int m_breaks = 0;
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    bool m_heading = false;
};

// What the named entity (letters and digits only) stands for, as the
// rich-text reader of the toolkit knows them: the whole HTML table, not
// only the basic few. Asked of one entity alone, the reader has nothing
// else to read or load.
bool namedEntity(const QString &name, QString *decoded)
{
    static QMutex mutex;
    static QHash<QString, QString> known;
    QMutexLocker locker(&mutex);
    auto it = known.constFind(name);
    if (it == known.constEnd()) {
        for (const QChar c : name) {
            if (!isNameChar(c))
                return false;
        }
        const QString source = QLatin1Char('&') + name + QLatin1Char(';');
        QString text = QTextDocumentFragment::fromHtml(source).toPlainText();
        // An unknown name comes back as it went in.
        if (text == source || text.isEmpty() || text.size() > 2)
            text.clear();
        // Bounded: a note names only so many different entities.
        if (known.size() < 4096)
            it = known.insert(name, text);
        else
            return !text.isEmpty() && (*decoded = text, true);
    }
    if (it->isEmpty())
        return false;
    *decoded = *it;
    return true;
}

// The character an entity at text[at] ('&') stands for, and its length;
// 0 when it is none.
int entity(const QString &text, int at, QString *decoded)
{
    // Looked for only a few characters ahead: a note of many '&' stays linear.
    int end = at + 1;
    while (end < text.size() && end - at <= 12 && text.at(end) != QLatin1Char(';'))
        ++end;
    if (end >= text.size() || text.at(end) != QLatin1Char(';'))
        return 0;
    const QString name = text.mid(at + 1, end - at - 1);
    if (!name.isEmpty() && isLetter(name.at(0))) {
        QString known;
        if (!namedEntity(name, &known))
            return 0;
        *decoded = known;
        return end - at + 1;
    }
    if (name.size() < 2 || name.at(0) != QLatin1Char('#'))
        return 0;
    bool ok = false;
    const bool hex = name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X');
    const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    const char32_t one = code;
    *decoded = QString::fromUcs4(&one, 1);
    return end - at + 1;
}

} // namespace

QString ReleaseNote::toSafeHtml(const QString &note)
{
    Writer out;
    QString text;
    const int size = note.size();
    int i = 0;
    auto flushText = [&] {
        out.text(text);
        text.clear();
    };
    while (i < size) {
        const QChar c = note.at(i);
        if (c == QLatin1Char('&')) {
            QString decoded;
            const int length = entity(note, i, &decoded);
            text += length ? decoded : QString(c);
            i += length ? length : 1;
            continue;
        }
        if (c != QLatin1Char('<') || i + 1 >= size) {
            text += c;
            ++i;
            continue;
        }
        const QChar next = note.at(i + 1);
        if (note.midRef(i, 4) == QLatin1String("<!--")) {
            const int end = note.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? size : end + 3;
            continue;
        }
        const bool closing = next == QLatin1Char('/');
        // A tag's name begins with a letter: "x<5" is text.
        const bool opensTag = closing ? i + 2 < size && isLetter(note.at(i + 2))
                                      : isLetter(next) || next == QLatin1Char('!') || next == QLatin1Char('?');
        if (!opensTag) {
            text += c; // a "<" that opens no tag
            ++i;
            continue;
        }
        // The tag's name, then its end; a quoted value may hold '>'. A tag
        // that never ends drops the rest of the note, so every '<' is passed
        // once and the pass stays linear.
        int at = i + (closing ? 2 : 1);
        const int nameStart = at;
        while (at < size && isNameChar(note.at(at)))
            ++at;
        const QString name = note.mid(nameStart, qMin(at - nameStart, 16)).toLower();
        QChar quote;
        while (at < size) {
            const QChar d = note.at(at);
            if (!quote.isNull()) {
                if (d == quote)
                    quote = QChar();
            } else if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
                quote = d;
            } else if (d == QLatin1Char('>')) {
                break;
            }
            ++at;
        }
        if (at >= size)
            break;
        i = at + 1;
        flushText();

        if (!closing && (name == QLatin1String("script") || name == QLatin1String("style")
                         || name == QLatin1String("title") || name == QLatin1String("textarea"))) {
            // Their content is no text of the note.
            const int end = note.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
            const int close = end < 0 ? -1 : note.indexOf(QLatin1Char('>'), end);
            i = close < 0 ? size : close + 1;
            continue;
        }
        if (name == QLatin1String("br")) {
            out.lineBreak();
        } else if (name == QLatin1String("b") || name == QLatin1String("strong")) {
            out.format(Writer::Bold, !closing);
        } else if (name == QLatin1String("i") || name == QLatin1String("em") || name == QLatin1String("cite")) {
            out.format(Writer::Italic, !closing);
        } else if (name == QLatin1String("u") || name == QLatin1String("ins")) {
            out.format(Writer::Underline, !closing);
        } else if (name == QLatin1String("ul") || name == QLatin1String("ol")) {
            if (closing)
                out.closeList();
            else
                out.openList(name == QLatin1String("ol"));
        } else if (name == QLatin1String("li")) {
            if (closing)
                out.closeBlock();
            else
                out.item();
        } else if (name.size() == 2 && name.at(0) == QLatin1Char('h') && name.at(1) >= QLatin1Char('1')
                   && name.at(1) <= QLatin1Char('6')) {
            // A heading is a bold paragraph of the usual size.
            out.heading(!closing);
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            if (!closing)
                out.text(QStringLiteral(" "));
        } else {
            static const char *const blocks[] = {"p",     "div",     "tr",     "table",  "blockquote", "pre",
                                                 "center", "section", "article", "header", "footer",     "hr",
                                                 "dl",    "dt",      "dd",     "address", "body",       "html"};
            for (const char *block : blocks) {
                if (name == QLatin1String(block)) {
                    out.closeBlock();
                    break;
                }
            }
        }
    }
    flushText();
    return out.finish();
}

bool ReleaseNote::looksLikeMarkup(const QString &note)
{
    // A tag of the subset, a block the subset keeps the text of, or a
    // comment, anywhere in the note: a first line of plain text or an
    // unknown tag in front does not make the rest plain.
    static const char *const names[] = {"p",  "br", "b",  "i",     "u",     "ul",  "ol",     "li",    "h1",
                                        "h2", "h3", "h4", "h5",    "h6",    "em",  "strong", "div",   "html",
                                        "body", "table", "tr", "td", "font", "a",  "span",   "img",   "head",
                                        "pre", "hr", "center", "blockquote", "ins", "cite", "title", "style"};
    const int size = note.size();
    for (int i = note.indexOf(QLatin1Char('<')); i >= 0 && i + 1 < size; i = note.indexOf(QLatin1Char('<'), i + 1)) {
        int at = i + 1;
        if (note.at(at) == QLatin1Char('!'))
            return note.midRef(at, 3) == QLatin1String("!--") || note.midRef(at, 8).compare(QLatin1String("!doctype"), Qt::CaseInsensitive) == 0;
        if (note.at(at) == QLatin1Char('/'))
            ++at;
        const int start = at;
        while (at < size && at - start <= 10 && isNameChar(note.at(at)))
            ++at;
        if (at == start || at >= size || !isLetter(note.at(start)))
            continue;
        const QChar after = note.at(at);
        if (after != QLatin1Char('>') && after != QLatin1Char('/') && !after.isSpace())
            continue;
        const QString name = note.mid(start, at - start).toLower();
        for (const char *known : names) {
            if (name == QLatin1String(known))
                return true;
        }
    }
    return false;
}

QString ReleaseNote::shortened(const QString &note, int maxLength)
{
    if (note.size() <= maxLength)
        return note;
    // Cut at the last space of the kept part when there is one not too far
    // back, never inside a surrogate pair, and marked as cut.
    int cut = maxLength - 1;
    if (cut > 0 && note.at(cut).isLowSurrogate())
        --cut;
    const int space = note.lastIndexOf(QLatin1Char(' '), cut);
    if (space > 0 && cut - space < 200)
        cut = space;
    return note.left(cut) + QChar(0x2026);
}
