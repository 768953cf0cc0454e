/*
 * Copies of a handle share one atomic flag; a default-made handle has none, so cancelling it does
 * nothing.
 */
#include "platform/Scheduler.h"

namespace quillet {

void ScheduledTask::cancel() const {
    if (state_) state_->store(true);
}

bool ScheduledTask::isCancelled() const { return state_ && state_->load(); }

ScheduledTask ScheduledTask::make() {
    ScheduledTask task;
    task.state_ = std::make_shared<std::atomic<bool>>(false);
    return task;
}

}  // namespace quillet
