/*
 * Checks that a menu item copied as JSON under its own data type reads back equal, and that other
 * content reads as nothing. Most calls get the fake clipboard as an argument; without it they need
 * desktop.install() first.
 */
#include "services/config/OrbikItemClipboard.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

const QString itemType = QStringLiteral("io.quillet.Quillet.menu-item-v1");

class OrbikItemClipboardTest : public ::testing::Test {
protected:
    FakeDesktop desktop;
    // Bound to a member of desktop, so it has to be declared after it.
    FakeClipboard& clipboard = *desktop.clipboard;
};

TEST_F(OrbikItemClipboardTest, CopiedItemReadsBackEqual) {
    // Text from before must be gone after the copy, so that no stale text is pasted elsewhere.
    clipboard.setText("left over");
    OrbikItem item;
    item.title = "Snippet";
    item.action = MenuAction::snippet("a/b");
    item.iconColor = "#FFFFFF";
    item.customShortcut = "K";
    OrbikItemClipboard::copy(item, clipboard);
    EXPECT_EQ(OrbikItemClipboard::read(clipboard), item);
    EXPECT_EQ(clipboard.text(), std::nullopt);
    EXPECT_FALSE(clipboard.data(itemType)->contains('\n'));  // compact
}

TEST_F(OrbikItemClipboardTest, UsesTheInstalledPlatform) {
    desktop.install();
    OrbikItem item;
    OrbikItemClipboard::copy(item);
    EXPECT_EQ(OrbikItemClipboard::read(), item);
}

TEST_F(OrbikItemClipboardTest, ReadsLenientlyAndGivesNothingForForeignOrBrokenData) {
    // Absent fields take defaults, and the id is made up.
    clipboard.setData(itemType, "{}");
    const auto fresh = OrbikItemClipboard::read(clipboard);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->id.isNull());
    EXPECT_EQ(fresh->title, "");
    EXPECT_EQ(fresh->action, MenuAction::unassigned());
    EXPECT_EQ(fresh->color, "#007AFF");
    EXPECT_EQ(fresh->sectorIndex, 0);

    // Leniency ends here: an unusable action or a top level that is no object rejects the whole
    // item.
    for (const char* bad : {"not json", R"({"action": "launchApp"})", "[1]"}) {
        clipboard.setData(itemType, bad);
        EXPECT_EQ(OrbikItemClipboard::read(clipboard), std::nullopt) << bad;
    }
    clipboard.setText(R"({"title": "plain text that looks like an item"})");
    EXPECT_EQ(OrbikItemClipboard::read(clipboard), std::nullopt);
}

}  // namespace
}  // namespace quillet
