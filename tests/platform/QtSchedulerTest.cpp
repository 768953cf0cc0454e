#include "platform/x11/QtScheduler.h"

#include <thread>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "platform/x11/QtSerialQueue.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

TEST(QtSchedulerTest, PostedTasksRunOnTheMainThreadInOrder) {
    QtScheduler scheduler;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i) scheduler.post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(testing::eventually([&] { return ran.size() == 5; }));
    EXPECT_EQ(ran, (std::vector{0, 1, 2, 3, 4}));
}

TEST(QtSchedulerTest, DelayedTasksCanBeCancelled) {
    QtScheduler scheduler;
    bool cancelledRan = false, ran = false;
    auto cancelled = scheduler.postAfter(0.001, [&] { cancelledRan = true; });
    scheduler.postAfter(0.002, [&] { ran = true; });
    cancelled.cancel();
    EXPECT_TRUE(testing::eventually([&] { return ran; }));
    EXPECT_FALSE(cancelledRan);
}

TEST(QtSchedulerTest, SerialQueueRunsOffTheMainThreadInOrder) {
    QtScheduler scheduler;
    QtSerialQueue queue("Quillet.test");
    std::vector<int> ran;
    bool offMain = true;
    for (int i = 0; i < 20; ++i)
        queue.async([&, i] {
            offMain = offMain && QThread::currentThread() != QCoreApplication::instance()->thread();
            scheduler.post([&ran, i] { ran.push_back(i); });
        });
    EXPECT_TRUE(testing::eventually([&] { return ran.size() == 20; }));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(offMain);
}

TEST(QtSchedulerTest, ClocksMoveForward) {
    QtScheduler scheduler;
    const double a = scheduler.uptime();
    EXPECT_LE(a, scheduler.uptime());
    // Some time after 2020 in seconds since 2001.
    EXPECT_GT(scheduler.now(), 600000000.0);
}

}  // namespace
}  // namespace quillet
