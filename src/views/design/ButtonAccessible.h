#pragma once

#include <functional>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

class QAbstractButton;

namespace quillet {

// What a screen reader hears of a button that draws itself as something
// else (a switch, a list's row, a tab): the role its owner gives, the states
// its owner adds, and actions that each click it as a click would.
class ButtonAccessible final : public QAccessibleWidget {
public:
    using States = std::function<void(const QAbstractButton&, QAccessible::State&)>;

    ButtonAccessible(QAbstractButton* button, QAccessible::Role role, States states,
                     QStringList actions = {pressAction()});

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button() const;

    States states_;
    QStringList actions_;
};

}  // namespace quillet
