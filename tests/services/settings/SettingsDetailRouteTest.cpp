/*
 * Checks which pane the settings window shows for a selection, and when that pane's editor has to
 * be rebuilt. resolve weighs the preferences flag, the selected application and the selected menu
 * against the configuration, in that order, and drawerLayersExist takes the same four inputs.
 * identity gives a value that differs when another editor is needed.
 */
#include "services/settings/SettingsDetailRoute.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Kind = SettingsDetailRoute::Kind;

TEST(SettingsDetailRouteTest, TheFirstRuleThatAppliesWins) {
    PieConfiguration config = PieConfiguration::defaultConfig();
    AppSubMenu terminal;
    terminal.bundleIdentifier = "org.gnome.Terminal";
    config.appSubMenus = {terminal};
    const QUuid main = config.menus.at(0).id;
    const QUuid vanished = QUuid::createUuid();

    struct Case {
        const char* situation;
        std::optional<QUuid> menu;
        std::optional<QString> app;
        bool preferences;
        Kind shown;
        bool drawer;
    };
    // The drawer is there in one row only, a menu selected with no application. With main and
    // "org.gone.App" the menu is shown because no set matches, yet the selected application still
    // rules the drawer out.
    const Case cases[] = {
        {"preferences over everything", main, QString("org.gnome.Terminal"), true, Kind::preferences, false},
        {"an application over its menu", main, QString("org.gnome.Terminal"), false, Kind::appCommandSet, false},
        {"an application in another case", std::nullopt, QString("ORG.GNOME.TERMINAL"), false, Kind::appCommandSet,
         false},
        {"a vanished application falls back to the menu", main, QString("org.gone.App"), false, Kind::menu, false},
        {"a vanished application without a menu", std::nullopt, QString("org.gone.App"), false, Kind::empty, false},
        {"a menu", main, std::nullopt, false, Kind::menu, true},
        {"a vanished menu", vanished, std::nullopt, false, Kind::empty, false},
        {"nothing selected", std::nullopt, std::nullopt, false, Kind::empty, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const auto route = SettingsDetailRoute::resolve(config, c.menu, c.app, c.preferences);
        EXPECT_EQ(route.kind, c.shown);
        EXPECT_EQ(SettingsDetailRoute::drawerLayersExist(config, c.menu, c.app, c.preferences), c.drawer);
        if (c.shown == Kind::menu) {
            EXPECT_EQ(route.menuId, c.menu);
        }
        if (c.shown == Kind::appCommandSet) {
            // For "ORG.GNOME.TERMINAL" the route carries that spelling, not the stored
            // "org.gnome.Terminal".
            EXPECT_EQ(route.bundleIdentifier, c.app) << "kept as selected";
        }
    }
}

TEST(SettingsDetailRouteTest, AnEditorIsRebuiltOnlyForAnotherMenuOrApplication) {
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    const auto menu = [](QUuid id) { return SettingsDetailRoute{Kind::menu, id, std::nullopt}; };
    const auto app = [](QString id) { return SettingsDetailRoute{Kind::appCommandSet, std::nullopt, id}; };
    EXPECT_EQ(menu(a).identity(), menu(a).identity());
    EXPECT_NE(menu(a).identity(), menu(b).identity());
    // The two spellings name one command set, so the identity has to ignore case; otherwise the
    // editor would be rebuilt for the set it already shows.
    EXPECT_EQ(app("org.Example").identity(), app("ORG.example").identity());
    EXPECT_NE(app("org.example").identity(), app("org.other").identity());
    const SettingsDetailRoute preferences{Kind::preferences, std::nullopt, std::nullopt};
    EXPECT_NE(SettingsDetailRoute{}.identity(), preferences.identity());
}

}  // namespace
}  // namespace quillet
