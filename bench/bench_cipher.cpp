// Throughput of the two keystream schemes against OpenSSL's own
// AES-128-CTR on the same 64 MiB buffer, measured in one run.
#include "vyrcrypto.h"
#include "vyrkey.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <openssl/evp.h>

#include <cstdio>
#include <functional>

namespace {
double bestSeconds(const std::function<void()> &run, int rounds = 5)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        best = qMin(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}
}

int main()
{
    const int size = 64 << 20;
    QByteArray buffer(size, 'x');
    VYRKey key;
    const char nonce[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    const double baseline = bestSeconds([&] {
        unsigned char iv[16] = {1, 2, 3, 4, 5, 6, 7, 8};
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, key.data(), iv);
        int n = 0;
        auto *p = reinterpret_cast<unsigned char *>(buffer.data());
        EVP_EncryptUpdate(ctx, p, &n, p, size);
    });
    EVP_CIPHER_CTX_free(ctx);
    const double mb = size / 1048576.0;
    std::printf("OpenSSL AES-128-CTR: %.0f MiB/s (baseline 1.00)\n", mb / baseline);

    for (int id = 1; id <= 4; ++id) {
        const double file = bestSeconds([&] {
            // In 64 KiB blocks, as whole files are transformed.
            for (int off = 0; off < size; off += 65536)
                VYRCrypto::encryptBuffer(buffer.data() + off, 65536, off, nonce, id, &key);
        });
        const double container = bestSeconds([&] {
            VYRCrypto::applyContainerScheme(buffer.data(), size, 0, nonce, id, key);
        });
        const int layers = VYRCipherProps(id).layers();
        const double fileTarget = id == 1 ? 0.9 : 0.45;
        const double containerTarget = 0.9 / layers;
        std::printf("id %d file scheme:      %.0f MiB/s ratio %.2f (target >= %.2f)\n", id,
                    mb / file, baseline / file, fileTarget);
        std::printf("id %d container scheme: %.0f MiB/s ratio %.2f (target >= %.2f)\n", id,
                    mb / container, baseline / container, containerTarget);
    }
    return 0;
}
