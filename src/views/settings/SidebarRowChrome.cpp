/*
 * Mixes the fill colours of a sidebar row and draws its rounded shape, either straight into a
 * painter or as a pixmap kept in Qt's application-wide pixmap cache. The cached picture goes
 * through the same painting as the direct one, with both amounts at 0 or 1.
 */
#include "views/settings/SidebarRowChrome.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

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
        // A pen is centred on its path, so the rectangle moves in by half the width to keep the
        // whole stroke inside `bounds`: a width of 2 gives an inset of 1. The radius shrinks by as
        // much, so the outline's corners follow the fill's.
        const double inset = width / 2;
        QPen pen(SystemColors::withOpacity(DS::Colors::sidebarMenuSelectedStroke(palette), selected), width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    }
    painter.restore();
}

QPixmap picture(QSize size, qreal devicePixelRatio, const QPalette& palette, bool selected, bool hovered) {
    const QColor fillColour = fill(palette, selected ? 1 : 0, hovered ? 1 : 0);
    const QColor stroke = selected ? DS::Colors::sidebarMenuSelectedStroke(palette) : QColor(Qt::transparent);
    // The key holds the finished colours, not the palette, so a palette change that alters either
    // colour gets a new picture.
    const QString key = QStringLiteral("quillet.sidebarRowChrome/%1x%2@%3/%4/%5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio)
                            .arg(fillColour.rgba(), 0, 16)
                            .arg(stroke.rgba(), 0, 16);
    QPixmap found;
    if (QPixmapCache::find(key, &found)) return found;
    // Sized in device pixels but drawn in logical ones: 200 by 40 at a ratio of 2 makes 400 by 80
    // pixels.
    QPixmap painted(size * devicePixelRatio);
    painted.setDevicePixelRatio(devicePixelRatio);
    painted.fill(Qt::transparent);
    {
        // The painter ends with this scope, before the pixmap is shared with the cache.
        QPainter painter(&painted);
        paint(painter, QRectF(QPointF(), QSizeF(size)), palette, selected ? 1 : 0, hovered ? 1 : 0);
    }
    QPixmapCache::insert(key, painted);
    return painted;
}

}  // namespace quillet::SidebarRowChrome
