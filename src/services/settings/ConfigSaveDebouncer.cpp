#include "services/settings/ConfigSaveDebouncer.h"

#include <utility>

namespace quillet {

ConfigSaveDebouncer::ConfigSaveDebouncer(std::shared_ptr<Scheduler> scheduler,
                                         std::function<void(Value)> save)
    : scheduler_(std::move(scheduler)), save_(std::move(save)) {}

ConfigSaveDebouncer::~ConfigSaveDebouncer() {
    if (task_) task_.cancel();
}

void ConfigSaveDebouncer::schedule(Value configuration) {
    // The new value is in place before the earlier wait is cancelled, so no
    // edit of a burst can fall between the two.
    pending_ = std::move(configuration);
    if (task_) task_.cancel();
    task_ = {};
    if (holds_ == 0) task_ = scheduler_->postAfter(delay, [this] { flush(); });
}

void ConfigSaveDebouncer::hold() {
    ++holds_;
    if (task_) task_.cancel();
    task_ = {};
}

void ConfigSaveDebouncer::release() {
    if (holds_ == 0) return;
    --holds_;
    if (holds_ == 0 && pending_) task_ = scheduler_->postAfter(delay, [this] { flush(); });
}

void ConfigSaveDebouncer::flush() {
    if (task_) task_.cancel();
    task_ = {};
    if (!pending_) return;
    save_(std::exchange(pending_, nullptr));
}

void ConfigSaveDebouncer::cancel() {
    if (task_) task_.cancel();
    task_ = {};
    pending_.reset();
}

}  // namespace quillet
