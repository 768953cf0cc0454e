#include "services/triggers/NativeAppSwitcher.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

using Calls = std::vector<std::pair<std::int32_t, bool>>;

class NativeAppSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override { desktop.install(); }
    void TearDown() override { NativeAppSwitcher::restore(); }

    Calls calls() const { return desktop.symbolicHotkeys->calls; }
    FakeDesktop desktop;
};

TEST_F(NativeAppSwitcherTest, SwitchesOnlyTheDifference) {
    NativeAppSwitcher::suspend(true, false);
    NativeAppSwitcher::suspend(true, false);
    EXPECT_EQ(calls(), (Calls{{1, false}}));

    NativeAppSwitcher::suspend(true, true);
    NativeAppSwitcher::suspend(false, true);
    EXPECT_EQ(calls(), (Calls{{1, false}, {2, false}, {1, true}}));
    EXPECT_EQ(desktop.symbolicHotkeys->disabled, (std::set<std::int32_t>{2}));

    NativeAppSwitcher::suspend(false, false);
    EXPECT_TRUE(desktop.symbolicHotkeys->disabled.empty());
    EXPECT_TRUE(NativeAppSwitcher::disabledKeys().empty());
}

TEST_F(NativeAppSwitcherTest, RestoreGivesBackWhatWasTakenAndNothingElse) {
    NativeAppSwitcher::restore();
    EXPECT_TRUE(calls().empty());

    NativeAppSwitcher::suspend(true, true);
    NativeAppSwitcher::restore();
    NativeAppSwitcher::restore();
    EXPECT_EQ(calls(), (Calls{{1, false}, {2, false}, {1, true}, {2, true}}));
}

TEST_F(NativeAppSwitcherTest, WithoutTheSystemFunctionOnlyTheBookkeepingRuns) {
    desktop.symbolicHotkeys->available = false;
    NativeAppSwitcher::suspend(true, false);
    EXPECT_EQ(NativeAppSwitcher::disabledKeys(), (std::set<std::int32_t>{1}));
    NativeAppSwitcher::restore();
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(NativeAppSwitcher::disabledKeys().empty());
}

}  // namespace
}  // namespace quillet
