// Whole-file encryption and decryption of a 256 MiB file against a plain
// copy of the same file in 64 KiB blocks, measured in one run. Encryption
// replaces its target only after a complete, synced write, so a plain copy
// through the same kind of save file is shown as a second baseline.
#include "benchcopy.h"
#include "filecipher.h"
#include "vyrkey.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchCopy::plainCopy;
using BenchCopy::savedCopy;

constexpr qint64 kSize = qint64(256) << 20;

double seconds(const std::function<bool()> &run)
{
    QElapsedTimer t;
    t.start();
    if (!run())
        return -1;
    return t.nsecsElapsed() / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main()
{
    QTemporaryDir dir; // removed with everything in it when main returns
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString copy = dir.filePath(QStringLiteral("copy.bin"));
    const QString saved = dir.filePath(QStringLiteral("saved.bin"));
    const QString encrypted = dir.filePath(QStringLiteral("encrypted.bin"));
    const QString decrypted = dir.filePath(QStringLiteral("decrypted.bin"));
    if (!BenchCopy::makeSource(source, kSize)) {
        std::fprintf(stderr, "cannot write the 256 MiB source in %s\n", qPrintable(dir.path()));
        return 1;
    }
    VYRKey key;

    // Rounds alternate between the contenders so that page-cache and
    // write-back effects fall on all of them alike; each row is the median
    // of its rounds, and each ratio the median of the rounds' ratios.
    constexpr int kRounds = 11;
    enum { Plain, Saved, Enc1, Dec1, Enc4, Dec4, Count };
    const char *names[Count] = {"plain copy", "plain copy, save file", "id 1 encryptFile",
                                "id 1 decryptFile", "id 4 encryptFile", "id 4 decryptFile"};
    const QString targets[Count] = {copy, saved, encrypted, decrypted, encrypted, decrypted};
    const std::function<bool()> runs[Count] = {
        [&] { return plainCopy(source, copy); },
        [&] { return savedCopy(source, saved); },
        [&] { return FileCipher::encryptFile(source, encrypted, QStringLiteral("/b"), 1, &key) == 0; },
        [&] { return FileCipher::decryptFile(encrypted, decrypted, 1, key) == 0; },
        [&] { return FileCipher::encryptFile(source, encrypted, QStringLiteral("/b"), 4, &key) == 0; },
        [&] { return FileCipher::decryptFile(encrypted, decrypted, 4, key) == 0; },
    };
    std::vector<double> times[Count];
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < Count; ++i) {
            // Every contender writes a new file onto a quiet disk: no
            // truncation of pages still being written back.
            if (i != Dec1 && i != Dec4)
                QFile::remove(targets[i]);
            else
                QFile::remove(decrypted);
            ::sync();
            const double t = seconds(runs[i]);
            if (t < 0) {
                std::fprintf(stderr, "%s failed\n", names[i]);
                return 1;
            }
            times[i].push_back(t);
        }
    }
    // The median of the rounds' ratios of contender i to reference r.
    const auto ratio = [&](int i, int r) {
        std::vector<double> ratios;
        for (int round = 0; round < kRounds; ++round)
            ratios.push_back(times[i][size_t(round)] / times[r][size_t(round)]);
        return median(ratios);
    };

    const double mib = kSize / 1048576.0;
    std::printf("256 MiB in %s, medians of %d rounds\n", qPrintable(dir.path()), kRounds);
    for (int i = 0; i < Count; ++i) {
        // Encryption writes through a save file, so it is also set against
        // the copy that does the same.
        const bool encrypting = i == Enc1 || i == Enc4;
        const double t = median(times[i]);
        std::printf("%-24s %6.3f s %6.0f MiB/s  ratio %.2f to the plain copy", names[i], t, mib / t,
                    ratio(i, Plain));
        if (encrypting)
            std::printf(", %.2f to the save-file copy", ratio(i, Saved));
        std::printf("\n");
    }
    const double decrypt = ratio(Dec1, Plain);
    const double encrypt = ratio(Enc1, Saved);
    std::printf("decryptFile id 1, 256 MiB, to the plain copy: %.2f (target at most 1.30): %s\n",
                decrypt, decrypt <= 1.3 ? "met" : "MISSED");
    std::printf("encryptFile id 1, 256 MiB, to the save-file copy: %.2f (target at most 1.30): %s\n",
                encrypt, encrypt <= 1.3 ? "met" : "MISSED");
    const bool ok = decrypt <= 1.3 && encrypt <= 1.3;
    return ok ? 0 : 2;
}
