/*
 * Checks how an application's menus are read into commands and how a stored command is found
 * again. A fake desktop supplies the menu bars, and each test reads them by process number through
 * readCommands, walk, item or find. Reading goes level by level within a depth and a time budget.
 * Finding first follows the stored path and then falls back on the key equivalent. When nothing is
 * found, the result may carry a reason, and the later tests pin down which one and how many
 * requests it costs.
 */
#include "services/commands/AppMenuCommandReader.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

using Item = FakeAccessibility::MenuItem;
using Path = std::vector<QString>;
constexpr std::int32_t pid = 42;

// Keeps order and duplicates, so a comparison also shows the sequence in which items were read.
std::vector<Path> paths(const std::vector<AppMenuItemInfo>& items) {
    std::vector<Path> result;
    for (const auto& item : items) result.push_back(item.path);
    return result;
}

// Gives each test its own fake desktop with one application whose menus mix ordinary commands with
// awkward ones: empty titles, submenus, twins, odd key equivalents and an unknown enabled state.
class AppMenuCommandReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop.install();
        desktop.accessibility->setMenuBar(
            pid, {{"File",
                   {{.title = "New", .cmdChar = "n"},
                    {.title = "Open…", .cmdChar = "o", .cmdModifiers = 1},
                    {.title = ""},
                    {.title = "Export", .submenu = {{.title = "PDF"}, {.title = "PNG", .cmdChar = "p"}}},
                    {.title = "Print", .cmdChar = QString(QChar(0xF704))},
                    {.title = "Close All", .cmdChar = "ww"},
                    {.title = "Revert", .enabled = false},
                    {.title = "Twin", .cmdChar = "1"},
                    {.title = "Twin", .cmdChar = "2"},
                    {.title = "Stale", .enabled = std::nullopt}}},
                  {"", {{.title = "Hidden"}}},
                  {"Edit",
                   {{.title = "Undo", .cmdChar = "z"},
                    {.title = "Find",
                     .submenu = {{.title = "Find…", .cmdChar = "f"},
                                 {.title = "Advanced", .submenu = {{.title = "Regex"}}}}}}}});
    }

    FakeDesktop desktop;
    // The nine commands directly in a titled menu, in menu order. Export and Find are absent
    // because they open submenus, the entry without a title because it is a separator, and Hidden
    // because its menu has no title. Both twins are listed.
    const std::vector<Path> firstLevel{{"File", "New"},   {"File", "Open…"}, {"File", "Print"},
                                       {"File", "Close All"}, {"File", "Revert"}, {"File", "Twin"},
                                       {"File", "Twin"},  {"File", "Stale"}, {"Edit", "Undo"}};
};

TEST_F(AppMenuCommandReaderTest, ReadsLevelByLevelSkippingUntitledMenusAndSeparators) {
    auto items = AppMenuCommandReader::readCommands(pid, 4.0, 3).items;

    auto expected = firstLevel;
    // All menus finish one level before any goes deeper: Edit's "Find…" on the second level comes
    // before Regex on the third.
    expected.insert(expected.end(), {{"File", "Export", "PDF"},
                                     {"File", "Export", "PNG"},
                                     {"Edit", "Find", "Find…"},
                                     {"Edit", "Find", "Advanced", "Regex"}});
    EXPECT_EQ(paths(items), expected);
    // The element of an item that was read carries a short timeout of its own, well below the
    // budget of 4.0.
    EXPECT_EQ(desktop.accessibility->node(items[0].element).timeout, 0.2);

    // Depth 1 stops at the items directly in the menus. Depth 0, an empty budget and a process
    // without menus each give an empty list.
    EXPECT_EQ(paths(AppMenuCommandReader::readCommands(pid, 4.0, 1).items), firstLevel);
    EXPECT_TRUE(AppMenuCommandReader::readCommands(pid, 4.0, 0).items.empty());
    EXPECT_TRUE(AppMenuCommandReader::readCommands(pid, 0.0, 3).items.empty());
    EXPECT_TRUE(AppMenuCommandReader::readCommands(7, 4.0, 3).items.empty());
}

TEST_F(AppMenuCommandReaderTest, ReadsShortcutsAndEnabledStatesAsTheApplicationReportsThem) {
    auto items = AppMenuCommandReader::readCommands(pid, 4.0, 1).items;
    // Dereferences the match unchecked, so ask only for titles the fixture has. Of two equal
    // titles it gives the first.
    auto byTitle = [&](const QString& title) {
        return *std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.path.back() == title; });
    };
    // The reported "n" is stored as a capital, and an item that names no modifiers has the value
    // 0.
    EXPECT_EQ(byTitle("New").shortcut, (MenuShortcut{"N", {0}}));
    EXPECT_EQ(byTitle("Open…").shortcut, (MenuShortcut{"O", {1}}));
    // The character reported for Print lies in Unicode's private use area, so it is not taken as a
    // key.
    EXPECT_EQ(byTitle("Print").shortcut, std::nullopt);
    // Two visible characters are no key equivalent, so "ww" is dropped while the command itself
    // stays.
    EXPECT_EQ(byTitle("Close All").shortcut, std::nullopt);
    EXPECT_FALSE(byTitle("Revert").isEnabled);
    // Stale reports no enabled state, and unknown counts as enabled; only an explicit false
    // disables.
    EXPECT_TRUE(byTitle("Stale").isEnabled);
    EXPECT_TRUE(byTitle("New").isEnabled);
}

TEST_F(AppMenuCommandReaderTest, TakesAKeyEquivalentOfOneCharacterHoweverManyCodePointsItHas) {
    // Length is counted in visible characters. A g with a combining mark is two code points and
    // the last emoji two UTF-16 units, yet each is one character; "ab" is two and is refused.
    const struct {
        QString cmdChar;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("g\u0308"), QStringLiteral("G\u0308")},
        {QStringLiteral("\u2764\uFE0F"), QStringLiteral("\u2764\uFE0F")},
        {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        {QStringLiteral("ab"), std::nullopt},
    };
    // A second process, so the fixture's menus stay out of the result.
    constexpr std::int32_t other = 43;
    std::vector<Item> items;
    for (const auto& c : cases) items.push_back({.title = c.cmdChar, .cmdChar = c.cmdChar});
    desktop.accessibility->setMenuBar(other, {{"Keys", items}});

    auto read = AppMenuCommandReader::readCommands(other, 4.0, 1).items;
    // Results are matched to cases by position, so a skipped item has to end the test here.
    ASSERT_EQ(read.size(), std::size(cases));
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(read[i].shortcut ? std::optional(read[i].shortcut->character) : std::nullopt, c.expected)
            << c.cmdChar.toStdString();
    }
}

TEST_F(AppMenuCommandReaderTest, ABudgetEndingInTheSecondLevelKeepsTheWholeFirstLevel) {
    // Each request now takes 1.0 of the budget. The 21 requests up to the end of the first level
    // leave 1.5 of the 22.5, enough to begin the second level but not to finish the four deeper
    // commands.
    desktop.accessibility->requestDelay = 1.0;
    // Seven requests find the menus and fourteen read the first level.
    auto items = paths(AppMenuCommandReader::readCommands(pid, 22.5, 3).items);

    // Must be an ASSERT: the lines below slice and index by the length of the first level.
    ASSERT_GT(items.size(), firstLevel.size());
    EXPECT_LT(items.size(), firstLevel.size() + 4);
    EXPECT_EQ(std::vector<Path>(items.begin(), items.begin() + firstLevel.size()), firstLevel);
    EXPECT_EQ(items[firstLevel.size()], (Path{"File", "Export", "PDF"}));
}

TEST_F(AppMenuCommandReaderTest, WalksToACommandByItsExactPath) {
    // Two items share this path, and the first in menu order wins, as its key 1 shows.
    auto twin = AppMenuCommandReader::walk(pid, {"File", "Twin"});
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->shortcut, (MenuShortcut{"1", {0}}));
    EXPECT_EQ(twin->element, desktop.accessibility->menuItem(pid, {"File", "Twin"}));

    auto regex = AppMenuCommandReader::walk(pid, {"Edit", "Find", "Advanced", "Regex"});
    ASSERT_TRUE(regex);
    EXPECT_EQ(regex->path, (Path{"Edit", "Find", "Advanced", "Regex"}));

    // "Cafe" + combining acute accent names the same title as "Café".
    desktop.accessibility->setMenuBar(pid, {{"View", {{.title = "Café"}}}});
    // Titles are compared by Unicode equivalence, not code point by code point, so a path stored
    // in one form still matches the other.
    EXPECT_TRUE(AppMenuCommandReader::walk(pid, {"View", QString("Cafe") + QChar(0x0301)}));

    // A path that ends at a menu and one whose last title does not exist both give nothing.
    for (const Path& path : {Path{"View"}, Path{"View", "Missing"}})
        EXPECT_FALSE(AppMenuCommandReader::walk(pid, path)) << path.back().toStdString();
}

TEST_F(AppMenuCommandReaderTest, WalkRefusesAnItemThatOpensASubmenu) {
    // Find exists under exactly this path, but it only opens a submenu and so cannot be run as a
    // command. A menu of the bar is refused for the same reason.
    EXPECT_FALSE(AppMenuCommandReader::walk(pid, {"Edit", "Find"}));
    EXPECT_FALSE(AppMenuCommandReader::walk(pid, {"File"}));
}

TEST_F(AppMenuCommandReaderTest, FindsARetitledCommandByItsKeyEquivalentUnderItsNewPath) {
    // No item has the old title, so the key O with modifiers 1 decides. The result carries the
    // path as it is now, which lets a caller replace the stored one.
    auto found = AppMenuCommandReader::item(pid, {"File", "Old Open"}, MenuShortcut{"O", {1}});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (Path{"File", "Open…"}));

    // Without a stored key there is nothing to fall back on.
    EXPECT_FALSE(AppMenuCommandReader::item(pid, {"File", "Old Open"}, std::nullopt));
    // The modifiers have to agree as well: the same letter O with 0 instead of 1 is another
    // shortcut.
    EXPECT_FALSE(AppMenuCommandReader::item(pid, {"File", "Old Open"}, MenuShortcut{"O", {0}}));
}

TEST_F(AppMenuCommandReaderTest, AsksNothingWhileMenusCannotBeRead) {
    desktop.accessibility->menusReadable = false;
    const auto found = AppMenuCommandReader::find(pid, {"File", "New"}, MenuShortcut{"N", {0}});
    EXPECT_FALSE(found.item);
    EXPECT_EQ(found.whyNot, NoCommandsReason::noAccess);
    // The missing access is noticed before any request, so the menu bar was not asked for even
    // once.
    EXPECT_EQ(desktop.accessibility->readCount(Accessibility::Attribute::menuBar), 0);
}

// GTK programs pad titles with spaces to line their key equivalents up.
TEST_F(AppMenuCommandReaderTest, ReadsTitlesWithoutTheirPaddingAndFindsAPaddedPathAgain) {
    constexpr std::int32_t padded = 43;
    // Padding may stand on either side and may be spaces, a tab or no-break spaces. A title made
    // of nothing else is treated like an empty one, as a separator.
    desktop.accessibility->setMenuBar(
        padded, {{" File ",
                  {{.title = "Save      ", .cmdChar = "s"},
                   {.title = "   "},
                   {.title = "Export\t", .submenu = {{.title = "PDF\u00A0\u00A0"}}}}}});

    EXPECT_EQ(paths(AppMenuCommandReader::readCommands(padded, 4.0, 3).items),
              (std::vector<Path>{{"File", "Save"}, {"File", "Export", "PDF"}}));
    // The padding is ignored on both sides of the comparison, so a path stored with its spaces
    // still works. The path returned is the trimmed one in both cases.
    for (const Path& stored : {Path{"File", "Save"}, Path{"File   ", "Save      "}}) {
        const auto save = AppMenuCommandReader::walk(padded, stored);
        ASSERT_TRUE(save) << stored.back().toStdString();
        EXPECT_EQ(save->path, (Path{"File", "Save"}));
        // The fake looks items up by their raw titles, hence the padded path here.
        EXPECT_EQ(save->element, desktop.accessibility->menuItem(padded, {" File ", "Save      "}));
    }
    // Trimming holds for the steps in between too, not just for the last title.
    EXPECT_TRUE(AppMenuCommandReader::walk(padded, {"File", "Export   ", "PDF"}));
}

// A menu item that opens a submenu is no command, also while the submenu is
// empty (filled only as it opens), and the empty submenu adds nothing.
TEST_F(AppMenuCommandReaderTest, NeverOffersAnItemWhoseSubmenuIsEmpty) {
    constexpr std::int32_t editor = 43;
    desktop.accessibility->setMenuBar(
        editor, {{"File", {{.title = "New", .cmdChar = "n"}, {.title = "New From Template", .hasSubmenu = true}}}});

    const auto read = AppMenuCommandReader::readCommands(editor, 4.0, 3);
    EXPECT_EQ(paths(read.items), (std::vector<Path>{{"File", "New"}}));
    // The item is reported separately as an empty menu, so a caller can tell it apart from a menu
    // that has no such entry.
    EXPECT_EQ(read.emptyMenus, (std::vector<Path>{{"File", "New From Template"}}));
    EXPECT_FALSE(AppMenuCommandReader::walk(editor, {"File", "New From Template"}));
    // The stored path leads into the empty submenu, so the answer names that as the reason instead
    // of just reporting a missing command.
    const auto inside = AppMenuCommandReader::find(editor, {"File", "New From Template", "Letter"}, std::nullopt);
    EXPECT_FALSE(inside.item);
    EXPECT_EQ(inside.whyNot, NoCommandsReason::menusFilledWhenOpened);
}

TEST_F(AppMenuCommandReaderTest, SaysWhyAnApplicationOffersNoCommand) {
    using Menus = std::vector<FakeAccessibility::Menu>;
    // Without menus no menu bar is set at all, which differs from a bar whose menus are empty. An
    // empty whyNone means that no reason is given. In the last case D lies on the fourth level and
    // the read stops after the third, so empty menus must not be blamed.
    const struct Case {
        const char* situation;
        std::optional<Menus> menus;
        bool answers;
        std::optional<NoCommandsReason> whyNone;
        bool listed = true;
    } cases[] = {
        {"commands", Menus{{"File", {{.title = "New"}}}}, true, std::nullopt},
        {"no menu bar", std::nullopt, true, NoCommandsReason::noMenuBar},
        {"stopped", Menus{{"File", {{.title = "New"}}}}, false, NoCommandsReason::noAnswer},
        // A program that missed making itself known to the bus, menus or not.
        {"not listed on the bus", Menus{{"File", {{.title = "New"}}}}, true, NoCommandsReason::notListed, false},
        {"menus filled as they open", Menus{{"File", {}}, {"Edit", {{.title = "Recent", .hasSubmenu = true}}}}, true,
         NoCommandsReason::menusFilledWhenOpened},
        // Nothing within the depth read, an empty menu beside: the commands
        // may lie deeper.
        {"commands deeper than read",
         Menus{{"File",
                {{.title = "Recent", .hasSubmenu = true},
                 {.title = "A", .submenu = {{.title = "B", .submenu = {{.title = "C", .submenu = {{.title = "D"}}}}}}}}}},
         true, std::nullopt},
    };
    // Each case gets a process number of its own, so no setting from an earlier case carries over.
    std::int32_t app = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        ++app;
        if (c.menus) desktop.accessibility->setMenuBar(app, *c.menus);
        desktop.accessibility->setAnswering(app, c.answers);
        desktop.accessibility->setListed(app, c.listed);
        EXPECT_EQ(AppMenuCommandReader::readCommands(app, 4.0, 3).whyNone, c.whyNone);
        // The path exists in none of the cases, so find has to fail each time and give the same
        // reason as the plain read.
        const auto found = AppMenuCommandReader::find(app, {"File", "Missing"}, std::nullopt);
        EXPECT_FALSE(found.item);
        EXPECT_EQ(found.whyNot, c.whyNone);
    }
    // A read that runs out of time without a command did not get its answer.
    EXPECT_EQ(AppMenuCommandReader::readCommands(pid, 0.0, 3).whyNone, NoCommandsReason::noAnswer);
}

// The menu a command was stored in is empty, though others are filled: the
// command is looked for by its key in vain, and the menu is why.
TEST_F(AppMenuCommandReaderTest, TellsWhenTheMenuOfAPathIsEmpty) {
    constexpr std::int32_t files = 43;
    // File is empty while Help has a command, so the bar as a whole is readable and only one menu
    // explains the failure.
    desktop.accessibility->setMenuBar(files, {{"File", {}}, {"Help", {{.title = "About", .cmdChar = "a"}}}});
    const auto found = AppMenuCommandReader::find(files, {"File", "New Window"}, MenuShortcut{"N", {0}});
    EXPECT_FALSE(found.item);
    EXPECT_EQ(found.whyNot, NoCommandsReason::menusFilledWhenOpened);
    // Help has entries, just not this one, so no reason is given: the command is simply gone.
    EXPECT_EQ(AppMenuCommandReader::find(files, {"Help", "Contents"}, std::nullopt).whyNot, std::nullopt);
    // With a key the same missing title leads to About, because both the letter A and the
    // modifiers agree.
    EXPECT_EQ(AppMenuCommandReader::find(files, {"Help", "Contents"}, MenuShortcut{"A", {0}}).item->path,
              (Path{"Help", "About"}));
}

// An application that does not answer costs one wait, and one the bus does
// not list one request: neither is asked again to look for the command by its
// key. Both are asked afresh at the next request, where a program still
// starting may have joined the bus.
TEST_F(AppMenuCommandReaderTest, AnApplicationWithoutMenusToReadIsAskedOnceARequest) {
    // Each case flips one condition of the fixture's application off and on again; its menus stay
    // set all the while.
    const struct Case {
        const char* situation;
        std::function<void(bool)> setReadable;
        NoCommandsReason whyNot;
    } cases[] = {
        {"stopped", [&](bool readable) { desktop.accessibility->setAnswering(pid, readable); },
         NoCommandsReason::noAnswer},
        {"not listed on the bus", [&](bool readable) { desktop.accessibility->setListed(pid, readable); },
         NoCommandsReason::notListed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        c.setReadable(false);
        // The counter runs on through the whole test, so the cost of one find is the difference.
        const int readsBefore = desktop.accessibility->readCount(Accessibility::Attribute::menuBar);
        // The key is passed on purpose: it would invite a second look through the menus, which
        // must not lead to another request.
        const auto found = AppMenuCommandReader::find(pid, {"File", "New"}, MenuShortcut{"N", {0}});
        EXPECT_EQ(found.whyNot, c.whyNot);
        EXPECT_EQ(desktop.accessibility->readCount(Accessibility::Attribute::menuBar), readsBefore + 1);

        c.setReadable(true);
        // The same process is found as soon as it can be read, so a failure must not be remembered
        // from one request to the next.
        EXPECT_TRUE(AppMenuCommandReader::find(pid, {"File", "New"}, std::nullopt).item);
        // After the successful read the earlier reason is gone and the state is back to notShown.
        EXPECT_EQ(desktop.accessibility->whyNoMenuBar(pid), Accessibility::MissingMenuBar::notShown);
    }
}

}  // namespace
}  // namespace quillet
