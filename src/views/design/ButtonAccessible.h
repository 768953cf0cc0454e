#pragma once

#include <functional>

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QColor>
#include <QStringList>

#include "views/design/AccessibleValueText.h"

namespace quillet {

// What a screen reader hears of a button that draws itself as something
// else (a switch, a list's row, a tab, a colour well): the role its owner
// gives, the states its owner adds, the value its owner reads out, actions
// that each click it as a click would, and the menu it opened, under it.
class ButtonAccessible final : public QAccessibleWidget, public AccessibleValueText {
public:
    using States = std::function<void(const QAbstractButton&, QAccessible::State&)>;
    using Value = std::function<QString(const QAbstractButton&)>;
    // The pop-up the button has open, if any. A pop-up is a window of its
    // own, which the application does not list: a screen reader finds it,
    // and its entries, only here.
    using OpenPopup = std::function<QWidget*(const QAbstractButton&)>;

    ButtonAccessible(QAbstractButton* button, QAccessible::Role role, States states,
                     QStringList actions = {pressAction()}, Value value = nullptr, OpenPopup popup = nullptr);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    using AccessibleValueText::text;
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString valueText() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button() const;

    QWidget* openPopup() const;

    States states_;
    QStringList actions_;
    Value value_;
    OpenPopup popup_;
};

// Makes every `Well`, a button with a colour(), a colour well to a screen
// reader: a button whose value is the colour as the colour dialog writes it
// ("#ff9500"). Once is enough.
template <typename Well>
void installColourWellAccessible() {
    static const bool installed =
        (QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
             if (className != QLatin1String(Well::staticMetaObject.className())) return nullptr;
             return new ButtonAccessible(static_cast<Well*>(object), QAccessible::Button, nullptr,
                                         {QAccessibleActionInterface::pressAction()}, [](const QAbstractButton& well) {
                                             return static_cast<const Well&>(well).colour().name(QColor::HexRgb);
                                         });
         }),
         true);
    Q_UNUSED(installed);
}

// Makes every checkable `Button` (one whose checked state shows a choice)
// heard as `role`, checked while it is, and clicked by its toggle and press
// actions, as a user clicks it. Qt's own interface toggles such a button
// without a click, which changes only what it shows: the choice is written
// where the click is heard. A `Button` that is not checkable keeps Qt's
// interface. Once is enough; a subclass with a factory of its own installs
// it later, and so is asked first.
template <typename Button, QAccessible::Role role = QAccessible::CheckBox>
void installCheckableButtonAccessible() {
    static const bool installed =
        (QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
             auto* button = dynamic_cast<Button*>(object);
             // Asked at the button's own class, before Qt's factory answers
             // for a class further up.
             if (!button || !button->isCheckable() || className != QLatin1String(object->metaObject()->className()))
                 return nullptr;
             return new ButtonAccessible(
                 button, role,
                 [](const QAbstractButton& control, QAccessible::State& state) {
                     state.checkable = true;
                     state.checked = control.isChecked();
                 },
                 {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()});
         }),
         true);
    Q_UNUSED(installed);
}

// Tells a screen reader, when one listens, that the states set in `changed`
// of `control` changed.
void announceStateChange(QObject* control, QAccessible::State changed);

// Tells a screen reader, when one listens, that the item `control` of a list
// was selected or deselected, as Qt's own lists do: the AT-SPI bridge hands
// such an event on as the item's "selected" state, where it passes a change
// of that state over in silence.
void announceSelection(QObject* control, bool selected);

}  // namespace quillet
