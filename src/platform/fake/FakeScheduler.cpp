/*
 * Keeps posted tasks in an unsorted list and runs them against a clock held in nanoseconds.
 * postAfter() stamps each with a due time and a sequence number; runPending(), runNext() and
 * advance() work out a limit and leave choosing, moving the clock and running to runNextDueBy().
 */
#include "platform/fake/FakeScheduler.h"

#include <algorithm>
#include <cmath>

namespace quillet {

std::int64_t FakeScheduler::toNanos(double seconds) { return std::llround(seconds * 1e9); }

void FakeScheduler::post(std::function<void()> task) { postAfter(0, std::move(task)); }

ScheduledTask FakeScheduler::postAfter(double seconds, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    auto handle = ScheduledTask::make();
    entries_.push_back({clock_ + std::max<std::int64_t>(0, toNanos(seconds)), nextSequence_++, std::move(task), handle});
    return handle;
}

double FakeScheduler::uptime() const {
    std::lock_guard lock(mutex_);
    return static_cast<double>(clock_) / 1e9;
}

double FakeScheduler::now() const {
    std::lock_guard lock(mutex_);
    return referenceDate_ + static_cast<double>(clock_) / 1e9;
}

void FakeScheduler::setReferenceDate(double seconds) {
    std::lock_guard lock(mutex_);
    // Kept as an offset from the clock: at uptime 1000, a date of 5000 is stored as 4000, and
    // advancing by 2 makes now() return 5002.
    referenceDate_ = seconds - static_cast<double>(clock_) / 1e9;
}

bool FakeScheduler::runNextDueBy(std::int64_t limit) {
    Entry entry;
    {
        std::lock_guard lock(mutex_);
        auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
        });
        if (next == entries_.end() || next->due > limit) return false;
        entry = std::move(*next);
        entries_.erase(next);
        clock_ = std::max(clock_, entry.due);
    }
    // Runs with mutex_ released, since a task may post or read the clock and the mutex is not
    // recursive. A cancelled entry is dropped but still returns true.
    if (!entry.handle.isCancelled()) entry.task();
    return true;
}

void FakeScheduler::runPending() {
    std::int64_t limit;
    {
        std::lock_guard lock(mutex_);
        limit = clock_;
    }
    while (runNextDueBy(limit)) {
    }
}

bool FakeScheduler::runNext() {
    std::int64_t limit;
    {
        std::lock_guard lock(mutex_);
        limit = clock_;
    }
    return runNextDueBy(limit);
}

void FakeScheduler::advance(double seconds) {
    std::int64_t target;
    {
        std::lock_guard lock(mutex_);
        target = clock_ + std::max<std::int64_t>(0, toNanos(seconds));
    }
    while (runNextDueBy(target)) {
    }
    std::lock_guard lock(mutex_);
    // Covers the stretch after the last task: from 1000 s, advance(2) runs a task due at 1000.5 s
    // with the clock there, then ends at 1002 s.
    clock_ = std::max(clock_, target);
}

std::size_t FakeScheduler::pendingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return !e.handle.isCancelled(); }));
}

double FakeScheduler::nextDueIn() const {
    std::lock_guard lock(mutex_);
    // -1 means no live task was found; 0 is a real answer, for one due now.
    std::int64_t best = -1;
    for (const auto& e : entries_)
        if (!e.handle.isCancelled() && (best < 0 || e.due - clock_ < best)) best = e.due - clock_;
    return best < 0 ? -1.0 : static_cast<double>(best) / 1e9;
}

}  // namespace quillet
