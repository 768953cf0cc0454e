/*
 * Puts a menu item on the fake pasteboard and reads it back, then feeds the reader incomplete,
 * broken and foreign content. The pasteboard is handed in, except where desktop.install() makes
 * the fake the one that calls without an argument use.
 */
#include "services/config/OrbikItemPasteboard.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

const QString itemType = QStringLiteral("io.quillet.Quillet.menu-item-v1");

class OrbikItemPasteboardTest : public ::testing::Test {
protected:
    FakeDesktop desktop;
    // Refers into desktop, which therefore has to be declared first.
    FakePasteboard& pasteboard = *desktop.pasteboard;
};

TEST_F(OrbikItemPasteboardTest, CopiedItemReadsBackEqual) {
    // Copying replaces the whole content, so this text must not survive beside the item.
    pasteboard.setText("left over");
    OrbikItem item;
    item.title = "Snippet";
    item.action = MenuAction::snippet("a/b");
    item.iconColor = "#FFFFFF";
    item.customShortcut = "K";
    OrbikItemPasteboard::copy(item, pasteboard);
    EXPECT_EQ(OrbikItemPasteboard::read(pasteboard), item);
    EXPECT_EQ(pasteboard.text(), std::nullopt);
    EXPECT_FALSE(pasteboard.data(itemType)->contains('\n'));  // compact
}

TEST_F(OrbikItemPasteboardTest, UsesTheInstalledPlatform) {
    desktop.install();
    OrbikItem item;
    OrbikItemPasteboard::copy(item);
    EXPECT_EQ(OrbikItemPasteboard::read(), item);
}

TEST_F(OrbikItemPasteboardTest, ReadsLenientlyAndGivesNothingForForeignOrBrokenData) {
    // An empty object is still an item: its fields get defaults and its id is a new one.
    pasteboard.setData(itemType, "{}");
    const auto fresh = OrbikItemPasteboard::read(pasteboard);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->id.isNull());
    EXPECT_EQ(fresh->title, "");
    EXPECT_EQ(fresh->action, MenuAction::unassigned());
    EXPECT_EQ(fresh->color, "#007AFF");
    EXPECT_EQ(fresh->sectorIndex, 0);

    // Text that does not parse, an incomplete action and an array each give nothing, not an item
    // with defaults.
    for (const char* bad : {"not json", R"({"action": "launchApp"})", "[1]"}) {
        pasteboard.setData(itemType, bad);
        EXPECT_EQ(OrbikItemPasteboard::read(pasteboard), std::nullopt) << bad;
    }
    // Item-like JSON offered as plain text is not taken for an item.
    pasteboard.setText(R"({"title": "plain text that looks like an item"})");
    EXPECT_EQ(OrbikItemPasteboard::read(pasteboard), std::nullopt);
}

}  // namespace
}  // namespace quillet
