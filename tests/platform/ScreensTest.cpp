#include "platform/Screens.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeScreens.h"

namespace quillet {
namespace {

TEST(ScreensTest, PicksTheScreenUnderThePointElseTheFirst) {
    FakeScreens screens;
    const ScreenInfo left{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1};
    const ScreenInfo right{QRectF(1440, 0, 1920, 1080), QRectF(1440, 0, 1920, 1040), 2};
    screens.setScreens({left, right});
    EXPECT_EQ(screens.screenContaining({10, 10}), left);
    EXPECT_EQ(screens.screenContaining({1440, 10}), right);
    EXPECT_EQ(screens.screenContaining({5000, 5000}), left);
    screens.setScreens({});
    EXPECT_EQ(screens.screenContaining({0, 0}), std::nullopt);
}

}  // namespace
}  // namespace quillet
