/*
 * Builds a matcher from a small list of menus and checks what it derives from that list: bindings,
 * the answer to a key event and the claims on Command-Tab. A menu is known by its position in the
 * list, so reordering a list changes the expected indices. The accessibility question goes to
 * KeyboardTapTriggers with the bare list, without a matcher. No state is shared between the tests.
 */
#include "services/triggers/TapMatcher.h"

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"
#include "services/triggers/KeyboardTapTriggers.h"
#include "TriggerMenus.h"

namespace quillet {
namespace {

using testing::menu;
using testing::switchedOff;

using namespace HotkeyMask;


TEST(TapMatcherTest, BindsOnlyActiveMenusWhoseTriggerTheHotkeyServiceCannotDeliver) {
    const TapMatcher matcher({
        menu(49, control | option),  // 0: a plain hotkey
        menu(63, 0),                 // 1: bare Fn
        menu(49, function),          // 2: Fn-Space
        menu(63, 0),                 // 3: bare Fn again
        switchedOff(48, command),    // 4: switched off
        menu(48, command),           // 5: Command-Tab
        menu(-1, function),          // 6: unassigned
        menu(48, shift),             // 7: Shift-Tab, no Command
        menu(63, 0, OrbikKind::standard, false),     // 8: a standard menu ignores the switch
        menu(48, command, OrbikKind::appCommands),   // 9: a built-in menu switched on
        menu(48, command, OrbikKind::appCommands, false),
    });
    // Menus with the same key and mask share one binding, and bindings follow the first menu of
    // each: 1, 3 and 8 merge under key 63, then 2 stands alone, then 5 and 9 merge. Indices count
    // the skipped menus too. The last field is true just for the bare Fn binding.
    const std::vector<TapMatcher::Binding> expected{
        {63, 0, {1, 3, 8}, true},
        {49, function, {2}, false},
        {48, command, {5, 9}, false},
    };
    EXPECT_EQ(matcher.bindings(), expected);
    EXPECT_EQ(matcher.standaloneFnIndices(), (std::vector<std::uint32_t>{1, 3, 8}));
}

TEST(TapMatcherTest, MatchesKeyEventsByKeyAndExactTriggerModifiers) {
    const TapMatcher matcher({menu(49, function), menu(63, 0), menu(48, command | option)});
    // Stands for a flag that is not a trigger modifier: beside Fn it leaves the match intact,
    // while an added Shift breaks it.
    constexpr std::uint64_t capsLock = 0x10000;
    struct Case {
        std::int64_t keyCode;
        std::uint64_t flags;
        bool matches;
    };
    const Case cases[]{
        {49, EventFlags::secondaryFn, true},
        {49, EventFlags::secondaryFn | capsLock, true},
        {49, 0, false},
        {49, EventFlags::secondaryFn | EventFlags::shift, false},
        {63, 0, false},  // the bare Fn key is never a key-down trigger
        {48, EventFlags::command | EventFlags::option, true},
        {48, EventFlags::command, false},
    };
    for (const auto& c : cases) EXPECT_EQ(matcher.match(c.keyCode, c.flags) != nullptr, c.matches) << c.keyCode << " " << c.flags;
}

TEST(TapMatcherTest, ClaimsOnlyExactCommandTabAndCommandShiftTab) {
    struct Case {
        std::vector<Orbik> menus;
        bool commandTab;
        bool commandShiftTab;
    };
    // The claims are independent and exact: an added Option gives neither, and two menus can raise
    // both at once.
    const Case cases[]{
        {{menu(48, command)}, true, false},
        {{menu(48, command | shift)}, false, true},
        {{menu(48, command | option)}, false, false},
        {{menu(48, command), menu(48, command | shift)}, true, true},
        {{menu(63, 0)}, false, false},
    };
    for (const auto& c : cases) {
        const TapMatcher matcher(c.menus);
        EXPECT_EQ(matcher.claimsCommandTab(), c.commandTab);
        EXPECT_EQ(matcher.claimsCommandShiftTab(), c.commandShiftTab);
    }
}

TEST(TapMatcherTest, AccessibilityIsNeededOnlyForActiveMenusOnTapTriggers) {
    struct Case {
        std::vector<Orbik> menus;
        bool required;
    };
    // Fn, as the key or as a modifier, needs access, and so does Tab with Command, whatever else
    // is held. Tab alone does not. One active menu of that sort is enough: a switched-off
    // Command-Tab followed by an Fn menu still gives true.
    const Case cases[]{
        {{}, false},
        {{menu(49, control | option)}, false},
        {{menu(63, 0)}, true},
        {{menu(0, function | command)}, true},
        {{menu(48, command | shift)}, true},
        {{menu(48, command | option | control)}, true},
        {{menu(48, 0)}, false},
        {{switchedOff(48, command)}, false},
        {{menu(48, command, OrbikKind::appCommands, false)}, false},
        {{menu(63, 0, OrbikKind::standard, false)}, true},
        {{switchedOff(63, 0), menu(49, control)}, false},
        {{switchedOff(48, command), menu(0, function)}, true},
        {{menu(-1, function)}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(KeyboardTapTriggers::requiresAccessibility(cases[i].menus), cases[i].required) << "case " << i;
}

}  // namespace
}  // namespace quillet
