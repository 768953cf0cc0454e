#include "views/pie/PiePath.h"

#include <numbers>

#include <gtest/gtest.h>

namespace quillet {
namespace {

constexpr double pi = std::numbers::pi;

void expectNear(QPointF actual, QPointF expected, double tolerance = 0.01) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

TEST(PiePathTest, ArcsTurnClockwiseOnScreenAsAnglesGrow) {
    struct Case {
        double from, to;
        QPointF first, middle, last;
    };
    const double h = 10 / std::numbers::sqrt2;
    const Case cases[] = {
        // From 3 o'clock down to 6 o'clock: y grows downward.
        {0, pi / 2, {10, 0}, {h, h}, {0, 10}},
        {pi / 2, 0, {0, 10}, {h, h}, {10, 0}},
        // Up to 12 o'clock, the short way round.
        {0, -pi / 2, {10, 0}, {h, -h}, {0, -10}},
        // From 12 o'clock clockwise through 3 o'clock to 6 o'clock.
        {-pi / 2, pi / 2, {0, -10}, {10, 0}, {0, 10}},
    };
    for (const auto& c : cases) {
        QPainterPath path;
        PiePath::arc(path, {0, 0}, 10, c.from, c.to);
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        expectNear(path.pointAtPercent(0), c.first);
        expectNear(path.pointAtPercent(0.5), c.middle);
        expectNear(path.pointAtPercent(1), c.last);
    }
}

TEST(PiePathTest, AnArcAfterAnotherPointIsJoinedByALine) {
    QPainterPath path;
    path.moveTo(0, 0);
    PiePath::arc(path, {0, 0}, 10, 0, pi / 2);
    ASSERT_GE(path.elementCount(), 2);
    EXPECT_TRUE(path.elementAt(1).isLineTo());
    expectNear(path.elementAt(1), {10, 0});
}

TEST(PiePathTest, FitStretchesEachAxisFromTheStandardFormOfTheRectangle) {
    expectNear(PiePath::fit(QRectF(10, 20, 64, 43), 32, 43, 16, 43), {42, 63}, 1e-9);
    expectNear(PiePath::fit(QRectF(74, 63, -64, -43), 32, 43, 16, 43), {42, 63}, 1e-9);
    expectNear(PiePath::fit(QRectF(5, 5, 0, 10), 32, 43, 30, 0), {5, 5}, 1e-9);
}

}  // namespace
}  // namespace quillet
