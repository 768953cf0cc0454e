#include "services/triggers/ShortcutCapture.h"

#include "models/ModifierMaskConversion.h"
#include "models/HotkeyConfig.h"
#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"
#include "services/triggers/TriggerRules.h"

namespace quillet {
namespace {

constexpr std::int64_t escapeKeyCode = 53;

// Super, Shift, Caps Lock, Alt and Control, left and right: keys that
// only change the modifiers and never end a recording.
bool isModifierKey(std::int64_t keyCode) { return keyCode >= 54 && keyCode <= 62; }

// The hotkey mask bit a modifier key holds down; none for Caps Lock and
// every other key.
std::int64_t maskOfModifierKey(std::int64_t keyCode) {
    switch (keyCode) {
    case 54:
    case 55: return HotkeyMask::command;
    case 56:
    case 60: return HotkeyMask::shift;
    case 58:
    case 61: return HotkeyMask::option;
    case 59:
    case 62: return HotkeyMask::control;
    default: return 0;
    }
}

}  // namespace

RecordingKeyOutcome readRecordingKey(const RecordingKeyEvent& event, FnGlobeRecordingState& fnState,
                                     RecordingTabKeys tabKeys) {
    using Kind = RecordingKeyOutcome::Kind;
    const bool press = event.type == RecordingKeyEvent::Type::press;
    const auto keyCode = VirtualKeyCodes::fromXKeycode(static_cast<int>(event.xKeycode));
    if (!keyCode) return {press ? Kind::refuse : Kind::swallow, {}};
    if (*keyCode == HotkeyConfig::fnKeyCode) {
        fnState.modifierDown = press;
        return {Kind::passOn, {}};
    }
    if (isModifierKey(*keyCode)) return {Kind::passOn, {}};
    if (!press) return {Kind::swallow, {}};
    if (*keyCode == escapeKeyCode) return {Kind::escape, {}};
    const std::int64_t mask = ModifierMaskConversion::maskFromXState(event.coreState);
    if (tabKeys == RecordingTabKeys::walkFocus && *keyCode == TriggerRules::tabKeyCode &&
        (mask & ~HotkeyMask::shift) == 0 && !fnState.modifierDown)
        return {Kind::moveFocus, {}};
    return {Kind::capture, {*keyCode, mask, fnState.modifierDown}};
}

CapturedKeysRelease::CapturedKeysRelease(const CapturedKey& key)
    : keyCode_(key.keyCode),
      modifiers_(key.carbonModifiers & ~HotkeyMask::function),
      heldModifiers_(key.carbonModifiers & ~HotkeyMask::function) {}

void CapturedKeysRelease::read(const RecordingKeyEvent& event) {
    const bool press = event.type == RecordingKeyEvent::Type::press;
    const auto keyCode = VirtualKeyCodes::fromXKeycode(static_cast<int>(event.xKeycode));
    if (keyCode == keyCode_) keyDown_ = press;
    // The event's state is the one before it: a modifier key's own move
    // comes on top.
    const std::int64_t own = keyCode ? maskOfModifierKey(*keyCode) : 0;
    std::int64_t held = ModifierMaskConversion::maskFromXState(event.coreState);
    held = press ? held | own : held & ~own;
    heldModifiers_ = held & modifiers_;
}

bool CapturedKeysRelease::isOfCapturedKey(const RecordingKeyEvent& event) const {
    return VirtualKeyCodes::fromXKeycode(static_cast<int>(event.xKeycode)) == keyCode_;
}

}  // namespace quillet
