#pragma once

#include "models/HotkeyConfig.h"

namespace quillet {

// What the triggers need of one configured menu: its hotkey and whether it
// may be triggered at all (a standard menu always; a built-in menu only while
// switched on).
struct MenuTrigger {
    HotkeyConfig hotkey;
    bool active = true;

    bool operator==(const MenuTrigger&) const = default;
};

}  // namespace quillet
