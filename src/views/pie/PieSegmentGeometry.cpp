/*
 * Turns the ring's radii and the appearance settings into sizes, opacities and offsets. Most
 * settings are clamped, then divided by a fixed reference value, so a ring 100 wide with a badge
 * scale of 0.23 gives a font size of 13; lower bounds keep badge and paw from vanishing on narrow
 * rings.
 */
#include "views/pie/PieSegmentGeometry.h"

#include <algorithm>
#include <cmath>

namespace quillet::PieSegmentGeometry {

namespace {

// Low bound first, as the settings panel's values are clamped: a value at or
// below the bound takes it even when the range is empty.
double clampSetting(double x, double low, double high) { return x <= low ? low : std::min(x, high); }

}  // namespace

double ringWidth(double radius, double innerRadius) { return std::max(radius - innerRadius, 1.0); }

double cornerRadius(double radius) { return std::min(0.11 * radius, 10.0); }

double badgeFontSize(double ringWidth, double sizeScale) {
    return std::max(6.0, ringWidth * 0.13 * clampSetting(sizeScale, 0.1, 0.6) / 0.23);
}

double badgeOpacity(double opacitySetting, bool disabled) {
    return clampSetting(opacitySetting, 0.1, 1) * (disabled ? 0.58 : 1);
}

QPointF shortcutBadgePosition(double radius, double ringWidth, double startAngle, double insetLeftScale,
                              double insetRightScale) {
    const double a = std::max(4.0, ringWidth * 0.165 * clampSetting(insetLeftScale, 0.05, 0.9) / 0.29);
    const double b = std::max(4.0, ringWidth * 0.2 * clampSetting(insetRightScale, 0.05, 0.9) / 0.35);
    const double c = std::cos(startAngle), s = std::sin(startAngle);
    // (c, s) points outward and (-s, c) clockwise along the tangent. For a start edge at 12
    // o'clock this gives (b, a - radius), just right of the top.
    return {(radius - a) * c - b * s, (radius - a) * s + b * c};
}

double pawSize(double ringWidth, double sizeScale) {
    return std::max(6.0, ringWidth * 0.54 * clampSetting(sizeScale, 0.35, 0.95) / 0.8);
}

double pawDistance(double radius, double radialInset) {
    // An inset of 0.5 lies halfway through the clamped range and gives half the radius.
    return radius * (1 - (clampSetting(radialInset, 0.05, 0.95) - 0.05) / 0.9);
}

}  // namespace quillet::PieSegmentGeometry
