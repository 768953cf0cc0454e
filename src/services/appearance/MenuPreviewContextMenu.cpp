/*
 * Decides which entries the context menu offers, then carries out the chosen one on the menu the
 * host holds. entries() only computes, and the identifiers it returns are what the other functions
 * take. Those look the item up again in a menu fetched anew, since it may have changed while the
 * context menu was open. Edits are made on a local copy, handed back whole with setMenu(), and the
 * selection is adjusted after that.
 */
#include "services/appearance/MenuPreviewContextMenu.h"

#include <algorithm>

#include "services/config/OrbikItemClipboard.h"

namespace quillet::MenuPreviewContextMenu {

namespace {

// Leaves a selection of some other item alone.
void clearSelectionOf(const MenuPreviewHost& host, const QUuid& id) {
    if (host.selectedItemId() == id) host.setSelectedItemId(std::nullopt);
}

}  // namespace

Entries entries(const Orbik& menu, const MenuPreviewContent& content, const std::vector<OrbikItem>& shownItems,
                std::optional<int> hoveredIndex, bool showsAppSet, bool clipboardHoldsItem) {
    Entries e;
    // The index is checked against the items as drawn, and identifiers are taken from that same
    // list, so they name the right item even when a drag has reordered it.
    const bool hoversItem = hoveredIndex && *hoveredIndex >= 0 && *hoveredIndex < static_cast<int>(shownItems.size());
    // Set before the check of the kind, because a command set can be shown for a menu that is not
    // standard; such a menu gets no other entry.
    if (showsAppSet && hoversItem) e.removeEntryId = shownItems[*hoveredIndex].id;
    if (menu.kind != OrbikKind::standard) return e;
    if (hoversItem && !content.showsGhosts) e.itemId = shownItems[*hoveredIndex].id;
    if (!clipboardHoldsItem) return e;
    // Ghosts are not stored items, so a paste here has no target, wherever the pointer is.
    if (content.standardMenuShowsGhostPreview) {
        e.paste = true;
    } else if (hoversItem && *hoveredIndex < static_cast<int>(content.realItems.size())) {
        e.paste = true;
        e.pasteTargetId = shownItems[*hoveredIndex].id;
    } else {
        // Away from a sector there is nothing to replace, so a menu that has items offers no
        // paste.
        e.paste = menu.items.empty();
    }
    return e;
}

void copyItem(const MenuPreviewHost& host, QUuid itemId, Clipboard& clipboard) {
    const Orbik menu = host.menu();
    const auto item = std::find_if(menu.items.begin(), menu.items.end(), [&](const OrbikItem& i) { return i.id == itemId; });
    if (item != menu.items.end()) OrbikItemClipboard::copy(*item, clipboard);
}

void pasteItem(const MenuPreviewHost& host, const Clipboard& clipboard, std::optional<QUuid> targetId) {
    Orbik menu = host.menu();
    if (menu.kind != OrbikKind::standard) return;
    const std::optional<OrbikItem> pasted = OrbikItemClipboard::read(clipboard);
    if (!pasted) return;
    // Starts from a new item and takes over only the look, action and shortcut, so the copied
    // item's identifier and sector do not come along.
    OrbikItem item;
    item.title = pasted->title;
    item.icon = pasted->icon;
    item.action = pasted->action;
    item.color = pasted->color;
    item.iconColor = pasted->iconColor;
    item.customShortcut = OrbikItem::normalizedCustomShortcut(pasted->customShortcut);
    if (targetId && !menu.items.empty()) {
        const auto target = std::find_if(menu.items.begin(), menu.items.end(), [&](const OrbikItem& i) { return i.id == *targetId; });
        // The target has gone since the menu opened; nothing is pasted.
        if (target == menu.items.end()) return;
        // Read before the assignment below overwrites the target.
        item.sectorIndex = target->sectorIndex;
        *target = item;
        host.setMenu(menu);
        // Compares with the old identifier, since the stored item already carries the new one.
        if (host.selectedItemId() == *targetId) host.setSelectedItemId(item.id);
        return;
    }
    // Without a target only an empty menu takes the item. A target given for a menu that is now
    // empty is ignored, and the item becomes the first.
    if (!menu.items.empty()) return;
    item.sectorIndex = 0;
    menu.items.push_back(item);
    host.setMenu(menu);
}

void deleteItem(const MenuPreviewHost& host, QUuid itemId) {
    Orbik menu = host.menu();
    // With four items one may go, leaving three; with three nothing happens.
    if (menu.items.size() < 4) return;
    std::erase_if(menu.items, [&](const OrbikItem& i) { return i.id == itemId; });
    // Uses the count after the removal, since the snapping depends on the new sectors.
    if (!menu.items.empty())
        menu.rotationDegrees = Orbik::snappedAestheticRotationDegrees(menu.rotationDegrees,
                                                                      static_cast<std::int64_t>(menu.items.size()));
    host.setMenu(menu);
    clearSelectionOf(host, itemId);
}

void removeAppSetEntry(const MenuPreviewHost& host, QUuid entryId) {
    Orbik menu = host.menu();
    // There is no minimum here, unlike in deleteItem(), and the rotation is left as it is.
    std::erase_if(menu.appCommandsDefaultEntries, [&](const AppSubMenuEntry& e) { return e.id == entryId; });
    host.setMenu(menu);
    clearSelectionOf(host, entryId);
}

}  // namespace quillet::MenuPreviewContextMenu
