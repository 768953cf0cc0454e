#pragma once

#include <cstdint>

#include "services/triggers/ShortcutCapture.h"

// What the keystroke recorder makes of a recorded key: the key code and the
// event flags a keystroke item sends.
namespace quillet::KeystrokeRecording {

struct Keystroke {
    std::int64_t keyCode = 0;
    std::int64_t modifiers = 0;  // event flags, not a hotkey mask

    bool operator==(const Keystroke&) const = default;
};

// Arrow keys carry Fn only when Fn/Globe was held. With Fn/Globe held, Home,
// Page Up, End and Page Down become the arrow keys they are on a compact
// keyboard (Left, Up, Right, Down); Forward Delete and every other key stay.
Keystroke fromCapture(const CapturedKey& key);

// Key code 0 without modifiers is shown as no keystroke, though it is the A key.
inline bool isEmpty(std::int64_t keyCode, std::int64_t modifiers) { return keyCode == 0 && modifiers == 0; }

}  // namespace quillet::KeystrokeRecording
