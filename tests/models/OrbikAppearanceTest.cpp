/*
 * Checks how an appearance is brought within a largest radius before it is shown. Ordinary looks
 * must pass through unchanged, while huge, infinite, negative or contradictory numbers must end up
 * as lengths and angles that can be drawn.
 */
#include "models/OrbikAppearance.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// On a screen that holds the largest ring the appearance panel gives (radius
// 250 at scale 2), every look the panel gives comes back from bounding
// unchanged: only numbers no screen can show are brought in.
TEST(OrbikAppearanceTest, BoundingLeavesEveryOrdinaryLookAsItIs) {
    for (double radius : {80.0, 150.0, 250.0})
        for (double scale : {0.5, 1.0, 2.0})
            for (double iconDistance : {-0.28, 0.3, 1.0, 2.39})
                for (double rotation : {-180.0 + 1e-9, -22.5, 0.0, 180.0}) {
                    Orbik menu;
                    menu.menuRadius = radius;
                    menu.innerRadius = 76;
                    menu.iconDistance = iconDistance;
                    menu.iconSize = 48;
                    menu.appearanceScale = scale;
                    menu.rotationDegrees = rotation;
                    const OrbikAppearance look = OrbikAppearance::of(menu);
                    // 500 is 250 times 2, so the largest ring sits right on the limit. Exact
                    // equality means that bounding may not even introduce a rounding error.
                    EXPECT_EQ(look.bounded(500), look) << radius << " " << scale << " " << iconDistance << " " << rotation;
                }
}

TEST(OrbikAppearanceTest, BoundingBringsEveryLengthWithinTheLargestRadius) {
    constexpr double huge = std::numeric_limits<double>::max();
    // These cases set the fields directly instead of going through a menu, and include a ring of
    // zero width and a hole larger than its ring.
    struct Case {
        const char* name;
        double radius, innerRadius, iconDistance, iconSize, rotation;
    };
    const Case cases[] = {
        {"huge ring", huge, 76, 0.5, 42, 0},
        {"infinite ring and hole", std::numeric_limits<double>::infinity(), huge, huge, huge, huge},
        {"negative ring", -1e12, 12, 0.5, 42, -1e300},
        {"ring without width", 300, 300, huge, 42, 725},
        {"hole wider than the ring", 100, 400, -huge, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrbikAppearance look;
        look.radius = c.radius;
        look.innerRadius = c.innerRadius;
        look.iconDistance = c.iconDistance;
        look.iconSize = c.iconSize;
        look.rotationDegrees = c.rotation;
        const OrbikAppearance bounded = look.bounded(437.5);
        for (double length : {bounded.radius, bounded.innerRadius}) {
            // These comparisons are false for NaN, so they also catch an infinity that was
            // subtracted from another on the way.
            EXPECT_GE(length, 0);
            EXPECT_LE(length, 437.5);
        }
        EXPECT_GE(bounded.iconSize, 0);
        EXPECT_LE(bounded.iconSize, 875);
        // The distance runs from the hole's edge at 0 to the ring's edge at 1: with radius 150,
        // hole 76 and distance 0.5 the centre lies at 76 + 0.5 * 74 = 113. It may reach 875, twice
        // the limit, on either side, and 1e-9 allows for rounding.
        const double iconCentre = bounded.innerRadius + bounded.iconDistance * (bounded.radius - bounded.innerRadius);
        EXPECT_LE(std::abs(iconCentre), 875 + 1e-9);
        // The range leaves out -180 and includes 180, so a half turn has a single form.
        EXPECT_GT(bounded.rotationDegrees, -180);
        EXPECT_LE(bounded.rotationDegrees, 180);
    }
}

}  // namespace
}  // namespace quillet
