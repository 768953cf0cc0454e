#include "services/appearance/MenuPreviewCanvasValues.h"

#include <algorithm>
#include <cmath>

#include "models/ValueRange.h"

namespace quillet {

namespace {

// The room left around the ring on both sides together.
constexpr double margin = 30;

}  // namespace

MenuPreviewCanvasValues MenuPreviewCanvasValues::of(const Orbik& menu, QSizeF canvasSize) {
    MenuPreviewCanvasValues v;
    const OrbikAppearance full = OrbikAppearance::of(menu);
    const double w = canvasSize.width();
    const double h = canvasSize.height();
    const double r = full.radius;
    v.center = QPointF(w * 0.5, h * 0.5);
    v.fitFactor = std::min({1.0, w / (2 * r + margin), h / (2 * r + margin)});
    const bool finite = std::isfinite(r) && std::isfinite(full.innerRadius) && std::isfinite(full.iconSize) &&
                        std::isfinite(full.iconDistance) && std::isfinite(full.rotationDegrees) &&
                        std::isfinite(v.fitFactor) && std::isfinite(w) && std::isfinite(h);
    v.drawsRing = finite && r > 0 && full.innerRadius >= 0 && full.iconSize >= 0 && v.fitFactor > 0;
    // Whatever the menu's numbers, nothing is drawn larger than the canvas.
    const double largest = std::isfinite(w) && std::isfinite(h) ? std::max(0.0, std::max(w, h) / 2) : 0.0;
    if (!v.drawsRing) {
        // The hub keeps a size it can be drawn at.
        v.fitFactor = std::isfinite(v.fitFactor) && v.fitFactor > 0 ? v.fitFactor : std::clamp(std::min(w, h) / 48, 0.0, 1.0);
        if (!std::isfinite(v.fitFactor)) v.fitFactor = 0;
        v.appearance = full.bounded(largest);
        return v;
    }
    v.appearance = full;
    v.appearance.radius = r * v.fitFactor;
    v.appearance.innerRadius = full.innerRadius * v.fitFactor;
    v.appearance.iconSize = full.iconSize * v.fitFactor;
    v.appearance = v.appearance.bounded(largest);
    v.outerRadius = v.appearance.radius;
    v.innerRadius = v.appearance.innerRadius;
    return v;
}

bool MenuPreviewCanvasValues::ringReaches(const QRectF& rect) const {
    if (!drawsRing || rect.isEmpty()) return false;
    // The point of the rectangle nearest the centre decides.
    const QPointF nearest(std::clamp(center.x(), rect.left(), rect.right()),
                          std::clamp(center.y(), rect.top(), rect.bottom()));
    return std::hypot(nearest.x() - center.x(), nearest.y() - center.y()) < outerRadius;
}

double MenuPreviewCanvasValues::hubDiameter() const { return 0.688 * 64 * fitFactor; }

double MenuPreviewCanvasValues::hubFrameSide() const { return 48 * fitFactor; }

double MenuPreviewCanvasValues::catFaceDiameter(double centerCatScale) const {
    return 2 * innerRadius * 0.58 * AppearanceRanges::centerCatScale.clamped(centerCatScale);
}

double MenuPreviewCanvasValues::heldIconSide(double centerAppIconScale) const {
    return 2 * innerRadius * AppearanceRanges::centerAppIconScale.clamped(centerAppIconScale);
}

double MenuPreviewCanvasValues::heldIconDrop(double s) {
    // The face is 103/128 of the side wide and 31/33 of that high; its top
    // edge lies above the icon's square.
    const double faceWidth = 0.8046875 * s;
    const double faceHeight = 31.0 / 33.0 * faceWidth;
    const double faceTop = 25.0 / 256.0 * s - 3.0 / 22.0 * faceWidth - 0.49416129032258066 * faceHeight;
    return s / 2 - (faceTop + 231.0 / 256.0 * s) / 2;
}

}  // namespace quillet
