#pragma once

#include <cstdint>
#include <set>

// Switches the system's own application switcher (Command-Tab and
// Command-Shift-Tab) off while a menu claims those keys, and remembers what it
// switched off so that exactly that is given back. Main thread only.
namespace quillet::NativeAppSwitcher {

inline constexpr std::int32_t commandTabHotkey = 1;
inline constexpr std::int32_t commandShiftTabHotkey = 2;

// Makes the set of switched-off shortcuts equal to the wanted one.
void suspend(bool commandTab, bool commandShiftTab);
// Switches every remembered shortcut on again and forgets them.
void restore();

// The shortcuts currently switched off by this program.
const std::set<std::int32_t>& disabledKeys();

}  // namespace quillet::NativeAppSwitcher
