#include "services/shell/TriggerServices.h"

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"
#include "platform/fake/FakeDesktop.h"
#include "services/triggers/NativeAppSwitcher.h"
#include "services/triggers/TriggerMenus.h"

namespace quillet {
namespace {

using testing::menu;
using Registration = FakeHotkeyService::Registration;
using namespace HotkeyMask;

class HotkeyManagerTriggersTest : public ::testing::Test {
protected:
    HotkeyManagerTriggersTest() { desktop.install(); }
    ~HotkeyManagerTriggersTest() override { NativeAppSwitcher::restore(); }

    std::vector<Registration> registrations() const { return desktop.hotkeys->registrations(); }

    FakeDesktop desktop;
    TriggerSuspension suspension;
    HeldTriggers held;
    HotkeyManagerTriggers triggers{desktop.platform(), suspension, held};
};

TEST_F(HotkeyManagerTriggersTest, SuspensionGivesUpEveryGrabUntilTheLastHolderLetsGo) {
    // A plain hotkey and a bare Fn trigger, which needs the keyboard tap.
    triggers.registerAll({menu(35, control | option), menu(63, 0)});
    ASSERT_EQ(registrations(), (std::vector<Registration>{{35, control | option, 0}}));
    ASSERT_TRUE(desktop.keyboardTap->isInstalled());

    std::optional<TriggerSuspension::Hold> first(std::in_place, suspension);
    TriggerSuspension::Hold second(suspension);
    EXPECT_TRUE(registrations().empty());
    EXPECT_FALSE(desktop.keyboardTap->isInstalled());
    EXPECT_FALSE(desktop.hotkeys->press(35, control | option));

    first.reset();
    EXPECT_TRUE(registrations().empty()) << "one holder is left";
    second.release();
    EXPECT_EQ(registrations(), (std::vector<Registration>{{35, control | option, 0}}));
    EXPECT_TRUE(desktop.keyboardTap->isInstalled());
}

TEST_F(HotkeyManagerTriggersTest, MenusSavedWhileSuspendedAreRegisteredWhenItEnds) {
    triggers.registerAll({menu(35, control | option)});
    {
        TriggerSuspension::Hold hold(suspension);
        // The settings window saved a newly recorded trigger meanwhile.
        triggers.registerAll({menu(96, command)});
        EXPECT_TRUE(registrations().empty());
    }
    EXPECT_EQ(registrations(), (std::vector<Registration>{{96, command, 0}}));

    // Unregistered while suspended: nothing comes back.
    {
        TriggerSuspension::Hold hold(suspension);
        triggers.unregisterAll();
    }
    EXPECT_TRUE(registrations().empty());
}

// The settings show what another program holds as the triggers were last
// tried; a suspension tries nothing, so it changes nothing of that.
TEST_F(HotkeyManagerTriggersTest, WhatAnotherProgramHoldsIsPublishedAfterEveryTry) {
    desktop.hotkeys->holdElsewhere(49, control | option);
    triggers.registerAll({menu(49, control | option), menu(35, control | option)});
    EXPECT_EQ(held.combinations(), (std::vector<HeldTrigger>{{{49, control | option}}}));

    desktop.hotkeys->letGo(49, control | option);
    {
        TriggerSuspension::Hold hold(suspension);
        triggers.checkHolders();
        desktop.hotkeys->changeKeyHolders();
        EXPECT_EQ(held.combinations(), (std::vector<HeldTrigger>{{{49, control | option}}}));
    }
    // Registered afresh as the suspension ended, which tried everything.
    EXPECT_TRUE(held.combinations().empty());
    EXPECT_EQ(registrations(), (std::vector<Registration>{{49, control | option, 0}, {35, control | option, 1}}));

    desktop.hotkeys->holdElsewhere(96, command);
    triggers.registerAll({menu(96, command)});
    ASSERT_EQ(held.combinations(), (std::vector<HeldTrigger>{{{96, command}}}));
    desktop.hotkeys->letGo(96, command);
    triggers.checkHolders();
    EXPECT_TRUE(held.combinations().empty());
    EXPECT_TRUE(desktop.hotkeys->press(96, command));
}

// A window manager that starts after Quillet takes its own bindings beside
// Quillet's grabs, the overview's Super key among them: the hotkey service
// tells of the change, and what is taken is published at once, without the
// settings being opened; once let go, the next change gives it back.
TEST_F(HotkeyManagerTriggersTest, AWorkingTriggerTakenWhenTheKeyHoldersChangeIsPublished) {
    triggers.registerAll({menu(96, command), menu(35, control | option)});
    ASSERT_TRUE(held.combinations().empty());

    desktop.hotkeys->holdElsewhere(96, command, TriggerHold::superKeyAlone);
    desktop.hotkeys->changeKeyHolders();
    EXPECT_EQ(held.combinations(), (std::vector<HeldTrigger>{{{96, command}, TriggerHold::superKeyAlone}}));
    EXPECT_FALSE(desktop.hotkeys->press(96, command));
    EXPECT_TRUE(desktop.hotkeys->press(35, control | option));

    desktop.hotkeys->letGo(96, command);
    desktop.hotkeys->changeKeyHolders();
    EXPECT_TRUE(held.combinations().empty());
    EXPECT_TRUE(desktop.hotkeys->press(96, command));
}

}  // namespace
}  // namespace quillet
