#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace quillet {

// The cat's paw that decorates a hovered sector: the paw outline in the
// caller's colour with a faint rim and a soft shadow, a glowing palm pad and
// four toes. `grabProgress` makes it grip: wider, flatter, lifted, and the
// pad glows more. The caller places, rotates and fades it.
struct CatPawGrabView {
    double size = 0;
    double grabProgress = 0;
    QColor pawColor = Qt::black;

    struct Grip {
        double scaleX = 1;
        double scaleY = 1;
        double lift = 0;
        double padGlowOpacity = 0.14;
    };

    // The box the paw is drawn in: `size` wide, 43/32 of it high.
    QSizeF frameSize() const;
    Grip grip() const;

    // Draws the paw in its box with the top-left corner at the origin.
    void paint(QPainter& painter) const;
};

}  // namespace quillet
