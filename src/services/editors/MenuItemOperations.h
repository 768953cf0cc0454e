#pragma once

#include <cstddef>
#include <optional>

#include <QRandomGenerator>
#include <QString>
#include <QUuid>

#include "models/Orbik.h"
#include "models/OrbikItem.h"

// What the menu editor does to a menu's items: add one in the first free
// sector, remove one while enough remain, and find or replace an item by its
// identifier. Every function returns the menu to write back; none keeps one.
namespace quillet::MenuItemOperations {

// A menu keeps at least this many items when the editor deletes one.
inline constexpr std::size_t minimumItemCountAfterDelete = 3;

// The smallest sector index ≥ 0 that no item uses.
std::int64_t firstFreeSector(const Orbik& menu);

// `menu` with a new unassigned item appended: the first free sector, the
// palette colour of that sector, a placeholder symbol none of the items shows
// yet, and the rotation snapped for the new number of sectors.
Orbik withItemAdded(const Orbik& menu, const QString& title,
                    QRandomGenerator& generator = *QRandomGenerator::global());

// `menu` without the items that have `itemId`, the rotation snapped for the
// sectors left; none (nothing to change) while the menu holds fewer than
// minimumItemCountAfterDelete + 1 items.
std::optional<Orbik> withItemRemoved(const Orbik& menu, const QUuid& itemId);

// The first item with `itemId`, in list order.
std::optional<OrbikItem> item(const Orbik& menu, const QUuid& itemId);

// Replaces the first item with the identifier of `item`; false, and the menu
// unchanged, when the menu has no such item.
bool replaceItem(Orbik& menu, const OrbikItem& item);

}  // namespace quillet::MenuItemOperations
