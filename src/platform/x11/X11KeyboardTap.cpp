/*
 * Claims a list of key combinations through the shared grabs object and passes their key events to
 * one callback while enabled. Each combination that is claimed sits in one list, and each that
 * another client holds sits in a second; a later check moves entries between the two as holders
 * come and go. Events arrive through a listener registered at install, and the callback's answer
 * decides whether a press also freezes the keyboard for the pie.
 */
#include "platform/x11/X11KeyboardTap.h"

#include "logging/PieLog.h"
#include "models/VirtualKeyCodes.h"
#include "platform/PieWindowSystem.h"

namespace quillet {

namespace {
constexpr int tapListenerOrder = 0;
}  // namespace

X11KeyboardTap::X11KeyboardTap(std::shared_ptr<X11KeyGrabs> grabs, std::shared_ptr<PieWindowSystem> pieKeys)
    : grabs_(std::move(grabs)), pieKeys_(std::move(pieKeys)) {}

X11KeyboardTap::~X11KeyboardTap() { uninstall(); }

// Succeeds whenever there is a display, even if no combination could be claimed. Installing over
// an earlier install clears `enabled_`, so it has to be enabled again afterwards.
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
        // The translated keycode and modifiers are stored so that the later ungrab names exactly
        // what was grabbed.
        const Grab grab{combination, *xKeycode, *modifiers};
        const auto result = grabs_->grab(grab.xKeycode, grab.modifiers);
        if (result == X11KeyGrabs::GrabResult::grabbed) {
            grabbed_.push_back(grab);
        } else if (const auto hold = X11KeyGrabs::holdOf(result)) {
            // Usually the window manager's own window switcher. The hotkey
            // manager logs it with the menus it keeps from opening.
            held_.push_back({grab, *hold});
        } else {
            qCWarning(PieLog::hotkey(), "%s cannot be grabbed here; not claimed",
                      qPrintable(combination.displayString(AppLanguage::english)));
        }
    }
    callback_ = std::move(callback);
    listener_ = grabs_->addListener(tapListenerOrder, [this](const X11KeyGrabs::KeyEvent& event) { return handle(event); });
    installed_ = true;
    return true;
}

std::vector<HeldTrigger> X11KeyboardTap::heldElsewhere() const {
    std::vector<HeldTrigger> combinations;
    for (const Held& held : held_) combinations.push_back({held.grab.combination, held.hold});
    return combinations;
}

// With A grabbed and B held, if A turns out to be held elsewhere and B has come free, `grabbed_`
// ends as B and `held_` as A.
void X11KeyboardTap::checkHolders() {
    // Kept apart until the end, or the second pass would at once try to grab again what the first
    // has just given up.
    std::vector<Held> taken;
    std::erase_if(grabbed_, [&](const Grab& grab) {
        const auto hold = X11KeyGrabs::holdOf(grabs_->recheck(grab.xKeycode, grab.modifiers));
        if (!hold) return false;
        // Released here because `uninstall` ungrabs only what is still in `grabbed_`.
        grabs_->ungrab(grab.xKeycode, grab.modifiers);
        taken.push_back({grab, *hold});
        return true;
    });
    std::erase_if(held_, [this](Held& held) {
        const auto result = grabs_->grab(held.grab.xKeycode, held.grab.modifiers);
        if (result == X11KeyGrabs::GrabResult::grabbed) grabbed_.push_back(held.grab);
        const auto hold = X11KeyGrabs::holdOf(result);
        // Still held, but perhaps in another way than before.
        if (hold) held.hold = *hold;
        return !hold;
    });
    held_.insert(held_.end(), taken.begin(), taken.end());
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
    // A key with no counterpart in the virtual key codes never reaches the callback.
    if (!keyCode) return false;
    const std::uint64_t flags = X11KeyGrabs::eventFlagsOf(event.modifiers);
    const bool kept = callback_({event.press ? TapEvent::Type::keyDown : TapEvent::Type::keyUp, *keyCode, flags});
    // Keys typed right after a trigger are the pie's, also before it shows,
    // as they are after a hotkey's.
    if (kept && event.press && !event.repeat && pieKeys_ && pieKeys_->holdKeysForTrigger(*keyCode, flags))
        grabs_->keepKeyboardFrozen();
    return kept;
}

}  // namespace quillet
