#include "views/pie/PieMaterials.h"

#include <algorithm>

#include "extensions/SystemColors.h"

namespace quillet::PieMaterials {

namespace {

QColor darkVeil(float opacity) { return QColor::fromRgbF(0.16f, 0.16f, 0.17f, opacity); }

}  // namespace

QColor ultraThin(const QPalette& palette) {
    // Over white 88 of 255; a tint of 0.07 in any colour keeps it under 100.
    return SystemColors::isDarkAppearance(palette) ? darkVeil(0.78f) : QColor::fromRgbF(0.97f, 0.97f, 0.98f, 0.36f);
}

QColor thick(const QPalette& palette) {
    return SystemColors::isDarkAppearance(palette) ? QColor::fromRgbF(0.14f, 0.14f, 0.15f, 0.86f)
                                                   : QColor::fromRgbF(0.96f, 0.96f, 0.97f, 0.86f);
}

QColor glass(const QPalette& palette, GlassVariant variant) {
    if (variant == GlassVariant::regular || !SystemColors::isDarkAppearance(palette)) return ultraThin(palette);
    // Over white 101 of 255.
    return darkVeil(0.72f);
}

QColor overSharpBackdrop(const QColor& material) {
    // Three hundredths of the window behind: black and white under the dark
    // veil come out as 40 and 47 of 255, 1.11:1 apart. At 1.2:1 large text
    // still shows faintly to a careful eye.
    constexpr float mostSeenThrough = 0.03f;
    QColor dense = material;
    dense.setAlphaF(std::max(material.alphaF(), 1 - mostSeenThrough));
    return dense;
}

}  // namespace quillet::PieMaterials
