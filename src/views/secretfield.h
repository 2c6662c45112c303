#pragma once

class QLineEdit;

namespace SecretField {

// Empties a password field so that nothing of the password stays in
// memory: its text (and every copy that shares it) is overwritten in
// place, and the undo history, which keeps each typed character, is
// written over with as many fill characters.
void wipe(QLineEdit *edit);

} // namespace SecretField
