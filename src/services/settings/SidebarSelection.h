#pragma once

#include <optional>
#include <variant>
#include <vector>

#include <QString>
#include <QUuid>

#include "models/Orbik.h"

namespace quillet {

// What the settings sidebar shows as selected, from the window's three
// selection fields: the preferences pane wins over an application, and an
// application over a menu.
struct SidebarSelection {
    std::optional<QUuid> selectedMenuId;
    std::optional<QString> selectedAppId;
    bool showingPreferencesPane = false;

    // The menu drawn as selected and the one the delete button acts on: none
    // while the preferences pane or an application is shown.
    std::optional<QUuid> highlightedMenuId() const;

    // Whether the command set stored under `bundleIdentifier` is drawn as
    // selected (letter case aside).
    bool isAppSelected(const QString& bundleIdentifier) const;

    // What the delete button removes: an application's command set (as the
    // selection holds its identifier), a menu, or nothing.
    struct RemoveApp {
        QString bundleIdentifier;
    };
    struct RemoveMenu {
        QUuid menuId;
    };
    using DeleteTarget = std::variant<std::monostate, RemoveApp, RemoveMenu>;
    DeleteTarget deleteTarget() const;

    // Whether the delete button is enabled: an application is selected, or
    // the highlighted menu exists among `menus` and is one of the user's own.
    bool canDelete(const std::vector<Orbik>& menus) const;

    bool operator==(const SidebarSelection&) const = default;
};

}  // namespace quillet
