/*
 * Tasks on a fake serial queue wait for drainAll, and what they post to the scheduler waits again
 * for runPending, so a test decides when background work and its result each happen.
 */
#include "platform/fake/FakeSerialQueue.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

TEST(FakeSerialQueueTest, HoldsTasksUntilDrainedAndKeepsOrder) {
    FakeDesktop desktop;
    auto queue = desktop.queues->make("Quillet.SubActions.ax");
    std::vector<int> ran;
    queue->async([&] { ran.push_back(1); });
    queue->async([&] {
        ran.push_back(2);
        queue->async([&] { ran.push_back(3); });
    });
    EXPECT_TRUE(ran.empty());
    // The third task is added while the second runs, yet the same drain runs and counts it.
    EXPECT_EQ(desktop.queues->drainAll(), 3u);
    EXPECT_EQ(ran, (std::vector{1, 2, 3}));
    EXPECT_EQ(desktop.queues->queue("Quillet.SubActions.ax")->label(), "Quillet.SubActions.ax");
    // A label asked for again gives the same queue.
    EXPECT_EQ(desktop.queues->make("Quillet.SubActions.ax"), queue);
}

TEST(FakeSerialQueueTest, ResultsReturnThroughTheMainQueue) {
    FakeDesktop desktop;
    auto queue = desktop.queues->make("work");
    int result = 0;
    queue->async([&] { desktop.scheduler->post([&] { result = 42; }); });
    desktop.queues->drainAll();
    EXPECT_EQ(result, 0);
    desktop.scheduler->runPending();
    EXPECT_EQ(result, 42);
}

}  // namespace
}  // namespace quillet
