#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "models/HotkeyConfig.h"
#include "services/triggers/ShortcutCapture.h"

// What the trigger recorder makes of a recorded key and of its presets menu.
// Every combination is accepted as it is: a plain key, Return or Tab are as
// valid as a chord, and no other menu is consulted.
namespace quillet::HotkeyRecording {

inline constexpr HotkeyConfig unassigned{-1, 0};

// The trigger of a captured key. Arrow keys carry the Fn bit exactly when
// Fn/Globe was held, whatever the event said; other keys gain it when Fn/Globe
// was held and otherwise keep the mask as read.
HotkeyConfig fromCapture(const CapturedKey& key);

// The combinations a recording cannot catch because the desktop keeps them:
// Command-Tab and Command-Shift-Tab, set as they are.
inline constexpr std::array<HotkeyConfig, 2> switcherPresets{{{48, 0x100}, {48, 0x300}}};

// The keys of the presets menu, in menu order: the bare Fn/Globe key, Tab and
// F1 to F12.
inline constexpr std::array<std::int64_t, 14> keyPresets{63, 48, 122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111};

// The key presets offered where the Fn/Globe key is seen or not: a trigger
// on a key that never arrives would do nothing.
std::vector<std::int64_t> offeredKeyPresets(bool seesFnKey);

// A trigger that can never fire here: it uses the Fn/Globe key, which is not seen.
bool cannotWorkHere(const HotkeyConfig& hotkey, bool seesFnKey);

// Choosing a key preset: the key changes and an assigned trigger keeps its
// modifiers; an unassigned one gets none.
HotkeyConfig applyingKeyPreset(const HotkeyConfig& current, std::int64_t keyCode);

}  // namespace quillet::HotkeyRecording
