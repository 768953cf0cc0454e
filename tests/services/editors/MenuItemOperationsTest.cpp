/*
 * Checks the operations that add, remove, find and replace the items of a menu. Adding and
 * removing leave the given menu alone and return a changed copy, with an empty optional for a
 * refused removal, while replacing edits the menu in place and reports whether it found the item.
 * Items are matched by identifier, and a change in their number also adjusts the menu's rotation.
 */
#include "services/editors/MenuItemOperations.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Items are appended in the order given, so 3, 1, 0 makes a menu whose item order differs from its
// sector order.
Orbik menuWithSectors(std::initializer_list<std::int64_t> sectors, double rotation = 0) {
    Orbik menu;
    menu.rotationDegrees = rotation;
    for (const auto sector : sectors) {
        OrbikItem item;
        item.sectorIndex = sector;
        item.icon = QStringLiteral("star");
        menu.items.push_back(item);
    }
    return menu;
}

TEST(MenuItemOperationsTest, AddingTakesTheFirstFreeSectorAndItsPaletteColour) {
    struct Case {
        std::initializer_list<std::int64_t> sectors;
        std::int64_t expectedSector;
        const char* expectedColour;
    };
    // The lowest sector not taken wins, whatever the order of the items: 0, 1, 3 and 3, 1, 0 both
    // leave 2 and get the same colour.
    const Case cases[] = {
        {{}, 0, "#007AFF"},
        {{0, 1, 3}, 2, "#5AC8FA"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, "#28CD41"},
        {{3, 1, 0}, 2, "#5AC8FA"},
    };
    for (const auto& c : cases) {
        const Orbik before = menuWithSectors(c.sectors);
        const Orbik after = MenuItemOperations::withItemAdded(before, QStringLiteral("New item"));
        ASSERT_EQ(after.items.size(), before.items.size() + 1);
        const OrbikItem& added = after.items.back();
        EXPECT_EQ(added.sectorIndex, c.expectedSector);
        EXPECT_EQ(added.color, c.expectedColour);
    }
}

TEST(MenuItemOperationsTest, ANewItemIsAnUnassignedPlaceholderWithASymbolNotYetShown) {
    Orbik menu = menuWithSectors({0, 1});
    menu.items[1].icon = QStringLiteral("circle");
    const OrbikItem added = MenuItemOperations::withItemAdded(menu, QStringLiteral("Neu")).items.back();
    EXPECT_EQ(added.title, "Neu");
    EXPECT_EQ(added.action, MenuAction::unassigned());
    // Only the two symbols already in use are ruled out; which other one is chosen stays open.
    EXPECT_NE(added.icon, "star");
    EXPECT_NE(added.icon, "circle");
    EXPECT_EQ(added.iconColor, std::nullopt);
    EXPECT_EQ(added.customShortcut, std::nullopt);
    EXPECT_NE(added.id, menu.items[0].id);
}

TEST(MenuItemOperationsTest, AddingAndRemovingSnapTheRotationForTheNewSectorCount) {
    // One sector: half a sector is 180°.
    EXPECT_DOUBLE_EQ(MenuItemOperations::withItemAdded(menuWithSectors({}, 100), "x").rotationDegrees, 180);
    // Four items at 45° lose one: 60° is the nearest half sector of three.
    const Orbik four = menuWithSectors({0, 1, 2, 3}, 45);
    // Half a sector is 360 / 4 / 2 = 45° with four items and 360 / 3 / 2 = 60° with three, so the
    // old angle no longer fits.
    const auto three = MenuItemOperations::withItemRemoved(four, four.items[2].id);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->items.size(), 3u);
    EXPECT_DOUBLE_EQ(three->rotationDegrees, 60);
    // The item behind the removed one moves up from index 3 to 2 and keeps its identifier.
    EXPECT_EQ(three->items[2].id, four.items[3].id);
}

TEST(MenuItemOperationsTest, ARotationThatIsNoNumberIsNeverStored) {
    // These values have no nearest half sector to snap to, so a finite angle has to take their
    // place. The test leaves open which one.
    for (const double broken : {NAN, INFINITY, -INFINITY}) {
        EXPECT_TRUE(std::isfinite(MenuItemOperations::withItemAdded(menuWithSectors({0}, broken), "x").rotationDegrees));
        const Orbik four = menuWithSectors({0, 1, 2, 3}, broken);
        EXPECT_TRUE(std::isfinite(MenuItemOperations::withItemRemoved(four, four.items[0].id)->rotationDegrees));
    }
}

TEST(MenuItemOperationsTest, DeletingIsRefusedWhileOnlyThreeItemsAreLeft) {
    // The identifier belongs to the menu, so the refusal comes from the number of items and not
    // from a failed search.
    const Orbik three = menuWithSectors({0, 1, 2});
    EXPECT_EQ(MenuItemOperations::withItemRemoved(three, three.items[0].id), std::nullopt);
    const Orbik none = menuWithSectors({});
    EXPECT_EQ(MenuItemOperations::withItemRemoved(none, QUuid::createUuid()), std::nullopt);
}

TEST(MenuItemOperationsTest, ItemsAreFoundAndReplacedByIdentifierWhereverTheyMoved) {
    Orbik menu = menuWithSectors({0, 1, 2});
    OrbikItem edited = menu.items[1];
    edited.title = QStringLiteral("Edited");
    std::swap(menu.items[0], menu.items[1]);  // moved meanwhile
    EXPECT_TRUE(MenuItemOperations::replaceItem(menu, edited));
    EXPECT_EQ(menu.items[0].title, "Edited");
    EXPECT_EQ(MenuItemOperations::item(menu, edited.id)->title, "Edited");

    // Its identifier matches none in the menu, so replacing must fail and leave the menu equal to
    // the copy taken next.
    OrbikItem stranger;
    const Orbik before = menu;
    EXPECT_FALSE(MenuItemOperations::replaceItem(menu, stranger));
    EXPECT_EQ(menu, before);
    EXPECT_EQ(MenuItemOperations::item(menu, stranger.id), std::nullopt);
}

}  // namespace
}  // namespace quillet
