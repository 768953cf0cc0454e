/*
 * Runs window focusing against a fake desktop and checks which window is chosen and in which order
 * the window manager is asked to act. The focus call shows the window's workspace and activates
 * the window at once, and its result tells only whether that worked. The raise, with any restore
 * before it, waits on a named queue until a test drains it, so checks made before and after the
 * drain see different states. The fake records each request in lists, and captured log lines show
 * which path was taken.
 */
#include "services/actions/RunningAppFocus.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

class RunningAppFocusTest : public ::testing::Test {
protected:
    RunningAppFocusTest() {
        desktop.install();
        app = desktop.workspace->launch("org.example.Editor", 100);
    }

    // Runs the raises queued so far and returns how many jobs ran. A queue that does not exist yet
    // counts as 0, so a focus that failed early and one that queued nothing look the same here.
    std::size_t drainRaise() {
        auto queue = desktop.queues->queue("Quillet.RunningAppFocus.ax");
        return queue ? queue->drain() : 0;
    }

    FakeDesktop desktop;
    RunningApplication app;
    testing::LogCapture log;
};

TEST_F(RunningAppFocusTest, EligibleWindowIsTheFirstOrdinaryVisibleOneOfAtLeastHundredSquare) {
    WindowInfo base;
    base.ownerPID = 100;
    base.bounds = QRectF(0, 0, 100, 100);
    // The base window would qualify for process 100 as it stands, so each change below tests one
    // reason for refusal alone.
    auto with = [&](WindowNumber number, auto change) {
        WindowInfo w = base;
        w.number = number;
        change(w);
        return w;
    };
    // The first five each break one condition: owner, layer, opacity, width, height. Both sides
    // are measured, not the area: 99 by 400 covers far more than 100 by 100 and is still refused.
    // Nor is a side rounded, so 99.5 is too short.
    const std::vector<WindowInfo> windows{
        with(1, [](WindowInfo& w) { w.ownerPID = 200; }),
        with(2, [](WindowInfo& w) { w.layer = 1; }),
        with(3, [](WindowInfo& w) { w.alpha = 0.0; }),
        with(4, [](WindowInfo& w) { w.bounds = QRectF(0, 0, 99, 400); }),
        with(5, [](WindowInfo& w) { w.bounds = QRectF(0, 0, 400, 99.5); }),
        with(6, [](WindowInfo&) {}),  // exactly 100 by 100, no alpha
        with(7, [](WindowInfo&) {}),
    };
    // Windows 6 and 7 are equally good, so the list's order decides and the earlier one, at index
    // 5, is returned.
    EXPECT_EQ(RunningAppFocus::frontmostWindow(windows, {100}), windows[5]);
    EXPECT_EQ(RunningAppFocus::frontmostWindow(windows, {300}), std::nullopt);
    // With only the five refused windows left there is no second best: the choice itself stays
    // empty, and any fallback is up to the focus call.
    EXPECT_EQ(RunningAppFocus::frontmostWindow({windows.begin(), windows.begin() + 5}, {100}), std::nullopt);
}

TEST_F(RunningAppFocusTest, ActivatesTheFrontWindowAndRaisesItOnTheQueue) {
    // The arguments are window number, process and workspace. The fake starts on workspace 0, so
    // window 12 is already in view, yet 11 wins: stacking order counts for more than being on the
    // current workspace.
    desktop.windowStack->addWindow(11, 100, 2);  // front, on another workspace
    desktop.windowStack->addWindow(12, 100, 0);
    EXPECT_TRUE(RunningAppFocus::focus(app));
    EXPECT_EQ(desktop.windowStack->activated, std::vector<WindowNumber>{11});
    EXPECT_TRUE(desktop.windowStack->raised.empty());  // not before the queue runs
    // Its workspace is shown before it is activated, so the raise reaches it.
    EXPECT_EQ(desktop.windowStack->switchedTo, std::vector<int>{2});
    EXPECT_EQ(drainRaise(), 1u);
    EXPECT_EQ(desktop.windowStack->raised, std::vector<WindowNumber>{11});
    EXPECT_TRUE(log.contains("quillet.launcher: focus org.example.Editor: switching directly to the window's desktop 2 (2 step(s) away)"));
}

// A window too small or too transparent to count is still the application's
// window: it is brought forward by the same steps as one that counts, its
// workspace first, since a window manager may only mark a window elsewhere
// that it is asked to activate.
TEST_F(RunningAppFocusTest, AnyWindowOnAnotherWorkspaceIsReachedThereBeforeItIsActivated) {
    struct Case {
        const char* name;
        void (*change)(WindowInfo&);
        const char* requests;
    };
    // The requests are joined in the order they were made, so one string checks both what was
    // asked and when. A minimised window adds a restore between its activation and its raise.
    const char* reached = "switch 2, activate 11, raise 11";
    const Case cases[] = {
        {"eligible", [](WindowInfo&) {}, reached},
        {"small", [](WindowInfo& w) { w.bounds = QRectF(0, 0, 64, 43); }, reached},
        {"transparent", [](WindowInfo& w) { w.alpha = 0.0; }, reached},
        {"small and minimised",
         [](WindowInfo& w) {
             w.bounds = QRectF(0, 0, 64, 43);
             w.isMinimized = true;
         },
         "switch 2, activate 11, restore 11, raise 11"},
    };
    for (const Case& c : cases) {
        // Each case gets its own desktop, installed in place of the fixture's, so no requests
        // carry over. The fixture's app still fits, since the windows added here belong to its
        // process 100.
        FakeDesktop fresh;
        fresh.install();
        log.clear();
        c.change(fresh.windowStack->addWindow(11, 100, 2));
        EXPECT_TRUE(RunningAppFocus::focus(app)) << c.name;
        // The raise is recorded only when its job runs, so the queues are drained before the
        // requests are compared.
        fresh.queues->drainAll();
        EXPECT_EQ(fresh.windowStack->requests.join(", ").toStdString(), c.requests) << c.name;
        // Windows that do not qualify must be found by the fallback. This message would mean that
        // the focus gave up instead.
        EXPECT_FALSE(log.contains("quillet.launcher: focus org.example.Editor: no eligible window")) << c.name;
    }
}

// Three calls fail for three different reasons: no window of the process, an activation that is
// refused, and a window manager without activation. The state builds up from one call to the next,
// so their order matters.
TEST_F(RunningAppFocusTest, FailuresBeforeActivationReturnFalse) {
    desktop.windowStack->addWindow(11, 200);  // another application's
    EXPECT_FALSE(RunningAppFocus::focus(app));
    desktop.windowStack->addWindow(12, 100);
    // Any status set here is reported as it is: the 3 reappears at the end of the second log line.
    desktop.windowStack->activateStatus = 3;
    RunningApplication anonymous = app;
    // Without an identifier the log shows "?" in its place. Focusing needs only the process, so
    // the call still gets as far as the activation.
    anonymous.bundleIdentifier.reset();
    anonymous.isHidden = true;
    EXPECT_FALSE(RunningAppFocus::focus(anonymous));
    desktop.windowStack->supportsActivation = false;
    EXPECT_FALSE(RunningAppFocus::focus(app));

    // The whole log is compared, so each failure writes exactly one line.
    EXPECT_EQ(log.lines(), (QStringList{"quillet.launcher: focus org.example.Editor: no eligible window",
                                        "quillet.launcher: focus ?: activating its window failed 3",
                                        "quillet.launcher: focus org.example.Editor: the window manager cannot activate windows"}));
    // Unhidden before the activation, and left so when it failed.
    EXPECT_EQ(desktop.workspace->unhidden, std::vector<std::int32_t>{100});
    // None of the three failed calls may leave a raise behind.
    EXPECT_EQ(drainRaise(), 0u);
}

TEST_F(RunningAppFocusTest, RaiseChoosesWhichWindowToShow) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> standardAndMinimized;  // windows 1, 2, ... of the app
        std::vector<WindowNumber> restored;
        std::vector<WindowNumber> raised;
    };
    // Windows are listed front to back. In the second case window 1 is minimized and window 2 is
    // shown but not standard, so window 3, the first that is both standard and shown, is raised
    // and nothing is restored. Only when no standard window is shown is a minimized one restored.
    const Case cases[] = {
        {"every standard window minimized: the first is restored", {{true, true}, {true, true}}, {1}, {1}},
        {"minimized target, another shown: that one", {{true, true}, {false, false}, {true, false}}, {}, {3}},
        {"shown target: itself", {{true, false}, {true, true}}, {}, {1}},
    };
    for (const Case& c : cases) {
        FakeDesktop fresh;
        fresh.install();
        WindowNumber number = 0;
        for (auto [standard, minimized] : c.standardAndMinimized) {
            // Numbers start at 1 in the order of adding, which lets the expected lists name
            // windows by their position in the case.
            auto& w = fresh.windowStack->addWindow(++number, 100);
            w.isStandard = standard;
            w.isMinimized = minimized;
        }
        ASSERT_TRUE(RunningAppFocus::focus(app)) << c.name;
        fresh.queues->drainAll();
        EXPECT_EQ(fresh.windowStack->restored, c.restored) << c.name;
        EXPECT_EQ(fresh.windowStack->raised, c.raised) << c.name;
        EXPECT_TRUE(fresh.windowStack->switchedTo.empty()) << c.name;
    }
}

// The workspace is shown as part of the activation, a request to the window
// manager that needs no XTest either.
TEST_F(RunningAppFocusTest, WithoutTrustTheActivationStillCountsButNothingIsRaised) {
    // Trust is needed for the raise alone. The queued job still runs, but it logs a line and stops
    // before asking for anything.
    desktop.keyPoster->trusted = false;
    desktop.windowStack->addWindow(11, 100, 3);
    EXPECT_TRUE(RunningAppFocus::focus(app));
    drainRaise();
    EXPECT_TRUE(desktop.windowStack->raised.empty());
    EXPECT_EQ(desktop.windowStack->requests.join(", ").toStdString(), "switch 3, activate 11");
    EXPECT_TRUE(log.contains("quillet.launcher: focus org.example.Editor: XTest unavailable, skip raise"));
}

TEST_F(RunningAppFocusTest, AWindowThatCannotBeRaisedOnTheCurrentWorkspaceSwitchesNothing) {
    desktop.windowStack->addWindow(11, 100, 0);
    desktop.windowStack->unraisable = {11};
    EXPECT_TRUE(RunningAppFocus::focus(app));
    drainRaise();
    EXPECT_TRUE(desktop.windowStack->switchedTo.empty());
    // A window gone by the time the raise runs leaves the workspace alone.
    desktop.windowStack->desktop = 1;
    // The window now lies on workspace 3 while workspace 1 is current, so the second focus has a
    // reason to switch.
    desktop.windowStack->list.front().desktop = 3;
    EXPECT_TRUE(RunningAppFocus::focus(app));
    desktop.windowStack->list.clear();
    // Taken after the focus, whose own switch and activation are already recorded, so that the
    // comparison below sees only what the raise adds.
    const QStringList beforeRaise = desktop.windowStack->requests;
    drainRaise();
    EXPECT_EQ(desktop.windowStack->requests, beforeRaise);
}

}  // namespace
}  // namespace quillet
