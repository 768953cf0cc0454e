#pragma once

namespace quillet {

// A closed range of numbers that a stored value is held in.
struct ValueRange {
    double lower = 0;
    double upper = 0;

    // The value itself when inside; the lower bound for anything at or below
    // it, and for a value that is not a number, so that nothing unreadable
    // is ever stored; the upper bound above it.
    double clamped(double value) const;

    bool contains(double value) const { return lower <= value && value <= upper; }

    bool operator==(const ValueRange&) const = default;
};

// The ranges the configuration keeps a menu's appearance numbers in, when it
// is read and whenever it is edited.
namespace AppearanceRanges {
inline constexpr ValueRange appearanceScale{0.5, 2};
inline constexpr ValueRange pawSizeScale{0.35, 0.95};
inline constexpr ValueRange pawRadialInset{0.05, 0.95};
inline constexpr ValueRange centerCatScale{0.45, 1.2};
inline constexpr ValueRange centerAppIconScale{0.3, 0.7};
inline constexpr ValueRange shortcutDigitSizeScale{0.1, 0.6};
inline constexpr ValueRange shortcutDigitInset{0.05, 0.9};
inline constexpr ValueRange shortcutDigitOpacity{0.1, 1.0};

// The hub may grow until the sectors are 22 points deep, never below 12.
ValueRange innerRadius(double menuRadius);
}  // namespace AppearanceRanges

}  // namespace quillet
