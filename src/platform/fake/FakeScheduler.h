#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/Scheduler.h"

namespace quillet {

// A main queue whose clock only moves when a test says so. Tasks run in the
// order of their due time, then of posting, on the thread that advances.
// Times read back as doubles: compare differences with a tolerance.
class FakeScheduler final : public Scheduler {
public:
    void post(std::function<void()> task) override;
    ScheduledTask postAfter(double seconds, std::function<void()> task) override;
    double uptime() const override;
    double now() const override;

    // Runs everything due now, including what those tasks post for now.
    void runPending();
    // Runs the first task due now, if there is one: one turn of the queue.
    bool runNext();
    // Moves the clock forward, running each task as its time comes.
    void advance(double seconds);
    // Dates start here (seconds since 1 January 2001 UTC).
    void setReferenceDate(double seconds);

    std::size_t pendingCount() const;
    // Seconds until the next task is due, or a negative value when idle.
    double nextDueIn() const;

private:
    struct Entry {
        std::int64_t due;
        std::uint64_t sequence;
        std::function<void()> task;
        ScheduledTask handle;
    };
    bool runNextDueBy(std::int64_t limit);
    static std::int64_t toNanos(double seconds);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    // Whole nanoseconds, so that the order of tasks never depends on rounding.
    // It starts well above zero, as a real uptime does, so "never" stays
    // distinguishable from "at start".
    std::int64_t clock_ = 1000'000'000'000;
    double referenceDate_ = 800000000.0;
};

}  // namespace quillet
