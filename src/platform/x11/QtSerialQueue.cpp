#include "platform/x11/QtSerialQueue.h"

namespace quillet {

QtSerialQueue::QtSerialQueue(QString label) : label_(std::move(label)) {
    pool_.setMaxThreadCount(1);
    pool_.setObjectName(label_);
}

QtSerialQueue::~QtSerialQueue() { pool_.waitForDone(); }

void QtSerialQueue::async(std::function<void()> task) { pool_.start(std::move(task)); }

std::shared_ptr<SerialQueue> QtSerialQueueFactory::make(const QString& label) {
    return std::make_shared<QtSerialQueue>(label);
}

}  // namespace quillet
