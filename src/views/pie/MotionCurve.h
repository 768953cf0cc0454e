#pragma once

namespace quillet {

// The timing curves the pie animates with, written out because Qt's presets
// differ. Each maps elapsed time to progress from 0 (start) to 1 (target).
namespace MotionCurve {

// A cubic Bézier timing curve through (0, 0), (x1, y1), (x2, y2), (1, 1),
// evaluated at the fraction `t` of its duration.
double cubicBezier(double x1, double y1, double x2, double y2, double t);
double easeOut(double t);
double easeInOut(double t);

// A critically or under-damped spring released from rest at 0 toward 1:
// `response` is its period in seconds, `dampingFraction` its damping ratio.
// Overshoots above 1 while under-damped.
double spring(double response, double dampingFraction, double seconds);
// How long the spring takes until it stays within 0.001 of its target.
double springSettlingTime(double response, double dampingFraction);

}  // namespace MotionCurve

}  // namespace quillet
