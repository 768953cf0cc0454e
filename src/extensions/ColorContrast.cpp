/*
 * Measures contrast from sRGB luminance and picks colours by it. ratio() is the base:
 * blackOrWhiteOn() compares two ratios, and readableOn() turns to it when the wanted colour falls
 * short.
 */
#include "extensions/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace quillet::ColorContrast {

namespace {

double relativeLuminance(const QColor& colour) {
    const auto linear = [](float encoded) {
        return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double ratio(const QColor& a, const QColor& b) {
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    const double first = relativeLuminance(a) + 0.05;
    const double second = relativeLuminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

QColor blackOrWhiteOn(const QColor& background) {
    const QColor black(Qt::black), white(Qt::white);
    // A tie goes to black. Grey at 0.5 has luminance 0.214, so black wins with 5.28 against 3.98.
    return ratio(background, black) >= ratio(background, white) ? black : white;
}

QColor readableOn(const QColor& background, const QColor& wanted, double least) {
    if (ratio(background, wanted) >= least) return wanted;
    QColor chosen = blackOrWhiteOn(background);
    chosen.setAlphaF(wanted.alphaF());
    return chosen;
}

}  // namespace quillet::ColorContrast
