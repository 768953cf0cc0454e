/*
 * Checks which screen a point belongs to and how device pixels are converted, with two screens
 * side by side.
 */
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
    // x = 1440 is where the left screen ends and the right one begins; the shared edge counts as
    // the right one's.
    EXPECT_EQ(screens.screenContaining({1440, 10}), right);
    EXPECT_EQ(screens.screenContaining({5000, 5000}), left);
    screens.setScreens({});
    EXPECT_EQ(screens.screenContaining({0, 0}), std::nullopt);
}

// A screen keeps its top-left corner and scales what lies beyond it, as the
// toolkit places windows.
TEST(ScreensTest, DevicePixelsBecomeDeviceIndependentOnTheScreenTheyFallOn) {
    const ScreenInfo left{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1};
    const ScreenInfo scaled{QRectF(1440, 0, 960, 540), QRectF(1440, 0, 960, 520), 2};
    // At scale 2 its 960x540 cover 1920x1080 device pixels from x = 1440. The last of them, 1919
    // to the right, lands at 959.5; the next, 1920, is on no screen and comes back unchanged.
    const struct {
        QPoint devicePixels;
        QPointF expected;
    } cases[] = {
        {{700, 450}, {700, 450}},
        {{1440, 0}, {1440, 0}},
        {{1440 + 1000, 600}, {1440 + 500, 300}},
        {{1440 + 1919, 1079}, {1440 + 959.5, 539.5}},
        {{1440 + 1920, 10}, {1440 + 1920, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.devicePixels.x());
        EXPECT_EQ(Screens::fromDevicePixels(c.devicePixels, {left, scaled}), c.expected);
    }
}

}  // namespace
}  // namespace quillet
