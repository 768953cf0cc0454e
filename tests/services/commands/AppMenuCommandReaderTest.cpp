#include "services/commands/AppMenuCommandReader.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

using Item = FakeAccessibility::MenuItem;
using Path = std::vector<QString>;
constexpr std::int32_t pid = 42;

std::vector<Path> paths(const std::vector<AppMenuItemInfo>& items) {
    std::vector<Path> result;
    for (const auto& item : items) result.push_back(item.path);
    return result;
}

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
    const std::vector<Path> firstLevel{{"File", "New"},   {"File", "Open…"}, {"File", "Print"},
                                       {"File", "Close All"}, {"File", "Revert"}, {"File", "Twin"},
                                       {"File", "Twin"},  {"File", "Stale"}, {"Edit", "Undo"}};
};

TEST_F(AppMenuCommandReaderTest, ReadsLevelByLevelSkippingUntitledMenusAndSeparators) {
    auto items = AppMenuCommandReader::readItems(pid, 4.0, 3);

    auto expected = firstLevel;
    expected.insert(expected.end(), {{"File", "Export", "PDF"},
                                     {"File", "Export", "PNG"},
                                     {"Edit", "Find", "Find…"},
                                     {"Edit", "Find", "Advanced", "Regex"}});
    EXPECT_EQ(paths(items), expected);
    EXPECT_EQ(desktop.accessibility->node(items[0].element).timeout, 0.2);

    EXPECT_EQ(paths(AppMenuCommandReader::readItems(pid, 4.0, 1)), firstLevel);
    EXPECT_TRUE(AppMenuCommandReader::readItems(pid, 4.0, 0).empty());
    EXPECT_TRUE(AppMenuCommandReader::readItems(pid, 0.0, 3).empty());
    EXPECT_TRUE(AppMenuCommandReader::readItems(7, 4.0, 3).empty());
}

TEST_F(AppMenuCommandReaderTest, ReadsShortcutsAndEnabledStatesAsTheApplicationReportsThem) {
    auto items = AppMenuCommandReader::readItems(pid, 4.0, 1);
    auto byTitle = [&](const QString& title) {
        return *std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.path.back() == title; });
    };
    EXPECT_EQ(byTitle("New").shortcut, (MenuShortcut{"N", {0}}));
    EXPECT_EQ(byTitle("Open…").shortcut, (MenuShortcut{"O", {1}}));
    EXPECT_EQ(byTitle("Print").shortcut, std::nullopt);
    EXPECT_EQ(byTitle("Close All").shortcut, std::nullopt);
    EXPECT_FALSE(byTitle("Revert").isEnabled);
    EXPECT_TRUE(byTitle("Stale").isEnabled);
    EXPECT_TRUE(byTitle("New").isEnabled);
}

TEST_F(AppMenuCommandReaderTest, TakesAKeyEquivalentOfOneCharacterHoweverManyCodePointsItHas) {
    const struct {
        QString cmdChar;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("g\u0308"), QStringLiteral("G\u0308")},
        {QStringLiteral("\u2764\uFE0F"), QStringLiteral("\u2764\uFE0F")},
        {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        {QStringLiteral("ab"), std::nullopt},
    };
    constexpr std::int32_t other = 43;
    std::vector<Item> items;
    for (const auto& c : cases) items.push_back({.title = c.cmdChar, .cmdChar = c.cmdChar});
    desktop.accessibility->setMenuBar(other, {{"Keys", items}});

    auto read = AppMenuCommandReader::readItems(other, 4.0, 1);
    ASSERT_EQ(read.size(), std::size(cases));
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(read[i].shortcut ? std::optional(read[i].shortcut->character) : std::nullopt, c.expected)
            << c.cmdChar.toStdString();
    }
}

TEST_F(AppMenuCommandReaderTest, ABudgetEndingInTheSecondLevelKeepsTheWholeFirstLevel) {
    desktop.accessibility->requestDelay = 1.0;
    // Seven requests find the menus and fourteen read the first level.
    auto items = paths(AppMenuCommandReader::readItems(pid, 22.5, 3));

    ASSERT_GT(items.size(), firstLevel.size());
    EXPECT_LT(items.size(), firstLevel.size() + 4);
    EXPECT_EQ(std::vector<Path>(items.begin(), items.begin() + firstLevel.size()), firstLevel);
    EXPECT_EQ(items[firstLevel.size()], (Path{"File", "Export", "PDF"}));
}

TEST_F(AppMenuCommandReaderTest, WalksToACommandByItsExactPath) {
    auto twin = AppMenuCommandReader::walk(pid, {"File", "Twin"});
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->shortcut, (MenuShortcut{"1", {0}}));
    EXPECT_EQ(twin->element, desktop.accessibility->menuItem(pid, {"File", "Twin"}));

    auto regex = AppMenuCommandReader::walk(pid, {"Edit", "Find", "Advanced", "Regex"});
    ASSERT_TRUE(regex);
    EXPECT_EQ(regex->path, (Path{"Edit", "Find", "Advanced", "Regex"}));

    // "Cafe" + combining acute accent names the same title as "Café".
    desktop.accessibility->setMenuBar(pid, {{"View", {{.title = "Café"}}}});
    EXPECT_TRUE(AppMenuCommandReader::walk(pid, {"View", QString("Cafe") + QChar(0x0301)}));

    for (const Path& path : {Path{"View"}, Path{"View", "Missing"}})
        EXPECT_FALSE(AppMenuCommandReader::walk(pid, path)) << path.back().toStdString();
}

TEST_F(AppMenuCommandReaderTest, WalkRefusesAnItemThatOpensASubmenu) {
    EXPECT_FALSE(AppMenuCommandReader::walk(pid, {"Edit", "Find"}));
    EXPECT_FALSE(AppMenuCommandReader::walk(pid, {"File"}));
}

TEST_F(AppMenuCommandReaderTest, FindsARetitledCommandByItsKeyEquivalentUnderItsNewPath) {
    auto found = AppMenuCommandReader::item(pid, {"File", "Old Open"}, MenuShortcut{"O", {1}});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (Path{"File", "Open…"}));

    EXPECT_FALSE(AppMenuCommandReader::item(pid, {"File", "Old Open"}, std::nullopt));
    EXPECT_FALSE(AppMenuCommandReader::item(pid, {"File", "Old Open"}, MenuShortcut{"O", {0}}));
}

TEST_F(AppMenuCommandReaderTest, AsksNothingWhileMenusCannotBeRead) {
    desktop.accessibility->menusReadable = false;
    EXPECT_FALSE(AppMenuCommandReader::item(pid, {"File", "New"}, MenuShortcut{"N", {0}}));
    EXPECT_EQ(desktop.accessibility->readCount(Accessibility::Attribute::menuBar), 0);
}

}  // namespace
}  // namespace quillet
