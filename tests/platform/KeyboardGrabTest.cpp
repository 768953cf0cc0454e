// The keyboard's one holder at a time, on the fake, which stands for the
// system's part.
#include "platform/KeyboardGrab.h"

#include <utility>

#include <gtest/gtest.h>

#include "platform/fake/FakeKeyboardGrab.h"

namespace quillet {
namespace {

constexpr std::uint64_t firstWindow = 11;
constexpr std::uint64_t secondWindow = 12;

// A later taker has the keyboard and the clicks outside the program; the
// earlier one letting go changes nothing, and the keyboard is free only once
// the later one lets go.
TEST(KeyboardGrabTest, ALaterTakerHasTheKeyboardUntilItLetsGo) {
    FakeKeyboardGrab keyboard;
    int firstTold = 0;
    int secondTold = 0;
    KeyboardGrab::Hold first = keyboard.take(firstWindow, [&] { ++firstTold; });
    KeyboardGrab::Hold second = keyboard.take(secondWindow, [&] { ++secondTold; });
    EXPECT_FALSE(first.isHolding());
    EXPECT_TRUE(second.isHolding());
    EXPECT_EQ(keyboard.holder, secondWindow);

    keyboard.pressPointerElsewhere();
    EXPECT_EQ(firstTold, 0);
    EXPECT_EQ(secondTold, 1);

    first.release();
    EXPECT_EQ(keyboard.holder, secondWindow);
    EXPECT_EQ(keyboard.releases, 0);
    keyboard.pressPointerElsewhere();
    EXPECT_EQ(secondTold, 2);

    // Moved, the hold is still the one that has the keyboard; it lets go as
    // it ends.
    {
        const KeyboardGrab::Hold moved = std::move(second);
        EXPECT_TRUE(moved.isHolding());
    }
    EXPECT_FALSE(keyboard.holder);
    EXPECT_EQ(keyboard.releases, 1);
    keyboard.pressPointerElsewhere();
    EXPECT_EQ(firstTold + secondTold, 2);
}

// Refused, a take leaves the keyboard and its clicks with the holder.
TEST(KeyboardGrabTest, ARefusedTakeLeavesTheKeyboardWithItsHolder) {
    FakeKeyboardGrab keyboard;
    int told = 0;
    const KeyboardGrab::Hold holder = keyboard.take(firstWindow, [&] { ++told; });
    keyboard.refuses = true;
    const KeyboardGrab::Hold refused = keyboard.take(secondWindow, [] { FAIL() << "told a refused taker"; });
    EXPECT_FALSE(refused.isHolding());
    EXPECT_TRUE(holder.isHolding());
    EXPECT_EQ(keyboard.holder, firstWindow);
    keyboard.pressPointerElsewhere();
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace quillet
