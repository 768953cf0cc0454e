/*
 * Presents a button to assistive technology through optional hooks for its extra states, its value
 * and its open pop-up, falling back to the plain widget behaviour where a hook is empty. Each
 * query calls the hooks again, so answers follow the button's current state. The free functions at
 * the end send change events, which the control's own code has to call for.
 */
#include "views/design/ButtonAccessible.h"

#include <QAbstractButton>

namespace quillet {

ButtonAccessible::ButtonAccessible(QAbstractButton* button, QAccessible::Role role, States states,
                                   QStringList actions, Value value, OpenPopup popup)
    : QAccessibleWidget(button, role),
      states_(std::move(states)),
      actions_(std::move(actions)),
      value_(std::move(value)),
      popup_(std::move(popup)) {}

QAccessible::State ButtonAccessible::state() const {
    // The hook edits the widget's own flags in place, so it can clear one as well as add one.
    QAccessible::State state = QAccessibleWidget::state();
    if (states_) states_(*button(), state);
    return state;
}

QString ButtonAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value && value_) return valueText();
    return QAccessibleWidget::text(kind);
}

void* ButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Offered only with a value hook, so other buttons don't appear to hold text. The cast
    // matters: the pointer leaves as void*, and the text base may sit at another address than
    // this.
    if (type == QAccessible::TextInterface && value_) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ButtonAccessible::valueText() const { return value_ ? value_(*button()) : QString(); }

QWidget* ButtonAccessible::openPopup() const {
    QWidget* popup = popup_ ? popup_(*button()) : nullptr;
    // A pop-up that exists but is hidden counts as none, which keeps it out of the child list.
    return popup && popup->isVisible() ? popup : nullptr;
}

// The pop-up comes after the button's own children.
int ButtonAccessible::childCount() const { return QAccessibleWidget::childCount() + (openPopup() ? 1 : 0); }

// Must agree with childCount() and indexOfChild(). With two children of its own and an open
// pop-up, the count is 3, indexes 0 and 1 go to the widget, and 2 is the pop-up.
QAccessibleInterface* ButtonAccessible::child(int index) const {
    const int own = QAccessibleWidget::childCount();
    if (index < own) return QAccessibleWidget::child(index);
    QWidget* popup = openPopup();
    return index == own && popup ? QAccessible::queryAccessibleInterface(popup) : nullptr;
}

int ButtonAccessible::indexOfChild(const QAccessibleInterface* child) const {
    QWidget* popup = openPopup();
    if (popup && child && child->object() == popup) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QStringList ButtonAccessible::actionNames() const { return actions_; }

// Every listed name does the same thing, a click; unlisted names are ignored. A disabled button
// ignores click().
void ButtonAccessible::doAction(const QString& name) {
    if (actions_.contains(name)) button()->click();
}

QAbstractButton* ButtonAccessible::button() const { return static_cast<QAbstractButton*>(widget()); }

// The flags set in `changed` name the states that changed, not their new values; a listener reads
// those from state().
void announceStateChange(QObject* control, QAccessible::State changed) {
    if (!QAccessible::isActive()) return;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void announceSelection(QObject* control, bool selected) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(control, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quillet
