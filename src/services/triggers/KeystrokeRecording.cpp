/*
 * Turns a captured key into the key code and event flags to send, settling first whether Fn
 * counts.
 */
#include "services/triggers/KeystrokeRecording.h"

#include "models/HotkeyConfig.h"
#include "models/ModifierMasks.h"

namespace quillet::KeystrokeRecording {
namespace {

std::int64_t arrowForFn(std::int64_t keyCode) {
    switch (keyCode) {
    case 115: return 123;  // Home -> Left
    case 116: return 126;  // Page Up -> Up
    case 119: return 124;  // End -> Right
    case 121: return 125;  // Page Down -> Down
    default: return keyCode;
    }
}

}  // namespace

Keystroke fromCapture(const CapturedKey& key) {
    std::int64_t mask = key.carbonModifiers;
    std::int64_t keyCode = key.keyCode;
    if (HotkeyConfig::isArrowKey(keyCode) && !key.fnHeld) mask &= ~HotkeyMask::function;
    if (key.fnHeld) {
        // Home with Fn held (115) becomes Left (123) with the function bit; Left without Fn loses
        // that bit.
        mask |= HotkeyMask::function;
        keyCode = arrowForFn(keyCode);
    }
    // Converted last, because the edits above work on the hotkey mask.
    return {keyCode, HotkeyConfig::cgEventModifiers(mask)};
}

}  // namespace quillet::KeystrokeRecording
