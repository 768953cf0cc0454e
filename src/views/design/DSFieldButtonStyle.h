#pragma once

#include <optional>

namespace quillet {

// How a button among fields looks: its width (fixed, or following the label
// with an optional minimum) and whether it is the accent-filled prominent
// kind or shows a red destructive label.
struct DSFieldButtonStyle {
    std::optional<double> width = std::nullopt;
    std::optional<double> minWidth = std::nullopt;
    bool isProminent = false;
    bool isDestructive = false;  // ignored when prominent

    bool operator==(const DSFieldButtonStyle&) const = default;
};

}  // namespace quillet
