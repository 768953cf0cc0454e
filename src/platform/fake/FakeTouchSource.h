#pragma once

#include <map>
#include <mutex>

#include "platform/TouchSource.h"

namespace quillet {

// Multitouch devices whose frames, attachments and wakes a test produces.
class FakeTouchSource final : public TouchSource {
public:
    bool isAvailable() const override { return available; }
    std::optional<std::vector<DeviceId>> deviceList() override;
    void startDevice(DeviceId device, FrameCallback callback) override;
    void stopDevice(DeviceId device) override;
    bool setDeviceAddedHandler(std::function<void()> handler) override;
    void setWakeHandler(std::function<void()> handler) override;

    bool available = true;
    bool canWatchAttachments = true;
    // Nothing: the device list cannot be had.
    std::optional<std::vector<DeviceId>> devices = std::vector<DeviceId>{1};

    // Delivers a frame of a started device, as its own thread would. Looser
    // than a real source: a frame already under way when its device stops
    // still arrives, so listeners must not rely on stopping alone.
    void sendFrame(DeviceId device, const std::vector<TouchContact>& contacts, double timestamp);
    // A new device appears and the attachment is announced.
    void attach(DeviceId device);
    void wake();

    std::vector<DeviceId> runningDevices() const;
    int startCount() const;
    bool watchesAttachments() const { return static_cast<bool>(deviceAdded_); }
    bool watchesWake() const { return static_cast<bool>(wake_); }

private:
    mutable std::mutex mutex_;
    std::map<DeviceId, FrameCallback> running_;
    int startCount_ = 0;
    std::function<void()> deviceAdded_;
    std::function<void()> wake_;
};

}  // namespace quillet
