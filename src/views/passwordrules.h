#pragma once

#include <QString>

// The rules a new password is held to, usable wherever one is chosen. Each
// is true when what it looks for occurs anywhere in the text.
bool passwordHasDigit(const QString &password);
bool passwordHasLower(const QString &password);
bool passwordHasUpper(const QString &password);
// One of ; , : _ = + | / ? ^ & ! . @ $ # * ( ) % ~ < > { }. The hyphen, the
// backslash, brackets and quotes do not count.
bool passwordHasSpecial(const QString &password);
// Some UTF-16 unit above 127; false for an empty text.
bool passwordHasNonAscii(const QString &password);
// The hint is kept in the clear and shown to whoever asks at the login
// page: it reveals the password when it holds it, in any letter case (the
// password's letters are ASCII, and "HUNTER2" gives "hunter2" away).
bool hintRevealsPassword(const QString &password, const QString &hint);
// What length of password the key derivation needs, shown beside the rules
// wherever a password is chosen.
QString passwordLengthAdvice();
