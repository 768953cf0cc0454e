/*
 * Checks the buttons of the symbol and emoji picker: how they look when idle, hovered and
 * selected, which part of them answers the pointer, and what they draw. Hovering runs through a
 * HoverAnimation that scale() and fill() reflect, while selection is set by the owner and
 * overrides it. Tests wrap hover changes in withoutAnimation() to read end values at once, and
 * leave it out where the easing itself is checked. Drawing is judged from pixels of a grabbed
 * image.
 */
#include "views/editors/PickerButtons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHoverEvent>
#include <QTest>

#include "../design/DesignTestSupport.h"
#include "EditorsTestSupport.h"
#include "extensions/SystemColors.h"
#include "extensions/WithoutAnimation.h"
#include "support/Eventually.h"
#include "views/design/DS.h"
#include "views/design/HoverAnimation.h"

namespace quillet {
namespace {

using testing::lightPalette;

// Delivers the event straight to the widget, so its own handling decides whether the position
// counts. The old position (-1, -1) lies outside the widget, and sendEvent() returns after
// delivery, so the result can be read at once.
void hoverAt(QWidget& widget, QPointF position) {
    QHoverEvent move(QEvent::HoverMove, position, widget.mapToGlobal(position), QPointF(-1, -1));
    QApplication::sendEvent(&widget, &move);
}

TEST(PickerButtonsTest, SelectedBeatsHoveredAndASelectedTileKeepsItsSize) {
    struct Case {
        const char* name;
        std::function<PickerButton*()> make;
        // 1.0 marks a button that does not grow under the pointer.
        double hoverScale;
    };
    const Case cases[] = {
            {"symbol tile", [] { return new SymbolTileButton("star.fill", "star fill", false, nullptr); }, 1.12},
            {"emoji tile", [] { return new EmojiTileButton("🐱", false, nullptr); }, 1.15},
            {"category", [] { return new SFCategorySidebarButton("star.fill", false, nullptr); }, 1.0},
            {"tab", [] { return new PickerTabButton("star.circle", "Symbols", false, nullptr); }, 1.0},
    };
    const QPalette palette = lightPalette();
    const QColor accent = DS::Colors::blueAccent(palette);
    for (const Case& c : cases) {
        // The factories return parentless buttons, so this pointer is their sole owner.
        std::unique_ptr<PickerButton> button(c.make());
        button->setPalette(palette);
        EXPECT_EQ(button->fill().alpha(), 0) << c.name;
        EXPECT_EQ(button->scale(), 1.0) << c.name;

        withoutAnimation([&] { button->hoverAnimation().setHovered(true); });
        EXPECT_DOUBLE_EQ(button->scale(), c.hoverScale) << c.name;
        // rgb() ignores opacity, so the hue and the alpha are checked separately; a hover fill may
        // be a faint tint of the label colour.
        EXPECT_EQ(button->fill().rgb(), SystemColors::primaryLabel(palette).rgb()) << c.name;
        EXPECT_GT(button->fill().alpha(), 0) << c.name;

        // The pointer is still over the button here. An emoji tile must drop from 1.15 to 1.0 at
        // once, since nothing waits for an animation before the checks.
        button->setSelected(true);
        EXPECT_TRUE(button->isHovered());
        EXPECT_EQ(button->scale(), 1.0) << c.name;
        EXPECT_EQ(button->fill().rgb(), accent.rgb()) << c.name;
        EXPECT_TRUE(button->isChecked()) << c.name << ": assistive technology hears it is chosen";
    }
}

TEST(PickerButtonsTest, LeavingATileEasesBackRatherThanJumping) {
    EmojiTileButton tile("🐱", false, nullptr);
    withoutAnimation([&] { tile.hoverAnimation().setHovered(true); });
    tile.hoverAnimation().setHovered(false);
    // Read before the event loop turns again: a tile that jumped would already be at 1.0.
    EXPECT_GT(tile.scale(), 1.0);
    EXPECT_TRUE(testing::eventually([&] { return qFuzzyCompare(tile.scale(), 1.0); })) << tile.scale();
    EXPECT_EQ(tile.fill().alpha(), 0);
}

TEST(PickerButtonsTest, OnlyTheTileItselfAnswersThePointerNotTheRoomItGrowsInto) {
    EmojiTileButton tile("🐱", false, nullptr);
    const QRectF square = tile.frame();
    // Without this margin the point (1, 1) used below would lie on the tile, and the checks would
    // prove nothing.
    ASSERT_GT(tile.width(), square.width()) << "the widget leaves room to grow";
    withoutAnimation([&] {
        hoverAt(tile, QPointF(1, 1));
        EXPECT_FALSE(tile.isHovered());
        hoverAt(tile, square.center());
        EXPECT_TRUE(tile.isHovered());
    });
    int presses = 0;
    SymbolTileButton pressed("star.fill", "star fill", false, [&] { ++presses; });
    // The same corner as in the hover check, now for presses: a click in the margin must not run
    // the action.
    QTest::mouseClick(&pressed, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(presses, 0);
    QTest::mouseClick(&pressed, Qt::LeftButton, {}, pressed.frame().center().toPoint());
    EXPECT_EQ(presses, 1);
}

TEST(PickerButtonsTest, APressCallsTheActionEveryTimeAndLeavesTheSelectionToTheOwner) {
    int presses = 0;
    // Starts out selected, so the two presses show that the action also runs for a tile that is
    // already chosen, and that pressing does not toggle it off.
    SymbolTileButton tile("star.fill", "star fill", true, [&] { ++presses; });
    QTest::mouseClick(&tile, Qt::LeftButton, {}, tile.frame().center().toPoint());
    QTest::mouseClick(&tile, Qt::LeftButton, {}, tile.frame().center().toPoint());
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(tile.isSelected());

    SymbolTileButton other("heart.fill", "heart fill", false, [&] { ++presses; });
    QTest::mouseClick(&other, Qt::LeftButton, {}, other.frame().center().toPoint());
    EXPECT_FALSE(other.isSelected());
}

TEST(PickerButtonsTest, AnEmojiOfSeveralCodePointsIsDrawnAsOneGlyph) {
    // Each string is several code points that make one glyph: a flag from two letters, a family
    // from four joined people, a keycap, a skin tone and a joined flag.
    const char* emoji[] = {"🇫🇷", "👨‍👩‍👧‍👦", "1️⃣", "👋🏽", "🏳️‍🌈"};
    for (const char* text : emoji) {
        EmojiTileButton tile(QString::fromUtf8(text), false, nullptr);
        tile.setPalette(lightPalette());
        const QImage shot = tile.grab().toImage();
        // The corner lies in the room left for growth, where an idle tile paints nothing, so it
        // gives the background to compare against.
        const QColor background = shot.pixelColor(0, 0);
        const QRect drawn = testing::boundsOf(shot, [&](const QColor& c) { return c != background; });
        ASSERT_FALSE(drawn.isEmpty()) << text;
        // One glyph of a 26-point emoji; parts drawn side by side would run
        // across the whole tile.
        EXPECT_LE(drawn.width(), 36) << text;
        // Allows four pixels, as a glyph's ink need not sit exactly in the middle of its box.
        EXPECT_NEAR(drawn.center().x(), tile.frame().center().x(), 4) << text;
    }
}

TEST(PickerButtonsTest, ASymbolWithoutAGlyphShowsThePlaceholderAndCanStillBeChosen) {
    int presses = 0;
    SymbolTileButton known("star.fill", "star fill", false, nullptr);
    SymbolTileButton unknown("no.such.symbol", "no such symbol", false, [&] { ++presses; });
    SymbolTileButton placeholder("questionmark.square.dashed", "questionmark square dashed", false, nullptr);
    for (SymbolTileButton* tile : {&known, &unknown, &placeholder}) tile->setPalette(lightPalette());
    // Counts visible pixels clearly darker than a light background. More than 20 of them means
    // that something was drawn for the unknown symbol.
    const auto dark = [](const QColor& c) { return c.alpha() > 0 && c.red() < 230; };
    EXPECT_GT(testing::countPixels(unknown.grab().toImage(), dark), 20);
    EXPECT_NE(unknown.grab().toImage(), known.grab().toImage());
    EXPECT_EQ(unknown.toolTip(), "no such symbol");
    EXPECT_EQ(unknown.accessibleName(), "no such symbol");
    QTest::mouseClick(&unknown, Qt::LeftButton, {}, unknown.frame().center().toPoint());
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace quillet
