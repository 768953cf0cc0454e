/*
 * Answers nothing only while secure input is active without the Carbon backup; otherwise passes
 * both claims through, even when both are false.
 */
#include "services/triggers/SwitcherPolicy.h"

namespace quillet::SwitcherPolicy {

std::optional<Suspension> decide(bool secureInputActive, bool carbonBacksUpCommandTab, bool claimsCommandTab,
                                 bool claimsCommandShiftTab) {
    if (secureInputActive && !carbonBacksUpCommandTab) return std::nullopt;
    return Suspension{claimsCommandTab, claimsCommandShiftTab};
}

}  // namespace quillet::SwitcherPolicy
