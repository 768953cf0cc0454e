#include "views/settings/SettingsWindowWidget.h"

namespace quillet {

SettingsWindowWidget::SettingsWindowWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

void SettingsWindowWidget::releaseNativeWindow() {
    if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
    // The widgets and all they hold stay; only the native window and its
    // backing store go.
    destroy();
}

void SettingsWindowWidget::forgetDestroyedNativeWindow() {
    if (!testAttribute(Qt::WA_WState_Created)) return;
    // First the native window, which takes nothing to the display but its
    // end: hidden before, the widget would ask to unmap a window the display
    // no longer has.
    destroy();
    hide();
}

}  // namespace quillet
