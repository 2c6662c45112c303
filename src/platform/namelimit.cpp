/*
 * Counts the UTF-8 bytes of names and tests names and slash-separated paths against a level of
 * rules. nameFault looks at the characters first and the length last; pathFault runs it on one
 * step of a path after another and stops at the first fault. pathNamesFit walks a path the same
 * way but asks about size alone.
 */
#include "namelimit.h"

#include <QString>

namespace Brendle {

int utf8NameBytes(QStringView name)
{
    int bytes = 0;
    const int n = int(name.size());
    for (int i = 0; i < n; ++i) {
        const ushort u = name.at(i).unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            // The low half is skipped as well; counted again as a lone half it would make the pair
            // 7 bytes instead of 4.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

bool fitsNameLimit(QStringView name, int maxBytes)
{
    // Three bytes at most per unit: only a long name needs counting.
    if (name.size() * 3 <= maxBytes)
        return true;
    return utf8NameBytes(name) <= maxBytes;
}

NameFault nameFault(QStringView name, NameRules rules, int maxBytes)
{
    if (name.isEmpty())
        return NameFault::Empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return NameFault::DotName;
    bool dotsOnly = true;
    bool portable = true;
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '/':
            return NameFault::Separator;
        case 0:
            return NameFault::Nul;
        // Noted rather than returned, so that a "/" or NUL further on is still the fault reported:
        // "a:b/c" gives Separator under every level.
        case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            portable = false;
            break;
        default:
            break;
        }
        dotsOnly = dotsOnly && c == QLatin1Char('.');
    }
    if (rules == NameRules::Shape)
        return NameFault::None;
    if (rules == NameRules::Portable && (!portable || dotsOnly))
        return NameFault::NotPortable;
    return fitsNameLimit(name, maxBytes) ? NameFault::None : NameFault::TooLong;
}

NameFault pathFault(QStringView path, NameRules rules, int maxNames)
{
    int names = 0;
    qsizetype start = 0;
    for (;;) {
        if (++names > maxNames)
            return NameFault::TooDeep;
        const qsizetype slash = path.indexOf(QLatin1Char('/'), start);
        // Without a further slash the length is -1, which takes the rest. "a/" therefore ends in
        // an empty step and gives Empty.
        const NameFault fault = nameFault(path.mid(start, slash < 0 ? -1 : slash - start), rules);
        if (fault != NameFault::None)
            return fault;
        if (slash < 0)
            return NameFault::None;
        start = slash + 1;
    }
}

bool pathNamesFit(QStringView path)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), start);
        if (!fitsNameLimit(path.mid(start, slash < 0 ? -1 : slash - start)))
            return false;
        if (slash < 0)
            return true;
        start = slash + 1;
    }
}

} // namespace Brendle
