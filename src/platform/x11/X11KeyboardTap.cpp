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
        const Grab grab{combination, *xKeycode, *modifiers};
        switch (grabs_->grab(grab.xKeycode, grab.modifiers)) {
        case X11KeyGrabs::GrabResult::grabbed:
            grabbed_.push_back(grab);
            break;
        case X11KeyGrabs::GrabResult::heldElsewhere:
            // Usually the window manager's own window switcher. The hotkey
            // manager logs it with the menus it keeps from opening.
            held_.push_back(grab);
            break;
        case X11KeyGrabs::GrabResult::failed:
            qCWarning(PieLog::hotkey(), "%s cannot be grabbed here; not claimed",
                      qPrintable(combination.displayString(AppLanguage::english)));
            break;
        }
    }
    callback_ = std::move(callback);
    listener_ = grabs_->addListener(tapListenerOrder, [this](const X11KeyGrabs::KeyEvent& event) { return handle(event); });
    installed_ = true;
    return true;
}

std::vector<HotkeyConfig> X11KeyboardTap::heldElsewhere() const {
    std::vector<HotkeyConfig> combinations;
    for (const Grab& grab : held_) combinations.push_back(grab.combination);
    return combinations;
}

void X11KeyboardTap::claimHeld() {
    std::erase_if(held_, [this](const Grab& grab) {
        switch (grabs_->grab(grab.xKeycode, grab.modifiers)) {
        case X11KeyGrabs::GrabResult::grabbed:
            grabbed_.push_back(grab);
            return true;
        case X11KeyGrabs::GrabResult::heldElsewhere: return false;
        case X11KeyGrabs::GrabResult::failed: return true;
        }
        return false;
    });
}

void X11KeyboardTap::uninstall() {
    if (!installed_) return;
    grabs_->removeListener(listener_);
    for (const Grab& grab : grabbed_) grabs_->ungrab(grab.xKeycode, grab.modifiers);
    grabbed_.clear();
    held_.clear();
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
