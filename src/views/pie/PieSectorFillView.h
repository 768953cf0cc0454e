#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPalette>
#include <QRectF>

#include "models/GlassSettings.h"

class QPainter;

namespace quillet {

// The translucent body of one sector: the sector outline, grown about the
// frame's centre by `scale`, filled with a material under the sector's tint,
// or with the opaque field colour under a stronger tint when the user asked
// for less transparency. It draws nothing else.
struct PieSectorFillView {
    double startAngle = 0;
    double endAngle = 0;
    double innerRadius = 0;
    double outerRadius = 0;
    double cornerRadius = 0;
    QColor tintColor;
    double fillOpacityFactor = 1;
    GlassSettings glassSettings;
    bool interactiveGlass = false;
    double scale = 1;
    // The desktop's reduce-transparency preference, handed down by the owner.
    bool reduceTransparency = false;
    // The window behind shows through unblurred: the material is made dense
    // enough that its text does not read through.
    bool sharpBackdrop = false;

    // The scaled outline in `frame`: the path grows, not the frame.
    QPainterPath sectorPath(const QRectF& frame) const;

    // The tint's opacity over the material.
    double glassTintOpacity() const;
    // The tint's opacity over the opaque field colour.
    double reducedTransparencyTintOpacity() const;

    void paint(QPainter& painter, const QRectF& frame, const QPalette& palette) const;
};

}  // namespace quillet
