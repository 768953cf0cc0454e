/*
 * Checks the two stages of recording a shortcut from X11 key events. First readRecordingKey()
 * turns each event into an outcome: capture, move the focus, escape, pass on, swallow or refuse.
 * The caller owns the FnGlobeRecordingState and hands it in with every event, since X11 modifier
 * state has no bit for Fn. After a capture, CapturedKeysRelease follows further events until the
 * keys of the combination are up.
 */
#include "services/triggers/ShortcutCapture.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"

namespace quillet {
namespace {

using Kind = RecordingKeyOutcome::Kind;
using KeyType = RecordingKeyEvent::Type;

// The X keycode of a virtual key code, through the one key table.
std::uint32_t x(std::int64_t virtualKeyCode) {
    // Works only for keys in the table, as the result is dereferenced unchecked; the cases outside
    // it write raw keycodes, 255 and 0.
    return static_cast<std::uint32_t>(*VirtualKeyCodes::toXKeycode(virtualKeyCode));
}

constexpr std::uint32_t shiftState = XCoreModifiers::shift;
constexpr std::uint32_t controlState = XCoreModifiers::control;
constexpr std::uint32_t altState = XCoreModifiers::alt;
constexpr std::uint32_t superState = XCoreModifiers::super;
// The Lock bit of the X core state. It must never reach a captured combination, nor stop Shift-Tab
// from counting as a focus key.
constexpr std::uint32_t capsLockState = 0x2;

TEST(ShortcutCaptureTest, ReadsEachKeyEventOfARecording) {
    struct Case {
        const char* what;
        RecordingKeyEvent event;
        RecordingKeyOutcome outcome;  // in a field whose Tab walks the focus on
        std::optional<RecordingKeyOutcome> whereTabIsRecorded = std::nullopt;  // none: the same
    };
    // Captured modifiers use the hotkey masks, not the X bits: Super 0x100 and Shift 0x200 give
    // 0x300, Control 0x1000 and Option 0x800 give 0x1800. Escape wins whatever modifiers are held.
    // Releases of modifiers are passed on, while releases of other keys are swallowed, even of a
    // key that was refused when pressed.
    const Case cases[] = {
        {"Control-Option-P", {KeyType::press, x(35), controlState | altState}, {Kind::capture, {35, 0x1800, false}}},
        {"Super-Shift-4 with caps lock on", {KeyType::press, x(21), superState | shiftState | capsLockState},
         {Kind::capture, {21, 0x300, false}}},
        {"Tab alone", {KeyType::press, x(48), 0}, {Kind::moveFocus, {}},
         RecordingKeyOutcome{Kind::capture, {48, 0, false}}},
        {"Shift-Tab with caps lock on", {KeyType::press, x(48), shiftState | capsLockState}, {Kind::moveFocus, {}},
         RecordingKeyOutcome{Kind::capture, {48, 0x200, false}}},
        {"Control-Tab", {KeyType::press, x(48), controlState}, {Kind::capture, {48, 0x1000, false}}},
        {"Super-Shift-Tab", {KeyType::press, x(48), superState | shiftState}, {Kind::capture, {48, 0x300, false}}},
        {"Return alone", {KeyType::press, x(36), 0}, {Kind::capture, {36, 0, false}}},
        {"F5", {KeyType::press, x(96), 0}, {Kind::capture, {96, 0, false}}},
        {"Escape", {KeyType::press, x(53), 0}, {Kind::escape, {}}},
        {"Shift-Escape", {KeyType::press, x(53), shiftState}, {Kind::escape, {}}},
        {"Super-Escape", {KeyType::press, x(53), superState}, {Kind::escape, {}}},
        {"Control pressed alone", {KeyType::press, x(59), 0}, {Kind::passOn, {}}},
        {"Option pressed while Control is held", {KeyType::press, x(58), controlState}, {Kind::passOn, {}}},
        {"Right Command (Super) released", {KeyType::release, x(54), superState}, {Kind::passOn, {}}},
        {"Caps lock", {KeyType::press, x(57), 0}, {Kind::passOn, {}}},
        {"P released", {KeyType::release, x(35), controlState}, {Kind::swallow, {}}},
        {"a key outside the table", {KeyType::press, 255, 0}, {Kind::refuse, {}}},
        {"its release", {KeyType::release, 255, 0}, {Kind::swallow, {}}},
        {"no X keycode at all (a synthesised event)", {KeyType::press, 0, controlState}, {Kind::refuse, {}}},
    };
    for (const auto& c : cases) {
        // Every case runs in both kinds of field. Only Tab alone and Shift-Tab differ between
        // them; the rest fall back to the common outcome.
        for (const RecordingTabKeys tabKeys : {RecordingTabKeys::walkFocus, RecordingTabKeys::record}) {
            const bool recordsTab = tabKeys == RecordingTabKeys::record;
            // A fresh state for each run, so that no case can see Fn held by an earlier one.
            FnGlobeRecordingState fn;
            const RecordingKeyOutcome expected = recordsTab ? c.whereTabIsRecorded.value_or(c.outcome) : c.outcome;
            EXPECT_EQ(readRecordingKey(c.event, fn, tabKeys), expected)
                << c.what << (recordsTab ? ", Tab recorded" : "");
            // No case contains the Fn key, so nothing here may mark it as held.
            EXPECT_FALSE(fn.modifierDown) << c.what;
        }
    }
}

TEST(ShortcutCaptureTest, FnGlobeCountsOnlyWhileSeenHeldDuringTheRecording) {
    const std::uint32_t fnKey = x(63);
    FnGlobeRecordingState fn;
    const auto read = [&fn](const RecordingKeyEvent& event) {
        return readRecordingKey(event, fn, RecordingTabKeys::walkFocus);
    };

    // Fn alone never ends a recording.
    EXPECT_EQ(read({KeyType::press, fnKey, 0}).kind, Kind::passOn);
    EXPECT_TRUE(fn.modifierDown);
    // Fn is reported in the third field and the mask stays 0. Once Fn is released, the same key
    // gives false there.
    EXPECT_EQ(read({KeyType::press, x(14), 0}), (RecordingKeyOutcome{Kind::capture, {14, 0, true}}));
    // Fn is a modifier like any other: Fn-Tab is recorded.
    EXPECT_EQ(read({KeyType::press, x(48), 0}), (RecordingKeyOutcome{Kind::capture, {48, 0, true}}));

    EXPECT_EQ(read({KeyType::release, fnKey, 0}).kind, Kind::passOn);
    EXPECT_FALSE(fn.modifierDown);
    EXPECT_EQ(read({KeyType::press, x(14), 0}), (RecordingKeyOutcome{Kind::capture, {14, 0, false}}));
}

// The keys of a captured combination are up once the key and each of its
// modifiers went up, in whatever order; other keys and the Fn bit, which X11
// never shows, do not count.
TEST(ShortcutCaptureTest, ACapturedCombinationIsReleasedOnceEachOfItsKeysIsUp) {
    // Each case starts from the moment of capture, when the key and its modifiers are still down.
    struct Case {
        const char* what;
        CapturedKey key;
        std::vector<RecordingKeyEvent> events;  // each but the last leaves a key down
    };
    // Either side of a modifier counts: 59 and 62 both let go of Control, 58 and 61 both let go of
    // Option. As X11 does, an event carries the state from just before it, so a release still
    // shows its own modifier. In the case with a modifier pressed again, Control goes up and down
    // once more, so releasing Option is not enough and the last Control release decides.
    const Case cases[] = {
        {"F6", {97, 0, false}, {{KeyType::press, x(97), 0}, {KeyType::release, x(97), 0}}},
        {"P before Control and Option", {35, 0x1800, false},
         {{KeyType::release, x(35), controlState | altState}, {KeyType::release, x(59), controlState | altState},
          {KeyType::release, x(58), altState}}},
        {"the modifiers before P", {35, 0x1800, false},
         {{KeyType::release, x(62), controlState | altState}, {KeyType::release, x(61), altState},
          {KeyType::release, x(35), 0}}},
        {"a modifier pressed again", {35, 0x1800, false},
         {{KeyType::release, x(35), controlState | altState}, {KeyType::release, x(59), controlState | altState},
          {KeyType::press, x(59), altState}, {KeyType::release, x(58), controlState | altState},
          {KeyType::release, x(59), controlState}}},
        {"with Fn/Globe", {123, 0x20000, true}, {{KeyType::press, x(0), 0}, {KeyType::release, x(123), 0}}},
    };
    for (const auto& c : cases) {
        CapturedKeysRelease keys(c.key);
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            // Asked before each event is read, so an early answer fails at the very event that
            // caused it, and a fresh capture is shown to start unreleased.
            EXPECT_FALSE(keys.isReleased()) << c.what << ", before event " << i;
            keys.read(c.events[i]);
        }
        EXPECT_TRUE(keys.isReleased()) << c.what;
    }
}

}  // namespace
}  // namespace quillet
