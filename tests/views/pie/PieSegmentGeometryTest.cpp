/*
 * Pins the numbers that place and size a sector's badge and paw, first for an ordinary ring 74
 * points wide, then for settings out of range and a ring with no width.
 */
#include "views/pie/PieSegmentGeometry.h"

#include <numbers>

#include <gtest/gtest.h>

namespace quillet {
namespace {

using namespace PieSegmentGeometry;

TEST(PieSegmentGeometryTest, BadgeSitsInTheCornerOfTheOuterArcAndTheStartEdge) {
    const double w = ringWidth(150, 76);
    EXPECT_EQ(w, 74);
    EXPECT_NEAR(badgeFontSize(w, 0.23), 9.62, 1e-9);
    const QPointF p = shortcutBadgePosition(150, w, -std::numbers::pi / 2, 0.29, 0.35);
    EXPECT_NEAR(p.x(), 14.8, 1e-9);
    EXPECT_NEAR(p.y(), -137.79, 1e-9);
    // Insets apply to the edges named, not the reverse.
    const QPointF moved = shortcutBadgePosition(150, w, -std::numbers::pi / 2, 0.58, 0.35);
    // Doubling the first inset moves the badge towards the centre only; its distance from the
    // start edge stays 14.8.
    EXPECT_NEAR(moved.x(), 14.8, 1e-9);
    EXPECT_LT(moved.y(), -100);
    EXPECT_GT(moved.y(), p.y());
}

TEST(PieSegmentGeometryTest, SettingsAreClampedAndAFlatRingStillLaysOut) {
    EXPECT_DOUBLE_EQ(badgeOpacity(0, false), 0.1);
    EXPECT_DOUBLE_EQ(badgeOpacity(3, false), 1);
    EXPECT_DOUBLE_EQ(badgeOpacity(1, true), 0.58);
    EXPECT_NEAR(pawSize(74, 0.8), 39.96, 1e-9);
    EXPECT_DOUBLE_EQ(pawDistance(150, 0.5), 75);
    // A tiny inset counts as none: 150 × 0.99 would be 148.5.
    EXPECT_DOUBLE_EQ(pawDistance(150, 0.01), 150);
    EXPECT_NEAR(pawDistance(150, 2), 0, 1e-12);
    // Inner radius not below the outer one: width 1, smallest badge and paw.
    const double flat = ringWidth(100, 120);
    EXPECT_EQ(flat, 1);
    EXPECT_EQ(badgeFontSize(flat, 0.6), 6);
    EXPECT_EQ(pawSize(flat, 0.95), 6);
    const QPointF corner = shortcutBadgePosition(100, flat, 0, 0.9, 0.9);
    // At angle 0 both insets stop at 4 points, 100 - 4 and 4, far more than 0.9 of a width of 1.
    EXPECT_DOUBLE_EQ(corner.x(), 96);
    EXPECT_DOUBLE_EQ(corner.y(), 4);
    EXPECT_DOUBLE_EQ(cornerRadius(150), 10);
    EXPECT_NEAR(cornerRadius(50), 5.5, 1e-12);
}

}  // namespace
}  // namespace quillet
