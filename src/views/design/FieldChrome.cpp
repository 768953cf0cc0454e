/*
 * Paints a field's fill and its border as two passes over the same rectangle, so that a widget can
 * let its children draw in between. Each pass clamps the hover value itself and restores the
 * painter, so neither relies on state the other left. The combined function fills first, as the
 * fill would otherwise cover the border.
 */
#include "views/design/FieldChrome.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {
void dsFieldChromeBackground(QPainter& painter, const QRectF& rect, const QPalette& palette, double hover,
                             bool isFocused) {
    hover = std::clamp(hover, 0.0, 1.0);
    // Halfway into a hover (0.5) the fill is at 0.92 + 0.04 = 0.96.
    const double opacity = isFocused ? 1.0 : 0.92 + 0.08 * hover;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(DS::Colors::field(palette), opacity));
    painter.drawRoundedRect(rect, DS::Metrics::fieldCornerRadius, DS::Metrics::fieldCornerRadius);
    painter.restore();
}

void dsFieldChromeBorder(QPainter& painter, const QRectF& rect, const QPalette& palette, double hover,
                         bool isFocused) {
    hover = std::clamp(hover, 0.0, 1.0);
    const double width = isFocused ? DS::Metrics::focusBorderWidth : DS::Metrics::hairline;
    const QColor colour = isFocused ? SystemColors::withOpacity(DS::Colors::blueAccent(palette), 0.9)
                                    : SystemColors::mixed(DS::Colors::stroke(palette), DS::Colors::fieldHoverStroke(palette), hover);
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Inset by half the line so the border never reaches outside the field.
    const double inset = width / 2;
    // The corner's radius shrinks by the same inset as the sides, which keeps the line's outer
    // edge on the fill's rounded corner.
    const double radius = std::max(0.0, DS::Metrics::fieldCornerRadius - inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

void dsFieldChrome(QPainter& painter, const QRectF& rect, const QPalette& palette, double hover, bool isFocused) {
    dsFieldChromeBackground(painter, rect, palette, hover, isFocused);
    dsFieldChromeBorder(painter, rect, palette, hover, isFocused);
}

}  // namespace quillet
