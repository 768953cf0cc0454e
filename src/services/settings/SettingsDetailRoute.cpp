/*
 * Works out from the selection which editor the settings window shows. resolve() checks the
 * selected ids against the configuration, so a removed menu or application yields another route,
 * and identity() turns a route into a string for comparing. Nothing is stored between calls.
 */
#include "services/settings/SettingsDetailRoute.h"

namespace quillet {

QString SettingsDetailRoute::identity() const {
    switch (kind) {
    case Kind::preferences: return QStringLiteral("preferences");
    // The prefix keeps application and menu identities apart, and lower-casing makes "Org.Editor"
    // and "org.editor" both give "app:org.editor".
    case Kind::appCommandSet: return QStringLiteral("app:") + bundleIdentifier.value_or(QString()).toLower();
    case Kind::menu: return QStringLiteral("menu:") + menuId.value_or(QUuid()).toString(QUuid::WithoutBraces);
    case Kind::empty: return QStringLiteral("empty");
    }
    return {};
}

std::optional<std::size_t> SettingsDetailRoute::menuIndex(const PieConfiguration& configuration,
                                                          const std::optional<QUuid>& menuId) {
    if (!menuId) return std::nullopt;
    for (std::size_t i = 0; i < configuration.menus.size(); ++i)
        if (configuration.menus[i].id == *menuId) return i;
    return std::nullopt;
}

SettingsDetailRoute SettingsDetailRoute::resolve(const PieConfiguration& configuration,
                                                 const std::optional<QUuid>& selectedMenuId,
                                                 const std::optional<QString>& selectedAppId,
                                                 bool showingPreferences) {
    if (showingPreferences) return {Kind::preferences, std::nullopt, std::nullopt};
    // A selected application without a command set does not end the search: the menu selected
    // beside it is tried next.
    if (selectedAppId && configuration.appSubMenu(*selectedAppId))
        return {Kind::appCommandSet, std::nullopt, selectedAppId};
    if (menuIndex(configuration, selectedMenuId)) return {Kind::menu, selectedMenuId, std::nullopt};
    return {};
}

bool SettingsDetailRoute::drawerLayersExist(const PieConfiguration& configuration,
                                            const std::optional<QUuid>& selectedMenuId,
                                            const std::optional<QString>& selectedAppId,
                                            bool showingPreferences) {
    // Stricter than resolve(): any selected application rules the drawer out, even one whose
    // command set is gone and for which resolve() would go on to the menu.
    return menuIndex(configuration, selectedMenuId).has_value() && !showingPreferences && !selectedAppId;
}

}  // namespace quillet
