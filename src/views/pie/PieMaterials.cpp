#include "views/pie/PieMaterials.h"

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

}  // namespace quillet::PieMaterials
