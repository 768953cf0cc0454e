#include "views/settings/SidebarListAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

#include "views/design/ButtonAccessible.h"
#include "views/design/DSPlainButton.h"
#include "views/settings/SidebarPreferencesBar.h"
#include "views/settings/SidebarRow.h"

namespace quillet {

namespace {

const char* const listProperty = "quilletSidebarList";

// A button of the sidebar that is selected while what it opens is shown,
// as its holder says.
template <typename Holder>
QAccessibleInterface* selectableButton(QWidget* button, QAccessible::Role role) {
    return new ButtonAccessible(static_cast<QAbstractButton*>(button), role,
                                [](const QAbstractButton& control, QAccessible::State& state) {
                                    state.selectable = true;
                                    const auto* holder = qobject_cast<const Holder*>(control.parentWidget());
                                    state.selected = holder && holder->isSelected();
                                });
}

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
    if (className == QLatin1String("QWidget") && widget->property(listProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::List);
    return nullptr;
}

}  // namespace

void SidebarListAccessible::install() {
    static const bool installed = (QAccessible::installFactory(&sidebarAccessibleFactory), true);
    Q_UNUSED(installed);
}

void SidebarListAccessible::markList(QWidget* list) { list->setProperty(listProperty, true); }

}  // namespace quillet
