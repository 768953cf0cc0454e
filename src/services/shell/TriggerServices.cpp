#include "services/shell/TriggerServices.h"

#include "platform/Platform.h"

namespace quillet {

HotkeyManagerTriggers::HotkeyManagerTriggers(const Platform& platform, TriggerSuspension& suspension)
    : manager_(platform.hotkeys, platform.keyboardTap, platform.scheduler), suspension_(suspension) {
    manager_.onHotkeyPressed = [this](const std::vector<std::uint32_t>& indices) {
        if (onHotkeyPressed) onHotkeyPressed(indices);
    };
    manager_.onHotkeyReleased = [this](const std::vector<std::uint32_t>& indices) {
        if (onHotkeyReleased) onHotkeyReleased(indices);
    };
    // Suspended triggers give up their key grabs too, not only their reports.
    QObject::connect(&suspension_, &TriggerSuspension::suspendedChanged, &suspensionWatch_, [this](bool suspended) {
        if (suspended) manager_.unregisterAll();
        else if (registeredMenus_) manager_.registerAll(*registeredMenus_);
    });
}

void HotkeyManagerTriggers::registerAll(const std::vector<Orbik>& menus) {
    registeredMenus_ = menus;
    if (!suspension_.isSuspended()) manager_.registerAll(menus);
}

void HotkeyManagerTriggers::unregisterAll() {
    registeredMenus_.reset();
    manager_.unregisterAll();
}

bool HotkeyManagerTriggers::tapInstalledButDeaf() const {
    const KeyboardTapTriggers* tap = manager_.keyboardTapTriggers();
    return tap && tap->isInstalled() && !tap->deliversKeyEvents();
}

TrackpadMonitorTriggers::TrackpadMonitorTriggers(const Platform& platform)
    : monitor_(platform.touchSource, platform.scheduler) {
    monitor_.onTap = [this](int fingerCount) {
        if (onTap) onTap(fingerCount);
    };
}

void TrackpadMonitorTriggers::start(const std::set<int>& fingerCounts) { monitor_.start(fingerCounts); }

void TrackpadMonitorTriggers::stop() { monitor_.stop(); }

}  // namespace quillet
