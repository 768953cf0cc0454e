#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace quillet::TrackpadGesture {

// The finger counts of a trackpad tap that can open a menu; each belongs to
// at most one menu.
inline constexpr std::array<std::int64_t, 3> supportedFingerCounts{3, 4, 5};

inline bool isSupported(std::int64_t fingerCount) {
    return std::find(supportedFingerCounts.begin(), supportedFingerCounts.end(), fingerCount) !=
           supportedFingerCounts.end();
}

}  // namespace quillet::TrackpadGesture
