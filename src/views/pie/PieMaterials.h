#pragma once

#include <QColor>
#include <QPalette>

namespace quillet {

// The translucent surfaces the pie lays its tints on. X11 offers no blur of
// what lies behind a window, so a material is a translucent fill of the
// appearance's own tone, the thicker one nearly opaque.
namespace PieMaterials {

QColor ultraThin(const QPalette& palette);
QColor thick(const QPalette& palette);

}  // namespace PieMaterials

}  // namespace quillet
