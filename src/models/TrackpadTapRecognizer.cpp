/*
 * Follows one touch from the first contact frame to the first empty one, judges it there and
 * resets its state for the next.
 */
#include "models/TrackpadTapRecognizer.h"

#include <algorithm>
#include <cmath>

namespace quillet {

bool TrackpadTapRecognizer::process(const std::vector<Touch>& touches, double timestamp) {
    if (!touches.empty()) {
        if (!startTimestamp) startTimestamp = timestamp;
        maxTouches = std::max(maxTouches, static_cast<int>(touches.size()));
        for (const auto& touch : touches) {
            auto start = startPositions.find(touch.id);
            if (start == startPositions.end()) {
                startPositions.emplace(touch.id, std::pair{touch.x, touch.y});
                continue;
            }
            const float dx = touch.x - start->second.first;
            const float dy = touch.y - start->second.second;
            // Measures the straight distance from where the finger landed. Once set, the flag
            // stays until all fingers lift, even if the finger returns.
            if (std::sqrt(dx * dx + dy * dy) > maxMovement) moved = true;
        }
        return false;
    }

    bool recognised = false;
    if (startTimestamp) {
        // Uses the peak count, so fingers may land and lift one by one.
        recognised = maxTouches == fingerCount && !moved && timestamp - *startTimestamp <= maxDuration;
        startTimestamp.reset();
    }
    maxTouches = 0;
    startPositions.clear();
    moved = false;
    return recognised;
}

}  // namespace quillet
