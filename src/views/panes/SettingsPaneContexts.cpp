/*
 * Wires the parts of the settings window to one SettingsState by filling their contexts with small
 * closures. Parts that share a value, such as the flag for the appearance panel, go through the
 * same getter and setter and so stay in agreement without knowing each other. The closures hold
 * the state by reference, so it must outlive the contexts built here, while ids are captured by
 * value and fix which menu or application a context is about.
 */
#include "views/panes/SettingsPaneContexts.h"

#include "platform/Haptics.h"
#include "platform/Platform.h"

namespace quillet::SettingsPaneContexts {

namespace {

// A binding to one field of the edited configuration.
template <class T>
Binding<T> configField(SettingsState& state, T PieConfiguration::*field) {
    return {[&state, field] { return state.config().*field; },
            [&state, field](const T& value) {
                // The copy is taken at the moment of writing, not when the binding was made, so
                // edits made to other fields in between survive: switching the language after a
                // change of the haptic setting keeps both.
                PieConfiguration next = state.config();
                next.*field = value;
                state.setConfig(std::move(next));
            }};
}

Binding<Orbik> menuBinding(SettingsState& state, const QUuid& menuId) {
    // The menu is asked for by id at each read and write; the binding itself holds no menu that
    // could go stale.
    return {[&state, menuId] { return state.menu(menuId); },
            [&state, menuId](const Orbik& menu) { state.setMenu(menuId, menu); }};
}

HeldTriggers::Reader heldTriggersOf(SettingsState& state) {
    return [&state](const HotkeyConfig& hotkey) { return state.holdOf(hotkey); };
}

}  // namespace

SidebarContext sidebar(SettingsState& state) {
    SidebarContext context;
    context.config = {[&state] { return state.configSnapshot(); },
                      [&state](const std::shared_ptr<const PieConfiguration>& value) { state.setConfig(value); }};
    context.configRevision = [&state] { return state.configRevision(); };
    context.selectedMenuId = {[&state] { return state.selectedMenuId(); },
                              [&state](const std::optional<QUuid>& value) { state.setSelectedMenuId(value); }};
    context.selectedAppId = {
        [&state] { return state.selectedAppId(); },
        [&state](const std::optional<QString>& value) { state.setSelectedAppId(value); }};
    context.showingPreferencesPane = {[&state] { return state.showingPreferencesPane(); },
                                            [&state](const bool& value) { state.setShowingPreferencesPane(value); }};
    context.showAppearancePanel = {[&state] { return state.showAppearancePanel(); },
                                   [&state](const bool& value) { state.setShowAppearancePanel(value); }};
    context.onAddMenu = [&state] { state.addMenu(); };
    context.onRemoveMenu = [&state](const QUuid& menuId) { state.removeMenu(menuId); };
    context.onAddApp = [&state](const QString& bundleIdentifier) { state.addApp(bundleIdentifier); };
    context.onChooseApp = [&state] { state.chooseApp(); };
    context.onRemoveApp = [&state](const QString& bundleIdentifier) { state.removeApp(bundleIdentifier); };
    context.holdOf = heldTriggersOf(state);
    return context;
}

PreferencesContext preferences(SettingsState& state) {
    // isInstalled() is asked first because && stops there, leaving shared() uncalled when no
    // platform is installed. The result is a plain bool, fixed when the context is built and not
    // read again at a refresh.
    const bool haptics =
        Platform::isInstalled() && Platform::shared().haptics && Platform::shared().haptics->isAvailable();
    // Stays an empty reader when there is no platform or it has no permissions. Otherwise it keeps
    // its own copy of the permissions handle and works out the needs from the current
    // configuration at each call.
    PermissionNeeds::Reader neededGrants;
    if (Platform::isInstalled() && Platform::shared().permissions)
        neededGrants = [&state, permissions = Platform::shared().permissions] {
            return PermissionNeeds::of(state.config(), *permissions);
        };
    // The values are matched to the fields of PreferencesContext by position, so a reordering
    // there has to be repeated here.
    return {configField(state, &PieConfiguration::language),
            configField(state, &PieConfiguration::hapticFeedbackEnabled),
            [&state] { state.exportSettingsToFile(); },
            [&state] { state.importSettingsFromFile(); },
            haptics,
            std::move(neededGrants)};
}

MenuEditorContext menuEditor(SettingsState& state, const QUuid& menuId) {
    MenuEditorContext context;
    context.menuId = menuId;
    context.menu = menuBinding(state, menuId);
    context.hapticFeedbackEnabled = configField(state, &PieConfiguration::hapticFeedbackEnabled);
    context.trackpadFingerCount = {
        [&state, menuId] { return state.trackpadFingerCount(menuId); },
        [&state, menuId](const std::int64_t& count) { state.setTrackpadFingerCount(menuId, count); }};
    context.trackpadFingerCountOwners = [&state, menuId] { return state.trackpadFingerCountOwners(menuId); };
    context.showAppearancePanel = {[&state] { return state.showAppearancePanel(); },
                                   [&state](const bool& open) { state.setShowAppearancePanel(open); }};
    context.otherMenuApplyTargets = [&state, menuId] { return state.styleCopyTargets(menuId); };
    // The menuId fixed at build time is the one copied from; the set passed in names the ones
    // copied to.
    context.onApplySharedSettingsToMenuIds = [&state, menuId](const QSet<QUuid>& menuIds) {
        state.applySharedVisualSettings(menuId, menuIds);
    };
    context.hasOtherMenus = [&state, menuId] { return state.hasOtherMenus(menuId); };
    context.holdOf = heldTriggersOf(state);
    return context;
}

AppSubMenuEditorContext appSubMenuEditor(SettingsState& state, const QString& bundleIdentifier) {
    AppSubMenuEditorContext context;
    context.bundleIdentifier = bundleIdentifier;
    context.appSubMenus = configField(state, &PieConfiguration::appSubMenus);
    context.appCommandsMenu = [&state] { return state.appCommandsMenu(); };
    // A bare reader and not a binding: through this context the editor can look at the setting but
    // not change it.
    context.hapticFeedbackEnabled = [&state] { return state.config().hapticFeedbackEnabled; };
    context.onReset = [&state, bundleIdentifier] { state.removeApp(bundleIdentifier); };
    return context;
}

AppearanceDrawerContext appearanceDrawer(SettingsState& state, const QUuid& menuId) {
    // Closing clears the same flag that the sidebar and the menu editor bind as
    // showAppearancePanel.
    return {menuId, menuBinding(state, menuId), [&state] { state.setShowAppearancePanel(false); },
            [&state](bool dragging) { state.holdConfigSaves(dragging); }};
}

}  // namespace quillet::SettingsPaneContexts
