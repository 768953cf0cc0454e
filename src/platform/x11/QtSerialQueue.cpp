/*
 * Runs each queue's tasks on a pool of one thread, and lets the factory wait for the queues it
 * made that are still alive. The factory holds them weakly, so it does not keep a queue alive
 * beyond its owners.
 */
#include "platform/x11/QtSerialQueue.h"

#include <algorithm>
#include <climits>

#include <QDeadlineTimer>

namespace quillet {

QtSerialQueue::QtSerialQueue(QString label) : label_(std::move(label)) {
    pool_.setMaxThreadCount(1);
    pool_.setObjectName(label_);
}

// Blocks until the tasks already given have run, so letting go of the last owner can take as long
// as they do.
QtSerialQueue::~QtSerialQueue() { pool_.waitForDone(); }

void QtSerialQueue::async(std::function<void()> task) { pool_.start(std::move(task)); }

bool QtSerialQueue::waitForTasks(std::chrono::milliseconds limit) {
    // The pool takes an int: a longer limit is cut to INT_MAX milliseconds, about 24.8 days,
    // instead of overflowing.
    return pool_.waitForDone(int(std::min<std::chrono::milliseconds::rep>(limit.count(), INT_MAX)));
}

std::shared_ptr<SerialQueue> QtSerialQueueFactory::make(const QString& label) {
    auto queue = std::make_shared<QtSerialQueue>(label);
    std::lock_guard lock(mutex_);
    // Dropping the entries of queues that are gone keeps the list from growing with each queue
    // ever made.
    std::erase_if(made_, [](const std::weak_ptr<QtSerialQueue>& made) { return made.expired(); });
    made_.push_back(queue);
    return queue;
}

bool QtSerialQueueFactory::waitForTasks(std::chrono::milliseconds limit) {
    std::vector<std::shared_ptr<QtSerialQueue>> queues;
    {
        // The lock covers only the gathering, so make() is not held up while the queues are waited
        // for; the strong pointers keep them alive meanwhile.
        std::lock_guard lock(mutex_);
        for (const auto& made : made_)
            if (auto queue = made.lock()) queues.push_back(std::move(queue));
    }
    const QDeadlineTimer deadline(limit);
    bool done = true;
    // All queues share one deadline: of 500 ms, a first queue that takes 300 leaves the second
    // about 200. The remainder is kept at 0 or above, as a negative wait would have no limit. The
    // wait stands before the && so that it runs even when an earlier queue was not done.
    for (const auto& queue : queues)
        done = queue->waitForTasks(std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime()))) && done;
    return done;
}

}  // namespace quillet
