#pragma once

class QPainter;

namespace quillet {

// The dark paw with three light creases that holds an application's icon,
// drawn in a square of side `size`.
struct QuilletPawView {
    double size = 0;

    // Draws the paw in its square with the top-left corner at the origin.
    void paint(QPainter& painter) const;
};

}  // namespace quillet
