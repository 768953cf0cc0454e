#pragma once

#include <QColor>
#include <QPalette>

#include "models/GlassSettings.h"

namespace quillet {

// The translucent surfaces the pie lays its tints on. Only some compositors
// blur what lies behind a window (KWin, when asked), so a material is a
// translucent fill of the appearance's own tone. The dark ones are what the
// pie and its preview draw, over whatever window lies behind: without the
// blur that would soften a bright window, they veil enough of it that white
// text on them still reads over white (at most 110 of 255 there, tint
// included at its usual strength).
namespace PieMaterials {

QColor ultraThin(const QPalette& palette);
QColor thick(const QPalette& palette);
// Glass of either variant: the regular one is the ultra-thin material, the
// clear one lets a little more of the window behind through.
QColor glass(const QPalette& palette, GlassVariant variant);

// A material laid over a window that the compositor shows unblurred: what
// comes through a translucent fill keeps the shapes of that window, and the
// text on it would read through the pie. Only so little comes through that
// black text on white, or white on black, hardly differs from its paper
// under the fill.
QColor overSharpBackdrop(const QColor& material);

}  // namespace PieMaterials

}  // namespace quillet
