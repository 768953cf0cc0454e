/*
 * Checks the pie's easing and spring functions by their shape: end points, steepness, order,
 * overshoot and settling, rather than by a table of values.
 */
#include "views/pie/MotionCurve.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(MotionCurveTest, EasingCurvesRunFromStartToEndWithTheirShape) {
    EXPECT_EQ(MotionCurve::easeOut(0), 0);
    EXPECT_EQ(MotionCurve::easeOut(1), 1);
    EXPECT_NEAR(MotionCurve::easeInOut(0.5), 0.5, 1e-6);
    // Ease-out is fast at first, ease-in-out slow at first.
    EXPECT_GT(MotionCurve::easeOut(0.25), 0.35);
    EXPECT_LT(MotionCurve::easeInOut(0.25), 0.15);
    double previous = 0;
    for (double t = 0.05; t <= 1; t += 0.05) {
        EXPECT_GE(MotionCurve::easeInOut(t), previous);
        previous = MotionCurve::easeInOut(t);
    }
}

TEST(MotionCurveTest, AnUnderDampedSpringOvershootsAndSettles) {
    double peak = 0;
    for (double t = 0; t < 0.5; t += 0.005) peak = std::max(peak, MotionCurve::spring(0.25, 0.7, t));
    // A damping ratio of 0.7 overshoots by about 4.6 percent, which lies between these bounds.
    EXPECT_GT(peak, 1.03);
    EXPECT_LT(peak, 1.1);
    const double settled = MotionCurve::springSettlingTime(0.25, 0.7);
    EXPECT_GT(settled, 0.2);
    EXPECT_LT(settled, 1);
    // A whole second past the settling time is sampled, so a later swing out of the tolerance
    // would show.
    for (double t = settled; t < settled + 1; t += 0.01) EXPECT_NEAR(MotionCurve::spring(0.25, 0.7, t), 1, 0.001);
    EXPECT_EQ(MotionCurve::spring(0.25, 0.7, 0), 0);
}

}  // namespace
}  // namespace quillet
