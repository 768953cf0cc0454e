#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "models/AccessibilityElement.h"
#include "models/MenuShortcut.h"

namespace quillet {

// One item of another application's menu bar as the menu-bar reader finds it.
struct AppMenuItemInfo {
    std::vector<QString> path;
    std::optional<MenuShortcut> shortcut;
    bool isEnabled = false;
    AccessibilityElement element;
    // Read greyed while its application counted its window inactive (the
    // pie held the keyboard), and enabled when last read while it was
    // active: offered, and read again once the window is active before it
    // is pressed.
    bool enabledOnceActive = false;
};

}  // namespace quillet
