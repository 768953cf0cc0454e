#include "services/appearance/MenuPreviewSectors.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "PreviewTestHost.h"

namespace quillet {
namespace {

using testing::lettered;
using testing::titlesOf;

using std::numbers::pi;
constexpr double degree = pi / 180;

TEST(MenuPreviewSectorsTest, PositionsRunClockwiseFromTwelveAndTurnWithTheRotation) {
    const MenuPreviewSectors four{4, 0};
    EXPECT_DOUBLE_EQ(four.startAngle(0), -pi / 2);
    EXPECT_DOUBLE_EQ(four.endAngle(0), 0);
    EXPECT_DOUBLE_EQ(four.startAngle(3), pi);

    // One item fills the ring; a quarter turn starts it at three o'clock.
    const MenuPreviewSectors single{1, 90};
    EXPECT_NEAR(single.startAngle(0), 0, 1e-12);
    EXPECT_NEAR(single.endAngle(0), 2 * pi, 1e-12);
    // No items still lay out as one sector.
    EXPECT_DOUBLE_EQ((MenuPreviewSectors{0, 0}.sectorWidth()), 2 * pi);
}

TEST(MenuPreviewSectorsTest, APointNearADividerHitsNothing) {
    // Four sectors; the divider between positions 0 and 1 lies at three
    // o'clock. At 100 points a point d points off the divider (at right
    // angles) lies at an angle of asin(d / 100) from it.
    const MenuPreviewSectors four{4, 0};
    struct Case {
        double pointsFromDivider;
        std::optional<int> position;
    } cases[] = {
        {-4, 0}, {-3, std::nullopt}, {0, std::nullopt}, {3, std::nullopt}, {4, 1}, {40, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(four.absoluteSectorIndex(std::asin(c.pointsFromDivider / 100), 100), c.position)
            << c.pointsFromDivider;

    // Any angle is taken modulo a turn.
    EXPECT_EQ(four.absoluteSectorIndex(pi / 4 + 6 * pi, 100), 1);
    EXPECT_EQ(four.absoluteSectorIndex(-3 * pi / 4, 100), 3);
    // Near the centre the band is as wide as a sector allows, leaving
    // only the sector's middle.
    EXPECT_EQ(four.absoluteSectorIndex(-pi / 4, 0.5), 0);
    EXPECT_EQ(four.absoluteSectorIndex(-pi / 4 + 0.1, 0.5), std::nullopt);
    // A rotation of 45 degrees moves position 0 to straddle three o'clock.
    EXPECT_EQ((MenuPreviewSectors{4, 45}.absoluteSectorIndex(0, 100)), 0);
}

TEST(MenuPreviewSectorsTest, OneSectorHasNoDividerAndNumbersThatAreNoNumbersHitNothing) {
    for (double angle : {-pi / 2, 0.0, 1.0, 3.0})
        for (double radius : {0.0, 0.5, 100.0}) EXPECT_EQ((MenuPreviewSectors{1, 0}.absoluteSectorIndex(angle, radius)), 0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ((MenuPreviewSectors{4, 0}.absoluteSectorIndex(nan, 100)), std::nullopt);
    EXPECT_EQ((MenuPreviewSectors{4, 0}.absoluteSectorIndex(0.3, inf)), std::nullopt);
    EXPECT_EQ((MenuPreviewSectors{4, nan}.absoluteSectorIndex(0.3, 100)), std::nullopt);
    EXPECT_EQ((MenuPreviewSectors{4, inf}.absoluteSectorIndex(0.3, 100)), std::nullopt);
}

TEST(MenuPreviewSectorsTest, TheDropSlotMovesOnPastHalfASectorEitherWay) {
    const MenuPreviewSectors four{4, 0};
    const double start = four.dragStartAngle(1);
    EXPECT_DOUBLE_EQ(start, pi / 4);
    struct Case {
        double turnDegrees;
        int slot;
    } cases[] = {{0, 1}, {44, 1}, {-44, 1}, {46, 2}, {180, 3}, {-100, 0}, {-180, 3}, {360 + 46, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(four.reorderDropIndex(start + c.turnDegrees * degree, start, 1), c.slot) << c.turnDegrees;
}

TEST(MenuPreviewSectorsTest, ADraggedItemChangesPlacesWithTheItemAtTheSlotOnly) {
    const auto items = lettered(4).items;
    const auto b = items[1].id;
    EXPECT_EQ(titlesOf(MenuPreviewSectors::displayItemsDuringDrag(items, b, 3)),
              "A D C B");
    for (const auto& unchanged : {MenuPreviewSectors::displayItemsDuringDrag(items, b, 1),
                                  MenuPreviewSectors::displayItemsDuringDrag(items, std::nullopt, 3),
                                  MenuPreviewSectors::displayItemsDuringDrag(items, QUuid::createUuid(), 3),
                                  MenuPreviewSectors::displayItemsDuringDrag(items, b, 4)})
        EXPECT_EQ(titlesOf(unchanged), "A B C D");
}

}  // namespace
}  // namespace quillet
