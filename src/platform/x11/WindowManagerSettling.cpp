/*
 * Polls the display after a change until it settles or time runs out, then runs the looks.
 * changed() starts readDisplay(), which posts itself again until it calls lookNow(). The posted
 * tasks in pending_ capture this, so the destructor cancels them.
 */
#include "platform/x11/WindowManagerSettling.h"

namespace quillet {

namespace {
// The scheduler's clock adds up steps of a read interval in doubles.
constexpr double settlingClockSlack = 1e-6;
}  // namespace

WindowManagerSettling::WindowManagerSettling(std::shared_ptr<Scheduler> scheduler, std::function<Reading()> read,
                                             std::function<void()> onLook)
    : scheduler_(std::move(scheduler)), read_(std::move(read)), onLook_(std::move(onLook)) {}

WindowManagerSettling::~WindowManagerSettling() { cancelPending(); }

void WindowManagerSettling::changed() {
    cancelPending();
    if (!lookDueBy_) lookDueBy_ = scheduler_->uptime() + longestWait;
    // The next reading then restarts the quiet period, even if it equals the last one.
    lastReading_.reset();
    readDisplay();
}

void WindowManagerSettling::readDisplay() {
    const Reading reading = read_();
    const double now = scheduler_->uptime();
    if (reading != lastReading_) {
        lastReading_ = reading;
        unchangedSince_ = now;
    }
    // Five steps of 0.05 may add up to just under 0.25; without the slack that would cost a sixth
    // read.
    const bool quiet = now - unchangedSince_ >= quietPeriod - settlingClockSlack;
    if ((reading.settled() && quiet) || now >= *lookDueBy_ - settlingClockSlack) {
        lookNow();
        return;
    }
    pending_ = {scheduler_->postAfter(readInterval, [this] { readDisplay(); })};
}

void WindowManagerSettling::lookNow() {
    lookDueBy_.reset();
    lastReading_.reset();
    pending_.clear();
    // Posted before the first look, so that a changed() called from within onLook_ cancels these
    // too.
    for (const double after : laterLooks) pending_.push_back(scheduler_->postAfter(after, [this] { onLook_(); }));
    onLook_();
}

void WindowManagerSettling::cancelPending() {
    for (const ScheduledTask& task : pending_) task.cancel();
    pending_.clear();
}

}  // namespace quillet
