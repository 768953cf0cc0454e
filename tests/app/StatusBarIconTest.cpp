#include "app/StatusBarIcon.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/CatSVGMouthShape.h"

namespace quillet {
namespace {

TEST(StatusBarIconTest, DrawnCatHasItsMouthCutOut) {
    const int size = 360;
    const QImage image = StatusBarIcon::drawCatSilhouette(size, Qt::black);
    const double inset = 0.06 * size;
    const QRectF face(inset, inset, size - 2 * inset, size - 2 * inset);
    const QPainterPath head = CatSVGHeadShape().path(face);
    const QPainterPath mouth = CatSVGMouthShape().path(face);
    int mouthPixels = 0, headPixels = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Well inside one region, away from antialiased edges.
            const QRectF around(x - 0.25, y - 0.25, 1.5, 1.5);
            const int alpha = qAlpha(image.pixel(x, y));
            if (mouth.contains(around)) {
                EXPECT_EQ(alpha, 0) << x << "," << y;
                ++mouthPixels;
            } else if (head.contains(around) && !mouth.intersects(around)) {
                EXPECT_EQ(alpha, 255) << x << "," << y;
                ++headPixels;
            } else if (!head.intersects(around)) {
                EXPECT_EQ(alpha, 0) << x << "," << y;
            }
        }
    }
    EXPECT_GT(mouthPixels, 0);
    EXPECT_GT(headPixels, size * size / 4);
}

TEST(StatusBarIconTest, InstalledArtworkWinsOverTheDrawing) {
    QTemporaryDir folder;
    QFile svg(folder.filePath("Mini-icon.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="18"><rect width="18" height="18"/></svg>)");
    svg.close();
    const QImage artwork = StatusBarIcon::make({svg.fileName()}, Qt::white).pixmap(18, 18).toImage();
    EXPECT_EQ(qAlpha(artwork.pixel(0, 0)), 255);  // the square fills every corner; the cat does not
    // A template: only the artwork's shape counts, in the panel's text colour.
    EXPECT_EQ(artwork.pixel(9, 9), qRgba(255, 255, 255, 255));
    const QImage drawn = StatusBarIcon::make({folder.filePath("missing.svg")}, Qt::black).pixmap(18, 18).toImage();
    EXPECT_EQ(qAlpha(drawn.pixel(9, 17)), 0);
}

}  // namespace
}  // namespace quillet
