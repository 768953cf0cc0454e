#include "views/settings/SidebarRowChrome.h"

#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet::SidebarRowChrome {

QColor idleFill(const QPalette& palette) {
    return SystemColors::withOpacity(SystemColors::primaryLabel(palette), 0.04);
}

QColor hoveredFill(const QPalette& palette) {
    return SystemColors::withOpacity(SystemColors::primaryLabel(palette), 0.07);
}

QColor fill(const QPalette& palette, double selected, double hovered) {
    return SystemColors::mixed(SystemColors::mixed(idleFill(palette), hoveredFill(palette), hovered), DS::Colors::sidebarRowSelectedFill(palette),
               selected);
}

void paint(QPainter& painter, const QRectF& bounds, const QPalette& palette, double selected, double hovered) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = DS::Metrics::fieldCornerRadius;
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    painter.fillPath(shape, fill(palette, selected, hovered));
    if (selected > 0) {
        // Inside the border, as wide as a focused field's.
        const double width = DS::Metrics::focusBorderWidth;
        const double inset = width / 2;
        QPen pen(SystemColors::withOpacity(DS::Colors::sidebarMenuSelectedStroke(palette), selected), width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    }
    painter.restore();
}

}  // namespace quillet::SidebarRowChrome
