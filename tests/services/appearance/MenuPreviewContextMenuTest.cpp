/*
 * Checks which context-menu entries are offered for a pointer position, and what copying, pasting,
 * deleting and removing then do to the menu. Each test sets up `state`, passes a host built over
 * it, and reads the outcome back from `state`, which the host's callbacks read and write directly.
 * Copying and pasting meet in the fixture's fake clipboard, so an item has to be put there before
 * a paste can use it.
 */
#include "services/appearance/MenuPreviewContextMenu.h"

#include <gtest/gtest.h>

#include "PreviewTestHost.h"
#include "platform/fake/FakeClipboard.h"
#include "services/config/OrbikItemClipboard.h"

namespace quillet {
namespace {

using testing::HostState;
using testing::lettered;
using testing::titled;
using testing::titlesOf;
using Entries = MenuPreviewContextMenu::Entries;

class MenuPreviewContextMenuTest : public ::testing::Test {
protected:
    HostState state;
    FakeClipboard clipboard;

    void SetUp() override { state.menu = lettered(4); }

    // Takes one snapshot of the host's content, so the items passed belong to the content passed,
    // and reads the clipboard anew on each call, so a copy made in between counts.
    Entries entriesAt(std::optional<int> hovered) {
        const auto content = state.host().content();
        return MenuPreviewContextMenu::entries(state.menu, content, content.previewItems, hovered, state.showsAppSet,
                                               OrbikItemClipboard::read(clipboard).has_value());
    }

    void copyToClipboard(OrbikItem item) { OrbikItemClipboard::copy(item, clipboard); }
};

TEST_F(MenuPreviewContextMenuTest, TheEntriesDependOnTheMenuThePointerAndTheClipboard) {
    const OrbikItem pasted = titled("Copied", 7);
    // `hovered` is a position in the preview, not an identity, and may be empty or past the end:
    // with four items, 4 hits none. The last three flags are the entries expected.
    struct Case {
        const char* what;
        OrbikKind kind;
        bool emptyMenu;
        bool showsAppSet;
        std::optional<int> hovered;
        bool holdsItem;
        bool remove, copyAndDelete, paste;
    } cases[] = {
        {"standard, over a sector", OrbikKind::standard, false, false, 1, true, false, true, true},
        {"standard, over a sector, nothing to paste", OrbikKind::standard, false, false, 1, false, false, true, false},
        {"standard, over the hub or a divider", OrbikKind::standard, false, false, std::nullopt, true, false, false, false},
        {"standard, index beyond the items", OrbikKind::standard, false, false, 4, true, false, false, false},
        {"empty standard, over a ghost", OrbikKind::standard, true, false, 2, true, false, false, true},
        {"empty standard, anywhere", OrbikKind::standard, true, false, std::nullopt, true, false, false, true},
        {"empty standard, nothing to paste", OrbikKind::standard, true, false, 2, false, false, false, false},
        {"command set, over a sector", OrbikKind::appCommands, true, true, 1, true, true, false, false},
        {"command set, over the hub", OrbikKind::appCommands, true, true, std::nullopt, true, false, false, false},
        {"app commands in the menu editor", OrbikKind::appCommands, true, false, 1, true, false, false, false},
        {"running apps", OrbikKind::runningApps, true, false, 1, true, false, false, false},
    };
    for (const Case& c : cases) {
        state = HostState();
        state.menu = lettered(c.emptyMenu ? 0 : 4);
        state.menu.kind = c.kind;
        state.showsAppSet = c.showsAppSet;
        // Running apps and default entries are filled in for all kinds, so a standard menu that
        // wrongly offered removal would have an entry to offer and the case would fail.
        state.runningApps = lettered(3).items;
        for (int i = 0; i < 3; ++i) state.menu.appCommandsDefaultEntries.push_back(AppSubMenuEntry{});
        clipboard = FakeClipboard();
        // Without an item the clipboard still holds text, which shows that paste needs a readable
        // item, not just a clipboard with something in it.
        if (c.holdsItem)
            copyToClipboard(pasted);
        else
            clipboard.setText("plain text");
        const Entries e = entriesAt(c.hovered);
        EXPECT_EQ(e.removeEntryId.has_value(), c.remove) << c.what;
        EXPECT_EQ(e.itemId.has_value(), c.copyAndDelete) << c.what;
        EXPECT_EQ(e.paste, c.paste) << c.what;
        if (c.remove) {
            EXPECT_EQ(e.removeEntryId, state.menu.appCommandsDefaultEntries[1].id);
        }
        if (c.copyAndDelete) {
            EXPECT_EQ(e.itemId, state.item("B").id);
        }
    }
}

TEST_F(MenuPreviewContextMenuTest, CopiedItemsPasteOverTheTargetInItsSectorWithANewIdentity) {
    const OrbikItem a = state.item("A");
    MenuPreviewContextMenu::copyItem(state.host(), a.id, clipboard);
    state.selection = a.id;

    // Pasted back over its own sector: a copy with a new identity, selected
    // in place of the original.
    const Entries overA = entriesAt(0);
    EXPECT_EQ(overA.pasteTargetId, a.id);
    MenuPreviewContextMenu::pasteItem(state.host(), clipboard, overA.pasteTargetId);
    ASSERT_EQ(state.menu.items.size(), 4u);
    const OrbikItem copy = state.menu.items[0];
    EXPECT_NE(copy.id, a.id);
    EXPECT_EQ(copy.title, "A");
    EXPECT_EQ(copy.sectorIndex, 0);
    EXPECT_EQ(state.selection, copy.id);

    // Over B: B's place and sector, whatever the pasted item carried; the
    // selection elsewhere stays.
    OrbikItem carried = titled("Z", 9);
    carried.customShortcut = QStringLiteral("  q \n");
    carried.iconColor = QStringLiteral("#112233");
    copyToClipboard(carried);
    const QUuid b = state.item("B").id;
    // The shortcut loses its surrounding white space and becomes upper case on the way in, while
    // the colour passes through unchanged.
    MenuPreviewContextMenu::pasteItem(state.host(), clipboard, b);
    EXPECT_EQ(titlesOf(state.menu.items), "A Z C D");
    EXPECT_EQ(state.item("Z").sectorIndex, 1);
    EXPECT_EQ(state.item("Z").customShortcut, QStringLiteral("Q"));
    EXPECT_EQ(state.item("Z").iconColor, QStringLiteral("#112233"));
    EXPECT_EQ(state.selection, copy.id);

    // A target gone meanwhile changes nothing.
    const Orbik before = state.menu;
    // The paste before this one put Z in B's place under another id, so `b` no longer names an
    // item.
    MenuPreviewContextMenu::pasteItem(state.host(), clipboard, b);
    EXPECT_EQ(state.menu, before);
}

TEST_F(MenuPreviewContextMenuTest, AQuickKeyThatIsNoSingleLetterOrDigitIsDroppedOnPaste) {
    // Being a single letter is not enough: é is one and is still dropped. It takes more than one
    // byte in UTF-8, hence the conversion with `fromUtf8`.
    for (const char* key : {"ab", "?", "é", ""}) {
        state.menu = lettered(4);
        OrbikItem carried = titled("Z", 0);
        carried.customShortcut = QString::fromUtf8(key);
        copyToClipboard(carried);
        MenuPreviewContextMenu::pasteItem(state.host(), clipboard, state.item("C").id);
        EXPECT_EQ(state.item("Z").customShortcut, std::nullopt) << key;
    }
}

TEST_F(MenuPreviewContextMenuTest, PastingIntoAnEmptyMenuAddsTheFirstItemOnly) {
    state.menu = Orbik();
    state.selection = QUuid::createUuid();
    const auto selection = state.selection;
    copyToClipboard(titled("Z", 6));
    // Position 2 is a ghost with no item behind it, so paste is offered without a target. Without
    // a target `pasteItem` adds, but just while the menu is empty, and the item's sector 6 becomes
    // 0.
    const Entries overGhost = entriesAt(2);
    EXPECT_TRUE(overGhost.paste);
    EXPECT_EQ(overGhost.pasteTargetId, std::nullopt);
    MenuPreviewContextMenu::pasteItem(state.host(), clipboard, overGhost.pasteTargetId);
    ASSERT_EQ(titlesOf(state.menu.items), "Z");
    EXPECT_EQ(state.menu.items[0].sectorIndex, 0);
    EXPECT_EQ(state.selection, selection);

    // The menu is no longer empty: paste without a target cannot add.
    MenuPreviewContextMenu::pasteItem(state.host(), clipboard, std::nullopt);
    EXPECT_EQ(state.menu.items.size(), 1u);
}

TEST_F(MenuPreviewContextMenuTest, DeletingKeepsThreeItemsAndSnapsTheRotationToTheNewCount) {
    // The rotation snaps to half a sector of the new count. From four items to three the step is
    // 60 degrees, so 45 becomes 60; from six to five it is 36, so 10 becomes 0. With three items
    // nothing is deleted, and 45 stays although it is no multiple of 60.
    struct Case {
        int items;
        double rotation;
        std::size_t remaining;
        double snapped;
    } cases[] = {{4, 45, 3, 60}, {6, 10, 5, 0}, {3, 45, 3, 45}};
    for (const Case& c : cases) {
        state.menu = lettered(c.items);
        state.menu.rotationDegrees = c.rotation;
        state.selection = state.item("B").id;
        MenuPreviewContextMenu::deleteItem(state.host(), state.item("A").id);
        EXPECT_EQ(state.menu.items.size(), c.remaining) << c.items;
        EXPECT_EQ(state.menu.rotationDegrees, c.snapped) << c.items;
        EXPECT_EQ(state.selection, state.item("B").id) << c.items;
    }
    state.menu = lettered(4);
    state.selection = state.item("D").id;
    MenuPreviewContextMenu::deleteItem(state.host(), state.item("D").id);
    EXPECT_EQ(state.selection, std::nullopt);
}

// Unlike deleting an item, this has no minimum of three and leaves the rotation alone: with one
// entry left the half-sector step would be 180 degrees, and snapping would have turned 45 into 0.
TEST_F(MenuPreviewContextMenuTest, RemovingFromACommandSetCanEmptyItAndClearsTheSelection) {
    state.menu = Orbik();
    state.menu.kind = OrbikKind::appCommands;
    state.menu.appCommandsDefaultEntries = {AppSubMenuEntry{}, AppSubMenuEntry{}};
    state.menu.rotationDegrees = 45;
    // Both ids are read before the first removal, since that moves the second entry to index 0.
    const QUuid first = state.menu.appCommandsDefaultEntries[0].id;
    const QUuid second = state.menu.appCommandsDefaultEntries[1].id;
    state.selection = second;
    MenuPreviewContextMenu::removeAppSetEntry(state.host(), first);
    EXPECT_EQ(state.selection, second);
    MenuPreviewContextMenu::removeAppSetEntry(state.host(), second);
    EXPECT_TRUE(state.menu.appCommandsDefaultEntries.empty());
    EXPECT_EQ(state.selection, std::nullopt);
    EXPECT_EQ(state.menu.rotationDegrees, 45);
}

}  // namespace
}  // namespace quillet
