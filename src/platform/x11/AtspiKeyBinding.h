#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace quillet {

// A menu item's key binding as toolkits publish it over AT-SPI, turned into
// the character and menu-modifier mask a menu shortcut is made of (Super is
// the command key; without it the mask says "no command").
struct AtspiKeyBinding {
    // The key as text: one character for a printable key, else its name.
    QString key;
    std::int64_t modifiers = 0;

    bool operator==(const AtspiKeyBinding&) const = default;

    // GTK writes "<Control><Shift>s", menus as "mnemonic;path;accelerator";
    // Qt writes "Ctrl+Shift+S". Nothing for an empty or unreadable binding.
    static std::optional<AtspiKeyBinding> parse(const QString& binding);
};

}  // namespace quillet
