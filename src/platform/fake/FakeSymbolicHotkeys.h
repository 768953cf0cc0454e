#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/SymbolicHotkeys.h"

namespace quillet {

// The system's switchable shortcuts, recording every switch. Like X11, it has
// none to switch unless a test sets `available`, so tests of the triggers take
// the path users take: Super+Tab kept by the keyboard tap's grab alone.
class FakeSymbolicHotkeys final : public SymbolicHotkeys {
public:
    bool isAvailable() const override { return available; }
    std::int32_t setEnabled(std::int32_t id, bool enabled) override {
        calls.emplace_back(id, enabled);
        if (enabled)
            disabled.erase(id);
        else
            disabled.insert(id);
        return 0;
    }

    bool available = false;
    std::vector<std::pair<std::int32_t, bool>> calls;
    std::set<std::int32_t> disabled;
};

}  // namespace quillet
