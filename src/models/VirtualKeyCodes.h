#pragma once

#include <cstdint>
#include <optional>

// config.json numbers keys by their place on the keyboard, whatever the
// layout (0 is the key of A on a US keyboard, 48 Tab, 49 Space, 122 F1);
// X11 and evdev number them by their kernel code (X keycode = evdev + 8).
// This is the one table between the two.
namespace quillet::VirtualKeyCodes {

inline constexpr int xKeycodeOffset = 8;

std::optional<int> toEvdev(std::int64_t virtualKeyCode);
std::optional<std::int64_t> fromEvdev(int evdevCode);

inline std::optional<int> toXKeycode(std::int64_t virtualKeyCode) {
    if (auto evdev = toEvdev(virtualKeyCode)) return *evdev + xKeycodeOffset;
    return std::nullopt;
}

inline std::optional<std::int64_t> fromXKeycode(int xKeycode) { return fromEvdev(xKeycode - xKeycodeOffset); }

}  // namespace quillet::VirtualKeyCodes
