#pragma once

namespace quillet::PieMotion {

// The desktop's ease-out timing curve, cubic Bézier (0, 0) (0.58, 1): progress
// for the fraction `t` of the duration.
double easeOut(double t);

}  // namespace quillet::PieMotion
