/*
 * Checks which icon a menu command gets from its title and, failing that, from its shortcut. The
 * first test passes no shortcut, so its results rest on the title alone. The second uses a title
 * without a matching word, so the shortcut decides, and "command" is left when that matches
 * nothing either.
 */
#include "models/SubActionIconGuess.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SubActionIconGuessTest, TitleWordsPickTheFirstMatchingRow) {
    // Some titles fit several rows, so their order matters: "Reopen Closed Tab" must get the arrow
    // although "Closed" begins like the keyword in "Close Tab".
    const std::pair<const char*, const char*> cases[] = {
        {"Reopen Closed Tab", "arrow.uturn.backward"},
        {"Close Tab", "xmark.square"},
        {"New Tab", "plus.square.on.square"},
        {"New Window", "macwindow.badge.plus"},
        {"New Folder", "folder.badge.plus"},
        {"New Document", "plus.circle"},
        {"Show Sidebar", "sidebar.left"},
        {"Print…", "printer"},
        {"Open Recent", "folder"},
        {"Закрыть окно", "xmark.square"},
        {"Find Next", "magnifyingglass"},
        {"Bookmarks", "bookmark"},
        {"New Private Window", "sunglasses"},
        {"Новое окно", "macwindow.badge.plus"},
        {"SAVE2PDF", "square.and.arrow.down"},  // digits split words
        {"Enclose", "command"},                 // keywords match the start of a word only
        {"Hide Others", "command"},
        {"", "command"},
    };
    for (const auto& [title, expected] : cases)
        EXPECT_EQ(SubActionIconGuess::icon(QString::fromUtf8(title), std::nullopt), expected) << title;
}

TEST(SubActionIconGuessTest, KeyEquivalentDecidesWhenNoWordMatches) {
    struct Case {
        const char* character;
        std::int64_t modifiers;
        const char* expected;
    };
    // Character and modifiers count together: T gives one icon at 0, another at 1 and the fallback
    // at 2. Case counts too, as "n" is not "N".
    const Case cases[] = {
        {"N", 0, "macwindow.badge.plus"}, {"N", 1, "plus.circle"}, {"T", 0, "plus.square.on.square"},
        {"T", 1, "arrow.uturn.backward"}, {"O", 0, "folder"},      {",", 0, "gearshape"},
        {"n", 0, "command"},              {"T", 2, "command"},     {"Q", 0, "command"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubActionIconGuess::icon("Zap", MenuShortcut{c.character, {c.modifiers}}), c.expected)
            << c.character << c.modifiers;
    // N with modifiers 0 gives the new-window icon above, but a matching title word wins.
    EXPECT_EQ(SubActionIconGuess::icon("Print", MenuShortcut{"N", {0}}), "printer");
}

}  // namespace
}  // namespace quillet
