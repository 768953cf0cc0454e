/*
 * Checks how a captured key becomes a stored value: HotkeyRecording makes a menu trigger with
 * hotkey masks, KeystrokeRecording a keystroke with event flags. Both start from the same
 * CapturedKey, whose last field says whether Fn was really held. The other tests cover the key
 * presets and the triggers that need an Fn key the system cannot see.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"
#include "services/triggers/HotkeyRecording.h"
#include "services/triggers/KeystrokeRecording.h"

namespace quillet {
namespace {

using namespace HotkeyMask;

TEST(HotkeyRecordingTest, CapturedKeysBecomeTriggers) {
    struct Case {
        const char* what;
        CapturedKey key;
        HotkeyConfig hotkey;
    };
    // For an arrow key only the last field counts, so an Fn bit claimed by the event itself is
    // dropped; a key such as 14 keeps it. Fn adds 0x20000, which turns 0x1800 into 0x21800.
    const Case cases[] = {
        {"Left arrow with Fn held", {123, 0, true}, {123, function}},
        {"Left arrow whose event claims Fn", {123, function, false}, {123, 0}},
        {"Home stays Home", {115, 0, false}, {115, 0}},
        {"Control-Option-P", {35, control | option, false}, {35, 0x1800}},
        {"Control-Option-P with Fn", {35, control | option, true}, {35, 0x21800}},
        {"a non-arrow key keeps the Fn its event carried", {14, function, false}, {14, function}},
        {"Return alone is a trigger too", {36, 0, false}, {36, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(HotkeyRecording::fromCapture(c.key), c.hotkey) << c.what;
}

TEST(HotkeyRecordingTest, KeyPresetsKeepTheModifiersOfAnAssignedTrigger) {
    // A preset swaps the key and keeps the modifiers: 49 with Control-Option becomes 96 with
    // 0x1800.
    const HotkeyConfig controlOptionSpace{49, control | option};
    const HotkeyConfig f5{96, 0};
    EXPECT_EQ(HotkeyRecording::applyingKeyPreset(controlOptionSpace, f5.keyCode), (HotkeyConfig{96, 0x1800}));
    EXPECT_EQ(HotkeyRecording::applyingKeyPreset(HotkeyRecording::unassigned, f5.keyCode), f5);
    // The bare Fn/Globe trigger.
    EXPECT_EQ(HotkeyRecording::applyingKeyPreset({-1, command}, 63), (HotkeyConfig{63, 0}));
    // Key code 0 is a real key, so its Command is kept. Only -1 means unassigned, and there
    // leftover modifiers are dropped.
    EXPECT_EQ(HotkeyRecording::applyingKeyPreset({0, command}, 63), (HotkeyConfig{63, command}));
}

TEST(HotkeyRecordingTest, PresetKeysAreNamedFnTabAndF1ToF12InOrderWithFnOnlyWhereItIsSeen) {
    QStringList functionKeys;
    for (int i = 1; i <= 12; ++i) functionKeys << QStringLiteral("F%1").arg(i);
    // Fn is offered only where it can be seen; Tab and the function keys are offered either way,
    // in the same order.
    for (const bool seesFnKey : {true, false}) {
        QStringList names;
        for (const auto keyCode : HotkeyRecording::offeredKeyPresets(seesFnKey))
            names << HotkeyConfig::keyCodeToString(keyCode);
        EXPECT_EQ(names, (seesFnKey ? QStringList{"Fn", "Tab"} : QStringList{"Tab"}) + functionKeys) << seesFnKey;
    }
}

TEST(HotkeyRecordingTest, OnlyTriggersOnAnUnseenFnKeyCannotWork) {
    struct Case {
        HotkeyConfig hotkey;
        bool cannotWorkWithoutFn;
    };
    // Fn rules a trigger out both as the key, 63, and as a modifier bit. An unassigned trigger is
    // never reported, even with the bit set.
    const Case cases[] = {
        {{63, 0}, true},                  // Fn alone
        {{63, control | option}, true},   // Ctrl+Alt+Fn, as the presets make it
        {{49, function}, true},           // Fn+Space
        {{49, control | option}, false},  // Ctrl+Alt+Space
        {{-1, function}, false},          // unassigned
    };
    for (const auto& c : cases) {
        const std::string what = c.hotkey.glyphString().toStdString();
        EXPECT_EQ(HotkeyRecording::cannotWorkHere(c.hotkey, false), c.cannotWorkWithoutFn) << what;
        // Where Fn is seen, none of the cases may be reported.
        EXPECT_FALSE(HotkeyRecording::cannotWorkHere(c.hotkey, true)) << what;
    }
}

TEST(KeystrokeRecordingTest, CapturedKeysBecomeEventFlags) {
    using Keystroke = KeystrokeRecording::Keystroke;
    struct Case {
        const char* what;
        CapturedKey key;
        Keystroke keystroke;
    };
    // With Fn held, Home, End, Page Up and Page Down turn back into the arrow keys, and 0x800000
    // marks Fn. Other modifiers are translated and added: Shift is 0x20000, so Fn-Shift-End gives
    // 0x820000. Without Fn the key stays as it is, and an arrow's own claim to Fn is dropped.
    const Case cases[] = {
        {"Fn-Home is Left", {115, 0, true}, {123, 0x800000}},
        {"Fn-Page Up is Up", {116, 0, true}, {126, 0x800000}},
        {"Fn-End is Right", {119, shift, true}, {124, 0x820000}},
        {"Fn-Page Down is Down", {121, 0, true}, {125, 0x800000}},
        {"Fn-Forward Delete stays", {117, 0, true}, {117, 0x800000}},
        {"Home without Fn", {115, control, false}, {115, 0x40000}},
        {"Left arrow whose event claims Fn", {123, function, false}, {123, 0}},
        {"Super-Shift-4", {21, command | shift, false}, {21, 0x120000}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeystrokeRecording::fromCapture(c.key), c.keystroke) << c.what;
}

}  // namespace
}  // namespace quillet
