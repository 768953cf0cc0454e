/*
 * Paints a filled, optionally bordered rounded rectangle and a thin rule, asking the palette for
 * colours inside the paint handlers, while the box's setters only store values and schedule a
 * repaint.
 */
#include "views/design/RoundedBox.h"

#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {

RoundedBox::RoundedBox(double radius, ColourRole fill, QWidget* parent)
    : QWidget(parent), radius_(radius), fill_(std::move(fill)) {}

void RoundedBox::setFill(ColourRole fill) {
    fill_ = std::move(fill);
    update();
}

// A width of zero or less leaves the border out too, whatever the role.
void RoundedBox::setBorder(ColourRole colour, double width) {
    border_ = std::move(colour);
    borderWidth_ = width;
    update();
}

void RoundedBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    if (fill_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_(palette()));
        painter.drawRoundedRect(bounds, radius_, radius_);
    }
    if (border_ && borderWidth_ > 0) {
        // A pen is centred on its path, so the path moves in by half the width: with radius 10 and
        // width 2 it runs 1 inside the edge at radius 9, and the stroke's outer side keeps the
        // box's own curve.
        const double inset = borderWidth_ / 2;
        painter.setPen(QPen(border_(palette()), borderWidth_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius_ - inset, radius_ - inset);
    }
}

Divider::Divider(Qt::Orientation orientation, double opacity, QWidget* parent) : QWidget(parent), opacity_(opacity) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void Divider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SystemColors::withOpacity(DS::Colors::stroke(palette()), opacity_));
}

}  // namespace quillet
