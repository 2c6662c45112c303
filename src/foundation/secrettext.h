#pragma once

#include <QString>

// Passwords held as text: overwritten before their memory is given back,
// as the key storage is. Implicit sharing means every copy of a password
// made by assignment uses one buffer; these functions write over that
// buffer itself, so the field, the copies and the text they came from are
// all overwritten at once.
namespace SecretText {

// Writes zeros over the characters (the whole buffer, also what lies past
// the end after a shortening) of text and of every string that shares them.
// Literals and raw data, which the string does not own, are left alone.
void overwrite(const QString &text);

// Overwrites text, then empties it.
void wipe(QString &text);

// A copy with a buffer of its own: for text that goes on living after the
// owner of the original overwrites it.
QString detachedCopy(const QString &text);

} // namespace SecretText
