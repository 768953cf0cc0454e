#include "views/design/ButtonAccessible.h"

#include <QAbstractButton>

namespace quillet {

ButtonAccessible::ButtonAccessible(QAbstractButton* button, QAccessible::Role role, States states,
                                   QStringList actions)
    : QAccessibleWidget(button, role), states_(std::move(states)), actions_(std::move(actions)) {}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (states_) states_(*button(), state);
    return state;
}

QStringList ButtonAccessible::actionNames() const { return actions_; }

void ButtonAccessible::doAction(const QString& name) {
    if (actions_.contains(name)) button()->click();
}

QAbstractButton* ButtonAccessible::button() const { return static_cast<QAbstractButton*>(widget()); }

}  // namespace quillet
