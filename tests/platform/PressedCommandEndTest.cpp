// When a program counts as done with a command pressed in it: looks at it
// in turn, each with the time, whether a dialog of the command's is shown
// and the processor time the program has used.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/x11/PressedCommandEnd.h"

namespace quillet {
namespace {

using Look = PressedCommandEnd::Look;

struct Case {
    const char* name;
    std::vector<Look> looks;
    // The first look that finds the command over; none: still on after
    // the last.
    std::optional<std::size_t> overAt;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PressedCommandEndTest : public ::testing::TestWithParam<Case> {};

TEST_P(PressedCommandEndTest, TheCommandIsOverAtTheLookThatShowsIt) {
    PressedCommandEnd end(100);
    std::optional<std::size_t> overAt;
    for (std::size_t n = 0; n < GetParam().looks.size() && !overAt; ++n)
        if (end.isOver(GetParam().looks[n])) overAt = n;
    EXPECT_EQ(overAt, GetParam().overAt);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PressedCommandEndTest,
    ::testing::Values(
        // A command that shows nothing is over once it had its time to.
        Case{"noDialog", {{100.5, false, 10}, {101.9, false, 10}, {102.0, false, 10}}, 2},
        // Its dialog keeps it on, however long; it is over a moment after
        // the dialog went.
        Case{"dialog",
             {{100.5, true, 10}, {150, true, 10}, {150.5, false, 10}, {150.9, false, 10}, {151.0, false, 10}},
             4},
        // A dialog that goes as another of the command's comes (a question
        // after a file chooser) leaves it on.
        Case{"dialogAfterDialog",
             {{101.75, true, 10},
              {102.0, true, 10},
              {102.25, false, 10},
              {102.5, false, 10},
              {102.75, true, 10},
              {103.0, false, 10},
              {103.5, false, 10},
              {104.0, false, 10}},
             7},
        // A dialog that comes late, while the program works to make it.
        Case{"busyThenDialog",
             {{100.5, false, 10}, {101.5, false, 50}, {102.0, false, 90}, {102.5, true, 90}, {103.4, false, 90}},
             std::nullopt},
        Case{"busyThenIdle", {{100.5, false, 10}, {101.5, false, 50}, {102.2, false, 51}, {102.5, false, 51}}, 3},
        // A program kept busy by something else tells nothing after a while.
        Case{"alwaysBusy",
             {{100.25, false, 10}, {110, false, 500}, {120, false, 900}, {129, false, 1300}, {131, false, 1700}},
             4},
        // A program whose time cannot be read is judged by its windows.
        Case{"timeUnknown", {{101, false, std::nullopt}, {102, false, std::nullopt}}, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
