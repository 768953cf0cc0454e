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
    // The shortcut of the menu item titled `title` whose binding is
    // `binding`: nothing where the binding only names the item's access key.
    // Qt answers for an item without a shortcut "Alt+" and the character
    // after the title's "&", as the title writes it ("&Clone Tab" answers
    // "Alt+C"); a shortcut of its own it writes with the key in capitals,
    // and Alt with a letter of the title is told the same way: taken for
    // the access key. GTK writes its access key apart.
    static std::optional<AtspiKeyBinding> ofMenuItem(const QString& binding, const QString& title);
};

}  // namespace quillet
