/*
 * Checks how a stored colour string chooses between a palette swatch and the custom one, and how a
 * picked colour is turned back into such a string, so that the two directions agree.
 */
#include "services/appearance/SectorColorSelection.h"

#include <gtest/gtest.h>

#include "models/OrbikItem.h"

namespace quillet {
namespace {

const QColor blue(0x00, 0x7A, 0xFF);

TEST(SectorColorSelectionTest, OnlyAnExactPaletteStringSelectsItsSwatch) {
    struct Case {
        const char* selected;
        std::optional<std::size_t> palette;
        QColor customStart;
    };
    const Case cases[] = {
        {"#FF2D55", 4, QColor(0xFF, 0x2D, 0x55)},
        {"#007AFF", 0, blue},
        {"#ff2d55", std::nullopt, QColor(0xFF, 0x2D, 0x55)},  // lower case: the custom swatch, at that colour
        {" #FF2D55", std::nullopt, QColor(0xFF, 0x2D, 0x55)},
        {"#123456", std::nullopt, QColor(0x12, 0x34, 0x56)},
        {"", std::nullopt, Qt::darkCyan},  // unreadable: the custom swatch, starting at the standard blue
        {"teal", std::nullopt, Qt::darkCyan},
    };
    for (const Case& c : cases) {
        const QString selected = QString::fromUtf8(c.selected);
        EXPECT_EQ(SectorColorSelection::selectedPaletteIndex(selected), c.palette) << c.selected;
        // Reading the colour tolerates lower case and a leading space, though the palette match
        // does not. The second argument is the fallback for strings that cannot be read.
        EXPECT_EQ(SectorColorSelection::initialCustomColor(selected, Qt::darkCyan), c.customStart) << c.selected;
    }
}

TEST(SectorColorSelectionTest, APickedColourStoresUpperCaseHexSoAPaletteColourSelectsItsSwatch) {
    const auto picked = SectorColorSelection::hexForCustomPick(QColor(0xff, 0x2d, 0x55));
    ASSERT_TRUE(picked);
    EXPECT_EQ(*picked, "#FF2D55");
    EXPECT_EQ(SectorColorSelection::selectedPaletteIndex(*picked), 4u);
    // Half of 255 is 127.5, which is cut to 127 (7F), not rounded up to 80.
    EXPECT_EQ(SectorColorSelection::hexForCustomPick(QColor::fromRgbF(0.5f, 0.5f, 0.5f)), "#7F7F7F");
    // An invalid colour yields no string at all.
    EXPECT_FALSE(SectorColorSelection::hexForCustomPick(QColor()));
}

}  // namespace
}  // namespace quillet
