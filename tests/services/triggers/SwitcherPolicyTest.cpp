/*
 * Walks every combination of the first two inputs of decide with the last two fixed at true and
 * false, then makes one call with those two exchanged.
 */
#include "services/triggers/SwitcherPolicy.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using SwitcherPolicy::Suspension;

TEST(SwitcherPolicyTest, SecureInputGivesTheSwitcherBackUnlessTheHotkeyServiceBacksItUp) {
    struct Case {
        bool secureInput;
        bool backup;
        std::optional<Suspension> decision;
    };
    const Case cases[]{
        {false, false, Suspension{true, false}},
        {false, true, Suspension{true, false}},
        {true, false, std::nullopt},
        {true, true, Suspension{true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SwitcherPolicy::decide(c.secureInput, c.backup, true, false), c.decision)
            << c.secureInput << c.backup;
    // With the last two arguments exchanged, the expected fields are exchanged too: {true, false}
    // becomes {false, true}.
    EXPECT_EQ(SwitcherPolicy::decide(false, false, false, true), (Suspension{false, true}));
}

}  // namespace
}  // namespace quillet
