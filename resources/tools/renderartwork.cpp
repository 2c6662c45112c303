// Turns the drawings under resources/artwork into the files the resource
// tree holds, as the manifest lists them:
//
//   <output name>  <source>  <what>
//
// where <what> is a size ("32" or "200x37") for a PNG rendered from an SVG,
// "copy" for a file taken as it is, "ico:16,32,..." for a Windows icon file,
// "gif:N" for an animated spinner made by turning the drawing round its
// centre, and "empty:N" for a fully transparent square.
//
// Usage: renderartwork <manifest> <source folder> <output folder>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

#include <cstdio>

namespace {

bool fail(const QString &message)
{
    std::fprintf(stderr, "renderartwork: %s\n", qPrintable(message));
    return false;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

QImage render(const QString &svg, QSize size, qreal angle = 0)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (angle != 0) {
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.rotate(angle);
        painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    }
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void putLE16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void putLE32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// A device-independent bitmap as icon files hold it: the header gives twice
// the height (colour rows and the transparency mask), rows run bottom-up.
QByteArray dibBytes(const QImage &image)
{
    const int w = image.width(), h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray b;
    putLE32(b, 40);
    putLE32(b, quint32(w));
    putLE32(b, quint32(2 * h));
    putLE16(b, 1);
    putLE16(b, 32);
    putLE32(b, 0);
    putLE32(b, quint32(w * h * 4 + maskStride * h));
    putLE32(b, 0);
    putLE32(b, 0);
    putLE32(b, 0);
    putLE32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            putLE32(b, line[x]); // ARGB32 is B, G, R, A in memory order on little-endian
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        b.append(row);
    }
    return b;
}

QByteArray icoBytes(const QString &svg, const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (int s : sizes) {
        const QImage image = render(svg, QSize(s, s));
        if (image.isNull())
            return QByteArray();
        // Large entries are stored as PNG, as icon readers expect.
        images.append(s >= 256 ? pngBytes(image) : dibBytes(image));
    }
    QByteArray b;
    putLE16(b, 0);
    putLE16(b, 1);
    putLE16(b, quint16(sizes.size()));
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const int s = sizes.at(i);
        b.append(char(s >= 256 ? 0 : s));
        b.append(char(s >= 256 ? 0 : s));
        b.append('\0');
        b.append('\0');
        putLE16(b, 1);
        putLE16(b, 32);
        putLE32(b, quint32(images.at(i).size()));
        putLE32(b, offset);
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray &image : images)
        b.append(image);
    return b;
}

// GIF keeps one transparent colour and no partial transparency: the frames are
// laid on white and every pixel that is mostly transparent becomes the clear
// colour. The palette runs from white to the drawing's darkest colour, which
// suits a one-colour spinner.
QByteArray gifBytes(const QString &svg, int size, int frames)
{
    QList<QImage> images;
    for (int i = 0; i < frames; ++i) {
        const QImage image = render(svg, QSize(size, size), 360.0 * i / frames);
        if (image.isNull())
            return QByteArray();
        images.append(image);
    }
    // The fully opaque colour of the drawing: the darkest pixel of frame 0.
    QRgb ink = qRgb(255, 255, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = images.first().pixel(x, y);
            if (qAlpha(p) == 255 && qGray(p) < qGray(ink))
                ink = p;
        }
    const int levels = 255; // palette 1..255; 0 is the clear colour
    QByteArray palette;
    palette.append(3, '\0');
    for (int i = 0; i < levels; ++i) {
        const double t = double(i) / (levels - 1);
        palette.append(char(qRound(255 + (qRed(ink) - 255) * t)));
        palette.append(char(qRound(255 + (qGreen(ink) - 255) * t)));
        palette.append(char(qRound(255 + (qBlue(ink) - 255) * t)));
    }

    QByteArray b("GIF89a");
    putLE16(b, quint16(size));
    putLE16(b, quint16(size));
    b.append(char(0xF7)); // global colour table of 256 entries
    b.append('\0');
    b.append('\0');
    b.append(palette);
    // Loop for ever.
    b.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    const double inkGray = qGray(ink);
    for (const QImage &image : images) {
        b.append("\x21\xF9\x04", 3);
        b.append(char(0x09)); // restore to background, transparent colour set
        putLE16(b, 8);        // 80 ms a frame
        b.append('\0');       // transparent index
        b.append('\0');
        b.append(',');
        putLE16(b, 0);
        putLE16(b, 0);
        putLE16(b, quint16(size));
        putLE16(b, quint16(size));
        b.append('\0');

        // Codes of 9 bits without compression: a clear code every few codes
        // keeps the decoder's table, and so the code width, from growing.
        QByteArray codes;
        quint32 acc = 0;
        int bits = 0;
        auto emitCode = [&](int code) {
            acc |= quint32(code) << bits;
            bits += 9;
            while (bits >= 8) {
                codes.append(char(acc & 0xFF));
                acc >>= 8;
                bits -= 8;
            }
        };
        int sinceClear = 0;
        emitCode(256);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb p = image.pixel(x, y);
                int index = 0;
                if (qAlpha(p) >= 128) {
                    // Lay on white, then find the level by brightness.
                    const double a = qAlpha(p) / 255.0;
                    const double gray = qGray(p) * a + 255 * (1 - a);
                    double t = (255 - gray) / qMax(1.0, 255 - inkGray);
                    t = qBound(0.0, t, 1.0);
                    index = 1 + qRound(t * (levels - 1));
                }
                if (sinceClear == 250) {
                    emitCode(256);
                    sinceClear = 0;
                }
                emitCode(index);
                ++sinceClear;
            }
        emitCode(257);
        if (bits > 0)
            codes.append(char(acc & 0xFF));

        b.append(char(8)); // minimum code size
        for (int i = 0; i < codes.size(); i += 255) {
            const QByteArray block = codes.mid(i, 255);
            b.append(char(block.size()));
            b.append(block);
        }
        b.append('\0');
    }
    b.append(';');
    return b;
}

QSize parseSize(const QString &what)
{
    const QStringList parts = what.split(QLatin1Char('x'));
    bool okW = false, okH = true;
    const int w = parts.value(0).toInt(&okW);
    const int h = parts.size() > 1 ? parts.at(1).toInt(&okH) : w;
    if (!okW || !okH || parts.size() > 2 || w <= 0 || h <= 0)
        return QSize();
    return QSize(w, h);
}

QList<int> parseSizes(const QString &list)
{
    QList<int> sizes;
    for (const QString &s : list.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = s.toInt(&ok);
        if (!ok || v <= 0 || v > 256)
            return {};
        sizes.append(v);
    }
    return sizes;
}

bool produce(const QString &output, const QString &source, const QString &what)
{
    if (what == QLatin1String("copy")) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(source));
        return writeFile(output, in.readAll());
    }
    if (what.startsWith(QLatin1String("empty:"))) {
        const QSize size = parseSize(what.mid(6));
        if (size.isEmpty())
            return fail(QStringLiteral("bad size %1").arg(what));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return writeFile(output, pngBytes(image));
    }
    QByteArray data;
    if (what.startsWith(QLatin1String("ico:"))) {
        const QList<int> sizes = parseSizes(what.mid(4));
        if (sizes.isEmpty())
            return fail(QStringLiteral("bad sizes %1").arg(what));
        data = icoBytes(source, sizes);
    } else if (what.startsWith(QLatin1String("gif:"))) {
        const QSize size = parseSize(what.mid(4));
        if (size.isEmpty() || size.width() != size.height())
            return fail(QStringLiteral("bad size %1").arg(what));
        data = gifBytes(source, size.width(), 12);
    } else {
        const QSize size = parseSize(what);
        if (size.isEmpty())
            return fail(QStringLiteral("bad size %1").arg(what));
        const QImage image = render(source, size);
        if (!image.isNull())
            data = pngBytes(image);
    }
    if (data.isEmpty())
        return fail(QStringLiteral("cannot render %1").arg(source));
    return writeFile(output, data);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: renderartwork <manifest> <source folder> <output folder>\n");
        return 2;
    }
    QFile manifest(args.at(1));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(args.at(1))), 1;
    const QDir sources(args.at(2));
    const QDir outputs(args.at(3));
    if (!QDir().mkpath(outputs.path()))
        return fail(QStringLiteral("cannot make %1").arg(outputs.path())), 1;

    QTextStream in(&manifest);
    int lineNo = 0;
    bool ok = true;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QRegExp(QStringLiteral("\\s+")));
        if (f.size() != 3) {
            ok = fail(QStringLiteral("%1:%2: expected three fields").arg(args.at(1)).arg(lineNo));
            continue;
        }
        if (!produce(outputs.filePath(f.at(0)), sources.filePath(f.at(1)), f.at(2)))
            ok = false;
    }
    return ok ? 0 : 1;
}
