/*
 * Sets the three fields of a SidebarSelection in different combinations and checks which one
 * decides the highlighted menu, the delete target and whether deleting is allowed. The preferences
 * flag outranks an application, which outranks a menu. The lower-ranked fields stay set in these
 * cases, so the precedence has to come from the queries themselves.
 */
#include "services/settings/SidebarSelection.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using RemoveApp = SidebarSelection::RemoveApp;
using RemoveMenu = SidebarSelection::RemoveMenu;

// The member order matters: all is initialized from copies of own and running, so it has to be
// declared after them. The copies share their ids, which lets a case name a menu by own.id and
// find it in all.
struct Menus {
    Orbik own = make(OrbikKind::standard);
    Orbik running = make(OrbikKind::runningApps);
    std::vector<Orbik> all{own, running};

    static Orbik make(OrbikKind kind) {
        Orbik m;
        m.id = QUuid::createUuid();
        m.kind = kind;
        return m;
    }
};

TEST(SidebarSelectionTest, PreferencesWinOverAnApplicationAndAnApplicationOverAMenu) {
    const Menus menus;
    const QUuid gone = QUuid::createUuid();
    struct Case {
        const char* what;
        SidebarSelection selection;
        std::optional<QUuid> highlighted;
        bool canDelete;
        SidebarSelection::DeleteTarget target;
    };
    const auto selecting = [](std::optional<QUuid> menu, std::optional<QString> app, bool preferences) {
        SidebarSelection selection;
        selection.selectedMenuId = menu;
        selection.selectedAppId = std::move(app);
        selection.showingPreferencesPane = preferences;
        return selection;
    };
    // The highlight and the delete target follow the selected id alone, even for a built-in menu
    // or one missing from the list. Only canDelete takes the list, so a RemoveMenu target by
    // itself does not mean that the menu may be deleted.
    const std::vector<Case> cases = {
        {"nothing", {}, std::nullopt, false, std::monostate{}},
        {"own menu", selecting(menus.own.id, std::nullopt, false), menus.own.id, true, RemoveMenu{menus.own.id}},
        {"built-in menu", selecting(menus.running.id, std::nullopt, false), menus.running.id, false,
         RemoveMenu{menus.running.id}},
        {"menu that is gone", selecting(gone, std::nullopt, false), gone, false, RemoveMenu{gone}},
        {"application over a menu", selecting(menus.own.id, "Org.Example.App", false), std::nullopt, true,
         RemoveApp{"Org.Example.App"}},
        {"preferences over both", selecting(menus.own.id, "org.example.app", true), std::nullopt, false,
         std::monostate{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.selection.highlightedMenuId(), c.highlighted);
        EXPECT_EQ(c.selection.canDelete(menus.all), c.canDelete);
        // The index tells which alternative the variant holds; the ids inside are compared below.
        EXPECT_EQ(c.selection.deleteTarget().index(), c.target.index());
        if (const auto* app = std::get_if<RemoveApp>(&c.target)) {
            EXPECT_EQ(std::get<RemoveApp>(c.selection.deleteTarget()).bundleIdentifier, app->bundleIdentifier);
        }
        if (const auto* menu = std::get_if<RemoveMenu>(&c.target)) {
            EXPECT_EQ(std::get<RemoveMenu>(c.selection.deleteTarget()).menuId, menu->menuId);
        }
    }
}

TEST(SidebarSelectionTest, AnApplicationIsSelectedWhateverItsCaseUnlessThePreferencesShow) {
    SidebarSelection selection;
    selection.selectedAppId = "org.example.app";
    EXPECT_TRUE(selection.isAppSelected("Org.Example.App"));
    EXPECT_FALSE(selection.isAppSelected("org.example.other"));
    // The application id stays set, so only the flag can turn the answer to false.
    selection.showingPreferencesPane = true;
    EXPECT_FALSE(selection.isAppSelected("org.example.app"));
}

}  // namespace
}  // namespace quillet
