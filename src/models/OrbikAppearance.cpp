#include "models/OrbikAppearance.h"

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

}  // namespace quillet
