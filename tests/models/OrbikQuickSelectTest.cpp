/*
 * Works out which key label each item of a menu shows and which item a pressed key selects.
 * resolvedShortcutLabels turns the item list into one optional label per position, and itemIndex
 * then searches that list, so the labels must come from the same items the index is applied to.
 */
#include "models/Orbik.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Labels = std::vector<std::optional<QString>>;

// Builds count default items and sets shortcuts by position; each position must be below count,
// since the access is unchecked.
std::vector<OrbikItem> items(std::size_t count, std::vector<std::pair<std::size_t, QString>> custom = {}) {
    std::vector<OrbikItem> result(count);
    for (const auto& [i, key] : custom) result[i].customShortcut = key;
    return result;
}

TEST(OrbikQuickSelectTest, AutomaticLabelsGiveWayToCustomShortcuts) {
    const auto n = std::nullopt;
    EXPECT_EQ(Orbik::resolvedShortcutLabels({}), Labels{});
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(3)), (Labels{"0", "1", "2"}));
    // Automatic labels run 0 to 9 and then on to letters, so index 10 is Q and index 11 is W.
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(12)).back(), "W");
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(3, {{2, "0"}})), (Labels{n, "1", "0"}));
    // Item 0 takes "5", so item 5 loses its label; items 6 and 7 keep theirs because nothing is
    // renumbered.
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(8, {{0, "5"}})), (Labels{"5", "1", "2", "3", "4", n, "6", "7"}));
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(2, {{0, "A"}, {1, "A"}})), (Labels{"A", "A"}));
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(2, {{0, ""}})), (Labels{"0", "1"}));
    // Shortcuts are compared ignoring case but shown as stored.
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(12, {{0, "q"}}))[10], n);
    EXPECT_EQ(Orbik::resolvedShortcutLabels(items(12, {{0, "q"}}))[0], "q");

    const auto forty = Orbik::resolvedShortcutLabels(items(40, {{39, "X"}}));
    // Ten digits and 26 letters label positions 0 to 35, ending with M, so position 36 gets none.
    EXPECT_EQ(forty[35], "M");
    EXPECT_EQ(forty[36], n);
    EXPECT_EQ(forty[30], n);  // the automatic "X" went to the custom one
    EXPECT_EQ(forty[39], "X");
}

TEST(OrbikQuickSelectTest, PressedKeyFindsTheFirstMatchingLabel) {
    const auto labels = Orbik::resolvedShortcutLabels(items(12));
    EXPECT_EQ(Orbik::itemIndex("q", labels), 10u);
    EXPECT_EQ(Orbik::itemIndex(" 3\n", labels), 3u);
    EXPECT_EQ(Orbik::itemIndex(" ", labels), std::nullopt);
    EXPECT_EQ(Orbik::itemIndex("", labels), std::nullopt);
    EXPECT_EQ(Orbik::itemIndex("M", labels), std::nullopt);
    // Both items carry "A", and the lower index wins.
    EXPECT_EQ(Orbik::itemIndex("a", Orbik::resolvedShortcutLabels(items(3, {{1, "A"}, {2, "A"}}))), 1u);
}

}  // namespace
}  // namespace quillet
