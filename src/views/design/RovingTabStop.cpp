/*
 * Keeps one button of a group reachable by Tab and moves that role around by watching the buttons'
 * events. setRows wires the buttons up and picks the first stop; eventFilter then reacts to focus,
 * presses and keys, with target working out where a key leads. A key only moves the focus: the
 * FocusIn that follows comes back through the filter, which moves the stop and scrolls.
 */
#include "views/design/RovingTabStop.h"

#include <algorithm>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>

namespace quillet {

RovingTabStop::RovingTabStop(int scrollMargin, QObject* parent) : QObject(parent), scrollMargin_(scrollMargin) {}

void RovingTabStop::setRows(Rows rows) {
    for (const auto& row : rows_) {
        for (QAbstractButton* button : row) {
            button->removeEventFilter(this);
            disconnect(button, nullptr, this, nullptr);
        }
    }
    // target takes front(), back() and size() - 1 of a row unchecked, so no empty row may stay.
    std::erase_if(rows, [](const auto& row) { return row.empty(); });
    rows_ = std::move(rows);
    // Cleared so that setStop below does not return early: the loop sets NoFocus on the new
    // buttons, and one that was the stop before may be picked again.
    stop_ = nullptr;
    chosen_ = false;

    QAbstractButton* checked = nullptr;
    for (const auto& row : rows_) {
        for (QAbstractButton* button : row) {
            button->setFocusPolicy(Qt::NoFocus);
            button->installEventFilter(this);
            if (button->isChecked() && !checked) checked = button;
            // A check made from elsewhere (the icon typed in, a category
            // chosen by the owner) moves the stop until the user picks one.
            connect(button, &QAbstractButton::toggled, this, [this, button](bool isChecked) {
                if (isChecked && !chosen_) setStop(button);
            });
        }
    }
    setStop(checked ? checked : rows_.empty() ? nullptr : rows_.front().front());
}

bool RovingTabStop::eventFilter(QObject* watched, QEvent* event) {
    // A button on its way out is a button no longer: the last events it
    // sends (QEvent::Destroy among them) come from QWidget's destructor,
    // after its own has run, while this filter still watches it.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        chosen_ = true;
        setStop(button);
        scrollTo(button);
        break;
    // A click gives no focus to a button whose policy is NoFocus or TabFocus, so the press has to
    // move the stop itself.
    case QEvent::MouseButtonPress:
        chosen_ = true;
        setStop(button);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys held with Ctrl, Shift or Alt go on to the button; the keypad flag is ignored, as
        // arrow keys may carry it.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
        QAbstractButton* reached = target(button, key->key());
        if (!reached) break;
        if (reached != button) reached->setFocus(Qt::OtherFocusReason);
        // At an edge too: the arrows never walk out of the group.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

std::optional<RovingTabStop::Place> RovingTabStop::placeOf(const QAbstractButton* button) const {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const auto at = std::find(rows_[row].begin(), rows_[row].end(), button);
        if (at != rows_[row].end()) return Place{row, std::size_t(at - rows_[row].begin())};
    }
    return std::nullopt;
}

QAbstractButton* RovingTabStop::target(const QAbstractButton* from, int key) const {
    const auto place = placeOf(from);
    if (!place) return nullptr;
    const auto& row = rows_[place->row];
    auto* same = const_cast<QAbstractButton*>(from);
    switch (key) {
    case Qt::Key_Home:
        return rows_.front().front();
    case Qt::Key_End:
        return rows_.back().back();
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Rows run from the leading edge: the right one in a mirrored layout.
        const bool forward = (key == Qt::Key_Right) != from->isRightToLeft();
        if (forward) {
            // Row ends lead on to the next row: with rows of 3, 3 and 2, forward from the third
            // button reaches the first of the second row, and forward from the very last stays
            // put.
            if (place->column + 1 < row.size()) return row[place->column + 1];
            return place->row + 1 < rows_.size() ? rows_[place->row + 1].front() : same;
        }
        if (place->column > 0) return row[place->column - 1];
        return place->row > 0 ? rows_[place->row - 1].back() : same;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool down = key == Qt::Key_Down;
        if (down ? place->row + 1 >= rows_.size() : place->row == 0) return same;
        const auto& next = rows_[down ? place->row + 1 : place->row - 1];
        // Counting from 0, going down from column 2 into a row of two lands on column 1. The old
        // column is not remembered, so going back up stays in column 1.
        return next[std::min(place->column, next.size() - 1)];
    }
    default:
        return nullptr;
    }
}

void RovingTabStop::setStop(QAbstractButton* button) {
    if (stop_ == button) return;
    if (stop_) stop_->setFocusPolicy(Qt::NoFocus);
    stop_ = button;
    if (stop_) stop_->setFocusPolicy(Qt::TabFocus);
}

// Scrolls the nearest scroll area whose content holds the button, and none further out; the margin
// is vertical only.
void RovingTabStop::scrollTo(QAbstractButton* button) const {
    for (QWidget* ancestor = button->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        if (area && area->widget() && area->widget()->isAncestorOf(button)) {
            area->ensureWidgetVisible(button, 0, scrollMargin_);
            return;
        }
    }
}

}  // namespace quillet
