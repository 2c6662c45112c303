#include "secrettext.h"

#include <openssl/crypto.h>

namespace SecretText {

void overwrite(const QString &text)
{
    // const_cast: written for every sharer on purpose, without the detach
    // that data() would make (which copies the secret first).
    QStringData *d = const_cast<QString &>(text).data_ptr();
    if (!d || d->ref.isStatic() || d->alloc == 0)
        return;
    OPENSSL_cleanse(d->data(), size_t(d->alloc) * sizeof(ushort));
}

void wipe(QString &text)
{
    overwrite(text);
    text = QString();
}

QString detachedCopy(const QString &text)
{
    return QString(text.constData(), text.size());
}

} // namespace SecretText
