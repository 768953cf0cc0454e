/*
 * Checks which of two grants, accessibility and input monitoring, a pie configuration calls for.
 * Each row of a table pairs a situation with a list of changes; the loop takes a new default
 * configuration, applies the row's changes in order and compares both fields of the result. The
 * changes are closures over the configuration, so rows can combine a trigger, the switch and the
 * entries of either set.
 */
#include "services/shell/PermissionNeeds.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "models/PieConfiguration.h"
#include "platform/fake/FakePermissions.h"

namespace quillet {
namespace {

// Only a menu command gets a path; for the other kinds the remaining fields keep their defaults.
AppSubMenuEntry commandEntry(AppSubMenuEntry::Kind kind) {
    AppSubMenuEntry entry;
    entry.kind = kind;
    if (kind == AppSubMenuEntry::Kind::menuItem) entry.menuPath = {QStringLiteral("File"), QStringLiteral("New")};
    return entry;
}

// Returns a reference into config.menus, so the changes edit the configuration in place. It throws
// when there is no such menu, so a row cannot pass with its change quietly left out.
Orbik& theAppCommandsMenu(PieConfiguration& config) {
    for (Orbik& menu : config.menus)
        if (menu.kind == OrbikKind::appCommands) return menu;
    throw std::logic_error("no App commands menu");
}

// The grants follow what the menus that can be opened do: the App commands
// menu reads other applications' menus only for a menu command, in its own
// set or in an application's; window commands, hide and quit need nothing.
TEST(PermissionNeedsTest, AccessibilityOnlyForAMenuCommandTheOpenableAppCommandsMenuShows) {
    using Kind = AppSubMenuEntry::Kind;
    using Change = std::function<void(PieConfiguration&)>;
    const auto onAHotkey = [](PieConfiguration& config) { theAppCommandsMenu(config).hotkey = {40, 0x1800}; };
    const auto ownSet = [](std::vector<Kind> kinds) {
        // The kinds are captured by value: the change runs later, in the row loop, when the
        // parameter is gone.
        return [kinds](PieConfiguration& config) {
            auto& entries = theAppCommandsMenu(config).appCommandsDefaultEntries;
            // Without this the default entries would stay beside the listed ones and could decide
            // the row.
            entries.clear();
            for (Kind kind : kinds) entries.push_back(commandEntry(kind));
        };
    };
    const auto applicationSet = [](std::vector<Kind> kinds) {
        return [kinds](PieConfiguration& config) {
            AppSubMenu set;
            set.bundleIdentifier = QStringLiteral("org.example.Editor");
            for (Kind kind : kinds) set.entries.push_back(commandEntry(kind));
            // Adds a set instead of replacing one. The row that uses this twice ends with two more
            // sets for the same application, fillScreen in one and menuItem in the other, and the
            // second must still be found.
            config.appSubMenus.push_back(set);
        };
    };
    // Leaves the trigger in place: with a tap set as well, the expected result is still neither
    // grant.
    const auto switchedOff = [](PieConfiguration& config) { theAppCommandsMenu(config).runningAppsMenuEnabled = false; };
    const auto onATap = [](PieConfiguration& config) { theAppCommandsMenu(config).trackpadFingerCount = 4; };
    // Takes the first menu as the main one. The App commands menu gets no trigger here, so the
    // menu command in that row must not ask for accessibility.
    const auto mainOnATap = [](PieConfiguration& config) { config.menus.at(0).trackpadFingerCount = 3; };
    struct Case {
        const char* situation;
        std::vector<Change> changes;
        Grants needed;
    };
    const Case cases[] = {
        {"the default menus", {}, {}},
        {"on a hotkey, its default window commands", {onAHotkey}, {}},
        {"on a hotkey, window commands, hide and quit in both sets",
         {onAHotkey, ownSet({Kind::tileLeft, Kind::hideApp, Kind::quitApp}),
          applicationSet({Kind::closeWindow, Kind::minimizeWindow, Kind::hideApp, Kind::quitApp})},
         {}},
        {"on a hotkey, a menu command in its own set", {onAHotkey, ownSet({Kind::tileLeft, Kind::menuItem})},
         {.accessibility = true}},
        {"on a hotkey, a menu command only in an application's set",
         {onAHotkey, applicationSet({Kind::fillScreen}), applicationSet({Kind::menuItem})},
         {.accessibility = true}},
        {"a menu command, but no trigger", {applicationSet({Kind::menuItem})}, {}},
        {"a menu command, switched off", {onAHotkey, switchedOff, applicationSet({Kind::menuItem})}, {}},
        {"on a tap, window commands", {onATap}, {.inputMonitoring = true}},
        {"on a tap, a menu command", {onATap, ownSet({Kind::menuItem})}, {true, true}},
        {"switched off, on a tap, a menu command", {onATap, switchedOff, ownSet({Kind::menuItem})}, {}},
        {"the main menu on a tap", {mainOnATap, applicationSet({Kind::menuItem})}, {.inputMonitoring = true}},
    };
    // Shared by all rows and never changed, so the rows differ by their configuration alone.
    FakePermissions permissions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        PieConfiguration config = PieConfiguration::defaultConfig();
        for (const Change& change : c.changes) change(config);
        const Grants needed = PermissionNeeds::of(config, permissions);
        EXPECT_EQ(needed.accessibility, c.needed.accessibility);
        EXPECT_EQ(needed.inputMonitoring, c.needed.inputMonitoring);
    }
}

}  // namespace
}  // namespace quillet
