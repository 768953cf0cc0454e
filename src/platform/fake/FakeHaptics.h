#pragma once

#include <vector>

#include "platform/Haptics.h"

namespace quillet {

class FakeHaptics final : public Haptics {
public:
    void perform(HapticPattern pattern) override { performed.push_back(pattern); }

    std::vector<HapticPattern> performed;
};

}  // namespace quillet
