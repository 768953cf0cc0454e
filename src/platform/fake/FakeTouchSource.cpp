/*
 * Maps each started device to its callback and calls that callback when the test sends a frame.
 * Handlers for attachments and wakes are held separately and run on the thread that calls attach()
 * or wake().
 */
#include "platform/fake/FakeTouchSource.h"

namespace quillet {

std::optional<std::vector<TouchSource::DeviceId>> FakeTouchSource::deviceList() { return devices; }

void FakeTouchSource::startDevice(DeviceId device, FrameCallback callback) {
    std::lock_guard lock(mutex_);
    // Starting a device again replaces its callback and still adds to startCount_, which stopping
    // does not lower.
    running_[device] = std::move(callback);
    ++startCount_;
}

void FakeTouchSource::stopDevice(DeviceId device) {
    std::lock_guard lock(mutex_);
    running_.erase(device);
}

bool FakeTouchSource::setDeviceAddedHandler(std::function<void()> handler) {
    // An empty handler is accepted even where attachments cannot be watched, so a listener can
    // still be cleared.
    if (handler && !canWatchAttachments) return false;
    deviceAdded_ = std::move(handler);
    return true;
}

void FakeTouchSource::setWakeHandler(std::function<void()> handler) { wake_ = std::move(handler); }

void FakeTouchSource::sendFrame(DeviceId device, const std::vector<TouchContact>& contacts, double timestamp) {
    FrameCallback callback;
    {
        std::lock_guard lock(mutex_);
        auto it = running_.find(device);
        if (it == running_.end()) return;
        // Copied under the lock and called outside it, so the callback may stop its own device
        // without deadlock or destroying the function being run. Frames for a device that is not
        // started are dropped.
        callback = it->second;
    }
    callback(device, contacts, timestamp);
}

void FakeTouchSource::attach(DeviceId device) {
    if (!devices) devices.emplace();
    // The list grows before the handler runs, so a handler that calls deviceList() finds the new
    // device.
    devices->push_back(device);
    if (deviceAdded_) deviceAdded_();
}

void FakeTouchSource::wake() {
    if (wake_) wake_();
}

std::vector<TouchSource::DeviceId> FakeTouchSource::runningDevices() const {
    std::lock_guard lock(mutex_);
    std::vector<DeviceId> result;
    for (const auto& [device, callback] : running_) result.push_back(device);
    return result;
}

int FakeTouchSource::startCount() const {
    std::lock_guard lock(mutex_);
    return startCount_;
}

}  // namespace quillet
