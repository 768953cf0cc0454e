/*
 * Checks the geometry of the paw shapes without painting them. Each path is built for a given
 * rectangle, then its bounds, element count or single vertices are compared with fixed numbers.
 * The curved outlines are measured in a 32 by 43 box; the polyline takes a flat list of x, y pairs
 * in unit coordinates and scales them to the rectangle.
 */
#include "views/pie/PawSVGBodyShape.h"
#include "views/pie/PawSVGPalmPadShape.h"
#include "views/pie/QuilletPawGeometry.h"
#include "views/pie/QuilletPawShape.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

void expectBounds(const QRectF& actual, const QRectF& expected, double tolerance) {
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance);
}

TEST(PawShapesTest, OutlinesSpanTheirKnownExtentsAndStretchWithTheRectangle) {
    const QRectF box(0, 0, 32, 43);
    expectBounds(PawSVGBodyShape().path(box).boundingRect(), QRectF(QPointF(0, 0), QPointF(31.435, 42.749)), 0.002);
    expectBounds(PawSVGPalmPadShape().path(box).boundingRect(), QRectF(QPointF(9.157, 13.956), QPointF(22.350, 23.936)),
                 0.002);
    // Twice as wide doubles every x and keeps every y; an origin shifts all.
    const QPainterPath body = PawSVGBodyShape().path(box);
    // The width factor is 64 / 32 = 2 and the height factor 43 / 43 = 1, so x = 5 must land on 10
    // + 2 * 5 = 20.
    const QPainterPath wide = PawSVGBodyShape().path(QRectF(10, 20, 64, 43));
    ASSERT_EQ(wide.elementCount(), body.elementCount());
    for (int i = 0; i < body.elementCount(); ++i) {
        EXPECT_DOUBLE_EQ(wide.elementAt(i).x, 10 + 2 * body.elementAt(i).x);
        EXPECT_DOUBLE_EQ(wide.elementAt(i).y, 20 + body.elementAt(i).y);
    }
    // A move, three lines and eight curves.
    EXPECT_EQ(body.elementCount(), 1 + 3 + 8 * 3);
}

TEST(PawShapesTest, PolylinePawKeepsItsVerticesAndNeedsThreeOfThem) {
    // Four numbers give two points, too few for a polygon. The extra parentheses keep the commas
    // inside the braces from splitting the macro's argument.
    EXPECT_TRUE((QuilletPawShape{{0, 0, 1, 1}}.path(QRectF(0, 0, 10, 10)).isEmpty()));
    // The seventh number has no partner and is dropped. Three vertices remain, and the fourth
    // element is the line back to the start.
    const QPainterPath triangle = QuilletPawShape{{0, 0, 1, 0, 0, 1, 0.5}}.path(QRectF(0, 0, 10, 10));
    EXPECT_EQ(triangle.boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(triangle.elementCount(), 4);

    ASSERT_EQ(QuilletPawGeometry::outline().size(), 294u);
    // Must stop the test on failure, because the lines below index three creases.
    ASSERT_EQ(QuilletPawGeometry::creases().size(), 3u);
    EXPECT_EQ(QuilletPawGeometry::creases()[0].size(), 66u);
    EXPECT_EQ(QuilletPawGeometry::creases()[1].size(), 64u);
    EXPECT_EQ(QuilletPawGeometry::creases()[2].size(), 62u);
    const QPainterPath outline = QuilletPawShape{QuilletPawGeometry::outline()}.path(QRectF(0, 0, 100, 100));
    expectBounds(outline.boundingRect(), QRectF(QPointF(6.02, 0), QPointF(93.94, 99.97)), 1e-9);
    // Vertex 19 touches the left bound and vertex 40 the bottom one, so these two pin the vertex
    // order too.
    EXPECT_EQ(QPointF(outline.elementAt(19)), QPointF(6.02, 47.62));
    EXPECT_EQ(QPointF(outline.elementAt(40)), QPointF(55.89, 99.97));
    // Each row is left, top, right, bottom, not a width and height.
    const double creaseBounds[3][4] = {
        {0.4858, 0.1635, 0.7316, 0.2335}, {0.5563, 0.4111, 0.8027, 0.4812}, {0.5625, 0.6619, 0.8080, 0.7353}};
    for (int i = 0; i < 3; ++i) {
        const auto& b = creaseBounds[i];
        expectBounds(QuilletPawShape{QuilletPawGeometry::creases()[i]}.path(QRectF(0, 0, 1, 1)).boundingRect(),
                     QRectF(QPointF(b[0], b[1]), QPointF(b[2], b[3])), 1e-9);
    }
}

}  // namespace
}  // namespace quillet
