#include "firstrunpasswordrules.h"

#include <QRegExp>

namespace {

bool matchesSomewhere(const QString &pattern, const QString &text)
{
    // QRegExp syntax on purpose: in this class ",-," is a range from comma to
    // comma and "\," an escaped comma, so neither the hyphen nor the
    // backslash counts as special.
    const QRegExp expression(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    return expression.indexIn(text) >= 0;
}

} // namespace

bool FirstRunPasswordRules::hasLower(const QString &p)
{
    return matchesSomewhere(QStringLiteral("(.*[a-z].*)"), p);
}

bool FirstRunPasswordRules::hasUpper(const QString &p)
{
    return matchesSomewhere(QStringLiteral("(.*[A-Z].*)"), p);
}

bool FirstRunPasswordRules::hasDigit(const QString &p)
{
    return matchesSomewhere(QStringLiteral("(.*[0-9].*)"), p);
}

bool FirstRunPasswordRules::hasSpecial(const QString &p)
{
    return matchesSomewhere(
        QStringLiteral("(.*[;,:,-,_,=,+,\\,|,/,?,^,&,!,.,@,$,#,*,(,),%,~,<,>,{,}].*)"), p);
}

bool FirstRunPasswordRules::hasNonAscii(const QString &p)
{
    for (const QChar c : p) {
        if (c.unicode() > 127)
            return true;
    }
    return false;
}

FirstRunPasswordRules FirstRunPasswordRules::evaluate(const QString &p, const QString &r)
{
    FirstRunPasswordRules rules;
    rules.length = p.size() > 6;
    rules.upperLower = hasLower(p) && hasUpper(p);
    rules.digit = hasDigit(p);
    rules.special = hasSpecial(p);
    rules.match = p == r;
    rules.ascii = !hasNonAscii(p);
    return rules;
}
