/*
 * Sorts triggers by delivery path using the key code and modifier mask alone. The two paths
 * overlap: Command-Tab satisfies both needsTap() and hotkeyServiceCanDeliver(), while a
 * combination with Fn satisfies only the first.
 */
#include "services/triggers/TriggerRules.h"

#include <algorithm>

#include "models/ModifierMasks.h"

namespace quillet::TriggerRules {

bool isCommandTabFamily(const HotkeyConfig& hotkey) {
    return hotkey.keyCode == tabKeyCode && (hotkey.carbonModifiers & HotkeyMask::command) != 0 &&
           (hotkey.carbonModifiers & HotkeyMask::function) == 0;
}

bool needsTap(const HotkeyConfig& hotkey) {
    if (!hotkey.isAssigned()) return false;
    return (hotkey.carbonModifiers & HotkeyMask::function) != 0 || hotkey.isBareFn() ||
           (hotkey.keyCode == tabKeyCode && (hotkey.carbonModifiers & HotkeyMask::command) != 0);
}

bool hotkeyServiceCanDeliver(const HotkeyConfig& hotkey) {
    return hotkey.isAssigned() && !hotkey.isBareFn() && (hotkey.carbonModifiers & HotkeyMask::function) == 0;
}

// runningAppsMenuEnabled matters only for menus that are not standard; a standard menu is active
// even when it is false.
bool isActive(const Orbik& menu) { return menu.kind == OrbikKind::standard || menu.runningAppsMenuEnabled; }

bool requiresTap(const std::vector<Orbik>& menus) {
    return std::any_of(menus.begin(), menus.end(),
                       [](const Orbik& menu) { return isActive(menu) && needsTap(menu.hotkey); });
}

}  // namespace quillet::TriggerRules
