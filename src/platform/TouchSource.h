#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quillet {

// One finger on (or above) a multitouch surface in one frame.
struct TouchContact {
    // States 3 to 5 are fingers on the surface; the rest are hovering or lifting.
    static constexpr std::int32_t hovering = 1;
    static constexpr std::int32_t touching = 4;

    std::int32_t identifier = 0;
    std::int32_t state = touching;
    // Normalised to 0 … 1 across the surface.
    float x = 0;
    float y = 0;

    bool operator==(const TouchContact&) const = default;
};

// The multitouch devices (trackpads) and their contact frames.
class TouchSource {
public:
    using DeviceId = std::uint64_t;
    // Called on the source's own thread for every frame of a started device;
    // `timestamp` is in seconds.
    using FrameCallback =
        std::function<void(DeviceId device, const std::vector<TouchContact>& contacts, double timestamp)>;

    virtual ~TouchSource() = default;

    // False when multitouch devices cannot be read at all.
    virtual bool isAvailable() const = 0;

    // The devices present now; nothing when they cannot be listed.
    virtual std::optional<std::vector<DeviceId>> deviceList() = 0;
    // Starts delivering a listed device's frames to `callback`.
    virtual void startDevice(DeviceId device, FrameCallback callback) = 0;
    // No frame of the device is delivered once this returns.
    virtual void stopDevice(DeviceId device) = 0;

    // Called on the main thread whenever a multitouch device is attached; an
    // empty handler stops watching. False when attachments cannot be watched.
    virtual bool setDeviceAddedHandler(std::function<void()> handler) = 0;
    // Called on the main thread after the computer wakes from sleep; an empty
    // handler stops watching.
    virtual void setWakeHandler(std::function<void()> handler) = 0;
};

}  // namespace quillet
