#pragma once

#include <optional>

// Whether the system's application switcher must give way to the claimed
// Command-Tab triggers.
namespace quillet::SwitcherPolicy {

struct Suspension {
    bool commandTab = false;
    bool commandShiftTab = false;
    bool operator==(const Suspension&) const = default;
};

// Nothing means: give the switcher back. While secure input hides the keys
// from the tap, Command-Tab stays with the system unless a hotkey-service
// registration still delivers it.
std::optional<Suspension> decide(bool secureInputActive, bool carbonBacksUpCommandTab, bool claimsCommandTab,
                                 bool claimsCommandShiftTab);

}  // namespace quillet::SwitcherPolicy
