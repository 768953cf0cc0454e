/*
 * Pins how a key code and a modifier mask turn into display text, event flags and JSON. Two bit
 * layouts meet here: the mask that a HotkeyConfig stores and the event flags that a keystroke
 * carries, and the same bit can stand for different modifiers in the two. Key code -1 means no
 * key, while 0 is a real key, so both values are tested. The tests share no state and can run in
 * any order.
 */
#include "models/HotkeyConfig.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using namespace Qt::StringLiterals;

struct DisplayCase {
    std::int64_t keyCode;
    std::int64_t mask;
    QString words;
    QString glyphs;
};

TEST(HotkeyConfigTest, TriggersShowWithTheKeyNamesOfAPcKeyboard) {
    // Mask bits add up: 0x1800 is 0x1000 for Ctrl plus 0x800 for Alt, and 0x1A00 adds 0x200 for
    // Shift. A bit that names no modifier, such as 0x40 on Esc, is left out of the text. With key
    // code -1 the mask is ignored, and the two forms differ: one says Unassigned, the other is
    // empty.
    const DisplayCase cases[] = {
        {49, 0x1800, "Ctrl + Alt + Space", "Ctrl+Alt+Space"},
        {48, 0x100, "Super + Tab", "Super+Tab"},
        {63, 0, "Fn", "Fn"},
        {14, 0x20000, "Fn + E", "Fn+E"},
        {-1, 0, "Unassigned", ""},
        {-1, 0x1800, "Unassigned", ""},
        {71, 0, "Key71", "Key71"},
        {36, 0x1A00 | 0x100, "Ctrl + Alt + Shift + Super + Return", "Ctrl+Alt+Shift+Super+Return"},
        {10, 0, u"§"_qs, u"§"_qs},
        {53, 0x40, "Esc", "Esc"},
        {51, 0x100, "Super + Backspace", "Super+Backspace"},
        {117, 0x1000, "Ctrl + Delete", "Ctrl+Delete"},
        {114, 0x200, "Shift + Insert", "Shift+Insert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.toStdString());
        const HotkeyConfig hotkey{c.keyCode, c.mask};
        EXPECT_EQ(hotkey.displayString(AppLanguage::english), c.words);
        EXPECT_EQ(hotkey.glyphString(), c.glyphs);
    }
}

TEST(HotkeyConfigTest, UnassignedTextIsRussianOnlyInRussian) {
    const HotkeyConfig none{-1, 0};
    EXPECT_EQ(none.displayString(AppLanguage::russian), u"Не назначено"_qs);
    for (auto language : allCases<AppLanguage>()) {
        if (language == AppLanguage::russian) continue;
        EXPECT_EQ(none.displayString(language), "Unassigned");
    }
}

// A code without a table entry becomes Key followed by the number, sign included, so even -1 gives
// Key-1 here; the word Unassigned comes from displayString.
TEST(HotkeyConfigTest, KeyNamesCoverTheTableAndFallBack) {
    EXPECT_EQ(HotkeyConfig::keyCodeToString(42), "\\");
    EXPECT_EQ(HotkeyConfig::keyCodeToString(39), "'");
    EXPECT_EQ(HotkeyConfig::keyCodeToString(121), "Page Down");
    EXPECT_EQ(HotkeyConfig::keyCodeToString(126), u"↑"_qs);
    EXPECT_EQ(HotkeyConfig::keyCodeToString(52), "Key52");
    EXPECT_EQ(HotkeyConfig::keyCodeToString(-1), "Key-1");
}

TEST(HotkeyConfigTest, KeystrokesShowTheirEventFlags) {
    struct Case {
        std::int64_t keyCode, flags;
        QString text;
    };
    // Code 0 with no flags reads as unassigned, yet with 0x100000 it is Super + A. Negative flags
    // name no modifiers: code 1 with -1 is plain S, although -1 has all its bits set.
    const Case cases[] = {
        {0, 0, "Unassigned"},
        {0, 0x100000, "Super + A"},
        {36, 0x60000, "Ctrl + Shift + Return"},
        {14, 0x800000 | 0x80000, "Alt + Fn + E"},
        {0, -5, "Unassigned"},
        {1, -1, "S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HotkeyConfig::keystrokeDisplayString(c.keyCode, c.flags, AppLanguage::english), c.text)
            << c.keyCode << " " << c.flags;
    EXPECT_EQ(HotkeyConfig::keystrokeDisplayString(0, 0, AppLanguage::russian), u"Не назначено"_qs);
}

// 0x20000 is Fn in a mask but Shift in event flags, so bits must be translated, not copied. Ctrl,
// Alt and Shift in 0x1A00 become 0x40000, 0x80000 and 0x20000, together 0xE0000.
TEST(HotkeyConfigTest, MaskToEventFlags) {
    EXPECT_EQ(HotkeyConfig::cgEventModifiers(0x20000), 0x800000);
    EXPECT_EQ(HotkeyConfig::cgEventModifiers(0x1A00), 0xE0000);
    EXPECT_EQ(HotkeyConfig::cgEventModifiers(0x100), 0x100000);
    EXPECT_EQ(HotkeyConfig::cgEventModifiers(0x40 | 0x4), 0);
}

// 6144 is 0x1800 in decimal. Extra keys are ignored, but a missing, null or quoted number throws
// instead of taking a default.
TEST(HotkeyConfigTest, JsonFormRequiresBothIntegerKeys) {
    EXPECT_EQ(json::write(HotkeyConfig{49, 6144}.toJson(), json::Style::Compact),
              R"({"keyCode":49,"carbonModifiers":6144})");
    const auto decode = [](const char* text) {
        const auto value = json::parse(text);
        return HotkeyConfig::fromJson(value);
    };
    EXPECT_EQ(decode(R"({"carbonModifiers": 0, "keyCode": 63, "extra": true})"), (HotkeyConfig{63, 0}));
    EXPECT_THROW(decode(R"({"keyCode": 49})"), json::DecodeError);
    EXPECT_THROW(decode(R"({"keyCode": 49, "carbonModifiers": null})"), json::DecodeError);
    EXPECT_THROW(decode(R"({"keyCode": "49", "carbonModifiers": 0})"), json::DecodeError);
    EXPECT_THROW(decode(R"([49, 0])"), json::DecodeError);
}

TEST(HotkeyConfigTest, ArrowKeys) {
    for (std::int64_t code : {123, 124, 125, 126}) EXPECT_TRUE(HotkeyConfig::isArrowKey(code));
    EXPECT_FALSE(HotkeyConfig::isArrowKey(122));
}

TEST(HotkeyConfigTest, AssignedAndBareFn) {
    struct Case {
        HotkeyConfig hotkey;
        bool assigned;
        bool bareFn;
    };
    // Bare Fn needs code 63 and a mask of exactly 0: even the Fn bit 0x20000 on top of it makes
    // isBareFn false. A mask alone never makes a hotkey assigned.
    const Case cases[] = {
        {{-1, 0}, false, false},
        {{-1, 0x1000}, false, false},
        {{0, 0}, true, false},  // A is key code 0
        {{63, 0}, true, true},
        {{63, 0x200}, true, false},
        {{63, 0x20000}, true, false},
        {{14, 0x20000}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hotkey.isAssigned(), c.assigned) << c.hotkey.keyCode << " " << c.hotkey.carbonModifiers;
        EXPECT_EQ(c.hotkey.isBareFn(), c.bareFn) << c.hotkey.keyCode << " " << c.hotkey.carbonModifiers;
    }
}

}  // namespace
}  // namespace quillet
