#include "services/triggers/HotkeyManager.h"

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"
#include "platform/fake/FakeDesktop.h"
#include "services/triggers/NativeAppSwitcher.h"
#include "support/LogCapture.h"
#include "TriggerMenus.h"

namespace quillet {
namespace {

using testing::menu;
using testing::switchedOff;

using Indices = std::vector<std::uint32_t>;
using Registration = FakeHotkeyService::Registration;
using namespace HotkeyMask;

Orbik named(Orbik menu, const char* name) {
    menu.name = name;
    return menu;
}


class HotkeyManagerTest : public ::testing::Test {
protected:
    HotkeyManagerTest() {
        desktop.install();
        manager.onHotkeyPressed = [this](const Indices& indices) { reports.push_back({"pressed", indices}); };
        manager.onHotkeyReleased = [this](const Indices& indices) { reports.push_back({"released", indices}); };
    }
    ~HotkeyManagerTest() override { NativeAppSwitcher::restore(); }

    FakeDesktop desktop;
    HotkeyManager manager{desktop.platform()};
    std::vector<std::pair<std::string, Indices>> reports;
};

TEST_F(HotkeyManagerTest, OneRegistrationPerCombinationReportsEveryBoundMenu) {
    const std::vector<Orbik> menus{
        menu(49, control | option),     // 0
        menu(-1, 0),                    // 1: unassigned
        menu(49, control | option),     // 2: same combination
        switchedOff(2, command),        // 3: a switched-off built-in menu
        menu(63, 0),                    // 4: bare Fn, tap only
        menu(49, function | control),   // 5: Fn chord, tap only
        menu(49, control | option, OrbikKind::standard, false),  // 6: a standard menu ignores the switch
    };
    manager.registerAll(menus);
    manager.registerAll(menus);
    EXPECT_EQ(desktop.hotkeys->registrations(), (std::vector<Registration>{{49, control | option, 0}}));
    EXPECT_TRUE(manager.failedRegistrationMenuIndices().empty());

    EXPECT_TRUE(desktop.hotkeys->press(49, control | option));
    EXPECT_TRUE(desktop.hotkeys->release(49, control | option));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0, 2, 6}}, {"released", {0, 2, 6}}}));

    // Fn triggers come through the tap, on the main queue.
    reports.clear();
    EXPECT_TRUE(desktop.keyboardTap->send({TapEvent::Type::keyDown, 49, EventFlags::secondaryFn | EventFlags::control}));
    EXPECT_TRUE(reports.empty());
    desktop.scheduler->runPending();
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {5}}}));
}

TEST_F(HotkeyManagerTest, RefusedCombinationsAreRecordedAndTheRestStillRegister) {
    desktop.hotkeys->holdElsewhere(0, command);
    manager.registerAll({menu(0, command), menu(1, command), menu(0, command)});
    EXPECT_EQ(manager.failedRegistrationMenuIndices(), (std::vector<int>{0, 2}));
    EXPECT_EQ(desktop.hotkeys->registrations(), (std::vector<Registration>{{1, command, 1}}));

    manager.unregisterAll();
    EXPECT_TRUE(manager.failedRegistrationMenuIndices().empty());
}

TEST_F(HotkeyManagerTest, SuperTabIsServedByTheTapAndBackedUpByAKeyGrab) {
    testing::LogCapture log;
    manager.registerAll({menu(48, command)});
    EXPECT_EQ(desktop.keyboardTap->combinations(), (std::vector<HotkeyConfig>{{48, command}}));
    EXPECT_EQ(desktop.hotkeys->registrations(), (std::vector<Registration>{{48, command, 0}}));
    EXPECT_TRUE(log.contains("quillet.hotkey: key grab backing up the Super+Tab trigger registered=true"));
    EXPECT_TRUE(desktop.keyboardTap->send({TapEvent::Type::keyDown, 48, EventFlags::command}));
    desktop.scheduler->runPending();
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0}}}));

    // Without the tap the key grab alone delivers the trigger.
    reports.clear();
    desktop.keyboardTap->permissionGranted = false;
    manager.registerAll({menu(48, command | shift)});
    ASSERT_FALSE(desktop.keyboardTap->isInstalled());
    EXPECT_TRUE(desktop.hotkeys->press(48, command | shift));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0}}}));

    // A refused key grab is only logged: the tap still serves.
    desktop.keyboardTap->permissionGranted = true;
    desktop.hotkeys->holdElsewhere(48, command | option);
    manager.registerAll({menu(48, command | option)});
    EXPECT_TRUE(manager.failedRegistrationMenuIndices().empty());
    EXPECT_TRUE(log.contains("quillet.hotkey: key grab backing up the Super+Tab trigger registered=false"));
    EXPECT_TRUE(desktop.keyboardTap->send({TapEvent::Type::keyDown, 48, EventFlags::command | EventFlags::option}));

    // There is no system switcher to switch off and on again.
    EXPECT_TRUE(desktop.symbolicHotkeys->calls.empty());
}

// Registrations come at every opening of the settings and every recording:
// the key grab behind Super+Tab is told as it is taken or lost, not each time.
TEST_F(HotkeyManagerTest, TheSuperTabKeyGrabIsLoggedOnlyWhenItChanges) {
    testing::LogCapture log;
    const auto told = [&](const char* registered) {
        return log.lines().count(
            QStringLiteral("quillet.hotkey: key grab backing up the Super+Tab trigger registered=") + registered);
    };
    for (int pass = 0; pass < 3; ++pass) manager.registerAll({menu(48, command)});
    EXPECT_EQ(told("true"), 1);

    desktop.hotkeys->holdElsewhere(48, command);
    for (int pass = 0; pass < 3; ++pass) manager.registerAll({menu(48, command)});
    EXPECT_EQ(told("false"), 1);

    desktop.hotkeys->letGo(48, command);
    manager.registerAll({menu(48, command)});
    EXPECT_EQ(told("true"), 2);
}

// Window managers bind combinations of their own (IceWM's address bar on
// Ctrl+Alt+Space, xfwm4's switcher on Super+Tab): nothing is shown at start,
// the log names the combination and the menu, and the settings learn which
// combinations are held.
TEST_F(HotkeyManagerTest, ACombinationAnotherProgramHoldsIsToldWithItsMenuAndTriedAgain) {
    testing::LogCapture log;
    const Orbik main = named(menu(49, control | option), "Main");
    const Orbik activeApps = named(menu(48, command, OrbikKind::runningApps), "Active apps");
    const Orbik work = named(menu(35, control | option), "Work");
    desktop.hotkeys->holdElsewhere(49, control | option);
    // The Super+Tab family is the tap's: it is held only when the tap cannot
    // have it either.
    desktop.hotkeys->holdElsewhere(48, command);
    desktop.keyboardTap->heldByOthers = {{{48, command}}};

    manager.registerAll({main, activeApps, work});
    EXPECT_EQ(manager.heldElsewhere(), (std::vector<HeldTrigger>{{{49, control | option}}, {{48, command}}}));
    EXPECT_EQ(manager.failedRegistrationMenuIndices(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.contains(
        "quillet.hotkey: Ctrl + Alt + Space is held by another program; menu \"Main\" cannot open from it"));
    EXPECT_TRUE(
        log.contains("quillet.hotkey: Super + Tab is held by another program; menu \"Active apps\" cannot open from it"));
    EXPECT_FALSE(log.contains("Work"));
    EXPECT_FALSE(desktop.hotkeys->press(49, control | option));
    EXPECT_FALSE(desktop.keyboardTap->send({TapEvent::Type::keyDown, 48, EventFlags::command}));

    // A second look lets go of nothing that works, not for an instant
    // another program could grab it in.
    desktop.hotkeys->letGo(49, control | option);
    manager.checkHolders();
    EXPECT_EQ(desktop.hotkeys->unregistrations(), 0);
    EXPECT_EQ(manager.heldElsewhere(), (std::vector<HeldTrigger>{{{48, command}}}));
    EXPECT_EQ(manager.failedRegistrationMenuIndices(), (std::vector<int>{1}));
    EXPECT_TRUE(log.contains("quillet.hotkey: Ctrl + Alt + Space is free again; menu \"Main\" opens from it"));
    EXPECT_TRUE(desktop.hotkeys->press(49, control | option));
    EXPECT_TRUE(desktop.hotkeys->press(35, control | option));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0}}, {"pressed", {2}}}));

    // Super+Tab comes back once the tap may have it, backup or not.
    desktop.keyboardTap->heldByOthers.clear();
    manager.checkHolders();
    EXPECT_TRUE(manager.heldElsewhere().empty());
    EXPECT_TRUE(manager.failedRegistrationMenuIndices().empty());
    EXPECT_TRUE(desktop.keyboardTap->send({TapEvent::Type::keyDown, 48, EventFlags::command}));
}

// Triggers are registered again at every opening of the settings and every
// recording (let go while it lasts): the log tells what another program
// holds once as it takes it, and once as it lets go.
TEST_F(HotkeyManagerTest, TheLogTellsATriggerOnceAsItBecomesHeldAndOnceAsItBecomesFree) {
    testing::LogCapture log;
    const std::vector<Orbik> menus{named(menu(49, control | option), "Main"),
                                   named(menu(48, command, OrbikKind::runningApps), "Active apps")};
    const std::string mainHeld =
        "quillet.hotkey: Ctrl + Alt + Space is held by another program; menu \"Main\" cannot open from it";
    const std::string appsHeld =
        "quillet.hotkey: Super + Tab is held by another program; menu \"Active apps\" cannot open from it";
    const std::string mainFree = "quillet.hotkey: Ctrl + Alt + Space is free again; menu \"Main\" opens from it";
    const auto heldAndFreeLines = [&] { return log.takeLinesWith({"another program", "free again"}); };
    const auto registerAgainAndAgain = [&] {
        manager.registerAll(menus);
        manager.checkHolders();
        manager.unregisterAll();
        manager.registerAll(menus);
        manager.checkHolders();
    };
    desktop.hotkeys->holdElsewhere(49, control | option);
    desktop.hotkeys->holdElsewhere(48, command);
    desktop.keyboardTap->heldByOthers = {{{48, command}}};

    registerAgainAndAgain();
    EXPECT_EQ(heldAndFreeLines(), (std::vector<std::string>{mainHeld, appsHeld}));

    desktop.hotkeys->letGo(49, control | option);
    registerAgainAndAgain();
    EXPECT_EQ(heldAndFreeLines(), std::vector<std::string>{mainFree});

    desktop.hotkeys->holdElsewhere(49, control | option);
    registerAgainAndAgain();
    EXPECT_EQ(heldAndFreeLines(), std::vector<std::string>{mainHeld});
}

// A window manager that starts after Quillet takes its bindings beside
// Quillet's grabs (GNOME's, through XInput2): a look at the holders finds a
// trigger that worked taken, by its combination or by the Super key alone,
// for a hotkey and for the tap's Super+Tab alike; logged once, and once as
// it is let go and the next look takes it back.
TEST_F(HotkeyManagerTest, ALookAtTheHoldersFindsATriggerThatWorkedTakenSinceAndGivesItBackOnceLetGo) {
    testing::LogCapture log;
    const Orbik main = named(menu(49, control | option), "Main");
    const Orbik activeApps = named(menu(48, command, OrbikKind::runningApps), "Active apps");
    const Orbik work = named(menu(35, control | option), "Work");
    const auto heldAndFreeLines = [&] { return log.takeLinesWith({"another program", "free again"}); };
    manager.registerAll({main, activeApps, work});
    ASSERT_TRUE(manager.heldElsewhere().empty());

    desktop.hotkeys->holdElsewhere(49, control | option);
    desktop.hotkeys->holdElsewhere(48, command, TriggerHold::superKeyAlone);
    desktop.keyboardTap->heldByOthers = {{{48, command}, TriggerHold::superKeyAlone}};
    manager.checkHolders();
    manager.checkHolders();
    EXPECT_EQ(manager.heldElsewhere(), (std::vector<HeldTrigger>{{{49, control | option}},
                                                                 {{48, command}, TriggerHold::superKeyAlone}}));
    EXPECT_EQ(manager.failedRegistrationMenuIndices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(heldAndFreeLines(),
              (std::vector<std::string>{
                  "quillet.hotkey: Ctrl + Alt + Space is held by another program; menu \"Main\" cannot open from it",
                  "quillet.hotkey: Super + Tab is held by another program; menu \"Active apps\" cannot open from it"}));
    EXPECT_FALSE(desktop.hotkeys->press(49, control | option));
    EXPECT_FALSE(desktop.keyboardTap->send({TapEvent::Type::keyDown, 48, EventFlags::command}));
    EXPECT_TRUE(desktop.hotkeys->press(35, control | option));

    desktop.hotkeys->letGo(49, control | option);
    desktop.hotkeys->letGo(48, command);
    desktop.keyboardTap->heldByOthers.clear();
    manager.checkHolders();
    EXPECT_TRUE(manager.heldElsewhere().empty());
    EXPECT_TRUE(manager.failedRegistrationMenuIndices().empty());
    EXPECT_EQ(heldAndFreeLines(),
              (std::vector<std::string>{
                  "quillet.hotkey: Ctrl + Alt + Space is free again; menu \"Main\" opens from it",
                  "quillet.hotkey: Super + Tab is free again; menu \"Active apps\" opens from it"}));
    reports.clear();
    EXPECT_TRUE(desktop.hotkeys->press(49, control | option));
    EXPECT_TRUE(desktop.keyboardTap->send({TapEvent::Type::keyDown, 48, EventFlags::command}));
    desktop.scheduler->runPending();
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0}}, {"pressed", {1}}}));
}

TEST_F(HotkeyManagerTest, AnUnknownIdIsReportedAsItself) {
    manager.registerAll({menu(49, control)});
    desktop.hotkeys->deliver(HotkeyService::EventKind::pressed, 7);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {7}}}));
}

TEST_F(HotkeyManagerTest, NothingFiresAfterUnregistering) {
    manager.registerAll({menu(49, control), menu(63, 0), menu(48, command)});
    ASSERT_TRUE(desktop.keyboardTap->isInstalled());
    manager.unregisterAll();

    EXPECT_TRUE(desktop.hotkeys->registrations().empty());
    EXPECT_EQ(desktop.hotkeys->handlerCount(), 0U);
    EXPECT_FALSE(desktop.keyboardTap->isInstalled());
    desktop.hotkeys->deliver(HotkeyService::EventKind::pressed, 0);
    EXPECT_FALSE(desktop.keyboardTap->send({TapEvent::Type::flagsChanged, 63, EventFlags::secondaryFn}));
    desktop.scheduler->runPending();
    EXPECT_TRUE(reports.empty());
    EXPECT_NE(manager.keyboardTapTriggers(), nullptr) << "the tap stays with the manager";
}

TEST_F(HotkeyManagerTest, AManagerThatIsGoneHearsNothingMore) {
    int heardByEarlier = 0;
    {
        HotkeyManager earlier(desktop.platform());
        earlier.onHotkeyPressed = [&](const Indices&) { ++heardByEarlier; };
        earlier.registerAll({menu(1, command)});
    }
    manager.registerAll({menu(49, control)});
    EXPECT_TRUE(desktop.hotkeys->press(49, control));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0}}}));
    EXPECT_EQ(heardByEarlier, 0);
}

}  // namespace
}  // namespace quillet
