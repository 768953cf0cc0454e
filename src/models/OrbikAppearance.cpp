#include "models/OrbikAppearance.h"

#include <algorithm>
#include <cmath>

#include "models/ValueRange.h"

namespace quillet {

OrbikAppearance OrbikAppearance::of(const Orbik& menu) {
    return {
        menu.menuRadius * menu.appearanceScale,
        menu.innerRadius * menu.appearanceScale,
        menu.iconDistance,
        menu.iconSize * menu.appearanceScale,
        menu.rotationDegrees,
        menu.liquidGlass,
        menu.pawDecorationEnabled,
        menu.pawSizeScale,
        menu.pawRadialInset,
        menu.centerCatScale,
        menu.centerAppIconScale,
        menu.shortcutDigitSizeScale,
        menu.shortcutDigitInsetLeftScale,
        menu.shortcutDigitInsetRightScale,
        menu.shortcutDigitOpacity,
        menu.shortcutDigitColorHex,
    };
}

OrbikAppearance OrbikAppearance::bounded(double largestRadius) const {
    const ValueRange length{0, std::max(0.0, largestRadius)};
    OrbikAppearance look = *this;
    look.radius = length.clamped(radius);
    look.innerRadius = length.clamped(innerRadius);
    look.iconSize = ValueRange{0, 2 * length.upper}.clamped(iconSize);
    // Icon centres lie at innerRadius + iconDistance × the ring's width, and
    // may lie beyond the ring; they stay within twice the largest radius. On
    // a ring without width the distance places nothing.
    const double width = look.radius - look.innerRadius;
    const double farthest = 2 * length.upper;
    if (width == 0) {
        look.iconDistance = 0;
    } else {
        const double a = (-farthest - look.innerRadius) / width;
        const double b = (farthest - look.innerRadius) / width;
        look.iconDistance = ValueRange{std::min(a, b), std::max(a, b)}.clamped(iconDistance);
    }
    look.rotationDegrees = Orbik::snappedAestheticRotationDegrees(rotationDegrees, 0);
    return look;
}

}  // namespace quillet
