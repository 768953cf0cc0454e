#include "views/pie/PieMaterials.h"

#include "extensions/SystemColors.h"

namespace quillet::PieMaterials {

QColor ultraThin(const QPalette& palette) {
    return SystemColors::isDarkAppearance(palette) ? QColor::fromRgbF(0.16f, 0.16f, 0.17f, 0.42f)
                                                   : QColor::fromRgbF(0.97f, 0.97f, 0.98f, 0.36f);
}

QColor thick(const QPalette& palette) {
    return SystemColors::isDarkAppearance(palette) ? QColor::fromRgbF(0.14f, 0.14f, 0.15f, 0.86f)
                                                   : QColor::fromRgbF(0.96f, 0.96f, 0.97f, 0.86f);
}

}  // namespace quillet::PieMaterials
