#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "models/AppSubMenuEntry.h"

// Entries of per-application command sets as tests write them.
namespace quillet::testing {

inline AppSubMenuEntry builtInEntry(AppSubMenuEntry::Kind kind) {
    AppSubMenuEntry entry;
    entry.kind = kind;
    return entry;
}

// A command of the application's menus with the key equivalent's character
// as recorded (command alone).
inline AppSubMenuEntry menuCommandEntry(std::vector<QString> path, std::optional<QString> character = std::nullopt) {
    AppSubMenuEntry entry;
    entry.menuPath = std::move(path);
    entry.shortcutCharacter = std::move(character);
    return entry;
}

}  // namespace quillet::testing
