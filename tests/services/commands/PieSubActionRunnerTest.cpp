/*
 * Runs commands chosen from a pie against a fake desktop and checks whom they focus, what they
 * write to a window and which menu item they press. Two applications are running: an editor that
 * the commands target, and a viewer that often plays the application to give the focus back to.
 * PieSubActionRunner::perform does part of its work at once and leaves the rest on serial queues
 * and the scheduler, so a test calls drain() before it looks for the outcome. Timed waits are
 * passed by advancing the fake scheduler.
 */
#include "services/commands/PieSubActionRunner.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "services/commands/PieSubActionResolver.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

using ActionKind = PieSubAction::Kind;
using A = Accessibility::Attribute;
constexpr std::int32_t targetPID = 42, otherPID = 7;
// The window stack records activations by window number, so 420 in a list means the editor got the
// focus and 70 the viewer.
constexpr WindowNumber targetWindow = 420, otherWindow = 70;

class PieSubActionRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop.install();
        // The editor is launched first and so stands first in the workspace's running list, which
        // the test for a gone application relies on when it erases begin().
        target = desktop.workspace->launch("org.example.Editor", targetPID, "Editor");
        other = desktop.workspace->launch("org.example.Viewer", otherPID, "Viewer");
        desktop.windowStack->addWindow(targetWindow, targetPID);
        desktop.windowStack->addWindow(otherWindow, otherPID);
        accessibility().setMenuBar(targetPID, {{"File", {{.title = "New", .cmdChar = "n"}, {.title = "Close"}}}});
        window = accessibility().addWindow(targetPID, {.frame = {1500, 100, 400, 300}});
    }

    FakeAccessibility& accessibility() { return *desktop.accessibility; }
    // The process is fixed to targetPID; what the tests vary is the application passed to perform,
    // the one the focus may go back to.
    PieSubAction action(ActionKind kind, QString id = "x") { return {id, "", "", std::nullopt, false, kind, targetPID}; }
    // One round only: queued work first, then the callbacks waiting on the scheduler. Work that
    // such a callback queues waits for the next drain().
    void drain() {
        desktop.queues->drainAll();
        desktop.scheduler->runPending();
    }
    // Takes the element and shortcut from the resolver's cached item. Without one the command
    // carries an empty element and no shortcut, which leaves the path to find the item by. The
    // path must not be empty, as its last part becomes the title.
    PieSubAction menuAction(std::vector<QString> path) {
        auto info = PieSubActionResolver::cachedItem(targetPID, path, std::nullopt);
        return action(ActionKind::menuCommand({path.back(), path, info ? info->shortcut : std::nullopt,
                                         info ? info->element : AccessibilityElement()}));
    }

    FakeDesktop desktop;
    RunningApplication target, other;
    AccessibilityElement window;
    testing::LogCapture log;
};

TEST_F(PieSubActionRunnerTest, AGoneApplicationOnlyGivesTheFocusBack) {
    desktop.workspace->running.erase(desktop.workspace->running.begin());
    PieSubActionRunner::perform(action(ActionKind::hideApp(), "hideApp"), target);
    EXPECT_TRUE(log.contains("quillet.launcher: sub-action hideApp: app is gone"));
    EXPECT_TRUE(desktop.workspace->hidden.empty());
    EXPECT_EQ(desktop.windowStack->activated, (std::vector<WindowNumber>{targetWindow}));
}

TEST_F(PieSubActionRunnerTest, CommandsThatLeaveTheTargetGiveTheFocusBackToAnotherApplicationOnly) {
    PieSubActionRunner::perform(action(ActionKind::unavailable(), "unavailable:3"), other);
    EXPECT_TRUE(log.contains("quillet.launcher: sub-action unavailable:3 for org.example.Editor"));
    // Neither call may add an activation: in the first the application to return to is the target
    // itself, in the second there is none.
    PieSubActionRunner::perform(action(ActionKind::unavailable()), target);
    PieSubActionRunner::perform(action(ActionKind::unavailable()), std::nullopt);
    EXPECT_EQ(desktop.windowStack->activated, (std::vector<WindowNumber>{otherWindow}));

    PieSubActionRunner::perform(action(ActionKind::hideApp()), target);
    PieSubActionRunner::perform(action(ActionKind::quitApp()), other);
    EXPECT_EQ(desktop.workspace->hidden, (std::vector<std::int32_t>{targetPID}));
    EXPECT_EQ(desktop.workspace->terminated, (std::vector<std::int32_t>{targetPID}));
    // Hiding with the target as the application to return to adds nothing; quitting with the
    // viewer adds the second 70.
    EXPECT_EQ(desktop.windowStack->activated, (std::vector<WindowNumber>{otherWindow, otherWindow}));
}

// Two processes of one desktop entry (two xterms) are one application: Hide
// and Quit reach both, and neither gives the focus back to the other one.
TEST_F(PieSubActionRunnerTest, HideAndQuitActOnEveryProcessOfTheApplication) {
    constexpr std::int32_t secondPID = 43;
    const RunningApplication second = desktop.workspace->launch("org.example.Editor", secondPID, "Editor");
    // With a window of its own the second process could be activated, so the empty activation list
    // at the end is a real result.
    desktop.windowStack->addWindow(430, secondPID);
    PieSubActionRunner::perform(action(ActionKind::hideApp()), second);
    PieSubActionRunner::perform(action(ActionKind::quitApp()), second);
    EXPECT_EQ(desktop.workspace->hidden, (std::vector<std::int32_t>{targetPID, secondPID}));
    EXPECT_EQ(desktop.workspace->terminated, (std::vector<std::int32_t>{targetPID, secondPID}));
    EXPECT_TRUE(desktop.windowStack->activated.empty());
}

TEST_F(PieSubActionRunnerTest, MinimiseAndCloseActOnTheWindowAfterTheFocusWentBack) {
    PieSubActionRunner::perform(action(ActionKind::minimizeWindow(window)), other);
    EXPECT_EQ(desktop.windowStack->activated, (std::vector<WindowNumber>{otherWindow}));
    // The focus moves inside perform itself, while the window is written to only when the queues
    // run.
    EXPECT_EQ(accessibility().changes(window).size(), 0u);
    drain();
    ASSERT_EQ(accessibility().changes(window).size(), 1u);
    EXPECT_EQ(accessibility().changes(window)[0], (std::pair<Accessibility::Attribute, Accessibility::Value>{A::minimized, true}));

    PieSubActionRunner::perform(action(ActionKind::closeWindow(window)), target);
    drain();
    auto button = std::get<AccessibilityElement>(accessibility().node(window).values[A::closeButton]);
    EXPECT_EQ(accessibility().node(button).pressCount, 1);
}

TEST_F(PieSubActionRunnerTest, TilesWithinTheScreensAsTheyWereWhenChosen) {
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1.0},
                                 {QRectF(1440, 0, 1000, 800), QRectF(1440, 0, 1000, 760), 1.0}});
    PieSubActionRunner::perform(action(ActionKind::tileWindow(window, WindowTile::left)), other);
    EXPECT_EQ(desktop.windowStack->activated, (std::vector<WindowNumber>{targetWindow}));
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1.0}});
    drain();
    // The window's centre, (1700, 250), lay on the second screen, whose usable area is 1000 by 760
    // at x 1440, so its left half is 500 wide. Screens read only at drain time would have put the
    // window on the first one.
    EXPECT_EQ(accessibility().frame(window), QRectF(1440, 0, 500, 760));
}

// A window command waits for the window manager, up to seconds, on a queue of
// its own: the commands of the menu opened meanwhile are resolved all the same.
TEST_F(PieSubActionRunnerTest, AWindowCommandUnderWayHoldsNoResolutionBack) {
    accessibility().setFocusedWindow(targetPID, window);
    PieSubActionRunner::perform(action(ActionKind::tileWindow(window, WindowTile::left)), std::nullopt);
    AppSubMenuEntry fill;
    fill.kind = AppSubMenuEntry::Kind::fillScreen;
    std::optional<std::vector<PieSubAction>> resolved;
    PieSubActionResolver::resolve({{fill}, {targetPID, "Editor", true, true, AppLanguage::english}},
                                  [&](std::vector<PieSubAction> commands) { resolved = std::move(commands); });
    // Draining this queue alone leaves the tile waiting on the windows queue, so the frame checked
    // below is still the old one.
    desktop.queues->queue("Quillet.SubActions.ax")->drain();
    desktop.scheduler->runPending();
    ASSERT_TRUE(resolved);
    ASSERT_EQ(resolved->size(), 1u);
    EXPECT_EQ(resolved->front().kind, ActionKind::tileWindow(window, WindowTile::fill));
    EXPECT_EQ(accessibility().frame(window), QRectF(1500, 100, 400, 300));

    desktop.queues->queue("Quillet.SubActions.windows")->drain();
    EXPECT_NE(accessibility().frame(window), QRectF(1500, 100, 400, 300));
}

TEST_F(PieSubActionRunnerTest, MenuCommandsWaitForTheTargetThenPress) {
    auto save = menuAction({"File", "New"});
    PieSubActionRunner::perform(save, other);
    drain();
    EXPECT_EQ(accessibility().node(accessibility().menuItem(targetPID, {"File", "New"})).pressCount, 0);
    // The editor isn't frontmost, so the first drain left the press waiting. Half a second uses up
    // that wait, and the press then goes ahead with a line in the log.
    desktop.scheduler->advance(0.5);
    drain();
    EXPECT_TRUE(log.contains("quillet.launcher: target pid 42 not frontmost in time, acting anyway"));
    EXPECT_EQ(accessibility().node(accessibility().menuItem(targetPID, {"File", "New"})).pressCount, 1);

    desktop.workspace->activate(targetPID);
    PieSubActionRunner::perform(action(ActionKind::toggleFullScreen(window)), other);
    drain();
    EXPECT_EQ(accessibility().frame(window), QRectF(1500, 100, 400, 300));
    EXPECT_EQ(accessibility().node(window).values[A::fullScreen], Accessibility::Value(true));
}

TEST_F(PieSubActionRunnerTest, AStaleMenuItemIsFoundAgainAndATimedOutPressIsNotRepeated) {
    desktop.workspace->activate(targetPID);
    auto stale = menuAction({"File", "New"});
    accessibility().setMenuBar(targetPID, {{"File", {{.title = "New", .cmdChar = "n"}}}});
    // Setting the menu bar again made new items, while the command still holds the old element.
    // With that one dead, the item has to be looked up by its path, and the press must reach the
    // new one.
    accessibility().node(stale.kind.as<ActionKind::MenuCommand>()->command.element).alive = false;
    PieSubActionRunner::perform(stale, std::nullopt);
    drain();
    EXPECT_EQ(accessibility().node(accessibility().menuItem(targetPID, {"File", "New"})).pressCount, 1);

    auto slow = menuAction({"File", "New"});
    auto& node = accessibility().node(slow.kind.as<ActionKind::MenuCommand>()->command.element);
    node.pressResult = Accessibility::Error::cannotComplete;
    // The number of menu bar reads shows whether press walks the menus again, so it is noted just
    // before the call.
    const int walks = accessibility().readCount(A::menuBar);
    PieSubActionRunner::press(slow.kind.as<ActionKind::MenuCommand>()->command, targetPID);
    // One press came from the stale command above and one from this call. A press that timed out
    // may have reached the application already, so a repeat could run the command twice.
    EXPECT_EQ(node.pressCount, 2);
    EXPECT_EQ(accessibility().readCount(A::menuBar), walks);

    accessibility().quit(targetPID);
    PieSubActionRunner::press(slow.kind.as<ActionKind::MenuCommand>()->command, targetPID);
    EXPECT_TRUE(log.contains("quillet.launcher: sub-action: menu item File › New not found"));
}

// A command greyed only while the pie held the keyboard is pressed once its
// program counts its window active again, and only if it is enabled then.
TEST_F(PieSubActionRunnerTest, ACommandGreyedByTheKeyboardGrabIsPressedOnceItsWindowIsActiveAgain) {
    desktop.workspace->activate(targetPID);
    const struct Case {
        const char* situation;
        bool enabledOnceActive;
        int pressed;
    } cases[] = {{"enabled again", true, 1}, {"greyed still", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        auto chosen = menuAction({"File", "New"});
        auto* command = &std::get<ActionKind::MenuCommand>(chosen.kind.value);
        command->command.enabledOnceActive = true;
        auto& item = accessibility().node(command->command.element);
        // Both cases use the same menu item, so presses from the first must not count in the
        // second.
        item.pressCount = 0;
        item.values[A::enabled] = false;
        item.values[A::windowActive] = false;
        PieSubActionRunner::perform(chosen, std::nullopt);
        drain();
        desktop.scheduler->advance(0.1);
        drain();
        EXPECT_EQ(item.pressCount, 0) << "pressed while its window is inactive";

        item.values[A::enabled] = c.enabledOnceActive;
        item.values[A::windowActive] = true;
        desktop.scheduler->advance(0.1);
        drain();
        EXPECT_EQ(item.pressCount, c.pressed);
    }
    // This line comes from the second case, where the window is active again but the item stays
    // disabled.
    EXPECT_TRUE(log.contains("quillet.launcher: sub-action: menu item File › New is greyed out in the app"));
}

}  // namespace
}  // namespace quillet
