/*
 * Keeps the last published list of held combinations, looks triggers up in it by exact
 * combination, and signals listeners when a newly published list differs.
 */
#include "services/triggers/HeldTriggers.h"

#include <algorithm>

namespace quillet {

HeldTriggers& HeldTriggers::shared() {
    // Allocated once and never deleted, so the reference stays valid even for code that runs
    // during static destruction.
    static HeldTriggers* held = new HeldTriggers;
    return *held;
}

std::optional<TriggerHold> HeldTriggers::holdOf(const HotkeyConfig& hotkey) const {
    // An unassigned trigger has no keys to lose, so it is answered before the search.
    if (!hotkey.isAssigned()) return std::nullopt;
    const auto held = std::ranges::find(combinations_, hotkey, &HeldTrigger::hotkey);
    return held == combinations_.end() ? std::nullopt : std::optional(held->hold);
}

L10nKey HeldTriggers::noteOf(TriggerHold hold) {
    switch (hold) {
    case TriggerHold::combination: break;
    case TriggerHold::superKeyAlone: return L10nKey::triggerHeldBySuperKeyAlone;
    }
    return L10nKey::triggerHeldElsewhere;
}

void HeldTriggers::set(std::vector<HeldTrigger> combinations) {
    if (combinations == combinations_) return;
    combinations_ = std::move(combinations);
    emit changed();
}

}  // namespace quillet
