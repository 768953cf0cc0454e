/*
 * Pins how command entries become menu items: stableID must give the same id for the same text,
 * and preview must turn a list of entries into placeholder items with matching ids, positions,
 * colors, titles and icons.
 */
#include "models/AppCommandsMenuItems.h"

#include <gtest/gtest.h>

#include "models/SubActionIconGuess.h"

namespace quillet {
namespace {

QString text(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

TEST(AppCommandsMenuItemsTest, StableIdIsTheDigestPrefix) {
    // The id is the first 16 bytes of the SHA-256 digest of the text, with no UUID version or
    // variant bits set over them. Changing the derivation would change every id made from the same
    // text.
    EXPECT_EQ(text(AppCommandsMenuItems::stableID("abc")), "BA7816BF-8F01-CFEA-4141-40DE5DAE2223");
    EXPECT_EQ(text(AppCommandsMenuItems::stableID("")), "E3B0C442-98FC-1C14-9AFB-F4C8996FB924");
    EXPECT_EQ(AppCommandsMenuItems::stableID("org.gnome.Terminal|3|x"),
              AppCommandsMenuItems::stableID("org.gnome.Terminal|3|x"));
    EXPECT_NE(AppCommandsMenuItems::stableID("abc"), AppCommandsMenuItems::stableID("abd"));
}

TEST(AppCommandsMenuItemsTest, PreviewHasOnePlaceholderPerEntryInPaletteOrderWithQuitInRed) {
    using Kind = AppSubMenuEntry::Kind;
    EXPECT_TRUE(AppCommandsMenuItems::preview({}).empty());

    // Ten entries are two more than the palette's cycle of eight, so the wrap is tested too: entry
    // 8 takes color 8 % 8 = 0.
    std::vector<AppSubMenuEntry> entries(10);
    for (auto& e : entries) e.kind = Kind::tileLeft;
    entries[3].kind = Kind::quitApp;
    entries[4].kind = Kind::menuItem;
    entries[4].menuPath = {"File", "New Window"};
    entries[4].shortcutCharacter = "n";
    entries[5].kind = Kind::menuItem;
    entries[6].icon = "";
    entries[7].icon = "star";

    auto items = AppCommandsMenuItems::preview(entries);
    ASSERT_EQ(items.size(), 10u);
    for (std::size_t n = 0; n < items.size(); ++n) {
        EXPECT_EQ(items[n].id, entries[n].id);
        EXPECT_EQ(items[n].sectorIndex, std::int64_t(n));
        EXPECT_EQ(items[n].action, MenuAction::openURL(""));
        EXPECT_EQ(items[n].iconColor, "#FFFFFF");
        EXPECT_EQ(items[n].customShortcut, std::nullopt);
        // Entry 3 is quitApp, whose red replaces the palette color of its position.
        if (n != 3) {
            EXPECT_EQ(items[n].color, OrbikItem::sectorPalette()[n % 8]);
        }
    }
    EXPECT_EQ(items[3].color, "#FF453B");
    EXPECT_EQ(items[8].color, "#007AFF");
    EXPECT_EQ(items[0].title, "tileLeft");
    EXPECT_EQ(items[3].title, "quitApp");
    EXPECT_EQ(items[4].title, "menuItem");
    // The guess gets the last title of the path and the shortcut with its letter in upper case,
    // "n" becoming "N".
    EXPECT_EQ(items[4].icon, SubActionIconGuess::icon("New Window", MenuShortcut{"N", {0}}));
    EXPECT_EQ(items[5].icon, SubActionIconGuess::icon("", std::nullopt));
    // An empty icon counts as unset, so entry 6 falls back to the icon of its kind.
    EXPECT_EQ(items[6].icon, "rectangle.lefthalf.filled");
    EXPECT_EQ(items[7].icon, "star");
}

}  // namespace
}  // namespace quillet
