#include "views/pie/PieCenterCatEyesView.h"

#include <QImage>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"

namespace quillet {
namespace {

class PieCenterCatEyesViewTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::vector<std::pair<double, double>> asked;
    PieCenterCatEyesView eyes{99, {0, 0}, true, scheduler, [this](double low, double high) {
                                  asked.emplace_back(low, high);
                                  return 3.0;
                              }};

    double openness() const { return eyes.blink().eyeOpenScaleY(); }
    QColor pixel(int x, int y) { return eyes.grab().toImage().pixelColor(x, y); }
};

TEST_F(PieCenterCatEyesViewTest, BlinksAfterARandomWaitWhileShown) {
    EXPECT_EQ(scheduler->pendingCount(), 0u);
    eyes.show();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(2.4, 5.8));

    scheduler->advance(2.999);
    EXPECT_EQ(openness(), 1);
    // Inside the left sclera, above its centre: light while open.
    EXPECT_EQ(pixel(20, 40), QColor(246, 242, 242));

    scheduler->advance(0.001 + 0.03);
    EXPECT_LT(openness(), 0.5);
    EXPECT_GT(openness(), 0.06);
    scheduler->advance(0.025);
    EXPECT_NEAR(openness(), 0.06, 1e-6);
    EXPECT_EQ(pixel(20, 40), QColor(Qt::black));

    // Opening starts 0.075 s after closing started and takes 0.14 s.
    scheduler->advance(0.02 + 0.07);
    EXPECT_NEAR(openness(), 0.53, 0.01);
    scheduler->advance(0.07);
    EXPECT_NEAR(openness(), 1, 1e-6);
    // The next wait counts from the start of opening.
    EXPECT_EQ(asked.size(), 2u);
    scheduler->advance(3 - 0.14 - 0.001);
    EXPECT_EQ(openness(), 1);
    scheduler->advance(0.002);
    EXPECT_LT(openness(), 1);
}

TEST_F(PieCenterCatEyesViewTest, HidingStopsTheLoopAndLeavesTheEyesAsTheyAre) {
    eyes.show();
    scheduler->advance(3.06);
    eyes.hide();
    EXPECT_EQ(scheduler->pendingCount(), 0u);
    scheduler->advance(20);
    EXPECT_NEAR(openness(), 0.06, 1e-6);

    // Showing again opens the eyes at once and runs exactly one loop.
    eyes.show();
    EXPECT_EQ(openness(), 1);
    EXPECT_EQ(pixel(20, 40), QColor(246, 242, 242));
    eyes.hide();
    eyes.show();
    EXPECT_EQ(scheduler->pendingCount(), 1u);
    // One blink per wait, not one per time shown.
    scheduler->advance(3.03);
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_LT(openness(), 1);
    scheduler->advance(0.2);
    EXPECT_EQ(openness(), 1);
    EXPECT_EQ(asked.size(), 4u);
}

TEST_F(PieCenterCatEyesViewTest, DrawsTheMouthOnlyWhenAsked) {
    // The stem of the mouth, 3 points down from the view box in the square.
    EXPECT_EQ(pixel(51, 69), QColor(Qt::white));
    PieCenterCatEyesView mute(99, {0, 0}, false, scheduler, [](double, double) { return 3.0; });
    EXPECT_EQ(mute.grab().toImage().pixelColor(51, 69), QColor(Qt::black));
    EXPECT_TRUE(eyes.testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
}  // namespace quillet
