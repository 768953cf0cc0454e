/*
 * Passes test events to an installed callback after checking that the tap is enabled and the
 * combination is free. The held combinations are a snapshot, taken at installation and renewed by
 * checkHolders().
 */
#include "platform/fake/FakeKeyboardTap.h"

#include <algorithm>

#include "models/ModifierMaskConversion.h"

namespace quillet {

bool FakeKeyboardTap::install(const std::vector<HotkeyConfig>& combinations, Callback callback) {
    if (!permissionGranted) return false;
    installed_ = true;
    combinations_ = combinations;
    callback_ = std::move(callback);
    // Has to follow the assignment of `combinations_`, which it matches against. Installing does
    // not enable the tap; setEnabled(true) does.
    checkHolders();
    return true;
}

void FakeKeyboardTap::checkHolders() {
    // Rebuilt from nothing, so a hold no longer in `heldByOthers` disappears too.
    held_.clear();
    for (const HotkeyConfig& combination : combinations_)
        if (const auto held = std::ranges::find(heldByOthers, combination, &HeldTrigger::hotkey); held != heldByOthers.end())
            held_.push_back(*held);
}

void FakeKeyboardTap::setEnabled(bool enabled) {
    // Counts every call that enables, even when the tap is enabled already.
    if (enabled) ++enableCount_;
    enabled_ = enabled;
}

void FakeKeyboardTap::uninstall() {
    installed_ = false;
    enabled_ = false;
    combinations_.clear();
    held_.clear();
    callback_ = nullptr;
}

bool FakeKeyboardTap::send(const TapEvent& event) {
    if (!installed_ || !callback_) return false;
    // The system tells even a disabled tap that it was disabled.
    const bool notice = event.type == TapEvent::Type::disabledByTimeout ||
                        event.type == TapEvent::Type::disabledByUserInput;
    if (!enabled_ && !notice) return false;
    // The keys of a combination another program holds go to that program.
    const HotkeyConfig pressed{event.keyCode, ModifierMaskConversion::maskFromEventFlags(event.flags)};
    if (!notice && std::ranges::count(held_, pressed, &HeldTrigger::hotkey)) return false;
    return callback_(event);
}

}  // namespace quillet
