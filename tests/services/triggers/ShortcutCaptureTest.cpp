#include "services/triggers/ShortcutCapture.h"

#include <vector>

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"

namespace quillet {
namespace {

using Kind = RecordingKeyOutcome::Kind;
using Type = RecordingKeyEvent::Type;

// The X keycode of a virtual key code, through the one key table.
std::uint32_t x(std::int64_t virtualKeyCode) {
    return static_cast<std::uint32_t>(*VirtualKeyCodes::toXKeycode(virtualKeyCode));
}

constexpr std::uint32_t shiftState = XCoreModifiers::shift;
constexpr std::uint32_t controlState = XCoreModifiers::control;
constexpr std::uint32_t altState = XCoreModifiers::alt;
constexpr std::uint32_t superState = XCoreModifiers::super;
constexpr std::uint32_t capsLockState = 0x2;

TEST(ShortcutCaptureTest, ReadsEachKeyEventOfARecording) {
    struct Case {
        const char* what;
        RecordingKeyEvent event;
        RecordingKeyOutcome outcome;
    };
    const Case cases[] = {
        {"Control-Option-P", {Type::press, x(35), controlState | altState}, {Kind::capture, {35, 0x1800, false}}},
        {"Super-Shift-4 with caps lock on", {Type::press, x(21), superState | shiftState | capsLockState},
         {Kind::capture, {21, 0x300, false}}},
        {"Tab alone", {Type::press, x(48), 0}, {Kind::capture, {48, 0, false}}},
        {"Return alone", {Type::press, x(36), 0}, {Kind::capture, {36, 0, false}}},
        {"F5", {Type::press, x(96), 0}, {Kind::capture, {96, 0, false}}},
        {"Escape", {Type::press, x(53), 0}, {Kind::escape, {}}},
        {"Shift-Escape", {Type::press, x(53), shiftState}, {Kind::escape, {}}},
        {"Super-Escape", {Type::press, x(53), superState}, {Kind::escape, {}}},
        {"Control pressed alone", {Type::press, x(59), 0}, {Kind::passOn, {}}},
        {"Option pressed while Control is held", {Type::press, x(58), controlState}, {Kind::passOn, {}}},
        {"Right Command (Super) released", {Type::release, x(54), superState}, {Kind::passOn, {}}},
        {"Caps lock", {Type::press, x(57), 0}, {Kind::passOn, {}}},
        {"P released", {Type::release, x(35), controlState}, {Kind::swallow, {}}},
        {"a key outside the table", {Type::press, 255, 0}, {Kind::refuse, {}}},
        {"its release", {Type::release, 255, 0}, {Kind::swallow, {}}},
        {"no X keycode at all (a synthesised event)", {Type::press, 0, controlState}, {Kind::refuse, {}}},
    };
    for (const auto& c : cases) {
        FnGlobeRecordingState fn;
        EXPECT_EQ(readRecordingKey(c.event, fn), c.outcome) << c.what;
        EXPECT_FALSE(fn.modifierDown) << c.what;
    }
}

TEST(ShortcutCaptureTest, FnGlobeCountsOnlyWhileSeenHeldDuringTheRecording) {
    const std::uint32_t fnKey = x(63);
    FnGlobeRecordingState fn;

    // Fn alone never ends a recording.
    EXPECT_EQ(readRecordingKey({Type::press, fnKey, 0}, fn).kind, Kind::passOn);
    EXPECT_TRUE(fn.modifierDown);
    EXPECT_EQ(readRecordingKey({Type::press, x(14), 0}, fn), (RecordingKeyOutcome{Kind::capture, {14, 0, true}}));

    EXPECT_EQ(readRecordingKey({Type::release, fnKey, 0}, fn).kind, Kind::passOn);
    EXPECT_FALSE(fn.modifierDown);
    EXPECT_EQ(readRecordingKey({Type::press, x(14), 0}, fn), (RecordingKeyOutcome{Kind::capture, {14, 0, false}}));
}

// The keys of a captured combination are up once the key and each of its
// modifiers went up, in whatever order; other keys and the Fn bit, which X11
// never shows, do not count.
TEST(ShortcutCaptureTest, ACapturedCombinationIsReleasedOnceEachOfItsKeysIsUp) {
    struct Case {
        const char* what;
        CapturedKey key;
        std::vector<RecordingKeyEvent> events;  // each but the last leaves a key down
    };
    const Case cases[] = {
        {"F6", {97, 0, false}, {{Type::press, x(97), 0}, {Type::release, x(97), 0}}},
        {"P before Control and Option", {35, 0x1800, false},
         {{Type::release, x(35), controlState | altState}, {Type::release, x(59), controlState | altState},
          {Type::release, x(58), altState}}},
        {"the modifiers before P", {35, 0x1800, false},
         {{Type::release, x(62), controlState | altState}, {Type::release, x(61), altState},
          {Type::release, x(35), 0}}},
        {"a modifier pressed again", {35, 0x1800, false},
         {{Type::release, x(35), controlState | altState}, {Type::release, x(59), controlState | altState},
          {Type::press, x(59), altState}, {Type::release, x(58), controlState | altState},
          {Type::release, x(59), controlState}}},
        {"with Fn/Globe", {123, 0x20000, true}, {{Type::press, x(0), 0}, {Type::release, x(123), 0}}},
    };
    for (const auto& c : cases) {
        CapturedKeysRelease keys(c.key);
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_FALSE(keys.isReleased()) << c.what << ", before event " << i;
            keys.read(c.events[i]);
        }
        EXPECT_TRUE(keys.isReleased()) << c.what;
    }
}

}  // namespace
}  // namespace quillet
