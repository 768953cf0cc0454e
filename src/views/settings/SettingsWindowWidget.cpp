#include "views/settings/SettingsWindowWidget.h"

namespace quillet {

SettingsWindowWidget::SettingsWindowWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

void SettingsWindowWidget::releaseNativeWindow() {
    if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
    // The widgets and all they hold stay; only the native window and its
    // backing store go.
    destroy();
}

}  // namespace quillet
