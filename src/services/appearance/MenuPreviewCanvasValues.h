#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "models/Orbik.h"
#include "models/OrbikAppearance.h"

namespace quillet {

// The sizes the wheel preview draws a menu with in a canvas of a given size:
// the pie's own ring, shrunk uniformly when it does not fit with 15 points
// to spare on every side, never enlarged. Lengths are points in the canvas,
// whose origin is its top-left corner.
struct MenuPreviewCanvasValues {
    QPointF center;
    double fitFactor = 0;
    double outerRadius = 0;
    double innerRadius = 0;
    // The menu's look at the size drawn: the radii and icon side above, the
    // rest as the menu has it.
    OrbikAppearance appearance;
    // False when a number of the ring is not finite, the ring or the canvas
    // has no size, or the hole is negative: the canvas then draws the hub
    // alone and no point hits anything.
    bool drawsRing = false;

    static MenuPreviewCanvasValues of(const Orbik& menu, QSizeF canvasSize);

    // Whether any of `rect` lies inside the ring's outer circle, so that
    // what is drawn there would cover a sector.
    bool ringReaches(const QRectF& rect) const;

    // How far a tap beyond the outer edge still reaches a sector.
    double tapReach() const { return outerRadius + 10 * fitFactor; }

    // The add button: the hub's disc and the square it is framed in.
    double hubDiameter() const;
    double hubFrameSide() const;
    // The cat's face shown while the appearance panel is open.
    double catFaceDiameter(double centerCatScale) const;
    // The application icon the app-commands cat holds, and where the
    // centre of its square lies below the canvas centre, so that the icon
    // and the face above it together sit centred.
    double heldIconSide(double centerAppIconScale) const;
    static double heldIconDrop(double iconSide);
};

}  // namespace quillet
