/*
 * Sorts one press into a tap, a turn of the wheel or a reordering. change() decides once the
 * pointer has left the tap slop; from then until end() or cancel(), either rotating_ or
 * draggedItemId_ is set, never both, and later movements go to that gesture. A turn writes the
 * menu at each new snap, while a reordering leaves it alone until end() calls exchange(). Content
 * is read from the host afresh for each movement and release, so positions always refer to the
 * current items.
 */
#include "services/appearance/MenuPreviewGestures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace quillet {

namespace {

using std::numbers::pi;

double angleOf(QPointF point, QPointF center) { return std::atan2(point.y() - center.y(), point.x() - center.x()); }

double distanceOf(QPointF point, QPointF center) { return std::hypot(point.x() - center.x(), point.y() - center.y()); }

template <class Items>
auto findId(Items& items, const QUuid& id) {
    return std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.id == id; });
}

}  // namespace

MenuPreviewGestures::MenuPreviewGestures(MenuPreviewHost host) : host_(std::move(host)) {}

MenuPreviewSectors MenuPreviewGestures::sectorsOf(const MenuPreviewContent& content) const {
    return {static_cast<int>(content.previewItems.size()), host_.menu().rotationDegrees};
}

// Rests on the angles kept by the drag, so the result has a meaning only while draggedItemId_ is
// set.
int MenuPreviewGestures::dropIndex(const MenuPreviewContent& content) const {
    return sectorsOf(content).reorderDropIndex(dragAngle_, dragStartAngle_, dragStartSectorIndex_);
}

std::vector<OrbikItem> MenuPreviewGestures::shownItems(const MenuPreviewContent& content) const {
    if (!draggedItemId_) return content.previewItems;
    return MenuPreviewSectors::displayItemsDuringDrag(content.previewItems, draggedItemId_, dropIndex(content));
}

void MenuPreviewGestures::change(const Pointer& pointer, const MenuPreviewCanvasValues& canvas, bool turnKeyHeld) {
    const MenuPreviewContent content = host_.content();
    if (rotating_) {
        rotate(pointer.location, canvas.center, content);
        return;
    }
    // The movement that starts a drag also goes on to set its angle below. One that starts a turn
    // only stores the anchors; the wheel first moves at the next call.
    if (!draggedItemId_) startIfFarEnough(pointer, canvas, turnKeyHeld, content);
    if (!draggedItemId_) return;
    dragAngle_ = angleOf(pointer.location, canvas.center);
    const int slot = dropIndex(content);
    // The start sector was stored as the last slot, so picking an item up is silent and a tick
    // comes only when the slot differs.
    if (slot != lastReorderHapticSlot_) {
        lastReorderHapticSlot_ = slot;
        if (host_.alignmentTick) host_.alignmentTick();
    }
}

void MenuPreviewGestures::startIfFarEnough(const Pointer& pointer, const MenuPreviewCanvasValues& canvas,
                                           bool turnKeyHeld, const MenuPreviewContent& content) {
    const QPointF moved = pointer.location - pointer.startLocation;
    // Straight distance from the press, not the path travelled: a move by (3, 4) is 5 points and
    // starts nothing, one by (6, 3) is about 6.7 and does.
    if (std::hypot(moved.x(), moved.y()) <= tapSlop || !canvas.drawsRing) return;
    // Hit testing uses the point of the press, so the item grabbed is the one pressed even if the
    // pointer is already over its neighbour.
    const double s = distanceOf(pointer.startLocation, canvas.center);
    const double a0 = angleOf(pointer.startLocation, canvas.center);
    const bool onRing = s >= canvas.innerRadius && s <= canvas.outerRadius;
    if (turnKeyHeld && onRing) {
        rotating_ = true;
        lastRotationSnapForHaptic_.reset();
        // Both anchors are taken at the same moment, since rotate() adds the pointer's turn from
        // one to the degrees of the other.
        rotationAnchorMenuDegrees_ = host_.menu().rotationDegrees;
        rotationAnchorPointerAngle_ = a0;
        return;
    }
    const auto& candidates = content.reorderableItems;
    if (candidates.empty() || !onRing) return;
    const MenuPreviewSectors sectors = sectorsOf(content);
    const std::optional<int> k = sectors.absoluteSectorIndex(a0, s);
    // Sectors are counted from the preview items, which may outnumber the reorderable ones; a
    // sector past the end of the candidates cannot be dragged.
    if (!k || *k >= static_cast<int>(candidates.size())) return;
    draggedItemId_ = candidates[*k].id;
    dragStartSectorIndex_ = *k;
    lastReorderHapticSlot_ = *k;
    // Measuring from the sector's middle makes the slot follow the pointer. With four unturned
    // sectors, position 0 has its middle at -45°; a pointer at 5° is 50° away, which rounds to one
    // step and so to the sector it is over.
    dragStartAngle_ = sectors.dragStartAngle(*k);
}

void MenuPreviewGestures::rotate(QPointF location, QPointF center, const MenuPreviewContent& content) {
    // The difference is wrapped so that crossing the seam of atan2 causes no jump: from 170° to
    // -170° is -340°, read as 20°. Measuring from the anchor instead of the last snap lets
    // movements smaller than a step add up.
    const double turned = MenuPreviewSectors::halfTurnAngle(angleOf(location, center) - rotationAnchorPointerAngle_);
    const double raw = turned * 180 / pi + rotationAnchorMenuDegrees_;
    const auto count = std::max<std::int64_t>(1, static_cast<std::int64_t>(content.previewItems.size()));
    const double snapped = Orbik::snappedAestheticRotationDegrees(raw, count);
    Orbik menu = host_.menu();
    // Movements within one snap leave the menu unwritten.
    if (menu.rotationDegrees != snapped) {
        menu.rotationDegrees = snapped;
        host_.setMenu(menu);
    }
    // The first snap of a turn is only remembered; ticks begin with the next different one.
    if (!lastRotationSnapForHaptic_) {
        lastRotationSnapForHaptic_ = snapped;
    } else if (std::abs(*lastRotationSnapForHaptic_ - snapped) > 0.001) {
        lastRotationSnapForHaptic_ = snapped;
        if (host_.alignmentTick) host_.alignmentTick();
    }
}

void MenuPreviewGestures::end(const Pointer& pointer, const MenuPreviewCanvasValues& canvas) {
    if (rotating_) {
        rotating_ = false;
        lastRotationSnapForHaptic_.reset();
        return;
    }
    lastReorderHapticSlot_.reset();
    const MenuPreviewContent content = host_.content();
    const QPointF moved = pointer.location - pointer.startLocation;
    // The drop slot comes from the last angle change() stored, not from the release point. A press
    // that started no gesture and is released back within the slop still counts as a tap.
    if (draggedItemId_)
        exchange(*draggedItemId_, dropIndex(content));
    else if (std::hypot(moved.x(), moved.y()) <= tapSlop)
        tap(pointer.location, canvas, content);
    // Cleared last, because exchange() holds a reference to this id and dropIndex() belongs to the
    // running drag.
    draggedItemId_.reset();
}

// A reordering needs no undoing here, as the menu is not touched before exchange().
void MenuPreviewGestures::cancel() {
    rotating_ = false;
    lastRotationSnapForHaptic_.reset();
    lastReorderHapticSlot_.reset();
    draggedItemId_.reset();
}

void MenuPreviewGestures::tap(QPointF location, const MenuPreviewCanvasValues& canvas,
                              const MenuPreviewContent& content) {
    // A canvas that cannot draw its ring has nothing to hit.
    if (!canvas.drawsRing) return;
    const double r = distanceOf(location, canvas.center);
    const double a = angleOf(location, canvas.center);
    const MenuPreviewSectors sectors = sectorsOf(content);
    // The hub is tested before the kind of menu, so it behaves alike for all of them.
    if (r < canvas.innerRadius) {
        if (host_.onAddItem)
            host_.onAddItem();
        else if (!content.standardMenuShowsGhostPreview)
            host_.setSelectedItemId(std::nullopt);
        return;
    }
    if (host_.showsAppSet) {
        // Beyond the reach or within a divider's dead band there is no sector, and the selection
        // is cleared. An empty ring still reports sector 0, which the size check below rejects.
        const std::optional<int> k = r <= canvas.tapReach() ? sectors.absoluteSectorIndex(a, r) : std::nullopt;
        if (k && *k < static_cast<int>(content.previewItems.size()))
            toggleSelection(content.previewItems[*k].id);
        else
            host_.setSelectedItemId(std::nullopt);
        return;
    }
    if (host_.menu().kind != OrbikKind::standard) {
        host_.setSelectedItemId(std::nullopt);
        return;
    }
    if (content.standardMenuShowsGhostPreview) return;
    if (r > canvas.tapReach()) {
        host_.setSelectedItemId(std::nullopt);
        return;
    }
    const std::optional<int> k = sectors.absoluteSectorIndex(a, r);
    // Unlike in an application's set, a tap on a divider or on a sector without a real item leaves
    // the selection as it is.
    if (k && *k < static_cast<int>(content.realItems.size())) toggleSelection(content.realItems[*k].id);
}

void MenuPreviewGestures::toggleSelection(const QUuid& itemId) {
    host_.setSelectedItemId(host_.selectedItemId() == itemId ? std::nullopt : std::optional<QUuid>(itemId));
}

// Works on a copy of the menu and stores it with a single setMenu(); an unknown id, the item's own
// position or one out of range stores nothing.
void MenuPreviewGestures::exchange(const QUuid& itemId, int position) {
    Orbik menu = host_.menu();
    // Command entries are ordered by their place in the list, so the entries themselves are
    // swapped. An id that is not among them falls through to the stored items.
    if (menu.kind == OrbikKind::appCommands) {
        auto& entries = menu.appCommandsDefaultEntries;
        const auto entry = findId(entries, itemId);
        if (entry != entries.end()) {
            const auto from = static_cast<int>(entry - entries.begin());
            if (position != from && position >= 0 && position < static_cast<int>(entries.size())) {
                std::swap(entries[from], entries[position]);
                host_.setMenu(menu);
            }
            return;
        }
    }
    std::vector<OrbikItem> order = host_.content().previewItems;
    const auto dragged = findId(order, itemId);
    if (dragged == order.end()) return;
    const auto from = static_cast<int>(dragged - order.begin());
    if (position == from || position < 0 || position >= static_cast<int>(order.size())) return;
    // Both items are found by the identifiers the user saw, so items that
    // share a sector index can never be mistaken for each other.
    const auto i = findId(menu.items, order[from].id);
    const auto j = findId(menu.items, order[position].id);
    if (i == menu.items.end() || j == menu.items.end()) return;
    std::set<std::int64_t> indices;
    for (const OrbikItem& item : menu.items) indices.insert(item.sectorIndex);
    // Equal sizes mean no index is shared, so swapping two values is enough and gaps survive: 0,
    // 2, 5 with the outer items exchanged becomes 5, 2, 0.
    if (indices.size() == menu.items.size()) {
        std::swap(i->sectorIndex, j->sectorIndex);
    } else {
        // Shared sector indices sort by stored order, which an exchange of
        // two values cannot always turn into the order the user saw; the
        // items are numbered by their new positions instead.
        std::swap(order[from], order[position]);
        // Numbering starts at 0 in shown order, which also removes the duplicates among these
        // items; a shown item that the menu does not store is skipped.
        for (std::size_t shown = 0; shown < order.size(); ++shown) {
            const auto item = findId(menu.items, order[shown].id);
            if (item != menu.items.end()) item->sectorIndex = static_cast<std::int64_t>(shown);
        }
    }
    host_.setMenu(menu);
}

}  // namespace quillet
