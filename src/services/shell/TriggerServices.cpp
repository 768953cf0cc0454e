#include "services/shell/TriggerServices.h"

#include "platform/Platform.h"

namespace quillet {

HotkeyManagerTriggers::HotkeyManagerTriggers(const Platform& platform)
    : manager_(platform.hotkeys, platform.keyboardTap, platform.scheduler) {
    manager_.onHotkeyPressed = [this](const std::vector<std::uint32_t>& indices) {
        if (onHotkeyPressed) onHotkeyPressed(indices);
    };
    manager_.onHotkeyReleased = [this](const std::vector<std::uint32_t>& indices) {
        if (onHotkeyReleased) onHotkeyReleased(indices);
    };
}

void HotkeyManagerTriggers::registerAll(const std::vector<Orbik>& menus) { manager_.registerAll(menus); }

void HotkeyManagerTriggers::unregisterAll() { manager_.unregisterAll(); }

bool HotkeyManagerTriggers::tapInstalledButDeaf() const {
    const HotkeyHIDTap* tap = manager_.hidTap();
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
