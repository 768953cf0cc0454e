#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/TouchSource.h"

namespace quillet {

// Assembles the events of a multitouch device (protocol B: one slot per
// finger, a tracking id while the finger is down) into contact frames, one at
// every SYN_REPORT, with positions normalised by the axes' ranges.
class EvdevContactFrames {
public:
    struct Axis {
        int minimum = 0;
        int maximum = 0;
    };
    struct Frame {
        std::vector<TouchContact> contacts;
        double timestamp = 0;
        bool operator==(const Frame&) const = default;
    };
    struct SlotState {
        std::int32_t trackingId = -1;
        int x = 0;
        int y = 0;
        int distance = 0;
    };

    EvdevContactFrames(Axis x, Axis y, int slotCount, int currentSlot = 0);

    // Fingers already down when reading starts.
    void seedSlot(int slot, SlotState state);

    // One event (`time` in seconds); the frame it completes, if any.
    std::optional<Frame> feed(double time, std::uint16_t type, std::uint16_t code, std::int32_t value);

private:
    float normalised(int value, const Axis& axis) const;

    Axis x_;
    Axis y_;
    std::vector<SlotState> slots_;
    int current_ = 0;
};

}  // namespace quillet
