#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace quillet {

// A short text laid character by character along an arc inside a sector,
// centred on the sector's middle angle, each glyph turned to follow the arc,
// and shrunk when the text is too long for the arc.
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

    struct Placement {
        double fontSize = 0;
        std::vector<Glyph> glyphs;
    };

    // The trimmed text split into user-perceived characters.
    static std::vector<QString> characters(const QString& text);
    static GlyphAdvances glyphAdvances(const std::vector<QString>& characters, double fontSize,
                                       const Measure& measure);
    ArcLayout computeLayout(const std::vector<QString>& characters, double maxArcLength,
                            const Measure& measure) const;
    // Empty when there is nothing to draw.
    Placement arcGlyphs(const Measure& measure) const;

    // The semibold system face that both measures and draws the glyphs.
    static QFont font(double size);
    static Measure fontMeasure();

    void paint(QPainter& painter) const;
};

}  // namespace quillet
