/*
 * Checks the arithmetic behind the cat's eyes. lookOffset turns a pointer, a centre and a diameter
 * into a pupil offset, while in() lays out head, eyes and highlights in a square and adds such an
 * offset to the resting shift.
 */
#include "views/pie/CatEyesGeometry.h"
#include "views/pie/PointNear.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::expectNear;
// How far a computed point may lie from the expected one.
constexpr double eyeTolerance = 1e-4;

TEST(CatEyesGeometryTest, PupilsLookTowardThePointerWithinLimits) {
    struct Case {
        QPointF pointer;
        double diameter;
        QPointF expected;
    };
    // At diameter 100 the offset is a fifth of the distance, so 25 gives 5. Each axis is capped
    // separately at 6.5, and a distance of 0.5 gives none.
    const Case cases[] = {
        {{25, 0}, 100, {5, 0}},
        {{100, 0}, 100, {6.5, 0}},
        {{1000, 1000}, 100, {6.5, 6.5}},
        {{0, 0.5}, 100, {0, 0}},
        {{0.6, 0}, 100, {0.12, 0}},
        // A small hub: amplitude 2, reach 8, 0.65 per axis.
        {{-4, 0}, 10, {-0.65, 0}},
        {{0, 0.8}, 10, {0, 0.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pointer.x() << "," << c.pointer.y() << " D=" << c.diameter);
        expectNear(CatEyesGeometry::lookOffset(c.pointer, {0, 0}, c.diameter), c.expected, eyeTolerance);
    }
    expectNear(CatEyesGeometry::lookOffset({125, 50}, {100, 50}, 100), {5, 0}, eyeTolerance);
}

TEST(CatEyesGeometryTest, EyesRestUpRightAndStayInsideTheirSclera) {
    const CatEyesGeometry rest = CatEyesGeometry::in(QRectF(0, 0, 99, 99), {0, 0});
    // The 93 high head is centred in 99: (99 - 93) / 2 = 3.
    EXPECT_EQ(rest.headBox, QRectF(0, 3, 99, 93));
    expectNear(rest.eyes[0].scleraCenter, {29.48, 48.957}, eyeTolerance);
    expectNear(rest.eyes[1].scleraCenter, {72.4795, 48.957}, eyeTolerance);
    for (const auto& eye : rest.eyes) {
        expectNear(eye.pupilCenter - eye.scleraCenter, {1.5, -1.5}, eyeTolerance);
        expectNear(eye.highlightCenter - eye.pupilCenter, {-1.75, -1.75}, eyeTolerance);
    }
    EXPECT_DOUBLE_EQ(rest.highlightRadius * 2, 4.2);

    const CatEyesGeometry far = CatEyesGeometry::in(QRectF(0, 0, 99, 99), {100, 0});
    // Rest plus offset is (101.5, -1.5), scaled back to length 6.5 with its direction kept.
    expectNear(far.eyes[0].pupilCenter - far.eyes[0].scleraCenter, {6.4993, -0.0960}, eyeTolerance);
    // Twice the size, twice the distances.
    expectNear(CatEyesGeometry::pupilShift(198, {0, 0}), {3, -3}, eyeTolerance);
}

}  // namespace
}  // namespace quillet
