#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "models/AppLanguage.h"

namespace quillet {

// The application's main menu as data: three submenus of entries with their
// titles, actions and key equivalents, built in one interface language.
struct MainMenuModel {
    struct Entry {
        // Empty for a separator.
        QString title;
        // The standard action's name ("terminate:"), or the program's own
        // ("openSettings").
        QString action;
        std::optional<QChar> key;
        bool command = false;
        bool shift = false;
        bool option = false;
        // The submenu's own title, for the services entry.
        std::optional<QString> submenuTitle;

        bool isSeparator() const { return title.isEmpty(); }
        bool operator==(const Entry&) const = default;
    };
    struct Submenu {
        // Empty for the application menu, which the desktop titles itself.
        QString title;
        std::vector<Entry> entries;
        bool operator==(const Submenu&) const = default;
    };

    std::vector<Submenu> submenus;

    // `settingsTitle` is the interface text for the settings, without the
    // ellipsis the menu adds.
    static MainMenuModel build(const QString& appName, AppLanguage language, const QString& settingsTitle);
    // The application's display name, else its name, else "Quillet"; an
    // empty name found is kept.
    static QString appName(const std::optional<QString>& displayName, const std::optional<QString>& name);
};

}  // namespace quillet
