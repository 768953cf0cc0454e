#include "services/triggers/StandaloneFnState.h"

#include "models/HotkeyConfig.h"
#include "models/ModifierMasks.h"

namespace quillet {

StandaloneFnState::Outcome StandaloneFnState::handle(std::int64_t keyCode, std::uint64_t flags) {
    constexpr std::uint64_t otherModifiers =
        EventFlags::shift | EventFlags::control | EventFlags::option | EventFlags::command;
    const bool fnHeld = (flags & EventFlags::secondaryFn) != 0;
    // Some keyboards report Fn changes under another key code; the flags alone
    // tell them apart from chords that merely carry the Fn flag.
    const bool isFnChange = keyCode == HotkeyConfig::fnKeyCode || (fnHeld && (flags & otherModifiers) == 0);
    if (!isFnChange) return {};

    if (!fnHeld) {
        if (!down_) return {};
        down_ = false;
        return {true, Report::released};
    }
    if (down_) return {true, Report::none};
    down_ = true;
    return {true, Report::pressed};
}

}  // namespace quillet
