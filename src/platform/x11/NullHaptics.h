#pragma once

#include "platform/Haptics.h"

namespace quillet {

// No Linux input device gives haptic feedback, so a tick is silently dropped.
class NullHaptics final : public Haptics {
public:
    bool isAvailable() const override { return false; }
    void perform(HapticPattern) override {}
};

}  // namespace quillet
