#pragma once

#include <cstdint>

#include <Qt>

namespace quillet::ModifierMaskConversion {

// Event flags (of any keyboard event source) -> hotkey mask. Caps lock, the
// numeric pad and device-dependent bits are dropped.
std::int64_t maskFromEventFlags(std::uint64_t eventFlags);

// Qt's modifiers -> hotkey mask (a separate name: an enum value would
// otherwise pick the event-flags overload), with Super as Command and Alt as Option.
// Fn is invisible to X11, so it never appears here.
std::int64_t maskFromQt(Qt::KeyboardModifiers modifiers);

// The modifier state of an X11 core key event -> hotkey mask, with Super
// (Mod4) as Command and Alt (Mod1) as Option. Caps lock, Num lock and the
// layout group are dropped.
std::int64_t maskFromXState(std::uint32_t coreState);

}  // namespace quillet::ModifierMaskConversion
