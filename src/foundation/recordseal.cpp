/*
 * Derives a key of its own from a vault key and uses it to encrypt and authenticate small records
 * with AES-256-GCM. The constructor turns the vault key into m_key, and a failed derivation leaves
 * an empty key that seal and open refuse. The two cipher contexts are prepared by the first call
 * that needs them and reused afterwards under m_mutex. What seal writes, a nonce, the ciphertext
 * and a tag in one array, is what open takes apart again with the same associated bytes.
 */
#include "recordseal.h"

#include "vyrcrypto.h"
#include "vyrkey.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

namespace Brendle {

namespace {
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX *)>;

// Can hold null when the allocation fails; contexts() tests for that before it uses either
// context.
CipherCtx newCtx()
{
    return CipherCtx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
}

// data() detaches an array that is shared, so the bytes are overwritten in place just for a sole
// holder. open calls this while its buffer has no other holder.
void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
}
} // namespace

// The key starts empty and is replaced when the HMAC gives 32 bytes, so after any failure
// isValid() is false and no record can be sealed or opened.
RecordSeal::RecordSeal(const VYRKey &vaultKey) : m_key(VYRKey::fromBytes(QByteArray()))
{
    // The label is the HMAC message, 28 bytes without its closing zero. Another label gives
    // another key, and records sealed before could no longer be opened.
    static const char label[] = "vault record journal seal v1";
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // HMAC reads the vault key where it lies: no copy of it is made.
    if (vaultKey.length() > 0
        && HMAC(EVP_sha256(), vaultKey.data(), vaultKey.length(), reinterpret_cast<const unsigned char *>(label),
                sizeof(label) - 1, out, &length)
        && length == 32)
        m_key = VYRKey::fromBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(out), 32));
    // Runs on the failing path too, so derived bytes do not stay on the stack.
    OPENSSL_cleanse(out, sizeof(out));
}

// One context for each direction, since a context is set up either to encrypt or to decrypt; a
// seal followed by an open then needs no new key schedule.
struct RecordSeal::Contexts
{
    CipherCtx encrypt = newCtx();
    CipherCtx decrypt = newCtx();
};

// Call with m_mutex held and a key of 32 bytes, as seal and open do: m_contexts is read and filled
// here without a lock of its own. Null means that the setup failed.
RecordSeal::Contexts *RecordSeal::contexts() const
{
    if (m_contexts)
        return m_contexts.get();
    std::unique_ptr<Contexts> c(new Contexts);
    const unsigned char *key = m_key.data();
    // The order counts: the cipher is chosen first, then its nonce length, and the key last. No
    // nonce is given yet; each message brings its own.
    if (!c->encrypt || !c->decrypt
        || EVP_EncryptInit_ex(c->encrypt.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c->encrypt.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(c->encrypt.get(), nullptr, nullptr, key, nullptr) != 1
        || EVP_DecryptInit_ex(c->decrypt.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c->decrypt.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(c->decrypt.get(), nullptr, nullptr, key, nullptr) != 1)
        return nullptr;
    // Stored after all steps have succeeded. After a failure the half-made pair is freed and the
    // next call tries again from the start.
    m_contexts = std::move(c);
    return m_contexts.get();
}

// The key's bytes are overwritten by the last copy of it; the cipher
// contexts overwrite their key schedules when they are freed.
RecordSeal::~RecordSeal() = default;

// Takes over the key alone. The copy has its own mutex and builds its own contexts at first use,
// so the two objects do not wait for each other.
RecordSeal::RecordSeal(const RecordSeal &other) : m_key(other.m_key) {}

RecordSeal &RecordSeal::operator=(const RecordSeal &other)
{
    if (this != &other) {
        // Waits for a cipher call running on this object, whose context would otherwise be freed
        // under it.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_contexts.reset(); // set up for the old key
        m_key = other.m_key;
    }
    return *this;
}

// A success gives at least Overhead bytes, also for an empty plain, so an empty result means
// failure.
QByteArray RecordSeal::seal(const QByteArray &plain, const QByteArray &associated) const
{
    if (!isValid())
        return QByteArray();
    // For 5 plain bytes this is 12 + 5 + 16 = 33: nonce at 0, ciphertext at 12, tag at 17. GCM
    // does not pad, so the ciphertext is as long as the plain text.
    QByteArray out(NonceSize + plain.size() + TagSize, Qt::Uninitialized);
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    // The nonce is made in its final place. GCM must not see the same nonce twice under one key,
    // hence a new one for each call and no result without one.
    if (!VYRCrypto::nonceBytes(bytes, NonceSize))
        return QByteArray();
    const std::lock_guard<std::mutex> lock(m_mutex);
    Contexts *c = contexts();
    EVP_CIPHER_CTX *ctx = c ? c->encrypt.get() : nullptr;
    int n = 0, tail = 0;
    // A new nonce on the prepared key starts a new message.
    if (!ctx || EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes) != 1
        || (!associated.isEmpty()
            && EVP_EncryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char *>(associated.constData()),
                                 associated.size())
                   != 1)
        || EVP_EncryptUpdate(ctx, bytes + NonceSize, &n, reinterpret_cast<const unsigned char *>(plain.constData()),
                             plain.size())
               != 1
        || EVP_EncryptFinal_ex(ctx, bytes + NonceSize + n, &tail) != 1 || n + tail != plain.size()
        || EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, TagSize, bytes + NonceSize + plain.size()) != 1)
        return QByteArray();
    return out;
}

// On failure *plain keeps what it held.
bool RecordSeal::open(const QByteArray &sealed, const QByteArray &associated, QByteArray *plain) const
{
    if (!isValid() || sealed.size() < Overhead)
        return false;
    // Not negative after the check above; 28 sealed bytes are a valid empty record.
    const int length = sealed.size() - Overhead;
    const auto *bytes = reinterpret_cast<const unsigned char *>(sealed.constData());
    QByteArray out(length, Qt::Uninitialized);
    auto *target = reinterpret_cast<unsigned char *>(out.data());
    int n = 0, tail = 0;
    unsigned char tag[TagSize];
    memcpy(tag, bytes + NonceSize + length, TagSize);
    const std::lock_guard<std::mutex> lock(m_mutex);
    Contexts *c = contexts();
    EVP_CIPHER_CTX *ctx = c ? c->decrypt.get() : nullptr;
    // The associated bytes go in before the ciphertext, with a null output because they yield no
    // text. The tag is compared in EVP_DecryptFinal_ex, so it has to be set before that call.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes) == 1
                    && (associated.isEmpty()
                        || EVP_DecryptUpdate(ctx, nullptr, &n,
                                             reinterpret_cast<const unsigned char *>(associated.constData()),
                                             associated.size())
                               == 1)
                    && EVP_DecryptUpdate(ctx, target, &n, bytes + NonceSize, length) == 1
                    && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, TagSize, tag) == 1
                    && EVP_DecryptFinal_ex(ctx, target + n, &tail) == 1 && n + tail == length;
    if (!ok) {
        // The text was decrypted before the tag was checked, so on a mismatch out holds
        // unauthenticated bytes that must not reach the caller.
        wipe(out);
        return false;
    }
    *plain = out;
    return true;
}

} // namespace Brendle
