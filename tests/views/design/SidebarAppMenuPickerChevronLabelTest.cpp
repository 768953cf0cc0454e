/*
 * Checks for both looks of the chevron label that it takes its expected frame size and draws its
 * chevron near the frame's middle. The grabbed image is saved as an artifact and scanned for
 * pixels unlike its top left corner, and the box around them gives the centre. Without the icon
 * font the test is skipped.
 */
#include "views/design/SidebarAppMenuPickerChevronLabel.h"

#include <gtest/gtest.h>

#include <QImage>

#include "support/Artifacts.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

// The box around every pixel that differs from the corner's background.
QRect inkBounds(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    // Uniting a null rectangle with another gives the other, so the first pixel found starts the
    // box and an image of plain background leaves it empty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(SidebarAppMenuPickerChevronLabelTest, BothLooksDrawTheirChevronCentredInTheirFrame) {
    if (!SymbolGlyphs::fontAvailable()) GTEST_SKIP() << "no icon font";
    struct Case {
        bool appSidebarRow;
        QSize frame;
        const char* picture;
    };
    for (const Case& c : {Case{false, {24, 26}, "chevron-label-24x26.png"},
                          Case{true, {30, 30}, "chevron-label-sidebar-30x30.png"}}) {
        SCOPED_TRACE(c.picture);
        SidebarAppMenuPickerChevronLabel label(c.appSidebarRow);
        label.show();
        EXPECT_EQ(label.size(), c.frame);
        const QImage image = label.grab().toImage();
        // The image is in device pixels; dividing by the ratio compares it with the logical frame.
        EXPECT_EQ(image.size() / image.devicePixelRatio(), c.frame);
        EXPECT_TRUE(image.save(testing::artifactPath(c.picture)));

        const QRect ink = inkBounds(image);
        ASSERT_FALSE(ink.isEmpty()) << "no chevron drawn";
        const QPointF inkCentre = QRectF(ink).center();
        const QPointF frameCentre = QRectF(image.rect()).center();
        EXPECT_NEAR(inkCentre.x(), frameCentre.x(), 1.5);
        EXPECT_NEAR(inkCentre.y(), frameCentre.y(), 1.5);
    }
}

}  // namespace
}  // namespace quillet
