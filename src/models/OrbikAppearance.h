#pragma once

#include <QString>

#include "models/GlassSettings.h"
#include "models/Orbik.h"

namespace quillet {

// How a menu's pie looks as drawn: the ring's radii and the icons' size in
// points with the menu's appearance scale applied, the rotation, the glass,
// the paws, the cat in the hub and the quick-select keys. The pie and the
// menu preview of the settings window draw from it; the stored menu keeps
// its own unscaled fields.
struct OrbikAppearance {
    double radius = 150;
    double innerRadius = 76;
    // Where icon centres sit across the ring: a fraction of its width.
    double iconDistance = 0.5;
    double iconSize = 42;
    double rotationDegrees = 0;
    GlassSettings liquidGlass;
    bool pawDecorationEnabled = true;
    double pawSizeScale = 0.8;
    double pawRadialInset = 0.5;
    double centerCatScale = 0.75;
    double centerAppIconScale = 0.4;
    double shortcutDigitSizeScale = 0.23;
    double shortcutDigitInsetLeftScale = 0.29;
    double shortcutDigitInsetRightScale = 0.35;
    double shortcutDigitOpacity = 0.29;
    QString shortcutDigitColorHex = QStringLiteral("#FFFFFF");

    bool operator==(const OrbikAppearance&) const = default;

    // The look of `menu`: radius, inner radius and icon size multiplied by
    // its appearance scale; the icon distance, a fraction, and the scales of
    // the paw, the cat and the keys as stored.
    static OrbikAppearance of(const Orbik& menu);

    // This look with the radii at most `largestRadius`, the icons at most
    // twice as large and placed no farther from the centre, no length
    // negative, and the rotation within one turn: what a screen of that size
    // can show, whatever numbers a hand-edited file holds. Looks that fit the
    // screen come back unchanged.
    OrbikAppearance bounded(double largestRadius) const;
};

}  // namespace quillet
