#pragma once

#include <QColor>
#include <QPalette>

#include "models/GlassSettings.h"

namespace quillet {

// The translucent surfaces the pie lays its tints on. X11 offers no blur of
// what lies behind a window, so a material is a translucent fill of the
// appearance's own tone. The dark ones are what the pie and its preview
// draw, over whatever window lies behind: without the blur that would soften
// a bright window, they veil enough of it that white text on them still
// reads over white (at most 110 of 255 there, tint included at its usual
// strength).
namespace PieMaterials {

QColor ultraThin(const QPalette& palette);
QColor thick(const QPalette& palette);
// Glass of either variant: the regular one is the ultra-thin material, the
// clear one lets a little more of the window behind through.
QColor glass(const QPalette& palette, GlassVariant variant);

}  // namespace PieMaterials

}  // namespace quillet
