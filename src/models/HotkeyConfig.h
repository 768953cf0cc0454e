#pragma once

#include <array>
#include <cstdint>

#include <QString>
#include <QStringList>

#include "models/AppLanguage.h"
#include "models/json/JsonFwd.h"

namespace quillet {

// A keyboard trigger: a virtual key code (negative = none) and a hotkey mask
// (see HotkeyMask). The bare Fn/Globe key is code 63 with mask 0.
struct HotkeyConfig {
    std::int64_t keyCode = -1;
    std::int64_t carbonModifiers = 0;

    bool operator==(const HotkeyConfig&) const = default;

    // A key is set: the menu has a hotkey.
    bool isAssigned() const { return keyCode >= 0; }
    // The Fn/Globe key pressed alone, which only a keyboard tap can see.
    bool isBareFn() const { return keyCode == fnKeyCode && carbonModifiers == 0; }
    // An assigned trigger on the Fn/Globe key, alone or as a modifier.
    bool usesFnKey() const;

    static constexpr std::int64_t fnKeyCode = 63;
    // Arrow keys arrive with the Fn bit set even when Fn is not held.
    static constexpr std::array<std::int64_t, 4> arrowKeyVirtualCodes{123, 124, 125, 126};
    static bool isArrowKey(std::int64_t keyCode);

    static HotkeyConfig fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;

    // Keys are named as on a PC keyboard, the command bit as Super; stored
    // codes and masks stay those of the former platform.
    // "Ctrl + Alt + Space"; the no-hotkey text when keyCode is negative.
    QString displayString(AppLanguage language) const;
    // The compact form for fields and labels, "Ctrl+Alt+Space"; empty when
    // keyCode is negative.
    QString glyphString() const;

    // "Ctrl", "Alt", "Shift", "Super", "Fn" for the modifiers that are set,
    // in the order Linux desktops write them.
    static QStringList modifierNames(bool control, bool option, bool shift, bool command, bool function);
    // The key's name, or "Key" followed by the code when it has none.
    static QString keyCodeToString(std::int64_t keyCode);
    // The written-out form of a keystroke action (event flags, not a mask).
    static QString keystrokeDisplayString(std::int64_t keyCode, std::int64_t modifiers, AppLanguage language);
    // Hotkey mask -> event flags; bits outside the five modifiers are dropped.
    static std::int64_t cgEventModifiers(std::int64_t hotkeyMask);
    // "Не назначено" in Russian, "Unassigned" in every other language.
    static QString unassignedText(AppLanguage language);
};

}  // namespace quillet
