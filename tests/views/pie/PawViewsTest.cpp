/*
 * Checks the grip numbers of the paw view directly, and the look of both views by sampling pixels
 * of an image painted off screen. The samples depend on where the outlines lie, so a change of
 * geometry can call for new sample points.
 */
#include "views/pie/CatPawGrabView.h"
#include "views/pie/QuilletPawView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quillet {
namespace {

QImage render(const std::function<void(QPainter&)>& draw, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; starting from transparent lets alpha tell painted
    // spots from untouched ones.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

TEST(PawViewsTest, GripFollowsTheClampedProgress) {
    struct Case {
        double progress, scaleX, scaleY, lift, glow;
    };
    // Progress is clamped to 0..1, so -0.5 acts as 0 and 1.7 as 1. Between them the values run
    // linearly: at 0.5 the glow is 0.14 + 0.5 * 0.12 = 0.2.
    const Case cases[] = {
        {-0.5, 1, 1, 0, 0.14},
        {0, 1, 1, 0, 0.14},
        {0.5, 1.025, 0.96, 0.025 * 64, 0.2},
        {1, 1.05, 0.92, 0.05 * 64, 0.26},
        {1.7, 1.05, 0.92, 0.05 * 64, 0.26},
    };
    for (const auto& c : cases) {
        const auto g = CatPawGrabView{64, c.progress, Qt::black}.grip();
        EXPECT_DOUBLE_EQ(g.scaleX, c.scaleX) << c.progress;
        EXPECT_DOUBLE_EQ(g.scaleY, c.scaleY) << c.progress;
        EXPECT_DOUBLE_EQ(g.lift, c.lift) << c.progress;
        EXPECT_DOUBLE_EQ(g.padGlowOpacity, c.glow) << c.progress;
    }
    // The height follows from the 32 by 43 box: 64 / 32 * 43 = 86.
    EXPECT_EQ((CatPawGrabView{64, 0, Qt::black}.frameSize()), QSizeF(64, 86));
}

TEST(PawViewsTest, GrabPawShowsItsColourPadAndToes) {
    const CatPawGrabView paw{64, 0, Qt::red};
    const QImage image = render([&](QPainter& p) { paw.paint(p); }, QSize(64, 86));
    // View-box points × 2: the leg, the palm pad, the first toe, outside.
    EXPECT_EQ(image.pixelColor(32, 70), QColor(Qt::red));
    // View-box point (16, 20). Green is the telling channel, as the red paw itself has none.
    const QColor pad = image.pixelColor(32, 40);
    EXPECT_GT(pad.red(), 245);
    EXPECT_GT(pad.green(), 240);
    EXPECT_GT(image.pixelColor(40, 16).green(), 240);
    // Only the soft shadow reaches beyond the leg's side.
    EXPECT_LT(image.pixelColor(2, 80).alpha(), 80);
    // Gripping lifts the paw: the bottom of the leg leaves that spot.
    const QImage gripped = render(
        [&](QPainter& p) {
            // Moving down by 10 leaves room above for the lift, and makes row 94 here match row 84
            // of the resting image.
            p.translate(0, 10);
            CatPawGrabView{64, 1, Qt::red}.paint(p);
        },
        QSize(64, 100));
    EXPECT_EQ(image.pixelColor(32, 84).red(), 255);
    EXPECT_NE(gripped.pixelColor(32, 94), QColor(Qt::red));
}

TEST(PawViewsTest, PolylinePawIsDarkWithLightCreases) {
    const QImage image = render([](QPainter& p) { QuilletPawView{100}.paint(p); }, QSize(100, 100));
    EXPECT_EQ(image.pixelColor(30, 50), QColor(Qt::black));
    // Inside the middle crease, and outside the silhouette.
    EXPECT_EQ(image.pixelColor(70, 43), QColor(Qt::white));
    // The outline's left bound is 6.02 at this size, so x = 3 lies beside it.
    EXPECT_EQ(image.pixelColor(3, 3).alpha(), 0);
}

}  // namespace
}  // namespace quillet
