#include "platform/fake/FakeKeyboardTap.h"

namespace quillet {

bool FakeKeyboardTap::install(const std::vector<HotkeyConfig>& combinations, Callback callback) {
    if (!permissionGranted) return false;
    installed_ = true;
    combinations_ = combinations;
    callback_ = std::move(callback);
    return true;
}

void FakeKeyboardTap::setEnabled(bool enabled) {
    if (enabled) ++enableCount_;
    enabled_ = enabled;
}

void FakeKeyboardTap::uninstall() {
    installed_ = false;
    enabled_ = false;
    combinations_.clear();
    callback_ = nullptr;
}

bool FakeKeyboardTap::send(const TapEvent& event) {
    if (!installed_ || !callback_) return false;
    // The system tells even a disabled tap that it was disabled.
    const bool notice = event.type == TapEvent::Type::disabledByTimeout ||
                        event.type == TapEvent::Type::disabledByUserInput;
    if (!enabled_ && !notice) return false;
    return callback_(event);
}

}  // namespace quillet
