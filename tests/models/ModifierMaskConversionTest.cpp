#include "models/ModifierMaskConversion.h"

#include <gtest/gtest.h>

#include "models/HotkeyConfig.h"

namespace quillet {
namespace {

TEST(ModifierMaskConversionTest, EventFlagsToMaskDropsOtherBits) {
    struct Case {
        std::uint64_t flags;
        std::int64_t mask;
    };
    const Case cases[] = {
        {0x110000, 0x100},  // command + caps lock
        {0x20000, 0x200},   // shift in event flags
        {0x800000, 0x20000},  // Fn in event flags becomes the Fn bit of a mask
        {0x80000 | 0x40000, 0x1800},
        {0x200000 | 0x400000 | 0x1 | 0x2, 0},  // numeric pad, help, device bits
    };
    for (const auto& c : cases) EXPECT_EQ(ModifierMaskConversion::maskFromEventFlags(c.flags), c.mask) << std::hex << c.flags;
}

TEST(ModifierMaskConversionTest, RoundTripsEveryModifierCombination) {
    for (std::int64_t mask = 0; mask < 32; ++mask) {
        const std::int64_t bits[] = {0x100, 0x200, 0x800, 0x1000, 0x20000};
        std::int64_t hotkeyMask = 0;
        for (int i = 0; i < 5; ++i)
            if (mask & (1 << i)) hotkeyMask |= bits[i];
        const auto flags = static_cast<std::uint64_t>(HotkeyConfig::cgEventModifiers(hotkeyMask));
        EXPECT_EQ(ModifierMaskConversion::maskFromEventFlags(flags), hotkeyMask);
    }
}

TEST(ModifierMaskConversionTest, QtModifiersMapSuperToCommandWithoutTheMacSwap) {
    EXPECT_EQ(ModifierMaskConversion::maskFromQt(Qt::MetaModifier), 0x100);
    EXPECT_EQ(ModifierMaskConversion::maskFromQt(Qt::ControlModifier), 0x1000);
    EXPECT_EQ(ModifierMaskConversion::maskFromQt(Qt::AltModifier | Qt::ShiftModifier), 0xA00);
    EXPECT_EQ(ModifierMaskConversion::maskFromQt(Qt::KeypadModifier), 0);
}

TEST(ModifierMaskConversionTest, XCoreStateMapsSuperToCommandAndDropsLocksAndLayoutGroup) {
    struct Case {
        std::uint32_t state;
        std::int64_t mask;
    };
    const Case cases[] = {
        {0x40, 0x100},           // Mod4 (Super)
        {0x8 | 0x4, 0x1800},     // Mod1 (Alt) + Control
        {0x1 | 0x2, 0x200},      // Shift + Caps lock
        {0x10 | 0x80 | 0x2000, 0},  // Num lock, Mod5, the second layout group
    };
    for (const auto& c : cases) EXPECT_EQ(ModifierMaskConversion::maskFromXState(c.state), c.mask) << std::hex << c.state;
}

}  // namespace
}  // namespace quillet
