#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include <QThreadPool>

#include "platform/SerialQueue.h"

namespace quillet {

// A pool of one thread runs tasks one at a time in the order given.
class QtSerialQueue final : public SerialQueue {
public:
    explicit QtSerialQueue(QString label);
    ~QtSerialQueue() override;
    QString label() const override { return label_; }
    void async(std::function<void()> task) override;
    bool waitForTasks(std::chrono::milliseconds limit);

private:
    QString label_;
    QThreadPool pool_;
};

class QtSerialQueueFactory final : public SerialQueueFactory {
public:
    std::shared_ptr<SerialQueue> make(const QString& label) override;
    bool waitForTasks(std::chrono::milliseconds limit) override;

private:
    std::mutex mutex_;
    std::vector<std::weak_ptr<QtSerialQueue>> made_;
};

}  // namespace quillet
