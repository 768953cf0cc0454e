/*
 * Checks the tinted glass of one pie sector at three levels: the opacities it works out, the path
 * it builds and the pixels it paints. Every sector comes from one helper, a quarter ring from
 * twelve to three o'clock in a 200 by 200 frame, and differs only in tint, factor, scale and
 * reduced transparency. The painting tests read the pixel at (150, 50), about 71 points from the
 * centre and so well between the radii 40 and 100.
 */
#include "views/pie/PieSectorFillView.h"

#include <cmath>
#include <numbers>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "extensions/ColorHex.h"
#include "models/OrbikItem.h"
#include "views/design/MenuAppearance.h"

namespace quillet {
namespace {

using std::numbers::pi;

// The braces fill the members by position, so this order must follow the declaration; scale and
// reduce come in the opposite order to the parameters here.
PieSectorFillView fill(double tintOpacity, double factor, bool reduce = false, double scale = 1) {
    return {-pi / 2, 0, 40, 100, 10, Qt::red, factor, {GlassVariant::regular, tintOpacity}, false, scale, reduce};
}

TEST(PieSectorFillViewTest, TintOpacitiesAreClamped) {
    struct Case {
        double tintOpacity, factor, glass, reduced;
    };
    // The opacity and the factor are each held to 0..1 and then multiplied: 0.4 × 0.52 = 0.208,
    // and 1.3 counts as 1. The reduced value ignores the requested opacity and takes 0.9 × factor,
    // here 0.468.
    const Case cases[] = {
        {0, 1, 0, 0.9},
        {1.7, 1, 1, 0.9},
        {0.5, -0.2, 0, 0},
        {0.5, 1.3, 0.5, 0.9},
        {0.4, 0.52, 0.208, 0.468},
    };
    for (const auto& c : cases) {
        const auto f = fill(c.tintOpacity, c.factor);
        EXPECT_NEAR(f.glassTintOpacity(), c.glass, 1e-12) << c.tintOpacity << " " << c.factor;
        EXPECT_NEAR(f.reducedTransparencyTintOpacity(), c.reduced, 1e-12) << c.tintOpacity << " " << c.factor;
    }
}

TEST(PieSectorFillViewTest, ScaleGrowsThePathAboutTheFrameCentre) {
    const QRectF frame(0, 0, 200, 200);
    const QPainterPath plain = fill(0.2, 1).sectorPath(frame);
    const QPainterPath grown = fill(0.2, 1, false, 1.04).sectorPath(frame);
    ASSERT_EQ(plain.elementCount(), grown.elementCount());
    for (int i = 0; i < plain.elementCount(); ++i) {
        const QPointF p = QPointF(plain.elementAt(i)) - frame.center();
        const QPointF q = QPointF(grown.elementAt(i)) - frame.center();
        EXPECT_NEAR(q.x(), 1.04 * p.x(), 1e-9);
        EXPECT_NEAR(q.y(), 1.04 * p.y(), 1e-9);
    }
}

TEST(PieSectorFillViewTest, ReducedTransparencyIsOpaqueAndStillTinted) {
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    auto render = [&](const PieSectorFillView& f) {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        f.paint(painter, QRectF(0, 0, 200, 200), light);
        painter.end();
        // Inside the sector, up and to the right of the centre.
        return image.pixelColor(150, 50);
    };
    const QColor reduced = render(fill(0, 1, true));
    EXPECT_EQ(reduced.alpha(), 255);
    // Red at 0.9 over white.
    EXPECT_EQ(reduced.red(), 255);
    // One tenth of the white shows through the red: 0.1 × 255 = 25.5.
    EXPECT_NEAR(reduced.green(), 26, 1);
    const QColor material = render(fill(0.3, 1));
    EXPECT_GT(material.alpha(), 0);
    EXPECT_LT(material.alpha(), 255);
    EXPECT_GT(material.red(), material.green());
}

// The glass stands in for a material that blurs and darkens the window
// behind: with nothing blurred, a sector of any of the sectors' colours at a
// tint up to 0.15 stays dark enough over a white window for white text, and
// the tint still shows over white and over black.
TEST(PieSectorFillViewTest, OverAnyWindowTheGlassStaysDarkAndShowsItsTint) {
    const QPalette dark = appearancePalette(true);
    auto over = [&](const QColor& window, const QColor& tint, double tintOpacity) {
        QImage image(200, 200, QImage::Format_RGB32);
        // The opaque window colour lies under the painter, so the pixel read back is already the
        // blend of window, glass and tint.
        image.fill(window);
        QPainter painter(&image);
        PieSectorFillView f = fill(tintOpacity, 1);
        f.tintColor = tint;
        f.paint(painter, QRectF(0, 0, 200, 200), dark);
        return image.pixelColor(150, 50);
    };
    // Weighted on the plain 0..255 channel values, so white is 255 and the limit of 110 lies below
    // the middle.
    auto luminance = [](const QColor& c) { return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue(); };
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (const QString& hex : OrbikItem::sectorPalette()) {
        const QColor tint = *colorFromHex(hex);
        for (const double tintOpacity : {0.0, 0.07, 0.15}) {
            EXPECT_LE(luminance(over(Qt::white, tint, tintOpacity)), 110) << qPrintable(hex) << " " << tintOpacity;
        }
        for (const QColor window : {QColor(Qt::white), QColor(Qt::black)}) {
            // The same window at tint 0 is the baseline, so the distance measures the tint alone.
            const QColor untinted = over(window, tint, 0);
            EXPECT_GE(distance(over(window, tint, 0.07), untinted), 8) << qPrintable(hex);
            EXPECT_GT(distance(over(window, tint, 0.15), untinted), distance(over(window, tint, 0.07), untinted));
        }
    }
}

}  // namespace
}  // namespace quillet
