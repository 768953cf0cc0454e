#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace quillet {

// Recognises a tap of exactly `fingerCount` fingers from a device's contact
// frames: every finger lifted within `maxDuration` of the first touch, the
// peak number of fingers equal to the count, and no finger travelling further
// than `maxMovement`.
struct TrackpadTapRecognizer {
    struct Touch {
        std::int32_t id = 0;
        float x = 0;
        float y = 0;
        bool operator==(const Touch&) const = default;
    };

    int fingerCount = 3;
    double maxDuration = 0.35;
    float maxMovement = 0.04F;
    std::optional<double> startTimestamp;
    int maxTouches = 0;
    std::map<std::int32_t, std::pair<float, float>> startPositions;
    bool moved = false;

    // Feeds one frame (`timestamp` in seconds); true exactly on the frame in
    // which the last finger of a tap lifts.
    bool process(const std::vector<Touch>& touches, double timestamp);
};

}  // namespace quillet
