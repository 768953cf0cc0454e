/*
 * Checks the mapping between virtual key codes and Linux evdev codes in both directions, and the X
 * keycodes that go with it. Known pairs are pinned first, then codes 0 to 126 are swept for named
 * keys without a mapping and for keys that share one. A code with no counterpart gives nullopt.
 */
#include "models/VirtualKeyCodes.h"

#include <set>

#include <gtest/gtest.h>

#include "models/HotkeyConfig.h"

namespace quillet {
namespace {

TEST(VirtualKeyCodesTest, KnownKeysMapToKernelCodes) {
    struct Case {
        std::int64_t virtualKey;
        int evdev;
    };
    // KEY_A, KEY_SPACE, KEY_TAB, KEY_ESC, KEY_F1, KEY_LEFT, KEY_DELETE, KEY_BACKSPACE, KEY_LEFTMETA
    const Case cases[] = {{0, 30}, {49, 57}, {48, 15}, {53, 1}, {122, 59}, {123, 105}, {117, 111}, {51, 14}, {55, 125}};
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyCodes::toEvdev(c.virtualKey), c.evdev) << c.virtualKey;
        EXPECT_EQ(VirtualKeyCodes::fromEvdev(c.evdev), c.virtualKey) << c.evdev;
    }
    // X keycodes are evdev codes plus 8: space is 57, hence 65.
    EXPECT_EQ(VirtualKeyCodes::toXKeycode(49), 65);
    EXPECT_EQ(VirtualKeyCodes::fromXKeycode(65), 49);
    EXPECT_EQ(VirtualKeyCodes::toEvdev(-1), std::nullopt);
    EXPECT_EQ(VirtualKeyCodes::fromEvdev(9999), std::nullopt);
}

TEST(VirtualKeyCodesTest, EveryNamedKeyExceptFnHasAnX11Key) {
    for (std::int64_t code = 0; code <= 126; ++code) {
        // A string starting with "Key" is taken to mean a code without a name, which may stay
        // unmapped.
        if (HotkeyConfig::keyCodeToString(code).startsWith("Key")) continue;
        EXPECT_TRUE(VirtualKeyCodes::toEvdev(code).has_value()) << code;
    }
}

TEST(VirtualKeyCodesTest, RoundTripsWhereTheTableIsOneToOne) {
    std::set<int> seen;
    for (std::int64_t code = 0; code <= 126; ++code) {
        auto evdev = VirtualKeyCodes::toEvdev(code);
        if (!evdev) continue;
        // If two keys shared an evdev code, fromEvdev could return only one of them and the other
        // would not survive the round trip.
        EXPECT_TRUE(seen.insert(*evdev).second) << "two keys share evdev code " << *evdev;
        EXPECT_EQ(VirtualKeyCodes::fromEvdev(*evdev), code);
    }
}

}  // namespace
}  // namespace quillet
