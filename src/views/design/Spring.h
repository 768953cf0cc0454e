#pragma once

#include <QEasingCurve>

namespace quillet {

// A damped spring described the way designers tune it: the time of one
// undamped oscillation (`response`, seconds) and how much of the critical
// damping it has (`dampingFraction`, 1 = no overshoot).
struct Spring {
    double response = 0.5;
    double dampingFraction = 0.825;
    double blendDuration = 0.0;

    // Progress from 0 towards 1 at `seconds` after the start; may overshoot 1.
    double value(double seconds) const;

    // When the motion first turns back: the top of its overshoot, or, for a
    // spring that does not overshoot, the moment it settles.
    double peakTime() const;
    // The largest value the motion reaches: what a drawing that grows with
    // it must leave room for.
    double peak() const;

    // Seconds until the motion stays within a thousandth of its target.
    double settlingDuration() const;

    bool operator==(const Spring&) const = default;
};

}  // namespace quillet
