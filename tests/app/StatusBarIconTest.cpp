#include "app/StatusBarIcon.h"

#include <cmath>

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "support/ContrastRatio.h"
#include "views/pie/CatEyesGeometry.h"
#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/CatSVGMouthShape.h"

namespace quillet {
namespace {

using testing::contrastRatio;

// The icon as a tray of `side` pixels shows it on a panel of `panel`.
QImage shownOn(const QIcon& icon, int side, const QColor& panel) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(panel);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

// How many of the pixels stand out from `against` at 3:1 or more.
int pixelsStandingOut(const QImage& image, const QColor& against, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrastRatio(image.pixelColor(x, y), against) >= 3) ++count;
    return count;
}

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
    // A template: only the artwork's shape counts, in the tray's colour,
    // inside a rim of the opposite lightness.
    EXPECT_EQ(artwork.pixel(9, 9), qRgba(255, 255, 255, 255));
    EXPECT_EQ(artwork.pixel(9, 0), qRgba(0, 0, 0, 255));  // the square's rim runs along its top; the cat's dips
    const QImage drawn = StatusBarIcon::make({folder.filePath("missing.svg")}, Qt::black).pixmap(18, 18).toImage();
    EXPECT_EQ(qAlpha(drawn.pixel(9, 0)), 0);  // between its ears

    // Without a tray colour the artwork is black inside a white rim.
    const QImage rimmed = StatusBarIcon::make({svg.fileName()}, std::nullopt).pixmap(18, 18).toImage();
    EXPECT_EQ(rimmed.pixel(9, 9), qRgba(0, 0, 0, 255));
    EXPECT_EQ(rimmed.pixel(9, 0), qRgba(255, 255, 255, 255));
}

TEST(StatusBarIconTest, InTheTraysColourEveryPixelOfTheCatTakesIt) {
    const QColor orange(255, 165, 0);
    for (const int side : {18, 22, 24}) {
        const QImage image = StatusBarIcon::make(orange).pixmap(side, side).toImage();
        // The rim around it is another colour.
        const QImage cat = StatusBarIcon::drawCatSilhouette(side, orange);
        int opaque = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (qAlpha(cat.pixel(x, y)) < 255) continue;
                EXPECT_EQ(image.pixel(x, y), orange.rgb()) << side << ": " << x << "," << y;
                ++opaque;
            }
        }
        EXPECT_GT(opaque, side * side / 3) << side;
    }
}

// A panel may go on saying the colour of its former theme (xfce4-panel does
// until it restarts): the dark one on a panel turned dark, the light one on
// a panel turned light. The cat still stands out from it; on the panel the
// colour was said for, it shows as the bare template does.
TEST(StatusBarIconTest, InATrayColourAsDarkOrAsLightAsThePanelTheCatStillReads) {
    struct Case {
        QColor published;
        QColor panelOfTheNewTheme;
        QColor panelOfTheColour;
    };
    const QColor dark(48, 48, 48), light(240, 240, 240);
    for (const Case& c : {Case{QColor(46, 52, 54), dark, light}, Case{QColor(238, 238, 236), light, dark}}) {
        const QIcon icon = StatusBarIcon::make(c.published);
        for (const int side : {16, 18, 22, 24, 32}) {
            SCOPED_TRACE(::testing::Message() << side << " px in " << c.published.name().toStdString());
            const QImage stale = shownOn(icon, side, c.panelOfTheNewTheme);
            EXPECT_GE(pixelsStandingOut(stale, c.panelOfTheNewTheme, stale.rect()), side < 20 ? 30 : 40);

            const QImage shown = shownOn(icon, side, c.panelOfTheColour);
            QImage bare(side, side, QImage::Format_RGB32);
            bare.fill(c.panelOfTheColour);
            QPainter(&bare).drawImage(0, 0, StatusBarIcon::drawCatSilhouette(side, c.published));
            // Its edge is smoothed into the rim rather than into the panel.
            const int bareStandingOut = pixelsStandingOut(bare, c.panelOfTheColour, bare.rect());
            EXPECT_NEAR(pixelsStandingOut(shown, c.panelOfTheColour, shown.rect()), bareStandingOut,
                        bareStandingOut / 10);
        }
    }
}

// Where the tray names no colour nothing says whether its panel is light or
// dark: the cat reads on both, at the sizes panels give their icons.
TEST(StatusBarIconTest, WithoutATrayColourTheCatReadsOnLightAndDarkPanels) {
    const QIcon icon = StatusBarIcon::make(std::nullopt);
    for (const int side : {16, 18, 22, 24, 32}) {
        for (const QColor& panel : {QColor(0x2b, 0x2b, 0x2b), QColor(0xf0, 0xf0, 0xf0), QColor(0x80, 0x80, 0x80)}) {
            const QImage shown = shownOn(icon, side, panel);
            EXPECT_GE(pixelsStandingOut(shown, panel, shown.rect()), side < 20 ? 30 : 40)
                << side << " px on " << panel.name().toStdString();
        }
    }
}

TEST(StatusBarIconTest, TheEyesStayReadableAtTheSizesOfAPanel) {
    const QIcon icon = StatusBarIcon::make(std::nullopt);
    for (const int side : {22, 24}) {
        const QImage shown = shownOn(icon, side, QColor(0x2b, 0x2b, 0x2b));
        const double inset = 0.06 * side;
        const CatEyesGeometry eyes = CatEyesGeometry::in(QRectF(inset, inset, side - 2 * inset, side - 2 * inset), {});
        for (const auto& eye : eyes.eyes) {
            // The light of the eye around its pupil, against the black head.
            const QRect sclera = QRectF(eye.scleraCenter - QPointF(eyes.scleraRadius, eyes.scleraRadius),
                                        QSizeF(2 * eyes.scleraRadius, 2 * eyes.scleraRadius))
                                     .toAlignedRect();
            EXPECT_GE(pixelsStandingOut(shown, Qt::black, sclera), 6) << side;
            // A dark pupil inside it.
            EXPECT_GE(contrastRatio(shown.pixelColor(int(std::floor(eye.pupilCenter.x())), int(std::floor(eye.pupilCenter.y()))), Qt::white), 3) << side;
        }
    }
}

}  // namespace
}  // namespace quillet
