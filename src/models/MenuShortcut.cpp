/*
 * Builds a shortcut's label with HotkeyConfig's modifier names.
 */
#include "models/MenuShortcut.h"

#include "models/HotkeyConfig.h"

namespace quillet {

QString MenuShortcut::displayString() const {
    // Command is stored inverted: with "S", mask 0 gives "Super+S" and mask 12 (control 4 +
    // noCommand 8) gives "Ctrl+S".
    return (HotkeyConfig::modifierNames(modifiers.contains(Modifiers::control), modifiers.contains(Modifiers::option),
                                        modifiers.contains(Modifiers::shift), !modifiers.contains(Modifiers::noCommand),
                                        false)
            << character)
        .join(u'+');
}

}  // namespace quillet
