/*
 * Runs configurations of different schema versions through the migrator and checks which parts
 * change. The helper migrated builds a configuration, has it changed in place and returns it, so
 * each test compares menus before and after. Steps for replaced icons and the former command set
 * depend on the version, while the sidebar colours are filled in at the current version too. One
 * test reaches the migrator through PieConfiguration::fromJson, and the last one checks the symbol
 * picker on its own.
 */
#include "models/PieConfigurationMigrator.h"
#include "models/json/Json.h"

#include <set>

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Kind = AppSubMenuEntry::Kind;

OrbikItem item(const char* icon, MenuAction action = MenuAction::unassigned()) {
    OrbikItem i;
    i.icon = icon;
    i.action = std::move(action);
    return i;
}

Orbik commandsMenu(std::vector<Kind> kinds) {
    Orbik menu;
    menu.kind = OrbikKind::appCommands;
    for (Kind kind : kinds) {
        AppSubMenuEntry entry;
        entry.kind = kind;
        if (kind == Kind::menuItem) entry.menuPath = {"File", "New"};
        menu.appCommandsDefaultEntries.push_back(entry);
    }
    return menu;
}

// The menus are taken by value, so a test can pass the same menu for several versions and compare
// the result with its untouched original.
PieConfiguration migrated(std::int64_t version, std::vector<Orbik> menus) {
    PieConfiguration config;
    config.schemaVersion = version;
    config.menus = std::move(menus);
    PieConfigurationMigrator::migrate(config);
    return config;
}

TEST(PieConfigurationMigratorTest, LegacyCatIconsGetDistinctSymbolsBelowVersionTwo) {
    Orbik menu;
    // Items 0, 1 and 3 are unassigned with the cat icon and must change. Item 5 has the same icon
    // but also an action, so it must not. The star and bolt icons are already in use and may not
    // be handed out again.
    menu.items = {item("cat.fill"), item("cat.fill"), item("star.fill", MenuAction::launchApp("x")), item("cat.fill"),
                  item("bolt.fill"), item("cat.fill", MenuAction::openURL("https://x.org"))};
    for (std::int64_t version : {0, 1}) {
        const std::vector<OrbikItem> items = migrated(version, {menu}).menus[0].items;
        std::set<QString> replaced{items[0].icon, items[1].icon, items[3].icon};
        // Three entries in the set mean that no two items received the same symbol.
        EXPECT_EQ(replaced.size(), 3u);
        for (const auto& icon : replaced) {
            EXPECT_NE(icon, "star.fill");
            EXPECT_NE(icon, "bolt.fill");
            EXPECT_NE(std::find(OrbikItem::unassignedSymbolPool().begin(), OrbikItem::unassignedSymbolPool().end(), icon),
                      OrbikItem::unassignedSymbolPool().end());
        }
        EXPECT_EQ(items[2].icon, "star.fill");
        EXPECT_EQ(items[4].icon, "bolt.fill");
        EXPECT_EQ(items[5].icon, "cat.fill");
    }
    // From version 2 on, a cat icon counts as the user's choice and stays.
    EXPECT_EQ(migrated(2, {menu}).menus[0].items[0].icon, "cat.fill");
    EXPECT_EQ(migrated(3, {menu}).menus[0].items[0].icon, "cat.fill");
}

TEST(PieConfigurationMigratorTest, FormerDefaultCommandSetIsUpgradedOnce) {
    const std::vector<Kind> former{Kind::tileTop, Kind::quitApp, Kind::tileLeft, Kind::toggleFullScreen,
                                   Kind::tileRight, Kind::tileBottom};
    for (std::int64_t version : {0, 2}) {
        const Orbik upgraded = migrated(version, {commandsMenu(former)}).menus[0];
        EXPECT_EQ(upgraded.appCommandsDefaultEntries.size(), 8u);
        EXPECT_EQ(upgraded.appCommandsDefaultEntries[0].kind, Kind::tileTop);
        // Eight entries make sectors of 45 degrees, and the upgrade turns the menu back by half of
        // one, 22.5.
        EXPECT_EQ(upgraded.rotationDegrees, -22.5);
    }
    auto plus = [&](Kind extra) {
        auto kinds = former;
        kinds.push_back(extra);
        return kinds;
    };
    // Still six entries, but with tileTop twice and tileBottom missing, so comparing the count
    // alone would wrongly accept it.
    auto duplicated = former;
    duplicated.back() = Kind::tileTop;
    const std::vector<Kind> fewer(former.begin(), former.end() - 1);
    for (const auto& kinds : {plus(Kind::hideApp), duplicated, fewer}) {
        const Orbik menu = commandsMenu(kinds);
        // Comparing whole menus shows that the rotation stays as well as the entries.
        EXPECT_EQ(migrated(1, {menu}).menus[0], menu);
    }
    // At version 3 the same six entries are left alone, so a user who goes back to them does not
    // lose them at the next reading.
    EXPECT_EQ(migrated(3, {commandsMenu(former)}).menus[0].appCommandsDefaultEntries.size(), 6u);
    Orbik standard = commandsMenu(former);
    standard.kind = OrbikKind::standard;
    EXPECT_EQ(migrated(1, {standard}).menus[0].appCommandsDefaultEntries.size(), 6u);
}

TEST(PieConfigurationMigratorTest, SidebarColoursAreBackfilledForStandardMenus) {
    std::vector<Orbik> menus(10);
    menus[1].kind = OrbikKind::runningApps;
    menus[2].globalSidebarIconColorHex = "mine";
    // Version 3 is already current, which shows that this step does not depend on an older
    // version.
    const auto result = migrated(3, menus);
    EXPECT_EQ(result.schemaVersion, 3);
    EXPECT_EQ(result.menus[0].globalSidebarIconColorHex, "#007AFF");
    EXPECT_EQ(result.menus[1].globalSidebarIconColorHex, std::nullopt);
    EXPECT_EQ(result.menus[2].globalSidebarIconColorHex, "mine");
    // Colours are counted over standard menus only: menu 1 is skipped, and menu 2 uses up a place
    // although it keeps its own colour. Menu 3 is therefore the third and takes palette index 2.
    EXPECT_EQ(result.menus[3].globalSidebarIconColorHex, "#5AC8FA");
    EXPECT_EQ(result.menus[9].globalSidebarIconColorHex, "#007AFF");  // the ninth standard menu wraps
    // A higher version number is set to 3 as well.
    EXPECT_EQ(migrated(7, {}).schemaVersion, 3);
}

TEST(PieConfigurationMigratorTest, DecodingMigratesAFileWithoutVersion) {
    // Without a "schemaVersion" the file counts as old, so both unassigned cat icons are replaced
    // during decoding.
    const auto config = PieConfiguration::fromJson(json::parse(R"({"menus": [{"id": "0F8FAD5B-D9CB-469F-A165-70867728950E",
        "name": "M", "hotkey": {"keyCode": 1, "carbonModifiers": 0}, "menuRadius": 150, "animationDuration": 0.2,
        "items": [{"icon": "cat.fill"}, {"icon": "cat.fill", "sectorIndex": 1}]}]})"));
    EXPECT_EQ(config.schemaVersion, 3);
    EXPECT_NE(config.menus[0].items[0].icon, "cat.fill");
    EXPECT_NE(config.menus[0].items[0].icon, config.menus[0].items[1].icon);
}

TEST(PieConfigurationMigratorTest, RandomUnassignedSymbolAvoidsWhatIsTaken) {
    QRandomGenerator generator(7);
    const auto& pool = OrbikItem::unassignedSymbolPool();
    // With a single symbol left free, the answer does not depend on what the generator yields.
    QSet<QString> allButLast(pool.begin(), pool.end() - 1);
    EXPECT_EQ(OrbikItem::randomUnassignedSymbol(allButLast, generator), pool.back());
    const QSet<QString> all(pool.begin(), pool.end());
    // When everything is taken, the picker falls back to a symbol already in use, so callers still
    // get one from the pool.
    EXPECT_TRUE(all.contains(OrbikItem::randomUnassignedSymbol(all, generator)));
    EXPECT_EQ(pool.front(), "star.fill");
    EXPECT_EQ(pool.back(), "tram.fill");
}

}  // namespace
}  // namespace quillet
