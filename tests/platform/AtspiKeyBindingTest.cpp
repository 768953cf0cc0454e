/*
 * Checks how key binding strings from the accessibility bus become a character and a modifier
 * mask. parse reads the string alone, in GTK's bracketed form or Qt's form joined by plus signs.
 * ofMenuItem also takes the item's title, which lets it drop a binding that is merely an access
 * key.
 */
#include "platform/x11/AtspiKeyBinding.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Bit 8 is set when Super or Meta is absent: Control with Shift is 8 + 4 + 1 = 13, F5 alone is 8
// and Super with q is 0. Of three parts split by semicolons, the last is the shortcut. In "Ctrl++"
// the second plus is the key, and modifiers without a key give nullopt.
TEST(AtspiKeyBindingTest, ReadsGtkAndQtBindingsAsCharacterAndMenuMask) {
    // Mask bits: shift 1, option 2, control 4, no command 8.
    struct Case {
        const char* binding;
        std::optional<AtspiKeyBinding> expected;
    } cases[] = {
        {"<Control><Shift>s", AtspiKeyBinding{"s", 13}},
        {"<Primary>n", AtspiKeyBinding{"n", 12}},
        {"n;<Alt>f:n;<Control>n", AtspiKeyBinding{"n", 12}},
        {"<Super>q", AtspiKeyBinding{"q", 0}},
        {"<Control>plus", AtspiKeyBinding{"+", 12}},
        {"<Control>eacute", AtspiKeyBinding{"\u00e9", 12}},
        {"<Control>U20AC", AtspiKeyBinding{"\u20ac", 12}},
        {"<Alt>F4", AtspiKeyBinding{"F4", 10}},
        {"Ctrl+Shift+S", AtspiKeyBinding{"S", 13}},
        {"Meta+Alt+Q", AtspiKeyBinding{"Q", 2}},
        {"Ctrl++", AtspiKeyBinding{"+", 12}},
        {"F5", AtspiKeyBinding{"F5", 8}},
        {"", std::nullopt},
        {"<Control>", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AtspiKeyBinding::parse(c.binding), c.expected) << c.binding;
}

// Qt tells a menu item's access key where the item has no shortcut, as
// "Alt+" and the character as its title writes it.
TEST(AtspiKeyBindingTest, AMenuItemsAccessKeyIsNoShortcut) {
    // Alt+C is dropped for "Clone Tab" because the title contains C, while Alt+K stays, with mask
    // 8 + 2 = 10, because it has no K. Another modifier also makes it a shortcut: Alt+Shift+C
    // stays with 11.
    struct Case {
        const char* binding;
        const char* title;
        std::optional<AtspiKeyBinding> expected;
    } cases[] = {
        {"Alt+C", "Clone Tab", std::nullopt},
        {"Alt+e", "Detach Current Tab", std::nullopt},
        {"Alt+1", "Tab 1", std::nullopt},
        {"Alt+K", "Clone Tab", AtspiKeyBinding{"K", 10}},
        {"Alt+Shift+C", "Clone Tab", AtspiKeyBinding{"C", 11}},
        {"Ctrl+C", "Copy", AtspiKeyBinding{"C", 12}},
        {"Alt+F4", "Close Window", AtspiKeyBinding{"F4", 10}},
        {"Alt++", "Zoom In", AtspiKeyBinding{"+", 10}},
        {"a;<Alt>f:a;<Alt>a", "About", AtspiKeyBinding{"a", 10}},
        {"<Alt>a", "About", AtspiKeyBinding{"a", 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AtspiKeyBinding::ofMenuItem(c.binding, c.title), c.expected) << c.binding << " " << c.title;
}

}  // namespace
}  // namespace quillet
