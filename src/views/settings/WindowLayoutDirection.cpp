/*
 * Keeps one window, and the windows opened from it, in the direction of the interface language.
 * Each change of language goes through apply() to the windows that exist; the event filter on the
 * application catches those polished later. The object is the window's child, so the connection
 * and the filter end with it.
 */
#include "views/settings/WindowLayoutDirection.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "services/l10n/AppLanguageDisplay.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet {

WindowLayoutDirection* WindowLayoutDirection::follow(QWidget* window, LocalizationStore& localizer) {
    return new WindowLayoutDirection(window, localizer);
}

WindowLayoutDirection::WindowLayoutDirection(QWidget* window, LocalizationStore& localizer)
    : QObject(window), window_(window), localizer_(localizer) {
    apply();
    connect(&localizer_, &LocalizationStore::languageChanged, this, &WindowLayoutDirection::apply);
    // A window opened later takes the direction when it is first polished,
    // before its layout runs.
    qApp->installEventFilter(this);
}

void WindowLayoutDirection::apply() {
    const Qt::LayoutDirection direction = AppLanguageDisplay::layoutDirection(localizer_.language());
    window_->setLayoutDirection(direction);
    for (QWidget* other : QApplication::topLevelWidgets())
        if (isOpenedFrom(other)) other->setLayoutDirection(direction);
}

bool WindowLayoutDirection::isOpenedFrom(const QWidget* other) const {
    if (other == window_) return false;
    // A parent may be a widget deep inside its window, so each step goes to that window and on to
    // its own parent: a menu opened from a sheet of window_ is found on the second step.
    for (const QWidget* owner = other->parentWidget(); owner; owner = owner->window()->parentWidget())
        if (owner->window() == window_) return true;
    return false;
}

bool WindowLayoutDirection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && isOpenedFrom(widget))
            widget->setLayoutDirection(window_->layoutDirection());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
