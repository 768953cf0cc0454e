#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "models/AccessibilityElement.h"
#include "models/MenuShortcut.h"

namespace quillet {

// A command read from another application's menu bar.
struct AppMenuCommand {
    QString title;
    // Titles from the top-level menu down to the command.
    std::vector<QString> path;
    std::optional<MenuShortcut> shortcut;
    AccessibilityElement element;
    // Greyed in the application only while it counted its window inactive:
    // pressed once the window is active again, and only if it is enabled
    // then.
    bool enabledOnceActive = false;

    // The same command is found again by its place and key, even after the
    // application retitled it or the menu was rebuilt with new elements.
    bool operator==(const AppMenuCommand& other) const {
        return path == other.path && shortcut == other.shortcut;
    }
};

}  // namespace quillet
