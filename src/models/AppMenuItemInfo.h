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
};

}  // namespace quillet
