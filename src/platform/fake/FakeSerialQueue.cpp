/*
 * Stores tasks in posting order and runs them on the thread that calls drain(), one at a time. The
 * factory keeps one queue per label, so the code that makes a queue and the test that drains it
 * share the same object.
 */
#include "platform/fake/FakeSerialQueue.h"

namespace quillet {

void FakeSerialQueue::async(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t FakeSerialQueue::drain() {
    std::size_t ran = 0;
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            if (tasks_.empty()) return ran;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // The lock is released by now, so the task may call async() on this same queue; the loop
        // then picks up what it added.
        task();
        ++ran;
    }
}

std::size_t FakeSerialQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

std::shared_ptr<SerialQueue> FakeSerialQueueFactory::make(const QString& label) {
    auto& slot = queues_[label];
    if (!slot) slot = std::make_shared<FakeSerialQueue>(label);
    return slot;
}

std::shared_ptr<FakeSerialQueue> FakeSerialQueueFactory::queue(const QString& label) const {
    auto it = queues_.find(label);
    return it == queues_.end() ? nullptr : it->second;
}

std::size_t FakeSerialQueueFactory::drainAll() {
    std::size_t ran = 0;
    // Passes repeat until one runs nothing, because a task may post to a queue already visited. If
    // a task in "b" posts to "a", the second pass runs it, the third finds nothing, and the result
    // is 2.
    for (bool again = true; again;) {
        again = false;
        for (auto& [label, queue] : queues_) {
            auto n = queue->drain();
            ran += n;
            again = again || n > 0;
        }
    }
    return ran;
}

}  // namespace quillet
