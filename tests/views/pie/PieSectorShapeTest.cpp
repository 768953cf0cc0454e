#include "views/pie/PieSectorShape.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "views/pie/PiePath.h"

namespace quillet {
namespace {

using std::numbers::pi;
const QRectF frame(0, 0, 200, 200);
const QPointF shapeCentre(100, 100);

// Distance of `p` from the infinite line through the shapeCentre at `angle`.
double distanceFromRadialLine(QPointF p, double angle) {
    const QPointF v = p - shapeCentre;
    return std::abs(std::cos(angle) * v.y() - std::sin(angle) * v.x());
}

struct Segment {
    QPointF from, to;
};

// The straight pieces of an outline longer than `minimum`: arcs and corners
// are curve elements, and the joins Qt adds before an arc are near zero.
std::vector<Segment> longLines(const QPainterPath& path, double minimum) {
    std::vector<Segment> result;
    for (int i = 1; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (!e.isLineTo()) continue;
        const QPointF from = path.elementAt(i - 1);
        const QPointF to = e;
        if (std::hypot(to.x() - from.x(), to.y() - from.y()) > minimum) result.push_back({from, to});
    }
    return result;
}

TEST(PieSectorShapeTest, StraightSidesKeepTheHalfGapFromTheirRadialLines) {
    const double a0 = -pi / 2, a1 = -pi / 2 + pi / 3;
    // Rounded and square corners alike.
    for (double corner : {10.0, 0.5}) {
        SCOPED_TRACE(corner);
        const QPainterPath path = PieSectorShape{a0, a1, 40, 100, corner}.path(frame);
        const auto sides = longLines(path, 20);
        ASSERT_EQ(sides.size(), 2u);
        for (const auto& [edgeAngle, side] : {std::pair{a0, sides[0]}, std::pair{a1, sides[1]}}) {
            for (double t : {0.0, 0.3, 1.0}) {
                const QPointF p = side.from + t * (side.to - side.from);
                EXPECT_NEAR(distanceFromRadialLine(p, edgeAngle), 3.5, 1e-6);
            }
        }
        // The sides lie inside the span: the gap is shared with the neighbours.
        EXPECT_GT(sides[0].from.x(), shapeCentre.x());
    }
}

TEST(PieSectorShapeTest, RoundedCornersShortenTheSidesByTheCornerSizes) {
    const QPainterPath path = PieSectorShape{-pi / 2, -pi / 2 + pi / 3, 40, 100, 10}.path(frame);
    const auto sides = longLines(path, 20);
    ASSERT_EQ(sides.size(), 2u);
    // The whole side is about 60.09 points; the outer corner takes 10, the
    // inner one 10 × 40 / 100.
    const QPointF start = sides[0].to - sides[0].from;
    EXPECT_NEAR(std::hypot(start.x(), start.y()), 60.09 - 10 - 4, 0.01);
    // The sharp outer corner is cut off; the square outline keeps it.
    const double so = -pi / 2 + std::asin(3.5 / 100);
    const QPointF justInsideCorner = PiePath::pointAt(shapeCentre, 99, so + 0.005);
    EXPECT_FALSE(path.contains(justInsideCorner));
    EXPECT_TRUE(PieSectorShape({-pi / 2, -pi / 2 + pi / 3, 40, 100, 0}).path(frame).contains(justInsideCorner));
}

TEST(PieSectorShapeTest, AFullTurnIsARingWhoseHoleStaysEmptyUnderBothFillRules) {
    for (Qt::FillRule rule : {Qt::WindingFill, Qt::OddEvenFill}) {
        QPainterPath path = PieSectorShape{-pi / 2, 3 * pi / 2, 40, 100, 10}.path(frame);
        path.setFillRule(rule);
        EXPECT_FALSE(path.contains(shapeCentre));
        EXPECT_FALSE(path.contains(PiePath::pointAt(shapeCentre, 30, 1)));
        // No gap at the seam at 12 o'clock and no rounding anywhere.
        EXPECT_TRUE(path.contains(PiePath::pointAt(shapeCentre, 70, -pi / 2)));
        EXPECT_TRUE(path.contains(PiePath::pointAt(shapeCentre, 99.5, -pi / 2)));
    }
}

TEST(PieSectorShapeTest, NoInnerRadiusMakesAWedgeWithoutGap) {
    const double a0 = -pi / 2, a1 = -pi / 2 + pi / 3;
    const QPainterPath wedge = PieSectorShape{a0, a1, 0, 100, 10}.path(frame);
    EXPECT_EQ(QPointF(wedge.elementAt(0)), shapeCentre);
    EXPECT_TRUE(wedge.contains(PiePath::pointAt(shapeCentre, 2, (a0 + a1) / 2)));
    EXPECT_TRUE(wedge.contains(PiePath::pointAt(shapeCentre, 70, a0 + 0.01)));
    EXPECT_TRUE(wedge.contains(PiePath::pointAt(shapeCentre, 99.5, a1 - 0.002)));
    EXPECT_FALSE(wedge.contains(PiePath::pointAt(shapeCentre, 70, a0 - 0.01)));
    // With a hole the same spot falls into the gap.
    EXPECT_FALSE(PieSectorShape({a0, a1, 40, 100, 10}).path(frame).contains(PiePath::pointAt(shapeCentre, 70, a0 + 0.01)));
}

TEST(PieSectorShapeTest, TheGapShrinksWithASmallHoleAndCanEatTheSector) {
    // A 2-point hole: the half gap is 1.9 points.
    const auto sides = longLines(PieSectorShape{0, 3, 2, 100, 0}.path(frame), 20);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_NEAR(distanceFromRadialLine(sides[0].to, 0), 1.9, 1e-6);
    // A sliver narrower than the gap draws nothing, rounded or not.
    for (double corner : {0.0, 10.0}) EXPECT_TRUE(PieSectorShape({0, 0.05, 40, 100, corner}).path(frame).isEmpty());
}

TEST(PieSectorShapeTest, AnyTurnOfTheRingIsCheapAndNonFiniteAnglesDrawNothing) {
    const double a0 = -pi / 2, a1 = -pi / 2 + pi / 3;
    const QPainterPath plain = PieSectorShape{a0, a1, 40, 100, 10}.path(frame);
    // A million full turns later the sector is where it was.
    const double turns = 2 * pi * 1e6;
    const QPainterPath turned = PieSectorShape{a0 + turns, a1 + turns, 40, 100, 10}.path(frame);
    ASSERT_EQ(turned.elementCount(), plain.elementCount());
    for (int i = 0; i < plain.elementCount(); ++i) {
        EXPECT_NEAR(turned.elementAt(i).x, plain.elementAt(i).x, 1e-6);
        EXPECT_NEAR(turned.elementAt(i).y, plain.elementAt(i).y, 1e-6);
    }
    // A sweep of astronomical size is one ring, built from a few pieces.
    for (const auto& [from, to] : {std::pair{0.0, 1e300}, std::pair{1e300, -1e300}, std::pair{-1e300, 0.0}}) {
        const QPainterPath ring = PieSectorShape{from, to, 40, 100, 10}.path(frame);
        EXPECT_LT(ring.elementCount(), 40);
        EXPECT_TRUE(ring.contains(PiePath::pointAt(shapeCentre, 70, 1)));
        EXPECT_FALSE(ring.contains(shapeCentre));
    }
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [from, to] : {std::pair{inf, inf}, std::pair{-inf, 0.0}, std::pair{0.0, nan}}) {
        SCOPED_TRACE(::testing::Message() << from << " -> " << to);
        const QPainterPath nothing = PieSectorShape{from, to, 40, 100, 10}.path(frame);
        EXPECT_TRUE(nothing.isEmpty());
        EXPECT_FALSE(nothing.contains(PiePath::pointAt(shapeCentre, 70, 1)));
        QPainterPath arc;
        PiePath::arc(arc, shapeCentre, 100, from, to);
        EXPECT_TRUE(arc.isEmpty());
    }
}

}  // namespace
}  // namespace quillet
