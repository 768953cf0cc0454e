#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/CatSVGMouthShape.h"
#include "views/pie/PointNear.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::expectNear;

TEST(CatSVGShapesTest, OutlinesStartAtTheirFirstPointFittedIntoTheRectangle) {
    const QRectF rect(10, 20, 198, 186);
    const QPainterPath head = CatSVGHeadShape().path(rect);
    const QPainterPath mouth = CatSVGMouthShape().path(rect);
    expectNear(head.elementAt(0), {135.8886, 55.5634}, 1e-9);
    expectNear(mouth.elementAt(0), {112.1026, 146.2304}, 1e-9);
    // A move, 10 or 14 cubic curves of three elements each, nothing else.
    EXPECT_EQ(head.elementCount(), 1 + 10 * 3);
    EXPECT_EQ(mouth.elementCount(), 1 + 14 * 3);
    // A rectangle given the other way round is the same rectangle.
    EXPECT_EQ(CatSVGHeadShape().path(QRectF(208, 206, -198, -186)), head);
}

TEST(CatSVGShapesTest, DrawnOutlinesSpanTheirKnownExtents) {
    // Every coordinate of the tables shows in these bounds: a mistyped
    // number moves an edge.
    const QRectF box(0, 0, 99, 93);
    const QRectF head = CatSVGHeadShape().path(box).boundingRect();
    EXPECT_NEAR(head.left(), 0, 1e-4);
    EXPECT_NEAR(head.top(), 0, 1e-4);
    EXPECT_NEAR(head.right(), 98.0225, 1e-4);
    EXPECT_NEAR(head.bottom(), 92.3032, 1e-4);
    const QRectF mouth = CatSVGMouthShape().path(box).boundingRect();
    EXPECT_NEAR(mouth.left(), 43.0513, 1e-4);
    EXPECT_NEAR(mouth.top(), 63.1152, 1e-4);
    EXPECT_NEAR(mouth.right(), 58.5513, 1e-4);
    EXPECT_NEAR(mouth.bottom(), 73.6152, 1e-4);
    // Stretched into a square, the aspect ratio is not kept.
    const QRectF square = CatSVGHeadShape().path(QRectF(0, 0, 18, 18)).boundingRect();
    EXPECT_NEAR(square.bottom(), 17.8651, 1e-4);
    EXPECT_NEAR(square.right(), 17.8223, 1e-4);
}

TEST(CatSVGShapesTest, TheMouthCutFromTheFilledHeadIsTransparent) {
    QImage image(198, 186, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF rect(0, 0, 198, 186);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(CatSVGHeadShape().path(rect), Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(CatSVGMouthShape().path(rect), Qt::black);
    }
    // View-box points scaled by 2: the stem of the mouth, the cheek beside
    // it, and the space beside an ear.
    EXPECT_EQ(qAlpha(image.pixel(102, 132)), 0);
    EXPECT_EQ(qAlpha(image.pixel(80, 132)), 255);
    EXPECT_EQ(qAlpha(image.pixel(98, 10)), 0);
}

}  // namespace
}  // namespace quillet
