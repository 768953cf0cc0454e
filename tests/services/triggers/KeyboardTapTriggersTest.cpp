/*
 * Feeds hand-made key events to a fake keyboard tap and checks what KeyboardTapTriggers makes of
 * them. The menus go in through start(), and each trigger comes back through onPressed or
 * onReleased as positions in that list. An event has two separate results: whether it was
 * consumed, known as soon as it is sent, and the report, which waits until the scheduler runs its
 * queue. The fixture's send() does both steps, while a test about the gap between them talks to
 * the fake tap directly.
 */
#include "services/triggers/KeyboardTapTriggers.h"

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
using Type = TapEvent::Type;


class KeyboardTapTriggersTest : public ::testing::Test {
protected:
    KeyboardTapTriggersTest() {
        desktop.install();
        tap.onPressed = [this](const Indices& indices) { reports.push_back({"pressed", indices}); };
        tap.onReleased = [this](const Indices& indices) { reports.push_back({"released", indices}); };
    }
    // NativeAppSwitcher keeps static state, which would otherwise carry over into the next test.
    // The body runs before the members are destroyed, so the fake desktop still exists here.
    ~KeyboardTapTriggersTest() override { NativeAppSwitcher::restore(); }

    // Sends an event and runs the main queue, as the run loop would next.
    bool send(Type type, std::int64_t keyCode, std::uint64_t flags = 0) {
        // The verdict is stored before the queue runs, because a report may be delivered by the
        // next line and must not be mixed up with it.
        const bool consumed = desktop.keyboardTap->send({type, keyCode, flags});
        desktop.scheduler->runPending();
        return consumed;
    }

    // The desktop is declared before the tap because the tap is built from its keyboard tap and
    // scheduler. Members are destroyed in reverse, so it also outlives the tap.
    FakeDesktop desktop;
    KeyboardTapTriggers tap{desktop.keyboardTap, desktop.scheduler};
    std::vector<std::pair<std::string, Indices>> reports;
};

TEST_F(KeyboardTapTriggersTest, BareFnKeyIsOnePressAndOneRelease) {
    // Menu 1 is Control-Option-Space, no business of the tap, yet it still takes up an index: the
    // two bare-Fn menus report as 0 and 2, not 0 and 1.
    tap.start({menu(63, 0), menu(49, 0x1800), menu(63, 0)});
    ASSERT_TRUE(tap.isInstalled());

    EXPECT_FALSE(send(Type::flagsChanged, 63, 0));  // a release with no press passes
    EXPECT_TRUE(send(Type::flagsChanged, 63, EventFlags::secondaryFn));
    // A second Fn event while the key is already down is consumed like the first but adds no
    // press, so reports holds one pair at the end.
    EXPECT_TRUE(send(Type::flagsChanged, 63, EventFlags::secondaryFn));
    // Shift going down while Fn is held is another key's event: it passes through and does not end
    // the Fn press.
    EXPECT_FALSE(send(Type::flagsChanged, 56, EventFlags::secondaryFn | EventFlags::shift));
    EXPECT_TRUE(send(Type::flagsChanged, 63, 0));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0, 2}}, {"released", {0, 2}}}));
}

TEST_F(KeyboardTapTriggersTest, FnChordIsConsumedAndEveryRepeatIsAPress) {
    tap.start({menu(49, HotkeyMask::function)});
    // Unlike the bare Fn key, a chord reports each keyDown: two downs and one up give pressed,
    // pressed, released.
    EXPECT_TRUE(send(Type::keyDown, 49, EventFlags::secondaryFn));
    EXPECT_TRUE(send(Type::keyDown, 49, EventFlags::secondaryFn));
    EXPECT_TRUE(send(Type::keyUp, 49, EventFlags::secondaryFn));
    // The same key without the Fn flag is ordinary typing and has to reach the focused program.
    EXPECT_FALSE(send(Type::keyDown, 49, 0));
    EXPECT_FALSE(send(Type::flagsChanged, 63, EventFlags::secondaryFn));  // no bare-Fn menu
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{
                           {"pressed", {0}}, {"pressed", {0}}, {"released", {0}}}));
}

TEST_F(KeyboardTapTriggersTest, ReportsWaitForTheMainQueueAndDieWithTheTap) {
    // A second instance on the heap, so that it can be destroyed between the event and the run of
    // the queue.
    auto owned = std::make_unique<KeyboardTapTriggers>(desktop.keyboardTap, desktop.scheduler);
    owned->onPressed = [this](const Indices& indices) { reports.push_back({"pressed", indices}); };
    owned->start({menu(63, 0)});
    EXPECT_EQ(KeyboardTapTriggers::shared(), owned.get());
    EXPECT_TRUE(desktop.keyboardTap->send({Type::flagsChanged, 63, EventFlags::secondaryFn}));
    EXPECT_TRUE(reports.empty());
    // The press is already queued at this point. Running the queue afterwards must neither report
    // it nor touch the destroyed object.
    owned.reset();
    desktop.scheduler->runPending();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(desktop.keyboardTap->isInstalled());
    EXPECT_EQ(KeyboardTapTriggers::shared(), nullptr);
}

TEST_F(KeyboardTapTriggersTest, TheTapAloneKeepsSuperTab) {
    tap.start({menu(48, HotkeyMask::command), menu(48, HotkeyMask::command | HotkeyMask::option)});
    // A tap that cannot see every key watches exactly these.
    EXPECT_EQ(desktop.keyboardTap->combinations(),
              (std::vector<HotkeyConfig>{{48, HotkeyMask::command}, {48, HotkeyMask::command | HotkeyMask::option}}));
    // Modifiers are compared exactly: Super+Option+Tab matches menu 1 alone, although menu 0's
    // Super is held too. Super+Shift+Tab below matches neither menu and passes.
    EXPECT_TRUE(send(Type::keyDown, 48, EventFlags::command | EventFlags::option));
    EXPECT_TRUE(send(Type::keyUp, 48, EventFlags::command | EventFlags::option));
    EXPECT_FALSE(send(Type::keyDown, 48, EventFlags::command | EventFlags::shift));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {1}}, {"released", {1}}}));

    reports.clear();
    // Calling start() again without stop() replaces the earlier menus, so index 0 now means the
    // Shift combination.
    tap.start({menu(48, HotkeyMask::command | HotkeyMask::shift)});
    EXPECT_TRUE(send(Type::keyDown, 48, EventFlags::command | EventFlags::shift));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, Indices>>{{"pressed", {0}}}));

    tap.stop();
    EXPECT_FALSE(desktop.keyboardTap->isInstalled());
    EXPECT_FALSE(send(Type::keyDown, 48, EventFlags::command | EventFlags::shift));
    // There is no system switcher to switch off and on again.
    EXPECT_TRUE(desktop.symbolicHotkeys->calls.empty());
}

TEST_F(KeyboardTapTriggersTest, NoTapWithoutTriggersOrPermission) {
    testing::LogCapture log;
    // Neither menu gives the tap work: the first has no Fn and is not Super+Tab, and the second
    // would qualify but is switched off. With nothing to watch, no tap is installed and shared()
    // stays null.
    tap.start({menu(49, 0x1800), switchedOff(48, HotkeyMask::command)});
    EXPECT_FALSE(tap.isInstalled());
    EXPECT_FALSE(tap.deliversKeyEvents());
    EXPECT_EQ(KeyboardTapTriggers::shared(), nullptr);

    // This time there is a trigger to serve, so the missing permission is the only reason left for
    // the tap to fail, and that one is logged.
    desktop.keyboardTap->permissionGranted = false;
    tap.start({menu(48, HotkeyMask::command)});
    EXPECT_FALSE(tap.isInstalled());
    EXPECT_TRUE(log.contains("quillet.hotkey: keyboard tap unavailable: no X display to grab keys on"));
}

TEST_F(KeyboardTapTriggersTest, DeliversKeyEventsOnlyWhenTheInstalledTapHearsThem) {
    tap.start({menu(63, 0)});
    EXPECT_TRUE(tap.deliversKeyEvents());
    // There is no new start() between the two checks: the answer follows the present state of the
    // tap and is not remembered from when it was installed.
    desktop.keyboardTap->deaf = true;
    EXPECT_FALSE(tap.deliversKeyEvents());
}

TEST_F(KeyboardTapTriggersTest, ADisabledTapIsReEnabledAtOnce) {
    testing::LogCapture log;
    tap.start({menu(63, 0)});
    desktop.keyboardTap->setEnabled(false);
    // The notice that the tap was switched off arrives as an event itself. It is not consumed, and
    // the tap is enabled again without another start().
    EXPECT_FALSE(send(Type::disabledByTimeout, 0));
    EXPECT_TRUE(desktop.keyboardTap->isEnabled());
    EXPECT_TRUE(log.contains("quillet.hotkey: keyboard tap switched off (4294967294), switching it on again"));
}

}  // namespace
}  // namespace quillet
