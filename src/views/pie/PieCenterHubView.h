#pragma once

#include <QColor>
#include <QPalette>
#include <QPointF>
#include <QString>

#include "models/LiquidGlassSettings.h"

class QPainter;

namespace quillet {

// A round, tinted, translucent button face with a symbol in its middle: the
// centre of the menu preview's wheel. It handles no events and animates
// nothing itself.
struct PieCenterHubView {
    double diameter = 0;
    bool isHovered = false;
    QString iconName;
    QColor iconColor;
    QColor tintColor;
    double fillOpacityFactor = 1;
    LiquidGlassSettings glassSettings;
    bool stableBackground = false;
    // The desktop's reduce-transparency preference, handed down by the owner.
    bool reduceTransparency = false;

    // Opacity of the tint laid over the disc.
    double tintOpacity() const;

    // Draws the hub centred on `center`.
    void paint(QPainter& painter, QPointF center, const QPalette& palette) const;
};

}  // namespace quillet
