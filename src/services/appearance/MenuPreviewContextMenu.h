#pragma once

#include <optional>
#include <vector>

#include <QUuid>

#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "services/appearance/MenuPreviewContent.h"
#include "services/appearance/MenuPreviewHost.h"

namespace quillet {

class Clipboard;

// The wheel preview's context menu: the entries it offers for the sector
// under the pointer, and what each does to the menu. Every entry acts on the
// sector that was under the pointer when the menu opened, whatever the
// pointer does while the menu is open.
namespace MenuPreviewContextMenu {

struct Entries {
    // Remove: an entry of the command set shown.
    std::optional<QUuid> removeEntryId;
    // Copy item and Delete item: an item of a standard menu.
    std::optional<QUuid> itemId;
    // Paste item, over `pasteTargetId`, or as the first item of an empty
    // menu when there is no target.
    bool paste = false;
    std::optional<QUuid> pasteTargetId;

    bool isEmpty() const { return !removeEntryId && !itemId && !paste; }
    bool operator==(const Entries&) const = default;
};

// `shownItems`: the items as drawn (in drag order during a drag);
// `hoveredIndex`: the position under the pointer, none over the hub, beyond
// the ring or along a divider.
Entries entries(const Orbik& menu, const MenuPreviewContent& content, const std::vector<OrbikItem>& shownItems,
                std::optional<int> hoveredIndex, bool showsAppSet, bool clipboardHoldsItem);

// The identifiers are taken by value: a caller's may lie in the very menu
// these replace through the host.

// Puts the menu's stored item with that identifier on the clipboard.
void copyItem(const MenuPreviewHost& host, QUuid itemId, Clipboard& clipboard);
// Takes the clipboard's item into the menu in place of the target, in the
// target's sector and with a new identifier, or as the first item of an
// empty menu. The selection follows a replaced selected item.
void pasteItem(const MenuPreviewHost& host, const Clipboard& clipboard, std::optional<QUuid> targetId);
// Deletes the item while the menu keeps at least three, and snaps the
// rotation to the new number of sectors.
void deleteItem(const MenuPreviewHost& host, QUuid itemId);
// Removes an entry of the command set shown; the last one may go too.
void removeAppSetEntry(const MenuPreviewHost& host, QUuid entryId);

}  // namespace MenuPreviewContextMenu

}  // namespace quillet
