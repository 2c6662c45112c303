#include "passwordrules.h"

#include <QCoreApplication>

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

bool hintRevealsPassword(const QString &password, const QString &hint)
{
    return !password.isEmpty() && hint.contains(password, Qt::CaseInsensitive);
}

QString passwordLengthAdvice()
{
    // About a thousand MD5 digests per guess: one graphics card tries some
    // hundred million guesses a second, so 94^7 is days and 94^12 is ages.
    return QCoreApplication::translate(
        "PasswordRules",
        "With this key derivation a password needs at least 12 characters chosen at random, or five "
        "random words.");
}
