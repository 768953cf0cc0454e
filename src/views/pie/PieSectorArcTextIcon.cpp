#include "views/pie/PieSectorArcTextIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "views/design/DS.h"
#include "views/pie/PiePath.h"

namespace quillet {

std::vector<QString> PieSectorArcTextIcon::characters(const QString& text) {
    const QString trimmed = text.trimmed();
    std::vector<QString> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        result.push_back(trimmed.mid(start, end - start));
        start = end;
    }
    return result;
}

PieSectorArcTextIcon::GlyphAdvances PieSectorArcTextIcon::glyphAdvances(const std::vector<QString>& characters,
                                                                        double fontSize, const Measure& measure) {
    GlyphAdvances result;
    const double tracking = 0.02 * fontSize;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // No tracking after the last character keeps the visible text centred.
        const double advance = measure(characters[i], fontSize) + (i + 1 < characters.size() ? tracking : 0);
        result.widths.push_back(advance);
        result.total += advance;
    }
    return result;
}

PieSectorArcTextIcon::ArcLayout PieSectorArcTextIcon::computeLayout(const std::vector<QString>& characters,
                                                                    double maxArcLength,
                                                                    const Measure& measure) const {
    const double base = baseFontSize;
    const double total0 = glyphAdvances(characters, base, measure).total;
    // Text of no width has nothing to shrink, whatever arc it is given.
    double size = total0 > maxArcLength && total0 > 0 ? base * maxArcLength / total0 : base;
    size = std::max(size, minimumFontSize);
    const double total1 = size != base ? glyphAdvances(characters, size, measure).total : total0;
    // Glyph widths do not scale exactly with the size, so one more step; at
    // the minimum size a long text is drawn longer than the arc, never cut.
    if (total1 > maxArcLength && total0 > 0 && total1 > 0) size = std::max(size * maxArcLength / total1, minimumFontSize);

    const GlyphAdvances final = glyphAdvances(characters, size, measure);
    ArcLayout layout{size, final.total, {}};
    double before = 0;
    for (double width : final.widths) {
        layout.centers.push_back(before + width / 2);
        before += width;
    }
    return layout;
}

PieSectorArcTextIcon::Placement PieSectorArcTextIcon::arcGlyphs(const Measure& measure) const {
    const std::vector<QString> chars = characters(text);
    // A text on a circle of no radius has no arc to follow.
    if (chars.empty() || !(radialDistance > 0) || !std::isfinite(radialDistance)) return {};
    const auto angles = PiePath::normalizedSpan(startAngle, endAngle);
    if (!angles) return {};

    const double span = angles->end - angles->start;
    const double pad = std::min(0.12, 0.08 * span);
    const double a0 = angles->start + pad;
    const double a1 = angles->end - pad;
    const double arcLength = std::max(std::max(a1 - a0, 0.001) * radialDistance, 1.0);
    const ArcLayout layout = computeLayout(chars, arcLength, measure);

    const double mid = (a0 + a1) / 2;
    const double half = layout.totalLength / radialDistance / 2;
    // Below the centre the text runs against the angles so that it still
    // reads from left to right, with the tops of the glyphs inward.
    const bool below = std::sin(mid) > 0;
    const double direction = below ? -1 : 1;
    const double start = below ? mid + half : mid - half;
    const double extraTurn = below ? -std::numbers::pi / 2 : std::numbers::pi / 2;

    Placement placement{layout.fontSize, {}};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const double theta = start + direction * layout.centers[i] / radialDistance;
        placement.glyphs.push_back({chars[i], PiePath::pointAt(center, radialDistance, theta), theta + extraTurn});
    }
    return placement;
}

QFont PieSectorArcTextIcon::font(double size) { return DS::systemFont(size, QFont::DemiBold); }

PieSectorArcTextIcon::Measure PieSectorArcTextIcon::fontMeasure() {
    return [](const QString& character, double fontSize) {
        return QFontMetricsF(font(fontSize)).horizontalAdvance(character);
    };
}

void PieSectorArcTextIcon::paint(QPainter& painter) const {
    const Placement placement = arcGlyphs(fontMeasure());
    if (placement.glyphs.empty()) return;
    const QFont glyphFont = font(placement.fontSize);
    const QFontMetricsF metrics(glyphFont);
    painter.save();
    painter.setFont(glyphFont);
    painter.setPen(color);
    for (const Glyph& glyph : placement.glyphs) {
        painter.save();
        painter.translate(glyph.center);
        painter.rotate(glyph.rotation * 180 / std::numbers::pi);
        // Plain text: a title is never read as markup.
        const double width = metrics.horizontalAdvance(glyph.character);
        painter.drawText(QPointF(-width / 2, (metrics.ascent() - metrics.descent()) / 2), glyph.character);
        painter.restore();
    }
    painter.restore();
}

}  // namespace quillet
