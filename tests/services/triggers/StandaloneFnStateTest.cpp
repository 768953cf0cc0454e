#include "services/triggers/StandaloneFnState.h"

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"

namespace quillet {
namespace {

using Report = StandaloneFnState::Report;
using Outcome = StandaloneFnState::Outcome;

TEST(StandaloneFnStateTest, ReportsOnePressAndOneReleasePerHold) {
    struct Step {
        std::int64_t keyCode;
        std::uint64_t flags;
        Outcome outcome;
    };
    const Step steps[]{
        {63, 0, {false, Report::none}},                         // a release without a press passes
        {63, EventFlags::secondaryFn, {true, Report::pressed}},
        {63, EventFlags::secondaryFn, {true, Report::none}},    // held
        {179, EventFlags::secondaryFn, {true, Report::none}},   // Globe under another code
        {56, EventFlags::secondaryFn | EventFlags::shift, {false, Report::none}},  // a chord carrying Fn
        {63, 0, {true, Report::released}},
        {63, 0, {false, Report::none}},
        {179, EventFlags::secondaryFn, {true, Report::pressed}},
        {179, 0, {false, Report::none}},  // neither Fn code nor Fn flag: not an Fn change
        {63, 0, {true, Report::released}},
    };
    StandaloneFnState state;
    int i = 0;
    for (const auto& step : steps) EXPECT_EQ(state.handle(step.keyCode, step.flags), step.outcome) << "step " << i++;
}

}  // namespace
}  // namespace quillet
