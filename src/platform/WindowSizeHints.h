#pragma once

#include <limits>

#include <QSizeF>

namespace quillet {

// The sizes a window asks its window manager to keep it to: no smaller than
// `minimum`, no larger than `maximum`, and `base` plus a whole number of
// `step`s (a terminal's character cells). The defaults keep it to nothing.
struct WindowSizeHints {
    QSizeF base{0, 0};
    QSizeF step{1, 1};
    QSizeF minimum{0, 0};
    QSizeF maximum{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

    // What a window manager that keeps the hints makes of `size`: within the
    // least and greatest sizes, then rounded down to a whole step, though not
    // below the least size. Without steps a size within bounds stays exact.
    QSizeF fitted(QSizeF size) const;

    bool operator==(const WindowSizeHints&) const = default;
};

}  // namespace quillet
