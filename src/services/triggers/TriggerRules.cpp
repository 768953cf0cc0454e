#include "services/triggers/TriggerRules.h"

#include <algorithm>

#include "models/ModifierMasks.h"

namespace quillet::TriggerRules {

bool isStandaloneFn(const HotkeyConfig& hotkey) {
    return hotkey.keyCode == HotkeyConfig::fnKeyCode && hotkey.carbonModifiers == 0;
}

bool isCommandTabFamily(const HotkeyConfig& hotkey) {
    return hotkey.keyCode == tabKeyCode && (hotkey.carbonModifiers & HotkeyMask::command) != 0 &&
           (hotkey.carbonModifiers & HotkeyMask::function) == 0;
}

bool needsTap(const HotkeyConfig& hotkey) {
    if (hotkey.keyCode < 0) return false;
    return (hotkey.carbonModifiers & HotkeyMask::function) != 0 || isStandaloneFn(hotkey) ||
           (hotkey.keyCode == tabKeyCode && (hotkey.carbonModifiers & HotkeyMask::command) != 0);
}

bool hotkeyServiceCanDeliver(const HotkeyConfig& hotkey) {
    return hotkey.keyCode >= 0 && !isStandaloneFn(hotkey) && (hotkey.carbonModifiers & HotkeyMask::function) == 0;
}

bool isActive(const Orbik& menu) { return menu.kind == OrbikKind::standard || menu.runningAppsMenuEnabled; }

bool requiresTap(const std::vector<Orbik>& menus) {
    return std::any_of(menus.begin(), menus.end(),
                       [](const Orbik& menu) { return isActive(menu) && needsTap(menu.hotkey); });
}

}  // namespace quillet::TriggerRules
