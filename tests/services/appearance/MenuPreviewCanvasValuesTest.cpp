/*
 * Checks the measurements worked out for drawing a menu's ring on a canvas of a given size. One
 * call takes the menu and the canvas and returns the centre, the radii and a fit factor that
 * scales every length alike; the hub's sizes, the tap reach and the overlap test are then asked of
 * that result. A ring or canvas that cannot be drawn still gives finite numbers, so the hub can be
 * shown alone.
 */
#include "services/appearance/MenuPreviewCanvasValues.h"

#include <gtest/gtest.h>

#include "PreviewTestHost.h"

namespace quillet {
namespace {

TEST(MenuPreviewCanvasValuesTest, TheRingKeepsItsSizeWhereItFitsAndShrinksUniformlyWhereItDoesNot) {
    Orbik menu;
    menu.menuRadius = 100;
    menu.innerRadius = 40;
    menu.iconSize = 30;
    menu.appearanceScale = 1.5;  // R = 150: fits in 330 × 330
    const auto fits = MenuPreviewCanvasValues::of(menu, QSizeF(400, 330));
    EXPECT_TRUE(fits.drawsRing);
    EXPECT_DOUBLE_EQ(fits.fitFactor, 1);
    EXPECT_EQ(fits.center, QPointF(200, 165));
    EXPECT_DOUBLE_EQ(fits.outerRadius, 150);
    EXPECT_DOUBLE_EQ(fits.innerRadius, 60);
    EXPECT_DOUBLE_EQ(fits.appearance.iconSize, 45);

    // The shorter side decides. The ring needs 330 and has 165, so the factor is 0.5 and each
    // scaled length is halved: radius 150 to 75, hub 60 to 30, icon 45 to 22.5.
    const auto small = MenuPreviewCanvasValues::of(menu, QSizeF(500, 165));
    EXPECT_DOUBLE_EQ(small.fitFactor, 0.5);
    EXPECT_DOUBLE_EQ(small.outerRadius, 75);
    EXPECT_DOUBLE_EQ(small.appearance.radius, 75);
    EXPECT_DOUBLE_EQ(small.appearance.innerRadius, 30);
    EXPECT_DOUBLE_EQ(small.appearance.iconSize, 22.5);
    // Taps count up to 5 beyond the drawn edge at 75.
    EXPECT_DOUBLE_EQ(small.tapReach(), 80);
    EXPECT_DOUBLE_EQ(small.hubFrameSide(), 24);
    EXPECT_NEAR(small.hubDiameter(), 22.016, 1e-9);
}

TEST(MenuPreviewCanvasValuesTest, ABrokenRingOrCanvasLeavesTheHubAlone) {
    for (const auto& c : testing::brokenGeometries) {
        Orbik menu;
        c.breaks(menu);
        const auto v = MenuPreviewCanvasValues::of(menu, c.canvas);
        EXPECT_FALSE(v.drawsRing) << c.what;
        // The factor multiplies other lengths, so a NaN or an infinity here would spread to all of
        // them.
        EXPECT_TRUE(std::isfinite(v.fitFactor) && v.fitFactor >= 0) << c.what;
        EXPECT_TRUE(std::isfinite(v.hubDiameter())) << c.what;
    }
}

TEST(MenuPreviewCanvasValuesTest, WhatLiesInTheRingsCornerOrBeyondItsEdgeDoesNotReachIt) {
    Orbik menu;
    menu.menuRadius = 100;
    menu.appearanceScale = 1;
    const auto ring = MenuPreviewCanvasValues::of(menu, QSizeF(300, 300));  // centre (150, 150), radius 100
    ASSERT_DOUBLE_EQ(ring.outerRadius, 100);
    struct Case {
        const char* what;
        QRectF rect;
        bool reaches;
    };
    // The ring's top edge is at y = 50. The first rectangle comes nearest with its corner (70,
    // 70), 80 away in both directions and so about 113 from the centre, outside the radius of 100.
    // Touching the edge is not enough, and an empty rectangle reaches nothing even at a point
    // inside the ring.
    const Case cases[] = {
        {"in the corner of its square", QRectF(50, 50, 20, 20), false},
        {"across its top edge", QRectF(100, 40, 100, 20), true},
        {"ending on its top edge", QRectF(100, 30, 100, 20), false},
        {"over the hub", QRectF(140, 140, 20, 20), true},
        {"around all of it", QRectF(0, 0, 300, 300), true},
        {"empty, over the ring", QRectF(150, 60, 0, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(ring.ringReaches(c.rect), c.reaches) << c.what;
    // A canvas without room draws no ring for anything to reach.
    EXPECT_FALSE(MenuPreviewCanvasValues::of(menu, QSizeF(300, 0)).ringReaches(QRectF(0, 0, 300, 300)));
}

TEST(MenuPreviewCanvasValuesTest, TheHeldIconSitsBelowTheCentreSoThatItAndTheFaceAreCentredTogether) {
    // The expected value is itself rounded to five decimals, hence the tolerance.
    EXPECT_NEAR(MenuPreviewCanvasValues::heldIconDrop(100), 24.16379, 1e-4);
}

}  // namespace
}  // namespace quillet
