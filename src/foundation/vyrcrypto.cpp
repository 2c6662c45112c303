#include "vyrcrypto.h"

#include "aesvector.h"
#include "fileutils.h"
#include "memoryguard.h"
#include "vyrkey.h"
#include "vyrlogger.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QtEndian>

#include <atomic>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <cstring>
#include <memory>

#include <pthread.h>

VYRCipherProps::VYRCipherProps(int id)
{
    switch (id) {
    case 1: name = QStringLiteral("AES128"); bits = 128; break;
    case 2: name = QStringLiteral("AES256"); bits = 256; break;
    case 3: name = QStringLiteral("AES512"); bits = 512; break;
    case 4: name = QStringLiteral("AES1024"); bits = 1024; break;
    default:
        LOG_E << "unknown cipher" << id;
        bits = 0;
        break;
    }
}

namespace {

struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

const EVP_CIPHER *fetched(const char *name)
{
    // Fetched once; EVP_CIPHER objects are immutable and shared by all threads.
    EVP_CIPHER *cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    if (!cipher) {
        LOG_F << "cannot load cipher" << name;
        std::abort();
    }
    return cipher;
}

const EVP_CIPHER *aesEcb()
{
    static const EVP_CIPHER *c = fetched("AES-128-ECB");
    return c;
}

const EVP_CIPHER *aesCtr()
{
    static const EVP_CIPHER *c = fetched("AES-128-CTR");
    return c;
}

// Blocks of the tweaked keystream made per counter-mode call: 16 KiB, which
// stays in the first-level cache beside the data it is applied to.
constexpr int kRunBlocks = 1024;

const unsigned char *zeroBlocks()
{
    alignas(64) static const unsigned char zeros[kRunBlocks * 16] = {};
    return zeros;
}

// A key setup may leave copies of the key in stack frames (registers
// spilled across the library's call, locals it does not clear); they would
// outlive a lock, and the thread too, in its cached stack. Called right
// after the setup returns, this overwrites the stack below the caller.
constexpr size_t kScrubBytes = 16384;

__attribute__((noinline)) void scrubStackBelow()
{
    unsigned char area[kScrubBytes];
    OPENSSL_cleanse(area, sizeof area);
}

// Cipher contexts of the calling thread, keyed with the K_0 they were last
// set up with: the key schedule is computed once per thread and key, and no
// context is ever used by two threads.
struct ThreadCiphers
{
    CipherCtx ecb{EVP_CIPHER_CTX_new()};
    CipherCtx ctr{EVP_CIPHER_CTX_new()};
    CipherCtx ctr2{EVP_CIPHER_CTX_new()};
    unsigned char ecbKey[16] = {};
    unsigned char ctrKey[16] = {};
    unsigned char ctr2Key[16] = {};
    bool ecbReady = false;
    bool ctrReady = false;
    bool ctr2Ready = false;
    // Keystream of the tweaked counters of one run (file scheme, L > 1),
    // and the counters of a small buffer, wiped with the key schedules they
    // live beside.
    alignas(64) unsigned char stream[kRunBlocks * 16];
    alignas(64) unsigned char counters[kRunBlocks * 16];

    ~ThreadCiphers()
    {
        guard.leave();
        wipe();
    }

    // Resetting a context frees its schedule through OpenSSL's clearing free.
    void wipe()
    {
        EVP_CIPHER_CTX_reset(ecb.get());
        EVP_CIPHER_CTX_reset(ctr.get());
        EVP_CIPHER_CTX_reset(ctr2.get());
        ecbReady = ctrReady = ctr2Ready = false;
        OPENSSL_cleanse(ecbKey, sizeof ecbKey);
        OPENSSL_cleanse(ctrKey, sizeof ctrKey);
        OPENSSL_cleanse(ctr2Key, sizeof ctr2Key);
        OPENSSL_cleanse(stream, sizeof stream);
        OPENSSL_cleanse(counters, sizeof counters);
    }

    EVP_CIPHER_CTX *ecbFor(const unsigned char *k0)
    {
        if (!ecbReady || std::memcmp(ecbKey, k0, 16) != 0) {
            setUp(ecb.get(), aesEcb(), ecbKey, k0, nullptr);
            EVP_CIPHER_CTX_set_padding(ecb.get(), 0);
            ecbReady = true;
            scrubStackBelow();
        }
        return ecb.get();
    }

    EVP_CIPHER_CTX *ctrFor(const unsigned char *k0, const unsigned char *iv)
    {
        return counterMode(ctr.get(), ctrKey, &ctrReady, k0, iv);
    }

    // A second counter-mode context, so that the plain counters of the
    // file scheme stream on while the tweaked ones start run after run.
    EVP_CIPHER_CTX *tweakedCtrFor(const unsigned char *k0, const unsigned char *iv)
    {
        return counterMode(ctr2.get(), ctr2Key, &ctr2Ready, k0, iv);
    }

private:
    static EVP_CIPHER_CTX *counterMode(EVP_CIPHER_CTX *ctx, unsigned char *key, bool *ready,
                                       const unsigned char *k0, const unsigned char *iv)
    {
        if (*ready && std::memcmp(key, k0, 16) == 0) {
            if (EVP_EncryptInit_ex2(ctx, nullptr, nullptr, iv, nullptr) != 1) {
                LOG_F << "cannot set up AES";
                std::abort();
            }
            return ctx;
        }
        setUp(ctx, aesCtr(), key, k0, iv);
        *ready = true;
        scrubStackBelow();
        return ctx;
    }

    // A new key schedule, and k0 kept beside it. Never inlined: whatever the
    // setup leaves of the key on the stack lies in this frame or below,
    // where the caller's scrub reaches it.
    __attribute__((noinline)) static void setUp(EVP_CIPHER_CTX *ctx, const EVP_CIPHER *cipher,
                                                unsigned char *stored, const unsigned char *k0,
                                                const unsigned char *iv)
    {
        if (EVP_EncryptInit_ex2(ctx, cipher, k0, iv, nullptr) != 1) {
            LOG_F << "cannot set up AES";
            std::abort();
        }
        std::memcpy(stored, k0, 16);
    }

public:
    MemoryGuard::KeyCache guard{this, [](void *self) { static_cast<ThreadCiphers *>(self)->wipe(); }};
};

ThreadCiphers &threadCiphers()
{
    thread_local ThreadCiphers ciphers;
    return ciphers;
}

inline void putBE64(unsigned char *out, quint64 v)
{
    for (int i = 7; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(v & 0xff);
        v >>= 8;
    }
}

inline void xorBytes(unsigned char *dst, const unsigned char *src, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 a, b;
        std::memcpy(&a, dst + i, 8);
        std::memcpy(&b, src + i, 8);
        a ^= b;
        std::memcpy(dst + i, &a, 8);
    }
    for (; i < n; ++i)
        dst[i] ^= src[i];
}

inline void xor16(unsigned char *dst, const unsigned char *src)
{
    quint64 a[2], b[2];
    std::memcpy(a, dst, 16);
    std::memcpy(b, src, 16);
    a[0] ^= b[0];
    a[1] ^= b[1];
    std::memcpy(dst, a, 16);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same two blocks at a time in 256-bit registers, where the processor
// has them: tm's low bit only swaps the halves of a source pair.
__attribute__((target("avx2"))) void xorPermutedAvx2(unsigned char *__restrict dst,
                                                     const unsigned char *__restrict src,
                                                     quint64 n, quint64 tm)
{
    const bool swap = (tm & 1) != 0;
    const quint64 pairBase = tm & ~quint64(1);
    for (quint64 i = 0; i < n; i += 2) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + 16 * (i ^ pairBase)));
        if (swap)
            s = _mm256_permute2x128_si256(s, s, 1);
        auto *d = reinterpret_cast<__m256i *>(dst + 16 * i);
        _mm256_storeu_si256(d, _mm256_xor_si256(_mm256_loadu_si256(d), s));
    }
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// dst block i ^= src block (i ^ tm), for n blocks. Four blocks at a time:
// tm's two low bits only reorder the four source blocks of a group.
void xorPermuted(unsigned char *__restrict dst, const unsigned char *__restrict src, quint64 n,
                 quint64 tm)
{
    quint64 i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (n >= 2 && hasAvx2()) {
        xorPermutedAvx2(dst, src, n, tm);
        return;
    }
#endif
#ifdef __SSE2__
    const quint64 lo = tm & 3;
    for (; i + 4 <= n; i += 4) {
        const unsigned char *group = src + 16 * (i ^ (tm & ~quint64(3)));
        auto *d = reinterpret_cast<__m128i *>(dst + 16 * i);
        const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(group + 16 * (0 ^ lo)));
        const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(group + 16 * (1 ^ lo)));
        const __m128i s2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(group + 16 * (2 ^ lo)));
        const __m128i s3 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(group + 16 * (3 ^ lo)));
        _mm_storeu_si128(d, _mm_xor_si128(_mm_loadu_si128(d), s0));
        _mm_storeu_si128(d + 1, _mm_xor_si128(_mm_loadu_si128(d + 1), s1));
        _mm_storeu_si128(d + 2, _mm_xor_si128(_mm_loadu_si128(d + 2), s2));
        _mm_storeu_si128(d + 3, _mm_xor_si128(_mm_loadu_si128(d + 3), s3));
    }
#endif
    for (; i < n; ++i)
        xor16(dst + 16 * i, src + 16 * (i ^ tm));
}

constexpr int kChunk = 1 << 20; // bytes per EVP call, well inside its int length

// Plain AES-128-CTR from the block of `position` with the given 8-byte counter
// prefix; the counter increments as one 128-bit big-endian number.
void ctrPass(const unsigned char *in, unsigned char *buf, qint64 len, qint64 position,
             const unsigned char *prefix, const unsigned char *k0)
{
    unsigned char iv[16];
    std::memcpy(iv, prefix, 8);
    putBE64(iv + 8, quint64(position) >> 4);
    EVP_CIPHER_CTX *ctx = threadCiphers().ctrFor(k0, iv);
    int outl = 0;
    const int skip = int(position & 15);
    if (skip) {
        unsigned char filler[16] = {};
        EVP_EncryptUpdate(ctx, filler, &outl, filler, skip);
        OPENSSL_cleanse(filler, sizeof filler);
    }
    while (len > 0) {
        const int n = int(qMin<qint64>(len, kChunk));
        EVP_EncryptUpdate(ctx, buf, &outl, in, n);
        in += n;
        buf += n;
        len -= n;
    }
}

int layersOf(int cipherId)
{
    if (!VYRCipherProps::isValidId(cipherId)) {
        VYRCipherProps props(cipherId); // logs the unknown id
        return 0;
    }
    return VYRCipherProps(cipherId).layers();
}

} // namespace

void VYRCrypto::keystreamBlock(const unsigned char counter[16], unsigned char out[16],
                               const VYRKey &key, int layers)
{
    const unsigned char *k = key.data();
    ThreadCiphers &tc = threadCiphers();
    std::lock_guard<std::mutex> hold(tc.guard.lock());
    EVP_CIPHER_CTX *ecb = tc.ecbFor(k);
    int outl = 0;
    if (layers <= 1) {
        EVP_EncryptUpdate(ecb, out, &outl, counter, 16);
        return;
    }
    const int last = qMin(layers, 8) - 1;
    unsigned char in[32];
    std::memcpy(in, counter, 16);
    std::memcpy(in + 16, counter, 16);
    xorBytes(in + 16, k + 16 * last, 16);
    unsigned char ks[32];
    EVP_EncryptUpdate(ecb, ks, &outl, in, 32);
    std::memcpy(out, ks, 16);
    xorBytes(out, ks + 16, 16);
    OPENSSL_cleanse(ks, sizeof ks);
}

int VYRCrypto::encryptBuffer(char *buf, int len, qint64 position, const char *nonce, int cipherId,
                             VYRKey *key)
{
    if (!key)
        return -1;
    return applyFileScheme(buf, len, position, nonce, cipherId, *key);
}

int VYRCrypto::decryptBuffer(char *buf, int len, qint64 position, const char *nonce, int cipherId,
                             VYRKey *key)
{
    return encryptBuffer(buf, len, position, nonce, cipherId, key);
}

int VYRCrypto::applyFileScheme(char *buffer, qint64 len, qint64 position, const char *nonce,
                               int cipherId, const VYRKey &key)
{
    return applyFileScheme(buffer, buffer, len, position, nonce, cipherId, key);
}

int VYRCrypto::applyFileScheme(const char *input, char *buffer, qint64 len, qint64 position,
                               const char *nonce, int cipherId, const VYRKey &key)
{
    if (len <= 0)
        return 0;
    if (cipherId == 0) {
        if (input != buffer)
            std::memmove(buffer, input, size_t(len));
        return 0;
    }
    const int layers = layersOf(cipherId);
    if (layers == 0 || position < 0)
        return -1;
    auto *buf = reinterpret_cast<unsigned char *>(buffer);
    const auto *in = reinterpret_cast<const unsigned char *>(input);
    const unsigned char *k = key.data();
    ThreadCiphers &tc = threadCiphers();

    // Positions are non-negative 64-bit numbers, so the block number stays
    // below 2^60 and the carry out of byte 8 that the scheme drops never
    // arises: counter mode over the whole block gives the same bytes.
    if (layers == 1) {
        std::lock_guard<std::mutex> hold(tc.guard.lock());
        ctrPass(in, buf, len, position, reinterpret_cast<const unsigned char *>(nonce), k);
        return 0;
    }

    // Two AES blocks per 16 bytes. E(C(j)) over consecutive blocks is plain
    // counter mode on the buffer. The second counter C(j) ^ K_{L-1} keeps
    // the tweaked nonce in its first half and holds j ^ t in its second (t
    // the last eight tweak bytes read big-endian). Over an aligned run of
    // 2^k blocks, j ^ t visits the aligned run of the same size starting at
    // (first ^ t) with its low k bits cleared, only in another order: one
    // counter-mode pass over that run gives every block needed, and block j
    // takes keystream block (j - first) ^ (t mod 2^k).
    const unsigned char *tweak = k + 16 * (layers - 1);
    const quint64 t = qFromBigEndian<quint64>(tweak + 8);
    unsigned char iv2[16];
    for (int i = 0; i < 8; ++i)
        iv2[i] = static_cast<unsigned char>(nonce[i] ^ tweak[i]);

    // Both counters of every block in registers and their keystream applied
    // as the data goes by, where the processor has AES on 256-bit registers.
    if (AesVector::enabled()) {
        AesVector::applyTwoCounters(in, buf, quint64(len), quint64(position),
                                    reinterpret_cast<const unsigned char *>(nonce), iv2, t, k);
        return 0;
    }

    std::lock_guard<std::mutex> hold(tc.guard.lock());
    int outl = 0;
    const int offset = int(position & 15);
    const quint64 firstBlock = quint64(position) >> 4;
    const quint64 endBlock = (quint64(position) + quint64(len) + 15) >> 4;
    const quint64 endByte = quint64(position) + quint64(len);
    unsigned char *stream = tc.stream;

    // Small buffers (header fields, small files): both counters of every
    // block in one call of the context keyed once per thread, as setting up
    // counter mode for each run would cost more than the blocks themselves.
    if (endBlock - firstBlock <= kRunBlocks / 2) {
        if (in != buf)
            std::memmove(buf, in, size_t(len));
        const quint64 blocks = endBlock - firstBlock;
        unsigned char *in = tc.counters;
        for (quint64 i = 0; i < blocks; ++i) {
            unsigned char *c = in + 32 * i;
            std::memcpy(c, nonce, 8);
            putBE64(c + 8, firstBlock + i);
            std::memcpy(c + 16, iv2, 8);
            putBE64(c + 24, (firstBlock + i) ^ t);
        }
        EVP_EncryptUpdate(tc.ecbFor(k), stream, &outl, in, int(blocks * 32));
        // Byte by byte up to the first block boundary and after the last;
        // whole blocks between.
        qint64 p = 0;
        quint64 at = quint64(offset);
        auto oneByte = [&] {
            const unsigned char *pair = stream + 32 * (at >> 4);
            buf[p++] ^= pair[at & 15] ^ pair[16 + (at & 15)];
            ++at;
        };
        while (p < len && (at & 15) != 0)
            oneByte();
        for (; p + 16 <= len; p += 16, at += 16) {
            const unsigned char *pair = stream + 32 * (at >> 4);
            xor16(buf + p, pair);
            xor16(buf + p, pair + 16);
        }
        while (p < len)
            oneByte();
        return 0;
    }

    unsigned char iv[16];
    std::memcpy(iv, nonce, 8);
    putBE64(iv + 8, quint64(position) >> 4);
    EVP_CIPHER_CTX *ctr = tc.ctrFor(k, iv);
    if (offset) {
        unsigned char filler[16] = {};
        EVP_EncryptUpdate(ctr, filler, &outl, filler, offset);
    }
    for (quint64 a = firstBlock; a < endBlock;) {
        // The largest aligned run that starts at a and stays inside.
        quint64 n = kRunBlocks;
        while ((a & (n - 1)) != 0 || a + n > endBlock)
            n >>= 1;
        const quint64 mask = n - 1;

        // This run's bytes of the buffer, first with the plain counters.
        const quint64 from = qMax(a * 16, quint64(position));
        const quint64 to = qMin((a + n) * 16, endByte);
        unsigned char *data = buf + (from - quint64(position));
        EVP_EncryptUpdate(ctr, data, &outl, in + (from - quint64(position)), int(to - from));

        putBE64(iv2 + 8, (a ^ t) & ~mask);
        EVP_CIPHER_CTX *ctr2 = tc.tweakedCtrFor(k, iv2);
        EVP_EncryptUpdate(ctr2, stream, &outl, zeroBlocks(), int(n * 16));
        const quint64 tm = t & mask;
        const quint64 runStart = a * 16;
        if (runStart >= quint64(position) && runStart + n * 16 <= endByte) {
            xorPermuted(buf + (runStart - quint64(position)), stream, n, tm);
        } else {
            // A run with the buffer's partial first or last block.
            for (quint64 i = 0; i < n; ++i) {
                const unsigned char *ks = stream + 16 * (i ^ tm);
                const quint64 blockStart = runStart + 16 * i;
                const quint64 lo = qMax(blockStart, quint64(position));
                const quint64 hi = qMin(blockStart + 16, endByte);
                for (quint64 p = lo; p < hi; ++p)
                    buf[p - quint64(position)] ^= ks[p - blockStart];
            }
        }
        a += n;
    }
    return 0;
}

void VYRCrypto::makeCounter(unsigned char counter[16], unsigned int *num, const char *nonce,
                            qint64 position, const unsigned char *keyBytes, int keyLength,
                            int layer)
{
    std::memcpy(counter, nonce, 8);
    if (layer > 0) {
        for (int b = 0; b < 8; ++b) {
            const int idx = 16 * layer + b;
            if (idx < keyLength && idx < VYRKey::Size)
                counter[b] ^= keyBytes[idx];
        }
    }
    putBE64(counter + 8, quint64(position) >> 4);
    if (num)
        *num = 0;
}

int VYRCrypto::applyContainerScheme(char *buffer, qint64 len, qint64 position, const char *nonce,
                                    int layers, const unsigned char *keyBytes, int keyLength)
{
    if (len <= 0)
        return 0;
    if (layers < 1 || layers > 8 || position < 0)
        return -1;
    unsigned char k0[16] = {};
    std::memcpy(k0, keyBytes, size_t(qBound(0, keyLength, 16)));
    auto *buf = reinterpret_cast<unsigned char *>(buffer);
    std::lock_guard<std::mutex> hold(threadCiphers().guard.lock());
    // All layers over one cache-sized piece before the next: a pass per
    // layer over a large buffer would fetch it from memory each time.
    constexpr qint64 kPiece = 64 * 1024;
    for (qint64 done = 0; done < len;) {
        const qint64 at = position + done;
        const qint64 n = qMin(len - done, kPiece - at % kPiece);
        for (int layer = layers - 1; layer >= 0; --layer) {
            unsigned char counter[16];
            unsigned int num = 0;
            makeCounter(counter, &num, nonce, at, keyBytes, keyLength, layer);
            ctrPass(buf + done, buf + done, n, at, counter, k0);
        }
        done += n;
    }
    OPENSSL_cleanse(k0, sizeof k0);
    return 0;
}

int VYRCrypto::applyContainerScheme(char *buf, qint64 len, qint64 position, const char *nonce,
                                    int cipherId, const VYRKey &key)
{
    const int layers = layersOf(cipherId);
    if (layers == 0)
        return -1;
    return applyContainerScheme(buf, len, position, nonce, layers, key.data(), VYRKey::Size);
}

namespace {
std::atomic<VYRCrypto::RandomSource> g_randomSource{nullptr};
}

bool VYRCrypto::randomBytes(void *out, int len)
{
    if (len <= 0)
        return true;
    if (RandomSource source = g_randomSource.load())
        return source(static_cast<unsigned char *>(out), len);
    return RAND_bytes(static_cast<unsigned char *>(out), len) == 1;
}

void VYRCrypto::setRandomSource(RandomSource source)
{
    g_randomSource.store(source);
}

namespace {
// A reserve of random bytes per thread for values stored in the clear: one
// call of the generator costs about as much as the rest of a small file's
// header. Each byte is handed out once and wiped from the reserve. A forked
// child starts a reserve of its own: a copy of the parent's would hand out
// the bytes the parent hands out next.
constexpr int kReserveBytes = 1024;
constexpr int kLargestDraw = 64;
std::atomic<unsigned> g_forkGeneration{0};

struct Reserve
{
    unsigned char bytes[kReserveBytes];
    int left = 0;
    unsigned generation = 0;
    ~Reserve() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

void startReserveAfterFork()
{
    g_forkGeneration.fetch_add(1);
}

bool drawReserved(unsigned char *out, int len)
{
    static const bool watched = ::pthread_atfork(nullptr, nullptr, startReserveAfterFork) == 0;
    if (!watched || len > kLargestDraw)
        return RAND_bytes(out, len) == 1;
    thread_local Reserve reserve;
    const unsigned generation = g_forkGeneration.load();
    if (reserve.generation != generation) {
        OPENSSL_cleanse(reserve.bytes, sizeof reserve.bytes);
        reserve.left = 0;
        reserve.generation = generation;
    }
    if (reserve.left < len) {
        if (RAND_bytes(reserve.bytes, kReserveBytes) != 1) {
            reserve.left = 0;
            return false;
        }
        reserve.left = kReserveBytes;
    }
    reserve.left -= len;
    unsigned char *from = reserve.bytes + reserve.left;
    std::memcpy(out, from, size_t(len));
    OPENSSL_cleanse(from, size_t(len));
    return true;
}
}

bool VYRCrypto::nonceBytes(void *out, int len)
{
    if (len <= 0)
        return true;
    // A generator put in place by a test is asked for every value.
    if (g_randomSource.load())
        return randomBytes(out, len);
    return drawReserved(static_cast<unsigned char *>(out), len);
}

QUuid VYRCrypto::randomUuid()
{
    unsigned char b[16];
    if (!drawReserved(b, int(sizeof b)))
        return QUuid::createUuid();
    // A random (version 4, RFC 4122 variant) id, as QUuid::createUuid makes.
    b[6] = (b[6] & 0x0f) | 0x40;
    b[8] = (b[8] & 0x3f) | 0x80;
    return QUuid::fromRfc4122(QByteArray::fromRawData(reinterpret_cast<const char *>(b), int(sizeof b)));
}

QString VYRCrypto::libraryVersion()
{
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

QString VYRCrypto::buildVersion()
{
    return QStringLiteral(OPENSSL_VERSION_TEXT);
}

QByteArray VYRCrypto::fileDigest(const QString &path, qint64 size, const QString &root)
{
    Brendle::RegularFile file(path);
    if (!root.isEmpty())
        file.keepBelow(root);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size)
        return QByteArray();
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    qint64 left = size;
    while (left > 0) {
        const qint64 n = file.read(buffer.data(), qMin<qint64>(left, buffer.size()));
        if (n <= 0 || EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(n)) != 1)
            return QByteArray();
        left -= n;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}
