#include "views/settings/SidebarListAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

#include "views/design/DSPlainButton.h"
#include "views/settings/SidebarRow.h"

namespace quillet {

namespace {

const char* const listProperty = "quilletSidebarList";

class RowAccessible final : public QAccessibleWidget {
public:
    explicit RowAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::ListItem) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        const auto* row = qobject_cast<const SidebarRow*>(widget()->parentWidget());
        state.selected = row && row->isSelected();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<QAbstractButton*>(widget())->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String(DSPlainButton::staticMetaObject.className()) &&
        qobject_cast<SidebarRow*>(widget->parentWidget()))
        return new RowAccessible(static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("QWidget") && widget->property(listProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::List);
    return nullptr;
}

}  // namespace

void SidebarListAccessible::install() {
    static const bool installed = (QAccessible::installFactory(&accessibleFactory), true);
    Q_UNUSED(installed);
}

void SidebarListAccessible::markList(QWidget* list) { list->setProperty(listProperty, true); }

}  // namespace quillet
