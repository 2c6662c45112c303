#pragma once

// The plain copies the file benchmarks measure themselves against.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace BenchCopy {

constexpr int kBlock = 65536;

inline bool copyBlocks(QFileDevice &in, QFileDevice &out)
{
    QByteArray buffer(kBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), kBlock);
        if (n < 0 || (n > 0 && out.write(buffer.constData(), n) != n))
            return false;
        if (n < kBlock)
            return true;
    }
}

// Fills block with pseudo-random bytes, continuing the sequence in x.
inline void fillPattern(QByteArray &block, quint32 &x)
{
    for (int i = 0; i < block.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        block[i] = char(x);
    }
}

// A file of size pseudo-random bytes, written in 64 KiB blocks.
inline bool makeSource(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(kBlock, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (qint64 done = 0; done < size; done += kBlock) {
        fillPattern(block, x);
        if (f.write(block) != kBlock)
            return false;
    }
    return f.flush();
}

// count files of size pseudo-random bytes in folder (file00000.bin, ...),
// their paths added to paths when given.
inline bool makeFiles(const QString &folder, int count, int size, QStringList *paths = nullptr)
{
    if (!QDir().mkpath(folder))
        return false;
    QByteArray block(size, Qt::Uninitialized);
    quint32 x = 88675123u;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/file%1.bin").arg(i, 5, 10, QLatin1Char('0'));
        fillPattern(block, x);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(block) != size || !f.flush())
            return false;
        if (paths)
            *paths << path;
    }
    return true;
}

// A copy in 64 KiB blocks, not forced to the disk.
inline bool plainCopy(const QString &source, const QString &target)
{
    QFile in(source), out(target);
    return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && copyBlocks(in, out) && out.flush();
}

// The same through QSaveFile, which syncs before it replaces the target.
inline bool savedCopy(const QString &source, const QString &target)
{
    QFile in(source);
    QSaveFile out(target);
    return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) && copyBlocks(in, out)
           && out.flush() && out.commit();
}

}
