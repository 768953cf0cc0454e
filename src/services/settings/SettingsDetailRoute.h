#pragma once

#include <optional>

#include <QString>
#include <QUuid>

#include "models/PieConfiguration.h"

namespace quillet {

// What the settings window's detail column shows, decided afresh from the
// selection whenever anything changes. The first rule that applies wins:
// the preferences pane; the selected application's command set (when it
// still exists); the selected menu (when it still exists); the empty state.
struct SettingsDetailRoute {
    enum class Kind { preferences, appCommandSet, menu, empty };

    Kind kind = Kind::empty;
    // The menu shown (kind menu).
    std::optional<QUuid> menuId;
    // The application as the selection holds it (kind appCommandSet).
    std::optional<QString> bundleIdentifier;

    bool operator==(const SettingsDetailRoute&) const = default;

    // Two routes with one identity show the same editor; any other change
    // builds a fresh one. Applications are one whatever their letter case.
    QString identity() const;

    static SettingsDetailRoute resolve(const PieConfiguration& configuration, const std::optional<QUuid>& selectedMenuId,
                                       const std::optional<QString>& selectedAppId, bool showingPreferences);

    // Whether the appearance drawer belongs on screen at all: a menu that
    // exists is selected and neither the preferences nor an application is.
    static bool drawerLayersExist(const PieConfiguration& configuration, const std::optional<QUuid>& selectedMenuId,
                                  const std::optional<QString>& selectedAppId, bool showingPreferences);

    // Position of the first menu with `menuId`.
    static std::optional<std::size_t> menuIndex(const PieConfiguration& configuration,
                                                const std::optional<QUuid>& menuId);
};

}  // namespace quillet
