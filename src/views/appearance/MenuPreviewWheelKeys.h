#pragma once

#include <functional>
#include <optional>

#include <QAccessible>
#include <QUuid>

#include "services/appearance/MenuPreviewContent.h"

class QKeyEvent;

namespace quillet {

// The wheel preview under the keyboard: the part it is on (-1 for the hub,
// else a sector's position) and what the keys do there. Tab stops at the hub
// and then at the ring, the arrow keys go round the sectors and with Alt move
// the sector's item one sector on, as a drag does, Return or Space taps the
// part, the Menu key or Shift+F10 opens the context menu of that sector, and
// Delete takes its item away. Where the item under the keyboard goes away,
// the keyboard stays on the sector that takes its place.
class MenuPreviewWheelKeys final {
public:
    // What the keys reach of the wheel.
    struct Wheel {
        std::function<const MenuPreviewContent&()> content;
        // Where the keyboard goes on the ring; none where the ring takes no
        // keys.
        std::function<std::optional<int>()> ringEntry;
        // A tap on the hub adds an item.
        std::function<bool()> offersHub;
        // Moves an item to another sector, as a drag does.
        std::function<void(const QUuid& itemId, int position)> moveItem;
        // Taps a part as a click does, unless it is selected.
        std::function<void(int part)> tap;
        // Over that sector, else over the ring.
        std::function<void(std::optional<int> sector)> openContextMenu;
        std::function<void(int sector)> deleteItem;
        std::function<void()> takeFocus;
        // The part shown with the focus changed.
        std::function<void()> update;
        // Tells a screen reader about the part the keyboard is on.
        std::function<void(QAccessible::Event event)> announce;
    };

    explicit MenuPreviewWheelKeys(Wheel wheel);

    std::optional<int> part() const { return part_; }
    // The item of the sector the keyboard is on.
    std::optional<QUuid> itemId() const;

    // What a key does; false for a key the wheel leaves to its window.
    bool keyPress(const QKeyEvent& event);
    void focusIn(Qt::FocusReason reason);
    // Tab from the hub onto the ring, Shift+Tab back; false where Tab
    // leaves the wheel.
    bool focusNextPrev(bool next);
    // Takes the focus onto the sector of `itemId` (onto the ring when it has
    // none).
    void focusSector(const std::optional<QUuid>& itemId);
    // After the shown items changed: keeps the keyboard with the item it was
    // on, or on the sector that took its place.
    void followItem(const std::optional<QUuid>& itemBefore);

private:
    void moveTo(std::optional<int> part);
    // Moves the item of the sector the keyboard is on by `by` sectors, and
    // the keyboard with it.
    void moveItem(int by);

    Wheel wheel_;
    std::optional<int> part_;
};

}  // namespace quillet
