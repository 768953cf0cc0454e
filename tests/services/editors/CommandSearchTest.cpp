/*
 * Checks the search over built-in and menu commands, whose functions get their input as arguments,
 * so no fake desktop is needed. query() trims the typed text, and the result is matched against
 * titles, whole menu paths or shortcuts. filter() gives positions in the item list, and
 * groupedByTopMenu() takes such positions and sorts them under their top menus.
 */
#include "services/editors/CommandSearch.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Kind = AppSubMenuEntry::Kind;
using Item = AppMenuCatalog::Item;
using Kinds = std::vector<Kind>;

TEST(CommandSearchTest, TrimsTabsAndSpacesButNotLineBreaks) {
    // Besides tab and space, the Unicode spaces U+00A0, U+3000 and U+2009 go from both ends.
    // Spaces between words stay.
    const struct {
        QString text;
        QString query;
    } cases[] = {
        {"\t save  ", "save"},
        {QStringLiteral("\u00A0save\u3000\u2009"), "save"},
        {" \t ", ""},
        {"\nsave\n", "\nsave\n"},
        {" in menu ", "in menu"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandSearch::query(c.text), c.query) << c.text.toStdString();
    // The line break remains part of the query, so "Save" does not contain it.
    EXPECT_FALSE(CommandSearch::matches("Save", CommandSearch::query("save\n")));
}

TEST(CommandSearchTest, FiltersTheBuiltInsByTheirTitles) {
    const auto all = AppSubMenuEntry::builtIns();
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(CommandSearch::filteredBuiltIns("", "Safari", AppLanguage::english), all);
    for (const char* word : {"window", "WINDOW", "Window"})
        EXPECT_EQ(CommandSearch::filteredBuiltIns(word, "Safari", AppLanguage::english),
                  (Kinds{Kind::centerWindow, Kind::closeWindow}));
    // The application's name is part of the Hide and Quit titles, so searching for it finds these
    // two.
    EXPECT_EQ(CommandSearch::filteredBuiltIns("safari", "Safari", AppLanguage::english),
              (Kinds{Kind::hideApp, Kind::quitApp}));
    // Titles are searched in the language passed in. The Russian ones contain this word in more
    // commands than the English ones contain "window".
    EXPECT_EQ(CommandSearch::filteredBuiltIns("окно", "Safari", AppLanguage::russian),
              (Kinds{Kind::tileLeft, Kind::tileRight, Kind::tileTop, Kind::tileBottom, Kind::fillScreen,
                     Kind::centerWindow, Kind::closeWindow}));
    EXPECT_TRUE(CommandSearch::filteredBuiltIns("bookmark", "Safari", AppLanguage::english).empty());
}

TEST(CommandSearchTest, FindsACommandByAnyTitleOfItsPathOrByItsShortcut) {
    const std::vector<Item> items{{{"File", "Export", "PDF…"}, std::nullopt},
                                  {{"File", "Save"}, MenuShortcut{"S", {0}}},
                                  {{"Edit", "Find", "Find Next"}, MenuShortcut{"G", {0}}}};
    // Turns the positions back into paths, so that expectations and failures show commands rather
    // than numbers.
    auto paths = [&](const QString& query) {
        std::vector<std::vector<QString>> found;
        for (std::size_t i : CommandSearch::filter(items, query)) found.push_back(items[i].path);
        return found;
    };
    using Paths = std::vector<std::vector<QString>>;
    EXPECT_EQ(paths(""), (Paths{items[0].path, items[1].path, items[2].path}));
    EXPECT_EQ(paths("export"), (Paths{items[0].path}));
    EXPECT_EQ(paths("FILE"), (Paths{items[0].path, items[1].path}));
    // Takes the displayed form from the shortcut itself, so the test does not depend on how it is
    // written.
    EXPECT_EQ(paths(items[1].shortcut->displayString()), (Paths{items[1].path}));
    // Two titles of this path match, yet the command is listed once.
    EXPECT_EQ(paths("find"), (Paths{items[2].path}));
    EXPECT_TRUE(paths("print").empty());
}

TEST(CommandSearchTest, GroupsByTopMenuInTheOrderTheMenusFirstAppear) {
    const Item newFile{{"File", "New"}, std::nullopt};
    const Item undo{{"Edit", "Undo"}, std::nullopt};
    const Item save{{"File", "Save"}, std::nullopt};
    const Item pdf{{"File", "Export", "PDF"}, std::nullopt};
    // A command without a path goes into a group with an empty heading.
    const Item untitled{{}, std::nullopt};
    const std::vector<Item> items{newFile, undo, save, untitled, pdf};
    using Groups = std::vector<CommandSearch::MenuGroup>;
    EXPECT_EQ(CommandSearch::groupedByTopMenu(items, {0, 1, 2, 3, 4}),
              (Groups{{"File", {0, 2, 4}}, {"Edit", {1}}, {"", {3}}}));
    // A search that drops the first File command puts Edit first.
    EXPECT_EQ(CommandSearch::groupedByTopMenu(items, {1, 2}), (Groups{{"Edit", {1}}, {"File", {2}}}));
    EXPECT_TRUE(CommandSearch::groupedByTopMenu(items, {}).empty());
}

TEST(CommandSearchTest, CaptionsThePathAboveACommand) {
    EXPECT_EQ(CommandSearch::pathCaption({"File", "Export"}), QStringLiteral("File \u203A Export"));
    EXPECT_EQ(CommandSearch::pathCaption({"File"}), "File");
    EXPECT_EQ(CommandSearch::pathCaption({}), "");
}

}  // namespace
}  // namespace quillet
