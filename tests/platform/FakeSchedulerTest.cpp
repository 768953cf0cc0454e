/*
 * The fake scheduler's clock moves when a test calls advance, which runs tasks in the order they
 * fall due and shows each one its own due time. runPending runs what is due already and leaves the
 * clock alone.
 */
#include "platform/fake/FakeScheduler.h"

#include <vector>

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(FakeSchedulerTest, RunsTasksInDueOrderAsTheClockAdvances) {
    FakeScheduler scheduler;
    std::vector<int> ran;
    scheduler.postAfter(0.2, [&] { ran.push_back(2); });
    scheduler.postAfter(0.1, [&] { ran.push_back(1); });
    scheduler.post([&] { ran.push_back(0); });

    scheduler.advance(0.15);
    EXPECT_EQ(ran, (std::vector{0, 1}));
    // 0.15 + 0.05 reaches 0.2, so a task due right at the end of an advance still runs.
    scheduler.advance(0.05);
    EXPECT_EQ(ran, (std::vector{0, 1, 2}));
}

TEST(FakeSchedulerTest, TaskSeesItsOwnDueTimeAndMayPostMore) {
    FakeScheduler scheduler;
    const double start = scheduler.uptime();
    std::vector<double> seen;
    scheduler.postAfter(0.1, [&] {
        seen.push_back(scheduler.uptime() - start);
        scheduler.postAfter(0.1, [&] { seen.push_back(scheduler.uptime() - start); });
        // Due at once, at 0.1, so it runs before the task posted just above for 0.2. The advance
        // under way must pick up both.
        scheduler.post([&] { seen.push_back(scheduler.uptime() - start); });
    });
    scheduler.advance(1.0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.1, 1e-9);
    EXPECT_NEAR(seen[1], 0.1, 1e-9);
    EXPECT_NEAR(seen[2], 0.2, 1e-9);
    EXPECT_NEAR(scheduler.uptime() - start, 1.0, 1e-9);
}

TEST(FakeSchedulerTest, CancelledTasksNeverRun) {
    FakeScheduler scheduler;
    int ran = 0;
    auto task = scheduler.postAfter(0.5, [&] { ++ran; });
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    task.cancel();
    // Cancelling again has no effect.
    task.cancel();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(1);
    EXPECT_EQ(ran, 0);
}

TEST(FakeSchedulerTest, RunPendingDoesNotMoveTheClock) {
    FakeScheduler scheduler;
    int ran = 0;
    scheduler.post([&] { ++ran; });
    scheduler.postAfter(0.01, [&] { ++ran; });
    const double before = scheduler.uptime();
    scheduler.runPending();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(scheduler.uptime(), before);
    EXPECT_NEAR(scheduler.nextDueIn(), 0.01, 1e-12);
}

TEST(FakeSchedulerTest, DatesFollowTheClock) {
    FakeScheduler scheduler;
    scheduler.setReferenceDate(700000000);
    scheduler.advance(2.5);
    // Doubles near 700000000 lie about 1.2e-7 apart, so the 1e-9 allowed for uptimes would be
    // finer than a date can hold.
    EXPECT_NEAR(scheduler.now(), 700000002.5, 1e-6);
}

}  // namespace
}  // namespace quillet
