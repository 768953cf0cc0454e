#include "views/settings/SidebarListAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

#include "views/design/ButtonAccessible.h"
#include "views/design/DSPlainButton.h"
#include "views/settings/SidebarRow.h"

namespace quillet {

namespace {

const char* const listProperty = "quilletSidebarList";

QAccessibleInterface* sidebarAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String(DSPlainButton::staticMetaObject.className()) &&
        qobject_cast<SidebarRow*>(widget->parentWidget()))
        return new ButtonAccessible(static_cast<QAbstractButton*>(widget), QAccessible::ListItem,
                                    [](const QAbstractButton& button, QAccessible::State& state) {
                                        state.selectable = true;
                                        const auto* row = qobject_cast<const SidebarRow*>(button.parentWidget());
                                        state.selected = row && row->isSelected();
                                    });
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
