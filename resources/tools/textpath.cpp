// Prints the outline of a text as SVG path data, so drawings that carry
// lettering do not depend on the fonts of the machine that renders them.
//
// Usage: textpath <font file> <pixel size> <text>

#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTextStream>

#include <cstdio>

// Lays the glyphs of the text out on one line from the origin and writes their outlines to
// standard output as M, L and C commands with absolute coordinates. A last line gives the total
// advance and the font's ascent and descent, for placing the result in a drawing.
int main(int argc, char **argv)
{
    // Set before the application object, which picks its platform plugin as it is constructed; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: textpath <font file> <pixel size> <text>\n");
        return 2;
    }
    QRawFont font(args.at(1), args.at(2).toDouble());
    if (!font.isValid()) {
        std::fprintf(stderr, "textpath: cannot load %s\n", qPrintable(args.at(1)));
        return 1;
    }
    // One glyph per character by plain lookup, without shaping; the advances below carry no
    // kerning.
    const QVector<quint32> glyphs = font.glyphIndexesForString(args.at(3));
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(2);
    QPointF pen(0, 0);
    for (int i = 0; i < glyphs.size(); ++i) {
        const QPainterPath path = font.pathForGlyph(glyphs.at(i)).translated(pen);
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element el = path.elementAt(e);
            if (el.isMoveTo())
                out << "M" << el.x << " " << el.y << " ";
            else if (el.isLineTo())
                out << "L" << el.x << " " << el.y << " ";
            else if (el.isCurveTo()) {
                // A cubic curve takes three elements: the first control point here, then the
                // second and the end point.
                const QPainterPath::Element c2 = path.elementAt(e + 1);
                const QPainterPath::Element end = path.elementAt(e + 2);
                out << "C" << el.x << " " << el.y << " " << c2.x << " " << c2.y << " " << end.x
                    << " " << end.y << " ";
                // With the loop's own step this passes the whole curve: one at element 1 continues
                // at 4.
                e += 2;
            }
        }
        pen += advances.at(i);
    }
    out << "\nadvance " << pen.x() << " ascent " << font.ascent() << " descent " << font.descent()
        << "\n";
    return 0;
}
