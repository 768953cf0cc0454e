#pragma once

#include <functional>
#include <set>

namespace quillet {

// Multi-finger taps: started with the finger counts that open a menu.
class TrackpadTriggers {
public:
    virtual ~TrackpadTriggers() = default;

    std::function<void(int fingerCount)> onTap;

    virtual void start(const std::set<int>& fingerCounts) = 0;
    virtual void stop() = 0;
};

}  // namespace quillet
