#include "aesvector.h"

#include "memoryguard.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VYR_HAVE_VECTOR_AES 1
#endif

namespace AesVector {

namespace {
std::atomic<bool> g_switchedOn{true};
}

#ifdef VYR_HAVE_VECTOR_AES

namespace {

bool processorHasIt()
{
    static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("avx2")
        && __builtin_cpu_supports("vaes");
    return has;
}

#define VYR_AES_FN __attribute__((target("aes,sse4.1")))
#define VYR_VAES_FN __attribute__((target("aes,avx2,vaes")))

// One step of the AES-128 key expansion: the next round key from the last.
// aeskeygenassist gives SubWord(RotWord(w3)) ^ rcon in its top word; the
// shifts make the running XOR of the four words.
template <int Rcon>
VYR_AES_FN inline __m128i nextRoundKey(__m128i key)
{
    const __m128i g = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(key, Rcon), 0xff);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, g);
}

// Blocks per group: eight, as 2 x 4 registers of two blocks each keep the
// AES units busy through the latency of a round.
constexpr int kGroupBlocks = 8;
constexpr int kPairs = kGroupBlocks / 2;
constexpr int kGroupBytes = 16 * kGroupBlocks;

// Round keys 0-9 of the calling thread, each in both halves of a 256-bit
// register, keyed with the key they were computed from. The last round key
// is not needed: both counters of a block end with it, so it drops out of
// their XOR.
struct ThreadSchedule
{
    alignas(32) unsigned char rounds[10][32];
    unsigned char key[16] = {};
    bool ready = false;

    ~ThreadSchedule()
    {
        guard.leave();
        wipe();
    }

    void wipe()
    {
        OPENSSL_cleanse(rounds, sizeof rounds);
        OPENSSL_cleanse(key, sizeof key);
        ready = false;
    }

    VYR_AES_FN void expand(const unsigned char k[16])
    {
        __m128i rk[10];
        rk[0] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(k));
        rk[1] = nextRoundKey<0x01>(rk[0]);
        rk[2] = nextRoundKey<0x02>(rk[1]);
        rk[3] = nextRoundKey<0x04>(rk[2]);
        rk[4] = nextRoundKey<0x08>(rk[3]);
        rk[5] = nextRoundKey<0x10>(rk[4]);
        rk[6] = nextRoundKey<0x20>(rk[5]);
        rk[7] = nextRoundKey<0x40>(rk[6]);
        rk[8] = nextRoundKey<0x80>(rk[7]);
        rk[9] = nextRoundKey<0x1b>(rk[8]);
        for (int r = 0; r < 10; ++r) {
            _mm_store_si128(reinterpret_cast<__m128i *>(rounds[r]), rk[r]);
            _mm_store_si128(reinterpret_cast<__m128i *>(rounds[r] + 16), rk[r]);
        }
        OPENSSL_cleanse(rk, sizeof rk);
        std::memcpy(key, k, 16);
        ready = true;
    }

    const unsigned char *roundsFor(const unsigned char k[16])
    {
        if (!ready || std::memcmp(key, k, 16) != 0)
            expand(k);
        return &rounds[0][0];
    }

    MemoryGuard::KeyCache guard{this, [](void *self) { static_cast<ThreadSchedule *>(self)->wipe(); }};
};

ThreadSchedule &threadSchedule()
{
    thread_local ThreadSchedule schedule;
    return schedule;
}

// What one call needs in registers. Round 0 (the key XOR) is folded into
// the fixed halves of the counters.
struct Setup
{
    const __m256i *rounds; // 1..9 used
    __m256i plainBase;   // (nonce || 0) ^ round key 0, both halves
    __m256i tweakedBase; // (tweaked nonce || 0) ^ round key 0
    __m256i t;           // t in the low word of both halves
    __m256i toCounter;   // block number in the low word -> big-endian in the high
    __m256i step;        // 2 in the low word of both halves
};

// The counters of blocks j .. j + 7 after the first round: plain[i] holds
// blocks j + 2i and j + 2i + 1, tweaked[i] the same blocks' tweaked counters.
VYR_VAES_FN inline void encryptGroup(quint64 j, const Setup &s, __m256i plain[kPairs],
                                     __m256i tweaked[kPairs])
{
    __m256i x = _mm256_set_epi64x(0, qint64(j + 1), 0, qint64(j));
#pragma GCC unroll 4
    for (int i = 0; i < kPairs; ++i) {
        plain[i] = _mm256_xor_si256(_mm256_shuffle_epi8(x, s.toCounter), s.plainBase);
        tweaked[i] = _mm256_xor_si256(_mm256_shuffle_epi8(_mm256_xor_si256(x, s.t), s.toCounter),
                                      s.tweakedBase);
        x = _mm256_add_epi64(x, s.step);
    }
#pragma GCC unroll 9
    for (int r = 1; r < 10; ++r) {
        const __m256i rk = _mm256_load_si256(s.rounds + r);
#pragma GCC unroll 4
        for (int i = 0; i < kPairs; ++i) {
            plain[i] = _mm256_aesenc_epi128(plain[i], rk);
            tweaked[i] = _mm256_aesenc_epi128(tweaked[i], rk);
        }
    }
}

// The last round of both counters, with the data taking the place of the
// round key of one of them: SR(SB(a)) ^ d ^ SR(SB(b)).
VYR_VAES_FN inline __m256i finish(__m256i plain, __m256i tweaked, __m256i data)
{
    return _mm256_xor_si256(_mm256_aesenclast_epi128(plain, data),
                            _mm256_aesenclast_epi128(tweaked, _mm256_setzero_si256()));
}

VYR_VAES_FN void applyGroups(const unsigned char *in, unsigned char *out, quint64 groups,
                             quint64 j, const Setup &s)
{
    for (quint64 g = 0; g < groups; ++g, j += kGroupBlocks, in += kGroupBytes, out += kGroupBytes) {
        __m256i plain[kPairs], tweaked[kPairs];
        encryptGroup(j, s, plain, tweaked);
#pragma GCC unroll 4
        for (int i = 0; i < kPairs; ++i) {
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in) + i);
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out) + i,
                                finish(plain[i], tweaked[i], d));
        }
    }
}

// len bytes from byte `offset` of the group starting at block j, where
// offset + len <= one group: through a copy of the group.
VYR_VAES_FN void applyPartial(const unsigned char *in, unsigned char *out, size_t len,
                              size_t offset, quint64 j, const Setup &s)
{
    alignas(32) unsigned char group[kGroupBytes] = {};
    std::memcpy(group + offset, in, len);
    __m256i plain[kPairs], tweaked[kPairs];
    encryptGroup(j, s, plain, tweaked);
#pragma GCC unroll 4
    for (int i = 0; i < kPairs; ++i) {
        auto *p = reinterpret_cast<__m256i *>(group) + i;
        _mm256_store_si256(p, finish(plain[i], tweaked[i], _mm256_load_si256(p)));
    }
    std::memcpy(out, group + offset, len);
    OPENSSL_cleanse(group, sizeof group);
}

VYR_VAES_FN void applyVector(const unsigned char *in, unsigned char *out, quint64 len,
                             quint64 position, const unsigned char nonce[8],
                             const unsigned char tweakedNonce[8], quint64 t,
                             const unsigned char key[16])
{
    ThreadSchedule &schedule = threadSchedule();
    std::lock_guard<std::mutex> hold(schedule.guard.lock());
    const auto *rounds = reinterpret_cast<const __m256i *>(schedule.roundsFor(key));
    qint64 n1, n2;
    std::memcpy(&n1, nonce, 8);
    std::memcpy(&n2, tweakedNonce, 8);
    const __m256i rk0 = _mm256_load_si256(rounds);
    Setup s;
    s.rounds = rounds;
    s.plainBase = _mm256_xor_si256(_mm256_set_epi64x(0, n1, 0, n1), rk0);
    s.tweakedBase = _mm256_xor_si256(_mm256_set_epi64x(0, n2, 0, n2), rk0);
    s.t = _mm256_set_epi64x(0, qint64(t), 0, qint64(t));
    s.toCounter = _mm256_setr_epi8(-128, -128, -128, -128, -128, -128, -128, -128, 7, 6, 5, 4, 3,
                                   2, 1, 0, -128, -128, -128, -128, -128, -128, -128, -128, 7, 6,
                                   5, 4, 3, 2, 1, 0);
    s.step = _mm256_set_epi64x(0, 2, 0, 2);

    // Up to the first block boundary (and as far as one group reaches), then
    // whole groups, then what is left.
    const size_t offset = size_t(position & 15);
    if (offset != 0) {
        const size_t head = size_t(qMin<quint64>(len, quint64(kGroupBytes) - offset));
        applyPartial(in, out, head, offset, position >> 4, s);
        in += head;
        out += head;
        len -= head;
        position += head;
    }
    const quint64 groups = len / kGroupBytes;
    applyGroups(in, out, groups, position >> 4, s);
    const quint64 done = groups * kGroupBytes;
    if (len > done)
        applyPartial(in + done, out + done, size_t(len - done), 0, (position + done) >> 4, s);
    // The counter bases hold round key 0, which is the key itself.
    OPENSSL_cleanse(&s, sizeof s);
}

} // namespace

bool enabled()
{
    return processorHasIt() && g_switchedOn.load(std::memory_order_relaxed);
}

void applyTwoCounters(const unsigned char *in, unsigned char *out, quint64 len, quint64 position,
                      const unsigned char nonce[8], const unsigned char tweakedNonce[8], quint64 t,
                      const unsigned char key[16])
{
    if (len == 0)
        return;
    applyVector(in, out, len, position, nonce, tweakedNonce, t, key);
}

#else

bool enabled()
{
    return false;
}

void applyTwoCounters(const unsigned char *, unsigned char *, quint64, quint64,
                      const unsigned char *, const unsigned char *, quint64, const unsigned char *)
{
    std::abort(); // callers check enabled() first
}

#endif

void setEnabled(bool on)
{
    g_switchedOn.store(on, std::memory_order_relaxed);
}

} // namespace AesVector
