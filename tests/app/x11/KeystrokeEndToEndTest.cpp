// Starts the real program with two keystroke items in its "Main" menu and
// chooses one while a window of another application is in front: the window
// gets the item's key with exactly the item's modifiers, none of the trigger's.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "QuilletProcess.h"
#include "models/ModifierMasks.h"
#include "models/PieConfiguration.h"
#include "models/VirtualKeyCodes.h"

#include <X11/Xlib.h>

namespace quillet {
namespace {

using endtoend::ProbeWindow;
using endtoend::xdotool;

// Virtual key codes of K and J.
constexpr std::int64_t keyK = 40, keyJ = 38;

struct KeystrokeEndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        ASSERT_TRUE(quillet.writeConfig(endtoend::mainMenuOfHalves(
            {"Ctrl Shift K", MenuAction::keystroke(keyK, EventFlags::control | EventFlags::shift)},
            {"Alt J", MenuAction::keystroke(keyJ, EventFlags::option)})));
        ASSERT_TRUE(quillet.writeDesktopEntry("quillet-e2e-keystroke", "Keystroke probe", "KeystrokeProbe"));
        ASSERT_TRUE(quillet.start());
    }
    void TearDown() override { xdotool({"keyup", "space", "alt", "ctrl"}); }

    endtoend::QuilletProcess quillet;
};

TEST_F(KeystrokeEndToEnd, TheChosenKeyReachesTheWindowInFrontWithExactlyItsModifiers) {
    ProbeWindow front("KeystrokeProbe");
    ASSERT_TRUE(front.activate());
    const unsigned k = unsigned(VirtualKeyCodes::toXKeycode(keyK).value_or(0));
    const unsigned j = unsigned(VirtualKeyCodes::toXKeycode(keyJ).value_or(0));
    const auto pressesOf = [&](unsigned keycode) {
        std::vector<unsigned> states;
        for (const auto& press : front.keyPresses())
            if (press.keycode == keycode) states.push_back(press.state & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask));
        return states;
    };

    ASSERT_TRUE(quillet.chooseInPie("ctrl+alt+space", 110, [&] { return !pressesOf(k).empty(); }));
    // The trigger's Alt is up by then, and no modifier of the item is missing.
    for (unsigned state : pressesOf(k)) EXPECT_EQ(state, unsigned(ControlMask | ShiftMask));
    EXPECT_TRUE(pressesOf(j).empty());
    EXPECT_TRUE(front.isActive());
}

}  // namespace
}  // namespace quillet
