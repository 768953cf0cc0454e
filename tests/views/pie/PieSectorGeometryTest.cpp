#include "views/pie/PieSectorGeometry.h"

#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace quillet {
namespace {

using PieSectorGeometry::hoverSectorIndex;
using PieSectorGeometry::ringCenter;

TEST(PieSectorGeometryTest, HitTestMapsDirectionsToSectorPositions) {
    struct Case {
        QPointF point;
        int sectorCount;
        double rotation;
        bool hubIsFirstSector;
        std::optional<int> expected;
    };
    const QPointF center(200, 200);
    const Case cases[] = {
        {{200, 100}, 4, 0, false, 0},
        {{300, 200}, 4, 0, false, 1},
        {{200, 300}, 4, 0, false, 2},
        {{100, 200}, 4, 0, false, 3},
        {{200, 1000}, 4, 0, false, 2},  // far outside the ring still counts
        {{210, 190}, 4, 0, false, std::nullopt},
        {{210, 190}, 4, 0, true, 0},
        {{232, 200}, 4, 0, false, 1},  // exactly on the hub's edge belongs to the ring
        {{200, 100}, 4, 45, false, 3},
        {{300, 200}, 4, 45, false, 0},
        {{200, 100}, 6, 30, false, 5},
        {{100, 200}, 1, 0, false, 0},
        {{100, 200}, 0, 0, false, 0},
        // A rotation that is no number gives no direction to choose by.
        {{200, 100}, 4, std::numeric_limits<double>::infinity(), false, std::nullopt},
        {{200, 100}, 4, -std::numeric_limits<double>::infinity(), false, std::nullopt},
        {{200, 100}, 4, std::numeric_limits<double>::quiet_NaN(), false, std::nullopt},
        {{200, 100}, 1, std::numeric_limits<double>::infinity(), false, 0},
        {{210, 190}, 4, std::numeric_limits<double>::infinity(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x() << "," << c.point.y() << " n=" << c.sectorCount
                                        << " rot=" << c.rotation);
        EXPECT_EQ(hoverSectorIndex(c.point, center, 32, c.sectorCount, c.rotation, c.hubIsFirstSector), c.expected);
    }
}

TEST(PieSectorGeometryTest, RingCentreFollowsThePointerAndStaysOnScreen) {
    struct Case {
        QPointF pointer;
        double radius;
        QPointF expected;
    };
    const QSizeF frame(1440, 875);
    const Case cases[] = {
        {{20, 15}, 150, {150, 150}},
        {{700, 875 - 400}, 150, {700, 475}},
        {{1430, 870}, 150, {1290, 725}},
        {{20, 10}, 500, {500, 437.5}},
        {{720, 860}, 500, {720, 437.5}},
        {{1400, 400}, 500, {940, 437.5}},
        {{100, 100}, 800, {720, 437.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pointer.x() << "," << c.pointer.y() << " R=" << c.radius);
        EXPECT_EQ(ringCenter(c.pointer, frame, c.radius), c.expected);
    }
}

// A paw reaching past the ring on one side moves the pie in by that much
// there, and no farther on the others.
TEST(PieSectorGeometryTest, RingCentreKeepsAPieThatReachesUnevenlyOnScreen) {
    struct Case {
        QPointF pointer;
        QMarginsF reach;
        QPointF expected;
    };
    const QSizeF frame(1440, 875);
    const QMarginsF uneven(150, 140, 180, 160);
    const Case cases[] = {
        {{20, 15}, uneven, {150, 140}},
        {{1430, 870}, uneven, {1260, 715}},
        {{700, 400}, uneven, {700, 400}},
        // Too wide for the screen: it overhangs both sides alike.
        {{100, 100}, {800, 100, 700, 100}, {770, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pointer.x() << "," << c.pointer.y());
        EXPECT_EQ(ringCenter(c.pointer, frame, c.reach), c.expected);
    }
}

TEST(PieSectorGeometryTest, SectorsStartAtTwelveAndFollowClockwise) {
    constexpr double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(PieSectorGeometry::startAngle(0, 4, 0), -pi / 2);
    EXPECT_DOUBLE_EQ(PieSectorGeometry::endAngle(0, 4, 0), 0);
    EXPECT_DOUBLE_EQ(PieSectorGeometry::startAngle(1, 4, 45), pi / 4);
    EXPECT_DOUBLE_EQ(PieSectorGeometry::endAngle(0, 1, 0), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(PieSectorGeometry::midAngle(0, 0, 0), pi / 2);
}

TEST(PieSectorGeometryTest, CommandLabelsLieOutsideTheRingAndInsideTheView) {
    constexpr double pi = std::numbers::pi;
    const QSizeF view(1000, 800);
    const QSizeF label(100, 20);
    // Straight left from a ring touching the left edge: pushed back to 6 points inside.
    EXPECT_EQ(PieSectorGeometry::commandLabelCenter({100, 400}, 100, pi, label, view), QPointF(56, 400));
    // Straight down with room: R + 10 + half the label's height below the centre.
    const QPointF below = PieSectorGeometry::commandLabelCenter({500, 400}, 100, pi / 2, label, view);
    EXPECT_NEAR(below.x(), 500, 1e-9);
    EXPECT_NEAR(below.y(), 520, 1e-9);
    // A view too small for the label: the left and top margins win.
    EXPECT_EQ(PieSectorGeometry::commandLabelCenter({50, 50}, 40, 0, label, QSizeF(80, 20)), QPointF(56, 16));
}

}  // namespace
}  // namespace quillet
