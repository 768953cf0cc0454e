#pragma once

#include <optional>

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
    // The one colour the body shows where it is opaque; none where what lies
    // behind the pie shows through it.
    std::optional<QColor> opaqueColor(const QPalette& palette) const;
    // `wanted` for an icon drawn on the body. An opaque body filled with the
    // icon's own colour would swallow it: there an icon that does not stand
    // out from the body at 3:1 is white or black, whichever stands out more.
    // Through a translucent body the icon is seen against whatever lies
    // behind, and keeps its colour.
    QColor readableColor(const QColor& wanted, const QPalette& palette) const;

    void paint(QPainter& painter, const QRectF& frame, const QPalette& palette) const;
};

}  // namespace quillet
