#pragma once

#include <QColor>
#include <QPalette>
#include <QPointF>
#include <QString>

#include "models/GlassSettings.h"

class QPainter;

namespace quillet {

// A round, tinted, translucent button face with a symbol in its middle: the
// centre of the menu preview's wheel, and without tint or symbol the disc
// that fills the ring's hole behind the cat. It handles no events and
// animates nothing itself.
struct PieCenterHubView {
    double diameter = 0;
    bool isHovered = false;
    QString iconName;
    QColor iconColor;
    QColor tintColor;
    double fillOpacityFactor = 1;
    GlassSettings glassSettings;
    bool stableBackground = false;
    // The desktop's reduce-transparency preference, handed down by the owner.
    bool reduceTransparency = false;
    // The window behind shows through unblurred: the material is made dense
    // enough that its text does not read through.
    bool sharpBackdrop = false;

    bool operator==(const PieCenterHubView&) const = default;

    // Opacity of the tint laid over the disc.
    double tintOpacity() const;

    // The plain disc behind the cat in a ring whose hole has `innerRadius`:
    // it keeps the cat readable over any window, set off from the ring by the
    // width of the gaps between sectors.
    static PieCenterHubView behindCat(double innerRadius, const GlassSettings& glassSettings,
                                      bool sharpBackdrop = false);

    // Draws the hub centred on `center`.
    void paint(QPainter& painter, QPointF center, const QPalette& palette) const;
};

}  // namespace quillet
