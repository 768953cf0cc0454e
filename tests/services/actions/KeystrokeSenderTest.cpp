/*
 * Checks when a keystroke is posted, with which flags, and when it is dropped. Without a target,
 * or with one already in front, the key goes out within the call; otherwise the sender looks again
 * on a timer until the target is in front or half a second has passed. The tests move the fake
 * scheduler's clock themselves, and read the posted keys and the log to tell a drop from a wait.
 */
#include "services/actions/KeystrokeSender.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

using PostedKey = FakeKeyPoster::PostedKey;

class KeystrokeSenderTest : public ::testing::Test {
protected:
    KeystrokeSenderTest() {
        desktop.install();
        desktop.workspace->launch("org.example.Editor", 100);
        desktop.workspace->launch("org.example.Browser", 200);
        // The browser starts in front, so 200 is a target that needs no wait and 100 one that
        // does.
        desktop.workspace->frontPID = 200;
    }

    FakeDesktop desktop;
    testing::LogCapture log;
};

TEST_F(KeystrokeSenderTest, FlagsAddTheKeyboardsOwnBitsForArrowAndNavigationKeys) {
    struct Case {
        std::int64_t keyCode;
        std::int64_t modifiers;
        std::uint64_t posted;
    };
    // Arrows get 0xA00000 and the other navigation keys 0x800000, joined to the modifiers:
    // 0x100000 | 0xA00000 = 0xB00000 for the left arrow with command.
    const Case cases[] = {
        {123, 0x100000, 0xB00000},  // left arrow with command
        {126, 0, 0xA00000},         // up arrow
        {115, 0, 0x800000},         // home
        {117, 0x20000, 0x820000},   // forward delete with shift
        {121, 0, 0x800000},         // page down
        {0, 0x20000, 0x20000},      // A with shift: nothing added
        {118, 0, 0},                // F4 is no navigation key
    };
    for (const Case& c : cases) {
        // The comparison covers the whole record, so the previous key has to go first.
        desktop.keyPoster->posted.clear();
        KeystrokeSender::perform(c.keyCode, c.modifiers, std::nullopt);
        EXPECT_EQ(desktop.keyPoster->posted, (std::vector<PostedKey>{{c.keyCode, c.posted}})) << c.keyCode;
    }
    // 11534336 is 0xB00000 in decimal: the log shows the flags as posted, not as passed in.
    EXPECT_TRUE(log.contains("quillet.launcher: keystroke sent: key=123 flags=11534336 front=org.example.Browser"));
}

TEST_F(KeystrokeSenderTest, PostsWithinTheCallWhenTheTargetIsAlreadyInFront) {
    KeystrokeSender::perform(0, 0x100000, 200);
    EXPECT_EQ(desktop.keyPoster->posted, (std::vector<PostedKey>{{0, 0x100000}}));
    EXPECT_EQ(desktop.scheduler->pendingCount(), 0u);
}

TEST_F(KeystrokeSenderTest, WaitsForTheTargetOnTwentyMillisecondSteps) {
    KeystrokeSender::perform(0, 0, 100);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    desktop.scheduler->advance(0.1);
    // The steps up to 0.1 s have passed without effect, and a change of the front process posts
    // nothing by itself.
    desktop.workspace->frontPID = 100;
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    // The step due at 0.12 s is the first to see it.
    desktop.scheduler->advance(0.019);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    desktop.scheduler->advance(0.002);
    EXPECT_EQ(desktop.keyPoster->posted.size(), 1u);
    EXPECT_EQ(desktop.scheduler->pendingCount(), 0u);
    EXPECT_FALSE(log.lines().join('\n').contains("not frontmost"));
}

TEST_F(KeystrokeSenderTest, GivesUpAfterHalfASecondWhenTheTargetNeverComesToTheFront) {
    KeystrokeSender::perform(0, 0, 100);
    // 0.49 s lies just inside the limit; the next advance, to 0.51 s, goes just past it.
    desktop.scheduler->advance(0.49);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    desktop.scheduler->advance(0.02);
    // The key would land in whatever window has the focus: it is dropped.
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    EXPECT_EQ(desktop.scheduler->pendingCount(), 0u);
    // indexOf gives -1 for a missing line, so the two checks below prove that both lines were
    // logged, and in this order.
    const auto warning = log.lines().indexOf("quillet.launcher: target pid 100 not frontmost in time, acting anyway");
    const auto dropped =
        log.lines().indexOf("quillet.launcher: keystroke dropped: target pid 100 does not own the active window");
    EXPECT_GE(warning, 0);
    EXPECT_GT(dropped, warning);
}

// The pie opened over the program's own settings, say: its keys would edit
// the menus themselves. Also when that window's application is the target.
TEST_F(KeystrokeSenderTest, NothingIsPostedWhileAWindowOfTheProgramsOwnHasTheFocus) {
    desktop.keyPoster->ownWindowFocused = true;
    KeystrokeSender::perform(0, 0, 200);
    KeystrokeSender::perform(0, 0, std::nullopt);
    desktop.scheduler->advance(1);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    EXPECT_EQ(log.lines(), QStringList(2, "quillet.launcher: keystroke dropped: a window of Quillet's own has the focus"));
}

TEST_F(KeystrokeSenderTest, PostsNothingWithoutTrustAndDoesNotWait) {
    desktop.keyPoster->trusted = false;
    // Process 100 is not in front and would normally be waited for. The missing permission is
    // found first, and the single log line shows that no time-out follows.
    KeystrokeSender::perform(0, 0, 100);
    desktop.scheduler->advance(1);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    EXPECT_EQ(log.lines(), QStringList{"quillet.launcher: keystroke skipped: XTest unavailable"});
}

TEST_F(KeystrokeSenderTest, AKeyThatCannotBeSynthesisedIsLoggedAndDropped) {
    desktop.keyPoster->failing = true;
    KeystrokeSender::perform(7, 0, std::nullopt);
    // A negative key code is reported in the same way as an ordinary one.
    KeystrokeSender::perform(-1, 0, std::nullopt);
    EXPECT_EQ(log.lines(), (QStringList{"quillet.launcher: keystroke: no key event can be made for key 7",
                                        "quillet.launcher: keystroke: no key event can be made for key -1"}));
}

}  // namespace
}  // namespace quillet
