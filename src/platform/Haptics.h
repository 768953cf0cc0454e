#pragma once

namespace quillet {

// The feel of a haptic tick; levelChange is the one the pie plays when the
// highlight moves to another sector.
enum class HapticPattern { generic, alignment, levelChange };

// A trackpad that can tick under the finger. Linux has no such device, so the
// real backend does nothing; the fake records what was asked for.
class Haptics {
public:
    virtual ~Haptics() = default;
    // Whether a tick can be felt here at all; where not, nothing offers one.
    virtual bool isAvailable() const = 0;
    virtual void perform(HapticPattern pattern) = 0;
};

}  // namespace quillet
