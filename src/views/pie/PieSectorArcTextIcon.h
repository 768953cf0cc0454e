#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;
class QPainterPath;

namespace quillet {

// A short text laid character by character along an arc inside a sector,
// centred on the sector's middle angle, each glyph turned to follow the arc,
// and shrunk when the text is too long for the arc. A text in a script whose
// letters join or change shape with their neighbours (Arabic, Devanagari,
// Bengali …) cannot be taken apart that way: it is shaped as a whole, as it
// is written, and the shaped line is bent onto the arc.
struct PieSectorArcTextIcon {
    QString text;
    QPointF center;
    double startAngle = 0;
    double endAngle = 0;
    double radialDistance = 0;
    double baseFontSize = 0;
    QColor color;

    static constexpr double minimumFontSize = 7;

    // The width of one character at a font size. Measuring and drawing must
    // use the same face so that the laid-out length is the drawn one.
    using Measure = std::function<double(const QString& character, double fontSize)>;

    struct GlyphAdvances {
        std::vector<double> widths;
        double total = 0;
    };

    struct ArcLayout {
        double fontSize = 0;
        double totalLength = 0;
        std::vector<double> centers;
    };

    struct Glyph {
        QString character;
        QPointF center;
        // Radians, clockwise on screen, about the glyph's own centre.
        double rotation = 0;
    };

    // A glyph of a text shaped as a whole: the font the text layout took it
    // from, its index there, and its pen position on the flat line (x from
    // the line's visual left edge, y down from the line's top).
    struct ShapedGlyph {
        QRawFont font;
        quint32 index = 0;
        QPointF position;
    };

    // A text shaped as a whole on one line, in visual order.
    struct ShapedLine {
        double width = 0;
        double ascent = 0;
        double descent = 0;
        std::vector<ShapedGlyph> glyphs;
    };

    // Where a point of the flat shaped line goes on the arc: its x, the
    // length along the arc from the text's visual left end, and its height
    // about the line's middle, which lies on the circle.
    struct Bend {
        QPointF center;
        double radius = 0;
        double start = 0;
        double direction = 1;
        double middle = 0;

        double angleAt(double x) const;
        QPointF map(QPointF linePoint) const;
    };

    struct Placement {
        double fontSize = 0;
        // The characters one by one …
        std::vector<Glyph> glyphs;
        // … or the whole text shaped, bent onto the arc.
        std::optional<ShapedLine> shaped;
        Bend bend;

        bool empty() const { return glyphs.empty() && (!shaped || shaped->glyphs.empty()); }
    };

    // The trimmed text split into user-perceived characters.
    static std::vector<QString> characters(const QString& text);
    static GlyphAdvances glyphAdvances(const std::vector<QString>& characters, double fontSize,
                                       const Measure& measure);
    ArcLayout computeLayout(const std::vector<QString>& characters, double maxArcLength,
                            const Measure& measure) const;
    // Empty when there is nothing to draw. `measure` sizes the characters of
    // a text laid letter by letter; a text shaped as a whole is measured as
    // the text layout sets it (shapeLine()).
    Placement arcGlyphs(const Measure& measure) const;

    // Whether a text has a letter of a script other than Latin, Greek,
    // Cyrillic and those of Chinese, Japanese and Korean: such a text is
    // shaped as a whole. The others keep their tracked letter-by-letter arc.
    static bool isShapedAsAWhole(const QString& text);

    // The semibold system face that both measures and draws the glyphs.
    static QFont font(double size);
    static Measure fontMeasure();
    // The text set by the text layout in that face, with the fonts it falls
    // back to for letters the face lacks.
    static ShapedLine shapeLine(const QString& text, double fontSize);
    // The outline of a placed shaped text, bent onto the arc.
    static QPainterPath bentOutline(const Placement& placement);

    void paint(QPainter& painter) const;
};

}  // namespace quillet
