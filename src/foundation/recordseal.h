#pragma once

#include "vyrkey.h"

#include <QByteArray>

#include <memory>
#include <mutex>

namespace Brendle {

// Authenticated encryption of small records kept beside a vault's indexes
// (AES-256-GCM). The key is derived from the vault key for this use alone,
// so a sealed record never shares a key stream with the vault's files. The
// associated bytes (a record's place in its file) are covered by the tag
// without being stored in the sealed bytes.
class RecordSeal
{
public:
    explicit RecordSeal(const VYRKey &vaultKey);
    ~RecordSeal();
    RecordSeal(const RecordSeal &other);
    RecordSeal &operator=(const RecordSeal &other);

    static constexpr int NonceSize = 12;
    static constexpr int TagSize = 16;
    static constexpr int Overhead = NonceSize + TagSize;

    bool isValid() const { return m_key.length() == 32; }
    // nonce, ciphertext, tag; empty when no random nonce could be had or
    // the cipher failed.
    QByteArray seal(const QByteArray &plain, const QByteArray &associated) const;
    // False when the bytes were not sealed with this key and these
    // associated bytes (or were changed since).
    bool open(const QByteArray &sealed, const QByteArray &associated, QByteArray *plain) const;

private:
    // The cipher with its key schedule, set up once: an fsync through the
    // drive seals an entry and should not pay for looking the cipher up
    // and expanding the key each time. One call at a time uses them.
    struct Contexts;
    Contexts *contexts() const;

    // On the key pages, as the vault key it comes from; copies share it.
    VYRKey m_key;
    mutable std::mutex m_mutex;
    mutable std::unique_ptr<Contexts> m_contexts;
};

} // namespace Brendle
