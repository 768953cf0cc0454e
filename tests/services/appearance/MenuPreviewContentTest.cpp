/*
 * Checks what the editor's preview of a menu contains: the items to draw, those that can be
 * dragged, the hint lines and the line for an empty menu. All of it is worked out in one call from
 * the menu, a flag for the command set editor and a function that lists running applications. The
 * menu's kind decides where the items come from and whether placeholder ghosts stand in when there
 * are none.
 */
#include "services/appearance/MenuPreviewContent.h"

#include <gtest/gtest.h>

#include "PreviewTestHost.h"

namespace quillet {
namespace {

using testing::titled;
using testing::titlesOf;

std::vector<QUuid> idsOf(const std::vector<OrbikItem>& items) {
    std::vector<QUuid> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

// The entries are all of one kind, so only their identifiers tell them apart.
Orbik appCommandsMenu(int entries) {
    Orbik menu;
    menu.kind = OrbikKind::appCommands;
    for (int i = 0; i < entries; ++i) {
        AppSubMenuEntry entry;
        entry.kind = AppSubMenuEntry::Kind::hideApp;
        menu.appCommandsDefaultEntries.push_back(entry);
    }
    return menu;
}

// Stands in for the list of running applications, so these tests need no desktop. Menus of other
// kinds get it too, and their results show none of it.
const auto noRunningApps = [](const Orbik&) { return std::vector<OrbikItem>{}; };

TEST(MenuPreviewContentTest, ItemsStandInSectorOrderWithSharedIndicesInStoredOrder) {
    Orbik menu;
    // B and C share sector 2 and must keep their stored order, so sorting by sector has to be
    // stable: D 0, B 2, C 2, A 5. The unused sectors between them leave no gaps in the list.
    menu.items = {titled("A", 5), titled("B", 2), titled("C", 2), titled("D", 0)};
    const auto content = MenuPreviewContent::of(menu, false, noRunningApps);
    const std::string expected = "D B C A";
    EXPECT_EQ(titlesOf(content.previewItems), expected);
    EXPECT_EQ(titlesOf(content.reorderableItems), expected);
    EXPECT_FALSE(content.showsGhosts);
    EXPECT_EQ(content.hintLines,
              (std::vector{L10nKey::clickSectorToEdit, L10nKey::dragToReorder, L10nKey::optionDragRotateHint}));
    EXPECT_EQ(content.emptyStateLine, std::nullopt);
}

TEST(MenuPreviewContentTest, AnEmptyStandardMenuShowsTheSameFourGhostsEveryTime) {
    const Orbik empty;
    const auto first = MenuPreviewContent::of(empty, false, noRunningApps);
    const auto second = MenuPreviewContent::of(empty, false, noRunningApps);
    EXPECT_EQ(titlesOf(first.previewItems), "One Two Three Four");
    QStringList colours;
    for (const auto& ghost : first.previewItems) colours << ghost.color;
    EXPECT_EQ(colours.join(' ').toStdString(), "#007AFF #34C759 #FF2D55 #FF9500");
    // Ghosts are not stored in the menu, yet two calls give them the same identifiers, so a
    // redrawn preview can treat them as the same items.
    EXPECT_EQ(idsOf(first.previewItems), idsOf(second.previewItems));
    EXPECT_TRUE(first.showsGhosts);
    EXPECT_TRUE(first.standardMenuShowsGhostPreview);
    // There is nothing stored behind a ghost to move, so none can be dragged and the hints on
    // clicking and reordering are left out too.
    EXPECT_TRUE(first.reorderableItems.empty());
    EXPECT_EQ(first.hintLines, std::vector{L10nKey::optionDragRotateHint});
    EXPECT_EQ(first.emptyStateLine, L10nKey::addFirstItemHint);
}

TEST(MenuPreviewContentTest, TheBuiltInMenusShowWhatThePieWouldList) {
    Orbik running;
    running.kind = OrbikKind::runningApps;
    const auto none = MenuPreviewContent::of(running, false, noRunningApps);
    EXPECT_TRUE(none.showsGhosts);
    // This flag is for the ghosts of a standard menu alone; a running-applications menu shows
    // ghosts without it.
    EXPECT_FALSE(none.standardMenuShowsGhostPreview);
    EXPECT_TRUE(none.reorderableItems.empty());
    EXPECT_EQ(none.hintLines, (std::vector{L10nKey::runningAppsSectorsNote, L10nKey::optionDragRotateHint}));
    EXPECT_EQ(none.emptyStateLine, L10nKey::noMatchingRunningApps);

    const auto listed = MenuPreviewContent::of(running, false, [](const Orbik&) {
        return std::vector{titled("Files", 0), titled("Editor", 1)};
    });
    EXPECT_EQ(titlesOf(listed.previewItems), "Files Editor");
    // Real entries cannot be dragged here either: their order comes from the list of running
    // applications, not from the menu.
    EXPECT_TRUE(listed.reorderableItems.empty());
    EXPECT_EQ(listed.emptyStateLine, std::nullopt);

    // The app-commands menu shows its own set, one item per entry carrying
    // the entry's identifier, and never ghosts.
    for (int entries : {3, 0}) {
        const Orbik commands = appCommandsMenu(entries);
        const auto inEditor = MenuPreviewContent::of(commands, false, noRunningApps);
        // A wrong size must stop the test, since the loop below indexes both lists up to the entry
        // count.
        ASSERT_EQ(inEditor.previewItems.size(), static_cast<std::size_t>(entries));
        for (int i = 0; i < entries; ++i) EXPECT_EQ(inEditor.previewItems[i].id, commands.appCommandsDefaultEntries[i].id);
        EXPECT_EQ(idsOf(inEditor.reorderableItems), idsOf(inEditor.previewItems));
        // With no entries the preview stays empty: no ghosts and no line for an empty menu, unlike
        // the other two kinds.
        EXPECT_FALSE(inEditor.showsGhosts);
        EXPECT_EQ(inEditor.hintLines,
                  (std::vector{L10nKey::defaultCommands, L10nKey::dragToReorder, L10nKey::optionDragRotateHint}));
        EXPECT_EQ(inEditor.emptyStateLine, std::nullopt);
        // In the set editor the line on default commands is dropped, as the set shown there need
        // not be the default one.
        const auto inSetEditor = MenuPreviewContent::of(commands, true, noRunningApps);
        EXPECT_EQ(inSetEditor.hintLines, (std::vector{L10nKey::dragToReorder, L10nKey::optionDragRotateHint}));
    }
}

}  // namespace
}  // namespace quillet
