#include "platform/x11/X11KeyboardTap.h"

#include "models/VirtualKeyCodes.h"
#include "logging/PieLog.h"

namespace quillet {

namespace {
constexpr int tapListenerOrder = 0;
}  // namespace

X11KeyboardTap::X11KeyboardTap(std::shared_ptr<X11KeyGrabs> grabs) : grabs_(std::move(grabs)) {}

X11KeyboardTap::~X11KeyboardTap() { uninstall(); }

bool X11KeyboardTap::install(const std::vector<HotkeyConfig>& combinations, Callback callback) {
    uninstall();
    if (!grabs_->hasDisplay()) return false;
    for (const auto& combination : combinations) {
        const auto modifiers = X11KeyGrabs::modifiersOf(combination.carbonModifiers);
        const auto xKeycode = VirtualKeyCodes::toXKeycode(combination.keyCode);
        if (!modifiers || !xKeycode || (combination.usesFnKey() && !seesFnKey())) {
            qCInfo(PieLog::hotkey(), "%s cannot be seen on X11; its menus need another trigger",
                   qPrintable(combination.displayString(AppLanguage::english)));
            continue;
        }
        if (!grabs_->grab(*xKeycode, *modifiers)) {
            // Usually the window manager's own window switcher.
            qCWarning(PieLog::hotkey(), "%s is held by another program; not claimed",
                      qPrintable(combination.displayString(AppLanguage::english)));
            continue;
        }
        grabbed_.emplace_back(*xKeycode, *modifiers);
    }
    callback_ = std::move(callback);
    listener_ = grabs_->addListener(tapListenerOrder, [this](const X11KeyGrabs::KeyEvent& event) { return handle(event); });
    installed_ = true;
    return true;
}

void X11KeyboardTap::uninstall() {
    if (!installed_) return;
    grabs_->removeListener(listener_);
    for (const auto& [xKeycode, modifiers] : grabbed_) grabs_->ungrab(xKeycode, modifiers);
    grabbed_.clear();
    callback_ = nullptr;
    installed_ = false;
    enabled_ = false;
}

bool X11KeyboardTap::handle(const X11KeyGrabs::KeyEvent& event) {
    if (!enabled_ || !callback_) return false;
    const auto keyCode = VirtualKeyCodes::fromXKeycode(event.xKeycode);
    if (!keyCode) return false;
    return callback_({event.press ? TapEvent::Type::keyDown : TapEvent::Type::keyUp, *keyCode,
                      X11KeyGrabs::eventFlagsOf(event.modifiers)});
}

}  // namespace quillet
