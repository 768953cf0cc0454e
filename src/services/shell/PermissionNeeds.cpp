/*
 * Works out which of two grants, accessibility and input monitoring, the configuration calls for.
 * of() checks three features independently, asks the platform's permissions what each one needs
 * and merges the answers; areMet() compares such a result with what is held. Needs only add up, so
 * the order of the checks does not matter.
 */
#include "services/shell/PermissionNeeds.h"

#include <algorithm>

#include "models/PieConfiguration.h"
#include "services/shell/PermissionsSnapshot.h"
#include "services/triggers/TriggerRules.h"

namespace quillet::PermissionNeeds {

namespace {

bool readsMenus(const std::vector<AppSubMenuEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const AppSubMenuEntry& entry) { return entry.kind == AppSubMenuEntry::Kind::menuItem; });
}

// Window commands are requests to the window manager, hide and quit go to
// the application's windows: of what the App commands menu shows, only a
// command of another application's menus has to read them.
bool appCommandsReadMenus(const PieConfiguration& configuration) {
    if (readsMenus(configuration.defaultAppCommands())) return true;
    return std::any_of(configuration.appSubMenus.begin(), configuration.appSubMenus.end(),
                       [](const AppSubMenu& set) { return readsMenus(set.entries); });
}

bool opensAppCommands(const PieConfiguration& configuration) {
    const auto taps = configuration.trackpadGestureTargets();
    // Tap targets name a menu by its position in the list, hence the loop by index.
    for (std::size_t index = 0; index < configuration.menus.size(); ++index) {
        const Orbik& menu = configuration.menus[index];
        if (menu.kind != OrbikKind::appCommands || !TriggerRules::isActive(menu)) continue;
        const bool tapped = std::any_of(taps.begin(), taps.end(), [&](const auto& target) {
            return target.second == index;
        });
        // An active menu with neither a hotkey nor a tap does not count, but the search goes on,
        // as a later one may.
        if (menu.hotkey.isAssigned() || tapped) return true;
    }
    return false;
}

// Joins grant by grant: accessibility from one side and input monitoring from the other give both.
Grants operator|(Grants a, const Grants& b) {
    a.accessibility = a.accessibility || b.accessibility;
    a.inputMonitoring = a.inputMonitoring || b.inputMonitoring;
    return a;
}

}  // namespace

Grants of(const PieConfiguration& configuration, const Permissions& permissions) {
    Grants needed;
    if (TriggerRules::requiresTap(configuration.menus))
        needed = needed | permissions.grantsNeeded(PermissionFeature::keyboardTap);
    // Both conditions must hold: a command from an application's menus needs nothing here while no
    // active App commands menu has a hotkey or tap.
    if (opensAppCommands(configuration) && appCommandsReadMenus(configuration))
        needed = needed | permissions.grantsNeeded(PermissionFeature::applicationMenus);
    if (!configuration.trackpadGestureTargets().empty())
        needed = needed | permissions.grantsNeeded(PermissionFeature::trackpadTaps);
    return needed;
}

// An empty reader gives the strictest answer, so areMet() then demands both grants.
Grants read(const Reader& reader) { return reader ? reader() : Grants{true, true}; }

bool areMet(const Grants& needed, const PermissionsSnapshot& held) {
    // A grant that is not needed passes whether held or not: needing accessibility alone is met
    // without input monitoring.
    return (!needed.accessibility || held.accessibilityTrusted) &&
           (!needed.inputMonitoring || held.inputMonitoringGranted);
}

}  // namespace quillet::PermissionNeeds
