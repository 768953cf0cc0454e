/*
 * Runs the scheduler and the serial queues on real threads: work is handed over from a worker or a
 * queue, and the test then waits with eventually() until its effects show. The lists the posted
 * tasks fill need no lock, since those tasks run on the main thread, where the test reads them.
 */
#include "platform/x11/QtScheduler.h"

#include <atomic>
#include <chrono>
#include <future>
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
    // Once the worker has ended, all five posts have been made, and the wait below is only for the
    // tasks to run.
    worker.join();
    EXPECT_TRUE(testing::eventually([&] { return ran.size() == 5; }));
    EXPECT_EQ(ran, (std::vector{0, 1, 2, 3, 4}));
}

TEST(QtSchedulerTest, DelayedTasksCanBeCancelled) {
    QtScheduler scheduler;
    bool cancelledRan = false, ran = false;
    auto cancelled = scheduler.postAfter(0.001, [&] { cancelledRan = true; });
    scheduler.postAfter(0.002, [&] { ran = true; });
    // The cancelled task was due first, at 1 ms against 2 ms, so once the other has run it has had
    // its chance to.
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
            // Written on the queue before each post, so the main thread can read it without a lock
            // after the twentieth posted task has run.
            offMain = offMain && QThread::currentThread() != QCoreApplication::instance()->thread();
            scheduler.post([&ran, i] { ran.push_back(i); });
        });
    EXPECT_TRUE(testing::eventually([&] { return ran.size() == 20; }));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(offMain);
}

// The program takes the platform down only once the workers' tasks that
// reach it have ended, the running ones and those waiting behind them.
TEST(QtSchedulerTest, TheQueueFactoryWaitsForEveryTaskOfItsQueues) {
    QtSerialQueueFactory factory;
    auto blocked = factory.make("Quillet.blocked");
    auto other = factory.make("Quillet.other");
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ended = 0;
    // Holds its queue until the release: the second task waits behind it, while the one on the
    // other queue is free to end.
    blocked->async([released, &ended] {
        released.wait();
        ++ended;
    });
    blocked->async([&ended] { ++ended; });
    other->async([&ended] { ++ended; });

    EXPECT_FALSE(factory.waitForTasks(std::chrono::milliseconds(50)));
    release.set_value();
    EXPECT_TRUE(factory.waitForTasks(std::chrono::seconds(60)));
    EXPECT_EQ(ended, 3);
    // A queue let go of is no longer waited for.
    blocked.reset();
    EXPECT_TRUE(factory.waitForTasks(std::chrono::milliseconds(0)));
}

TEST(QtSchedulerTest, ClocksMoveForward) {
    QtScheduler scheduler;
    const double a = scheduler.uptime();
    // Two readings may be equal if the clock has not ticked between them.
    EXPECT_LE(a, scheduler.uptime());
    // Some time after 2020 in seconds since 2001.
    EXPECT_GT(scheduler.now(), 600000000.0);
}

}  // namespace
}  // namespace quillet
