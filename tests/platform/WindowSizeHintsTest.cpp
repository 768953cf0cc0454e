/*
 * Runs WindowSizeHints::fitted over a table of asked and expected sizes, each case labelled so
 * that a failure names it.
 */
#include "platform/WindowSizeHints.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(WindowSizeHintsTest, ASizeKeepsWithinItsBoundsAndRoundsDownToAWholeStep) {
    const WindowSizeHints none, terminal{.base = {4, 4}, .step = {6, 13}, .minimum = {10, 17}};
    const WindowSizeHints bounded{.maximum = {500, 400}},
        leastOffTheSteps{.base = {4, 4}, .step = {6, 13}, .minimum = {13, 20}, .maximum = {500, 400}};
    struct Case {
        const char* what;
        WindowSizeHints hints;
        QSizeF asked, taken;
    } cases[] = {
        {"no hints keep a size exact", none, {720.5, 437}, {720.5, 437}},
        {"steps round down", terminal, {720, 863}, {718, 862}},
        {"a size on the steps stays", terminal, {718, 862}, {718, 862}},
        {"up to the least size", terminal, {3, 3}, {10, 17}},
        {"down to the greatest size", bounded, {800, 300}, {500, 300}},
        {"whole steps up to a least size off them", leastOffTheSteps, {12, 19}, {16, 30}},
        {"whole steps below a greatest size off them", leastOffTheSteps, {900, 900}, {496, 394}},
    };
    // In the terminal case 720 - 4 = 716 holds 119 steps of 6, giving 4 + 714 = 718. A least width
    // of 13 is met by two steps, 16, since one gives 10; a greatest width of 500 by 82 steps, 496.
    for (const auto& c : cases) EXPECT_EQ(c.hints.fitted(c.asked), c.taken) << c.what;
}

}  // namespace
}  // namespace quillet
