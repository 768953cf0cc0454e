#include "views/pie/MotionCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet::MotionCurve {

namespace {

double bezier(double a, double b, double u) {
    // One coordinate of the curve with end points 0 and 1.
    const double v = 1 - u;
    return 3 * v * v * u * a + 3 * v * u * u * b + u * u * u;
}

double bezierSlope(double a, double b, double u) {
    const double v = 1 - u;
    return 3 * v * v * a + 6 * v * u * (b - a) + 3 * u * u * (1 - b);
}

}  // namespace

double cubicBezier(double x1, double y1, double x2, double y2, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Solve x(u) = t: Newton steps, then bisection where the slope is flat.
    double u = t;
    for (int i = 0; i < 8; ++i) {
        const double error = bezier(x1, x2, u) - t;
        if (std::abs(error) < 1e-9) return bezier(y1, y2, u);
        const double slope = bezierSlope(x1, x2, u);
        if (std::abs(slope) < 1e-9) break;
        u = std::clamp(u - error / slope, 0.0, 1.0);
    }
    double lo = 0, hi = 1;
    u = t;
    for (int i = 0; i < 60; ++i) {
        if (bezier(x1, x2, u) < t)
            lo = u;
        else
            hi = u;
        u = (lo + hi) / 2;
    }
    return bezier(y1, y2, u);
}

double easeOut(double t) { return cubicBezier(0, 0, 0.58, 1, t); }

double easeInOut(double t) { return cubicBezier(0.42, 0, 0.58, 1, t); }

double spring(double response, double dampingFraction, double seconds) {
    if (seconds <= 0) return 0;
    if (response <= 0) return 1;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::clamp(dampingFraction, 0.0, 1.0);
    if (zeta >= 1) return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * seconds);
    return 1 - decay * (std::cos(omegaD * seconds) + zeta * omega / omegaD * std::sin(omegaD * seconds));
}

double springSettlingTime(double response, double dampingFraction) {
    if (response <= 0) return 0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::clamp(dampingFraction, 0.05, 1.0);
    // e^(-ζωt)·(1 + ωt) bounds the distance to the target at every damping
    // up to critical, tightly enough to stop animating in time.
    double t = 0;
    while (std::exp(-zeta * omega * t) * (1 + omega * t) > 0.001) t += 0.001;
    return t;
}

}  // namespace quillet::MotionCurve
