/*
 * Sorts pointers to the given menus into two lists in one pass, then reorders the built-in list
 * only.
 */
#include "services/settings/SidebarMenuSections.h"

#include <algorithm>

namespace quillet {

SidebarMenuSections SidebarMenuSections::of(const std::vector<Orbik>& menus) {
    SidebarMenuSections sections;
    for (const Orbik& menu : menus) (menu.kind == OrbikKind::standard ? sections.standard : sections.builtIn).push_back(&menu);
    // Stable, so the other built-in menus keep their stored order: [A, runningApps, B] becomes
    // [runningApps, A, B].
    std::stable_sort(sections.builtIn.begin(), sections.builtIn.end(), [](const Orbik* a, const Orbik* b) {
        return a->kind == OrbikKind::runningApps && b->kind != OrbikKind::runningApps;
    });
    return sections;
}

}  // namespace quillet
