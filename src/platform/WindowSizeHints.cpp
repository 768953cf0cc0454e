#include "platform/WindowSizeHints.h"

#include <algorithm>
#include <cmath>

namespace quillet {

namespace {

double fittedLength(double length, double base, double step, double least, double most) {
    length = std::max(std::min(length, most), least);
    if (step <= 1) return length;
    length = base + std::floor((length - base) / step) * step;
    // A least size off the steps is reached by whole steps upwards.
    if (length < least) length += std::ceil((least - length) / step) * step;
    return length;
}

}  // namespace

QSizeF WindowSizeHints::fitted(QSizeF size) const {
    return {fittedLength(size.width(), base.width(), step.width(), minimum.width(), maximum.width()),
            fittedLength(size.height(), base.height(), step.height(), minimum.height(), maximum.height())};
}

}  // namespace quillet
