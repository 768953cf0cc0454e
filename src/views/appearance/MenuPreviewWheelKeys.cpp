#include "views/appearance/MenuPreviewWheelKeys.h"

#include <algorithm>

#include <QKeyEvent>

namespace quillet {

MenuPreviewWheelKeys::MenuPreviewWheelKeys(Wheel wheel) : wheel_(std::move(wheel)) {}

std::optional<QUuid> MenuPreviewWheelKeys::itemId() const {
    const auto& items = wheel_.content().previewItems;
    if (!part_ || *part_ < 0 || *part_ >= int(items.size())) return std::nullopt;
    return items[std::size_t(*part_)].id;
}

void MenuPreviewWheelKeys::moveTo(std::optional<int> part) {
    part_ = part;
    wheel_.update();
    // A screen reader follows the focus from part to part.
    wheel_.announce(QAccessible::Focus);
}

void MenuPreviewWheelKeys::focusSector(const std::optional<QUuid>& itemId) {
    const auto& items = wheel_.content().previewItems;
    std::optional<int> part = wheel_.ringEntry();
    for (std::size_t position = 0; itemId && position < items.size(); ++position)
        if (items[position].id == *itemId) part = int(position);
    if (!part && wheel_.offersHub()) part = -1;
    if (!part) return;
    part_ = part;
    wheel_.takeFocus();
    moveTo(part);
}

void MenuPreviewWheelKeys::followItem(const std::optional<QUuid>& itemBefore) {
    if (!part_) return;
    const auto& items = wheel_.content().previewItems;
    std::optional<int> part = part_;
    const int count = int(items.size());
    if (*part >= 0 && wheel_.ringEntry()) {
        // With its item wherever it went; where the item went away, to the
        // sector that took its place (the next, or the previous for the
        // last), as the keyboard stays in a list after a deletion.
        part = std::min(*part, count - 1);
        for (int position = 0; itemBefore && position < count; ++position)
            if (items[std::size_t(position)].id == *itemBefore) part = position;
    } else if (*part >= 0 || !wheel_.offersHub()) {
        // No ring left to be on.
        part = wheel_.offersHub() ? std::optional(-1) : wheel_.ringEntry();
    }
    const bool samePart = part == part_;
    if (samePart && itemId() == itemBefore) return;
    part_ = part;
    wheel_.update();
    // Another item under the part that has the focus is news to a screen
    // reader, which takes a focus it already holds as nothing new.
    if (samePart) wheel_.announce(QAccessible::NameChanged);
    wheel_.announce(QAccessible::Focus);
}

void MenuPreviewWheelKeys::focusIn(Qt::FocusReason reason) {
    std::optional<int> part = part_;
    const bool hub = wheel_.offersHub();
    // Tab comes to the hub first and to the ring after it; Shift+Tab the
    // other way round.
    if (reason == Qt::TabFocusReason || !part) part = hub ? std::optional(-1) : wheel_.ringEntry();
    if (reason == Qt::BacktabFocusReason)
        part = wheel_.ringEntry() ? wheel_.ringEntry() : (hub ? std::optional(-1) : std::nullopt);
    moveTo(part);
}

bool MenuPreviewWheelKeys::focusNextPrev(bool next) {
    if (!part_) return false;
    if (next && *part_ == -1 && wheel_.ringEntry()) {
        moveTo(wheel_.ringEntry());
        return true;
    }
    if (!next && *part_ >= 0 && wheel_.offersHub()) {
        moveTo(-1);
        return true;
    }
    return false;
}

void MenuPreviewWheelKeys::moveItem(int by) {
    const auto& items = wheel_.content().reorderableItems;
    const int count = int(items.size());
    if (!part_ || *part_ < 0 || *part_ >= count || count < 2) return;
    // Round the ring, past the last sector to the first, as the arrows go;
    // the item goes where a drag onto the neighbouring sector puts it.
    const int to = (*part_ + by + count) % count;
    // The refresh that follows the move takes the keyboard along with it.
    wheel_.moveItem(items[std::size_t(*part_)].id, to);
}

bool MenuPreviewWheelKeys::keyPress(const QKeyEvent& event) {
    const int count = int(wheel_.content().previewItems.size());
    const bool onRing = part_ && *part_ >= 0 && *part_ < count;
    auto step = [&](int by) {
        if (!wheel_.ringEntry()) return;
        if (event.modifiers().testFlag(Qt::AltModifier)) {
            moveItem(by);
            return;
        }
        // From the hub the arrows go onto the ring; round it they go on in
        // sector order, past the last back to the first.
        moveTo(onRing ? (*part_ + by + count) % count : *wheel_.ringEntry());
    };
    const bool shiftF10 = event.key() == Qt::Key_F10 && event.modifiers().testFlag(Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step(1);
        return true;
    case Qt::Key_Home:
        if (wheel_.ringEntry()) moveTo(0);
        return true;
    case Qt::Key_End:
        if (wheel_.ringEntry()) moveTo(count - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!part_) return false;
        wheel_.tap(*part_);
        return true;
    case Qt::Key_Delete:
        if (!onRing) return false;
        wheel_.deleteItem(*part_);
        return true;
    case Qt::Key_Menu:
        wheel_.openContextMenu(onRing ? part_ : std::nullopt);
        return true;
    default:
        if (!shiftF10) return false;
        wheel_.openContextMenu(onRing ? part_ : std::nullopt);
        return true;
    }
}

}  // namespace quillet
