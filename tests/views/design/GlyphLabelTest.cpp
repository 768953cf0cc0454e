#include "views/design/GlyphLabel.h"

#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "DesignTestSupport.h"
#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {
namespace {

QImage grabbed(QWidget& widget, const QPalette& palette) {
    widget.setPalette(palette);
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels of the glyph: close to `colour`, whatever the backdrop.
int glyphPixels(const QImage& image, const QColor& colour) {
    return testing::countPixels(image, [&](const QColor& c) { return testing::near(c, colour, 40) && c.alpha() > 200; });
}

TEST(GlyphLabelTest, EachBackdropHasItsSizeAndDrawsTheGlyphInTheColourOfThePalette) {
    const auto red = [](const QPalette&) { return QColor(Qt::red); };
    struct Case {
        const char* name;
        std::unique_ptr<GlyphLabel> label;
        QSize size;
    } cases[] = {
        {"symbol", std::unique_ptr<GlyphLabel>(GlyphLabel::symbol("gearshape.fill", 16, &SystemColors::primaryLabel)),
         QSize(20, 20)},
        {"field", std::unique_ptr<GlyphLabel>(GlyphLabel::field("gearshape.fill", 18, &SystemColors::primaryLabel)),
         QSize(DS::Metrics::controlHeight, DS::Metrics::controlHeight)},
        {"tile", std::unique_ptr<GlyphLabel>(GlyphLabel::tile("gearshape.fill", red, &SystemColors::primaryLabel)),
         QSize(DS::Metrics::sidebarIconTileSide, DS::Metrics::sidebarIconTileSide)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.label->size(), c.size);
        // The colour is read at paint time, so a change of theme shows.
        EXPECT_GT(glyphPixels(grabbed(*c.label, testing::lightPalette()), Qt::black), 10);
        EXPECT_GT(glyphPixels(grabbed(*c.label, testing::darkPalette()), Qt::white), 10);
    }
    // The tile's fill lies around the glyph; the others leave their corners as
    // the field look or the window has them.
    const QImage tile = grabbed(*cases[2].label, testing::lightPalette());
    EXPECT_TRUE(testing::near(tile.pixelColor(6, tile.height() / 2), Qt::red));
    EXPECT_FALSE(testing::near(grabbed(*cases[1].label, testing::lightPalette()).pixelColor(6, 16), Qt::red));
}

TEST(GlyphLabelTest, AnApplicationIconTakesTheTilesPlaceUntilItIsCleared) {
    std::unique_ptr<GlyphLabel> tile(GlyphLabel::tile("app", &SystemColors::systemGray, &SystemColors::primaryLabel));
    QPixmap wide(64, 32);
    wide.fill(Qt::green);
    tile->setApplicationIcon(QIcon(wide));
    const QImage shown = grabbed(*tile, testing::lightPalette());
    // Scaled to fit with its proportions kept: green across the middle, and
    // neither icon nor tile at the top and bottom.
    EXPECT_TRUE(testing::near(shown.pixelColor(14, 14), Qt::green));
    EXPECT_TRUE(testing::near(shown.pixelColor(14, 1), testing::lightPalette().color(QPalette::Window)));
    tile->setApplicationIcon(std::nullopt);
    EXPECT_TRUE(testing::near(grabbed(*tile, testing::lightPalette()).pixelColor(4, 14), QColor(142, 142, 147)));
}

}  // namespace
}  // namespace quillet
