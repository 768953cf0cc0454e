/*
 * Paints the hub in layers: the base material, the tint, a light and a dark rim, then the symbol.
 * The struct holds plain values and paint() changes none of them, so equal hubs with equal
 * palettes can share one picture. behindCat() fills in the same struct for the disc in the ring's
 * hole.
 */
#include "views/pie/PieCenterHubView.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/SymbolGlyphs.h"
#include "views/pie/PieMaterials.h"
#include "views/pie/PieSectorShape.h"

namespace quillet {

namespace {

double unit(double x) { return std::clamp(x, 0.0, 1.0); }

}  // namespace

// Reduced transparency ignores the glass setting's tint: with a factor of 0.5 the result is 0.45,
// while a glass tint of 0.4 would give 0.2. Both inputs are clamped to 0..1 first.
double PieCenterHubView::tintOpacity() const {
    const double f = unit(fillOpacityFactor);
    return reduceTransparency ? 0.9 * f : unit(glassSettings.tintOpacity) * f;
}

PieCenterHubView PieCenterHubView::behindCat(double innerRadius, const GlassSettings& glassSettings,
                                             bool sharpBackdrop) {
    // The gap is taken off twice, and a hole too small for that gives a disc of diameter 0 rather
    // than a negative one.
    const double radius = std::max(0.0, innerRadius - 2 * PieSectorShape::halfGap(innerRadius));
    PieCenterHubView disc;
    disc.diameter = 2 * radius;
    disc.tintColor = Qt::transparent;
    disc.glassSettings = glassSettings;
    disc.sharpBackdrop = sharpBackdrop;
    return disc;
}

void PieCenterHubView::paint(QPainter& painter, QPointF center, const QPalette& palette) const {
    const double f = unit(fillOpacityFactor);
    const double scale = isHovered ? 1.03 : 1.0;
    const double r = diameter / 2;
    QPainterPath disc;
    disc.addEllipse(center, r, r);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales about the hub's centre, so hovering grows disc, rim and symbol together without
    // moving them.
    painter.translate(center);
    painter.scale(scale, scale);
    painter.translate(-center);

    // The painted glass of either variant, or the thick material when the
    // caller wants a steady background.
    const QColor material =
        stableBackground ? PieMaterials::thick(palette) : PieMaterials::glass(palette, glassSettings.variant);
    const QColor base = reduceTransparency ? DS::Colors::field(palette)
                        : sharpBackdrop    ? PieMaterials::overSharpBackdrop(material)
                                           : material;
    painter.fillPath(disc, base);
    painter.fillPath(disc, SystemColors::withOpacity(tintColor, tintOpacity()));

    // The rim is inset by half its width to keep its outer edge on the disc's edge: at diameter
    // 100 and width 0.7 its radius is 49.65 and it covers 49.3 to 50.
    const double width = isHovered ? 1.4 : 0.7;
    QPainterPath rim;
    rim.addEllipse(center, r - width / 2, r - width / 2);
    QPen pen(Qt::white, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    pen.setColor(SystemColors::withOpacity(Qt::white, f * (isHovered ? 0.40 : 0.24)));
    painter.strokePath(rim, pen);
    pen.setColor(SystemColors::withOpacity(Qt::black, f * (isHovered ? 0.26 : 0.16)));
    painter.strokePath(rim, pen);

    // A name without artwork draws no symbol.
    if (const auto codePoint = SymbolGlyphs::glyph(iconName)) {
        // The box is twice the font size on each side, leaving room around the centred glyph:
        // diameter 100 gives size 40 in a box of 80.
        const double points = 0.4 * diameter;
        painter.setFont(SymbolGlyphs::font(points));
        painter.setPen(iconColor);
        const QRectF box(center.x() - points, center.y() - points, 2 * points, 2 * points);
        painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&*codePoint, 1));
    }
    painter.restore();
}

}  // namespace quillet
