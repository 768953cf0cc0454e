#include "views/pie/PiePath.h"
#include "views/pie/PointNear.h"

#include <numbers>

#include <gtest/gtest.h>

namespace quillet {
namespace {

using std::numbers::pi;

using testing::expectNear;
// How far a computed point may lie from the expected one.
constexpr double pathTolerance = 0.01;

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
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        expectNear(path.pointAtPercent(0), c.first, pathTolerance);
        expectNear(path.pointAtPercent(0.5), c.middle, pathTolerance);
        expectNear(path.pointAtPercent(1), c.last, pathTolerance);
    }
}

TEST(PiePathTest, AnArcAfterAnotherPointIsJoinedByALine) {
    QPainterPath path;
    path.moveTo(0, 0);
    PiePath::arc(path, {0, 0}, 10, 0, pi / 2);
    ASSERT_GE(path.elementCount(), 2);
    EXPECT_TRUE(path.elementAt(1).isLineTo());
    expectNear(path.elementAt(1), {10, 0}, pathTolerance);
}

TEST(PiePathTest, FitStretchesEachAxisFromTheStandardFormOfTheRectangle) {
    expectNear(PiePath::fit(QRectF(10, 20, 64, 43), 32, 43, 16, 43), {42, 63}, 1e-9);
    expectNear(PiePath::fit(QRectF(74, 63, -64, -43), 32, 43, 16, 43), {42, 63}, 1e-9);
    expectNear(PiePath::fit(QRectF(5, 5, 0, 10), 32, 43, 30, 0), {5, 5}, 1e-9);
}

}  // namespace
}  // namespace quillet
