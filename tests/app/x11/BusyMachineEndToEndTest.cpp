// A machine busier than it has processors to run everything, or a main
// thread that stops for a while: the keys typed after a trigger still reach
// its pie, however late the program runs.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include <QProcess>
#include <QStandardPaths>

#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "support/Eventually.h"
#include "support/ChildProcesses.h"
#include "support/StoppedMainThread.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quillet {
namespace {

using endtoend::QuilletProcess;
using endtoend::xdotool;

// Virtual key codes of X and Y.
constexpr std::int64_t xKey = 7;
constexpr std::int64_t yKey = 16;

class BusyMachineEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        // The right half of Main types x into the window in front, the left half y.
        ASSERT_TRUE(quillet.writeConfig(endtoend::mainMenuOfHalves({"Type x", MenuAction::keystroke(xKey, 0)},
                                                                    {"Type y", MenuAction::keystroke(yKey, 0)})));
        ASSERT_TRUE(quillet.start());
        ASSERT_TRUE(front.activate());
        ASSERT_TRUE(quillet.hasCaughtUp());
        xdotool({"mousemove", QString::number(QuilletProcess::pieCentre().x()),
                 QString::number(QuilletProcess::pieCentre().y())});
    }
    void TearDown() override {
        if (display())
            for (KeySym key : {XK_space, XK_Alt_L, XK_Control_L}) press(key, false);
    }

    Display* display() const { return front.display(); }
    KeyCode code(KeySym key) const { return XKeysymToKeycode(display(), key); }
    void press(KeySym key, bool down) {
        XTestFakeKeyEvent(display(), code(key), down ? True : False, CurrentTime);
        XSync(display(), False);
    }
    void tap(KeySym key) {
        press(key, true);
        press(key, false);
    }
    // The keys the window in front got, as symbols, modifiers left out.
    std::vector<KeySym> typedInFront() {
        std::vector<KeySym> keys;
        for (const auto& key : front.keyPresses()) {
            const KeySym symbol = XkbKeycodeToKeysym(display(), KeyCode(key.keycode), 0, 0);
            if (!IsModifierKey(symbol)) keys.push_back(symbol);
        }
        return keys;
    }

    // Whether no program holds the keyboard.
    bool keyboardIsFree() {
        if (XGrabKeyboard(display(), front.id(), False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess)
            return false;
        XUngrabKeyboard(display(), CurrentTime);
        XSync(display(), False);
        return true;
    }

    QuilletProcess quillet;
    endtoend::ProbeWindow front{"QuilletBusyFront"};
};

// Each round holds the trigger's modifiers, taps its key and then the quick
// key of a half, and lets go: the half's keystroke reaches the window in
// front, and nothing else does.
TEST_F(BusyMachineEndToEnd, EachQuickKeyTypedAfterATriggerChoosesItsSector) {
    // Each spins until the test ends.
    std::vector<std::unique_ptr<QProcess>> busy;
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < 2 * processors; ++i) {
        auto& process = busy.emplace_back(std::make_unique<QProcess>());
        testing::endWithThisProcess(*process);
        process->start("sh", {"-c", "while :; do :; done"});
        ASSERT_TRUE(process->waitForStarted(testing::otherProcessGuardMs));
    }

    // Sector 0 (the right half, typing x) has the label 0, sector 1 the label 1.
    const KeySym quickKeys[] = {XK_0, XK_1};
    const KeySym typed[] = {XK_x, XK_y};
    const auto windowsBefore = endtoend::visibleQuilletWindows().size();
    std::vector<KeySym> expected;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        press(XK_Control_L, true);
        press(XK_Alt_L, true);
        tap(XK_space);
        tap(quickKeys[round % 2]);
        press(XK_Alt_L, false);
        press(XK_Control_L, false);
        expected.push_back(typed[round % 2]);
        ASSERT_TRUE(testing::eventually([&] { return typedInFront().size() >= expected.size(); }))
            << "nothing reached the window in front";
        ASSERT_EQ(typedInFront(), expected);
        ASSERT_TRUE(testing::eventually([&] { return endtoend::visibleQuilletWindows().size() == windowsBefore; }));
    }
    for (auto& process : busy) testing::stopProcess(*process);
}

// A main thread stopped for longer than the keyboard is kept for it, while a
// pie is open: the user lets go of the pie and types on in the window in
// front, then presses the trigger again and a quick key as the thread runs
// again. The quick key chooses in the new pie, or, where that trigger came
// before the keyboard was let go of, reaches the window in front; either
// way the pies close and leave the keyboard to the window in front.
TEST_F(BusyMachineEndToEnd, AQuickKeyTypedAsAStoppedMainThreadRunsAgainIsNotLost) {
    const auto windowsBefore = endtoend::visibleQuilletWindows().size();
    press(XK_Control_L, true);
    press(XK_Alt_L, true);
    tap(XK_space);
    ASSERT_TRUE(testing::eventually(
        [&] { return endtoend::visibleQuilletWindows().size() > windowsBefore && !keyboardIsFree(); }))
        << "the pie did not take the keyboard";
    {
        testing::StoppedMainThread stopped(pid_t(quillet.process().processId()));
        ASSERT_TRUE(stopped.isStopped());
        ASSERT_TRUE(testing::eventuallyWithoutEvents([&] { return keyboardIsFree(); }))
            << "the pie's grab outlasted a main thread that does not answer";
        press(XK_Alt_L, false);
        press(XK_Control_L, false);
        tap(XK_a);
        ASSERT_TRUE(testing::eventuallyWithoutEvents([&] { return typedInFront() == std::vector<KeySym>{XK_a}; }))
            << "the window in front got " << typedInFront().size() << " keys";
        press(XK_Control_L, true);
        press(XK_Alt_L, true);
        tap(XK_space);
        tap(XK_1);
        press(XK_Alt_L, false);
        press(XK_Control_L, false);
    }
    const std::vector<KeySym> chosen{XK_a, XK_y}, inFront{XK_a, XK_1};
    EXPECT_TRUE(testing::eventually([&] { return typedInFront() == chosen || typedInFront() == inFront; }))
        << "the window in front got " << typedInFront().size() << " keys";
    EXPECT_TRUE(testing::eventually([&] { return endtoend::visibleQuilletWindows().size() == windowsBefore; }))
        << "a pie is still open";
    const auto before = typedInFront();
    tap(XK_b);
    EXPECT_TRUE(testing::eventually([&] { return typedInFront().size() > before.size(); }))
        << "the keyboard is still held";
    EXPECT_EQ(typedInFront().back(), KeySym(XK_b));
}

}  // namespace
}  // namespace quillet
