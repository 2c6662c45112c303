#include "passwordrules.h"

#include <QRegExp>

namespace {
bool matches(const QString &pattern, const QString &text)
{
    QRegExp rx(pattern, Qt::CaseSensitive);
    return rx.indexIn(text) != -1;
}
} // namespace

bool passwordHasDigit(const QString &password)
{
    return matches(QStringLiteral("(.*[0-9].*)"), password);
}

bool passwordHasLower(const QString &password)
{
    return matches(QStringLiteral("(.*[a-z].*)"), password);
}

bool passwordHasUpper(const QString &password)
{
    return matches(QStringLiteral("(.*[A-Z].*)"), password);
}

bool passwordHasSpecial(const QString &password)
{
    // ",-," is a range from the comma to the comma, and "\," an escaped
    // comma, so neither the hyphen nor the backslash is in the class.
    return matches(QStringLiteral("(.*[;,:,-,_,=,+,\\,|,/,?,^,&,!,.,@,$,#,*,(,),%,~,<,>,{,}].*)"),
                   password);
}

bool passwordHasNonAscii(const QString &password)
{
    for (const QChar c : password) {
        if (c.unicode() > 127)
            return true;
    }
    return false;
}
