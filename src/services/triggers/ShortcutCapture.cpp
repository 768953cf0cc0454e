#include "services/triggers/ShortcutCapture.h"

#include "models/CarbonModifiers.h"
#include "models/HotkeyConfig.h"
#include "models/VirtualKeyCodes.h"

namespace quillet {
namespace {

constexpr std::int64_t escapeKeyCode = 53;

// Command, Shift, Caps Lock, Option and Control, left and right: keys that
// only change the modifiers and never end a recording.
bool isModifierKey(std::int64_t keyCode) { return keyCode >= 54 && keyCode <= 62; }

}  // namespace

RecordingKeyOutcome readRecordingKey(const RecordingKeyEvent& event, FnGlobeRecordingState& fnState) {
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
    return {Kind::capture, {*keyCode, CarbonModifiers::carbonFromXState(event.coreState), fnState.modifierDown}};
}

}  // namespace quillet
