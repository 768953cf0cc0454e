#pragma once

#include <cstdint>
#include <vector>

#include "models/HotkeyConfig.h"
#include "models/Orbik.h"

// Which trigger goes to which delivery path. The hotkey service cannot see the
// Fn/Globe key and the system switcher owns Command-Tab, so those go through
// the keyboard tap.
namespace quillet::TriggerRules {

inline constexpr std::int64_t tabKeyCode = 48;

// Tab with Command, any further modifiers but Fn.
bool isCommandTabFamily(const HotkeyConfig& hotkey);
// An assigned trigger the keyboard tap must serve.
bool needsTap(const HotkeyConfig& hotkey);
// An assigned trigger the hotkey service can deliver (Command-Tab included,
// as a backup of the tap).
bool hotkeyServiceCanDeliver(const HotkeyConfig& hotkey);

// A standard menu, or a built-in menu that is switched on: one that may be
// triggered at all.
bool isActive(const Orbik& menu);

// True when some active menu has a trigger the keyboard tap must serve.
bool requiresTap(const std::vector<Orbik>& menus);

}  // namespace quillet::TriggerRules
