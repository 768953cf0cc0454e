/*
 * Checks the shared colours, fonts, easing curve, spring and hover transition against literal
 * values, so a changed design constant has to be changed here too. Colours are functions of a
 * palette, tested directly and through a small widget that is grabbed without being shown. Motion
 * is tested by arithmetic or by setting an animation's time by hand, so no test here waits for a
 * clock or an event loop.
 */
#include "views/design/DS.h"

#include <cmath>

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "extensions/WithoutAnimation.h"
#include "views/design/HoverAnimation.h"
#include "views/design/SpringAnimation.h"
#include "DesignTestSupport.h"

namespace quillet {
namespace {

using testing::darkPalette;
using testing::lightPalette;

// Asks for both colours inside the paint itself, so a colour kept from an earlier palette would
// show as a wrong pixel. At 20 by 20, x = 5 and x = 15 fall in the middle of the two halves.
class CanvasProbe final : public QWidget {
public:
    CanvasProbe() { resize(20, 20); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, 10, 20), DS::Colors::canvasTop(palette()));
        painter.fillRect(QRect(10, 0, 10, 20), DS::Colors::field(palette()));
    }
};

TEST(DSTest, AdaptiveColoursFollowAPaletteChangeAtTheNextPaint) {
    CanvasProbe probe;
    probe.setPalette(lightPalette());
    QImage before = probe.grab().toImage();
    // 0.95 of 255 is 242.25, so a tolerance of one level absorbs the rounding between the float
    // colour and the 8-bit image.
    EXPECT_TRUE(testing::near(before.pixelColor(5, 5), QColor::fromRgbF(0.95f, 0.95f, 0.96f), 1));
    EXPECT_TRUE(testing::near(before.pixelColor(15, 5), QColor(255, 255, 255), 0));

    probe.setPalette(darkPalette());
    QImage after = probe.grab().toImage();
    EXPECT_TRUE(testing::near(after.pixelColor(5, 5), QColor::fromRgbF(0.13f, 0.13f, 0.14f), 1));
    EXPECT_TRUE(testing::near(after.pixelColor(15, 5), QColor::fromRgbF(0.22f, 0.22f, 0.23f), 1));
}

TEST(DSTest, DerivedColoursFollowTheAccentAndLabelColours) {
    QPalette palette = lightPalette();
    palette.setColor(QPalette::Highlight, QColor(200, 0, 100));
    EXPECT_EQ(DS::Colors::blueAccent(palette), QColor(200, 0, 100));
    // rgb() reports the colour as opaque, so the hue is compared here and the opacity on its own
    // below.
    EXPECT_EQ(DS::Colors::sidebarRowSelectedFill(palette).rgb(), QColor(200, 0, 100).rgb());
    EXPECT_NEAR(DS::Colors::sidebarRowSelectedFill(palette).alphaF(), 0.12, 0.002);
    EXPECT_NEAR(DS::Colors::sidebarMenuSelectedStroke(palette).alphaF(), 0.55, 0.002);
    EXPECT_NEAR(DS::Colors::fieldHoverStroke(palette).alphaF(), 0.22, 0.002);
    EXPECT_EQ(DS::Colors::fieldHoverStroke(darkPalette()).rgb(),
              darkPalette().color(QPalette::WindowText).rgb());
    EXPECT_EQ(DS::Pie::destructiveSubSectorIcon(), QColor::fromRgbF(1.0f, 0.55f, 0.5f));
}

TEST(DSTest, FontsHaveTheirSizesAndWeights) {
    struct Case { const QFont& font; double points; QFont::Weight weight; };
    const Case cases[] = {
        {DS::Typography::screenTitle(), 15, QFont::DemiBold},
        {DS::Typography::body(), 13, QFont::Normal},
        {DS::Typography::caption(), 10, QFont::Medium},
        {DS::Typography::emptyStateGlyph(), 46, QFont::Thin},
        {DS::Typography::emojiTile(), 26, QFont::Normal},
    };
    for (const auto& c : cases) {
        // The design sizes are scaled by 0.75 to Qt points: 15 is expected as 11.25.
        EXPECT_DOUBLE_EQ(c.font.pointSizeF(), c.points * 0.75);
        EXPECT_EQ(c.font.weight(), c.weight);
    }
    EXPECT_EQ(&DS::Typography::body(), &DS::Typography::body()) << "created once and shared";
}

// The reference ease-in-out: x(s) = 3(1-s)^2 s 0.42 + 3(1-s) s^2 0.58 + s^3.
double referenceEaseInOut(double x) {
    // x(s) grows steadily from 0 to 1, so halving the interval 60 times finds the s that belongs
    // to x.
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double s = (lo + hi) / 2;
        const double xs = 3 * (1 - s) * (1 - s) * s * 0.42 + 3 * (1 - s) * s * s * 0.58 + s * s * s;
        (xs < x ? lo : hi) = s;
    }
    const double s = (lo + hi) / 2;
    // The control points have y = 0 and y = 1, so the first term drops out. For x = 0.5, s is 0.5
    // and the result 0.375 + 0.125 = 0.5.
    return 3 * (1 - s) * s * s + s * s * s;
}

TEST(DSTest, EaseInOutIsTheStandardCubicBezier) {
    const QEasingCurve curve = DS::Motion::easeInOut();
    for (double x : {0.1, 0.25, 0.5, 0.8}) {
        EXPECT_NEAR(curve.valueForProgress(x), referenceEaseInOut(x), 2e-3) << x;
    }
}

TEST(DSTest, SlidePanelSpringSettlesWithASmallOvershoot) {
    const Spring& spring = DS::Motion::slidePanelSpring();
    EXPECT_EQ(spring, (Spring{0.28, 0.82, 0.0}));
    EXPECT_DOUBLE_EQ(spring.value(0), 0.0);
    double peak = 0;
    // Samples the first second in steps of a millisecond; the peak has to pass the target, by less
    // than two percent.
    for (double t = 0; t < 1; t += 0.001) peak = std::max(peak, spring.value(t));
    EXPECT_GT(peak, 1.0);
    EXPECT_LT(peak, 1.02);
    EXPECT_GT(spring.settlingDuration(), 0.2);
    EXPECT_LT(spring.settlingDuration(), 0.6);

    SpringAnimation animation(spring);
    animation.setStartValue(0.0);
    animation.setEndValue(100.0);
    // At its full duration the animation must give the end value exactly, not the spring's last
    // value near it.
    animation.setCurrentTime(animation.duration());
    EXPECT_DOUBLE_EQ(animation.currentValue().toDouble(), 100.0);
    animation.setCurrentTime(animation.duration() / 4);
    // The duration is in milliseconds and the spring takes seconds: a quarter of it, divided by
    // 1000, is a division by 4000.
    EXPECT_NEAR(animation.currentValue().toDouble(), 100.0 * spring.value(animation.duration() / 4000.0), 1e-6);
}

TEST(DSTest, HoverTransitionsEaseAndJumpWithoutAnimation) {
    QWidget control;
    HoverAnimation hover(&control, 0.12);
    hover.setHovered(true);
    EXPECT_DOUBLE_EQ(hover.amount(), 0.0) << "starts from the resting look";
    hover.finish();
    EXPECT_DOUBLE_EQ(hover.amount(), 1.0);
    // No finish() follows here, so the amount has to reach 0 within the call.
    withoutAnimation([&] { hover.setHovered(false); });
    EXPECT_DOUBLE_EQ(hover.amount(), 0.0);
}

}  // namespace
}  // namespace quillet
