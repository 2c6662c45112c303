#pragma once

#include <QString>

// The six rules a new master password must meet on the first-run wizard's
// password page. The character tests are the same ones the change-password
// dialog applies; they are kept here as plain functions of the text so both
// places can share one implementation.
struct FirstRunPasswordRules
{
    bool length = false;  // more than 6 UTF-16 code units
    bool upperLower = false;
    bool digit = false;
    bool special = false; // one of ; , : _ = + | / ? ^ & ! . @ $ # * ( ) % ~ < > { }
    bool match = false;   // password and confirmation equal, case-sensitive
    bool ascii = true;    // no code unit above 127

    bool allMet() const { return length && upperLower && digit && special && match && ascii; }

    // The rules of password p with confirmation r, as the password field's
    // handler sees them (two empty fields match).
    static FirstRunPasswordRules evaluate(const QString &p, const QString &r);

    static bool hasLower(const QString &p);
    static bool hasUpper(const QString &p);
    static bool hasDigit(const QString &p);
    static bool hasSpecial(const QString &p);
    static bool hasNonAscii(const QString &p);
};
