#pragma once

#include <algorithm>
#include <cmath>

#include <QColor>

namespace quillet::testing {

// The contrast ratio of two colours, from their relative luminances, as
// WCAG defines it: 1 for the same colour, 21 for black on white.
inline double contrastRatio(const QColor& a, const QColor& b) {
    auto relative = [](const QColor& c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double x = relative(a) + 0.05;
    const double y = relative(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

}  // namespace quillet::testing
