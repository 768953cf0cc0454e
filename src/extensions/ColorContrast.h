#pragma once

#include <QColor>

// How far apart two opaque colours read, and the choice of a colour that
// reads on another one. Alpha is not looked at: blend first.
namespace quillet::ColorContrast {

// The contrast ratio of the sRGB colours' relative luminances: 1 for the
// same colour, 21 for black on white. 3 is what a glyph or a shape needs to
// be told from what it lies on.
double ratio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more from `background`.
QColor blackOrWhiteOn(const QColor& background);

// `wanted` where it stands out from `background` by `least` or more; else
// black or white, whichever stands out more. The answer keeps `wanted`'s
// alpha.
QColor readableOn(const QColor& background, const QColor& wanted, double least = 3);

}  // namespace quillet::ColorContrast
