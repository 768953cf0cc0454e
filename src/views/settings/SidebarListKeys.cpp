/*
 * Drives the sidebar's list from the keyboard. A key press on a watched row button passes from
 * eventFilter to handleKey, which finds the target entry in the plan, clicks its button and then
 * focuses it, so that selection and focus move together. tabStop works out where Tab should land,
 * and applyTabStop writes that into the focus policies of the rows made at that moment, so it has
 * to run again when rows or selection change.
 */
#include "views/settings/SidebarListKeys.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "views/settings/SidebarList.h"
#include "views/settings/SidebarMenuRow.h"

namespace quillet {

namespace {

// The button that selects a row: its one button of its own.
QAbstractButton* selectButtonOf(QWidget* widget) {
    auto* row = qobject_cast<SidebarRow*>(widget);
    return row ? row->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

// The three actions are called without a test, and an empty std::function throws, so each must be
// set. The list is held by reference and must outlive its use here.
SidebarListKeys::SidebarListKeys(SidebarList& list, Actions actions, QObject* parent)
    : QObject(parent), list_(list), actions_(std::move(actions)) {}

std::optional<std::size_t> SidebarListKeys::tabStop() const {
    const SidebarListPlan& plan = list_.plan();
    const auto& entries = plan.entries();
    if (const auto menuId = actions_.selection().highlightedMenuId())
        if (const auto index = plan.indexOfMenu(*menuId)) return index;
    // The applications always have their rows, which know whether they are
    // selected.
    const QWidget* focus = QApplication::focusWidget();
    // Only remembered, because a selected application further down outranks it, as does a focused
    // menu: with entry 7 focused and entry 9 selected, the stop is 9.
    std::optional<std::size_t> focusedApp;
    for (std::size_t i = plan.indexOfHeader(SidebarListPlan::Section::apps).value_or(entries.size()); i < entries.size(); ++i) {
        const auto* row = entries[i].kind == SidebarListPlan::Entry::Kind::app ? qobject_cast<SidebarRow*>(list_.widgetAt(i)) : nullptr;
        if (!row) continue;
        if (row->isSelected()) return i;
        if (!focusedApp && focus && row->isAncestorOf(focus)) focusedApp = i;
    }
    if (const auto menuId = focusedMenu())
        if (const auto index = plan.indexOfMenu(*menuId)) return index;
    if (focusedApp) return focusedApp;
    const auto first = std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.isRow(); });
    return first == entries.end() ? std::nullopt : std::optional(std::size_t(first - entries.begin()));
}

std::optional<QUuid> SidebarListKeys::focusedMenu() const {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (widget->parentWidget() != &list_) continue;
        const auto* row = qobject_cast<const SidebarMenuRow*>(widget);
        // indexOf turns down a row that was let go but still awaits deletion, even if it holds the
        // focus.
        if (row && list_.indexOf(row)) return row->menuId();
        return std::nullopt;
    }
    return std::nullopt;
}

void SidebarListKeys::applyTabStop() {
    const auto stop = tabStop();
    // Nothing is made here: a stop without a row yields no button to match.
    const QAbstractButton* stopButton = stop ? buttonAt(*stop, false) : nullptr;
    for (QObject* child : list_.children())
        if (QAbstractButton* button = selectButtonOf(qobject_cast<QWidget*>(child)))
            button->setFocusPolicy(button == stopButton ? Qt::StrongFocus : Qt::ClickFocus);
}

void SidebarListKeys::focusRow(std::size_t index) {
    QAbstractButton* button = buttonAt(index, true);
    // A title has no select button, and a hidden button is passed over; in both cases the list
    // does not scroll either.
    if (!button || !button->isVisible()) return;
    button->setFocus(Qt::OtherFocusReason);
    list_.bringIntoView(index);
    // The row the focus left may go, if it is out of view.
    list_.updateRows();
}

QAbstractButton* SidebarListKeys::buttonAt(std::size_t index, bool make) const {
    return selectButtonOf(list_.widgetAt(index, make));
}

std::optional<std::size_t> SidebarListKeys::indexOfButton(const QAbstractButton* button) const {
    return button ? list_.indexOf(button->parentWidget()) : std::nullopt;
}

bool SidebarListKeys::handleKey(QAbstractButton* button, int key) {
    const auto at = indexOfButton(button);
    if (!at) return false;
    const auto& entries = list_.plan().entries();
    // The next row from `from` in `step`'s direction, titles passed over.
    const auto rowFrom = [&](std::ptrdiff_t from, std::ptrdiff_t step) -> std::optional<std::size_t> {
        // Signed, so that going up from entry 0 starts at -1 and ends at once. With titles at 0
        // and 3 and rows at 1, 2 and 4, Down from 2 starts at 3 and gives 4, while Up from 1 finds
        // only a title and gives none.
        for (std::ptrdiff_t i = from; i >= 0 && i < std::ptrdiff_t(entries.size()); i += step)
            if (entries[std::size_t(i)].isRow()) return std::size_t(i);
        return std::nullopt;
    };
    std::optional<std::size_t> target;
    switch (key) {
    case Qt::Key_Up:
        target = rowFrom(std::ptrdiff_t(*at) - 1, -1);
        break;
    case Qt::Key_Down:
        target = rowFrom(std::ptrdiff_t(*at) + 1, 1);
        break;
    case Qt::Key_Home:
        target = rowFrom(0, 1);
        break;
    case Qt::Key_End:
        target = rowFrom(std::ptrdiff_t(entries.size()) - 1, -1);
        break;
    case Qt::Key_F2:
        if (auto* row = qobject_cast<SidebarMenuRow*>(button->parentWidget()); row && row->kind() == OrbikKind::standard)
            actions_.beginRename(row->menuId());
        // Taken on every row, including those that cannot be renamed.
        return true;
    case Qt::Key_Delete: {
        actions_.deleteSelected();
        // The deleted row took the focus with it.
        QPointer<SidebarListKeys> self(this);
        // Queued, so that the stop is worked out after this key press has been dealt with; a list
        // left without rows has no stop, and the focus is not moved.
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self) return;
                if (const auto stop = self->tabStop()) self->focusRow(*stop);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
    if (target && *target != *at) {
        // Moving is choosing, as in any list: the row is selected as a click
        // would select it.
        if (QAbstractButton* next = buttonAt(*target, true)) next->click();
        // The index is carried past the click, not the button, so this relies on selecting a row
        // leaving the entries in their order.
        focusRow(*target);
    }
    // Also true at either end, where there is no target: the button's own arrow handling could
    // otherwise move the focus.
    return true;
}

bool SidebarListKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad keys carry KeypadModifier, as do the arrow keys on macOS; with Shift, Ctrl or Alt
        // held, the key goes on to the button.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (handleKey(button, key->key())) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
