#pragma once

#include "models/HotkeyConfig.h"

namespace quillet {

// What another program holds that keeps a trigger's keys from Quillet.
enum class TriggerHold {
    // The combination itself (a window manager's own binding).
    combination,
    // The Super key alone (an overview or start-menu key): its grab takes
    // the whole keyboard as Super goes down, so every combination with Super
    // is lost, not only this one.
    superKeyAlone,
};

// A trigger another program holds, and how.
struct HeldTrigger {
    HotkeyConfig hotkey;
    TriggerHold hold = TriggerHold::combination;

    bool operator==(const HeldTrigger&) const = default;
};

}  // namespace quillet
