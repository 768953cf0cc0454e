/*
 * Checks how a menu shortcut is shown and that equal ones hash alike.
 */
#include "models/MenuShortcut.h"

#include <unordered_set>

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(MenuShortcutTest, DisplayStringNamesTheModifiersBeforeTheCharacter) {
    // Super is on unless bit 8 is set; 1 adds Shift, 2 Alt and 4 Ctrl. So 14 = 8 + 4 + 2 gives
    // Ctrl+Alt+N.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Super+N"}, {1, "Shift+Super+N"}, {8, "N"}, {12, "Ctrl+N"}, {14, "Ctrl+Alt+N"}, {7, "Ctrl+Alt+Shift+Super+N"},
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ((MenuShortcut{"N", {raw}}.displayString()), QString::fromUtf8(expected)) << raw;
}

TEST(MenuShortcutTest, EqualShortcutsHashAlike) {
    std::unordered_set<MenuShortcut> set{{"N", {0}}, {"N", {1}}, {"N", {0}}};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(qHash(MenuShortcut{"T", {1}}), qHash(MenuShortcut{"T", {1}}));
}

}  // namespace
}  // namespace quillet
