#include "models/ValueRange.h"

#include <algorithm>

namespace quillet {

double ValueRange::clamped(double value) const {
    // Written as tests that fail for a number that is not one, so it lands on
    // the lower bound instead of passing both.
    if (!(value > lower)) return lower;
    if (upper < value) return upper;
    return value;
}

ValueRange AppearanceRanges::innerRadius(double menuRadius) { return {12.0, std::max(12.0, menuRadius - 22)}; }

}  // namespace quillet
