// Throughput of the two keystream schemes against OpenSSL's own
// AES-128-CTR on the same 64 MiB buffer, measured in one run.
#include "aesvector.h"
#include "vyrcrypto.h"
#include "vyrkey.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <openssl/evp.h>

#include <cstdio>
#include <functional>

namespace {
double seconds(const std::function<void()> &run)
{
    QElapsedTimer t;
    t.start();
    run();
    return t.nsecsElapsed() / 1e9;
}
}

int main()
{
    const int size = 64 << 20;
    QByteArray buffer(size, 'x');
    VYRKey key;
    const char nonce[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    auto baseline = [&] {
        unsigned char iv[16] = {1, 2, 3, 4, 5, 6, 7, 8};
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, key.data(), iv);
        int n = 0;
        auto *p = reinterpret_cast<unsigned char *>(buffer.data());
        EVP_EncryptUpdate(ctx, p, &n, p, size);
    };
    // Rounds alternate between the baseline and every contender, so that a
    // busy machine slows them alike; the best round of each counts.
    constexpr int kRounds = 9;
    double best = 1e9;
    // portable[id]: the file scheme without AES on 256-bit registers, as
    // processors that lack it run it (shown only where the other path is used).
    const bool vector = AesVector::enabled();
    double file[5], container[5], portable[5];
    for (int id = 1; id <= 4; ++id)
        file[id] = container[id] = portable[id] = 1e9;
    auto fileScheme = [&](int id) {
        // In 64 KiB blocks, as whole files are transformed.
        for (int off = 0; off < size; off += 65536)
            VYRCrypto::encryptBuffer(buffer.data() + off, 65536, off, nonce, id, &key);
    };
    for (int round = 0; round < kRounds; ++round) {
        best = qMin(best, seconds(baseline));
        for (int id = 1; id <= 4; ++id) {
            file[id] = qMin(file[id], seconds([&] { fileScheme(id); }));
            if (vector && id > 1) {
                AesVector::setEnabled(false);
                portable[id] = qMin(portable[id], seconds([&] { fileScheme(id); }));
                AesVector::setEnabled(true);
            }
            container[id] = qMin(container[id], seconds([&] {
                VYRCrypto::applyContainerScheme(buffer.data(), size, 0, nonce, id, key);
            }));
        }
    }
    EVP_CIPHER_CTX_free(ctx);
    const double mb = size / 1048576.0;
    std::printf("OpenSSL AES-128-CTR: %.0f MiB/s (baseline 1.00), best of %d rounds\n", mb / best,
                kRounds);
    std::printf("file scheme above one layer: %s\n",
                vector ? "AES on 256-bit registers" : "counter-mode passes");

    bool ok = true;
    for (int id = 1; id <= 4; ++id) {
        const int layers = VYRCipherProps(id).layers();
        const double fileTarget = id == 1 ? 0.9 : 0.45;
        const double containerTarget = 0.9 / layers;
        const double fileRatio = best / file[id];
        const double containerRatio = best / container[id];
        // Two AES blocks per 16 bytes above one layer: with 128-bit AES the
        // ceiling is 0.5, with AES on 256-bit registers about 1.
        std::printf("id %d file scheme:      %.0f MiB/s ratio %.2f (target at least %.2f): %s\n",
                    id, mb / file[id], fileRatio, fileTarget,
                    fileRatio >= fileTarget ? "met" : "MISSED");
        if (vector && id > 1)
            std::printf("id %d file scheme, counter-mode passes: %.0f MiB/s ratio %.2f\n", id,
                        mb / portable[id], best / portable[id]);
        std::printf("id %d container scheme: %.0f MiB/s ratio %.2f (target at least %.2f): %s\n",
                    id, mb / container[id], containerRatio, containerTarget,
                    containerRatio >= containerTarget ? "met" : "MISSED");
        ok = ok && fileRatio >= fileTarget && containerRatio >= containerTarget;
    }
    return ok ? 0 : 2;
}
