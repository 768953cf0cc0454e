#pragma once

#include <QFont>

namespace quillet {

namespace PieFont {

// The system font at `size` logical pixels (the pie's points) and `weight`.
// Measuring and drawing both take their font from here.
QFont system(double size, QFont::Weight weight);

}  // namespace PieFont

}  // namespace quillet
