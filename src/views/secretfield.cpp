#include "secretfield.h"

#include "secrettext.h"

#include <QLineEdit>

namespace SecretField {

void wipe(QLineEdit *edit)
{
    if (!edit)
        return;
    QString text = edit->text(); // shares the field's own buffer
    const int length = text.size();
    SecretText::overwrite(text);
    if (length > 0) {
        // Removing a fill of the same length writes one undo step per
        // character over the steps the typing left.
        edit->setText(QString(length, QLatin1Char(' ')));
        edit->clear();
    }
    edit->setText(QString());
    SecretText::wipe(text);
}

} // namespace SecretField
