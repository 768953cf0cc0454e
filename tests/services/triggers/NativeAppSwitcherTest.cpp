/*
 * Checks which calls NativeAppSwitcher sends to the system for keys 1 and 2 as suspend() and
 * restore() follow each other. The set of disabled keys is static, so every test ends with
 * restore(). The fake records each call as a key and whether it is switched on.
 */
#include "services/triggers/NativeAppSwitcher.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

using Calls = std::vector<std::pair<std::int32_t, bool>>;

// X11 has no system switcher to switch off.
class NativeAppSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override { desktop.install(); }
    void TearDown() override { NativeAppSwitcher::restore(); }

    Calls calls() const { return desktop.symbolicHotkeys->calls; }
    FakeDesktop desktop;
};

// A system whose switcher can be switched off, as the bookkeeping is written for.
class NativeAppSwitcherWithASystemSwitcherTest : public NativeAppSwitcherTest {
protected:
    void SetUp() override {
        // Set before the base class installs the desktop, so the system function is there from the
        // start.
        desktop.symbolicHotkeys->available = true;
        NativeAppSwitcherTest::SetUp();
    }
};

TEST_F(NativeAppSwitcherWithASystemSwitcherTest, SwitchesOnlyTheDifference) {
    NativeAppSwitcher::suspend(true, false);
    NativeAppSwitcher::suspend(true, false);
    EXPECT_EQ(calls(), (Calls{{1, false}}));

    // Key 1 is already off, so this sends only {2, false}; the next call gives back key 1 alone
    // with {1, true} and leaves 2 disabled.
    NativeAppSwitcher::suspend(true, true);
    NativeAppSwitcher::suspend(false, true);
    EXPECT_EQ(calls(), (Calls{{1, false}, {2, false}, {1, true}}));
    EXPECT_EQ(desktop.symbolicHotkeys->disabled, (std::set<std::int32_t>{2}));

    NativeAppSwitcher::suspend(false, false);
    EXPECT_TRUE(desktop.symbolicHotkeys->disabled.empty());
    EXPECT_TRUE(NativeAppSwitcher::disabledKeys().empty());
}

TEST_F(NativeAppSwitcherWithASystemSwitcherTest, RestoreGivesBackWhatWasTakenAndNothingElse) {
    NativeAppSwitcher::restore();
    EXPECT_TRUE(calls().empty());

    NativeAppSwitcher::suspend(true, true);
    NativeAppSwitcher::restore();
    // The first restore emptied the set, so the second has nothing to send.
    NativeAppSwitcher::restore();
    EXPECT_EQ(calls(), (Calls{{1, false}, {2, false}, {1, true}, {2, true}}));
}

TEST_F(NativeAppSwitcherTest, WithoutTheSystemFunctionOnlyTheBookkeepingRuns) {
    // The set records key 1 even though no call goes out.
    NativeAppSwitcher::suspend(true, false);
    EXPECT_EQ(NativeAppSwitcher::disabledKeys(), (std::set<std::int32_t>{1}));
    NativeAppSwitcher::restore();
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(NativeAppSwitcher::disabledKeys().empty());
}

}  // namespace
}  // namespace quillet
