#pragma once

#include <optional>

#include <QString>

#include "models/MenuShortcut.h"

namespace quillet::SubActionIconGuess {

// A symbol for a menu command that has none: from the words of its title
// (English or Russian), else from its key equivalent, else "command".
QString icon(const QString& title, const std::optional<MenuShortcut>& shortcut);

// The symbol of a few well-known key equivalents (⌘N, ⇧⌘N, ⌘T, ⇧⌘T, ⌘O, ⌘,),
// "command" for any other. The character is compared exactly.
QString shortcutIcon(const MenuShortcut& shortcut);

}  // namespace quillet::SubActionIconGuess
