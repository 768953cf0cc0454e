/*
 * Checks that the open-at-login switch shows what the login item registration reads back, not what
 * was asked for. A fake desktop takes the platform's place: the tests set a refusal or a status on
 * its login items and move its scheduler by hand, so the delayed second reading needs no real
 * waiting.
 */
#include "services/settings/OpenAtLoginState.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

struct OpenAtLoginStateTest : ::testing::Test {
    OpenAtLoginStateTest() { desktop.install(); }
    FakeDesktop desktop;
};

TEST_F(OpenAtLoginStateTest, ShowsTheRegistrationReadBackAndLogsARefusal) {
    OpenAtLoginState state;
    int changes = 0;
    QObject::connect(&state, &OpenAtLoginState::changed, [&] { ++changes; });

    state.setOpenAtLogin(true);
    EXPECT_TRUE(state.isOn());
    EXPECT_EQ(changes, 1);

    desktop.loginItems->refusal = QStringLiteral("Read-only file system");
    testing::LogCapture logs;
    state.setOpenAtLogin(false);
    EXPECT_TRUE(state.isOn()) << "the switch shows the request, not the registration";
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(logs.contains("quillet.ui: Could not turn open at login off: Read-only file system"))
        << logs.lines().join('\n').toStdString();
}

TEST_F(OpenAtLoginStateTest, ComingOnScreenReadsNowAndOnceMoreAMomentLater) {
    desktop.loginItems->current = LoginItems::Status::enabled;
    {
        OpenAtLoginState state;
        state.appeared();
        EXPECT_TRUE(state.isOn());

        desktop.loginItems->current = LoginItems::Status::notRegistered;  // changed elsewhere
        // Stops 0.01 short of the delay, where the old value must still show; the next 0.01
        // completes it and the second reading runs.
        desktop.scheduler->advance(OpenAtLoginState::secondReadingDelay - 0.01);
        EXPECT_TRUE(state.isOn());
        desktop.scheduler->advance(0.01);
        EXPECT_FALSE(state.isOn());

        // Leaves a second reading waiting when the state is destroyed at the end of this block.
        state.appeared();
    }
    desktop.scheduler->advance(1);  // the second reading of a state gone meanwhile does nothing
}

}  // namespace
}  // namespace quillet
