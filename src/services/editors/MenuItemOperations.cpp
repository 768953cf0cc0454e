/*
 * Edits a menu's item list by value: adding and removing change a copy of the menu and snap its
 * rotation again for the new item count, while replacing overwrites an element of the caller's own
 * menu. Items are matched by their identifier in a linear scan, and a sector index is independent
 * of an item's position in the list.
 */
#include "services/editors/MenuItemOperations.h"

#include <algorithm>
#include <set>

#include <QSet>

namespace quillet::MenuItemOperations {

namespace {

void snapRotation(Orbik& menu) {
    // The item count is an argument of the snap, so a menu without items keeps its rotation rather
    // than being snapped for zero sectors.
    if (menu.items.empty()) return;
    menu.rotationDegrees =
        Orbik::snappedAestheticRotationDegrees(menu.rotationDegrees, static_cast<std::int64_t>(menu.items.size()));
}

}  // namespace

std::int64_t firstFreeSector(const Orbik& menu) {
    std::set<std::int64_t> used;
    for (const auto& item : menu.items) used.insert(item.sectorIndex);
    // Counts up to the first gap: sectors 0, 1 and 3 in use give 2, and 0, 1 and 2 give 3. It ends
    // after at most as many steps as there are items, and repeated indices count once.
    std::int64_t sector = 0;
    while (used.contains(sector)) ++sector;
    return sector;
}

Orbik withItemAdded(const Orbik& menu, const QString& title, QRandomGenerator& generator) {
    QSet<QString> icons;
    for (const auto& item : menu.items) icons.insert(item.icon);
    const std::int64_t sector = firstFreeSector(menu);

    OrbikItem added;
    added.id = QUuid::createUuid();
    added.title = title;
    added.icon = OrbikItem::randomUnassignedSymbol(icons, generator);
    added.action = MenuAction::unassigned();
    added.color = OrbikItem::sectorPaletteColor(sector);
    added.iconColor = std::nullopt;
    added.sectorIndex = sector;
    added.customShortcut = std::nullopt;

    Orbik next = menu;
    next.items.push_back(added);
    snapRotation(next);
    return next;
}

std::optional<Orbik> withItemRemoved(const Orbik& menu, const QUuid& itemId) {
    // Tests the count before removal: 3 items are refused, 4 may go down to 3.
    if (menu.items.size() <= minimumItemCountAfterDelete) return std::nullopt;
    Orbik next = menu;
    std::erase_if(next.items, [&](const OrbikItem& item) { return item.id == itemId; });
    snapRotation(next);
    return next;
}

std::optional<OrbikItem> item(const Orbik& menu, const QUuid& itemId) {
    const auto found =
        std::find_if(menu.items.begin(), menu.items.end(), [&](const OrbikItem& item) { return item.id == itemId; });
    if (found == menu.items.end()) return std::nullopt;
    return *found;
}

bool replaceItem(Orbik& menu, const OrbikItem& item) {
    const auto found =
        std::find_if(menu.items.begin(), menu.items.end(), [&](const OrbikItem& each) { return each.id == item.id; });
    if (found == menu.items.end()) return false;
    *found = item;
    return true;
}

}  // namespace quillet::MenuItemOperations
