/*
 * Keeps the last known state of each slot and turns it into a frame of normalised contacts at
 * every SYN_REPORT. The kernel sends only values that changed, so feed() updates the slot chosen
 * by the latest ABS_MT_SLOT and the others keep what they had. seedSlot() supplies what was set
 * before reading began.
 */
#include "platform/x11/EvdevContactFrames.h"

#include <algorithm>

#include <linux/input.h>

namespace quillet {

// A count below 1 becomes 1: cast to size_t, a negative one would ask for an enormous vector.
EvdevContactFrames::EvdevContactFrames(Axis x, Axis y, int slotCount, int currentSlot)
    : x_(x), y_(y), slots_(static_cast<std::size_t>(std::max(1, slotCount))), current_(currentSlot) {}

void EvdevContactFrames::seedSlot(int slot, SlotState state) {
    if (slot >= 0 && slot < static_cast<int>(slots_.size())) slots_[static_cast<std::size_t>(slot)] = state;
}

float EvdevContactFrames::normalised(int value, const Axis& axis) const {
    // An axis without a range gives 0 instead of a division by zero. On an axis from 100 to 1100,
    // 350 gives 0.25 and 1200 is clamped to 1.
    if (axis.maximum <= axis.minimum) return 0;
    const float fraction = static_cast<float>(value - axis.minimum) / static_cast<float>(axis.maximum - axis.minimum);
    return std::clamp(fraction, 0.0F, 1.0F);
}

std::optional<EvdevContactFrames::Frame> EvdevContactFrames::feed(double time, std::uint16_t type,
                                                                  std::uint16_t code, std::int32_t value) {
    if (type == EV_SYN && code == SYN_REPORT) {
        // With all fingers lifted the frame is still returned, with no contacts, which is how the
        // end of a touch is told.
        Frame frame{{}, time};
        for (const auto& slot : slots_) {
            if (slot.trackingId < 0) continue;
            // A finger the pad senses above its surface is not touching it.
            const auto state = slot.distance > 0 ? TouchContact::hovering : TouchContact::touching;
            frame.contacts.push_back({slot.trackingId, state, normalised(slot.x, x_), normalised(slot.y, y_)});
        }
        return frame;
    }
    if (type != EV_ABS) return std::nullopt;
    if (code == ABS_MT_SLOT) {
        current_ = value;
        return std::nullopt;
    }
    // Slots beyond the announced count are a device fault; their events are dropped.
    if (current_ < 0 || current_ >= static_cast<int>(slots_.size())) return std::nullopt;
    auto& slot = slots_[static_cast<std::size_t>(current_)];
    switch (code) {
    case ABS_MT_TRACKING_ID:
        slot.trackingId = value;
        // The next finger in this slot starts as touching until a distance is reported for it.
        if (value < 0) slot.distance = 0;
        break;
    case ABS_MT_POSITION_X:
        slot.x = value;
        break;
    case ABS_MT_POSITION_Y:
        slot.y = value;
        break;
    case ABS_MT_DISTANCE:
        slot.distance = value;
        break;
    default:
        break;
    }
    return std::nullopt;
}

}  // namespace quillet
