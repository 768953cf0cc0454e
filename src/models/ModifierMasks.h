#pragma once

#include <cstdint>

namespace quillet {

// A trigger's mask: the hotkey service's modifier bits plus one for Fn/Globe.
namespace HotkeyMask {
inline constexpr std::int64_t command = 0x100;
inline constexpr std::int64_t shift = 0x200;
inline constexpr std::int64_t option = 0x800;
inline constexpr std::int64_t control = 0x1000;
inline constexpr std::int64_t function = 0x20000;
}  // namespace HotkeyMask

// A keystroke action's modifiers: the flags of keyboard events. Note that
// 0x20000 is shift here but Fn in a hotkey mask.
namespace EventFlags {
inline constexpr std::int64_t shift = 0x20000;
inline constexpr std::int64_t control = 0x40000;
inline constexpr std::int64_t option = 0x80000;
inline constexpr std::int64_t command = 0x100000;
inline constexpr std::int64_t secondaryFn = 0x800000;
}  // namespace EventFlags

// The modifier bits of an X11 core key event's state that a combination uses
// (Mod1 is Alt and Mod4 is Super on every common keymap).
namespace XCoreModifiers {
inline constexpr std::uint32_t shift = 1U << 0;
inline constexpr std::uint32_t control = 1U << 2;
inline constexpr std::uint32_t alt = 1U << 3;
inline constexpr std::uint32_t super = 1U << 6;
}  // namespace XCoreModifiers

}  // namespace quillet
