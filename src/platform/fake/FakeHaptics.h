#pragma once

#include <vector>

#include "platform/Haptics.h"

namespace quillet {

// Records every tick asked for; a device a test gives it, none as on Linux.
class FakeHaptics final : public Haptics {
public:
    bool isAvailable() const override { return available; }
    void perform(HapticPattern pattern) override { performed.push_back(pattern); }

    bool available = false;
    std::vector<HapticPattern> performed;
};

}  // namespace quillet
