/*
 * Builds triggers from captured keys and chosen presets, and tells which of them depend on an
 * Fn/Globe key that is not seen.
 */
#include "services/triggers/HotkeyRecording.h"

#include "models/ModifierMasks.h"

namespace quillet::HotkeyRecording {

HotkeyConfig fromCapture(const CapturedKey& key) {
    std::int64_t mask = key.carbonModifiers;
    if (key.fnHeld) mask |= HotkeyMask::function;
    else if (HotkeyConfig::isArrowKey(key.keyCode)) mask &= ~HotkeyMask::function;
    return {key.keyCode, mask};
}

std::vector<std::int64_t> offeredKeyPresets(bool seesFnKey) {
    std::vector<std::int64_t> offered;
    for (const std::int64_t keyCode : keyPresets)
        if (seesFnKey || keyCode != HotkeyConfig::fnKeyCode) offered.push_back(keyCode);
    return offered;
}

bool cannotWorkHere(const HotkeyConfig& hotkey, bool seesFnKey) { return hotkey.usesFnKey() && !seesFnKey; }

HotkeyConfig applyingKeyPreset(const HotkeyConfig& current, std::int64_t keyCode) {
    // Choosing key 122 turns {48, 0x100} into {122, 0x100}, and the unassigned {-1, 0} into {122,
    // 0}.
    return {keyCode, current.isAssigned() ? current.carbonModifiers : 0};
}

}  // namespace quillet::HotkeyRecording
