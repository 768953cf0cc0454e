/*
 * Describes the settings sidebar to assistive technology through a Qt accessibility factory. Once
 * installed, the factory gives sidebar buttons a role and a selected state, and gives the list an
 * interface whose children match the plan's entries index for index. A child is the made widget's
 * own interface, or else a described row held by rows_, which is pruned whenever the plan changes.
 */
#include "views/settings/SidebarListAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

#include "views/design/ButtonAccessible.h"
#include "views/design/DSPlainButton.h"
#include "views/settings/SidebarList.h"
#include "views/settings/SidebarPreferencesBar.h"
#include "views/settings/SidebarRow.h"
#include "views/settings/SidebarVirtualRowAccessible.h"

namespace quillet {

namespace {

// A button of the sidebar that is selected while what it opens is shown,
// as its holder says.
template <typename Holder>
QAccessibleInterface* selectableButton(QWidget* button, QAccessible::Role role) {
    // The cast is unchecked, so the caller must know the widget is a button; the factory goes by
    // its class name. A button whose parent is no Holder reads as not selected.
    return new ButtonAccessible(static_cast<QAbstractButton*>(button), role,
                                [](const QAbstractButton& control, QAccessible::State& state) {
                                    state.selectable = true;
                                    const auto* holder = qobject_cast<const Holder*>(control.parentWidget());
                                    state.selected = holder && holder->isSelected();
                                });
}

// The list: its entries in the order they stand, a menu's row described
// when the list has not made it.
class SidebarListInterface final : public QAccessibleWidget {
public:
    explicit SidebarListInterface(SidebarList* list) : QAccessibleWidget(list, QAccessible::List), rows_(list, this) {
        // With the list as context, the connection ends when the list goes; the handle is kept for
        // the other order, since the lambda holds `this`.
        pruning_ = QObject::connect(list, &SidebarList::planChanged, list, [this] { rows_.prune(); });
    }
    // Qt may let go of this interface before the list.
    ~SidebarListInterface() override { QObject::disconnect(pruning_); }

    int childCount() const override { return int(list()->plan().entries().size()); }

    QAccessibleInterface* child(int index) const override {
        const auto& entries = list()->plan().entries();
        if (index < 0 || index >= int(entries.size())) return nullptr;
        // Asked without `make`, so that reading through the list makes no rows.
        if (QWidget* made = list()->widgetAt(std::size_t(index))) return QAccessible::queryAccessibleInterface(made);
        return rows_.part(entries[std::size_t(index)].menuId, SidebarVirtualRowAccessible::Part::row);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (const auto* described = dynamic_cast<const SidebarVirtualRowAccessible*>(child)) {
            // Only the row itself is a child of the list; its other parts have no index here.
            if (described->part() != SidebarVirtualRowAccessible::Part::row) return -1;
            const auto index = list()->plan().indexOfMenu(described->menuId());
            return index ? int(*index) : -1;
        }
        const auto index = list()->indexOf(qobject_cast<const QWidget*>(child->object()));
        return index ? int(*index) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = list()->mapFromGlobal(QPoint(x, y));
        const auto [first, last] = list()->plan().entriesBetween(local.y(), local.y() + 1);
        // The plan narrows the search to a strip one pixel high; entryRect then rules out points
        // in the side insets.
        for (std::size_t i = first; i < last; ++i)
            if (list()->entryRect(i).contains(local)) return child(int(i));
        return nullptr;
    }

private:
    SidebarList* list() const { return static_cast<SidebarList*>(widget()); }

    mutable SidebarVirtualRows rows_;
    QMetaObject::Connection pruning_;
};

// Qt asks for an object's own class name first and then for its bases, so nullptr leaves the
// object to another factory or to a base class's description.
QAccessibleInterface* sidebarAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String(DSPlainButton::staticMetaObject.className())) {
        if (qobject_cast<SidebarRow*>(widget->parentWidget()))
            return selectableButton<SidebarRow>(widget, QAccessible::ListItem);
        // The preferences are a place of their own, not a row of the list.
        if (qobject_cast<SidebarPreferencesBar*>(widget->parentWidget()))
            return selectableButton<SidebarPreferencesBar>(widget, QAccessible::Button);
    }
    if (className == QLatin1String(SidebarList::staticMetaObject.className()))
        return new SidebarListInterface(static_cast<SidebarList*>(widget));
    return nullptr;
}

}  // namespace

void SidebarListAccessible::install() {
    // A local static is initialised once, so each list's constructor may call this; the comma
    // gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(&sidebarAccessibleFactory), true);
    Q_UNUSED(installed);
}

}  // namespace quillet
