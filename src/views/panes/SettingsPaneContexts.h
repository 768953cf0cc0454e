#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QSet>
#include <QString>
#include <QUuid>

#include "models/AppLanguage.h"
#include "models/AppSubMenu.h"
#include "models/HotkeyConfig.h"
#include "models/Orbik.h"
#include "models/PieConfiguration.h"
#include "services/settings/SettingsState.h"
#include "services/shell/PermissionNeeds.h"
#include "services/triggers/HeldTriggers.h"
#include "views/design/Binding.h"

// What the settings root view hands each part it places. Every binding reads
// the window's current state when called and writes through the state, which
// saves after its pause; after any change the root view calls the part's
// refresh(). Built from a SettingsState here; tests may build them over
// plain variables instead.
namespace quillet {

// The sidebar of menus and applications.
struct SidebarContext {
    // The edited configuration, shared: it stays as it is whatever is edited
    // after. A change is written as a new one.
    Binding<std::shared_ptr<const PieConfiguration>> config;
    // Changes whenever the configuration does, so that the sidebar reads it
    // again only then; none: it reads it at every refresh.
    std::function<std::uint64_t()> configRevision;
    Binding<std::optional<QUuid>> selectedMenuId;
    Binding<std::optional<QString>> selectedAppId;
    Binding<bool> showingPreferencesPane;
    Binding<bool> showAppearancePanel;
    std::function<void()> onAddMenu;
    std::function<void(const QUuid& menuId)> onRemoveMenu;
    std::function<void(const QString& bundleIdentifier)> onAddApp;
    std::function<void()> onChooseApp;
    std::function<void(const QString& bundleIdentifier)> onRemoveApp;
    // What another program holds that keeps a trigger from opening
    // anything; none: no trigger is held.
    HeldTriggers::Reader holdOf = {};
};

// The preferences pane.
struct PreferencesContext {
    Binding<AppLanguage> appLanguage;
    Binding<bool> hapticFeedbackEnabled;
    std::function<void()> onExportSettings;
    std::function<void()> onImportSettings;
    // Only where a tick can be felt is haptic feedback offered; the stored
    // value stays either way.
    bool hapticFeedbackAvailable = false;
    // The grants the edited menus need on this desktop.
    PermissionNeeds::Reader neededGrants = {};
};

// The editor of one menu. The editor is rebuilt for another menu, so
// `menuId` stays the same for its whole life.
struct MenuEditorContext {
    QUuid menuId;
    // Reads the menu, or an unsaved stand-in once it is gone (writes then
    // do nothing).
    Binding<Orbik> menu;
    Binding<bool> hapticFeedbackEnabled;
    // Giving the menu a count takes it from any other menu.
    Binding<std::int64_t> trackpadFingerCount;
    // Count → title of the other menu that has that tap.
    std::function<std::map<std::int64_t, QString>()> trackpadFingerCountOwners;
    // Opens and closes the appearance drawer.
    Binding<bool> showAppearancePanel;
    // The other menus, titled, in stored order.
    std::function<std::vector<SettingsState::MenuTarget>()> otherMenuApplyTargets;
    // Copies this menu's look, as it is when called, to the menus given.
    std::function<void(const QSet<QUuid>& menuIds)> onApplySharedSettingsToMenuIds;
    // Whether any other menu exists, without titling thousands of them;
    // when not given, the titled ones are counted.
    std::function<bool()> hasOtherMenus = {};
    // What another program holds that keeps a trigger from opening
    // anything; none: no trigger is held.
    HeldTriggers::Reader holdOf = {};
};

// The editor of one application's command set, rebuilt for another
// application (letter case aside).
struct AppSubMenuEditorContext {
    // As the selection holds it; the set is found without regard to case.
    QString bundleIdentifier;
    Binding<std::vector<AppSubMenu>> appSubMenus;
    // The configuration's app-commands menu, or a fresh template.
    std::function<Orbik()> appCommandsMenu;
    std::function<bool()> hapticFeedbackEnabled;
    // Removes this application's command set.
    std::function<void()> onReset;
};

// The content of the appearance drawer, on the selected menu.
struct AppearanceDrawerContext {
    QUuid menuId;
    Binding<Orbik> menu;
    std::function<void()> onClose;
    // True while a slider is dragged: its edits reach the binding at once,
    // and are saved together once it is false again.
    std::function<void(bool dragging)> holdSaves;
};

namespace SettingsPaneContexts {
SidebarContext sidebar(SettingsState& state);
PreferencesContext preferences(SettingsState& state);
MenuEditorContext menuEditor(SettingsState& state, const QUuid& menuId);
AppSubMenuEditorContext appSubMenuEditor(SettingsState& state, const QString& bundleIdentifier);
AppearanceDrawerContext appearanceDrawer(SettingsState& state, const QUuid& menuId);
}  // namespace SettingsPaneContexts

}  // namespace quillet
