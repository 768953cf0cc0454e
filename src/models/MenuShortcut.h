#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <QHashFunctions>
#include <QString>

namespace quillet {

// A menu item's key equivalent as the accessibility API reports it.
struct MenuShortcut {
    // The menu-item modifier mask: command is implied unless noCommand is set.
    struct Modifiers {
        std::int64_t rawValue = 0;

        static constexpr std::int64_t shift = 1;
        static constexpr std::int64_t option = 2;
        static constexpr std::int64_t control = 4;
        static constexpr std::int64_t noCommand = 8;

        bool contains(std::int64_t bit) const { return (rawValue & bit) != 0; }
        bool operator==(const Modifiers&) const = default;
    };

    QString character;
    Modifiers modifiers;

    bool operator==(const MenuShortcut&) const = default;

    // "Ctrl+Alt+Shift+Super+" for the modifiers that are set, then the
    // character: "Ctrl+S".
    QString displayString() const;
};

inline std::size_t qHash(const MenuShortcut::Modifiers& modifiers, std::size_t seed = 0) {
    return ::qHash(modifiers.rawValue, seed);
}

inline std::size_t qHash(const MenuShortcut& shortcut, std::size_t seed = 0) {
    return qHashMulti(seed, shortcut.character, shortcut.modifiers.rawValue);
}

}  // namespace quillet

template <>
struct std::hash<quillet::MenuShortcut::Modifiers> {
    std::size_t operator()(const quillet::MenuShortcut::Modifiers& m) const noexcept { return quillet::qHash(m); }
};

template <>
struct std::hash<quillet::MenuShortcut> {
    std::size_t operator()(const quillet::MenuShortcut& s) const noexcept { return quillet::qHash(s); }
};
