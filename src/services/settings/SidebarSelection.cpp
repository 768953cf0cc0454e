/*
 * Answers the sidebar's questions from three fields that may all be set at once. Each query
 * applies the precedence when asked, so a covered selection stays stored and shows again once what
 * covers it is cleared.
 */
#include "services/settings/SidebarSelection.h"

#include <algorithm>

namespace quillet {

std::optional<QUuid> SidebarSelection::highlightedMenuId() const {
    if (showingPreferencesPane || selectedAppId) return std::nullopt;
    return selectedMenuId;
}

bool SidebarSelection::isAppSelected(const QString& bundleIdentifier) const {
    return !showingPreferencesPane && selectedAppId &&
           selectedAppId->compare(bundleIdentifier, Qt::CaseInsensitive) == 0;
}

// Does not look at the menu's kind, so a built-in menu is returned too; canDelete() is what rules
// it out.
SidebarSelection::DeleteTarget SidebarSelection::deleteTarget() const {
    if (!showingPreferencesPane && selectedAppId) return RemoveApp{*selectedAppId};
    if (const auto menuId = highlightedMenuId()) return RemoveMenu{*menuId};
    return std::monostate{};
}

bool SidebarSelection::canDelete(const std::vector<Orbik>& menus) const {
    if (!showingPreferencesPane && selectedAppId) return true;
    const auto menuId = highlightedMenuId();
    if (!menuId) return false;
    // The stored id may match no menu in the list, which disables deletion just as a built-in menu
    // does.
    const auto menu = std::find_if(menus.begin(), menus.end(), [&](const Orbik& m) { return m.id == *menuId; });
    return menu != menus.end() && menu->kind == OrbikKind::standard;
}

}  // namespace quillet
