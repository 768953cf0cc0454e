#include "views/pie/PieCenterHubView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "views/design/MenuAppearance.h"
#include "views/pie/PieCenterHubPicture.h"

namespace quillet {
namespace {

PieCenterHubView hub(double tintOpacity, double factor, bool reduce, bool hovered = false) {
    return {56, hovered, QStringLiteral("plus"), Qt::white, Qt::blue, factor,
            {GlassVariant::clear, tintOpacity}, false, reduce};
}

QImage render(const PieCenterHubView& view) {
    QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    view.paint(painter, {40, 40}, light);
    return image;
}

TEST(PieCenterHubViewTest, TintFollowsGlassOpacityUnlessTransparencyIsReduced) {
    EXPECT_DOUBLE_EQ(hub(0, 1, false).tintOpacity(), 0);
    EXPECT_DOUBLE_EQ(hub(0, 1, true).tintOpacity(), 0.9);
    EXPECT_DOUBLE_EQ(hub(0.5, 2, false).tintOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(hub(0.5, -1, true).tintOpacity(), 0);
}

TEST(PieCenterHubViewTest, ReducedTransparencyMakesAnOpaqueDiscAndHoverGrowsIt) {
    // Near the disc's edge, away from the symbol.
    const QColor reduced = render(hub(0, 1, true)).pixelColor(40, 15);
    EXPECT_EQ(reduced.alpha(), 255);
    EXPECT_GT(reduced.blue(), reduced.red());
    EXPECT_LT(render(hub(0.3, 1, false)).pixelColor(40, 15).alpha(), 255);
    // 28 points of radius, 28.84 when hovered.
    EXPECT_LT(render(hub(0, 1, true)).pixelColor(40, 11).alpha(), 30);
    EXPECT_GT(render(hub(0, 1, true, true)).pixelColor(40, 11).alpha(), 100);
}

// The disc behind the cat fills the ring's hole up to the band that parts it
// from the sectors, dark over a white window in either glass; the clear glass
// shows more of the window than the regular one.
TEST(PieCenterHubViewTest, TheDiscBehindTheCatIsDarkInEitherGlassAndTheClearOneLighter) {
    auto overWhite = [](GlassVariant variant, QPoint at) {
        const PieCenterHubView disc = PieCenterHubView::behindCat(76, {variant, 0.07});
        EXPECT_DOUBLE_EQ(disc.diameter, 2 * (76 - 7));
        QImage image(160, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        disc.paint(painter, {80, 80}, appearancePalette(true));
        return image.pixelColor(at);
    };
    const QColor regular = overWhite(GlassVariant::regular, {80, 30});
    const QColor clear = overWhite(GlassVariant::clear, {80, 30});
    EXPECT_LE(regular.lightness(), 110);
    EXPECT_LE(clear.lightness(), 110);
    EXPECT_GE(clear.lightness(), regular.lightness() + 8);
    // The band between the disc and the ring is left open.
    EXPECT_EQ(overWhite(GlassVariant::regular, {80, 80 - 72}), QColor(Qt::white));
}

// The kept picture must look exactly as drawing live does, wherever in a
// pixel the centre lies, and follow every change of the hub.
TEST(PieCenterHubViewTest, AKeptPictureShowsWhatDrawingLiveDoes) {
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    auto canvas = [] {
        QImage image(90, 90, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    };
    PieCenterHubPicture picture;
    struct Case {
        PieCenterHubView view;
        QPointF center;
    };
    const Case cases[] = {
        {hub(0.3, 1, false), {45, 45}},
        {hub(0.3, 1, false), {45.5, 44.25}},   // the same hub elsewhere in a pixel
        {hub(0.6, 1, false), {45.5, 44.25}},   // another tint
        {hub(0.6, 1, true), {45.5, 44.25}},    // opaque
        {hub(0.6, 1, true, true), {45.5, 44.25}},  // hovered, larger
    };
    for (const Case& c : cases) {
        QImage live = canvas(), kept = canvas();
        {
            QPainter painter(&live);
            c.view.paint(painter, c.center, light);
        }
        for (int time = 0; time < 2; ++time) {
            kept = canvas();
            QPainter painter(&kept);
            picture.paint(painter, c.view, c.center, light);
        }
        EXPECT_EQ(kept, live) << c.center.x() << "," << c.center.y();
    }
}

}  // namespace
}  // namespace quillet
