#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QString>

namespace quillet {

// Work that must not run on the main thread (talking to other applications)
// runs in order on a named queue; results go back through Scheduler::post.
class SerialQueue {
public:
    virtual ~SerialQueue() = default;
    virtual QString label() const = 0;
    virtual void async(std::function<void()> task) = 0;
};

// Makes the queues; the real one runs each queue on its own worker thread,
// the fake one runs them when a test drains them.
class SerialQueueFactory {
public:
    virtual ~SerialQueueFactory() = default;
    virtual std::shared_ptr<SerialQueue> make(const QString& label) = 0;
    // Waits until no queue it made has a task running or waiting, at most
    // `limit`; false when one still had. Tasks reach the platform, which the
    // program takes down only after them.
    virtual bool waitForTasks(std::chrono::milliseconds limit) = 0;
};

}  // namespace quillet
