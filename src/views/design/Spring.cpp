#include "views/design/Spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet {

double Spring::value(double seconds) const {
    if (seconds <= 0) return 0.0;
    const double omega = 2.0 * std::numbers::pi / std::max(response, 1e-6);
    const double zeta = std::max(dampingFraction, 0.0);
    if (zeta < 1.0) {
        const double damped = omega * std::sqrt(1.0 - zeta * zeta);
        const double envelope = std::exp(-zeta * omega * seconds);
        return 1.0 - envelope * (std::cos(damped * seconds) +
                                 (zeta * omega / damped) * std::sin(damped * seconds));
    }
    // Critically damped and beyond behave alike at these scales.
    return 1.0 - std::exp(-omega * seconds) * (1.0 + omega * seconds);
}

double Spring::peakTime() const {
    const double omega = 2.0 * std::numbers::pi / std::max(response, 1e-6);
    const double zeta = std::max(dampingFraction, 0.0);
    if (zeta >= 1.0) return settlingDuration();
    // An underdamped spring's velocity is zero again after half a damped
    // period, where its first and largest overshoot lies.
    return std::numbers::pi / (omega * std::sqrt(1.0 - zeta * zeta));
}

double Spring::peak() const { return std::max(1.0, value(peakTime())); }

double Spring::settlingDuration() const {
    // Walk forward until the displacement has stayed small for a while; the
    // step is fine enough for the short springs of the interface.
    const double step = 1.0 / 240.0;
    double settledSince = -1;
    for (double t = 0; t < 10.0; t += step) {
        if (std::abs(1.0 - value(t)) < 1e-3) {
            if (settledSince < 0) settledSince = t;
            if (t - settledSince > response) return settledSince;
        } else {
            settledSince = -1;
        }
    }
    return 10.0;
}

}  // namespace quillet
