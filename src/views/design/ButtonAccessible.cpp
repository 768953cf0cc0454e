#include "views/design/ButtonAccessible.h"

#include <QAbstractButton>

namespace quillet {

ButtonAccessible::ButtonAccessible(QAbstractButton* button, QAccessible::Role role, States states,
                                   QStringList actions, Value value)
    : QAccessibleWidget(button, role),
      states_(std::move(states)),
      actions_(std::move(actions)),
      value_(std::move(value)) {}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (states_) states_(*button(), state);
    return state;
}

QString ButtonAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value && value_) return valueText();
    return QAccessibleWidget::text(kind);
}

void* ButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface && value_) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ButtonAccessible::valueText() const { return value_ ? value_(*button()) : QString(); }

QStringList ButtonAccessible::actionNames() const { return actions_; }

void ButtonAccessible::doAction(const QString& name) {
    if (actions_.contains(name)) button()->click();
}

QAbstractButton* ButtonAccessible::button() const { return static_cast<QAbstractButton*>(widget()); }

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
