#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "platform/SerialQueue.h"

namespace quillet {

// Holds its tasks until a test drains it, on the test's thread.
class FakeSerialQueue final : public SerialQueue {
public:
    explicit FakeSerialQueue(QString label) : label_(std::move(label)) {}
    QString label() const override { return label_; }
    void async(std::function<void()> task) override;

    // Runs tasks, including those queued while draining; returns how many ran.
    std::size_t drain();
    std::size_t pendingCount() const;

private:
    QString label_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

class FakeSerialQueueFactory final : public SerialQueueFactory {
public:
    std::shared_ptr<SerialQueue> make(const QString& label) override;
    // Its tasks run only as a test drains them: none is ever under way.
    bool waitForTasks(std::chrono::milliseconds) override { return true; }
    // The queue made under `label`, or nullptr when none was.
    std::shared_ptr<FakeSerialQueue> queue(const QString& label) const;
    std::size_t drainAll();

private:
    std::map<QString, std::shared_ptr<FakeSerialQueue>> queues_;
};

}  // namespace quillet
