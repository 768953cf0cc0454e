/*
 * Paints a pie sector in two layers, a base fill and then the tint over it, and picks a colour for
 * an icon on top. The reduceTransparency flag chooses the branch in paint() and also decides
 * whether opaqueColor() has an answer. That answer is built from the same field colour and tint
 * opacity that paint() lays down, so the two have to change together.
 */
#include "views/pie/PieSectorFillView.h"

#include <algorithm>

#include <QPainter>

#include "extensions/ColorContrast.h"
#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/pie/PieMaterials.h"
#include "views/pie/PieSectorShape.h"

namespace quillet {

QPainterPath PieSectorFillView::sectorPath(const QRectF& frame) const {
    const QPainterPath path = PieSectorShape{startAngle, endAngle, innerRadius, outerRadius, cornerRadius}.path(frame);
    if (scale == 1) return path;
    const QPointF c = frame.center();
    // Points go through these steps last to first: the frame's centre moves to the origin, the
    // outline is scaled there, then it moves back.
    return QTransform::fromTranslate(c.x(), c.y()).scale(scale, scale).translate(-c.x(), -c.y()).map(path);
}

double PieSectorFillView::glassTintOpacity() const {
    // Each factor is clamped before the product, so a tint opacity of 1.4 with a factor of 0.5
    // gives 0.5, not 0.7.
    return std::clamp(glassSettings.tintOpacity, 0.0, 1.0) * std::clamp(fillOpacityFactor, 0.0, 1.0);
}

double PieSectorFillView::reducedTransparencyTintOpacity() const {
    return 0.9 * std::clamp(fillOpacityFactor, 0.0, 1.0);
}

std::optional<QColor> PieSectorFillView::opaqueColor(const QPalette& palette) const {
    if (!reduceTransparency) return std::nullopt;
    const QColor tint = SystemColors::withOpacity(tintColor, reducedTransparencyTintOpacity());
    // The tint's own alpha is the mixing weight.
    QColor shown = SystemColors::mixed(DS::Colors::field(palette), tint, tint.alphaF());
    shown.setAlphaF(1);
    return shown;
}

QColor PieSectorFillView::readableColor(const QColor& wanted, const QPalette& palette) const {
    const std::optional<QColor> body = opaqueColor(palette);
    return body ? ColorContrast::readableOn(*body, wanted) : wanted;
}

void PieSectorFillView::paint(QPainter& painter, const QRectF& frame, const QPalette& palette) const {
    const QPainterPath sector = sectorPath(frame);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // There is no platform glass here; the material branch stands for it,
    // so the glass variant and interactivity have nothing to change.
    if (reduceTransparency) {
        painter.fillPath(sector, DS::Colors::field(palette));
        painter.fillPath(sector, SystemColors::withOpacity(tintColor, reducedTransparencyTintOpacity()));
    } else {
        const QColor material = PieMaterials::ultraThin(palette);
        painter.fillPath(sector, sharpBackdrop ? PieMaterials::overSharpBackdrop(material) : material);
        painter.fillPath(sector, SystemColors::withOpacity(tintColor, glassTintOpacity()));
    }
    painter.restore();
}

}  // namespace quillet
