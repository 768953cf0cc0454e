/*
 * Works out what the wheel preview shows from a menu and a few facts about the moment. The kind of
 * menu first chooses the sector items, the draggable ones and up to two hints; ghosts then fill a
 * wheel left empty, and a shown command set overrides the hints. The menu is not changed, and the
 * running applications come from a callback, so this code does not ask the platform itself.
 */
#include "services/appearance/MenuPreviewContent.h"

#include "models/AppCommandsMenuItems.h"

namespace quillet {

const std::vector<OrbikItem>& MenuPreviewContent::ghostItems() {
    static const std::vector<OrbikItem> ghosts = [] {
        // Fixed colours of their own, not the sector palette.
        const struct {
            const char* title;
            const char* icon;
            const char* color;
        } looks[] = {{"One", "star.fill", "#007AFF"},
                     {"Two", "bolt.fill", "#34C759"},
                     {"Three", "music.note", "#FF2D55"},
                     {"Four", "folder.fill", "#FF9500"}};
        std::vector<OrbikItem> items;
        for (int i = 0; i < 4; ++i) {
            OrbikItem item;
            item.title = QString::fromUtf8(looks[i].title);
            item.icon = QString::fromUtf8(looks[i].icon);
            item.action = MenuAction::openURL(QString());
            item.color = QString::fromUtf8(looks[i].color);
            item.sectorIndex = i;
            items.push_back(item);
        }
        return items;
    }();
    return ghosts;
}

MenuPreviewContent MenuPreviewContent::of(const Orbik& menu, bool showsAppSet, const RunningApps& runningApps) {
    MenuPreviewContent c;
    c.realItems = OrbikItem::sortedBySector(menu.items);
    c.standardMenuShowsGhostPreview = menu.kind == OrbikKind::standard && menu.items.empty();
    std::optional<L10nKey> first, second;
    switch (menu.kind) {
    case OrbikKind::standard:
        c.previewItems = c.realItems;
        c.reorderableItems = c.realItems;
        if (!menu.items.empty()) {
            first = L10nKey::clickSectorToEdit;
            second = L10nKey::dragToReorder;
        } else {
            c.emptyStateLine = L10nKey::addFirstItemHint;
        }
        break;
    case OrbikKind::runningApps:
        // Calling an empty std::function would throw, so without a callback the list stays empty
        // and is treated like no matching applications.
        if (runningApps) c.previewItems = runningApps(menu);
        if (c.previewItems.empty()) c.emptyStateLine = L10nKey::noMatchingRunningApps;
        first = L10nKey::runningAppsSectorsNote;
        break;
    case OrbikKind::appCommands:
        c.previewItems = AppCommandsMenuItems::preview(menu.appCommandsDefaultEntries);
        c.reorderableItems = c.previewItems;
        first = L10nKey::defaultCommands;
        second = L10nKey::dragToReorder;
        break;
    }
    // Comes after the draggable items are chosen, so ghosts do not become draggable. An
    // app-commands menu with no entries keeps an empty wheel.
    if (c.previewItems.empty() && menu.kind != OrbikKind::appCommands) {
        c.previewItems = ghostItems();
        c.showsGhosts = true;
    }
    // Replaces the hints whatever the kind of menu, dropping the second so that the drag hint is
    // not shown twice.
    if (showsAppSet) {
        first = L10nKey::dragToReorder;
        second.reset();
    }
    // Keeps the order first, second, then the rotation hint, which ends the list in every case.
    for (const auto& line : {first, second})
        if (line) c.hintLines.push_back(*line);
    c.hintLines.push_back(L10nKey::optionDragRotateHint);
    return c;
}

}  // namespace quillet
