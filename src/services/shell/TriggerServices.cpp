#include "services/shell/TriggerServices.h"

#include "platform/Platform.h"

namespace quillet {

HotkeyManagerTriggers::HotkeyManagerTriggers(const Platform& platform, TriggerSuspension& suspension,
                                             HeldTriggers& held)
    : manager_(platform.hotkeys, platform.keyboardTap, platform.scheduler), suspension_(suspension), held_(held) {
    // Weakly: a later owner of the service may have set its own meanwhile.
    platform.hotkeys->onKeyHoldersChanged = [this, alive = std::weak_ptr<int>(lifetime_)] {
        if (alive.lock()) checkHolders();
    };
    manager_.onHotkeyPressed = [this](const std::vector<std::uint32_t>& indices) {
        if (onHotkeyPressed) onHotkeyPressed(indices);
    };
    manager_.onHotkeyReleased = [this](const std::vector<std::uint32_t>& indices) {
        if (onHotkeyReleased) onHotkeyReleased(indices);
    };
    // Suspended triggers give up their key grabs too, not only their reports.
    QObject::connect(&suspension_, &TriggerSuspension::suspendedChanged, &suspensionWatch_, [this](bool suspended) {
        // What is held stays published meanwhile: it has not been tried.
        if (suspended) manager_.unregisterAll();
        else if (registeredMenus_) registerMenus(*registeredMenus_);
    });
}

void HotkeyManagerTriggers::registerAll(const std::vector<Orbik>& menus) {
    registeredMenus_ = menus;
    if (!suspension_.isSuspended()) registerMenus(menus);
}

void HotkeyManagerTriggers::registerMenus(const std::vector<Orbik>& menus) {
    manager_.registerAll(menus);
    held_.set(manager_.heldElsewhere());
}

void HotkeyManagerTriggers::unregisterAll() {
    registeredMenus_.reset();
    manager_.unregisterAll();
}

void HotkeyManagerTriggers::checkHolders() {
    // Nothing is registered meanwhile; the registration that ends it looks.
    if (suspension_.isSuspended()) return;
    manager_.checkHolders();
    held_.set(manager_.heldElsewhere());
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
