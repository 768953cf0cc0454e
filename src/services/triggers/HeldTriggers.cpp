#include "services/triggers/HeldTriggers.h"

#include <algorithm>

namespace quillet {

HeldTriggers& HeldTriggers::shared() {
    static HeldTriggers* held = new HeldTriggers;
    return *held;
}

bool HeldTriggers::holds(const HotkeyConfig& hotkey) const {
    return hotkey.isAssigned() && std::ranges::find(combinations_, hotkey) != combinations_.end();
}

void HeldTriggers::set(std::vector<HotkeyConfig> combinations) {
    if (combinations == combinations_) return;
    combinations_ = std::move(combinations);
    emit changed();
}

}  // namespace quillet
